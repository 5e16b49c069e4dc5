/*
 * Builds one column entry of a physical table definition by copying six given values unchecked
 * into a new object, handed to the caller in a QuarvoPtr.
 */
#include "data/tables/TYDO_DF_TabDef.h"

QuarvoPtr<TYDO_DF_FldEntry> TYDO_DF_FldEntry::Create(const QString& AFldName, TQuarvoFieldType AFldType,
                                                     quint8 AFldLen, quint32 AFldOpt,
                                                     TQuarvoPhysicalDataType AFldBDETyp, qint32 APhysIndex)
{
    QuarvoPtr<TYDO_DF_FldEntry> e(new TYDO_DF_FldEntry());
    e->FldName = AFldName;
    e->FldType = AFldType;
    e->FldLen = AFldLen;
    e->FldOpt = AFldOpt;
    e->FldBDETyp = AFldBDETyp;
    e->PhysIndex = APhysIndex;
    return e;
}
