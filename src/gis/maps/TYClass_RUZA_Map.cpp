/*
 * Builds a stored map into a viewer, draws it onto graphic pages and answers questions about its
 * layers, load errors, extent and units. RenderMap starts the layers' builds and counts their
 * reports; the last report puts the viewer's stack in order, forms the layer groups and announces
 * the map as loaded. A page map goes through PrepareForDocumentItem, which builds into a hidden
 * viewer when none is set, and DrawQuarvoClass then renders the visible part, through a screen
 * buffer if asked. Layers are joined to the viewer's kit layers by pointer, and groups hold kit
 * layer names. With an application running, reports from worker threads are queued to its thread,
 * so the counters need no lock.
 */
#include "gis/maps/TYClass_RUZA_Map.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TADC_RUZAMapInfo.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QThread>

#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_RUZA_Map)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Map)

namespace {

// First line of the stored groups text, which SetText demands. With another header, texts stored
// so far would be refused and BuildLayerGroups would fall back to a single group.
constexpr auto kGroupsHeader = "QuarvoLayerGroups 1";

// The hidden viewer a map drawn on a graphic page owns: a viewport and a
// stack, nothing on the screen.
class TLayoutViewer : public IGisMapViewer {
public:
    // The size only gives the viewport something valid to start with. RenderPart makes its own
    // viewport from the page rectangle and takes just the coordinate system from this one.
    TLayoutViewer() { FViewport.SetSize(QSize(100, 100)); }
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override {}
    QRect GetGISClientRect() const override { return QRect(QPoint(0, 0), FViewport.Size()); }

private:
    TGisViewport FViewport;
    TGisLayerStack FStack;
};

// A text of one line: group names and captions never break the form.
QString OneLine(QString Text)
{
    Text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return Text;
}

// The tolerance grows with the smaller value but never falls below 1e-12. Two coordinates near
// 5,000,000 may differ by 0.000005, two near zero only by 1e-12.
bool SameWithin(double A, double B)
{
    const double tolerance = std::max(1e-12 * std::min(std::fabs(A), std::fabs(B)), 1e-12);
    return std::fabs(A - B) <= tolerance;
}

// Decides in DrawQuarvoClass whether the screen buffer still shows the wanted part. Extents are
// computed anew for each draw, so an exact comparison could miss on rounding alone.
bool SameExtent(const TGisExtent& A, const TGisExtent& B)
{
    return SameWithin(A.XMin, B.XMin) && SameWithin(A.YMin, B.YMin) && SameWithin(A.XMax, B.XMax) &&
           SameWithin(A.YMax, B.YMax);
}

// The layer's extent in the view's system: its corners and edge middles
// transformed (a system the view cannot reach gives none).
std::optional<QRectF> ExtentInView(const TGisLayer& Layer, int ViewEPSG)
{
    std::optional<QRectF> extent;
    if (const auto* vector = dynamic_cast<const TGisVectorLayer*>(&Layer))
        extent = vector->Extent();
    else if (const auto* raster = dynamic_cast<const TGisRasterLayer*>(&Layer))
        extent = raster->Extent();
    else if (const auto* grid = dynamic_cast<const TGisGridLayer*>(&Layer))
        extent = grid->Extent();
    // A layer of another kind, or one that reports no extent, ends here and takes no part in the
    // map's extent.
    if (!extent) return extent;
    return TYClass_RUZA_Map::RectInView(*extent, Layer.EPSG(), ViewEPSG);
}

}  // namespace

