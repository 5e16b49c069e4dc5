/*
 * Translates the program's date and time patterns into spreadsheet format codes, classifies such
 * codes, moves workbook day numbers onto the program's scale and fits sheet captions to what a
 * workbook accepts. ExcelFormatOfPattern does the translating: the Qt, short-date and date-time
 * variants all go through it, and it calls itself where one pattern letter stands for a whole
 * format of the settings. In the other direction, IsExcelDateTimeFormat and IsExcelTimeFormat
 * judge a code by the letters CodeLetters leaves of it. The functions keep nothing between calls.
 */
#include "data/spreadsheet/Quarvo_ExcelFormats.h"

#include <cmath>

namespace {

// At must be a valid index. The result is then at least 1, which ExcelFormatOfPattern relies on to
// move forward in each round. Case is ignored, so "Dd" is a run of 2.
qsizetype RunOf(const QString& Text, qsizetype At)
{
    const QChar c = Text.at(At).toLower();
    qsizetype j = At;
    while (j < Text.size() && Text.at(j).toLower() == c)
        ++j;
    return j - At;
}

// Near the end of the text mid() gives a shorter piece, which compares unequal, so callers need no
// length check.
bool StartsWithNoCase(const QString& Text, qsizetype At, QLatin1StringView Word)
{
    return QStringView(Text).mid(At, Word.size()).compare(Word, Qt::CaseInsensitive) == 0;
}

// A literal character as a format code shows it: letters that are codes
// of their own are escaped.
QString ExcelLiteral(QChar C)
{
    // A "T" becomes "\T", while ".", "-" and a blank pass unchanged.
    if (C.isLetter() || C == QLatin1Char('"') || C == QLatin1Char('\\') || C == QLatin1Char('#') ||
        C == QLatin1Char('0') || C == QLatin1Char('?') || C == QLatin1Char('@') || C == QLatin1Char('%') ||
        C == QLatin1Char(';') || C == QLatin1Char('[') || C == QLatin1Char('_') || C == QLatin1Char('*'))
        return QStringLiteral("\\") + C;
    return QString(C);
}

// The first section of a code with quoted text, escapes and brackets removed
// (the elapsed-time brackets kept as their letter).
QString CodeLetters(const QString& Code)
{
    // "[Red]0.00" gives "0.00", and "[HH]:mm" gives "h:mm".
    QString out;
    for (qsizetype i = 0; i < Code.size(); ++i) {
        const QChar c = Code.at(i);
        // Quoted and escaped characters are skipped by the branches below, so a semicolon inside
        // them never reaches this test and does not end the section.
        if (c == QLatin1Char(';')) break;
        if (c == QLatin1Char('"')) {
            // An unclosed quote ends the scan, and an unclosed bracket below does the same; what
            // was gathered so far is the result.
            const qsizetype end = Code.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) break;
            i = end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // Each of these marks takes the next character as its operand, so the "d" of "\d" must
            // not count as a day. At the end of the code the extra step just ends the loop.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = Code.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) break;
            const QString inner = Code.mid(i + 1, end - i - 1).toLower();
            // Brackets also hold colours, conditions and locales. Only one repeated letter h, m or
            // s is elapsed time; without this test the "d" of "[Red]" would turn a number format
            // into a date.
            if (!inner.isEmpty() && (inner.count(inner.front()) == inner.size()) &&
                (inner.front() == QLatin1Char('h') || inner.front() == QLatin1Char('m') ||
                 inner.front() == QLatin1Char('s')))
                out += inner.front();
            i = end;
        } else {
            out += c.toLower();
        }
    }
    // "General" holds an e, n, r and l but shows no date.
    out.remove(QStringLiteral("general"));
    return out;
}

}  // namespace

