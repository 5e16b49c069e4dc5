/*
 * Builds small tree lists in code and reads back what their nodes then show: column texts,
 * disabled and hidden states, check boxes, icons and the object behind a node. Nodes hold bare
 * pointers to their objects, so a test that attaches objects keeps their owner (a vector, a tree
 * or a collection) in a local declared before the list, which is therefore destroyed after it. The
 * leaf class supplies the name, number and image that the object columns and the list handler
 * read. Tests share no list; the global image lists are the one shared state, and the drawing test
 * frees them only if it created them.
 */
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A leaf object of the filter: its name (1) is what the list shows; its
// depth (2) is a number, its image 7.
class TYTreeListTest_Leaf : public TY_Quarvo {
    // Goes together with QUARVO_CLASS_IMPL below. The tests use QClass both to create leaves and
    // to tell the filter which objects it may match.
    QUARVO_CLASS(TYTreeListTest_Leaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // The idents 1 and 2 are used again as plain numbers in SetPropertyValue and in the {1, 2}
        // given to AddChildQuarvoClass, so they must change together.
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
    }
    // AddChildQuarvoClass takes the node's image from the object; without an index here the icon
    // check on deepNode would have nothing to find.
    qint32 GetImageIndex() const override { return 7; }
    // AddListBoxItems fills column 0 with this text, so the name stored in property 1 is also what
    // FindNode searches for.
    QString GetCollectionItemListBoxText() const override { return GetPropertyValueVariant(1).ToString(); }
};
QUARVO_CLASS_IMPL(TYTreeListTest_Leaf)

