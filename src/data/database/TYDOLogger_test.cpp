// The SQL log against an SQLite file: entries in order, none while
// suspended, exceptions with their details, and never a password.
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"

#include "data/database/DatabaseTestSupport.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Text mode mirrors the way the logger opens its file, so line ends read back as "\n" on every
// platform and the searches below can match across lines. The check is EXPECT, since a fatal
// GoogleTest assertion cannot stand in a function that returns a value.
QString ReadAll(const QString& FileName)
{
    QFile file(FileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << FileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Gives each test an open SQLite connection and a running log. The connection opens before the log
// starts, so its opening is in none of these logs.
class SQLLog : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // StartSQLLog keeps a log that already runs, so one left over has to end first for the
        // test to get a file of its own.
        StopSQLLog();
        Log = std::make_unique<QTemporaryDir>();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("LogTest"));
        // SQLite ignores the login; the string still carries one, which the
        // log must leave out.
        Db->YDO_OpenConnection(
            QStringLiteral("DriverID=SQLite;Database=%1;User_Name=geo;Password=Secret-4711")
                .arg(Log->filePath(QStringLiteral("log.db"))),
            QString(), false);
        StartSQLLog();
        // A fatal failure here skips the test body, which is why the tests use Instance() without
        // checking it.
        ASSERT_NE(TYDOLogger::Instance(), nullptr);
    }
    void TearDown() override
    {
        // Does nothing when the test has stopped the log itself.
        StopSQLLog();
        Db.reset();
    }

    // Declared before Db so that it is destroyed after it: the folder holds the connection's
    // database file.
    std::unique_ptr<QTemporaryDir> Log;
    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(SQLLog, ThreeStatementsThreeEntriesInOrderNoneWhileSuspended)
{
    // A copy, because FileName() returns a reference into the instance that StopSQLLog frees.
    const QString file = TYDOLogger::Instance()->FileName();
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_LOG (ID INTEGER)"));
    Db->SetSQLLogSuspended(true);
    // The 99 stands in the text instead of a parameter, so that the search for it below can tell
    // this statement from the logged INSERT.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOG (ID) VALUES (99)"));
    Db->SetSQLLogSuspended(false);
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_LOG (ID) VALUES (:ID)"), {{QStringLiteral("ID"), 1}});
    Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_LOG"));
    // Closed while the log still runs; otherwise the CLOSE entry expected below would not be
    // written.
    Db->YDO_CloseDataBase();
    StopSQLLog();
    EXPECT_EQ(TYDOLogger::Instance(), nullptr);

    const QString text = ReadAll(file);
    const QStringList statements = {QStringLiteral("CREATE TABLE QUARVO_T_LOG (ID INTEGER)"),
                                    QStringLiteral("INSERT INTO QUARVO_T_LOG (ID) VALUES (:ID)"),
                                    QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_LOG")};
    qsizetype at = 0;
    for (const QString& statement : statements) {
        // The line end and two blanks before, and the line end after, make this match a whole
        // uncut statement line. Starting at the previous hit checks the order.
        const qsizetype found = text.indexOf(QStringLiteral("\n  ") + statement + QLatin1Char('\n'), at);
        // A miss gives -1 and fails even for the first statement, where at is 0: -1 is not greater
        // than -1.
        EXPECT_GT(found, at - 1) << statement.toStdString();
        at = found;
    }
    // Counts header lines only. The suspended INSERT would make it four; the CLOSE entry has
    // another tag.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\[LogTest\\] (EXEC|SELECT) "))), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("VALUES (99)")));
    // ValueText quotes every value that is neither NULL nor a blob, so the integer 1 appears as
    // '1'.
    EXPECT_TRUE(text.contains(QStringLiteral("  :ID = '1'")));
    EXPECT_TRUE(text.contains(QStringLiteral("[LogTest] CLOSE")));
    EXPECT_FALSE(text.contains(QStringLiteral("Secret-4711")));
}

TEST_F(SQLLog, ExceptionWithDriverDetailsAndAnEmptyLine)
{
    const QString file = TYDOLogger::Instance()->FileName();
    try {
        Db->ExecuteSQL(QStringLiteral("SELEKT 1"));
    } catch (const EYdoDatabaseError& e) {
        TYDOLogger::AddLogException(e);
    }
    // Takes the exception_ptr overload, which rethrows and hands the caught exception to the other
    // one; the class name in the entry is still that of the thrown object.
    TYDOLogger::AddLogException(
        std::make_exception_ptr(EYdoInternalError(YDO_IE_NotOpen, QStringLiteral("X"))));
    const QString copy = Log->filePath(QStringLiteral("copy.log"));
    TYDOLogger::Stop(copy);
    TYDOLogger::AddLogException(EYdoInternalError(YDO_IE_NotOpen));  // no log: nothing happens

    const QString text = ReadAll(file);
    EXPECT_EQ(ReadAll(copy), text);
    const qsizetype db = text.indexOf(QStringLiteral("EXCEPTION EYdoDatabaseError\n"));
    ASSERT_GE(db, 0) << text.toStdString();
    // Cuts out one entry. An empty line within the message is written as two blanks, so it does
    // not end the entry early.
    const QString entry = text.mid(db, text.indexOf(QStringLiteral("\n\n"), db) - db);
    EXPECT_TRUE(entry.contains(QStringLiteral("  SQL: SELEKT 1"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("  Driver: "))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("  Native code: "))) << entry.toStdString();
    // The empty line straight after the message also shows that an exception of this class gets no
    // driver lines.
    EXPECT_TRUE(
        text.contains(QStringLiteral("EXCEPTION EYdoInternalError\n  Internal Error: IYDO2 the connection is "
                                     "not open: X\n\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Secret-4711")));
}

// Every password a connection string holds, also the one inside the ODBC
// text of an ADO string, is "***" in the log and in the errors.
TEST_F(SQLLog, OpeningsShowEveryPasswordMasked)
{
    const QString file = TYDOLogger::Instance()->FileName();
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("MaskTest"));
    // Unlike the fixture's connection, this one opens while the log runs, so its string reaches
    // the log.
    db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=%1;User_Name=geo;Password=Pw-Open-1")
                               .arg(Log->filePath(QStringLiteral("mask.db"))),
                           QString(), false);
    db->YDO_CloseDataBase();
    QString raised;
    try {
        db->YDO_OpenConnection(QStringLiteral("Provider=MSDASQL;Extended Properties=\"DRIVER={Quarvo No Such "
                                              "Driver};UID=geo;PWD=Pw-Odbc-2\""),
                               QString(), false);
        ADD_FAILURE() << "no such driver";
    } catch (const EQuarvoError& e) {
        // Joins both forms of the error text, so that one search per password covers them.
        raised = GetQuarvoErrorText(std::current_exception(), true) + e.Message();
        TYDOLogger::AddLogException(std::current_exception());
    }
    StopSQLLog();
    const QString text = ReadAll(file);
    // Finding the masks proves that the strings were logged at all; without that, the absence of
    // the passwords would prove nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("Password=***"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PWD=***"))) << text.toStdString();
    for (const char* secret : {"Pw-Open-1", "Pw-Odbc-2"}) {
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
        EXPECT_FALSE(raised.contains(QLatin1String(secret))) << secret;
    }
}

