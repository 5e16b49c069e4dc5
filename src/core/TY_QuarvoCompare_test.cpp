/*
 * Checks the deep comparison of two object trees and the synchronisation that starts from its
 * result trees. A test builds a left and a right source tree, runs Compare_CompareClasses on the
 * left one with two result roots, and reads the states from the nodes below those roots. The
 * sources are then checked to carry no compare information, since only the result nodes may keep
 * it. Synchronising a result node changes a source tree, so the later tests look at the sources as
 * well as the states. The leaf hooks count their calls in globals, which SetUp resets before a
 * test runs.
 */
#include "core/TY_QuarvoCompare.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// Counts the BeforeCompare calls that returned normally; a call that throws is not included.
int gBefore = 0;
int gAfter = 0;
int gThrowAtBefore = -1;  // the BeforeCompare call that fails, counted from 0

class TYTest_Detail : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Detail, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyReal>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_Detail)

// A collection item: a name (1), a value (2) and a detail child (10).
class TYCompareTest_Leaf : public TY_Quarvo {
    QUARVO_CLASS(TYCompareTest_Leaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
        // The child gives a leaf a second level, so a difference can lie in the leaf's own values
        // or only below it.
        InitQuarvoClass<TYTest_Detail>(10);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    void Compare_BeforeCompare() override
    {
        // The throw comes before the increment, so gBefore keeps the number of completed calls.
        // With gThrowAtBefore = 3 the calls 0, 1 and 2 pass and the next one throws while gBefore
        // is 3; any further call would throw too, because gBefore no longer grows.
        if (gThrowAtBefore >= 0 && gBefore >= gThrowAtBefore)
            throw EQuarvoError::CreateStr(QStringLiteral("compare failed"));
        ++gBefore;
    }
    void Compare_AfterCompare() override { ++gAfter; }
};
QUARVO_CLASS_IMPL(TYCompareTest_Leaf)

// Paired by name, not by identity.
class TYTest_IDLeaf : public TYCompareTest_Leaf {
    // Inherits the properties, the detail child and the counting hooks of the plain leaf; only the
    // pairing differs. Two items named A with the values 1 and 9 become one pair with different
    // properties, where plain leaves become a new item and a missing one.
    QUARVO_CLASS(TYTest_IDLeaf, TYCompareTest_Leaf)
    bool CollectionCompareItemID(QString& ID) override
    {
        ID = GetPVString(1);
        return true;
    }
};
QUARVO_CLASS_IMPL(TYTest_IDLeaf)

class TYCompareTest_Other : public TY_Quarvo {
    QUARVO_CLASS(TYCompareTest_Other, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYCompareTest_Other)

class TYTest_Set : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Set, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        LoadClassCollection(TYCompareTest_Leaf::QClass);
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = &TYCompareTest_Leaf::QClass;
        // Taken from the field when the options are asked for, so a test can still change the
        // field after the set has been built, as long as the comparison has not run.
        Options.OrderImportant = orderImportant;
    }
    bool orderImportant = true;
};
QUARVO_CLASS_IMPL(TYTest_Set)

struct LeafSpec {
    // One item for Set(): the name goes to property 1, the value to property 2 and the detail to
    // property 1 of child 10. {"C", 3, 2.5} fills all three; {"A", 1} leaves the detail at 0.
    const char* name;
    int value;
    double detail = 0;
};

