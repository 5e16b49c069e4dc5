/*
 * Maps world coordinates to device pixels and draws figures through that mapping. Setup stores
 * both ranges and a scale for each axis in world units per device unit, and can shrink the device
 * range so that both scales match in size. The drawing methods convert their points, then add
 * pixel offsets on the device side, limiting those sums to 32 bits. Each Setup also overwrites the
 * process-wide W2Pix value, which TW2PixGuard can keep and restore. The free functions at the end
 * fit rectangles and extents to a shape and round map scales.
 */
#include "graphics/basic/TWO_System.h"

#include "graphics/basic/TQuarvoDC.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// Shared by all TWO_System objects: the latest Setup decides its value. It stays 0 until the first
// one runs.
qint32 GW2Pix = 0;

double SignOf(double S)
{
    // Zero counts as positive, so multiplying by this sign never wipes out a scale.
    return S >= 0 ? 1.0 : -1.0;
}

// Rounded to the nearest integer (halves to even) and kept within 32 bits.
qint32 RoundDeviceInt32(double V)
{
    const double r = std::nearbyint(V);
    // Only NaN differs from itself; it becomes 0. The range is checked before the cast because
    // converting an out-of-range double to an integer is undefined in C++.
    if (!(r == r)) return 0;
    if (r >= 2147483647.0) return std::numeric_limits<qint32>::max();
    if (r <= -2147483648.0) return std::numeric_limits<qint32>::min();
    return qint32(r);
}

