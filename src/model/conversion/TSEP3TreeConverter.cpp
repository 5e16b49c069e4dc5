/*
 * Turns the fields of an old layer description into node trees, repairs them with the help of the
 * dictionaries and writes them as new text. Depending on the entry method, a field is prepared as
 * text, parsed into the shared QuarvoTree, converted code by code, relieved of sub-layers and of
 * entries of other fields, and checked in a repair loop. FCurrentField selects dictionaries and
 * rules for nearly every step, so the entry methods set it first. Sub-layers wait in
 * FSubschichtList until MakeSublayers sends them through the same tree. Writing with TreeToText
 * uses the tree up.
 */
#include "model/conversion/TSEP3TreeConverter.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <cmath>

namespace {

// One marker of a field: the prefix in the text, the dictionary descriptor, the name shown in
// messages, and whether FieldLabel puts that name before a message.
struct TMarkerRow {
    const char16_t* Marker;
    const char16_t* Field;
    const char16_t* Name;
    bool HasLabel;
};
// The first nine markers are the field markers of a SEP1 text.
constexpr TMarkerRow MarkerRows[] = {
    {u"P:", u"S3PETRO", u"Petrografie", true},   {u"S:", u"S3STRAT", u"Stratigrafie", true},
    {u"G:", u"S3GENES", u"Genese", true},        {u"F:", u"S3FARBE", u"Farbe", true},
    {u"Z:", u"S3ZUSAT", u"Zusatzangaben", true}, {u"B:", u"S3BSBG", u"Bohrgut", true},
    {u"R:", u"S3BOGRP", u"Bodengruppe", true},   {u"V:", u"S3BSBV", u"Bohrverfahren", false},
    {u"K:", u"S3KALK", u"Kalkgehalt", false},    {u"E:", u"", u"Ergänzungen", false},
    {u"I:", u"", u"Interpretation", false},
};
// FieldOfMarker and FieldMarkerOf stop after this many rows, so "E:" and "I:" must stay at the end
// of the table. They name no dictionary field and are not treated as field markers.
constexpr int FieldMarkerCount = 9;

QString Str(const char16_t* S)
{
    return QString::fromUtf16(S);
}

// Structure is told by the text alone: a node is structural when its text is one of four single
// characters. TreeToText uses this by emptying the text of a node it has written, after which the
// node no longer counts as structural.
bool IsStructuralText(const QString& T)
{
    return T.size() == 1 && (T.at(0) == SEP3Marker::Root || T.at(0) == SEP3Marker::Enumeration ||
                             T.at(0) == SEP3Marker::Transition || T.at(0) == SEP3Marker::AttributeGroup);
}
// A null node is accepted here and in the tests below, so callers can ask about a parent, a
// sibling or a first child without checking that it exists.
bool IsStructural(const TYClass_QuarvoTreeNode* N)
{
    return N && IsStructuralText(N->Text());
}
bool IsText(const TYClass_QuarvoTreeNode* N, QChar C)
{
    return N && N->Text().size() == 1 && N->Text().at(0) == C;
}
bool IsEnumeration(const TYClass_QuarvoTreeNode* N)
{
    return IsText(N, SEP3Marker::Enumeration);
}
bool IsTransition(const TYClass_QuarvoTreeNode* N)
{
    return IsText(N, SEP3Marker::Transition);
}
bool IsAttributeGroup(const TYClass_QuarvoTreeNode* N)
{
    return IsText(N, SEP3Marker::AttributeGroup);
}
bool IsRoot(const TYClass_QuarvoTreeNode* N)
{
    return IsText(N, SEP3Marker::Root);
}

// The code of a node: marker, its ">" and a trailing "?" taken off.
QString CodeText(const TYClass_QuarvoTreeNode* N)
{
    // "G:>bo?" is reduced to "bo" in three steps: marker, ">", "?". The ">" is taken off only
    // behind a marker. Dictionary lookups go through this, so marks in the node text do not hide a
    // known code.
    QString t = N->Text();
    const QString marker = FieldMarkerOf(t);
    t.remove(0, marker.size());
    if (!marker.isEmpty() && t.startsWith(u'>')) t.remove(0, 1);
    if (t.endsWith(u'?')) t.chop(1);
    return t;
}

// A null start stands for the whole tree; walks that may be limited to one subtree use this as
// their end condition.
bool InSubtree(const TYClass_QuarvoTreeNode* N, const TYClass_QuarvoTreeNode* Start)
{
    return !Start || N == Start || N->HasAsParent(Start);
}

QString ResColon(quint32 ID)
{
    const QString s = GetResString(ID);
    return s.endsWith(u':') ? s : s + u':';
}

// Field 0 of a conversion-list line.
QString ListKey(const QString& Line)
{
    return Line.section(u'|', 0, 0);
}
QString ListField(const QString& Line, int K)
{
    return Line.section(u'|', K, K);
}
// Returns the first line whose field 0 equals the code exactly, or -1. With duplicate codes the
// later lines are never reached.
int FindListLine(const QStringList& List, const QString& Code)
{
    for (int i = 0; i < List.size(); ++i)
        if (ListKey(List.at(i)) == Code) return i;
    return -1;
}

int NodeCount(const TYClass_QuarvoTreeNodes* Items)
{
    int n = 0;
    for (auto* x = Items->GetFirstNode(); x; x = x->GetNext())
        ++n;
    return n;
}

}  // namespace

QString MarkerFieldName(const QString& Marker)
{
    for (const TMarkerRow& r : MarkerRows)
        if (Marker == Str(r.Marker)) return Str(r.Name);
    return {};
}

// The label is the name followed by " => ", so "S3PETRO" gives "Petrografie => ". The fields
// S3BSBV and S3KALK have no label, and neither has an unknown descriptor; messages then start
// without a prefix.
QString FieldLabel(const QString& FieldDescriptor)
{
    for (const TMarkerRow& r : MarkerRows)
        if (r.HasLabel && FieldDescriptor.compare(Str(r.Field), Qt::CaseInsensitive) == 0)
            return Str(r.Name) + QStringLiteral(" => ");
    return {};
}

QString FieldOfMarker(const QString& Marker)
{
    for (int i = 0; i < FieldMarkerCount; ++i)
        if (Marker == Str(MarkerRows[i].Marker)) return Str(MarkerRows[i].Field);
    return {};
}

// Returns the marker a text starts with, or an empty string. A marker further inside is not found,
// so a caller that cuts by the length of the result removes nothing from an unmarked text.
QString FieldMarkerOf(const QString& Text)
{
    for (int i = 0; i < FieldMarkerCount; ++i)
        if (Text.startsWith(Str(MarkerRows[i].Marker))) return Str(MarkerRows[i].Marker);
    return {};
}

bool HasFieldMarker(const QString& Text)
{
    return !FieldMarkerOf(Text).isEmpty();
}

// Structural characters are replaced by readable words for messages; other texts pass through
// unchanged, so callers need not tell the two apart.
QString StructDesc(const QString& NodeText)
{
    if (NodeText.size() == 1) {
        const QChar c = NodeText.at(0);
        if (c == SEP3Marker::Enumeration) return GetResString(9274);
        if (c == SEP3Marker::Transition) return GetResString(9275);
        if (c == SEP3Marker::AttributeGroup) return GetResString(9278);
        if (c == SEP3Marker::Root) return GetResString(9279);
    }
    return NodeText;
}

QString MaskQuotedText(const QString& Text)
{
    QString r = Text;
    bool inside = false;
    for (QChar& c : r) {
        if (c == u'\'') {
            inside = !inside;
            continue;
        }
        if (!inside) continue;
        if (c == u' ')
            c = SEP3Convert::MaskBlank;
        else if (c == u',')
            c = SEP3Convert::MaskComma;
        else if (c == u'-')
            c = SEP3Convert::MaskMinus;
        else if (c == u'(')
            c = SEP3Convert::MaskOpen;
        else if (c == u')')
            c = SEP3Convert::MaskClose;
    }
    return r;
}

// Works on the whole string, not just between quotes, because the mask characters come from
// MaskQuotedText. It has to run after parsing; earlier, the restored commas and brackets would
// split the quoted text.
QString UnmaskQuotedText(const QString& Text)
{
    QString r = Text;
    for (QChar& c : r) {
        if (c == SEP3Convert::MaskBlank)
            c = u' ';
        else if (c == SEP3Convert::MaskComma)
            c = u',';
        else if (c == SEP3Convert::MaskMinus)
            c = u'-';
        else if (c == SEP3Convert::MaskOpen)
            c = u'(';
        else if (c == SEP3Convert::MaskClose)
            c = u')';
    }
    return r;
}

// Brings a text into the form the parser gets. "(G;s,)" becomes "(G,s,)", loses its only bracket
// pair and then the trailing comma, leaving "G,s". Quoted text must be masked before, since blanks
// are removed everywhere and delimiters are rewritten.
QString NormalizeInput(const QString& Text)
{
    QString t = Text;
    t.replace(u';', u',');
    // The counts guard against texts such as "(a)(b)", whose first and last brackets are no pair;
    // cutting them would leave "a)(b".
    if (t.startsWith(u'(') && t.endsWith(u')') && t.count(u'(') == 1 && t.count(u')') == 1)
        t = t.mid(1, t.size() - 2);
    while (!t.isEmpty() && (t.endsWith(u'-') || t.endsWith(u'(') || t.endsWith(u',')))
        t.chop(1);
    while (!t.isEmpty() && (t.startsWith(u'-') || t.startsWith(u',')))
        t.remove(0, 1);
    while (t.startsWith(u'(') && t.count(u')') > t.count(u'('))
        t.remove(0, 1);
    t.remove(u' ');
    // Once, left to right: ",,," becomes ",," and stays so.
    t.replace(QStringLiteral(",,"), QStringLiteral(","));
    t.replace(QStringLiteral("--"), QStringLiteral("-"));
    return t;
}

bool WholePercentage(QString& Text)
{
    QString t = Text;
    t.remove(u'%');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    // The default rounding mode sends halves to the even integer.
    Text = QString::number(qint64(std::nearbyint(v))) + u'%';
    return true;
}

// With key "a(b)" and text ",c" the result is "a(b,c)": the last character of the key is cut as
// its closing bracket, and no separator is added, so the caller has to bring one along.
QString BracketJoin(const QString& Key, const QString& Text)
{
    if (Key.contains(u'(')) return Key.left(Key.size() - 1) + Text + u')';
    return Key + u'(' + Text + u')';
}

// Gives the code that takes the place of a layer type when it serves as an attribute. Codes that
// are not listed come back unchanged, and SplitSubLayers compares input and result to see whether
// there was an entry.
QString AttributeCodeMap(const QString& Code)
{
    static const std::pair<const char*, const char*> Map[] = {
        {"zwi", "izw"}, {"smi", "smz"}, {"slt", "slo"}, {"slrv", "slrn"}, {"shp", "shu"},
        {"shl", "sho"}, {"sfv", "str"}, {"nst", "nes"}, {"ban", "bnk"},   {"ls", "lse"},
        {"lg", "lw"},   {"lag", "lw"},  {"ktv", "ktn"}, {"knv", "kni"},   {"flas", "fls"},
        {"en", "enl"},  {"con", "coc"}, {"ag", "agg"},  {"ad", "adi"},
    };
    for (const auto& [from, to] : Map)
        if (Code == QLatin1String(from)) return QString::fromLatin1(to);
    return Code;
}

// Missing fields are filled with empty ones up to K, so "a|b" with K = 4 and the value "3" becomes
// "a|b|||3".
QString SetConversionListField(const QString& Line, int K, const QString& Value)
{
    QStringList f = Line.split(u'|');
    while (f.size() < K + 1)
        f << QString();
    f[K] = Value;
    return f.join(u'|');
}

// ---- TSchicht ----

void TSchicht::Clear()
{
    Schicht.clear();
    FErrata.clear();
}

// Each marker has at most one line in the errata. A missing line is created holding just the
// marker, so the index returned is always usable.
int TSchicht::GetWBLinkIndex(const QString& AWBLink)
{
    for (int i = 0; i < FErrata.size(); ++i)
        if (FErrata.at(i).startsWith(AWBLink)) return i;
    FErrata << AWBLink;
    return int(FErrata.size()) - 1;
}

void TSchicht::AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText)
{
    // A line equal to the marker has no entry yet and takes the text without a linker: for "DF:",
    // the texts 2 and 3 give first "DF:2" and then "DF:2,3".
    const int i = GetWBLinkIndex(AWBLink);
    QString& line = FErrata[i];
    line = line == AWBLink ? AWBLink + AText : line + ALinker + AText;
}

// ---- TSubSchicht ----

namespace {
// Taking the node into an owning pointer ends its life with this scope. FTreeNode uses it as its
// deleter, so a stored copy is released the same way as other root objects here.
void FreeNode(TYClass_QuarvoTreeNode* N)
{
    QuarvoPtr<TYClass_QuarvoTreeNode> owned(N);
}
// Copies the texts of the whole subtree below Source, depth first, and creates the new nodes
// through the destination's own collection. Source and destination can therefore belong to
// different trees, and nothing is moved.
void CopyChildren(TYClass_QuarvoTreeNodes* DestItems, TYClass_QuarvoTreeNode* Dest,
                  const TYClass_QuarvoTreeNode* Source)
{
    for (auto* c = Source->GetFirstChild(); c; c = c->GetNextSibling()) {
        auto* d = DestItems->AddChild(Dest, c->Text());
        if (d) CopyChildren(DestItems, d, c);
    }
}
}  // namespace

TSubSchicht::TSubSchicht() : TSchicht(ltSubLayer), FTreeNode(nullptr, FreeNode) {}
TSubSchicht::~TSubSchicht() = default;

QString TSubSchicht::GetSubLayerString() const
{
    // The direction tells where the description stood relative to the layer code. With the key
    // "lg" and the text "G", forward gives "lg,G", backward "G,lg" and upward "G(lg)".
    switch (FoundBy) {
    case Direction_Forward: return SARTKey + u',' + Schicht;
    case Direction_Backward: return Schicht + u',' + SARTKey;
    case Direction_ChildUp: return Schicht + u'(' + SARTKey + u')';
    case Direction_ChildDown: return SARTKey + Schicht;
    }
    return {};
}

// Keeps a deep copy, because SplitOffSubLayer deletes the node from the main tree right
// afterwards. The copy's top node carries the layer code and its items the description. A null
// node just drops an earlier copy.
void TSubSchicht::SetTreeAndNode(const TYClass_QuarvoTreeNode* ANode)
{
    FTreeNode.reset();
    if (!ANode) return;
    QuarvoPtr<TYClass_QuarvoTreeNode> copy = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
    copy->SetText(ANode->Text());
    for (auto* c = ANode->GetFirstChild(); c; c = c->GetNextSibling()) {
        auto* d = copy->GetItems()->AppendNode(c->Text());
        CopyChildren(copy->GetItems(), d, c);
    }
    FTreeNode.reset(copy.release());
}

// Rebuilds the stored copy below a fresh root in the given tree, whose former content is lost. The
// copy is released at the end, so a second call gives null; null also means that only the text
// exists and has to be parsed.
TYClass_QuarvoTreeNode* TSubSchicht::GetTreeAndNode(TQuarvoTreeSEP3& ATree)
{
    if (!FTreeNode) return nullptr;
    ATree.GetItems()->Clear();
    auto* root = ATree.GetItems()->AddChild(nullptr, QString(SEP3Marker::Root));
    auto* node = ATree.GetItems()->AddChild(root, FTreeNode->Text());
    CopyChildren(ATree.GetItems(), node, FTreeNode.get());
    FTreeNode.reset();
    return node;
}

QString TSubSchicht::GetMessageText() const
{
    QStringList l;
    l << ResColon(9108) << QString(GetResString(9108).size(), u'=') << ResColon(9109) << Original;
    const std::pair<quint32, const QString*> blocks[] = {
        {9110, &FehlerText}, {9107, &KlarText}, {9111, &ActText}};
    for (const auto& [id, text] : blocks)
        if (!text->isEmpty()) l << QString() << ResColon(id) << *text;
    return l.join(QStringLiteral("\r\n"));
}

