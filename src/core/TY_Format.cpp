/*
 * Expands a format text in one pass from left to right, copying plain characters and replacing
 * placeholders with converted arguments. The parser collects argument index, alignment, width and
 * precision, and the type letter then selects the conversion. Numbers are first written with
 * std::to_chars, which ignores the locale, and get their separators afterwards. An argument that
 * does not convert is shown as its own text. The default separators are shared by all threads
 * behind a mutex and copied out before formatting starts.
 */
#include "core/TY_Format.h"

#include <charconv>
#include <cmath>
#include <mutex>

namespace {

// Guards gSeparators, so that a reader cannot get the decimal sign of one setting with the
// thousands sign of another.
std::mutex gSepMutex;
TY_FormatSeparators gSeparators;

QString FixedText(double v, int decimals, const TY_FormatSeparators& sep, bool thousands)
{
    // Infinity and NaN have no digits to group and no point to replace, so they leave before the
    // text is edited.
    if (!std::isfinite(v)) return DoubleToPointText(v);
    // The largest double has 309 digits before the point; with a sign, the point and at most 18
    // decimals that is 329 characters.
    char buf[400];
    decimals = qBound(0, decimals, 18);
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return DoubleToPointText(v);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text[dot] = sep.Decimal;
    else
        dot = text.size();
    if (thousands) {
        const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Works from right to left, so an insertion does not shift the positions still to come.
        // "-1234567.50" has its point at 8: separators go in at 5 and 2, giving "-1,234,567.50".
        // Stopping above start keeps "-123" from becoming "-,123".
        for (qsizetype i = dot - 3; i > start; i -= 3)
            text.insert(i, sep.Thousand);
    }
    return text;
}

QString ScientificText(double v, int precision, const TY_FormatSeparators& sep)
{
    if (!std::isfinite(v)) return DoubleToPointText(v);
    precision = qBound(1, precision, 18);
    char buf[64];
    // The precision counts significant digits and one of them stands before the point, hence the
    // minus one: 1234.5 with precision 3 gives "1.23e+03", later "1.23E+003".
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    // mantissa "e" sign digits -> mantissa "E" sign at least three digits
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mant = text.left(e);
    QString exp = text.mid(e + 1);
    // std::to_chars writes a sign in every exponent, so the first character can be taken without a
    // test.
    const QChar sign = exp.at(0);
    exp.remove(0, 1);
    while (exp.size() < 3)
        exp.prepend(QLatin1Char('0'));
    mant.replace(QLatin1Char('.'), sep.Decimal);
    return mant + QLatin1Char('E') + sign + exp;
}

QString GeneralText(double v, int precision, const TY_FormatSeparators& sep)
{
    if (!std::isfinite(v)) return DoubleToPointText(v);
    precision = qBound(1, precision, 18);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = text.left(e), exp = text.mid(e + 1);
        const bool neg = exp.startsWith(QLatin1Char('-'));
        exp.remove(0, 1);
        // Strips the padding zeros but keeps one digit: 1234567 with precision 3 goes from
        // "1.23e+06" to "1.23E+6".
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        text = mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QStringLiteral("+")) + exp;
    }
    text.replace(QLatin1Char('.'), sep.Decimal);
    return text;
}

// Text counts as a number when it parses with a point as decimal sign, whatever separators the
// output uses. On false the callers ignore v and show the argument's own text.
bool NumberOf(const TY_Variant& arg, double& v)
{
    if (arg.IsNumeric() || arg.Kind() == TVarKind::Boolean) {
        v = arg.ToDouble();
        return true;
    }
    if (arg.Kind() == TVarKind::String) return TryPointTextToDouble(arg.RawString(), v);
    return false;
}

// A numeric argument that is not integral gets false, so %d shows its own text instead of a
// silently truncated number.
bool IntegerOf(const TY_Variant& arg, qint64& v)
{
    if (arg.IsIntegral() || arg.Kind() == TVarKind::Boolean) {
        v = arg.ToInt64();
        return true;
    }
    if (arg.Kind() == TVarKind::String) return TryPointTextToInt64(arg.RawString(), v);
    return false;
}

}  // namespace

TY_FormatSeparators MessageFormatSeparators()
{
    std::lock_guard lock(gSepMutex);
    return gSeparators;
}

void SetMessageFormatSeparators(const TY_FormatSeparators& separators)
{
    std::lock_guard lock(gSepMutex);
    gSeparators = separators;
}

QString QuarvoFormat(const QString& Format, const TY_VarArgs& Args)
{
    // The separators are fetched once, so a change made by another thread meanwhile cannot mix two
    // settings in one message.
    return QuarvoFormat(Format, Args, MessageFormatSeparators());
}

