#include "graphics/basic/TQuarvoDC.h"

#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// An aliased RGB32 picture drawn through the image device context.
QImage Drawn(QSize Size, const std::function<void(TQuarvoDC&)>& Draw)
{
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        TQuarvoImageDC dc(picture);
        Draw(dc);
        dc.Finish();
    }
    return picture;
}

// The pixels of a row that are not white, as "x-x" runs.
QString InkOfRow(const QImage& Picture, int Y)
{
    QStringList runs;
    for (int x = 0; x < Picture.width(); ++x) {
        if (Picture.pixel(x, Y) == kWhite) continue;
        int end = x;
        while (end + 1 < Picture.width() && Picture.pixel(end + 1, Y) != kWhite)
            ++end;
        runs << QStringLiteral("%1-%2").arg(x).arg(end);
        x = end;
    }
    return runs.join(QLatin1Char(' '));
}

class DeviceContextPixels : public ::testing::Test {
protected:
    DeviceContextPixels() { InitializeBrushStylePalette(); }
    ~DeviceContextPixels() override { FreeBrushStylePalette(); }
    TestResourceTable Texts;
    const TWO_System Page = TWO_System::CreatePage(2100, 2970);
};

TEST_F(DeviceContextPixels, RectanglesAndLinesCoverThePixelsTheDrawingsExpect)
{
    // Rectangle(10, 10, 20, 15) of the world system covers x 10..20 and y 10..15.
    const QImage outlined = Drawn({40, 30}, [&](TQuarvoDC& dc) {
        dc.SelectBrush(TQuarvoBrush::Hollow());
        Page.Rectangle(dc, 10, 10, 20, 15);
    });
    EXPECT_EQ(InkOfRow(outlined, 9), QString());
    EXPECT_EQ(InkOfRow(outlined, 10), QStringLiteral("10-20"));
    EXPECT_EQ(InkOfRow(outlined, 12), QStringLiteral("10-10 20-20"));
    EXPECT_EQ(InkOfRow(outlined, 15), QStringLiteral("10-20"));
    EXPECT_EQ(InkOfRow(outlined, 16), QString());
    // Without a pen the fill covers the same pixels.
    const QImage filled = Drawn({40, 30}, [&](TQuarvoDC& dc) {
        dc.SelectPen(TQuarvoPen::Null());
        dc.SelectBrush(TQuarvoBrush::Solid(kWinBlack));
        Page.Rectangle(dc, 10, 10, 20, 15);
    });
    EXPECT_EQ(InkOfRow(filled, 10), QStringLiteral("10-20"));
    EXPECT_EQ(InkOfRow(filled, 15), QStringLiteral("10-20"));
    EXPECT_EQ(InkOfRow(filled, 16), QString());
    // A line leaves out its end pixel; a polyline its last one only.
    const QImage lines = Drawn({40, 30}, [&](TQuarvoDC& dc) {
        Page.Line(dc, 2, 3, 12, 3);
        dc.Polyline(QPolygon({{2, 6}, {8, 6}, {8, 9}, {14, 9}}));
        Page.Circle(dc, 20, 20, 0);
    });
    EXPECT_EQ(InkOfRow(lines, 3), QStringLiteral("2-11"));
    EXPECT_EQ(InkOfRow(lines, 6), QStringLiteral("2-8"));
    EXPECT_EQ(InkOfRow(lines, 9), QStringLiteral("8-13"));
    // A circle of radius 0 is one pixel.
    EXPECT_EQ(InkOfRow(lines, 20), QStringLiteral("20-20"));
    EXPECT_EQ(InkOfRow(lines, 21), QString());
}

TEST_F(DeviceContextPixels, SmallEllipsesAreThePixelsQtDrawsForThemInEitherBackgroundMode)
{
    // The device copies small ellipses from stamps it draws once: every
    // size, pen and colour must come out as Qt draws the ellipse itself,
    // also beside ellipses of the same size in other colours, across the
    // device's border and the clip's.
    const TQuarvoPen pens[] = {TQuarvoPen::Cosmetic(PS_SOLID, WinRGB(20, 20, 90)),
                               TQuarvoPen::Geometric(PS_SOLID, 1, WinRGB(200, 0, 0)),
                               TQuarvoPen::Geometric(PS_SOLID, 3, WinRGB(0, 120, 0)), TQuarvoPen::Null(),
                               TQuarvoPen::Cosmetic(PS_DOT, WinRGB(20, 20, 90))};
    const TQuarvoBrush brushes[] = {TQuarvoBrush::Solid(WinRGB(255, 200, 0)), TQuarvoBrush::Hollow(),
                                    TQuarvoBrush::Solid(WinRGB(0, 160, 255))};
    const QSize size(420, 250);
    const QRect clip(37, 41, 330, 170);
    for (const int bkMode : {OPAQUE, TRANSPARENT})
        for (const bool clipped : {false, true})
            for (size_t p = 0; p < std::size(pens); ++p) {
                // Ellipse i: its box, pen and brush (two brushes alternate on one size).
                const auto each = [&](const std::function<void(const QRect&, const TQuarvoBrush&)>& Draw) {
                    int i = 0;
                    for (int w = 1; w <= 34; w += 3)
                        for (int h = 1; h <= 34; h += 9)
                            for (const TQuarvoBrush& brush : brushes) {
                                Draw(QRect((i % 15) * 28 - 9 + i % 5, (i / 15) * 28 - 7 + i % 3, w, h),
                                     brush);
                                ++i;
                            }
                };
                const QImage drawn = Drawn(size, [&](TQuarvoDC& dc) {
                    dc.SetBkMode(bkMode);
                    dc.SelectPen(pens[p]);
                    if (clipped) dc.SelectClipRegion(QRegion(clip));
                    each([&](const QRect& Box, const TQuarvoBrush& Brush) {
                        dc.SelectBrush(Brush);
                        dc.Ellipse(Box.left(), Box.top(), Box.left() + Box.width(), Box.top() + Box.height());
                    });
                });
                QImage expected(size, QImage::Format_RGB32);
                expected.fill(Qt::white);
                {
                    QPainter painter(&expected);
                    painter.setBackgroundMode(bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
                    painter.setBackground(Qt::white);
                    const QPen pen = TQuarvoPainterDC::QtPenOf(pens[p]);
                    painter.setPen(pen);
                    if (clipped) painter.setClipRegion(QRegion(clip));
                    each([&](const QRect& Box, const TQuarvoBrush& Brush) {
                        painter.setBrush(Brush.Style == BS_HOLLOW ? QBrush(Qt::NoBrush)
                                                                  : QBrush(WinColorToQColor(Brush.Color)));
                        // An outline runs through the box's pixels but its last row and column.
                        painter.drawEllipse(pen.style() == Qt::NoPen ? Box : Box.adjusted(0, 0, -1, -1));
                    });
                }
                int differing = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        differing += drawn.pixel(x, y) != expected.pixel(x, y);
                EXPECT_EQ(differing, 0)
                    << "pen " << p << ", background mode " << bkMode << ", clipped " << clipped;
            }
}

// The image device with the tiles blitted one by one under a clip of the
// area, as every device does that has no fill of its own for them.
class TTileByTileImageDC : public TQuarvoImageDC {
public:
    using TQuarvoImageDC::TQuarvoImageDC;

protected:
    void DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop) override
    {
        TQuarvoDC::DoTileBlt(Area, Tile, Rop);
    }
};

