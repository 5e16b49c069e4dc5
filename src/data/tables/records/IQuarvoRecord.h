// The view of one row of an in-memory table through which other subsystems
// read and fill rows without knowing the record class. Values are addressed
// by field index (the position in the table structure's field list) and held
// as texts in the stored text form; an absent value reads as the empty text.
// Lifetime is never controlled through the interface: the table owns its rows.
#pragma once

#include <QString>

class IQuarvoRecord {
public:
    static constexpr const char* IID = "IQuarvoRecord";

    virtual void AddRecordValue(int AFieldIndex, const QString& Value) = 0;
    virtual void AddRecordValueInt(int AFieldIndex, qint32 Value) = 0;
    virtual void AddRecordValueDateTime(int AFieldIndex, double Value) = 0;
    virtual void AddRecordValueDate(int AFieldIndex, double Value) = 0;
    virtual void AddRecordValueReal(int AFieldIndex, double Value) = 0;
    virtual void SetValue(int AFieldIndex, const QString& AValue) = 0;
    virtual void SetValueInt(int AFieldIndex, qint32 AValue) = 0;
    virtual void SetValueReal(int FieldIndex, double Value, int Decimals) = 0;
    virtual void SetValueReal(int AFieldIndex, double AValue) = 0;
    virtual void SetValueTimeStamp(int AFieldIndex, double AValue) = 0;
    virtual void SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, double Value) = 0;
    virtual void SetValueDate(int FieldIndex, double Value) = 0;
    virtual QString GetValue(int AFieldIndex) const = 0;
    virtual qint32 GetValueInt(int AFieldIndex) const = 0;
    virtual double GetValueReal(int FieldIndex, bool& ValueOK) const = 0;
    virtual double GetValueReal(int AFieldIndex) const = 0;
    virtual double GetValueReal(const QString& AFieldName) const = 0;
    virtual double GetValueTimeStamp(int FieldIndex) const = 0;
    virtual double GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const = 0;
    virtual double GetValueDate(int FieldIndex) const = 0;
    virtual bool GetValueEmpty(int FieldIndex) const = 0;
    virtual bool GetValueEmpty(const QString& AFieldName) const = 0;
    virtual int GetRecordIndex_Intf() const = 0;
    virtual int FindFieldIndex(const QString& FieldName) const = 0;
    // True when AEndIndex < AStartIndex, or when the text of every field from
    // AStartIndex to AEndIndex equals the other row's exactly.
    virtual bool CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex,
                                          int AEndIndex) const = 0;

protected:
    ~IQuarvoRecord() = default;
};
