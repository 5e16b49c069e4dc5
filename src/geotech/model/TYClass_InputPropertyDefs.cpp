/*
 * Implements the type definitions a property holds: numeric with its alternatives, text, file
 * name, and the conditions it depends on. A definition finds its property through its parent and
 * skips validation when that property is of another type. Other properties are reached through the
 * list holding the owner or, failing that, through the installed configuration. The Allow flags
 * state which input variants are possible, and ClassIsValid checks them together with the default
 * variant. The main numeric definition belongs to the property itself, yet the collection of
 * alternatives presents it as its first entry.
 */
#include "geotech/model/TYClass_InputPropertyDefs.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

QUARVO_CLASS_IMPL(TYClass_InputPropertyNumeric)
QUARVO_CLASS_IMPL(TYClass_InputPropertyNumerics)
QUARVO_CLASS_IMPL(TYClass_InputPropertyString)
QUARVO_CLASS_IMPL(TYClass_InputPropertyFileName)
QUARVO_CLASS_IMPL(TYClass_InputPropertyDependence)
QUARVO_CLASS_IMPL(TYClass_InputPropertyDependencies)

QUARVO_ITEMS_IMPL(TYClass_InputPropertyNumeric)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyNumerics)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyString)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyFileName)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyDependence)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyDependencies)

namespace {

// Shared by the GetClipboardInfo overrides below. It discards what the record held before and
// leaves a default-constructed one.
void DefinitionNoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

// Fills number and text from the same resource ID and returns false, so that a check can report
// and leave in a single return statement.
bool RefuseDefinition(TTY_ValidInfo& ValidInfo, quint32 MessageID)
{
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = GetResString(MessageID);
    return false;
}

// The input properties a definition reaches: those of the collection that
// holds its property, else (a definition copy a value holds) those of the
// installed configuration.
const TYClass_InputProperties* ReachableInputProperties(const TYClass_InputProperty* Owner)
{
    // A null owner and an owner outside such a list both fall through to the installed
    // configuration. The result can still be null, which the callers test.
    if (Owner)
        if (auto* list = QuarvoCast<TYClass_InputProperties>(Owner->ParentQuarvo)) return list;
    return InstalledMorvelInputProperties();
}

}  // namespace

// ---- Numeric definition -------------------------------------------------------------------------

void TYClass_InputPropertyNumeric::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The defaults are set only for items that InitItems has just created, so values already
    // present are kept. The numbers must stay in step with the item table.
    if (created.Created(8)) SetSpinIncrement(1);
    // ClassIsValid needs at least one input variant, and constant input is the one a new
    // definition starts with.
    if (created.Created(11)) SetAllowInputTypeConstant(true);
}

QString TYClass_InputPropertyNumeric::GetUserClassName() const
{
    QString name = GetResString(3444);
    // A unit with the short name kPa adds "[kPa]" directly, without a blank. If the unit is not
    // found, the plain text remains.
    if (const TYClass_Morvel_Unit* unit = FindInstalledMorvelUnit(PropertyUnitGUID()))
        name += QLatin1Char('[') + unit->ShortName() + QLatin1Char(']');
    return name;
}

qint32 TYClass_InputPropertyNumeric::GetHelpClassID(int ReferenzType) const
{
    // Holds for the main definition only. An alternative has the collection as its parent, so the
    // cast fails and the inherited help ID applies.
    if (auto* owner = QuarvoCast<TYClass_InputProperty>(ParentQuarvo);
        owner && owner->NumericDefinitions() == this)
        return 6715;
    return inherited::GetHelpClassID(ReferenzType);
}

void TYClass_InputPropertyNumeric::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                    TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}

TYClass_InputProperty* TYClass_InputPropertyNumeric::OwnerInputProperty() const
{
    // Asks by class instead of casting the direct parent, because an alternative's direct parent
    // is the TYClass_InputPropertyNumerics collection. The static_cast is not checked at run time
    // and relies on QClass naming the same type.
    return static_cast<TYClass_InputProperty*>(GetParentClass(TYClass_InputProperty::QClass));
}

bool TYClass_InputPropertyNumeric::HasEnumerations(QStringList* List) const
{
    // The lines are gathered locally and appended only on success, so List keeps its earlier
    // content and is untouched when there are none. Passing null just asks whether enumerations
    // exist.
    QStringList lines;
    if (!HasTextLines(Enumeration(), &lines)) return false;
    if (List) List->append(lines);
    return true;
}

bool TYClass_InputPropertyNumeric::HasErrorRange() const
{
    // Both limits at 0 mean that no range is set. Ranges such as 0 to 10 or -5 to 0 count, because
    // one limit differs from 0.
    return MinValue() != 0 || MaxValue() != 0;
}

bool TYClass_InputPropertyNumeric::HasWarningRange() const
{
    // With an error range of 0 to 100, warning limits of 10 and 90 count, and so do 0 and 90.
    // Limits of 0 and 100 add nothing to the error range, 50 and 50 are equal, and -5 lies below
    // the minimum, so these give false.
    return MinValueWarning() != MaxValueWarning() &&
           !(MinValueWarning() == MinValue() && MaxValueWarning() == MaxValue()) &&
           MinValueWarning() >= MinValue() && MaxValueWarning() <= MaxValue();
}

