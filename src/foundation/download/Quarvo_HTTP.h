// Downloads: one HTTP GET at a time, synchronous on the calling thread (a
// local event loop runs while the transfer does), through the user's proxy
// settings (TYClass_HTTP_ProxyConfig, read afresh for every request).
//
// TQuarvoHTTPHelper performs the request and reports progress, end and
// errors through three callbacks; it never raises for a failed transfer.
// TQuarvoHTTP, of which the program has one global instance, shows the
// transfer in the shared progress window and raises EQuarvoError for a failed
// transfer.
//
// Only "http" and "https" addresses are fetched. What is downloaded is data:
// nothing received is ever run, and a download that fails or is aborted
// hands on nothing it received, neither to the stream nor to a file. An
// address quoted in an error text has its password and key parameters
// removed (RemoveURLSecrets).
//
// A response body is held in memory until it is complete; what one download
// may receive is bounded by its kind (TQuarvoDownloadLimits) or by the
// caller's own limit. A body that announces or reaches more ends the
// transfer as failed, with the limit in its error text, and hands on
// nothing.
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class TQuarvoJSONValue;
class TQuarvoStream;

// Called for each received block with the content length (-1 when the server
// gives none) and the number of bytes read so far; setting Abort ends the
// transfer as Abort() does.
using TQuarvoHTTPWorkEvent = std::function<void(qint64 ContentLength, qint64 BytesRead, bool& Abort)>;
// Called when a request has ended, with whether it was aborted.
using TQuarvoHTTPWorkEndEvent = std::function<void(bool Aborted)>;
// Called with the error text of a failed transfer (not of an aborted one).
using TQuarvoHTTPErrorEvent = std::function<void(const QString& ErrorText)>;

// What a download is for: a data file, an archive or a catalogue, or a text
// or JSON answer of a service.
enum class TQuarvoDownloadKind : quint8 { Data, Text };

// The most a download of each kind may receive, in MiB. The program's
// settings are the [System] keys "DownloadMaxSizeMB" and
// "DownloadTextMaxSizeMB" of QUARVO.INI; program data downloads need a few
// hundred MB at most (as much as an archive may unpack to), the answers of
// services far less than 16 MB.
struct TQuarvoDownloadLimits {
    qint32 DataMaxSizeMB = 512;
    qint32 TextMaxSizeMB = 16;
    // The limit of the kind in bytes.
    qint64 MaxBytes(TQuarvoDownloadKind Kind) const;
};
// The installed limits, else those of the configuration, else the defaults.
TQuarvoDownloadLimits QuarvoDownloadLimits();
// Installs limits that win over the configuration (nullopt removes them).
void SetQuarvoDownloadLimits(std::optional<TQuarvoDownloadLimits> Limits);

class TQuarvoHTTPHelper {
public:
    TQuarvoHTTPHelper();
    ~TQuarvoHTTPHelper();
    TQuarvoHTTPHelper(const TQuarvoHTTPHelper&) = delete;
    TQuarvoHTTPHelper& operator=(const TQuarvoHTTPHelper&) = delete;

    // The GET of the address; the body is written into the stream (when
    // given) at its position, which is then set to the start. True on
    // success (a status of 200 to 299). A failed transfer calls OnError with
    // the address, two line breaks, 3015, two line breaks and 5444 (naming
    // the method 5451) and gives false; an aborted one gives false without
    // OnError. Either way the stream gets nothing. Then OnWorkEnd is called
    // with the abort state (unless OnError raised).
    bool Get(const QString& URL, TQuarvoStream* ContentStream,
             TQuarvoDownloadKind Kind = TQuarvoDownloadKind::Data);
    // The body as text (in the charset of its content type, else UTF-8), a
    // download of the kind Text; empty when the transfer failed.
    QString Get(const QString& URL);
    // Downloads into memory and, on success only, writes the body to the file
    // at once: the file is complete or left as it was. False when the
    // transfer failed; a file that cannot be written raises EQuarvoError
    // 1709 with its name.
    bool GetFile(const QString& URL, const QString& AFileName);
    // Ends the running transfer at its next received block. May be called
    // from any thread.
    void Abort();
    bool UserAbort() const { return FUserAbort.load(); }
    // Downloads a zip archive into memory and unpacks it into Path with
    // progress (UnzipStreamToFolder; all or nothing). With
    // ReplaceSpecialChars the address first passes MakeDownloadFileName.
    // False when the transfer failed or the unpacking was cancelled; an
    // archive that cannot be unpacked raises.
    bool DownloadAndUnzip(const QString& URL, const QString& Path, bool ReplaceSpecialChars);

