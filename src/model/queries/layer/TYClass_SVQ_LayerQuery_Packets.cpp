// Generalisations and profile types: the classified layers of a borehole
// combined into packet occurrences (runs of one packet's layers with thin
// intercalations, within thickness limits), and packets into sequence
// occurrences. Both rewrite the evaluation list in place by moving its
// owned items, so an error half-way leaves a list that frees cleanly.
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <algorithm>

namespace {

using TSVQItems = std::vector<std::unique_ptr<TSVO_QMSchicht>>;

// Item B merged into A: A reaches down to B's bottom; in a generalisation
// B's details go on in A's.
void SVQMerge(TSVO_QMSchicht& A, TSVO_QMSchicht& B, bool MoveDetails)
{
    // B has to lie directly below A. HG, PaketID, FolgeID and StockNr stay those of A, so the head
    // of a run decides what the merged item is: A from 0 to 2 m and B from 2 to 5 m give A from 0
    // to 5 m. B stays with its owner, which has to drop it afterwards.
    A.MSchicht->LG = B.MSchicht->LG;
    A.MSchicht->RangeLG = B.MSchicht->RangeLG;
    if (MoveDetails) A.MSchicht->MoveGenDetails(*B.MSchicht);
}

// Neighbouring items with the same key become one.
template <class Key>
void SVQMergeRuns(TSVO_QSchichten& List, Key KeyOf, bool MoveDetails)
{
    // The key is compared with the item merged so far, whose key a merge leaves alone, so a long
    // run folds into its first item. Key 0 counts like the others: neighbours without a packet
    // become one as well.
    TSVQItems out;
    for (auto& item : List.Schichten) {
        if (!out.empty() && KeyOf(*out.back()) == KeyOf(*item))
            SVQMerge(*out.back(), *item, MoveDetails);
        else
            out.push_back(std::move(item));
    }
    // The old vector still owns the items that were merged away and frees them here; the kept ones
    // left null pointers behind.
    List.Schichten = std::move(out);
}

// Frees a temporary operation of a run on every exit.
class TSVQTemporaryOperation {
public:
    explicit TSVQTemporaryOperation(TYClass_SVQ_Operation* Op) : FOp(Op) {}
    ~TSVQTemporaryOperation()
    {
        if (FOp) FOp->RemoveFromCollection();
    }
    // A copy would remove the same operation from its collection twice.
    TSVQTemporaryOperation(const TSVQTemporaryOperation&) = delete;
    TSVQTemporaryOperation& operator=(const TSVQTemporaryOperation&) = delete;

private:
    TYClass_SVQ_Operation* FOp;
};

double SVQThickness(const TSVO_QMSchicht& Item)
{
    return Item.MSchicht->LG - Item.MSchicht->HG;
}

}  // namespace

// Builds a temporary classification from the layers of the packets the generalisation names, so
// that ClassifyLayerTable can decide them in one pass. It also resets the run state of these
// packets and so has to run before ExecuteGeneralisation numbers the occurrences. The caller must
// remove the returned operation; null means an unknown ID.
TYClass_SVQ_Operation* TYClass_SVQ_LayerQuery::ClassificationFromGeneralisation(int GeneralisationID)
{
    const TYClass_SVQ_Operation* g = FindGeneralisation(GeneralisationID);
    if (!g) return nullptr;
    QList<quint32> paketIDs;
    if (g->MeansAll()) {
        for (int i = 0; i < Definitions()->Pakete()->Count(); ++i)
            if (auto* p = Definitions()->Pakete()->CollectionItemClass<TYClass_SVQ_Paket>(i))
                paketIDs << p->PaketID();
    } else {
        paketIDs = g->IDs()->IDs();
    }
    TQuarvoIntegerCollection layers(false);
    for (quint32 id : paketIDs) {
        TYClass_SVQ_Paket* p = FindPaket(int(id));
        if (!p) continue;
        // The packet object outlives the run. Without the reset, parameters of an earlier run
        // could remain, and the occurrence numbers would go on where they stopped instead of
        // starting at 1.
        p->ExprParams.clear();
        p->ActStockNr = 0;
        for (quint32 l : p->LayerList()->IDs())
            layers.Add(qint32(l));
        const QString expr = p->PaketResult()->ResultExpression();
        if (!expr.isEmpty()) ListDollarMacros(expr, p->ExprParams);
    }
    layers.Sort();
    TYClass_SVQ_Operation* t = Execute()->Classifications()->AddOperation();
    t->IDs()->SetSeparatedIDs(layers.GetAsString(u','), u',', true, false);
    return t;
}

