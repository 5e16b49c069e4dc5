/*
 * Checks the statistics that a table computes over its own rows: field summaries, macros,
 * percentiles, period groups, normalising, frequency selection, row formulas and curve points. The
 * tests build small tables as text or numbers, run one calculation and compare the returned
 * values, the filled result table or the changed source table with figures worked out by hand.
 * Some calculations rewrite or delete rows of the table they run on, so a later call in the same
 * test sees the earlier call's outcome. Dates are compared as day numbers, with the time of day as
 * the fraction.
 */
#include "data/tables/statistics/Quarvo_TableStatistics.h"

#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using TableTest::TableFixture;

// Adds the time to the date as a fraction of a day, so an hour of 12 adds 0.5 and one second is
// 1/86400. Both parts start at 0 because the encoders hand back their results through the last
// argument.
double Day(int Year, int Month, int DayOfMonth, int Hour = 0, int Minute = 0)
{
    double d = 0, t = 0;
    TryEncodeDate(Year, Month, DayOfMonth, d);
    TryEncodeTime(Hour, Minute, 0, 0, t);
    return d + t;
}

// Most calls under test get only the index of the value field, yet their results carry dates. The
// date and time columns are therefore part of the test data: renaming or moving them can change
// the date results, not just the layout.
class TableStatisticsTest : public TableFixture {
protected:
    // Measurement rows: field 0 the value, field 4 the date, field 5 the time.
    QuarvoPtr<TYClass_Table> MesTable()
    {
        return MakeTable({{"VALUE", "N", 10, 2},
                          {"INVID", "C", 16, 0},
                          {"SMPID", "N", 10, 0},
                          {"TEXT", "C", 20, 0},
                          {"SMPDATE", "D", 10, 0},
                          {"SMPTIME", "C", 5, 0}});
    }
    // Leaves INVID, SMPID and TEXT without a value. A row without Date is an undated measurement,
    // which the tests use on purpose.
    static void AddMes(TYClass_Table& Table, const char* Value, const char* Date = nullptr,
                       const char* Time = nullptr)
    {
        AddRow(Table, {Value, nullptr, nullptr, nullptr, Date, Time});
    }
};

