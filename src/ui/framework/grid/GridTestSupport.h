// Test helpers of the record grid: small tables with their own structure,
// the message boxes recorded instead of shown.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <initializer_list>

namespace GridTest {

class GridFixture : public TablesTest::TablesFixture {
protected:
    struct FieldRow {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
    };
    // A parentless table with its own structure of these fields.
    static QuarvoPtr<TYClass_Table> MakeTable(std::initializer_list<FieldRow> Fields, quint16 TabType = 0)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_TableDescription* d = table->TableStructure()->GetDescription();
        d->SetTab_Type(TabType);
        d->SetTab_Desc(QStringLiteral("GRIDTAB"));
        for (const FieldRow& f : Fields) {
            TYClass_FieldDef* field = table->TableStructure()->GetFieldDefs()->AddField(
                QString::fromUtf8(f.Name), QString::fromUtf8(f.Type), quint8(f.Length), quint8(f.Decimals));
            field->SetField_Long(QStringLiteral("Long ") + QString::fromUtf8(f.Name));
        }
        return table;
    }
    // A row with these values at fields 0, 1, 2 ...; a null leaves the field empty.
    static TYClass_Record* AddRow(TYClass_Table& Table, std::initializer_list<const char*> Values)
    {
        TYClass_Record* row = Table.AppendRecord();
        int i = 0;
        for (const char* v : Values) {
            if (v) row->SetValue(i, QString::fromUtf8(v));
            ++i;
        }
        return row;
    }
    static TYClass_FieldDef* Field(TYClass_Table& Table, int Index)
    {
        return Table.FieldDefs()->Field(Index);
    }

    RecordingDialogs FDialogs;
};

}  // namespace GridTest
