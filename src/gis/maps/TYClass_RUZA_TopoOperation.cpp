/*
 * Runs one topology operation: it fetches shape A and, for the types that combine two shapes, each
 * shape of B, and stores the outcome in a result layer that the operation owns. Execute enters
 * ExecuteVisited, which picks a runner by operation type; the runner gets its shapes from a layer
 * source's search or by running the linked sibling operation first. The set of operations under
 * way is passed down through those links to detect cycles. Reset must precede AddResult and
 * Checked in a run, because it replaces the layer and clears the UIDs and notes they add to. A run
 * that fails or is cancelled ends with empty results.
 */
#include "gis/maps/TYClass_RUZA_TopoOperation.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/Quarvo_Topology.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <ogr_feature.h>
#include <ogr_geometry.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_BufferOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BufferOptions)
QUARVO_CLASS_IMPL(TYClass_RUZA_CompareOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_CompareOptions)
QUARVO_CLASS_IMPL(TYClass_RUZA_TopoOperationParams)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TopoOperationParams)
QUARVO_CLASS_IMPL(TYClass_RUZA_TopoOperation)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TopoOperation)
QUARVO_CLASS_IMPL(TYClass_RUZA_TopoOperations)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TopoOperations)
QUARVO_CLASS_IMPL(TYClass_RUZA_TopoProcess)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TopoProcess)
QUARVO_CLASS_IMPL(TYClass_RUZA_TopoProcesses)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TopoProcesses)

namespace {

// The operation names in their table order, each with its type.
struct TTopoOpName {
    quint32 Message;
    TTopoOpType Type;
};
// Serves both directions, type to text and text to type. A type without an entry here, such as
// tot_Compare, is not offered by GetOperationNames and gets the fallback text 8199 from
// OpNameByType.
constexpr TTopoOpName TopoOpNames[] = {
    {8198, tot_Union},         {8199, tot_Intersect},  {8200, tot_Difference},
    {8201, tot_SymDifference}, {8202, tot_ConvexHull}, {8203, tot_Buffer},
};

TGisGeometry TopoCombine(const TGisGeometry& A, const TGisGeometry& B, TGisCombineType Type)
{
    // A null operand gives a null result for every combine type, even a union, so callers treat a
    // missing shape as "no result" and not as "the other shape".
    if (A.IsNull() || B.IsNull()) return TGisGeometry();
    switch (Type) {
    case gct_Union: return A.Union(B);
    case gct_Difference: return A.Difference(B);
    case gct_SymmetricalDifference: return A.SymDifference(B);
    case gct_Intersection:
    default: return A.Intersection(B);
    }
}

// Null means that there is no geometry at all, empty a geometry without content, such as the
// intersection of two distant squares. Neither is worth a result.
bool TopoHasShape(const TGisGeometry& Shape)
{
    return !Shape.IsNull() && !Shape.IsEmpty();
}

// The operations on the way of a run through result links: an operation
// enters when it starts and leaves when it ends, so that reaching it again
// on the way is a cycle while two links to one operation are not.
class TTopoVisit {
public:
    TTopoVisit(std::set<const TYClass_RUZA_TopoOperation*>& Visited,
               const TYClass_RUZA_TopoOperation* Operation)
        : FVisited(Visited), FOperation(Operation)
    {
        FVisited.insert(Operation);
    }
    // Leaving in the destructor also covers early returns and exceptions. If the entry stayed
    // behind, a second link to an operation that has already ended would be reported as a cycle.
    ~TTopoVisit() { FVisited.erase(FOperation); }
    TTopoVisit(const TTopoVisit&) = delete;
    TTopoVisit& operator=(const TTopoVisit&) = delete;

private:
    std::set<const TYClass_RUZA_TopoOperation*>& FVisited;
    const TYClass_RUZA_TopoOperation* FOperation;
};

}  // namespace

// ---- Parameters ----------------------------------------------------------------------------

void TYClass_RUZA_BufferOptions::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when InitItems reports the item as created, so that an existing
    // value is not overwritten.
    if (InitItems(QItems).Created(1)) SetDistance(10);
}

