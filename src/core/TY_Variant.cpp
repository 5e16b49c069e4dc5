/*
 * Converts variants between their kinds and compares them, on top of readers and writers for
 * number texts that need no locale. A text to be read as a real passes one scan that computes
 * short numbers directly and hands the others to std::from_chars. The conversion methods switch on
 * the kind, which also decides the union member to read, and raise EVariantConvertError where no
 * value exists; Null raises in each of them except ToString. Equality settles Null and texts
 * before it converts anything, so a comparison does not raise.
 */
#include "core/TY_Variant.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCivilDate.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Copies an ASCII text into a buffer for std::from_chars; false when the text
// holds anything else or is too long to be a number.
bool ToAsciiBuffer(QStringView text, char* buf, size_t cap, size_t& len)
{
    // One place stays free for the closing zero, so a buffer of 32 takes at most 31 characters.
    // Empty texts end here, which lets the callers look at buf[0] at once.
    if (text.size() <= 0 || size_t(text.size()) >= cap) return false;
    len = size_t(text.size());
    for (size_t i = 0; i < len; ++i) {
        const char16_t c = text[qsizetype(i)].unicode();
        // Tested before the character is narrowed: U+0131 cut to eight bits would be 0x31, the
        // digit "1".
        if (c > 0x7F) return false;
        buf[i] = char(c);
    }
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
    // "5." and ".5" have a digit on one side and pass; a lone "." or sign does not.
    if (intDigits + fracDigits == 0) return false;
    if (i < len && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < len && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < len && s[i] >= '0' && s[i] <= '9')
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Anything left over, such as a blank or a second point, makes the whole text invalid.
    return i == len;
}

// Being noreturn, it can end a switch case or a function without a return value behind it.
[[noreturn]] void RaiseConvert(TVarKind from, const char* to)
{
    throw EVariantConvertError(
        QStringLiteral("Could not convert variant of type (%1) into type (%2)")
            .arg(QLatin1StringView(TY_Variant::KindName(from)), QLatin1StringView(to)));
}

[[noreturn]] void RaiseConvertText(const QString& text, const char* to)
{
    // Both arguments go into one call of arg, so a "%1" inside the user's text is not taken for a
    // placeholder.
    throw EVariantConvertError(
        QStringLiteral("Could not convert variant of type (String) into type (%1): '%2'")
            .arg(QLatin1StringView(to), text));
}

qint64 DoubleToInt64(double d, TVarKind kind)
{
    if (!std::isfinite(d)) RaiseConvert(kind, "Int64");
    // Rounds half to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(d);
    // Both literals are exactly 2^63 as doubles. The lower bound itself fits into qint64 and the
    // upper one does not, hence < on one side and >= on the other; a cast outside this range would
    // be undefined.
    if (r < -9.2233720368547758e18 || r >= 9.2233720368547758e18) RaiseConvert(kind, "Int64");
    return qint64(r);
}

QString DateToText(double value)
{
    // Outside 01.01.0001 to 31.12.9999 no calendar text exists (and the day
    // count would overflow): such a stored value shows as its number.
    if (!std::isfinite(value) || value < -693594.0 || value >= 2958466.0) return DoubleToPointText(value);
    // Cut toward zero, so that day and time separate correctly below zero: -1.25 gives day -1 and
    // the fraction 0.25, which is 06:00 on 29.12.1899. Rounding down would give day -2.
    const double whole = std::trunc(value);
    int y, m, d;
    CivilFromDays(qint64(whole), y, m, d);
    QString text = QStringLiteral("%1.%2.%3")
                       .arg(d, 2, 10, QLatin1Char('0'))
                       .arg(m, 2, 10, QLatin1Char('0'))
                       .arg(y, 4, 10, QLatin1Char('0'));
    // The time part of a negative value is the absolute value of its fraction.
    const double frac = std::fabs(value - whole);
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    // A fraction that rounds up to a full day is held at the last millisecond, so the text stays
    // on its day with 23:59:59 and never shows 24:00:00.
    if (ms >= 86400000) ms = 86399999;
    // A value at midnight shows as the date alone. Milliseconds are cut and not rounded, so 59.999
    // seconds show as 59.
    if (ms > 0) {
        const int hh = int(ms / 3600000), mi = int(ms / 60000 % 60), ss = int(ms / 1000 % 60);
        text += QStringLiteral(" %1:%2:%3")
                    .arg(hh, 2, 10, QLatin1Char('0'))
                    .arg(mi, 2, 10, QLatin1Char('0'))
                    .arg(ss, 2, 10, QLatin1Char('0'));
    }
    return text;
}

}  // namespace

