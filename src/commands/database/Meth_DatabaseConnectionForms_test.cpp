/*
 * Drives the windows that create, change and delete database connections, the dialog that chooses
 * a database and the connection string editor. A typical test writes its connection keys, calls
 * Build to get the tree from them, opens a window on a node and calls its click handlers directly.
 * Results are then read back from the stored keys, the files, the tree nodes and the list of
 * databases. RecordingDialogs stands in for message boxes: it gives a preset answer and keeps the
 * texts shown. Hooks such as the installed string editor are global and are put back by the tests
 * that set them.
 */
#include "commands/database/Dlg_Allg_SelectDB.h"
#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseDeleteRules.h"
#include "commands/database/Meth_DatabaseTestConnection.h"
#include "commands/database/Quarvo_CommandsDatabase.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/TFunc_ObjectManager.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// GoogleTest makes a new instance for each test, so Dialogs starts with no messages and no answer
// left from another test.
class ConnectionForms : public MainTest::DatabaseBranch {
protected:
    // The base must be set up first, then the texts are replaced by short ones the tests can
    // search for. The '%s' takes the connection name: text 3070 with Geo2 is found as "created
    // 'Geo2'".
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        texts.Set(3070, QStringLiteral("created '%s'"));
        texts.Set(3075, QStringLiteral("changed '%s'"));
        texts.Set(7687, QStringLiteral("file deleted"));
        texts.Set(4630, QStringLiteral("delete '%s' ?"));
        texts.Set(6126, QStringLiteral("Choose a database file"));
        texts.Set(6128, QStringLiteral("Create a database file"));
    }
    // A user connection to an SQLite file, listed as reading the settings
    // lists it.
    void AddUserConnection(const QString& Name, const QString& Connection)
    {
        WriteConnectionKey(Name, Connection);
    }
    TYOMDB_Database* NodeOf(TYOMDB_Databases* Node, const QString& Name)
    {
        return Node->FindDatabaseByName(Name);
    }
    // Brings a window to the state just before PrepareNode, which is left to the caller because
    // some tests expect it to refuse the node. The caller owns the form, while the node stays with
    // the tree and must outlive it.
    template <class Form>
    std::unique_ptr<Form> Open(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<Form>();
        form->Initialize();
        form->SetYOMClass(Node);
        return form;
    }
    void TearDown() override
    {
        // Has to come before the base's TearDown, so that a connection test still running does not
        // meet an installation that is being taken down.
        WaitForConnectionTests();
        DatabaseBranch::TearDown();
    }
    // Matches a part of any message recorded so far, not just the last one. A test that must tie a
    // message to one step clears Dialogs.Shown first.
    bool ShownWith(const QString& Part) const
    {
        for (const QString& line : Dialogs.Shown)
            if (line.contains(Part)) return true;
        return false;
    }
    // Reads the settings file raw, past any decoding. A file that can't be opened gives an empty
    // array, which holds no text at all, so a check that something is absent needs an earlier
    // check that it was present.
    QByteArray StoreBytes()
    {
        QFile store(Installation.Store().Store().FileName());
        return store.open(QIODevice::ReadOnly) ? store.readAll() : QByteArray();
    }
    RecordingDialogs Dialogs;
};

// Checks that registration fills the global bindings: a form for each of the two commands, the
// string editor and the editor's test function. The last one shows in TestOpen, which has to fail
// with a message for an unknown DriverID.
TEST_F(ConnectionForms, TheStartUpBindsTheWindows)
{
    RegisterQuarvoDatabaseCommands();
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_DBConnectionCreate));
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_DBConnectionDelete));
    EXPECT_NE(QuarvoConnectionStringEditor(), nullptr);
    // The editor's Test now opens: a string of no known system fails with
    // the layer's message.
    TYDO_ConnectionStringEditModel model(QStringLiteral("DriverID=Nope;Database=x"));
    QString error;
    EXPECT_FALSE(model.TestOpen(error));
    EXPECT_FALSE(error.isEmpty());
    // Both hooks would otherwise stay installed for the tests that run later in the same process.
    SetQuarvoConnectionStringEditor(nullptr);
    SetQuarvoConnectionTestOpen({});
}