// Gives the bounding box of the transformed rectangle. A code of 0 on either side means the system
// is unknown, and the rectangle comes back unchanged, as it does when both codes are equal.
std::optional<QRectF> TYClass_RUZA_Map::RectInView(const QRectF& Rect, int LayerEPSG, int ViewEPSG)
{
    if (LayerEPSG == 0 || ViewEPSG == 0 || LayerEPSG == ViewEPSG) return Rect;
    OGRCoordinateTransformation* transformation =
        TGisCrsRegistry::Instance().Transformation(LayerEPSG, ViewEPSG);
    if (!transformation) return std::nullopt;
    const QRectF r = Rect;
    // The points are the four corners, then the middles of the top, bottom, left and right edges.
    // A straight edge can become a curve in the other system, and corners alone would miss its
    // bulge. The two arrays belong together index by index.
    double x[8] = {r.left(),       r.right(),      r.left(), r.right(),
                   r.center().x(), r.center().x(), r.left(), r.right()};
    double y[8] = {r.top(), r.top(),    r.bottom(),     r.bottom(),
                   r.top(), r.bottom(), r.center().y(), r.center().y()};
    int ok[8] = {};
    if (!transformation->Transform(8, x, y, nullptr, ok)) return std::nullopt;
    // The bounds start inverted, so the first good point sets all four of them.
    double x1 = std::numeric_limits<double>::infinity(), y1 = x1, x2 = -x1, y2 = -x1;
    for (int i = 0; i < 8; ++i) {
        // A point outside the range of the projection is left out; the box is then formed from the
        // others.
        if (!ok[i]) continue;
        x1 = std::min(x1, x[i]);
        x2 = std::max(x2, x[i]);
        y1 = std::min(y1, y[i]);
        y2 = std::max(y2, y[i]);
    }
    // If no point succeeded, the bounds are still infinite and inverted, and the test fails. That
    // gives no extent instead of an endless one.
    if (!(x1 <= x2 && y1 <= y2)) return std::nullopt;
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// ---- Layer groups ---------------------------------------------------------------------------

TRUZALayerGroup& TRUZALayerGroups::Add(const QString& Name, const QString& Caption)
{
    // Line breaks and tabs are the separators of the stored text, so they are taken out of name
    // and caption here. The returned reference points into a vector and holds only until the next
    // group is added or removed.
    FGroups.push_back({OneLine(Name), OneLine(Caption), {}});
    return FGroups.back();
}

// Compares names exactly, with case. If a layer stands in several groups, the first group wins;
// null means it is in none. The pointer is valid only until the list of groups changes.
const TRUZALayerGroup* TRUZALayerGroups::GroupOfLayer(const QString& LayerName) const
{
    for (const TRUZALayerGroup& group : FGroups)
        if (group.Layers.contains(LayerName)) return &group;
    return nullptr;
}

TRUZALayerGroup* TRUZALayerGroups::GroupByName(const QString& Name)
{
    for (TRUZALayerGroup& group : FGroups)
        if (group.Name == Name) return &group;
    return nullptr;
}

// Takes the name out of every group, including repeats. A group left without layers stays in the
// list.
void TRUZALayerGroups::RemoveLayer(const QString& LayerName)
{
    for (TRUZALayerGroup& group : FGroups)
        group.Layers.removeAll(LayerName);
}

// Removes the first group of that name together with its list of layer names; the layers
// themselves are not touched. False means there was no such group.
bool TRUZALayerGroups::DeleteGroup(const QString& Name)
{
    const auto it = std::find_if(FGroups.begin(), FGroups.end(),
                                 [&](const TRUZALayerGroup& Group) { return Group.Name == Name; });
    if (it == FGroups.end()) return false;
    FGroups.erase(it);
    return true;
}

QStringList TRUZALayerGroups::Captions() const
{
    QStringList result;
    for (const TRUZALayerGroup& group : FGroups)
        result << group.Caption;
    return result;
}

// Writes the form SetText reads: the header, then each group followed by its layers. A group "A"
// with caption "Wells" and layer "north" gives the header, "group A", a tab and "Wells", and then
// "layer north". No groups give an empty text, which GetCurrentMapSettingsFromGIS takes as nothing
// to store.
QString TRUZALayerGroups::Text() const
{
    if (FGroups.empty()) return QString();
    QStringList lines{QString::fromLatin1(kGroupsHeader)};
    for (const TRUZALayerGroup& group : FGroups) {
        lines << QStringLiteral("group ") + group.Name + QLatin1Char('\t') + group.Caption;
        for (const QString& layer : group.Layers)
            lines << QStringLiteral("layer ") + OneLine(layer);
    }
    return lines.join(QLatin1Char('\n'));
}

// The old groups are dropped first and the new ones are gathered in a local list, so a refused
// text leaves no groups at all, never half of them. BuildLayerGroups relies on this when it adds
// its own group after a refusal.
bool TRUZALayerGroups::SetText(const QString& Text)
{
    FGroups.clear();
    const QStringList lines = Text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String(kGroupsHeader)) return false;
    std::vector<TRUZALayerGroup> groups;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        // The split is at line feeds only, so text with Windows line ends still carries a carriage
        // return, which would become part of the last name.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1String("group "))) {
            const QString rest = line.mid(6);
            // In "group A", tab, "Wells" the rest after the prefix has its tab at 1, giving name
            // "A" and caption "Wells". Without a tab the whole rest serves as both.
            const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
            groups.push_back({tab < 0 ? rest : rest.left(tab), tab < 0 ? rest : rest.mid(tab + 1), {}});
        } else if (line.startsWith(QLatin1String("layer ")) && !groups.empty()) {
            // A layer belongs to the group line before it. A layer line ahead of the first group
            // falls to the branch below, which refuses the whole text, as does any unknown line.
            groups.back().Layers << line.mid(6);
        } else {
            return false;
        }
    }
    FGroups = std::move(groups);
    return true;
}

// ---- The map ------------------------------------------------------------------------------

void TYClass_RUZA_Map::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_Map::InitRuntime()
{
    inherited::InitRuntime();
    // Shared with the reports that worker threads queue: they hold it weakly and look at it before
    // they touch the map.
    FAlive = std::make_shared<bool>(true);
    FMapSearchQuery = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSearchQuery>();
    FMapSearchQuery->SetParentMap(this);
}

void TYClass_RUZA_Map::DoneRuntime()
{
    // Cleared before anything is freed. A queued report may run while the flag object still
    // exists, so it checks the value as well as the pointer.
    if (FAlive) *FAlive = false;
    // The query keeps pointers into the layers: it goes first.
    FMapSearchQuery.reset();
    FCacheDatabase.reset();
    // The documents' local files go with the session.
    FDocumentFolder.reset();
    // The editor's layers leave the viewer before they are freed.
    if (FGISView)
        for (const auto& layer : FEditorLayers)
            FGISView->Layers().Remove(layer.get());
    // The loop above uses the raw pointers of these layers to take them out of the viewer's stack;
    // freeing them earlier would leave the stack with dangling entries.
    FEditorLayers.clear();
    FPrint_MapSelection.clear();
    // The layers (children) are freed before the run-time state: the hidden
    // viewer of a page outlives their kit layers.
    if (FGISView == FOwnViewer.get()) FGISView = nullptr;
    // If the map was drawn in its own viewer, the borrowed pointer has just been set to null, so
    // nothing can reach the viewer through it. A viewer passed in from outside is not freed here.
    FOwnViewer.reset();
    FRenderer.reset();
    inherited::DoneRuntime();
}

