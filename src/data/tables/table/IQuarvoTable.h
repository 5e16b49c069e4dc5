// The view of an in-memory table through which other subsystems (the
// database layer above all) read and fill its rows without knowing the table
// class. Lifetime is never controlled through the interface: the table's
// owner frees it, and the table frees its rows.
#pragma once

#include <QString>

class IQuarvoFieldDefs;
class IQuarvoRecord;

class IQuarvoTable {
public:
    static constexpr const char* IID = "IQuarvoTable";

    // Appends an empty row with that record ID.
    virtual IQuarvoRecord* AppendRecord_Intf(qint32 ARecordID) = 0;
    // Raises EArgumentOutOfRange for an index outside the rows.
    virtual IQuarvoRecord* GetRecord_Intf(int AIndex) const = 0;
    virtual int GetRecordCount() const = 0;
    // Frees the row; raises EArgumentOutOfRange for an index outside the rows.
    virtual void DeleteRecord(int AIndex) = 0;
    // The first row whose text in the field equals AValue exactly
    // (case-sensitive); null when none does.
    virtual IQuarvoRecord* FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const = 0;
    virtual void ClearRecords() = 0;
    // The field list of the table's structure.
    virtual IQuarvoFieldDefs* GetFieldDefs_Intf() const = 0;

protected:
    ~IQuarvoTable() = default;
};
