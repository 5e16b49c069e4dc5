// The axis frames of a data-sequence diagram as a user drives them: which
// of the three scale frames the registry gives an axis, the step limits,
// the user range through the range dialog (confirmed, cancelled, refused on
// a logarithmic axis), set-up writing the drawn range, and the depth axis's
// and parameter axis's frames.
#include "ui/logs/frames/datasequence/FRM_DataSeqAxes.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_TickLine.h"
#include "ui/logs/Quarvo_UILogs.h"
#include "ui/logs/frames/datasequence/DataSeqFramesTestFixture_test.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"

#include <QLabel>

using namespace DataSeqFramesTest;

namespace {

// The range dialog's call as the frame made it, and what it answers.
struct RangeAsk {
    // A copy taken before the answer is written back, so it keeps what the frame passed in even
    // when the dialog is confirmed.
    TSondUserRange Given;
    double AutoVon = 0, AutoBis = 0;
    bool FocusBis = false, Log = false;
    QPoint At;
};

// Adds to the shared fixture a way to bind a scale frame whose range dialog and automatic range
// are replaced, so no real dialog opens and the drawn range is a known 2 to 48 unless a test says
// otherwise. Reading Codes() also empties it: each check covers what was posted since the last
// read, and a bare call throws the codes away.
class DataSeqAxisFrames : public DataSeqFrames {
protected:
    // Both hooks must be set before the object is bound and the edits are set up, because set-up
    // already fetches the automatic range and writes it to the axis.
    template <class F>
    std::unique_ptr<F> BindScale(TYClass_ValueAxisParams* Axis, double AutoVon = 2, double AutoBis = 48)
    {
        auto frame = std::make_unique<F>();
        // Captured by value, because the frame keeps this function after BindScale has returned
        // and its parameters are gone.
        frame->AutoRange = [AutoVon, AutoBis](double& Von, double& Bis) {
            Von = AutoVon;
            Bis = AutoBis;
        };
        // The inner AutoVon and AutoBis are the dialog's own arguments and hide the outer ones, so
        // Asks records what the frame really passed. The function holds the fixture's pointer, so
        // the frame must not outlive the test body.
        frame->AskRange = [this](TSondUserRange& Range, double AutoVon, double AutoBis, bool FocusBis,
                                 QPoint At, bool Log) {
            Asks.push_back({Range, AutoVon, AutoBis, FocusBis, Log, At});
            // An empty Answer plays the user's cancel: false is returned and Range is left as it
            // came. A set Answer stays in force for later calls until a test replaces it.
            if (!Answer) return false;
            Range = *Answer;
            return true;
        };
        frame->SetPropertyClassObject(Axis, &Host);
        frame->SetupEdits();
        // The test that enters a range edit needs a visible frame, since a hidden widget receives
        // no focus event.
        frame->show();
        return frame;
    }
    std::vector<RangeAsk> Asks;
    std::optional<TSondUserRange> Answer;
};

TEST_F(DataSeqAxisFrames, TheRegistryGivesEachAxisTheFrameOfItsOrder)
{
    RegisterQuarvoLogFrames();
    RegisterPropertyFrames();
    const TQuarvoFrameClasses& registry = QuarvoFrameClasses();
    struct Case {
        bool Arange, EachSerie;
        const TQuarvoFrameClass *First, *Second;
    };
    // Arranged horizontally, both series get the full frame whatever the second option says.
    // Otherwise the second option decides: off, both get the range frame; on, the first series
    // gets the full frame and the second the one for further series.
    const Case cases[] = {
        {false, false, &TYFRM_ValueAxisRange::QFrameClass, &TYFRM_ValueAxisRange::QFrameClass},
        {false, true, &TYFRM_ValueAxisParams::QFrameClass, &TYFRM_DataSeqValueAxisEachSerie::QFrameClass},
        {true, false, &TYFRM_ValueAxisParams::QFrameClass, &TYFRM_ValueAxisParams::QFrameClass},
        {true, true, &TYFRM_ValueAxisParams::QFrameClass, &TYFRM_ValueAxisParams::QFrameClass},
    };
    for (const Case& c : cases) {
        // The same axis objects are looked up again after each change, so the key has to follow
        // the options as they stand at the lookup and can't be fixed when the axis is created.
        Options()->SetArangeHorizontal(c.Arange);
        Options()->SetParameterAxisEachSerie(c.EachSerie);
        EXPECT_EQ(registry.FindClass(Serie(0)->ParamAxisSerie(), nullptr), c.First)
            << c.Arange << c.EachSerie;
        EXPECT_EQ(registry.FindClass(Serie(1)->ParamAxisSerie(), nullptr), c.Second)
            << c.Arange << c.EachSerie;
        // The diagram's shared axis always gets the full frame.
        EXPECT_EQ(registry.FindClass(Diagram()->ParameterAchse()->Skala(), nullptr),
                  &TYFRM_ValueAxisParams::QFrameClass);
    }
    // A table under a series drawing symbols is edited as single values.
    TYClass_DataSeqGraphic* graphic = Serie(0)->Graphic();
    // The table object stays the same while the draw type changes. Both types with symbols lead to
    // the single values, the two others to the table frame.
    const std::pair<TDataSeqDrawType, const TQuarvoFrameClass*> tables[] = {
        {dsqdt_table, &TYFRM_DataSeqTable::QFrameClass},
        {dsqdt_symbols, &TYFRM_DataSeqSingleValues::QFrameClass},
        {dsqdt_CurveSymbols, &TYFRM_DataSeqSingleValues::QFrameClass},
        {dsqdt_Curve, &TYFRM_DataSeqTable::QFrameClass},
    };
    for (const auto& [type, frame] : tables) {
        graphic->SetDrawType(type);
        EXPECT_EQ(registry.FindClass(graphic->Tabelle(), nullptr), frame) << int(type);
    }
    // Every key of these frames is registered.
    const QStringList unlinked = UnlinkedFrameKeys(registry);
    // Asked key by key instead of expecting an empty list, so an unlinked key of some other frame
    // doesn't fail this test. The TYFrame_ keys stand for the alternative frames of a class that
    // is also listed under its own TYClass_ key.
    for (const char* key : {"TYClass_DepthAxisParams",
                            "TYClass_Axis",
                            "TYClass_DepthAxisText",
                            "TYClass_ValueAxis",
                            "TYClass_ValueAxisText",
                            "TYClass_ValueAxisParams",
                            "TYFrame_ValueAxisRange",
                            "TYFrame_DataSeqValueAxisEachSerie",
                            "TYFrame_DataSeqSingleValues",
                            "TYClass_DataSeqParam",
                            "TYClass_DataSeqSerie",
                            "TYClass_DataSeqDrawSeries",
                            "TYClass_DataSeqCurve",
                            "TYClass_DataSeqTable",
                            "TYClass_DataSeqSymbol",
                            "TYClass_DataSeqPeakValues",
                            "TYClass_DataSeqLink",
                            "TYClass_DataSeqGraphic",
                            "TYClass_DataSeqSeriesExtOptions",
                            "TYClass_DataSeqGrid",
                            "TYClass_DataSeqCaption"})
        EXPECT_FALSE(unlinked.contains(QLatin1String(key))) << key;
}

TEST_F(DataSeqAxisFrames, SetUpWritesTheDrawnRangeAndTheStepFollowsTheScale)
{
    Options()->SetArangeHorizontal(true);
    TYClass_ValueAxisParams* axis = Serie(0)->ParamAxisSerie();
    axis->SetUserRange(false);
    // The stale range of -3 to 3 differs from the automatic 2 to 48 at both ends, so the checks
    // after binding show that set-up has overwritten it.
    axis->SetUserVon(-3);
    axis->SetUserBis(3);
    axis->SetLogScale(false);
    // Allowed on a linear scale but above the logarithmic limit of 100, which makes the narrowing
    // of the edit visible further down.
    axis->SetStep(500);
    auto frame = BindScale<TYFRM_ValueAxisParams>(axis);
    // Without a user range the object holds the range last drawn.
    EXPECT_EQ(axis->UserVon(), 2);
    EXPECT_EQ(axis->UserBis(), 48);
    EXPECT_EQ(frame->REUserXV->text(), QStringLiteral("2"));
    EXPECT_EQ(frame->REUserXB->text(), QStringLiteral("48"));
    EXPECT_EQ(frame->REEdit->MinValue(), 0);
    EXPECT_EQ(frame->REEdit->MaxValue(), 1000000);
    EXPECT_FALSE(frame->PNKomma->isHidden()) << "a series' axis carries its decimals";
    // Set-up has changed the axis's range, yet nothing is posted: opening the frame must not count
    // as an edit by the user.
    EXPECT_EQ(Codes(), CodeList{});

    // Logarithmic: the step lies between 1 and 100 at once.
    Click(frame->CBLog);
    EXPECT_TRUE(axis->LogScale());
    EXPECT_EQ(frame->REEdit->MinValue(), 1);
    EXPECT_EQ(frame->REEdit->MaxValue(), 100);
    EXPECT_EQ(frame->REEdit->Value(), 100);
    EXPECT_EQ(axis->Step(), 500) << "narrowing the edit writes nothing";
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
    // Typing does write, unlike the narrowing before it: 250 is held to the limit of 100, and that
    // 100 replaces the 500 still stored in the axis.
    Type(frame->REEdit, QStringLiteral("250"));
    EXPECT_EQ(axis->Step(), 100);
    Click(frame->CBLog);
    Codes();

    // A user range of 0 to 50: the smallest step is 0.5.
    Answer = TSondUserRange{true, 0, 50};
    Click(frame->CBUserRange);
    ASSERT_EQ(Asks.size(), 1u);
    // The user flag is already set when the dialog is asked, and the range offered is the drawn
    // one, so the user starts from what the diagram shows.
    EXPECT_EQ(Asks[0].Given, (TSondUserRange{true, 2, 48}));
    EXPECT_EQ(Asks[0].AutoVon, 2);
    EXPECT_EQ(Asks[0].AutoBis, 48);
    EXPECT_FALSE(Asks[0].FocusBis);
    // The full frame opens the dialog 5 pixels below the range label; the range frame uses the top
    // left corner of its check box instead.
    EXPECT_EQ(Asks[0].At, frame->LBRange->mapToGlobal(QPoint(0, frame->LBRange->height() + 5)));
    EXPECT_TRUE(axis->UserRange());
    EXPECT_EQ(axis->UserVon(), 0);
    EXPECT_EQ(axis->UserBis(), 50);
    EXPECT_EQ(frame->REUserXB->text(), QStringLiteral("50"));
    // A hundredth of the 50 that the range spans. Without a user range the lower limit was 0, so
    // the limits must be set anew whenever the range changes.
    EXPECT_EQ(frame->REEdit->MinValue(), 0.5);
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});

    // Unchecked: the drawn range again.
    Click(frame->CBUserRange);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_EQ(axis->UserVon(), 2);
    EXPECT_EQ(axis->UserBis(), 48);
    EXPECT_EQ(frame->REUserXV->text(), QStringLiteral("2"));
    EXPECT_EQ(Asks.size(), 1u);
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
}

