// The local channel of one run of an external plug-in: a private folder of
// the user (0700) holding the start information ("start.json", 0600) and
// the socket the plug-in may connect to. Each message is one JSON object
// on one line: {"request": "RequestData=..."} is answered on the UI thread
// by {"answer": "<the JSON answer as a string>"}, and
// {"progress": p, "message": "..."} is reported. A monitored plug-in
// also says {"hello": "<its name>"} once it is connected, is sent
// {"start": "<start file>"} and {"cancel": true} by the program, and says
// {"finished": true} when its work is done. The folder goes with the
// channel.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One line a plug-in sent, read: a request with its text, a progress
// report, or none with the reason the channel ends.
struct TQuarvoPluginMessage {
    enum TKind { pmInvalid, pmRequest, pmProgress, pmHello, pmFinished } Kind = pmInvalid;
    QString Text;      // the request, the progress message or the plug-in's name
    int Percent = -1;  // progress; -1 when the plug-in gave no number
    QString Error;     // why an invalid line is refused
};
TQuarvoPluginMessage ParsePluginMessage(const QByteArray& Line);

class TQuarvoPluginChannel : public QObject {
    Q_OBJECT
public:
    // The longest line a plug-in may send.
    static constexpr qint64 MaxMessageSize = 16 * 1024 * 1024;

    using TAnswerer = std::function<QString(const QString& Request)>;

    explicit TQuarvoPluginChannel(TAnswerer Answerer, QObject* Parent = nullptr);
    ~TQuarvoPluginChannel() override;

    // Makes the folder, writes the start file and listens; false with the
    // reason when any of it fails.
    bool Open(const QString& StartInformation, QString& Error);
    QString Folder() const;
    QString StartFileName() const;
    QString SocketName() const;
    // Why the last connection was ended by the program; empty while none was.
    QString LastError() const { return FLastError; }
    int AnsweredRequests() const { return FAnswered; }
    // Writes one message to the plug-in that said hello last; false while
    // none is connected.
    bool Send(const QJsonObject& Message);
    bool PluginConnected() const { return !FPlugin.isNull(); }

signals:
    void Progress(int Percent, const QString& Message);
    void ChannelEnded(const QString& Reason);
    void Hello(const QString& Name);
    void PluginFinished();

private:
    void Accept();
    void ReadFrom(QLocalSocket* Socket);
    void HandleLine(QLocalSocket* Socket, const QByteArray& Line);
    void EndConnection(QLocalSocket* Socket, const QString& Reason);

    TAnswerer FAnswerer;
    std::unique_ptr<QTemporaryDir> FFolder;
    QLocalServer* FServer = nullptr;  // owned as child
    QPointer<QLocalSocket> FPlugin;   // the connection that said hello
    QString FLastError;
    int FAnswered = 0;
};
