/*
 * Checks the least-squares regression against known reference values and against designs that
 * cannot be fitted or tested. The tests build a design matrix that carries its own constant
 * column, hand it with the response to CreateCustomRegression and look at NearSingular first,
 * because a singular design leaves the coefficients empty. Residual, ANOVA, prediction and
 * parameter statistics then come from getters on the same regression object, which return null
 * when the design does not support them. The data sets range from a simple line to one that is
 * numerically hard.
 */
#include "graphics/charts/numeric/TRegression.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/numeric/Quarvo_Distributions.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using regression_testdata::AnscombeI;
using regression_testdata::Longley;
using regression_testdata::LongleyCoefficients;
using regression_testdata::StackLoss;

// Coefficients follow the column order, so with this design element 0 is the intercept and element
// 1 the slope.
Eigen::MatrixXd WithConstantFirst(const Eigen::VectorXd& AX)
{
    Eigen::MatrixXd m(AX.size(), 2);
    m.col(0).setOnes();
    m.col(1) = AX;
    return m;
}

// The number of correct decimal digits (log relative error).
double CorrectDigits(double AValue, double AReference)
{
    // An exact match has no logarithm, since log10(0) is minus infinity, so it counts as 16
    // digits, about the precision of a double.
    if (AValue == AReference) return 16;
    // The error is taken relative to the reference: 1.001 against 1 gives 0.001 and so 3 digits.
    // The reference must not be 0.
    return -std::log10(std::fabs(AValue - AReference) / std::fabs(AReference));
}

TEST(Regression, AnscombeIAgreesWithRsLinearModel)
{
    Eigen::VectorXd x, y;
    AnscombeI(x, y);
    auto reg = TRegression::CreateCustomRegression(WithConstantFirst(x), y, true);
    ASSERT_FALSE(reg->NearSingular());
    // The design has two columns, but the constant does not count as a free variable.
    EXPECT_EQ(reg->NrOfFreeVariables(), 1);
    EXPECT_NEAR(reg->Coefficients()[0], 3.0000909, 5e-8);
    EXPECT_NEAR(reg->Coefficients()[1], 0.5000909, 5e-8);

    const TRegression_ResidualStats* res = reg->GetResidualStatistic();
    ASSERT_NE(res, nullptr);
    EXPECT_NEAR(res->R_Squared(), 0.666542, 5e-7);
    EXPECT_NEAR(res->Corrected_R_Squared(), 0.629492, 5e-7);
    EXPECT_NEAR(std::sqrt(res->EstimatedVariance()), 1.236603, 5e-7);
    // With a constant in the model the residuals sum to zero up to rounding, so false is the
    // answer for a mean that does not differ from zero.
    EXPECT_FALSE(res->TestMeanZero(0.05));

    const TRegression_ANOVA* anova = reg->GetAnovaTable();
    ASSERT_NE(anova, nullptr);
    // The degrees of freedom add up: 1 for the slope and 11 - 2 = 9 for the errors give 10, one
    // less than the observations.
    EXPECT_EQ(anova->DOF_Model(), 1);
    EXPECT_EQ(anova->DOF_Errors(), 9);
    EXPECT_EQ(anova->DOF_Total(), 10);
    // F follows from R² and the degrees of freedom: 0.666542 / 0.333458 * 9 is about 17.99.
    EXPECT_NEAR(anova->FStatistic(), 17.98994, 5e-6);
    EXPECT_NEAR(anova->PValue(), 0.0021696, 5e-8);
    // This argument is the confidence level 0.95, whereas the critical t and chi-square values
    // take the error probability 0.05.
    EXPECT_NEAR(anova->CalcCriticalFValue(0.95), 5.11735502919922, 1e-10);

    // x = 9 is the fourth observation; the single band adds σ̂² and is
    // wider than the mean band everywhere.
    const TRegression_PredictionStats* pred = reg->GetPredictionStatistic();
    ASSERT_NE(pred, nullptr);
    Eigen::VectorXd single, mean;
    // The bands hold half-widths, not limits. At the mean of x the mean band is t * s / sqrt(11) =
    // 2.262 * 1.2366 / 3.317, about 0.843; the single band has sqrt(1 + 1/11) in place of 1 /
    // sqrt(11), about 2.922.
    pred->CalcSinglePredictionConfidenceBand(single, 0.95);
    pred->CalcMeanPredictionConfidenceBand(mean, 0.95);
    ASSERT_EQ(single.size(), 11);
    ASSERT_EQ(mean.size(), 11);
    EXPECT_NEAR(single[3], 2.92178, 5e-6);
    EXPECT_NEAR(mean[3], 0.84345, 5e-6);
    for (int i = 0; i < 11; ++i)
        EXPECT_GT(single[i], mean[i]) << i;
    // The mean band is narrowest at x̄ = 9 and widens towards both ends.
    EXPECT_LT(mean[3], mean[0]);
    EXPECT_LT(mean[3], mean[7]);
}

