/*
 * Turns a layer-description text into a tree of nodes, or into a flat list of the same nodes, and
 * looks up what each node's text means in the dictionaries. BuildSEP3 rewrites the text with
 * marker characters, the splitter cuts it into parse nodes from a reusable pool, the reshaping
 * turns attribute operators into attribute groups, and the result is copied out before the pool
 * takes its nodes back. The lookup and walking methods then work on that tree, or on a bare text
 * with a flag in place of a node. They share the default dictionary name, the original expression
 * and a kept last dictionary. ReplaceNodeChars swaps markers for display words, so methods that
 * compare with the markers have to run before it.
 */
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/SEP3Markers.h"

#include <array>
#include <utility>

QUARVO_CLASS_IMPL(TQuarvoTreeSEP3)

using namespace SEP3Marker;

namespace {

// Deeper nesting of brackets and attribute operators is refused, so that
// neither the splitter nor the tree's walks run out of stack.
constexpr int SEP3NestingLimit = 200;

// Text is either an operand or one operator character; Kids holds the operands from left to right
// and owns none of them.
struct TSEP3ParseNode {
    QString Text;
    std::vector<TSEP3ParseNode*> Kids;
};
// Owned by the pool; a node the reshaping drops stays there unused.
using TSEP3ParsePtr = TSEP3ParseNode*;

// The parse nodes of a tree's descriptions, kept from one description to the
// next with the room of their operand lists: parsing a description makes no
// node anew once the tree has parsed one as large.
class TSEP3ParsePool {
public:
    // A reused node needs just its text set, because Release has already emptied its Kids. The
    // returned pointer stays valid while the pool grows, since the vector moves the owning
    // pointers and not the nodes. It must not be used after Release.
    TSEP3ParsePtr Make(QString Text)
    {
        if (FUsed == FNodes.size()) FNodes.push_back(std::make_unique<TSEP3ParseNode>());
        TSEP3ParseNode* n = FNodes[FUsed++].get();
        n->Text = std::move(Text);
        return n;
    }
    // Lets go of the last description's texts; a pool grown by a very long
    // description shrinks again.
    void Release()
    {
        // Nodes from FUsed on were not handed out since the last release and need no cleaning.
        // Clearing Kids empties the list but keeps its capacity for the next description.
        for (size_t i = 0; i < FUsed; ++i) {
            FNodes[i]->Text = QString();
            FNodes[i]->Kids.clear();
        }
        FUsed = 0;
        // With 300 nodes made, the last 44 are destroyed here and 256 stay for reuse.
        if (FNodes.size() > KeptNodes) FNodes.resize(KeptNodes);
    }

private:
    static constexpr size_t KeptNodes = 256;
    std::vector<std::unique_ptr<TSEP3ParseNode>> FNodes;
    size_t FUsed = 0;
};

// The text of an operator node: one shared text per character, so that a
// node takes no text of its own.
QString SEP3OperatorText(QChar Op)
{
    // Copies of a QString share one buffer, so handing out these texts costs no allocation; a
    // character that is not listed gets a new text below.
    static const QString texts[] = {QString(Enumeration), QString(Transition), QString(AttributeOperator),
                                    QString(OtherOperator), QString(AttributeGroup)};
    for (const QString& t : texts)
        if (t.front() == Op) return t;
    return QString(Op);
}

// 0 enumerations (and every other slot), 3 transitions, 4 attributes; -1 none.
int SEP3OperatorLevel(QChar C)
{
    // A lower level binds more loosely and is split first: in "a,b-c" the comma separates a from
    // b-c, and the transition is found one call deeper. Both characters of level 0 can occur in
    // the same chain.
    if (C == Enumeration || C == OtherOperator) return 0;
    if (C == Transition) return 3;
    if (C == AttributeOperator) return 4;
    return -1;
}

// Works by recursion: each call cuts its text at the loosest operators outside brackets and hands
// the pieces to further calls. The pieces are views into the caller's string, which must live
// until Parse returns; leaves copy their text.
class TSEP3Splitter {
public:
    explicit TSEP3Splitter(TSEP3ParsePool& APool) : FPool(APool) {}
    bool TooDeep = false;

