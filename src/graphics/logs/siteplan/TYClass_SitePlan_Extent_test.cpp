/*
 * Checks how a site plan turns a wanted frame into the extent it draws and into a size on paper.
 * The first tests feed tables of numbers to the free functions for rounding, scales and grid
 * steps; the later ones drive a whole plan through a fixture. There the wanted frame goes in
 * through the parameters, a call on the plan works on it, and the result is read back from the
 * Final values. Paper lengths count tenths of a millimetre, so 10,000 make a metre. Settings stay
 * on the plan between calls, so later steps of a test build on earlier ones.
 */
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"

#include <cmath>
#include <limits>

namespace {

// ---- The plain arithmetic ---------------------------------------------------------------

TEST(SitePlanExtentArithmetic, RoundingWidensOutwardToWholeSteps)
{
    struct TRow {
        const char* Case;
        double Min, Max, Step, WantMin, WantMax;
    };
    // The minimum goes down and the maximum up. With step 1,000, -2,500 is -2.5 steps and becomes
    // -3, while -500 is -0.5 steps and becomes 0. With step 0.25, 1.1 is 4.4 steps and becomes 5,
    // that is 1.25.
    const TRow rows[] = {
        {"inside whole steps", 2500, 7000, 1000, 2000, 7000},
        {"one past a step", 2500, 7001, 1000, 2000, 8000},
        // A cut toward zero moved the minimum inward to -2000.
        {"negative coordinates", -2500, -500, 1000, -3000, 0},
        {"across zero", -0.5, 0.5, 1, -1, 1},
        // "maximum - 1" gave 0.25 here, below the maximum.
        {"step below 1", 0.1, 1.1, 0.25, 0, 1.25},
        {"already on steps", 3000, 5000, 1000, 3000, 5000},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        // The limits go in as MinR, MaxR, MinH, MaxH. Both axes get the same pair, so a rule that
        // treats them differently fails here.
        const TSitePlanExtent r = RoundSitePlanExtent({row.Min, row.Max, row.Min, row.Max}, row.Step);
        EXPECT_DOUBLE_EQ(r.MinR, row.WantMin);
        EXPECT_DOUBLE_EQ(r.MaxR, row.WantMax);
        EXPECT_DOUBLE_EQ(r.MinH, row.WantMin);
        EXPECT_DOUBLE_EQ(r.MaxH, row.WantMax);
    }
    // No step: the frame as it is.
    const TSitePlanExtent same = RoundSitePlanExtent({1.5, 2.5, 3.5, 4.5}, 0);
    EXPECT_DOUBLE_EQ(same.MinR, 1.5);
    EXPECT_DOUBLE_EQ(same.MaxH, 4.5);
}

TEST(SitePlanExtentArithmetic, ScalesRiseToTheFirstAllowedValue)
{
    struct TRow {
        double Scale;
        const char* Constraints;
        double Want;
    };
    // The list is tried times 1, 10, 100 and so on until a value reaches the scale: 2,345 passes
    // 1,000 and 2,000 and stops at 5,000. An exact hit stays, and 0.3 gives 1 because the factors
    // start at 1. A list without a usable number returns the scale as it came.
    const TRow rows[] = {
        {2345, "1,2,5", 5000}, {20001, "1,2,5", 50000}, {5000, "1,2,5", 5000}, {1, "1,2,5", 1},
        {0.3, "1,2,5", 1},     {101, "1,2,5", 200},     {4, "3", 30},          {2345, "", 2345},
        {2345, "x,y", 2345},   {7, "5,2", 50},          {1e20, "1,2,5", 1e20},
    };
    // List order counts: with "5,2" and 7 the factor 10 gives 50 first.
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Scale << " with \"" << row.Constraints << "\"");
        EXPECT_DOUBLE_EQ(ConstrainedMapScale(row.Scale, QString::fromLatin1(row.Constraints)), row.Want);
    }
}

