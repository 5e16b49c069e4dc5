// The plausibility rules of a table structure (its child 3) and of other
// owners: a condition over a record's fields, the message shown when the rule
// fires, the kind of reaction and whether the rule is switched on. The table
// structure only creates, stores, exports, shows and empties them; the macro
// parser of the object types evaluates them and writes the run-time results.
#pragma once

#include "core/TY_Quarvo.h"

// What a rule does when it fires.
enum TPlausiType : quint8 { pt_Error = 0, pt_Message = 1, pt_RecordReadOnly = 2 };
// Whether the condition describes plausible data (the rule fires when it is
// not met) or implausible data (the rule fires when it is met).
enum TPlausiMode : quint8 { pm_Plausible = 0, pm_UnPlausible = 1 };
enum TPlausiState : quint8 { pstate_notCalculated, pstate_Calculated, pstate_CalcException };

class TYClass_Plausibility : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibility, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return Name(); }
    // An empty name (7042), a name another rule of the list has, ignoring case
    // (1644), or an empty condition (6065).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // Under a table structure a field name in square brackets in the name is
    // the field the editor focuses.
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Formula() const { return GetPVString(2); }
    void SetFormula(const QString& Value) { SetPVString(2, Value); }
    QString MessageMacro() const { return GetPVString(3); }
    void SetMessageMacro(const QString& Value) { SetPVString(3, Value); }
    TPlausiType PlausiType() const { return TPlausiType(GetPVByte(5)); }
    void SetPlausiType(TPlausiType Value) { SetPVByte(5, Value); }
    TPlausiMode PlausiMode() const { return TPlausiMode(GetPVByte(6)); }
    void SetPlausiMode(TPlausiMode Value) { SetPVByte(6, Value); }
    bool PlausiEnabled() const { return GetPVBoolean(9); }
    void SetPlausiEnabled(bool Value) { SetPVBoolean(9, Value); }

    // ---- Run time: written by the evaluation ----
    TPlausiState PlausiState = pstate_notCalculated;
    bool IsPlausible = false;
    qint32 DestFieldIndex = -1;
};

class TYClass_Plausibilities : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibilities, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Plausibility* Plausibility(int Index) const;
    // Some rule is switched on.
    bool HasActivePlausi() const;
};
