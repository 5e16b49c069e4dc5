/*
 * Exercises the collection side of TY_Quarvo with GoogleTest: sorting, searching, naming,
 * numbering, ownership, copying, moving, lookups and the saved forms. Small item and collection
 * classes supply the properties, sort keys and hooks that the base class calls back into. The
 * fixture registers those classes under fixed numbers before a test body runs, and its static
 * helpers build a collection from names and read names and SortIDs back in list order. Most tests
 * then change a collection and compare these lists, often from a table of cases. The hook counters
 * are shared by the whole file, so a test that counts calls depends on when they were last set to
 * zero.
 */
#include "core/EQuarvoError.h"
#include "core/Quarvo_Collections.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Raised by the add hook of TYTest_Item, which its descendants inherit. Being global, it keeps its
// count until someone resets it, and Make raises it once per name as well.
int gAfterAdd = 0;
// Counted apart from gAfterAdd because adding an item from code and reporting an item added by the
// user are separate calls.
int gAfterUserAdd = 0;

// A collection item: a name (1), an ID (2), a 16-bit value (3), a real (4).
class TYTest_Item : public TY_Quarvo {
    // The tests use the QClass object of a class as its identity and compare it by address, for
    // instance &copy->ClassType() with &TYTest_KeyItem::QClass.
    QUARVO_CLASS(TYTest_Item, TY_Quarvo)
    void InitProperties() override
    {
        // Each level calls up first and then adds its own properties. A descendant without an
        // override, such as TYTest_KeyItem, ends up with the same four idents.
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
        InitProperty<TY_PropertyInt16>(3);
        InitProperty<TY_PropertyReal>(4);
    }
    // The user name and the unique item name both read ident 1, so a change made through either
    // setter shows up in the Names helper.
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
    QString GetUniqueCollectionItemName() const override { return GetPVString(1); }
    // Storing the candidate is what makes renaming work. Plain TY_Quarvo items, which do not store
    // it, keep their names in the unique-name test.
    void SetUniqueCollectionItemName(const QString& AName) override { SetPVString(1, AName); }
    // Runs for items made by AddClassToCollection and for deep copies. A test that wants the count
    // of a single call has to reset the counter after its setup.
    void AfterAddCollectionItem() override { ++gAfterAdd; }
    void AfterUserAddCollectionItem() override { ++gAfterUserAdd; }
};
QUARVO_CLASS_IMPL(TYTest_Item)

// An item whose sort key is its ID.
class TYTest_KeyItem : public TYTest_Item {
    // The value returned by GetSortValue drives SortUp, SortDown and Search. TYTest_Item has no
    // override, and there SortUp orders by SortID instead.
    QUARVO_CLASS(TYTest_KeyItem, TYTest_Item)
    TY_Variant GetSortValue() const override { return GetPropertyValueVariant(2); }
};
QUARVO_CLASS_IMPL(TYTest_KeyItem)

// An item whose sort key is its name.
class TYTest_NameItem : public TYTest_Item {
    // A text key makes Search compare as text, which is where its last argument, ignoring case,
    // has an effect.
    QUARVO_CLASS(TYTest_NameItem, TYTest_Item)
    TY_Variant GetSortValue() const override { return GetPropertyValueVariant(1); }
};
QUARVO_CLASS_IMPL(TYTest_NameItem)

class TYTest_Items : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Items, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Sets the declared item class. From then on AddClassToCollection, the copying calls and
        // the moving calls refuse items that are neither of this class nor of a descendant.
        LoadClassCollection(TYTest_Item::QClass);
    }
    // Answers CollectionClassType, while LoadClassCollection sets DeclaredCollectionClass. The two
    // are asked separately, so a change of item class has to be made in both places.
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = &TYTest_Item::QClass;
    }
    void BuildClassStringPropertyList(quint8 PropertyIdent, QStringList& List) override
    {
        // A collection can also hold bare property items, as the sort test shows with
        // AddPropertyCollectionItem. The IsQuarvo check must come before the cast, because such an
        // item is no TY_Quarvo.
        for (TY_Object* o : Items())
            if (o->IsQuarvo()) List << static_cast<TY_Quarvo*>(o)->GetPVString(PropertyIdent);
    }
};
QUARVO_CLASS_IMPL(TYTest_Items)

// The item class of a collection and two descendants, with the JSON
// attributes the text forms are driven by.
class TYClass_CollTestItem : public TY_Quarvo {
    // The attributes below repeat idents 1 and 2 with their property types, so a change to
    // InitProperties has to be matched there.
    QUARVO_CLASS(TYClass_CollTestItem, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
    }
};
QUARVO_CLASS_IMPL(TYClass_CollTestItem)
QUARVO_ATTRIBUTES(TYClass_CollTestItem, {1, "TY_PropertyString", "Name"}, {2, "TY_PropertyInt32", "ID"});

// Adds a real as ident 3 to the two inherited idents. A reload that made a plain
// TYClass_CollTestItem of it would lose both the class and the place for this value.
class TYClass_CollTestKeyItem : public TYClass_CollTestItem {
    QUARVO_CLASS(TYClass_CollTestKeyItem, TYClass_CollTestItem)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyReal>(3);
    }
};
QUARVO_CLASS_IMPL(TYClass_CollTestKeyItem)
QUARVO_ATTRIBUTES(TYClass_CollTestKeyItem, {3, "TY_PropertyReal", "Depth"});

// Adds no property, so its values look just like those of its parent class. Comparing ClassType is
// what shows whether a saved form kept the class.
class TYClass_CollTestNameItem : public TYClass_CollTestItem {
    QUARVO_CLASS(TYClass_CollTestNameItem, TYClass_CollTestItem)
};
QUARVO_CLASS_IMPL(TYClass_CollTestNameItem)

class TYClass_CollTestItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CollTestItems, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Declares the base item class alone. The two descendants are accepted through the rule
        // that a descendant counts as an item.
        LoadClassCollection(TYClass_CollTestItem::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_CollTestItems)
QUARVO_ATTRIBUTES(TYClass_CollTestItems, {0, "TYClass_CollTestItem", "Item"});

class CollectionTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the registration runs again every time.
    // The numbers must stay distinct, and 200 is also used directly by tests that add or look up a
    // class by number.
    void SetUp() override
    {
        // Needed because the counters outlive the fixture; without it the counts would depend on
        // which tests ran before.
        gAfterAdd = gAfterUserAdd = 0;
        RegisterQuarvoClass<TYTest_Item>(200);
        RegisterQuarvoClass<TYTest_KeyItem>(201);
        RegisterQuarvoClass<TYTest_Items>(202);
        RegisterQuarvoClass<TYTest_NameItem>(203);
        RegisterQuarvoClass<TYClass_CollTestItem>(204);
        RegisterQuarvoClass<TYClass_CollTestKeyItem>(205);
        RegisterQuarvoClass<TYClass_CollTestNameItem>(206);
        RegisterQuarvoClass<TYClass_CollTestItems>(207);
    }

    // A collection with one item per name, SortIDs 1..n.
    static QuarvoPtr<TYTest_Items> Make(const QStringList& names,
                                        const TY_ClassInfo& cls = TYTest_Item::QClass)
    {
        // The returned pointer owns the root, and the root owns the items added below. Raw item
        // pointers taken from it are valid only while it lives and keeps them.
        auto coll = TY_Quarvo::CreateRoot<TYTest_Items>();
        // AddClassToCollection numbers the items as it goes, so {"A", "B", "C"} gets the SortIDs
        // 1, 2 and 3. Passing a descendant class gives items with a different sort key.
        for (const QString& name : names)
            coll->AddClassToCollection(cls)->SetPVString(1, name);
        return coll;
    }
    // Casts without a check, so the collection may hold only TY_Quarvo items. Borrowed items are
    // listed like owned ones, since the walk follows the list and not the parent links.
    static QStringList Names(const TY_Quarvo& coll)
    {
        QStringList names;
        for (TY_Object* o : coll.Items())
            names << static_cast<TY_Quarvo*>(o)->GetPVString(1);
        return names;
    }
    // Reads the numbers in list order, so 1, 2, 3 means that numbering and position agree. The
    // same unchecked cast as in Names applies.
    static QList<int> SortIDs(const TY_Quarvo& coll)
    {
        QList<int> ids;
        for (TY_Object* o : coll.Items())
            ids << static_cast<TY_Quarvo*>(o)->SortID;
        return ids;
    }
    // Pairs value i with the item at position i, not with a SortID. There must be at least as many
    // items as values; items beyond the last value keep what they had.
    static void SetInts(TY_Quarvo& coll, quint8 ident, QList<int> values)
    {
        for (int i = 0; i < values.size(); ++i)
            coll.AtQuarvo(i)->SetPVInt32(ident, values[i]);
    }

    // Exists before SetUp registers the classes and is destroyed after the locals of the test
    // body, so collections freed at the end of a test still find it in place.
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// One row of the sort table: the starting state, the call, and the state expected afterwards
// whether the call succeeds or throws.
struct SortCase {
    const char* name;
    const TY_ClassInfo* cls;
    QList<int> sortIDs;  // set before the operation (empty: keep 1..n)
    // Runs after the SortIDs are set and may be empty. It can change values or add items, so the
    // list may be longer than the three names it starts with.
    std::function<void(TY_Quarvo&)> prepare;
    std::function<void(TY_Quarvo&)> sort;
    // One entry for each item in the list. An item that is no TY_Quarvo has no name to read and is
    // entered as "0".
    QStringList order;  // names afterwards
    // Holds numbers of TY_Quarvo items only, so it can be shorter than order, as in the row with
    // the property item.
    QList<int> sortIDsAfter;
    // Null means the sort must succeed; an exception then leaves the test body and GoogleTest
    // reports it.
    const char* error;  // message of the expected failure, or null
};

TEST_F(CollectionTest, SortsByKeyAndByValueUpAndDown)
{
    // In the first row A, B and C carry the SortIDs 3, 1 and 2, so sorting up gives B, C, A. The
    // items are then renumbered 1, 2, 3 by their new places.
    const std::vector<SortCase> cases = {
        {"SortUp by SortID",
         &TYTest_Item::QClass,
         {3, 1, 2},
         nullptr,
         [](TY_Quarvo& c) { c.SortUp(false); },
         {"B", "C", "A"},
         {1, 2, 3},
         nullptr},
        {"SortDown by key",
         &TYTest_KeyItem::QClass,
         {},
         [](TY_Quarvo& c) {
             // The keys 10, 30 and 20 give B, C, A from the highest down. SortDown also numbers
             // downwards, so the SortIDs become 3, 2, 1 and agree with the direction of the sort.
             SetInts(c, 2, {10, 30, 20});
         },
         [](TY_Quarvo& c) { c.SortDown(false); },
         {"B", "C", "A"},
         {3, 2, 1},
         nullptr},
        {"SortUpByValue text ignoring case",
         &TYTest_KeyItem::QClass,
         {},
         [](TY_Quarvo& c) {
             // Renames the items to b, a, C. Ignoring case, C comes after b, which is the opposite
             // of what the next row expects from the same names.
             for (auto [i, t] : {std::pair{0, "b"}, {1, "a"}, {2, "C"}})
                 c.AtQuarvo(i)->SetPVString(1, t);
         },
         [](TY_Quarvo& c) { c.SortUpByValue(1, true); },
         {"a", "b", "C"},
         {1, 2, 3},
         nullptr},
        {"SortUpByValue text ordinal",
         &TYTest_KeyItem::QClass,
         {},
         [](TY_Quarvo& c) {
             // Compared by character code, C (67) comes before a (97) and b (98), so the capital
             // moves to the front.
             for (auto [i, t] : {std::pair{0, "b"}, {1, "a"}, {2, "C"}})
                 c.AtQuarvo(i)->SetPVString(1, t);
         },
         [](TY_Quarvo& c) { c.SortUpByValue(1, false); },
         {"C", "a", "b"},
         {1, 2, 3},
         nullptr},
        {"SortDownByValue real",
         &TYTest_KeyItem::QClass,
         {},
         [](TY_Quarvo& c) {
             // Sorted down, 3 comes before 1.5 and -2, giving C, A, B. The negative value shows
             // that the sign takes part in the comparison.
             c.AtQuarvo(0)->SetPVReal(4, 1.5);
             c.AtQuarvo(1)->SetPVReal(4, -2);
             c.AtQuarvo(2)->SetPVReal(4, 3);
         },
         [](TY_Quarvo& c) { c.SortDownByValue(4, false); },
         {"C", "A", "B"},
         {3, 2, 1},
         nullptr},
        {"reals within tolerance keep their order",
         &TYTest_KeyItem::QClass,
         {3, 2, 1},
         [](TY_Quarvo& c) {
             // A and B differ by 1e-13 and count as equal, so they stay in list order behind C
             // with its 0.5. The SortIDs start at 3, 2, 1, so a tie broken by SortID would put B
             // in front of A.
             c.AtQuarvo(0)->SetPVReal(4, 1.0);
             c.AtQuarvo(1)->SetPVReal(4, 1.0 + 1e-13);
             c.AtQuarvo(2)->SetPVReal(4, 0.5);
         },
         [](TY_Quarvo& c) { c.SortUpByValue(4, false); },
         {"C", "A", "B"},
         {1, 2, 3},
         nullptr},
        {"SortUpByValue 16-bit value",
         &TYTest_KeyItem::QClass,
         {3, 1, 2},
         nullptr,
         [](TY_Quarvo& c) { c.SortUpByValue(3, false); },
         {"A", "B", "C"},
         {3, 1, 2},
         "TY_OBJ: Variant Sort VarType undefined"},
        {"SortUp with a property item",
         &TYTest_Item::QClass,
         {3, 1, 2},
         [](TY_Quarvo& c) { c.AddPropertyCollectionItem(ptInt32, -1); },
         [](TY_Quarvo& c) { c.SortUp(false); },
         {"A", "B", "C", "0"},
         {3, 1, 2},
         "TY_OBJ: Sort items must be child objects"},
    };
    for (const SortCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A fresh collection per row keeps one sort from setting the starting order of the next.
        auto coll = Make({"A", "B", "C"}, *tc.cls);
        for (int i = 0; i < tc.sortIDs.size(); ++i)
            coll->AtQuarvo(i)->SortID = tc.sortIDs[i];
        if (tc.prepare) tc.prepare(*coll);
        // The state is compared after a failure too. In the 16-bit row the list must still read A,
        // B, C with the SortIDs 3, 1, 2, so a refused sort may not leave it half sorted.
        if (tc.error) {
            try {
                tc.sort(*coll);
                ADD_FAILURE() << "no failure";
            } catch (const EPlatformError& e) {
                EXPECT_EQ(e.Message(), tc.error);
            }
        } else {
            tc.sort(*coll);
        }
        QStringList names;
        QList<int> ids;
        for (TY_Object* o : coll->Items()) {
            // The Names helper cannot be used here, because one row puts a property item into the
            // list and its cast would be wrong.
            names << (o->IsQuarvo() ? static_cast<TY_Quarvo*>(o)->GetPVString(1) : QStringLiteral("0"));
            if (o->IsQuarvo()) ids << static_cast<TY_Quarvo*>(o)->SortID;
        }
        EXPECT_EQ(names, tc.order);
        EXPECT_EQ(ids, tc.sortIDsAfter);
    }
}

