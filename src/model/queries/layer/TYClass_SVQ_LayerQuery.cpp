/*
 * Keeps one layer query as a tree of definitions and of operations over them, and guards the links
 * between its items. Items refer to each other by number only: layer texts name clauses as "$n:",
 * packets list layers, sequences list packets, and operations and calculations name those in turn.
 * The Find lookups resolve such numbers, CheckItem tests the references of the item types that
 * have a rule, and CanDeleteItem searches the other way, for users of an item. A stored query
 * enters through LoadQuarvoClassFromStream, which rebuilds an old classification as a new query
 * with the same IDs. Operation lines and parameter tokens are written and parsed as text here, so
 * both ends of each form have to change together.
 */
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "core/TQuarvoStoredVersions.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/SV_LayerQueries.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <functional>

QUARVO_CLASS_IMPL(TYClass_SVQ_LayerQuery)
QUARVO_ITEMS_IMPL(TYClass_SVQ_LayerQuery)

namespace {

// Gives the form used in the messages of CheckItem, for example "ID: 4 - Sand".
QString SVQNamedID(int ID, const QString& Name)
{
    return QStringLiteral("ID: ") + QString::number(ID) + QStringLiteral(" - ") + Name;
}

// A missing list holds nothing. The sign test has to come before the cast, because -1 would
// otherwise be looked up as 4294967295.
bool SVQListHas(const TYClass_IDList* List, int ID)
{
    return List && ID >= 0 && List->HasID(quint32(ID));
}

// The help topic of an item of the query's tree; -1 for none.
qint32 SVQHelpID(const TY_Quarvo* Item)
{
    // Ground water, sign, result and Stockwerk items occur below different owners, so their topic
    // depends on the parent as well as on their own class.
    const TY_Quarvo* parent = Item->ParentQuarvo;
    const bool underLayer = parent && QuarvoCast<TYClass_SVQ_Layer>(parent);
    const bool underPaket = parent && QuarvoCast<TYClass_SVQ_Paket>(parent);
    const bool underFolge = parent && QuarvoCast<TYClass_SVQ_Folge>(parent);
    // Picks the topic by the kind of parent. An owner that has no such item is given as -1, as is
    // a parent that is none of the three, so the item then counts as having no topic.
    auto byOwner = [&](qint32 Layer, qint32 Paket, qint32 Folge) {
        return underLayer ? Layer : underPaket ? Paket : underFolge ? Folge : -1;
    };
    if (QuarvoCast<TYClass_SVQ_LayerQuery>(Item)) return 6358;
    if (QuarvoCast<TYClass_SVQ_Definitions>(Item)) return 6361;
    if (QuarvoCast<TYClass_SVQ_Clausels>(Item)) return 6363;
    if (QuarvoCast<TYClass_SVQ_Clausel>(Item)) return 6364;
    if (QuarvoCast<TYClass_SVQ_ClauselTreePos>(Item)) return 6371;
    if (QuarvoCast<TYClass_SVQ_ClauselTransition>(Item)) return 6375;
    if (QuarvoCast<TYClass_SVQ_ClauselAttributes>(Item)) return 6379;
    if (QuarvoCast<TYClass_SVQ_Layers>(Item)) return 6387;
    if (QuarvoCast<TYClass_SVQ_Layer>(Item)) return 6391;
    if (QuarvoCast<TYClass_SVQ_LayerSearch>(Item)) return 6395;
    if (QuarvoCast<TYClass_SVQ_GroundWater>(Item)) return byOwner(6399, -1, 6642);
    if (QuarvoCast<TYClass_GraphicSign>(Item)) return byOwner(6403, 6600, 6631);
    if (QuarvoCast<TYClass_SVQ_ResultParams>(Item)) return byOwner(6407, 6604, 6635);
    if (QuarvoCast<TYClass_SVQ_Pakete>(Item)) return 6580;
    if (QuarvoCast<TYClass_SVQ_Paket>(Item)) return 6584;
    if (QuarvoCast<TYClass_SVQ_PaketThickness>(Item)) return 6588;
    if (QuarvoCast<TYClass_SVQ_PaketGeneral>(Item)) return 6592;
    if (QuarvoCast<TYClass_SVQ_Stockwerk>(Item)) return byOwner(-1, 6596, 6627);
    if (QuarvoCast<TYClass_SVQ_Folgen>(Item)) return 6615;
    if (QuarvoCast<TYClass_SVQ_Folge>(Item)) return 6619;
    if (QuarvoCast<TYClass_SVQ_FolgeDepth>(Item)) return 6623;
    if (QuarvoCast<TYClass_SVQ_Execute>(Item)) return 6565;
    if (QuarvoCast<TYClass_SVQ_Classifications>(Item)) return 6569;
    if (QuarvoCast<TYClass_SVQ_Generalisations>(Item)) return 6661;
    if (QuarvoCast<TYClass_SVQ_ProfileTypes>(Item)) return 6669;
    // An operation answers for itself; InitHelp then sets the same ID on it again.
    if (QuarvoCast<TYClass_SVQ_Operation>(Item)) return Item->GetHelpClassID(0);
    if (QuarvoCast<TYClass_SVQ_Calculations>(Item) || QuarvoCast<TYClass_SVQ_Calculation>(Item)) return 6691;
    if (QuarvoCast<TYClass_SVQ_Geothermics>(Item)) return 6677;
    if (QuarvoCast<TYClass_SVQ_Geothermic>(Item)) return 6681;
    // Only children that matched no class above get here. A graphic sign below a geothermic item,
    // for instance, has already returned -1 through byOwner.
    if (parent && QuarvoCast<TYClass_SVQ_Geothermic>(parent))
        return QuarvoCast<TYClass_RangeLegendItems>(Item) ? 6716 : 6713;
    return -1;
}

// Fills a new current item from an old one: the generic part of every
// converted collection item, whose ID is the old one.
template <class T>
T* SVQAddConverted(TY_Quarvo* Collection, quint16 ID)
{
    T* item = Collection->AddClassToCollection<T>();
    // Value 1 is the ID in the item classes converted here, and the lookups below search by the
    // same value. Keeping the old number is what lets the converted ID lists and "$n:" references
    // still find their items.
    item->SetPVWord16(1, ID);
    return item;
}

// A definition absent from the old object leaves the target as it was created; its single values
// are copied otherwise.
void SVQCopySearchDef(TYClass_SVQ_SearchDef* Target, const TSVQ_SearchDef* Source)
{
    if (!Source) return;
    Target->SetSingleDef(Source->SingleDef);
    Target->SetSingleQuant(Source->SingleQuant);
    Target->SetSingleFZ(Source->SingleFZ);
}

// The old form keeps ID lists as comma-separated text, such as "3,7".
void SVQSetIDs(TYClass_IDList* List, const QString& Text)
{
    List->SetSeparatedIDs(Text, QLatin1Char(','), true, false);
}

// Old sign numbers are signed 16-bit; a negative one names no sign.
quint16 SVQSignNumber(qint16 Index)
{
    // A plain cast would turn -1 into sign 65535; zero and negative numbers both become 0.
    return Index > 0 ? quint16(Index) : 0;
}

}  // namespace

