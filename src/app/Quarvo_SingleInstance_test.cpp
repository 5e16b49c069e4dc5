/*
 * Checks how a second program start hands its requests to the instance already running: first the
 * frame codec by itself, then the lock and the socket server against real files in a temporary
 * runtime folder. Where a request is exchanged, the server lives on the test's thread and needs
 * its event loop run, while the blocking client call sits on a second thread and reports back
 * through an atomic. SpinUntil connects the two by running events until that result has arrived.
 */
#include "app/Quarvo_SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

// The runtime folder of one test: lock files and sockets never meet the
// user's or another test's.
class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Runtime.isValid());
        // qgetenv returns an empty array both for an unset and for an empty variable; this flag
        // keeps the two apart, so that TearDown can remove the variable again.
        FHadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        FSaved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", Runtime.path().toUtf8());
    }
    void TearDown() override
    {
        if (FHadRuntime)
            qputenv("XDG_RUNTIME_DIR", FSaved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    // Runs the event loop until Done or the time is up.
    static void SpinUntil(const std::function<bool()>& Done, int Ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        // Running out of time is not reported: the caller checks the awaited state itself.
        while (!Done() && t.elapsed() < Ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QTemporaryDir Runtime;

private:
    bool FHadRuntime = false;
    QByteArray FSaved;
};

TEST(HandOffFrame, DecodesOnlyWholeFramesOfItsOwnForm)
{
    // The two letters outside ASCII, one of them outside Latin-1 as well, make a codec that
    // narrows the text fail the round trip.
    const TQuarvoHandOffRequest request{HandOffOpenFile, QStringLiteral("/data/Lageplan \u00e4\u20ac.ylo")};
    const QByteArray good = EncodeHandOffRequest(request);
    const std::optional<TQuarvoHandOffRequest> back = DecodeHandOffRequest(good);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Code, HandOffOpenFile);
    EXPECT_EQ(back->Payload, request.Payload);

    auto withByte = [&](int At, char Value) {
        QByteArray b = good;
        b[At] = Value;
        return b;
    };
    QByteArray oversized = EncodeHandOffRequest({HandOffOpenFile, QString()});
    oversized[7] = 0x7F;  // a length far beyond the bound
    QByteArray odd = EncodeHandOffRequest({HandOffOpenFile, QStringLiteral("ab")});
    // The stored length and the bytes present shrink together, so the frame is not cut short and
    // only the odd length is left to refuse.
    odd[10] = 3;
    odd.chop(1);
    struct Case {
        const char* Name;
        QByteArray Bytes;
        // True where further bytes could still complete the frame, false where none can mend it.
        bool NeedMore;
    };
    const Case cases[] = {
        {"wrong magic", withByte(0, 'X'), false},          {"wrong version", withByte(5, 9), false},
        {"length beyond the bound", oversized, false},     {"odd length", odd, false},
        {"bytes after the frame", good + "x", false},      {"header cut", good.left(9), true},
        {"payload cut", good.left(good.size() - 2), true}, {"empty", QByteArray(), true},
    };
    for (const Case& c : cases) {
        // Preset to the opposite of what is expected, so a decoder that leaves the flag untouched
        // fails.
        bool needMore = !c.NeedMore;
        EXPECT_FALSE(DecodeHandOffRequest(c.Bytes, &needMore)) << c.Name;
        EXPECT_EQ(needMore, c.NeedMore) << c.Name;
    }
}

TEST_F(InstanceTest, OneLockPerNameAndTheServiceInstanceHasItsOwn)
{
    TQuarvoInstanceServer first(QuarvoInstanceName(false));
    ASSERT_TRUE(first.TryLock()) << first.ErrorString().toStdString();
    TQuarvoInstanceServer second(QuarvoInstanceName(false));
    EXPECT_FALSE(second.TryLock());
    TQuarvoInstanceServer service(QuarvoInstanceName(true));
    EXPECT_TRUE(service.TryLock());
    EXPECT_EQ(QuarvoInstanceLockFile(QStringLiteral("QuarvoInstance")),
              Runtime.path() + QStringLiteral("/QuarvoInstance.lock"));
}

TEST_F(InstanceTest, RequestsAreHandledInOrderAndAnsweredAfterwards)
{
    TQuarvoInstanceServer server(QStringLiteral("QuarvoInstance"));
    ASSERT_TRUE(server.TryLock());
    ASSERT_TRUE(server.Listen()) << server.ErrorString().toStdString();
    // The socket is the user's only.
    EXPECT_EQ(QFileInfo(QuarvoInstanceSocket(QStringLiteral("QuarvoInstance"))).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                   QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QList<TQuarvoHandOffRequest> received;
    server.SetRequestHandler([&](const TQuarvoHandOffRequest& R) { received.append(R); });

    QUARVO_StartInfo info;
    info.LoadGraphicFile = QStringLiteral("/tmp/a.ylo");
    info.ExecuteMethod = QStringLiteral("OpenQuery");
    std::atomic<int> status{-1};
    // The call waits for the server's answers, which need the event loop of this thread; made here
    // directly, it would block the loop it waits for.
    std::thread second([&] {
        status =
            HandOffToRunningInstance(QStringLiteral("QuarvoInstance"), info, 3000, [](const QString&) {});
    });
    SpinUntil([&] { return status != -1; });
    // Joined before an ASSERT below can leave the test: destroying a joinable std::thread ends the
    // process.
    second.join();
    EXPECT_EQ(status, 0);
    // One start gives three requests, 23 ahead of 17 for the file and 60 for the method. The size
    // is asserted because the indexes below rely on it.
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[0].Code, 23);
    EXPECT_EQ(received[1].Code, 17);
    EXPECT_EQ(received[1].Payload, info.LoadGraphicFile);
    EXPECT_EQ(received[2].Code, 60);
    EXPECT_EQ(received[2].Payload, info.ExecuteMethod);
}

TEST_F(InstanceTest, AMalformedFrameIsDroppedWithItsConnectionAndTheServerGoesOn)
{
    TQuarvoInstanceServer server(QStringLiteral("QuarvoInstance"));
    ASSERT_TRUE(server.TryLock());
    ASSERT_TRUE(server.Listen());
    int handled = 0;
    server.SetRequestHandler([&](const TQuarvoHandOffRequest&) { ++handled; });

    QLocalSocket bad;
    bad.connectToServer(QuarvoInstanceSocket(QStringLiteral("QuarvoInstance")));
    ASSERT_TRUE(bad.waitForConnected(2000));
    bad.write("GARBAGE-THAT-IS-NO-FRAME");
    bad.flush();
    SpinUntil([&] { return bad.state() == QLocalSocket::UnconnectedState; });
    EXPECT_EQ(bad.state(), QLocalSocket::UnconnectedState);
    // The server hangs up without sending a reply.
    EXPECT_EQ(bad.bytesAvailable(), 0);
    EXPECT_EQ(handled, 0);

    std::atomic<int> ok{-1};
    std::thread good([&] {
        ok = SendHandOffRequest(QStringLiteral("QuarvoInstance"), {23, QString()}, 3000) ? 1 : 0;
    });
    SpinUntil([&] { return ok != -1; });
    good.join();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(handled, 1);
}

TEST_F(InstanceTest, AHeldLockWithoutAServerIsReportedAfterTheWait)
{
    TQuarvoInstanceServer holder(QStringLiteral("QuarvoInstance"));
    ASSERT_TRUE(holder.TryLock());  // locked, never listening
    QString shown;
    QElapsedTimer t;
    t.start();
    // No second thread here: nothing listens, so no answer depends on this thread's event loop.
    EXPECT_EQ(HandOffToRunningInstance(QStringLiteral("QuarvoInstance"), {}, 500,
                                       [&](const QString& Text) { shown = Text; }),
              2);
    // Leaves 50 ms of slack below the wait of 500; there is no upper bound, so a slow machine does
    // not fail the test.
    EXPECT_GE(t.elapsed(), 450);
    EXPECT_TRUE(
        shown.startsWith(QStringLiteral("A running Quarvo instance was found but cannot be displayed.\r\n")));
}

}  // namespace
