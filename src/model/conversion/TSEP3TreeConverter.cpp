#include "model/conversion/TSEP3TreeConverter.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <cmath>

namespace {

struct TMarkerRow {
    const char16_t* Marker;
    const char16_t* Field;
    const char16_t* Name;
    bool HasLabel;
};
// The first nine markers are the field markers of a SEP1 text.
constexpr TMarkerRow MarkerRows[] = {
    {u"P:", u"S3PETRO", u"Petrografie", true},      {u"S:", u"S3STRAT", u"Stratigrafie", true},
    {u"G:", u"S3GENES", u"Genese", true},           {u"F:", u"S3FARBE", u"Farbe", true},
    {u"Z:", u"S3ZUSAT", u"Zusatzangaben", true},    {u"B:", u"S3BSBG", u"Bohrgut", true},
    {u"R:", u"S3BOGRP", u"Bodengruppe", true},      {u"V:", u"S3BSBV", u"Bohrverfahren", false},
    {u"K:", u"S3KALK", u"Kalkgehalt", false},       {u"E:", u"", u"Ergänzungen", false},
    {u"I:", u"", u"Interpretation", false},
};
constexpr int FieldMarkerCount = 9;

QString Str(const char16_t* S) { return QString::fromUtf16(S); }

bool IsStructuralText(const QString& T)
{
    return T.size() == 1 && (T.at(0) == SEP3Marker::Root || T.at(0) == SEP3Marker::Enumeration ||
                             T.at(0) == SEP3Marker::Transition || T.at(0) == SEP3Marker::AttributeGroup);
}
bool IsStructural(const TYClass_QuarvoTreeNode* N) { return N && IsStructuralText(N->Text()); }
bool IsText(const TYClass_QuarvoTreeNode* N, QChar C) { return N && N->Text().size() == 1 && N->Text().at(0) == C; }
bool IsEnumeration(const TYClass_QuarvoTreeNode* N) { return IsText(N, SEP3Marker::Enumeration); }
bool IsTransition(const TYClass_QuarvoTreeNode* N) { return IsText(N, SEP3Marker::Transition); }
bool IsAttributeGroup(const TYClass_QuarvoTreeNode* N) { return IsText(N, SEP3Marker::AttributeGroup); }
bool IsRoot(const TYClass_QuarvoTreeNode* N) { return IsText(N, SEP3Marker::Root); }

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
QString ListKey(const QString& Line) { return Line.section(u'|', 0, 0); }
QString ListField(const QString& Line, int K) { return Line.section(u'|', K, K); }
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

QString FieldMarkerOf(const QString& Text)
{
    for (int i = 0; i < FieldMarkerCount; ++i)
        if (Text.startsWith(Str(MarkerRows[i].Marker))) return Str(MarkerRows[i].Marker);
    return {};
}

bool HasFieldMarker(const QString& Text) { return !FieldMarkerOf(Text).isEmpty(); }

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
        if (c == u' ') c = SEP3Convert::MaskBlank;
        else if (c == u',') c = SEP3Convert::MaskComma;
        else if (c == u'-') c = SEP3Convert::MaskMinus;
        else if (c == u'(') c = SEP3Convert::MaskOpen;
        else if (c == u')') c = SEP3Convert::MaskClose;
    }
    return r;
}

QString UnmaskQuotedText(const QString& Text)
{
    QString r = Text;
    for (QChar& c : r) {
        if (c == SEP3Convert::MaskBlank) c = u' ';
        else if (c == SEP3Convert::MaskComma) c = u',';
        else if (c == SEP3Convert::MaskMinus) c = u'-';
        else if (c == SEP3Convert::MaskOpen) c = u'(';
        else if (c == SEP3Convert::MaskClose) c = u')';
    }
    return r;
}

