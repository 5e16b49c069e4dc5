/*
 * Converts reals and date-time values to text and back, in the Class XML layout and in ISO 8601. A
 * date-time value is a double whose whole part counts days from 30 December 1899 and whose
 * fraction is the time of day. Writers split it with DecodeQuarvoDateTime and print the parts;
 * parsers fill the same parts from text and join them with EncodeQuarvoDateTime. The parsers check
 * mainly layout and digits and leave the calendar and clock ranges to that encoding step. Nothing
 * is kept between calls, but the ISO 8601 functions depend on the local time zone. Date-time
 * writers report failure as an empty string, date-time parsers as false, and the real parser as
 * NaN.
 */
#include "core/TY_ValueTexts.h"

#include "core/TY_Variant.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMSecsPerDay = 86400000;
// Julian day number of 30 December 1899, day 0 of the date-time values.
constexpr qint64 kJulianDayOfZero = 2415019;
// 1 January 0001 and the day after 31 December 9999 as date-time values.
constexpr double kFirstDay = -693593.0;
constexpr double kEndDay = 2958466.0;

QString Pad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The digits of Text from position Pos, at most Len of them, cut as a
// substring: a shorter or missing part is what remains of the text.
// Empty gives 0; anything but digits gives false.
bool DigitsAt(const QString& text, int pos, int len, int& value)
{
    value = 0;
    if (pos >= text.size()) return true;
    const QStringView part = QStringView(text).mid(pos, len);
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

// Reads hh:mm:ss:zzz by fixed positions, so each field must be zero-padded. Fields missing at the
// end count as 0: "12:30" is 12:30:00.000. The last field is a plain count of milliseconds, so
// "12:30:15:5" means 5 ms, not half a second.
bool TimeFromText(const QString& text, int from, TQuarvoDateTimeParts& p)
{
    return DigitsAt(text, from, 2, p.Hour) && DigitsAt(text, from + 3, 2, p.Minute) &&
           DigitsAt(text, from + 6, 2, p.Second) && DigitsAt(text, from + 9, 3, p.MSec);
}

QString TimeText(const TQuarvoDateTimeParts& p)
{
    return Pad(p.Hour, 2) + QLatin1Char(':') + Pad(p.Minute, 2) + QLatin1Char(':') + Pad(p.Second, 2) +
           QLatin1Char(':') + Pad(p.MSec, 3);
}

// Rounds the decimal digit string Digits (no point) so that it keeps Keep
// digits; a carry may lengthen it by one. Half rounds up.
QString RoundDigits(const QString& digits, qsizetype keep)
{
    if (keep >= digits.size()) return digits;
    if (keep < 0) return QString();
    QString kept = digits.left(keep);
    // The carry runs left through the nines: "0996" kept to 3 digits goes from "099" to "100". If
    // all kept digits are nines, or none are kept, a 1 is put in front and the result is one digit
    // longer than asked.
    if (digits[keep] >= QLatin1Char('5')) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == QLatin1Char('9'))
            kept[i--] = QLatin1Char('0');
        if (i >= 0)
            kept[i] = QChar(kept[i].unicode() + 1);
        else
            kept.prepend(QLatin1Char('1'));
    }
    return kept;
}

QDateTime LocalDateTime(const TQuarvoDateTimeParts& p)
{
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.MSec), Qt::LocalTime);
}

// The offset of local time at that wall-clock time, in whole minutes.
int LocalOffsetMinutes(const TQuarvoDateTimeParts& p)
{
    // Seconds of an offset are dropped. Writing and reading both use this function, so an offset
    // written for a wall-clock time compares equal when that text is read back in the same zone.
    return LocalDateTime(p).offsetFromUtc() / 60;
}

}  // namespace