    // For the text fS, AttributeOperator, (a,b) with its comma already encoded, the first call
    // finds just the attribute operator. The right piece loses its brackets in the next call and
    // becomes an enumeration of a and b. Once TooDeep is set the returned node is a mere
    // placeholder, so the caller has to test the flag before using the result.
    TSEP3ParsePtr Parse(QStringView Text, int Depth)
    {
        if (Depth > SEP3NestingLimit) {
            TooDeep = true;
            return FPool.Make(QString());
        }
        // Brackets go only if the first one closes at the very end. In "(a)-(b)" the first closes
        // at index 2, so the text stays as it is and is split at the transition. The loop also
        // peels "((a))".
        while (Text.size() >= 2 && Text.front() == u'(' && MatchingClose(Text, 0) == Text.size() - 1)
            Text = Text.mid(1, Text.size() - 2);
        // The lowest level outside brackets and apostrophe texts.
        int lowest = 99;
        // Holds the positions of the lowest level met so far. In "a-b,c-d" the first transition at
        // 1 is noted, the comma at 3 clears it, and the later transition is ignored, which leaves
        // just 3.
        std::vector<qsizetype> at;
        int depth = 0;
        bool quoted = false;
        for (qsizetype i = 0; i < Text.size(); ++i) {
            const QChar c = Text.at(i);
            // Has to come before the test of quoted, as the closing apostrophe is recognised here
            // too. Operators and brackets within a quoted text are then passed over.
            if (TogglesQuote(Text, i, quoted)) continue;
            if (quoted) continue;
            // A closing bracket without an opening one leaves the depth at 0, so operators after
            // it are still seen.
            if (c == u'(')
                ++depth;
            else if (c == u')')
                depth = std::max(0, depth - 1);
            else if (depth == 0) {
                const int level = SEP3OperatorLevel(c);
                if (level < 0) continue;
                if (level < lowest) {
                    lowest = level;
                    at.clear();
                }
                if (level == lowest) at.push_back(i);
            }
        }
        // A text without an operator is a leaf. It may be empty, as after the last comma of "a,";
        // the code below and the reshaping test for such empty leaves.
        if (at.empty()) return FPool.Make(Text.toString());
        // Equal operators nest to the left: a chain folds from the left.
        TSEP3ParsePtr left = Parse(Text.left(at.front()), Depth + 1);
        for (size_t k = 0; k < at.size(); ++k) {
            // Operand k runs from behind its operator to the next one of the same level, or to the
            // end of the text for the last one.
            const qsizetype end = k + 1 < at.size() ? at[k + 1] : Text.size();
            const QChar op = Text.at(at[k]);
            TSEP3ParsePtr right = Parse(Text.mid(at[k] + 1, end - at[k] - 1), Depth + 1);
            // The flag holds for the whole parse, so this also catches a left operand that was too
            // deep, and each waiting call returns at once.
            if (TooDeep) return FPool.Make(QString());
            // A chain of attribute operators adds one tree level per operator although the calls
            // do not nest. Without this test a long chain would pass the check on Depth and yet
            // make the later recursive copying run deep. At Depth 0 the operator with k = 201 is
            // refused.
            if (op == AttributeOperator && Depth + int(k) > SEP3NestingLimit) {
                TooDeep = true;
                return FPool.Make(QString());
            }
            // A chain of enumerations or transitions is one node at once (the
            // reshaping would join them anyway), so long lists nest nothing.
            if (k > 0 && op != AttributeOperator && op != OtherOperator && left->Text.size() == 1 &&
                left->Text.at(0) == op) {
                // For k > 0, left is the node made or extended in the previous round, so "a-b-c"
                // ends as one transition with three kids.
                left->Kids.push_back(right);
                continue;
            }
            TSEP3ParsePtr node = FPool.Make(SEP3OperatorText(op));
            // An empty left operand of "-" is left out (a sign in formulas).
            if (!(op == Transition && left->Text.isEmpty() && left->Kids.empty())) node->Kids.push_back(left);
            // An empty right operand is kept: "a-" gives a transition with a and an empty leaf.
            node->Kids.push_back(right);
            left = node;
        }
        return left;
    }

private:
    TSEP3ParsePool& FPool;
    // An apostrophe opens a text only where an operand begins (a code may
    // end with apostrophes, «u'»); the next apostrophe closes it.
    static bool TogglesQuote(QStringView Text, qsizetype I, bool& Quoted)
    {
        if (Text.at(I) != u'\'') return false;
        if (Quoted) {
            Quoted = false;
            return true;
        }
        // The start of the view counts like an opening bracket. Since pieces are cut right behind
        // an operator or a bracket, index 0 is the beginning of an operand and an apostrophe there
        // opens a text.
        const QChar before = I > 0 ? Text.at(I - 1) : QChar(u'(');
        if (before == u'(' || SEP3OperatorLevel(before) >= 0) {
            Quoted = true;
            return true;
        }
        return false;
    }
    // Expects an opening bracket at Open and returns the index of its partner. Without a partner
    // it gives -1, which can't equal the last index, so Parse then strips nothing.
    static qsizetype MatchingClose(QStringView Text, qsizetype Open)
    {
        int depth = 0;
        bool quoted = false;
        for (qsizetype i = Open; i < Text.size(); ++i) {
            const QChar c = Text.at(i);
            if (TogglesQuote(Text, i, quoted)) continue;
            if (quoted) continue;
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0)
                return i;
        }
        return -1;
    }
};

// Compares the text alone. Escaped characters such as Minus are still undecoded during the
// reshaping, so a literal hyphen is not taken for a transition here.
bool SEP3IsOp(const TSEP3ParseNode& N, QChar Op)
{
    return N.Text.size() == 1 && N.Text.front() == Op;
}

// One reshaping step at the node; true when the node or its children changed.
bool SEP3ReshapeAt(TSEP3ParsePtr& Slot, TSEP3ParsePool& Pool)
{
    TSEP3ParseNode& n = *Slot;
    if (SEP3IsOp(n, Enumeration) || SEP3IsOp(n, Transition)) {
        const QChar op = n.Text.at(0);
        for (size_t i = 0; i < n.Kids.size(); ++i)
            if (SEP3IsOp(*n.Kids[i], op)) {
                // Rules 1 and 2: the same operator becomes one node with all parts.
                TSEP3ParsePtr kid = n.Kids[i];
                // The kid's pointer was copied before the erase, which shifts the list. Its parts
                // go in at the same index, so a, (b,c), d becomes a, b, c, d in the order of the
                // description.
                n.Kids.erase(n.Kids.begin() + qsizetype(i));
                n.Kids.insert(n.Kids.begin() + qsizetype(i), kid->Kids.begin(), kid->Kids.end());
                return true;
            }
        return false;
    }
    if (!SEP3IsOp(n, AttributeOperator)) return false;
    // A bracket at the very start of a text leaves an empty operand before the attribute operator.
    // For "(a)" this step drops it, and the next one puts a in place of the operator that has one
    // kid left.
    if (n.Kids.size() >= 2 && n.Kids.front()->Text.isEmpty() && n.Kids.front()->Kids.empty()) {
        n.Kids.erase(n.Kids.begin());
        return true;
    }
    if (n.Kids.size() == 1) {
        Slot = n.Kids.front();
        return true;
    }
    if (n.Kids.size() >= 2) {
        // The first operand takes over the operator's place, and the remaining ones move into an
        // attribute group appended to its children. "a(b)" becomes a with a group holding b. In
        // "a(b)(c)" the inner operator gets the group of c first, so c ends in a group nested
        // inside that of b.
        TSEP3ParsePtr first = n.Kids.front();
        TSEP3ParsePtr group = Pool.Make(SEP3OperatorText(AttributeGroup));
        group->Kids.assign(n.Kids.begin() + 1, n.Kids.end());
        first->Kids.push_back(group);
        Slot = first;
        return true;
    }
    return false;
}