TEST_F(DeviceContextPixels, TiledAreasAreThePixelsOfTheirTilesBlittedUnderTheAreasClip)
{
    // A tile of 7 x 5 that no area divides, with a light and a dark part.
    QImage tile(7, 5, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(255, 240, 200));
    for (int y = 0; y < 5; ++y)
        tile.setPixelColor(y, y, QColor(20, 20, 90));
    tile.setPixelColor(6, 4, QColor(200, 0, 0));
    const auto draw = [&](TQuarvoDC& DC, quint32 Rop) {
        // An underlay the SRCAND tiles keep, an outer clip the tiles leave
        // out and the rectangle after them keeps.
        DC.FillRect({0, 0, 60, 40}, TQuarvoBrush::Solid(WinRGB(0, 200, 255)));
        DC.SelectClipRegion(QRegion(0, 0, 30, 40));
        DC.TileBlt({3, 4, 47, 33}, tile, Rop);
        DC.TileBlt({50, 36, 41, 38}, tile, Rop);  // corners given the other way round
        DC.SelectPen(TQuarvoPen::Null());
        DC.SelectBrush(TQuarvoBrush::Solid(WinRGB(0, 128, 0)));
        DC.Rectangle(20, 30, 60, 40);
    };
    for (const quint32 rop : {quint32(SRCCOPY), quint32(SRCAND)}) {
        QImage tiled(60, 40, QImage::Format_RGB32), oneByOne(60, 40, QImage::Format_RGB32);
        {
            TQuarvoImageDC dc(tiled);
            draw(dc, rop);
            dc.Finish();
        }
        {
            TTileByTileImageDC dc(oneByOne);
            draw(dc, rop);
            dc.Finish();
        }
        EXPECT_EQ(tiled, oneByOne) << rop;
        // The tiles reach beyond the outer clip; the rectangle after them does not.
        EXPECT_NE(tiled.pixel(40, 10), WinColorToQColor(WinRGB(0, 200, 255)).rgb()) << rop;
        EXPECT_EQ(tiled.pixel(40, 35), WinColorToQColor(WinRGB(0, 200, 255)).rgb()) << rop;
        EXPECT_EQ(tiled.pixel(25, 35), WinColorToQColor(WinRGB(0, 128, 0)).rgb()) << rop;
    }
}

TEST_F(DeviceContextPixels, ATileChangedBetweenBlitsIsBlittedAsItIsNow)
{
    // The context keeps what it made of a tile (its texture, whether it is
    // opaque) by the tile: one image changed in place between the blits,
    // its colour and then its opacity, gives the pixels of three images made
    // apart.
    const auto draw = [](TQuarvoDC& DC, bool InPlace) {
        QImage tile(6, 6, QImage::Format_ARGB32_Premultiplied);
        const auto next = [&] {
            if (!InPlace) tile = QImage(6, 6, QImage::Format_ARGB32_Premultiplied);
        };
        tile.fill(QColor(255, 240, 200));
        tile.setPixelColor(1, 1, QColor(20, 20, 90));
        DC.FillRect({0, 0, 60, 20}, TQuarvoBrush::Solid(WinRGB(0, 200, 255)));
        DC.TileBlt({0, 0, 18, 18}, tile, SRCCOPY);
        next();
        tile.fill(QColor(255, 240, 200));
        tile.setPixelColor(1, 1, QColor(200, 0, 0));
        DC.TileBlt({20, 0, 38, 18}, tile, SRCCOPY);
        next();
        tile.fill(QColor(0, 0, 0, 0));  // see-through now
        tile.setPixelColor(2, 2, QColor(0, 120, 0));
        DC.TileBlt({40, 0, 58, 18}, tile, SRCCOPY);
    };
    QImage inPlace(60, 20, QImage::Format_RGB32), apart(60, 20, QImage::Format_RGB32);
    for (QImage* picture : {&inPlace, &apart}) {
        TQuarvoImageDC dc(*picture);
        draw(dc, picture == &inPlace);
        dc.Finish();
    }
    EXPECT_EQ(inPlace, apart);
    EXPECT_EQ(inPlace.pixel(1, 1), qRgb(20, 20, 90));
    EXPECT_EQ(inPlace.pixel(21, 1), qRgb(200, 0, 0));
    EXPECT_EQ(inPlace.pixel(42, 2), qRgb(0, 120, 0));
}

