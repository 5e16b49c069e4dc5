// The text options frame over a log's text: a tabular log greys out the
// depth group, depth-related remarks force the top alignment and grey the
// choice, each edit's code, and the help mode.
#include "ui/logs/frames/log/FRM_LogTextOptions.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Log.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace LogFramesTest;

namespace {

// Options() returns the same object the frame edits, so a test can compare what is stored with
// what the widgets show.
class LogTextOptionsFrame : public SectionFramesFixture {
protected:
    QuarvoPtr<TYClass_Log> Log = TY_Quarvo::CreateRoot<TYClass_Log>();
    TYClass_LogTextOptions* Options() const { return Log->LogText()->LogTextOptions(); }
};

TEST_F(LogTextOptionsFrame, ATabularLogGreysTheDepthGroupWhateverItHolds)
{
    // Depth is on for both draw types, so the draw type alone decides the greying.
    Options()->SetDrawDepth(true);
    for (const TLogDrawType type : {dlogdt_Borhole, dlogdt_table}) {
        SCOPED_TRACE(int(type));
        Log->LogGraphic()->SetDrawType(type);
        auto frame = Bind<TYFRM_LogTextOptions>(Log->LogText());
        // Asked right after binding: filling the page must post no code.
        EXPECT_EQ(Codes(), CodeList{});
        const bool graphic = type == dlogdt_Borhole;
        for (QWidget* w : std::initializer_list<QWidget*>{frame->CBDepth, frame->CBDepthAbs, frame->CBSetDec})
            EXPECT_EQ(w->isEnabled(), graphic) << w->objectName().toStdString();
    }
}

TEST_F(LogTextOptionsFrame, DepthRemarksStandAtTheTopAndEachEditPostsItsCode)
{
    Options()->SetDrawData(true);
    Options()->SetDrawDepth(false);
    // Starts at the bottom so that the forced change to 1 can be seen.
    Options()->SetTextAlignTRC(3);
    auto frame = Bind<TYFRM_LogTextOptions>(Log->LogText());
    EXPECT_TRUE(frame->RBBottom->isChecked());
    frame->CBComp->click();
    EXPECT_EQ(Options()->TextAlignTRC(), 1);
    EXPECT_TRUE(frame->RBTop->isChecked());
    EXPECT_FALSE(frame->RBCenter->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // Off again: the alignment stays at the top but can be chosen.
    frame->CBComp->click();
    EXPECT_EQ(Options()->TextAlignTRC(), 1);
    EXPECT_TRUE(frame->RBCenter->isEnabled());
    // Drops the code posted by the second click on CBComp, so the last check lists only the four
    // edits that follow.
    Codes();
    frame->RBCenter->click();
    EXPECT_EQ(Options()->TextAlignTRC(), 2);
    // Has to come before the next two edits: the angle box and the decimals are greyed until depth
    // is on, and click() does nothing on a disabled button.
    frame->CBDepth->click();
    EXPECT_TRUE(frame->CBDepthAbs->isEnabled());
    frame->CBAngle->click();
    Type(frame->EdDecimals, QStringLiteral("9"));
    EXPECT_EQ(Options()->Decimals(), 5) << "clamped";
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Recalculate, GrfChange::Recalculate, GrfChange::Redraw,
                                 GrfChange::Recalculate}));
}

TEST_F(LogTextOptionsFrame, TheHelpModeShowsAutomaticAlone)
{
    // The frame is never bound to an object, so the help mode has to work while Options() gives
    // null.
    TYFRM_LogTextOptions frame;
    frame.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame.CBDepth->isChecked());
    EXPECT_TRUE(frame.CBData->isChecked());
    EXPECT_TRUE(frame.RBAlignAuto->isChecked());
    ASSERT_EQ(frame.CBL_TRC->count(), 1);
    EXPECT_EQ(frame.CBL_TRC->itemText(0), GetResString(1038));
    EXPECT_TRUE(frame.LBSelNorm->isHidden());
}

}  // namespace
