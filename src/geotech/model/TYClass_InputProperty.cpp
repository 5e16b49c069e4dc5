/*
 * Implements the parameters an analysis takes, the list that holds them and the references that
 * name them by GUID. A property carries definitions for several kinds of input side by side, and
 * PropertyType decides which of them count. Links are stored as GUID text and looked up on
 * request: parameter groups search the list holding the property, references search the installed
 * configuration. A GUID that finds no property is skipped, or gives null or an empty name. Unit
 * data flows from the numeric definition into the field definition, so the installed units must be
 * reachable before that step runs.
 */
#include "geotech/model/TYClass_InputProperty.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TYClass_Dictionary.h"

// These two macro blocks pair with QUARVO_CLASS and QUARVO_ITEMS in the header, so a class added
// there needs a line in both.
QUARVO_CLASS_IMPL(TYClass_InputProperty)
QUARVO_CLASS_IMPL(TYClass_InputProperties)
QUARVO_CLASS_IMPL(TYClass_InputPropertyRef)
QUARVO_CLASS_IMPL(TYClass_InputPropertyRefs)

QUARVO_ITEMS_IMPL(TYClass_InputProperty)
QUARVO_ITEMS_IMPL(TYClass_InputProperties)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyRef)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyRefs)

namespace {

// Replaces whatever the caller had put into the record with a default-constructed one. The four
// GetClipboardInfo overrides below share it and so give the same answer.
void PropertyNoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

}  // namespace

// ---- Input property ----------------------------------------------------------------------------------

void TYClass_InputProperty::InitProperties()
{
    inherited::InitProperties();
    // Created(1) refers to item 1 of the item table, PropertyGUID. A GUID is drawn only when that
    // item was newly made, because parameter groups and references find the property by it and a
    // second draw would cut those links.
    if (InitItems(QItems).Created(1)) SetPropertyGUID(CreateGUIDString());
}

// Repeating PrepareDictionaryDescription does no harm: it overwrites the descriptor and the
// display name with the current values and sets the language only while that is still 0.
void TYClass_InputProperty::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The text definition ran its own step before this property had its GUID.
    if (TYClass_InputPropertyString* text = StringDefinitions()) text->PrepareDictionaryDescription();
}

QString TYClass_InputProperty::GetUserClassName() const
{
    return MacroName().isEmpty() ? GetResString(3469) : MacroName();
}

qint32 TYClass_InputProperty::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 6714;
}

// ClipboardClass plays no part and the inherited version is not called, so the answer is the same
// whichever class is asked about.
void TYClass_InputProperty::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    PropertyNoClipboard(ClipboardInfo);
}

void TYClass_InputProperty::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    switch (PropertyType()) {
    case iptp_numeric:
        // The main definition is not added here, because the node of NumericsDefinitions puts it
        // in front of the alternatives itself. Adding it here too would show it twice.
        TreeViewUI_AddChildClass(NumericsDefinitions());
        TreeViewUI_AddChildClass(FieldDef());
        break;
    case iptp_text: TreeViewUI_AddChildClass(StringDefinitions()); break;
    case iptp_filename: TreeViewUI_AddChildClass(FileNameDefinitions()); break;
    default: break;
    }
    TreeViewUI_AddChildClass(Dependencies());
}

void TYClass_InputProperty::GUID_GenerateNew()
{
    SetPropertyGUID(CreateGUIDString());
}

void TYClass_InputProperty::AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass)
{
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    // A duplicate that kept the source's GUID could not be told apart from it: FindProperty would
    // return whichever of the two comes first in the list.
    GUID_GenerateNew();
}

bool TYClass_InputProperty::ProfileInput() const
{
    // The type is tested first because the numeric definition is a child item of its own,
    // independent of PropertyType. An EditProfile flag left on a property that is now a text does
    // not count.
    return PropertyType() == iptp_numeric && NumericDefinitions() && NumericDefinitions()->EditProfile();
}

void TYClass_InputProperty::PrepareStringEnumInput(bool AllowList)
{
    SetPropertyType(iptp_text);
    TYClass_InputPropertyString* text = StringDefinitions();
    text->SetPropertyType(tipt_Enum);
    // Constant input is switched on whatever AllowList says, since the text definition's
    // ClassIsValid refuses a definition that allows neither constant nor list.
    text->SetAllowInputTypeConstant(true);
    text->SetAllowInputTypeList(AllowList);
}

