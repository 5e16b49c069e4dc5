// The world coordinate system: the mapping of a world rectangle (page units,
// tenths of a millimetre, in the graphic documents) onto a device rectangle,
// with the figures drawn from world coordinates onto a device context, the
// two conversions of the DXF output and the free procedures that fit
// rectangles and extents to an aspect ratio.
//
// Corner 1 is the left, lower corner and corner 2 the right, upper one, in
// world and device terms; with y growing downwards WorldY1 is the larger y.
// Reals become device integers rounded to the nearest integer, halves to
// the even neighbour.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

class TQuarvoDC;

enum FitType : quint8 { LeftLower = 0, Center = 1, RightUpper = 2, UnFit = 3 };

enum TSelectionRectangleCorner : quint8 {
    src_TopLeft = 0,
    src_TopRight = 1,
    src_BottomLeft = 2,
    src_BottomRight = 3,
};
// A set of TSelectionRectangleCorner: bit n for value n.
using TSelectionRectangleCorners = quint8;
constexpr TSelectionRectangleCorners SelectionCorner(TSelectionRectangleCorner Corner)
{
    return TSelectionRectangleCorners(1u << Corner);
}
inline constexpr TSelectionRectangleCorners kAllSelectionCorners = 0x0F;

// The extent record of the map component: device values of a world extent.
struct TGisExtent {
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};

// The world length of two device pixels of the world system set up last
// (the minimum width and height of refresh and hit rectangles); 0 until the
// first set-up.
qint32 W2Pix();

// Keeps W2Pix while an output other than the screen draws (a print, a PDF,
// an SVG, an image) and gives the kept value back when that output ends.
class TW2PixGuard {
public:
    TW2PixGuard();
    ~TW2PixGuard();
    TW2PixGuard(const TW2PixGuard&) = delete;
    TW2PixGuard& operator=(const TW2PixGuard&) = delete;

private:
    qint32 FKept;
};

class TWO_System {
public:
    double WorldX1 = 0;
    double WorldY1 = 0;
    double WorldX2 = 0;
    double WorldY2 = 0;
    double WorldXS = 1;  // world units per device pixel along x
    double WorldYS = 1;
    qint32 WorldVX1 = 0;
    qint32 WorldVY1 = 0;
    qint32 WorldVX2 = 0;
    qint32 WorldVY2 = 0;

    TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V, qint32 Y2V,
               bool Fitting, FitType WhatFit);
    // The identity of a page of PageFX by PageFY units.
    static TWO_System CreatePage(qint32 PageFX, qint32 PageFY);

    // (Re)initialises the mapping: degenerate ranges are widened by one unit
    // (device y and world y by -1); with Fitting the device rectangle shrinks
    // along one axis so that both axes get the coarser scale. Sets W2Pix.
    void Setup(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V, qint32 Y2V,
               bool Fitting, FitType WhatFit);

    // ---- Conversions (device values outside 32 bits are clamped to them) ----
    qint32 ConWX(double X) const { return ToDevice((X - WorldX1) / WorldXS, WorldVX1); }
    qint32 ConWY(double Y) const { return ToDevice((Y - WorldY1) / WorldYS, WorldVY1); }
    double ConXW(qint32 X) const { return (double(X) - WorldVX1) * WorldXS + WorldX1; }
    double ConYW(qint32 Y) const { return (double(Y) - WorldVY1) * WorldYS + WorldY1; }
    // A world length in device pixels: the smaller of both axes, computed in
    // 64 bits and kept within 32 bits.
    qint32 ConWS(double S) const;
    // A device length in world units (x scale).
    double ConToW(double S) const { return S * WorldXS; }
    // Each corner value in its own slot (no reordering).
    TIntRect ConWRect(const TIntRect& R) const;
    TIntRect ConRectWI(const TIntRect& R) const;
    TGisExtent ConWGisExt(double XMin, double YMin, double XMax, double YMax) const;
    // (WorldVX1, WorldVY2, WorldVX2, WorldVY1) as left, top, right, bottom.
    TIntRect ViewPortRectangle() const { return {WorldVX1, WorldVY2, WorldVX2, WorldVY1}; }
    // DXF model coordinates: y grows upwards there.
    static double ConWXDXF(double X) { return X; }
    static double ConWYDXF(double Y) { return -Y; }
    // The world value reached by stepping whole world units from WorldValue
    // until its device position has moved PixelDifference pixels (Direction
    // 0: x, otherwise y).
    qint32 CalulateWorldPix(qint32 WorldValue, qint32 PixelDifference, int Direction) const;
    // Grows (negative left and top, positive right and bottom amounts) an
    // integer world rectangle by whole device pixels.
    void InflateRect(TIntRect& Rect, qint32 InflateLeft, qint32 InflateTop, qint32 InflateRight,
                     qint32 InflateBottom) const;

    // ---- Figures from world coordinates ----
    // The right and bottom edge included.
    void Rectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    void Rectangle(TQuarvoDC& ActDC, const TIntRect& R) const;
    // The device box Rectangle draws (right and bottom exclusive).
    TIntRect RectangleBox(double X1, double Y1, double X2, double Y2) const;
    // The same box of X1..X2 in the rows of an earlier box (Rows: its Top
    // and Bottom): boxes side by side between one top and bottom, converted
    // once.
    TIntRect RectangleBoxInRows(double X1, double X2, const TIntRect& Rows) const;
    void Ellipse(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    // X3, Y3: the world width and height of the corner ellipses.
    void RoundRectangle(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3,
                        double Y3) const;
    void Line(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2) const;
    // An open polyline through points 1 and 2, then 3 when C >= 3, 4 when C > 3.
    void Anstrich(TQuarvoDC& ActDC, int C, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                  double X4, double Y4) const;
    // The box of points 1 and 2 with the radial start point 3 and end point 4.
    void Pie(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Arc(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
             double Y4) const;
    void Chord(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4) const;
    // A radius that converts to 0 pixels draws one pixel.
    void Circle(TQuarvoDC& ActDC, double X, double Y, double Radius) const;
    // Only the four corner marks, WWide device pixels along the edges.
    void RectangleEdges(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, qint32 WWide) const;
    // An isosceles triangle: apex (X1, Y1), half base X2, height Y2; with y
    // growing downwards its apex points down for Orient 1, right for 2, up
    // for 3 and left for any other value. Voll fills it.
    void Dreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, int Orient, bool Voll) const;
    void HalfDreieck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const;
    void Viereck(TQuarvoDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                 double X4, double Y4, bool Voll) const;
    // The frame of the device rectangle with a two-pixel shadow right and below.
    void DrawWorldPage(TQuarvoDC& ActDC) const;
    // A filled square handle (the selected pen and brush) at each named corner.
    void DrawSelectionPoints(TQuarvoDC& DrawDC, const TIntRect& SelRect, qint32 SelRWide,
                             TSelectionRectangleCorners Corners) const;

private:
    TWO_System() = default;
    // std::nearbyint in the current rounding mode without a library call
    // for every converted value (a page converts millions): adding and
    // taking away 2^52 leaves no fraction and rounds as nearbyint does.
    // Values of 2^52 and more are whole already; NaN stays NaN.
    static double RoundToWhole(double V)
    {
        constexpr double kNoFraction = 4503599627370496.0;
        if (!(std::fabs(V) < kNoFraction)) return V;
        return V >= 0 ? (V + kNoFraction) - kNoFraction : (V - kNoFraction) + kNoFraction;
    }
    static qint32 ToDevice(double Steps, qint32 Offset)
    {
        const double v = RoundToWhole(Steps) + double(Offset);
        // NaN falls through both tests to 0.
        if (v >= 2147483647.0) return std::numeric_limits<qint32>::max();
        if (v <= -2147483648.0) return std::numeric_limits<qint32>::min();
        return v == v ? qint32(v) : 0;
    }
};

// ---- Free procedures ---------------------------------------------------------------------------

// ShadeFactor becomes the larger of itself and trunc(|Value| / 32000) + 1.
void UpdateShadeFactor(double Value, qint32& ShadeFactor);
void UpdateShadeFactorRect(const TIntRect& R, qint32& ShadeFactor);
// R becomes the centred part of itself with the aspect of Width by Height;
// a failure leaves R as it was.
void FitRectToAspect(double Height, double Width, TIntRect& R);
void FitRectToAspectAligned(double Height, double Width, FitType WhatFit, TIntRect& R);
// Enlarges the x or the y range about its middle so that the extent has the
// device's aspect; false (the extent unchanged) for an empty range.
bool FitExtentToAspect(double XMin, double XMax, double YMin, double YMax, double DeviceWidth,
                       double DeviceHeight, double& NewXMin, double& NewXMax, double& NewYMin,
                       double& NewYMax);
// The scale denominator of a world length (metres) shown on a device length
// (tenths of a millimetre), rounded to the precision one unit of device
// length can resolve.
double RoundedMapScale(double DeviceLength, double WorldLength);
// Rounds to a multiple of 10^Digits (Digits 0: an integer), halves to even.
double RoundToDigits(double Value, int Digits);