// The list owns the new entry. The pointer returned stays good while further sub-layers are added,
// because each entry is allocated on its own and only its owner sits in the list.
TSubSchicht* TSchichtList::AddSchicht(const QString& ASartKey, const QString& ASubschicht,
                                      TDirections ADirection, const QString& ADictionary)
{
    auto s = std::make_unique<TSubSchicht>();
    s->FoundBy = ADirection;
    s->SARTKey = ASartKey;
    s->Schicht = ASubschicht;
    s->SrcFieldDictionary = ADictionary;
    FItems.push_back(std::move(s));
    return FItems.back().get();
}

// ---- TSEP3TreeConverter ----

TSEP3TreeConverter::TSEP3TreeConverter(TQuarvoTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                                       const TYClass_ObjectConvertOptions* AObjectConvertOptions,
                                       const TYClass_SvzCodeTransformer* ASvzTransformer,
                                       bool AWithInterpretation)
    : QuarvoTree(ATree), FLayerStatistic(ALayerStatistic), FObjectConvertOptions(AObjectConvertOptions),
      FSvzCodeTransformer(ASvzTransformer), FWithInterpretation(AWithInterpretation)
{
    // Without a transformer, or without this dictionary, both form lists of the splitter stay
    // empty and its main-rock correction changes nothing.
    if (FSvzCodeTransformer) {
        if (auto* d = FSvzCodeTransformer->GetDictionary(QStringLiteral("UPPER"), QStringLiteral("LOWER"),
                                                         QStringLiteral("S3PETRO")))
            d->GetLists(FSplitter.Uppers, FSplitter.Lowers);
    }
    // All syntax checks of the repair loop run through this function, always with the same flag.
    // It returns the node at fault and puts the error number into Info; the number 0 means that
    // the tree is correct.
    FChecker = [this](TTY_ValidInfo& Info) {
        return QuarvoTree->CheckSyntaxSEP3(Info, 1u << TQuarvoTreeSEP3::cop_NoTrennzeichen);
    };
}

TSEP3TreeConverter::~TSEP3TreeConverter() = default;

// Without options, 3 (errata) and 4 (sub-layers) count as switched on, while 1 (incomplete texts)
// and 2 (main-rock correction) are off, so nothing is deleted as incomplete by default. An unknown
// number gives false.
bool TSEP3TreeConverter::Option(int Ident) const
{
    if (!FObjectConvertOptions) return Ident == 3 || Ident == 4;
    switch (Ident) {
    case 1: return FObjectConvertOptions->HandleIncompleteTexts();
    case 2: return FObjectConvertOptions->MainRockCorrection();
    case 3: return FObjectConvertOptions->ExtractErrata();
    case 4: return FObjectConvertOptions->ExtractSublayers();
    }
    return false;
}

// Null stands for "nothing to convert here" and callers test for it; a missing transformer, an
// empty field name and whatever the transformer returns for an unknown combination take the same
// path.
TYClass_SvzCodeTransformDictionary* TSEP3TreeConverter::TransformDictionary(const QString& ATypeIn,
                                                                            const QString& ATypeOut,
                                                                            const QString& AField) const
{
    if (!FSvzCodeTransformer || AField.isEmpty()) return nullptr;
    return FSvzCodeTransformer->GetDictionary(ATypeIn, ATypeOut, AField);
}

namespace {
// Distances of the kept fields from the layer offset, in the order of the
// report's original text.
struct TKeptField {
    // Pairs a record column, counted from the layer offset, with the member that keeps it.
    // Reading, writing back and the report text all run over the same table, so a new field needs
    // just one row.
    int Distance;
    QString TOriginalLayer::*Field;
};
const TKeptField KeptFields[] = {
    {3, &TOriginalLayer::Strat},   {4, &TOriginalLayer::Petro},    {5, &TOriginalLayer::Genes},
    {6, &TOriginalLayer::Farb},    {7, &TOriginalLayer::Zusatz},   {8, &TOriginalLayer::Ergbem},
    {9, &TOriginalLayer::BeschBg}, {10, &TOriginalLayer::BeschBv}, {11, &TOriginalLayer::Gruppe},
    {12, &TOriginalLayer::Kalk},   {13, &TOriginalLayer::Bemerk},
};
}  // namespace

void TSEP3TreeConverter::SetOriginal(const TYClass_Record& ADS, int ALayerOffset)
{
    for (const TKeptField& k : KeptFields)
        FOriginal.*k.Field = ADS.GetValue(ALayerOffset + k.Distance);
    // The keep flags belong to one layer and are cleared with each new original;
    // CreateTreeSEP1SEP3Prepare sets them again when a field must keep its source text.
    FOriginal.KeepPetro = FOriginal.KeepGenes = FOriginal.KeepStrat = false;
}

void TSEP3TreeConverter::GetOriginal(TYClass_Record& ADS, int ALayerOffset) const
{
    for (const TKeptField& k : KeptFields)
        ADS.SetValue(ALayerOffset + k.Distance, FOriginal.*k.Field);
}

QString TSEP3TreeConverter::OrgSchichtText() const
{
    QStringList parts;
    for (const TKeptField& k : KeptFields)
        parts << FOriginal.*k.Field;
    return parts.join(u'/');
}

// The plain-text and action lists are emptied once they are written, so the next call does not
// repeat them. The error list is only read. A caller that wants several uses of the text must keep
// the returned string.
QString TSEP3TreeConverter::GetMessageText(const QString& AErrorMessage)
{
    QStringList l;
    l << ResColon(9108) << QString(GetResString(9108).size(), u'=') << ResColon(9109) << OrgSchichtText();
    if (!AErrorMessage.isEmpty() || !FErrList.isEmpty()) {
        l << QString() << ResColon(9110);
        if (!AErrorMessage.isEmpty()) l << AErrorMessage;
        l << FErrList;
    }
    if (!FKlarList.isEmpty()) {
        l << QString() << ResColon(9107) << FKlarList;
        FKlarList.clear();
    }
    if (!FActList.isEmpty()) {
        l << QString() << ResColon(9111) << FActList;
        FActList.clear();
    }
    return l.join(QStringLiteral("\r\n"));
}

void TSEP3TreeConverter::AddConversionMessage(quint32 ID, const QString& AArgs, QStringList& AList) const
{
    QString s = GetResString(ID);
    // The arguments may hold two parts divided by "|". A message without a placeholder gets them
    // as a prefix, unless they are just the root character. With one placeholder, "a|b" gives "a:
    // " and the message filled with b; with two, a and b are filled in, b in readable form.
    if (s.contains(u'%')) {
        const qsizetype bar = AArgs.indexOf(u'|');
        if (bar < 0) {
            s = GetResStringFmt(ID, {AArgs});
        } else if (s.count(u'%') == 1) {
            s = AArgs.left(bar) + QStringLiteral(": ") + GetResStringFmt(ID, {AArgs.mid(bar + 1)});
        } else {
            s = GetResStringFmt(ID, {AArgs.left(bar), StructDesc(AArgs.mid(bar + 1))});
        }
    } else if (AArgs != QString(SEP3Marker::Root)) {
        s = AArgs + QStringLiteral(": ") + s;
    }
    AList << FieldLabel(FCurrentField) + s;
}

// An attribute that belongs to the stratigraphic name itself is pulled into the node text: a node
// "S:x" with the single attribute "3" becomes "S:x(3)". It happens only if the attribute group is
// the node's sole child and holds one item without children.
void TSEP3TreeConverter::MergeStratAttributes()
{
    static const QStringList Words = {QStringLiteral("abg"), QStringLiteral("prg"), QStringLiteral("FF"),
                                      QStringLiteral("VH2")};
    auto merges = [](const QString& X) {
        // One character must be in the listed set; two characters must be a digit from 1 to 9
        // followed by 0, a, b or c, such as "2a".
        if (X.size() == 1) return QStringLiteral("123456789Fjmouy").contains(X.at(0));
        if (X.size() == 2)
            return X.at(0) >= u'1' && X.at(0) <= u'9' && QStringLiteral("0abc").contains(X.at(1));
        return Words.contains(X);
    };
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        if (!n->Text().contains(QStringLiteral("S:"))) continue;
        auto* g = n->GetFirstChild();
        if (!g || g->GetNextSibling() || !IsAttributeGroup(g)) continue;
        auto* x = g->GetFirstChild();
        if (!x || x->GetNextSibling() || x->HasChildren() || !merges(x->Text())) continue;
        n->SetText(n->Text() + u'(' + x->Text() + u')');
        // The group lies below the current node, so deleting it leaves the walk intact; GetNext
        // then leads past the merged attribute.
        g->Delete();
    }
}

void TSEP3TreeConverter::UnmaskTreeTexts()
{
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
        if (n->Text().contains(u'\'')) n->SetText(UnmaskQuotedText(n->Text()));
}

// Replaces each code by its counterpart from the code dictionary and reports whether any text
// changed. The walk changes texts only, never the structure, so it can go on from the current
// node.
bool TSEP3TreeConverter::ConvertTreeCodes()
{
    auto* d = TransformDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), FCurrentField);
    if (!d) return false;
    const bool colours = FCurrentField.compare(QStringLiteral("S3FARBE"), Qt::CaseInsensitive) == 0;
    bool any = false;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        if (IsStructural(n)) continue;
        const QString t = n->Text();
        // The mark ">!" keeps a code from being converted: the mark is removed, the code stays,
        // and the step is neither reported nor counted as a change.
        if (t.contains(QStringLiteral(">!"))) {
            n->SetText(QString(t).remove(QStringLiteral(">!")));
            continue;
        }
        QString prefix = FieldMarkerOf(t);
        QString text = t.mid(prefix.size());
        // A marked entry is converted with the dictionary of its own field. "G:x?" is taken apart
        // into "G:", "x" and "?", only "x" is looked up, and the prefix and suffix are put back
        // around the result.
        TYClass_SvzCodeTransformDictionary* d2 =
            prefix.isEmpty()
                ? d
                : TransformDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), FieldOfMarker(prefix));
        QString suffix;
        if (text.endsWith(u'?')) {
            suffix = QStringLiteral("?");
            text.chop(1);
        }
        if (!d2) continue;  // the text stays as it was
        QString alternative;
        QString r = d2->ConvertCode(text, alternative);
        if (!r.isEmpty()) {
            // Colours that are unknown as a whole get a second chance with the conversion of their
            // parts; in other fields an unknown code stays as it is and is left to the syntax
            // check.
            n->SetText(prefix + r + suffix);
        } else if (colours) {
            r = d2->ConvertCodeParts(text);
            if (!r.isEmpty() && r != text) text = r;
            n->SetText(prefix + text + suffix);
        }
        if (n->Text() != t) {
            any = true;
            QString m = GetResStringFmt(9277, {t, prefix + r + suffix});
            if (!alternative.isEmpty()) m += GetResStringFmt(9281, {alternative});
            FActList << FieldLabel(FCurrentField) + m;
        }
    }
    return any;
}

// Writes the tree in two passes: the structural nodes are first turned into real nodes for commas,
// dashes and brackets, then the texts are joined in walk order. The rewriting is permanent, so the
// tree can afterwards neither be checked nor written again; a caller that still needs it must copy
// it first. With a start node, only that subtree is affected.
QString TSEP3TreeConverter::TreeToText(TYClass_QuarvoTreeNode* AStartNode)
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* first = AStartNode ? AStartNode : items->GetFirstNode();
    if (!first) return {};
    const QString comma = QStringLiteral(",");
    const QString tab(SEP3Convert::TransitionSeparator);
    // Rewriting adds only separator and bracket nodes and deletes only the
    // node rewritten, so the structural nodes can be taken once, in order.
    std::vector<TYClass_QuarvoTreeNode*> structural;
    // The root at the start is left out and keeps its character; the second pass skips it as the
    // structural node it still is.
    for (auto* n = first; n && InSubtree(n, AStartNode); n = n->GetNext())
        if (IsStructural(n) && !(n == first && IsRoot(n))) structural.push_back(n);
    for (TYClass_QuarvoTreeNode* s : structural) {
        if (IsAttributeGroup(s)) {
            auto* c = s->GetFirstChild();
            if (!c) {
                s->Delete();
                continue;
            }
            // If a list or transition comes first in the group, that node writes the brackets
            // itself when its turn comes; adding them here too would double them.
            if (!IsStructural(c)) {
                items->AddNodeMode(c, QStringLiteral("("), gnaInsert);
                items->AddChild(s, QStringLiteral(")"));
            }
            s->SetText(QString());
            continue;
        }
        const bool enumeration = IsEnumeration(s);
        const QString sep = enumeration ? comma : tab;
        TYClass_QuarvoTreeNode* group = nullptr;
        // The children are collected before separators go in, since every insertion changes the
        // chain of siblings.
        std::vector<TYClass_QuarvoTreeNode*> children;
        for (auto* c = s->GetFirstChild(); c; c = c->GetNextSibling())
            children.push_back(c);
        for (size_t i = 0; i < children.size(); ++i) {
            if (IsAttributeGroup(children[i])) {
                if (!group) group = children[i];
                continue;
            }
            if (i > 0) items->AddNodeMode(children[i], sep, gnaInsert);
        }
        // A list that has attributes of its own needs brackets around its items, with the group
        // behind them: "(a,b)(c)". The closing bracket therefore goes in front of the group and
        // not at the end.
        if (group) {
            items->AddNodeMode(s->GetFirstChild(), QStringLiteral("("), gnaInsert);
            items->AddNodeMode(group, QStringLiteral(")"), gnaInsert);
        } else if (!children.empty() && !IsRoot(s->ParentNode())) {
            auto isComma = [&](const TYClass_QuarvoTreeNode* x) { return x && x->Text() == comma; };
            // A transition that is an item of a comma list is written without brackets, as in
            // "a,b-c"; a nested list always gets them. The test sees the commas because a parent
            // comes before its children in the walk and has already placed them.
            if (enumeration || (!isComma(s->GetPrevSibling()) && !isComma(s->GetNextSibling()))) {
                items->AddNodeMode(s->GetFirstChild(), QStringLiteral("("), gnaInsert);
                items->AddChild(s, QStringLiteral(")"));
            }
        }
        // The empty text makes the node count as ordinary in the second pass, where it adds
        // nothing.
        s->SetText(QString());
    }
    QString r;
    for (auto* n = first; n && InSubtree(n, AStartNode); n = n->GetNext()) {
        if (IsStructural(n)) continue;
        r += n->Text() == tab ? QStringLiteral("-") : n->Text();
    }
    // An outer bracket pair is dropped only if it encloses everything: "(a,b)" becomes "a,b",
    // while in "(a)(b)" the depth falls to 0 before the end and the text stays.
    if (r.startsWith(u'(') && r.endsWith(u')')) {
        int depth = 0;
        bool wraps = true;
        for (qsizetype i = 0; i < r.size() - 1; ++i) {
            if (r.at(i) == u'(')
                ++depth;
            else if (r.at(i) == u')')
                --depth;
            if (depth == 0) {
                wraps = false;
                break;
            }
        }
        if (wraps) r = r.mid(1, r.size() - 2);
    }
    return r;
}

// ---- Syntax repair ----

bool TSEP3TreeConverter::RemoveQuantifier(TYClass_QuarvoTreeNode* N)
{
    const QString old = N->Text();
    if (old.isEmpty()) return false;
    N->SetText(old.left(old.size() - 1));
    FActList << FieldLabel(FCurrentField) + GetResStringFmt(9291, {old, N->Text()});
    return true;
}

