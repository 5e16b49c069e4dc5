#include "foundation/download/Quarvo_HTTP.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/testsupport/RecordingActionWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace HTTPTest;

namespace {

const QString kProxyKey = QStringLiteral("UserSettings\\");
const QString kProxySection = QStringLiteral("Proxy");

// The window's calls without those of the byte progress of received blocks.
QStringList WithoutBlocks(const QStringList& calls)
{
    QStringList result;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].startsWith(QLatin1String("WebBarLabel ")) && calls[i].contains(QLatin1String(" of "))) {
            result.removeLast();  // the maximum set before the label
            ++i;                  // the position set after it
            continue;
        }
        result << calls[i];
    }
    return result;
}

// What the helper's callbacks were called with.
struct HelperEvents {
    QList<std::pair<qint64, qint64>> work;  // content length, bytes read
    QList<bool> ends;
    QStringList errors;
    std::function<void(qint64, bool&)> onBlock;  // the test's reaction to a block

    void Attach(TQuarvoHTTPHelper& helper)
    {
        helper.SetOnWork([this](qint64 length, qint64 read, bool& abort) {
            work.append({length, read});
            if (onBlock) onBlock(read, abort);
        });
        helper.SetOnWorkEnd([this](bool aborted) { ends.append(aborted); });
        helper.SetOnError([this](const QString& text) { errors.append(text); });
    }
};

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(42);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

QString ReadFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

class DownloadTest : public ::testing::Test {
protected:
    std::unique_ptr<QCoreApplication> app;
    TestResourceTable texts;
    QTemporaryDir home;
    ConfigTest::ScopedConfigHome configHome{home.path()};
    ConfigTest::ScopedSettingsStore store{TQuarvoSettingsStore::DefaultFolder()};
    QTemporaryDir work;

    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "quarvo_foundation_test";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }

    QString Path(const QString& rel) const { return work.path() + QLatin1Char('/') + rel; }

    static QString ErrorText(const QString& shownURL)
    {
        return shownURL + QStringLiteral("\r\n\r\nData transfer error.\r\n\r\n") +
               QStringLiteral(
                   "Connection failed. Please check your proxy settings. You can find them on your "
                   "system side with the method 'User settings'.");
    }

    static void StoreProxy(bool use, quint16 port, const QString& user, const QString& password)
    {
        QuarvoPtr<TYClass_HTTP_ProxyConfig> config = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
        config->SetUseProxy(use);
        config->SetProxyServer(QStringLiteral("127.0.0.1"));
        config->SetProxyPort(port);
        config->SetProxyUserName(user);
        config->SetDecodedProxyPassword(password);
        config->REGSave();
    }
};

// Answers every path with the body it was given; "/missing" with 404, "/fail"
// with 500.
LoopbackHTTPServer::Handler Serving(const QByteArray& body,
                                    const QByteArray& type = "application/octet-stream")
{
    return [body, type](const Request& request, QTcpSocket& socket) {
        if (request.Target.startsWith("/missing"))
            Respond(socket, 404, "Not Found", "no such file");
        else if (request.Target.startsWith("/fail"))
            Respond(socket, 500, "Internal Server Error", "broken");
        else
            Respond(socket, 200, "OK", body, {"Content-Type: " + type});
    };
}

// ---- The proxy settings ----------------------------------------------------------

TEST_F(DownloadTest, ProxySettingsAreStoredPerUserWithTheProtectedPassword)
{
    ScopedClassRegistry registry;
    RegisterQuarvoTableClass<TYClass_HTTP_ProxyConfig>();
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty());
    EXPECT_EQ(TYClass_HTTP_ProxyConfig::QClass.RegisteredID, 743);

    QuarvoPtr<TYClass_HTTP_ProxyConfig> config = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    EXPECT_FALSE(config->UseProxy());
    EXPECT_EQ(config->ProxyServer(), QString());
    EXPECT_EQ(config->ProxyPort(), 80);
    EXPECT_EQ(config->ProxyUserName(), QString());
    EXPECT_EQ(config->ProxyPassword(), QString());
    EXPECT_EQ(config->UserClassName(), QStringLiteral("Proxy configuration"));
    EXPECT_EQ(config->ClassImageIndex(), 335);
    EXPECT_EQ(config->HelpClassID(), 6331);

    const QString password = QStringLiteral("pa:ss wörd");
    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("proxy.example"));
    config->SetProxyPort(3128);
    config->SetProxyUserName(QStringLiteral("alice"));
    config->SetDecodedProxyPassword(password);
    EXPECT_TRUE(config->ProxyPassword().startsWith(QLatin1String("QPv1:")));
    config->REGSave();

    // The stored values, by the names and kinds other versions read.
    const QString key = QuarvoRegistryFixedRoot + kProxyKey + kProxySection;
    const auto value = [&](const char* name) { return store.Store().ReadValue(key, QLatin1String(name)); };
    ASSERT_TRUE(value("ProxyUse") && value("ProxyPort") && value("Proxyserver"));
    EXPECT_EQ(value("ProxyUse")->Kind, TSettingsValueKind::Integer);
    EXPECT_EQ(value("ProxyUse")->Integer, 1);
    EXPECT_EQ(value("ProxyPort")->Integer, 3128);
    EXPECT_EQ(value("Proxyserver")->Text, QStringLiteral("proxy.example"));
    EXPECT_EQ(value("ProxyUserName")->Text, QStringLiteral("alice"));
    EXPECT_EQ(value("ProxyPassword")->Text, config->ProxyPassword());
    EXPECT_FALSE(ReadFile(store.Store().FileName()).contains(password));

    store.Restart();
    QuarvoPtr<TYClass_HTTP_ProxyConfig> restored = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    restored->REGRestore();
    EXPECT_TRUE(restored->UseProxy());
    EXPECT_EQ(restored->ProxyServer(), QStringLiteral("proxy.example"));
    EXPECT_EQ(restored->ProxyPort(), 3128);
    EXPECT_EQ(restored->ProxyUserName(), QStringLiteral("alice"));
    EXPECT_EQ(restored->DecodedProxyPassword(), password);

    // An empty password stores an empty text; a foreign or changed form reads
    // as no password.
    restored->SetDecodedProxyPassword(QString());
    EXPECT_EQ(restored->ProxyPassword(), QString());
    for (const QString& stored : {QStringLiteral("plain-password"), QStringLiteral("QPv1:AAAA"),
                                  config->ProxyPassword().chopped(2) + QStringLiteral("AA")}) {
        restored->SetProxyPassword(stored);
        EXPECT_EQ(restored->DecodedProxyPassword(), QString()) << stored.toStdString();
    }
}

