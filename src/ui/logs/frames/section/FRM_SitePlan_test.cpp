// The site-plan frames: set-up posts nothing, each edit stores and posts its
// code (the plan, its parameters, scenes and scene files, the options, the
// frame's borders, grid and labels, the symbol's parts), the refused grid
// values, the 16-bit offsets, and the symbol library that cannot be read.
#include "ui/logs/frames/section/FRM_SitePlan.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/logs/frames/section/FRM_SitePlanLook.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

using namespace LogFramesTest;

namespace {

// Gives the tests one plan with its default scenes and short ways to reach them. The tests share a
// pattern: set the model, Bind a frame to a part of it, act on a control, then compare the model
// and Codes(). Reading Codes() also empties it, so a list holds just what was posted since the
// previous read, and leaving out a read lets codes run into the next check.
class SitePlanFrames : public SectionFramesFixture {
protected:
    SitePlanFrames()
    {
        Plan = TY_Quarvo::CreateRoot<TYClass_SitePlan>();
        Plan->SetSitePlanName(QStringLiteral("Plan"));
    }
    // Returns the first scene of the given kind, or nullptr when the plan has none. Frame() and
    // Symbol() dereference the result directly, so they count on a new plan bringing a rectangle
    // scene and a symbol scene.
    TYClass_SitePlanScene* SceneOf(TYL_OType Kind) const
    {
        for (TYClass_SitePlanScene* s : Plan->SitePlanScenes()->Scenes())
            if (s->SceneType() == Kind) return s;
        return nullptr;
    }
    TYClass_SitePlanFrame* Frame() const { return SceneOf(YLOT_DrawRectangle)->Frame(); }
    TYClass_SitePlanSymbol* Symbol() const
    {
        return QuarvoCast<TYClass_SitePlanSymbol>(SceneOf(YLOT_DrawSymbol)->SceneObject());
    }

    // Bound frames work on raw pointers into this plan. They are locals of a test body and so go
    // before the fixture's member does; keep that order when moving a frame into the fixture.
    QuarvoPtr<TYClass_SitePlan> Plan;
};

TEST_F(SitePlanFrames, EverySetUpPostsNothing)
{
    // Asserted rather than expected, because the binds below dereference both objects and would
    // crash the run instead of failing one test.
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Symbol(), nullptr);
    // The binds are stored as lambdas and run one at a time in the loop, so a code posted during
    // set-up is tied to one frame by its index. A new frame class needs an entry here to be
    // covered.
    const std::vector<std::function<void()>> binds = {
        [&] { Bind<TYFRM_SitePlan>(Plan.get()); },
        [&] { Bind<TYFRM_SiteplanObjects>(Plan->SitePlanObjects()); },
        [&] { Bind<TYFRM_SitePlanParams>(Plan->SitePlanParams()); },
        [&] { Bind<TYFRM_SiteplanScenes>(Plan->SitePlanScenes()); },
        [&] { Bind<TYFRM_SiteplanScene>(SceneOf(YLOT_DrawSymbol)); },
        [&] { Bind<TYFRM_SiteplanCalculationOptions>(Plan->SitePlanParams()->SiteplanCalculationOptions()); },
        [&] { Bind<TYFRM_SitePlanBorders>(Frame()->Borders()); },
        [&] { Bind<TYFRM_SitePlanGrid>(Frame()->Grid()); },
        [&] { Bind<TYFRM_SitePlanGridText>(Frame()->GridText()); },
        [&] { Bind<TYFRM_SitePlanFrame>(Frame()); },
        [&] { Bind<TYFRM_SitePlanSymbolType>(Symbol()->SymbolType()); },
        [&] { Bind<TYFRM_SitePlanColorType>(Symbol()->ColorType()); },
        [&] { Bind<TYFRM_SitePlanSizeType>(Symbol()->SizeType()); },
        [&] { Bind<TYFRM_SitePlanSymbolParams>(Symbol()->SymbolParams()); },
    };
    for (size_t i = 0; i < binds.size(); ++i) {
        binds[i]();
        EXPECT_EQ(Codes(), CodeList{}) << "frame " << i;
    }
}

