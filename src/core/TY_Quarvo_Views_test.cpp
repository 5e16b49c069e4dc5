#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

QStringList gLog;

// A node: a name (1) and a flag (2) that selects its image.
class TYTest_Node : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Node, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyByte>(2);
        LoadClassCollection(TYTest_Node::QClass);
    }
    QString GetUserClassName() const override
    {
        if (throwOnName) throw EQuarvoError::CreateStr(QStringLiteral("name failed"));
        return GetPVString(1);
    }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
    qint32 GetImageIndex() const override { return GetPVBoolean(2) ? 11 : 10; }
    void AfterAddCollectionItem() override { gLog << "AfterAdd " + GetPVString(1); }
    void AfterUserAddCollectionItem() override { gLog << "AfterUserAdd " + GetPVString(1); }
    void AfterUserDuplicateCollectionItem(TY_Quarvo* Source) override
    {
        gLog << "AfterUserDuplicate " + GetPVString(1) + " of " + Source->GetPVString(1);
    }
    bool ExportQuarvoClass() override
    {
        if (throwOnName) throw EQuarvoError::CreateStr(QStringLiteral("export failed"));
        gLog << "Export " + GetPVString(1);
        return true;
    }

    bool throwOnName = false;  // runtime: a hook that fails
};
QUARVO_CLASS_IMPL(TYTest_Node)

// A collection of nodes, and nothing else, whose hooks a test switches.
class TYTest_Folder : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Folder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYTest_Node::QClass);
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = &TYTest_Node::QClass;
    }
    QString GetUserClassName() const override
    {
        if (throwOnName) throw EQuarvoError::CreateStr(QStringLiteral("name failed"));
        return QStringLiteral("root");
    }
    bool ListViewUI_AddFirst() override { return addFirst; }
    void ListViewUI_AddClasses(TY_Quarvo* Collector) override
    {
        if (throwOnList) throw EQuarvoError::CreateStr(QStringLiteral("collect failed"));
        inherited::ListViewUI_AddClasses(Collector);
        if (listValue) Collector->AddToCollector(listValue);
    }
    TY_Quarvo* TreeViewUI_DefaultClass() override { return GetLastCollectionItem(); }
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& Message) override
    {
        const QString name = Item->GetPVString(1);
        if (!refuse.contains(name)) return true;
        Message = refuse.value(name);
        return false;
    }
    bool EnableDeleteCollectionItem(TY_Quarvo* Item) override { return Item->GetPVString(1) != "locked"; }
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override
    {
        gLog << "BeforeDelete " + Item->GetPVString(1);
        if (Item == failBeforeDeleteOf) throw EQuarvoError::CreateStr(QStringLiteral("delete failed"));
        ItemRemoved = Item->GetPVString(1) == keep;
    }
    void AfterDeleteCollectionItem(quint16 ClassID) override
    {
        gLog << "AfterDelete " + QString::number(ClassID);
    }
    void BeforeExportQuarvoClass() override { gLog << "BeforeExport"; }
    void AfterExportQuarvoClass() override { gLog << "AfterExport"; }
    void TabList_AddListItems(TY_Quarvo*, quint8, QStringList& List) override
    {
        TabList_AddListItem(List, QStringLiteral("Sand [S]"), 3);
        TabList_AddListItem(List, QStringLiteral("Clay [C]"), 4);
    }

    // Runtime switches of a test.
    bool throwOnName = false;
    bool addFirst = false;
    bool throwOnList = false;
    TY_Property* listValue = nullptr;  // a value the list shows besides the items
    QHash<QString, QString> refuse;    // name -> message (empty: refused silently)
    QString keep;                      // BeforeDelete keeps this one
    TY_Quarvo* failBeforeDeleteOf = nullptr;
};
QUARVO_CLASS_IMPL(TYTest_Folder)

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        RegisterQuarvoClass<TYTest_Node>(300);
        RegisterQuarvoClass<TYTest_Folder>(301);
    }

    // A folder named "root" with one node per name, SortIDs 1..n.
    static QuarvoPtr<TYTest_Folder> Folder(const QStringList& names)
    {
        auto folder = TY_Quarvo::CreateRoot<TYTest_Folder>();
        for (const QString& name : names)
            folder->AddClassToCollection(TYTest_Node::QClass)->SetPVString(1, name);
        gLog.clear();
        return folder;
    }
    static TY_Quarvo* Item(TY_Quarvo& folder, const QString& name)
    {
        return folder.CollectionClassItemByStringValue(1, name, stst_CaseSensitive);
    }
    static QStringList Names(const TY_Quarvo& coll)
    {
        QStringList names;
        for (TY_Object* o : coll.Items())
            if (o->IsQuarvo()) names << static_cast<TY_Quarvo*>(o)->GetPVString(1);
        return names;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingTreeHandler tree;
    RecordingListHandler list;
};