// Follows a new database from the window to an open connection: cancelled save dialog, created
// file, stored key, selected node, opening and closing.
TEST_F(ConnectionForms, ANewSQLiteDatabaseBecomesAConnectionThatOpens)
{
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseCreateConnection>(node);
    ASSERT_TRUE(form->PrepareNode());
    // Bound to the node that holds the databases, the window creates; bound to a single database
    // node it changes that one, as the change test shows.
    EXPECT_EQ(form->FModus, Modus_Create);
    EXPECT_TRUE(form->Panel_ConfigureDesktopDB->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel_ConfigureClientServerDB->isVisibleTo(form.get()));
    // The spaces are there to be trimmed: message, key and node are all looked up below as "Geo2".
    form->Edit_DBName->setText(QStringLiteral("  Geo2  "));
    form->RdB_DBCreate->setChecked(true);
    // The radio button decides which file button is usable, so it has to be checked before a file
    // can be created.
    EXPECT_TRUE(form->Btn_DBCreate->isEnabled());
    EXPECT_FALSE(form->Btn_DBSelect->isEnabled());

    const QString file = Installation.Q(QStringLiteral("geo2.sqlite"));
    // Cancel in the save dialog: no file, the prompt stays.
    form->SaveFileDialog = [](const QString&, QString&) { return false; };
    form->Btn_DBCreateClick();
    // FCreateDBFile is the prompt text, so this equality means that no file has been taken over.
    EXPECT_EQ(form->Lab_DBCreate->text(), form->FCreateDBFile);
    EXPECT_FALSE(QFile::exists(file));

    form->SaveFileDialog = [&](const QString&, QString& Name) {
        Name = file;
        return true;
    };
    form->Btn_DBCreateClick();
    // The file exists before OK is pressed. The window therefore has to know at its end whether to
    // keep it, which Finalize is checked for below.
    ASSERT_TRUE(QFile::exists(file));
    form->BtnOKClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("created 'Geo2'")));
    bool treeFocus = false;
    form->ExecuteModalOK(treeFocus);
    form->Finalize();
    EXPECT_TRUE(QFile::exists(file)) << "the file of a stored connection stays";

    // The key holds exactly the driver and the chosen path; with no secret in the string it can be
    // compared as it stands.
    EXPECT_EQ(ReadConnectionKey(QStringLiteral("Geo2")), QStringLiteral("DriverID=SQLite;Database=") + file);
    TYOMDB_Database* added = NodeOf(node, QStringLiteral("Geo2"));
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->TreeViewUI_NodeIsSelected());
    // Expanding the node is what opens the database; nothing before this line has to have opened
    // it.
    added->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(added->FDatabase);
    EXPECT_TRUE(added->FDatabase->IsOpen());
    added->Close();
    EXPECT_FALSE(added->FDatabase->IsOpen());
}

// Covers both sides of file ownership: a file the window made itself goes when the window is
// cancelled, while one that was there before is refused and never overwritten.
TEST_F(ConnectionForms, AFileMadeForACancelledWindowIsRemovedAndAnExistingOneKept)
{
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseCreateConnection>(node);
    ASSERT_TRUE(form->PrepareNode());
    form->RdB_DBCreate->setChecked(true);
    const QString existing = Installation.Q(QStringLiteral("kept.sqlite"));
    Installation.Write(QStringLiteral("kept.sqlite"), "precious");
    QString answer = existing;
    form->SaveFileDialog = [&](const QString&, QString& Name) {
        Name = answer;
        return true;
    };
    // The refusal comes as an exception. The label must still show the prompt and the file its old
    // bytes, so that a later OK can't register the refused file.
    EXPECT_THROW(form->Btn_DBCreateClick(), EQuarvoError);
    EXPECT_EQ(form->Lab_DBCreate->text(), form->FCreateDBFile);
    EXPECT_EQ(Installation.Read(QStringLiteral("kept.sqlite")), QByteArray("precious"));

    answer = Installation.Q(QStringLiteral("new.sqlite"));
    form->Btn_DBCreateClick();
    ASSERT_TRUE(QFile::exists(answer));
    // Plays Cancel. The file is looked for after Finalize, when the window has finished its
    // cleaning up.
    form->reject();
    form->Finalize();
    EXPECT_FALSE(QFile::exists(answer));
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("new")));
}

