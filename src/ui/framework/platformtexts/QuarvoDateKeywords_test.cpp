/*
 * Checks how typed date words turn into days, against a "today" that each test sets itself. The
 * fixture swaps the program's today function for one that returns a date kept in this file, and
 * puts the former one back afterwards. Results come back as encoded day numbers and are compared
 * with dates encoded by the fixture's own helper. The last test exchanges string resources for the
 * length of a block, because the words themselves are read from there.
 */
#include "ui/framework/platformtexts/QuarvoDateKeywords.h"

#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <gtest/gtest.h>

namespace {

// Lives outside the function because KeywordTestToday takes no argument. A test must set it before
// it reads a keyword, or it works with the date an earlier test left.
QDate keywordTestToday;
QDate KeywordTestToday()
{
    return keywordTestToday;
}

class DateKeywordTest : public ::testing::Test {
protected:
    // The setter hands back the function it replaces. TearDown needs that value so that later
    // tests in the same program do not go on with the date frozen here.
    void SetUp() override { previous = SetQuarvoTodayFunction(&KeywordTestToday); }
    void TearDown() override { SetQuarvoTodayFunction(previous); }
    static double Day(int Year, int Month, int DayOfMonth)
    {
        double d = 0;
        EXPECT_TRUE(TryEncodeDate(Year, Month, DayOfMonth, d));
        return d;
    }
    TQuarvoTodayFunction previous = nullptr;
};

TEST_F(DateKeywordTest, KeywordsGiveTheirDays)
{
    struct Case {
        QDate today;
        const char* text;
        QDate expected;
    };
    const Case cases[] = {
        {QDate(2024, 5, 15), "pfingsten", QDate(2024, 5, 19)},
        {QDate(2024, 5, 15), "Himmelfahrt", QDate(2024, 5, 9)},
        {QDate(2024, 5, 15), " OSTERN ", QDate(2024, 3, 31)},
        {QDate(2025, 1, 3), "tq", QDate(2025, 1, 3)},
        {QDate(2025, 1, 4), "tq", QDate(2026, 1, 3)},
        {QDate(2024, 5, 15), "today", QDate(2024, 5, 15)},
        {QDate(2024, 3, 1), "Yesterday", QDate(2024, 2, 29)},
        {QDate(2024, 12, 31), "tomorrow", QDate(2025, 1, 1)},
        {QDate(2024, 2, 10), "bom", QDate(2024, 2, 1)},
        {QDate(2024, 2, 10), "eom", QDate(2024, 2, 29)},
        // Weekdays: the current week, Monday first.
        {QDate(2024, 5, 15), "monday", QDate(2024, 5, 13)},
        {QDate(2024, 5, 15), "Sunday", QDate(2024, 5, 19)},
        {QDate(2024, 5, 19), "Monday", QDate(2024, 5, 13)},
        // Ordinal and weekday: its n-th one in the current month.
        {QDate(2024, 5, 15), "second tuesday", QDate(2024, 5, 14)},
        {QDate(2024, 5, 15), "first  Wednesday", QDate(2024, 5, 1)},
        {QDate(2024, 5, 2), "fifth friday", QDate(2024, 5, 31)},
    };
    for (const Case& c : cases) {
        keywordTestToday = c.today;
        double date = 0;
        EXPECT_TRUE(ReadDateKeyword(QString::fromLatin1(c.text), date)) << c.text;
        // Exact equality of the doubles also shows that these words carry no time of day: a
        // fraction of a day would make the comparison fail.
        EXPECT_EQ(date, Day(c.expected.year(), c.expected.month(), c.expected.day()))
            << c.text << " on " << c.today.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(DateKeywordTest, OtherTextsAreNoKeywords)
{
    keywordTestToday = QDate(2024, 5, 15);
    // "fifth monday" fails only because of the month: May 2024 has the Mondays 6, 13, 20 and 27,
    // while its fifth Friday, the 31st, is accepted above.
    for (const char* text : {"", "tqx", "pfingstenmontag", "fifth monday", "sixth friday", "first",
                             "today monday", "monday first", "12.05.2024"}) {
        // The start value of -1 shows that a refused text leaves the caller's variable untouched.
        double date = -1;
        EXPECT_FALSE(ReadDateKeyword(QString::fromLatin1(text), date)) << text;
        EXPECT_EQ(date, -1) << text;
    }
    double date = 0;
    // The platform words are not the program's keywords.
    EXPECT_FALSE(SmartDateKeyword("today", date));
}

TEST_F(DateKeywordTest, ProductKeywordIsTheBuildStamp)
{
    keywordTestToday = QDate(2030, 1, 1);
    double date = 0;
    ASSERT_TRUE(SmartDateKeyword("quarvo", date));
    EXPECT_EQ(date, QuarvoBuildStamp());
    // The whole part of the number is the day and the fraction is the time, so this asks for a
    // stamp that includes a time.
    EXPECT_GT(date - int(date), 0);
    EXPECT_TRUE(ProgramDateKeywordsEnabled());

    // "now" is today with the time of day.
    ASSERT_TRUE(ReadDateKeyword("NOW", date));
    EXPECT_GE(date, Day(2030, 1, 1));
    EXPECT_LT(date, Day(2030, 1, 2));
}

TEST_F(DateKeywordTest, WordsComeFromTheResourcesAndAnEmptyEndOfMonthDisablesTheProgramKeywords)
{
    keywordTestToday = QDate(2024, 5, 15);
    double date = 0;
    {
        // The replacement holds until the closing brace. IDs that are not listed, such as the one
        // behind "Pfingsten", keep their normal text.
        TReplacedResources german({{1517, "Montag"}, {1606, "zweiter"}, {1551, "Dienstag"}, {1698, "mende"}});
        EXPECT_TRUE(ReadDateKeyword("montag", date));
        EXPECT_EQ(date, Day(2024, 5, 13));
        EXPECT_TRUE(ReadDateKeyword("zweiter dienstag", date));
        EXPECT_EQ(date, Day(2024, 5, 14));
        EXPECT_FALSE(ReadDateKeyword("monday", date));
        EXPECT_TRUE(ReadDateKeyword("mende", date));
        EXPECT_EQ(date, Day(2024, 5, 31));
        EXPECT_TRUE(ReadDateKeyword("Pfingsten", date));
    }
    {
        TReplacedResources empty({{1698, ""}});
        EXPECT_FALSE(ProgramDateKeywordsEnabled());
        EXPECT_FALSE(ReadDateKeyword("Pfingsten", date));
        EXPECT_FALSE(ReadDateKeyword("tq", date));
        // The platform's words do not depend on the program's keywords being enabled.
        EXPECT_TRUE(ReadDateKeyword("today", date));
    }
    EXPECT_TRUE(ReadDateKeyword("Pfingsten", date));
}

}  // namespace
