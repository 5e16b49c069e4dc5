// The commands of the query nodes over the fixture's project: add (and the
// builder started on the new query), delete, duplicate in the project and
// into other projects, new parameters; and the node checks that refuse.
#include "ui/queries/TQueryCommands.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/TMethBuildObjectQuery.h"

using namespace QueryEditorsTest;

namespace {

// The counting helpers read the tables directly instead of the objects in memory, so a test that
// uses them proves what was stored. A failed count returns -1, a value that no real count can
// have.
class QueryCommands : public Site {
protected:
    // Node and Initialize are set up here, but PrepareNode is left to the test, since several
    // tests expect it to refuse. The caller owns the form.
    template <class T>
    std::unique_ptr<T> Form(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<T>();
        form->SetYOMClass(Node);
        form->Initialize();
        return form;
    }
    qint64 RegisterRows()
    {
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // The pool is matched against PRJ_ID, so "DBDEF" is counted in the same way as a project's ID.
    // It is bound as a value, while the table name has to be put into the text because SQL takes
    // no parameter there.
    qint64 DefinitionRows(const QString& Pool)
    {
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = ?")
                      .arg(Db().SQL_GetTableName(QStringLiteral("PRJDEFS"))));
        q.addBindValue(Pool);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toLongLong() : -1;
    }
};

}  // namespace

TEST_F(QueryCommands, AddBelowTheDatabaseWideNodeStoresInDBDEFAndStartsTheBuilder)
{
    TYOMDB_Objects* folder = DatabaseNode->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    folder->TreeViewUI_ExpandNode(false);
    // The recorder has to exist before the command runs, or the message posted during the
    // execution would be missed.
    MainTest::CodeRecorder codes;
    auto add = Form<TFunc_AddObjectQuery>(folder);
    ASSERT_TRUE(add->PrepareNode());
    // Starts at the opposite of the expected value, so the check below fails if the command leaves
    // the argument untouched.
    bool focus = true;
    add->ExecuteModalOK(focus);
    EXPECT_FALSE(focus) << "the tree does not get the focus";
    ASSERT_NE(add->AddedItem, nullptr);
    EXPECT_EQ(add->AddedItem->Obj_Name(), GetResString(2341));
    EXPECT_EQ(DefinitionRows(QStringLiteral("DBDEF")), 1);
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_BuildLocQuery}}));
    // The new node is expected as the folder's last child. The check after it compares pointers:
    // the node must refer to the very definition that was added, not to an equal one.
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(folder->Count() - 1));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->QPrjDefItem, add->AddedItem);
    // The builder the message starts accepts the new query.
    TMethBuildObjectQuery builder;
    builder.SetYOMClass(node);
    builder.Initialize();
    EXPECT_TRUE(builder.PrepareNode());
}

TEST_F(QueryCommands, DeleteRemovesTheDefinitionAndTheNodeButNoObject)
{
    // One object in the register gives the deletion something to spare: with an empty register the
    // row count could not fall, and the comparison at the end would prove nothing.
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Gone"));
    ASSERT_NE(node, nullptr);
    node->TreeViewUI_ExpandNode(false);
    TYOMDB_Objects* folder = ObjectsFolder();
    // Counted after the query was added and its node expanded, so the deletion is the only step
    // that can change the number.
    const int before = folder->Count();
    const qint64 objects = RegisterRows();
    MainTest::CodeRecorder codes;
    auto del = Form<TMethDeleteObjectQuery>(node);
    ASSERT_TRUE(del->PrepareNode());
    EXPECT_EQ(del->QueryName->text(), QStringLiteral("Gone"));
    bool focus = false;
    del->ExecuteModalOK(focus);
    EXPECT_EQ(folder->Count(), before - 1);
    EXPECT_EQ(DefinitionRows(PrjID), 0);
    EXPECT_EQ(RegisterRows(), objects);
    // With no message delivered, value(0) yields a pair of zeros, so the check fails cleanly
    // instead of reading past the end of the list.
    EXPECT_EQ(codes.Delivered().value(0).first, 5) << "the open methods let go first";
}

