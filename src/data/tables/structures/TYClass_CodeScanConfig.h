// The code-scanner configuration of a table structure (its child 6): whether a
// scanned code makes a new record, which field receives the code and which
// selects the record, and the formulas run on the scanned record. The
// structure reads only whether scanning can make records.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_CalcFormulas;

// NewRecordCodeField: The field that receives the scanned code.
#define TYClass_CodeScanConfig_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, NewRecord, SetNewRecord, "NewRecord")                              \
    X(VALUE, 2, TY_PropertyString, String, NewRecordCodeField, SetNewRecordCodeField, "NewRecordCodeField")  \
    X(VALUE, 3, TY_PropertyString, String, NewRecordSelectField, SetNewRecordSelectField,                    \
      "NewRecordSelectField")                                                                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, NewRecordComplete, SetNewRecordComplete, "NewRecordComplete")      \
    X(CHILD, 5, TYClass_CalcFormulas, Formulas, "Formulas")

class TYClass_CodeScanConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CodeScanConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CodeScanConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
};