QString NormalizeInput(const QString& Text)
{
    QString t = Text;
    t.replace(u';', u',');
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

QString BracketJoin(const QString& Key, const QString& Text)
{
    if (Key.contains(u'(')) return Key.left(Key.size() - 1) + Text + u')';
    return Key + u'(' + Text + u')';
}

QString AttributeCodeMap(const QString& Code)
{
    static const std::pair<const char*, const char*> Map[] = {
        {"zwi", "izw"},  {"smi", "smz"}, {"slt", "slo"}, {"slrv", "slrn"}, {"shp", "shu"},
        {"shl", "sho"},  {"sfv", "str"}, {"nst", "nes"}, {"ban", "bnk"},   {"ls", "lse"},
        {"lg", "lw"},    {"lag", "lw"},  {"ktv", "ktn"}, {"knv", "kni"},   {"flas", "fls"},
        {"en", "enl"},   {"con", "coc"}, {"ag", "agg"},  {"ad", "adi"},
    };
    for (const auto& [from, to] : Map)
        if (Code == QLatin1String(from)) return QString::fromLatin1(to);
    return Code;
}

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

int TSchicht::GetWBLinkIndex(const QString& AWBLink)
{
    for (int i = 0; i < FErrata.size(); ++i)
        if (FErrata.at(i).startsWith(AWBLink)) return i;
    FErrata << AWBLink;
    return int(FErrata.size()) - 1;
}

void TSchicht::AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText)
{
    const int i = GetWBLinkIndex(AWBLink);
    QString& line = FErrata[i];
    line = line == AWBLink ? AWBLink + AText : line + ALinker + AText;
}

// ---- TSubSchicht ----

namespace {
void FreeNode(TYClass_QuarvoTreeNode* N)
{
    QuarvoPtr<TYClass_QuarvoTreeNode> owned(N);
}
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
    switch (FoundBy) {
    case Direction_Forward:
        return SARTKey + u',' + Schicht;
    case Direction_Backward:
        return Schicht + u',' + SARTKey;
    case Direction_ChildUp:
        return Schicht + u'(' + SARTKey + u')';
    case Direction_ChildDown:
        return SARTKey + Schicht;
    }
    return {};
}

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
    const std::pair<quint32, const QString*> blocks[] = {{9110, &FehlerText}, {9107, &KlarText}, {9111, &ActText}};
    for (const auto& [id, text] : blocks)
        if (!text->isEmpty()) l << QString() << ResColon(id) << *text;
    return l.join(QStringLiteral("\r\n"));
}

TSubSchicht* TSchichtList::AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                                      const QString& ADictionary)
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
                                       const TYClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation)
    : QuarvoTree(ATree),
      FLayerStatistic(ALayerStatistic),
      FObjectConvertOptions(AObjectConvertOptions),
      FSvzCodeTransformer(ASvzTransformer),
      FWithInterpretation(AWithInterpretation)
{
    if (FSvzCodeTransformer) {
        if (auto* d = FSvzCodeTransformer->GetDictionary(QStringLiteral("UPPER"), QStringLiteral("LOWER"),
                                                         QStringLiteral("S3PETRO")))
            d->GetLists(FSplitter.Uppers, FSplitter.Lowers);
    }
    FChecker = [this](TTY_ValidInfo& Info) {
        return QuarvoTree->CheckSyntaxSEP3(Info, 1u << TQuarvoTreeSEP3::cop_NoTrennzeichen);
    };
}

TSEP3TreeConverter::~TSEP3TreeConverter() = default;

bool TSEP3TreeConverter::Option(int Ident) const
{
    if (!FObjectConvertOptions) return Ident == 3 || Ident == 4;
    switch (Ident) {
    case 1:
        return FObjectConvertOptions->HandleIncompleteTexts();
    case 2:
        return FObjectConvertOptions->MainRockCorrection();
    case 3:
        return FObjectConvertOptions->ExtractErrata();
    case 4:
        return FObjectConvertOptions->ExtractSublayers();
    }
    return false;
}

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
    int Distance;
    QString TOriginalLayer::* Field;
};
const TKeptField KeptFields[] = {
    {3, &TOriginalLayer::Strat},    {4, &TOriginalLayer::Petro},    {5, &TOriginalLayer::Genes},
    {6, &TOriginalLayer::Farb},     {7, &TOriginalLayer::Zusatz},   {8, &TOriginalLayer::Ergbem},
    {9, &TOriginalLayer::BeschBg},  {10, &TOriginalLayer::BeschBv}, {11, &TOriginalLayer::Gruppe},
    {12, &TOriginalLayer::Kalk},    {13, &TOriginalLayer::Bemerk},
};
}  // namespace

void TSEP3TreeConverter::SetOriginal(const TYClass_Record& ADS, int ALayerOffset)
{
    for (const TKeptField& k : KeptFields)
        FOriginal.*k.Field = ADS.GetValue(ALayerOffset + k.Distance);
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

void TSEP3TreeConverter::MergeStratAttributes()
{
    static const QStringList Words = {QStringLiteral("abg"), QStringLiteral("prg"), QStringLiteral("FF"),
                                      QStringLiteral("VH2")};
    auto merges = [](const QString& X) {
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
        g->Delete();
    }
}

void TSEP3TreeConverter::UnmaskTreeTexts()
{
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext())
        if (n->Text().contains(u'\'')) n->SetText(UnmaskQuotedText(n->Text()));
}

