#include "graphics/logs/siteplan/Quarvo_SitePlanLabels.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TSitePlanLabelItem Item(const TSitePlanRect& Symbol, qint32 W, qint32 H)
{
    TSitePlanLabelItem i;
    i.SymbolRect = Symbol;
    i.LabelW = W;
    i.LabelH = H;
    return i;
}

TEST(SitePlanLabels, DirectionTableGivesTheEighteenRectangles)
{
    // A 20 x 20 symbol at (100, 100), a 100 x 30 label at distance 6.
    const TSitePlanRect symbol{100, 100, 120, 120};
    struct TRow {
        TSitePlanPoint Anchor, Tag;
        TSitePlanRect Label;
        quint16 Align;
    };
    const TRow rows[18] = {
        {{126, 94}, {135, 85}, {126, 64, 227, 95}, 8},     {{126, 94}, {135, 85}, {76, 64, 177, 95}, 14},
        {{126, 126}, {135, 135}, {126, 126, 227, 157}, 0}, {{126, 126}, {135, 135}, {76, 126, 177, 157}, 6},
        {{126, 110}, {135, 110}, {126, 80, 227, 111}, 8},  {{126, 110}, {135, 110}, {126, 110, 227, 141}, 0},
        {{110, 94}, {110, 85}, {110, 64, 211, 95}, 8},     {{110, 94}, {110, 85}, {60, 64, 161, 95}, 14},
        {{110, 94}, {110, 85}, {10, 64, 111, 95}, 10},     {{110, 126}, {110, 135}, {110, 126, 211, 157}, 0},
        {{110, 126}, {110, 135}, {60, 126, 161, 157}, 6},  {{110, 126}, {110, 135}, {10, 126, 111, 157}, 2},
        {{94, 126}, {85, 135}, {44, 126, 145, 157}, 6},    {{94, 126}, {85, 135}, {-6, 126, 95, 157}, 2},
        {{94, 94}, {85, 85}, {44, 64, 145, 95}, 14},       {{94, 94}, {85, 85}, {-6, 64, 95, 95}, 10},
        {{94, 110}, {85, 110}, {-6, 110, 95, 141}, 2},     {{94, 110}, {85, 110}, {-6, 80, 95, 111}, 10},
    };
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        const TSitePlanLabelGeometry g = SitePlanLabelGeometry(symbol, k, 6, 100, 30);
        const TRow& row = rows[k - 1];
        EXPECT_EQ(g.Anchor, row.Anchor);
        EXPECT_EQ(g.TagPoint, row.Tag);
        EXPECT_EQ(g.LabelRect, row.Label);
        EXPECT_EQ(g.Alignment, row.Align);
    }
    // Odd sizes: halves of the middle cut toward zero, half widths to even.
    const TSitePlanLabelGeometry odd = SitePlanLabelGeometry({-21, 0, 0, 5}, 8, 0, 101, 30);
    EXPECT_EQ(odd.Anchor, (TSitePlanPoint{-11, 0}));
    EXPECT_EQ(odd.LabelRect, (TSitePlanRect{-61, -30, -11 + 50 + 1, 1}));
}

TEST(SitePlanLabels, DistancesGrowByTenBelowTheLimit)
{
    // A symbol left of the plan area: direction 1 reaches into the area at
    // the first distance whose label starts at its left edge.
    struct TRow {
        qint32 AreaLeft;
        int Result;
        qint32 Distance;
    };
    // R + D + 5 >= left; with CTPMaxTickLen 15 the distances are 6 ... 146.
    const TRow rows[] = {{31, 2, 6}, {32, 2, 16}, {41, 2, 16}, {42, 2, 26}, {171, 2, 146}, {172, 0, 6}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.AreaLeft);
        std::vector<TSitePlanLabelItem> items = {Item({0, 1000, 20, 1020}, 100, 30)};
        TSitePlanLabelOptions o;
        o.Area = {row.AreaLeft, 0, 100000, 100000};
        o.DistanceLimit = 10 * 15;
        PlaceSitePlanLabels(items, o);
        EXPECT_EQ(items[0].Result, row.Result);
        EXPECT_EQ(items[0].Direction, 1);
        EXPECT_EQ(items[0].Distance, row.Distance);
        EXPECT_EQ(items[0].TextPosCalculated, row.Result == 2);
    }
}

TEST(SitePlanLabels, AnAnchorInAnotherSymbolGivesTheDirectionUpForGood)
{
    // Only the labels above and right of the symbol fit into the area
    // (direction 1 from distance 6, direction 2 from 56).
    const TSitePlanRect a{0, 0, 20, 20};
    TSitePlanLabelOptions o;
    o.Area = {31, -1000, 10000, 0};
    struct TRow {
        const char* Case;
        TSitePlanRect Other;
        int Direction;
        qint32 Distance;
    };
    const TRow rows[] = {
        {"free", {5000, -900, 5003, -897}, 1, 6},
        // Meets only the label of distance 6: tried again at 16.
        {"label covers a symbol", {100, -20, 103, -17}, 1, 16},
        // Holds the anchor (31, -11) of distance 6: direction 1 never again,
        // although it would be free from 16 on.
        {"anchor in a symbol", {30, -12, 33, -9}, 2, 56},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        for (TSitePlanLabelSearch search : {TSitePlanLabelSearch::Scan, TSitePlanLabelSearch::Grid}) {
            std::vector<TSitePlanLabelItem> items = {Item(a, 100, 30), Item(row.Other, 0, 0)};
            PlaceSitePlanLabels(items, o, search);
            EXPECT_EQ(items[0].Result, 2);
            EXPECT_EQ(items[0].Direction, row.Direction);
            EXPECT_EQ(items[0].Distance, row.Distance);
            // The tag starts at the distance itself, the label 5 further out.
            const TSitePlanLabelGeometry tag = SitePlanLabelGeometry(a, row.Direction, row.Distance, 100, 30);
            const TSitePlanLabelGeometry label =
                SitePlanLabelGeometry(a, row.Direction, row.Distance + 5, 100, 30);
            EXPECT_EQ(items[0].TagStart, tag.Anchor);
            EXPECT_EQ(items[0].TextRect, label.LabelRect);
            EXPECT_EQ(items[0].TextPos, (TSitePlanPoint{label.LabelRect.Left, label.LabelRect.Top}));
            // Without a label the place is direction 1 at the start, and it
            // keeps nobody away.
            EXPECT_EQ(items[1].Result, 2);
            EXPECT_TRUE(items[1].TextRect.IsEmpty());
        }
    }
}

