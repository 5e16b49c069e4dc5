// Today's number conversions, copied unchanged apart from the names they
// call, as the reference of the differential tests.
#include "foundation/helpers/Quarvo_NumbersReference_test.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace NumbersReference {
namespace {

// Blank means each code unit up to 32, so tabs, line ends and NUL go too. A no-break space
// (U+00A0) stays and later makes the text unreadable.
bool IsTrimChar(QChar c)
{
    return c.unicode() <= 32;
}

QStringView TrimmedView(QStringView Text)
{
    // The second loop also stops at b, so a text of blanks alone gives an empty view instead of a
    // negative length. The view points into the caller's text.
    qsizetype b = 0, e = Text.size();
    while (b < e && IsTrimChar(Text[b]))
        ++b;
    while (e > b && IsTrimChar(Text[e - 1]))
        --e;
    return Text.sliced(b, e - b);
}

bool ToAsciiBuffer(QStringView text, char* buf, size_t cap, size_t& len)
{
    // The size must stay below cap to leave room for the closing zero: a buffer of 400 takes at
    // most 399 characters.
    if (text.size() <= 0 || size_t(text.size()) >= cap) return false;
    len = size_t(text.size());
    for (size_t i = 0; i < len; ++i) {
        const char16_t c = text[qsizetype(i)].unicode();
        // Without this test the cast to char would drop the upper byte, and U+0131 would pass as
        // 0x31, the digit 1.
        if (c > 0x7F) return false;
        buf[i] = char(c);
    }
    // The scan for a negative exponent in TryPointTextToDouble runs up to this zero.
    buf[len] = 0;
    return true;
}

// sign? digits ("." digits?)? | sign? "." digits; then ([eE] sign? digits)?
bool IsPointNumberGrammar(const char* s, size_t len)
{
    size_t i = 0;
    if (i < len && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0;
    while (i < len && s[i] >= '0' && s[i] <= '9')
        ++i, ++intDigits;
    size_t fracDigits = 0;
    if (i < len && s[i] == '.') {
        ++i;
        while (i < len && s[i] >= '0' && s[i] <= '9')
            ++i, ++fracDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (intDigits + fracDigits == 0) return false;
    if (i < len && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < len && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < len && s[i] >= '0' && s[i] <= '9')
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // The whole text must be used up: "1.2.3" stops at the second point with i = 3 of 5 and is
    // refused.
    return i == len;
}

// Stands for D[0].D[1]D[2]... x 10^Exp10. The digits have no closing zero, so their count travels
// separately; the writers ask for at most 20.
struct TDigits {
    char D[32];
    int Exp10 = 0;
};

// The exponent of a to_chars scientific text ("...e+12").
int ExponentOf(const char* e, const char* end)
{
    int exp = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exp);
    return exp;
}

// Needs a finite v above zero and sig from 1 to 20; the callers deal with sign, zero, NaN and
// infinity first. Fills exactly sig digits, rounded half away from zero.
void RoundedDigits(double v, int sig, TDigits& out)
{
    char buf[64];
    char t[40];
    int n = 0;
    std::to_chars_result res;
    const char* e = nullptr;
    // Shortest round-trip digits: when there are no more than Sig of them,
    // they are the value rounded to Sig digits, as long as half an ulp is far
    // less than half a unit of the Sig-th digit: true for normal numbers and
    // up to 15 digits, false for subnormal ones and for more digits.
    if (sig <= 15 && v >= std::numeric_limits<double>::min()) {
        // 0.1 with sig 15 gives "1e-01": one digit, padded below with 14 zeros, and Exp10 -1.
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        e = std::find(buf, res.ptr, 'e');
        for (const char* p = buf; p < e; ++p)
            if (*p != '.') t[n++] = *p;
        if (n <= sig) {
            std::memcpy(out.D, t, size_t(n));
            std::memset(out.D + n, '0', size_t(sig - n));
            out.Exp10 = ExponentOf(e, res.ptr);
            return;
        }
    }
    // Sig + 2 correctly rounded digits: their last two decide the rounding
    // unless they are exactly "50", where only the exact expansion can tell
    // a half from a little less.
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig + 1);
    e = std::find(buf, res.ptr, 'e');
    n = 0;
    for (const char* p = buf; p < e; ++p)
        if (*p != '.') t[n++] = *p;
    int exp10 = ExponentOf(e, res.ptr);
    bool up = false;
    // t[sig] is the first dropped digit. For 2.5 with sig 1 the digits are "250", so the exact
    // expansion is asked and confirms the 5, which gives 3.
    if (t[sig] == '5' && t[sig + 1] == '0') {
        // No double has more than 767 significant digits, so 770 decimals write the value exactly,
        // and 800 characters hold them with point and exponent.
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
        // The exact digit is 4 where the value lay just under the half and only the shorter text
        // had rounded it up to "50".
        up = digit >= '5';
    } else {
        up = t[sig] >= '5';
    }
    std::memcpy(out.D, t, size_t(sig));
    if (up) {
        int i = sig - 1;
        // Carries through trailing nines. 9.99 with sig 2 turns "99" into "00", i runs out at -1,
        // and the result is "10" with the exponent one higher.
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

QString NonFiniteText(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString DigitsText(const char* d, int n)
{
    return QString::fromLatin1(d, n);
}

// ---- Reading -------------------------------------------------------------------

bool ReadPointNumber(QStringView text, bool commaIsPoint, double& value)
{
    const QStringView t = TrimmedView(text);
    if (t.isEmpty()) return false;
    // With commaIsPoint each comma becomes a point, so "1,234.5" turns into "1.234.5" and fails
    // the grammar instead of being read as a thousand.
    if (!commaIsPoint || !t.contains(QLatin1Char(',')))
        return NumbersReference::TryPointTextToDouble(t, value);
    QVarLengthArray<QChar, 64> buf(t.begin(), t.end());
    for (QChar& c : buf)
        if (c == QLatin1Char(',')) c = QLatin1Char('.');
    return NumbersReference::TryPointTextToDouble(QStringView(buf.data(), buf.size()), value);
}

}  // namespace

// Does not trim: a blank at either end fails the grammar. On false, value keeps what the caller
// had in it.
bool TryPointTextToDouble(QStringView text, double& value)
{
    char buf[400];
    size_t len = 0;
    if (!ToAsciiBuffer(text, buf, sizeof buf, len)) return false;
    if (!IsPointNumberGrammar(buf, len)) return false;
    const char* first = buf;
    if (*first == '+') ++first;  // from_chars takes no leading '+'
    double v = 0;
    const auto res = std::from_chars(first, buf + len, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow gives zero; overflow is no number of this system.
        bool isUnderflow = false;
        for (const char* p = buf; *p; ++p)
            if (*p == '-' && p > buf && (p[-1] == 'e' || p[-1] == 'E')) isUnderflow = true;
        if (!isUnderflow) return false;
        // The sign outlives the underflow: "-1e-400" gives -0.0.
        value = (buf[0] == '-') ? -0.0 : 0.0;
        return true;
    }
    if (res.ec != std::errc() || res.ptr != buf + len) return false;
    value = v;
    return true;
}

double StrToFloatPoint(QStringView Text)
{
    double v = 0;
    // The NaN is made from its bits so that unreadable texts give one fixed pattern, sign bit set.
    // NaN equals nothing, itself included, so == cannot find it.
    return ReadPointNumber(Text, true, v) ? v : std::bit_cast<double>(quint64(0xFFF8000000000000ull));
}

bool IsFloatText(QStringView Text)
{
    double v = 0;
    return ReadPointNumber(Text, true, v);
}

bool IsLocaleFloatText(QStringView Text, QChar sep)
{
    const QStringView t = TrimmedView(Text);
    if (t.isEmpty()) return false;
    // A point under another separator must be refused before the replacement below, or "3.5" would
    // pass with a comma as separator.
    if (sep != QLatin1Char('.') && t.contains(QLatin1Char('.'))) return false;
    QVarLengthArray<QChar, 64> buf(t.begin(), t.end());
    for (QChar& c : buf)
        if (c == sep) c = QLatin1Char('.');
    double v = 0;
    return NumbersReference::TryPointTextToDouble(QStringView(buf.data(), buf.size()), v);
}

bool StrToFloatStrict(const QString& Text, double& Value)
{
    return ReadPointNumber(Text, false, Value);
}

QString FloatToGeneralPointText(double Value, int Precision)
{
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    // -0.0 equals 0 as well, so it is written without a sign.
    if (Value == 0) return QStringLiteral("0");
    const int p = std::clamp(Precision, 1, 20);
    TDigits d;
    RoundedDigits(std::fabs(Value), p, d);
    int n = p;
    while (n > 1 && d.D[n - 1] == '0')
        --n;
    const int e = d.Exp10;
    QString text;
    text.reserve(n + 8);
    if (Value < 0) text += QLatin1Char('-');
    // The exponent is the one after rounding: 9.999999999999999E-6 at 15 digits becomes 1E-5 and
    // is written fixed, as 0.00001.
    if (e >= -5 && e < p) {
        if (e >= 0) {
            if (n <= e + 1) {
                text += DigitsText(d.D, n);
                text += QString(e + 1 - n, QLatin1Char('0'));
            } else {
                text += DigitsText(d.D, e + 1);
                text += QLatin1Char('.');
                text += DigitsText(d.D + e + 1, n - e - 1);
            }
        } else {
            text += QLatin1String("0.");
            text += QString(-e - 1, QLatin1Char('0'));
            text += DigitsText(d.D, n);
        }
    } else {
        text += QLatin1Char(d.D[0]);
        if (n > 1) {
            text += QLatin1Char('.');
            text += DigitsText(d.D + 1, n - 1);
        }
        text += QLatin1Char('E');
        text += QString::number(e);
    }
    return text;
}

// Rounds twice, each time half away from zero: first to Precision digits, then to Decimals. The
// stored value of 2.675 lies below the half, but 15 digits restore 2.675, and two decimals give
// 2.68.
QString FloatToFixedPointText(double Value, int Decimals, int Precision)
{
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    const int decimals = std::clamp(Decimals, 0, 18);
    const int p = std::clamp(Precision, 1, 20);
    const bool negative = Value < 0;
    QString kept;  // the digits of 0.kept x 10^P
    int P = 0;
    if (Value == 0) {
        P = -decimals;
    } else {
        TDigits d;
        RoundedDigits(std::fabs(Value), p, d);
        if (d.Exp10 >= p) return FloatToGeneralPointText(Value, p);
        P = d.Exp10 + 1;
        // The number of digits that stay. 1234.5 with two decimals has P = 4 and cut = 6; below
        // zero, even the first digit is too small to round up.
        const int cut = P + decimals;
        if (cut < 0) {
            P = -decimals;
        } else if (cut >= p) {
            kept = DigitsText(d.D, p) + QString(cut - p, QLatin1Char('0'));
        } else {
            kept = DigitsText(d.D, cut);
            if (d.D[cut] >= '5') {
                qsizetype i = kept.size() - 1;
                while (i >= 0 && kept[i] == QLatin1Char('9'))
                    kept[i--] = QLatin1Char('0');
                if (i >= 0) {
                    kept[i] = QChar(kept[i].unicode() + 1);
                } else {
                    // Also serves an empty kept: 0.05 with one decimal has P = -1 and cut = 0, its
                    // 5 rounds up, and "1" with P = 0 is written 0.1.
                    kept.prepend(QLatin1Char('1'));
                    ++P;
                }
            }
        }
    }
    QString text;
    text.reserve(kept.size() + decimals + 4);
    // The sign comes from the value, not from the rounded digits, so -0.001 with two decimals
    // gives -0.00.
    if (negative) text += QLatin1Char('-');
    if (P > 0) {
        text += kept.left(P);
        if (decimals > 0) text += QLatin1Char('.') + kept.mid(P);
    } else {
        text += QLatin1Char('0');
        if (decimals > 0) text += QLatin1Char('.') + QString(-P, QLatin1Char('0')) + kept;
    }
    return text;
}

QString FloatToStrExponentPoint(double Value)
{
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    TDigits d;
    int e = 0;
    if (Value == 0) {
        // RoundedDigits cannot take zero, so its digits are set here and the result is 0.0E+0.
        std::memset(d.D, '0', 15);
    } else {
        RoundedDigits(std::fabs(Value), 15, d);
        e = d.Exp10;
    }
    int n = 15;
    while (n > 1 && d.D[n - 1] == '0')
        --n;
    QString text;
    if (Value < 0) text += QLatin1Char('-');
    text += QLatin1Char(d.D[0]);
    text += QLatin1Char('.');
    text += n > 1 ? DigitsText(d.D + 1, n - 1) : QStringLiteral("0");
    text += QLatin1Char('E');
    text += e < 0 ? QLatin1Char('-') : QLatin1Char('+');
    text += QString::number(std::abs(e));
    return text;
}

}  // namespace NumbersReference
