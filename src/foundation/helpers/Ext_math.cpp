/*
 * Collects the numeric helpers for bits, tolerant comparison, rounding, depth intervals, plane
 * geometry, complex numbers, planar coordinates and axis scales. The functions keep no state
 * between calls; many return a flag and write their numbers to reference parameters.
 * CompareFloatTolerant carries most interval and geometry tests, so a change to its tolerance
 * moves their borders as well. The axis functions build on one another: CalcAxisStep reads the
 * exponent from DecimalExponentOf and rounds with RoundToExponent. RoundToPowerOfTen switches the
 * rounding mode of the floating-point unit for a moment and must put it back.
 */
#include "foundation/helpers/Ext_math.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/EQuarvoError.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Wraps any bit number into 0 to 31, since shifting a 32-bit value by more is undefined. The
// second step is for negative numbers, whose remainder is negative in C++: -1 becomes 31, and 33
// becomes 1.
int BitIndex(int bit)
{
    return ((bit % 32) + 32) % 32;
}

quint32 Mask(int bit)
{
    return quint32(1) << BitIndex(bit);
}

// Both ends belong to the range, within the tolerance, and they may be given in either order.
bool Between(double v, double a, double b)
{
    return CompareFloatTolerant(v, std::min(a, b)) >= 0 && CompareFloatTolerant(v, std::max(a, b)) <= 0;
}

// Rounding to a multiple of 10^Exponent, halves to even; exponents outside
// -20 to 20 are refused.
double RoundToExponent(double value, int exponent)
{
    if (exponent < -20 || exponent > 20)
        throw EArgumentOutOfRange(QStringLiteral("Rounding exponent %1 out of range").arg(exponent));
    if (exponent >= 0) {
        const double m = std::pow(10.0, exponent);
        // The nearbyint call follows the current rounding mode, which by default takes halves to
        // even: 25 with exponent 1 gives 2.5, then 2, then 20.
        return std::nearbyint(value / m) * m;
    }
    // Negative exponents scale by a whole power of ten, because 0.01 has no exact binary form.
    // With exponent -2, 0.125 becomes 12.5, then 12, then 0.12.
    const double m = std::pow(10.0, -exponent);
    return std::nearbyint(value * m) / m;
}

// Converting a double outside the range of the integer is undefined in C++, so such values are cut
// to the nearest limit and NaN becomes 0.
qint32 SaturatedInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<qint32>::max();
    if (v <= -2147483648.0) return std::numeric_limits<qint32>::min();
    return qint32(v);
}

}  // namespace

// ---- Bits and bytes ------------------------------------------------------------

bool BitIsSet(qint32 Value, int Bit)
{
    return (quint32(Value) & Mask(Bit)) != 0;
}

bool ByteBitIsSet(qint32 Value, int Bit)
{
    // Unlike BitIsSet, this does not wrap the bit number: bit 8 is simply not set, where BitIsSet
    // would read bit 32 as bit 0.
    return Bit >= 0 && Bit <= 7 && (quint32(Value) & (quint32(1) << Bit)) != 0;
}

void SetBit(qint32& Value, int Bit)
{
    Value = qint32(quint32(Value) | Mask(Bit));
}

void ClearBit(qint32& Value, int Bit)
{
    Value = qint32(quint32(Value) & ~Mask(Bit));
}

qint32 CopyBit(qint32 Value, qint32 Source, int Bit)
{
    qint32 v = Value;
    if (BitIsSet(Source, Bit))
        SetBit(v, Bit);
    else
        ClearBit(v, Bit);
    return v;
}

int GetFlagBits0to3(qint32 Value)
{
    return int(quint32(Value) & 15u);
}

void SetIntByte(qint32& Value, int Position, quint8 Byte)
{
    if (Position < 1 || Position > 4) return;
    // Position 1 is the highest byte and position 4 the lowest. Putting 0xAA at position 2 of
    // 0x11223344 shifts by 16 and gives 0x11AA3344. Other positions leave Value unchanged.
    const int shift = (4 - Position) * 8;
    const quint32 v = (quint32(Value) & ~(quint32(0xFF) << shift)) | (quint32(Byte) << shift);
    Value = qint32(v);
}

// ---- Values --------------------------------------------------------------------

double MaxFloat(double A, double B)
{
    return A >= B ? A : B;
}

