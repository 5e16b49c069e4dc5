// What the user entered for one input property of one geotechnical object:
// a constant, a list, a range with a step, a statistic, no value or an
// automatic value, in a unit of the geotechnical unit configuration. The
// value holds a private copy of its definition, made by its value set from
// the configuration, and answers from both what the rest of the system
// asks: the text and number, whether the entry is valid (with the message),
// how many analysis runs it makes, the rows of a depth profile or parameter
// group, and the content read back from a kernel file.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_InputPropertyTypes.h"

#include <QList>
#include <QStringList>
#include <functional>

class TYClass_InputPropertiesValues;
class TYClass_InputProperty;
class TYClass_InputPropertyNumeric;
class TYClass_Morvel_Unit;
class TQuarvoXmlNode;
class TYClass_QuarvoTreeNode;
class TYClass_Table;

#define TYClass_InputPropertyValue_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, PropertyGUID, SetPropertyGUID, "PropertyGUID")                    \
    X(VALUE, 2, TY_PropertyString, String, InputValue, SetInputValue, "InputValue")                          \
    X(ENUM, 3, TY_PropertyByte, TInputPropertyVariationType, VariationType, SetVariationType,                \
      "VariationType")                                                                                       \
    X(VALUE, 4, TY_PropertyString, String, InputValueList, SetInputValueList, "InputValueList")              \
    X(VALUE, 5, TY_PropertyReal, Real, IncrementStart, SetIncrementStart, "IncrementStart")                  \
    X(VALUE, 6, TY_PropertyReal, Real, IncrementEnd, SetIncrementEnd, "IncrementEnd")                        \
    X(VALUE, 7, TY_PropertyReal, Real, Increment, SetIncrement, "Increment")                                 \
    X(VALUE, 8, TY_PropertyByte, Boolean, UseInAnalysisName, SetUseInAnalysisName, "UseInAnalysisName")      \
    X(VALUE, 9, TY_PropertyString, String, MorvelUnitGUID, SetMorvelUnitGUID, "MorvelUnitGUID")              \
    X(VALUE, 10, TY_PropertyByte, Boolean, AutomaticValue, SetAutomaticValue, "AutomaticValue")

