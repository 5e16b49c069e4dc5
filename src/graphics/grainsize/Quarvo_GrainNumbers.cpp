/*
 * Turns numbers into report texts, cuts date-times to the minute and replaces macros in texts.
 * Fixed and exponential patterns share one decimal rounding, and a pattern that is not recognised
 * falls through to the general form. The macro class keeps views into its own text, so each change
 * of that text has to be followed by a new scan.
 */
#include "graphics/grainsize/Quarvo_GrainNumbers.h"

#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

namespace {

// "-0.00" and "-0" become unsigned: a value that rounds to zero has no sign.
QString DropNegativeZero(QString AText)
{
    if (!AText.startsWith(QLatin1Char('-'))) return AText;
    // One digit other than 0 keeps the sign: "-0.04" stays, "-0.00" becomes "0.00".
    for (QChar c : AText)
        if (c.isDigit() && c != QLatin1Char('0')) return AText;
    return AText.mid(1);
}

QString Exponential(double AValue)
{
    if (AValue == 0) return QStringLiteral("0.000E00");
    // Fifteen significant digits are the decimal value the user entered; the
    // mantissa is rounded from them, ties away from zero.
    const QString full = QString::number(AValue, 'e', 14);
    // Mantissa and exponent are handled apart: 0.000464 splits into 4.64 and -4 and gives
    // "4.640E-04".
    const qsizetype e = full.indexOf(QLatin1Char('e'));
    double mantissa = full.left(e).toDouble();
    int exponent = full.mid(e + 1).toInt();
    QString text = FloatToStrFixedPoint(3, mantissa);
    // Rounding can push the mantissa to two leading digits: 9999.6 is 9.9996 and 3, which rounds
    // to "10.000"; exponent 4 and mantissa 0.99996 then give "1.000E04".
    if (text == QLatin1String("10.000") || text == QLatin1String("-10.000")) {
        ++exponent;
        mantissa /= 10;
        text = FloatToStrFixedPoint(3, mantissa);
    }
    const QString digits = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
    return text + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QString()) + digits;
}

}  // namespace

QString GrainFormatFloat(const QString& APattern, double AValue)
{
    if (!std::isfinite(AValue)) return QString();
    if (APattern == QLatin1String("0.000E-00")) return Exponential(AValue);
    if (APattern == QLatin1String("0.##")) {
        QString text = DropNegativeZero(FloatToStrFixedPoint(2, AValue));
        // Zeros are cut only behind a point, else "100" would shrink to "1". 2.50 gives "2.5",
        // 3.00 gives "3".
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        return text;
    }
    // The number of zeros behind the point is the number of decimals: "0.0000" gives four. Any
    // other character there leads to the general form.
    const qsizetype point = APattern.indexOf(QLatin1Char('.'));
    if (APattern.startsWith(QLatin1Char('0')) && point >= 0 &&
        APattern.mid(point + 1).count(QLatin1Char('0')) == APattern.size() - point - 1)
        return DropNegativeZero(FloatToStrFixedPoint(int(APattern.size() - point - 1), AValue));
    return GrainFormatGeneral(AValue);
}

QString GrainFormatGeneral(double AValue)
{
    if (!std::isfinite(AValue)) return QString();
    return FloatToStrGeneralPoint(AValue);
}

double GrainTruncateToMinute(double ADateTime)
{
    if (!std::isfinite(ADateTime)) return ADateTime;
    constexpr qint64 msPerDay = 86400000;
    constexpr qint64 msPerMinute = 60000;
    const qint64 ms = std::llround(ADateTime * double(msPerDay));
    // Floor division: a date before 1899 keeps its own minute as well.
    qint64 minutes = ms / msPerMinute;
    // Integer division cuts towards zero: -90000 ms gives -1 with a remainder, and the step down
    // makes it -2.
    if (ms % msPerMinute != 0 && ms < 0) --minutes;
    return double(minutes * msPerMinute) / double(msPerDay);
}

double GrainNow()
{
    // The clock is read once, so date and time belong to the same instant even at midnight.
    const QDateTime now = QuarvoNow();
    double date = 0;
    double time = 0;
    const QDate d = now.date();
    const QTime t = now.time();
    TryEncodeDate(d.year(), d.month(), d.day(), date);
    TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time);
    return ComposeDateTime(date, time);
}

double GrainNowWithoutSeconds()
{
    return GrainTruncateToMinute(GrainNow());
}

TGrainMacroText::TGrainMacroText(QString AText) : FText(std::move(AText))
{
    Scan();
}

void TGrainMacroText::Scan()
{
    FNames.clear();
    const QStringView text(FText);
    qsizetype open = text.indexOf(QLatin1Char('$'));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('$'), open + 1);
        if (close < 0) break;
        if (close > open + 1) FNames.push_back(text.mid(open + 1, close - open - 1));
        // A closing "$" may also open the next name: "$a$b$" yields both a and b.
        open = close;
    }
}

bool TGrainMacroText::Holds(QLatin1String AMacro) const
{
    for (QStringView name : FNames)
        if (name.size() == AMacro.size() && name.compare(AMacro, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TGrainMacroText::Replace(QLatin1String AMacro, const std::function<QString()>& AValue)
{
    if (!Holds(AMacro)) return;
    // The value is made once, and only after the macro was found.
    const QString value = AValue();
    FText.replace(QLatin1Char('$') + AMacro + QLatin1Char('$'), value, Qt::CaseInsensitive);
    // The replacement may move the text's buffer, which leaves the old views dangling.
    Scan();
}

void TGrainMacroText::Replace(QLatin1String AMacro, const QString& AValue)
{
    if (!Holds(AMacro)) return;
    FText.replace(QLatin1Char('$') + AMacro + QLatin1Char('$'), AValue, Qt::CaseInsensitive);
    Scan();
}
