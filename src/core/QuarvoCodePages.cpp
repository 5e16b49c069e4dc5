#include "core/QuarvoCodePages.h"

#include "core/EQuarvoError.h"

#include <array>
#include <atomic>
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

// The single-byte code pages whose every byte is read on its own: the
// Windows pages, the ISO 8859 pages and the DOS pages.
bool IsSingleBytePage(int CodePage)
{
    return (CodePage >= 1250 && CodePage <= 1258) || CodePage == 874 ||
           (CodePage >= 28591 && CodePage <= 28605) || CodePage == 437 || CodePage == 850 ||
           CodePage == 852 || CodePage == 855 || CodePage == 857 || CodePage == 858 ||
           (CodePage >= 860 && CodePage <= 866) || CodePage == 869;
}

using TByteTable = std::array<char16_t, 256>;

// The character of each byte of a single-byte page (its own code where the
// page defines none), made once per page: a text read byte by byte through
// the converter costs a call per byte, and files of a hundred thousand lines
// are read that way.
const TByteTable& ByteTable(int CodePage)
{
    static std::mutex guard;
    static std::map<int, std::unique_ptr<TByteTable>> tables;
    const std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<TByteTable>& table = tables[CodePage];
    if (!table) {
        auto made = std::make_unique<TByteTable>();
        TIconv cv(CodePage, false);
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char* inp = &in;
            size_t inLeft = 1;
            char buf[8];
            char* outp = buf;
            size_t outLeft = sizeof buf;
            if (iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft) == size_t(-1) || outp - buf != 2) {
                (*made)[size_t(b)] = char16_t(b);
                iconv(cv.Handle, nullptr, nullptr, nullptr, nullptr);
            } else {
                (*made)[size_t(b)] = char16_t(uchar(buf[0]) | (uchar(buf[1]) << 8));
            }
        }
        table = std::move(made);
    }
    return *table;
}

}  // namespace

QString AnsiCPToWide(const QByteArray& Text, int CodePage)
{
    if (IsSingleBytePage(CodePage)) {
        const TByteTable& table = ByteTable(CodePage);
        QString out(Text.size(), Qt::Uninitialized);
        char16_t* o = reinterpret_cast<char16_t*>(out.data());
        for (const char c : Text)
            *o++ = table[uchar(c)];
        return out;
    }
    TIconv cv(CodePage, false);
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        char in = Text[i];
        char* inp = &in;
        size_t inLeft = 1;
        char buf[8];
        char* outp = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cv.Handle, &inp, &inLeft, &outp, &outLeft) == size_t(-1)) {
            // A byte the code page leaves undefined keeps its own code.
            out += QChar(char16_t(uchar(in)));
            iconv(cv.Handle, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        for (char* p = buf; p + 1 < outp; p += 2)
            out += QChar(char16_t(uchar(p[0]) | (uchar(p[1]) << 8)));
    }
    return out;
}

QString DecodeSystemAnsi(const QByteArray& bytes)
{
    return AnsiCPToWide(bytes, SystemAnsiCodePage());
}

QByteArray EncodeSystemAnsi(const QString& text)
{
    return WideToAnsiCP(text, SystemAnsiCodePage());
}
