/*
 * Checks the rules of the object kernel: hook order, loading from stored nodes, value conversion,
 * item lists, deep copies, lookups, and the ownership of shared items. Small test classes declare
 * a layout in InitProperties, and the fixture registers five of them so that hand-built loaded
 * nodes can name them by ID. A test then creates an object, reloads, fills or copies it, and
 * compares its items, parents and values. The hook tests share one global list, which has to be
 * cleared before each step that is measured. The lifetime tests use borrowing lists as probes,
 * since such a list loses an item at the moment its owner frees it.
 */
#include "core/EQuarvoError.h"
#include "core/IQuarvoGraphicElementar.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by the recording classes and the test bodies. Hooks only append, so a test that compares
// the whole list must clear it first, or entries of the previous step would still be in front.
std::vector<std::string> gHooks;

// Records every hook of the creation kinds and of freeing.
class TYTest_Recorder : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Recorder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Recorded after the inherited call and before the properties are declared, so the entry
        // stands once for each run of the layout.
        gHooks.push_back("InitProperties");
        // The default is written only when InitProperty answers true, so the declaration itself
        // decides whether a default is wanted.
        if (InitProperty<TY_PropertyByte>(19)) SetPVBoolean(19, true);
        InitProperty<TY_PropertyString>(2);
    }
    void InitRuntime() override { gHooks.push_back("InitRuntime"); }
    void DoneRuntime() override { gHooks.push_back("DoneRuntime"); }
    void AfterTGLoad() override { gHooks.push_back("AfterTGLoad"); }
    void AfterCreateOrLoad() override { gHooks.push_back("AfterCreateOrLoad"); }
    void InitHelp() override { gHooks.push_back("InitHelp"); }
};
QUARVO_CLASS_IMPL(TYTest_Recorder)

// A layout of one of each kind: properties, a fixed child, a variant child.
class TYTest_Child : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Child, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
    // The user name is simply property 1, so the lookup test renames a child by setting that
    // string and FindChildClassByUserClassName then sees the new name.
    QString GetUserClassName() const override { return GetPVString(1); }
};
QUARVO_CLASS_IMPL(TYTest_Child)

class TYTest_OtherChild : public TY_Quarvo {
    // Derives from TY_Quarvo and not from TYTest_Child, which makes it the foreign class: a
    // collection of TYTest_Child has to skip it, and a fixed TYTest_Child slot has to convert it.
    QUARVO_CLASS(TYTest_OtherChild, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTest_OtherChild)

class TYTest_Layout : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Layout, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // 42 is a default no load could produce by accident: a zero would not show whether the
        // default was kept or the value was merely empty.
        if (InitProperty<TY_PropertyInt32>(2)) SetPVInt32(2, 42);
        InitProperty<TY_PropertyReal>(3);
        // The child has ident 10 and SortID 7. The load and copy tests look for that 7 again,
        // because a stored node made by NewLoaded does not set a SortID.
        InitQuarvoClass<TYTest_Child>(10, 7);
        // Ident 11 fixes only the place, not the class: the stored class ID chooses it at load, so
        // 101 gives a TYTest_Child and the unregistered 999 a plain TY_Quarvo.
        InitVariantQuarvoClass(11);
    }
};
QUARVO_CLASS_IMPL(TYTest_Layout)

class TYTest_Collection : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Collection, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Items are taken by class and not by ident. Each one loaded ends with ident 0 and gets
        // its SortID from its place among the accepted items.
        LoadClassCollection(TYTest_Child::QClass);
    }
};
QUARVO_CLASS_IMPL(TYTest_Collection)

class TYTest_Language : public TY_Quarvo {
    // Left out of the fixture's registrations on purpose of the test for a missing class ID, which
    // needs a class that can be created but not looked up. Registering it in SetUp would break
    // that test.
    QUARVO_CLASS(TYTest_Language, TY_Quarvo)
    qint32 GetLanguageID() const override { return 5; }
};
QUARVO_CLASS_IMPL(TYTest_Language)

// A loaded node as the stream reader builds it.
QuarvoPtr<TY_QuarvoLoaded> NewLoaded(quint16 classId, quint8 ident = 0)
{
    // Creation through a class reference gives a pointer to the base class, so ownership is
    // released, cast and wrapped again. Only two plain number assignments lie between release and
    // the new owner, so nothing can throw and lose the node.
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    auto* node = static_cast<TY_QuarvoLoaded*>(p.release());
    node->LoadedQuarvoClassID = classId;
    node->Ident = ident;
    return QuarvoPtr<TY_QuarvoLoaded>(node);
}

// Puts the property straight into the node without any declaration, so a node can hold idents or
// value classes that the receiving layout does not know.
void AddString(TY_Quarvo& node, quint8 ident, const QString& value)
{
    auto p = TY_Property::CreateProperty(ptString, ident);
    p->SetVariantValue(TY_Variant(value));
    node.Insert(std::move(p));
}

// Exists to store a value in a narrower class than the layout declares: ident 2 of TYTest_Layout
// is a 32-bit integer, and a 16-bit one must not be adopted for it.
void AddInt16(TY_Quarvo& node, quint8 ident, qint16 value)
{
    auto p = TY_Property::CreateProperty(ptInt16, ident);
    p->SetVariantValue(TY_Variant::Int16(value));
    node.Insert(std::move(p));
}

