// One small dataset and one table of statements on every database system,
// demanding the same answers, plus transactions, threads and the failures of
// a real server. Without a server (the plain test run) the system is SQLite
// on a temporary file; the server suites (quarvo_database_postgresql, ...)
// run these tests against the server their CTest fixture started, named by
// QUARVO_TEST_SERVER and the state file QUARVO_TEST_SERVER_STATE.
#include "core/TQuarvoStream.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/YDO_ConnectionString.h"

#include "data/database/DatabaseTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;
using DatabaseTest::TestSystem;

int InternalCodeOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const EYdoInternalError& e) {
        return e.Code();
    }
    return 0;
}

const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class DatabaseSystems : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        Db = Open(QStringLiteral("Systems"));
        DropIfExists(QStringLiteral("QUARVO_T_SAMPLE"));
        Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_SAMPLE (ID INTEGER NOT NULL, NAME VARCHAR(40), "
                                      "DEPTH DOUBLE PRECISION, TAKEN DATE)"));
    }
    void TearDown() override
    {
        if (Db && Db->FIsOpen() && Db->TransactionDepth() == 0)
            DropIfExists(QStringLiteral("QUARVO_T_SAMPLE"));
    }

    static std::unique_ptr<TYDOBASDatabase> Open(const QString& Name)
    {
        auto db = TYDODatabase::Create(FDC_DataBase, Name);
        db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
        return db;
    }

    // Firebird 3 has no "DROP TABLE IF EXISTS".
    void DropIfExists(const QString& Table)
    {
        try {
            Db->ExecuteSQL(QStringLiteral("DROP TABLE ") + Table);
        } catch (const EYdoDatabaseError&) {
        }
    }

    // A row written with the connection's own literals, as callers that must
    // write SQL text do.
    void InsertLiteralRow(int Id, const QString& Name, const QString& Depth, const QString& Taken)
    {
        QString name = QStringLiteral("NULL"), depth = QStringLiteral("NULL"), taken = QStringLiteral("NULL");
        if (!Name.isNull()) Db->YDO_FormatSQLParameter(Name, quarft_Text, name);
        if (!Depth.isNull()) Db->YDO_FormatSQLParameter(Depth, quarft_Double, depth);
        if (!Taken.isNull()) Db->YDO_FormatSQLParameter(Taken, quarft_Date, taken);
        Db->ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID, NAME, DEPTH, TAKEN) VALUES (%1, %2, %3, %4)")
                .arg(Id)
                .arg(name, depth, taken));
    }

    void FillDataset()
    {
        InsertLiteralRow(1, QStringLiteral("O'Brien"), QStringLiteral("1,5"), QStringLiteral("05.01.2024"));
        InsertLiteralRow(2, QStringLiteral("Back\\slash"), QStringLiteral("2.25"),
                         QStringLiteral("29.02.2024"));
        InsertLiteralRow(3, QString(), QString(), QString());
    }

    QString Count()
    {
        return Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE"));
    }

    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DatabaseSystems, CreatesFillsAndCounts)
{
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID, NAME) VALUES (1, 'A')"));
    EXPECT_EQ(Count(), QStringLiteral("1"));
    const QString bad = QStringLiteral("INSERT INTO QUARVO_T_NO_SUCH_TABLE (ID) VALUES (1)");
    try {
        Db->ExecuteSQL(bad);
        FAIL() << "a failing statement must raise";
    } catch (const EYdoDatabaseError& e) {
        EXPECT_EQ(e.SQL(), bad);
        EXPECT_FALSE(e.DriverText().isEmpty());
        EXPECT_TRUE(e.Message().contains(bad));
    }
    EXPECT_THROW(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT NOPE FROM QUARVO_T_SAMPLE")),
                 EYdoDatabaseError);
}

