// The base of every map layer (TYClass_RUZA_LayerElementar): the stored
// settings as child 1 and, at run time, the layer's kernel layer with what
// the map view keeps beside it (the kit layer, owned, never stored), the
// build protocol and the load errors.
//
// Building: BuildLayer makes the display names of the map's layers unique,
// leaves an inactive layer of a map drawn in a graphic unbuilt, and runs
// LoadLayerContent, which each layer kind implements and ends with
// LayerLoaded (at once or later from a worker through the user-interface
// thread). LayerLoaded gives a stored layer that failed an empty, inactive
// placeholder in the viewer, applies the stored settings and reports.
#pragma once

#include "core/TY_Quarvo.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>

class IGisMapViewer;
class TGisLayer;
class TGisRasterLayer;
class TGisVectorLayer;
struct TGisStackLayer;
struct TMapCacheKey;

// The layer's side in the kernel and the map view.
struct TRUZAKitLayer {
    std::unique_ptr<TGisLayer> Layer;
    // The parameter list: the style text as name=value lines.
    QStringList Params;
    bool Active = true;
    bool Collapsed = false;
    quint8 Transparency = 100;
    quint32 CodePage = 0;
    QString Caption;
    // The scope (filter) condition; the features outside it are hidden.
    QString Scope;

    TRUZAKitLayer();
    ~TRUZAKitLayer();
    TRUZAKitLayer(const TRUZAKitLayer&) = delete;
    TRUZAKitLayer& operator=(const TRUZAKitLayer&) = delete;
};

// The object ID field of the kit layer (query layers).
struct TObjectIDFieldInfo {
    QString FldName;
    qint32 FldIndex = -1;
};

#define TYClass_RUZA_LayerElementar_ITEMS(X) X(CHILD, 1, TYClass_RUZA_LayerBasic, LayerBasic, "LayerBasic")

class TYClass_RUZA_LayerElementar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_LayerElementar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_LayerElementar)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override { return DisplayName(); }
    qint32 GetImageIndex() const override { return 210; }
    QString GetUniqueCollectionItemName() const override { return DisplayName(); }
    void SetUniqueCollectionItemName(const QString& AName) override { SetDisplayName(AName); }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    void TreeViewUI_CreateChildNodes() override;
    // The layer's frame edits its settings.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // ---- Build protocol ----
    void BuildLayer(TEGIS_LoadMode ALoadMode);
    // Each layer kind makes its kit layer here and ends with LayerLoaded.
    // The base has no content to make: a stored layer of the base class
    // fails with its load error and shows as a placeholder.
    virtual void LoadLayerContent(TEGIS_LoadMode ALoadMode);
    virtual void LayerLoaded(TY_Quarvo* Sender);
    // The stored settings to the kit layer (nothing without one).
    virtual void AssignLayerParams();
    virtual void SetCurrentHotlinkMethodID(qint32 Value) { FCurrentHotlinkMethodID = Value; }
    // The kit layer's parameters back into the stored settings.
    virtual void GetLayerParamsFromGIS();
    // A refresh with parameters is refused by default.
    virtual bool BeforeRefresh() { return false; }
    // Applies the stored settings again when the kit layer's parameter text
    // differs from the stored configuration text (letter case ignored).
    void ReloadLayerParams();

    // ---- Kit layer ----
    TRUZAKitLayer* KitLayer() const { return FKitLayer.get(); }
    TGisLayer* TatukLayer() const;
    // Takes the kit layer (freeing one held before, after taking it off the
    // viewer).
    void SetKitLayer(std::unique_ptr<TRUZAKitLayer> Value);
    void SetTatukLayer(std::unique_ptr<TGisLayer> Layer);
    // Takes the kit layer off the viewer and frees it.
    void FreeKitLayer();
    TGisVectorLayer* AsVectorLayer() const;
    TGisRasterLayer* AsPixelLayer() const;
    // The viewer's entry of the kit layer, or null when it is not on it.
    TGisStackLayer* ViewerEntry() const;
    // Puts the kit layer on top of the viewer's stack (once) with its style
    // and caption; false without viewer or kit layer.
    bool AddToViewer();
    // The map calls it before its viewer goes, so that freeing the kit layer
    // later does not reach the viewer's stack.
    void ForgetGISView();
    // The empty entry of a stored layer that failed.
    bool IsPlaceholder() const { return FPlaceholder; }

    // ---- Kinds ----
    bool IsVectorLayer() const;
    bool IsQuarvoQueryLayer() const;
    bool IsCrossSectionLayer() const;

    // ---- Errors ----
    QStringList& ErrorStack() { return FErrorStack; }
    const QStringList& ErrorStack() const { return FErrorStack; }
    // Puts a line on the error stack with every address's secrets masked.
    void AddLoadError(const QString& Line);
    QString ErrorText() const { return FErrorStack.join(QLatin1Char('\n')); }
    // 4876 with the display name.
    QString MsgLoadError() const;
    // Error lines, or an active layer without kit layer.
    bool HasLoadErrors() const;

    // ---- Settings ----
    TEGISLayerType LayerType() const { return LayerBasic()->LayerType(); }
    bool Active() const { return LayerBasic()->Active(); }
    void SetActive(bool Value);
    QString DisplayName() const { return LayerBasic()->DisplayName(); }
    void SetDisplayName(const QString& Value);
    QString GUID() const { return LayerBasic()->GUID(); }
    bool ObjectsSelectable() const { return LayerBasic()->ObjectsSelectable(); }
    quint8 Transparency() const { return LayerBasic()->Transparency(); }
    bool LoadedFromStream() const { return FLoadedFromStream; }
    // For a layer made in code to stand for stored data (a placeholder).
    void SetLoadedFromStream(bool Value) { FLoadedFromStream = Value; }
    // The kit layer is visible at the viewer's scale, active, and its
    // objects are selectable.
    bool GetCanSelect() const;

    // ---- Map ----
    IQuarvoRUZAMap* ParentMap() const;
    IGisMapViewer* GetGISView() const;
    TY_Quarvo* GetMapDatabase() const;

    qint32 CurrentHotlinkMethodID() const { return FCurrentHotlinkMethodID; }
    qint32 CurrentHotlinkCursorID() const { return FCurrentHotlinkCursorID; }
    void SetCurrentHotlinkCursorID(qint32 Value) { FCurrentHotlinkCursorID = Value; }
    const TObjectIDFieldInfo& ObjectIDInfo() const { return FObjectIDInfo; }
    TObjectIDFieldInfo& ObjectIDInfo() { return FObjectIDInfo; }
    qint64 MillisecondsBuildTime() const;

    std::function<void(TYClass_RUZA_LayerElementar*)> OnLayerLoaded;
    // The map's cache lookup: the layer cached for the statement, the source
    // database and the rights of the key, or null.
    std::function<std::unique_ptr<TGisVectorLayer>(const TMapCacheKey&)> OnRequestCacheLayer;

protected:
    // The viewer the layer was built for (taken at the build).
    IGisMapViewer* FGISView = nullptr;
    // The kit layer's caption, drawn flag and style to its viewer entry.
    void SyncViewerEntry();

private:
    std::unique_ptr<TRUZAKitLayer> FKitLayer;
    QStringList FErrorStack;
    TObjectIDFieldInfo FObjectIDInfo;
    bool FLoadedFromStream = false;
    bool FPlaceholder = false;
    qint32 FCurrentHotlinkMethodID = -1;
    qint32 FCurrentHotlinkCursorID = -1;
    QDateTime FStartBuildTimeStamp;
    QDateTime FFinalizeBuildTimeStamp;
};
