/*
 * Tests the manager of layer-query runs against a real database, with query files in a temporary
 * folder and prepared answers in place of dialogs. The fixture stores runs and definitions in
 * SetUp, Open takes the form through its activation without showing it, and the tests then compare
 * the form's lines with row counts read by SQL. Derived fixtures repeat the deletion on other
 * servers and take a screenshot.
 */
#include "ui/queries/TMeth_YLQ_Manager.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "model/queries/layer/LayerQueryTestSupport.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/queries/LayerQueryEditorLogic.h"
#include "ui/queries/QueryEditorsTestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Four runs, one per state: 11 present (the query saved in the run's
// minute), 12 out of date (saved after it), 13 without definition (its
// file deleted), 14 partly deleted (a definition without its rows); and a
// broken definition text "x1".
class LayerQueryManager : public QueryEditorsTest::Site {
protected:
    // The base set-up may skip or fail, and then there is no database to fill. Old tables are
    // dropped before the new ones are prepared, so rows of an earlier test can't change the
    // counts. The query cache must exist before a manager builds its list, because the states
    // depend on the loaded files.
    void SetUp() override
    {
        Site::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        DropLayerQueryTables();
        Db().LAYERQUERIES_PrepareTables();
        CreateQuarvoLayerQueries(nullptr);
        const QString present = WriteQuery("Present.YLQ", QTime(10, 41, 30));
        const QString later = WriteQuery("Later.YLQ", QTime(10, 42));
        AddRun(11, present, 2, "Sand", QStringLiteral("Sand [11]"));
        AddRun(12, later, 1, "Kies", QString());
        // This file is never written, so the run has its row but no loadable query.
        AddRun(13, Files.filePath(QStringLiteral("Gone.YLQ")), 3, "Ton", QString());
        AddDefinition(QStringLiteral("14"));
        AddDefinition(QStringLiteral("x1"));
        // The name must be the result name and the run in brackets, since the manager finds the
        // node by exactly this text.
        ResultNode = AddStoredQuery(QStringLiteral("Sand [11]"));
        ASSERT_NE(ResultNode, nullptr);
    }
    // TearDown also runs after a skipped or failed SetUp, so the connection and the node are
    // checked before anything is dropped.
    void TearDown() override
    {
        if (OnSystemUnderTest && !Connection.isEmpty() && DatabaseNode) DropLayerQueryTables();
        FreeQuarvoLayerQueries();
        Site::TearDown();
    }
    // Works on a database object with its own connection, opened and closed here, and not on the
    // one the fixture's other helpers use.
    void DropLayerQueryTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const char* t : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER"})
            names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    // The stamp is set before saving because it is what the manager compares with the run time of
    // 10:41; the file's own date plays no part.
    QString WriteQuery(const char* Name, const QTime& Changed)
    {
        auto q = LayerQueryTest::MakeQuery();
        q->SetModifyTimeStamp(LayerQueryStampFromDateTime(QDateTime(RunDay, Changed)));
        const QString file = Files.filePath(QString::fromLatin1(Name));
        q->SaveQuarvoClassToFile(file);
        return file;
    }
    QString Table(const char* Name) { return Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(Name)); }
    // Writes one row to YLQ_EXECUTE, two to YLQ_RESDESC and as many to YLQ_LAYER as Layers says,
    // then the definition named after the run. Only the emptiness of Comment counts: an empty one
    // is stored as NULL, any other as "Sand", to which the manager itself adds " [11]".
    void AddRun(int Run, const QString& File, int Layers, const char* OpName, const QString& Comment)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (YLQ_ID, YLQ_NAME, OP_TYPE, OP_ID, OP_NAME, OP_COMMENT, "
                           "OP_OPT, OP_DATE, OP_TIME) VALUES (:R, :N, '1', 1, :O, :C, 0, :D, '10:41')")
                .arg(Table("YLQ_EXECUTE")),
            {{QStringLiteral("R"), Run},
             {QStringLiteral("N"), File},
             {QStringLiteral("O"), QString::fromLatin1(OpName)},
             {QStringLiteral("C"), Comment.isEmpty() ? QVariant() : QVariant(QStringLiteral("Sand"))},
             {QStringLiteral("D"), RunDay}});
        for (int id : {1, 2})
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (YLQ_ID, RES_ID, RES_NAME) VALUES (:R, :I, 'class')")
                    .arg(Table("YLQ_RESDESC")),
                {{QStringLiteral("R"), Run}, {QStringLiteral("I"), id}});
        for (int layer = 1; layer <= Layers; ++layer)
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, YLQ_ID, DEPTHFROM, DEPTHTO, RES_VALUE) "
                               "VALUES (:P, 1, :L, :R, 1.5, 4.25, 2.75)")
                    .arg(Table("YLQ_LAYER")),
                {{QStringLiteral("P"), PrjID}, {QStringLiteral("R"), Run}, {QStringLiteral("L"), layer}});
        AddDefinition(QString::number(Run));
    }
    // The description marks the item as a layer-query execution; without it the manager would pass
    // over the definition. Each item is inserted at once, so the next call for a free ID already
    // sees this one as taken.
    void AddDefinition(const QString& Text)
    {
        TYClass_PrjDefItems* items = ProjectQueries();
        TYClass_PrjDefItem* item = items->AddItem();
        item->SetObj_Ident(Db().QUERY_GetFirstFreeID());
        item->SetObj_Desc(QString::fromLatin1(YQLayerQueryExecutionKind));
        item->SetObj_Name(Text);
        QUERY_HandleData(Db(), tecmd_insert, PrjID, items, item);
    }
    // The underscore keeps the parameter from hiding the method Table, which is called in the
    // body.
    qint64 Count(const char* Table_, int Run)
    {
        return Link()
            .YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YLQ_ID = :R").arg(Table(Table_)),
                {{QStringLiteral("R"), Run}})
            .toLongLong();
    }
    // Counts by name alone, without the project, and so finds both run definitions such as "11"
    // and result definitions such as "Sand [11]".
    qint64 Definitions(const QString& Text)
    {
        return Link()
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OBJ_NAME = :N")
                                       .arg(Db().SQL_GetTableName(QStringLiteral("PRJDEFS"))),
                                   {{QStringLiteral("N"), Text}})
            .toLongLong();
    }
    // Caption and state of every line, sorted by caption.
    QStringList States() const
    {
        QStringList list;
        for (const TYLQManagerLine& line : Manager.Lines())
            list << QStringLiteral("%1:%2").arg(line.Caption).arg(int(line.State));
        list.sort();
        return list;
    }
    // Delete as the user does it, the rows counted before and after.
    void CheckDelete()
    {
        Open();
        // The layer rows of the other runs are counted before the deletion, to show afterwards
        // that only run 11 lost any.
        const qint64 layers12 = Count("YLQ_LAYER", 12);
        const qint64 layers13 = Count("YLQ_LAYER", 13);
        EXPECT_EQ(Count("YLQ_LAYER", 11), 2);
        ASSERT_TRUE(Manager.SelectLine(QStringLiteral("11")));
        Dialogs.Answer = mrYes;
        ASSERT_TRUE(Manager.DeleteSelected());
        // All three tables must be empty for the run, not just the one the list is built from.
        for (const char* table : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER"})
            EXPECT_EQ(Count(table, 11), 0) << table;
        EXPECT_EQ(Count("YLQ_LAYER", 12), layers12);
        EXPECT_EQ(Count("YLQ_LAYER", 13), layers13);
        EXPECT_EQ(Count("YLQ_RESDESC", 12), 2);
        EXPECT_EQ(Definitions(QStringLiteral("11")), 0);
        EXPECT_EQ(Definitions(QStringLiteral("Sand [11]")), 0);
        // The database and the tree are checked separately: the definition may be gone while its
        // node still hangs below the folder.
        EXPECT_FALSE(Captions(*ObjectsFolder()).contains(QStringLiteral("Sand [11]")));
        EXPECT_EQ(States(), QStringList({"12:91", "13:92", "14:93", "x1:93"}));
    }
    // Follows the order the form needs: node, PrepareNode, then the first activation, which fills
    // the list.
    void Open()
    {
        Manager.SetYOMClass(ObjectsFolder());
        ASSERT_TRUE(Manager.PrepareNode());
        Manager.InitAfterShow();
    }

    // The date of every run and of every query change, so that only the times of day decide
    // between present and out of date.
    const QDate RunDay{2026, 3, 4};
    QTemporaryDir Files;
    TYOMDB_ObjectQuery* ResultNode = nullptr;
    // Its Answer is what the manager's questions return, so a test must set it before the call
    // that asks.
    RecordingDialogs Dialogs;
    TMeth_YLQ_Manager Manager;
};