TEST_F(ViewTest, TreeShowsOnlyChildrenWithASortIDAboveZeroInSortIDOrder)
{
    auto folder = Folder({"two", "hidden", "one", "negative"});
    Item(*folder, "two")->SortID = 2;
    Item(*folder, "hidden")->SortID = 0;
    Item(*folder, "one")->SortID = 1;
    Item(*folder, "negative")->SortID = -1;
    Item(*folder, "one")->AddClassToCollection(TYTest_Node::QClass)->SetPVString(1, QStringLiteral("inner"));

    TY_Quarvo* first = folder->TreeViewUI_AddRootClassTree(&tree);
    EXPECT_EQ(tree.Calls, (QStringList{"BeginUpdate", "Add root under root", "Add one under root",
                                       "Add inner under one", "Add two under root", "EndUpdate"}));
    EXPECT_EQ(first, Item(*folder, "negative")) << "the class's default object";
    EXPECT_TRUE(Item(*folder, "one")->TreeViewUI_HasConnection());
    EXPECT_FALSE(Item(*folder, "hidden")->TreeViewUI_HasConnection());
    EXPECT_FALSE(Item(*folder, "negative")->TreeViewUI_HasConnection());
    auto* node = RecordingTreeHandler::N(Item(*folder, "one")->TreeViewUI_TreeNode());
    EXPECT_EQ(node->Object, Item(*folder, "one"));
    EXPECT_EQ(node->Image, 10);
    EXPECT_EQ(node->State, -1);

    tree.Calls.clear();
    Item(*folder, "two")->SortID = 0;
    Item(*folder, "hidden")->SortID = 3;
    folder->TreeViewUI_RefreshChildNodes(true);
    EXPECT_EQ(tree.Calls,
              (QStringList{"BeginUpdate", "DeleteChildren root", "Add one under root", "Add inner under one",
                           "Add hidden under root", "Expand root", "EndUpdate"}));
    // A child no longer shown has lost its deleted node (the fake fails on its use).
    EXPECT_FALSE(Item(*folder, "two")->TreeViewUI_HasConnection());
    tree.Calls.clear();
    Item(*folder, "two")->TreeViewUI_RefreshNodeName();
    EXPECT_TRUE(tree.Calls.isEmpty());
}

