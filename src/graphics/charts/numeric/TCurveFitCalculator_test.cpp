/*
 * Checks the curve fits against curves with known coefficients, against reference intervals for
 * Anscombe's first set and against inputs that must fail. The fixture holds an input table, a
 * result table and a collection of bands. A test fills the input, adds its bands, runs a fit and
 * then reads the result columns back. The fit has to run before the result table is asked for, and
 * the records are compared in x order because the fit sorts the input.
 */
#include "graphics/charts/numeric/TCurveFitCalculator.h"

#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include <cmath>
#include <functional>

namespace {

// The three objects are created anew for each test, so bands added in one test do not show up in
// another.
class CurveFit : public ChartsTest {
protected:
    CurveFit()
    {
        Input = CreateCurveBandTable();
        Result = CreateCurveBandTable();
        Bands = TY_Quarvo::CreateRoot<TYClass_CurveVisualResults>();
    }
    // Computes y from x by the given function, so that a test can compare the fitted curve with
    // the very function that made its points.
    void Points(const std::vector<double>& AX, const std::function<double(double)>& AY)
    {
        Input->ClearRecords();
        // All 17 digits: the table's own number form keeps 12.
        for (double x : AX) {
            TYClass_Record* r = Input->AppendRecord();
            r->SetValue(0, QString::number(x, 'g', 17));
            r->SetValue(1, QString::number(AY(x), 'g', 17));
        }
    }
    // SetValueReal is enough here, since the published data have only a few digits.
    void Points(const Eigen::VectorXd& AX, const Eigen::VectorXd& AY)
    {
        Input->ClearRecords();
        for (Eigen::Index i = 0; i < AX.size(); ++i) {
            TYClass_Record* r = Input->AppendRecord();
            r->SetValueReal(0, AX[i]);
            r->SetValueReal(1, AY[i]);
        }
    }
    // Adds a band to the shared collection, where CalcFitResultTable finds it. Mode and level have
    // to be set before that call, which reads both.
    TYClass_CurveVisualResult* Band(TCalculationMode AMode, double ALevel = 0.95)
    {
        auto* band = Bands->AddClassToCollection<TYClass_CurveVisualResult>();
        band->SetCalculationMode(AMode);
        band->SetLevelValue(ALevel);
        return band;
    }
    static std::vector<double> Column(TYClass_Table* ATable, int AField)
    {
        std::vector<double> values;
        for (int i = 0; i < ATable->GetRecordCount(); ++i)
            values.push_back(ATable->GetRecord(i)->GetValueReal(AField));
        return values;
    }

    QuarvoPtr<TYClass_Table> Input;
    QuarvoPtr<TYClass_Table> Result;
    QuarvoPtr<TYClass_CurveVisualResults> Bands;
};

// The points lie exactly on each curve, so the fit must return its coefficients and an adjusted R²
// of 1. The formulas pin the sign handling and show that a coefficient of 1 is written out, as in
// "1x²".
TEST_F(CurveFit, EveryTypeFindsItsCurveAndWritesItsFormula)
{
    struct Case {
        const char* Name;
        std::function<double(double)> Y;
        std::function<void(TCurveFitCalculator&)> Fit;
        const char* Formula;
    };
    const Case cases[] = {
        {"line", [](double x) { return 2 * x + 1; }, [](auto& c) { c.CalcFit_Linear(); }, "y = 2x + 1"},
        {"falling line", [](double x) { return -2 * x + 3; }, [](auto& c) { c.CalcFit_Linear(); },
         "y = -2x + 3"},
        {"parabola", [](double x) { return x * x - 3 * x + 2; }, [](auto& c) { c.CalcFit_Parabol(); },
         "y = 1x² - 3x + 2"},
        {"cubic", [](double x) { return -0.5 * x * x * x + 2 * x * x + 1.5 * x - 1; },
         [](auto& c) { c.CalcFit_Polynom(3); }, "y = -0.5x^3 + 2x^2 + 1.5x - 1"},
        {"hyperbola", [](double x) { return 4 / x + 1; }, [](auto& c) { c.CalcFit_Hyperbol(); },
         "y = 4/x + 1"},
        {"logarithm", [](double x) { return 2 * std::log(x) - 1; }, [](auto& c) { c.CalcFit_Log(); },
         "y = 2 * ln(x) - 1"},
        {"exponential", [](double x) { return 3 * std::exp(x) + 0.5; },
         [](auto& c) { c.CalcFit_Exponential(); }, "y = 3 e^x + 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All x are positive, so the logarithm and the hyperbola keep all six points.
        Points({0.5, 1, 1.5, 2, 2.5, 3}, c.Y);
        // With the range switched off, the two zeros for its limits have no effect.
        TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
        c.Fit(calc);
        ASSERT_FALSE(calc.FitError()) << calc.FitErrorMsg().toStdString();
        EXPECT_EQ(calc.GetText_Formula(), QString::fromUtf8(c.Formula));
        EXPECT_NEAR(calc.FitQuality(), 1, 1e-12);
        // None of these x is a fitted point, and 4.0 lies beyond the last one.
        for (double x : {0.7, 2.2, 4.0})
            EXPECT_NEAR(calc.FitCurve_GetY(x), c.Y(x), 1e-10) << x;
    }
}

TEST_F(CurveFit, ThreePointsOnALineHaveNoResidualAndOneFreeDegree)
{
    // Given out of order on purpose, to show the sorting in the result and in the input table.
    Points({3, 1, 2}, [](double x) { return 2 * x + 1; });
    TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
    calc.CalcFit_Linear();
    EXPECT_NEAR(calc.GetResultCoeff(0), 1, 1e-14);
    EXPECT_NEAR(calc.GetResultCoeff(1), 2, 1e-14);
    EXPECT_EQ(calc.CoeffCount(), 2);
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, nullptr));
    // In x order, the input sorted.
    EXPECT_EQ(Column(Result.get(), 0), (std::vector<double>{1, 2, 3}));
    EXPECT_NEAR(calc.StdErrSum(), 0, 1e-14);
    // The x distances from the mean 2 are −1, 0 and 1, so the value is √(1 + 0 + 1).
    EXPECT_NEAR(calc.RedidSqrSum(), std::sqrt(2.0), 1e-14);
    EXPECT_EQ(Input->GetRecord(0)->GetValueReal(0), 1);
}

