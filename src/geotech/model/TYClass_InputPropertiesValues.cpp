/*
 * Keeps a set of input values in step with a configuration of property definitions and derives run
 * counts, table fields and formula texts from it. PrepareFromConfig is the centre: it removes or
 * hides unused values, refreshes or creates the others, sorts them and ends with
 * CheckDependencies. That step turns the set into a one-record table through AddToStructure and
 * AddToRecord and tests the hiding conditions against it. Those two methods share one naming rule,
 * so a structure has to be built before a record is filled, with the same prefix. The section
 * collection combines its sets by multiplying their counts and by appending one record per set.
 */
#include "geotech/model/TYClass_InputPropertiesValues.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputProperty.h"

#include <QSet>

QUARVO_CLASS_IMPL(TYClass_InputPropertiesValues)
QUARVO_CLASS_IMPL(TYClass_InputPropertiesValuesCollection)

QUARVO_ITEMS_IMPL(TYClass_InputPropertiesValues)
QUARVO_ITEMS_IMPL(TYClass_InputPropertiesValuesCollection)

namespace {

// The sort position of values whose definition is no longer used.
constexpr qint32 NotUsedSortID = 9999;

// What a section summary shows of one value.
QString SummaryValueText(const TYClass_InputPropertyValue& Value)
{
    // The automatic flag is tested before the variation, so an automatic value shows "auto" even
    // if it holds a list. The words below are those the kernel input file uses for the same
    // variations.
    if (Value.AutomaticValue() || Value.VariationType() == ipnt_auto) return QStringLiteral("auto");
    switch (Value.VariationType()) {
    case ipnt_list: return QStringLiteral("values");
    case ipnt_increment: return QStringLiteral("range");
    case ipnt_novalue: return QStringLiteral("noValue");
    // A constant lands here and shows its value, as do the variations without a word of their own.
    default: return Value.ResultValue();
    }
}

}  // namespace

void TYClass_InputPropertiesValues::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InputPropertiesValues::GetUserClassName() const
{
    // The parent decides: only a set that is a section lists its values, because sections need to
    // be told apart, for example "Length = 12, Diameter = range".
    if (!QuarvoCast<TYClass_InputPropertiesValuesCollection>(ParentQuarvo)) return GetResString(2235);
    QStringList parts;
    for (TY_Object* item : Items()) {
        const auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        if (!value) continue;
        const TYClass_InputProperty* def = value->PropertyDefinitions();
        // A value that has lost its definition still shows up, as " = " followed by its result, so
        // its content is not hidden from the user.
        parts.append((def ? def->Description() : QString()) + QStringLiteral(" = ") +
                     (def ? SummaryValueText(*value) : value->ResultValue()));
    }
    return parts.join(QStringLiteral(", "));
}

qint32 TYClass_InputPropertiesValues::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 6734;
}

void TYClass_InputPropertiesValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    CollectionOptions.HintRes = 3256;
    // A value set may be empty, unlike the section collection, which keeps at least one section.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_InputPropertiesValues::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                     TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // The info is reset to its defaults and the inherited method is not called, so nothing from
    // the base class applies here.
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_InputPropertiesValues::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    // The host is searched among the parents. A set that belongs to no foundation has nothing to
    // prepare here.
    if (auto* foundation = ParentSupports<IQuarvoMorvelFoundationHost>()) foundation->PrepareProperties();
}

TYClass_InputPropertyValue*
TYClass_InputPropertiesValues::GetPropertyValueByGUID(const QString& PropertyGUID) const
{
    // An empty GUID names no property, so it must not reach the comparison with values that have
    // no GUID themselves. If several values share a GUID, the first in collection order is
    // returned.
    if (PropertyGUID.isEmpty()) return nullptr;
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
            value && SameMorvelGUID(value->PropertyGUID(), PropertyGUID))
            return value;
    return nullptr;
}

// Used for values that do not exist yet. PrepareFromConfig only reassigns the definition of an
// existing value, so default variation and automatic flag are not applied to it again.
TYClass_InputPropertyValue*
TYClass_InputPropertiesValues::AddProperty(const TYClass_InputProperty* InputProperty,
                                           const QString& UnitSystemGUID, bool AutoValueIsDefault)
{
    auto* value = AddClassToCollection<TYClass_InputPropertyValue>();
    value->AssignInputPropertyDefinitions(InputProperty, UnitSystemGUID);
    value->AssignInputPropertyDefaultVariation(InputProperty);
    // Set last, so the caller's choice holds whatever the default variation did before.
    value->SetAutomaticValue(AutoValueIsDefault);
    return value;
}