void TYClass_RUZA_CompareOptions::InitProperties()
{
    inherited::InitProperties();
    // InitItems runs once and its answer is kept, since each of the three defaults depends on
    // whether its own item was created.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetCompareType(lct_Match);
    if (created.Created(2)) SetUseToleranceDistance(true);
    if (created.Created(3)) SetToleranceDistance(1);
}

void TYClass_RUZA_TopoOperationParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Operation -----------------------------------------------------------------------------

void TYClass_RUZA_TopoOperation::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetOperationType(tot_Intersect);
}

void TYClass_RUZA_TopoOperation::InitRuntime()
{
    inherited::InitRuntime();
    // Creates the result layer, which AddResult and GetResult use without a null check of their
    // own.
    Reset();
}

void TYClass_RUZA_TopoOperation::DoneRuntime()
{
    FResultLayer.reset();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_TopoOperation::GetUserClassName() const
{
    if (!DisplayName().isEmpty()) return DisplayName();
    // An unnamed operation is shown by type and SortID, for example "Union (1)". Links find their
    // operation by this very text, so changing the display name, the type or the SortID of an
    // operation breaks the links that hold the old text.
    return OpNameByType(OperationType()) + QStringLiteral(" (") + QString::number(SortID) + QLatin1Char(')');
}

void TYClass_RUZA_TopoOperation::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    TYClass_RUZA_TSQSources* sources = RUZA_TSQSources();
    // Fills up to two and leaves sources that are already there alone: an operation that arrives
    // with one source gains only the second.
    while (sources->Count() < 2)
        sources->AddClassToCollection(TYClass_RUZA_TSQSource::QClass);
}

void TYClass_RUZA_TopoOperation::TreeViewUI_CreateChildNodes()
{
    if (TYClass_RUZA_TSQSource* a = SourceA()) TreeViewUI_AddChildClass(a);
    const TTopoOpType type = OperationType();
    // The comparison relies on the enum order: every type up to tot_SymDifference counts as taking
    // two shapes, and tot_Compare is added by name. A new type placed among them would show a
    // source B as well.
    const bool twoSources = type <= tot_SymDifference || type == tot_Compare;
    if (twoSources && RUZA_TSQSources()->Count() >= 2)
        if (TYClass_RUZA_TSQSource* b = SourceB()) TreeViewUI_AddChildClass(b);
}

void TYClass_RUZA_TopoOperation::GetOperationNames(QStringList& AList)
{
    AList.clear();
    for (const TTopoOpName& name : TopoOpNames)
        AList.append(GetResString(name.Message));
}

TTopoOpType TYClass_RUZA_TopoOperation::OpTypeByName(const QString& AName)
{
    // Names are compared in the resource texts without regard to case; a name that matches none
    // falls back to tot_Intersect, not to an error.
    for (const TTopoOpName& name : TopoOpNames)
        if (AName.compare(GetResString(name.Message), Qt::CaseInsensitive) == 0) return name.Type;
    return tot_Intersect;
}

QString TYClass_RUZA_TopoOperation::OpNameByType(TTopoOpType AType)
{
    for (const TTopoOpName& name : TopoOpNames)
        if (name.Type == AType) return GetResString(name.Message);
    return GetResString(8199);
}

TGisCombineType TYClass_RUZA_TopoOperation::TranslateToTatukCombineType(quint8 AType)
{
    switch (AType) {
    case tot_Union: return gct_Union;
    case tot_Intersect: return gct_Intersection;
    case tot_Difference: return gct_Difference;
    case tot_SymDifference: return gct_SymmetricalDifference;
    case tot_ConvexHull:
    // Hull and buffer work on one shape and have no combine type. ExecuteVisited and
    // CalculatePreview branch them off before they call this, so reaching this line means a caller
    // skipped that branch.
    case tot_Buffer: throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/070111"));
    default: return gct_Intersection;
    }
}

TYClass_RUZA_TSQSource* TYClass_RUZA_TopoOperation::SourceA() const
{
    return RUZA_TSQSources()->Source(0);
}

TYClass_RUZA_TSQSource* TYClass_RUZA_TopoOperation::SourceB() const
{
    return RUZA_TSQSources()->Source(1);
}