// Used after a node has been deleted: the empty list, transition or attribute group it leaves
// behind goes too, and so on upwards. The climb ends at the root, at a code, or at a node that
// still has children.
void TSEP3TreeConverter::DeleteEmptyStructuralAncestors(TYClass_QuarvoTreeNode* AParent)
{
    while (AParent && IsStructural(AParent) && !IsRoot(AParent) && !AParent->HasChildren()) {
        auto* up = AParent->ParentNode();
        AParent->Delete();
        AParent = up;
    }
}

// Looks for a code that may carry N as its attribute. Types "Attri_" and "Art_B" describe what
// follows, so the search runs forward for them and backward otherwise. For a list or transition
// the first item decides.
TYClass_QuarvoTreeNode* TSEP3TreeConverter::FindAttributeTarget(TYClass_QuarvoTreeNode* N) const
{
    if (!N) return nullptr;
    const TYClass_QuarvoTreeNode* x = (IsEnumeration(N) || IsTransition(N)) ? N->GetFirstChild() : N;
    const bool forward = HasType(x, QStringLiteral("Attri_")) || HasType(x, QStringLiteral("Art_B"));
    auto step = [forward](TYClass_QuarvoTreeNode* C) {
        return forward ? C->GetNextSibling() : C->GetPrevSibling();
    };
    TYClass_QuarvoTreeNode* c = step(N);
    if (!c) {
        // With no sibling on that side, the search goes one level up. The surrounding list or
        // transition is then the first candidate, followed by its own siblings.
        auto* p = N->ParentNode();
        if (!IsEnumeration(p) && !IsTransition(p)) return nullptr;
        c = p;
    }
    for (; c; c = step(c))
        if (!IsAttributeGroup(c) && AllowedAttribute(x, c)) return c;
    return nullptr;
}

// Moves A into the attributes of T. A new group is made if T has none; a single existing attribute
// is first wrapped into a list, so that A can stand beside it.
void TSEP3TreeConverter::AttachAsAttribute(TYClass_QuarvoTreeNode* A, TYClass_QuarvoTreeNode* T)
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* former = A->ParentNode();
    auto* g = T->GetFirstChild();
    while (g && !IsAttributeGroup(g))
        g = g->GetNextSibling();
    if (g) {
        auto* f = g->GetFirstChild();
        if (!f) return;
        TYClass_QuarvoTreeNode* e = f;
        if (!IsEnumeration(f)) {
            e = items->AddChild(g, QString(SEP3Marker::Enumeration));
            f->MoveTo(e, gnaAddChild);
        }
        // The order of the old text: after the code that preceded it there.
        const QString key = FSplitter.FindPreviousInAufz(CodeText(IsTransition(A) ? A->GetFirstChild() : A));
        // The splitter still holds the field's text and names the code that stood before A there;
        // A is placed after that code if the list has it, otherwise at the end. This depends on
        // the splitter having been set for the current field.
        TYClass_QuarvoTreeNode* after = nullptr;
        if (!key.isEmpty())
            for (auto* c = e->GetFirstChild(); c; c = c->GetNextSibling())
                if (c->Text() == key ||
                    (IsTransition(c) && c->GetFirstChild() && c->GetFirstChild()->Text() == key))
                    after = c;
        if (after && after->GetNextSibling())
            A->MoveTo(after->GetNextSibling(), gnaInsert);
        else
            A->MoveTo(e, gnaAddChild);
    } else {
        g = items->AddChild(T, QString(SEP3Marker::AttributeGroup));
        A->MoveTo(g, gnaAddChild);
    }
    FActList << FieldLabel(FCurrentField) + GetResStringFmt(9276, {A->Text(), StructDesc(T->Text())});
    // The former parent was noted before the move, because A no longer leads back to it. If A was
    // the last item, the empty list is removed.
    if (IsEnumeration(former) && !former->HasChildren()) former->Delete();
}

// Turns "X(y)" into "y(X)". The attribute moves out first, then the group goes below it, and the
// former owner enters the group last; with another order a node would have to move below its own
// descendant. If X is an end of a transition, the whole transition moves.
bool TSEP3TreeConverter::SwapAttribute(TYClass_QuarvoTreeNode* N)
{
    auto* g = N->GetFirstChild();
    if (!IsAttributeGroup(g) || !g->GetFirstChild()) return false;
    auto* f = g->GetFirstChild();
    auto* moving = IsTransition(N->ParentNode()) ? N->ParentNode() : N;
    f->MoveTo(moving, gnaInsert);
    g->MoveTo(f, gnaAddChild);
    moving->MoveTo(g, gnaAddChild);
    FActList << FieldLabel(FCurrentField) + GetResStringFmt(9272, {N->Text(), StructDesc(f->Text())});
    return true;
}

bool TSEP3TreeConverter::HasNumberTranslation(const TYClass_QuarvoTreeNode* N) const
{
    if (!N || IsStructural(N)) return false;
    const TYClass_Dictionary* d = QuarvoTree->Dictionary(FCurrentField);
    const auto* c =
        d ? dynamic_cast<const TYClass_DictionaryCode*>(d->SEARCH_SearchCode(CodeText(N), false)) : nullptr;
    return c && c->TranslateNumberType() != dctnu_Empty;
}

// "qn3 X" becomes "X3" when X takes a number.
bool TSEP3TreeConverter::QnQuantifier(TYClass_QuarvoTreeNode* N)
{
    const QString t = N->Text();
    if (!t.startsWith(QStringLiteral("qn"))) return false;
    auto* p = N->ParentNode();
    if (!IsTransition(p)) {
        if (auto* s = N->GetNextSibling()) {
            if (!HasNumberTranslation(s)) return false;
            // The digit goes over to the next code and the quantity disappears: "qn3" before X
            // leaves "X3".
            if (t.size() == 3) {
                s->SetText(s->Text() + t.at(2));
                N->Delete();
            }
            return true;
        }
        auto* g = N->GetFirstChild();
        auto* a = IsAttributeGroup(g) ? g->GetFirstChild() : nullptr;
        if (!a) return false;
        // "qn" with a whole list as attribute has no single code to take the digit. The list moves
        // out beside the node, and the node is deleted.
        if (IsEnumeration(a)) {
            a->MoveTo(N, gnaAdd);
            N->Delete();
            return true;
        }
        if (!HasNumberTranslation(a)) return false;
        if (t.size() == 3) {
            N->SetText(a->Text() + t.at(2));
            a->Delete();
        }
        return true;
    }
    auto* s = p->GetNextSibling();
    if (!s || !HasNumberTranslation(s)) return false;
    if (t.size() == 3) {
        const QString digitText = s->Text() + t.at(2);
        N->SetText(digitText);
        if (auto* after = N->GetNextSibling()) after->SetText(digitText);
    }
    // The attributes of the following code are saved by moving them to the transition; they would
    // vanish with the code otherwise.
    auto* g = s->GetFirstChild();
    if (IsAttributeGroup(g)) g->MoveTo(p, gnaAddChild);
    s->Delete();
    return true;
}

// Splits "a:b" into the code a with the attribute b, provided that a has one of two types. The
// type test reads the node's text, so the shortened text is set first and the old one restored if
// the test fails.
bool TSEP3TreeConverter::ColonSplit(TYClass_QuarvoTreeNode* N)
{
    const QString t = N->Text();
    const qsizetype colon = t.indexOf(u':');
    if (colon < 0) return false;
    const QString a = t.mid(colon + 1);
    N->SetText(t.left(colon));
    if (!HasType(N, QStringLiteral("Attri_W")) && !HasType(N, QStringLiteral("Attri_M"))) {
        N->SetText(t);
        return false;
    }
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* p = N->ParentNode();
    if (!IsTransition(p)) {
        auto* g = items->AddChild(N, QString(SEP3Marker::AttributeGroup));
        items->AddChild(g, a);
        return true;
    }
    // Inside a transition, "a:1-2" means a range that belongs to a, and the result is "a(1-2)".
    // The other end moves into the new range and N moves out before the transition is deleted,
    // because deletion takes everything below with it.
    auto* other = N->GetNextSibling() ? N->GetNextSibling() : N->GetPrevSibling();
    auto* g = items->AddChild(N, QString(SEP3Marker::AttributeGroup));
    auto* range = items->AddChild(g, QString(SEP3Marker::Transition));
    items->AddChild(range, a);
    if (other) other->MoveTo(range, gnaAddChild);
    N->MoveTo(p, gnaInsert);
    p->Delete();
    return true;
}

// Whether the tree changed; an unrepairable error goes to the error list.
bool TSEP3TreeConverter::RepairNode(TSchicht& ALayer, TYClass_QuarvoTreeNode* N, int E)
{
    const QString text = N ? N->Text() : QString();
    const bool genes = FCurrentField.compare(QStringLiteral("S3GENES"), Qt::CaseInsensitive) == 0;
    auto error = [&](quint32 ID, const QString& Args) { AddConversionMessage(ID, Args, FErrList); };
    if (!N) {
        error(quint32(E), QString());
        return false;
    }
    switch (E) {
    case 1857: {
        // In the genesis field, a code that already occurs in the petrography is a repetition and
        // is deleted. PetCodes is filled by the petrography run, so that field has to be processed
        // before this one.
        if (genes && FLayerStatistic && FLayerStatistic->PetCodes.contains(text)) {
            FActList << FieldLabel(FCurrentField) + GetResStringFmt(9306, {text});
            N->Delete();
            return true;
        }
        if (genes && (text == u"Eo" || text == u"Eoe" || text == u"H")) return false;
        if (auto* d = TransformDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), FCurrentField)) {
            QString alternative;
            const QString r = d->ConvertCode(text, alternative);
            if (!r.isEmpty()) {
                N->SetText(r);
                return r != text;
            }
        }
        if (ColonSplit(N) || QnQuantifier(N)) return true;
        // A final digit from 1 to 5 is taken as a quantity only if the code without it is in the
        // dictionary; otherwise the whole text counts as unknown.
        if (!text.isEmpty() && text.back() >= u'1' && text.back() <= u'5') {
            const TYClass_Dictionary* dic = QuarvoTree->Dictionary(FCurrentField);
            if (dic && dic->SEARCH_SearchCode(text.left(text.size() - 1), false)) return RemoveQuantifier(N);
        }
        if (IsText(N, SEP3Marker::Blank)) {
            N->Delete();
            return true;
        }
        error(1857, text);
        return false;
    }
    case 4014: {
        QString t = text;
        if (WholePercentage(t)) {
            N->SetText(t);
            return t != text;
        }
        error(4014, text);
        return false;
    }
    case 4018:
        if (FCurrentField.compare(QStringLiteral("S3STRAT"), Qt::CaseInsensitive) == 0) {
            if (IsTransition(N->ParentNode())) {
                N->ParentNode()->SetText(QString(SEP3Marker::Enumeration));
                return true;
            }
            return false;
        }
        error(4018,
              text + u'|' + (N->GetPrevSibling() ? N->GetPrevSibling()->Text() : QStringLiteral("???")));
        return false;
    case 4022: return RemoveQuantifier(N);
    case 4025: {
        // The attribute's owner is the nearest code above; lists, transitions and groups in
        // between are skipped. Without an owner there is nothing to swap with.
        TYClass_QuarvoTreeNode* q = N->ParentNode();
        while (q && IsStructural(q))
            q = q->ParentNode();
        if (!q) {
            error(9103, text + u'|' + (N->ParentNode() ? N->ParentNode()->Text() : QString()));
            return false;
        }
        // In a sub-layer the main rock must stay the owner, so the swap is ruled out when the
        // owner equals the main rock noted from the petrography. Main layers have no such limit.
        const bool mainRockRule =
            ALayer.LayerType() == ltMainLayer || !FLayerStatistic || q->Text() != FLayerStatistic->MainRock;
        if (IsAttributeGroup(q->GetFirstChild()) && AllowedAttribute(q, N) && mainRockRule)
            return SwapAttribute(q);
        if (HasType(N, QStringLiteral("Art_M"))) {
            if (auto* t = FindAttributeTarget(N)) {
                AttachAsAttribute(IsTransition(N->ParentNode()) ? N->ParentNode() : N, t);
                return true;
            }
        }
        error(9103, text + u'|' + q->Text());
        return false;
    }
    case 4027: {
        if (auto* t = FindAttributeTarget(N)) {
            // The node before the first item of a list is the list itself. If N is that first
            // item, the whole list or transition becomes the attribute, not just N.
            auto* p = N->GetPrev();
            AttachAsAttribute((IsTransition(p) || IsEnumeration(p)) && p->GetFirstChild() == N ? p : N, t);
            return true;
        }
        error(9101, text);
        return false;
    }
    case 4055: {
        if (auto* t = FindAttributeTarget(N)) {
            AttachAsAttribute(IsTransition(N->ParentNode()) ? N->ParentNode() : N, t);
            return true;
        }
        error(4055, text);
        return false;
    }
    case 4031:
        // The cast is sound because the constructor of TSubSchicht is what sets this layer type.
        if (ALayer.LayerType() == ltSubLayer) {
            AddSubLayerCode(static_cast<TSubSchicht*>(&ALayer), N);
            return true;
        }
        error(9102, text);
        return false;
    case 4038: {
        bool ok = false;
        const double value = QString(text).replace(u',', u'.').toDouble(&ok);
        // The number sits in an attribute group or the like, so the code it belongs to is two
        // levels up. For "ob" and "hgd" the value is turned into a depth "tb(…)", for "un" and
        // "lgd" into "tv(…)"; a depth of 3.5 is written as "tv(3.50)". A result equal to the input
        // counts as not converted and is reported.
        auto* g = N->ParentNode() ? N->ParentNode()->ParentNode() : nullptr;
        const QString gt = g ? g->Text() : QString();
        QString changed;
        if (ok && (gt == u"ob" || gt == u"hgd" || gt == u"un" || gt == u"lgd")) {
            const bool ob = gt == u"ob" || gt == u"hgd";
            const double depth =
                ob ? QuarvoTree->GetDepthFromObThickness(value) : QuarvoTree->GetDepthFromUnThickness(value);
            if (depth != value)
                changed = (ob ? QStringLiteral("tb(") : QStringLiteral("tv(")) +
                          QString::number(depth, 'f', 2) + u')';
        }
        if (changed.isEmpty()) {
            error(4038, text);
            return false;
        }
        N->SetText(changed);
        return true;
    }
    case 4080: {
        if (text.endsWith(u'%')) {
            error(4080, text);
            return false;
        }
        // In a sub-layer a bare number is a depth and moves to the errata: a list item gives the
        // same value for "DF:" and "DT:", while the range "2-3" gives "DF:2" and "DT:3". If what
        // follows is not a number, the first value serves for both.
        if (ALayer.LayerType() == ltSubLayer) {
            auto* p = N->ParentNode();
            if (IsEnumeration(p)) {
                ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), text);
                ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), text);
                N->Delete();
                return true;
            }
            if (IsTransition(p)) {
                ALayer.AddErratum(QStringLiteral("DF:"), QStringLiteral(","), text);
                auto* next = N->GetNext();
                bool isNumber = false;
                if (next) next->Text().toDouble(&isNumber);
                ALayer.AddErratum(QStringLiteral("DT:"), QStringLiteral(","), isNumber ? next->Text() : text);
                p->Delete();
                return true;
            }
            error(4080, text);
            return false;
        }
        if (FCurrentField.compare(QStringLiteral("S3BSBG"), Qt::CaseInsensitive) == 0) {
            auto* p = N->ParentNode();
            if (IsTransition(p)) {
                QStringList ends;
                for (auto* c = p->GetFirstChild(); c; c = c->GetNextSibling())
                    ends << c->Text();
                FActList << FieldLabel(FCurrentField) + GetResStringFmt(9125, {ends.join(u'-')});
                p->Delete();
            } else {
                FActList << FieldLabel(FCurrentField) + GetResStringFmt(9125, {text});
                N->Delete();
            }
            return true;
        }
        error(4080, text);
        return false;
    }
    default: error(quint32(E), text); return false;
    }
}