// A 64-bit device value kept within 32 bits.
qint32 ClampDeviceInt32(qint64 V)
{
    return qint32(
        std::clamp<qint64>(V, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// A device value moved by a few pixels, kept within 32 bits.
qint32 MovedDevice(qint32 V, qint64 D)
{
    // The sum is formed in 64 bits, so a coordinate at the end of the 32-bit range stays there
    // instead of wrapping to the other side.
    return ClampDeviceInt32(qint64(V) + D);
}

}  // namespace

qint32 W2Pix()
{
    return GW2Pix;
}

// Takes the value at construction and writes it back when the scope ends, also when an exception
// leaves it.
TW2PixGuard::TW2PixGuard() : FKept(GW2Pix) {}

TW2PixGuard::~TW2PixGuard()
{
    GW2Pix = FKept;
}

// ---- Set-up ----------------------------------------------------------------------------------

TWO_System::TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V,
                       qint32 Y2V, bool Fitting, FitType WhatFit)
{
    Setup(X1W, Y1W, X2W, Y2W, X1V, Y1V, X2V, Y2V, Fitting, WhatFit);
}

TWO_System TWO_System::CreatePage(qint32 PageFX, qint32 PageFY)
{
    // World and device ranges are equal on both axes, so both scales are 1. That holds for a size
    // of 0 as well, since Setup then widens both ranges by the same step.
    return TWO_System(0, PageFY, PageFX, 0, 0, PageFY, PageFX, 0, false, UnFit);
}

void TWO_System::Setup(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V,
                       qint32 Y2V, bool Fitting, FitType WhatFit)
{
    // A range of width or height 0 is widened instead of divided by (at the
    // end of the 32-bit range inwards, so that it never wraps).
    if (X1V == X2V) X2V = X1V < std::numeric_limits<qint32>::max() ? X1V + 1 : X1V - 1;
    // Where x is widened upwards, y is widened downwards, in the device as well as in the world
    // range. If both are empty, the y scale is -1 / -1 = 1 and stays positive.
    if (Y1V == Y2V) Y2V = Y1V > std::numeric_limits<qint32>::min() ? Y1V - 1 : Y1V + 1;
    if (X1W == X2W) X2W = X1W + 1;
    if (Y1W == Y2W) Y2W = Y1W - 1;
    WorldX1 = X1W;
    WorldY1 = Y1W;
    WorldX2 = X2W;
    WorldY2 = Y2W;
    WorldVX1 = X1V;
    WorldVY1 = Y1V;
    WorldVX2 = X2V;
    WorldVY2 = Y2V;
    // World units per device unit: a world width of 1000 on 100 pixels gives 10. The device limits
    // are subtracted as doubles because their difference may not fit into 32 bits.
    WorldXS = (X2W - X1W) / (double(X2V) - double(X1V));
    WorldYS = (Y2W - Y1W) / (double(Y2V) - double(Y1V));
    if (Fitting && std::abs(WorldXS) != std::abs(WorldYS)) {
        if (std::abs(WorldYS) >= std::abs(WorldXS)) {
            // y is the coarser axis: the device width shrinks.
            const qint64 v =
                RoundDeviceInt32(std::abs((X2W - X1W) * (double(Y2V) - double(Y1V)) / (Y2W - Y1W)));
            // The length v is unsigned; d takes the sign of the scale, so the new limit is laid
            // off in the direction of that sign.
            const qint64 d = WorldXS >= 0 ? v : -v;
            switch (WhatFit) {
            case LeftLower: WorldVX2 = ClampDeviceInt32(qint64(WorldVX1) + d); break;
            case Center:
                WorldVX1 = ClampDeviceInt32(qint64(X1V) + ((qint64(X2V) - qint64(X1V)) - d) / 2);
                WorldVX2 = ClampDeviceInt32(qint64(WorldVX1) + d);
                break;
            case RightUpper: WorldVX1 = ClampDeviceInt32(qint64(WorldVX2) - d); break;
            case UnFit: break;
            }
            // The finer scale takes the size of the coarser one but keeps its own sign, and with
            // it the direction of the axis. This also happens for UnFit, where the device range
            // stays as it was.
            WorldXS = std::abs(WorldYS) * SignOf(WorldXS);
        } else {
            // x is the coarser axis: the device height shrinks. Along y
            // LeftLower keeps WorldVY2 and RightUpper keeps WorldVY1, which
            // callers see and rely on.
            const qint64 v =
                RoundDeviceInt32(std::abs((Y2W - Y1W) * (double(X2V) - double(X1V)) / (X2W - X1W)));
            const qint64 d = WorldYS >= 0 ? v : -v;
            switch (WhatFit) {
            case LeftLower: WorldVY1 = ClampDeviceInt32(qint64(WorldVY2) + d); break;
            case Center:
                // World 200 wide and 100 high (y from 100 to 0) on device x 0..100 and y 100..0
                // gives a height of 50. WorldVY1 becomes 100 - (100 - 50) / 2 = 75 and WorldVY2
                // becomes 25. WorldVY1 is computed first because the other limit is measured from
                // it.
                WorldVY1 = ClampDeviceInt32(qint64(Y1V) - ((qint64(Y1V) - qint64(Y2V)) - d) / 2);
                WorldVY2 = ClampDeviceInt32(qint64(WorldVY1) - d);
                break;
            case RightUpper: WorldVY2 = ClampDeviceInt32(qint64(WorldVY1) - d); break;
            case UnFit: break;
            }
            WorldYS = std::abs(WorldXS) * SignOf(WorldYS);
        }
    }
    GW2Pix = RoundDeviceInt32(ConToW(2));
    // On a fine scale the value can round to 0. The replacement keeps W2Pix from being 0 after any
    // set-up.
    if (GW2Pix == 0) GW2Pix = 2;
}

// ---- Conversions -----------------------------------------------------------------------------

qint32 TWO_System::ConWS(double S) const
{
    // Both quotients rounded and compared as 64-bit values; a length beyond
    // 32 bits (or beyond 64) is kept at the end of the range, never wrapped.
    auto steps = [](double V) -> qint64 {
        const double r = std::nearbyint(V);
        if (!(r == r)) return 0;
        // The limit lies just below 2^63, about 9.22e18, so the cast after the checks stays within
        // 64 bits.
        if (r >= 9.2e18) return std::numeric_limits<qint64>::max();
        if (r <= -9.2e18) return std::numeric_limits<qint64>::min();
        return qint64(r);
    };
    return ClampDeviceInt32(std::min(steps(S / WorldXS), steps(S / WorldYS)));
}

TIntRect TWO_System::ConWRect(const TIntRect& R) const
{
    // Each side is converted on its own without sorting. If an axis runs the other way on the
    // device, the result has Left above Right or Top above Bottom.
    return {ConWX(R.Left), ConWY(R.Top), ConWX(R.Right), ConWY(R.Bottom)};
}

TIntRect TWO_System::ConRectWI(const TIntRect& R) const
{
    // The way back from device to world gives fractions, which are rounded to whole world units. A
    // rectangle converted there and back may therefore differ slightly.
    return {RoundDeviceInt32(ConXW(R.Left)), RoundDeviceInt32(ConYW(R.Top)), RoundDeviceInt32(ConXW(R.Right)),
            RoundDeviceInt32(ConYW(R.Bottom))};
}

TGisExtent TWO_System::ConWGisExt(double XMin, double YMin, double XMax, double YMax) const
{
    // The results are whole device positions held as doubles. The minimum and maximum are not
    // exchanged when an axis is reversed.
    return {double(ConWX(XMin)), double(ConWY(YMin)), double(ConWX(XMax)), double(ConWY(YMax))};
}

// Finds the nearest world value whose device position has moved by at least PixelDifference. At a
// scale of 1 and a difference of 3, the steps 1 and 2 fall short and 4 reaches the target; halving
// between 3 and 4 then gives 3.
qint32 TWO_System::CalulateWorldPix(qint32 WorldValue, qint32 PixelDifference, int Direction) const
{
    if (PixelDifference == 0) return WorldValue;
    const bool alongX = Direction == 0;
    const double scale = alongX ? WorldXS : WorldYS;
    // Direction 0 means x, any other value y. Using the same conversion as the drawing methods
    // makes the result agree with their rounding.
    auto device = [&](qint64 v) -> qint64 { return alongX ? ConWX(double(v)) : ConWY(double(v)); };
    const qint64 target = qint64(device(WorldValue)) + PixelDifference;
    auto reached = [&](qint64 v) {
        const qint64 p = device(v);
        return PixelDifference > 0 ? p >= target : p <= target;
    };
    // Towards the target: with a positive scale a world step of +1 moves the
    // device position by +1/scale.
    const qint64 step = (PixelDifference > 0) == (scale > 0) ? 1 : -1;
    const qint64 lo = std::numeric_limits<qint32>::min();
    const qint64 hi = std::numeric_limits<qint32>::max();
    auto at = [&](qint64 k) { return std::clamp<qint64>(qint64(WorldValue) + step * k, lo, hi); };
    // The device position moves monotonically with the world value, so the
    // first step that reaches the target is found by doubling, then halving
    // (the same value as stepping one unit at a time, without its cost on a
    // coarse scale).
    qint64 k = 1;
    while (!reached(at(k))) {
        // The value has come to an end of the 32-bit range before reaching the target, so that end
        // is the answer. This also bounds the loop: after about 32 doublings one end is certain,
        // and step * k is still far from overflowing.
        if (at(k) == lo || at(k) == hi) return qint32(at(k));
        k *= 2;
    }
    // The step k / 2 was already tried and fell short, so the search starts right after it. For k
    // = 1 both limits are 1 and the loop below is skipped.
    qint64 first = k / 2 + 1;
    qint64 last = k;
    while (first < last) {
        const qint64 mid = first + (last - first) / 2;
        if (reached(at(mid)))
            last = mid;
        else
            first = mid + 1;
    }
    return qint32(at(last));
}

void TWO_System::InflateRect(TIntRect& Rect, qint32 InflateLeft, qint32 InflateTop, qint32 InflateRight,
                             qint32 InflateBottom) const
{
    // The four amounts are signed shifts of the device position, not margins outwards. To widen a
    // rectangle by 2 pixels on both sides, with left before right on the device, InflateLeft is -2
    // and InflateRight is 2.
    Rect.Left = CalulateWorldPix(Rect.Left, InflateLeft, 0);
    Rect.Top = CalulateWorldPix(Rect.Top, InflateTop, 1);
    Rect.Right = CalulateWorldPix(Rect.Right, InflateRight, 0);
    Rect.Bottom = CalulateWorldPix(Rect.Bottom, InflateBottom, 1);
}

// ---- Figures ---------------------------------------------------------------------------------

TIntRect TWO_System::RectangleBox(double X1, double Y1, double X2, double Y2) const
{
    // The extra pixel is added after the conversion, so it is one device pixel at any scale.
    // Device corners 10 and 20 give 10 and 21, for drawing calls that leave out the right and
    // bottom edge.
    return {ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1)};
}