// PropertyRefs takes precedence: with references, tipvpo_PrepareExisting has no effect and missing
// values are created. Without them, that option decides between refreshing the present values only
// and completing the set from the whole configuration.
void TYClass_InputPropertiesValues::PrepareFromConfig(const TYClass_InputProperties* Config,
                                                      const TYClass_InputPropertyRefs* PropertyRefs,
                                                      TIpvPrepareOptions PrepareOptions,
                                                      const QString& UnitSystemGUID)
{
    // 1. Values whose definition is not used: removed, or hidden and last.
    for (int i = Count() - 1; i >= 0; --i) {
        // The loop runs from the end because AtFree below takes item i out of the list; going
        // forward, the item after a removed one would be skipped.
        auto* value = QuarvoCast<TYClass_InputPropertyValue>(At(i));
        if (!value) continue;
        // Reset on each run, so a value hidden earlier shows again once its definition is back in
        // use.
        value->Visible = true;
        const QString guid = value->PropertyGUID();
        // A value must be named by the references, if there are any, and exist in the
        // configuration. With definitions A, B, C and references to A and D, value A stays, B
        // fails the first test and D the second. Without a configuration each value is unused.
        const bool notUsed =
            !Config || (PropertyRefs && !PropertyRefs->FindRef(guid)) || !Config->FindProperty(guid);
        if (!notUsed) continue;
        // Removing wins over hiding when both options are given. With neither, an unused value
        // stays in the set and stays visible.
        if (PrepareOptions.Contains(tipvpo_RemoveNotUsed)) {
            AtFree(i);
        } else if (PrepareOptions.Contains(tipvpo_UnvisibleNotUsed)) {
            // A hidden value keeps its input, and the high sort position moves it behind the used
            // ones.
            value->Visible = false;
            value->InputPropertySortID = NotUsedSortID;
        }
    }
    // Without definitions there is nothing to assign, to sort by or to check, so only the clean-up
    // above takes place.
    if (!Config) return;

    if (PropertyRefs) {
        // 3. The referenced definitions, in reference order.
        for (TY_Object* item : PropertyRefs->Items()) {
            const auto* ref = QuarvoCast<TYClass_InputPropertyRef>(item);
            // A reference to a property that the configuration does not hold is passed over and
            // creates no value.
            const TYClass_InputProperty* def = ref ? Config->FindProperty(ref->GUID()) : nullptr;
            if (!def) continue;
            TYClass_InputPropertyValue* value = GetPropertyValueByGUID(def->PropertyGUID());
            if (value)
                value->AssignInputPropertyDefinitions(def, UnitSystemGUID);
            else
                value = AddProperty(def, UnitSystemGUID, ref->AutomaticValueIsDefault());
            // These settings follow the reference on each run, for new and existing values alike.
            // Only AutomaticValueIsDefault is limited to creation, so a later choice of the user
            // is not overwritten here.
            value->SeriesValueCheck = ref->SeriesValueCheck();
            value->CurrentAutomaticType = ref->CurrentAutomaticType;
            value->ShowAutomaticType = PropertyRefs->ShouldShowAutoCheckBox;
        }
    } else if (PrepareOptions.Contains(tipvpo_PrepareExisting)) {
        // 4. Only the existing values get their definitions again.
        for (TY_Object* item : Items())
            if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item))
                if (const TYClass_InputProperty* def = Config->FindProperty(value->PropertyGUID()))
                    value->AssignInputPropertyDefinitions(def, UnitSystemGUID);
    } else {
        // 5. Every definition of the configuration.
        for (TY_Object* item : Config->Items()) {
            const auto* def = QuarvoCast<TYClass_InputProperty>(item);
            if (!def) continue;
            TYClass_InputPropertyValue* value = GetPropertyValueByGUID(def->PropertyGUID());
            if (value)
                value->AssignInputPropertyDefinitions(def, UnitSystemGUID);
            else
                value = AddProperty(def, UnitSystemGUID, false);
            // Without references the settings go back to neutral, since an earlier run with
            // references may have left others in the value.
            value->SeriesValueCheck = prrsvch_none;
            value->CurrentAutomaticType = prautot_without;
            value->ShowAutomaticType = false;
        }
    }
    // 6. The configuration's order, values not used last.
    SortUp(false);
    // Comes last because the conditions belong to the definitions assigned above and are evaluated
    // over the finished set.
    CheckDependencies();
}

