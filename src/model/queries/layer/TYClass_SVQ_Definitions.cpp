/*
 * Implements the parts a layer query is made of: clauses, layers, packets and sequences, with
 * their names, defaults, checks and IDs. The matching of a clause lives here too. Prepare turns
 * the definition texts into lists, ClauselTrue walks the tree of a field's coded text, and
 * NodeMatches tests position, neighbours and attributes of each code that fits. Checks that need
 * more than the item itself are passed up to the owning query, which is found through the parent
 * chain. An item without such a query skips them.
 */
#include "model/queries/layer/TYClass_SVQ_Definitions.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/IQuarvoRecord.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

QUARVO_CLASS_IMPL(TYClass_SVQ_SearchDef)
QUARVO_ITEMS_IMPL(TYClass_SVQ_SearchDef)
QUARVO_CLASS_IMPL(TYClass_SVQ_ClauselTreePos)
QUARVO_ITEMS_IMPL(TYClass_SVQ_ClauselTreePos)
QUARVO_CLASS_IMPL(TYClass_SVQ_ClauselTransition)
QUARVO_ITEMS_IMPL(TYClass_SVQ_ClauselTransition)
QUARVO_CLASS_IMPL(TYClass_SVQ_ClauselAttributes)
QUARVO_ITEMS_IMPL(TYClass_SVQ_ClauselAttributes)
QUARVO_CLASS_IMPL(TYClass_SVQ_Clausel)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Clausel)
QUARVO_CLASS_IMPL(TYClass_SVQ_Clausels)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Clausels)
QUARVO_CLASS_IMPL(TYClass_SVQ_LayerSearch)
QUARVO_ITEMS_IMPL(TYClass_SVQ_LayerSearch)
QUARVO_CLASS_IMPL(TYClass_SVQ_GroundWater)
QUARVO_ITEMS_IMPL(TYClass_SVQ_GroundWater)
QUARVO_CLASS_IMPL(TYClass_SVQ_ResultParams)
QUARVO_ITEMS_IMPL(TYClass_SVQ_ResultParams)
QUARVO_CLASS_IMPL(TYClass_SVQ_Layer)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Layer)
QUARVO_CLASS_IMPL(TYClass_SVQ_Layers)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Layers)
QUARVO_CLASS_IMPL(TYClass_SVQ_PaketThickness)
QUARVO_ITEMS_IMPL(TYClass_SVQ_PaketThickness)
QUARVO_CLASS_IMPL(TYClass_SVQ_PaketGeneral)
QUARVO_ITEMS_IMPL(TYClass_SVQ_PaketGeneral)
QUARVO_CLASS_IMPL(TYClass_SVQ_Stockwerk)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Stockwerk)
QUARVO_CLASS_IMPL(TYClass_SVQ_Paket)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Paket)
QUARVO_CLASS_IMPL(TYClass_SVQ_Pakete)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Pakete)
QUARVO_CLASS_IMPL(TYClass_SVQ_FolgeDepth)
QUARVO_ITEMS_IMPL(TYClass_SVQ_FolgeDepth)
QUARVO_CLASS_IMPL(TYClass_SVQ_Folge)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Folge)
QUARVO_CLASS_IMPL(TYClass_SVQ_Folgen)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Folgen)
QUARVO_CLASS_IMPL(TYClass_SVQ_Definitions)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Definitions)

namespace {

// Fills in the error and returns false, so that a check can report and leave in one statement.
bool SVQInvalid(TTY_ValidInfo& ValidInfo, quint32 MessageID)
{
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = GetResString(MessageID);
    return false;
}

bool SVQInvalidText(TTY_ValidInfo& ValidInfo, quint32 MessageID, const QString& Text)
{
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = Text;
    return false;
}

// The item check of the query the item belongs to.
bool SVQDeferToQuery(TY_Quarvo* Item, TTY_ValidInfo& ValidInfo)
{
    TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(Item);
    QString message;
    // An item outside a query has nobody to ask and counts as valid.
    if (!query || query->CheckItem(Item, message)) return true;
    ValidInfo.ErrorMessage = message;
    return false;
}

}  // namespace

