/*
 * Runs the connection test on SQLite files in a temporary folder, on connection strings that
 * cannot work, and on a local TCP server that accepts and stays silent. The silent server holds a
 * driver in its handshake, which makes the connect limit and the Cancel button measurable. It
 * lives in the test's own thread and takes its connections through the event loop that
 * RunConnectionTest spins while it waits. Workers may go on after a Cancel, so the fixture waits
 * for them before a test ends.
 */
#include "commands/database/Meth_DatabaseTestConnection.h"

#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "core/EQuarvoError.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/YDO_ConnectionString.h"
#include "ui/framework/controls/TYAction.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A server that takes every connection and never says a word: the
// driver's handshake waits on it until its limit runs out.
class SilentServer {
public:
    SilentServer()
    {
        // Port 0 lets the system choose a free port; Port() gives the number once the server
        // listens.
        FServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            // Several connections may be pending at one signal, so the loop takes them until none
            // is left. The sockets are kept open and are neither read nor written.
            while (QTcpSocket* socket = FServer.nextPendingConnection())
                FSockets.push_back(socket);
        });
    }
    // A test may have called HangUp already; the second call finds no sockets and a closed server.
    ~SilentServer() { HangUp(); }
    quint16 Port() const { return FServer.serverPort(); }
    // Closes the connections taken, so that a waiting driver gives up at once.
    void HangUp()
    {
        for (QTcpSocket* socket : FSockets) {
            // Aborting drops the connection at once, without the orderly closing that could keep
            // the driver waiting.
            socket->abort();
            socket->deleteLater();
        }
        FSockets.clear();
        FServer.close();
    }

private:
    QTcpServer FServer;
    std::vector<QTcpSocket*> FSockets;
};

class ConnectionTestRun : public DatabaseTest::DatabaseTestBase {
protected:
    void TearDown() override
    {
        // No worker may outlive the test's classes.
        WaitForConnectionTests();
    }
    // Removed with its files when the fixture is destroyed, which is after TearDown has waited for
    // the workers.
    QTemporaryDir Folder;
};

// An unusual text, so that finding it in a message can only mean that the password leaked into it.
const QString kPassword = QStringLiteral("Zq8-secret");

QString SilentConnection(const char* DriverID, quint16 Port)
{
    return QStringLiteral("DriverID=%1;Server=127.0.0.1;Port=%2;Database=geo;User_Name=quarvo;Password=%3")
        .arg(QLatin1String(DriverID))
        .arg(Port)
        .arg(kPassword);
}

TEST_F(ConnectionTestRun, OpensOrPassesTheLayersErrorAndStoresNothing)
{
    const QString file = Folder.filePath(QStringLiteral("t.sqlite"));
    DatabaseTest::CreateSQLiteFile(file);
    EXPECT_TRUE(RunConnectionTest(QStringLiteral("T"), DesktopConnectionString(file, false)));
    // No known system; a system whose driver this build lacks.
    for (const QString& bad : {QStringLiteral("DriverID=Nope;Database=x"),
                               QStringLiteral("DriverID=Ora;Database=db;Password=") + kPassword}) {
        SCOPED_TRACE(bad.toStdString());
        try {
            RunConnectionTest(QStringLiteral("T"), bad);
            // Reached only when no error was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "the test passed";
        } catch (const EQuarvoError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_FALSE(e.Message().contains(kPassword));
        }
    }
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("T")));
    EXPECT_EQ(RunningConnectionTests(), 0);
}

TEST_F(ConnectionTestRun, AMissingOrEmptySQLiteFileIsReportedAndNeverMade)
{
    const QString missing = Folder.filePath(QStringLiteral("missing.sqlite"));
    const QString empty = Folder.filePath(QStringLiteral("empty.sqlite"));
    // Leaves a file of zero bytes, since the temporary object closes it at the end of the
    // statement.
    QFile(empty).open(QIODevice::WriteOnly);
    for (const auto& [name, message] : {std::pair{missing, 3692}, std::pair{empty, 1044}}) {
        SCOPED_TRACE(name.toStdString());
        try {
            RunConnectionTest(QStringLiteral("T"), DesktopConnectionString(name, false));
            ADD_FAILURE() << "opened";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), message);
        }
    }
    // SQLite by itself creates a missing file on opening, so its absence shows that the check came
    // before the opening.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

// The drivers that take a connect limit and speak over TCP, one case each.
class SilentServerTest : public ConnectionTestRun, public testing::WithParamInterface<const char*> {};

TEST_P(SilentServerTest, AServerThatNeverAnswersGivesAMessageWithinTheLimit)
{
    const char* driverID = GetParam();
    // The driver's name in Qt is derived from the DriverID; without that plugin the case is
    // skipped, as it could not reach the server.
    const QString qtDriver =
        YDO_ConnectionTarget(QStringLiteral("DriverID=") + QLatin1String(driverID)).QtDriver;
    if (!QSqlDatabase::isDriverAvailable(qtDriver)) GTEST_SKIP() << "no " << qtDriver.toStdString();
    SilentServer server;
    // The smallest limit PostgreSQL's client takes.
    constexpr int limit = 2;
    // With the limit of 2 seconds the whole call has to return in under (2 + 2) * 1000 = 4000
    // milliseconds.
    QElapsedTimer clock;
    clock.start();
    try {
        RunConnectionTest(QStringLiteral("Silent"), SilentConnection(driverID, server.Port()), limit);
        ADD_FAILURE() << "a silent server was taken for an answer";
    } catch (const EQuarvoError& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_FALSE(e.Message().contains(kPassword)) << e.Message().toStdString();
        // The detail lines of the error are separate from its message and could carry the
        // connection string too.
        for (const QString& line : e.Errors())
            EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
    }
    // The limit, not the test's own patience, ended the wait.
    EXPECT_LT(clock.elapsed(), (limit + 2) * 1000);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SilentServerTest, testing::Values("PG", "MySQL"));

TEST_F(ConnectionTestRun, CancelGivesTheWindowBackWhileTheWorkerStillWaits)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) GTEST_SKIP() << "no QPSQL";
    TYAction action;
    SilentServer server;
    QElapsedTimer sinceCancel;
    bool shown = false;
    // The progress window comes up after its delay; its Cancel is pressed.
    QTimer press;
    press.setInterval(10);
    // This timer fires inside the event loop of the waiting call below, so the click comes while
    // RunConnectionTest is still running.
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (!action.isVisible()) return;
        auto* cancel = action.findChild<QAbstractButton*>(QStringLiteral("BTCancel"));
        if (!cancel || !cancel->isVisible()) return;
        // Stopped before the click, so that a further tick cannot press Cancel again or restart
        // the clock.
        press.stop();
        shown = true;
        sinceCancel.start();
        cancel->click();
    });
    press.start();
    EXPECT_FALSE(RunConnectionTest(QStringLiteral("Silent"), SilentConnection("PG", server.Port()), 2));
    ASSERT_TRUE(shown) << "no progress window with Cancel";
    // One second is well below the connect limit of two, so a return this quick was brought about
    // by Cancel.
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_FALSE(action.isVisible());
    // Checked before the server hangs up, while the worker is still held in the handshake and
    // therefore still counted.
    EXPECT_EQ(RunningConnectionTests(), 1) << "the worker still waits for the server";
    // It ends by itself once the server hangs up (or its limit runs out).
    server.HangUp();
    WaitForConnectionTests();
    EXPECT_EQ(RunningConnectionTests(), 0);
}

}  // namespace
