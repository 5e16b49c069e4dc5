/*
 * Gives map generators their common ground: a preview with layers of their own, one background
 * task at a time, and the saving of preview layers to files. A parent map is set first, sources
 * are copied into the preview, and StartTask runs the work on a pool thread and brings its final
 * step back through the event queue of the context object. FOwnedLayers owns the layers while the
 * viewer's stack holds plain pointers to them, so a layer has to leave the stack before it is
 * freed. Cancelling only sets a flag that the work has to look at.
 */
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <gdal_utils.h>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_GeneratorWorkExtent)
QUARVO_ITEMS_IMPL(TYClass_RUZA_GeneratorWorkExtent)
QUARVO_CLASS_IMPL(TYClass_RUZA_GeneratorAbstract)
QUARVO_ITEMS_IMPL(TYClass_RUZA_GeneratorAbstract)

// ---- Work extent ------------------------------------------------------------------------------

void TYClass_RUZA_GeneratorWorkExtent::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetBorderType(wet_currentView);
}

void TYClass_RUZA_GeneratorWorkExtent::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    FPossibleOptions = AllOptions;
}

QString TYClass_RUZA_GeneratorWorkExtent::GetUserClassName() const
{
    return GetResString(10272);
}

// ---- Base ---------------------------------------------------------------------------------

namespace {

// Keeps the viewer's layer stack locked for a scope and unlocks it on early returns and exceptions
// too. Without a viewer it does nothing. It cannot be copied, since a copy would unlock a second
// time.
class TPreviewLockGuard {
public:
    explicit TPreviewLockGuard(IGisMapViewer* Viewer) : FViewer(Viewer)
    {
        if (FViewer) FViewer->Layers().Lock();
    }
    ~TPreviewLockGuard()
    {
        if (FViewer) FViewer->Layers().Unlock();
    }
    TPreviewLockGuard(const TPreviewLockGuard&) = delete;
    TPreviewLockGuard& operator=(const TPreviewLockGuard&) = delete;

private:
    IGisMapViewer* FViewer;
};

// Clears away what a failed save may have left. For "out/dem.v2.png" that is the file itself,
// "out/dem.v2.png.aux.xml" and "out/dem.v2" with each world file extension. Files that do not
// exist are passed over.
void RemoveGridFiles(const QString& FileName)
{
    QFile::remove(FileName);
    QFile::remove(FileName + QStringLiteral(".aux.xml"));
    // The world file of an image that failed (GDAL names it ".wld").
    const QFileInfo info(FileName);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const char* ext : {".pgw", ".jgw", ".wld"})
        QFile::remove(stem + QLatin1String(ext));
}

}  // namespace

// The extent in the layer's own coordinates, nullopt without a layer. The kind decides the cast,
// so a new kind needs its own case here or it counts as having no extent.
std::optional<QRectF> GeneratorLayerExtent(const TGisLayer* ALayer)
{
    if (!ALayer) return std::nullopt;
    switch (ALayer->Kind()) {
    case TGisLayerKind::Vector: return static_cast<const TGisVectorLayer*>(ALayer)->Extent();
    case TGisLayerKind::Raster: return static_cast<const TGisRasterLayer*>(ALayer)->Extent();
    case TGisLayerKind::Grid: return static_cast<const TGisGridLayer*>(ALayer)->Extent();
    }
    return std::nullopt;
}

void TYClass_RUZA_GeneratorAbstract::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_GeneratorAbstract::InitRuntime()
{
    inherited::InitRuntime();
    // Receiver of the progress and final calls that a task queues. They run in the thread this
    // object belongs to, and Qt drops those still waiting when it is destroyed.
    FContext = std::make_unique<QObject>();
}

// The order matters: stop the task, drop its queued calls, take the layers out of the viewer, then
// free them.
void TYClass_RUZA_GeneratorAbstract::DoneRuntime()
{
    // A task still working would write into layers freed below.
    if (FTaskState) FTaskState->Cancelled.store(true);
    // Waiting here cannot block on the progress and final calls, because the task queues them
    // without waiting for an answer.
    if (FFuture.isValid()) FFuture.waitForFinished();
    FContext.reset();  // drops final steps still queued
    SetPreviewGIS(nullptr);
    FOwnedLayers.clear();
    inherited::DoneRuntime();
}

