/*
 * Builds small trees through the view's handler and checks where nodes land, how check states
 * spread, how objects and nodes part, and what the searches return. TreeViewTest gives each test a
 * fresh class registry and view; TreeStatesTest adds check boxes and a record of toggled captions.
 * Most nodes are added without a model object, by the fixture's Add, and N turns the handler's
 * node handle into the tree item to inspect. The click and key test needs a shown window.
 */
#include "ui/framework/controls/TQuarvoTreeView.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QLineEdit>

namespace {

// A node object: its name (1) is its caption.
class TYTreeTest_Node : public TY_Quarvo {
    QUARVO_CLASS(TYTreeTest_Node, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // Lets a node hold a collection of its own class, which the object test below uses for the
        // children of its root.
        LoadClassCollection(TYTreeTest_Node::QClass);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
};
QUARVO_CLASS_IMPL(TYTreeTest_Node)

QStringList Children(const QTreeWidgetItem* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->childCount(); ++i)
        names << Parent->child(i)->text(0);
    return names;
}

QStringList Roots(const QTreeWidget& View)
{
    QStringList names;
    for (int i = 0; i < View.topLevelItemCount(); ++i)
        names << View.topLevelItem(i)->text(0);
    return names;
}

QTreeWidgetItem* N(TQuarvoViewNode Node)
{
    return static_cast<QTreeWidgetItem*>(Node);
}

class TreeViewTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoClass<TYTreeTest_Node>(302); }
    TQuarvoViewNode Add(const QString& Caption, TQuarvoViewNode Parent = nullptr,
                        TQuarvoViewNode Sibling = nullptr, qint32 State = -1)
    {
        // Passes no object and no image index, so a node shows just its caption. With neither
        // Parent nor Sibling it goes to the end of the top level.
        return view.TreeViewHandler()->Add(nullptr, Parent, false, State, -1, QString(), Caption, Sibling);
    }
    // Declared before the view, so it is destroyed after it and the classes stay registered while
    // the view goes.
    ScopedClassRegistry registry;
    TQuarvoTreeView view;
};

TEST_F(TreeViewTest, AddPlacesBeforeTheSiblingElseUnderTheParentElseAtTheEnd)
{
    TQuarvoViewNode root = Add(QStringLiteral("R"));
    Add(QStringLiteral("A"), root);
    TQuarvoViewNode b = Add(QStringLiteral("B"), root);
    TQuarvoViewNode other = Add(QStringLiteral("Other"));
    // The sibling decides; the parent given beside it is not used.
    Add(QStringLiteral("X"), other, b);
    Add(QStringLiteral("Z"));
    EXPECT_EQ(Children(N(root)), (QStringList{"A", "X", "B"}));
    EXPECT_EQ(Children(N(other)), QStringList());
    EXPECT_EQ(Roots(view), (QStringList{"R", "Other", "Z"}));
    EXPECT_EQ(view.TreeViewHandler()->ChildCount(root), 3);
    // A state index only where the view shows check states.
    EXPECT_EQ(view.TreeViewHandler()->GetStateIndex(Add(QStringLiteral("S"), nullptr, nullptr, 2)), -1);
    // From here on added nodes keep their state: S was added before the switch and reports -1, T
    // after it and reports 2.
    view.SetStateImages(true);
    EXPECT_EQ(view.TreeViewHandler()->GetStateIndex(Add(QStringLiteral("T"), nullptr, nullptr, 2)), 2);
}