TEST(SitePlanExtentArithmetic, GridStepsFollowTheMapsProportions)
{
    struct TRow {
        qint32 X, Y, Count, Nx, Ny;
    };
    // The shorter side gets the count, the longer one its share by proportion: 1,000 x 300 with 2
    // gives 2 * 1,000 / 300 = 6.67, taken as 7.
    const TRow rows[] = {
        {1000, 500, 5, 10, 5}, {500, 1000, 5, 5, 10}, {800, 800, 4, 4, 4}, {1000, 300, 2, 7, 2}};
    for (const TRow& row : rows) {
        qint32 nx = 0;
        qint32 ny = 0;
        SitePlanGridSteps(row.X, row.Y, row.Count, nx, ny);
        EXPECT_EQ(nx, row.Nx) << row.X << " x " << row.Y;
        EXPECT_EQ(ny, row.Ny) << row.X << " x " << row.Y;
    }
}

TEST(SitePlanExtentArithmetic, CentringMovesByHalfTheFreeSteps)
{
    // Steps above the bound 3,500: 9,000 - (i+1) * 1,000 > 3,500 for i = 0..4,
    // so i = 5, k = 2.
    double a = 0;
    double b = 9000;
    // Both limits are changed through references and by the same two steps, so the length of 9,000
    // stays.
    CentreSitePlanAxis(a, b, 3500, 1000);
    EXPECT_DOUBLE_EQ(a, -2000);
    EXPECT_DOUBLE_EQ(b, 7000);
    // One free step moves nothing.
    a = 0;
    b = 5000;
    // 5,000 - 1,000 = 4,000 is still above the bound, 5,000 - 2,000 = 3,000 is not; half of one
    // step in whole numbers is 0.
    CentreSitePlanAxis(a, b, 3500, 1000);
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(b, 5000);
}

// ---- The plan -------------------------------------------------------------------------

class SitePlanExtent : public SitePlanTest {
protected:
    // Grid() takes the first scene and its frame unchecked, so the default scenes are seen to
    // before a test body runs.
    SitePlanExtent() { Plan->SitePlanScenes()->CheckDefaultScenes(); }
    TYClass_SitePlanGrid& Grid() { return *Plan->SitePlanScenes()->Scenes()[0]->Frame()->Grid(); }
    // Sets the wanted frame and leaves the Final values alone; they follow with the next call that
    // computes the extent. Mind the order: both eastings first, then both northings.
    void SetFrame(double MinR, double MaxR, double MinH, double MaxH)
    {
        Params().SetMinRP(MinR);
        Params().SetMaxRP(MaxR);
        Params().SetMinHP(MinH);
        Params().SetMaxHP(MaxH);
    }
    // Meets all the conditions for grid fitting at once: automatic frame, a fixed map size above 0
    // on both axes and a step count above 0. With one of them missing the plan falls back to the
    // rounding rule.
    void UseGridFit(qint32 MapSizeX, qint32 MapSizeY, qint16 StepCount)
    {
        Params().SetAutoFrame(true);
        Params().SetDefineMapSize(true);
        Params().SetMapSizeX(MapSizeX);
        Params().SetMapSizeY(MapSizeY);
        Grid().SetUseStepCount(true);
        Grid().SetStepCount(StepCount);
    }
};

TEST_F(SitePlanExtent, WithoutAStepCountTheRoundingRuleStaysEvenWithAutoFrame)
{
    SetFrame(2500, 7001, -2500, -500);
    Params().SetAutoFrame(true);
    Params().SetDefineMapSize(true);
    ASSERT_FALSE(Grid().UseStepCount());
    EXPECT_EQ(Plan->MinGridStepCount(), 0);
    // The step count of 0 keeps the fit from being tried at all, which is why neither the success
    // flag nor the failure flag is set. The limits are rounded outward to whole 1,000s.
    Plan->CalculateFinalExtent();
    EXPECT_FALSE(Params().FinalValuesFited);
    EXPECT_FALSE(Params().GridFitFailed);
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 2000);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 8000);
    EXPECT_DOUBLE_EQ(Params().FinalMinH, -3000);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH, 0);
    // Without rounding the wanted frame is the extent.
    Params().SetRoundMapLimits(false);
    Plan->CalculateFinalExtent();
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 2500);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 7001);
}