// Reshapes until nothing changes. After a change only the node's parent can
// newly match, so the walk goes on from the parent instead of the first node.
void SEP3Reshape(TSEP3ParsePtr& Root, TSEP3ParsePool& Pool)
{
    // Slot points into the Kids list of the node one frame below, so it is valid only while that
    // list is unchanged.
    struct TFrame {
        TSEP3ParsePtr* Slot;
        size_t NextKid;
    };
    std::vector<TFrame> stack{{&Root, 0}};
    while (!stack.empty()) {
        TFrame& top = stack.back();
        // A node is tried before its children are entered. On a change its frame is dropped first,
        // because the parent's own step may alter the list that Slot points into. With "(a,b),c"
        // the bracketed kid turns into an enumeration, and the parent, tried again, joins it to a,
        // b, c.
        if (top.NextKid == 0 && SEP3ReshapeAt(*top.Slot, Pool)) {
            if (stack.size() > 1) stack.pop_back();
            stack.back().NextKid = 0;
            continue;
        }
        TSEP3ParseNode& n = **top.Slot;
        if (top.NextKid < n.Kids.size()) {
            // The address is taken before the push, which may move the frames and leave top
            // dangling.
            TSEP3ParsePtr* kid = &n.Kids[top.NextKid++];
            stack.push_back({kid, 0});
        } else {
            stack.pop_back();
        }
    }
}

// Undoes the escapes only when texts are copied out, since a decoded bracket or hyphen would read
// as structure to the splitter and the reshaping. Blank is not undone here; ReplaceNodeChars
// handles it where it is a node's whole text.
QString SEP3Decode(QString Text)
{
    // Written to only where a character changes: most texts stay shared.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == OpenBracket)
            Text[i] = u'(';
        else if (c == CloseBracket)
            Text[i] = u')';
        else if (c == Minus)
            Text[i] = u'-';
        else if (c == Comma)
            Text[i] = u',';
    }
    return Text;
}

// Recursion follows the nesting of the reshaped tree, which the splitter has kept within bounds.
void SEP3Mirror(TYClass_QuarvoTreeNodes* Parent, const TSEP3ParseNode& Node)
{
    TYClass_QuarvoTreeNode* node = Parent->AppendNode(SEP3Decode(Node.Text));
    for (const TSEP3ParsePtr& kid : Node.Kids)
        SEP3Mirror(node->Items(), *kid);
}

// The nodes SEP3Mirror makes, in the order of the tree's walk (a node, then
// its children), each with whether an attribute group stands above it.
void SEP3Flatten(const TSEP3ParseNode& Node, bool InAttribute, const QString& AttributeName,
                 std::vector<TQuarvoTreeSEP3::TSEP3FlatNode>& Out)
{
    // The flag in a list entry tells of the nodes above, not of the node itself: for "a(b)" the
    // root, a and the group get false and b gets true. The test for a group has to agree with
    // NodeIsAttributChar, and below must be worked out before the text is moved away.
    QString text = SEP3Decode(Node.Text);
    const bool below =
        InAttribute ||
        (text.size() == 1 && (text.at(0) == AttributeGroup || text.at(0) == AttributeGroupChecked)) ||
        text == AttributeName;
    Out.push_back({std::move(text), InAttribute, nullptr});
    for (const TSEP3ParsePtr& kid : Node.Kids)
        SEP3Flatten(*kid, below, AttributeName, Out);
}

// Accepts ASCII digits with at most one point: "12", "1.5" and ".5" pass, while an empty text,
// ".", "1,5" and "-1" do not.
bool SEP3IsNumberText(QStringView Text)
{
    bool digit = false, point = false;
    for (QChar c : Text) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

struct TSEP3Prefix {
    const char* Prefix;
    const char* Dictionary;
};
// A prefix must be two characters with the colon second: GetDicDesc tests index 1 for it, and the
// callers cut two characters off the code.
constexpr std::array<TSEP3Prefix, 6> SEP3Prefixes = {{{"S:", "S3STRAT"},
                                                      {"P:", "S3PETRO"},
                                                      {"G:", "S3GENES"},
                                                      {"F:", "S3FARBE"},
                                                      {"Z:", "S3ZUSAT"},
                                                      {"R:", "S3BOGRP"}}};

}  // namespace

// ---- Node info ------------------------------------------------------------------------------

void TSEP3_NodeCodeInfo::SetDictCode(const TYClass_DictionaryCode* Code)
{
    // Null is allowed and marks the code as not found. TypOK needs more than a found code, namely
    // that its types are present.
    DictCode = Code;
    CodeFound = Code != nullptr;
    TypOK = Code && Code->CodeTypes() && Code->CodeTypes()->HasTypeInfo();
}

// Numbers and colour notations have no dictionary code; for them the types collected in
// NumberTypes answer.
bool TSEP3_NodeCodeInfo::HasType(quint32 TypeID) const
{
    if (DictCode) return DictCode->HasTypeID(TypeID);
    return NumberTypes.contains(TypeID);
}