// A new item gets the smallest positive ID its siblings do not use.
void SVQAssignUniqueID(TY_Quarvo* Item)
{
    if (!Item->ParentQuarvo) return;
    // The item's own ID is cleared first, so that it does not count as taken while the free one is
    // sought. With siblings 1 and 3 the item gets 2, whatever ID it brought along, for example
    // from a copy.
    Item->SetPVWord16(1, 0);
    Item->SetPVWord16(1, quint16(Item->ParentQuarvo->NeedUniqueCollectionItemID(1)));
}

namespace {

// The query decides, as it can see whether other parts still refer to the item. The message is
// emptied first so that no older text is shown. Without an owning query deletion is allowed.
bool SVQCanDelete(TY_Quarvo* Collection, TY_Quarvo* Item, QString& MessageText)
{
    MessageText.clear();
    const TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(Collection);
    return !query || query->CanDeleteItem(Item, MessageText);
}

// The parent node's text tells whether a code is part of a transition or
// an enumeration.
QString SVQParentText(const TYClass_QuarvoTreeNode* Node)
{
    // A node without a parent gives an empty text, which equals neither marker and so reads as
    // standing alone.
    const TYClass_QuarvoTreeNode* parent = Node->ParentNode();
    return parent ? parent->Text() : QString();
}

// A missing definition counts as empty. Only the code text is looked at; quantities alone do not
// make a definition filled.
bool SVQBothEmpty(const TYClass_SVQ_SearchDef* A, const TYClass_SVQ_SearchDef* B)
{
    return (!A || A->SingleDef().isEmpty()) && (!B || B->SingleDef().isEmpty());
}

bool SVQHasColon(const TYClass_SVQ_SearchDef* S)
{
    return S && S->SingleDef().contains(QLatin1Char(':'));
}

// The children of a clause or a layer in the editor's tree, in order, as far
// as the owning query shows them for its object type.
void SVQAddShownChildren(TY_Quarvo& Parent, std::initializer_list<TY_Quarvo*> Children)
{
    // Without an owning query nothing is filtered and each child that exists is shown.
    TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(&Parent);
    for (TY_Quarvo* child : Children)
        if (child && (!query || query->TreeViewUI_CanAddChildClass(child)))
            Parent.TreeViewUI_AddChildClass(child);
}

}  // namespace

// The search starts at the item itself, so a query passed in is its own answer. Null in gives null
// out, as does a chain that ends without a query.
TYClass_SVQ_LayerQuery* OwnerLayerQuery(const TY_Quarvo* Item)
{
    for (TY_Quarvo* p = const_cast<TY_Quarvo*>(Item); p; p = p->ParentQuarvo)
        if (auto* q = QuarvoCast<TYClass_SVQ_LayerQuery>(p)) return q;
    return nullptr;
}

// Callers run the inherited method first and then this one, so these values win over the inherited
// ones. The minimum of 0 lets a collection be emptied completely.
void SetLayerQueryCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

QString LayerQueryItemName(const QString& Name)
{
    return Name.isEmpty() ? GetResString(3469) : Name;
}

// ---- Search definition -------------------------------------------------------------------------

void TYClass_SVQ_SearchDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Must run again after each change of the definition, the quantities or the FZ text, because
// matching reads the lists and not the texts. Clearing ListDef first keeps codes of an earlier
// definition from staying behind.
void TYClass_SVQ_SearchDef::Prepare()
{
    ListDef.clear();
    CollectInTreeValues(SingleDef(), ListDef);
    SplitText(SingleQuant(), QLatin1Char(','), ListQuant, true, true);
    SplitText(SingleFZ(), QLatin1Char(','), ListFZ, true, true);
}

QList<int> TYClass_SVQ_SearchDef::QuantValues() const
{
    QList<int> values;
    for (const QString& q : ListQuant) {
        bool ok = false;
        const int v = q.toInt(&ok);
        // Entries that are no whole number are dropped silently: "1,x,3" gives 1 and 3.
        if (ok) values << v;
    }
    return values;
}

// ---- Clause parts ------------------------------------------------------------------------------

void TYClass_SVQ_ClauselTreePos::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_ClauselTreePos::GetUserClassName() const
{
    return GetResString(2040);
}

void TYClass_SVQ_ClauselTransition::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_ClauselTransition::GetUserClassName() const
{
    return GetResString(2813);
}

