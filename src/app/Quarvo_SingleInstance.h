// One running program per user and instance name, and the hand-off of a
// second start's request to it.
//
// The first start holds a lock file and listens on a local socket, both full
// paths in the user's runtime folder ($XDG_RUNTIME_DIR), the socket open to
// the user only. A second start finds the lock held, connects, and sends its
// requests one per connection; the running program queues each and answers
// with one byte. A lock left by a killed run (its process is gone) is taken
// over, and so is the socket file it left.
//
// A request on the wire: the magic "QRVO", the version (16 bits), the code
// (8 bits), the payload's length in bytes (32 bits, even, at most
// QuarvoHandOffMaxPayload) and the payload as UTF-16; all big-endian. Any
// other frame, or one that does not come whole within a few seconds, is
// dropped with its connection.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct QUARVO_StartInfo;

// The codes a second start hands over.
inline constexpr int HandOffBringToFront = 23;
inline constexpr int HandOffOpenFile = 17;
inline constexpr int HandOffExecuteMethod = 60;

inline constexpr quint32 QuarvoHandOffMagic = 0x5152564F;  // "QRVO"
inline constexpr quint16 QuarvoHandOffVersion = 1;
inline constexpr quint32 QuarvoHandOffMaxPayload = 64 * 1024;
inline constexpr char QuarvoHandOffAck = 0x06;

// "QuarvoServiceInstance" for the service instance, else "QuarvoInstance".
QString QuarvoInstanceName(bool StartAsService);
// The runtime folder of the user (with a trailing "/").
QString QuarvoRuntimeFolder();
QString QuarvoInstanceLockFile(const QString& InstanceName);
QString QuarvoInstanceSocket(const QString& InstanceName);

struct TQuarvoHandOffRequest {
    int Code = 0;
    QString Payload;
};

QByteArray EncodeHandOffRequest(const TQuarvoHandOffRequest& Request);
// The request of a whole frame; nullopt for a frame that is not one (wrong
// magic, version, length or size, or bytes beyond it). NeedMore is set when
// the bytes so far are a correct beginning of a frame.
std::optional<TQuarvoHandOffRequest> DecodeHandOffRequest(const QByteArray& Bytes, bool* NeedMore = nullptr);

// The first instance's side: the lock and the server.
class TQuarvoInstanceServer : public QObject {
    Q_OBJECT
public:
    using TRequestHandler = std::function<void(const TQuarvoHandOffRequest&)>;

    explicit TQuarvoInstanceServer(const QString& InstanceName, QObject* Parent = nullptr);
    ~TQuarvoInstanceServer() override;

    // Takes the lock (a stale one of a dead process too); false when another
    // running process holds it or the lock cannot be made.
    bool TryLock();
    // Listens on the instance's socket, removing one left by a killed run.
    // Requires the lock. False when listening failed (ErrorString says why).
    bool Listen();
    QString ErrorString() const { return FError; }
    // Every whole request goes here before its answer is sent.
    void SetRequestHandler(TRequestHandler Handler) { FHandler = std::move(Handler); }
    // How long a connection may take to send its frame.
    void SetFrameTimeout(int Milliseconds) { FFrameTimeout = Milliseconds; }

private:
    void Accept();

    QString FName;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    TRequestHandler FHandler;
    QString FError;
    int FFrameTimeout = 5000;
};

// The second instance's side: sends one request and waits for its answer;
// false when no instance answered within the time.
bool SendHandOffRequest(const QString& InstanceName, const TQuarvoHandOffRequest& Request, int TimeoutMs);

// The text shown when the running instance cannot be reached.
QString QuarvoInstanceNotReachableText();

// The second start: code 23, then 17 with the file and 60 with the method
// request when given, each after the answer to the one before. The first
// request is retried every 100 ms for up to FirstTimeoutMs. 0 when every
// request was delivered; otherwise ShowNotReachable is called (its default
// shows the text in a message box) and 2 is returned.
int HandOffToRunningInstance(const QString& InstanceName, const QUARVO_StartInfo& StartInfo,
                             int FirstTimeoutMs = 5000,
                             const std::function<void(const QString&)>& ShowNotReachable = {});