TEST_F(DownloadTest, ProxySettingsThatCannotBeReadGiveTheDefaults)
{
    QuarvoPtr<TYClass_HTTP_ProxyConfig> config = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("x"));
    config->REGRestore();  // nothing stored yet
    EXPECT_FALSE(config->UseProxy());
    EXPECT_EQ(config->ProxyServer(), QString());
    EXPECT_EQ(config->ProxyPort(), 80);

    struct Case {
        TSettingsValue use, port;
        bool expectUse;
        quint16 expectPort;
    } cases[] = {
        {TSettingsValue::MakeInteger(QStringLiteral("ProxyUse"), 2),
         TSettingsValue::MakeInteger(QStringLiteral("ProxyPort"), 70000), false, 80},
        {TSettingsValue::MakeText(QStringLiteral("ProxyUse"), QStringLiteral("yes")),
         TSettingsValue::MakeInteger(QStringLiteral("ProxyPort"), -1), false, 80},
        {TSettingsValue::MakeInteger(QStringLiteral("ProxyUse"), 1),
         TSettingsValue::MakeText(QStringLiteral("ProxyPort"), QStringLiteral("8080")), true, 8080},
    };
    const QString key = QuarvoRegistryFixedRoot + kProxyKey + kProxySection;
    for (const Case& c : cases) {
        store.Store().WriteValue(key, c.use);
        store.Store().WriteValue(key, c.port);
        config->REGRestore();
        EXPECT_EQ(config->UseProxy(), c.expectUse);
        EXPECT_EQ(config->ProxyPort(), c.expectPort);
    }
}

// ---- Transfers --------------------------------------------------------------------

TEST_F(DownloadTest, SuccessGivesTheBodyAtTheStartOfTheStream)
{
    const QByteArray body = RandomBytes(300 * 1024);
    LoopbackHTTPServer server(Serving(body));
    TQuarvoHTTPHelper helper;
    HelperEvents events;
    events.Attach(helper);

    TQuarvoStream stream(QByteArray("kept"));
    stream.SetPosition(4);
    ASSERT_TRUE(helper.Get(server.URL(QStringLiteral("/data.bin")), &stream));
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_TRUE(stream.Bytes() == QByteArray("kept") + body);  // written at the position it had
    EXPECT_TRUE(events.errors.isEmpty());
    EXPECT_EQ(events.ends, QList<bool>{false});
    ASSERT_FALSE(events.work.isEmpty());
    EXPECT_EQ(events.work.last(), (std::pair<qint64, qint64>{body.size(), body.size()}));
    for (qsizetype i = 1; i < events.work.size(); ++i) {
        EXPECT_EQ(events.work[i].first, body.size());
        EXPECT_GT(events.work[i].second, events.work[i - 1].second);
    }
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].Method, "GET");
    EXPECT_EQ(server.Requests()[0].Target, "/data.bin");

    // The text form, in the charset the server names, else UTF-8.
    LoopbackHTTPServer utf8(Serving(QStringLiteral("Grüße").toUtf8(), "text/plain"));
    EXPECT_EQ(helper.Get(utf8.URL(QStringLiteral("/t"))), QStringLiteral("Grüße"));
    LoopbackHTTPServer latin1(Serving(QStringLiteral("Grüße").toLatin1(), "text/plain; charset=ISO-8859-1"));
    EXPECT_EQ(helper.Get(latin1.URL(QStringLiteral("/t"))), QStringLiteral("Grüße"));
}