void TYClass_SVQ_LayerQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_LayerQuery::InitRuntime()
{
    inherited::InitRuntime();
    // None of these four members is in the class's item table, so they belong to the run and not
    // to the stored values.
    ClassLayers.Clear();
    GeneralPakete.Clear();
    IsSyntax = false;
    SourceFile.clear();
}

QString TYClass_SVQ_LayerQuery::GetUserClassName() const
{
    return GetResString(2099);
}

void TYClass_SVQ_LayerQuery::InitHelp()
{
    inherited::InitHelp();
    // The lambda calls itself for the children, which needs a std::function with a name it can
    // capture by reference.
    std::function<void(TY_Quarvo*)> walk = [&](TY_Quarvo* Item) {
        const qint32 id = SVQHelpID(Item);
        // An item without a topic keeps whatever help ID it already has; its children are still
        // visited.
        if (id >= 0) Item->SetHelpClassID(id);
        for (int i = 0; i < Item->Count(); ++i)
            if (TY_Quarvo* child = Item->AtQuarvo(i)) walk(child);
    };
    walk(this);
}

bool TYClass_SVQ_LayerQuery::TreeViewUI_CanAddChildClass(TY_Quarvo* AChildClass)
{
    // The three clause parts are barred for all the special object types, whereas the layer search
    // stays available for the QueryVEKT types. With "DOLMVEKT" a layer search can be added, but no
    // transition part.
    if (QuarvoCast<TYClass_SVQ_ClauselTreePos>(AChildClass) ||
        QuarvoCast<TYClass_SVQ_ClauselTransition>(AChildClass) ||
        QuarvoCast<TYClass_SVQ_ClauselAttributes>(AChildClass))
        return !QueryUIS() && !QueryVEKT() && !QueryWASK();
    if (QuarvoCast<TYClass_SVQ_LayerSearch>(AChildClass)) return !QueryUIS() && !QueryWASK();
    return true;
}

// ---- Stored form -------------------------------------------------------------------------------

void TYClass_SVQ_LayerQuery::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 3627;
    Idf = QuarvoStmIdf(LayerQueryStreamID);
}

void TYClass_SVQ_LayerQuery::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // The stream identifier comes from GetStmIdf so that it is defined in one place; oldID is only
    // there to fill the parameter.
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Up to 7.x an old classification follows the header; 8.x is the current
    // form with 8-bit texts.
    LoadQuarvoStoredVersions(
        S, idf,
        {{.UpToHi = 7, .Read = qsr_OlderTreeAfterHeader, .OlderClass = &TSVQ_Classification::SClass},
         {.UpToHi = 8, .Read = qsr_OwnItems}},
        {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
         .ConvertOlder =
             [this](const TSObject& Legacy) {
                 // Converted into a new query first, so that a failure leaves this one whole.
                 QuarvoPtr<TYClass_SVQ_LayerQuery> converted = CreateRoot<TYClass_SVQ_LayerQuery>();
                 // The cast relies on the version table above, where TSVQ_Classification is the
                 // only older class. A further older class there would need a distinction here.
                 converted->AssignFromLegacyClassification(static_cast<const TSVQ_Classification&>(Legacy));
                 AssignClass(converted.get());
             }});
}