TEST_F(DeviceContextPixels, FiguresHaveThePixelsOfQtsOpaqueBackgroundDrawingInEitherModeOfThePainter)
{
    // The context draws plain figures (copied solid opaque colours) with the
    // painter's background transparent; they must keep the pixels Qt gives
    // them with the opaque background of the state, and a hatch, a dashed
    // line or an ellipse after them must get that background again.
    QImage tile(5, 3, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(250, 230, 120));
    tile.setPixelColor(2, 1, QColor(20, 20, 90));
    const TWinColor ink = WinRGB(20, 20, 90), fill = WinRGB(200, 60, 40), ground = WinRGB(255, 255, 0);
    const QImage drawn = Drawn({80, 60}, [&](TQuarvoDC& DC) {
        DC.SetBkColor(ground);  // the opaque background of the hatch and the dashes
        DC.SelectPen(TQuarvoPen::Null());
        DC.SelectBrush(TQuarvoBrush::Solid(fill));
        DC.Rectangle(2, 2, 20, 14);
        DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, ink));
        DC.Rectangle(22, 2, 40, 14);
        DC.MoveTo(2, 18);
        DC.LineTo(40, 25);
        DC.MoveTo(45, 18);
        DC.LineTo(45, 18);  // no length: nothing, as with the opaque background
        DC.Polyline(QPolygon({{2, 30}, {20, 28}, {30, 40}}));
        DC.Polygon(QPolygon({{42, 2}, {60, 10}, {48, 20}}));
        DC.TileBlt({50, 25, 78, 40}, tile, SRCCOPY);
        DC.SelectBrush(TQuarvoBrush::Hatched(HS_CROSS, ink));
        DC.Rectangle(2, 44, 20, 58);
        DC.SelectBrush(TQuarvoBrush::Solid(fill));
        DC.Ellipse(24, 44, 40, 58);
        DC.SelectPen(TQuarvoPen::Cosmetic(PS_DASH, ink));
        DC.MoveTo(44, 50);
        DC.LineTo(78, 50);
    });
    QImage expected(80, 60, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(WinColorToQColor(ground));
        const QPen solid = TQuarvoPainterDC::QtPenOf(TQuarvoPen::Cosmetic(PS_SOLID, ink));
        const QBrush brush(WinColorToQColor(fill));
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawRect(QRect(2, 2, 18, 12));
        p.setPen(solid);
        p.drawRect(QRect(22, 2, 17, 11));
        p.drawLine(QPoint(2, 18), QPoint(40, 25));
        p.drawLine(QPoint(45, 18), QPoint(45, 18));
        p.drawPolyline(QPolygon({{2, 30}, {20, 28}, {30, 40}}));
        p.drawPolygon(QPolygon({{42, 2}, {60, 10}, {48, 20}}), Qt::OddEvenFill);
        p.setBrushOrigin(QPoint(50, 25));
        p.fillRect(QRect(50, 25, 28, 15), QBrush(tile));
        p.setBrushOrigin(QPoint(0, 0));
        p.setBrush(QBrush(WinColorToQColor(ink), Qt::CrossPattern));
        p.drawRect(QRect(2, 44, 17, 13));
        p.setBrush(brush);
        p.drawEllipse(QRect(24, 44, 15, 13));
        p.setPen(TQuarvoPainterDC::QtPenOf(TQuarvoPen::Cosmetic(PS_DASH, ink)));
        p.drawLine(QPoint(44, 50), QPoint(78, 50));
    }
    EXPECT_EQ(drawn, expected);
    // The hatch's gaps and the dashes' gaps take the background colour.
    EXPECT_TRUE(drawn.pixel(10, 50) == WinColorToQColor(ground).rgb() ||
                drawn.pixel(11, 50) == WinColorToQColor(ground).rgb());
    EXPECT_TRUE(InkOfRow(drawn, 50).contains(QLatin1String("44-")));
}

TEST_F(DeviceContextPixels, AFilledRectangleIsTheRectangleOfItsSelectionAndLeavesTheSelectionAlone)
{
    // FilledRectangle against selecting a null pen and the solid brush,
    // drawing the rectangle and giving the selection back: copied (the
    // painter's own fill), mixed with what lies below (the selection's way),
    // under a clip, boxes given in any order or empty, each followed by a
    // hatch and an outline of the selection kept.
    const TWinColor ink = WinRGB(20, 20, 90), fill = WinRGB(200, 60, 40), ground = WinRGB(255, 255, 0);
    struct TBox {
        TIntRect Box;
        TWinColor Color;
        int Rop;
    };
    const TBox boxes[] = {{{2, 2, 20, 14}, fill, R2_COPYPEN},
                          {{30, 20, 12, 8}, ink, R2_COPYPEN},
                          {{5, 10, 40, 30}, fill, R2_NOTXORPEN},
                          {{50, 5, 50, 30}, fill, R2_COPYPEN},
                          {{44, 32, 78, 58}, WinRGB(0, 160, 0), R2_COPYPEN}};
    const auto page = [&](bool Filled) {
        return Drawn({80, 60}, [&](TQuarvoDC& DC) {
            DC.SetBkColor(ground);
            DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, ink));
            DC.SelectBrush(TQuarvoBrush::Hatched(HS_CROSS, ink));
            for (const TBox& b : boxes) {
                if (b.Box.Left == 44) DC.SelectClipRegion(QRegion(50, 30, 20, 20));
                if (Filled) {
                    DC.FilledRectangle(b.Box, b.Color, b.Rop);
                } else {
                    const TQuarvoPen pen = DC.SelectPen(TQuarvoPen::Null());
                    const TQuarvoBrush brush = DC.SelectBrush(TQuarvoBrush::Solid(b.Color));
                    const int rop = DC.SetROP2(b.Rop);
                    DC.Rectangle(b.Box.Left, b.Box.Top, b.Box.Right, b.Box.Bottom);
                    DC.SetROP2(rop);
                    DC.SelectBrush(brush);
                    DC.SelectPen(pen);
                }
                EXPECT_EQ(DC.Pen(), TQuarvoPen::Cosmetic(PS_SOLID, ink));
                EXPECT_EQ(DC.Brush(), TQuarvoBrush::Hatched(HS_CROSS, ink));
                EXPECT_EQ(DC.ROP2(), R2_COPYPEN);
                DC.Rectangle(b.Box.Left + 3, b.Box.Top + 3, b.Box.Left + 12, b.Box.Top + 9);
            }
        });
    };
    const QImage filled = page(true);
    EXPECT_EQ(filled, page(false));
    EXPECT_EQ(filled.pixel(4, 3), WinColorToQColor(fill).rgb());
    EXPECT_EQ(filled.pixel(60, 33), WinColorToQColor(WinRGB(0, 160, 0)).rgb());
    EXPECT_EQ(filled.pixel(46, 33), kWhite);  // outside the clip
    // A recording sees the rectangle of the selection.
    TQuarvoRecordingDC recording(YLDT_Screen, 96);
    recording.FilledRectangle({2, 2, 20, 14}, fill, R2_COPYPEN);
    ASSERT_EQ(recording.Lines().size(), 1);
    EXPECT_TRUE(recording.Lines().front().startsWith(QLatin1String("Rectangle")))
        << recording.Lines().front().toStdString();
}

