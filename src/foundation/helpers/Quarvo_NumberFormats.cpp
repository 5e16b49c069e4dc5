/*
 * Reads a format specification into decimals, flags, factor, separator and significant digits, and
 * rewrites number texts by them. FormatNumberTextOpt passes to FormatNumberTextByFormat, which
 * sets defaults, parses the specification and calls FormatNumberTextEx, where the number is
 * calculated and written. All work on the number is done with a point as decimal separator; the
 * separator of the settings or of the specification is put in last. The parsers write only what
 * the specification names, so a caller has to set its defaults before the call.
 */
#include "foundation/helpers/Quarvo_NumberFormats.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Removes all occurrences, not just the first, so a repeated token sets its flag once and leaves
// nothing behind for the later steps.
bool RemoveToken(QString& work, QLatin1StringView token)
{
    if (!work.contains(token, Qt::CaseInsensitive)) return false;
    work.remove(token, Qt::CaseInsensitive);
    return true;
}

// The separator of a specification wins over the settings: with a comma in the settings and "DS.",
// "1234.00" becomes "1234,00" and then "1234.00" again. A null separator leaves the form of the
// settings.
QString ToLocaleForm(const QString& pointText, QChar separator, const TQuarvoFormatSettings& s)
{
    QString t = PointToDecimalSeparator(pointText, s);
    if (!separator.isNull() && separator != s.DecimalSeparator) t.replace(s.DecimalSeparator, separator);
    return t;
}

// Degrees, minutes and seconds. The whole value is rounded to the decimals
// of the seconds first, so that 12.1 gives 12°6'0.0" (not 12°5'60.0"), and
// the sign stands in front, so that -0.5 keeps it.
QString DegreesText(const QString& text, int decimals, quint8 flags, QChar separator,
                    const TQuarvoFormatSettings& s)
{
    static const QString error = QStringLiteral("GRD Convert Error");
    double v = StrToFloatPoint(text);
    if (flags & nffPositive) v = std::fabs(v);
    // An unreadable text arrives here as a value that is not finite. The upper limit keeps the
    // whole degrees well inside qint64 for the cast below.
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return error;
    const bool negative = v < 0;
    // Rounds through the text form, in seconds: 12.5125 with 2 decimals gives 45045, which splits
    // into 12 degrees, a rest of 1845, then 30 minutes and 45 seconds.
    const double rounded = StrToFloatPoint(FloatToStrFixedPoint(decimals, std::fabs(v) * 3600.0));
    if (!std::isfinite(rounded)) return error;
    double degrees = std::floor(rounded / 3600.0);
    double rest = rounded - degrees * 3600.0;
    // If the division rounded up to a whole number, floor is one too high and the rest negative;
    // one degree is then borrowed back. The minutes below do the same.
    if (rest < 0) {
        degrees -= 1;
        rest += 3600.0;
    }
    double minutes = std::floor(rest / 60.0);
    double seconds = rest - minutes * 60.0;
    if (seconds < 0) {
        minutes -= 1;
        seconds += 60.0;
    }
    // The minus depends on the rounded value, so a tiny negative input that rounds to 0 seconds is
    // written without a sign.
    const QString point = (negative && rounded > 0 ? QStringLiteral("-") : QString()) +
                          QString::number(qint64(degrees)) + QChar(0x00B0) +
                          QString::number(qint64(minutes)) + QLatin1Char('\'') +
                          FloatToStrFixedPoint(decimals, seconds) + QLatin1Char('"');
    return ToLocaleForm(point, separator, s);
}

}  // namespace

