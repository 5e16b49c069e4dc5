// The document layer (TYClass_RUZA_LayerADC): an archived document (a shape
// file, DXF drawing, raster picture, CSV table, GML, KML, MIF or GeoJSON
// file) or a web source (WMS, WMTS, a tile map service) as one layer of a
// map. The layer keeps the document's ID and the source's parameter text
// (TYClass_RUZA_SpecialParams); a build resolves the document to a local
// file in the map's temporary folder and hands file, type and parameters to
// its loader (TEGISLoaderADC), which opens the kernel layer at once or on
// the thread pool and hands it over on the user-interface thread.
//
// Web sources never mix address and parameters: the address stays as the
// user gave it and every parameter value is encoded (QUrlQuery) into the
// GDAL description of the service (GDAL's WMS, WMTS and tile drivers), with
// the program's proxy set for the requesting thread and a timeout.
#pragma once

#include "core/TY_Quarvo.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>

class TEGISLoaderADC;
class TGisLayer;

// The document types that can become document layers.
extern const QStringList MapLayerDocumentTypes;

#define TYClass_RUZA_SpecialParams_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, PathString, ParamString, SetParamString, "ParamString")

// The parameter text of a document layer's source: name=value lines.
class TYClass_RUZA_SpecialParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_SpecialParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_SpecialParams)
    void InitProperties() override;
};

#define TYClass_RUZA_LayerADC_ITEMS(X)                                                                       \
    X(VALUE, 2, TY_PropertyWord16, Word16, OldADC_ID, SetOldADC_ID, "")                                      \
    X(CHILD, 3, TYClass_RUZA_SpecialParams, SpecialParams, "SpecialParams")                                  \
    X(VALUE, 4, TY_PropertyWord32, Word32, EPSGCode, SetEPSGCode, "EPSGCode")                                \
    X(VALUE, 5, TY_PropertyWord32, Word32, ADC_ID, SetADC_ID, "ADC_ID")

class TYClass_RUZA_LayerADC : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TYClass_RUZA_LayerADC, TYClass_RUZA_LayerElementarVector)
    QUARVO_ITEMS(TYClass_RUZA_LayerADC)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    qint32 GetImageIndex() const override { return 210; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // ---- Layer operations ----
    void LoadLayerContent(TEGIS_LoadMode ALoadMode) override;
    void LayerLoaded(TY_Quarvo* Sender) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    // "INVID" when the kit layer has it, else "ADC_ID" when it has it, else
    // "GIS_UID".
    QString GetObjIDFieldname() const override;
    void UpdateSelectedObjectID(qint64 UID) override;
    // The features as GeoJSON in the map's system (the layer's own when the
    // map has none); nothing for a pixel layer or a layer of no map.
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override;
    // The document links of a copied project: the new ID of the document.
    void ChangeInternalDocumentLinks(const QHash<qint32, qint32>& OldToNew);

    // ---- Run-time ----
    // The local file of the last build (empty for sources without one).
    const QString& ResolvedFileName() const { return FResolvedFileName; }
    const QString& GISDisplayOptions() const { return FGISDisplayOptions; }
    // The layer's document is needed for its type (and for a WMS layer with
    // a document).
    bool NeedsDocument() const;
    // The loader of a running background load, or null.
    TEGISLoaderADC* RunningLoader() const { return FLoader.get(); }

private:
    // False when the document could not be given (the layer has then
    // reported itself loaded with its errors); raises 5069 and the error of
    // a map without document source.
    bool ResolveDocument();
    // Puts the kit layer into the viewer among the layers of the map before
    // and after it, whatever order the loads finish in.
    void AddToViewerInMapOrder();

    QString FResolvedFileName;
    QString FGISDisplayOptions;
    std::shared_ptr<TEGISLoaderADC> FLoader;
    std::shared_ptr<bool> FAlive;
};

// One value of a name=value parameter text, the name's letter case ignored.
QString SpecialParamValue(const QString& ParamText, const QString& Name);
// A number of a parameter text with "." or "," as decimal separator; NaN
// for a missing or invalid one.
double SpecialParamNumber(const QString& ParamText, const QString& Name);