// Search expects the items to be in ascending key order already; it does not sort them. On a miss,
// index is the place where the key could be inserted without breaking that order.
TEST_F(CollectionTest, SearchFindsTheFirstOfEqualKeys)
{
    struct Case {
        QList<int> keys;
        TY_Variant key;
        bool found;
        int index;
    };
    // With the keys 1, 2, 4 a search for 3.0 misses and gives index 2, between 2 and 4. A search
    // for 9 gives 3, one past the last item, so the index must not be used for access after a
    // miss.
    const std::vector<Case> cases = {
        {{5, 5, 5}, TY_Variant::Int32(5), true, 0},
        {{1, 2, 2, 2, 3}, TY_Variant::Int32(2), true, 1},
        {{1, 2, 2, 2, 3}, TY_Variant::Int32(3), true, 4},
        {{1, 2, 2, 2, 3}, TY_Variant::Int32(0), false, 0},
        {{1, 2, 4}, TY_Variant::Double(3.0), false, 2},
        {{1, 2, 4}, TY_Variant::Int32(9), false, 3},
        {{}, TY_Variant::Int32(1), false, 0},
    };
    for (const Case& tc : cases) {
        auto coll = Make(QStringList(tc.keys.size(), QStringLiteral("x")), TYTest_KeyItem::QClass);
        SetInts(*coll, 2, tc.keys);
        // No row expects -1, so a Search that failed to set the index on a miss would be noticed.
        int index = -1;
        EXPECT_EQ(coll->Search(tc.key, index, false), tc.found);
        EXPECT_EQ(index, tc.index);
    }

    // Text keys: the items' kind decides, case ignored on request.
    auto coll = Make({"alpha", "Beta", "beta", "gamma"}, TYTest_NameItem::QClass);
    // Both Beta and beta match BETA when case is ignored, and the first of them, at 1, is
    // reported. A search for delta falls between beta and gamma and gives 3.
    int index = -1;
    EXPECT_TRUE(coll->Search(TY_Variant(QStringLiteral("BETA")), index, true));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(coll->Search(TY_Variant(QStringLiteral("delta")), index, true));
    EXPECT_EQ(index, 3);
}

// The block goes in front of the item that stood at dest before the move, and movedIdx is where
// its first item lands. Moving items from in front of dest therefore shifts the result.
TEST_F(CollectionTest, ExchangeListMovesTheBlockInFrontOfTheDestination)
{
    struct Case {
        int dest;
        QList<int> move;
        bool result;
        QStringList order;
        int movedIdx;
    };
    // With dest 3 and the items 0 and 1, A and B are taken out and put back in front of D, giving
    // C, A, B, D and a moved index of 1. A dest past the end, such as 9, places the block behind
    // the last item. The block keeps the order in which it was given, so {2, 1} puts C before B.
    const std::vector<Case> cases = {
        {1, {3}, true, {"A", "D", "B", "C"}, 1},
        {9, {0}, true, {"B", "C", "D", "A"}, 3},
        {0, {2, 1}, true, {"C", "B", "A", "D"}, 0},
        {3, {0, 1}, true, {"C", "A", "B", "D"}, 1},
        {2, {2}, false, {"A", "B", "C", "D"}, -1},
        {1, {}, false, {"A", "B", "C", "D"}, -1},
        {-1, {0}, false, {"A", "B", "C", "D"}, -1},
        {9, {3}, false, {"A", "B", "C", "D"}, -1},     // the last item is the destination
        {1, {7}, false, {"A", "B", "C", "D"}, -1},     // no such item
        {3, {0, 0}, false, {"A", "B", "C", "D"}, -1},  // one item given twice
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "dest " << tc.dest << " move " << tc.move.size());
        auto coll = Make({"A", "B", "C", "D"});
        // A refused call must report -1 and leave the order alone, so a caller can tell from the
        // index as well that nothing moved.
        int moved = -1;
        EXPECT_EQ(coll->ExchangeList(tc.dest, tc.move, moved), tc.result);
        EXPECT_EQ(Names(*coll), tc.order);
        EXPECT_EQ(moved, tc.movedIdx);
    }
    auto empty = TY_Quarvo::CreateRoot<TYTest_Items>();
    int moved = -1;
    EXPECT_FALSE(empty->ExchangeList(0, {0}, moved));
}

