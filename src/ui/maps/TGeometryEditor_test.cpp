// The geometry editor on a map view in Web Mercator, driven by QTest mouse
// and wheel events like a user does: the drawing manager's vertices and
// middle points, the insertion and snapping ties, the hit test's order, the
// geometry kind of a text, bad input, the point menu, the wheel and the
// display options; the screenshot of a polygon being edited over a snap
// layer.
#include "ui/maps/TGeometryEditor.h"

#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TGisMapView.h"
#include "ui/maps/TLayerCreator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// An editor wired into a 400 x 300 view in 3857 that shows Extent.
struct TEditorView {
    // The default extent of 80 x 60 on 400 x 300 pixels gives 0.2 map units a pixel; several tests
    // count on that scale. The extent is set last, after the size and the system are known and the
    // editor is attached.
    explicit TEditorView(const QRectF& Extent = QRectF(-40, -30, 80, 60))
    {
        View.resize(400, 300);
        View.SetEPSG(3857);
        Editor = std::make_unique<TGeometryEditor>(&View, lnYes);
        View.SetExtent(Extent);
    }
    // Rounds to a whole pixel, as mouse events need. Map(Pixel(p)) can therefore be up to half a
    // pixel off p on each axis, which is why the mouse tests expect Map of the pixel they sent and
    // not the point they started from.
    QPoint Pixel(QPointF MapPoint) const { return View.Viewport().ToScreen(MapPoint).toPoint(); }
    QPointF Map(QPoint Pixel) const { return View.Viewport().ToMap(QPointF(Pixel)); }
    TGisVectorLayer* Layer(const QString& Name) const
    {
        // The const_cast lets the const helpers reach the layer list. The result is null for an
        // unknown name and also for a layer that is not a vector layer.
        return dynamic_cast<TGisVectorLayer*>(const_cast<TGisMapView&>(View).Layers().LayerByName(Name));
    }
    // A missing layer counts as -1, so an expected 0 proves that the layer exists and is empty.
    int Count(const QString& Name) const { return Layer(Name) ? Layer(Name)->FeatureCount() : -1; }
    // The centres of the layer's point shapes, in layer order.
    std::vector<QPointF> Points(const QString& Name) const
    {
        // The layer must exist, since its pointer is used unchecked. Shapes of another kind are
        // passed over, so the result can be shorter than Count.
        std::vector<QPointF> points;
        Layer(Name)->ForEach([&](qint64, OGRFeature& AFeature) {
            const OGRGeometry* g = AFeature.GetGeometryRef();
            if (g && wkbFlatten(g->getGeometryType()) == wkbPoint)
                points.emplace_back(g->toPoint()->getX(), g->toPoint()->getY());
            return true;
        });
        return points;
    }
    // Reads the drawing manager's own vertex list and not the drawn layer, so a test can check the
    // two against each other.
    std::vector<QPointF> Vertices() const
    {
        std::vector<QPointF> points;
        for (const TEditVertex& v : Editor->DrawingManager().MarkerPoints())
            points.push_back(v.Point);
        return points;
    }
    // Sends the press, one move halfway, one move to the end and the release, so the editor sees a
    // drag in progress before it ends. From has to lie within the hit distance of a point for
    // anything to be dragged.
    void Drag(QPoint From, QPoint To)
    {
        QTest::mousePress(&View, Qt::LeftButton, {}, From);
        QTest::mouseMove(&View, (From + To) / 2);
        QTest::mouseMove(&View, To);
        QTest::mouseRelease(&View, Qt::LeftButton, {}, To);
    }

    TGisMapView View;
    // Declared after View so that it is destroyed first, while the view it was given still exists.
    std::unique_ptr<TGeometryEditor> Editor;
};

// The numbers of a WKT text in order.
std::vector<double> Numbers(const QString& Text)
{
    std::vector<double> numbers;
    // Takes an optional sign, decimals and a lower-case exponent. A prefix counts too:
    // "SRID=3857;POINT(1 2)" would give 3857, 1 and 2.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]?\\d+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(Text))
        numbers.push_back(m.captured().toDouble());
    return numbers;
}

void ExpectPoints(const std::vector<QPointF>& Actual, const std::vector<QPointF>& Expected, double Tolerance)
{
    // The size check ends this helper before the loop could index past the shorter list; the
    // calling test goes on. A Tolerance of 0 demands exactly equal coordinates.
    ASSERT_EQ(Actual.size(), Expected.size());
    for (size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].x(), Expected[i].x(), Tolerance) << "point " << i;
        EXPECT_NEAR(Actual[i].y(), Expected[i].y(), Tolerance) << "point " << i;
    }
}