TEST_F(SitePlanExtent, GridFitCoversTheFrameWithWholeStepsAndIsStored)
{
    UseGridFit(1000, 500, 5);
    SetFrame(3500123, 3502987, 5600050, 5601020);
    AddObject(3500123, 5600050);
    // The frame is 2,864 m wide and the map 10 cm. Ten steps at 1:20,000 cover 2,000 m, which is
    // too short; 1:50,000 gives steps of 500 m and covers 5,000 m.
    Plan->CalculateFinalExtent();
    ASSERT_TRUE(Params().FinalValuesFited);
    const double s = Params().FitStepWide;
    // Stops the test here if there is no step, because the checks below divide by it.
    ASSERT_GT(s, 0);
    // 10 steps along the easting, 5 along the northing.
    EXPECT_NEAR((Params().FinalMaxR - Params().FinalMinR) / s, 10, 1e-9);
    EXPECT_NEAR((Params().FinalMaxH - Params().FinalMinH) / s, 5, 1e-9);
    EXPECT_LE(Params().FinalMinR, Params().MinRP());
    EXPECT_GE(Params().FinalMaxR, Params().MaxRP());
    EXPECT_LE(Params().FinalMinH, Params().MinHP());
    EXPECT_GE(Params().FinalMaxH, Params().MaxHP());
    // std::remainder() measures to the nearest multiple, so a limit a hair below a grid line gives
    // a tiny negative number and not almost a whole step, as fmod would.
    EXPECT_NEAR(std::remainder(Params().FinalMinR, s), 0, 1e-6);
    // The step is the map scale's length of a paper step (100 units).
    EXPECT_DOUBLE_EQ(s, Params().MapScale() * 100 / 10000);
    // The fit also leaves a copy of its result in the Fit values, next to the step in FitStepWide.
    EXPECT_DOUBLE_EQ(Params().FitFinalMinR, Params().FinalMinR);
    EXPECT_DOUBLE_EQ(Params().FitFinalMaxH, Params().FinalMaxH);
    // The scale is an allowed one.
    EXPECT_DOUBLE_EQ(ConstrainedMapScale(Params().MapScale(), QStringLiteral("1,2,5")), Params().MapScale());
}

TEST_F(SitePlanExtent, AQuickViewScaleGetsOneFitThatIsNotStored)
{
    UseGridFit(1000, 500, 5);
    SetFrame(3500123, 3502987, 5600050, 5601020);
    // The quick-view scale is laid about the centre of the current final extent, so that extent
    // has to be there before the scale is set.
    Params().SetFinalExtent({3500123, 3502987, 5600050, 5601020});
    ASSERT_TRUE(Plan->SetQVCMapScale(50000));
    Plan->CalculateFinalExtent();
    // The scale stays; the grid step is 50,000 x 100 / 10,000 = 500 m.
    EXPECT_DOUBLE_EQ(Params().MapScale(), 50000);
    // The extent lies on the grid, yet the flag and the stored step stay as if no fit had taken
    // place.
    EXPECT_FALSE(Params().FinalValuesFited);
    EXPECT_DOUBLE_EQ(Params().FitStepWide, 0);
    EXPECT_NEAR(std::remainder(Params().FinalMinR, 500), 0, 1e-6);
    // Ten steps of 500 m by five. Multiples of 500 are exact in a double, so no tolerance is
    // needed.
    EXPECT_DOUBLE_EQ(Params().FinalMaxR - Params().FinalMinR, 5000);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH - Params().FinalMinH, 2500);
}