// Each name is checked against the items before it. The second item may become "layer (1)"
// although a later one is called "Layer (1)"; the third then finds (1) taken and gets (2), and the
// last, now a repeat itself, becomes "Layer (1) (1)".
TEST_F(CollectionTest, UniqueNamesIgnoreCaseAndCountOnPastTakenNames)
{
    auto coll = Make({"Layer", "layer", "Layer", "Sand", "Layer (1)"});
    coll->NeedUniqueCollectionItemNames();
    EXPECT_EQ(Names(*coll), (QStringList{"Layer", "layer (1)", "Layer (2)", "Sand", "Layer (1) (1)"}));

    // Items whose setter ignores the candidates (the base class) must not
    // keep the loop running for ever; their names stay as they were.
    auto plain = TY_Quarvo::CreateRoot<TYTest_Items>();
    // Insert takes plain TY_Quarvo objects here, although AddClassToCollection would refuse that
    // class for this collection.
    for (int i = 0; i < 3; ++i)
        plain->Insert(TY_Quarvo::CreateRoot<TY_Quarvo>());
    plain->NeedUniqueCollectionItemNames();
    EXPECT_EQ(plain->Count(), 3);
}

TEST_F(CollectionTest, UniqueAndNextIDsAndIDLists)
{
    struct Case {
        QList<int> ids;
        qint64 unique;
        qint64 next;
    };
    // The unique ID is the lowest free number from 1 up, and the next ID is one above the highest.
    // For 1, 2, 4 that gives 3 and 5. For -3 and 0 both give 1, so numbers below 1 are not handed
    // out.
    for (const Case& tc : std::vector<Case>{{{1, 2, 4}, 3, 5}, {{}, 1, 1}, {{2, 3}, 1, 4}, {{-3, 0}, 1, 1}}) {
        auto coll = Make(QStringList(tc.ids.size(), QStringLiteral("x")));
        SetInts(*coll, 2, tc.ids);
        EXPECT_EQ(coll->NeedUniqueCollectionItemID(2), tc.unique);
        EXPECT_EQ(coll->NeedNextFreeCollectionItemID(2), tc.next);
    }

    auto coll = Make({"a", "b", "c"});
    // With the IDs 1, 2 and 4, the list "1,4" passes because both are present, while "1,3" fails
    // on the 3. Blanks around an entry are ignored.
    SetInts(*coll, 2, {1, 2, 4});
    EXPECT_TRUE(coll->CheckCollectionItemIDs(2, QStringLiteral("1,4")));
    EXPECT_TRUE(coll->CheckCollectionItemIDs(2, QStringLiteral(" 2 , 4")));
    EXPECT_TRUE(coll->CheckCollectionItemIDs(2, QString()));
    EXPECT_FALSE(coll->CheckCollectionItemIDs(2, QStringLiteral("1,3")));
    EXPECT_FALSE(coll->CheckCollectionItemIDs(2, QStringLiteral("1,x")));
    // Gives one item the ID -1, so the same text "1,x" that failed just before now finds an item
    // for its second entry.
    coll->AtQuarvo(2)->SetPVInt32(2, -1);
    EXPECT_TRUE(coll->CheckCollectionItemIDs(2, QStringLiteral("1,x")))
        << "an entry that is no integer counts as -1";

    QStringList lines;
    coll->GetCollectionItemIDList(2, lines);
    EXPECT_EQ(lines, (QStringList{"a [1]", "b [2]", "c [-1]"}));
}

// The steps build on each other: the names, counts and SortIDs expected later depend on all the
// insertions and removals before them.
TEST_F(CollectionTest, AddingAndInsertingNumberAndCallTheHooks)
{
    auto coll = TY_Quarvo::CreateRoot<TYTest_Items>();
    TY_Quarvo* a = coll->AddClassToCollection(TYTest_Item::QClass);
    // Adds by the number registered in SetUp. An unknown number such as 999 returns null and adds
    // nothing, whereas a class of the wrong kind throws.
    TY_Quarvo* b = coll->AddClassToCollection(200);
    EXPECT_EQ(a->SortID, 1);
    EXPECT_EQ(b->SortID, 2);
    EXPECT_EQ(a->Ident, 0);
    EXPECT_EQ(a->ParentQuarvo, coll.get());
    EXPECT_EQ(gAfterAdd, 2);
    EXPECT_EQ(coll->AddClassToCollection(999), nullptr);
    EXPECT_EQ(coll->Count(), 2);

    a->SetPVString(1, QStringLiteral("a"));
    b->SetPVString(1, QStringLiteral("b"));
    // The copy goes to the front and all three items are renumbered, so the SortIDs follow the
    // positions and not the order of adding.
    TY_Quarvo* c = coll->InsertClassCopyToCollection(0, b);
    EXPECT_EQ(Names(*coll), (QStringList{"b", "a", "b"}));
    EXPECT_EQ(SortIDs(*coll), (QList<int>{1, 2, 3}));
    EXPECT_NE(c, b);
    // With three items, the indexes up to 3 are valid for inserting, 3 being the end; 4 is the
    // first that throws.
    EXPECT_THROW(coll->InsertClassToCollection(4, TYTest_Item::QClass), EArgumentOutOfRange);
    EXPECT_EQ(coll->Count(), 3) << "a bad index adds nothing";

    // Source and target are the same list, which grows while it is copied. Only the three items
    // present at the start may be copied, which gives six.
    coll->AddCollectionClassItems(coll.get());
    EXPECT_EQ(Names(*coll), (QStringList{"b", "a", "b", "b", "a", "b"})) << "copying into itself ends";

    // Takes out the copy at the front, and the five items left close the gap in their numbering.
    // The FreeCollectionItem call below renumbers in the same way.
    c->RemoveFromCollection();
    EXPECT_EQ(SortIDs(*coll), (QList<int>{1, 2, 3, 4, 5}));
    coll->FreeCollectionItem(coll->AtQuarvo(0));
    EXPECT_EQ(Names(*coll), (QStringList{"b", "b", "a", "b"}));
    EXPECT_EQ(SortIDs(*coll), (QList<int>{1, 2, 3, 4}));

    // The after-user-add hook runs on the item and its descendants.
    auto nested = TY_Quarvo::CreateRoot<TYTest_Items>();
    nested->AddClassToCollection(TYTest_Item::QClass);
    nested->AddClassToCollection(TYTest_Item::QClass);
    // Reset right before the call, so the 2 comes from this call alone, one for each item. The
    // collection itself adds nothing, because TYTest_Items does not override the hook.
    gAfterUserAdd = 0;
    nested->AfterNewUserCollectionItem();
    EXPECT_EQ(gAfterUserAdd, 2);

    EXPECT_EQ(coll->CollectionClassType(), &TYTest_Item::QClass);
    EXPECT_EQ(coll->CollectionPropertyClass(), ptNone);
    EXPECT_TRUE(coll->CollectionOrderImportant());
    EXPECT_EQ(TY_Quarvo::CreateRoot<TY_Quarvo>()->CollectionClassType(), nullptr);
}

