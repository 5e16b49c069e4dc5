// The calculation formulas of a table structure (its child 4, and its
// run-time formulas of location variables), of a measurement data type and of
// a code-scanner configuration: a formula whose result goes into a destination
// field, under a condition, with option bits that say when it runs. The
// object types' macro parser runs them; this library stores them and answers
// which fields they fill.
#pragma once

#include "core/TY_Quarvo.h"

// What a formula does besides calculating.
enum TCalcFormulaAction : quint8 { cfa_Nothing = 0, cfa_CopyRecord = 1 };
// The result used when every input lies below the detection limit.
enum TCalcFormulaDTL : quint8 { cfdtl_Zero, cfdtl_Minimum, cfdtl_Value, cfdtl_Maximum };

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

class TYClass_CalcFormula : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CalcFormula, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return Name(); }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Formula() const { return GetPVString(2); }
    void SetFormula(const QString& Value) { SetPVString(2, Value); }
    // Empty: always.
    QString Condition() const { return GetPVString(3); }
    void SetCondition(const QString& Value) { SetPVString(3, Value); }
    quint32 Options() const { return GetPVWord32(4); }
    void SetOptions(quint32 Value) { SetPVWord32(4, Value); }
    // The name of the field that receives the result.
    QString Destination() const { return GetPVString(5); }
    void SetDestination(const QString& Value) { SetPVString(5, Value); }
    // The formula's text goes into the destination without calculation.
    bool ProvideText() const { return GetPVBoolean(6); }
    void SetProvideText(bool Value) { SetPVBoolean(6, Value); }
    // Runs only when the result of the condition has changed.
    bool ExecOnCondResChange() const { return GetPVBoolean(7); }
    void SetExecOnCondResChange(bool Value) { SetPVBoolean(7, Value); }
    // The descriptor of the data type a copied record goes to.
    QString DestinationDataType() const { return GetPVString(8); }
    void SetDestinationDataType(const QString& Value) { SetPVString(8, Value); }
    TCalcFormulaAction Action() const { return TCalcFormulaAction(GetPVByte(9)); }
    void SetAction(TCalcFormulaAction Value) { SetPVByte(9, Value); }
    // The parameter whose change starts the formula; empty: every parameter.
    QString EventField() const { return GetPVString(10); }
    void SetEventField(const QString& Value) { SetPVString(10, Value); }
    QString DetectionLimitValue() const { return GetPVString(11); }
    void SetDetectionLimitValue(const QString& Value) { SetPVString(11, Value); }
    QString Comment() const { return GetPVString(12); }
    void SetComment(const QString& Value) { SetPVString(12, Value); }

    bool Active() const { return GetItemOption(4, cfob_Active); }
    void SetActive(bool Value) { SetItemOption(4, cfob_Active, Value); }
    bool Overwrite() const { return GetItemOption(4, cfob_Overwrite); }
    void SetOverwrite(bool Value) { SetItemOption(4, cfob_Overwrite, Value); }
    bool OnlyComplete() const { return GetItemOption(4, cfob_OnlyComplete); }
    void SetOnlyComplete(bool Value) { SetItemOption(4, cfob_OnlyComplete, Value); }
    bool ExecuteOnDuplicate() const { return GetItemOption(4, cfob_ExecuteOnDuplicate); }
    void SetExecuteOnDuplicate(bool Value) { SetItemOption(4, cfob_ExecuteOnDuplicate, Value); }
    bool LastValid() const { return GetItemOption(4, cfob_LastValid); }
    void SetLastValid(bool Value) { SetItemOption(4, cfob_LastValid, Value); }
    bool ExecuteOnDestReadOnly() const { return GetItemOption(4, cfob_ExecuteOnDestReadOnly); }
    void SetExecuteOnDestReadOnly(bool Value) { SetItemOption(4, cfob_ExecuteOnDestReadOnly, Value); }
    bool ObjectTranslateMacro() const { return GetItemOption(4, cfob_ObjectTranslateMacro); }
    void SetObjectTranslateMacro(bool Value) { SetItemOption(4, cfob_ObjectTranslateMacro, Value); }
    // Three bits, the first set one deciding (7 zero, 11 minimum, 13 value);
    // none of them is the maximum. Setting clears all three first.
    TCalcFormulaDTL DTLType() const;
    void SetDTLType(TCalcFormulaDTL Value);

    // Marks a formula made for a unit system of feet and pounds; such
    // formulas are dropped when the units move to the unit systems. Not stored.
    bool FPSUnits = false;
};

class TYClass_CalcFormulas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CalcFormulas, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_CalcFormula* Formula(int Index) const;
    // A formula has that destination field (names compared ignoring case).
    bool HasFieldDestination(const QString& AField_Name) const;
    // Frees every formula marked FPSUnits.
    void RemoveFPSFormulas();
};
