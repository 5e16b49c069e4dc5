#include "graphics/basic/TQuarvoDXFWriter.h"

#include "core/EQuarvoError.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"

#include <QFileDevice>
#include <QIODevice>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The characters of code page 1252 at the bytes 0x80 to 0x9F (0 where the
// code page leaves the byte undefined); every other byte above 0x9F is the
// Latin-1 character of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a character in code page 1252, or -1.
int Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == c) return 0x80 + i;
    return -1;
}

void AppendHex(std::string& Out, quint64 Value, bool Upper)
{
    char buf[20];
    const auto r = std::to_chars(buf, buf + sizeof buf, Value, 16);
    for (char* p = buf; p != r.ptr; ++p)
        Out.push_back(Upper && *p >= 'a' && *p <= 'f' ? char(*p - 'a' + 'A') : *p);
}

// Fixed notation with three decimals; the largest double has 309 integer
// digits. A value that rounds to zero has no sign; a value that is no number
// is written as 0 (a reader would refuse the file).
constexpr size_t kRealTextSize = 320;
size_t FormatReal(char* Buffer, double Value)
{
    if (!std::isfinite(Value)) Value = 0;
    // Thousandths as an integer where their rounding is plain (not near a
    // half, where only the exact value decides): the same text, faster.
    const double thousandths = Value * 1000.0;
    if (std::abs(thousandths) < 9e15) {
        const double rounded = std::nearbyint(thousandths);
        if (std::abs(std::abs(thousandths - rounded) - 0.5) > 1e-3) {
            // (A value that rounds to zero gets no sign: its integer is 0.)
            qint64 t = qint64(rounded);
            char* p = Buffer;
            if (t < 0) {
                *p++ = '-';
                t = -t;
            }
            const auto r = std::to_chars(p, Buffer + kRealTextSize, t / 1000);
            p = r.ptr;
            const int frac = int(t % 1000);
            *p++ = '.';
            *p++ = char('0' + frac / 100);
            *p++ = char('0' + frac / 10 % 10);
            *p++ = char('0' + frac % 10);
            return size_t(p - Buffer);
        }
    }
    const auto r = std::to_chars(Buffer, Buffer + kRealTextSize, Value, std::chars_format::fixed, 3);
    size_t n = size_t(r.ptr - Buffer);
    if (n == 6 && std::char_traits<char>::compare(Buffer, "-0.000", 6) == 0) {
        std::char_traits<char>::move(Buffer, Buffer + 1, 5);
        n = 5;
    }
    return n;
}

}  // namespace

TDXFWriteOptions TDXFWriteOptions::FromEditorOptions()
{
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    return {o.DXFExportScale, o.DXFRemoveSolids};
}

TQuarvoDXFWriter::TQuarvoDXFWriter(QIODevice& Output, const QString& FileName,
                                   const TDXFWriteOptions& Options)
    : FOutput(Output), FFileName(FileName), FOptions(Options)
{
    if (FOptions.ExportScale != 10 && FOptions.ExportScale != 100) FOptions.ExportScale = 1;
    FBuffer.reserve(kFlushSize + 4096);
}

TQuarvoDXFWriter::~TQuarvoDXFWriter()
{
    try {
        Flush();
    } catch (...) {
        // The caller that wanted to know called Flush itself.
    }
}

void TQuarvoDXFWriter::Code(int Code)
{
    // The lines of the group codes 0 to 1071, the whole range DXF has,
    // made once: every pair starts with one.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> l(1072);
        for (int c = 0; c < 1072; ++c)
            l[size_t(c)] = std::to_string(c) + "\r\n";
        return l;
    }();
    if (Code >= 0 && Code < 1072) {
        FBuffer.append(lines[size_t(Code)]);
        return;
    }
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, Code);
    FBuffer.append(buf, size_t(r.ptr - buf));
    EndLine();
}

void TQuarvoDXFWriter::WriteInt(int CodeValue, qint64 Value)
{
    Code(CodeValue);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, Value);
    FBuffer.append(buf, size_t(r.ptr - buf));
    EndLine();
    FlushIfFull();
}

