/*
 * Pins down the placement rules of log texts with fixed integer coordinates: leaders and depth
 * marks beside a layer, frames and circles around a text, and blocks moved up on a page. It also
 * covers the joining of equal neighbouring layers and the cache of measured text extents. Most
 * tests hold a table of named cases and run one call per row, so a new rule usually means a new
 * row. The tests share no state; where a function changes its argument, the test works on a copy
 * or a local list.
 */
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace QuarvoLogText;

namespace {

std::vector<QPoint> Points(const TLeader& Leader)
{
    // The copy into a vector lets one comparison check the number of points, their order and both
    // coordinates.
    return {Leader.begin(), Leader.end()};
}

// Both leaders run from the text to the column: the layer text's from its
// left side at +65 to +10 beside the column's right edge, the depth
// text's from -50 at its right end to -10 before the column's left edge.
TEST(LogTextPlacement, LeadersRunFromTheTextToTheLayerBoundary)
{
    // The offsets from 700 are 65, 55, 45 and 10. The height changes just between the second and
    // third point, so the leader has a level piece at both ends and one slanted piece.
    EXPECT_EQ(Points(TextLeader(700, 520, 480)),
              (std::vector<QPoint>{{765, 520}, {755, 520}, {745, 480}, {710, 480}}));
    // Here the offsets from 350 are -50, -40, -30 and -10, again with the change of height between
    // the two middle points.
    EXPECT_EQ(Points(DepthLeader(350, 520, 480)),
              (std::vector<QPoint>{{300, 520}, {310, 520}, {320, 480}, {340, 480}}));
    // Positions near the integer limit stay within 32 bits.
    EXPECT_EQ(TextLeader(2147483640, 0, 0)[0].x(), 2147483647);
}

struct TLeaderCase {
    const char* Name;
    int Align;
    TPlacedBlock Block;
    TLeaderHeights Expected;
};

TEST(LogTextPlacement, TextLeaderHeightsFollowTheAlignment)
{
    // Block top 300, high 80 (bottom 380); layer 320 to 340.
    const TPlacedBlock pushed{300, 80, 320, 340, 380};
    // The same layer with room: its text ends above the layer bottom.
    const TPlacedBlock roomy{300, 30, 300, 400, 400};
    // The fifth number of a block is the larger of text bottom and layer bottom: 380 against 340
    // when pushed, 400 against 330 with room. The two centre rows expect it as Y1, which is why
    // one leader is bent and the other straight.
    const std::vector<TLeaderCase> rows = {
        {"top: from the block top to the layer top", kAlignTop, pushed, {300, 320}},
        {"bottom: from the block bottom to the layer bottom", kAlignBottom, pushed, {380, 340}},
        {"centre, text pushed below its layer: bent from the block bottom", kAlignCentre, pushed, {380, 340}},
        {"centre, text beside its layer: straight at the layer bottom", kAlignCentre, roomy, {400, 400}},
    };
    for (const TLeaderCase& row : rows) {
        // The rows share the same expectation lines, so the name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(row.Name);
        const TLeaderHeights h = TextLeaderHeights(row.Align, row.Block);
        EXPECT_EQ(h.Y1, row.Expected.Y1);
        EXPECT_EQ(h.Y2, row.Expected.Y2);
    }
}

// One layer can give no mark, one or two. Expected is compared by index, so the order of the marks
// counts too.
struct TMarkCase {
    const char* Name;
    int Align;
    TPlacedBlock Block;
    bool BeginsPage;
    std::vector<TDepthMark> Expected;
};

TEST(LogTextPlacement, DepthTextsOfALayerPerAlignment)
{
    const TPlacedBlock pushed{300, 80, 320, 340, 380};
    const TPlacedBlock roomy{300, 30, 300, 400, 400};
    // A mark lists whether it shows the bottom depth, its two heights and whether the text stands
    // on Y1. Only the bottom alignment sets the last flag: with the same heights 380 and 340, the
    // centred mark leaves it false.
    const std::vector<TMarkCase> rows = {
        {"top: the top depth hangs from the block top", kAlignTop, pushed, false, {{false, 300, 320, false}}},
        {"bottom: the bottom depth stands on the block bottom",
         kAlignBottom,
         pushed,
         false,
         {{true, 380, 340, true}}},
        {"centre, pushed: the bottom depth bent from the block bottom",
         kAlignCentre,
         pushed,
         false,
         {{true, 380, 340, false}}},
        {"centre, at the page start: the top depth straight first",
         kAlignCentre,
         roomy,
         true,
         {{false, 300, 300, false}, {true, 400, 400, false}}},
        {"an unknown alignment writes none", 7, pushed, true, {}},
    };
    for (const TMarkCase& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::vector<TDepthMark> marks = DepthMarks(row.Align, row.Block, row.BeginsPage);
        // A wrong count ends the test here, before the loop can index past the end of Expected.
        ASSERT_EQ(marks.size(), row.Expected.size());
        for (size_t k = 0; k < marks.size(); ++k) {
            EXPECT_EQ(marks[k].BottomDepth, row.Expected[k].BottomDepth) << k;
            EXPECT_EQ(marks[k].Y1, row.Expected[k].Y1) << k;
            EXPECT_EQ(marks[k].Y2, row.Expected[k].Y2) << k;
            EXPECT_EQ(marks[k].StandsOnY1, row.Expected[k].StandsOnY1) << k;
        }
    }
}

// The expected rectangle is given as left, top, right, bottom.
struct TFrameCase {
    const char* Name;
    THorizontal Align;
    qint32 TextWidth;
    TIntRect Expected;
};

TEST(LogTextPlacement, FramesKeepAMarginOfFourAndFollowTheFontAlignment)
{
    // Text left 120, width for text 300, block top 500, text height 30.
    const std::vector<TFrameCase> rows = {
        {"left", THorizontal::Left, 100, {116, 496, 224, 534}},
        {"centred: half the free width", THorizontal::Centre, 100, {216, 496, 324, 534}},
        {"centred, odd free width: truncated", THorizontal::Centre, 101, {215, 496, 324, 534}},
        {"right: the whole free width", THorizontal::Right, 100, {316, 496, 424, 534}},
    };
    // Worked for the centred rows: width 100 leaves 200 free, so the text starts at 120 + 100 =
    // 220 and the frame runs from 216 to 324. Width 101 leaves 199, half of it truncates to 99,
    // and the frame runs from 215 to 324.
    for (const TFrameCase& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(TextFrame(120, 500, 300, row.TextWidth, 30, row.Align), row.Expected);
    }
    // A text of 100 by 30 gives a frame of 108 by 38; the circle through its
    // corners has the radius round(sqrt(108^2 + 38^2) / 2) = 57.
    const TIntRect frame = TextFrame(0, 0, 100, 100, 30, THorizontal::Left);
    EXPECT_EQ(frame.Right - frame.Left, 108);
    EXPECT_EQ(frame.Bottom - frame.Top, 38);
    // The frame runs from -4 to 104 and from -4 to 34, so its centre is that of the text, (50,
    // 15).
    const TCircle circle = FrameCircle(frame);
    EXPECT_EQ(circle.Radius, 57);
    EXPECT_EQ(circle.Centre, QPoint(50, 15));
}

struct TPullCase {
    const char* Name;
    std::vector<TPagedBlock> Blocks;
    qint32 HighestTop;
    qint32 LastBottom;
    std::vector<TPagedBlock> Expected;
};

TEST(LogTextPlacement, PullUpClosesTheLastGapsUntilTheBlocksEndAtTheLastLayer)
{
    // Blocks keep their height and move up by the overflow, as far as gaps allow. In the row with
    // three blocks the overflow is 260 - 240 = 20: closing the last gap moves the third block by
    // 10, closing the gap before it moves the second and third by another 10, and the end lands on
    // 240.
    const std::vector<TPullCase> rows = {
        {"nothing runs over: unchanged", {{100, 150}, {160, 200}}, 100, 200, {{100, 150}, {160, 200}}},
        {"a single block by the overflow", {{150, 260}}, 100, 240, {{130, 240}}},
        {"a single block no higher than the highest layer top", {{120, 260}}, 100, 200, {{100, 240}}},
        {"the last gap first, then the one before",
         {{100, 140}, {150, 190}, {200, 260}},
         100,
         240,
         {{100, 140}, {140, 180}, {180, 240}}},
        {"the overflow smaller than the last gap",
         {{100, 140}, {200, 245}},
         100,
         240,
         {{100, 140}, {195, 240}}},
        {"the gap above the first block", {{130, 170}, {170, 260}}, 100, 240, {{110, 150}, {150, 240}}},
        {"no gap left: stays below", {{100, 150}, {150, 260}}, 100, 240, {{100, 150}, {150, 260}}},
        {"no blocks", {}, 100, 240, {}},
    };
    for (const TPullCase& row : rows) {
        SCOPED_TRACE(row.Name);
        // PullUpBlocks changes the vector in place, and the row is const.
        std::vector<TPagedBlock> blocks = row.Blocks;
        PullUpBlocks(blocks, row.HighestTop, row.LastBottom);
        ASSERT_EQ(blocks.size(), row.Expected.size());
        for (size_t k = 0; k < blocks.size(); ++k) {
            EXPECT_EQ(blocks[k].Top, row.Expected[k].Top) << k;
            EXPECT_EQ(blocks[k].Bottom, row.Expected[k].Bottom) << k;
        }
    }
}

TEST(LogTextPlacement, DepthTextTopIsHalfALineAboveButNotAboveTheLastText)
{
    // Half of 31 truncates to 15, giving 485; in the second call the last text ends at 490, which
    // wins over 485.
    EXPECT_EQ(DepthTextTop(500, 31, 0), 485);
    EXPECT_EQ(DepthTextTop(500, 31, 490), 490);
}

// The walk compares the same index again after a join, so a run of three
// equal layers becomes one, and a pair that differs stays apart.
TEST(LogTextPlacement, JoiningWalksEqualRunsIntoOne)
{
    QStringList items = {"a", "a", "a", "b", "a", "c", "c"};
    QStringList joinedInto;
    // The count is passed as a function because a join shortens the list during the walk.
    JoinEqualNeighbours([&] { return qint32(items.size()); },
                        [&](qint32 Upper, qint32 Lower) { return items[Upper] == items[Lower]; },
                        [&](qint32 Upper, qint32 Lower) {
                            joinedInto << QString::number(Upper);
                            items.removeAt(Lower);
                        });
    EXPECT_EQ(items, (QStringList{"a", "b", "a", "c"}));
    // Index 0 joins twice before "a" meets "b". By then the two "c" have moved from 5 and 6 to 3
    // and 4, hence the 3.
    EXPECT_EQ(joinedInto, (QStringList{"0", "0", "3"}));
}

struct TReduceCase {
    const char* Name;
    TReduceFacts Facts;
    const char* Upper;
    const char* Lower;
    bool Joins;
};

TEST(LogTextPlacement, ReduceJoinsEqualNeighboursByTheFaceAndItsOptions)
{
    // The facts read in order: table face, plasticity drawn, texts drawn, signs equal, consistency
    // equal. The second row sets both equalities and still expects no join, since a table goes by
    // its texts alone.
    const std::vector<TReduceCase> rows = {
        {"table: equal texts", {true, false, false, false, false}, "Sand", "Sand", true},
        {"table: texts differ in case", {true, false, false, true, true}, "Sand", "sand", false},
        {"borehole: equal signs, texts not drawn", {false, false, false, true, false}, "Sand", "Clay", true},
        {"borehole: equal signs and texts", {false, false, true, true, false}, "Sand", "Sand", true},
        {"borehole: equal signs, texts drawn and different",
         {false, false, true, true, false},
         "Sand",
         "Clay",
         false},
        {"borehole: different signs", {false, false, false, false, true}, "Sand", "Sand", false},
        {"borehole: plasticity drawn, consistency differs",
         {false, true, false, true, false},
         "Sand",
         "Sand",
         false},
        {"borehole: plasticity drawn, consistency equal",
         {false, true, false, true, true},
         "Sand",
         "Sand",
         true},
    };
    for (const TReduceCase& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ReduceJoins(row.Facts, QString::fromUtf8(row.Upper), QString::fromUtf8(row.Lower)),
                  row.Joins);
    }
}