QString TYClass_RUZA_Map::GetUserClassName() const
{
    // The name of the page item is used once the map is tied to one that has a name; otherwise the
    // general text from the resources.
    if (FCurrentMapADC && !FCurrentMapADC->ADC_NAME().isEmpty()) return FCurrentMapADC->ADC_NAME();
    return GetResString(4869);
}

void TYClass_RUZA_Map::GetJSONExportPropertyNames(QStringList& AList) const
{
    inherited::GetJSONExportPropertyNames(AList);
    AList << QStringLiteral("RUZA_Layers") << QStringLiteral("MapSettings");
}

void TYClass_RUZA_Map::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Only the current database and the map mode are taken over here. Viewer, renderer, groups and
    // load counters belong to one map and are built anew. A source of another class adds nothing.
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(Source)) {
        FCurrentYOMDB = map->FCurrentYOMDB;
        FMapMode = map->FMapMode;
    }
}

// ---- Stream ---------------------------------------------------------------------------------

void TYClass_RUZA_Map::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo20-QuarvoEmbeddedGISMap");
}

void TYClass_RUZA_Map::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Another identifier or a newer version raises before anything is read.
    const quint16 version = S.CheckStream(idf);
    // The version is the low byte alone: 0x0103 counts as 3. It chooses the string encoding below,
    // where 2 still reads 8-bit text and 3 reads UTF-16.
    const qint32 high = qint32(version & 0xFF);
    {
        // Maps before version 3 stored their strings as 8-bit text; the
        // guard restores the setting also when the load fails.
        const TStreamStringEncodingGuard encoding(high < 3 ? sse_SystemAnsi : sse_UTF16);
        inherited::LoadQuarvoClassFromStream(S);
    }
    // Set only after the load succeeded; if it throws, the earlier value stays.
    FInternalVersion = high;
}

void TYClass_RUZA_Map::SaveQuarvoClassToStream(TQuarvoStream& S)
{
    // NeedSave treats this flag as a reason to save, so it is cleared with each save. Otherwise a
    // thumbnail once changed would keep asking for a save when nothing else differs.
    if (TYClass_RUZA_MapSettings* settings = MapSettings())
        if (TYClass_RUZA_MapThumb* thumb = settings->MapThumb()) thumb->ResetModified();
    inherited::SaveQuarvoClassToStream(S);
}

// Saving is needed if the thumbnail changed, if there is no map to compare with, or if the
// contents differ. The cheap tests come first, and the full comparison runs only when they do not
// settle it.
bool TYClass_RUZA_Map::NeedSave(TY_Quarvo* ACompareMap)
{
    const TYClass_RUZA_MapSettings* settings = MapSettings();
    const bool thumbModified = settings && settings->MapThumb() && settings->MapThumb()->Modified();
    return thumbModified || !ACompareMap || !Compare_ClassIdenticalWith(ACompareMap);
}

// ---- Building -------------------------------------------------------------------------------

TY_Quarvo* TYClass_RUZA_Map::MapDatabase() const
{
    return FCurrentDB;
}

void TYClass_RUZA_Map::OpenCacheDatabase()
{
    // Without a database and its settings there is no connection string to derive the file name
    // from. The cache then stays null, and RenderMap tries again at the next build.
    if (!FCurrentDB || !FCurrentDB->Settings()) return;
    FCacheDatabase = std::make_unique<TMapCacheDatabase>(
        GetMapCacheFileName(FCurrentDB->Settings()->ConnectionString(), FCacheFolder));
}

std::unique_ptr<TGisVectorLayer> TYClass_RUZA_Map::CacheLookup(const TMapCacheKey& Key)
{
    // Null stands both for a cache that is not ready and for a lookup without result. RenderMap
    // hands this method to the layers only if the settings allow the cache.
    if (!FCacheDatabase || !FCacheDatabase->Ready()) return nullptr;
    return FCacheDatabase->Layer_Get(Key);
}

void TYClass_RUZA_Map::RenderMap(IGisMapViewer* AGISView, TY_Quarvo* ALegend, TEGIS_LoadMode ALoadMode)
{
    // Marks the build as running and clears the mark on every way out, also when a layer throws.
    // While it is set, GetCurrentMapSettingsFromGIS does nothing, so half-built layers cannot
    // overwrite stored settings.
    struct TInLoad {
        bool& Flag;
        explicit TInLoad(bool& F) : Flag(F) { Flag = true; }
        ~TInLoad() { Flag = false; }
    } inLoad(FMapInLoadSettings);

    if (!FCacheDatabase) OpenCacheDatabase();
    if (FCacheDatabase && FCacheDatabase->Ready()) FCacheDatabase->ReloadLayerStatistics();
    FGISView = AGISView;
    FLegend = ALegend;
    if (FGISView) {
        // The stack never owns the kit layers: clearing it frees nothing.
        FGISView->Layers().Clear();
        // The coordinate system of the previous build must not carry over. FinishBuild sets the
        // one from the settings, if there is one.
        FGISView->Viewport().SetEPSG(0);
    }
    FActiveLoaders = 0;
    FLoadedLayers = 0;
    FFinishedOnce = false;
    StartBuildTimeStamp = QDateTime::currentDateTimeUtc();
    // An invalid end time makes GetMapLoadInfos report a duration of zero until this build is
    // finished.
    FinalizeBuildTimeStamp = QDateTime();

    TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    const bool useCache = MapSettings() && MapSettings()->UseLayerCache();
    const int count = layers ? layers->Count() : 0;
    std::vector<TYClass_RUZA_LayerElementar*> started;
    for (int i = 0; i < count; ++i) {
        // Asks for placeholders too, so an item of an unknown class is built like the others and
        // shows as a failed layer instead of vanishing.
        TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i);
        if (!layer) continue;
        // Only a layer whose build starts reports: an inactive layer on a
        // page is not built and must not hold the map's completion back.
        if (FMapMode == emm_Layout && !layer->Active()) continue;
        started.push_back(layer);
    }
    // The full number must stand before the first build starts, because a layer may report from
    // inside BuildLayer. With three layers the count goes 3, 2, 1, 0 and FinalBuild runs once;
    // counting up while starting would reach zero after the first layer.
    FActiveLoaders = int(started.size());
    for (TYClass_RUZA_LayerElementar* layer : started) {
        // Both callbacks are set before BuildLayer, which may use them at once. The cache callback
        // is also cleared when the cache is off, since a layer may still hold one from an earlier
        // build.
        layer->OnLayerLoaded = [this](TYClass_RUZA_LayerElementar* loaded) { LayerLoadedHandler(loaded); };
        if (useCache)
            layer->OnRequestCacheLayer = [this](const TMapCacheKey& Key) { return CacheLookup(Key); };
        else
            layer->OnRequestCacheLayer = nullptr;
        layer->BuildLayer(ALoadMode);
    }
    FWasInitialized = true;
    // With no layer started no report will ever come, so the build is completed here. After a
    // complete load the end is announced here unless the last report did so already; FinishBuild
    // sees to it that this happens once.
    if (started.empty())
        FinalBuild();
    else if (ALoadMode == UseCompleteLoading && !FFinishedOnce)
        FinishBuild();
}