// NormType is a type option, not a type ID, and is first translated through the dictionary the
// code was looked up in. An ID of 0 means the dictionary has no such type.
bool TSEP3_NodeCodeInfo::NormTypeInCodeTypeList(quint32 NormType, const IDictionaryLookup& Lookup) const
{
    const TYClass_Dictionary* dic = Lookup.LoadedDictionary(AlterDict.isEmpty() ? DicDesc : AlterDict);
    if (!dic || !TypOK) return false;
    const quint32 type = dic->TYPES_GetTypeIDByTypeOption(NormType);
    return type != 0 && HasType(type);
}

// ---- The tree -------------------------------------------------------------------------------

void TQuarvoTreeSEP3::InitRuntime()
{
    inherited::InitRuntime();
    QuarvoType = QuarvoFormulaType::Empty;
    CurrentNumberUnit = NumberUnitMeter;
}

// The loop fills all slots alike, so the exceptions have to be set after it.
void TQuarvoTreeSEP3::SetOpNames()
{
    for (QString& name : FOpName)
        name = QString(OtherOperator);
    FOpName[0].clear();
    // The subtraction, multiplication and "and" slots.
    FOpName[6] = QString(Transition);
    FOpName[7] = QString(AttributeOperator);
    FOpName[1] = QString(Enumeration);
}

// The unit code can turn metres into degrees, but any other value of CurrentNumberUnit takes
// precedence over it.
TCurrentNumberUnit TQuarvoTreeSEP3::NumberUnit() const
{
    if (CurrentNumberUnit == NumberUnitMeter && FUnitCode &&
        FUnitCode->HasAttributeID(SEP3Type::DegreeNumbers))
        return NumberUnitGrad;
    return CurrentNumberUnit;
}

TYClass_Dictionary* TQuarvoTreeSEP3::Dictionary(const QString& Descriptor) const
{
    if (!FLookup || Descriptor.isEmpty()) return nullptr;
    // A failed lookup is kept as well, so while the flag is set a null for the same descriptor is
    // answered again without asking FLookup.
    if (FKeepLastDictionary && Descriptor == FLastDescriptor) return FLastDictionary;
    TYClass_Dictionary* dic = FLookup->LoadedDictionary(Descriptor);
    if (FKeepLastDictionary) {
        FLastDescriptor = Descriptor;
        FLastDictionary = dic;
    }
    return dic;
}

void TQuarvoTreeSEP3::CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                                     bool AIsSubLayer)
{
    BuildSEP3(ADefDict, Inhalt, AOK, AUK, AIsSubLayer, nullptr);
}

// Items() stays empty after this call. The entries can be looked up through CodeInfoOfText without
// a node, with their attribute flag passed instead.
void TQuarvoTreeSEP3::CreateFlatSEP3(const QString& ADefDict, const QString& Inhalt,
                                     std::vector<TSEP3FlatNode>& Nodes)
{
    Nodes.clear();
    BuildSEP3(ADefDict, Inhalt, 0, 0, false, &Nodes);
}

// Example with brackets and comma among the cut characters: "fS(gs,u)" is encoded as fS,
// AttributeOperator, (gs, Enumeration, u). The finished tree is the root, below it fS, below that
// an attribute group, and in it an enumeration with gs and u.
void TQuarvoTreeSEP3::BuildSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                                bool AIsSubLayer, std::vector<TSEP3FlatNode>* Flat)
{
    const QString text = Inhalt.trimmed();
    const TYClass_Dictionary* dic = Dictionary(ADefDict);
    // A tree built before must not stand for this description.
    Items()->FreeAll();
    // The map is keyed by node addresses, so it has to go together with the nodes just freed.
    FDelimiterInfo.clear();
    QuarvoType = QuarvoFormulaType::Empty;
    FNestingTooDeep = false;
    // Leaves an empty tree with QuarvoType Empty; DefDict and OriExpression are not touched in
    // this case.
    if (text.isEmpty() || !dic || !dic->Description()) return;
    DefDict = ADefDict;
    QuarvoType = QuarvoFormulaType::SEP3Syntax;
    // Keeps the text before a plus is replaced, because GenerateDelimiterInfo reads from it
    // whether a plus or a minus stood before a node.
    OriExpression = text;
    const QString cut = dic->Description()->Dic_CutChar;
    QString work = text;
    // From here on a plus is parsed like a minus, so both lead to the same transition node.
    if (cut.contains(u'+')) work.replace(u'+', u'-');
    OK = AOK;
    UK = AUK;
    IsSubLayer = AIsSubLayer;
    FNestingTooDeep = false;
    Items()->FreeAll();
    // Which structure characters the dictionary cuts at, asked once.
    const bool cutOpen = cut.contains(u'('), cutClose = cut.contains(u')'), cutComma = cut.contains(u','),
               cutMinus = cut.contains(u'-');
    // At most three characters for one ("(" before ")"); written in place.
    QString encoded(work.size() * 3, Qt::Uninitialized);
    QChar* out = encoded.data();
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QChar c = work.at(i);
        if (c == u' ')
            *out++ = Blank;
        else if (c == u'(') {
            // The splitter cuts at operators and uses brackets just for grouping, so the attribute
            // operator has to be put in front of the bracket.
            if (cutOpen) {
                *out++ = AttributeOperator;
                *out++ = u'(';
                // Empty brackets would otherwise give an empty operand; with Blank the group holds
                // a visible node, the same as for "( )".
                if (i + 1 < work.size() && work.at(i + 1) == u')') *out++ = Blank;
            } else {
                *out++ = OpenBracket;
            }
        } else if (c == u')')
            *out++ = cutClose ? c : CloseBracket;
        else if (c == u',')
            *out++ = cutComma ? Enumeration : Comma;
        else if (c == u'-')
            *out++ = cutMinus ? c : Minus;
        else
            *out++ = c;
    }
    // Cuts the buffer to the characters written; the rest was never initialised.
    encoded.truncate(out - encoded.constData());
    // The pool's type is local to this file, so the member holds it as a void pointer, and its
    // deleter casts back to the real type before deleting.
    if (!FParsePool)
        FParsePool = {new TSEP3ParsePool, [](void* Pool) { delete static_cast<TSEP3ParsePool*>(Pool); }};
    TSEP3ParsePool& pool = *static_cast<TSEP3ParsePool*>(FParsePool.get());
    // The nodes go back to the pool however the build ends.
    struct TRelease {
        // Parse nodes are void after any return from this method, so whatever is to outlast the
        // build must be copied to Items() or Flat before.
        TSEP3ParsePool& Pool;
        ~TRelease() { Pool.Release(); }
    } release{pool};
    TSEP3Splitter splitter(pool);
    TSEP3ParsePtr parsed = splitter.Parse(encoded, 0);
    if (splitter.TooDeep) {
        // A root alone, so that the check has a node to report.
        FNestingTooDeep = true;
        if (Flat)
            Flat->push_back({QString(Root), false, nullptr});
        else
            Items()->AppendNode(QString(Root));
        return;
    }
    // The root is no operator and is never reshaped itself. It gives the topmost parsed node a
    // parent list in which that node can be replaced.
    TSEP3ParsePtr root = pool.Make(QString(Root));
    root->Kids.push_back(parsed);
    SEP3Reshape(root, pool);
    if (Flat)
        SEP3Flatten(*root, false, GetResString(4044), *Flat);
    else
        SEP3Mirror(Items(), *root);
}

