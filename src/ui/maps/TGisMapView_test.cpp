// The map widget driven like a user does: drags, wheel turns, bands; its
// cached image, the delayed update, locking, the extra pass; and its
// screenshot over the canvas fixture.
#include "ui/maps/TGisMapView.h"

#include "gis/canvas/TEGISMarkerManager.h"
#include "gis/canvas/testsupport/MapCanvasFixture.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace MapCanvasFixture;

namespace {

// The fixture's layers on the view's stack, shown whole in 3857.
void ShowFixture(TGisMapView& View, TMap& Map)
{
    View.SetEPSG(3857);
    for (int i = 0; i < Map.Stack.Count(); ++i)
        View.Layers().Add(Map.Stack.At(i).Layer, Map.Stack.At(i).Style);
    View.FullExtentZoom();
}

void ExpectNear(QPointF Actual, QPointF Expected, double Tolerance)
{
    EXPECT_NEAR(Actual.x(), Expected.x(), Tolerance);
    EXPECT_NEAR(Actual.y(), Expected.y(), Tolerance);
}

bool Wheel(TGisMapView& View, QPoint At, QPoint GlobalAt, int Delta)
{
    QWheelEvent wheel(QPointF(At), QPointF(GlobalAt), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(&View, &wheel);
    return wheel.isAccepted();
}

}  // namespace

TEST(MapView, DragMovesTheExtentByThePixels)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.resize(400, 300);
    ShowFixture(view, *map);
    ASSERT_EQ(view.MouseMode(), TGisMouseMode::Drag);
    const QRectF before = view.VisibleExtent();
    const double resolution = view.Viewport().Resolution();
    QSignalSpy changed(&view, &TGisMapView::extentChanged);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseMove(&view, QPoint(150, 120));
    QTest::mouseMove(&view, QPoint(200, 120));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(200, 120));
    const QRectF after = view.VisibleExtent();
    EXPECT_NEAR(after.left(), before.left() - 100 * resolution, 1e-6);
    EXPECT_NEAR(after.top(), before.top(), 1e-6);
    EXPECT_EQ(view.Viewport().Resolution(), resolution);
    EXPECT_EQ(changed.count(), 1);
    // Up by 40 pixels: the map moves up, the extent down.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_NEAR(view.VisibleExtent().top(), before.top() - 40 * resolution, 1e-6);
}

TEST(MapView, WheelZoomsAboutThePointerOnlyOverTheMap)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.resize(640, 480);
    ShowFixture(view, *map);
    const QPoint at(300, 200);
    const QPointF fixed = view.Viewport().ToMap(QPointF(at));
    const double resolution = view.Viewport().Resolution();
    EXPECT_TRUE(Wheel(view, at, view.mapToGlobal(at), 120));
    EXPECT_NEAR(view.Viewport().Resolution(), resolution / 1.25, 1e-12);
    ExpectNear(view.Viewport().ToMap(QPointF(at)), fixed, 1e-9);
    EXPECT_TRUE(Wheel(view, at, view.mapToGlobal(at), -120));
    EXPECT_NEAR(view.Viewport().Resolution(), resolution, 1e-9);
    ExpectNear(view.Viewport().ToMap(QPointF(at)), fixed, 1e-9);
    // Outside the client rectangle the event is not handled.
    const QRectF extent = view.VisibleExtent();
    EXPECT_FALSE(Wheel(view, QPoint(-20, 10), view.mapToGlobal(QPoint(-20, 10)), 120));
    EXPECT_FALSE(Wheel(view, at, view.mapToGlobal(QPoint(700, 200)), 120));
    EXPECT_EQ(view.VisibleExtent(), extent);
    // An empty view does not zoom.
    TGisMapView empty;
    empty.resize(100, 100);
    empty.SetExtent(QRectF(0, 0, 100, 100));
    Wheel(empty, QPoint(50, 50), empty.mapToGlobal(QPoint(50, 50)), 120);
    EXPECT_EQ(empty.Viewport().Resolution(), 1.0);
}

TEST(MapView, RubberBandsZoomAndSelect)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.resize(400, 300);
    ShowFixture(view, *map);
    view.SetMouseMode(TGisMouseMode::Zoom);
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
    const QRectF extent = view.VisibleExtent();
    // Equal corners, and a band without height: nothing changes.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 60));
    EXPECT_EQ(view.VisibleExtent(), extent);
    const QRectF band(view.Viewport().ToMap(QPointF(100, 200)), view.Viewport().ToMap(QPointF(200, 100)));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(150, 150));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_TRUE(view.VisibleExtent().contains(band.normalized().adjusted(1e-6, 1e-6, -1e-6, -1e-6)));
    EXPECT_NEAR(view.VisibleExtent().height(), band.normalized().height(), 1e-6);

    view.SetMouseMode(TGisMouseMode::Select);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    QSignalSpy clicked(&view, &TGisMapView::mapClicked);
    QSignalSpy selected(&view, &TGisMapView::selectionRectangle);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(40, 30));
    ASSERT_EQ(clicked.count(), 1);
    ExpectNear(clicked[0][0].toPointF(), view.Viewport().ToMap(QPointF(40, 30)), 1e-9);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(60, 40));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(
        selected[0][0].toRectF(),
        QRectF(view.Viewport().ToMap(QPointF(10, 10)), view.Viewport().ToMap(QPointF(60, 40))).normalized());
    view.SetMouseMode(TGisMouseMode::Drag);
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
}