TEST_F(SitePlanFrames, ThePlanFrameStartsBreaksUpAfterYesAndNamesWithoutTrailingBlanks)
{
    auto frame = Bind<TYFRM_SitePlan>(Plan.get());
    EXPECT_EQ(frame->BTS->text(), GetResString(4299));
    frame->EDName->setText(QStringLiteral("North  "));
    EXPECT_EQ(Plan->SitePlanName(), u"North");
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
    // The same button starts and finishes the work: the first click sets WorkStarted and posts
    // Construction, the second clears it and posts Finished. Its text changes with the state.
    frame->BTS->click();
    EXPECT_TRUE(Plan->WorkStarted);
    EXPECT_EQ(frame->BTS->text(), GetResString(2730));
    // Without objects the objects node is selected for the tool window.
    EXPECT_EQ(Host.GoToThisNode, Plan->SitePlanObjects());
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::Construction});
    frame->BTS->click();
    EXPECT_FALSE(Plan->WorkStarted);
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::Finished});
    // Breaking up asks first, No preselected.
    frame->BTA->setEnabled(true);
    // The answer has to be set before the call, since the question is asked and answered inside
    // BTAClick(). With No, nothing is posted.
    Dialogs.Answer = mrNo;
    frame->BTAClick();
    EXPECT_EQ(Codes(), CodeList{});
    // Reading front() of an empty list is undefined, hence the assertion on the size first.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.front().contains(GetResString(4569)));
    Dialogs.Answer = mrYes;
    frame->BTAClick();
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::BreakOff});
    EXPECT_FALSE(frame->BTA->isEnabled());
    // The automatic page without objects only marks the document changed.
    frame->CBKPage->setEnabled(true);
    frame->CBKPage->click();
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
    frame->CBUseInLayoutOverview->click();
    EXPECT_TRUE(Plan->UseInLayoutOverview());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
}