TEST_F(DeviceContextPixels, ASelectionChangedJustBeforeAFilledRectangleReachesTheNextFigure)
{
    // The colour fill takes nothing of the pen and brush: whatever was
    // selected, restored or forced by a raster operation just before it must
    // still draw the figures after it, and a clip set just before it must
    // cut the fill. Each step changes the state, fills a box and draws an
    // outlined rectangle over its corner; against the select-and-restore path.
    const TWinColor ink = WinRGB(20, 20, 90), red = WinRGB(200, 0, 0), fill = WinRGB(240, 200, 60);
    struct TStep {
        const char* Change;
        TIntRect Box;
    };
    const TStep steps[] = {
        {"pen", {2, 2, 20, 14}},      {"brush", {24, 2, 42, 14}},      {"both", {46, 2, 64, 14}},
        {"restore", {2, 20, 20, 32}}, {"rop", {24, 20, 42, 32}},       {"clip", {46, 20, 64, 32}},
        {"unclip", {2, 38, 20, 50}},  {"pen again", {24, 38, 42, 50}},
    };
    const auto page = [&](bool Filled) {
        return Drawn({70, 56}, [&](TQuarvoDC& DC) {
            DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, ink));
            DC.SelectBrush(TQuarvoBrush::Hatched(HS_CROSS, ink));
            DC.Rectangle(0, 0, 1, 1);  // the painter holds the first selection
            TQuarvoPen keptPen;
            TQuarvoBrush keptBrush;
            for (const TStep& s : steps) {
                const QByteArray change(s.Change);
                if (change == "pen" || change == "pen again") {
                    keptPen = DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, change == "pen" ? red : ink));
                } else if (change == "brush") {
                    keptBrush = DC.SelectBrush(TQuarvoBrush::Solid(WinRGB(0, 160, 0)));
                } else if (change == "both") {
                    DC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, WinRGB(0, 0, 200)));
                    DC.SelectBrush(TQuarvoBrush::Hatched(HS_BDIAGONAL, red));
                } else if (change == "restore") {
                    DC.SelectPen(keptPen);
                    DC.SelectBrush(keptBrush);
                } else if (change == "rop") {
                    // A figure forced to black, then copying again.
                    DC.SetROP2(R2_BLACK);
                    DC.Rectangle(s.Box.Right - 6, s.Box.Top, s.Box.Right, s.Box.Top + 4);
                    DC.SetROP2(R2_COPYPEN);
                } else if (change == "clip") {
                    DC.SelectClipRegion(QRegion(50, 22, 10, 8));
                    DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, red));
                } else if (change == "unclip") {
                    DC.ClearClipRegion();
                }
                if (Filled) {
                    DC.FilledRectangle(s.Box, fill, R2_COPYPEN);
                } else {
                    const TQuarvoPen pen = DC.SelectPen(TQuarvoPen::Null());
                    const TQuarvoBrush brush = DC.SelectBrush(TQuarvoBrush::Solid(fill));
                    DC.Rectangle(s.Box.Left, s.Box.Top, s.Box.Right, s.Box.Bottom);
                    DC.SelectBrush(brush);
                    DC.SelectPen(pen);
                }
                DC.Rectangle(s.Box.Left + 3, s.Box.Top + 3, s.Box.Left + 12, s.Box.Top + 9);
            }
        });
    };
    const QImage filled = page(true);
    EXPECT_EQ(filled, page(false));
    EXPECT_EQ(filled.pixel(5, 5), WinColorToQColor(red).rgb());     // the red pen after the fill
    EXPECT_EQ(filled.pixel(48, 22), kWhite);                        // outside the clip
    EXPECT_EQ(filled.pixel(58, 28), WinColorToQColor(fill).rgb());  // inside it
    EXPECT_EQ(filled.pixel(52, 23), WinColorToQColor(red).rgb());   // the pen chosen with the clip
}

TEST_F(DeviceContextPixels, TilesOnAVectorOutputAreTheirTilesBlittedUnderTheAreasClip)
{
    QImage tile(7, 5, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(255, 255, 255));
    for (int y = 0; y < 5; ++y)
        tile.setPixelColor(y, y, QColor(20, 20, 90));
    class TTileByTilePdfDC : public TQuarvoPdfDC {
    public:
        using TQuarvoPdfDC::TQuarvoPdfDC;

    protected:
        void DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop) override
        {
            TQuarvoDC::DoTileBlt(Area, Tile, Rop);
        }
    };
    const auto draw = [&](TQuarvoDC& DC, quint32 Rop) {
        DC.FillRect({0, 0, 60, 40}, TQuarvoBrush::Solid(WinRGB(0, 200, 255)));
        DC.SelectClipRegion(QRegion(0, 0, 30, 40));
        DC.TileBlt({3, 4, 47, 33}, tile, Rop);
        DC.TileBlt({50, 36, 41, 38}, tile, Rop);
        // The state's clip comes back after the tiles.
        DC.SelectPen(TQuarvoPen::Null());
        DC.SelectBrush(TQuarvoBrush::Solid(WinRGB(0, 128, 0)));
        DC.Rectangle(20, 30, 60, 40);
    };
    for (const quint32 rop : {quint32(SRCCOPY), quint32(SRCAND)}) {
        QBuffer tiled, oneByOne;
        tiled.open(QIODevice::WriteOnly);
        oneByOne.open(QIODevice::WriteOnly);
        {
            TQuarvoPdfDC dc(tiled, QSizeF(60 * 25.4 / 96, 40 * 25.4 / 96), 96);
            draw(dc, rop);
            dc.Finish();
        }
        {
            TTileByTilePdfDC dc(oneByOne, QSizeF(60 * 25.4 / 96, 40 * 25.4 / 96), 96);
            draw(dc, rop);
            dc.Finish();
        }
        QString reason;
        const QImage a = PictureTest::RasterisePdf(tiled.data(), 96, reason);
        if (a.isNull()) GTEST_SKIP() << reason.toStdString();
        const QImage b = PictureTest::RasterisePdf(oneByOne.data(), 96, reason);
        ASSERT_FALSE(b.isNull()) << reason.toStdString();
        EXPECT_EQ(a, b) << rop;
        EXPECT_EQ(a.pixel(25, 35), WinColorToQColor(WinRGB(0, 128, 0)).rgb()) << rop;
        EXPECT_EQ(a.pixel(40, 35), WinColorToQColor(WinRGB(0, 200, 255)).rgb()) << rop;
    }
}

