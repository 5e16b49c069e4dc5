// What the map preview of the object editor asks of the maps' geometry
// editor and its display settings: a map that shows, draws and changes one
// geometry given as WKT in the editor's own coordinate system. The maps
// install the maker at start-up; while none is installed the object editor
// has no map preview (its button stays hidden).
#pragma once

#include "data/tables/TYClass_TableDescription.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

enum TGeoEditMode : quint8 { emEmpty, emNew, emModify };
enum TGeoViewerMode : quint8 { gvmSelect, gvmDrag, gvmZoom };

// The scale units of the scale bar.
inline constexpr int GeoScaleUnitMetric = 904201;
inline constexpr int GeoScaleUnitUSCustomary = 904202;

class IQuarvoGeometryEditor {
public:
    virtual ~IQuarvoGeometryEditor() = default;

    // The map itself, placed by the panel.
    virtual QWidget* Widget() = 0;
    // Shows the geometry; without UpdateOnly the geometry mode is taken from
    // the WKT.
    virtual void Setup(const QString& AWKT, bool AUpdateOnly) = 0;
    virtual QString GetWKTString() const = 0;
    // Clears the helper layers and the drawn points.
    virtual void ClearLayer() = 0;
    virtual void FullExtent() = 0;
    virtual double GetZoom() const = 0;
    virtual void SetZoom(double AZoom) = 0;
    // The editor's coordinate system.
    virtual int GetEPSG() const = 0;
    virtual TGeoEditMode EditMode() const = 0;
    virtual void SetEditMode(TGeoEditMode AMode) = 0;
    virtual TGeoViewerMode ViewerMode() const = 0;
    virtual void SetViewerMode(TGeoViewerMode AMode) = 0;
    virtual TGeometryMode GeometryMode() const = 0;
    virtual void SetGeometryMode(TGeometryMode AMode) = 0;
    virtual void SetSupportedGeometries(TSupportedGeometries AGeometries) = 0;
    virtual void SetScaleUnit(int AUnit) = 0;
    // Shows or hides the scale bar (a toggle).
    virtual void SetControlScaleVisible() = 0;
    // The geometry was changed by the user since the last Setup.
    virtual bool Modified() const = 0;

    // The display settings (colours and widths of the helper layers),
    // loaded from and stored in the user registry, handed to the map, and
    // edited in their property dialog at a screen point, whose change
    // notifications go to the message handler.
    virtual void LoadDisplaySettings(const QString& AKey, const QString& AValue) = 0;
    virtual void SaveDisplaySettings(const QString& AKey, const QString& AValue) = 0;
    virtual void ApplyDisplaySettings() = 0;
    virtual void EditDisplaySettings(QPoint AAt, QObject* AMessageHandler) = 0;

    // The map's notifications.
    std::function<void(const QString& Text)> OnMousePosition;
    std::function<void()> OnGeometryModeChanged;
    std::function<void()> OnGeometryChanged;
    std::function<void()> OnZoomChanged;
    std::function<void(QObject* Sender)> OnActivate;
};

using TQuarvoGeometryEditorMaker = std::function<std::unique_ptr<IQuarvoGeometryEditor>(QWidget* Parent)>;
// Installed by the maps; an empty maker uninstalls.
void SetQuarvoGeometryEditorMaker(TQuarvoGeometryEditorMaker AMaker);
const TQuarvoGeometryEditorMaker& QuarvoGeometryEditorMaker();