TEST(TreeListTest, NodeTextsSplitIntoColumnsByTheOptions)
{
    // The other options are tried only in combination with this one; with no option at all the
    // brackets stay in the single column.
    const TQuarvoTreeBuildOptions nameDesc = TreeBuildOption(ytbo_NameDescriptor);
    struct Case {
        const char* text;
        TQuarvoTreeBuildOptions options;
        QStringList columns;
    };
    // For "A [x] B [y]" the first-delimiter option moves only the end of the name: it is cut
    // before the first "[" and gives "A", while the descriptor is still "y" from the last pair.
    // Without the option the name runs to the last "[" and gives "A [x] B". The options also fix
    // the number of columns: "Water [H2O]" has no "|" but still yields three, the last one empty.
    const Case cases[] = {
        {"A [x] B [y]", 0, {QStringLiteral("A [x] B [y]")}},
        {"A [x] B [y]",
         nameDesc | TreeBuildOption(ytbo_DescFirstDelimiter),
         {QStringLiteral("A"), QStringLiteral("y")}},
        {"A [x] B [y]", nameDesc, {QStringLiteral("A [x] B"), QStringLiteral("y")}},
        {"Benzene [C6H6|71-43-2]",
         nameDesc | TreeBuildOption(ytbo_CASNumber),
         {QStringLiteral("Benzene"), QStringLiteral("C6H6"), QStringLiteral("71-43-2")}},
        {"Water [H2O]",
         nameDesc | TreeBuildOption(ytbo_CASNumber),
         {QStringLiteral("Water"), QStringLiteral("H2O"), QString()}},
        {"Name\tDesc",
         nameDesc | TreeBuildOption(ytbo_DescTab),
         {QStringLiteral("Name"), QStringLiteral("Desc")}},
        {"Name only", nameDesc | TreeBuildOption(ytbo_DescTab), {QStringLiteral("Name only"), QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreeNodeTextColumns(QString::fromUtf8(c.text), c.options), c.columns)
            << c.text << " " << c.options;
}

TEST(TreeListTest, SelectionChecksAndCheckGroups)
{
    TQuarvoCxTreeList list;
    list.PrepareAsDescriptorList(0, 0);
    // The selection checks need two nodes selected at once, which this mode allows.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const TQuarvoTreeBuildOptions options =
        TreeBuildOption(ytbo_NameDescriptor) | TreeBuildOption(ytbo_CheckGroup);
    QTreeWidgetItem* a = list.AddTreeNode(nullptr, QStringLiteral("Sand [S]"), options, 0, -1, nullptr);
    QTreeWidgetItem* b = list.AddTreeNode(nullptr, QStringLiteral("Clay [T]"), options, 0, -1, nullptr);
    a->setSelected(true);
    EXPECT_EQ(list.Selected(), a);
    // "S" was split from "Sand [S]" when the node was added; the descriptor is read from its
    // column, without the brackets.
    EXPECT_EQ(list.SelectedDescriptor(), QStringLiteral("S"));
    b->setSelected(true);
    EXPECT_EQ(list.Selected(), nullptr) << "two selected nodes are no selection";
    EXPECT_TRUE(list.SelectedDescriptor().isEmpty());

    // Disabled children (state 3 and 4) disable their group; one enabled
    // child keeps it enabled.
    QTreeWidgetItem* allOff = list.AddTreeNode(nullptr, QStringLiteral("Off [O]"), options, 0, -1, nullptr);
    list.AddTreeNode(allOff, QStringLiteral("x [1]"), options, 3, -1, nullptr);
    list.AddTreeNode(allOff, QStringLiteral("y [2]"), options, 4, -1, nullptr);
    QTreeWidgetItem* mixed = list.AddTreeNode(nullptr, QStringLiteral("Mixed [M]"), options, 0, -1, nullptr);
    list.AddTreeNode(mixed, QStringLiteral("x [1]"), options, 4, -1, nullptr);
    list.AddTreeNode(mixed, QStringLiteral("z [3]"), options, 1, -1, nullptr);
    // AddTreeNode judges a node by its own state index alone, so both groups are still enabled
    // here (state 0). The pass has to run after the last child is added, since it derives a
    // group's state from the children present.
    list.PropagateCheckGroupEnabled();
    EXPECT_TRUE(allOff->isDisabled());
    EXPECT_FALSE(mixed->isDisabled());

    TQuarvoCxTreeList checks;
    checks.PrepareAsCheckListBox(0, Qt::AscendingOrder);
    QTreeWidgetItem* group = checks.AddCheckItem(nullptr, 0, -1, false);
    // With this flag Qt works out the group's check state from its children and hands a state set
    // on the group down to them. One checked and one unchecked leaf therefore show as partially
    // checked, and checking the group later checks both leaves.
    group->setFlags(group->flags() | Qt::ItemIsAutoTristate);
    QTreeWidgetItem* one = checks.AddCheckItem(group, 0, -1, true);
    checks.AddCheckItem(group, 0, -1, false);
    EXPECT_EQ(group->checkState(0), Qt::PartiallyChecked) << "the parent follows its children";
    EXPECT_TRUE(checks.HasCheckedLeaf());
    EXPECT_EQ(checks.CheckedCount(), 1);
    one->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(checks.HasCheckedLeaf());
    group->setCheckState(0, Qt::Checked);
    EXPECT_EQ(checks.CheckedCount(), 2) << "checking the group checks its leaves, not counting itself";
}

TEST(TreeListTest, ColumnsImageColumnAndExpandedNodes)
{
    TQuarvoCxTreeList list;
    // A plain QTreeWidget starts out with one column; index 0 shows that no such column is left in
    // front of the added ones.
    EXPECT_EQ(list.AddColumn(QStringLiteral("Name"), 120), 0);
    EXPECT_EQ(list.columnWidth(0), 120);
    // A value is a position in the image list: 0 gives 5 and 1 gives 9. Value 2 lies past the end
    // and gives -1, the same answer as for a column that has no images.
    const int images = list.AddImageColumn(QStringLiteral("State"), -1, {5, 9});
    EXPECT_EQ(list.ImageColumnImage(images, 0), 5);
    EXPECT_EQ(list.ImageColumnImage(images, 1), 9);
    EXPECT_EQ(list.ImageColumnImage(images, 2), -1);
    EXPECT_EQ(list.ImageColumnImage(0, 0), -1) << "no image column";
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("State")), 1);
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("state")), -1);
    // The list has two columns, so index 7 is out of range and must leave the captions alone.
    list.ChangeColumnName(7, QStringLiteral("ignored"));
    list.ChangeColumnName(1, QStringLiteral("Image"));
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("Image")), 1);

    // Clearing the list deletes its nodes, so the pointers from one build must not be used after
    // the next. The second call therefore returns new ones (a2, b2), and the expanded state can
    // only be carried over by the node texts.
    const auto build = [&list] {
        list.clear();
        QTreeWidgetItem* a = list.AddTreeNode(nullptr, QStringLiteral("A"), 0, 0, -1, nullptr);
        QTreeWidgetItem* b = list.AddTreeNode(a, QStringLiteral("B"), 0, 0, -1, nullptr);
        list.AddTreeNode(b, QStringLiteral("leaf"), 0, 0, -1, nullptr);
        QTreeWidgetItem* c = list.AddTreeNode(nullptr, QStringLiteral("C"), 0, 0, -1, nullptr);
        list.AddTreeNode(c, QStringLiteral("leaf 2"), 0, 0, -1, nullptr);
        return std::make_pair(a, b);
    };
    auto [a, b] = build();
    a->setExpanded(true);
    b->setExpanded(true);
    QStringList expanded;
    // Nodes are recorded by their own text, parents before children and without a path: the nested
    // node is "B", not "A" and "B" joined. Two nodes with the same text cannot be told apart in
    // this list.
    list.GetExpandedNodes(expanded);
    EXPECT_EQ(expanded, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    auto [a2, b2] = build();
    // "gone" stands for a node that no longer exists after a rebuild; it is passed over and the
    // other entries still apply. "C" is not in the list and stays collapsed.
    list.SetExpandedNodes(expanded + QStringList{QStringLiteral("gone")});
    EXPECT_TRUE(a2->isExpanded());
    EXPECT_TRUE(b2->isExpanded());
    EXPECT_FALSE(list.topLevelItem(1)->isExpanded());
}