TEST_F(DeviceContextPixels, ArcsEndOnTheRaysThroughTheirPoints)
{
    // Qt's own angle of 45 degrees on a 200 x 100 ellipse is the parameter,
    // which lands elsewhere than the ray.
    double start = 0, span = 0;
    TQuarvoDC::RadialArcAngles(QRectF(0, 0, 200, 100), QPointF(150, 0), QPointF(100, 0), start, span);
    QPainterPath path;
    path.arcMoveTo(QRectF(0, 0, 200, 100), start);
    EXPECT_NEAR(path.currentPosition().x(), 144.7, 0.05);
    EXPECT_NEAR(path.currentPosition().y(), 5.3, 0.05);
    EXPECT_NEAR(span, 90 - start, 1e-9);
    // Equal points make the whole ellipse; the ray through the centre starts at 0.
    TQuarvoDC::RadialArcAngles(QRectF(0, 0, 10, 10), QPointF(9, 5), QPointF(9, 5), start, span);
    EXPECT_EQ(span, 360);
    TQuarvoDC::RadialArcAngles(QRectF(0, 0, 10, 10), QPointF(5, 5), QPointF(5, 0), start, span);
    EXPECT_EQ(start, 0);
    // Drawn from the ray at 45 degrees to the top: ink starts near (144.7, 5.3),
    // none near the parametric point (170.7, 14.6).
    const QImage arc =
        Drawn({210, 110}, [&](TQuarvoDC& dc) { Page.Arc(dc, 0, 0, 200, 100, 150, 0, 100, 0); });
    bool nearRay = false;
    int rightmost = -1;
    for (int y = 0; y < arc.height(); ++y)
        for (int x = 0; x < arc.width(); ++x)
            if (arc.pixel(x, y) != kWhite) {
                rightmost = std::max(rightmost, x);
                if (std::abs(x - 144.7) <= 1.5 && std::abs(y - 5.3) <= 1.5) nearRay = true;
            }
    EXPECT_TRUE(nearRay);
    EXPECT_LE(rightmost, 146);
}

TEST_F(DeviceContextPixels, PatternAndHatchBrushesOfTheStylePalette)
{
    const TWinColor full = WinRGB(255, 255, 0);
    const TWinColor sign = WinRGB(0, 0, 255);
    for (int style : {8, 19}) {
        const QImage picture = Drawn({16, 16}, [&](TQuarvoDC& dc) {
            TWinColor oldBk = 0, oldText = 0;
            dc.SelectBrush(CreateStyleBrush(dc, style, full, sign, oldBk, oldText));
            dc.SelectPen(TQuarvoPen::Null());
            dc.Rectangle(0, 0, 16, 16);
            ReleaseStyleBrush(dc, oldBk, oldText);
        });
        std::array<quint8, 8> rows{};
        ASSERT_TRUE(
            PatternResourceRows(QuarvoBrushStylePalette()->EntryAt(style)->HatchResourceName(), rows));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool set = rows[size_t(y % 8)] & (0x80 >> (x % 8));
                ASSERT_EQ(picture.pixel(x, y), WinColorToQColor(set ? sign : full).rgb())
                    << "style " << style << " at " << x << "," << y;
            }
    }
    // The cross hatch: sign-coloured lines with the full colour between them
    // (opaque background), or the paper between them (transparent).
    for (int mode : {OPAQUE, TRANSPARENT}) {
        const QImage picture = Drawn({24, 24}, [&](TQuarvoDC& dc) {
            dc.SetBkMode(mode);
            TWinColor oldBk = 0, oldText = 0;
            dc.SelectBrush(CreateStyleBrush(dc, 3, full, sign, oldBk, oldText));
            dc.SelectPen(TQuarvoPen::Null());
            dc.Rectangle(0, 0, 24, 24);
        });
        QSet<QRgb> colours;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                colours.insert(picture.pixel(x, y));
        const QRgb between = mode == OPAQUE ? WinColorToQColor(full).rgb() : kWhite;
        EXPECT_EQ(colours, QSet<QRgb>({WinColorToQColor(sign).rgb(), between})) << mode;
    }
}

TEST_F(DeviceContextPixels, RasterOperationsOnTheRasterDevices)
{
    // XOR feedback drawn twice leaves the picture as it was.
    QImage picture(30, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        TQuarvoImageDC dc(picture);
        dc.SelectBrush(TQuarvoBrush::Solid(WinRGB(255, 0, 0)));
        dc.Rectangle(5, 5, 25, 25);
    }
    const QImage before = picture.copy();
    {
        TQuarvoImageDC dc(picture);
        dc.SetROP2(R2_XORPEN);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinWhite));
        dc.MoveTo(0, 15);
        dc.LineTo(30, 15);
        dc.Finish();
        EXPECT_NE(picture.pixel(10, 15), before.pixel(10, 15));
    }
    {
        TQuarvoImageDC dc(picture);
        dc.SetROP2(R2_XORPEN);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinWhite));
        dc.MoveTo(0, 15);
        dc.LineTo(30, 15);
    }
    EXPECT_EQ(picture, before);
    // R2_NOP draws nothing, R2_BLACK draws black whatever the pen.
    const QImage nop = Drawn({10, 10}, [](TQuarvoDC& dc) {
        dc.SetROP2(R2_NOP);
        dc.MoveTo(0, 5);
        dc.LineTo(10, 5);
    });
    EXPECT_EQ(InkOfRow(nop, 5), QString());
    const QImage black = Drawn({10, 10}, [](TQuarvoDC& dc) {
        dc.SetROP2(R2_BLACK);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, WinRGB(255, 0, 0)));
        dc.MoveTo(0, 5);
        dc.LineTo(10, 5);
    });
    EXPECT_EQ(black.pixel(3, 5), kBlack);
    // A masking blit: the white of the mask lets the picture below show.
    QImage mask(4, 1, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(1, 0, kBlack);
    const QImage masked = Drawn({4, 1}, [&](TQuarvoDC& dc) {
        dc.FillRect({0, 0, 4, 1}, TQuarvoBrush::Solid(WinRGB(255, 0, 0)));
        dc.StretchBlt({0, 0, 4, 1}, mask, SRCAND);
    });
    EXPECT_EQ(masked.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(masked.pixel(1, 0), kBlack);
}

TEST_F(DeviceContextPixels, TextSitsOnItsReferencePointAsTheAlignmentSays)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const struct {
        quint32 align;
        bool left, above;  // the ink lies left of x, above y
    } cases[] = {{TA_LEFT | TA_TOP, false, false},
                 {TA_RIGHT | TA_BOTTOM, true, true},
                 {TA_RIGHT | TA_TOP, true, false},
                 {TA_LEFT | TA_BOTTOM, false, true}};
    for (const auto& c : cases) {
        const QImage picture = Drawn({120, 60}, [&](TQuarvoDC& dc) {
            dc.SelectFont(font);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(c.align);
            dc.TextOut(60, 30, QStringLiteral("Wg"));
        });
        int ink = 0;
        bool outside = false;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != kWhite) {
                    ++ink;
                    if ((x < 60) != c.left || (y < 30) != c.above) outside = true;
                }
        EXPECT_GT(ink, 10) << c.align;
        EXPECT_FALSE(outside) << c.align;
    }
    // Centred, the ink lies on both sides of the point.
    const QImage centred = Drawn({120, 60}, [&](TQuarvoDC& dc) {
        dc.SelectFont(font);
        dc.SetTextAlign(TA_CENTER | TA_BASELINE);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(60, 30, QStringLiteral("WWWW"));
    });
    int leftmost = centred.width(), rightmost = -1;
    for (int y = 0; y < centred.height(); ++y)
        for (int x = 0; x < centred.width(); ++x)
            if (centred.pixel(x, y) != kWhite) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_LT(leftmost, 50);
    EXPECT_GT(rightmost, 70);
    // Opaque, the background covers the text's advance from its reference
    // point on, whatever the alignment.
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(QStringLiteral("WWWW"));
    // A row below the baseline, where "W" has no ink.
    const int row = 30 + int(metrics.ascent()) + 1;
    for (const quint32 align : {quint32(TA_LEFT | TA_TOP), quint32(TA_RIGHT | TA_TOP)}) {
        const QImage opaque = Drawn({120, 60}, [&](TQuarvoDC& dc) {
            dc.SelectFont(font);
            dc.SetTextAlign(align);
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(WinRGB(0, 200, 0));
            dc.TextOut(60, 30, QStringLiteral("WWWW"));
        });
        int first = opaque.width(), last = -1;
        for (int x = 0; x < opaque.width(); ++x)
            if (opaque.pixel(x, row) == qRgb(0, 200, 0)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        const double start = align & TA_RIGHT ? 60 - advance : 60;
        EXPECT_NEAR(first, start, 1.5) << align;
        EXPECT_NEAR(last + 1, start + advance, 1.5) << align;
    }
}