// The intervals check the whole chain of t quantile, residual error and leverage. The order of the
// bands guards against swapped sides.
TEST_F(CurveFit, AnscombeBandsMatchRsIntervalsAndLieOnTheRightSides)
{
    Eigen::VectorXd x, y;
    regression_testdata::AnscombeI(x, y);
    Points(x, y);
    TYClass_CurveVisualResult* confidence = Band(clm_ConfidenceBand);
    TYClass_CurveVisualResult* prediction = Band(clm_PredictionBand);
    TYClass_CurveVisualResult* tolerance = Band(clm_ToleranceBand);
    TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
    calc.CalcFit_Linear();
    EXPECT_EQ(calc.GetText_Formula(), QStringLiteral("y = 0.500090909091x + 3.00009090909"));
    EXPECT_NEAR(calc.FStat(), 17.98994, 5e-6);
    // Eleven points less the two coefficients of the line.
    EXPECT_EQ(calc.dfres(), 9);
    EXPECT_NEAR(calc.CorrCoeff(), 0.8164205, 5e-7);
    EXPECT_TRUE(calc.GetText_FStatistic().startsWith(QStringLiteral("F value = 17.98994")));
    EXPECT_TRUE(calc.GetText_CorrCoeff().startsWith(QStringLiteral("p(x,y) = 0.81642")));
    // Adjusted from the plain R² of about 0.66654: 1 − 0.33346 · 10/9 is about 0.6295.
    EXPECT_NEAR(calc.FitQuality(), 0.629492, 5e-7);
    EXPECT_TRUE(calc.GetText_FitQuality().startsWith(QStringLiteral("Fit = 0.62949")));
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, Bands.get()));

    // x = 9 is the sixth point in x order (4, 5, 6, 7, 8, 9, ...).
    const std::vector<double> curve = Column(Result.get(), 1);
    const std::vector<double> high = Column(confidence->TABLE_HighBand(), 1);
    const std::vector<double> low = Column(confidence->TABLE_LowBand(), 1);
    ASSERT_EQ(high.size(), 11u);
    // At the mean of x the leverage is 1/11, so the half-width is 2.26216 · 1.23660 · √(1/11),
    // about 0.84345. The prediction band below takes √(12/11) instead and gets 2.92178.
    EXPECT_NEAR(high[5] - curve[5], 0.84345, 5e-6);
    EXPECT_NEAR(curve[5] - low[5], 0.84345, 5e-6);
    EXPECT_NEAR(Column(prediction->TABLE_HighBand(), 1)[5] - curve[5], 2.92178, 5e-6);
    // Narrowest at x̄ = 9, wider towards both ends; the prediction band wider still.
    EXPECT_GT(high[0] - curve[0], high[5] - curve[5]);
    EXPECT_GT(high[10] - curve[10], high[5] - curve[5]);
    const std::vector<double> predictionHigh = Column(prediction->TABLE_HighBand(), 1);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_GT(predictionHigh[i], high[i]) << i;
    // The tolerance half-width is 0, so the values agree exactly and need no margin.
    EXPECT_EQ(Column(tolerance->TABLE_HighBand(), 1), curve);

    // A second calculation starts with empty bands.
    Input->GetRecord(0)->SetValue(1, QString());
    // Emptying the y of one record drops that point from the new fit. Ten band records must
    // follow; appending to the old ones would give 21.
    calc.CalcFit_Linear();
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, Bands.get()));
    EXPECT_EQ(confidence->TABLE_HighBand()->GetRecordCount(), 10);
}