// GoogleTest makes a new fixture object for each test, so the registry, the result roots and the
// class registrations are not carried from one test to the next.
class CompareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gBefore = gAfter = 0;
        gThrowAtBefore = -1;
        RegisterQuarvoClass<TYCompareTest_Leaf>(400);
        RegisterQuarvoClass<TYTest_Set>(401);
        RegisterQuarvoClass<TYTest_Detail>(402);
        RegisterQuarvoClass<TYTest_IDLeaf>(403);
        RegisterQuarvoClass<TYCompareTest_Other>(404);
        // Both roots start empty. The comparison puts the result node of the compared object below
        // them, which is why LeftSet() and RightSet() read item 0.
        left = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareResult>();
        right = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareResult>();
    }

    // Builds a source set. Any class passed as cls needs the leaf layout, because properties 1 and
    // 2 and child 10 are written without a check.
    static QuarvoPtr<TYTest_Set> Set(std::initializer_list<LeafSpec> leaves,
                                     const TY_ClassInfo& cls = TYCompareTest_Leaf::QClass)
    {
        auto set = TY_Quarvo::CreateRoot<TYTest_Set>();
        // Both sides get the same set name, so a difference between two sets can only come from
        // their items or the order of them.
        set->SetPVString(1, QStringLiteral("set"));
        for (const LeafSpec& l : leaves) {
            TY_Quarvo* leaf = set->AddClassToCollection(cls);
            leaf->SetPVString(1, QString::fromLatin1(l.name));
            leaf->SetPVInt32(2, l.value);
            leaf->GetChild(10)->SetPVReal(1, l.detail);
        }
        return set;
    }
    // Finds an item by property 1. It works on source sets and result sets alike, because result
    // nodes are copies that carry the same name.
    static TY_Quarvo* Named(TY_Quarvo* coll, const char* name)
    {
        return coll->CollectionClassItemByStringValue(1, QString::fromLatin1(name), stst_CaseSensitive);
    }
    static QStringList Names(const TY_Quarvo* coll)
    {
        QStringList names;
        // Items() also holds properties, so the cast is valid only after IsQuarvo(). The names
        // come out in item order and include placeholders, which lets a test check both the
        // content and the order of a result set.
        for (TY_Object* o : coll->Items())
            if (o->IsQuarvo()) names << static_cast<TY_Quarvo*>(o)->GetPVString(1);
        return names;
    }
    // True when no object of the tree carries compare information.
    static bool Clean(const TY_Quarvo* tree)
    {
        if (tree->Compare_HasCompareInfo()) return false;
        // Goes down through the child objects and stops at the first one that still has compare
        // information.
        for (TY_Object* o : tree->Items())
            if (o->IsQuarvo() && !Clean(static_cast<TY_Quarvo*>(o))) return false;
        return true;
    }
    static QuarvoPtr<TY_Quarvo> Values(std::initializer_list<std::pair<quint8, TY_Variant>> values,
                                       TPropTag tag = ptString)
    {
        auto obj = TY_Quarvo::CreateRoot<TY_Quarvo>();
        for (const auto& [ident, value] : values) {
            // Only strings and 32-bit integers fit here: a string gets the tag passed in, and any
            // other kind becomes ptInt32. A property of another class has to be built by hand, as
            // the ptByte one in DifferingPropertiesAreListedFromBothSides.
            auto p = TY_Property::CreateProperty(value.Kind() == TVarKind::String ? tag : ptInt32, ident);
            p->SetVariantValue(value);
            obj->Insert(std::move(p));
        }
        return obj;
    }

    // Valid only after a comparison has filled the root. The node is looked up on each call, so
    // after FreeAll() and a new comparison it is the new node and not a freed one.
    TY_Quarvo* LeftSet() const { return left->AtQuarvo(0); }
    TY_Quarvo* RightSet() const { return right->AtQuarvo(0); }

    // Members are destroyed in reverse order of declaration, so the two result trees go first,
    // while the registry and the texts still exist.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_QuarvoCompareResult> left;
    QuarvoPtr<TYClass_QuarvoCompareResult> right;
};

