// The calculated lines' values and legend texts over a series of water
// levels, against a direct computation, and the macro lines' range.
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"
#include "graphics/charts/model/Quarvo_TimeLineTrend.h"
#include "graphics/charts/numeric/TCurveFitCalculator.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace time_line_special_calc {

using TimeLineSpecialCalc = ChartsTest;

// Two years of weekly water levels (m below ground) with a seasonal swing.
TYD_ValueArray WaterLevels()
{
    TYD_ValueArray Levels;
    for (int Week = 0; Week < 104; ++Week)
        Levels.push_back(std::round((3.2 + 0.45 * std::sin(Week * 2 * M_PI / 52) + 0.002 * Week) * 100) /
                         100);
    return Levels;
}

TEST_F(TimeLineSpecialCalc, ValueLinesEqualADirectComputation)
{
    const TYD_ValueArray levels = WaterLevels();
    TSummaryStatisticResults stats;
    stats.ResetValues();
    CalculateSummaryStatistic(levels, stats);

    TYD_ValueArray sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / levels.size();
    const double median = (sorted[51] + sorted[52]) / 2;
    EXPECT_EQ(TimeLineSpecialValue(tlsl_min, stats), sorted.front());
    EXPECT_EQ(TimeLineSpecialValue(tlsl_max, stats), sorted.back());
    EXPECT_NEAR(*TimeLineSpecialValue(tlsl_mean, stats), mean, 1e-12);
    EXPECT_NEAR(*TimeLineSpecialValue(tlsl_median, stats), median, 1e-12);

    // Trend lines have no value of this kind; statistics without values none.
    EXPECT_FALSE(TimeLineSpecialValue(tlsl_TrendLinear, stats));
    TSummaryStatisticResults empty;
    empty.ResetValues();
    EXPECT_FALSE(TimeLineSpecialValue(tlsl_mean, empty));
    // A macro line's value when the macro gave a number.
    EXPECT_EQ(TimeLineSpecialValue(tlsl_macro, empty, 12.5, true), 12.5);
    EXPECT_FALSE(TimeLineSpecialValue(tlsl_macro, stats, 12.5, false));
}

TEST_F(TimeLineSpecialCalc, LegendTexts)
{
    // A minimum of exactly -1 is a value and gets its legend text.
    TSummaryStatisticResults stats;
    stats.ResetValues();
    CalculateSummaryStatistic({-1.0, 2.0, 4.0}, stats);
    EXPECT_EQ(TimeLineSpecialLegendText(QStringLiteral("Min $%trendformula$ m"),
                                        TimeLineSpecialValue(tlsl_min, stats)),
              "Min -1 m");
    // 12 significant digits in the locale's separator, every placeholder.
    TQuarvoFormatSettings comma = QuarvoFormatSettings();
    comma.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(TimeLineSpecialLegendText(QStringLiteral("$%TrendFormula$ / $%TRENDFORMULA$"), 2.0 / 3, comma),
              "0,666666666667 / 0,666666666667");
    // Without a value the text stays.
    EXPECT_EQ(TimeLineSpecialLegendText(QStringLiteral("Mean $%TRENDFORMULA$"), std::nullopt),
              "Mean $%TRENDFORMULA$");
}

TEST_F(TimeLineSpecialCalc, MacroLinesWidenTheAxis)
{
    double min = 0, max = 0;
    EXPECT_FALSE(TimeLineMacroMinMax({{5, false, true}, {7, true, false}}, min, max));
    EXPECT_EQ(min, 1.7E38);
    EXPECT_EQ(max, -1.7E38);
    EXPECT_TRUE(TimeLineMacroMinMax({{5, true, true}, {-1, true, true}, {99, true, false}, {50, false, true}},
                                    min, max));
    EXPECT_EQ(min, -1);
    EXPECT_EQ(max, 5);
}

// The linear trend through the water levels over the week number equals
// the least-squares line computed directly; a failed fit afterwards leaves
// neither the old curve nor its texts.
TEST_F(TimeLineSpecialCalc, LinearTrendAndAFailedFit)
{
    const TYD_ValueArray levels = WaterLevels();
    auto pictures = CreateCurveBandTable();
    // Later weeks first: the copy is sorted, the series keeps its order.
    for (int i = int(levels.size()) - 1; i >= 0; --i) {
        TYClass_Record* r = pictures->AppendRecord();
        r->SetValue(0, QString::number(i));
        r->SetValue(1, QString::number(levels[i], 'g', 17));
    }
    const double n = levels.size();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < int(levels.size()); ++i) {
        sx += i;
        sy += levels[i];
        sxx += double(i) * i;
        sxy += i * levels[i];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;

    auto curve = CreateCurveBandTable();
    TTrendLineInfo info;
    ASSERT_TRUE(
        CalculateTimeLineTrend(tlsl_TrendLinear, *pictures, true, 0, 103, tlslo_full, *curve, nullptr, info));
    EXPECT_EQ(pictures->GetRecord(0)->GetValue(0), "103") << "the series' own order stays";
    ASSERT_GE(curve->GetRecordCount(), 2);
    for (int i : {0, curve->GetRecordCount() - 1}) {
        const double x = curve->GetRecord(i)->GetValueReal(0);
        EXPECT_NEAR(curve->GetRecord(i)->GetValueReal(1), intercept + slope * x, 1e-9) << x;
    }
    EXPECT_FALSE(info.Formula.isEmpty());

    // Only the shown range counts for tlslo_show: weeks 0 to 25 rise.
    ASSERT_TRUE(
        CalculateTimeLineTrend(tlsl_TrendLinear, *pictures, true, 0, 25, tlslo_show, *curve, nullptr, info));
    EXPECT_LE(curve->GetRecord(curve->GetRecordCount() - 1)->GetValueReal(0), 25);

    // One point is no line: nothing of the last fit stays.
    auto single = CreateCurveBandTable();
    TYClass_Record* r = single->AppendRecord();
    r->SetValue(0, QStringLiteral("1"));
    r->SetValue(1, QStringLiteral("3.2"));
    EXPECT_FALSE(
        CalculateTimeLineTrend(tlsl_TrendLinear, *single, false, 0, 10, tlslo_full, *curve, nullptr, info));
    EXPECT_EQ(curve->GetRecordCount(), 0);
    EXPECT_TRUE(info.Formula.isEmpty());
    EXPECT_TRUE(info.FStatistic.isEmpty());

    // A value line computes no trend and changes nothing.
    info.Formula = QStringLiteral("kept");
    EXPECT_FALSE(
        CalculateTimeLineTrend(tlsl_mean, *pictures, false, 0, 103, tlslo_full, *curve, nullptr, info));
    EXPECT_EQ(info.Formula, "kept");
}

}  // namespace time_line_special_calc
