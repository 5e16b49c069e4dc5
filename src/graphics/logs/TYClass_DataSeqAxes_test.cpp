// The main ticks of a data-sequence diagram's depth axis on one page.
#include "graphics/logs/TYClass_DataSeqAxes.h"

#include "graphics/logs/GraphicsLogsTestFixture_test.h"

namespace {

using DepthAxisTicks = GraphicsLogsTest;

// 1:100 in world units of 1/10 mm: 0.01 m per unit.
constexpr double kScale100 = 0.01;

std::vector<double> InsideValues(const std::vector<TDepthAxisTick>& Ticks)
{
    std::vector<double> values;
    for (const TDepthAxisTick& t : Ticks)
        if (t.Inside) values.push_back(t.Value);
    return values;
}

TEST_F(DepthAxisTicks, PageRangeIndexesAndDrawnTicks)
{
    auto axis = TY_Quarvo::CreateRoot<TYClass_DepthAxisParams>();
    ASSERT_EQ(axis->Step(), 1);

    // Page 5 to 10 m: indexes 3 to 12 are computed, 5 to 10 lie on the page.
    std::vector<TDepthAxisTick> ticks = axis->CalcMainTicks(5, 10, 1, kScale100, 500, false, 0);
    ASSERT_EQ(ticks.size(), 10u);
    EXPECT_EQ(ticks.front().Index, 3);
    EXPECT_EQ(ticks.back().Index, 12);
    EXPECT_EQ(InsideValues(ticks), (std::vector<double>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ticks[2], (TDepthAxisTick{5, 5, 0, true}));
    EXPECT_EQ(ticks[7], (TDepthAxisTick{10, 10, 500, true}));
    EXPECT_EQ(ticks[8].Y, 600);

    // The angle factor stretches the depths; 0 counts as 1.
    ticks = axis->CalcMainTicks(5, 10, 2, kScale100, 500, false, 0);
    EXPECT_EQ(ticks.front().Index, 8);
    EXPECT_EQ(ticks.back().Index, 22);
    EXPECT_EQ(InsideValues(ticks).front(), 10);
    EXPECT_EQ(InsideValues(ticks).back(), 20);
    EXPECT_EQ(axis->CalcMainTicks(5, 10, 0, kScale100, 500, false, 0),
              axis->CalcMainTicks(5, 10, 1, kScale100, 500, false, 0));

    // Absolute depths at elevation 123.4: 123 at 0.4 m, 122 at 1.4 m, ...
    ticks = axis->CalcMainTicks(0, 5, 1, kScale100, 500, true, 123.4);
    EXPECT_EQ(InsideValues(ticks), (std::vector<double>{123, 122, 121, 120, 119}));
    for (const TDepthAxisTick& t : ticks)
        if (t.Inside) EXPECT_NEAR(123.4 - t.Y * kScale100, t.Value, 1e-9) << t.Index;

    // Nothing to draw for a step of 0 or a step far too fine for the page.
    axis->SetStep(0);
    EXPECT_TRUE(axis->CalcMainTicks(5, 10, 1, kScale100, 500, false, 0).empty());
    axis->SetStep(1e-9);
    EXPECT_TRUE(axis->CalcMainTicks(5, 10, 1, kScale100, 500, false, 0).empty());
}

TEST_F(DepthAxisTicks, MainStepFromTheNumberOfSteps)
{
    struct Case {
        bool UseAnzahlHaupt;
        quint8 AnzahlHaupt;
        double Span;
        double Step;
        int Decimals;
    };
    const Case cases[] = {
        {false, 2, 5, 2.5, -1},                                                // the stored step
        {true, 5, 10, 2, 0},      {true, 2, 0.5, 0.5, 1}, {true, 2, 0, 0, 9},  // an empty page: nothing drawn
        {true, 2, 1e30, 5e29, 0},
    };
    auto axis = TY_Quarvo::CreateRoot<TYClass_DepthAxisParams>();
    axis->SetStep(2.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AnzahlHaupt << " over " << c.Span);
        axis->SetUseAnzahlHaupt(c.UseAnzahlHaupt);
        axis->SetAnzahlHaupt(c.AnzahlHaupt);
        int decimals = -7;
        EXPECT_NO_THROW(EXPECT_DOUBLE_EQ(axis->CalcMainStep(c.Span, decimals), c.Step));
        EXPECT_EQ(decimals, c.Decimals);
    }
    // Computed steps label with their decimals: 0.5 m steps over 0 to 0.5 m.
    std::vector<TDepthAxisTick> ticks = axis->CalcMainTicks(0, 0.5, 1, kScale100, 50, false, 0);
    EXPECT_EQ(InsideValues(ticks), (std::vector<double>{0, 0.5}));
}

}  // namespace
