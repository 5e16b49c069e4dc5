/*
 * Shows a five-node tree through ItemsToTreeView in handlers that record the calls they receive.
 * The fixture builds the tree and four separate data objects, and Carried turns the recorded view
 * nodes back into strings that name the object behind each one. One test compares the call order
 * and the carried objects in both data modes. The other makes a single Add throw and checks that
 * the update bracket is still closed and that a null handler is remembered as null.
 */
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <gtest/gtest.h>

namespace {

using Node = TYClass_QuarvoTreeNode;

// A view whose control refuses to add one caption.
class RefusingTreeHandler : public RecordingTreeHandler {
public:
    TQuarvoViewNode Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren, qint32 StateIndex,
                        qint32 ImageIndex, const QString& DetailText, const QString& Caption,
                        TQuarvoViewNode SiblingNode) override
    {
        // Throws before the recorder is reached, so the refused node leaves no trace in the
        // recorded tree.
        if (Caption == Refused) throw EPlatformError(QStringLiteral("the control is full"));
        return RecordingTreeHandler::Add(Object, ParentNode, HasChildren, StateIndex, ImageIndex, DetailText,
                                         Caption, SiblingNode);
    }
    QString Refused;
};

class TreeInAView : public ::testing::Test {
protected:
    // A(A1(A1a), A2   [m]), B; the nodes carry other objects as their data.
    void SetUp() override
    {
        tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        for (auto& d : data)
            d = TY_Quarvo::CreateRoot<TY_Quarvo>();
        // The pointer goes in as TY_Quarvo*, the same type ItemsToTreeView casts the void pointer
        // back to.
        a = tree->AddNameNode(nullptr, QStringLiteral("A"), 5, data[0].get());
        Node* a1 = tree->AddNameNode(a, QStringLiteral("A1"), 6, data[1].get());
        tree->AddNameNode(a1, QStringLiteral("A1a"), 7, nullptr);
        tree->AddNameDescriptorNode(a, QStringLiteral("A2"), QStringLiteral("m"), 8, data[2].get());
        b = tree->AddNameNode(nullptr, QStringLiteral("B"), 9, data[3].get());
    }
    // The objects the view's nodes carry, in pre-order.
    QStringList Carried(RecordingTreeHandler& view)
    {
        QStringList shown;
        // A std::function, captured by reference, because the lambda has to call itself for the
        // children.
        std::function<void(const std::vector<RecordingTreeHandler::Node*>&)> walk =
            [&](const std::vector<RecordingTreeHandler::Node*>& nodes) {
                for (auto* n : nodes) {
                    // Stays "none" for a null object, as for A1a, whose data is null.
                    QString what = QStringLiteral("none");
                    for (int i = 0; i < 4; ++i)
                        if (n->Object == data[size_t(i)].get()) what = QStringLiteral("data%1").arg(i);
                    // The class is checked at run time before the cast, since the view may carry
                    // plain data objects instead of tree nodes.
                    if (n->Object && n->Object->IsClassType(TYClass_QuarvoTreeNode::QClass))
                        what = static_cast<Node*>(n->Object)->GetText();
                    // Caption, carried object and image index, for example "A1:data1:6" for A1
                    // shown with its data.
                    shown << QStringLiteral("%1:%2:%3").arg(n->Caption, what).arg(n->Image);
                    walk(n->Children);
                }
            };
        walk(view.Roots);
        return shown;
    }

    TestResourceTable texts;
    QuarvoPtr<TYClass_QuarvoTree> tree;
    QuarvoPtr<TY_Quarvo> data[4];
    Node* a = nullptr;
    Node* b = nullptr;
};

TEST_F(TreeInAView, EveryNodeIsShownDepthFirstUnderItsParent)
{
    RecordingTreeHandler view;
    tree->ItemsToTreeView(&view, true);
    EXPECT_EQ(tree->ItemsTreeViewHandler(), &view);
    // SetNodeData for a node comes directly after its Add and before its children are added, and
    // the whole run lies between one BeginUpdate and one EndUpdate.
    EXPECT_EQ(view.Calls,
              (QStringList{"BeginUpdate", "Clear", "Add A under root", "SetNodeData A", "Add A1 under A",
                           "SetNodeData A1", "Add A1a under A1", "SetNodeData A1a", "Add A2   [m] under A",
                           "SetNodeData A2   [m]", "Add B under root", "SetNodeData B", "EndUpdate"}));
    EXPECT_EQ(Carried(view), (QStringList{"A:A:5", "A1:A1:6", "A1a:A1a:7", "A2   [m]:A2   [m]:8", "B:B:9"}));
    EXPECT_TRUE(a->TreeViewUI_HasConnection());

    // Without TreeNodeClassData the nodes carry their data; shown again, the
    // view is cleared first and no old node is used.
    tree->ItemsToTreeView(&view, false);
    EXPECT_EQ(Carried(view),
              (QStringList{"A:data0:5", "A1:data1:6", "A1a:none:7", "A2   [m]:data2:8", "B:data3:9"}));
    EXPECT_EQ(view.OpenUpdates, 0);
}

TEST_F(TreeInAView, AFailingControlClosesTheUpdateBracket)
{
    RefusingTreeHandler view;
    view.Refused = QStringLiteral("A1a");
    // A and A1 are already in the view when A1a is refused two levels down; the exception must
    // pass through the recursion and reach the caller.
    EXPECT_THROW(tree->ItemsToTreeView(&view, true), EPlatformError);
    EXPECT_EQ(view.OpenUpdates, 0);
    EXPECT_EQ(view.Calls.last(), QStringLiteral("EndUpdate"));

    // With null no view is touched, but the pointer kept from the failed call above is replaced.
    tree->ItemsToTreeView(nullptr, true);
    EXPECT_EQ(tree->ItemsTreeViewHandler(), nullptr);
}

}  // namespace
