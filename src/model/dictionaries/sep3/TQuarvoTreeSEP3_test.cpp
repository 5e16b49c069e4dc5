/*
 * Builds SEP3 descriptions into node trees and checks the shape, the analysis of single nodes, the
 * syntax errors and the translated texts. The first fixture keeps one tree: Build parses a text
 * into it, and Info or a direct tree call then examines the result, so a Build comes before them.
 * The derived fixture adds dictionaries with long texts and mainly uses the free functions
 * SEP3_Translate and SEP3_GAnteile, which take the lookup instead of a tree. Tests add their
 * dictionaries before they parse, because codes and separators are read from the dictionary named
 * by the descriptor.
 */
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "core/TY_QuarvoTree.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/sep3/SEP3Markers.h"

namespace {

// The tree as text: "R" root, "E" enumeration, "T" transition, "A"
// attribute group, "_" a blank node, codes as written.
QString Shape(const TYClass_QuarvoTreeNode* Node)
{
    // A text is replaced when it equals a whole marker. A code written "E" or "T" would print like
    // a marker, so the shape cases use no such code.
    QString t = Node->Text();
    if (t == QString(SEP3Marker::Root))
        t = QStringLiteral("R");
    else if (t == QString(SEP3Marker::Enumeration))
        t = QStringLiteral("E");
    else if (t == QString(SEP3Marker::Transition))
        t = QStringLiteral("T");
    else if (t == QString(SEP3Marker::AttributeGroup))
        t = QStringLiteral("A");
    else if (t == QString(SEP3Marker::Blank))
        t = QStringLiteral("_");
    // A leaf gets no brackets, so "mS" and "mS(A(_))" show whether an attribute group hangs below
    // the code, even an empty one.
    if (!Node->HasChildren()) return t;
    QStringList kids;
    // GetNextChild is asked on the parent with the child just visited, and the children are
    // printed in the order they were written. The recursion goes as deep as the tree.
    for (TYClass_QuarvoTreeNode* k = Node->GetFirstChild(); k; k = Node->GetNextChild(k))
        kids << Shape(k);
    return t + u'(' + kids.join(u' ') + u')';
}

// One tree serves a whole test and is rebuilt by each Build, so the tests search their nodes again
// after a Build instead of keeping pointers.
class QuarvoTreeSEP3Test : public DictionariesTest::TCodedContentFixture {
protected:
    QuarvoTreeSEP3Test()
    {
        Tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        // The tree gets the address of the lookup, so dictionaries that a test adds after this
        // constructor are still found.
        Tree->SetLookup(&Lookup);
    }
    // Parses Text with the dictionary Desc and returns the tree as text. Many tests ignore the
    // result and call it just to fill Tree for the checks that follow.
    QString Build(const char* Text, const char* Desc = "S3PETRO")
    {
        Tree->CreateTreeSEP3(QString::fromLatin1(Desc), QString::fromUtf8(Text), 0, 0, false);
        // There is no first node when the text is blank or the dictionary is unknown. The result
        // is then an empty string, which two cases of the shape test expect.
        const TYClass_QuarvoTreeNode* first = Tree->GetItems()->GetFirstNode();
        return first ? Shape(first) : QString();
    }
    // The analysis of the first node with the text.
    TSEP3_NodeCodeInfo Info(const QString& Text)
    {
        TSEP3_NodeCodeInfo info;
        // GetNext walks the whole tree in pre-order, attribute groups included, so a number inside
        // a bracket is found as well as a top-level code. If no node has the text, info comes back
        // as constructed.
        for (TYClass_QuarvoTreeNode* n = Tree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == Text) {
                Tree->GetNodeCodeInfo(n, info);
                break;
            }
        return info;
    }
    QuarvoPtr<TQuarvoTreeSEP3> Tree;
};

TEST_F(QuarvoTreeSEP3Test, BuildsEnumerationsTransitionsAndAttributeGroups)
{
    // The last argument holds the separator characters of the dictionary. They decide the parse:
    // without "," in NOCOMMA the text "a,b" stays one code, and "+" parts codes just in PLUS.
    AddDictionary("S3PETRO", {}, ",-()");
    AddDictionary("PLUS", {}, ",-()+");
    AddDictionary("NOCOMMA", {}, "-()");
    struct TCase {
        const char* Text;
        const char* Desc;
        const char* Shape;
    };
    // "-" binds closer than ",", so "mS-gS,fS" is an enumeration whose first member is a
    // transition. A bracket around members of an enumeration is dissolved, as is a doubled
    // attribute bracket. A second group after a first one hangs below the last code of the first:
    // "fS(u)(t)" puts t under u.
    const TCase cases[] = {
        {"mS,fS", "S3PETRO", "R(E(mS fS))"},
        {"mS-gS,fS", "S3PETRO", "R(E(T(mS gS) fS))"},
        {"fS(u,t)", "S3PETRO", "R(fS(A(E(u t))))"},
        {"mS,fs(u'),gs-fg(kan)", "S3PETRO", "R(E(mS fs(A(u')) T(gs fg(A(kan)))))"},
        {"mS+gS", "PLUS", "R(T(mS gS))"},
        {"mS-gS", "PLUS", "R(T(mS gS))"},
        {"a,b", "NOCOMMA", "R(a,b)"},
        {"mS()", "S3PETRO", "R(mS(A(_)))"},
        {"(mS,fS),gS", "S3PETRO", "R(E(mS fS gS))"},
        {"mS((u))", "S3PETRO", "R(mS(A(u)))"},
        {"fS(u)(t)", "S3PETRO", "R(fS(A(u A(t))))"},
        {"mS-gS-fS", "S3PETRO", "R(T(mS gS fS))"},
        {"fS(2.5-3.0)", "S3PETRO", "R(fS(A(T(2.5 3.0))))"},
        {"  ", "S3PETRO", ""},
        {"mS", "NONE", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Build(c.Text, c.Desc), QString::fromUtf8(c.Shape)) << c.Text;
}

TEST_F(QuarvoTreeSEP3Test, DeepNestingIsRefusedWithoutOverflow)
{
    AddDictionary("S3PETRO", {}, ",-()");
    // The brackets are balanced, so the depth of 5000 is the one thing that can cause the refusal.
    const QString deep =
        QStringLiteral("mS") + QString(5000, u'(') + QStringLiteral("u") + QString(5000, u')');
    Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), deep, 0, 0, false);
    EXPECT_TRUE(Tree->NestingTooDeep());
    // The root stays after a refusal, but without children, so no half-built branch is left to
    // walk. ASSERT is used because the next line dereferences the node.
    ASSERT_NE(Tree->GetItems()->GetFirstNode(), nullptr);
    EXPECT_FALSE(Tree->GetItems()->GetFirstNode()->HasChildren());
    TTY_ValidInfo info;
    // The refusal also reaches a caller who just checks the syntax: the result is not null and the
    // error number is 4002.
    EXPECT_NE(Tree->CheckSyntaxSEP3(info, 0), nullptr);
    EXPECT_EQ(info.ErrorNumber, 4002);
    // A long flat enumeration is no nesting.
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("mS");
    // The same tree is used again, so this also shows that a new parse resets the nesting flag.
    Tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), many.join(u','), 0, 0, false);
    EXPECT_FALSE(Tree->NestingTooDeep());
    // The path goes from the root to its single child, the enumeration, and counts below that.
    // 5000 members are expected; root and enumeration are not in the count.
    EXPECT_EQ(Tree->GetItems()->GetFirstNode()->GetFirstChild()->GetItems()->NodeCount(), 5000);
}