TEST_F(QueryCommands, GeneratedQueriesAreNeitherBuiltNorDeleted)
{
    // This node comes from the folder itself and has not been stored by AddStoredQuery, which is
    // what the delete, duplicate and build checks must notice.
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(Form<TMethDeleteObjectQuery>(all)->PrepareNode());
    EXPECT_FALSE(Form<TFunc_DuplicateObjectQuery>(all)->PrepareNode());
    TMethBuildObjectQuery builder;
    builder.SetYOMClass(all);
    builder.Initialize();
    EXPECT_FALSE(builder.PrepareNode());
    EXPECT_FALSE(Form<TFunc_AddObjectQuery>(all)->PrepareNode()) << "add is offered on the folder only";
}

TEST_F(QueryCommands, DuplicateInTheProjectAddsAStoredCopyAndSelectsIt)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Twice"));
    auto dup = Form<TFunc_DuplicateObjectQuery>(node);
    ASSERT_TRUE(dup->PrepareNode());
    bool focus = true;
    dup->ExecuteModalOK(focus);
    ASSERT_NE(dup->AddedItem, nullptr);
    EXPECT_EQ(dup->AddedItem->Obj_Name(), QStringLiteral("Twice"));
    EXPECT_EQ(DefinitionRows(PrjID), 2);
    // The copy keeps the name of its source, so the same caption appears twice. Names need not be
    // unique within a project.
    EXPECT_EQ(Captions(*ObjectsFolder()).count(QStringLiteral("Twice")), 2);
}

// Copies into other projects are user queries that have not run, and name
// the target project where the source named its own (conditions and SQL).
TEST_F(QueryCommands, DuplicateIntoProjectsMakesUserQueriesOfTheTargetProject)
{
    // Each new project a second later, so that their IDs differ.
    int seconds = 0;
    Db().SetProjectClock([&seconds] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)).addSecs(++seconds); });
    ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("North"), QStringLiteral("Tester")));
    ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("South"), QStringLiteral("Tester")));
    // A project whose queries are read-only is no target.
    ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("Locked"), QStringLiteral("Tester")));
    // The project is found by its caption, as its ID comes from the clock. PROJECT_FindParams
    // hands out a const object, hence the cast, and the flag is added with | so that the project's
    // other options stay as they are.
    for (TYOMDB_Project* p : DatabaseNode->ProjectNodes())
        if (p->GetUserClassName().contains(QStringLiteral("Locked"))) {
            auto* params = const_cast<TYClass_ProjectParams*>(Db().PROJECT_FindParams(p->PrjID()));
            ASSERT_NE(params, nullptr);
            params->SetPrjOptions(params->PrjOptions() | prjo_QueriesReadOnly);
        }
    auto source = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    source->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    source->FirstSingleQuery()->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.PRJ_ID"),
                                                         QStringLiteral("= '") + PrjID + QStringLiteral("'"),
                                                         true);
    // This second single query, at index 1, holds the project ID in its SQL text, while the first
    // holds it in a condition. The copy therefore has to be corrected in two different places.
    TYClass_YQSingleQuery* sql = source->SingleQueries()->AddQuery();
    sql->SetQueryType(yqsqt_UserSQL);
    sql->UserSQL()->SetSQL(QStringLiteral("SELECT * FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = '") + PrjID +
                           QStringLiteral("'"));
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Copy me"), source.get());
    node->GetObjectQuery()->SetQueryType(yqyqt_User);
    auto dup = Form<TMethDuplicateObjectQuery>(node);
    ASSERT_TRUE(dup->PrepareNode());
    // Three lines are the source project, North and South. Locked is missing because its queries
    // are read-only.
    ASSERT_EQ(dup->PrjView->topLevelItemCount(), 3);
    QStringList targets;
    for (int i = 0; i < dup->PrjView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* line = dup->PrjView->topLevelItem(i);
        // Column 1 holds the project ID. All lines but the source project's are selected, and
        // their IDs are collected in list order.
        line->setSelected(line->text(1) != PrjID);
        if (line->text(1) != PrjID) targets << line->text(1);
    }
    bool focus = false;
    dup->ExecuteModalOK(focus);
    ASSERT_EQ(dup->AddedItems.size(), 2);
    // The copies are written in list order as well, so copy i belongs to targets[i]. If that order
    // changed, a copy would be compared with the wrong project.
    for (int i = 0; i < 2; ++i) {
        TYClass_YQQuery* copy = dup->AddedItems[i]->Obj_Data();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->QueryType(), yqyqt_User);
        EXPECT_FALSE(copy->Executed);
        const QString target = dup->AddedItems[i]->Obj_Data() ? targets.value(i) : QString();
        const QString quoted = QLatin1Char('\'') + target + QLatin1Char('\'');
        EXPECT_EQ(copy->FirstSingleQuery()->Where()->OrAt(0)->Ands()->AndAt(0)->Condition(),
                  QStringLiteral("= ") + quoted);
        EXPECT_TRUE(copy->SingleQueries()->QueryAt(1)->UserSQL()->SQL().endsWith(quoted));
        EXPECT_EQ(DefinitionRows(target), 1);
    }
    EXPECT_EQ(DefinitionRows(PrjID), 1) << "the source stays alone in its project";
}

