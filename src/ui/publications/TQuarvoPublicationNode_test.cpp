// The tree node as the publications see it: the bindable class of a node
// kind, its identifiers, and its children after the expansion a query node
// gets before a publication runs on it.
#include "ui/publications/TQuarvoPublicationNode.h"

#include "model/publications/PublicationsTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_Elementar.h"

namespace {

class TTestTreeNode : public TYOM_Elementar {
    QUARVO_CLASS(TTestTreeNode, TYOM_Elementar)
public:
    QString PRJ_ID() const override { return QStringLiteral("P1"); }
    // The children are of this class too, so a child adapter also reports 7.
    qint32 LOC_ID() const override { return 7; }
    QString INV_ID() const override { return QStringLiteral("I1"); }
    bool Publication_CanXMLExport() override { return true; }
    bool IsHiddenQueryMethod(qint32 MethodVUID) override { return MethodVUID == 43; }
    // Claims children before there are any, as a query node does that has not run, so that
    // expanding has something to build.
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override
    {
        // Each build adds two children, so a second build would show both here and in a child
        // count of 4.
        ++Builds;
        for (int i = 0; i < 2; ++i)
            TreeViewUI_AddChildNode(AddClassToCollection<TTestTreeNode>(), nullptr);
    }
    int Builds = 0;
};

class PublicationNode : public ::testing::Test {
protected:
    PublicationNode()
    {
        PublicationsTest::AddPublicationsTestRegistrations();
        AddQuarvoMainClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(PublicationNode, KindIdentifiersAndChildren)
{
    auto project = TY_Quarvo::CreateRoot<TYOMDB_Project>();
    // The node is a real project node, to check the match against the bindable classes. The
    // adapter is a temporary and leaves the node alive.
    EXPECT_EQ(TQuarvoPublicationNode(project.get()).PublicationNodeClassID(), QuarvoPublicationNode_Project);

    auto node = TY_Quarvo::CreateRoot<TTestTreeNode>();
    TQuarvoPublicationNode adapter(node.get());
    EXPECT_EQ(adapter.PRJ_ID(), QStringLiteral("P1"));
    EXPECT_EQ(adapter.LOC_ID(), 7);
    EXPECT_EQ(adapter.INV_ID(), QStringLiteral("I1"));
    EXPECT_TRUE(adapter.PublicationCan(pubq_CanXMLExport));
    // The test node overrides only the XML question, so this one gets the base class's answer.
    EXPECT_FALSE(adapter.PublicationCan(pubq_CanSEPExport));
    EXPECT_TRUE(adapter.IsHiddenQueryMethod(43));
    EXPECT_EQ(adapter.PublicationDatabase(), nullptr);

    // Counting does not expand the node: it says it has children, yet none exist so far.
    EXPECT_EQ(adapter.PublicationChildCount(), 0);
    adapter.ExecutedObjectQueryNeeded();
    adapter.ExecutedObjectQueryNeeded();
    EXPECT_EQ(node->Builds, 1) << "the children are built once";
    // This call also creates the adapters, so it has to come before PublicationChild.
    ASSERT_EQ(adapter.PublicationChildCount(), 2);
    EXPECT_EQ(adapter.PublicationChild(1)->LOC_ID(), 7);
    // Index 2 is one past the end and gives null.
    EXPECT_EQ(adapter.PublicationChild(2), nullptr);
    EXPECT_EQ(TQuarvoPublicationNode(nullptr).PublicationChildCount(), 0);
}

}  // namespace

QUARVO_CLASS_IMPL(TTestTreeNode)