TIntRect TWO_System::RectangleBoxInRows(double X1, double X2, const TIntRect& Rows) const
{
    // Rows holds device values already, so top and bottom are passed on without conversion or an
    // extra pixel.
    return {ConWX(X1), Rows.Top, MovedDevice(ConWX(X2), 1), Rows.Bottom};
}

void TWO_System::Rectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    const TIntRect b = RectangleBox(X1, Y1, X2, Y2);
    ActDC.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
}

void TWO_System::Rectangle(TQuarvoDC& ActDC, const TIntRect& R) const
{
    Rectangle(ActDC, R.Left, R.Top, R.Right, R.Bottom);
}

void TWO_System::Ellipse(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    ActDC.Ellipse(ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1));
}

void TWO_System::RoundRectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3,
                                double Y3) const
{
    // X3 and Y3 are lengths and go through ConWS. Both therefore use the smaller quotient of the
    // two axes, whichever axis they belong to.
    ActDC.RoundRect(ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1), ConWS(X3),
                    ConWS(Y3));
}

void TWO_System::Line(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    ActDC.MoveTo(ConWX(X1), ConWY(Y1));
    ActDC.LineTo(ConWX(X2), ConWY(Y2));
}

void TWO_System::Anstrich(TQuarvoDC& ActDC, int C, double X1, double Y1, double X2, double Y2, double X3,
                          double Y3, double X4, double Y4) const
{
    // C is the number of points to use. Two are drawn even when C is smaller, and any value above
    // 3 uses all four. The line is not closed.
    QPolygon points;
    points << QPoint(ConWX(X1), ConWY(Y1)) << QPoint(ConWX(X2), ConWY(Y2));
    if (C >= 3) points << QPoint(ConWX(X3), ConWY(Y3));
    if (C > 3) points << QPoint(ConWX(X4), ConWY(Y4));
    ActDC.Polyline(points);
}

