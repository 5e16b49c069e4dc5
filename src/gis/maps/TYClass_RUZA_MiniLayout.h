// The mini layouts of a query layer: a layout file of the program filled
// with one object's data, drawn as a semi-transparent picture at the
// object's place on the map. A mini layout keeps one overlay object per
// object in view; the picture of an object comes from the installed
// IMiniLayoutRenderer (the graphic documents render one layout of one
// object into a PNG), so the map side needs no graphic document.
#pragma once

#include "core/TY_Quarvo.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TGisVectorLayer;
class TGisViewport;

// One layout of one object as a PNG.
class IMiniLayoutRenderer {
public:
    virtual ~IMiniLayoutRenderer() = default;
    // The page size of the layout file in page units (tenths of a
    // millimetre); false when the file cannot be read.
    virtual bool LayoutPageSize(const QString& FileName, QSize& PageSizeCMM) = 0;
    // The layout filled with the object's data at DPI as a PNG; empty when
    // it cannot be made (the object then gets no picture).
    virtual QByteArray RenderObjectLayout(const QString& FileName, const QString& DatabaseName,
                                          const QString& ObjectID, qint32 DPI) = 0;
};
// Installed by the graphic documents (not owned); null until then.
void SetMiniLayoutRenderer(IMiniLayoutRenderer* Renderer);
IMiniLayoutRenderer* MiniLayoutRenderer();

// An object of a mini layout: its ID, its shape (not owned: a feature of a
// layer of the map), the rendered PNG and the picture drawn from it.
class TEGISOverlayObject {
public:
    QString ID;
    const TGisVectorLayer* Layer = nullptr;
    qint64 UID = 0;
    QByteArray PNG;
    bool Delete = false;
    QImage AlphaImage;
    // The centroid of the shape in the layer's system; NaN without one.
    QPointF Centroid() const;
};

// A requested object: its ID and its shape.
struct TOverlayRequest {
    QString ID;
    const TGisVectorLayer* Layer = nullptr;
    qint64 UID = 0;
};
// Sender: the mini layout's name.
using TOnOverlayImageEvent = std::function<void(const QString& Sender, TEGISOverlayObject& Object)>;

#define TYClass_RUZA_MiniLayout_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, PathString, FileName, SetFileName, "FileName")                            \
    X(ENUM, 2, TY_PropertyByte, TPlacementCorner, PlacementCorner, SetPlacementCorner, "PlacementCorner")    \
    X(VALUE, 3, TY_PropertyInt32, Int32, OffsetX, SetOffsetX, "OffsetX")                                     \
    X(VALUE, 4, TY_PropertyInt32, Int32, OffsetY, SetOffsetY, "OffsetY")                                     \
    X(CHILD, 5, TYClass_Line, OutLine, "OutLine")                                                            \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawOutLine, SetDrawOutLine, "DrawOutLine")                        \
    X(VALUE, 7, TY_PropertyByte, Byte, Alpha, SetAlpha, "Alpha")                                             \
    X(VALUE, 8, TY_PropertyByte, Byte, OverlapValue, SetOverlapValue, "OverlapValue")                        \
    X(VALUE, 9, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(VALUE, 10, TY_PropertyByte, Boolean, RemoveWhite, SetRemoveWhite, "RemoveWhite")

// One mini layout (1366, this program's own class ID).
class TYClass_RUZA_MiniLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MiniLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MiniLayout)
public:
    void InitProperties() override;
    void DoneRuntime() override;
    void InitHelp() override { SetHelpClassID(10857); }
    // The file's name without folder and from its first "." on; 1042 when empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 287; }

    // Brings the overlay objects in line with the requested objects (only
    // when active and something is requested).
    void ProcessOverlays(const QString& DatabaseName, const std::vector<TOverlayRequest>& Requested,
                         const TOnOverlayImageEvent& OnRemove, const TOnOverlayImageEvent& OnCreate);
    // The creation step: renders the object's picture; false declines it.
    // The default asks the installed renderer.
    std::function<bool(TEGISOverlayObject&)> CreateOverlayImage;
    // Draws the pictures at their objects through the view.
    void DrawToPosition(QPainter& Painter, const TGisViewport& Viewport) const;
    TEGISOverlayObject* GetOverlayObjectByID(const QString& ID) const;
    void ClearOverlayCache();
    void RefreshAllAlphaImages();

    qint32 DPI() const { return FDPI; }
    // A change frees the pictures and sizes them again.
    void SetDPI(qint32 Value);
    TEGISMapMode MapMode() const { return FMapMode; }
    void SetMapMode(TEGISMapMode Value) { FMapMode = Value; }
    bool InPrintPreview() const { return FInPrintPreview; }
    void SetInPrintPreview(bool Value) { FInPrintPreview = Value; }
    // The page size of the layout (page units); 0 while none is read.
    qint32 LayoutSizeX_CMM() const { return FLayoutSize.width(); }
    qint32 LayoutSizeY_CMM() const { return FLayoutSize.height(); }
    // The picture size in pixels at DPI.
    QSize PictureSize() const { return FPictureSize; }
    const std::vector<std::unique_ptr<TEGISOverlayObject>>& OverlayObjects() const { return FObjects; }
    // The screen point's shift for the placement corner of a picture of Size.
    static QPoint PlacementShift(TPlacementCorner Corner, QSize Size);

private:
    bool RunCreation(TEGISOverlayObject& Object, const QString& DatabaseName);
    void LoadLayoutSize();
    void RefreshAlphaImage(TEGISOverlayObject& Object) const;
    std::vector<std::unique_ptr<TEGISOverlayObject>> FObjects;
    qint32 FDPI = 96;
    TEGISMapMode FMapMode = emm_Interactive;
    bool FInPrintPreview = false;
    bool FLayoutLoaded = false;
    QSize FLayoutSize;
    QSize FPictureSize;
};

#define TYClass_RUZA_MiniLayouts_ITEMS(X) X(COLLECTION, TYClass_RUZA_MiniLayout, "")

// The mini layouts of a query's map configuration (1367, this program's own
// class ID; child 4 of the configuration).
class TYClass_RUZA_MiniLayouts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MiniLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MiniLayouts)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_MiniLayout* MiniLayout(int Index) const
    {
        return CollectionItemClass<TYClass_RUZA_MiniLayout>(Index);
    }
};
