/*
 * Fetches http and https addresses into memory under a size limit and hands the body on as a
 * stream, text, file, unpacked archive or JSON object. TQuarvoHTTPHelper does the transfer: its
 * other downloads go through the Get that takes a stream, which clears the abort flag, runs
 * Transfer in a local event loop and then reports through callbacks. TQuarvoHTTP owns one helper
 * and ties those callbacks to the progress window, so that errors become exceptions and the
 * window's cancel flag becomes an abort. The proxy settings are read again for each transfer.
 * CreateQuarvoHTTP must run before the global instance can be used.
 */
#include "foundation/download/Quarvo_HTTP.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// How often a running transfer looks at the abort flag when no block arrives.
constexpr int kAbortPollMs = 50;

// The proxy of the user's settings, read afresh; no proxy unless it is switched
// on, also when the application or the environment names one.
QNetworkProxy UserProxy()
{
    QuarvoPtr<TYClass_HTTP_ProxyConfig> config = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    config->REGRestore();
    if (!config->UseProxy()) return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, config->ProxyServer(), config->ProxyPort());
    if (!config->ProxyUserName().isEmpty()) proxy.setUser(config->ProxyUserName());
    // A stored password that cannot be read back sends none: the proxy then
    // refuses the request and the error points the user to the settings,
    // where the password is entered again. The stored form is never sent.
    const QString password = config->DecodedProxyPassword();
    if (!password.isEmpty()) proxy.setPassword(password);
    return proxy;
}

// QNetworkAccessManager also opens other schemes, such as file: and qrc:, so the address is
// checked before it gets there. Text without a scheme, such as "example/a.zip", has no host and is
// refused too.
bool IsHTTPAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The body as text in the charset its content type names, else as UTF-8.
QString DecodeBody(const QByteArray& Body, const QString& ContentType)
{
    // The 8 below is the length of "charset=". From text/html; charset="ISO-8859-1"; x=y the cut
    // at the next semicolon leaves the quoted name, and removing the quotes gives ISO-8859-1.
    const qsizetype at = ContentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        QString charset = ContentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        charset.remove(QLatin1Char('"'));
        QStringDecoder decoder(charset.toLatin1().constData());
        // A charset name that Qt does not know gives an invalid decoder, and the body is then read
        // as UTF-8.
        if (decoder.isValid()) return decoder.decode(Body);
    }
    return QString::fromUtf8(Body);
}

// Writes the whole file or leaves the old one as it was.
void WriteWholeFile(const QString& FileName, const QByteArray& Bytes)
{
    // QSaveFile writes to a temporary file and puts it in place of the old one only in commit(),
    // so a short write or a full disk does not damage an existing file.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        ReRaiseQuarvoErrorRes(std::make_exception_ptr(EPlatformError(reason)), 2, 1709, {FileName});
    }
}

// Returns a reference, so the setter and the reader share one value. Being local to the function,
// it is built at the first call, whatever the order in which other static objects start.
std::optional<TQuarvoDownloadLimits>& DownloadLimitsOverride()
{
    static std::optional<TQuarvoDownloadLimits> limits;
    return limits;
}

}  // namespace

// ---- Limits ------------------------------------------------------------------

qint64 TQuarvoDownloadLimits::MaxBytes(TQuarvoDownloadKind Kind) const
{
    // Any kind other than Text gets the data limit.
    const qint32 mb = Kind == TQuarvoDownloadKind::Text ? TextMaxSizeMB : DataMaxSizeMB;
    // A setting of 0 or less counts as 1 MB, that is 1,048,576 bytes. The conversion comes before
    // the multiplication because 2048 MB is 2,147,483,648 bytes, one more than 32 bits can hold.
    return qint64(std::max(mb, 1)) * 1024 * 1024;
}

TQuarvoDownloadLimits QuarvoDownloadLimits()
{
    // An override replaces both limits at once and the configuration is not asked. Without an
    // override and without a configuration the defaults of the struct hold.
    if (DownloadLimitsOverride()) return *DownloadLimitsOverride();
    TQuarvoDownloadLimits limits;
    if (const TYClass_QuarvoConfig* config = QuarvoConfig()) {
        limits.DataMaxSizeMB = config->ConfigSystem()->DownloadMaxSizeMB();
        limits.TextMaxSizeMB = config->ConfigSystem()->DownloadTextMaxSizeMB();
    }
    return limits;
}

