// The condition "ProjectListWhere" of the view properties on every database
// system: in the plain run on SQLite, in the server suites
// (quarvo_commands_database_postgresql, ..._mariadb, ..._firebird, ..._odbc)
// against the server their fixture started. The condition runs as one read
// inside the layer's read-only unit; one the database refuses is told once
// and the node shows no projects.
#include "commands/database/DatabaseCommandsTestSupport.h"
#include "commands/database/Meth_DatabaseActions.h"
#include "commands/database/Meth_DatabaseProperties.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"

#include <QLineEdit>
#include <QPushButton>

using namespace DatabaseCommandsTest;

namespace {

// Writes CONFIG/Server.CON for the database system under test and registers the projects P1 and P2
// there, so that the tests can work on the node Server. The tables are dropped before and after
// each test, because a server's database keeps its rows from one test to the next.
class CommandsDatabaseSystemsProjectList : public DatabaseCommands {
protected:
    void SetUp() override
    {
        DatabaseCommands::SetUp();
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        // The skip leaves SetUp before anything is written. GoogleTest still calls TearDown, which
        // is why that method looks at Connection again.
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Server.CON")));
        // The two projects, as an older program registered them: their IDs
        // shorter than six characters.
        QuarvoPtr<TYClass_Database> db = Fresh();
        // Tables left by a run that was broken off would add their own rows to the two projects
        // and spoil the counts, so the structure is built from nothing.
        DropTables(*db);
        db->STRUCTURE_PrepareDatabase();
        db->PRJMAN_Prepare();
        TYDOBASDatabase& link = *db->YDODatabase();
        // The schema prefix depends on the system and its settings, so the table name is asked of
        // the link and not written into the SQL text.
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOCPRMGR"));
        for (const char* id : {"P1", "P2"})
            link.ExecuteSQL(QStringLiteral("INSERT INTO ") + table +
                                QStringLiteral(" (PRJ_ID, PRJ_NAME, PRJ_USER) VALUES (:ID, :NAME, :AUTHOR)"),
                            {{QStringLiteral("ID"), QString::fromLatin1(id)},
                             {QStringLiteral("NAME"), QStringLiteral("Site ") + QString::fromLatin1(id)},
                             {QStringLiteral("AUTHOR"), QStringLiteral("Ann")}});
        // Setting up uses a connection of its own, closed here; the node under test opens another
        // one.
        link.YDO_CloseDataBase();
    }
    void TearDown() override
    {
        DatabaseCommands::TearDown();
        // After a skipped SetUp there is no connection string, so nothing can be opened and
        // nothing was created.
        if (Connection.isEmpty()) return;
        QuarvoPtr<TYClass_Database> db = Fresh();
        DropTables(*db);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    // Returns a database object with an open connection that is independent of the tree's node.
    // The physical link has to be created before YDODatabase() can be used to open it, and the
    // callers close the connection themselves.
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        return db;
    }
    // Needs an open link in Db. The names get the schema prefix of that link, so the tables
    // dropped are the ones the set-up created through the same settings.
    static void DropTables(TYClass_Database& Db)
    {
        TYDOBASDatabase& link = *Db.YDODatabase();
        QStringList names;
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
    }
    // The condition typed into the view properties, confirmed with OK.
    void SetCondition(TYOMDB_Database& Node, const QString& Condition)
    {
        // The cast to a reference throws when the method handler opens another window than the
        // expected one, so a wrong binding cannot pass unnoticed. The callback gives 1 for an
        // accepted window and 0 otherwise.
        Start(CWT_DBPropertys, &Node, [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethDatabaseProperties&>(Form);
            f.EDWhere->setText(Condition);
            f.ButtonOK->click();
            return f.result() == QDialog::Accepted ? 1 : 0;
        });
    }
    // Keeps the order of the node's projects, which the comparisons below check along with the
    // IDs.
    QStringList ProjectIDs(TYOMDB_Database& Node)
    {
        QStringList ids;
        for (TYOMDB_Project* p : Node.ProjectNodes())
            ids << p->PrjID();
        return ids;
    }
    // Counts over a second connection, so the number comes from the table itself and owes nothing
    // to the node's condition or its project list.
    qint64 StoredProjects()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        TYDOBASDatabase& link = *db->YDODatabase();
        const qint64 n =
            link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                           link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOCPRMGR")),
                                       {})
                .toLongLong();
        link.YDO_CloseDataBase();
        return n;
    }

    QString Connection;
};

}  // namespace