double TYClass_RUZA_TopoOperation::BufferDistance() const
{
    return RUZA_TopoOperationParams()->BufferOptions()->Distance();
}

void TYClass_RUZA_TopoOperation::SetBufferDistance(double Value)
{
    RUZA_TopoOperationParams()->BufferOptions()->SetDistance(Value);
}

TYClass_RUZA_CompareOptions* TYClass_RUZA_TopoOperation::CompareOptions() const
{
    return RUZA_TopoOperationParams()->CompareOptions();
}

IQuarvoRUZAMap* TYClass_RUZA_TopoOperation::GetTargetMap() const
{
    // The map is looked up through the parent collection once and then cached. A null answer is
    // not kept, so an operation asked before it has a parent or a map tries again on the next
    // call.
    if (FTargetMap) return FTargetMap;
    auto* processes =
        static_cast<TYClass_RUZA_TopoProcesses*>(GetParentClass(TYClass_RUZA_TopoProcesses::QClass));
    if (processes) FTargetMap = processes->Map();
    return FTargetMap;
}

TYClass_RUZA_TopoOperations* TYClass_RUZA_TopoOperation::Operations() const
{
    return static_cast<TYClass_RUZA_TopoOperations*>(GetParentClass(TYClass_RUZA_TopoOperations::QClass));
}

TYClass_RUZA_TopoOperation* TYClass_RUZA_TopoOperation::FindSiblingOperation(const QString& AName) const
{
    TYClass_RUZA_TopoOperations* operations = Operations();
    if (!operations) return nullptr;
    // The first operation with exactly this text wins, case included. This operation is not left
    // out of the search: a link to its own name finds itself, and LinkedOperation then rejects it
    // as a cycle.
    for (int i = 0; i < operations->Count(); ++i)
        if (TYClass_RUZA_TopoOperation* operation = operations->Operation(i))
            if (operation->GetUserClassName() == AName) return operation;
    return nullptr;
}

bool TYClass_RUZA_TopoOperation::RealDataPreview() const
{
    auto* processes =
        static_cast<TYClass_RUZA_TopoProcesses*>(GetParentClass(TYClass_RUZA_TopoProcesses::QClass));
    return processes && processes->PreviewType() == pt_RealData;
}

void TYClass_RUZA_TopoOperation::SetRealDataPreview(bool Value)
{
    if (auto* processes =
            static_cast<TYClass_RUZA_TopoProcesses*>(GetParentClass(TYClass_RUZA_TopoProcesses::QClass)))
        processes->SetPreviewType(Value ? pt_RealData : pt_Symbol);
}

void TYClass_RUZA_TopoOperation::Reset()
{
    // A fresh layer replaces the old one, so pointers to the earlier layer or its features are
    // invalid after a Reset. The order of the two fields matters because AddResult writes them by
    // index, SourceUID as 0 and LayerName as 1.
    FResultLayer = std::make_unique<TGisVectorLayer>(QStringLiteral("TopoResult"));
    FResultLayer->AddField(QStringLiteral("SourceUID"), OFTInteger64, 10);
    FResultLayer->AddField(QStringLiteral("LayerName"), OFTString, 254);
    FResultUIDs.clear();
    FNotes.clear();
    FProgress = 0;
    FExecuted = false;
}

void TYClass_RUZA_TopoOperation::AddResult(const TGisGeometry& Shape, qint64 SourceUID,
                                           const QString& LayerName)
{
    // The feature takes over the geometry through release(), and the layer in turn takes over the
    // feature. The UID the layer hands out is appended to FResultUIDs, which gives the results
    // their index order. An empty layer name leaves the field unset.
    std::unique_ptr<OGRFeature> feature = FResultLayer->NewFeature();
    if (std::unique_ptr<OGRGeometry> geometry = Shape.ToOGR())
        feature->SetGeometryDirectly(geometry.release());
    feature->SetField(0, GIntBig(SourceUID));
    if (!LayerName.isEmpty()) feature->SetField(1, LayerName.toUtf8().constData());
    FResultUIDs.push_back(FResultLayer->AddFeature(std::move(feature)));
}