// Children added in a batch join their parent in one insertion at its end,
// in the order added; a call that needs them in the view (here a count, a
// sibling, another parent, a deletion) lets those so far join first, so
// that the tree never shows them in another order or under another parent.
TEST_F(TreeViewTest, ABatchOfChildrenJoinsTheViewInOneInsertionInTheirOrder)
{
    TQuarvoViewNode root = Add(QStringLiteral("R"));
    TQuarvoViewNode other = Add(QStringLiteral("O"));
    TQuarvoViewNode first = Add(QStringLiteral("first"), root);
    QList<int> inserted;
    // Each signal covers one run of rows, so Last - First + 1 is the size of one insertion: rows 1
    // to 500 make 500.
    QObject::connect(view.model(), &QAbstractItemModel::rowsInserted, &view,
                     [&](const QModelIndex&, int First, int Last) { inserted << Last - First + 1; });
    TYE_CustomTreeViewHandler& h = *view.TreeViewHandler();
    h.BeginAddBatch();
    for (int i = 0; i < 500; ++i)
        Add(QStringLiteral("n%1").arg(i), root);
    EXPECT_EQ(N(root)->childCount(), 1) << "not in the view before the batch ends";
    EXPECT_TRUE(inserted.isEmpty());
    h.EndAddBatch();
    EXPECT_EQ(inserted, QList<int>{500});
    ASSERT_EQ(N(root)->childCount(), 501);
    // Row 0 is the child named first, so n0 is row 1 and n499 row 500.
    EXPECT_EQ(N(root)->child(500)->text(0), QStringLiteral("n499"));

    inserted.clear();
    h.BeginAddBatch();
    h.BeginAddBatch();  // nested: the outer end lets them join
    Add(QStringLiteral("a"), root);
    Add(QStringLiteral("b"), root);
    // The root had 501 children; the count lets a and b join as one insertion of 2 and gives 503.
    EXPECT_EQ(h.ChildCount(root), 503) << "a count sees the batch";
    Add(QStringLiteral("c"), root);
    // The sibling forces c in first, as an insertion of 1, and then this node goes in by itself as
    // another 1.
    Add(QStringLiteral("before first"), root, first);
    Add(QStringLiteral("d"), other);
    Add(QStringLiteral("e"), other);
    // The change of parent from O to R lets d and e join as 2; f then waits until its own
    // deletion, which puts it in before removing it and so adds a 1 to the list.
    TQuarvoViewNode f = Add(QStringLiteral("f"), root);
    h.Delete(f);
    Add(QStringLiteral("g"), other);
    h.EndAddBatch();
    EXPECT_EQ(Children(N(other)), (QStringList{"d", "e"})) << "the outer batch has not ended";
    h.EndAddBatch();
    EXPECT_EQ(Children(N(other)), (QStringList{"d", "e", "g"}));
    const QStringList children = Children(N(root));
    EXPECT_EQ(children.first(), QStringLiteral("before first"));
    EXPECT_EQ(children.mid(children.size() - 3), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(children.contains(QStringLiteral("f")));
    EXPECT_EQ(inserted, (QList<int>{2, 1, 1, 2, 1, 1}))
        << "a and b, c, the one before first, d and e, f (deleted), then g";
}

// A node's item keeps its object and image index as fields: what the item
// answers must stay what the roles held.
TEST_F(TreeViewTest, ANodeItemGivesItsObjectAndTheIconOfItsImageIndex)
{
    // QIcon has no equality operator, so icons are compared by the 16 by 16 image they draw.
    const auto picture = [](const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); };
    auto node = TY_Quarvo::CreateRoot<TYTreeTest_Node>();
    TQuarvoViewNode handle = view.TreeViewHandler()->Add(node.get(), nullptr, false, -1, 5, QString(),
                                                         QStringLiteral("n"), nullptr);
    QTreeWidgetItem* item = N(handle);
    EXPECT_EQ(QuarvoItemObject(item), node.get());
    EXPECT_EQ(picture(item->icon(0)), picture(QuarvoImages(qil_Properties).Icon(5)));
    view.TreeViewHandler()->SetImageIndex(handle, 7);
    EXPECT_EQ(picture(item->icon(0)), picture(QuarvoImages(qil_Properties).Icon(7)));

    // An icon set by hand stands until the next image index; none shows for -1.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    item->setIcon(0, QIcon(red));
    EXPECT_EQ(picture(item->icon(0)), red.toImage());
    view.TreeViewHandler()->SetImageIndex(handle, -1);
    EXPECT_TRUE(item->icon(0).isNull());

    // Also drops the pointer to node, which is destroyed at the end of the test body, before the
    // fixture's view. The caption is the item's own and stays.
    SetQuarvoItemObject(item, nullptr);
    EXPECT_EQ(QuarvoItemObject(item), nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("n"));
}

