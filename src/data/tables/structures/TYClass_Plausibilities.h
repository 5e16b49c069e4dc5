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

// Name: Under a table structure a field name in square brackets in the name is
//   the field the editor focuses.
#define TYClass_Plausibility_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 3, TY_PropertyString, String, MessageMacro, SetMessageMacro, "MessageMacro")                    \
    X(ENUM, 5, TY_PropertyByte, TPlausiType, PlausiType, SetPlausiType, "PlausiType")                        \
    X(ENUM, 6, TY_PropertyByte, TPlausiMode, PlausiMode, SetPlausiMode, "PlausiMode")                        \
    X(VALUE, 9, TY_PropertyByte, Boolean, PlausiEnabled, SetPlausiEnabled, "PlausiEnabled")

class TYClass_Plausibility : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibility, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Plausibility)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return Name(); }
    // An empty name (7042), a name another rule of the list has, ignoring case
    // (1644), or an empty condition (6065).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // ---- Run time: written by the evaluation ----
    TPlausiState PlausiState = pstate_notCalculated;
    bool IsPlausible = false;
    qint32 DestFieldIndex = -1;
};

#define TYClass_Plausibilities_ITEMS(X) X(COLLECTION, TYClass_Plausibility, "")

class TYClass_Plausibilities : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibilities, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Plausibilities)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Plausibility* Plausibility(int Index) const;
    // Some rule is switched on.
    bool HasActivePlausi() const;
};
