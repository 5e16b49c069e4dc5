// libFuzzer target of the download client's handling of what a server sends
// (`make fuzz`): the input is the whole answer of the server, head and
// body. It is fetched as a text, into a stream, into a file, as a JSON
// object and as an archive to unpack, through the user's proxy setting,
// which points at the loopback server that answers every address itself:
// nothing leaves the machine, also when the answer redirects (each fetch
// gets the input once; a redirect ends at a 404). A failed
// download hands on nothing (the stream and an earlier file stay as they
// were, nothing is unpacked), a body is never longer than its limit, and a
// file holds exactly the body a stream got.
#include "core/EQuarvoError.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TQuarvoStream.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

QMutex gAnswerMutex;
QByteArray gAnswer;
bool gAnswered = false;

// The next fetch gets the input as its answer.
void Rearm()
{
    QMutexLocker lock(&gAnswerMutex);
    gAnswered = false;
}

QByteArray ReadAll(const QString& Name)
{
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir home;
    static HTTPTest::LoopbackHTTPServer* server = [] {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "Quarvo_HTTP_fuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        auto* s = new HTTPTest::LoopbackHTTPServer([](const HTTPTest::Request&, QTcpSocket& socket) {
            QByteArray answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            {
                QMutexLocker lock(&gAnswerMutex);
                if (!gAnswered) answer = gAnswer;
                gAnswered = true;
            }
            socket.write(answer);
            socket.flush();
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
            }
        });
        QuarvoPtr<TYClass_HTTP_ProxyConfig> proxy = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
        proxy->SetUseProxy(true);
        proxy->SetProxyServer(QStringLiteral("127.0.0.1"));
        proxy->SetProxyPort(s->Port());
        proxy->REGSave();
        // Small limits, so that no unit waits for much.
        SetQuarvoDownloadLimits(TQuarvoDownloadLimits{1, 1});
        return s;
    }();
    {
        QMutexLocker lock(&gAnswerMutex);
        gAnswer = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    const QString url = QStringLiteral("http://downloads.invalid/fuzz");
    QTemporaryDir work;
    if (!work.isValid()) return 0;
    constexpr qint64 kLimit = 1024 * 1024;

    TQuarvoHTTPHelper helper;
    Rearm();
    helper.Get(url);
    TQuarvoStream kept(QByteArray("kept"));
    Rearm();
    if (!helper.Get(url, &kept) && kept.Bytes() != "kept") __builtin_trap();
    TQuarvoStream stream;
    Rearm();
    const bool got = helper.Get(url, &stream);
    if (got && stream.Size() > kLimit) __builtin_trap();

    const QString file = work.filePath(QStringLiteral("body.bin"));
    {
        QFile earlier(file);
        if (!earlier.open(QIODevice::WriteOnly)) return 0;
        earlier.write("earlier");
    }
    Rearm();
    if (helper.GetFile(url, file)) {
        if (got && ReadAll(file) != stream.Bytes()) __builtin_trap();
    } else if (ReadAll(file) != "earlier") {
        __builtin_trap();
    }

    const QString folder = work.filePath(QStringLiteral("unpacked"));
    Rearm();
    try {
        if (!helper.DownloadAndUnzip(url, folder, false) && QDir(folder).exists()) __builtin_trap();
    } catch (const EPlatformError&) {
        if (QDir(folder).exists() && !QDir(folder).isEmpty()) __builtin_trap();
    }

    TQuarvoHTTP http;
    TQuarvoJSONValue json;
    Rearm();
    try {
        http.GetJSONObject(5562, url, json);
    } catch (const EQuarvoError&) {
    }
    // The server's record of this input's requests goes with it: a record
    // growing by every input made libFuzzer look for leaks after each one.
    server->ForgetRequests();
    return 0;
}
