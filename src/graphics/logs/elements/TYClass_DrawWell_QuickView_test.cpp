// The well column's horizontal scale chosen in the quick view.
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/DrawWellTestFixture_test.h"

// A stand-in of the quick view's horizontal-scale element with its stored
// ident, registered under its ID: the quick view comes later.
#define TYTestQVC_HorScale_ITEMS(X) X(VALUE, 1, TY_PropertyWord32, Word32, Scale, SetScale, "Scale")
class TYTestQVC_HorScale : public TY_Quarvo {
    QUARVO_CLASS(TYTestQVC_HorScale, TY_Quarvo)
    QUARVO_ITEMS(TYTestQVC_HorScale)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestQVC_HorScale)
QUARVO_ITEMS_IMPL(TYTestQVC_HorScale)

namespace {

using namespace DrawWellTest;

class DrawWellQuickView : public DrawWellFixture {
protected:
    void SetUp() override
    {
        DrawWellFixture::SetUp();
        RegisterQuarvoClass<TYTestQVC_HorScale>(467);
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
    auto config = TY_Quarvo::CreateRoot<TYTestQVC_HorScale>();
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