// Renames a connection whose password the window shows only as a mask, and checks that the real
// password moves along to the new key.
TEST_F(ConnectionForms, ChangeModeShowsTheMaskAndKeepsTheStoredPassword)
{
    AddUserConnection(QStringLiteral("Pg"),
                      QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=Zq8-secret"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* pg = NodeOf(node, QStringLiteral("Pg"));
    ASSERT_TRUE(pg);
    auto form = Open<TMethDatabaseCreateConnection>(pg);
    ASSERT_TRUE(form->PrepareNode());
    EXPECT_EQ(form->FModus, Modus_Change);
    EXPECT_TRUE(form->RB_UseConnectionString->isChecked());
    // The mask stays in the edit field and goes back through OK unchanged. Storing the field
    // literally would make the password "***", so the stored value has to be put back in its
    // place.
    EXPECT_EQ(form->P2_EdtConnectionString->text(),
              QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=***"));
    form->Edit_DBName->setText(QStringLiteral("Pg2"));
    form->BtnOKClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("changed 'Pg2'")));
    // A rename moves the key: "Pg" must be gone, or the same connection would be listed twice at
    // the next reading.
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Pg")));
    // The stored text carries the password in protected form, so it is turned back into clear text
    // before the comparison.
    EXPECT_EQ(ClearConnectionText(ReadConnectionKey(QStringLiteral("Pg2"))),
              QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=Zq8-secret"));
    EXPECT_FALSE(Installation.Store().Store().FileName().isEmpty());
    QFile store(Installation.Store().Store().FileName());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store.readAll().contains("Zq8-secret"));
    // The node fetched before the change is still valid and its database carries the new name,
    // without the tree being built again.
    EXPECT_EQ(pg->FDatabase->DatabaseName(), QStringLiteral("Pg2"));
}

// Compares a server connection, which has no file, with an SQLite one in the same window class,
// then deletes both: first a refused question, then a confirmed one.
TEST_F(ConnectionForms, DeleteWindowShrinksWithoutAFileAndDeletesAConfirmedOne)
{
    // The call returns a connection string, not a path, although the variable is named file. The
    // path is taken from its Database value on the next line.
    const QString file = CreateEmptyQuarvoDatabase(Installation.Q(QStringLiteral("lite.sqlite")));
    const QString liteFile = TYDO_ConnectionString(file).Value(u"Database");
    AddUserConnection(QStringLiteral("Lite"), file);
    AddUserConnection(QStringLiteral("Pg"), QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=geo"));
    // Puts a dummy file at the name of each side file, so that the check after the deletion has
    // something that can vanish.
    for (const QString& side : SQLiteSideFiles(liteFile))
        Installation.Write(QFileInfo(side).fileName(), "x");
    TYOMDB_Databases* node = Build();

    auto server = Open<TMethDatabaseDeleteConnection>(NodeOf(node, QStringLiteral("Pg")));
    ASSERT_TRUE(server->PrepareNode());
    EXPECT_TRUE(server->DBFile.isEmpty());
    auto lite = Open<TMethDatabaseDeleteConnection>(NodeOf(node, QStringLiteral("Lite")));
    ASSERT_TRUE(lite->PrepareNode());
    EXPECT_EQ(lite->DBFile, liteFile);
    EXPECT_EQ(lite->LabFilename->toolTip(), liteFile.toUpper());
    EXPECT_FALSE(server->CBxDeleteFile->isVisibleTo(server.get()));
    EXPECT_EQ(lite->width(), server->width());
    // Hiding the file panel must also give back the one layout gap beside it. With a panel hint of
    // 40 and a spacing of 6, the SQLite window is 46 higher than the server one.
    EXPECT_EQ(lite->height() - server->height(),
              lite->Panel_File->sizeHint().height() + lite->layout()->spacing());

    // No to the question: nothing changes.
    lite->CBxDeleteFile->setChecked(true);
    // The answer is set before the click, because the question is asked and answered inside
    // BtnOKClick.
    Dialogs.Answer = mrNo;
    lite->BtnOKClick();
    EXPECT_EQ(Dialogs.LastDefaultPos, MsgDlgDefaultButtonPos(Dialogs.LastButtons, mbNo))
        << "No is the default";
    // The buttons are a set with one bit per button, so equality proves that Yes and No were
    // offered and nothing else.
    EXPECT_EQ(Dialogs.LastButtons, (1u << mbYes) | (1u << mbNo));
    EXPECT_TRUE(QFile::exists(liteFile));
    EXPECT_TRUE(ConnectionKeyExists(QStringLiteral("Lite")));
    ASSERT_TRUE(NodeOf(node, QStringLiteral("Lite")));

    // The same window is used again, so a No must have left its node, its path and the ticked box
    // intact.
    Dialogs.Answer = mrYes;
    lite->BtnOKClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("file deleted")));
    EXPECT_FALSE(QFile::exists(liteFile));
    for (const QString& side : SQLiteSideFiles(liteFile))
        EXPECT_FALSE(QFile::exists(side));
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Lite")));
    // The connection has to leave three places together: the stored key, the tree and the list of
    // databases. One left behind would offer a database that no longer exists.
    EXPECT_FALSE(NodeOf(node, QStringLiteral("Lite")));
    EXPECT_FALSE(QuarvoDatabases()->FindDataBase(QStringLiteral("Lite")));

    // The server's connection goes without touching any file.
    server->BtnOKClick();
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Pg")));
    EXPECT_FALSE(NodeOf(node, QStringLiteral("Pg")));
}