// An empty optional removes the override, and the configuration counts again from the next query.
void SetQuarvoDownloadLimits(std::optional<TQuarvoDownloadLimits> Limits)
{
    DownloadLimitsOverride() = Limits;
}

// ---- TQuarvoHTTPHelper -------------------------------------------------------

TQuarvoHTTPHelper::TQuarvoHTTPHelper() = default;
TQuarvoHTTPHelper::~TQuarvoHTTPHelper() = default;

QString TQuarvoHTTPHelper::TransferErrorText(const QString& URL)
{
    return RemoveURLSecrets(URL) + kLineBreak + kLineBreak + GetResString(3015) + kLineBreak + kLineBreak +
           GetResStringFmt(5444, {GetResString(5451)});
}

QString TQuarvoHTTPHelper::TooLargeErrorText(const QString& URL, qint64 MaxBytes)
{
    return RemoveURLSecrets(URL) + kLineBreak + kLineBreak + GetResString(8587) + QStringLiteral(": ") +
           FormatByteSize(MaxBytes) + kLineBreak + kLineBreak + GetResString(2867);
}

// A positive limit set on the helper applies to both kinds of download; 0 or less leaves the
// choice to QuarvoDownloadLimits.
qint64 TQuarvoHTTPHelper::LimitOf(TQuarvoDownloadKind Kind) const
{
    return FMaxBodyBytes > 0 ? FMaxBodyBytes : QuarvoDownloadLimits().MaxBytes(Kind);
}

void TQuarvoHTTPHelper::Abort()
{
    // Only sets the flag. A running transfer sees it at the next block or the next poll, at most
    // about 50 ms later while its loop is running. Get clears the flag when it starts, so a call
    // made before Get has no effect on it.
    FUserAbort.store(true);
}

bool TQuarvoHTTPHelper::AbortRequested()
{
    // The answer sticks: once the query has said yes it is not asked again, and the flag stays set
    // until the next Get.
    if (!FUserAbort.load() && FOnCancelQuery && FOnCancelQuery()) FUserAbort.store(true);
    return FUserAbort.load();
}

