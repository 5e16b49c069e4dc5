/*
 * Checks the distribution functions in four ways: quantiles against reference values, CDFs against
 * closed forms, quantiles put back into their CDFs, and invalid arguments against NaN. The tests
 * share no fixture or state. Small probabilities are compared as ratios, since an absolute
 * tolerance would accept almost any tiny number.
 */
#include "graphics/charts/numeric/Quarvo_Distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Quantiles as R 4.2 prints them with 15 digits.
TEST(Distributions, QuantilesAgreeWithR)
{
    struct Case {
        const char* Call;
        double Value;
        double Expected;
    };
    // The values are computed while the table is built; Call only labels a failure. Two
    // expectations follow by hand: the chi-square tail with 2 degrees is exp(-x / 2), and t with 1
    // degree has its 0.75 quantile at tan(pi / 4) = 1.
    const Case cases[] = {
        {"qt(0.975, 9)", StudentTQuantile(9, 0.975), 2.2621571627982},
        {"qt(0.05, 9)", StudentTQuantile(9, 0.05), -1.83311293265624},
        {"qchisq(0.95, 10)", ChiSquareQuantile(10, 0.95), 18.3070380532751},
        {"qf(0.95, 1, 9)", FisherFQuantile(1, 9, 0.95), 5.11735502919922},
        {"qnorm(0.975)", NormalQuantile(0.975), 1.95996398454005},
        {"qnorm(1e-10)", NormalQuantile(1e-10), -6.36134090240406},
        {"qchisq(0.95, 2)", ChiSquareQuantile(2, 0.95), -2 * std::log(0.05)},
        {"qt(0.75, 1)", StudentTQuantile(1, 0.75), 1},
        {"qt(0.5, 4)", StudentTQuantile(4, 0.5), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.Value, c.Expected, 1e-10) << c.Call;
}

// Closed forms of the CDFs: the Cauchy distribution (t with 1 degree of
// freedom), t with 2, chi-square with 2 and F with (2, 2).
TEST(Distributions, CdfsMatchTheirClosedFormsAndTheTailsAddUpToOne)
{
    for (double x : {-30.0, -2.5, -0.3, 0.0, 0.7, 4.0, 100.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(StudentTCdf(1, x), 0.5 + std::atan(x) / std::numbers::pi, 1e-14);
        EXPECT_NEAR(StudentTCdf(2, x), 0.5 + x / (2 * std::sqrt(2 + x * x)), 1e-14);
        EXPECT_NEAR(StudentTCdf(7.5, x) + StudentTUpperTail(7.5, x), 1, 1e-14);
        // Chi-square and F have no negative values, so the negative points are used by their
        // absolute value.
        const double ax = std::fabs(x);
        EXPECT_NEAR(ChiSquareCdf(2, ax), -std::expm1(-ax / 2), 1e-14);
        EXPECT_NEAR(FisherFCdf(2, 2, ax), ax / (1 + ax), 1e-14);
        EXPECT_NEAR(FisherFCdf(3, 11, ax) + FisherFUpperTail(3, 11, ax), 1, 1e-14);
        EXPECT_NEAR(ChiSquareCdf(5, ax) + ChiSquareUpperTail(5, ax), 1, 1e-14);
    }
    EXPECT_NEAR(NormalCdf(1.96), 0.97500210485178, 1e-13);
    // Small upper tails keep their own digits (not 1 - CDF).
    EXPECT_NEAR(ChiSquareUpperTail(2, 80) / std::exp(-40.0), 1, 1e-12);
    // The expected tail is about 3.2E-9. atan2(1, x) gives it directly, where 0.5 - atan(x) / pi
    // would cancel most digits.
    EXPECT_NEAR(StudentTUpperTail(1, 1e8) / (std::atan2(1.0, 1e8) / std::numbers::pi), 1, 1e-9);
}

TEST(Distributions, QuantilesInvertTheCdfs)
{
    for (double p : {1e-12, 0.001, 0.05, 0.3, 0.5, 0.8, 0.975, 0.999999}) {
        SCOPED_TRACE(p);
        for (double nu : {1.0, 3.0, 17.0, 250.0}) {
            // Divided by p, so that 1e-12 must be met to ten digits like the others. The values of
            // p lie on both sides of 0.5 and so exercise both search directions.
            EXPECT_NEAR(StudentTCdf(nu, StudentTQuantile(nu, p)) / p, 1, 1e-10) << nu;
            EXPECT_NEAR(ChiSquareCdf(nu, ChiSquareQuantile(nu, p)) / p, 1, 1e-10) << nu;
            EXPECT_NEAR(FisherFCdf(nu, 9, FisherFQuantile(nu, 9, p)) / p, 1, 1e-10) << nu;
        }
        EXPECT_NEAR(NormalCdf(NormalQuantile(p)) / p, 1, 1e-12);
    }
}

TEST(Distributions, ProbabilitiesOutsideTheOpenIntervalAndNoDegreesOfFreedomGiveNaN)
{
    // isnan is needed below because a NaN compares unequal to everything, itself included.
    for (double p : {0.0, 1.0, -0.5, 1.5, std::nan("")}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(std::isnan(StudentTQuantile(5, p)));
        EXPECT_TRUE(std::isnan(ChiSquareQuantile(5, p)));
        EXPECT_TRUE(std::isnan(FisherFQuantile(2, 5, p)));
        EXPECT_TRUE(std::isnan(NormalQuantile(p)));
    }
    // The probability is valid here, so the NaN comes from the degrees of freedom alone.
    EXPECT_TRUE(std::isnan(StudentTQuantile(0, 0.9)));
    EXPECT_TRUE(std::isnan(ChiSquareQuantile(-1, 0.9)));
    EXPECT_TRUE(std::isnan(FisherFQuantile(0, 5, 0.9)));
    EXPECT_TRUE(std::isnan(StudentTCdf(0, 1)));
    EXPECT_TRUE(std::isnan(IncompleteBetaRegularized(1, 1, 1.5)));
}

}  // namespace
