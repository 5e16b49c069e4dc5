// The layout-snippet frame over a small document, a recording frame host
// and recorded message boxes: its name and the drawing layer it names, its
// options, the messages renewed after a recalculation, and the file choice
// refused for a graphic never saved.
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace GraphicEditorTest;

namespace {

// Holds a new document with one snippet in its collection. The snippet belongs to the document, so
// the plain pointer is valid as long as Doc is.
class EmbeddedLayoutFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    EmbeddedLayoutFrameTest()
    {
        Doc = NewDocument();
        Snippet = Doc->GraphicExtConfig()->EmbeddedLayouts()->AddClassToCollection<TYClass_EmbeddedLayout>();
    }
    std::unique_ptr<TYFRM_EmbeddedLayout> Frame()
    {
        // The property comes first, since SetupEdits fills the controls from it. The frame keeps
        // pointers to Snippet and Host, so a test lets it go before the fixture ends.
        auto frame = std::make_unique<TYFRM_EmbeddedLayout>();
        frame->SetPropertyClassObject(Snippet, &Host);
        frame->SetupEdits();
        return frame;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_EmbeddedLayout* Snippet = nullptr;
    RecordingDialogs Dialogs;
};

TEST_F(EmbeddedLayoutFrameTest, RenameKeepsLeadingBlanksAndRenamesTheSnippetsLayer)
{
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    TYClass_Layer* layer = layers->AddNewLayer(QStringLiteral("Snippet layer"));
    TYClass_Layer* other = layers->AddNewLayer(QStringLiteral("Other"));
    // This number is the only link between the snippet and the layer; the layer's own name plays
    // no part in finding it.
    Snippet->CurrentLayerNumber = layer->Number();
    auto frame = Frame();
    frame->EDName->setText(QStringLiteral(" Header  "));
    // The leading blank stays and the two trailing ones go, as the name's binding trims on the
    // right only.
    EXPECT_EQ(Snippet->Name(), QStringLiteral(" Header"));
    EXPECT_EQ(layer->Name(), Snippet->GetUserClassName());
    // A second layer shows that the rename goes by number and does not touch its neighbours.
    EXPECT_EQ(other->Name(), QStringLiteral("Other"));
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
}

TEST_F(EmbeddedLayoutFrameTest, RenameWithoutInsertedLayerRenamesOnlyTheSnippet)
{
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    TYClass_Layer* layer = layers->AddNewLayer(QStringLiteral("Keep"));
    // The two numbers end at different checks: -1 fails the test for a number of at least 0, while
    // 250 passes it but finds no layer.
    for (qint32 number : {qint32(-1), qint32(250)}) {
        Snippet->CurrentLayerNumber = number;
        auto frame = Frame();
        frame->EDName->setText(QStringLiteral("Footer"));
        EXPECT_EQ(Snippet->Name(), QStringLiteral("Footer"));
        EXPECT_EQ(layer->Name(), QStringLiteral("Keep"));
        EXPECT_EQ(Codes(), std::vector<quint16>{293});
        // Empties the name for the next pass. Otherwise the new frame would already show "Footer",
        // and setText with the same text sends no textChanged, so no code would be recorded.
        Snippet->SetName(QString());
    }
}

TEST_F(EmbeddedLayoutFrameTest, OptionsShowAndWriteTheirFlagsWithCode300)
{
    // Each row pairs a check box with the getter of its flag through member pointers, so one loop
    // covers the four options and would notice two boxes bound to each other's flag.
    struct Row {
        TQuarvoCheckBox* TYFRM_EmbeddedLayout::*Box;
        bool (TYClass_EmbeddedLayout::*Get)() const;
        bool Initial;  // of a new snippet
    } rows[] = {
        {&TYFRM_EmbeddedLayout::cbx_Active, &TYClass_EmbeddedLayout::IsActive, true},
        {&TYFRM_EmbeddedLayout::cbx_FrameQueries, &TYClass_EmbeddedLayout::AddFrameQueries, true},
        {&TYFRM_EmbeddedLayout::cbx_ForeGround, &TYClass_EmbeddedLayout::ForeGround, false},
        {&TYFRM_EmbeddedLayout::cbx_Fit, &TYClass_EmbeddedLayout::FitToDestination, false},
    };
    for (const Row& r : rows) {
        auto frame = Frame();
        QCheckBox* box = (*frame).*r.Box;
        SCOPED_TRACE(box->objectName().toStdString());
        // Box and object are compared before the click as well, which proves that the frame shows
        // the flag and that filling it does not alter the flag.
        EXPECT_EQ(box->isChecked(), r.Initial);
        EXPECT_EQ((Snippet->*r.Get)(), r.Initial);
        box->click();
        EXPECT_EQ((Snippet->*r.Get)(), !r.Initial);
        // Exactly one code is expected in each pass, so filling the new frame must not report a
        // change of its own.
        EXPECT_EQ(Codes(), std::vector<quint16>{300});
    }
}

TEST_F(EmbeddedLayoutFrameTest, MessagesRenewOnlyAfterTheRecalculation)
{
    Snippet->AddMessage(QStringLiteral("first"));
    auto frame = Frame();
    EXPECT_EQ(frame->MemoInfo->toPlainText(), QStringLiteral("first"));
    EXPECT_TRUE(frame->MemoInfo->isReadOnly());
    Snippet->ClearMessage();
    Snippet->AddMessage(QStringLiteral("Layout not found"));
    // The snippet already holds the new text here, but a parameter other than 11 leaves the memo
    // as it was.
    frame->RefreshPropertyFrameData(3);
    EXPECT_EQ(frame->MemoInfo->toPlainText(), QStringLiteral("first"));
    frame->RefreshPropertyFrameData(11);
    EXPECT_EQ(frame->MemoInfo->toPlainText(), QStringLiteral("Layout not found"));
    // Renewing the messages only changes the display, so no change of the document may be
    // reported.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(EmbeddedLayoutFrameTest, FileOfAGraphicNeverSavedIsRefusedWithAMessage)
{
    // The refusal depends on an empty file name of the document, so the test stops here if the
    // fixture ever supplies one.
    ASSERT_TRUE(Doc->GetClassFileName().isEmpty());
    Snippet->SetLayoutFileName(QStringLiteral("parts/head.ylo"));
    auto frame = Frame();
    EXPECT_EQ(frame->EDFile->text(), QStringLiteral("parts/head.ylo"));
    // The click runs ChooseLayoutFile to its end before it returns. The message comes before the
    // file dialog is reached, so the test does not wait for input.
    frame->BtFile->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown.front(),
              QStringLiteral("Layout snippets|%1|Save the current layout before you add layout snippets.")
                  .arg(int(mtInformation)));
    EXPECT_EQ(Snippet->LayoutFileName(), QStringLiteral("parts/head.ylo"));
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus"))) << "the field must not keep the focus";
}

}  // namespace
