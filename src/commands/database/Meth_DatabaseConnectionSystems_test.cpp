// The connection windows on every database system: in the plain run on
// SQLite, in the server suites (quarvo_commands_database_postgresql,
// ..._mariadb, ..._firebird, ..._odbc) against the server their fixture
// started, with the connection string the server's state gives.
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseTestConnection.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/main/MainDatabaseFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const auto* const CommandsDatabaseServerEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// A password for the systems whose test server takes none (embedded
// Firebird, SQLite, SQLite through ODBC ignore it), so that every system has
// bytes to look for.
const QString kProbePassword = QStringLiteral("Zq8-probe-secret");

class CommandsDatabaseSystems : public MainTest::DatabaseBranch {
protected:
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        TYDO_ConnectionString params(DatabaseTest::SystemUnderTest().ConnectionString);
        // The ODBC fixture names a file its driver makes empty at the first
        // connect; change mode turns a file connection into the program's
        // own SQLite string, whose opening refuses an empty file. The file
        // is made a database first, as a user's would be.
        const QString file = params.Value(u"Database");
        if (params.Value(u"DriverID") == QLatin1String("ODBC") && !file.isEmpty() &&
            QFileInfo(file).size() == 0)
            DatabaseTest::CreateSQLiteFile(file);
        if (params.Value(u"Password").isEmpty()) params.SetValue(QStringLiteral("Password"), kProbePassword);
        Connection = params.Text();
        Password = params.Value(u"Password");
        StartSQLLog();
        ASSERT_TRUE(TYDOLogger::Instance());
        LogFile = TYDOLogger::Instance()->FileName();
    }
    void TearDown() override
    {
        WaitForConnectionTests();
        StopSQLLog();
        QFile::remove(LogFile);
        DatabaseBranch::TearDown();
    }
    template <class Form>
    std::unique_ptr<Form> Open(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<Form>();
        form->Initialize();
        form->SetYOMClass(Node);
        return form;
    }
    bool ShownWith(const QString& Part) const
    {
        for (const QString& line : Dialogs.Shown)
            if (line.contains(Part)) return true;
        return false;
    }
    // Whether the settings file or the SQL log hold the password's bytes.
    void ExpectNoPasswordStored()
    {
        QFile store(Installation.Store().Store().FileName());
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        EXPECT_FALSE(UsersTest::BytesHoldText(store.readAll(), Password)) << "in the settings";
        QFile log(LogFile);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        EXPECT_FALSE(logged.isEmpty()) << "the log saw the openings";
        EXPECT_FALSE(UsersTest::BytesHoldText(logged, Password)) << "in the SQL log";
    }

    QString Connection;
    QString Password;
    QString LogFile;
    RecordingDialogs Dialogs;
};

TEST_F(CommandsDatabaseSystems, AServerConnectionIsTestedStoredOpenedEditedAndDeleted)
{
    TYOMDB_Databases* node = Build();

    // Create: the string typed in clear, tested, stored.
    auto create = Open<TMethDatabaseCreateConnection>(node);
    ASSERT_TRUE(create->PrepareNode());
    create->Edit_DBName->setText(QStringLiteral("Server"));
    create->RB_UseConnectionString->setChecked(true);
    create->P2_EdtConnectionString->setText(Connection);
    create->P2_BtnTestClick();
    EXPECT_TRUE(ShownWith(QStringLiteral("Database connection successful")));
    create->BtnOKClick();
    ASSERT_EQ(create->result(), QDialog::Accepted);
    create->Finalize();
    EXPECT_TRUE(ConnectionKeyExists(QStringLiteral("Server")));
    TYOMDB_Database* server = node->FindDatabaseByName(QStringLiteral("Server"));
    ASSERT_TRUE(server);
    server->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(server->FDatabase->IsOpen());
    server->Close();
    ExpectNoPasswordStored();

    // Change mode shows the mask (a file database its file); OK without a
    // change keeps the password.
    auto change = Open<TMethDatabaseCreateConnection>(server);
    ASSERT_TRUE(change->PrepareNode());
    if (server->FDatabase->YDODatabase()->YDO_IsFileDataBase()) {
        EXPECT_TRUE(change->RB_UseDesktopDB->isChecked());
        EXPECT_EQ(change->Lab_DBSelect->text(), TYDO_ConnectionString(Connection).Value(u"Database"));
    } else {
        ASSERT_TRUE(change->RB_UseConnectionString->isChecked());
        EXPECT_TRUE(change->P2_EdtConnectionString->text().contains(QStringLiteral("Password=***")));
        EXPECT_FALSE(change->P2_EdtConnectionString->text().contains(Password));
    }
    change->BtnOKClick();
    ASSERT_EQ(change->result(), QDialog::Accepted);
    EXPECT_TRUE(ShownWith(QStringLiteral("was changed")));
    change->Finalize();
    server->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(server->FDatabase->IsOpen()) << "the stored password still opens";
    server->Close();
    ExpectNoPasswordStored();

    // Delete: no key, no node; a file of the connection stays.
    auto remove = Open<TMethDatabaseDeleteConnection>(server);
    ASSERT_TRUE(remove->PrepareNode());
    const QString file = remove->DBFile;
    remove->BtnOKClick();
    EXPECT_EQ(remove->result(), QDialog::Accepted);
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Server")));
    EXPECT_FALSE(node->FindDatabaseByName(QStringLiteral("Server")));
    if (!file.isEmpty()) EXPECT_TRUE(QFile::exists(file));
    ExpectNoPasswordStored();
}

}  // namespace
