// The calculated lines' values and legend texts over a series of water
// levels, against a direct computation, and the macro lines' range.
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"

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
        Levels.push_back(std::round((3.2 + 0.45 * std::sin(Week * 2 * M_PI / 52) + 0.002 * Week) * 100) / 100);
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
    EXPECT_TRUE(TimeLineMacroMinMax({{5, true, true}, {-1, true, true}, {99, true, false}, {50, false, true}}, min,
                                    max));
    EXPECT_EQ(min, -1);
    EXPECT_EQ(max, 5);
}

}  // namespace time_line_special_calc
