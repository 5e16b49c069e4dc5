/*
 * Runs a layer query against a database and checks what it leaves behind: the head row in
 * YLQ_EXECUTE, the class rows in YLQ_RESDESC, the layer rows in YLQ_LAYER and a definition in
 * PRJDEFS. The tests build a query and pass it to RunOnce, which hands the run number back through
 * its reference argument; where a run got a number, its rows are selected by it. The cases on
 * OnSystemUnderTest cover whole, cancelled and refused runs, those on OnNewSQLiteFile make an
 * insert fail through a trigger.
 */
#include "ui/queries/methods/LayerQueryRun.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/queries/layer/LayerQueryTestSupport.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/queries/methods/LayerQueryRunTestFixture.h"
#include "ui/queries/methods/QueryMethodsTestFixture.h"

namespace {

using LayerQueryRunTest::LayerQueryRunBase;

// Presses cancel when the step of an object names it: the layer query's own
// steps (one per layer) do not count.
class CancelAtObject : public RecordingActionWindow {
public:
    explicit CancelAtObject(const QString& Name) : Name(Name) {}
    void SetActionTxtInc(const QString& Text) override
    {
        // The base class still gets the text first, so the step that cancels is passed on like the
        // others.
        RecordingActionWindow::SetActionTxtInc(Text);
        if (Text == Name) SetCancelFlag();
    }
    // Compared with the whole step text, so a text that merely contains the name does not cancel.
    QString Name;
};

class QueryMethodSystemsLayerQuery : public DatabaseTest::OnSystemUnderTest<LayerQueryRunBase> {};

TEST_F(QueryMethodSystemsLayerQuery, TwoRunsGetConsecutiveNumbersAndTheirOwnRows)
{
    auto query = AllFive();
    qint64 first = 0, second = 0;
    EXPECT_EQ(RunOnce(*query, first), 0);
    EXPECT_EQ(RunOnce(*query, second), 0);
    // Stops here if first kept its initial 0, as the selects below depend on a real run number.
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    // The layers classified by hand: Sand is class 1, Kies class 2.
    const QStringList expected = Select(
        QStringLiteral("SELECT LOCID, RECID, DEPTH, CASE WHEN SOIL IN ('mS', 'fS') THEN 1 WHEN SOIL = 'G' "
                       "THEN 2 ELSE 0 END FROM %1 WHERE PRJ_ID = 'ABC123' ORDER BY LOCID, RECID")
            .arg(Table(QStringLiteral("LOC_SOILLAY"))));
    // Both runs are checked after the second has finished, so a second run that replaced or
    // removed rows of the first would show up. The lists are compared by position, which is why
    // both selects use the same ORDER BY.
    for (qint64 run : {first, second}) {
        const QStringList rows =
            Select(QStringLiteral("SELECT LOCID, RECID, DEPTHTO, RES_ID FROM %1 WHERE "
                                  "YLQ_ID = %2 AND PRJ_ID = 'ABC123' ORDER BY LOCID, RECID")
                       .arg(Table(QStringLiteral("YLQ_LAYER")))
                       .arg(run));
        EXPECT_EQ(rows, expected) << run;
        EXPECT_EQ(Rows("YLQ_EXECUTE", run), 1);
        EXPECT_EQ(Rows("YLQ_RESDESC", run), 2);
    }
    // Five after two runs of five objects: the count starts over with each run.
    EXPECT_EQ(Method->Run.Processed, 5);
    // The definition of each run names it; the head row keeps what was run.
    QStringList names;
    for (int i = 0; i < Definitions.Count(); ++i)
        if (Definitions.ItemAt(i)->IsLayerQueryExecution()) names << Definitions.ItemAt(i)->Obj_Name();
    EXPECT_EQ(names, (QStringList{QString::number(first), QString::number(second)}));
    // The name must also be stored in PRJDEFS, not just be present in the Definitions list.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OBJ_DESC = 'YLQEXEC' AND OBJ_NAME = '%2'")
                         .arg(db->SQL_GetTableName(QStringLiteral("PRJDEFS")))
                         .arg(second)),
              1);
    // OP_OPT = 0 belongs to the condition, so a run marked incomplete would give no name and fail
    // here as well.
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(
                  QStringLiteral("SELECT YLQ_NAME FROM %1 WHERE YLQ_ID = %2 AND OP_TYPE = 1 AND OP_OPT = 0")
                      .arg(Table(QStringLiteral("YLQ_EXECUTE")))
                      .arg(first)),
              QStringLiteral("/q/Sand.YLQ"));
}

TEST_F(QueryMethodSystemsLayerQuery, ObjectsOfAnotherTypeGiveOnlyTheHeadRows)
{
    AddObject(7, QStringLiteral("W7"), 0, true);
    AddObject(8, QStringLiteral("W8"), 0, true);
    auto query = Query({{7, "W7"}, {8, "W8"}});
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    qint64 run = 0;
    // The result matches the number of objects put into the group, here both; the runs over
    // fitting objects above give 0.
    EXPECT_EQ(RunOnce(*query, run, group.get()), 2);
    EXPECT_EQ(Rows("YLQ_EXECUTE", run), 1);
    // The class rows do not depend on any layer being found: there are two, as in a run with
    // layers.
    EXPECT_EQ(Rows("YLQ_RESDESC", run), 2);
    EXPECT_EQ(Rows("YLQ_LAYER", run), 0);
    // The count has to hold before ObjectAt is called with 0 and 1.
    ASSERT_EQ(group->ObjectCount(), 2);
    EXPECT_EQ(group->ObjectAt(0)->VisName(), QStringLiteral("LOCTYPE: W7"));
    EXPECT_EQ(group->ObjectAt(1)->VisName(), QStringLiteral("LOCTYPE: W8"));
}

