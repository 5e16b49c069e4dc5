/*
 * Checks the date and time helpers against fixed answers and against QDate. Two large tables pair
 * a call with the text it must give, so numbers, flags and raised messages are first turned into
 * text. The other tests compare values directly, and one walks a sample of days through encoding,
 * writing and reading back. Settings are built locally and completed with InitDateOrder before
 * use; only the last test replaces the program-wide settings, and it puts them back at its end.
 * Throughout, a date is a double: 45284 is 24 December 2023 and 45284.75 is 18:00 on that day.
 */
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/TY_Format.h"

#include <QDate>
#include <cstdio>
#include <vector>

namespace {

// 30 December 1899 as a Julian day: the independent count of the tests.
constexpr qint64 JulianDayOfZero = 2415019;

// Turns a raised EConvertError into its message, so that an expected failure fits a table of
// texts. A call that returns normally yields "no error", which then shows up as a mismatch; an
// exception of another type is not caught here and fails the test itself.
QString Raises(const std::function<void()>& f)
{
    try {
        f();
        return QStringLiteral("no error");
    } catch (const EConvertError& e) {
        return e.Message();
    }
}

// Joins the period's year and number as text. Day 43905 is 15 March 2020: with periods starting in
// November, March is the fifth month of the year begun in 2019, hence "2019/5"; with January as
// first month it is "2020/3".
QString PeriodOf(int firstMonth, double date)
{
    int y = 0, m = 0;
    DateToPeriodYearMonth(firstMonth, y, m, date);
    return QString::number(y) + QLatin1Char('/') + QString::number(m);
}

// Shows which order a short date pattern leads to. The pattern must be set before InitDateOrder
// runs, since OrderedFormat is derived from it. The result is padded and slashed whatever the
// pattern looks like: "d.M.yyyy" gives "DD/MM/YYYY".
QString OrderOf(const QString& format)
{
    TQuarvoFormatSettings s;
    s.ShortDateFormat = format;
    InitDateOrder(s);
    return s.OrderedFormat;
}

// GoogleTest builds a new fixture object for each test, so the day held here is set up again
// before each one and released after it.
class DateHelpers : public ::testing::Test {
protected:
    // Expectations that fill in a missing year depend on this day: "24.12" must become 24.12.2026.
    // Changing it means changing those texts too.
    ScopedToday today;  // 15 May 2026
};

}  // namespace

