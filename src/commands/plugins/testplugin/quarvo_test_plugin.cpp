// A plug-in program for the tests of the plug-in host. It writes what it was
// given (its arguments, whether it saw a password in its environment, its
// start file) to the file named by --out, may ask requests over the channel
// and report progress, and then sleeps and ends with the exit code asked for.
//
//   quarvo_test_plugin [--quarvo-start FILE] [--quarvo-channel SOCKET]
//       [--out FILE] [--request TEXT]... [--repeat N] [--progress P MESSAGE]
//       [--sleep MS] [--exit CODE]
//   quarvo_test_plugin --quarvo-monitored --quarvo-channel SOCKET [--out FILE]
//       [--request TEXT]... [--step P MESSAGE]... [--work MS] [--ignore-cancel]
//
// Monitored, it connects and says hello, waits for the program's start
// message, then reports its steps, asks its requests, works (keeps
// listening) for the time given and says it has finished; it stays for the
// next start until the program goes. A cancel ends it with exit code 3,
// unless it ignores cancels (a hung plug-in).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStringList>
#include <QThread>

#include <cstdlib>

namespace {

QByteArray ReadLine(QLocalSocket& Socket)
{
    while (!Socket.canReadLine()) {
        if (Socket.state() != QLocalSocket::ConnectedState && !Socket.bytesAvailable()) return {};
        if (!Socket.waitForReadyRead(5000)) return {};
    }
    return Socket.readLine();
}

void Send(QLocalSocket& Socket, const QJsonObject& Message)
{
    Socket.write(QJsonDocument(Message).toJson(QJsonDocument::Compact) + '\n');
    Socket.flush();
}

// Reads the program's messages for up to Ms; true when a cancel came.
bool Listen(QLocalSocket& Socket, int Ms, bool IgnoreCancel, QJsonObject* Start)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < Ms) {
        if (!Socket.canReadLine()) {
            if (Socket.state() != QLocalSocket::ConnectedState) std::exit(0);
            Socket.waitForReadyRead(qMax<qint64>(1, qMin<qint64>(50, Ms - timer.elapsed())));
            continue;
        }
        const QJsonObject message = QJsonDocument::fromJson(Socket.readLine()).object();
        if (message.contains(QLatin1String("cancel")) && !IgnoreCancel) return true;
        if (Start && message.contains(QLatin1String("start"))) {
            *Start = message;
            return false;
        }
    }
    return false;
}

int RunMonitored(const QString& Channel, const QString& OutFile, const QStringList& Requests,
                 const QList<QPair<int, QString>>& Steps, int WorkMs, bool IgnoreCancel)
{
    QLocalSocket socket;
    socket.connectToServer(Channel);
    if (!socket.waitForConnected(5000)) return 2;
    Send(socket, {{QStringLiteral("hello"), QStringLiteral("quarvo_test_plugin")}});
    for (;;) {
        QJsonObject start;
        while (start.isEmpty())
            if (Listen(socket, 60000, IgnoreCancel, &start)) return 3;
        QJsonObject report;
        QFile file(start.value(QLatin1String("start")).toString());
        if (file.open(QIODevice::ReadOnly))
            report.insert(QStringLiteral("start"), QString::fromUtf8(file.readAll()));
        for (const auto& [percent, text] : Steps)
            Send(socket, {{QStringLiteral("progress"), percent}, {QStringLiteral("message"), text}});
        QJsonArray answers;
        for (const QString& request : Requests) {
            Send(socket, {{QStringLiteral("request"), request}});
            answers.append(
                QJsonDocument::fromJson(ReadLine(socket)).object().value(QStringLiteral("answer")));
        }
        report.insert(QStringLiteral("answers"), answers);
        if (!OutFile.isEmpty()) {
            QFile out(OutFile);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(QJsonDocument(report).toJson());
        }
        if (Listen(socket, WorkMs, IgnoreCancel, nullptr)) return 3;
        Send(socket, {{QStringLiteral("finished"), true}});
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString startFile, channel, outFile;
    QStringList requests;
    int repeat = 1, sleepMs = 0, exitCode = 0, progress = -2;
    QString progressText;
    // --until FILE: the program stays until the file exists (at most 4 s), so
    // that a test reads it while it runs whatever the machine's load.
    QString untilFile;
    bool monitored = false, ignoreCancel = false;
    int workMs = 0;
    QList<QPair<int, QString>> steps;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--quarvo-start"))
            startFile = next, ++i;
        else if (a == QLatin1String("--quarvo-channel"))
            channel = next, ++i;
        else if (a == QLatin1String("--out"))
            outFile = next, ++i;
        else if (a == QLatin1String("--request"))
            requests << next, ++i;
        else if (a == QLatin1String("--repeat"))
            repeat = next.toInt(), ++i;
        else if (a == QLatin1String("--until"))
            untilFile = next, ++i;
        else if (a == QLatin1String("--sleep"))
            sleepMs = next.toInt(), ++i;
        else if (a == QLatin1String("--exit"))
            exitCode = next.toInt(), ++i;
        else if (a == QLatin1String("--quarvo-monitored"))
            monitored = true;
        else if (a == QLatin1String("--ignore-cancel"))
            ignoreCancel = true;
        else if (a == QLatin1String("--work"))
            workMs = next.toInt(), ++i;
        else if (a == QLatin1String("--step") && i + 2 < args.size()) {
            steps.append({next.toInt(), args.at(i + 2)});
            i += 2;
        } else if (a == QLatin1String("--progress") && i + 2 < args.size()) {
            progress = next.toInt();
            progressText = args.at(i + 2);
            i += 2;
        }
    }
    if (monitored) return RunMonitored(channel, outFile, requests, steps, workMs, ignoreCancel);
    QJsonObject report;
    report.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(args));
    report.insert(QStringLiteral("password"), qEnvironmentVariable("QUARVO_DB_PASSWORD"));
    if (!startFile.isEmpty()) {
        QFile file(startFile);
        if (file.open(QIODevice::ReadOnly))
            report.insert(QStringLiteral("start"), QString::fromUtf8(file.readAll()));
    }
    QJsonArray answers;
    if (!channel.isEmpty() && (!requests.isEmpty() || progress != -2)) {
        QLocalSocket socket;
        socket.connectToServer(channel);
        if (socket.waitForConnected(5000)) {
            if (progress != -2) {
                QJsonObject message{{QStringLiteral("progress"), progress},
                                    {QStringLiteral("message"), progressText}};
                socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
            }
            for (int r = 0; r < repeat; ++r)
                for (const QString& request : requests) {
                    QJsonObject message{{QStringLiteral("request"), request}};
                    socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
                    socket.flush();
                    const QByteArray line = ReadLine(socket);
                    // Repeated requests (a timing run) only wait for their answer.
                    if (r == 0)
                        answers.append(
                            QJsonDocument::fromJson(line).object().value(QStringLiteral("answer")));
                }
            socket.flush();
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
    }
    report.insert(QStringLiteral("answers"), answers);
    if (!outFile.isEmpty()) {
        QFile out(outFile);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(QJsonDocument(report).toJson());
    }
    if (sleepMs > 0) QThread::msleep(sleepMs);
    for (int waited = 0; !untilFile.isEmpty() && !QFile::exists(untilFile) && waited < 4000; waited += 10)
        QThread::msleep(10);
    return exitCode;
}