double MinFloat(double A, double B)
{
    // Comparisons with NaN are false, so without the two tests a NaN would make this return A.
    // With them B is returned, as in MaxFloat.
    return (A > B || std::isnan(A) || std::isnan(B)) ? B : A;
}

double MidValue(double A, double B)
{
    return std::min(A, B) + std::fabs(A - B) / 2;
}

double WeightedMean2(double Count1, double Count2, double Value1, double Value2)
{
    // The two counts must not add up to zero, or the quotient is not finite. Counts 1 and 3 with
    // values 10 and 20 give 70 / 4 = 17.5.
    return (Count1 * Value1 + Count2 * Value2) / (Count1 + Count2);
}

qint32 MaxInteger(qint32 A, qint32 B)
{
    return std::max(A, B);
}

qint32 MinInteger(qint32 A, qint32 B)
{
    return std::min(A, B);
}

int SignInt(qint64 Value)
{
    // Zero counts as positive here and in SignFloat, so the result can be used as a factor without
    // wiping out a product.
    return Value < 0 ? -1 : 1;
}

// The product of two 64-bit numbers needs up to 128 bits, hence the wider type. Signs are taken
// off first so that adding half the divisor rounds halves away from zero: 7 * 1 / 2 gives (7 + 1)
// / 2 = 4, and -7 gives -4. A zero divisor or a quotient too large for 64 bits returns -1.
qint64 MulDivRounded(qint64 A, qint64 B, qint64 C)
{
    if (C == 0) return -1;
    const __int128 product = static_cast<__int128>(A) * B;
    const bool negative = (product < 0) != (C < 0);
    const __int128 p = product < 0 ? -product : product;
    const __int128 c = C < 0 ? -static_cast<__int128>(C) : static_cast<__int128>(C);
    const __int128 q = (p + c / 2) / c;
    if (q > std::numeric_limits<qint64>::max()) return -1;
    return static_cast<qint64>(negative ? -q : q);
}

int SignFloat(double Value)
{
    return Value >= 0 ? 1 : -1;
}

void SwapInt(qint32& A, qint32& B)
{
    std::swap(A, B);
}

// The tolerance grows with the smaller of the two magnitudes but does not fall below
// MathTolerance, so values near zero are compared absolutely. Equality of this kind is not
// transitive: A may equal B and B equal C while A and C differ, so the function does not suit
// sorting.
int CompareFloatTolerant(double A, double B)
{
    const double tol = std::max(std::min(std::fabs(A), std::fabs(B)) * MathTolerance, MathTolerance);
    if (std::fabs(A - B) <= tol) return 0;
    return A < B ? -1 : 1;
}

double CosDegrees(double Angle)
{
    return std::cos(Angle * 0.0174532925199433);
}

double Log10Safe(double X)
{
    // Zero, negative numbers and NaN give 0, the same result as for 1.
    return X > 0 ? std::log(X) / 2.30258509299405 : 0;
}

double Power10(double X)
{
    return std::exp(X * 2.30258509299405);
}

// Rounds halves away from zero, unlike RoundToExponent: with exponent 1, 25 gives 2.5 + 0.5 = 3
// and so 30, and -25 gives -30. The quotient and the product are formed while the mode rounds
// upward.
double RoundToPowerOfTen(int Exponent, double Value)
{
    const double m = std::pow(10.0, Exponent);
    const int previous = std::fegetround();
    // The volatile operands keep the arithmetic between the two switches of
    // the rounding mode, where the compiler would otherwise be free to move it.
    volatile double v = Value;
    volatile double vm = m;
    std::fesetround(FE_UPWARD);
    const double q = v / vm;
    volatile double t = std::trunc(Value >= 0 ? q + 0.5 : q - 0.5);
    volatile double result = t * vm;
    // The mode applies to the whole thread. Left switched, it would alter later arithmetic and the
    // nearbyint calls in this file.
    std::fesetround(previous);
    return result;
}

int FloorYearToStep(int Year, int Step)
{
    switch (Step) {
    case 2:
    case 5:
    case 10:
    case 20:
    case 50:
    case 100: {
        int r = Year % Step;
        // The remainder of a negative year is negative in C++. For -1 and step 10 it goes from -1
        // to 9, which gives -10, the step below; 1987 gives 1980. Steps not listed return the year
        // as it is.
        if (r < 0) r += Step;
        return Year - r;
    }
    default: return Year;
    }
}

