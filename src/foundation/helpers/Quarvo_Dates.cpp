/*
 * Converts between dates held as doubles, whole days from 30 December 1899 plus a fraction of a
 * day, and their texts: the stored form "DD.MM.YYYY HH:MM:SS:mmm", texts in the order of the
 * settings, free patterns and ISO 8601. Values are taken apart by SplitDateTime and Decompose and
 * built by TryEncodeDate, TryEncodeTime and ComposeDateTime, which keep the ranges. Text
 * conversions mostly pass through the double, which also checks them. Depending on the function,
 * bad input gives false, 0, an empty text, the unchanged text or EConvertError. The replaceable
 * today function decides the century of two-digit years and the year of dates without one.
 */
#include "foundation/helpers/Quarvo_Dates.h"

#include "core/QuarvoCivilDate.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QDateTime>
#include <QTimeZone>
#include <atomic>
#include <cmath>

namespace {

constexpr qint64 MSecsPerDay = 86400000;
// 1 January 1 and 31 December 9999 as day numbers.
constexpr qint64 FirstDay = -693593;
constexpr qint64 LastDay = 2958465;

std::atomic<TQuarvoTodayFunction> gTodayFunction{nullptr};

// The day number and the milliseconds of the day; the milliseconds are
// rounded, so that a value a hair below midnight is the next day.
bool SplitDateTime(double v, qint64& days, qint64& msOfDay)
{
    // This rough limit comes first because llround has no defined result for NaN, infinity or
    // numbers beyond 64 bits. The exact limits are tested at the end, after rounding may have
    // moved the value to the next day.
    if (!std::isfinite(v) || std::fabs(v) > double(LastDay + 2)) return false;
    // The magnitude is split, not the signed value, because the fraction counts forward within the
    // day on both sides of zero: -1.25 is day -1 at 06:00, not day -2 at 18:00. ComposeDateTime is
    // the counterpart.
    const qint64 total = qint64(std::llround(std::fabs(v) * double(MSecsPerDay)));
    days = total / MSecsPerDay;
    msOfDay = total % MSecsPerDay;
    if (v < 0) days = -days;
    return days >= FirstDay && days <= LastDay;
}

QString Pad(int v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

// Valid is false and all numbers are 0 when the value cannot be taken apart. A real date has no
// month or day 0, so writers can tell the two apart even without Valid.
struct TParts {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MSec = 0;
    bool Valid = false;
};

TParts Decompose(double v)
{
    TParts p;
    qint64 days = 0, ms = 0;
    if (!SplitDateTime(v, days, ms)) return p;
    CivilFromDays(days, p.Year, p.Month, p.Day);
    // 45296789 ms, for example, is hour 12, minute 754 % 60 = 34, second 45296 % 60 = 56 and 789
    // ms.
    p.Hour = int(ms / 3600000);
    p.Minute = int(ms / 60000 % 60);
    p.Second = int(ms / 1000 % 60);
    p.MSec = int(ms % 1000);
    p.Valid = true;
    return p;
}

// Fixed-width texts of the stored forms, written without a detour through
// number formatting: they are written for every date of every table.
struct TFixedText {
    // Neither Digits nor Char checks the length, so a caller must stay within 32 units. The
    // longest form written here, the time with milliseconds, needs 12.
    char16_t Buf[32];
    int Len = 0;
    // Fills the field from its right end, which gives leading zeros: 7 with width 2 becomes "07".
    // Digits that do not fit the width are dropped, and v must not be negative.
    void Digits(int v, int width)
    {
        for (int i = width - 1; i >= 0; --i) {
            Buf[Len + i] = char16_t('0' + v % 10);
            v /= 10;
        }
        Len += width;
    }
    void Char(char c) { Buf[Len++] = char16_t(c); }
    QString Text() const { return QString(reinterpret_cast<const QChar*>(Buf), Len); }
};

void AppendDMY(TFixedText& t, const TParts& p)
{
    t.Digits(p.Day, 2);
    t.Char('.');
    t.Digits(p.Month, 2);
    t.Char('.');
    t.Digits(p.Year, 4);
}

// The stored form has a colon before the milliseconds too, as in "12:34:56:789". The readers of
// this form take the fields by position, so widths and separators must stay one character each.
void AppendHMSZ(TFixedText& t, const TParts& p)
{
    t.Digits(p.Hour, 2);
    t.Char(':');
    t.Digits(p.Minute, 2);
    t.Char(':');
    t.Digits(p.Second, 2);
    t.Char(':');
    t.Digits(p.MSec, 3);
}

QString DMYOf(const TParts& p)
{
    TFixedText t;
    AppendDMY(t, p);
    return t.Text();
}

QString HMSZOf(const TParts& p)
{
    TFixedText t;
    AppendHMSZ(t, p);
    return t.Text();
}

QString HMOf(const TParts& p)
{
    TFixedText t;
    t.Digits(p.Hour, 2);
    t.Char(':');
    t.Digits(p.Minute, 2);
    return t.Text();
}

// 0 stands for "no date" in the stored-date writers, so midnight of 30 December 1899 itself is
// written as an empty text.
bool IsNoDate(double v)
{
    return std::isnan(v) || v == 0;
}

// An integer text at a 0-based position of the text; 0 when it is none.
int IntAt(const QString& text, qsizetype pos, qsizetype len)
{
    // Callers count on the 0: as a day, month or year it makes TryEncodeDate fail, while as a part
    // of a time it is valid, so missing seconds are read as 0.
    qint32 v = 0;
    return TryIntText(QStringView(text).mid(pos, len), v) ? v : 0;
}

// Unlike IntAt this tells a missing number from a written 0, and it leaves value unchanged on
// failure.
bool IsIntAt(const QString& text, qsizetype pos, qsizetype len, int& value)
{
    qint32 v = 0;
    if (!TryIntText(QStringView(text).mid(pos, len), v)) return false;
    value = v;
    return true;
}

// The order of day, month and year named by a date pattern; false when the
// pattern does not name each of the three once.
bool ScanDateOrder(const QString& format, TDateOrder& order)
{
    // Each unbroken run of one letter counts as one part, so "DD/MM/YYYY" has three. A part that
    // returns after something else, as in "DD.MM.DD", fails. On failure the order may already be
    // partly overwritten and must not be used.
    const QString upper = format.toUpper();
    int count = 0;
    bool seen[3] = {false, false, false};
    QChar previous;
    for (QChar c : upper) {
        TDateOrderPart part;
        if (c == QLatin1Char('D'))
            part = TDateOrderPart::Day;
        else if (c == QLatin1Char('M'))
            part = TDateOrderPart::Month;
        else if (c == QLatin1Char('Y'))
            part = TDateOrderPart::Year;
        else {
            previous = c;
            continue;
        }
        if (c != previous) {
            if (count == 3 || seen[int(part)]) return false;
            seen[int(part)] = true;
            order[size_t(count++)] = part;
        }
        previous = c;
    }
    return count == 3;
}

// With an incomplete pattern the first of the three letters decides: "MM/YY" reads as month, day,
// year and "YYYY" as year, month, day. Without any of them the order is day, month, year.
TDateOrder ReadingOrder(const QString& format)
{
    TDateOrder order = {TDateOrderPart::Day, TDateOrderPart::Month, TDateOrderPart::Year};
    if (ScanDateOrder(format, order)) return order;
    // A format that names fewer parts still says which comes first.
    for (QChar c : format.toUpper()) {
        if (c == QLatin1Char('M')) return {TDateOrderPart::Month, TDateOrderPart::Day, TDateOrderPart::Year};
        if (c == QLatin1Char('Y')) return {TDateOrderPart::Year, TDateOrderPart::Month, TDateOrderPart::Day};
        if (c == QLatin1Char('D')) break;
    }
    return {TDateOrderPart::Day, TDateOrderPart::Month, TDateOrderPart::Year};
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

void SkipBlanks(QStringView t, qsizetype& i)
{
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
}

// Skips leading blanks and moves i past the digits. More than maxDigits digits are an error, not
// the start of a second number; the small limits of the callers also keep value from overflowing.
// The number of digits is returned because "25" and "0025" mean different years.
bool ScanNumber(QStringView t, qsizetype& i, int maxDigits, int& value, int& digits)
{
    SkipBlanks(t, i);
    digits = 0;
    value = 0;
    while (i < t.size() && IsDigit(t[i])) {
        if (++digits > maxDigits) return false;
        value = value * 10 + (t[i].unicode() - '0');
        ++i;
    }
    return digits > 0;
}

// Reads a text of digits by the positions of the letters of a pattern
// without separators ("YYYYMMDD").
bool ReadDateByPositions(QStringView t, const QString& format, double& date, const TQuarvoFormatSettings& s)
{
    // Text and pattern must have the same length, as each run of a letter marks the digits of its
    // part: "20260515" against "YYYYMMDD" gives 2026, 5 and 15. Any other letter, or a part that
    // is absent, makes the reading fail.
    const QString upper = format.toUpper();
    if (t.size() != upper.size()) return false;
    int y = -1, m = -1, d = -1;
    int yDigits = 0;
    qsizetype i = 0;
    while (i < upper.size()) {
        const QChar c = upper[i];
        qsizetype j = i;
        while (j < upper.size() && upper[j] == c)
            ++j;
        int v = 0;
        for (qsizetype k = i; k < j; ++k) {
            if (!IsDigit(t[k])) return false;
            v = v * 10 + (t[k].unicode() - '0');
        }
        if (c == QLatin1Char('D'))
            d = v;
        else if (c == QLatin1Char('M'))
            m = v;
        else if (c == QLatin1Char('Y')) {
            y = v;
            yDigits = int(j - i);
        } else
            return false;
        i = j;
    }
    if (y < 0 || m < 0 || d < 0) return false;
    // The width in the pattern decides about the century here, so "YYMMDD" expands its year and
    // "YYYYMMDD" does not.
    if (yDigits <= 2) y = ExpandTwoDigitYear(y, s);
    return TryEncodeDate(y, m, d, date);
}

bool FormatHasSeparator(const QString& format)
{
    for (QChar c : format)
        if (!c.isLetter()) return true;
    return false;
}

QString FormatWithDepth(const QString& pattern, double v, const TQuarvoFormatSettings& s, int depth);

// Whether the pattern asks for a 12-hour clock (am/pm, a/p or ampm outside
// quotation marks).
bool UsesTwelveHours(const QString& pattern)
{
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        const QStringView rest = QStringView(pattern).mid(i);
        if (StartsWithAscii(rest, u"am/pm") || StartsWithAscii(rest, u"a/p") ||
            StartsWithAscii(rest, u"ampm"))
            return true;
    }
    return false;
}

QString FormatWithDepth(const QString& pattern, double v, const TQuarvoFormatSettings& s, int depth)
{
    // Patterns come from settings and field definitions; a pattern that names
    // itself through t, c or ddddd ends here instead of for ever.
    if (depth > 3) return QString();
    const TParts p = Decompose(v);
    // Needed before the first hour is written, because the marker usually follows the hour in the
    // pattern. Nested patterns are looked at in their own call, so each decides for itself.
    const bool twelve = UsesTwelveHours(pattern);
    // The 12-hour clock has no hour 0: both 0 and 12 are written as 12, and 13 as 1.
    int hour12 = p.Hour % 12;
    if (hour12 == 0) hour12 = 12;
    const int hour = twelve ? hour12 : p.Hour;
    QString out;
    // Decides what m means. After an hour it is the minute, as in "hh:mm", otherwise the month.
    // Separators, quoted text and other literal characters keep the flag, so "h m" also gives
    // minutes, while the next field other than an hour clears it.
    bool afterHour = false;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quotation that is not closed takes the rest of the pattern; i then lies beyond n
            // and the loop ends.
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // "/" and ":" are placeholders for the separators of the settings. A fixed slash or colon
        // has to be quoted in the pattern.
        if (c == QLatin1Char('/')) {
            out += s.DateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += s.TimeSeparator;
            ++i;
            continue;
        }
        const QChar lower = c.toLower();
        if (lower == QLatin1Char('a')) {
            const QStringView rest = QStringView(pattern).mid(i);
            if (StartsWithAscii(rest, u"am/pm")) {
                const bool upperCase = c == QLatin1Char('A');
                out += p.Hour < 12 ? (upperCase ? QStringLiteral("AM") : QStringLiteral("am"))
                                   : (upperCase ? QStringLiteral("PM") : QStringLiteral("pm"));
                i += 5;
                continue;
            }
            if (StartsWithAscii(rest, u"a/p")) {
                const bool upperCase = c == QLatin1Char('A');
                out += p.Hour < 12 ? (upperCase ? QLatin1Char('A') : QLatin1Char('a'))
                                   : (upperCase ? QLatin1Char('P') : QLatin1Char('p'));
                i += 3;
                continue;
            }
            if (StartsWithAscii(rest, u"ampm")) {
                // Only "ampm" uses the texts of the settings. The two forms with a slash write
                // fixed letters, whose case follows the first letter in the pattern.
                out += p.Hour < 12 ? s.TimeAMString : s.TimePMString;
                i += 4;
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'y':
            out += run <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
            afterHour = false;
            break;
        case 'm':
            if (afterHour) {
                out += run == 1 ? QString::number(p.Minute) : Pad(p.Minute, 2);
            } else if (run == 1) {
                out += QString::number(p.Month);
            } else if (run == 2) {
                out += Pad(p.Month, 2);
            } else if (p.Month >= 1) {
                // A value that cannot be decoded has month 0 and would index before the first
                // name, so it writes no name at all.
                out +=
                    run == 3 ? s.ShortMonthNames[size_t(p.Month - 1)] : s.LongMonthNames[size_t(p.Month - 1)];
            }
            afterHour = false;
            break;
        case 'd':
            if (run == 1)
                out += QString::number(p.Day);
            else if (run == 2)
                out += Pad(p.Day, 2);
            else if (run <= 4) {
                if (p.Valid) {
                    qint64 days = 0, ms = 0;
                    SplitDateTime(v, days, ms);
                    // Index 0 is Sunday: day 0 gives 6, Saturday, and day 1 gives 0. Adding 7 and
                    // taking the remainder again keeps the index in range for days before 1899,
                    // where % returns negative numbers: day -7 gives -1 and then 6.
                    const int dow = int(((days + 6) % 7 + 7) % 7);  // 30.12.1899 was a Saturday
                    out += run == 3 ? s.ShortDayNames[size_t(dow)] : s.LongDayNames[size_t(dow)];
                }
            } else if (run == 5)
                out += FormatWithDepth(s.ShortDateFormat, v, s, depth + 1);
            else
                out += FormatWithDepth(s.LongDateFormat, v, s, depth + 1);
            afterHour = false;
            break;
        case 'h':
            out += run == 1 ? QString::number(hour) : Pad(hour, 2);
            afterHour = true;
            break;
        case 'n':
            out += run == 1 ? QString::number(p.Minute) : Pad(p.Minute, 2);
            afterHour = false;
            break;
        case 's':
            out += run == 1 ? QString::number(p.Second) : Pad(p.Second, 2);
            afterHour = false;
            break;
        case 'z':
            out += run == 1 ? QString::number(p.MSec) : Pad(p.MSec, 3);
            afterHour = false;
            break;
        case 't':
            // t, c and the long runs of d insert a pattern of the settings. Passing depth + 1 is
            // what ends a pattern that refers to itself.
            out += FormatWithDepth(run == 1 ? s.ShortTimeFormat : s.LongTimeFormat, v, s, depth + 1);
            afterHour = false;
            break;
        case 'c': {
            out += FormatWithDepth(s.ShortDateFormat, v, s, depth + 1);
            // At midnight the time is left out, so a pure date prints without zeros behind it.
            if (p.Hour || p.Minute || p.Second || p.MSec)
                out += QLatin1Char(' ') + FormatWithDepth(s.LongTimeFormat, v, s, depth + 1);
            afterHour = false;
            break;
        }
        default: out += QString(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace

// ---- Today ---------------------------------------------------------------------

TQuarvoTodayFunction SetQuarvoTodayFunction(TQuarvoTodayFunction Function)
{
    // Returns the function that was set before, so that a caller can put it back. Null switches to
    // the system date.
    return gTodayFunction.exchange(Function);
}

QDate QuarvoToday()
{
    const TQuarvoTodayFunction f = gTodayFunction.load();
    return f ? f() : QDate::currentDate();
}

// ---- Calendar arithmetic -------------------------------------------------------

bool IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// A month outside 1 to 12 has 0 days.
int DaysInMonth(int Year, int Month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return (Month == 2 && IsLeapYear(Year)) ? 29 : days[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, double& Date)
{
    // The month is checked before DaysInMonth is asked. On failure Date stays as it was, so
    // callers that ignore the result set it first.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month))
        return false;
    Date = double(DaysFromCivil(Year, Month, Day));
    return true;
}

bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, double& Time)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59 || MSec < 0 ||
        MSec > 999)
        return false;
    // The sum is at most 86399999 and fits an int. The result is therefore at least 0 and below 1,
    // which ComposeDateTime relies on: 12:00 gives 43200000 / 86400000 = 0.5.
    Time = double(((Hour * 60 + Minute) * 60 + Second) * 1000 + MSec) / double(MSecsPerDay);
    return true;
}

bool TryDecodeDate(double DateTime, int& Year, int& Month, int& Day)
{
    const TParts p = Decompose(DateTime);
    Year = p.Year;
    Month = p.Month;
    Day = p.Day;
    return p.Valid;
}

bool TryDecodeTime(double DateTime, int& Hour, int& Minute, int& Second, int& MSec)
{
    const TParts p = Decompose(DateTime);
    Hour = p.Hour;
    Minute = p.Minute;
    Second = p.Second;
    MSec = p.MSec;
    return p.Valid;
}

double ComposeDateTime(double Date, double Time)
{
    // Before day 0 the time is subtracted, because the fraction counts by magnitude: day -1 at
    // 06:00 is -1.25. Plain addition would give -0.75, which is read back as day 0 at 18:00.
    return Date >= 0 ? Date + Time : Date - Time;
}

int ExpandTwoDigitYear(int TwoDigitYear, const TQuarvoFormatSettings& Settings)
{
    const int window = std::max(Settings.TwoDigitYearCenturyWindow, 0);
    // The years from base to base + 99 can be meant. With today in 2026 and a window of 50 the
    // base is 1976: 80 becomes 1980, while 25 first becomes 1925, lies before the base and moves
    // to 2025. A window of 0 takes the current century, and a negative one counts as 0.
    const int base = QuarvoToday().year() - window;
    int year = base / 100 * 100 + TwoDigitYear;
    if (window > 0 && year < base) year += 100;
    return year;
}

QString FormatDateTimeByPattern(const QString& Pattern, double DateTime,
                                const TQuarvoFormatSettings& Settings)
{
    return FormatWithDepth(Pattern, DateTime, Settings, 0);
}

bool TryReadDate(QStringView Text, double& Date, const TQuarvoFormatSettings& Settings)
{
    const QString& format = Settings.ShortDateFormat;
    const QStringView t = TrimmedView(Text);
    if (t.isEmpty()) return false;
    const QChar sep = Settings.DateSeparator;
    // Only when neither the pattern nor the text has a separator do the letter positions count. A
    // text with separators is read number by number even if the pattern has none.
    if (!FormatHasSeparator(format) && !t.contains(sep))
        return ReadDateByPositions(t, format, Date, Settings);
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    qsizetype i = 0;
    while (count < 3) {
        if (!ScanNumber(t, i, 4, numbers[count], digits[count])) return false;
        ++count;
        SkipBlanks(t, i);
        // A separator is accepted only when another number follows. "15.5." fails in the next
        // ScanNumber, and one behind the third number fails the test for the end of the text.
        if (i < t.size() && t[i] == sep && count < 3) {
            ++i;
            continue;
        }
        break;
    }
    SkipBlanks(t, i);
    if (i != t.size() || count < 2) return false;
    const TDateOrder order = ReadingOrder(format);
    // The preset 4 keeps the current year, used when none is written, from being treated as a
    // two-digit year.
    int y = 0, m = 0, d = 0, yDigits = 4;
    if (count == 3) {
        for (int k = 0; k < 3; ++k) {
            switch (order[size_t(k)]) {
            case TDateOrderPart::Day: d = numbers[k]; break;
            case TDateOrderPart::Month: m = numbers[k]; break;
            case TDateOrderPart::Year:
                y = numbers[k];
                yDigits = digits[k];
                break;
            }
        }
    } else {
        // Without a year: day and month in their order, this year.
        y = QuarvoToday().year();
        // Without a year only the order of day and month matters: "3/15" with month first is 15
        // March, and so it is with year, month, day.
        const bool dayFirst = order[0] == TDateOrderPart::Day ||
                              (order[0] == TDateOrderPart::Year && order[1] == TDateOrderPart::Day);
        d = dayFirst ? numbers[0] : numbers[1];
        m = dayFirst ? numbers[1] : numbers[0];
    }
    // The digits written decide, not the value: "26" gets a century, while "0026" stays the year
    // 26.
    if (yDigits <= 2) y = ExpandTwoDigitYear(y, Settings);
    return TryEncodeDate(y, m, d, Date);
}

bool TryReadTime(QStringView Text, double& Time, const TQuarvoFormatSettings& Settings)
{
    const QStringView t = TrimmedView(Text);
    qsizetype i = 0;
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
    if (!ScanNumber(t, i, 2, hour, digits)) return false;
    bool haveMinutes = false;
    if (i < t.size() && t[i] == Settings.TimeSeparator) {
        ++i;
        if (!ScanNumber(t, i, 2, minute, digits)) return false;
        haveMinutes = true;
        if (i < t.size() && t[i] == Settings.TimeSeparator) {
            ++i;
            if (!ScanNumber(t, i, 2, second, digits)) return false;
            // Milliseconds need seconds before them and follow a point or the decimal separator of
            // the settings. The stored form with a colon there is read by HMSStrToTime.
            if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == Settings.DecimalSeparator)) {
                ++i;
                if (!ScanNumber(t, i, 3, msec, digits)) return false;
            }
        }
    }
    SkipBlanks(t, i);
    const QStringView rest = t.mid(i);
    int marker = 0;  // 1 am, 2 pm
    if (!rest.isEmpty()) {
        if (SameTextAscii(rest, Settings.TimeAMString) || SameTextAscii(rest, u"AM") ||
            SameTextAscii(rest, u"A"))
            marker = 1;
        else if (SameTextAscii(rest, Settings.TimePMString) || SameTextAscii(rest, u"PM") ||
                 SameTextAscii(rest, u"P"))
            marker = 2;
        else
            return false;
    }
    // An hour alone is a time only with a marker: "5 pm" is accepted, but "5" could be any number.
    if (!haveMinutes && marker == 0) return false;
    if (marker != 0) {
        if (hour < 1 || hour > 12) return false;
        // 12 am becomes 0, 12 pm stays 12 and 5 pm becomes 17. Hours outside 1 to 12, such as "13
        // pm", were refused just before.
        hour = hour % 12 + (marker == 2 ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, msec, Time);
}

// ---- Set-up --------------------------------------------------------------------

void InitDateOrder(TQuarvoFormatSettings& Settings)
{
    // Scanned into a copy, because a failed scan may leave a half-written order. In that case the
    // settings keep their earlier order.
    TDateOrder order = Settings.DateOrder;
    if (ScanDateOrder(Settings.ShortDateFormat, order)) Settings.DateOrder = order;
    QStringList parts;
    for (TDateOrderPart part : Settings.DateOrder) {
        switch (part) {
        case TDateOrderPart::Day: parts << QStringLiteral("DD"); break;
        case TDateOrderPart::Month: parts << QStringLiteral("MM"); break;
        case TDateOrderPart::Year: parts << QStringLiteral("YYYY"); break;
        }
    }
    // The slash is the placeholder for the separator. Month first gives "MM/DD/YYYY", which
    // LocaleDateTextToDMY later uses as its pattern.
    Settings.OrderedFormat = parts.join(QLatin1Char('/'));
}

void InitDateOrder()
{
    // Works on a copy and installs the finished settings in one call.
    TQuarvoFormatSettings s = QuarvoFormatSettings();
    InitDateOrder(s);
    SetQuarvoFormatSettings(s);
}

// ---- Writing texts from values -------------------------------------------------

QString DateToDMYStr(double Date)
{
    // Only exactly 0 and NaN count as no date. A bare time such as 0.5 is still written, with the
    // date 30.12.1899.
    if (IsNoDate(Date)) return QString();
    const TParts p = Decompose(Date);
    return p.Valid ? DMYOf(p) : QString();
}

QString DateTimeToDMYStrMs(double DateTime)
{
    if (IsNoDate(DateTime)) return QString();
    const TParts p = Decompose(DateTime);
    return p.Valid ? DMYOf(p) + QLatin1Char(' ') + HMSZOf(p) : QString();
}

QString DateTimeToDMYHMStr(double DateTime)
{
    if (IsNoDate(DateTime)) return QString();
    const TParts p = Decompose(DateTime);
    return p.Valid ? DMYOf(p) + QLatin1Char(' ') + HMOf(p) : QString();
}

QString TimeToStrHMSZ(double Time)
{
    if (std::isnan(Time)) return QString();
    return TimeToHMSZStr(Time);
}

// NaN gives "00:00:00:000" here, since the parts of an undecodable value are all 0. TimeToStrHMSZ
// catches NaN first and returns an empty text.
QString TimeToHMSZStr(double Time)
{
    return HMSZOf(Decompose(Time));
}

QString TimeToHMStr(double Time)
{
    if (std::isnan(Time)) return QString();
    return HMOf(Decompose(Time));
}

// Writes something for any value, so a log line keeps its width: an undecodable one gives
// "0000-00-00 00:00:00:000".
QString DateTimeToLogStr(double DateTime)
{
    const TParts p = Decompose(DateTime);
    return Pad(p.Year, 4) + QLatin1Char('-') + Pad(p.Month, 2) + QLatin1Char('-') + Pad(p.Day, 2) +
           QLatin1Char(' ') + HMSZOf(p);
}

// An undecodable value gives blanks of the same widths, so the field positions that
// OrderedStrToDate expects stay valid. The value 0 is not blank here; it is written as 30 December
// 1899.
QString DateToOrderedStr(double Date, const TQuarvoFormatSettings& Settings)
{
    const TParts p = Decompose(Date);
    QStringList parts;
    for (TDateOrderPart part : Settings.DateOrder) {
        switch (part) {
        case TDateOrderPart::Day: parts << (p.Day ? Pad(p.Day, 2) : QStringLiteral("  ")); break;
        case TDateOrderPart::Month: parts << (p.Month ? Pad(p.Month, 2) : QStringLiteral("  ")); break;
        case TDateOrderPart::Year: parts << (p.Year ? Pad(p.Year, 4) : QStringLiteral("    ")); break;
        }
    }
    return parts.join(Settings.DateSeparator);
}

QString DateTimeToOrderedStr(double DateTime, const TQuarvoFormatSettings& Settings)
{
    return DateToOrderedStr(DateTime, Settings) + QLatin1Char(' ') + TimeToHMStr(DateTime);
}

QString DateToYMDSQLStr(bool Quote, double Date)
{
    // The detour through the stored form turns "no date" into an empty text, which becomes two
    // quotation marks when Quote is set. 15 May 2026 gives 20260515.
    const QString text = FormatDMYDateBySpec(DateToDMYStr(Date), QStringLiteral("YYYYMMDD"));
    return Quote ? QLatin1Char('\'') + text + QLatin1Char('\'') : text;
}

// Each unit with a count above 0 is written with a blank before it, so the text itself starts with
// a blank: 90061 gives " 1d 1h 1min 1s". Zero and negative durations give an empty text.
QString DurationToStr(qint64 Seconds)
{
    QString text;
    qint64 rest = Seconds;
    const std::pair<qint64, const char*> units[] = {{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};
    for (const auto& [size, unit] : units) {
        const qint64 count = rest / size;
        rest -= count * size;
        if (count > 0) text += QLatin1Char(' ') + QString::number(count) + QLatin1String(unit);
    }
    return text;
}

// ---- Reading values from texts -------------------------------------------------

double DMYStrToDate(const QString& Text)
{
    double date = 0;
    // Fields are taken by position and the separators are not checked. A time behind the date is
    // ignored, and an invalid date gives 0 where DMYStrToDateTime throws.
    return TryEncodeDate(IntAt(Text, 6, 4), IntAt(Text, 3, 2), IntAt(Text, 0, 2), date) ? date : 0;
}

double DMYStrToDateTime(const QString& Text)
{
    if (Text.isEmpty()) return 0;
    double date = 0, time = 0;
    bool ok = TryEncodeDate(IntAt(Text, 6, 4), IntAt(Text, 3, 2), IntAt(Text, 0, 2), date);
    // The time starts at position 11. A text that ends earlier is a date at midnight, and fields
    // missing from a shorter time count as 0.
    if (ok && Text.size() >= 11)
        ok = TryEncodeTime(IntAt(Text, 11, 2), IntAt(Text, 14, 2), IntAt(Text, 17, 2), IntAt(Text, 20, 3),
                           time);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(Text));
    return ComposeDateTime(date, time);
}

double HMSStrToTime(const QString& Text)
{
    double time = 0;
    // Missing fields count as 0, so "08:30" is complete. Numbers out of range, such as hour 25,
    // throw.
    if (!TryEncodeTime(IntAt(Text, 0, 2), IntAt(Text, 3, 2), IntAt(Text, 6, 2), IntAt(Text, 9, 3), time))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(Text));
    return time;
}

double YMDHMSStrToDateTime(const QString& Text)
{
    double date = 0, time = 0;
    // The separators are not checked, so both a blank and "T" may stand between date and time. A
    // date alone is read as midnight, and anything invalid gives 0.
    if (!TryEncodeDate(IntAt(Text, 0, 4), IntAt(Text, 5, 2), IntAt(Text, 8, 2), date) ||
        !TryEncodeTime(IntAt(Text, 11, 2), IntAt(Text, 14, 2), IntAt(Text, 17, 2), 0, time))
        return 0;
    return ComposeDateTime(date, time);
}

double YMDStrToDate(const QString& Text)
{
    // Dropping the quotation marks lets this read what DateToYMDSQLStr writes, with or without
    // Quote.
    const QString t = StripChar(Text, QLatin1Char('\''));
    double date = 0;
    return TryEncodeDate(IntAt(t, 0, 4), IntAt(t, 4, 2), IntAt(t, 6, 2), date) ? date : 0;
}

double OrderedStrToDate(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // Each field is followed by one separator of any kind, so pos moves on by 3 or 5. With month
    // first, "05/15/2026" has its month at 0, its day at 3 and its year at 6.
    qsizetype pos = 0;
    int y = 0, m = 0, d = 0;
    for (TDateOrderPart part : Settings.DateOrder) {
        switch (part) {
        case TDateOrderPart::Day:
            d = IntAt(Text, pos, 2);
            pos += 3;
            break;
        case TDateOrderPart::Month:
            m = IntAt(Text, pos, 2);
            pos += 3;
            break;
        case TDateOrderPart::Year:
            y = IntAt(Text, pos, 4);
            pos += 5;
            break;
        }
    }
    double date = 0;
    return TryEncodeDate(y, m, d, date) ? date : 0;
}

double OrderedDateTimeStrToDateTime(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // The last blank is used because a date without a value consists of blanks itself. Splitting
    // at the first one would tear it apart.
    const qsizetype blank = Text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) return OrderedStrToDate(Text, Settings);
    return ComposeDateTime(OrderedStrToDate(Text.left(blank), Settings), HMSStrToTime(Text.mid(blank + 1)));
}

double AddHMTextToDate(const QString& Text, double Date)
{
    int h = 0, m = 0;
    double time = 0;
    // Unreadable text returns Date unchanged. A readable time is added on top, so Date should hold
    // whole days.
    if (!IsIntAt(Text, 0, 2, h) || !IsIntAt(Text, 3, 2, m) || !TryEncodeTime(h, m, 0, 0, time)) return Date;
    return ComposeDateTime(Date, time);
}

double TryISO8601ToDate(const QString& Text, bool& Success)
{
    Success = false;
    const QString t = Trim(Text);
    if (t.isEmpty()) return 0;
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // The second attempt is for a text that holds only a date; it becomes midnight UTC.
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid()) return 0;
        dt = QDateTime(d, QTime(0, 0), QTimeZone::utc());
    }
    // A text without a zone is taken as UTC: no stored value may depend on
    // the time zone of the machine that reads it.
    if (dt.timeSpec() == Qt::LocalTime) dt = QDateTime(dt.date(), dt.time(), QTimeZone::utc());
    // An offset can change the day: "2026-05-15T01:00:00+02:00" becomes 14 May, 23:00. Date and
    // time must therefore be read after this step.
    dt = dt.toUTC();
    double date = 0, time = 0;
    const QTime tm = dt.time();
    if (!TryEncodeDate(dt.date().year(), dt.date().month(), dt.date().day(), date) ||
        !TryEncodeTime(tm.hour(), tm.minute(), tm.second(), tm.msec(), time))
        return 0;
    Success = true;
    return ComposeDateTime(date, time);
}

