/*
 * Holds the quick search settings of a vector layer and carries out the reaction to a chosen hit.
 * The layer is looked up among the parents on each call, and without one the lists come back empty
 * and the search counts as impossible. Which reactions follow a hit is decided by the map's user
 * settings: selecting, zooming and flashing are switched separately and run in this order.
 */
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <ogr_geometry.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_QuickSearchParams)
QUARVO_ITEMS_IMPL(TYClass_RUZA_QuickSearchParams)

void TYClass_RUZA_QuickSearchParams::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when the item has just been created.
    if (InitItems(QItems).Created(1)) SetSearchField(QStringLiteral("SHORTNAME"));
}

QString TYClass_RUZA_QuickSearchParams::GetUserClassName() const
{
    return GetResString(8164);
}

TYClass_RUZA_LayerElementarVector* TYClass_RUZA_QuickSearchParams::Layer() const
{
    return QuarvoCast<TYClass_RUZA_LayerElementarVector>(
        GetParentClass(TYClass_RUZA_LayerElementarVector::QClass));
}

void TYClass_RUZA_QuickSearchParams::GetFieldNames(TRUZAFieldList& AList) const
{
    AList.clear();
    if (const TYClass_RUZA_LayerElementarVector* layer = Layer()) layer->GetFieldNames(AList, lo_TatukField);
}

bool TYClass_RUZA_QuickSearchParams::CanQuickSearch() const
{
    const TYClass_RUZA_LayerElementarVector* layer = Layer();
    // The field must exist in the layer, so a layer without the default SHORTNAME cannot be
    // searched until another field is chosen.
    return layer && UseQuickSearch() && layer->HasField(SearchField());
}

void TYClass_RUZA_QuickSearchParams::UpdatePrefetchedFieldValues(TRUZAValueList& AList) const
{
    AList.clear();
    if (const TYClass_RUZA_LayerElementarVector* layer = Layer())
        layer->GetFieldValues(SearchField(), AList, true);
}

void TYClass_RUZA_QuickSearchParams::DoQuickSearch(qint64 UID)
{
    TYClass_RUZA_LayerElementarVector* layer = Layer();
    IQuarvoRUZAMap* map = layer ? layer->ParentMap() : nullptr;
    const TGisVectorLayer* vector = layer ? layer->TatukVectorLayer() : nullptr;
    // Checked before any reaction, and the zoom below relies on it when it uses Feature(UID)
    // without a test.
    if (!map || !vector || !vector->Feature(UID)) return;
    const TYClass_RUZA_Behavior* settings = map->UserSettings();
    if (!settings) return;
    const TYClass_RUZA_BehaviorQuickSearch* behaviour = settings->RUZA_BehaviorQuickSearch();
    if (behaviour->UseSelect()) {
        // Selecting needs an active vector layer, although the hit is selected in its own layer.
        auto* active = QuarvoCast<TYClass_RUZA_LayerElementarVector>(map->ActiveLayer());
        if (active && active->IsVectorLayer()) {
            active->DeselectAll();
            // The hit's UID names a shape of its own layer only.
            if (active != layer) layer->DeselectAll();
            layer->SelectShape(UID, true);
            map->FireMapSelectionChanged();
        }
    }
    if (behaviour->UseZoom()) {
        if (IGisMapViewer* viewer = map->GISView()) {
            const OGRGeometry* geometry = vector->Feature(UID)->GetGeometryRef();
            const auto shape = geometry ? TGisGeometry::FromOGR(*geometry, vector->EPSG()) : std::nullopt;
            const auto centre = shape ? shape->Centroid() : std::nullopt;
            // The percentage divides 100 below, so it must be above 0: 200 gives a resolution of
            // 0.5, 50 gives 2. An empty shape may have no centre and leaves the view as it is.
            if (centre && behaviour->ZoomPercent() > 0) {
                TGisViewport& viewport = viewer->Viewport();
                QPointF point = *centre;
                const int viewEPSG = viewport.EPSG();
                // Transformed only when both systems are known, 0 standing for unknown, and
                // differ.
                if (viewEPSG != 0 && vector->EPSG() != 0 &&
                    !TGisCrsRegistry::SameSystem(viewEPSG, vector->EPSG())) {
                    OGRCoordinateTransformation* t =
                        TGisCrsRegistry::Instance().Transformation(vector->EPSG(), viewEPSG);
                    double x = point.x(), y = point.y();
                    if (t && t->Transform(1, &x, &y)) point = QPointF(x, y);
                }
                viewport.SetCenter(point);
                // The zoom is pixels per map unit.
                viewport.SetResolution(100.0 / behaviour->ZoomPercent());
                viewer->InvalidateMap();
            }
        }
    }
    if (behaviour->UseFlash()) map->FlashShape(layer, UID);
}