// A borrowed item stands in a second list while its owner, and so its ParentQuarvo, stays the
// same. Borrows tells the two kinds apart by position in one list.
TEST_F(CollectionTest, NoItemEverHasTwoOwners)
{
    auto from = Make({"a", "b"});
    auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Borrows a and b, and the next line borrows a once more. The count is 3 for two objects, so a
    // collector may list the same object twice.
    collector->InsertCollectionClassItems(from.get());
    collector->AddToCollector(from->AtQuarvo(0));
    EXPECT_EQ(collector->Count(), 3);
    EXPECT_EQ(collector->At(0), from->At(0));
    EXPECT_EQ(from->Count(), 2);
    EXPECT_EQ(from->AtQuarvo(0)->ParentQuarvo, from.get()) << "parent links are unchanged";

    // A list that owns items may borrow others too; each item keeps its one owner.
    auto owning = Make({"x"});
    owning->AddToCollector(from->AtQuarvo(1));
    EXPECT_TRUE(owning->Borrows(owning->At(1)));
    EXPECT_FALSE(owning->Borrows(owning->At(0)));

    // Moved on, a borrowed item stays borrowed and its owner stays its parent.
    auto moved = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Moving carries the borrowed state along. Were it lost, both the new list and the original
    // collection would free the items.
    moved->MoveCollectionClassItems(collector.get());
    EXPECT_EQ(moved->Count(), 3);
    EXPECT_EQ(collector->Count(), 0);
    EXPECT_TRUE(moved->Borrows(moved->At(0)));
    // Replaces the three borrowed entries with x, which was owned, and b, which was borrowed. Only
    // x gets a new parent.
    moved->MoveCollectionItems(owning.get());
    EXPECT_EQ(Names(*moved), (QStringList{"x", "b"}));
    EXPECT_EQ(moved->AtQuarvo(0)->ParentQuarvo, moved.get()) << "an owned item gets its new owner";
    EXPECT_EQ(moved->AtQuarvo(1)->ParentQuarvo, from.get()) << "a borrowed one keeps its owner";
    // Frees x with its owner but merely drops the entry for b, which must still be readable
    // through its own collection afterwards.
    moved.reset();
    EXPECT_EQ(Names(*from), (QStringList{"a", "b"})) << "borrowed items are not freed with the borrower";

    // A list that owns its entries is refused as the result of a search, since the found items
    // already belong to a collection. The second list, built with false, only refers to them.
    TQuarvoObjectCollectionBase<TY_Quarvo> owningList(true);
    EXPECT_THROW(from->CollectionGetCollectionByValue(2, TY_Variant::Int32(0), owningList), EPlatformError);
    TQuarvoObjectCollectionBase<TY_Quarvo> search(false);
    from->CollectionGetCollectionByValue(2, TY_Variant::Int32(0), search);
    EXPECT_EQ(search.Count(), 2);
    EXPECT_EQ(search.At(1), from->AtQuarvo(1));
    // Freeing the collector, the search list and then `from` must free each item once (ASan).
}

// A deep copy added to a collection is made from its source alone: its
// class (a descendant of the item class too), every value, the collection
// as its parent, the next sort place and the add hook once, and what it
// holds is its own (a copy of a collection refuses foreign items as its
// source does).
TEST_F(CollectionTest, ADeepCopyAddedToACollectionIsItsSourceAtTheNextPlace)
{
    auto source = Make({"first"});
    // The source holds two classes, so the test can tell whether a copy follows the class of each
    // item or the declared class of the collection.
    auto* key = source->AddClassToCollection<TYTest_KeyItem>();
    key->SetPVString(1, QStringLiteral("key"));
    key->SetPVInt32(2, -7);
    key->SetPVReal(4, 2.5);
    auto coll = Make({"a", "b"});
    // Make and the typed add above have already run the hook, so without this reset the single
    // call expected below could not be checked.
    gAfterAdd = 0;
    TY_Quarvo* copy = coll->AddDeepCopyToCollection(key);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->ClassType(), &TYTest_KeyItem::QClass);
    EXPECT_EQ(copy->ParentQuarvo, coll.get());
    EXPECT_EQ(copy->SortID, 3);
    EXPECT_EQ(gAfterAdd, 1);
    EXPECT_EQ(Names(*coll), (QStringList{"a", "b", "key"}));
    EXPECT_EQ(copy->GetPVInt32(2), -7);
    EXPECT_EQ(copy->GetPVReal(4), 2.5);
    // Changes the source after the copy was made. The copy must keep "key", while the copy of the
    // whole collection made later picks up "changed".
    key->SetPVString(1, QStringLiteral("changed"));
    EXPECT_EQ(copy->GetPVString(1), QStringLiteral("key")) << "the copy holds values of its own";

    auto outer = TY_Quarvo::CreateRoot<TY_Quarvo>();
    TY_Quarvo* inner = outer->AddDeepCopyToCollection(source.get());
    EXPECT_EQ(Names(*inner), (QStringList{"first", "changed"}));
    EXPECT_EQ(&inner->AtQuarvo(1)->ClassType(), &TYTest_KeyItem::QClass);
    EXPECT_NE(inner->AtQuarvo(0), source->AtQuarvo(0));
    EXPECT_THROW(inner->AddClassToCollection(TYTest_Items::QClass), EPlatformError);
}

