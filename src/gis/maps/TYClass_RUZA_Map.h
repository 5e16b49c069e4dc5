// The map document (TYClass_RUZA_Map): the layers (child 1) and the map
// settings (child 2) a user saves, reopens and prints, stored as an archive
// document of type "YGM" with its own stream header. At run time it builds
// its layers into a viewer, counts their reports until the map is complete,
// keeps the viewer's order and the layer groups in step with the collection,
// collects the layers' load errors and build times, and draws itself into a
// graphic through the one renderer of the canvas.
//
// Two modes: interactive (a map window hands it a viewer) and layout (a
// graphic page shows it; the map then owns a hidden viewer of its own and
// keeps its last picture as a screen buffer from one draw to the next).
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IADCGraphicDocumentItem;
class IMapDocumentSource;
class TADC_RUZAMapInfo;
class TYClass_RUZA_LayerADC;
class TYClass_RUZA_LayerCrossSection;
class TYClass_RUZA_LayerQuery;
class TYClass_RUZA_TMSConfig;
class TYClass_RUZA_WebServerConfig;
class TGisVectorLayer;
class TYClass_Table;
class TYClass_YQQuery;
struct TMapDocumentInfo;
class TGisLayer;
class TGisMapRenderer;
class TMapCacheDatabase;
class TQuarvoDC;
class TYClass_Database;
struct TIntRect;
struct TMapCacheKey;

// Which viewer state GetCurrentMapSettingsFromGIS writes back.
enum TEGIS_ControlStatusMode : quint8 {
    scs_AllLayers = 0,
    scs_ActiveLayer = 1,
    scs_NoLayer = 2,
    scs_LayerGroup = 3
};
// A set of TEGIS_ControlStatusMode: bit n for value n.
using TEGIS_ControlStatusModes = quint8;
constexpr TEGIS_ControlStatusModes ControlStatus(TEGIS_ControlStatusMode Mode)
{
    return TEGIS_ControlStatusModes(1u << Mode);
}

// The shapes of one layer a print reproduces as selected.
struct TPrint_LayerSelection {
    QString Layername;
    std::vector<qint64> UIDList;
};

// The layer groups of a map (the legend shows them): ordered groups, each
// with its name, caption and the names of its kit layers in order. Stored
// in the map setting "Hierarchy" in a text of the program's own:
//   QuarvoLayerGroups 1
//   group <name>\t<caption>
//   layer <kit layer name>
// A layer line belongs to the group above it. A text that does not start
// with the first line (an older program's form) cannot be read.
struct TRUZALayerGroup {
    QString Name;
    QString Caption;
    QStringList Layers;
};
class TRUZALayerGroups {
public:
    void Clear() { FGroups.clear(); }
    bool IsEmpty() const { return FGroups.empty(); }
    int Count() const { return int(FGroups.size()); }
    const TRUZALayerGroup& At(int Index) const { return FGroups[size_t(Index)]; }
    TRUZALayerGroup& Add(const QString& Name, const QString& Caption);
    // The group holding that kit layer name, or null.
    const TRUZALayerGroup* GroupOfLayer(const QString& LayerName) const;
    // The group of the name, or null.
    TRUZALayerGroup* GroupByName(const QString& Name);
    // Takes the kit layer name out of every group.
    void RemoveLayer(const QString& LayerName);
    // False when there is no group of the name.
    bool DeleteGroup(const QString& Name);
    QStringList Captions() const;
    QString Text() const;
    // False (and the groups cleared) for a text that cannot be read.
    bool SetText(const QString& Text);

private:
    std::vector<TRUZALayerGroup> FGroups;
};

// Map coordinates as the map window shows them.
struct TCoordString {
    QString X;
    QString Y;
};

// One layer's line of the build report.
struct TMapLayerLoadInfo {
    QString DisplayName;
    QString LayerTypeDescription;
    qint64 BuildMilliseconds = 0;
};

