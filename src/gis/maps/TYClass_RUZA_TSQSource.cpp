/*
 * Supplies a topological operation with its input shapes, found by a search in a map layer or
 * taken through a link to another operation. A search copies the layer into a snapshot, filters
 * the copy on its own thread and leaves an outcome, which the layer source takes over once the
 * thread has been joined. The caller either waits or gets a queued report; a generation counter
 * discards reports of replaced searches, and a key tells whether a result still fits the current
 * definition. The result holds UIDs of the source layer or, after a merge, the UID of one shape in
 * the private result layer, so readers must tell the two apart.
 */
#include "gis/maps/TYClass_RUZA_TSQSource.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/Quarvo_Topology.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"

#include <QMetaObject>
#include <QObject>

#include <ogr_feature.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_TSQLinkSource)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TSQLinkSource)
QUARVO_CLASS_IMPL(TYClass_RUZA_TSQLayerSource)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TSQLayerSource)
QUARVO_CLASS_IMPL(TYClass_RUZA_TSQSource)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TSQSource)
QUARVO_CLASS_IMPL(TYClass_RUZA_TSQSources)
QUARVO_ITEMS_IMPL(TYClass_RUZA_TSQSources)

// ---- Snapshot and search thread ------------------------------------------------------------

TEGISSearchSnapshot::~TEGISSearchSnapshot() = default;

// Copies the visible shapes so that the search thread never touches the live layer. The copy
// numbers its shapes from 1 in the order they are added, and entry n - 1 of both lists belongs to
// copy UID n. With source UIDs 2, 5 and 9 and 5 hidden, SourceUIDs is {2, 9} and copy UID 2 leads
// back to 9.
std::shared_ptr<TEGISSearchSnapshot> TEGISSearchSnapshot::Take(const TGisVectorLayer& Source)
{
    auto snapshot = std::make_shared<TEGISSearchSnapshot>();
    snapshot->Layer = std::make_unique<TGisVectorLayer>(Source.Name());
    TGisVectorLayer& copy = *snapshot->Layer;
    copy.SetEPSG(Source.EPSG());
    // The fields must exist before the first shape is copied, because SetFrom matches attributes
    // by field name and would find no target for them.
    for (int i = 0; i < Source.FieldCount(); ++i)
        copy.AddField(*Source.Field(i));
    snapshot->SourceUIDs.reserve(size_t(Source.FeatureCount()));
    snapshot->Selected.reserve(size_t(Source.FeatureCount()));
    const bool anyHidden = Source.HasHidden();
    Source.ForEach([&](qint64 UID, OGRFeature& Feature) {
        // Returning true goes on to the next shape. Nothing is added to the lists either, which
        // keeps them in step with the copy.
        if (anyHidden && Source.Hidden(UID)) return true;
        auto clone = copy.NewFeature();
        clone->SetFrom(&Feature, TRUE);
        copy.AddFeature(std::move(clone));
        snapshot->SourceUIDs.push_back(UID);
        snapshot->Selected.push_back(Source.Selected(UID));
        return true;
    });
    return snapshot;
}

TEGISObjectSearch::TEGISObjectSearch(std::shared_ptr<TEGISSearchSnapshot> Snapshot,
                                     TTSQLayerSourceType SourceType, const QString& Condition, bool Merge)
    : FSnapshot(std::move(Snapshot)), FSourceType(SourceType), FCondition(Condition), FMerge(Merge),
      FOutcome(std::make_shared<TOutcome>())
{
}

TEGISObjectSearch::~TEGISObjectSearch()
{
    // jthread asks the thread to stop and joins it; the search looks at the
    // request after every shape.
    FThread.request_stop();
}

void TEGISObjectSearch::Start(std::function<void()> OnTerminate)
{
    // The thread captures shared pointers and copies instead of this, so what it works on stays
    // alive as long as it runs. A search that was asked to stop sends no report.
    FThread = std::jthread([snapshot = FSnapshot, type = FSourceType, condition = FCondition, merge = FMerge,
                            outcome = FOutcome, done = std::move(OnTerminate)](std::stop_token Stop) {
        Execute(*snapshot, type, condition, merge, *outcome, Stop);
        if (!Stop.stop_requested() && done) done();
    });
}