TGisGeometry TYClass_RUZA_TopoOperation::GetResult(int AIndex) const
{
    // UID 0 stands for an index out of range. That, a feature no longer in the layer and a feature
    // without geometry all end in a null shape, so callers need only one test.
    const qint64 uid = GetResultUID(AIndex);
    const OGRFeature* feature = uid ? FResultLayer->Feature(uid) : nullptr;
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry) return TGisGeometry();
    std::optional<TGisGeometry> shape = TGisGeometry::FromOGR(*geometry);
    return shape ? *shape : TGisGeometry();
}

qint64 TYClass_RUZA_TopoOperation::GetResultUID(int AIndex) const
{
    return AIndex >= 0 && AIndex < GetResultCount() ? FResultUIDs[size_t(AIndex)] : 0;
}

TGisGeometry TYClass_RUZA_TopoOperation::Checked(const TGisGeometry& Shape, const QString& What)
{
    // What names the layer or operation the shape came from and appears in the note. One note is
    // added per repaired shape, so a layer with three invalid shapes can give three equal notes.
    bool repaired = false;
    TGisGeometry valid = TopologyMakeValid(Shape, &repaired);
    if (repaired) FNotes.append(GetResStringFmt(41504, {What}));
    return valid;
}

TYClass_RUZA_TopoOperation*
TYClass_RUZA_TopoOperation::LinkedOperation(const TYClass_RUZA_TSQSource& ASource,
                                            std::set<const TYClass_RUZA_TopoOperation*>& AVisited)
{
    // Raises 41502 when no sibling bears the name and 41501 when the found one is still under way.
    // Example: X links to Y and Y links back to X; while Y runs the set holds X and Y, so
    // resolving Y's link finds X in it and stops the endless recursion.
    const QString name = ASource.RUZA_TSQLinkSource()->LinkName();
    TYClass_RUZA_TopoOperation* linked = FindSiblingOperation(name);
    if (!linked) throw EQuarvoError::CreateResFmt(41502, {GetUserClassName(), name});
    if (AVisited.count(linked)) throw EQuarvoError::CreateResFmt(41501, {GetUserClassName(), name});
    return linked;
}

namespace {

// The layer source's search done, its layer on the map and its condition
// sound; raises otherwise.
void TopoEnsureSearched(TYClass_RUZA_TSQLayerSource& Source)
{
    // The layer is checked first so that a missing one raises 41505 with its name, rather than the
    // general 21607 that carries the search's own message.
    if (!Source.GetSourceLayer()) throw EQuarvoError::CreateResFmt(41505, {Source.LayerName()});
    // Waits for the search to end, and skips it when the source has already run for its present
    // definition. The error is read afterwards in both cases, so a condition that failed earlier
    // raises again.
    Source.ExecuteIfNeeded();
    if (!Source.SearchError().isEmpty())
        throw EQuarvoError::Create(21607, Source.SearchError(), EC_Unknown, -1);
}

QString TopoLayerNameOf(const TYClass_RUZA_TSQLayerSource& Source, int Index)
{
    // UID 0 marks a merged shape, which stems from several source shapes; its result carries no
    // layer name.
    return Source.ResultSourceUID(Index) ? Source.LayerName() : QString();
}

}  // namespace

