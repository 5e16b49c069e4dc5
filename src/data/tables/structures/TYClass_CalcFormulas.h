// The calculation formulas of a table structure (its child 4, and its
// run-time formulas of location variables), of a measurement data type and of
// a code-scanner configuration: a formula whose result goes into a destination
// field, under a condition, with option bits that say when it runs. The
// object types' macro parser runs them; this library stores them and answers
// which fields they fill.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

// The options of a formula calculation on records and objects, passed from
// the callers through the macro parser (a set: bit i for ordinal i). Only
// trecfcopt_EmptyValuesToZero, trecfcopt_OnRecordDuplicate and
// trecfcopt_ObjectCodeScanRecord change what the parser does; the others
// belong to their callers and reach the parser's callbacks unchanged.
enum TFormulaCalculationOption : quint8 {
    trecfcopt_EmptyValuesToZero = 0,
    trecfcopt_OnRecordDuplicate = 1,
    trecfcopt_DataTypeLabCondition = 2,
    trecfcopt_WithoutChildDataTypes = 3,
    trecfcopt_ObjectTable = 4,
    trecfcopt_ObjectCodeScanRecord = 5,
    trecfcopt_ObjectCreate = 6,
    trecfcopt_ObjectEdit = 7,
    trecfcopt_ObjectChange = 8,
    trecfcopt_ObjectNewGUIDs = 9,
};
using TFormulaCalculationOptions = quint32;
constexpr TFormulaCalculationOptions FormulaCalculationOption(TFormulaCalculationOption o)
{
    return TFormulaCalculationOptions(1) << o;
}
constexpr bool HasFormulaCalculationOption(TFormulaCalculationOptions Set, TFormulaCalculationOption o)
{
    return (Set & FormulaCalculationOption(o)) != 0;
}

// What a formula does besides calculating.
enum TCalcFormulaAction : quint8 { cfa_Nothing = 0, cfa_CopyRecord = 1 };
// The result used when every input lies below the detection limit.
enum TCalcFormulaDTL : quint8 { cfdtl_Zero, cfdtl_Minimum, cfdtl_Value, cfdtl_Maximum };

// The outcome of a formula's last run on a record.
enum TCalcFormulaRunState : quint8 {
    cfrs_NotCalculated,  // skipped: inactive, condition, event field, options
    cfrs_Calculated,     // ran and wrote its destination
    cfrs_Unchanged,      // ran; the destination kept its value
    cfrs_Error,          // the formula or its destination failed
};

// The bits of Options.
enum TCalcFormulaOptionBit : quint8 {
    cfob_Active = 2,
    cfob_Overwrite = 3,
    cfob_OnlyComplete = 4,
    cfob_ExecuteOnDuplicate = 6,
    cfob_DTLZero = 7,
    cfob_LastValid = 8,
    cfob_DTLMinimum = 11,
    cfob_ExecuteOnDestReadOnly = 12,
    cfob_DTLValue = 13,
    cfob_ObjectTranslateMacro = 15,
};

// Condition: Empty: always.
// Destination: The name of the field that receives the result.
// ProvideText: The formula's text goes into the destination without calculation.
// ExecOnCondResChange: Runs only when the result of the condition has changed.
// DestinationDataType: The descriptor of the data type a copied record goes to.
// EventField: The parameter whose change starts the formula; empty: every parameter.
#define TYClass_CalcFormula_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 3, TY_PropertyString, String, Condition, SetCondition, "Condition")                             \
    X(VALUE, 4, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 5, TY_PropertyString, String, Destination, SetDestination, "Destination")                       \
    X(VALUE, 6, TY_PropertyByte, Boolean, ProvideText, SetProvideText, "ProvideText")                        \
    X(VALUE, 7, TY_PropertyByte, Boolean, ExecOnCondResChange, SetExecOnCondResChange,                       \
      "ExecOnCondResChange")                                                                                 \
    X(VALUE, 8, TY_PropertyString, String, DestinationDataType, SetDestinationDataType,                      \
      "DestinationDataType")                                                                                 \
    X(ENUM, 9, TY_PropertyByte, TCalcFormulaAction, Action, SetAction, "Action")                             \
    X(VALUE, 10, TY_PropertyString, String, EventField, SetEventField, "EventField")                         \
    X(VALUE, 11, TY_PropertyString, String, DetectionLimitValue, SetDetectionLimitValue,                     \
      "DetectionLimitValue")                                                                                 \
    X(VALUE, 12, TY_PropertyString, String, Comment, SetComment, "Comment")

