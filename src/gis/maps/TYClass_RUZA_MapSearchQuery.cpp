/*
 * Searches the vector layers of a map by a condition and shows the outcome in one of three ways:
 * selecting all matches, stepping through them one at a time, or hiding what does not match.
 * DoSearch clears the last extent and text, optionally checks the required layers, runs the search
 * for the current mode and then reports the selection change. Both selecting modes get their
 * shapes from Matches, while hiding hands the condition to the layers as their scope. FFirstSearch
 * ties the calls together: while it is false, stepping goes on through the stored FResults, and
 * changes made through the setters here raise it again.
 */
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_RUZA_MapSearchRequiredLayer)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapSearchRequiredLayer)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapSearchRequiredLayers)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapSearchRequiredLayers)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapSearchQuery)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapSearchQuery)

namespace {

// The vector layer of the map whose kit layer it is; null when the layer
// left the map since the search.
TYClass_RUZA_LayerElementarVector* LayerOfKit(const IQuarvoRUZAMap& Map, const TGisVectorLayer* Kit)
{
    // Only addresses are compared and Kit is not read, so ShowResult can ask about a stored
    // pointer before using it.
    if (TYClass_RUZA_Layers* layers = Map.RUZA_Layers())
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->TatukVectorLayer() == Kit) return layer;
    return nullptr;
}

TYClass_RUZA_LayerElementar* LayerByName(const IQuarvoRUZAMap& Map, const QString& Name)
{
    // Searches layers of all types, not just vector layers. The match on the display name is
    // exact, and with duplicate names the first layer in loop order is taken.
    if (TYClass_RUZA_Layers* layers = Map.RUZA_Layers())
        for (TYClass_RUZA_LayerElementar* layer : layers->Loop(lt_ALL))
            if (layer->DisplayName() == Name) return layer;
    return nullptr;
}

std::optional<QRectF> ShapeExtentInView(const TGisVectorLayer& Vector, qint64 UID, int ViewEPSG)
{
    const OGRFeature* feature = Vector.Feature(UID);
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    // A missing feature, a feature without geometry and an empty geometry have no extent to
    // report. The caller also gets nullopt when RectInView cannot convert the rectangle.
    if (!geometry || geometry->IsEmpty()) return std::nullopt;
    OGREnvelope envelope;
    geometry->getEnvelope(&envelope);
    return TYClass_RUZA_Map::RectInView(
        QRectF(QPointF(envelope.MinX, envelope.MinY), QPointF(envelope.MaxX, envelope.MaxY)), Vector.EPSG(),
        ViewEPSG);
}

// Locks the viewer's stack for a layer's walk, also when the walk fails.
class TStackLock {
public:
    explicit TStackLock(IGisMapViewer* Viewer) : FViewer(Viewer)
    {
        // Without a viewer the lock does nothing, so searches also run on a map that has no view.
        if (FViewer) FViewer->Layers().Lock();
    }
    ~TStackLock()
    {
        if (FViewer) FViewer->Layers().Unlock();
    }
    // A copy would unlock the same stack a second time in its destructor.
    TStackLock(const TStackLock&) = delete;
    TStackLock& operator=(const TStackLock&) = delete;

private:
    IGisMapViewer* FViewer;
};

}  // namespace

// ---- Required layers ------------------------------------------------------------------------

void TYClass_RUZA_MapSearchRequiredLayer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapSearchRequiredLayers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapSearchRequiredLayers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    // The list may be empty; CheckRequiredLayers then has nothing to demand and passes.
    CollectionOptions.MinItemCount = 0;
}

TYClass_RUZA_MapSearchRequiredLayer* TYClass_RUZA_MapSearchRequiredLayers::RequiredLayer(int Index) const
{
    // An index outside the list gives null instead of reaching At.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_MapSearchRequiredLayer>(At(Index))
                                         : nullptr;
}

// ---- The query ------------------------------------------------------------------------------

void TYClass_RUZA_MapSearchQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_MapSearchQuery::GetUserClassName() const
{
    return GetResString(5002);
}

void TYClass_RUZA_MapSearchQuery::SetSearchExtentType(TMapSearchExtent Value)
{
    SetStoredSearchExtentType(Value);
    // The stored matches belong to the old setting, so the next successive search must collect
    // again instead of stepping on. The other setters raise the flag for the same reason.
    FFirstSearch = true;
}

void TYClass_RUZA_MapSearchQuery::SetSearchMode(TMapSearchMode Value)
{
    SetStoredSearchMode(Value);
    FFirstSearch = true;
}

