#include "foundation/helpers/Quarvo_Numbers.h"

#include "foundation/helpers/Quarvo_Text.h"

#include "core/TY_Format.h"
#include "core/TY_Variant.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// ---- Decimal digits ------------------------------------------------------------

// The decimal digits of a finite positive value rounded half away from zero
// to Sig significant digits (1 to 30): Value ~ D[0].D[1]... x 10^Exp10.
struct TDigits {
    char D[32];
    int Exp10 = 0;
};

// The digits and the decimal exponent of a to_chars scientific text
// ("d.ddde+12", "de-07"); Digits gets no point.
void ScientificParts(const char* p, const char* end, char* digits, int& n, int& exp10)
{
    n = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    ++p;  // 'e'
    const bool negative = *p == '-';
    int e = 0;
    for (++p; p < end; ++p)
        e = e * 10 + (*p - '0');
    exp10 = negative ? -e : e;
}

// The first Sig of the digits t, rounded up by one unit of the last when Up.
void KeepDigits(const char* t, int sig, bool up, int exp10, TDigits& out)
{
    std::memcpy(out.D, t, size_t(sig));
    if (up) {
        int i = sig - 1;
        while (i >= 0 && out.D[i] == '9')
            out.D[i--] = '0';
        if (i >= 0) {
            ++out.D[i];
        } else {
            out.D[0] = '1';
            ++exp10;
        }
    }
    out.Exp10 = exp10;
}

void RoundedDigits(double v, int sig, TDigits& out)
{
    char buf[64];
    char t[40];
    int n = 0;
    int exp10 = 0;
    std::to_chars_result res;
    // Shortest round-trip digits: when there are no more than Sig of them,
    // they are the value rounded to Sig digits, as long as half an ulp is far
    // less than half a unit of the Sig-th digit: true for normal numbers and
    // up to 15 digits, false for subnormal ones and for more digits.
    if (sig <= 15 && v >= std::numeric_limits<double>::min()) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        ScientificParts(buf, res.ptr, t, n, exp10);
        if (n <= sig) {
            std::memcpy(out.D, t, size_t(n));
            std::memset(out.D + n, '0', size_t(sig - n));
            out.Exp10 = exp10;
            return;
        }
        // More digits than kept: the value and its shortest digits lie on the
        // same side of the half between two kept roundings. Were the half
        // strictly between them, it would be a round-trip text of no more
        // digits that is nearer to the value, and the shortest digits would
        // be it. Only when the shortest digits are that half itself does the
        // exact expansion have to decide, below.
        if (n != sig + 1 || t[sig] != '5') {
            KeepDigits(t, sig, t[sig] >= '5', exp10, out);
            return;
        }
    }
    // Sig + 2 correctly rounded digits: their last two decide the rounding
    // unless they are exactly "50", where only the exact expansion can tell
    // a half from a little less.
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig + 1);
    ScientificParts(buf, res.ptr, t, n, exp10);
    bool up = false;
    if (t[sig] == '5' && t[sig + 1] == '0') {
        char exact[800];
        const auto rx = std::to_chars(exact, exact + sizeof exact, v, std::chars_format::scientific, 770);
        const char* ex = std::find(exact, rx.ptr, 'e');
        int k = 0;
        char digit = '0';
        for (const char* p = exact; p < ex; ++p) {
            if (*p == '.') continue;
            if (k == sig) {
                digit = *p;
                break;
            }
            ++k;
        }
        up = digit >= '5';
    } else {
        up = t[sig] >= '5';
    }
    KeepDigits(t, sig, up, exp10, out);
}

QString NonFiniteText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// ---- Reading -------------------------------------------------------------------

// The trimming of TrimmedView, here where every number text passes.
QStringView TrimmedNumberText(QStringView text)
{
    const char16_t* s = text.utf16();
    qsizetype b = 0, e = text.size();
    while (b < e && s[b] <= 32)
        ++b;
    while (e > b && s[e - 1] <= 32)
        --e;
    return text.sliced(b, e - b);
}

bool ReadPointNumber(QStringView text, bool commaIsPoint, double& value)
{
    const QStringView t = TrimmedNumberText(text);
    if (t.isEmpty()) return false;
    return commaIsPoint ? TryPointOrCommaTextToDouble(t, value) : TryPointTextToDouble(t, value);
}

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