void TYClass_RUZA_Map::LayerLoadedHandler(TYClass_RUZA_LayerElementar* Layer)
{
    Q_UNUSED(Layer);
    auto step = [this]() {
        // A report that arrives when no loader is open is ignored. Otherwise the count would go
        // below zero or the build would be finished a second time.
        if (FActiveLoaders <= 0) return;
        ++FLoadedLayers;
        --FActiveLoaders;
        const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
        if (OnMapLoadProgress) OnMapLoadProgress(FLoadedLayers, layers ? layers->Count() : 0);
        if (FActiveLoaders == 0) FinalBuild();
    };
    QCoreApplication* app = QCoreApplication::instance();
    // On the application's thread, or without an application, the step runs at once, and so
    // possibly inside RenderMap's loop.
    if (!app || QThread::currentThread() == app->thread()) {
        step();
        return;
    }
    // A report from a worker waits for the user-interface thread; a map
    // freed meanwhile receives nothing.
    std::weak_ptr<bool> alive = FAlive;
    // The lambda carries the map's pointer inside step, so it must not call step before the check
    // of the flag. Queuing keeps the counters and the callbacks of the map on the application's
    // thread.
    QMetaObject::invokeMethod(
        app,
        [alive, step]() {
            if (auto flag = alive.lock(); flag && *flag) step();
        },
        Qt::QueuedConnection);
}

void TYClass_RUZA_Map::FinalBuild()
{
    // The order is fixed first, then the groups are formed. The end time is taken before
    // FinishBuild, so a listener of OnMapLoaded can already ask for the duration.
    CheckViewerOrder();
    BuildLayerGroups();
    FinalizeBuildTimeStamp = QDateTime::currentDateTimeUtc();
    FinishBuild();
}

void TYClass_RUZA_Map::FinishBuild()
{
    // Once per build: a complete load reports its last layer inside the
    // build and reaches the end of RenderMap too.
    if (FFinishedOnce) return;
    // Set before the callback, so a second call from within OnMapLoaded returns at the check
    // above.
    FFinishedOnce = true;
    const TYClass_RUZA_MapSettings* settings = MapSettings();
    // The stored system is set before listeners are told, so they see the final view. A code of 0
    // leaves the viewer's system as it is.
    if (FGISView && settings && settings->EPSGCode() != 0)
        FGISView->Viewport().SetEPSG(int(settings->EPSGCode()));
    if (OnMapLoaded) OnMapLoaded(this);
}

void TYClass_RUZA_Map::CheckViewerOrder()
{
    if (!FGISView) return;
    TGisLayerStack& stack = FGISView->Layers();
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    if (!layers) return;
    // The layers with a kit layer must stand in the viewer in collection
    // order; a layer without one (not built) has no place to compare.
    std::vector<TYClass_RUZA_LayerElementar*> built;
    // Placeholders are included here, because they too can have a kit layer in the stack.
    for (int i = 0; i < layers->Count(); ++i)
        if (TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i); layer && layer->TatukLayer())
            built.push_back(layer);
    bool inOrder = true;
    // Each built layer must stand at exactly its own position. For A, B, C in the map and A, C, B
    // in the stack, B is expected at 1 but found at 2, and the stack is refilled. Layers after the
    // last built one do not disturb the test.
    for (size_t i = 0; i < built.size() && inOrder; ++i)
        inOrder = stack.IndexOf(built[i]->TatukLayer()) == int(i);
    if (inOrder) return;
    stack.Lock();
    // Adding a layer may throw. The lock is released before the error is passed on, since a stack
    // left locked would stay so for good.
    try {
        stack.Clear();
        for (TYClass_RUZA_LayerElementar* layer : built)
            layer->AddToViewer();
    } catch (...) {
        stack.Unlock();
        throw;
    }
    stack.Unlock();
}

