// The overlays of a map: TQuarvoRUZAOverlayHelper asks every active mini
// layout of the map's query layers for the pictures of the objects in view
// and draws them with the map; TYClass_RUZA_OverlayManager, a child of the
// map layout, turns them into picture elements of the graphic page, keeps
// them at their objects and remembers which objects were shown, so that a
// stored page shows the same objects again.
#pragma once

#include "core/TY_Quarvo.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include <optional>

class IGisMapViewer;
class IQuarvoGraphic;
class TYClass_RUZA_Map;
class TYClass_RUZA_LayerQuery;

class TQuarvoRUZAOverlayHelper : public std::enable_shared_from_this<TQuarvoRUZAOverlayHelper> {
public:
    // Null unless Map is a map; the helper serves the map's viewer.
    static std::shared_ptr<TQuarvoRUZAOverlayHelper> CreateFromMap(TY_Quarvo* Map);
    explicit TQuarvoRUZAOverlayHelper(TYClass_RUZA_Map* Map);

    qint32 DPI = 96;
    TGisExtent DisplayExtent{};
    TEGISMapMode MapMode = emm_Interactive;
    TOnOverlayImageEvent OnOverlayImageCreate;
    TOnOverlayImageEvent OnOverlayImageRemove;

    bool Active() const { return FActive; }
    // On: rebuilds for the objects in view.
    void SetActive(bool Value);
    // The viewer finished an update (interactive maps rebuild).
    void ViewUpdated();
    // For the listed object IDs, or every object in view without a list.
    void RebuildOverlays(const std::optional<QStringList>& ObjectIDs = std::nullopt);
    void RedrawOverlays(QPainter& Painter, const TGisViewport& Viewport) const;
    bool HasOverlays() const;
    TEGISOverlayObject* FindActiveOverlayObject(const QString& MiniLayoutName, const QString& ObjectID) const;
    // The size in layout units (tenths of a millimetre); outputs untouched
    // when there is no such mini layout.
    void OverlayDimensionByName(const QString& MiniLayoutName, qint32& Width, qint32& Height) const;
    TPlacementCorner OverlayPlacementByName(const QString& MiniLayoutName) const;
    bool Rebuilding() const { return FRebuilding; }
    TYClass_RUZA_Map* Map() const { return FMap; }

private:
    // Each active query layer that has mini layouts, with them.
    std::vector<std::pair<TYClass_RUZA_LayerQuery*, TYClass_RUZA_MiniLayouts*>> OverlayLayers() const;
    TYClass_RUZA_MiniLayout* FindMiniLayout(const QString& Name) const;
    TYClass_RUZA_Map* FMap;
    bool FActive = false;
    bool FRebuilding = false;
};

enum TOVLPostitionMode : quint8 { ovlpm_LockedToMap = 0, ovlpm_UserPosition = 1 };

#define TYClass_RUZA_OverlayObject_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ObjectID, SetObjectID, "ObjectID")                                \
    X(VALUE, 2, TY_PropertyInt32, Int32, LayoutX, SetLayoutX, "LayoutX")                                     \
    X(VALUE, 3, TY_PropertyInt32, Int32, LayoutY, SetLayoutY, "LayoutY")                                     \
    X(ENUM, 4, TY_PropertyByte, TOVLPostitionMode, PositionMode, SetPositionMode, "PositionMode")

// An object shown by an overlay (1371).
class TYClass_RUZA_OverlayObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_OverlayObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_OverlayObject)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return ObjectID(); }
    // The overlay's display name, ": ", the object ID: the user class name
    // of the picture element that shows it.
    QString NameID() const;
    double MapX = NAN, MapY = NAN;
    TYClass_GraphicElementar* DrawPicture = nullptr;
};

#define TYClass_RUZA_OverlayObjects_ITEMS(X) X(COLLECTION, TYClass_RUZA_OverlayObject, "")

