/*
 * Checks the world-to-device mapping on small systems whose scales can be worked out by hand:
 * set-up and fitting, conversions, pixel stepping, aspect fits, then figures and the page frame.
 * Figures go to a recording context that yields text lines for the device calls, so those tests
 * compare call lists instead of pixels. Setting up a system also writes W2Pix, which outlives the
 * object, so a test that reads it first sets up a system of its own. Constructor arguments run
 * world x1, y1, x2, y2, then the device values in the same order.
 */
#include "graphics/basic/TWO_System.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Both ends serve as expected results for clamped conversions and as device positions where
// widening outwards has no room.
constexpr qint32 kInt32Max = std::numeric_limits<qint32>::max();
constexpr qint32 kInt32Min = std::numeric_limits<qint32>::min();

// Device lengths are tenths of a millimetre, so 1000 units are 0.1 m and 234567.8 / 0.1 gives p.
// Lengths of 999 and 1001 units give q and r, the scales one unit to either side.
TEST(WorldSystem, RoundedMapScaleRoundsToWhatOneDeviceUnitResolves)
{
    // p 2345678, q 2348026, r 2343335: the neighbours differ by 2348, four digits.
    EXPECT_EQ(RoundedMapScale(1000, 234567.8), 2350000);
    // A device of 1 unit has no shorter neighbour; q is p then.
    EXPECT_EQ(RoundedMapScale(1, 0.01), 100);
    // Degenerate lengths divide by nothing.
    for (double length : {0.0, -1.0, -5.0})
        EXPECT_TRUE(std::isfinite(RoundedMapScale(length, 1000))) << length;
    // Digits 4 rounds 234.5678 to 235 and scales back by 10000.
    EXPECT_EQ(RoundToDigits(2345678, 4), 2350000);
    EXPECT_EQ(RoundToDigits(2.5, 0), 2);  // halves to even
}

struct TFitCase {
    const char* name;
    double x2w, y1w;  // the world (0, y1w)-(x2w, 0)
    FitType fit;
    TIntRect device;  // WorldVX1, WorldVY2, WorldVX2, WorldVY1 afterwards
    // Expected on both axes: fitting gives each the coarser of the two unfitted scales.
    double scale;
};

TEST(WorldSystem, FittingShrinksTheDeviceAlongOneAxisWithTheYAsymmetry)
{
    // A 200 x 200 device rectangle (0, 200)-(200, 0).
    const TFitCase cases[] = {
        // A wide world: x is the coarser axis, the height shrinks.
        {"wide centre", 100, 50, Center, {0, 50, 200, 150}, 0.5},
        {"wide left lower keeps VY2", 100, 50, LeftLower, {0, 0, 200, 100}, 0.5},
        {"wide right upper keeps VY1", 100, 50, RightUpper, {0, 100, 200, 200}, 0.5},
        {"wide unfit keeps the device", 100, 50, UnFit, {0, 0, 200, 200}, 0.5},
        // A tall world: y is the coarser axis, the width shrinks.
        {"tall centre", 50, 100, Center, {50, 0, 150, 200}, 0.5},
        {"tall left lower", 50, 100, LeftLower, {0, 0, 100, 200}, 0.5},
        {"tall right upper", 50, 100, RightUpper, {100, 0, 200, 200}, 0.5},
    };
    for (const TFitCase& c : cases) {
        const TWO_System world(0, c.y1w, c.x2w, 0, 0, 200, 200, 0, true, c.fit);
        EXPECT_EQ(world.ViewPortRectangle(), c.device) << c.name;
        // The scale is checked for UnFit too: that case leaves the device rectangle at 200 x 200
        // yet still takes 0.5 on both axes.
        EXPECT_DOUBLE_EQ(world.WorldXS, c.scale) << c.name;
        EXPECT_DOUBLE_EQ(world.WorldYS, c.scale) << c.name;
    }
    // Without fitting both scales stay.
    const TWO_System plain(0, 50, 100, 0, 0, 200, 200, 0, false, Center);
    EXPECT_DOUBLE_EQ(plain.WorldXS, 0.5);
    EXPECT_DOUBLE_EQ(plain.WorldYS, 0.25);
}