bool SendWheel(TGisMapView& View, QPoint At, int Delta)
{
    // Delta goes into the vertical angle and the pixel delta stays null. One notch of a common
    // wheel is 120.
    QWheelEvent wheel(QPointF(At), QPointF(View.mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Cleared first so that the flag read after the synchronous send tells whether the view
    // handled the wheel.
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(&View, &wheel);
    return wheel.isAccepted();
}

// A vector layer of the view's system with one geometry per text.
std::unique_ptr<TGisVectorLayer> SnapLayer(TGisMapView& View, const QString& Name, const QStringList& Texts)
{
    // The caller owns the layer and the view's list gets a plain pointer to it. The tests declare
    // the layer after the view, so it dies first and has to be removed from the list before that.
    auto layer = std::make_unique<TGisVectorLayer>(Name);
    layer->SetEPSG(3857);
    // The parse result is dereferenced unchecked, so each text has to be valid WKT.
    for (const QString& text : Texts)
        layer->AddGeometry(*TGisGeometry::FromWKT(text));
    View.Layers().Add(layer.get(),
                      TGisLayerStyle::Parse(QStringLiteral("Line.Color=0:128:0:255\nLine.Width=2")));
    return layer;
}

}  // namespace

TEST(GeometryEditorDrawing, APolygonTextGivesItsRingWithoutTheClosingPointAndItsMiddlePoints)
{
    TEditorView e;
    e.Editor->Setup(QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"), false);
    EXPECT_EQ(e.Editor->GeometryMode(), gmPolygon);
    // Five points in the text give four vertices; the closing point is added again when the text
    // is written. The fourth middle point, (0, 5), belongs to the closing segment from (0, 10) to
    // (0, 0).
    ExpectPoints(e.Vertices(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0);
    ExpectPoints(e.Points(TLayerCreator::MiddlePointsLayerName), {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 0);
    EXPECT_EQ(e.Count(TLayerCreator::LineLayerName), 1);
    EXPECT_EQ(e.Editor->GetWKTString(), QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"));
    // The view was widened to hold every vertex with 150 units around.
    const QRectF visible = e.View.VisibleExtent();
    // Bounds and not equal values: the vertices with their margin span 310 x 310 units, which is
    // not the 4:3 shape of the widget, so one direction has to show more.
    EXPECT_LE(visible.left(), -150);
    EXPECT_GE(visible.right(), 160);
}

TEST(GeometryEditorDrawing, EachModeDrawsItsSegmentsAndMiddlePoints)
{
    // A line of n vertices has n-1 line shapes and n-1 middle points. A polygon is a single shape
    // with n middle points, as its closing segment has one too. Points and multipoints have
    // neither.
    const struct {
        const char* Text;
        int Vertices;
        int LineShapes;
        int MiddlePoints;
    } cases[] = {
        {"LINESTRING(0 0,10 0)", 2, 1, 1},
        {"LINESTRING(0 0,10 0,10 10)", 3, 2, 2},
        {"POLYGON((0 0,10 0,10 10,0 0))", 3, 1, 3},
        {"MULTIPOINT((0 0),(10 0),(10 10))", 3, 0, 0},
        {"POINT(3 4)", 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TEditorView e;
        e.Editor->Setup(QString::fromLatin1(c.Text), false);
        EXPECT_EQ(e.Count(TLayerCreator::KnotPointsLayerName), c.Vertices);
        EXPECT_EQ(e.Count(TLayerCreator::LineLayerName), c.LineShapes);
        EXPECT_EQ(e.Count(TLayerCreator::MiddlePointsLayerName), c.MiddlePoints);
        EXPECT_EQ(int(e.Vertices().size()), c.Vertices);
    }
}

TEST(GeometryEditorDrawing, InsertionGoesAfterTheNearestSegmentAndTheLaterOfEqualOnes)
{
    // Index is the new vertex's place in the list: the segment between vertices 1 and 2 gives 2.
    // In the first tie (5, 5) lies 5 from both segments. In the line without a closing segment (0,
    // 5) lies 5 from the first and the third, so the third wins with 3. In the row beyond the end,
    // (-4, 0) is 4 from the first segment and 14 from the second; measured to endless lines both
    // would be 0 and the later would win.
    const struct {
        const char* Name;
        std::vector<QPointF> Vertices;
        QPointF Old;
        bool Polygon;
        int Index;
    } cases[] = {
        {"second segment", {{0, 0}, {10, 0}, {10, 10}}, {10, 5}, false, 2},
        {"tie between both segments: the later", {{0, 0}, {10, 0}, {10, 10}}, {5, 5}, false, 2},
        {"tie at a shared end: the later", {{0, 0}, {10, 0}, {20, 0}}, {10, 3}, false, 2},
        {"closing segment of a polygon appends", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 5}, true, 4},
        {"closing segment does not count for a line", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 5}, false, 3},
        {"beyond a segment's end counts to the end", {{0, 0}, {10, 0}, {30, 0}}, {-4, 0}, false, 1},
        {"a degenerate segment ties with its neighbour: the later",
         {{0, 0}, {0, 0}, {10, 10}},
         {-1, -1},
         false,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKnotPointList list;
        for (const QPointF& p : c.Vertices)
            list.push_back({0, p});
        // Far from every segment, to show that the old position picks the place and the new one is
        // merely stored there.
        const QPointF inserted(99, 99);
        EXPECT_EQ(TPointBehavior(list).InsertPoint(c.Old, inserted, c.Polygon), c.Index);
        ASSERT_EQ(list.size(), c.Vertices.size() + 1);
        EXPECT_EQ(list[size_t(c.Index)].Point, inserted);
    }
    // One vertex makes no segment, so there is no place to insert: the result is -1 and the list
    // stays as it was.
    TKnotPointList one{{0, {1, 1}}};
    EXPECT_EQ(TPointBehavior(one).InsertPoint({0, 0}, {2, 2}, false), -1);
    EXPECT_EQ(one.size(), 1u);
}

TEST(GeometryEditorDrawing, TheHitTestTakesAKnotPointBeforeAMiddlePointWithinFivePixels)
{
    // 0.2 map units a pixel: five pixels are one unit.
    TEditorView e;
    e.Editor->Setup(QStringLiteral("LINESTRING(0 0,2 0)"), false);
    // Setup has just widened the view around the vertices, so the extent is set again to get back
    // to a known scale.
    e.View.SetExtent(QRectF(-40, -30, 80, 60));
    ASSERT_NEAR(e.View.Viewport().Resolution(), 0.2, 1e-12);
    TDrawingManager& d = e.Editor->DrawingManager();
    // In pixels: (0.6, 0) is 3 from the knot point and 2 from the middle point, yet the knot point
    // wins. (1, 0.5) is 2 or 3 from the middle point after rounding and more than 5 from both knot
    // points. (1, 1.6) is 8 from the middle point. (2.8, 0) is 4 from the knot point (2, 0).
    const struct {
        QPointF At;
        bool Hit, Knot, Mid;
    } cases[] = {
        // The middle point (1, 0) is nearer, the knot point (0, 0) within 5 px.
        {{0.6, 0}, true, true, false},
        {{1.0, 0.5}, true, false, true},
        {{1.0, 1.6}, false, false, false},
        {{2.8, 0}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.At.x() << " " << c.At.y());
        const QPointF px = e.View.Viewport().ToScreen(c.At);
        EXPECT_EQ(d.HitThePoint(int(std::lround(px.x())), int(std::lround(px.y()))), c.Hit);
        // Both flags have to be set anew by each call: the third case misses right after a middle
        // point was hit, and neither flag may linger.
        EXPECT_EQ(d.HitKnotPoint(), c.Knot);
        EXPECT_EQ(d.HitMidPoint(), c.Mid);
    }
}

TEST(GeometryEditorDrawing, PointModeKeepsItsFirstPointAndMultipointsHaveNoMiddlePoints)
{
    TEditorView e;
    // A line of one vertex: no segment, no middle point, no text.
    e.Editor->DrawingManager().AddPoint(QPointF(1, 2));
    e.Editor->DrawingManager().AddMiddlePoints();
    EXPECT_EQ(e.Count(TLayerCreator::LineLayerName), 0);
    EXPECT_EQ(e.Count(TLayerCreator::MiddlePointsLayerName), 0);
    EXPECT_TRUE(e.Editor->GetWKTString().isEmpty());
    // The vertices of one mode are cleared before the next mode is set, so that each part of the
    // test starts from an empty list.
    e.Editor->ClearLayer();
    e.Editor->SetGeometryMode(gmPoint);
    TDrawingManager& d = e.Editor->DrawingManager();
    d.AddPoint(QPointF(1, 2));
    // In point mode a second point is dropped and does not replace the first, as the text POINT(1
    // 2) below shows.
    d.AddPoint(QPointF(3, 4));
    EXPECT_EQ(e.Count(TLayerCreator::KnotPointsLayerName), 1);
    EXPECT_EQ(e.Editor->GetWKTString(), QStringLiteral("POINT(1 2)"));
    e.Editor->ClearLayer();
    e.Editor->SetGeometryMode(gmMultipoint);
    d.AddPoint(QPointF(1, 2));
    d.AddPoint(QPointF(3, 4));
    d.AddMiddlePoints();
    EXPECT_EQ(e.Count(TLayerCreator::MiddlePointsLayerName), 0);
    EXPECT_EQ(e.Editor->GetWKTString(), QStringLiteral("MULTIPOINT((1 2),(3 4))"));
    // Changing the format leaves the vertices alone; the next GetWKTString merely writes them in
    // another form. The EWKT prefix carries the view's system, 3857.
    e.Editor->SetGeometryFormat(gfEWKT);
    EXPECT_EQ(e.Editor->GetWKTString(), QStringLiteral("SRID=3857;MULTIPOINT((1 2),(3 4))"));
    e.Editor->SetGeometryFormat(gfJSON);
    // Parsed back instead of compared as text, so the test does not depend on the writer's spacing
    // or key order.
    const std::optional<TGisGeometry> json = TGisGeometry::FromGeoJSON(e.Editor->GetWKTString());
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Kind(), TGisGeometryKind::MultiPoint);
}

TEST(GeometryEditorMode, TheKindComesFromTheTrimmedKeywordOrTheLowestSupportedKind)
{
    const TSupportedGeometries linePolygon = GeometryModeBit(gmLine) | GeometryModeBit(gmPolygon);
    // A known keyword wins over Supported: LINESTRING gives a line even where polygons alone are
    // supported. Supported decides when the keyword is unknown or there is no bracket: line and
    // polygon together give the line, and an empty set gives the point. Case, blanks around the
    // keyword and an SRID prefix do not matter, and a multi-line or multi-polygon maps to its
    // single kind.
    const struct {
        const char* Text;
        TSupportedGeometries Supported;
        TGeometryMode Mode;
    } cases[] = {
        {"MULTIPOINT((1 2),(3 4))", 0, gmMultipoint},
        {"GEOMETRYCOLLECTION(POINT(1 2))", linePolygon, gmLine},
        {"no bracket", 0, gmPoint},
        {"no bracket", GeometryModeBit(gmPolygon), gmPolygon},
        {"polygon((0 0,1 0,1 1,0 0))", 0, gmPolygon},
        {"LINESTRING (0 0,1 1)", GeometryModeBit(gmPolygon), gmLine},
        {"POINT (1 2)", linePolygon, gmPoint},
        {"  MULTIPOINT ((1 2))", 0, gmMultipoint},
        {"SRID=3857;POLYGON((0 0,1 0,1 1,0 0))", 0, gmPolygon},
        {"MULTILINESTRING((0 0,1 1))", GeometryModeBit(gmPolygon), gmLine},
        {"MULTIPOLYGON(((0 0,1 0,1 1,0 0)))", 0, gmPolygon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TGeometryModeState::getGeometryMode(QString::fromLatin1(c.Text), c.Supported), c.Mode);
    }
}

TEST(GeometryEditorMode, TheWritersOwnTextsComeBackUnchanged)
{
    // GEOS and OGR write a blank after the keyword; the editor reads them
    // and writes the kit's form.
    for (const char* text : {"POINT (1 2)", "LINESTRING (0 0,5 5,10 0)", "POLYGON ((0 0,10 0,10 10,0 0))",
                             "MULTIPOINT ((1 2),(3 4))"}) {
        SCOPED_TRACE(text);
        // Written by the library first, so that the editor is fed the writer's own spelling and
        // not the literal above.
        const QString written = TGisGeometry::FromWKT(QString::fromLatin1(text))->ToWKT();
        TEditorView e;
        e.Editor->Setup(written, false);
        const QString out = e.Editor->GetWKTString();
        ASSERT_FALSE(out.isEmpty());
        EXPECT_TRUE(TGisGeometry::FromWKT(out)->Distance(*TGisGeometry::FromWKT(written)) == 0);
        // A distance of 0 is also reached by shapes that merely touch, so the coordinates are
        // compared in order as well.
        EXPECT_EQ(Numbers(out), Numbers(written));
        // The editor's output read again gives the same kind and text.
        TEditorView again;
        again.Editor->Setup(out, false);
        EXPECT_EQ(again.Editor->GeometryMode(), e.Editor->GeometryMode());
        EXPECT_EQ(again.Editor->GetWKTString(), out);
    }
}

TEST(GeometryEditorMode, UpdateOnlyKeepsTheModeAndAnotherKindGivesNoVertices)
{
    TEditorView e;
    e.Editor->Setup(QStringLiteral("LINESTRING(0 0,1 1)"), false);
    std::vector<TGeometryMode> fired;
    // Set after the first Setup, so that a mode change fired by the second call alone would be
    // recorded.
    e.Editor->OnChangeGeometryModeEvent = [&](TGeometryMode M) { fired.push_back(M); };
    // With true the mode stays what it was. A point text does not fit the line mode, so the old
    // vertices go and no new ones come.
    e.Editor->Setup(QStringLiteral("POINT(5 5)"), true);
    EXPECT_EQ(e.Editor->GeometryMode(), gmLine);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(e.Vertices().empty());
    EXPECT_TRUE(e.Editor->GetWKTString().isEmpty());
}

TEST(GeometryEditorBadInput, TextsThatCannotBeEditedLeaveTheEditorEmptyWithTheReason)
{
    // An empty text is no error and gives no reason. The last three rows are loaded in part and
    // still report a reason: one polygon of 3 vertices out of two, the outer ring of 4 without its
    // hole, and one line of 2 vertices out of two.
    const struct {
        const char* Text;
        int Vertices;
        bool Reason;
    } cases[] = {
        {"", 0, false},
        {"POLYGON((0 0,10 0", 0, true},
        {"GEOMETRYCOLLECTION(POINT(1 2))", 0, true},
        {"POINT(nan 1)", 0, true},
        {"CIRCLE(1 2)", 0, true},
        {"MULTIPOLYGON(((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))", 3, true},
        {"POLYGON((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))", 4, true},
        {"MULTILINESTRING((0 0,1 1),(5 5,6 6))", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TEditorView e;
        e.Editor->Setup(QString::fromLatin1(c.Text), false);
        EXPECT_EQ(int(e.Vertices().size()), c.Vertices);
        EXPECT_EQ(!e.Editor->SetupProblem().isEmpty(), c.Reason) << e.Editor->SetupProblem().toStdString();
        // Checked for the empty results alone, because a text loaded in part can still be written
        // out.
        if (c.Vertices == 0) EXPECT_TRUE(e.Editor->GetWKTString().isEmpty());
    }
}

TEST(GeometryEditorBadInput, APolygonOfTwoPointsIsNotHandedOutAndAClickOnTheLastVertexAddsNone)
{
    TEditorView e;
    e.Editor->SetGeometryMode(gmPolygon);
    // New vertices come from clicks in this mode alone, so it has to be set before the first
    // click.
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(200, 100));
    // The same pixel as the click before: a repeated position adds no vertex, so two remain. That
    // is too few for a ring, and the text stays empty.
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(e.Vertices().size(), 2u);
    EXPECT_TRUE(e.Editor->GetWKTString().isEmpty());
}

TEST(GeometryEditorMouse, ThreeClicksAndADoubleClickDrawThePolygonOfTheClickedPoints)
{
    // 4000 x 3000 units on 400 x 300 pixels: 10 units a pixel, at coordinates in the millions as
    // real Web Mercator maps have them.
    TEditorView e(QRectF(1000000, 6000000, 4000, 3000));
    e.Editor->SetGeometryMode(gmPolygon);
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    QStringList fired;
    e.Editor->OnChangeGeometryEvent = [&](const QString& W) { fired << W; };
    const QPoint p1(60, 50), p2(320, 80), p3(210, 250);
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, p1);
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, p2);
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, p3);
    // The double click falls on the last vertex and must not add it again; otherwise the ring
    // below would hold more than 8 numbers.
    QTest::mouseDClick(&e.View, Qt::LeftButton, {}, p3);
    const QString wkt = e.Editor->GetWKTString();
    ASSERT_TRUE(wkt.startsWith(QLatin1String("POLYGON((")) && wkt.endsWith(QLatin1String("))")))
        << wkt.toStdString();
    const std::vector<double> n = Numbers(wkt);
    // Three clicked vertices and the closing point make four pairs.
    ASSERT_EQ(n.size(), 8u) << wkt.toStdString();
    std::vector<QPointF> points;
    for (size_t i = 0; i < n.size(); i += 2)
        points.emplace_back(n[i], n[i + 1]);
    // Looser than the tests that read vertices directly, because these values went through the
    // text.
    ExpectPoints(points, {e.Map(p1), e.Map(p2), e.Map(p3), e.Map(p1)}, 1e-6);
    EXPECT_TRUE(e.Editor->Modify());
    ASSERT_FALSE(fired.isEmpty());
    EXPECT_EQ(fired.last(), wkt);
    // The editor never clears its flag.
    e.Editor->ClearLayer();
    EXPECT_TRUE(e.Editor->GetWKTString().isEmpty());
    EXPECT_TRUE(e.Editor->Modify());
}

TEST(GeometryEditorMouse, ClicksAddNothingOutsideTheNewModeOrWhileTheViewerDrags)
{
    TEditorView e;
    e.Editor->SetGeometryMode(gmLine);
    int fired = 0;
    e.Editor->OnChangeGeometryEvent = [&](const QString&) { ++fired; };
    // The edit mode has not been set to emNew yet, so this click must do nothing. The next two
    // clicks are in emNew, but with the viewer's mouse set to drag and then to zoom.
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(100, 100));
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    e.Editor->SetGISMode(int(TGisMouseMode::Drag));
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(100, 100));
    e.Editor->SetGISMode(int(TGisMouseMode::Zoom));
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(e.Vertices().empty());
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(e.Editor->Modify());
}

