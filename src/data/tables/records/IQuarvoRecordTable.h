// What a record asks of the in-memory table whose row it is. A record knows
// nothing of its field definitions by itself: its name-based operations, its
// structure, its position and its main layer row come from the nearest
// ancestor that implements this interface (the in-memory table); a record
// without one reads names as unknown.
#pragma once

class TY_Quarvo;
class TYClass_Record;

class IQuarvoRecordTable {
public:
    static constexpr const char* IID = "IQuarvoRecordTable";

    // The table structure of the table (its own or its owner's), or null. A
    // table structure holds its description as child 1 and its field
    // definitions as child 2.
    virtual TY_Quarvo* GetRecordTableStructure() const = 0;
    // The position of the record among the table's rows; -1 when it is none of them.
    virtual int GetRecordTableRecordIndex(const TYClass_Record* ARecord) const = 0;
    // The position of the record's main layer row; -1 when there is none.
    virtual int GetRecordTableMainRecordIndex(const TYClass_Record* ARecord) const = 0;

protected:
    ~IQuarvoRecordTable() = default;
};