TEST_F(DownloadTest, AConnectionThatSendsNothingHoldsUpNoRequest)
{
    // The client may open a spare connection (it does after a redirect):
    // the server answers the request of another one meanwhile, instead of
    // waiting 3 s for the spare one's request first.
    LoopbackHTTPServer server(Serving("answered"));
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(silent.waitForConnected(2000));
    TQuarvoHTTPHelper helper;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(helper.Get(server.URL(QStringLiteral("/after"))), QStringLiteral("answered"));
    EXPECT_LT(clock.elapsed(), 2500);
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].Target, "/after");
}

TEST_F(DownloadTest, ARedirectToAnotherServerIsFollowedUnlessTheChannelIsFixed)
{
    LoopbackHTTPServer other(Serving("elsewhere"));
    const QByteArray target = other.URL(QStringLiteral("/file")).toLatin1();
    LoopbackHTTPServer server([target](const Request&, QTcpSocket& Socket) {
        Respond(Socket, 302, "Found", {}, {"Location: " + target});
    });
    TQuarvoHTTPHelper helper;
    EXPECT_EQ(helper.Get(server.URL(QStringLiteral("/file"))), QStringLiteral("elsewhere"));
    helper.SetSameOriginRedirects(true);
    QStringList errors;
    helper.SetOnError([&](const QString& Text) { errors << Text; });
    EXPECT_EQ(helper.Get(server.URL(QStringLiteral("/file"))), QString());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(other.Requests().size(), 1) << "the fixed channel never asked the other server";
}

TEST_F(DownloadTest, TheHelperWorksOnAThreadOfItsOwn)
{
    // Background tasks download with their own helper.
    LoopbackHTTPServer server(Serving("from a task"));
    QString body;
    QStringList errors;
    std::thread task([&] {
        TQuarvoHTTPHelper helper;
        helper.SetOnError([&](const QString& text) { errors.append(text); });
        body = helper.Get(server.URL(QStringLiteral("/tile.zip")));
        helper.Get(server.URL(QStringLiteral("/missing")));
    });
    task.join();
    EXPECT_EQ(body, QStringLiteral("from a task"));
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DownloadTest, FailedTransfersGiveFalseWithTheErrorLines)
{
    LoopbackHTTPServer server(Serving("body"));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/x").arg(RefusingPort());
    const QString urls[] = {
        server.URL(QStringLiteral("/missing")),
        server.URL(QStringLiteral("/fail")),
        refused,
        // Only web addresses are fetched.
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("ftp://127.0.0.1/x"),
        QStringLiteral("no address"),
        QString(),
    };
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        TQuarvoHTTPHelper helper;
        HelperEvents events;
        events.Attach(helper);
        TQuarvoStream stream(QByteArray("kept"));
        stream.SetPosition(2);
        EXPECT_FALSE(helper.Get(url, &stream));
        EXPECT_EQ(events.errors, QStringList{ErrorText(url)});
        EXPECT_EQ(events.ends, QList<bool>{false});
        EXPECT_TRUE(stream.Bytes() == "kept");  // the error page is not handed on
        EXPECT_EQ(stream.Position(), 0);
        EXPECT_EQ(helper.Get(url), QString());
        // Without callbacks nothing else happens.
        TQuarvoHTTPHelper bare;
        EXPECT_FALSE(bare.Get(url, nullptr));
    }
}

