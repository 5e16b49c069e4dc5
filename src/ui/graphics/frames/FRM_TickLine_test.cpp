// The tick line frame inside and outside a chart, over a recording frame
// host: the alignment group, the automatic length, the length's limit.
#include "ui/graphics/frames/FRM_TickLine.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

// A chart element as far as the frame asks: the owner of a tick line,
// registered under the chart's class ID.
#define TYTestFrm_Chart_ITEMS(X) X(CHILD, 1, TYClass_TickLine, Tick, "Tick")
class TYTestFrm_Chart : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrm_Chart, TY_Quarvo)
    QUARVO_ITEMS(TYTestFrm_Chart)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestFrm_Chart)
QUARVO_ITEMS_IMPL(TYTestFrm_Chart)

namespace {

class TickLineFrame : public GrfFramesTest::FrameHostFixture {
protected:
    std::unique_ptr<TYFRM_BasicTickLineHorz> Bind(TY_Quarvo* Object)
    {
        return BindQuiet<TYFRM_BasicTickLineHorz>(Object);
    }
};

TEST_F(TickLineFrame, OutsideAChartNoAlignmentAndTheAnchorKept)
{
    QuarvoPtr<TYClass_Axis> axis = TY_Quarvo::CreateRoot<TYClass_Axis>();
    TYClass_TickLine* tick = axis->MainTick();
    tick->SetTickAnchor(kTickAnchorBottom);
    tick->SetAutoLength(false);
    tick->SetTickLength(35);
    auto frame = Bind(tick);
    EXPECT_TRUE(frame->grp_Align->isHidden());
    EXPECT_EQ(frame->LineFrame->objectName(), QStringLiteral("SubFrameLine"));
    EXPECT_EQ(frame->LineFrame->y(), frame->LBL->geometry().bottom() + 1 + 8);
    EXPECT_EQ(frame->height(), frame->LineFrame->BottomEnd());
    EXPECT_DOUBLE_EQ(frame->EDTickLen->Value(), 3.5);
    EXPECT_TRUE(frame->EDTickLen->isEnabled());

    // A typed length beyond what the length holds stops at 25.5 mm.
    frame->EDTickLen->findChild<QLineEdit*>()->setText(QStringLiteral("30"));
    EXPECT_EQ(tick->TickLength(), 255);
    frame->EDTickLen->findChild<QLineEdit*>()->setText(QStringLiteral("2.5"));
    EXPECT_EQ(tick->TickLength(), 25);
    EXPECT_EQ(tick->TickAnchor(), kTickAnchorBottom);
    // The line part edits the tick's line.
    frame->LineFrame->RBPixel->click();
    EXPECT_FALSE(tick->Line()->ExtendedPen());
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201}));

    const std::pair<double, quint8> lengths[] = {{0, 0}, {1.04, 10}, {25.5, 255}, {30, 255}, {-1, 0}};
    for (const auto& [mm, stored] : lengths)
        EXPECT_EQ(GrfTickLengthStored(mm), stored) << mm;
}

TEST_F(TickLineFrame, InsideAChartTheAlignmentAndTheAutomaticLength)
{
    const quint16 chartID = QuarvoTableClassID(QStringLiteral("TYClass_DrawGDChart"));
    ASSERT_NE(chartID, 0);
    if (!QuarvoClassRegistry().GetQuarvoClass(chartID)) RegisterQuarvoClass<TYTestFrm_Chart>(chartID);
    QuarvoPtr<TYTestFrm_Chart> chart = TY_Quarvo::CreateRoot<TYTestFrm_Chart>();
    TYClass_TickLine* tick = chart->Tick();
    tick->SetAutoLength(false);
    tick->SetTickLength(40);
    tick->DefaultLength = 15;
    auto frame = Bind(tick);
    EXPECT_FALSE(frame->grp_Align->isHidden());
    EXPECT_EQ(frame->LineFrame->y(), frame->grp_Align->geometry().bottom() + 1 + 4);
    EXPECT_TRUE(frame->rbt_Top->isChecked());

    frame->rbt_Center->click();
    EXPECT_EQ(tick->TickAnchor(), kTickAnchorCentre);
    frame->rbt_Bottom->click();
    EXPECT_EQ(tick->TickAnchor(), kTickAnchorBottom);
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201}));

    // On, the automatic length overwrites the stored one and is shown, the
    // field disabled; off again, the field is enabled and the length stays.
    frame->CBAuto->click();
    EXPECT_TRUE(tick->AutoLength());
    EXPECT_EQ(tick->TickLength(), 15);
    EXPECT_DOUBLE_EQ(frame->EDTickLen->Value(), 1.5);
    EXPECT_FALSE(frame->EDTickLen->isEnabled());
    frame->CBAuto->click();
    EXPECT_FALSE(tick->AutoLength());
    EXPECT_EQ(tick->TickLength(), 15);
    EXPECT_TRUE(frame->EDTickLen->isEnabled());
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));
}

}  // namespace
