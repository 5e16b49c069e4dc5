// The element base's selection: hit tests, snapping, the marks with their
// anchor and position points, the drag feedback and the position record.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The editor options are one global object that the tests write to. This keeps a copy from
// construction and puts it back on destruction, so a tolerance or marker size set in one test does
// not reach the next.
class TKeptOptions {
public:
    TKeptOptions() : FKept(GraphicEditorOptions()) {}
    ~TKeptOptions() { GraphicEditorOptions() = FKept; }

private:
    TGraphicEditorOptions FKept;
};

class ElementSelection : public ::testing::Test {
protected:
    ElementSelection() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>())
    {
        Element = Graphic->AddElement<TYTest_RectElement>();
        // Position and size, so the extent runs from 100 to 200 on both axes. The expected values
        // below start from it unless a test moves the element.
        Element->SetElementPosition(100, 100, 100, 100);
    }
    // The marks drawn, as (centre x, centre y, brush colour) in device pixels.
    struct TMark {
        int X, Y;
        TWinColor Colour;
        bool operator==(const TMark&) const = default;
    };
    std::vector<TMark> Marks()
    {
        TQuarvoRecordingDC dc;
        // Sets the flag directly on the basic object, which neither draws marks nor tells the
        // graphic; the records then hold the marks of the one DrawSelection call. With all layers
        // allowed, the layer 0 passed there plays no part.
        Element->Basic()->SetSelected(true);
        Element->DrawSelection(&dc, &World, 0, true);
        std::vector<TMark> marks;
        for (const TQuarvoDCRecord& r : dc.Records()) {
            EXPECT_EQ(r.ROP2, R2_NOTXORPEN) << "marks invert";
            // A mark covers an odd number of pixels and its right edge is exclusive, so the
            // integer division finds the centre: (95 + 106) / 2 is 100.
            marks.push_back(
                {(r.Values[0] + r.Values[2]) / 2, (r.Values[1] + r.Values[3]) / 2, r.Brush.Color});
        }
        return marks;
    }

    TestResourceTable Texts;
    // Declared before Graphic, so the options are copied before the graphic exists and are put
    // back after it is gone.
    TKeptOptions Kept;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_RectElement* Element = nullptr;
    // At this page setup one page unit comes out as one device pixel, which is why the expected
    // device values can be read as page coordinates.
    const TWO_System World = TWO_System::CreatePage(2100, 2970);
};

TEST_F(ElementSelection, HitTestsIncludeTheLeftAndTopEdgeOnly)
{
    const struct {
        QPoint Point;
        bool Hit;
    } cases[] = {
        {{100, 150}, true},  {{150, 100}, true},  {{100, 100}, true}, {{199, 199}, true},
        {{200, 150}, false}, {{150, 200}, false}, {{99, 150}, false}, {{150, 99}, false},
    };
    // Both functions must agree here, because the element starts out selectable and in a layer
    // that can be worked on. The steps after the loop break one of these conditions at a time.
    for (const auto& c : cases) {
        EXPECT_EQ(Element->CheckSelectableOnPoint(c.Point, 0), c.Hit) << c.Point.x() << "," << c.Point.y();
        EXPECT_EQ(Element->IsSelectableOnPoint(c.Point, 0), c.Hit) << c.Point.x() << "," << c.Point.y();
    }
    // Bit 0x40: never selectable on a point, though the point hits it.
    Element->AddStyle(0x40);
    EXPECT_TRUE(Element->CheckSelectableOnPoint({150, 150}, 0));
    EXPECT_FALSE(Element->IsSelectableOnPoint({150, 150}, 0));
    // The style has to go before the layer checks, otherwise they would fail for the wrong reason.
    Element->RemoveStyle(0x40);
    // Only in an editable layer: not on a hidden layer when all layers are
    // enabled, not on another layer than the active one otherwise.
    Element->Basic()->SetLayer(2);
    EXPECT_TRUE(Element->IsSelectableOnPoint({150, 150}, 0));
    Graphic->Hidden.set(2);
    EXPECT_FALSE(Element->IsSelectableOnPoint({150, 150}, 0));
    // The layer is made visible again, so that the next refusal comes from the active layer alone.
    Graphic->Hidden.reset();
    Graphic->AllLayersEnabled = false;
    EXPECT_FALSE(Element->IsSelectableOnPoint({150, 150}, 0));
    Graphic->ActiveLayer = 2;
    EXPECT_TRUE(Element->IsSelectableOnPoint({150, 150}, 0));
}