TEST(TreeListTest, VisibleNodesFilterLeavesOfTheClassAndDropEmptyParents)
{
    std::vector<QuarvoPtr<TY_Quarvo>> leaves;
    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Name"), -1);
    list.AddColumn(QStringLiteral("Unit"), -1);
    QTreeWidgetItem* group = list.AddTreeNode(nullptr, QStringLiteral("Group"), 0, 0, -1, nullptr);
    QTreeWidgetItem* sub = list.AddTreeNode(group, QStringLiteral("Sub"), 0, 0, -1, nullptr);
    // Gets the leaf "Note" below, so it does have a child and passes SetVisibleNodes; it becomes
    // empty only in the sense that its one child is hidden.
    QTreeWidgetItem* empty = list.AddTreeNode(nullptr, QStringLiteral("Empty"), 0, 0, -1, nullptr);
    const auto leaf = [&](QTreeWidgetItem* Parent, const char* Name, const char* Unit) {
        // The vector may move its pointers when it grows, but the objects stay where they are, so
        // the nodes' data remain valid.
        leaves.push_back(TY_Quarvo::CreateRoot(TYTreeListTest_Leaf::QClass));
        // The object's name property stays unset: the filter compares the texts of the node's
        // columns and needs the object only for its class. Group nodes have no object and are
        // judged by their children.
        QTreeWidgetItem* node =
            list.AddTreeNode(Parent, QString::fromLatin1(Name), 0, 0, -1, leaves.back().get());
        node->setText(1, QString::fromLatin1(Unit));
        return node;
    };
    QTreeWidgetItem* depth = leaf(sub, "Depth", "m");
    QTreeWidgetItem* water = leaf(group, "Water level", "m");
    QTreeWidgetItem* note = leaf(empty, "Note", "");

    list.SetVisibleNodes(QStringLiteral("DEP"), TYTreeListTest_Leaf::QClass, {0});
    EXPECT_FALSE(depth->isHidden());
    EXPECT_TRUE(water->isHidden());
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(empty->isHidden()) << "a parent stays until the useless parents go";
    // "Empty" has no visible child left and goes. "Sub" is kept by "Depth", and "Group" by "Sub",
    // although its own leaf "Water level" is hidden.
    list.RemoveUselessParents();
    EXPECT_TRUE(empty->isHidden());
    EXPECT_FALSE(sub->isHidden());
    EXPECT_FALSE(group->isHidden());

    // Filters again without a reset, so "Water level", hidden by the first search, must be shown
    // again. Only column 1 is searched: the unit "m" matches two leaves, and "Note" with its empty
    // unit does not.
    list.SetVisibleNodes(QStringLiteral("m"), TYTreeListTest_Leaf::QClass, {1});
    list.RemoveUselessParents();
    EXPECT_FALSE(depth->isHidden());
    EXPECT_FALSE(water->isHidden());
    EXPECT_TRUE(empty->isHidden());

    // An empty search also brings back the parent hidden by RemoveUselessParents, so no second
    // step follows here.
    list.SetVisibleNodes(QString(), TYTreeListTest_Leaf::QClass, {0});
    for (QTreeWidgetItem* node : {group, sub, empty, depth, water, note})
        EXPECT_FALSE(node->isHidden());
}