TEST(LogTextPlacement, WrapCacheMeasuresEachKeyOnceAndNotWhenOff)
{
    TWrapCache cache;
    int measured = 0;
    // The counter is captured by reference, so it shows how often the cache really had to measure.
    auto measure = [&] {
        ++measured;
        return TWrapExtent{90, 30};
    };
    const TWrapCache::TKey key{QStringLiteral("DejaVu Sans,12"), 96, 300, QStringLiteral("Sand, fine")};
    TWrapCache::TKey otherWidth = key;
    otherWidth.Width = 200;
    TWrapCache::TKey otherDpi = key;
    otherDpi.Dpi = 600;
    EXPECT_EQ(cache.Get(key, measure).Widest, 90);
    cache.Get(key, measure);
    cache.Get(otherWidth, measure);
    cache.Get(otherDpi, measure);
    // Four calls, three measurements: the repeated key is the single hit, while another width or
    // resolution counts as a new key.
    EXPECT_EQ(measured, 3);
    EXPECT_EQ(cache.Hits(), 1);
    cache.Clear();
    cache.Get(key, measure);
    EXPECT_EQ(measured, 4);
    // The key was stored again just before, yet both calls measure once the cache is off, taking
    // the count from 4 to 6.
    cache.SetEnabled(false);
    cache.Get(key, measure);
    cache.Get(key, measure);
    EXPECT_EQ(measured, 6);
}

}  // namespace
