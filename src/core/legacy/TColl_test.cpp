/*
 * Checks the legacy lists: searching and inserting in the sorted ones, loading them from a stream,
 * and which side frees an item. Small item and list classes supply the keys, and a shared counter
 * of live integer items tells a freed item from a kept one. The fixture sets the counter to zero
 * before a test and expects zero again afterwards, so whatever a test holds must be gone when its
 * body ends.
 */
#include "core/legacy/TColl.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <gtest/gtest.h>

namespace {

// An item with an integer key that counts how many of its kind are alive.
class TSTest_IntItem : public TSObject {
    TS_CLASS(TSTest_IntItem, TSObject)
public:
    TSTest_IntItem() { ++Alive; }
    ~TSTest_IntItem() override { --Alive; }
    void Load(TSReader& R) override { Key = R.ReadInt16(); }
    static std::unique_ptr<TSTest_IntItem> Make(qint64 key)
    {
        auto p = std::make_unique<TSTest_IntItem>();
        p->Key = key;
        return p;
    }
    qint64 Key = 0;
    static inline int Alive = 0;
};
TS_CLASS_IMPL(TSTest_IntItem)
constexpr quint16 kIntItemID = 64010;

class TSTest_IntSorted : public TSortedColl {
    TS_CLASS(TSTest_IntSorted, TSortedColl)
public:
    // The key goes into the TSortKey as a qint64, the type Compare takes out again with std::get.
    // A key of another type would throw there, which is why the tests write qint64(...) in their
    // Search calls.
    TSortKey KeyOf(const TSObject* Item) const override
    {
        return static_cast<const TSTest_IntItem*>(Item)->Key;
    }
    int Compare(const TSortKey& A, const TSortKey& B) const override
    {
        const qint64 a = std::get<qint64>(A), b = std::get<qint64>(B);
        return a < b ? -1 : a > b ? 1 : 0;
    }
};
TS_CLASS_IMPL(TSTest_IntSorted)

class TSTest_TextItem : public TSObject {
    TS_CLASS(TSTest_TextItem, TSObject)
public:
    QString Key;
};
TS_CLASS_IMPL(TSTest_TextItem)

class TSTest_TextSorted : public TSortedByStringColl {
    TS_CLASS(TSTest_TextSorted, TSortedByStringColl)
public:
    QString KeyOf(const TSObject* Item) const override
    {
        return static_cast<const TSTest_TextItem*>(Item)->Key;
    }
    int Compare(const QString& A, const QString& B) const override { return A.compare(B); }
};
TS_CLASS_IMPL(TSTest_TextSorted)

std::unique_ptr<TSTest_IntSorted> SortedOver(std::initializer_list<qint64> keys, bool dups)
{
    auto c = TSortedColl::Create<TSTest_IntSorted>(dups);
    // Placing each item at the end bypasses the sorted Insert: the list keeps the order given, and
    // equal keys get in even when dups is false. Callers therefore pass the keys in ascending
    // order.
    for (qint64 k : keys)
        c->AtInsert(c->Count(), TSTest_IntItem::Make(k));
    return c;
}

class LegacyCollTest : public ::testing::Test {
protected:
    void SetUp() override { TSTest_IntItem::Alive = 0; }
    // A positive count here means that an item was never freed, a negative one that a destructor
    // ran too often.
    void TearDown() override
    {
        ClearStreamClassRegistry();
        EXPECT_EQ(TSTest_IntItem::Alive, 0) << "items leaked or freed twice";
    }
    TestResourceTable Resources;
};

TEST_F(LegacyCollTest, SearchByHalving)
{
    struct Case {
        qint64 key;
        bool dups;
        bool found;
        qsizetype index;  // -1: either index of an equal key
    };
    // With the keys 1, 3, 3, 5, a missing key gives the index where it would be inserted: 0 gives
    // 0, 4 gives 3 and 6 gives 4, the count. With duplicates a present key gives the first equal
    // item, so 3 gives 1; without them the search may stop on either 3.
    const Case cases[] = {
        {3, true, true, 1},   {3, false, true, -1}, {4, true, false, 3}, {4, false, false, 3},
        {0, false, false, 0}, {6, true, false, 4},  {1, false, true, 0}, {5, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " dups " << c.dups);
        auto coll = SortedOver({1, 3, 3, 5}, c.dups);
        qsizetype index = -9;
        EXPECT_EQ(coll->Search(qint64(c.key), index), c.found);
        if (c.index >= 0)
            EXPECT_EQ(index, c.index);
        else
            EXPECT_TRUE(index == 1 || index == 2) << index;
    }
    auto empty = SortedOver({}, false);
    qsizetype index = -9;
    EXPECT_FALSE(empty->Search(qint64(1), index));
    EXPECT_EQ(index, 0);
}

TEST_F(LegacyCollTest, SortedInsertRefusesPresentKeysWithoutDuplicates)
{
    auto coll = SortedOver({1, 3, 5}, false);
    EXPECT_FALSE(coll->Insert(TSTest_IntItem::Make(3)));  // refused and freed
    EXPECT_EQ(TSTest_IntItem::Alive, 3);
    EXPECT_TRUE(coll->Insert(TSTest_IntItem::Make(4)));
    EXPECT_EQ(static_cast<TSTest_IntItem*>(coll->At(2))->Key, 4);

    auto dups = SortedOver({1, 3, 5}, true);
    EXPECT_TRUE(dups->Insert(TSTest_IntItem::Make(3)));
    EXPECT_EQ(dups->Count(), 4);

    // A borrowing list leaves a refused item to its owner.
    auto borrowing = TColl::CreateBorrowing<TSTest_IntSorted>();
    EXPECT_TRUE(borrowing->InsertBorrowed(coll->At(0)));
    EXPECT_FALSE(borrowing->InsertBorrowed(coll->At(0)));
    // Four items belong to coll and four to dups; the borrowing list only points at one of them
    // and adds nothing to the counter.
    EXPECT_EQ(TSTest_IntItem::Alive, 8);
    borrowing.reset();
    EXPECT_EQ(coll->Count(), 4);
    EXPECT_EQ(TSTest_IntItem::Alive, 8);
}

TEST_F(LegacyCollTest, IndexOfFindsTheItemItself)
{
    auto coll = SortedOver({1, 3, 3, 5}, true);
    // The two items with key 3 sit at 1 and 2, and each must report its own index, so a match on
    // the key alone is not enough.
    for (qsizetype i = 0; i < coll->Count(); ++i)
        EXPECT_EQ(coll->IndexOf(coll->At(i)), i);
    auto stranger = TSTest_IntItem::Make(3);
    EXPECT_EQ(coll->IndexOf(stranger.get()), -1);
    auto unique = SortedOver({1, 3, 5}, false);
    EXPECT_EQ(unique->IndexOf(stranger.get()), -1);  // an equal key is not the item
}

TEST_F(LegacyCollTest, LoadKeepsStreamOrderAndSearchesKeysOutOfOrderLinearly)
{
    RegisterStreamClass(TSTest_IntItem::SClass, kIntItemID);
    struct Case {
        const char* name;
        std::initializer_list<qint16> keys;
        bool dups;
        bool inOrder;
    };
    // The keys 1, 3, 3, 5 count as in order with duplicates and as out of order without them,
    // since each key must then be greater than the one before.
    const Case cases[] = {
        {"in order", {1, 3, 3, 5}, true, true},
        {"equal keys without duplicates", {1, 3, 3, 5}, false, false},
        {"out of order", {5, 1, 4, 3}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLegacyBytes b;
        b.i32(qint32(c.keys.size()));
        for (qint16 k : c.keys)
            b.id(kIntItemID).i16(k);
        b.u8(c.dups);
        TQuarvoStream stream(b.bytes());
        TSReader R(stream);
        TSTest_IntSorted coll;
        coll.Load(R);
        EXPECT_EQ(stream.Remaining(), 0);
        EXPECT_EQ(coll.KeysInOrder(), c.inOrder);
        qsizetype i = 0;
        for (qint16 k : c.keys) {
            EXPECT_EQ(static_cast<TSTest_IntItem*>(coll.At(i))->Key, k);
            qsizetype found = -1;
            // In 5, 1, 4, 3 a search by halving would compare 5 with a middle key of 1 or 4, go
            // right and miss the item at index 0, so the list has to look at the items one after
            // another.
            EXPECT_TRUE(coll.Search(qint64(k), found)) << k;
            EXPECT_EQ(static_cast<TSTest_IntItem*>(coll.At(found))->Key, k);
            EXPECT_EQ(coll.IndexOf(coll.At(i)), i);
            ++i;
        }
        qsizetype where = -1;
        EXPECT_FALSE(coll.Search(qint64(2), where));
    }
}

TEST_F(LegacyCollTest, TextKeysSortAndSearch)
{
    auto coll = TSortedByStringColl::Create<TSTest_TextSorted>(false);
    for (const char* k : {"b", "a", "c", "a"}) {
        auto item = std::make_unique<TSTest_TextItem>();
        item->Key = QString::fromLatin1(k);
        coll->Insert(std::move(item));
    }
    ASSERT_EQ(coll->Count(), 3);
    qsizetype i = -1;
    EXPECT_TRUE(coll->Search(QStringLiteral("c"), i));
    EXPECT_EQ(i, 2);
    // bb sorts after b and before c, so its place is 2, the index c has now.
    EXPECT_FALSE(coll->Search(QStringLiteral("bb"), i));
    EXPECT_EQ(i, 2);
    // A bare one reads its count and its flag: 5 bytes for an empty list.
    TQuarvoStream stream(TLegacyBytes().i32(0).u8(0).bytes());
    TSReader R(stream);
    TSortedByStringColl bare;
    bare.Load(R);
    EXPECT_EQ(stream.Remaining(), 0);
}

TEST_F(LegacyCollTest, OwnershipOfTheListOperations)
{
    TColl coll;
    for (qint64 k : {0, 1, 2, 3, 4})
        coll.Insert(TSTest_IntItem::Make(k));
    auto key = [&](qsizetype i) { return static_cast<TSTest_IntItem*>(coll.At(i))->Key; };

    coll.AtPut(0, TSTest_IntItem::Make(10));  // frees item 0
    EXPECT_EQ(TSTest_IntItem::Alive, 5);
    // AtDelete hands the item over instead of freeing it. The keys 10, 1, 2, 3, 4 become 10, 2, 3,
    // 4 here, then 1, 10, 2, 3, 4 after the insert at 0, and 10, 1, 2, 3, 4 after the exchange.
    std::unique_ptr<TSObject> taken = coll.AtDelete(1);
    EXPECT_EQ(static_cast<TSTest_IntItem*>(taken.get())->Key, 1);
    coll.AtInsert(0, std::move(taken));
    coll.Exchange(0, 1);
    EXPECT_EQ(key(0), 10);
    EXPECT_EQ(key(1), 1);
    // Removes and frees the item with key 10, leaving 1, 2, 3, 4; Truncate(2) below then frees 3
    // and 4.
    coll.FreeI(coll.At(0));
    EXPECT_EQ(TSTest_IntItem::Alive, 4);
    EXPECT_EQ(coll.Delete(nullptr), nullptr);
    coll.Truncate(2);
    EXPECT_EQ(coll.Count(), 2);
    EXPECT_EQ(TSTest_IntItem::Alive, 2);
    EXPECT_THROW(coll.At(2), EArgumentOutOfRange);
    EXPECT_THROW(coll.AtInsert(3, TSTest_IntItem::Make(9)), EArgumentOutOfRange);
    EXPECT_EQ(TSTest_IntItem::Alive, 2);  // the refused item was freed

    {
        // The target of AssignColl borrows: both refer to the same items, and
        // freeing both frees each item once.
        TColl copy;
        copy.Insert(TSTest_IntItem::Make(99));
        // Assigning frees the item 99 that copy owned until now and makes copy a borrowing list,
        // so the counter is back at two.
        copy.AssignColl(coll);
        EXPECT_FALSE(copy.OwnsItems());
        ASSERT_EQ(copy.Count(), 2);
        EXPECT_EQ(copy.At(0), coll.At(0));
        EXPECT_EQ(TSTest_IntItem::Alive, 2);
        EXPECT_THROW(copy.Insert(TSTest_IntItem::Make(5)), EPlatformError);
        EXPECT_EQ(copy.AtDelete(0), nullptr);
        EXPECT_TRUE(copy.DeleteAll().empty());
        // Refills copy so that it refers to both items when the block ends; its destructor must
        // leave them alive.
        copy.AssignColl(coll);
    }
    EXPECT_EQ(TSTest_IntItem::Alive, 2);
    std::vector<std::unique_ptr<TSObject>> all = coll.DeleteAll();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(coll.Count(), 0);
    all.clear();
    EXPECT_EQ(TSTest_IntItem::Alive, 0);
}

}  // namespace