TEST_F(QuarvoTreeSEP3Test, AnalysesCodesAndNumbers)
{
    auto& petro =
        AddDictionary("S3PETRO", {{"mS", "Mittelsand"}, {"fS", "Feinsand"}, {"u", "schluffig"}}, ",-()");
    // Type 1 is declared and given to the three codes because a code without types is an error of
    // its own (4017, checked at the end) and would hide the results wanted here.
    auto* t = petro.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    t->SetTypeID(1);
    t->SetTypeName(QStringLiteral("Haupt"));
    for (const char* c : {"mS", "fS", "u"})
        Code(petro, c)->CodeTypes()->Types()->AddID(1);
    struct TCase {
        const char* Text;
        const char* Node;
        int Err;
        int Type;
        const char* Klar;
        // Rows without a leading comparison sign expect a blank here; "<2.5" is the one that sets
        // it.
        QChar GGZ = u' ';
    };
    // The rows come in pairs around a limit. Five decimals pass and six give 4015; "25%" passes
    // and "2.5%" gives 4014. A number is accepted inside an attribute group, while "fS,2.5" puts
    // it among the codes and gives 4080.
    const TCase cases[] = {
        {"fS(<2.5)", "<2.5", 0, sct_Zahl, "<2.5m", u'<'},
        {"fS(2.5%)", "2.5%", 4014, sct_Unknown, ""},
        {"fS(25%)", "25%", 0, sct_ProzentZahl, "25%"},
        {"fS(2.123456)", "2.123456", 4015, sct_Unknown, ""},
        {"fS(2.12345)", "2.12345", 0, sct_Zahl, "2.12345m"},
        {"fS,2.5", "2.5", 4080, sct_Unknown, ""},
        {"fS,xx", "xx", 1857, sct_Unknown, ""},
        {"fS,P:", "P:", 4016, sct_Unknown, ""},
        {"fS,S:qh", "S:qh", 1861, sct_Unknown, ""},
        {"fS?,mS", "fS?", 0, sct_Code, "Feinsand?"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Build(c.Text);
        const TSEP3_NodeCodeInfo info = Info(QString::fromUtf8(c.Node));
        EXPECT_EQ(info.Err, c.Err);
        // Type, text and sign are compared for rows without an error. In the other rows these
        // columns are fillers.
        if (c.Err == 0) {
            EXPECT_EQ(info.TheType, c.Type);
            EXPECT_EQ(info.Klar, QString::fromUtf8(c.Klar));
            EXPECT_EQ(info.GGZ, c.GGZ);
        }
    }
    // A code without types.
    AddCode(petro, {"gS", "Grobsand"});
    // The code was added after the dictionary had been set up, so its runtimes are refreshed
    // before the next Build. That the result is 4017 and not 1857 shows that the code was found
    // and just lacks a type.
    petro.REFRESH_CodesRuntimes();
    Build("gS");
    EXPECT_EQ(Info(QStringLiteral("gS")).Err, 4017);
}

TEST_F(QuarvoTreeSEP3Test, MunsellColoursStandOnlyAsAttributes)
{
    auto& petro = AddDictionary("S3PETRO", {{"fS", "Feinsand"}}, ",-()");
    // The prefix "F:" leads from the S3PETRO text to this second dictionary. Its one code is "gr",
    // so "10YR5.4" cannot be found as a code and has to be read as a colour.
    auto& colours = AddDictionary("S3FARBE", {{"gr", "grau"}}, ",-()");
    auto* t = colours.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    t->SetTypeID(7);
    t->SetTypeName(QStringLiteral("Farbe"));
    // This option on the type makes the dictionary accept Munsell notation. A colour read that way
    // carries the type's ID, which is why HasType(7) is expected below.
    t->SetTypeOption(SEP3Type::OptionMunsell);
    Code(petro, "fS")->CodeTypes()->Types()->AddID(1);
    struct TCase {
        const char* Text;
        const char* Node;
        int Err;
    };
    // The first two rows hold the same colour and differ in its place: inside the bracket it is
    // valid, after a comma it gives 4040.
    const TCase cases[] = {
        {"fS(F:10YR5.4)", "F:10YR5.4", 0},
        {"fS,F:10YR5.4", "F:10YR5.4", 4040},
        // Munsell notation that is no complete colour, and no code.
        {"fS(F:10YR5)", "F:10YR5", 4037},
        {"fS(F:xy)", "F:xy", 1857},
        // Only the colour dictionary reads the notation.
        {"fS(10YR5)", "10YR5", 1857},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Build(c.Text);
        const TSEP3_NodeCodeInfo info = Info(QString::fromUtf8(c.Node));
        EXPECT_EQ(info.Err, c.Err);
        if (c.Err == 0) {
            EXPECT_EQ(info.TheType, sct_Munsell);
            // The text is the notation without the prefix "F:".
            EXPECT_EQ(info.Klar, QStringLiteral("10YR5.4"));
            EXPECT_TRUE(info.TypOK);
            EXPECT_TRUE(info.HasType(7));
        }
    }
    // Through the check the colour outside a group is the reported error.
    Build("fS,F:10YR5.4");
    TTY_ValidInfo valid;
    Tree->CheckSyntaxSEP3(valid, 0);
    EXPECT_EQ(valid.ErrorNumber, 4040);
}

TEST_F(QuarvoTreeSEP3Test, SubLayerNodesAndDelimiters)
{
    auto& petro =
        AddDictionary("S3PETRO", {{"mS", "Mittelsand"}, {"fS", "Feinsand"}, {"lg", "Lage"}}, ",-()+");
    // Type 40 is declared here but given to no code yet. "lg" gets it after the table of cases,
    // which turns its result from false to true.
    auto* attri = petro.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    attri->SetTypeID(40);
    attri->SetTypeName(QStringLiteral("Attri_A"));
    auto& sart = AddDictionary("S3SART", {{"lg", "Lage"}, {"ln", "Linse"}, {"mS", "Mittelsand"}}, ",-()");
    // Both codes get the layer type in S3SART, but "lg" also exists in S3PETRO and "ln" does not.
    // The first half of the cases rests on this difference.
    for (const char* c : {"lg", "ln"})
        Code(sart, c)->CodeTypes()->Types()->AddID(SEP3Type::LayerType);
    Code(sart, "mS")->CodeTypes()->Types()->AddID(1);
    // Returns the first node with the text in pre-order, or null. The cast in the last return is
    // needed because a lambda with two returns must deduce the same type from both.
    auto nodeOf = [this](const char* Text) {
        for (TYClass_QuarvoTreeNode* n = Tree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == QString::fromUtf8(Text)) return n;
        return static_cast<TYClass_QuarvoTreeNode*>(nullptr);
    };
    struct TCase {
        const char* Text;
        const char* Node;
        bool SubLayer;
    };
    // A number written after the code does not hinder the search: "ln2" counts like "ln".
    const TCase cases[] = {
        // Unknown in its own dictionary, a layer type in "S3SART".
        {"mS,ln", "ln", true},
        {"mS,ln2", "ln2", true},
        {"mS,P:ln", "P:ln", true},
        {"mS,G:ln", "G:ln", false},
        // Known in its own dictionary: only with an "Attri_" type.
        {"mS,lg", "lg", false},
        {"mS,fS", "mS", false},
    };
    for (const TCase& c : cases) {
        Build(c.Text);
        EXPECT_EQ(Tree->IsSubLayerNode(nodeOf(c.Node)), c.SubLayer) << c.Text;
    }
    // The text stays "mS,lg" and just the type of the code changes, so the new result can come
    // from nothing but the "Attri_" type.
    Code(petro, "lg")->CodeTypes()->Types()->AddID(40);
    Build("mS,lg");
    EXPECT_TRUE(Tree->IsSubLayerNode(nodeOf("lg")));
    EXPECT_FALSE(Tree->IsSubLayerNode(Tree->GetItems()->GetFirstNode()));

    Build("mS+fS,lg(mS)");
    // Parsing alone leaves the states at 0; they are filled by this call and belong to the tree as
    // it is now.
    Tree->GenerateDelimiterInfo();
    EXPECT_EQ(Tree->DelimiterInfo(Tree->GetItems()->GetFirstNode()), 0);
    // The codes in pre-order: mS, fS, lg, the attribute mS found after lg.
    QList<int> states;
    // Structure nodes are skipped because the expected list names codes only. Each state tells
    // which separator stands before the code: "+" before fS, "," before lg. The first code and the
    // one opening a bracket have neither and give DelimiterOther.
    for (TYClass_QuarvoTreeNode* n = Tree->GetItems()->GetFirstNode(); n; n = n->GetNext())
        if (!TQuarvoTreeSEP3::IsStructureNode(n)) states << Tree->DelimiterInfo(n);
    EXPECT_EQ(states, (QList<int>{TQuarvoTreeSEP3::DelimiterOther, TQuarvoTreeSEP3::DelimiterPlus,
                                  TQuarvoTreeSEP3::DelimiterComma, TQuarvoTreeSEP3::DelimiterOther}));
    // A rebuilt tree forgets the states of the old nodes.
    Build("mS-fS");
    EXPECT_EQ(Tree->DelimiterInfo(nodeOf("fS")), 0);
    Tree->GenerateDelimiterInfo();
    EXPECT_EQ(Tree->DelimiterInfo(nodeOf("fS")), TQuarvoTreeSEP3::DelimiterMinus);
}

// Adds the dictionaries with long texts for the translation tests and inherits Tree, Build and
// Info for the one test that also analyses nodes.
class SEP3TextTest : public QuarvoTreeSEP3Test {
protected:
    SEP3TextTest()
    {
        auto& petro = AddDictionary("S3PETRO",
                                    {{"mS", "Mittelsand"},
                                     {"fS", "Feinsand"},
                                     {"gS", "Grobsand"},
                                     {"mG", "Mittelkies"},
                                     {"u", "schluffig"},
                                     {"L", "Lage"}},
                                    ",-()");
        // The parameter replaces the "-" of a transition in long texts, blanks included: "mS-gS"
        // becomes "Mittelsand bis Grobsand".
        AddParam(petro, "$TRMINUS", " bis ");
        AddDictionary("S3SART", {{"L", "Lage"}}, ",-()");
        Petro = &petro;
    }
    // Translates with S3PETRO to long text. Blanks asks for a blank after the comma between
    // members.
    QString Text(const char* Content, bool Blanks = false)
    {
        return SEP3_Translate(Lookup, QStringLiteral("S3PETRO"), false, QString::fromUtf8(Content), 0,
                              TWB_WhatText::Klartext, false, Blanks);
    }
    // Not owned. Tests change the dictionary through it before they translate.
    TYClass_Dictionary* Petro = nullptr;
};

TEST_F(SEP3TextTest, TranslatesDescriptions)
{
    TQuarvoFormatSettings comma = QuarvoFormatSettings();
    // The settings are shared beyond this test, so a second copy is kept unchanged for the way
    // back.
    const TQuarvoFormatSettings saved = comma;
    comma.DecimalSeparator = u',';
    SetQuarvoFormatSettings(comma);
    struct TCase {
        const char* Content;
        bool Blanks;
        const char* Expected;
    };
    // Numbers are written with a point and come out with the set decimal separator, a leading zero
    // and the unit: ".5" becomes "0,5m". In "Feinsand schluffig,2,5m" the first comma parts the
    // members and the second belongs to the number. An unknown code such as "xx" stays as written.
    const TCase cases[] = {
        {"mS,fS", false, "Mittelsand,Feinsand"},
        {"mS,fS", true, "Mittelsand, Feinsand"},
        {"fS(2.5)", false, "Feinsand 2,5m"},
        {"fS(.5),mS", false, "Feinsand 0,5m,Mittelsand"},
        {"mS-gS", false, "Mittelsand bis Grobsand"},
        {"mS,xx", false, "Mittelsand,xx"},
        // The ")" of an attribute bracket that became a blank goes with it.
        {"fS(u)", false, "Feinsand schluffig"},
        {"fS(u),mS", true, "Feinsand schluffig, Mittelsand"},
        {"mS(fS(u))", false, "Mittelsand Feinsand schluffig"},
        {"fS(u,2.5)", false, "Feinsand schluffig,2,5m"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(c.Content, c.Blanks), QString::fromUtf8(c.Expected)) << c.Content;
    // A failed EXPECT does not leave the function, so the settings are put back after failures
    // too. Without this line later tests would see the decimal comma.
    SetQuarvoFormatSettings(saved);
    // An unknown dictionary gives an empty text, unlike an unknown code, which is kept as written.
    EXPECT_EQ(SEP3_Translate(Lookup, QStringLiteral("NONE"), false, QStringLiteral("mS"), 0,
                             TWB_WhatText::Klartext, false, false),
              QString());
}

// SEP3_Translate walks the parsed description without making the tree's
// nodes; its texts are those of the tree's own translation.
TEST_F(SEP3TextTest, TextsWithoutNodesAreTheTreesTexts)
{
    AddParam(*Petro, "$TRNUMB2", "20", "wenig");
    AddParam(*Petro, "$TRCODE2", "etwas");
    AddParam(*Petro, "$TRPLUS", " und ");
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&Lookup);
    // 300 brackets on each side bring the deep case into the comparison: both ways must answer it
    // with the same text, whatever that text is.
    const QString deep = QString(300, u'(') + QStringLiteral("mS") + QString(300, u')');
    const QString contents[] = {
        QStringLiteral("mS,fS"),     QStringLiteral("fS(u),mS"),  QStringLiteral("mS(fS(u))"),
        QStringLiteral("fS(u,2.5)"), QStringLiteral("(mS-gS),u"), QStringLiteral("mS(fS-gS(u2))"),
        QStringLiteral("mS2?,fS!"),  QStringLiteral("P:mS,xx3"),  QStringLiteral("'Text',mS"),
        QStringLiteral("L(mS),fS"),  QStringLiteral("L,mS(u)"),   QStringLiteral("mS+fS"),
        QStringLiteral("fS(>2.5)"),  QStringLiteral("mS()"),      QStringLiteral("mS((u))"),
        QStringLiteral(" mS , fS "), QStringLiteral(""),          deep,
    };
    // Three dictionaries, 18 contents, two kinds of text and two blank settings make 216
    // comparisons. The unknown dictionary and the empty content are among them, so the ways must
    // also agree where there is nothing to translate.
    for (const char* dictionary : {"S3PETRO", "S3SART", "NONE"})
        for (const QString& content : contents)
            for (const TWB_WhatText kind : {TWB_WhatText::Klartext, TWB_WhatText::DIN})
                for (const bool blanks : {false, true}) {
                    const QString d = QString::fromLatin1(dictionary);
                    // The expected text comes from one tree used for the whole loop, so anything
                    // left over from the previous description would show as a difference. The
                    // message cuts the content to 40 characters because the deep one has 602.
                    EXPECT_EQ(SEP3_Translate(Lookup, d, false, content, 0, kind, true, blanks),
                              tree->Translate(d, false, content, 0, kind, false, blanks))
                        << dictionary << " " << content.left(40).toStdString() << " " << int(kind) << blanks;
                }
}

// A number takes its unit from the last code before it: degrees after a
// code with the degree attribute, none after "kgr", metres otherwise.
TEST_F(SEP3TextTest, NumbersTakeTheUnitOfTheCodeBefore)
{
    AddCode(*Petro, {"kgr", "Korngroesse"});
    Petro->REFRESH_CodesRuntimes();
    // The degree attribute is set on the code "mG" itself; fS, with the same bracket and number,
    // keeps metres.
    Code(*Petro, "mG")->CodeTypes()->Attributes()->AddID(SEP3Type::DegreeNumbers);
    struct TCase {
        const char* Content;
        const char* Expected;
    };
    const TCase cases[] = {
        {"mG(30)", "Mittelkies 30\u00B0"},
        {"kgr(30)", "Korngroesse 30"},
        {"fS(30)", "Feinsand 30m"},
        // The code between decides, and the next code starts anew.
        {"mG(u,30)", "Mittelkies schluffig,30m"},
        {"mG(30),fS(2)", "Mittelkies 30\u00B0,Feinsand 2m"},
        {"fS(2),mG(30,u)", "Feinsand 2m,Mittelkies 30\u00B0,schluffig"},
        {"kgr(2),mG(3),fS(4)", "Korngroesse 2,Mittelkies 3\u00B0,Feinsand 4m"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(c.Content), QString::fromUtf8(c.Expected)) << c.Content;
    // The unit of one description is not left for the next.
    EXPECT_EQ(Text("mG(30)"), QString::fromUtf8("Mittelkies 30\u00B0"));
    EXPECT_EQ(Text("u(30)"), QStringLiteral("schluffig 30m"));
}

TEST_F(SEP3TextTest, LayerTypeMovesToTheEnd)
{
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&Lookup);
    // In the layer-type field the first code is the layer type; the
    // separator after it does not lead the moved text.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"L(mS)", false, "mS Lage"},
        {"L,mS", false, "mS Lage"},
        {"L,mS", true, "mS Lage"},
    };
    for (const auto& [content, blanks, expected] : cases)
        EXPECT_EQ(tree->Translate(QStringLiteral("S3SART"), false, QString::fromLatin1(content), 0,
                                  TWB_WhatText::Klartext, false, blanks),
                  QString::fromLatin1(expected))
            << content << blanks;
}

