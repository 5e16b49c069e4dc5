#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

#include <gtest/gtest.h>

namespace {

// A leaf object of the filter: its name (1) is what the list shows.
class TYTreeListTest_Leaf : public TY_Quarvo {
    QUARVO_CLASS(TYTreeListTest_Leaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYTreeListTest_Leaf)

TEST(TreeListTest, NodeTextsSplitIntoColumnsByTheOptions)
{
    const TQuarvoTreeBuildOptions nameDesc = TreeBuildOption(ytbo_NameDescriptor);
    struct Case {
        const char* text;
        TQuarvoTreeBuildOptions options;
        QStringList columns;
    };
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
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const TQuarvoTreeBuildOptions options =
        TreeBuildOption(ytbo_NameDescriptor) | TreeBuildOption(ytbo_CheckGroup);
    QTreeWidgetItem* a = list.AddTreeNode(nullptr, QStringLiteral("Sand [S]"), options, 0, -1, nullptr);
    QTreeWidgetItem* b = list.AddTreeNode(nullptr, QStringLiteral("Clay [T]"), options, 0, -1, nullptr);
    a->setSelected(true);
    EXPECT_EQ(list.Selected(), a);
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
    list.PropagateCheckGroupEnabled();
    EXPECT_TRUE(allOff->isDisabled());
    EXPECT_FALSE(mixed->isDisabled());

    TQuarvoCxTreeList checks;
    checks.PrepareAsCheckListBox(0, Qt::AscendingOrder);
    QTreeWidgetItem* group = checks.AddCheckItem(nullptr, 0, -1, false);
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
    EXPECT_EQ(list.AddColumn(QStringLiteral("Name"), 120), 0);
    EXPECT_EQ(list.columnWidth(0), 120);
    const int images = list.AddImageColumn(QStringLiteral("State"), -1, {5, 9});
    EXPECT_EQ(list.ImageColumnImage(images, 0), 5);
    EXPECT_EQ(list.ImageColumnImage(images, 1), 9);
    EXPECT_EQ(list.ImageColumnImage(images, 2), -1);
    EXPECT_EQ(list.ImageColumnImage(0, 0), -1) << "no image column";
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("State")), 1);
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("state")), -1);
    list.ChangeColumnName(7, QStringLiteral("ignored"));
    list.ChangeColumnName(1, QStringLiteral("Image"));
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("Image")), 1);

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
    list.GetExpandedNodes(expanded);
    EXPECT_EQ(expanded, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    auto [a2, b2] = build();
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
    QTreeWidgetItem* empty = list.AddTreeNode(nullptr, QStringLiteral("Empty"), 0, 0, -1, nullptr);
    const auto leaf = [&](QTreeWidgetItem* Parent, const char* Name, const char* Unit) {
        leaves.push_back(TY_Quarvo::CreateRoot(TYTreeListTest_Leaf::QClass));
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
    list.RemoveUselessParents();
    EXPECT_TRUE(empty->isHidden());
    EXPECT_FALSE(sub->isHidden());
    EXPECT_FALSE(group->isHidden());

    list.SetVisibleNodes(QStringLiteral("m"), TYTreeListTest_Leaf::QClass, {1});
    list.RemoveUselessParents();
    EXPECT_FALSE(depth->isHidden());
    EXPECT_FALSE(water->isHidden());
    EXPECT_TRUE(empty->isHidden());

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

    TYE_DevExListViewHandler& items = list.ListViewHandler();
    list.topLevelItem(0)->setSelected(true);
    QList<int> moves;
    EXPECT_FALSE(items.GetMovedItems(1, moves));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_EQ(items.GetItemsCount(), 2);
}

}  // namespace