void ParseNumberFormatSpec(const QString& NumberFormat, int& Width, int& Decimals, quint8& Flags,
                           double& Factor, QChar& DecimalSeparator, quint8& SignificantDigits)
{
    DecimalSeparator = QChar();
    if (NumberFormat.isEmpty()) return;
    QString work = NumberFormat;
    // The long tokens have to go before the single letters: "cutdec" contains d and e, and "grd"
    // and "DS" contain d, which would otherwise set nffInputDecimals or nffExponent.
    if (RemoveToken(work, QLatin1StringView("cutdec"))) Flags |= nffCutDecimals;
    if (RemoveToken(work, QLatin1StringView("grd"))) Flags |= nffDegrees;
    // The character after DS is removed with it, so the point of "2DS." is not taken for the one
    // in width.decimals. With several DS the last one wins.
    for (;;) {
        const qsizetype at = work.indexOf(QLatin1String("DS"), 0, Qt::CaseInsensitive);
        if (at < 0 || at + 3 > work.size()) break;
        DecimalSeparator = work.at(at + 2);
        work.remove(at, 3);
    }
    if (RemoveToken(work, QLatin1StringView("a"))) Flags |= nffOffsetMinus;
    if (RemoveToken(work, QLatin1StringView("p"))) Flags |= nffPositive;
    if (RemoveToken(work, QLatin1StringView("+"))) Flags |= nffPlusSign;
    if (RemoveToken(work, QLatin1StringView("d"))) Flags |= nffInputDecimals;
    if (RemoveToken(work, QLatin1StringView("e"))) Flags |= nffExponent;
    static const QRegularExpression sig(QStringLiteral("(?i)sig(\\d{1,2})"));
    const QRegularExpressionMatch m = sig.match(work);
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        // Keeps the count within 2 to 15: sig1 gives 2 and sig20 gives 15.
        SignificantDigits = quint8(std::clamp(n, 2, 15));
        Flags |= nffSignificant;
        work.remove(m.capturedStart(), m.capturedLength());
    }
    // The factor is cut off before the point is searched; otherwise "*0.5" would set the decimals
    // to 5. It has to be written without an exponent, because e and + are already removed here.
    const qsizetype star = work.lastIndexOf(QLatin1Char('*'));
    if (star >= 0) {
        Factor = StrToFloatPoint(work.mid(star + 1));
        work.truncate(star);
    }
    // A number without a point is ignored: "2" changes neither width nor decimals. With a point,
    // an empty or unreadable side counts as 0.
    const qsizetype dot = work.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        Width = StrToIntZero(work.left(dot));
        Decimals = StrToIntZero(work.mid(dot + 1));
    }
}

// The width is read and dropped, as FormatNumberTextEx does not pad.
void ParseNumberFormat(const QString& NumberFormat, int& Decimals, quint8& Flags, double& Factor,
                       QChar& DecimalSeparator, quint8& SignificantDigits)
{
    int width = 0;
    ParseNumberFormatSpec(NumberFormat, width, Decimals, Flags, Factor, DecimalSeparator, SignificantDigits);
}

// Flags can still contain nffSignificant, but the number of digits is not handed out.
void ParseNumberFormatDecimals(const QString& NumberFormat, int& Width, int& Decimals, double& Factor,
                               quint8& Flags)
{
    Width = 0;
    Decimals = 0;
    Factor = 1.0;
    Flags = 0;
    QChar separator;
    quint8 significant = 0;
    ParseNumberFormatSpec(NumberFormat, Width, Decimals, Flags, Factor, separator, significant);
}