// This mode gives a constant half-width, so one number h is compared at all four points although
// the line does not pass through them.
TEST_F(CurveFit, TheMeanConfidenceBandIsTheNormalQuantileOfTheSpreadOfY)
{
    Points({1, 2, 3, 4}, [](double x) { return x * x; });
    TYClass_CurveVisualResult* band = Band(clm_ConfidenceDovelkamera);
    band->SetLevelType(tlt_HighBand);
    TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
    calc.CalcFit_Linear();
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, Bands.get()));
    // A band set to the high side has no low table, and the calculation has to cope with the null.
    EXPECT_EQ(band->TABLE_LowBand(), nullptr);
    // s_y of 1, 4, 9, 16 and z(0.975).
    const double sy = std::sqrt(
        ((1 - 7.5) * (1 - 7.5) + (4 - 7.5) * (4 - 7.5) + (9 - 7.5) * (9 - 7.5) + (16 - 7.5) * (16 - 7.5)) /
        3);
    // The mean of y is 7.5 and the squared distances sum to 129, so s is √43, about 6.557. Divided
    // by √4 and multiplied by the quantile this gives about 6.43.
    const double h = 1.95996398454005 * sy / 2;
    const std::vector<double> curve = Column(Result.get(), 1);
    const std::vector<double> high = Column(band->TABLE_HighBand(), 1);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(high[i] - curve[i], h, 1e-9);
}

// The function puts −1 at x = 2 and 0 at x = 4, one value below the limit of the logarithm and one
// on it. Both must go, which leaves x = 0, 1, 3, 5.
TEST_F(CurveFit, TheExponentialWithNegativeValuesSkipsThemAndHasNoFormula)
{
    Points({0, 1, 2, 3, 4, 5},
           [](double x) { return x == 2 ? -1.0 : (x == 4 ? 0.0 : 0.5 * std::exp(0.3 * x)); });
    Band(clm_ConfidenceBand);
    TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
    calc.CalcFit_ExponentialWithNegValues();
    ASSERT_FALSE(calc.FitError());
    EXPECT_EQ(calc.NumData(), 4);
    // An empty text here is not a failure: the fit has succeeded, but this type has no formula.
    EXPECT_EQ(calc.GetText_Formula(), QString());
    // The coefficients are those of the line in ln y, so the factor 0.5 appears as its logarithm.
    EXPECT_NEAR(calc.GetResultCoeff(0), std::log(0.5), 1e-12);
    EXPECT_NEAR(calc.GetResultCoeff(1), 0.3, 1e-12);
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, Bands.get()));
    EXPECT_EQ(Column(Result.get(), 0), (std::vector<double>{0, 1, 3, 5}));
    // Index 3 is x = 5, and 0.3 · 5 = 1.5. The table holds y itself, not ln y.
    EXPECT_NEAR(Column(Result.get(), 1)[3], 0.5 * std::exp(1.5), 1e-12);
    // An exact fit in ln y: the bands close on the curve, which stays positive.
    EXPECT_NEAR(calc.StdErrSum(), 0, 1e-12);
}

TEST_F(CurveFit, PointsTheTypeCannotTakeOrOutsideTheRangeStayOut)
{
    Points({-2, -1, 0, 1, 2, 3, 10}, [](double x) { return 5 - x; });
    Input->AppendRecord()->SetValue(0, QStringLiteral("1.5"));  // no y
    {
        TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
        calc.CalcFit_Log();
        EXPECT_EQ(calc.NumData(), 4);  // 1, 2, 3, 10
        // The same calculator is used again: the second fit collects its points anew, so those the
        // logarithm refused come back. Only x = 0 and the record without y stay out.
        calc.CalcFit_Hyperbol();
        EXPECT_EQ(calc.NumData(), 6);
    }
    TCurveFitCalculator ranged(Input.get(), 0, 1, true, -1, 2);
    ranged.CalcFit_Linear();
    // Both limits belong to the range, so −1, 0, 1 and 2 remain. The record at 1.5 lies inside it
    // but has no y.
    EXPECT_EQ(ranged.NumData(), 4);
    ASSERT_TRUE(ranged.CalcFitResultTable(*Result, nullptr));
    EXPECT_EQ(Column(Result.get(), 0), (std::vector<double>{-1, 0, 1, 2}));
    EXPECT_EQ(ranged.GetText_Formula(), QStringLiteral("y = -1x + 5"));
}