TEST_F(DeviceContextPixels, APainterDrawingGetsTheDeviceStateAndLeavesNothingBehind)
{
    QRect given;
    const QImage picture = Drawn(QSize(60, 40), [&](TQuarvoDC& dc) {
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, WinRGB(0, 0, 255)));
        dc.SelectClipRegion(QRegion(0, 0, 30, 40));
        // A mirrored rectangle is handed over normalised.
        EXPECT_TRUE(dc.PaintWithPainter({50, 30, 10, 10}, [&](QPainter& Painter, const QRect& Rect) {
            given = Rect;
            Painter.fillRect(Rect, Painter.pen().color());
            Painter.setPen(Qt::red);
            Painter.setClipping(false);
            return true;
        }));
        // What a drawing changes is undone, also when it throws.
        EXPECT_THROW(dc.PaintWithPainter({0, 0, 60, 40},
                                         [](QPainter& Painter, const QRect&) -> bool {
                                             Painter.setPen(Qt::red);
                                             Painter.setClipping(false);
                                             throw std::runtime_error("drawing failed");
                                         }),
                     std::runtime_error);
        dc.MoveTo(0, 35);
        dc.LineTo(60, 35);
    });
    EXPECT_EQ(given, QRect(10, 10, 40, 20));
    EXPECT_EQ(InkOfRow(picture, 20), QStringLiteral("10-29")) << "filled in the pen's colour inside the clip";
    EXPECT_EQ(picture.pixel(15, 20), qRgb(0, 0, 255));
    EXPECT_EQ(InkOfRow(picture, 35), QStringLiteral("0-29")) << "the device's pen and clip after it";
    EXPECT_EQ(picture.pixel(5, 35), qRgb(0, 0, 255));

    TQuarvoRecordingDC recording;
    bool called = false;
    EXPECT_FALSE(recording.PaintWithPainter({0, 0, 10, 10}, [&](QPainter&, const QRect&) {
        called = true;
        return true;
    }));
    EXPECT_FALSE(called) << "a recording has no painter";
}

TEST_F(DeviceContextPixels, AFigureAfterATextHasItsOwnPenAndPlace)
{
    // A text sets the painter's pen to its colour and moves to its point:
    // the next figure draws with the device's pen where it is asked to.
    const QImage picture = Drawn(QSize(80, 50), [&](TQuarvoDC& dc) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        dc.SelectFont(font);
        dc.SetBkMode(TRANSPARENT);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, WinRGB(0, 0, 255)));
        dc.SetTextColor(WinRGB(255, 0, 0));
        dc.TextOut(20, 5, QStringLiteral("W"));
        dc.MoveTo(0, 40);
        dc.LineTo(80, 40);
        dc.TextOut(40, 5, QStringLiteral("W"));
    });
    EXPECT_EQ(InkOfRow(picture, 40), QStringLiteral("0-79"));
    EXPECT_EQ(picture.pixel(10, 40), qRgb(0, 0, 255));
    EXPECT_EQ(InkOfRow(picture, 45), QString());
    // Both texts in the text colour, each at its own point.
    int red = 0, first = 0, between = 0, second = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x)
            if (picture.pixel(x, y) != kWhite) {
                const QColor c(picture.pixel(x, y));
                EXPECT_GT(c.red(), c.blue()) << x << ", " << y;
                EXPECT_GE(x, 20);
                red += c.red() > 200 && c.green() < 80;
                (x < 34 ? first : x < 40 ? between : second)++;
            }
    EXPECT_GT(red, 4);
    EXPECT_GT(first, 0);
    EXPECT_EQ(between, 0);
    EXPECT_GT(second, 0);
}

