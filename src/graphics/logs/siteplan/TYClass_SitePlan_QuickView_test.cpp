// The site plan's scale configuration of the quick view: filled from the
// plan, and each action of a change.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"

namespace {

class SitePlanQuickView : public SitePlanTest {
protected:
    SitePlanQuickView()
    {
        // The quick view's own class, with the service that fills its
        // run-time start step.
        RegisterQuarvoClass<TYClass_QVC_SiteplanScale>(1076);
        InstallQuarvoGraphicsQuickViewService();
        Config = TY_Quarvo::CreateRoot<TYClass_QVC_SiteplanScale>();
        Params().SetFinalExtent({1000, 3000, 2000, 3000});
        Plan->SetUseInLayoutOverview(true);
    }
    ~SitePlanQuickView() override { TYClass_Graphic::SetQuickViewService({}); }
    QuarvoPtr<TYClass_QVC_SiteplanScale> Config;
};

TEST_F(SitePlanQuickView, TheConfigurationIsFilledFromThePlan)
{
    Params().FitStepWide = 250;
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(Config.get()), Plan.get());
    ASSERT_TRUE(Plan->QView_PrepareConfigClass(Config.get()));
    EXPECT_DOUBLE_EQ(Config->MapScale(), Params().MapScale());
    EXPECT_DOUBLE_EQ(Config->MinX(), 1000);
    EXPECT_DOUBLE_EQ(Config->MinY(), 2000);
    EXPECT_DOUBLE_EQ(Config->StartStep, 250) << "the fit step";
    // Another class is not the plan's.
    auto other = TY_Quarvo::CreateRoot<TYClass_SitePlanParams>();
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(other.get()), nullptr);
    EXPECT_FALSE(Plan->QView_PrepareConfigClass(other.get()));
    Plan->QView_DoPropChange(other.get(), 0);
    EXPECT_FALSE(Params().QVScaleSetting);
}

// Only a master plan that shows the layout overview offers its scale; a
// plan that does not takes no change either.
TEST_F(SitePlanQuickView, OnlyTheMasterPlanOfTheLayoutOverviewHandlesTheScale)
{
    Plan->SetUseInLayoutOverview(false);
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(Config.get()), nullptr);
    EXPECT_FALSE(Plan->QView_PrepareConfigClass(Config.get()));
    Config->SetMapScale(10000);
    Plan->QView_DoPropChange(Config.get(), 0);
    EXPECT_FALSE(Params().QVScaleSetting);
    EXPECT_NE(Params().MapScale(), 10000);

    // A further plan of the document's list is no master plan.
    auto plans = TY_Quarvo::CreateRoot<TYClass_Siteplans>();
    TYClass_SitePlan* listed = plans->AddClassToCollection<TYClass_SitePlan>();
    listed->SetUseInLayoutOverview(true);
    EXPECT_EQ(listed->QView_IAmQVClassHandler(Config.get()), nullptr);
}

TEST_F(SitePlanQuickView, EachActionOfAChange)
{
    // A scale.
    Config->SetMapScale(10000);
    Plan->QView_DoPropChange(Config.get(), 0);
    EXPECT_DOUBLE_EQ(Params().MapScale(), 10000);
    EXPECT_TRUE(Params().QVScaleSetting);
    // A scale of 0 changes nothing.
    Config->SetMapScale(0);
    Plan->QView_DoPropChange(Config.get(), 0);
    EXPECT_DOUBLE_EQ(Params().MapScale(), 10000);
    // 246: the start corner moves, the size stays.
    Config->SetMinX(0);
    Config->SetMinY(100);
    Plan->QView_DoPropChange(Config.get(), 246);
    EXPECT_TRUE(Params().QVStartSetting);
    EXPECT_DOUBLE_EQ(Params().FinalMinR, 0);
    EXPECT_DOUBLE_EQ(Params().FinalMaxR, 2000);
    EXPECT_DOUBLE_EQ(Params().FinalMinH, 100);
    EXPECT_DOUBLE_EQ(Params().FinalMaxH, 1100);
    // 245: both quick-view settings cleared.
    Plan->QView_DoPropChange(Config.get(), 245);
    EXPECT_FALSE(Params().QVScaleSetting);
    EXPECT_FALSE(Params().QVStartSetting);
}

}  // namespace