QString StripZerosAfterPoint(QString text)
{
    if (!text.contains(QLatin1Char('.'))) return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

double Pow10(int n)
{
    return std::pow(10.0, double(n));
}

}  // namespace

// ---- Tolerance -------------------------------------------------------------------

bool SameFloatValue(double A, double B)
{
    if (std::isnan(A) || std::isnan(B)) return false;
    if (A == B) return true;
    const double tol = std::max(std::min(std::fabs(A), std::fabs(B)) * NumberTolerance, NumberTolerance);
    return std::fabs(A - B) <= tol;
}

// ---- Reading number texts ------------------------------------------------------

bool TryIntText(QStringView Text, qint32& Value)
{
    // The common text read directly (tables read every value of their
    // records this way); the general reading below gives the same value for
    // it.
    if (const std::optional<qint64> plain = PlainIntegerText(Text)) {
        if (*plain < INT32_MIN || *plain > INT32_MAX) return false;
        Value = qint32(*plain);
        return true;
    }
    qsizetype i = 0;
    while (i < Text.size() && Text[i] == QLatin1Char(' '))
        ++i;
    const QStringView rest = Text.mid(i);
    qsizetype j = 0;
    bool negative = false;
    if (j < rest.size() && (rest[j] == QLatin1Char('+') || rest[j] == QLatin1Char('-'))) {
        negative = rest[j] == QLatin1Char('-');
        ++j;
    }
    qsizetype hexStart = -1;
    if (j < rest.size() && rest[j] == QLatin1Char('$'))
        hexStart = j + 1;
    else if (j + 1 < rest.size() && rest[j] == QLatin1Char('0') &&
             (rest[j + 1] == QLatin1Char('x') || rest[j + 1] == QLatin1Char('X')))
        hexStart = j + 2;
    if (hexStart >= 0) {
        if (hexStart >= rest.size()) return false;
        quint64 u = 0;
        for (qsizetype k = hexStart; k < rest.size(); ++k) {
            const int h = HexValue(rest[k]);
            if (h < 0) return false;
            u = u * 16 + quint64(h);
            if (u > 0xFFFFFFFFull) return false;
        }
        const qint32 v = qint32(quint32(u));
        Value = negative ? qint32(0u - quint32(v)) : v;
        return true;
    }
    qint64 v64 = 0;
    if (!TryPointTextToInt64(rest, v64)) return false;
    if (v64 < INT32_MIN || v64 > INT32_MAX) return false;
    Value = qint32(v64);
    return true;
}

qint32 StrToIntZero(const QString& Text)
{
    qint32 v = 0;
    return TryIntText(Text, v) ? v : 0;
}

bool IsIntText(const QString& Text)
{
    qint32 v = 0;
    return TryIntText(Text, v);
}

qint32 HexOrDecStrToInt(const QString& Text)
{
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    QStringView t(Text);
    if (t.startsWith(QLatin1Char('$'))) t = t.mid(1);
    quint32 result = 0;
    for (QChar c : t) {
        const qsizetype pos = digits.indexOf(c);
        result = result * 16u + quint32(pos < 0 ? 0 : pos);
    }
    return qint32(result);
}

double StrToFloatPoint(QStringView Text)
{
    double v = 0;
    return ReadPointNumber(Text, true, v) ? v : InvalidValue;
}

double TryStrToFloatPoint(QStringView Text, bool& Success)
{
    double v = 0;
    Success = ReadPointNumber(Text, true, v);
    return Success ? v : InvalidValue;
}

bool TryStrToFloatPointOut(QStringView Text, double& Value)
{
    bool ok = false;
    Value = TryStrToFloatPoint(Text, ok);
    return ok;
}

bool IsFloatText(QStringView Text)
{
    double v = 0;
    return ReadPointNumber(Text, true, v);
}

bool IsLocaleFloatText(QStringView Text, const TQuarvoFormatSettings& Settings)
{
    const QStringView t = TrimmedNumberText(Text);
    if (t.isEmpty()) return false;
    const QChar sep = Settings.DecimalSeparator;
    double v = 0;
    if (sep == QLatin1Char('.')) return TryPointTextToDouble(t, v);
    if (t.contains(QLatin1Char('.'))) return false;
    if (sep == QLatin1Char(',')) return TryPointOrCommaTextToDouble(t, v);
    QVarLengthArray<QChar, 64> buf(t.begin(), t.end());
    for (QChar& c : buf)
        if (c == sep) c = QLatin1Char('.');
    return TryPointTextToDouble(QStringView(buf.data(), buf.size()), v);
}

