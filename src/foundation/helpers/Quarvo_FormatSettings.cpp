#include "foundation/helpers/Quarvo_FormatSettings.h"

#include "core/TY_Format.h"

namespace {

TQuarvoFormatSettings& ProgramSettings()
{
    static TQuarvoFormatSettings settings;
    return settings;
}

void FillNames(TQuarvoFormatSettings& s, const QLocale& locale)
{
    for (int i = 0; i < 12; ++i) {
        s.ShortMonthNames[size_t(i)] = locale.monthName(i + 1, QLocale::ShortFormat);
        s.LongMonthNames[size_t(i)] = locale.monthName(i + 1, QLocale::LongFormat);
    }
    // Qt counts Monday as 1 and Sunday as 7; the names here begin on Sunday.
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i;
        s.ShortDayNames[size_t(i)] = locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[size_t(i)] = locale.dayName(qtDay, QLocale::LongFormat);
    }
}

// The first character of a Qt pattern that is neither a letter nor quoted.
QChar FirstSeparatorOf(const QString& qtPattern, QChar fallback)
{
    bool quoted = false;
    for (QChar c : qtPattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter() && c != QLatin1Char(' ')) return c;
    }
    return fallback;
}

}  // namespace

TQuarvoFormatSettings::TQuarvoFormatSettings()
{
    FillNames(*this, QLocale::c());
}

TQuarvoFormatSettings TQuarvoFormatSettings::FromLocale(const QLocale& locale)
{
    TQuarvoFormatSettings s;
    const QString dec = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (!dec.isEmpty()) s.DecimalSeparator = dec.at(0);
    if (!group.isEmpty()) s.ThousandSeparator = group.at(0);
    s.ListSeparator = s.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    s.DateSeparator = FirstSeparatorOf(shortDate, QLatin1Char('/'));
    s.TimeSeparator = FirstSeparatorOf(shortTime, QLatin1Char(':'));
    s.ShortDateFormat = QtPatternToFormatPattern(shortDate);
    s.LongDateFormat = QtPatternToFormatPattern(locale.dateFormat(QLocale::LongFormat));
    s.ShortTimeFormat = QtPatternToFormatPattern(shortTime);
    s.LongTimeFormat = QtPatternToFormatPattern(locale.timeFormat(QLocale::LongFormat));
    if (!locale.amText().isEmpty()) s.TimeAMString = locale.amText();
    if (!locale.pmText().isEmpty()) s.TimePMString = locale.pmText();
    FillNames(s, locale);
    s.Locale = locale;
    return s;
}

const TQuarvoFormatSettings& QuarvoFormatSettings()
{
    return ProgramSettings();
}

void SetQuarvoFormatSettings(const TQuarvoFormatSettings& settings)
{
    ProgramSettings() = settings;
    TY_FormatSeparators sep;
    sep.Decimal = settings.DecimalSeparator;
    sep.Thousand = settings.ThousandSeparator;
    SetMessageFormatSeparators(sep);
}

QString QtPatternToFormatPattern(const QString& qtPattern)
{
    QString out;
    const qsizetype n = qtPattern.size();
    qsizetype i = 0;
    auto runOf = [&](QChar c) {
        qsizetype j = i;
        while (j < n && qtPattern.at(j) == c)
            ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = qtPattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Qt quotes literal text with ' and writes a quote as ''.
            QString literal;
            qsizetype j = i + 1;
            if (j < n && qtPattern.at(j) == QLatin1Char('\'')) {
                literal = QStringLiteral("'");
                j += 1;
            } else {
                while (j < n) {
                    if (qtPattern.at(j) == QLatin1Char('\'')) {
                        if (j + 1 < n && qtPattern.at(j + 1) == QLatin1Char('\'')) {
                            literal += QLatin1Char('\'');
                            j += 2;
                            continue;
                        }
                        ++j;
                        break;
                    }
                    literal += qtPattern.at(j++);
                }
            }
            const QChar quote = literal.contains(QLatin1Char('"')) ? QLatin1Char('\'') : QLatin1Char('"');
            out += quote + literal + quote;
            i = j;
            continue;
        }
        const qsizetype run = runOf(c);
        switch (c.unicode()) {
        case 'd': out += QString(qMin<qsizetype>(run, 4), QLatin1Char('d')); break;
        case 'M': out += QString(qMin<qsizetype>(run, 4), QLatin1Char('m')); break;
        case 'y': out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
        case 'h':
        case 'H': out += run >= 2 ? QStringLiteral("hh") : QStringLiteral("h"); break;
        case 'm': out += run >= 2 ? QStringLiteral("nn") : QStringLiteral("n"); break;
        case 's': out += run >= 2 ? QStringLiteral("ss") : QStringLiteral("s"); break;
        case 'z': out += run >= 2 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        case 'A':
        case 'a':
            out += QStringLiteral("ampm");
            // "AP" and "ap" are one marker in Qt.
            if (i + run < n &&
                (qtPattern.at(i + run) == QLatin1Char('P') || qtPattern.at(i + run) == QLatin1Char('p')))
                ++i;
            break;
        case 't':
            // The time zone has no place in the program's patterns; drop it
            // with the blank before it.
            if (out.endsWith(QLatin1Char(' '))) out.chop(1);
            break;
        default:
            if (c.isLetter())
                out += QLatin1Char('"') + QString(run, c) + QLatin1Char('"');
            else
                out += QString(run, c);
        }
        i += run;
    }
    return out;
}