TEST_F(DatabaseSystems, OneTableOfStatementsGivesTheSameAnswers)
{
    FillDataset();
    QString date, injected;
    Db->YDO_FormatSQLParameter(QStringLiteral("05.01.2024"), quarft_Date, date);
    Db->YDO_FormatSQLParameter(QStringLiteral("\\' OR 1=1 -- "), quarft_Text, injected);
    const struct {
        QString SQL;
        const char* Answer;
    } statements[] = {
        {QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE"), "3"},
        {QStringLiteral("SELECT NAME FROM QUARVO_T_SAMPLE WHERE ID = 1"), "O'Brien"},
        {QStringLiteral("SELECT NAME FROM QUARVO_T_SAMPLE WHERE ID = 2"), "Back\\slash"},
        {QStringLiteral("SELECT DEPTH FROM QUARVO_T_SAMPLE WHERE ID = 1"), "1.5"},
        {QStringLiteral("SELECT DEPTH FROM QUARVO_T_SAMPLE WHERE ID = 2"), "2.25"},
        {QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE TAKEN = ") + date, "1"},
        {QStringLiteral("SELECT ID FROM QUARVO_T_SAMPLE WHERE TAKEN = ") + date, "1"},
        {QStringLiteral("SELECT NAME FROM QUARVO_T_SAMPLE WHERE ID = 3"), ""},
        {QStringLiteral("SELECT DEPTH FROM QUARVO_T_SAMPLE WHERE ID = 3"), ""},
        {QStringLiteral("SELECT NAME FROM QUARVO_T_SAMPLE WHERE ID = 99"), ""},
        {QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE NAME LIKE 'O%'"), "1"},
        {QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE NAME LIKE 'Back_slash'"), "1"},
        {QStringLiteral("SELECT SUM(ID) FROM QUARVO_T_SAMPLE"), "6"},
        // A backslash before the quote must not end the literal (MySQL's
        // default mode would read \' as an escaped quote).
        {QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE NAME = ") + injected, "0"},
    };
    for (const auto& s : statements)
        EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(s.SQL), QString::fromUtf8(s.Answer)) << s.SQL.toStdString();

    const QString bound = QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE NAME = :NAME");
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(bound, {{QStringLiteral("NAME"), QStringLiteral("\\' OR 1=1 -- ")}}),
              QStringLiteral("0"));
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(bound, {{QStringLiteral("NAME"), QStringLiteral("O'Brien")}}),
              QStringLiteral("1"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID, NAME) VALUES (:ID, :NAME)"),
                   {{QStringLiteral("ID"), 4}, {QStringLiteral("NAME"), QStringLiteral("\\' OR 1=1 -- ")}});
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE WHERE NAME = ") +
                                        injected),
              QStringLiteral("1"));
}

TEST_F(DatabaseSystems, RollbackRemovesRowsAndInnerRollbackKeepsOuterWork)
{
    Db->YDO_BeginTransaction();
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (1)"));
    Db->YDO_RollbackTransaction();
    EXPECT_EQ(Count(), QStringLiteral("0"));

    Db->YDO_BeginTransaction();
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (1)"));
    Db->YDO_BeginTransaction();
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (2)"));
    Db->YDO_RollbackTransaction();
    Db->YDO_BeginTransaction();
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (3)"));
    Db->YDO_CommitTransaction();
    EXPECT_EQ(Db->TransactionDepth(), 1);
    Db->YDO_CommitTransaction();
    EXPECT_EQ(Db->TransactionDepth(), 0);
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT SUM(ID) FROM QUARVO_T_SAMPLE")),
              QStringLiteral("4"));

    // Seen from a second connection: the outer commit really committed.
    auto other = Open(QStringLiteral("Observer"));
    EXPECT_EQ(other->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE")),
              QStringLiteral("2"));
}

TEST_F(DatabaseSystems, UnitOfWorkRollsBackOnEveryWayOut)
{
    try {
        TYDOUnitOfWork work(*Db);
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (1)"));
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_NO_SUCH_TABLE (ID) VALUES (1)"));
        work.Commit();
    } catch (const EYdoDatabaseError&) {
    }
    EXPECT_EQ(Db->TransactionDepth(), 0);
    EXPECT_EQ(Count(), QStringLiteral("0"));
    {
        TYDOUnitOfWork outer(*Db);
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (1)"));
        {
            TYDOUnitOfWork inner(*Db);
            Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (2)"));
        }
        outer.Commit();
    }
    EXPECT_EQ(Count(), QStringLiteral("1"));
    EXPECT_THROW(Db->YDO_CommitTransaction(), EYdoInternalError);
    EXPECT_THROW(Db->YDO_RollbackTransaction(), EYdoInternalError);
}

