// The user polyline and fraction-point frames under a stand-in chart with
// linear axes (x = 10 + 100 f, y = -5 + 20 f): which axis edits a chart
// type offers, the clamping of fractions, the conversions both ways and
// the switch to absolute coordinates.
#include "ui/graphics/frames/FRM_UserPolyline.h"

#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>
#include <QTest>

using namespace GraphicEditorTest;

// One child item of the polyline class; the fixture reaches it through UserPolyLine().
#define TYTestFrm_PolyChart_ITEMS(X) X(CHILD, 1, TYClass_UserPolyLine, UserPolyLine, "UserPolyLine")

// Object-tree root and design interface in one, so that a frame bound to a point below it has a
// chart to convert through. The two conversions of an axis undo each other: x 0.5 becomes 60 and
// 60 becomes 0.5 again, which lets the tests switch back and forth and compare plain numbers.
class TYTestFrm_PolyChart : public TY_Quarvo, public IQuarvoChartDesign {
    QUARVO_CLASS(TYTestFrm_PolyChart, TY_Quarvo)
    QUARVO_ITEMS(TYTestFrm_PolyChart)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }

public:
    int ChartType() const override { return Type; }
    bool AllowAbsoluteDesigns() const override { return Allow; }
    double GetDesignPolyPointX(double F) const override { return 10 + 100 * F; }
    double GetDesignPolyPointY(double F) const override { return -5 + 20 * F; }
    double GetDesignPolyPointNormX(double V) const override { return (V - 10) / 100; }
    double GetDesignPolyPointNormY(double V) const override { return (V + 5) / 20; }
    // Axis values to fractions, in place. The points carry no mark of which form they are in here,
    // so a second call in a row would convert the converted values again.
    void NormierePolyPoints(TYClass_PolyPoints& Points) const override
    {
        for (int i = 0; i < Points.Count(); ++i) {
            TYClass_PolyPoint* p = Points.PointAt(i);
            p->SetRX(GetDesignPolyPointNormX(p->RX()));
            p->SetRY(GetDesignPolyPointNormY(p->RY()));
        }
    }
    // The opposite way, fractions to axis values: the point (0.5, 0.25) becomes (60, 0).
    void ReNormierePolyPoints(TYClass_PolyPoints& Points) const override
    {
        for (int i = 0; i < Points.Count(); ++i) {
            TYClass_PolyPoint* p = Points.PointAt(i);
            p->SetRX(GetDesignPolyPointX(p->RX()));
            p->SetRY(GetDesignPolyPointY(p->RY()));
        }
    }
    // Both are open to the tests, which set them before they bind the frame that is to see them.
    int Type = kGrfChartTypeXY;
    bool Allow = true;
};
QUARVO_CLASS_IMPL(TYTestFrm_PolyChart)
QUARVO_ITEMS_IMPL(TYTestFrm_PolyChart)

namespace {

class UserPolylineFrames : public GrfFramesTest::FrameHostFixture {
protected:
    // The class has to be registered before a root of it is created. The two points, (0.5, 0.25)
    // and (1, 0), are (60, 0) and (110, -5) in axis values, the numbers the tests below expect.
    UserPolylineFrames()
    {
        RegisterQuarvoClass<TYTestFrm_PolyChart>(60351);
        Chart = TY_Quarvo::CreateRoot<TYTestFrm_PolyChart>();
        Line = Chart->UserPolyLine();
        Line->PolyPoints()->AddPoint(0, 0, 0.5, 0.25, false);
        Line->PolyPoints()->AddPoint(0, 0, 1, 0, false);
    }
    // Binds a new frame to the object and shows it. The flush at the end drops whatever was posted
    // up to then, so that the codes a test reads afterwards come from its own input.
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        Host.Target.Flush();
        return frame;
    }
    // Replaces the text by key strokes, as a user would. Edit is either a line edit itself or a
    // control that holds one, such as a spin edit. The text is empty after the delete key and then
    // grows by a character at a time, so a handler can run several times for one call.
    static void Type(QWidget* Edit, const char* Text)
    {
        QLineEdit* line = qobject_cast<QLineEdit*>(Edit);
        if (!line) line = Edit->findChild<QLineEdit*>();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, Text);
    }
    TYClass_PolyPoint* Point(int I) const { return Line->PolyPoints()->PointAt(I); }
    // Keeps the whole tree alive; Line and the pointers Point() returns lead into it and must not
    // outlive it.
    QuarvoPtr<TYTestFrm_PolyChart> Chart;
    TYClass_UserPolyLine* Line = nullptr;
};