class TYClass_CalcFormula : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CalcFormula, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CalcFormula)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return Name(); }

    bool Active() const { return GetItemOption(QIdent::Options, cfob_Active); }
    void SetActive(bool Value) { SetItemOption(QIdent::Options, cfob_Active, Value); }
    bool Overwrite() const { return GetItemOption(QIdent::Options, cfob_Overwrite); }
    void SetOverwrite(bool Value) { SetItemOption(QIdent::Options, cfob_Overwrite, Value); }
    bool OnlyComplete() const { return GetItemOption(QIdent::Options, cfob_OnlyComplete); }
    void SetOnlyComplete(bool Value) { SetItemOption(QIdent::Options, cfob_OnlyComplete, Value); }
    bool ExecuteOnDuplicate() const { return GetItemOption(QIdent::Options, cfob_ExecuteOnDuplicate); }
    void SetExecuteOnDuplicate(bool Value) { SetItemOption(QIdent::Options, cfob_ExecuteOnDuplicate, Value); }
    bool LastValid() const { return GetItemOption(QIdent::Options, cfob_LastValid); }
    void SetLastValid(bool Value) { SetItemOption(QIdent::Options, cfob_LastValid, Value); }
    bool ExecuteOnDestReadOnly() const { return GetItemOption(QIdent::Options, cfob_ExecuteOnDestReadOnly); }
    void SetExecuteOnDestReadOnly(bool Value)
    {
        SetItemOption(QIdent::Options, cfob_ExecuteOnDestReadOnly, Value);
    }
    bool ObjectTranslateMacro() const { return GetItemOption(QIdent::Options, cfob_ObjectTranslateMacro); }
    void SetObjectTranslateMacro(bool Value)
    {
        SetItemOption(QIdent::Options, cfob_ObjectTranslateMacro, Value);
    }
    // Three bits, the first set one deciding (7 zero, 11 minimum, 13 value);
    // none of them is the maximum. Setting clears all three first.
    TCalcFormulaDTL DTLType() const;
    void SetDTLType(TCalcFormulaDTL Value);

    // System editing is on and the nearest measurement data type above
    // grants frame editing; false without one.
    bool FRAME_CanEdit() const;

    // Marks a formula made for a unit system of feet and pounds; such
    // formulas are dropped when the units move to the unit systems. Not stored.
    bool FPSUnits = false;

    // ---- Run time: written by the last calculation, never stored ----
    // The destination's field index in the record's table (-1: none found).
    qint32 DestinationField = -1;
    TCalcFormulaRunState CalculationState = cfrs_NotCalculated;
    // The value written, or the error text of the last run.
    QString CalculationResult;
    // The result as the formula frames show it: empty before the first run
    // and for a skipped formula, else the value written or the error text.
    QString GetUICalculationResult() const;
};

#define TYClass_CalcFormulas_ITEMS(X) X(COLLECTION, TYClass_CalcFormula, "")

class TYClass_CalcFormulas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CalcFormulas, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CalcFormulas)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_CalcFormula* Formula(int Index) const;
    // A formula has that destination field (names compared ignoring case).
    bool HasFieldDestination(const QString& AField_Name) const;
    // Frees every formula marked FPSUnits.
    void RemoveFPSFormulas();
    // An active formula has that destination field (ignoring case).
    bool HasDestinationActive(const QString& AField_Name) const;
    bool HasActiveFormulas() const;
    // Adds "<dictionary>.YSD", each once, for every field with a dictionary
    // that a formula names (in its formula, condition, destination or event
    // field), the fields taken from the nearest table structure above.
    void GetRequiredFileNamesInstall(QStringList& List) const;
};
