/*
 * Pins the exact texts that the value-text functions write and the values they read back, for the
 * class XML form and for ISO 8601. Expected date-time values are built by Value through
 * EncodeQuarvoDateTime, so no day count has to be worked out by hand. Zone-dependent ISO tests set
 * a time zone for a scope first, because writing and reading both use the local offset.
 */
#include "core/TY_ValueTexts.h"
#include "core/testsupport/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double Value(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    // A date or time that does not exist is reported by the EXPECT below without ending the test
    // that asked for it.
    TQuarvoDateTimeParts p;
    p.Year = y, p.Month = m, p.Day = d, p.Hour = h, p.Minute = mi, p.Second = s, p.MSec = ms;
    double v = 0;
    EXPECT_TRUE(EncodeQuarvoDateTime(p, v));
    return v;
}

TEST(ClassXMLRealText, TwelveDigitsAndNoExponent)
{
    // Two limits act one after the other. 1.23456789012345e15 is first rounded to 12 digits and
    // then filled up with zeros; 1.23456789012e-10 would need 21 decimals and loses its last three
    // digits to the limit of 18. At that limit 6e-19 rounds up to the last decimal and 4e-19 down
    // to "0", and a negative value that vanishes leaves no minus sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0.30000000000000004, "0.3"},
        {1234.56789012345, "1234.56789012"},
        {123456789012.0, "123456789012"},
        {999999999999.5, "1000000000000"},  // rounding to 12 digits needs an exponent
        {1e12, "1000000000000"},
        {1.23456789012345e15, "1234567890120000"},
        {1e20, "100000000000000000000"},
        {0.00001, "0.00001"},
        {1.5e-7, "0.00000015"},
        {1.23456789012e-10, "0.000000000123456789"},  // at most 18 decimals
        {6e-19, "0.000000000000000001"},
        {4e-19, "0"},
        {-1e-20, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassXMLRealText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(ClassXMLRealText, ReadsBothSeparatorsAndGivesNaNForNoNumber)
{
    EXPECT_DOUBLE_EQ(ClassXMLTextToReal(QStringLiteral(" 2,5 ")), 2.5);
    EXPECT_DOUBLE_EQ(ClassXMLTextToReal(QStringLiteral("0.00000015")), 1.5e-7);
    EXPECT_TRUE(std::isinf(ClassXMLTextToReal(QStringLiteral("-INF"))));
    // "NAN" can stand among the invalid texts because either way of reading it gives NaN.
    for (const char* bad : {"", "abc", "1.2.3", "NAN"})
        EXPECT_TRUE(std::isnan(ClassXMLTextToReal(QString::fromLatin1(bad)))) << bad;
}

TEST(ClassXMLDateTimeText, FixedFormatBothWays)
{
    const double v = Value(2021, 3, 5, 14, 7, 9, 123);
    EXPECT_EQ(ClassXMLDateTimeText(v), QStringLiteral("05.03.2021 14:07:09:123"));
    double back = 0;
    ASSERT_TRUE(TryClassXMLTextToDateTime(QStringLiteral("05.03.2021 14:07:09:123"), back));
    // Compared as text, which checks the value to the millisecond and not to the last bit of the
    // double.
    EXPECT_EQ(ClassXMLDateTimeText(back), QStringLiteral("05.03.2021 14:07:09:123"));
    ASSERT_TRUE(TryClassXMLTextToDateTime(QStringLiteral("05.03.2021"), back));
    EXPECT_EQ(back, Value(2021, 3, 5));

    // The time of a negative value counts up from its day.
    EXPECT_EQ(ClassXMLDateTimeText(-1.25), QStringLiteral("29.12.1899 06:00:00:000"));
    // Reading has to subtract the time from a negative day: -1 and 06:00 give -1.25, whereas
    // adding would give -0.75, which is 18:00 on 30.12.1899.
    ASSERT_TRUE(TryClassXMLTextToDateTime(QStringLiteral("29.12.1899 06:00:00:000"), back));
    EXPECT_DOUBLE_EQ(back, -1.25);
    // A value a hair below midnight is the next day, not 24:00.
    EXPECT_EQ(ClassXMLDateTimeText(Value(2021, 3, 5) - 1e-10), QStringLiteral("05.03.2021 00:00:00:000"));

    // 0 and the empty text stand for each other, so midnight of 30.12.1899 is never written as a
    // date.
    EXPECT_EQ(ClassXMLDateTimeText(0), QString());
    EXPECT_EQ(ClassXMLDateTimeText(std::numeric_limits<double>::quiet_NaN()), QString());
    ASSERT_TRUE(TryClassXMLTextToDateTime(QString(), back));
    EXPECT_EQ(back, 0);
    // In turn: missing leading zeros, a day that does not exist, a wrong separator between date
    // and time, and a letter in a digit position.
    for (const char* bad : {"5.3.2021", "31.02.2021", "05.03.2021T10:00", "05.03.2021 1x:00"})
        EXPECT_FALSE(TryClassXMLTextToDateTime(QString::fromLatin1(bad), back)) << bad;
}

TEST(ClassXMLTimeText, FixedFormatAndMissingParts)
{
    EXPECT_EQ(ClassXMLTimeText(0.5), QStringLiteral("12:00:00:000"));
    // Unlike in the date-time text, 0 is a real value here, midnight, and only NaN gives an empty
    // text.
    EXPECT_EQ(ClassXMLTimeText(0.0), QStringLiteral("00:00:00:000"));
    EXPECT_EQ(ClassXMLTimeText(std::numeric_limits<double>::quiet_NaN()), QString());
    double v = 0;
    ASSERT_TRUE(TryClassXMLTextToTime(QStringLiteral("12:30"), v));
    EXPECT_EQ(ClassXMLTimeText(v), QStringLiteral("12:30:00:000"));
    ASSERT_TRUE(TryClassXMLTextToTime(QStringLiteral("01:02:03:004"), v));
    EXPECT_EQ(ClassXMLTimeText(v), QStringLiteral("01:02:03:004"));
    EXPECT_FALSE(TryClassXMLTextToTime(QStringLiteral("ab:00"), v));
    EXPECT_FALSE(TryClassXMLTextToTime(QStringLiteral("25:00"), v));
}

TEST(ISO8601Text, LocalTimeWithItsOffset)
{
    // The same value is written under three zones: its local digits stay, and only the offset
    // behind them changes.
    const double midday = Value(2024, 1, 15, 12, 0, 0, 250);
    {
        ScopedTimeZone tz("QVT-1");  // one hour east of UTC
        EXPECT_EQ(QuarvoDateTimeToISO8601(midday), QStringLiteral("2024-01-15T12:00:00.250+01:00"));
    }
    {
        // The sign in such a zone string counts westward, so "+5:30" is written as the offset
        // -05:30.
        ScopedTimeZone tz("QVT+5:30");
        EXPECT_EQ(QuarvoDateTimeToISO8601(midday), QStringLiteral("2024-01-15T12:00:00.250-05:30"));
    }
    {
        ScopedTimeZone tz("UTC0");
        EXPECT_EQ(QuarvoDateTimeToISO8601(midday), QStringLiteral("2024-01-15T12:00:00.250Z"));
    }
    EXPECT_EQ(QuarvoDateTimeToISO8601(std::numeric_limits<double>::quiet_NaN()), QString());
}

TEST(ISO8601Text, ReadsBackToLocalTime)
{
    ScopedTimeZone tz("QVT-1");
    const double midday = Value(2024, 1, 15, 12);
    // With the local zone one hour east of UTC, 13:30 at +02:30 is 11:00 UTC and therefore 12:00
    // local time, the same value as the lines around it.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2024-01-15T12:00:00.000+01:00", midday},  // as written here
        {"2024-01-15T11:00:00Z", midday},           // another zone: converted
        {"2024-01-15T13:30:00+0230", midday},
        {"2024-01-15T12:00", midday},  // no offset: local time
        {"2024-01-15", Value(2024, 1, 15)},
        {"2024-01-15T12:00:00.5+01:00", Value(2024, 1, 15, 12, 0, 0, 500)},
    };
    for (const auto& c : cases) {
        double v = 0;
        ASSERT_TRUE(TryISO8601ToQuarvoDateTime(QString::fromLatin1(c.text), v)) << c.text;
        // 1e-9 days are about 0.09 ms, so a result that is off by one millisecond still fails.
        EXPECT_NEAR(v, c.value, 1e-9) << c.text;
    }
    const double stamp = Value(2023, 7, 1, 8, 9, 10, 11);
    double back = 0;
    ASSERT_TRUE(TryISO8601ToQuarvoDateTime(QuarvoDateTimeToISO8601(stamp), back));
    // Exact equality holds here because the text carries the local offset and its time needs no
    // conversion.
    EXPECT_EQ(back, stamp);
    for (const char* bad : {"", "2024-13-01", "2024-01-15T25:00", "2024-01-15 12:00 extra", "15.01.2024"})
        EXPECT_FALSE(TryISO8601ToQuarvoDateTime(QString::fromLatin1(bad), back)) << bad;
}

}  // namespace