TEST_F(TableStatisticsTest, FieldStatisticSkipsMissingValuesAndFoldsNegatives)
{
    // The flag decides what a negative number means. Without it the codes -99, -88, -77 and -66
    // drop out and other negatives are folded, so -3 and 5 sum to 8. With it the numbers are taken
    // as they are, so -99 and 5 sum to -94.
    const struct {
        const char* what;
        std::vector<const char*> values;
        bool negativeAllowed;
        int count;
        double sum;
    } cases[] = {
        {"a missing-value code is skipped", {"-99", "5"}, false, 1, 5},
        {"every code is skipped", {"-88", "-66", "-77", "2"}, false, 1, 2},
        {"another negative counts by its absolute value", {"-3", "5"}, false, 2, 8},
        {"with negatives allowed the codes count", {"-99", "5"}, true, 2, -94},
        {"empty and non-numeric rows are skipped", {nullptr, "abc", "4"}, false, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for each case, since leftover rows would add to the next count and sum.
        auto table = MesTable();
        for (const char* v : c.values)
            AddMes(*table, v);
        TSummaryStatisticResults r;
        table->CalculateFieldStatistic(0, c.negativeAllowed, r, nullptr);
        EXPECT_EQ(r.Res_Count, c.count);
        EXPECT_DOUBLE_EQ(r.Res_Sum, c.sum);
    }
}

TEST_F(TableStatisticsTest, FieldStatisticDatesAndTheExcludedRow)
{
    auto table = MesTable();
    AddMes(*table, "7", "01.05.2020", "08:00");
    AddMes(*table, "9", "01.05.2020", "08:00");  // same earliest time: the first row wins
    AddMes(*table, "3", "03.05.2020", "10:00");
    AddMes(*table, "9", "03.05.2020", "10:00");  // same latest time and same maximum
    AddMes(*table, "1");                         // undated: counts, gives no date
    // The excluded row holds both the highest value and the latest date. If it were counted, the
    // count would be 6, the last value 100 and the maximum date 9 May.
    TYClass_Record* excluded = AddRow(*table, {"100", nullptr, nullptr, nullptr, "09.05.2020"});

    TSummaryStatisticResults r;
    table->CalculateFieldStatistic(0, false, r, excluded);
    EXPECT_EQ(r.Res_Count, 5);
    EXPECT_DOUBLE_EQ(r.FirstValue, 7);
    EXPECT_DOUBLE_EQ(r.FirstValueDate, Day(2020, 5, 1, 8));
    EXPECT_DOUBLE_EQ(r.LastValue, 3);
    EXPECT_DOUBLE_EQ(r.LastValueDate, Day(2020, 5, 3, 10));
    // The date belongs to the smallest dated value, 3, while Res_Min below is 1 from the undated
    // row. The minimum and its date can thus come from different rows.
    EXPECT_DOUBLE_EQ(r.MinValueDate, Day(2020, 5, 3, 10));
    EXPECT_DOUBLE_EQ(r.MaxValueDate, Day(2020, 5, 1, 8));
    EXPECT_DOUBLE_EQ(r.Res_Min, 1);
}

TEST_F(TableStatisticsTest, MinimumAndMaximumDatesOfValuesBeyondTheOldStartBounds)
{
    // The running extremes began at +-1e27: these values never gave their dates.
    auto table = MesTable();
    // The first row is neither the smallest nor the largest, so its date cannot pass for either
    // result: the minimum must move to the second row and the maximum to the third.
    AddMes(*table, "3E27", "01.05.2020");
    AddMes(*table, "2E27", "02.05.2020");
    AddMes(*table, "5E27", "03.05.2020");
    TSummaryStatisticResults r;
    table->CalculateFieldStatistic(0, true, r, nullptr);
    ASSERT_EQ(r.Res_Count, 3);
    EXPECT_DOUBLE_EQ(r.MinValueDate, Day(2020, 5, 2));
    EXPECT_DOUBLE_EQ(r.MaxValueDate, Day(2020, 5, 3));
}

TEST_F(TableStatisticsTest, StatisticMacros)
{
    auto table = MesTable();
    TYClass_FieldDef* value = table->FieldDefs()->Field(0);
    TYClass_FieldDef* text = table->FieldDefs()->Field(3);
    TYClass_FieldDef* date = table->FieldDefs()->Field(4);
    // Macro names are given in mixed case below ("count", "mean"), as the lookup must not depend
    // on case. An empty format leaves the layout to the field, so a mean of 3 reads "3.00" with
    // two decimals, while "5.3" gives "3.000".
    const auto macro = [&](TYClass_FieldDef* f, int index, const char* name, const char* format = "") {
        return table->CalculateStatisticMacro(f, index, QString::fromUtf8(name), QString::fromUtf8(format),
                                              nullptr);
    };

    // No rows: COUNT is "0", everything else empty.
    EXPECT_EQ(macro(value, 0, "count"), QStringLiteral("0"));
    EXPECT_EQ(macro(value, 0, "MEAN"), QString());
    EXPECT_EQ(macro(value, 0, "PERCENTIL", "50"), QString());
    EXPECT_EQ(macro(text, 3, "FIRST"), QString());
    // Rows without a number count as nothing.
    AddRow(*table, {nullptr, nullptr, nullptr, "first", "02.05.2020"});
    EXPECT_EQ(macro(value, 0, "COUNT"), QStringLiteral("0"));
    EXPECT_EQ(macro(value, 0, "MEAN"), QString());

    // Values without a measurement time have no first or last value and no dates.
    AddRow(*table, {"7"});
    for (const char* name : {"FIRST", "LAST", "FIRSTDATE", "LASTDATE", "MINDATE", "MAXDATE"})
        EXPECT_EQ(macro(value, 0, name), QString()) << name;
    // An undated value still takes part in the results that need no time.
    EXPECT_EQ(macro(value, 0, "MAX"), QStringLiteral("7.00"));
    // Removes the undated 7 again. If it stayed, the cases below would see a count of 3 and a
    // maximum of 7.00.
    table->DeleteRecord(table->GetRecordCount() - 1);

    AddRow(*table, {"2", nullptr, nullptr, "mid", "01.05.2020", "08:00"});
    AddRow(*table, {"4", nullptr, nullptr, "last", "03.05.2020"});
    // Three rows remain: "first" of 2 May without a number, "mid" of 1 May with 2, and "last" of 3
    // May with 4. FIRST on the text and date fields follows row order, giving "first" and 2 May
    // although 1 May is earlier. The value field leaves out the row without a number, so its first
    // date is 1 May.
    const struct {
        TYClass_FieldDef* field;
        int index;
        const char* name;
        const char* format;
        const char* expected;
    } cases[] = {
        {value, 0, "COUNT", "", "2"},
        {value, 0, "mean", "", "3.00"},
        {value, 0, "SUM", "", "6.00"},
        {value, 0, "MAX", "", "4.00"},
        {value, 0, "MEAN", "5.3", "3.000"},
        {value, 0, "FIRSTDATE", "", "01.05.2020"},
        {value, 0, "LASTDATE", "yyyy-mm-dd", "2020-05-03"},
        {value, 0, "NOSUCH", "", ""},
        {value, 0, "PERCENTIL", "100", ""},
        {value, 0, "PERCENTIL", "abc", ""},
        {text, 3, "FIRST", "", "first"},
        {text, 3, "LAST", "", "last"},
        {text, 3, "MEAN", "", ""},
        {date, 4, "FIRST", "", "02.05.2020"},
        {date, 4, "LAST", "dd.mm.yy", "03.05.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.format);
        EXPECT_EQ(macro(c.field, c.index, c.name, c.format), QString::fromUtf8(c.expected));
    }
    // Only asks for some result, so the way the percentile is interpolated is not fixed here.
    EXPECT_FALSE(macro(value, 0, "PERCENTIL", "50").isEmpty());
}

TEST_F(TableStatisticsTest, PercentileNeedsTwoValues)
{
    auto table = MesTable();
    AddMes(*table, "-99");
    // A single value gives 0, not the value itself, so a result of 0 can also mean too few values.
    EXPECT_EQ(table->CalculatePercentil(0, 50), 0);
    AddMes(*table, "1");
    // The markers count here.
    EXPECT_EQ(table->CalculatePercentil(0, 40), -99);
}

TEST_F(TableStatisticsTest, PeriodStatisticByDays)
{
    // Field 0 the date as a day count, 1 the value, 2 mean, 3 min, 4 min date, 5 max, 6 max date.
    auto table = MakeTable({{"DATE", "N", 20, 8},
                            {"VAL", "N", 10, 2},
                            {"MEAN", "N", 10, 2},
                            {"MIN", "N", 10, 2},
                            {"MINDATE", "C", 20, 0},
                            {"MAX", "N", 10, 2},
                            {"MAXDATE", "C", 20, 0}});
    // Made from an empty field list, so the columns read below have to come from the calculation.
    auto result = MakeTable({});
    // Two times fall on 1 May and one on 2 May, which must give two groups. 9:00 is 0.375 of a
    // day, a fraction that binary and decimal both hold exactly, so the comparison of the
    // minimum's date can be strict.
    const double times[] = {Day(2020, 5, 1, 8), Day(2020, 5, 1, 17), Day(2020, 5, 2, 9)};
    const double values[] = {2, 2, 5};
    for (int i = 0; i < 3; ++i) {
        TYClass_Record* row = table->AppendRecord();
        row->SetValueReal(0, times[i]);
        row->SetValueReal(1, values[i]);
    }
    // After the result table come the field indexes for date, value, mean, sum, minimum, its date,
    // maximum, its date and median. -1 stands for a column that is not wanted. The order matters,
    // since every index is a plain integer and a swap would still compile.
    table->CalculateTimeStatistic({tsm_Mean, tsm_Min, tsm_Max}, tiaxrt_days, tiaxp_begin, 0, result.get(), 0,
                                  1, 2, -1, 3, 4, 5, 6, -1);
    // Stops the test here if a group is lacking, before the records are read.
    ASSERT_EQ(result->GetRecordCount(), 2);
    const TYClass_Record* day1 = result->GetRecord(0);
    EXPECT_DOUBLE_EQ(day1->GetValueReal(0), Day(2020, 5, 1));
    EXPECT_DOUBLE_EQ(day1->GetValueReal(2), 2);
    // Both values of the day are 2, so minimum and maximum each occur twice. The date column then
    // holds the number of occurrences instead of a date.
    EXPECT_EQ(day1->GetValue(4), QStringLiteral("2 x"));
    EXPECT_EQ(day1->GetValue(6), QStringLiteral("2 x"));
    const TYClass_Record* day2 = result->GetRecord(1);
    EXPECT_DOUBLE_EQ(day2->GetValueReal(0), Day(2020, 5, 2));
    EXPECT_DOUBLE_EQ(day2->GetValueReal(3), 5);
    // A single minimum names its row's date.
    EXPECT_DOUBLE_EQ(day2->GetValueReal(4), times[2]);

    // Middle keys, and one group for all years.
    auto middle = MakeTable({});
    table->CalculateTimeStatistic({tsm_Sum}, tiaxrt_days, tiaxp_middle, 0, middle.get(), 0, 1, -1, 2, -1, -1,
                                  -1, -1, -1);
    ASSERT_EQ(middle->GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(middle->GetRecord(0)->GetValueReal(0), Day(2020, 5, 1, 12));
    EXPECT_DOUBLE_EQ(middle->GetRecord(0)->GetValueReal(2), 4);
    auto all = MakeTable({});
    // All three rows fall into one group, and the median of 2, 2 and 5 is 2, where the mean would
    // be 3.
    table->CalculateTimeStatistic({tsm_Median}, tiaxrt_allyears, tiaxp_begin, 0, all.get(), 0, 1, -1, -1, -1,
                                  -1, -1, -1, 2);
    ASSERT_EQ(all->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(all->GetRecord(0)->GetValueReal(2), 2);
}

TEST_F(TableStatisticsTest, PeriodKeys)
{
    // The 20 seconds make sure that the minute key really drops them: 17:42:20 begins at 17:42:00,
    // and its middle is 17:42:30.
    const double t = Day(2020, 8, 13, 17, 42) + 20.0 / 86400;  // a Thursday, 17:42:20
    // Middle keys lie half a period after the start for the short ranges: the week from Monday 10
    // August plus 3.5 days is Thursday 12:00. Months and years use a fixed day instead, the 15th
    // and 1 July.
    const struct {
        TTimeRange range;
        TTimeRangePos pos;
        int startMonth;
        double key;
    } cases[] = {
        {tiaxrt_minutes, tiaxp_begin, 0, Day(2020, 8, 13, 17, 42)},
        {tiaxrt_minutes, tiaxp_middle, 0, Day(2020, 8, 13, 17, 42) + 30.0 / 86400},
        {tiaxrt_hours, tiaxp_middle, 0, Day(2020, 8, 13, 17, 30)},
        {tiaxrt_months, tiaxp_middle, 0, Day(2020, 8, 15)},
        {tiaxrt_years, tiaxp_middle, 0, Day(2020, 7, 1)},
        {tiaxrt_years, tiaxp_middle, 11, Day(2019, 1, 1)},
        {tiaxrt_halfyears, tiaxp_begin, 0, Day(2020, 7, 1)},
        {tiaxrt_halfyears, tiaxp_middle, 0, Day(2020, 10, 1)},
        {tiaxrt_halfyears, tiaxp_begin, 4, Day(2020, 1, 1)},   // period month 5
        {tiaxrt_halfyears, tiaxp_middle, 2, Day(2020, 7, 1)},  // period month 7
        {tiaxrt_weeks, tiaxp_begin, 0, Day(2020, 8, 10)},
        {tiaxrt_weeks, tiaxp_middle, 0, Day(2020, 8, 13, 12)},
    };
    for (const auto& c : cases) {
        // Packs the case into one number for the failure message. A start month of 11 runs into
        // the position digit, so read it as a sum.
        SCOPED_TRACE(int(c.range) * 100 + int(c.pos) * 10 + c.startMonth);
        // The tolerance of 1e-9 days is about 0.09 milliseconds, enough for rounding in the day
        // fractions but far below the shortest period.
        EXPECT_NEAR(TimeRangePeriodKey(t, c.range, c.pos, c.startMonth), c.key, 1e-9);
    }
    // A row without a date never opens a period of its own: its key is not
    // above any real key. A week of a day count beyond the calendar neither.
    for (int range = tiaxrt_minutes; range <= tiaxrt_weeks; ++range) {
        SCOPED_TRACE(range);
        // Written as a negated comparison because a key of NaN is acceptable too: NaN > 0 is
        // false, whereas NaN <= 0 would fail.
        EXPECT_FALSE(TimeRangePeriodKey(std::nan(""), TTimeRange(range), tiaxp_middle, 0) > 0);
    }
    // 1e300 fits no integer type, and converting it to one is undefined in C++, so the week
    // calculation has to catch it beforehand and return 0.
    EXPECT_EQ(TimeRangePeriodKey(1e300, tiaxrt_weeks, tiaxp_begin, 0), 0);
    EXPECT_EQ(TimeRangePeriodKey(-1e300, tiaxrt_weeks, tiaxp_begin, 0), 0);
}

TEST_F(TableStatisticsTest, NormalisationAndFrequencySelection)
{
    auto constant = MesTable();
    for (const char* v : {"4", "4", "4"})
        AddMes(*constant, v);
    // Starting at -1 shows that the call writes both results even when there is nothing to scale.
    double scale = -1, minimum = -1;
    constant->Normiere(0, scale, minimum);
    // A constant series has a range of 0, by which nothing can be divided. Scale 0 reports this,
    // and the values stay as they were.
    EXPECT_EQ(scale, 0);
    EXPECT_EQ(minimum, 4);
    EXPECT_EQ(Column(*constant, 0), (QStringList{"4", "4", "4"}));

    auto series = MesTable();
    for (const char* v : {"2", "6", "4"})
        AddMes(*series, v);
    series->Normiere(0);
    // Each value becomes its distance from the minimum divided by the range: for 4 that is (4 - 2)
    // / (6 - 2) = 0.5.
    EXPECT_EQ(Column(*series, 0), (QStringList{"0", "1", "0.5"}));

    // Dates 0, 1, 5, 6 with the window 1..2: all stay, 1 and 6 are marked.
    auto frequency = MesTable();
    for (const char* v : {"0", "1", "5", "6"})
        AddMes(*frequency, v);
    // Each flag says whether the bound after it is included. The spacings are 1, 4 and 1, and a
    // row stays if the spacing to either neighbour fits. The later row of a fitting pair gets a
    // "1" in field 4, which replaces any date there.
    frequency->SelectByMesFrequency(0, true, 1, true, 2);
    EXPECT_EQ(Column(*frequency, 0), (QStringList{"0", "1", "5", "6"}));
    EXPECT_EQ(Column(*frequency, 4), (QStringList{"", "1", "", "1"}));

    // Exclusive bounds: no spacing lies in ]1, 2[, every row goes.
    auto exclusive = MesTable();
    for (const char* v : {"0", "1", "5", "6", "7.5"})
        AddMes(*exclusive, v);
    // The spacings are 1, 4, 1 and 1.5. With both bounds excluded only 1.5 fits, so 6 and 7.5 stay
    // and the other rows go.
    exclusive->SelectByMesFrequency(0, false, 1, false, 2);
    EXPECT_EQ(Column(*exclusive, 0), (QStringList{"6", "7.5"}));

    // Long series: dates 0, 1, 10, 11, 20 ... keep every pair, the second
    // row marked; dates 10 apart lose every row. 20,000 rows: work that grew
    // with the square of the rows would take minutes under the sanitizers.
    constexpr int count = 20000;
    auto pairs = MesTable();
    for (int i = 0; i < count; ++i)
        pairs->AppendRecord()->SetValueInt(0, (i / 2) * 10 + i % 2);
    pairs->SelectByMesFrequency(0, true, 1, true, 2);
    ASSERT_EQ(pairs->GetRecordCount(), count);
    // The last row is 99991, the second of its pair, so it carries the mark.
    EXPECT_EQ(pairs->GetRecord(count - 1)->GetValue(4), QStringLiteral("1"));
    auto sparse = MesTable();
    for (int i = 0; i < count; ++i)
        sparse->AppendRecord()->SetValueInt(0, i * 10);
    sparse->SelectByMesFrequency(0, true, 1, true, 2);
    EXPECT_EQ(sparse->GetRecordCount(), 0);
}

TEST_F(TableStatisticsTest, FormulaPerRowKeepsFailedRows)
{
    auto table = MesTable();
    // The element type is spelled out because a braced list mixing string literals and nullptr has
    // no common type to deduce.
    for (const char* v : std::initializer_list<const char*>{"3", "-2", "abc", nullptr, "1"})
        AddMes(*table, v);
    // Both spellings of the placeholder are replaced, so each number is tripled: 3 gives 9 and -2
    // gives -6.
    table->CalculateSimpleParamFormel(QStringLiteral("$param$ * 2 + $PARAM$"), 0);
    // A negative value works as a number; a text that is no number, and no
    // value, fail and keep what they had.
    EXPECT_EQ(Column(*table, 0), (QStringList{"9", "-6", "abc", "", "3"}));
    // Works on the results of the first formula. Row 1 now holds -6, which has no real logarithm,
    // so the row keeps its text.
    table->CalculateSimpleParamFormel(QStringLiteral("ln($PARAM$)"), 0);
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("-6"));
}

TEST_F(TableStatisticsTest, ParameterAndRangeStatistics)
{
    auto table = MakeTable({{"X", "N", 10, 2}, {"Y", "N", 10, 2}});
    // The first pair sets the element type; the braces after it convert to that.
    for (auto [x, y] : {std::pair{"-0.5", "10"}, {"0", "2"}, {"0.5", "4"}, {"1.5", "99"}})
        AddRow(*table, {x, y});
    TSummaryStatisticResults r;
    // NaN stands for a minimum not yet known and is replaced by -0.5. The given maximum of 0.2 is
    // a running one and is raised to 1.5, so one pair of variables can gather the limits over
    // several calls.
    double globalMin = std::nan(""), globalMax = 0.2;
    table->CalculateParameterStatistic(0, 1, r, globalMin, globalMax);
    EXPECT_EQ(r.Res_Count, 4);
    EXPECT_EQ(globalMin, -0.5);
    EXPECT_EQ(globalMax, 1.5);
    EXPECT_EQ(r.WeightedAvarageX.size(), 4u);

    // Only x 0 and 0.5 count; -0.5 and 1.5 lie outside the range. The sum of 2 + 4 = 6 also shows
    // that r starts afresh, as it still held the results of all four rows.
    EXPECT_EQ(table->CalculateRangeStatistic(0, 1, r, true), 2);
    EXPECT_DOUBLE_EQ(r.Res_Sum, 6);
    EXPECT_EQ(r.SerieMinX, 0);
    EXPECT_EQ(r.SerieMaxX, 0.5);
    auto empty = MakeTable({{"X", "N", 10, 2}});
    EXPECT_EQ(empty->CalculateRangeStatistic(0, 1, r, false), 0);
}

// Device x = 100 x, device y = 10 y + 50 (so world 0 lies at 50).
class LinearWorld : public IQuarvoChartWorld {
public:
    // Rounds before the cast: 0.29 * 100 is slightly below 29 in binary, and a bare cast would
    // give 28.
    qint32 ConWX(double AX) const override { return qint32(std::lround(AX * 100)); }
    // The offset of 50 keeps world 0 away from device 0, so mirroring about the wrong line would
    // show in the expected points.
    qint32 ConWY(double AY) const override { return qint32(std::lround(AY * 10 + 50)); }
};

TEST_F(TableStatisticsTest, CurvePointsAreClippedToTheChart)
{
    // The chart spans x 0 to 1, and a line crossing an edge is cut there by interpolation. From
    // (-1, 0) to (0.5, 3) the line has y 2 at x 0, which gives device y 50 - 20 = 30. From (0.5,
    // 3) to (2, 6) it has y 4 at x 1, giving 10.
    LinearWorld world;
    // Runs one curve through new tables and returns each point as "x/y/kind". With ToEnd the last
    // y is carried on to x 1, as in "100/30/0" after "50/30/1".
    const auto points = [&](std::initializer_list<std::initializer_list<const char*>> Rows, bool Stair,
                            bool ToEnd) {
        auto curve = MakeTable(
            {{"X", "N", 10, 3}, {"Y", "N", 10, 3}, {"A", "C", 1, 0}, {"B", "C", 1, 0}, {"KIND", "N", 5, 0}});
        for (const auto& r : Rows)
            AddRow(*curve, r);
        auto out = MakeTable({});
        curve->CalculateCurvePoints(world, out.get(), Stair, ToEnd);
        QStringList result;
        // The output keeps device y in field 0 and device x in field 1, the reverse of the input
        // columns, so the text is put together as field 1, field 0, field 4.
        for (int i = 0; i < out->GetRecordCount(); ++i)
            result << out->GetRecord(i)->GetValue(1) + QLatin1Char('/') + out->GetRecord(i)->GetValue(0) +
                          QLatin1Char('/') + out->GetRecord(i)->GetValue(4);
        return result;
    };
    // Device y is mirrored about world 0: 2 * 50 - (10 y + 50) = 50 - 10 y.
    EXPECT_EQ(points({{"-1", "0", nullptr, nullptr, "0"},
                      {"0.5", "3", nullptr, nullptr, "1"},
                      {"2", "6", nullptr, nullptr, "1"}},
                     false, false),
              (QStringList{"0/30/0", "50/20/1", "100/10/1"}));
    // The walk ends before the chart's end: a last point at x 1.
    EXPECT_EQ(points({{"0", "1", nullptr, nullptr, "1"}, {"0.5", "2", nullptr, nullptr, "1"}}, false, true),
              (QStringList{"0/40/1", "50/30/1", "100/30/0"}));
    // Stairs: after a point of kind 0 a step at the new x with the old y;
    // a kind 2 moves to the step; at x 1 only the step remains.
    EXPECT_EQ(points({{"0", "1", nullptr, nullptr, "0"},
                      {"0.5", "2", nullptr, nullptr, "2"},
                      {"1", "4", nullptr, nullptr, "1"}},
                     true, false),
              (QStringList{"0/40/0", "50/40/2", "50/30/0", "100/30/0"}));
}

}  // namespace