TGisGeometry TYClass_RUZA_TopoOperation::ShapeOfSourceA(std::set<const TYClass_RUZA_TopoOperation*>& AVisited)
{
    // Source A must come down to exactly one shape: none raises 8263, several raise 8264. A null
    // shape is returned only when there is no source or the one result has no geometry.
    TYClass_RUZA_TSQSource* source = SourceA();
    if (!source) return TGisGeometry();
    if (source->SourceType() == st_ResultLink) {
        TYClass_RUZA_TopoOperation* linked = LinkedOperation(*source, AVisited);
        // The linked operation is run again on each call, even if it has results, so that changes
        // to its own sources are picked up. It must run before its results are counted.
        linked->ExecuteVisited(AVisited);
        const QString linkedName = linked->GetUserClassName();
        if (linked->GetResultCount() == 0) throw EQuarvoError::CreateResFmt(8263, {linkedName});
        if (linked->GetResultCount() > 1)
            throw EQuarvoError::CreateResFmt(8264, {linkedName, OpNameByType(linked->OperationType())});
        return Checked(linked->GetResult(0), linkedName);
    }
    TYClass_RUZA_TSQLayerSource& layerSource = *source->RUZA_TSQLayerSource();
    TopoEnsureSearched(layerSource);
    if (layerSource.GetResultCount() == 0) throw EQuarvoError::CreateResFmt(8263, {GetUserClassName()});
    // Several shapes that were not merged (merging not allowed) are no
    // single shape either: taking the first would drop the others.
    if (layerSource.GetResultCount() > 1 &&
        (layerSource.MergeMode() != mm_Union || !layerSource.HasMergedResult()))
        throw EQuarvoError::CreateResFmt(8264, {GetUserClassName(), OpNameByType(OperationType())});
    // Repairs made during the merge happened inside the search and are known here only as a count.
    // The merged shape itself is usually valid by now, so Checked below would not mention them.
    if (layerSource.RepairedCount() > 0) FNotes.append(GetResStringFmt(41504, {layerSource.LayerName()}));
    return Checked(layerSource.GetResultObject(0), layerSource.LayerName());
}

void TYClass_RUZA_TopoOperation::Execute()
{
    // Each run from outside starts with an empty set; only nested runs through links share it.
    std::set<const TYClass_RUZA_TopoOperation*> visited;
    ExecuteVisited(visited);
}

bool TYClass_RUZA_TopoOperation::ExecuteIfNeeded()
{
    if (FExecuted) return false;
    Execute();
    return true;
}

void TYClass_RUZA_TopoOperation::ExecuteVisited(std::set<const TYClass_RUZA_TopoOperation*>& AVisited)
{
    // Must come before the sources are resolved, so that a link back to this operation finds it in
    // the set. The guard is a named local because a temporary would leave the set again at the end
    // of the statement.
    const TTopoVisit visit(AVisited, this);
    // A cancel from an earlier run would otherwise discard the results of this one.
    FCancelled = false;
    try {
        switch (OperationType()) {
        case tot_ConvexHull:
        case tot_Buffer: ExecuteSingleSource(AVisited); break;
        case tot_Compare: ExecuteCompare(); break;
        default: ExecuteTwoSource(AVisited); break;
        }
    } catch (...) {
        // No part of a failed run stays as its result.
        Reset();
        // The original error goes on to the caller, through every operation linked on the way, and
        // each of them clears its own results.
        throw;
    }
    // Reset leaves FExecuted false, so after a cancel ExecuteIfNeeded runs the operation again. A
    // run that ended early for lack of a shape counts as executed with no results.
    if (FCancelled)
        Reset();
    else
        FExecuted = true;
}

void TYClass_RUZA_TopoOperation::ExecuteTwoSource(std::set<const TYClass_RUZA_TopoOperation*>& AVisited)
{
    Reset();
    if (!SourceA()) return;
    // Shape A is fetched once and combined with each shape of B separately. With three shapes in
    // B, a union gives up to three results, each A united with one of them, and a difference gives
    // A minus one shape each time.
    const TGisGeometry a = ShapeOfSourceA(AVisited);
    if (a.IsNull()) return;
    TYClass_RUZA_TSQSource* sourceB = SourceB();
    if (!sourceB) return;
    const TGisCombineType combine = TranslateToTatukCombineType(OperationType());
    if (sourceB->SourceType() == st_ResultLink) {
        TYClass_RUZA_TopoOperation* linked = LinkedOperation(*sourceB, AVisited);
        linked->ExecuteVisited(AVisited);
        for (int i = 0; i < linked->GetResultCount(); ++i) {
            const TGisGeometry r =
                TopoCombine(a, Checked(linked->GetResult(i), linked->GetUserClassName()), combine);
            // Records where the B shape came from: here the UID in the linked operation's result
            // layer together with that operation's name. Combinations without a shape are left
            // out, so result indexes need not match those of B.
            if (TopoHasShape(r)) AddResult(r, linked->GetResultUID(i), linked->GetUserClassName());
            // False means cancelled. The results added so far need no clean-up here, since
            // ExecuteVisited resets them when it sees FCancelled.
            if (!ReportProgress(i + 1, linked->GetResultCount())) return;
        }
        return;
    }
    TYClass_RUZA_TSQLayerSource& layerSource = *sourceB->RUZA_TSQLayerSource();
    TopoEnsureSearched(layerSource);
    for (int i = 0; i < layerSource.GetResultCount(); ++i) {
        const TGisGeometry r =
            TopoCombine(a, Checked(layerSource.GetResultObject(i), layerSource.LayerName()), combine);
        if (TopoHasShape(r)) AddResult(r, layerSource.ResultSourceUID(i), TopoLayerNameOf(layerSource, i));
        if (!ReportProgress(i + 1, layerSource.GetResultCount())) return;
    }
}