TEST(GeometryEditorMouse, DraggingAKnotPointMovesItAndAMiddlePointInsertsAVertex)
{
    TEditorView e;
    e.Editor->Setup(QStringLiteral("POLYGON((0 0,20 0,20 20,0 20,0 0))"), false);
    e.View.SetExtent(QRectF(-40, -30, 80, 60));
    e.Editor->SetEditMode(TGeometryEditor::emModify);
    QStringList fired;
    QStringList positions;
    e.Editor->OnChangeGeometryEvent = [&](const QString& W) { fired << W; };
    e.Editor->OnChangeMousePositionEvent = [&](const QString& P) { positions << P; };
    // The middle point of the closing segment (0, 10): the new vertex is
    // appended after the last.
    const QPoint target = e.Pixel(QPointF(-10, 10));
    // The press hits the middle point and the drag turns it into a vertex. The four corners have
    // indices 0 to 3, so the new one gets 4.
    e.Drag(e.Pixel(QPointF(0, 10)), target);
    ASSERT_EQ(e.Vertices().size(), 5u);
    EXPECT_EQ(e.Editor->DrawingManager().LastInsertIndex(), 4);
    ExpectPoints({e.Vertices()[4]}, {e.Map(target)}, 1e-9);
    // The middle point of the first segment (10, 0): after the first vertex.
    const QPoint below = e.Pixel(QPointF(10, -6));
    e.Drag(e.Pixel(QPointF(10, 0)), below);
    ASSERT_EQ(e.Vertices().size(), 6u);
    EXPECT_EQ(e.Editor->DrawingManager().LastInsertIndex(), 1);
    ExpectPoints({e.Vertices()[1]}, {e.Map(below)}, 1e-9);
    // The knot point (20, 20) moves.
    const QPoint moved = e.Pixel(QPointF(25, 22));
    e.Drag(e.Pixel(QPointF(20, 20)), moved);
    // Corner (20, 20) had index 2; the vertex inserted at 1 has pushed it to 3.
    ExpectPoints({e.Vertices()[3]}, {e.Map(moved)}, 1e-9);
    // Six vertices of a closed ring have six segments, so the middle points were rebuilt after the
    // drags.
    EXPECT_EQ(e.Count(TLayerCreator::MiddlePointsLayerName), 6);
    // One event for each finished drag, although each drag sends two moves.
    EXPECT_EQ(fired.size(), 3);
    EXPECT_EQ(fired.last(), e.Editor->GetWKTString());
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_TRUE(positions.last().startsWith(QStringLiteral("Coordinates: X: ")))
        << positions.last().toStdString();
    // A press beside every point drags nothing.
    e.Drag(QPoint(390, 290), QPoint(380, 280));
    EXPECT_EQ(e.Vertices().size(), 6u);
    EXPECT_EQ(fired.size(), 3);
}