TEST_F(DataSeqAxisFrames, TheRangeEditsOpenTheDialogAndCancelStillPosts)
{
    TYClass_ValueAxisParams* axis = Serie(1)->ParamAxisSerie();
    axis->SetUserRange(true);
    axis->SetUserVon(1);
    axis->SetUserBis(10);
    axis->SetLogScale(true);
    auto frame = BindScale<TYFRM_ValueAxisRange>(axis);
    EXPECT_EQ(Codes(), CodeList{});
    // Entering "to" opens the dialog with the focus there, after the focus
    // event, once.
    frame->REUserXB->setFocus();
    QCoreApplication::processEvents();
    // A second pass, so that a further opening queued during the first would be counted as well.
    QCoreApplication::processEvents();
    ASSERT_EQ(Asks.size(), 1u);
    EXPECT_TRUE(Asks[0].FocusBis);
    EXPECT_TRUE(Asks[0].Log);
    EXPECT_EQ(Asks[0].Given, (TSondUserRange{true, 1, 10}));
    EXPECT_EQ(Asks[0].At, frame->CBUserRange->mapToGlobal(QPoint(0, 0)));
    // Cancelled: nothing changes, and the diagram is still told.
    EXPECT_EQ(axis->UserVon(), 1);
    EXPECT_EQ(axis->UserBis(), 10);
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
    // The range frame has no steps and no decimals.
    EXPECT_TRUE(frame->REEdit->isHidden());
    EXPECT_TRUE(frame->PNKomma->isHidden());
    // Confirmed from "from".
    Answer = TSondUserRange{true, 0.1, 1000};
    frame->UserRangeEnter(false);
    EXPECT_EQ(axis->UserVon(), 0.1);
    EXPECT_EQ(axis->UserBis(), 1000);
    EXPECT_EQ(frame->REUserXV->text(), QStringLiteral("0.1"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
}

TEST_F(DataSeqAxisFrames, ALogarithmicAxisRefusesAUserRangeFromZero)
{
    Options()->SetArangeHorizontal(true);
    TYClass_ValueAxisParams* axis = Serie(0)->ParamAxisSerie();
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(20);
    axis->SetLogScale(false);
    auto frame = BindScale<TYFRM_ValueAxisParams>(axis);
    // The refusal has to undo the click: the box is unchecked again, the axis stays linear, one
    // message appears and nothing is posted.
    Click(frame->CBLog);
    EXPECT_FALSE(axis->LogScale());
    EXPECT_FALSE(frame->CBLog->isChecked());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    // The recorded dialog is a text with fields parted by bars. Everything from the third field on
    // is the message, including any bar inside it.
    EXPECT_EQ(Dialogs.Shown[0].section(QLatin1Char('|'), 2), GetResString(1222));
    EXPECT_EQ(Codes(), CodeList{});
    // From above 0 it may.
    axis->SetUserVon(0.5);
    Click(frame->CBLog);
    EXPECT_TRUE(axis->LogScale());
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
}

TEST_F(DataSeqAxisFrames, SpacingOffsetAndFormatsOfASeriesAxis)
{
    Options()->SetParameterAxisEachSerie(true);
    TYClass_ValueAxisParams* axis = Serie(1)->ParamAxisSerie();
    axis->SetUserAbstCMM(0);
    // The offset is kept in tenths of a millimetre: -25 is -2.5 mm and shows as -2, where rounding
    // down would give -3. Typing -7 below stores -70.
    axis->SetYDrawOffset(-25);
    axis->SetDrawAxis(false);
    auto each = BindScale<TYFRM_DataSeqValueAxisEachSerie>(axis);
    EXPECT_EQ(each->EDOffY->Value(), -2) << "whole millimetres, truncated toward zero";
    EXPECT_TRUE(each->REAbstand->isHidden());
    EXPECT_FALSE(each->CBDraw->isHidden());
    Click(each->CBDraw);
    EXPECT_TRUE(axis->DrawAxis());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    Type(each->EDOffY, QStringLiteral("-7"));
    EXPECT_EQ(axis->YDrawOffset(), -70);
    Click(each->CBExp);
    EXPECT_TRUE(axis->UseExponent());
    each.reset();
    Codes();

    auto full = BindScale<TYFRM_ValueAxisParams>(axis);
    EXPECT_FALSE(full->CBAbstand->isChecked());
    EXPECT_FALSE(full->REAbstand->isEnabled());
    EXPECT_TRUE(full->CBDraw->isHidden());
    // A stored spacing of 0 means that none is set. Checking the box therefore has to write a real
    // value, 100 or 10 mm, and the edit's minimum of 1 keeps typing from switching the spacing
    // off.
    Click(full->CBAbstand);
    EXPECT_EQ(axis->UserAbstCMM(), 100);
    EXPECT_TRUE(full->REAbstand->isEnabled());
    EXPECT_EQ(full->REAbstand->MinValue(), 1);
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
    Type(full->REAbstand, QStringLiteral("25"));
    EXPECT_EQ(axis->UserAbstCMM(), 250);
    Codes();
    Click(full->CBAbstand);
    EXPECT_EQ(axis->UserAbstCMM(), 0);
    EXPECT_FALSE(full->REAbstand->isEnabled());
    Click(full->RBAnzahl);
    EXPECT_TRUE(axis->UseAnzahlHaupt());
    EXPECT_FALSE(full->REEdit->isEnabled());
    EXPECT_TRUE(full->EdAnzahlMain->isEnabled());
    // One code for unchecking the spacing and one for choosing the count; those from typing were
    // dropped before.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::DataSequenceAxis, GrfChange::DataSequenceAxis}));
    Type(full->EdHelp, QStringLiteral("7"));
    EXPECT_EQ(axis->AnzahlTeil(), 7);
    // Typing may post more than one code, so just the last is compared. The number of minor
    // divisions asks for a redraw, not for the axis change that the scale choice posts.
    EXPECT_EQ(Codes().back(), GrfChange::Redraw);

    // The diagram's own axis has no decimals here.
    auto shared = BindScale<TYFRM_ValueAxisParams>(Diagram()->ParameterAchse()->Skala());
    EXPECT_TRUE(shared->PNKomma->isHidden());
}

TEST_F(DataSeqAxisFrames, HelpModeShowsTheDemoScale)
{
    // No object is bound here, so every value shown comes from help mode itself and the set-up
    // must work without an axis.
    TYFRM_ValueAxisParams frame;
    frame.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame.RBAnzahl->isChecked());
    EXPECT_EQ(frame.EdAnzahlMain->Value(), 5);
    EXPECT_FALSE(frame.REEdit->isEnabled());
    EXPECT_EQ(frame.REUserXB->text(), QStringLiteral("100"));
    EXPECT_FALSE(frame.REAbstand->isEnabled());
    EXPECT_EQ(frame.EdKomma->Value(), 2);
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(DataSeqAxisFrames, TheDepthScaleSwitchesBetweenStepAndCount)
{
    TYClass_DepthAxisParams* p = Diagram()->TiefenAchse()->Skala();
    p->SetUseAnzahlHaupt(false);
    p->SetStep(2);
    p->SetAnzahlHaupt(4);
    auto frame = Bind<TYFRM_DepthAxisParams>(p);
    EXPECT_TRUE(frame->RBMain->isChecked());
    EXPECT_TRUE(frame->REEdit->isEnabled());
    EXPECT_FALSE(frame->EdAnzahl->isEnabled());
    Click(frame->RBAnzahl);
    EXPECT_TRUE(p->UseAnzahlHaupt());
    EXPECT_TRUE(frame->EdAnzahl->isEnabled());
    Type(frame->EdAnzahl, QStringLiteral("9"));
    EXPECT_EQ(p->AnzahlHaupt(), 9);
    Type(frame->EdHelp, QStringLiteral("3"));
    EXPECT_EQ(p->AnzahlTeil(), 3);
    for (quint16 code : Codes())
        EXPECT_EQ(code, GrfChange::Redraw);
}

TEST_F(DataSeqAxisFrames, DepthLabelsFollowTheirTextSwitchAndTheElementsAngle)
{
    TYClass_DepthAxisText* t = Diagram()->TiefenAchse()->Beschriftung();
    t->SetDrawText(false);
    t->SetUseObjectAngle(false);
    auto frame = Bind<TYFRM_DepthAxisText>(t);
    EXPECT_FALSE(frame->CBAbsTiefe->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), t->Schriftart());
    Click(frame->CBDrawText);
    EXPECT_TRUE(t->DrawText());
    EXPECT_TRUE(frame->CBAngle->isEnabled());
    // Switching the labels on or off needs a recalculation, while turning them below needs just a
    // redraw.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    Click(frame->CBAngle);
    EXPECT_TRUE(t->UseObjectAngle());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Type(frame->EdKomma, QStringLiteral("3"));
    EXPECT_EQ(t->AnzKomma(), 3);
    const CodeList typed = Codes();
    // The loop would pass on an empty list without checking anything, so that case is ruled out
    // first.
    ASSERT_FALSE(typed.empty());
    for (quint16 code : typed)
        EXPECT_EQ(code, GrfChange::Recalculate);
}

TEST_F(DataSeqAxisFrames, AnElementTurningItsLabelsItselfFixesTheAngleSwitch)
{
    auto frame = TY_Quarvo::CreateRoot<TYTest_Frame>();
    auto* element = frame->AddChild<TYClass_DrawDataSequence>();
    frame->UseScale()->SetUseAngleInGraphic(true);
    TYClass_DepthAxisText* t = element->SOParams()->TiefenAchse()->Beschriftung();
    t->SetDrawText(true);
    t->SetUseObjectAngle(false);
    // Declared after the test frame and so destroyed before it, while the text it is bound to
    // still exists.
    auto labels = Bind<TYFRM_DepthAxisText>(t);
    // The box shows the angle in effect, not the stored property, which is false. It is disabled
    // because the element's setting decides.
    EXPECT_TRUE(labels->CBAngle->isChecked());
    EXPECT_FALSE(labels->CBAngle->isEnabled());
    EXPECT_TRUE(labels->CBAbsTiefe->isEnabled());
    labels->CBAngle->click();
    EXPECT_FALSE(t->UseObjectAngle()) << "the property stays as it is";
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(DataSeqAxisFrames, AnAxisSideBindsItsLineAndTicks)
{
    TYClass_Axis* side = Diagram()->TiefenAchse()->Darstellung()->TopLeft();
    auto frame = Bind<TYFRM_Axis>(side);
    // Looked up by object name, so the name given to the sub-frame matters as well as the member
    // that points to it.
    EXPECT_EQ(
        frame->findChild<TYFRM_BasicLineHorz*>(QStringLiteral("SubFrameAxis"))->GetPropertyClassObject(),
        side->AxisLine());
    EXPECT_EQ(frame->SubFrameMain->GetPropertyClassObject(), side->MainTick());
    EXPECT_EQ(frame->SubFrameHelp->GetPropertyClassObject(), side->HelpTick());
    EXPECT_GT(frame->LBHelp->y(), frame->SubFrameMain->y());
    EXPECT_GE(frame->height(), frame->SubFrameHelp->BottomEnd());
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(DataSeqAxisFrames, TheParameterAxisChoiceRebuildsTheAxisAndTheSeries)
{
    // The tree has to be shown before the choice is changed, as the rebuilds are observed on it.
    ShowTree();
    TYClass_ValueAxis* axis = Diagram()->ParameterAchse();
    axis->SetUseMasterSkala(true);
    auto frame = Bind<TYFRM_ValueAxis>(axis);
    EXPECT_FALSE(frame->LBHint->isEnabled());
    TreeRebuilds();
    Click(frame->RB2);
    EXPECT_FALSE(axis->UseMasterSkala());
    EXPECT_TRUE(frame->LBHint->isEnabled());
    // Kept in a variable because reading the list empties it, as the bare call before the click
    // relies on, and two checks need it.
    const QStringList rebuilt = TreeRebuilds();
    EXPECT_TRUE(rebuilt.contains(QStringLiteral("DeleteChildren ") + NodeName(axis)))
        << rebuilt.join(" / ").toStdString();
    EXPECT_TRUE(rebuilt.contains(QStringLiteral("Expand ") + NodeName(Series())))
        << rebuilt.join(" / ").toStdString();
    // Each series now shows its own scale.
    EXPECT_TRUE(
        Tree.ChildCaptions(Serie(0)->TreeViewUI_TreeNode()).contains(NodeName(Serie(0)->ParamAxisSerie())));
    EXPECT_EQ(Codes(), CodeList{GrfChange::DataSequenceAxis});
    Click(frame->CBAllowQV);
    // The starting state isn't set here, so the property is compared with the box instead of a
    // fixed value.
    EXPECT_EQ(axis->AllowQuickConfig(), frame->CBAllowQV->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
}

TEST_F(DataSeqAxisFrames, ValueLabelsLeaveTheFormatsToTheSeriesAxes)
{
    TYClass_ValueAxisText* t = Diagram()->ParameterAchse()->Beschriftung();
    Diagram()->ParameterAchse()->SetUseMasterSkala(true);
    auto shared = Bind<TYFRM_ValueAxisText>(t);
    // Taken from the object instead of assumed: the format controls must be the exact opposite of
    // whether the series have axes of their own.
    const bool separate = t->SeparateAxisOnSeries();
    EXPECT_EQ(shared->EdKomma->isEnabled(), !separate);
    EXPECT_EQ(shared->CBExp->isEnabled(), !separate);
    Click(shared->CBDrawText);
    EXPECT_EQ(t->DrawText(), shared->CBDrawText->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    shared.reset();
    Options()->SetArangeHorizontal(false);
    Options()->SetParameterAxisEachSerie(true);
    Diagram()->ParameterAchse()->SetUseMasterSkala(false);
    // Bound anew after the options changed, since the frame settles which controls are enabled
    // when it is set up.
    auto own = Bind<TYFRM_ValueAxisText>(t);
    EXPECT_EQ(own->CBCutDec->isEnabled(), !t->SeparateAxisOnSeries());
}

}  // namespace