// A collection takes only items of its declared class (or a descendant), so
// that the typed access never takes an item as a class it does not have.
TEST_F(CollectionTest, ACollectionRefusesItemsOfAnotherClass)
{
    // Built with one plain item, so index 0 later serves as the item that is not a TYTest_KeyItem.
    auto coll = Make({"a"});
    EXPECT_EQ(coll->DeclaredCollectionClass(), &TYTest_Item::QClass);
    EXPECT_EQ(coll->CollectionClassType(), &TYTest_Item::QClass) << "the editors ask the layout's class";

    auto foreign = TY_Quarvo::CreateRoot<TYTest_Items>();
    EXPECT_THROW(coll->AddClassToCollection(TYTest_Items::QClass), EPlatformError);
    EXPECT_THROW(coll->AddClassToCollection(TY_Quarvo::QClass), EPlatformError);
    EXPECT_THROW(coll->InsertClassToCollection(0, TYTest_Items::QClass), EPlatformError);
    EXPECT_THROW(coll->AddClassCopyToCollection(foreign.get()), EPlatformError);
    // A plain TY_Quarvo declares no item class and can hold the foreign item. This lets the moving
    // calls be tested as well, and after their refusal it must still hold that item.
    auto holder = TY_Quarvo::CreateRoot<TY_Quarvo>();
    holder->AddClassToCollection(TYTest_Items::QClass);
    EXPECT_THROW(coll->MoveCollectionItems(holder.get()), EPlatformError);
    EXPECT_THROW(coll->MoveCollectionItemFrom(holder.get(), 0), EPlatformError);
    EXPECT_EQ(Names(*coll), QStringList{"a"}) << "nothing was added";
    EXPECT_EQ(holder->Count(), 1);

    // A descendant of the item class is an item; a plain object takes anything.
    TYTest_KeyItem* key = coll->AddClassToCollection<TYTest_KeyItem>();
    EXPECT_EQ(&key->ClassType(), &TYTest_KeyItem::QClass);
    EXPECT_NE(holder->AddClassToCollection<TYTest_Item>(), nullptr);

    // Typed access: the class is checked, not assumed.
    EXPECT_EQ(coll->At<TYTest_Item>(1), key);
    // At with a class checks both index and class: item 0 is a plain item and throws EInvalidCast,
    // index 2 is past the two items and throws EArgumentOutOfRange. CollectionItemClass and
    // QuarvoCast answer null instead, which suits callers that merely ask.
    EXPECT_EQ(coll->At<TYTest_KeyItem>(1), key);
    EXPECT_THROW(coll->At<TYTest_KeyItem>(0), EInvalidCast);
    EXPECT_THROW(coll->At<TYTest_Item>(2), EArgumentOutOfRange);
    EXPECT_EQ(coll->CollectionItemClass<TYTest_NameItem>(1), nullptr);
    EXPECT_EQ(coll->CollectionItemClass<TYTest_Item>(5), nullptr);
    EXPECT_EQ(QuarvoCast<TYTest_Item>(holder->At(0)), nullptr);

    // A deep copy, whose children run no layout, knows the item class too.
    auto outer = TY_Quarvo::CreateRoot<TY_Quarvo>();
    outer->AddClassCopyToCollection(coll.get());
    // The collection copy is now one level down, reached as item 0 of the new root. The refusal
    // must still work there, so the item class has to travel with the copy.
    auto copy = outer->CreateRootClassCopy();
    EXPECT_THROW(copy->AtQuarvo(0)->AddClassToCollection(TYTest_Items::QClass), EPlatformError);
}

