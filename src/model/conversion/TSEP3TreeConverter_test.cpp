/*
 * Tests the SEP3 conversion on two levels. The first fixture builds small trees by hand and drives
 * single rules on them: text preparation, writing a tree as text, code conversion, and a repair
 * loop steered by a scripted syntax check. The second fixture fills small dictionaries and sends
 * whole field texts through the parser, the prepare and modify passes and the syntax check, then
 * converts the split-off sub-layers. The converters work on the tree and the statistic that the
 * fixture owns, so cases that share a test clear the tree before building and reset the statistic
 * where its counters are compared.
 */
#include "model/conversion/TSEP3TreeConverter.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_ValidInfo.h"
#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <initializer_list>

namespace {

// The structural signs as node texts. A node carrying one of them groups its children and is no
// code itself, so the trees below mix these signs with codes such as "G" or "mS".
const QString Root(SEP3Marker::Root);
const QString Enum(SEP3Marker::Enumeration);
const QString Trans(SEP3Marker::Transition);
const QString Attr(SEP3Marker::AttributeGroup);

// A tree written as nested nodes: text, then children.
struct TTreeShape {
    QString Text;
    // A vector of the type that is still being defined. The standard permits this for std::vector
    // as long as the type is complete before the vector's members are used.
    std::vector<TTreeShape> Children;
    // Two constructors, one for literals and one for QString, let the nested braces mix plain
    // codes with the structural signs. Neither is explicit, because the inner braces rely on
    // implicit conversion.
    TTreeShape(const char* T, std::initializer_list<TTreeShape> C = {})
        : Text(QString::fromUtf8(T)), Children(C)
    {
    }
    TTreeShape(const QString& T, std::initializer_list<TTreeShape> C = {}) : Text(T), Children(C) {}
};

class SEP3TreeConverterTest : public ConversionTest::ConversionFixture {
protected:
    void SetUp() override
    {
        AddQuarvoDictionariesClassRegistration();
        ConversionFixture::SetUp();
        // Created last, after the dictionary classes are registered and the base fixture is set
        // up. Tests hand out the raw pointer to their converters, which are locals and so end
        // before the fixture releases the tree.
        Tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    }
    // Adds the node first and then its children from left to right, so the tree has the order of
    // the braces. A null parent makes a top node. Nothing is cleared here: a test that builds a
    // second tree has to call Clear first, or both stand side by side.
    void Build(const TTreeShape& Shape, TYClass_QuarvoTreeNode* Parent = nullptr)
    {
        auto* n = Tree->GetItems()->AddChild(Parent, Shape.Text);
        for (const TTreeShape& c : Shape.Children)
            Build(c, n);
    }
    // Walks the whole tree in node order and returns the first exact match, so of two nodes with
    // the same text only the earlier one can be reached. Gives null when there is none, which some
    // tests use to show that a node was removed.
    TYClass_QuarvoTreeNode* Find(const char* Text) const
    {
        for (auto* n = Tree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == QString::fromUtf8(Text)) return n;
        return nullptr;
    }
    QuarvoPtr<TQuarvoTreeSEP3> Tree;
    TLayerStatistic Statistic;
};

TEST_F(SEP3TreeConverterTest, FieldVocabulary)
{
    EXPECT_EQ(MarkerFieldName("B:"), QStringLiteral("Bohrgut"));
    EXPECT_EQ(MarkerFieldName("E:"), QString::fromUtf8("Ergänzungen"));
    EXPECT_EQ(FieldLabel("S3PETRO"), QStringLiteral("Petrografie => "));
    EXPECT_EQ(FieldLabel("S3BSBV"), QString());  // no prefix for drilling method and lime
    EXPECT_EQ(FieldLabel("S3KALK"), QString());
    EXPECT_EQ(FieldOfMarker("R:"), QStringLiteral("S3BOGRP"));
    EXPECT_EQ(FieldOfMarker("E:"), QString());  // no field of its own
    // Only the start of the text counts here: what follows the marker, such as "gr?" with its
    // question mark, does not matter.
    EXPECT_TRUE(HasFieldMarker("F:gr?"));
    EXPECT_FALSE(HasFieldMarker("f:gr"));  // markers are case-sensitive
    EXPECT_FALSE(HasFieldMarker("I:x"));
    EXPECT_EQ(StructDesc(Enum), QStringLiteral("Aufzählung von"));
    EXPECT_EQ(StructDesc(Root), QStringLiteral("Die Beschreibung besteht aus"));
    // A text that is no structural sign comes back unchanged, so callers can pass codes and signs
    // alike.
    EXPECT_EQ(StructDesc("mS"), QStringLiteral("mS"));
}

TEST_F(SEP3TreeConverterTest, ErrataLinesCollectEntriesPerKey)
{
    TSchicht layer;
    // The separator is written only in front of a later entry. The first "a" opens the line "P:a"
    // and its comma is dropped; "b" then adds ",b" and "c" adds "-c", giving "P:a,b-c". A new key
    // starts a line of its own.
    layer.AddErratum("P:", ",", "a");
    layer.AddErratum("P:", ",", "b");
    layer.AddErratum("P:", "-", "c");
    EXPECT_EQ(layer.Errata(), QStringList({"P:a,b-c"}));
    layer.AddErratum("G:", ",", "x");
    EXPECT_EQ(layer.Errata(), QStringList({"P:a,b-c", "G:x"}));
    // A line that only begins with the key is the key's line.
    TSchicht other;
    other.AddErratum("DF:", ",", "1.2");
    // The key is asked for without its colon, and the result is the index of the line, here the
    // first.
    EXPECT_EQ(other.GetWBLinkIndex("DF"), 0);
    // Clear empties the text and the errata lines but keeps the error code, so code that reuses a
    // layer must not count on Fehler being zero afterwards.
    layer.Fehler = 4;
    layer.Schicht = "Gs";
    layer.Clear();
    EXPECT_TRUE(layer.Errata().isEmpty());
    EXPECT_TRUE(layer.Schicht.isEmpty());
    EXPECT_EQ(layer.Fehler, 4);
}

TEST_F(SEP3TreeConverterTest, SubLayerStringsByDirection)
{
    TSchichtList list;
    struct TCase {
        TDirections Direction;
        const char* Key;
        const char* Expected;
    };
    // The direction decides where the key goes: in front with a comma, behind with a comma, in
    // brackets behind the text, or directly in front of the text with no separator at all.
    const TCase cases[] = {
        {Direction_Forward, "lg", "lg,fS,u"},
        {Direction_Backward, "lg", "fS,u,lg"},
        {Direction_ChildUp, "lg(u)", "fS,u(lg(u))"},  // brackets even round a key ending with ")"
        {Direction_ChildDown, "lg", "lgfS,u"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        TSubSchicht* s = list.AddSchicht(c.Key, "fS,u", c.Direction, "S3PETRO");
        EXPECT_EQ(s->LayerType(), ltSubLayer);
        EXPECT_EQ(s->GetSubLayerString(), QString::fromUtf8(c.Expected));
    }
    EXPECT_EQ(list.Count(), 4);
    // Valid indexes run from 0 to 3 here; one past the end throws instead of returning null.
    EXPECT_THROW(list.Item(4), std::out_of_range);
}

TEST_F(SEP3TreeConverterTest, StoredSubLayerNodeComesBackOnce)
{
    Build({Root, {{"lg", {{Attr, {{"fS"}, {"u"}}}}}}});
    TSubSchicht s;
    // Stores a copy of the node with everything below it, which is why the tree can be cleared
    // before the copy is fetched.
    s.SetTreeAndNode(Find("lg"));
    EXPECT_TRUE(s.HasTree());
    Tree->GetItems()->Clear();  // the copy does not hang on the tree
    // Puts the stored copy back into the given tree, which is empty at this point, so the root
    // sign above the node is made anew. The three nodes below "lg" are the attribute group, "fS"
    // and "u".
    auto* n = s.GetTreeAndNode(*Tree);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(s.HasTree());
    EXPECT_EQ(n->ParentNode()->Text(), Root);
    EXPECT_EQ(n->TotalChildCount(), 3);
    // Fetching hands the copy over, so a second call finds nothing and returns null. Callers have
    // to be ready for that.
    EXPECT_EQ(s.GetTreeAndNode(*Tree), nullptr);
}

TEST_F(SEP3TreeConverterTest, ReportTexts)
{
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
    // The separators stand even when all fields are empty, so each field keeps its position. In
    // the filled text further down the stratigraphy comes first, the petrography second, and the
    // remark follows the tenth slash.
    EXPECT_EQ(conv.OrgSchichtText(), QString(10, u'/'));
    const QString heading =
        QString::fromUtf8("Während der Konvertierung nach SEP3 wurden die folgenden Meldungen erstellt:\r\n"
                          "===========================================================================\r\n"
                          "Die originale Schichtbeschreibung lautete:\r\n");
    EXPECT_EQ(conv.GetMessageText({}), heading + QString(10, u'/'));

    conv.Original().Strat = "qh";
    conv.Original().Petro = "G,s";
    conv.Original().Bemerk = "nass";
    conv.SetCurrentField("S3PETRO");
    conv.AddConversionMessage(1857, "yy", conv.ErrList());
    conv.ActList() << "a1";
    conv.KlarList() << "k1";
    // The argument is written ahead of the collected error lines. Sections without lines are left
    // out with their headings, as the call on the fresh converter above shows.
    const QString text = conv.GetMessageText("E0");
    EXPECT_EQ(text, heading + "qh/G,s/////////nass\r\n\r\nerstellte Fehlermeldungen:\r\nE0\r\n" +
                        conv.ErrList().first() + "\r\n\r\nentfernte Klartexte:\r\nk1\r\n\r\n" +
                        QString::fromUtf8("ausgeführte Aktionen:\r\na1"));
    // The plain-text and action lists are reported once; errors stay.
    EXPECT_TRUE(conv.ActList().isEmpty());
    EXPECT_TRUE(conv.KlarList().isEmpty());
    EXPECT_EQ(conv.ErrList().size(), 1);
}

TEST_F(SEP3TreeConverterTest, ConversionMessagesByArgumentForm)
{
    // A message text without a placeholder, set for this test, to reach the forms in which the
    // argument cannot be filled in.
    Texts.Set(9990, "ohne Platzhalter");
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
    conv.SetCurrentField("S3PETRO");
    QStringList l;
    conv.AddConversionMessage(9101, "xy", l);
    // The argument string is split at "|" into the values for the placeholders, and each value
    // that is a structural sign is replaced by its description: "u" stays, the enumeration sign
    // becomes "Aufzählung von".
    conv.AddConversionMessage(9103, "u|" + Enum, l);  // a structural sign is described
    conv.AddConversionMessage(9990, "xy", l);
    // Without a placeholder the argument is put in front with a colon, as for "xy" in the line
    // before. The root sign is no code worth naming, so here it is dropped and the bare text
    // remains.
    conv.AddConversionMessage(9990, Root, l);
    EXPECT_EQ(l.at(0),
              QString::fromUtf8("Petrografie => Der Schlüssel 'xy' beschreibt kein Hauptbestandteil und "
                                "konnte auch keinem anderen Hauptbestandteil als Attribut zugewiesen "
                                "werden."));
    EXPECT_EQ(l.at(1),
              QString::fromUtf8("Petrografie => Der Schlüssel 'u' kann kein Attribut (beschreibendes "
                                "Merkmal) des zu beschreibenden Schlüssels 'Aufzählung von' sein."));
    EXPECT_EQ(l.at(2), QStringLiteral("Petrografie => xy: ohne Platzhalter"));
    EXPECT_EQ(l.at(3), QStringLiteral("Petrografie => ohne Platzhalter"));
}

TEST_F(SEP3TreeConverterTest, TextPreparation)
{
    struct TCase {
        const char* In;
        const char* Out;
    };
    // Outer brackets go only when there are none inside: "(Gs,fS)" loses them, "(a(b))" and
    // "((G,s))" keep them. Semicolons become commas, and separators at either end are cut off, so
    // "-,G,s,-(" shrinks to "G,s". Doubled separators are merged in a single sweep: three commas
    // become two, so later steps can still meet an empty item.
    const TCase normalised[] = {
        {"(Gs,fS)", "Gs,fS"},   {"(a(b))", "(a(b))"},
        {"G;s;u", "G,s,u"},     {"-,G,s,-(", "G,s"},
        {"((G,s))", "((G,s))"}, {"(G,s))", "G,s))"},
        {"G , s", "G,s"},       {"G,,,s", "G,,s"},
        {"G--s", "G-s"},        {"", ""},
    };
    for (const TCase& c : normalised)
        EXPECT_EQ(NormalizeInput(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;

    const QString text = QStringLiteral("G,'sehr fest, (dicht)-grau',s");
    const QString masked = MaskQuotedText(text);
    // The text has three commas and the one inside the quotes is masked. Code that splits at
    // commas, brackets or hyphens therefore cannot cut through a quoted passage, provided the text
    // is unmasked afterwards.
    EXPECT_EQ(masked.count(u','), 2);  // only the separators outside the quotes
    EXPECT_FALSE(masked.contains(u'('));
    EXPECT_FALSE(masked.contains(u' '));
    EXPECT_EQ(UnmaskQuotedText(masked), text);
    // An unbalanced quote masks to the end, and unmasking gives the text back.
    EXPECT_EQ(UnmaskQuotedText(MaskQuotedText("G,'a b,c")), QStringLiteral("G,'a b,c"));
}

TEST_F(SEP3TreeConverterTest, SmallRulesOfTheRepair)
{
    struct TCase {
        const char* In;
        bool Ok;
        const char* Out;
    };
    // The text is changed in place. Comma and point both count as decimal sign, and a half goes to
    // the even neighbour: 12,5 becomes 12 but 13,5 becomes 14. Without a number in front of the
    // percent sign the result is false and the text stays as it was.
    const TCase percentages[] = {
        {"12,5%", true, "12%"}, {"13,5%", true, "14%"}, {"12.4%", true, "12%"},
        {"7%", true, "7%"},     {"x%", false, "x%"},    {"%", false, "%"},
    };
    for (const TCase& c : percentages) {
        QString t = QString::fromUtf8(c.In);
        EXPECT_EQ(WholePercentage(t), c.Ok) << c.In;
        EXPECT_EQ(t, QString::fromUtf8(c.Out)) << c.In;
    }
    // An existing closing bracket is reused and the addition goes in front of it without a
    // separator, so a comma has to come with the added text.
    EXPECT_EQ(BracketJoin("lg(u)", "fS"), QStringLiteral("lg(ufS)"));
    EXPECT_EQ(BracketJoin("lg", "fS"), QStringLiteral("lg(fS)"));
    // Some layer type codes have another code when used as an attribute; an unlisted code comes
    // back unchanged. The split test below meets this mapping in "G(s,lg)", which turns into
    // "G(s,lw)".
    EXPECT_EQ(AttributeCodeMap("lg"), QStringLiteral("lw"));
    EXPECT_EQ(AttributeCodeMap("en"), QStringLiteral("enl"));
    EXPECT_EQ(AttributeCodeMap("xyz"), QStringLiteral("xyz"));
}

TEST_F(SEP3TreeConverterTest, TreesWrittenAsText)
{
    struct TCase {
        TTreeShape Tree;
        const char* Text;
    };
    // Each sign has its own form in the text: an enumeration joins its children with commas, a
    // transition with a hyphen, and an attribute group puts brackets round them. The root adds
    // nothing, so a lone root gives the empty text.
    const TCase cases[] = {
        {{Root, {{Enum, {{"Gs"}, {"fS"}}}}}, "Gs,fS"},
        {{Root, {{"mS", {{Attr, {{Enum, {{"Gs"}, {"fS"}}}}}}}}}, "mS(Gs,fS)"},
        {{Root, {{Enum, {{"G"}, {Trans, {{"mS"}, {"gS"}}}}}}}, "G,mS-gS"},
        {{Root, {{"mS", {{Attr, {{"u"}}}}}}}, "mS(u)"},
        {{Root, {{"mS", {{Attr}}}}}, "mS"},  // an empty attribute group disappears
        {{Root, {{Trans, {{"mS"}, {"gS"}}}}}, "mS-gS"},
        {{Root, {{Enum, {{"G", {{Attr, {{Trans, {{"s"}, {"u"}}}}}}}, {"x"}}}}}, "G(s-u),x"},
        {{Root}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Tree->GetItems()->Clear();
        Build(c.Tree);
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        EXPECT_EQ(conv.TreeToText(), QString::fromUtf8(c.Text));
    }
    // A start node writes only its subtree.
    Tree->GetItems()->Clear();
    // The same "mS" subtree hangs beside a "G" here, and "G" must not turn up in the text written
    // from "mS".
    Build({Root, {{Enum, {{"G"}, {"mS", {{Attr, {{Enum, {{"u"}, {"t"}}}}}}}}}}});
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
    EXPECT_EQ(conv.TreeToText(Find("mS")), QStringLiteral("mS(u,t)"));
}

TEST_F(SEP3TreeConverterTest, StratigraphyAttributesMergeIntoTheCode)
{
    struct TCase {
        const char* Attribute;
        bool Merged;
    };
    // A fitting attribute moves into the text of the code and its group is removed: "S:jo" with
    // "u" becomes "S:jo(u)". The refused values mark the limits, for 3 and 2b are taken while 0
    // and 2d stay behind as ordinary attributes.
    const TCase cases[] = {{"u", true},   {"3", true},  {"2b", true}, {"VH2", true},
                           {"ms", false}, {"0", false}, {"2d", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Attribute);
        Tree->GetItems()->Clear();
        Build({Root, {{"S:jo", {{Attr, {{c.Attribute}}}}}}});
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        conv.MergeStratAttributes();
        // Reached by position and not with Find, because the text of the node is the very thing
        // that changes.
        auto* n = Tree->GetItems()->GetFirstNode()->GetFirstChild();
        if (c.Merged) {
            EXPECT_EQ(n->Text(), "S:jo(" + QString::fromUtf8(c.Attribute) + ")");
            EXPECT_FALSE(n->HasChildren());
        } else {
            EXPECT_EQ(n->Text(), QStringLiteral("S:jo"));
            EXPECT_TRUE(n->HasChildren());
        }
    }
}

TEST_F(SEP3TreeConverterTest, CodeConversionKeepsMarkerAndQuestionMark)
{
    auto transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
    ConversionTest::AddPhrases(*transformer, "CODE", "CODE", "S3FARBE", {{"braun", "br"}, {"hell", "hl"}});
    // The petrography has a dictionary of its own, so a colour is found only if the marker
    // overrides the current field.
    ConversionTest::AddPhrases(*transformer, "CODE", "CODE", "S3PETRO", {{"Kies", "G"}});
    struct TCase {
        const char* Field;
        const char* In;
        const char* Out;
        bool Converted;
    };
    // The marker and the question mark are taken off before the search and put back afterwards.
    // "F:braun?" is looked up as "braun" in the colour dictionary although the current field is
    // the petrography, and "br" returns as "F:br?".
    const TCase cases[] = {
        {"S3PETRO", "F:braun?", "F:br?", true},          // whole code, marker's field
        {"S3FARBE", "F:hellbraun?", "F:hellbr?", true},  // in parts, colours only
        {"S3PETRO", "F:blau?", "F:blau?", false},        // not at all
        {"S3PETRO", "Z:braun?", "Z:braun?", false},      // the marker's field has no dictionary
        {"S3PETRO", "Kies?", "G?", true},
        {"S3PETRO", "G:>!Kies", "G:Kies", false},  // kept from conversion, mark removed
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.In);
        Tree->GetItems()->Clear();
        Build({Root, {{c.In}}});
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, transformer.get(), false);
        conv.SetCurrentField(c.Field);
        // The result tells whether a code was converted, not whether the text changed: "G:>!Kies"
        // returns false although its ">!" is gone. The action list follows the same rule and gets
        // a line only for a conversion.
        EXPECT_EQ(conv.ConvertTreeCodes(), c.Converted);
        EXPECT_EQ(Tree->GetItems()->GetFirstNode()->GetFirstChild()->Text(), QString::fromUtf8(c.Out));
        EXPECT_EQ(conv.ActList().size(), c.Converted ? 1 : 0);
    }
    // Without a transformer nothing changes.
    Tree->GetItems()->Clear();
    Build({Root, {{"Kies"}}});
    TSEP3TreeConverter bare(Tree.get(), &Statistic, nullptr, nullptr, false);
    bare.SetCurrentField("S3PETRO");
    EXPECT_FALSE(bare.ConvertTreeCodes());
    EXPECT_EQ(Find("Kies")->Text(), QStringLiteral("Kies"));
}

// A check that reports what the test scripts, looking the node up by text.
class TScriptedCheck {
public:
    TScriptedCheck(TQuarvoTreeSEP3& T, std::vector<std::pair<QString, int>> Steps) : FTree(T), FSteps(Steps)
    {
    }
    // Counts the checks and is also the index of the next step, so tests can read from it how
    // often the repair loop asked.
    int Calls = 0;
    // Repeats the steps from the start, so the check never passes. Without it, the calls after the
    // last step report error 0 and no node.
    bool Alternate = false;
    TYClass_QuarvoTreeNode* operator()(TTY_ValidInfo& Info)
    {
        size_t i = size_t(Calls++);
        if (Alternate) i %= FSteps.size();
        if (i >= FSteps.size()) {
            Info.ErrorNumber = 0;
            return nullptr;
        }
        Info.ErrorNumber = FSteps[i].second;
        for (auto* n = FTree.GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == FSteps[i].first) return n;
        // When the scripted node is no longer in the tree, the error is still reported, now at the
        // first node, so a step never counts as passed just because a repair removed its node.
        return FTree.GetItems()->GetFirstNode();
    }

private:
    TQuarvoTreeSEP3& FTree;
    std::vector<std::pair<QString, int>> FSteps;
};

TEST_F(SEP3TreeConverterTest, RepairsByErrorNumber)
{
    struct TCase {
        const char* Field;
        TTreeShape Start;
        const char* Node;
        int Error;
        const char* Text;  // the tree written after one repair and a passing check
        int Errors;
    };
    // The same error can be repaired in one field and only reported in another. Error 4018 turns
    // "qh-jo" into the enumeration "qh,jo" in the stratigraphy, but "G-u" in the petrography keeps
    // its transition and gets an error line. Likewise 4080 drops the number "2.5" in S3BSBG and
    // leaves it in S3PETRO.
    const TCase cases[] = {
        {"S3PETRO", {Root, {{"G", {{Attr, {{"12,5%"}}}}}}}, "12,5%", 4014, "G(12%)", 0},
        {"S3PETRO", {Root, {{"G", {{Attr, {{"13,5%"}}}}}}}, "13,5%", 4014, "G(14%)", 0},
        {"S3PETRO", {Root, {{"G", {{Attr, {{"x%"}}}}}}}, "x%", 4014, "G(x%)", 1},
        {"S3STRAT", {Root, {{Trans, {{"qh"}, {"jo"}}}}}, "jo", 4018, "qh,jo", 0},
        {"S3PETRO", {Root, {{Trans, {{"G"}, {"u"}}}}}, "u", 4018, "G-u", 1},
        {"S3PETRO", {Root, {{Enum, {{"G"}, {"u3"}}}}}, "u3", 4022, "G,u", 0},
        {"S3BSBG", {Root, {{Enum, {{"G"}, {"2.5"}}}}}, "2.5", 4080, "G", 0},
        {"S3PETRO", {Root, {{Enum, {{"G"}, {"2.5"}}}}}, "2.5", 4080, "G,2.5", 1},
        {"S3PETRO", {Root, {{"u"}}}, "u", 4031, "u", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Tree->GetItems()->Clear();
        Build(c.Start);
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        conv.SetCurrentField(c.Field);
        TScriptedCheck check(*Tree, {{QString::fromUtf8(c.Node), c.Error}});
        // Passed by reference, so the loop advances this very object. With a copy inside the
        // converter, Calls would stay 0 here.
        conv.SetSyntaxChecker(std::ref(check));
        // The script fails once and then passes. The result is the error of the last check, so it
        // is 0 even where the repair could do no more than add an error line.
        EXPECT_EQ(conv.RepairLayerSyntax(conv.Hauptschicht()), 0);
        EXPECT_EQ(conv.ErrList().size(), c.Errors);
        EXPECT_EQ(conv.TreeToText(), QString::fromUtf8(c.Text));
    }
}

TEST_F(SEP3TreeConverterTest, RepairLoopEnds)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_ObjectConvertOptions>();
    options->SetHandleIncompleteTexts(true);
    {
        // The same node and error twice: the loop stops and leaves the tree.
        Build({Root, {{Enum, {{"G"}, {"yy"}}}}});
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        conv.SetCurrentField("S3PETRO");
        // Three failing steps are offered but only two may be used. The second answer equals the
        // first in node and number, which tells the loop that its repair had no effect.
        TScriptedCheck check(*Tree, {{"yy", 1857}, {"yy", 1857}, {"yy", 1857}});
        conv.SetSyntaxChecker(std::ref(check));
        EXPECT_EQ(conv.RepairLayerSyntax(conv.Hauptschicht()), 1857);
        EXPECT_EQ(check.Calls, 2);
        EXPECT_NE(Find("yy"), nullptr);
        EXPECT_EQ(conv.ErrList().size(), 1);
    }
    {
        // With incomplete texts handled the code is removed, and its empty
        // enumeration with it.
        Tree->GetItems()->Clear();
        Build({Root, {{"G", {{Attr, {{Enum, {{"yy"}}}}}}}}});
        TSEP3TreeConverter conv(Tree.get(), &Statistic, options.get(), nullptr, false);
        conv.SetCurrentField("S3PETRO");
        TScriptedCheck check(*Tree, {{"yy", 1857}, {"yy", 1857}});
        conv.SetSyntaxChecker(std::ref(check));
        EXPECT_EQ(conv.RepairLayerSyntax(conv.Hauptschicht()), 0);
        EXPECT_EQ(Find("yy"), nullptr);
        EXPECT_EQ(conv.ActList().size(), 1);
        // An attribute group without content would not show in this text, since groups without
        // children are written as nothing; only the bare "G" is left.
        EXPECT_EQ(conv.TreeToText(), QStringLiteral("G"));
    }
    {
        // Two errors that alternate never repeat the previous check; the
        // cap ends the loop with an error line.
        Tree->GetItems()->Clear();
        Build({Root, {{Enum, {{"G"}, {"a"}, {"b"}}}}});
        TSEP3TreeConverter conv(Tree.get(), &Statistic, options.get(), nullptr, false);
        conv.SetCurrentField("S3PETRO");
        // The two errors sit at different nodes, so comparing with the previous check alone never
        // ends the loop. As the script also never passes, only the cap on the number of rounds
        // can.
        TScriptedCheck check(*Tree, {{"a", 4025}, {"b", 4055}});
        check.Alternate = true;
        conv.SetSyntaxChecker(std::ref(check));
        const int e = conv.RepairLayerSyntax(conv.Hauptschicht());
        // Which of the two errors comes last depends on where the cap falls, so the test accepts
        // either and only demands fewer than 100 checks.
        EXPECT_TRUE(e == 4025 || e == 4055);
        EXPECT_LT(check.Calls, 100);
        EXPECT_NE(Find("a"), nullptr);
        EXPECT_NE(Find("b"), nullptr);
    }
}

TEST_F(SEP3TreeConverterTest, ConversionListLines)
{
    // Fields are counted from 0 and separated by "|". Five fields are filled here, so setting
    // field 8 first adds the empty fields 5 to 7. The other fields keep their values.
    EXPECT_EQ(SetConversionListField("a|b|c|d|e", 8, "2"), QStringLiteral("a|b|c|d|e||||2"));
    EXPECT_EQ(SetConversionListField("a|b|c|d|", 1, "x"), QStringLiteral("a|x|c|d|"));
    EXPECT_EQ(SetConversionListField("a", 0, "z"), QStringLiteral("z"));

    // Each line begins with its code. In mode 0 below, "G2" is split into the code "G" and the
    // number 2, which lands behind K1. "S" and "u" have no digit and get 3, behind k7 and K4. The
    // line of "t" has its third field filled and gets no number, and "z" has no line at all, so it
    // is passed over.
    const QStringList list = {"G|||K1||", "S|||||||k7|", "fS|grp|||", "u|||K4|", "t||x|K5|"};
    Build({Root, {{Enum, {{"G2"}, {"S"}, {"fS", {{Attr, {{Enum, {{"u"}, {"t"}}}}}}}, {"z"}}}}});
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
    QStringList found;
    std::vector<std::pair<QString, QStringList>> groups;
    conv.GetFELTText(found, groups, list, 0);
    EXPECT_EQ(found, QStringList({"G|||K1|2|", "S|||||||k7|3", "u|||K4|3", "t||x|K5|"}));
    // The line of "fS" names a group, so it is not among the found lines. It opens the group "grp"
    // instead, which collects the lines of its attributes "u" and "t"; these two are also listed
    // on their own.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].first, QStringLiteral("grp"));
    EXPECT_EQ(groups[0].second, QStringList({"u|||K4|3", "t||x|K5|"}));

    // Mode 1 copies the lines unchanged and forms no groups. "G2" is not cut into code and number
    // here and so matches no line. Both result lists still hold the first call's entries when
    // passed in, and are replaced, not extended.
    conv.GetFELTText(found, groups, list, 1);
    EXPECT_EQ(found, QStringList({"S|||||||k7|", "fS|grp|||", "u|||K4|", "t||x|K5|"}));
    EXPECT_TRUE(groups.empty());
}

}  // namespace

// ---- Through the real parser and check, on small fixture dictionaries ----

#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

namespace {

// Fills the dictionaries and transformers in the constructor, so they stand before the body of a
// test runs. GoogleTest makes a new fixture object for each test, so no test sees another one's
// tree, statistic or codes.
class SEP3PassesTest : public DictionariesTest::TCodedContentFixture {
protected:
    SEP3PassesTest()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoClasses();
        // Main components (option 2) take the secondary parts (type 2) as
        // attributes and form transitions (10) with each other.
        auto& petro = Dic("S3PETRO", {"G", "S", "U", "mS", "fS", "Lc", "UE", "Sst", "s", "u", "g", "h", "t"});
        AddType(petro, 1, "PetH_", SEP3Type::OptionMainComponent);
        AddType(petro, 2, "Neben_");
        AddType(petro, 29, "Fels_", SEP3Type::OptionMainComponent);
        for (const char* c : {"G", "S", "U", "mS", "fS", "Lc", "UE"})
            Types(petro, c, {1}, {10}, {2});
        // "Sst" is a main component like the others but also of type 29, which keeps it from being
        // replaced by a main rock taken from the genesis.
        Types(petro, "Sst", {1, 29}, {10}, {2});
        for (const char* c : {"s", "u", "g", "h", "t"})
            Types(petro, c, {2}, {}, {});
        // Lets "G" carry a number, which is what allows "qn3,G" to become "G3" in the conversion
        // table below.
        Code(petro, "G")->SetTranslateNumberType(dctnu_Anteil1);
        AllowNumbers(petro);
        auto& genes = Dic("S3GENES", {"bo", "f", "gl"});
        AddType(genes, 1, "Genese_", SEP3Type::OptionMainComponent);
        AddType(genes, 5, "Genese_PG", SEP3Type::OptionMainComponent);
        Types(genes, "bo", {1}, {}, {});
        Types(genes, "f", {1}, {}, {});
        // The extra type 5 sets "gl" apart from "f": only "gl" may move from the genesis into the
        // petrography as "G:gl".
        Types(genes, "gl", {1, 5}, {}, {});
        auto& strat = Dic("S3STRAT", {"qh", "jo"});
        AddType(strat, 1, "Strat_", SEP3Type::OptionMainComponent);
        // Different transition groups: "qh-jo" is refused with 4018.
        Types(strat, "qh", {1}, {10}, {});
        Types(strat, "jo", {1}, {11}, {});
        auto& colour = Dic("S3FARBE", {"gr", "br"});
        AddType(colour, 1, "Farbe_", SEP3Type::OptionMainComponent);
        Types(colour, "gr", {1}, {}, {});
        Types(colour, "br", {1}, {}, {});
        auto& lime = Dic("S3KALK", {"k0", "k2"});
        AddType(lime, 1, "Grad_Kalk", SEP3Type::OptionMainComponent);
        Types(lime, "k0", {1}, {}, {});
        Types(lime, "k2", {1}, {}, {});
        // The remaining fields need a dictionary too, but no test looks at their codes, so one
        // main component each is enough.
        for (const char* d : {"S3ZUSAT", "S3BSBG", "S3BSBV", "S3BOGRP"}) {
            auto& other = Dic(d, {"x1"});
            AddType(other, 1, "Haupt", SEP3Type::OptionMainComponent);
            Types(other, "x1", {1}, {}, {});
        }
        // Type 86 opens a sub-layer; "lg" is also a lens of kind A, "ln" of
        // no kind the sub-layer code knows.
        auto& sart = Dic("S3SART", {"lg", "ln", "c", "c2", "C"});
        AddType(sart, SEP3Type::LayerType, "Sart_");
        AddType(sart, 87, "Sart_A");
        Types(sart, "lg", {SEP3Type::LayerType, 87}, {}, {});
        for (const char* c : {"ln", "c", "c2", "C"})
            Types(sart, c, {SEP3Type::LayerType}, {}, {});

        Tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        Tree->SetLookup(&Lookup);
        Transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
        ConversionTest::AddPhrases(*Transformer, "PHRASE", "CODE", "S3PETRO",
                                   {{"Kies", "G"}, {"sandig", "s"}, {"schluffig", "u"}});
        // A second set whose input is the field CODE. "Kies" is replaced as a phrase in the text,
        // while "Ki" is a code that is converted once it is a node of the tree.
        ConversionTest::AddPhrases(*Transformer, "CODE", "CODE", "S3PETRO", {{"Ki", "G"}});
    }
    // Both passes over one field, as the object converter runs them.
    QString Convert(TSEP3TreeConverter& Conv, const char* Field, const QString& Text)
    {
        Conv.CreateTreeSEP1SEP3Prepare(QString::fromLatin1(Field), Text, 0, 10);
        const QString prepared = Conv.Hauptschicht().Schicht;
        // Taken between the passes, because the modify pass works on the same main layer; the
        // tests thus see the entries that the prepare pass wrote.
        Errata = Conv.Hauptschicht().Errata();
        Conv.CreateTreeSEP1SEP3Modify(QString::fromLatin1(Field), prepared, 0, 10);
        return Conv.Hauptschicht().Schicht;
    }
    // The SEP3 check passes the text.
    int CheckError(const char* Field, const QString& Text)
    {
        // A tree of its own, so checking a result does not disturb the nodes that a converter
        // under test still works on. The depths 0 and 10 are those of Convert, so both judge
        // numbers by the same layer.
        auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        tree->SetLookup(&Lookup);
        TTY_ValidInfo info;
        info.InLayerTop = 0;
        info.InLayerBottom = 10;
        tree->CheckSyntax(QString::fromLatin1(Field), false, Text, info);
        return info.ErrorNumber;
    }
    QuarvoPtr<TQuarvoTreeSEP3> Tree;
    QuarvoPtr<TYClass_SvzCodeTransformer> Transformer;
    TLayerStatistic Statistic;
    QStringList Errata;
};

TEST_F(SEP3PassesTest, LayerTextsBecomeSEP3)
{
    struct TCase {
        const char* Field;
        const char* In;
        const char* Out;
        std::vector<const char*> Errata;
        int Error;  // the statistics' error code after the modify pass
    };
    // In "G,s" the secondary part finds the main component before it and becomes its attribute,
    // hence "G(s)". Quoted text and items of another field leave the petrography and reach the
    // errata under their marker: "G,S:qh,s" gives "G(s)" and "S:qh". A code that stays unknown,
    // such as "yy", empties the whole result and leaves 1857 in the statistic.
    const TCase cases[] = {
        {"S3PETRO", "G,s", "G(s)", {}, 0},
        {"S3PETRO", "G,s,u", "G(s,u)", {}, 0},
        {"S3PETRO", "Kies, sandig", "G(s)", {}, 0},
        {"S3PETRO", "(G,s)", "G(s)", {}, 0},
        {"S3PETRO", "Ki;u", "G(u)", {}, 0},
        {"S3PETRO", "G,'sehr fest'", "G", {"E:sehr fest"}, 0},
        {"S3PETRO", "G,s,yy", "", {}, 1857},
        {"S3PETRO", "qn3,G", "G3", {}, 0},   // the quantifier goes to the code that takes a number
        {"S3PETRO", "G,s2", "G(s)", {}, 0},  // a trailing quantifier digit is removed
        {"S3STRAT", "qh-jo", "qh,jo", {}, 0},
        {"S3GENES", "gl", "gl", {}, 0},
        {"S3PETRO", "G,S:qh,s", "G(s)", {"S:qh"}, 0},
        {"S3PETRO", "G,k2", "G", {"K:k2"}, 0},
        {"S3PETRO", "", "", {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.In);
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
        EXPECT_EQ(Convert(conv, c.Field, QString::fromUtf8(c.In)), QString::fromUtf8(c.Out));
        QStringList errata;
        for (const char* e : c.Errata)
            errata << QString::fromUtf8(e);
        EXPECT_EQ(Errata, errata);
        // The statistic is not reset between the cases, so the zeros after the "yy" case show that
        // each conversion sets the code anew.
        EXPECT_EQ(Statistic.HSErrCode, c.Error);
        EXPECT_EQ(conv.ErrList().isEmpty(), c.Error == 0) << conv.ErrList().join(u'\n').toStdString();
        if (c.Error == 0) EXPECT_EQ(CheckError(c.Field, QString::fromUtf8(c.Out)), 0);
    }
}

TEST_F(SEP3PassesTest, SinglePassAndModifyOnly)
{
    struct TCase {
        const char* Field;
        const char* In;
        const char* Out;
    };
    const TCase cases[] = {
        {"S3PETRO", "Kies, sandig", "G(s)"},
        {"S3PETRO", "G,'fest'", "G"},
        {"S3STRAT", "qh-jo", "qh,jo"},
        {"S3PETRO", "G,yy", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.In);
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
        conv.CreateTreeSEP1SEP3(QString::fromLatin1(c.Field), QString::fromUtf8(c.In), 0, 10);
        EXPECT_EQ(conv.Hauptschicht().Schicht, QString::fromUtf8(c.Out));
    }
    // The code conversion alone, as the other schema conversions use it.
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    // Works on codes alone and does not regroup: "Ki" becomes "G", but "s" stays beside it, where
    // the full conversion would give "G(s)".
    EXPECT_EQ(conv.CreateTreeSEPModify("S3PETRO", "Ki,s"), QStringLiteral("G,s"));
}

TEST_F(SEP3PassesTest, ReportsOfAConversion)
{
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    Convert(conv, "S3PETRO", "Kies, sandig");
    EXPECT_EQ(Statistic.MainRock, QStringLiteral("G"));
    EXPECT_TRUE(Statistic.PetCodes.contains(QStringLiteral("G")));
    // Fetched once and kept, because building the report clears the action list, and both texts
    // searched for below come from that list.
    const QString report = conv.GetMessageText({});
    EXPECT_TRUE(
        report.contains(QStringLiteral("Petrografie => Der Text Kies wurde durch den Code 'G' ersetzt")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(
        QString::fromUtf8("Petrografie => Das Attribut 's' wurde dem Begriff 'G' zugeordnet.")))
        << report.toStdString();

    // An unknown code is reported with the field's label.
    TSEP3TreeConverter bad(Tree.get(), &Statistic, nullptr, nullptr, false);
    Convert(bad, "S3PETRO", "G,yy");
    ASSERT_EQ(bad.ErrList().size(), 1);
    EXPECT_TRUE(bad.ErrList().first().startsWith(QStringLiteral("Petrografie => yy")));
}

TEST_F(SEP3PassesTest, MainRockFromTheGenesis)
{
    struct TCase {
        const char* Petro;
        const char* Genese;
        bool Result;
        const char* PetroOut;
        const char* GeneseOut;
    };
    // The genesis "bo" puts "Lc,h" in front of "Gs". In "G,h" the "h" is already present, so only
    // "Lc" is added. The genesis "gl" replaces the petrography by "G:gl" and leaves the genesis,
    // so "gl,f" keeps just "f".
    const TCase cases[] = {
        {"Gs", "bo", true, "Lc,h;Gs", "bo"},  // a soil genesis stays in the genesis
        {"G,h", "bo", true, "Lc;G,h", "bo"}, {"KA", "gl,f", true, "G:gl", "f"}, {"", "gl", true, "G:gl", ""},
        {"G;s", "gl", false, "G;s", "gl"},  // a petrography with ";" stays
        {"Sst", "gl", false, "Sst", "gl"},  // a rock code of type 29 stays
        {"G", "f", false, "G", "f"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Petro);
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        QString petro = QString::fromUtf8(c.Petro);
        QString genese = QString::fromUtf8(c.Genese);
        // Both strings are input and output. When the result is false they are unchanged and no
        // action line is written.
        EXPECT_EQ(conv.ExtractPetroFromGenese(petro, genese), c.Result);
        EXPECT_EQ(petro, QString::fromUtf8(c.PetroOut));
        EXPECT_EQ(genese, QString::fromUtf8(c.GeneseOut));
        EXPECT_EQ(conv.ActList().size(), c.Result ? 1 : 0);
    }
}

TEST_F(SEP3PassesTest, BadInputIsConvertedOrReported)
{
    // Every repair checks the whole tree again, so many repairs stay short.
    QString repairs;
    for (int i = 0; i < 60; ++i)
        repairs += QStringLiteral("G,s,");
    // The first two texts are 10,000 characters long, one a single unknown code and one nearly all
    // quotation. The others have open or surplus brackets, an open quote, or nothing but
    // separators.
    const QString texts[] = {QString(10000, u'y'),
                             "G,'" + QString(9996, u'a') + "'",
                             repairs,
                             "G(s,(u",
                             "G,s))(",
                             "G,'offen",
                             "'",
                             "((((",
                             "F:,,;;--",
                             "G-",
                             "-"};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.left(40).toStdString());
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
        const QString out = Convert(conv, "S3PETRO", t);
        // An empty result is accepted as a refusal. Anything that is written has to pass a
        // separate syntax check, whatever the input was.
        if (!out.isEmpty()) EXPECT_EQ(CheckError("S3PETRO", out), 0) << out.toStdString();
        // Run on the same converter without clearing it, so the single pass also has to cope with
        // what the two passes left behind. Its result is not compared; it only has to return.
        conv.CreateTreeSEP1SEP3("S3PETRO", t, 0, 10);
    }
    // A field whose dictionary is not registered converts to the empty text.
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    EXPECT_EQ(Convert(conv, "S3NICHTDA", "G,s"), QString());
}

// The tree of one field after the split, written as text.
TEST_F(SEP3PassesTest, SubLayersSplitOffTheirCodes)
{
    struct TCase {
        const char* In;
        const char* Rest;  // the main layer's tree after the split
        std::vector<const char*> Keys;
        std::vector<const char*> Texts;
    };
    const TCase cases[] = {
        {"G,s,lg,s,u", "G,s", {"lg"}, {"s,u"}},          // the items after the code, up to the end
        {"G,lg,s,ln,u", "G", {"lg", "ln"}, {"s", "u"}},  // ... up to the next layer type
        {"S,lg(s,u)", "S", {"lg"}, {"s,u"}},             // the code's own description
        {"G(s,lg)", "G(s,lw)", {}, {}},                  // nested: the attribute's code, not split off
        {"c,G,s", "c,G,s", {}, {}},                      // lime codes stay
        {"G,c2", "G,c2", {}, {}},
        {"C,G", "C,G", {}, {}},       // a leading "C" is the rock
        {"G,lg", "", {"lg"}, {"G"}},  // the item before it
        {"lg", "lg", {}, {}},         // nothing describes it: it stays
        // A depth inside the layer becomes a lens with the items up to the
        // next layer type.
        {"G,1.2-1.5,s,lg,u", "G", {"lg", "lg"}, {"1.2-1.5,s", "u"}},
        {"G,2.5,s", "G", {"lg"}, {"2.5-2.5,s"}},
        {"G,12.5,s", "G,12.5,s", {}, {}},  // outside the layer (0 to 10): no lens
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.In);
        // The number of sub-layers is compared with this case alone, so the counters must start
        // from zero.
        Statistic.Reset();
        TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, nullptr, false);
        conv.SetCurrentField("S3PETRO");
        Tree->GetItems()->Clear();
        // Parsed directly, without the prepare and modify passes. The main layer therefore keeps
        // its plain list and "G,s,lg,s,u" leaves "G,s", not "G(s)".
        Tree->CreateTreeSEP3("S3PETRO", QString::fromUtf8(c.In), 0, 10, false);
        conv.SplitSubLayers();
        EXPECT_EQ(conv.TreeToText(), QString::fromUtf8(c.Rest));
        // Has to stop the test on a mismatch, since the loop below uses the count as an index into
        // the expected keys and texts.
        ASSERT_EQ(conv.SubLayerCount(), int(c.Keys.size()));
        for (int k = 0; k < conv.SubLayerCount(); ++k) {
            EXPECT_EQ(conv.GetSubLayer(k)->SARTKey, QString::fromUtf8(c.Keys[size_t(k)]));
            EXPECT_EQ(conv.GetSubLayer(k)->Schicht, QString::fromUtf8(c.Texts[size_t(k)]));
        }
        EXPECT_EQ(Statistic.SubLayerCnt, conv.SubLayerCount());
        EXPECT_EQ(conv.ActList().size(), conv.SubLayerCount());
    }
}

