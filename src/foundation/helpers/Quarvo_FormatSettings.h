// The program's own number and date format settings.
//
// Stored, SQL and file texts use the point form and never look at a locale;
// texts shown to the user use these settings. They are one program-wide object
// that the configuration fills from the user's locale at start-up, and every
// helper of the locale form takes them as an argument (defaulting to the
// program-wide object). Nothing here reads or changes the C library locale:
// Qt sets LC_NUMERIC from the environment, and strtod, printf and std::stod
// would then misread or miswrite stored texts.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <array>

// One position of the date order.
enum class TDateOrderPart : quint8 { Day, Month, Year };
using TDateOrder = std::array<TDateOrderPart, 3>;

struct TQuarvoFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('.');
    QChar TimeSeparator = QLatin1Char(':');
    // Separator of the list-separated import lines.
    QChar ListSeparator = QLatin1Char(',');

    // Date and time patterns ("dd", "mm", "yyyy", "hh", "nn", "ss", "zzz",
    // "/" for the date separator, ":" for the time separator, letters
    // compared without case). The short date format is the locale's until
    // the configuration replaces it by the ordered format at start-up.
    QString ShortDateFormat = QStringLiteral("DD/MM/YYYY");
    QString LongDateFormat = QStringLiteral("dddd, d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    // The order of day, month and year of the ordered form, and the ordered
    // format built from it ("DD/MM/YYYY"); see InitDateOrder.
    TDateOrder DateOrder = {TDateOrderPart::Day, TDateOrderPart::Month, TDateOrderPart::Year};
    QString OrderedFormat = QStringLiteral("DD/MM/YYYY");

    // Month names January first, day names Sunday first.
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;

    // A two-digit year read leniently lies in the hundred years that begin
    // this many years before today.
    int TwoDigitYearCenturyWindow = 50;

    // The locale that upper-cases texts "by the locale" (the Turkish dotted
    // and dotless i).
    QLocale Locale = QLocale::c();

    // English names, "." decimals, day-month-year order.
    TQuarvoFormatSettings();
    // The separators, patterns and names of a Qt locale (never the C library
    // locale). The list separator is ";" where the decimal separator is ",".
    static TQuarvoFormatSettings FromLocale(const QLocale& locale);
};

// The program-wide settings. Setting them also sets the separators of the
// message formatter (%f, %n, %m of user messages).
const TQuarvoFormatSettings& QuarvoFormatSettings();
void SetQuarvoFormatSettings(const TQuarvoFormatSettings& settings);

// A Qt date or time pattern ("dd.MM.yy", "HH:mm:ss") in the pattern language
// of the settings above.
QString QtPatternToFormatPattern(const QString& qtPattern);