// Copies the parts, so that they can be compared after SEP3_GAnteile has returned.
struct TRecordedParts : ISEP3GrainPartSink {
    std::vector<TSEP3GrainPart> Parts;
    void AddAnteil(const TSEP3GrainPart& Part) override { Parts.push_back(Part); }
};

// Each thread keeps one tree for these calls; a translation made while it is
// busy (here from the grain-part sink) must neither disturb nor see the other.
struct TTranslatingParts : ISEP3GrainPartSink {
    // Must be set before the sink is passed on, because AddAnteil dereferences it.
    const IDictionaryLookup* Lookup = nullptr;
    QStringList Codes, Texts;
    void AddAnteil(const TSEP3GrainPart& Part) override
    {
        Codes << Part.Code;
        // Runs while SEP3_GAnteile is still at work on "mS,fS". For the part mS it translates
        // "mS-gS", a text with another structure than the outer one, so mixed-up state would show
        // in either result.
        Texts << SEP3_Translate(*Lookup, QStringLiteral("S3PETRO"), false, Part.Code + QStringLiteral("-gS"),
                                0, TWB_WhatText::Klartext, false, false);
    }
};

TEST_F(SEP3TextTest, TranslationsInsideAnotherAndOneAfterAnother)
{
    TTranslatingParts parts;
    parts.Lookup = &Lookup;
    TSEP3Konsistenz konsistenz[2];
    SEP3_GAnteile(Lookup, QStringLiteral("S3PETRO"), QStringLiteral("mS,fS"), 0, parts, konsistenz);
    // Both codes arrive in order although a translation ran after the first, so the outer walk
    // went on where it was.
    EXPECT_EQ(parts.Codes, QStringList({QStringLiteral("mS"), QStringLiteral("fS")}));
    EXPECT_EQ(parts.Texts, QStringList({QStringLiteral("Mittelsand bis Grobsand"),
                                        QStringLiteral("Feinsand bis Grobsand")}));
    // Nothing of one description is left for the next: the layer-type field,
    // an empty description and an unknown dictionary in turn.
    EXPECT_EQ(SEP3_Translate(Lookup, QStringLiteral("S3SART"), false, QStringLiteral("L,mS"), 0,
                             TWB_WhatText::Klartext, false, false),
              QStringLiteral("mS Lage"));
    EXPECT_EQ(Text(""), QString());
    EXPECT_EQ(SEP3_Translate(Lookup, QStringLiteral("NONE"), false, QStringLiteral("mS"), 0,
                             TWB_WhatText::Klartext, false, false),
              QString());
    // The ordinary case comes last, after the layer-type field, the empty text and the unknown
    // dictionary, so leftovers of those three would show here.
    EXPECT_EQ(Text("mS,fS"), QStringLiteral("Mittelsand,Feinsand"));
}