void TEGISObjectSearch::WaitFor()
{
    // Joining a thread that was never started or is already joined would throw. After the join the
    // outcome can be read without a lock.
    if (FThread.joinable()) FThread.join();
}

// Works on its arguments alone. Finished stays false when the search was stopped, and is set on
// all other ways out, including a condition that does not compile.
void TEGISObjectSearch::Execute(const TEGISSearchSnapshot& Snapshot, TTSQLayerSourceType SourceType,
                                const QString& Condition, bool Merge, TOutcome& Outcome, std::stop_token Stop)
{
    Outcome = TOutcome();
    const TGisVectorLayer& layer = *Snapshot.Layer;
    TGisCondition condition;
    if (SourceType == lst_Condition && !condition.Compile(layer, Condition, &Outcome.Error)) {
        // A condition that does not compile finds nothing.
        Outcome.Finished = true;
        return;
    }
    std::vector<qint64> found;
    bool stopped = false;
    layer.ForEach([&](qint64 UID, OGRFeature& Feature) {
        bool take = true;
        // The selection is that of the moment the snapshot was taken; later changes in the map do
        // not count.
        if (SourceType == lst_activeSelection)
            take = Snapshot.Selected[size_t(UID - 1)];
        else if (SourceType == lst_Condition)
            take = condition.Evaluate(Feature);
        if (take) found.push_back(UID);
        if (Stop.stop_requested()) {
            // Returning false only ends the walk, so the flag is needed to tell a stopped search
            // from a complete one.
            stopped = true;
            return false;
        }
        return true;
    });
    if (stopped) return;

    const auto sourceUID = [&](qint64 CopyUID) { return Snapshot.SourceUIDs[size_t(CopyUID - 1)]; };
    // One shape or none needs no union. The source UID is passed on, and HasGeneratedResult stays
    // false even in merge mode.
    if (!Merge || found.size() < 2) {
        for (qint64 uid : found)
            Outcome.Result.ResultUIDs.push_back(sourceUID(uid));
        Outcome.Finished = true;
        return;
    }
    // One unary union of all shapes: the same area as uniting them one after
    // the other, in a fraction of the time.
    QList<TGisGeometry> shapes;
    shapes.reserve(qsizetype(found.size()));
    for (qint64 uid : found) {
        // Shapes without a geometry, or with one that cannot be converted, are left out of the
        // union without an error.
        const OGRGeometry* geometry = layer.Feature(uid)->GetGeometryRef();
        if (!geometry) continue;
        std::optional<TGisGeometry> shape = TGisGeometry::FromOGR(*geometry, layer.EPSG());
        if (!shape) continue;
        bool repaired = false;
        // Repaired before the union, since overlaying invalid shapes, such as a polygon that
        // crosses itself, can fail. The number of repairs is kept for the caller.
        TGisGeometry valid = TopologyMakeValid(*shape, &repaired);
        if (repaired) ++Outcome.Repaired;
        if (!valid.IsNull()) shapes.push_back(std::move(valid));
        // The repair can take long, so stopping is checked here too. The union below runs to its
        // end once begun.
        if (Stop.stop_requested()) return;
    }
    Outcome.Merged = TGisGeometry::UnaryUnion(shapes);
    // If nothing usable is left, the search is finished with neither UIDs nor a merged shape.
    Outcome.Result.HasGeneratedResult = !Outcome.Merged.IsNull();
    Outcome.Finished = true;
}

// ---- Link source ---------------------------------------------------------------------------

void TYClass_RUZA_TSQLinkSource::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Offers the names of the other operations in the same collection. The list holds names only, so
// an operation that shares the name of the own one is left out as well, being impossible to tell
// apart from it.
void TYClass_RUZA_TSQLinkSource::GetPossibleLinkSources(QStringList& AList) const
{
    AList.clear();
    auto* own = static_cast<TYClass_RUZA_TopoOperation*>(GetParentClass(TYClass_RUZA_TopoOperation::QClass));
    auto* operations =
        static_cast<TYClass_RUZA_TopoOperations*>(GetParentClass(TYClass_RUZA_TopoOperations::QClass));
    if (!operations) return;
    const QString ownName = own ? own->GetUserClassName() : QString();
    for (int i = 0; i < operations->Count(); ++i) {
        TYClass_RUZA_TopoOperation* operation = operations->Operation(i);
        if (!operation || operation == own) continue;
        const QString name = operation->GetUserClassName();
        if (name != ownName) AList.append(name);
    }
}

