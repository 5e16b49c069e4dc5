// A small HTTP server on the loopback interface for the download tests. It
// runs in a thread of its own with blocking sockets, so that it answers while
// the client under test waits in its own event loop. Each connection carries
// one request and is closed after the answer; a handler decides the answer,
// one request at a time, in the order their heads are complete. A connection
// that sends nothing waits beside the others (the client may open a spare
// one, as it does after a redirect) and is dropped after 3 s.
// Nothing leaves the machine: the server listens on 127.0.0.1 only, and as a
// proxy it answers requests for any address itself.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace HTTPTest {

struct Request {
    QByteArray Method;
    QByteArray Target;                     // as sent: a path, or an absolute address to a proxy
    QMap<QByteArray, QByteArray> Headers;  // names in lower case
};

// Writes one complete answer.
inline void Respond(QTcpSocket& Socket, int Status, const QByteArray& Reason, const QByteArray& Body,
                    const QList<QByteArray>& MoreHeaders = {})
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(Status) + ' ' + Reason + "\r\n";
    head += "Content-Length: " + QByteArray::number(Body.size()) + "\r\nConnection: close\r\n";
    for (const QByteArray& h : MoreHeaders)
        head += h + "\r\n";
    Socket.write(head + "\r\n" + Body);
    Socket.flush();
    while (Socket.bytesToWrite() > 0 && Socket.waitForBytesWritten(2000)) {
    }
}

class LoopbackHTTPServer {
public:
    // Runs on the server's thread for each request.
    using Handler = std::function<void(const Request&, QTcpSocket&)>;

    explicit LoopbackHTTPServer(Handler AHandler) : FHandler(std::move(AHandler))
    {
        std::atomic<bool> ready{false};
        FThread = std::thread([this, &ready] {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost);
            FPort.store(server.serverPort());
            ready.store(true);
            std::vector<Pending> pending;
            while (!FStop.load()) {
                // With a request on its way, its head is waited for on its
                // socket, which wakes as soon as the bytes come; polling the
                // server every 2 ms made each fetch wait for the next look.
                if (pending.empty())
                    server.waitForNewConnection(20);
                else if (!pending.front().Socket->waitForReadyRead(2))
                    server.waitForNewConnection(2);
                while (QTcpSocket* socket = server.nextPendingConnection())
                    pending.push_back(
                        {std::unique_ptr<QTcpSocket>(socket), QByteArray(), QDeadlineTimer(3000)});
                for (auto it = pending.begin(); it != pending.end();) {
                    it->Socket->waitForReadyRead(0);
                    it->Head += it->Socket->readAll();
                    if (it->Head.contains("\r\n\r\n")) {
                        Pending served = std::move(*it);
                        it = pending.erase(it);
                        Serve(*served.Socket, served.Head);
                        // The time spent on this one is not the others' wait.
                        for (Pending& other : pending)
                            other.Deadline = QDeadlineTimer(3000);
                    } else if (it->Deadline.hasExpired() ||
                               it->Socket->state() == QAbstractSocket::UnconnectedState) {
                        it = pending.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
        });
        while (!ready.load())
            std::this_thread::yield();
    }
    ~LoopbackHTTPServer()
    {
        FStop.store(true);
        FThread.join();
    }
    LoopbackHTTPServer(const LoopbackHTTPServer&) = delete;
    LoopbackHTTPServer& operator=(const LoopbackHTTPServer&) = delete;

    quint16 Port() const { return FPort.load(); }
    QString URL(const QString& Path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(Path);
    }
    QList<Request> Requests() const
    {
        QMutexLocker lock(&FMutex);
        return FRequests;
    }
    // A server that outlives many uses (a fuzz target's) keeps no record of
    // the requests before.
    void ForgetRequests()
    {
        QMutexLocker lock(&FMutex);
        FRequests.clear();
    }

private:
    // An accepted connection whose request head is not complete yet.
    struct Pending {
        std::unique_ptr<QTcpSocket> Socket;
        QByteArray Head;
        QDeadlineTimer Deadline;
    };

    void Serve(QTcpSocket& Socket, const QByteArray& head)
    {
        Request request;
        const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.Method = first.value(0);
        request.Target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        {
            QMutexLocker lock(&FMutex);
            FRequests.append(request);
        }
        FHandler(request, Socket);
        Socket.disconnectFromHost();
        if (Socket.state() != QAbstractSocket::UnconnectedState) Socket.waitForDisconnected(1000);
    }

    Handler FHandler;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<quint16> FPort{0};
    mutable QMutex FMutex;
    QList<Request> FRequests;
};

// A port on which nothing listens: one that was just free.
inline quint16 RefusingPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace HTTPTest