// The members are built before SetUp runs and destroyed after the test body, so the registry is in
// place for the registrations and for every object local to a test.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gHooks.clear();
        // The IDs are used as literal numbers in the tests below: 101 is the child class, 102 the
        // foreign one, 103 the layout and 104 the collection. Changing one here means changing the
        // nodes and lookups that name it.
        RegisterQuarvoClass<TYTest_Recorder>(100);
        RegisterQuarvoClass<TYTest_Child>(101);
        RegisterQuarvoClass<TYTest_OtherChild>(102);
        RegisterQuarvoClass<TYTest_Layout>(103);
        RegisterQuarvoClass<TYTest_Collection>(104);
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

using Hooks = std::vector<std::string>;

TEST_F(KernelTest, CreationKindsRunTheirHooksInOrder)
{
    {
        auto obj = TY_Quarvo::Create<TYTest_Recorder>();
        // Create stops before InitHelp. The root and runtime kinds below run the same three hooks
        // and then InitHelp, which is the one difference between the lists.
        EXPECT_EQ(gHooks, (Hooks{"InitProperties", "InitRuntime", "AfterCreateOrLoad"}));
        gHooks.clear();
    }
    // The object was local to the block above, so it is gone by now. The list was cleared inside
    // the block, which leaves only what freeing recorded.
    EXPECT_EQ(gHooks, (Hooks{"DoneRuntime"})) << "freeing runs the derived class's DoneRuntime";

    gHooks.clear();
    auto root = TY_Quarvo::CreateRoot<TYTest_Recorder>();
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "InitRuntime", "AfterCreateOrLoad", "InitHelp"}));

    gHooks.clear();
    auto parent = TY_Quarvo::CreateRoot<TYTest_Layout>();
    auto runtime = TY_Quarvo::CreateRuntime<TYTest_Recorder>(parent.get());
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "InitRuntime", "AfterCreateOrLoad", "InitHelp"}));
    EXPECT_EQ(runtime->ParentQuarvo, parent.get());
    // The link goes one way: the runtime object knows its parent, but the parent's item list does
    // not hold it, so the pointer returned by CreateRuntime is what owns it.
    EXPECT_EQ(parent->IndexOf(runtime.get()), -1) << "a runtime object is not in its parent's items";

    gHooks.clear();
    auto child = parent->CreateRuntimeClass(TYTest_Recorder::QClass);
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "InitRuntime", "AfterCreateOrLoad", "InitHelp"}));
    EXPECT_EQ(child->ParentQuarvo, parent.get());

    gHooks.clear();
    auto bare = TY_Quarvo::CreateBare(TYTest_Recorder::QClass, nullptr);
    EXPECT_TRUE(gHooks.empty()) << "bare construction runs no hook";
    EXPECT_EQ(bare->Count(), 0);

    gHooks.clear();
    root->ResetProperties();
    // A reset declares the layout again but neither ends nor restarts the runtime part, so
    // DoneRuntime and InitRuntime are both absent.
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "AfterCreateOrLoad", "InitHelp"}));

    gHooks.clear();
    root->ResetPropertiesAndFill([] { gHooks.push_back("Fill"); });
    // The fill runs last, after InitHelp, so it works on an object whose defaults and help are
    // complete.
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "AfterCreateOrLoad", "InitHelp", "Fill"}));

    gHooks.clear();
    auto node = NewLoaded(100);
    root->ReloadFrom(node.get());
    EXPECT_EQ(gHooks, (Hooks{"InitProperties", "AfterTGLoad", "AfterCreateOrLoad", "InitHelp"}))
        << "a reload keeps the runtime fields: no InitRuntime";
    // The loaded node is attached only while the load runs. The node belongs to the caller, and a
    // pointer kept here would outlive it.
    EXPECT_EQ(root->LoadedQuarvo(), nullptr);

    gHooks.clear();
    auto loaded = TY_Quarvo::CreateLoaded(TYTest_Recorder::QClass, node.get(), nullptr);
    // A new object needs its runtime part, so InitRuntime appears here, between the layout and
    // AfterTGLoad. The reload above has the same order without it.
    EXPECT_EQ(gHooks,
              (Hooks{"InitProperties", "InitRuntime", "AfterTGLoad", "AfterCreateOrLoad", "InitHelp"}));
    EXPECT_EQ(loaded->LoadedQuarvo(), nullptr);

    gHooks.clear();
    auto copy = root->CreateRootClassCopy();
    // Making the copy runs hooks of its own. They are dropped here so that the next comparison
    // covers AssignClass alone.
    gHooks.clear();
    copy->AssignClass(root.get());
    EXPECT_EQ(gHooks, (Hooks{"AfterCreateOrLoad", "InitHelp"})) << "a deep copy does not run InitProperties";
}

class TYTest_Throwing : public TY_Quarvo {
    // Fails in AfterTGLoad, when the layout has been built, so there is something to free. Plain
    // creation never reaches that hook, which lets the test make an intact object first and fail
    // its reload later.
    QUARVO_CLASS(TYTest_Throwing, TY_Quarvo)
    void InitProperties() override { InitProperty<TY_PropertyString>(1); }
    void AfterTGLoad() override { throw EQuarvoError::CreateStr(QStringLiteral("hook failed")); }
    void DoneRuntime() override { gHooks.push_back("DoneRuntime"); }
};
QUARVO_CLASS_IMPL(TYTest_Throwing)

TEST_F(KernelTest, AFailingLoadHookFreesTheObjectAndClearsTheLoadedData)
{
    auto node = NewLoaded(0);
    EXPECT_THROW(TY_Quarvo::CreateLoaded(TYTest_Throwing::QClass, node.get(), nullptr), EQuarvoError);
    // Exactly one entry shows that the half-loaded object was freed once. The caller never
    // received a pointer, so CreateLoaded itself has to free it.
    EXPECT_EQ(gHooks, (Hooks{"DoneRuntime"}));

    auto obj = TY_Quarvo::CreateRoot<TYTest_Throwing>();
    // Here the object already has an owner, so the failure must not free it. Only the attached
    // node has to go, also on the path through the exception.
    EXPECT_THROW(obj->ReloadFrom(node.get()), EQuarvoError);
    EXPECT_EQ(obj->LoadedQuarvo(), nullptr) << "the loaded data is cleared when a step fails";
}