TEST(DeviceContextState, ABorrowedPainterGetsItsFontBackWhenTheDeviceEnds)
{
    // The texts leave their font in the painter; the window that lent it
    // draws its own hints after the device, on the ground of its font.
    QImage image(60, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont own(QStringLiteral("DejaVu Serif"));
    own.setPixelSize(9);
    own.setItalic(true);
    painter.setFont(own);
    {
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        QFont text(QStringLiteral("DejaVu Sans"));
        text.setPixelSize(17);
        text.setBold(true);
        dc.SelectFont(text);
        dc.TextOut(2, 2, QStringLiteral("W"));
        dc.TextOut(20, 2, QStringLiteral("W"));
        EXPECT_EQ(painter.font().pixelSize(), 17) << "the texts keep their font while the device draws";
    }
    EXPECT_EQ(painter.font().family(), own.family());
    EXPECT_EQ(painter.font().pixelSize(), 9);
    EXPECT_TRUE(painter.font().italic());
    EXPECT_NE(painter.font().weight(), QFont::Bold);
    // A device that drew no text leaves the painter's font alone.
    QFont other = own;
    other.setPixelSize(11);
    painter.setFont(other);
    {
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        dc.MoveTo(0, 25);
        dc.LineTo(50, 25);
    }
    EXPECT_EQ(painter.font().pixelSize(), 11);
}

TEST(DeviceContextState, SettersAnswerWhatTheyReplacedAndSaveRestoreTheWholeState)
{
    TQuarvoRecordingDC dc(YLDT_Printer, 600, false);
    EXPECT_EQ(dc.DestType(), YLDT_Printer);
    EXPECT_EQ(dc.DpiX(), 600);
    EXPECT_FALSE(dc.IsRaster());
    // The platform's defaults.
    EXPECT_EQ(dc.BkMode(), OPAQUE);
    EXPECT_EQ(dc.BkColor(), kWinWhite);
    EXPECT_EQ(dc.TextColor(), kWinBlack);
    EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.SetBkColor(WinRGB(1, 2, 3)), kWinWhite);
    EXPECT_EQ(dc.SetTextColor(WinRGB(4, 5, 6)), kWinBlack);
    EXPECT_EQ(dc.SetBkMode(7), 0);
    EXPECT_EQ(dc.BkMode(), OPAQUE);
    EXPECT_EQ(dc.SetROP2(99), 0);
    const int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectPen(TQuarvoPen::Geometric(PS_DASH, 5, WinRGB(9, 9, 9)));
    dc.SetBkColor(kWinBlack);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectClipRegion(QRegion(0, 0, 5, 5));
    EXPECT_FALSE(dc.RestoreDC(5));
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.BkColor(), WinRGB(1, 2, 3));
    EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
    EXPECT_FALSE(dc.Pen().IsGeometric);
    EXPECT_FALSE(dc.HasClipRegion());
    EXPECT_FALSE(dc.RestoreDC(1));
    // The log keeps the state of each primitive; degenerate calls draw nothing.
    dc.Polyline(QPolygon({{1, 1}}));
    dc.Polygon(QPolygon());
    dc.FillRect({5, 5, 5, 9}, TQuarvoBrush::Solid(0));
    dc.TextOut(0, 0, QString());
    EXPECT_TRUE(dc.Records().empty());
    dc.SetROP2(R2_XORPEN);
    dc.Rectangle(1, 2, 3, 4);
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].ROP2, R2_XORPEN);
    EXPECT_EQ(dc.Records()[0].BkColor, WinRGB(1, 2, 3));
}

TEST(DeviceContextState, TheScreenIsMeasuredOnAFixedReferenceImage)
{
    const std::unique_ptr<TQuarvoDC> info = CreateScreenInfoDC();
    EXPECT_EQ(info->DestType(), YLDT_Screen);
    EXPECT_EQ(info->DpiX(), 96);
    EXPECT_TRUE(info->IsRaster());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    info->SelectFont(font);
    const QSize one = info->TextExtent(QStringLiteral("W"));
    const QSize two = info->TextExtent(QStringLiteral("WW"));
    EXPECT_GT(one.width(), 5);
    EXPECT_NEAR(two.width(), 2 * one.width(), 1);
    const TQuarvoTextMetrics m = info->TextMetrics();
    EXPECT_EQ(m.Height, m.Ascent + m.Descent);
    EXPECT_GE(m.Height, 20);
    // A recording measures on the same reference.
    TQuarvoRecordingDC recording;
    recording.SelectFont(font);
    EXPECT_EQ(recording.TextExtent(QStringLiteral("W")), one);
}

// The devices keep the advances they measured per font: whatever was
// measured before, a text's advance is the one a fresh measure of the font
// selected now gives on that device, through font changes and restored
// states, and a device of another resolution measures its own.
TEST(DeviceContextState, StoredAdvancesFollowTheSelectedFontAndTheDevice)
{
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(14);
    // In points: its pixels depend on the device's resolution.
    QFont large = small;
    large.setPointSize(30);
    QFont bold = small;
    bold.setBold(true);
    const QStringList texts{QStringLiteral("sand,"), QStringLiteral("fine"), QStringLiteral("W"),
                            QStringLiteral("sand,")};
    QImage at300(10, 10, QImage::Format_RGB32);
    at300.setDotsPerMeterX(11811);
    at300.setDotsPerMeterY(11811);
    QImage reference96(1, 1, QImage::Format_ARGB32_Premultiplied);
    reference96.setDotsPerMeterX(3780);
    reference96.setDotsPerMeterY(3780);
    TQuarvoImageDC painted(at300);
    TQuarvoRecordingDC recorded;
    const std::pair<TQuarvoDC*, const QImage*> devices[] = {{&painted, &at300}, {&recorded, &reference96}};
    for (const auto& [dc, device] : devices) {
        auto expectFresh = [&, dc = dc, device = device](const QFont& Font, const char* Step) {
            const QFontMetricsF fresh(Font, device);
            for (const QString& text : texts)
                EXPECT_EQ(dc->TextAdvance(text), fresh.horizontalAdvance(text))
                    << Step << " " << text.toStdString();
        };
        dc->SelectFont(small);
        expectFresh(small, "first font");
        dc->SelectFont(large);
        expectFresh(large, "larger font");
        const int level = dc->SaveDC();
        dc->SelectFont(bold);
        expectFresh(bold, "bold font");
        dc->RestoreDC(level);
        expectFresh(large, "restored");
        dc->SelectFont(small);
        expectFresh(small, "back to the first");
    }
    // The same font measures differently at the two resolutions.
    painted.SelectFont(large);
    recorded.SelectFont(large);
    EXPECT_GT(painted.TextAdvance(QStringLiteral("sand,")),
              2 * recorded.TextAdvance(QStringLiteral("sand,")));
}