TEST(TreeListTest, TreeListHandlersKeepTheirDifferences)
{
    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Name"), -1);
    TYE_DevExTreeViewHandler tree(&list);
    const TQuarvoViewNode first =
        tree.Add(nullptr, TQuarvoViewNode(), false, 1, -1, {}, QStringLiteral("one"), {});
    tree.Add(nullptr, TQuarvoViewNode(), false, 2, -1, {}, QStringLiteral("two"), first);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(0), QStringLiteral("two")) << "the sibling is ignored: appended";
    EXPECT_EQ(tree.GetStateIndex(first), -1);

    // This handler belongs to the list, while the one above is a local object on the same widget;
    // the nodes added through the one are counted by the other.
    TYE_DevExListViewHandler& items = list.ListViewHandler();
    // With a node selected, the refusal of GetMovedItems cannot be put down to an empty selection.
    list.topLevelItem(0)->setSelected(true);
    QList<int> moves;
    EXPECT_FALSE(items.GetMovedItems(1, moves));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(items.GetItemsCount(), 2);
}

// A small object tree: a name-and-descriptor group with two leaves (one in
// a disabled check state), a group of node data with unit and CAS number,
// and a group whose only child is disabled.
QuarvoPtr<TYClass_QuarvoTree> SmallObjectTree(TY_Quarvo* Leaf)
{
    // The returned pointer owns the tree. Leaf stays with the caller and must outlive both the
    // tree and the lists built from it.
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_QuarvoTreeNodes* nodes = tree->GetItems();
    // Two bracket pairs make the delimiter options differ: the name is "Wells [GWM]" up to the
    // last bracket and "Wells" up to the first, with "groundwater" as descriptor in both.
    TYClass_QuarvoTreeNode* wells = nodes->AddChild(nullptr, QStringLiteral("Wells [GWM] [groundwater]"));
    wells->SetImageIndex(3);
    TYClass_QuarvoTreeNode* well = nodes->AddChild(wells, QStringLiteral("Well 1 [filter 1]"));
    well->SetData(Leaf);
    nodes->AddChild(wells, QStringLiteral("Well 2 [sealed]"))->StateIndex = 3;
    TYClass_QuarvoTreeNode* params = nodes->AddChild(nullptr, QStringLiteral("Parameters"));
    auto data = TY_Quarvo::CreateRoot<TYClass_TreeNodeData>();
    data->SetName(QStringLiteral("Benzene"));
    data->SetDescriptor(QStringLiteral("BENZ"));
    data->SetMesUnit(QStringLiteral("mg/l"));
    data->SetSymbolCAS(QStringLiteral("71-43-2"));
    // The data are filled before this point because the local pointer gives them up here. The node
    // text has brackets of its own, so a column taken from it by mistake would show up.
    nodes->AddChild(params, QStringLiteral("ignored [text]"))->SetExtData(std::move(data));
    TYClass_QuarvoTreeNode* off = nodes->AddChild(nullptr, QStringLiteral("Archive [ARC]"));
    // The group itself has no disabled state, so it can become disabled only through propagation
    // from this child.
    nodes->AddChild(off, QStringLiteral("Old well [OLD]"))->StateIndex = 4;
    return tree;
}