// Splits a value into calendar and clock parts. The fraction counts forward from midnight even for
// negative values: -1.25 is -108000000 ms, which gives day -1 and 21600000 ms, so 29 December 1899
// 06:00. Between -1 and 0 the day is 0, so -0.25 and 0.25 give the same parts. Parts is left
// untouched on failure.
bool DecodeQuarvoDateTime(double Value, TQuarvoDateTimeParts& Parts)
{
    // The lower bound lies one day below the first day because times on that day make the value
    // smaller: 1 January 0001 18:00 is -693593.75. Refusing NaN, infinities and huge values here
    // also keeps the conversion to qint64 within range.
    if (!std::isfinite(Value) || Value <= kFirstDay - 1 || Value >= kEndDay) return false;
    // Rounding the whole value first lets 0.9999999999 become the next day
    // instead of 23:59:59:1000.
    const qint64 ms = qint64(std::nearbyint(Value * double(kMSecsPerDay)));
    const qint64 days = ms / kMSecsPerDay;  // toward zero, as the time part of a negative value counts up
    const qint64 time = (ms < 0 ? -ms : ms) % kMSecsPerDay;
    const QDate date = QDate::fromJulianDay(kJulianDayOfZero + days);
    // Still needed after the range check, since rounding to milliseconds can carry a value just
    // inside a bound onto the day beyond it.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return false;
    Parts.Year = date.year();
    Parts.Month = date.month();
    Parts.Day = date.day();
    Parts.Hour = int(time / 3600000);
    Parts.Minute = int(time / 60000 % 60);
    Parts.Second = int(time / 1000 % 60);
    Parts.MSec = int(time % 1000);
    return true;
}

// The inverse of the decoding, and the range check for the parsers, whose two-digit fields can
// hold anything up to 99. An hour of 24 or a second of 60 is refused. Value is written only on
// success.
bool EncodeQuarvoDateTime(const TQuarvoDateTimeParts& Parts, double& Value)
{
    if (Parts.Year < 1 || Parts.Year > 9999) return false;
    const QDate date(Parts.Year, Parts.Month, Parts.Day);
    if (!date.isValid()) return false;
    if (Parts.Hour < 0 || Parts.Hour > 23 || Parts.Minute < 0 || Parts.Minute > 59 || Parts.Second < 0 ||
        Parts.Second > 59 || Parts.MSec < 0 || Parts.MSec > 999)
        return false;
    const double days = double(date.toJulianDay() - kJulianDayOfZero);
    const double time = double(((Parts.Hour * 60 + Parts.Minute) * 60 + Parts.Second) * 1000 + Parts.MSec) /
                        double(kMSecsPerDay);
    // Before day 0 the time is subtracted, so that it moves away from zero as decoding expects: 29
    // December 1899 06:00 is -1 - 0.25 = -1.25.
    Value = days < 0 ? days - time : days + time;
    return true;
}

// ---- Class XML ---------------------------------------------------------------------------

