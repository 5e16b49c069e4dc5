// The text of a SEP3 description, its grain proportions and code matching.
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/sep3/SEP3Markers.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// A bracketed transition of two codes; compiled once.
const QRegularExpression& SEP3LeadingTransition()
{
    // Each side has to begin with a letter, a double quote or one of * + ^, and digits may only
    // follow. So "(mS-fS)" matches, but the number range "(4.0-5.0)" keeps its brackets. The
    // anchor ties this pattern to the start of the text.
    static const QRegularExpression re(
        QStringLiteral(R"(^\([a-z\*\+\^\"]{1,}[a-z0-9\*\+\^\"]{0,}-[a-z\*\+\^\"]{1,}[a-z0-9\*\+\^\"]{0,}\))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}
const QRegularExpression& SEP3InnerTransition()
{
    // The same pattern without the anchor, so that globalMatch finds it at any position.
    static const QRegularExpression re(
        QStringLiteral(R"(\([a-z\*\+\^\"]{1,}[a-z0-9\*\+\^\"]{0,}-[a-z\*\+\^\"]{1,}[a-z0-9\*\+\^\"]{0,}\))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Takes the brackets off a transition at the very start, and off later ones that have a "("
// somewhere to their left. "(mS-fS)(u)" becomes "mS-fS(u)" and "fS(u,(mS-gS))" becomes
// "fS(u,mS-gS)", while "fS(mS-gS)" stays, as no bracket stands before it.
QString SEP3RemoveTransitionBrackets(const QString& Text)
{
    // Both patterns begin with a bracket.
    if (!Text.contains(u'(')) return Text;
    QString work = Text;
    if (const QRegularExpressionMatch m = SEP3LeadingTransition().match(work); m.hasMatch())
        work = m.captured(0).mid(1, m.capturedLength(0) - 2) + work.mid(m.capturedLength(0));
    QString out;
    qsizetype from = 0;
    auto it = SEP3InnerTransition().globalMatch(work);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += work.mid(from, m.capturedStart(0) - from);
        if (work.left(m.capturedStart(0)).contains(u'('))
            out += m.captured(0).mid(1, m.capturedLength(0) - 2);
        else
            out += m.captured(0);
        from = m.capturedEnd(0);
    }
    return out + work.mid(from);
}

// The rest after the last code, as it is, but for the ")" of a bracket
// that was left out.
QString WithoutClosingsOfLeftOutBrackets(QStringView Rest, QList<bool>& OpenBrackets)
{
    QString out;
    // An entry of true marks a "(" that was not written to the result, so its ")" is dropped. A
    // "(" met here is written and pushes false, which keeps its partner. A ")" with no open entry
    // is copied.
    for (const QChar c : Rest) {
        if (c == u'(') {
            OpenBrackets.append(false);
        } else if (c == u')' && !OpenBrackets.isEmpty()) {
            if (OpenBrackets.takeLast()) continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

// The keys of ParamText: a number translation is its number times 256 and
// its number type; these stand for minus and plus.
constexpr int KeptMinusContent = -1, KeptMinusNorm = -2, KeptPlusContent = -3, KeptPlusNorm = -4;

// Looks in a small table of texts already fetched before it asks the dictionary. The table is used
// only while FKeepLastDictionary is set, that is, during one run of TranslateNodes.
QString TQuarvoTreeSEP3::ParamText(const TYClass_Dictionary& Dic, quint16 Language, int Key) const
{
    if (FKeepLastDictionary)
        for (int i = 0; i < FKeptParamCount; ++i) {
            const TKeptParamText& kept = FKeptParams[size_t(i)];
            if (kept.Key == Key && kept.Dic == &Dic && kept.Language == Language) return kept.Text;
        }
    QString text;
    switch (Key) {
    case KeptMinusContent: text = Dic.PARAMS_GetMinusTranslation(Language, true); break;
    case KeptMinusNorm: text = Dic.PARAMS_GetMinusTranslation(Language, false); break;
    case KeptPlusContent: text = Dic.PARAMS_GetPlusTranslation(Language, true); break;
    case KeptPlusNorm: text = Dic.PARAMS_GetPlusTranslation(Language, false); break;
    // The key is split again here: number 3 with type 2 comes in as 770, and 770 >> 8 gives 3, 770
    // & 0xFF gives 2. The negative keys have to be handled by the cases above, as they would not
    // split into a number and a type.
    default: text = Dic.PARAMS_GetNumberTranslation(Key >> 8, Language, quint8(Key & 0xFF)); break;
    }
    // A full table is no error: further texts are asked from the dictionary each time.
    if (FKeepLastDictionary && FKeptParamCount < int(FKeptParams.size()))
        FKeptParams[size_t(FKeptParamCount++)] = {&Dic, Language, Key, text};
    return text;
}

// Writes the characters between two codes. NumberFlag and OpenBrackets belong to the caller and
// live on from one gap to the next, because a "(" and its ")" usually stand in different gaps. An
// entry of true in OpenBrackets means that the "(" was left out.
void TQuarvoTreeSEP3::TranslateSeparators(QString& Out, QStringView Separators, const QString& Dictionary,
                                          quint16 Language, TWB_WhatText Kind, bool AppendBlanks,
                                          bool& NumberFlag, QList<bool>& OpenBrackets) const
{
    const TYClass_Dictionary* dic = this->Dictionary(Dictionary);
    // Without a dictionary the gap adds nothing to the text, and the flag and the bracket list
    // stay as they are.
    if (!dic) return;
    const bool content = Kind != TWB_WhatText::DIN;
    // Starts empty for each gap, so two brackets count as adjacent only when no translated code
    // stands between them.
    QChar previous;
    for (const QChar c : Separators) {
        if (c == u'-') {
            const QString t = ParamText(*dic, Language, content ? KeptMinusContent : KeptMinusNorm);
            Out += t.isEmpty() ? QStringLiteral("-") : t;
        } else if (c == u'+') {
            const QString t = ParamText(*dic, Language, content ? KeptPlusContent : KeptPlusNorm);
            Out += t.isEmpty() ? QStringLiteral("+") : t;
        } else if (c == u'(') {
            // An attribute bracket reads as a blank, and its ")" goes too.
            const bool kept = previous == u'(' && !NumberFlag;
            // A "(" is written only straight after another one and while NumberFlag is unset. In
            // "mS((u))" the first gives a blank and pushes true, the second gives "(" and pushes
            // false. Of the two closings the first is then written and the last is dropped.
            if (previous != u'(')
                Out += u' ';
            else if (kept)
                Out += u'(';
            OpenBrackets.append(!kept);
        } else if (c == u',') {
            Out += AppendBlanks ? QStringLiteral(", ") : QStringLiteral(",");
        } else if (c == u')') {
            // The entry is taken off before NumberFlag is looked at, so the list stays in step
            // with the brackets even when the ")" belongs to a number.
            const bool leftOut = !OpenBrackets.isEmpty() && OpenBrackets.takeLast();
            if (NumberFlag)
                NumberFlag = false;
            else if (!leftOut)
                Out += u')';
        } else {
            Out += c;
        }
        previous = c;
    }
}

QString TQuarvoTreeSEP3::Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                   quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                                   bool TranslateNodeChars, bool AppendBlanks)
{
    Q_UNUSED(DictionaryKA4);
    CreateTreeSEP3(DictionaryDesc, Inhalt, 0, 0, false);
    std::vector<TSEP3FlatNode> nodes;
    // For any other type the list stays empty, and TranslateNodes returns an empty text.
    if (QuarvoType == QuarvoFormulaType::SEP3Syntax)
        for (TYClass_QuarvoTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext())
            nodes.push_back({node->Text(), false, node});
    QString result = TranslateNodes(nodes, TranslateTRC, TranslateTXWhat, AppendBlanks);
    // Comes after the text is built, since the node texts are what TranslateNodes searches for in
    // the description.
    if (TranslateNodeChars && !nodes.empty()) ReplaceNodeChars();
    return result;
}

QString TQuarvoTreeSEP3::TranslateFlat(const QString& DictionaryDesc, const QString& Inhalt,
                                       quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool AppendBlanks)
{
    std::vector<TSEP3FlatNode> nodes;
    // Only a starting capacity; the vector grows past 16 when needed.
    nodes.reserve(16);
    CreateFlatSEP3(DictionaryDesc, Inhalt, nodes);
    return TranslateNodes(nodes, TranslateTRC, TranslateTXWhat, AppendBlanks);
}

// Builds the text from two sources: the nodes give the codes in the order of the description, and
// OriExpression gives what stands between them. Each gap goes through TranslateSeparators and the
// translation of the code follows. The description has to be parsed on this object first, because
// QuarvoType and OriExpression are read here.
QString TQuarvoTreeSEP3::TranslateNodes(const std::vector<TSEP3FlatNode>& Nodes, quint16 TranslateTRC,
                                        TWB_WhatText TranslateTXWhat, bool AppendBlanks)
{
    QString result;
    if (QuarvoType != QuarvoFormulaType::SEP3Syntax || Nodes.empty()) return result;
    // Switches the caching on for this run and off again in its destructor, so each way out of the
    // function, an exception included, resets it.
    struct TKeepLast {
        const TQuarvoTreeSEP3& Tree;
        explicit TKeepLast(const TQuarvoTreeSEP3& ATree) : Tree(ATree)
        {
            Tree.FKeepLastDictionary = true;
            Tree.FTextOnly = true;
            Tree.FKeptParamCount = 0;
        }
        ~TKeepLast()
        {
            Tree.FKeepLastDictionary = false;
            Tree.FTextOnly = false;
            // These point to objects reached through the lookup, which may be another one at the
            // next call, so none of them may outlive the run. The kept texts go for the same
            // reason: they are found by the dictionary's address.
            Tree.FUnitCode = nullptr;
            Tree.FLastDescriptor.clear();
            Tree.FLastDictionary = nullptr;
            for (int i = 0; i < Tree.FKeptParamCount; ++i)
                Tree.FKeptParams[size_t(i)] = {};
            Tree.FKeptParamCount = 0;
        }
    } keepLast(*this);
    CurrentNumberUnit = NumberUnitMeter;
    FUnitCode = nullptr;
    const QString work = SEP3RemoveTransitionBrackets(OriExpression);
    // What is left of the description starts here.
    qsizetype from = 0;
    const QChar decimal = QuarvoFormatSettings().DecimalSeparator;
    bool numberFlag = false;
    QList<bool> openBrackets;
    qsizetype layerTypeLength = 0;
    bool layerTypeSeen = false;
    for (const TSEP3FlatNode& node : Nodes) {
        TSEP3_NodeCodeInfo info;
        // A node without code information does not move from, so its text stays in the gap before
        // the next code found, or in the rest, and is copied from there.
        if (!CodeInfoOfText(node.Text, node.Node, node.InAttribute, TranslateTRC, TranslateTXWhat, info)) {
            numberFlag = false;
            continue;
        }
        const bool number =
            info.TheType == sct_Zahl || info.TheType == sct_GradZahl || info.TheType == sct_ProzentZahl;
        if (info.TheType == sct_Code) {
            // Whether the code's numbers are degrees is asked only when a
            // number follows (NumberUnit): most codes have none.
            FUnitCode = nullptr;
            // The empty unit holds for the numbers after kgr until another code sets the meter
            // again.
            if (info.TheCode == QLatin1String("kgr")) {
                CurrentNumberUnit = NumberUnitEmpty;
            } else {
                CurrentNumberUnit = NumberUnitMeter;
                FUnitCode = info.DictCode;
            }
        }
        // Set ahead of the separators, so that the "(" before a number is already read with the
        // flag on. The reset at the end of the loop comes after them, so that the ")" behind a
        // number is still dropped in the gap before the next code.
        if (number) numberFlag = true;
        // Searching from the end of the last find keeps repeated codes apart: in "mS-mS" the first
        // is found at 0 and the second, searched from 2, at 3. A text that is not found adds
        // nothing.
        const qsizetype at = work.indexOf(node.Text, from);
        if (at >= 0) {
            TranslateSeparators(result, QStringView(work).mid(from, at - from),
                                info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict, TranslateTRC,
                                TranslateTXWhat, AppendBlanks, numberFlag, openBrackets);
            QString klar = info.Klar;
            if (number) {
                // The leading zero has to come before the point is replaced: ".5" becomes "0.5"
                // and then "0,5" where the decimal separator is a comma.
                if (klar.startsWith(u'.')) klar.prepend(u'0');
                klar.replace(u'.', decimal);
            }
            // Only the first S3SART code counts. Just its length is kept, so the cut after the
            // loop relies on its translation standing at the start of the result.
            if (!layerTypeSeen && SameTextAscii(info.DicDesc, u"S3SART")) {
                layerTypeSeen = true;
                layerTypeLength = klar.size();
            }
            result += klar;
            from = at + node.Text.size();
        }
        if (!number) numberFlag = false;
    }
    // A number at the end has no later gap in which its ")" could be dropped. In "fS(2.5)" from
    // stands on the ")" here; it is stepped over and the entry of its "(" is taken off as well.
    if (numberFlag && from < work.size() && work.at(from) == u')') {
        ++from;
        if (!openBrackets.isEmpty()) openBrackets.removeLast();
    }
    result += WithoutClosingsOfLeftOutBrackets(QStringView(work).mid(from), openBrackets);
    // Moves the layer type to the end and removes all round brackets. With a layer type "A", the
    // result "A, B" has the rest ", B", which is cut to "B" and gives "B A".
    if (layerTypeLength > 0) {
        // The enumeration's "," after the layer type does not lead the rest.
        QString rest = result.mid(layerTypeLength).trimmed();
        while (rest.startsWith(u',') || (!rest.isEmpty() && rest.front().isSpace()))
            rest.remove(0, 1);
        result = rest + u' ' + result.left(layerTypeLength);
        result.remove(u'(');
        result.remove(u')');
    }
    CurrentNumberUnit = NumberUnitMeter;
    return result;
}

// Works in two passes: the first collects the nodes that count, the second looks up their codes
// and hands them to Parts or Konsistenz. An entry of Konsistenz that comes in with Used set is
// left as it is, so the caller has to pass fresh ones.
void TQuarvoTreeSEP3::GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint16 TranslateTRC,
                               ISEP3GrainPartSink& Parts, TSEP3Konsistenz (&Konsistenz)[2])
{
    CreateTreeSEP3(DictionaryDesc, Inhalt, 0, 0, false);
    if (QuarvoType != QuarvoFormulaType::SEP3Syntax || !FLookup) return;
    std::vector<TYClass_QuarvoTreeNode*> taken;
    // The vector keeps the order of the description, the set keeps a node from being taken twice.
    QSet<const TYClass_QuarvoTreeNode*> seen;
    auto take = [&](TYClass_QuarvoTreeNode* n) {
        if (!seen.contains(n)) {
            seen.insert(n);
            taken.push_back(n);
        }
    };
    // One code of type OptionNoGrainPart in the attribute group is enough to leave out the
    // component together with its attributes. A component without a group is not excluded.
    auto groupExcludes = [&](const TYClass_QuarvoTreeNode* group) {
        if (!group) return false;
        for (TYClass_QuarvoTreeNode* k = group->GetFirstChild(); k; k = group->GetNextChild(k)) {
            TSEP3_NodeCodeInfo info;
            if (GetNodeCodeInfo(k, 0, TWB_WhatText::Klartext, info) &&
                info.NormTypeInCodeTypeList(SEP3Type::OptionNoGrainPart, *FLookup))
                return true;
        }
        return false;
    };
    auto takeGroupCodes = [&](const TYClass_QuarvoTreeNode* owner) {
        if (const TYClass_QuarvoTreeNode* group = HasDirectAttribut(owner))
            for (TYClass_QuarvoTreeNode* k = group->GetFirstChild(); k; k = group->GetNextChild(k))
                if (!IsStructureNode(k)) take(k);
    };
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = DoNextSkipAtt(n)) {
        if (NodeIsAttributChar(n) || IsStructureNode(n) || IsAttribut(n)) continue;
        TSEP3_NodeCodeInfo info;
        if (!GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info)) continue;
        if (groupExcludes(HasAttribut(n))) continue;
        take(n);
        takeGroupCodes(n);
        // An attribute group can also belong to the enumeration or transition around the
        // component. Each member comes to it through the parent, and take lets its codes in only
        // once.
        const TYClass_QuarvoTreeNode* parent = n->ParentNode();
        if (parent && (parent->Text() == QString(SEP3Marker::Enumeration) ||
                       parent->Text() == QString(SEP3Marker::Transition)))
            takeGroupCodes(parent);
    }
    for (TYClass_QuarvoTreeNode* n : taken) {
        TSEP3_NodeCodeInfo info;
        // Nodes without a dictionary code, without a definition for the language or without a
        // dictionary are passed over silently.
        if (!GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info) || !info.DictCode) continue;
        const TYClass_DictionaryCode& code = *info.DictCode;
        const TYClass_DictionaryCodeDef* def =
            code.CodeDefs() ? code.CodeDefs()->FindCodeDef(TranslateTRC) : nullptr;
        const TYClass_Dictionary* dic = Dictionary(info.DicDesc);
        if (!def || !dic) continue;
        if (code.IsKonsistenz()) {
            if (!Konsistenz[1].Used) {
                // The first consistency fills entry 0 and the second entry 1; further ones are
                // dropped. None of them is reported as a grain part.
                TSEP3Konsistenz& k = Konsistenz[0].Used ? Konsistenz[1] : Konsistenz[0];
                k.Used = true;
                k.Graphic1 = def->Graphic() ? def->Graphic()->GraphicType() : 0;
                k.Graphic2 = def->Graphic() ? def->Graphic()->SymbolNumber() : 0;
                k.Sign = def->Sign() ? def->Sign()->Sign1() : 0;
                k.Translation = info.Klar;
            }
            continue;
        }
        // Code kind 0: an ordinary component.
        if (code.SymbolLogGroup() != 0) continue;
        const TYClass_DictionaryCodeSign* sign = def->Sign();
        // A quantity written in the description wins over the intensity of the code's sign;
        // without either it is 0.
        const int number = info.Zahl != 0 ? info.Zahl : (sign ? sign->Intensity() : 0);
        // A quantity of 15 gives a Percentage of 150, while 9 or 26 is looked up with
        // PARAMS_GetProzent.
        TSEP3GrainPart part;
        // Quantities 10 to 25 are tenths of a per cent, as stored.
        part.Percentage = number >= 10 && number <= 25 ? number * 10 : dic->PARAMS_GetProzent(number);
        part.NormExtension = dic->PARAMS_GetNormExtension(number, TranslateTRC);
        part.Code = code.Code();
        part.Text = def->Norm();
        // Without a sign these fields keep the defaults of TSEP3GrainPart.
        if (sign) {
            part.BackColor = sign->BackColor();
            part.SignColor = sign->SignColor();
            part.Sign2 = sign->Sign2();
            part.Sign1 = sign->Sign1();
            part.BarWide = sign->BarWide();
            part.Intensity = sign->Intensity();
        }
        part.Number = number;
        part.UseCommaSeparator = code.TranslateOptionUseCommaSeparator();
        part.Translation = info.Klar;
        Parts.AddAnteil(part);
    }
}

// A code without a quantity counts as 3: the list {3, 4} accepts Zahl 0 and 3 but not 2. An empty
// list, or a node that is not a code, passes.
bool TQuarvoTreeSEP3::CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QList<int>& ListQuant)
{
    if (ListQuant.isEmpty() || NodeCodeInfo.TheType != sct_Code) return true;
    return ListQuant.contains(NodeCodeInfo.Zahl != 0 ? NodeCodeInfo.Zahl : 3);
}

// An empty ListFZ accepts everything; otherwise FZ has to occur somewhere in it.
bool TQuarvoTreeSEP3::CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QString& ListFZ)
{
    return ListFZ.isEmpty() || ListFZ.contains(NodeCodeInfo.FZ);
}

// SearchString has two forms. After "INTREE" follows the code of a tree node, so "INTREE abc"
// looks for TheCode among the codes of node "abc"; this needs a dictionary with a tree and fails
// when TheDic is null. Any other text is a pattern with % and _ as wildcards. In both forms the
// quantity and FZ filters have to pass too.
bool TQuarvoTreeSEP3::CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TYClass_Dictionary* TheDic,
                                   const QString& SearchString, const QList<int>& ListQuant,
                                   const QString& ListFZ) const
{
    bool matches = false;
    if (SameTextAscii(QStringView(SearchString).left(6), u"INTREE")) {
        const QString treeCode = SearchString.mid(6).trimmed();
        QStringList codes;
        matches = TheDic && TheDic->TREE_HasTree() && TheDic->TREE_GetTreeNodeCodes(treeCode, codes) &&
                  codes.contains(NodeCodeInfo.TheCode);
    } else {
        matches = MatchesWildcardEx(NodeCodeInfo.TheCode, SearchString, u'%', false, u'_');
    }
    return matches && CodeQuantOK(NodeCodeInfo, ListQuant) && CodeFZOK(NodeCodeInfo, ListFZ);
}

bool TQuarvoTreeSEP3::CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList,
                                         const TYClass_Dictionary* TheDic, const QString& SearchString,
                                         const QList<int>& ListQuant, const QString& ListFZ) const
{
    // Null entries are skipped, and an empty list gives false.
    for (const auto& info : CodeList)
        if (info && CodeMatching(*info, TheDic, SearchString, ListQuant, ListFZ)) return true;
    return false;
}