TEST_F(SEP3TextTest, GrainPartsAndMatching)
{
    AllowNumbers(*Petro);
    auto* def = Code(*Petro, "mS")->CodeDefs()->FindCodeDef(0);
    def->Sign()->SetIntensity(15);
    def->Sign()->SetSign1(12);
    def->Sign()->SetSign2(3);
    def->Sign()->SetBarWide(40);
    // The intensity 2 is a default that must lose: "fS4" carries its own number, and the part is
    // expected with 4. "mS" has no number and takes the 15 of its sign.
    Code(*Petro, "fS")->CodeDefs()->FindCodeDef(0)->Sign()->SetIntensity(2);
    TRecordedParts parts;
    TSEP3Konsistenz konsistenz[2];
    SEP3_GAnteile(Lookup, QStringLiteral("S3PETRO"), QStringLiteral("mS,fS4"), 0, parts, konsistenz);
    // ASSERT stops the test here, because the lines below index both parts.
    ASSERT_EQ(parts.Parts.size(), 2u);
    EXPECT_EQ(parts.Parts[0].Code, QStringLiteral("mS"));
    EXPECT_EQ(parts.Parts[0].Number, 15);
    // The percentage is ten times the number: 15 gives 150, so it is not capped at 100, and the
    // written 4 gives 40.
    EXPECT_EQ(parts.Parts[0].Percentage, 150);
    EXPECT_EQ(parts.Parts[0].Sign1, 12);
    EXPECT_EQ(parts.Parts[0].Sign2, 3);
    EXPECT_EQ(parts.Parts[0].BarWide, 40);
    EXPECT_EQ(parts.Parts[1].Code, QStringLiteral("fS"));
    EXPECT_EQ(parts.Parts[1].Number, 4);
    EXPECT_EQ(parts.Parts[1].Percentage, 40);
    EXPECT_EQ(parts.Parts[1].NormExtension, QStringLiteral("(4)"));

    Build("mS,mG,fS2");
    // The analyses are taken once from one tree, and the cases point to these three local copies.
    const TSEP3_NodeCodeInfo mS = Info(QStringLiteral("mS")), mG = Info(QStringLiteral("mG")),
                             fS = Info(QStringLiteral("fS2"));
    struct TCase {
        const TSEP3_NodeCodeInfo* Node;
        const char* Search;
        QList<int> Quant;
        const char* Marks;
        bool Matches;
    };
    // "%" stands for a run of characters and "_" for one, and case is ignored, so "M_" finds mS.
    // Without a written number mS answers to the quantity 3 and not to 2, while fS2 answers to 2.
    // A blank among the marks accepts a code without a mark; "?" does not. Empty lists set no
    // condition.
    const TCase cases[] = {
        {&mS, "m%", {}, "", true},        {&mG, "m%", {}, "", true}, {&fS, "m%", {}, "", false},
        {&mS, "M_", {}, "", true},        {&mS, "%", {3}, "", true}, {&mS, "%", {2}, "", false},
        {&fS, "%", {2}, "", true},        {&mS, "%", {}, " ", true}, {&mS, "%", {}, "?", false},
        {&mS, "INTREE x", {}, "", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Tree->CodeMatching(*c.Node, Petro, QString::fromLatin1(c.Search), c.Quant,
                                     QString::fromLatin1(c.Marks)),
                  c.Matches)
            << c.Search << " " << c.Node->TheCode.toStdString();
}

}  // namespace