TEST_F(CompareTest, IdentityComparesValuesByPositionNotByIdentOrValueClass)
{
    auto a = Values({{1, TY_Variant(QStringLiteral("x"))}, {2, TY_Variant::Int32(5)}});
    // The same values as in a, under the idents 7 and 8 instead of 1 and 2.
    auto b = Values({{7, TY_Variant(QStringLiteral("x"))}, {8, TY_Variant::Int32(5)}});
    auto reordered = Values({{2, TY_Variant::Int32(5)}, {1, TY_Variant(QStringLiteral("x"))}});
    auto memo = Values({{1, TY_Variant(QStringLiteral("x"))}, {2, TY_Variant::Int32(5)}}, ptMemo);
    auto shorter = Values({{1, TY_Variant(QStringLiteral("x"))}});
    EXPECT_TRUE(a->Compare_ClassIdenticalWith(b.get()));
    EXPECT_TRUE(a->Compare_ClassIdenticalWith(memo.get())) << "the value classes are not compared";
    // Position 0 holds 5 on one side and x on the other. The idents would match up, but they are
    // not used to find the partner.
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(reordered.get()));
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(shorter.get()));
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(nullptr));

    // Child objects must be of exactly the same class.
    auto leaf = TY_Quarvo::CreateRoot<TYCompareTest_Leaf>();
    auto idLeaf = TY_Quarvo::CreateRoot<TYTest_IDLeaf>();
    auto holderA = TY_Quarvo::CreateRoot<TY_Quarvo>();
    auto holderB = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // A copy goes into the holder, so leaf and idLeaf stay available for the direct comparison
    // below.
    holderA->Insert(leaf->CreateRootClassCopy());
    holderB->Insert(idLeaf->CreateRootClassCopy());
    EXPECT_FALSE(holderA->Compare_ClassIdenticalWith(holderB.get()));
    EXPECT_TRUE(leaf->Compare_ClassIdenticalWith(idLeaf.get()))
        << "the compared objects themselves may differ";
    EXPECT_EQ(gBefore, gAfter);
    // Without this check the equality above would also hold if no hook had run at all, with 0 on
    // both sides.
    EXPECT_GT(gBefore, 0);

    // The invalid value means "no number" on both sides; streams compare by their bytes.
    auto nanA = TY_Quarvo::CreateRoot<TYTest_Detail>();
    // NaN is not equal to itself in floating-point comparison, so a plain == on the two values
    // would report a difference between an object and its own copy.
    nanA->SetPVReal(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(nanA->Compare_ClassIdenticalWith(nanA->CreateRootClassCopy().get()));
    auto streamA = TY_Quarvo::CreateRoot<TY_Quarvo>();
    streamA->Insert(TY_Property::CreateProperty(ptStream, 1));
    streamA->PrepareStreamProperty(1)->WriteBuffer("abc", 3);
    auto streamB = streamA->CreateRootClassCopy();
    EXPECT_TRUE(streamA->Compare_ClassIdenticalWith(streamB.get()));
    streamB->PrepareStreamProperty(1)->WriteBuffer("abd", 3);
    EXPECT_FALSE(streamA->Compare_ClassIdenticalWith(streamB.get()));
}

TEST_F(CompareTest, DifferingPropertiesAreListedFromBothSides)
{
    auto a =
        Values({{1, TY_Variant(QStringLiteral("x"))}, {2, TY_Variant::Int32(5)}, {3, TY_Variant::Int32(7)}});
    auto b = Values({{1, TY_Variant(QStringLiteral("x"))}, {4, TY_Variant(QStringLiteral("new"))}});
    auto p = TY_Property::CreateProperty(ptByte, 2);
    p->SetVariantValue(TY_Variant::Byte(5));
    b->Insert(std::move(p));
    QStringList idents{"kept"};
    EXPECT_TRUE(a->Compare_ClassPropertiesDifferent(b.get(), idents));
    // The idents of a come first, in its item order: 2 has another value class in b, and 3 is
    // absent there. Then come those of b: 4 is absent in a, and 2 differs again. An ident that
    // both sides have with a difference is therefore listed twice. Ident 1 is equal and is left
    // out.
    EXPECT_EQ(idents, (QStringList{"kept", "2", "3", "4", "2"}))
        << "another value class differs; the list is not emptied first";
    QStringList none;
    EXPECT_FALSE(a->Compare_ClassPropertiesDifferent(a->CreateRootClassCopy().get(), none));
}