// Takes one open node through five states: no condition, a valid one, a syntax error, two
// statements, and none again. Reported is never cleared in between, so its expected size runs 0,
// 1, 2 and stays 2.
TEST_F(CommandsDatabaseSystemsProjectList, TheConditionLimitsTheProjectsAndARefusedOneIsToldOnce)
{
    TYOMDB_Database* server = Node(QStringLiteral("Server"));
    ASSERT_TRUE(server);
    server->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(server->ConnectionIsOpen());
    EXPECT_EQ(ProjectIDs(*server), (QStringList{QStringLiteral("????P1"), QStringLiteral("????P2")}));

    // The condition is evaluated by the database and therefore compares the stored P1, not the
    // filled-up ID the node shows.
    SetCondition(*server, QStringLiteral("PRJ_ID = 'P1'"));
    EXPECT_EQ(ProjectIDs(*server), QStringList{QStringLiteral("????P1")});
    EXPECT_TRUE(Reported.isEmpty()) << Reported.join(QLatin1Char('\n')).toStdString();

    // A syntax error: the database's message once, no projects, the database
    // still open for the user to correct the condition.
    SetCondition(*server, QStringLiteral("PRJ_ID = "));
    EXPECT_EQ(Reported.size(), 1) << Reported.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ProjectIDs(*server).isEmpty());
    EXPECT_TRUE(server->ConnectionIsOpen());
    // Asking for the methods and expanding again are both occasions to read the projects once
    // more; neither may repeat the message.
    server->GetMethodList();
    server->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Reported.size(), 1) << "told once";

    // A second statement behind the condition never runs.
    SetCondition(*server, QStringLiteral("PRJ_ID = 'P1'; DELETE FROM ") +
                              server->FDatabase->YDODatabase()->YDO_GetSchemaPrefixTabName(
                                  QStringLiteral("LOCPRMGR")));
    EXPECT_EQ(Reported.size(), 2);
    EXPECT_TRUE(ProjectIDs(*server).isEmpty());
    // Both rows still stand in the table, which an empty project list on the node alone would not
    // prove.
    EXPECT_EQ(StoredProjects(), 2);

    // An emptied condition lifts the restriction, and the node recovers without being closed and
    // opened again.
    SetCondition(*server, QString());
    EXPECT_EQ(ProjectIDs(*server), (QStringList{QStringLiteral("????P1"), QStringLiteral("????P2")}));
    EXPECT_EQ(Reported.size(), 2);
    // The refusals above were collected in Reported; Errors has to stay empty through all of them.
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// The maintenance actions of the server's database, started from its node:
// the one action's frame lists the stored queries and groups of that
// database and no other definition.
using CommandsDatabaseSystemsActions = CommandsDatabaseSystemsProjectList;

// Stores three definitions through the node's own open link, then reads the captions out of the
// frames while the actions window is up.
TEST_F(CommandsDatabaseSystemsActions, TheActionsWindowListsTheStoredQueriesOfTheDatabase)
{
    RegisterQuarvoDatabaseClasses();
    registerModelEditorFrames();
    RegisterPropertyFrames();
    CreateUsersAndGroups();
    TYOMDB_Database* server = Node(QStringLiteral("Server"));
    ASSERT_TRUE(server);
    server->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(server->ConnectionIsOpen());
    TYDOBASDatabase& link = *server->FDatabase->YDODatabase();
    const QString table = server->FDatabase->SQL_GetTableName(QStringLiteral("PRJDEFS"));
    // The first two kinds belong in the window's lists. The third row is the counterexample: it
    // lies in the same table under the same PRJ_ID and differs in its kind, so a list that ignored
    // OBJ_DESC would show it.
    const struct {
        int ID;
        const char* Kind;
        const char* Name;
    } rows[] = {
        {1, "LOCQUERY", "Server boreholes"}, {2, "MESGROUP", "Server wells"}, {3, "YLQEXEC", "a query run"}};
    for (const auto& r : rows)
        link.ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME) VALUES (:P, :I, :K, :N)")
                .arg(table),
            {{QStringLiteral("P"), QStringLiteral("DBDEF")},
             {QStringLiteral("I"), r.ID},
             {QStringLiteral("K"), QString::fromLatin1(r.Kind)},
             {QStringLiteral("N"), QString::fromLatin1(r.Name)}});
    QStringList listed;
    Start(CWT_DatabaseActions, server, [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethDatabaseActions&>(Form);
        // The search goes through the nested children of the panel, so the entries of several such
        // frames end up in one list. Column 1 has to hold the name.
        for (auto* view : f.PNClass->findChildren<TYFRM_DatabaseAction_QueryGroupRestrictionView*>())
            for (int i = 0; i < view->List->topLevelItemCount(); ++i)
                listed << view->List->topLevelItem(i)->text(1);
        return 0;
    });
    EXPECT_EQ(Shown, 1);
    // Sorted, so that the check does not depend on the order of the frames or of the rows the
    // database returns.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Server boreholes"), QStringLiteral("Server wells")}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    FreeUsersAndGroups();
}