TEST_F(TreeViewTest, MoveToByMode)
{
    // Each case starts from the roots A, B (with b1), C, D (with d1) and moves B relative to D.
    // gnaAdd puts it last on D's level and gnaAddFirst first; gnaInsert puts it directly before D.
    // gnaAddChild puts it after d1 and gnaAddChildFirst before it.
    const struct {
        TQuarvoNodeAttachMode Mode;
        QStringList Roots;
        QStringList UnderD;
    } cases[] = {
        {gnaAdd, {"A", "C", "D", "B"}, {"d1"}},           {gnaAddFirst, {"B", "A", "C", "D"}, {"d1"}},
        {gnaInsert, {"A", "C", "B", "D"}, {"d1"}},        {gnaAddChild, {"A", "C", "D"}, {"d1", "B"}},
        {gnaAddChildFirst, {"A", "C", "D"}, {"B", "d1"}},
    };
    for (const auto& c : cases) {
        view.TreeViewHandler()->Clear();
        Add(QStringLiteral("A"));
        TQuarvoViewNode b = Add(QStringLiteral("B"));
        Add(QStringLiteral("b1"), b);
        Add(QStringLiteral("C"));
        TQuarvoViewNode d = Add(QStringLiteral("D"));
        Add(QStringLiteral("d1"), d);
        view.TreeViewHandler()->MoveTo(b, d, c.Mode);
        EXPECT_EQ(Roots(view), c.Roots) << int(c.Mode);
        EXPECT_EQ(Children(N(d)), c.UnderD) << int(c.Mode);
        // The handle b is used again after the move, so the move must keep the same item and not
        // make a copy.
        EXPECT_EQ(Children(N(b)), QStringList{QStringLiteral("b1")}) << "the subtree moves along";
    }
    // Below itself a node cannot go: the subtree would be lost.
    view.TreeViewHandler()->Clear();
    TQuarvoViewNode p = Add(QStringLiteral("P"));
    TQuarvoViewNode child = Add(QStringLiteral("child"), p);
    // P is asked to become a child of its own child; the move must leave the tree as it was.
    view.TreeViewHandler()->MoveTo(p, child, gnaAddChild);
    EXPECT_EQ(Roots(view), QStringList{QStringLiteral("P")});
    EXPECT_EQ(Children(N(p)), QStringList{QStringLiteral("child")});
}

TEST_F(TreeViewTest, ObjectsForgetTheirNodesBeforeTheNodesGo)
{
    auto root = TY_Quarvo::CreateRoot<TYTreeTest_Node>();
    root->SetPVString(1, QStringLiteral("root"));
    // The children are made in the object model only; their nodes appear with the call after the
    // loop.
    for (const char* name : {"one", "two"})
        root->AddClassToCollection(TYTreeTest_Node::QClass)->SetPVString(1, QString::fromLatin1(name));
    root->TreeViewUI_AddRootClassTree(view.TreeViewHandler());
    ASSERT_TRUE(root->TreeViewUI_HasConnection());
    auto* one = root->CollectionClassItemByStringValue(1, QStringLiteral("one"), stst_CaseSensitive);
    auto* two = root->CollectionClassItemByStringValue(1, QStringLiteral("two"), stst_CaseSensitive);
    ASSERT_TRUE(one->TreeViewUI_HasConnection());
    EXPECT_EQ(QuarvoItemObject(N(one->TreeViewUI_TreeNode())), one);

    // Deleting one node must cut only its own object loose; the object itself lives on and is
    // still asked afterwards.
    view.TreeViewHandler()->Delete(one->TreeViewUI_TreeNode());
    EXPECT_FALSE(one->TreeViewUI_HasConnection());
    EXPECT_TRUE(two->TreeViewUI_HasConnection());
    // Names come from the objects again.
    two->SetPVString(1, QStringLiteral("renamed"));
    view.TreeViewHandler()->RefreshNodeNames();
    EXPECT_EQ(N(two->TreeViewUI_TreeNode())->text(0), QStringLiteral("renamed"));
    // Clear must cut every remaining object loose, parent and child, since the objects outlive the
    // nodes here.
    view.TreeViewHandler()->Clear();
    EXPECT_FALSE(root->TreeViewUI_HasConnection());
    EXPECT_FALSE(two->TreeViewUI_HasConnection());
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(view.TreeViewHandler()->SelectedObjectClass(TYTreeTest_Node::QClass), nullptr);
}

