// The map print layout frame: set-up prepares the layout for the printer
// and keeps its extent; the buttons only post their codes.
#include "ui/graphics/frames/FRM_RUZA_PrintLayout.h"

#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

using namespace GraphicEditorTest;

namespace {

class PrintLayoutFrameTest : public GraphicEditorFixture {};

TEST_F(PrintLayoutFrameTest, SetupPreparesThePrinterAndButtonsPostTheirCodes)
{
    auto layout = TY_Quarvo::CreateRoot<TYClass_QVLayout>();
    layout->SetOutputDestination(qvlprd_pdf);
    RecordingFrameHost host;
    TYFRM_RUZA_PrintLayout frame;
    frame.SetPropertyClassObject(layout.get(), &host);
    frame.SetupEdits();
    EXPECT_EQ(layout->OutputDestination(), qvlprd_printer);

    frame.BtPrint->click();
    frame.BtEdit->click();
    std::vector<quint16> codes;
    for (const RecordedFrameEvent& e : host.Target.Flush())
        if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
    EXPECT_EQ(codes, (std::vector<quint16>{286, 287}));
}

}  // namespace
