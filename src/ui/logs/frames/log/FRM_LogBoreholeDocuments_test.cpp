// The document column's frames: the enabling rules, each edit's stored
// value and code, the detail range following the drawn pictures (7), a track
// bar moved to the stored position posting nothing, and the header strip.
#include "ui/logs/frames/log/FRM_LogBoreholeDocuments.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

using namespace LogFramesTest;

namespace {

// GoogleTest builds the fixture anew for each test, so every test starts with its own column
// object and no settings carry over.
class DocumentColumnFrames : public SectionFramesFixture {
protected:
    QuarvoPtr<TYClass_LogBoreholeDocuments> Docs = TY_Quarvo::CreateRoot<TYClass_LogBoreholeDocuments>();
};

// Follows one frame through its states in sequence, so later steps rest on earlier ones. Codes()
// hands over the codes posted since the last call and empties the list, which is why each
// expectation names just the newest ones.
TEST_F(DocumentColumnFrames, TheDetailFollowsTheDrawnPicturesAndTheRulesEnableItsControls)
{
    // Both values are set before binding, so the first fill sees a column without drawn pictures
    // whatever the defaults are.
    Docs->SetCutLeft(0);
    Docs->MaxCutLeft = 0;
    auto frame = Bind<TYFRM_LogBoreholeDocuments>(Docs.get());
    // Binding fills the controls, and that must not count as a change.
    EXPECT_EQ(Codes(), CodeList{});
    // No pictures drawn yet: the detail cannot be moved.
    EXPECT_FALSE(frame->TrackCutLeft->isEnabled());
    EXPECT_FALSE(frame->tbx_CutLeft->isEnabled());
    EXPECT_FALSE(frame->tbx_PosLeft->isEnabled()) << "only with an edited display detail";
    // The page drew pictures wider than the column.
    Docs->MaxCutLeft = 500;
    // MaxCutLeft is a plain field that tells no one it changed; the frame learns of it through
    // this call.
    frame->RefreshPropertyFrameData(7);
    EXPECT_TRUE(frame->TrackCutLeft->isEnabled());
    EXPECT_EQ(frame->TrackCutLeft->maximum(), 500);
    // A tenth of the range: 500 / 10.
    EXPECT_EQ(frame->TrackCutLeft->pageStep(), 50);
    EXPECT_EQ(Codes(), CodeList{});
    // The bar moves the detail and the edit follows without a report of its own.
    frame->TrackCutLeft->setValue(120);
    EXPECT_EQ(Docs->CutLeft(), 120);
    EXPECT_EQ(frame->tbx_CutLeft->Value(), 120);
    // Two controls moved, but just one Redraw was posted: the edit was updated under the setup
    // guard.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Type(frame->tbx_CutLeft, QStringLiteral("240"));
    EXPECT_EQ(Docs->CutLeft(), 240);
    EXPECT_EQ(frame->TrackCutLeft->value(), 240);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});

    // click() emits clicked as a user would, whereas setChecked would skip the handler.
    frame->cbx_DisplayStatic->click();
    EXPECT_TRUE(frame->tbx_PosLeft->isEnabled());
    Type(frame->tbx_PosLeft, QStringLiteral("30"));
    EXPECT_EQ(Docs->PosLeft(), 30);
    // One code from the check box and one from the typed position.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate}));
    // Scaled onto the frame: the widest-picture scaling with it, both greyed
    // out with the alignment.
    Docs->SetMaxWidthScale(false);
    // The setter above changed the object alone, so the frame has to be refilled before its
    // enabling can be checked.
    frame->SetupEdits();
    EXPECT_FALSE(frame->cbx_AlignFull->isEnabled()) << "only with the widest-picture scaling";
    frame->cbx_MaxWidthScale->click();
    EXPECT_TRUE(frame->cbx_AlignFull->isEnabled());
    frame->cbx_AlignFull->click();
    EXPECT_TRUE(Docs->AlignFull());
    EXPECT_TRUE(Docs->MaxWidthScale());
    EXPECT_FALSE(frame->cbx_MaxWidthScale->isEnabled());
    EXPECT_FALSE(frame->rbt_AlignCenter->isEnabled());
    // One code for each of the two clicks; the refill before them added none.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate}));
}

TEST_F(DocumentColumnFrames, TheAlignmentAndTheBarAtItsStoredPlace)
{
    // UnFit belongs to none of the three buttons, so the fill must leave the group empty.
    Docs->SetAlign(UnFit);
    Docs->MaxCutLeft = 300;
    Docs->SetCutLeft(100);
    auto frame = Bind<TYFRM_LogBoreholeDocuments>(Docs.get());
    for (QRadioButton* b : {static_cast<QRadioButton*>(frame->rbt_AlignLeft),
                            static_cast<QRadioButton*>(frame->rbt_AlignCenter),
                            static_cast<QRadioButton*>(frame->rbt_AlignRight)})
        EXPECT_FALSE(b->isChecked()) << "no fit checks none";
    // Binding has already put the slider at 100, so this is no movement.
    frame->TrackCutLeft->setValue(100);
    EXPECT_EQ(Codes(), CodeList{}) << "the stored place posts nothing";
    frame->rbt_AlignRight->click();
    EXPECT_EQ(Docs->Align(), RightUpper);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    EXPECT_EQ(frame->ExecAsDialogMsg(), GrfChange::Recalculate);
}

TEST_F(DocumentColumnFrames, TheHeaderStripsRangeOnlyWithItsOwnSelection)
{
    TYClass_LogBoreholeDocumentsHeader* header = Docs->LogBoreholeDocumentsHeader();
    // The label is written during the fill, so the count must be there before binding.
    header->Pixel = 42;
    auto frame = Bind<TYFRM_LogBoreholeDocumentsHeader>(header);
    EXPECT_TRUE(frame->lbl_Pixel->text().contains(QStringLiteral("42")));
    EXPECT_EQ(frame->cbx_RepeatHeader->isEnabled(), header->DrawHeader());
    // Clicks only if the header is off, which makes the steps below hold for either default.
    if (!header->DrawHeader()) frame->cbx_DrawHeader->click();
    EXPECT_TRUE(frame->cbx_UserSelection->isEnabled());
    EXPECT_FALSE(frame->tbx_PosTop->isEnabled());
    // Discards the Redraw that the click above may have posted, so that the next list starts
    // empty.
    Codes();
    frame->cbx_UserSelection->click();
    EXPECT_TRUE(frame->tbx_PosTop->isEnabled());
    Type(frame->tbx_PosTop, QStringLiteral("15"));
    EXPECT_EQ(header->PosTop(), 15);
    // The selection and the typed position each ask for a Recalculate, while repeating the header
    // below needs just a Redraw.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate}));
    frame->cbx_RepeatHeader->click();
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    EXPECT_EQ(frame->ExecAsDialogMsg(), GrfChange::Redraw);
}

}  // namespace