namespace {

// The conversion of a text that has passed the grammar, through from_chars:
// the path of the texts the single pass below leaves to it.
bool ConvertPointText(QStringView text, bool commaIsPoint, double& value)
{
    // ReadPointText lets through at most 399 characters, which just fit with the closing zero.
    char buf[400];
    size_t len = 0;
    if (!ToAsciiBuffer(text, buf, sizeof buf, len)) return false;
    // Replaced before the grammar check, so "1,2,3" becomes "1.2.3" and is refused there.
    if (commaIsPoint)
        for (size_t i = 0; i < len; ++i)
            if (buf[i] == ',') buf[i] = '.';
    // from_chars alone would also accept "inf" and "nan" and would stop quietly at the first
    // foreign character.
    if (!IsPointNumberGrammar(buf, len)) return false;
    const char* first = buf;
    if (*first == '+') ++first;  // from_chars takes no leading '+'
    double v = 0;
    const auto res = std::from_chars(first, buf + len, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow gives zero; overflow is no number of this system.
        bool isUnderflow = false;
        // from_chars reports too large and too small with the same error and leaves v unset, so
        // the sign of the exponent decides: "1e-999" becomes zero and "1e999" is refused.
        for (const char* p = buf; *p; ++p)
            if (*p == '-' && p > buf && (p[-1] == 'e' || p[-1] == 'E')) isUnderflow = true;
        if (!isUnderflow) return false;
        value = (buf[0] == '-') ? -0.0 : 0.0;
        return true;
    }
    if (res.ec != std::errc() || res.ptr != buf + len) return false;
    value = v;
    return true;
}

// The powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Invalid is final and no other reader is tried; Convert means that the grammar holds but the
// value still has to be computed. The value parameter is set for Value only.
enum class TPointScan { Invalid, Value, Convert };

// One pass over a text: the grammar of IsPointNumberGrammar and, for digits
// d (at most 2^53) and a power of ten 10^k with |k| <= 22, the value d * 10^k
// or d / 10^-k. Both operands are exact doubles, so the one rounding of the
// product or quotient is the correct rounding that from_chars gives. Every
// other number (more digits, larger exponents, underflow and overflow) is
// left to ConvertPointText. Numbers of stored and typed tables are nearly
// all of the first kind, and this pass is what makes reading them cheap.
TPointScan ScanPointText(QStringView text, bool commaIsPoint, double& value)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    // Reads the first character without a length check; ReadPointText has turned empty texts away
    // before.
    if (s[0] == u'+' || s[0] == u'-') {
        negative = s[0] == u'-';
        i = 1;
    }
    quint64 digits = 0;
    int significant = 0;  // digits from the first non-zero one on
    bool tooLong = false;
    qsizetype count = 0;
    int fraction = 0;
    auto take = [&](unsigned d) {
        // Nineteen digits stay below 10^19 and fit into 64 bits; one more sets tooLong. Leading
        // zeros keep digits at 0 and use up none of the nineteen, so "0.00025" ends with digits 25
        // and fraction 5.
        if (significant < 19) {
            digits = digits * 10 + d;
            if (digits != 0) ++significant;
        } else {
            tooLong = true;
        }
    };
    for (; i < n; ++i) {
        // A character below "0" wraps around to a huge unsigned number, so the single comparison
        // catches both sides of the digit range.
        const unsigned d = unsigned(s[i]) - u'0';
        if (d > 9) break;
        take(d);
        ++count;
    }
    // Only one separator is consumed. A second one ends the digit loop and fails the end-of-text
    // check further down.
    if (i < n && (s[i] == u'.' || (commaIsPoint && s[i] == u','))) {
        for (++i; i < n; ++i) {
            const unsigned d = unsigned(s[i]) - u'0';
            if (d > 9) break;
            take(d);
            ++count;
            ++fraction;
        }
    }
    if (count == 0) return TPointScan::Invalid;
    int exponent = 0;
    bool hugeExponent = false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        const qsizetype first = i;
        for (; i < n; ++i) {
            const unsigned d = unsigned(s[i]) - u'0';
            if (d > 9) break;
            // The cap keeps exponent below 1000000 however many digits follow, so the int cannot
            // overflow.
            if (exponent < 100000)
                exponent = exponent * 10 + int(d);
            else
                hugeExponent = true;
        }
        if (i == first) return TPointScan::Invalid;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != n) return TPointScan::Invalid;
    // Each fraction digit was taken into digits as if it stood before the point, and this takes it
    // back: "12.5e3" has digits 125, exponent 3 and fraction 1, so power is 2 and the value 125 *
    // 100 = 12500.
    const int power = exponent - fraction;
    if (tooLong || hugeExponent || digits > (quint64(1) << 53) || power < -22 || power > 22)
        return TPointScan::Convert;
    double v = double(digits);
    // Negative powers divide, because 0.1 or 0.01 is no exact double and multiplying by it would
    // round twice.
    v = power < 0 ? v / kExactPow10[-power] : v * kExactPow10[power];
    value = negative ? -v : v;
    return TPointScan::Value;
}