// Reports the first rule that is broken. "May" and "must" need at least one kind of neighbourhood
// allowed. "May" with both kinds allowed and no codes given is refused as well, since NodeMatches
// would then let each code pass and the setting would restrict nothing.
bool TYClass_SVQ_ClauselTransition::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    const bool canOrMust = ClauselTransition() == qcpm_can || ClauselTransition() == qcpm_must;
    if (canOrMust && !AllowTransition() && !AllowSequence()) return SVQInvalid(ValidInfo, 4118);
    if (ClauselTransition() == qcpm_can && AllowTransition() && AllowSequence() &&
        SVQBothEmpty(ClauselMainMust(), ClauselMainOEDef()))
        return SVQInvalid(ValidInfo, 4447);
    if (SVQHasColon(ClauselMainMust()) || SVQHasColon(ClauselMainOEDef())) return SVQInvalid(ValidInfo, 4449);
    return true;
}

void TYClass_SVQ_ClauselAttributes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_ClauselAttributes::GetUserClassName() const
{
    return GetResString(2814);
}

bool TYClass_SVQ_ClauselAttributes::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // Optional attributes without any codes would accept a code with or without attributes, so the
    // setting would have no effect.
    if (ClauselAttributes() == qcpa_can && SVQBothEmpty(ClauselAttrMust(), ClauselAttrOEDef()))
        return SVQInvalid(ValidInfo, 4448);
    if (SVQHasColon(ClauselAttrMust()) || SVQHasColon(ClauselAttrOEDef())) return SVQInvalid(ValidInfo, 4449);
    return true;
}

// ---- Clause ------------------------------------------------------------------------------------

void TYClass_SVQ_Clausel::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Clausel::InitRuntime()
{
    inherited::InitRuntime();
    // FieldNr is the key TSVQ_ClauselComparer sorts by; with -1 a clause sorts before those that
    // have a field position.
    FieldNr = -1;
    FieldDict.clear();
    ParamIdx = -1;
}

QString TYClass_SVQ_Clausel::GetUserClassName() const
{
    return LayerQueryItemName(ClauselName());
}

void TYClass_SVQ_Clausel::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    SVQAddShownChildren(*this, {ClauselTreePos(), ClauselTransition(), ClauselAttributes()});
}

// Name, field and code text are checked in this order and only the first failure is reported. An
// empty code text is valid: such a clause looks for an empty field.
bool TYClass_SVQ_Clausel::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (ClauselName().isEmpty()) return SVQInvalid(ValidInfo, 1643);
    if (ClauselField().isEmpty()) return SVQInvalid(ValidInfo, 4090);
    if (SVQHasColon(ClauselDef())) return SVQInvalid(ValidInfo, 4449);
    return true;
}

// Prepares all five search definitions of the clause. ClauselTrue and NodeMatches never do this
// themselves, so a caller that changes any of them has to call this before the next match.
void TYClass_SVQ_Clausel::Prepare()
{
    ClauselDef()->Prepare();
    ClauselTransition()->ClauselMainMust()->Prepare();
    ClauselTransition()->ClauselMainOEDef()->Prepare();
    ClauselAttributes()->ClauselAttrMust()->Prepare();
    ClauselAttributes()->ClauselAttrOEDef()->Prepare();
}