bool TYClass_InputProperty::HasNumericUnit() const
{
    // InitializeFieldDefUnit, RemoveUnitSystem and CopyUnitSystem use this as their gate, so the
    // field definition of a property without a unit is left untouched by them.
    return PropertyType() == iptp_numeric && NumericDefinitions() &&
           !NumericDefinitions()->PropertyUnitGUID().isEmpty();
}

TYClass_InputPropertyNumeric* TYClass_InputProperty::MorvelNumericDef(const QString& UnitGUID) const
{
    TYClass_InputPropertyNumeric* main = NumericDefinitions();
    // An empty GUID asks for no particular unit and gets the main definition. With a main unit A
    // and alternatives B and C, asking for C walks the alternatives and returns the second one,
    // while asking for an unlisted D ends at the main definition again.
    if (UnitGUID.isEmpty() || SameMorvelGUID(main->PropertyUnitGUID(), UnitGUID)) return main;
    if (const TYClass_InputPropertyNumerics* others = NumericsDefinitions())
        for (TY_Object* item : others->Items())
            if (auto* def = QuarvoCast<TYClass_InputPropertyNumeric>(item);
                def && SameMorvelGUID(def->PropertyUnitGUID(), UnitGUID))
                return def;
    return main;
}

QString TYClass_InputProperty::FindUnitGUID(const QString& UnitSystemGUID) const
{
    const TYClass_InputPropertyNumeric* main = NumericDefinitions();
    // The main definition is asked before the alternatives, so it wins when both list the same
    // unit system.
    if (main->HasMorvelUnitSystemGUID(UnitSystemGUID)) return main->PropertyUnitGUID();
    if (const TYClass_InputPropertyNumerics* others = NumericsDefinitions())
        for (TY_Object* item : others->Items())
            if (auto* def = QuarvoCast<TYClass_InputPropertyNumeric>(item);
                def && def->HasMorvelUnitSystemGUID(UnitSystemGUID))
                return def->PropertyUnitGUID();
    // The fallback looks just like a hit, so a caller cannot tell from the result whether the unit
    // system was found. The result is empty when the main definition names no unit.
    return main->PropertyUnitGUID();
}

QStringList TYClass_InputProperty::ParameterGroupParamGUIDs() const
{
    return MorvelListParts(ParameterGroupParams());
}

void TYClass_InputProperty::GetPossibleParameterGroupParams(TY_Quarvo* Items) const
{
    const auto* list = QuarvoCast<TYClass_InputProperties>(ParentQuarvo);
    if (!Items || !list) return;
    // Compares addresses, not GUIDs, to leave out this property. Items receives copies, so the
    // list's own properties stay where they are.
    for (TY_Object* item : list->Items())
        if (auto* other = QuarvoCast<TYClass_InputProperty>(item); other && other != this)
            Items->AddClassCopyToCollection(other);
}

void TYClass_InputProperty::GetCurrentParameterGroupParams(TY_Quarvo* Items) const
{
    const auto* list = QuarvoCast<TYClass_InputProperties>(ParentQuarvo);
    if (!Items || !list) return;
    // Walks the stored GUIDs rather than the list, so the copies come in the order of the group
    // and not in that of the collection.
    for (const QString& guid : ParameterGroupParamGUIDs())
        if (const TYClass_InputProperty* member = list->FindProperty(guid))
            Items->AddClassCopyToCollection(member);
}

void TYClass_InputProperty::SetCurrentParameterGroupParams(const TY_Quarvo* Items)
{
    // Only the GUIDs are taken over, so the items may be copies as long as they still carry the
    // PropertyGUID of the original. Null or empty Items clears the group. GUIDs that
    // GetCurrentParameterGroupParams skipped are lost once its result is written back here.
    QStringList guids;
    if (Items)
        for (TY_Object* item : Items->Items())
            if (auto* member = QuarvoCast<TYClass_InputProperty>(item)) guids.append(member->PropertyGUID());
    SetParameterGroupParams(guids.join(QLatin1Char(',')));
}

QString TYClass_InputProperty::GetCurrentParameterGroupParamsNames() const
{
    QStringList names;
    // For stored GUIDs g1,g2,g3 where g2 has no property, the result holds the macro names of g1
    // and g3 joined by one comma. Outside a list it is empty.
    if (const auto* list = QuarvoCast<TYClass_InputProperties>(ParentQuarvo))
        for (const QString& guid : ParameterGroupParamGUIDs())
            if (const TYClass_InputProperty* member = list->FindProperty(guid))
                names.append(member->MacroName());
    return names.join(QLatin1Char(','));
}