std::string TQuarvoDXFWriter::RealText(double Value)
{
    char buf[kRealTextSize];
    return std::string(buf, FormatReal(buf, Value));
}

void TQuarvoDXFWriter::WriteReal(int CodeValue, double Value)
{
    Code(CodeValue);
    char buf[kRealTextSize];
    FBuffer.append(buf, FormatReal(buf, Value));
    EndLine();
    FlushIfFull();
}

namespace {

// Appends the text in code page 1252 (escapes for the rest, blanks for
// control characters): plain ASCII, the most of a file's texts, as it is.
void AppendEncoded(std::string& Out, QStringView Value)
{
    const qsizetype n = Value.size();
    const char16_t* u = Value.utf16();
    qsizetype ascii = 0;
    while (ascii < n && u[ascii] >= 0x20 && u[ascii] < 0x80)
        ++ascii;
    const size_t at = Out.size();
    Out.resize(at + size_t(ascii));
    for (qsizetype i = 0; i < ascii; ++i)
        Out[at + size_t(i)] = char(u[i]);
    for (qsizetype i = ascii; i < n; ++i) {
        char32_t c = u[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1]))
            c = QChar::surrogateToUcs4(char16_t(c), u[++i]);
        if (c < 0x20) {
            Out.push_back(' ');
            continue;
        }
        const int b = Cp1252Byte(c);
        if (b >= 0) {
            Out.push_back(char(b));
            continue;
        }
        Out.append("\\U+");
        if (c < 0x1000) Out.append(c < 0x10 ? "000" : c < 0x100 ? "00" : "0");
        AppendHex(Out, c, true);
    }
}

}  // namespace

std::string TQuarvoDXFWriter::EncodedMText(QStringView Text)
{
    std::string out;
    out.reserve(size_t(Text.size()) + 8);
    qsizetype plain = 0;  // the start of the characters not yet appended
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        const bool code = c == u'\\' || c == u'{' || c == u'}';
        const bool lineEnd = c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029;
        if (!code && !lineEnd) continue;
        AppendEncoded(out, Text.mid(plain, i - plain));
        if (code) {
            out.push_back('\\');
            out.push_back(char(c));
        } else {
            if (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
            out.append("\\P");
        }
        plain = i + 1;
    }
    AppendEncoded(out, Text.mid(plain));
    return out;
}

std::string TQuarvoDXFWriter::EncodedText(QStringView Value)
{
    std::string out;
    out.reserve(size_t(Value.size()));
    AppendEncoded(out, Value);
    return out;
}

void TQuarvoDXFWriter::WriteString(int CodeValue, QStringView Value)
{
    Code(CodeValue);
    AppendEncoded(FBuffer, Value);
    EndLine();
    FlushIfFull();
}

void TQuarvoDXFWriter::WriteEncoded(int CodeValue, std::string_view Value)
{
    Code(CodeValue);
    FBuffer.append(Value);
    EndLine();
    FlushIfFull();
}

void TQuarvoDXFWriter::WriteHex(int CodeValue, quint64 Value)
{
    Code(CodeValue);
    AppendHex(FBuffer, Value, true);
    EndLine();
    FlushIfFull();
}

void TQuarvoDXFWriter::Flush()
{
    if (FBuffer.empty()) return;
    qint64 n = FOutput.write(FBuffer.data(), qint64(FBuffer.size()));
    // A file keeps a buffer of its own: its failure shows when it writes.
    if (auto* file = qobject_cast<QFileDevice*>(&FOutput);
        file && n == qint64(FBuffer.size()) && !file->flush())
        n = -1;
    if (n != qint64(FBuffer.size())) {
        FBuffer.clear();
        EQuarvoError e = EQuarvoError::CreateResFmt(1709, EC_IOError, {FFileName});
        const QString reason = FOutput.errorString();
        if (!reason.isEmpty()) e.AddError(reason);
        throw e;
    }
    FWritten += n;
    FBuffer.clear();
}