void TYClass_RUZA_Map::BuildLayerGroups()
{
    // Groups are derived anew for each build, either from the stored text or from the layers that
    // were really built.
    FLayerGroups.Clear();
    const QString text = MapSettings() ? MapSettings()->Hierarchy() : QString();
    if (!text.isEmpty() && FLayerGroups.SetText(text)) return;
    // No groups stored, or a text of an older program that cannot be read:
    // every layer in the one group "All layers".
    const QString all = GetResString(4998);
    // A refused text has left the list empty, so this is its only group. The reference stays valid
    // below because no further group is added while the layer names are filled in. Those are the
    // names of the kit layers, not the display names.
    TRUZALayerGroup& group = FLayerGroups.Add(all, all);
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (int i = 0; i < layers->Count(); ++i)
            if (TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i);
                layer && layer->TatukLayer())
                group.Layers << layer->TatukLayer()->Name();
}

void TYClass_RUZA_Map::GetCurrentMapSettingsFromGIS(TEGIS_ControlStatusModes RefreshModes)
{
    // Before the first build there is nothing to read back, and during a build the viewer does not
    // yet show the stored state. Copying then would replace good settings with passing ones.
    if (!FWasInitialized || FMapInLoadSettings) return;
    TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    // Loop skips items of unknown classes, whose stored form must stay as it is. Layers without a
    // kit layer keep their stored parameters.
    if ((RefreshModes & ControlStatus(scs_AllLayers)) && layers)
        for (TYClass_RUZA_LayerElementar* layer : layers->Loop(lt_ALL))
            if (layer->KitLayer()) layer->GetLayerParamsFromGIS();
    if (RefreshModes & ControlStatus(scs_ActiveLayer))
        if (TYClass_RUZA_LayerElementar* active = GetActiveQuarvoLayer(); active && active->KitLayer())
            active->GetLayerParamsFromGIS();
    // Groups are written back only if the viewer has layers and the text is not empty, so an
    // emptied viewer does not wipe the stored hierarchy.
    if ((RefreshModes & ControlStatus(scs_LayerGroup)) && FGISView && !FGISView->Layers().IsEmpty())
        if (const QString text = FLayerGroups.Text(); !text.isEmpty() && MapSettings())
            MapSettings()->SetHierarchy(text);
}

void TYClass_RUZA_Map::Fire_MapMessage(const QString& AMessage)
{
    if (OnMapMessage) OnMapMessage(AMessage);
}

// ---- Drawing into a graphic ----------------------------------------------------------------------

void TYClass_RUZA_Map::PrepareForDocumentItem(IADCGraphicDocumentItem& Item)
{
    FCurrentMapADC = &Item;
    // Must be set before RenderMap, which leaves inactive layers out only in this mode.
    FMapMode = emm_Layout;
    // The build happens once, when the map has no viewer yet. Later calls, or a map already shown
    // in a viewer, go straight to the extent and the selection.
    if (!FGISView) {
        FOwnViewer = std::make_unique<TLayoutViewer>();
        // The remembered clip, extent and image belong to an earlier viewer. Without the reset,
        // DrawQuarvoClass could take the old image for a match.
        FPrevGraphClipRect = QRect();
        FPrevClipExtent = TGisExtent();
        FScreenBuffer = QImage();
        RenderMap(FOwnViewer.get(), nullptr, UseCompleteLoading);
        // The load above is a complete one, so the errors of the layers are known here. One failed
        // layer is enough to refuse the page map.
        if (ContainsErrorLayer()) throw EQuarvoError::CreateRes(4957);
    }
    // Needs the built layers in the stack, so it stands after RenderMap. The item receives the
    // extent before the map is connected to it.
    FPrintExtent = PRINT_MapExtent();
    if (TADC_RUZAMapInfo* info = Item.RUZAMapInfo()) {
        info->PrintExtent = FPrintExtent;
        if (auto* own = dynamic_cast<TQuarvoRUZAMapInfo*>(info)) own->ConnectMap(this);
    }
    ApplyPrintSelection();
}

// Limits the print to the features that were selected on the screen. For features 1 to 4 and a
// list of 2 and 3, features 1 and 4 are hidden. Nothing is shown again here, so repeating the call
// with the same lists changes nothing more.
void TYClass_RUZA_Map::ApplyPrintSelection()
{
    for (const TPrint_LayerSelection& selection : FPrint_MapSelection) {
        TYClass_RUZA_LayerElementarVector* layer = GetQuarvoLayerVector(selection.Layername);
        TGisVectorLayer* kit = layer ? layer->AsVectorLayer() : nullptr;
        // A name without a vector layer, or a layer that was not built, is passed over; the others
        // are still limited.
        if (!kit) continue;
        const std::vector<qint64>& keep = selection.UIDList;
        for (qint64 uid : kit->UIDs())
            if (std::find(keep.begin(), keep.end(), uid) == keep.end()) kit->SetHidden(uid, true);
        if (FGISView) FGISView->Layers().Invalidate(kit);
    }
}

// Appends the selections of the given viewer to those already kept. A layer without selected
// features gets no entry and is therefore printed in full. The lists take effect at the next
// ApplyPrintSelection.
void TYClass_RUZA_Map::PRINT_AssignMapSelection(IGisMapViewer* AGIS)
{
    if (!AGIS) return;
    TGisLayerStack& stack = AGIS->Layers();
    for (int i = 0; i < stack.Count(); ++i) {
        const auto* vector = dynamic_cast<const TGisVectorLayer*>(stack.At(i).Layer);
        if (!vector) continue;
        std::vector<qint64> uids = vector->SelectedUIDs();
        if (!uids.empty()) FPrint_MapSelection.push_back({vector->Name(), std::move(uids)});
    }
}