// Items are appended and nothing is cleared first, so the query has to be empty. In a filled one
// the same ID could occur twice, and the lookups return just the first match.
void TYClass_SVQ_LayerQuery::AssignFromLegacyClassification(const TSVQ_Classification& Legacy)
{
    SetObjectTypeDesc(Legacy.Descriptor);
    SetSignDesc(Legacy.SignDesc);
    SetModifyTimeStamp(Legacy.ModiTimeStamp);
    TYClass_SVQ_Definitions* defs = Definitions();
    TYClass_SVQ_Execute* exec = Execute();
    // Read back after SetSignDesc above; the layer, packet and sequence signs below all take this
    // one sign table.
    const QString signTab = SignDesc();

    for (qsizetype i = 0; i < Legacy.CLClausels->Count(); ++i) {
        const TSVQ_Clausel* o = Legacy.CLClausels->Item<TSVQ_Clausel>(i);
        auto* c = SVQAddConverted<TYClass_SVQ_Clausel>(defs->Clausels(), o->ObjID);
        c->SetClauselName(o->ObjName);
        c->SetClauselField(o->ClauselField);
        SVQCopySearchDef(c->ClauselDef(), o->ClauselDef.get());
        c->ClauselTreePos()->SetClauselTreePosition(o->ClauselTree);
        TYClass_SVQ_ClauselTransition* tr = c->ClauselTransition();
        tr->SetClauselTransition(o->ClauselMain);
        tr->SetAllowTransition(o->ClauselMainUeb);
        tr->SetAllowSequence(o->ClauselMainAuf);
        SVQCopySearchDef(tr->ClauselMainMust(), o->ClauselMainMust.get());
        tr->SetClauselMainOE(o->ClauselMainOE);
        SVQCopySearchDef(tr->ClauselMainOEDef(), o->ClauselMainOEDef.get());
        TYClass_SVQ_ClauselAttributes* at = c->ClauselAttributes();
        at->SetClauselAttributes(o->ClauselAttr);
        SVQCopySearchDef(at->ClauselAttrMust(), o->ClauselAttrMust.get());
        at->SetClauselAttrOE(o->ClauselAttrOE);
        SVQCopySearchDef(at->ClauselAttrOEDef(), o->ClauselAttrOEDef.get());
    }
    for (qsizetype i = 0; i < Legacy.CLLayers->Count(); ++i) {
        const TSVQ_Layer* o = Legacy.CLLayers->Item<TSVQ_Layer>(i);
        auto* l = SVQAddConverted<TYClass_SVQ_Layer>(defs->Layers(), o->ObjID);
        l->SetLayerName(o->ObjName);
        // The definition text is taken over unchanged. Its references, such as "$3:", still hold
        // because the clauses kept their old IDs in the loop before.
        l->SetLayerDef(o->LayerDef);
        TYClass_SVQ_LayerSearch* s = l->LayerSearch();
        s->SetLayerSearch(o->LayerSearch);
        s->SetLayerSub(o->LayerSub);
        // The sub-layer lists are stored as plain numbers without a lookup, so a list may name a
        // layer that this loop converts only later.
        SVQSetIDs(s->LayerSubMust(), o->LayerSubMust);
        s->SetLayerSubOE(o->LayerSubOE);
        SVQSetIDs(s->LayerSubOEDef(), o->LayerSubOEDef);
        l->LayerGroundWater()->SetGroundWater(o->LayerWasser);
        l->LayerSign()->SetVectorSign(signTab, SVQSignNumber(o->LayerSignIdx), o->LayerSignCol,
                                      o->LayerSignBCol, 0);
        l->LayerResult()->SetResultGUID(o->LayerGUID);
        l->LayerResult()->SetResultExpression(o->LayerExpr);
    }
    for (qsizetype i = 0; i < Legacy.CLPakete->Count(); ++i) {
        const TSVQ_Paket* o = Legacy.CLPakete->Item<TSVQ_Paket>(i);
        auto* p = SVQAddConverted<TYClass_SVQ_Paket>(defs->Pakete(), o->ObjID);
        p->SetPaketName(o->ObjName);
        // The packet's list holds layer IDs, the ones kept in the loop above; CheckLayerIDs tests
        // it against the layers.
        SVQSetIDs(p->LayerList(), o->LayerList);
        TYClass_SVQ_PaketThickness* t = p->PaketThickness();
        t->SetLegeMaechtFest(o->LegeMaechtFest);
        t->SetMaechtIncZw(o->MaechtIncZw);
        t->SetMinMaecht(o->MinMaecht);
        t->SetMaxMaecht(o->MaxMaecht);
        TYClass_SVQ_PaketGeneral* g = p->PaketGeneral();
        g->SetUseMaechtEinzel(o->UseMaechtEinzel);
        g->SetMaechtEinzel(o->MaechtEinzel);
        g->SetUseMaechtSumme(o->UseMaechtSumme);
        g->SetMaechtSumme(o->MaechtSumme);
        g->SetUseAnzahlEinzel(o->UseAnzahlEinzel);
        g->SetAnzahlEinzel(o->AnzahlEinzel);
        SVQSetIDs(p->PaketStockwerk()->StockwerkList(), o->StockNrList);
        p->PaketSign()->SetVectorSign(signTab, SVQSignNumber(o->PaketSignIdx), o->PaketSignCol,
                                      o->PaketSignBCol, 0);
        p->PaketResult()->SetResultGUID(o->PaketGUID);
        p->PaketResult()->SetResultExpression(o->PaketExpr);
    }
    for (qsizetype i = 0; i < Legacy.CLFolgen->Count(); ++i) {
        const TSVQ_Folge* o = Legacy.CLFolgen->Item<TSVQ_Folge>(i);
        auto* f = SVQAddConverted<TYClass_SVQ_Folge>(defs->Folgen(), o->ObjID);
        f->SetFolgeName(o->ObjName);
        // FolgeDef is a list of packet IDs, as the search in CanDeleteItem and the test in
        // CheckItem both assume.
        SVQSetIDs(f->PaketList(), o->FolgeDef);
        TYClass_SVQ_FolgeDepth* d = f->FolgeDepth();
        d->SetTiefenCheck(o->TiefenCheck);
        d->SetTiefeMin(o->TiefeMin);
        d->SetTiefeMax(o->TiefeMax);
        d->SetTiefenBereich(o->TiefenBereich);
        f->FolgeGroundWater()->SetGroundWater(o->FolgeWasser);
        SVQSetIDs(f->FolgeStockwerk()->StockwerkList(), o->StockNrList);
        f->FolgeSign()->SetVectorSign(signTab, SVQSignNumber(o->FolgeSignIdx), o->FolgeSignCol,
                                      o->FolgeSignBCol, 0);
        // A sequence carries over a GUID only; layers and packets also carry a result expression.
        f->FolgeResult()->SetResultGUID(o->FolgeGUID);
    }
    // The three old collections share one item class and so do the new ones. What distinguishes
    // the kinds is the target collection alone, so a wrong pairing here would turn, say, packet
    // IDs into layer IDs.
    const std::pair<const TSVQ_ObjColl*, TY_Quarvo*> operations[] = {
        {Legacy.CLKlassen.get(), exec->Classifications()},
        {Legacy.CLGenerals.get(), exec->Generalisations()},
        {Legacy.CLAbfolgen.get(), exec->ProfileTypes()},
    };
    for (const auto& [source, target] : operations)
        for (qsizetype i = 0; i < source->Count(); ++i) {
            const TSVQ_IDSammlung* o = source->Item<TSVQ_IDSammlung>(i);
            auto* op = SVQAddConverted<TYClass_SVQ_Operation>(target, o->ObjID);
            op->SetOperationName(o->ObjName);
            SVQSetIDs(op->IDs(), o->IDList);
        }
    for (qsizetype i = 0; i < Legacy.CLCalculations->Count(); ++i) {
        const TSVQ_Calculation* o = Legacy.CLCalculations->Item<TSVQ_Calculation>(i);
        auto* c = SVQAddConverted<TYClass_SVQ_Calculation>(exec->Calculations(), o->ObjID);
        c->SetCalculationName(o->ObjName);
        c->SetCalculationBasis(o->CalcBasis);
        // What this number names depends on the basis set just before: a layer for qlc_layer, a
        // packet for qlc_paket. For a packet basis GeneralID names the generalisation.
        // CanDeleteItem reads both in this way.
        c->SetBasisID(o->BasisID);
        c->SetGeneralID(o->GeneralID);
        c->SetExpression(o->Formel);
    }
}

