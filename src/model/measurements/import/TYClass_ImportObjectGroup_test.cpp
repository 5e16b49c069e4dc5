// The object-group import on SQLite: source rows matched with the objects of
// the location register, the preview states and the group they fill.
#include "model/measurements/import/TYClass_ImportObjectGroup.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <gtest/gtest.h>

namespace {

// Fixture with a small location register, a four-line source table, a group to fill and an import
// that links the source's NAME with the register's LONGNAME. The tests change options, link or
// project and then build again.
class ObjectGroupImportBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoQueriesClasses();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    void InstallService() override { RegisterQuarvoQueryDatabaseServices(); }
    void RemoveService() override { UnregisterQuarvoQueryDatabaseServices(); }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        const QString locreg = Table(QStringLiteral("LOC_LOCREG"));
        // The prepared database may already hold the register, so it is created only when missing.
        if (!Link().TableInDBExists(locreg))
            Link().ExecuteSQL(
                QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, LOCTYPE VARCHAR(8), "
                               "INVID VARCHAR(16), LONGNAME VARCHAR(254))")
                    .arg(locreg));
        struct TRow {
            const char* Project;
            int ID;
            const char* Name;
        };
        // "Well 1" and "Twin" occur in both projects: a search limited to ABC123 finds one object
        // for each, a search without a project finds two.
        for (const TRow& r :
             {TRow{"ABC123", 1, "Well 1"}, TRow{"ABC123", 2, "Well 2"}, TRow{"ABC123", 3, "Twin"},
              TRow{"XYZ789", 4, "Twin"}, TRow{"XYZ789", 5, "Well 1"}})
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES (:P, :I, 'BH', :N)")
                    .arg(locreg),
                {{QStringLiteral("P"), QString::fromLatin1(r.Project)},
                 {QStringLiteral("I"), r.ID},
                 {QStringLiteral("N"), QString::fromLatin1(r.Name)}});
        Source = TY_Quarvo::CreateRoot<TYClass_Table>();
        Source->InitQuarvoClass<TYClass_TableStructure>(1);
        // The first line gives the field names. The four rows stand for an exact hit, a hit that
        // differs in case, a name used in both projects and an unknown name.
        Source->ReadFromASCII(QStringList{"NAME;REMARK", "Well 1;a", "well 2;b", "Twin;c", "Nowhere;d"},
                              QLatin1Char(';'), true);
        Group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Group->SetQueryName(QStringLiteral("Imported wells"));
        Import = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
        // The table, its fields and the source items are set before AddLink, so that both names of
        // the link are known when it is added.
        Import->ObjectLink()->SetTableDesc(QStringLiteral("LOCREG"));
        Import->ObjectLink()->SetupTableFields(db->DatabaseSystemStructure(QStringLiteral("LOCREG")).get());
        Import->ObjectLink()->DataSourceItems = QStringList{"NAME", "REMARK"};
        Import->ObjectLink()->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("NAME"));
    }
    void TearDown() override
    {
        // Released in the reverse order of their creation and before the base class takes the
        // database environment down.
        Import.reset();
        Group.reset();
        Source.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    void DropTables() override
    {
        // The register is one of them.
        DropTablesAndSystemTables({});
    }
    // Per preview record "state:project/id".
    QStringList Preview()
    {
        // Values 0 and 1 are the project and the location ID. Both are empty for a row without an
        // object, which gives "3:/"; a row with several objects takes one record for each of them.
        QStringList rows;
        const TYClass_Table& t = *Import->ImportData;
        for (int i = 0; i < t.GetRecordCount(); ++i)
            rows << t.GetRecord(i)->GetValue(Import->StateFieldIndex) + QLatin1Char(':') +
                        t.GetRecord(i)->GetValue(0) + QLatin1Char('/') + t.GetRecord(i)->GetValue(1);
        return rows;
    }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_Table> Source;
    QuarvoPtr<TYClass_YQQuery> Group;
    QuarvoPtr<TYClass_ImportObjectGroup> Import;
};
class ObjectGroupImport : public DatabaseTest::OnNewSQLiteFile<ObjectGroupImportBase> {};

TEST_F(ObjectGroupImport, RowsFindOneSeveralOrNoObjectsByTheOptionOfCase)
{
    // The first expected list holds only with the case-sensitive default, so the test stops here
    // if that differs.
    ASSERT_TRUE(Import->Options()->MatchCaseSensitive());
    Import->BuildImportData(db.get(), Source.get(), QStringLiteral("ABC123"));
    // "well 2" misses "Well 2" by its case, and "Twin" is a single hit because the project ID
    // shuts out object 4.
    EXPECT_EQ(Preview(), (QStringList{"1:ABC123/1", "3:/", "1:ABC123/3", "3:/"}));
    EXPECT_TRUE(Import->ObjectsFounded);
    // The source's match column follows the database's fields.
    EXPECT_EQ(Import->ImportData->GetRecord(1)->GetValue(Import->DatabaseFieldCount),
              QStringLiteral("well 2"));
    EXPECT_EQ(Import->ImportData->FieldDefs()->Field(Import->DatabaseFieldCount)->Field_Long(),
              QStringLiteral("Data source:NAME"));

    Import->Options()->SetMatchCaseSensitive(false);
    Import->BuildImportData(db.get(), Source.get(), QString());
    // Four source rows give six records: "Well 1" finds objects 1 and 5, "Twin" finds 3 and 4, and
    // each of these records carries state 2. The empty project ID searches all projects.
    EXPECT_EQ(Preview(),
              (QStringList{"2:ABC123/1", "2:XYZ789/5", "1:ABC123/2", "2:ABC123/3", "2:XYZ789/4", "3:/"}));
}