TEST_F(KernelTest, LoadAdoptsOnlyExactValueClassesAndDeclaredChildren)
{
    auto node = NewLoaded(103);
    AddString(*node, 1, QStringLiteral("stored"));
    AddInt16(*node, 2, 7);            // declared as a 32-bit integer: dropped, default kept
    auto child = NewLoaded(102, 10);  // stored as another class
    AddString(*child, 1, QStringLiteral("child text"));
    node->Insert(std::move(child));
    auto variant = NewLoaded(101, 11);
    AddString(*variant, 1, QStringLiteral("variant"));
    node->Insert(std::move(variant));

    auto obj = TY_Quarvo::CreateRoot<TYTest_Layout>();
    obj->ReloadFrom(node.get());

    EXPECT_EQ(obj->GetPVString(1), "stored");
    EXPECT_EQ(obj->GetPVInt32(2), 42) << "a value of another class gives the declared default";
    // The property object is still the declared 32-bit one: the stored 16-bit property was not put
    // in its place.
    EXPECT_EQ(obj->GetProperty(2)->Tag(), ptInt32);
    ASSERT_NE(obj->GetChild(10), nullptr);
    // Each class has a single QClass object, so comparing addresses compares exact classes. A
    // derived class would not pass.
    EXPECT_EQ(&obj->GetChild(10)->ClassType(), &TYTest_Child::QClass)
        << "a stored child is adopted as the declared class";
    EXPECT_EQ(obj->GetChild(10)->GetPVString(1), "child text");
    EXPECT_EQ(obj->GetChild(10)->SortID, 7);
    EXPECT_EQ(obj->GetChild(10)->ParentQuarvo, obj.get());
    ASSERT_NE(obj->GetChild(11), nullptr);
    EXPECT_EQ(&obj->GetChild(11)->ClassType(), &TYTest_Child::QClass)
        << "a variant child takes its registered stored class";

    // An unregistered stored class gives a plain TY_Quarvo for the variant child.
    auto node2 = NewLoaded(103);
    node2->Insert(NewLoaded(999, 11));
    // The second load goes into an object that already holds values from the first. Nothing of
    // those may show through, which the empty string for ident 1 proves after the earlier
    // "stored".
    obj->ReloadFrom(node2.get());
    EXPECT_EQ(&obj->GetChild(11)->ClassType(), &TY_Quarvo::QClass);
    EXPECT_EQ(obj->GetPVString(1), "") << "a value not stored keeps its zero value";
}

TEST_F(KernelTest, CollectionLoadSkipsUnregisteredAndForeignItemsAndNumbersSortIDs)
{
    // Five nodes go in: 999 is not registered and 102 is not a TYTest_Child, so three of the five
    // remain. Their SortIDs are 1, 2 and 3, without gaps for the two skipped nodes.
    auto node = NewLoaded(104);
    for (quint16 id : {101, 999, 102, 101, 101}) {
        auto item = NewLoaded(id);
        AddString(*item, 1, QString::number(id));
        node->Insert(std::move(item));
    }
    // A property lies in the same item list as the stored children, so the collection must tell
    // them apart when it counts and numbers.
    AddString(*node, 5, QStringLiteral("a property is not an item"));

    auto coll = TY_Quarvo::CreateRoot<TYTest_Collection>();
    coll->ReloadFrom(node.get());
    ASSERT_EQ(coll->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* item = coll->AtQuarvo(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(&item->ClassType(), &TYTest_Child::QClass);
        EXPECT_EQ(item->SortID, i + 1);
        EXPECT_EQ(item->Ident, 0);
        EXPECT_EQ(item->ParentQuarvo, coll.get());
    }
}

TEST_F(KernelTest, AccessorsOfUndeclaredAndMismatchedIdents)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_Layout>();
    // An undeclared ident reads as the text "0", whereas a declared but empty string reads as "".
    // Code that tests for an empty text therefore does not notice a missing ident.
    EXPECT_EQ(obj->GetPVString(99), "0");
    EXPECT_FALSE(obj->GetPVBoolean(99));
    EXPECT_EQ(obj->GetPVInt32(99), 0);
    EXPECT_EQ(obj->GetPVReal(99), 0.0);
    EXPECT_TRUE(obj->GetPropertyValueVariant(99).IsNull());
    EXPECT_EQ(obj->GetPropertyValueEnum(99).Kind(), TVarKind::Byte);
    // The count is compared and not the value, because a setter that silently declared ident 99
    // would show up as one more item.
    const int before = obj->Count();
    obj->SetPVString(99, QStringLiteral("x"));
    obj->SetPVInt32(99, 5);
    EXPECT_EQ(obj->Count(), before) << "setters do nothing for an undeclared ident";

    obj->SetPVBoolean(1, true);
    // A boolean put into a string is stored as the digit, not as a word, so the text can be read
    // back as a number or as a boolean.
    EXPECT_EQ(obj->GetPVString(1), "1");
    obj->SetPVBoolean(1, false);
    EXPECT_EQ(obj->GetPVString(1), "0");

    obj->SetPVString(1, QStringLiteral("abc"));
    EXPECT_THROW(obj->GetPVInt32(1), EVariantConvertError);
    EXPECT_EQ(obj->GetPVString(1), "abc") << "a failed conversion changes nothing";
    // The conversion has to fail before the property is touched, so the old 42 must still be there
    // afterwards.
    EXPECT_THROW(obj->SetPVString(2, QStringLiteral("abc")), EVariantConvertError);
    EXPECT_EQ(obj->GetPVInt32(2), 42);

    obj->SetPVString(1, QStringLiteral("12"));
    EXPECT_EQ(obj->GetPVInt32(1), 12);
    EXPECT_TRUE(obj->GetPVBoolean(1));
    obj->SetPVInt32(2, -3);
    EXPECT_EQ(obj->GetPVString(2), "-3");
    EXPECT_TRUE(obj->GetPVBoolean(2));
    // As a 32-bit value -3 is 0xFFFFFFFD. The byte getter keeps the lowest eight bits, 0xFD or
    // 253, and raises no range error.
    EXPECT_EQ(obj->GetPVByte(2), 0xFD) << "narrower getters keep the low bits";
    obj->SetPVReal(3, 2.5);
    EXPECT_EQ(obj->GetPVString(3), "2.5");
    // 2.5 lies midway between 2 and 3, and the even neighbour wins. Rounding half up would give 3.
    EXPECT_EQ(obj->GetPVInt32(3), 2) << "reals go to integers half to even";
    obj->SetPVString(3, QStringLiteral("1.25E2"));
    EXPECT_EQ(obj->GetPVReal(3), 125.0);

    // The second argument is a bit number. This first call is wiped by the assignment of 0, so the
    // value is built anew: bit 4 adds 16 and bit 0 adds 1, which makes 17. Clearing bit 4 leaves
    // 1.
    obj->SetItemOption(2, 4, true);
    obj->SetPVInt32(2, 0);
    obj->SetItemOption(2, 4, true);
    obj->SetItemOption(2, 0, true);
    EXPECT_EQ(obj->GetPVInt32(2), 17);
    EXPECT_TRUE(obj->GetItemOption(2, 4));
    obj->SetItemOption(2, 4, false);
    EXPECT_FALSE(obj->GetItemOption(2, 4));
    EXPECT_EQ(obj->GetPVInt32(2), 1);
}