TEST(GeometryEditorMouse, ARightClickOnAKnotPointOffersItsDeletionButNotInPointMode)
{
    TEditorView e;
    e.Editor->Setup(QStringLiteral("LINESTRING(0 0,10 0,10 10)"), false);
    e.View.SetExtent(QRectF(-40, -30, 80, 60));
    e.Editor->SetEditMode(TGeometryEditor::emModify);
    TGeometryEditorPopup& menu = e.Editor->PopupMenu();
    EXPECT_TRUE(menu.ItemEnabled(TGeometryEditor::ItemDeletePoint));
    // A middle point opens nothing.
    QTest::mouseClick(&e.View, Qt::RightButton, {}, e.Pixel(QPointF(5, 0)));
    EXPECT_FALSE(menu.Menu()->isVisible());
    QTest::mouseClick(&e.View, Qt::RightButton, {}, e.Pixel(QPointF(10, 0)));
    // Still visible when the click has returned, so the menu has to open without waiting for a
    // choice; a blocking one would hang the test here.
    EXPECT_TRUE(menu.Menu()->isVisible());
    menu.Menu()->hide();
    QString fired;
    e.Editor->OnChangeGeometryEvent = [&](const QString& W) { fired = W; };
    // The first item deletes the vertex of the last right click, (10, 0), even though the menu has
    // been hidden since. Two vertices remain, with one segment and one middle point.
    menu.Click(menu.Menu()->actions()[0]);
    EXPECT_EQ(menu.ItemNr(), 0);
    EXPECT_EQ(fired, QStringLiteral("LINESTRING(0 0,10 10)"));
    EXPECT_EQ(e.Count(TLayerCreator::MiddlePointsLayerName), 1);
    // The third item copies the current text to the clipboard.
    menu.Click(menu.Menu()->actions()[2]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("LINESTRING(0 0,10 10)"));
    // Another sender: -1 and nothing done; numbers outside are ignored.
    menu.Click(e.Editor.get());
    EXPECT_EQ(menu.ItemNr(), -1);
    menu.SetItemEnable(7, false);
    menu.SetItemEnable(-1, false);
    // Deleting is offered while modifying; switching to drawing new points disables the item.
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    EXPECT_FALSE(menu.ItemEnabled(TGeometryEditor::ItemDeletePoint));

    TEditorView point;
    point.Editor->Setup(QStringLiteral("POINT(0 0)"), false);
    point.View.SetExtent(QRectF(-40, -30, 80, 60));
    point.Editor->SetEditMode(TGeometryEditor::emModify);
    QTest::mouseClick(&point.View, Qt::RightButton, {}, point.Pixel(QPointF(0, 0)));
    EXPECT_FALSE(point.Editor->PopupMenu().Menu()->isVisible());
}

