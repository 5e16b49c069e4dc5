// The pictures of the device contexts: one scene of every primitive, pen
// and brush style drawn into an image (against its golden), into a PDF and
// an SVG (against the image, rasterised), and the replacements of the
// raster operations on the vector outputs.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
// The scene's device: 600 x 400 pixels at 96 dpi (158.75 x 105.83 mm).
constexpr QSize kSceneSize(600, 400);
const QSizeF kSceneMm(600 * 25.4 / 96, 400 * 25.4 / 96);

// A page of 150 x 100 mm (page units of 1/10 mm) on the device, with room
// for the frame's shadow.
TWO_System SceneWorld()
{
    return TWO_System(0, 1000, 1500, 0, 10, 390, 590, 10, true, Center);
}

void DrawPrimitivesScene(TQuarvoDC& dc)
{
    const TWO_System world = SceneWorld();
    world.DrawWorldPage(dc);
    // The twenty area styles of the palette, each in its own cell.
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    for (int i = 0; i < 20; ++i) {
        const double x = 40 + (i % 10) * 145;
        const double y = 40 + (i / 10) * 140;
        TWinColor oldBk = 0, oldText = 0;
        dc.SelectBrush(CreateStyleBrush(dc, i, WinRGB(255, 250, 205), WinRGB(20, 60, 200), oldBk, oldText));
        world.Rectangle(dc, x, y, x + 120, y + 110);
        ReleaseStyleBrush(dc, oldBk, oldText);
    }
    // Figures with solid fills.
    dc.SelectPen(TQuarvoPen::Geometric(PS_SOLID, 2, WinRGB(120, 0, 0)));
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(250, 170, 120)));
    world.Ellipse(dc, 40, 340, 240, 480);
    world.RoundRectangle(dc, 280, 340, 480, 480, 60, 40);
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(150, 220, 150)));
    world.Pie(dc, 520, 340, 720, 480, 720, 340, 520, 410);
    world.Chord(dc, 760, 340, 960, 480, 960, 340, 760, 480);
    dc.SelectPen(TQuarvoPen::Geometric(PS_SOLID, 3, WinRGB(0, 100, 0)));
    world.Arc(dc, 1000, 340, 1200, 480, 1200, 340, 1000, 410);
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(180, 180, 255)));
    world.Circle(dc, 1320, 410, 70);
    world.Circle(dc, 1440, 410, 0);
    // Triangles, quadrilaterals, corner marks and selection handles.
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(255, 220, 0)));
    for (int orient = 0; orient < 4; ++orient)
        world.Dreieck(dc, 100 + orient * 150, 590, 40, 60, orient + 1, orient % 2 == 0);
    world.HalfDreieck(dc, 650, 620, 80, 80, true);
    world.Viereck(dc, 800, 540, 900, 560, 880, 640, 780, 620, true);
    world.RectangleEdges(dc, 960, 540, 1120, 640, 6);
    dc.SelectBrush(TQuarvoBrush::Solid(kWinBlack));
    world.Rectangle(dc, 1180, 560, 1320, 620);
    world.DrawSelectionPoints(dc, {1180, 560, 1320, 620}, 3, kAllSelectionCorners);
    // Line styles: cosmetic styles, geometric widths and a user dash pattern.
    const quint32 styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 5; ++i) {
        dc.SelectPen(TQuarvoPen::Cosmetic(styles[i], WinRGB(0, 0, 0)));
        world.Line(dc, 60, 700 + i * 30, 700, 700 + i * 30);
    }
    dc.SetBkMode(TRANSPARENT);
    for (int w = 1; w <= 4; ++w) {
        dc.SelectPen(TQuarvoPen::Geometric(PS_SOLID, w * 2, WinRGB(40 * w, 0, 160)));
        world.Line(dc, 760 + (w - 1) * 40, 700, 900 + (w - 1) * 40, 820);
    }
    dc.SelectPen(TQuarvoPen::Geometric(PS_USERSTYLE, 3, WinRGB(0, 120, 120), {12, 6, 3, 6}));
    dc.Polyline(QPolygon({{world.ConWX(1100), world.ConWY(700)},
                          {world.ConWX(1420), world.ConWY(700)},
                          {world.ConWX(1420), world.ConWY(840)},
                          {world.ConWX(1100), world.ConWY(840)}}));
    // Polygons fill alternate: the star's middle stays empty.
    dc.SetBkMode(OPAQUE);
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(200, 120, 200)));
    QPolygon star;
    for (int k = 0; k < 5; ++k) {
        const double a = (90 + k * 144) * M_PI / 180;
        star << QPoint(world.ConWX(400 + 70 * std::cos(a)), world.ConWY(910 - 70 * std::sin(a)));
    }
    dc.Polygon(star);
    dc.SetPixel(world.ConWX(1460), world.ConWY(930), WinRGB(255, 0, 0));
}

QImage SceneImage()
{
    TQuarvoImageDC dc(kSceneSize, 96);
    DrawPrimitivesScene(dc);
    return dc.Finish().convertToFormat(QImage::Format_RGB32);
}

// poppler is part of the machine's set-up: missing, it skips locally and fails under CI.
#define NEED_PICTURE(Picture, Reason)                                                                        \
    if ((Picture).isNull()) {                                                                                \
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << (Reason).toStdString();           \
        GTEST_SKIP() << (Reason).toStdString();                                                              \
    }

class Pictures : public ::testing::Test {
protected:
    Pictures() { InitializeBrushStylePalette(); }
    ~Pictures() override { FreeBrushStylePalette(); }
    TestResourceTable Texts;
};