// Tests one code against several search strings, where a single match is enough. An empty ListDef
// matches nothing, unlike the empty filter lists, which let everything pass.
bool TQuarvoTreeSEP3::NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                                             const TYClass_Dictionary* TheDic, const QStringList& ListDef,
                                             const QList<int>& ListQuant, const QString& ListFZ) const
{
    for (const QString& search : ListDef)
        if (CodeMatching(NodeCodeInfo, TheDic, search, ListQuant, ListFZ)) return true;
    return false;
}

namespace {

// Making a tree sets up the whole formula machinery (its function table and
// an empty program), several times the cost of translating a description;
// coded contents translate thousands of descriptions per sheet. Each thread
// keeps one tree: every translation builds its nodes anew from the
// description, so nothing of the last one is left. A call made while the
// thread's tree is busy (a sink translating from within) gets a tree of its own.
class TSharedSEP3Tree {
public:
    explicit TSharedSEP3Tree(const IDictionaryLookup& Lookup)
    {
        // Made at the first use in a thread and kept until the thread ends.
        thread_local QuarvoPtr<TQuarvoTreeSEP3> shared;
        thread_local bool busy = false;
        if (!busy) {
            if (!shared) shared = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
            FTree = shared.get();
            // Set only for the thread's tree, so a null FBusy tells the destructor that this
            // object uses a tree of its own.
            FBusy = &busy;
            busy = true;
        } else {
            FOwn = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
            FTree = FOwn.get();
        }
        FTree->SetLookup(&Lookup);
    }
    ~TSharedSEP3Tree()
    {
        // A tree held by FOwn is freed with its nodes when the member is destroyed.
        if (!FBusy) return;
        // The nodes and the lookup of this call are not kept for the next.
        FTree->Items()->FreeAll();
        // The lookup belongs to the caller and may be gone after the call, while the thread's tree
        // lives on. The busy mark is cleared last, when the tree is ready for the next user.
        FTree->SetLookup(nullptr);
        *FBusy = false;
    }
    // A copy would clear the busy mark a second time, perhaps while another call is using the
    // tree.
    TSharedSEP3Tree(const TSharedSEP3Tree&) = delete;
    TSharedSEP3Tree& operator=(const TSharedSEP3Tree&) = delete;
    TQuarvoTreeSEP3* operator->() const { return FTree; }

private:
    QuarvoPtr<TQuarvoTreeSEP3> FOwn;
    TQuarvoTreeSEP3* FTree = nullptr;
    bool* FBusy = nullptr;
};

}  // namespace