TEST_F(SitePlanExtent, AFrameThatCannotBeFittedStopsAfterTheBoundedTries)
{
    struct TRow {
        const char* Case;
        double CoordFactor, MinR;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // No length on paper (factor 0), and a coordinate that is no number.
    const TRow rows[] = {{"coordinate factor 0", 0, 2500}, {"no number", 1, nan}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        // One plan serves both rows, so each round sets frame, factor and scale anew; the second
        // row would otherwise start with the factor 0 of the first.
        UseGridFit(1000, 500, 5);
        SetFrame(row.MinR, 7001, 1000, 3000);
        Params().SetCoordFactor(row.CoordFactor);
        Params().SetMapScale(25000);
        Plan->CalculateFinalExtent();
        EXPECT_TRUE(Params().GridFitFailed);
        EXPECT_FALSE(Params().FinalValuesFited);
        // The rounding rule, and the scale as it was before the tries.
        EXPECT_DOUBLE_EQ(Params().FinalMaxR, 8000);
        EXPECT_DOUBLE_EQ(Params().FinalMinH, 1000);
        EXPECT_DOUBLE_EQ(Params().MapScale(), 25000);
    }
}

TEST_F(SitePlanExtent, MinimumScaleFitsTheFrameOnTheMap)
{
    Params().SetMapSizeX(1000);
    Params().SetMapSizeY(1000);
    // 2,345 m on 1,000 units (10 cm): 1:23,450 to the precision one unit
    // resolves (23,400); "1,2,5" gives 50,000.
    EXPECT_DOUBLE_EQ(Plan->CalculateMinScale(0, 2345, 0, 100), 50000);
    Params().SetMapScaleConstrains(QString());
    EXPECT_DOUBLE_EQ(Plan->CalculateMinScale(0, 2345, 0, 100), 23400);
    // The factor to metres counts; the larger axis wins.
    Params().SetCoordFactor(0.5);
    // Now the northing is the larger axis: 2,345 * 0.5 = 1,172.5 m on 10 cm is 1:11,725, cut to
    // 11,700. The list of allowed scales is still empty from above, so nothing raises the result.
    EXPECT_DOUBLE_EQ(Plan->CalculateMinScale(0, 100, 0, 2345), 11700);
}

TEST_F(SitePlanExtent, FitToMapSizeWidensOneAxisToTheMapsProportions)
{
    SetFrame(0, 1000, 0, 1000);
    Params().SetDefineMapSize(true);
    Params().SetMapSizeX(1000);
    Params().SetMapSizeY(500);
    // The map is twice as wide as high, so a height of 1,000 needs a width of 2,000: 500 more on
    // each side of the centre. The axis that fits is not shortened.
    Plan->FitToMapSize();
    EXPECT_DOUBLE_EQ(Params().FinalMinR, -500);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 1500);
    EXPECT_DOUBLE_EQ(Params().FinalMinH, 0);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH, 1000);
    // Without a fixed size nothing is widened.
    Params().SetDefineMapSize(false);
    // The result goes back to the wanted 0, not to the -500 the first call left in the final
    // extent.
    Plan->FitToMapSize();
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 0);
}

TEST_F(SitePlanExtent, FrameFromTheObjectsOrZeroToThousandWithoutAny)
{
    Params().SetRoundMapLimits(false);
    Plan->SetFrameToObjectMax();
    EXPECT_DOUBLE_EQ(Params().MinRP(), 0);
    EXPECT_DOUBLE_EQ(Params().MaxRP(), 1000);
    EXPECT_DOUBLE_EQ(Params().MaxHP(), 1000);
    // Identical coordinates widen by 50; a location without numbers is left out.
    AddObject(3500000, 5600000);
    AddObject(3500000, 5600000);
    // The northing is a valid number here. Were it counted by itself, the maximum northing below
    // would rise to 5,700,000 or more, so one bad coordinate drops the whole location.
    AddObject(std::numeric_limits<double>::quiet_NaN(), 5700000);
    Plan->SetFrameToObjectMax();
    EXPECT_DOUBLE_EQ(Params().MinRP(), 3499950);
    EXPECT_DOUBLE_EQ(Params().MaxRP(), 3500050);
    EXPECT_DOUBLE_EQ(Params().MinHP(), 5599950);
    EXPECT_DOUBLE_EQ(Params().MaxHP(), 5600050);
}

TEST_F(SitePlanExtent, PlanSizeOnPaper)
{
    Params().FinalMinR = 0;
    Params().FinalMaxR = 5000;
    Params().FinalMinH = 0;
    Params().FinalMaxH = 2500;
    Params().SetMapScale(25000);
    // 5,000 m at 1:25,000 are 0.2 m, or 2,000 units, and 2,500 m are 1,000. PlanLR keeps the
    // length on the ground.
    Plan->CalcPlanSize();
    EXPECT_DOUBLE_EQ(Plan->PlanLR, 5000);
    EXPECT_EQ(Plan->PlanLCMM, 2000);
    EXPECT_EQ(Plan->PlanHCMM, 1000);
    // Scale 0: a plan of size zero.
    Params().SetMapScale(0);
    Plan->CalcPlanSize();
    EXPECT_EQ(Plan->PlanLCMM, 0);
    EXPECT_EQ(Plan->PlanHCMM, 0);
    EXPECT_DOUBLE_EQ(Plan->PlanLR, 0);
    // A size that no paper holds is none.
    Params().SetMapScale(1e-12);
    // 5,000 m at this scale would be 5e19 units, far more than a qint32 holds, so the length stops
    // at the largest value of the type.
    Plan->CalcPlanSize();
    EXPECT_EQ(Plan->PlanLCMM, std::numeric_limits<qint32>::max());
}

