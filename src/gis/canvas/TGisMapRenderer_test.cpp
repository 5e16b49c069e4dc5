// The renderer over the fixture map: the golden picture in Web Mercator,
// each point's marker where cs2cs puts the point, the 300-PPI page with the
// same content, the caches, and what draws nothing.
#include "gis/canvas/TGisMapRenderer.h"

#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/canvas/testsupport/MapCanvasFixture.h"
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace MapCanvasFixture;
using namespace KernelTest;

namespace {

const QString kGoldenFolder = QStringLiteral(QUARVO_TESTDATA);

// The fixture's area in 3857, from cs2cs (corners of the 25832 square).
QPointF Cs2cs(QPointF Point)
{
    const ToolResult result =
        RunTool(QStringLiteral("cs2cs"),
                {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:25832"),
                 QStringLiteral("EPSG:3857")},
                QStringLiteral("%1 %2\n").arg(Point.x(), 0, 'f', 3).arg(Point.y(), 0, 'f', 3).toLatin1());
    const QStringList parts = result.Out.simplified().split(QLatin1Char(' '));
    if (parts.size() < 2) return {qQNaN(), qQNaN()};
    return {parts[0].toDouble(), parts[1].toDouble()};
}

QRectF FixtureExtent3857()
{
    const QRectF area = Extent25832();
    const QPointF a = Cs2cs(area.topLeft());
    const QPointF b = Cs2cs(area.bottomRight());
    return QRectF(a, b).normalized();
}

TGisViewport FixtureView(QSize Size, double PPI = 96)
{
    TGisViewport viewport(Size, FixtureExtent3857().adjusted(-100, -100, 100, 100), 3857, PPI);
    return viewport;
}

bool IsMarkerRed(QRgb Pixel)
{
    return qRed(Pixel) > 200 && qGreen(Pixel) < 60 && qBlue(Pixel) < 60;
}

}  // namespace

// The fixture is what the tools read: layers, kinds, counts and systems.
TEST(MapRendererFixture, FilesReadByGdalTools)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    const struct {
        QString File;
        const char* Kind;
        const char* Count;
    } layers[] = {{map->PolygonFile, "Polygon", "Feature Count: 3"},
                  {map->LineFile, "Line String", "Feature Count: 2"},
                  {map->PointFile, "Point", "Feature Count: 4"}};
    for (const auto& layer : layers) {
        const ToolResult info =
            RunTool(QStringLiteral("ogrinfo"), {QStringLiteral("-so"), QStringLiteral("-al"), layer.File});
        EXPECT_EQ(info.ExitCode, 0) << info.Err.toStdString();
        EXPECT_TRUE(info.Out.contains(QLatin1String(layer.Kind))) << info.Out.toStdString();
        EXPECT_TRUE(info.Out.contains(QLatin1String(layer.Count))) << info.Out.toStdString();
        EXPECT_TRUE(info.Out.contains(QLatin1String("UTM zone 32N"))) << info.Out.toStdString();
    }
    const ToolResult raster = RunTool(QStringLiteral("gdalinfo"), {map->RasterFile});
    EXPECT_EQ(raster.ExitCode, 0);
    EXPECT_TRUE(raster.Out.contains(QLatin1String("Size is 64, 64"))) << raster.Out.toStdString();
    EXPECT_TRUE(raster.Out.contains(QLatin1String("UTM zone 32N")));
    EXPECT_EQ(map->Points->EPSG(), 25832);
    EXPECT_EQ(map->Raster->EPSG(), 25832);
}

// The map reprojected into Web Mercator against its golden picture; each
// point's marker lies where cs2cs and the viewport put the point.
TEST(MapRenderer, FixtureInWebMercatorMatchesGoldenAndCs2cs)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    const TGisViewport viewport = FixtureView(QSize(400, 300));
    ASSERT_TRUE(viewport.IsValid());
    TGisMapRenderer renderer;
    const QImage image = renderer.RenderImage(viewport, map->Stack);
    EXPECT_PICTURE(image, kGoldenFolder, QStringLiteral("map-fixture-3857"), PictureTest::kTextTolerance,
                   QStringLiteral("TGisMapRenderer over the canvas fixture, 400x300 at 96 PPI in EPSG 3857"));
    for (const QPointF& point : PointCoordinates()) {
        const QPointF projected = Cs2cs(point);
        const QPointF device = viewport.ToScreen(projected);
        bool hit = false;
        for (int dy = -1; dy <= 1 && !hit; ++dy)
            for (int dx = -1; dx <= 1 && !hit; ++dx)
                hit = IsMarkerRed(
                    image.pixel(int(std::floor(device.x())) + dx, int(std::floor(device.y())) + dy));
        EXPECT_TRUE(hit) << "no marker at " << device.x() << ", " << device.y();
        // The point's label stands above and right of its marker.
        int dark = 0;
        for (int y = int(device.y()) - 22; y < int(device.y()) - 3; ++y)
            for (int x = int(device.x()) + 9; x < int(device.x()) + 32; ++x)
                if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 80) ++dark;
        EXPECT_GE(dark, 5) << "no label beside " << device.x() << ", " << device.y();
    }
    for (int i = 0; i < map->Stack.Count(); ++i)
        EXPECT_TRUE(map->Stack.At(i).LoadErrors.isEmpty());
}