double StrToFloatOrDate(const QString& Text)
{
    bool ok = false;
    // The order of the attempts matters. A text of digits alone, such as "20260515", is taken as a
    // number and does not reach the date readers. A text that none of them can read gives 0.
    const double v = TryStrToFloatPoint(Text, ok);
    if (ok) return v;
    const double iso = TryISO8601ToDate(Text, ok);
    if (ok) return iso;
    try {
        return DMYStrToDateTime(Text);
    } catch (const EConvertError&) {
        return 0;
    }
}

double StrToDateWithFormat(const QString& Text, const QString& DateFormat, QChar Separator,
                           const TQuarvoFormatSettings& Settings)
{
    // Pattern and separator are replaced in a copy, so the century window still comes from the
    // caller's settings.
    TQuarvoFormatSettings s = Settings;
    s.ShortDateFormat = DateFormat;
    s.DateSeparator = Separator;
    double date = 0;
    if (!TryReadDate(Text, date, s))
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(Text));
    return date;
}

// ---- Converting texts ----------------------------------------------------------

QString NormalizeDateText(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    return OrderedToDMYDateStr(Text, Settings);
}

QString NormalizeDateTimeText(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // The date takes ten characters whatever its order, so the time begins at position 11. If the
    // time cannot be read, the date is returned alone.
    const QString date = OrderedToDMYDateStr(Text.left(10), Settings);
    // A time without its date would make a malformed stored text.
    if (date.isEmpty()) return date;
    double time = 0;
    const QString rest = Text.mid(11);
    if (!rest.isEmpty() && TryReadTime(rest, time, Settings))
        return date + QLatin1Char(' ') + TimeToStrHMSZ(time);
    return date;
}