// ---- Lookups -----------------------------------------------------------------------------------

#define SVQ_FIND(Name, Type, Collection)                                                                     \
    Type* TYClass_SVQ_LayerQuery::Name(int ID) const                                                         \
    {                                                                                                        \
        if (ID < 0 || ID > 0xFFFF) return nullptr;                                                           \
        return QuarvoCast<Type>(Collection->CollectionClassItemByValue(1, TY_Variant::Word16(quint16(ID)))); \
    }
// These lookups search value 1, a 16-bit ID, and the range test comes before the cast. Without it
// 65537 would be cut to 1 and find an unrelated item. It also lets callers pass on the -1 of
// GetOperationID or GetClauselID, which simply gives null.
SVQ_FIND(FindClausel, TYClass_SVQ_Clausel, Definitions()->Clausels())
SVQ_FIND(FindLayer, TYClass_SVQ_Layer, Definitions()->Layers())
SVQ_FIND(FindPaket, TYClass_SVQ_Paket, Definitions()->Pakete())
SVQ_FIND(FindFolge, TYClass_SVQ_Folge, Definitions()->Folgen())
SVQ_FIND(FindClassification, TYClass_SVQ_Operation, Execute()->Classifications())
SVQ_FIND(FindGeneralisation, TYClass_SVQ_Operation, Execute()->Generalisations())
SVQ_FIND(FindProfileType, TYClass_SVQ_Operation, Execute()->ProfileTypes())
SVQ_FIND(FindCalculation, TYClass_SVQ_Calculation, Execute()->Calculations())
SVQ_FIND(FindGeothermic, TYClass_SVQ_Geothermic, Execute()->Geothermics())
#undef SVQ_FIND

// ---- Operation lists ---------------------------------------------------------------------------