bool TSEP3TreeConverter::ConvertTreeCodes()
{
    auto* d = TransformDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), FCurrentField);
    if (!d) return false;
    const bool colours = FCurrentField.compare(QStringLiteral("S3FARBE"), Qt::CaseInsensitive) == 0;
    bool any = false;
    for (auto* n = QuarvoTree->GetItems()->GetFirstNode(); n; n = n->GetNext()) {
        if (IsStructural(n)) continue;
        const QString t = n->Text();
        if (t.contains(QStringLiteral(">!"))) {
            n->SetText(QString(t).remove(QStringLiteral(">!")));
            continue;
        }
        QString prefix = FieldMarkerOf(t);
        QString text = t.mid(prefix.size());
        TYClass_SvzCodeTransformDictionary* d2 =
            prefix.isEmpty() ? d : TransformDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"),
                                                       FieldOfMarker(prefix));
        QString suffix;
        if (text.endsWith(u'?')) {
            suffix = QStringLiteral("?");
            text.chop(1);
        }
        if (!d2) continue;  // the text stays as it was
        QString alternative;
        QString r = d2->ConvertCode(text, alternative);
        if (!r.isEmpty()) {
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

QString TSEP3TreeConverter::TreeToText(TYClass_QuarvoTreeNode* AStartNode)
{
    TYClass_QuarvoTreeNodes* items = QuarvoTree->GetItems();
    auto* first = AStartNode ? AStartNode : items->GetFirstNode();
    if (!first) return {};
    const QString comma = QStringLiteral(",");
    const QString tab(SEP3Convert::TransitionSeparator);
    auto firstStructural = [&]() -> TYClass_QuarvoTreeNode* {
        for (auto* n = first; n && InSubtree(n, AStartNode); n = n->GetNext()) {
            if (n == first && IsRoot(n)) continue;
            if (IsStructural(n)) return n;
        }
        return nullptr;
    };
    // Every pass empties or deletes one structural node, so the loop ends.
    while (auto* s = firstStructural()) {
        if (IsAttributeGroup(s)) {
            auto* c = s->GetFirstChild();
            if (!c) {
                s->Delete();
                continue;
            }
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
        if (group) {
            items->AddNodeMode(s->GetFirstChild(), QStringLiteral("("), gnaInsert);
            items->AddNodeMode(group, QStringLiteral(")"), gnaInsert);
        } else if (!children.empty() && !IsRoot(s->ParentNode())) {
            auto isComma = [&](const TYClass_QuarvoTreeNode* x) { return x && x->Text() == comma; };
            if (enumeration || (!isComma(s->GetPrevSibling()) && !isComma(s->GetNextSibling()))) {
                items->AddNodeMode(s->GetFirstChild(), QStringLiteral("("), gnaInsert);
                items->AddChild(s, QStringLiteral(")"));
            }
        }
        s->SetText(QString());
    }
    QString r;
    for (auto* n = first; n && InSubtree(n, AStartNode); n = n->GetNext()) {
        if (IsStructural(n)) continue;
        r += n->Text() == tab ? QStringLiteral("-") : n->Text();
    }
    if (r.startsWith(u'(') && r.endsWith(u')')) {
        int depth = 0;
        bool wraps = true;
        for (qsizetype i = 0; i < r.size() - 1; ++i) {
            if (r.at(i) == u'(') ++depth;
            else if (r.at(i) == u')') --depth;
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

void TSEP3TreeConverter::DeleteEmptyStructuralAncestors(TYClass_QuarvoTreeNode* AParent)
{
    while (AParent && IsStructural(AParent) && !IsRoot(AParent) && !AParent->HasChildren()) {
        auto* up = AParent->ParentNode();
        AParent->Delete();
        AParent = up;
    }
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
        error(4018, text + u'|' + (N->GetPrevSibling() ? N->GetPrevSibling()->Text() : QStringLiteral("???")));
        return false;
    case 4022:
        return RemoveQuantifier(N);
    case 4031:
        error(ALayer.LayerType() == ltMainLayer ? 9102 : 4031, text);
        return false;
    case 4038: {
        bool ok = false;
        const double value = QString(text).replace(u',', u'.').toDouble(&ok);
        auto* g = N->ParentNode() ? N->ParentNode()->ParentNode() : nullptr;
        const QString gt = g ? g->Text() : QString();
        QString changed;
        if (ok && (gt == u"ob" || gt == u"hgd" || gt == u"un" || gt == u"lgd")) {
            const bool ob = gt == u"ob" || gt == u"hgd";
            const double depth =
                ob ? QuarvoTree->GetDepthFromObThickness(value) : QuarvoTree->GetDepthFromUnThickness(value);
            if (depth != value)
                changed = (ob ? QStringLiteral("tb(") : QStringLiteral("tv(")) + QString::number(depth, 'f', 2) +
                          u')';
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
    default:
        error(quint32(E), text);
        return false;
    }
}

int TSEP3TreeConverter::RepairLayerSyntax(TSchicht& ALayer)
{
    // A node is told by its place in the walk and its text, never by its
    // address: a freed node's address can come back for a new one.
    auto key = [](const TYClass_QuarvoTreeNode* N, int E) {
        return std::make_tuple(N ? N->GetIndex() : -1, N ? N->Text() : QString(), E);
    };
    TTY_ValidInfo info;
    TYClass_QuarvoTreeNode* n = FChecker(info);
    int e = info.ErrorNumber;
    if (e == 0) return 0;
    // Two repairs that undo each other would never repeat the previous check.
    const int cap = 4 * (NodeCount(QuarvoTree->GetItems()) + 4);
    int steps = 0;
    for (;;) {
        auto previous = key(n, e);
        RepairNode(ALayer, n, e);
        TTY_ValidInfo again;
        n = FChecker(again);
        e = again.ErrorNumber;
        if (e == 0) return 0;
        ++steps;
        if (key(n, e) != previous && steps < cap) continue;
        if (steps >= cap) AddConversionMessage(quint32(e), n ? n->Text() : QString(), FErrList);
        if (!Option(1) || !n || IsRoot(n) || steps >= cap) return e;
        if (e == 4025 || e == 4055 || e == 1857) {
            FActList << FieldLabel(FCurrentField) + GetResStringFmt(9126, {n->Text()});
            auto* parent = n->ParentNode();
            n->Delete();
            DeleteEmptyStructuralAncestors(parent);
        } else if (e == 4018) {
            auto* parent = n->ParentNode();
            if (!parent) return e;
            FActList << FieldLabel(FCurrentField) + GetResStringFmt(9126, {TreeToText(parent)});
            parent->Delete();
        } else {
            return e;
        }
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
        if (!c.isEmpty() && c.back() >= u'1' && c.back() <= u'5') {
            const int k = FindListLine(AConvertList, c.left(c.size() - 1));
            if (k < 0) continue;
            QString line = AConvertList.at(k);
            const QString digit(c.back());
            if (!ListField(line, 3).isEmpty()) line = SetConversionListField(line, 4, digit);
            else if (!ListField(line, 7).isEmpty()) line = SetConversionListField(line, 8, digit);
            AList << line;
            continue;
        }
        const int k = FindListLine(AConvertList, c);
        if (k < 0) continue;
        QString line = AConvertList.at(k);
        if (!ListField(line, 1).isEmpty()) {
            if (!ASubList) continue;
            const int end = n->GetNextSibling() ? n->GetNextSibling()->GetIndex() : ATo;
            QStringList group;
            FELTWalk(i + 1, end, group, nullptr, AConvertList, AModus);
            ASubList->emplace_back(ListField(line, 1), group);
            continue;
        }
        if (ListField(line, 2).isEmpty() && !ListField(line, 3).isEmpty())
            line = SetConversionListField(line, 4, QStringLiteral("3"));
        if (ListField(line, 2).isEmpty() && !ListField(line, 7).isEmpty())
            line = SetConversionListField(line, 8, QStringLiteral("3"));
        AList << line;
    }
}

void TSEP3TreeConverter::GetFELTText(QStringList& ASVList, std::vector<std::pair<QString, QStringList>>& ASubSVList,
                                     const QStringList& AConvertList, quint8 AModus) const
{
    ASVList.clear();
    ASubSVList.clear();
    FELTWalk(0, NodeCount(QuarvoTree->GetItems()), ASVList, &ASubSVList, AConvertList, AModus);
}