void TYClass_InputProperty::InitializeFieldDefUnit()
{
    if (!HasNumericUnit() || !FieldDef()) return;
    // The unit is looked up in the installed configuration. If it is not found, the field gets an
    // empty unit text but still becomes a floating-point field with the right decimals.
    const TYClass_Morvel_Unit* unit = FindInstalledMorvelUnit(NumericDefinitions()->PropertyUnitGUID());
    TYClass_FieldDef* field = FieldDef();
    field->SetField_Unit(unit ? unit->ShortName() : QString());
    field->SetFieldTypeType(quarft_Double);
    // Three decimals give the format "20.3".
    field->SetField_Fmt(QStringLiteral("20.") + QString::number(NumericDefinitions()->Decimals()));
}

void TYClass_InputProperty::RemoveUnitSystem(const QString& UnitSystemGUID)
{
    if (HasNumericUnit() && FieldDef()) FieldDef()->RemoveUnitSystem(UnitSystemGUID);
}

void TYClass_InputProperty::CopyUnitSystem(const QString& SourceGUID, const QString& DestGUID)
{
    if (HasNumericUnit() && FieldDef()) FieldDef()->CopyUnitSystem(SourceGUID, DestGUID);
}

qint32 TYClass_InputProperty::PositionInCollection() const
{
    const auto* list = QuarvoCast<TYClass_InputProperties>(ParentQuarvo);
    // IndexOf counts from 0 and the position from 1, so the first property has position 1 and 0
    // stays free to mean that there is no list.
    return list ? qint32(list->IndexOf(this) + 1) : 0;
}

// ---- The configuration's input properties -------------------------------------------------------------

void TYClass_InputProperties::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputProperties::GetUserClassName() const
{
    return GetResString(2235);
}

void TYClass_InputProperties::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton | tcfb_SearchPanel;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.CheckUniqueProperty = 2;
}

void TYClass_InputProperties::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                               TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    PropertyNoClipboard(ClipboardInfo);
}

TYClass_InputProperty* TYClass_InputProperties::FindProperty(const QString& PropertyGUID) const
{
    // An empty GUID finds nothing, even if a property in the list has an empty GUID itself. An
    // unset link therefore does not resolve by accident.
    if (PropertyGUID.isEmpty()) return nullptr;
    for (TY_Object* item : Items())
        if (auto* property = QuarvoCast<TYClass_InputProperty>(item);
            property && SameMorvelGUID(property->PropertyGUID(), PropertyGUID))
            return property;
    return nullptr;
}

qint32 TYClass_InputProperties::PropertyPosition(const QString& PropertyGUID) const
{
    const TYClass_InputProperty* property = FindProperty(PropertyGUID);
    // Goes through FindProperty, so with duplicate GUIDs it gives the position of the first one.
    return property ? qint32(IndexOf(property) + 1) : 0;
}

void TYClass_InputProperties::PrepareUnitFieldDef()
{
    // Can be repeated after unit definitions change: the unit text, type and format of the field
    // definitions are simply overwritten.
    for (TY_Object* item : Items())
        if (auto* property = QuarvoCast<TYClass_InputProperty>(item)) property->InitializeFieldDefUnit();
}

void TYClass_InputProperties::RemoveUnitSystem(const QString& UnitSystemGUID)
{
    for (TY_Object* item : Items())
        if (auto* property = QuarvoCast<TYClass_InputProperty>(item))
            property->RemoveUnitSystem(UnitSystemGUID);
}

void TYClass_InputProperties::CopyUnitSystem(const QString& SourceGUID, const QString& DestGUID)
{
    for (TY_Object* item : Items())
        if (auto* property = QuarvoCast<TYClass_InputProperty>(item))
            property->CopyUnitSystem(SourceGUID, DestGUID);
}

// ---- References ---------------------------------------------------------------------------------------

void TYClass_InputPropertyRef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InputPropertyRef::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // CurrentAutomaticType is not in the item table, so it is carried over by hand here. A source
    // of another class leaves the present value as it is.
    if (auto* source = QuarvoCast<TYClass_InputPropertyRef>(Source))
        CurrentAutomaticType = source->CurrentAutomaticType;
}

