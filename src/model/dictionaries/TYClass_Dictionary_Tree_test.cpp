/*
 * Checks the selection of codes by class data, the display tree with and without restrictions, and
 * the look-ups, rebuild and reset of the class tree. SetUp gives each test a fresh dictionary of
 * three codes with a small class tree, in which one code stands twice in a class and one node
 * names no code. ClassCodes and Shown turn results into string lists, so that a single comparison
 * covers order, repeats and missing entries.
 */
#include "model/dictionaries/TYClass_Dictionary.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/DictionariesTestSupport.h"

namespace {

class DictionaryTreeTest : public DictionariesTest::TDictionaryFixture {
protected:
    // Root
    //   class A (key "a"): G, S, G
    //   class B (key "b", category "Y"): G, T, Q (not a code)
    //   class E (key "e"): no codes
    void SetUp() override
    {
        Dic = Make({{"G", "Kies"}, {"S", "Sand"}, {"T", "Ton"}});
        TYClass_DictionaryTreeNode* root = Dic->RootNode();
        A = root->AddChildNode(dicttn_class, QStringLiteral("A"), QStringLiteral("a"));
        for (const char* c : {"G", "S", "G"})
            A->AddChildNode(dicttn_code, QString::fromLatin1(c));
        B = root->AddChildNode(dicttn_class, QStringLiteral("B"), QStringLiteral("b"));
        B->SetNodeCategories(QStringLiteral("Y"));
        for (const char* c : {"G", "T", "Q"})
            B->AddChildNode(dicttn_code, QString::fromLatin1(c));
        root->AddChildNode(dicttn_class, QStringLiteral("E"), QStringLiteral("e"));
    }
    QStringList ClassCodes(const QString& ClassData) const
    {
        QList<TYClass_DictionaryCode*> selection;
        Dic->TREE_GetCodesForClassData(ClassData, selection);
        QStringList out;
        for (const TYClass_DictionaryCode* c : selection)
            out << c->Code();
        return out;
    }
    // Gives one entry per display node, in GetNext order: a dot for each level, the text, and " -"
    // if the node carries no data. So ".A -" is A on level 1 without its dictionary node.
    static QStringList Shown(const TYClass_QuarvoTree& Tree)
    {
        QStringList out;
        for (TYClass_QuarvoTreeNode* n = Tree.GetItems()->GetFirstNode(); n; n = n->GetNext())
            out << QString(n->Level(), QLatin1Char('.')) + n->Text() +
                       (n->Data() ? QString() : QStringLiteral(" -"));
        return out;
    }

