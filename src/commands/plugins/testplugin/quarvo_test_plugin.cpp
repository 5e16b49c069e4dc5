// A plug-in program for the tests of the plug-in host. It writes what it was
// given (its arguments, whether it saw a password in its environment, its
// start file) to the file named by --out, may ask requests over the channel
// and report progress, and then sleeps and ends with the exit code asked for.
//
//   quarvo_test_plugin [--quarvo-start FILE] [--quarvo-channel SOCKET]
//       [--out FILE] [--request TEXT]... [--repeat N] [--progress P MESSAGE]
//       [--sleep MS] [--exit CODE]
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStringList>
#include <QThread>

namespace {

QByteArray ReadLine(QLocalSocket& Socket)
{
    while (!Socket.canReadLine()) {
        if (Socket.state() != QLocalSocket::ConnectedState && !Socket.bytesAvailable()) return {};
        if (!Socket.waitForReadyRead(5000)) return {};
    }
    return Socket.readLine();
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
        else if (a == QLatin1String("--progress") && i + 2 < args.size()) {
            progress = next.toInt();
            progressText = args.at(i + 2);
            i += 2;
        }
    }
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
