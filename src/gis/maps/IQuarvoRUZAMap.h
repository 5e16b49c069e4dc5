// What the map's layers, their quick search and their selection need of the
// map document that holds them: its viewer, its layer collection, its mode,
// the current tool and selection mode with the last mouse action, the user's
// behaviour settings, the active layer and the selection-changed report.
// The map document implements it; a layer finds it as the nearest parent
// that does (ParentSupports), and without one it works on its own.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

class IGisMapViewer;
class TY_Quarvo;
class TYClass_RUZA_Behavior;
class TYClass_RUZA_LayerElementar;
class TYClass_RUZA_LayerElementarVector;
class TYClass_RUZA_Layers;

// Where the map is shown: in its window, or drawn inside a graphic document.
enum TEGISMapMode : quint8 { emm_Interactive = 0, emm_Layout = 1 };
// What a mouse selection does with the shapes it meets.
enum TEGIS_SelectionMode : quint8 { selModeNew = 0, selModeAdd = 1, selModeRem = 2 };
// The map window's tool.
enum TEGIS_CurrentMethod : quint8 {
    methSelect = 0,
    methVectorInfo = 1,
    methZoom = 2,
    methPan = 3,
    methHotlink = 4,
    methDistance = 5,
    methShowCrossSection = 6,
    methElevationData = 7,
    methPixelInfo = 8,
    methOSMImageData = 9,
    methGeometryEditor = 10,
};
// A layer builds at once, or on a worker and reports later.
enum TEGIS_LoadMode : quint8 { UseThreadLoading = 0, UseCompleteLoading = 1 };

class IQuarvoRUZAMap {
public:
    virtual ~IQuarvoRUZAMap() = default;
    // The viewer the map draws into; null before the map has one.
    virtual IGisMapViewer* GISView() const = 0;
    // The database the map reads from (a TYClass_Database), or null.
    virtual TY_Quarvo* MapDatabase() const = 0;
    virtual TYClass_RUZA_Layers* RUZA_Layers() const = 0;
    virtual TEGISMapMode MapMode() const = 0;
    virtual TEGIS_CurrentMethod CurrentMethod() const = 0;
    virtual TEGIS_SelectionMode SelectionMode() const = 0;
    // Whether Shift was held at the last mouse action.
    virtual bool ShiftHeld() const = 0;
    // The map point of the last mouse-down, in the viewer's system.
    virtual QPointF MouseDownMapPoint() const = 0;
    // The last selection rectangle in map units of the viewer's system.
    virtual QRectF MouseSelMapRect() const = 0;
    // The user's behaviour settings handed to the map, or null.
    virtual TYClass_RUZA_Behavior* UserSettings() const = 0;
    virtual TYClass_RUZA_LayerElementar* ActiveLayer() const = 0;
    virtual void FireMapSelectionChanged() = 0;
    // Lets the shape of the layer flash in the viewer.
    virtual void FlashShape(TYClass_RUZA_LayerElementarVector* Layer, qint64 UID) = 0;
};

// The selection a mouse action gives a shape that is selected or not:
// selModeAdd selects, selModeRem deselects; selModeNew selects, and with
// Shift toggles the shape's selection.
bool RUZASelectionFlag(TEGIS_SelectionMode Mode, bool Shift, bool Selected);