TEST_F(DatabaseSystems, ReadsRunInOtherThreadsWritesRaise8)
{
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_SAMPLE (ID) VALUES (7)"));
    QString read;
    int writeError = 0;
    QString failure;
    std::unique_ptr<QThread> task(QThread::create([&] {
        try {
            read = Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT ID FROM QUARVO_T_SAMPLE"));
        } catch (const EQuarvoError& e) {
            failure = e.Message();
        }
        try {
            Db->ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_T_SAMPLE"));
        } catch (const EYdoInternalError& e) {
            writeError = e.Code();
        }
    }));
    task->start();
    task->wait();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(read, QStringLiteral("7"));
    EXPECT_EQ(writeError, YDO_IE_WriteOffUIThread);
    EXPECT_EQ(Count(), QStringLiteral("1"));
}

// The settings keep the password of the connection string in its protected
// form only, and the connection still logs in with it.
TEST_F(DatabaseSystems, AConnectionStoredWithItsPasswordProtectedOpens)
{
    auto stored = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    stored->SetConnectionString(SystemUnderTest().ConnectionString);
    TQuarvoStream bytes;
    stored->SaveQuarvoClassToStream(bytes);
    const TYDO_ConnectionString given(SystemUnderTest().ConnectionString);
    const QString password = given.Value(u"Password");
    if (!password.isEmpty()) {
        EXPECT_FALSE(bytes.Bytes().contains(password.toUtf8()));
        // The stream writes texts as UTF-16.
        const QByteArray utf16(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
        EXPECT_FALSE(bytes.Bytes().contains(utf16));
    }
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Stored"));
    bytes.SetPosition(0);
    db->Settings()->LoadQuarvoClassFromStream(bytes);
    if (!password.isEmpty())
        EXPECT_TRUE(TYDO_ConnectionString(db->Settings()->ConnectionString())
                        .Value(u"Password")
                        .startsWith(QLatin1String("QPv1:")));
    db->YDO_OpenConnection(QString(), QString(), false);
    EXPECT_EQ(db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE")),
              QStringLiteral("0"));
}

// ODBC's syntax reaches the driver as given: braces around a driver name
// and around a value holding ";", also inside an ADO string's ODBC text; the
// login joins the text braced (Qt would append it unbraced). The SQLite
// driver reads no braces of its own values, so the test reads the text the
// driver manager gets and opens a file of a plain name.
TEST_F(DatabaseSystems, OdbcValuesInBracesReachTheDriver)
{
    if (SystemUnderTest().Name != QLatin1String("odbc")) GTEST_SKIP() << "the ODBC syntax";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("braces.db"));
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Braces"));
    db->YDO_OpenConnection(
        QStringLiteral("DriverID=ODBC;ODBCDriver={SQLite3};Database=%1;User_Name=u;Password={p;w}").arg(file),
        QString(), false);
    {
        const QSqlDatabase qt = QSqlDatabase::database(db->QtConnectionName(), false);
        EXPECT_EQ(qt.databaseName(),
                  QStringLiteral("DRIVER={SQLite3};DATABASE=%1;UID=u;PWD={p;w};").arg(file));
        EXPECT_TRUE(qt.userName().isEmpty());
        EXPECT_TRUE(qt.password().isEmpty());
    }
    db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_BRACES (ID INTEGER)"));
    db->YDO_CloseDataBase();
    EXPECT_TRUE(QFileInfo::exists(file));

    auto ado = TYDODatabase::Create(ADO_DataBase, QStringLiteral("AdoBraces"));
    ado->YDO_OpenConnection(
        QStringLiteral("Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=%1\"").arg(file),
        QString(), false);
    EXPECT_EQ(QSqlDatabase::database(ado->QtConnectionName(), false).databaseName(),
              QStringLiteral("Driver={SQLite3};Database=%1;").arg(file));
    EXPECT_EQ(ado->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_BRACES")),
              QStringLiteral("0"));

    // A quoted value of the ODBC text reaches the driver manager braced, as
    // the one value it was read as.
    auto quoted = TYDODatabase::Create(ADO_DataBase, QStringLiteral("AdoQuoted"));
    quoted->YDO_OpenConnection(QStringLiteral("Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};"
                                              "Database=%1;Timeout=\"\"100;x\"\"\"")
                                   .arg(file),
                               QString(), false);
    EXPECT_EQ(QSqlDatabase::database(quoted->QtConnectionName(), false).databaseName(),
              QStringLiteral("Driver={SQLite3};Database=%1;Timeout={100;x};").arg(file));
}