TEST_F(KernelTest, SetObjectReplacesAndKeepsAnObjectAlreadyHeld)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_Layout>();
    TY_Quarvo* old = obj->GetChild(10);
    auto fresh = TY_Quarvo::CreateRoot<TYTest_Child>();
    TY_Quarvo* set = obj->SetObject(10, std::move(fresh));
    // The new child was created while the old one still existed, so the two addresses must differ.
    // The old pointer is only compared here and may not be followed any more.
    EXPECT_NE(set, old);
    EXPECT_EQ(obj->GetChild(10), set);
    EXPECT_EQ(set->ParentQuarvo, obj.get());

    // The same object handed in again: it must survive (ASan reports a use
    // after free otherwise).
    TY_Quarvo* held = obj->GetChild(10);
    held->SetPVString(1, QStringLiteral("kept"));
    // For a moment two owners name the same object, the item list and this pointer. SetObject has
    // to notice that the slot already holds it; the unchanged count shows that it was not entered
    // a second time either.
    QuarvoPtr<TY_Quarvo> again(held);
    const int count = obj->Count();
    obj->SetObject(10, std::move(again));
    EXPECT_EQ(obj->Count(), count);
    EXPECT_EQ(obj->GetChild(10)->GetPVString(1), "kept");
}

TEST_F(KernelTest, ItemListOperations)
{
    auto obj = TY_Quarvo::CreateRoot<TY_Quarvo>();
    for (int i = 0; i < 4; ++i)
        AddString(*obj, quint8(i + 1), QString::number(i));
    // With four items the valid indexes are 0 to 3, so 4 is the first one past the end. The count
    // afterwards shows that the refused AtFree removed nothing.
    EXPECT_THROW(obj->At(4), EArgumentOutOfRange);
    EXPECT_THROW(obj->At(-1), EArgumentOutOfRange);
    EXPECT_THROW(obj->AtFree(4), EArgumentOutOfRange);
    EXPECT_EQ(obj->Count(), 4);

    // Ident 4 is followed through the list: it starts at index 3, is exchanged to 0, moved to 2,
    // taken out, and put back at 0. Looking it up by ident must then give the item at index 0.
    obj->Exchange(0, 3);
    EXPECT_EQ(obj->At(0)->Ident, 4);
    obj->MoveItem(0, 2);
    EXPECT_EQ(obj->At(2)->Ident, 4);
    QuarvoPtr<TY_Object> taken = obj->AtDelete(2);
    EXPECT_EQ(taken->Ident, 4);
    EXPECT_EQ(obj->Count(), 3);
    obj->AtInsert(0, std::move(taken));
    EXPECT_EQ(obj->GetObject(4), obj->At(0));
    obj->FreeObject(4);
    EXPECT_EQ(obj->GetObject(4), nullptr);

    auto dest = TY_Quarvo::CreateRoot<TY_Quarvo>();
    auto child = TY_Quarvo::CreateRoot<TYTest_Child>();
    // Insert takes the ownership and returns a plain pointer, which stays valid when the child
    // changes lists below, because the object itself is not copied.
    TY_Quarvo* c = obj->Insert(std::move(child));
    obj->MoveStructureTo(dest.get());
    EXPECT_EQ(obj->Count(), 0);
    // Three strings are left after ident 4 was freed, and the child makes four. The move carries
    // properties and children alike and gives the child its new parent.
    EXPECT_EQ(dest->Count(), 4);
    EXPECT_EQ(c->ParentQuarvo, dest.get());
    // The object finds its list through ParentQuarvo and leaves it while being freed, so the
    // pointer must not be used after this line.
    c->FreeMySelf();
    EXPECT_EQ(dest->Count(), 3);
}