QString ClassXMLRealText(double Value)
{
    if (std::isnan(Value)) return QStringLiteral("NAN");
    if (std::isinf(Value)) return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (Value == 0) return QStringLiteral("0");
    // Twelve significant digits, as d.ddddddddddde<exp>.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific, 11);
    const QString sci = QString::fromLatin1(buf, int(res.ptr - buf));
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(e);
    digits.remove(QLatin1Char('.'));
    const int exp = sci.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    // The general format writes a fixed number when fewer than 13 digits
    // stand before the point and the value is at least 0.00001; any other
    // value would get an exponent and is rewritten as a plain decimal with at
    // most 18 decimals, from the same twelve digits.
    const bool fixed = exp >= -5 && exp < 12;
    QString intPart, fracPart;
    // With an exponent of 0 or more the integer part takes exp + 1 digits, filled up with zeros if
    // there are fewer. Below that, zeros follow the point first: 0.00123 has exponent -3 and
    // digits "123", so the fraction is "00" + "123".
    if (exp >= 0) {
        intPart = digits.left(exp + 1);
        while (intPart.size() < exp + 1)
            intPart += QLatin1Char('0');
        fracPart = digits.mid(exp + 1);
    } else {
        intPart = QStringLiteral("0");
        fracPart = QString(-exp - 1, QLatin1Char('0')) + digits;
    }
    // For example, 1.23456789012e-8 needs 19 decimals and becomes 0.000000012345678901. Both parts
    // are rounded as one digit string so that a carry can pass through the leading zeros.
    if (!fixed && fracPart.size() > 18) {
        QString all = RoundDigits(intPart + fracPart, intPart.size() + 18);
        intPart = all.left(all.size() - 18);
        fracPart = all.right(18);
        if (intPart.isEmpty()) intPart = QStringLiteral("0");
        while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
            intPart.remove(0, 1);
    }
    while (fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    QString text = fracPart.isEmpty() ? intPart : intPart + QLatin1Char('.') + fracPart;
    // Returning before the sign is added keeps a tiny negative value from becoming "-0".
    if (text == QLatin1StringView("0")) return text;  // a value below the 18th decimal
    return Value < 0 ? QLatin1Char('-') + text : text;
}

// Accepts a comma or a point as decimal separator. Unreadable text yields NaN, so the caller gets
// no separate error.
double ClassXMLTextToReal(const QString& Text)
{
    QString t = Text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.compare(QLatin1StringView("INF"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1StringView("+INF"), Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (t.compare(QLatin1StringView("-INF"), Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    double v;
    if (TryPointTextToDouble(t, v)) return v;
    return std::numeric_limits<double>::quiet_NaN();
}

QString ClassXMLDateTimeText(double Value)
{
    TQuarvoDateTimeParts p;
    // 0 stands for "no date" and is written as empty text, which TryClassXMLTextToDateTime reads
    // back as 0.
    if (Value == 0 || !DecodeQuarvoDateTime(Value, p)) return QString();
    return Pad(p.Day, 2) + QLatin1Char('.') + Pad(p.Month, 2) + QLatin1Char('.') + Pad(p.Year, 4) +
           QLatin1Char(' ') + TimeText(p);
}

// Reads dd.mm.yyyy, optionally followed by a space and a time that may be cut short. Without a
// time, the clock fields keep the defaults of TQuarvoDateTimeParts.
bool TryClassXMLTextToDateTime(const QString& Text, double& Value)
{
    if (Text.isEmpty()) {
        Value = 0;
        return true;
    }
    TQuarvoDateTimeParts p;
    if (Text.size() < 10 || !DigitsAt(Text, 0, 2, p.Day) || !DigitsAt(Text, 3, 2, p.Month) ||
        !DigitsAt(Text, 6, 4, p.Year))
        return false;
    if (Text.size() > 10) {
        if (Text[10] != QLatin1Char(' ') || !TimeFromText(Text, 11, p)) return false;
    }
    return EncodeQuarvoDateTime(p, Value);
}

QString ClassXMLTimeText(double Value)
{
    TQuarvoDateTimeParts p;
    if (!DecodeQuarvoDateTime(Value, p)) return QString();
    return TimeText(p);
}

// Only the clock fields are filled, so the day in the result comes from the defaults of
// TQuarvoDateTimeParts. Empty text passes as time 0.
bool TryClassXMLTextToTime(const QString& Text, double& Value)
{
    TQuarvoDateTimeParts p;
    if (!TimeFromText(Text, 0, p)) return false;
    return EncodeQuarvoDateTime(p, Value);
}

// ---- ISO 8601 ---------------------------------------------------------------------------------

QString QuarvoDateTimeToISO8601(double Value)
{
    TQuarvoDateTimeParts p;
    if (!DecodeQuarvoDateTime(Value, p)) return QString();
    QString text = Pad(p.Year, 4) + QLatin1Char('-') + Pad(p.Month, 2) + QLatin1Char('-') + Pad(p.Day, 2) +
                   QLatin1Char('T') + Pad(p.Hour, 2) + QLatin1Char(':') + Pad(p.Minute, 2) +
                   QLatin1Char(':') + Pad(p.Second, 2) + QLatin1Char('.') + Pad(p.MSec, 3);
    // The offset is looked up for the written date itself, so summer and winter dates can carry
    // different ones.
    const int offset = LocalOffsetMinutes(p);
    if (offset == 0) return text + QLatin1Char('Z');
    // Hours and minutes are split from the absolute offset because both would otherwise turn
    // negative: -210 is written as "-03:30".
    const int a = offset < 0 ? -offset : offset;
    return text + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + Pad(a / 60, 2) + QLatin1Char(':') +
           Pad(a % 60, 2);
}

namespace {

// A forward-only cursor over the text. At the end Peek gives a null character, which is neither a
// digit nor a separator used here, so Take and Digits simply fail there.
class TIsoScanner {
public:
    explicit TIsoScanner(QStringView t) : FText(t) {}
    bool AtEnd() const { return FPos >= FText.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }
    bool Take(QChar c)
    {
        if (Peek() != c) return false;
        ++FPos;
        return true;
    }
    // Needs exactly count digits. Digits read before a failure stay consumed, which matters only
    // if a caller goes on after false; the one that does asks for a single digit.
    bool Digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const QChar c = Peek();
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
            value = value * 10 + (c.unicode() - '0');
            ++FPos;
        }
        return true;
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

}  // namespace

bool TryISO8601ToQuarvoDateTime(QStringView Text, double& Value)
{
    TIsoScanner s(Text.trimmed());
    TQuarvoDateTimeParts p;
    if (!s.Digits(4, p.Year) || !s.Take(QLatin1Char('-')) || !s.Digits(2, p.Month) ||
        !s.Take(QLatin1Char('-')) || !s.Digits(2, p.Day))
        return false;
    bool hasOffset = false;
    int offsetMinutes = 0;
    if (s.Take(QLatin1Char('T')) || s.Take(QLatin1Char('t')) || s.Take(QLatin1Char(' '))) {
        if (!s.Digits(2, p.Hour) || !s.Take(QLatin1Char(':')) || !s.Digits(2, p.Minute)) return false;
        if (s.Take(QLatin1Char(':'))) {
            if (!s.Digits(2, p.Second)) return false;
            if (s.Take(QLatin1Char('.')) || s.Take(QLatin1Char(','))) {
                int digits = 0, ms = 0, d;
                while (s.Digits(1, d)) {
                    // Further digits are consumed but cut off, not rounded: ".1239" gives 123 ms.
                    // Short fractions are scaled up below, so ".5" gives 500 ms.
                    if (digits < 3) ms = ms * 10 + d;
                    ++digits;
                }
                if (digits == 0) return false;
                for (int i = digits; i < 3; ++i)
                    ms *= 10;
                p.MSec = ms;
            }
        }
        if (s.Take(QLatin1Char('Z')) || s.Take(QLatin1Char('z'))) {
            hasOffset = true;
        } else if (s.Peek() == QLatin1Char('+') || s.Peek() == QLatin1Char('-')) {
            const bool negative = s.Peek() == QLatin1Char('-');
            s.Take(s.Peek());
            int oh = 0, om = 0;
            if (!s.Digits(2, oh)) return false;
            // The offset may be written as +02, +0200 or +02:00.
            if (!s.AtEnd()) {
                s.Take(QLatin1Char(':'));
                if (!s.Digits(2, om)) return false;
            }
            if (oh > 23 || om > 59) return false;
            hasOffset = true;
            offsetMinutes = (oh * 60 + om) * (negative ? -1 : 1);
        }
    }
    if (!s.AtEnd()) return false;
    double wall;
    // Encoding first also proves the parts valid before they are used for the zone lookups below.
    if (!EncodeQuarvoDateTime(p, wall)) return false;
    if (!hasOffset || offsetMinutes == LocalOffsetMinutes(p)) {
        // Local time as written by this program in this zone: taken as it is,
        // so that a value travels unchanged.
        Value = wall;
        return true;
    }
    // Any other offset is converted through a fixed-offset zone, given in seconds. On a machine at
    // UTC, 2024-01-01T00:30+05:00 becomes 31 December 2023 19:30.
    const QDateTime at(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.MSec),
                       QTimeZone(offsetMinutes * 60));
    const QDateTime local = at.toLocalTime();
    TQuarvoDateTimeParts lp;
    lp.Year = local.date().year();
    lp.Month = local.date().month();
    lp.Day = local.date().day();
    lp.Hour = local.time().hour();
    lp.Minute = local.time().minute();
    lp.Second = local.time().second();
    lp.MSec = local.time().msec();
    // The shift can leave the years 1 to 9999, in which case this encoding fails.
    return EncodeQuarvoDateTime(lp, Value);
}