TEST_F(DateHelpers, EdgeCasesUnderTwoLocales)
{
    const TQuarvoFormatSettings slash = SlashSettings();
    // Each row holds a label, the call and the expected text. Note how failures differ: unreadable
    // text given to DMYTextToOrderedDateStr comes out as day 0, "30/12/1899", while empty text
    // stays empty. DurationToStr puts a space before each part and drops parts that are zero:
    // 90061 seconds is 86400 + 3600 + 60 + 1, thus " 1d 1h 1min 1s", and 0 gives nothing.
    RunUnderBothLocales({
        {"DateToDMYStr(0)", [] { return DateToDMYStr(0); }, ""},
        {"DateToDMYStr(NaN)", [] { return DateToDMYStr(InvalidValue); }, ""},
        {"DMYTextToOrderedDateStr invalid", [=] { return DMYTextToOrderedDateStr("xx.yy.zzzz", slash); },
         "30/12/1899"},
        {"DMYTextToOrderedDateStr empty", [=] { return DMYTextToOrderedDateStr("", slash); }, ""},
        {"DMYStrToDateTime midnight", [] { return N(DMYStrToDateTime("24.12.2023")); }, "45284"},
        {"DMYStrToDateTime 25 h", [] { return Raises([] { DMYStrToDateTime("24.12.2023 25:00:00:000"); }); },
         "'24.12.2023 25:00:00:000' is not a valid date and time"},
        {"OrderedStrToDate slash", [] { return N(OrderedStrToDate("24/12/2023")); }, "45284"},
        {"OrderedStrToDate any separator", [] { return N(OrderedStrToDate("24x12-2023")); }, "45284"},
        {"NormalizeDateText 31 February", [] { return NormalizeDateText("31/02/2023"); }, ""},
        {"YMDStrToDate quoted", [] { return N(YMDStrToDate("'20231224'")); }, "45284"},
        {"ExpandShortDate 19", [] { return ExpandShortDate("010219"); }, "01.02.2019"},
        {"ExpandShortDate 99", [] { return ExpandShortDate("010299"); }, "01.02.1999"},
        {"ExpandShortDate 15", [] { return ExpandShortDate("010215"); }, "01.02.2015"},
        // A fixed pivot put every year above 19 into the 1900s.
        {"ExpandShortDate 25", [] { return ExpandShortDate("010225"); }, "01.02.2025"},
        {"ExpandShortDate four digits", [] { return ExpandShortDate("01021925"); }, "01.02.1925"},
        {"EasterSunday 2024", [] { return DateToDMYStr(EasterSunday(2024)); }, "31.03.2024"},
        {"EasterSunday 2025", [] { return DateToDMYStr(EasterSunday(2025)); }, "20.04.2025"},
        {"DurationToStr day", [] { return DurationToStr(86400); }, " 1d"},
        {"DurationToStr all", [] { return DurationToStr(90061); }, " 1d 1h 1min 1s"},
        {"DurationToStr minute", [] { return DurationToStr(60) + "|" + DurationToStr(0); }, " 1min|"},
        {"InitDateOrder d.M.yyyy", [] { return OrderOf("d.M.yyyy"); }, "DD/MM/YYYY"},
        {"InitDateOrder yyyy-MM-dd", [] { return OrderOf("yyyy-MM-dd"); }, "YYYY/MM/DD"},
        {"InitDateOrder M/d/yy", [] { return OrderOf("M/d/yy"); }, "MM/DD/YYYY"},
        {"InitDateOrder incomplete", [] { return OrderOf("dd.MM"); }, "DD/MM/YYYY"},
        {"format yyyymmdd", [] { return FormatDMYDateBySpec("24.12.2023", "yyyymmdd"); }, "20231224"},
        {"format DD.MM.YY", [] { return FormatDMYDateBySpec("24.12.2023", "DD.MM.YY"); }, "24.12.23"},
        {"format quoted", [] { return FormatDMYDateBySpec("24.12.2023", "'DD.MM.YYYY'"); }, "'24.12.2023'"},
        {"format slash", [] { return FormatDMYDateBySpec("24.12.2023", "mm/dd/yyyy"); }, "12/24/2023"},
        {"format NUMERIC", [] { return FormatDMYDateBySpec("24.12.2023 12:00", "numeric"); }, "45284.5"},
        {"format too short", [] { return FormatDMYDateBySpec("24.12.2023", "D"); }, ""},
        {"format invalid date", [] { return FormatDMYDateBySpec("31.02.2023", "DD.MM.YYYY"); }, ""},
        {"DateToYMDSQLStr", [] { return DateToYMDSQLStr(true, 45284) + DateToYMDSQLStr(false, 45284); },
         "'20231224'20231224"},
        {"DateToYMDSQLStr empty", [] { return DateToYMDSQLStr(true, 0) + "|" + DateToYMDSQLStr(false, 0); },
         "''|"},
        {"period year", [] { return PeriodOf(11, 43905); }, "2019/5"},
        {"period same year", [] { return PeriodOf(1, 43905); }, "2020/3"},
    });
}