TEST_F(DownloadTest, ErrorTextsHidePasswordsAndKeysOfTheAddress)
{
    LoopbackHTTPServer server(Serving("body"));
    const QString url =
        QStringLiteral("http://bob:hunter2@127.0.0.1:%1/missing?key=K3Y&page=2&access_token=T0K")
            .arg(server.Port());
    TQuarvoHTTPHelper helper;
    HelperEvents events;
    events.Attach(helper);
    EXPECT_FALSE(helper.Get(url, nullptr));
    ASSERT_EQ(events.errors.size(), 1);
    const QString text = events.errors[0];
    EXPECT_EQ(text, ErrorText(RemoveURLSecrets(url)));
    for (const char* secret : {"hunter2", "K3Y", "T0K"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
    EXPECT_TRUE(text.contains(QLatin1String("page=2")));
}

TEST_F(DownloadTest, AbortStopsTheTransferAtTheNextBlock)
{
    // The server sends the head and one block, then waits for the client to
    // hang up before it sends the remaining blocks.
    constexpr int kBlock = 16 * 1024;
    constexpr int kBlocks = 8;
    std::atomic<int> blocksSent{0};
    std::atomic<bool> hungUp{false};
    std::atomic<bool> answered{false};
    LoopbackHTTPServer server([&](const Request&, QTcpSocket& socket) {
        struct Done {
            std::atomic<bool>& flag;
            ~Done() { flag = true; }
        } done{answered};
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kBlock * kBlocks) +
                     "\r\nConnection: close\r\n\r\n");
        for (int i = 0; i < kBlocks; ++i) {
            socket.write(QByteArray(kBlock, char('a' + i)));
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
            }
            ++blocksSent;
            if (i == 0 && socket.waitForDisconnected(5000)) {
                hungUp = true;
                return;
            }
        }
    });

    enum Kind { FlagInCallback, AbortInCallback, AbortWhileWaiting, ErrorInCallback };
    for (Kind kind : {FlagInCallback, AbortInCallback, AbortWhileWaiting, ErrorInCallback}) {
        SCOPED_TRACE(int(kind));
        blocksSent = 0;
        hungUp = false;
        answered = false;
        TQuarvoHTTPHelper helper;
        HelperEvents events;
        events.Attach(helper);
        events.onBlock = [&](qint64, bool& abort) {
            if (kind == FlagInCallback) abort = true;
            if (kind == AbortInCallback) helper.Abort();
            if (kind == ErrorInCallback) throw EQuarvoError::CreateStr(QStringLiteral("from the callback"));
        };
        // No further block arrives while the server waits: the abort must not
        // wait for one.
        if (kind == AbortWhileWaiting) QTimer::singleShot(200, [&] { helper.Abort(); });

        TQuarvoStream stream;
        const QString file = Path(QStringLiteral("aborted.bin"));
        if (kind == ErrorInCallback) {
            // It ends the transfer and passes out of the call once the
            // transfer has stopped, never through the event loop.
            EXPECT_THROW(helper.Get(server.URL(QStringLiteral("/big")), &stream), EQuarvoError);
            EXPECT_TRUE(events.ends.isEmpty());
            events.ends = {true};
        } else {
            EXPECT_FALSE(kind == AbortInCallback ? helper.GetFile(server.URL(QStringLiteral("/big")), file)
                                                 : helper.Get(server.URL(QStringLiteral("/big")), &stream));
        }
        EXPECT_TRUE(helper.UserAbort());
        // The server notices the hang-up in its own time.
        for (int i = 0; i < 500 && !answered.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(hungUp.load());
        EXPECT_EQ(blocksSent.load(), 1);
        EXPECT_TRUE(events.errors.isEmpty());  // an abort is no transfer error
        EXPECT_EQ(events.ends, QList<bool>{true});
        EXPECT_EQ(stream.Size(), 0);
        EXPECT_FALSE(QFileInfo::exists(file));
        if (kind != AbortWhileWaiting) {
            EXPECT_EQ(events.work.size(), 1);
        }
    }

    // The next request starts afresh.
    LoopbackHTTPServer small(Serving("fine"));
    TQuarvoHTTPHelper helper;
    helper.Abort();
    EXPECT_EQ(helper.Get(small.URL(QStringLiteral("/"))), QStringLiteral("fine"));
    EXPECT_FALSE(helper.UserAbort());
}

// A body beyond the limit of its kind, or the caller's own, ends the
// transfer with the limit in the error text and hands on nothing: no bytes
// in the stream, no file, no unpacked archive. The limit counts the bytes as
// they come, with a content length or without.
TEST_F(DownloadTest, BodiesBeyondTheirLimitEndTheTransfer)
{
    constexpr qint64 kMiB = 1024 * 1024;
    // "/exact" and "/over" the limit of 1 MiB; "/unsized" over it without a
    // content length (the end of the body is the end of the connection).
    LoopbackHTTPServer server([](const Request& request, QTcpSocket& socket) {
        if (request.Target.startsWith("/unsized")) {
            socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            for (int i = 0; i < 17; ++i) {
                socket.write(QByteArray(64 * 1024, 'u'));
                while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
                }
            }
            return;
        }
        const qint64 size = request.Target.startsWith("/exact") ? kMiB : kMiB + 1;
        Respond(socket, 200, "OK", QByteArray(size, 'x'), {"Content-Type: text/plain"});
    });
    SetQuarvoDownloadLimits(TQuarvoDownloadLimits{1, 1});
    struct Restore {
        ~Restore() { SetQuarvoDownloadLimits(std::nullopt); }
    } restore;

    const QString over = server.URL(QStringLiteral("/over"));
    const QString unsized = server.URL(QStringLiteral("/unsized"));
    for (const QString& url : {over, unsized}) {
        SCOPED_TRACE(url.toStdString());
        TQuarvoHTTPHelper helper;
        HelperEvents events;
        events.Attach(helper);
        TQuarvoStream stream(QByteArray("kept"));
        EXPECT_FALSE(helper.Get(url, &stream));
        EXPECT_TRUE(helper.BodyTooLarge());
        EXPECT_FALSE(helper.UserAbort());
        EXPECT_TRUE(stream.Bytes() == "kept");
        const QString text = TQuarvoHTTPHelper::TooLargeErrorText(url, kMiB);
        EXPECT_EQ(events.errors, QStringList{text});
        EXPECT_TRUE(text.startsWith(url + QStringLiteral("\r\n\r\nLimit exceeded: ")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("The maximum allowable size can be set in the Quarvo "
                                                 "configuration file. Please consult your system manager.")));
        EXPECT_EQ(events.ends, QList<bool>{false});
        if (!events.work.isEmpty()) {
            EXPECT_LE(events.work.last().second, kMiB) << "no block beyond the limit was taken";
        }

        const QString file = Path(QStringLiteral("kept.bin"));
        {
            QFile earlier(file);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        EXPECT_FALSE(helper.GetFile(url, file));
        EXPECT_EQ(ReadFile(file), QStringLiteral("earlier"));
        EXPECT_EQ(helper.Get(url), QString()) << "a text answer has its own limit, here also 1 MiB";
        EXPECT_FALSE(helper.DownloadAndUnzip(url, Path(QStringLiteral("unzipped")), false));
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("unzipped"))));
    }

    // Exactly the limit arrives whole; the kinds have limits of their own.
    TQuarvoHTTPHelper helper;
    TQuarvoStream stream;
    EXPECT_TRUE(helper.Get(server.URL(QStringLiteral("/exact")), &stream));
    EXPECT_EQ(stream.Size(), kMiB);
    SetQuarvoDownloadLimits(TQuarvoDownloadLimits{2, 1});
    EXPECT_TRUE(helper.Get(over, &stream));
    EXPECT_EQ(helper.Get(over), QString()) << "the text limit";
    SetQuarvoDownloadLimits(TQuarvoDownloadLimits{1, 2});
    EXPECT_EQ(helper.Get(over).size(), kMiB + 1);

    // The caller's limit wins over the kind's; 0 gives the kind's back.
    helper.SetMaxBodyBytes(1000);
    EXPECT_FALSE(helper.Get(server.URL(QStringLiteral("/exact")), &stream));
    EXPECT_TRUE(helper.BodyTooLarge());
    helper.SetMaxBodyBytes(0);
    EXPECT_TRUE(helper.Get(server.URL(QStringLiteral("/exact")), &stream));
    EXPECT_FALSE(helper.BodyTooLarge());

    // The facade raises with the same text.
    SetQuarvoDownloadLimits(TQuarvoDownloadLimits{1, 1});
    TQuarvoHTTP http;
    try {
        http.Get(5562, over, &stream);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), QStringList{TQuarvoHTTPHelper::TooLargeErrorText(over, kMiB)});
    }
    TQuarvoJSONValue json;
    EXPECT_THROW(http.GetJSONObject(5562, over, json), EQuarvoError);
}

