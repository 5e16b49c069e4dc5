// The fill frames as a user drives them: the sign kind and its label, the
// code levels' enabling and out-of-range values, the plasticity's legend
// switch following its draw switch.
#include "ui/logs/frames/log/FRM_LogSigns.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Log.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QLabel>
#include <QTest>

namespace {

using CodeList = std::vector<quint16>;

// Every test gets its own log tree and its own recording host. Both are members, so they outlive
// the frames, which are locals of the test bodies and hold plain pointers to them.
class LogSignFrames : public GraphicEditorTest::GraphicEditorFixture {
protected:
    LogSignFrames() : Log(TY_Quarvo::CreateRoot<TYClass_Log>()) {}
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        // The object and the host are handed over before the edits are set up and the frame is
        // shown, so a test starts with controls that already carry the stored values.
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    CodeList Codes()
    {
        // Only property changes are kept; other recorded events are dropped. The tests count on
        // each call returning just what came since the last one, so a check also clears the ground
        // for the next.
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    static void Click(QAbstractButton* Button)
    {
        // Qt's check boxes and radio buttons react only over their indicator and label, so the
        // click goes near the left edge at half height; the centre of a wide button could miss.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    TYClass_MainLayers* Main() const { return Log->LogGraphic()->LogBorhole()->LogLayers()->MainLayers(); }
    QuarvoPtr<TYClass_Log> Log;
    RecordingFrameHost Host;
};

TEST_F(LogSignFrames, EachSignKindIsStoredByItsPlace)
{
    TYClass_LayerSign* sign = Main()->LayerSign();
    sign->SetSignType(dlogst_auto);
    auto frame = Bind<TYFRM_LogSign>(sign);
    EXPECT_TRUE(frame->Buttons[0]->isChecked());
    // No object shown: nothing to name as the current kind.
    EXPECT_TRUE(frame->LB1->text().isEmpty());
    EXPECT_EQ(Codes(), CodeList{});
    // Starts away from the checked button 0 and ends on it, so each click is a real change and
    // must give exactly one code.
    for (int i : {5, 2, 3, 1, 4, 0}) {
        Click(frame->Buttons[i]);
        EXPECT_EQ(int(sign->SignType()), i);
        EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures}) << i;
    }
}

TEST_F(LogSignFrames, LevelsEnableByTheirTypeAndKeepWhatIsGreyedOut)
{
    TYClass_LayerSignLevel* level = Main()->LayerSignLevel();
    level->SetLevelType(TSignLevelType(0));
    level->SetMergedLevel(2);
    level->SetBackColorLevel(4);  // no such level
    level->SetSignLevel(1);
    auto frame = Bind<TYFRM_LogSignLevel>(level);
    EXPECT_TRUE(frame->RBMerge->isChecked());
    EXPECT_EQ(frame->CBMergeLevel->currentIndex(), 2);
    // The stored 4 has no entry, so the box selects none instead of falling back to another level.
    EXPECT_EQ(frame->CBBackColor->currentIndex(), -1);
    EXPECT_EQ(frame->CBSign->currentIndex(), 1);
    EXPECT_TRUE(frame->CBMergeLevel->isEnabled());
    EXPECT_FALSE(frame->CBSign->isEnabled());
    EXPECT_FALSE(frame->LBBackColor->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});

    Click(frame->RBDiff);
    EXPECT_EQ(int(level->LevelType()), 1);
    // Changing the type leaves the merged level at 2, though its box is now disabled.
    EXPECT_EQ(level->MergedLevel(), 2);
    EXPECT_FALSE(frame->CBMergeLevel->isEnabled());
    EXPECT_TRUE(frame->CBBackColor->isEnabled());
    EXPECT_TRUE(frame->LBSign->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});

    frame->CBSign->setFocus();
    // One step down from entry 1 stores 2 and sends one code.
    QTest::keyClick(frame->CBSign, Qt::Key_Down);
    EXPECT_EQ(level->SignLevel(), 2);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    frame->CBBackColor->setFocus();
    // From no selection, the key goes to the first entry, and only now does 0 replace the stored
    // 4.
    QTest::keyClick(frame->CBBackColor, Qt::Key_Down);
    EXPECT_EQ(level->BackColorLevel(), 0);
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(LogSignFrames, TheLegendSwitchFollowsThePlasticityLine)
{
    TYClass_LogPlasticity* p = Log->LogGraphic()->LogSpecialElements()->LogPlasticity();
    p->SetDrawPlasticity(false);
    // Legend on with the line off: the box has to show the stored tick while being disabled.
    p->SetShowInLegend(true);
    auto frame = Bind<TYFRM_LogPlasticity>(p);
    EXPECT_FALSE(frame->CBLegend->isEnabled());
    EXPECT_TRUE(frame->CBLegend->isChecked());
    EXPECT_EQ(frame->TypeFrame->GetPropertyClassObject(), p->LineType());
    EXPECT_EQ(Codes(), CodeList{});
    Click(frame->CBDrawPlasticity);
    EXPECT_TRUE(p->DrawPlasticity());
    EXPECT_TRUE(frame->CBLegend->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    // The box was ticked, so this click stores false. Both switches send Redraw, not the
    // RecalculatePictures of the sign frames.
    Click(frame->CBLegend);
    EXPECT_FALSE(p->ShowInLegend());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

}  // namespace