// The worker of the document loader: makes and configures the kit layer of
// a file or web source. Its steps may run on a thread of the pool; the add
// step (DoAddToGISView) belongs to the user-interface thread.
class TEGISLayerLoaderADC_Simple {
public:
    TEGISLayerLoaderADC_Simple() = default;
    TEGISLayerLoaderADC_Simple(const TEGISLayerLoaderADC_Simple&) = delete;
    TEGISLayerLoaderADC_Simple& operator=(const TEGISLayerLoaderADC_Simple&) = delete;

    QString FileName;
    QString DisplayName;
    QString SpecialParamString;
    TEGISLayerType LayerType = lt_SHP;

    // The kernel layer made and configured (raises EQuarvoError).
    void PrepareLayer();
    // The extent of a picture without its own georeference.
    void OpenLayer();
    // The kit layer handed to the layer (nothing when none was made).
    std::unique_ptr<TGisLayer> TakeTatukLayer() { return std::move(FTatukLayer); }
    TGisLayer* TatukLayer() const { return FTatukLayer.get(); }
    void RemoveLayer() { FTatukLayer.reset(); }

    // ---- The web sources' descriptions ----
    // The kit form of the layer's path: for WMS the server address with "?",
    // a carriage return and "FORMAT=" + the format (when one is given); for
    // WMTS the "[TatukGIS Layer]" lines; for TMS the parameter text.
    QString LayerPath() const;
    // The server layers a WMS layer shows.
    QStringList UseLayers() const;
    // The GDAL description of the web source (a GDAL_WMS document, or the
    // WMTS connection text).
    QString GDALDescription() const;
    // The address of the WMTS layer's "Layer=" line: the part before the
    // first ";", the whole value when it has none.
    static QString WMTSLayerName(const QString& LayerValue);
    // A tile address with "{z}", "{x}", "{y}" (or the "${...}" forms) in
    // GDAL's form.
    static QString TileAddressTemplate(const QString& Address);

    const QString& ErrorDescription() const { return FErrorDescription; }
    void SetErrorDescription(const QString& Value) { FErrorDescription = Value; }

private:
    // Asks the service once (a WMS its capabilities, a tile service its
    // first tile); raises when it fails or does not answer in time.
    void ProbeService() const;
    std::unique_ptr<TGisLayer> FTatukLayer;
    QString FErrorDescription;
};

// The document layer's loader: runs the worker's steps at once
// (UseCompleteLoading) or on the thread pool (UseThreadLoading, Execute
// returns at once) and reports OnLoaded on the user-interface thread, also
// when a step failed (its message is then ErrorDescription).
class TEGISLoaderADC {
public:
    TEGISLoaderADC();
    ~TEGISLoaderADC();
    TEGISLoaderADC(const TEGISLoaderADC&) = delete;
    TEGISLoaderADC& operator=(const TEGISLoaderADC&) = delete;

    TEGISLayerLoaderADC_Simple& Worker() { return *FWorker; }
    TEGIS_LoadMode LoadMode = UseCompleteLoading;
    std::function<void(TEGISLoaderADC*)> OnLoaded;

    // The load; with thread loading the report comes through the
    // user-interface thread's queue and is dropped when Alive has expired.
    static void Execute(const std::shared_ptr<TEGISLoaderADC>& Loader, std::weak_ptr<bool> Alive);

    std::unique_ptr<TGisLayer> TakeTatukLayer() { return FWorker->TakeTatukLayer(); }
    const QString& ErrorDescription() const { return FWorker->ErrorDescription(); }

    // Called on the worker thread after the layer was opened, before it is
    // handed over (tests make loads finish in an order of their choice).
    static std::function<void(const TEGISLayerLoaderADC_Simple&)>& BeforeHandOver();

private:
    // The worker's steps with every failure as the error description.
    void RunSteps();
    std::unique_ptr<TEGISLayerLoaderADC_Simple> FWorker;
};

// The folder of the web layers' tiles: the user's cache folder unless set.
QString GisTileCacheFolder();
void SetGisTileCacheFolder(const QString& Folder);
// The request timeout of the web layers in seconds (10 unless set).
int GisWebTimeoutSeconds();
void SetGisWebTimeoutSeconds(int Seconds);
// The name web layers give servers in their requests ("Quarvo/" and the
// program's version).
QString GisWebUserAgent();
// The server layers a WMS server's capabilities offer (GDAL's sub-datasets),
// as names; raises EQuarvoError when the answer is no capabilities document.
QStringList GisWMSServerLayers(const QString& Address);