// Items of descendant classes were stored and then dropped by the next load.
TEST_F(CollectionTest, ItemsOfDescendantClassesComeBackThroughEveryForm)
{
    auto coll = TY_Quarvo::CreateRoot<TYClass_CollTestItems>();
    // Mixes the three classes and repeats the base class, so both a lost class and a changed order
    // show up in the comparison by position.
    const TY_ClassInfo* classes[] = {&TYClass_CollTestKeyItem::QClass, &TYClass_CollTestItem::QClass,
                                     &TYClass_CollTestNameItem::QClass, &TYClass_CollTestItem::QClass};
    int n = 0;
    // Since n is raised before use, the items get "item 1" with 10 up to "item 4" with 40.
    // Distinct values make a swapped or dropped item visible.
    for (const TY_ClassInfo* c : classes) {
        TY_Quarvo* item = coll->AddClassToCollection(*c);
        item->SetPVString(1, QStringLiteral("item %1").arg(++n));
        item->SetPVInt32(2, 10 * n);
    }
    coll->AtQuarvo(0)->SetPVReal(3, 2.5);
    // Each form writes the same source and reads it into a new, empty collection, so the checks
    // below are shared by binary, XML and JSON.
    const struct {
        const char* form;
        std::function<void(TY_Quarvo&)> send;
    } forms[] = {
        {"binary",
         [&](TY_Quarvo& copy) {
             TQuarvoStream s;
             coll->SaveQuarvoClassToStream(s);
             // Writing leaves the position at the end of the stream, and a load from there would
             // find no data.
             s.SetPosition(0);
             copy.LoadQuarvoClassFromStream(s);
         }},
        {"xml", [&](TY_Quarvo& copy) { copy.LoadFromClassXMLString(coll->SaveToClassXMLString()); }},
        {"json", [&](TY_Quarvo& copy) { copy.LoadFromClassJSONString(coll->SaveToClassJSONString()); }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        auto copy = TY_Quarvo::CreateRoot<TYClass_CollTestItems>();
        f.send(*copy);
        ASSERT_EQ(copy->Count(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(&copy->AtQuarvo(i)->ClassType(), classes[i]) << i;
        EXPECT_EQ(Names(*copy), Names(*coll));
        EXPECT_EQ(SortIDs(*copy), (QList<int>{1, 2, 3, 4}));
        EXPECT_TRUE(coll->Compare_ClassIdenticalWith(copy.get()));
    }
}

// The callback picks the destination of each item, and null means the item is freed. The source
// ends up empty in either case, so pointers to its items must not be kept unless their destination
// is known.
TEST_F(CollectionTest, DistributingItemsMovesEachInOrderOrFreesIt)
{
    auto source = Make({"a1", "b1", "x", "a2", "b2"});
    auto a = Make({"a0"});
    auto b = Make({});
    // The items a1 and a2 go behind a0, b1 and b2 go to b, and x matches neither letter and is
    // freed. Within one destination the source order is kept.
    source->DistributeCollectionItems([&](TY_Object* item) -> TY_Quarvo* {
        const QString name = static_cast<TY_Quarvo*>(item)->GetPVString(1);
        return name.startsWith(QLatin1Char('a'))   ? a.get()
               : name.startsWith(QLatin1Char('b')) ? b.get()
                                                   : nullptr;
    });
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(Names(*a), (QStringList{"a0", "a1", "a2"}));
    EXPECT_EQ(Names(*b), (QStringList{"b1", "b2"}));
    EXPECT_EQ(b->AtQuarvo(1)->ParentQuarvo, b.get());

    // A destination that raises frees what is not placed; the placed stay.
    auto more = Make({"a3", "a4"});
    int calls = 0;
    // The first call places a3 and the second throws while a4 is being decided. a4 is freed and
    // the exception still reaches the caller, so the source is empty even after a failure.
    EXPECT_THROW(more->DistributeCollectionItems([&](TY_Object*) -> TY_Quarvo* {
        if (++calls == 2) throw EPlatformError(QStringLiteral("stop"));
        return a.get();
    }),
                 EPlatformError);
    EXPECT_EQ(Names(*a), (QStringList{"a0", "a1", "a2", "a3"}));
    EXPECT_EQ(more->Count(), 0);
}

// MoveCollectionItems and MoveCollectionClassItems replace what the target held,
// MoveCollectionItemFrom adds one item at the end, and AppendCollectionItemsFrom adds them all.
TEST_F(CollectionTest, MovingItemsBetweenCollections)
{
    auto target = Make({"old"});
    auto source = Make({"a", "b", "c"});
    target->MoveCollectionItems(source.get());
    EXPECT_EQ(Names(*target), (QStringList{"a", "b", "c"})) << "the old items are freed";
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(target->AtQuarvo(0)->ParentQuarvo, target.get());

    auto other = Make({"z"});
    // Takes the item by index, here b. The overload that takes an item does nothing when that item
    // is not in the given collection.
    other->MoveCollectionItemFrom(target.get(), 1);
    EXPECT_EQ(Names(*other), (QStringList{"z", "b"}));
    EXPECT_EQ(other->AtQuarvo(1)->ParentQuarvo, other.get());
    other->MoveCollectionItemFrom(target.get(), other->AtQuarvo(0));  // not in target: nothing
    EXPECT_EQ(Names(*target), (QStringList{"a", "c"}));
    EXPECT_EQ(other->Count(), 2);

    other->MoveCollectionClassItems(target.get());
    EXPECT_EQ(Names(*other), (QStringList{"a", "c"}));
    EXPECT_EQ(target->Count(), 0);

    // Taking over the items of a descendant must not free them first.
    auto outer = TY_Quarvo::CreateRoot<TYTest_Items>();
    // The source is itself an item of the target. Since the target frees its old items, the ones
    // inside must be taken out before their holder goes.
    TY_Quarvo* inner = outer->Insert(TY_Quarvo::CreateRoot<TYTest_Items>());
    inner->AddClassToCollection(TYTest_Item::QClass)->SetPVString(1, QStringLiteral("deep"));
    outer->MoveCollectionItems(inner);
    EXPECT_EQ(Names(*outer), (QStringList{"deep"}));

    // Appending keeps the own items in front, numbers all by position as
    // copies would be, and leaves borrowed items with their owner.
    auto joined = Make({"p", "q"});
    auto more = Make({"r", "s"});
    auto lender = Make({"t"});
    // Gives the source two items of its own and one borrowed, so a single append covers both
    // kinds.
    more->AddToCollector(lender->AtQuarvo(0));
    // Numbers run on over the whole list, borrowed item included. As t is the same object in both
    // lists, its SortID is 5 when read through the lender too.
    joined->AppendCollectionItemsFrom(more.get());
    EXPECT_EQ(Names(*joined), (QStringList{"p", "q", "r", "s", "t"}));
    EXPECT_EQ(SortIDs(*joined), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(more->Count(), 0);
    EXPECT_EQ(joined->AtQuarvo(2)->ParentQuarvo, joined.get());
    EXPECT_TRUE(joined->Borrows(joined->At(4)));
    EXPECT_EQ(joined->AtQuarvo(4)->ParentQuarvo, lender.get());
    auto alien = TY_Quarvo::CreateRoot<TY_Quarvo>();
    alien->AddClassToCollection(TYTest_Items::QClass);
    EXPECT_THROW(joined->AppendCollectionItemsFrom(alien.get()), EPlatformError);
    EXPECT_EQ(joined->Count(), 5) << "nothing was added";
    EXPECT_EQ(alien->Count(), 1);
    // The borrowers go first, so the check on the lender afterwards would read freed memory if
    // either of them had freed t.
    more.reset();
    joined.reset();
    EXPECT_EQ(Names(*lender), QStringList{"t"}) << "a borrowed item is not freed with the borrower";
}

TEST_F(CollectionTest, LookupsByNameValueAndClass)
{
    // The value 7 stands on two items, at 0 and 3, and their names differ only in case, so first
    // match, count and case rules can each be told apart.
    auto coll = Make({"Sand", "clay", "", "sand"});
    SetInts(*coll, 2, {7, 8, 9, 7});

    // The flag ignores case: SAND then matches two items, while an exact sand matches only the one
    // at index 3.
    EXPECT_EQ(coll->CollectionItemCountByName(QStringLiteral("SAND"), true), 2);
    EXPECT_EQ(coll->CollectionItemCountByName(QStringLiteral("sand"), false), 1);
    EXPECT_EQ(coll->CollectionItemIndexByName(QStringLiteral("sand"), false), 3);
    EXPECT_EQ(coll->CollectionClassItemByName(QStringLiteral("silt"), true), nullptr);
    EXPECT_EQ(coll->CollectionClassItemIndexByValue(2, TY_Variant::Int32(7)), 0);
    EXPECT_EQ(coll->CollectionClassItemIndexByValue(2, TY_Variant::Byte(8)), 1)
        << "numbers compare numerically";
    EXPECT_EQ(coll->CollectionClassItemIndexByValue(99, TY_Variant()), 0) << "an absent ident reads as Null";
    EXPECT_EQ(coll->CollectionClassItemUserClassnameByValue(2, TY_Variant::Int32(8)), "clay");
    EXPECT_EQ(coll->CollectionClassItemUserClassnameByValue(2, TY_Variant::Int32(6)), "");
    EXPECT_EQ(coll->CollectionClassItemIndexByStringValue(1, QString(), stst_CaseSensitive), 2);
    EXPECT_EQ(coll->CollectionClassItemIndexByStringValue(1, QStringLiteral("CLAY"), stst_IgnoreCase), 1);
    EXPECT_EQ(coll->CollectionClassItemIndexByStringValue(1, QStringLiteral("CLAY"), stst_CaseSensitive), -1);
    EXPECT_EQ(coll->CollectionClassItemByClassGUID(200), coll->AtQuarvo(0));
    EXPECT_EQ(coll->CollectionItemName(9), "");
    EXPECT_EQ(coll->AtQuarvo(1)->CollectionIndex(), 1);
    EXPECT_EQ(coll->AtQuarvo(2)->NextElement(), coll->AtQuarvo(3));
    EXPECT_EQ(coll->AtQuarvo(3)->NextElement(), nullptr);
    EXPECT_TRUE(coll->AtQuarvo(3)->IsLastCollectionItem());

    auto copies = TY_Quarvo::CreateRoot<TYTest_Items>();
    // Given a collection as target, the call adds copies; given a non-owning list, as in the
    // ownership test, it adds the found items themselves.
    coll->CollectionGetCollectionByValue(2, TY_Variant::Int32(7), copies.get());
    EXPECT_EQ(Names(*copies), (QStringList{"Sand", "sand"}));
    EXPECT_NE(copies->AtQuarvo(0), coll->AtQuarvo(0));

    // Removes every item with the value, not just the first, so both Sand and sand go and the
    // positions used below are new ones.
    coll->RemoveCollectionClassItemByValue(2, TY_Variant::Int32(7));
    EXPECT_EQ(Names(*coll), (QStringList{"clay", ""}));

    TQuarvoTextList names;
    // In binary 5 is 101 and 8 is 1000. Bit 0 is set only in the first, so the option filter
    // further down keeps clay alone.
    coll->AtQuarvo(0)->SetPVInt32(2, 5);
    coll->AtQuarvo(1)->SetPVInt32(2, 8);
    // Ident 2 adds its value in brackets to each name. With -1 in that place, as in the later
    // call, the name stands alone.
    coll->GetCollectionItemNamesAndObjects(names, 2);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].Text, "clay [5]");
    EXPECT_EQ(names[0].Object, coll->AtQuarvo(0));
    names.clear();
    coll->GetCollectionItemNamesAndObjects(names, -1, 0, 2);  // option bit 0 of ident 2
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].Text, "clay");
}

