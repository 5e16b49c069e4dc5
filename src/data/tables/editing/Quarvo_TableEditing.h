// What the editing services of tables ask of the measurement import, which
// belongs to a later subsystem: the import record information a row of an
// import table carries as its RecordClassData, and the import's switch that
// turns the required test off while it validates.
#pragma once

#include <QString>

class IQuarvoImportRecordInfo {
public:
    // The row is to be imported as a new or as an updated row.
    virtual bool ImportStateNewOrUpdate() const = 0;
    // Records a field of the row as invalid (AInvalidEmpty: because it is
    // empty) with the error message.
    virtual void SetValueInvalid(int AFieldIndex, bool AInvalidEmpty, const QString& AErrorMessage) = 0;

protected:
    ~IQuarvoImportRecordInfo() = default;
};

// Whether validation tests required fields (on unless the import switched it off).
bool QuarvoEditRequiredTest();
void SetQuarvoEditRequiredTest(bool Value);