QString FormatNumberTextEx(const QString& Text, int Decimals, quint8 Flags, quint8 SignificantDigits,
                           QChar DecimalSeparator, double Factor, double Offset,
                           const TQuarvoFormatSettings& Settings)
{
    if (Text.isEmpty()) return QString();
    // Spaces are not in the list either, so " 5" comes back as it is.
    if (!ConsistsOfChars(Text, u"0123456789+-<>.,eE")) return Text;
    // Degrees use neither factor, offset, significant digits nor the plus sign; of the other flags
    // only nffPositive counts.
    if (Flags & nffDegrees) return DegreesText(Text, Decimals, Flags, DecimalSeparator, Settings);

    QString prefix;
    QString rest = Text;
    if (rest.startsWith(QLatin1Char('<')) || rest.startsWith(QLatin1Char('>'))) {
        prefix = rest.left(1);
        rest.remove(0, 1);
    }
    bool ok = false;
    double v = TryStrToFloatPoint(rest, ok);
    if (!ok) return Text;

    // Counts the characters after the mark: 2 for "12.50". For an input with an exponent the count
    // is too large, but the exponent branch below is taken first.
    qsizetype mark = Text.indexOf(QLatin1Char('.'));
    if (mark < 0) mark = Text.indexOf(QLatin1Char(','));
    const int inputDecimals = mark < 0 ? 0 : int(Text.size() - mark - 1);

    // The order matters: offset, factor, absolute value, then significant digits. With offset 100
    // and factor 2, 10 becomes 90 and then 180.
    if (Flags & nffOffsetMinus) v = Offset - v;
    if (Factor != 1.0) v = Factor * v;
    if (Flags & nffPositive) v = std::fabs(v);
    if (Flags & nffSignificant) v = StrToFloatPoint(FloatToGeneralPointText(v, SignificantDigits));

    QString out;
    // The first matching form wins: exponent, cutdec, input decimals, fixed decimals. An exponent
    // in the input is enough for exponent output, whatever the specification says.
    if (Text.contains(QLatin1Char('E'), Qt::CaseInsensitive) || (Flags & nffExponent))
        out = FloatToStrExponentPoint(v);
    else if (Flags & nffCutDecimals)
        out = RemoveTrailingDecimalZeros(FloatToStrGeneralPoint(v), QLatin1Char(' '));
    else if (Flags & nffInputDecimals)
        out = FloatToStrFixedPoint(inputDecimals, v);
    else
        out = FloatToStrFixedPoint(Decimals, v);
    out = prefix + ToLocaleForm(out, DecimalSeparator, Settings);
    // The sign goes in front of the limit mark as well, as in "+>12.0", and zero gets one too.
    if ((Flags & nffPlusSign) && !(v < 0)) out.prepend(QLatin1Char('+'));
    return out;
}

QString FormatNumberTextByFormat(const QString& Text, const QString& NumberFormat, double Offset,
                                 const TQuarvoFormatSettings& Settings)
{
    // These two decimals also stay in force for a specification without a point, such as "cutdec"
    // or "2".
    int decimals = 2;
    quint8 flags = 0;
    double factor = 1.0;
    QChar separator;
    quint8 significant = 0;
    if (!NumberFormat.isEmpty())
        ParseNumberFormat(NumberFormat, decimals, flags, factor, separator, significant);
    return FormatNumberTextEx(Text, decimals, flags, significant, separator, factor, Offset, Settings);
}

QString FormatNumberTextOpt(const QString& Text, const QString& NumberFormat, double Offset,
                            const TQuarvoFormatSettings& Settings)
{
    return NumberFormat.isEmpty() ? Text : FormatNumberTextByFormat(Text, NumberFormat, Offset, Settings);
}

// With the fixed offset 0, nffOffsetMinus just negates the value; nffSignificant with 0 digits
// rounds to one digit.
QString FormatNumberTextFlags(const QString& Text, int Decimals, quint8 Flags,
                              const TQuarvoFormatSettings& Settings)
{
    return FormatNumberTextEx(Text, Decimals, Flags, 0, QChar(), 1.0, 0.0, Settings);
}

// Halves go away from zero by the decimal digits, not the binary value: 2.675 gives 2.68.
QString RoundNumberText(const QString& Text, int Decimals, const TQuarvoFormatSettings& Settings)
{
    return FormatNumberTextFlags(Text, Decimals, 0, Settings);
}

// Compares case-sensitively, which is why FormatNumberTextEx lists both e and E.
bool ConsistsOfChars(const QString& Text, QStringView Chars)
{
    if (Text.isEmpty()) return false;
    for (QChar c : Text)
        if (!Chars.contains(c)) return false;
    return true;
}
