// The input form of the fuzz targets of a database's system-table rows:
// arbitrary bytes as rows, one a line; the first character picks the table,
// "|" parts the columns. Every line lands in some table, so that the fuzzer
// reaches each of them without learning a format first.
#pragma once

#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The classes every definition built from such rows can hold; once per
// process.
inline void RegisterDatabaseRowsFuzzClasses()
{
    static const bool registered = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        return true;
    }();
    (void)registered;
}

template <int Tables>
void FuzzRowsFromBytes(const uint8_t* Data, size_t Size, TYDO_DF_DataRecords (&Rows)[Tables])
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const int table = line[0].unicode() % Tables;
        const QStringList columns = line.mid(1).split(QLatin1Char('|'));
        TYDO_DF_DataRecord* row = Rows[table].Insert(TYDO_DF_DataRecord::Create(Rows[table].Count()));
        for (int c = 0; c < columns.size() && c < 20; ++c)
            row->SetStringValue(c, columns[c]);
    }
}