QString OrderedToDMYDateStr(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // The step through the double is the check: an impossible date such as 31 February becomes 0
    // and then an empty text.
    return DateToDMYStr(OrderedStrToDate(Text, Settings));
}

QString DMYTextToOrderedDateStr(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // Without this test an empty text would be read as 0 and written as 30 December 1899.
    // DMYToOrderedDateStr does not make the test.
    return Text.isEmpty() ? QString() : DateToOrderedStr(DMYStrToDate(Text), Settings);
}

QString DMYToOrderedDateStr(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    return DateToOrderedStr(DMYStrToDate(Text), Settings);
}

QString DMYTimeToOrderedDateTimeStr(const QString& Text, bool LongTime, const TQuarvoFormatSettings& Settings)
{
    // Throws EConvertError for a text that is no valid date and time.
    const double v = DMYStrToDateTime(Text);
    return DateToOrderedStr(v, Settings) + QLatin1Char(' ') +
           FormatDateTimeByPattern(LongTime ? Settings.LongTimeFormat : Settings.ShortTimeFormat, v,
                                   Settings);
}

QString ExpandShortDate(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // Puts the points into a text of digits: "15052026" becomes "15.05.2026". Whether the
    // characters are digits is not checked.
    QString result = Text.mid(0, 2) + QLatin1Char('.') + Text.mid(2, 2) + QLatin1Char('.') + Text.mid(4);
    // Length 8 means that two characters are left for the year: "150526" becomes "15.05.26" and,
    // with today in 2026 and a window of 50, "15.05.2026".
    if (result.size() == 8) {
        // The century comes from the window around today: with a fixed pivot
        // "25" would be 1925 even in 2026.
        const int year = ExpandTwoDigitYear(StrToIntZero(result.mid(6, 2)), Settings);
        result = result.left(6) + Pad(year, 4);
    }
    return result;
}