// A value as large as the layer's thickness or larger is taken as a depth already, a smaller one
// as a distance from OK. With OK = 2 and UK = 5, 1 gives 3 and 4 stays 4.
double TQuarvoTreeSEP3::GetDepthFromObThickness(double AThickness) const
{
    return AThickness >= UK - OK ? AThickness : OK + AThickness;
}

// Measures from UK instead: with OK = 2 and UK = 5, 1 gives 4, and 4 stays 4.
double TQuarvoTreeSEP3::GetDepthFromUnThickness(double AThickness) const
{
    return AThickness >= UK - OK ? AThickness : UK - AThickness;
}

// TheCode is left as it is; HasSZ tells the caller to cut the two prefix characters. A text like
// "X:ab" with an unlisted letter belongs to DefDict with its colon kept.
QString TQuarvoTreeSEP3::GetDicDesc(QString& TheCode, bool& HasSZ) const
{
    HasSZ = false;
    // Every prefix is a letter and a colon.
    if (TheCode.size() < 2 || TheCode.at(1) != u':') return DefDict;
    for (const TSEP3Prefix& p : SEP3Prefixes)
        if (TheCode.startsWith(QLatin1String(p.Prefix))) {
            HasSZ = true;
            return QString::fromLatin1(p.Dictionary);
        }
    return DefDict;
}

bool TQuarvoTreeSEP3::IsStructureNode(const TYClass_QuarvoTreeNode* ANode)
{
    return ANode && IsStructureText(ANode->Text());
}

// AttributeOperator is not listed because the reshaping has replaced each such node before the
// tree is filled.
bool TQuarvoTreeSEP3::IsStructureText(const QString& t)
{
    if (t.size() != 1) return false;
    const QChar c = t.front();
    return c == Enumeration || c == Transition || c == AttributeGroup || c == Root ||
           c == TransitionChecked || c == AttributeGroupChecked;
}

// Also accepts the display word set by ReplaceNodeChars, so the attribute tests give the same
// answer before and after that replacement.
bool TQuarvoTreeSEP3::NodeIsAttributChar(const TYClass_QuarvoTreeNode* ANode)
{
    if (!ANode) return false;
    const QString t = ANode->Text();
    return t == QString(AttributeGroup) || t == QString(AttributeGroupChecked) || t == GetResString(4044);
}

bool TQuarvoTreeSEP3::IsAttribut(const TYClass_QuarvoTreeNode* ANode)
{
    for (const TYClass_QuarvoTreeNode* p = ANode ? ANode->ParentNode() : nullptr; p; p = p->ParentNode())
        if (NodeIsAttributChar(p)) return true;
    return false;
}

// In the tree of "a(b)(c)" b counts 1 and c counts 2, as the second group is nested in the first;
// the node itself is not counted.
int TQuarvoTreeSEP3::CountParentAtt(const TYClass_QuarvoTreeNode* ANode)
{
    int n = 0;
    for (const TYClass_QuarvoTreeNode* p = ANode ? ANode->ParentNode() : nullptr; p; p = p->ParentNode())
        if (NodeIsAttributChar(p)) ++n;
    return n;
}

TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::HasDirectAttribut(const TYClass_QuarvoTreeNode* ANode)
{
    if (!ANode) return nullptr;
    for (TYClass_QuarvoTreeNode* k = ANode->GetFirstChild(); k; k = ANode->GetNextChild(k))
        if (NodeIsAttributChar(k)) return k;
    return nullptr;
}

TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::HasAttribut(const TYClass_QuarvoTreeNode* ANode)
{
    // A node's own group comes first. Failing that, a group hung on the enumeration or transition
    // directly above serves for each of its parts. The parent is compared with marker characters,
    // so after ReplaceNodeChars this second step finds nothing.
    if (TYClass_QuarvoTreeNode* own = HasDirectAttribut(ANode)) return own;
    const TYClass_QuarvoTreeNode* parent = ANode ? ANode->ParentNode() : nullptr;
    if (parent && (parent->Text() == QString(Enumeration) || parent->Text() == QString(Transition)))
        return HasDirectAttribut(parent);
    return nullptr;
}

TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::DoNextSkipAtt(const TYClass_QuarvoTreeNode* ANode) const
{
    if (!ANode) return nullptr;
    if (!NodeIsAttributChar(ANode)) return ANode->GetNext();
    // From an attribute group the walk skips everything inside: it takes the group's next sibling,
    // or that of the nearest ancestor that has one.
    for (const TYClass_QuarvoTreeNode* n = ANode; n; n = n->ParentNode())
        if (TYClass_QuarvoTreeNode* s = n->GetNextSibling()) return s;
    return nullptr;
}

void TQuarvoTreeSEP3::GetSubCodeList(TYClass_QuarvoTreeNode* ParentNode,
                                     const TYClass_QuarvoTreeNode* ExcludeThisNode,
                                     std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList) const
{
    if (!ParentNode) return;
    // HasAsParent ends the walk at the edge of ParentNode's subtree. ExcludeThisNode is left out
    // of the list, but the walk still goes on through its children; attribute groups are skipped
    // with their contents.
    for (TYClass_QuarvoTreeNode* n = ParentNode->GetNext(); n && n->HasAsParent(ParentNode);
         n = DoNextSkipAtt(n)) {
        if (n == ExcludeThisNode || NodeIsAttributChar(n)) continue;
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        if (GetNodeCodeInfo(n, *info)) CodeList.push_back(std::move(info));
    }
}

bool TQuarvoTreeSEP3::IsSubLayerNode(const TYClass_QuarvoTreeNode* ANode) const
{
    const TYClass_Dictionary* sart = Dictionary(QStringLiteral("S3SART"));
    if (!sart || !ANode || ANode->Text().isEmpty() || IsStructureNode(ANode)) return false;
    QString code = ANode->Text();
    bool hasSZ = false;
    const QString own = GetDicDesc(code, hasSZ);
    // Of the prefixed codes just those of S3PETRO can qualify; an unprefixed code is judged with
    // DefDict.
    if (hasSZ) {
        if (own != QLatin1String("S3PETRO")) return false;
        code.remove(0, 2);
    }
    // A bare "P:" has nothing left at this point.
    if (code.isEmpty()) return false;
    QString rest;
    int digit = 0;
    SplitTrailingLevelDigit(code, 1, 5, rest, digit);
    if (!sart->TYPES_CodeHasType(rest, qint32(SEP3Type::LayerType))) return false;
    const TYClass_Dictionary* ownDic = Dictionary(own);
    const TYClass_DictionaryCode* found =
        ownDic && ownDic->Codes() ? ownDic->Codes()->SEARCH_SearchCode(rest, false) : nullptr;
    // The layer type in S3SART is enough when the node's own dictionary does not know the code. If
    // it does know it, the code must also carry one of the two types asked below.
    if (!found) return true;
    for (const char* name : {"Attri_A", "Attri_B"})
        if (const quint32 id = ownDic->TYPES_GetTypeID(QLatin1String(name)); id != 0 && found->HasTypeID(id))
            return true;
    return false;
}

// Finds each node's text in OriExpression and notes the character before it. In "fS,gS-fS" the
// first fS is at 0 and gets DelimiterOther, gS at 3 gets DelimiterComma, and the second fS at 6
// gets DelimiterMinus.
void TQuarvoTreeSEP3::GenerateDelimiterInfo()
{
    FDelimiterInfo.clear();
    qsizetype from = 0;
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext()) {
        const QString t = n->Text();
        if (t.isEmpty() || IsStructureNode(n)) continue;
        const qsizetype at = OriExpression.indexOf(t, from);
        quint8 state = DelimiterOther;
        if (at > 0) {
            switch (OriExpression.at(at - 1).unicode()) {
            case u',': state = DelimiterComma; break;
            case u'-': state = DelimiterMinus; break;
            case u'+': state = DelimiterPlus; break;
            default: break;
            }
        }
        FDelimiterInfo.insert(n, state);
        // Searching on from behind the last hit gives repeated codes their own places, which
        // relies on nodes coming in the order of the text. A text that isn't found leaves the
        // position unchanged.
        if (at >= 0) from = at + t.size();
    }
}

quint8 TQuarvoTreeSEP3::DelimiterInfo(const TYClass_QuarvoTreeNode* ANode) const
{
    return FDelimiterInfo.value(ANode, 0);
}

// Nodetyp is either a marker character or a type ID in decimal digits. Markers are settled first;
// any other text that is no number gives false.
bool TQuarvoTreeSEP3::CheckTyp(const TYClass_QuarvoTreeNode* ANode, const QString& Nodetyp) const
{
    if (!ANode) return false;
    if (Nodetyp == QString(Enumeration) || Nodetyp == QString(Transition) ||
        Nodetyp == QString(AttributeGroup))
        return ANode->Text() == Nodetyp;
    if (Nodetyp == QString(Root)) return ANode->ParentNode() == nullptr && ANode->Text() == QString(Root);
    bool ok = false;
    const uint id = Nodetyp.toUInt(&ok);
    if (!ok) return false;
    TSEP3_NodeCodeInfo info;
    // Info.Node is a pointer to a non-const node, hence the cast; the lookup itself does not alter
    // the node.
    if (!GetNodeCodeInfo(const_cast<TYClass_QuarvoTreeNode*>(ANode), info)) return false;
    return info.TypOK && info.HasType(id);
}