// The same code path at 300 PPI: a larger image of the same map, whose
// scaled-down copy shows what the screen shows.
TEST(MapRenderer, PageAt300PpiHasTheSameContent)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapRenderer renderer;
    // No labels: glyphs are hinted per size and would not scale alike.
    for (int i = 1; i < map->Stack.Count(); ++i) {
        TGisLayerStyle style = map->Stack.At(i).Style;
        style.SetValue(style.Sections().front().Name, QStringLiteral("Label.Field"), QString());
        map->Stack.At(i).Style = style;
    }
    const QImage screen = renderer.RenderImage(FixtureView(QSize(400, 300)), map->Stack);
    const TGisViewport page = FixtureView(QSize(1250, 937), 300);
    EXPECT_NEAR(page.Scale(), FixtureView(QSize(400, 300)).Scale(), page.Scale() * 0.01);
    const QImage print = renderer.RenderImage(page, map->Stack);
    ASSERT_EQ(print.size(), QSize(1250, 937));
    const QImage shrunk = print.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PictureTest::TPictureDifference difference = PictureTest::ComparePictures(shrunk, screen, 48, 1);
    EXPECT_LT(difference.Share(), 0.02) << difference.Differing << " of " << difference.Total;
}

// A PDF page gets the same map through the same path: poppler's picture of
// it shows what the screen image shows.
TEST(MapRenderer, PdfPageShowsTheScreenMap)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    for (int i = 1; i < map->Stack.Count(); ++i) {
        TGisLayerStyle style = map->Stack.At(i).Style;
        style.SetValue(style.Sections().front().Name, QStringLiteral("Label.Field"), QString());
        map->Stack.At(i).Style = style;
    }
    TGisMapRenderer renderer;
    const QImage screen = renderer.RenderImage(FixtureView(QSize(400, 300)), map->Stack);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(400, 300), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        ASSERT_GT(page.width(), 0);
        painter.fillRect(page, Qt::white);
        renderer.Render(painter, FixtureView(page.size(), 96), map->Stack);
    }
    QString reason;
    const QImage pdf = PictureTest::RasterisePdf(buffer.data(), 72, reason);
    if (pdf.isNull()) GTEST_SKIP() << reason.toStdString();
    const QImage shown = pdf.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PictureTest::TPictureDifference difference = PictureTest::ComparePictures(shown, screen, 48, 2);
    EXPECT_LT(difference.Share(), 0.03) << difference.Differing << " of " << difference.Total;
}

// A graphic's device context hands its painter over: the map drawn through
// it is the map of the image.
TEST(MapRenderer, DrawsIntoAGraphicsDeviceContext)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapRenderer renderer;
    const QImage expected = renderer.RenderImage(FixtureView(QSize(400, 300)), map->Stack);
    TQuarvoImageDC dc(QSize(400, 300), 96);
    TIntRect rect;
    rect.Left = 0;
    rect.Top = 0;
    rect.Right = 400;
    rect.Bottom = 300;
    EXPECT_TRUE(dc.PaintWithPainter(rect, [&](QPainter& Painter, const QRect& Rect) {
        renderer.Render(Painter, FixtureView(Rect.size()), map->Stack);
        return true;
    }));
    // The device's painter smooths text its own way: letters may differ.
    const QString failure = PictureTest::CheckSamePicture(
        dc.Finish(), expected, QStringLiteral("map-through-dc"), PictureTest::kTextTolerance);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// The reprojected geometry is made once per view system and reused; a