void TWO_System::Pie(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                     double X4, double Y4) const
{
    // The first two points span the box of the ellipse and get the extra pixel at its far corner.
    // The last two are plain positions that limit the sector, so they are converted without it.
    // Arc and Chord follow the same scheme.
    ActDC.Pie(ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1), ConWX(X3),
              ConWY(Y3), ConWX(X4), ConWY(Y4));
}

void TWO_System::Arc(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                     double X4, double Y4) const
{
    ActDC.Arc(ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1), ConWX(X3),
              ConWY(Y3), ConWX(X4), ConWY(Y4));
}

void TWO_System::Chord(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                       double X4, double Y4) const
{
    ActDC.Chord(ConWX(X1), ConWY(Y1), MovedDevice(ConWX(X2), 1), MovedDevice(ConWY(Y2), 1), ConWX(X3),
                ConWY(Y3), ConWX(X4), ConWY(Y4));
}

void TWO_System::Circle(TQuarvoDC& ActDC, double X, double Y, double Radius) const
{
    // The radius is one device length for both directions, so the figure stays round even when the
    // two axes have different scales.
    const qint32 r = ConWS(Radius);
    const qint32 x = ConWX(X);
    const qint32 y = ConWY(Y);
    if (r == 0) {
        // A line leaves out its last pixel: this sets the one pixel (x, y).
        ActDC.MoveTo(x, y);
        ActDC.LineTo(MovedDevice(x, 1), MovedDevice(y, 1));
        return;
    }
    // The box is 2 * r + 1 pixels wide and centred on the point. For x = 10 and r = 3 it runs from
    // 7 to 14, and without the excluded edge the pixels 7 to 13 remain.
    ActDC.Ellipse(MovedDevice(x, -qint64(r)), MovedDevice(y, -qint64(r)), MovedDevice(x, qint64(r) + 1),
                  MovedDevice(y, qint64(r) + 1));
}