bool TYClass_RUZA_Map::RenderPart(QPainter& Painter, const QRect& Rect, const TGisExtent& ClipExtent,
                                  double PPI)
{
    if (!FGISView || Rect.isEmpty()) return false;
    // A viewport of its own for each draw: size, extent and resolution come from the page, and
    // only the coordinate system from the viewer. The view of a map shown on the screen is thus
    // not moved by printing.
    TGisViewport viewport(
        Rect.size(),
        QRectF(QPointF(ClipExtent.XMin, ClipExtent.YMin), QPointF(ClipExtent.XMax, ClipExtent.YMax)),
        FGISView->Viewport().EPSG(), PPI);
    if (!viewport.IsValid()) return false;
    if (FLayoutRotation != 0) viewport.SetRotation(FLayoutRotation, FLayoutRotationPoint);
    Painter.save();
    Painter.translate(Rect.topLeft());
    // The painter now has its origin at the rectangle's corner, so the clip starts at 0,0. It is
    // intersected with the clip already set, so the page's own limits stay in force.
    Painter.setClipRect(QRect(QPoint(0, 0), Rect.size()), Qt::IntersectClip);
    // One renderer for every draw of the page: its marker sprites are made
    // once per style and resolution, not on each redraw.
    if (!FRenderer) FRenderer = std::make_unique<TGisMapRenderer>();
    FRenderer->Render(Painter, viewport, FGISView->Layers());
    Painter.restore();
    return true;
}

bool TYClass_RUZA_Map::DrawQuarvoClass(TQuarvoDC& DC, qint32 PixelsPerInch, TIntRect& Destination,
                                       const TIntRect& Clip, TADC_RUZAMapInfo* Info)
{
    if (!Info) return false;
    // The result tells whether the layers loaded without errors, not whether anything was drawn:
    // an empty clip also returns it.
    const bool result = !ContainsErrorLayer();
    auto* layoutInfo = dynamic_cast<TQuarvoRUZAMapInfo*>(Info);
    // Kept in members because RenderPart reads them and the buffer check compares the angle. They
    // must be set before either runs.
    FLayoutRotation = layoutInfo ? layoutInfo->RotationAngle() : 0;
    FLayoutRotationPoint = layoutInfo ? layoutInfo->RotationPoint() : QPointF();
    // The legend belongs to the layers and the scale just drawn.
    const auto legendDrawn = qScopeGuard([&] {
        // Runs at each return below, after the drawing, so the legend is also brought up to date
        // when the buffer is reused or nothing is visible.
        if (layoutInfo && FGISView) layoutInfo->MapDrawn(FGISView->Layers(), Info->MapScale(), PixelsPerInch);
    });
    const TGisExtent e = Info->DisplayExtent();
    const double worldWidth = e.XMax - e.XMin;
    const double worldHeight = e.YMax - e.YMin;
    const double deviceWidth = Destination.Right - Destination.Left;
    const double deviceHeight = Destination.Bottom - Destination.Top;
    // Written as a negated test so that a NaN in the extent is turned away too; a zero width would
    // lead to a division by zero in the scale.
    if (!(worldWidth > 0 && worldHeight > 0 && deviceWidth > 0 && deviceHeight > 0)) return result;
    // The world of the extent centred on the destination at one scale for
    // both axes; the destination becomes the part the map takes.
    const double scale = std::min(deviceWidth / worldWidth, deviceHeight / worldHeight);
    // For a world of 2000 by 1000 on a device of 400 by 400 the scale is the smaller of 0.2 and
    // 0.4. The map takes 400 by 200, so left is 0 and top is 100, and the destination becomes 100
    // to 300 in height.
    const double left = Destination.Left + (deviceWidth - worldWidth * scale) / 2;
    const double top = Destination.Top + (deviceHeight - worldHeight * scale) / 2;
    Destination.Left = qint32(std::lround(left));
    Destination.Top = qint32(std::lround(top));
    Destination.Right = qint32(std::lround(left + worldWidth * scale));
    Destination.Bottom = qint32(std::lround(top + worldHeight * scale));
    // QRect counts its right and bottom pixel as inside, while TIntRect ends one past them, hence
    // the -1 here and the +1 in target.
    const QRect viewportRect(QPoint(Destination.Left, Destination.Top),
                             QPoint(Destination.Right - 1, Destination.Bottom - 1));
    const QRect clipRect(QPoint(Clip.Left, Clip.Top), QPoint(Clip.Right - 1, Clip.Bottom - 1));
    const QRect r = viewportRect.intersected(clipRect);
    if (r.isEmpty()) return result;
    TGisExtent c;
    // Turns the visible pixels back into world coordinates, with y running downwards on the device
    // and upwards in the world. With a world from 0,0 and the example above, a clip at 200 gives a
    // right pixel of 199 and XMax (199 + 1 - 0) / 0.2 = 1000. The unrounded left and top are used
    // so that the rounding of the destination does not shift the map.
    c.XMin = e.XMin + (r.left() - left) / scale;
    c.XMax = e.XMin + (r.right() + 1 - left) / scale;
    c.YMax = e.YMax - (r.top() - top) / scale;
    c.YMin = e.YMax - (r.bottom() + 1 - top) / scale;
    const TIntRect target{r.left(), r.top(), r.right() + 1, r.bottom() + 1};

    if (Info->UseScreenBuffer) {
        // The image is reused when size, world part and rotation agree. The position on the page
        // is not compared, because the image is placed at the new target anyway.
        if (!FScreenBuffer.isNull() && r.size() == FPrevGraphClipRect.size() &&
            SameExtent(c, FPrevClipExtent) && FPrevLayoutRotation == FLayoutRotation) {
            DC.AlphaBlend(target, FScreenBuffer, FScreenBuffer.rect());
            return result;
        }
        QImage buffer(r.size(), QImage::Format_ARGB32_Premultiplied);
        buffer.fill(Qt::transparent);
        bool rendered = false;
        {
            // The inner block ends the painter before the image is moved into the member; an image
            // must not be painted on after that.
            QPainter painter(&buffer);
            rendered = RenderPart(painter, QRect(QPoint(0, 0), r.size()), c, PixelsPerInch);
        }
        // Only a finished image is kept, together with the values it was made for. All four
        // members must change together, or the check above would accept a wrong image.
        if (rendered) {
            FScreenBuffer = std::move(buffer);
            FPrevGraphClipRect = r;
            FPrevClipExtent = c;
            FPrevLayoutRotation = FLayoutRotation;
            DC.AlphaBlend(target, FScreenBuffer, FScreenBuffer.rect());
            return result;
        }
        // If nothing could be rendered, the old image is dropped and the direct path below is
        // tried.
        FScreenBuffer = QImage();
    }
    // The print path: straight onto the device's painter (vector output
    // stays vector).
    DC.PaintWithPainter(target, [&](QPainter& Painter, const QRect& Rect) {
        return RenderPart(Painter, Rect, c, PixelsPerInch);
    });
    return result;
}

