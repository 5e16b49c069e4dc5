/*
 * Keeps one running program per instance name and passes a later start's requests to it. The
 * running side calls TryLock, then Listen; from then on Accept gathers the bytes of each
 * connection, decodes them, calls the handler and sends the acknowledgement. The other side enters
 * through HandOffToRunningInstance, which calls SendHandOffRequest for each request and blocks
 * until it is answered or fails. Both ends derive their paths from the instance name, so they meet
 * only when that name is the same.
 */
#include "app/Quarvo_SingleInstance.h"

#include "foundation/config/QuarvoCommandLine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr int HandOffHeaderSize = 4 + 2 + 1 + 4;

}  // namespace

// Separate names give separate locks and sockets, so a service and a standalone program can run
// side by side.
QString QuarvoInstanceName(bool StartAsService)
{
    return StartAsService ? QStringLiteral("QuarvoServiceInstance") : QStringLiteral("QuarvoInstance");
}

QString QuarvoRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString QuarvoInstanceLockFile(const QString& InstanceName)
{
    return QuarvoRuntimeFolder() + InstanceName + QStringLiteral(".lock");
}

QString QuarvoInstanceSocket(const QString& InstanceName)
{
    return QuarvoRuntimeFolder() + InstanceName;
}

// The text "ab" gives 11 + 4 = 15 bytes, with 4 in the length field. The payload limit is not
// checked here: DecodeHandOffRequest refuses a text above 32768 UTF-16 units.
QByteArray EncodeHandOffRequest(const TQuarvoHandOffRequest& Request)
{
    const QString& text = Request.Payload;
    QByteArray bytes(HandOffHeaderSize + text.size() * 2, Qt::Uninitialized);
    uchar* p = reinterpret_cast<uchar*>(bytes.data());
    qToBigEndian<quint32>(QuarvoHandOffMagic, p);
    qToBigEndian<quint16>(QuarvoHandOffVersion, p + 4);
    // One byte on the wire, so a code must lie in 0 to 255; 300 would arrive as 44.
    p[6] = uchar(Request.Code);
    qToBigEndian<quint32>(quint32(text.size() * 2), p + 7);
    for (qsizetype i = 0; i < text.size(); ++i)
        qToBigEndian<quint16>(text.at(i).unicode(), p + HandOffHeaderSize + i * 2);
    return bytes;
}

std::optional<TQuarvoHandOffRequest> DecodeHandOffRequest(const QByteArray& Bytes, bool* NeedMore)
{
    if (NeedMore) *NeedMore = false;
    const uchar* p = reinterpret_cast<const uchar*>(Bytes.constData());
    const qsizetype n = Bytes.size();
    // Each part is checked as soon as its bytes are there, so that a wrong
    // beginning is refused without waiting for the rest.
    if (n >= 4 && qFromBigEndian<quint32>(p) != QuarvoHandOffMagic) return std::nullopt;
    if (n >= 6 && qFromBigEndian<quint16>(p + 4) != QuarvoHandOffVersion) return std::nullopt;
    quint32 length = 0;
    if (n >= HandOffHeaderSize) {
        length = qFromBigEndian<quint32>(p + 7);
        if (length % 2 != 0 || length > QuarvoHandOffMaxPayload) return std::nullopt;
    }
    // While the header is incomplete, length is still 0, hence the separate first test. With a
    // 4-byte payload, 14 bytes ask for more and 15 go on.
    if (n < HandOffHeaderSize || n < HandOffHeaderSize + qsizetype(length)) {
        if (NeedMore) *NeedMore = true;
        return std::nullopt;
    }
    // Bytes behind the frame refuse it as a whole, so one connection cannot carry two requests.
    if (n != HandOffHeaderSize + qsizetype(length)) return std::nullopt;
    TQuarvoHandOffRequest request;
    request.Code = p[6];
    request.Payload.resize(length / 2);
    for (quint32 i = 0; i < length / 2; ++i)
        request.Payload[i] = QChar(qFromBigEndian<quint16>(p + HandOffHeaderSize + i * 2));
    return request;
}

TQuarvoInstanceServer::TQuarvoInstanceServer(const QString& InstanceName, QObject* Parent)
    : QObject(Parent), FName(InstanceName)
{
}

TQuarvoInstanceServer::~TQuarvoInstanceServer()
{
    // The server closes while the lock is still held, so a new start cannot take over the socket
    // path before this one has let go of it.
    if (FServer) FServer->close();
    if (FLock) FLock->unlock();
}

bool TQuarvoInstanceServer::TryLock()
{
    QDir().mkpath(QuarvoRuntimeFolder());
    FLock = std::make_unique<QLockFile>(QuarvoInstanceLockFile(FName));
    // Only a dead holder makes a lock stale, never its age: a program may
    // run for weeks.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0)) return true;
    FError = FLock->error() == QLockFile::LockFailedError
                 ? QStringLiteral("another instance holds %1").arg(FLock->fileName())
                 : QStringLiteral("the lock %1 cannot be made").arg(FLock->fileName());
    // FLock stays set only when the lock was taken; Listen relies on that.
    FLock.reset();
    return false;
}