TEST(GeometryEditorMouse, TheWheelZoomsByTwoAboutThePointerAndOutOnlyAboveTheFullExtent)
{
    TEditorView e;
    e.Editor->Setup(QStringLiteral("LINESTRING(0 0,10 10)"), false);
    // Setup leaves its own widened extent, so the full extent is shown first to get the zoom below
    // which the wheel must not go.
    e.View.FullExtentZoom();
    const double full = e.Editor->Zoom();
    int zoomChanges = 0;
    e.Editor->OnZoomChange = [&] { ++zoomChanges; };
    const QPoint at(120, 90);
    const QPointF before = e.Map(at);
    // Towards the user: in.
    EXPECT_TRUE(SendWheel(e.View, at, -120));
    EXPECT_NEAR(e.Editor->Zoom(), full * 2, full * 1e-9);
    const QPointF after = e.Map(at);
    // The map point under the pointer stays put while the zoom doubles; zooming about the centre
    // would move it.
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);
    EXPECT_EQ(zoomChanges, 1);
    EXPECT_TRUE(SendWheel(e.View, at, 120));
    EXPECT_NEAR(e.Editor->Zoom(), full, full * 1e-9);
    // At the full extent's zoom: unhandled and unchanged.
    const QRectF visible = e.View.VisibleExtent();
    EXPECT_FALSE(SendWheel(e.View, at, 120));
    // A refused wheel leaves the extent exactly as it was and fires no event, so the count stays
    // at the two zooms before.
    EXPECT_EQ(e.View.VisibleExtent(), visible);
    EXPECT_EQ(zoomChanges, 2);
}