// Reads the pattern from left to right: quoted text first, then the AM/PM markers, then runs of
// one letter. With ":" as time separator, "hh:nn:ss.zzz" gives "hh:mm:ss.000".
QString ExcelFormatOfPattern(const QString& Pattern, const TQuarvoFormatSettings& Settings)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = Pattern.size();
    while (i < n) {
        const QChar c = Pattern.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = Pattern.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the pattern as its literal; i then passes n and
            // the loop ends.
            if (end < 0) end = n;
            const QString literal = Pattern.mid(i + 1, end - i - 1);
            // Inner double quotes are dropped because one would close the quoted part of the code
            // early.
            if (!literal.isEmpty())
                out += QLatin1Char('"') + QString(literal).remove(QLatin1Char('"')) + QLatin1Char('"');
            i = end + 1;
            continue;
        }
        // The markers must be tested before the runs, or their "a" would become an escaped literal
        // and their "m" a month.
        if (StartsWithNoCase(Pattern, i, QLatin1StringView("ampm"))) {
            out += QStringLiteral("AM/PM");
            i += 4;
            continue;
        }
        if (StartsWithNoCase(Pattern, i, QLatin1StringView("am/pm"))) {
            out += QStringLiteral("AM/PM");
            i += 5;
            continue;
        }
        if (StartsWithNoCase(Pattern, i, QLatin1StringView("a/p"))) {
            out += QStringLiteral("A/P");
            i += 3;
            continue;
        }
        const qsizetype run = RunOf(Pattern, i);
        switch (lower.unicode()) {
        // Runs of d and m are capped at four letters, the full day or month name.
        case 'd': out += QString(qMin<qsizetype>(run, 4), QLatin1Char('d')); break;
        case 'm': out += QString(qMin<qsizetype>(run, 4), QLatin1Char('m')); break;
        case 'y': out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
        case 'h': out += run >= 2 ? QStringLiteral("hh") : QStringLiteral("h"); break;
        // Minutes are "n" in a pattern but "m" in a code, where a spreadsheet tells them from
        // months by an hour before or seconds after them.
        case 'n': out += run >= 2 ? QStringLiteral("mm") : QStringLiteral("m"); break;
        case 's': out += run >= 2 ? QStringLiteral("ss") : QStringLiteral("s"); break;
        case 'z': out += run >= 2 ? QStringLiteral("000") : QStringLiteral("0"); break;
        // The run length picks the format: "t" the short time, "tt" or more the long one. The
        // settings' own pattern is translated in turn, separators included.
        case 't':
            out +=
                ExcelFormatOfPattern(run >= 2 ? Settings.LongTimeFormat : Settings.ShortTimeFormat, Settings);
            break;
        case 'c':
            out += ExcelFormatOfPattern(Settings.ShortDateFormat, Settings) + QLatin1Char(' ') +
                   ExcelFormatOfPattern(Settings.LongTimeFormat, Settings);
            break;
        case '/':
            // The separator goes through ExcelLiteral, since a setting may hold a character that
            // means something in a code.
            for (qsizetype k = 0; k < run; ++k)
                out += ExcelLiteral(Settings.DateSeparator);
            break;
        case ':':
            for (qsizetype k = 0; k < run; ++k)
                out += ExcelLiteral(Settings.TimeSeparator);
            break;
        default:
            for (qsizetype k = 0; k < run; ++k)
                out += ExcelLiteral(c);
        }
        i += run;
    }
    return out;
}

QString ExcelFormatOfQtPattern(const QString& QtPattern)
{
    // Qt's separators are literals: "/" and ":" stay what they are.
    TQuarvoFormatSettings literal = QuarvoFormatSettings();
    literal.DateSeparator = QLatin1Char('/');
    literal.TimeSeparator = QLatin1Char(':');
    return ExcelFormatOfPattern(QtPatternToFormatPattern(QtPattern), literal);
}

QString ExcelShortDateFormat(const TQuarvoFormatSettings& Settings)
{
    return ExcelFormatOfPattern(Settings.ShortDateFormat, Settings);
}

// Gives the same code as the pattern "c".
QString ExcelShortDateTimeFormat(const TQuarvoFormatSettings& Settings)
{
    return ExcelShortDateFormat(Settings) + QLatin1Char(' ') +
           ExcelFormatOfPattern(Settings.LongTimeFormat, Settings);
}