// Checks and repairs in turn until the tree is correct, and returns 0 or the number of the error
// that is left. The pre-steps are for trees that come straight from the old text: codes are
// converted before foreign entries are sorted out, so that the type lookups see the new codes.
int TSEP3TreeConverter::RepairLayerSyntax(TSchicht& ALayer, bool AWithPreSteps)
{
    if (AWithPreSteps) {
        if (IsField("S3PETRO")) GenesisSoilStart();
        ConvertTreeCodes();
        DistributeForeignEntries(ALayer);
    }
    // A node is told by its place in the walk and its text, never by its
    // address: a freed node's address can come back for a new one.
    auto key = [](const TYClass_QuarvoTreeNode* N, int E) {
        return std::make_tuple(N ? N->GetIndex() : -1, N ? N->Text() : QString(), E);
    };
    TTY_ValidInfo info;
    TYClass_QuarvoTreeNode* n = FChecker(info);
    int e = info.ErrorNumber;
    // The bound grows with the tree: 10 nodes allow 4 * (10 + 4) = 56 repairs.
    if (e == 0) return 0;
    // Two repairs that undo each other would never repeat the previous check.
    const int cap = 4 * (NodeCount(QuarvoTree->GetItems()) + 4);
    int steps = 0;
    for (;;) {
        // Taken before the repair, because RepairNode may delete the node. Progress means that the
        // next check reports another place, text or error number.
        auto previous = key(n, e);
        RepairNode(ALayer, n, e);
        TTY_ValidInfo again;
        n = FChecker(again);
        e = again.ErrorNumber;
        if (e == 0) return 0;
        ++steps;
        if (key(n, e) != previous && steps < cap) continue;
        if (steps >= cap) AddConversionMessage(quint32(e), n ? n->Text() : QString(), FErrList);
        // When repairing no longer helps, deleting is the last resort, and only with option 1. The
        // root is never deleted, and after reaching the bound the loop ends here with the error.
        if (!Option(1) || !n || IsRoot(n) || steps >= cap) return e;
        if (e == 4025 || e == 4055 || e == 1857) {
            FActList << FieldLabel(FCurrentField) + GetResStringFmt(9126, {n->Text()});
            // The parent is fetched first, since the deleted node can no longer be asked for it.
            auto* parent = n->ParentNode();
            n->Delete();
            DeleteEmptyStructuralAncestors(parent);
        } else if (e == 4018) {
            auto* parent = n->ParentNode();
            if (!parent) return e;
            // Writing the transition uses up its structure, which does no harm here because it is
            // deleted in the next step.
            FActList << FieldLabel(FCurrentField) + GetResStringFmt(9126, {TreeToText(parent)});
            parent->Delete();
        } else {
            return e;
        }
        // A deletion can bring up a new error, so the loop starts over with this result. The step
        // counter is not reset, which keeps the bound valid for the whole run.
        TTY_ValidInfo third;
        n = FChecker(third);
        e = third.ErrorNumber;
        if (e == 0) return 0;
    }
}

// ---- FELT lists ----

void TSEP3TreeConverter::FELTWalk(int AFrom, int ATo, QStringList& AList,
                                  std::vector<std::pair<QString, QStringList>>* ASubList,
                                  const QStringList& AConvertList, quint8 AModus) const
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* n = items->GetIndexNode(AFrom);
    for (int i = AFrom; n && i < ATo; ++i, n = n->GetNext()) {
        if (IsStructural(n)) continue;
        const QString c = n->Text();
        if (AModus == 1) {
            const int k = FindListLine(AConvertList, c);
            if (k >= 0) AList << AConvertList.at(k);
            continue;
        }
        // A final digit from 1 to 5 is a quantity: "xy4" looks up "xy" and turns the line "xy|||a"
        // into "xy|||a|4". The digit goes to field 4 if field 3 is filled, otherwise to field 8 if
        // field 7 is.
        if (!c.isEmpty() && c.back() >= u'1' && c.back() <= u'5') {
            const int k = FindListLine(AConvertList, c.left(c.size() - 1));
            if (k < 0) continue;
            QString line = AConvertList.at(k);
            const QString digit(c.back());
            if (!ListField(line, 3).isEmpty())
                line = SetConversionListField(line, 4, digit);
            else if (!ListField(line, 7).isEmpty())
                line = SetConversionListField(line, 8, digit);
            AList << line;
            continue;
        }
        const int k = FindListLine(AConvertList, c);
        if (k < 0) continue;
        QString line = AConvertList.at(k);
        // A filled field 1 opens a named group made of the node's descendants, whose range ends at
        // the index of the next sibling. Within a group no further group is opened, because the
        // inner call passes no sub-list. The outer walk also continues into the same nodes, so
        // their lines reach the main list as well.
        if (!ListField(line, 1).isEmpty()) {
            if (!ASubList) continue;
            const int end = n->GetNextSibling() ? n->GetNextSibling()->GetIndex() : ATo;
            QStringList group;
            FELTWalk(i + 1, end, group, nullptr, AConvertList, AModus);
            ASubList->emplace_back(ListField(line, 1), group);
            continue;
        }
        // A code without a digit gets the quantity "3" in the same places, but only if field 2 is
        // empty.
        if (ListField(line, 2).isEmpty() && !ListField(line, 3).isEmpty())
            line = SetConversionListField(line, 4, QStringLiteral("3"));
        if (ListField(line, 2).isEmpty() && !ListField(line, 7).isEmpty())
            line = SetConversionListField(line, 8, QStringLiteral("3"));
        AList << line;
    }
}

void TSEP3TreeConverter::GetFELTText(QStringList& ASVList,
                                     std::vector<std::pair<QString, QStringList>>& ASubSVList,
                                     const QStringList& AConvertList, quint8 AModus) const
{
    // Both results are emptied first, so lists from an earlier call do not mix with the new ones.
    ASVList.clear();
    ASubSVList.clear();
    FELTWalk(0, NodeCount(QuarvoTree->GetItems()), ASVList, &ASubSVList, AConvertList, AModus);
}

// ---- Passes ----

namespace {
// A code node of the top: under the root, in the enumeration directly under
// it, or an end of a transition in that enumeration.
bool IsTopLevel(const TYClass_QuarvoTreeNode* N)
{
    const auto* p = N->ParentNode();
    if (!p) return false;
    if (IsRoot(p)) return true;
    const auto* pp = p->ParentNode();
    if (IsEnumeration(p) && IsRoot(pp)) return true;
    return IsTransition(p) && IsEnumeration(pp) && IsRoot(pp->ParentNode());
}
// The node after N's subtree in depth-first order.
TYClass_QuarvoTreeNode* AfterSubtree(const TYClass_QuarvoTreeNode* N)
{
    for (const auto* x = N; x; x = x->ParentNode())
        if (auto* s = x->GetNextSibling()) return s;
    return nullptr;
}
QString AfterColon(const QString& T)
{
    const qsizetype i = T.indexOf(u':');
    return i < 0 ? T : T.mid(i + 1);
}
// The first attribute item written with brackets, from its direct children.
QString FirstAttributeWritten(const TYClass_QuarvoTreeNode* N)
{
    const auto* g = N->GetFirstChild();
    if (!IsAttributeGroup(g) || !g->GetFirstChild()) return {};
    const auto* f = g->GetFirstChild();
    if (IsText(f, SEP3Marker::Blank)) return QStringLiteral("()");
    if (!IsEnumeration(f) && !IsTransition(f)) return u'(' + f->Text() + u')';
    QStringList parts;
    for (auto* c = f->GetFirstChild(); c; c = c->GetNextSibling())
        parts << c->Text();
    return u'(' + parts.join(IsEnumeration(f) ? u',' : u'-') + u')';
}
}  // namespace

bool TSEP3TreeConverter::IsField(const char* ADescriptor) const
{
    return FCurrentField.compare(QLatin1String(ADescriptor), Qt::CaseInsensitive) == 0;
}

// An empty field name stands for the current field. Structural nodes have no type, so the answer
// for them, for null and for a missing dictionary is false.
bool TSEP3TreeConverter::HasType(const TYClass_QuarvoTreeNode* N, const QString& ATypeName,
                                 const QString& AField, int AList) const
{
    if (!N || IsStructural(N)) return false;
    const TYClass_Dictionary* d = QuarvoTree->Dictionary(AField.isEmpty() ? FCurrentField : AField);
    return d && d->TYPES_CodeHasTypeNameInList(CodeText(N), ATypeName, AList);
}

bool TSEP3TreeConverter::CodeInField(const TYClass_QuarvoTreeNode* N, const QString& AField) const
{
    if (!N || IsStructural(N)) return false;
    const TYClass_Dictionary* d = QuarvoTree->Dictionary(AField.isEmpty() ? FCurrentField : AField);
    return d && d->SEARCH_SearchCode(CodeText(N), false);
}

// Asks whether A may describe Of. If Of is a list or transition, its first item stands for all of
// them. Both codes must be in the same dictionary; an unknown code makes the answer false, since
// the cast of a null search result is null as well.
bool TSEP3TreeConverter::AllowedAttribute(const TYClass_QuarvoTreeNode* A, const TYClass_QuarvoTreeNode* Of,
                                          const QString& AField) const
{
    if (Of && (IsEnumeration(Of) || IsTransition(Of))) Of = Of->GetFirstChild();
    if (!A || !Of) return false;
    const TYClass_Dictionary* d = QuarvoTree->Dictionary(AField.isEmpty() ? FCurrentField : AField);
    if (!d) return false;
    const auto* a = dynamic_cast<const TYClass_DictionaryCode*>(d->SEARCH_SearchCode(CodeText(A), false));
    const auto* o = dynamic_cast<const TYClass_DictionaryCode*>(d->SEARCH_SearchCode(CodeText(Of), false));
    return a && o && a->AllowedAttributeOf(*o);
}

// Clears what belongs to a single field. The sub-layers found so far, the message lists and the
// petrography's PetCodes and MainRock are left alone, because later fields and MakeSublayers still
// use them.
void TSEP3TreeConverter::PerFieldReset()
{
    QuarvoTree->GetItems()->Clear();
    FHauptschicht.Clear();
    if (FLayerStatistic) {
        FLayerStatistic->HSErrCode = 0;
        FLayerStatistic->SubSchichtError.clear();
    }
}

void TSEP3TreeConverter::Parse(const QString& AText, double AOK, double AUK)
{
    QuarvoTree->GetItems()->Clear();
    QuarvoTree->CreateTreeSEP3(FCurrentField, AText, AOK, AUK, false);
}

// The order matters: phrases are replaced in the raw text, where their blanks and delimiters are
// still there; then quoted parts are masked, the whole text is looked up once, and only then is it
// normalized.
QString TSEP3TreeConverter::PrepareText(const QString& AText)
{
    QString text = AText;
    const QString label = FieldLabel(FCurrentField);
    if (auto* d = TransformDictionary(QStringLiteral("PHRASE"), QStringLiteral("CODE"), FCurrentField)) {
        QStringList actions;
        QString result;
        d->ReplacePhrase(text, actions, result);
        text = result;
        for (const QString& a : actions) {
            // An action has the form "before|after". The second part "->" is a special case with a
            // message of its own that names only the old text.
            const QString before = a.section(u'|', 0, 0);
            const QString after = a.section(u'|', 1);
            FActList << label + (after == u"->" ? GetResStringFmt(9127, {before})
                                                : GetResStringFmt(9124, {before, after}));
        }
    }
    text = MaskQuotedText(text);
    if (auto* d = TransformDictionary(QStringLiteral("EXACT"), QStringLiteral("CODE"), FCurrentField)) {
        QString alternative;
        const QString r = d->ConvertCode(text, alternative);
        if (!r.isEmpty()) {
            FActList << label + GetResStringFmt(9124, {text, r});
            text = r;
        }
    }
    text = NormalizeInput(text);
    // The splitter gets the text that is about to be parsed, so that AttachAsAttribute can later
    // ask for the old order of the codes.
    FSplitter.SetText(text);
    return text;
}

void TSEP3TreeConverter::ReplaceNodeTexts()
{
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        if (n->Text() == u"enl")
            n->SetText(QStringLiteral("en"));
        else if (n->Text() == u"bst")
            n->SetText(QStringLiteral("bsv"));
    }
}

// First half of a conversion in two steps: it produces a converted text but does not check its
// syntax; CreateTreeSEP1SEP3Modify does that with the text it is given. Corrections by the
// splitter come before everything else, as they need the original codes and the semicolon, which
// NormalizeInput turns into a comma.
void TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                   double AUK)
{
    FCurrentField = ADefDict;
    QString text = Inhalt;
    FSplitter.UseBrackets = !IsField("S3STRAT");
    FSplitter.SetText(text);
    if (IsField("S3PETRO")) {
        if (FObjectConvertOptions && Option(2) && FSplitter.CheckMainRock(FActList))
            text = FSplitter.GetText();
        if (FSplitter.CheckUebergang(FActList)) text = FSplitter.GetText();
    }
    text = PrepareText(text);
    // Has to come before parsing, because it clears the tree.
    PerFieldReset();
    Parse(text, AOK, AUK);
    if (text.contains(QStringLiteral("S:"))) MergeStratAttributes();
    ReplaceNodeTexts();
    UnmaskTreeTexts();
    if (IsField("S3PETRO")) {
        if (FLayerStatistic) {
            int count = 0;
            for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
                if (!IsStructural(n) && QuarvoTree->CheckTyp(n, QStringLiteral("29"))) ++count;
            FLayerStatistic->PethHCount = count;
        }
        GenesisSoilStart();
    }
    ConvertTreeCodes();
    if (!IsField("S3FARBE") && !IsField("S3BSBG")) {
        // Sub-layers can already be in the list from earlier fields, so only a growing count shows
        // that this field has some.
        const int before = SubLayerCount();
        SplitSubLayers();
        if (FObjectConvertOptions && !Option(4) && SubLayerCount() > before) {
            // Without sub-layer extraction the field keeps its source text.
            if (IsField("S3PETRO"))
                FOriginal.KeepPetro = true;
            else if (IsField("S3GENES"))
                FOriginal.KeepGenes = true;
            else if (IsField("S3STRAT"))
                FOriginal.KeepStrat = true;
            // With extraction switched off, the split tree is of no use: the new entries are
            // dropped, the flag tells that the source text is kept, and the main layer's text
            // stays empty.
            ClearSubLayers();
            FActList << FieldLabel(FCurrentField) + GetResString(9299);
            return;
        }
    }
    ConvertPlainTexts();
    DistributeForeignEntries(FHauptschicht);
    FHauptschicht.Schicht = TreeToText();
}

// Second half: parses a prepared text and repairs it without the pre-steps. The main layer gets
// its text only if no error is left; otherwise it stays empty and HSErrCode holds the number.
void TSEP3TreeConverter::CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                  double AUK)
{
    FCurrentField = ADefDict;
    FSplitter.UseBrackets = !IsField("S3STRAT");
    FSplitter.SetText(Inhalt);
    PerFieldReset();
    Parse(Inhalt, AOK, AUK);
    const int e = RepairLayerSyntax(FHauptschicht, false);
    if (FLayerStatistic) FLayerStatistic->HSErrCode = e;
    // Collected before TreeToText, which dissolves the lists and transitions that CollectMainRock
    // needs. The genesis repair reads PetCodes, and sub-layers without a rock of their own take
    // MainRock.
    if (IsField("S3PETRO") && FLayerStatistic) {
        QStringList codes;
        for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (!IsStructural(n) && !codes.contains(n->Text())) codes << n->Text();
        FLayerStatistic->PetCodes = codes;
        FLayerStatistic->MainRock = CollectMainRock();
    }
    if (e == 0) FHauptschicht.Schicht = TreeToText();
}

