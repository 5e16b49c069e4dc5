// The calculations of time-line series: aggregation by time stamp and as
// stacks, the data span without data, the chart positions and the curve-
// break marks.
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/Quarvo_TimeLineSeriesCalc.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <cmath>
#include <limits>

namespace time_line_series_calc {

using TimeLineSeriesCalc = ChartsTest;

double At(int Y, int M, int D, int H = 0, int Min = 0)
{
    return DateTimeToChartTime(QDateTime(QDate(Y, M, D), QTime(H, Min), Qt::UTC));
}

QStringList PointTexts(const TTimeLinePoints& Points)
{
    QStringList Out;
    for (const TTimeLinePoint& P : Points)
        Out << ChartTimeToDateTime(P.Time).toString(QStringLiteral("hh:mm")) + "=" + P.Value;
    return Out;
}

TEST_F(TimeLineSeriesCalc, AggregationJoinsOnEqualTimeStamps)
{
    const TTimeLinePoints a{{At(2024, 5, 2, 8, 0), "2"}};
    const TTimeLinePoints b{{At(2024, 5, 2, 8, 5), "4"}};
    TTimeLineAggregationInput input;
    input.Sources = {&a, &b};
    EXPECT_TRUE(CalcTimeLineAggregation(input).isEmpty()) << "no time stamp both share";
    input.Option = tlago_AllValues;
    EXPECT_EQ(PointTexts(CalcTimeLineAggregation(input)), QStringList({"08:00=2.000000", "08:05=4.000000"}));

    // A time an hour-shift of doubles would miss is the same millisecond;
    // later times come first in a source and are sorted out; empty values
    // count as missing.
    const double t = At(2024, 5, 2, 9, 0);
    const TTimeLinePoints c{{t + 1.0 / 24, "9"}, {t, "1"}, {t + 2.0 / 24, ""}};
    const TTimeLinePoints d{{At(2024, 5, 2, 10, 0), "3"}, {At(2024, 5, 2, 9, 0), "5"}, {t + 2.0 / 24, "7"}};
    struct Case {
        TStatisticMethod Method;
        TTimeLineAggregationOption Option;
        QStringList Expected;
    };
    const Case cases[] = {
        {tsm_Mean, tlago_EqualTimeStamp, {"09:00=3.000000", "10:00=6.000000"}},
        {tsm_Sum, tlago_EqualTimeStamp, {"09:00=6.000000", "10:00=12.000000"}},
        {tsm_Min, tlago_EqualTimeStamp, {"09:00=1.000000", "10:00=3.000000"}},
        {tsm_Max, tlago_EqualTimeStamp, {"09:00=5.000000", "10:00=9.000000"}},
        {tsm_Diff, tlago_EqualTimeStamp, {"09:00=-4.000000", "10:00=6.000000"}},
        {tsm_Median, tlago_AllValues, {"09:00=3.000000", "10:00=6.000000", "11:00=7.000000"}},
        {tsm_Mean, tlago_AllValues, {"09:00=3.000000", "10:00=6.000000", "11:00=7.000000"}},
    };
    for (const Case& k : cases) {
        TTimeLineAggregationInput in;
        in.Sources = {&c, &d};
        in.Statistic = k.Method;
        in.Option = k.Option;
        EXPECT_EQ(PointTexts(CalcTimeLineAggregation(in)), k.Expected) << int(k.Method);
    }

    // The time range keeps its bounds.
    TTimeLineAggregationInput ranged;
    ranged.Sources = {&c, &d};
    ranged.UseTimeRange = true;
    ranged.Start = t;
    ranged.End = t + 1.0 / 24;
    ranged.Option = tlago_AllValues;
    EXPECT_EQ(PointTexts(CalcTimeLineAggregation(ranged)), QStringList({"09:00=3.000000", "10:00=6.000000"}));

    // Without sources, nothing; NaN times never enter.
    const TTimeLinePoints nan{{std::numeric_limits<double>::quiet_NaN(), "1"}};
    TTimeLineAggregationInput none;
    EXPECT_TRUE(CalcTimeLineAggregation(none).isEmpty());
    none.Sources = {&nan};
    none.Option = tlago_AllValues;
    EXPECT_TRUE(CalcTimeLineAggregation(none).isEmpty());
}

TEST_F(TimeLineSeriesCalc, Stacks)
{
    const double t = At(2024, 5, 2, 8);
    const TTimeLinePoints s1{{t, "1"}}, s2{{t, "2"}}, s3{{t, "3"}}, gap{{t + 1, "5"}};
    TTimeLineAggregationInput input;
    input.Statistic = tsm_Stack;
    input.Sources = {&s1, &s2, &s3};
    EXPECT_EQ(PointTexts(CalcTimeLineAggregation(input)),
              QStringList({"08:00=1.000000", "08:00=3.000000", "08:00=6.000000"}));
    input.BarStack = true;
    EXPECT_EQ(PointTexts(CalcTimeLineAggregation(input)),
              QStringList({"08:00=1.000000", "08:00=2.000000", "08:00=3.000000"}));

    // With all values, a missing layer counts 0.
    input.BarStack = false;
    input.Option = tlago_AllValues;
    input.Sources = {&s1, &gap};
    EXPECT_EQ(PointTexts(CalcTimeLineAggregation(input)),
              QStringList({"08:00=1.000000", "08:00=1.000000", "08:00=0.000000", "08:00=5.000000"}));

    // A stack that lists itself gives nothing.
    input.ListsItself = true;
    EXPECT_TRUE(CalcTimeLineAggregation(input).isEmpty());
}

TEST_F(TimeLineSeriesCalc, DataSpan)
{
    double min = 0, max = 0;
    // No series, or only series without data: five years either side of
    // the clock's year (2024).
    for (const QVector<std::pair<double, double>>& spans :
         {QVector<std::pair<double, double>>{}, QVector<std::pair<double, double>>{{1, 0}}}) {
        TimeLineDataSpan(spans, min, max);
        EXPECT_EQ(min, At(2019, 1, 1));
        EXPECT_EQ(max, At(2029, 12, 31));
    }
    TimeLineDataSpan({{At(2020, 3, 1), At(2021, 1, 1)}, {1, 0}, {At(2019, 7, 1), At(2020, 1, 1)}}, min, max);
    EXPECT_EQ(min, At(2019, 7, 1));
    EXPECT_EQ(max, At(2021, 1, 1));
}

TEST_F(TimeLineSeriesCalc, PositionsAndCurveBreaks)
{
    // Four decimals, halves to even.
    EXPECT_EQ(TimeLinePosition(0.00125, 0, 1), 0.0012);
    EXPECT_EQ(TimeLinePosition(0.00135, 0, 1), 0.0014);
    EXPECT_EQ(TimeLinePosition(15, 10, 20), 0.25);

    struct Case {
        QVector<double> Times;
        double D;
        QVector<quint8> Marks;
    };
    const Case cases[] = {
        {{0, 1, 10, 11, 30}, 5, {0, 1, 0, 1, 2}},
        {{0, 10, 11}, 5, {2, 0, 1}},
        {{0}, 5, {0}},
        {{0, 10, 11}, 0, {0, 0, 0}},  // a break length of 0 breaks nothing
        {{}, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurveBreakMarks(c.Times, c.D), c.Marks) << c.Times.size();

    double minX = -1, maxX = -1;
    FixedLineExtent(true, 5, 8, 10, 20, minX, maxX);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, -0.1);
    FixedLineExtent(true, 40, 50, 10, 20, minX, maxX);
    EXPECT_EQ(minX, 1);
    EXPECT_EQ(maxX, 2);
    FixedLineExtent(false, 40, 50, 10, 20, minX, maxX);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 1);
}

// Empty values break the curve: the record kept before a run of them is
// the run's end, once; a leading run marks nothing.
TEST_F(TimeLineSeriesCalc, EmptyValuesBreakTheCurve)
{
    TTimeLinePoints points{{0, ""}, {1, "1"}, {2, "2"}, {3, ""}, {4, " "}, {5, "5"}, {6, ""}};
    QVector<quint8> marks;
    CheckLineBreakNULL(points, marks);
    QVector<double> times;
    for (const TTimeLinePoint& p : points)
        times << p.Time;
    EXPECT_EQ(times, QVector<double>({1, 2, 5}));
    EXPECT_EQ(marks, QVector<quint8>({0, 1, 1}));

    // Marks already set stay with their records.
    TTimeLinePoints more{{0, "1"}, {1, ""}, {2, "3"}};
    QVector<quint8> given{2, 0, 2};
    CheckLineBreakNULL(more, given);
    EXPECT_EQ(given, QVector<quint8>({1, 2}));
}

}  // namespace time_line_series_calc