// change of the layer or the system makes it again. One sprite per style
// and PPI.
TEST(MapRenderer, CachesGeometryPerSystemAndSpritesPerPpi)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapRenderer renderer;
    TGisStackLayer& points = map->Stack.At(3);
    renderer.RenderImage(FixtureView(QSize(200, 150)), map->Stack);
    const TGisLayerCache* first = points.Cache.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ViewEPSG, 3857);
    EXPECT_EQ(first->Features.size(), 4u);
    renderer.RenderImage(FixtureView(QSize(300, 200)), map->Stack);
    EXPECT_EQ(points.Cache.get(), first);
    const int sprites = renderer.SpriteCount();
    renderer.RenderImage(FixtureView(QSize(300, 200), 300), map->Stack);
    EXPECT_EQ(renderer.SpriteCount(), sprites + 1);
    // In the layer's own system the points are the file's coordinates.
    TGisViewport own(QSize(200, 150), Extent25832(), 25832);
    renderer.RenderImage(own, map->Stack);
    ASSERT_TRUE(points.Cache);
    EXPECT_EQ(points.Cache->ViewEPSG, 25832);
    EXPECT_EQ(points.Cache->Points[size_t(points.Cache->PointRanges[0].first)], PointCoordinates()[0]);
    map->Stack.Invalidate(map->Points.get());
    EXPECT_FALSE(points.Cache);
}

// Hidden features and inactive layers are not drawn; the selection pass
// draws only selected features, in its colour.
TEST(MapRenderer, HiddenInactiveAndSelection)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapRenderer renderer;
    const TGisViewport viewport = FixtureView(QSize(400, 300));
    map->Stack.At(0).Active = false;  // no background
    const QPointF first = viewport.ToScreen(Cs2cs(PointCoordinates()[0]));
    const QPoint at(int(std::floor(first.x())), int(std::floor(first.y())));
    EXPECT_TRUE(IsMarkerRed(renderer.RenderImage(viewport, map->Stack).pixel(at)));
    map->Points->SetHidden(1, true);
    EXPECT_EQ(renderer.RenderImage(viewport, map->Stack).pixel(at), qRgb(255, 255, 255));
    map->Points->SetHidden(1, false);
    map->Points->SetSelected(1, true);
    QImage image = renderer.RenderImage(viewport, map->Stack);
    {
        QPainter painter(&image);
        renderer.RenderSelection(painter, viewport, map->Stack, QColor(0, 255, 0));
    }
    EXPECT_EQ(qGreen(image.pixel(at)), 255);
    const QPointF second = viewport.ToScreen(Cs2cs(PointCoordinates()[1]));
    EXPECT_TRUE(IsMarkerRed(image.pixel(int(std::floor(second.x())), int(std::floor(second.y())))));
}

// What draws nothing: an empty stack, a view of zero width, NaN in the
// extent or in a feature, a layer outside its scale range. No crash, no
// division by zero (the sanitizers watch).
TEST(MapRenderer, DegenerateInputDrawsNothing)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    TGisMapRenderer renderer;
    const QImage blank = [] {
        QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }();
    TGisLayerStack empty;
    EXPECT_EQ(renderer.RenderImage(FixtureView(QSize(64, 48)), empty), blank);
    const QRectF extent = FixtureExtent3857();
    const struct {
        const char* Name;
        QRectF Extent;
    } cases[] = {
        {"zero width", QRectF(extent.left(), extent.top(), 0, extent.height())},
        {"zero height", QRectF(extent.left(), extent.top(), extent.width(), 0)},
        {"NaN", QRectF(qQNaN(), extent.top(), extent.width(), extent.height())},
        {"infinite", QRectF(extent.left(), extent.top(), qInf(), extent.height())},
    };
    for (const auto& c : cases) {
        TGisViewport viewport(QSize(64, 48), c.Extent, 3857);
        EXPECT_FALSE(viewport.IsValid()) << c.Name;
        EXPECT_EQ(renderer.RenderImage(viewport, map->Stack), blank) << c.Name;
    }
    // A feature with NaN coordinates is skipped, the others drawn.
    TGisVectorLayer odd(QStringLiteral("odd"));
    odd.SetEPSG(25832);
    {
        // OGR takes the NaN as given; a file could hold one.
        std::unique_ptr<OGRFeature> feature = odd.NewFeature();
        auto* line = new OGRLineString();
        line->addPoint(500000, 5700000);
        line->addPoint(qQNaN(), 5700100);
        feature->SetGeometryDirectly(line);
        odd.AddFeature(std::move(feature));
    }
    odd.AddPoint(500000, 5700000);
    TGisLayerStack stack;
    stack.Add(&odd);
    renderer.RenderImage(FixtureView(QSize(64, 48)), stack);
    ASSERT_TRUE(stack.At(0).Cache);
    EXPECT_EQ(stack.At(0).Cache->Features.size(), 1u);
    EXPECT_EQ(stack.At(0).Cache->Skipped, 1);
    // Outside the scale range: nothing; a range with min > max: drawn.
    stack.SetStyle(&odd, TGisLayerStyle::Parse(QStringLiteral("MinScale=1\nMaxScale=10\n")));
    EXPECT_EQ(renderer.RenderImage(FixtureView(QSize(64, 48)), stack), blank);
    stack.SetStyle(&odd, TGisLayerStyle::Parse(QStringLiteral("MinScale=10\nMaxScale=1\n")));
    EXPECT_NE(renderer.RenderImage(FixtureView(QSize(64, 48)), stack), blank);
}