TEST(GeometryEditorSnapping, TheToleranceIs225TwipsAtTheScreensDpiOrFiveUnitsWithoutAViewer)
{
    TEditorView e;
    EXPECT_DOUBLE_EQ(TSnapping::Tolerance(nullptr), 5.0);
    const double resolution = e.View.Viewport().Resolution();
    // A twip is 1/1440 inch, so 225 are 0.15625 inch: 15 pixels at 96 dpi, or 3 map units at this
    // view's 0.2 units a pixel.
    EXPECT_NEAR(TSnapping::Tolerance(&e.View), 225.0 / 1440.0 * e.View.logicalDpiX() * resolution, 1e-12);
    // Checked at 96 dpi alone, since the logical dpi depends on the platform the test runs on.
    if (e.View.logicalDpiX() == 96) EXPECT_NEAR(TSnapping::Tolerance(&e.View), 15 * resolution, 1e-12);
    // Zooming in shrinks it in map units.
    e.Editor->SetZoom(e.Editor->Zoom() * 4);
    EXPECT_NEAR(TSnapping::Tolerance(&e.View), 225.0 / 1440.0 * e.View.logicalDpiX() * resolution / 4, 1e-12);
}

TEST(GeometryEditorSnapping, ThePositionGoesToTheNearestSegmentOfTheNearestShape)
{
    TEditorView e;
    const auto lines = SnapLayer(e.View, QStringLiteral("Lines"),
                                 {QStringLiteral("LINESTRING(0 10,0 0,10 0)"),
                                  QStringLiteral("POLYGON((20 -10,30 -10,30 10,20 10,20 -10))")});
    const auto points = SnapLayer(e.View, QStringLiteral("Points"), {QStringLiteral("POINT(1 1)")});
    TSnapping snap;
    // (1, 1) is 1 from both segments and the first wins, unlike the insertion, where the later
    // does. (11, 0.5) projects beyond the end and is held at (10, 0). A polygon counts by its
    // outline: (21, 0) goes 1 unit to (20, 0), while (25, 0) is 5 from both sides and stays.
    const struct {
        const char* Name;
        QPointF At;
        double Tolerance;
        QPointF Expected;
    } cases[] = {
        {"equally near both segments: the first", {1, 1}, 3, {0, 1}},
        {"onto the second segment", {5, 1}, 3, {5, 0}},
        {"near the end: the end point", {11, 0.5}, 3, {10, 0}},
        {"beyond the tolerance: unchanged", {5, 5}, 3, {5, 5}},
        {"inside a polygon: onto its outline", {21, 0}, 3, {20, 0}},
        {"inside a polygon, far from the outline", {25, 0}, 3, {25, 0}},
    };
    snap.SnappingOnOff(true, lines.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPointF p = snap.SnapMapPoint(&e.View, c.At, c.Tolerance);
        EXPECT_NEAR(p.x(), c.Expected.x(), 1e-12);
        EXPECT_NEAR(p.y(), c.Expected.y(), 1e-12);
    }
    snap.SnappingOnOff(true, points.get());
    // A point has no segment to snap to, so nothing moves although (1, 1) is less than 1 unit
    // away.
    EXPECT_EQ(snap.SnapMapPoint(&e.View, QPointF(1.5, 1.5), 3), QPointF(1.5, 1.5));
    // Switching off also drops the layer, even though one is passed. Switching on without a layer
    // stays off.
    snap.SnappingOnOff(false, lines.get());
    EXPECT_FALSE(snap.CanSnapped());
    EXPECT_EQ(snap.AccessedLayer(), nullptr);
    snap.SnappingOnOff(true, nullptr);
    EXPECT_FALSE(snap.CanSnapped());
    const QPoint px = e.Pixel(QPointF(1, 1));
    // Without snapping the result is the plain map position of the pixel.
    EXPECT_EQ(snap.GetPoint(&e.View, px.x(), px.y()), e.Map(px));
    e.View.Layers().Remove(points.get());
    e.View.Layers().Remove(lines.get());
}