TEST_F(SitePlanFrames, TheParametersKeepTheScaleOnSwitchingToPaperAndMovingRedraws)
{
    // The model is filled before Bind because the first checks read what the frame took over at
    // set-up.
    TYClass_SitePlanParams* p = Plan->SitePlanParams();
    p->SetMapScale(2000);
    p->SetXPosition(500);
    p->SetYPosition(1000);
    // Lengths are hundredths of a centimetre. Position plus plan gives 500 + 3000 = 3500, or 35
    // cm, by 1000 + 2000 = 3000, or 30 cm. A3 on its side is 42.0 x 29.7 cm and misses the height
    // by 0.3 cm, so the next size up, A2, is expected.
    Plan->PlanLCMM = 3000;
    Plan->PlanHCMM = 2000;
    auto frame = Bind<TYFRM_SitePlanParams>(p);
    EXPECT_TRUE(frame->RBSizeScale->isChecked());
    EXPECT_TRUE(frame->PNScale->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->PNSize->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->ST4LBSLC->text(), QStringLiteral(" = 30.0 cm"));
    // The paper holds the plan at its position: 35 x 30 cm needs A2.
    EXPECT_EQ(frame->ST4LBMinT->text(), QStringLiteral("A2 Portrait ( 42.0 x 59.4 cm )"));
    EXPECT_EQ(frame->LBSizeScale->text(), QStringLiteral("1: 2000"));

    Type(frame->EdMapScale, QStringLiteral("5000"));
    EXPECT_EQ(p->MapScale(), 5000);
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ScaleChanged});
    // Width and height: the plan's present paper size, so the scale stays.
    frame->RBSizePaper->click();
    EXPECT_TRUE(p->DefineMapSize());
    EXPECT_EQ(p->MapSizeX(), 3000);
    EXPECT_EQ(p->MapSizeY(), 2000);
    // 3000 hundredths are shown as 30 cm, so the edit follows the size just copied from the plan.
    EXPECT_DOUBLE_EQ(frame->EDWidth->Value(), 30);
    EXPECT_EQ(frame->GBS->title(), GetResString(4703));
    EXPECT_TRUE(frame->PNSize->isVisibleTo(frame.get()));
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ScaleChanged});
    Type(frame->EDWidth, QStringLiteral("12.345"));
    // 12.345 cm would be 1234.5 hundredths; the value stored is 1234, not 1235.
    EXPECT_EQ(p->MapSizeX(), 1234);
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ScaleChanged});
    frame->EDSConstrains->setText(QStringLiteral(" 1,2,5 "));
    // QLineEdit emits textEdited for user input but not for setText(), so the signal is sent by
    // hand. The blanks around the list are gone in the stored text.
    emit frame->EDSConstrains->textEdited(frame->EDSConstrains->text());
    EXPECT_EQ(p->MapScaleConstrains(), u"1,2,5");
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ScaleChanged});
    // A move marks the document changed and redraws the moved plan.
    Type(frame->ST4REPosX, QStringLiteral("7.5"));
    // 7.5 cm becomes 750 hundredths. The vertical position keeps its 1000, which shows that
    // editing one coordinate does not write the other.
    EXPECT_EQ(p->XPosition(), 750);
    EXPECT_EQ(p->YPosition(), 1000);
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Modified, GrfChange::Redraw}));
    // Beyond A0 the plan's own size is told.
    Plan->PlanLCMM = 90000;
    Plan->PlanHCMM = 1000;
    // The plan's size was changed behind the frame's back, so the label is brought up to date by
    // an explicit refresh. 90000 hundredths are 900.0 cm, far beyond the 118.9 cm of A0's long
    // side. The refresh itself posts nothing.
    frame->RefreshPropertyFrameData(9);
    EXPECT_EQ(frame->ST4LBMinT->text(), QStringLiteral(">A0 ( 900.0 x 10.0 cm )"));
    EXPECT_EQ(Codes(), CodeList{});

    // This frame is never bound to a model: the values checked below are samples put in by the
    // help mode.
    TYFRM_SitePlanParams help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_EQ(help.EdMapScale->Value(), 25000);
    EXPECT_EQ(help.ST4REPosY->Value(), 10);
    EXPECT_TRUE(help.CBKPage->isChecked());
}

TEST_F(SitePlanFrames, SceneOffsetsPostByTheirSceneAndStayWithinSixteenBits)
{
    TYClass_SitePlanScene* frameScene = SceneOf(YLOT_DrawRectangle);
    TYClass_SitePlanScene* symbolScene = SceneOf(YLOT_DrawSymbol);
    auto frame = Bind<TYFRM_SiteplanScene>(frameScene);
    Type(frame->EdOX, QStringLiteral("2.5"));
    // Offsets are stored in tenths of a millimetre: 2.5 becomes 25. The code posted depends on the
    // scene, FrameOffset for the rectangle and ObjectsOffset for the symbols.
    EXPECT_EQ(frameScene->OffsetX(), 25);
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::FrameOffset});
    auto other = Bind<TYFRM_SiteplanScene>(symbolScene);
    // 5000 mm does not fit 16-bit tenths: the largest that does, never wrapped.
    Type(other->EdOY, QStringLiteral("5000"));
    // 5000 mm are 50000 tenths. Cut to 16 bits that would read as 50000 - 65536 = -15536, which
    // would throw the objects to the opposite side.
    EXPECT_EQ(symbolScene->OffsetY(), 32767);
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ObjectsOffset});
    other->CBVisible->click();
    EXPECT_EQ(symbolScene->Visible(), other->CBVisible->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::SceneVisibility});
    other->EDName->setText(QStringLiteral("Boreholes "));
    EXPECT_EQ(symbolScene->SceneName(), u"Boreholes");
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
    // A line scene has no offsets.
    auto line = Bind<TYFRM_SiteplanScene>(SceneOf(YLOT_DrawLine));
    EXPECT_FALSE(line->EdOX->isEnabled());
}