TEST_F(KernelTest, ManyItemsGoInAtOnePlaceInTheirOrder)
{
    auto obj = TY_Quarvo::CreateRoot<TY_Quarvo>();
    AddString(*obj, 1, QStringLiteral("first"));
    AddString(*obj, 2, QStringLiteral("last"));
    std::vector<QuarvoPtr<TY_Object>> items;
    std::vector<TY_Quarvo*> children;
    for (int i = 0; i < 3; ++i) {
        auto child = TY_Quarvo::CreateRoot<TYTest_Child>();
        // The plain pointer is noted before release, because the owning pointer is empty
        // afterwards and the order is checked against these addresses.
        children.push_back(child.get());
        items.push_back(QuarvoPtr<TY_Object>(child.release()));
    }
    items.push_back(nullptr);  // nothing to put in
    obj->AtInsertMany(1, std::move(items));
    // Two items were there and three go in. The null entry is skipped, since keeping it would make
    // six and leave a hole in the list.
    ASSERT_EQ(obj->Count(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(obj->At(i + 1), children[size_t(i)]);
        EXPECT_EQ(children[size_t(i)]->ParentQuarvo, obj.get());
    }
    EXPECT_EQ(obj->At(4)->Ident, 2);
    std::vector<QuarvoPtr<TY_Object>> more;
    more.push_back(TY_Quarvo::CreateRoot<TYTest_Child>());
    // With five items, index 5 would still be valid for appending and 6 is the first position
    // outside. The refused call leaves the count alone.
    EXPECT_THROW(obj->AtInsertMany(6, std::move(more)), EArgumentOutOfRange);
    EXPECT_EQ(obj->Count(), 5);
}

TEST_F(KernelTest, DeepCopyTakesTheSourceItemsWhateverTheLayout)
{
    auto src = TY_Quarvo::CreateRoot<TYTest_Layout>();
    src->SetPVString(1, QStringLiteral("name"));
    src->GetChild(10)->SetPVString(1, QStringLiteral("inner"));
    // Ident 50 is in no declaration of TYTest_Layout. A copy that rebuilt the layout and filled in
    // the known idents would lose it.
    AddString(*src, 50, QStringLiteral("extra"));

    auto copy = src->CreateRootClassCopy();
    EXPECT_EQ(copy->Count(), src->Count());
    EXPECT_EQ(copy->GetPVString(1), "name");
    EXPECT_EQ(copy->GetPVString(50), "extra");
    ASSERT_NE(copy->GetChild(10), nullptr);
    EXPECT_NE(copy->GetChild(10), src->GetChild(10));
    EXPECT_EQ(copy->GetChild(10)->GetPVString(1), "inner");
    EXPECT_EQ(copy->GetChild(10)->SortID, 7);
    EXPECT_EQ(copy->GetChild(10)->ParentQuarvo, copy.get());

    const int n = copy->Count();
    // Copying from itself or from null leaves the object as it is. Emptying the target first would
    // destroy the very items to be copied.
    copy->AssignClass(copy.get());
    copy->AssignClass(nullptr);
    EXPECT_EQ(copy->Count(), n);

    // Copying a descendant into its ancestor must not free the source first.
    copy->AssignClass(copy->GetChild(10));
    // The object had "name" in ident 1 and its child had "inner". Reading "inner" shows that the
    // child's items arrived although the child was itself among the items being replaced.
    EXPECT_EQ(copy->GetPVString(1), "inner");

    // A loaded node keeps its stored class ID through a copy.
    auto node = NewLoaded(101);
    auto nodeCopy = node->CreateRootClassCopy();
    // The stored class ID is a field of the node and not an item, so copying the items alone would
    // not bring it along.
    EXPECT_EQ(static_cast<TY_QuarvoLoaded*>(nodeCopy.get())->LoadedQuarvoClassID, 101);
}

TEST_F(KernelTest, ClassAndParentLookups)
{
    auto root = TY_Quarvo::CreateRoot<TYTest_Collection>();
    auto* a = root->Insert(TY_Quarvo::CreateRoot<TYTest_Child>());
    a->ParentQuarvo = root.get();
    a->SetPVString(1, QStringLiteral("Sand"));
    auto* b = root->Insert(TY_Quarvo::CreateRoot<TYTest_Layout>());
    b->ParentQuarvo = root.get();
    TY_Quarvo* inner = b->GetChild(10);
    inner->SetPVString(1, QStringLiteral("sand"));

    // Both a and inner match. The walk does not stop at a but goes on into the later child, and
    // the last hit wins, unlike FindChildClass below, which gives a.
    EXPECT_EQ(root->FindClass(TYTest_Child::QClass), inner) << "the last match in walk order";
    EXPECT_EQ(root->FindChildClass(101), a);
    // Only direct children count, so inner, one level deeper, is left out and the result is 1 and
    // not 2.
    EXPECT_EQ(root->CountChildClasses(TYTest_Child::QClass), 1);
    EXPECT_TRUE(inner->IsClassType(101));
    EXPECT_FALSE(inner->IsClassType(500)) << "an unregistered ID gives false";
    EXPECT_TRUE(inner->IsClassType(1));
    EXPECT_EQ(inner->GetParentClass(104), root.get());
    EXPECT_TRUE(inner->HasClassAsParent(root.get()));
    EXPECT_TRUE(inner->HasAsDirectParent(103));
    EXPECT_EQ(inner->GetParentClassSelf(TYTest_Child::QClass), inner);

    // Upper and lower case do not matter: "SAND" finds "Sand". The last argument decides whether
    // deeper levels are searched too.
    EXPECT_EQ(root->FindChildClassByUserClassName(TYTest_Child::QClass, QStringLiteral("SAND"), false), a);
    EXPECT_EQ(root->FindChildClassByUserClassName(TYTest_Child::QClass, QStringLiteral("sand"), true), a)
        << "a match ends the walk of its level";
    a->SetPVString(1, QStringLiteral("clay"));
    // With a renamed to "clay", its level has no match and the search goes down to inner. The same
    // call without deeper levels finds nothing.
    EXPECT_EQ(root->FindChildClassByUserClassName(TYTest_Child::QClass, QStringLiteral("sand"), true), inner);
    EXPECT_EQ(root->FindChildClassByUserClassName(TYTest_Child::QClass, QStringLiteral("sand"), false),
              nullptr);

    int visited = 0;
    root->ProcessClass(TYTest_Child::QClass, [&](TY_Quarvo*) { ++visited; });
    // ProcessClass goes through the whole tree, so it meets a and inner, where the count of direct
    // children above gave 1.
    EXPECT_EQ(visited, 2);

    // No object at or above this one names a language, and -1 stands for that. The child further
    // down gets 5 because the question is passed up to its parent.
    EXPECT_EQ(root->GetLanguageID(), -1);
    EXPECT_EQ(root->GetResourceLanguage(), ystr_german) << "without translation types";
    auto lang = TY_Quarvo::CreateRoot<TYTest_Language>();
    auto* underLang = lang->Insert(TY_Quarvo::CreateRoot<TYTest_Child>());
    underLang->ParentQuarvo = lang.get();
    EXPECT_EQ(underLang->GetLanguageID(), 5);
}

struct IQuarvoTestInterface {
    // The error message of NeedSupports shows this text in braces, so it has to stay the same as
    // the literal in the test that compares the message.
    static constexpr const char* IID = "F29BABB0-CE87-4AC4-A778-42C1BD68B9D9";
    virtual ~IQuarvoTestInterface() = default;
};

// A drawing's element with its problem report.
class TYTest_Element : public TY_Quarvo, public IQuarvoGraphicElementar {
    QUARVO_CLASS(TYTest_Element, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYTest_Child>(10);
    }
    void GetLayerName(qint32& LayerNumber, QString& LayerName) const override
    {
        LayerNumber = 3;
        LayerName = QStringLiteral("Soil");
    }
    void GetProtokoll(QString& Text) const override { Text.clear(); }
    void HandleProblemInfo(TYL_ProblemInfo& Info) override { Info.TheProblem = TYL_NoProblem; }
};
QUARVO_CLASS_IMPL(TYTest_Element)

// A scene that is no element itself but whose frame questions its element answers.
class TYTest_Scene : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Scene, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYTest_Child>(10);
    }
    // Without another object named, the scene answers with itself. It is no graphic element, so
    // the search from its child then ends in null.
    TY_Quarvo* GetFrameInfoHandler() override { return Answering ? Answering : this; }
    // A plain pointer that the scene does not own: the tests point it at objects held by their own
    // variables.
    TY_Quarvo* Answering = nullptr;
};
QUARVO_CLASS_IMPL(TYTest_Scene)