// On failure value keeps what the caller had in it, on both the direct and the from_chars path.
bool ReadPointText(QStringView text, bool commaIsPoint, double& value)
{
    // The length limit is that of the conversion buffer.
    if (text.size() <= 0 || text.size() >= 400) return false;
    switch (ScanPointText(text, commaIsPoint, value)) {
    case TPointScan::Value: return true;
    case TPointScan::Convert: return ConvertPointText(text, commaIsPoint, value);
    default: return false;
    }
}

}  // namespace

bool TryPointTextToDouble(QStringView text, double& value)
{
    return ReadPointText(text, false, value);
}

// "1,5" reads as 1.5, but a comma is never a thousands separator: "1,234.5" has two separators and
// is refused.
bool TryPointOrCommaTextToDouble(QStringView text, double& value)
{
    return ReadPointText(text, true, value);
}

bool TryPointTextToInt64(QStringView text, qint64& value)
{
    char buf[32];
    size_t len = 0;
    // Plain integers only: "5.0" and "1e3" fail here, and ToInt64 then reads them as reals.
    if (!ToAsciiBuffer(text, buf, sizeof buf, len)) return false;
    const char* first = buf;
    if (*first == '+') ++first;
    // from_chars takes a '-' of its own: "+-5" is no integer.
    if (first == buf + len || (first != buf && *first == '-')) return false;
    qint64 v = 0;
    const auto res = std::from_chars(first, buf + len, v, 10);
    // Also refuses numbers beyond the range, such as 9223372036854775808, and leaves value
    // untouched.
    if (res.ec != std::errc() || res.ptr != buf + len) return false;
    value = v;
    return true;
}

QString DoubleToPointText(double value)
{
    // The readers above accept none of these three texts, so NaN and the infinities do not survive
    // the way through a text.
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // Fifteen digits hide the binary remainder, so 0.30000000000000004 gives "0.3"; doubles that
    // differ only beyond them share one text. An exponent appears below 0.0001 and from 1e15 on.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    // "1e+20" -> "1E20", "1.5e-07" -> "1.5E-7"
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = text.left(e);
        QString exp = text.mid(e + 1);
        bool neg = exp.startsWith(QLatin1Char('-'));
        if (exp.startsWith(QLatin1Char('+')) || neg) exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        text = mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QString()) + exp;
    }
    return text;
}

