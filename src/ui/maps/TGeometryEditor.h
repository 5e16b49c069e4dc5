// The geometry editor: draws and changes one vector geometry (a point, a
// set of points, a line or a polygon) on a map viewer and hands it out as
// WKT in the viewer's system. A click adds a vertex (new mode); a drag of a
// knot point moves it, a drag of a middle point inserts a vertex there
// (modify mode); a right click on a knot point offers its deletion; the
// wheel zooms by 2 about the pointer; new and moved vertices snap onto the
// snap layer when snapping is on. The editor owns its drawing manager,
// snapping and point menu; it shows no messages and has no undo.
//
// With lnYes it wires itself into the viewer (mouse, wheel, zoom changes),
// creates the OpenStreetMap background and the four editing layers and the
// scale control; with lnNo the host calls the mouse handlers itself.
#pragma once

#include "core/TY_Object.h"
#include "data/tables/TYClass_TableDescription.h"
#include "ui/maps/TDrawingManager.h"
#include "ui/maps/TGisMapView.h"
#include "ui/maps/TSnapping.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class IEditorProperties;
class QMenu;
class QAction;
class QWidget;
class TGisControlScale;
class TYClass_RUZA_Map;
struct TEditorLayers;

enum TLayerNeeds : quint8 { lnYes, lnNo };

// The geometry kind of a text: the keyword before the first bracket,
// trimmed (so that "POINT (1 2)" of the GEOS and OGR writers reads as well
// as the kit's "POINT(1 2)"), compared without regard to case (several lines
// or polygons give the line or polygon kind: their first part is edited,
// and an EWKT's "SRID=n;" is passed over); anything
// else, and a text without a bracket, gives the lowest supported kind
// (gmPoint for none).
class TGeometryModeState {
public:
    static TGeometryMode getGeometryMode(const QString& aText, TSupportedGeometries aSuppGeom);
};

// The point menu: "delete this Point", a separator, "copy WKT- String",
// each item's number in its data.
class TGeometryEditorPopup {
public:
    TGeometryEditorPopup(QWidget* aOwner, std::function<void(int ItemNr)> aHandler);
    ~TGeometryEditorPopup();
    // Ignores numbers outside the menu.
    void SetItemEnable(int aItemNr, bool aState);
    bool ItemEnabled(int aItemNr) const;
    int Count() const;
    // The click of an item of the menu (another sender: -1, nothing called).
    void Click(QObject* aSender);
    int ItemNr() const { return FItemNr; }
    void Popup(int aX, int aY);
    QMenu* Menu() const { return FMenu; }

private:
    QMenu* FMenu;
    std::function<void(int)> FHandler;
    int FItemNr = -1;
};

class TGeometryEditor : public QObject {
    Q_OBJECT
public:
    // Nothing to do; clicks add points; clicks pick and move points.
    enum TEditMode : quint8 { emEmpty, emNew, emModify };
    static constexpr int ItemDeletePoint = 0;
    static constexpr int ItemCopyWKT = 2;

    // AOwner a map view: the editor works on it; any other widget: the
    // editor makes its own viewer in it (client-aligned) and frees it.
    TGeometryEditor(QWidget* AOwner, TLayerNeeds aWithLayer);
    ~TGeometryEditor() override;

    void Setup(const QString& aWKTString, bool aUpdateOnly);
    QString GetWKTString();
    void ClearLayer();
    void FullExtent();
    void setControlScaleVisible();
    // The scale units of a stored unit value (904201 metric, 904202 US).
    void SetScaleUnit(int Value);
    void RecreateDrawingManager(TGeometryMode aGeomMode);
    void SetShapeProperties(IEditorProperties* aEditorBehavior);
    // The layer of the name in the viewer; snapping stays off without one.
    void SnappingOnOff(bool aWithSnapping, const QString& aAccessedLayer);