TEST_F(DownloadTest, GetFileLeavesOnlyCompleteFiles)
{
    const QByteArray body = RandomBytes(100 * 1024);
    LoopbackHTTPServer server(Serving(body));
    TQuarvoHTTPHelper helper;
    const QString file = Path(QStringLiteral("out.bin"));

    // A failure leaves no file, and an earlier file as it was.
    EXPECT_FALSE(helper.GetFile(server.URL(QStringLiteral("/missing")), file));
    EXPECT_FALSE(QFileInfo::exists(file));
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    EXPECT_FALSE(helper.GetFile(server.URL(QStringLiteral("/fail")), file));
    EXPECT_EQ(ReadFile(file), QStringLiteral("earlier"));

    ASSERT_TRUE(helper.GetFile(server.URL(QStringLiteral("/ok")), file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == body);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("out.bin")});

    // A file that cannot be written raises 1709 with its name.
    const QString unwritable = Path(QStringLiteral("no/such/folder/out.bin"));
    try {
        helper.GetFile(server.URL(QStringLiteral("/ok")), unwritable);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("The file %1 could not be created.").arg(unwritable)))
            << e.Message().toStdString();
    }
}

// ---- Proxies ----------------------------------------------------------------------

// A proxy that demands Basic authentication: a request without credentials
// gets 407, one with the expected credentials the answer, any other 407.
LoopbackHTTPServer::Handler Proxy(const QByteArray& expectedCredentials)
{
    return [expectedCredentials](const Request& request, QTcpSocket& socket) {
        const QByteArray credentials = request.Headers.value("proxy-authorization");
        if (credentials == "Basic " + expectedCredentials.toBase64())
            Respond(socket, 200, "OK", "via proxy for " + request.Target);
        else
            Respond(socket, 407, "Proxy Authentication Required", "",
                    {"Proxy-Authenticate: Basic realm=\"quarvo-test\""});
    };
}

TEST_F(DownloadTest, AProxyReceivesTheProtectedPasswordDecrypted)
{
    LoopbackHTTPServer proxy(Proxy("alice:s3cr:et!"));
    StoreProxy(true, proxy.Port(), QStringLiteral("alice"), QStringLiteral("s3cr:et!"));
    const QString stored =
        RegReadString(kProxyKey, kProxySection, QStringLiteral("ProxyPassword"), QString());
    EXPECT_TRUE(stored.startsWith(QLatin1String("QPv1:")));

    // The address is never looked up here: the proxy answers for it.
    TQuarvoHTTPHelper helper;
    const QString url = QStringLiteral("http://downloads.quarvo.invalid/quarvo/wms.lst");
    EXPECT_EQ(helper.Get(url), QStringLiteral("via proxy for ") + url);
    const QList<Request> requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_FALSE(requests[0].Headers.contains("proxy-authorization"));
    EXPECT_EQ(requests[1].Target, url.toLatin1());
    EXPECT_EQ(requests[1].Headers.value("proxy-authorization"),
              "Basic " + QByteArray("alice:s3cr:et!").toBase64());
    for (const Request& r : requests)
        EXPECT_FALSE(r.Headers.value("proxy-authorization").contains(stored.toLatin1()));
}

