// The shared conversions of the frames: units, rounding, bracket keys, the
// strict number reading and the smallest paper.
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The values ending in .5 are exact in binary, so they are real ties. -2.5 going to -2 shows that
// a tie is settled by evenness and not by rounding down or away from zero.
TEST(LogFrameBindings, HalvesRoundToTheEvenNeighbour)
{
    const struct {
        double Value;
        qint64 Expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},          {-2.5, -2},
        {12.5, 12}, {2.4, 2}, {2.6, 3}, {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LogRoundHalfEven(c.Value), c.Expected) << c.Value;
}

TEST(LogFrameBindings, LengthsInTenthsNeverWrapRound)
{
    // 5000 mm would be 50000 tenths, stored in 16 bits as -15536 (-1553.6 mm).
    const struct {
        double Millimetres;
        // Offset is the signed result and Width the one with a floor of 0, so the two differ for
        // negative input alone. -1.05 mm is 10.5 tenths below zero and rounds to -10.
        qint16 Offset, Width;
    } cases[] = {{2.5, 25, 25},          {0.25, 2, 2},    {5000, 32767, 32767}, {-5000, -32767, 0},
                 {3276.7, 32767, 32767}, {-1.05, -10, 0}, {std::nan(""), 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LogTenthsMmStored16(c.Millimetres), c.Offset) << c.Millimetres;
        EXPECT_EQ(LogTenthsMmWidthStored16(c.Millimetres), c.Width) << c.Millimetres;
    }
    EXPECT_DOUBLE_EQ(LogTenthsMmShown(25), 2.5);
    EXPECT_EQ(LogHundredthsCmStored(5.0), 500);
    // 12.5 hundredths, a tie, goes to the even 12.
    EXPECT_EQ(LogHundredthsCmStored(0.125), 12);
    // 1e12 cm lies far beyond 32 bits and must stop at the limit.
    EXPECT_EQ(LogHundredthsCmStored(1e12), std::numeric_limits<qint32>::max());
    EXPECT_DOUBLE_EQ(LogHundredthsCmShown(500), 5.0);
}

TEST(LogFrameBindings, BracketKeysCountNesting)
{
    EXPECT_EQ(LogBracketKey(QStringLiteral("Depth [TIEFE]")), QStringLiteral("TIEFE"));
    // The inner pair belongs to the key, and the second bracketed text is ignored.
    EXPECT_EQ(LogBracketKey(QStringLiteral("desc [Q[1]] [x]")), QStringLiteral("Q[1]"));
    EXPECT_EQ(LogBracketKey(QStringLiteral("no key")), QString());
    // A bracket left open gives the same empty result as none at all.
    EXPECT_EQ(LogBracketKey(QStringLiteral("open [never")), QString());
    EXPECT_EQ(LogBracketed(QStringLiteral("Depth"), QStringLiteral("TIEFE")),
              QStringLiteral("Depth [TIEFE]"));
}

TEST(LogFrameBindings, OnlyPlainDecimalsAreNumbers)
{
    const struct {
        const char* Text;
        std::optional<double> Expected;
    } cases[] = {{"4500000.12345", 4500000.12345},
                 {"4500000,5", 4500000.5},
                 {" -12.5 ", -12.5},
                 {"+3", 3.0},
                 {"7.", 7.0},
                 {".5", 0.5},
                 {"1e3", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt},
                 {"4,5,6", std::nullopt},
                 {"1.000.000", std::nullopt},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {"12a", std::nullopt},
                 {"1 2", std::nullopt}};
    // The optionals are compared exactly, without tolerance, so the parser must give the same
    // double as the compiler makes of the literal.
    for (const auto& c : cases)
        EXPECT_EQ(LogParseStrictNumber(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}

TEST(LogFrameBindings, SmallestPaperTriesEachSizeUprightThenAcross)
{
    // Lengths are in tenths of a millimetre, while the expected texts are in centimetres: 20000
    // reads 200,0.
    const struct {
        qint32 Length, Height;
        const char* Expected;
    } cases[] = {
        // Across an A4 before upright on an A3.
        {2500, 1000, "A4 Landscape ( 29,7 x 21,0 cm )"},
        {1000, 1000, "A5 Portrait ( 14,8 x 21,0 cm )"},
        // The comparisons are strict: 2100 does not fit an A4 upright.
        {2100, 1000, "A4 Landscape ( 29,7 x 21,0 cm )"},
        {0, 0, "A5 Portrait ( 14,8 x 21,0 cm )"},
        {20000, 5000, ">A0 ( 200,0 x 50,0 cm )"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogMinimumPaperText(c.Length, c.Height, QLatin1Char(',')), QString::fromUtf8(c.Expected))
            << c.Length << " x " << c.Height;
    // 200000 exceeds the 100000 of the largest entry both upright and across, so the text of
    // resource 1371 is expected instead of a paper.
    EXPECT_EQ(LogMinimumPaperText(200000, 10, QLatin1Char('.')), QStringLiteral("Cannot be displayed !"));
}