// Moves the owned layers from the old viewer to the new one; ownership stays here. Pass null
// before a viewer is destroyed, since only the plain pointer is kept.
void TYClass_RUZA_GeneratorAbstract::SetPreviewGIS(IGisMapViewer* Value)
{
    if (FPreviewGIS == Value) return;
    if (FPreviewGIS)
        for (auto& [name, layer] : FOwnedLayers)
            FPreviewGIS->Layers().Remove(layer.get());
    FPreviewGIS = Value;
    if (FPreviewGIS)
        for (auto& [name, layer] : FOwnedLayers)
            FPreviewGIS->Layers().Add(layer.get());
}

// The code of the map settings goes first, then that of the map's view. 0 means that no system is
// known.
int TYClass_RUZA_GeneratorAbstract::ParentMapEPSG() const
{
    if (!FParentMap) return 0;
    // Another implementation of the map interface has no settings to ask and falls through to its
    // view.
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(FParentMap))
        if (const TYClass_RUZA_MapSettings* settings = map->MapSettings())
            if (settings->EPSGCode() != 0) return int(settings->EPSGCode());
    if (IGisMapViewer* view = FParentMap->GISView()) return view->Viewport().EPSG();
    return 0;
}

void TYClass_RUZA_GeneratorAbstract::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    if (!ALayer) return;
    MapPreview_InitByMap(ALayer->ParentMap());
}

void TYClass_RUZA_GeneratorAbstract::MapPreview_InitByMap(IQuarvoRUZAMap* AMap)
{
    // Without a map the former parent map stays.
    if (!AMap) return;
    FParentMap = AMap;
    const int code = ParentMapEPSG();
    // An unknown system (0) leaves the viewport's own code alone. The viewer has to be set
    // beforehand to receive the code.
    if (FPreviewGIS && code != 0) FPreviewGIS->Viewport().SetEPSG(code);
}

// An empty hint is the permission to run, so a generator states its conditions once, in
// CanExecuteHint, and the reason shown cannot differ from the one checked.
bool TYClass_RUZA_GeneratorAbstract::CanExecute()
{
    return CanExecuteHintText().isEmpty();
}

QString TYClass_RUZA_GeneratorAbstract::CanExecuteHintText()
{
    QString text;
    CanExecuteHint(text);
    return text;
}

// Returns at once. The work ends when its body or GDALProgress next looks at the flag, and the
// final step still comes, with Cancelled true.
void TYClass_RUZA_GeneratorAbstract::DoCancel()
{
    if (FTaskState && FTaskActive.load()) FTaskState->Cancelled.store(true);
}

bool TYClass_RUZA_GeneratorAbstract::TaskActive() const
{
    return FTaskActive.load();
}

// A finished future is not the end of the task: FTaskActive falls only in the queued final step,
// which is delivered here by hand. Call it in the thread of the context object, as Qt sends posted
// events only for objects of the calling thread. The 100 passes bound the loop should a final step
// start further tasks.
void TYClass_RUZA_GeneratorAbstract::WaitForTask()
{
    if (FFuture.isValid()) FFuture.waitForFinished();
    // The final step is queued on the context object of this thread.
    for (int i = 0; i < 100 && FTaskActive.load(); ++i)
        QCoreApplication::sendPostedEvents(FContext.get());
}

// Checks and sets the flag in one step, so of two callers only one gets true. That one has to
// clear FRunning at the end, after an error as well, or later runs are refused.
bool TYClass_RUZA_GeneratorAbstract::BeginRun()
{
    bool expected = false;
    return FRunning.compare_exchange_strong(expected, true);
}

