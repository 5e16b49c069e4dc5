// The system of the cross-system tests and the check that its server is
// reachable, shared by every test binary that runs in the server suites.
#include "data/database/DatabaseTestSupport.h"

#include "data/database/TYDOBASDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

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

bool LowerSQLiteColumnLimit(const QString& QtConnectionName, int Columns)
{
    const QSqlDatabase db = QSqlDatabase::database(QtConnectionName, false);
    if (!db.isOpen() || db.driverName() != QLatin1String("QSQLITE")) return false;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
    sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
    if (!sqlite) return false;
    sqlite3_limit(sqlite, SQLITE_LIMIT_COLUMN, Columns);
    return sqlite3_limit(sqlite, SQLITE_LIMIT_COLUMN, -1) == Columns;
}

void CreateSQLiteFile(const QString& Path)
{
    // A table made and dropped writes the header; the file then is a
    // database, as an opening requires, without a table of its own.
    const QString name = QStringLiteral("CreateSQLiteFile:") + Path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE QUARVO_T_CREATE (A INTEGER)"));
            query.exec(QStringLiteral("DROP TABLE QUARVO_T_CREATE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

const TestSystem& SystemUnderTest()
{
    static const TestSystem system = [] {
        const QString server = qEnvironmentVariable("QUARVO_TEST_SERVER");
        if (server.isEmpty()) {
            static QTemporaryDir dir;
            CreateSQLiteFile(dir.filePath(QStringLiteral("systems.db")));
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

void ServerEnvironment::SetUp()
{
    const TestSystem& system = SystemUnderTest();
    QString reason;
    if (system.ConnectionString.isEmpty()) {
        reason = QStringLiteral("no test server state (its start script did not run or could not start it)");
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
    std::printf("SKIPPED: %s test server not reachable: %s\n", qPrintable(system.Name), qPrintable(reason));
    GTEST_SKIP();
}

}  // namespace DatabaseTest