TEST_F(QueryCommands, NewParametersMakeTheNextRunAskOnce)
{
    NewLocation(QStringLiteral("Well 1"));
    auto source = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    source->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    // The :? in the condition is what makes a run ask for a value; the handler below counts how
    // often that happens.
    source->FirstSingleQuery()->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"),
                                                         QStringLiteral("LIKE :?"), false);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Asks"), source.get());
    int asked = 0;
    // Takes the place of the parameter dialog: it fills in the condition to run with, quotes
    // included, and the bare value, then returns true as a confirmed dialog would.
    QuarvoUIBridge().UIOnInputQueryParams = [&asked](TY_Quarvo*, TY_Quarvo* Single) {
        ++asked;
        auto* a = static_cast<TYClass_YQSingleQuery*>(Single)->Where()->OrAt(0)->Ands()->AndAt(0);
        a->FinalCondition = QStringLiteral("LIKE '%'");
        a->RuntimeParam = QStringLiteral("%");
        return true;
    };
    node->ExecutedObjectQueryNeeded();
    // The count so far is kept rather than assumed, so the later check measures only what the
    // command has caused.
    const int first = asked;
    MainTest::CodeRecorder codes;
    auto params = Form<TFunc_NewQueryParams>(node);
    ASSERT_TRUE(params->PrepareNode());
    bool focus = false;
    params->ExecuteModalOK(focus);
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_Refresh}}));
    // Cleared by hand so that the next call runs the query again. The value given in the first run
    // is still there, so only the command's request can explain another question.
    node->GetObjectQuery()->Executed = false;
    node->ExecutedObjectQueryNeeded();
    EXPECT_EQ(asked, first + 1) << "asked once more, values or not";
    EXPECT_FALSE(node->GetObjectQuery()->GetNewParams) << "a completed run clears the flag";
}

// Needs no fixture and no database: the query classes are registered and the query is built in
// memory.
TEST(QueryCommandsLogic, ProjectIDsAreReplacedOnlyWhereQuoted)
{
    RegisterQuarvoQueriesClasses();
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
    TYClass_YQOr* branch = s->Where()->AddOr();
    branch->AddAnd(QStringLiteral("LOCREG.PRJ_ID"), QStringLiteral("IN ('AB0001', 'XAB0001')"), true);
    branch->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'AB0001%'"), true);
    // Of three places that contain AB0001 only one counts. 'AB0001' has a quote on both sides; in
    // 'XAB0001' an X stands before the ID, and in 'AB0001%' a percent sign follows it. Replacing
    // the bare text would have damaged the last two.
    EXPECT_EQ(ReplaceQueryProjectID(*q, QStringLiteral("AB0001"), QStringLiteral("CD0002")), 1);
    EXPECT_EQ(branch->Ands()->AndAt(0)->Condition(), QStringLiteral("IN ('CD0002', 'XAB0001')"));
    EXPECT_EQ(branch->Ands()->AndAt(1)->Condition(), QStringLiteral("LIKE 'AB0001%'"));
    // The first condition now does contain 'CD0002', yet equal source and target IDs count as no
    // replacement.
    EXPECT_EQ(ReplaceQueryProjectID(*q, QStringLiteral("CD0002"), QStringLiteral("CD0002")), 0);
}