TEST_F(DateHelpers, RoundTripOverASampleOfTheDaysOfYears1To9999)
{
    // The day number agrees with the Julian day count of QDate, and the DMY
    // text reads back: every day of the years where the calendar's rules
    // turn (the first and last years, the centuries and the 400-year leap
    // days, day 0 and its neighbours, the present) and every 97th day in
    // between, which meets every month and day of the month many times.
    // Every day of all 9999 years (3.6 million) took a minute under the
    // sanitizers; the date benchmark (BM_DayRoundTrip) still checks them all.
    const QDate first(1, 1, 1), last(9999, 12, 31);
    // Pins both ends of the range to literal numbers, so a wrong JulianDayOfZero cannot slip
    // through: 1 January 1 is Julian day 1721426, and 1721426 - 2415019 = -693593.
    EXPECT_EQ(first.toJulianDay() - JulianDayOfZero, -693593);
    EXPECT_EQ(last.toJulianDay() - JulianDayOfZero, 2958465);
    std::vector<qint64> days;
    // QDate applies the Gregorian rules backwards without a gap, so 1582 is a full year of 365
    // days here.
    for (const int year : {1,    2,    3,    4,    99,   100,  101,  399,  400,  401,  1582, 1600, 1700,
                           1800, 1899, 1900, 1901, 1999, 2000, 2023, 2024, 2100, 2400, 9998, 9999})
        for (qint64 jd = QDate(year, 1, 1).toJulianDay(); jd <= QDate(year, 12, 31).toJulianDay(); ++jd)
            days.push_back(jd);
    // Adds 37651 days. Some are already in the list from the years above, which only checks them
    // twice. The stride ends eight days before 31 December 9999, but the year 9999 above covers
    // the end.
    for (qint64 jd = first.toJulianDay(); jd <= last.toJulianDay(); jd += 97)
        days.push_back(jd);
    int failures = 0;
    // Ten characters and the terminating zero, the exact length of a date with a four-digit year.
    // The initial text is overwritten before its first use.
    char text[11] = "DD.MM.YYYY";
    for (const qint64 jd : days) {
        // Stops after five bad days, as one mistake in the calendar arithmetic could otherwise
        // report thousands.
        if (failures >= 5) break;
        const QDate q = QDate::fromJulianDay(jd);
        int year = 0, month = 0, dayOfMonth = 0;
        q.getDate(&year, &month, &dayOfMonth);
        // Day numbers are whole and far below the limit up to which a double holds integers
        // exactly, so comparing them with == and != is exact.
        const double day = double(jd - JulianDayOfZero);
        double encoded = 0;
        if (!TryEncodeDate(year, month, dayOfMonth, encoded) || encoded != day) {
            ADD_FAILURE() << "encode " << q.toString(Qt::ISODate).toStdString();
            ++failures;
            // Without a correct day number the text check would only report the same day again.
            continue;
        }
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", dayOfMonth, month, year);
        const QString dmy = DateToDMYStr(day);
        // 30 December 1899 is day 0, which the writers leave empty.
        const bool asExpected = day == 0 ? dmy.isEmpty() : dmy == QLatin1StringView(text);
        // Day 0 is left out of the reading back because its text is empty. The readers also return
        // 0 for text they cannot read, so a 0 would prove nothing there.
        if (!asExpected || (day != 0 && DMYStrToDate(dmy) != day)) {
            ADD_FAILURE() << "round trip " << text << " gave " << dmy.toStdString();
            ++failures;
        }
    }
    // The result 0 has two meanings: here it is the true number of 30 December 1899, in the next
    // line it stands for a day that does not exist. 1900 is divisible by 100 but not by 400 and
    // has no 29 February; 2000 has one.
    EXPECT_EQ(DMYStrToDate("30.12.1899"), 0);
    EXPECT_EQ(DMYStrToDate("29.02.1900"), 0);
    EXPECT_EQ(DMYStrToDate("29.02.2000"), 36585);
    EXPECT_EQ(DMYStrToDate("01.01.0000"), 0);
    // One day past each end of the range, 1 January 10000 and the day before 1 January 1, is
    // written as empty text.
    EXPECT_EQ(DateToDMYStr(2958466), "");
    EXPECT_EQ(DateToDMYStr(-693594), "");
}

