// The code-scanner configuration of a table structure (its child 6): whether a
// scanned code makes a new record, which field receives the code and which
// selects the record, and the formulas run on the scanned record. The
// structure reads only whether scanning can make records.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_CalcFormulas;

class TYClass_CodeScanConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CodeScanConfig, TY_Quarvo)
    void InitProperties() override;
    QString GetUserClassName() const override;

    bool NewRecord() const { return GetPVBoolean(1); }
    void SetNewRecord(bool Value) { SetPVBoolean(1, Value); }
    // The field that receives the scanned code.
    QString NewRecordCodeField() const { return GetPVString(2); }
    void SetNewRecordCodeField(const QString& Value) { SetPVString(2, Value); }
    QString NewRecordSelectField() const { return GetPVString(3); }
    void SetNewRecordSelectField(const QString& Value) { SetPVString(3, Value); }
    bool NewRecordComplete() const { return GetPVBoolean(4); }
    void SetNewRecordComplete(bool Value) { SetPVBoolean(4, Value); }
    TYClass_CalcFormulas* Formulas() const;
};