void TYClass_InputPropertiesValues::PrepareMorvelResultValues(const TYClass_InputProperties* InputProperties)
{
    // With no references and tipvpo_PrepareExisting no value is created, so a definition added
    // after the analysis does not appear as if it had been an input. Values without a definition
    // are hidden, not removed, which keeps the stored result complete.
    PrepareFromConfig(InputProperties, nullptr, {tipvpo_UnvisibleNotUsed, tipvpo_PrepareExisting}, QString());
    DisableShowUseInAnalysisName();
    DisableShowVariations();
    DisableAllowEdit();
}

void TYClass_InputPropertiesValues::DisableShowUseInAnalysisName()
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item)) value->ShowUseInAnalysisName = false;
}

void TYClass_InputPropertiesValues::DisableShowVariations()
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item)) value->ShowVariations = false;
}

void TYClass_InputPropertiesValues::DisableAllowEdit()
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item)) value->AllowEdit = false;
}

void TYClass_InputPropertiesValues::ResetDependenceUnvisible()
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item)) value->DependenceUnvisible = false;
}

// Stops at the first hit. CheckDependencies asks this first, so a set without dependencies is
// spared the structure and the record.
bool TYClass_InputPropertiesValues::HasUseFullDependencies() const
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
            value && value->HasUseFullDependencies())
            return true;
    return false;
}

void TYClass_InputPropertiesValues::CheckDependencies()
{
    if (!HasUseFullDependencies()) return;
    // One record of all values, made before any value is hidden: a hidden
    // value still takes part in the conditions of the others.
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // Both calls use an empty prefix, so the record finds its fields by the names the structure
    // was built with, and these are the names the expressions can refer to.
    AddToStructure(structure.get(), QString(), QString());
    auto record = TY_Quarvo::CreateRoot<TYClass_Record>();
    AddToRecord(record.get(), structure.get(), QString());
    // Clears the last outcome, so a value whose condition no longer holds becomes visible again.
    // The record is already filled at this point.
    ResetDependenceUnvisible();
    for (TY_Object* item : Items()) {
        auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        if (!value || !value->HasUseFullDependencies()) continue;
        for (TY_Object* d : value->PropertyDefinitions()->Dependencies()->Items()) {
            const auto* dependence = QuarvoCast<TYClass_InputPropertyDependence>(d);
            // A match hides the value; it does not show it. The dependencies are alternatives: if
            // the first does not match and the second does, the value is hidden.
            if (!dependence ||
                !RecordMatchesSelection(dependence->Expression(), record.get(), structure->GetFieldDefs()))
                continue;
            value->DependenceUnvisible = true;
            // The sub-values follow their value, and one matching dependence is enough, so the
            // search ends here.
            value->SetSubValuesDependenceUnvisible();
            break;
        }
    }
}

// Returns the GUIDs of the values that profile inputs point to, not those of the profiles. Upper
// case is required because VariationCount looks them up that way.
QStringList TYClass_InputPropertiesValues::ProfileValueGUIDs() const
{
    QStringList guids;
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item))
            if (const TYClass_InputProperty* def = value->PropertyDefinitions(); def && def->ProfileInput())
                guids.append(def->NumericDefinitions()->ProfileParam().toUpper());
    return guids;
}

// The head of a group is left out of its own list, so it still counts in VariationCount. A head A
// whose group lists A, B and C yields B and C.
QStringList TYClass_InputPropertiesValues::ParameterGroupMemberGUIDs() const
{
    QStringList guids;
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item))
            if (const TYClass_InputProperty* def = value->PropertyDefinitions();
                def && def->EditParameterGroup())
                for (const QString& guid : def->ParameterGroupParamGUIDs())
                    if (!SameMorvelGUID(guid, value->PropertyGUID())) guids.append(guid.toUpper());
    return guids;
}

