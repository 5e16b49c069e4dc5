// Test helpers of the in-memory tables: a fixture that makes small tables
// with their own structure and a loaded object that hands out
// structures by descriptor. The object class is implemented in
// TableTestSupport_test.cpp.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/IQuarvoObject.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"

#include <QMap>
#include <QStringList>
#include <initializer_list>

namespace TableTest {

// A loaded object: it owns its structures and hands them out by descriptor
// (a-z ignoring case); its tables are items of a table collection (child 1).
class FakeObject : public TY_Quarvo, public IQuarvoObject {
    QUARVO_CLASS(FakeObject, TY_Quarvo)
    void InitProperties() override;

    TYClass_TableStructures* Structures() const { return static_cast<TYClass_TableStructures*>(GetChild(2)); }
    TYClass_Tables* Tables() const { return static_cast<TYClass_Tables*>(GetChild(1)); }
    // A table that shares the structure of that descriptor.
    TYClass_Table* AddTable(const QString& Descriptor);
    TYClass_TableStructure* FindStructure(const QString& Descriptor) const override;
    mutable int Lookups = 0;
};

class TableFixture : public TablesTest::TablesFixture {
protected:
    void SetUp() override
    {
        TablesTest::TablesFixture::SetUp();
        RegisterQuarvoClass<FakeObject>(60001);
    }

    // A field as (name, type letter, length, decimals).
    struct FieldRow {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
    };
    static void AddFields(TYClass_TableStructure& Structure, std::initializer_list<FieldRow> Fields)
    {
        for (const FieldRow& f : Fields)
            Structure.GetFieldDefs()->AddField(QString::fromUtf8(f.Name), QString::fromUtf8(f.Type),
                                               quint8(f.Length), quint8(f.Decimals));
    }
    // A parentless table with its own structure of these fields.
    static QuarvoPtr<TYClass_Table> MakeTable(std::initializer_list<FieldRow> Fields, quint16 TabType = 0,
                                              const QString& Descriptor = QStringLiteral("TESTTAB"))
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_TableDescription* d = table->TableStructure()->GetDescription();
        d->SetTab_Type(TabType);
        d->SetTab_Desc(Descriptor);
        AddFields(*table->TableStructure(), Fields);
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
    // The values of one field over all rows, in row order.
    static QStringList Column(const TYClass_Table& Table, int Field)
    {
        QStringList values;
        for (int i = 0; i < Table.GetRecordCount(); ++i)
            values << Table.GetRecord(i)->GetValue(Field);
        return values;
    }
    static QList<qint32> IDs(const TYClass_Table& Table)
    {
        QList<qint32> ids;
        for (int i = 0; i < Table.GetRecordCount(); ++i)
            ids << Table.GetRecord(i)->RecordID;
        return ids;
    }
};

}  // namespace TableTest
