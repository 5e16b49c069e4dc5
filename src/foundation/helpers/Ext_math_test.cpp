/*
 * Checks the number, bit and plane-geometry helpers against fixed expectations. Two of the tests
 * are tables of text results: small wrappers turn a helper's out-parameters into one string, and
 * RunUnderBothLocales evaluates the rows under the C and the German locale, so a decimal comma
 * that leaked in would change a text. The remaining tests compare values directly. Where variables
 * are reused from check to check, as in the geometry test, the order of the statements matters.
 */
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

// The -1 presets would show up in the text if the helper reported an overlap without writing its
// outputs. Overlap(1, 3, 2, 5) gives "2-3", the larger start and the smaller end.
QString Overlap(double t1, double b1, double t2, double b2)
{
    double top = -1, bottom = -1;
    if (!IntervalOverlap(top, bottom, t1, b1, t2, b2)) return QStringLiteral("none");
    return N(top) + QLatin1Char('-') + N(bottom);
}

// The limits are fixed at 5 and 10, and only the lower one can be made open. The "?" presets prove
// that the helper writes both marks even for a value inside: "false[|]" is reached only when both
// were cleared.
QString Outside(bool lowerOpen, double v)
{
    QString lower = QStringLiteral("?"), upper = QStringLiteral("?");
    const bool outside = IsOutsideLimits(lowerOpen, false, lower, v, 5, 10, upper);
    return B(outside) + QLatin1Char('[') + lower + QLatin1Char('|') + upper + QLatin1Char(']');
}

// Joins step and exponent, so one expectation covers both: "20/1" is the step 20 with the exponent
// 1, since 20 is 2 times 10 to the power 1.
QString AxisStep(int n, double lo, double hi)
{
    double step = 0;
    int exponent = 0;
    CalcAxisStep(n, step, exponent, lo, hi);
    return N(step) + QLatin1Char('/') + QString::number(exponent);
}

// The results are tick numbers, not positions. For 0.5 to 9.5 with step 2 the expected "1/4"
// stands for the ticks at 2 and 8, the outermost multiples inside the range.
QString Ticks(double lo, double hi, double step)
{
    qint32 first = 0, last = 0;
    CalcAxisTickRange(first, last, lo, hi, step);
    return QString::number(first) + QLatin1Char('/') + QString::number(last);
}

}  // namespace

// The DepthInInterval rows fix the boundary rule: the upper bound belongs to the interval and the
// lower one does not, except at 0. So depth 2 lies in 0-2 but not in 2-5, and two adjoining
// intervals do not both claim their common depth.
TEST(MathHelpers, EdgeCasesUnderTwoLocales)
{
    // The angle rows assume that y grows downwards: a line to (0, 10) points down and has 270
    // degrees. FloorYearToStep lowers 1997 to 1995 for step 5 and to 1996 for step 2, but step 3
    // is expected to leave the year as it is, although 1997 is no multiple of 3.
    RunUnderBothLocales({
        {"DepthInInterval 0 in 0-2", [] { return B(DepthInInterval(0, 0, 2)); }, "true"},
        {"DepthInInterval 0 in 1-2", [] { return B(DepthInInterval(0, 1, 2)); }, "false"},
        {"DepthInInterval 2 in 0-2", [] { return B(DepthInInterval(2, 0, 2)); }, "true"},
        {"DepthInInterval 2 in 2-5", [] { return B(DepthInInterval(2, 2, 5)); }, "false"},
        {"IntervalOverlap touching", [] { return Overlap(0, 2, 2, 5); }, "none"},
        {"IntervalOverlap partial", [] { return Overlap(1, 3, 2, 5); }, "2-3"},
        {"IntervalOverlap covering", [] { return Overlap(0, 10, 2, 5); }, "2-5"},
        {"IntervalOverlap empty second", [] { return Overlap(0, 10, 3, 3); }, "none"},
        {"IsOutsideLimits closed", [] { return Outside(false, 5); }, "false[|]"},
        {"IsOutsideLimits open", [] { return Outside(true, 5); }, "true[>|]"},
        {"LineAngleDegrees right", [] { return QString::number(LineAngleDegrees(0, 0, 10, 0)); }, "0"},
        {"LineAngleDegrees down", [] { return QString::number(LineAngleDegrees(0, 0, 0, 10)); }, "270"},
        {"LineAngleDegrees up", [] { return QString::number(LineAngleDegrees(0, 0, 0, -10)); }, "90"},
        {"LineIntersection parallel",
         [] {
             QPointF x;
             try {
                 // Both lines run in direction (1, 1), so they have no common point and the helper
                 // must throw. The error number becomes the row's text, and a missing throw shows
                 // as "no error" in the comparison.
                 LineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, x);
             } catch (const EQuarvoError& e) {
                 return QString::number(e.GDError());
             }
             return QStringLiteral("no error");
         },
         "6082"},
        {"NiceScaleStep 0.003", [] { return N(NiceScaleStep(0.003)); }, "0.005"},
        {"NiceScaleStep 7", [] { return N(NiceScaleStep(7)); }, "10"},
        {"NiceScaleStep 0.0005", [] { return N(NiceScaleStep(0.0005)); }, "0.001"},
        {"CalcAxisStep 0-100", [] { return AxisStep(5, 0, 100); }, "20/1"},
        {"FloorYearToStep 5", [] { return QString::number(FloorYearToStep(1997, 5)); }, "1995"},
        {"FloorYearToStep 2", [] { return QString::number(FloorYearToStep(1997, 2)); }, "1996"},
        {"FloorYearToStep 3", [] { return QString::number(FloorYearToStep(1997, 3)); }, "1997"},
    });
}