TEST_F(SitePlanFrames, AScenarioFileReplacesTheScenesOnlyWithScenesAndTheRightHeader)
{
    TYClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    const int before = scenes->Count();
    QuarvoPtr<TYClass_SitePlanScenes> two = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    // A new scene set starts with default scenes. Trimming from the end keeps the front scene,
    // which is renamed next and recognised after loading.
    while (two->Count() > 2)
        two->AtDelete(two->Count() - 1);
    two->Scenes().front()->SetSceneName(QStringLiteral("From file"));
    two->SaveQuarvoClassToFile(File(QStringLiteral("two.ypz")));
    QuarvoPtr<TYClass_SitePlanScenes> none = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    while (none->Count() > 0)
        none->AtDelete(0);
    none->SaveQuarvoClassToFile(File(QStringLiteral("none.ypz")));
    QFile wrong(File(QStringLiteral("wrong.ypz")));
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    // The blank after the second \x12 ends the hex escape; a hex digit in its place would become
    // part of the escape and change the bytes written.
    wrong.write("Quarvo20-SSCENE\x12\x12 not a site-plan scene set");
    wrong.close();

    auto frame = Bind<TYFRM_SiteplanScenes>(scenes);
    // Both files are refused and leave the scenes as they were, but just one message appears in
    // total: the file without scenes is turned down silently, the one with the wrong header is
    // reported.
    EXPECT_FALSE(frame->LoadScenesFromFile(File(QStringLiteral("none.ypz"))));
    EXPECT_FALSE(frame->LoadScenesFromFile(File(QStringLiteral("wrong.ypz"))));
    EXPECT_EQ(scenes->Count(), before);
    EXPECT_EQ(Dialogs.Shown.size(), 1) << "the wrong header is told";
    EXPECT_EQ(Codes(), CodeList{});
    ASSERT_TRUE(frame->LoadScenesFromFile(File(QStringLiteral("two.ypz"))));
    ASSERT_EQ(scenes->Count(), 2);
    EXPECT_EQ(scenes->Scenes().front()->SceneName(), u"From file");
    EXPECT_EQ(Codes(), CodeList{GrfSitePlanChange::ScenesAddedOrDeleted});
    // Saved again and read back the same.
    frame->SaveScenesToFile(File(QStringLiteral("again.ypz")));
    QuarvoPtr<TYClass_SitePlanScenes> back = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    back->LoadQuarvoClassFromFile(File(QStringLiteral("again.ypz")), true);
    EXPECT_EQ(back->Count(), 2);
}

TEST_F(SitePlanFrames, TheGridRefusesStepsThatCouldNeverEndAndKeepsTheStepOnCounting)
{
    TYClass_SitePlanGrid* g = Frame()->Grid();
    g->SetGridStep(100);
    g->SetStepCount(4);
    auto frame = Bind<TYFRM_SitePlanGrid>(g);
    // Three texts are numbers below the 0.1 limit and one is no number. Codes() is read inside the
    // loop so that an unwanted post is reported with the text that caused it.
    for (const char* text : {"0", "-1", "abc", "0.05"}) {
        Type(frame->EDAbst, QString::fromLatin1(text));
        EXPECT_EQ(g->GridStep(), 100) << text;
        EXPECT_EQ(Codes(), CodeList{}) << text;
    }
    // 1001 is refused as well as the counts below 1, so the count has an upper limit too,
    // somewhere between the 8 accepted below and 1000.
    for (const char* text : {"0", "-3", "x", "1001"}) {
        Type(frame->EDStepCount, QString::fromLatin1(text));
        EXPECT_EQ(g->StepCount(), 4) << text;
    }
    EXPECT_EQ(Codes(), CodeList{});
    Type(frame->EDAbst, QStringLiteral("10"));
    // The step is stored as typed, without the factor of ten used for offsets and sizes.
    EXPECT_EQ(g->GridStep(), 10);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    frame->RBStepCount->click();
    EXPECT_TRUE(g->UseStepCount());
    EXPECT_EQ(g->GridStep(), 10);
    // Switching to a step count leaves the step itself at 10 and its edit usable, so going back to
    // a fixed step loses nothing.
    EXPECT_TRUE(frame->EDAbst->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Type(frame->EDStepCount, QStringLiteral("8"));
    EXPECT_EQ(g->StepCount(), 8);
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("SubFrameLine")) != nullptr, true);
}