void TYClass_SVQ_LayerQuery::GetOperations(TSVQ_Operation Kind, QStringList& List,
                                           TSVQ_CalculationBasis CalcFilter) const
{
    const TYClass_SVQ_Execute* exec = Execute();
    const TY_Quarvo* collection = nullptr;
    switch (Kind) {
    case glqo_class: collection = exec->Classifications(); break;
    case glqo_general: collection = exec->Generalisations(); break;
    case glqo_abfolge: collection = exec->ProfileTypes(); break;
    case glqo_calculation: collection = exec->Calculations(); break;
    default: collection = exec->Geothermics(); break;
    }
    for (int i = 0; i < collection->Count(); ++i) {
        const TY_Quarvo* item = collection->CollectionItemClass(i);
        // Entries that cannot be read as items are left out, so a position in List need not be the
        // position in the collection.
        if (!item) continue;
        if (Kind == glqo_calculation) {
            // The cast holds because this kind selected the calculations collection above. The
            // filter concerns calculations only; qlcb_all matches neither test below and keeps
            // both sorts.
            const bool multi = static_cast<const TYClass_SVQ_Calculation*>(item)->CalculationBasis() ==
                               qlc_MultiClassification;
            if ((CalcFilter == qlcb_normal && multi) || (CalcFilter == qlcb_MultiClassifications && !multi))
                continue;
        }
        // Values 2 and 1 are name and ID for all the operation classes, which is why one loop
        // serves them all. A name "Sand" with ID 3 gives "Sand [3]", the form that GetOperationID
        // takes apart again.
        List << item->GetPVString(2) + QStringLiteral(" [") + QString::number(item->GetPVWord16(1)) +
                    QLatin1Char(']');
    }
}

int TYClass_SVQ_LayerQuery::GetOperationID(TSVQ_Operation Kind, const QString& Name) const
{
    QStringList list;
    // Calculations are listed unfiltered here, otherwise those of one basis could not be found by
    // name.
    GetOperations(Kind, list, qlcb_all);
    const int at = IndexOfTextBeforeBracket(list, Name, true);
    if (at < 0) return -1;
    const QString line = list.at(at);
    // The last pair of brackets is the one GetOperations appended, so brackets inside the name do
    // no harm. In "Sand [3]" they stand at 5 and 7, and the single character between them gives 3.
    const qsizetype open = line.lastIndexOf(QLatin1Char('['));
    const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
    bool ok = false;
    const int id = open >= 0 && close > open ? line.mid(open + 1, close - open - 1).toInt(&ok) : -1;
    // A failed conversion yields 0 in id, which could pass for a real ID, so the flag decides and
    // -1 is returned.
    return ok ? id : -1;
}

QString TYClass_SVQ_LayerQuery::GetOperationName(TSVQ_Operation Kind, int ID) const
{
    const TY_Quarvo* item = nullptr;
    switch (Kind) {
    case glqo_class: item = FindClassification(ID); break;
    case glqo_general: item = FindGeneralisation(ID); break;
    case glqo_abfolge: item = FindProfileType(ID); break;
    case glqo_calculation: item = FindCalculation(ID); break;
    default: item = FindGeothermic(ID); break;
    }
    // An unknown ID gives an empty text, the same as an item whose name is empty; a caller that
    // must tell them apart needs the lookup itself.
    return item ? item->GetPVString(2) : QString();
}

// ---- Parameter tokens --------------------------------------------------------------------------

bool TYClass_SVQ_LayerQuery::IsClauselID(const QString& Token)
{
    // Only the shape is tested: "$:" and "$a:" pass as well. GetClauselID adds the test of the
    // digits.
    return Token.size() >= 2 && Token.startsWith(QLatin1Char('$')) && Token.endsWith(QLatin1Char(':'));
}

int TYClass_SVQ_LayerQuery::GetClauselID(const QString& Token)
{
    if (!IsClauselID(Token)) return -1;
    // Drops the "$" and the ":": "$12:" has four characters, so two are taken from position 1.
    const QString number = Token.mid(1, Token.size() - 2);
    if (number.isEmpty()) return -1;
    // toInt would also accept a sign, as in "$+5:", so the characters are tested first. That
    // leaves overflow as the case for the flag below: a number too large for int gives -1.
    for (QChar c : number)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    bool ok = false;
    const int id = number.toInt(&ok);
    return ok ? id : -1;
}

void TYClass_SVQ_LayerQuery::AddLayerParamsToList(const QString& Text, QStringList& List, bool IDsOnly)
{
    // A clause reference is "$" digits ":"; any other token runs to the next
    // "$", so a variable before a clause reference stays a token of its own.
    qsizetype at = Text.indexOf(QLatin1Char('$'));
    // Traced on "$12:+$GW$": digits run to the colon at 3, which gives "$12:" and goes on from 4.
    // The next "$" at 5 has no digits behind it, so the token runs to the "$" at 8 and becomes
    // "$GW$". Digits without a colon, as in "$12$", make a variable.
    while (at >= 0) {
        qsizetype j = at + 1;
        while (j < Text.size() && Text.at(j) >= QLatin1Char('0') && Text.at(j) <= QLatin1Char('9'))
            ++j;
        QString token;
        qsizetype next;
        if (j > at + 1 && j < Text.size() && Text.at(j) == QLatin1Char(':')) {
            token = Text.mid(at, j - at + 1);
            next = j + 1;
        } else {
            const qsizetype close = Text.indexOf(QLatin1Char('$'), at + 1);
            // A "$" without a partner ends the scan; tokens found before it stay in the list.
            if (close < 0) break;
            token = Text.mid(at, close - at + 1);
            // The closing "$" is consumed even if the token is then not added. Otherwise it would
            // be taken for the start of another token.
            next = close + 1;
        }
        // Duplicates are tested against the whole list, so a caller can gather the tokens of many
        // texts in one list, as IsClauselUsed does. Tokens keep the order in which they were first
        // met.
        if ((!IDsOnly || IsClauselID(token)) && !List.contains(token)) List << token;
        at = Text.indexOf(QLatin1Char('$'), next);
    }
}