TEST(WorldSystem, DegenerateRangesAreWidenedNeverDividedBy)
{
    // World and device ranges are all empty here. x widens by +1 and y by -1 on both sides, so
    // each scale is 1 / 1 or -1 / -1 and stays positive.
    const TWO_System world(5, 5, 5, 5, 10, 10, 10, 10, false, UnFit);
    EXPECT_EQ(world.WorldVX2, 11);
    EXPECT_EQ(world.WorldVY2, 9);
    EXPECT_EQ(world.WorldX2, 6);
    EXPECT_EQ(world.WorldY2, 4);
    EXPECT_TRUE(std::isfinite(world.WorldXS) && world.WorldXS != 0);
    EXPECT_TRUE(std::isfinite(world.WorldYS) && world.WorldYS != 0);
    // At the end of the 32-bit range the widening goes inwards.
    const TWO_System edge(0, 1, 1, 0, kInt32Max, kInt32Min, kInt32Max, kInt32Min, false, UnFit);
    EXPECT_EQ(edge.WorldVX2, kInt32Max - 1);
    EXPECT_EQ(edge.WorldVY2, kInt32Min + 1);
}

TEST(WorldSystem, W2PixIsTwoDevicePixelsInWorldUnitsAndNeverZero)
{
    // x scale (world units per pixel) -> W2Pix.
    const struct {
        double scale;
        qint32 w2pix;
    } cases[] = {{0.25, 2}, {0.3, 1}, {0.2, 2}, {0.75, 2}, {1.0, 2}, {10.0, 20}};
    for (const auto& c : cases) {
        // The object is needed for its set-up alone, which writes W2Pix from a world 100 * scale
        // wide on 100 pixels.
        TWO_System world(0, 100, 100 * c.scale, 0, 0, 100, 100, 0, false, UnFit);
        EXPECT_EQ(W2Pix(), c.w2pix) << c.scale;
    }
}

TEST(WorldSystem, ConversionsRoundHalvesToEvenAndStayWithin32Bits)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // 2970 lies beyond the page width and -7 before its origin: the conversions extend the mapping
    // past the page and do not clip to it.
    for (double v : {0.0, 1.0, 1050.0, 2100.0, 2970.0, -7.0}) {
        EXPECT_EQ(page.ConWX(v), qint32(v));
        EXPECT_EQ(page.ConWY(v), qint32(v));
        EXPECT_EQ(page.ConXW(qint32(v)), v);
        EXPECT_EQ(page.ConYW(qint32(v)), v);
    }
    EXPECT_EQ(page.ViewPortRectangle(), (TIntRect{0, 0, 2100, 2970}));
    EXPECT_EQ(page.ConWX(0.5), 0);
    EXPECT_EQ(page.ConWX(1.5), 2);
    EXPECT_EQ(page.ConWX(2.5), 2);
    // The conversions round as std::nearbyint, also next to the halves, for
    // negative values and where doubles hold no fractions any more.
    const auto nearby = [](double V) {
        // Mirrors the clamping of ToDevice around the library rounding. On this page the x scale
        // is 1 and the x offset 0, so the input reaches the rounding step unchanged.
        const double r = std::nearbyint(V);
        return r >= 2147483647.0 ? kInt32Max : (r <= -2147483648.0 ? kInt32Min : qint32(r));
    };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and truncating would
    // turn it into 1. The values around 4503599627370496 (2^52) sit on either side of the point
    // where RoundToWhole returns its argument untouched, and 2147483647.5 rounds up past the
    // 32-bit end and must clamp.
    for (double v : {-0.5,
                     -1.5,
                     -2.5,
                     -3.5,
                     3.5,
                     4.5,
                     0.49999999999999994,
                     -0.49999999999999994,
                     2.5000000000000004,
                     -2.5000000000000004,
                     1e9 + 0.5,
                     1e9 + 1.5,
                     -1e9 - 0.5,
                     2147483646.5,
                     2147483647.5,
                     -2147483648.5,
                     -2147483647.5,
                     4503599627370495.5,
                     4503599627370497.0,
                     -4503599627370495.5,
                     1e300,
                     -1e300})
        EXPECT_EQ(page.ConWX(v), nearby(v)) << std::fixed << v;
    // 1e12 fits in 64 bits but not in 32, whereas 1e300 exceeds both, so the limit has to hold
    // before any conversion to an integer. NaN compares false with everything and needs its own
    // result, 0.
    EXPECT_EQ(page.ConWS(1e12), kInt32Max);
    EXPECT_EQ(page.ConWS(-1e12), kInt32Min);
    EXPECT_EQ(page.ConWS(1e300), kInt32Max);
    EXPECT_EQ(page.ConWS(std::nan("")), 0);
    EXPECT_EQ(page.ConWX(1e20), kInt32Max);
    EXPECT_EQ(page.ConWY(-1e20), kInt32Min);
    // The smaller of the two axes.
    const TWO_System stretched(0, 100, 100, 0, 0, 50, 200, 0, false, UnFit);
    // The scales are 100 / 200 = 0.5 along x and 100 / 50 = 2 along y, so a length of 10 is 20
    // pixels or 5, and the smaller counts. ConToW uses the x scale alone: 4 * 0.5 = 2.
    EXPECT_EQ(stretched.ConWS(10), 5);
    EXPECT_EQ(stretched.ConToW(4), 2);
    EXPECT_EQ(TWO_System::ConWYDXF(12.5), -12.5);
    EXPECT_EQ(TWO_System::ConWXDXF(12.5), 12.5);
    // Each corner in its own slot.
    EXPECT_EQ(stretched.ConWRect({10, 20, 30, 40}), (TIntRect{20, 10, 60, 20}));
    // The way back is exact because no corner needed rounding: y 20 became (20 - 100) / 2 + 50 =
    // 10, and 10 returns to 20.
    EXPECT_EQ(stretched.ConRectWI({20, 10, 60, 20}), (TIntRect{10, 20, 30, 40}));
    const TGisExtent e = stretched.ConWGisExt(10, 20, 30, 40);
    EXPECT_EQ(e.XMin, 20);
    EXPECT_EQ(e.YMin, 10);
    EXPECT_EQ(e.XMax, 60);
    EXPECT_EQ(e.YMax, 20);
}

