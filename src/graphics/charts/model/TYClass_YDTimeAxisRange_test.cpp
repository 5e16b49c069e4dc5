// The time-axis range: the final start and end from the data and the
// rules, on whole milliseconds and with the program clock the fixture sets
// (17 May 2024, 14:30); the defaults of range, scale and text; the frames
// by owner.
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"

#include <cmath>
#include <limits>

namespace {

using TimeAxisRange = ChartsTest;

// The parts left out mean midnight, so the expectations below can be written as calendar moments
// instead of day numbers.
double At(int Y, int M, int D, int H = 0, int Min = 0, int S = 0, int MS = 0)
{
    return DateTimeToChartTime(QDateTime(QDate(Y, M, D), QTime(H, Min, S, MS)));
}

// A time as text to the millisecond, for failure messages and exact
// comparisons.
QString Text(double Days)
{
    // NaN compares unequal to itself, so a missing bound gets a fixed text. Two missing bounds
    // then match as strings, where EXPECT_EQ on the doubles would fail.
    if (!std::isfinite(Days)) return QStringLiteral("no time");
    return ChartTimeToDateTime(Days).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// Day 0 is 30 December 1899. Below it the day value and the elapsed time run apart, so the
// conversions are checked in both directions on that side.
TEST_F(TimeAxisRange, DaysAndMillisecondsOnBothSidesOfTheEpoch)
{
    // 29 December 1899, 06:00 is -1.25: the fraction counts forwards.
    EXPECT_EQ(Text(-1.25), "1899-12-29 06:00:00.000");
    EXPECT_EQ(At(1899, 12, 29, 6), -1.25);
    // The millisecond count is linear where the day value is not: 06:00 on 29 December lies 18
    // hours before day 0, while -1.25 times 24 hours would give -30.
    EXPECT_EQ(ChartTimeToMSecs(-1.25), -18 * 3600 * 1000LL);
    // The way back has to undo the same rule: -18 hours must become day -1 plus a quarter, not
    // -0.75.
    EXPECT_EQ(MSecsToChartTime(ChartTimeToMSecs(-1.25)), -1.25);
    EXPECT_EQ(At(1899, 12, 30), 0);
    EXPECT_EQ(At(2024, 5, 17, 12), 45429.5);
    EXPECT_EQ(Text(ChartTimeNow()), "2024-05-17 14:30:00.000") << "the fixture's clock";
}

// The rules in turn, each against the Part's example.
TEST_F(TimeAxisRange, FinalStartAndEndFromTheRules)
{
    // One row holds the settings of both bounds, the limits of the data and the expected outcome.
    // The expected bounds are texts, so a failure shows a date and a missing time can be compared
    // too.
    struct Case {
        const char* Name;
        TTisType StartType, EndType;
        TTimeRange StartUnit, EndUnit;
        // These counts are cast to quint8 when they are set, so a new row must stay within 0 to
        // 255.
        int StartN, EndN;
        bool StartRound, EndRound;
        double StartAbsolute, EndAbsolute;
        // The minimum stands first here, but FinalStartEnd takes the maximum first; the call below
        // swaps them.
        double DataMin, DataMax;
        bool Valid;
        const char* Start;
        const char* End;
    };
    const double t = At(2024, 3, 1, 10);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A relative bound is counted from the other bound, then rounded outwards if asked: a start
    // down, an end up. Three months before 17 May is 17 February, rounded to 1 February. Two days
    // after 1 March 10:00 is 3 March 10:00, rounded to 4 March 00:00. One week after Wednesday 15
    // May is 22 May, rounded to Monday 27 May.
    const Case cases[] = {
        {"data range", tiaxt_auto, tiaxt_auto, tiaxrt_months, tiaxrt_months, 3, 3, false, false, 0, 0,
         At(2024, 1, 1), At(2024, 2, 1), true, "2024-01-01 00:00:00.000", "2024-02-01 00:00:00.000"},
        {"one measurement: 15 days either side", tiaxt_auto, tiaxt_auto, tiaxrt_months, tiaxrt_months, 3, 3,
         false, false, 0, 0, t, t, true, "2024-02-15 10:00:00.000", "2024-03-16 10:00:00.000"},
        {"three months before now, rounded", tiaxt_relativ, tiaxt_now, tiaxrt_months, tiaxrt_months, 3, 3,
         true, false, 0, 0, t, t, true, "2024-02-01 00:00:00.000", "2024-05-17 14:30:00.000"},
        {"three months before now", tiaxt_relativ, tiaxt_now, tiaxrt_months, tiaxrt_months, 3, 3, false,
         false, 0, 0, t, t, true, "2024-02-17 14:30:00.000", "2024-05-17 14:30:00.000"},
        {"two days after the start, rounded up", tiaxt_auto, tiaxt_relativ, tiaxrt_days, tiaxrt_days, 0, 2,
         false, true, 0, 0, t, At(2024, 6, 1), true, "2024-03-01 10:00:00.000", "2024-03-04 00:00:00.000"},
        {"ten minutes after 08:00:30, rounded up", tiaxt_auto, tiaxt_relativ, tiaxrt_minutes, tiaxrt_minutes,
         0, 10, false, true, 0, 0, At(2024, 3, 1, 8, 0, 30), At(2024, 6, 1), true, "2024-03-01 08:00:30.000",
         "2024-03-01 08:11:00.000"},
        {"hours back from an absolute end, rounded", tiaxt_relativ, tiaxt_absolut, tiaxrt_hours, tiaxrt_hours,
         5, 0, true, false, 0, At(2024, 3, 1, 10, 45, 12), 0, 0, true, "2024-03-01 05:00:00.000",
         "2024-03-01 10:45:12.000"},
        {"years back from the data end, rounded", tiaxt_relativ, tiaxt_auto, tiaxrt_years, tiaxrt_years, 2, 0,
         true, false, 0, 0, 0, At(2024, 8, 20), true, "2022-01-01 00:00:00.000", "2024-08-20 00:00:00.000"},
        // The day is clamped to the target month (31 March - 1 month).
        {"a month back from 31 March", tiaxt_relativ, tiaxt_absolut, tiaxrt_months, tiaxrt_months, 1, 0,
         false, false, 0, At(2024, 3, 31, 12), 0, 0, true, "2024-02-29 12:00:00.000",
         "2024-03-31 12:00:00.000"},
        {"a month after 31 January, rounded up", tiaxt_absolut, tiaxt_relativ, tiaxrt_months, tiaxrt_months,
         0, 1, false, true, At(2023, 1, 31), 0, 0, 0, true, "2023-01-31 00:00:00.000",
         "2023-03-01 00:00:00.000"},
        // Weeks step by seven days; rounded to Monday 00:00.
        {"two weeks back from a Friday", tiaxt_relativ, tiaxt_now, tiaxrt_weeks, tiaxrt_weeks, 2, 0, false,
         false, 0, 0, 0, 0, true, "2024-05-03 14:30:00.000", "2024-05-17 14:30:00.000"},
        {"two weeks back, rounded", tiaxt_relativ, tiaxt_now, tiaxrt_weeks, tiaxrt_weeks, 2, 0, true, false,
         0, 0, 0, 0, true, "2024-04-29 00:00:00.000", "2024-05-17 14:30:00.000"},
        {"a week after, rounded up", tiaxt_absolut, tiaxt_relativ, tiaxrt_weeks, tiaxrt_weeks, 0, 1, false,
         true, At(2024, 5, 15, 9), 0, 0, 0, true, "2024-05-15 09:00:00.000", "2024-05-27 00:00:00.000"},
        // A unit that is no relative step leaves the caller's start.
        {"half years leave the start", tiaxt_relativ, tiaxt_now, tiaxrt_halfyears, tiaxrt_months, 1, 0, true,
         false, 0, 0, 0, 0, true, "2024-01-10 00:00:00.000", "2024-05-17 14:30:00.000"},
        {"absolute bounds in the wrong order", tiaxt_absolut, tiaxt_absolut, tiaxrt_months, tiaxrt_months, 3,
         3, false, false, At(2025, 1, 1), At(2024, 1, 1), 0, 0, false, "2025-01-01 00:00:00.000",
         "2024-01-01 00:00:00.000"},
        {"equal absolute bounds", tiaxt_absolut, tiaxt_absolut, tiaxrt_months, tiaxrt_months, 3, 3, false,
         false, At(2024, 1, 1), At(2024, 1, 1), 0, 0, false, "2024-01-01 00:00:00.000",
         "2024-01-01 00:00:00.000"},
        // A bound that is no number makes no range (also after the widening
        // of an automatic one).
        {"no data start", tiaxt_auto, tiaxt_auto, tiaxrt_months, tiaxrt_months, 3, 3, false, false, 0, 0, nan,
         At(2024, 1, 1), false, "no time", "2024-01-01 00:00:00.000"},
        {"no data at all", tiaxt_auto, tiaxt_auto, tiaxrt_months, tiaxrt_months, 3, 3, false, false, 0, 0,
         nan, nan, false, "no time", "no time"},
        {"relative from no end", tiaxt_relativ, tiaxt_auto, tiaxrt_days, tiaxrt_days, 3, 3, false, false, 0,
         0, 0, nan, false, "no time", "no time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new range for every row, so that no setting or result of the row before can satisfy an
        // expectation.
        auto range = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
        range->SetStartType(c.StartType);
        range->SetEndType(c.EndType);
        range->SetStartRelativeType(c.StartUnit);
        range->SetEndRelativeType(c.EndUnit);
        range->SetStartRelative(quint8(c.StartN));
        range->SetEndRelative(quint8(c.EndN));
        range->SetStartRelativeRound(c.StartRound);
        range->SetEndRelativeRound(c.EndRound);
        range->SetStartAbsolute(c.StartAbsolute);
        range->SetEndAbsolute(c.EndAbsolute);
        // The caller's own bounds go in as 10 and 20 January. They differ from what the rules
        // compute, so a rule that leaves the start alone shows up as 10 January, as in the
        // half-year row.
        double start = At(2024, 1, 10);
        double end = At(2024, 1, 20);
        const bool valid = range->FinalStartEnd(start, end, c.DataMax, c.DataMin);
        EXPECT_EQ(valid, c.Valid);
        // With these rules the stored flag agrees with the return value;
        // BothRulesRelativeComputeNothing shows where the two part.
        EXPECT_EQ(range->ValidAuto, c.Valid);
        EXPECT_EQ(Text(start), c.Start);
        EXPECT_EQ(Text(end), c.End);
        // The range keeps the same bounds it hands back to the caller, even when they form no
        // valid range.
        EXPECT_EQ(Text(range->FinalStart), c.Start);
        EXPECT_EQ(Text(range->FinalEnd), c.End);
        // The recorded minimum is the data's own, before any widening: with one measurement it
        // stays 1 March 10:00 although the start moves to 15 February. Comparing texts also covers
        // the NaN rows.
        EXPECT_EQ(Text(range->MinRange), Text(c.DataMin));
    }
}

// Ten minutes after 08:00:30 is 08:10:30, which rounds up to 08:11:00.
TEST_F(TimeAxisRange, TheRoundedEndIsExactToTheMillisecond)
{
    auto range = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    range->SetEndType(tiaxt_relativ);
    range->SetEndRelativeType(tiaxrt_minutes);
    range->SetEndRelative(10);
    range->SetEndRelativeRound(true);
    double start = 0, end = 0;
    // The start is automatic and comes from the minimum. The end is counted from that start, so
    // the maximum of 0 has no influence.
    ASSERT_TRUE(range->FinalStartEnd(start, end, 0, At(2024, 3, 1, 8, 0, 30)));
    EXPECT_EQ(ChartTimeToMSecs(end), ChartTimeToMSecs(At(2024, 3, 1, 8, 11)));
    // Stricter than the line before: the end must be the very double the date conversion yields,
    // with no error left over from adding fractions of a day.
    EXPECT_EQ(end, At(2024, 3, 1, 8, 11));
}

// Each bound would be counted from the other, so there is no fixed point to begin from. The call
// refuses and leaves the bounds as they were.
TEST_F(TimeAxisRange, BothRulesRelativeComputeNothing)
{
    auto range = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    range->SetStartType(tiaxt_relativ);
    range->SetEndType(tiaxt_relativ);
    // A marker value: it would be overwritten if the call stored a result after all.
    range->FinalStart = 5;
    double start = 1, end = 2;
    EXPECT_FALSE(range->FinalStartEnd(start, end, 200, 100));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(range->FinalStart, 5);
    // The flag keeps its initial true although the call returned false, so a caller has to go by
    // the return value here.
    EXPECT_TRUE(range->ValidAuto) << "nothing else changes";
    // The limits of the data are recorded even though no bounds are computed.
    EXPECT_EQ(range->MinRange, 100);
    EXPECT_EQ(range->MaxRange, 200);
    EXPECT_FALSE(range->CanCalulate(200, 100));
}

// The expected defaults are spelled out because settings that are never assigned rely on them. The
// final end depends on the clock, so it holds only with the fixture's fixed time.
TEST_F(TimeAxisRange, DefaultsScaleTextAndFrames)
{
    auto range = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    EXPECT_EQ(range->StartType(), tiaxt_auto);
    EXPECT_EQ(range->EndType(), tiaxt_auto);
    EXPECT_EQ(Text(range->StartAbsolute()), "2024-01-01 00:00:00.000");
    EXPECT_EQ(Text(range->EndAbsolute()), "2025-01-01 00:00:00.000");
    EXPECT_EQ(range->StartRelativeType(), tiaxrt_months);
    EXPECT_EQ(range->StartRelative(), 3);
    EXPECT_EQ(range->EndRelative(), 3);
    EXPECT_EQ(range->StiffRecordType(), srt_First);
    EXPECT_EQ(range->FinalStart, 0);
    EXPECT_EQ(Text(range->FinalEnd), "2024-05-17 14:30:00.000");
    EXPECT_TRUE(range->ValidAuto);
    EXPECT_TRUE(range->IsInRange());
    EXPECT_EQ(range->GetUserClassName(), "Time interval");
    EXPECT_EQ(range->GetImageIndex(), 139);
    // The length of an automatic range of ten days.
    EXPECT_EQ(range->GetOutHorScale(At(2024, 1, 11), At(2024, 1, 1)), 10);

    auto scale = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisScale>();
    EXPECT_EQ(scale->AnzahlHaupt(), 10);
    EXPECT_EQ(scale->AnzahlTeil(), 1);
    EXPECT_FALSE(scale->LogScale());

    auto text = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisText>();
    EXPECT_EQ(text->DateTimeFormat(), "DD.MM.YYYY");
    EXPECT_EQ(text->RelativeMode(), tiaxrt_days);
    // The angle counts in tenths of a degree: 3150 is 315 degrees.
    EXPECT_EQ(text->Font()->FontAngle(), 3150);
    EXPECT_TRUE(text->FinalDrawStartEnd());
    // Relative mode alone switches the start and end labels off; the flag for drawing them is
    // still set at this point.
    text->SetTextMode(tatm_relative);
    EXPECT_FALSE(text->FinalDrawStartEnd());
    // Back in absolute mode, the flag is the one thing left that can turn the labels off.
    text->SetTextMode(tatm_absolute);
    text->SetDoDrawStartEnd(false);
    EXPECT_FALSE(text->FinalDrawStartEnd());

    // The frames by owner, and the logarithmic scale of the owning axis.
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    // The qualified call bypasses the virtual dispatch and gives the base class's answer. Class
    // infos are compared by address, so identity is what counts below.
    const TY_ClassInfo& own = range->TY_Quarvo::GetFrameClass(nullptr);
    EXPECT_EQ(&chart->Histogram()->GetYDTimeAxisRange()->GetFrameClass(nullptr),
              &TYFrame_TimeRangeAxisSum::QClass);
    EXPECT_EQ(&chart->Boxplot()->GetYDTimeAxisRange()->GetFrameClass(nullptr),
              &TYFrame_TimeRangeAxisSum::QClass);
    EXPECT_EQ(&chart->StiffChart()->YDTimeAxisRange()->GetFrameClass(nullptr),
              &TYFrame_StiffTimeRange::QClass);
    TYClass_YDTimeLineAxis* axis = chart->TimeLineChart()->TimeAxis();
    // An axis range owned by a time-line axis gets the same frame as a range without an owner.
    EXPECT_EQ(&axis->AxisRange()->GetFrameClass(nullptr), &own);
    EXPECT_FALSE(axis->AxisRange()->IsLogScale());
    // The range has no logarithmic setting of its own here: changing the scale of the owning axis
    // changes the range's answer.
    axis->AxisScale()->SetLogScale(true);
    EXPECT_TRUE(axis->AxisRange()->IsLogScale());
    EXPECT_FALSE(range->IsLogScale()) << "without a time-line axis";
}

}  // namespace