TEST_F(SitePlanExtent, QuickViewScaleAndStartCorner)
{
    Params().SetDefineMapSize(true);
    Params().SetMapSizeX(1000);
    Params().SetMapSizeY(500);
    Params().SetFinalExtent({1000, 3000, 2000, 3000});
    // A refused scale must leave scale, flag and extent untouched. NaN is among them because Scale
    // <= 0 is false for it, so that comparison alone would let it pass.
    for (double refused : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(Plan->SetQVCMapScale(refused));
        EXPECT_DOUBLE_EQ(Params().MapScale(), 25000);
        EXPECT_FALSE(Params().QVScaleSetting);
        EXPECT_DOUBLE_EQ(Params().FinalMinR, 1000);
    }
    // About the centre (2000, 2500): 1,000 units at 1:10,000 are 1,000 m.
    ASSERT_TRUE(Plan->SetQVCMapScale(10000));
    EXPECT_TRUE(Params().QVScaleSetting);
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 1500);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 2500);
    EXPECT_DOUBLE_EQ(Params().FinalMinH, 2250);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH, 2750);
    // The corner given is the lower left one. The size of 1,000 by 500 m stays, so the upper
    // limits move to 1,000 and 600.
    Plan->SetQVCMapStart(0, 100);
    EXPECT_TRUE(Params().QVStartSetting);
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 0);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 1000);
    EXPECT_DOUBLE_EQ(Params().FinalMinH, 100);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH, 600);
    // A set start corner keeps a grid-fitted extent as it is.
    UseGridFit(1000, 500, 5);
    Plan->CalculateFinalExtent();
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 0);
    // A later scale clears the start corner again.
    ASSERT_TRUE(Plan->SetQVCMapScale(20000));
    EXPECT_FALSE(Params().QVStartSetting);
}

TEST_F(SitePlanExtent, PagePreparationOfTheMasterPlan)
{
    Params().SetXPosition(100);
    Params().SetYPosition(200);
    Params().SetFinalExtent({3500000, 3505000, 5600000, 5602500});
    // Gives the paper lengths, 2,000 and 1,000 units, which the page size below adds to the plan's
    // position.
    Plan->CalcPlanSize();
    TSitePlanPageSetup setup = Plan->PageSetup();
    EXPECT_TRUE(setup.SetPageSize);
    EXPECT_EQ(setup.PageWidth, 100 + 2000);
    EXPECT_EQ(setup.PageHeight, 200 + 1000);
    EXPECT_TRUE(setup.SetProjection);
    EXPECT_EQ(setup.PaperX, 100);
    // World values are in centimetres. The origin is the left and upper edge of the extent, so the
    // northing is the maximum, 5,602,500 m. One paper unit at 1:25,000 covers 2.5 m, hence the 250
    // below.
    EXPECT_DOUBLE_EQ(setup.WorldX, 350000000);
    EXPECT_DOUBLE_EQ(setup.WorldY, 560250000);
    EXPECT_DOUBLE_EQ(setup.ScaleX, 250);
    Params().SetKonfigurePage(false);
    EXPECT_FALSE(Plan->PageSetup().SetPageSize);
    // A plan of a site-plan list never prepares the page; a plan without a
    // graphic may, but has no page to change.
    auto list = TY_Quarvo::CreateRoot<TYClass_Siteplans>();
    TYClass_SitePlan* listed = list->AddClassToCollection<TYClass_SitePlan>();
    EXPECT_FALSE(listed->AllowPreparePage());
    EXPECT_TRUE(Plan->AllowPreparePage());
    EXPECT_FALSE(Plan->PreparePage());
}

}  // namespace