qint64 TYClass_InputPropertiesValues::VariationCount() const
{
    // The profile and group questions answered once for the whole set; the
    // GUIDs compared upper case (a GUID the program made is upper case
    // already and is not copied for it).
    QSet<QString> countedOnce;
    // A GUID named by several profiles or groups is kept once, so the lists may contain
    // duplicates.
    for (const QString& guid : ProfileValueGUIDs() + ParameterGroupMemberGUIDs())
        countedOnce.insert(guid);
    // Starting at 1 makes an empty set one run and leaves the other factors unchanged.
    qint64 count = 1;
    for (TY_Object* item : Items()) {
        const auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        // HasVisibleReference is asked before the definition is read. Profile inputs add no factor
        // of their own.
        if (!value || !value->HasVisibleReference() || value->PropertyDefinitions()->ProfileInput()) continue;
        // Group members vary together with their head. If head and member have 3 values each, the
        // set counts 3 runs, not 9.
        if (!countedOnce.isEmpty() && countedOnce.contains(value->PropertyGUID().toUpper())) continue;
        // Independent values multiply: 3 values of one and 4 of another give 12 runs. The product
        // saturates, so very large sets stay at the limit and do not wrap around.
        count = MorvelSaturatedProduct(count, value->OwnVariationCount());
    }
    return count;
}

// An empty GUID is passed on to the values here, whereas the conversion below ignores it.
void TYClass_InputPropertiesValues::SetupUnitSystem(const QString& UnitSystemGUID)
{
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item))
            value->SetupUnitSystem(UnitSystemGUID);
}

void TYClass_InputPropertiesValues::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    if (UnitSystem.isEmpty()) return;
    for (TY_Object* item : Items())
        if (auto* value = QuarvoCast<TYClass_InputPropertyValue>(item))
            value->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
}

void TYClass_InputPropertiesValues::AddToStructure(TYClass_TableStructure* Structure,
                                                   const QString& FldNamePrefix,
                                                   const QString& LongNamePrefix) const
{
    TYClass_FieldDefs* fields = Structure ? Structure->GetFieldDefs() : nullptr;
    if (!fields) return;
    for (TY_Object* item : Items()) {
        const auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        QString name;
        // CanAddToStructure fills in the name, so it has to be evaluated before the field search.
        // If two values have the same name, the first one makes the field.
        if (!value || !value->CanAddToStructure(FldNamePrefix, name) || fields->FindFieldIndex(name) >= 0)
            continue;
        const TYClass_InputProperty* def = value->PropertyDefinitions();
        const QString longName = LongNamePrefix + def->Description();
        switch (def->PropertyType()) {
        case iptp_numeric: {
            // A list or a range is more than one number and needs a text field; other variations
            // get a numeric one. The structure therefore fits only the variations set when it was
            // built and must be made again after a change.
            if (value->VariationType() == ipnt_list || value->VariationType() == ipnt_increment) {
                fields->AddTextFieldDef(name, 254, longName);
            } else {
                TYClass_FieldDef* field = fields->AddDoubleFieldDef(name, longName);
                field->SetMesParamNegativeAllowed(true);
                // Unit and number format are copied from the definition if it has a field;
                // otherwise the new field keeps its defaults.
                if (const TYClass_FieldDef* source = def->FieldDef()) {
                    field->SetField_Unit(source->Field_Unit());
                    field->SetField_Fmt(source->Field_Fmt());
                }
            }
            // The unit gets a text field next to the number, for example "%L" and "%L_UNIT".
            // Properties without a unit have no such field, which AddToRecord recognises by the
            // failed search.
            if (!def->NumericDefinitions()->PropertyUnitGUID().isEmpty())
                fields->AddTextFieldDef(name + QStringLiteral("_UNIT"), 60,
                                        longName + QLatin1Char(' ') + GetResString(6317));
            break;
        }
        case iptp_text:
        case iptp_filename: fields->AddTextFieldDef(name, 254, longName); break;
        // Other types, dates among them, get no field, and AddToRecord then skips their values.
        default: break;
        }
    }
}