// Progress callback for GDAL, called in the thread that does the work. Arg is the task's state or
// null; FALSE tells GDAL to stop.
int TYClass_RUZA_GeneratorAbstract::GDALProgress(double Complete, const char* Message, void* Arg)
{
    Q_UNUSED(Message);
    auto* state = static_cast<TTaskState*>(Arg);
    if (!state) return TRUE;
    if (state->Cancelled.load()) return FALSE;
    const int percent = int(std::clamp(Complete, 0.0, 1.0) * 100.0);
    // An event is queued only when the whole percent changes: 0.421, 0.428 and 0.431 give 42, 42
    // and 43 and thus two events. Otherwise a long GDAL run could flood the event queue.
    if (state->LastPercent.exchange(percent) != percent && state->Context) {
        // The state lives as long as the owner's future: the owner waits for
        // the task before it goes, and the queued call dies with the context.
        QPointer<QObject> context(state->Context);
        TYClass_RUZA_GeneratorAbstract* owner = state->Owner;
        QMetaObject::invokeMethod(
            state->Context,
            [context, owner, percent] {
                if (!context || !owner || !owner->OnBusyEvent) return;
                // The handler runs in the context's thread and can ask for a stop; the task
                // notices it at its next look at the flag.
                bool abort = false;
                owner->OnBusyEvent(percent, 100, abort);
                if (abort) owner->DoCancel();
            },
            Qt::QueuedConnection);
    }
    return TRUE;
}