double StrToFloatStrict(const QString& Text)
{
    double v = 0;
    if (!ReadPointNumber(Text, false, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
    return v;
}

bool ParseFloatRange(const QString& Text, double& From, double& To, bool& ToGiven, bool& FromGiven)
{
    From = 0;
    To = 0;
    ToGiven = false;
    FromGiven = false;
    const qsizetype dash = Text.indexOf(QLatin1Char('-'));
    const QString fromPart = dash >= 0 ? Text.left(dash) : Text;
    if (!fromPart.isEmpty()) {
        bool ok = false;
        const double v = TryStrToFloatPoint(fromPart, ok);
        if (!ok) return false;
        From = v;
        FromGiven = true;
    }
    if (dash >= 0) {
        const QString toPart = Text.mid(dash + 1);
        if (!toPart.isEmpty()) {
            bool ok = false;
            const double v = TryStrToFloatPoint(toPart, ok);
            if (!ok) return false;
            To = v;
            ToGiven = true;
        }
    }
    return true;
}

// ---- Comparing -----------------------------------------------------------------

bool SameFloatText(const QString& A, const QString& B)
{
    return SameFloatValue(StrToFloatPoint(A), StrToFloatPoint(B));
}

bool SameFloatTextValue(const QString& Text, double Value)
{
    return SameFloatValue(StrToFloatPoint(Text), Value);
}

bool SameFloatTextStrict(const QString& A, const QString& B)
{
    if (A.isEmpty() && B.isEmpty()) return true;
    if (A.isEmpty() || B.isEmpty()) return false;
    double a = 0, b = 0;
    if (!ReadPointNumber(A, false, a) || !ReadPointNumber(B, false, b)) return false;
    return SameFloatValue(a, b);
}

bool CompareNumbersByOperator(const QString& A, const QString& B, const QString& Operator)
{
    bool okA = false, okB = false;
    const double a = TryStrToFloatPoint(A, okA);
    const double b = TryStrToFloatPoint(B, okB);
    if (!okA || !okB) return false;
    const bool same = SameFloatValue(a, b);
    if (Operator == QLatin1String(">=")) return same || a > b;
    if (Operator == QLatin1String("<=")) return same || a < b;
    if (Operator == QLatin1String("<>")) return !same;
    if (Operator == QLatin1String(">")) return !same && a > b;
    if (Operator == QLatin1String("<")) return !same && a < b;
    if (Operator == QLatin1String("=")) return same;
    return false;
}

bool IsMissingValueCode(const QString& Text)
{
    const double v = StrToFloatPoint(Text);
    for (double code : {-66.0, -77.0, -88.0, -99.0})
        if (SameFloatValue(v, code)) return true;
    return false;
}

// ---- Writing numbers -----------------------------------------------------------

namespace {

// A text of digits and signs built in a buffer and made a QString once: the
// writers run for every value a table shows or exports.
struct TTextBuffer {
    char C[96];
    int N = 0;
    void Put(char c) { C[N++] = c; }
    void Put(const char* d, int n)
    {
        std::memcpy(C + N, d, size_t(n));
        N += n;
    }
    void Zeros(int n)
    {
        std::memset(C + N, '0', size_t(n));
        N += n;
    }
    void PutInt(int v) { N = int(std::to_chars(C + N, C + sizeof C, v).ptr - C); }
    QString Text() const { return QString::fromLatin1(C, N); }
};

}  // namespace

namespace {

// The shortest round-trip digits of std::to_chars rounded half away from
// zero to Sig digits: exact up to 15 digits for normal values (see
// RoundedDigits) unless they end in the half itself, where the false
// result leaves the value to RoundedDigits. Digits holds n digits without
// trailing zeros; returns their new number.
int RoundShortestDigits(char* digits, int n, int sig, int& exp10, bool& exact)
{
    exact = true;
    if (n <= sig) return n;
    if (n == sig + 1 && digits[sig] == '5') {
        exact = false;
        return n;
    }
    n = sig;
    if (digits[sig] >= '5') {
        int i = sig - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exp10;
        }
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;
    return n;
}

// The general form of the digits (no point, no trailing zeros) and the
// decimal exponent into the caller's buffer; returns its length.
int ComposeGeneral(bool ANegative, const char* ADigits, int n, int e, int p, char* Out)
{
    char* o = Out;
    if (ANegative) *o++ = '-';
    if (e >= -5 && e < p) {
        if (e >= 0) {
            if (n <= e + 1) {
                std::memcpy(o, ADigits, size_t(n));
                o += n;
                std::memset(o, '0', size_t(e + 1 - n));
                o += e + 1 - n;
            } else {
                std::memcpy(o, ADigits, size_t(e + 1));
                o += e + 1;
                *o++ = '.';
                std::memcpy(o, ADigits + e + 1, size_t(n - e - 1));
                o += n - e - 1;
            }
        } else {
            *o++ = '0';
            *o++ = '.';
            std::memset(o, '0', size_t(-e - 1));
            o += -e - 1;
            std::memcpy(o, ADigits, size_t(n));
            o += n;
        }
    } else {
        *o++ = ADigits[0];
        if (n > 1) {
            *o++ = '.';
            std::memcpy(o, ADigits + 1, size_t(n - 1));
            o += n - 1;
        }
        *o++ = 'E';
        o = std::to_chars(o, Out + PointCharsCapacity, e).ptr;
    }
    return int(o - Out);
}

// Whether the value, 1e-5 <= V < 1e15, lies below the decimal D x 10^-K
// (D < 10^17, K <= 21), compared exactly: V = m / 2^s with s from 3 to 69,
// so m x 10^K and D x 2^s stay below 2^124.
bool ExactlyBelow(double V, std::uint64_t D, int K)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(V);
    const int s = 1075 - int(bits >> 52);
    unsigned __int128 m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    for (int k = 0; k < K; ++k)
        m *= 10;
    return m < (static_cast<unsigned __int128>(D) << s);
}

// The fixed form of a value that is not whole, 1e-5 <= |Value| < 10^p,
// written by one pass of to_chars: its shortest fixed text is the general
// form whenever it has no more than p significant digits, and is cut to p
// digits otherwise (see RoundShortestDigits; where the shortest digits are
// the half itself the exact value decides). Returns 0, with Out undefined,
// where the rounding carries into a new leading digit.
int FixedShortestPointChars(double Value, int p, char* Out)
{
    char* end = std::to_chars(Out, Out + PointCharsCapacity, Value, std::chars_format::fixed).ptr;
    char* const start = Out + (Value < 0 ? 1 : 0);
    // The digit after the p-th significant one: no more than p digits stand
    // before the point, so it is one of the decimals. Below 1 the first
    // significant digit follows "0." and at most four zeros (1e-5 <= |Value|).
    char* point = start + 1;
    char* first = start;
    char* round = nullptr;
    if (*start == '0') {
        first = point + 1;
        while (*first == '0')
            ++first;
        round = first + p;
    } else {
        while (point < end && *point != '.')
            ++point;
        if (point == end) return 0;  // not expected of a value that is not whole
        round = point + 1 + (p - int(point - start));
    }
    if (round >= end) return int(end - Out);
    bool up = *round >= '5';
    if (round + 1 == end && *round == '5') {
        std::uint64_t digits = 0;
        for (const char* c = first; c < end; ++c)
            if (*c != '.') digits = digits * 10 + std::uint64_t(*c - '0');
        up = !ExactlyBelow(std::fabs(Value), digits, int(end - point - 1));
    }
    end = round;
    if (up) {
        char* d = round - 1;
        for (;; --d) {
            if (d < start) return 0;
            if (*d == '.') continue;
            if (*d != '9') break;
            *d = '0';
        }
        ++*d;
    }
    while (end[-1] == '0')
        --end;
    if (end == point + 1) --end;
    return int(end - Out);
}

// The general form into the caller's buffer of at least
// PointCharsCapacity characters; returns their number.
int GeneralPointChars(double Value, int Precision, char* Out)
{
    if (!std::isfinite(Value)) {
        const char* text = std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
        const int n = int(std::strlen(text));
        std::memcpy(Out, text, size_t(n));
        return n;
    }
    if (Value == 0) {
        Out[0] = '0';
        return 1;
    }
    const int p = std::clamp(Precision, 1, 20);
    const double v = std::fabs(Value);
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A whole number of no more than p digits is its digits (counts, IDs).
    if (p <= 15 && v < kPow10[p] && v == std::floor(v))
        return int(std::to_chars(Out, Out + PointCharsCapacity, static_cast<long long>(Value)).ptr - Out);
    if (p <= 15 && v >= 1e-5 && v < kPow10[p])
        if (const int n = FixedShortestPointChars(Value, p, Out)) return n;
    if (p <= 15 && v >= std::numeric_limits<double>::min()) {
        // The shortest round-trip digits, read from their scientific text
        // ("d.ddde+XX") and rounded when there are more than p.
        char buf[40];
        const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
        char digits[40];
        int n = 0;
        const char* c = buf;
        digits[n++] = *c++;
        if (*c == '.')
            for (++c; *c != 'e'; ++c)
                digits[n++] = *c;
        ++c;  // 'e'
        const bool negative = *c++ == '-';
        int e = 0;
        for (; c < end; ++c)
            e = e * 10 + (*c - '0');
        if (negative) e = -e;
        bool exact = true;
        n = RoundShortestDigits(digits, n, p, e, exact);
        if (exact) return ComposeGeneral(Value < 0, digits, n, e, p, Out);
    }
    TDigits d;
    RoundedDigits(v, p, d);
    int n = p;
    while (n > 1 && d.D[n - 1] == '0')
        --n;
    return ComposeGeneral(Value < 0, d.D, n, d.Exp10, p, Out);
}

}  // namespace

int FloatToPointChars(double Value, char* Out)
{
    return GeneralPointChars(Value, 15, Out);
}

QString FloatToGeneralPointText(double Value, int Precision)
{
    char text[PointCharsCapacity];
    return QString::fromLatin1(text, GeneralPointChars(Value, Precision, text));
}

QString FloatToFixedPointText(double Value, int Decimals, int Precision)
{
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    const int decimals = std::clamp(Decimals, 0, 18);
    const int p = std::clamp(Precision, 1, 20);
    const bool negative = Value < 0;
    char kept[48];  // the digits of 0.kept x 10^P
    int keptN = 0;
    int P = 0;
    if (Value == 0) {
        P = -decimals;
    } else {
        TDigits d;
        RoundedDigits(std::fabs(Value), p, d);
        if (d.Exp10 >= p) return FloatToGeneralPointText(Value, p);
        P = d.Exp10 + 1;
        const int cut = P + decimals;
        if (cut < 0) {
            P = -decimals;
        } else if (cut >= p) {
            std::memcpy(kept, d.D, size_t(p));
            std::memset(kept + p, '0', size_t(cut - p));
            keptN = cut;
        } else {
            std::memcpy(kept, d.D, size_t(cut));
            keptN = cut;
            if (d.D[cut] >= '5') {
                int i = cut - 1;
                while (i >= 0 && kept[i] == '9')
                    kept[i--] = '0';
                if (i >= 0) {
                    ++kept[i];
                } else {
                    std::memmove(kept + 1, kept, size_t(keptN));
                    kept[0] = '1';
                    ++keptN;
                    ++P;
                }
            }
        }
    }
    TTextBuffer text;
    if (negative) text.Put('-');
    if (P > 0) {
        text.Put(kept, P);
        if (decimals > 0) {
            text.Put('.');
            text.Put(kept + P, keptN - P);
        }
    } else {
        text.Put('0');
        if (decimals > 0) {
            text.Put('.');
            text.Zeros(-P);
            text.Put(kept, keptN);
        }
    }
    return text.Text();
}

QString FloatToStrPoint(double Value)
{
    return FloatToGeneralPointText(Value, 15);
}

QString FloatToStrLocal(double Value, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(FloatToStrPoint(Value), Settings);
}

QString FloatToStrFixedPoint(int Decimals, double Value)
{
    return FloatToFixedPointText(Value, Decimals, 15);
}

QString FloatToStrFixedLocal(int Decimals, double Value, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(FloatToStrFixedPoint(Decimals, Value), Settings);
}

QString FloatToStrGeneralPoint(double Value)
{
    char text[PointCharsCapacity];
    const int n = GeneralPointChars(Value, 12, text);
    const QString general = QString::fromLatin1(text, n);
    // Most values need no exponent: the text is not searched for one again.
    if (!std::memchr(text, 'E', size_t(n))) return general;
    return ExpandExponentNotation(general);
}

QString FloatToStrGeneralLocal(double Value, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(FloatToStrGeneralPoint(Value), Settings);
}

QString FloatToStrExponentPoint(double Value)
{
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    TDigits d;
    int e = 0;
    if (Value == 0) {
        std::memset(d.D, '0', 15);
    } else {
        RoundedDigits(std::fabs(Value), 15, d);
        e = d.Exp10;
    }
    int n = 15;
    while (n > 1 && d.D[n - 1] == '0')
        --n;
    TTextBuffer text;
    if (Value < 0) text.Put('-');
    text.Put(d.D[0]);
    text.Put('.');
    if (n > 1)
        text.Put(d.D + 1, n - 1);
    else
        text.Put('0');
    text.Put('E');
    text.Put(e < 0 ? '-' : '+');
    text.PutInt(std::abs(e));
    return text.Text();
}

QString FloatToStrExponentLocal(double Value, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(FloatToStrExponentPoint(Value), Settings);
}

QString ExpandExponentNotation(const QString& Text)
{
    if (!Text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return Text;
    double v = 0;
    if (!TryPointTextToDouble(TrimmedView(Text), v)) return Text;
    const QString fixed = FloatToStrFixedPoint(18, v);
    // A value too large for the fixed form keeps its exponent; stripping
    // "zeros" from 1.5E20 would make it 1.5E2.
    if (fixed.contains(QLatin1Char('E'))) return fixed;
    return StripZerosAfterPoint(fixed);
}

QString ExpandExponentNotationLocal(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(ExpandExponentNotation(DecimalSeparatorToPoint(Text, Settings)), Settings);
}

QString FloatToCurrencyStr(int Decimals, double Value, const TQuarvoFormatSettings& Settings)
{
    QString text = FloatToFixedPointText(Value, Decimals, 20);
    if (text.contains(QLatin1Char('E')) || !std::isfinite(Value))
        return PointToDecimalSeparator(text, Settings);
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) dot = text.size();
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (dot < text.size()) text[dot] = Settings.DecimalSeparator;
    for (qsizetype i = dot - 3; i > start; i -= 3)
        text.insert(i, Settings.ThousandSeparator);
    return text;
}

QString PointToDecimalSeparator(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    if (Settings.DecimalSeparator == QLatin1Char('.')) return Text;
    QString t = Text;
    t.replace(QLatin1Char('.'), Settings.DecimalSeparator);
    return t;
}

QString DecimalSeparatorToPoint(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    if (Settings.DecimalSeparator == QLatin1Char('.')) return Text;
    QString t = Text;
    t.replace(Settings.DecimalSeparator, QLatin1Char('.'));
    return t;
}

QString IntToStrZeroPad(qint64 Value, int Width)
{
    QString s = QString::number(Value);
    if (s.size() < Width) s.prepend(QString(Width - s.size(), QLatin1Char('0')));
    return s;
}

QString BoolTo01(bool Flag)
{
    return Flag ? QStringLiteral("1") : QStringLiteral("0");
}

QString FormatByteSize(qint64 Bytes, const TQuarvoFormatSettings& Settings)
{
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int k = 0;
    double scale = 1;
    while (k < 8 && scale * 1024.0 < double(Bytes)) {
        scale *= 1024.0;
        ++k;
    }
    const QString number = StripZerosAfterPoint(FloatToStrFixedPoint(2, double(Bytes) / scale));
    return PointToDecimalSeparator(number, Settings) + QLatin1Char(' ') + QLatin1String(units[k]);
}

// ---- Number text details and rounding ------------------------------------------

int CountDecimals(const QString& Text)
{
    const qsizetype dot = Text.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    qsizetype end = dot + 1;
    while (end < Text.size() && Text[end].unicode() >= '0' && Text[end].unicode() <= '9')
        ++end;
    while (end > dot + 1 && Text[end - 1] == QLatin1Char('0'))
        --end;
    return int(end - dot - 1);
}

void CountNumberDigits(const QString& Text, quint8& DigitsBefore, quint8& DigitsAfter)
{
    auto byte = [](qsizetype n) { return quint8(std::min<qsizetype>(n, 255)); };
    const qsizetype dot = Text.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        DigitsBefore = byte(Text.size());
        DigitsAfter = 0;
    } else {
        DigitsBefore = byte(dot);
        DigitsAfter = byte(Text.size() - dot - 1);
    }
}