TEST_F(DateHelpers, TimesAndDatesBefore1900)
{
    // Before 30 December 1899 the day runs backwards but its time forwards:
    // -1.25 is 29 December 1899, 06:00.
    EXPECT_EQ(DMYStrToDateTime("29.12.1899 06:00:00:000"), -1.25);
    EXPECT_EQ(DateTimeToDMYStrMs(-1.25), "29.12.1899 06:00:00:000");
    // On a negative day the time is subtracted: 06:00 is a quarter of a day, and -1 - 0.25 =
    // -1.25. Adding it would give -0.75, another day altogether.
    EXPECT_EQ(AddHMTextToDate("06:00", -1), -1.25);
    // Compared exactly, so cutting off the 59 seconds and 999 milliseconds must give the very
    // double that reading 06:30 gives. The day is negative, where rounding towards the wrong side
    // would move the minute.
    EXPECT_EQ(TruncateToMinutes(DMYStrToDateTime("29.12.1899 06:30:59:999")),
              DMYStrToDateTime("29.12.1899 06:30"));
    EXPECT_EQ(DateTimeToDMYStrMs(DMYStrToDateTime("24.12.2023 18:30:15:250")), "24.12.2023 18:30:15:250");
    EXPECT_EQ(DateTimeToDMYHMStr(45284.75), "24.12.2023 18:00");
    EXPECT_EQ(DateTimeToLogStr(45284.75), "2023-12-24 18:00:00:000");
    // A hair below midnight is midnight of the next day, not 23:59:60.
    EXPECT_EQ(DateTimeToDMYStrMs(45284.9999999999), "25.12.2023 00:00:00:000");
    // As a time, 0 is midnight and is written out, unlike the date 0, which is written empty. Only
    // the invalid value gives no text.
    EXPECT_EQ(TimeToStrHMSZ(0), "00:00:00:000");
    EXPECT_EQ(TimeToStrHMSZ(InvalidValue), "");
    EXPECT_EQ(TimeToHMStr(0.5), "12:00");
    // Thirty minutes, 30/1440 of a day, have no exact binary form, so this comparison allows a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(HMSStrToTime("12:30"), 0.5 + 30.0 / 1440);
    // Bad input is answered in three ways that callers must tell apart: HMSStrToTime raises,
    // YMDHMSStrToDateTime returns 0 for month 13, and AddHMTextToDate returns the date unchanged
    // for 25:00.
    EXPECT_EQ(Raises([] { HMSStrToTime("12:61:00"); }), "'12:61:00' is not a valid time");
    EXPECT_EQ(YMDHMSStrToDateTime("2023-12-24 18:00:00"), 45284.75);
    EXPECT_EQ(YMDHMSStrToDateTime("2023-13-24 18:00:00"), 0);
    EXPECT_EQ(AddHMTextToDate("25:00", 45284), 45284);
    EXPECT_EQ(DMYStrToDateTime(""), 0);
    EXPECT_EQ(DMYToYMDTimeStr("24.12.2023", "") + "|" + DMYToYMDTimeStr("24.12.2023", "10:15"),
              "20231224 00:00|20231224 10:15");
    // Empty text counts as a valid time, whereas a one-digit hour such as "9:30" does not.
    EXPECT_TRUE(IsValidTimeText("") && IsValidTimeText("23:59") && IsValidTimeText("23:59:59:999"));
    EXPECT_FALSE(IsValidTimeText("24:00") || IsValidTimeText("9:30") || IsValidTimeText("10:30:xx"));
    EXPECT_TRUE(IsValidDMYDateTime("24.12.2023 10:30:00:000") && IsValidDMYDateTime("24.12.2023"));
    EXPECT_FALSE(IsValidDMYDateTime("24.12.2023 10:70"));
}