void TYClass_SVQ_LayerQuery::MakeSingleClausel(const QString& AObjectTypeDesc, const QString& SignTab,
                                               const QString& FieldName, const QString& Name,
                                               const QString& SearchDef, quint16 SignNr, quint32 SignColor,
                                               quint32 BackColor)
{
    SetObjectTypeDesc(AObjectTypeDesc);
    SetSignDesc(SignTab);
    auto* c = Definitions()->Clausels()->AddClausel();
    // The number 1 links the three items: the layer's definition names the clause as "$1:", and
    // the classification lists layer 1. A change to one of these IDs has to be made in its
    // reference too.
    c->SetClauselID(1);
    c->SetClauselName(Name);
    c->SetClauselField(FieldName);
    c->ClauselDef()->SetSingleDef(SearchDef);
    auto* l = Definitions()->Layers()->AddLayer();
    l->SetLayerID(1);
    l->SetLayerName(Name);
    l->SetLayerDef(QStringLiteral("$1:"));
    l->LayerSign()->SetVectorSign(SignTab, SignNr, SignColor, BackColor, 0);
    auto* op = Execute()->Classifications()->AddOperation();
    op->SetOperationID(1);
    op->SetOperationName(Name);
    // The layer's ID goes into the list, not the operation's own; both happen to be 1.
    op->IDs()->AddID(1);
}

// ---- Object-type switches ----------------------------------------------------------------------