// No part of a connection string makes the ODBC driver load a library: not
// a driver name that closes its braces and adds "LoadExt", not one given as
// a path (the driver manager loads that library itself), not an ADO
// string's ODBC text; nor does a "Tracefile" write the statements into a
// file of its choice. Each is refused before a connection is made, naming
// the keyword; the test's marker library, which leaves a file when it is
// loaded, never is. A name with a brace but no such keyword reaches the
// driver manager as one name and opens nothing.
TEST_F(DatabaseSystems, NoConnectionStringLoadsALibrary)
{
    if (SystemUnderTest().Name != QLatin1String("odbc")) GTEST_SKIP() << "the ODBC driver's keywords";
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("loaded"));
    qputenv("QUARVO_CODE_MARKER_FILE", QFile::encodeName(mark));
    const auto unset = qScopeGuard([] { qunsetenv("QUARVO_CODE_MARKER_FILE"); });
    const QString marker = QString::fromUtf8(QUARVO_CODE_LOAD_MARKER);
    const QString file = dir.filePath(QStringLiteral("odbc.db"));
    struct Case {
        const char* Text;
        const char* Keyword;
    };
    const Case cases[] = {
        {"DriverID=ODBC;ODBCDriver={SQLite3}};LoadExt=%M;X={};Database=%F", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database=%F;LoadExt=%M", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database={%F;loadext =%M}", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=%M;Database=%F", "ODBCDriver"},
        {"DriverID=ODBC;ODBCDriver={%M};Database=%F", "ODBCDriver"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=%F;LoadExt=%M\"", "LoadExt"},
        {"Provider=MSDASQL;Extended Properties=\"DRIVER={SQLite3};Database=%F;LOADEXT={%M}\"", "LoadExt"},
        {"Provider=MSDASQL;Extended Properties=\"Driver=%M;Database=%F\"", "Driver"},
        {"Provider=MSDASQL;Driver={%M};Extended Properties=\"Database=%F\"", "Driver"},
        {"DriverID=ODBC;ODBCDriver=MariaDB;Server=h;PLUGIN_DIR=%D", "PLUGIN_DIR"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=%F;Tracefile=%D/trace\"",
         "Tracefile"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.Text)
                                 .replace(QLatin1String("%M"), marker)
                                 .replace(QLatin1String("%F"), file)
                                 .replace(QLatin1String("%D"), dir.path());
        SCOPED_TRACE(text.toStdString());
        auto db =
            TYDODatabase::Create(text.startsWith(QLatin1String("Provider")) ? ADO_DataBase : FDC_DataBase,
                                 QStringLiteral("Loads"));
        try {
            db->YDO_OpenConnection(text, QString(), false);
            ADD_FAILURE() << "opened";
        } catch (const EYdoInternalError& e) {
            ADD_FAILURE() << e.Message().toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 21562);
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Keyword))) << e.Message().toStdString();
        }
        EXPECT_FALSE(db->FIsOpen());
        EXPECT_FALSE(QFileInfo::exists(mark));
        EXPECT_FALSE(QFileInfo::exists(file)) << "no connection was made";
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("trace"))));
    }

    // Braced by ODBC's rule, a driver name holding "}" stays one name, of no
    // driver: cut at its "}", it would have named the SQLite driver, which
    // makes the database file.
    auto braced = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Braced"));
    EXPECT_THROW(braced->YDO_OpenConnection(
                     QStringLiteral("DriverID=ODBC;ODBCDriver={SQLite3}};X={};Database=%1").arg(file),
                     QString(), false),
                 EYdoDatabaseError);
    EXPECT_FALSE(QFileInfo::exists(file));

    // The marker does leave its file when it is loaded.
    void* loaded = dlopen(QFile::encodeName(marker).constData(), RTLD_NOW);
    ASSERT_NE(loaded, nullptr) << dlerror();
    EXPECT_TRUE(QFileInfo::exists(mark));
}