class TYClass_RUZA_OverlayObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_OverlayObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_OverlayObjects)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_OverlayObject* Object(int Index) const
    {
        return CollectionItemClass<TYClass_RUZA_OverlayObject>(Index);
    }
    TYClass_RUZA_OverlayObject* FindByID(const QString& ObjectID) const;
};

#define TYClass_RUZA_Overlay_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 2, TY_PropertyInt16, Int16, GraphicLayerID, SetGraphicLayerID, "GraphicLayerID")                \
    X(ENUM, 3, TY_PropertyByte, TPlacementCorner, PlacementCorner, SetPlacementCorner, "PlacementCorner")    \
    X(CHILD, 4, TYClass_RUZA_OverlayObjects, RUZA_OverlayObjects, "RUZA_OverlayObjects")

// The overlays of one mini layout (1373).
class TYClass_RUZA_Overlay : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_Overlay, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Overlay)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return DisplayName(); }
    qint32 GetImageIndex() const override { return 210; }
};

#define TYClass_RUZA_Overlays_ITEMS(X) X(COLLECTION, TYClass_RUZA_Overlay, "")

class TYClass_RUZA_Overlays : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_Overlays, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Overlays)
public:
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 11; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_Overlay* Overlay(int Index) const
    {
        return CollectionItemClass<TYClass_RUZA_Overlay>(Index);
    }
    TYClass_RUZA_Overlay* FindByName(const QString& Name) const;
};

#define TYClass_RUZA_OverlayManager_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_RUZA_Overlays, RUZA_Overlays, "RUZA_Overlays")

// The overlay manager of a map layout (1370).
class TYClass_RUZA_OverlayManager : public TY_Quarvo, public IQuarvoRUZAOverlayManager {
    QUARVO_CLASS(TYClass_RUZA_OverlayManager, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_OverlayManager)
public:
    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 62; }

    // A helper owned by a shared pointer may go first: the manager then
    // forgets it.
    void ConnectCurrentOverlayManager(TQuarvoRUZAOverlayHelper* Helper);
    TQuarvoRUZAOverlayHelper* OverlayHelper() const;
    void HandleOverlays(TY_Quarvo* ParentGraphic, const TIntRect& ElementRect, const TYL_DrawOptions& DrawOpt,
                        const TWO_System& World, TY_Quarvo* ParentClass, TQuarvoDC& DrawDC) override;
    void DoProcessOverlays(bool ForceReposition, bool ForceResize);
    void SyncToCurrentView();
    void OVLManager_DeleteDrawPicture(TYClass_GraphicElementar* Picture);
    void PictureElementDeleted(TYClass_GraphicElementar* Element) override
    {
        OVLManager_DeleteDrawPicture(Element);
    }
    void GetRequestedINVIDs(QStringList& List) const;
    // Child 1 came from a stream.
    bool WasLoaded() const { return FWasLoaded; }
    // The page position (layout units) of a map point through the last
    // draw's map-to-page transformation; none before a draw.
    const TWO_System* MapToPage() const { return FMapToPage.get(); }

    void OverlayImageCreated(const QString& Sender, TEGISOverlayObject& Object);
    void OverlayImageRemoved(const QString& Sender, TEGISOverlayObject& Object);

private:
    void RemoveDrawPicture(TYClass_RUZA_OverlayObject& Object);
    void PlacedPosition(TYClass_RUZA_OverlayObject& Object, TPlacementCorner Corner, qint32 Width,
                        qint32 Height) const;
    TQuarvoRUZAOverlayHelper* FHelper = nullptr;
    std::weak_ptr<TQuarvoRUZAOverlayHelper> FSharedHelper;
    bool FHelperShared = false;
    IQuarvoGraphic* FGraphic = nullptr;
    std::unique_ptr<TWO_System> FMapToPage;
    TIntRect FElementRect{};
    TQuarvoDC* FDrawDC = nullptr;
    TY_Quarvo* FParentClass = nullptr;
    TYL_DrawOptions FDrawOpt;
    std::unique_ptr<TWO_System> FWorld;
    bool FWasLoaded = false;
};
