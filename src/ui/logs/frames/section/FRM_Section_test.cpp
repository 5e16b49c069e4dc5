// The section, gateway and parameter frames: what their set-up shows
// without posting, what each edit stores and posts, and the help mode.
#include "ui/logs/frames/section/FRM_Section.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace LogFramesTest;

namespace {

// Adds nothing to the shared fixture; the name only keeps these tests in a group apart from the
// scene tests.
class SectionFrames : public SectionFramesFixture {
protected:
};

// Goes through the parameter frame in order: what set-up shows, the link between the two vertical
// scales, the rounding of typed values, the page box and the refresh of the sizes.
TEST_F(SectionFrames, ParametersShowScalesAndPositionAndPostOnlyForEdits)
{
    TYClass_SectionParams* p = Section->SectionParams();
    // The fraction is there to be dropped: the edit shows 1234.
    p->SetHorizontalScale(1234.5);
    p->ScaleParams()->SetScale(200);
    // Positions are stored in hundredths of a centimetre, so 250 has to appear as 2.5.
    p->SetXPosition(250);
    Section->SchnittLCMM = 2500;
    // The section's size uses the same unit: 25.0 by 10.0 cm, which A4 landscape holds and A5, at
    // most 21.0 cm long, does not.
    Section->SchnittHCMM = 1000;
    auto frame = Bind<TYFRM_SectionParams>(p);
    // Set-up shows the stored values and posts nothing.
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(frame->ST4REHorScale->Value(), 1234);
    EXPECT_EQ(frame->ST4REVerScale->Value(), 200);
    // While the ground level has no scale of its own, its closed edit mirrors the vertical scale
    // and not its stored 100.
    EXPECT_EQ(frame->REScaleAlt->Value(), 200);
    EXPECT_FALSE(frame->REScaleAlt->isEnabled());
    EXPECT_DOUBLE_EQ(frame->ST4REPosX->Value(), 2.5);
    EXPECT_EQ(frame->ST4LBMinT->text(), QStringLiteral("A4 Landscape ( 29.7 x 21.0 cm )"));
    EXPECT_EQ(frame->ST4LBSLC->text(), QStringLiteral(" = 25.0 cm"));
    // The vertical scale while the ground level's own is off: shown there,
    // its stored value stays.
    Type(frame->ST4REVerScale, QStringLiteral("250"));
    EXPECT_EQ(p->ScaleParams()->Scale(), 250u);
    EXPECT_EQ(frame->REScaleAlt->Value(), 250);
    EXPECT_EQ(p->GroundLevelScale(), 100u);
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::DimensionChanged});
    frame->CBAltS->click();
    EXPECT_TRUE(p->UseGroundLevelScale());
    EXPECT_TRUE(frame->REScaleAlt->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::DimensionChanged});
    const struct {
        TQuarvoSpinEdit* Edit;
        const char* Text;
        // Widened to one integer type, so parameters of different types fit into the same table.
        std::function<qint64()> Stored;
        // A half is not rounded up: 0.125 cm is 12.5 hundredths and is stored as 12, and 50.5 is
        // stored as 50. A horizontal scale of 0 is raised to 1.
        qint64 Expected;
    } edits[] = {
        {frame->ST4REPosX, "2.5", [p] { return qint64(p->XPosition()); }, 250},
        {frame->ST4REPosY, "0.125", [p] { return qint64(p->YPosition()); }, 12},
        {frame->REScaleAlt, "50.5", [p] { return qint64(p->GroundLevelScale()); }, 50},
        {frame->ST4REHorScale, "0", [p] { return qint64(p->HorizontalScale()); }, 1},
    };
    for (const auto& e : edits) {
        Type(e.Edit, QString::fromLatin1(e.Text));
        EXPECT_EQ(e.Stored(), e.Expected) << e.Text;
        // The first row types the position that is already stored, and the code is posted all the
        // same.
        EXPECT_EQ(Codes(), CodeList{GrfSectionChange::DimensionChanged}) << e.Text;
    }
    // The box starts checked. Switching it off only marks the document, while switching it on
    // again also asks for a new layout through the dimension code.
    frame->CBKPage->click();
    EXPECT_FALSE(p->KonfigurePage());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
    frame->CBKPage->click();
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::DimensionChanged});
    // The sizes follow the section after its codes (refresh 8).
    Section->SchnittLCMM = 1000;
    // The size was set directly on the section, which the frame cannot notice by itself. The
    // refresh reads it again and posts nothing.
    frame->RefreshPropertyFrameData(8);
    EXPECT_EQ(frame->ST4LBMinT->text(), QStringLiteral("A5 Portrait ( 14.8 x 21.0 cm )"));
    EXPECT_EQ(Codes(), CodeList{});
}