    QuarvoPtr<TYClass_Dictionary> Dic;
    TYClass_DictionaryTreeNode* A = nullptr;
    TYClass_DictionaryTreeNode* B = nullptr;
};

TEST_F(DictionaryTreeTest, CodesOfClassData)
{
    struct Case {
        const char* ClassData;
        QStringList Codes;
    };
    const Case cases[] = {
        {"U\ta\tb", {"G", "S", "T"}},  // union, each once, in the order met
        {"I\ta\tb", {"G"}},            // intersection: below both, once
        {"U", {}},                     // the mode alone selects nothing
        {"U\t\t a \t", {"G", "S"}},    // trimmed, empty parts dropped
        {"U\tzz", {}},
        {"U\te", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassCodes(QString::fromLatin1(c.ClassData)), c.Codes) << c.ClassData;

    // A class restriction that selects nothing says so.
    TDictionaryQueryRestriction r;
    r.ClassNodes = QStringLiteral("U\te");
    QString marker;
    // E has no codes, so even the known code G is not found and EmptyClass is set. The restriction
    // to B that follows reuses r and must end with the flag false.
    EXPECT_EQ(Dic->SEARCH_CODEExt(QStringLiteral("G"), marker, &r), nullptr);
    EXPECT_TRUE(r.EmptyClass);
    r.ClassNodes = QStringLiteral("U\tb");
    EXPECT_NE(Dic->SEARCH_CODEExt(QStringLiteral("T"), marker, &r), nullptr);
    EXPECT_EQ(Dic->SEARCH_CODEExt(QStringLiteral("S"), marker, &r), nullptr);
    EXPECT_FALSE(r.EmptyClass);
    bool emptyClass = false;
    QString code;
    EXPECT_FALSE(
        Dic->SEARCH_CodeStringByInputLong(QStringLiteral("Kies"), QStringLiteral("U\te"), emptyClass, code));
    EXPECT_TRUE(emptyClass);
    // S is a code of the dictionary but has no node below B, so its long text is not accepted
    // there.
    EXPECT_FALSE(
        Dic->SEARCH_CodeStringByInputLong(QStringLiteral("Sand"), QStringLiteral("U\tb"), emptyClass, code));
    EXPECT_TRUE(
        Dic->SEARCH_CodeStringByInputLong(QStringLiteral("Ton"), QStringLiteral("U\tb"), emptyClass, code));
    EXPECT_EQ(code, QStringLiteral("T"));

    // The tables' walk from the first node of a code, and the tree order list.
    QStringList nodeCodes;
    EXPECT_TRUE(Dic->TREE_GetTreeNodeCodes(QStringLiteral("S"), nodeCodes));
    EXPECT_EQ(nodeCodes, QStringList{"S"});
    // Q is a node but no code: the call returns true and appends nothing. The list still holds
    // only the S from before, so the size test makes the whole condition false.
    EXPECT_FALSE(Dic->TREE_GetTreeNodeCodes(QStringLiteral("Q"), nodeCodes) && nodeCodes.size() > 1);
    TDictionaryCodeTextList ordered;
    Dic->GetDefaultLongs(ordered, DictionaryBuildListOption(dicblo_OrderByTreeStructure), ystr_german,
                         nullptr);
    QStringList texts;
    for (const TDictionaryCodeText& t : ordered.Items())
        texts << t.Text;
    // The tree order is G, S, G, G, T. The first G has its plain text, its repeats carry the code
    // in brackets, and Q has no entry.
    EXPECT_EQ(texts, (QStringList{"Kies", "Sand", "Kies [G]", "Kies [G]", "Ton"}));
}

TEST_F(DictionaryTreeTest, DisplayTreeUnderRestrictions)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Dic->TREE_GenTree(*tree, nullptr, ystr_german);
    // Without a restriction the empty class E stays. Q appears as ".." because it has no text, yet
    // it has data, so no " -" follows.
    EXPECT_EQ(Shown(*tree), (QStringList{"", ".A", "..G\tKies", "..S\tSand", "..G\tKies", ".B", "..G\tKies",
                                         "..T\tTon", "..", ".E"}));
    EXPECT_EQ(Dic->MaxCodeLen(), 1);

    // Category X on S only: class A (category Y) leads to it and is shown
    // without node data; B (Y) has no code with X and is left out; E, a
    // class of no category, is shown and then removed as empty.
    A->SetNodeCategories(QStringLiteral("Y"));
    for (TYClass_DictionaryTreeNode* cls : {A, B})
        for (int i = 0; i < cls->ChildCount(); ++i)
            cls->Child(i)->SetNodeCategories(
                cls->Child(i)->NodeName() == QLatin1String("S") ? QStringLiteral("X") : QStringLiteral("Z"));
    TDictionaryQueryRestriction r;
    r.InputCategory = QStringLiteral("X");
    auto restricted = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Dic->TREE_GenTree(*restricted, &r, ystr_german);
    EXPECT_EQ(Shown(*restricted), (QStringList{"", ".A -", "..S\tSand"}));

    r.InputCategory.clear();
    r.CodeStartsWith = QStringLiteral("T");
    auto prefixed = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Dic->TREE_GenTree(*prefixed, &r, ystr_german);
    // No child of A starts with T, which leaves A childless, and E was so from the start; the
    // clean-up removes both. Below B only T passes.
    EXPECT_EQ(Shown(*prefixed), (QStringList{"", ".B", "..T\tTon"}));
}

TEST_F(DictionaryTreeTest, ValidKeysLookupsAndReset)
{
    EXPECT_EQ(Dic->TREE_GetTreeNodeByNodeData(QStringLiteral("b")), B);
    EXPECT_EQ(Dic->DictionaryTree()->GetTreeClassEntryByClassData(QStringLiteral("a")), A);
    EXPECT_EQ(Dic->TREE_GetTreeNodeByCode(QStringLiteral("Q")), nullptr) << "Q is no code";
    QStringList parents;
    A->Child(0)->GetParentNodeNameList(parents);
    // Parents are listed from the nearest upwards; the last entry is the root, whose name is still
    // empty here.
    EXPECT_EQ(parents, (QStringList{"A", QString()}));

    TTY_ValidInfo info;
    // The third child of B is Q, which is no code. The class node A further down passes because
    // only code nodes are looked up.
    EXPECT_FALSE(B->Child(2)->ClassIsValid(B->Child(2), info));
    EXPECT_EQ(info.ErrorMessage, GetResString(1857) + QStringLiteral(": Q"));
    EXPECT_TRUE(A->ClassIsValid(A, info));

    QString message;
    // The rebuild frees the old nodes, so A and B must not be used from here on.
    Dic->TREE_BuildValidKeysTree({QStringLiteral("G"), QStringLiteral("Q"), QStringLiteral("S")}, message);
    TYClass_DictionaryTreeNode* root = Dic->RootNode();
    EXPECT_EQ(root->NodeData(), QStringLiteral("%ValidKeys"));
    // The name comes from TREE_Reset, which the rebuild runs before it adds the keys.
    EXPECT_EQ(root->NodeName(), QStringLiteral("Test"));
    // Q gets no node, so S moves up to index 1.
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Child(1)->NodeName(), QStringLiteral("S"));
    EXPECT_EQ(message, GetResStringFmt(8539, {QStringLiteral("Q")}));
    EXPECT_TRUE(message.contains(QLatin1Char('Q')));
    Dic->TREE_Reset();
    EXPECT_FALSE(Dic->TREE_HasTree());
}

}  // namespace
