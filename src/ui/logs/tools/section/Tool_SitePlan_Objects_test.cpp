// The site-plan objects window: the limits (automatic, by hand, corrected,
// refused), removing after the question, the meridian and the hemisphere,
// the map selection by the object an entry carries, the tool switch.
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"

#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"
#include "ui/logs/tools/section/SitePlanToolModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <limits>

using namespace LogFramesTest;

namespace {

// Records the messages the window posts to its editor.
class RecordingEditor : public QWidget {
public:
    // Code and value of each message, in order of arrival. Posted messages get here only when the
    // event loop runs, so a test calls processEvents before it compares.
    std::vector<std::pair<qint32, qint64>> Posted;
    bool event(QEvent* E) override
    {
        // The type test is what makes the unchecked cast below valid. Other events go on to
        // QWidget.
        if (E->type() == TGrfSurfaceEvent::EventType()) {
            auto* s = static_cast<TGrfSurfaceEvent*>(E);
            Posted.emplace_back(s->Code, s->Value);
            return true;
        }
        return QWidget::event(E);
    }
};

// Binds the window to a plan of three objects with limits set by hand. The two report callbacks
// are turned into numbers in one list: an object change is stored as its code, a position change
// as 100 plus its code, so a test can tell which callback was used.
class SitePlanTool : public SectionFixture {
protected:
    SitePlanTool() : Window(&Editor)
    {
        Plan = TY_Quarvo::CreateRoot<TYClass_SitePlan>();
        // The reporter is shared state outside the fixture. Its old value is put back in the
        // destructor, because the callbacks set here capture this fixture and must not outlive it.
        FOld = SitePlanToolReporter();
        SitePlanToolReporter().ObjectsChanged = [this](TYClass_SitePlan&, int F) {
            PlanReports.push_back(F);
        };
        SitePlanToolReporter().PositionsChanged = [this](TYClass_SitePlan&, int F) {
            PlanReports.push_back(100 + F);
        };
        // Names in the reverse order of the eastings: the list's order is
        // not the collection's.
        A = Add(1000, 1000, QStringLiteral("Demo 3"));
        B = Add(2000, 1500, QStringLiteral("Demo 2"));
        C = Add(3000, 1200, QStringLiteral("Demo 1"));
        Plan->SitePlanObjects()->HandleObjectsChange();
        // With automatic limits off, the frame stays where a test puts it. The objects span 1000
        // to 3000 and 1000 to 1500, all multiples of the round step 100, so the starting limits
        // are these plain numbers.
        Plan->SitePlanParams()->SetAutoFrame(false);
        Plan->SitePlanParams()->SetRoundStep(100);
        Plan->SetFrameToObjectMax();
        Window.show();
        Window.SetCurrentSitePlan(Plan.get());
        QApplication::processEvents();
        // Binding and the first events may have reported something; a test starts from an empty
        // list.
        PlanReports.clear();
    }
    ~SitePlanTool() override
    {
        // Hiding makes the window let go of the plan. Plan is declared after Window and so is
        // destroyed before it; without this step the window would be left with a pointer to a
        // destroyed plan.
        Window.hide();
        SitePlanToolReporter() = FOld;
    }
    // The location ID is the count after the addition, so the three objects get 1, 2 and 3. The
    // calculated coordinates equal the plain ones, which lets a test expect round numbers.
    TYClass_SitePlanObject* Add(double X, double Y, const QString& Name)
    {
        TYClass_SitePlanObject* o = Plan->SitePlanObjects()->AddObject();
        o->SetProjectID(QStringLiteral("PRJ001"));
        o->SetLocationID(qint16(Plan->SitePlanObjects()->Count()));
        o->SetLongName(Name);
        o->SetXCoord(X);
        o->SetYCoord(Y);
        o->SetXCalcCoord(X);
        o->SetYCalcCoord(Y);
        return o;
    }
    TYClass_SitePlanParams* P() const { return Plan->SitePlanParams(); }
    // Hands over the reports since the last call and leaves the list empty. Tests also call it
    // just to drop what their preparation caused.
    std::vector<int> Take()
    {
        std::vector<int> r;
        r.swap(PlanReports);
        return r;
    }
    // Setting the text of a line edit does not emit editingFinished, so the signal is emitted by
    // hand, as Enter or leaving the field would do. The edit must contain a QLineEdit.
    void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->setText(Text);
        emit line->editingFinished();
    }
    // Sorted, so that a comparison does not depend on the order in which the window returns the
    // objects.
    QStringList Selected() const
    {
        QStringList names;
        for (const TYClass_SitePlanObject* o : Window.SelectedObjects())
            names << o->LongName();
        names.sort();
        return names;
    }
    // Adds to the selection and clears nothing, so several calls gather several entries. A name
    // that is not in the list selects nothing and gives no failure here.
    void Select(const QString& Name)
    {
        for (int i = 0; i < Window.List()->count(); ++i)
            if (Window.List()->item(i)->text() == Name) Window.List()->item(i)->setSelected(true);
    }