QString LocaleDateTextToDMY(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // Every locale separator becomes "." and is read as such, whatever the
    // locale's own separator is.
    TQuarvoFormatSettings s = Settings;
    s.ShortDateFormat = Settings.OrderedFormat;
    s.DateSeparator = QLatin1Char('.');
    const QString text = ReplaceChar(Text, Settings.DateSeparator, QLatin1Char('.'));
    double date = 0;
    // Unreadable text comes back unchanged, whereas ConvertDateTextToDMY returns an empty text.
    if (!TryReadDate(text, date, s)) return Text;
    return DateToDMYStr(date);
}

QString LocaleDateTimeTextToDMY(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    // Only the part before the first blank is converted. The time is passed on as written, without
    // a check.
    const qsizetype blank = Text.indexOf(QLatin1Char(' '));
    if (blank < 0) return LocaleDateTextToDMY(Text, Settings);
    const QString rest = Text.mid(blank + 1);
    const QString date = LocaleDateTextToDMY(Text.left(blank), Settings);
    return rest.isEmpty() ? date : date + QLatin1Char(' ') + rest;
}

QString ConvertDateTextToDMY(const QString& Text, const QString& DateFormat, QChar Separator,
                             const TQuarvoFormatSettings& Settings)
{
    try {
        return DateToDMYStr(StrToDateWithFormat(Text, DateFormat, Separator, Settings));
    } catch (const EConvertError&) {
        return QString();
    }
}