// A raster without a system in a view with one: drawn where its numbers
// say, with a load-error line; a grid coloured by its zones.
TEST(MapRenderer, RasterWithoutSystemAndZonedGrid)
{
    EnsureGisKernel();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
    ASSERT_TRUE(driver);
    GDALDatasetUniquePtr dataset(driver->Create("", 8, 8, 1, GDT_Byte, nullptr));
    double transform[6] = {0, 1, 0, 8, 0, -1};
    dataset->SetGeoTransform(transform);
    std::vector<GByte> values(64, 40);
    ASSERT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 8, 8, values.data(), 8, 8, GDT_Byte, 0, 0),
              CE_None);
    TGisRasterLayer raster(std::move(dataset), QStringLiteral("plain"));
    ASSERT_EQ(raster.EPSG(), 0);
    TGisLayerStack stack;
    stack.Add(&raster);
    TGisMapRenderer renderer;
    TGisViewport viewport(QSize(80, 80), QRectF(0, 0, 8, 8), 3857);
    const QImage image = renderer.RenderImage(viewport, stack);
    EXPECT_EQ(qRed(image.pixel(40, 40)), 40);
    ASSERT_EQ(stack.At(0).LoadErrors.size(), 1);
    EXPECT_TRUE(stack.At(0).LoadErrors[0].startsWith(QLatin1String("plain: ")));

    TGisGridLayer grid(2, 1, QStringLiteral("grid"));
    grid.SetExtent(QRectF(0, 0, 8, 8));
    grid.SetValue(0, 0, 50);
    grid.SetValue(1, 0, 150);
    TGisLayerStack grids;
    grids.Add(&grid, TGisLayerStyle::Parse(QStringLiteral("Zone=0,100,RED,Low\nZone=100,200,LIME,High\n")));
    const QImage zoned = renderer.RenderImage(TGisViewport(QSize(80, 80), QRectF(0, 0, 8, 8), 0), grids);
    EXPECT_EQ(zoned.pixel(20, 40), qRgb(255, 0, 0));
    EXPECT_EQ(zoned.pixel(60, 40), qRgb(0, 255, 0));
}

// The STR-tree gives what a scan of every box gives, in ascending order.
TEST(MapRendererCulling, TreeAnswersAsAScan)
{
    QRandomGenerator random(17);
    std::vector<QRectF> boxes;
    for (int i = 0; i < 2000; ++i) {
        const double x = random.bounded(1000.0);
        const double y = random.bounded(1000.0);
        boxes.emplace_back(x, y, random.bounded(20.0), i % 7 == 0 ? 0.0 : random.bounded(20.0));
    }
    const TGisSTRTree tree(boxes);
    for (int q = 0; q < 50; ++q) {
        const QRectF window(random.bounded(1000.0), random.bounded(1000.0), random.bounded(200.0),
                            random.bounded(200.0));
        std::vector<int> expected;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const QRectF& b = boxes[size_t(i)];
            if (b.left() <= window.right() && window.left() <= b.right() && b.top() <= window.bottom() &&
                window.top() <= b.bottom())
                expected.push_back(i);
        }
        EXPECT_EQ(tree.Query(window), expected);
    }
    EXPECT_TRUE(TGisSTRTree().Query(QRectF(0, 0, 1, 1)).empty());
    EXPECT_EQ(TGisSTRTree({QRectF(5, 5, 0, 0)}).Query(QRectF(5, 5, 0, 0)), std::vector<int>{0});
}
