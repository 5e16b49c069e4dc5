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
#include <gtest/gtest.h>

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

// Lowers the column limit of the SQLite connection of that Qt name to
// Columns (sqlite3_limit, for this connection only, until it closes), so a
// test of a table wider than the engine allows needs a few hundred columns,
// not more than 2000. False when the connection is not SQLite's.
bool LowerSQLiteColumnLimit(const QString& QtConnectionName, int Columns);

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