// Run 13 can't be executed again for lack of its file, 14 and "x1" for lack of a row, yet all five
// lines can be deleted.
TEST_F(LayerQueryManager, EachRunShowsItsStateAndOnlyLoadableRunsCanBeExecutedAgain)
{
    Open();
    EXPECT_EQ(States(), QStringList({"11:90", "12:91", "13:92", "14:93", "x1:93"}));
    const struct {
        const char* Caption;
        bool Again;
    } cases[] = {{"11", true}, {"12", true}, {"13", false}, {"14", false}, {"x1", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Manager.SelectLine(QString::fromLatin1(c.Caption)));
        EXPECT_TRUE(Manager.BTDelete->isEnabled()) << c.Caption;
        EXPECT_EQ(Manager.BTRefresh->isEnabled(), c.Again) << c.Caption;
    }
    ASSERT_TRUE(Manager.SelectLine(QStringLiteral("11")));
    const QTreeWidgetItem* line = Manager.YLQList->currentItem();
    EXPECT_EQ(line->text(1), QStringLiteral("Sand"));
    // Only the end is compared, because the date before it is written in the format of the
    // machine's locale.
    EXPECT_TRUE(line->text(3).endsWith(QStringLiteral("10:41")));
}

// Run 12 has a single layer row. The answer No must leave it in place, and Yes must empty all
// three tables for this run while its definition and the rows of run 11 stay.
TEST_F(LayerQueryManager, ExecuteAgainClearsTheRowsAndKeepsTheDefinition)
{
    Open();
    ASSERT_TRUE(Manager.SelectLine(QStringLiteral("12")));
    Dialogs.Answer = mrNo;
    EXPECT_FALSE(Manager.ExecuteAgainSelected());
    EXPECT_EQ(Count("YLQ_LAYER", 12), 1);
    Dialogs.Answer = mrYes;
    ASSERT_TRUE(Manager.ExecuteAgainSelected());
    for (const char* table : {"YLQ_EXECUTE", "YLQ_RESDESC", "YLQ_LAYER"})
        EXPECT_EQ(Count(table, 12), 0) << table;
    EXPECT_EQ(Definitions(QStringLiteral("12")), 1);
    EXPECT_EQ(Count("YLQ_LAYER", 11), 2);

    // A new manager reads the execution table afresh and finds the definition "12" without a row,
    // which makes the run partly deleted.
    TMeth_YLQ_Manager again;
    again.SetYOMClass(ObjectsFolder());
    ASSERT_TRUE(again.PrepareNode());
    again.InitAfterShow();
    bool found = false;
    for (const TYLQManagerLine& l : again.Lines())
        if (l.Caption == QLatin1String("12")) {
            found = true;
            EXPECT_EQ(l.State, ylqr_PartlyDeleted);
        }
    EXPECT_TRUE(found);
}