// What a map window does with the map it shows.
class IQuarvoMapActions {
public:
    static constexpr const char* IID = "IQuarvoMapActions";
    virtual ~IQuarvoMapActions() = default;
    virtual int GetQuarvoLayerIndexByTatukLayer(const TGisLayer* ASearchLayer) const = 0;
    virtual TYClass_RUZA_LayerElementar* GetQuarvoLayerByTatukLayer(const TGisLayer* ASearchLayer) const = 0;
    virtual TYClass_RUZA_LayerElementar* GetQuarvoLayer(const QString& AName) const = 0;
    virtual bool GetMapInLoadSettings() const = 0;
    virtual TGisLayer* GetActiveLayer() const = 0;
    virtual void SetActiveLayer(TGisLayer* Value) = 0;
    virtual TYClass_RUZA_LayerElementar* GetActiveQuarvoLayer() const = 0;
    virtual TYClass_RUZA_LayerElementarVector* GetActiveQuarvoLayerVector() const = 0;
    virtual IGisMapViewer* GetGISView() const = 0;
    virtual void SetGISView(IGisMapViewer* Value) = 0;
    virtual TYClass_RUZA_Layers* GetRUZA_Layers() const = 0;
};

// What a print or an export needs of the map.
class IQuarvoRUZAMapPrint {
public:
    static constexpr const char* IID = "IQuarvoRUZAMapPrint";
    virtual ~IQuarvoRUZAMapPrint() = default;
    // The whole extent of the viewer's layers in the viewer's system.
    virtual TGisExtent PRINT_MapExtent() const = 0;
    // The symbol of the units of the viewer's system ("m", "°"), or empty.
    virtual QString PRINT_MapUnits() const = 0;
    virtual qint32 PRINT_MapEPSG() const = 0;
};

#define TYClass_RUZA_Map_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_RUZA_Layers, RUZA_LayersChild, "RUZA_Layers")                                        \
    X(CHILD_AT, 2, TYClass_RUZA_MapSettings, 1, MapSettings, "MapSettings")