// Does for sequences what ClassificationFromGeneralisation does for packets: the result is a
// temporary generalisation over the packets of the sequences, to be removed by the caller.
// Sequences returns the IDs found, in the order of the profile type; ExecuteProfileType tries them
// in that order, so it acts as a priority.
TYClass_SVQ_Operation* TYClass_SVQ_LayerQuery::GeneralisationFromProfileType(int ProfileTypeID,
                                                                             QList<quint16>& Sequences)
{
    Sequences.clear();
    const TYClass_SVQ_Operation* pt = FindProfileType(ProfileTypeID);
    if (!pt) return nullptr;
    QList<quint32> folgeIDs;
    if (pt->MeansAll()) {
        for (int i = 0; i < Definitions()->Folgen()->Count(); ++i)
            if (auto* f = Definitions()->Folgen()->CollectionItemClass<TYClass_SVQ_Folge>(i))
                folgeIDs << f->FolgeID();
    } else {
        folgeIDs = pt->IDs()->IDs();
    }
    TQuarvoIntegerCollection pakete(false);
    for (quint32 id : folgeIDs) {
        TYClass_SVQ_Folge* f = FindFolge(int(id));
        // An ID without a definition is left out of Sequences too, so the later search by ID finds
        // each one.
        if (!f) continue;
        f->ActStockNr = 0;
        Sequences << f->FolgeID();
        for (quint32 p : f->PaketList()->IDs())
            pakete.Add(qint32(p));
    }
    pakete.Sort();
    TYClass_SVQ_Operation* t = Execute()->Generalisations()->AddOperation();
    t->IDs()->SetSeparatedIDs(pakete.GetAsString(u','), u',', true, false);
    return t;
}

void TYClass_SVQ_LayerQuery::PrepareGeneralPakete(int GeneralisationID)
{
    GeneralPakete.Clear();
    const TYClass_SVQ_Operation* g = FindGeneralisation(GeneralisationID);
    if (!g) return;
    if (g->MeansAll()) {
        for (int i = 0; i < Definitions()->Pakete()->Count(); ++i)
            if (auto* p = Definitions()->Pakete()->CollectionItemClass<TYClass_SVQ_Paket>(i))
                GeneralPakete.Add(p->PaketID());
    } else {
        for (quint32 id : g->IDs()->IDs())
            GeneralPakete.Add(qint32(id));
    }
    // The ascending order decides which packet wins when several hold the same class. IDs are not
    // checked for a definition here; the loop that reads the list skips those without one.
    GeneralPakete.Sort();
}

