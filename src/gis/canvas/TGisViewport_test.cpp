// The viewport: fitting an extent, the world-to-device transform with and
// without rotation, zooming about a point, panning, the scale at a PPI.
#include "gis/canvas/TGisViewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(QPointF Actual, QPointF Expected, double Tolerance)
{
    EXPECT_NEAR(Actual.x(), Expected.x(), Tolerance);
    EXPECT_NEAR(Actual.y(), Expected.y(), Tolerance);
}

}  // namespace

TEST(GisViewport, FitsTheExtentAndMapsBothWays)
{
    // Wider than the device's aspect: the width decides.
    TGisViewport viewport(QSize(400, 300), QRectF(1000, 2000, 800, 100), 25832);
    ASSERT_TRUE(viewport.IsValid());
    EXPECT_DOUBLE_EQ(viewport.Resolution(), 2.0);
    EXPECT_EQ(viewport.VisibleExtent(), QRectF(1000, 1750, 800, 600));
    // Map y up, device y down.
    ExpectNear(viewport.ToScreen(QPointF(1000, 2350)), QPointF(0, 0), 1e-9);
    ExpectNear(viewport.ToScreen(QPointF(1800, 1750)), QPointF(400, 300), 1e-9);
    ExpectNear(viewport.ToMap(QPointF(200, 150)), QPointF(1400, 2050), 1e-9);
    // Rotation about a map point: that point stays, others turn about it.
    viewport.SetRotation(90, QPointF(1400, 2050));
    ExpectNear(viewport.ToScreen(QPointF(1400, 2050)), QPointF(200, 150), 1e-9);
    const QPointF east = viewport.ToScreen(QPointF(1410, 2050));
    ExpectNear(east, QPointF(200, 145), 1e-9);  // east turned to north: up on the screen
    ExpectNear(viewport.ToMap(east), QPointF(1410, 2050), 1e-9);
    EXPECT_TRUE(viewport.VisibleExtent().contains(QPointF(1400, 2050 + 350)));
}

TEST(GisViewport, ZoomKeepsThePointUnderTheMouseAndPanMovesByPixels)
{
    for (double rotation : {0.0, 30.0}) {
        TGisViewport viewport(QSize(640, 480), QRectF(500000, 5700000, 2000, 1500), 25832);
        viewport.SetRotation(rotation, QPointF(500500, 5700400));
        const QPointF mouse(300, 200);
        const QPointF fixed = viewport.ToMap(mouse);
        const double resolution = viewport.Resolution();
        ASSERT_TRUE(viewport.ZoomAt(mouse, 1.25));
        EXPECT_NEAR(viewport.Resolution(), resolution / 1.25, 1e-12);
        ExpectNear(viewport.ToMap(mouse), fixed, 1e-9);
        ASSERT_TRUE(viewport.ZoomAt(mouse, 0.8));
        EXPECT_NEAR(viewport.Resolution(), resolution, 1e-9);
        ExpectNear(viewport.ToMap(mouse), fixed, 1e-9);
        // A map point follows the device by the pixels of the pan.
        const QPointF before = viewport.ToScreen(fixed);
        viewport.Pan(100, -40);
        ExpectNear(viewport.ToScreen(fixed), before + QPointF(100, -40), 1e-6);
    }
    TGisViewport viewport(QSize(640, 480), QRectF(0, 0, 640, 480));
    for (double factor : {0.0, -1.25, qQNaN(), qInf()})
        EXPECT_FALSE(viewport.ZoomAt(QPointF(1, 1), factor));
    EXPECT_DOUBLE_EQ(viewport.Resolution(), 1.0);
}

TEST(GisViewport, InvalidViewsConvertToNaNAndKeepTheirState)
{
    TGisViewport viewport(QSize(400, 300), QRectF(0, 0, 100, 100));
    EXPECT_FALSE(viewport.SetExtent(QRectF(5, 5, 0, 10)));
    EXPECT_FALSE(viewport.SetExtent(QRectF(qQNaN(), 5, 10, 10)));
    EXPECT_EQ(viewport.Center(), QPointF(50, 50));
    TGisViewport empty(QSize(0, 300), QRectF(0, 0, 100, 100));
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(std::isnan(empty.ToMap(QPointF(1, 1)).x()));
    EXPECT_TRUE(std::isnan(empty.ToScreen(QPointF(1, 1)).x()));
    EXPECT_EQ(empty.Scale(), 0.0);
    EXPECT_TRUE(empty.ScaleText().isEmpty());
    EXPECT_TRUE(std::isnan(viewport.ToScreen(QPointF(qQNaN(), 1)).y()));
}

// Ground metres per metre on the device: one metre a pixel at 96 PPI is
// 1:3780; in degrees the metres of a degree of longitude at the centre
// latitude.
TEST(GisViewport, ScaleAtThePpiOfTheDevice)
{
    const double pixelMetres = 0.0254 / 96;
    const struct {
        int EPSG;
        QRectF Extent;
        double PPI;
        double Expected;
    } cases[] = {
        {25832, QRectF(500000, 5700000, 400, 300), 96, 1.0 / pixelMetres},
        {25832, QRectF(500000, 5700000, 400, 300), 300, 300 / 0.0254},
        {3857, QRectF(1000000, 6000000, 4000, 3000), 96, 10.0 / pixelMetres},
        // 0.004 degrees over 400 px at latitude 60: 1e-5 degrees a pixel,
        // half a degree's metres at the equator.
        {4326, QRectF(9.0, 59.9985, 0.004, 0.003), 96, 1e-5 * 6378137.0 * M_PI / 180.0 * 0.5 / pixelMetres},
        {0, QRectF(0, 0, 400, 300), 96, 0.0},
    };
    for (const auto& c : cases) {
        TGisViewport viewport(QSize(400, 300), c.Extent, c.EPSG, c.PPI);
        EXPECT_NEAR(viewport.Scale(), c.Expected, c.Expected * 1e-6 + 1e-9) << c.EPSG << " at " << c.PPI;
    }
    TGisViewport viewport(QSize(400, 300), QRectF(500000, 5700000, 400, 300), 25832);
    ASSERT_TRUE(viewport.SetScale(2500));
    EXPECT_NEAR(viewport.Scale(), 2500, 1e-6);
    EXPECT_EQ(viewport.ScaleText(), QStringLiteral("1:2500"));
    EXPECT_FALSE(viewport.SetScale(0));
    EXPECT_FALSE(viewport.SetScale(-5));
}

TEST(GisViewport, GetCurrentScaleReadsScaleTexts)
{
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {{"1:2500", 2500},    {" 1 : 25 000 ", 25000},
                 {"1:25.000", 25000}, {"1:abc", -1},
                 {"2500", -1},        {"1:", -1},
                 {"1:0", -1},         {"", -1},
                 {"1:-5", -1},        {"1:2500x", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TGisViewport::GetCurrentScale(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}