TEST_F(ElementSelection, SelectedElementsAreCountedOnTheirLayer)
{
    Element->Basic()->SetLayer(2);
    TQuarvoElementList holder;
    // Not selected yet: the count is 0 and nothing may be added to the list.
    EXPECT_EQ(Element->CountSelected(2, false, &holder), 0);
    Element->SetSelectionFlag(true);
    // The element lies on layer 2, so asking for layer 1 finds it only when all layers are
    // allowed, as in the next call.
    EXPECT_EQ(Element->CountSelected(1, false, &holder), 0);
    EXPECT_EQ(Element->CountSelected(1, true, &holder), 1);
    EXPECT_EQ(Element->CountSelected(2, false, nullptr), 1);
    // A single entry after four calls: two counted nothing, one was given no list, and one added
    // the element.
    EXPECT_EQ(holder, TQuarvoElementList{Element});
    // Without arguments: all layers enabled, or the active layer.
    EXPECT_TRUE(Element->IsSelected());
    Graphic->AllLayersEnabled = false;
    EXPECT_FALSE(Element->IsSelected());
    Graphic->ActiveLayer = 2;
    EXPECT_TRUE(Element->IsSelected());
}

TEST_F(ElementSelection, SnappingCatchesTheFirstCornerWithinTheTolerance)
{
    GraphicEditorOptions().SnapTolerance = 20;
    QPoint snapped;
    // 120 is exactly 20 from the corner at 100 and still snaps; 121 does not. On the low side 80
    // and 79 show the same limit.
    EXPECT_TRUE(Element->SnapPoint(nullptr, {120, 100}, snapped));
    EXPECT_EQ(snapped, QPoint(100, 100));
    EXPECT_FALSE(Element->SnapPoint(nullptr, {121, 100}, snapped));
    EXPECT_TRUE(Element->SnapPoint(nullptr, {80, 80}, snapped));
    EXPECT_FALSE(Element->SnapPoint(nullptr, {79, 100}, snapped));
    EXPECT_TRUE(Element->SnapPoint(nullptr, {210, 190}, snapped));
    EXPECT_EQ(snapped, QPoint(200, 200));
    // Corners within the tolerance of each other: top-left, top-right,
    // bottom-left, bottom-right is the order.
    Element->SetElementPosition(100, 100, 10, 10);
    // With corners just 10 apart all four are in reach, and the first one wins although the point
    // lies exactly on the bottom-right corner.
    EXPECT_TRUE(Element->SnapPoint(nullptr, {110, 110}, snapped));
    EXPECT_EQ(snapped, QPoint(100, 100));
    // x is 25 away from both left corners, beyond the tolerance, so the top-right corner is the
    // first that fits.
    EXPECT_TRUE(Element->SnapPoint(nullptr, {125, 105}, snapped));
    EXPECT_EQ(snapped, QPoint(110, 100));
}

// Snapping ends at the extent widened by the tolerance on every side, and
// inside the extent only a corner's neighbourhood snaps.
TEST_F(ElementSelection, SnappingReachesExactlyTheToleranceBeyondEachEdge)
{
    GraphicEditorOptions().SnapTolerance = 20;
    struct TCase {
        QPoint Mouse;
        bool Found;
        QPoint Corner;
    };
    // (150, 150) passes the quick test on the widened extent but is 50 from each corner on both
    // axes, so the corner loop has to reject it. (120, 180) lies exactly 20 from (100, 200) on
    // both axes and snaps.
    const TCase cases[] = {
        {{220, 200}, true, {200, 200}}, {{221, 200}, false, {}},        {{200, 220}, true, {200, 200}},
        {{200, 221}, false, {}},        {{80, 200}, true, {100, 200}},  {{200, 79}, false, {}},
        {{150, 150}, false, {}},        {{120, 180}, true, {100, 200}},
    };
    for (const TCase& c : cases) {
        QPoint snapped(-1, -1);
        EXPECT_EQ(Element->SnapPoint(nullptr, c.Mouse, snapped), c.Found)
            << c.Mouse.x() << "," << c.Mouse.y();
        // The corner is compared on success only, since SnapPoint leaves its output alone when it
        // finds nothing.
        if (c.Found) EXPECT_EQ(snapped, c.Corner) << c.Mouse.x() << "," << c.Mouse.y();
    }
}