QString ConvertDateTextByFormat(const QString& Text, const QString& DateFormat,
                                const TQuarvoFormatSettings& Settings)
{
    if (DateFormat.isEmpty()) return Text;
    return ConvertDateTextToDMY(Text, DateFormat, DateSeparatorOfFormat(DateFormat), Settings);
}

QChar DateSeparatorOfFormat(const QString& DateFormat)
{
    // A pattern without any separator, such as "YYYYMMDD", gets ".". That does no harm to a text
    // of digits, because TryReadDate then goes by position.
    if (DateFormat.contains(QLatin1Char('/'))) return QLatin1Char('/');
    if (DateFormat.contains(QLatin1Char('-'))) return QLatin1Char('-');
    return QLatin1Char('.');
}

QString NormalizeImportDateTime(const QString& Text, const QString& DateFormat, bool WithTime,
                                const TQuarvoFormatSettings& Settings)
{
    if (Text.isEmpty()) return Text;
    const qsizetype blank = Text.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? Text : Text.left(blank);
    const QString timePart = blank < 0 ? QString() : Text.mid(blank + 1);
    QString result = ConvertDateTextByFormat(datePart, DateFormat, Settings);
    if (WithTime) {
        // The check comes first because HMSStrToTime throws for a time out of range. Unusable
        // times become midnight, and "08:30" is completed to "08:30:00:000".
        if (timePart.isEmpty() || !IsValidTimeText(timePart))
            result += QStringLiteral(" 00:00:00:000");
        else
            result += QLatin1Char(' ') + TimeToStrHMSZ(HMSStrToTime(timePart));
    }
    return result;
}

