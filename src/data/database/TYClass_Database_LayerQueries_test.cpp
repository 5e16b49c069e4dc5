// The result tables of the layer queries: made from the built-in structures
// with the unique run number, read, deleted run by run as one command set,
// and a location's result layers added to its layer table.
#include "data/database/TYClass_Database.h"

#include "data/database/EYdoErrors.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Fixture for the layer query tables. The database starts without them, so
// LAYERQUERIES_PrepareTables has to run before AddRun or Rows is used.
class DatabaseLayerQueries : public OpenedDatabaseTest {
protected:
    QString Name(const char* Table) { return Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(Table)); }
    void Run(const QString& SQL, const QVariantMap& Params = {}) { Link().ExecuteSQL(SQL, Params); }
    // Works for each of the three tables because all of them carry the run number in YLQ_ID.
    qint64 Rows(const char* Table, int Run)
    {
        return Link()
            .YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YLQ_ID = :R").arg(Name(Table)),
                {{QStringLiteral("R"), Run}})
            .toLongLong();
    }
    // One run: its head row, two result descriptions and a layer per location.
    void AddRun(int Run, const QList<int>& Locations)
    {
        const QVariantMap run{{QStringLiteral("R"), Run}};
        // The parameter Run hides the method of that name, so the calls here need this->.
        this->Run(QStringLiteral("INSERT INTO %1 (YLQ_ID, YLQ_NAME, OP_TYPE) VALUES (:R, 'Sand', 1)")
                      .arg(Name("YLQ_EXECUTE")),
                  run);
        for (int id : {1, 2})
            this->Run(QStringLiteral("INSERT INTO %1 (YLQ_ID, RES_ID, RES_NAME) VALUES (:R, :I, 'thickness')")
                          .arg(Name("YLQ_RESDESC")),
                      {{QStringLiteral("R"), Run}, {QStringLiteral("I"), id}});
        // Project and RECID are fixed, so locations differ by LOCID alone. AddRun(7, {1, 2})
        // writes five rows: one head, two descriptions and two layers.
        for (int location : Locations)
            this->Run(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, YLQ_ID, DEPTHFROM, DEPTHTO, RES_VALUE) "
                               "VALUES ('AB0001', :L, 1, :R, 1.5, 4.25, 2.75)")
                    .arg(Name("YLQ_LAYER")),
                {{QStringLiteral("R"), Run}, {QStringLiteral("L"), location}});
    }
};