TEST_F(QueryMethodSystemsLayerQuery, ACancelledRunIsMarkedIncomplete)
{
    auto query = AllFive();
    qint64 run = 0;
    {
        // The window is not handed to RunOnce, it acts by being alive. The block ends its life
        // before the second run below, which has to reach its end without a cancel at B3.
        CancelAtObject progress(QStringLiteral("B3"));
        RunOnce(*query, run);
    }
    EXPECT_EQ(Method->Run.Problems, QStringList{QStringLiteral("cancelled after 2 of 5")});
    const qint64 option = Scalar(QStringLiteral("SELECT OP_OPT FROM %1 WHERE YLQ_ID = %2")
                                     .arg(Table(QStringLiteral("YLQ_EXECUTE")))
                                     .arg(run));
    EXPECT_TRUE(LayerQueryRunIsIncomplete(option));
    // Cancelling does not take back finished work: the two objects handled before B3 keep their
    // layer rows.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT LOCID) FROM %1 WHERE YLQ_ID = %2")
                         .arg(Table(QStringLiteral("YLQ_LAYER")))
                         .arg(run)),
              2);

    // The counterpart: the same query run to its end must not carry the mark, so the mark comes
    // from the cancel and is not set on every run.
    qint64 whole = 0;
    RunOnce(*query, whole);
    EXPECT_FALSE(LayerQueryRunIsIncomplete(Scalar(QStringLiteral("SELECT OP_OPT FROM %1 WHERE YLQ_ID = %2")
                                                      .arg(Table(QStringLiteral("YLQ_EXECUTE")))
                                                      .arg(whole))));
}

TEST_F(QueryMethodSystemsLayerQuery, ARefusedRunWritesNoHeadRows)
{
    auto query = AllFive();
    qint64 run = 0;
    // The path has 263 characters (3 plus 260), which is enough for the run to be refused with an
    // exception.
    EXPECT_THROW(RunOnce(*query, run, nullptr, QStringLiteral("/q/") + QString(260, QLatin1Char('x'))),
                 EQuarvoError);
    // A refused run need not have created the tables, and counting in a missing table would be an
    // error instead of 0.
    db->LAYERQUERIES_PrepareTables();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table(QStringLiteral("YLQ_EXECUTE")))), 0);
    EXPECT_EQ(Definitions.Count(), 0);
}

// Bound to SQLite because the triggers in these tests use its RAISE(ABORT) syntax.
class QueryMethodsLayerQuery : public DatabaseTest::OnNewSQLiteFile<LayerQueryRunBase> {};

TEST_F(QueryMethodsLayerQuery, AFailedDefinitionWriteLeavesNoHeadRows)
{
    // Makes every insert into PRJDEFS fail, so the run breaks at the writing of its definition.
    Link().ExecuteSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                     "'refused'); END")
                          .arg(db->SQL_GetTableName(QStringLiteral("PRJDEFS"))));
    auto query = AllFive();
    qint64 run = 0;
    // Caught by hand instead of with EXPECT_THROW because the number inside the error is checked
    // too; ADD_FAILURE reports a run that did not throw.
    try {
        RunOnce(*query, run);
        ADD_FAILURE() << "ran";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2346);
    }
    // Counted over the whole table and not for one run number, so a head row left under any number
    // is noticed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table(QStringLiteral("YLQ_EXECUTE")))), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table(QStringLiteral("YLQ_RESDESC")))), 0);
    EXPECT_EQ(Definitions.Count(), 0);
}

TEST_F(QueryMethodsLayerQuery, ARunThatFailsAfterItsHeadRowsIsMarkedIncomplete)
{
    // The trigger can only be created on a table that exists, so the tables are made before the
    // run would do it.
    db->LAYERQUERIES_PrepareTables();
    Link().ExecuteSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.LOCID = 3 BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END")
                          .arg(Table(QStringLiteral("YLQ_LAYER"))));
    auto query = AllFive();
    qint64 run = 0;
    EXPECT_ANY_THROW(RunOnce(*query, run));
    // The number has to arrive even though RunOnce threw; without it the head row could not be
    // looked up.
    ASSERT_GT(run, 0);
    EXPECT_TRUE(LayerQueryRunIsIncomplete(Scalar(QStringLiteral("SELECT OP_OPT FROM %1 WHERE YLQ_ID = %2")
                                                     .arg(Table(QStringLiteral("YLQ_EXECUTE")))
                                                     .arg(run))));
    // The objects before the failure keep their rows; the failed one has none.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT LOCID) FROM %1 WHERE YLQ_ID = %2")
                         .arg(Table(QStringLiteral("YLQ_LAYER")))
                         .arg(run)),
              2);
}

}  // namespace
