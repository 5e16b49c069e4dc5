/*
 * Holds one entered value together with its own runtime copy of the property's definition, and
 * turns both into numbers, display text, pick lists, input tables, variation counts and validity
 * messages. AssignInputPropertyDefinitions prepares a value by copying the definition, choosing
 * the unit and filling in defaults; without that copy, most readers fall back to neutral results.
 * VariationType decides whether InputValue, InputValueList or the three increment fields carry the
 * content, and PropertyValueInputType combines it with the definition to steer display and
 * checking. Profile partners, group members and the predecessor in a series are looked up through
 * the parent set by GUID, so these features need a parent.
 */
#include "geotech/model/TYClass_InputPropertyValue.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/units/UnitSystemNodes.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_InputPropertyValue)
QUARVO_ITEMS_IMPL(TYClass_InputPropertyValue)

namespace {

// The line breaks between the display name and the text of a message.
const QString MessageBreak = QStringLiteral(":\r\n\r\n");

// Normalises one cell of the parameter group table. A text that is no number becomes "0", so a row
// has a number in each column even where a member was never filled in.
QString NumberPartOrZero(const QString& Part)
{
    const double x = MorvelNumber(Part);
    return std::isnan(x) ? QStringLiteral("0") : FloatToStrGeneralPoint(x);
}

// Pick lists are built from TYClass_String items, whose text is later read back as the item's
// name. When the collection does not hand back such an item, the text is dropped.
void AddStringItem(TY_Quarvo* Items, const QString& Text)
{
    if (auto* item = QuarvoCast<TYClass_String>(Items->AddClassToCollection(TYClass_String::QClass)))
        item->SetStringValue(Text);
}

// An attribute of a kernel file's node; the names compare ignoring case.
QString NodeAttribute(const TYClass_QuarvoTreeNode& Node, QStringView Name)
{
    // The value is everything after the first "=", so "name=a=b" gives "a=b". A missing attribute
    // and an empty one both give an empty string, and ContentFromXMLValue relies on that to try a
    // second attribute name.
    const QStringList* lines = Node.Attributes();
    if (!lines) return QString();
    for (const QString& line : *lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(Name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

// Writes Text into field Index of the record when the table has that field.
void SetCell(TYClass_Record& Record, int FieldCount, int Index, const QString& Text)
{
    // The tables come from the caller with their own columns. A column the table does not have is
    // skipped, so a group with more members than columns fills just the columns that exist.
    if (Index < FieldCount) Record.SetValue(Index, Text);
}

}  // namespace

void TYClass_InputPropertyValue::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InputPropertyValue::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = QuarvoCast<TYClass_InputPropertyValue>(Source);
    // Assigning a value to itself must stop here, before the definitions below are copied onto
    // themselves.
    if (!source || source == this) return;
    // The definition is copied into an object this value owns, not shared, because unit changes
    // write into the field of that copy. A source without definitions also removes the ones held
    // here, so no stale definition stays behind.
    if (source->FDefinitions) {
        if (!FDefinitions) FDefinitions = TY_Quarvo::CreateRuntime<TYClass_InputProperty>(this);
        FDefinitions->AssignClass(source->FDefinitions.get());
    } else {
        FDefinitions.reset();
    }
    Visible = source->Visible;
    CheckWarning = source->CheckWarning;
    ShowVariations = source->ShowVariations;
    ShowUseInAnalysisName = source->ShowUseInAnalysisName;
    AllowEdit = source->AllowEdit;
    UseMinMaxAutoCorrect = source->UseMinMaxAutoCorrect;
    DependenceUnvisible = source->DependenceUnvisible;
    SeriesValueCheck = source->SeriesValueCheck;
    CurrentAutomaticType = source->CurrentAutomaticType;
    ShowAutomaticType = source->ShowAutomaticType;
    InputPropertySortID = source->InputPropertySortID;
}

QString TYClass_InputPropertyValue::GetUserClassName() const
{
    return GetResString(2230);
}

void TYClass_InputPropertyValue::TreeViewUI_RefreshNodeName()
{
    inherited::TreeViewUI_RefreshNodeName();
    if (ParentQuarvo) ParentQuarvo->TreeViewUI_RefreshNodeName();
}

TY_Variant TYClass_InputPropertyValue::GetSortValue() const
{
    // Orders the values like their definitions. AssignInputPropertyDefinitions sets the number, so
    // sorting before that step works with whatever number the value held until then.
    return TY_Variant::Int32(InputPropertySortID);
}

void TYClass_InputPropertyValue::PropertyValueChanged(TY_Quarvo* SelectedItem)
{
    if (OnPropertyValueChange) OnPropertyValueChange(this, SelectedItem);
}

TYClass_InputPropertiesValues* TYClass_InputPropertyValue::OwnerValues() const
{
    // Null when the value stands alone or under another kind of parent. The profile, group and
    // series methods test for this and then treat the value as unlinked.
    return QuarvoCast<TYClass_InputPropertiesValues>(ParentQuarvo);
}

bool TYClass_InputPropertyValue::IsNumericDefinition() const
{
    // True also guarantees that FDefinitions is set. Callers dereference it right after this test
    // without a null check of their own, so the null test must stay part of it.
    return FDefinitions && FDefinitions->PropertyType() == iptp_numeric;
}

bool TYClass_InputPropertyValue::IsTextDefinition() const
{
    return FDefinitions && FDefinitions->PropertyType() == iptp_text;
}

bool TYClass_InputPropertyValue::IsInsideConfiguration() const
{
    return IsInsideMorvelConfiguration(this);
}

// ---- Preparation -------------------------------------------------------------------------------

void TYClass_InputPropertyValue::AssignInputPropertyDefinitions(const TYClass_InputProperty* Definition,
                                                                const QString& UnitSystemGUID)
{
    if (!Definition) return;
    if (!FDefinitions) FDefinitions = TY_Quarvo::CreateRuntime<TYClass_InputProperty>(this);
    // The caller may pass this value's own copy to prepare it again; it must not be assigned to
    // itself.
    if (FDefinitions.get() != Definition) FDefinitions->AssignClass(Definition);
    SetPropertyGUID(Definition->PropertyGUID());
    // The order matters: the unit system picks the unit first, the main definition's unit fills in
    // only if there is still none, and the defaults come last because their numbers and decimals
    // depend on the chosen unit.
    if (!UnitSystemGUID.isEmpty()) SetupUnitSystem(UnitSystemGUID);
    InitializeMorvelUnit();
    InitializeDefaultValue();
    const qint32 position = Definition->PositionInCollection();
    // A definition inside a collection gives its own position as the sort number. Otherwise the
    // configuration lookup is asked by GUID, and without a lookup the old number stays.
    if (position > 0) {
        InputPropertySortID = position;
    } else if (const IQuarvoMorvelConfigLookup* lookup = QuarvoMorvelConfigLookup()) {
        InputPropertySortID = lookup->InputPropertySortID(Definition->PropertyGUID());
    }
    // Done last, since both texts depend on the unit settled above. With 3 decimals the format
    // becomes "20.3".
    if (TYClass_FieldDef* field = FDefinitions->FieldDef()) {
        field->SetField_Unit(GetCurrentUnitAbbreviation());
        field->SetField_Fmt(QStringLiteral("20.") + QString::number(UnitDependedDecimals()));
    }
}

void TYClass_InputPropertyValue::InitializeMorvelUnit()
{
    // Fills only an empty unit, so a unit that was stored with the value or chosen by
    // SetupUnitSystem is kept.
    if (MorvelUnitGUID().isEmpty() && IsNumericDefinition())
        SetMorvelUnitGUID(FDefinitions->NumericDefinitions()->PropertyUnitGUID());
}

void TYClass_InputPropertyValue::InitializeDefaultValue()
{
    // Writes the effective value back as the input: an entered text stays as it is, while an empty
    // one is replaced by the default. From here on the default is stored text and no longer
    // follows later changes of the definition.
    SetInputValue(ResultValue());
    if (!FDefinitions) return;
    // Equal ends mean that no range was entered. The recommended range is preferred to the valid
    // one, and the step is the whole width: bounds 2 and 10 give start 2, end 10, step 8, which
    // the validity check accepts. When both bounds are equal, the range stays without width.
    if (IncrementStart() == IncrementEnd()) {
        const bool warning = UnitDependedHasWarningRange();
        const double start = warning ? UnitDependedMinValueWarning() : UnitDependedMinValue();
        const double end = warning ? UnitDependedMaxValueWarning() : UnitDependedMaxValue();
        SetIncrementStart(start);
        SetIncrementEnd(end);
        SetIncrement(end - start);
    }
    // An entered list is never overwritten. Numbers take the default list of the current unit,
    // texts their single default value as a list of one.
    if (InputValueList().isEmpty()) {
        if (IsNumericDefinition())
            SetInputValueList(UnitDependedDefaultValueList());
        else if (IsTextDefinition())
            SetInputValueList(FDefinitions->StringDefinitions()->DefaultValue());
    }
}

// Reads the definition passed in, not the copy, so it can run before the copy exists. File names
// have no default variation type here and keep the one they have.
void TYClass_InputPropertyValue::AssignInputPropertyDefaultVariation(const TYClass_InputProperty* Definition)
{
    if (!Definition) return;
    if (Definition->PropertyType() == iptp_numeric)
        SetVariationType(Definition->NumericDefinitions()->DefaultInputType());
    else if (Definition->PropertyType() == iptp_text)
        SetVariationType(Definition->StringDefinitions()->DefaultInputType());
}

void TYClass_InputPropertyValue::CheckAllowVariation()
{
    // A constant is the fallback and is therefore never questioned. For property types other than
    // number and text, the variation type is left as it is.
    if (!FDefinitions || VariationType() == ipnt_constant) return;
    bool allowed = true;
    if (IsNumericDefinition())
        allowed = FDefinitions->NumericDefinitions()->AllowsVariation(VariationType());
    else if (IsTextDefinition())
        allowed = FDefinitions->StringDefinitions()->AllowsVariation(VariationType());
    if (!allowed) SetVariationType(ipnt_constant);
}

// ---- Reading -------------------------------------------------------------------------------------

TPropertyValueInputType TYClass_InputPropertyValue::PropertyValueInputType() const
{
    // The single number is the fallback for a missing definition and for combinations without an
    // input form of their own, such as a text with an increment. Callers cannot conclude from
    // ipft_numericValue that the property is numeric.
    if (!FDefinitions) return ipft_numericValue;
    switch (FDefinitions->PropertyType()) {
    case iptp_numeric: {
        const bool pick = UnitNumericDef()->HasEnumerations();
        switch (VariationType()) {
        // "No value" and "auto" share the input form of a constant. ClassIsValid must therefore
        // sort them out by VariationType before it looks at the form.
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto: return pick ? ipft_numericPickup : ipft_numericValue;
        case ipnt_list: return pick ? ipft_numericPickupList : ipft_numericList;
        case ipnt_increment: return ipft_numericIncrement;
        case ipnt_statistic: return ipft_numericStatistic;
        default: return ipft_numericValue;
        }
    }
    case iptp_text:
        switch (VariationType()) {
        case ipnt_constant:
        case ipnt_novalue:
        case ipnt_auto:
            return FDefinitions->StringDefinitions()->PropertyType() == tipt_Simple ? ipft_stringValue
                                                                                    : ipft_stringPickup;
        case ipnt_list: return ipft_stringPickupList;
        default: return ipft_numericValue;
        }
    case iptp_filename: return ipft_stringFileName;
    default: return ipft_numericValue;
    }
}

QString TYClass_InputPropertyValue::ResultValue() const
{
    const QString value = InputValue();
    // An entered text wins over any default, whatever the variation type is.
    if (!value.isEmpty() || !FDefinitions) return value;
    switch (FDefinitions->PropertyType()) {
    case iptp_text: return FDefinitions->StringDefinitions()->DefaultValue();
    case iptp_numeric:
        // WithoutDefaultValue is read from the main definition, whereas the default number and its
        // decimals below come from the definition of the current unit. With "no value" or "auto"
        // an empty input has to stay empty, or a default would pass for an entry.
        if (FDefinitions->NumericDefinitions()->WithoutDefaultValue() || VariationType() == ipnt_novalue ||
            VariationType() == ipnt_auto)
            return QString();
        return FloatToStrFixedPoint(UnitDependedDecimals(), UnitDependedDefaultValue());
    default: return QString();
    }
}

double TYClass_InputPropertyValue::RealValue() const
{
    return MorvelNumber(ResultValue());
}

void TYClass_InputPropertyValue::SetRealValue(double Value)
{
    // Not-a-number is no text a kernel or a formula could read.
    if (std::isnan(Value)) {
        SetInputValue(QString());
        return;
    }
    // With a definition the number is rounded to the unit's decimals when it is stored, so reading
    // it back can give a slightly different number: with 2 decimals, 1.234 is kept as "1.23".
    // Without a definition there are no decimals to apply and the general form is used.
    SetInputValue(FDefinitions ? FloatToStrFixedPoint(UnitDependedDecimals(), Value)
                               : FloatToStrGeneralPoint(Value));
}

QString TYClass_InputPropertyValue::DisplayValue() const
{
    if (!FDefinitions) return QString();
    const int decimals = UnitDependedDecimals();
    // The single number is tested first and shown with the unit's decimals in local notation. A
    // number picked from an enumeration does not pass this test and ends at the last line, which
    // shows the stored text unchanged.
    if (PropertyValueInputType() == ipft_numericValue) {
        const double x = RealValue();
        return std::isnan(x) ? QString() : FloatToStrFixedLocal(decimals, x);
    }
    if (VariationType() == ipnt_list) return InputValueList();
    if (VariationType() == ipnt_increment)
        return QStringLiteral("Min:") + FloatToStrFixedLocal(decimals, IncrementStart()) +
               QStringLiteral(" Max:") + FloatToStrFixedLocal(decimals, IncrementEnd()) +
               QStringLiteral(" Inc:") + FloatToStrFixedLocal(decimals, Increment());
    return InputValue();
}

QString TYClass_InputPropertyValue::GetDisplayName() const
{
    if (!FDefinitions) return QString();
    const QString unit = GetCurrentUnitAbbreviation();
    // Without a unit the brackets are left out altogether; with the unit "m" a description "Depth"
    // reads "Depth [m]". The validity messages start with this name.
    if (unit.isEmpty()) return FDefinitions->Description();
    return FDefinitions->Description() + QStringLiteral(" [") + unit + QLatin1Char(']');
}

QString TYClass_InputPropertyValue::GetDisplayNameWithoutUnit() const
{
    return FDefinitions ? FDefinitions->Description() : QString();
}

const TYClass_Morvel_Unit* TYClass_InputPropertyValue::GetCurrentMorvelUnit() const
{
    return FindInstalledMorvelUnit(MorvelUnitGUID());
}

QString TYClass_InputPropertyValue::GetCurrentUnitAbbreviation() const
{
    // The short name of the installed unit comes first. The unit text of the main definition
    // serves numbers whose unit is not installed; texts and file names get an empty string.
    if (const TYClass_Morvel_Unit* unit = GetCurrentMorvelUnit()) return unit->ShortName();
    if (IsNumericDefinition()) return FDefinitions->NumericDefinitions()->PropertyUnit();
    return QString();
}

QString TYClass_InputPropertyValue::GetCurrentUnitAbbreviationInBrackets() const
{
    // Unlike GetDisplayName, this keeps the brackets when there is no unit and then returns "[]".
    return QLatin1Char('[') + GetCurrentUnitAbbreviation() + QLatin1Char(']');
}

const TYClass_InputPropertyNumeric* TYClass_InputPropertyValue::UnitNumericDef() const
{
    return FDefinitions ? FDefinitions->MorvelNumericDef(MorvelUnitGUID()) : nullptr;
}

// Each generated getter looks the definition up again by the current unit GUID, so a change of
// unit takes effect with the next call and nothing has to be refreshed. Without a definition the
// neutral values apply: bounds of 0 and no ranges, which lets the range checks accept any number.
#define QUARVO_UNIT_DEPENDED(Type, Name, Getter, Neutral)                                                    \
    Type TYClass_InputPropertyValue::Name() const                                                            \
    {                                                                                                        \
        const TYClass_InputPropertyNumeric* def = UnitNumericDef();                                          \
        return def ? Type(def->Getter()) : Neutral;                                                          \
    }
QUARVO_UNIT_DEPENDED(double, UnitDependedDefaultValue, DefaultValue, 0)
QUARVO_UNIT_DEPENDED(int, UnitDependedDecimals, Decimals, 0)
QUARVO_UNIT_DEPENDED(double, UnitDependedSpinIncrement, SpinIncrement, 0)
QUARVO_UNIT_DEPENDED(double, UnitDependedMinValue, MinValue, 0)
QUARVO_UNIT_DEPENDED(double, UnitDependedMaxValue, MaxValue, 0)
QUARVO_UNIT_DEPENDED(bool, UnitDependedMinValueExclude, MinValueExclude, false)
QUARVO_UNIT_DEPENDED(bool, UnitDependedMaxValueExclude, MaxValueExclude, false)
QUARVO_UNIT_DEPENDED(double, UnitDependedMinValueWarning, MinValueWarning, 0)
QUARVO_UNIT_DEPENDED(double, UnitDependedMaxValueWarning, MaxValueWarning, 0)
QUARVO_UNIT_DEPENDED(bool, UnitDependedMinValueWarningExclude, MinValueWarningExclude, false)
QUARVO_UNIT_DEPENDED(bool, UnitDependedMaxValueWarningExclude, MaxValueWarningExclude, false)
QUARVO_UNIT_DEPENDED(bool, UnitDependedHasWarningRange, HasWarningRange, false)
QUARVO_UNIT_DEPENDED(bool, UnitDependedHasErrorRange, HasErrorRange, false)
QUARVO_UNIT_DEPENDED(QString, UnitDependedDefaultValueList, DefaultValueList, QString())
#undef QUARVO_UNIT_DEPENDED

// ---- Lists -----------------------------------------------------------------------------------------

int TYClass_InputPropertyValue::InputValueListCount() const
{
    return MorvelListPartCount(InputValueList());
}

int TYClass_InputPropertyValue::GetNumericValueList(QStringList& List) const
{
    List = MorvelListParts(InputValueList());
    return int(List.size());
}

QString TYClass_InputPropertyValue::FirstValueFromList() const
{
    // Returns the text before the first comma, or the whole list when it has none. The part is not
    // checked for being a number.
    return InputValueList().section(QLatin1Char(','), 0, 0);
}

QList<double> TYClass_InputPropertyValue::GetSortedNumericValueList() const
{
    QList<double> numbers;
    // Parts that are no numbers must be dropped before sorting, because not-a-number has no place
    // in an order and std::sort requires a consistent one. The result can therefore be shorter
    // than InputValueListCount.
    for (const QString& part : MorvelListParts(InputValueList()))
        if (const double x = MorvelNumber(part); !std::isnan(x)) numbers.append(x);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool TYClass_InputPropertyValue::SameNumericValueList(const QString& List1, const QString& List2)
{
    const QStringList a = MorvelListParts(List1);
    const QStringList b = MorvelListParts(List2);
    // Lists are compared part by part in their order, so "1,2" and "2,1" differ. Two lists without
    // parts count as the same.
    if (a.size() != b.size()) return false;
    // The comparison is written as a negated equality so that not-a-number equals nothing, itself
    // included. Two identical lists that contain an unreadable part therefore count as different.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(MorvelNumber(a[i]) == MorvelNumber(b[i]))) return false;
    return true;
}

QString TYClass_InputPropertyValue::RoundNumericValueList(const QString& List) const
{
    QStringList parts = MorvelListParts(List);
    const int decimals = UnitDependedDecimals();
    // A part that is no number stays as it was typed, so that the later validity check can still
    // report it.
    for (QString& part : parts)
        if (const double x = MorvelNumber(part); !std::isnan(x)) part = FloatToStrFixedPoint(decimals, x);
    return parts.join(QLatin1Char(','));
}

QString TYClass_InputPropertyValue::GetCodesForStringValueList() const
{
    if (!FDefinitions) return InputValueList();
    const TYClass_Dictionary* dic = FDefinitions->StringDefinitions()->Dictionary();
    QStringList parts = MorvelListParts(InputValueList());
    // A text for which the dictionary has no code stays in the list as it is, so the number and
    // order of the parts do not change.
    if (dic)
        for (QString& part : parts)
            if (const QString code = dic->SEARCH_CodeStringByDefaultLong(part, true); !code.isEmpty())
                part = code;
    return parts.join(QLatin1Char(','));
}

// Gives the lower end for the three numeric forms and returns false with 0 for pick lists,
// statistics, texts and files.
bool TYClass_InputPropertyValue::GetMinRealValue(double& Value) const
{
    Value = 0;
    switch (PropertyValueInputType()) {
    case ipft_numericValue: Value = RealValue(); return true;
    case ipft_numericList: {
        // Result 0 also guarantees at least one readable number, which first() on the sorted list
        // needs. The other results return false, including 3 for a number outside the recommended
        // range.
        if (NumericValueListOK() != 0) return false;
        const QList<double> sorted = GetSortedNumericValueList();
        Value = sorted.first();
        return true;
    }
    case ipft_numericIncrement: Value = IncrementStart(); return true;
    default: return false;
    }
}

// The counterpart of GetMinRealValue. For an increment it returns the entered end, whether or not
// a step lands on it: 0 to 10 by 3 gives 10.
bool TYClass_InputPropertyValue::GetMaxRealValue(double& Value) const
{
    Value = 0;
    switch (PropertyValueInputType()) {
    case ipft_numericValue: Value = RealValue(); return true;
    case ipft_numericList: {
        if (NumericValueListOK() != 0) return false;
        const QList<double> sorted = GetSortedNumericValueList();
        Value = sorted.last();
        return true;
    }
    case ipft_numericIncrement: Value = IncrementEnd(); return true;
    default: return false;
    }
}

namespace {

// Each bound can be excluded on its own: with a minimum of 0, the number 0 passes when the bound
// is included and fails when it is excluded. Not-a-number fails each of these comparisons and so
// is never inside.
bool InsideBounds(double X, double Min, double Max, bool MinExclude, bool MaxExclude)
{
    const bool low = MinExclude ? X > Min : X >= Min;
    const bool high = MaxExclude ? X < Max : X <= Max;
    return low && high;
}

}  // namespace

// The valid-range and recommended-range tests of one number.
static bool ValueInValidRange(const TYClass_InputPropertyValue& V, double X)
{
    // A property without an error range accepts any number; bounds of 0 and 0 mean "no limit", not
    // "only 0". UseMinMaxAutoCorrect switches this test off as well, but not the recommended range
    // below.
    if (V.UseMinMaxAutoCorrect || !V.UnitDependedHasErrorRange()) return true;
    return InsideBounds(X, V.UnitDependedMinValue(), V.UnitDependedMaxValue(),
                        V.UnitDependedMinValueExclude(), V.UnitDependedMaxValueExclude());
}

static bool ValueInWarningRange(const TYClass_InputPropertyValue& V, double X)
{
    if (!V.UnitDependedHasWarningRange()) return true;
    return InsideBounds(X, V.UnitDependedMinValueWarning(), V.UnitDependedMaxValueWarning(),
                        V.UnitDependedMinValueWarningExclude(), V.UnitDependedMaxValueWarningExclude());
}

// Returns 0 for a good list, 1 for an empty list or a part that is no number, 2 for a number
// outside the valid range and 3 for one outside the recommended range. ClassIsValid maps these
// results to its messages. Without definitions only 1 and 0 can occur.
int TYClass_InputPropertyValue::NumericValueListOK() const
{
    const QStringList parts = MorvelListParts(InputValueList());
    if (parts.isEmpty()) return 1;
    int result = 0;
    for (const QString& part : parts) {
        const double x = MorvelNumber(part);
        if (std::isnan(x)) return 1;
        if (!FDefinitions) continue;
        if (!ValueInValidRange(*this, x)) return 2;
        // Only remembered, because a later part may still be a real error. With a valid range of 0
        // to 10 and a recommended one of 2 to 8, "1,5,12" sets 3 at the first part and returns 2
        // at the last.
        if (!ValueInWarningRange(*this, x)) result = 3;
    }
    return result;
}

// Returns 0 when each part is among the possible items, 1 for an empty list and 2 for an unknown
// part. The items are collected afresh on each call, through the handler if one is set, so the
// answer follows the current dictionary or enumeration.
int TYClass_InputPropertyValue::StringValueListOK() const
{
    const QStringList parts = MorvelListParts(InputValueList());
    if (parts.isEmpty()) return 1;
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    GetPossiblePickupItems(possible.get(), VariationType());
    for (const QString& part : parts)
        if (possible->CollectionItemIndexByName(part, false) < 0) return 2;
    return 0;
}

bool TYClass_InputPropertyValue::HasVisibleReference() const
{
    return Visible && FDefinitions;
}

bool TYClass_InputPropertyValue::HasUseFullDependencies() const
{
    return HasVisibleReference() && FDefinitions->Dependencies() && FDefinitions->Dependencies()->Count() > 0;
}

bool TYClass_InputPropertyValue::HasNoValueAutoAllVariation() const
{
    return VariationType() == ipnt_novalue || VariationType() == ipnt_auto ||
           (AutomaticValue() && CurrentAutomaticType == prautot_all);
}

bool TYClass_InputPropertyValue::CanAddToStructure(const QString& FldNamePrefix, QString& FldName) const
{
    // A hidden value, or one without a definition, gives no field, and the name is cleared so that
    // the caller cannot go on with an old one.
    if (!HasVisibleReference()) {
        FldName.clear();
        return false;
    }
    FldName = QLatin1Char('%') + FldNamePrefix + FDefinitions->MacroName();
    return true;
}

// ---- Pick lists --------------------------------------------------------------------------------------

void TYClass_InputPropertyValue::GetPossiblePickupItems(TY_Quarvo* Items,
                                                        TInputPropertyVariationType VariationType) const
{
    if (!Items) return;
    // A handler replaces the built-in list completely, and only the handler sees the requested
    // variation type; the list built below is the same for each type. Items are added to the
    // collection, which is not emptied first.
    if (OnGetPossiblePickupItems) {
        OnGetPossiblePickupItems(Items, VariationType);
        return;
    }
    if (!FDefinitions) return;
    QStringList lines;
    if (IsNumericDefinition()) {
        UnitNumericDef()->HasEnumerations(&lines);
    } else if (IsTextDefinition()) {
        const TYClass_InputPropertyString* text = FDefinitions->StringDefinitions();
        if (text->PropertyType() == tipt_Dict) {
            if (const TYClass_Dictionary* dic = text->Dictionary()) {
                // Dictionary entries are offered by their long texts in the order of the
                // dictionary's tree. The stored value is thus a long text, which
                // GetCodesForStringValueList can turn back into a code.
                TDictionaryCodeTextList longs;
                dic->GetDefaultLongs(longs, DictionaryBuildListOption(dicblo_OrderByTreeStructure),
                                     ystr_automatic, nullptr);
                for (const TDictionaryCodeText& entry : longs.Items())
                    lines.append(entry.Text);
            }
        } else {
            text->HasEnumerations(&lines);
        }
    }
    for (const QString& line : lines)
        AddStringItem(Items, line);
}

void TYClass_InputPropertyValue::GetDefaultPickupItems(TY_Quarvo* Items) const
{
    if (!Items) return;
    if (OnGetDefaultPickupItems) {
        OnGetDefaultPickupItems(Items);
        return;
    }
    // Without a handler only a text property has a default item; for numbers the collection is
    // left as it came.
    if (IsTextDefinition() && !FDefinitions->StringDefinitions()->DefaultValue().isEmpty())
        AddStringItem(Items, FDefinitions->StringDefinitions()->DefaultValue());
}

void TYClass_InputPropertyValue::GetCurrentPickupItems(TY_Quarvo* Items) const
{
    if (!Items) return;
    if (OnGetCurrentPickupItems) {
        OnGetCurrentPickupItems(Items);
        return;
    }
    for (const QString& part : MorvelListParts(InputValueList()))
        AddStringItem(Items, part);
}

void TYClass_InputPropertyValue::SetCurrentPickupItems(const TY_Quarvo* Items)
{
    // Unlike the handlers of the getters, this one does not replace the built-in step: the list is
    // stored in any case. Passing null empties the list.
    if (OnSetCurrentPickupItems) OnSetCurrentPickupItems(Items);
    QStringList names;
    if (Items)
        for (TY_Object* item : Items->Items())
            if (TY_Quarvo* q = AsQuarvo(item)) names.append(q->GetUserClassName());
    SetInputValueList(names.join(QLatin1Char(',')));
}

// Replaces the current selection by way of a temporary collection. ipnt_listAllButton only tells a
// handler of GetPossiblePickupItems what the request is for; it is not stored as the variation
// type.
void TYClass_InputPropertyValue::SelectAllOrDefaultPickupItems(bool DefaultItems)
{
    auto items = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    if (DefaultItems)
        GetDefaultPickupItems(items.get());
    else
        GetPossiblePickupItems(items.get(), ipnt_listAllButton);
    SetCurrentPickupItems(items.get());
}

// ---- Profiles ----------------------------------------------------------------------------------------

TYClass_InputPropertyValue* TYClass_InputPropertyValue::GetProfileValue() const
{
    // Goes from the value that holds the depths to its partner, which the main numeric definition
    // names by GUID in ProfileParam. Null when the property has no profile input or the partner is
    // not in the set.
    const TYClass_InputPropertiesValues* set = OwnerValues();
    if (!set || !FDefinitions || !FDefinitions->ProfileInput()) return nullptr;
    return set->GetPropertyValueByGUID(FDefinitions->NumericDefinitions()->ProfileParam());
}

// The reverse of GetProfileValue. The link is stored only on the side of the depths, so the whole
// set has to be searched for another value whose ProfileParam names this one.
bool TYClass_InputPropertyValue::IsProfileValue() const
{
    const TYClass_InputPropertiesValues* set = OwnerValues();
    if (!set) return false;
    const QString guid = PropertyGUID();
    for (TY_Object* item : set->Items()) {
        const auto* other = QuarvoCast<TYClass_InputPropertyValue>(item);
        if (!other || other == this || !other->FDefinitions || !other->FDefinitions->ProfileInput()) continue;
        if (SameMorvelGUID(other->FDefinitions->NumericDefinitions()->ProfileParam(), guid)) return true;
    }
    return false;
}

void TYClass_InputPropertyValue::GetProfileDepthValues(QStringList& List) const
{
    // List parts are passed on as typed, unreadable ones included, because BuildProfileInputTable
    // needs their positions to pair them with the partner's values.
    if (VariationType() == ipnt_list) {
        List.append(MorvelListParts(InputValueList()));
        return;
    }
    if (VariationType() != ipnt_increment) return;
    const double start = IncrementStart(), step = Increment();
    // The negated comparisons also reject bounds and steps that are not-a-number, for which a
    // plain "step <= 0" would let the loop go on.
    if (!(step > 0) || !(start < IncrementEnd())) return;
    // The cap keeps a tiny step over a wide range from filling the list without limit; depths
    // beyond it are left out.
    const qint64 n = std::min<qint64>(MorvelRangeCount(start, IncrementEnd(), step), MorvelMaxProfileDepths);
    for (qint64 i = 0; i < n; ++i)
        List.append(FloatToStrGeneralPoint(MorvelRangeValue(start, step, i)));
}

void TYClass_InputPropertyValue::BuildProfileInputTable(TYClass_Table& Table) const
{
    Table.ClearRecords();
    const TYClass_InputPropertyValue* profile = GetProfileValue();
    if (!profile) return;
    const int fields = Table.FieldDefs() ? Table.FieldDefs()->Count() : 0;
    QStringList depths;
    GetProfileDepthValues(depths);
    const QStringList values = MorvelListParts(profile->InputValueList());
    for (qsizetype n = 0; n < depths.size(); ++n) {
        // An unreadable depth gives no row, but the index moves on, so the remaining pairs still
        // match: depths "1,x,3" with values "10,20,30" give the rows 1/10 and 3/30. A missing or
        // unreadable value becomes "0".
        if (std::isnan(MorvelNumber(depths[n]))) continue;
        TYClass_Record* record = Table.AppendRecord();
        SetCell(*record, fields, 0, depths[n]);
        const bool hasValue = n < values.size() && !std::isnan(MorvelNumber(values[n]));
        SetCell(*record, fields, 1, hasValue ? values[n] : QStringLiteral("0"));
    }
}

// ---- Parameter groups ----------------------------------------------------------------------------------

void TYClass_InputPropertyValue::GetParameterGroupValues(QList<TYClass_InputPropertyValue*>& Items) const
{
    const TYClass_InputPropertiesValues* set = OwnerValues();
    if (!set || !FDefinitions || !FDefinitions->EditParameterGroup()) return;
    // Members are appended in the order of the definition, and that order decides the table
    // columns. GUIDs not found in the set are skipped, and so is this value, so that a caller who
    // put the head first does not get it twice.
    for (const QString& guid : FDefinitions->ParameterGroupParamGUIDs())
        if (TYClass_InputPropertyValue* member = set->GetPropertyValueByGUID(guid); member && member != this)
            Items.append(member);
}

// Asks whether another value's group lists this one. The head knows its members but not the
// reverse, hence the search through the set. VariationCount uses this to count a group only at its
// head.
bool TYClass_InputPropertyValue::IsParameterGroupValue() const
{
    const TYClass_InputPropertiesValues* set = OwnerValues();
    if (!set) return false;
    const QString guid = PropertyGUID();
    for (TY_Object* item : set->Items()) {
        const auto* head = QuarvoCast<TYClass_InputPropertyValue>(item);
        if (!head || head == this || !head->FDefinitions || !head->FDefinitions->EditParameterGroup())
            continue;
        for (const QString& member : head->FDefinitions->ParameterGroupParamGUIDs())
            if (SameMorvelGUID(member, guid)) return true;
    }
    return false;
}

void TYClass_InputPropertyValue::BuildParameterGroupInputTable(TYClass_Table& Table) const
{
    // Old rows are removed first, also when the variation type has no table form and the table
    // then stays empty.
    Table.ClearRecords();
    QList<TYClass_InputPropertyValue*> group{const_cast<TYClass_InputPropertyValue*>(this)};
    GetParameterGroupValues(group);
    const TInputPropertyVariationType type = VariationType();
    // Members take over the head's variation type, since one row must mean the same for the whole
    // group. Building the table thus changes the members even though the method is const.
    for (TYClass_InputPropertyValue* member : group)
        member->SetVariationType(type);
    const int fields = Table.FieldDefs() ? Table.FieldDefs()->Count() : 0;
    // Column 0 holds the row label, column 1 the head and the following columns the members, so
    // the column number is always the position in the group plus 1.
    auto row = [&](const QString& Label, auto&& Cell) {
        TYClass_Record* record = Table.AppendRecord();
        SetCell(*record, fields, 0, Label);
        for (qsizetype k = 0; k < group.size(); ++k)
            SetCell(*record, fields, int(k + 1), Cell(*group[k]));
    };
    switch (type) {
    case ipnt_constant:
        row(QStringLiteral("1"),
            [](const TYClass_InputPropertyValue& v) { return NumberPartOrZero(v.InputValue()); });
        break;
    case ipnt_list: {
        // The head's list sets the number of rows. With "1,2,3" in the head and "5" in a member,
        // the member's column reads 5, 0, 0; a member's parts beyond the head's count are not
        // shown.
        const int rows = InputValueListCount();
        for (int r = 0; r < rows; ++r)
            row(QString::number(r + 1), [r](const TYClass_InputPropertyValue& v) {
                const QStringList parts = MorvelListParts(v.InputValueList());
                return r < parts.size() ? NumberPartOrZero(parts[r]) : QStringLiteral("0");
            });
        break;
    }
    case ipnt_increment:
        row(QStringLiteral("Min"),
            [](const TYClass_InputPropertyValue& v) { return FloatToStrGeneralPoint(v.IncrementStart()); });
        row(QStringLiteral("Max"),
            [](const TYClass_InputPropertyValue& v) { return FloatToStrGeneralPoint(v.IncrementEnd()); });
        row(QStringLiteral("Inc"),
            [](const TYClass_InputPropertyValue& v) { return FloatToStrGeneralPoint(v.Increment()); });
        break;
    default: break;
    }
}

// Brings the head and its members to the same list length, so that each table row has an entry for
// each of them. A list "4,5" becomes "4,5,0" for a count of 3 and "4" for a count of 1; cut parts
// are lost.
void TYClass_InputPropertyValue::AdjustParameterGroupValueCount(int NewCount)
{
    QList<TYClass_InputPropertyValue*> group{this};
    GetParameterGroupValues(group);
    // A negative count is treated as 0 and empties the lists. It must not reach mid(), where a
    // negative length means "up to the end".
    const int count = std::max(NewCount, 0);
    for (TYClass_InputPropertyValue* member : group) {
        QStringList parts = MorvelListParts(member->InputValueList()).mid(0, count);
        while (parts.size() < count)
            parts.append(QStringLiteral("0"));
        member->SetInputValueList(parts.join(QLatin1Char(',')));
    }
}

void TYClass_InputPropertyValue::AdjustParameterIncrement(int ValueCount)
{
    // Both ends count as values, so there is one step fewer than values: 0 to 10 with 5 values
    // gives 10 / 4 = 2.5. Fewer than two values have no step, which also avoids the division by
    // zero at 1.
    SetIncrement(ValueCount >= 2 ? (IncrementEnd() - IncrementStart()) / (ValueCount - 1) : 0);
}

void TYClass_InputPropertyValue::AdjustParameterIncrementEnd(int ValueCount)
{
    // The inverse of AdjustParameterIncrement, with start and step fixed: start 0, step 2.5 and 5
    // values give the end 10. With fewer than two values the end falls on the start.
    SetIncrementEnd(ValueCount >= 2 ? IncrementStart() + Increment() * (ValueCount - 1) : IncrementStart());
}

void TYClass_InputPropertyValue::AdjustParameterGroupIncrement(int ValueCount)
{
    QList<TYClass_InputPropertyValue*> group{this};
    GetParameterGroupValues(group);
    // Each member keeps its own start and end and gets its own step, so that the whole group has
    // the same number of values.
    for (TYClass_InputPropertyValue* member : group)
        member->AdjustParameterIncrement(ValueCount);
}

// The partner and the members are entered through this value, so they are hidden with it, and
// ClassIsValid then accepts them unchecked. The flag is only set here, never cleared.
void TYClass_InputPropertyValue::SetSubValuesDependenceUnvisible()
{
    if (TYClass_InputPropertyValue* profile = GetProfileValue()) profile->DependenceUnvisible = true;
    QList<TYClass_InputPropertyValue*> members;
    GetParameterGroupValues(members);
    for (TYClass_InputPropertyValue* member : members)
        member->DependenceUnvisible = true;
}

// ---- Units ---------------------------------------------------------------------------------------------

void TYClass_InputPropertyValue::SetupUnitSystem(const QString& UnitSystemGUID)
{
    if (!FDefinitions || !FDefinitions->HasNumericUnit()) return;
    const QString target = FDefinitions->FindUnitGUID(UnitSystemGUID);
    // When the unit system has no unit for this property, or the unit is already in use, nothing
    // is touched.
    if (target.isEmpty() || SameMorvelGUID(target, MorvelUnitGUID())) return;
    // Both questions must be answered before the unit changes, because the default getters follow
    // the current unit. Afterwards the old default could no longer be recognised.
    const bool atDefault = RealValue() == UnitDependedDefaultValue();
    const bool atDefaultList = SameNumericValueList(InputValueList(), UnitDependedDefaultValueList());
    SetMorvelUnitGUID(target);
    // An untouched default moves on to the default of the new unit. An entered number is kept as
    // it stands and is not converted here.
    if (atDefault) SetRealValue(UnitDependedDefaultValue());
    if (atDefaultList) SetInputValueList(UnitDependedDefaultValueList());
    // The copy's field shows the new unit, as after a preparation.
    if (TYClass_FieldDef* field = FDefinitions->FieldDef()) {
        field->SetField_Unit(GetCurrentUnitAbbreviation());
        field->SetField_Fmt(QStringLiteral("20.") + QString::number(UnitDependedDecimals()));
    }
}

// Converts through the field of the definition copy, without changing MorvelUnitGUID. When no
// conversion factor is needed, only the unit symbol and the format of the field are replaced.
void TYClass_InputPropertyValue::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    if (!IsNumericDefinition() || !FDefinitions->FieldDef()) return;
    TYClass_FieldDef* field = FDefinitions->FieldDef();
    const QString format = field->GetUnitFmt(UnitSystem);
    std::unique_ptr<TAffineConstant> factor;
    if (field->NeedFromBasicUnitConvert(FieldUnitSystemUnit, UnitSystem, factor) && factor) {
        // RealValue falls back to the default, so with an empty input the converted default is
        // stored as the input.
        const double x = RealValue();
        if (!std::isnan(x)) {
            // A temporary field definition serves only to read the number of decimals out of the
            // new format; the value's own field gets that format at the end.
            auto formatted = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
            formatted->SetField_Fmt(format);
            SetInputValue(FloatToStrFixedPoint(formatted->GetFieldDecFromFmt(), factor->Transform(x)));
        }
    }
    field->SetField_Unit(field->GetUnitSymbol(FieldUnitSystemUnit, UnitSystem));
    field->SetField_Fmt(format);
}

// ---- Kernel exchange -------------------------------------------------------------------------------------

void TYClass_InputPropertyValue::ContentFromXMLValue(const TYClass_QuarvoTreeNode* Node)
{
    // A node without attributes says nothing about the value, so everything stored is kept.
    if (!Node || !Node->Attributes() || Node->Attributes()->isEmpty()) return;
    const TYClass_QuarvoTreeNode& node = *Node;
    const QString variation = NodeAttribute(node, u"variation");
    auto is = [&](const char* Name) {
        return variation.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
    };
    // "No value" and "auto" change only the variation type. Numbers entered earlier stay and are
    // there again when the type is switched back.
    if (is("noValue")) {
        SetVariationType(ipnt_novalue);
        return;
    }
    if (is("auto")) {
        SetVariationType(ipnt_auto);
        return;
    }
    if (is("values")) {
        QString list = NodeAttribute(node, u"values");
        if (list.isEmpty()) list = NodeAttribute(node, u"value");
        SetInputValueList(list);
        // A list of one is the same as a constant and is stored as one: "3" becomes the input
        // value 3, whereas "3,5" stays a list. InputValueList is filled in both cases.
        if (MorvelListPartCount(list) == 1) {
            SetInputValue(list);
            SetVariationType(ipnt_constant);
        } else {
            SetVariationType(ipnt_list);
        }
    } else if (is("range")) {
        SetIncrementStart(MorvelNumber(NodeAttribute(node, u"min-value")));
        SetIncrementEnd(MorvelNumber(NodeAttribute(node, u"max-value")));
        SetIncrement(MorvelNumber(NodeAttribute(node, u"inc-value")));
        SetVariationType(ipnt_increment);
    } else {
        // Also reached when the variation attribute is missing or unknown. The value is accepted
        // under either attribute name, just as the list is above.
        QString value = NodeAttribute(node, u"value");
        if (value.isEmpty()) value = NodeAttribute(node, u"values");
        SetInputValue(value);
        SetVariationType(ipnt_constant);
    }
    // A dictionary property shows the long text of the code the kernel wrote.
    if (IsTextDefinition() && FDefinitions->StringDefinitions()->PropertyType() == tipt_Dict)
        if (const TYClass_Dictionary* dic = FDefinitions->StringDefinitions()->Dictionary())
            if (const QString text = dic->SEARCH_DefaultLong(InputValue(), false); !text.isEmpty())
                SetInputValue(text);
}

// ---- Variation count
// ---------------------------------------------------------------------------------------

qint64 TYClass_InputPropertyValue::VariationCount() const
{
    // Linked values vary together, so they must not multiply the count. In a group whose lists
    // have 5 parts each, the head counts 5 and each member 1. Both sides of a profile count 1.
    if (!FDefinitions || FDefinitions->ProfileInput() || IsProfileValue() || IsParameterGroupValue())
        return 1;
    return OwnVariationCount();
}

qint64 TYClass_InputPropertyValue::OwnVariationCount() const
{
    if (!FDefinitions) return 1;
    switch (FDefinitions->PropertyType()) {
    case iptp_text: return VariationType() == ipnt_list ? std::max(1, InputValueListCount()) : 1;
    case iptp_numeric:
        // DoNotCountVariations is taken from the main definition and outranks list and increment.
        // An empty list counts as 1, so that a product of such counts does not become 0.
        if (FDefinitions->NumericDefinitions()->DoNotCountVariations()) return 1;
        if (VariationType() == ipnt_list) return std::max(1, InputValueListCount());
        if (VariationType() == ipnt_increment)
            return MorvelRangeCount(IncrementStart(), IncrementEnd(), Increment());
        return 1;
    default: return 1;
    }
}

// ---- Validity --------------------------------------------------------------------------------------------

bool TYClass_InputPropertyValue::Refuse(TTY_ValidInfo& ValidInfo, quint32 MessageID) const
{
    // The result is always false, so that a check can fill in the message and leave in one
    // statement.
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = GetDisplayName() + MessageBreak + GetResString(MessageID);
    return false;
}

// Serves both the error and the warning, which differ in the bounds they quote. With WithPrefixes,
// an excluded minimum of 0 without decimals reads ">0" and an excluded maximum of 10 reads "<10";
// the list checks ask for plain bounds.
bool TYClass_InputPropertyValue::RefuseRange(TTY_ValidInfo& ValidInfo, quint32 MessageID, bool Warning,
                                             bool WithPrefixes) const
{
    const double min = Warning ? UnitDependedMinValueWarning() : UnitDependedMinValue();
    const double max = Warning ? UnitDependedMaxValueWarning() : UnitDependedMaxValue();
    const bool minExclude = Warning ? UnitDependedMinValueWarningExclude() : UnitDependedMinValueExclude();
    const bool maxExclude = Warning ? UnitDependedMaxValueWarningExclude() : UnitDependedMaxValueExclude();
    const QString low = WithPrefixes && minExclude ? QStringLiteral(">") : QString();
    const QString high = WithPrefixes && maxExclude ? QStringLiteral("<") : QString();
    const int decimals = UnitDependedDecimals();
    const QString name = GetDisplayName();
    const QString text = GetResStringFmt(
        MessageID,
        {TY_Variant(name),
         TY_Variant(QLatin1Char(' ') + low + FloatToStrFixedLocal(decimals, min) + QLatin1Char(' ')),
         TY_Variant(QLatin1Char(' ') + high + FloatToStrFixedLocal(decimals, max))});
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = name + MessageBreak + text;
    // The flag is only raised, never lowered. For an error it keeps the value the caller passed
    // in.
    if (Warning) ValidInfo.IsWarning = true;
    return false;
}

// Compares this value with the same property in the section directly before it. The sense is the
// reverse of ClassIsValid: true means the check failed and ValidInfo is filled.
bool TYClass_InputPropertyValue::SeriesCheckFails(TTY_ValidInfo& ValidInfo) const
{
    if (SeriesValueCheck == prrsvch_none || IsInsideConfiguration()) return false;
    const TYClass_InputPropertiesValues* set = OwnerValues();
    const auto* sections =
        set ? QuarvoCast<TYClass_InputPropertiesValuesCollection>(set->ParentQuarvo) : nullptr;
    if (!sections) return false;
    const int index = sections->IndexOf(set);
    // Covers the first section, which has no predecessor, and a set that the collection does not
    // contain. In both cases there is nothing to compare.
    if (index <= 0) return false;
    const TYClass_InputPropertiesValues* previousSet = sections->SectionAt(index - 1);
    const TYClass_InputPropertyValue* previous =
        previousSet ? previousSet->GetPropertyValueByGUID(PropertyGUID()) : nullptr;
    if (!previous) return false;
    // A comparison with a value that is no number fails.
    const double cur = RealValue(), prev = previous->RealValue();
    bool passes = true;
    quint32 message = 0;
    // An equal number decides between the strict and the relaxed forms: 5 after 5 fails
    // prrsvch_increase but passes prrsvch_increase_equal. Each form has its own message.
    switch (SeriesValueCheck) {
    case prrsvch_increase: passes = cur > prev, message = 4324; break;
    case prrsvch_decrease: passes = cur < prev, message = 4325; break;
    case prrsvch_increase_equal: passes = cur >= prev, message = 4328; break;
    case prrsvch_decrease_equal: passes = cur <= prev, message = 4329; break;
    default: break;
    }
    if (passes) return false;
    Refuse(ValidInfo, message);
    return true;
}

bool TYClass_InputPropertyValue::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // Values the user cannot edit or see, and those set to "no value" or "auto", are accepted as
    // they are. The definitions must be present for everything below.
    if (!AllowEdit || !FDefinitions || IsInsideConfiguration() || DependenceUnvisible ||
        VariationType() == ipnt_novalue || VariationType() == ipnt_auto)
        return true;
    // A warning is raised once: the record that shows it clears CheckWarning.
    auto warn = [&](bool WithPrefixes) {
        RefuseRange(ValidInfo, 4221, true, WithPrefixes);
        if (ValidInfo.WithShowMessage) CheckWarning = false;
        return false;
    };
    switch (PropertyValueInputType()) {
    case ipft_numericValue: {
        const QString value = ResultValue();
        // A text that is no number is no value either (it could not be
        // written to a kernel file as one).
        const double x = MorvelNumber(value);
        if (value.isEmpty() || std::isnan(x)) return Refuse(ValidInfo, 4579);
        // The valid range comes before the recommended one, so that an error is not hidden behind
        // a mere warning. A warning also returns false and skips the series check; once
        // CheckWarning is cleared, the next call gets that far.
        if (!ValueInValidRange(*this, x)) return RefuseRange(ValidInfo, 4227, false, true);
        if (CheckWarning && !ValueInWarningRange(*this, x)) return warn(true);
        break;
    }
    case ipft_numericList:
        switch (NumericValueListOK()) {
        case 1: return Refuse(ValidInfo, 4226);
        case 2: return RefuseRange(ValidInfo, 4227, false, false);
        case 3:
            if (CheckWarning && UnitDependedHasWarningRange()) return warn(false);
            break;
        default: break;
        }
        break;
    case ipft_numericIncrement: {
        const double start = IncrementStart(), end = IncrementEnd(), step = Increment();
        // Written as a negation, so ends that are not-a-number are refused as well. Equal ends are
        // refused too, since a range needs a width.
        if (!(start < end)) return Refuse(ValidInfo, 7326);
        // A step that is no number counts as no step.
        if (step == 0 || std::isnan(step) || step > end - start) return Refuse(ValidInfo, 4225);
        // Testing both ends is enough for the range, because the numbers between them lie inside
        // the same bounds. A step as wide as the range has passed by now: 0 to 10 by 10 is
        // accepted, by 11 it is refused.
        if (!ValueInValidRange(*this, start) || !ValueInValidRange(*this, end))
            return RefuseRange(ValidInfo, 4227, false, true);
        if (CheckWarning && (!ValueInWarningRange(*this, start) || !ValueInWarningRange(*this, end)))
            return warn(true);
        break;
    }
    case ipft_stringValue:
    case ipft_stringFileName:
        // Text and file share this branch, so the property type has to be asked first. A file name
        // that may be left out is accepted at once, even when it is empty.
        if (FDefinitions->PropertyType() == iptp_filename &&
            FDefinitions->FileNameDefinitions()->AllowInputTypeNoValue())
            return true;
        if (InputValue().isEmpty()) return Refuse(ValidInfo, 5908);
        break;
    case ipft_stringPickup:
        if (InputValue().isEmpty()) return Refuse(ValidInfo, 5908);
        break;
    case ipft_stringPickupList:
        switch (StringValueListOK()) {
        case 1: return Refuse(ValidInfo, 5908);
        case 2: return Refuse(ValidInfo, 1866);
        default: break;
        }
        break;
    // Numbers picked from an enumeration and statistics have no check of their own here; they go
    // straight to the series check.
    default: break;
    }
    // Reached only when the content itself raised neither an error nor a warning, so the message
    // of the series check never overwrites a more basic one.
    return !SeriesCheckFails(ValidInfo);
}