TEST_F(DatabaseSystems, RefusedLoginAndDroppedConnectionRaise)
{
    const QString system = SystemUnderTest().Name;
    if (system != QLatin1String("postgresql") && system != QLatin1String("mariadb"))
        GTEST_SKIP() << "only servers have logins and sessions to drop";
    TYDO_ConnectionString wrong(SystemUnderTest().ConnectionString);
    wrong.SetValue(QStringLiteral("Password"), QStringLiteral("Wrong-Password-4711"));
    auto refused = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Refused"));
    try {
        refused->YDO_OpenConnection(wrong.Text(), QString(), false);
        FAIL() << "a wrong password must be refused";
    } catch (const EYdoDatabaseError& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("Wrong-Password-4711")));
        EXPECT_FALSE(refused->FIsOpen());
    }

    auto admin = Open(QStringLiteral("Admin"));
    if (system == QLatin1String("postgresql")) {
        const QString pid = Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_backend_pid()"));
        admin->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_terminate_backend(") + pid + QLatin1Char(')'));
    } else {
        const QString id = Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT CONNECTION_ID()"));
        admin->ExecuteSQL(QStringLiteral("KILL ") + id);
    }
    // The lost session closes the database; the next open connects again.
    try {
        Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE"));
        ADD_FAILURE() << "no error";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_ConnectionLost) << e.Message().toStdString();
    }
    EXPECT_FALSE(Db->FIsOpen());
    EXPECT_EQ(InternalCodeOf([&] { Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT 1")); }), YDO_IE_NotOpen);
    Db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_SAMPLE")).isEmpty(),
              false);
    Db = std::move(admin);
}

// The test server stopped under an open connection (halted and resumed by
// the fixture's own script, which leaves it running for the next suites):
// the next call says the connection was lost and the database reports
// closed; an opening fails while the server is down and works once it is
// back.
TEST_F(DatabaseSystems, AStoppedServerClosesTheDatabaseAndARestartReopens)
{
    if (SystemUnderTest().Name != QLatin1String("postgresql"))
        GTEST_SKIP() << "the PostgreSQL test server is the one stopped";
    const QString script = qEnvironmentVariable("QUARVO_TEST_SERVER_SCRIPT");
    const QString state = qEnvironmentVariable("QUARVO_TEST_SERVER_STATE");
    if (script.isEmpty() || state.isEmpty()) GTEST_SKIP() << "no test-server script";
    const QString stateDir = QFileInfo(state).absolutePath();
    const auto run = [&](const char* Action) {
        return QProcess::execute(QStringLiteral("sh"), {script, QString::fromLatin1(Action), stateDir}) == 0;
    };
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
    ASSERT_TRUE(run("halt"));
    bool resumed = false;
    const auto resume = qScopeGuard([&] {
        if (!resumed) run("resume");
    });
    try {
        Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "no error";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_ConnectionLost) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("lost"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(Db->FIsOpen());
    EXPECT_EQ(Db->TransactionDepth(), 0);
    EXPECT_THROW(Db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false), EQuarvoError);
    EXPECT_FALSE(Db->FIsOpen());
    ASSERT_TRUE(run("resume"));
    resumed = true;
    Db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
    EXPECT_TRUE(Db->FIsOpen());
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
}

}  // namespace