void TWO_System::RectangleEdges(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2,
                                qint32 WWide) const
{
    const qint32 x1 = ConWX(X1);
    const qint32 y1 = ConWY(Y1);
    const qint32 x2 = ConWX(X2);
    const qint32 y2 = ConWY(Y2);
    // WWide is in device pixels, so the arms keep their length at any scale. Widening it to 64
    // bits lets w + 1 and -w - 1 be formed without overflow.
    const qint64 w = WWide;
    auto corner = [&](QPoint a, QPoint b, QPoint c) { ActDC.Polyline(QPolygon({a, b, c})); };
    // A polyline leaves out its last pixel but draws its first, so only the final arm is one
    // longer. For x1 = 10 and w = 4 it ends at 15 and its last drawn pixel is 14, as far from the
    // corner as on the other arm.
    corner({x1, MovedDevice(y1, w)}, {x1, y1}, {MovedDevice(x1, w + 1), y1});
    corner({MovedDevice(x2, -w), y1}, {x2, y1}, {x2, MovedDevice(y1, w + 1)});
    corner({x2, MovedDevice(y2, -w)}, {x2, y2}, {MovedDevice(x2, -w - 1), y2});
    corner({MovedDevice(x1, w), y2}, {x1, y2}, {x1, MovedDevice(y2, -w - 1)});
}

void TWO_System::Dreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int Orient,
                         bool Voll) const
{
    // The tip is at (X1, Y1), X2 is half the base and Y2 the height. For tip (10, 10), X2 = 3 and
    // Y2 = 5, Orient 1 puts the base from (13, 5) to (7, 5). Orient 2 puts it at x = 5, 3 at y =
    // 15, and any other value at x = 15.
    double bx1, by1, bx2, by2;
    switch (Orient) {
    case 1: bx1 = X1 + X2, by1 = Y1 - Y2, bx2 = X1 - X2, by2 = Y1 - Y2; break;
    case 2: bx1 = X1 - Y2, by1 = Y1 - X2, bx2 = X1 - Y2, by2 = Y1 + X2; break;
    case 3: bx1 = X1 + X2, by1 = Y1 + Y2, bx2 = X1 - X2, by2 = Y1 + Y2; break;
    default: bx1 = X1 + Y2, by1 = Y1 - X2, bx2 = X1 + Y2, by2 = Y1 + X2; break;
    }
    const QPoint apex(ConWX(X1), ConWY(Y1));
    const QPoint a(ConWX(bx1), ConWY(by1));
    const QPoint b(ConWX(bx2), ConWY(by2));
    // A polygon closes itself, whereas the open polyline has to return to its starting point. The
    // other two figures with Voll do the same.
    if (Voll)
        ActDC.Polygon(QPolygon({apex, a, b}));
    else
        ActDC.Polyline(QPolygon({apex, a, b, apex}));
}

void TWO_System::HalfDreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const
{
    const QPoint p1(ConWX(X1), ConWY(Y1));
    // The right angle is at p3, straight along y from the tip p1. The figure is the half of
    // Dreieck with Orient 1 that lies towards X1 + X2.
    const QPoint p2(ConWX(X1 + X2), ConWY(Y1 - Y2));
    const QPoint p3(ConWX(X1), ConWY(Y1 - Y2));
    if (Voll)
        ActDC.Polygon(QPolygon({p1, p2, p3}));
    else
        ActDC.Polyline(QPolygon({p1, p2, p3, p1}));
}

void TWO_System::Viereck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4, bool Voll) const
{
    // The corners are joined in the order given, so they must run round the outline; otherwise the
    // sides cross.
    const QPoint p1(ConWX(X1), ConWY(Y1));
    const QPoint p2(ConWX(X2), ConWY(Y2));
    const QPoint p3(ConWX(X3), ConWY(Y3));
    const QPoint p4(ConWX(X4), ConWY(Y4));
    if (Voll)
        ActDC.Polygon(QPolygon({p1, p2, p3, p4}));
    else
        ActDC.Polyline(QPolygon({p1, p2, p3, p4, p1}));
}

