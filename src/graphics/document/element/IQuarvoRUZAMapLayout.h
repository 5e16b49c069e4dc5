// What the graphic elements need of the map subsystem's map layout: the
// layout a variable picture holds (child 4, class 884) when it shows a map
// document, with its parts. The map subsystem implements these interfaces
// on its classes and registers them; a graphic reaches them only through
// here, so a layout whose class does not implement them is kept as it was
// read and shows no map.
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TWO_System.h"

#include <QString>
#include <QStringList>

#include <vector>

class IADCGraphicDocumentItem;
class TQuarvoDC;
class TY_Quarvo;
class TYClass_GraphicElementar;
class TYClass_TableStructure;
struct TYL_DrawOptions;

// A map feature that carries a portal link: its position in map units, the
// portal's service action, its URL parameters and the HREF template.
struct TMapSimpleLink {
    double X = 0, Y = 0;
    QString ServiceAction;
    QString URLParams;
    QString HREF;
};

// What the map leaves with its layout while it draws: the names of the
// layers whose features may carry portal links, and the features with
// portal links. Owned by the layout; the map layout fills it.
class TMapRuntimeInformation {
public:
    QStringList PossiblePortalLinkLayers;
    std::vector<TMapSimpleLink> SimpleLinks;
};

// The map layout (class 884). Each answer reads the named part's stored
// value; the parts come back as the layout's children (not owned).
class IQuarvoRUZAMapLayout {
public:
    virtual ~IQuarvoRUZAMapLayout() = default;
    virtual bool SCALEBAR_DrawScaleBar() const = 0;
    virtual bool NORTHARROW_DrawNorthArrow() const = 0;
    virtual qint16 SCALEBAR_X1() const = 0;
    virtual qint16 SCALEBAR_Y1() const = 0;
    virtual qint16 SCALEBAR_WidthPercent() const = 0;
    virtual bool LEGEND_DrawLegend() const = 0;
    virtual qint16 LEGEND_X1() const = 0;
    virtual qint16 LEGEND_Y1() const = 0;
    virtual qint16 LEGEND_XWide() const = 0;
    virtual bool EXTENT_UseUserExtent() const = 0;
    virtual bool EXTENT_UseUserCenter() const = 0;
    virtual TGisExtent EXTENT_UserExtent() const = 0;
    virtual TGisExtent EXTENT_UserCenterExtent() const = 0;
    virtual bool EXTENT_RoundMapLimits() const = 0;
    virtual double EXTENT_RoundStep() const = 0;
    virtual TY_Quarvo* MapLayout_Extent() const = 0;
    virtual TMapRuntimeInformation* MapLayout_RuntimeInformation() const = 0;
    virtual TY_Quarvo* MapLayout_SitePlanFrames() const = 0;
    virtual TY_Quarvo* MapLayout_NorthArrow() const = 0;
    virtual TY_Quarvo* MapLayout_ScaleBar() const = 0;
    virtual TY_Quarvo* MapLayout_Legend() const = 0;
    virtual TY_Quarvo* MapLayout_OverlayManager() const = 0;
};

// Stored values of the parts a variable picture reads by ident.
namespace QuarvoRUZAMapLayoutIdents {
// The extent (class 782).
inline constexpr quint8 kUseUserCenter = 9;
inline constexpr quint8 kXCoordMacro = 14;
inline constexpr quint8 kYCoordMacro = 15;
inline constexpr quint8 kEPSGMacro = 16;
// The north arrow.
inline constexpr quint8 kNorthArrowX1 = 2;
inline constexpr quint8 kNorthArrowY1 = 3;
inline constexpr quint8 kNorthArrowWidth = 4;
inline constexpr quint8 kNorthArrowHeight = 5;
inline constexpr quint8 kNorthArrowAngle = 6;
}  // namespace QuarvoRUZAMapLayoutIdents

// The layout's extent: the user centre moves with the host element and the
// frame object.
class IQuarvoRUZAMapLayoutExtent {
public:
    virtual ~IQuarvoRUZAMapLayoutExtent() = default;
    virtual void SetCenterX(double Value) = 0;
    virtual void SetCenterY(double Value) = 0;
    // The extent fitted to the shape of the host element becomes the user
    // centre's; without an extent, the map information's display extent.
    virtual void AdjustUserCenter(const TGisExtent& Extent) = 0;
    virtual void AdjustUserCenter() = 0;
};

// A site-plan frame of the layout (the site plans implement it on their
// map frame): its border, grid and labels for the map drawn in MapRect
// (page units) at MapScale over the map extent Extent, added to
// ElementList on Layer, at the frame's own offsets.
class IQuarvoMapLayoutFrame {
public:
    virtual ~IQuarvoMapLayoutFrame() = default;
    virtual void MAPFRAME_GetElementList(TY_Quarvo* ElementList, quint8 Layer, const TIntRect& MapRect,
                                         double MapScale, const TGisExtent& Extent) = 0;
};

// The scale bar: its elements for a map drawn MapLayoutWidth page units
// wide over ExtentWidth map units in MapUnits, ScaleBarWidth wide.
class IQuarvoRUZAMapScaleBar {
public:
    virtual ~IQuarvoRUZAMapScaleBar() = default;
    virtual void GetElementList(TY_Quarvo* ElementList, quint8 Layer, qint32 MapUnits, qint32 ScaleBarWidth,
                                qint32 MapLayoutWidth, double ExtentWidth) = 0;
};

// The map's legend: its elements.
class IQuarvoRUZAMapLegend {
public:
    virtual ~IQuarvoRUZAMapLegend() = default;
    virtual void GetElementList(TY_Quarvo* ElementList, quint8 Layer) = 0;
};

// What the layout's overlay manager learns from the picture elements
// connected to it, and what it does while its host draws.
class IQuarvoRUZAOverlayManager {
public:
    static constexpr const char* IID = "IQuarvoRUZAOverlayManager";
    virtual ~IQuarvoRUZAOverlayManager() = default;
    // The connected picture element is being deleted by the user.
    virtual void PictureElementDeleted(TYClass_GraphicElementar* Element) = 0;
    // The overlays of ParentGraphic placed over the host's rectangle
    // ElementRect (page units), drawn to DrawDC.
    virtual void HandleOverlays(TY_Quarvo* ParentGraphic, const TIntRect& ElementRect,
                                const TYL_DrawOptions& DrawOpt, const TWO_System& World,
                                TY_Quarvo* ParentClass, TQuarvoDC& DrawDC) = 0;
};

// A map object link of the layout (class 1239): the structure of the layer
// data whose records its condition links test (null until the map filled
// the layer).
class IQuarvoRUZAMapObjectLink {
public:
    virtual ~IQuarvoRUZAMapObjectLink() = default;
    virtual const TYClass_TableStructure* SourceLayerTabStruct() const = 0;
};

// The map document's map object (class 684): it prepares itself for the
// document item that shows it.
class IQuarvoRUZADocumentMap {
public:
    virtual ~IQuarvoRUZADocumentMap() = default;
    // Raises when it cannot.
    virtual void PrepareForDocumentItem(IADCGraphicDocumentItem& Item) = 0;
};