// ---- Depth intervals -----------------------------------------------------------

bool IntervalOverlap(double& OverlapTop, double& OverlapBottom, double Top1, double Bottom1, double Top2,
                     double Bottom2)
{
    // The results are cleared first, so a caller that gets false finds 0 in both. The second
    // interval must have a length; the first may be a single depth.
    OverlapTop = 0;
    OverlapBottom = 0;
    if (CompareFloatTolerant(Top2, Bottom2) == 0) return false;
    // Intervals that only touch do not overlap: for 0 to 5 and 5 to 10 the bottom of the first is
    // not below the top of the second.
    const bool topInside = CompareFloatTolerant(Top1, Top2) >= 0 && CompareFloatTolerant(Top1, Bottom2) < 0;
    const bool bottomInside =
        CompareFloatTolerant(Bottom1, Top2) > 0 && CompareFloatTolerant(Bottom1, Bottom2) <= 0;
    // Needed when the first interval encloses the second, as neither of its ends then lies inside:
    // 0 to 10 and 3 to 5 overlap from 3 to 5.
    const bool covers = CompareFloatTolerant(Top1, Top2) <= 0 && CompareFloatTolerant(Bottom1, Bottom2) >= 0;
    if (!(topInside || bottomInside || covers)) return false;
    OverlapTop = std::max(Top1, Top2);
    OverlapBottom = std::min(Bottom1, Bottom2);
    return true;
}

bool IntervalsOverlap(double Top1, double Bottom1, double Top2, double Bottom2)
{
    double t = 0, b = 0;
    return IntervalOverlap(t, b, Top1, Bottom1, Top2, Bottom2);
}

bool DepthInInterval(double Depth, double Top, double Bottom)
{
    // An interval includes its bottom but not its top, so depth 5 belongs to 0 to 5 and not to 5
    // to 10. Depth 0 would then fall into no interval that starts there, so it is given to those
    // whose top is 0.
    if (CompareFloatTolerant(Depth, 0) == 0) return CompareFloatTolerant(Top, 0) == 0;
    return CompareFloatTolerant(Top, Depth) < 0 && CompareFloatTolerant(Depth, Bottom) <= 0;
}

bool IsOutsideLimits(bool LowerOpen, bool UpperOpen, QString& LowerSign, double Value, double Lower,
                     double Upper, QString& UpperSign)
{
    // The signs describe the limits alone and are set whether or not the value is inside. An open
    // limit excludes its own value: 5 against an open lower limit of 5 is outside.
    LowerSign = LowerOpen ? QStringLiteral(">") : QString();
    UpperSign = UpperOpen ? QStringLiteral("<") : QString();
    const int lo = CompareFloatTolerant(Value, Lower);
    const int hi = CompareFloatTolerant(Value, Upper);
    const bool inside = (LowerOpen ? lo > 0 : lo >= 0) && (UpperOpen ? hi < 0 : hi <= 0);
    return !inside;
}

// ---- Plane geometry ------------------------------------------------------------

double PointDistance(QPoint P1, QPoint P2)
{
    // The coordinates become double before the subtraction, so that far-apart points cannot
    // overflow an int.
    const double dx = double(P2.x()) - double(P1.x());
    const double dy = double(P2.y()) - double(P1.y());
    return std::sqrt(dx * dx + dy * dy);
}

bool RectInsideRect(const TIntRect& Rect1, const TIntRect& Rect2)
{
    TIntRect i{std::max(Rect1.Left, Rect2.Left), std::max(Rect1.Top, Rect2.Top),
               std::min(Rect1.Right, Rect2.Right), std::min(Rect1.Bottom, Rect2.Bottom)};
    // Rect1 lies inside Rect2 if cutting the two changes nothing. A cut without area is replaced
    // by the default rectangle, so a Rect1 without area is inside only if it equals that default.
    if (i.Left >= i.Right || i.Top >= i.Bottom) i = TIntRect{};
    return i == Rect1;
}

bool PointNearPoint(QPoint Point, QPoint Centre, qint32 Tolerance)
{
    // This tests a square around Centre, not a circle, with its border included. The 64-bit
    // differences cannot overflow.
    return std::llabs(qint64(Point.x()) - Centre.x()) <= Tolerance &&
           std::llabs(qint64(Point.y()) - Centre.y()) <= Tolerance;
}