// These names appear in the error messages and are not always those of the enumerators: Int16 is
// "SmallInt" and Word32 is "LongWord".
const char* TY_Variant::KindName(TVarKind k)
{
    switch (k) {
    case TVarKind::Null: return "Null";
    case TVarKind::Byte: return "Byte";
    case TVarKind::Int16: return "SmallInt";
    case TVarKind::Int32: return "Integer";
    case TVarKind::Word16: return "Word";
    case TVarKind::Word32: return "LongWord";
    case TVarKind::Int64: return "Int64";
    case TVarKind::UInt64: return "UInt64";
    case TVarKind::Double: return "Double";
    case TVarKind::Date: return "Date";
    case TVarKind::String: return "String";
    case TVarKind::Boolean: return "Boolean";
    }
    return "?";
}

// Boolean is left out although it is stored like an unsigned integer; equality relies on treating
// it separately.
bool TY_Variant::IsIntegral() const
{
    switch (FKind) {
    case TVarKind::Byte:
    case TVarKind::Int16:
    case TVarKind::Int32:
    case TVarKind::Word16:
    case TVarKind::Word32:
    case TVarKind::Int64:
    case TVarKind::UInt64: return true;
    default: return false;
    }
}

bool TY_Variant::IsNumeric() const
{
    return IsIntegral() || FKind == TVarKind::Double || FKind == TVarKind::Date;
}

// The 64-bit pattern from which ToInt32 keeps the low half. Signed kinds are sign-extended, so an
// Int32 of -1 gives 64 set bits and comes back as -1.
quint64 TY_Variant::ToUInt64Bits() const
{
    switch (FKind) {
    case TVarKind::Byte:
    case TVarKind::Word16:
    case TVarKind::Word32:
    case TVarKind::UInt64:
    case TVarKind::Boolean: return FNum.u;
    case TVarKind::Int16:
    case TVarKind::Int32:
    case TVarKind::Int64: return quint64(FNum.i);
    default: return quint64(ToInt64());
    }
}

qint64 TY_Variant::ToInt64() const
{
    switch (FKind) {
    case TVarKind::Null: RaiseConvert(FKind, "Int64");
    case TVarKind::Byte:
    case TVarKind::Word16:
    case TVarKind::Word32:
    case TVarKind::UInt64:
    // Keeps the bits and does not raise: the largest UInt64 comes out as -1.
    case TVarKind::Boolean: return qint64(FNum.u);
    case TVarKind::Int16:
    case TVarKind::Int32:
    case TVarKind::Int64: return FNum.i;
    case TVarKind::Double:
    case TVarKind::Date: return DoubleToInt64(FNum.d, FKind);
    case TVarKind::String: {
        qint64 v;
        // The integer reader goes first because a double holds only 53 bits: "9007199254740993"
        // would lose its last unit. Texts such as "2.5" or "1e3" then go through the double and
        // give 2 and 1000.
        if (TryPointTextToInt64(FString, v)) return v;
        double d;
        if (TryPointTextToDouble(FString, d) && std::isfinite(d)) return DoubleToInt64(d, FKind);
        RaiseConvertText(FString, "Int64");
    }
    }
    RaiseConvert(FKind, "Int64");
}

quint64 TY_Variant::ToUInt64() const
{
    switch (FKind) {
    case TVarKind::Double:
    case TVarKind::Date: {
        if (!std::isfinite(FNum.d)) RaiseConvert(FKind, "UInt64");
        const double r = std::nearbyint(FNum.d);
        // Covers the upper half of the unsigned range, which DoubleToInt64 would refuse. Negative
        // values go on to it and wrap, so -1.0 gives 2^64 - 1.
        if (r >= 0 && r < 1.8446744073709552e19) return quint64(r);
        return quint64(DoubleToInt64(FNum.d, FKind));
    }
    case TVarKind::String: {
        char buf[32];
        size_t len = 0;
        // Tried before ToInt64, which would raise for "18446744073709551615". An unsigned
        // from_chars takes no minus sign, so "-5" falls through to ToInt64 and wraps to 2^64 - 5.
        if (ToAsciiBuffer(FString, buf, sizeof buf, len)) {
            const char* first = buf[0] == '+' ? buf + 1 : buf;
            quint64 v = 0;
            const auto res = std::from_chars(first, buf + len, v, 10);
            if (res.ec == std::errc() && res.ptr == buf + len && first != buf + len) return v;
        }
        return quint64(ToInt64());
    }
    default: return ToUInt64Bits();
    }
}