// The measuring contexts share what they measured: two alive at once, each
// with its own font selected and measuring in turn, each measure what a
// fresh measure of its own font gives, also the widths of TextExtent, and a
// context made after both were freed still measures its own font.
TEST(DeviceContextState, MeasuringContextsSideBySideKeepTheirOwnFonts)
{
    QFont narrow(QStringLiteral("DejaVu Sans"));
    narrow.setPixelSize(11);
    QFont wide = narrow;
    wide.setPixelSize(37);
    wide.setBold(true);
    QImage reference96(1, 1, QImage::Format_ARGB32_Premultiplied);
    reference96.setDotsPerMeterX(3780);
    reference96.setDotsPerMeterY(3780);
    const QFontMetricsF narrowFresh(narrow, &reference96);
    const QFontMetricsF wideFresh(wide, &reference96);
    const QStringList texts{QStringLiteral("clay, silty"), QStringLiteral("B12"),
                            QStringLiteral("clay, silty")};
    {
        const std::unique_ptr<TQuarvoDC> first = CreateScreenInfoDC();
        first->SelectFont(narrow);
        const std::unique_ptr<TQuarvoDC> second = CreateScreenInfoDC();
        second->SelectFont(wide);
        for (const QString& text : texts) {
            EXPECT_EQ(first->TextAdvance(text), narrowFresh.horizontalAdvance(text)) << text.toStdString();
            EXPECT_EQ(second->TextAdvance(text), wideFresh.horizontalAdvance(text)) << text.toStdString();
            EXPECT_EQ(first->TextExtent(text).width(), int(std::ceil(narrowFresh.horizontalAdvance(text))));
            EXPECT_EQ(second->TextExtent(text).width(), int(std::ceil(wideFresh.horizontalAdvance(text))));
        }
        // A font changed on one leaves the other's alone.
        first->SelectFont(wide);
        second->SelectFont(narrow);
        EXPECT_EQ(first->TextAdvance(texts[1]), wideFresh.horizontalAdvance(texts[1]));
        EXPECT_EQ(second->TextAdvance(texts[1]), narrowFresh.horizontalAdvance(texts[1]));
    }
    const std::unique_ptr<TQuarvoDC> later = CreateScreenInfoDC();
    later->SelectFont(narrow);
    EXPECT_EQ(later->TextAdvance(texts[0]), narrowFresh.horizontalAdvance(texts[0]));
}

TEST(DeviceContextState, AWindowsPaintsShareTheirAdvancesFontByFont)
{
    // One paint after the other through a store the window keeps: what
    // the first measured, the next reads.
    TQuarvoAdvanceMemo::TStore store;
    QImage surface(10, 10, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const double fresh = QFontMetricsF(font, &surface).horizontalAdvance(QStringLiteral("sand"));
    {
        TQuarvoImageDC first(surface);
        first.ShareAdvances(store);
        first.SelectFont(font);
        EXPECT_EQ(first.TextAdvance(QStringLiteral("sand")), fresh);
        // The width of the extent comes from the same advance.
        EXPECT_EQ(first.TextExtent(QStringLiteral("sand")).width(), int(std::ceil(fresh)));
    }
    ASSERT_EQ(store.count(font), 1u);
    EXPECT_EQ(store[font]->value(QStringLiteral("sand")), fresh);
    // A stored advance is read, not measured again; another font measures.
    store[font]->insert(QStringLiteral("sand"), 99.5);
    QFont bold = font;
    bold.setBold(true);
    TQuarvoImageDC next(surface);
    next.ShareAdvances(store);
    next.SelectFont(font);
    EXPECT_EQ(next.TextAdvance(QStringLiteral("sand")), 99.5);
    next.SelectFont(bold);
    EXPECT_EQ(next.TextAdvance(QStringLiteral("sand")),
              QFontMetricsF(bold, &surface).horizontalAdvance(QStringLiteral("sand")));
    // Back and forth between two fonts (a text selects its font and gives
    // the old one back): each measure is its own font's.
    for (int i = 0; i < 3; ++i) {
        next.SelectFont(font);
        EXPECT_EQ(next.TextAdvance(QStringLiteral("sand")), 99.5);
        next.SelectFont(bold);
        EXPECT_EQ(next.TextAdvance(QStringLiteral("W")),
                  QFontMetricsF(bold, &surface).horizontalAdvance(QStringLiteral("W")));
    }
    // The store keeps a bounded number of fonts and still answers right.
    for (int size = 5; size < 5 + int(TQuarvoAdvanceMemo::kMaxFonts) + 10; ++size) {
        QFont f = font;
        f.setPixelSize(size);
        next.SelectFont(f);
        EXPECT_EQ(next.TextAdvance(QStringLiteral("W")),
                  QFontMetricsF(f, &surface).horizontalAdvance(QStringLiteral("W")));
    }
    EXPECT_LE(store.size(), TQuarvoAdvanceMemo::kMaxFonts);
}

TEST(DeviceContextState, PensBecomeQtPensWithThePlatformsConventions)
{
    const QPen cosmetic = TQuarvoPainterDC::QtPenOf(TQuarvoPen::Cosmetic(PS_DASH, WinRGB(255, 0, 0)));
    EXPECT_TRUE(cosmetic.isCosmetic());
    EXPECT_EQ(cosmetic.capStyle(), Qt::FlatCap);
    EXPECT_EQ(cosmetic.dashPattern(), QList<qreal>({18, 6}));
    EXPECT_EQ(cosmetic.color(), QColor(255, 0, 0));
    const QPen dotted = TQuarvoPainterDC::QtPenOf(TQuarvoPen::Cosmetic(PS_DASHDOTDOT, 0));
    EXPECT_EQ(dotted.dashPattern(), QList<qreal>({9, 3, 3, 3, 3, 3}));
    // Geometric: round caps and joins, dashes in pen widths.
    const QPen wide = TQuarvoPainterDC::QtPenOf(TQuarvoPen::Geometric(PS_USERSTYLE, 4, 0, {12, 4, 2}));
    EXPECT_EQ(wide.widthF(), 4);
    EXPECT_EQ(wide.capStyle(), Qt::RoundCap);
    EXPECT_EQ(wide.joinStyle(), Qt::RoundJoin);
    // An odd list repeats once, as the platform repeats it.
    EXPECT_EQ(wide.dashPattern(), QList<qreal>({3, 1, 0.5, 3, 1, 0.5}));
    EXPECT_EQ(TQuarvoPainterDC::QtPenOf(TQuarvoPen::Null()).style(), Qt::NoPen);
    EXPECT_TRUE(TQuarvoPen::Create(PS_SOLID, 1, 0) == TQuarvoPen::Cosmetic(PS_SOLID, 0));
    EXPECT_TRUE(TQuarvoPen::Create(PS_SOLID, 3, 0).IsGeometric);
    // Colours keep red in the low byte.
    EXPECT_EQ(WinColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(QColorToWinColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    EXPECT_EQ(ResolveWinColor(0x12345678), 0x345678u);
    EXPECT_EQ(ResolveWinColor(kWinSystemColorFlag | 200), kWinBlack);
}

}  // namespace