bool TYClass_SVQ_LayerQuery::QueryUIS() const
{
    // These type tests ignore case, so "tambrel" counts too.
    return ObjectTypeDesc().compare(QLatin1String("TAMBREL"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SVQ_LayerQuery::QueryWASK() const
{
    return ObjectTypeDesc().compare(QLatin1String("MOSNSTV2"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SVQ_LayerQuery::QueryVEKT() const
{
    return ObjectTypeDesc().compare(QLatin1String("DOLMVEKT"), Qt::CaseInsensitive) == 0 ||
           ObjectTypeDesc().compare(QLatin1String("OSKWERT"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SVQ_LayerQuery::QueryObjectGroundDescription() const
{
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    // Without the global definitions the answer is no.
    return defs && defs->GroundDescription_HasObjectStructure();
}

QString TYClass_SVQ_LayerQuery::LayerTabDesc() const
{
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    // An empty text stands for missing definitions; FillFieldTreeView passes over an empty table
    // name.
    return defs ? defs->GetLayerQueryTableDescriptor(ObjectTypeDesc()) : QString();
}

void TYClass_SVQ_LayerQuery::FillFieldTreeView(TYClass_QuarvoTree* Tree) const
{
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    if (!Tree || !defs) return;
    const QString type = ObjectTypeDesc();
    const QString layerTable = LayerTabDesc();
    const TLTO_BuildFieldListOptions single = BuildFieldListOption(lbtvo_addsingletable);
    QStringList added;
    auto table = [&](const QString& Desc) {
        // The same table can turn up as layer table, as the table of kind 18 and among the head
        // tables. It is built once, at its first place, with names compared without regard to
        // case.
        if (Desc.isEmpty() || added.contains(Desc, Qt::CaseInsensitive)) return;
        added << Desc;
        defs->BuildObjectTypeParameters(Tree, nullptr, type, Desc, -1, 0, single);
    };
    table(layerTable);
    QString other;
    // The name in other is used only when the search reports success.
    if (defs->FindObjectTypeDataStructureDesc(type, 18, other)) table(other);
    // The head tables: the general data of the object.
    for (TYClass_TableStructure* s : defs->ObjectTypeDataStructures(type, 1))
        table(s->GetStructureDescriptor());
    // The variables follow the tables. Each node pairs the variable's name with the same name
    // behind a "%".
    if (const TYClass_ObjectTypeVars* vars = defs->FindObjectTypeVars(type))
        for (int i = 0; i < vars->Count(); ++i)
            if (const TYClass_ObjectTypeVar* v = vars->Var(i))
                Tree->AddNameDescriptorNode(nullptr, v->Name(), QLatin1Char('%') + v->Name(), 274, nullptr);
}

void TYClass_SVQ_LayerQuery::ExpandNodesForEdit()
{
    TreeViewUI_ExpandNode(false);
    Definitions()->TreeViewUI_ExpandNode(false);
    Execute()->TreeViewUI_ExpandNode(false);
}

// ---- Rules -------------------------------------------------------------------------------------

bool TYClass_SVQ_LayerQuery::CheckLayerIDs(const TYClass_IDList* IDs) const
{
    // A missing list passes, as there is nothing to object to. Otherwise the IDs are handed over
    // as comma-separated text and checked against value 1, the ID, of the layers; the next two
    // methods do the same for packets and sequences.
    return !IDs || Definitions()->Layers()->CheckCollectionItemIDs(1, IDs->GetSeparatedIDs(QLatin1Char(',')));
}

bool TYClass_SVQ_LayerQuery::CheckPaketIDs(const TYClass_IDList* IDs) const
{
    return !IDs || Definitions()->Pakete()->CheckCollectionItemIDs(1, IDs->GetSeparatedIDs(QLatin1Char(',')));
}

bool TYClass_SVQ_LayerQuery::CheckFolgeIDs(const TYClass_IDList* IDs) const
{
    return !IDs || Definitions()->Folgen()->CheckCollectionItemIDs(1, IDs->GetSeparatedIDs(QLatin1Char(',')));
}

TYClass_SVQ_Paket*
TYClass_SVQ_LayerQuery::CheckGeneralisationLayers(const TYClass_SVQ_Operation* Generalisation) const
{
    // One set for all packets of the generalisation; Add refuses a number it already holds. With
    // layers 2,5 in the first packet and 5,8 in the second, the second 5 is refused and the second
    // packet is returned.
    TQuarvoIntegerCollection layers(false);
    const TYClass_IDList* ids = Generalisation->IDs();
    for (int i = 0; i < ids->Count(); ++i) {
        TYClass_SVQ_Paket* paket = FindPaket(int(ids->GetID(i)));
        // An ID without a packet is skipped here; CheckItem tests for unknown packets before it
        // calls this method.
        if (!paket) continue;
        // These are run-time fields of the packet, so the method changes packets although it is
        // const. The reset goes along with the walk and ends at the packet that is returned.
        paket->ExprParams.clear();
        paket->ActStockNr = 0;
        const TYClass_IDList* list = paket->LayerList();
        for (int k = 0; k < list->Count(); ++k)
            if (!layers.Add(qint32(list->GetID(k)))) return paket;
    }
    return nullptr;
}

bool TYClass_SVQ_LayerQuery::IsClauselUsed(int ClauselID) const
{
    QStringList tokens;
    const TYClass_SVQ_Layers* layers = Definitions()->Layers();
    for (int i = 0; i < layers->Count(); ++i) {
        const TYClass_SVQ_Layer* l = layers->CollectionItemClass<TYClass_SVQ_Layer>(i);
        if (!l) continue;
        AddLayerParamsToList(l->LayerDef(), tokens, true);
        AddLayerParamsToList(l->LayerResult()->ResultExpression(), tokens, true);
    }
    // Numbers are compared, not texts, so "$01:" counts as a use of clause 1.
    for (const QString& t : tokens)
        if (GetClauselID(t) == ClauselID) return true;
    return false;
}

bool TYClass_SVQ_LayerQuery::CheckItem(TY_Quarvo* Item, QString& Message)
{
    // Cleared first, so a text left from an earlier check cannot outlive a pass. The first broken
    // rule sets the message and ends the check; item types without a rule pass.
    Message.clear();
    if (auto* s = QuarvoCast<TYClass_SVQ_LayerSearch>(Item)) {
        const bool mainOrAny = s->LayerSearch() == qls_egal || s->LayerSearch() == qls_mainonly;
        const bool subRule = s->LayerSub() == qsu_can || s->LayerSub() == qsu_must;
        // The sub-layer lists are checked only when the layer can be found as a main layer and the
        // sub rule uses them. In other settings their content is not looked at.
        if (mainOrAny && subRule) {
            if (!CheckLayerIDs(s->LayerSubMust()) || !CheckLayerIDs(s->LayerSubOEDef())) {
                Message = GetResString(4395);
                return false;
            }
            for (const TYClass_IDList* list : {s->LayerSubMust(), s->LayerSubOEDef()})
                for (int i = 0; i < list->Count(); ++i) {
                    const TYClass_SVQ_Layer* named = FindLayer(int(list->GetID(i)));
                    // A layer searched for as main layer only can never serve as a sub-layer, so
                    // it must not be named in these lists. The message names that listed layer.
                    if (named && named->LayerSearch()->LayerSearch() == qls_mainonly) {
                        Message = GetResStringFmt(4410, {SVQNamedID(named->LayerID(), named->LayerName())});
                        return false;
                    }
                }
        }
        const auto* owner = QuarvoCast<TYClass_SVQ_Layer>(s->ParentQuarvo);
        // The same rule seen from the other side, needed because either layer may be the one
        // edited last. If layer 2 lists layer 4 and 4 is main only, checking 2 reports layer 4,
        // and checking 4 reports layer 2.
        if (s->LayerSearch() == qls_mainonly && owner) {
            const TYClass_SVQ_Layers* layers = Definitions()->Layers();
            for (int i = 0; i < layers->Count(); ++i) {
                const TYClass_SVQ_Layer* l = layers->CollectionItemClass<TYClass_SVQ_Layer>(i);
                if (!l) continue;
                // Both lists count here whatever sub rule the other layer has set, and the owner's
                // own lists are searched as well.
                if (SVQListHas(l->LayerSearch()->LayerSubMust(), owner->LayerID()) ||
                    SVQListHas(l->LayerSearch()->LayerSubOEDef(), owner->LayerID())) {
                    Message = GetResStringFmt(4409, {SVQNamedID(l->LayerID(), l->LayerName())});
                    return false;
                }
            }
        }
        return true;
    }
    if (auto* p = QuarvoCast<TYClass_SVQ_Paket>(Item)) {
        if (CheckLayerIDs(p->LayerList())) return true;
        Message = GetResString(4395);
        return false;
    }
    if (auto* f = QuarvoCast<TYClass_SVQ_Folge>(Item)) {
        const TYClass_IDList* list = f->PaketList();
        for (int i = 0; i < list->Count(); ++i) {
            const quint32 id = list->GetID(i);
            // Zero is let through in a sequence's list; another number must belong to a packet.
            // Testing one by one lets the message name the first missing ID, which CheckPaketIDs
            // does not supply.
            if (id != 0 && !FindPaket(int(id))) {
                Message = GetResStringFmt(4515, {TY_Variant::Int64(qint64(id))});
                return false;
            }
        }
        return true;
    }
    if (auto* op = QuarvoCast<TYClass_SVQ_Operation>(Item)) {
        // The kind tells what the IDs mean: layers for a classification, packets for a
        // generalisation, sequences for a profile type. If the operation means all, its list is
        // not tested for unknown IDs.
        const TSVQ_Operation kind = op->OperationKind();
        const bool all = op->MeansAll();
        if (kind == glqo_class && !all && !CheckLayerIDs(op->IDs())) {
            Message = GetResString(4395);
            return false;
        }
        if (kind == glqo_general) {
            if (!all && !CheckPaketIDs(op->IDs())) {
                Message = GetResString(4475);
                return false;
            }
            // Existing packets are not enough: no layer may belong to two of them, as its place in
            // the result would then be ambiguous.
            if (const TYClass_SVQ_Paket* shared = CheckGeneralisationLayers(op)) {
                Message = GetResStringFmt(4495, {shared->PaketName()});
                return false;
            }
        }
        if (kind == glqo_abfolge && !all && !CheckFolgeIDs(op->IDs())) {
            Message = GetResString(4518);
            return false;
        }
        return true;
    }
    return true;
}

bool TYClass_SVQ_LayerQuery::CanDeleteItem(TY_Quarvo* Item, QString& Message) const
{
    Message.clear();
    // Sets the message and returns false in one step, so that each branch below can leave with a
    // single statement. The first use found decides the message.
    auto refuse = [&](quint32 ID) {
        Message = GetResString(ID);
        return false;
    };
    // Only an ID written in the list counts as a use. An operation that lists just 0 does not hold
    // back the deletion of, say, layer 3.
    auto anyOperation = [&](const TY_Quarvo* Collection, int ID) {
        for (int i = 0; i < Collection->Count(); ++i)
            if (auto* op = Collection->CollectionItemClass<TYClass_SVQ_Operation>(i);
                op && SVQListHas(op->IDs(), ID))
                return true;
        return false;
    };
    // The basis has to match because layers and packets are numbered separately: a calculation on
    // layer 3 must not block packet 3. General chooses whether the generalisation or the basis
    // item is compared.
    auto anyCalculation = [&](TSVQ_CalcBasis Basis, int ID, bool General) {
        const TYClass_SVQ_Calculations* calcs = Execute()->Calculations();
        for (int i = 0; i < calcs->Count(); ++i) {
            const auto* c = calcs->CollectionItemClass<TYClass_SVQ_Calculation>(i);
            if (c && c->CalculationBasis() == Basis && (General ? c->GeneralID() : c->BasisID()) == ID)
                return true;
        }
        return false;
    };
    if (auto* f = QuarvoCast<TYClass_SVQ_Folge>(Item)) {
        if (anyOperation(Execute()->ProfileTypes(), f->FolgeID())) return refuse(4516);
        return true;
    }
    if (auto* c = QuarvoCast<TYClass_SVQ_Clausel>(Item)) {
        if (IsClauselUsed(c->ClauselID())) return refuse(4120);
        return true;
    }
    // A packet can be used in three places: by generalisations, by sequences and by calculations
    // on a packet basis. They are searched in this order.
    if (auto* p = QuarvoCast<TYClass_SVQ_Paket>(Item)) {
        if (anyOperation(Execute()->Generalisations(), p->PaketID())) return refuse(4494);
        const TYClass_SVQ_Folgen* folgen = Definitions()->Folgen();
        for (int i = 0; i < folgen->Count(); ++i)
            if (auto* f = folgen->CollectionItemClass<TYClass_SVQ_Folge>(i);
                f && SVQListHas(f->PaketList(), p->PaketID()))
                return refuse(4512);
        if (anyCalculation(qlc_paket, p->PaketID(), false)) return refuse(4543);
        return true;
    }
    if (auto* op = QuarvoCast<TYClass_SVQ_Operation>(Item)) {
        // Only generalisations can be held back, by calculations on a packet basis that name them.
        // Classifications and profile types are always free to go.
        if (op->OperationKind() == glqo_general && anyCalculation(qlc_paket, op->OperationID(), true))
            return refuse(4566);
        return true;
    }
    if (auto* l = QuarvoCast<TYClass_SVQ_Layer>(Item)) {
        const int id = l->LayerID();
        const TYClass_SVQ_Layers* layers = Definitions()->Layers();
        // The layer itself is part of this loop, so a layer that names itself in its own sub-layer
        // lists is refused too.
        for (int i = 0; i < layers->Count(); ++i) {
            const auto* other = layers->CollectionItemClass<TYClass_SVQ_Layer>(i);
            if (other && (SVQListHas(other->LayerSearch()->LayerSubMust(), id) ||
                          SVQListHas(other->LayerSearch()->LayerSubOEDef(), id)))
                return refuse(4399);
        }
        if (anyOperation(Execute()->Classifications(), id)) return refuse(4464);
        const TYClass_SVQ_Pakete* pakete = Definitions()->Pakete();
        for (int i = 0; i < pakete->Count(); ++i)
            if (auto* p = pakete->CollectionItemClass<TYClass_SVQ_Paket>(i);
                p && SVQListHas(p->LayerList(), id))
                return refuse(4465);
        if (anyCalculation(qlc_layer, id, false)) return refuse(4548);
        return true;
    }
    // Item types without a rule above may be deleted.
    return true;
}