QString QuarvoFormat(const QString& Format, const TY_VarArgs& Args, const TY_FormatSeparators& sep)
{
    QString out;
    out.reserve(Format.size() + 16);
    const qsizetype n = Format.size();
    qsizetype argIndex = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = Format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        // Remembered so that a placeholder that cannot be filled can be copied out exactly as
        // written.
        const qsizetype specStart = i;
        ++i;
        if (i < n && Format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        bool ok = true;
        // A number or "*" (taken from the arguments); -1 when absent.
        auto readNumber = [&](qint64& value) -> bool {
            value = -1;
            if (i < n && Format.at(i) == QLatin1Char('*')) {
                ++i;
                qint64 v;
                if (argIndex < Args.size() && IntegerOf(Args.at(argIndex), v)) {
                    value = v;
                    ++argIndex;
                    return true;
                }
                // The "*" found no integer argument. Parsing still goes on to the type letter, so
                // that the whole placeholder is copied out as text, and the argument is not
                // consumed.
                ok = false;
                return true;
            }
            bool any = false;
            qint64 v = 0;
            while (i < n && Format.at(i).isDigit() && Format.at(i).unicode() < 128) {
                v = v * 10 + (Format.at(i).unicode() - '0');
                // Capping after each digit keeps a long run of digits from overflowing.
                if (v > 100000) v = 100000;
                ++i;
                any = true;
            }
            if (any) value = v;
            return any;
        };
        // What the first number means is known only after it: in "%1:-8s" the colon makes 1 the
        // argument index and 8 is the width, while in "%8d" the 8 itself is the width.
        qint64 first = -1;
        readNumber(first);
        if (i < n && Format.at(i) == QLatin1Char(':')) {
            ++i;
            // The index stays in force: in "%1:s %s" the second placeholder takes argument 2.
            if (first >= 0) argIndex = first;
            first = -1;
        }
        bool leftAlign = false;
        if (i < n && Format.at(i) == QLatin1Char('-')) {
            leftAlign = true;
            ++i;
        }
        qint64 width = first;
        if (width < 0) readNumber(width);
        qint64 prec = -1;
        if (i < n && Format.at(i) == QLatin1Char('.')) {
            ++i;
            readNumber(prec);
            // A point without digits means precision 0, unlike no point at all, which leaves -1
            // and selects the default of the type.
            if (prec < 0) prec = 0;
        }
        if (i >= n) {
            out += Format.mid(specStart);
            break;
        }
        const QChar type = Format.at(i).toLower();
        ++i;
        const QString specText = Format.mid(specStart, i - specStart);
        // No argument is taken for an unknown type letter, so the next placeholder still gets it.
        if (!ok || argIndex >= Args.size() || QStringLiteral("duefgnmpsx").indexOf(type) < 0) {
            out += specText;
            continue;
        }
        const TY_Variant& arg = Args.at(argIndex++);
        QString text;
        double dv;
        qint64 iv;
        switch (type.unicode()) {
        case 'd':
        case 'u':
            if (IntegerOf(arg, iv)) {
                // A negative value is reduced to its low 32 bits: -1 becomes 4294967295.
                if (type == QLatin1Char('u') && iv < 0) iv = qint64(quint32(iv));
                text = QString::number(iv < 0 ? -iv : iv);
                // The zeros are added before the sign, so that the precision counts digits only:
                // -7 with "%.3d" gives "-007".
                if (prec > text.size()) text = QString(prec - text.size(), QLatin1Char('0')) + text;
                if (iv < 0) text.prepend(QLatin1Char('-'));
            } else {
                text = arg.ToString();
            }
            break;
        case 'x':
            if (IntegerOf(arg, iv)) {
                // Negative values appear as 64-bit two's complement, so -1 gives sixteen F, where
                // %u uses 32 bits.
                text = QString::number(quint64(iv), 16).toUpper();
                if (prec > text.size()) text = QString(prec - text.size(), QLatin1Char('0')) + text;
            } else {
                text = arg.ToString();
            }
            break;
        case 'p':
            text = IntegerOf(arg, iv)
                       ? QStringLiteral("%1").arg(quint64(iv), 16, 16, QLatin1Char('0')).toUpper()
                       : arg.ToString();
            break;
        case 'f':
            text = NumberOf(arg, dv) ? FixedText(dv, prec < 0 ? 2 : int(prec), sep, false) : arg.ToString();
            break;
        case 'n':
        case 'm':
            text = NumberOf(arg, dv) ? FixedText(dv, prec < 0 ? 2 : int(prec), sep, true) : arg.ToString();
            break;
        case 'e':
            text = NumberOf(arg, dv) ? ScientificText(dv, prec < 0 ? 15 : int(prec), sep) : arg.ToString();
            break;
        case 'g':
            text = NumberOf(arg, dv) ? GeneralText(dv, prec < 0 ? 15 : int(prec), sep) : arg.ToString();
            break;
        case 's':
            text = arg.ToString();
            // For text the precision is a maximum length: "%.3s" makes "abc" of "abcdef".
            if (prec >= 0 && text.size() > prec) text.truncate(prec);
            break;
        }
        // The width is a minimum and cuts nothing off: 3.14159 with "%6.2f" becomes "3.14" with
        // two spaces in front.
        if (width > text.size()) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = leftAlign ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}