TEST_F(KernelTest, TheGraphicElementIsTheNearestAtOrAboveOrTheOneAFrameInfoHandlerNames)
{
    RegisterQuarvoClass<TYTest_Element>(105);
    RegisterQuarvoClass<TYTest_Scene>(106);
    auto element = TY_Quarvo::CreateRoot<TYTest_Element>();
    TY_Quarvo* inside = element->GetChild(10);
    // The search begins at the object itself and not at its parent, so an element is its own
    // nearest element.
    EXPECT_EQ(element->GetParentGraphicElementar(), element.get()) << "the object itself";
    EXPECT_EQ(inside->GetParentGraphicElementar(), element.get());

    auto scene = TY_Quarvo::CreateRoot<TYTest_Scene>();
    TY_Quarvo* inScene = scene->GetChild(10);
    EXPECT_EQ(inScene->GetParentGraphicElementar(), nullptr) << "no element at or above";
    scene->Answering = element.get();
    EXPECT_EQ(inScene->GetParentGraphicElementar(), element.get()) << "through the scene's handler";
    auto plain = TY_Quarvo::CreateRoot<TYTest_Child>();
    // Being named by the handler is not enough: the named object must itself be an element, or the
    // answer is null as if none had been named.
    scene->Answering = plain.get();
    EXPECT_EQ(inScene->GetParentGraphicElementar(), nullptr) << "a handler that is no element";
}

TEST_F(KernelTest, NeedSupportsNamesTheMissingInterface)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_Child>();
    try {
        // Must throw, because TYTest_Child does not implement the interface. Should it return,
        // FAIL on the next line reports the test as failed.
        obj->NeedSupports<IQuarvoTestInterface>();
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), "iError: {F29BABB0-CE87-4AC4-A778-42C1BD68B9D9}");
    }
}

TEST_F(KernelTest, UnregisteredClassHasNoClassID)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_Language>();
    try {
        obj->GetQuarvoClassRegGUID();
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3208);
        // The message carries the class name, since a class without a registration has no number
        // by which it could be named.
        EXPECT_EQ(e.Message(), "Class TYTest_Language not found.");
    }
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYTest_Child>()->GetQuarvoClassRegGUID(), 101);
}