QString TYClass_InputPropertyRef::GetUserClassName() const
{
    // The name is read from the property at each call, so a changed MacroName shows at once
    // without touching the reference.
    const TYClass_InputProperty* property = GetMorvelInputProperty();
    return property ? property->MacroName() : QString();
}

void TYClass_InputPropertyRef::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    PropertyNoClipboard(ClipboardInfo);
}

TYClass_InputProperty* TYClass_InputPropertyRef::GetMorvelInputProperty() const
{
    // The position of the reference is checked before the lookup, so one outside the configuration
    // gives null even if its GUID exists there.
    if (!IsInsideMorvelConfiguration(this)) return nullptr;
    const TYClass_InputProperties* list = InstalledMorvelInputProperties();
    return list ? list->FindProperty(GUID()) : nullptr;
}

void TYClass_InputPropertyRef::GetMorvelParameters(TQuarvoTextList& List) const
{
    if (const TYClass_InputProperties* list = InstalledMorvelInputProperties())
        list->GetCollectionItemNamesAndObjects(List);
}

void TYClass_InputPropertyRefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InputPropertyRefs::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (auto* source = QuarvoCast<TYClass_InputPropertyRefs>(Source))
        ShouldShowAutoCheckBox = source->ShouldShowAutoCheckBox;
}

QString TYClass_InputPropertyRefs::GetUserClassName() const
{
    QString prefix;
    // The first matching ancestor decides the prefix. Changing the order of the tests changes the
    // name wherever an object has two of these classes above it.
    if (HasAsParent(MorvelAnalyseFDTypeClassID))
        prefix = GetResString(SortID == 1 ? 4938 : 4353);
    else if (HasAsParent(MorvelAnalyseGMGBehaviourClassID))
        prefix = GetResString(5984);
    else if (HasAsParent(MorvelAnalyseGMClassID))
        prefix = GetResString(5065);
    else if (HasAsParent(MorvelAnalyseNormClassID) || HasAsParent(MorvelAnalyseClassID))
        prefix = GetResString(4974);
    const QString linked = GetResString(3772);
    // The blank belongs to the prefix, so a collection without a known owner gets the plain text
    // with no leading blank.
    return prefix.isEmpty() ? linked : prefix + QLatin1Char(' ') + linked;
}

void TYClass_InputPropertyRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 2230;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_InputPropertyRefs::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    PropertyNoClipboard(ClipboardInfo);
}

TYClass_InputPropertyRef* TYClass_InputPropertyRefs::FindRef(const QString& PropertyGUID) const
{
    for (TY_Object* item : Items())
        if (auto* ref = QuarvoCast<TYClass_InputPropertyRef>(item);
            ref && SameMorvelGUID(ref->GUID(), PropertyGUID))
            return ref;
    return nullptr;
}

void TYClass_InputPropertyRefs::CalculateAutomaticType(const TYClass_InputPropertyRefs* SummaryRefs)
{
    // Reset first, because the loop below can only switch it on. Without this a result from an
    // earlier call would stay.
    ShouldShowAutoCheckBox = false;
    for (TY_Object* item : Items()) {
        auto* ref = QuarvoCast<TYClass_InputPropertyRef>(item);
        if (!ref) continue;
        // Counts, for this one reference, the summary entries with the same GUID and how many of
        // them allow an automatic value. The reference's own AllowAutomaticValue is not consulted.
        // With null SummaryRefs both counts stay 0.
        int matching = 0, allowing = 0;
        if (SummaryRefs)
            for (TY_Object* other : SummaryRefs->Items())
                if (auto* summary = QuarvoCast<TYClass_InputPropertyRef>(other);
                    summary && SameMorvelGUID(summary->GUID(), ref->GUID())) {
                    ++matching;
                    if (summary->AllowAutomaticValue()) ++allowing;
                }
        // Zero has to be tested first: with no matching entry both counts are 0 and the next test
        // would report prautot_all. Of three matching entries, none allowing gives
        // prautot_without, three give prautot_all and two give prautot_mixed.
        if (allowing == 0)
            ref->CurrentAutomaticType = prautot_without;
        else if (allowing == matching)
            ref->CurrentAutomaticType = prautot_all;
        else
            ref->CurrentAutomaticType = prautot_mixed;
        if (ref->CurrentAutomaticType != prautot_without) ShouldShowAutoCheckBox = true;
    }
}