// ---- Layer source --------------------------------------------------------------------------

void TYClass_RUZA_TSQLayerSource::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetSourceType(lst_Condition);
    if (created.Created(4)) SetMergeMode(mm_Union);
}

void TYClass_RUZA_TSQLayerSource::InitRuntime()
{
    inherited::InitRuntime();
    FResultLayer = std::make_unique<TGisVectorLayer>(QStringLiteral("TSQResult"));
    // The receiver belongs to the thread that creates it, and queued reports run there and not on
    // the search thread.
    FReceiver = std::make_unique<QObject>();
}

void TYClass_RUZA_TSQLayerSource::DoneRuntime()
{
    // The thread first (stopped and joined), then the receiver, which takes
    // any report still queued with it.
    FSearch.reset();
    FReceiver.reset();
    FResultLayer.reset();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_TSQLayerSource::GetUserClassName() const
{
    switch (SourceType()) {
    case lst_activeSelection: return GetResString(4891);
    case lst_allObjects: return GetResString(2316);
    default: break;
    }
    // Only the first line of a longer condition is shown: "A = 1", a line break and "B = 2" give
    // "A = 1...".
    const QString condition = Condition().trimmed();
    if (condition.isEmpty()) return GetResString(8217);
    const qsizetype newline = condition.indexOf(QLatin1Char('\n'));
    if (newline < 0) return condition;
    return condition.left(newline).trimmed() + QStringLiteral("...");
}

// Only a running search makes the source invalid; a search that ended with an error does not.
bool TYClass_RUZA_TSQLayerSource::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (!FIsSearching) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 8227;
    ValidInfo.ErrorMessage = GetResString(8227);
    return false;
}

TYClass_RUZA_TopoOperation* TYClass_RUZA_TSQLayerSource::OwningOperation() const
{
    return static_cast<TYClass_RUZA_TopoOperation*>(GetParentClass(TYClass_RUZA_TopoOperation::QClass));
}

IQuarvoRUZAMap* TYClass_RUZA_TSQLayerSource::TargetMap() const
{
    TYClass_RUZA_TopoOperation* operation = OwningOperation();
    return operation ? operation->GetTargetMap() : nullptr;
}

// Finds the layer by its display name on each call, as layers can be renamed or removed. The
// cached pointer is compared with the layers now in the map and not followed before it is found
// there, so it may be out of date. If two layers share the name, the cached one is kept; otherwise
// the first one wins.
TYClass_RUZA_LayerElementarVector* TYClass_RUZA_TSQLayerSource::GetSourceLayer() const
{
    IQuarvoRUZAMap* map = TargetMap();
    TYClass_RUZA_Layers* layers = map ? map->RUZA_Layers() : nullptr;
    if (!layers) {
        FSourceLayer = nullptr;
        return nullptr;
    }
    // The cached layer holds only while the map still has it under the name.
    TYClass_RUZA_LayerElementarVector* named = nullptr;
    for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers()) {
        if (layer == FSourceLayer && layer->DisplayName() == LayerName()) return layer;
        if (!named && layer->DisplayName() == LayerName()) named = layer;
    }
    FSourceLayer = named;
    return named;
}

void TYClass_RUZA_TSQLayerSource::GetMapLayerNames(TRUZAVectorLayerList& AList) const
{
    AList.clear();
    IQuarvoRUZAMap* map = TargetMap();
    TYClass_RUZA_Layers* layers = map ? map->RUZA_Layers() : nullptr;
    if (!layers) return;
    for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
        AList.append({layer->DisplayName(), layer});
}

void TYClass_RUZA_TSQLayerSource::ClearResultLayer()
{
    if (!FResultLayer) FResultLayer = std::make_unique<TGisVectorLayer>(QStringLiteral("TSQResult"));
    for (qint64 uid : FResultLayer->UIDs())
        FResultLayer->DeleteFeature(uid);
    FResultLayer->Pack();
}