TEST(Regression, StackLossCoefficientsTestsAndBandsAgreeWithRToTwelveDigits)
{
    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    StackLoss(x, y);
    auto reg = TRegression::CreateCustomRegression(x, y, true);
    ASSERT_FALSE(reg->NearSingular());
    // The constant is the last column here, so the intercept is the last coefficient. Dividing by
    // the expected value makes the tolerance relative, which treats 0.15 and 39.9 alike.
    const double expected[] = {0.715640200485283, 1.295286124388573, -0.152122519148653, -39.919674420123961};
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(reg->Coefficients()[j] / expected[j], 1, 1e-12) << j;

    const TRegression_ResidualStats* res = reg->GetResidualStatistic();
    ASSERT_NE(res, nullptr);
    // Comparing the formatted text pins the value to twelve significant digits.
    EXPECT_EQ(FloatToStrGeneralPoint(res->R_Squared()), QStringLiteral("0.913576904461"));
    EXPECT_EQ(FloatToStrGeneralPoint(res->Corrected_R_Squared()), QStringLiteral("0.898325769954"));
    // Both t values use 21 - 4 = 17 degrees of freedom. The two-sided one splits 0.05 over both
    // tails and is therefore larger than the one-sided one.
    EXPECT_EQ(FloatToStrGeneralPoint(res->CalcCriticalTTwoSided(0.05)), QStringLiteral("2.10981557783"));
    EXPECT_NEAR(res->CalcCriticalTOneSided(0.05), 1.739607, 5e-7);

    const TRegression_ANOVA* anova = reg->GetAnovaTable();
    ASSERT_NE(anova, nullptr);
    EXPECT_EQ(FloatToStrGeneralPoint(anova->FStatistic()), QStringLiteral("59.9022258997"));
    // The p-value is about 3e-9, so an absolute tolerance of ordinary size would accept even 0;
    // the ratio does not.
    EXPECT_NEAR(anova->PValue() / 3.01632724342E-9, 1, 2e-12);
    EXPECT_EQ(FloatToStrGeneralPoint(anova->CalcCriticalFValue(0.95)), QStringLiteral("3.19677684094"));

    Eigen::VectorXd band;
    reg->GetPredictionStatistic()->CalcSinglePredictionConfidenceBand(band, 0.95);
    EXPECT_NEAR(band[0] / 7.80677236761333, 1, 1e-12);

    // R's summary(lm) table of the three factors and the constant as it prints it.
    const TRegression_ParameterTable* params = reg->GetParameterTable();
    ASSERT_NE(params, nullptr);
    const double se[] = {0.13486, 0.36802, 0.15629, 11.89600};
    const double t[] = {5.307, 3.520, -0.973, -3.356};
    const double p[] = {5.8e-05, 0.00263, 0.34405, 0.00375};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(params->StandardErrors()[j], se[j], 5e-6) << j;
        EXPECT_NEAR(params->TStatistics()[j], t[j], 5e-4) << j;
        // The tolerance is half a unit of the last printed digit: 5.8e-05 is known to 1e-6 and
        // gets 5e-7, the others have five decimals and get 5e-6.
        EXPECT_NEAR(params->PValues()[j], p[j], p[j] < 1e-4 ? 5e-7 : 5e-6) << j;
    }

    // The five residual classes (bins − 3 = 2 degrees of freedom).
    auto chi = res->CreateChiSquareStats(5);
    ASSERT_NE(chi, nullptr);
    EXPECT_EQ(FloatToStrGeneralPoint(chi->ChiSquare()), QStringLiteral("0.465110199165"));
    EXPECT_EQ(chi->ErrorBins().sum(), 21);
    // The expected counts reach the full 21 as well, so the tails of the normal curve beyond the
    // outer edges are included in the classes.
    EXPECT_NEAR(chi->DistriBins().sum(), 21, 1e-9);
    EXPECT_NEAR(chi->CalcCriticalChiSquare(0.05), 5.99146454710798, 1e-10);
    // Records are numbered from 1: record 2 starts one bin width above the minimum and has its
    // centre at 1.5 widths.
    const TRegression_BinRecord bin = chi->GetBinRecord(2);
    EXPECT_DOUBLE_EQ(bin.Left, chi->BinsMin() + chi->BinWidth());
    EXPECT_DOUBLE_EQ(bin.Center, chi->BinsMin() + 1.5 * chi->BinWidth());
    EXPECT_DOUBLE_EQ(bin.Right, chi->BinsMin() + 2 * chi->BinWidth());
}