void ExtendBoundsByPoints(double X1, double Y1, double X2, double Y2, TFloatRect& Rect)
{
    // The rectangle only grows, so the caller must start it with bounds that are meant to be kept.
    // The order of the two points does not matter.
    Rect.Left = std::min({Rect.Left, X1, X2});
    Rect.Top = std::min({Rect.Top, Y1, Y2});
    Rect.Right = std::max({Rect.Right, X1, X2});
    Rect.Bottom = std::max({Rect.Bottom, Y1, Y2});
}

void ExtendBoundsByRect(double Left, double Top, double Right, double Bottom, TFloatRect& Rect)
{
    Rect.Left = std::min(Rect.Left, Left);
    Rect.Top = std::min(Rect.Top, Top);
    Rect.Right = std::max(Rect.Right, Right);
    Rect.Bottom = std::max(Rect.Bottom, Bottom);
}

void ExtendBoundsByCircle(double CentreX, double CentreY, double Radius, TFloatRect& Rect)
{
    ExtendBoundsByPoints(CentreX - Radius, CentreY - Radius, CentreX + Radius, CentreY + Radius, Rect);
}

bool PerpendicularFootOnSegment(double& X, double& Y, double X1, double Y1, double X2, double Y2, double PX,
                                double PY)
{
    // The foot is written even if it lies beyond the segment; the return value tells which.
    // Horizontal and vertical segments are handled first because the slope formula would divide by
    // zero for a vertical one.
    if (CompareFloatTolerant(Y1, Y2) == 0) {
        X = PX;
        Y = Y1;
        return Between(X, X1, X2);
    }
    if (CompareFloatTolerant(X1, X2) == 0) {
        X = X1;
        Y = PY;
        return Between(Y, Y1, Y2);
    }
    const double m = (Y2 - Y1) / (X2 - X1);
    // This is where the line of slope m meets the perpendicular through the point. For a segment
    // from (0, 0) to (4, 4) and the point (0, 4), m is 1, X is (0 + 4 + 0) / 2 = 2 and Y is 2.
    X = (m * m * X1 + m * (PY - Y1) + PX) / (m * m + 1);
    Y = Y1 + m * (X - X1);
    return Between(X, X1, X2) && Between(Y, Y1, Y2);
}

// Finds the height of the line at X and tests that height against the range. X itself may lie
// beyond the two points, as the line is extended. From (0, 0) to (10, 20), X = 4 gives Y = 8. A
// vertical line returns false and leaves Y untouched.
bool IntersectLineInRange(double& Y, double X1, double Y1, double X2, double Y2, double X, double RangeEnd1,
                          double RangeEnd2)
{
    if (CompareFloatTolerant(Y1, Y2) == 0) {
        Y = Y1;
    } else if (CompareFloatTolerant(X1, X2) == 0) {
        return false;
    } else {
        Y = Y1 + (X - X1) * (Y2 - Y1) / (X2 - X1);
    }
    return Between(Y, RangeEnd1, RangeEnd2);
}

void LineIntersection(QPointF P1, QPointF P2, QPointF P3, QPointF P4, QPointF& X)
{
    const bool vertical1 = P1.x() == P2.x();
    const bool vertical2 = P3.x() == P4.x();
    // Parallel lines raise the error, here for two verticals and below for equal slopes.
    // Coinciding lines have equal slopes too and end the same way. X is written only when there is
    // a crossing.
    if (vertical1 && vertical2) throw EQuarvoError::CreateRes(6082);
    if (vertical1) {
        const double m2 = (P4.y() - P3.y()) / (P4.x() - P3.x());
        X = QPointF(P1.x(), P3.y() + m2 * (P1.x() - P3.x()));
        return;
    }
    if (vertical2) {
        const double m1 = (P2.y() - P1.y()) / (P2.x() - P1.x());
        X = QPointF(P3.x(), P1.y() + m1 * (P3.x() - P1.x()));
        return;
    }
    const double m1 = (P2.y() - P1.y()) / (P2.x() - P1.x());
    const double m2 = (P4.y() - P3.y()) / (P4.x() - P3.x());
    if (m1 == m2) throw EQuarvoError::CreateRes(6082);
    const double b1 = P1.y() - m1 * P1.x();
    const double b2 = P3.y() - m2 * P3.x();
    // Follows from m1 * x + b1 = m2 * x + b2. For y = x and y = 4 - x this is (4 - 0) / (1 + 1) =
    // 2.
    const double x = (b2 - b1) / (m1 - m2);
    X = QPointF(x, m1 * x + b1);
}

