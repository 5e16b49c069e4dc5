/*
 * Checks the summary statistics against figures worked out independently, and the array functions
 * against small arrays whose results can be followed by hand. Most cases go through Compute, which
 * resets one results object before each calculation so that it can be reused within a test. The
 * weighted mean cases fill the object themselves, because a reset clears the x positions.
 */
#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/EQuarvoError.h"

#include <cmath>

namespace {

// The order matters: the reset comes first so that nothing of the previous case remains, and the
// options are replaced in each call, by the empty set if none are given. Cases that need
// WeightedAvarageX cannot use this function.
TSummaryStatisticResults& Compute(TSummaryStatisticResults& r, const TYD_ValueArray& values,
                                  TSummaryStatisticOptions options = {})
{
    r.ResetValues();
    r.StatisticOptions = options;
    CalculateSummaryStatistic(values, r);
    return r;
}

}  // namespace

// Compares texts, not numbers, so a decimal separator taken from the locale would show up as a
// difference.
TEST(SummaryStatistics, EdgeCasesUnderTwoLocales)
{
    auto summary = [](const TYD_ValueArray& values, const QString& op) {
        TSummaryStatisticResults r;
        CalculateSummaryStatistic(values, r);
        return r.GetCalculatedValue(op);
    };
    // Joins the number of passing values and the number of removed ones, so "6/0" means that all
    // six values passed.
    auto gost = [](const TYD_ValueArray& values) {
        TSummaryStatisticResults r;
        r.StatisticOptions = {tsumsto_confidence_gost};
        CalculateSummaryStatistic(values, r);
        return QString::number(r.ResConf_Count) + QLatin1Char('/') +
               QString::number(r.RemovedConfidenceValues.size());
    };
    const TYD_ValueArray sample{2, 4, 4, 4, 5, 5, 7, 9};
    // The expected "007" is three results in a row: deviation 0, variance 0 and mean 7 of the
    // single value 7.
    RunUnderBothLocales({
        {"count", [=] { return summary(sample, "COUNT"); }, "8"},
        {"mean", [=] { return summary(sample, "MEAN"); }, "5"},
        {"standard deviation", [=] { return summary(sample, "STDDEV"); }, "2.1380899353"},
        {"variance", [=] { return summary(sample, "VARIANCE"); }, "4.57142857143"},
        {"coefficient", [=] { return summary(sample, "VARIANCECOEFF"); }, "0.42761798706"},
        {"median not an operator", [=] { return summary(sample, "median"); }, ""},
        {"one value",
         [=] { return summary({7}, "STDDEV") + summary({7}, "VARIANCE") + summary({7}, "MEAN"); }, "007"},
        {"outlier kept",
         [=] {
             return gost({10, 11, 10, 12, 11, 40});
         },
         "6/0"},
        {"weighted mean",
         [] {
             return N(double(WeightedAverageOverX({1, 3, 3}, {0, 10, 20}, 3)));
         },
         "2.5"},
    });
}

