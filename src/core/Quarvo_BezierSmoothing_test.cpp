#include "core/Quarvo_BezierSmoothing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TPointVector : IQuarvoPolyPointList {
    std::vector<QPoint> Points;
    int PolyPointCount() const override { return int(Points.size()); }
    QPoint PolyPointXY(int Idx) const override { return Points.at(size_t(Idx)); }
    void AppendPolyPoint(qint32 X, qint32 Y) override { Points.emplace_back(X, Y); }
    void AppendPolyPointCheckPrevDuplicate(qint32 X, qint32 Y) override
    {
        if (!Points.empty() && Points.back() == QPoint(X, Y)) return;
        Points.emplace_back(X, Y);
    }
};

std::vector<QPoint> Smooth(std::vector<QPoint> Source, int Steps, int Tension = 50)
{
    TPointVector src, dst;
    src.Points = std::move(Source);
    SmoothPolyPointsBezier(src, dst, Steps, Tension);
    return dst.Points;
}

TEST(SmoothPolyPointsBezier, CollinearPointsGiveTheControlPointsOnTheLine)
{
    // At u = 0.25 the first segment is at x = 22.65625, so 23.
    const std::vector<QPoint> expected{{0, 0},   {23, 0},  {50, 0},  {77, 0}, {100, 0},
                                       {123, 0}, {150, 0}, {177, 0}, {200, 0}};
    EXPECT_EQ(Smooth({{0, 0}, {100, 0}, {200, 0}}, 4), expected);
}

TEST(SmoothPolyPointsBezier, OneStepKeepsThePointsWithoutConsecutiveDuplicates)
{
    const std::vector<QPoint> expected{{5, 5}, {10, 0}, {20, 30}, {5, 5}};
    EXPECT_EQ(Smooth({{5, 5}, {10, 0}, {10, 0}, {20, 30}, {5, 5}}, 1), expected);
    // Steps 0 count as 1.
    EXPECT_EQ(Smooth({{5, 5}, {10, 0}, {10, 0}, {20, 30}, {5, 5}}, 0), expected);
    // The first point stays even when the second equals it.
    const std::vector<QPoint> same{{7, 7}};
    EXPECT_EQ(Smooth({{7, 7}, {7, 7}}, 1), same);
}

TEST(SmoothPolyPointsBezier, FewerThanTwoPointsGiveNothing)
{
    EXPECT_TRUE(Smooth({}, 10).empty());
    EXPECT_TRUE(Smooth({{3, 4}}, 10).empty());
}

TEST(SmoothPolyPointsBezier, PassesThroughEveryPointAndStaysWithinTheCount)
{
    const std::vector<QPoint> src{{0, 0}, {100, 300}, {250, -40}, {400, 400}, {420, 10}};
    const auto out = Smooth(src, 10);
    EXPECT_LE(out.size(), 1 + (src.size() - 1) * 10);
    EXPECT_EQ(out.front(), src.front());
    EXPECT_EQ(out.back(), src.back());
    for (const QPoint& p : src)
        EXPECT_NE(std::find(out.begin(), out.end(), p), out.end()) << p.x();
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_NE(out[i], out[i - 1]);
}

TEST(SmoothPolyPointsBezier, HalfCoordinatesRoundToEven)
{
    // A horizontal two-point list: both tangents come from the origin
    // stand-ins, so the curve leaves the line; with tension 0 the control
    // points sit on the ends and the samples are the straight line at
    // u = 0.5: x = 2.5 rounds to 2, x = 3.5 (second case) to 4.
    EXPECT_EQ(Smooth({{0, 0}, {5, 0}}, 2, 0), (std::vector<QPoint>{{0, 0}, {2, 0}, {5, 0}}));
    EXPECT_EQ(Smooth({{2, 0}, {5, 0}}, 2, 0), (std::vector<QPoint>{{2, 0}, {4, 0}, {5, 0}}));
}

}  // namespace
