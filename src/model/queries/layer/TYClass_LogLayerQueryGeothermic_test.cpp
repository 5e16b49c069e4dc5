/*
 * Checks how the depth intervals of a geothermic log are built from its settings, and when a
 * borehole still counts as helpful. The first test runs a table of settings through one object,
 * the second moves the covered range of a single interval by hand.
 */
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"

#include "model/queries/QueriesTestSupport.h"

namespace {

using namespace QueriesTest;

class GeothermicIntervals : public TQueriesFixture {};

TEST_F(GeothermicIntervals, PrepareBuildsIntervalsFromTheAscendingBottoms)
{
    struct TCase {
        TLayerQueryGeothermicDisplay Display;
        const char* Intervalls;
        double EndDepth;
        std::vector<std::pair<double, double>> Expected;
    };
    // The second row shows that a rejected bottom does not move the top: after 50, the entry 45 is
    // dropped and 60 still starts at 50.
    const TCase cases[] = {
        {lqgtd_Intervalls, "40,x,30,50", 130, {{0, 40}, {40, 50}}},
        {lqgtd_Intervalls, "40,50,abc,45,60", 130, {{0, 40}, {40, 50}, {50, 60}}},
        {lqgtd_Intervalls, " 12.5 , ,20", 130, {{0, 12.5}, {12.5, 20}}},
        {lqgtd_Intervalls, "", 130, {}},
        {lqgtd_SingleLog, "40", 130, {{0, 130}}},
        {lqgtd_SingleLog, "40", 0, {}},
        {lqgtd_Layers, "40,50", 130, {}},
    };
    // One object serves all cases, so each call must also drop the intervals of the case before.
    // The defaults are checked before the first case overwrites them.
    auto g = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    EXPECT_EQ(g->Intervalls(), QStringLiteral("40,50,60,70,80,90,100,130"));
    EXPECT_EQ(g->EndDepth(), 130);
    for (const TCase& c : cases) {
        g->SetGeothermicDisplay(c.Display);
        g->SetIntervalls(QString::fromLatin1(c.Intervalls));
        g->SetEndDepth(c.EndDepth);
        EXPECT_EQ(g->PrepareIntervalls(), !c.Expected.empty()) << c.Intervalls;
        ASSERT_EQ(size_t(g->CalcIntervalls.Count()), c.Expected.size()) << c.Intervalls;
        for (size_t i = 0; i < c.Expected.size(); ++i) {
            const TGeothermicIntervall* iv = g->CalcIntervalls.At(int(i));
            EXPECT_DOUBLE_EQ(iv->HG, c.Expected[i].first);
            EXPECT_DOUBLE_EQ(iv->LG, c.Expected[i].second);
            // A new interval has nothing covered and so cannot be complete.
            EXPECT_FALSE(iv->Complete());
        }
    }
}

TEST_F(GeothermicIntervals, OnlyUncoveredPartsMakeABoreholeHelpful)
{
    auto g = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    g->SetGeothermicDisplay(lqgtd_Intervalls);
    g->SetIntervalls(QStringLiteral("40"));
    ASSERT_TRUE(g->PrepareIntervalls());
    EXPECT_TRUE(g->IsHelpFullObject(0, 10));
    TGeothermicIntervall* iv = g->CalcIntervalls.At(0);
    // The first 30 m are covered.
    iv->MinDepth = 0;
    iv->MaxDepth = 30;
    EXPECT_FALSE(iv->Complete());
    EXPECT_FALSE(g->IsHelpFullObject(5, 25));
    // Of 25 to 35, the part from 30 on is uncovered and makes the borehole useful. The next range,
    // 45 to 60, lies wholly below the interval's bottom at 40.
    EXPECT_TRUE(g->IsHelpFullObject(25, 35));
    EXPECT_FALSE(g->IsHelpFullObject(45, 60));
    iv->MaxDepth = 40;
    EXPECT_TRUE(iv->Complete());
    EXPECT_FALSE(g->IsHelpFullObject(0, 40));
}

}  // namespace