TEST_F(SitePlanFrames, GridLabelsKeepTheOlderFlagOfTheSideChangedLast)
{
    TYClass_SitePlanGridText* t = Frame()->GridText();
    t->SetTopGridText(true);
    t->SetBottomGridText(true);
    t->SetDrawVerticalGridText_Deprecated(true);
    auto frame = Bind<TYFRM_SitePlanGridText>(t);
    frame->CBTop->click();
    EXPECT_FALSE(t->TopGridText());
    EXPECT_TRUE(t->BottomGridText());
    // The older flag covers top and bottom together but takes the state of the side clicked last:
    // it turns false with the top although the bottom labels are still on.
    EXPECT_FALSE(t->DrawVerticalGridText_Deprecated());
    frame->CBRRight->click();
    EXPECT_TRUE(t->RightGridTextRotate());
    // The same rule holds for rotation: a click on the right side sets the older flag for the
    // horizontal labels.
    EXPECT_TRUE(t->RotateHorizontalGridText_Deprecated());
    EXPECT_EQ(Codes(), (CodeList{GrfChange::Redraw, GrfChange::Redraw}));
    Type(frame->EDKomma, QStringLiteral("3"));
    EXPECT_EQ(t->TextDecimals(), 3);
}

TEST_F(SitePlanFrames, TheSymbolPartsStoreTenthsAndTheirFieldAndPostTheirCodes)
{
    TYClass_SitePlanSymbolType* type = Symbol()->SymbolType();
    // Set before Bind so that the frame meets the unknown field while filling its list.
    type->SetDataSource(QStringLiteral("NOTAFIELD"));
    auto symbol = Bind<TYFRM_SitePlanSymbolType>(type);
    // A field the plan does not have: no selection, the name kept.
    EXPECT_EQ(symbol->CBVars->currentIndex(), -1);
    EXPECT_EQ(type->DataSource(), u"NOTAFIELD");
    // The bar at 45: 450 stored, 45 shown, one report only.
    symbol->TBAngle->setValue(45);
    EXPECT_EQ(type->SymbolAngle(), 450);
    EXPECT_EQ(symbol->EdAngle->Value(), 45);
    // Moving the bar also writes the angle edit. A single Redraw shows that this write does not
    // come back as a second change.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    symbol->RBRead->click();
    EXPECT_TRUE(type->ReadFromData());
    EXPECT_FALSE(symbol->TheSymbBox->isEnabled());
    EXPECT_TRUE(symbol->CBVars->isEnabled());
    // Switching to the field posts Sign, unlike the angle, which posts Redraw.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Sign});

    TYClass_SitePlanSizeType* size = Symbol()->SizeType();
    size->SetSizeX(25);
    auto sizes = Bind<TYFRM_SitePlanSizeType>(size);
    EXPECT_DOUBLE_EQ(sizes->EDX->Value(), 2.5);
    Type(sizes->EDY, QStringLiteral("2.5"));
    EXPECT_EQ(size->SizeY(), 25);
    // A size moves the objects' places: the plan rebuilds them.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    sizes->RBRead->click();
    EXPECT_FALSE(sizes->EDX->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});

    TYClass_SitePlanColorType* colour = Symbol()->ColorType();
    auto colours = Bind<TYFRM_SitePlanColorType>(colour);
    // The starting state is read, not assumed, and the button for the other state is clicked.
    // Clicking a radio button that is already checked would change nothing.
    const bool transparent = colour->Transparent();
    (transparent ? colours->RBOp : colours->RBTrans)->click();
    EXPECT_EQ(colour->Transparent(), !transparent);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});

    auto outline = Bind<TYFRM_SitePlanSymbolParams>(Symbol()->SymbolParams());
    outline->CBColFromS->click();
    EXPECT_EQ(Symbol()->SymbolParams()->LineColorFromSymbol(), outline->CBColFromS->isChecked());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    auto* sub = outline->findChild<QWidget*>(QStringLiteral("SubFrameLine"));
    ASSERT_NE(sub, nullptr);
    // The line frame is placed from the check box's real position and height, with a gap of 6
    // pixels, so the check holds for other font sizes.
    EXPECT_EQ(sub->y(), outline->CBColFromS->y() + outline->CBColFromS->height() + 6);

    auto options =
        Bind<TYFRM_SiteplanCalculationOptions>(Plan->SitePlanParams()->SiteplanCalculationOptions());
    options->CBIgnoreLimits->click();
    Type(options->EDML, QStringLiteral("20"));
    EXPECT_TRUE(Plan->SitePlanParams()->CTPIgnoreLimits());
    EXPECT_EQ(Plan->SitePlanParams()->CTPMaxTickLen(), 20);
    EXPECT_EQ(Codes(),
              (CodeList{GrfSitePlanChange::CalculationOptions, GrfSitePlanChange::CalculationOptions}));

    auto offsets = Bind<TYFRM_SitePlanFrame>(Frame());
    Type(offsets->EDX, QStringLiteral("-4000"));
    // -4000 gives -40000 tenths, which would wrap to 25536. The lower limit is -32767, the mirror
    // of the upper one, not the -32768 that 16 bits could hold.
    EXPECT_EQ(Frame()->OffsetX(), -32767) << "clamped, never wrapped";
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
}