// The expected values come from Python's statistics module (mean, stdev,
// variance, median) on the same samples.
TEST(SummaryStatistics, SmallSampleAsAnIndependentCalculation)
{
    // The deviations from the mean 5 have squares adding up to 32, so the variance is 32 / 7 and
    // the coefficient 2.138 / 5. The median lies between the fourth and fifth value, (4 + 5) / 2.
    TSummaryStatisticResults r;
    Compute(r, {2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 8);
    EXPECT_EQ(r.Res_Min, 2);
    EXPECT_EQ(r.Res_Max, 9);
    EXPECT_EQ(r.Res_Sum, 40);
    EXPECT_DOUBLE_EQ(r.Res_Mean, 5);
    EXPECT_DOUBLE_EQ(r.Res_Median, 4.5);
    EXPECT_NEAR(r.Res_StdDev, 2.138089935299395, 1e-14);
    EXPECT_NEAR(r.Res_Variance, 4.571428571428571, 1e-14);
    EXPECT_NEAR(r.Res_VarianceCoefficient, 0.427617987059879, 1e-14);
    EXPECT_EQ(r.GetCalculatedValue("mean"), "5");
    EXPECT_EQ(r.GetCalculatedValue("COUNT"), "8");
    EXPECT_EQ(r.GetCalculatedValue("StdDev"), "2.1380899353");
    EXPECT_EQ(r.GetCalculatedValue("VARIANCECOEFF"), "0.42761798706");
    EXPECT_EQ(r.GetCalculatedValue("median"), "");  // not among its operators

    // With one value the n - 1 divisor would be 0; the spread figures have to stay 0 without
    // raising HasException.
    Compute(r, {7});
    EXPECT_EQ(r.Res_Mean, 7);
    EXPECT_EQ(r.Res_Median, 7);
    EXPECT_EQ(r.Res_StdDev, 0);
    EXPECT_EQ(r.Res_Variance, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);

    // A mean of 0 has no coefficient of variation.
    Compute(r, {-1, 1});
    // The deviation of -1 and 1 is sqrt(2). Divided by the mean 0 it would be infinite and set
    // HasException, so both expectations together prove that the division is skipped.
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    EXPECT_FALSE(r.HasException);
}

TEST(SummaryStatistics, ReliabilityAtTheConfidenceLevels)
{
    // n = 10: K = 9, whose 0.95 coefficient is 1.83. Mean and V from Python.
    TSummaryStatisticResults r;
    Compute(r, {10, 12, 11, 13, 12, 11, 10, 12, 13, 11}, {tsumsto_alphastatistic});
    const double v = 0.09392377823779509;
    EXPECT_DOUBLE_EQ(r.Res_Mean, 11.5);
    EXPECT_NEAR(r.Res_VarianceCoefficient, v, 1e-15);
    // About 0.0544, which puts the expected Res_GroundX near 12.125. The expected values are built
    // from the formula, so a wrong table row or a wrong divisor fails here.
    const double rho = 1.83 * v / std::sqrt(10.0);
    EXPECT_NEAR(double(r.Res_PAlpha[talpha95]), rho, 1e-15);
    EXPECT_NEAR(double(r.Res_Yg[talpha95]), 1 / (1 + rho), 1e-15);
    EXPECT_NEAR(double(r.Res_GroundX[talpha95]), 11.5 * (1 + rho), 1e-12);
    EXPECT_NEAR(double(r.Res_PAlpha[talpha99]), 2.82 * v / std::sqrt(10.0), 1e-15);
    // K above 60 uses the last row; K of 1 the first.
    TYD_ValueArray many;
    // The values 10, 11, 12 in turn, 70 of them, give K = 69.
    for (int i = 0; i < 70; ++i)
        many.push_back(10 + i % 3);
    Compute(r, many, {tsumsto_alphastatistic});
    EXPECT_NEAR(double(r.Res_PAlpha[talpha85]), 1.05 * r.Res_VarianceCoefficient / std::sqrt(70.0), 1e-15);
    // Two values are the fewest for which the reliability figures are computed; K = 1 lies below
    // the table and takes 1.64 from its first row.
    Compute(r, {10, 12}, {tsumsto_alphastatistic});
    EXPECT_NEAR(double(r.Res_PAlpha[talpha90]), 1.64 * r.Res_VarianceCoefficient / std::sqrt(2.0), 1e-15);
    // Without the option nothing of it is computed.
    Compute(r, {10, 12});
    // Compute has reset the object, so this 0 is not hidden by the figures of the case before.
    EXPECT_EQ(r.Res_PAlpha[talpha90], 0);
}

TEST(SummaryStatistics, OutlierCriterion)
{
    TSummaryStatisticResults r;
    // n = 6, criterion 2.07: the outlier enlarges the standard deviation
    // enough to pass itself (|15.67 - 40| = 24.33 <= 2.07 x 11.94).
    Compute(r, {10, 11, 10, 12, 11, 40}, {tsumsto_confidence_gost});
    EXPECT_TRUE(r.RemovedConfidenceValues.empty());
    EXPECT_EQ(r.ResConf_Count, 6);
    EXPECT_DOUBLE_EQ(r.ResConf_Mean, r.Res_Mean);

    // n = 10, criterion 2.41: |13.7 - 40| = 26.3 > 2.41 x 9.27, so the
    // last value goes; the rest as Python computes them.
    Compute(r, {10, 11, 10, 12, 11, 10, 11, 12, 10, 40}, {tsumsto_confidence_gost, tsumsto_alphastatistic});
    // The removed entry is reported by its position in the input, 9, and not by its value 40.
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<qint32>{9});
    EXPECT_EQ(r.ResConf_Count, 9);
    EXPECT_EQ(r.ResConf_Max, 12);
    // The ten values add up to 137; without the 40 there remain 97, and 97 / 9 = 10.78 is the mean
    // expected below.
    EXPECT_EQ(r.ResConf_Sum, 97);
    EXPECT_NEAR(r.ResConf_Mean, 10.777777777777779, 1e-14);
    EXPECT_NEAR(r.ResConf_StdDev, 0.8333333333333334, 1e-14);
    EXPECT_NEAR(r.ResConf_Variance, 0.6944444444444444, 1e-14);
    EXPECT_NEAR(r.ResConf_VarianceCoefficient, 0.07731958762886598, 1e-15);
    EXPECT_EQ(r.ResConf_Median, 11);
    // K = 8 for the nine passing values.
    EXPECT_NEAR(double(r.ResConf_PAlpha[talpha95]), 1.86 * 0.07731958762886598 / 3.0, 1e-15);

    // Fewer than 3 values all pass: the whole summary is copied, the
    // reliability factor and design value included (they stayed 0 before).
    Compute(r, {10, 12}, {tsumsto_confidence_gost, tsumsto_alphastatistic});
    EXPECT_EQ(r.ResConf_Count, 2);
    EXPECT_EQ(r.ResConf_Mean, 11);
    EXPECT_EQ(r.ResConf_PAlpha, r.Res_PAlpha);
    EXPECT_EQ(r.ResConf_Yg, r.Res_Yg);
    EXPECT_EQ(r.ResConf_GroundX, r.Res_GroundX);
    // The deviation is sqrt(2) and n is 2, so the roots cancel: rho = 2.35 / 11 and the result is
    // 11 + 2.35 = 13.35. It exceeds the mean as soon as the figures are really computed.
    EXPECT_GT(r.ResConf_GroundX[talpha95], 11);
}