// Lists two stored connections of different kinds, expects just the one of the FireDAC kind, and
// then tries the ways to leave the dialog with and without a selection.
TEST_F(ConnectionForms, TheSelectDatabaseDialogListsOnlyFireDACDatabases)
{
    AddUserConnection(QStringLiteral("Lite"), QStringLiteral("DriverID=SQLite;Database=/d/l.sqlite"));
    // Written under the value ADOConnection, so it is a stored database of another kind. The count
    // of 1 below proves that it was left out.
    RegWriteString(QStringLiteral("Database"), QStringLiteral("Old"), QStringLiteral("ADOConnection"),
                   QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/o.mdb"));
    Build();
    TDlg_Allg_SelectDB dialog;
    // Called directly because this dialog is never shown; the list is checked straight afterwards.
    dialog.FormShow();
    ASSERT_EQ(dialog.DBListView->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.DBListView->topLevelItem(0)->text(0), QStringLiteral("Lite"));
    EXPECT_FALSE(dialog.ButtonOk->isEnabled());
    // A double click on empty space before any selection does nothing.
    dialog.DBListViewDblClick(nullptr);
    dialog.ButtonOKClick();
    // Rejected is also the value a QDialog starts with, so this shows that neither call accepted
    // the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.SelectedName.isEmpty());
    dialog.DBListView->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dialog.ButtonOk->isEnabled());
    dialog.DBListViewDblClick(dialog.DBListView->topLevelItem(0));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedName, QStringLiteral("Lite"));

    // Cancel: false and an empty name.
    QTimer::singleShot(0, [] {
        if (auto* open = qobject_cast<TDlg_Allg_SelectDB*>(QApplication::activeModalWidget()))
            open->ButtonCancel->click();
    });
    // Starts with a text, so that the empty name afterwards shows that Cancel cleared it.
    QString name = QStringLiteral("x");
    // The call blocks in the dialog's own event loop. The timer queued before it fires there and
    // presses Cancel; queued after it, the test would hang.
    EXPECT_FALSE(SelectDatabaseDlg(2054, name));
    EXPECT_TRUE(name.isEmpty());
}