TEST_F(DownloadTest, AProxyWithoutAReadablePasswordGetsTheUserNameAlone)
{
    // Empty, foreign and changed stored forms: the user name goes with no
    // password, the proxy refuses, and the error points to the settings.
    LoopbackHTTPServer proxy(Proxy("alice:right"));
    const QString protectedRight = ProtectSecret(QStringLiteral("right"));
    const QString storedForms[] = {QString(), QStringLiteral("right"),
                                   protectedRight.chopped(4) + QStringLiteral("AAAA")};
    for (const QString& storedForm : storedForms) {
        SCOPED_TRACE(storedForm.toStdString());
        StoreProxy(true, proxy.Port(), QStringLiteral("alice"), QString());
        RegWriteString(kProxyKey, kProxySection, QStringLiteral("ProxyPassword"), storedForm);
        const qsizetype before = proxy.Requests().size();
        TQuarvoHTTPHelper helper;
        HelperEvents events;
        events.Attach(helper);
        const QString url = QStringLiteral("http://downloads.quarvo.invalid/x");
        EXPECT_FALSE(helper.Get(url, nullptr));
        EXPECT_EQ(events.errors, QStringList{ErrorText(url)});
        const QList<Request> requests = proxy.Requests().mid(before);
        ASSERT_GE(requests.size(), 1);
        EXPECT_LE(requests.size(), 3);  // refused credentials are not retried without end
        for (const Request& r : requests) {
            const QByteArray sent = r.Headers.value("proxy-authorization");
            if (!sent.isEmpty()) {
                EXPECT_EQ(sent, "Basic " + QByteArray("alice:").toBase64());
            }
        }
    }
}

TEST_F(DownloadTest, WithTheProxySwitchedOffRequestsGoDirect)
{
    LoopbackHTTPServer proxy(Proxy("alice:pw"));
    LoopbackHTTPServer server(Serving("direct"));
    StoreProxy(false, proxy.Port(), QStringLiteral("alice"), QStringLiteral("pw"));
    TQuarvoHTTPHelper helper;
    EXPECT_EQ(helper.Get(server.URL(QStringLiteral("/x"))), QStringLiteral("direct"));
    EXPECT_TRUE(proxy.Requests().isEmpty());
    // Also when the environment names a proxy.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.Port()).toLatin1());
    EXPECT_EQ(helper.Get(server.URL(QStringLiteral("/y"))), QStringLiteral("direct"));
    qunsetenv("http_proxy");
    EXPECT_TRUE(proxy.Requests().isEmpty());
}

// ---- The facade with the progress window ------------------------------------------

TEST_F(DownloadTest, TheFacadeShowsTheTransferInItsOwnWindow)
{
    LoopbackHTTPServer server(Serving(RandomBytes(1536)));
    TQuarvoHTTP http;
    RecordingActionWindow window;
    TQuarvoStream stream;
    ASSERT_TRUE(http.Get(2387, server.URL(QStringLiteral("/x")), &stream));
    EXPECT_EQ(stream.Size(), 1536);
    EXPECT_FALSE(http.SubAction());
    EXPECT_EQ(
        WithoutBlocks(window.Calls),
        (QStringList{"WebBarPos 0", "Start 2387 2 0", "WebStandAlone", "LBCCaption ", "TxtInc Online update",
                     "WebBarLabel Sending data..", "WebBarMax 2", "ActionRes 5445", "WebBarMax 0",
                     "WebBarLabel Request processing...", "Stop", "ResetWebStandAlone"}));
    // Each block: maximum, "<read> of <length>" in 1024-based units, position.
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("WebBarLabel 1.5 KB of 1.5 KB")));
    const qsizetype last = window.Calls.indexOf(QStringLiteral("WebBarLabel 1.5 KB of 1.5 KB"));
    EXPECT_EQ(window.Calls[last - 1], QStringLiteral("WebBarMax 1536"));
    EXPECT_EQ(window.Calls[last + 1], QStringLiteral("WebBarPos 1536"));

    // Without a content length the label shows what has arrived.
    LoopbackHTTPServer unsized([](const Request&, QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello");
        socket.flush();
        socket.waitForBytesWritten(1000);
    });
    window.Calls.clear();
    EXPECT_EQ(http.Get(2387, unsized.URL(QStringLiteral("/x"))), QStringLiteral("hello"));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("WebBarLabel 5 Bytes")));
    EXPECT_FALSE(window.Calls.contains(QStringLiteral("WebBarMax -1")));

    // The text form and the file form go the same way.
    window.Calls.clear();
    EXPECT_EQ(http.Get(2387, server.URL(QStringLiteral("/x"))).size(),
              QString::fromUtf8(RandomBytes(1536)).size());
    EXPECT_EQ(WithoutBlocks(window.Calls).first(), QStringLiteral("WebBarPos 0"));
    EXPECT_EQ(WithoutBlocks(window.Calls).last(), QStringLiteral("ResetWebStandAlone"));
    window.Calls.clear();
    EXPECT_TRUE(http.GetFile(2387, server.URL(QStringLiteral("/x")), Path(QStringLiteral("f.bin"))));
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("f.bin"))).size(), 1536);
    EXPECT_EQ(WithoutBlocks(window.Calls).size(), 12);
}

