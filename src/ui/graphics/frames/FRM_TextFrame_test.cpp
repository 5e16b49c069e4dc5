// The text frame's frame below plain and formatted texts, over a recording
// frame host: its layout, its margins, its two line parts.
#include "ui/graphics/frames/FRM_TextFrame.h"

#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// Binds frames through BindQuiet; the tests then find in Codes() just the changes made after
// binding.
class TextFrameFrame : public GrfFramesTest::FrameHostFixture {
protected:
    std::unique_ptr<TYFRM_TextFrame> Bind(TY_Quarvo* Object) { return BindQuiet<TYFRM_TextFrame>(Object); }
};

TEST_F(TextFrameFrame, MarginsInMillimetresStoredInTenths)
{
    QuarvoPtr<TYClass_TextOut> text = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    TYClass_TextFrame* tf = text->TextFrame();
    tf->SetTopMargin(15);
    tf->SetLeftMargin(3);
    auto frame = Bind(tf);
    // Stored tenths appear as millimetres, 15 as 1.5 and 3 as 0.3; the untouched bottom margin
    // starts at 0.
    EXPECT_DOUBLE_EQ(frame->EDTop->Value(), 1.5);
    EXPECT_DOUBLE_EQ(frame->EDLeft->Value(), 0.3);
    EXPECT_DOUBLE_EQ(frame->EDBottom->Value(), 0.0);

    const std::pair<TQuarvoSpinEdit*, quint16 (TYClass_TextFrame::*)() const> edits[] = {
        {frame->EDTop, &TYClass_TextFrame::TopMargin},
        {frame->EDBottom, &TYClass_TextFrame::BottomMargin},
        {frame->EDRight, &TYClass_TextFrame::RightMargin},
        {frame->EDLeft, &TYClass_TextFrame::LeftMargin}};
    for (const auto& [edit, margin] : edits) {
        // Setting the text of the inner line edit takes the same path as typing: textChanged, the
        // handler, then the setter.
        edit->findChild<QLineEdit*>()->setText(QStringLiteral("2.5"));
        EXPECT_EQ((tf->*margin)(), 25) << edit->objectName().toStdString();
    }
    // One code 201 for each of the four edits, so neither binding nor filling the fields has
    // reported a change.
    EXPECT_EQ(Codes(), std::vector<quint16>(4, 201));
    // The last two pairs go past the clamp: 2000 mm stops at 10000 and -3 mm at 0.
    const std::pair<double, quint16> stored[] = {{0, 0}, {2.5, 25}, {1000, 10000}, {2000, 10000}, {-3, 0}};
    for (const auto& [mm, tenths] : stored)
        EXPECT_EQ(GrfTextMarginStored(mm), tenths) << mm;
}

TEST_F(TextFrameFrame, FormattedTextShowsNoIntermediateLines)
{
    QuarvoPtr<TYClass_TextOut> text = TY_Quarvo::CreateRoot<TYClass_TextOut>();
    TYClass_TextFrame* tf = text->TextFrame();
    auto plain = Bind(tf);
    // isHidden() tells of a part hidden by itself, so the check also holds for a frame that is not
    // on screen.
    EXPECT_FALSE(plain->TextLineFrame->isHidden());
    EXPECT_GT(plain->LBTB->y(), plain->TextLineFrame->BottomEnd());
    EXPECT_EQ(plain->MarginPanel->y(), plain->TextBorderFrame->BottomEnd() + 10);
    EXPECT_EQ(plain->height(), plain->MarginPanel->y() + plain->MarginPanel->height());
    // Each line part edits its own line.
    plain->TextLineFrame->RBPixel->click();
    EXPECT_FALSE(tf->TextLine()->ExtendedPen());
    EXPECT_TRUE(tf->TextBorder()->ExtendedPen());
    plain->TextBorderFrame->RBPixel->click();
    EXPECT_FALSE(tf->TextBorder()->ExtendedPen());

    text->TextParams()->SetAsRTF(true);
    // The kind of text is read while binding, so a second frame is bound after the switch. The
    // first keeps its layout and serves for comparison.
    auto rtf = Bind(tf);
    EXPECT_TRUE(rtf->TextLineFrame->isHidden());
    EXPECT_TRUE(rtf->LBTL->isHidden());
    // The outline's label now stands where the plain frame has the label of the intermediate
    // lines.
    EXPECT_EQ(rtf->LBTB->y(), plain->LBTL->y());
    EXPECT_EQ(rtf->MarginPanel->y(), rtf->TextBorderFrame->BottomEnd() + 10);
    EXPECT_LT(rtf->height(), plain->height());
}

}  // namespace
