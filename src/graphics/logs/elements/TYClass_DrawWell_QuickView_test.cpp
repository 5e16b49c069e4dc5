// The well column's horizontal scale chosen in the quick view.
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/DrawWellTestFixture_test.h"
#include "graphics/quickview/TYClass_QVCClasses.h"

namespace {

using namespace DrawWellTest;

class DrawWellQuickView : public DrawWellFixture {
protected:
    void SetUp() override
    {
        DrawWellFixture::SetUp();
        // The quick view's own horizontal-scale setting.
        RegisterQuarvoClass<TYClass_QVC_ScaleParamsHorScale>(467);
        MakeWellLocation();
        Casing(0, 2, 300, 1);
        Design(300, 300);
        Well->WellParams()->WellHorScale()->SetScale(10);
        CalculateWell();
        ASSERT_TRUE(Well->Runtime.CalcOK);
    }
};

TEST_F(DrawWellQuickView, TheChosenScaleBecomesTheWellsScale)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_QVC_ScaleParamsHorScale>();
    EXPECT_EQ(Well->QView_IAmQVClassHandler(config.get()), Well);
    ASSERT_TRUE(Well->QView_PrepareConfigClass(config.get()));
    EXPECT_EQ(config->Scale(), 10u);

    // 1:10 to 1:20: the column narrows from 300 to 150 and the element with it.
    const qint32 wide = Well->Basic()->XWide();
    config->SetScale(20);
    Well->QView_DoPropChange(config.get());
    TYClass_WellHorScale* h = Well->WellParams()->WellHorScale();
    EXPECT_EQ(h->Scale(), 20);
    EXPECT_EQ(h->LastGraphicWidth(), 150);
    EXPECT_LT(Well->Basic()->XWide(), wide);
    EXPECT_FALSE(h->ParamsChanged());

    // A constant width does not follow: nothing changes.
    h->SetUseConstantWide(true);
    config->SetScale(50);
    Well->QView_DoPropChange(config.get());
    EXPECT_EQ(h->Scale(), 20);
    // Anything but the horizontal scale is not the well's.
    auto other = TY_Quarvo::CreateRoot<TYClass_WellHorScale>();
    EXPECT_EQ(Well->QView_IAmQVClassHandler(other.get()), nullptr);
    EXPECT_FALSE(Well->QView_PrepareConfigClass(other.get()));
}

}  // namespace
