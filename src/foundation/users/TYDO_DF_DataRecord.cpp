#include "foundation/users/TYDO_DF_DataRecord.h"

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