    // Editor is the parent of Window and must be declared before it. Window is then destroyed
    // first and takes itself out of its parent; the other way round, the parent would delete a
    // member it does not own.
    RecordingEditor Editor;
    TTool_SitePlan_Objects Window;
    QuarvoPtr<TYClass_SitePlan> Plan;
    TYClass_SitePlanObject *A, *B, *C;
    std::vector<int> PlanReports;

private:
    TSitePlanReporter FOld;
};

TEST_F(SitePlanTool, SetUpShowsThePlanAndReportsNothing)
{
    EXPECT_EQ(Window.List()->count(), 3);
    EXPECT_EQ(Window.REX1->Value(), 1000);
    EXPECT_EQ(Window.REX2->Value(), 3000);
    EXPECT_EQ(Window.REY1->Value(), 1000);
    EXPECT_EQ(Window.REY2->Value(), 1500);
    EXPECT_TRUE(Window.RBUser->isChecked());
    EXPECT_TRUE(Window.REX1->isEnabled());
    EXPECT_EQ(Window.Meridians()->checkedId(), 0);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Editor.Posted.empty());
    EXPECT_EQ(Window.height(), 700);
}

// Each edit of the limits: what is stored, whether the maximum was raised,
// and the report.
TEST_F(SitePlanTool, TheLimitEditsStoreCorrectOrRefuse)
{
    // The stored values expected after one edit. The edit is a pointer to a member, so the table
    // can name a control and the loop applies it to the window.
    struct Case {
        const char* Name;
        TQuarvoSpinEdit* TTool_SitePlan_Objects::*Edit;
        QString Text;
        bool Stored;
        double MinHP, MaxHP, MaxRP, RoundStep, Factor;
    };
    // The maximum must lie above the minimum, and it is always the maximum that gives way. A
    // minimum of 1700 over a maximum of 1500 raises the maximum to 1701; a maximum of 500 under a
    // minimum of 1000 becomes 1001, not 500. Equal limits are corrected in the same way.
    const Case cases[] = {
        {"max Y typed", &TTool_SitePlan_Objects::REY2, QStringLiteral("2000"), true, 1000, 2000, 3000, 100,
         1},
        {"max Y equal to min", &TTool_SitePlan_Objects::REY2, QStringLiteral("1000"), true, 1000, 1001, 3000,
         100, 1},
        {"min Y above max", &TTool_SitePlan_Objects::REY1, QStringLiteral("1700"), true, 1700, 1701, 3000,
         100, 1},
        {"max X below min", &TTool_SitePlan_Objects::REX2, QStringLiteral("500"), true, 1000, 1500, 1001, 100,
         1},
        {"word", &TTool_SitePlan_Objects::REY2, QStringLiteral("abc"), false, 1000, 1500, 3000, 100, 1},
        {"nan", &TTool_SitePlan_Objects::REX2, QStringLiteral("nan"), false, 1000, 1500, 3000, 100, 1},
        {"inf", &TTool_SitePlan_Objects::REY1, QStringLiteral("inf"), false, 1000, 1500, 3000, 100, 1},
        {"round step 0", &TTool_SitePlan_Objects::EDR, QStringLiteral("0"), false, 1000, 1500, 3000, 100, 1},
        {"round step -1", &TTool_SitePlan_Objects::EDR, QStringLiteral("-1"), false, 1000, 1500, 3000, 100,
         1},
        {"round step 25", &TTool_SitePlan_Objects::EDR, QStringLiteral("25"), true, 1000, 1500, 3000, 25, 1},
        {"factor 0", &TTool_SitePlan_Objects::EDCFact, QStringLiteral("0"), false, 1000, 1500, 3000, 100, 1},
        {"factor 2.5", &TTool_SitePlan_Objects::EDCFact, QStringLiteral("2.5"), true, 1000, 1500, 3000, 100,
         2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All cases work on the same plan, so the values an earlier case stored are set back
        // first. Binding the plan again brings the controls in line with them.
        P()->SetMinRP(1000);
        P()->SetMaxRP(3000);
        P()->SetMinHP(1000);
        P()->SetMaxHP(1500);
        P()->SetRoundStep(100);
        P()->SetCoordFactor(1);
        Window.SetCurrentSitePlan(Plan.get());
        Take();
        Type(Window.*c.Edit, c.Text);
        EXPECT_EQ(P()->MinHP(), c.MinHP);
        EXPECT_EQ(P()->MaxHP(), c.MaxHP);
        EXPECT_EQ(P()->MaxRP(), c.MaxRP);
        EXPECT_EQ(P()->RoundStep(), c.RoundStep);
        EXPECT_EQ(P()->CoordFactor(), c.Factor);
        // A stored edit gives exactly one report, also when the maximum had to be corrected with
        // it; a refused one gives none.
        EXPECT_EQ(Take(), c.Stored ? std::vector<int>{sptc_CoordFrame} : std::vector<int>{});
        // The controls show what is stored, a corrected maximum at once.
        EXPECT_EQ(Window.REY2->Value(), c.MaxHP);
        EXPECT_EQ(Window.REX2->Value(), c.MaxRP);
    }
}

TEST_F(SitePlanTool, TheModelRefusesNonFiniteValuesWhateverTheCaller)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Calls the model directly, past the edits and their text conversion. NaN compares false with
    // every number, so a simple range comparison does not catch it.
    for (TSitePlanFrameField f : {TSitePlanFrameField::MinRP, TSitePlanFrameField::MaxHP,
                                  TSitePlanFrameField::RoundStep, TSitePlanFrameField::CoordFactor})
        for (double v : {nan, inf, -inf})
            EXPECT_FALSE(SitePlanToolStoreFrameValue(*Plan, f, v));
    // This value is finite but still refused: the factor has an upper bound as well.
    EXPECT_FALSE(SitePlanToolStoreFrameValue(*Plan, TSitePlanFrameField::CoordFactor, 1e8));
    EXPECT_EQ(P()->MinRP(), 1000);
    EXPECT_EQ(P()->MaxHP(), 1500);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SitePlanTool, AutomaticLimitsFollowTheObjectsAndLockTheEdits)
{
    // The limits are moved away from the objects first, so that finding 1000 and 3000 afterwards
    // proves the click has fitted them.
    P()->SetMinRP(0);
    P()->SetMaxRP(99999);
    Window.SetCurrentSitePlan(Plan.get());
    Window.RBAuto->click();
    EXPECT_TRUE(P()->AutoFrame());
    EXPECT_EQ(P()->MinRP(), 1000);
    EXPECT_EQ(P()->MaxRP(), 3000);
    EXPECT_EQ(Take(), std::vector<int>{sptc_CoordFrame});
    for (QWidget* w :
         std::initializer_list<QWidget*>{Window.REX1, Window.REY1, Window.REX2, Window.REY2, Window.BTSetMax})
        EXPECT_FALSE(w->isEnabled());
    // Going back to limits by hand is a change of the frame too and is reported once more.
    Window.RBUser->click();
    EXPECT_FALSE(P()->AutoFrame());
    EXPECT_TRUE(Window.BTSetMax->isEnabled());
    EXPECT_EQ(Take(), std::vector<int>{sptc_CoordFrame});
    // "Set to maximum" brings a hand-set frame back to the objects.
    Type(Window.REX1, QStringLiteral("-5000"));
    // Drops the report of the typed value, so that the last check sees only what the button
    // caused.
    Take();
    Window.BTSetMax->click();
    EXPECT_EQ(P()->MinRP(), 1000);
    EXPECT_EQ(Window.REX1->Value(), 1000);
    EXPECT_EQ(Take(), std::vector<int>{sptc_CoordFrame});
}