QString DMYToYMDTimeStr(const QString& DMYText, const QString& TimeText)
{
    // Rearranges the characters without checking them: "15.05.2026" without a time becomes
    // "20260515 00:00".
    const QString ymd = DMYText.mid(6, 4) + DMYText.mid(3, 2) + DMYText.mid(0, 2);
    return ymd + (TimeText.isEmpty() ? QStringLiteral(" 00:00") : QLatin1Char(' ') + TimeText);
}

QString FormatDMYDateBySpec(const QString& DMYText, const QString& DateFormat,
                            const TQuarvoFormatSettings& Settings)
{
    if (DMYText.isEmpty() || DateFormat.size() < 2) return QString();
    double v = 0;
    try {
        v = DMYStrToDateTime(DMYText);
    } catch (const EConvertError&) {
        return QString();
    }
    // This word asks for the day number itself, including the fraction for the time, and is tested
    // before the text is treated as a pattern.
    if (SameTextAscii(DateFormat, u"NUMERIC")) return FloatToStrLocal(v, Settings);
    QString pattern = DateFormat;
    const bool quoted = pattern.startsWith(QLatin1Char('\''));
    // The outer quotation marks belong to the result, not to the pattern, where they would turn
    // the whole text into a literal. They are taken off here, with doubled ones inside made
    // single, and put back after formatting.
    if (quoted) {
        pattern = pattern.mid(1);
        if (pattern.endsWith(QLatin1Char('\''))) pattern.chop(1);
        pattern.replace(QLatin1String("''"), QLatin1String("'"));
    }
    TQuarvoFormatSettings s = Settings;
    s.DateSeparator = QLatin1Char('.');
    // "/" in a pattern is replaced by the separator of the settings, so the first character that
    // is no D, M or Y is made that separator. "DD/MM/YYYY" then keeps its slashes under any
    // settings. A leading "#" is passed over, so "#MM/DD/YYYY#" also finds the slash.
    for (qsizetype i = pattern.startsWith(QLatin1Char('#')) ? 1 : 0; i < pattern.size(); ++i) {
        const QChar u = pattern[i].toUpper();
        if (u != QLatin1Char('D') && u != QLatin1Char('M') && u != QLatin1Char('Y')) {
            s.DateSeparator = pattern[i];
            break;
        }
    }
    // A colon in the pattern likewise stays a colon, whatever the settings name as the time
    // separator.
    if (pattern.contains(QLatin1Char(':'))) s.TimeSeparator = QLatin1Char(':');
    s.ShortDateFormat = pattern;
    QString text = FormatDateTimeByPattern(pattern, v, s);
    if (quoted)
        text = QLatin1Char('\'') + text.replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
    return text;
}