TEST(WorldSystem, CalulateWorldPixStepsWholeUnitsUntilThePixelsAreReached)
{
    // 10 world units per device pixel.
    const TWO_System coarse(0, 1000, 1000, 0, 0, 100, 100, 0, false, UnFit);
    EXPECT_EQ(coarse.CalulateWorldPix(100, 0, 0), 100);
    EXPECT_EQ(coarse.CalulateWorldPix(100, 2, 0), 115);  // 11.5 rounds to 12
    EXPECT_EQ(coarse.CalulateWorldPix(100, -2, 0), 85);  // 8.5 rounds to 8
    // Along y the offset is added after rounding: 115 gives (115 - 1000) / 10 = -88.5, to even
    // -88, plus 100 is 12, two pixels on from 10.
    EXPECT_EQ(coarse.CalulateWorldPix(100, 2, 1), 115);
    // 10 pixels per world unit: one unit is enough.
    const TWO_System fine(0, 10, 10, 0, 0, 100, 100, 0, false, UnFit);
    // The result may overshoot: 5 lies at pixel 50 and 6 already at 60, although 3 pixels were
    // asked for.
    EXPECT_EQ(fine.CalulateWorldPix(5, 3, 0), 6);
    // On a negative scale the world value steps the other way.
    const TWO_System up(0, 1000, 1000, 0, 0, 0, 100, 100, false, UnFit);
    ASSERT_LT(up.WorldYS, 0);
    // The scale is -10, so 500 lies at pixel 50, and reaching 52 means going down to 485, where
    // 51.5 rounds to 52.
    EXPECT_EQ(up.CalulateWorldPix(500, 2, 1), 485);
    // A very coarse scale is not walked unit by unit (and gives the same value).
    const TWO_System huge(0, 1e10, 1e10, 0, 0, 100, 100, 0, false, UnFit);
    // One pixel is 100000000 world units. At 50000000 the position is 0.5, which rounds to even 0,
    // so one more unit is needed.
    EXPECT_EQ(huge.CalulateWorldPix(0, 1, 0), 50000001);
    // The 32-bit end stops the search.
    EXPECT_EQ(huge.CalulateWorldPix(kInt32Max - 5, 1000, 0), kInt32Max);
    TIntRect r{100, 100, 200, 200};
    // Edges stop at the first whole unit that rounds to the next pixel: 95 gives 9.5 and stays at
    // 10, 94 gives 9; 205 gives 20.5 and stays at 20, 206 gives 21.
    coarse.InflateRect(r, -1, -1, 1, 1);
    EXPECT_EQ(r, (TIntRect{94, 94, 206, 206}));
}