// Tests one code of the tree that already fits the definition. Tree position, neighbours and
// attributes are checked in turn and the first failure ends the test, so all three conditions must
// hold for the same node.
bool TYClass_SVQ_Clausel::NodeMatches(TQuarvoTreeSEP3& Tree, TYClass_QuarvoTreeNode* Node,
                                      const TYClass_Dictionary* Dic)
{
    // Tree position.
    const int attrLevel = TQuarvoTreeSEP3::CountParentAtt(Node);
    // The level counts the attribute nestings above the node: in "mS(u)" the code mS has 0 and u
    // has 1. An attribute of an attribute has 2 and fits neither "main" nor "attr", only the
    // setting without a position.
    switch (ClauselTreePos()->ClauselTreePosition()) {
    case qcpt_main:
        if (attrLevel != 0) return false;
        break;
    case qcpt_attr:
        if (attrLevel != 1) return false;
        break;
    default: break;
    }

    // Transition and enumeration.
    const TYClass_SVQ_ClauselTransition* tr = ClauselTransition();
    // A node without a parent skips this whole block, whatever the setting.
    if (Node->ParentNode() && tr->ClauselTransition() != qcpm_egal) {
        const QString parentText = SVQParentText(Node);
        const bool inTransition = parentText == QString(SEP3Marker::Transition);
        const bool inEnumeration = parentText == QString(SEP3Marker::Enumeration);
        const bool alone = !inTransition && !inEnumeration;
        const bool allowT = tr->AllowTransition();
        const bool allowS = tr->AllowSequence();
        // The switch settles the cases that need no look at the neighbours. What stays undecided
        // is a code inside a transition or an enumeration with at least one of the two allowed.
        bool decided = false;
        bool result = true;
        switch (tr->ClauselTransition()) {
        case qcpm_allein:
            decided = true;
            result = alone;
            break;
        // "Must" fails for a code standing alone, and also when neither kind is allowed, since no
        // neighbourhood could then satisfy it.
        case qcpm_must:
            if (alone || (!allowT && !allowS)) {
                decided = true;
                result = false;
            }
            break;
        // With neither kind allowed, "may" comes down to "alone". Otherwise a code standing alone
        // passes at once, and the neighbour codes are not asked for.
        case qcpm_can:
            if (!allowT && !allowS) {
                decided = true;
                result = alone;
            } else if (alone) {
                decided = true;
                result = true;
            }
            break;
        default: break;
        }
        // The wrong kind of neighbourhood fails first: with only transitions allowed, mS in
        // "mS,gS" is refused. Codes are compared only when some are given; without them the right
        // kind is enough.
        if (!decided) {
            if ((inTransition && !allowT) || (inEnumeration && !allowS))
                result = false;
            else if (!SVQBothEmpty(tr->ClauselMainMust(), tr->ClauselMainOEDef())) {
                TCodeList neighbours;
                // Collects the codes under the same parent but leaves out the node itself. For mS
                // in "mS-gS" the list holds gS; otherwise a code could serve as its own neighbour.
                Tree.GetSubCodeList(Node->ParentNode(), Node, neighbours);
                result = Must(Tree, Dic, tr->ClauselMainMust(), neighbours) &&
                         OnlyExcl(Tree, Dic, tr->ClauselMainOE(), tr->ClauselMainOEDef(), neighbours);
            }
        }
        if (!result) return false;
    }

    // Attributes.
    const TYClass_SVQ_ClauselAttributes* at = ClauselAttributes();
    const TSVQ_CodePosAttr mode = at->ClauselAttributes();
    if (mode == qcpa_egal) return true;
    TYClass_QuarvoTreeNode* attr = TQuarvoTreeSEP3::HasAttribut(Node);
    if (mode == qcpa_ohne) return attr == nullptr;
    // Without an attribute "may" passes even when attribute codes are listed, as the list applies
    // only to attributes that are present. "Must" fails.
    if (!attr) return mode == qcpa_can;
    // With no codes given, any attribute will do.
    if (SVQBothEmpty(at->ClauselAttrMust(), at->ClauselAttrOEDef())) return true;
    TCodeList codes;
    // No node is left out here, so all codes of the attribute are compared, such as u and t in
    // "mS(u,t)".
    Tree.GetSubCodeList(attr, nullptr, codes);
    return Must(Tree, Dic, at->ClauselAttrMust(), codes) &&
           OnlyExcl(Tree, Dic, at->ClauselAttrOE(), at->ClauselAttrOEDef(), codes);
}

// Tells whether some code of the text fits the clause. Rebuild may be false only if the tree still
// holds this same text from an earlier call, because the tree is then used as it stands. Prepare
// must have run before.
bool TYClass_SVQ_Clausel::ClauselTrue(TQuarvoTreeSEP3& Tree, const QString& DictionaryDesc,
                                      const QString& FieldText, bool Rebuild)
{
    // An empty field matches only a clause without codes.
    if (FieldText.isEmpty()) return DefIsEmpty();
    if (Rebuild) {
        // Only spaces at the end are removed. A text made of spaces alone is not an empty field;
        // it goes on to the tree as an empty text.
        QString text = FieldText;
        while (!text.isEmpty() && text.back() == QLatin1Char(' '))
            text.chop(1);
        Tree.CreateTree(DictionaryDesc, text, 0, 0, false, 0);
    }
    // This comes after the tree is built on purpose: ExecuteSingleClausel builds only on its first
    // definition, and if that one has no codes, the later ones still need the tree.
    if (DefIsEmpty()) return false;
    const TYClass_Dictionary* dic = Tree.Dictionary(DictionaryDesc);
    const TYClass_SVQ_SearchDef* def = ClauselDef();
    const QList<int> quant = def->QuantValues();
    const QString fz = def->FZText();
    TYClass_QuarvoTreeNodes* nodes = Tree.GetItems();
    for (TYClass_QuarvoTreeNode* n = nodes ? nodes->GetFirstNode() : nullptr; n; n = n->GetNext()) {
        TSEP3_NodeCodeInfo info;
        if (!Tree.GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info)) continue;
        // Markers and other nodes that are neither a code nor a Munsell value cannot fit a
        // definition.
        if (info.TheType != sct_Code && info.TheType != sct_Munsell) continue;
        // The entries are alternatives: "mS,fS" fits "G,fS" through fS. A node that fits by code
        // but fails NodeMatches does not end the search, as a later one may still pass.
        for (const QString& entry : def->ListDef)
            if (Tree.CodeMatching(info, dic, entry, quant, fz) && NodeMatches(Tree, n, dic)) return true;
    }
    return false;
}