// The frame is built without an object or a host, so help mode has to manage with nothing bound.
TEST_F(SectionFrames, TheParametersHelpModeShowsItsDemoValues)
{
    TYFRM_SectionParams frame;
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.ST4REHorScale->Value(), 25000);
    EXPECT_EQ(frame.ST4REVerScale->Value(), 100);
    EXPECT_FALSE(frame.REScaleAlt->isEnabled());
    EXPECT_EQ(frame.ST4REPosX->Value(), 4);
    EXPECT_EQ(frame.ST4REPosY->Value(), 5);
    EXPECT_TRUE(frame.CBKPage->isChecked());
    // A fixed text without measurements, unlike the computed paper size that a bound frame shows.
    EXPECT_EQ(frame.ST4LBMinT->text(), QStringLiteral("A3"));
}

// One button starts and stops the work. Starting also leads the user to what is still lacking:
// first the objects, then the line.
TEST_F(SectionFrames, StartingSelectsTheToolTheSectionNeedsNext)
{
    auto frame = Bind<TYFRM_Section>(Section.get());
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(frame->BTS->text(), QStringLiteral("Start"));
    // Without objects: the object list.
    frame->BTS->click();
    EXPECT_TRUE(Section->WorkStarted);
    // The test host records the tree node that the frame asks for.
    EXPECT_EQ(Host.GoToThisNode, Section->SectionObjects());
    EXPECT_EQ(frame->BTS->text(), QStringLiteral("Close"));
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::Construction});
    // The second click on the same button ends the work and posts the other code.
    frame->BTS->click();
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::Finished});
    // With objects but no line: the line.
    AddObject(1000, 1000, QStringLiteral("Demo 1"));
    // Reset, so the node read below can only come from the next click.
    Host.GoToThisNode = nullptr;
    frame->BTS->click();
    EXPECT_EQ(Host.GoToThisNode, Section->SectionPoints());
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::Construction});
}

TEST_F(SectionFrames, TheSectionFramesEditsPostTheirCodes)
{
    auto frame = Bind<TYFRM_Section>(Section.get());
    frame->EDName->setText(QStringLiteral("Cut A  "));
    EXPECT_EQ(Section->SectionName(), QStringLiteral("Cut A"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::Modified});
    // Automatic page: on with a line of one node only marks the document.
    AddFreeNode(0, 0);
    // Set on the model, so the box follows only with the set-up in the next line.
    Section->SectionParams()->SetKonfigurePage(false);
    frame->SetupEdits();
    frame->CBKPageClick();
    const struct {
        bool Checked;
        int Nodes;
        quint16 Code;
    } cases[] = {{true, 1, GrfChange::Modified},
                 {false, 1, GrfChange::Modified},
                 {true, 2, GrfSectionChange::DimensionChanged},
                 {false, 2, GrfChange::Modified}};
    // Throws away what the preparation posted, so the first case starts with an empty list.
    Codes();
    for (const auto& c : cases) {
        // Nodes are only ever added, which is why the cases are sorted by rising node count: 1, 1,
        // 2, 2.
        while (Section->SectionPoints()->Count() < c.Nodes)
            AddFreeNode(10, 10);
        // In Qt setChecked does not emit clicked, so the handler is called by hand and runs
        // exactly once for each case.
        frame->CBKPage->setChecked(c.Checked);
        frame->CBKPageClick();
        EXPECT_EQ(Section->SectionParams()->KonfigurePage(), c.Checked);
        EXPECT_EQ(Codes(), CodeList{c.Code}) << c.Checked << c.Nodes;
    }
    // Breaking up asks first; No changes nothing.
    frame->BTA->setEnabled(true);
    // The answer is scripted in advance. The button was enabled by hand just before, so that its
    // closing after Yes is a visible change.
    Dialogs.Answer = mrNo;
    frame->BTAClick();
    EXPECT_TRUE(frame->BTA->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(Dialogs.LastDefaultPos, 2);
    Dialogs.Answer = mrYes;
    frame->BTAClick();
    EXPECT_FALSE(frame->BTA->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::BreakOff});
    frame->BTR->click();
    EXPECT_EQ(Codes(), CodeList{GrfSectionChange::RefreshObjects});
}

// Both gateway frames have a button that changes no data and only asks for the tree to be shown
// again.
TEST_F(SectionFrames, TheGatewaysAskTheTreeAgain)
{
    auto objects = Bind<TYFRM_SectionObjects>(Section->SectionObjects());
    auto points = Bind<TYFRM_SectionPoints>(Section->SectionPoints());
    EXPECT_EQ(objects->BTS->text(), QStringLiteral("Cross-section: Objects"));
    EXPECT_EQ(points->BTS->text(), QStringLiteral("Cross-section: Line of section"));
    EXPECT_EQ(Codes(), CodeList{});
    objects->BTS->click();
    points->BTS->click();
    // Tree messages stand in the list raised by 1000, which keeps them apart from the graphic
    // codes. Both frames post into the same list, in the order of the clicks.
    EXPECT_EQ(Codes(), (CodeList{1000 + yfn_TreeChange, 1000 + yfn_TreeChange}));
}

}  // namespace