TEST(SitePlanLabels, ALabelWithoutPlaceIsDroppedUnlessOverlappingIsAllowed)
{
    // The area is smaller than the label; a second location's label must
    // not avoid the dropped one.
    for (bool ignoreOverlapping : {false, true}) {
        SCOPED_TRACE(ignoreOverlapping);
        std::vector<TSitePlanLabelItem> items = {Item({0, 0, 20, 20}, 100, 30),
                                                 Item({0, 200, 20, 220}, 10, 10)};
        TSitePlanLabelOptions o;
        o.Area = {-30, -40, 80, 300};
        o.IgnoreOverlapping = ignoreOverlapping;
        PlaceSitePlanLabels(items, o);
        EXPECT_EQ(items[0].Result, 0);
        EXPECT_EQ(items[0].Direction, 1);
        EXPECT_EQ(items[0].Distance, 6);
        EXPECT_EQ(items[0].TextPosCalculated, ignoreOverlapping);
        EXPECT_EQ(items[1].Result, 2);
        EXPECT_EQ(items[1].Direction, 1);
    }
    // With the limits ignored the first label goes right of the symbol.
    std::vector<TSitePlanLabelItem> items = {Item({0, 0, 20, 20}, 100, 30)};
    TSitePlanLabelOptions o;
    o.Area = {0, 0, 1, 1};
    o.IgnoreLimits = true;
    PlaceSitePlanLabels(items, o);
    EXPECT_EQ(items[0].Result, 2);
    EXPECT_EQ(items[0].Distance, 6);
}

TEST(SitePlanLabels, LaterLabelsAvoidEarlierOnes)
{
    // Two symbols side by side: the second label may not cover the first's.
    std::vector<TSitePlanLabelItem> items = {Item({0, 100, 20, 120}, 100, 30),
                                             Item({40, 100, 60, 120}, 100, 30)};
    TSitePlanLabelOptions o;
    o.Area = {-1000, -1000, 1000, 1000};
    PlaceSitePlanLabels(items, o, TSitePlanLabelSearch::Scan);
    EXPECT_EQ(items[0].Direction, 1);
    EXPECT_FALSE(items[1].TextRect.Meets(items[0].TextRect));
    EXPECT_FALSE(items[1].TextRect.Meets(items[0].SymbolRect));
    EXPECT_FALSE(items[0].TextRect.Meets(items[1].SymbolRect));
}

// The grid must answer exactly as the scan on crowded plans, with and
// without the plan's limits and for coordinates on both sides of zero.
TEST(SitePlanLabels, GridIndexGivesTheScansPlacements)
{
    struct TRow {
        const char* Case;
        int Count;
        qint32 Origin, Width, Height;
        bool IgnoreLimits, IgnoreOverlapping, Crowded;
    };
    const TRow rows[] = {
        {"A0 plan", 2000, 0, 8410, 11890, false, false, false},
        {"negative positions", 400, -3000, 1000, 1400, false, true, true},
        {"limits ignored", 400, 0, 1000, 1400, true, false, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        std::mt19937 random(4711);
        std::uniform_int_distribution<qint32> x(row.Origin, row.Origin + row.Width),
            y(row.Origin, row.Origin + row.Height);
        std::uniform_int_distribution<qint32> size(0, 4), w(40, 220), h(20, 40);
        std::vector<TSitePlanLabelItem> items;
        for (int i = 0; i < row.Count; ++i) {
            const qint32 px = x(random), py = y(random), half = 6 + 2 * size(random);
            // Some locations without a label.
            const bool label = i % 17 != 0;
            items.push_back(Item({px - half, py - half, px + half, py + half}, label ? w(random) : 0,
                                 label ? h(random) : 0));
        }
        TSitePlanLabelOptions o;
        o.Area = {row.Origin, row.Origin, row.Origin + row.Width, row.Origin + row.Height};
        o.DistanceLimit = 10 * 6;
        o.IgnoreLimits = row.IgnoreLimits;
        o.IgnoreOverlapping = row.IgnoreOverlapping;
        std::vector<TSitePlanLabelItem> scan = items, grid = items;
        PlaceSitePlanLabels(scan, o, TSitePlanLabelSearch::Scan);
        PlaceSitePlanLabels(grid, o, TSitePlanLabelSearch::Grid);
        int differing = 0, dropped = 0, moved = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            differing += scan[i].SamePlacement(grid[i]) ? 0 : 1;
            dropped += scan[i].Result == 0 ? 1 : 0;
            moved += scan[i].Result == 2 && (scan[i].Direction != 1 || scan[i].Distance != 6) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
        // Labels were pushed away, and on the crowded plans some found no place.
        EXPECT_GT(moved, 0);
        if (row.Crowded) EXPECT_GT(dropped, 0);
    }
}

}  // namespace
