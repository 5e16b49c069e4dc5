#include "commands/plugins/TQuarvoPluginChannel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocalServer>
#include <QLocalSocket>

TQuarvoPluginChannel::TQuarvoPluginChannel(TAnswerer Answerer, QObject* Parent)
    : QObject(Parent), FAnswerer(std::move(Answerer))
{
}

TQuarvoPluginChannel::~TQuarvoPluginChannel()
{
    // The sockets go before the folder that holds the socket file.
    delete FServer;
    FServer = nullptr;
}

bool TQuarvoPluginChannel::Open(const QString& StartInformation, QString& Error)
{
    FFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quarvo-plugin-XXXXXX"));
    if (!FFolder->isValid()) {
        Error = FFolder->errorString();
        return false;
    }
    QFile::setPermissions(FFolder->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile start(StartFileName());
    // Created with the owner's rights only before anything is written.
    if (!start.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Error = start.errorString();
        return false;
    }
    const QByteArray bytes = StartInformation.toUtf8();
    if (start.write(bytes) != bytes.size() || !start.flush()) {
        Error = start.errorString();
        return false;
    }
    start.close();
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(SocketName())) {
        Error = FServer->errorString();
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TQuarvoPluginChannel::Accept);
    return true;
}

QString TQuarvoPluginChannel::Folder() const
{
    return FFolder ? FFolder->path() : QString();
}

QString TQuarvoPluginChannel::StartFileName() const
{
    return FFolder ? FFolder->filePath(QStringLiteral("start.json")) : QString();
}

QString TQuarvoPluginChannel::SocketName() const
{
    return FFolder ? FFolder->filePath(QStringLiteral("channel")) : QString();
}

void TQuarvoPluginChannel::Accept()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // A line begun and never ended: the plug-in went mid-request.
            if (socket->bytesAvailable() > 0)
                EndConnection(socket, QStringLiteral("the plug-in went before its message ended"));
            else
                socket->deleteLater();
        });
        ReadFrom(socket);
    }
}

void TQuarvoPluginChannel::ReadFrom(QLocalSocket* Socket)
{
    while (Socket->state() == QLocalSocket::ConnectedState || Socket->bytesAvailable() > 0) {
        if (!Socket->canReadLine()) {
            if (Socket->bytesAvailable() > MaxMessageSize)
                EndConnection(Socket, QStringLiteral("a message longer than 16 MiB"));
            return;
        }
        const QByteArray line = Socket->readLine(MaxMessageSize + 2);
        if (!line.endsWith('\n')) {
            EndConnection(Socket, QStringLiteral("a message longer than 16 MiB"));
            return;
        }
        HandleLine(Socket, line.trimmed());
        if (Socket->property("quarvoEnded").toBool()) return;
    }
}

TQuarvoPluginMessage ParsePluginMessage(const QByteArray& Line)
{
    TQuarvoPluginMessage result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(Line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        result.Error = QStringLiteral("a message that is no JSON object");
        return result;
    }
    const QJsonObject message = doc.object();
    if (message.contains(QLatin1String("request"))) {
        const QJsonValue request = message.value(QLatin1String("request"));
        if (!request.isString()) {
            result.Error = QStringLiteral("a request that is no text");
            return result;
        }
        result.Kind = TQuarvoPluginMessage::pmRequest;
        result.Text = request.toString();
        return result;
    }
    if (message.contains(QLatin1String("hello"))) {
        result.Kind = TQuarvoPluginMessage::pmHello;
        result.Text = message.value(QLatin1String("hello")).toString();
        return result;
    }
    if (message.contains(QLatin1String("finished"))) {
        result.Kind = TQuarvoPluginMessage::pmFinished;
        return result;
    }
    if (message.contains(QLatin1String("progress"))) {
        result.Kind = TQuarvoPluginMessage::pmProgress;
        result.Percent = message.value(QLatin1String("progress")).toInt(-1);
        result.Text = message.value(QLatin1String("message")).toString();
        return result;
    }
    result.Error = QStringLiteral("a message of no known kind");
    return result;
}

void TQuarvoPluginChannel::HandleLine(QLocalSocket* Socket, const QByteArray& Line)
{
    if (Line.isEmpty()) return;
    const TQuarvoPluginMessage message = ParsePluginMessage(Line);
    switch (message.Kind) {
    case TQuarvoPluginMessage::pmInvalid: EndConnection(Socket, message.Error); return;
    case TQuarvoPluginMessage::pmProgress:
        qInfo().noquote() << QStringLiteral("Plug-in progress %1: %2").arg(message.Percent).arg(message.Text);
        emit Progress(message.Percent, message.Text);
        return;
    case TQuarvoPluginMessage::pmHello:
        FPlugin = Socket;
        emit Hello(message.Text);
        return;
    case TQuarvoPluginMessage::pmFinished: emit PluginFinished(); return;
    case TQuarvoPluginMessage::pmRequest: break;
    }
    QString answer;
    try {
        answer = FAnswerer ? FAnswerer(message.Text) : QString();
    } catch (const std::exception& e) {
        // The handler's error is the program's to log; the plug-in gets
        // the answer as far as it was built, here none.
        qWarning().noquote()
            << QStringLiteral("Plug-in request not answered: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    ++FAnswered;
    QJsonObject reply;
    reply.insert(QStringLiteral("answer"), answer);
    Socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
    Socket->flush();
}

bool TQuarvoPluginChannel::Send(const QJsonObject& Message)
{
    if (!FPlugin || FPlugin->state() != QLocalSocket::ConnectedState) return false;
    FPlugin->write(QJsonDocument(Message).toJson(QJsonDocument::Compact) + '\n');
    FPlugin->flush();
    return true;
}

void TQuarvoPluginChannel::EndConnection(QLocalSocket* Socket, const QString& Reason)
{
    FLastError = Reason;
    qWarning().noquote() << QStringLiteral("Plug-in channel ended: %1").arg(Reason);
    Socket->setProperty("quarvoEnded", true);
    Socket->disconnect(this);
    Socket->abort();
    Socket->deleteLater();
    emit ChannelEnded(Reason);
}