bool SegmentIntersection(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3,
                         double Y3, double X4, double Y4)
{
    const bool vertical1 = X1 == X2, vertical2 = X3 == X4;
    if (vertical1 && vertical2) return false;
    if (Y1 == Y2 && Y3 == Y4) return false;
    if (vertical1) {
        X = X1;
        Y = Y3 + (Y4 - Y3) / (X4 - X3) * (X1 - X3);
    } else if (vertical2) {
        X = X3;
        Y = Y1 + (Y2 - Y1) / (X2 - X1) * (X3 - X1);
    } else {
        const double m1 = (Y2 - Y1) / (X2 - X1);
        const double m2 = (Y4 - Y3) / (X4 - X3);
        if (m1 == m2) return false;
        const double b1 = Y1 - m1 * X1;
        const double b2 = Y3 - m2 * X3;
        X = (b2 - b1) / (m1 - m2);
        Y = m1 * X + b1;
    }
    auto in = [](double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    // The crossing of the extended lines must lie on both segments. Ends count as inside, but are
    // compared exactly, without the tolerance of Between. When this fails, X and Y still hold the
    // crossing of the lines.
    return in(X, X1, X2) && in(Y, Y1, Y2) && in(X, X3, X4) && in(Y, Y3, Y4);
}

int LineAngleDegrees(double X1, double Y1, double X2, double Y2)
{
    // Y1 - Y2 counts smaller Y as upward, as on a screen: from (0, 0) to (0, -10) the angle is 90.
    // The result runs from 0 to 360, where 360 comes from rounding angles such as 359.7.
    double a = std::atan2(Y1 - Y2, X2 - X1);
    if (a < 0) a += 6.283185307179586;
    return int(std::nearbyint(a * 57.2957795130823));
}

void RotatePoint(double& XR, double& YR, double X, double Y, double ShiftX, double ShiftY, double Angle)
{
    if (SameFloatValue(Angle, 0)) {
        XR = X;
        YR = Y;
        return;
    }
    const double f = std::numbers::pi * Angle / 180.0;
    // Turns the point about the origin and then shifts it. X and Y are copies, so a caller may
    // pass the same variables for input and output without the first result spoiling the second.
    XR = std::cos(f) * X - std::sin(f) * Y + ShiftX;
    YR = std::sin(f) * X + std::cos(f) * Y + ShiftY;
}

// ---- Complex numbers -----------------------------------------------------------

TComplex ComplexMake(long double Re, long double Im)
{
    return TComplex{Re, Im};
}

TComplex ComplexMul(const TComplex& A, const TComplex& B)
{
    // The product of the imaginary parts enters with a minus, as i * i is -1: (1 + 2i) * (3 + 4i)
    // gives -5 + 10i.
    return TComplex{A.Re * B.Re - A.Im * B.Im, A.Re * B.Im + A.Im * B.Re};
}

TComplex ComplexAdd(const TComplex& A, const TComplex& B)
{
    return TComplex{A.Re + B.Re, A.Im + B.Im};
}

TComplex ComplexScale(const TComplex& A, long double X)
{
    return ComplexMul(A, TComplex{X, 0});
}

// ---- Planar coordinates --------------------------------------------------------

void ConvertPlanarCoordsForward(double& A, double& B, double Easting, double Northing)
{
    // An easting above 3000000 loses that amount first, so 3500000 and 500000 lead to the same
    // result. The backward conversion adds it again, and rounds to two decimals where this one
    // keeps three.
    const double e = Easting > 3000000.0 ? Easting - 3000000.0 : Easting;
    const double a = e * 0.999602387 + 85.099 + Northing * 0.000007001;
    const double b = Northing * 0.99960273 + 428.115 - e * 0.000007223;
    A = std::nearbyint(a * 1000.0) / 1000.0;
    B = std::nearbyint(b * 1000.0) / 1000.0;
}

void ConvertPlanarCoordsBackward(double& A, double& B, double Easting, double Northing)
{
    const double a = Easting * 1.000397771 - 85.127 - Northing * 0.000007007 + 3000000.0;
    const double b = Northing * 1.000397428 - 428.287 + Easting * 0.000007229;
    A = std::nearbyint(a * 100.0) / 100.0;
    B = std::nearbyint(b * 100.0) / 100.0;
}

// ---- Scales and axes -----------------------------------------------------------

int DecimalExponentOf(double Value)
{
    const QString text = FloatToStrFixedPoint(8, Value);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) return text.mid(e + 1).toInt();  // beyond the fixed form: 1.5E20
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (Value >= 1) return int(dot) - 1;
    int zeros = 0;
    for (qsizetype i = dot + 1; dot >= 0 && i < text.size() && text[i] == QLatin1Char('0'); ++i)
        ++zeros;
    return -(1 + zeros);
}