// ---- Layers ---------------------------------------------------------------------------------

TYClass_RUZA_LayerElementar* TYClass_RUZA_Map::GetLayer(int AIndex) const
{
    // Gives null for an index out of range, so the -1 of a failed search may be passed in. Null
    // also comes back for an item of an unknown class.
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    return layers && AIndex >= 0 && AIndex < layers->Count() ? layers->Layer(AIndex) : nullptr;
}

TYClass_RUZA_LayerElementar* TYClass_RUZA_Map::GetQuarvoLayer(const QString& AName) const
{
    // Compares display names with case and returns the first match in list order.
    // GetQuarvoLayerVector looks among vector layers only and ignores case.
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (TYClass_RUZA_LayerElementar* layer : layers->Loop(lt_ALL))
            if (layer->DisplayName() == AName) return layer;
    return nullptr;
}

TYClass_RUZA_LayerElementarVector* TYClass_RUZA_Map::GetQuarvoLayerVector(const QString& AName) const
{
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->DisplayName().compare(AName, Qt::CaseInsensitive) == 0) return layer;
    return nullptr;
}

int TYClass_RUZA_Map::GetQuarvoLayerIndexByTatukLayer(const TGisLayer* ASearchLayer) const
{
    // Compares addresses only and uses Layer, not the placeholder, so the kit layer of a
    // placeholder gives -1. Zero is a valid index; test for a negative result.
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    if (!ASearchLayer || !layers) return -1;
    for (int i = 0; i < layers->Count(); ++i)
        if (const TYClass_RUZA_LayerElementar* layer = layers->Layer(i);
            layer && layer->TatukLayer() == ASearchLayer)
            return i;
    return -1;
}

TYClass_RUZA_LayerElementar* TYClass_RUZA_Map::GetQuarvoLayerByTatukLayer(const TGisLayer* ASearchLayer) const
{
    return GetLayer(GetQuarvoLayerIndexByTatukLayer(ASearchLayer));
}

bool TYClass_RUZA_Map::IsDummyLayer(const TGisLayer* ALayer) const
{
    // True for each kit layer that no known layer of the map owns up to, such as that of a
    // placeholder, and also for null.
    return GetQuarvoLayerIndexByTatukLayer(ALayer) < 0;
}

bool TYClass_RUZA_Map::ContainsLayerType(TEGISLayerType AType) const
{
    return ContainsLayerClass({AType});
}

bool TYClass_RUZA_Map::ContainsLayerClass(const std::vector<TEGISLayerType>& ALayerClass) const
{
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (const TYClass_RUZA_LayerElementar* layer : layers->Loop(lt_ALL))
            if (std::find(ALayerClass.begin(), ALayerClass.end(), layer->LayerType()) != ALayerClass.end())
                return true;
    return false;
}

bool TYClass_RUZA_Map::ContainsErrorLayer() const
{
    // Includes placeholders, so an item of an unknown class counts as an error once it has been
    // built.
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (int i = 0; i < layers->Count(); ++i)
            if (const TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i);
                layer && layer->HasLoadErrors())
                return true;
    return false;
}

bool TYClass_RUZA_Map::HasWebLayer() const
{
    return ContainsLayerClass({lt_WMS, lt_TMS, lt_WMTS});
}

bool TYClass_RUZA_Map::HasActiveFilters() const
{
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (const TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->HasScopeCondition()) return true;
    return false;
}

void TYClass_RUZA_Map::LAYERS_GetPolygonLayerNames(QStringList& AList) const
{
    // A layer supports polygons when its features hold some: a query layer
    // only with its own WKT geometry, never with points from X and Y.
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (const TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->HasPolygons()) AList << layer->DisplayName();
}

void TYClass_RUZA_Map::SetActiveLayer(TGisLayer* Value)
{
    // The map does not own this pointer and does not read through it here. GetActiveQuarvoLayer
    // looks it up among the layers and gives null if none has it.
    FCurrentSelectedLayer = Value;
}

TYClass_RUZA_LayerElementar* TYClass_RUZA_Map::GetActiveQuarvoLayer() const
{
    return GetQuarvoLayerByTatukLayer(FCurrentSelectedLayer);
}