void TWO_System::DrawWorldPage(TQuarvoDC& ActDC) const
{
    // The limits are device values already and are used without conversion.
    ActDC.Polyline(QPolygon({{WorldVX1, WorldVY2},
                             {WorldVX2, WorldVY2},
                             {WorldVX2, WorldVY1},
                             {WorldVX1, WorldVY1},
                             {WorldVX1, WorldVY2}}));
    // The four strokes thicken two sides to a shadow two pixels wide: columns WorldVX2 and
    // WorldVX2 + 1, and rows WorldVY1 and WorldVY1 + 1. Each starts one or two pixels in from the
    // corner. This takes WorldVY1 to be the lower edge, as on a page from CreatePage with a
    // positive height.
    ActDC.MoveTo(WorldVX2, MovedDevice(WorldVY2, 1));
    ActDC.LineTo(WorldVX2, WorldVY1);
    ActDC.MoveTo(MovedDevice(WorldVX2, 1), MovedDevice(WorldVY2, 1));
    ActDC.LineTo(MovedDevice(WorldVX2, 1), WorldVY1);
    ActDC.MoveTo(MovedDevice(WorldVX1, 1), WorldVY1);
    ActDC.LineTo(MovedDevice(WorldVX2, 2), WorldVY1);
    ActDC.MoveTo(MovedDevice(WorldVX1, 2), MovedDevice(WorldVY1, 1));
    ActDC.LineTo(MovedDevice(WorldVX2, 2), MovedDevice(WorldVY1, 1));
}

void TWO_System::DrawSelectionPoints(TQuarvoDC& DrawDC, const TIntRect& SelRect, qint32 SelRWide,
                                     TSelectionRectangleCorners Corners) const
{
    const TIntRect r = ConWRect(SelRect);
    // The handles are squares of fixed device size, whatever the scale. With SelRWide = 3 the box
    // runs from x - 3 to x + 4, which is 7 pixels without the excluded edge.
    auto handle = [&](qint32 x, qint32 y) {
        DrawDC.Rectangle(MovedDevice(x, -qint64(SelRWide)), MovedDevice(y, -qint64(SelRWide)),
                         MovedDevice(x, qint64(SelRWide) + 1), MovedDevice(y, qint64(SelRWide) + 1));
    };
    // Corners is a set of bits and each one is tested on its own, so any combination can be drawn,
    // including none.
    if (Corners & SelectionCorner(src_TopLeft)) handle(r.Left, r.Top);
    if (Corners & SelectionCorner(src_TopRight)) handle(r.Right, r.Top);
    if (Corners & SelectionCorner(src_BottomLeft)) handle(r.Left, r.Bottom);
    if (Corners & SelectionCorner(src_BottomRight)) handle(r.Right, r.Bottom);
}

// ---- Free procedures -------------------------------------------------------------------------

void UpdateShadeFactor(double Value, qint32& ShadeFactor)
{
    // Gives a divisor that brings the value below 32000: 31999 gives 1, 32000 gives 2 and 70000
    // gives 3.
    const double f = std::trunc(std::abs(Value) / 32000.0) + 1;
    const qint32 factor = f >= 2147483647.0 ? std::numeric_limits<qint32>::max() : qint32(f);
    // The factor only grows, so one variable passed through several calls ends up large enough for
    // all their values. The caller has to set its start value.
    ShadeFactor = std::max(ShadeFactor, factor);
}

void UpdateShadeFactorRect(const TIntRect& R, qint32& ShadeFactor)
{
    UpdateShadeFactor(R.Left, ShadeFactor);
    UpdateShadeFactor(R.Top, ShadeFactor);
    UpdateShadeFactor(R.Right, ShadeFactor);
    UpdateShadeFactor(R.Bottom, ShadeFactor);
}