TEST_F(ObjectGroupImport, ExecutionAddsEveryObjectFoundOnceAndCountsRowsByState)
{
    Import->Options()->SetMatchCaseSensitive(false);
    // Object 2 is in the group beforehand and is found again by "well 2"; it must neither appear
    // twice nor count as added.
    Group->QueryResult()->Objects()->AddLocationObject(QStringLiteral("ABC123"), 2, QStringLiteral("Well 2"));
    Import->BuildImportData(db.get(), Source.get(), QString());
    Import->ExecuteImportData(QStringLiteral("wells.csv"), *Group);
    // One object from before plus 1, 5, 3 and 4 from the import.
    EXPECT_EQ(Group->ObjectCount(), 5);
    EXPECT_NE(Group->QueryResult()->Objects()->FindLocationObject(QStringLiteral("XYZ789"), 4), nullptr);
    // The counts go by source row, not by preview record: "Several" is 2 for "Well 1" and "Twin",
    // although they fill four records. The last line counts objects, without the one already
    // there.
    EXPECT_EQ(Import->ImportProtocol,
              (QStringList{"Import file: wells.csv", "One new object group was created: Imported wells",
                           "One Quarvo object was found for 1 data records of the import file.",
                           "Several Quarvo objects were found: 2",
                           "No Quarvo object was found for 1 data records of the import file.",
                           "Quarvo objects added to the group: 4"}));
}

TEST_F(ObjectGroupImport, ProjectIDsAndTableNamesCannotChangeTheSelect)
{
    // Bound: neither an error nor more rows than the project has (none).
    Import->BuildImportData(db.get(), Source.get(), QStringLiteral("P'1\\"));
    EXPECT_EQ(Preview(), (QStringList{"3:/", "3:/", "3:/", "3:/"}));
    // As part of the statement this text would make the condition true for every project and "Well
    // 1" would be found. As a bound value it is just a project ID that no row has.
    Import->BuildImportData(db.get(), Source.get(), QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(Preview(), (QStringList{"3:/", "3:/", "3:/", "3:/"}));
    // A table that is neither the register nor an object type of the database reads nothing.
    Import->ObjectLink()->SetTableDesc(QStringLiteral("LOCREG WHERE 1=1; --"));
    Import->BuildImportData(db.get(), Source.get(), QString());
    EXPECT_EQ(Preview(), (QStringList{"3:/", "3:/", "3:/", "3:/"}));
    // The preview still has its four records; the flag tells whether objects were found, not
    // whether records exist.
    EXPECT_FALSE(Import->ObjectsFounded);
    // Without a valid link every row is not found.
    Import->ObjectLink()->SetTableDesc(QStringLiteral("LOCREG"));
    // The link from NAME stays in the list, but NAME is no longer among the source items, which
    // makes the link invalid even though the source table still has that column.
    Import->ObjectLink()->DataSourceItems = QStringList{"OTHER"};
    Import->BuildImportData(db.get(), Source.get(), QString());
    EXPECT_EQ(Preview(), (QStringList{"3:/", "3:/", "3:/", "3:/"}));
}

TEST_F(ObjectGroupImport, StoredFormCarriesItsHeaderAndLinks)
{
    // Set away from its default of true, so the check after loading cannot pass by the default
    // alone.
    Import->Options()->SetMatchCaseSensitive(false);
    Import->DataSource()->SetTableName(QStringLiteral("wells.csv"));
    TQuarvoStream s;
    Import->SaveQuarvoClassToStream(s);
    EXPECT_TRUE(s.Bytes().contains("QUARVO-IMPORTOBJECTGROUPCFG"));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
    TQuarvoStream r(s.Bytes());
    loaded->LoadQuarvoClassFromStream(r);
    EXPECT_FALSE(loaded->Options()->MatchCaseSensitive());
    // The test never sets this value, so it shows that the default is still in force after
    // loading.
    EXPECT_TRUE(loaded->DataSource()->FirstLineHeader());
    EXPECT_EQ(loaded->DataSource()->TableName(), QStringLiteral("wells.csv"));
    ASSERT_EQ(loaded->ObjectLink()->LinkCount(), 1);
    // The link was added with "NAME"; asking for "name" shows that the lookup by source item
    // ignores case.
    EXPECT_EQ(loaded->ObjectLink()->GetTableFieldName(QStringLiteral("name")), QStringLiteral("LONGNAME"));
    EXPECT_EQ(loaded->ObjectLink()->LinkItems()->FieldDefs()->Field(2)->Field_Name(),
              QStringLiteral("$%OBJECTLINKSOURCE"));
}

}  // namespace