TEST(WorldSystem, AspectFitsOfRectanglesAndExtents)
{
    TIntRect r{0, 0, 200, 200};
    // Sets W2Pix to 8 (400 / 100 = 4 units per pixel), the value that the fit below must leave
    // alone.
    TWO_System screen(0, 100, 400, 0, 0, 100, 100, 0, false, UnFit);
    const qint32 w2pix = W2Pix();
    // Height comes before width in the argument list: 50 high by 100 wide turns the square into a
    // band 100 high.
    FitRectToAspect(50, 100, r);
    EXPECT_EQ(r, (TIntRect{0, 50, 200, 150}));
    // Fitting a picture is no drawing: the screen's minimum size stays.
    EXPECT_EQ(W2Pix(), w2pix);
    TIntRect left{0, 0, 200, 200};
    FitRectToAspectAligned(100, 50, LeftLower, left);
    EXPECT_EQ(left, (TIntRect{0, 0, 100, 200}));

    double x1, x2, y1, y2;
    // The four results are uninitialised up to here, so the checks after the false return also
    // show that the input extent is copied out on failure.
    EXPECT_FALSE(FitExtentToAspect(5, 5, 0, 10, 200, 100, x1, x2, y1, y2));
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 10);
    EXPECT_FALSE(FitExtentToAspect(0, 10, 3, 3, 200, 100, x1, x2, y1, y2));
    // A square extent on a wide device gets a wider x range about its middle.
    ASSERT_TRUE(FitExtentToAspect(0, 100, 0, 100, 200, 100, x1, x2, y1, y2));
    // The x range doubles to match the 2 to 1 device and stays centred on 50.
    EXPECT_EQ(x1, -50);
    EXPECT_EQ(x2, 150);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 100);
    // On a tall device the y range grows.
    ASSERT_TRUE(FitExtentToAspect(0, 100, 0, 100, 100, 200, x1, x2, y1, y2));
    EXPECT_EQ(y1, -50);
    EXPECT_EQ(y2, 150);
    EXPECT_FALSE(FitExtentToAspect(0, 100, 0, 100, 0, 200, x1, x2, y1, y2));

    qint32 shade = 1;
    UpdateShadeFactor(64000, shade);
    EXPECT_EQ(shade, 3);
    // The sign is dropped and the largest coordinate decides: 100000 / 32000 truncates to 3, plus
    // 1 is 4.
    UpdateShadeFactorRect({-100000, 0, 10, 10}, shade);
    EXPECT_EQ(shade, 4);
    UpdateShadeFactor(1e300, shade);
    EXPECT_EQ(shade, kInt32Max);
}

// The figures as the device context receives them, on the identity of a page.
TEST(WorldSystem, BoxesInTheRowsOfAnotherBoxAreTheirOwnBoxes)
{
    // A layer's columns share its top and bottom: the box of each column in
    // the rows of the first is the box RectangleBox gives it, on a scaled,
    // flipped and a clamping system, for columns given either way round.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    const TWO_System flipped(0, 3000, 9000, 0, 0, 3508, 2480, 0, true, Center);
    // 2000000000 pixels per world unit, so 1.5 already passes the 32-bit end and the clamped edges
    // are compared as well.
    const TWO_System huge(0, 0, 1, 1, 0, 0, 2000000000, 2000000000, false, UnFit);
    const struct {
        const TWO_System* World;
        double Top, Bottom;
    } layers[] = {{&page, 10, 70}, {&flipped, 1250, 1310}, {&flipped, 1310.5, 1250.25}, {&huge, 0.25, 1.5}};
    const double columns[][2] = {{0, 200}, {200, 133}, {57.5, 58.5}, {-10, 8999}, {1.25, 1.75}};
    for (const auto& l : layers) {
        // Any columns would do here, since RectangleBoxInRows takes just Top and Bottom from this
        // box.
        const TIntRect rows = l.World->RectangleBox(0, l.Top, 1, l.Bottom);
        for (const auto& c : columns)
            EXPECT_EQ(l.World->RectangleBoxInRows(c[0], c[1], rows),
                      l.World->RectangleBox(c[0], l.Top, c[1], l.Bottom))
                << l.Top << " " << c[0] << " " << c[1];
    }
}