TEST_F(DatabaseLayerQueries, TheThreeTablesAreMadeWithAUniqueRunNumber)
{
    // Opening found no YLQ_EXECUTE table. The preparation has to set the flag itself, since the
    // database is not opened again.
    EXPECT_FALSE(db->FHasLayerQueryTables);
    db->LAYERQUERIES_PrepareTables();
    EXPECT_TRUE(db->FHasLayerQueryTables);
    for (const char* table : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER"})
        EXPECT_TRUE(Link().TableInDBExists(Name(table))) << table;
    // The structure is read back from the database, so the count is of the columns really created.
    QuarvoPtr<TYClass_TableStructure> layers = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Link().CreateTabStructureFromTable(Name("YLQ_LAYER"), layers.get());
    EXPECT_EQ(layers->FieldDefs()->Count(), 10);

    AddRun(7, {1});
    // Run 7 already has its head row from AddRun; the unique index on YLQ_ID must refuse another.
    EXPECT_THROW(Run(QStringLiteral("INSERT INTO %1 (YLQ_ID) VALUES (7)").arg(Name("YLQ_EXECUTE"))),
                 EYdoDatabaseError)
        << "a second head row of run 7";
    // A second preparation finds them and keeps their rows.
    db->LAYERQUERIES_PrepareTables();
    EXPECT_EQ(Rows("YLQ_LAYER", 7), 1);
}

TEST_F(DatabaseLayerQueries, DeletingARunTakesItsRowsFromAllThreeOrNone)
{
    db->LAYERQUERIES_PrepareTables();
    AddRun(7, {1, 2});
    // Run 8 is there to show that the delete is limited to the run number it was given.
    AddRun(8, {1});
    db->LAYERQUERIES_DeleteExecutedQuery(7);
    for (const char* table : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER"}) {
        EXPECT_EQ(Rows(table, 7), 0) << table;
        // Run 8 has one, two and one rows in these tables, so the check asks only that some are
        // left.
        EXPECT_GT(Rows(table, 8), 0) << table;
    }

    // The third delete fails: the first two are undone.
    Run(QStringLiteral("DROP TABLE ") + Name("YLQ_LAYER"));
    // The deletes go in the order head, descriptions, layers, so with YLQ_LAYER dropped the first
    // two have already run when the last one fails.
    EXPECT_THROW(db->LAYERQUERIES_DeleteExecutedQuery(8), EYdoDatabaseError);
    // One head row and two descriptions are what AddRun wrote for run 8: nothing of it may be lost
    // when the command set fails.
    EXPECT_EQ(Rows("YLQ_EXECUTE", 8), 1);
    EXPECT_EQ(Rows("YLQ_RESDESC", 8), 2);
}

TEST_F(DatabaseLayerQueries, ExecutedRunsAndTheLayersOfALocationAreRead)
{
    QuarvoPtr<TYClass_Table> layers = db->TABLE_CreateFromSystemStructure(QStringLiteral("YLQLAYER"));
    // Without the YLQ_LAYER table the call returns before reading anything; it neither raises nor
    // creates the table.
    db->TABLES_GLQLayers(*layers, QStringLiteral("1"), QStringLiteral("AB0001"));
    EXPECT_EQ(layers->RecordCount(), 0) << "no tables yet";

    db->LAYERQUERIES_PrepareTables();
    // Run 9 is written before run 7, so that reading by YLQ_ID gives another order than that of
    // insertion.
    AddRun(9, {1, 2});
    AddRun(7, {1});
    // The table starts without fields; the call gives it the structure before it reads the rows.
    QuarvoPtr<TYClass_Table> runs = TY_Quarvo::CreateRoot<TYClass_Table>();
    db->LAYERQUERIES_GetExecutedQueries(*runs);
    ASSERT_EQ(runs->RecordCount(), 2);
    EXPECT_EQ(runs->FieldDefs()->Count(), 9) << "the structure YLQEXEC";
    EXPECT_EQ(runs->GetRecordFieldData(0, runs->FindFieldIndex(QStringLiteral("YLQ_ID"))),
              QStringLiteral("7"));
    EXPECT_EQ(runs->GetRecordFieldData(1, runs->FindFieldIndex(QStringLiteral("YLQ_NAME"))),
              QStringLiteral("Sand"));

    // A layer table of another layout: the values go by field name.
    QuarvoPtr<TYClass_Table> target = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Only two of the layer fields, and DEPTHTO comes first here, so copying by position would put
    // wrong values into them.
    target->FieldDefs()->AddField(QStringLiteral("DEPTHTO"), QStringLiteral("N"), 20, 4);
    target->FieldDefs()->AddField(QStringLiteral("YLQ_ID"), QStringLiteral("N"), 10, 0);
    target->AppendRecord()->AddValue(0, QStringLiteral("0.5"));
    // The blanks around the number are trimmed. Location 1 has a layer in runs 7 and 9, which are
    // appended in that order behind the existing row; the layer of location 2 stays out.
    db->TABLES_GLQLayers(*target, QStringLiteral(" 1 "), QStringLiteral("AB0001"));
    ASSERT_EQ(target->RecordCount(), 3) << "its own row and the two runs of location 1";
    // Record 0 is the row the table had before, so the appended ones start at 1; 4.25 is the
    // DEPTHTO written by AddRun.
    EXPECT_EQ(target->GetRecordFieldData(1, 0), QStringLiteral("4.25"));
    EXPECT_EQ(target->GetRecordFieldData(1, 1), QStringLiteral("7"));
    EXPECT_EQ(target->GetRecordFieldData(2, 1), QStringLiteral("9"));
    // The text fails the conversion to a number, so the call returns before any SQL is built and
    // the table keeps its three rows.
    db->TABLES_GLQLayers(*target, QStringLiteral("2 OR 1=1"), QStringLiteral("AB0001"));
    EXPECT_EQ(target->RecordCount(), 3) << "a location number that is no number adds nothing";
}

}  // namespace