TEST_F(ElementSelection, CornerMarksLeaveOutTheAnchorAndPositionPoints)
{
    const TWinColor selection = GraphicEditorOptions().DefaultSelectionColor;
    const TWinColor anchor = GraphicEditorOptions().AnchorPointColor;
    const TWinColor position = GraphicEditorOptions().PositionPointColor;
    // The comparison covers the order of drawing too: top-left, top-right, bottom-left,
    // bottom-right.
    const std::vector<TMark> corners = {
        {100, 100, selection}, {200, 100, selection}, {100, 200, selection}, {200, 200, selection}};
    EXPECT_EQ(Marks(), corners);
    // Each mark is 2 x MarkerWide + 1 pixels wide.
    GraphicEditorOptions().MarkerWide = 5;
    TQuarvoRecordingDC dc;
    // The element is still selected from the Marks call above, so DrawSelection draws at once.
    Element->DrawSelection(&dc, &World, 0, true);
    ASSERT_FALSE(dc.Records().empty());
    // 100 - 5 is 95 and 100 + 5 + 1 is 106, the right and bottom edge being exclusive.
    EXPECT_EQ(dc.Records()[0].ToString(), QStringLiteral("Rectangle(95,95,106,106)"));

    GraphicEditorOptions().ShowAnchorPoint = true;
    // The anchors sit on all four corners, so no corner mark may remain. They come in the order of
    // GetAnchorPoints, with bottom-left before top-right.
    Element->Basic()->SetAnchorType(at_Center);
    EXPECT_EQ(Marks(), (std::vector<TMark>{
                           {100, 100, anchor}, {100, 200, anchor}, {200, 100, anchor}, {200, 200, anchor}}))
        << "no corner mark, four anchor marks";
    Element->Basic()->SetAnchorType(at_Right);
    // Corner marks are drawn before anchor marks, so the two free left corners come first and the
    // two anchors follow.
    EXPECT_EQ(Marks(),
              (std::vector<TMark>{
                  {100, 100, selection}, {100, 200, selection}, {200, 100, anchor}, {200, 200, anchor}}));

    // With anchors switched off, the at_Right type set above no longer has an effect, and the
    // right-hand corners get their ordinary marks back.
    GraphicEditorOptions().ShowAnchorPoint = false;
    GraphicEditorOptions().ShowPositionPoint = true;
    EXPECT_EQ(Marks(),
              (std::vector<TMark>{
                  {200, 100, selection}, {100, 200, selection}, {200, 200, selection}, {100, 100, position}}))
        << "the position point is the top-left corner";
}

TEST_F(ElementSelection, AnchorPointsByAnchorType)
{
    const QPoint lt(100, 100), lb(100, 200), rt(200, 100), rb(200, 200), none(-1, -1);
    const struct {
        TGraphicAnchorType Type;
        std::array<QPoint, 4> Points;
        int Count;
    } cases[] = {
        {at_LeftTop, {lt, none, none, none}, 1},
        {at_Left, {lt, lb, none, none}, 2},
        {at_LeftBottom, {lb, none, none, none}, 1},
        {at_Top, {lt, rt, none, none}, 2},
        {at_Center, {lt, lb, rt, rb}, 4},
        {at_Bottom, {lb, rb, none, none}, 2},
        {at_RightTop, {rt, none, none, none}, 1},
        {at_Right, {rt, rb, none, none}, 2},
        {at_RightBottom, {rb, none, none, none}, 1},
    };
    for (const auto& c : cases) {
        Element->Basic()->SetAnchorType(c.Type);
        // Default QPoints are (0, 0), so the (-1, -1) entries in the expected arrays show that
        // GetAnchorPoints fills the unused places itself.
        std::array<QPoint, 4> points;
        EXPECT_EQ(Element->GetAnchorPoints(points), c.Count) << int(c.Type);
        EXPECT_EQ(points, c.Points) << int(c.Type);
    }
}

TEST_F(ElementSelection, DragFeedbackByCorner)
{
    // The drag is (10, 20). The recorded right and bottom are one more than the page edge: a moved
    // right edge is 200 + 10 + 1 = 211, an unmoved one 201. Corners 5 and -1 lie outside the range
    // and draw nothing.
    const struct {
        int Corner;
        const char* Drawn;
    } cases[] = {
        {0, "Rectangle(110,120,211,221)"},
        {1, "Rectangle(110,120,201,201)"},
        {2, "Rectangle(100,120,211,201)"},
        {3, "Rectangle(110,100,201,221)"},
        {4, "Rectangle(100,100,211,221)"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        TQuarvoRecordingDC dc;
        Element->DrawFaks(dc, fm_draw, World, c.Corner, 10, 20);
        EXPECT_EQ(dc.Lines().join(QLatin1Char(' ')), QString::fromLatin1(c.Drawn)) << c.Corner;
    }
    // The no-data frame: dotted, one pixel, no brush.
    TQuarvoRecordingDC dc;
    Element->DrawErrorFaks(dc, World, WinRGB(0, 0, 255));
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].Pen, TQuarvoPen::Cosmetic(PS_DOT, WinRGB(0, 0, 255)));
    EXPECT_TRUE(dc.Records()[0].Brush.IsHollow());
}