TEST(SummaryStatistics, WeightedMeanAndFailures)
{
    EXPECT_DOUBLE_EQ(double(WeightedAverageOverX({1, 3, 3}, {0, 10, 20}, 3)), 2.5);
    // Two values give their plain mean and one value itself, which is why the empty x array in the
    // next line does not raise.
    EXPECT_DOUBLE_EQ(double(WeightedAverageOverX({1, 3}, {0, 10}, 2)), 2);
    EXPECT_DOUBLE_EQ(double(WeightedAverageOverX({4}, {}, 1)), 4);
    EXPECT_DOUBLE_EQ(double(WeightedAverageOverX({1, 2, 6}, {5, 7, 5}, 3)), 3);  // x range 0: plain mean
    EXPECT_DOUBLE_EQ(double(WeightedAverageOverX({2, 2, 2}, {0, 1, 5}, 3)), 2);

    // The options and positions are set directly on a fresh object, whose constructor has already
    // reset it.
    TSummaryStatisticResults r;
    r.StatisticOptions = {tsumsto_WeightedAvarage, tsumsto_NormiereWeightedAvarage};
    r.WeightedAvarageX = {100, 110, 120};
    CalculateSummaryStatistic({1, 3, 3}, r);
    EXPECT_DOUBLE_EQ(double(r.Res_WeightedAvarage), 2.5);
    // The scaling is visible to the caller: 110 becomes (110 - 100) / 20 = 0.5 in the results
    // object itself.
    EXPECT_EQ(r.WeightedAvarageX, (TYD_ValueArray{0, 0.5, 1}));
    EXPECT_FALSE(r.HasException);

    // Too few x positions and values that are no numbers fail quietly.
    r.ResetValues();
    // The reset has emptied the x positions, so three values meet none. The failure concerns the
    // weighted mean alone, and the mean 7 / 3 is still there.
    r.StatisticOptions = {tsumsto_WeightedAvarage};
    CalculateSummaryStatistic({1, 3, 3}, r);
    EXPECT_TRUE(r.HasException);
    EXPECT_DOUBLE_EQ(r.Res_Mean, 7.0 / 3);
    Compute(r, {1, InvalidValue, 3}, {tsumsto_confidence_gost});
    EXPECT_TRUE(r.HasException);
    // The summary of the full series fails first, so the outlier step is never reached and its
    // count stays 0.
    EXPECT_EQ(r.ResConf_Count, 0);
    // The sum 2e308 is beyond the range of double although each value and the mean fit.
    Compute(r, {1e308, 1e308});
    EXPECT_TRUE(r.HasException);

    // Nothing at all for no values.
    Compute(r, {});
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 0);
}