class TYClass_RUZA_Map : public TY_Quarvo,
                         public IQuarvoRUZAMap,
                         public IQuarvoRUZADocumentMap,
                         public IQuarvoMapActions,
                         public IQuarvoRUZAMapPrint,
                         public IQuarvoStream {
    QUARVO_CLASS(TYClass_RUZA_Map, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Map)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 165; }
    QString GetDocumentType() const override { return QStringLiteral("YGM"); }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // ---- Stream ----
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Checks the header (another identifier or a newer version raises and
    // leaves the map as it was); files below version 3 hold 8-bit strings.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    void SaveQuarvoClassToStream(TQuarvoStream& S) override;
    // The version read, 6 for a map that was not loaded.
    qint32 GetInternalVersion() const { return FInternalVersion < 0 ? 6 : FInternalVersion; }
    // The map differs from the compare map, or its thumbnail changed.
    bool NeedSave(TY_Quarvo* ACompareMap);

    // ---- Building ----
    // Builds every layer into the viewer; with complete loading the map is
    // finished when the call returns.
    void RenderMap(IGisMapViewer* AGISView, TY_Quarvo* ALegend, TEGIS_LoadMode ALoadMode);
    void GetCurrentMapSettingsFromGIS(TEGIS_ControlStatusModes RefreshModes);
    bool WasInitialized() const { return FWasInitialized; }
    // Both counters of the build: layers started and not reported yet, and
    // layers reported.
    int ActiveLoaders() const { return FActiveLoaders; }
    int LoadedLayers() const { return FLoadedLayers; }
    const TRUZALayerGroups& LayerGroups() const { return FLayerGroups; }

    std::function<void(TYClass_RUZA_Map*)> OnMapLoaded;
    std::function<void(int ADoneCount, int ACount)> OnMapLoadProgress;
    std::function<void(const QString& AMessage)> OnMapMessage;
    void Fire_MapMessage(const QString& AMessage);

    // ---- Drawing into a graphic ----
    // Takes the item's map information; in layout mode builds the map into
    // a hidden viewer of its own (4957 when a layer could not be created).
    void PrepareForDocumentItem(IADCGraphicDocumentItem& Item) override;
    // Draws the map information's display extent into Destination (which
    // becomes the part the map takes, centred at the extent's aspect);
    // Clip limits what is rendered. True when no layer has load errors.
    bool DrawQuarvoClass(TQuarvoDC& DC, qint32 PixelsPerInch, TIntRect& Destination, const TIntRect& Clip,
                         TADC_RUZAMapInfo* Info);
    // The selection prints reproduce: each vector layer's selected shapes.
    void PRINT_AssignMapSelection(IGisMapViewer* AGIS);
    std::vector<TPrint_LayerSelection>& PrintMapSelection() { return FPrint_MapSelection; }
    bool InPrintPreview() const { return FInPrintPreview; }
    void SetInPrintPreview(bool Value) { FInPrintPreview = Value; }

    // ---- Layers ----
    TYClass_RUZA_LayerElementar* GetLayer(int AIndex) const;
    TYClass_RUZA_LayerElementarVector* GetQuarvoLayerVector(const QString& AName) const;
    bool IsDummyLayer(const TGisLayer* ALayer) const;
    bool ContainsLayerType(TEGISLayerType AType) const;
    bool ContainsLayerClass(const std::vector<TEGISLayerType>& ALayerClass) const;
    bool ContainsErrorLayer() const;
    bool HasWebLayer() const;
    bool HasActiveFilters() const;
    void LAYERS_GetPolygonLayerNames(QStringList& AList) const;

    // ---- Reports ----
    // The load errors of every layer that has some, separated by a line of
    // 80 "_".
    void GetMapLoadErrors(QStringList& Errors) const;
    // The build time as "hh:mm:ss:zzz" and one line per layer.
    QString GetMapLoadInfos(std::vector<TMapLayerLoadInfo>& Layers) const;

    // ---- Owner ----
    void SetCurrentDB(TYClass_Database* Value) { FCurrentDB = Value; }
    TYClass_Database* CurrentDB() const { return FCurrentDB; }
    void SetCurrentYOMNode(TY_Quarvo* ANode) { FCurrentYOMNode = ANode; }
    TY_Quarvo* CurrentYOMNode() const { return FCurrentYOMNode; }
    void SetCurrentYOMDB(TY_Quarvo* Value) { FCurrentYOMDB = Value; }
    TY_Quarvo* CurrentYOMDB() const { return FCurrentYOMDB; }
    void SetCurrentMapADC(IADCGraphicDocumentItem* ADCObject) { FCurrentMapADC = ADCObject; }
    IADCGraphicDocumentItem* CurrentMapADC() const { return FCurrentMapADC; }
    void InitUserSettings(TYClass_RUZA_Behavior* AEGIS_Setting) { FUserSettings = AEGIS_Setting; }
    void SetMapMode(TEGISMapMode Value) { FMapMode = Value; }
    void SetCurrentMethod(TEGIS_CurrentMethod Value) { FCurrentMethod = Value; }
    void SetSelectionMode(TEGIS_SelectionMode Value) { FSelectionMode = Value; }
    // The cache of built query layers (opened by RenderMap), or null.
    TMapCacheDatabase* CacheDatabase() const { return FCacheDatabase.get(); }
    // The folder the cache file lives in; the user's configuration folder
    // unless set (tests).
    void SetCacheFolder(const QString& Folder) { FCacheFolder = Folder; }

    // ---- Archived documents ----
    // The version of the map stream this program writes.
    static constexpr qint32 StreamVersion = 6;
    // Where the map reads archived documents from (not owned), or null.
    void SetDocumentSource(IMapDocumentSource* Value) { FDocumentSource = Value; }
    IMapDocumentSource* DocumentSource() const { return FDocumentSource; }
    // The session's folder of the documents' local files: made on first
    // use with an unpredictable name, removed with the map.
    QString DocumentFolder();

    // ---- Adding layers (each built; the interactive ones report to
    // OnLayerAdded) ----
    // A query layer of an object-manager node: the node's object query (a
    // copy), its template object ID and its user class name as the display
    // name; built at once. Null without a query; raises 4858 for a query of
    // several single queries that do not run as a sequence. (The node
    // classes stand above the maps: the node hands over its three values.)
    TYClass_RUZA_LayerQuery* PrepareQuarvoQueryLayerFromYOMNode(const TYClass_YQQuery* ANodeQuery,
                                                                const QString& ATemplateObjID,
                                                                const QString& AUserClassName);
    // A query layer of a result table of records with XCOORD, YCOORD and
    // EPSG (each record's own system), layer system 3785; built at once.
    TYClass_RUZA_LayerQuery* PrepareQuarvoQueryLayerFromTable(TYClass_Table* ATable);
    // The document as a layer, loaded in the background; null (nothing
    // added) for a document type no layer shows.
    TYClass_RUZA_LayerADC* PrepareLayerFromDoc(const TMapDocumentInfo& ADoc, const QString& ADisplaySetting);
    // The document as a layer with its system and extent, loaded at once.
    TYClass_RUZA_LayerADC* AddLayerFromDoc(const TMapDocumentInfo& ADoc, quint32 AEPSGCode,
                                           const QRectF& AExtent, const QString& ADisplaySetting);
    // A web layer of a server; nothing when a WMS layer of the address is
    // there already.
    TYClass_RUZA_LayerADC* PrepareWMSLayer(const QString& AURL, const QString& ADisplayName,
                                           const QString& ATechName, const QString& AFormat,
                                           quint32 AEPSGCode, TEGISLayerType ALayerType);
    // A tile layer of an address; nothing when a tile layer of the same
    // parameters is there already.
    TYClass_RUZA_LayerADC* PrepareTMSLayer(const QString& AUrl, const QString& ADisplayName);
    // A tile layer of a service configuration; raises 10359 when the map
    // has a tile layer of the same configuration.
    TYClass_RUZA_LayerADC* PrepareTMSLayer(const TYClass_RUZA_TMSConfig& AServiceConfig,
                                           TEGIS_LoadMode ALoadMode);
    // A web layer of one of the user's servers (TYClass_RUZA_WebServerConfig):
    // a WMS or WMTS layer of its address showing ATechName, or a tile layer.
    TYClass_RUZA_LayerADC* PrepareLayerFromServer(const TYClass_RUZA_WebServerConfig& AServer,
                                                  const QString& ATechName, const QString& AFormat,
                                                  quint32 AEPSGCode);
    // A WMS layer of an archived address document (type "URL"), its server
    // layer ATechName; null for another type.
    TYClass_RUZA_LayerADC* PrepareWMSLayerFromDoc(const TMapDocumentInfo& ADoc, const QString& ADisplayName,
                                                  const QString& ATechName);
    // A cross-section layer of an archived graphic (type "YGF"), or of
    // several (display name "Cross sections"); loaded in the background.
    TYClass_RUZA_LayerCrossSection* PrepareCrossSectionFromDoc(const TMapDocumentInfo& ADoc);
    TYClass_RUZA_LayerCrossSection*
    PrepareCrossSectionFromMultiDoc(const std::vector<TMapDocumentInfo>& ADocList);
    // A new map's defaults: the system 3785 and, with UseOSM, the
    // OpenStreetMap tile layer (not built).
    void MapsManager_PrepareDefaultsNonVisual(bool UseOSM);
    // The tile layer of the configuration, added but not built.
    TYClass_RUZA_LayerADC* PrepareTMSLayer_NonVisual(const TYClass_RUZA_TMSConfig& AServiceConfig);
    // A layer the user added has loaded: with load errors it is reported
    // (OnLayerFailed) and removed; else the view shows it, it joins the
    // group "All layers" and becomes the active layer.
    void AddedLayerLoaded(TYClass_RUZA_LayerElementar* ALayer);
    std::function<void(const QStringList& AErrors)> OnLayerFailed;

    // ---- Removing and refreshing ----
    void RemoveRUZALayer(int AIndex);
    // Asks 5079 and removes the active layer on Yes.
    bool RemoveActiveLayer();
    // The first layer of the display name (letter case ignored).
    bool RemoveLayerByName(const QString& AName);
    // Builds the layer again at once; false when its refresh asks for
    // parameters and they are refused.
    bool RefreshLayer(TYClass_RUZA_LayerElementar* ALayer, bool DoParamRefresh);
    // RefreshLayer of the active layer, then the view on its extent.
    bool RefreshActiveLayer(bool DoParamRefresh);
    std::function<void()> OnMapActiveLayerContentChanged;

    // ---- Mouse and selection ----
    void DoMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DoMouseRect(Qt::KeyboardModifiers Shift, const QRect& ARect);
    bool GetSelectionFlag(bool ShapeSelected) const;
    // The tool with its viewer mode and cursor number.
    void SetCurrentMethodAndCursor(TEGIS_CurrentMethod Value);
    qint32 CurrentCursorID() const { return FCurrentCursorID; }
    // What the tool lets the mouse do in the viewer.
    enum TViewerMode : quint8 { vmSelect, vmZoom, vmDrag };
    TViewerMode ViewerMode() const { return FViewerMode; }
    void ClearSelection();
    void ClearSelectionIfNessesary();
    // The active vector layer's selection inverted.
    void InvertSelection();
    // The selected IDs by result type: locations, measuring points and
    // documents.
    void GetSelectedObjectIDs(QStringList& ALocList, QStringList& AMesList, QStringList& AADCIDList);
    // Flashes the object in the first active query layer that has it;
    // whether one did.
    bool DoFullSearch(const QString& AINVID);
    std::function<void()> OnMapFinishedMouseRectangle;

    // ---- View ----
    void Zoom(bool ZoomIn, QPoint MousePos, bool& Handled);
    void ZoomToLayer();
    // The n of the viewer's scale "1:n"; -1 without viewer or scale.
    qint32 GetCurrentScale() const;
    QRect GetGISClientRect() const;
    // The view on the map's projected extent; nothing for an empty viewer.
    void FullExtent();
    // The start view of the settings: the full extent, or the centre at
    // the scale "1:" + ScaleValue.
    void ShowStartExtent();
    // The view on the selected shapes of the active vector layer, then the
    // zoom to 0.95 of it; nothing without a selected shape.
    void ZoomToSelection();
    // The view on the shape of the layer, then the zoom times AZoomScale;
    // a point shape is centred on.
    void ZoomToShape(const TGisVectorLayer& ALayer, qint64 AUID, double AZoomScale);
    // Map coordinates of a point of the viewer, and of the centre of the
    // visible extent, with CoordDisplayDecimals decimals and "." (empty
    // without a viewer).
    TCoordString GetMouse(int AX, int AY) const;
    TCoordString GetCenter() const;
    // The union of the layers' extents in the viewer's system; none when no
    // layer has one.
    std::optional<QRectF> GetProjectedExtent() const;
    // The rectangle of one system in another: corners and edge middles
    // transformed; none when the systems cannot be joined.
    static std::optional<QRectF> RectInView(const QRectF& Rect, int LayerEPSG, int ViewEPSG);

    // The map's search query (owned, bound to this map), made with the map.
    TYClass_RUZA_MapSearchQuery* MapSearchQuery() const { return FMapSearchQuery.get(); }

    // ---- Geometry editor ----
    // The editor's auxiliary layers "gkHilfslayer", "gkLayerVectorKnotPoints",
    // "gkLayerVectorMiddlePoints" and "gkLayerVectorLine" that the viewer does
    // not hold yet, in the viewer's system, hidden from the legend and drawn
    // without cache; the map owns them.
    void CreateRuntimeEditorLayer();
    const std::vector<std::unique_ptr<TGisVectorLayer>>& EditorLayers() const { return FEditorLayers; }

    // ---- Layer groups ----
    // Moves the layer into the group of the name ("&" removed), made when
    // missing and allowed; false when it is in that group already.
    bool Hierarchy_MoveLayerToGroup(TYClass_RUZA_LayerElementar* ALayer, const QString& AGroupName,
                                    bool CreateGroupIfNotExists);
    QString Hierarchy_GetGroupName(const TYClass_RUZA_LayerElementar* ALayer) const;
    void Hierarchy_GetGroupNames(QStringList& AList) const { AList = FLayerGroups.Captions(); }
    // Asks a group name (the caption's message, the proposed name, the names
    // refused); false when the user cancels. The map window sets the name
    // dialog; without it the group operations that ask do nothing.
    std::function<bool(quint32 ACaptionResID, QString& AName, const QStringList& ARefused)> OnAskGroupName;
    // The group the legend has current (its name), empty for none.
    void SetCurrentLayerGroup(const QString& AName) { FCurrentLayerGroup = AName; }
    QString CurrentLayerGroup() const { return FCurrentLayerGroup; }
    // Moves the layer into a new group of a name asked.
    bool Hierarchy_MoveLayerToNewGroup(TYClass_RUZA_LayerElementar* ALayer);
    // An empty group of a name asked (proposed "untitled").
    bool Hierarchy_AddGroupLayer();
    // The current group under a name asked, its layers in their order.
    bool Hierarchy_RenameGroupLayer();
    // The current group removed, with its layers of the map after asking
    // 8171 when it holds some.
    bool Hierarchy_RemoveActiveLayerGroup();

    // ---- IQuarvoRUZAMap (what the layers need) ----
    IGisMapViewer* GISView() const override { return FGISView; }
    TY_Quarvo* MapDatabase() const override;
    TYClass_RUZA_Layers* RUZA_Layers() const override { return RUZA_LayersChild(); }
    TEGISMapMode MapMode() const override { return FMapMode; }
    TEGIS_CurrentMethod CurrentMethod() const override { return FCurrentMethod; }
    TEGIS_SelectionMode SelectionMode() const override { return FSelectionMode; }
    bool ShiftHeld() const override { return FShift; }
    QPointF MouseDownMapPoint() const override { return FMouseDownMapPoint; }
    QRectF MouseSelMapRect() const override { return FMouseSelMapRect; }
    TYClass_RUZA_Behavior* UserSettings() const override { return FUserSettings; }
    TYClass_RUZA_LayerElementar* ActiveLayer() const override { return GetActiveQuarvoLayer(); }
    void FireMapSelectionChanged() override;
    void FlashShape(TYClass_RUZA_LayerElementarVector* Layer, qint64 UID) override;
    std::function<void()> OnMapSelectionChanged;
    std::function<void(TYClass_RUZA_LayerElementarVector*, qint64)> OnFlashShape;

    // ---- IQuarvoMapActions ----
    int GetQuarvoLayerIndexByTatukLayer(const TGisLayer* ASearchLayer) const override;
    TYClass_RUZA_LayerElementar* GetQuarvoLayerByTatukLayer(const TGisLayer* ASearchLayer) const override;
    TYClass_RUZA_LayerElementar* GetQuarvoLayer(const QString& AName) const override;
    bool GetMapInLoadSettings() const override { return FMapInLoadSettings; }
    TGisLayer* GetActiveLayer() const override { return FCurrentSelectedLayer; }
    void SetActiveLayer(TGisLayer* Value) override;
    TYClass_RUZA_LayerElementar* GetActiveQuarvoLayer() const override;
    TYClass_RUZA_LayerElementarVector* GetActiveQuarvoLayerVector() const override;
    IGisMapViewer* GetGISView() const override { return FGISView; }
    void SetGISView(IGisMapViewer* Value) override;
    TYClass_RUZA_Layers* GetRUZA_Layers() const override { return RUZA_LayersChild(); }

    // ---- IQuarvoRUZAMapPrint ----
    TGisExtent PRINT_MapExtent() const override;
    QString PRINT_MapUnits() const override;
    qint32 PRINT_MapEPSG() const override;

private:
    void LayerLoadedHandler(TYClass_RUZA_LayerElementar* Layer);
    void FinalBuild();
    void FinishBuild();
    void CheckViewerOrder();
    void BuildLayerGroups();
    std::unique_ptr<TGisVectorLayer> CacheLookup(const TMapCacheKey& Key);
    void OpenCacheDatabase();
    void ApplyPrintSelection();
    // Renders the clip extent into the device rectangle.
    bool RenderPart(QPainter& Painter, const QRect& Rect, const TGisExtent& ClipExtent, double PPI);
    // The rotation of the map on the page (the view's sense, degrees) and
    // the map point it turns about; set from the layout for each draw.
    double FLayoutRotation = 0;
    QPointF FLayoutRotationPoint;
    double FPrevLayoutRotation = 0;

    IADCGraphicDocumentItem* FCurrentMapADC = nullptr;
    TY_Quarvo* FCurrentYOMDB = nullptr;
    TY_Quarvo* FCurrentYOMNode = nullptr;
    TYClass_Database* FCurrentDB = nullptr;
    int FActiveLoaders = 0;
    int FLoadedLayers = 0;
    IGisMapViewer* FGISView = nullptr;
    TY_Quarvo* FLegend = nullptr;
    // The hidden viewer of layout mode (the map owns it).
    std::unique_ptr<IGisMapViewer> FOwnViewer;
    QuarvoPtr<TYClass_RUZA_MapSearchQuery> FMapSearchQuery;
    QPointF FMouseDownMapPoint;
    QRectF FMouseSelMapRect;
    bool FShift = false;
    TEGIS_SelectionMode FSelectionMode = selModeNew;
    TEGIS_CurrentMethod FCurrentMethod = methSelect;
    QImage FScreenBuffer;
    QRect FPrevGraphClipRect;
    TGisExtent FPrevClipExtent;
    TGisExtent FPrintExtent;
    qint32 FInternalVersion = -1;
    QDateTime StartBuildTimeStamp;
    QDateTime FinalizeBuildTimeStamp;
    bool FMapInLoadSettings = false;
    bool FWasInitialized = false;
    bool FFinishedOnce = false;
    TYClass_RUZA_Behavior* FUserSettings = nullptr;
    TEGISMapMode FMapMode = emm_Interactive;
    TGisLayer* FCurrentSelectedLayer = nullptr;
    bool FInPrintPreview = false;
    std::vector<TPrint_LayerSelection> FPrint_MapSelection;
    std::unique_ptr<TMapCacheDatabase> FCacheDatabase;
    QString FCacheFolder;
    TRUZALayerGroups FLayerGroups;
    // Lets a report queued to the user-interface thread find out that the
    // map is gone.
    std::shared_ptr<bool> FAlive;
    std::unique_ptr<TGisMapRenderer> FRenderer;
    IMapDocumentSource* FDocumentSource = nullptr;
    std::vector<std::unique_ptr<TGisVectorLayer>> FEditorLayers;
    std::unique_ptr<QTemporaryDir> FDocumentFolder;
    qint32 FCurrentCursorID = 3441;
    TViewerMode FViewerMode = vmSelect;
    QPoint FMouseDownScreenPoint;
    QRect FMouseSelRect;
    QString FCurrentLayerGroup;
    // The asked group name checked as the name dialog checks it.
    bool AskGroupName(QString& AName);
    // The layer's display name and system handed to a new document layer.
    void SetLayerADCInfo(TYClass_RUZA_LayerADC& ALayer, const TMapDocumentInfo& ADoc,
                         const QString& ADisplaySetting);
};