TEST_F(Pictures, PrimitivesScene)
{
    EXPECT_PICTURE(
        SceneImage(), kGoldens, QStringLiteral("graphics-primitives"), PictureTest::kShapeTolerance,
        QStringLiteral("Pictures.PrimitivesScene: every figure, area style and line style of the world "
                       "system drawn through TQuarvoImageDC, 600 x 400 pixels at 96 dpi, aliased"));
}

using PicturesOnVectorDevices = Pictures;

// The vector engines are rasterised without smoothing; their edges may fall
// a pixel apart and their patterns are resampled, hence the looser tolerance.
constexpr PictureTest::TPictureTolerance kVectorTolerance{48, 0.02, 1};

TEST_F(PicturesOnVectorDevices, ThePdfOfTheSceneMatchesTheImage)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, kSceneMm, 96);
        EXPECT_EQ(dc.Size(), kSceneSize);
        EXPECT_EQ(dc.DestType(), YLDT_Printer);
        EXPECT_FALSE(dc.IsRaster());
        DrawPrimitivesScene(dc);
        dc.Finish();
    }
    QString reason;
    const QImage page = PictureTest::RasterisePdf(pdf.data(), 96, reason);
    NEED_PICTURE(page, reason);
    const QString failure = PictureTest::CheckSamePicture(
        page, SceneImage(), QStringLiteral("graphics-primitives-pdf"), kVectorTolerance);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The default resolution of a PDF is 1200 dpi.
    QBuffer fine;
    fine.open(QIODevice::WriteOnly);
    TQuarvoPdfDC high(fine, QSizeF(25.4, 25.4));
    EXPECT_EQ(high.DpiX(), 1200);
    EXPECT_EQ(high.Size(), QSize(1200, 1200));
}

TEST_F(PicturesOnVectorDevices, TheSvgOfTheSceneMatchesTheImage)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        TQuarvoSvgDC dc(svg, kSceneMm, 96);
        EXPECT_EQ(dc.Size(), kSceneSize);
        DrawPrimitivesScene(dc);
        dc.Finish();
    }
    const QImage picture = PictureTest::RasteriseSvg(svg.data(), kSceneSize);
    const QString failure = PictureTest::CheckSamePicture(
        picture, SceneImage(), QStringLiteral("graphics-primitives-svg"), kVectorTolerance);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// A red field with a mask blitted SRCAND (its white lets the red through)
// and a blue box drawn with R2_NOTXORPEN.
void DrawRasterOperations(TQuarvoDC& dc)
{
    dc.FillRect({0, 0, 60, 40}, TQuarvoBrush::Solid(WinRGB(255, 0, 0)));
    QImage mask(20, 20, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    dc.StretchBlt({0, 0, 20, 20}, mask, SRCAND);
    dc.FillRect({0, 40, 60, 80}, TQuarvoBrush::Solid(kWinWhite));
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectPen(TQuarvoPen::Null());
    dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(0, 0, 255)));
    dc.Rectangle(30, 50, 50, 70);
}

TEST_F(PicturesOnVectorDevices, RasterOperationsAreReplacedOnVectorOutputs)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(60 * 25.4 / 96, 80 * 25.4 / 96), 96);
        DrawRasterOperations(dc);
    }
    QString reason;
    const QImage page = PictureTest::RasterisePdf(pdf.data(), 96, reason);
    NEED_PICTURE(page, reason);
    ASSERT_EQ(page.size(), QSize(60, 80));
    // The mask's white was keyed out: red around, black inside.
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(30, 10), qRgb(255, 0, 0));
    // The NOT-XOR box is a see-through fill: neither white nor the full blue.
    const QColor box(page.pixel(40, 60));
    EXPECT_GT(box.red(), 64);
    EXPECT_LT(box.red(), 192);
    EXPECT_EQ(box.blue(), 255);
    PictureTest::SaveScreenshotPicture(page, QStringLiteral("graphics-raster-operations-pdf"));
    // The same on an image combines the pixels themselves.
    TQuarvoImageDC image(QSize(60, 80), 96);
    DrawRasterOperations(image);
    const QImage raster = image.Finish();
    EXPECT_EQ(raster.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(raster.pixel(10, 10), qRgb(0, 0, 0));
    // NOT (blue XOR white) is blue again.
    EXPECT_EQ(raster.pixel(40, 60), qRgb(0, 0, 255));
    PictureTest::SaveScreenshotPicture(raster, QStringLiteral("graphics-raster-operations"));
}

TEST_F(PicturesOnVectorDevices, APrinterIsAPagedVectorDevice)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A5));
    {
        TQuarvoPrinterDC dc(printer);
        EXPECT_EQ(dc.DestType(), YLDT_Printer);
        EXPECT_FALSE(dc.IsRaster());
        EXPECT_EQ(dc.DpiX(), printer.resolution());
        dc.SelectBrush(TQuarvoBrush::Solid(kWinBlack));
        dc.Rectangle(0, 0, dc.Size().width() / 2, dc.Size().height() / 2);
        dc.NewPage();
        dc.Ellipse(0, 0, 100, 100);
        dc.Finish();
    }
    QFile file(dir.filePath(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2) << "two pages";
    QString reason;
    const QImage page = PictureTest::RasterisePdf(bytes, 24, reason);
    NEED_PICTURE(page, reason);
    // The top-left quarter of the first page is black.
    EXPECT_EQ(page.pixel(page.width() / 4, page.height() / 4), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(page.width() * 3 / 4, page.height() * 3 / 4), qRgb(255, 255, 255));
}

}  // namespace