void TYClass_RUZA_MapSearchQuery::SetSearchCondition(const QString& Value)
{
    SetStoredSearchCondition(Value);
    FFirstSearch = true;
}

void TYClass_RUZA_MapSearchQuery::SetParentMap(IQuarvoRUZAMap* Value)
{
    FParentMap = Value;
    // The entries point to kit layers of the former map and must not outlive the change.
    FResults.clear();
    FFirstSearch = true;
}

IGisMapViewer* TYClass_RUZA_MapSearchQuery::GIS() const
{
    return FParentMap ? FParentMap->GISView() : nullptr;
}

void TYClass_RUZA_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const QStringList& AFieldNames)
{
    // Adds a new entry on each call, also for a name already listed; CheckRequiredLayers then
    // checks both entries.
    auto* required = RequiredLayers()->AddClassToCollection<TYClass_RUZA_MapSearchRequiredLayer>();
    required->SetName(ALayerName);
    for (const QString& field : AFieldNames)
        required->FieldList()->AddString(field);
}

void TYClass_RUZA_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const QString& AFieldName)
{
    // The explicit list selects the other overload. Passing the plain string would make this
    // method call itself without end.
    AddRequiredLayer(ALayerName, QStringList{AFieldName});
}

void TYClass_RUZA_MapSearchQuery::AddSearchLayerByName(const QString& ALayerName)
{
    if (!FParentMap) return;
    TYClass_RUZA_LayerElementar* layer = LayerByName(*FParentMap, ALayerName);
    // An unknown name is an error, but a layer that is found and is not a vector layer is accepted
    // without being marked for search.
    if (!layer) throw EQuarvoError::CreateResFmt(8131, {ALayerName});
    if (auto* vector = QuarvoCast<TYClass_RUZA_LayerElementarVector>(layer)) vector->SetUseForSearch(true);
    FFirstSearch = true;
}

void TYClass_RUZA_MapSearchQuery::ClearSearchLayerList()
{
    if (!FParentMap || !FParentMap->RUZA_Layers()) return;
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        layer->SetUseForSearch(false);
    // With the flag off on all vector layers, both selecting modes find nothing until a layer is
    // marked again.
    FFirstSearch = true;
}

TYClass_RUZA_LayerElementarVector*
TYClass_RUZA_MapSearchQuery::GetLayerByFieldName(const QString& AFieldName) const
{
    if (!FParentMap || !FParentMap->RUZA_Layers()) return nullptr;
    // When several layers have the field, the first in the order of VectorLayers is returned.
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        if (layer->HasField(AFieldName)) return layer;
    return nullptr;
}

bool TYClass_RUZA_MapSearchQuery::HasActiveFilters() const
{
    if (!FParentMap || !FParentMap->RUZA_Layers()) return false;
    // One layer with a scope is enough, for example after a HideNotMatching search with a
    // condition.
    for (const TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        if (layer->HasScopeCondition()) return true;
    return false;
}

// Throws at the first layer or field that is missing. It uses FParentMap untested, which holds
// because DoSearch has returned earlier when there is no map.
void TYClass_RUZA_MapSearchQuery::CheckRequiredLayers() const
{
    const TYClass_RUZA_MapSearchRequiredLayers* required = RequiredLayers();
    for (int i = 0; i < required->Count(); ++i) {
        const TYClass_RUZA_MapSearchRequiredLayer* item = required->RequiredLayer(i);
        if (!item) continue;
        TYClass_RUZA_LayerElementar* layer = LayerByName(*FParentMap, item->Name());
        if (!layer) throw EQuarvoError::CreateResFmt(8131, {item->Name()});
        auto* vector = QuarvoCast<TYClass_RUZA_LayerElementarVector>(layer);
        // A layer that exists but is no vector layer, or has no kit layer, counts as present; its
        // fields are not checked.
        if (!vector || !vector->TatukVectorLayer()) continue;
        const TYClass_StringList* fields = item->FieldList();
        for (int f = 0; f < fields->Count(); ++f) {
            const QString field = fields->GetString(f);
            if (!vector->FieldNames().contains(field))
                throw EQuarvoError::CreateResFmt(8133, {item->Name(), field});
        }
    }
}

void TYClass_RUZA_MapSearchQuery::DoSearch(bool DoQueryChecks)
{
    if (!FParentMap || !FParentMap->RUZA_Layers()) return;
    // WidenResultExtent only ever grows the extent, so without this reset the shapes of the last
    // search would still count.
    FResultExtent.reset();
    FResultText.clear();
    if (DoQueryChecks) {
        try {
            CheckRequiredLayers();
        } catch (...) {
            // std::current_exception gives the caught error only inside this handler, so the call
            // cannot move below it.
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 8132, {SearchCondition()});
        }
    }
    switch (SearchMode()) {
    case msm_SelectSuccessively: SearchSuccessively(); break;
    case msm_HideNotMatching: HideNotMatching(); break;
    case msm_SelectAllMatches:
    // A stored mode value outside the enum is treated like msm_SelectAllMatches.
    default: SearchAllMatches(); break;
    }
    // Reached after each of the three modes, but not when a search throws.
    FParentMap->FireMapSelectionChanged();
}

