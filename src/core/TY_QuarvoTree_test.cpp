/*
 * Checks the persistent tree from loading to deletion: XML input and its failures, navigation,
 * enumeration, search, moves, adding and copying. The fixture gives each test an empty tree, and
 * BuildSample fills it with a known shape where one is needed. Shape writes a node list as one
 * line of text, so a whole tree can be compared with a short string, while Numbered checks the
 * sort numbers and list links that such a string does not show. Searches and moves run from tables
 * of cases.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_QuarvoTree.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Node = TYClass_QuarvoTreeNode;

// A null list and an empty one look the same here, so a test that must tell them apart asks
// Attributes() directly.
QStringList Lines(const Node* n)
{
    return n->Attributes() ? *n->Attributes() : QStringList();
}

// The tree in pre-order as "text" per node, children in brackets.
QString Shape(const TYClass_QuarvoTreeNodes* list)
{
    QStringList parts;
    for (int i = 0; i < list->Count(); ++i) {
        const Node* n = list->Node(i);
        QString part = n->GetText();
        // Brackets appear only around children: A with the children A1 and A2 gives "A(A1 A2)", a
        // leaf just its text.
        if (n->HasChildren()) part += QLatin1Char('(') + Shape(n->Items()) + QLatin1Char(')');
        parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

// Sort numbers 1..n everywhere.
bool Numbered(const TYClass_QuarvoTreeNodes* list)
{
    for (int i = 0; i < list->Count(); ++i) {
        // SortID counts from 1 and the index from 0. The link back is checked too: a node moved
        // between lists must name its new list as SiblingList.
        if (list->Node(i)->SortID != i + 1 || list->Node(i)->SiblingList() != list) return false;
        if (!Numbered(list->Node(i)->Items())) return false;
    }
    return true;
}

class QuarvoTree : public ::testing::Test {
protected:
    void SetUp() override { tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>(); }

    // A(A1(A1a), A2), B(B1), C
    void BuildSample()
    {
        // The calls all go to the top list; the first argument alone decides where a node lands,
        // with null meaning the top level.
        TYClass_QuarvoTreeNodes* top = tree->Items();
        Node* a = top->AddChild(nullptr, QStringLiteral("A"));
        Node* a1 = top->AddChild(a, QStringLiteral("A1"));
        top->AddChild(a1, QStringLiteral("A1a"));
        top->AddChild(a, QStringLiteral("A2"));
        Node* b = top->AddChild(nullptr, QStringLiteral("B"));
        top->AddChild(b, QStringLiteral("B1"));
        top->AddChild(nullptr, QStringLiteral("C"));
    }
    Node* Find(const char* text) const
    {
        // Returns the first match in pre-order and respects case, so with repeated texts only the
        // earliest node can be reached this way.
        for (Node* n = tree->RootNode(); n; n = n->GetNext())
            if (n->GetText() == QLatin1StringView(text)) return n;
        return nullptr;
    }

    // Declared before the tree, so it is constructed first and destroyed last.
    TestResourceTable texts;
    QuarvoPtr<TYClass_QuarvoTree> tree;
};

TEST_F(QuarvoTree, LoadsElementsAttributesAndSimpleText)
{
    // This node must be gone after the load, which replaces the top level instead of adding to it.
    tree->AddNameNode(nullptr, QStringLiteral("old"), 0, nullptr);
    tree->LoadXML(TQuarvoXmlDocument::ParseText(QStringLiteral("<?xml version=\"1.0\"?>\n<!--c-->\n"
                                                               "<a x=\"1\">\n  <b>hi</b>\n  <c/>\n</a>")));
    // The XML declaration, the comment and the white space between the elements produce no nodes.
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("a(b c)"));
    Node* a = tree->RootNode();
    EXPECT_EQ(Lines(a), QStringList({QStringLiteral("x=1")}));
    // Simple text of an element is kept as an attribute line with the name Text.
    EXPECT_EQ(Lines(a->GetFirstChild()), QStringList({QStringLiteral("Text=hi")}));
    // With neither text nor attributes the list is not created at all; Lines would hide the
    // difference between null and empty.
    EXPECT_EQ(a->GetLastChild()->Attributes(), nullptr);
    EXPECT_TRUE(Numbered(tree->Items()));

    // Attribute lines keep document order and follow the text line; mixed
    // content is no simple text.
    tree->LoadXML(TQuarvoXmlDocument::ParseText(
        QStringLiteral("<r><e z=\"2\" a=\"&amp;\">t<![CDATA[x]]></e><f m=\"3\"><![CDATA[<raw>]]></f></r>")));
    // Text followed by a CDATA section counts as mixed content, so there is no Text line, and the
    // entity in the attribute is stored decoded.
    EXPECT_EQ(Lines(tree->RootNode()->GetFirstChild()),
              QStringList({QStringLiteral("z=2"), QStringLiteral("a=&")}));
    // A CDATA section on its own does count as simple text, and its markup is kept as plain
    // characters.
    EXPECT_EQ(Lines(tree->RootNode()->GetLastChild()),
              QStringList({QStringLiteral("Text=<raw>"), QStringLiteral("m=3")}));
}

TEST_F(QuarvoTree, LoadFailures)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    try {
        tree->LoadXMLFile(missing);
        // Reached only when the load did not throw; FAIL ends the test here.
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        ASSERT_FALSE(e.Errors().isEmpty());
        // The line naming the file comes last, after the lines of any underlying error.
        EXPECT_EQ(e.Errors().last(), QStringLiteral("Unable to open file %1.").arg(missing));
        EXPECT_EQ(e.ErrorCategorie(), EC_IOError);
    }
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a><b></a>");
    }
    // Marks the present content: the failed loads that follow must leave this node in place.
    tree->AddNameNode(nullptr, QStringLiteral("kept"), 0, nullptr);
    EXPECT_THROW(tree->LoadXMLFile(broken), EQuarvoError);
    TQuarvoStream s(QByteArray("<a><b></a>"));
    // The same malformed bytes as in the file, but the stream loader adds no line of its own and
    // the parser's error type arrives.
    EXPECT_THROW(tree->LoadXMLStream(s), EXmlError);  // passes unchanged
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("kept"));

    // Entity declarations are refused: a chain of references once sent the
    // walk round in circles, and markup in an entity ended up in the tree.
    for (const char* name : {"entity-chain.xml", "entity-markup.xml", "entity-attribute-growth.xml"}) {
        const QString file = QStringLiteral(QUARVO_TESTDATA "/xml/") + QLatin1StringView(name);
        try {
            tree->LoadXMLFile(file);
            // ADD_FAILURE records the problem and continues, so the remaining files are still
            // tried; FAIL would leave the test.
            ADD_FAILURE() << name << ": loaded as " << Shape(tree->Items()).toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.Errors().last(), QStringLiteral("Unable to open file %1.").arg(file)) << name;
        }
    }
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("kept"));

    // A document type without entity declarations is accepted, and this first successful load
    // replaces the "kept" node.
    tree->LoadXMLFile(QStringLiteral(QUARVO_TESTDATA "/xml/doctype-without-entities.xml"));
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("r"));
    EXPECT_EQ(Lines(tree->RootNode()), QStringList({QStringLiteral("Text=t&u"), QStringLiteral("a=<A")}));

    TQuarvoStream good(QByteArray("<a><b/></a>"));
    tree->LoadXMLStream(good);
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("a(b)"));
}

TEST_F(QuarvoTree, DepthFirstNavigation)
{
    TYClass_QuarvoTreeNodes* top = tree->Items();
    Node* a = top->AddChild(nullptr, QStringLiteral("A"));
    Node* a1 = top->AddChild(a, QStringLiteral("A1"));
    Node* b = top->AddChild(nullptr, QStringLiteral("B"));
    // A1 has no child and no next sibling, so the step climbs to A and takes A's next sibling.
    EXPECT_EQ(a1->GetNext(), b);
    // Counted from 0 in pre-order: A is 0, A1 is 1, B is 2. GetIndexNode is the inverse, and 3 is
    // already past the end.
    EXPECT_EQ(b->GetIndex(), 2);
    EXPECT_EQ(top->GetIndexNode(2), b);
    EXPECT_EQ(top->GetIndexNode(3), nullptr);
    EXPECT_EQ(b->GetNext(), nullptr);
    // Going back from B leads to the last node of A's subtree, not to A itself.
    EXPECT_EQ(b->GetPrev(), a1);
    EXPECT_EQ(a1->GetPrev(), a);
    EXPECT_EQ(a->GetPrev(), nullptr);
    EXPECT_EQ(a1->ParentNode(), a);
    EXPECT_EQ(a->ParentNode(), nullptr);

    BuildSample();  // A(A1 B) + A(A1(A1a) A2) B(B1) C
    // Two siblings on from the first A. Find would return that first A, because the text now
    // occurs twice.
    Node* sampleA = a->GetNextSibling()->GetNextSibling();
    QStringList order;
    for (Node* n = tree->RootNode(); n; n = n->GetNext())
        order.append(n->GetText());
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("A,A1,B,A,A1,A1a,A2,B,B1,C"));
    QStringList back;
    // C, the last top-level node, has no children and so is also last in pre-order. Prepending
    // while walking back must rebuild the forward order.
    for (Node* n = top->Node(top->Count() - 1); n; n = n->GetPrev())
        back.prepend(n->GetText());
    EXPECT_EQ(back, order);

    Node* a1a = sampleA->GetFirstChild()->GetFirstChild();
    // Top-level nodes have level 0, so A is 0, A1 is 1 and A1a is 2.
    EXPECT_EQ(a1a->Level(), 2);
    // ChildLevels is the depth below the node, here A1 and A1a, while TotalChildCount counts A1,
    // A1a and A2.
    EXPECT_EQ(sampleA->ChildLevels(), 2);
    EXPECT_EQ(sampleA->TotalChildCount(), 3);
    EXPECT_EQ(a1a->ChildLevels(), 0);
    EXPECT_TRUE(a1a->HasAsParent(sampleA));
    EXPECT_FALSE(sampleA->HasAsParent(sampleA));
    EXPECT_FALSE(a1a->HasAsParent(nullptr));
    EXPECT_EQ(sampleA->GetNextChild(sampleA->GetFirstChild())->GetText(), QStringLiteral("A2"));
    EXPECT_EQ(sampleA->GetPrevChild(sampleA->GetFirstChild()), nullptr);
    // A null node gives null, not the first child.
    EXPECT_EQ(sampleA->GetNextChild(nullptr), nullptr);
    // The three nodes added first come before the sample: A, A1, B, A, A1 take 0 to 4, so A1a is
    // 5.
    EXPECT_EQ(a1a->GetIndex(), 5);
}

TEST_F(QuarvoTree, LeafAndSubTreeEnumeration)
{
    BuildSample();
    QStringList leaves;
    for (Node* n : tree->LeafNodes())
        leaves.append(n->GetText());
    // A and A1 are skipped because they have children, and the walk crosses from one top-level
    // node to the next.
    EXPECT_EQ(leaves, QStringList({"A1a", "A2", "B1", "C"}));

    Node* a = tree->RootNode();
    QStringList sub;
    for (Node* n : a->SubTreeNodes())
        sub.append(n->GetText());
    EXPECT_EQ(sub, QStringList({"A1", "A1a", "A2"}));  // stops at B, which is no descendant

    // GetEnumerator returns a copy, so the enumerator stays usable after the temporary range is
    // gone. A2 has no descendants, so the first step already fails.
    TSubTreeNodeEnumerator e = a->GetLastChild()->SubTreeNodes().GetEnumerator();
    EXPECT_FALSE(e.MoveNext());
    TLeafNodeEnumerator none(nullptr);
    EXPECT_FALSE(none.MoveNext());
}

TEST_F(QuarvoTree, FindNode)
{
    BuildSample();
    Node* a = tree->RootNode();
    // The texts differ in case on purpose: "a2" must find A2. The row with gnc_Attribute alone
    // finds nothing although a node is named A, and a null start finds nothing although the tree
    // is filled.
    const struct {
        Node* start;
        TQuarvoNodeSearchOptions options;
        const char* value;
        const char* found;  // null: nothing
    } cases[] = {
        {a, {gns_SearchInChilds, gnc_NodeName}, "a2", "A2"},
        {a, {gns_SearchInChilds, gnc_NodeName}, "A1a", nullptr},  // a grandchild
        {a, {gns_SearchInChilds, gnc_NodeName}, "A", nullptr},    // not itself
        {a, {gnc_NodeName}, "a", "A"},                            // itself first
        {a, {gnc_NodeName, gns_SearchRecursive}, "A1A", "A1a"},
        {a, {gnc_NodeName}, "B1", nullptr},  // not below the start
        {a, {gnc_Attribute}, "A", nullptr},
        {nullptr, {gnc_NodeName}, "A", nullptr},
    };
    for (const auto& c : cases) {
        Node* n = tree->FindNode(c.start, c.options, QString::fromLatin1(c.value));
        if (c.found) {
            // Must be an ASSERT, since the next line dereferences the node.
            ASSERT_NE(n, nullptr) << c.value;
            EXPECT_EQ(n->GetText(), QString::fromLatin1(c.found));
        } else {
            EXPECT_EQ(n, nullptr) << c.value;
        }
    }
    try {
        tree->CheckFindNode(a, {gnc_NodeName}, QStringLiteral("Z"));
        FAIL() << "no error";
    } catch (const EPlatformError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Node \"Z\" not found."));
    }
    // A2 lies below the start, so gnc_NodeName alone searches further than the start node itself.
    EXPECT_EQ(tree->CheckFindNode(a, {gnc_NodeName}, QStringLiteral("A2"))->GetText(), QStringLiteral("A2"));
}

TEST_F(QuarvoTree, MoveTo)
{
    // Each row starts from A(A1(A1a) A2) B(B1) C. Without a destination the top level is the
    // target: gnaAdd and gnaAddChild put the node last, gnaInsert and gnaAddChildFirst put it
    // first.
    const struct {
        const char* node;
        const char* destination;  // null: no destination
        TQuarvoNodeAttachMode mode;
        const char* shape;
    } cases[] = {
        {"A", "A1a", gnaAddChild, "A(A1(A1a) A2) B(B1) C"},  // onto a descendant: nothing
        {"A", "A", gnaAddChild, "A(A1(A1a) A2) B(B1) C"},    // into itself: nothing
        {"C", "A1", gnaAddChild, "A(A1(A1a C) A2) B(B1)"},
        {"C", "A1", gnaAddChildFirst, "A(A1(C A1a) A2) B(B1)"},
        {"C", "A2", gnaInsert, "A(A1(A1a) C A2) B(B1)"},
        // Within one list the node takes the destination's position, so moving
        // forward lands it after the destination.
        {"A", "C", gnaInsert, "B(B1) C A(A1(A1a) A2)"},
        {"C", "A", gnaInsert, "C A(A1(A1a) A2) B(B1)"},
        {"C", "A", gnaAddFirst, "C A(A1(A1a) A2) B(B1)"},
        {"A", "B", gnaAdd, "B(B1) C A(A1(A1a) A2)"},
        {"A1", "B1", gnaAdd, "A(A2) B(B1 A1(A1a)) C"},
        {"A1a", nullptr, gnaAdd, "A(A1 A2) B(B1) C A1a"},
        {"A1a", nullptr, gnaInsert, "A1a A(A1 A2) B(B1) C"},
        {"A1a", nullptr, gnaAddChildFirst, "A1a A(A1 A2) B(B1) C"},
        {"B1", nullptr, gnaAddChild, "A(A1(A1a) A2) B C B1"},
        {"C", nullptr, gnaAdd, "A(A1(A1a) A2) B(B1) C"},  // already last
    };
    for (const auto& c : cases) {
        // A move changes the tree, so each case gets a new one; the nodes of the previous case are
        // gone from here on.
        tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        BuildSample();
        Node* node = Find(c.node);
        Node* destination = c.destination ? Find(c.destination) : nullptr;
        // Tells a destination text that was not found from a row that has none on purpose; both
        // would reach MoveTo as null.
        ASSERT_TRUE(node && (destination || !c.destination));
        node->MoveTo(destination, c.mode);
        // A null destination is harmless in the message, where gtest prints it as (null).
        EXPECT_EQ(Shape(tree->Items()), QString::fromLatin1(c.shape)) << c.node << " to " << c.destination;
        // Covers both lists of a move, the one the node left and the one it joined.
        EXPECT_TRUE(Numbered(tree->Items())) << c.node;
    }

    // A node of no tree, or a destination in no list, stays where it is.
    auto loose = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNodes>();
    // AddChild without a parent needs the tree that holds the list, and this list has none.
    // AppendNode works on the list itself.
    EXPECT_EQ(loose->AddChild(nullptr, QStringLiteral("x")), nullptr);
    Node* orphan = loose->AppendNode(QStringLiteral("o"));
    // A null destination means the top level of the node's tree; with no tree to find, the node
    // keeps its place.
    orphan->MoveTo(nullptr, gnaAdd);
    EXPECT_EQ(Shape(loose.get()), QStringLiteral("o"));
}

TEST_F(QuarvoTree, AddNodesDeleteAndCopy)
{
    // Any address will do as node data here, since it is only compared and never read.
    int data = 0;
    Node* depth =
        tree->AddNameDescriptorNode(nullptr, QStringLiteral("Depth"), QStringLiteral("m"), 7, &data);
    EXPECT_EQ(depth->GetText(), QStringLiteral("Depth   [m]"));
    EXPECT_EQ(depth->GetImageIndex(), 7);
    EXPECT_EQ(depth->Data(), &data);
    // An empty description drops the brackets and the three blanks before them.
    EXPECT_EQ(tree->AddNameDescriptorNode(depth, QStringLiteral("Depth"), QString(), 0, nullptr)->GetText(),
              QStringLiteral("Depth"));
    // An integer selects the overload that takes a string resource number, and the text found for
    // it becomes the name.
    EXPECT_EQ(tree->AddNameDescriptorNode(nullptr, 2893, QStringLiteral("d"), 0, nullptr)->GetText(),
              QStringLiteral("unknown   [d]"));
    EXPECT_EQ(tree->AddNameNode(depth, QStringLiteral("n"), 3, nullptr)->GetUserClassName(),
              QStringLiteral("n"));
    EXPECT_EQ(TY_Quarvo::CreateRoot<Node>()->GetImageIndex(), 0);

    auto extra = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    extra->AddNameNode(nullptr, QStringLiteral("inside"), 0, nullptr);
    Node* ext =
        tree->AddNameDescriptorNodeExt(nullptr, QStringLiteral("E"), QString(), 0, nullptr, extra.get());
    ASSERT_NE(ext->ExtData(), nullptr);
    // A separate object, with no parent and with its own copy of the node inside, so extra and the
    // tree do not share it.
    EXPECT_NE(ext->ExtData(), extra.get());
    EXPECT_EQ(ext->ExtData()->ParentQuarvo, nullptr);
    EXPECT_EQ(static_cast<TYClass_QuarvoTree*>(ext->ExtData())->RootNode()->GetText(),
              QStringLiteral("inside"));
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("Depth   [m](Depth n) unknown   [d] E"));

    // A node's attribute lines travel with a copy of the tree.
    depth->AttributesNeeded().append(QStringLiteral("k=v"));
    QuarvoPtr<TY_Quarvo> copy = tree->CreateRootClassCopy();
    auto* copied = static_cast<TYClass_QuarvoTree*>(copy.get());
    EXPECT_EQ(Shape(copied->Items()), Shape(tree->Items()));
    // The lines are a plain member and not one of the declared items, so this checks that the copy
    // carries them too.
    EXPECT_EQ(Lines(copied->RootNode()), QStringList({QStringLiteral("k=v")}));

    // Delete frees the subtree and renumbers the siblings.
    tree->Items()->Node(1)->Delete();
    depth->Delete();
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("E"));
    EXPECT_TRUE(Numbered(tree->Items()));
    // E was third at the top level and must move up to number 1 once the two nodes before it are
    // gone.
    EXPECT_EQ(tree->RootNode()->SortID, 1);

    // F is first added at the top level and then moved below E, so the shape must show it only
    // there.
    Node* added = tree->Items()->AddNodeMode(tree->RootNode(), QStringLiteral("F"), gnaAddChild);
    EXPECT_EQ(added->ParentNode(), tree->RootNode());
    EXPECT_EQ(Shape(tree->Items()), QStringLiteral("E(F)"));
}

}  // namespace