QString RemoveTrailingDecimalZeros(const QString& Text, QChar Separator)
{
    QChar sep = Separator;
    if (sep == QLatin1Char(' ')) {
        if (Text.count(QLatin1Char('.')) == 1)
            sep = QLatin1Char('.');
        else if (Text.count(QLatin1Char(',')) == 1)
            sep = QLatin1Char(',');
        else
            return Text;
    } else if (Text.count(sep) != 1) {
        return Text;
    }
    const qsizetype at = Text.indexOf(sep);
    const QString integerPart = Text.left(at);
    QString fraction = Text.mid(at + 1);
    QString exponent;
    const qsizetype e = fraction.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        exponent = fraction.mid(e);
        fraction.truncate(e);
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (fraction.isEmpty() ? integerPart : integerPart + sep + fraction) + exponent;
}

double DecimalRound(int Digits, int Mode, double Value, double RelativeAllowance)
{
    const double m = Pow10(std::abs(Digits));
    const double allowance = std::fabs(RelativeAllowance * Value);
    const double s = Digits >= 0 ? Value * m : Value / m;
    const double e = Digits >= 0 ? allowance * m : allowance / m;
    const double a = std::fabs(s);
    double k = 0;
    switch (Mode) {
    case drHalfEven: {
        const double k1 = std::nearbyint(s - e);
        const double k2 = std::nearbyint(s + e);
        k = std::fmod(k1, 2.0) != 0 ? k2 : k1;
        break;
    }
    case drHalfPos: k = std::nearbyint(s + e); break;
    case drHalfNeg: k = std::nearbyint(s - e); break;
    case drHalfDown: k = std::nearbyint(a - e); break;
    case drHalfUp: k = std::nearbyint(a + e); break;
    // The directed modes read as nearest(s -/+ 0.5 ...), which puts an exact
    // whole number on a half and sends it to the even neighbour (3 towards
    // negative would become 2); floor and ceiling give the same results
    // everywhere else and keep whole numbers whole.
    case drRndNeg: k = std::floor(s + e); break;
    case drRndPos: k = std::ceil(s - e); break;
    case drRndDown: k = std::floor(a + e); break;
    case drRndUp: k = std::ceil(a - e); break;
    default: k = std::nearbyint(s); break;
    }
    double result = Digits >= 0 ? k / m : k * m;
    if ((Mode == drHalfDown || Mode == drHalfUp || Mode == drRndDown || Mode == drRndUp) && Value < 0)
        result = -result;
    return result;
}

