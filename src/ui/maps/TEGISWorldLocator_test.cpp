// The world locator over its continents resource, and the scale control's
// bar and placement.
#include "ui/maps/TEGISWorldLocator.h"

#include "gis/kernel/TGisLayer.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TGisMapView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ogr_geometry.h>

namespace {

QRectF EnvelopeOf(const TGisVectorLayer& Layer, qint64 UID)
{
    OGREnvelope e;
    Layer.Feature(UID)->GetGeometryRef()->getEnvelope(&e);
    return QRectF(QPointF(e.MinX, e.MinY), QPointF(e.MaxX, e.MaxY));
}

// The continents come from the resource; the extent's box and cross-hair
// stand in the locator's system; a second request before the first was
// painted is ignored; after the paint the mini map is centred on the box at
// zoom 2 of the world.
TEST(WorldLocator, LocatesAnExtentOnceItIsPaintedAndIgnoresARequestBefore)
{
    TEGISWorldLocator locator;
    locator.resize(209, 201);
    locator.Prepare();
    ASSERT_NE(locator.WorldLayer(), nullptr) << "the continents resource reads";
    EXPECT_GT(locator.WorldLayer()->FeatureCount(), 0);
    const QRectF world = *locator.WorldLayer()->Extent();
    EXPECT_NEAR(world.left(), -180, 0.5);
    EXPECT_NEAR(world.right(), 180, 0.5);
    EXPECT_LT(world.top(), -80);
    EXPECT_GT(world.bottom(), 80);
    EXPECT_EQ(locator.MiniMap()->Viewport().EPSG(), 4326);
    EXPECT_EQ(locator.PaintLayer()->FeatureCount(), 3);
    EXPECT_FALSE(locator.NeedUpdate());

    // Web Mercator around (lon 10, lat 50).
    const QRectF mercator(QPointF(1000000, 6300000), QPointF(1230000, 6600000));
    locator.LocateExtent(mercator, 3857);
    EXPECT_TRUE(locator.NeedUpdate());
    const QRectF box = EnvelopeOf(*locator.PaintLayer(), locator.ExtentShape());
    EXPECT_NEAR(box.left(), 8.9832, 0.001);
    EXPECT_NEAR(box.right(), 11.0493, 0.001);
    EXPECT_NEAR(box.top(), 49.1479, 0.001);  // cs2cs EPSG:3857 EPSG:4326
    EXPECT_NEAR(box.bottom(), 50.8795, 0.001);
    EXPECT_NEAR(locator.CenterPoint().x(), box.center().x(), 1e-9);
    const QRectF vertical = EnvelopeOf(*locator.PaintLayer(), locator.Line1());
    EXPECT_DOUBLE_EQ(vertical.left(), locator.CenterPoint().x());
    EXPECT_DOUBLE_EQ(vertical.top(), world.top());
    EXPECT_DOUBLE_EQ(vertical.bottom(), world.bottom());
    const QRectF horizontal = EnvelopeOf(*locator.PaintLayer(), locator.Line2());
    EXPECT_DOUBLE_EQ(horizontal.top(), locator.CenterPoint().y());
    EXPECT_DOUBLE_EQ(horizontal.left(), world.left());
    EXPECT_DOUBLE_EQ(horizontal.right(), world.right());

    // Before the paint: ignored.
    locator.LocateExtent(QRectF(QPointF(-50, -10), QPointF(-40, 0)), 0);
    EXPECT_NEAR(EnvelopeOf(*locator.PaintLayer(), locator.ExtentShape()).left(), box.left(), 1e-9);

    locator.MiniMap()->RenderNow();
    EXPECT_FALSE(locator.NeedUpdate());
    const TGisViewport& viewport = locator.MiniMap()->Viewport();
    EXPECT_NEAR(viewport.Center().x(), locator.CenterPoint().x(), 1e-9);
    EXPECT_NEAR(viewport.Center().y(), locator.CenterPoint().y(), 1e-9);
    TGisViewport whole = viewport;
    whole.SetExtent(world);
    EXPECT_NEAR(viewport.Resolution(), whole.Resolution() / 2, whole.Resolution() * 1e-9);

    // Painted: the next request is taken, in the locator's own system.
    locator.LocateExtent(QRectF(QPointF(-50, -10), QPointF(-40, 0)), 0);
    EXPECT_NEAR(EnvelopeOf(*locator.PaintLayer(), locator.ExtentShape()).left(), -50, 1e-9);
}

// The bar is the largest 1, 2 or 5 times a power of ten in the unit within
// 80 % of the control's width.
TEST(ScaleControl, TheBarIsARoundLengthInTheChosenUnits)
{
    TGisMapView view;
    view.resize(400, 300);
    view.SetEPSG(31467);
    struct Case {
        double Resolution;
        TScaleUnitOptionEnum Units;
        const char* Text;
    };
    for (const Case& c : {Case{1.0, suo_UseMetric, "200 m"}, Case{10.0, suo_UseMetric, "2 km"},
                          Case{0.01, suo_UseMetric, "2 m"}, Case{1.0, suo_UseImperial, "500 ft"},
                          Case{100.0, suo_UseImperial, "10 mi"}, Case{3.0, suo_UseMapUnitsystem, "500"}}) {
        SCOPED_TRACE(c.Text);
        TGisControlScale scale;
        scale.resize(300, 20);
        scale.SetMapView(&view);
        scale.SetUnits(c.Units);
        view.Viewport().SetSize(QSize(400, 300));
        view.Viewport().SetCenter(QPointF(3500000, 5800000));
        view.Viewport().SetResolution(c.Resolution);
        EXPECT_EQ(scale.BarText(), QString::fromLatin1(c.Text));
        EXPECT_LE(scale.BarPixels(), 240);
        EXPECT_GT(scale.BarPixels(), 240 / 5);
    }
    TGisControlScale unbound;
    EXPECT_TRUE(unbound.BarText().isEmpty());
}

// The geometry editor's stored unit values and the units they mean.
TEST(ScaleControl, StoredUnitValuesMapBothWays)
{
    EXPECT_EQ(ScaleUnitsOfStoredValue(904201), suo_UseMetric);
    EXPECT_EQ(ScaleUnitsOfStoredValue(904202), suo_UseImperial);
    EXPECT_EQ(ScaleUnitsOfStoredValue(0), suo_UseMapUnitsystem);
    EXPECT_EQ(ScaleUnitsOfStoredValue(904203), suo_UseMapUnitsystem);
    for (TScaleUnitOptionEnum units : {suo_UseMapUnitsystem, suo_UseMetric, suo_UseImperial})
        EXPECT_EQ(ScaleUnitsOfStoredValue(StoredValueOfScaleUnits(units)), units);
}

// The prepared control sits 30 pixels from the right and its top 50 above
// the bottom, and keeps those distances when its owner grows.
TEST(ScaleControl, ThePreparedControlKeepsItsPlaceAtTheLowerRight)
{
    QWidget owner;
    owner.resize(800, 600);
    TGisMapView view(&owner);
    TGisControlScale* scale = TCreateControlScale::PrepareControlScale(&owner, &view);
    EXPECT_EQ(scale->objectName(), QStringLiteral("GIS_ControlScale1"));
    EXPECT_EQ(scale->geometry(), QRect(470, 550, 300, 20));
    EXPECT_EQ(scale->Units(), suo_UseMetric);
    EXPECT_EQ(scale->Color(), QColor(Qt::white));
    EXPECT_EQ(scale->MapView(), &view);
    owner.show();
    owner.resize(1000, 700);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(scale->geometry(), QRect(670, 650, 300, 20));
}

}  // namespace

// The locator on the view of the demo's site (Web Mercator around lon 9,
// lat 52), for a person to look at.
TEST(MapScreenshots, WorldLocator)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    TEGISWorldLocator locator;
    locator.setWindowTitle(QStringLiteral("World locator"));
    locator.resize(209, 201);
    locator.show();
    locator.Prepare();
    locator.LocateExtent(QRectF(QPointF(1001700, 6860600), QPointF(1002600, 6861300)), 3857);
    locator.MiniMap()->RenderNow();
    locator.MiniMap()->RenderNow();
    EXPECT_FALSE(locator.NeedUpdate());
    WidgetTest::SaveScreenshot(&locator, QStringLiteral("world-locator"));
}