TEST_F(SitePlanTool, RemovingAsksFirstWithNoPreselected)
{
    Select(QStringLiteral("Demo 3"));
    // The answer has to be set before the click, since the question is asked and answered inside
    // it.
    Dialogs.Answer = mrNo;
    Window.ST1BTDelete->click();
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 3);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    // Positions count from 1, so 2 is the No button of the pair.
    EXPECT_EQ(Dialogs.LastDefaultPos, 2);
    EXPECT_TRUE(Take().empty());
}

// What removing reports: the frame with automatic limits, otherwise only a
// change of the final plan.
TEST_F(SitePlanTool, RemovingReportsByTheLimitsAndTheFinalPlan)
{
    struct Case {
        const char* Name;
        bool Auto;
        bool InFinalPlan;
        std::vector<int> Reports;
    };
    const Case cases[] = {{"automatic", true, false, {sptc_CoordFrame}},
                          {"by hand, outside the plan", false, false, {}},
                          {"by hand, inside the plan", false, true, {sptc_DeleteObjects}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case ends with an empty plan, so from the second case on the objects are built
        // again. A must be assigned anew, because the object it pointed to has been removed.
        if (Plan->SitePlanObjects()->Count() == 0) {
            A = Add(1000, 1000, QStringLiteral("Demo 3"));
            B = Add(2000, 1500, QStringLiteral("Demo 2"));
            C = Add(3000, 1200, QStringLiteral("Demo 1"));
            Plan->SitePlanObjects()->HandleObjectsChange();
        }
        P()->SetAutoFrame(c.Auto);
        // A is "Demo 3", the entry selected below, so this flag belongs to the object that gets
        // removed.
        A->IsInFinalPlan = c.InFinalPlan;
        Window.SetCurrentSitePlan(Plan.get());
        Take();
        Select(QStringLiteral("Demo 3"));
        Dialogs.Answer = mrYes;
        Window.ST1BTDelete->click();
        EXPECT_EQ(Plan->SitePlanObjects()->Count(), 2);
        EXPECT_EQ(Window.List()->count(), 2);
        EXPECT_EQ(Take(), c.Reports);
        // Without A at 1000 the smallest easting left is B's 2000, and the automatic minimum
        // follows it.
        if (c.Auto) EXPECT_EQ(P()->MinRP(), 2000);
        // Leave an empty plan for the next case.
        for (TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects())
            Plan->SitePlanObjects()->FreeI(o);
    }
}

TEST_F(SitePlanTool, RemovingAllWithAutomaticLimitsGivesTheDefaultFrame)
{
    P()->SetAutoFrame(true);
    Window.SetCurrentSitePlan(Plan.get());
    for (const QString& n : {QStringLiteral("Demo 1"), QStringLiteral("Demo 2"), QStringLiteral("Demo 3")})
        Select(n);
    Dialogs.Answer = mrYes;
    Window.ST1BTDelete->click();
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    // With no objects there is no extent to fit, and both axes fall back to 0 to 1000.
    EXPECT_EQ(P()->MinRP(), 0);
    EXPECT_EQ(P()->MinHP(), 0);
    EXPECT_EQ(P()->MaxRP(), 1000);
    EXPECT_EQ(P()->MaxHP(), 1000);
    EXPECT_EQ(Window.REX2->Value(), 1000);
    // Three objects go in one removal, yet the frame is reported once, not once per object.
    EXPECT_EQ(Take(), std::vector<int>{sptc_CoordFrame});
}

TEST_F(SitePlanTool, TheMeridianChangesOnlyWhenAnotherIsChosen)
{
    // A limit far from the objects, so that an unwanted reset would show. Item 0 is already
    // chosen, and clicking it again must leave the limit alone.
    P()->SetMinRP(-7000);
    Window.SetCurrentSitePlan(Plan.get());
    Window.Meridians()->button(0)->click();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(P()->MinRP(), -7000);
    // Another meridian resets the limits to the objects, also by hand.
    Window.Meridians()->button(3)->click();
    EXPECT_EQ(P()->Meridian(), 12);
    EXPECT_EQ(Take(), std::vector<int>{sptc_ChangeMeridian});
    // Compared with the minimum the collection itself holds, so the test needs no converted
    // coordinate of its own.
    EXPECT_EQ(P()->MinRP(), Plan->SitePlanObjects()->ObjectsMinR);
    EXPECT_NEAR(Window.REX1->Value(), P()->MinRP(), 0.001);
}

TEST_F(SitePlanTool, MeridianItemsMapBothWays)
{
    // Item 7 does not exist in the group and gives 15, as item 4 does. Such an item cannot be
    // mapped back, which is why the loop below stops after item 4.
    const std::pair<int, double> items[] = {{0, 0}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {7, 15}};
    for (auto [item, meridian] : items)
        EXPECT_EQ(SitePlanMeridianOfItem(item), meridian) << item;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SitePlanItemOfMeridian(SitePlanMeridianOfItem(i)), i);
    EXPECT_EQ(SitePlanItemOfMeridian(7), std::nullopt);
    // A stored value the group does not know selects nothing, not the
    // previous plan's item.
    Window.Meridians()->button(2)->click();
    P()->SetMeridian(7);
    Window.SetCurrentSitePlan(Plan.get());
    // QButtonGroup answers -1 when no button is checked. Item 2 was clicked before, so this also
    // shows that its check was taken away.
    EXPECT_EQ(Window.Meridians()->checkedId(), -1);
}

