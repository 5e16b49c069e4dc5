// The rows the database layer hands over, as far as the users' rights read
// them: one row of a result (TYDO_DF_DataRecord) with its values by column
// number, and an owning list of rows (TYDO_DF_DataRecords). The database
// layer fills them from its queries; the rest of the program only reads and
// writes the texts of the columns.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"

#include <QMap>
#include <QString>

class TYDO_DF_DataRecord : public TObject {
public:
    // A record with that RecID and no column entries.
    static QuarvoPtr<TYDO_DF_DataRecord> Create(qint32 ARecID);

    qint32 RecID = 0;
    // Column number (the 0-based field index) to text; an empty text has no entry.
    QMap<int, QString> ColEntries;

    // Stores the text for the column; an empty text removes the column's entry.
    void SetStringValue(int ColumnNr, const QString& Text);
    // The stored text; empty when the column has no entry.
    QString GetStringValue(int ColumnNr) const { return ColEntries.value(ColumnNr); }
    // The stored text read as an integer text; 0 when the entry is missing
    // or is no integer.
    qint32 GetIntValue(int ColumnNr) const;
    // The point forms of the stored texts: decimal digits, "DD.MM.YYYY" and
    // "DD.MM.YYYY hh:mm:ss:zzz". The date 0 and a value that is no date
    // remove the entry, as the empty text does.
    void SetIntValue(int ColumnNr, qint64 Value);
    void SetDateValue(int ColumnNr, double Date);
    void SetTimeStamp(int ColumnNr, double DateTime);

protected:
    explicit TYDO_DF_DataRecord(qint32 ARecID) : RecID(ARecID) {}
};

// The rows of one result, in the order read; frees them.
class TYDO_DF_DataRecords : public TQuarvoObjectCollectionBase<TYDO_DF_DataRecord> {
public:
    TYDO_DF_DataRecords() : TQuarvoObjectCollectionBase<TYDO_DF_DataRecord>(true) {}
    TYDO_DF_DataRecord* Record(int Index) const { return At(Index); }
};