QString FormatDateTextOpt(const QString& DMYText, const QString& DateFormat,
                          const TQuarvoFormatSettings& Settings)
{
    return DateFormat.isEmpty() ? DMYTextToOrderedDateStr(DMYText, Settings)
                                : FormatDMYDateBySpec(DMYText, DateFormat, Settings);
}

QString FormatDMYDateTimeText(const QString& Text, const QString& Pattern,
                              const TQuarvoFormatSettings& Settings)
{
    // Without a pattern the text is returned as it is, even if it is no valid date.
    if (Pattern.isEmpty()) return Text;
    return FormatDateTimeByPattern(Pattern, DMYStrToDateTime(Text), Settings);
}

QString FormatTimeText(const QString& Text, const QString& Pattern, const TQuarvoFormatSettings& Settings)
{
    if (Pattern.isEmpty()) return Text;
    double time = 0;
    // Reads the time by the rules for typed input, with am and pm, and not by fixed positions as
    // HMSStrToTime does.
    if (!TryReadTime(Text, time, Settings))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(Text));
    return FormatDateTimeByPattern(Pattern, time, Settings);
}

QString NormalizeCellValueText(const QString& Text, int CellValueType, const TQuarvoFormatSettings& Settings)
{
    // The codes are those that CellFieldTypeFromFieldKind returns. Type 2 replaces every comma, so
    // "1,5" becomes "1.5"; types not listed keep their text.
    switch (CellValueType) {
    case 2: return ReplaceChar(Text, QLatin1Char(','), QLatin1Char('.'));
    case 3: return LocaleDateTextToDMY(Text, Settings);
    case 4: return LocaleDateTimeTextToDMY(Text, Settings);
    default: return Text;
    }
}