void FitRectToAspectAligned(double Height, double Width, FitType WhatFit, TIntRect& R)
{
    // A NaN or infinite size would spoil the scales, so the rectangle is left as it is.
    if (!std::isfinite(Height) || !std::isfinite(Width)) return;
    // The fit changes the process-wide W2Pix as every set-up does; keep the
    // caller's value, since this system draws nothing.
    TW2PixGuard keep;
    // Bottom is passed as the first y limit and Top as the second, which is why WorldVY2 returns
    // as Top below. Height 100 and Width 200 in the rectangle 0, 0, 100, 100 give 0, 25, 100, 75
    // with Center.
    const TWO_System world(0, Height, Width, 0, R.Left, R.Bottom, R.Right, R.Top, true, WhatFit);
    R = {world.WorldVX1, world.WorldVY2, world.WorldVX2, world.WorldVY1};
}

void FitRectToAspect(double Height, double Width, TIntRect& R)
{
    FitRectToAspectAligned(Height, Width, Center, R);
}

bool FitExtentToAspect(double XMin, double XMax, double YMin, double YMax, double DeviceWidth,
                       double DeviceHeight, double& NewXMin, double& NewXMax, double& NewYMin,
                       double& NewYMax)
{
    // The outputs are set first, so they hold the unchanged extent when the function returns false
    // for an empty extent or device.
    NewXMin = XMin;
    NewXMax = XMax;
    NewYMin = YMin;
    NewYMax = YMax;
    const double dx = XMax - XMin;
    const double dy = YMax - YMin;
    if (dx == 0 || dy == 0) return false;
    if (DeviceWidth == 0 || DeviceHeight == 0) return false;
    const double rx = DeviceWidth / dx;
    const double ry = DeviceHeight / dy;
    // For positive sizes the extent only grows, around its middle, so nothing of it is lost. An
    // extent of 100 by 100 on a device of 200 by 100 has ratios 2 and 1; its width becomes 200,
    // running from -50 to 150 when it began at 0. Equal ratios change nothing and still return
    // true.
    if (ry > rx) {
        const double ndy = dx * DeviceHeight / DeviceWidth;
        const double mid = YMin + (YMax - YMin) / 2;
        NewYMin = mid - ndy / 2;
        NewYMax = mid + ndy / 2;
    } else if (rx > ry) {
        const double ndx = dy * DeviceWidth / DeviceHeight;
        const double mid = XMin + (XMax - XMin) / 2;
        NewXMin = mid - ndx / 2;
        NewXMax = mid + ndx / 2;
    }
    return true;
}

double RoundToDigits(double Value, int Digits)
{
    // Digits counts the decimal places dropped to the left of the point: 1234 with 2 gives 1200,
    // and 0 rounds to a whole number.
    const double factor = std::pow(10.0, Digits);
    return std::nearbyint(Value / factor) * factor;
}

double RoundedMapScale(double DeviceLength, double WorldLength)
{
    const double w = WorldLength * 10000;
    // p is the scale itself; q and r are the scales for a device length one unit shorter and one
    // longer. Lengths that would divide by zero or turn negative fall back to 1 for p, and to p
    // for q.
    const double p = DeviceLength > 0 ? RoundToDigits(w / DeviceLength, 0) : 1;
    const double q = DeviceLength > 1 ? RoundToDigits(w / (DeviceLength - 1), 0) : p;
    // A device length of -1 would divide by zero.
    const double r = DeviceLength + 1 != 0 ? RoundToDigits(w / (DeviceLength + 1), 0) : p;
    // The larger deviation shows how far one device unit shifts the scale. For lengths 300 and 10,
    // p is 333, q is 334 and r is 332, so m is 1. One digit is then uncertain and the result is
    // 330.
    const double m = std::max(std::nearbyint(std::abs(q - p)), std::nearbyint(std::abs(r - p)));
    if (!std::isfinite(m) || !std::isfinite(p)) return p;
    // The number of digits of m as a decimal integer.
    const int n = int(QString::number(qint64(std::min(m, 9.0e18)), 10).size());
    return RoundToDigits(p, n);
}