TEST_F(DateHelpers, LenientReadingAndImportFormats)
{
    const TQuarvoFormatSettings german = GermanSettings();
    TQuarvoFormatSettings american = SlashSettings();
    american.ShortDateFormat = "M/d/yyyy";
    // Must follow the change of ShortDateFormat; otherwise the order would still be the one from
    // before the change.
    InitDateOrder(american);
    // ConvertDateTextToDMY needs the separator it is told: "24-12-2023" with '/' gives empty text.
    // LocaleDateTextToDMY instead hands unreadable text back as it came, so "24/13/2023" stays. An
    // import with a bad time keeps its date and gets midnight. In a pattern, "mm" after hours
    // means minutes: 45284.75 + 5/1440 gives "18:05".
    RunUnderBothLocales({
        {"IsValidDMYDate short", [] { return B(IsValidDMYDate("5.3.2024")); }, "true"},
        {"IsValidDMYDate 31 February", [] { return B(IsValidDMYDate("31.02.2023")); }, "false"},
        {"IsValidDMYDate letters", [] { return B(IsValidDMYDate("5.x.2024")); }, "false"},
        {"two-digit year by window", [] { return ConvertDateTextToDMY("1.2.25", "DD.MM.YY", '.'); },
         "01.02.2025"},
        {"two-digit year in the past", [] { return ConvertDateTextToDMY("1.2.80", "DD.MM.YY", '.'); },
         "01.02.1980"},
        {"without year", [] { return ConvertDateTextToDMY("24.12", "DD.MM.YYYY", '.'); }, "24.12.2026"},
        {"MDY", [] { return ConvertDateTextToDMY("12/24/2023", "MM/DD/YYYY", '/'); }, "24.12.2023"},
        {"wrong separator", [] { return ConvertDateTextToDMY("24-12-2023", "DD/MM/YYYY", '/'); }, ""},
        {"by format", [] { return ConvertDateTextByFormat("2023-12-24", "YYYY-MM-DD"); }, "24.12.2023"},
        {"by format positions", [] { return ConvertDateTextByFormat("20231224", "YYYYMMDD"); }, "24.12.2023"},
        {"by empty format", [] { return ConvertDateTextByFormat("x", ""); }, "x"},
        {"DateSeparatorOfFormat",
         [] { return QString(DateSeparatorOfFormat("dd-mm/yy")) + DateSeparatorOfFormat("ddmm"); }, "/."},
        {"import with time", [] { return NormalizeImportDateTime("24.12.2023 10:30", "DD.MM.YYYY", true); },
         "24.12.2023 10:30:00:000"},
        {"import bad time", [] { return NormalizeImportDateTime("24.12.2023 9:3", "DD.MM.YYYY", true); },
         "24.12.2023 00:00:00:000"},
        {"import no time", [] { return NormalizeImportDateTime("2023/12/24", "YYYY/MM/DD", false); },
         "24.12.2023"},
        {"locale German", [=] { return LocaleDateTextToDMY("24.12.2023", german); }, "24.12.2023"},
        {"locale American", [=] { return LocaleDateTextToDMY("12/24/2023", american); }, "24.12.2023"},
        {"locale unreadable", [=] { return LocaleDateTextToDMY("24/13/2023", american); }, "24/13/2023"},
        {"locale date-time", [=] { return LocaleDateTimeTextToDMY("12/24/2023 10:00", american); },
         "24.12.2023 10:00"},
        {"ordered American", [=] { return DateToOrderedStr(45284, american); }, "12/24/2023"},
        {"ordered year first",
         [] {
             TQuarvoFormatSettings s;
             s.ShortDateFormat = "yyyy-MM-dd";
             // The separator is set apart from the pattern, as OrderedFormat itself holds slashes;
             // the hyphens of "2023-12-24" come from here.
             s.DateSeparator = '-';
             InitDateOrder(s);
             return DateToOrderedStr(45284, s) + " " + N(OrderedStrToDate("2023-12-24", s));
         },
         "2023-12-24 45284"},
        {"ordered date-time", [=] { return DateTimeToOrderedStr(45284.75, american); }, "12/24/2023 18:00"},
        {"ordered parts missing", [] { return DateToOrderedStr(-693594); }, "  .  .    "},
        {"ordered text with time",
         [=] { return N(OrderedDateTimeStrToDateTime("12/24/2023 18:00", american)); }, "45284.75"},
        {"NormalizeDateTimeText", [=] { return NormalizeDateTimeText("12/24/2023 6:30 PM", american); },
         "24.12.2023 18:30:00:000"},
        {"NormalizeDateTimeText bad date", [=] { return NormalizeDateTimeText("13/24/2023 6:30", american); },
         ""},
        {"DMYTimeToOrderedDateTimeStr",
         [=] { return DMYTimeToOrderedDateTimeStr("24.12.2023 18:30:15:000", true, american); },
         "12/24/2023 18:30:15"},
        {"FormatTimeText", [] { return FormatTimeText("18:30", "hh 'h' nn"); }, "18 h 30"},
        {"FormatDMYDateTimeText",
         [] { return FormatDMYDateTimeText("24.12.2023 18:30:00:000", "dddd, d mmmm yyyy, h:nn am/pm"); },
         "Sunday, 24 December 2023, 6:30 pm"},
        {"pattern names", [=] { return FormatDateTimeByPattern("ddd d mmm yy", 45284, german); },
         "Sun 24 Dec 23"},
        {"pattern minutes after hours",
         [] { return FormatDateTimeByPattern("hh:mm", 45284.75 + 5.0 / 1440); }, "18:05"},
        {"pattern short date", [=] { return FormatDateTimeByPattern("ddddd", 45284, american); },
         "12/24/2023"},
        {"pattern names itself",
         [] {
             TQuarvoFormatSettings s;
             // The pattern "t" stands for the short time pattern, which is again "t" here.
             // Expanding it would never end, so the result must be empty.
             s.ShortTimeFormat = "t";
             return FormatDateTimeByPattern("t", 0.5, s);
         },
         ""},
        {"ISO with zone",
         [] {
             bool ok = false;
             // 19:00 at one hour ahead of UTC is 18:00 UTC, hence .75. The value is stored first
             // because the order in which C++ evaluates the operands of + is not fixed, and ok
             // must be set before it is read.
             const double v = TryISO8601ToDate("2023-12-24T19:00:00+01:00", ok);
             return B(ok) + N(v);
         },
         "true45284.75"},
        {"ISO without zone is UTC",
         [] {
             bool ok = false;
             return N(TryISO8601ToDate("2023-12-24T18:00:00", ok));
         },
         "45284.75"},
        {"ISO invalid",
         [] {
             // Starts as true, so that "false" in the result proves the reader cleared it.
             bool ok = true;
             const double v = TryISO8601ToDate("24.12.2023", ok);
             return N(v) + B(ok);
         },
         "0false"},
        {"StrToFloatOrDate",
         [] {
             // Tries both readings: a decimal comma makes a number, a year-first or day-first date
             // makes a day number, and text that is neither gives 0 without raising.
             return N(StrToFloatOrDate("1,5")) + " " + N(StrToFloatOrDate("2023-12-24")) + " " +
                    N(StrToFloatOrDate("24.12.2023 18:00")) + " " + N(StrToFloatOrDate("x"));
         },
         "1.5 45284 45284.75 0"},
        {"NormalizeCellValueText",
         [=] {
             // The second argument decides the treatment: 2 turns the decimal comma into a point,
             // 3 reads the date in the order of the settings and writes it day first, 0 leaves the
             // text alone, comma included.
             return NormalizeCellValueText("1,5", 2, american) + " " +
                    NormalizeCellValueText("12/24/2023", 3, american) + " " +
                    NormalizeCellValueText("a,b", 0, american);
         },
         "1.5 24.12.2023 a,b"},
        {"CellFieldTypeFromFieldKind",
         [] {
             // Four single digits joined: kinds 2, 4, 8 and 1 become types 2, 3, 4 and 0.
             return QString::number(CellFieldTypeFromFieldKind(2)) +
                    QString::number(CellFieldTypeFromFieldKind(4)) +
                    QString::number(CellFieldTypeFromFieldKind(8)) +
                    QString::number(CellFieldTypeFromFieldKind(1));
         },
         "2340"},
        {"FormatDateTextOpt",
         [=] {
             // An empty format falls back to the date order of the settings; a given one is used
             // as the pattern.
             return FormatDateTextOpt("24.12.2023", "", american) + " " +
                    FormatDateTextOpt("24.12.2023", "yyyy", american);
         },
         "12/24/2023 2023"},
    });
    // These two raise on unreadable text, where ConvertDateTextToDMY returns an empty one.
    EXPECT_THROW(StrToDateWithFormat("x", "DD.MM.YYYY", '.'), EConvertError);
    EXPECT_THROW(FormatTimeText("x", "hh"), EConvertError);
}

