#include "core/QuarvoCodePages.h"

#include "core/EQuarvoError.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

namespace {

std::atomic<int> gAnsiCodePage{1252};

QByteArray IconvName(int codePage)
{
    if (codePage == 65001) return QByteArrayLiteral("UTF-8");
    if (codePage == 28591) return QByteArrayLiteral("ISO-8859-1");
    return QByteArrayLiteral("CP") + QByteArray::number(codePage);
}

struct TIconv {
    iconv_t Handle;
    TIconv(int codePage, bool toCodePage)
        : Handle(toCodePage ? iconv_open(IconvName(codePage).constData(), "UTF-16LE")
                            : iconv_open("UTF-16LE", IconvName(codePage).constData()))
    {
        if (Handle == iconv_t(-1))
            throw EPlatformError(QStringLiteral("Code page %1 is not supported").arg(codePage));
    }
    ~TIconv() { iconv_close(Handle); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
};

// Whether the code page defines no character for the byte.
bool IsUndefinedByte(int codePage, uchar byte)
{
    TIconv cv(codePage, false);
    char in = char(byte);
    char* inp = &in;
    size_t inLeft = 1;
    char buf[8];
    char* outp = buf;
    size_t outLeft = sizeof buf;
    return iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft) == size_t(-1);
}

}  // namespace

int SystemAnsiCodePage()
{
    return gAnsiCodePage.load();
}

void SetSystemAnsiCodePage(int CodePage)
{
    gAnsiCodePage.store(CodePage);
}

QByteArray WideToAnsiCP(const QString& Text, int CodePage)
{
    TIconv cv(CodePage, true);
    QByteArray out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // One character at a time, so that one without a mapping becomes the
        // default character and the rest goes on.
        const qsizetype len = (Text[i].isHighSurrogate() && i + 1 < Text.size()) ? 2 : 1;
        char16_t units[2] = {Text[i].unicode(), len == 2 ? Text[i + 1].unicode() : char16_t(0)};
        char in[4];
        for (int k = 0; k < int(len); ++k) {
            in[2 * k] = char(units[k] & 0xFF);
            in[2 * k + 1] = char(units[k] >> 8);
        }
        char* inp = in;
        size_t inLeft = size_t(2 * len);
        char buf[8];
        char* outp = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            iconv(cv.Handle, nullptr, nullptr, nullptr, nullptr);
            // A byte the code page leaves undefined was read as its own code;
            // writing it back gives the byte again, so 8-bit data survives.
            const bool ownCode = len == 1 && units[0] < 0x100 && IsUndefinedByte(CodePage, uchar(units[0]));
            out += ownCode ? char(units[0]) : '?';
        } else {
            out.append(buf, qsizetype(outp - buf));
        }
        i += len - 1;
    }
    return out;
}

namespace {

// What each byte of a code page decodes to on its own: on a page of one
// character a byte the text is decoded byte by byte, so the 256 answers are
// the whole code page. Old files hold hundreds of thousands of short
// strings; a converter opened per string cost more than the rest of their
// reading. Other pages are read whole (DecodeWhole).
struct TDecodeTable {
    char16_t Units[256][4];
    quint8 Count[256];
    // Every byte one unit: the text is as long as the bytes.
    bool OneUnitEach = true;
};

std::unique_ptr<TDecodeTable> MakeDecodeTable(int codePage)
{
    TIconv cv(codePage, false);
    auto table = std::make_unique<TDecodeTable>();
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char* inp = &in;
        size_t inLeft = 1;
        char buf[8];
        char* outp = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            // A byte the code page leaves undefined keeps its own code; one
            // that starts a character of several bytes makes the page one
            // to read whole.
            if (errno == EINVAL) table->OneUnitEach = false;
            table->Units[b][0] = char16_t(b);
            table->Count[b] = 1;
        } else {
            quint8 n = 0;
            for (char* p = buf; p + 1 < outp && n < 4; p += 2)
                table->Units[b][n++] = char16_t(uchar(p[0]) | (uchar(p[1]) << 8));
            table->Count[b] = n;
        }
        iconv(cv.Handle, nullptr, nullptr, nullptr, nullptr);
        if (table->Count[b] != 1) table->OneUnitEach = false;
    }
    return table;
}

// The tables live as long as the process; a thread keeps the last one it used.
const TDecodeTable& DecodeTable(int codePage)
{
    thread_local int lastCodePage = 0;
    thread_local const TDecodeTable* last = nullptr;
    if (last && lastCodePage == codePage) return *last;
    static std::mutex lock;
    static std::map<int, std::unique_ptr<TDecodeTable>> tables;
    std::lock_guard guard(lock);
    std::unique_ptr<TDecodeTable>& table = tables[codePage];
    if (!table) {
        try {
            table = MakeDecodeTable(codePage);
        } catch (...) {
            tables.erase(codePage);
            throw;
        }
    }
    lastCodePage = codePage;
    last = table.get();
    return *last;
}

// A page on which a byte alone is not always a character (the lead byte
// of a pair, a letter a following mark joins, or the converter holding a
// letter back until it knows): the text goes through the converter whole.
// Read byte by byte, such bytes gave nothing or stood alone, and their
// letters were lost. A byte the converter cannot read keeps its own code,
// as on the other pages.
QString DecodeWhole(const QByteArray& Text, int CodePage)
{
    TIconv cv(CodePage, false);
    QString out;
    out.reserve(Text.size());
    char buf[4096];
    const auto take = [&](const char* AEnd) {
        for (const char* p = buf; p + 1 < AEnd; p += 2)
            out.append(QChar(char16_t(uchar(p[0]) | (uchar(p[1]) << 8))));
    };
    char* inp = const_cast<char*>(Text.constData());
    size_t inLeft = size_t(Text.size());
    while (inLeft > 0) {
        char* outp = buf;
        size_t outLeft = sizeof buf;
        const size_t done = iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft);
        const int error = done == size_t(-1) ? errno : 0;
        take(outp);
        if (error == 0 || error == E2BIG) continue;
        // What the converter holds back comes before the unreadable byte.
        outp = buf;
        outLeft = sizeof buf;
        iconv(cv.Handle, nullptr, nullptr, &outp, &outLeft);
        take(outp);
        out.append(QChar(char16_t(uchar(*inp))));
        ++inp;
        --inLeft;
    }
    char* outp = buf;
    size_t outLeft = sizeof buf;
    iconv(cv.Handle, nullptr, nullptr, &outp, &outLeft);
    take(outp);
    return out;
}

}  // namespace

QString AnsiCPToWide(const QByteArray& Text, int CodePage)
{
    const TDecodeTable& table = DecodeTable(CodePage);
    if (table.OneUnitEach) {
        // Written in place: an append per byte cost most of a file's reading.
        QString out(Text.size(), Qt::Uninitialized);
        char16_t* o = reinterpret_cast<char16_t*>(out.data());
        for (const char c : Text)
            *o++ = table.Units[uchar(c)][0];
        return out;
    }
    return DecodeWhole(Text, CodePage);
}

QString DecodeSystemAnsi(const QByteArray& bytes)
{
    return AnsiCPToWide(bytes, SystemAnsiCodePage());
}

QByteArray EncodeSystemAnsi(const QString& text)
{
    return WideToAnsiCP(text, SystemAnsiCodePage());
}