TEST_F(DownloadTest, InsideAnotherOperationTheFacadeOnlyHidesItsCancelButtons)
{
    LoopbackHTTPServer server(Serving("data"));
    TQuarvoHTTP http;
    RecordingActionWindow window;
    window.Visible = true;
    EXPECT_EQ(http.Get(1982, server.URL(QStringLiteral("/x"))), QStringLiteral("data"));
    EXPECT_EQ(WithoutBlocks(window.Calls),
              (QStringList{"WebBarPos 0", "ShowCancel 0", "WebBarLabel Sending data..", "WebBarMax 2",
                           "ActionRes 5445", "WebBarMax 0", "WebBarLabel Request processing..."}));

    // A failure leaves the other operation's window open.
    window.Calls.clear();
    EXPECT_THROW(http.Get(1982, server.URL(QStringLiteral("/missing"))), EQuarvoError);
    EXPECT_FALSE(window.Calls.contains(QStringLiteral("Stop")));
    EXPECT_FALSE(window.Calls.contains(QStringLiteral("ResetWebStandAlone")));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("ShowCancel 0")));
}

TEST_F(DownloadTest, TheFacadeRaisesForAFailedTransferAndStopsItsWindow)
{
    LoopbackHTTPServer server(Serving("data"));
    TQuarvoHTTP http;
    const QString url = server.URL(QStringLiteral("/missing"));
    const QString file = Path(QStringLiteral("never.bin"));
    const QString folder = Path(QStringLiteral("unzipped"));
    const std::function<void()> calls[] = {
        [&] { http.Get(5562, url, nullptr); },
        [&] { http.Get(5562, url); },
        [&] { http.GetFile(5562, url, file); },
        [&] { http.GetSilent(url); },
        [&] { http.DownloadAndUnzip(5562, url, false, folder); },
    };
    for (const auto& call : calls) {
        RecordingActionWindow window;
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.Errors(), QStringList{ErrorText(url)});
        }
        EXPECT_EQ(window.Calls.count(QStringLiteral("Stop")), 1);
        EXPECT_EQ(window.Calls.last(), QStringLiteral("ResetWebStandAlone"));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    // Without a progress window the error is the same.
    EXPECT_THROW(http.Get(5562, url), EQuarvoError);
}

TEST_F(DownloadTest, SilentDownloadsShowNoByteProgress)
{
    LoopbackHTTPServer server(Serving("quiet"));
    TQuarvoHTTP http;
    RecordingActionWindow window;
    EXPECT_EQ(http.GetSilent(server.URL(QStringLiteral("/x"))), QStringLiteral("quiet"));
    EXPECT_EQ(window.Calls, WithoutBlocks(window.Calls));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("Start 3937 2 0")));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("TxtInc Connecting")));

    window.Calls.clear();
    TQuarvoStream stream;
    EXPECT_TRUE(http.GetSilent(5562, server.URL(QStringLiteral("/x")), &stream));
    EXPECT_TRUE(stream.Bytes() == "quiet");
    EXPECT_EQ(window.Calls, WithoutBlocks(window.Calls));
    EXPECT_FALSE(window.Calls.join(QLatin1Char('|')).contains(QLatin1String("Start")));

    // The progress handler is back for the next download.
    window.Calls.clear();
    EXPECT_TRUE(http.Get(5562, server.URL(QStringLiteral("/x")), &stream));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("WebBarLabel 5 Bytes of 5 Bytes")));
}

TEST_F(DownloadTest, JSONObjects)
{
    LoopbackHTTPServer server([](const Request& request, QTcpSocket& socket) {
        const QByteArray bodies[] = {R"({"name":"Grüße","n":[1,2]})", "[1,2]", "not json", "\"text\"", ""};
        Respond(socket, 200, "OK", bodies[request.Target.mid(1).toInt()], {"Content-Type: application/json"});
    });
    TQuarvoHTTP http;
    TQuarvoJSONValue value;
    ASSERT_TRUE(http.GetJSONObject(5562, server.URL(QStringLiteral("/0")), value));
    ASSERT_NE(value.FindMember(QStringLiteral("name")), nullptr);
    EXPECT_EQ(value.FindMember(QStringLiteral("name"))->ValueText(), QStringLiteral("Grüße"));
    for (const char* path : {"/1", "/2", "/3", "/4"}) {
        TQuarvoJSONValue other;
        EXPECT_FALSE(http.GetJSONObject(5562, server.URL(QLatin1String(path)), other)) << path;
        EXPECT_TRUE(other.IsNull());
    }
    LoopbackHTTPServer missing(Serving("{}"));
    EXPECT_THROW(http.GetJSONObject(5562, missing.URL(QStringLiteral("/missing")), value), EQuarvoError);
}

