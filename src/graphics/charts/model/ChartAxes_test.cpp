// The value axes as the charts use them: the drawn range with the chart
// defaults, the edge list of the axis computation, a step that is used but
// never stored, the tick cap over user ranges, spans of 0, and the union of
// the ranges of several series.
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <cmath>
#include <limits>

namespace {

class ChartAxes : public ChartsTest {
protected:
    ChartAxes()
    {
        ChartAxis = TY_Quarvo::CreateRoot<TYClass_YDChartAxis>();
        Axis = ChartAxis->GetAxisParams();
    }
    // The calling order of a chart: the total range of the values, then the
    // drawn range.
    void Draw(double Min, double Max)
    {
        Axis->ResetGesamtMinMax();
        Axis->SetGesamtMinMax(false, Min, Max);
        Axis->CheckGesamtMinMax();
        Axis->CalculateDrawing();
    }
    QuarvoPtr<TYClass_YDChartAxis> ChartAxis;
    TYClass_ValueAxisParams* Axis = nullptr;
};

TEST_F(ChartAxes, DrawnRangesWithTheChartDefaultsAndTheEdgeList)
{
    struct Case {
        const char* Name;
        double Min, Max;
        bool UseAnzahlHaupt;
        double Step;
        double Start, End, StepValue;
        qint32 First, Last;
    };
    const Case cases[] = {
        // Chart defaults: three main steps.
        {"3.2 to 97 in three main steps", 3.2, 97, true, 10, 0, 150, 50, 0, 4},
        {"-12.5 to 40.1 in three main steps", -12.5, 40.1, true, 10, -20, 70, 30, 0, 4},
        // By a step of 10: the margin of 5 % is cut at 0 (no value is
        // negative).
        {"3.2 to 97 by 10", 3.2, 97, false, 10, 0, 110, 10, 0, 11},
        // All values 5: the total range 4.5 to 5.45 first.
        {"all values 5", 5, 5, false, 1, 4, 6, 1, 4, 6},
        // A span of 0 is drawn as 0 to 1, not rounded.
        {"all values 0 in main steps", 0, 0, true, 10, 0, 1, 0.5, 0, 3},
        {"all values 0 by 10", 0, 0, false, 10, 0, 1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        Axis->SetStep(c.Step);
        Draw(c.Min, c.Max);
        EXPECT_NEAR(Axis->StartValue, c.Start, 1e-9);
        EXPECT_NEAR(Axis->EndValue, c.End, 1e-9);
        EXPECT_NEAR(Axis->StepValue, c.StepValue, 1e-9);
        EXPECT_EQ(Axis->StartCounter, c.First);
        EXPECT_EQ(Axis->EndCounter, c.Last);
        // Normalised, the drawn range is 0 to 1 (never a division by 0).
        EXPECT_EQ(Axis->NormiereEinzelWert(Axis->StartValue), 0);
        EXPECT_EQ(Axis->NormiereEinzelWert(Axis->EndValue), 1);
    }
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetStep(1);
    Draw(5, 5);
    EXPECT_EQ(Axis->GesamtMin, 4.5);
    EXPECT_EQ(Axis->GesamtMax, 5.45);
}

// Looking at a chart never changes the document: the step that an
// automatic 0 to 1000 needs is used, the user's Step 1 stays.
TEST_F(ChartAxes, TheStepOfAChartIsUsedNotStored)
{
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetStep(1);
    Draw(0, 1000);
    EXPECT_EQ(Axis->StepValue, 10);
    EXPECT_EQ(Axis->Step(), 1);
    auto loaded = Loaded<TYClass_YDChartAxis>(Bytes(*ChartAxis));
    EXPECT_EQ(loaded->GetAxisParams()->Step(), 1) << "what is saved is the user's step";
    // The main steps of 0 are used as one and stay 0.
    Axis->SetUseAnzahlHaupt(true);
    Axis->SetAnzahlHaupt(0);
    Draw(0, 10);
    EXPECT_EQ(Axis->AnzahlHaupt(), 0);
    EXPECT_EQ(Axis->EndValue - Axis->StartValue, Axis->StepValue) << "one main step";
    // A logarithmic axis of Step 3 multiplies by 100: 0.01 lies in decade 0.
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetLogScale(true);
    Axis->SetStep(3);
    Draw(0.01, 50);
    EXPECT_EQ(Axis->LogMulti, 100);
    EXPECT_EQ(Axis->EndCounter, 3);
}

// No axis gets more than 1000 steps: a tiny step over a user range, or
// over a range a minimum range widened, would give millions of ticks.
TEST_F(ChartAxes, TicksAreCappedOverUserRangesAndWidenedRanges)
{
    Axis->SetUseAnzahlHaupt(false);
    Axis->SetUserRange(true);
    Axis->SetUserVon(0);
    Axis->SetUserBis(1e6);
    Axis->SetStep(0.001);
    Draw(0, 1);
    EXPECT_EQ(Axis->StepValue, 1000);
    EXPECT_EQ(Axis->StartCounter, 0);
    EXPECT_EQ(Axis->EndCounter, 1000);
    EXPECT_EQ(Axis->Step(), 0.001);

    Axis->SetUserRange(false);
    Axis->SetStep(10);
    Axis->GetExtValueAxisRange()->SetUseMinRange(true);
    Axis->GetExtValueAxisRange()->SetMinRange(1e9);
    Draw(0, 10);
    EXPECT_LE(qint64(Axis->EndCounter) - Axis->StartCounter, TYClass_ValueAxisParams::kMaxAxisSteps);
    EXPECT_GE(Axis->EndValue - Axis->StartValue, 1e9);

    // A user range of one value is drawn as one unit from it.
    Axis->GetExtValueAxisRange()->SetUseMinRange(false);
    Axis->SetUserRange(true);
    Axis->SetUserVon(5);
    Axis->SetUserBis(5);
    Axis->SetStep(0.25);
    Draw(0, 100);
    EXPECT_EQ(Axis->StartValue, 5);
    EXPECT_EQ(Axis->EndValue, 6);
    EXPECT_EQ(Axis->EndCounter - Axis->StartCounter, 4);
    EXPECT_EQ(Axis->NormiereEinzelWert(5.5), 0.5);
}

// The charts' total range is the union of their series and lines; the
// data-sequence column's limiting keeps its meaning.
TEST_F(ChartAxes, TheRangesOfSeveralSeriesUnite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* Name;
        std::vector<std::pair<double, double>> Ranges;
        double Min, Max;
    };
    const Case cases[] = {
        {"two series apart", {{0, 10}, {20, 30}}, 0, 30},
        {"a fixed line inside the data", {{0, 100}, {50, 50}}, 0, 100},
        {"a fixed line above the data", {{0, 100}, {150, 150}}, 0, 150},
        {"a bound that is no number", {{0, 10}, {nan, 40}, {-5, nan}}, -5, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Axis->ResetGesamtMinMax();
        for (const auto& [min, max] : c.Ranges)
            Axis->UniteGesamtMinMax(min, max);
        EXPECT_EQ(Axis->GesamtMin, c.Min);
        EXPECT_EQ(Axis->GesamtMax, c.Max);
    }
    Axis->ResetGesamtMinMax();
    Axis->SetGesamtMinMax(false, 0, 100);
    Axis->AlignGesamtMinMax(20, 50);
    EXPECT_EQ(Axis->GesamtMin, 20) << "aligning limits";
    EXPECT_EQ(Axis->GesamtMax, 50);
}

// Positions and values back again within a millionth of the span (the
// positions carry six decimals).
TEST_F(ChartAxes, PositionsGoBackToTheirValues)
{
    Draw(-12.5, 40.1);
    const double span = Axis->EndValue - Axis->StartValue;
    for (double v : {-12.5, -3.3333, 0.0, 17.25, 40.1}) {
        SCOPED_TRACE(v);
        const double p = Axis->NormiereEinzelWert(v);
        EXPECT_EQ(p, std::round(p * 1e6) / 1e6);
        EXPECT_NEAR(Axis->ReNormiereEinzelWert(p), v, span * 1e-6);
    }
    Axis->SetSpiegel(true);
    EXPECT_EQ(Axis->NormiereEinzelWert(Axis->StartValue), 1);
    EXPECT_EQ(Axis->NormiereEinzelWert(Axis->EndValue), 0);
}

}  // namespace