int CellFieldTypeFromFieldKind(int FieldKind)
{
    switch (FieldKind) {
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    // 0 is no case of NormalizeCellValueText, so values of other kinds pass through it unchanged.
    default: return 0;
    }
}

// ---- Checking ------------------------------------------------------------------

bool IsValidDMYDate(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    if (Text.isEmpty()) return true;
    TQuarvoFormatSettings s = Settings;
    // The fixed pattern makes the result independent of the order and separator in the settings.
    // TryReadDate is lenient, so "1.5.26" and "15.05", without a year, are valid too.
    s.ShortDateFormat = QStringLiteral("DD.MM.YYYY");
    s.DateSeparator = QLatin1Char('.');
    double date = 0;
    return TryReadDate(Text, date, s);
}

bool IsValidTimeText(const QString& Text)
{
    if (Text.isEmpty()) return true;
    int h = 0, m = 0, s = 0, ms = 0;
    if (!IsIntAt(Text, 0, 2, h) || !IsIntAt(Text, 3, 2, m)) return false;
    // Seconds and milliseconds are examined only when the text is long enough to hold them, so
    // "08:30" passes. Hours and minutes need two digits each at their positions, and the
    // separators are not checked.
    if (Text.size() > 6 && !IsIntAt(Text, 6, 2, s)) return false;
    if (Text.size() > 9 && !IsIntAt(Text, 9, 3, ms)) return false;
    double time = 0;
    return TryEncodeTime(h, m, s, ms, time);
}

bool IsValidDMYDateTime(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    if (Text.isEmpty()) return true;
    // The character at position 10 is not examined. A date alone leaves an empty time, which is
    // valid.
    return IsValidDMYDate(Text.left(10), Settings) && IsValidTimeText(Text.mid(11));
}

// ---- Calendar ------------------------------------------------------------------

double EasterSunday(int Year)
{
    if (Year < 1 || Year > 9999) return 0;
    // Integer steps of the Gregorian Easter rule: h and l lead from the full moon to the following
    // Sunday. For 2026, a = 12, h = 12, l = 2 and m = 0, so the sum is 128; 128 / 31 gives month 4
    // and 128 % 31 + 1 gives day 5, the 5th of April.
    const int a = Year % 19;
    const int b = Year / 100;
    const int c = Year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    double date = 0;
    TryEncodeDate(Year, month, day, date);
    return date;
}

double TruncateToMinutes(double DateTime)
{
    qint64 days = 0, ms = 0;
    if (!SplitDateTime(DateTime, days, ms)) return DateTime;
    // Cutting off whole milliseconds after rounding keeps a value that lies a hair below 08:30 at
    // 08:30; cutting the double itself would give 08:29. Values that cannot be split are returned
    // unchanged.
    const qint64 minutes = ms / 60000 * 60000;
    return ComposeDateTime(double(days), double(minutes) / double(MSecsPerDay));
}

void DateToPeriodYearMonth(int FirstMonth, int& Year, int& Month, double Date)
{
    int y = 0, m = 0, d = 0;
    TryDecodeDate(Date, y, m, d);
    // The period year carries the number of the calendar year in which it begins. With FirstMonth
    // 4, May 2026 is month 2 of 2026, and February 2026 is month 2 - 4 + 13 = 11 of 2025.
    // FirstMonth 1 gives the calendar year.
    if (m >= FirstMonth) {
        Year = y;
        Month = m - FirstMonth + 1;
    } else {
        Year = y - 1;
        Month = m - FirstMonth + 13;
    }
}