class TYClass_InputPropertyValue : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyValue, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyValue)
    void InitProperties() override;
    // A copy keeps the definition copy and the run-time state of its source.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // 2230 "Input parameter".
    QString GetUserClassName() const override;
    // Its set's node shows the value too.
    void TreeViewUI_RefreshNodeName() override;
    // InputPropertySortID: sets order their values by it.
    TY_Variant GetSortValue() const override;
    // The rules of the value's input type; the messages are the display
    // name, ":", two line breaks and the text.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // ---- Run-time state (not stored) ----
    // The value's own copy of its definition; null until the set assigned one.
    TYClass_InputProperty* PropertyDefinitions() const { return FDefinitions.get(); }
    bool Visible = true;
    // The recommended range is tested only after the user changed the value.
    bool CheckWarning = false;
    bool ShowVariations = true;
    bool ShowUseInAnalysisName = true;
    bool AllowEdit = true;
    bool UseMinMaxAutoCorrect = false;
    bool DependenceUnvisible = false;
    TPropRefSeriesValueCheck SeriesValueCheck = prrsvch_none;
    TPropAutomaticType CurrentAutomaticType = prautot_without;
    bool ShowAutomaticType = false;
    qint32 InputPropertySortID = 0;

    // ---- Events: when set they replace the built-in behaviour ----
    std::function<void(TY_Quarvo* Items, TInputPropertyVariationType VariationType)> OnGetPossiblePickupItems;
    std::function<void(TY_Quarvo* Items)> OnGetDefaultPickupItems;
    std::function<void(TY_Quarvo* Items)> OnGetCurrentPickupItems;
    // Called in addition to the built-in behaviour.
    std::function<void(const TY_Quarvo* Items)> OnSetCurrentPickupItems;
    std::function<void(TYClass_InputPropertyValue* Value, TY_Quarvo* SelectedItem)> OnPropertyValueChange;
    // Tells the listener of OnPropertyValueChange (the frame) that the value
    // changed, with the pick-up item chosen (or null).
    void PropertyValueChanged(TY_Quarvo* SelectedItem);

    // ---- Preparation (by the value set) ----
    // Copies Definition into the value's own copy, takes its GUID, switches
    // to the unit system (when given), takes the definition's unit when the
    // value has none, fills the defaults, takes the sort position and sets
    // the copy's field unit and format.
    void AssignInputPropertyDefinitions(const TYClass_InputProperty* Definition,
                                        const QString& UnitSystemGUID);
    void InitializeMorvelUnit();
    void InitializeDefaultValue();
    void AssignInputPropertyDefaultVariation(const TYClass_InputProperty* Definition);
    // A variation type the definition does not allow becomes ipnt_constant.
    void CheckAllowVariation();

    // ---- Reading ----
    TPropertyValueInputType PropertyValueInputType() const;
    QString ResultValue() const;
    // ResultValue as a number; not-a-number when empty or no number.
    double RealValue() const;
    // Stored with the unit's decimals (12 significant digits without a definition).
    void SetRealValue(double Value);
    QString DisplayValue() const;
    QString GetDisplayName() const;
    QString GetDisplayNameWithoutUnit() const;
    const TYClass_Morvel_Unit* GetCurrentMorvelUnit() const;
    QString GetCurrentUnitAbbreviation() const;
    QString GetCurrentUnitAbbreviationInBrackets() const;

    // The definition's numbers for the value's unit (MorvelNumericDef of
    // MorvelUnitGUID); null without a definition.
    const TYClass_InputPropertyNumeric* UnitNumericDef() const;
    double UnitDependedDefaultValue() const;
    int UnitDependedDecimals() const;
    double UnitDependedSpinIncrement() const;
    double UnitDependedMinValue() const;
    double UnitDependedMaxValue() const;
    bool UnitDependedMinValueExclude() const;
    bool UnitDependedMaxValueExclude() const;
    double UnitDependedMinValueWarning() const;
    double UnitDependedMaxValueWarning() const;
    bool UnitDependedMinValueWarningExclude() const;
    bool UnitDependedMaxValueWarningExclude() const;
    bool UnitDependedHasWarningRange() const;
    bool UnitDependedHasErrorRange() const;
    QString UnitDependedDefaultValueList() const;

    // ---- Lists ----
    int InputValueListCount() const;
    // Fills List with the parts of InputValueList; returns their number.
    int GetNumericValueList(QStringList& List) const;
    int GetNumericValueListCount() const { return InputValueListCount(); }
    QString FirstValueFromList() const;
    // The parts that read as numbers, ascending.
    QList<double> GetSortedNumericValueList() const;
    // The same number of parts, pairwise equal as numbers.
    static bool SameNumericValueList(const QString& List1, const QString& List2);
    // Every part that is a number rounded to the unit's decimals; other parts as typed.
    QString RoundNumericValueList(const QString& List) const;
    // Every part replaced by the code of the dictionary text it is (a part
    // that is no text of the dictionary stays); the list itself without a definition.
    QString GetCodesForStringValueList() const;
    bool GetMinRealValue(double& Value) const;
    bool GetMaxRealValue(double& Value) const;
    // 0 valid, 1 empty or no number, 2 outside the valid range, 3 outside
    // the recommended range.
    int NumericValueListOK() const;
    // 0 valid, 1 empty, 2 a part is no pick-up item.
    int StringValueListOK() const;

    bool HasVisibleReference() const;
    bool HasUseFullDependencies() const;
    bool HasNoValueAutoAllVariation() const;
    // "%" + FldNamePrefix + MacroName for a value with a visible reference.
    bool CanAddToStructure(const QString& FldNamePrefix, QString& FldName) const;

    // ---- Pick lists (collections of TYClass_String) ----
    void GetPossiblePickupItems(TY_Quarvo* Items, TInputPropertyVariationType VariationType) const;
    void GetDefaultPickupItems(TY_Quarvo* Items) const;
    void GetCurrentPickupItems(TY_Quarvo* Items) const;
    void SetCurrentPickupItems(const TY_Quarvo* Items);
    // The default items, or (with DefaultItems false) every possible item.
    void SelectAllOrDefaultPickupItems(bool DefaultItems);

    // ---- Profiles over depth ----
    // The set's value named by ProfileParam, or null.
    TYClass_InputPropertyValue* GetProfileValue() const;
    bool IsProfileValue() const;
    // The depths: the list parts, or the values of the range (at most 52,
    // each with 12 significant digits).
    void GetProfileDepthValues(QStringList& List) const;
    // Field 0 the depth, field 1 the profile value's number for it (0 when missing).
    void BuildProfileInputTable(TYClass_Table& Table) const;

    // ---- Parameter groups ----
    // The members in the order of ParameterGroupParams (the set's values themselves).
    void GetParameterGroupValues(QList<TYClass_InputPropertyValue*>& Items) const;
    bool IsParameterGroupValue() const;
    void BuildParameterGroupInputTable(TYClass_Table& Table) const;
    void AdjustParameterGroupValueCount(int NewCount);
    void AdjustParameterIncrement(int ValueCount);
    void AdjustParameterIncrementEnd(int ValueCount);
    void AdjustParameterGroupIncrement(int ValueCount);
    void SetSubValuesDependenceUnvisible();

    // ---- Units ----
    // A value at its unit's default (number or list) takes the default of
    // the system's unit; numbers the user entered are never converted.
    void SetupUnitSystem(const QString& UnitSystemGUID);
    // For output in a unit system of the system's unit conversion: the
    // number converted from the field's basic unit where that applies, and
    // the field's unit and format those of the unit system.
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);

    // ---- Kernel exchange ----
    // The content of a "parameter" element read back from a kernel file.
    void ContentFromXMLValue(const TYClass_QuarvoTreeNode* Node);
    // Appends the value's "parameter" element of the kernel input file:
    // "guid", "name", "use-in-object-ids", "auto", then by the property type
    // and the variation type (numbers with "." and the unit's decimals).
    void MorvelXML(TQuarvoXmlNode Parent) const;

    // ---- Variation count ----
    // The number of analysis runs the value makes (64-bit, saturating).
    qint64 VariationCount() const;

    // The set that holds the value, or null.
    TYClass_InputPropertiesValues* OwnerValues() const;

private:
    // The count without the set's profile and group questions (the set
    // answers those once for all its values).
    qint64 OwnVariationCount() const;
    bool IsTextDefinition() const;
    bool IsNumericDefinition() const;
    bool IsInsideConfiguration() const;
    bool SeriesCheckFails(TTY_ValidInfo& ValidInfo) const;
    bool Refuse(TTY_ValidInfo& ValidInfo, quint32 MessageID) const;
    bool RefuseRange(TTY_ValidInfo& ValidInfo, quint32 MessageID, bool Warning, bool WithPrefixes) const;

    friend class TYClass_InputPropertiesValues;
    QuarvoPtr<TYClass_InputProperty> FDefinitions;
};