TEST(WorldSystem, FiguresReachTheDeviceWithTheirEdgeConventions)
{
    // One unit is one pixel, so the numbers in the expected calls can be read straight from the
    // arguments.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // Boxes gain one pixel at right and bottom, but radial points and corner ellipse sizes do not.
    // The circle of radius 3 about 5 spans 2 to 8 and so ends at 9. Each corner mark starts 3
    // pixels from its corner and ends 4 pixels beyond it on the other edge.
    const struct {
        const char* name;
        std::function<void(TQuarvoDC&)> draw;
        QStringList expected;
    } cases[] = {
        {"rectangle includes right and bottom",
         [&](TQuarvoDC& dc) { page.Rectangle(dc, 10, 10, 20, 15); },
         {"Rectangle(10,10,21,16)"}},
        {"integer rectangle",
         [&](TQuarvoDC& dc) {
             page.Rectangle(dc, TIntRect{1, 2, 3, 4});
         },
         {"Rectangle(1,2,4,5)"}},
        {"ellipse", [&](TQuarvoDC& dc) { page.Ellipse(dc, 10, 10, 20, 15); }, {"Ellipse(10,10,21,16)"}},
        {"round rectangle",
         [&](TQuarvoDC& dc) { page.RoundRectangle(dc, 0, 0, 9, 9, 4, 2); },
         {"RoundRect(0,0,10,10,4,2)"}},
        {"line", [&](TQuarvoDC& dc) { page.Line(dc, 1, 2, 3, 4); }, {"LineTo(1,2,3,4)"}},
        {"arc box and radial points",
         [&](TQuarvoDC& dc) { page.Arc(dc, 0, 0, 200, 100, 150, 0, 100, 0); },
         {"Arc(0,0,201,101,150,0,100,0)"}},
        {"pie", [&](TQuarvoDC& dc) { page.Pie(dc, 0, 0, 10, 10, 1, 2, 3, 4); }, {"Pie(0,0,11,11,1,2,3,4)"}},
        {"chord",
         [&](TQuarvoDC& dc) { page.Chord(dc, 0, 0, 10, 10, 1, 2, 3, 4); },
         {"Chord(0,0,11,11,1,2,3,4)"}},
        {"circle", [&](TQuarvoDC& dc) { page.Circle(dc, 5, 5, 3); }, {"Ellipse(2,2,9,9)"}},
        {"circle of radius 0 is one pixel",
         [&](TQuarvoDC& dc) { page.Circle(dc, 5, 5, 0.2); },
         {"LineTo(5,5,6,6)"}},
        {"tick of two points",
         [&](TQuarvoDC& dc) { page.Anstrich(dc, 2, 0, 0, 1, 1, 2, 2, 3, 3); },
         {"Polyline(0,0,1,1)"}},
        {"tick of three points",
         [&](TQuarvoDC& dc) { page.Anstrich(dc, 3, 0, 0, 1, 1, 2, 2, 3, 3); },
         {"Polyline(0,0,1,1,2,2)"}},
        {"tick of four points",
         [&](TQuarvoDC& dc) { page.Anstrich(dc, 4, 0, 0, 1, 1, 2, 2, 3, 3); },
         {"Polyline(0,0,1,1,2,2,3,3)"}},
        {"triangle up filled",
         [&](TQuarvoDC& dc) { page.Dreieck(dc, 50, 50, 10, 20, 1, true); },
         {"Polygon(50,50,60,30,40,30)"}},
        {"triangle left",
         [&](TQuarvoDC& dc) { page.Dreieck(dc, 50, 50, 10, 20, 2, true); },
         {"Polygon(50,50,30,40,30,60)"}},
        {"triangle down",
         [&](TQuarvoDC& dc) { page.Dreieck(dc, 50, 50, 10, 20, 3, true); },
         {"Polygon(50,50,60,70,40,70)"}},
        {"triangle right outlined",
         [&](TQuarvoDC& dc) { page.Dreieck(dc, 50, 50, 10, 20, 0, false); },
         {"Polyline(50,50,70,40,70,60,50,50)"}},
        {"half triangle",
         [&](TQuarvoDC& dc) { page.HalfDreieck(dc, 10, 50, 10, 20, true); },
         {"Polygon(10,50,20,30,10,30)"}},
        {"half triangle outlined",
         [&](TQuarvoDC& dc) { page.HalfDreieck(dc, 10, 50, 10, 20, false); },
         {"Polyline(10,50,20,30,10,30,10,50)"}},
        {"quadrilateral",
         [&](TQuarvoDC& dc) { page.Viereck(dc, 0, 0, 4, 0, 4, 4, 0, 4, false); },
         {"Polyline(0,0,4,0,4,4,0,4,0,0)"}},
        {"corner marks",
         [&](TQuarvoDC& dc) { page.RectangleEdges(dc, 10, 10, 50, 40, 3); },
         {"Polyline(10,13,10,10,14,10)", "Polyline(47,10,50,10,50,14)", "Polyline(50,37,50,40,46,40)",
          "Polyline(13,40,10,40,10,36)"}},
        {"selection handles of two corners",
         [&](TQuarvoDC& dc) {
             // Bits 1 and 2 select two corners. A half width of 2 around (50, 10) covers 48 to 52
             // and 8 to 12, plus one for the exclusive edges. The handles are expected in
             // ascending bit order.
             page.DrawSelectionPoints(dc, {10, 10, 50, 40}, 2,
                                      SelectionCorner(src_TopRight) | SelectionCorner(src_BottomLeft));
         },
         {"Rectangle(48,8,53,13)", "Rectangle(8,38,13,43)"}},
    };
    for (const auto& c : cases) {
        // A fresh context for each case keeps the lines of earlier figures out of the comparison.
        TQuarvoRecordingDC dc;
        c.draw(dc);
        EXPECT_EQ(dc.Lines(), c.expected) << c.name;
    }
}