void TYClass_RUZA_TopoOperation::ExecuteSingleSource(std::set<const TYClass_RUZA_TopoOperation*>& AVisited)
{
    Reset();
    if (!SourceA()) return;
    const TGisGeometry a = ShapeOfSourceA(AVisited);
    if (a.IsNull()) return;
    const TGisGeometry r = OperationType() == tot_ConvexHull ? a.ConvexHull() : a.Buffer(BufferDistance());
    // UID 0 and no layer name, because the result is a new shape derived from A alone.
    if (TopoHasShape(r)) AddResult(r, 0, QString());
}

void TYClass_RUZA_TopoOperation::ExecuteCompare()
{
    TYClass_RUZA_TSQSource* sourceA = SourceA();
    TYClass_RUZA_TSQSource* sourceB = SourceB();
    // Only two layer sources compare; otherwise the earlier results stay.
    if (!sourceA || !sourceB || sourceA->SourceType() != st_Layer || sourceB->SourceType() != st_Layer) {
        FExecuted = true;
        return;
    }
    TYClass_RUZA_TSQLayerSource& layerA = *sourceA->RUZA_TSQLayerSource();
    TYClass_RUZA_TSQLayerSource& layerB = *sourceB->RUZA_TSQLayerSource();
    TopoEnsureSearched(layerA);
    TopoEnsureSearched(layerB);
    // After the searches but before the shapes are checked: Reset clears the notes, so a later
    // call would lose those about repaired shapes.
    Reset();
    // Null shapes keep their place in these lists, so that index i here is also result index i of
    // the layer source. addA and addB rely on this to look up UID and layer name.
    std::vector<TGisGeometry> shapesA, shapesB;
    for (int i = 0; i < layerA.GetResultCount(); ++i)
        shapesA.push_back(Checked(layerA.GetResultObject(i), layerA.LayerName()));
    for (int i = 0; i < layerB.GetResultCount(); ++i)
        shapesB.push_back(Checked(layerB.GetResultObject(i), layerB.LayerName()));
    const auto addA = [&](size_t i) {
        AddResult(shapesA[i], layerA.ResultSourceUID(int(i)), TopoLayerNameOf(layerA, int(i)));
    };
    const auto addB = [&](size_t j) {
        AddResult(shapesB[j], layerB.ResultSourceUID(int(j)), TopoLayerNameOf(layerB, int(j)));
    };

    const TLayerCompareType type = CompareOptions()->CompareType();
    if (type == lct_Match) {
        const qint64 total = qint64(shapesA.size());
        const std::vector<int> first = TopologyFirstIntersecting(
            shapesA, shapesB, [&](int Done) { return ReportProgress(Done, total); });
        if (FCancelled) return;
        // A negative entry means that the A shape has no partner. Results come in pairs, A then B:
        // with first = {2, -1, 2} they are A0, B2, A2, B2, so a B shape appears once for each A
        // shape it was matched to.
        for (size_t i = 0; i < first.size(); ++i) {
            if (first[i] < 0) continue;
            addA(i);
            addB(size_t(first[i]));
        }
        return;
    }
    // lct_NoMatch takes both this block and the next, giving the unmatched shapes of A followed by
    // those of B; each of the two one-sided types takes just one block.
    if (type == lct_NoMatch || type == lct_MatchAOnly) {
        const std::vector<bool> hit = TopologyIntersectsAny(shapesA, shapesB);
        // A result without geometry cannot intersect anything and would pass for unmatched, hence
        // the null test.
        for (size_t i = 0; i < hit.size(); ++i)
            if (!hit[i] && !shapesA[i].IsNull()) addA(i);
    }
    if (type == lct_NoMatch || type == lct_MatchBOnly) {
        const std::vector<bool> hit = TopologyIntersectsAny(shapesB, shapesA);
        for (size_t j = 0; j < hit.size(); ++j)
            if (!hit[j] && !shapesB[j].IsNull()) addB(j);
    }
}