// Does both halves in one go, so the text is not written and parsed again in between. It makes no
// main-rock correction, never splits sub-layers in S3ZUSAT, and runs the repair with its
// pre-steps, which include the code conversion.
void TSEP3TreeConverter::CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK,
                                            double AUK)
{
    FCurrentField = ADefDict;
    QString text = Inhalt;
    FSplitter.UseBrackets = !IsField("S3STRAT");
    FSplitter.SetText(text);
    if (IsField("S3PETRO") && FSplitter.CheckUebergang(FActList)) text = FSplitter.GetText();
    text = PrepareText(text);
    PerFieldReset();
    Parse(text, AOK, AUK);
    MergeStratAttributes();
    ReplaceNodeTexts();
    UnmaskTreeTexts();
    if (IsField("S3PETRO") && FLayerStatistic) {
        int count = 0;
        for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (!IsStructural(n) && QuarvoTree->CheckTyp(n, QStringLiteral("29"))) ++count;
        FLayerStatistic->PethHCount = count;
    }
    if (!IsField("S3FARBE") && !IsField("S3ZUSAT") && !IsField("S3BSBG")) SplitSubLayers();
    ConvertPlainTexts();
    const int e = RepairLayerSyntax(FHauptschicht, true);
    if (FLayerStatistic) FLayerStatistic->HSErrCode = e;
    if (IsField("S3PETRO") && FLayerStatistic) {
        QStringList codes;
        for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (!IsStructural(n) && !codes.contains(n->Text())) codes << n->Text();
        FLayerStatistic->PetCodes = codes;
        FLayerStatistic->MainRock = CollectMainRock();
    }
    if (e == 0) FHauptschicht.Schicht = TreeToText();
}

// Converts codes only, for a text that is already in the new form: there is no cleaning, no repair
// and no reset of the main layer. The depths are passed as 0.
QString TSEP3TreeConverter::CreateTreeSEPModify(const QString& ADefDict, const QString& AInhalt)
{
    FCurrentField = ADefDict;
    Parse(AInhalt, 0, 0);
    ConvertTreeCodes();
    return TreeToText();
}

// A converted plain text may hold several codes or attributes, such as "a(b)", in what is still
// one node. It is parsed in a temporary tree with the same dictionaries, and the result is copied
// into the place of the node. Texts without brackets, dashes or commas need no parsing.
void TSEP3TreeConverter::ReparseCompound(TYClass_QuarvoTreeNode* N)
{
    const QString t = N->Text();
    if (!t.contains(u'(') && !t.contains(u'-') && !t.contains(u',')) return;
    QuarvoPtr<TQuarvoTreeSEP3> temp = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    temp->SetLookup(QuarvoTree->Lookup());
    temp->CreateTreeSEP3(FCurrentField, t, 0, 0, false);
    const auto* root = temp->GetItems()->GetFirstNode();
    const auto* top = root ? root->GetFirstChild() : nullptr;
    if (!top) return;
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    // The old children go first, so that the node holds only what the source has. Source lies in
    // the temporary tree and is not affected.
    auto become = [&](TYClass_QuarvoTreeNode* Dest, const TYClass_QuarvoTreeNode* Source) {
        while (auto* c = Dest->GetFirstChild())
            c->Delete();
        Dest->SetText(Source->Text());
        CopyChildren(items, Dest, Source);
    };
    // A list needs special care if N is not in a list itself: N becomes the first item and the
    // others are placed beside it. Inside a list, N becomes a nested list instead.
    if (IsEnumeration(top) && !IsEnumeration(N->ParentNode()) && top->GetFirstChild()) {
        // The further items go before the node, in their order.
        for (auto* c = top->GetFirstChild()->GetNextSibling(); c; c = c->GetNextSibling()) {
            auto* d = items->AddNodeMode(N, c->Text(), gnaInsert);
            CopyChildren(items, d, c);
        }
        become(N, top->GetFirstChild());
    } else {
        become(N, top);
    }
}

QString TSEP3TreeConverter::ApplyAlternative(TYClass_QuarvoTreeNode* N, const QString& R)
{
    QString item = R;
    // The alternatives are tried from left to right. With "[TYP=T]a|b", a node that comes first in
    // an attribute group gets "a"; any other node fails the condition and gets the unconditional
    // "b".
    if (R.contains(u'|') || R.contains(u'[')) {
        const bool firstOfGroup = IsAttributeGroup(N->GetPrev());
        for (const QString& candidate : R.split(u'|')) {
            const qsizetype open = candidate.indexOf(u'[');
            if (open < 0) {
                item = candidate.trimmed();
                break;
            }
            const qsizetype close = candidate.indexOf(u']', open);
            const QString condition = candidate.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
            if (condition == u"TYP=T" && firstOfGroup) {
                item = close < 0 ? QString() : candidate.mid(close + 1).trimmed();
                break;
            }
        }
    }
    if (!item.contains(u'&')) return item;
    QStringList parts = item.split(u'&');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The parts of "a&E:&b" are divided at "&". The "E:" part becomes a node of its own before
        // N, and an "E:" without text takes N's text without its quotes. For the node 'xy' this
        // inserts "E:xy" and returns "a,b". Only the first such part is treated this way.
        if (parts.at(i).startsWith(QStringLiteral("E:")) || parts.at(i).startsWith(QStringLiteral("I:"))) {
            QString taken = parts.takeAt(i);
            if (taken == u"E:") {
                QString plain = N->Text();
                if (plain.size() >= 2 && plain.startsWith(u'\'') && plain.endsWith(u'\''))
                    plain = plain.mid(1, plain.size() - 2);
                taken += plain;
            }
            QuarvoTree->GetItems()->AddNodeMode(N, taken, gnaInsert);
            break;
        }
    }
    // Parts holding a blank, a comma or a quote are put in double quotes with inner quotes
    // doubled, so that the commas added between the parts stay recognizable.
    for (QString& p : parts)
        if (p.contains(u' ') || p.contains(u',') || p.contains(u'"'))
            p = u'"' + QString(p).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return parts.join(u',');
}

// Handles the nodes that contain a single quote. Without a transformer they stay as they are; with
// one but no fitting entry, the text is kept as a supplement "E:…" without quotes and listed in
// FKlarList.
void TSEP3TreeConverter::ConvertPlainTexts()
{
    if (!FSvzCodeTransformer) return;
    auto* d = TransformDictionary(QStringLiteral("KLAR"), QStringLiteral("CODE"), FCurrentField);
    const QString label = FieldLabel(FCurrentField);
    auto unquoted = [](QString t) {
        for (QChar q : {QChar(u'\''), QChar(u'"')})
            if (t.size() >= 2 && t.startsWith(q) && t.endsWith(q)) t = t.mid(1, t.size() - 2);
        return t;
    };
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        const QString t = n->Text();
        if (!t.contains(u'\'')) continue;
        QString alternative;
        const QString r = d ? d->ConvertCode(t, alternative) : QString();
        if (r.isEmpty()) {
            // An "E:" already present is taken off first, so the new text does not carry it twice.
            const QString rest = t.startsWith(QStringLiteral("E:")) ? t.mid(2) : t;
            n->SetText(QStringLiteral("E:") + unquoted(rest));
            FKlarList << label + t;
            continue;
        }
        const QString s = ApplyAlternative(n, r);
        if (s == u"E:") {
            n->SetText(QStringLiteral("E:") + n->Text());
        } else if (s.startsWith(QStringLiteral("I:")) && !FWithInterpretation) {
            FKlarList << label + n->Text();
            n->SetText(QStringLiteral("E:") + unquoted(n->Text()));
        } else {
            n->SetText(s);
        }
        // Supplements and interpretations are free text, in which commas and brackets have no
        // meaning; only real codes are parsed again.
        if (!n->Text().startsWith(QStringLiteral("E:")) && !n->Text().startsWith(QStringLiteral("I:")))
            ReparseCompound(n);
    }
}

// ---- Entries of other fields ----

void TSEP3TreeConverter::DistributeForeignEntries(TSchicht& ALayer)
{
    const bool errata = Option(3);
    auto M = [&](const char* Marker, bool Top) { ExtractMarkedEntries(QLatin1String(Marker), ALayer, Top); };
    auto T = [&](const char* Field) { ExtractEntriesByTypes(QLatin1String(Field), ALayer); };
    auto common = [&]() {
        M("E:", false);
        M("I:", false);
        M("Z:", true);
        M("B:", false);
    };
    if (IsField("S3PETRO")) {
        T("S3KALK");
        if (errata) {
            M("F:", true);
            M("G:", true);
            M("S:", true);
        }
        common();
        T("S3BSBG");
        T("S3BSBV");
        T("S3ZUSAT");
    } else if (IsField("S3GENES")) {
        if (errata) {
            M("P:", true);
            M("F:", true);
            M("S:", true);
        }
        common();
        T("S3BSBG");
        T("S3BSBV");
        T("S3ZUSAT");
    } else if (IsField("S3STRAT")) {
        if (errata) {
            M("P:", true);
            M("F:", true);
            M("G:", true);
        }
        common();
        T("S3KALK");
        T("S3BSBG");
        T("S3BSBV");
        T("S3ZUSAT");
    } else if (IsField("S3FARBE")) {
        M("E:", false);
        T("S3GENES");
        T("S3PETRO");
    } else if (IsField("S3ZUSAT")) {
        // "et" is removed with everything below it. The node to go on with is found before the
        // deletion.
        for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n;) {
            if (n->Text() != u"et") {
                n = n->GetNext();
                continue;
            }
            auto* next = AfterSubtree(n);
            n->Delete();
            n = next;
        }
        M("P:", true);
        M("S:", true);
        M("E:", false);
        M("B:", false);
        M("V:", false);
        T("S3BSBG");
        T("S3BSBV");
        T("S3BOGRP");
        T("S3GENES");
        T("S3PETRO");
    } else if (IsField("S3BSBG")) {
        M("Z:", true);
        M("E:", false);
        T("S3ZUSAT");
    }
}

// Moves entries such as "F:x" from the tree to the errata of the layer. The walk changes the tree
// under its feet, so each branch settles where to go on before it deletes. With ATopLevelOnly,
// marked entries deeper in the tree stay.
void TSEP3TreeConverter::ExtractMarkedEntries(const QString& AMarker, TSchicht& ALayer, bool ATopLevelOnly)
{
    const QString label = FieldLabel(FCurrentField);
    const QString fieldName = MarkerFieldName(AMarker);
    const bool petro = IsField("S3PETRO");
    auto report = [&](const QString& Entry) {
        FActList << label + GetResStringFmt(9280, {Entry, fieldName});
    };
    auto* n = QuarvoTree->GetItems()->GetFirstNode();
    while (n) {
        if (!n->Text().startsWith(AMarker) || IsStructural(n) || (ATopLevelOnly && !IsTopLevel(n))) {
            n = n->GetNext();
            continue;
        }
        // In the petrography, "G:x" may just mark a code that the petrography knows itself; it
        // then loses the marker and stays.
        if (AMarker == u"G:" && petro) {
            const QString code = AfterColon(n->Text());
            const TYClass_Dictionary* d = QuarvoTree->Dictionary(FCurrentField);
            if (d && d->SEARCH_SearchCode(code, false)) {
                n->SetText(code);
                n = n->GetNext();
                continue;
            }
        }
        {
            // Removes the ">" behind the marker, such as the one in "G:>bo" set by
            // GenesisSoilStart, so that it does not get into the errata.
            QString t = n->Text();
            const qsizetype gt = t.indexOf(u'>');
            if (gt >= 0) n->SetText(t.remove(gt, 1));
        }
        // A code standing before the genesis that may be its attribute goes along in brackets: "y"
        // and "G:x" become "G:x(y)".
        if (AMarker == u"G:" && petro) {
            auto* prev = n->GetPrevSibling();
            if (prev && !IsStructural(prev) && AllowedAttribute(prev, n, QStringLiteral("S3GENES"))) {
                n->SetText(n->Text() + u'(' + prev->Text() + u')');
                prev->Delete();
            }
        }
        if (AMarker == u"F:" && petro && !IsTransition(n->ParentNode())) {
            const QString bare = n->Text().mid(AMarker.size());
            const TYClass_Dictionary* colours = QuarvoTree->Dictionary(QStringLiteral("S3FARBE"));
            if (colours && colours->TYPES_CodeHasTypeNameInList(bare, QStringLiteral("Farbe_"), 0)) {
                // Colour attributes of rocks stay in the petrography.
                n->SetText(bare);
                n = n->GetNext();
                continue;
            }
        }
        auto* q = n->ParentNode();
        // A single entry, outside any list. If it is an end of a transition, the whole transition
        // is written and taken out, with the markers removed: "F:a-F:b" gives the entry "a-b".
        if (!IsEnumeration(q) && !IsTransition(n->GetPrev())) {
            TYClass_QuarvoTreeNode* r = n;
            QString entry;
            if (!IsTransition(q)) {
                entry = AfterColon(n->Text());
            } else {
                entry = TreeToText(q).remove(AMarker);
                r = q;
            }
            ALayer.AddErratum(AMarker, QStringLiteral(","), entry);
            report(entry);
            auto* next = AfterSubtree(r);
            auto* group = r->GetFirstChild();
            // Attributes of the removed entry are not lost: the first item of its group moves up
            // beside it before the deletion, and the walk goes on there.
            if (IsAttributeGroup(group) && group->GetFirstChild()) {
                auto* first = group->GetFirstChild();
                first->MoveTo(r, gnaAdd);
                r->Delete();
                n = first;
            } else if (IsAttributeGroup(r->ParentNode()) && r->ParentNode()->GetFirstChild() == r) {
                auto* g = r->ParentNode();
                n = g->GetPrev();
                g->Delete();
            } else {
                r->Delete();
                n = next;
            }
            continue;
        }
        // In a list or transition, the marked siblings that follow one another are taken out
        // together. In a transition they are joined by "-", so G:a and G:b add up to the errata
        // line "G:a-b".
        const QString linker = IsEnumeration(q) ? QStringLiteral(",") : QStringLiteral("-");
        auto* s = n;
        while (s && s->Text().startsWith(AMarker)) {
            auto* following = s->GetNextSibling();
            // An entry with attributes is first written into its own text. TreeToText uses up the
            // subtree, which is deleted right afterwards.
            if (s->HasChildren()) s->SetText(AMarker + TreeToText(s).remove(AMarker));
            const QString entry = AfterColon(s->Text());
            ALayer.AddErratum(AMarker, linker, entry);
            report(entry);
            s->Delete();
            s = following;
        }
        n = s;
        // If the run reached the end of the list, the walk goes back to the nearest code before
        // the list, since nothing is left in the list to continue from.
        if (!n) {
            for (auto* b = q; b; b = b->GetPrev())
                if (!IsStructural(b)) {
                    n = b;
                    break;
                }
            if (!n) n = q->GetNext();  // the walk goes on after the list
        }
        // An emptied list is removed, unless it is the one directly below the root. If the walk
        // was to go on at the list itself, it is moved behind it first.
        if (q->Level() > 1 && !q->HasChildren()) {
            if (n == q) n = AfterSubtree(q);
            q->Delete();
        } else if (q->Level() > 1 && IsEnumeration(q) && q->GetFirstChild() &&
                   !q->GetFirstChild()->GetNextSibling()) {
            auto* only = q->GetFirstChild();
            q->SetText(only->Text());
            only->Delete();
            n = q;
        }
        // Nodes before the list are looked at again; the marked ones are gone.
        if (n && !n->Text().startsWith(AMarker)) n = n->GetNext();
    }
}