TEST_F(ViewTest, EveryBeginUpdateGetsItsEndUpdateWhenAHookThrows)
{
    struct Case {
        const char* name;
        std::function<void(TYTest_Folder&, RecordingTreeHandler&, RecordingListHandler&)> run;
    };
    const std::vector<Case> cases = {
        {"AddRootClassNode",
         [](TYTest_Folder& f, RecordingTreeHandler& t, RecordingListHandler&) {
             f.throwOnName = true;
             f.TreeViewUI_AddRootClassNode(&t);
         }},
        {"AddRootClassTree",
         [](TYTest_Folder& f, RecordingTreeHandler& t, RecordingListHandler&) {
             static_cast<TYTest_Node*>(Item(f, "b"))->throwOnName = true;
             f.TreeViewUI_AddRootClassTree(&t);
         }},
        {"RefreshChildNodes",
         [](TYTest_Folder& f, RecordingTreeHandler& t, RecordingListHandler&) {
             f.TreeViewUI_AddRootClassNode(&t);
             static_cast<TYTest_Node*>(Item(f, "b"))->throwOnName = true;
             f.TreeViewUI_RefreshChildNodes(true);
         }},
        {"AddChildNodes",
         [](TYTest_Folder& f, RecordingTreeHandler& t, RecordingListHandler&) {
             f.TreeViewUI_AddRootClassNode(&t);
             static_cast<TYTest_Node*>(Item(f, "a"))->throwOnName = true;
             f.TreeViewUI_AddChildNodes(nullptr);
         }},
        {"ListViewUI_Build",
         [](TYTest_Folder& f, RecordingTreeHandler&, RecordingListHandler& l) {
             f.throwOnList = true;
             f.ListViewUI_Build(&l);
         }},
        {"ListViewUI_BuildDesc",
         [](TYTest_Folder& f, RecordingTreeHandler&, RecordingListHandler& l) {
             static_cast<TYTest_Node*>(Item(f, "b"))->throwOnName = true;
             f.ListViewUI_BuildDesc(&l, 1, QString());
         }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        RecordingTreeHandler t;
        RecordingListHandler l;
        auto folder = Folder({"a", "b"});
        EXPECT_THROW(tc.run(*folder, t, l), EQuarvoError);
        EXPECT_EQ(t.OpenUpdates, 0);
        EXPECT_EQ(l.OpenUpdates, 0);
        const qsizetype begins = t.Calls.count("BeginUpdate") + l.Calls.count("BeginUpdate");
        EXPECT_GE(begins, 1);
        EXPECT_EQ(t.Calls.count("EndUpdate") + l.Calls.count("EndUpdate"), begins);
        const QStringList& calls = t.Calls.isEmpty() ? l.Calls : t.Calls;
        EXPECT_EQ(calls.last(), "EndUpdate");
    }
}

TEST_F(ViewTest, RemovingNodesDeletesThemAndFreesTheObjects)
{
    auto folder = Folder({"a", "b", "c"});
    Item(*folder, "c")->SortID = 0;  // never shown
    folder->TreeViewUI_AddRootClassTree(&tree);

    tree.Calls.clear();
    folder->TreeViewUI_RemoveChildNode(Item(*folder, "a"));
    folder->TreeViewUI_RemoveChildNode(Item(*folder, "c"));
    EXPECT_EQ(tree.Calls, (QStringList{"Delete a"})) << "only a connected child has a node to delete";
    EXPECT_EQ(Names(*folder), (QStringList{"b"})) << "both children are freed";

    tree.Calls.clear();
    folder->TreeViewUI_RemoveChildNodes();
    EXPECT_EQ(tree.Calls, (QStringList{"DeleteChildren root", "SetHasChildren root 1"}));
    EXPECT_EQ(folder->Count(), 0) << "all items are freed";

    tree.Calls.clear();
    folder->TreeViewUI_RemoveClass();
    EXPECT_EQ(tree.Calls, (QStringList{"Delete root"}));
    EXPECT_FALSE(folder->TreeViewUI_HasConnection());

    // Without a connection nothing reaches a handler.
    tree.Calls.clear();
    folder->TreeViewUI_RefreshNodeName();
    folder->TreeViewUI_RefreshImage();
    folder->TreeViewUI_SelectNode();
    folder->TreeViewUI_ExpandNode(true);
    folder->TreeViewUI_RemoveClass();
    EXPECT_EQ(folder->TreeViewUI_ChildCount(), 0);
    EXPECT_EQ(folder->TreeViewUI_ScreenPosition(), QPoint(0, 0));
    EXPECT_FALSE(folder->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(tree.Calls.isEmpty());
}

TEST_F(ViewTest, NodeCommandsReachTheObjectsOwnNode)
{
    auto folder = Folder({"a", "b"});
    folder->StateIndex = 0;
    Item(*folder, "a")->StateIndex = 3;
    folder->TreeViewUI_AddRootClassTree(&tree);
    TY_Quarvo* a = Item(*folder, "a");
    TY_Quarvo* b = Item(*folder, "b");

    // The state images are read back from each connected object's own node;
    // an object with StateIndex -1 is not asked.
    tree.SetStateIndex(folder->TreeViewUI_TreeNode(), 4);
    tree.SetStateIndex(a->TreeViewUI_TreeNode(), 5);
    tree.Calls.clear();
    folder->TreeViewUI_GetStateIndexes();
    EXPECT_EQ(tree.Calls, (QStringList{"GetStateIndex root", "GetStateIndex a"}));
    EXPECT_EQ(folder->StateIndex, 4);
    EXPECT_EQ(a->StateIndex, 5);
    EXPECT_EQ(b->StateIndex, -1);

    tree.Calls.clear();
    auto* extra = folder->AddClassToCollection(TYTest_Node::QClass);
    extra->SetPVString(1, QStringLiteral("x"));
    folder->TreeViewUI_InsertChildNode(b, extra);
    EXPECT_EQ(tree.ChildCaptions(folder->TreeViewUI_TreeNode()), (QStringList{"a", "x", "b"}));
    a->TreeViewUI_MoveTo(b, gnaInsert);
    b->TreeViewUI_ReSelectNode();
    EXPECT_TRUE(folder->TreeViewUI_SelectedObjectClass(TYTest_Node::QClass));
    EXPECT_EQ(b->TreeViewUI_ScreenPosition(), QPoint(7, 9));
    EXPECT_EQ(folder->TreeViewUI_ChildCount(), 3);
    EXPECT_EQ(tree.Calls,
              (QStringList{"Add x under root before b", "MoveTo a b 2", "Select b off", "Select b on",
                           "SelectedObjectClass TYTest_Node", "ScreenPosition b", "ChildCount root"}));

    // The nearest object shown in the tree.
    auto* hidden = a->AddClassToCollection(TYTest_Node::QClass);
    EXPECT_EQ(hidden->TreeViewUI_FindVisibleClass(), a);
    EXPECT_EQ(a->TreeViewUI_FindVisibleClass(), a);
    auto loose = TY_Quarvo::CreateRoot<TYTest_Node>();
    EXPECT_EQ(loose->TreeViewUI_FindVisibleClass(), nullptr);
}

TEST_F(ViewTest, AnExclusiveFlagSetsTheSiblingsAndRefreshesTheirImages)
{
    auto folder = Folder({"a", "b", "c"});
    folder->TreeViewUI_AddRootClassTree(&tree);
    Item(*folder, "a")->SetPVBoolean(2, true);

    tree.Calls.clear();
    Item(*folder, "b")->SetPVBoolean_ExclusiveInCollection(2, true);
    EXPECT_FALSE(Item(*folder, "a")->GetPVBoolean(2));
    EXPECT_TRUE(Item(*folder, "b")->GetPVBoolean(2));
    EXPECT_FALSE(Item(*folder, "c")->GetPVBoolean(2));
    EXPECT_EQ(tree.Calls, (QStringList{"SetImageIndex a 10", "SetImageIndex b 11", "SetImageIndex c 10"}));

    tree.Calls.clear();
    Item(*folder, "b")->SetPVBoolean_ExclusiveInCollection(2, false);
    EXPECT_FALSE(Item(*folder, "b")->GetPVBoolean(2));
    EXPECT_EQ(tree.Calls, (QStringList{"SetImageIndex b 10"}));

    auto loose = TY_Quarvo::CreateRoot<TYTest_Node>();
    loose->SetPVBoolean_ExclusiveInCollection(2, true);
    EXPECT_FALSE(loose->GetPVBoolean(2)) << "without a parent nothing changes";
}

TEST_F(ViewTest, ListShowsNumberedItemsAndCollectedValues)
{
    auto folder = Folder({"a", "hidden", "b"});
    Item(*folder, "hidden")->SortID = 0;
    folder->listValue = folder->AddPropertyCollectionItem(ptString, -1);
    folder->listValue->SetVariantValue(TY_Variant(QStringLiteral("value")));
    folder->ListViewUI_Build(&list);
    EXPECT_EQ(list.Calls, (QStringList{"BeginUpdate", "Clear", "Add a at -1", "Add b at -1",
                                       "Add value at -1", "EndUpdate"}));
    EXPECT_EQ(list.Items[2]->Object, folder->listValue);
    EXPECT_EQ(list.Items[2]->Image, -1);
    EXPECT_EQ(folder->Count(), 4) << "the collector never frees what it collects";
    EXPECT_TRUE(Item(*folder, "a")->ListViewUI_HasConnection());
    EXPECT_FALSE(Item(*folder, "hidden")->ListViewUI_HasConnection());

    // Rebuilt with a filter: an item no longer listed forgets its cleared item
    // (the fake fails on the use of a deleted one).
    folder->ListViewUI_BuildDesc(&list, 1, QStringLiteral("A"));
    EXPECT_FALSE(Item(*folder, "b")->ListViewUI_HasConnection());
    list.Calls.clear();
    Item(*folder, "b")->ListViewUI_SelectItem(true);
    EXPECT_TRUE(list.Calls.isEmpty());

    RecordingListHandler other;
    auto rocks = Folder({"Sand", "Clay", "sandstone"});
    rocks->ListViewUI_BuildDesc(&other, 1, QStringLiteral("SAND"));
    EXPECT_EQ(other.Calls,
              (QStringList{"BeginUpdate", "Clear", "Add Sand at -1", "AddSubItems Sand Sand",
                           "Add sandstone at -1", "AddSubItems sandstone sandstone", "EndUpdate"}));
}

TEST_F(ViewTest, AddingAnItemPlacesNumbersAndSelectsIt)
{
    struct Case {
        const char* name;
        bool addFirst;
        int insertIndex;
        QStringList order;
        QString addCall;
    };
    const std::vector<Case> cases = {
        {"at the end", false, -1, {"A", "B", "N"}, "Add N at -1"},
        {"first: the former first item goes last", true, -1, {"N", "B", "A"}, "Add N at 0"},
        {"at an index", true, 1, {"A", "N", "B"}, "Add N at 1"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto folder = Folder({"A", "B"});
        folder->addFirst = tc.addFirst;
        folder->ListViewUI_Build(&list);
        list.Calls.clear();
        gLog.clear();
        auto source = TY_Quarvo::CreateRoot<TYTest_Node>();
        source->SetPVString(1, QStringLiteral("N"));
        TY_Quarvo* item = folder->ListViewUI_AddItem(TYTest_Node::QClass, tc.insertIndex, source.get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Names(*folder), tc.order);
        EXPECT_EQ(item->SortID, tc.order.indexOf("N") + 1);
        EXPECT_EQ(list.Calls, (QStringList{tc.addCall, "UnSelectAll", "Select N on"}));
        EXPECT_EQ(gLog, (QStringList{"AfterAdd N", "AfterUserAdd N"}));
    }

    auto folder = Folder({"A"});
    folder->ListViewUI_Build(&list);
    EXPECT_THROW(folder->ListViewUI_AddItem(TYTest_Node::QClass, 5, nullptr), EArgumentOutOfRange);
    EXPECT_EQ(folder->Count(), 1) << "a bad index adds nothing";

    auto unconnected = Folder({"A"});
    EXPECT_EQ(unconnected->ListViewUI_AddItem(TYTest_Node::QClass, -1, nullptr), nullptr);
    EXPECT_EQ(unconnected->Count(), 1) << "nothing added";
}

TEST_F(ViewTest, DuplicatingAnItem)
{
    auto folder = Folder({"A", "B"});
    folder->ListViewUI_Build(&list);
    list.Calls.clear();
    TY_Quarvo* a = Item(*folder, "A");
    TY_Quarvo* copy = folder->ListViewUI_DuplicateItem(a, true);
    EXPECT_EQ(Names(*folder), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(copy->SortID, folder->Count());
    EXPECT_EQ(list.Calls, (QStringList{"Add A at -1", "UnSelectAll", "Select A on"}));
    EXPECT_EQ(gLog, (QStringList{"AfterAdd A", "AfterUserAdd A", "AfterUserDuplicate A of A"}));

    folder->addFirst = true;
    list.Calls.clear();
    copy = folder->ListViewUI_DuplicateItem(Item(*folder, "B"), false);
    EXPECT_EQ(Names(*folder), (QStringList{"B", "B", "A", "A"}));
    EXPECT_EQ(copy->SortID, 1);
    EXPECT_EQ(list.Calls, (QStringList{"Add B at 0"}));
}

TEST_F(ViewTest, ARefusedDeleteShowsItsMessageAndFreesNothing)
{
    RecordingDialogs dialogs;
    auto folder = Folder({"A", "B", "C", "D"});
    folder->refuse.insert(QStringLiteral("B"), QStringLiteral("B is in use."));
    folder->refuse.insert(QStringLiteral("C"), QString());
    folder->keep = QStringLiteral("D");
    folder->ListViewUI_Build(&list);
    folder->TreeViewUI_AddRootClassTree(&tree);

    // Only refused items: the message is shown, nothing is freed or renumbered.
    list.SelectPositions({1, 2});
    list.Calls.clear();
    EXPECT_FALSE(folder->ListViewUI_DeleteItems());
    EXPECT_EQ(dialogs.Shown, (QStringList{"Delete|0|B is in use."}))
        << "a refusal without a message shows nothing";
    EXPECT_EQ(Names(*folder), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(list.Calls, (QStringList{"GetSelectedClasses", "DeleteItems "}));
    EXPECT_TRUE(gLog.isEmpty());

    list.SelectPositions({0, 1, 2, 3});
    list.Calls.clear();
    dialogs.Shown.clear();
    TY_Quarvo* d = Item(*folder, "D");
    EXPECT_TRUE(folder->ListViewUI_DeleteItems());
    EXPECT_EQ(Names(*folder), (QStringList{"B", "C", "D"})) << "A is freed; D's hook took it over";
    EXPECT_EQ(list.Calls, (QStringList{"GetSelectedClasses", "DeleteItems A,D"}));
    EXPECT_EQ(gLog, (QStringList{"BeforeDelete A", "BeforeDelete D", "AfterDelete 300"}));
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_FALSE(d->ListViewUI_HasConnection());
    EXPECT_FALSE(d->TreeViewUI_HasConnection());
    EXPECT_EQ(d->SortID, 3) << "renumbered";
    EXPECT_EQ(list.Captions(), (QStringList{"B", "C"}));
}

TEST_F(ViewTest, AFailingHookStillTakesTheFreedItemsOutOfTheView)
{
    auto folder = Folder({"A", "B", "C"});
    folder->ListViewUI_Build(&list);
    folder->failBeforeDeleteOf = Item(*folder, "B");
    list.SelectPositions({0, 1, 2});
    list.Calls.clear();
    EXPECT_THROW(folder->ListViewUI_DeleteItems(), EQuarvoError);
    EXPECT_EQ(Names(*folder), (QStringList{"B", "C"})) << "A was freed before the failure";
    EXPECT_EQ(list.Calls, (QStringList{"GetSelectedClasses", "DeleteItems A,B"}))
        << "the view must not keep an item of the freed A";
    EXPECT_EQ(list.Captions(), (QStringList{"C"}));
    EXPECT_EQ(Item(*folder, "B")->SortID, 1) << "renumbered";
    EXPECT_EQ(gLog, (QStringList{"BeforeDelete A", "BeforeDelete B"})) << "no after-delete hook on failure";

    // The export hooks are paired also when an item's export fails.
    gLog.clear();
    static_cast<TYTest_Node*>(Item(*folder, "C"))->throwOnName = true;
    list.SelectPositions({0});
    EXPECT_THROW(folder->ListViewUI_ExportItems(), EQuarvoError);
    EXPECT_EQ(gLog, (QStringList{"BeforeExport", "AfterExport"}));
}

TEST_F(ViewTest, MovingSelectedItems)
{
    auto folder = Folder({"A", "B", "C", "D"});
    folder->ListViewUI_Build(&list);
    list.Calls.clear();
    EXPECT_FALSE(folder->ListViewUI_UpItems(0));
    EXPECT_FALSE(folder->ListViewUI_DownItems(-1));
    EXPECT_FALSE(folder->ListViewUI_DragItems(-1));
    EXPECT_TRUE(list.Calls.isEmpty());

    list.SelectPositions({2});
    list.Calls.clear();
    EXPECT_TRUE(folder->ListViewUI_UpItems(2));
    EXPECT_EQ(Names(*folder), (QStringList{"A", "C", "B", "D"}));
    EXPECT_EQ(list.Calls,
              (QStringList{"GetMovedItems 1", "BeginUpdate", "Clear", "Add A at -1", "Add C at -1",
                           "Add B at -1", "Add D at -1", "EndUpdate", "SelectMovedItems 1 1"}));
    EXPECT_EQ(folder->AtQuarvo(1)->SortID, 2);

    list.SelectPositions({1});
    list.Calls.clear();
    EXPECT_FALSE(folder->ListViewUI_DragItems(1)) << "the destination is a selected item";
    EXPECT_EQ(list.Calls, (QStringList{"GetMovedItems 1"}));
    EXPECT_TRUE(folder->ListViewUI_DownItems(2)) << "C moves below the first unselected item";
    EXPECT_EQ(Names(*folder), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(ViewTest, DeleteAndExportCommandsAskTheCollection)
{
    auto folder = Folder({"A", "locked"});
    folder->ListViewUI_Build(&list);
    list.SelectPositions({0});
    EXPECT_TRUE(folder->ListViewUI_EnableDeleteItems());
    list.SelectPositions({0, 1});
    EXPECT_FALSE(folder->ListViewUI_EnableDeleteItems());
    EXPECT_FALSE(TY_Quarvo::CreateRoot<TYTest_Folder>()->ListViewUI_EnableDeleteItems()) << "no list";

    folder->ListViewUI_ExportItems();
    EXPECT_EQ(gLog, (QStringList{"BeforeExport", "Export A", "Export locked", "AfterExport"}));
    QList<const TY_ClassInfo*> candidates;
    EXPECT_EQ(folder->ListViewUI_SelectNewClass(candidates), "New");
}

TEST_F(ViewTest, TabListFindsOrAddsTheCurrentChoice)
{
    struct Case {
        const char* dataSource;
        bool byName;
        int index;
        QString value;
        int lines;
    };
    const std::vector<Case> cases = {
        {"", false, 0, "3\tSand [S]", 2},
        {"C", false, 1, "4\tClay [C]", 2},
        {"c", false, 2, "7\t[c]", 3},  // compared exactly: a new bracketed line
        {"Clay [C]", true, 1, "4\tClay [C]", 2},
        {"Silt", true, -1, "", 2},
    };
    auto folder = Folder({});
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.dataSource);
        QStringList lines;
        QString value;
        const int index = folder->TabList_BuildList(
            nullptr, 1, value, QString::fromUtf8(tc.dataSource), &lines,
            tc.byName ? TSelectTableOptions(tselt_ByName) : TSelectTableOptions(), 7);
        EXPECT_EQ(index, tc.index);
        EXPECT_EQ(value, tc.value);
        EXPECT_EQ(lines.size(), tc.lines);
    }
    QString value;
    EXPECT_EQ(folder->TabList_BuildList(nullptr, 1, value, QStringLiteral("X"), nullptr, {}, -1), 2);
    EXPECT_EQ(value, "65535\t[X]") << "the image index is written as an unsigned 16-bit number";
}

}  // namespace
