/*
 * Holds each column's value as text: integers, dates and timestamps are turned into strings on
 * storing, and GetIntValue parses the string again on each read.
 */
#include "foundation/users/TYDO_DF_DataRecord.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

QuarvoPtr<TYDO_DF_DataRecord> TYDO_DF_DataRecord::Create(qint32 ARecID)
{
    return QuarvoPtr<TYDO_DF_DataRecord>(new TYDO_DF_DataRecord(ARecID));
}

void TYDO_DF_DataRecord::SetStringValue(int ColumnNr, const QString& Text)
{
    if (Text.isEmpty())
        ColEntries.remove(ColumnNr);
    else
        ColEntries.insert(ColumnNr, Text);
}

qint32 TYDO_DF_DataRecord::GetIntValue(int ColumnNr) const
{
    return StrToIntZero(GetStringValue(ColumnNr));
}

// Bypasses SetStringValue because a number's text is never empty: 0 is stored as "0" and keeps an
// entry.
void TYDO_DF_DataRecord::SetIntValue(int ColumnNr, qint64 Value)
{
    ColEntries.insert(ColumnNr, QString::number(Value));
}

void TYDO_DF_DataRecord::SetDateValue(int ColumnNr, double Date)
{
    SetStringValue(ColumnNr, DateToDMYStr(Date));
}

void TYDO_DF_DataRecord::SetTimeStamp(int ColumnNr, double DateTime)
{
    SetStringValue(ColumnNr, DateTimeToDMYStrMs(DateTime));
}