TEST_F(ElementSelection, ThePositionRecordFollowsTheDrag)
{
    TYClass_GraphicPage* page = Graphic->GraphicPage();
    // Two different scales, so that a mix-up of x and y in the world values would show.
    page->ProjectionParams()->SetScaleX(2.0);
    page->ProjectionParams()->SetScaleY(0.5);
    struct Case {
        int Mode, Corner;
        qint32 X1, Y1, X2, Y2;
    };
    // The first case passes a drag in mode 1, which must leave the element's own values. In the
    // others the edges not dragged hold still, as in {2, 3}: x 110 plus width 90 is still 200.
    const Case cases[] = {
        {1, 1, 100, 100, 100, 100}, {2, 0, 110, 120, 100, 100}, {2, 1, 110, 120, 90, 80},
        {2, 2, 100, 120, 110, 80},  {2, 3, 110, 100, 90, 120},  {2, 4, 100, 100, 110, 120},
    };
    for (const Case& c : cases) {
        Element->SetPosPoint(c.Mode, c.Corner, 10, 20);
        const TYL_ObjPKoord& p = page->ObjPosPoint;
        EXPECT_EQ(p.ObjPointType, PPT_Rect);
        EXPECT_EQ((std::array<qint32, 4>{p.ObjPointX1, p.ObjPointY1, p.ObjPointX2, p.ObjPointY2}),
                  (std::array<qint32, 4>{c.X1, c.Y1, c.X2, c.Y2}))
            << c.Mode << "/" << c.Corner;
        // The world values are worked out from the page values in mode 2 only; in mode 1 they are
        // copied from the element.
        if (c.Mode == 2) {
            EXPECT_DOUBLE_EQ(p.ObjPointWX2, c.X2 * 2.0);
            EXPECT_DOUBLE_EQ(p.ObjPointWY2, c.Y2 * 0.5);
            EXPECT_DOUBLE_EQ(p.ObjPointWX1, page->GetWX(c.X1));
        }
    }
    // The ellipse form: a corner drag gives the new width and height.
    Element->SetPosPointEllipse(2, 3, 40, 60);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, 100);
    // 40 is taken as the width itself. The rectangle form would have given 100 - 40 = 60 for this
    // corner.
    EXPECT_EQ(page->ObjPosPoint.ObjPointX2, 40);
    EXPECT_EQ(page->ObjPosPoint.ObjPointY2, 60);
    // Style 0x20 makes the element fixed, which the record reports as 1.
    Element->AddStyle(0x20);
    Element->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(page->ObjPosPoint.ObjFixed, 1);

    // The old and new rectangles of the record by its change status.
    page->ObjPosPoint.OldNewPointX1 = 10, page->ObjPosPoint.OldNewPointY1 = 20;
    page->ObjPosPoint.OldNewPointX2 = 30, page->ObjPosPoint.OldNewPointY2 = 40;
    page->ObjPosPoint.NewPointX1 = 50, page->ObjPosPoint.NewPointY1 = 60;
    page->ObjPosPoint.NewPointX2 = 70, page->ObjPosPoint.NewPointY2 = 80;
    // Indexed by the change status. The second pair is a size and the recorded edge is one
    // further: 10 + 30 + 1 = 41 and 50 + 70 + 1 = 121. Status 3 draws nothing.
    const char* expected[] = {"Rectangle(50,60,121,141)", "Rectangle(10,20,41,61) Rectangle(50,60,121,141)",
                              "Rectangle(10,20,41,61)", ""};
    for (quint8 status = 0; status < 4; ++status) {
        page->ObjPosPoint.ChangeStatus = status;
        TQuarvoRecordingDC dc;
        Element->DrawPositionFaks(dc, World);
        // The cast prints the status as a number; a quint8 would be written as a character.
        EXPECT_EQ(dc.Lines().join(QLatin1Char(' ')), QString::fromLatin1(expected[status])) << int(status);
    }
}

TEST_F(ElementSelection, TheRefreshRectangleFollowsTheExtent)
{
    EXPECT_EQ(Element->ScreenRefreshRectangleWidth(), 100);
    // Changes the element's width but not its extent, so the union below still sees the old 100 to
    // 200.
    Element->Basic()->SetXWide(300);
    EXPECT_EQ(Element->UnionScreenRefreshRectanglePropertyChange(), (TIntRect{100, 100, 200, 200}))
        << "the extent is renewed by SetExtention only";
    Element->SetExtention();
    Element->Basic()->SetXPos(0);
    Element->Basic()->SetXWide(50);
    Element->SetExtention();
    // Set by hand, so that the result does not depend on what the calls before left in the field.
    Element->Runtime.ScreenRefreshRectangle = {100, 100, 400, 200};
    EXPECT_EQ(Element->UnionScreenRefreshRectanglePropertyChange(), (TIntRect{0, 100, 400, 200}));
    // The union went to the caller; the element keeps its new extent alone as the starting point
    // for the next change.
    EXPECT_EQ(Element->Runtime.ScreenRefreshRectangle, (TIntRect{0, 100, 50, 200}));
}

}  // namespace