class TreeStatesTest : public TreeViewTest {
protected:
    void SetUp() override
    {
        TreeViewTest::SetUp();
        // Must come before any node is added: without state images the handler does not keep the
        // state given to Add.
        view.SetStateImages(true);
        view.OnToggleNodeState = [this](QTreeWidgetItem* Node) { toggled << Node->text(0); };
    }
    QTreeWidgetItem* Node(const QString& Caption, QTreeWidgetItem* Parent, int State)
    {
        return N(Add(Caption, Parent, nullptr, State));
    }
    QStringList toggled;
};

TEST_F(TreeStatesTest, UpwardsAParentStaysCheckedWhileAnyChildIsChecked)
{
    // Upwards alone, so that toggling a node with children leaves those children as they are.
    view.AutoTraverse = ytto_TraverseUp;
    QTreeWidgetItem* top = Node(QStringLiteral("top"), nullptr, 1);
    QTreeWidgetItem* parent = Node(QStringLiteral("parent"), top, 1);
    QTreeWidgetItem* a = Node(QStringLiteral("a"), parent, 1);
    QTreeWidgetItem* b = Node(QStringLiteral("b"), parent, 1);
    QTreeWidgetItem* other = Node(QStringLiteral("other"), top, 1);
    view.ToggleNodeState(a);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(a), 2);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(parent), 1);
    // Now no child of parent is at 1, so it goes to 2; top keeps its 1 through other.
    view.ToggleNodeState(b);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(parent), 2);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(top), 1) << "its other child is still checked";
    view.ToggleNodeState(other);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(top), 2);
    // Checking checks the unchecked ancestors.
    view.ToggleNodeState(a);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(parent), 1);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(top), 1);
    // Four toggles give four entries: parent and top changed as well, but raise no event.
    EXPECT_EQ(toggled, (QStringList{"a", "b", "other", "a"}));

    // A checked node whose child is still checked keeps its ancestors
    // checked, however deep the unchecked leaf is (here b and "other" are
    // unchecked; only a's other child holds the chain).
    QTreeWidgetItem* deep = Node(QStringLiteral("deep"), a, 1);
    Node(QStringLiteral("deep2"), a, 1);
    view.ToggleNodeState(deep);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(a), 1);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(parent), 1);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(top), 1);
}

TEST_F(TreeStatesTest, DownwardsOnlyTheEnabledStatesChange)
{
    QTreeWidgetItem* root = Node(QStringLiteral("root"), nullptr, 2);
    QTreeWidgetItem* open = Node(QStringLiteral("open"), root, 2);
    QTreeWidgetItem* lockedOn = Node(QStringLiteral("lockedOn"), root, 3);
    QTreeWidgetItem* lockedOff = Node(QStringLiteral("lockedOff"), root, 4);
    QTreeWidgetItem* leaf = Node(QStringLiteral("leaf"), open, 2);
    // AutoTraverse has its default, downwards. root, open and leaf go from 2 to 1, while 3 and 4
    // stay.
    view.ToggleNodeState(root);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(open), 1);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(leaf), 1);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(lockedOn), 3);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(lockedOff), 4);
    // Among the leaves only leaf is at 1: lockedOn is at 3 and lockedOff at 4. root and open are
    // checked too but have children.
    EXPECT_EQ(view.CheckedCount(), 1) << "checked leaves only";
    view.ToggleNodeState(root);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(leaf), 2);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(lockedOn), 3);

    // A disabled checked node: nothing, not even the event, unless allowed.
    toggled.clear();
    view.ToggleNodeState(lockedOn);
    view.ToggleNodeState(lockedOff);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(lockedOn), 3);
    EXPECT_TRUE(toggled.isEmpty());
    view.AllowUncheckDisabled = true;
    view.ToggleNodeState(lockedOn);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(lockedOn), 4);
    EXPECT_EQ(toggled, QStringList{QStringLiteral("lockedOn")});
}

