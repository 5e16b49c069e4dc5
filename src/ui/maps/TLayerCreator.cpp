/*
 * Builds the vector layers a geometry editor draws on and places them over a web tile layer. The
 * four creating methods differ in layer name and style text and share one helper, which adds the
 * layer to the viewer's stack and marks its entry. CreateComponents sets the projection, loads the
 * tiles, takes the EPSG code from them and then adds the four layers. The stack is given plain
 * pointers, so the returned owners have to live as long as the entries do.
 */
#include "ui/maps/TLayerCreator.h"

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"

namespace {

constexpr int kTileEPSG = 3857;

// A vector layer of the name and look on top of the stack, hidden from the
// legend and painted uncached (it changes with every edit).
std::unique_ptr<TGisVectorLayer> AddEditorLayer(IGisMapViewer& Viewer, const QString& Name, int EPSG,
                                                const QString& Style)
{
    auto layer = std::make_unique<TGisVectorLayer>(Name);
    // A code of 0 or less leaves the layer with the system it was made with.
    if (EPSG > 0) layer->SetEPSG(EPSG);
    TGisLayerStack& stack = Viewer.Layers();
    stack.Add(layer.get(), TGisLayerStyle::Parse(Style), Name);
    // The flags belong to the stack's entry and not to the layer, so they can be set only after
    // Add.
    if (TGisStackLayer* entry = stack.Entry(layer.get())) {
        entry->HiddenFromLegend = true;
        entry->Uncached = true;
    }
    return layer;
}

}  // namespace

std::unique_ptr<TGisVectorLayer> TLayerCreator::CreateHilfsLayer(IGisMapViewer& AViewer, int AEPSGCode)
{
    return AddEditorLayer(AViewer, HilfsLayerName, AEPSGCode, QString());
}

std::unique_ptr<TGisVectorLayer> TLayerCreator::CreateKnotPointsLayer(IGisMapViewer& AViewer, int AEPSGCode)
{
    return AddEditorLayer(
        AViewer, KnotPointsLayerName, AEPSGCode,
        QStringLiteral("Marker.Size=6\nMarker.Color=255:0:0:255\nMarker.OutlineColor=255:0:0:255"));
}

std::unique_ptr<TGisVectorLayer> TLayerCreator::CreateMiddlePointsLayer(IGisMapViewer& AViewer, int AEPSGCode)
{
    return AddEditorLayer(
        AViewer, MiddlePointsLayerName, AEPSGCode,
        QStringLiteral("Marker.Size=6\nMarker.Color=0:0:128:255\nMarker.OutlineColor=0:0:128:255"));
}

std::unique_ptr<TGisVectorLayer> TLayerCreator::CreateLineLayer(IGisMapViewer& AViewer, int AEPSGCode)
{
    return AddEditorLayer(
        AViewer, LineLayerName, AEPSGCode,
        QStringLiteral("Area.Pattern=Clear\nArea.OutlineColor=0:0:255:255\nLine.Color=0:0:255:255"));
}

TEditorLayers TCreateLayerForEditor::CreateComponents(TYClass_RUZA_Map& AMap)
{
    TEditorLayers layers;
    IGisMapViewer* viewer = AMap.GISView();
    // Without a view the result holds four null pointers and the map is left as it was.
    if (!viewer) return layers;
    viewer->Viewport().SetEPSG(kTileEPSG);
    AMap.MapSettings()->SetEPSGCode(kTileEPSG);
    QuarvoPtr<TYClass_RUZA_TMSConfig> config = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    config->InitOSMDefaults();
    TYClass_RUZA_LayerADC* tiles = AMap.PrepareTMSLayer(*config, UseCompleteLoading);
    // The list is asked first, so a tile layer the map does not hold is never dereferenced.
    const bool loaded = AMap.RUZA_Layers()->IndexOf(tiles) >= 0 && tiles->TatukLayer();
    const int epsg = loaded && tiles->TatukLayer()->EPSG() > 0 ? tiles->TatukLayer()->EPSG() : kTileEPSG;
    TLayerCreator creator;
    viewer->Layers().Lock();
    // The order of these calls is the drawing order: the help layer lies lowest, the line layer on
    // top.
    layers.Hilfs = creator.CreateHilfsLayer(*viewer, epsg);
    layers.KnotPoints = creator.CreateKnotPointsLayer(*viewer, epsg);
    layers.MiddlePoints = creator.CreateMiddlePointsLayer(*viewer, epsg);
    layers.Line = creator.CreateLineLayer(*viewer, epsg);
    viewer->Layers().Unlock();
    AMap.FullExtent();
    viewer->InvalidateMap();
    return layers;
}