// Covers both ways to fail, too few points and a singular system. Three points at x = 2 pass the
// count for a line and fail only in the solver.
TEST_F(CurveFit, TooFewOrCoincidentPointsFailWithAMessageAndNoCurve)
{
    Band(clm_ConfidenceBand);
    struct Case {
        const char* Name;
        std::vector<double> X;
        std::function<void(TCurveFitCalculator&)> Fit;
    };
    const Case cases[] = {
        {"one point for a line", {1}, [](auto& c) { c.CalcFit_Linear(); }},
        {"three points for a cubic", {1, 2, 3}, [](auto& c) { c.CalcFit_Polynom(3); }},
        {"one x for a line", {2, 2, 2}, [](auto& c) { c.CalcFit_Linear(); }},
        {"no point", {}, [](auto& c) { c.CalcFit_Parabol(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Points(c.X, [](double x) { return x + 1; });
        TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
        c.Fit(calc);
        EXPECT_TRUE(calc.FitError());
        EXPECT_FALSE(calc.GetText_Formula().isEmpty());
        // The formula text carries the error message, so a chart that shows the formula shows the
        // reason as well.
        EXPECT_EQ(calc.GetText_Formula(), calc.FitErrorMsg());
        EXPECT_TRUE(std::isnan(calc.GetResultCoeff(0)));
        // The result and band tables are shared by all cases and must be empty after each failure.
        EXPECT_FALSE(calc.CalcFitResultTable(*Result, Bands.get()));
        EXPECT_EQ(Result->GetRecordCount(), 0);
        EXPECT_EQ(Bands->ResultAt(0)->TABLE_HighBand()->GetRecordCount(), 0);
    }
    // Two points on a line: the curve, but no degree of freedom for bands.
    Points({1, 2}, [](double x) { return x + 1; });
    TCurveFitCalculator two(Input.get(), 0, 1, false, 0, 0);
    two.CalcFit_Linear();
    EXPECT_FALSE(two.FitError());
    // False refers to the bands here. The curve itself has been written, as the two records show.
    EXPECT_FALSE(two.CalcFitResultTable(*Result, Bands.get()));
    EXPECT_EQ(Result->GetRecordCount(), 2);
    EXPECT_EQ(Bands->ResultAt(0)->TABLE_HighBand()->GetRecordCount(), 0);
}

// Day numbers as x: the raw powers of a cubic are collinear to the
// precision of doubles, the centred ones are not.
TEST_F(CurveFit, ACubicOnRawDayNumbersIsFittedCentredAndKeptInRawForm)
{
    std::vector<double> days;
    // Weekly steps from 45000 to 45364 give 53 points.
    for (int d = 45000; d <= 45364; d += 7)
        days.push_back(d);
    const auto cubic = [](double x) {
        // Building the cubic around 45180 keeps the expected values exact enough to compare with:
        // u runs only from −180 to 184, and y stays between about 228 and 259.
        const double u = x - 45180;
        return 1e-6 * u * u * u - 2e-4 * u * u + 0.05 * u + 250;
    };
    Points(days, cubic);
    TCurveFitCalculator calc(Input.get(), 0, 1, false, 0, 0);
    calc.CalcFit_Polynom(3);
    ASSERT_FALSE(calc.FitError()) << calc.FitErrorMsg().toStdString();
    // The margin of 1e-8 needs the centred form. In raw x the constant term alone holds about
    // −9.2e7 from the cube, and the large terms would cancel down to a few hundred and lose those
    // digits.
    for (double x : {45000.0, 45100.5, 45364.0})
        EXPECT_NEAR(calc.FitCurve_GetY(x), cubic(x), 1e-8) << x;
    // The leading raw coefficient is the cubic's own.
    EXPECT_NEAR(calc.GetResultCoeff(3) / 1e-6, 1, 1e-6);
    ASSERT_TRUE(calc.CalcFitResultTable(*Result, nullptr));
    EXPECT_NEAR(Column(Result.get(), 1).back(), cubic(days.back()), 1e-8);
}

}  // namespace
