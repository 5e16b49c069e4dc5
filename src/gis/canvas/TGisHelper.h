// Small operations several map parts share: the configuration texts of
// tile-service and WMS layers, finding a view's layers, a screen point on
// the map, cutting contained polygons out of their containers, testing
// whether a path opens as a layer, and whether a name can stand in a web
// address unchanged. No state beyond one call.
#pragma once

#include <QPointF>
#include <QString>

class IGisMapViewer;
class TGisLayer;
class TGisVectorLayer;
struct TGisStackLayer;

// The tile server of the OpenStreetMap background: [System]
// "OSMTileServer" of the program's ini file, the public server by default.
QString GisOSMTileServer();
// For tests and the settings dialog: a null text goes back to the setting.
void SetGisOSMTileServer(const QString& Address);
inline constexpr const char* kDefaultOSMTileServer = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

class TGisHelper {
public:
    // The layer configuration text of a tile map service, one entry a line.
    static QString GetTMSParamsString(const QString& DisplayName, const QString& Address);
    // The address of a WMS layer; the layer name and format are encoded as
    // URL parts, so that a name never adds parameters of its own.
    static QString GetWmsLayerPath(const QString& Address, const QString& LayerName, int EPSG,
                                   const QString& Format);
    // The map point of a screen point; (0, 0) without a viewer.
    static QPointF GetScreenToMapGisPoint(IGisMapViewer* Viewer, int X, int Y);
    // The viewer's layer of that name; none without a viewer.
    static TGisLayer* getLayerByName(IGisMapViewer* Viewer, const QString& Name);
    // Cuts every polygon that lies inside another out of the containing one,
    // pass after pass until a pass changes nothing. A contained polygon
    // whose difference is empty (the two are equal) is skipped, and the
    // passes are bounded by the shape count. Returns the passes run.
    static int RemoveOverlappings(TGisVectorLayer& Layer);
};

struct TLayerConnection {
    QString layerClassName;
    bool Successfull = false;
};

class ICheckConnection {
public:
    virtual ~ICheckConnection() = default;
    virtual TLayerConnection ConnectTo(const QString& Path, bool WithCreate) = 0;
    virtual bool IsURL(const QString& Path) = 0;
    virtual void SetLayerPathToOSMMapUrl(TGisLayer& Layer) = 0;
};

class TCheckConnection : public ICheckConnection {
public:
    // Lets the kernel's layer factory open the path and gives the class of
    // the layer it makes (then freed again); empty for a path no layer kind
    // opens. The create flag does not change the result.
    TLayerConnection ConnectTo(const QString& Path, bool WithCreate) override;
    // "http://" or "https://" at the start, letter case ignored.
    bool IsURL(const QString& Path) override;
    // The layer's path becomes the configuration text of the OpenStreetMap
    // tile service on the configured tile server.
    void SetLayerPathToOSMMapUrl(TGisLayer& Layer) override;
};

class IGetActiveLayer {
public:
    virtual ~IGetActiveLayer() = default;
    virtual TGisStackLayer* GetActiveLayer() = 0;
};
class IGetLayerByCaption {
public:
    virtual ~IGetLayerByCaption() = default;
    virtual TGisStackLayer* getLayerByCaption(const QString& Caption) = 0;
};
class IGetLayerByName {
public:
    virtual ~IGetLayerByName() = default;
    virtual TGisLayer* getLayerByName(const QString& Name) = 0;
};

class TGetLayerBy : public IGetActiveLayer, public IGetLayerByCaption, public IGetLayerByName {
public:
    explicit TGetLayerBy(IGisMapViewer* Viewer) : FViewer(Viewer) {}
    // The first drawn (active) layer; when none is, the last layer is made
    // active and returned; none for an empty stack or no viewer.
    TGisStackLayer* GetActiveLayer() override;
    // Exact comparison, letter case counts.
    TGisStackLayer* getLayerByCaption(const QString& Caption) override;
    TGisLayer* getLayerByName(const QString& Name) override;

private:
    IGisMapViewer* FViewer;
};

// The image and hint beside a web map's name: 364 and no hint when the name
// can stand in a URL unchanged (letter case ignored), else 420 and message
// 8430, a blank and the encoded name.
struct TURLConformName {
    int ImageIndex = 420;
    QString Hint;
    QString Encoded;
};
TURLConformName CheckURLConformName(const QString& Name);