void TSEP3TreeConverter::ExtractEntriesByTypes(const QString& ATarget, TSchicht& ALayer)
{
    // A target field with the dictionary types that mark a code as its own, and the marker its
    // entries get in the errata.
    struct TTypeRow {
        const char* Field;
        std::initializer_list<const char*> Types;
        const char* Marker;
    };
    static const TTypeRow Rows[] = {
        {"S3PETRO", {"Spetro_Ca", "Spetro_Cv", "Spetro_Oh", "Spetro_Oz", "Ergaenz_"}, "P:"},
        {"S3KALK", {"Grad_Kalk"}, "K:"},
        {"S3BSBG", {"Kons_", "Korn_"}, "B:"},
        {"S3BSBV", {"Bohr_"}, "V:"},
        {"S3BOGRP", {"Gruppe_"}, "R:"},
        {"S3ZUSAT", {"Spezu_", "Form_"}, "Z:"},
        {"S3GENES", {"Genese_"}, "G:"},
    };
    const TTypeRow* row = nullptr;
    for (const TTypeRow& r : Rows)
        if (ATarget.compare(QLatin1String(r.Field), Qt::CaseInsensitive) == 0) row = &r;
    if (!row) return;
    const QString marker = QLatin1String(row->Marker);
    const QString label = FieldLabel(FCurrentField);
    auto hasTypes = [&](const TYClass_QuarvoTreeNode* X) {
        for (const char* t : row->Types)
            if (HasType(X, QLatin1String(t), ATarget)) return true;
        return false;
    };
    auto withoutMarker = [&](const QString& E) { return E.startsWith(marker) ? AfterColon(E) : E; };
    auto add = [&](const QString& Entry) {
        ALayer.AddErratum(marker, QStringLiteral(","), Entry);
        FActList << label + GetResStringFmt(9280, {Entry, MarkerFieldName(marker)});
    };
    auto* n = QuarvoTree->GetItems()->GetFirstNode();
    while (n) {
        // A code is foreign if the target has one of the types for it and the current field does
        // not know it. For "K:" the type alone is enough, even if the current field has the code.
        if (IsStructural(n) || !((!CodeInField(n) || marker == u"K:") && hasTypes(n))) {
            n = n->GetNext();
            continue;
        }
        auto* p = n->GetPrev();
        // The previous node is a list or transition only if the code is its first item. Later
        // items of a list, attributes and codes on their own are handled singly here.
        if (!IsEnumeration(p) && !IsTransition(p)) {
            TYClass_QuarvoTreeNode* victim = n;
            QString entry;
            // An attribute whose owner also belongs to the target field takes the owner with it,
            // so "X(y)" is moved as one entry and not torn apart.
            if (IsAttributeGroup(p) && p->ParentNode() && CodeInField(p->ParentNode(), ATarget)) {
                victim = p->ParentNode();
                entry = victim->Text() + u'(' + n->Text() + u')';
            } else {
                entry = n->Text() + FirstAttributeWritten(n);
            }
            entry = withoutMarker(entry);
            add(entry);
            auto* next = victim->GetNextSibling();
            victim->Delete();
            n = next;
            continue;
        }
        const QString sep = IsEnumeration(p) ? QStringLiteral(",") : QStringLiteral("-");
        QStringList pieces;
        auto* s = n;
        // Starting from the first item, the items of the target field are gathered up to the first
        // one of another kind. Each is deleted as soon as its text is noted, so the next sibling
        // is fetched before.
        while (s && hasTypes(s)) {
            auto* following = s->GetNextSibling();
            pieces << withoutMarker(s->Text() + FirstAttributeWritten(s));
            s->Delete();
            s = following;
        }
        n = s;
        QString entry = pieces.join(sep);
        auto* g = p->ParentNode() ? p->ParentNode()->ParentNode() : nullptr;
        // The list is the content of an attribute group, so its owner is named in the entry: with
        // owner X and the items a and b, the erratum reads "X(a,b)".
        if (IsAttributeGroup(p->ParentNode()) && p->ParentNode()->GetFirstChild() == p && g) {
            const QString text = IsAttributeGroup(g) ? entry : g->Text() + u'(' + entry + u')';
            ALayer.AddErratum(marker, QStringLiteral(","), text);
            FActList << label + GetResStringFmt(9280, {text, MarkerFieldName(marker)});
            if (!p->HasChildren()) {
                // The owner goes if nothing is left in its list. A resume point inside the owner's
                // subtree would be deleted with it and is moved behind it first.
                if (n && (n == g || n->HasAsParent(g))) n = AfterSubtree(g);
                g->Delete();
            }
        } else {
            add(entry.remove(marker));
            if (!p->HasChildren()) {
                if (n && n->HasAsParent(p)) n = AfterSubtree(p);
                p->Delete();
            }
        }
    }
}

// Treats a petrography that begins with "G:bo", the only start it reacts to. Without attributes,
// "Lc" is put before it.
void TSEP3TreeConverter::GenesisSoilStart()
{
    TYClass_QuarvoTreeNode* d = nullptr;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
        if (!IsStructural(n)) {
            d = n;
            break;
        }
    if (!d || d->Text() != u"G:bo") return;
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* group = d->GetFirstChild();
    if (!group) {
        items->AddNodeMode(d, QStringLiteral("Lc"), gnaInsert);
    } else {
        auto* first = IsAttributeGroup(group) ? group->GetFirstChild() : nullptr;
        bool type29 = false;
        if (first) {
            // The first attribute is examined together with its whole subtree, as the type can
            // also belong to an item of a list or an end of a transition.
            std::vector<TYClass_QuarvoTreeNode*> look = {first};
            for (auto* x : first->SubTreeNodes())
                look.push_back(x);
            for (auto* x : look)
                if (!IsStructural(x) && QuarvoTree->CheckTyp(x, QStringLiteral("29"))) type29 = true;
        }
        if (type29) {
            // If a code of type 29 is found, the attributes are layer codes in their own right and
            // move up beside the entry. They are collected before, because moving changes the
            // chain of siblings.
            auto* holder = IsEnumeration(first) ? first : group;
            std::vector<TYClass_QuarvoTreeNode*> children;
            for (auto* c = holder->GetFirstChild(); c; c = c->GetNextSibling())
                children.push_back(c);
            for (auto* c : children)
                c->MoveTo(d, gnaAdd);
        } else {
            auto* lc = items->AddChild(d, QStringLiteral("Lc"));
            group->MoveTo(lc, gnaAddChild);
        }
    }
    // The added ">" makes the text differ from "G:bo", so a second run leaves the entry alone.
    // CodeText ignores the mark, and ExtractMarkedEntries removes it.
    d->SetText(QStringLiteral("G:>bo"));
}

// Takes the first unbroken run of main components in walk order. "G,S,u" gives "G,S" if u has
// another type, and "G-S" keeps its dash. Structural nodes have no type, so attributes behind the
// first rock end the run too.
QString TSEP3TreeConverter::CollectMainRock() const
{
    QString rock;
    bool started = false;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        if (!HasType(n, QStringLiteral("PetH_"))) {
            if (started) break;
            continue;
        }
        if (!started) {
            rock = n->Text();
            started = true;
        } else if (IsEnumeration(n->ParentNode())) {
            rock += u',' + n->Text();
        } else if (IsTransition(n->ParentNode())) {
            rock += u'-' + n->Text();
        }
    }
    return rock;
}

// Collects the codes of type "Genese_PG" into one text, joined by the comma or dash of their
// parent, and deletes them from the tree along with their attributes. What stays in the tree is
// the rest of the genesis.
QString TSEP3TreeConverter::ExtractGenesisPG()
{
    QString g;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n;) {
        if (!HasType(n, QStringLiteral("Genese_PG"))) {
            n = n->GetNext();
            continue;
        }
        if (g.isEmpty())
            g = n->Text();
        else if (IsEnumeration(n->ParentNode()))
            g += u',' + n->Text();
        else if (IsTransition(n->ParentNode()))
            g += u'-' + n->Text();
        auto* next = AfterSubtree(n);
        n->Delete();
        n = next;
    }
    return g;
}

bool TSEP3TreeConverter::ExtractPlainTexts(QString& AText)
{
    if (!AText.contains(u'\'')) return false;
    // An odd number of quotes means one is open; the added one closes it at the end of the text.
    // The loop relies on finding a partner for every opening quote.
    if (AText.count(u'\'') % 2) AText += u'\'';
    QStringList cut;
    for (;;) {
        const qsizetype open = AText.indexOf(u'\'');
        if (open < 0) break;
        const qsizetype close = AText.indexOf(u'\'', open + 1);
        qsizetype from = open;
        // The cut reaches left to the previous "," ";" or "(" and right to the next delimiter
        // outside brackets, so codes attached to the quoted text and its attributes in brackets go
        // with it.
        while (from > 0 && !QStringLiteral(",;(").contains(AText.at(from - 1)))
            --from;
        qsizetype to = close + 1;
        int depth = 0;
        while (to < AText.size()) {
            const QChar c = AText.at(to);
            if (c == u'(')
                ++depth;
            else if (c == u')' && depth > 0)
                --depth;
            else if (depth == 0 && QStringLiteral(",;)").contains(c))
                break;
            ++to;
        }
        cut << FieldLabel(FCurrentField) + AText.mid(from, to - from);
        AText.remove(from, to - from);
        if (from > 0 && AText.at(from - 1) == u',') {
            AText.remove(from - 1, 1);
            --from;
        }
        // If the text was the only attribute, the empty brackets go as well: "G('a')" shrinks to
        // "G()" and then to "G".
        if (from > 0 && from < AText.size() && AText.at(from - 1) == u'(' && AText.at(from) == u')') {
            AText.remove(from - 1, 2);
            --from;
        }
        if (from < AText.size() && (AText.at(from) == u',' || AText.at(from) == u';')) AText.remove(from, 1);
    }
    FKlarList << cut;
    return !cut.isEmpty();
}

// Fills the petrography from the genesis when it names no main rock itself. A semicolon already
// divides main and secondary rock, and a code of type 29 is such a rock, so both end the attempt;
// "KA" is exempt from the second test. FCurrentField is changed on the way and the tree is used as
// scratch space, so a caller has to set both again.
bool TSEP3TreeConverter::ExtractPetroFromGenese(QString& APetro, QString& AGenese)
{
    if (APetro.contains(u';')) return false;
    static const QStringList Soil = {QStringLiteral("bo"), QStringLiteral("Abo"), QStringLiteral("Wbo"),
                                     QStringLiteral("'Mutterboden'")};
    FCurrentField = QStringLiteral("S3PETRO");
    Parse(APetro, 0, 0);
    if (APetro != u"KA") {
        for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
            if (!IsStructural(n) && QuarvoTree->CheckTyp(n, QStringLiteral("29"))) {
                QuarvoTree->GetItems()->Clear();
                return false;
            }
    }
    if (APetro.size() >= 2 && APetro.startsWith(u'\'') && APetro.endsWith(u'\'')) ExtractPlainTexts(APetro);
    const QString genese = NormalizeInput(MaskQuotedText(AGenese));
    // Noted now, because the petrography tree is overwritten when the genesis is parsed into the
    // same tree.
    bool h = false;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
        if (n->Text() == u"h") h = true;
    FCurrentField = QStringLiteral("S3GENES");
    Parse(genese, 0, 0);
    UnmaskTreeTexts();
    QString g = ExtractGenesisPG();
    // Soil words that give no code of the wanted type are accepted if the genesis consists of
    // nothing else.
    if (g.isEmpty() && Soil.contains(AGenese)) g = AGenese;
    bool result = false;
    if (!g.isEmpty()) {
        if (APetro == u"KA" || APetro.isEmpty()) {
            APetro = QStringLiteral("G:") + g;
        } else if (Soil.contains(g)) {
            g = h ? QStringLiteral("Lc") : QStringLiteral("Lc,h");
            APetro = g + u';' + APetro;
        } else {
            APetro = QStringLiteral("G:") + g + u';' + APetro;
        }
        FActList << FieldLabel(QStringLiteral("S3PETRO")) + GetResStringFmt(9273, {g});
        // The tree now holds only what ExtractGenesisPG left, so writing it gives the remaining
        // genesis.
        AGenese = TreeToText();
        result = true;
    }
    QuarvoTree->GetItems()->Clear();
    return result;
}

// ---- Sub-layers ----