TEST(SummaryStatistics, ArrayHelpersAndReset)
{
    int index = -1;
    // The smallest value occurs at 1 and 3, the largest at 0 and 2; the first position counts in
    // both cases.
    EXPECT_EQ(MinOfArray({3, 1, 2, 1}, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(MaxOfArray({3, 1, 3}, index), 3);
    EXPECT_EQ(index, 0);
    EXPECT_THROW(MinOfArray({}, index), EArgumentOutOfRange);
    // 1 + 1e-17 is already rounded to 1 as a double, so two entries match, while 1.001 is far
    // outside the tolerance.
    EXPECT_EQ(CountValueInArray({1, 1 + 1e-17, 1.001, 2}, 1), 2);

    TYD_ValueArray values{5, 1, 4, 2, 3, 0};
    EXPECT_EQ(MedianOfArray(values, 4), 3);
    EXPECT_EQ(values, (TYD_ValueArray{1, 2, 3, 4, 5, 0}));  // entries 0 to 4 sorted in place
    // Now the 0 at the end is included as well, and the median of 0 to 5 is (2 + 3) / 2.
    EXPECT_EQ(MedianOfArray(values, 5), 2.5);
    EXPECT_THROW(MedianOfArray(values, 6), EArgumentOutOfRange);
    const TYD_ValueArray untouched{3, 1, 2, 4};
    EXPECT_EQ(MedianOfValues(untouched), 2.5);
    EXPECT_EQ(untouched, (TYD_ValueArray{3, 1, 2, 4}));
    EXPECT_EQ(MedianOfValues({}), 0);

    TYD_ValueArray norm{2, 4, 6, 10};
    NormalizeArray(norm, 2);  // min and max of the whole array, first two entries
    // The range is 10 - 2 = 8, so the 4 becomes 2 / 8 = 0.25. Limits taken from the first two
    // entries alone would have made it 1.
    EXPECT_EQ(norm, (TYD_ValueArray{0, 0.25, 6, 10}));
    TYD_ValueArray flat{2, 2};
    NormalizeArray(flat, 2);
    EXPECT_EQ(flat, (TYD_ValueArray{2, 2}));

    TSummaryStatisticResults r;
    r.StatisticOptions = {tsumsto_alphastatistic};
    CalculateSummaryStatistic({1, 2, 3}, r);
    // Put in by hand, since the outlier option is off and the calculation leaves the list empty;
    // otherwise the check after the reset would prove nothing.
    r.RemovedConfidenceValues = {1};
    r.ResetValues();
    EXPECT_EQ(r.Res_Count, 0);
    EXPECT_EQ(r.Res_Mean, 0);
    EXPECT_EQ(r.Res_PAlpha[talpha95], 0);
    EXPECT_TRUE(r.RemovedConfidenceValues.empty());
    // The options are a setting of the caller and not a result, so a reset must not touch them.
    EXPECT_TRUE(r.StatisticOptions.Has(tsumsto_alphastatistic));
    EXPECT_EQ(DateToDMYStr(r.FirstValueDate), "01.01.9999");
    EXPECT_EQ(DateToDMYStr(r.LastValueDate), "01.01.1000");
    EXPECT_TRUE(TSummaryStatisticResults().StatisticOptions.IsEmpty());
}