TYClass_RUZA_LayerElementarVector* TYClass_RUZA_Map::GetActiveQuarvoLayerVector() const
{
    return dynamic_cast<TYClass_RUZA_LayerElementarVector*>(GetActiveQuarvoLayer());
}

void TYClass_RUZA_Map::SetGISView(IGisMapViewer* Value)
{
    // Replaces the viewer only; nothing is built or cleared. With a viewer set,
    // PrepareForDocumentItem makes no hidden one and does not call RenderMap.
    FGISView = Value;
}

void TYClass_RUZA_Map::FireMapSelectionChanged()
{
    if (OnMapSelectionChanged) OnMapSelectionChanged();
}

void TYClass_RUZA_Map::FlashShape(TYClass_RUZA_LayerElementarVector* Layer, qint64 UID)
{
    if (OnFlashShape) OnFlashShape(Layer, UID);
}

// ---- Reports --------------------------------------------------------------------------------

void TYClass_RUZA_Map::GetMapLoadErrors(QStringList& Errors) const
{
    const TYClass_RUZA_Layers* layers = RUZA_LayersChild();
    if (!layers) return;
    bool first = true;
    for (int i = 0; i < layers->Count(); ++i) {
        const TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i);
        if (!layer || !layer->HasLoadErrors()) continue;
        // The line of underscores stands between reports, never before the first: two failed
        // layers give three entries.
        if (!first) Errors << QString(80, QLatin1Char('_'));
        first = false;
        QString text = layer->ErrorText().trimmed();
        // An active layer without kit layer and without a line says so.
        if (text.isEmpty()) text = layer->MsgLoadError();
        Errors << text;
    }
}

QString TYClass_RUZA_Map::GetMapLoadInfos(std::vector<TMapLayerLoadInfo>& Layers) const
{
    if (const TYClass_RUZA_Layers* layers = RUZA_LayersChild())
        for (int i = 0; i < layers->Count(); ++i)
            if (const TYClass_RUZA_LayerElementar* layer = layers->LayerOrPlaceholder(i))
                Layers.push_back({layer->DisplayName(), layer->LayerBasic()->GetLayerTypeShortDescription(),
                                  layer->MillisecondsBuildTime()});
    // Both stamps are valid only after the build has ended. The difference is held at zero or
    // above in case the system clock was set back meanwhile.
    qint64 ms = StartBuildTimeStamp.isValid() && FinalizeBuildTimeStamp.isValid()
                    ? std::max<qint64>(0, StartBuildTimeStamp.msecsTo(FinalizeBuildTimeStamp))
                    : 0;
    // For 3,725,042 ms this gives 1 hour with 125,042 ms left, then 2 minutes, 5 seconds and 42
    // ms, written as "01:02:05:042". Hours beyond 99 simply take more digits.
    const qint64 hours = ms / 3600000;
    ms %= 3600000;
    return QStringLiteral("%1:%2:%3:%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms % 60000 / 1000, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// ---- Print ----------------------------------------------------------------------------------

std::optional<QRectF> TYClass_RUZA_Map::GetProjectedExtent() const
{
    if (!FGISView) return std::nullopt;
    TGisLayerStack& stack = FGISView->Layers();
    const int view = FGISView->Viewport().EPSG();
    // Stays empty until the first layer gives an extent, so the union does not start from a
    // rectangle at the origin. Layers the view's system cannot reach are skipped.
    std::optional<QRectF> all;
    for (int i = 0; i < stack.Count(); ++i) {
        const TGisStackLayer& entry = stack.At(i);
        if (!entry.Layer) continue;
        if (const std::optional<QRectF> extent = ExtentInView(*entry.Layer, view))
            all = all ? all->united(*extent) : *extent;
    }
    return all;
}

TGisExtent TYClass_RUZA_Map::PRINT_MapExtent() const
{
    TGisExtent result;
    // These rectangles hold world coordinates, so top is the smaller y and goes to YMin. Without
    // any extent the result stays as constructed.
    if (const std::optional<QRectF> all = GetProjectedExtent())
        result = {all->left(), all->top(), all->right(), all->bottom()};
    return result;
}

QString TYClass_RUZA_Map::PRINT_MapUnits() const
{
    const int code = PRINT_MapEPSG();
    if (code == 0) return QString();
    const TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(code);
    if (!srs) return QString();
    // Geographic systems are told apart first, as their unit is an angle and the linear unit below
    // has no meaning for them.
    if (srs->IsGeographic()) return QStringLiteral("°");
    if (!srs->IsProjected()) return QString();
    const char* name = nullptr;
    // The result is the number of metres in one unit. The international foot is 0.3048 and the US
    // survey foot about 0.3048006, so they differ by some 6e-7. The tolerance of 1e-9 keeps them
    // apart; a looser one would report every survey foot as "ft".
    const double metres = srs->GetLinearUnits(&name);
    if (std::fabs(metres - 1.0) < 1e-12) return QStringLiteral("m");
    if (std::fabs(metres - 0.3048) < 1e-9) return QStringLiteral("ft");
    if (std::fabs(metres - 1200.0 / 3937.0) < 1e-9) return QStringLiteral("US ft");
    // Any other unit is given by its name. The text belongs to the reference system and is copied
    // while srs still holds it.
    return name ? QString::fromUtf8(name) : QString();
}

qint32 TYClass_RUZA_Map::PRINT_MapEPSG() const
{
    // Zero means no viewer or no known system, and PRINT_MapUnits then gives an empty text.
    return FGISView ? FGISView->Viewport().EPSG() : 0;
}