TEST(GeometryEditorSnapping, ADragNearALineOfTheSnapLayerEndsOnThatLine)
{
    TEditorView e(QRectF(1000000, 6000000, 4000, 3000));
    const auto lines = SnapLayer(e.View, QStringLiteral("Roads"),
                                 {QStringLiteral("LINESTRING(1000500 6001000,1003500 6002100)")});
    e.Editor->SnappingOnOff(true, QStringLiteral("Roads"));
    ASSERT_TRUE(e.Editor->Snapping().CanSnapped());
    e.Editor->Setup(QStringLiteral("LINESTRING(1001000 6000500,1003000 6000500)"), false);
    e.View.SetExtent(QRectF(1000000, 6000000, 4000, 3000));
    e.Editor->SetEditMode(TGeometryEditor::emModify);
    // Six pixels beside the road (15 px tolerance).
    const QPointF onRoad(1002000, 6001000 + 1100.0 * 1500 / 3000);
    const QPoint beside = e.Pixel(onRoad) + QPoint(0, 6);
    e.Drag(e.Pixel(QPointF(1003000, 6000500)), beside);
    const QPointF moved = e.Vertices().back();
    const TGisGeometry road =
        *TGisGeometry::FromWKT(QStringLiteral("LINESTRING(1000500 6001000,1003500 6002100)"));
    EXPECT_LT(road.Distance(TGisGeometry::Point(moved.x(), moved.y())), 1e-9);
    // The vertex has to differ from the pointer's position, otherwise the check above could pass
    // without any snapping.
    EXPECT_GT(std::hypot(moved.x() - e.Map(beside).x(), moved.y() - e.Map(beside).y()), 1.0);
    // The road taken off the map: the next click lands where it is.
    e.View.Layers().Remove(lines.get());
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    // The click itself finds the layer gone and switches snapping off. One pixel further down, so
    // that it is not the position where the drag ended.
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, beside + QPoint(0, 1));
    EXPECT_FALSE(e.Editor->Snapping().CanSnapped());
    ExpectPoints({e.Vertices().back()}, {e.Map(beside + QPoint(0, 1))}, 1e-9);
}