TEST_F(DateHelpers, EasterAgainstKnownDates)
{
    // Gregorian Easter Sundays, among them the earliest (22 March) and the
    // latest (25 April) possible ones.
    const char* known[] = {"22.03.1818", "25.04.1943", "18.04.1954", "02.04.1961",
                           "23.04.2000", "15.04.2001", "23.03.2008", "24.04.2011",
                           "27.03.2016", "21.04.2019", "25.04.2038", "22.03.2285"};
    for (const char* d : known) {
        const double date = DMYStrToDate(d);
        int y = 0, m = 0, day = 0;
        // Only the year is needed, to ask for that year's Easter. A known date that failed to read
        // could not pass unnoticed, as the text compared below would then differ from it.
        TryDecodeDate(date, y, m, day);
        EXPECT_EQ(DateToDMYStr(EasterSunday(y)), d);
    }
    // Year 0 lies outside the calendar and gives 0, which the date writers show as empty.
    EXPECT_EQ(EasterSunday(0), 0);
}

TEST_F(DateHelpers, SettingsFromQtLocales)
{
    TQuarvoFormatSettings de = TQuarvoFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(de.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(de.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(de.ListSeparator, QLatin1Char(';'));
    // The name lists count from 0, with January and Sunday first. QLocale numbers months from 1
    // and days from Monday = 1 to Sunday = 7, so an index taken from Qt does not fit here.
    EXPECT_EQ(de.LongMonthNames[2], QStringLiteral("M\u00e4rz"));
    EXPECT_EQ(de.LongDayNames[0], "Sonntag");
    InitDateOrder(de);
    EXPECT_EQ(de.OrderedFormat, "DD/MM/YYYY");
    EXPECT_EQ(FormatDateTimeByPattern(de.ShortTimeFormat, 45284.75, de), "18:00");

    TQuarvoFormatSettings us =
        TQuarvoFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    InitDateOrder(us);
    EXPECT_EQ(us.OrderedFormat, "MM/DD/YYYY");
    EXPECT_EQ(us.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(us.ListSeparator, QLatin1Char(','));
    EXPECT_EQ(FormatDateTimeByPattern(us.ShortTimeFormat, 45284.75, us), "6:00 PM");

    TQuarvoFormatSettings sv = TQuarvoFormatSettings::FromLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
    InitDateOrder(sv);
    // The slashes stay although Swedish dates use hyphens: OrderedFormat tells the order,
    // DateSeparator the character.
    EXPECT_EQ(sv.OrderedFormat, "YYYY/MM/DD");
    EXPECT_EQ(sv.DateSeparator, QLatin1Char('-'));

    // In the target pattern "mm" is the month, so Qt's minutes must become "nn". The quoted t is
    // plain text and survives in double quotes; the bare t in the next line, Qt's time zone, is
    // dropped with the space before it, since here it would mean the short time.
    EXPECT_EQ(QtPatternToFormatPattern("dd.MM.yyyy HH:mm:ss 't'"), "dd.mm.yyyy hh:nn:ss \"t\"");
    EXPECT_EQ(QtPatternToFormatPattern("h:mm AP t"), "h:nn ampm");

    // The program-wide settings carry their separators to the messages.
    const TQuarvoFormatSettings saved = QuarvoFormatSettings();
    // Changes state shared by the whole test program. The checks below are EXPECT, which carry on
    // after a failure, so the saved settings are still put back; an ASSERT would return first and
    // leave the German ones to later tests.
    SetQuarvoFormatSettings(de);
    EXPECT_EQ(MessageFormatSeparators().Decimal, QLatin1Char(','));
    EXPECT_EQ(FloatToStrLocal(1.5), "1,5");
    SetQuarvoFormatSettings(saved);
    // Confirms that restoring the settings also resets the separators of the messages. It relies
    // on the saved settings having a decimal point.
    EXPECT_EQ(MessageFormatSeparators().Decimal, QLatin1Char('.'));
}