// A symbol library that cannot be read: the previous one stays chosen and
// stored, the error reaches the error display once, nothing is posted.
TEST_F(SitePlanFrames, AnUnreadableSymbolLibraryKeepsThePreviousOne)
{
    QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    qint32 line = 0;
    // The library defines numbers 1 and 4, which leaves the 7 stored below without a symbol.
    lib->CreateFromASCII({QStringLiteral("[Circle#1]"), QStringLiteral("Circle=50,50,40"),
                          QStringLiteral("[Cross#4]"), QStringLiteral("Line=10,50,90,50")},
                         QStringLiteral("QUARDEF"), line);
    lib->SaveQuarvoClassToFile(File(QStringLiteral("QUARDEF.SYM")));
    QFile broken(File(QStringLiteral("BROKEN.SYM")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a symbol library");
    broken.close();
    CreateQuarvoSymReg(Dir.path() + QLatin1Char('/'));
    QuarvoSymReg()->LoadSymbolLib(QStringLiteral("QUARDEF"), false);
    TYClass_SitePlanSymbolType* type = Symbol()->SymbolType();
    type->SetSymbTab(QStringLiteral("QUARDEF"));
    type->SetIndex(7);
    int errors = 0;
    // The handler captures the local counter by reference, so the previous one must be put back
    // before the test returns. An ASSERT that leaves early between here and the reset would keep a
    // dangling handler installed.
    const TQuarvoExceptionHandler previous =
        QuarvoApplication::SetExceptionHandler([&](std::exception_ptr) { ++errors; });
    {
        // The inner block ends the frame's life while the counting handler and the symbol registry
        // are still in place.
        auto frame = Bind<TYFRM_SitePlanSymbolType>(type);
        // Number 7 is not in the library: the number is kept until the user picks.
        EXPECT_EQ(type->Index(), 7);
        frame->CBSymbTabs->setCurrentIndex(frame->CBSymbTabs->findText(QStringLiteral("BROKEN")));
        // setCurrentIndex() does not emit activated, which QComboBox keeps for a choice by the
        // user, so it is emitted by hand to run the library change.
        emit frame->CBSymbTabs->activated(frame->CBSymbTabs->currentIndex());
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(type->SymbTab(), u"QUARDEF");
        EXPECT_EQ(frame->CBSymbTabs->currentText(), u"QUARDEF");
        EXPECT_EQ(Codes(), CodeList{});
    }
    QuarvoApplication::SetExceptionHandler(previous);
    FreeQuarvoSymReg();
}

}  // namespace