// Checks the editor's rows against its model, then its use through the installed hook.
TEST_F(ConnectionForms, TheEditorMasksSecretsAndOffersOnlyPresentDrivers)
{
    TYDO_ConnectionStringEditModel model(QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=Zq8-secret"));
    TDlg_ConnectionStringEditor dialog(model);
    const QStringList ids = TDlg_ConnectionStringEditor::AvailableDriverIDs();
    EXPECT_TRUE(ids.contains(QStringLiteral("SQLite")));
    // Each offered ID is translated to its Qt driver name and looked up there, so the test holds
    // on machines with different sets of drivers.
    for (const QString& id : ids)
        EXPECT_TRUE(
            QSqlDatabase::isDriverAvailable(YDO_ConnectionTarget(QStringLiteral("DriverID=") + id).QtDriver))
            << qPrintable(id);
    // A row is found by its parameter name, which serves as the object name of its edit field.
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
    ASSERT_TRUE(password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    auto* server = dialog.findChild<QLineEdit*>(QStringLiteral("Server"));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->echoMode(), QLineEdit::Normal);
    server->setText(QStringLiteral("db.example"));
    // Writes the fields back to the model. The password row was not touched, and its value must
    // come through in clear, not as a mask.
    dialog.ApplyRows();
    EXPECT_EQ(model.Value(QStringLiteral("Server")), QStringLiteral("db.example"));
    EXPECT_EQ(model.Value(QStringLiteral("Password")), QStringLiteral("Zq8-secret"));

    // Through the installed editor, Cancel leaves the string as it was.
    RegisterQuarvoDatabaseCommands();
    // Has to be queued before EditConnectionStringDlg, which does not return until the dialog is
    // closed.
    QTimer::singleShot(0, [] {
        if (auto* open = qobject_cast<TDlg_ConnectionStringEditor*>(QApplication::activeModalWidget()))
            open->BtnCancel->click();
    });
    const QString text = QStringLiteral("DriverID=SQLite;Database=/d/x.db");
    EXPECT_EQ(EditConnectionStringDlg(text), text);
    SetQuarvoConnectionStringEditor(nullptr);
    SetQuarvoConnectionTestOpen({});
}

// Tries names that can't be stored and expects one message each, with the window still open and
// the entries kept for correction.
TEST_F(ConnectionForms, ARefusalKeepsTheWindowOpenWithItsValues)
{
    AddUserConnection(QStringLiteral("GEO"), QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseCreateConnection>(node);
    ASSERT_TRUE(form->PrepareNode());
    form->RB_UseConnectionString->setChecked(true);
    form->P2_EdtConnectionString->setText(QStringLiteral("DriverID=PG;Server=h"));
    // An empty name, one with a colon, and one that differs from the stored "GEO" only in case,
    // which therefore must count as a duplicate.
    for (const char* name : {"", "A:B", "geo"}) {
        SCOPED_TRACE(name);
        // Cleared in each round, so that a size of 1 means one message for this name and not a sum
        // over the rounds.
        Dialogs.Shown.clear();
        form->Edit_DBName->setText(QString::fromUtf8(name));
        form->BtnOKClick();
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_NE(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->Edit_DBName->text(), QString::fromUtf8(name));
        EXPECT_EQ(form->P2_EdtConnectionString->text(), QStringLiteral("DriverID=PG;Server=h"));
        EXPECT_TRUE(form->RB_UseConnectionString->isChecked());
    }
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("A:B")));
    // Just "GEO" is left: none of the three attempts added a database to the list.
    EXPECT_EQ(QuarvoDatabases()->Count(), 1);
}

// Compares the message of the Test button with that of the real opening, for two strings that are
// expected to fail at both.
TEST_F(ConnectionForms, AStringNoSystemOrDriverServesFailsAtTestAndAtOpening)
{
    TYOMDB_Databases* node = Build();
    int n = 0;
    for (const char* text : {"DriverID=Nope;Database=x", "DriverID=Ora;Database=db"}) {
        SCOPED_TRACE(text);
        auto form = Open<TMethDatabaseCreateConnection>(node);
        ASSERT_TRUE(form->PrepareNode());
        // Gives Bad1 and Bad2. The names must differ because the first connection stays in the
        // same tree during the second round.
        const QString name = QStringLiteral("Bad%1").arg(++n);
        form->Edit_DBName->setText(name);
        form->RB_UseConnectionString->setChecked(true);
        form->P2_EdtConnectionString->setText(QString::fromUtf8(text));
        QString atTest;
        // Written as try and catch because the message is needed later. ADD_FAILURE covers the
        // case in which the click returns without throwing.
        try {
            form->P2_BtnTestClick();
            ADD_FAILURE() << "the test passed";
        } catch (const EQuarvoError& e) {
            atTest = e.Message();
        }
        EXPECT_FALSE(atTest.isEmpty());
        EXPECT_NE(form->result(), QDialog::Accepted);
        EXPECT_FALSE(ShownWith(QStringLiteral("successful")));
        EXPECT_FALSE(ConnectionKeyExists(name)) << "a test stores nothing";
        // Stored all the same (the Part registers what it is given); the
        // opening gives the same message.
        form->BtnOKClick();
        ASSERT_EQ(form->result(), QDialog::Accepted);
        TYOMDB_Database* added = node->FindDatabaseByName(name);
        ASSERT_TRUE(added);
        try {
            added->TreeViewUI_ExpandNode(false);
            ADD_FAILURE() << "the opening passed";
        } catch (const EQuarvoError& e) {
            // The same text at both places shows a user that the test and the opening failed for
            // the same reason.
            EXPECT_EQ(e.Message(), atTest);
        }
        EXPECT_FALSE(added->FDatabase->IsOpen());
        form->Finalize();
    }
}