void TYClass_InputPropertiesValues::AddToRecord(TYClass_Record* Record,
                                                const TYClass_TableStructure* RecordStructure,
                                                const QString& FldNamePrefix) const
{
    const TYClass_FieldDefs* fields = RecordStructure ? RecordStructure->GetFieldDefs() : nullptr;
    if (!Record || !fields) return;
    for (TY_Object* item : Items()) {
        const auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        QString name;
        // The same test and prefix as in AddToStructure give the same field name; with another
        // prefix the search below finds nothing.
        if (!value || !value->CanAddToStructure(FldNamePrefix, name)) continue;
        const int index = fields->FindFieldIndex(name);
        // A value without a field in this structure is skipped, so a record can also be filled
        // from a set that holds more values than the structure knows.
        if (index < 0) continue;
        Record->SetValue(index, value->ResultValue());
        const int unit = fields->FindFieldIndex(name + QStringLiteral("_UNIT"));
        // The unit text is written only if both the unit field and the definition's field exist;
        // otherwise the unit field stays as it was.
        if (unit >= 0 && value->PropertyDefinitions()->FieldDef())
            Record->SetValue(unit, value->PropertyDefinitions()->FieldDef()->Field_Unit());
    }
}

QString TYClass_InputPropertiesValues::ReplaceFormelParams(const QString& CalcFormel) const
{
    QString result = CalcFormel;
    for (TY_Object* item : Items()) {
        const auto* value = QuarvoCast<TYClass_InputPropertyValue>(item);
        const TYClass_InputProperty* def = value ? value->PropertyDefinitions() : nullptr;
        // A property without a macro name has no placeholder ("$$" is none).
        if (!def || def->MacroName().isEmpty()) continue;
        // Each pass works on the text left by the one before. With B = 3 the formula "$B$*2"
        // becomes "3*2", and a placeholder brought in by one value is still replaced if it belongs
        // to a later one.
        result = ReplaceAllIgnoreCase(result, QLatin1Char('$') + def->MacroName() + QLatin1Char('$'),
                                      value->ResultValue());
    }
    return result;
}

void TYClass_InputPropertiesValues::ReplaceFormelParams(const QString& Formula, QString& Result) const
{
    Result = ReplaceFormelParams(Formula);
}

bool TYClass_InputPropertiesValues::HorizontalInputProperties() const
{
    return !HasAsParent(GraphicDocumentClassID);
}

// ---- Sections ---------------------------------------------------------------------------------------

void TYClass_InputPropertiesValuesCollection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

IQuarvoMorvelFoundationHost* TYClass_InputPropertiesValuesCollection::Foundation() const
{
    return ParentSupports<IQuarvoMorvelFoundationHost>();
}

QString TYClass_InputPropertiesValuesCollection::GetUserClassName() const
{
    const IQuarvoMorvelFoundationHost* foundation = Foundation();
    const QString name = foundation ? foundation->FoundationSectionsName() : QString();
    // Covers both a collection outside a foundation and a foundation whose type names no sections.
    return name.isEmpty() ? GetResString(1042) : name;
}

void TYClass_InputPropertiesValuesCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    const IQuarvoMorvelFoundationHost* foundation = Foundation();
    // Only in a generator can the user add or remove sections; elsewhere the buttons are hidden.
    // Multiple selection is off in both cases.
    if (foundation && foundation->IsGenerator())
        CollectionOptions.CollectionFrameOption =
            TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton | tcfb_DisableMultiSelect;
    else
        CollectionOptions.CollectionFrameOption =
            TCollectionFrameOptions(tcfb_hidebuttons) | tcfb_DisableMultiSelect;
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.PropsMsg = 296;
}

void TYClass_InputPropertiesValuesCollection::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                               TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Extends the inherited info, so the base settings stay in force, and additionally allows a
    // new element to be added.
    ClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
    if (Foundation()) ClipboardInfo.ItemClassName = GetResString(3769);
}

// Each section's combinations are crossed with those of the others: sections with 2 and 3
// variations give 6 runs, not 5.
qint64 TYClass_InputPropertiesValuesCollection::VariationCount() const
{
    qint64 count = 1;
    for (TY_Object* item : Items())
        if (auto* section = QuarvoCast<TYClass_InputPropertiesValues>(item))
            count = MorvelSaturatedProduct(count, section->VariationCount());
    return count;
}

void TYClass_InputPropertiesValuesCollection::AddToTable(TYClass_Table* Table,
                                                         const QString& FldNamePrefix) const
{
    if (!Table) return;
    // A record is appended for each section even if none of its values has a field, so the new
    // rows follow the section order. The table's structure must already hold the fields for this
    // prefix, otherwise the rows stay empty.
    for (TY_Object* item : Items())
        if (auto* section = QuarvoCast<TYClass_InputPropertiesValues>(item))
            section->AddToRecord(Table->AppendRecord(), Table->GetTableStructure(), FldNamePrefix);
}