void CalcAxisStep(int Steps, double& Step, int& Exponent, double Minimum, double Maximum)
{
    // These values remain when the range is reversed, not finite or has no parts to divide it
    // into.
    Step = 1;
    Exponent = 1;
    if (Maximum < Minimum) return;
    // No step divides an open or empty count of parts; NaN would also keep
    // the search below from ever ending.
    if (Steps <= 0 || !std::isfinite(Minimum) || !std::isfinite(Maximum)) return;
    const double range = Maximum - Minimum;
    Step = range / Steps;
    if (Steps > 1 && CompareFloatTolerant(Steps * Step, range) != 0) Step = range / (Steps - 1);
    Exponent = DecimalExponentOf(Step);
    try {
        // The step is rounded to its leading digit. An exponent that RoundToExponent refuses
        // leaves the step unrounded at this point.
        Step = RoundToExponent(Step, Exponent);
    } catch (const EArgumentOutOfRange&) {
    }
    if (Step == 0) return;
    int r = 1;
    // Rounding down can leave the steps short of the range, so it is divided into ever fewer
    // parts. For 0 to 22 in 5 steps, 4.4 rounds to 4 and reaches only 20; 22 / 4 = 5.5 then rounds
    // to 6, which is enough.
    while (CompareFloatTolerant(Steps * Step, range) < 0) {
        if (Steps - r > 0) {
            Step = RoundToExponent(range / (Steps - r), Exponent);
            ++r;
        } else {
            // No part is left to take away and the divisor would become zero, so one last step is
            // tried and the search ends whatever it yields.
            Step = RoundToExponent(range / Steps + 1, Exponent);
            break;
        }
    }
    const double base = RoundToExponent(Minimum, Exponent);
    // A step too small to move the minimum is tried in multiples, up to a
    // bound: beyond it no multiple would show.
    double d = 0;
    for (int k = 1; k <= 1000000; ++k) {
        d = (k * Step + RoundToExponent(Minimum, Exponent)) - base;
        if (d > 0) break;
    }
    if (!(d > 0)) return;
    Step = d;
    // The step may have become a multiple of the earlier one, so its exponent is read anew.
    Exponent = DecimalExponentOf(d);
}

// Returns the smallest of 1, 2 or 5 times a power of ten that is not below Value: 3 gives 5 and 12
// gives 20. The search starts at 0.001, which is also the answer for zero and negative values;
// above 5E16 the value comes back unchanged.
double NiceScaleStep(double Value)
{
    static const double mantissas[] = {1, 2, 5};
    for (int k = -3; k < 17; ++k) {
        for (double m : mantissas) {
            const double c = k < 0 ? m / std::pow(10.0, -k) : m * std::pow(10.0, k);
            if (c >= Value) return c;
        }
    }
    return Value;
}

// Gives the numbers of the first and last multiple of Step within the limits; Step must be
// positive. Truncation goes toward zero, so only a positive minimum has to move up and only a
// negative maximum down. For 12 to 47 with step 10, 1.2 becomes 2 and 4.7 becomes 4, the ticks 20
// to 40. If no multiple lies between the limits, as for 1 to 2 with step 10, FirstTick is 1 and
// LastTick 0.
void CalcAxisTickRange(qint32& FirstTick, qint32& LastTick, double Minimum, double Maximum, double Step)
{
    const double q1 = Minimum / Step;
    const double t1 = std::trunc(q1);
    FirstTick = SaturatedInt(t1 + ((q1 != t1 && Minimum >= 0) ? 1 : 0));
    const double q2 = Maximum / Step;
    const double t2 = std::trunc(q2);
    LastTick = SaturatedInt(t2 - ((q2 != t2 && Maximum <= 0) ? 1 : 0));
}