TEST(MathHelpers, ScalesAndRounding)
{
    TestResourceTable texts;
    // "1/1" is the expected fallback for a reversed range, NaN and zero parts alike. "1nan2" fixes
    // that MinFloat depends on the argument order: NaN first yields the other value, NaN second
    // yields NaN. WeightedMean2(1, 3, 10, 2) takes the weights first: (1 * 10 + 3 * 2) / 4 = 4.
    RunUnderBothLocales({
        // 2.5 rounds half to even to 2, which cannot cover the range in 4 steps.
        {"CalcAxisStep uneven", [] { return AxisStep(4, 0, 10); }, "3/0"},
        {"CalcAxisStep small", [] { return AxisStep(5, 0, 0.1); }, "0.02/-2"},
        {"CalcAxisStep reversed", [] { return AxisStep(5, 10, 0); }, "1/1"},
        // No step can come of NaN or of no parts; the search used never to end.
        {"CalcAxisStep NaN", [] { return AxisStep(5, InvalidValue, 1); }, "1/1"},
        {"CalcAxisStep no parts", [] { return AxisStep(0, 0, 1); }, "1/1"},
        {"DecimalExponentOf",
         [] {
             // 0.5 has the exponent -1 because it is 5 times 10 to the power -1. Zero has no
             // logarithm, so a fixed -9 is expected for it.
             return QString::number(DecimalExponentOf(123.4)) + " " +
                    QString::number(DecimalExponentOf(0.5)) + " " + QString::number(DecimalExponentOf(0.05)) +
                    " " + QString::number(DecimalExponentOf(0)) + " " +
                    QString::number(DecimalExponentOf(1.5e20));
         },
         "2 -1 -2 -9 20"},
        {"NiceScaleStep beyond", [] { return N(NiceScaleStep(1e18)); }, "1e+18"},
        {"CalcAxisTickRange",
         [] { return Ticks(0.5, 9.5, 2) + " " + Ticks(-9.5, -0.5, 2) + " " + Ticks(0, 10, 2); },
         "1/4 -4/-1 0/5"},
        {"CalcAxisTickRange huge", [] { return Ticks(0, 1e300, 1); }, "0/2147483647"},
        {"RoundToPowerOfTen",
         [] {
             // The first argument is the power of ten to round to: 1250 to hundreds is 12.5, which
             // becomes 13 and so 1300. Halves go away from zero on both sides, unlike the
             // half-to-even rounding in the axis step.
             return N(RoundToPowerOfTen(2, 1250)) + " " + N(RoundToPowerOfTen(2, -1250)) + " " +
                    N(RoundToPowerOfTen(0, 2.5)) + " " + N(RoundToPowerOfTen(-1, 0.24));
         },
         "1300 -1300 3 0.2"},
        {"CompareFloatTolerant",
         [] {
             // Doubles just above 1 are about 2.2e-16 apart, so 1 + 1e-16 is exactly 1, while 1 +
             // 4.5e-16 lies two steps higher and must count as larger. The four results 0, -1, 0
             // and 1 are joined without blanks.
             return QString::number(CompareFloatTolerant(1, 1 + 1e-16)) +
                    QString::number(CompareFloatTolerant(1, 1 + 4.5e-16)) +
                    QString::number(CompareFloatTolerant(0, 1e-16)) +
                    QString::number(CompareFloatTolerant(2, 1));
         },
         "0-101"},
        // The number-text tolerance is wider; the two stay apart.
        {"two tolerances",
         [] { return B(SameFloatValue(1, 1 + 1e-13)) + QString::number(CompareFloatTolerant(1, 1 + 1e-13)); },
         "true-1"},
        {"MinFloat NaN",
         [] { return N(MinFloat(InvalidValue, 1)) + N(MinFloat(1, InvalidValue)) + N(MaxFloat(1, 2)); },
         "1nan2"},
        {"MidValue", [] { return N(MidValue(6, 2)) + " " + N(WeightedMean2(1, 3, 10, 2)); }, "4 4"},
        {"signs",
         [] {
             // Zero counts as positive in both sign helpers, so the joined results are 1, -1 and
             // 1.
             return QString::number(SignInt(0)) + QString::number(SignFloat(-0.5)) +
                    QString::number(SignFloat(0));
         },
         "1-11"},
        {"log and power",
         [] {
             // Rounding to nine decimals hides an error in the last bits, which the shortest exact
             // text of N would otherwise print. The logarithm of a negative number is expected to
             // be 0.
             return N(std::round(Log10Safe(1000) * 1e9) / 1e9) + " " + N(Log10Safe(-1)) + " " +
                    N(std::round(Power10(2) * 1e9) / 1e9);
         },
         "3 0 100"},
    });
    // The rounding mode is state of the whole thread. A helper that changed it and did not put it
    // back would alter later calculations, so it is checked after all rows have run.
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(MathHelpers, BitsAndBytes)
{
    EXPECT_TRUE(BitIsSet(qint32(0x80000000u), 31));
    EXPECT_TRUE(BitIsSet(qint32(0x80000000u), 63));  // modulo 32
    // The byte variant does not wrap its bit number: bit 8 lies outside a byte and reads as clear,
    // although it is set in 0x100.
    EXPECT_FALSE(ByteBitIsSet(0x100, 8));
    EXPECT_TRUE(ByteBitIsSet(0x80, 7));
    qint32 v = 0;
    SetBit(v, 3);
    SetBit(v, 31);
    // Bit 31 is the sign bit, so v is negative here and is compared as an unsigned number.
    EXPECT_EQ(quint32(v), 0x80000008u);
    ClearBit(v, 31);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(CopyBit(0, 8, 3), 8);
    // Copying a clear bit must clear the target: 15 with bit 0 taken from 0 becomes 14.
    EXPECT_EQ(CopyBit(15, 0, 0), 14);
    EXPECT_EQ(GetFlagBits0to3(0x7F), 15);
    qint32 packed = 0;
    // Bytes are numbered from 1 at the high end to 4 at the low end. Byte 3 is not set and stays
    // 00, and number 5 must change nothing.
    SetIntByte(packed, 1, 0x12);
    SetIntByte(packed, 4, 0x78);
    SetIntByte(packed, 2, 0x34);
    SetIntByte(packed, 5, 0xFF);
    EXPECT_EQ(quint32(packed), 0x12340078u);
    qint32 a = 1, b = 2;
    SwapInt(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

// The result -1 stands for a zero divisor or an overflow but is also an ordinary result, as the
// row -1 * 1 / 2 shows. Max * 4 / 8 ends in a half, hence Max / 2 + 1.
TEST(MathHelpers, MulDivRoundsTheExactProduct)
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    const struct {
        qint64 A, B, C, Expected;
    } cases[] = {
        {500, 50, 100, 250},
        {1, 1, 2, 1},    // a half goes away from zero
        {-1, 1, 2, -1},  // on both sides
        {3, 1, -2, -2},  // the sign of the divisor counts
        {-3, -1, -2, -2},
        {5, 3, 7, 2},   // 2.14
        {5, 5, 7, 4},   // 3.57
        {7, 1, 0, -1},  // no divisor
        // The product leaves 64 bits, the result does not.
        {Max, 4, 8, Max / 2 + 1},
        {Min, 2, 4, Min / 2},
        {Max, Max, 1, -1},  // the result does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDivRounded(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}

TEST(MathHelpers, PlaneGeometryAndCoordinates)
{
    EXPECT_DOUBLE_EQ(PointDistance({0, 0}, {3, 4}), 5);
    EXPECT_TRUE(RectInsideRect({1, 1, 5, 5}, {0, 0, 10, 10}));
    EXPECT_FALSE(RectInsideRect({1, 1, 15, 5}, {0, 0, 10, 10}));
    EXPECT_FALSE(RectInsideRect({20, 20, 30, 30}, {0, 0, 10, 10}));
    // The tolerance holds for each axis by itself: (12, 8) is 2 away in x and in y and passes,
    // although its distance is about 2.83.
    EXPECT_TRUE(PointNearPoint({12, 8}, {10, 10}, 2));
    EXPECT_FALSE(PointNearPoint({13, 10}, {10, 10}, 2));

    // The same rectangle grows through the next three calls, so each expectation contains the
    // earlier ones. The circle around (10, 0) with radius 2, for example, moves only the right
    // edge, to 12.
    TFloatRect r{0, 0, 1, 1};
    ExtendBoundsByPoints(-1, 2, 3, -4, r);
    EXPECT_EQ(r, (TFloatRect{-1, -4, 3, 2}));
    ExtendBoundsByCircle(10, 0, 2, r);
    EXPECT_EQ(r, (TFloatRect{-1, -4, 12, 2}));
    ExtendBoundsByRect(-5, 0, 0, 9, r);
    EXPECT_EQ(r, (TFloatRect{-5, -4, 12, 9}));

    double x = 0, y = 0;
    EXPECT_TRUE(PerpendicularFootOnSegment(x, y, 0, 0, 10, 10, 10, 0));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    // The foot of (12, 0) is (12, 5), beyond the end of the segment at x = 10. The result is
    // false, but x is still written.
    EXPECT_FALSE(PerpendicularFootOnSegment(x, y, 0, 5, 10, 5, 12, 0));
    EXPECT_EQ(x, 12);
    // At x = 5 the line from (0, 0) to (10, 20) has y = 10, which equals the upper limit and still
    // counts as in range. The vertical line at x = 3 below has no y there.
    EXPECT_TRUE(IntersectLineInRange(y, 0, 0, 10, 20, 5, 0, 10));
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(IntersectLineInRange(y, 3, 0, 3, 20, 5, 0, 10));

    QPointF p;
    LineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, p);
    EXPECT_EQ(p, QPointF(5, 5));
    // One line is vertical and has no slope, so a calculation by slopes alone would divide by
    // zero.
    LineIntersection({2, 0}, {2, 10}, {0, 1}, {10, 1}, p);
    EXPECT_EQ(p, QPointF(2, 1));
    EXPECT_TRUE(SegmentIntersection(x, y, 0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_FALSE(SegmentIntersection(x, y, 0, 0, 1, 1, 0, 10, 10, 0));
    // Parallel segments give false here, whereas LineIntersection throws for parallel lines.
    EXPECT_FALSE(SegmentIntersection(x, y, 0, 0, 10, 0, 0, 1, 10, 1));

    RotatePoint(x, y, 1, 0, 5, 5, 0);
    EXPECT_EQ(x * 10 + y, 10);  // no rotation, no shift
    RotatePoint(x, y, 1, 0, 0, 0, 90);
    // The cosine of 90 degrees is not exactly 0 in floating point, so a tolerance is needed.
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);

    // (1 + 2i)(3 - i) is 5 + 5i, and adding 2 + 2i gives 7 in both parts.
    const TComplex c = ComplexAdd(ComplexMul(ComplexMake(1, 2), ComplexMake(3, -1)), ComplexScale({1, 1}, 2));
    EXPECT_EQ(c.Re, 7);
    EXPECT_EQ(c.Im, 7);

    // The two fixed conversions are each other's inverse to a few
    // centimetres, and round to 3 and 2 decimals.
    double e = 0, n = 0, e2 = 0, n2 = 0;
    ConvertPlanarCoordsForward(e, n, 3500000, 5800000);
    EXPECT_EQ(std::round(e * 1000), e * 1000);
    ConvertPlanarCoordsBackward(e2, n2, e, n);
    EXPECT_NEAR(e2, 3500000, 0.05);
    EXPECT_NEAR(n2, 5800000, 0.05);
    EXPECT_EQ(std::round(e2 * 100), e2 * 100);
}