// The base image is made once and reused; Lock collects changes into one
// render; the delayed update renders after its pause; the extra pass runs
// on every paint.
TEST(MapView, CachedImageLockAndDelayedUpdate)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.resize(300, 200);
    view.SetEPSG(3857);
    int extras = 0;
    QObject::connect(&view, &TGisMapView::paintExtra, [&](QPainter&, const TGisViewport&) { ++extras; });
    QSignalSpy finished(&view, &TGisMapView::updateFinished);
    const auto settle = [&] { return QTest::qWaitFor([&] { return !view.IsRendering(); }, 3000); };
    ASSERT_TRUE(settle());
    const int renders = view.RenderCount();
    view.Lock();
    for (int i = 0; i < map->Stack.Count(); ++i)
        view.Layers().Add(map->Stack.At(i).Layer, map->Stack.At(i).Style);
    view.Lock();
    view.Unlock();
    EXPECT_FALSE(view.IsRendering());  // still locked
    view.Unlock();
    EXPECT_TRUE(view.IsRendering());
    view.FullExtentZoom();
    ASSERT_TRUE(settle());
    EXPECT_EQ(view.RenderCount(), renders + 1);
    view.grab();
    view.InvalidateSelection();
    view.grab();
    EXPECT_FALSE(view.IsRendering());
    EXPECT_EQ(view.RenderCount(), renders + 1);
    EXPECT_EQ(extras, 2);  // one a paint
    EXPECT_EQ(finished.count(), renders + 1);
    view.DelayedUpdate();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.IsRendering());
    QTest::qWait(TGisMapView::DelayedUpdateMs + 60);
    ASSERT_TRUE(settle());
    EXPECT_EQ(view.RenderCount(), renders + 2);
    // The uncached editing layer is drawn over the image, not into it.
    TGisVectorLayer editing(QStringLiteral("gkLayerVectorKnotPoints"));
    editing.SetEPSG(3857);
    const QPointF middle = view.Viewport().ToMap(QPointF(150, 100));
    editing.AddPoint(middle.x(), middle.y());
    const int index = view.Layers().Add(
        &editing, TGisLayerStyle::Parse(QStringLiteral("Marker.Size=6\nMarker.Color=RED\n")));
    view.Layers().At(index).Uncached = true;
    view.Layers().At(index).HiddenFromLegend = true;
    ASSERT_TRUE(settle());
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(150, 100), qRgb(255, 0, 0));
    EXPECT_NE(view.CachedImage().pixel(150, 100), qRgb(255, 0, 0));
    view.Layers().Remove(&editing);
}

// A new image is made a layer a step: until the last layer is drawn the
// old image stays, moved to where its map now is.
TEST(MapView, RendersOneLayerAStep)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.resize(300, 200);
    ShowFixture(view, *map);
    view.RenderNow();
    const QImage before = view.CachedImage();
    const int renders = view.RenderCount();
    view.Zoom(QPointF(150, 100), TGisMapView::ZoomInFactor);
    ASSERT_TRUE(view.IsRendering());
    for (int step = 1; step < map->Stack.Count(); ++step) {
        EXPECT_TRUE(view.RenderStep()) << step;
        EXPECT_EQ(view.CachedImage(), before) << step;
        EXPECT_EQ(view.RenderCount(), renders) << step;
    }
    EXPECT_FALSE(view.RenderStep());
    EXPECT_EQ(view.RenderCount(), renders + 1);
    EXPECT_NE(view.CachedImage(), before);
    EXPECT_FALSE(view.RenderStep());
    // The old image scaled to the new extent while it waits: the map point
    // under the middle stays under it.
    view.Zoom(QPointF(150, 100), TGisMapView::ZoomOutFactor);
    const QImage waiting = view.grab().toImage();
    view.RenderNow();
    const QImage done = view.grab().toImage();
    EXPECT_EQ(waiting.pixel(150, 100), done.pixel(150, 100));
}

// The map canvas over the fixture, with two pins, for a person to look at.
TEST(MapScreenshots, MapCanvas)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapView view;
    view.setWindowTitle(QStringLiteral("Map canvas"));
    view.resize(640, 480);
    ShowFixture(view, *map);
    auto markers = TEGISMarkerManager::CreateFromMap(&view);
    markers->AddNextFree(QPoint(330, 250));
    markers->AddNextFree(QPoint(420, 330));
    QObject::connect(&view, &TGisMapView::paintExtra, [&](QPainter& Painter, const TGisViewport& Viewport) {
        markers->RedrawMarkers(Painter, Viewport);
    });
    WidgetTest::SaveScreenshot(&view, QStringLiteral("map-canvas"));
}
