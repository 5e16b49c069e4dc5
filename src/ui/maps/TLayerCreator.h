// The geometry editor's layers: the four auxiliary vector layers (help
// shapes, nodal points, middle points, the edited line), drawn uncached
// over the cached background and left out of the legend, and the set-up of
// the editor's view with the OpenStreetMap tiles under them.
#pragma once

#include <QString>

#include <memory>

class IGisMapViewer;
class TGisVectorLayer;
class TYClass_RUZA_Map;

class ILayerCreator {
public:
    virtual ~ILayerCreator() = default;
    // Each layer is added on top of the viewer's stack and handed over: the
    // caller keeps it while the viewer shows it.
    virtual std::unique_ptr<TGisVectorLayer> CreateHilfsLayer(IGisMapViewer& AViewer, int AEPSGCode) = 0;
    virtual std::unique_ptr<TGisVectorLayer> CreateKnotPointsLayer(IGisMapViewer& AViewer, int AEPSGCode) = 0;
    virtual std::unique_ptr<TGisVectorLayer> CreateMiddlePointsLayer(IGisMapViewer& AViewer,
                                                                     int AEPSGCode) = 0;
    virtual std::unique_ptr<TGisVectorLayer> CreateLineLayer(IGisMapViewer& AViewer, int AEPSGCode) = 0;
};

class TLayerCreator : public ILayerCreator {
public:
    static inline const QString HilfsLayerName = QStringLiteral("gkHilfslayer");
    static inline const QString KnotPointsLayerName = QStringLiteral("gkLayerVectorKnotPoints");
    static inline const QString MiddlePointsLayerName = QStringLiteral("gkLayerVectorMiddlePoints");
    static inline const QString LineLayerName = QStringLiteral("gkLayerVectorLine");

    // The kit's defaults.
    std::unique_ptr<TGisVectorLayer> CreateHilfsLayer(IGisMapViewer& AViewer, int AEPSGCode) override;
    // Markers of 6 pixels, opaque red.
    std::unique_ptr<TGisVectorLayer> CreateKnotPointsLayer(IGisMapViewer& AViewer, int AEPSGCode) override;
    // Markers of 6 pixels, opaque navy.
    std::unique_ptr<TGisVectorLayer> CreateMiddlePointsLayer(IGisMapViewer& AViewer, int AEPSGCode) override;
    // Areas unfilled, outlines and lines opaque blue.
    std::unique_ptr<TGisVectorLayer> CreateLineLayer(IGisMapViewer& AViewer, int AEPSGCode) override;
};

// What the editor's view holds after CreateComponents, bottom to top over
// the tile layer (which the map document owns).
struct TEditorLayers {
    std::unique_ptr<TGisVectorLayer> Hilfs;
    std::unique_ptr<TGisVectorLayer> KnotPoints;
    std::unique_ptr<TGisVectorLayer> MiddlePoints;
    std::unique_ptr<TGisVectorLayer> Line;
};

class TCreateLayerForEditor {
public:
    // The OpenStreetMap tile layer of the program's tile-server setting in
    // the map document whose view is the editor's (Web Mercator), then the
    // four auxiliary layers in its system in the order help, knot points,
    // middle points, line; the whole map redrawn on its full extent. A tile
    // layer that does not load (the document reports it) leaves the
    // auxiliary layers on their own.
    static TEditorLayers CreateComponents(TYClass_RUZA_Map& AMap);
};
