// The maintenance actions of an open database, started from its node as the
// main window starts them: the one action listed, its frame with the stored
// queries and groups of the database, the execute button's caption.
#include "commands/database/DatabaseCommandsTestSupport.h"
#include "commands/database/Meth_DatabaseActions.h"

#include "core/TQuarvoStream.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace DatabaseCommandsTest;

namespace {

// Starts the window on a test database and copies what it shows into a TSeen, so that a test can
// compare plain values after the window has closed.
class DatabaseActionsWindow : public DatabaseCommands {
protected:
    void SetUp() override
    {
        DatabaseCommands::SetUp();
        // The frames are linked to the classes registered when they are added.
        RegisterQuarvoDatabaseClasses();
        registerModelEditorFrames();
        RegisterPropertyFrames();
        CreateUsersAndGroups();
    }
    void TearDown() override
    {
        // Undoes SetUp from its end: the users and groups go before the base fixture is taken
        // down.
        FreeUsersAndGroups();
        DatabaseCommands::TearDown();
    }
    // A stored definition of the open database, without a query stream.
    static void AddDefinition(TYClass_Database& Database, const QString& Pool, int ID, const QString& Kind,
                              const QString& Name)
    {
        // A table name cannot be a bound parameter, so arg() puts it into the statement; the four
        // values are bound by name.
        Database.YDODatabase()->ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME) VALUES (:P, :I, :K, :N)")
                .arg(Database.SQL_GetTableName(QStringLiteral("PRJDEFS"))),
            {{QStringLiteral("P"), Pool},
             {QStringLiteral("I"), ID},
             {QStringLiteral("K"), Kind},
             {QStringLiteral("N"), Name}});
    }
    // What the window shows while it is open.
    struct TSeen {
        QStringList Actions;
        QString Execute;
        bool ExecuteEnabled = false;
        // Stays empty when the expected view is not found, which makes the comparison in the test
        // fail.
        QString FrameClass;
        QStringList Rows;
        QString Title;
    };
    TSeen Open(TYOMDB_Database* Node, bool Screenshot = false)
    {
        TSeen seen;
        // The callback fills seen by reference while the window is up. If it never runs, the
        // caller gets the empty defaults.
        Start(CWT_DatabaseActions, Node, [&](TQuarvoMethodForm& Form) {
            // A cast to a reference throws when the form is of another class, so a wrong window
            // cannot pass unnoticed.
            auto& f = dynamic_cast<TMethDatabaseActions&>(Form);
            f.show();
            // The frame is made once the panel's tree has selected the action.
            QTest::qWait(50);
            seen.Title = f.windowTitle();
            for (int i = 0; i < f.ActionListView->count(); ++i)
                seen.Actions << f.ActionListView->item(i)->text();
            seen.Execute = f.Btn_Ok->text();
            seen.ExecuteEnabled = f.Btn_Ok->isEnabled();
            // An EXPECT, because GoogleTest's ASSERT macros return without a value and do not
            // compile in a lambda that returns int.
            EXPECT_EQ(f.ClassEditPanel()->FrameHandler()->ActivePropertyFrames().size(), 1u);
            for (auto* view : f.PNClass->findChildren<TYFRM_DatabaseAction_QueryGroupRestrictionView*>()) {
                seen.FrameClass = QStringLiteral("TYFRM_DatabaseAction_QueryGroupRestrictionView");
                for (int i = 0; i < view->List->topLevelItemCount(); ++i)
                    seen.Rows << view->List->topLevelItem(i)->text(1);
            }
            if (Screenshot) WidgetTest::SaveScreenshot(&f, QStringLiteral("database-actions"));
            // This button rejects the dialog, so the window ends without Execute.
            f.ButtonClose->click();
            return 0;
        });
        return seen;
    }
};

}  // namespace

// Two of the three definitions must appear: LOCQUERY "Boreholes" and MESGROUP "Wells" become rows,
// while the LAYOUTDEF entry lies in the same pool and differs in kind, so it has to be left out.
TEST_F(DatabaseActionsWindow, TheOneActionShowsTheStoredQueriesAndGroupsOfTheOpenDatabase)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_NE(geo, nullptr);
    AddDefinition(*geo->FDatabase, QStringLiteral("DBDEF"), 1, QStringLiteral("LOCQUERY"),
                  QStringLiteral("Boreholes"));
    AddDefinition(*geo->FDatabase, QStringLiteral("DBDEF"), 2, QStringLiteral("MESGROUP"),
                  QStringLiteral("Wells"));
    AddDefinition(*geo->FDatabase, QStringLiteral("DBDEF"), 3, QStringLiteral("LAYOUTDEF"),
                  QStringLiteral("not a query"));
    const TSeen seen = Open(geo);
    EXPECT_EQ(Shown, 1);
    // The three dots are not part of the resource text; InitMethodForm appends them.
    EXPECT_EQ(seen.Title, QStringLiteral("Maintain and optimize database..."));
    EXPECT_EQ(seen.Actions, QStringList{QStringLiteral("Permissions for queries and object groups")});
    EXPECT_EQ(seen.Execute, QStringLiteral("Execute"));
    EXPECT_TRUE(seen.ExecuteEnabled);
    EXPECT_EQ(seen.FrameClass, QStringLiteral("TYFRM_DatabaseAction_QueryGroupRestrictionView"));
    EXPECT_EQ(seen.Rows, (QStringList{QStringLiteral("Boreholes"), QStringLiteral("Wells")}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// PrepareNode returns false for a node without an open connection, so no window may appear and the
// callback is there just to fill the parameter.
TEST_F(DatabaseActionsWindow, AClosedDatabaseIsRefused)
{
    TYOMDB_Database* geo = Node(QStringLiteral("Geo"));
    ASSERT_NE(geo, nullptr);
    // Secures the premise: with an open connection, the count of 0 below would not show that a
    // closed one is refused.
    ASSERT_FALSE(geo->ConnectionIsOpen());
    Start(CWT_DatabaseActions, geo, [](TQuarvoMethodForm&) { return 0; });
    EXPECT_EQ(Shown, 0);
}

using CommandsScreenshotsActions = DatabaseActionsWindow;

// The alias gives this test a suite name of its own on the same fixture, so a test filter can pick
// it apart from the checks above.
TEST_F(CommandsScreenshotsActions, DatabaseActions)
{
    // Without a folder for the pictures the test is reported as skipped, not as failed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_NE(geo, nullptr);
    AddDefinition(*geo->FDatabase, QStringLiteral("DBDEF"), 1, QStringLiteral("LOCQUERY"),
                  QStringLiteral("Boreholes"));
    // The returned values are not compared here, but the check inside Open for exactly one active
    // frame still counts.
    Open(geo, true);
}