TEST(Regression, LongleyKeepsTenDigitsWhereTheNormalEquationsFallShort)
{
    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    Longley(x, y);
    const Eigen::VectorXd reference = LongleyCoefficients();
    auto reg = TRegression::CreateCustomRegression(x, y, true);
    ASSERT_FALSE(reg->NearSingular());
    // Starts at the cap of CorrectDigits, so the loop keeps the digits of the worst of the seven
    // coefficients.
    double worstQr = 16;
    for (int j = 0; j < 7; ++j)
        worstQr = std::min(worstQr, CorrectDigits(reg->Coefficients()[j], reference[j]));
    EXPECT_GE(worstQr, 10);

    // β = (XᵀX)⁻¹ Xᵀy, the way the inverse would give it.
    const Eigen::VectorXd normal = (x.transpose() * x).inverse() * (x.transpose() * y);
    double worstNormal = 16;
    for (int j = 0; j < 7; ++j)
        worstNormal = std::min(worstNormal, CorrectDigits(normal[j], reference[j]));
    // This also shows that the data is hard enough for the comparison to mean something.
    EXPECT_LT(worstNormal, 10);
    EXPECT_GT(worstQr, worstNormal + 1);
}

// The designs on which nothing or only part of the statistics exists.
TEST(Regression, DegenerateDesignsGiveNoCoefficientsOrNoStatisticsButNeverNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NearSingular expects empty coefficients and prediction; ResidualStats stands for all four
    // statistics, which must be present or absent together.
    struct Case {
        const char* Name;
        Eigen::MatrixXd X;
        Eigen::VectorXd Y;
        bool NearSingular;
        bool ResidualStats;
    };
    Eigen::MatrixXd twoObs(2, 2);
    // Two observations for two coefficients fit exactly as 1 + 2x, but leave no degree of freedom
    // for the errors, so there are coefficients without statistics.
    twoObs << 1, 1, 1, 2;
    Eigen::MatrixXd collinear(4, 3);
    // The values fill the matrix row by row; the third column is twice the second.
    collinear << 1, 1, 2, 1, 2, 4, 1, 3, 6, 1, 4, 8;
    Eigen::MatrixXd constantX(4, 2);
    // The second column is five times the constant column and therefore adds no rank.
    constantX << 1, 5, 1, 5, 1, 5, 1, 5;
    Eigen::MatrixXd line(4, 2);
    line << 1, 1, 1, 2, 1, 3, 1, 4;
    Eigen::MatrixXd withNaN = line;
    withNaN(2, 1) = nan;
    Eigen::MatrixXd zeroColumn = line;
    zeroColumn.col(1).setZero();
    // Equal responses can be fitted, with slope 0, but their total variation is 0 and R² would be
    // 0 / 0, hence no statistics.
    const Case cases[] = {
        {"two observations", twoObs, Eigen::Vector2d(3, 5), false, false},
        {"collinear columns", collinear, Eigen::Vector4d(1, 2, 3, 5), true, false},
        {"constant x", constantX, Eigen::Vector4d(1, 2, 3, 5), true, false},
        {"fewer rows than columns", line.topRows(1), Eigen::VectorXd::Ones(1), true, false},
        {"NaN in the design", withNaN, Eigen::Vector4d(1, 2, 3, 5), true, false},
        {"NaN in the response", line, Eigen::Vector4d(1, nan, 3, 5), true, false},
        {"infinite response", line, Eigen::Vector4d(1, 2, std::numeric_limits<double>::infinity(), 5), true,
         false},
        {"a column of zeros", zeroColumn, Eigen::Vector4d(1, 2, 3, 5), true, false},
        {"response of a different length", line, Eigen::Vector3d(1, 2, 3), true, false},
        {"all responses equal", line, Eigen::Vector4d(7, 7, 7, 7), false, false},
        {"an ordinary line", line, Eigen::Vector4d(1, 2, 3, 5), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto reg = TRegression::CreateCustomRegression(c.X, c.Y, true);
        EXPECT_EQ(reg->NearSingular(), c.NearSingular);
        if (c.NearSingular) {
            EXPECT_EQ(reg->Coefficients().size(), 0);
            EXPECT_EQ(reg->Prediction().size(), 0);
        } else {
            EXPECT_TRUE(reg->Coefficients().allFinite());
        }
        EXPECT_EQ(reg->ResidualStatisticAvail(), c.ResidualStats);
        EXPECT_EQ(reg->GetPredictionStatistic() != nullptr, c.ResidualStats);
        EXPECT_EQ(reg->GetParameterTable() != nullptr, c.ResidualStats);
        EXPECT_EQ(reg->GetAnovaTable() != nullptr, c.ResidualStats);
    }
}

TEST(Regression, AnExactFitHasRSquaredOneAndNoChiSquareClasses)
{
    Eigen::MatrixXd x(4, 2);
    x << 1, 1, 1, 2, 1, 3, 1, 4;
    // The response is exactly 1 + 2x. Four observations leave two degrees of freedom, so unlike
    // the two-point case the statistics exist.
    auto reg = TRegression::CreateCustomRegression(x, Eigen::Vector4d(3, 5, 7, 9), true);
    ASSERT_FALSE(reg->NearSingular());
    EXPECT_NEAR(reg->Coefficients()[0], 1, 1e-13);
    EXPECT_NEAR(reg->Coefficients()[1], 2, 1e-13);
    const TRegression_ResidualStats* res = reg->GetResidualStatistic();
    ASSERT_NE(res, nullptr);
    EXPECT_NEAR(res->R_Squared(), 1, 1e-13);
    // Residuals without real spread cannot be divided into classes.
    EXPECT_EQ(res->CreateChiSquareStats(5), nullptr);
    // A large F statistic: the p-value is near 0 and stays a probability.
    const double p = reg->GetAnovaTable()->PValue();
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 1e-10);
}

TEST(Regression, OneChiSquareClassHoldsEveryResidualAndNoClassesGiveNone)
{
    Eigen::VectorXd x, y;
    AnscombeI(x, y);
    auto reg = TRegression::CreateCustomRegression(WithConstantFirst(x), y, true);
    const TRegression_ResidualStats* res = reg->GetResidualStatistic();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->CreateChiSquareStats(0), nullptr);
    auto one = res->CreateChiSquareStats(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->ErrorBins()[0], 11);
    const double z = (one->BinsMin() - res->Mean()) / res->StdDev();
    // The single class is open at the top, so its expected count is the whole normal probability
    // above BinsMin times the 11 observations.
    EXPECT_NEAR(one->DistriBins()[0], 11 * (1 - NormalCdf(z)), 1e-12);
    // Too few classes for a test with two estimated parameters.
    EXPECT_TRUE(std::isnan(one->CalcCriticalChiSquare(0.05)));
}

}  // namespace
