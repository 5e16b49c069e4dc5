/*
 * Turns a typed keyword into a day number by comparing it, without case, with localised and fixed
 * words. ReadDateKeyword is the full reader: it tries the platform words first and then the
 * program's own. Relative days are counted from QuarvoToday, and DayNumber gives 0 for a day that
 * is invalid or cannot be encoded.
 */
#include "ui/framework/platformtexts/QuarvoDateKeywords.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QDateTime>
#include <QStringList>

namespace {

// A resource without text keeps the platform's English word.
QString KeywordWord(quint32 ResourceID, const char* English)
{
    // Where the resource has text, that text alone is matched and the English word no longer
    // works.
    const QString t = GetResString(ResourceID).trimmed();
    return t.isEmpty() ? QString::fromLatin1(English) : t;
}

double DayNumber(const QDate& Day)
{
    double d = 0;
    if (!Day.isValid() || !TryEncodeDate(Day.year(), Day.month(), Day.day(), d)) return 0;
    return d;
}

bool SameWord(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Monday first, as QDate counts.
int WeekdayOfWord(const QString& Word)
{
    static const struct {
        quint32 id;
        const char* english;
    } days[] = {{1517, "Monday"}, {1551, "Tuesday"},  {1593, "Wednesday"}, {1594, "Thursday"},
                {1596, "Friday"}, {1598, "Saturday"}, {1603, "Sunday"}};
    // The answer is 1 to 7 in QDate's numbering, so that callers can subtract dayOfWeek from it; 0
    // means no weekday.
    for (int i = 0; i < 7; ++i)
        if (SameWord(Word, KeywordWord(days[i].id, days[i].english))) return i + 1;
    return 0;
}

int OrdinalOfWord(const QString& Word)
{
    static const struct {
        quint32 id;
        const char* english;
    } ordinals[] = {{1604, "first"}, {1606, "second"}, {1624, "third"},  {1628, "fourth"},
                    {1649, "fifth"}, {1678, "sixth"},  {1690, "seventh"}};
    for (int i = 0; i < 7; ++i)
        if (SameWord(Word, KeywordWord(ordinals[i].id, ordinals[i].english))) return i + 1;
    return 0;
}

bool PlatformDateKeyword(const QString& Text, double& Date)
{
    const QDate today = QuarvoToday();
    const QStringList words = Text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1) {
        const QString& w = words[0];
        // Stays invalid when no branch matches, which lets the search go on to "now". For a
        // weekday typed on a Wednesday (3), Monday (1) gives -2 days and Sunday (7) gives +4.
        QDate day;
        if (SameWord(w, KeywordWord(4759, "today")))
            day = today;
        else if (SameWord(w, KeywordWord(4758, "yesterday")))
            day = today.addDays(-1);
        else if (SameWord(w, KeywordWord(4760, "tomorrow")))
            day = today.addDays(1);
        else if (SameWord(w, KeywordWord(1691, "bom")))
            day = QDate(today.year(), today.month(), 1);
        else if (SameWord(w, KeywordWord(1698, "eom")))
            day = QDate(today.year(), today.month(), today.daysInMonth());
        else if (const int weekday = WeekdayOfWord(w))
            day = today.addDays(weekday - today.dayOfWeek());
        if (day.isValid()) {
            Date = DayNumber(day);
            return Date != 0;
        }
        if (SameWord(w, KeywordWord(5129, "now"))) {
            // The day follows QuarvoToday but the time comes from the system clock, so a set day
            // does not fix this result.
            const QTime t = QTime::currentTime();
            double time = 0;
            TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time);
            Date = DayNumber(today) + time;
            return true;
        }
        return false;
    }
    if (words.size() == 2) {
        const int n = OrdinalOfWord(words[0]);
        const int weekday = WeekdayOfWord(words[1]);
        if (n == 0 || weekday == 0) return false;
        const QDate first(today.year(), today.month(), 1);
        // The first matching weekday, then whole weeks; the + 7 keeps the remainder from going
        // negative. In a month starting on a Sunday (7), "second Friday" is (5 - 7 + 7) % 7 + 7 =
        // 12 days after the first, the 13th.
        const QDate day = first.addDays((weekday - first.dayOfWeek() + 7) % 7 + 7 * (n - 1));
        // The fifth Friday of that month would be 33 days after the first, in the next month.
        // Sixth and seventh lie at least 35 days on and are refused in any month.
        if (day.month() != today.month()) return false;
        Date = DayNumber(day);
        return true;
    }
    return false;
}

}  // namespace

double QuarvoBuildStamp()
{
    // A constant of the build, not the clock: the keyword must give the same
    // date on every run of one build.
    double date = 0;
    double time = 0;
    TryEncodeDate(2026, 12, 16, date);
    TryEncodeTime(10, 0, 0, 0, time);
    return date + time;
}

bool SmartDateKeyword(const QString& Text, double& Date)
{
    const QString t = Text.trimmed();
    const QDate today = QuarvoToday();
    if (SameWord(t, QStringLiteral("Quarvo"))) {
        Date = QuarvoBuildStamp();
        return true;
    }
    if (SameWord(t, QStringLiteral("tq"))) {
        // On 3 January itself this year's date still counts; from the 4th on the next year's is
        // taken.
        const int year = today <= QDate(today.year(), 1, 3) ? today.year() : today.year() + 1;
        Date = DayNumber(QDate(year, 1, 3));
        return Date != 0;
    }
    // -1 marks no match, because 0 is a valid offset.
    int easterOffset = -1;
    if (SameWord(t, QStringLiteral("Ostern")))
        easterOffset = 0;
    else if (SameWord(t, QStringLiteral("Himmelfahrt")))
        easterOffset = 39;
    else if (SameWord(t, QStringLiteral("Pfingsten")))
        easterOffset = 49;
    if (easterOffset < 0) return false;
    // This year's Easter, even if it has passed. With Easter on 31 March, 39 days on is 9 May and
    // 49 days on is 19 May.
    const double easter = EasterSunday(today.year());
    if (easter == 0) return false;
    Date = easter + easterOffset;
    return true;
}

bool ProgramDateKeywordsEnabled()
{
    // Read without the English fallback: with an empty text "eom" still works as a platform word
    // while the program's keywords are off.
    return !GetResString(1698).isEmpty();
}

bool ReadDateKeyword(const QString& Text, double& Date)
{
    if (PlatformDateKeyword(Text, Date)) return true;
    // The switch is applied here; a direct call of SmartDateKeyword does not consult it.
    return ProgramDateKeywordsEnabled() && SmartDateKeyword(Text, Date);
}