TEST(TreeListTest, BuildFromQuarvoTreeFillsColumnsStatesImagesAndData)
{
    auto leaf = TY_Quarvo::CreateRoot(TYTreeListTest_Leaf::QClass);
    auto tree = SmallObjectTree(leaf.get());
    struct Case {
        const char* what;
        TQuarvoTreeBuildOptions options;
        int columns;
        QStringList wells;  // columns of the first top-level node
        QStringList benzene;
        bool archiveDisabled;
    };
    const TQuarvoTreeBuildOptions nameDesc = TreeBuildOption(ytbo_NameDescriptor);
    // The options change the columns of "Wells" but not those of "Benzene", which come from its
    // node data. The last case has three columns, one too few for the CAS number, and is the only
    // one with a check group, so only there does the disabled child disable "Archive".
    const Case cases[] = {
        {"plain text",
         0,
         4,
         {"Wells [GWM] [groundwater]", "", "", ""},
         {"Benzene", "BENZ", "mg/l", "71-43-2"},
         false},
        {"name and descriptor at the last bracket",
         nameDesc,
         4,
         {"Wells [GWM]", "groundwater", "", ""},
         {"Benzene", "BENZ", "mg/l", "71-43-2"},
         false},
        {"first bracket, three columns: no CAS column",
         nameDesc | TreeBuildOption(ytbo_DescFirstDelimiter) | TreeBuildOption(ytbo_CheckGroup),
         3,
         {"Wells", "groundwater", ""},
         {"Benzene", "BENZ", "mg/l"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TQuarvoCxTreeList list;
        for (int i = 0; i < c.columns; ++i)
            list.AddColumn(QStringLiteral("C%1").arg(i), -1);
        // A leftover node, to show that the build empties the list first; otherwise there would be
        // four top-level nodes.
        list.AddListBoxText(QStringLiteral("from before"));
        list.BuildFromQuarvoTree(tree.get(), c.options);
        ASSERT_EQ(list.topLevelItemCount(), 3) << "the earlier node is gone";
        QTreeWidgetItem* wells = list.topLevelItem(0);
        QStringList texts;
        for (int i = 0; i < c.columns; ++i)
            texts << wells->text(i);
        EXPECT_EQ(texts, c.wells);
        ASSERT_EQ(wells->childCount(), 2);
        EXPECT_FALSE(wells->icon(0).isNull()) << "the tree node's image";
        EXPECT_EQ(QuarvoItemObject(wells->child(0)), leaf.get()) << "the tree node's data";
        EXPECT_EQ(QuarvoItemObject(wells), nullptr);
        EXPECT_FALSE(wells->child(0)->isDisabled());
        EXPECT_TRUE(wells->child(1)->isDisabled()) << "state index 3";
        EXPECT_FALSE(wells->isDisabled()) << "one enabled child";
        QTreeWidgetItem* benzene = list.topLevelItem(1)->child(0);
        texts.clear();
        for (int i = 0; i < c.columns; ++i)
            texts << benzene->text(i);
        EXPECT_EQ(texts, c.benzene) << "node data go before the text";
        QTreeWidgetItem* archive = list.topLevelItem(2);
        EXPECT_TRUE(archive->child(0)->isDisabled()) << "state index 4";
        EXPECT_EQ(archive->isDisabled(), c.archiveDisabled) << "propagated in check groups only";
        // archiveDisabled is true exactly in the case with ytbo_CheckGroup, so it also tells
        // whether a check box is expected.
        EXPECT_EQ(wells->child(0)->data(0, Qt::CheckStateRole).isValid(), c.archiveDisabled)
            << "members of a check group carry a check box";
    }

    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Name"), -1);
    const TYClass_QuarvoTreeNode* wells = tree->GetItems()->Node(0);
    QTreeWidgetItem* single = list.AddQuarvoTreeNode(wells, nullptr, 0);
    EXPECT_EQ(single->childCount(), 0) << "one node only";
    // Adds the same tree node a second time, below its first copy: list nodes are built from a
    // tree node without being tied to it one to one.
    QTreeWidgetItem* parent = list.AddQuarvoTreeNodeClass(wells, single, 0);
    EXPECT_EQ(parent->parent(), single);
    ASSERT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->child(1)->text(0), QStringLiteral("Well 2 [sealed]"));
}

TEST(TreeListTest, ListBoxItemsObjectColumnsAndValueTypes)
{
    // The collection owns its items and the lists only point to them, so it has to outlive every
    // list in this test.
    auto collection = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    const auto add = [&collection](const char* Name, qint32 Depth) {
        TY_Quarvo* item = collection->AddClassToCollection(TYTreeListTest_Leaf::QClass);
        item->SetPropertyValue(1, TY_Variant(QString::fromLatin1(Name)));
        item->SetPropertyValue(2, TY_Variant::Int32(Depth));
        return item;
    };
    // 10 and 9 are chosen because their order depends on the kind of comparison: as texts "10"
    // comes before "9", as numbers 9 comes first.
    TY_Quarvo* deep = add("deep", 10);
    TY_Quarvo* shallow = add("shallow", 9);

    TQuarvoCxTreeList box;
    box.PrepareAsListBox(0, Qt::AscendingOrder);
    box.AddListBoxText(QStringLiteral("from before"));
    box.AddListBoxItems(collection.get());
    ASSERT_EQ(box.topLevelItemCount(), 2) << "the earlier node is gone";
    QStringList texts{box.topLevelItem(0)->text(0), box.topLevelItem(1)->text(0)};
    EXPECT_EQ(texts, (QStringList{"deep", "shallow"}));
    EXPECT_EQ(QuarvoItemObject(box.FindNode(QStringLiteral("shallow"), 0, stst_CaseSensitive)), shallow);

    // A number column sorts by value, a text column by text.
    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Name"), -1, QMetaType::QString);
    EXPECT_EQ(list.AddColumn(QStringLiteral("Depth"), 40, QMetaType::Double), 1);
    EXPECT_EQ(list.columnWidth(1), 40);
    EXPECT_EQ(list.ColumnValueType(1), QMetaType::Double);
    EXPECT_EQ(list.ColumnValueType(0), QMetaType::QString);
    // The position in the ident list is the column: property 1 goes to column 0 and property 2 to
    // column 1. There the 32-bit number is stored as a double, as the column's value type asks.
    QTreeWidgetItem* deepNode = list.AddChildQuarvoClass(nullptr, deep, {1, 2});
    QTreeWidgetItem* shallowNode = list.AddChildQuarvoClass(deepNode, shallow, {1, 2});
    EXPECT_EQ(shallowNode->parent(), deepNode);
    EXPECT_EQ(QuarvoItemObject(shallowNode), shallow);
    EXPECT_FALSE(deepNode->icon(0).isNull()) << "the object's image";
    EXPECT_EQ(deepNode->text(0), QStringLiteral("deep"));
    EXPECT_EQ(deepNode->data(1, Qt::DisplayRole).typeId(), QMetaType::Double);
    // Sorting compares nodes under the same parent, and the first "shallow" node is a child of
    // "deep". This second one at top level gives "deep" a neighbour to be sorted against.
    list.AddChildQuarvoClass(nullptr, shallow, {1, 2});
    list.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("9")) << "9 before 10 as numbers";
    list.SetCellValue(shallowNode, 1, QStringLiteral("n.d."));
    EXPECT_EQ(shallowNode->text(1), QStringLiteral("n.d.")) << "no number: stays text";

    // The object fills the list itself through the list handler.
    TQuarvoCxTreeList filled;
    filled.AddColumn(QStringLiteral("Name"), -1);
    filled.AddListBoxText(QStringLiteral("from before"));
    filled.BuildFromQuarvoClass(collection.get());
    ASSERT_EQ(filled.topLevelItemCount(), 2);
    EXPECT_EQ(QuarvoItemObject(filled.topLevelItem(0)), deep);
    // A null object still empties the list and then adds nothing.
    filled.BuildFromQuarvoClass(nullptr);
    EXPECT_EQ(filled.topLevelItemCount(), 0);
}