QString ExcelBuiltinFormat(int NumFmtId)
{
    switch (NumFmtId) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 14: return QStringLiteral("mm-dd-yy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mmss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

// Covers IDs such as 27 to 36 for which ExcelBuiltinFormat returns an empty code, so they can be
// recognised only by number.
bool IsExcelBuiltinDateTimeFormat(int NumFmtId)
{
    return (NumFmtId >= 14 && NumFmtId <= 22) || (NumFmtId >= 27 && NumFmtId <= 36) ||
           (NumFmtId >= 45 && NumFmtId <= 47) || (NumFmtId >= 50 && NumFmtId <= 58);
}

bool IsExcelDateTimeFormat(const QString& Code)
{
    const QString letters = CodeLetters(Code);
    for (QChar c : letters)
        if (c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('d') ||
            c == QLatin1Char('h') || c == QLatin1Char('s'))
            return true;
    return false;
}

// The letter m decides nothing here, as it may be months or minutes: "mm:ss" is a time because of
// its s, "mmm-yy" is none.
bool IsExcelTimeFormat(const QString& Code)
{
    const QString letters = CodeLetters(Code);
    return (letters.contains(QLatin1Char('h')) || letters.contains(QLatin1Char('s'))) &&
           !letters.contains(QLatin1Char('y')) && !letters.contains(QLatin1Char('d'));
}

// Only the first section counts: "#,##0.00;(#,##0.00)" gives 2.
int ExcelFormatDecimals(const QString& Code)
{
    if (Code.isEmpty() || Code.compare(QLatin1StringView("General"), Qt::CaseInsensitive) == 0) return -1;
    const QString section = Code.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = section.indexOf(QLatin1Char('.'));
    // Without a point, a digit placeholder means whole numbers, as in "#,##0"; a code such as "@"
    // has none and gives -1.
    if (point < 0) return section.contains(QLatin1Char('0')) || section.contains(QLatin1Char('#')) ? 0 : -1;
    int decimals = 0;
    // Counting stops at the first character that is no placeholder, so "0.00E+00" gives 2 and not
    // 4.
    for (qsizetype i = point + 1; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?'))
            ++decimals;
        else
            break;
    }
    return decimals;
}

// Fractions, the time of day, are carried along. Days 59 and 60 both land on the program's day 60,
// so the mapping cannot be reversed there.
double ExcelSerialToDateTime(double Serial, bool Date1904)
{
    if (!std::isfinite(Serial)) return Serial;
    // 1 January 1904 is day 0 in such a workbook and day 1462 in the program.
    if (Date1904) return Serial + 1462.0;
    // Day 1 is 1 January 1900, which the program counts as day 2; from day
    // 61 (1 March 1900) on both count alike. The phantom 29 February (60)
    // becomes 28 February.
    if (Serial >= 1.0 && Serial < 60.0) return Serial + 1.0;
    return Serial;
}

QString CleanExcelSheetCaption(const QString& Caption)
{
    QString text = Caption;
    // Replaced one for one, so the length stays the same until the cut.
    for (QChar& c : text)
        if (QStringView(u"[]:*?/\\").contains(c)) c = QLatin1Char(' ');
    while (text.startsWith(QLatin1Char('\'')))
        text.remove(0, 1);
    if (text.size() > kExcelMaxCaptionLength) {
        qsizetype cut = kExcelMaxCaptionLength;
        // If the last unit kept is the first half of a surrogate pair, it goes too, leaving 30
        // units.
        if (text.at(cut - 1).isHighSurrogate()) --cut;
        text.truncate(cut);
    }
    // This must follow the cut, which can leave an apostrophe at the new end.
    while (text.endsWith(QLatin1Char('\'')))
        text.chop(1);
    return text;
}

// A caption that is not taken comes back as it is, without being cut or cleaned. With "wells" and
// "Wells~2" taken, "Wells" becomes "Wells~3".
QString UniqueExcelSheetCaption(const QString& Caption, const QStringList& Others)
{
    if (!Others.contains(Caption, Qt::CaseInsensitive)) return Caption;
    // Each n gives a different candidate and Others is finite, so the loop ends.
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral("~%1").arg(n);
        QString base = Caption;
        // The suffix counts towards the limit: with "~2" at most 29 units of the caption remain,
        // with "~10" 28.
        qsizetype cut = qMin(base.size(), kExcelMaxCaptionLength - suffix.size());
        // A pair can be split only when something is cut off; an empty caption must not reach
        // at(-1).
        if (cut > 0 && cut < base.size() && base.at(cut - 1).isHighSurrogate()) --cut;
        base.truncate(cut);
        while (base.endsWith(QLatin1Char('\'')))
            base.chop(1);
        const QString candidate = base + suffix;
        if (!Others.contains(candidate, Qt::CaseInsensitive)) return candidate;
    }
}
