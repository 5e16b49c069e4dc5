// The frames of a graphic as a whole over a small document and a recording
// frame host: what the description, comment and condition store and post,
// the preview shown from the stored thumbnail or the hint in its place, and
// the layout-list member frame with its preview sub-frame.
#include "ui/graphics/frames/FRM_Graphic.h"

#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// The property number under which these tests read the comment from the quick-view configuration.
// It has to agree with the one the frame writes to.
constexpr quint8 kQVCommentsIdent = 3;

// Supplies a document with one filled rectangle, so that a preview has something to show, and
// builds a frame of any of the tested classes over an object of it.
class GraphicFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    GraphicFrameTest()
    {
        // The quick-view configuration holds the comment and the preview.
        RegisterQuarvoGraphicsQuickViewClasses();
        Doc = NewDocument();
        AddRectangle(*Doc, {200, 200, 800, 600}, WinRGB(200, 40, 40));
    }
    template <class F>
    std::unique_ptr<F> FrameFor(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        // The frame is really shown, because isVisible() of a child is false as long as its parent
        // is not on show.
        frame->show();
        return frame;
    }
    // Both sides of a picture comparison are brought to RGB32, since images of different formats
    // do not compare as equal.
    static QImage Shown(const TQuarvoImage* Image)
    {
        return Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST_F(GraphicFrameTest, DescriptionIsStoredRightTrimmedAndCommentAsTyped)
{
    Doc->SetDescription(QStringLiteral("Old"));
    auto frame = FrameFor<TYFRM_Graphic>(Doc.get());
    EXPECT_EQ(frame->EDDescription->text(), QStringLiteral("Old"));
    // Loading the stored description into the edit must not count as a change.
    EXPECT_TRUE(Codes().empty());

    frame->EDDescription->setText(QStringLiteral("  Site plan  "));
    // Just the end is trimmed: the two leading spaces stay, the two trailing ones go.
    EXPECT_EQ(Doc->Description(), QStringLiteral("  Site plan"));
    EXPECT_EQ(Codes(), std::vector<quint16>{295});

    ASSERT_TRUE(Doc->QVConfig());
    frame->MemoComment->setPlainText(QStringLiteral(" Checked by A. \nline 2 "));
    // The comment keeps its leading and trailing spaces and the line break, unlike the
    // description.
    EXPECT_EQ(Doc->QVConfig()->GetPVString(kQVCommentsIdent), QStringLiteral(" Checked by A. \nline 2 "));
    // The earlier 295 is not expected again, so Codes() must hand over just what was posted since
    // it was last read.
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
}

TEST_F(GraphicFrameTest, NewPreviewReplacesTheHintWithTheStoredThumbnail)
{
    // Checks the starting point: with a stored thumbnail the hint would not appear and the test
    // would prove nothing.
    ASSERT_FALSE(GraphicQuickView(*Doc).QView_HasStoredThumbNeeded());
    auto frame = FrameFor<TYFRM_Graphic>(Doc.get());
    EXPECT_TRUE(frame->LBHint->isVisible());
    EXPECT_EQ(
        frame->LBHint->text(),
        QStringLiteral("There is no preview image available. Use the button <Create new preview> to create "
                       "or update a preview image."));
    EXPECT_FALSE(frame->ImgPreview->isVisible());

    // One click has to store the thumbnail in the document, swap the hint for the picture and post
    // a single code.
    frame->BtNewPreview->click();
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
    ASSERT_TRUE(GraphicQuickView(*Doc).QView_HasStoredThumbNeeded());
    EXPECT_FALSE(frame->LBHint->isVisible());
    EXPECT_TRUE(frame->ImgPreview->isVisible());
    const QImage stored = GraphicQuickView(*Doc).QView_ThumbNeeded().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(Shown(frame->ImgPreview), stored);

    // A frame made afterwards shows the stored picture at once.
    auto again = FrameFor<TYFRM_Graphic>(Doc.get());
    EXPECT_FALSE(again->LBHint->isVisible());
    EXPECT_EQ(Shown(again->ImgPreview), stored);
}

TEST_F(GraphicFrameTest, LayoutMemberFrameWritesTheNameAsTypedAndShowsThePreview)
{
    Doc->SetDescription(QStringLiteral("Log A"));
    auto frame = FrameFor<TYFRM_GraphicLayout>(Doc.get());
    ASSERT_TRUE(frame->CollectionFrame());
    EXPECT_EQ(frame->CollectionFrame()->objectName(), QStringLiteral("CollectionFrame"));
    // The sub-frame must be bound to the same document as the frame around it, or it would preview
    // something else.
    EXPECT_EQ(frame->CollectionFrame()->GetPropertyClassObject(), Doc.get());
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Log A"));
    // No thumbnail was stored in this test, so the picture must have been made for display.
    EXPECT_FALSE(frame->CollectionFrame()->ImgPreview->pixmap().isNull()) << "rendered when none is stored";

    frame->EDName->setText(QStringLiteral(" Log B "));
    // Same property as in the document's own frame, but here the trailing space survives as well.
    EXPECT_EQ(Doc->Description(), QStringLiteral(" Log B "));
    EXPECT_TRUE(Codes().empty()) << "the layout list's member posts no code";
}

TEST_F(GraphicFrameTest, OverviewConditionIsStoredTrimmed)
{
    TYClass_GraphicLayoutOverviewConfig* config = Doc->GraphicExtConfig()->LayoutOverviewConfig();
    config->SetObjectCondition(QStringLiteral("[Depth] > 10"));
    auto frame = FrameFor<TYFRM_GraphicLayoutOverviewConfig>(config);
    EXPECT_EQ(frame->MemoCondition->toPlainText(), QStringLiteral("[Depth] > 10"));
    EXPECT_EQ(frame->BtBuild->text(), QStringLiteral("Build..."));
    // Spaces at both ends and the final line break are cut, while those inside the condition
    // remain.
    frame->MemoCondition->setPlainText(QStringLiteral("  [Depth] > 20 \n"));
    EXPECT_EQ(config->ObjectCondition(), QStringLiteral("[Depth] > 20"));
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
}

TEST_F(GraphicFrameTest, RegistrationChoosesTheDocumentOrTheLayoutMemberFrame)
{
    RegisterQuarvoGraphicFrames();
    RegisterPropertyFrames();
    // The second argument is the owner. The same document gets its full frame without one and the
    // layout frame with a layout list, though it was never added to that list.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Doc.get(), nullptr), &TYFRM_Graphic::QFrameClass);
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Doc.get(), list.get()), &TYFRM_GraphicLayout::QFrameClass);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(Doc->GraphicExtConfig()->LayoutOverviewConfig(), nullptr),
              &TYFRM_GraphicLayoutOverviewConfig::QFrameClass);
}

}  // namespace