// Tries the definitions in order and returns the index of the first that matches, or -1. The
// clause is changed on the way: it keeps the requested field and the last definition tried. Its
// position, transition and attribute settings stay in force for each definition.
int TYClass_SVQ_Clausel::ExecuteSingleClausel(const IQuarvoRecord& Record,
                                              const TYClass_TableStructure& Structure,
                                              const QString& FieldName, const QStringList& Definitions,
                                              TQuarvoTreeSEP3& Tree)
{
    const TYClass_FieldDefs* fields = Structure.FieldDefs();
    const int index = fields ? fields->FindFieldIndex(FieldName) : -1;
    // The stored field decides the dictionary before the requested one
    // replaces it.
    const QString dictionary =
        ClauselField().compare(QLatin1String("ROCKNAME"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("S3PETRO")
            : (fields && index >= 0 ? fields->GetFieldDictionaryDesc(index) : QString());
    SetClauselField(FieldName);
    // An unknown field gives an empty text, so just a definition without codes could match it.
    const QString text = index >= 0 ? Record.GetValue(index) : QString();
    for (int i = 0; i < Definitions.size(); ++i) {
        ClauselDef()->SetSingleDef(Definitions.at(i));
        // SetSingleDef changes only the text; without this call the match would still use the
        // codes of the previous definition.
        Prepare();
        // The text is the same for all definitions, so the tree is built for the first one and
        // reused after that.
        if (ClauselTrue(Tree, dictionary, text, i == 0)) return i;
    }
    return -1;
}

// Each listed code has to be present, unlike the alternatives of the clause's own definition:
// "u,t" asks for both u and t. No definition makes no demand; a demand on an empty list fails.
// That order of the two early returns matters when both are empty.
bool TYClass_SVQ_Clausel::Must(const TQuarvoTreeSEP3& Tree, const TYClass_Dictionary* Dic,
                               const TYClass_SVQ_SearchDef* S, const TCodeList& L)
{
    if (!S || S->ListDef.isEmpty()) return true;
    if (L.empty()) return false;
    const QList<int> quant = S->QuantValues();
    const QString fz = S->FZText();
    for (const QString& entry : S->ListDef)
        if (!Tree.CodeMatchingInList(L, Dic, entry, quant, fz)) return false;
    return true;
}

bool TYClass_SVQ_Clausel::OnlyExcl(const TQuarvoTreeSEP3& Tree, const TYClass_Dictionary* Dic,
                                   TSVQ_CodePosOnlyExcl Mode, const TYClass_SVQ_SearchDef* S,
                                   const TCodeList& L)
{
    // An empty list passes in both modes, since it contains nothing unlisted and nothing
    // forbidden.
    if (!S || S->ListDef.isEmpty() || L.empty()) return true;
    const QList<int> quant = S->QuantValues();
    const QString fz = S->FZText();
    // Excluding looks from the definition to the list: one listed code found there is enough to
    // fail. With "u" defined, the codes u and t fail, while t alone passes.
    if (Mode == qcp_excl) {
        for (const QString& entry : S->ListDef)
            if (Tree.CodeMatchingInList(L, Dic, entry, quant, fz)) return false;
        return true;
    }
    // "Only" looks the other way: each code present must fit some entry. With "u" defined, the
    // codes u and t fail because of t. Empty slots in the list are passed over.
    for (const auto& info : L)
        if (info && !Tree.NodeCodeMatchingInList(*info, Dic, S->ListDef, quant, fz)) return false;
    return true;
}

// Clauses on the same field compare as equal, so their order among themselves is left to the
// sorting routine.
int TSVQ_ClauselComparer::Compare(const TYClass_SVQ_Clausel* A, const TYClass_SVQ_Clausel* B)
{
    return A->FieldNr < B->FieldNr ? -1 : (A->FieldNr > B->FieldNr ? 1 : 0);
}

void TYClass_SVQ_Clausels::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Clausels::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Clausel::QClass);
}

