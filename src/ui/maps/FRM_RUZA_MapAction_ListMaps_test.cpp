// The start page's map list for a person to look at: three maps with
// thumbnails drawn by the map widget from small layers of their own.
#include "ui/maps/FRM_RUZA_MapAction_ListMaps.h"

#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/maps/TGisMapView.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <ogr_geometry.h>

namespace {

// A map picture of a few points around a square plot, as a map's stored
// thumbnail would show it.
QImage StartPageThumb(int Points, double Shift)
{
    TGisVectorLayer layer(QStringLiteral("t"));
    layer.SetEPSG(25832);
    for (int i = 0; i < Points; ++i)
        layer.AddPoint(500000 + 10 * (i % 4) + Shift, 5700000 + 10 * (i / 4));
    TGisMapView view;
    view.resize(128, 128);
    view.SetEPSG(25832);
    view.Layers().Add(&layer);
    view.SetExtent(QRectF(QPointF(499980, 5699980), QPointF(500060, 5700060)));
    view.RenderNow();
    QImage image = view.CachedImage();
    view.Layers().Remove(&layer);
    return image;
}

}  // namespace

TEST(MapScreenshots, StartPage)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    TYFRM_RUZA_MapAction_ListMaps frame;
    frame.setWindowTitle(QStringLiteral("Available maps"));
    frame.resize(520, 260);
    frame.show();
    std::vector<TRUZAMapListRow> rows{
        {1, QStringLiteral("Demo map"), QStringLiteral("DBDEF"), QStringLiteral("DATABASE")},
        {2, QStringLiteral("Site plan"), QStringLiteral("GEO001"), QStringLiteral("Project")},
        {3, QStringLiteral("Wells"), QStringLiteral("GEO001"), QStringLiteral("Project")}};
    frame.ShowMaps(rows, {StartPageThumb(8, 0), StartPageThumb(12, 10), StartPageThumb(4, 20)});
    ASSERT_EQ(frame.ListView1->count(), 3);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("map-start-page"));
}