std::vector<qint64> TYClass_RUZA_MapSearchQuery::Matches(const TGisVectorLayer& Vector) const
{
    TGisCondition condition;
    QString error;
    // Compiled anew for each layer, against that layer. A condition that fails to compile for one
    // searched layer ends the whole search, not just that layer's part.
    if (!condition.Compile(Vector, SearchCondition(), &error)) throw EQuarvoError::CreateStr(error);
    std::vector<qint64> candidates;
    IGisMapViewer* viewer = GIS();
    // Without a viewer there is no visible extent, and the search covers the whole layer.
    if (SearchExtentType() == mse_VisibleExtent && viewer) {
        // The visible extent in the layer's own system.
        const TGisViewport& viewport = viewer->Viewport();
        const std::optional<QRectF> area =
            TYClass_RUZA_Map::RectInView(viewport.VisibleExtent(), viewport.EPSG(), Vector.EPSG());
        // A visible extent that cannot be converted to the layer's system yields no matches; it
        // does not widen the search to the whole layer.
        if (!area) return {};
        candidates = Vector.QueryExtent(*area);
        // Ascending UIDs give the successive search a steady order and let the percentage in
        // SearchAllMatches climb within a layer.
        std::sort(candidates.begin(), candidates.end());
    } else {
        // The whole extent of the map holds every shape.
        candidates = Vector.UIDs();
    }
    std::vector<qint64> result;
    for (const qint64 uid : candidates) {
        // A shape the layer's scope hides is no match: the user cannot see it.
        if (Vector.Hidden(uid)) continue;
        const OGRFeature* feature = Vector.Feature(uid);
        if (feature && condition.Evaluate(*feature)) result.push_back(uid);
    }
    return result;
}

// Grows FResultExtent by the shape's rectangle in the viewer's system. The first shape sets it as
// it is; after that each side takes the outer value. Points at (2, 5) and (8, 1) give left 2, top
// 1, right 8 and bottom 5. A shape without an extent changes nothing.
void TYClass_RUZA_MapSearchQuery::WidenResultExtent(const TGisVectorLayer& Vector, qint64 UID)
{
    IGisMapViewer* viewer = GIS();
    const std::optional<QRectF> extent =
        ShapeExtentInView(Vector, UID, viewer ? viewer->Viewport().EPSG() : 0);
    if (!extent) return;
    // QRectF::united passes rectangles without area by: points count here.
    FResultExtent = FResultExtent ? QRectF(QPointF(std::min(FResultExtent->left(), extent->left()),
                                                   std::min(FResultExtent->top(), extent->top())),
                                           QPointF(std::max(FResultExtent->right(), extent->right()),
                                                   std::max(FResultExtent->bottom(), extent->bottom())))
                                  : *extent;
}

void TYClass_RUZA_MapSearchQuery::SearchAllMatches()
{
    IGisMapViewer* viewer = GIS();
    // Clears the selection in layers left out of the search too, so that afterwards only matches
    // are selected.
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        layer->DeselectAll();
    qint32 total = 0;
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers()) {
        const TGisVectorLayer* vector = layer->TatukVectorLayer();
        if (!vector || !layer->UseForSearch()) continue;
        // Held for one layer at a time and taken before Matches, which may throw. It is released
        // at the end of each pass, so the viewport is changed below without this lock.
        const TStackLock lock(viewer);
        const qint64 last = vector->LastUID();
        for (const qint64 uid : Matches(*vector)) {
            // Without MoveToResults the extent stays empty, and the view is left where it is.
            if (MoveToResults()) WidenResultExtent(*vector, uid);
            ++total;
            // A layer without features has no last UID to divide by.
            if (last > 0) {
                // Progress by position in the UID range, not by the number of matches: UID 250
                // with a last UID of 1000 gives 25. It starts over with each layer.
                const qint32 percentage = qint32(uid * 100 / last);
                if (percentage != FPercentageDone && OnStatusChanged) {
                    // Stored before the event fires, so a handler that reads the percentage sees
                    // the new value. Matches that leave it unchanged raise no event.
                    FPercentageDone = percentage;
                    OnStatusChanged();
                }
            }
            layer->SelectShape(uid, true);
        }
    }
    if (FResultExtent && viewer) {
        TGisViewport& viewport = viewer->Viewport();
        // When SetExtent does not take the rectangle, the view is at least centred on the matches.
        if (!viewport.SetExtent(*FResultExtent)) viewport.SetCenter(FResultExtent->center());
    }
    // Once after all layers, not for each selected shape.
    if (viewer) viewer->InvalidateMap();
    FResultText = GetResString(5009) + QLatin1Char(' ') + QString::number(total);
    FResultCount = total;
}

