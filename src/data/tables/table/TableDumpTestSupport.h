// A table as lines of text for the comparison tests: its descriptor and
// type, its fields (name, type letter, length, decimals) and each record
// with its ID, state and every value by field index. Nothing is left out
// that a reader of the table could see through its records.
#pragma once

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"

#include <QStringList>

inline QStringList TableDumpLines(const TYClass_Table& ATable)
{
    QStringList lines;
    const TYClass_FieldDefs* fields = ATable.FieldDefs();
    lines << QStringLiteral("table %1 type %2 records %3")
                 .arg(ATable.TableDescriptor())
                 .arg(ATable.GetTableStructure() ? ATable.GetTableStructure()->GetDescription()->Tab_Type()
                                                 : -1)
                 .arg(ATable.GetRecordCount());
    QStringList names;
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        names << QStringLiteral("%1:%2%3.%4")
                     .arg(f->Field_Name(), f->Field_Type())
                     .arg(f->Field_Len())
                     .arg(f->Field_Dec());
    }
    lines << QStringLiteral("  fields ") + names.join(QLatin1Char(' '));
    for (int r = 0; r < ATable.GetRecordCount(); ++r) {
        const TYClass_Record* record = ATable.GetRecord(r);
        QStringList values;
        for (int i = 0; i < fields->Count(); ++i)
            if (!record->GetValue(i).isNull())
                values << QStringLiteral("%1=[%2]").arg(i).arg(record->GetValue(i));
        lines << QStringLiteral("  #%1 id %2 state %3 count %4 %5")
                     .arg(r)
                     .arg(record->RecordID)
                     .arg(int(record->GetRecordState()))
                     .arg(record->ValueCount())
                     .arg(values.join(QLatin1Char(' ')));
    }
    return lines;
}
