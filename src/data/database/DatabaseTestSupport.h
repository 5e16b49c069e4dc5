// Helpers of the database library's tests: the classes registered in a fresh
// registry, and a connection that answers a chosen system and kind.
#pragma once

#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/IQuarvoDatabaseProvider.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYDOLogger.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

class TYClass_Database;

class TYDOBASDatabase;

namespace DatabaseTest {

class DatabaseTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// The system the cross-system tests run on, found once: the server suite's
// state file (QUARVO_TEST_SERVER, QUARVO_TEST_SERVER_STATE), or SQLite on a
// temporary file. An empty connection string: not reachable.
struct TestSystem {
    QString Name;
    QString ConnectionString;
};
const TestSystem& SystemUnderTest();

// An existing SQLite database without tables at the path, which an opening
// takes (it never makes one).
void CreateSQLiteFile(const QString& Path);

// A database object named Name with its physical link, its connection
// opened on ConnectionString (not prepared, no system tables made).
QuarvoPtr<TYClass_Database> OpenTestDatabase(const QString& Name, const QString& ConnectionString);

// Lowers the column limit of the SQLite connection of that Qt name to
// Columns (sqlite3_limit, for this connection only, until it closes), so a
// test of a table wider than the engine allows needs a few hundred columns,
// not more than 2000. False when the connection is not SQLite's.
bool LowerSQLiteColumnLimit(const QString& QtConnectionName, int Columns);

// The prepared system tables of a cross-system test database, kept from one
// test to the next of the same test suite instead of being dropped and made
// again (on a server most of such a test's time), where the engine empties a
// table into new storage: PostgreSQL's TRUNCATE, SQLite's DELETE without a
// condition (also behind ODBC). Elsewhere (Firebird, MariaDB) a deleted
// table's space is taken again by later rows, which could come back in
// another order than from a new table, and the program reads the system
// rows in stored order: the tables are dropped as before.
//
// Remember takes the catalogue of the tables just made (columns in their
// order with types, indexes, constraints, triggers); EmptyIfKept empties
// them and answers true only while the catalogue is still that one and the
// test is of the suite that made them, so a table a test changed, dropped or
// made again is dropped and made afresh. Before a test of another suite
// starts, and when the test program ends, the kept tables are dropped, so a
// test that does not ask for them never finds them.
class TKeptSystemTables {
public:
    // After the tables (physical names) were made new on the link whose
    // connection string is given.
    static void Remember(TYDOBASDatabase& Link, const QString& ConnectionString, const QStringList& Tables);
    // The tables emptied when they are as remembered for this connection
    // and the current test's suite; false (and nothing done) otherwise.
    static bool EmptyIfKept(TYDOBASDatabase& Link, const QString& ConnectionString,
                            const QStringList& Tables);
    // Drops the kept tables and forgets them.
    static void DropKept();
};

// Which of the tables (physical names) exist, asked of the catalogue in one
// query where the engine's own catalogue is read directly (PostgreSQL,
// SQLite, also behind ODBC): the program's check reads PostgreSQL's
// information_schema, milliseconds a table. None elsewhere: ask
// TableInDBExists there.
std::optional<QStringList> ExistingTables(TYDOBASDatabase& Link, const QStringList& Tables);
// Those of the tables (physical names) that exist dropped, in order.
void DropExistingTables(TYDOBASDatabase& Link, const QStringList& Tables);

// A server suite that cannot reach its server says so in a line CTest reads
// as "skipped"; under CI it fails, because CI must run every suite. A test
// binary of the server suites adds it once
// (testing::AddGlobalTestEnvironment).
class ServerEnvironment : public testing::Environment {
public:
    void SetUp() override;
};

// The SQL log of what AFunction runs (the log is started for it, stopped
// on every path, read and removed); empty when the log cannot be read.
template <class F>
QString LoggedSQL(F&& AFunction)
{
    StartSQLLog();
    const QString name = TYDOLogger::Instance()->FileName();
    try {
        AFunction();
    } catch (...) {
        StopSQLLog();
        throw;
    }
    StopSQLLog();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    // Logs started within one second share their name.
    file.remove();
    return text;
}

class FakeConnection : public IQuarvoDatabaseProvider {
public:
    FakeConnection(TYDO_ProviderType Provider, TYDO_DataBaseType Kind) : FProvider(Provider), FKind(Kind) {}
    TYDO_ProviderType GetProviderType() const override { return FProvider; }
    TYDO_DataBaseType QuarvoDBType() const override { return FKind; }

private:
    TYDO_ProviderType FProvider;
    TYDO_DataBaseType FKind;
};

}  // namespace DatabaseTest