double TY_Variant::ToDouble() const
{
    switch (FKind) {
    case TVarKind::Null: RaiseConvert(FKind, "Double");
    case TVarKind::Byte:
    case TVarKind::Word16:
    case TVarKind::Word32:
    case TVarKind::UInt64:
    // Integers above 2^53 may be rounded to the nearest double.
    case TVarKind::Boolean: return double(FNum.u);
    case TVarKind::Int16:
    case TVarKind::Int32:
    case TVarKind::Int64: return double(FNum.i);
    case TVarKind::Double:
    case TVarKind::Date: return FNum.d;
    case TVarKind::String: {
        double d;
        if (TryPointTextToDouble(FString, d)) return d;
        RaiseConvertText(FString, "Double");
    }
    }
    RaiseConvert(FKind, "Double");
}

bool TY_Variant::ToBoolean() const
{
    switch (FKind) {
    case TVarKind::Boolean: return FNum.u != 0;
    case TVarKind::String:
        if (FString.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0) return true;
        if (FString.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0) return false;
        // Other texts count as numbers: "0.0" is false, "2" is true, and "yes" raises.
        return ToDouble() != 0.0;
    case TVarKind::Double:
    case TVarKind::Date: return FNum.d != 0.0;
    case TVarKind::Null: RaiseConvert(FKind, "Boolean");
    default: return ToUInt64Bits() != 0;
    }
}

QString TY_Variant::ToString() const
{
    switch (FKind) {
    // The one conversion that accepts Null, giving a null string.
    case TVarKind::Null: return QString();
    case TVarKind::Byte:
    case TVarKind::Word16:
    case TVarKind::Word32:
    case TVarKind::UInt64: return QString::number(FNum.u);
    case TVarKind::Int16:
    case TVarKind::Int32:
    case TVarKind::Int64: return QString::number(FNum.i);
    case TVarKind::Double: return DoubleToPointText(FNum.d);
    case TVarKind::Date: return DateToText(FNum.d);
    case TVarKind::String: return FString;
    case TVarKind::Boolean: return FNum.u ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

bool TY_Variant::operator==(const TY_Variant& o) const
{
    if (FKind == TVarKind::Null || o.FKind == TVarKind::Null) return FKind == o.FKind;
    // A text equals only a text: "5" and the number 5 differ, and no text is parsed for a
    // comparison.
    if (FKind == TVarKind::String || o.FKind == TVarKind::String) {
        if (FKind == o.FKind) return FString == o.FString;
        return false;
    }
    // The other side is reduced to zero or not zero, so True equals 1 and also 2.
    if (FKind == TVarKind::Boolean || o.FKind == TVarKind::Boolean) return ToBoolean() == o.ToBoolean();
    if (IsIntegral() && o.IsIntegral()) {
        const bool aSigned = FKind == TVarKind::Int16 || FKind == TVarKind::Int32 || FKind == TVarKind::Int64;
        const bool bSigned =
            o.FKind == TVarKind::Int16 || o.FKind == TVarKind::Int32 || o.FKind == TVarKind::Int64;
        // The sign is settled before the bits are compared, since an Int64 of -1 and the largest
        // UInt64 have the same bits. Once neither side is negative, FNum.u holds the value for
        // signed kinds too.
        if (aSigned && FNum.i < 0) return bSigned && o.FNum.i == FNum.i;
        if (bSigned && o.FNum.i < 0) return false;
        return FNum.u == o.FNum.u;
    }
    // Reached when at least one side is a Double or Date. A Date equals a Double with the same day
    // count, and NaN equals nothing, not even itself.
    return ToDouble() == o.ToDouble();
}