TEST_F(TreeStatesTest, ClickOnTheBoxAndSpaceToggle)
{
    QTreeWidgetItem* node = Node(QStringLiteral("node with a box"), nullptr, 2);
    view.resize(300, 200);
    view.show();
    // Clicks need real item positions, which the view has once it is laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect r = view.visualItemRect(node);
    // 8 pixels in is inside the 18 pixel box, and the 80 of the next click is beyond it. Mouse
    // events go to the viewport, the key event below to the view itself.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    EXPECT_EQ(TQuarvoTreeView::StateIndex(node), 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 80, r.center().y()));
    EXPECT_EQ(TQuarvoTreeView::StateIndex(node), 1) << "a click on the text only selects";
    view.setCurrentItem(node);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(TQuarvoTreeView::StateIndex(node), 2);
}

TEST_F(TreeViewTest, SearchesAndPaths)
{
    QTreeWidgetItem* db = N(Add(QStringLiteral("Database")));
    QTreeWidgetItem* depth = N(Add(QStringLiteral("Depth   [DEPTH]"), db));
    N(Add(QStringLiteral("Ärger [AER]"), db));
    EXPECT_EQ(TQuarvoTreeView::GetFullItemName(depth, QLatin1Char('\\')),
              QStringLiteral("Database\\Depth   [DEPTH]"));
    // The whole caption must match but not its case, for a letter outside ASCII too; the next
    // search fails because it gives only part of the caption.
    EXPECT_EQ(view.FindNodeByCaption(QStringLiteral("ärger [aer]"), true, true)->text(0),
              QStringLiteral("Ärger [AER]"));
    EXPECT_EQ(view.FindNodeByCaption(QStringLiteral("ärger"), true, true), nullptr);
    EXPECT_EQ(view.FindNodeByCaption(QStringLiteral("DEPTH"), false, false), depth);
    // Written in small letters it matches neither Depth nor DEPTH, as the child search always
    // minds the case.
    EXPECT_EQ(TQuarvoTreeView::FindChildNodeByCaption(db, QStringLiteral("depth"), false), nullptr);
    EXPECT_EQ(view.SearchNode(yso_Descriptor, nullptr, nullptr, nullptr, QStringLiteral("DEPTH")), depth);
    // The search covers only the children of depth, and it has none; depth itself is not a
    // candidate.
    EXPECT_EQ(view.SearchNode(yso_Descriptor | yso_SearchChildsOnly, depth, nullptr, nullptr,
                              QStringLiteral("DEPTH")),
              nullptr);
    // The only other sibling does not contain Depth, so leaving the node itself out leaves
    // nothing; the next call lets it match itself.
    EXPECT_EQ(view.FindSiblingNodeByCaption(depth, QStringLiteral("Depth"), false, true), nullptr);
    EXPECT_EQ(view.FindSiblingNodeByCaption(depth, QStringLiteral("Depth"), false, false), depth);
    QLineEdit edit;
    edit.setText(QStringLiteral("a  b"));
    // The caret stands between the two blanks; the insertion adds 7 characters there, so it ends
    // at 2 + 7 = 9.
    edit.setCursorPosition(2);
    view.setCurrentItem(depth);
    view.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("a $DEPTH$ b"));
    EXPECT_EQ(edit.cursorPosition(), 9);
}

}  // namespace