bool TQuarvoInstanceServer::Listen()
{
    if (!FLock) {
        FError = QStringLiteral("listening without the instance lock");
        return false;
    }
    const QString socket = QuarvoInstanceSocket(FName);
    // Holding the lock, a socket file can only be a killed run's.
    QLocalServer::removeServer(socket);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(socket)) {
        FError = FServer->errorString();
        FServer.reset();
        return false;
    }
    connect(FServer.get(), &QLocalServer::newConnection, this, &TQuarvoInstanceServer::Accept);
    return true;
}

void TQuarvoInstanceServer::Accept()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guarded(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The timer runs from the accept and is not restarted by arriving bytes, so a slow trickle
        // gains no time. With the socket as its context it is dropped when the socket is deleted.
        QTimer::singleShot(FFrameTimeout, socket, [guarded] {
            if (guarded) guarded->abort();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, guarded, buffer] {
            if (!guarded) return;
            // At most one byte more than the largest frame (65547 bytes) is taken in: enough for
            // the decoder to see the excess, while the buffer stays bounded.
            const qint64 room = HandOffHeaderSize + qint64(QuarvoHandOffMaxPayload) - buffer->size();
            buffer->append(guarded->read(qMax<qint64>(room, 0) + 1));
            bool needMore = false;
            std::optional<TQuarvoHandOffRequest> request = DecodeHandOffRequest(*buffer, &needMore);
            if (!request) {
                if (!needMore) guarded->abort();
                return;
            }
            // Done before the handler runs, so that bytes arriving while it processes events
            // cannot start a second round for this connection.
            guarded->disconnect(this);
            if (FHandler) FHandler(*request);
            // The socket may have been deleted if the handler let events run.
            if (!guarded) return;
            guarded->write(&QuarvoHandOffAck, 1);
            guarded->flush();
            guarded->disconnectFromServer();
        });
    }
}

bool SendHandOffRequest(const QString& InstanceName, const TQuarvoHandOffRequest& Request, int TimeoutMs)
{
    QLocalSocket socket;
    // One deadline spans connecting, writing and reading: of 5000 ms, a connect that takes 1200
    // leaves 3800 for the rest. Each wait gets at least 1 ms, since a negative time would mean
    // waiting without end.
    QDeadlineTimer deadline(TimeoutMs);
    socket.connectToServer(QuarvoInstanceSocket(InstanceName));
    if (!socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 1)))) return false;
    socket.write(EncodeHandOffRequest(Request));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 1)))) return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == QuarvoHandOffAck;
}

QString QuarvoInstanceNotReachableText()
{
    return QStringLiteral("A running Quarvo instance was found but cannot be displayed.\r\n\r\n"
                          "If you have started Quarvo as a service make sure using\r\n"
                          "the command switch -service while starting the Quarvo-Service.\r\n\r\n"
                          "This allows to start a standalone Quarvo on this system\r\n"
                          "additionally to the service.");
}

int HandOffToRunningInstance(const QString& InstanceName, const QUARVO_StartInfo& StartInfo,
                             int FirstTimeoutMs, const std::function<void(const QString&)>& ShowNotReachable)
{
    auto notReachable = [&] {
        if (ShowNotReachable) {
            ShowNotReachable(QuarvoInstanceNotReachableText());
        } else {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Quarvo"), QuarvoInstanceNotReachableText());
            box.exec();
        }
        return 2;
    };
    // The running instance may still be between taking its lock and
    // listening: the first request is tried again until the time is up.
    QElapsedTimer clock;
    clock.start();
    bool delivered = false;
    for (;;) {
        const int left = int(qMax<qint64>(FirstTimeoutMs - clock.elapsed(), 1));
        if (SendHandOffRequest(InstanceName, {HandOffBringToFront, QString()}, left)) {
            delivered = true;
            break;
        }
        // A refused connect can fail at once, so the pause below keeps the loop from spinning.
        // With a limit of 5000, a failure at 4950 still sleeps to about 5050, makes one last try
        // of 1 ms and then ends here.
        if (clock.elapsed() >= FirstTimeoutMs) break;
        QThread::msleep(100);
    }
    if (!delivered) return notReachable();
    // Sent once, without a retry, because the first answer proved that the instance listens. If
    // this fails, the method request is not sent, though the bring-to-front request has already
    // been delivered.
    if (!StartInfo.LoadGraphicFile.isEmpty() &&
        !SendHandOffRequest(InstanceName, {HandOffOpenFile, StartInfo.LoadGraphicFile}, FirstTimeoutMs))
        return notReachable();
    if (!StartInfo.ExecuteMethod.isEmpty() &&
        !SendHandOffRequest(InstanceName, {HandOffExecuteMethod, StartInfo.ExecuteMethod}, FirstTimeoutMs))
        return notReachable();
    return 0;
}