TEST(GeometryEditorSnapping, ASnapLayerInAnotherSystemIsSearchedInItsOwn)
{
    // A road in UTM 32 (25832) under a view in Web Mercator.
    const TGisGeometry road =
        *TGisGeometry::FromWKT(QStringLiteral("LINESTRING(500000 5700000,501000 5700400)"));
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("UTMRoads"));
    layer->SetEPSG(25832);
    layer->AddGeometry(road);
    // The view is centred on the transformed middle of the road, so the pixel computed below lies
    // inside the widget.
    const QPointF middle = *road.Transformed(25832, 3857)->Centroid();
    TEditorView e(QRectF(middle.x() - 2000, middle.y() - 1500, 4000, 3000));
    e.View.Layers().Add(layer.get());
    // As a multipoint a single click gives one vertex.
    e.Editor->SetGeometryMode(gmMultipoint);
    e.Editor->SetEditMode(TGeometryEditor::emNew);
    e.Editor->SnappingOnOff(true, QStringLiteral("UTMRoads"));
    const QPoint beside = e.Pixel(middle) + QPoint(0, 5);
    QTest::mouseClick(&e.View, Qt::LeftButton, {}, beside);
    ASSERT_EQ(e.Vertices().size(), 1u);
    const QPointF drawn = e.Vertices().front();
    EXPECT_GT(std::hypot(drawn.x() - e.Map(beside).x(), drawn.y() - e.Map(beside).y()), 1.0);
    // Checked in 25832 because the road is straight there; the straight line between its
    // transformed ends in 3857 is not the same line.
    const std::optional<TGisGeometry> back =
        TGisGeometry::Point(drawn.x(), drawn.y()).Transformed(3857, 25832);
    ASSERT_TRUE(back);
    EXPECT_LT(road.Distance(*back), 1e-6);
    e.View.Layers().Remove(layer.get());
}

TEST(GeometryEditorDisplay, TheDisplayOptionsColourAndSizeTheLayers)
{
    TEditorView e;
    e.Editor->SetGeometryMode(gmPolygon);
    QuarvoPtr<TYClass_GeoEditor_Behavior> behavior = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Behavior>();
    // The low byte is red: 0x11, 0x22 and 0x33 become 17, 34 and 51 in the style. The options have
    // no effect on the layers until SetShapeProperties passes them on.
    behavior->GeoEditor_Marker()->GeoEditor_DisplaySet()->SetColor(0x332211);
    behavior->GeoEditor_Marker()->GeoEditor_DisplaySet()->SetSize(9);
    behavior->GeoEditor_VirtualMarker()->GeoEditor_DisplaySet()->SetVisible(false);
    behavior->GeoEditor_Line()->GeoEditor_DisplaySet()->SetSize(4);
    e.Editor->SetShapeProperties(behavior.get());
    const auto entry = [&](const QString& Name) { return e.View.Layers().Entry(e.Layer(Name)); };
    const QString knots = entry(TLayerCreator::KnotPointsLayerName)->Style.Text();
    EXPECT_TRUE(knots.contains(QStringLiteral("Marker.Color=17:34:51:255"))) << knots.toStdString();
    EXPECT_TRUE(knots.contains(QStringLiteral("Marker.Size=9"))) << knots.toStdString();
    // An invisible marker switches the whole layer off instead of changing its style.
    EXPECT_FALSE(entry(TLayerCreator::MiddlePointsLayerName)->Active);
    const QString line = entry(TLayerCreator::LineLayerName)->Style.Text();
    // The line's default $EE0000: blue.
    EXPECT_TRUE(line.contains(QStringLiteral("Area.OutlineColor=0:0:238:255"))) << line.toStdString();
    // In polygon mode the line layer holds an area, so the line's size and colour go to the area's
    // outline.
    EXPECT_TRUE(line.contains(QStringLiteral("Area.OutlineWidth=4"))) << line.toStdString();
    EXPECT_EQ(behavior->GetUserClassName(), QStringLiteral("Display options"));

    // The scale bar: its units by the stored value, shown and hidden.
    ASSERT_NE(e.Editor->ControlScale(), nullptr);
    e.Editor->SetScaleUnit(904202);
    EXPECT_EQ(e.Editor->ControlScale()->Units(), suo_UseImperial);
    e.Editor->SetScaleUnit(904201);
    EXPECT_EQ(e.Editor->ControlScale()->Units(), suo_UseMetric);
    // isHidden and not isVisible, because the view is not shown in this test and a child of an
    // unshown window does not count as visible.
    const bool shown = !e.Editor->ControlScale()->isHidden();
    // Takes no value: each call turns the present state round.
    e.Editor->setControlScaleVisible();
    EXPECT_EQ(!e.Editor->ControlScale()->isHidden(), !shown);
}

TEST(MapScreenshots, GeometryEditor)
{
    // An ordinary run has no screenshot folder and skips the test before any widget is built.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    TEditorView e(QRectF(1000000, 6000000, 4000, 3000));
    e.View.resize(640, 480);
    const auto roads = SnapLayer(e.View, QStringLiteral("Roads"),
                                 {QStringLiteral("LINESTRING(1000200 6000300,1003800 6002600)"),
                                  QStringLiteral("LINESTRING(1000300 6002700,1003600 6000200)")});
    // The snap layer under the editing layers.
    e.View.Layers().Move(e.View.Layers().IndexOf(roads.get()), 0);
    e.Editor->SnappingOnOff(true, QStringLiteral("Roads"));
    e.Editor->Setup(QStringLiteral("POLYGON((1000800 6000700,1002900 6000600,1003200 6002300,1001200 6002400,"
                                   "1000800 6000700))"),
                    false);
    // Undoes the widening by Setup, so that the picture shows polygon and roads at 6.25 units a
    // pixel.
    e.View.SetExtent(QRectF(1000000, 6000000, 4000, 3000));
    QuarvoPtr<TYClass_GeoEditor_Behavior> behavior = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Behavior>();
    // Untouched options, so the picture shows their default colours and sizes.
    e.Editor->SetShapeProperties(behavior.get());
    e.Editor->SetEditMode(TGeometryEditor::emModify);
    WidgetTest::SaveScreenshot(&e.View, QStringLiteral("geometry-editor"));
    e.View.Layers().Remove(roads.get());
}