TEST_F(UserPolylineFrames, TheChartTypeDecidesWhichAxisValuesThePointShows)
{
    // X and Y tell whether the edit for that axis value is to be enabled.
    struct TCase {
        const char* Name;
        int Type;
        bool X, Y;
    };
    const TCase cases[] = {
        {"XY", kGrfChartTypeXY, true, true},
        {"grain size", kGrfChartTypeGrainSize, true, true},
        {"time line", kGrfChartTypeTimeLine, false, true},
        {"circle", 1, false, false},
        {"Schoeller", 9, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before Bind, so that each case gets a new frame under its own chart type.
        Chart->Type = c.Type;
        auto frame = Bind<TYFRM_PolyPointR01>(Point(0));
        EXPECT_EQ(frame->REX->Value(), 0.5);
        EXPECT_EQ(frame->REY->Value(), 0.25);
        EXPECT_EQ(frame->REXR->isEnabled(), c.X);
        EXPECT_EQ(frame->REYR->isEnabled(), c.Y);
        // Fraction 0.5 gives 10 + 100 x 0.5 = 60, and 0.25 gives -5 + 20 x 0.25 = 0. A disabled
        // edit's value is left unchecked.
        if (c.X) EXPECT_EQ(frame->REXR->Value(), 60);
        if (c.Y) EXPECT_EQ(frame->REYR->Value(), 0);
    }
    // A point outside a chart has no axes.
    QuarvoPtr<TYClass_PolyPoints> loose = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    auto frame = Bind<TYFRM_PolyPointR01>(loose->AddPoint(0, 0, 0.1, 0.2, false));
    EXPECT_EQ(frame->ParentChart, nullptr);
    EXPECT_FALSE(frame->REXR->isEnabled());
    EXPECT_FALSE(frame->REYR->isEnabled());
}

TEST_F(UserPolylineFrames, FractionsStayWithinTwoAndAxisValuesAreStoredAsFractions)
{
    auto frame = Bind<TYFRM_PolyPointR01>(Point(0));
    // The typed text, the fraction kept and the axis value shown for it. 3 is cut to 2, which
    // shows as 10 + 200 = 210; -2.5 is cut to -2 and shows as 10 - 200 = -190.
    const std::tuple<const char*, double, double> fractions[] = {
        {"0.75", 0.75, 85}, {"3", 2, 210}, {"-2.5", -2, -190}};
    for (const auto& [typed, stored, axis] : fractions) {
        SCOPED_TRACE(typed);
        Type(frame->REX, typed);
        EXPECT_EQ(Point(0)->RX(), stored);
        EXPECT_DOUBLE_EQ(frame->REXR->Value(), axis) << "the axis value follows";
    }
    // The y fraction has the same limits: 5 becomes 2, and -5 + 20 x 2 = 35.
    Type(frame->REY, "5");
    EXPECT_EQ(Point(0)->RY(), 2);
    EXPECT_EQ(frame->REYR->Value(), 35);

    // Now from axis value to fraction: (35 - 10) / 100 = 0.25 for x, and (10 + 5) / 20 = 0.75 for
    // y below. The fraction edit has to follow as well.
    Type(frame->REXR, "35");
    EXPECT_DOUBLE_EQ(Point(0)->RX(), 0.25);
    EXPECT_EQ(frame->REX->Value(), 0.25);
    Type(frame->REYR, "10");
    EXPECT_DOUBLE_EQ(Point(0)->RY(), 0.75);
    EXPECT_EQ(frame->REY->Value(), 0.75);
    // How many changes are posted depends on the key strokes, so only their kind is checked, and
    // that there are some.
    const std::vector<quint16> codes = Codes();
    EXPECT_FALSE(codes.empty());
    for (quint16 c : codes)
        EXPECT_EQ(c, 201);
}

TEST_F(UserPolylineFrames, SwitchingToAbsoluteConvertsEveryPointAndGivesThemTheAxisFrame)
{
    auto frame = Bind<TYFRM_UserPolyline>(Line);
    ASSERT_TRUE(frame->CBAbs->isEnabled());
    EXPECT_FALSE(frame->CBAbs->isChecked());
    // The frame class a point names depends on its line's coordinate mode; this is the one for
    // fractions.
    EXPECT_EQ(&Point(0)->GetFrameClass(nullptr), &TYClass_PolyPoint::QClass);

    QTest::mouseClick(frame->CBAbs, Qt::LeftButton);
    EXPECT_TRUE(Line->AbsoluteCoords());
    // Both points have to be converted, not just the first: (0.5, 0.25) to (60, 0) and (1, 0) to
    // (110, -5).
    EXPECT_EQ(std::vector<double>({Point(0)->RX(), Point(0)->RY(), Point(1)->RX(), Point(1)->RY()}),
              std::vector<double>({60, 0, 110, -5}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(&Point(i)->GetFrameClass(nullptr), &TYFrame_PolyPointAbs::QClass) << i;
    // One change for the whole switch, however many points were converted.
    EXPECT_EQ(Codes(), std::vector<quint16>({201}));

    // The second click has to bring back the very fractions the points started with, and their
    // first frame class.
    QTest::mouseClick(frame->CBAbs, Qt::LeftButton);
    EXPECT_FALSE(Line->AbsoluteCoords());
    EXPECT_EQ(std::vector<double>({Point(0)->RX(), Point(0)->RY(), Point(1)->RX(), Point(1)->RY()}),
              std::vector<double>({0.5, 0.25, 1, 0}));
    EXPECT_EQ(&Point(0)->GetFrameClass(nullptr), &TYClass_PolyPoint::QClass);

    // A chart that keeps its designs in fractions offers no switch.
    Chart->Allow = false;
    // The line itself is set to absolute here, so the unchecked box below shows that the chart's
    // refusal outweighs the line's own flag.
    Line->SetAbsoluteCoords(true);
    auto refused = Bind<TYFRM_UserPolyline>(Line);
    EXPECT_FALSE(refused->CBAbs->isEnabled());
    EXPECT_FALSE(refused->CBAbs->isChecked());
}

TEST_F(UserPolylineFrames, TheNameIsTrimmedAndPostedWhileFormulaAndDecimalsWaitForTheNextDrawing)
{
    Line->SetDecimals(2);
    auto frame = Bind<TYFRM_UserPolyline>(Line);
    EXPECT_EQ(frame->EdKomma->Value(), 2);
    // The blanks at the end are typed but must not reach the stored name.
    Type(frame->EDName, "Sand  ");
    EXPECT_EQ(Line->Name(), QStringLiteral("Sand"));
    // Reading the codes also empties the queue; the check further down that nothing was posted
    // relies on this. A name posts 208, not the 201 of the other edits.
    const std::vector<quint16> named = Codes();
    ASSERT_FALSE(named.empty());
    for (quint16 c : named)
        EXPECT_EQ(c, 208);

    Type(frame->EDFormula, "$YVALUE$ * 6 ");
    Type(frame->EdKomma, "4");
    EXPECT_EQ(Line->Formula(), QStringLiteral("$YVALUE$ * 6"));
    EXPECT_EQ(Line->Decimals(), 4);
    // Decimals above 5 are cut to 5.
    Type(frame->EdKomma, "9");
    EXPECT_EQ(Line->Decimals(), 5);
    EXPECT_TRUE(Codes().empty()) << "no redraw for the formula or the decimals";

    // Clipping, unlike the two edits before it, posts a change at once.
    QTest::mouseClick(frame->CBClip, Qt::LeftButton);
    EXPECT_TRUE(Line->ClipPoly());
    EXPECT_EQ(Codes(), std::vector<quint16>({201}));
}

}  // namespace