QString TYClass_SVQ_Clausels::GetUserClassName() const
{
    return GetResString(4085);
}

// Each item gets its ID when it joins the collection, as only then are there siblings to compare
// with. Layers, packets and sequences do the same.
void TYClass_SVQ_Clausel::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

bool TYClass_SVQ_Clausels::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    return SVQCanDelete(this, Item, MessageText);
}

void TYClass_SVQ_Clausels::Prepare()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* c = CollectionItemClass<TYClass_SVQ_Clausel>(i)) c->Prepare();
}

// ---- Layer classifications ---------------------------------------------------------------------

void TYClass_SVQ_LayerSearch::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_LayerSearch::GetUserClassName() const
{
    return GetResString(2101);
}

// Whether the search settings make sense depends on the query around them, so there is no check of
// its own here.
bool TYClass_SVQ_LayerSearch::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    return SVQDeferToQuery(this, ValidInfo);
}

void TYClass_SVQ_GroundWater::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_GroundWater::GetUserClassName() const
{
    return GetResString(1068);
}

void TYClass_SVQ_ResultParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_ResultParams::GetUserClassName() const
{
    return GetResString(4523);
}

void TYClass_SVQ_Layer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Layer::InitRuntime()
{
    inherited::InitRuntime();
    ExprHasDepthF = false;
    ExprHasDepthT = false;
}

void TYClass_SVQ_Layer::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The simple vector-sign frame shows the sign's parts without tree positions.
    if (TYClass_GraphicSign* sign = LayerSign()) {
        sign->SignDefs()->SortID = 0;
        sign->Colors()->SortID = 0;
    }
}

QString TYClass_SVQ_Layer::GetUserClassName() const
{
    return LayerQueryItemName(LayerName());
}

void TYClass_SVQ_Layer::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // The order given is the order in the editor's tree. The owning query may hide some of these
    // parts for its object type.
    SVQAddShownChildren(*this, {LayerSearch(), LayerGroundWater(), LayerSign(), LayerResult()});
}

// A layer needs both a name and a definition; the name is reported first if both are missing.
bool TYClass_SVQ_Layer::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (LayerName().isEmpty()) return SVQInvalid(ValidInfo, 1643);
    if (LayerDef().isEmpty()) return SVQInvalid(ValidInfo, 4109);
    return true;
}

void TYClass_SVQ_Layers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Layer::QClass);
}

QString TYClass_SVQ_Layers::GetUserClassName() const
{
    return GetResString(4089);
}

void TYClass_SVQ_Layer::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

bool TYClass_SVQ_Layers::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    return SVQCanDelete(this, Item, MessageText);
}

// ---- Packets -----------------------------------------------------------------------------------

void TYClass_SVQ_PaketThickness::InitProperties()
{
    inherited::InitProperties();
    // True is set only when the item has just been created, so a value that is already there is
    // not overwritten.
    if (InitItems(QItems).Created(2)) SetMaechtIncZw(true);
}

QString TYClass_SVQ_PaketThickness::GetUserClassName() const
{
    return GetResString(2792);
}

// The two bounds count only while LegeMaechtFest is on. Equal bounds are valid, so 2 to 2 passes
// and 3 to 2 does not.
bool TYClass_SVQ_PaketThickness::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // "Not comparable" (NaN) fails as well.
    if (LegeMaechtFest() && !(MinMaecht() <= MaxMaecht())) return SVQInvalid(ValidInfo, 4492);
    return true;
}

void TYClass_SVQ_PaketGeneral::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_PaketGeneral::GetUserClassName() const
{
    return GetResString(4524);
}