TEST_F(CompareTest, TheSameItemsInAnotherOrder)
{
    for (bool orderImportant : {true, false}) {
        SCOPED_TRACE(orderImportant);
        auto l = Set({{"A", 1}, {"B", 2}});
        auto r = Set({{"B", 2}, {"A", 1}});
        l->orderImportant = r->orderImportant = orderImportant;
        // The roots are used again in the second pass. Without clearing them, item 0 would still
        // be the node of the first pass.
        left->FreeAll();
        right->FreeAll();
        l->Compare_CompareClasses(r.get(), left.get(), right.get());

        // The order counts against the set alone: its items still find their partners by content
        // and stay ccmpst_SameClass in both passes.
        const TClassCompareState expected = orderImportant ? ccmpst_DifferentItemsOrder : ccmpst_SameClass;
        EXPECT_EQ(LeftSet()->Compare_GetCompareState(), expected);
        EXPECT_EQ(RightSet()->Compare_GetCompareState(), expected);
        for (const char* name : {"A", "B"}) {
            EXPECT_EQ(Named(LeftSet(), name)->Compare_GetCompareState(), ccmpst_SameClass);
            EXPECT_EQ(Named(RightSet(), name)->Compare_GetCompareState(), ccmpst_SameClass);
        }
        // A result node points to two things on the other side: the source object in r and that
        // object's node in the right result tree. The A at the first place on the left is paired
        // with the A at the second place on the right.
        EXPECT_EQ(Named(LeftSet(), "A")->Compare_CompareInfo()->CompareClass, Named(r.get(), "A"));
        EXPECT_EQ(Named(LeftSet(), "A")->Compare_CompareInfo()->CompareResultClass, Named(RightSet(), "A"));
        EXPECT_TRUE(Clean(l.get()) && Clean(r.get())) << "no compare information left on the sources";
        EXPECT_EQ(left->ParentQuarvo, l->ParentQuarvo);
    }
}