namespace {

// Turns lines into a table. The first line holds the field names, so record 0 is the second line.
QuarvoPtr<TYClass_Table> GroupMatchTable(const QStringList& ALines)
{
    QuarvoPtr<TYClass_Table> t = TY_Quarvo::CreateRoot<TYClass_Table>();
    t->InitQuarvoClass<TYClass_TableStructure>(1);
    t->ReadFromASCII(ALines, QLatin1Char(';'), true);
    return t;
}

}  // namespace

TEST(ObjectGroupMatching, KeysFollowTheFieldTypeAndTheCaseOption)
{
    // Equal says whether the keys made from A and B must be the same for this type and case
    // option.
    struct TCase {
        const char* A;
        const char* B;
        TQuarvoFieldType Type;
        bool CaseSensitive;
        bool Equal;
    };
    // Number fields compare by value: "7", "7.0", "7,0" and " 7 " agree, and so do "-0" and "0". A
    // text that is no number stays a text there and keeps its case even when case is ignored. Text
    // fields never compare by value, and ignoring case folds "B" and "b" but leaves "ä" and "Ä"
    // different. An empty value equals another empty one, but not "0".
    for (const TCase& c : {
             TCase{"7", "7.0", quarft_Int, true, true},
             TCase{"7", "7,0", quarft_Double, true, true},
             TCase{" 7 ", "7.00", quarft_Double, false, true},
             TCase{"-0", "0", quarft_Double, false, true},
             TCase{"7", "7.5", quarft_Double, false, false},
             TCase{"abc", "ABC", quarft_Double, false, false},
             TCase{"7", "7.0", quarft_Text, false, false},
             TCase{"Well 1", "WELL 1", quarft_Text, false, true},
             TCase{"Well 1", "WELL 1", quarft_Text, true, false},
             TCase{"Brunnen ä", "BRUNNEN ä", quarft_Text, false, true},
             TCase{"Brunnen ä", "BRUNNEN Ä", quarft_Text, false, false},
             TCase{"", "", quarft_Int, false, true},
             TCase{"", "0", quarft_Int, false, false},
         })
        EXPECT_EQ(ImportObjectGroupMatchKey(QString::fromUtf8(c.A), c.Type, c.CaseSensitive) ==
                      ImportObjectGroupMatchKey(QString::fromUtf8(c.B), c.Type, c.CaseSensitive),
                  c.Equal)
            << c.A << " / " << c.B;
}

TEST(ObjectGroupMatching, EveryLinkedPairMustMatchAndCandidatesKeepTheirOrder)
{
    auto candidates = GroupMatchTable({"NAME;NR", "B1;7", "B2;8", "b1;7.0", "B1;9", "12;3"});
    auto source = GroupMatchTable({"N;K", "B1;7", "B1;9", "B3;1", "b2;8", "1;23"});
    const QList<TImportObjectGroupKeyField> both{{0, 0, quarft_Text}, {1, 1, quarft_Double}};
    // The inner lists hold candidate record numbers, one list per source row. "B1;7" finds 0 and
    // also 2, because "b1" differs only in case and 7.0 equals 7; "B1;9" finds 3 and "b2;8" finds
    // 1.
    EXPECT_EQ(MatchImportObjectGroupRows(*candidates, *source, both, false),
              (QList<QList<int>>{{0, 2}, {3}, {}, {1}, {}}));
    // With case respected, "b1" drops out of the first list and "b2" no longer finds "B2"; the
    // numbers still compare by value.
    EXPECT_EQ(MatchImportObjectGroupRows(*candidates, *source, both, true),
              (QList<QList<int>>{{0}, {3}, {}, {}, {}}));
    // The parts of a key are kept apart: "1" + "23" is not "12" + "3".
    const QList<TImportObjectGroupKeyField> texts{{0, 0, quarft_Text}, {1, 1, quarft_Text}};
    // Source row 4 is "1;23", which must not find candidate 4, "12;3".
    EXPECT_TRUE(MatchImportObjectGroupRows(*candidates, *source, texts, false).at(4).isEmpty());
    const QList<TImportObjectGroupKeyField> name{{0, 0, quarft_Text}};
    // By the name alone the number no longer separates the records, so record 3 with number 9
    // joins 0 and 2, in ascending order.
    EXPECT_EQ(MatchImportObjectGroupRows(*candidates, *source, name, false).at(0), (QList<int>{0, 2, 3}));
    // Without key fields each of the five source rows gets an empty list, instead of matching
    // every candidate.
    EXPECT_EQ(MatchImportObjectGroupRows(*candidates, *source, {}, false), (QList<QList<int>>(5)));
}