// Registers a text file under a database name. The window takes the choice as it is, and the
// refusal comes when the node is opened.
TEST_F(ConnectionForms, AChosenFileThatIsNoDatabaseIsRegisteredAndRefusedAtOpening)
{
    Installation.Write(QStringLiteral("notes.sqlite"), "just some notes, no database");
    const QString file = Installation.Q(QStringLiteral("notes.sqlite"));
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseCreateConnection>(node);
    ASSERT_TRUE(form->PrepareNode());
    form->Edit_DBName->setText(QStringLiteral("Notes"));
    QString offered;
    form->OpenFileDialog = [&](const QString& Filters, QString& Name) {
        offered = Filters;
        Name = file;
        return true;
    };
    form->Btn_DBSelectClick();
    EXPECT_TRUE(offered.startsWith(QStringLiteral("SQLite database (*.sqlite;*.db)")))
        << offered.toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("*.MDB;*.ACCDB")));
    form->BtnOKClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    TYOMDB_Database* added = node->FindDatabaseByName(QStringLiteral("Notes"));
    ASSERT_TRUE(added);
    try {
        added->TreeViewUI_ExpandNode(false);
        ADD_FAILURE() << "a file that is no database was opened";
    } catch (const EQuarvoError& e) {
        // The error is recognised by its number, which does not depend on the wording of the
        // message.
        EXPECT_EQ(e.GDError(), 1044);
    }
    // Neither the registration nor the failed opening may write to a file that belongs to
    // something else.
    EXPECT_EQ(Installation.Read(QStringLiteral("notes.sqlite")), QByteArray("just some notes, no database"));
    form->Finalize();
}

// Starts from a key with a readable password and checks that a plain OK, with nothing edited, is
// enough to store it protected.
TEST_F(ConnectionForms, AnOlderKeyWithAClearPasswordIsStoredProtectedAtItsNextWrite)
{
    // Written past WriteConnectionKey, so that the password really lies in the store as clear
    // text.
    RegWriteString(QStringLiteral("Database"), QStringLiteral("Pg"), QStringLiteral("FireDACConnection"),
                   QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=Zq8-secret"));
    // Proves that the helper finds the password in the raw bytes. Without this, its absence after
    // OK would say nothing.
    ASSERT_TRUE(UsersTest::BytesHoldText(StoreBytes(), QStringLiteral("Zq8-secret")));
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseCreateConnection>(node->FindDatabaseByName(QStringLiteral("Pg")));
    ASSERT_TRUE(form->PrepareNode());
    EXPECT_EQ(form->P2_EdtConnectionString->text(),
              QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=***"));
    form->BtnOKClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(UsersTest::BytesHoldText(StoreBytes(), QStringLiteral("Zq8-secret")));
    EXPECT_EQ(ClearConnectionText(ReadConnectionKey(QStringLiteral("Pg"))),
              QStringLiteral("DriverID=PG;Server=127.0.0.1;Password=Zq8-secret"));
    // The run's login of the old connection is forgotten, not sent as a
    // password.
    EXPECT_TRUE(
        node->FindDatabaseByName(QStringLiteral("Pg"))->FDatabase->Settings()->GetPassword().isEmpty());
}

// Both windows must refuse a node whose database is open; once it is closed, the change window
// accepts the same node again.
TEST_F(ConnectionForms, AnOpenDatabaseIsNeitherEditedNorDeleted)
{
    AddUserConnection(QStringLiteral("Lite"),
                      CreateEmptyQuarvoDatabase(Installation.Q(QStringLiteral("lite.sqlite"))));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* lite = node->FindDatabaseByName(QStringLiteral("Lite"));
    ASSERT_TRUE(lite);
    lite->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(lite->FDatabase->IsOpen());
    // The form lives for this statement only, so nothing of a refused window is left when the next
    // one is opened.
    EXPECT_FALSE(Open<TMethDatabaseCreateConnection>(lite)->PrepareNode());
    EXPECT_FALSE(Open<TMethDatabaseDeleteConnection>(lite)->PrepareNode());
    lite->Close();
    EXPECT_TRUE(Open<TMethDatabaseCreateConnection>(lite)->PrepareNode());
}

// A missing file must not block the removal of its connection: the window reports it and goes on.
TEST_F(ConnectionForms, AFileAlreadyGoneIsReportedAndTheConnectionStillRemoved)
{
    const QString connection = CreateEmptyQuarvoDatabase(Installation.Q(QStringLiteral("gone.sqlite")));
    AddUserConnection(QStringLiteral("Gone"), connection);
    TYOMDB_Databases* node = Build();
    auto form = Open<TMethDatabaseDeleteConnection>(node->FindDatabaseByName(QStringLiteral("Gone")));
    ASSERT_TRUE(form->PrepareNode());
    ASSERT_FALSE(form->DBFile.isEmpty());
    // Removed after PrepareNode has taken the path, so the window still counts on the file when OK
    // tries to delete it.
    ASSERT_TRUE(QFile::remove(form->DBFile));
    form->CBxDeleteFile->setChecked(true);
    Dialogs.Answer = mrYes;
    form->BtnOKClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("because it does not exist")));
    // Accepted despite the message, and the connection is gone from key, tree and list as after a
    // normal deletion.
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Gone")));
    EXPECT_FALSE(node->FindDatabaseByName(QStringLiteral("Gone")));
    EXPECT_FALSE(QuarvoDatabases()->FindDataBase(QStringLiteral("Gone")));
}