// "x1" gives no run number, so no run may lose its row: 11, 12 and 13 keep one each. Run 14 isn't
// counted, as it never had a row.
TEST_F(LayerQueryManager, ABrokenDefinitionTextCanBeDeletedAlone)
{
    Open();
    ASSERT_TRUE(Manager.SelectLine(QStringLiteral("x1")));
    Dialogs.Answer = mrYes;
    ASSERT_TRUE(Manager.DeleteSelected());
    EXPECT_EQ(Definitions(QStringLiteral("x1")), 0);
    EXPECT_EQ(States(), QStringList({"11:90", "12:91", "13:92", "14:93"}));
    for (int run : {11, 12, 13})
        EXPECT_EQ(Count("YLQ_EXECUTE", run), 1);
}

TEST_F(LayerQueryManager, DeleteRemovesExactlyTheRunItsDefinitionAndItsNode)
{
    CheckDelete();
}

// Once more on every server of the test set-up.
class QueryEditorSystemsLayerQueryManager : public LayerQueryManager {
protected:
    void SetUp() override
    {
        // Must be set before the inherited SetUp, and it also makes TearDown drop the layer-query
        // tables.
        OnSystemUnderTest = true;
        LayerQueryManager::SetUp();
    }
};

TEST_F(QueryEditorSystemsLayerQueryManager, DeleteRemovesExactlyTheRunItsDefinitionAndItsNode)
{
    CheckDelete();
}

// The picture for a person to look at (under Xvfb only): four runs, one in
// each state, and a broken line.
class LayerQueryScreenshotsManager : public LayerQueryManager {
protected:
    void SetUp() override
    {
        // Skipping first spares the database set-up when there is no folder to save to.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
        LayerQueryManager::SetUp();
    }
};

TEST_F(LayerQueryScreenshotsManager, FourRunsInTheirStates)
{
    Open();
    // Run 12 has its row and a loadable file, so the picture shows both buttons enabled.
    ASSERT_TRUE(Manager.SelectLine(QStringLiteral("12")));
    Manager.show();
    // Lets the window handle its pending show and paint events before the picture is taken.
    QCoreApplication::processEvents();
    WidgetTest::SaveScreenshot(&Manager, QStringLiteral("layer-query-manager"));
}

}  // namespace