// The result layer is emptied first, so after a merge it holds exactly the one new shape. The UIDs
// in FResult then refer to that layer, otherwise to the source layer.
void TYClass_RUZA_TSQLayerSource::TakeOutcome(const TEGISObjectSearch::TOutcome& Outcome)
{
    ClearResultLayer();
    FResult = TThreadResultObj();
    FSearchError = Outcome.Error;
    FRepaired = Outcome.Repaired;
    if (Outcome.Result.HasGeneratedResult) {
        FResult.ResultUIDs.push_back(FResultLayer->AddGeometry(Outcome.Merged));
        FResult.HasGeneratedResult = true;
    } else {
        FResult.ResultUIDs = Outcome.Result.ResultUIDs;
    }
}

void TYClass_RUZA_TSQLayerSource::StartGetSourceObjects(bool AWaitForFinish)
{
    FIsSearching = true;
    FInWaitForFinish = AWaitForFinish;
    // Stored at the start, so a definition changed while the search runs no longer matches the key
    // and ExecuteIfNeeded searches again.
    FSearchedKey = SearchKey();
    // A replaced search is stopped and its report, if already queued, is
    // dropped by its generation.
    FSearch.reset();
    ++FGeneration;
    TYClass_RUZA_LayerElementarVector* layer = GetSourceLayer();
    TGisVectorLayer* kit = layer ? layer->TatukVectorLayer() : nullptr;
    if (!kit) {
        // No layer (none named, or it left the map): no result of an earlier
        // layer stays, and the source is not left "searching" for ever,
        // which would keep its frame from being confirmed.
        ClearResultLayer();
        FResult = TThreadResultObj();
        FSearchError = GetResStringFmt(41505, {LayerName()});
        FIsSearching = false;
        FInWaitForFinish = false;
        return;
    }
    // Both are needed: the mode chosen for this source and the permission to merge.
    const bool merge = FAllowMerge && MergeMode() == mm_Union;
    // The snapshot is taken here, on the calling thread, before the search thread exists.
    FSearch = std::make_unique<TEGISObjectSearch>(TEGISSearchSnapshot::Take(*kit), SourceType(), Condition(),
                                                  merge);
    // The plain pointer holds for as long as the thread may use it, because DoneRuntime joins the
    // thread before it deletes the receiver.
    QObject* receiver = FReceiver.get();
    const quint64 generation = FGeneration;
    // This callback runs on the search thread, so it only posts the report and leaves the members
    // alone.
    FSearch->Start([this, receiver, generation] {
        QMetaObject::invokeMethod(
            receiver, [this, generation] { OnSearchFinished(generation); }, Qt::QueuedConnection);
    });
    if (!AWaitForFinish) return;
    // The thread has queued its report all the same. It arrives after this call, finds FSearch
    // empty and is dropped.
    FSearch->WaitFor();
    TakeOutcome(FSearch->Outcome());
    FSearch.reset();
    FIsSearching = false;
    FInWaitForFinish = false;
    FExecuted = true;
    if (OnSearchResultAvailable) OnSearchResultAvailable();
}

void TYClass_RUZA_TSQLayerSource::OnSearchFinished(quint64 Generation)
{
    // Drops a report that no longer applies. If search 4 has queued its report and search 5
    // replaces it, the 4 no longer equals FGeneration. A search that was waited for has already
    // been taken over.
    if (Generation != FGeneration || !FSearch || FInWaitForFinish) return;
    // The report is posted from inside the thread, which may not have ended yet. The join makes
    // sure of that before the outcome is read.
    FSearch->WaitFor();
    FIsSearching = false;
    TakeOutcome(FSearch->Outcome());
    // The search is put away before the handler is called, so the handler sees a finished source
    // and can start another search.
    FSearch.reset();
    FExecuted = true;
    if (OnSearchResultAvailable) OnSearchResultAvailable();
}

// The zero characters keep the parts from running together: without them layer "Road1" with type 2
// and layer "Road" with type 12 would give the same key. The key describes the definition only, so
// edited shapes or a changed selection do not alter it.
QString TYClass_RUZA_TSQLayerSource::SearchKey() const
{
    return LayerName() + QChar(0) + QString::number(SourceType()) + QChar(0) + Condition() + QChar(0) +
           QString::number(int(FAllowMerge && MergeMode() == mm_Union));
}