TEST_F(KernelTest, BorrowingListsNeverFreeTheirItems)
{
    auto owner = TY_Quarvo::CreateRoot<TY_Quarvo>();
    auto* item = owner->Insert(TY_Quarvo::CreateRoot<TYTest_Child>());
    {
        auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
        collector->AddToCollector(item);
        EXPECT_TRUE(collector->Borrows(item));
        EXPECT_FALSE(owner->Borrows(item));
        // For a borrowed item, freeing through the collector only gives up the hold. The same
        // object can therefore be borrowed again right afterwards.
        collector->FreeAll();
        EXPECT_FALSE(item->IsBorrowed());
        collector->AddToCollector(item);
        EXPECT_EQ(collector->AtDelete(0), nullptr) << "taking a borrowed item out hands out no owner";
        collector->AddToCollector(item);
        collector->AtFree(0);
        // This last hold is not given up by a call but by the collector's own destruction at the
        // end of the block, the fourth way of ending one.
        collector->AddToCollector(item);
    }
    EXPECT_EQ(owner->At(0), item);  // still alive: ASan would report otherwise
    EXPECT_FALSE(item->IsBorrowed());
}

// Several holds on one item, given up in every order: each list keeps or
// drops only its own hold, a moved hold answers for its new list, and the
// item counts as borrowed until the last hold is gone.
TEST_F(KernelTest, EveryHoldOnABorrowedItemIsItsListsOwn)
{
    struct Case {
        const char* name;
        std::vector<int> releases;  // 0, 1: the lists; 2: first again (its second hold)
    };
    // Three holds are given up in different orders. With {1, 0, 2} the second list lets go first,
    // then the first list twice, and the item has to stay borrowed until the third release.
    const Case cases[] = {
        {"first hold first", {0, 1, 2}},
        {"last hold first", {2, 1, 0}},
        {"middle hold first", {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = TY_Quarvo::CreateRoot<TYTest_Collection>();
        TY_Object* item = owner->AddClassToCollection<TYTest_Child>();
        auto first = TY_Quarvo::CreateRoot<TY_Quarvo>();
        auto second = TY_Quarvo::CreateRoot<TY_Quarvo>();
        first->AddToCollector(item);
        second->AddToCollector(item);
        first->AddToCollector(item);
        int holds = 3;
        for (int r : c.releases) {
            TY_Quarvo& list = r == 1 ? *second : *first;
            // Stops the test before the release below, which would compute index -1 on an empty
            // list.
            ASSERT_GT(list.Count(), 0);
            EXPECT_TRUE(list.Borrows(item));
            // Takes the last entry, so a list with two holds loses one and keeps the other. Null
            // comes back because the item still belongs to the collection that created it.
            EXPECT_EQ(list.AtDelete(list.Count() - 1), nullptr) << "a borrowed item has no owner to hand out";
            --holds;
            EXPECT_EQ(item->IsBorrowed(), holds > 0);
        }
        EXPECT_FALSE(first->Borrows(item));
        EXPECT_FALSE(second->Borrows(item));
        EXPECT_EQ(owner->At(0), item);
    }

    // A hold moved to another list, then the owner frees the item: only the
    // lists holding it then drop it.
    auto owner = TY_Quarvo::CreateRoot<TYTest_Collection>();
    TY_Object* item = owner->AddClassToCollection<TYTest_Child>();
    auto from = TY_Quarvo::CreateRoot<TYTest_Collection>();
    auto to = TY_Quarvo::CreateRoot<TYTest_Collection>();
    auto other = TY_Quarvo::CreateRoot<TY_Quarvo>();
    other->AddToCollector(item);
    from->AddToCollector(item);
    // The hold itself moves: the source must forget it and the target must answer for it,
    // otherwise the freed item would later be reported to the wrong list.
    to->MoveCollectionItems(from.get());
    EXPECT_EQ(from->Count(), 0);
    EXPECT_TRUE(to->Borrows(item));
    EXPECT_FALSE(from->Borrows(item));
    EXPECT_TRUE(other->Borrows(item));
    owner->FreeAll();
    EXPECT_EQ(to->Count(), 0);
    EXPECT_EQ(other->Count(), 0);
}

// Every way an owner frees items: each borrowing list drops them at once, and
// never hands out freed memory (ASan reports a read of a freed item).
TEST_F(KernelTest, ABorrowingListDropsWhatItsOwnerFrees)
{
    // One row is one way of freeing: the label for failure messages, the action on the owner, and
    // the names that must remain, in list order.
    struct Case {
        const char* name;
        std::function<void(TY_Quarvo& owner)> free;
        QStringList left;
    };
    const Case cases[] = {
        {"AtFree", [](TY_Quarvo& o) { o.AtFree(1); }, {"a", "c"}},
        {"FreeI", [](TY_Quarvo& o) { o.FreeI(o.At(0)); }, {"b", "c"}},
        {"FreeMySelf", [](TY_Quarvo& o) { o.AtQuarvo(2)->FreeMySelf(); }, {"a", "b"}},
        {"FreeAll", [](TY_Quarvo& o) { o.FreeAll(); }, {}},
        {"ResetProperties", [](TY_Quarvo& o) { o.ResetProperties(); }, {}},
        {"a freed item taken out first",
         [](TY_Quarvo& o) { TY_Object::Free(o.AtDelete(1).release()); },
         {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = TY_Quarvo::CreateRoot<TYTest_Collection>();
        for (const char* name : {"a", "b", "c"})
            owner->AddClassToCollection<TYTest_Child>()->SetPVString(1, name);
        auto first = TY_Quarvo::CreateRoot<TY_Quarvo>();
        auto second = TY_Quarvo::CreateRoot<TY_Quarvo>();
        // The first list borrows all three items in order, so its remaining names can be compared
        // exactly.
        first->InsertCollectionClassItems(owner.get());
        // The second list holds only c and a, in reverse order, so an item has different positions
        // in the two lists and a drop that reused one index for both would be noticed.
        second->AddToCollector(owner->At(2));
        second->AddToCollector(owner->At(0));
        c.free(*owner);
        QStringList left;
        for (int i = 0; i < first->Count(); ++i)
            left << first->At<TYTest_Child>(i)->GetPVString(1);
        EXPECT_EQ(left, c.left);
        // Checks only that nothing freed is left in the second list. It never held b, so it cannot
        // match the expected names as a whole.
        for (int i = 0; i < second->Count(); ++i)
            EXPECT_TRUE(c.left.contains(second->At<TYTest_Child>(i)->GetPVString(1)));
    }

    // Freeing the owner itself, and a collector that outlives it.
    auto owner = TY_Quarvo::CreateRoot<TYTest_Collection>();
    owner->AddClassToCollection<TYTest_Child>();
    auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    collector->InsertCollectionClassItems(owner.get());
    owner.reset();
    // The collector outlives the owner, and destroying the owner must empty it just as a call to
    // FreeAll does.
    EXPECT_EQ(collector->Count(), 0);
}

// A failed reload leaves the object as it was: its items, their values and
// the objects that point into them.
class TYTest_ReloadRefuser : public TY_Quarvo {
    QUARVO_CLASS(TYTest_ReloadRefuser, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitQuarvoClass<TYTest_Child>(2);
    }
    void AfterTGLoad() override
    {
        // Runs when the stored values have already been adopted, so the refusal comes at a point
        // where the object's contents have been exchanged and must be brought back.
        if (GetPVString(1) == QStringLiteral("refuse"))
            throw EQuarvoError::CreateStr(QStringLiteral("refused"));
    }
};
QUARVO_CLASS_IMPL(TYTest_ReloadRefuser)

TEST_F(KernelTest, AFailedReloadLeavesTheObjectAsItWas)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_ReloadRefuser>();
    obj->SetPVString(1, QStringLiteral("kept"));
    TY_Quarvo* child = obj->GetChild(2);
    child->SetPVString(1, QStringLiteral("child kept"));
    auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Serves as a probe: the list would lose the child at the moment it was freed, so a child that
    // is still listed was never freed and built again.
    collector->AddToCollector(child);

    // The class ID 0 does not matter here. The object being reloaded has its class already, and
    // only the items of the node are read into it.
    auto refused = NewLoaded(0);
    AddString(*refused, 1, QStringLiteral("refuse"));
    EXPECT_THROW(obj->ReloadFrom(refused.get()), EQuarvoError);
    EXPECT_EQ(obj->GetPVString(1), QStringLiteral("kept"));
    ASSERT_EQ(obj->Count(), 2);
    EXPECT_EQ(obj->GetChild(2), child) << "the very same child, not a copy";
    EXPECT_EQ(child->GetPVString(1), QStringLiteral("child kept"));
    EXPECT_EQ(collector->At(0), child);
    EXPECT_EQ(obj->LoadedQuarvo(), nullptr);

    auto accepted = NewLoaded(0);
    AddString(*accepted, 1, QStringLiteral("new"));
    obj->ReloadFrom(accepted.get());
    EXPECT_EQ(obj->GetPVString(1), QStringLiteral("new"));
    // The old items must live until the load can no longer fail. Freeing them earlier would leave
    // nothing to go back to after a refusal.
    EXPECT_EQ(collector->Count(), 0) << "the old child was freed once the load succeeded";
}

// A fill that fails (a conversion into the object) leaves it as it was too;
// one that succeeds starts from the declared defaults.
TEST_F(KernelTest, AFailedResetAndFillLeavesTheObjectAsItWas)
{
    auto obj = TY_Quarvo::CreateRoot<TYTest_ReloadRefuser>();
    obj->SetPVString(1, QStringLiteral("kept"));
    TY_Quarvo* child = obj->GetChild(2);
    auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    collector->AddToCollector(child);

    EXPECT_THROW(obj->ResetPropertiesAndFill([&] {
        // Inside the fill the object already shows its new layout with empty values, while the old
        // items are kept aside for a failure.
        EXPECT_TRUE(obj->GetPVString(1).isEmpty()) << "filled from the defaults";
        obj->SetPVString(1, QStringLiteral("half"));
        throw EQuarvoError::CreateStr(QStringLiteral("failed"));
    }),
                 EQuarvoError);
    // Neither the empty default nor the "half" written by the fill may remain, so undoing the fill
    // means putting the old items back and not only stopping.
    EXPECT_EQ(obj->GetPVString(1), QStringLiteral("kept"));
    ASSERT_EQ(obj->Count(), 2);
    EXPECT_EQ(obj->GetChild(2), child) << "the very same child, not a copy";
    EXPECT_EQ(collector->At(0), child);

    // The child is fetched inside the fill, because ident 2 then holds a newly made child. The
    // pointer noted earlier still means the old one, which is freed when this call succeeds.
    obj->ResetPropertiesAndFill([&] { obj->GetChild(2)->SetPVString(1, QStringLiteral("new")); });
    // The fill did not set ident 1, so the earlier "kept" has to be gone: a successful fill starts
    // from the defaults and does not merge with old values.
    EXPECT_TRUE(obj->GetPVString(1).isEmpty());
    EXPECT_EQ(obj->GetChild(2)->GetPVString(1), QStringLiteral("new"));
    EXPECT_EQ(collector->Count(), 0) << "the old child was freed once the fill succeeded";
}

}  // namespace