TEST_F(SitePlanTool, TheHemisphereIsStoredAndReportedAsAPositionChange)
{
    Window.ST1_CBSued->click();
    EXPECT_TRUE(P()->SouthernHemisphere());
    // The 100 shows that the report came through PositionsChanged; ObjectsChanged stayed silent.
    EXPECT_EQ(Take(), std::vector<int>{100 + sptc_ChangeHemisphere});
}

TEST_F(SitePlanTool, APressOnTheMapSelectsTheEntryOfThatObject)
{
    QWidget* area = Window.Map()->Area();
    // Places the objects for the size of the area. It must come before the click point is worked
    // out, which reads the map position of C.
    SitePlanToolPrepareMap(*Plan, area->size());
    // C is the last of the collection (largest easting) and the first entry
    // of the list ("Demo 1").
    const QPoint at(C->MapPapX + 20 - Window.Map()->HorSB()->value(),
                    C->MapPapY + 20 - Window.Map()->VerSB()->value());
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
    // C has index 2 in the collection, while entry 2 of the list is "Demo 3". A selection by index
    // would therefore pick the wrong object; the entry has to be found by the object it carries.
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("Demo 1")});
    // The same number appears twice because Add gives an object equal plain and calculated
    // coordinates. Only the start of the text is checked.
    EXPECT_TRUE(Window.ST1LBX->text().startsWith(QStringLiteral("3000.00000 (3000.00000)")));
    EXPECT_TRUE(Window.ST1BTDelete->isEnabled());
}

TEST_F(SitePlanTool, TheToolButtonsPostTheSwitchToTheEditor)
{
    Window.BTScales->click();
    Window.BTScenes->click();
    // The buttons post the switch and do not send it, so nothing has been recorded until the
    // events are processed.
    QApplication::processEvents();
    const std::vector<std::pair<qint32, qint64>> expected = {{38, 1}, {38, 2}};
    EXPECT_EQ(Editor.Posted, expected);
}

TEST_F(SitePlanTool, HidingKeepsThePlacementAndLetsGo)
{
    Window.Map()->HorSB()->setValue(64);
    Window.hide();
    // The scroll position lives in the plan, so the window has to write it there before it drops
    // its pointer to the plan.
    EXPECT_EQ(Plan->MapScrollX, 64);
    EXPECT_EQ(Window.CurrentSitePlan(), nullptr);
    EXPECT_EQ(Window.List()->count(), 0);
    EXPECT_FALSE(Window.RBAuto->isEnabled());
}

}  // namespace
