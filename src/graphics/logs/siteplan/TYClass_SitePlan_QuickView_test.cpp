// The site plan's scale configuration of the quick view: filled from the
// plan, and each action of a change.
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"

// A stand-in of the quick view's site-plan scale element with its stored
// idents, registered under its ID: the quick view comes later.
#define TYTestQVC_SiteplanScale_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyReal, Real, MapScale, SetMapScale, "MapScale")                                    \
    X(VALUE, 2, TY_PropertyReal, Real, MinX, SetMinX, "MinX")                                                \
    X(VALUE, 3, TY_PropertyReal, Real, MinY, SetMinY, "MinY")
class TYTestQVC_SiteplanScale : public TY_Quarvo {
    QUARVO_CLASS(TYTestQVC_SiteplanScale, TY_Quarvo)
    QUARVO_ITEMS(TYTestQVC_SiteplanScale)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestQVC_SiteplanScale)
QUARVO_ITEMS_IMPL(TYTestQVC_SiteplanScale)

namespace {

class SitePlanQuickView : public SitePlanTest {
protected:
    SitePlanQuickView()
    {
        RegisterQuarvoClass<TYTestQVC_SiteplanScale>(1076);
        Config = TY_Quarvo::CreateRoot<TYTestQVC_SiteplanScale>();
        Params().SetFinalExtent({1000, 3000, 2000, 3000});
    }
    QuarvoPtr<TYTestQVC_SiteplanScale> Config;
};

TEST_F(SitePlanQuickView, TheConfigurationIsFilledFromThePlan)
{
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(Config.get()), Plan.get());
    ASSERT_TRUE(Plan->QView_PrepareConfigClass(Config.get()));
    EXPECT_DOUBLE_EQ(Config->MapScale(), Params().MapScale());
    EXPECT_DOUBLE_EQ(Config->MinX(), 1000);
    EXPECT_DOUBLE_EQ(Config->MinY(), 2000);
    // Another class is not the plan's.
    auto other = TY_Quarvo::CreateRoot<TYClass_SitePlanParams>();
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(other.get()), nullptr);
    EXPECT_FALSE(Plan->QView_PrepareConfigClass(other.get()));
    Plan->QView_DoPropChange(other.get(), 0);
    EXPECT_FALSE(Params().QVScaleSetting);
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