void TYClass_InputPropertyNumeric::GetMorvelParameters(TQuarvoTextList& List) const
{
    if (const TYClass_InputProperties* list = ReachableInputProperties(OwnerInputProperty()))
        list->GetCollectionItemNamesAndObjects(List);
}

TYClass_InputProperty* TYClass_InputPropertyNumeric::GetProfileInputProperty() const
{
    const TYClass_InputProperties* list = ReachableInputProperties(OwnerInputProperty());
    // ProfileParam is matched as a property GUID. While it is empty FindProperty returns null, so
    // an unset profile parameter needs no test of its own.
    return list ? list->FindProperty(ProfileParam()) : nullptr;
}

void TYClass_InputPropertyNumeric::GetMorvelUnitSystemGUIDsList(QStringList& List) const
{
    SplitText(PropertyUnitSystemGUIDs(), QLatin1Char(','), List, true, true);
}

bool TYClass_InputPropertyNumeric::HasMorvelUnitSystemGUID(const QString& UnitSystemGUID) const
{
    // An empty GUID belongs to no definition. FindUnitGUID relies on this: asked with an empty
    // unit system, it passes over the main definition and the alternatives and ends at its
    // fallback, the main unit.
    if (UnitSystemGUID.isEmpty()) return false;
    // The list is split and compared entry by entry, so a piece of a GUID does not count as a
    // match.
    for (const QString& guid : MorvelListParts(PropertyUnitSystemGUIDs()))
        if (SameMorvelGUID(guid, UnitSystemGUID)) return true;
    return false;
}

bool TYClass_InputPropertyNumeric::AllowsVariation(TInputPropertyVariationType VariationType) const
{
    switch (VariationType) {
    case ipnt_constant: return AllowInputTypeConstant();
    case ipnt_list: return AllowInputTypeList();
    case ipnt_increment: return AllowInputTypeIncrement();
    case ipnt_statistic: return AllowInputTypeStatistic();
    case ipnt_novalue: return AllowInputTypeNoValue();
    case ipnt_auto: return AllowInputTypeAuto();
    // A variation type without a flag here counts as not allowed, so as a default input type it
    // makes ClassIsValid refuse the definition with 4219.
    default: return false;
    }
}

bool TYClass_InputPropertyNumeric::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // A definition under a property of another type is accepted unchecked, as its values are not
    // in use. Without an owner the checks run in full.
    if (const TYClass_InputProperty* owner = OwnerInputProperty();
        owner && owner->PropertyType() != iptp_numeric)
        return true;
    // Limits of 5 and 5 or 10 and 0 are refused, while 0 and 0 pass because HasErrorRange takes
    // them as no range.
    if (HasErrorRange() && !(MinValue() < MaxValue())) return RefuseDefinition(ValidInfo, 7326);
    // An automatic value alone is no input variant.
    if (!AllowInputTypeNoValue() && !AllowInputTypeConstant() && !AllowInputTypeList() &&
        !AllowInputTypeIncrement() && !AllowInputTypeStatistic())
        return RefuseDefinition(ValidInfo, 4218);
    // Comes after the test for missing variants, so a definition that allows nothing is reported
    // with 4218 and not as a bad default. An automatic default passes here if its flag is set and
    // another variant is allowed as well.
    if (!AllowsVariation(DefaultInputType())) return RefuseDefinition(ValidInfo, 4219);
    if (AllowInputTypeStatistic() && StatisticTypes().isEmpty()) return RefuseDefinition(ValidInfo, 4220);
    return true;
}

// ---- Alternative numeric definitions -------------------------------------------------------------

void TYClass_InputPropertyNumerics::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputPropertyNumerics::GetUserClassName() const
{
    return GetResString(3444);
}

void TYClass_InputPropertyNumerics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_InputPropertyNumerics::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                     TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}

TYClass_InputPropertyNumeric* TYClass_InputPropertyNumerics::MainDefinition() const
{
    // The main definition is not an item of this collection but a child of the property above it.
    // Outside a property there is none, and the tree and list views then show the alternatives
    // alone.
    auto* owner = QuarvoCast<TYClass_InputProperty>(ParentQuarvo);
    return owner ? owner->NumericDefinitions() : nullptr;
}

void TYClass_InputPropertyNumerics::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // The main definition first (position 1), then the alternatives.
    if (TYClass_InputPropertyNumeric* main = MainDefinition()) TreeViewUI_AddChildClass(main);
    inherited::TreeViewUI_CreateChildNodes();
}

void TYClass_InputPropertyNumerics::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    if (!ListViewClasses) return;
    // Placed before the inherited call so that the list shows the same order as the tree, with the
    // main definition on top.
    if (TYClass_InputPropertyNumeric* main = MainDefinition()) ListViewClasses->AddToCollector(main);
    inherited::ListViewUI_AddClasses(ListViewClasses);
}

