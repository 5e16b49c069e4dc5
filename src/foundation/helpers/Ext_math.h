// Small numeric helpers: bits of option integers, minimum and maximum,
// comparison with the tolerance of this unit, depth intervals of layers,
// plane geometry for graphics, complex numbers for the coordinate conversion,
// the fixed conversion between Gauss-Krueger zone 3 and UTM zone 32N, and
// axis steps and tick ranges for scales.
//
// The tolerance here is 1e-16 (CompareFloatTolerant), not the 1e-12 of the
// number texts: callers of both rely on each staying as it is.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

// ---- Bits and bytes ------------------------------------------------------------
bool BitIsSet(qint32 Value, int Bit);  // bit number modulo 32
bool ByteBitIsSet(qint32 Value, int Bit);
void SetBit(qint32& Value, int Bit);
void ClearBit(qint32& Value, int Bit);
qint32 CopyBit(qint32 Value, qint32 Source, int Bit);
int GetFlagBits0to3(qint32 Value);
// The byte at a position counted from the most significant byte (1 the
// highest, 4 the lowest); other positions change nothing.
void SetIntByte(qint32& Value, int Position, quint8 Byte);

// ---- Values --------------------------------------------------------------------
inline constexpr double MathTolerance = 1e-16;
double MaxFloat(double A, double B);
double MinFloat(double A, double B);
double MidValue(double A, double B);
double WeightedMean2(double Count1, double Count2, double Value1, double Value2);
qint32 MaxInteger(qint32 A, qint32 B);
qint32 MinInteger(qint32 A, qint32 B);
int SignInt(qint64 Value);
// A * B / C rounded to the nearest integer, halves away from zero, from the
// exact product (no 64-bit overflow in between), as the platform's MulDiv
// that page positions and progress estimates were measured with: -1 when C
// is 0 or the result does not fit into 64 bits.
qint64 MulDivRounded(qint64 A, qint64 B, qint64 C);
int SignFloat(double Value);
void SwapInt(qint32& A, qint32& B);
// 0 when |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16), else -1 or 1.
int CompareFloatTolerant(double A, double B);
double CosDegrees(double Angle);
double Log10Safe(double X);
double Power10(double X);
// Halves away from zero, computed rounding towards positive infinity.
double RoundToPowerOfTen(int Exponent, double Value);
int FloorYearToStep(int Year, int Step);

// ---- Depth intervals (top <= bottom, depths growing downwards) -----------------
bool IntervalOverlap(double& OverlapTop, double& OverlapBottom, double Top1, double Bottom1, double Top2,
                     double Bottom2);
bool IntervalsOverlap(double Top1, double Bottom1, double Top2, double Bottom2);
// Depth 0 belongs to an interval that starts at 0; any other depth when
// top < depth <= bottom.
bool DepthInInterval(double Depth, double Top, double Bottom);
bool IsOutsideLimits(bool LowerOpen, bool UpperOpen, QString& LowerSign, double Value, double Lower,
                     double Upper, QString& UpperSign);

// ---- Plane geometry ------------------------------------------------------------
struct TIntRect {
    qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TIntRect&) const = default;
};
struct TFloatRect {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TFloatRect&) const = default;
};

double PointDistance(QPoint P1, QPoint P2);
// Whether Rect1 equals its intersection with Rect2 (an empty intersection is
// the empty rectangle 0, 0, 0, 0).
bool RectInsideRect(const TIntRect& Rect1, const TIntRect& Rect2);
bool PointNearPoint(QPoint Point, QPoint Centre, qint32 Tolerance);
void ExtendBoundsByPoints(double X1, double Y1, double X2, double Y2, TFloatRect& Rect);
void ExtendBoundsByRect(double Left, double Top, double Right, double Bottom, TFloatRect& Rect);
void ExtendBoundsByCircle(double CentreX, double CentreY, double Radius, TFloatRect& Rect);
bool PerpendicularFootOnSegment(double& X, double& Y, double X1, double Y1, double X2, double Y2, double PX,
                                double PY);
bool IntersectLineInRange(double& Y, double X1, double Y1, double X2, double Y2, double X, double RangeEnd1,
                          double RangeEnd2);
// Raises EQuarvoError 6082 for parallel lines.
void LineIntersection(QPointF P1, QPointF P2, QPointF P3, QPointF P4, QPointF& X);
bool SegmentIntersection(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3,
                         double Y3, double X4, double Y4);
// 0 to 360, counter-clockwise with y growing downwards on the screen.
int LineAngleDegrees(double X1, double Y1, double X2, double Y2);
void RotatePoint(double& XR, double& YR, double X, double Y, double ShiftX, double ShiftY, double Angle);

// ---- Complex numbers -----------------------------------------------------------
struct TComplex {
    long double Re = 0, Im = 0;
};
TComplex ComplexMake(long double Re, long double Im);
TComplex ComplexMul(const TComplex& A, const TComplex& B);
TComplex ComplexAdd(const TComplex& A, const TComplex& B);
TComplex ComplexScale(const TComplex& A, long double X);

// ---- Planar coordinates: Gauss-Krueger zone 3 (EPSG 31467) and UTM 32N (EPSG 25832)
void ConvertPlanarCoordsForward(double& A, double& B, double Easting, double Northing);
void ConvertPlanarCoordsBackward(double& A, double& B, double Easting, double Northing);

// ---- Scales and axes -----------------------------------------------------------
int DecimalExponentOf(double Value);
// Raises EArgumentOutOfRange when a rounding exponent leaves -20 to 20.
void CalcAxisStep(int Steps, double& Step, int& Exponent, double Minimum, double Maximum);
double NiceScaleStep(double Value);
void CalcAxisTickRange(qint32& FirstTick, qint32& LastTick, double Minimum, double Maximum, double Step);