// Body is filled only on success and is empty otherwise. False stands for an unusable address, an
// abort, a body over the limit, a network error or a status outside 200 to 299; FUserAbort and
// FBodyTooLarge tell the caller which of these to report. An exception from the progress callback
// leaves this method after the reply is deleted.
bool TQuarvoHTTPHelper::Transfer(const QString& URL, QByteArray& Body, qint64 MaxBytes)
{
    Body.clear();
    FBodyTooLarge = false;
    const QUrl url(URL);
    // A local event loop needs the application object.
    if (!IsHTTPAddress(url) || !QCoreApplication::instance()) return false;

    QNetworkAccessManager client;
    client.setProxy(UserProxy());
    QNetworkAccessManager* const previous = FHTTPClient;
    FHTTPClient = &client;
    // FHTTPClient points to a local object, so it must be put back on return and on exception
    // alike. Declared after client, this guard is destroyed first, and the member does not point
    // to a destroyed manager.
    struct RestoreClient {
        QNetworkAccessManager*& field;
        QNetworkAccessManager* previous;
        ~RestoreClient() { field = previous; }
    } restore{FHTTPClient, previous};

    QNetworkRequest request(url);
    // Same origin means equal scheme, host and port. Without the flag Qt's default redirect policy
    // stays in force.
    if (FSameOriginRedirects)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = client.get(request);
    QByteArray received;
    std::exception_ptr failure;
    QEventLoop loop;
    QTimer abortPoll;
    abortPoll.setInterval(kAbortPollMs);

    // The body is held until it is complete: one that passes the limit
    // ends the transfer before it is read, and what came is dropped.
    auto tooLarge = [&](qint64 bytes) {
        if (bytes <= MaxBytes) return false;
        // Set before abort(), which emits finished while it runs: the handlers and the code after
        // the loop must already find the reason. A body of exactly MaxBytes is still accepted.
        FBodyTooLarge = true;
        received.clear();
        received.squeeze();
        reply->abort();
        return true;
    };
    // An announced length over the limit ends the transfer before the body is collected. An answer
    // without a length is caught by the count in the readyRead handler.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) tooLarge(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (FBodyTooLarge) return;
        if (AbortRequested()) {
            reply->abort();
            return;
        }
        // Counts the waiting bytes before they are read. With a limit of 1,048,576, 1,040,000
        // bytes held and 16,000 waiting make 1,056,000, and the transfer ends without reading
        // them.
        if (tooLarge(received.size() + reply->bytesAvailable())) return;
        received += reply->readAll();
        if (!FOnWork) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        bool abort = false;
        try {
            // A length of -1 tells the callback that the total is unknown.
            FOnWork(length.isValid() ? length.toLongLong() : -1, received.size(), abort);
        } catch (...) {
            // An exception must not pass through the event loop: it ends the
            // transfer and is raised again once the loop has stopped.
            failure = std::current_exception();
            abort = true;
        }
        if (abort) {
            // A stop asked for by the progress callback counts as a user abort, so Get does not
            // report it as an error.
            FUserAbort.store(true);
            reply->abort();
        }
    });
    // A server that stalls sends no readyRead, so without this timer an abort would go unnoticed
    // until the next block.
    QObject::connect(&abortPoll, &QTimer::timeout, &loop, [&] {
        if (AbortRequested()) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // For a reply that has already ended, the finished signal may be past, and nothing would then
    // quit the loop.
    if (!reply->isFinished()) {
        abortPoll.start();
        loop.exec();
        abortPoll.stop();
    }
    // Collects what arrived after the last readyRead. The size test stands last because it has
    // side effects: it drops the body and aborts the reply.
    if (!FUserAbort.load() && !FBodyTooLarge && !tooLarge(received.size() + reply->bytesAvailable()))
        received += reply->readAll();
    // Without an HTTP answer the attribute is empty and becomes 0, which fails the range test
    // below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !FUserAbort.load() && !FBodyTooLarge && reply->error() == QNetworkReply::NoError &&
                    status >= 200 && status < 300;
    FContentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // Must come before the rethrow, and is possible here because the loop has ended and no handler
    // of this reply is running.
    delete reply;
    if (failure) std::rethrow_exception(failure);
    if (ok) Body = std::move(received);
    return ok;
}

// The stream gets the body only on success, but its position goes to 0 in either case. The error
// callback runs before the end callback; if it throws, as TQuarvoHTTP::DoError does, the exception
// leaves here and FOnWorkEnd is not called. A user abort calls only FOnWorkEnd, with true.
bool TQuarvoHTTPHelper::Get(const QString& URL, TQuarvoStream* ContentStream, TQuarvoDownloadKind Kind)
{
    FUserAbort.store(false);
    QByteArray body;
    const qint64 limit = LimitOf(Kind);
    const bool ok = Transfer(URL, body, limit);
    if (ok && ContentStream) ContentStream->WriteBuffer(body.constData(), body.size());
    if (ContentStream) ContentStream->SetPosition(0);
    if (!ok && !FUserAbort.load() && FOnError)
        FOnError(FBodyTooLarge ? TooLargeErrorText(URL, limit) : TransferErrorText(URL));
    if (FOnWorkEnd) FOnWorkEnd(FUserAbort.load());
    return ok;
}

// An empty result can mean a failed transfer as well as an empty body. FContentType belongs to the
// transfer that has just succeeded.
QString TQuarvoHTTPHelper::Get(const QString& URL)
{
    TQuarvoStream stream;
    if (!Get(URL, &stream, TQuarvoDownloadKind::Text)) return QString();
    return DecodeBody(stream.Bytes(), FContentType);
}

// The file is touched only after the whole body has arrived, so a failed download leaves an
// existing file alone.
bool TQuarvoHTTPHelper::GetFile(const QString& URL, const QString& AFileName)
{
    TQuarvoStream stream;
    if (!Get(URL, &stream)) return false;
    WriteWholeFile(AFileName, stream.Bytes());
    return true;
}

bool TQuarvoHTTPHelper::DownloadAndUnzip(const QString& URL, const QString& Path, bool ReplaceSpecialChars)
{
    // The changed address is the one requested, and also the one an error text shows.
    const QString address = ReplaceSpecialChars ? MakeDownloadFileName(URL) : URL;
    TQuarvoStream stream;
    if (!Get(address, &stream)) return false;
    return UnzipStreamToFolder(stream, Path, zipopt_ShowProgress);
}

// ---- TQuarvoHTTP -------------------------------------------------------------

// Prepares the progress window for one request (web bar maximum 2, action
// text 5445 "Internet connection") and, when it started the window, stops it
// and leaves its web-only mode on every exit path.
class TQuarvoHTTP::TActionScope {
public:
    TActionScope(TQuarvoHTTP& Owner, quint32 CaptionID) : FOwner(Owner)
    {
        // While this is false the cancel query answers no, so the cancel flag of another
        // operation's window does not end the transfer.
        FOwner.FSubAction = false;
        FWindow = QuarvoActionWindow();
        if (!FWindow) return;
        FWindow->SetWebBarPosition(0);
        if (FWindow->IsVisible()) {
            // Inside another long operation: its window stays, only its cancel
            // buttons go, since they cannot stop the transfer.
            FWindow->CheckShowHandCancel(false);
        } else {
            FWindow->Start(CaptionID, 2, 0);
            FWindow->SetWebStandAlone();
            FWindow->SetLBCCaption(QString());
            FWindow->SetActionTxtInc(GetResString(CaptionID));
            FOwner.FSubAction = true;
            FStarted = true;
        }
        FWindow->SetWebBarLabelCaption(GetResString(3016));
        // A provisional maximum: DoWork replaces it with the content length at the first block,
        // and with the byte progress detached it stays at 2 during the transfer.
        FWindow->SetWebBarMax(2);
        FWindow->SetActionRes(5445);
    }
    ~TActionScope()
    {
        // Also covers the case without a window, so FWindow is not null below.
        if (!FStarted) return;
        FWindow->Stop();
        FWindow->ResetWebStandAlone();
        FOwner.FSubAction = false;
    }
    TActionScope(const TActionScope&) = delete;
    TActionScope& operator=(const TActionScope&) = delete;

private:
    TQuarvoHTTP& FOwner;
    IQuarvoActionWindow* FWindow = nullptr;
    bool FStarted = false;
};

namespace {

// Detaches the helper's progress handler for one call.
class TWithoutByteProgress {
public:
    // The handler is saved before it is removed, and the destructor puts it back even when the
    // request throws. The helper must outlive this object.
    explicit TWithoutByteProgress(TQuarvoHTTPHelper& Helper) : FHelper(Helper), FSaved(Helper.OnWork())
    {
        FHelper.SetOnWork(nullptr);
    }
    ~TWithoutByteProgress() { FHelper.SetOnWork(std::move(FSaved)); }
    TWithoutByteProgress(const TWithoutByteProgress&) = delete;
    TWithoutByteProgress& operator=(const TWithoutByteProgress&) = delete;

private:
    TQuarvoHTTPHelper& FHelper;
    TQuarvoHTTPWorkEvent FSaved;
};

}  // namespace

TQuarvoHTTP::TQuarvoHTTP() : FHTTPHelper(std::make_unique<TQuarvoHTTPHelper>())
{
    FHTTPHelper->SetOnWork([this](qint64 length, qint64 read, bool& abort) { DoWork(length, read, abort); });
    FHTTPHelper->SetOnWorkEnd([this](bool aborted) { DoWorkEnd(aborted); });
    FHTTPHelper->SetOnError([this](const QString& text) { DoError(text); });
    // The Cancel button of the facade's own window ends the transfer; inside
    // another operation the cancel buttons are hidden.
    FHTTPHelper->SetOnCancelQuery([this] {
        // Looked up at each query, since the window may not be there yet when this object is
        // built.
        const IQuarvoActionWindow* window = QuarvoActionWindow();
        return FSubAction && window && window->CancelFlag();
    });
}

// The handlers capture this, so they are taken off the helper before the object goes.
TQuarvoHTTP::~TQuarvoHTTP()
{
    FHTTPHelper->SetOnWork(nullptr);
    FHTTPHelper->SetOnWorkEnd(nullptr);
    FHTTPHelper->SetOnError(nullptr);
    FHTTPHelper->SetOnCancelQuery(nullptr);
}

// For 512 of 2048 bytes the bar gets maximum 2048 and position 512. A length of -1 gives maximum 0
// and a label without a total. The maximum is set before the position because at the first block
// the bar still has the 2 from TActionScope.
void TQuarvoHTTP::DoWork(qint64 ContentLength, qint64 BytesRead, bool& Abort)
{
    Q_UNUSED(Abort);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    if (!window) return;
    window->SetWebBarMax(qMax<qint64>(ContentLength, 0));
    // Without a content length the label shows what has arrived so far.
    QString label = FormatByteSize(BytesRead);
    if (ContentLength >= 0)
        label += QLatin1Char(' ') + GetResString(5449) + QLatin1Char(' ') + FormatByteSize(ContentLength);
    window->SetWebBarLabelCaption(label);
    window->SetWebBarPosition(BytesRead);
}

void TQuarvoHTTP::DoWorkEnd(bool Aborted)
{
    Q_UNUSED(Aborted);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    if (!window) return;
    window->SetWebBarMax(0);
    window->SetWebBarLabelCaption(GetResString(3017));
}

// Called after Transfer has returned, so the exception does not pass through an event loop. For
// callers of this class a false from Get therefore means a user abort; other transfer failures
// arrive as exceptions.
void TQuarvoHTTP::DoError(const QString& ErrorText)
{
    throw EQuarvoError::CreateStr(ErrorText);
}

bool TQuarvoHTTP::Get(quint32 ACaptionID, const QString& URL, TQuarvoStream* ContentStream)
{
    TActionScope scope(*this, ACaptionID);
    return FHTTPHelper->Get(URL, ContentStream);
}

QString TQuarvoHTTP::Get(quint32 ACaptionID, const QString& URL)
{
    TActionScope scope(*this, ACaptionID);
    return FHTTPHelper->Get(URL);
}

bool TQuarvoHTTP::GetFile(quint32 ACaptionID, const QString& URL, const QString& AFileName)
{
    TActionScope scope(*this, ACaptionID);
    return FHTTPHelper->GetFile(URL, AFileName);
}

// Silent only about the byte count: the inner Get still opens or joins the progress window.
QString TQuarvoHTTP::GetSilent(const QString& URL)
{
    TWithoutByteProgress silent(*FHTTPHelper);
    return Get(3937, URL);
}

// Opens no window, so the caption is unused. The end handler stays attached and still resets the
// bar of a window that exists.
bool TQuarvoHTTP::GetSilent(quint32 ACaptionID, const QString& URL, TQuarvoStream* ContentStream)
{
    Q_UNUSED(ACaptionID);
    TWithoutByteProgress silent(*FHTTPHelper);
    return FHTTPHelper->Get(URL, ContentStream);
}

// The text limit applies. False stands for an abort, unreadable JSON or a root that is not an
// object, such as [1, 2]; AJSONObject then keeps its old value. A failed transfer throws through
// DoError.
bool TQuarvoHTTP::GetJSONObject(quint32 ACaptionID, const QString& URL, TQuarvoJSONValue& AJSONObject)
{
    TWithoutByteProgress silent(*FHTTPHelper);
    TQuarvoStream stream;
    TActionScope scope(*this, ACaptionID);
    if (!FHTTPHelper->Get(URL, &stream, TQuarvoDownloadKind::Text)) return false;
    TQuarvoJSONValue parsed;
    if (!TQuarvoJSONValue::Parse(stream.Bytes(), parsed) || !parsed.IsObject()) return false;
    AJSONObject = std::move(parsed);
    return true;
}

bool TQuarvoHTTP::DownloadAndUnzip(quint32 ACaptionID, const QString& URL, bool ReplaceSpecialChars,
                                   const QString& Path)
{
    TActionScope scope(*this, ACaptionID);
    return FHTTPHelper->DownloadAndUnzip(URL, Path, ReplaceSpecialChars);
}

void TQuarvoHTTP::Abort()
{
    // Works through the window: the helper's cancel query finds the flag at its next check,
    // provided FSubAction is set.
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetCancelFlag();
}

// ---- The global instance -------------------------------------------------------

namespace {
std::unique_ptr<TQuarvoHTTP> gQuarvoHTTP;
}  // namespace

void CreateQuarvoHTTP()
{
    // A second call replaces the instance, and pointers obtained from QuarvoHTTP before it are
    // then invalid, as they are after FreeQuarvoHTTP.
    gQuarvoHTTP = std::make_unique<TQuarvoHTTP>();
}

void FreeQuarvoHTTP()
{
    gQuarvoHTTP.reset();
}

// Null before CreateQuarvoHTTP and after FreeQuarvoHTTP. The caller does not own the result.
TQuarvoHTTP* QuarvoHTTP()
{
    return gQuarvoHTTP.get();
}