TSVQ_ClassError TYClass_SVQ_LayerQuery::ExecuteGeneralisation(int GeneralisationID,
                                                              const TYClass_Table& Table, bool RangeMode,
                                                              double RangeTo, double RangeFrom,
                                                              bool WholeLayer, TSVO_QSchichten& List)
{
    // Declared outside the block because the temporary classification is removed at the block's
    // end, while the status is needed up to the return.
    TSVQ_ClassError status;
    {
        TYClass_SVQ_Operation* t = ClassificationFromGeneralisation(GeneralisationID);
        if (!t) return glqce_opid;
        const TSVQTemporaryOperation temporary(t);
        status = ClassifyLayerTable(t->OperationID(), Table, nullptr, RangeMode, RangeTo, RangeFrom,
                                    WholeLayer, List);
    }
    // With glqce_calc the layers are still combined, and the status is handed back at the end;
    // other errors stop here and leave the list as the classification made it.
    if ((status != glqce_OK && status != glqce_calc) || List.Count() == 0) return status;

    // Each layer to the first packet (by ID) that holds its class.
    PrepareGeneralPakete(GeneralisationID);
    for (auto& item : List.Schichten) {
        TSVO_QSSchicht& s = *item->MSchicht;
        const quint16 mainID = s.GetExecuteResult().MainID;
        for (qint32 pid : GeneralPakete.Items()) {
            const TYClass_SVQ_Paket* p = FindPaket(pid);
            if (!p || !p->LayerList()->HasID(mainID)) continue;
            s.PaketID = p->PaketID();
            // The layer enters its own result as its first detail. This has to happen before the
            // merges, which move the details of the lower items to the head of the run.
            s.AddExecuteResultToGenDetails(s);
            break;
        }
    }
    auto byPaket = [](const TSVO_QMSchicht& I) { return I.MSchicht->PaketID; };
    SVQMergeRuns(List, byPaket, true);

    // Packets from the runs.
    TSVQItems out;
    TSVQItems& items = List.Schichten;
    // Each turn takes at least the front item off the list, so the loop ends. After the merge
    // above, direct neighbours differ in PaketID; a packet can therefore return only behind an
    // intercalation.
    while (!items.empty()) {
        TSVO_QMSchicht& h = *items.front();
        const quint16 pid = h.MSchicht->PaketID;
        if (pid == 0) {
            out.push_back(std::move(items.front()));
            items.erase(items.begin());
            continue;
        }
        TYClass_SVQ_Paket* p = FindPaket(pid);
        if (!p) throw EQuarvoError::CreateStr(QStringLiteral("IYECLPAKID"));
        const TYClass_SVQ_PaketThickness* th = p->PaketThickness();
        const TYClass_SVQ_PaketGeneral* gen = p->PaketGeneral();
        // Thickness of items 0 to c. With MaechtIncZw the intercalations count, otherwise just the
        // packet's own layers: 2 m, a foreign 0.3 m and 1 m give 3.3 m or 3 m.
        auto spanThickness = [&](size_t c) {
            double sum = 0;
            for (size_t k = 0; k <= c; ++k)
                if (th->MaechtIncZw() || items[k]->MSchicht->PaketID == pid) sum += SVQThickness(*items[k]);
            return sum;
        };
        // With none of the three limits in use, no intercalation is allowed and the occurrence is
        // the front item alone.
        const bool intercalations = gen->UseMaechtEinzel() || gen->UseMaechtSumme() || gen->UseAnzahlEinzel();
        // Tells whether items 0 to c may form one occurrence. The minimum thickness is not tested
        // here, because a span that is still too thin may grow. With a single limit of 0.5 m, an
        // intercalation of 0.3 m passes and one of 0.6 m ends the occurrence; a value equal to its
        // limit passes.
        auto spanTest = [&](size_t c) {
            if (th->LegeMaechtFest() && spanThickness(c) > th->MaxMaecht()) return false;
            if (c == 0) return true;
            if (!intercalations) return false;
            int n = 0;
            double sum = 0, largest = 0;
            for (size_t k = 1; k <= c; ++k) {
                if (items[k]->MSchicht->PaketID == pid) continue;
                ++n;
                const double t = SVQThickness(*items[k]);
                sum += t;
                largest = std::max(largest, t);
            }
            return !((gen->UseMaechtEinzel() && largest > gen->MaechtEinzel()) ||
                     (gen->UseMaechtSumme() && sum > gen->MaechtSumme()) ||
                     (gen->UseAnzahlEinzel() && n > gen->AnzahlEinzel()));
        };
        size_t end = 0;
        for (size_t c = 1; c < items.size(); ++c) {
            // Just items of the packet itself can be the end, so a foreign layer below the last
            // one is never drawn into the occurrence.
            if (items[c]->MSchicht->PaketID != pid) continue;
            // Thickness, sum, largest value and number do not shrink as the span grows, so after
            // one failure no longer span can pass.
            if (!spanTest(c)) break;
            end = c;
        }
        // For end 0 this is the first test of the front item, which may exceed the maximum on its
        // own. The minimum is applied to the longest span found.
        const bool build = spanTest(end) && (!th->LegeMaechtFest() || spanThickness(end) >= th->MinMaecht());
        // The head is taken out before the erase, which then drops an empty pointer in its place;
        // the merge therefore starts at index 1.
        std::unique_ptr<TSVO_QMSchicht> head = std::move(items.front());
        if (build) {
            head->MSchicht->StockNr = ++p->ActStockNr;
            for (size_t k = 1; k <= end; ++k)
                SVQMerge(*head, *items[k], true);
            items.erase(items.begin(), items.begin() + qsizetype(end) + 1);
        } else {
            // Just the front item loses its packet. The items below stay in the list and get their
            // own turn as the start of an occurrence.
            head->MSchicht->PaketID = 0;
            items.erase(items.begin());
        }
        out.push_back(std::move(head));
    }
    List.Schichten = std::move(out);

    // Only the occurrences the storey lists name.
    for (auto& item : List.Schichten) {
        TSVO_QSSchicht& s = *item->MSchicht;
        const TYClass_SVQ_Paket* p = s.PaketID ? FindPaket(s.PaketID) : nullptr;
        const TYClass_IDList* storeys = p ? p->PaketStockwerk()->StockwerkList() : nullptr;
        // An empty storey list admits all occurrences. The numbers are not assigned anew: with
        // storey 2 listed, occurrences 1 and 3 lose their packet and the second keeps number 2.
        if (storeys && storeys->Count() > 0 && !storeys->HasID(quint32(s.StockNr))) s.PaketID = 0;
    }
    // Items that lost their packet, or never had one, may now be neighbours and become one
    // stretch.
    SVQMergeRuns(List, byPaket, true);

    // The packet values.
    if (const TYClass_TableStructure* structure = Table.GetTableStructure())
        for (auto& item : List.Schichten) {
            TSVO_QSSchicht& s = *item->MSchicht;
            const TYClass_SVQ_Paket* p = s.PaketID ? FindPaket(s.PaketID) : nullptr;
            if (p && !p->PaketResult()->ResultExpression().isEmpty()) CalcPaketExpression(s, *structure, p);
        }
    return status;
}