namespace {
TYClass_QuarvoTreeNode* NearestCodeAncestor(const TYClass_QuarvoTreeNode* N)
{
    auto* p = N->ParentNode();
    while (p && IsStructural(p))
        p = p->ParentNode();
    return p;
}
// The first node that is neither structural nor empty. Callers that delete nodes must ask again,
// since the one returned may be gone.
TYClass_QuarvoTreeNode* FirstCodeNode(TYClass_QuarvoTreeNodes* Items)
{
    for (auto* n = Items->GetFirstNode(); n; n = n->GetNext())
        if (!IsStructural(n) && !n->Text().isEmpty()) return n;
    return nullptr;
}
TYClass_QuarvoTreeNode* AttributeGroupOf(const TYClass_QuarvoTreeNode* N)
{
    for (auto* c = N ? N->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
        if (IsAttributeGroup(c)) return c;
    return nullptr;
}
QString JoinedEnds(const TYClass_QuarvoTreeNode* T)
{
    QStringList ends;
    for (auto* c = T->GetFirstChild(); c; c = c->GetNextSibling())
        ends << c->Text();
    return ends.join(u'-');
}
// A node about to be deleted must not remain the walk's resume point.
TYClass_QuarvoTreeNode* OutsideOf(TYClass_QuarvoTreeNode* Out, const TYClass_QuarvoTreeNode* Victim)
{
    while (Out && (Out == Victim || Out->HasAsParent(Victim)))
        Out = Out->GetPrev();
    return Out;
}
QString DepthErratum(QString T)
{
    // Marks behind a depth are cut off, several at a time: "2.5!?" becomes "2.5".
    while (!T.isEmpty() && (T.endsWith(u'!') || T.endsWith(u'%') || T.endsWith(u'?')))
        T.chop(1);
    return T;
}
// Writes the subtree below P as tokens and leaves the tree unchanged, because the same nodes are
// copied and deleted later. A comma follows a closing bracket, nothing follows an opening one, and
// otherwise the parent decides between dash and comma. Lists inside lists are written flat,
// without brackets.
void SubLayerTokens(const TYClass_QuarvoTreeNode* P, QStringList& Tokens)
{
    for (auto* c = P->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (IsAttributeGroup(c)) {
            Tokens << QStringLiteral("(");
            SubLayerTokens(c, Tokens);
            Tokens << QStringLiteral(")");
            continue;
        }
        if (IsEnumeration(c) || IsTransition(c)) {
            SubLayerTokens(c, Tokens);
            continue;
        }
        if (!Tokens.isEmpty()) {
            const QString& last = Tokens.back();
            if (last == u")")
                Tokens << QStringLiteral(",");
            else if (last != u"(")
                Tokens << (IsTransition(P) ? QStringLiteral("-") : QStringLiteral(","));
        }
        Tokens << c->Text();
        SubLayerTokens(c, Tokens);
    }
}
}  // namespace

// Accepts numbers with a decimal comma or point and an optional "!" at the end. Percentages and
// degrees are numbers too but no depths, so the tree's own code information is asked last. That
// call takes a non-const node, hence the cast.
bool TSEP3TreeConverter::IsDepthValue(const TYClass_QuarvoTreeNode* N) const
{
    if (!N || IsStructural(N) || N->Text().endsWith(u'%')) return false;
    QString t = CodeText(N);
    if (t.endsWith(u'!')) t.chop(1);
    if (t.isEmpty()) return false;
    bool ok = false;
    t.replace(u',', u'.').toDouble(&ok);
    if (!ok) return false;
    TSEP3_NodeCodeInfo info;
    QuarvoTree->GetNodeCodeInfo(const_cast<TYClass_QuarvoTreeNode*>(N), info);
    return info.TheType != sct_GradZahl && info.TheType != sct_ProzentZahl && info.FZ != u'%';
}

bool TSEP3TreeConverter::IsDepthRange(const TYClass_QuarvoTreeNode* N) const
{
    if (!IsTransition(N)) return false;
    auto* f = N->GetFirstChild();
    auto* s = f ? f->GetNextSibling() : nullptr;
    return f && s && IsDepthValue(f) && IsDepthValue(s);
}

bool TSEP3TreeConverter::DepthInLayer(const TYClass_QuarvoTreeNode* N) const
{
    QString t = CodeText(N);
    if (t.endsWith(u'!')) t.chop(1);
    bool ok = false;
    const double v = t.replace(u',', u'.').toDouble(&ok);
    return ok && QuarvoTree->IsDepthInLayerBounds(v);
}

// Tells where the description of a sub-layer ends: at the next layer type, a depth range, "enl",
// or a quantity or intensity that stands directly before a layer type. Null counts as a boundary,
// which ends the loops over siblings.
bool TSEP3TreeConverter::IsSubLayerBoundary(const TYClass_QuarvoTreeNode* X) const
{
    if (!X) return true;
    if (QuarvoTree->IsSubLayerNode(X) || IsDepthRange(X) || X->Text() == u"enl") return true;
    const QString petro = QStringLiteral("S3PETRO");
    if ((X->Text().startsWith(QStringLiteral("qn")) || HasType(X, QStringLiteral("Attri_int"), petro)) &&
        QuarvoTree->IsSubLayerNode(X->GetNext()))
        return true;
    const QString kalk = QStringLiteral("S3KALK");
    const QString grad = QStringLiteral("Grad_Kalk");
    // Only the first lime grade of the tree is a boundary; a later one finds an earlier one on the
    // way back and is treated as part of the description.
    auto firstLime = [&](const TYClass_QuarvoTreeNode* C) {
        if (!HasType(C, grad, kalk)) return false;
        for (auto* b = C->GetPrev(); b; b = b->GetPrev())
            if (HasType(b, grad, kalk)) return false;
        return true;
    };
    if (firstLime(X)) return true;
    return IsTransition(X) && X->GetFirstChild() && firstLime(X->GetFirstChild());
}

bool TSEP3TreeConverter::AllowedAttributeSART(const TYClass_QuarvoTreeNode* A,
                                              const TYClass_QuarvoTreeNode* Of) const
{
    if (!A || !Of || IsStructural(A) || IsStructural(Of)) return false;
    // A code is looked for in the field first, then among the layer types.
    auto find = [this](const TYClass_QuarvoTreeNode* N) -> const TYClass_DictionaryCode* {
        // The order of the two dictionaries matters for codes that are in both: the current field
        // wins.
        for (const QString& field : {FCurrentField, QStringLiteral("S3SART")})
            if (const TYClass_Dictionary* d = QuarvoTree->Dictionary(field))
                if (auto* c =
                        dynamic_cast<const TYClass_DictionaryCode*>(d->SEARCH_SearchCode(CodeText(N), false)))
                    return c;
        return nullptr;
    };
    const TYClass_DictionaryCode* a = find(A);
    const TYClass_DictionaryCode* o = find(Of);
    return a && o && a->AllowedAttributeOf(*o);
}

// Tries both directions: if X may describe N the text becomes "N(X)", otherwise "X(N)" if that is
// allowed. Only N's text changes; the caller has to delete X after a success.
bool TSEP3TreeConverter::MergeSART(TYClass_QuarvoTreeNode* N, const TYClass_QuarvoTreeNode* X) const
{
    if (AllowedAttributeSART(X, N)) {
        N->SetText(N->Text() + u'(' + X->Text() + u')');
        return true;
    }
    if (AllowedAttributeSART(N, X)) {
        N->SetText(X->Text() + u'(' + N->Text() + u')');
        return true;
    }
    return false;
}

// Turns a depth range inside the layer into a lens: a new "lg" node that holds the range and the
// codes belonging to it, returned so that SplitSubLayers can split it off. If the range does not
// qualify, N itself comes back. AHandled tells the caller that a nested "lg" is meant as a layer
// type.
TYClass_QuarvoTreeNode* TSEP3TreeConverter::DepthLensForRange(TYClass_QuarvoTreeNode* N, bool& AHandled)
{
    auto* f = N->GetFirstChild();
    auto* s = f ? f->GetNext() : nullptr;
    if (!IsDepthRange(N) || !s || !IsDepthValue(s) || !DepthInLayer(f) || !DepthInLayer(s)) return N;
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* d = N->ParentNode();
    auto* d2 = d ? d->ParentNode() : nullptr;
    if (IsAttributeGroup(d)) {
        if (!d2) return N;
        // The range stays an attribute if its owner belongs to another field or is a code that
        // takes numbers or depths itself.
        if (HasFieldMarker(d2->Text())) return N;
        for (const char* t : {"grad", "tiefe", "zahl"})
            if (HasType(d2, QLatin1String(t), {}, 2)) return N;
        AHandled = true;
        if (d->Level() <= 1) return N;
        // lg(range,D2): the range and its code become the items of a lens.
        auto* lg = items->AddNodeMode(d2, QStringLiteral("lg"), gnaInsert);
        // "x(2-3)" becomes "lg(2-3,x)". The group leaves its owner first; the owner then enters
        // the list inside that group, which would be impossible while the group was still below
        // it.
        d->MoveTo(lg, gnaAddChild);
        auto* e = items->AddChild(d, QString(SEP3Marker::Enumeration));
        N->MoveTo(e, gnaAddChild);
        d2->MoveTo(e, gnaAddChild);
        return lg;
    }
    AHandled = true;
    if (!IsEnumeration(d)) return N;
    if (d->Level() > 1) {
        TYClass_QuarvoTreeNode* lg = nullptr;
        // For a list deeper in the tree, the nearest code above becomes part of the lens:
        // "c(x,2-3)" turns into "lg(2-3,c,x)". The range is moved last, so that it ends up in
        // first place.
        if (!(IsEnumeration(d2) && d2->Level() == 1)) {
            TYClass_QuarvoTreeNode* c = d2;
            while (c && IsStructural(c))
                c = c->ParentNode();
            if (!c) return N;
            lg = items->AddNodeMode(c, QStringLiteral("lg"), gnaInsert);
            d->MoveTo(lg, gnaAddChild);
            c->MoveTo(d, gnaAddChildFirst);
        } else {
            lg = items->AddChild(d2, QStringLiteral("lg"));
            d->MoveTo(lg, gnaAddChild);
        }
        N->MoveTo(d, gnaAddChildFirst);
        return lg;
    }
    if (d->Level() != 1) return N;
    auto* g = AttributeGroupOf(s);
    auto* lg = items->AddNodeMode(N, QStringLiteral("lg"), gnaInsert);
    // In the top list, a range without attributes takes the items behind it up to the next
    // boundary: "2-3,x,y" becomes "lg(2-3,x,y)". The next sibling is read before the range moves
    // away from it.
    if (!g) {
        auto* e = items->AddChild(lg, QString(SEP3Marker::Enumeration));
        auto* next = N->GetNextSibling();
        N->MoveTo(e, gnaAddChild);
        while (next && !IsSubLayerBoundary(next)) {
            auto* following = next->GetNextSibling();
            next->MoveTo(e, gnaAddChild);
            next = following;
        }
        return lg;
    }
    // Attributes of the second depth are the description: "2-3(x)" becomes "lg(2-3,x)". The group
    // is taken over as it is, and a single attribute is wrapped into a list with the range in
    // front.
    g->MoveTo(lg, gnaAddChild);
    auto* first = g->GetFirstChild();
    if (IsEnumeration(first)) {
        N->MoveTo(first, gnaAddChildFirst);
    } else {
        auto* e = items->AddChild(lg, QString(SEP3Marker::Enumeration));
        e->MoveTo(g, gnaInsert);
        if (first) first->MoveTo(e, gnaAddChild);
        N->MoveTo(e, gnaAddChildFirst);
    }
    return lg;
}

TYClass_QuarvoTreeNode* TSEP3TreeConverter::DepthLensForValue(TYClass_QuarvoTreeNode* N, bool& AHandled)
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* first = N->GetFirstChild();
    if (first && !IsAttributeGroup(first)) {
        // A value that owns items opens the lens itself. (Running the
        // value-to-range step on the new "lg" afterwards would only give the
        // range "lg-lg".)
        auto* lg = items->AddNodeMode(N, QStringLiteral("lg"), gnaInsert);
        if (!IsEnumeration(first)) N->MoveTo(lg, gnaAddChild);
        AHandled = true;
        return lg;
    }
    // The node right after the value is a list, which becomes the lens's content with the value as
    // its first item.
    if (auto* next = N->GetNext(); IsEnumeration(next)) {
        auto* lg = items->AddNodeMode(N, QStringLiteral("lg"), gnaInsert);
        auto* g = items->AddChild(lg, QString(SEP3Marker::AttributeGroup));
        next->MoveTo(g, gnaAddChild);
        N->MoveTo(next, gnaAddChildFirst);
        return lg;
    }
    // A lone depth is turned into a range of equal ends, "2" into "2-2", and treated like any
    // other range. The copy goes in front, so the original with its attributes is the second end,
    // where DepthLensForRange looks for them.
    auto* t = items->AddNodeMode(N, QString(SEP3Marker::Transition), gnaInsert);
    N->MoveTo(t, gnaAddChild);
    items->AddNodeMode(N, N->Text(), gnaInsert);
    return DepthLensForRange(t, AHandled);
}

// Returns the text of the neighbouring items and moves them below N as its attributes, so they
// leave the layer together with it. An empty result means there was no usable neighbour, and the
// tree is unchanged.
QString TSEP3TreeConverter::SiblingText(TYClass_QuarvoTreeNode* N, bool AForward)
{
    auto* s = AForward ? N->GetNextSibling() : N->GetPrevSibling();
    if (!s) return {};
    // A transition that opens the top list describes the main layer and is not given to a
    // sub-layer. This can only occur backwards, since a following sibling is never first.
    auto* sp = s->ParentNode();
    if (IsTransition(s) && IsEnumeration(sp) && IsRoot(sp->ParentNode()) && sp->GetFirstChild() == s)
        return {};
    QString text = IsTransition(s) ? JoinedEnds(s) : s->Text();
    if (AForward) {
        // The text is collected before anything moves, as the walk runs on beyond the siblings and
        // would otherwise lead into the new group.
        for (auto* x = IsTransition(s) ? AfterSubtree(s) : s->GetNext(); x && !IsSubLayerBoundary(x);) {
            if (IsTransition(x)) {
                text += u',' + JoinedEnds(x);
                x = AfterSubtree(x);
                continue;
            }
            if (!IsStructural(x)) text += u',' + x->Text();
            x = x->GetNext();
        }
    }
    auto* g = QuarvoTree->GetItems()->AddChild(N, QString(SEP3Marker::AttributeGroup));
    auto* following = N->GetNextSibling();
    // Looking forward, the next sibling is s itself, which is moved separately; the loop starts
    // with the one behind it.
    if (following == s) following = s->GetNextSibling();
    s->MoveTo(g, gnaAddChild);
    while (following && !IsSubLayerBoundary(following)) {
        auto* after = following->GetNextSibling();
        following->MoveTo(g, gnaAddChild);
        following = after;
    }
    return text;
}

// Cuts the layer type N with its description out of the tree and adds it to the sub-layer list.
// False means that no description was found and N stays. AOut is where the caller's walk resumes;
// it must lie outside the deleted part and is null if nothing lies before it.
bool TSEP3TreeConverter::SplitOffSubLayer(TYClass_QuarvoTreeNode* N, bool ADepthHandled,
                                          TYClass_QuarvoTreeNode*& AOut)
{
    Q_UNUSED(ADepthHandled);
    const QString petro = QStringLiteral("S3PETRO");
    auto* parent = N->ParentNode();
    // 1. A quantity or intensity before the code goes into it.
    if (IsEnumeration(parent) && parent->Level() == 1) {
        if (auto* p = N->GetPrevSibling()) {
            if (HasType(p, QStringLiteral("Attri_M"), petro)) {
                N->SetText(N->Text() + u'(' + p->Text() + u')');
                p->Delete();
            } else if (HasType(p, QStringLiteral("Attri_int"), petro)) {
                const QString t = p->Text();
                // An intensity of the form "vo3" passes on just its digit, so "lg" becomes "lg3";
                // any other intensity is dropped.
                if (t.startsWith(QStringLiteral("vo")) && t.size() == 3 && t.at(2) >= u'1' && t.at(2) <= u'5')
                    N->SetText(N->Text() + t.at(2));
                p->Delete();
            }
        }
    } else if (IsEnumeration(parent) && parent->Level() > 1 && !N->HasChildren()) {
        // 2. A code in a nested list takes the list as its description.
        if (auto* p = N->GetPrevSibling(); p && p->Text().startsWith(QStringLiteral("qn"))) {
            if (p->Text().size() > 2) N->SetText(N->Text() + p->Text().at(2));
            p->Delete();
        }
        auto* group = parent->ParentNode();
        auto* c = IsAttributeGroup(group) ? group->ParentNode() : nullptr;
        if (c && !IsStructural(c) && c->Text().startsWith(QStringLiteral("qn"))) {
            if (c->Text().size() > 2) N->SetText(N->Text() + c->Text().at(2));
            // The list has to leave the quantity node before that node is deleted, since it still
            // contains N.
            parent->MoveTo(c, gnaInsert);
            c->Delete();
        }
        // Reverses the nesting: N moves out in front of its list, and the list then becomes N's
        // child and thereby its description.
        N->MoveTo(parent, gnaInsert);
        parent->MoveTo(N, gnaAddChild);
    }
    // 3. A following layer type that may describe this one is merged into it.
    {
        auto* x = N->GetNext();
        if (IsEnumeration(x)) x = x->GetFirstChild();
        auto* y = x ? x->GetNext() : nullptr;
        if (x && y) {
            if (QuarvoTree->IsSubLayerNode(x) && !x->HasAsParent(N) && MergeSART(N, x)) {
                // The merged code's attributes are rescued before it is deleted. The ancestor
                // tests around this keep N from being deleted with one of its own parents.
                if (auto* c = x->GetFirstChild()) c->MoveTo(N, gnaAddChild);
                x->Delete();
            } else if (QuarvoTree->IsSubLayerNode(y) &&
                       (x->Text().startsWith(QStringLiteral("qn")) ||
                        HasType(x, QStringLiteral("Attri_int"), petro)) &&
                       !y->HasAsParent(N) && !x->HasAsParent(N) && MergeSART(N, y)) {
                if (auto* c = y->GetFirstChild()) c->MoveTo(N, gnaAddChild);
                y->Delete();
                if (!N->HasAsParent(x)) x->Delete();
            }
        }
    }
    // 4. A kind or intensity right before it, on its level.
    if (auto* p = N->GetPrev(); p && p->Level() == N->Level() && !N->HasAsParent(p)) {
        auto kindOrIntensity = [&](const TYClass_QuarvoTreeNode* X) {
            return HasType(X, QStringLiteral("Art_B"), petro) ||
                   HasType(X, QStringLiteral("Attri_int"), petro);
        };
        if (kindOrIntensity(p) && MergeSART(N, p)) {
            p->Delete();
        } else if (auto* p2 = p->GetPrev();
                   p2 && !IsStructural(p2) && !N->HasAsParent(p2) && kindOrIntensity(p2) &&
                   HasType(p, QStringLiteral("Ergaenz_Allg"), petro) && MergeSART(N, p2)) {
            p->Delete();
            if (!N->HasAsParent(p2)) p2->Delete();
        }
    }
    // 5. The description: below, above, after or before the code.
    const QString field = FCurrentField;
    TSubSchicht* sub = nullptr;
    {
        // The four places for a description are tried in a fixed order, and the first that gives a
        // text wins. Items below the code come first, because they were put there by the sender of
        // the text or by the steps above.
        QStringList tokens;
        SubLayerTokens(N, tokens);
        QString text = tokens.join(QString());
        if (text.startsWith(u'(') && text.endsWith(u')')) text = text.mid(1, text.size() - 2);
        if (!text.isEmpty()) {
            AOut = N->GetPrev();
            sub = FSubschichtList.AddSchicht(N->Text(), text, Direction_ChildDown, field);
            sub->SetTreeAndNode(N);
        }
    }
    if (!sub && IsAttributeGroup(N->ParentNode())) {
        auto* g = N->ParentNode()->ParentNode();
        if (g && !IsStructural(g) && !g->Text().isEmpty()) {
            // "X(lg)" is a sub-layer "lg" with the description X. Swapping the two texts puts the
            // layer code in the upper node, so deleting that node removes both. No tree is stored
            // here, so MakeSublayers parses the text.
            const QString former = g->Text();
            g->SetText(N->Text());
            N->SetText(former);
            N = g;
            auto* pred = N->GetPrev();
            AOut = pred ? pred->GetPrev() : nullptr;
            sub = FSubschichtList.AddSchicht(N->Text(), former, Direction_ChildUp, field);
        }
    }
    if (!sub) {
        QString text = SiblingText(N, true);
        if (!text.isEmpty()) {
            // A list as the next item: "¶,a,b" becomes "(a,b)".
            if (text.startsWith(SEP3Marker::Enumeration)) {
                text = u'(' + text.mid(1) + u')';
                if (text.size() > 1 && text.at(1) == u',') text.remove(1, 1);
            }
            AOut = N->GetPrev();
            sub = FSubschichtList.AddSchicht(N->Text(), text, Direction_Forward, field);
            sub->SetTreeAndNode(N);
            for (auto* f = N->GetNextSibling(); f && !IsSubLayerBoundary(f);) {
                auto* after = f->GetNextSibling();
                AOut = OutsideOf(AOut, f);
                f->Delete();
                f = after;
            }
        }
    }
    // A main component with nothing behind it is a rock of the main layer, so it does not take the
    // items before it.
    if (!sub && !HasType(N, QStringLiteral("PetH_"))) {
        auto* pred = N->GetPrev();
        // The resume point is found before SiblingText, which moves the previous items below N.
        TYClass_QuarvoTreeNode* out = pred ? pred->GetPrev() : nullptr;
        const QString text = SiblingText(N, false);
        if (!text.isEmpty()) {
            AOut = out;
            sub = FSubschichtList.AddSchicht(N->Text(), text, Direction_Backward, field);
        }
    }
    if (!sub) return false;
    if (!FWithInterpretation && FLayerStatistic) ++FLayerStatistic->SubLayerCnt;
    // 7. The sub-layer leaves the main layer's tree.
    TYClass_QuarvoTreeNode* victim = IsTransition(N->ParentNode()) ? N->ParentNode() : N;
    if (victim != N) AOut = victim->GetPrev();
    AOut = OutsideOf(AOut, victim);
    victim->Delete();
    return true;
}