QString SEP3_Translate(const IDictionaryLookup& Lookup, const QString& DictionaryDesc, bool DictionaryKA4,
                       const QString& Inhalt, quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                       bool TranslateNodeChars, bool AppendBlanks)
{
    Q_UNUSED(DictionaryKA4);
    // The node names that TranslateNodeChars writes would change only the
    // tree's nodes, which are not kept: the text needs no tree of them.
    Q_UNUSED(TranslateNodeChars);
    // The tree is given back only after the returned text has been built, and the text does not
    // depend on its nodes.
    TSharedSEP3Tree tree(Lookup);
    return tree->TranslateFlat(DictionaryDesc, Inhalt, TranslateTRC, TranslateTXWhat, AppendBlanks);
}

void SEP3_GAnteile(const IDictionaryLookup& Lookup, const QString& DictionaryDesc, const QString& Inhalt,
                   quint16 TranslateTRC, ISEP3GrainPartSink& Parts, TSEP3Konsistenz (&Konsistenz)[2])
{
    // Stays busy until GAnteile returns, and so through each call of Parts.AddAnteil; the nodes
    // being walked there cannot be replaced by a translation started in the sink.
    TSharedSEP3Tree tree(Lookup);
    tree->GAnteile(DictionaryDesc, Inhalt, TranslateTRC, Parts, Konsistenz);
}