TEST(TreeListTest, DrawPropertyImagePlacesTheImageBelowAndRightOfTheCorner)
{
    // Lists that already exist are used as they are and left in place at the end, so that other
    // tests in the same run keep theirs.
    const bool created = GlobalImageListsCreated();
    if (!created) CreateGlobalImageLists();
    // A picture of its own: red with a blue corner, so that a shift shows.
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    {
        // The block ends the painter before the picture is handed on; a pixmap should not be read
        // or copied while a painter is still active on it.
        QPainter p(&picture);
        p.fillRect(0, 0, 4, 4, Qt::blue);
    }
    const int index = AddQuarvoImage(qil_Properties, qil_PropertiesMasked, picture);
    ASSERT_GE(index, 0);
    QImage drawn(40, 30, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        // The corner (10, 5) plus the offset of 4 and 2 puts the image at (14, 7). Its 16 pixels
        // then cover x 14 to 29 and y 7 to 22, so (29, 22) is the last red pixel and (30, 23) is
        // already white. The pixels at (13, 7) and (14, 6) check the left and upper edges.
        TQuarvoCxTreeList::DrawPropertyImage(painter, QRect(10, 5, 20, 20), index);
    }
    EXPECT_EQ(drawn.pixelColor(14, 7), QColor(Qt::blue)) << "the corner 4 right and 2 below";
    EXPECT_EQ(drawn.pixelColor(13, 7), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(14, 6), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(29, 22), QColor(Qt::red)) << "the far corner";
    EXPECT_EQ(drawn.pixelColor(30, 23), QColor(Qt::white));
    if (!created) FreeGlobalImageLists();
}

}  // namespace