TEST_F(CompareTest, ALeftOnlyItemHasAPlaceholderCopyOnTheRight)
{
    auto l = Set({{"A", 1}, {"C", 3, 2.5}});
    auto r = Set({{"A", 1}});
    l->Compare_CompareClasses(r.get(), left.get(), right.get());

    TY_Quarvo* added = Named(LeftSet(), "C");
    TY_Quarvo* placeholder = Named(RightSet(), "C");
    ASSERT_NE(added, nullptr);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(added->Compare_GetCompareState(), ccmpst_NewClass);
    // Objects below an added or a missing item get the child form of the state, so the top of such
    // a subtree can be told from its inner nodes.
    EXPECT_EQ(added->GetChild(10)->Compare_GetCompareState(), ccmpst_NewChildClass);
    EXPECT_EQ(placeholder->Compare_GetCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(placeholder->GetChild(10)->Compare_GetCompareState(), ccmpst_MissingChildClass);
    EXPECT_EQ(placeholder->GetPVInt32(2), 3) << "the placeholder is a copy of the left item";
    EXPECT_EQ(placeholder->GetChild(10)->GetPVReal(1), 2.5);
    EXPECT_EQ(placeholder->Compare_CompareInfo()->CompareClass, Named(l.get(), "C"));
    // Asks the left node for the state of its partner, which is the placeholder on the right.
    EXPECT_EQ(added->Compare_GetCompareClassCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(LeftSet()->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(RightSet()->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(Names(RightSet()), (QStringList{"A", "C"}));
    EXPECT_EQ(placeholder->SortID, 2) << "numbered by the item count of its result parent when appended";
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));

    EXPECT_FALSE(LeftSet()->Compare_CanShowDifferenceDetails())
        << "a collection shows details only for its order";
    EXPECT_TRUE(added->Compare_CanShowDifferenceDetails());
    // The walk goes from the detail child past C, whose state is ccmpst_NewClass, to the set,
    // which is the first ancestor with the state asked for.
    EXPECT_EQ(added->GetChild(10)->Compare_FindParentClass(ccmpst_SameClassChildsDifferent), LeftSet());
    EXPECT_EQ(added->Compare_FindParentClass(ccmpst_SameClass), nullptr)
        << "the walk stops at the result root, which has no compare information";
}

TEST_F(CompareTest, ObjectsOfDifferentClassesUnderOneIdentAreNotPaired)
{
    auto l = TY_Quarvo::CreateRoot<TY_Quarvo>();
    auto r = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Both children get ident 10, so only their class can keep them from being paired.
    l->Insert(TY_Quarvo::CreateRuntime<TYCompareTest_Leaf>(l.get()))->Ident = 10;
    r->Insert(TY_Quarvo::CreateRuntime<TYCompareTest_Other>(r.get()))->Ident = 10;
    l->Compare_CompareClasses(r.get(), left.get(), right.get());

    TY_Quarvo* lRoot = left->AtQuarvo(0);
    TY_Quarvo* rRoot = right->AtQuarvo(0);
    // One source child per side gives two nodes per side: its own and a placeholder for the child
    // of the other side. The pair for the left child comes first, then the one for the right
    // child, so the same index on both sides belongs together.
    ASSERT_EQ(lRoot->Count(), 2);
    ASSERT_EQ(rRoot->Count(), 2);
    EXPECT_EQ(&lRoot->AtQuarvo(0)->ClassType(), &TYCompareTest_Leaf::QClass);
    EXPECT_EQ(lRoot->AtQuarvo(0)->Compare_GetCompareState(), ccmpst_NewClass);
    EXPECT_EQ(&rRoot->AtQuarvo(0)->ClassType(), &TYCompareTest_Leaf::QClass);
    EXPECT_EQ(rRoot->AtQuarvo(0)->Compare_GetCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(&rRoot->AtQuarvo(1)->ClassType(), &TYCompareTest_Other::QClass);
    EXPECT_EQ(rRoot->AtQuarvo(1)->Compare_GetCompareState(), ccmpst_NewClass);
    EXPECT_EQ(lRoot->AtQuarvo(1)->Compare_GetCompareState(), ccmpst_MissingClass);
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));
}

TEST_F(CompareTest, AnObjectIsPairedOnceAlsoUnderARepeatedIdent)
{
    // Not a collection: children pair by ident, and both children have ident 0.
    auto l = TY_Quarvo::CreateRoot<TY_Quarvo>();
    auto r = TY_Quarvo::CreateRoot<TY_Quarvo>();
    for (auto* side : {l.get(), r.get()})
        for (const char* name : {"a", "b"})
            side->Insert(TY_Quarvo::CreateRuntime<TYCompareTest_Leaf>(side))
                ->SetPVString(1, QString::fromLatin1(name));
    r->AtQuarvo(1)->SetPVInt32(2, 2);  // the holders differ in their second child
    l->Compare_CompareClasses(r.get(), left.get(), right.get());

    auto states = [](TY_Quarvo* root) {
        QList<int> s;
        // The cast has no IsQuarvo() test, so this helper fits only nodes whose items are all
        // objects. The holders here have two leaves and no properties.
        for (TY_Object* o : root->Items())
            s << static_cast<TY_Quarvo*>(o)->Compare_GetCompareState();
        return s;
    };
    // The two a objects are identical and form a pair. The b objects differ, because only the
    // right one was given the value 2, so each becomes a new item with a placeholder opposite. The
    // last b on the left stands for the right b; the middle b on the right stands for the left b.
    EXPECT_EQ(Names(left->AtQuarvo(0)), (QStringList{"a", "b", "b"}));
    EXPECT_EQ(states(left->AtQuarvo(0)),
              (QList<int>{ccmpst_SameClass, ccmpst_NewClass, ccmpst_MissingClass}));
    EXPECT_EQ(Names(right->AtQuarvo(0)), (QStringList{"a", "b", "b"})) << "no object has two result nodes";
    EXPECT_EQ(states(right->AtQuarvo(0)),
              (QList<int>{ccmpst_SameClass, ccmpst_MissingClass, ccmpst_NewClass}));
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));
}