TEST_F(CollectionTest, BestMatchPrefersContainmentThenTheLeastDistancePerLength)
{
    // The order matters: "sand" stands before "and" and "clayey sand" before "Clay", so the better
    // match comes later and must lose to the first item that contains the text.
    auto coll = Make({"", "sand", "clayey sand", "and", "Silt", "Clay"});
    EXPECT_EQ(coll->CollectionClassItemBestMatch(QStringLiteral("and"), true)->GetPVString(1), "sand")
        << "the first item that contains the text wins before distances count";
    EXPECT_EQ(coll->CollectionClassItemBestMatch(QStringLiteral("CLAY"), true)->GetPVString(1),
              "clayey sand");
    EXPECT_EQ(coll->CollectionClassItemBestMatch(QStringLiteral("CLAY"), false)->GetPVString(1), "Clay")
        << "case-sensitive: no item contains it; Clay is three edits per four letters away";
    // No name contains Slit. Two changed letters turn it into Silt, two edits over four letters,
    // which is closer than the other names.
    EXPECT_EQ(coll->CollectionClassItemBestMatch(QStringLiteral("Slit"), false)->GetPVString(1), "Silt");
    EXPECT_EQ(coll->CollectionClassItemBestMatch(QString(), true)->GetPVString(1), "sand")
        << "an empty text is contained in nothing; every ratio is 1 and the first named item stays";
    EXPECT_EQ(Make({""})->CollectionClassItemBestMatch(QStringLiteral("x"), true), nullptr)
        << "an item with an empty name is not rated";
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYTest_Items>()->CollectionClassItemBestMatch(QStringLiteral("x"), true),
              nullptr);
    EXPECT_EQ(Make({"strasse", "Masse"})
                  ->CollectionClassItemBestMatch(QStringLiteral("straße"), true)
                  ->GetPVString(1),
              "strasse")
        << "upper-cased with the locale, ß becomes SS";
}

TEST_F(CollectionTest, DuplicateNamesValuesAndItems)
{
    auto coll = Make({"Sand", "Clay", "sand", "Clay"});
    QString dup;
    // The last argument ignores case. Exact comparison passes over sand and finds the second Clay,
    // while ignoring case stops at sand, which stands earlier.
    EXPECT_TRUE(coll->CollectionItemsHasDuplicateName(1, dup, false));
    EXPECT_EQ(dup, "Clay");
    EXPECT_TRUE(coll->CollectionItemsHasDuplicateName(1, dup, true));
    EXPECT_EQ(dup, "sand") << "the first item that repeats an earlier one";
    // Asks from the side of one item: Sand looks for another item with its name, and dup takes the
    // spelling of the item found.
    EXPECT_TRUE(coll->AtQuarvo(0)->CollectionItemNameDuplicate(1, dup, true));
    EXPECT_EQ(dup, "sand");
    EXPECT_FALSE(coll->AtQuarvo(0)->CollectionItemNameDuplicate(1, false));
    // An item created as a root has no collection around it and so no neighbours to compare with;
    // the answer is false.
    EXPECT_FALSE(TY_Quarvo::CreateRoot<TYTest_Item>()->CollectionItemNameDuplicate(1, true));

    EXPECT_EQ(coll->CheckUniqueStringProperty(1), "sand: sand\r\nClay: Clay\r\n") << "case is ignored";
    // Gives two pairs of equal values. Sand and sand each get a line for 1, while the two Clay
    // items would both produce "Clay: 2", which is listed once.
    SetInts(*coll, 2, {1, 2, 1, 2});
    EXPECT_EQ(coll->CheckUniqueStringProperty(2), "sand: 1\r\nSand: 1\r\nClay: 2\r\n")
        << "each repeat, then the first holder of the value when its line is not listed yet";
    EXPECT_EQ(Make({"a", "b"})->CheckUniqueStringProperty(1), "");
    // One holder of the text is allowed and the second makes the answer false. A caller can
    // therefore ask after the value has been stored.
    EXPECT_FALSE(coll->CheckUniqueClassStringProperty(1, QStringLiteral("CLAY")));
    EXPECT_FALSE(coll->CheckUniqueClassStringProperty(1, QStringLiteral("SAND")));
    EXPECT_TRUE(Make({"Sand", "Clay"})->CheckUniqueClassStringProperty(1, QStringLiteral("sand")));

    // Only the two Clay items now share a value, so the item at 1 is a duplicate and the one at 0
    // is not.
    SetInts(*coll, 2, {1, 2, 3, 2});
    EXPECT_TRUE(coll->AtQuarvo(1)->IsDuplicateCollectionItemByProperty(2));
    EXPECT_FALSE(coll->AtQuarvo(0)->IsDuplicateCollectionItemByProperty(2));
    EXPECT_FALSE(coll->AtQuarvo(1)->IsDuplicateCollectionItemByProperty(99)) << "no value of that ident";
    // Takes the value away from the first item. The item at 3 still holds the same 2, yet the
    // answer for the item at 1 changes to false.
    coll->AtQuarvo(0)->FreeObject(2);
    EXPECT_FALSE(coll->AtQuarvo(1)->IsDuplicateCollectionItemByProperty(2))
        << "an earlier item without the value ends the walk";

    // Compares whole items, not one property. The two Clay items count as identical although Make
    // gave them the SortIDs 2 and 4, so the place in the list is left out.
    EXPECT_TRUE(coll->AtQuarvo(1)->IsDuplicateCollectionItem());
    EXPECT_FALSE(coll->AtQuarvo(2)->IsDuplicateCollectionItem());
    coll->RemoveDuplicateCollectionItems();
    EXPECT_EQ(Names(*coll), (QStringList{"Sand", "sand", "Clay"})) << "the last of identical items stays";

    auto from = Make({"a", "b", "c"});
    SetInts(*from, 2, {1, 2, 1});
    auto to = Make({"x"});
    SetInts(*to, 2, {2});
    // b is skipped because x already holds 2. a is added with 1, and c, also 1, is then skipped
    // because of the copy of a.
    to->AddCollectionClassItemsNoDuplicateByProperty(from.get(), 2);
    EXPECT_EQ(Names(*to), (QStringList{"x", "a"})) << "copies already added count as present";
}

}  // namespace
