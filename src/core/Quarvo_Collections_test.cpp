/*
 * Checks the object, number and ID-pair collections through their public calls. Test items append
 * their key to one shared list as they are destroyed, so the object tests can assert what was
 * freed and in which order, and each of them clears that list first because it outlives a test.
 * The number tests compare computed values with small tables of inputs, and the last test looks a
 * pair up from either side.
 */
#include "core/Quarvo_Collections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<int> gFreedKeys;

class TTestItem : public TObject {
public:
    // The constructor is protected, so a test gets an item through here, already held by a
    // QuarvoPtr.
    static QuarvoPtr<TTestItem> Make(int key) { return QuarvoPtr<TTestItem>(new TTestItem(key)); }
    int Key;

protected:
    explicit TTestItem(int key) : Key(key) {}
    ~TTestItem() override { gFreedKeys.push_back(Key); }
};

TEST(ObjectCollectionTest, FreeAndDeleteOperations)
{
    gFreedKeys.clear();
    // Declared outside the block so that it outlives the collection: key 99 is not yet freed when
    // the last check compares the list.
    auto stranger = TTestItem::Make(99);
    {
        TQuarvoObjectCollectionBase<TTestItem> coll;
        for (int k = 1; k <= 4; ++k)
            coll.Insert(TTestItem::Make(k));
        EXPECT_THROW(coll.At(4), EArgumentOutOfRange);
        EXPECT_THROW(coll.AtFree(-1), EArgumentOutOfRange);
        EXPECT_THROW(coll.AtInsert(6, TTestItem::Make(9)), EArgumentOutOfRange);
        gFreedKeys.clear();  // the refused insert freed its item, nothing else

        coll.FreeItem(stranger.get());
        EXPECT_TRUE(gFreedKeys.empty()) << "an item not in the collection is not freed";
        EXPECT_EQ(coll.Count(), 4);

        TTestItem* second = coll.At(1);
        coll.DeleteItem(second);
        EXPECT_TRUE(gFreedKeys.empty()) << "Delete only removes";
        // After DeleteItem nothing owns the item and the raw pointer is the one way to it. It is
        // wrapped again before it goes back in at the front, which makes the order 2, 1, 3, 4.
        QuarvoPtr<TTestItem> keep(second);
        coll.AtInsert(0, std::move(keep));
        EXPECT_EQ(coll.At(0)->Key, 2);

        // Of 2, 1, 3, 4 the first two stay; 4 goes before 3.
        coll.Truncate(2);
        EXPECT_EQ(gFreedKeys, (std::vector<int>{4, 3})) << "Truncate frees from the last";
        gFreedKeys.clear();
    }
    EXPECT_EQ(gFreedKeys, (std::vector<int>{2, 1})) << "destruction frees from the first";
}

TEST(ObjectCollectionTest, ANonOwningCollectionLeavesItsItemsAlive)
{
    gFreedKeys.clear();
    auto a = TTestItem::Make(1);
    {
        TQuarvoObjectCollectionBase<TTestItem> refs(false);
        refs.AddRef(a.get());
        // The same item may be listed twice. AtFree takes out one entry, the other is still there
        // when the collection is destroyed, so both ways of letting go are covered.
        refs.AddRef(a.get());
        refs.AtFree(0);
    }
    EXPECT_TRUE(gFreedKeys.empty());
    EXPECT_EQ(a->Key, 1);
}

TEST(ObjectCollectionTest, SortedInsertKeepsEqualKeysInInsertionOrder)
{
    gFreedKeys.clear();
    // Integer division makes 50 and 51 compare as equal (5 - 5 = 0), so their order in the result
    // shows which was inserted first.
    TQuarvoObjectSortedCollection<TTestItem> coll(
        [](const TTestItem* a, const TTestItem* b) { return (a->Key / 10) - (b->Key / 10); });
    // Keys 5, 3, 5, 1 carried in the tens; the units tell the items apart.
    for (int k : {50, 30, 51, 10})
        coll.Insert(TTestItem::Make(k));
    std::vector<int> keys;
    for (TTestItem* item : coll)
        keys.push_back(item->Key);
    EXPECT_EQ(keys, (std::vector<int>{10, 30, 50, 51}));
    // Key 0 would sort before 10; finding it last proves that Add appends even here.
    coll.Add(TTestItem::Make(0));
    EXPECT_EQ(coll.Last()->Key, 0) << "Add does not sort";
}