bool TYClass_RUZA_TopoOperation::ReportProgress(qint64 Step, qint64 Total)
{
    // Nothing to do counts as progress without a cancel, and the division below needs a Total
    // above zero.
    if (Total <= 0) return true;
    const int percent = int(Step * 100 / Total);
    // The handler is called only when the whole percentage changes. With 500 steps, steps 1 to 4
    // give 0, the value set by Reset, and the first call comes at step 5 with 1. A cancel can
    // therefore take effect only at such a change.
    if (percent == FProgress) return true;
    FProgress = percent;
    if (!OnProgress) return true;
    bool cancel = false;
    OnProgress(percent, cancel);
    // The flag outlives the return value, so that ExecuteVisited can tell a cancelled run from one
    // that finished.
    if (cancel) FCancelled = true;
    return !cancel;
}

TGisGeometry TYClass_RUZA_TopoOperation::CalculatePreview(const TGisGeometry& AShapeA,
                                                          const TGisGeometry& AShapeB,
                                                          const TGisGeometry& AShapeC) const
{
    // Works on the shapes passed in and leaves the operation's results alone. Hull and buffer use
    // only AShapeC, the other types only AShapeA and AShapeB.
    const TTopoOpType type = OperationType();
    TGisGeometry result;
    if (type == tot_ConvexHull) {
        if (!AShapeC.IsNull()) result = AShapeC.ConvexHull();
    } else if (type == tot_Buffer) {
        // The symbol shows the idea of a buffer: always distance 1.
        if (!AShapeC.IsNull()) result = AShapeC.Buffer(1);
    } else {
        // A comparison has no combined shape of its own, so its symbol shows the overlap of A and
        // B.
        const TGisCombineType combine =
            type == tot_Compare ? gct_Intersection : TranslateToTatukCombineType(quint8(type));
        result = TopoCombine(AShapeA, AShapeB, combine);
    }
    // An empty shape is turned into a null one, so a caller can test for "nothing to draw" with
    // IsNull alone.
    return TopoHasShape(result) ? result : TGisGeometry();
}

// ---- Collections and processes -------------------------------------------------------------

void TYClass_RUZA_TopoOperations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_TopoOperations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    // The list may be empty, unlike an operation's own sources, which are filled up to two.
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_RUZA_TopoOperations::GetUserClassName() const
{
    return GetResString(8221);
}

TYClass_RUZA_TopoOperation* TYClass_RUZA_TopoOperations::Operation(int Index) const
{
    // An index outside the list gives null instead of an error; FindSiblingOperation skips such
    // entries.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_TopoOperation>(At(Index)) : nullptr;
}

void TYClass_RUZA_TopoProcess::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_TopoProcess::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    // The identity is a fixed text, independent of the class name and of the name the user sees.
    Idf = QuarvoStmIdf(u"Quarvo-QuarvoEmbeddedGISProcess");
}

QString TYClass_RUZA_TopoProcess::GetUserClassName() const
{
    // Processes without a display name all share text 8219, so unlike operations they cannot be
    // told apart by this name.
    return DisplayName().isEmpty() ? GetResString(8219) : DisplayName();
}

void TYClass_RUZA_TopoProcesses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_TopoProcesses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_RUZA_TopoProcesses::GetUserClassName() const
{
    return GetResString(8220);
}

TYClass_RUZA_TopoProcess* TYClass_RUZA_TopoProcesses::Process(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_TopoProcess>(At(Index)) : nullptr;
}