    // The mouse handlers of the viewer (a host with lnNo calls them).
    void GISMouseDown(Qt::MouseButton Button, Qt::MouseButtons Buttons, int X, int Y);
    void GISMouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void GISMouseUp(Qt::MouseButton Button, int X, int Y);
    // Wheel down zooms in, up out; the position in screen coordinates.
    void GISMouseWheelDown(QPoint aMousePos, bool& Handled);
    void GISMouseWheelUp(QPoint aMousePos, bool& Handled);
    // The handler of the point menu's items.
    void PopupItemClick(int ItemNr);

    TGisMapView* GIS() const { return FGIS; }
    int GISMode() const;
    void SetGISMode(int Value);
    TEditMode EditMode() const { return FEditMode; }
    void SetEditMode(TEditMode Value);
    TGeometryMode GeometryMode() const { return FGeometryMode; }
    void SetGeometryMode(TGeometryMode Value);
    TGeometryFormat GeometryFormat() const { return fGeometryFormat; }
    void SetGeometryFormat(TGeometryFormat Value) { fGeometryFormat = Value; }
    TSupportedGeometries SupportedGeometries() const { return FSupportedGeometries; }
    void SetSupportedGeometries(TSupportedGeometries Value) { FSupportedGeometries = Value; }
    bool Visible() const;
    void SetVisible(bool Value);
    bool Modify() const { return FModify; }
    // Pixels per map unit.
    double Zoom() const;
    void SetZoom(double Value);
    // The zoom at which the viewer shows its full extent.
    double FullExtentZoom() const;
    int EPSG() const;

    TDrawingManager& DrawingManager() const { return *FDrawingManager; }
    TSnapping& Snapping() { return FSnappingObj; }
    TGeometryEditorPopup& PopupMenu() const { return *fPopupMenu1; }
    TGisControlScale* ControlScale() const { return FGIS_ControlScale; }
    // The position text of a pixel: 7739 ": " "X: %.4f, Y: %.4f".
    QString PositionText(int X, int Y);
    // Why the last Setup drew less than its text held (a part, holes, a text
    // that does not read); empty when it drew all.
    const QString& SetupProblem() const { return FSetupProblem; }

    std::function<void(const QString& AWKTString)> OnChangeGeometryEvent;
    std::function<void(const QString& Position)> OnChangeMousePositionEvent;
    std::function<void(TGeometryMode GeometryMode)> OnChangeGeometryModeEvent;
    std::function<void(TGeometryEditor* Sender)> OnActivateGeometryEditor;
    std::function<void()> OnZoomChange;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PaintExtra(QPainter& Painter);
    void ZoomAbout(QPoint aViewerPos, double aFactor);
    void GISZoomChange();
    void FireGeometryChanged();
    void CheckSnapLayer();

    bool FMouseClickStarted = false;
    bool FIamGISOwner = false;
    QPointer<TGisMapView> FGIS;
    TGisControlScale* FGIS_ControlScale = nullptr;
    QMetaObject::Connection FPaintConnection;
    QMetaObject::Connection FExtentConnection;
    TEditMode FEditMode = emEmpty;
    double fMapX = 0, fMapY = 0;
    int fScreenX = 0, fScreenY = 0;
    QPoint FCurrentPoint;
    TGeometryMode FGeometryMode = gmLine;
    std::unique_ptr<TGeometryEditorPopup> fPopupMenu1;
    TGeometryFormat fGeometryFormat = gfWKT;
    bool FModify = false;
    bool FInSetup = false;
    TSupportedGeometries FSupportedGeometries = 0;
    std::unique_ptr<TDrawingManager> FDrawingManager;
    bool FPunktGetroffen = false;
    QPoint FMovingPoint;
    TSnapping FSnappingObj;
    double FLastZoom = 0;
    QString FSetupProblem;
    // With lnYes: the background's map document and the editing layers.
    QuarvoPtr<TYClass_RUZA_Map> FMap;
    std::unique_ptr<TEditorLayers> FLayers;
};
