/*
 * Implements the tree of a ground-description configuration: standards hold properties, ground
 * types, style sheets, samples and description types, and lookups run over these collections by ID
 * or macro. Child objects refer to each other by ID or name and find their standard or
 * configuration by walking up the parents, so they resolve only inside a tree. From the standards
 * the configuration derives a layer table structure, and the dictionary queries by field name read
 * that structure instead of the tree. Loading accepts streams with and without the identifying
 * header, while saving writes the header. Most loops skip null entries and most lookups return the
 * first match, so the order of items decides between duplicates.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/TYClass_MaskItems.h"

#include <QDateTime>

QUARVO_CLASS_IMPL(TYClass_UGL_Conf_Property)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_Property)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_Properties)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_Properties)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_PropertyLink)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_PropertyLink)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_PropertyLinks)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_PropertyLinks)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_MaskHeader)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_MaskHeader)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_MaskHeaders)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_MaskHeaders)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_GroundType)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_GroundType)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_GroundTypes)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_GroundTypes)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_TransStyleSheet)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_TransStyleSheet)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_TransStyleSheets)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_TransStyleSheets)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_ExtendedTransStyleSheets)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_ExtendedTransStyleSheets)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_Samples)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_Samples)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_DescriptionType)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_DescriptionType)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_DescriptionTypes)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_DescriptionTypes)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_DefaultMacro)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_DefaultMacro)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_DefaultMacros)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_DefaultMacros)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_Standard)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_Standard)

// The export form of a standard (the standards a plug-in asks for): its
// values, and its lists as far as their items export themselves.
QUARVO_EXPORT_PROPERTIES(
    TYClass_UGL_Conf_Standard,
    QuarvoExportValue<&TYClass_UGL_Conf_Standard::StandardID>("StandardID", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_UGL_Conf_Standard::Name>("Name", TQuarvoExportKind::String),
    QuarvoExportObject<&TYClass_UGL_Conf_Standard::UGL_Conf_Properties<>>("UGL_Conf_Properties"),
    QuarvoExportObject<&TYClass_UGL_Conf_Standard::UGL_Conf_GroundTypes<>>("UGL_Conf_GroundTypes"),
    QuarvoExportObject<&TYClass_UGL_Conf_Standard::UGL_Conf_TransStyleSheets<>>("UGL_Conf_TransStyleSheets"),
    QuarvoExportObject<&TYClass_UGL_Conf_Standard::UGL_Conf_Samples<>>("UGL_Conf_Samples"),
    QuarvoExportValue<&TYClass_UGL_Conf_Standard::InterbeddedDictionary>("InterbeddedDictionary",
                                                                         TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_UGL_Conf_Standard::UnitSymbolDictionary>("UnitSymbolDictionary",
                                                                        TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_UGL_Conf_Standard::ClassLanguage>("ClassLanguage",
                                                                 TQuarvoExportKind::Integer));
QUARVO_CLASS_IMPL(TYClass_UGL_Conf_Standards)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf_Standards)
QUARVO_CLASS_IMPL(TYClass_HistoryItem)
QUARVO_ITEMS_IMPL(TYClass_HistoryItem)
QUARVO_CLASS_IMPL(TYClass_HistoryItems)
QUARVO_ITEMS_IMPL(TYClass_HistoryItems)
QUARVO_CLASS_IMPL(TYClass_VersionHistory)
QUARVO_ITEMS_IMPL(TYClass_VersionHistory)
QUARVO_CLASS_IMPL(TYClass_UGL_Conf)
QUARVO_ITEMS_IMPL(TYClass_UGL_Conf)

namespace {

// The lists a configuration's editors show: every button, the double-click
// hint, no minimum.
void SetUGLConfListOptions(TCollectionOptions& CollectionOptions, bool WithWork = true)
{
    // Assigns the button set and does not add to it, so the inherited choice is replaced. Callers
    // therefore run the inherited method first, then this, and then set what differs for their own
    // list.
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete |
                                              tcfbtn_Up | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export |
                                              tcfbtn_ImportCol | tcfbtn_ExportCol;
    if (WithWork) CollectionOptions.CollectionFrameButton |= tcfbtn_Work;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// A plain name becomes the automatic text of names still empty, so that
// files written before the names were localized keep showing them.
void TakeOverPlainName(const QString& Name, TYClass_LocalizeStrings* Names)
{
    // Does nothing once there is a localized entry, so texts that were edited or loaded are not
    // overwritten by the plain name. An empty plain name adds no entry either.
    if (Names && !Name.isEmpty() && Names->Count() == 0) Names->SetupNew(Name);
}

// Prefers the localized names as soon as one language has text, and leaves the choice of language
// to GetUIString. The plain name is used when there are no localized names or their contents are
// all empty.
QString LocalizedOrPlain(const TYClass_LocalizeStrings* Names, const QString& Plain,
                         TResourceLanguage Language)
{
    if (Names)
        for (int i = 0; i < Names->Count(); ++i)
            if (!Names->Item(i)->Content().isEmpty()) return Names->GetUIString(Language);
    return Plain;
}

// Builds the label of list entries: ID 12 and the name "Clay" give "[12]  Clay", with two blanks
// after the bracket.
QString IDAndName(quint32 ID, const QString& Name)
{
    return u'[' + QString::number(ID) + QStringLiteral("]  ") + Name;
}

// Walks up the parents and returns the nearest object of type T, or null for a null object or when
// the root is passed without a hit. The object itself is not considered. The const_cast lets const
// methods hand out an owner that can be changed.
template <class T>
T* OwnerOf(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* hit = QuarvoCast<T>(p)) return const_cast<T*>(hit);
    return nullptr;
}

const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

// ---- Properties ---------------------------------------------------------------------------

void TYClass_UGL_Conf_Property::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when InitItems reports item 4 as created in this call. Setting it
    // without that test would overwrite a value the item already holds. The other InitProperties
    // methods with defaults follow the same pattern.
    if (InitItems(QItems).Created(4)) SetDelimiters(QStringLiteral(",-()"));
}

void TYClass_UGL_Conf_Property::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Has to run after the inherited step, when name and localized names are in place; before that
    // the names could look empty and be filled although the stream brings some.
    TakeOverPlainName(Name(), Name_LocalizeStrings());
}

QString TYClass_UGL_Conf_Property::GetUserClassName() const
{
    return IDAndName(PropertyID(), PropertyName());
}

void TYClass_UGL_Conf_Property::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("PropertyID"), QStringLiteral("Dictionary"), QStringLiteral("Delimiters"),
             QStringLiteral("Name_LocalizeStrings")};
}

QString TYClass_UGL_Conf_Property::PropertyName() const
{
    return LocalizedOrPlain(Name_LocalizeStrings(), Name(), ystr_automatic);
}

QString TYClass_UGL_Conf_Property::PropertyName(quint16 ResourceLanguage) const
{
    return LocalizedOrPlain(Name_LocalizeStrings(), Name(), TResourceLanguage(ResourceLanguage));
}

void TYClass_UGL_Conf_Properties::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_Properties::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
}

TYClass_UGL_Conf_Property* TYClass_UGL_Conf_Properties::FindProperty(quint16 PropertyID) const
{
    // With duplicate IDs the first property wins. Links and table fields refer to a property by
    // this ID, so changing it detaches them.
    for (int i = 0; i < Count(); ++i)
        if (Property(i) && Property(i)->PropertyID() == PropertyID) return Property(i);
    return nullptr;
}

void TYClass_UGL_Conf_Properties::GetGUIDList(QStringList& List) const
{
    // Appends the property IDs as decimal text and leaves the earlier content of the list in
    // place.
    for (int i = 0; i < Count(); ++i)
        if (Property(i)) List << QString::number(Property(i)->PropertyID());
}

// ---- Property links and mask headings ----------------------------------------------------

void TYClass_UGL_Conf_PropertyLink::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new link is visible in main and sub layers alike. The two "required" items get no default
    // here.
    if (created.Created(4)) SetMainVisible(true);
    if (created.Created(5)) SetSubVisible(true);
}

QString TYClass_UGL_Conf_PropertyLink::GetUserClassName() const
{
    // Shows "[7] Colour" when the ID resolves within the standard, and just "[7]" when no property
    // with that ID is found.
    QString text = u'[' + QString::number(PropertyID()) + u']';
    if (const TYClass_UGL_Conf_Property* p = UGL_Conf_Property()) text += u' ' + p->PropertyName();
    return text;
}

void TYClass_UGL_Conf_PropertyLink::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("PropertyID"), QStringLiteral("MainRequired"), QStringLiteral("SubRequired"),
             QStringLiteral("MainVisible"), QStringLiteral("SubVisible")};
}

// A link stores an ID and no pointer, so the property is looked up afresh on each call. This needs
// a standard among the parents: a link outside one, or with an ID the standard lacks, yields null,
// which callers have to expect.
TYClass_UGL_Conf_Property* TYClass_UGL_Conf_PropertyLink::UGL_Conf_Property() const
{
    const TYClass_UGL_Conf_Standard* standard = OwnerOf<TYClass_UGL_Conf_Standard>(this);
    return standard && standard->UGL_Conf_Properties()
               ? standard->UGL_Conf_Properties()->FindProperty(PropertyID())
               : nullptr;
}

void TYClass_UGL_Conf_PropertyLinks::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_PropertyLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
}

QString TYClass_UGL_Conf_PropertyLinks::GetUserClassName() const
{
    return GetResString(1342);
}

void TYClass_UGL_Conf_PropertyLinks::GetPropertyIDList(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (Link(i)) List << QString::number(Link(i)->PropertyID());
}

void TYClass_UGL_Conf_MaskHeader::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_UGL_Conf_MaskHeader::GetUserClassName() const
{
    // The label stays empty when the heading has no mask item or the item has no localized text;
    // the entry then shows the ID alone.
    QString label;
    if (const TYClass_MaskItem_Label* l = MaskItem_Label(); l && l->LabelLocalizeStrings())
        label = l->LabelLocalizeStrings()->GetLocalizeString(BuildLocalizeDataInputString, ystr_automatic);
    return IDAndName(GUID(), label);
}

void TYClass_UGL_Conf_MaskHeaders::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_MaskHeaders::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
}

// ---- Ground types -------------------------------------------------------------------------

void TYClass_UGL_Conf_GroundType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_GroundType::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TakeOverPlainName(Name(), Name_LocalizeStrings());
}

QString TYClass_UGL_Conf_GroundType::GetUserClassName() const
{
    return IDAndName(GroundTypeID(), GroundTypeName());
}

void TYClass_UGL_Conf_GroundType::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("GroundTypeID"), QStringLiteral("Code"), QStringLiteral("UGL_Conf_PropertyLinks"),
             QStringLiteral("Name_LocalizeStrings")};
}

QString TYClass_UGL_Conf_GroundType::GroundTypeName() const
{
    return LocalizedOrPlain(Name_LocalizeStrings(), Name(), ystr_automatic);
}

QString TYClass_UGL_Conf_GroundType::GroundTypeIPName() const
{
    // The current name stands as the English text of a copy: the names of
    // the loaded configuration stay as they were read.
    QuarvoPtr<TYClass_LocalizeStrings> names = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    if (const TYClass_LocalizeStrings* own = Name_LocalizeStrings()) names->AssignClass(own);
    // Must follow AssignClass, which would otherwise overwrite the English text with the one from
    // the original names. Without names of its own, the ground type still gets one entry from
    // here.
    names->SetString(ystr_english, GroundTypeName());
    return names->GetLocalizeString(BuildLocalizeDataInputString, ystr_automatic);
}

void TYClass_UGL_Conf_GroundTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_GroundTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
}

TYClass_UGL_Conf_GroundType* TYClass_UGL_Conf_GroundTypes::FindGroundType(quint16 GroundTypeID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GroundType(i) && GroundType(i)->GroundTypeID() == GroundTypeID) return GroundType(i);
    return nullptr;
}

// Refills the list with one entry per ground type, pairing the text with the object it names. Null
// items are skipped, so a position in the list need not equal the index in the collection; use the
// paired object to get back to the item.
void TYClass_UGL_Conf_GroundTypes::AddIPItemNames(TQuarvoTextList& List) const
{
    List.clear();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_UGL_Conf_GroundType* g = GroundType(i)) List.append({g->GroundTypeIPName(), g});
}

// ---- Style sheets, samples ----------------------------------------------------------------

void TYClass_UGL_Conf_TransStyleSheet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Ident is what tells the two sheets of a set apart here: 2 selects one caption and any other
// value the other.
QString TYClass_UGL_Conf_TransStyleSheet::GetUserClassName() const
{
    return GetResString(Ident == 2 ? 2660 : 2659);
}

void TYClass_UGL_Conf_TransStyleSheet::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Content")};
}

void TYClass_UGL_Conf_TransStyleSheets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The same class serves as the standard's own set and as an entry in the list of additional sets.
// Nothing in the object marks the difference; the type of its parent decides, so an entry taken
// out of that list no longer counts as named.
bool TYClass_UGL_Conf_TransStyleSheets::IsNamedSet() const
{
    return QuarvoCast<TYClass_UGL_Conf_ExtendedTransStyleSheets>(ParentQuarvo) != nullptr;
}

QString TYClass_UGL_Conf_TransStyleSheets::GetUserClassName() const
{
    // The standard's own set has a fixed caption. A named set shows its name, or a substitute text
    // while the name is empty.
    if (!IsNamedSet()) return GetResString(5850);
    return Name().isEmpty() ? GetResString(1042) : Name();
}

void TYClass_UGL_Conf_TransStyleSheets::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Name"), QStringLiteral("MacroName"), QStringLiteral("TranslateTRC"),
             QStringLiteral("MainLayerXSL"), QStringLiteral("SubLayerXSL")};
}

void TYClass_UGL_Conf_ExtendedTransStyleSheets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_ExtendedTransStyleSheets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Passing false leaves out the work button, which the other lists built with this helper keep.
    SetUGLConfListOptions(CollectionOptions, false);
}

QString TYClass_UGL_Conf_ExtendedTransStyleSheets::GetUserClassName() const
{
    return GetResString(4077);
}

void TYClass_UGL_Conf_Samples::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_UGL_Conf_Samples::GetUserClassName() const
{
    return GetResString(1069);
}

QStringList TYClass_UGL_Conf_Samples::SampleTypeList() const
{
    QStringList kinds;
    // Blanks around a kind and empty parts are dropped: " a, ,b" gives "a" and "b", and an empty
    // text gives an empty list.
    for (const QString& k : SampleTypes().split(u','))
        if (!k.trimmed().isEmpty()) kinds << k.trimmed();
    return kinds;
}

// ---- Description types and default macros --------------------------------------------------

void TYClass_UGL_Conf_DescriptionType::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(5)) SetTranslateLanguage(9);
}

QString TYClass_UGL_Conf_DescriptionType::GetUserClassName() const
{
    return DescriptionTypeName().isEmpty() ? GetResString(5684) : DescriptionTypeName();
}

TYClass_UGL_Conf_Standard* TYClass_UGL_Conf_DescriptionType::OwnerStandard() const
{
    return OwnerOf<TYClass_UGL_Conf_Standard>(this);
}

// Joins the standard's name and its own, as in "DIN Field". Outside a standard the result is empty
// and does not fall back to the type's own name.
QString TYClass_UGL_Conf_DescriptionType::DescriptionTypeFullName() const
{
    const TYClass_UGL_Conf_Standard* standard = OwnerStandard();
    return standard ? standard->Name() + u' ' + DescriptionTypeName() : QString();
}

// Checks the three required texts first, then uniqueness, then what the base class demands. The
// first violation ends the check, so ValidInfo describes one error even if there are several.
bool TYClass_UGL_Conf_DescriptionType::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Fills in the error and returns false, so that a check can fail with a single return
    // statement.
    auto refuse = [&](qint32 ID) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = ID;
        ValidInfo.ErrorMessage = GetResString(quint32(ID));
        return false;
    };
    if (DescriptionTypeName().isEmpty()) return refuse(5604);
    if (DescriptionTypeStylesheetRef().isEmpty()) return refuse(5605);
    if (DescriptionTypeDataSourceMacro().isEmpty()) return refuse(5606);
    // Names have to differ within one standard, ignoring the case of ASCII letters. Two standards
    // may use the same name, as the full name puts the standard in front.
    if (const TYClass_UGL_Conf_Standard* standard = OwnerStandard();
        standard && standard->UGL_Conf_DescriptionTypes()) {
        const TYClass_UGL_Conf_DescriptionTypes* types = standard->UGL_Conf_DescriptionTypes();
        for (int i = 0; i < types->Count(); ++i)
            if (types->Type(i) != this && types->Type(i) &&
                SameTextAscii(types->Type(i)->DescriptionTypeName(), DescriptionTypeName()))
                return refuse(5619);
    }
    // Macros must be unique across the standards of the configuration, because FindDescriptionType
    // searches them all and returns the first hit. "LAB" and "lab" count as equal here although
    // that search compares exactly.
    if (const TYClass_UGL_Conf* conf = OwnerOf<TYClass_UGL_Conf>(this))
        for (const TYClass_UGL_Conf_DescriptionType* other : conf->DescriptionTypes())
            if (other != this &&
                SameTextAscii(other->DescriptionTypeDataSourceMacro(), DescriptionTypeDataSourceMacro()))
                return refuse(5628);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_UGL_Conf_DescriptionTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_DescriptionTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
    // Replaces the hint that the helper has just set, so it has to stay below that call.
    CollectionOptions.HintRes = 5688;
}

QString TYClass_UGL_Conf_DescriptionTypes::GetUserClassName() const
{
    return GetResString(5688);
}

void TYClass_UGL_Conf_DefaultMacro::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetTranslateLanguage(9);
}

QString TYClass_UGL_Conf_DefaultMacro::GetUserClassName() const
{
    const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
    return types.GetTypeName(TranslateLanguage());
}

void TYClass_UGL_Conf_DefaultMacros::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_DefaultMacros::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
    CollectionOptions.OrderImportant = false;
}

QString TYClass_UGL_Conf_DefaultMacros::GetUserClassName() const
{
    return GetResString(3301);
}

QString TYClass_UGL_Conf_DefaultMacros::FindMacro(qint16 Language) const
{
    // Returns the macro of the first entry for the language. An empty result means either that no
    // entry exists or that its macro is empty.
    for (int i = 0; i < Count(); ++i)
        if (const auto* m = At<TYClass_UGL_Conf_DefaultMacro>(i); m && m->TranslateLanguage() == Language)
            return m->FullTextMacro();
    return QString();
}

// ---- Standards ----------------------------------------------------------------------------

void TYClass_UGL_Conf_Standard::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(11)) SetClassLanguage(9);
}

QString TYClass_UGL_Conf_Standard::GetUserClassName() const
{
    return IDAndName(StandardID(), Name());
}

void TYClass_UGL_Conf_Standard::GetJSONExportPropertyNames(QStringList& AList) const
{
    // Same names, in the same order, as the export table near the top; a property added to one
    // belongs in the other too. The additional style sheet sets and the description types are in
    // neither.
    AList = {QStringLiteral("StandardID"),
             QStringLiteral("Name"),
             QStringLiteral("UGL_Conf_Properties"),
             QStringLiteral("UGL_Conf_GroundTypes"),
             QStringLiteral("UGL_Conf_TransStyleSheets"),
             QStringLiteral("UGL_Conf_Samples"),
             QStringLiteral("InterbeddedDictionary"),
             QStringLiteral("UnitSymbolDictionary"),
             QStringLiteral("ClassLanguage")};
}

// Pads both IDs to four digits: standard 1 and property 12 give "UGL_0001_0012". IDs above 9999
// take five digits, and the underscore keeps the two numbers apart. GetDictionaryDescriptor is
// asked with such names, so a change of the format breaks callers that hold them.
QString TYClass_UGL_Conf_Standard::PropertyFieldName(quint16 StandardID, quint16 PropertyID)
{
    return QStringLiteral("UGL_%1_%2")
        .arg(StandardID, 4, 10, QLatin1Char('0'))
        .arg(PropertyID, 4, 10, QLatin1Char('0'));
}

// Adds a text field for each property that is present, titled with the standard's and the
// property's name, as in "DIN - Kind".
void TYClass_UGL_Conf_Standard::AddPropertiesToFieldDefs(TYClass_FieldDefs& FieldDefs) const
{
    const TYClass_UGL_Conf_Properties* properties = UGL_Conf_Properties();
    for (int i = 0; properties && i < properties->Count(); ++i) {
        const TYClass_UGL_Conf_Property* p = properties->Property(i);
        if (!p) continue;
        TYClass_FieldDef* field =
            FieldDefs.AddTextFieldDef(PropertyFieldName(StandardID(), p->PropertyID()), 254,
                                      Name() + QStringLiteral(" - ") + p->PropertyName());
        // The dictionary descriptor stored here is what GetDictionaryDescriptor later reads back
        // by field name. Without a dictionary the options are set to 0 explicitly.
        if (!p->Dictionary().isEmpty()) {
            field->SetField_Dic(p->Dictionary());
            field->SetField_Opt(4);
        } else {
            field->SetField_Opt(0);
        }
    }
}

void TYClass_UGL_Conf_Standard::AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const
{
    const TYClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i) {
        const TYClass_UGL_Conf_TransStyleSheets* set = sets->Set(i);
        // A set without a macro has no field name to offer. The search in FieldDefs also makes the
        // first set win when two share a macro, even across standards, since the configuration
        // passes the same definitions through them all.
        if (!set || set->MacroName().isEmpty() || FieldDefs.FindFieldDef(set->MacroName())) continue;
        TYClass_FieldDef* field = FieldDefs.AddTextFieldDef(set->MacroName(), 254, set->Name());
        field->SetField_Grp(QStringLiteral("%UGLStyleSheet"));
    }
}

// Appends display lines and not bare field names: a set "Short" with macro "SHORT" gives "-}
// Short [SHORT]".
void TYClass_UGL_Conf_Standard::AddSpecialTranslationStyleFieldNames(QStringList& List) const
{
    const TYClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i)
        if (const TYClass_UGL_Conf_TransStyleSheets* set = sets->Set(i))
            List << QStringLiteral("-}   ") + set->Name() + QStringLiteral(" [") + set->MacroName() + u']';
}

void TYClass_UGL_Conf_Standard::GetTranslationStyleNames(QStringList& List) const
{
    // The first entry is a fixed one that does not come from the additional sets, so the result
    // has an entry even for a standard without such sets.
    List << GetResString(7766) + QStringLiteral(" [$DADORIVU$]");
    const TYClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i)
        if (const TYClass_UGL_Conf_TransStyleSheets* set = sets->Set(i))
            List << set->Name() + QStringLiteral(" [") + set->MacroName() + u']';
}

// Builds the text that names the standard, and where possible the style sheet set, in which an
// error occurred. It begins with two line breaks, so it can be put directly behind a message.
QString TYClass_UGL_Conf_Standard::GetStyleSheetErrorDescription(const TY_Quarvo* StyleSheet) const
{
    QString caption = GetResString(3946);
    // Adds the colon only where the resource text lacks one, so that it is not doubled.
    if (!caption.endsWith(u':')) caption += u':';
    QString text = kCRLF + kCRLF + caption + u' ' + Name() + kCRLF;
    const TYClass_UGL_Conf_TransStyleSheets* set = QuarvoCast<TYClass_UGL_Conf_TransStyleSheets>(StyleSheet);
    // The caller may pass a set or one of its sheets; for a sheet the set is its parent. The null
    // test must come before the parent is read.
    if (!set && StyleSheet) set = QuarvoCast<TYClass_UGL_Conf_TransStyleSheets>(StyleSheet->ParentQuarvo);
    if (set && set->IsNamedSet())
        text += QStringLiteral("Stylesheet: ") + set->Name() + QStringLiteral(" (") + set->MacroName() +
                u')' + kCRLF;
    return text;
}

// Compares the macro exactly, including case, and looks in this standard alone. The method of the
// same name in the configuration searches across the standards.
TYClass_UGL_Conf_DescriptionType* TYClass_UGL_Conf_Standard::FindDescriptionType(const QString& Macro) const
{
    const TYClass_UGL_Conf_DescriptionTypes* types = UGL_Conf_DescriptionTypes();
    for (int i = 0; types && i < types->Count(); ++i)
        if (types->Type(i) && types->Type(i)->DescriptionTypeDataSourceMacro() == Macro)
            return types->Type(i);
    return nullptr;
}

TYClass_UGL_Conf_TransStyleSheets*
TYClass_UGL_Conf_Standard::FindStyleSheetSet(const QString& MacroName) const
{
    const TYClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i)
        if (sets->Set(i) && sets->Set(i)->MacroName() == MacroName) return sets->Set(i);
    return nullptr;
}

void TYClass_UGL_Conf_Standards::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf_Standards::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetUGLConfListOptions(CollectionOptions);
}

TYClass_UGL_Conf_Standard* TYClass_UGL_Conf_Standards::FindStandard(quint16 StandardID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Standard(i) && Standard(i)->StandardID() == StandardID) return Standard(i);
    return nullptr;
}

// Refills the list and pairs each name with its standard, so that a choice leads back to the
// object even when two standards have the same name.
void TYClass_UGL_Conf_Standards::AddItemNames(TQuarvoTextList& List) const
{
    List.clear();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_UGL_Conf_Standard* s = Standard(i)) List.append({s->Name(), s});
}

// ---- Version history ---------------------------------------------------------------------

void TYClass_HistoryItem::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The time stamp is set when the entry is created, not when it is initialized with an existing
    // value; otherwise old entries would take on the current time.
    if (created.Created(1)) {
        // Reads the clock once and takes date and time from that value. Two separate reads around
        // midnight could combine one day's date with the next day's time.
        const QDateTime now = QDateTime::currentDateTime();
        double date = 0, time = 0;
        TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
        TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
        SetChangeDateTime(ComposeDateTime(date, time));
    }
    if (created.Created(2)) SetUser(GetWindowsUserName());
}

QString TYClass_HistoryItem::GetUserClassName() const
{
    // Starts at zero, so the variables hold defined values whatever the decoding calls do; their
    // results are not looked at.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    TryDecodeDate(ChangeDateTime(), y, mo, d);
    TryDecodeTime(ChangeDateTime(), h, mi, se, ms);
    // Pads to two digits, so 9 hours and 7 minutes read "09:07". The year is written without
    // padding.
    const auto two = [](int V) { return QStringLiteral("%1").arg(V, 2, 10, QLatin1Char('0')); };
    return two(d) + u'.' + two(mo) + u'.' + QString::number(y) + u' ' + two(h) + u':' + two(mi) + u':' +
           two(se) + QStringLiteral(" (") + User() + u')';
}

void TYClass_HistoryItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_VersionHistory::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_VersionHistory::GetUserClassName() const
{
    return GetResString(11027);
}

// ---- The configuration -----------------------------------------------------------------------

void TYClass_UGL_Conf::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UGL_Conf::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Carries over the members that are set directly and not through item setters. A source of
    // another class leaves them as they are. FReadingWithoutHeader is not copied, since it
    // describes a load in progress and not the configuration.
    if (const auto* s = QuarvoCast<TYClass_UGL_Conf>(Source)) {
        ConfDescriptor = s->ConfDescriptor;
        UserTranslationStyles = s->UserTranslationStyles;
        WithOutStreamVersion = s->WithOutStreamVersion;
    }
}

QString TYClass_UGL_Conf::GetUserClassName() const
{
    return GetResString(3954);
}

bool TYClass_UGL_Conf::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Stops at the first description type that fails and leaves its details in ValidInfo; the base
    // class check runs only when all have passed.
    for (TYClass_UGL_Conf_DescriptionType* type : DescriptionTypes())
        if (!type->ClassIsValid(AClass, ValidInfo)) return false;
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// Supplies the identifier for the stream header. It is empty only while LoadQuarvoClassFromStream
// reads a file without header, so that method has to reset the flag on each way out; a flag left
// set would give later callers the empty identifier.
void TYClass_UGL_Conf::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(FReadingWithoutHeader ? u"" : u"QUARVO-UGLCONFIG");
}

// Chooses between two formats by looking at the header. An exception reaches the caller after the
// two flags have been put back.
void TYClass_UGL_Conf::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    const bool previous = WithOutStreamVersion;
    WithOutStreamVersion = false;
    qint16 oldID = 0;
    TSTMIdf idf;
    // Fetched before FReadingWithoutHeader is set, so this is the real identifier to compare the
    // stream with.
    GetStmIdf(oldID, idf);
    try {
        if (S.HasCorrectHeader(idf)) {
            // Another kind or a newer version raises before anything changes.
            S.CheckStream(idf);
            inherited::LoadQuarvoClassFromStream(S);
            return;
        }
        // Files before the header held 8-bit strings. While they are read the
        // identifier is empty, so that the base reader takes no header off.
        WithOutStreamVersion = true;
        FReadingWithoutHeader = true;
        // Lives until the end of the try block and is destroyed on an exception as well, so the
        // 8-bit setting is confined to this read. It has to be in place before the inherited call
        // reads the first string.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        inherited::LoadQuarvoClassFromStream(S);
        FReadingWithoutHeader = false;
    } catch (...) {
        // A failed read leaves the configuration as it was.
        FReadingWithoutHeader = false;
        // Brings back the value from before the call, because the flag was cleared at the start
        // and may have been set again since.
        WithOutStreamVersion = previous;
        throw;
    }
}

void TYClass_UGL_Conf::SaveQuarvoClassToStream(TQuarvoStream& S)
{
    // Always with the header: the writer stores UTF-16 strings, and a file
    // without header is read with 8-bit strings, so a headerless save of an
    // older file could never be read again.
    inherited::SaveQuarvoClassToStream(S);
    // Cleared only after the write has returned. If it throws, the flag still tells that the
    // configuration came from a file without header.
    WithOutStreamVersion = false;
}

// Adds an entry to the version history. Nothing is filled in here, because the new item takes time
// and user from its own InitProperties. Without a history or its item list no entry is made.
void TYClass_UGL_Conf::DoCommit()
{
    if (TYClass_VersionHistory* history = VersionHistory(); history && history->HistoryItems())
        history->HistoryItems()->AddClassToCollection<TYClass_HistoryItem>();
}

// Guards against a missing collection but does not check the index itself; the loops in this class
// stay below StandardCount, which is 0 when there is no collection.
TYClass_UGL_Conf_Standard* TYClass_UGL_Conf::Standard(int Index) const
{
    return UGL_Conf_Standards() ? UGL_Conf_Standards()->Standard(Index) : nullptr;
}

int TYClass_UGL_Conf::StandardCount() const
{
    return UGL_Conf_Standards() ? UGL_Conf_Standards()->Count() : 0;
}

TYClass_UGL_Conf_Standard* TYClass_UGL_Conf::FindStandard(quint16 StandardID) const
{
    return UGL_Conf_Standards() ? UGL_Conf_Standards()->FindStandard(StandardID) : nullptr;
}

// Builds a new layer table on each call: a copy of the system structure LOCDEPTN, three common
// text fields, then optionally the fields of the properties. The caller owns the result, and it
// does not follow later changes to the configuration. Null is returned when the system structures
// or LOCDEPTN are not available, so callers must test it.
QuarvoPtr<TYClass_TableStructure>
TYClass_UGL_Conf::CreateLayerTableStructure(bool AddStandardProperties,
                                            const TYClass_FieldDef* SystemFieldDef) const
{
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_TableStructure* locdeptn =
        system ? system->GetSystemStructure(QStringLiteral("LOCDEPTN")) : nullptr;
    if (!locdeptn) return nullptr;
    QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRuntime<TYClass_TableStructure>();
    // Comes first because it copies the whole structure; descriptor, options and type set before
    // it would be lost.
    structure->AssignClass(locdeptn);
    TYClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(ConfDescriptor);
    description->SetDisplayNameCLDefault(ConfDescriptor);
    description->SetTab_Opt((1u << tob_LayerHasComponents) | (1u << tob_IsClassData));
    description->SetTab_Type(2);
    TYClass_FieldDefs* fields = structure->FieldDefs();
    // Only the two depth fields take over the unit definitions, and only if the caller passes a
    // field to take them from.
    if (SystemFieldDef)
        for (const char* name : {"DEPTHFROM", "DEPTHTO"})
            if (TYClass_FieldDef* f = fields->FindFieldDef(QLatin1String(name)))
                f->AssignSystemUnitDefs(SystemFieldDef);
    for (const char* name : {"DADORIVU", "GROUNDUNIT", "UNITSYMBOL"})
        fields->AddTextFieldDef(QLatin1String(name), 254);
    // The table has one language, so the first standard decides, even if others differ. Without a
    // standard it is 9, the same value a new standard starts with.
    description->SetTab_Language(
        quint16(StandardCount() > 0 && Standard(0) ? Standard(0)->ClassLanguage() : 9));
    if (AddStandardProperties)
        for (int i = 0; i < StandardCount(); ++i)
            if (Standard(i)) Standard(i)->AddPropertiesToFieldDefs(*fields);
    return structure;
}

// Answers through the derived table, so it knows the names that PropertyFieldName builds: for
// "UGL_0001_0001" it returns the dictionary of property 1 in standard 1. An unknown field, a field
// without dictionary and a missing system structure all give an empty text. Each call builds the
// whole structure, which counts when many fields are asked for in a row.
QString TYClass_UGL_Conf::GetDictionaryDescriptor(const QString& FieldName) const
{
    QuarvoPtr<TYClass_TableStructure> structure = CreateLayerTableStructure(true, nullptr);
    const TYClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(FieldName) : nullptr;
    return field ? field->Field_Dic() : QString();
}

void TYClass_UGL_Conf::GetGLQVarNames(QStringList& List) const
{
    QuarvoPtr<TYClass_TableStructure> structure = CreateLayerTableStructure(true, nullptr);
    if (!structure) return;
    const TYClass_FieldDefs* fields = structure->FieldDefs();
    // Skips the first two fields by position, not by name, and so relies on the field order of
    // LOCDEPTN, whose fields precede those added here.
    for (int i = 2; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i); f && f->IsDicField()) List << f->Field_Name();
}

// Collects per standard the interbedded dictionary, the unit symbol dictionary and then those of
// the properties. Repeats are kept: a standard that uses SHARED for interbedding and for a
// property, and UNITSYM for its symbols, gives SHARED, UNITSYM, SHARED.
void TYClass_UGL_Conf::GetDictionaryList(QStringList& List, QList<int>* Languages) const
{
    for (int i = 0; i < StandardCount(); ++i) {
        const TYClass_UGL_Conf_Standard* s = Standard(i);
        if (!s) continue;
        if (!s->InterbeddedDictionary().isEmpty()) List << s->InterbeddedDictionary();
        if (!s->UnitSymbolDictionary().isEmpty()) List << s->UnitSymbolDictionary();
        const TYClass_UGL_Conf_Properties* properties = s->UGL_Conf_Properties();
        for (int p = 0; properties && p < properties->Count(); ++p)
            if (properties->Property(p) && !properties->Property(p)->Dictionary().isEmpty())
                List << properties->Property(p)->Dictionary();
        // Unlike the dictionaries, the languages are collected without repeats. Callers that do
        // not need them pass null.
        if (Languages && !Languages->contains(s->ClassLanguage())) Languages->append(s->ClassLanguage());
    }
}

void TYClass_UGL_Conf::AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const
{
    // The same definitions go through the standards in order, so a macro used by two of them
    // yields one field, titled by the first.
    for (int i = 0; i < StandardCount(); ++i)
        if (Standard(i)) Standard(i)->AddSpecialTranslationStyleFields(FieldDefs);
}

void TYClass_UGL_Conf::AddSpecialTranslationStyleFieldNames(QStringList& List) const
{
    for (int i = 0; i < StandardCount(); ++i)
        if (Standard(i)) Standard(i)->AddSpecialTranslationStyleFieldNames(List);
}

// Flattens the description types of the standards into one list, ordered by standard and then by
// position. Null entries are left out, so callers use the pointers without a test. The list is a
// new one on each call, but the objects belong to the configuration and must not be used after it
// is gone.
QList<TYClass_UGL_Conf_DescriptionType*> TYClass_UGL_Conf::DescriptionTypes() const
{
    QList<TYClass_UGL_Conf_DescriptionType*> all;
    for (int i = 0; i < StandardCount(); ++i) {
        const TYClass_UGL_Conf_DescriptionTypes* types =
            Standard(i) ? Standard(i)->UGL_Conf_DescriptionTypes() : nullptr;
        for (int t = 0; types && t < types->Count(); ++t)
            if (types->Type(t)) all << types->Type(t);
    }
    return all;
}

bool TYClass_UGL_Conf::HasDescriptionTypes() const
{
    return CountDescriptionTypes() > 0;
}

int TYClass_UGL_Conf::CountDescriptionTypes() const
{
    // Builds the full list just to count it, so that the number matches what DescriptionTypes
    // delivers, without null entries.
    return int(DescriptionTypes().size());
}

// Compares exactly and returns the first hit across the standards. ClassIsValid refuses macros
// that occur twice, which keeps the answer unambiguous in a valid configuration.
TYClass_UGL_Conf_DescriptionType* TYClass_UGL_Conf::FindDescriptionType(const QString& Macro) const
{
    for (TYClass_UGL_Conf_DescriptionType* t : DescriptionTypes())
        if (t->DescriptionTypeDataSourceMacro() == Macro) return t;
    return nullptr;
}

void TYClass_UGL_Conf::GetDescriptionTypeList(QStringList& List) const
{
    // Replaces the earlier content, unlike AddDescriptionTypesNames below, which appends.
    List.clear();
    for (const TYClass_UGL_Conf_DescriptionType* t : DescriptionTypes())
        List << t->DescriptionTypeDataSourceMacro();
}

// Does not clear the list, so the types of several configurations can be gathered in one.
// WithDescriptor then tells them apart: the type "Lab" of standard "DIN" in GEOLAY reads "DIN Lab
// [GEOLAY:LAB]". The part in brackets has the form that TUGLConfigs::FindSelection accepts.
void TYClass_UGL_Conf::AddDescriptionTypesNames(TQuarvoTextList& List, bool WithDescriptor) const
{
    for (TYClass_UGL_Conf_DescriptionType* t : DescriptionTypes()) {
        QString text = t->DescriptionTypeFullName();
        if (WithDescriptor)
            text += QStringLiteral(" [") + ConfDescriptor + u':' + t->DescriptionTypeDataSourceMacro() + u']';
        List.append({text, t});
    }
}