// Runs Body on a pool thread and then Final in the context's thread. Returns false, calling
// neither, while another task is active. Body must not touch the viewer or other objects bound to
// the user interface thread; that belongs into Final.
bool TYClass_RUZA_GeneratorAbstract::StartTask(
    std::function<bool(TTaskState&)> Body, std::function<void(bool Cancelled, const QString& Error)> Final)
{
    bool expected = false;
    if (!FTaskActive.compare_exchange_strong(expected, true)) return false;
    if (!FContext) FContext = std::make_unique<QObject>();
    // The last worker may still be returning after it has queued its final step, so its future is
    // awaited before it is replaced.
    if (FFuture.isValid()) FFuture.waitForFinished();
    auto state = std::make_shared<TTaskState>();
    state->Context = FContext.get();
    state->Owner = this;
    // Kept for DoCancel and DoneRuntime. The worker holds its own share, so the state outlives a
    // replacement of this pointer.
    FTaskState = state;
    QPointer<QObject> context(FContext.get());
    FFuture = QtConcurrent::run([this, state, context, Body = std::move(Body), Final = std::move(Final)] {
        bool ok = false;
        QString error;
        // An exception leaving this function would come out of waitForFinished instead, for
        // example in DoneRuntime. It is turned into a text for Final.
        try {
            ok = Body(*state);
        } catch (const std::exception& E) {
            error = QString::fromUtf8(E.what());
        } catch (...) {
            error = GetResString(1686);
        }
        // False from Body without an error text counts as cancelled. Final thus sees success as
        // (false, ""), a failure as (false, text) and a stop as true, even if an error came along
        // with it.
        const bool cancelled = state->IsCancelled() || (!ok && error.isEmpty());
        if (!context) return;
        QMetaObject::invokeMethod(
            context.data(),
            [this, context, cancelled, error, Final] {
                if (!context) return;
                // Cleared before Final, so that Final can start the next task itself.
                FTaskActive.store(false);
                Final(cancelled, error);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// ---- Preview layers ---------------------------------------------------------------------------

TGisLayer* TYClass_RUZA_GeneratorAbstract::PreviewLayer(const QString& AName) const
{
    // With a viewer its stack decides, which may also hold layers that are not owned here. Without
    // one the owned layers are searched, regardless of case.
    if (FPreviewGIS) return FPreviewGIS->Layers().LayerByName(AName);
    for (const auto& [name, layer] : FOwnedLayers)
        if (name.compare(AName, Qt::CaseInsensitive) == 0) return layer.get();
    return nullptr;
}

// Takes the layer out of the stack before freeing it. A layer that is not owned here only leaves
// the stack.
void TYClass_RUZA_GeneratorAbstract::PreviewRemoveLayer(const QString& AName)
{
    TGisLayer* layer = PreviewLayer(AName);
    if (!layer) return;
    if (FPreviewGIS) FPreviewGIS->Layers().Remove(layer);
    for (auto it = FOwnedLayers.begin(); it != FOwnedLayers.end(); ++it)
        if (it->second.get() == layer) {
            // The iterator is invalid after the erase, so the loop has to end here.
            FOwnedLayers.erase(it);
            break;
        }
}

// Takes ownership and replaces a layer of the same name. The returned pointer holds until the
// layer is removed or replaced or the runtime ends.
TGisLayer* TYClass_RUZA_GeneratorAbstract::PreviewAddLayer(std::unique_ptr<TGisLayer> ALayer,
                                                           const TGisLayerStyle* AStyle)
{
    if (!ALayer) return nullptr;
    const QString name = ALayer->Name();
    // Must come before the assignment below, which would free an old layer of this name while the
    // viewer still points to it.
    PreviewRemoveLayer(name);
    TGisLayer* layer = ALayer.get();
    FOwnedLayers[name] = std::move(ALayer);
    if (FPreviewGIS) FPreviewGIS->Layers().Add(layer, AStyle ? *AStyle : TGisLayerStyle());
    return layer;
}

// The extent in the system AEPSG. It stays untransformed when either system is unknown (0) or both
// are the same; nullopt means no extent or a failed transformation.
std::optional<QRectF> GeneratorExtentIn(const TGisLayer* ALayer, int AEPSG)
{
    std::optional<QRectF> extent = GeneratorLayerExtent(ALayer);
    // The missing extent is tested first, which also keeps a null layer from being asked for its
    // code.
    if (!extent || AEPSG == 0 || ALayer->EPSG() == 0 || TGisCrsRegistry::SameSystem(AEPSG, ALayer->EPSG()))
        return extent;
    OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(ALayer->EPSG(), AEPSG);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A straight edge can bend in the other system, so 21 points along each edge are transformed
    // as well; the corners alone could cut off a bulge. In these rectangles top() is the smallest
    // Y and bottom() the largest.
    if (!t || !t->TransformBounds(extent->left(), extent->top(), extent->right(), extent->bottom(), &x0, &y0,
                                  &x1, &y1, 21))
        return std::nullopt;
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

// The union of the layers' extents in the viewport's system. Layers without an extent there are
// left out, and nullopt is returned when none remains.
std::optional<QRectF> GeneratorViewerExtent(IGisMapViewer* AViewer)
{
    if (!AViewer) return std::nullopt;
    std::optional<QRectF> all;
    const TGisLayerStack& stack = AViewer->Layers();
    const int code = AViewer->Viewport().EPSG();
    for (int i = 0; i < stack.Count(); ++i)
        if (const std::optional<QRectF> extent = GeneratorExtentIn(stack.At(i).Layer, code))
            all = all ? all->united(*extent) : *extent;
    return all;
}

std::optional<QRectF> TYClass_RUZA_GeneratorAbstract::PreviewFullExtent() const
{
    return GeneratorViewerExtent(FPreviewGIS);
}

void TYClass_RUZA_GeneratorAbstract::PreviewFullExtentZoom()
{
    if (const std::optional<QRectF> extent = PreviewFullExtent()) PreviewSetExtent(*extent);
}

// Only an extent without width and height is widened: a point at (500, 200) shows 499 to 501 by
// 199 to 201. A level line, 100 wide and 0 high, is passed on as it is.
void TYClass_RUZA_GeneratorAbstract::PreviewSetExtent(const QRectF& AExtent)
{
    if (!FPreviewGIS) return;
    QRectF extent = AExtent;
    // A single point has no size: show a small square around it.
    if (extent.width() <= 0 && extent.height() <= 0) extent.adjust(-1, -1, 1, 1);
    FPreviewGIS->Viewport().SetExtent(extent);
    FPreviewGIS->InvalidateMap();
}

// Builds a new layer from the source's features. With a field name only that field is copied and
// used as the label; an unknown name gives a copy without fields. ACount is the number of features
// copied, those without a geometry included.
TGisVectorLayer* TYClass_RUZA_GeneratorAbstract::PreviewAddVectorCopy(const TGisVectorLayer* ASource,
                                                                      const QString& AName, int& ACount,
                                                                      const QString& AFieldName,
                                                                      const TGisLayerStyle* AStyle)
{
    ACount = 0;
    TPreviewLockGuard lock(FPreviewGIS);
    // Done before the source is checked, so a missing source also clears the old copy from the
    // preview.
    PreviewRemoveLayer(AName);
    auto copy = std::make_unique<TGisVectorLayer>(AName);
    if (!ASource) return nullptr;
    // A system without an EPSG code can only be handed over as the CRS object.
    if (ASource->EPSG() != 0)
        copy->SetEPSG(ASource->EPSG());
    else if (ASource->Crs())
        copy->SetCrs(ASource->Crs());
    // Source field index -> copy field index.
    std::vector<std::pair<int, int>> fields;
    if (AFieldName.isEmpty()) {
        for (int i = 0; i < ASource->FieldCount(); ++i)
            fields.emplace_back(i, copy->AddField(*ASource->Field(i)));
    } else if (const int at = ASource->FindField(AFieldName); at >= 0) {
        // The indices differ between the layers: if the field is number 3 in the source, it
        // becomes number 0 here and the pair is (3, 0).
        fields.emplace_back(at, copy->AddField(*ASource->Field(at)));
    }
    ASource->ForEach([&](qint64, OGRFeature& Feature) {
        std::unique_ptr<OGRFeature> feature = copy->NewFeature();
        // SetGeometry stores a clone, so the source feature keeps its own geometry. Null fields
        // are skipped below and stay unset instead of turning into 0 or an empty text.
        if (const OGRGeometry* geometry = Feature.GetGeometryRef()) feature->SetGeometry(geometry);
        for (const auto& [from, to] : fields)
            if (Feature.IsFieldSetAndNotNull(from)) feature->SetField(to, Feature.GetRawFieldRef(from));
        copy->AddFeature(std::move(feature));
        ++ACount;
        return true;
    });
    TGisLayerStyle style = AStyle ? *AStyle : TGisLayerStyle();
    if (!AFieldName.isEmpty() && !fields.empty()) {
        style.SetValue(QString(), QStringLiteral("Label.Field"), copy->FieldName(fields.front().second));
    }
    auto* result = static_cast<TGisVectorLayer*>(PreviewAddLayer(std::move(copy), &style));
    if (FPreviewGIS) FPreviewGIS->InvalidateMap();
    return result;
}

TGisVectorLayer* TYClass_RUZA_GeneratorAbstract::CopyLayerToPreview(TYClass_RUZA_LayerElementar* ASource,
                                                                    const QString& AName, int& ACount,
                                                                    const QString& AFieldName)
{
    // Set before the early return, so the caller can rely on 0. Without a source layer an earlier
    // copy stays in the preview.
    ACount = 0;
    if (!ASource) return nullptr;
    const TGisVectorLayer* source = ASource->AsVectorLayer();
    std::optional<TGisLayerStyle> style;
    // The copy looks like its original when that has kit parameters, one per line; otherwise it
    // gets the default style.
    if (const TRUZAKitLayer* kit = ASource->KitLayer())
        style = TGisLayerStyle::Parse(kit->Params.join(QLatin1Char('\n')));
    return PreviewAddVectorCopy(source, AName, ACount, AFieldName, style ? &*style : nullptr);
}

TGisRasterLayer* TYClass_RUZA_GeneratorAbstract::PreviewAddPixelCopy(const TGisRasterLayer* ASource,
                                                                     const QString& AName,
                                                                     const TGisLayerStyle* AStyle)
{
    // The copy opens the same file again instead of duplicating pixels, so a raster without a file
    // cannot be copied.
    if (!ASource || ASource->FileName().isEmpty()) return nullptr;
    TPreviewLockGuard lock(FPreviewGIS);
    std::unique_ptr<TGisRasterLayer> copy = TGisLayerFactory::OpenRaster(ASource->FileName());
    // PreviewAddLayer files the layer under its name, so the name has to be set first.
    copy->SetName(AName);
    copy->SetFileName(ASource->FileName());
    // A file without a georeference of its own takes the system that was assigned to the source.
    if (copy->EPSG() == 0 && ASource->EPSG() != 0) copy->SetEPSG(ASource->EPSG());
    return static_cast<TGisRasterLayer*>(PreviewAddLayer(std::move(copy), AStyle));
}

TGisRasterLayer* TYClass_RUZA_GeneratorAbstract::PreviewAddOSMLayer()
{
    QuarvoPtr<TYClass_RUZA_TMSConfig> config = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    config->InitOSMDefaults();
    const QByteArray xml = config->ServiceConfigString().toUtf8();
    const char* const drivers[] = {"WMS", nullptr};
    TGisErrorScope scope;
    // Opened before the preview is touched: if the service cannot be opened, the layers stay as
    // they are and null is returned. The driver list keeps GDAL from trying other drivers on the
    // XML.
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(xml.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    if (!dataset) return nullptr;
    TPreviewLockGuard lock(FPreviewGIS);
    auto layer = std::make_unique<TGisRasterLayer>(std::move(dataset), config->ServiceName());
    return static_cast<TGisRasterLayer*>(PreviewAddLayer(std::move(layer)));
}

// Writes a grid or raster layer, cut to AExtent if that is valid; a missing layer writes nothing.
// After an error the partial output is removed and the exception goes on to the caller.
void TYClass_RUZA_GeneratorAbstract::SavePreviewPixelLayer(const QString& AFileName,
                                                           const QString& ALayerName, const QRectF& AExtent)
{
    TGisLayer* layer = PreviewLayer(ALayerName);
    if (!layer) return;
    try {
        if (layer->Kind() == TGisLayerKind::Grid) {
            const auto& grid = static_cast<const TGisGridLayer&>(*layer);
            // The cells within the extent, at the grid's own resolution.
            const TGisGeoTransform& g = grid.GeoTransform();
            int c0 = 0, r0 = 0, c1 = grid.Columns(), r1 = grid.Rows();
            // Cells are only cut out when columns run east and rows run south; otherwise the whole
            // grid is saved.
            if (AExtent.isValid() && g[1] > 0 && g[5] < 0) {
                // Cells touched by the extent are taken whole. With an origin of 1000 and cells of
                // 10, left 1025 gives floor(2.5) = 2 and right 1060 gives 6, so columns 2 to 5.
                // The 1e-9 keeps rounding noise on a cell border from adding a column.
                c0 = std::clamp(int(std::floor((AExtent.left() - g[0]) / g[1] + 1e-9)), 0, grid.Columns());
                c1 = std::clamp(int(std::ceil((AExtent.right() - g[0]) / g[1] - 1e-9)), c0, grid.Columns());
                // Rows count from the north, so the first comes from bottom(), the largest Y: with
                // a top edge of 2000 and g[5] = -10, 1980 gives row 2.
                r0 = std::clamp(int(std::floor((AExtent.bottom() - g[3]) / g[5] + 1e-9)), 0, grid.Rows());
                r1 = std::clamp(int(std::ceil((AExtent.top() - g[3]) / g[5] - 1e-9)), r0, grid.Rows());
            }
            if (c1 - c0 == grid.Columns() && r1 - r0 == grid.Rows()) {
                grid.SaveToFile(AFileName);
            } else {
                // An extent beside the grid leaves no cells; the part then still has one column or
                // row, and the loop bounds keep it from reading past the grid.
                TGisGridLayer part(std::max(c1 - c0, 1), std::max(r1 - r0, 1), grid.Name());
                for (int r = r0; r < r0 + part.Rows() && r < grid.Rows(); ++r)
                    for (int c = c0; c < c0 + part.Columns() && c < grid.Columns(); ++c)
                        part.SetValue(c - c0, r - r0, grid.Value(c, r));
                // The origin moves with the first cell: 1000 + 2 * 10 = 1020 for column 2. Without
                // this the part would lie at the corner of the whole grid.
                part.SetGeoTransform({g[0] + c0 * g[1], g[1], 0, g[3] + r0 * g[5], 0, g[5]});
                part.SetNoData(grid.NoData());
                if (grid.Crs()) part.SetCrs(grid.Crs());
                part.SaveToFile(AFileName);
            }
        } else if (layer->Kind() == TGisLayerKind::Raster) {
            const auto& raster = static_cast<const TGisRasterLayer&>(*layer);
            TGisErrorScope scope;
            QStringList args{QStringLiteral("-of"), QStringLiteral("GS7BG")};
            // The type by the extension; a PNG or JPEG gets a world file, the
            // georeference other programs read beside such images.
            if (AFileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
                args = {QStringLiteral("-of"), QStringLiteral("PNG"), QStringLiteral("-co"),
                        QStringLiteral("WORLDFILE=YES")};
            else if (AFileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
                     AFileName.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
                args = {QStringLiteral("-of"), QStringLiteral("JPEG"), QStringLiteral("-co"),
                        QStringLiteral("WORLDFILE=YES")};
            else if (!AFileName.endsWith(QLatin1String(".grd"), Qt::CaseInsensitive))
                args = {QStringLiteral("-of"), QStringLiteral("GTiff")};
            // GDAL wants upper left, then lower right. The largest Y is bottom() here, hence its
            // place before top(). 17 digits bring a double through the text unchanged.
            if (AExtent.isValid())
                args << QStringLiteral("-projwin") << QString::number(AExtent.left(), 'g', 17)
                     << QString::number(AExtent.bottom(), 'g', 17)
                     << QString::number(AExtent.right(), 'g', 17) << QString::number(AExtent.top(), 'g', 17);
            std::vector<QByteArray> bytes;
            for (const QString& a : args)
                bytes.push_back(a.toUtf8());
            std::vector<char*> argv;
            // The argument list holds plain pointers into bytes, so bytes must stay alive and
            // unchanged until the options are built.
            for (QByteArray& b : bytes)
                argv.push_back(b.data());
            argv.push_back(nullptr);
            GDALTranslateOptions* options = GDALTranslateOptionsNew(argv.data(), nullptr);
            const QByteArray name = AFileName.toUtf8();
            int usageError = 0;
            GDALDatasetH out = GDALTranslate(name.constData(), raster.Dataset(), options, &usageError);
            GDALTranslateOptionsFree(options);
            // Closing writes out what is still buffered, and an error may show up only then. The
            // failure check therefore comes after it.
            if (out) GDALClose(out);
            if (!out || scope.HasFailure())
                throw EQuarvoError::CreateResFmt(1709,
                                                 {AFileName + QLatin1Char('\n') + scope.Texts().join('\n')});
        }
    } catch (...) {
        RemoveGridFiles(AFileName);
        throw;
    }
}

// Writes a vector layer in its own system; a missing layer or one of another kind writes nothing.
void TYClass_RUZA_GeneratorAbstract::ExportPreviewLayer(const QString& AFileName, const QString& ALayerName)
{
    TGisLayer* layer = PreviewLayer(ALayerName);
    if (!layer || layer->Kind() != TGisLayerKind::Vector) return;
    const auto& vector = static_cast<const TGisVectorLayer&>(*layer);
    TGisLayerFactory::WriteVector(vector, AFileName, vector.EPSG());
    // Appended to the full name: "bodies.shp" gives "bodies.shp.fld".
    const QString companion = AFileName + QStringLiteral(".fld");
    if (QFile::exists(companion)) QFile::remove(companion);
}

// The extent cuts only grids and rasters; a vector layer is written whole.
void TYClass_RUZA_GeneratorAbstract::ExportPreviewLayer(const QString& AFileName, const QString& ALayerName,
                                                        const QRectF& AExtent)
{
    const TGisLayer* layer = PreviewLayer(ALayerName);
    if (!layer) return;
    if (layer->Kind() == TGisLayerKind::Vector)
        ExportPreviewLayer(AFileName, ALayerName);
    else
        SavePreviewPixelLayer(AFileName, ALayerName, AExtent);
}

// The style is kept in the viewer's stack and not with the owned layer, so without a viewer the
// text is empty, as it is for an unknown name.
QString TYClass_RUZA_GeneratorAbstract::GetPreviewLayerParams(const QString& ALayerName) const
{
    if (!FPreviewGIS) return QString();
    const TGisLayerStack& stack = FPreviewGIS->Layers();
    const int at = stack.IndexOfName(ALayerName);
    return at < 0 ? QString() : stack.At(at).Style.Text();
}