void TYClass_RUZA_MapSearchQuery::SearchSuccessively()
{
    // The first call collects the matches of all searched layers; later calls only move the
    // cursor. Panning the map between two calls therefore does not change the list, even when the
    // search is limited to the visible extent.
    if (FFirstSearch) {
        FFirstSearch = false;
        FResults.clear();
        FCursor = 0;
        for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers()) {
            const TGisVectorLayer* vector = layer->TatukVectorLayer();
            if (!vector || !layer->UseForSearch()) continue;
            for (const qint64 uid : Matches(*vector))
                FResults.push_back({vector, uid});
        }
    }
    if (!FResults.empty()) {
        // After the last match the next search shows the first again.
        if (FCursor >= int(FResults.size())) FCursor = 0;
        // With three matches the cursor runs through 0, 1 and 2, and the text shows 1 / 3, 2 / 3
        // and 3 / 3. The fourth call finds the cursor at 3, sets it to 0 and shows 1 / 3 again.
        ShowResult(FResults[size_t(FCursor)]);
        FResultText = GetResString(5009) + QLatin1Char(' ') + QString::number(FCursor + 1) +
                      QStringLiteral(" / ") + QString::number(FResults.size());
        // Moved on only after the text is built, because the text shows the number of the match
        // just displayed.
        ++FCursor;
    } else {
        FResultText = GetResString(5009) + QLatin1Char(' ') + QString::number(0);
    }
    FResultCount = qint32(FResults.size());
}

void TYClass_RUZA_MapSearchQuery::ShowResult(const TResult& Result)
{
    TYClass_RUZA_LayerElementarVector* layer = LayerOfKit(*FParentMap, Result.Kit);
    // The layer or the shape may have gone since the matches were collected. The present selection
    // and view then stay as they are.
    if (!layer || !Result.Kit->Feature(Result.UID)) return;
    // The previous match may lie in another layer, so all layers are cleared before the new one is
    // selected.
    for (TYClass_RUZA_LayerElementarVector* each : FParentMap->RUZA_Layers()->VectorLayers())
        each->DeselectAll();
    layer->SelectShape(Result.UID, true);
    IGisMapViewer* viewer = GIS();
    if (MoveToResults() && viewer) {
        const OGRGeometry* geometry = Result.Kit->Feature(Result.UID)->GetGeometryRef();
        const auto shape = geometry ? TGisGeometry::FromOGR(*geometry, Result.Kit->EPSG()) : std::nullopt;
        const auto centre = shape ? shape->Centroid() : std::nullopt;
        if (centre) {
            // A rectangle of no size carries the centroid through RectInView, which converts
            // rectangles from one system to another.
            const std::optional<QRectF> point = TYClass_RUZA_Map::RectInView(
                QRectF(*centre, QSizeF(0, 0)), Result.Kit->EPSG(), viewer->Viewport().EPSG());
            if (point) viewer->Viewport().SetCenter(point->center());
        }
        // Also flashes when no centroid could be found or converted; only the centring is left out
        // then.
        FParentMap->FlashShape(layer, Result.UID);
    }
    if (viewer) viewer->InvalidateMap();
}

void TYClass_RUZA_MapSearchQuery::HideNotMatching()
{
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        layer->DeselectAll();
    // Goes to every vector layer, whether or not it is marked for search. The scope stays in force
    // after the search, and since Matches passes over hidden shapes, later searches look only
    // among those still shown.
    for (TYClass_RUZA_LayerElementarVector* layer : FParentMap->RUZA_Layers()->VectorLayers())
        layer->SetScopeCondition(SearchCondition());
    if (IGisMapViewer* viewer = GIS()) viewer->InvalidateMap();
    // No shapes are counted in this mode, so -1 keeps it apart from a search that found 0. The
    // result text stays empty, as DoSearch left it.
    FResultCount = -1;
}