double RoundToSignificant(int Digits, double Value)
{
    if (!std::isfinite(Value) || SameFloatValue(Value, 0)) return Value;
    // Mended: the magnitude is rounded and the sign kept. Rounding the signed
    // value towards positive made a negative value's last digit round by the
    // parity of its neighbour (-1.26 gave -1.2, -1.36 gave -1.4).
    const double magnitude = std::fabs(Value);
    const double allowance = Pow10(-Digits - 1) / magnitude;
    const double rounded = DecimalRound(Digits, drHalfPos, magnitude, allowance);
    return Value < 0 ? -rounded : rounded;
}

QString FormatSignificantPoint(int Digits, double Value)
{
    return FloatToStrFixedPoint(Digits, RoundToSignificant(Digits, Value));
}

QString FormatSignificantTextPoint(const QString& Text, int Digits)
{
    return FormatSignificantPoint(Digits, StrToFloatPoint(Text));
}

QString RoundSignificantTextLocal(const QString& Text, int Digits, const TQuarvoFormatSettings& Settings)
{
    return PointToDecimalSeparator(FormatSignificantTextPoint(Text, Digits), Settings);
}

QString FormatSignificantGeneralPoint(int Digits, double Value)
{
    return FloatToStrPoint(RoundToSignificant(Digits, Value));
}

bool IsNanOrInfinite(long double Value)
{
    return !std::isfinite(Value);
}