TEST_F(SEP3PassesTest, SubLayersAreConvertedLikeLayers)
{
    Statistic.Reset();
    TSEP3TreeConverter conv(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    // Three sub-layers come from one text: the depth range takes "s" and becomes a lens, "lg"
    // takes "u", and "ln" takes "t". Only "G" is left for the main layer.
    EXPECT_EQ(Convert(conv, "S3PETRO", "G,1.2-1.5,s,lg,u,ln,t"), QStringLiteral("G"));
    ASSERT_EQ(conv.SubLayerCount(), 3);
    // The main layer's report is taken before the sub-layers clear the lists.
    EXPECT_TRUE(conv.GetMessageText({}).contains(QStringLiteral("Am Code 'lg' wurde eine Subschicht")));
    conv.MakeSublayers(0, 10);
    struct TExpected {
        const char* Key;
        const char* Original;
        const char* Schicht;
        std::vector<const char*> Errata;
    };
    // A lens of kind A takes the main rock; any other kind the code "UE".
    const TExpected expected[] = {
        {"lg", "1.2-1.5,s", "G(s)", {"DF:1.2", "DT:1.5"}}, {"lg", "u", "G(u)", {}}, {"ln", "t", "UE(t)", {}}};
    // The depth of the first lens leaves its text and goes to the errata as "DF:1.2" and "DT:1.5",
    // while Original still shows the text as it was split off.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const TSubSchicht* sub = conv.GetSubLayer(k);
        EXPECT_EQ(sub->SARTKey, QString::fromUtf8(expected[k].Key));
        EXPECT_EQ(sub->Original, QString::fromUtf8(expected[k].Original));
        EXPECT_EQ(sub->Fehler, 0) << sub->FehlerText.toStdString();
        EXPECT_EQ(sub->Schicht, QString::fromUtf8(expected[k].Schicht));
        QStringList errata;
        for (const char* e : expected[k].Errata)
            errata << QString::fromUtf8(e);
        EXPECT_EQ(sub->Errata(), errata);
    }
    EXPECT_EQ(Statistic.SubLayerCnt, 3);
    // Converted and failed sub-layers are counted separately: 3 and 0 here, 0 and 1 for the
    // failing text below.
    EXPECT_EQ(Statistic.succSubLayerCnt, 3);
    EXPECT_EQ(Statistic.ErrSubLayerCnt, 0);

    // A sub-layer that does not convert keeps its text and reports why.
    Statistic.Reset();
    TSEP3TreeConverter other(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    // The main layer converts although its sub-layer will fail; the error then belongs to the
    // sub-layer alone.
    EXPECT_EQ(Convert(other, "S3PETRO", "G,ln,yy"), QStringLiteral("G"));
    other.MakeSublayers(0, 10);
    ASSERT_EQ(other.SubLayerCount(), 1);
    const TSubSchicht* bad = other.GetSubLayer(0);
    EXPECT_EQ(bad->Fehler, 1857);
    EXPECT_EQ(bad->Schicht, QStringLiteral("yy"));
    EXPECT_EQ(bad->FehlerTyp, QStringLiteral("P-Fehler (SART)"));
    EXPECT_TRUE(bad->FehlerText.contains(QStringLiteral("yy")));
    EXPECT_TRUE(bad->GetMessageText().contains(bad->FehlerText));
    EXPECT_EQ(Statistic.SubSchichtError.size(), 1);
    EXPECT_EQ(Statistic.succSubLayerCnt, 0);
    EXPECT_EQ(Statistic.ErrSubLayerCnt, 1);
}

TEST_F(SEP3PassesTest, SubLayerPermissionAndInterpretation)
{
    // Without sub-layer extraction the field keeps its source text.
    auto options = TY_Quarvo::CreateRoot<TYClass_ObjectConvertOptions>();
    options->SetExtractSublayers(false);
    TSEP3TreeConverter kept(Tree.get(), &Statistic, options.get(), Transformer.get(), false);
    kept.CreateTreeSEP1SEP3Prepare("S3PETRO", "G,lg,s", 0, 10);
    EXPECT_TRUE(kept.Hauptschicht().Schicht.isEmpty());
    // The flag tells an intentionally empty result from a failed one: the source text of this
    // field is to be kept. There is one flag for each field, and the genesis below leaves its own
    // unset.
    EXPECT_TRUE(kept.Original().KeepPetro);
    EXPECT_EQ(kept.SubLayerCount(), 0);
    EXPECT_TRUE(kept.ActList().last().endsWith(QStringLiteral("ohne Konvertierung übernommen.")));
    // A field without sub-layers is converted as always.
    kept.CreateTreeSEP1SEP3Prepare("S3GENES", "gl", 0, 10);
    EXPECT_EQ(kept.Hauptschicht().Schicht, QStringLiteral("gl"));
    EXPECT_FALSE(kept.Original().KeepGenes);

    // The interpretation pass counts nothing.
    Statistic.Reset();
    TSEP3TreeConverter interpreted(Tree.get(), &Statistic, nullptr, Transformer.get(), true);
    // The sub-layers are still split off and converted; the last constructor argument only keeps
    // them out of the counters.
    Convert(interpreted, "S3PETRO", "G,lg,s,ln,t");
    interpreted.MakeSublayers(0, 10);
    EXPECT_EQ(interpreted.SubLayerCount(), 2);
    EXPECT_EQ(Statistic.SubLayerCnt + Statistic.succSubLayerCnt + Statistic.ErrSubLayerCnt, 0);

    // The single pass splits too, and the stored copy is used once.
    TSEP3TreeConverter single(Tree.get(), &Statistic, nullptr, Transformer.get(), false);
    single.CreateTreeSEP1SEP3("S3PETRO", "S,lg(s,u)", 0, 10);
    EXPECT_EQ(single.Hauptschicht().Schicht, QStringLiteral("S"));
    ASSERT_EQ(single.SubLayerCount(), 1);
    // A code with its own description in brackets leaves a stored subtree behind. MakeSublayers
    // uses it up, and since "lg" is a lens of kind A, the main rock "S" takes the attributes:
    // "S(s,u)".
    EXPECT_TRUE(single.GetSubLayer(0)->HasTree());
    single.MakeSublayers(0, 10);
    EXPECT_FALSE(single.GetSubLayer(0)->HasTree());
    EXPECT_EQ(single.GetSubLayer(0)->Schicht, QStringLiteral("S(s,u)"));
}

}  // namespace