// A log begun again within the same second, or by another process, gets a
// file of its own: its entries are never mixed with an earlier log's.
TEST_F(SQLLog, ALogStartedAgainGetsAFileOfItsOwn)
{
    const QString first = TYDOLogger::Instance()->FileName();
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_FIRST (ID INTEGER)"));
    QStringList names{first};
    // Stopping leaves the file in place, so its name stays taken: restarts within one second get
    // the endings _2, _3 and _4.
    for (int i = 0; i < 3; ++i) {
        StopSQLLog();
        StartSQLLog();
        ASSERT_NE(TYDOLogger::Instance(), nullptr);
        const QString name = TYDOLogger::Instance()->FileName();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.append(name);
        Db->ExecuteSQL(QStringLiteral("SELECT %1").arg(i));
    }
    StopSQLLog();
    EXPECT_TRUE(ReadAll(first).contains(QStringLiteral("QUARVO_T_FIRST")));
    for (int i = 1; i < names.size(); ++i) {
        const QString text = ReadAll(names[i]);
        EXPECT_FALSE(text.contains(QStringLiteral("QUARVO_T_FIRST"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("SELECT %1").arg(i - 1))) << text.toStdString();
        // Header lines count too, so this holds only while ExecuteSQL logs under a tag other than
        // SELECT.
        EXPECT_EQ(text.count(QStringLiteral("SELECT ")), 1) << text.toStdString();
    }
}

// Tests of other programs share the temporary folder, and some delete their
// log as soon as it stops: a name taken and given up again while we looked
// for a free one is no reason to fail.
TEST_F(SQLLog, ANameTakenAndDeletedByAnotherRunIsNoFailure)
{
    StopSQLLog();
    std::atomic<bool> done{false};
    // Competes for the first two names StartSQLLog would try, so stamp and name pattern must match
    // those there. It removes only files it created itself, and leaves the global logger, which
    // has no lock around starting and stopping, to the main thread.
    std::thread other([&] {
        while (!done) {
            const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
            for (int n = 1; n <= 2; ++n) {
                QFile claim(QDir(GetTempFolder())
                                .filePath(n == 1 ? QStringLiteral("QuarvoSQL_%1.log").arg(stamp)
                                                 : QStringLiteral("QuarvoSQL_%1_%2.log").arg(stamp).arg(n)));
                if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                    claim.close();
                    claim.remove();
                }
            }
        }
    });
    int failures = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            StartSQLLog();
            const QString name = TYDOLogger::Instance()->FileName();
            StopSQLLog();
            // Frees the name for the next round. Otherwise the numbers would climb past the two
            // contested names, towards the 1000 at which StartSQLLog gives up.
            QFile::remove(name);
        } catch (const EQuarvoError&) {
            ++failures;
        }
    }
    // Must precede the join, which would otherwise wait forever.
    done = true;
    other.join();
    EXPECT_EQ(failures, 0);
}

}  // namespace