TSVQ_ClassError TYClass_SVQ_LayerQuery::ExecuteProfileType(int ProfileTypeID, const TYClass_Table& Table,
                                                           bool RangeMode, double RangeTo, double RangeFrom,
                                                           bool WholeLayer, TSVO_QSchichten& List)
{
    // Tested before anything is built, so an unknown ID leaves no temporary operation.
    if (!FindProfileType(ProfileTypeID)) return glqce_opid;
    QList<quint16> sequences;
    TSVQ_ClassError status;
    {
        TYClass_SVQ_Operation* t = GeneralisationFromProfileType(ProfileTypeID, sequences);
        if (!t) return glqce_opid;
        const TSVQTemporaryOperation temporary(t);
        // This call makes and removes its own temporary classification; the temporary
        // generalisation has to live until it returns.
        status =
            ExecuteGeneralisation(t->OperationID(), Table, RangeMode, RangeTo, RangeFrom, WholeLayer, List);
    }
    if ((status != glqce_OK && status != glqce_calc) || List.Count() == 0) return status;

    TSVQItems out;
    TSVQItems& items = List.Schichten;
    const double water = QuarvoObjectInfo.GroundWaterLevel;
    while (!items.empty()) {
        TSVO_QSSchicht& h = *items.front()->MSchicht;
        size_t length = 0;
        TYClass_SVQ_Folge* matched = nullptr;
        if (h.PaketID != 0) {
            // The first sequence that passes the pattern, the depth and the groundwater test is
            // taken, even if a later one would cover more items.
            for (quint16 sid : sequences) {
                TYClass_SVQ_Folge* f = FindFolge(sid);
                if (!f) throw EQuarvoError::CreateStr(QStringLiteral("IYECLFLGID"));
                const QList<quint32> entries = f->PaketList()->IDs();
                // r counts the items used up so far and k the entries of the sequence; they part
                // ways at entries with 0, which stand for a gap.
                size_t r = 0;
                bool ok = !entries.isEmpty();
                for (qsizetype k = 0; ok && k < entries.size(); ++k) {
                    if (r >= items.size()) {
                        ok = false;
                        break;
                    }
                    if (entries[k] != 0) {
                        ok = items[r]->MSchicht->PaketID == entries[k];
                        ++r;
                        continue;
                    }
                    // A gap may be empty: if the next entry already fits the current item, nothing
                    // is skipped. Otherwise packets foreign to this sequence are passed over.
                    // Entries 1, 0, 2 against packets 1, 7, 2: 1 fits, 7 is skipped, 2 fits, and r
                    // ends at 3.
                    if (k + 1 < entries.size() && entries[k + 1] == items[r]->MSchicht->PaketID) continue;
                    while (r < items.size() && !entries.contains(items[r]->MSchicht->PaketID))
                        ++r;
                }
                // A sequence of gaps alone can use up no item; without the test on r, the bottom
                // would be read at index -1.
                if (!ok || r == 0) continue;
                const TYClass_SVQ_FolgeDepth* d = f->FolgeDepth();
                const TSVQ_GrundWasser gw = f->FolgeGroundWater()->GroundWater();
                const double top = h.HG;
                const double bottom = items[r - 1]->MSchicht->LG;
                if (d->TiefenCheck()) {
                    auto inside = [&](double v) { return v >= d->TiefeMin() && v <= d->TiefeMax(); };
                    const TSVQ_FolgenTiefe part = d->TiefenBereich();
                    // qlf_begin tests just the top and qlf_end just the bottom; otherwise both
                    // have to lie within the limits, which belong to the range.
                    if ((part != qlf_end && !inside(top)) || (part != qlf_begin && !inside(bottom))) continue;
                }
                // The water level is compared as a depth. For an occurrence from 2 to 5 m,
                // qlw_oben needs water at 5 m or deeper, qlw_unten at 2 m or higher, and
                // qlw_zwischen between the two, ends included.
                if ((gw == qlw_oben && !(water >= bottom)) || (gw == qlw_unten && !(water <= top)) ||
                    (gw == qlw_zwischen && !(water >= top && water <= bottom)))
                    continue;
                matched = f;
                length = r;
                break;
            }
        }
        std::unique_ptr<TSVO_QMSchicht> head = std::move(items.front());
        if (matched) {
            head->MSchicht->FolgeID = matched->FolgeID();
            head->MSchicht->StockNr = ++matched->ActStockNr;
            // The details are not moved: in a sequence just the depths of the items are joined.
            // The head keeps its own PaketID.
            for (size_t k = 1; k < length; ++k)
                SVQMerge(*head, *items[k], false);
            items.erase(items.begin(), items.begin() + qsizetype(length));
        } else {
            // An item that starts no sequence goes on alone, and the search begins again at the
            // next one.
            items.erase(items.begin());
        }
        out.push_back(std::move(head));
    }
    List.Schichten = std::move(out);

    for (auto& item : List.Schichten) {
        TSVO_QSSchicht& s = *item->MSchicht;
        const TYClass_SVQ_Folge* f = s.FolgeID ? FindFolge(s.FolgeID) : nullptr;
        const TYClass_IDList* storeys = f ? f->FolgeStockwerk()->StockwerkList() : nullptr;
        // As with packets, the numbers stay as they are and an empty list admits all. This must
        // follow the loop above, which assigns them.
        if (storeys && storeys->Count() > 0 && !storeys->HasID(quint32(s.StockNr))) s.FolgeID = 0;
    }
    // Unassigned neighbours become one stretch; every occurrence stays one.
    TSVQItems merged;
    for (auto& item : List.Schichten) {
        // SVQMergeRuns would not do here: it would also join two occurrences of the same sequence
        // that follow each other directly, as with packets 1, 2, 1, 2 and the sequence 1, 2.
        if (!merged.empty() && merged.back()->MSchicht->FolgeID == 0 && item->MSchicht->FolgeID == 0)
            SVQMerge(*merged.back(), *item, false);
        else
            merged.push_back(std::move(item));
    }
    List.Schichten = std::move(merged);
    return status;
}