// Run this after the steps that need the markers: IsStructureNode no longer knows a replaced node
// and would let its display word be looked up as a code.
void TQuarvoTreeSEP3::ReplaceNodeChars()
{
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext()) {
        const QString t = n->Text();
        if (t == QString(Root))
            n->SetText(GetResString(4041));
        else if (t == QString(Enumeration))
            n->SetText(GetResString(4042));
        else if (t == QString(Transition))
            n->SetText(GetResString(4043));
        else if (t == QString(AttributeGroup))
            n->SetText(GetResString(4044));
        else if (t == QString(Blank))
            n->SetText(GetResString(2651));
    }
}

bool TQuarvoTreeSEP3::GetNodeCodeInfo(TYClass_QuarvoTreeNode* ANode, quint16 TranslateTRC,
                                      TWB_WhatText TranslateTXWhat, TSEP3_NodeCodeInfo& Info) const
{
    // The false for InAttribute has no effect, because a node that is present is asked for its own
    // ancestors.
    return ANode && CodeInfoOfText(ANode->Text(), ANode, false, TranslateTRC, TranslateTXWhat, Info);
}

// False means the text is empty or structure and has no code to look up. A bad code returns true
// with Err set, so callers must test both. Info should be fresh for each call: AlterDict is read
// as input, NumberTypes is appended to, and other fields are set only on some paths.
bool TQuarvoTreeSEP3::CodeInfoOfText(const QString& Text, TYClass_QuarvoTreeNode* ANode, bool InAttribute,
                                     quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                                     TSEP3_NodeCodeInfo& Info) const
{
    if (Text.isEmpty() || IsStructureText(Text)) return false;
    const auto inAttribute = [&] { return ANode ? IsAttribut(ANode) : InAttribute; };
    Info.Node = ANode;
    Info.TheCode = Text;
    Info.DicDesc = GetDicDesc(Info.TheCode, Info.HasSZ);
    if (Info.HasSZ) {
        Info.TheCode.remove(0, 2);
        if (Info.TheCode.isEmpty()) {
            Info.Err = 4016;
            return true;
        }
    }
    // An AlterDict set by the caller beforehand wins over prefix and default; DicDesc still names
    // the dictionary the text itself asks for.
    const QString dicName = Info.AlterDict.isEmpty() ? Info.DicDesc : Info.AlterDict;
    const TYClass_Dictionary* dic = Dictionary(dicName);
    if (!dic) {
        Info.Err = 1861;
        return true;
    }
    // Colours are written in Munsell notation in the colour dictionary; a
    // colour describes a code, so it stands only inside an attribute group.
    bool looksLikeMunsell = false;
    if (dicName == QLatin1String("S3FARBE")) {
        bool complete = false;
        // An incomplete colour notation goes on to the normal lookup; the flag then merely selects
        // error 4037 instead of 1857 if nothing is found.
        looksLikeMunsell = IsMunsellColorCode(Info.TheCode, complete);
        if (looksLikeMunsell && complete) {
            if (!inAttribute()) {
                Info.Err = 4040;
                return true;
            }
            if (const quint32 t = dic->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionMunsell))
                Info.NumberTypes << t;
            Info.Klar = Info.TheCode;
            Info.CodeLong = Info.TheCode;
            Info.TheType = sct_Munsell;
            Info.CodeFound = true;
            Info.TypOK = !Info.NumberTypes.isEmpty();
            return true;
        }
    }
    // back() needs a non-empty text, which holds here because an empty text and a bare prefix have
    // already returned. The chop below can empty it, so the digit step checks the size again.
    const QChar last = std::as_const(Info.TheCode).back();
    if (last == u'?' || last == u'!' || last == u'%') {
        Info.FZ = last;
        Info.TheCode.chop(1);
    }
    const TYClass_DictionaryDescription* d = dic->Description();
    const bool keepsDigit = d && d->UseExtIntCodes() && dic->SEARCH_CodeInExtIntCodes(Info.TheCode);
    if (!keepsDigit && Info.TheCode.size() >= 2) {
        const QChar digit = std::as_const(Info.TheCode).back(),
                    before = Info.TheCode.at(Info.TheCode.size() - 2);
        // "gs3" becomes gs with Zahl 3. "12" and "1.5" stay whole because of the character before
        // the last digit, and "gs7" because 7 is out of range.
        if (digit >= u'1' && digit <= u'5' && !before.isDigit() && before != u'.' && before != u':') {
            Info.Zahl = digit.unicode() - u'0';
            Info.TheCode.chop(1);
        }
    }
    // In text-only mode the types are not examined and TypOK is not set, which is why that mode
    // returns before the type checks at the end.
    const auto setCode = [&](const TYClass_DictionaryCode* Code) {
        if (!FTextOnly) {
            Info.SetDictCode(Code);
            return;
        }
        Info.DictCode = Code;
        Info.CodeFound = Code != nullptr;
    };
    QString text;
    if (d && d->AllowConcatCode()) {
        QList<TYClass_Dictionary::TConcatCode> parts;
        dic->SEARCH_ConcatCodes(Info.TheCode, &Info.Restriction, parts);
        bool allCodes = true;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const auto& p = parts.at(i);
            if (!p.Code) {
                if (p.Text != QLatin1String("=")) {
                    text += p.Text;
                    allCodes = false;
                }
                continue;
            }
            // The first part with a code stands for the whole and decides type and number
            // handling.
            if (!Info.DictCode) setCode(p.Code);
            QString t = p.Code->TranslationLong(TranslateTRC, true);
            // A "=" adds no text of its own; it makes the code before it take the form returned by
            // SEARCH_ReplaceLich.
            if (i + 1 < parts.size() && parts.at(i + 1).Text == QLatin1String("=")) {
                QString adjective;
                TYClass_Dictionary::SEARCH_ReplaceLich(t, TranslateTRC, adjective);
                t = adjective;
            } else if (TranslateTRC == 5 && !text.isEmpty()) {
                text += u'-';
            }
            text += t;
        }
        // One unknown part makes the whole code count as not found, while the text joined so far
        // is kept.
        if (!allCodes) setCode(nullptr);
    } else {
        // Only "?" and "!" can belong to a code; any other mark stays.
        const bool codeMark = Info.FZ == u'?' || Info.FZ == u'!';
        QString marker;
        if (codeMark) marker = QString(Info.FZ);
        const TYClass_DictionaryCode* code = dic->SEARCH_CODEExt(Info.TheCode, marker, &Info.Restriction);
        if (code) {
            // The search can use up the mark as part of the code. An empty marker then resets FZ
            // to a space, so that the mark is not appended to the text a second time.
            if (codeMark) Info.FZ = marker.isEmpty() ? QChar(u' ') : marker.front();
            setCode(code);
            text = TranslateTXWhat != TWB_WhatText::DIN
                       ? code->TranslationLong(TranslateTRC, true)
                       : AppendTextSuffix(code->TranslationNorm(TranslateTRC),
                                          dic->PARAMS_GetNormExtension(Info.Zahl, TranslateTRC));
        }
    }
    if (text.isEmpty()) text = Info.TheCode;
    Info.CodeLong = text;
    if (Info.CodeFound && TranslateTXWhat != TWB_WhatText::DIN) {
        // The parameter key combines digit and number type: Zahl 3 with a number type of 2 asks
        // for 3 * 256 + 2 = 770.
        const QString number =
            Info.Zahl < 0 || Info.Zahl > 9
                ? QString()
                : ParamText(*dic, TranslateTRC, Info.Zahl * 256 + int(Info.DictCode->TranslateNumberType()));
        if (!number.isEmpty()) text = number + u' ' + text;
    } else if (!Info.CodeFound && Info.Zahl != 0) {
        // Puts back the digit cut off above, so that an unknown code is shown as it was written.
        text += QString::number(Info.Zahl);
    }
    if (Info.FZ != u' ') text += Info.FZ;
    Info.Klar = text;
    if (Info.CodeFound) Info.TheType = sct_Code;

    // The code exists but takes no number, so the digit goes back to TheCode and the error shows
    // the full text.
    if (Info.CodeFound && Info.Zahl != 0 && Info.DictCode->TranslateNumberType() == dctnu_Empty) {
        Info.Err = 4022;
        Info.TheCode += QString::number(Info.Zahl);
        return true;
    }
    if (!Info.CodeFound) {
        QString number = Info.TheCode;
        // A leading comparison sign is split off so that the rest can be tested as a number; if it
        // is none, GGZ is reset below.
        if (!number.isEmpty() && (number.at(0) == u'<' || number.at(0) == u'>')) {
            Info.GGZ = number.at(0);
            number.remove(0, 1);
        }
        if (!SEP3IsNumberText(number)) {
            Info.GGZ = u' ';
            Info.Err = looksLikeMunsell ? 4037 : 1857;
            return true;
        }
        if (!inAttribute()) {
            Info.Err = 4080;
            return true;
        }
        // Starts the display text anew, dropping what the code lookup left in it; sign, number and
        // unit are then added in this order.
        Info.Klar = Info.GGZ == u' ' ? QString() : QString(Info.GGZ);
        if (Info.FZ == u'%') {
            // A percentage must be whole: "12%" is accepted, "12.5%" gives 4014.
            if (number.contains(u'.')) {
                Info.Err = 4014;
                return true;
            }
            if (const quint32 t = dic->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionPercentage))
                Info.NumberTypes << t;
            Info.Klar += number + u'%';
            Info.TheType = sct_ProzentZahl;
        } else {
            const qsizetype point = number.indexOf(u'.');
            // Up to five places after the point are allowed: "0.12345" has 7 - 1 - 1 = 5 and
            // passes, "0.123456" has 6 and gives 4015.
            if (point >= 0 && number.size() - point - 1 > 5) {
                Info.Err = 4015;
                return true;
            }
            Info.Klar += number;
            const TCurrentNumberUnit unit = NumberUnit();
            if (unit == NumberUnitGrad) {
                Info.Klar += u'\u00B0';
                Info.TheType = sct_GradZahl;
            } else {
                Info.TheType = sct_Zahl;
                if (unit == NumberUnitMeter) Info.Klar += u'm';
            }
            // The dictionary's number types (type option 4).
            if (const TYClass_DictionaryTypeParams* types = dic->TypeParams())
                for (int i = 0; i < types->Count(); ++i)
                    if (const TYClass_DictionaryTypeParam* p = types->TypeParam(i); p && p->TypeOption() == 4)
                        Info.NumberTypes << p->TypeID();
        }
        Info.TheCode = number;
        // The number counts as found although DictCode stays null, so HasType answers from
        // NumberTypes.
        Info.CodeFound = true;
        Info.TypOK = true;
        return true;
    }
    // Without this return a text-only lookup would report 4017 for each code found, since TypOK
    // was never filled in.
    if (FTextOnly) return true;
    if (!Info.TypOK)
        Info.Err = 4017;
    else if (Info.HasType(SEP3Type::OnlyAttribute) && !inAttribute())
        Info.Err = 4055;
    return true;
}