// The whole way a user goes: the tree's command through the method handler
// (its modal runner plays the user), then "Open database" and "Close
// database" on the new node.
TEST_F(ConnectionForms, TheTreesCommandsCreateOpenAndCloseANewDatabase)
{
    TYOMDB_Databases* node = Build();
    TQuarvoMethodHandler handler;
    handler.RegisterMethodClasses();
    // What the program binds at start-up, for this test only.
    struct TBound {
        // Binding in a constructor and releasing in the destructor also covers a failed ASSERT,
        // which leaves the test function at once.
        TBound()
        {
            RegisterQuarvoObjectManagerFunctions();
            RegisterQuarvoDatabaseCommands();
        }
        ~TBound()
        {
            UnregisterQuarvoObjectManagerFunctions();
            // Registering an empty function takes the place of the form bound above.
            RegisterQuarvoMethodForm(CWT_DBConnectionCreate, {});
            RegisterQuarvoMethodForm(CWT_DBConnectionDelete, {});
            SetQuarvoConnectionStringEditor(nullptr);
            SetQuarvoConnectionTestOpen({});
        }
    } bound;
    const QString file = Installation.Q(QStringLiteral("site.sqlite"));
    // Runs in place of the modal loop and must be set before the first ShowQuarvoMethod. It
    // returns 1 for an accepted window and 0 otherwise, also for a form of another class.
    handler.ModalRunner = [&](TQuarvoMethodForm& Form) {
        auto* form = dynamic_cast<TMethDatabaseCreateConnection*>(&Form);
        if (!form) return 0;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Create database connection"));
        form->Edit_DBName->setText(QStringLiteral("Site"));
        form->RdB_DBCreate->setChecked(true);
        form->SaveFileDialog = [&](const QString&, QString& Name) {
            Name = file;
            return true;
        };
        // Real clicks, unlike the direct handler calls elsewhere, also test the signal
        // connections. Qt ignores click() on a disabled button, so the radio button has to be
        // checked first.
        form->Btn_DBCreate->click();
        form->BtnOK->click();
        return form->result() == QDialog::Accepted ? 1 : 0;
    };
    handler.ShowQuarvoMethod(CWT_DBConnectionCreate, -1, QPoint(-1, -1), ewpt_Ignore, node);
    EXPECT_TRUE(ShownWith(QStringLiteral("created 'Site'")));
    EXPECT_TRUE(QFile::exists(file));
    TYOMDB_Database* site = node->FindDatabaseByName(QStringLiteral("Site"));
    ASSERT_TRUE(site);
    // The new node is selected, so the commands that follow start from where a user would be.
    EXPECT_TRUE(site->TreeViewUI_NodeIsSelected());
    handler.ShowQuarvoMethod(CWT_OpenDatabase, -1, QPoint(-1, -1), ewpt_Ignore, site);
    EXPECT_TRUE(site->FDatabase->IsOpen());
    handler.ShowQuarvoMethod(CWT_CloseDatabase, -1, QPoint(-1, -1), ewpt_Ignore, site);
    EXPECT_FALSE(site->FDatabase->IsOpen());
}

}  // namespace
