// The physical table definition that the database layer hands to the field
// definitions and takes back from them: one entry per column of the physical
// table, in column order. Plain transfer records: they hold what they are
// given and check nothing.
#pragma once

#include "core/Quarvo_Collections.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>

// The physical data type of a column in the database layer's numbering of
// the data-access library's field types; 0 while none is known.
using TQuarvoPhysicalDataType = quint8;
inline constexpr TQuarvoPhysicalDataType QuarvoPhysicalDataTypeNone = 0;

class TYDO_DF_FldEntry : public TObject {
public:
    static QuarvoPtr<TYDO_DF_FldEntry> Create(const QString& AFldName, TQuarvoFieldType AFldType,
                                              quint8 AFldLen, quint32 AFldOpt,
                                              TQuarvoPhysicalDataType AFldBDETyp, qint32 APhysIndex);

    QString FldName;
    TQuarvoFieldType FldType = quarft_Text;
    quint8 FldLen = 0;
    quint32 FldOpt = 0;  // the option bits of the field definition
    TQuarvoPhysicalDataType FldBDETyp = QuarvoPhysicalDataTypeNone;
    qint32 PhysIndex = -1;  // the column's index in the physical table

protected:
    TYDO_DF_FldEntry() = default;
    ~TYDO_DF_FldEntry() override = default;
};

// Owns its entries.
class TYDO_DF_TabDef : public TQuarvoObjectCollectionBase<TYDO_DF_FldEntry> {
public:
    TYDO_DF_TabDef() : TQuarvoObjectCollectionBase<TYDO_DF_FldEntry>(true) {}
};