bool TYClass_RUZA_TSQLayerSource::ExecuteIfNeeded()
{
    // A result of another definition (changed since its search) is no
    // result of this one.
    if (FExecuted && FSearchedKey == SearchKey()) return false;
    // The run's own wait reports nothing to a frame; its handler is back
    // afterwards.
    std::function<void()> handler = std::move(OnSearchResultAvailable);
    // A std::function that was moved from is in an unspecified state, so it is emptied explicitly
    // to keep the search from calling it.
    OnSearchResultAvailable = nullptr;
    StartGetSourceObjects(true);
    OnSearchResultAvailable = std::move(handler);
    return true;
}

TGisGeometry TYClass_RUZA_TSQLayerSource::GetResultObject(int AIndex) const
{
    // An index out of range gives a null geometry, as does a missing layer, shape or geometry
    // further down.
    if (AIndex < 0 || AIndex >= GetResultCount()) return TGisGeometry();
    const qint64 uid = FResult.ResultUIDs[size_t(AIndex)];
    const TGisVectorLayer* layer = nullptr;
    if (MergeMode() == mm_Union && FResult.HasGeneratedResult) {
        layer = FResultLayer.get();
    } else {
        // Source shapes are read from the live layer at the time of the call and not from the
        // snapshot, so edits made since the search show up here.
        TYClass_RUZA_LayerElementarVector* source = GetSourceLayer();
        layer = source ? source->TatukVectorLayer() : nullptr;
    }
    const OGRFeature* feature = layer ? layer->Feature(uid) : nullptr;
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry) return TGisGeometry();
    std::optional<TGisGeometry> shape = TGisGeometry::FromOGR(*geometry, layer->EPSG());
    return shape ? *shape : TGisGeometry();
}

// Returns 0 where no single source shape can be named, which includes a merged result.
qint64 TYClass_RUZA_TSQLayerSource::ResultSourceUID(int AIndex) const
{
    if (AIndex < 0 || AIndex >= GetResultCount() || FResult.HasGeneratedResult) return 0;
    return FResult.ResultUIDs[size_t(AIndex)];
}

// ---- Source --------------------------------------------------------------------------------

void TYClass_RUZA_TSQSource::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetSourceType(st_Layer);
}

QString TYClass_RUZA_TSQSource::GetUserClassName() const
{
    // Only SortID 1 counts as A; any other value is shown as B.
    const QString prefix = SortID == 1 ? QStringLiteral("A: ") : QStringLiteral("B: ");
    if (SourceType() == st_ResultLink) return prefix + GetResString(7897);
    return prefix + RUZA_TSQLayerSource()->LayerName();
}

void TYClass_RUZA_TSQSource::TreeViewUI_CreateChildNodes()
{
    if (SourceType() == st_ResultLink)
        TreeViewUI_AddChildClass(RUZA_TSQLinkSource());
    else
        TreeViewUI_AddChildClass(RUZA_TSQLayerSource());
}

// Layer first, link second; the same two texts are matched in GetSourceTypeByName.
void TYClass_RUZA_TSQSource::GetSourceTypeNames(QStringList& AList)
{
    AList = {GetResString(3834), GetResString(7897)};
}

// A name that is not the link text, an empty one included, counts as a layer. Case is ignored, and
// AMessageID may be null.
TTSQSourceType TYClass_RUZA_TSQSource::GetSourceTypeByName(const QString& AName, quint32* AMessageID)
{
    TTSQSourceType type = st_Layer;
    if (AName.compare(GetResString(7897), Qt::CaseInsensitive) == 0) type = st_ResultLink;
    if (AMessageID) *AMessageID = type == st_ResultLink ? 7897 : 3834;
    return type;
}

QString TYClass_RUZA_TSQSource::GetSourceTypeNameByType(TTSQSourceType AType)
{
    return GetResString(AType == st_ResultLink ? 7897 : 3834);
}

// ---- Sources -------------------------------------------------------------------------------

void TYClass_RUZA_TSQSources::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_TSQSources::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // Called first, so that the settings below override the inherited ones.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 1;
}

// Gives null for an index out of range, so callers can pass one without checking Count.
TYClass_RUZA_TSQSource* TYClass_RUZA_TSQSources::Source(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_TSQSource>(At(Index)) : nullptr;
}