bool TYClass_SVQ_PaketGeneral::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // A limit that is switched on must not be 0; one that is switched off may hold any value. One
    // message covers all three pairs.
    if ((UseMaechtEinzel() && MaechtEinzel() == 0) || (UseMaechtSumme() && MaechtSumme() == 0) ||
        (UseAnzahlEinzel() && AnzahlEinzel() == 0))
        return SVQInvalid(ValidInfo, 4498);
    return true;
}

void TYClass_SVQ_Stockwerk::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_Stockwerk::GetUserClassName() const
{
    return GetResString(2103);
}

void TYClass_SVQ_Paket::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ActStockNr and the expression parameters are working values of a run, so they start empty and at
// 0 for each object.
void TYClass_SVQ_Paket::InitRuntime()
{
    inherited::InitRuntime();
    ExprParams.clear();
    ActStockNr = 0;
}

void TYClass_SVQ_Paket::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (TYClass_GraphicSign* sign = PaketSign()) {
        // Treated like the sign of a layer, so that the frame shows it the same way; sequences
        // repeat this too.
        sign->SignDefs()->SortID = 0;
        sign->Colors()->SortID = 0;
    }
}

QString TYClass_SVQ_Paket::GetUserClassName() const
{
    return LayerQueryItemName(PaketName());
}

bool TYClass_SVQ_Paket::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (PaketName().isEmpty()) return SVQInvalid(ValidInfo, 1643);
    // An empty packet is refused here, before the query is asked, so its check sees only packets
    // with a name and at least one layer.
    if (LayerList()->Count() == 0) return SVQInvalid(ValidInfo, 4463);
    return SVQDeferToQuery(this, ValidInfo);
}

void TYClass_SVQ_Pakete::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Pakete::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Paket::QClass);
}

QString TYClass_SVQ_Pakete::GetUserClassName() const
{
    return GetResString(4458);
}

void TYClass_SVQ_Paket::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

bool TYClass_SVQ_Pakete::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    return SVQCanDelete(this, Item, MessageText);
}

// ---- Sequences ---------------------------------------------------------------------------------

void TYClass_SVQ_FolgeDepth::InitProperties()
{
    inherited::InitProperties();
    // As with the thickness, the default is set only for an item that was just created.
    if (InitItems(QItems).Created(4)) SetTiefenBereich(qlf_full);
}

QString TYClass_SVQ_FolgeDepth::GetUserClassName() const
{
    return GetResString(2104);
}

// The depths are compared only while TiefenCheck is on. A minimum equal to the maximum is valid.
bool TYClass_SVQ_FolgeDepth::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (TiefenCheck() && TiefeMin() > TiefeMax()) return SVQInvalid(ValidInfo, 4511);
    return true;
}

void TYClass_SVQ_Folge::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Folge::InitRuntime()
{
    inherited::InitRuntime();
    ActStockNr = 0;
}

void TYClass_SVQ_Folge::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (TYClass_GraphicSign* sign = FolgeSign()) {
        sign->SignDefs()->SortID = 0;
        sign->Colors()->SortID = 0;
    }
}

QString TYClass_SVQ_Folge::GetUserClassName() const
{
    return LayerQueryItemName(FolgeName());
}

bool TYClass_SVQ_Folge::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (FolgeName().isEmpty()) return SVQInvalid(ValidInfo, 1643);
    const TYClass_IDList* list = PaketList();
    // This has to come before the next check, which reads the first and the last entry and so
    // needs a list that is not empty.
    if (list->Count() < 2) return SVQInvalid(ValidInfo, 4513);
    // An ID of 0 is refused only at the ends: 3, 0, 5 passes this check, while 0, 3, 5 and 3, 5, 0
    // fail.
    if (list->GetID(0) == 0 || list->GetID(list->Count() - 1) == 0) return SVQInvalid(ValidInfo, 4514);
    // What the list's entries mean within the query is left to the query, once the form of the
    // list is known to be right.
    return SVQDeferToQuery(this, ValidInfo);
}

void TYClass_SVQ_Folgen::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Folgen::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Folge::QClass);
}

QString TYClass_SVQ_Folgen::GetUserClassName() const
{
    return GetResString(4466);
}

void TYClass_SVQ_Folge::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

// A sequence goes through the same question to the query as clauses, layers and packets, so a
// refusal reaches the user with the query's own message.
bool TYClass_SVQ_Folgen::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    return SVQCanDelete(this, Item, MessageText);
}

void TYClass_SVQ_Definitions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_Definitions::GetUserClassName() const
{
    return GetResString(2100);
}