TEST(NumberCollectionTest, FreeValues)
{
    // The first free value is the smallest one from 1 up that is not present. A repeated value
    // opens no gap (1, 1, 2 gives 3), and the input need not be sorted (4, 1 gives 2).
    const struct {
        std::vector<qint32> values;
        qint32 first;
    } cases[] = {{{}, 1}, {{1, 2, 3}, 4}, {{2, 3}, 1}, {{1, 3, 4}, 2}, {{1, 1, 2}, 3}, {{4, 1}, 2}};
    for (const auto& c : cases) {
        TQuarvoIntegerCollection coll;
        for (qint32 v : c.values)
            coll.Add(v);
        EXPECT_EQ(coll.GetFirstFreeValue(), c.first) << coll.GetAsString(QLatin1Char(',')).toStdString();
    }
    TQuarvoIntegerCollection coll;
    coll.Add(7);
    coll.Add(2);
    EXPECT_EQ(coll.GetAsString(QLatin1Char(';')), "7;2");
    // The next free value is the largest plus one, 7 + 1; the gap at 1 is not used.
    EXPECT_EQ(coll.GetNextFreeValue(), 8);
    EXPECT_EQ(coll.GetAsString(QLatin1Char(';')), "2;7") << "sorted in place";
    EXPECT_EQ(TQuarvoIntegerCollection().GetNextFreeValue(), 1);

    // With false passed, Add refuses a value already present and reports it by its result.
    TQuarvoIntegerCollection unique(false);
    EXPECT_TRUE(unique.Add(3));
    EXPECT_FALSE(unique.Add(3));
    EXPECT_EQ(unique.Count(), 1);
}

TEST(NumberCollectionTest, MedianAndPercentile)
{
    TQuarvoRealCollection four;
    for (double v : {4.0, 1.0, 3.0, 2.0})
        four.Add(v);
    // In order the values are 1, 2, 3, 4; an even count takes the mean of the middle two, (2 + 3)
    // / 2.
    EXPECT_EQ(four.Median(), 2.5);
    EXPECT_EQ(TQuarvoRealCollection().Median(), 0);

    // A whole x averages two neighbours: 50 gives x = 5 and (5 + 6) / 2 = 5.5. By contrast 30
    // yields plain 3, its x not being whole. Both ends, percents outside 0 to 100 and NaN give 0.
    const struct {
        double percent;
        double expected;
    } cases[] = {
        // x = 10 * (p / 100) with a 64-bit mantissa: whole only for 50, 100 and 0.
        {25, 2}, {75, 8}, {50, 5.5}, {100, 0}, {0, 0},  {30, 3},  {20, 2},  {10, 1},
        {90, 9}, {95, 9}, {15, 1},   {5, 1},   {-1, 0}, {101, 0}, {NAN, 0},
    };
    for (const auto& c : cases) {
        TQuarvoRealCollection coll;
        // Added from 10 down to 1, so the expected values cannot come from the order of insertion.
        for (int v = 10; v >= 1; --v)
            coll.Add(v);
        EXPECT_EQ(coll.Percentile(c.percent), c.expected) << c.percent;
    }
    TQuarvoRealCollection one;
    one.Add(4.5);
    EXPECT_EQ(one.Percentile(50), 0);
    EXPECT_EQ(one.Percentile(75), 4.5);

    TQuarvoRealCollection reals(false);
    EXPECT_FALSE(reals.Add(NAN));
    EXPECT_TRUE(reals.Add(1.5));
    EXPECT_FALSE(reals.Add(1.5));
}

TEST(IDMapTest, BothDirectionsAndDuplicates)
{
    TQuarvoID1VsID2 map;
    map.Insert(1, 100);
    map.Insert(2, 200);
    EXPECT_EQ(map.GetID2(1), 100);
    EXPECT_EQ(map.GetID1(200), 2);
    EXPECT_EQ(map.GetID2(3), -1);
    EXPECT_THROW(map.Insert(1, 300), EDuplicateKey);
    // Here 3 is new but 100 is taken, so a map that stored the first direction before checking the
    // second would answer the next lookup with 100.
    EXPECT_THROW(map.Insert(3, 100), EDuplicateKey);
    EXPECT_EQ(map.GetID2(3), -1) << "a refused pair is not half stored";
}

}  // namespace