// Walks the field's tree, builds lenses around depths and splits off each layer type with its
// description. The walk goes on from the point that SplitOffSubLayer returns, because the nodes
// around the split are gone.
void TSEP3TreeConverter::SplitSubLayers()
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* root = items->GetFirstNode();
    TYClass_QuarvoTreeNode* n = root ? root->GetFirstChild() : nullptr;
    TYClass_QuarvoTreeNode* out = nullptr;
    const bool petro = IsField("S3PETRO");
    const TYClass_QuarvoTreeNode* firstCode = FirstCodeNode(items);
    // Each step either moves on or removes a sub-layer code; a lens adds one
    // code that is split off at once. The bound only guards the walk.
    int guard = 8 * (NodeCount(items) + 8);
    while (n && guard-- > 0) {
        bool depthHandled = false;
        if (IsTransition(n)) {
            n = DepthLensForRange(n, depthHandled);
        } else if (IsDepthValue(n) && !IsTransition(n->ParentNode()) && DepthInLayer(n)) {
            auto* group = n->ParentNode();
            // A depth stays where it is if it is the value of a code that takes depths, or if the
            // dictionary allows it as an attribute of the nearest code above.
            const bool depthOfCode = IsAttributeGroup(group) && group->GetFirstChild() == n &&
                                     HasType(group->ParentNode(), QStringLiteral("tiefe"), {}, 2);
            auto* owner = NearestCodeAncestor(n);
            if (!depthOfCode && !(owner && AllowedAttribute(n, owner)))
                n = DepthLensForValue(n, depthHandled);
        }
        if (QuarvoTree->IsSubLayerNode(n)) {
            // Noted before the split, which may merge other codes into the node's text; the
            // message names the code as it was found.
            const QString key = n->Text();
            // A layer type deeper in the tree is an attribute if the map has an entry for it, and
            // is renamed, for example "lg" to "lw". An "lg" just made for a depth is also nested
            // but must remain a layer type, hence the flag.
            if (!IsTopLevel(n) && !depthHandled) {
                const QString mapped = AttributeCodeMap(key);
                if (mapped != key) {
                    n->SetText(mapped);
                    n = n->GetNext();
                    continue;
                }
            }
            static const QStringList Lime = {QStringLiteral("c"),  QStringLiteral("c1"),
                                             QStringLiteral("c2"), QStringLiteral("c3"),
                                             QStringLiteral("c4"), QStringLiteral("c5")};
            // In the petrography, "c" to "c5" are not split off even though the tree takes them
            // for layer types.
            if (petro && Lime.contains(key)) {
                n = n->GetNext();
                continue;
            }
            // "C" or "B" as the first code of the petrography names the rock of the main layer;
            // further on, the same letters open a sub-layer.
            const bool leadingRock = petro && (key == u"C" || key == u"B") && n == firstCode;
            if (!leadingRock) {
                TYClass_QuarvoTreeNode* split = nullptr;
                if (SplitOffSubLayer(n, depthHandled, split)) {
                    FActList << FieldLabel(FCurrentField) + GetResStringFmt(9287, {key});
                    out = split;
                    n = split;
                    // The old first code may just have been deleted with the sub-layer, and the
                    // pointer must not be compared any more.
                    firstCode = FirstCodeNode(items);
                }
            }
        }
        n = n ? n->GetNext() : nullptr;
    }
    if (out && (IsTransition(out) || IsAttributeGroup(out))) out->Delete();
}

// Gives a description without a rock the code it lacks. The layer key is first reduced to its bare
// code: "lg3?" and "lg(x)" both become "lg".
void TSEP3TreeConverter::AddSubLayerCode(TSubSchicht* ASubLayer, TYClass_QuarvoTreeNode* N)
{
    if (!ASubLayer || !N) return;
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    QString key = ASubLayer->SARTKey;
    key = key.left(key.indexOf(u'(') < 0 ? key.size() : key.indexOf(u'('));
    key = key.left(key.indexOf(u'?') < 0 ? key.size() : key.indexOf(u'?'));
    while (!key.isEmpty() && key.back().isDigit() && key.back() <= u'9')
        key.chop(1);
    const QString sart = QStringLiteral("S3SART");
    const TYClass_Dictionary* sartDic = QuarvoTree->Dictionary(sart);
    auto sartType = [&](const char* Type) {
        return sartDic && sartDic->TYPES_CodeHasTypeNameInList(key, QLatin1String(Type), 0);
    };
    // For a layer type of neither kind, the code is placed below a general one: "x" becomes
    // "Kla(x)", "Bio(x)", "Min(x)" or "Fo(x)" by its type, and "UE(x)" otherwise. Colours are
    // excepted and go on to the rock below.
    if (!sartType("Sart_A") && !sartType("Sart_B") &&
        !HasType(N, QStringLiteral("Farbe_"), QStringLiteral("S3FARBE"))) {
        QString saved;
        static const std::pair<const char*, const char*> Kinds[] = {
            {"PetN_S", "Kla"}, {"PetN_O", "Bio"}, {"Min_", "Min"}, {"Fossil_", "Fo"}};
        for (const auto& [type, code] : Kinds)
            if (saved.isEmpty() && HasType(N, QLatin1String(type))) {
                saved = N->Text();
                N->SetText(QLatin1String(code));
            }
        if (saved.isEmpty()) {
            saved = N->Text();
            N->SetText(QStringLiteral("UE"));
        }
        auto* g = items->AddChild(N, QString(SEP3Marker::AttributeGroup));
        items->AddChild(g, saved);
        return;
    }
    QString rock;
    {
        const TYClass_Dictionary* d = QuarvoTree->Dictionary(FCurrentField);
        // A layer type that is a main component is its own rock; otherwise the sub-layer takes the
        // rock of the main layer. With neither, nothing is added, and the syntax check reports
        // what is missing.
        rock = d && d->TYPES_CodeHasTypeNameInList(key, QStringLiteral("PetH_"), 0)
                   ? key
                   : (FLayerStatistic ? FLayerStatistic->MainRock : QString());
    }
    if (rock.isEmpty()) return;
    const QStringList parts = rock.split(u'-', Qt::SkipEmptyParts);
    // A rock such as "G-S" has to become a transition node with two ends, because one node with
    // that text would not be found as a code.
    auto makeRock = [&](TYClass_QuarvoTreeNode* Destination, TQuarvoNodeAttachMode Mode) {
        if (parts.size() < 2) return items->AddNodeMode(Destination, rock, Mode);
        auto* t = items->AddNodeMode(Destination, QString(SEP3Marker::Transition), Mode);
        for (const QString& p : parts)
            items->AddChild(t, p);
        return t;
    };
    // A list gets the rock as its first item, or as its only one if it is empty. Any other node
    // becomes an attribute of the rock: "x" turns into "G(x)".
    if (IsEnumeration(N)) {
        if (N->GetFirstChild())
            makeRock(N->GetFirstChild(), gnaInsert);
        else
            makeRock(N, gnaAddChild);
        return;
    }
    auto* r = makeRock(N, gnaInsert);
    auto* g = items->AddChild(r, QString(SEP3Marker::AttributeGroup));
    N->MoveTo(g, gnaAddChild);
}

// Converts the collected sub-layers one after another in the shared tree, so the main layer must
// be finished and written before. The message lists are cleared for each one; errors that have to
// last are copied into the sub-layer and the statistics.
void TSEP3TreeConverter::MakeSublayers(double AOK, double AUK)
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    for (int k = 0; k < FSubschichtList.Count(); ++k) {
        TSubSchicht* sub = FSubschichtList.Item(k);
        FErrList.clear();
        FActList.clear();
        FKlarList.clear();
        sub->Original = sub->Schicht;
        FCurrentField = sub->SrcFieldDictionary;
        // A stored tree is preferred to the text, since it keeps the structure that was found when
        // splitting. Field and depths are set by hand here, because nothing is parsed that would
        // pass them on.
        if (TYClass_QuarvoTreeNode* node = sub->GetTreeAndNode(*QuarvoTree)) {
            QuarvoTree->DefDict = FCurrentField;
            QuarvoTree->OK = AOK;
            QuarvoTree->UK = AUK;
            // The stored code's place is the root's: its items become the tree.
            auto* root = items->GetFirstNode();
            while (auto* c = node->GetFirstChild())
                c->MoveTo(root, gnaAddChild);
            node->Delete();
            // The description was an attribute group below the layer code and is now the top of
            // its own tree, so the group becomes a list. If it held just a list, that list takes
            // its place, which avoids a list inside a list.
            if (auto* first = root->GetFirstChild(); IsAttributeGroup(first)) {
                first->SetText(QString(SEP3Marker::Enumeration));
                if (auto* inner = first->GetFirstChild(); IsEnumeration(inner)) {
                    inner->MoveTo(first, gnaInsert);
                    first->Delete();
                }
            }
            // Written from a copy: writing rewrites the node texts.
            QuarvoPtr<TYClass_QuarvoTreeNode> copy = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
            for (auto* c = root->GetFirstChild(); c; c = c->GetNextSibling())
                CopyChildren(copy->GetItems(), copy->GetItems()->AppendNode(c->Text()), c);
            sub->Original = TreeToText();
            items->Clear();
            CopyChildren(items, items->AddChild(nullptr, QString(SEP3Marker::Root)), copy.get());
            QuarvoTree->ChangeToSublayer();
        } else {
            items->Clear();
            QuarvoTree->CreateTreeSEP3(FCurrentField, MaskQuotedText(sub->Schicht), AOK, AUK, true);
        }
        // A text of nothing but a structural or blank character means that there was no
        // description; the message then shows an empty original.
        if (sub->Original == QString(SEP3Marker::AttributeGroup) ||
            sub->Original == QString(SEP3Marker::Blank))
            sub->Original.clear();
        UnmaskTreeTexts();
        ConvertPlainTexts();
        TYClass_QuarvoTreeNode* c = FirstCodeNode(items);
        if (c && IsTransition(c->ParentNode())) {
            auto* r = c->ParentNode();
            // A depth range at the start is the extent of the sub-layer and no part of its
            // description: "2-3" goes to the errata as "DF:2" and "DT:3". The node behind it is
            // fetched before the range is deleted.
            if (IsDepthRange(r)) {
                auto* first = r->GetFirstChild();
                sub->AddErratum(QStringLiteral("DF:"), QStringLiteral(","), DepthErratum(first->Text()));
                sub->AddErratum(QStringLiteral("DT:"), QStringLiteral(","),
                                DepthErratum(first->GetNext()->Text()));
                auto* next = r->GetNextSibling();
                auto* rp = r->ParentNode();
                r->Delete();
                // If just a nested list remains behind the range, it replaces the list it was in,
                // so no list with a single list inside is left.
                if (IsEnumeration(next) && IsEnumeration(rp) && !IsRoot(rp)) {
                    next->MoveTo(rp, gnaInsert);
                    rp->Delete();
                }
                c = next;
            } else {
                c = r;
            }
        }
        // A single depth counts as both start and end. This also covers a depth that follows a
        // range removed just above.
        if (c && IsDepthValue(c)) {
            sub->AddErratum(QStringLiteral("DF:"), QStringLiteral(","), DepthErratum(c->Text()));
            sub->AddErratum(QStringLiteral("DT:"), QStringLiteral(","), DepthErratum(c->Text()));
            auto* next = c->GetNextSibling();
            c->Delete();
            c = next;
        }
        // A petrography needs a main component of type 29. If none is found, the rock is added at
        // c, which may be null; AddSubLayerCode then does nothing.
        if (IsField("S3PETRO")) {
            bool main = false;
            for (auto* n = items->GetFirstNode(); n && !main; n = n->GetNext())
                main = !IsStructural(n) && QuarvoTree->CheckTyp(n, QStringLiteral("29"));
            if (!main) AddSubLayerCode(sub, c);
        }
        QuarvoTree->ChangeInhalt(sub->Schicht);
        // Runs with the pre-steps, as the sub-layer was split off before the codes of a
        // single-pass conversion were converted.
        sub->Fehler = RepairLayerSyntax(*sub, true);
        if (!FErrList.isEmpty()) {
            sub->FehlerText = FErrList.join(QStringLiteral("\r\n"));
            static const std::pair<const char*, const char*> Kinds[] = {{"S3PETRO", "P-Fehler (SART)"},
                                                                        {"S3GENES", "G-Fehler (SART)"},
                                                                        {"S3STRAT", "S-Fehler (SART)"},
                                                                        {"S3ZUSAT", "Z-Fehler (SART)"}};
            for (const auto& [fieldName, kind] : Kinds)
                if (IsField(fieldName)) sub->FehlerTyp = QLatin1String(kind);
            if (FLayerStatistic) {
                FLayerStatistic->SubSchichtError << FErrList;
                if (!FWithInterpretation) ++FLayerStatistic->ErrSubLayerCnt;
            }
        }
        // Without an error the converted text replaces the description; otherwise Schicht keeps
        // what was split off, and Fehler and FehlerText tell why.
        if (sub->Fehler == 0) {
            sub->Schicht = TreeToText();
            if (!FWithInterpretation && FLayerStatistic) ++FLayerStatistic->succSubLayerCnt;
        }
        if (!FActList.isEmpty()) sub->ActText = FActList.join(QStringLiteral("\r\n"));
        if (!FKlarList.isEmpty()) sub->KlarText = FKlarList.join(QStringLiteral("\r\n"));
    }
}