TEST_F(DownloadTest, DownloadAndUnzipUnpacksOnlyWhatArrivedWhole)
{
    TQuarvoStream zip(QByteArray("unit catalogue"));
    ZipStreamInPlace(zip, QStringLiteral("units/catalogue.txt"));
    const QByteArray archive = zip.Bytes();
    LoopbackHTTPServer server([archive](const Request& request, QTcpSocket& socket) {
        if (request.Target.startsWith("/damaged"))
            Respond(socket, 200, "OK", archive.left(archive.size() / 2));
        else if (request.Target.startsWith("/missing"))
            Respond(socket, 404, "Not Found", "");
        else
            Respond(socket, 200, "OK", archive);
    });

    TQuarvoHTTPHelper helper;
    HelperEvents events;
    events.Attach(helper);
    const QString folder = Path(QStringLiteral("target"));
    ASSERT_TRUE(helper.DownloadAndUnzip(server.URL(QStringLiteral("/Daten Ä-é.zip")), folder, true));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/units/catalogue.txt")), QStringLiteral("unit catalogue"));
    EXPECT_EQ(server.Requests().last().Target, "/Daten_ae-e.zip");
    ASSERT_TRUE(helper.DownloadAndUnzip(server.URL(QStringLiteral("/Daten Ä.zip")), folder, false));
    EXPECT_EQ(server.Requests().last().Target, "/Daten%20%C3%84.zip");

    // A failed transfer unpacks nothing; a damaged archive raises and unpacks nothing.
    const QString other = Path(QStringLiteral("other"));
    EXPECT_FALSE(helper.DownloadAndUnzip(server.URL(QStringLiteral("/missing")), other, false));
    EXPECT_EQ(events.errors.size(), 1);
    EXPECT_THROW(helper.DownloadAndUnzip(server.URL(QStringLiteral("/damaged")), other, false), EQuarvoError);
    EXPECT_TRUE(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // Unpacking shows its progress: nested in the facade's window.
    TQuarvoHTTP http;
    RecordingActionWindow window;
    ASSERT_TRUE(http.DownloadAndUnzip(6090, server.URL(QStringLiteral("/a.zip")), false,
                                      Path(QStringLiteral("third"))));
    EXPECT_EQ(window.Calls.count(QStringLiteral("Stop")), 2);
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("Start 6090 2 0")));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("Start 5468 2 0")));
    EXPECT_TRUE(window.Calls.contains(QStringLiteral("TxtInc units/catalogue.txt")));
}

// The Cancel button of the download's own window: the transfer ends within
// a second although no further block arrives, and no file is left.
TEST_F(DownloadTest, TheWindowsCancelEndsTheFacadesTransferWithoutAFile)
{
    constexpr int kBlock = 16 * 1024;
    std::atomic<bool> hungUp{false};
    LoopbackHTTPServer server([&](const Request&, QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(4 * kBlock) +
                     "\r\nConnection: close\r\n\r\n");
        socket.write(QByteArray(kBlock, 'a'));
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
        }
        if (socket.waitForDisconnected(4000)) {
            hungUp = true;
            return;
        }
        socket.write(QByteArray(3 * kBlock, 'b'));
        socket.flush();
        socket.waitForBytesWritten(1000);
    });
    TQuarvoHTTP http;
    RecordingActionWindow window;
    QElapsedTimer sinceCancel;
    QTimer::singleShot(200, [&] {
        window.SetCancelFlag();  // as the window's Cancel button does
        sinceCancel.start();
    });
    const QString file = Path(QStringLiteral("cancelled.bin"));
    EXPECT_FALSE(http.GetFile(2387, server.URL(QStringLiteral("/big")), file));
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(http.HTTPHelper().UserAbort());
    for (int i = 0; i < 300 && !hungUp.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(hungUp.load()) << "the client hung up";
    EXPECT_EQ(WithoutBlocks(window.Calls).last(), QStringLiteral("ResetWebStandAlone"))
        << "the window stopped";

    // The next download under a fresh window runs to its end.
    LoopbackHTTPServer small(Serving("fine"));
    EXPECT_EQ(http.Get(2387, small.URL(QStringLiteral("/"))), QStringLiteral("fine"));
}

TEST_F(DownloadTest, TheGlobalClientAndItsAbort)
{
    EXPECT_EQ(QuarvoHTTP(), nullptr);
    CreateQuarvoHTTP();
    ASSERT_NE(QuarvoHTTP(), nullptr);
    {
        RecordingActionWindow window;
        QuarvoHTTP()->Abort();  // sets the window's cancel flag
        EXPECT_TRUE(window.Cancelled);
        EXPECT_FALSE(QuarvoHTTP()->HTTPHelper().UserAbort());
    }
    QuarvoHTTP()->Abort();  // without a window: nothing
    FreeQuarvoHTTP();
    EXPECT_EQ(QuarvoHTTP(), nullptr);
}

}  // namespace