    const TQuarvoHTTPWorkEvent& OnWork() const { return FOnWork; }
    void SetOnWork(TQuarvoHTTPWorkEvent Value) { FOnWork = std::move(Value); }
    const TQuarvoHTTPWorkEndEvent& OnWorkEnd() const { return FOnWorkEnd; }
    void SetOnWorkEnd(TQuarvoHTTPWorkEndEvent Value) { FOnWorkEnd = std::move(Value); }
    const TQuarvoHTTPErrorEvent& OnError() const { return FOnError; }
    void SetOnError(TQuarvoHTTPErrorEvent Value) { FOnError = std::move(Value); }
    // The caller's cancel, asked at every received block and every abort
    // poll of a running transfer; true ends it as Abort does.
    const std::function<bool()>& OnCancelQuery() const { return FOnCancelQuery; }
    void SetOnCancelQuery(std::function<bool()> Value) { FOnCancelQuery = std::move(Value); }

    // The caller's limit of the next downloads in bytes, in place of the
    // limit of their kind; 0 goes back to the kind's.
    qint64 MaxBodyBytes() const { return FMaxBodyBytes; }
    void SetMaxBodyBytes(qint64 Bytes) { FMaxBodyBytes = Bytes > 0 ? Bytes : 0; }
    // Whether the last transfer ended because its body passed the limit.
    bool BodyTooLarge() const { return FBodyTooLarge; }
    // Redirects followed only within the address's scheme, host and port
    // (a channel whose server is fixed, such as the update server's); by
    // default any redirect that is not from https to http is followed.
    bool SameOriginRedirects() const { return FSameOriginRedirects; }
    void SetSameOriginRedirects(bool Value) { FSameOriginRedirects = Value; }

    // The error text of a failed transfer of the address.
    static QString TransferErrorText(const QString& URL);
    // The error text of a transfer ended at the limit: the address, 8587
    // "Limit exceeded" with the limit, and 2867 (the size is a setting).
    static QString TooLargeErrorText(const QString& URL, qint64 MaxBytes);

private:
    // The transfer itself: the body of a successful one into Body; a body of
    // more than MaxBytes ends it (BodyTooLarge).
    bool Transfer(const QString& URL, QByteArray& Body, qint64 MaxBytes);
    qint64 LimitOf(TQuarvoDownloadKind Kind) const;
    // Abort was called or the caller's cancel is set (which then counts as
    // an abort).
    bool AbortRequested();

    // The client of the running request; null between requests.
    QNetworkAccessManager* FHTTPClient = nullptr;
    // The content type of the last response, for decoding its text.
    QString FContentType;
    std::atomic<bool> FUserAbort{false};
    qint64 FMaxBodyBytes = 0;
    bool FBodyTooLarge = false;
    bool FSameOriginRedirects = false;
    TQuarvoHTTPWorkEvent FOnWork;
    TQuarvoHTTPWorkEndEvent FOnWorkEnd;
    TQuarvoHTTPErrorEvent FOnError;
    std::function<bool()> FOnCancelQuery;
};

class TQuarvoHTTP {
public:
    // Binds the helper's callbacks to the progress window and the error
    // handler, which raises.
    TQuarvoHTTP();
    ~TQuarvoHTTP();
    TQuarvoHTTP(const TQuarvoHTTP&) = delete;
    TQuarvoHTTP& operator=(const TQuarvoHTTP&) = delete;

    // Every download raises EQuarvoError with the helper's error text when the
    // transfer fails; false is left for an aborted transfer (and a cancelled
    // unpacking). ACaptionID is the caption of the progress window.
    bool Get(quint32 ACaptionID, const QString& URL, TQuarvoStream* ContentStream);
    QString Get(quint32 ACaptionID, const QString& URL);
    bool GetFile(quint32 ACaptionID, const QString& URL, const QString& AFileName);
    // With caption 3937 "Connecting" and without byte progress.
    QString GetSilent(const QString& URL);
    // Without the progress window and without byte progress.
    bool GetSilent(quint32 ACaptionID, const QString& URL, TQuarvoStream* ContentStream);
    // Without byte progress; the body read as UTF-8 JSON. True only when it is
    // a JSON object, which is then handed back in AJSONObject.
    bool GetJSONObject(quint32 ACaptionID, const QString& URL, TQuarvoJSONValue& AJSONObject);
    bool DownloadAndUnzip(quint32 ACaptionID, const QString& URL, bool ReplaceSpecialChars,
                          const QString& Path);
    // Sets the progress window's cancel flag (the one its Cancel button
    // sets): a transfer under the facade's own window ends within a poll.
    void Abort();

    TQuarvoHTTPHelper& HTTPHelper() { return *FHTTPHelper; }
    // Whether this object started the progress window for the running request.
    bool SubAction() const { return FSubAction; }

private:
    class TActionScope;
    void DoWork(qint64 ContentLength, qint64 BytesRead, bool& Abort);
    void DoWorkEnd(bool Aborted);
    [[noreturn]] void DoError(const QString& ErrorText);

    std::unique_ptr<TQuarvoHTTPHelper> FHTTPHelper;
    bool FSubAction = false;
};

// The program's download client, created with the global objects at start-up
// and freed at shutdown; null before and after.
void CreateQuarvoHTTP();
void FreeQuarvoHTTP();
TQuarvoHTTP* QuarvoHTTP();
