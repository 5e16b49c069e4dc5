// The system the cross-system tests run on, and the check that its server
// is reachable: without a server (the plain test run) SQLite on a
// temporary file; the server suites run against the server their CTest
// fixture started, named by QUARVO_TEST_SERVER and the state file
// QUARVO_TEST_SERVER_STATE. Every test binary with such suites links this.
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYDOBASDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString StateValue(const QString& StateFile, const QString& Key)
{
    QFile file(StateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString prefix = Key + QLatin1Char('=');
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return {};
}

}  // namespace

namespace DatabaseTest {

const TestSystem& SystemUnderTest()
{
    static const TestSystem system = [] {
        const QString server = qEnvironmentVariable("QUARVO_TEST_SERVER");
        if (server.isEmpty()) {
            static QTemporaryDir dir;
            return TestSystem{QStringLiteral("sqlite"), QStringLiteral("DriverID=SQLite;Database=") +
                                                            dir.filePath(QStringLiteral("systems.db"))};
        }
        const QString state = qEnvironmentVariable("QUARVO_TEST_SERVER_STATE");
        // The embedded Firebird engine reads its lock folder from the
        // environment before the first connection.
        QFile file(state);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& raw : file.readAll().split('\n'))
                if (raw.startsWith("ENV_")) {
                    const qsizetype eq = raw.indexOf('=');
                    qputenv(raw.mid(4, eq - 4).constData(), raw.mid(eq + 1).trimmed());
                }
        return TestSystem{server, StateValue(state, QStringLiteral("CONNECTION"))};
    }();
    return system;
}

}  // namespace DatabaseTest

namespace {

using DatabaseTest::SystemUnderTest;
using DatabaseTest::TestSystem;

// A server suite that cannot reach its server says so in a line CTest reads
// as "skipped"; under CI it fails, because CI must run every suite.
class ServerEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const TestSystem& system = SystemUnderTest();
        QString reason;
        if (system.ConnectionString.isEmpty()) {
            reason =
                QStringLiteral("no test server state (its start script did not run or could not start it)");
        } else {
            ScopedClassRegistry registry;
            RegisterQuarvoValueListClasses();
            RegisterQuarvoFoundationClasses();
            RegisterQuarvoDatabaseClasses();
            try {
                auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Probe"));
                db->YDO_OpenConnection(system.ConnectionString, QString(), false);
            } catch (const EQuarvoError& e) {
                reason = e.Message();
            }
        }
        if (reason.isEmpty()) return;
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "FAILED: " << system.Name.toStdString()
                   << " test server not reachable: " << reason.toStdString();
        std::printf("SKIPPED: %s test server not reachable: %s\n", qPrintable(system.Name),
                    qPrintable(reason));
        GTEST_SKIP();
    }
};

const auto* const RegisteredEnvironment = testing::AddGlobalTestEnvironment(new ServerEnvironment);

}  // namespace
