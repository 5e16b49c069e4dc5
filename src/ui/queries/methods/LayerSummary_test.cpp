/*
 * Sends small tables through Intervals, Merge and Rows and compares the outcome with rows worked
 * out by hand. The inputs aim at the edges of the overlay: shared and collapsing boundaries,
 * unsorted or missing depths, the depth limit, and lists that are empty or start late.
 */
#include "ui/queries/methods/LayerSummary.h"

#include <gtest/gtest.h>

namespace {

using namespace LayerSummary;

struct Expected {
    double DepthTo;
    double Thickness;
    double Percent;
    QStringList Values;
};

void ExpectRows(const std::vector<Row>& Actual, const std::vector<Expected>& Want)
{
    // Returns from this helper on a different size, so the loop cannot index past the end of
    // Actual.
    ASSERT_EQ(Actual.size(), Want.size());
    for (size_t i = 0; i < Want.size(); ++i) {
        EXPECT_DOUBLE_EQ(Actual[i].DepthTo, Want[i].DepthTo) << i;
        EXPECT_DOUBLE_EQ(Actual[i].Thickness, Want[i].Thickness) << i;
        EXPECT_DOUBLE_EQ(Actual[i].Percent, Want[i].Percent) << i;
        EXPECT_EQ(Actual[i].Values, Want[i].Values) << i;
    }
}

TEST(LayerSummary, TwoTablesOverlayIntoTheirBoundaries)
{
    const auto rows = Rows(Merge({Intervals({{2.0, "x"}, {5.0, "y"}}), Intervals({{3.0, "p"}, {5.0, "q"}})}));
    // The boundaries 2, 3 and 5 come from both tables. The middle row runs from 2 to 3, which is 1
    // of 5 or 20 percent, and pairs the second layer of one table with the first of the other.
    ExpectRows(rows, {{2, 2, 40, {"x", "p"}}, {3, 1, 20, {"y", "p"}}, {5, 2, 40, {"y", "q"}}});
}

TEST(LayerSummary, EqualBoundariesGiveOneRowEach)
{
    const auto rows = Rows(Merge({Intervals({{1.0, "a"}, {4.0, "b"}}), Intervals({{1.0, "c"}, {4.0, "d"}})}));
    ExpectRows(rows, {{1, 1, 25, {"a", "c"}}, {4, 3, 75, {"b", "d"}}});
}

TEST(LayerSummary, EqualConsecutiveRowsCollapseIntoTheDeeperOne)
{
    // B's boundary at 2 splits A's one layer, but both halves read "s", "c".
    const auto rows = Rows(Merge({Intervals({{4.0, "s"}}), Intervals({{2.0, "c"}, {4.0, "c"}})}));
    ExpectRows(rows, {{4, 4, 100, {"s", "c"}}});
}

TEST(LayerSummary, UnsortedSourceAndRecordsWithoutDepth)
{
    // Table order 4, (none), 2: the intervals follow the depths.
    const IntervalList list = Intervals({{4.0, "x"}, {std::nullopt, "lost"}, {2.0, "y"}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].From, 0);
    EXPECT_DOUBLE_EQ(list[0].To, 2);
    EXPECT_EQ(list[0].Value, QStringLiteral("y"));
    EXPECT_DOUBLE_EQ(list[1].From, 2);
    EXPECT_EQ(list[1].Value, QStringLiteral("x"));
    ExpectRows(Rows(Merge({list})), {{2, 2, 50, {"y"}}, {4, 2, 50, {"x"}}});
}

TEST(LayerSummary, DepthOfAMillionEndsTheMerge)
{
    // The limit itself is already out: 1000000 is not below the starting value of the search, so
    // "deep" is never picked.
    const auto merged = Merge({Intervals({{3.0, "a"}, {1000000.0, "deep"}})});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_DOUBLE_EQ(merged[0].To, 3);
}

TEST(LayerSummary, EmptyListsAndAPropertyWithoutSource)
{
    EXPECT_TRUE(Merge({IntervalList(), IntervalList()}).empty());
    EXPECT_TRUE(Rows({}).empty());
    // An empty list still keeps its column, with an empty text in each row.
    const auto rows = Rows(Merge({Intervals({{2.0, "a"}}), IntervalList()}));
    ExpectRows(rows, {{2, 2, 100, {"a", ""}}});
}

TEST(LayerSummary, ListsStartingDeeperGetAnEmptyIntervalFirst)
{
    // Written out by hand because Intervals starts its first interval at 0.
    IntervalList late{{1.0, 3.0, "b", true}};
    const auto merged = Merge({Intervals({{3.0, "a"}}), late});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Values, (QStringList{"a", ""}));
    EXPECT_DOUBLE_EQ(merged[0].To, 1);
    EXPECT_EQ(merged[1].Values, (QStringList{"a", "b"}));
}

}  // namespace