TEST(WorldSystem, PageFrameHasATwoPixelShadowRightAndBelow)
{
    const TWO_System world(0, 100, 100, 0, 10, 110, 110, 10, false, UnFit);
    TQuarvoRecordingDC dc;
    world.DrawWorldPage(dc);
    // The closed frame comes first, then two lines for the right side and two for the bottom. The
    // first line of each pair runs along the frame's own edge at 110, the second at 111.
    EXPECT_EQ(dc.Lines(),
              QStringList({"Polyline(10,10,110,10,110,110,10,110,10,10)", "LineTo(110,11,110,110)",
                           "LineTo(111,11,111,110)", "LineTo(11,110,112,110)", "LineTo(12,111,112,111)"}));
}

TEST(WorldSystem, AnOutputOtherThanTheScreenGivesTheScreensW2PixBack)
{
    // The screen: 2 world units per pixel, W2Pix 4.
    const TWO_System screen(0, 200, 200, 0, 0, 100, 100, 0, false, UnFit);
    ASSERT_EQ(W2Pix(), 4);
    {
        // The context comes before the system on purpose: the value to give back has to be kept
        // before the set-up overwrites it with 2.
        TQuarvoImageDC image(QSize(100, 100), 600);
        const TWO_System fine(0, 10, 10, 0, 0, 100, 100, 0, false, UnFit);
        EXPECT_EQ(W2Pix(), 2);
        fine.Rectangle(image, 1, 1, 5, 5);
    }
    EXPECT_EQ(W2Pix(), 4);
    {
        // Declared ahead of the context, the buffer is destroyed after it and stays available
        // while the output is being finished.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        TQuarvoPdfDC output(pdf, QSizeF(20, 20));
        const TWO_System print(0, 200, 200, 0, 0, 1000, 1000, 0, false, UnFit);
        EXPECT_EQ(W2Pix(), 2);
    }
    EXPECT_EQ(W2Pix(), 4);
    {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        TQuarvoSvgDC output(svg, QSizeF(20, 20));
        const TWO_System print(0, 2000, 2000, 0, 0, 100, 100, 0, false, UnFit);
        EXPECT_EQ(W2Pix(), 40);
    }
    EXPECT_EQ(W2Pix(), 4);
    // The screen's own drawing contexts keep what their set-ups write.
    {
        QImage buffer(10, 10, QImage::Format_ARGB32_Premultiplied);
        TQuarvoScreenDC back(buffer);
        const TWO_System repaint(0, 60, 60, 0, 0, 10, 10, 0, false, UnFit);
    }
    // 60 / 10 = 6 units per pixel gives 12, and it remains after the block because a screen
    // context restores nothing.
    EXPECT_EQ(W2Pix(), 12);
}

}  // namespace