TEST_F(CompareTest, SynchronisingAMissingNodeAddsTheObjectToThatSide)
{
    auto l = Set({{"A", 1}, {"C", 3, 2.5}});
    auto r = Set({{"A", 1}});
    l->Compare_CompareClasses(r.get(), left.get(), right.get());
    TY_Quarvo* placeholder = Named(RightSet(), "C");
    TY_Quarvo* added = Named(LeftSet(), "C");

    // The node the call is made on decides which side changes. This is a node of the right tree,
    // so r receives a copy of C and l stays as it was.
    placeholder->Compare_SynchronizeRightClass(added);
    ASSERT_EQ(Names(r.get()), (QStringList{"A", "C"}));
    TY_Quarvo* copy = Named(r.get(), "C");
    EXPECT_EQ(copy->GetPVInt32(2), 3);
    EXPECT_EQ(copy->GetChild(10)->GetPVReal(1), 2.5);
    EXPECT_EQ(copy->ParentQuarvo, r.get());
    EXPECT_EQ(copy->SortID, 3);
    EXPECT_EQ(placeholder->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(added->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(placeholder->GetChild(10)->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(placeholder->Compare_CompareInfo()->CompareClass, Named(l.get(), "C"))
        << "each node keeps the object on the other side";
    // Before the call no object in r matched C. Now the left node refers to the copy just added
    // there.
    EXPECT_EQ(added->Compare_CompareInfo()->CompareClass, copy);
    EXPECT_EQ(added->Compare_CompareInfo()->CompareResultClass, placeholder);
    // C was the only difference between the sets, so once it is settled the state of both set
    // nodes goes from ccmpst_SameClassChildsDifferent to ccmpst_SameClass.
    EXPECT_EQ(LeftSet()->Compare_GetCompareState(), ccmpst_SameClass) << "the parents settle";
    EXPECT_EQ(RightSet()->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));
}

TEST_F(CompareTest, SynchronisingADifferenceCopiesTheOtherSidesObject)
{
    // Paired by name: different values make a difference, not a new item.
    auto l = Set({{"A", 1, 1.0}, {"B", 2, 1.0}}, TYTest_IDLeaf::QClass);
    // A differs in its own value, 1 against 9, with equal details. B has equal values and differs
    // only in its detail child, 1.0 against 7.0. The two cases lead to different states on the
    // item itself.
    auto r = Set({{"A", 9, 1.0}, {"B", 2, 7.0}}, TYTest_IDLeaf::QClass);
    l->Compare_CompareClasses(r.get(), left.get(), right.get());
    TY_Quarvo* la = Named(LeftSet(), "A");
    TY_Quarvo* ra = Named(RightSet(), "A");
    TY_Quarvo* lb = Named(LeftSet(), "B");
    TY_Quarvo* rb = Named(RightSet(), "B");
    EXPECT_EQ(la->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(ra->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(lb->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(lb->GetChild(10)->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);
    // Details are offered where an object's own properties differ. For B the difference is one
    // level down, in the detail child.
    EXPECT_TRUE(la->Compare_CanShowDifferenceDetails());
    EXPECT_FALSE(lb->Compare_CanShowDifferenceDetails());
    EXPECT_EQ(ra->GetPVInt32(2), 9) << "each result tree is a copy of its side";

    // Called on the right node, so the A in r goes from 9 to 1 and the A in l keeps its 1. The
    // result node is brought up to date as well.
    ra->Compare_SynchronizeRightClass(la);
    EXPECT_EQ(Named(r.get(), "A")->GetPVInt32(2), 1) << "the node's side takes the other side's values";
    EXPECT_EQ(Named(l.get(), "A")->GetPVInt32(2), 1);
    EXPECT_EQ(ra->GetPVInt32(2), 1);
    EXPECT_EQ(ra->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(la->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(LeftSet()->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent) << "B still differs";

    // The opposite direction: called on the left node, so l takes the 7.0 from r. The receiver
    // sets the direction, not the word Right in the method name.
    lb->Compare_SynchronizeRightClass(rb);
    EXPECT_EQ(Named(l.get(), "B")->GetChild(10)->GetPVReal(1), 7.0);
    EXPECT_EQ(LeftSet()->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(RightSet()->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));

    // A node without a difference synchronises nothing.
    la->Compare_SynchronizeRightClass(ra);
    EXPECT_EQ(Names(r.get()), (QStringList{"A", "B"}));
}

TEST_F(CompareTest, SynchronisingANewNodeRemovesTheObjectAndThePlaceholder)
{
    auto l = Set({{"A", 1}, {"C", 3}});
    auto r = Set({{"A", 1}});
    l->Compare_CompareClasses(r.get(), left.get(), right.get());
    TY_Quarvo* added = Named(LeftSet(), "C");

    // On a node in state ccmpst_NewClass there is nothing to copy from the other side, so taking
    // over that side means removing C from l. The node itself must outlive the call, because it is
    // read below; only its partner is freed.
    added->Compare_SynchronizeRightClass(Named(RightSet(), "C"));
    EXPECT_EQ(Names(l.get()), (QStringList{"A"})) << "the object only this side had is removed";
    EXPECT_EQ(Names(RightSet()), (QStringList{"A"})) << "the placeholder is freed";
    EXPECT_EQ(added->Compare_GetCompareState(), ccmpst_SameClass);
    // The freed placeholder must not stay reachable (ASan reports a use after free otherwise).
    EXPECT_FALSE(added->Compare_HasCompareClassCompareInfo());
    EXPECT_EQ(added->Compare_GetCompareClassCompareState(), ccmpst_Unknown);
    // The detail node had a partner inside the freed placeholder, so the links have to be cleared
    // through the whole subtree and not only at its top.
    EXPECT_EQ(added->GetChild(10)->Compare_GetCompareClassCompareState(), ccmpst_Unknown);
    EXPECT_EQ(LeftSet()->Compare_GetCompareState(), ccmpst_SameClass);
}

TEST_F(CompareTest, AFailingHookLeavesNoCompareInformationOnTheSources)
{
    auto l = Set({{"A", 1}, {"B", 2}});
    // The other order and the other value of A keep the sets from being identical, so the
    // comparison has to go on to pairing the items.
    auto r = Set({{"B", 2}, {"A", 5}});
    // The sets are paired first (their leaves' identity is tested twice); the
    // failure comes while their items are paired, after compare information was attached.
    gThrowAtBefore = 3;
    EXPECT_THROW(l->Compare_CompareClasses(r.get(), left.get(), right.get()), EQuarvoError);
    // The call that threw is not in gBefore, so the counts match only if the calls completed
    // before it all got their AfterCompare while the exception passed through.
    EXPECT_EQ(gBefore, gAfter) << "every BeforeCompare gets its AfterCompare";
    EXPECT_TRUE(Clean(l.get()) && Clean(r.get()));

    // A later comparison then pairs the items afresh.
    gThrowAtBefore = -1;
    // Empties the roots of whatever the broken run put there, so that item 0 is the node of the
    // new comparison.
    left->FreeAll();
    right->FreeAll();
    l->Compare_CompareClasses(r.get(), left.get(), right.get());
    EXPECT_EQ(Named(LeftSet(), "B")->Compare_GetCompareState(), ccmpst_SameClass);
    // The plain leaf gives no ID of its own, so A with 1 and A with 5 are not a pair, and the left
    // one counts as new. With TYTest_IDLeaf they would be one pair with different properties.
    EXPECT_EQ(Named(LeftSet(), "A")->Compare_GetCompareState(), ccmpst_NewClass);
}

}  // namespace