bool TYClass_InputPropertyNumerics::EnableDeleteCollectionItem(TY_Quarvo* Item)
{
    // The main definition is shown among the entries, but its parent is the property. Comparing
    // the parent refuses its deletion and permits that of the alternatives.
    return Item && Item->ParentQuarvo == this;
}

// ---- Text definition ------------------------------------------------------------------------------

void TYClass_InputPropertyString::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // As with the numeric definition, only newly created items get a default: an enumeration of
    // length 80 with constant input allowed.
    if (created.Created(2)) SetPropertyType(tipt_Enum);
    if (created.Created(3)) SetPropertyLength(80);
    if (created.Created(7)) SetAllowInputTypeConstant(true);
}

void TYClass_InputPropertyString::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // In a new property this runs before the GUID exists. TYClass_InputProperty::AfterCreateOrLoad
    // therefore calls the same step again.
    PrepareDictionaryDescription();
}

QString TYClass_InputPropertyString::GetUserClassName() const
{
    return GetResString(3445);
}

void TYClass_InputPropertyString::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                   TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}

void TYClass_InputPropertyString::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // The dictionary gets a node only while the text is of the dictionary type. For the other
    // types the node stays without children.
    if (PropertyType() == tipt_Dict) TreeViewUI_AddChildClass(Dictionary());
}

TYClass_InputProperty* TYClass_InputPropertyString::OwnerInputProperty() const
{
    // The direct parent is enough here, since a property holds its text definition itself with no
    // collection between them.
    return QuarvoCast<TYClass_InputProperty>(ParentQuarvo);
}

bool TYClass_InputPropertyString::HasEnumerations(QStringList* List) const
{
    QStringList lines;
    if (!HasTextLines(Enumeration(), &lines)) return false;
    if (List) List->append(lines);
    return true;
}

void TYClass_InputPropertyString::PrepareDictionaryDescription()
{
    const TYClass_InputProperty* owner = OwnerInputProperty();
    TYClass_Dictionary* dic = Dictionary();
    // Does nothing until owner, dictionary and description are all present, so it may be called
    // early and repeated later.
    if (!owner || !dic || !dic->Description()) return;
    TYClass_DictionaryDescription* description = dic->Description();
    // The descriptor is the property's GUID, which stays the same when the property is renamed.
    // The display name follows the property's Description as it stands at the time of the call.
    description->SetDescriptor(owner->PropertyGUID());
    description->SetDisplayName(owner->Description());
    // A language other than 0 is kept, so repeated calls do not undo an earlier choice. The start
    // value depends on whether the definition lies inside the configuration.
    if (description->ClassLanguage() == 0)
        description->SetClassLanguage(IsInsideMorvelConfiguration(this) ? 9 : 1);
}

bool TYClass_InputPropertyString::AllowsVariation(TInputPropertyVariationType VariationType) const
{
    switch (VariationType) {
    case ipnt_constant: return AllowInputTypeConstant();
    case ipnt_list: return AllowInputTypeList();
    case ipnt_novalue: return AllowInputTypeNoValue();
    case ipnt_auto: return AllowInputTypeAuto();
    // Increment and statistic input end here as not allowed, since a text has no flags for them.
    default: return false;
    }
}

bool TYClass_InputPropertyString::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (const TYClass_InputProperty* owner = OwnerInputProperty();
        owner && owner->PropertyType() != iptp_text)
        return true;
    // Only constant and list count as variants for a text. Unlike in the numeric check, allowing
    // no value is not enough by itself.
    if (!AllowInputTypeConstant() && !AllowInputTypeList()) return RefuseDefinition(ValidInfo, 4218);
    // A default of ipnt_list with AllowInputTypeList switched off is refused with 4219, as is
    // ipnt_constant without its flag.
    if ((DefaultInputType() == ipnt_constant && !AllowInputTypeConstant()) ||
        (DefaultInputType() == ipnt_list && !AllowInputTypeList()))
        return RefuseDefinition(ValidInfo, 4219);
    return true;
}

// ---- File-name definition --------------------------------------------------------------------------

void TYClass_InputPropertyFileName::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputPropertyFileName::GetUserClassName() const
{
    return GetResString(6464);
}

void TYClass_InputPropertyFileName::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                     TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}

// ---- Dependencies -------------------------------------------------------------------------------------

void TYClass_InputPropertyDependence::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputPropertyDependence::GetUserClassName() const
{
    // A condition without a name shows the text of resource 1042, so its entry does not appear
    // blank.
    return Name().isEmpty() ? GetResString(1042) : Name();
}

void TYClass_InputPropertyDependence::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                       TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}

void TYClass_InputPropertyDependencies::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputPropertyDependencies::GetUserClassName() const
{
    return GetResString(4129);
}

void TYClass_InputPropertyDependencies::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    // A property need not have conditions, so the collection may be empty.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_InputPropertyDependencies::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                         TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    DefinitionNoClipboard(ClipboardInfo);
}
