/*
 * Runs interactive editing of one geometry on a map view. Mouse and wheel events reach the
 * GISMouse handlers, through the event filter or from a host that calls them directly. The
 * handlers turn pixels into map points, snapped where snapping is on, and pass them to the drawing
 * manager, which holds the vertices. Its WKT then goes out through the callbacks. The edit mode
 * decides whether a press adds a vertex or picks one, and the started and hit flags set by a press
 * steer the moves and the release that follow. The view may belong to a host, so it is held weakly
 * and tested before use in many places.
 */
#include "ui/maps/TGeometryEditor.h"

#include "core/TY_Resources.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TLayerCreator.h"
#include "ui/maps/TQuarvo_GisViewerWnd.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// Given to a view that has no system of its own yet (EPSG 0 or below). A host view that already
// has one keeps it, and the editing layers are created in that system.
constexpr int kEditorEPSG = 3857;
// The whole Web Mercator world: the view of an editor without a background.
const QRectF kEditorWorld(QPointF(-20037508.34, -20037508.34), QPointF(20037508.34, 20037508.34));

// A display colour (red in the low byte) as the style's "r:g:b:a".
QString EditorStyleColor(qint32 AColor)
{
    // Example: 0x0080FF gives 255 from the low byte, 128 from the next and 0 from the third, so
    // "255:128:0:255". The top byte is dropped and alpha is fixed at opaque.
    return QStringLiteral("%1:%2:%3:255")
        .arg(AColor & 0xFF)
        .arg((AColor >> 8) & 0xFF)
        .arg((AColor >> 16) & 0xFF);
}

// The set-up flag reset on every way out.
class TEditorInSetup {
public:
    explicit TEditorInSetup(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TEditorInSetup() { FFlag = false; }
    TEditorInSetup(const TEditorInSetup&) = delete;
    TEditorInSetup& operator=(const TEditorInSetup&) = delete;

private:
    bool& FFlag;
};

}  // namespace

// ---- TGeometryModeState ----

TGeometryMode TGeometryModeState::getGeometryMode(const QString& aText, TSupportedGeometries aSuppGeom)
{
    // The supported set shapes just this fallback. The loop runs from point to polygon and stops
    // at the first supported kind, so a set of line and polygon falls back to line. A keyword
    // recognised further down is returned even when its kind is not in the set.
    TGeometryMode fallback = gmPoint;
    for (TGeometryMode mode : {gmPoint, gmMultipoint, gmLine, gmPolygon})
        if (aSuppGeom & GeometryModeBit(mode)) {
            fallback = mode;
            break;
        }
    const int bracket = aText.indexOf(QLatin1Char('('));
    if (bracket < 0) return fallback;
    // Example: "SRID=3857;LINESTRING (0 0, 1 1)" is cut at the bracket to "SRID=3857;LINESTRING",
    // then after the semicolon to "LINESTRING", which gives gmLine.
    QString keyword = aText.left(bracket).trimmed();
    // An EWKT text names its system first. Several lines or polygons are
    // edited by their first part.
    if (const int semicolon = keyword.indexOf(QLatin1Char(';')); semicolon >= 0)
        keyword = keyword.mid(semicolon + 1).trimmed();
    // The whole keyword has to match, so the order of the entries does not matter: "MULTIPOINT" is
    // not taken for "POINT".
    const struct {
        const char* Name;
        TGeometryMode Mode;
    } kinds[] = {{"POINT", gmPoint},     {"MULTIPOINT", gmMultipoint}, {"LINESTRING", gmLine},
                 {"POLYGON", gmPolygon}, {"MULTILINESTRING", gmLine},  {"MULTIPOLYGON", gmPolygon}};
    for (const auto& kind : kinds)
        if (keyword.compare(QLatin1String(kind.Name), Qt::CaseInsensitive) == 0) return kind.Mode;
    return fallback;
}

// ---- TGeometryEditorPopup ----

TGeometryEditorPopup::TGeometryEditorPopup(QWidget* aOwner, std::function<void(int)> aHandler)
    : FMenu(new QMenu(aOwner)), FHandler(std::move(aHandler))
{
    FMenu->setObjectName(QStringLiteral("GeometryEditorPointMenu"));
    // The menu is the context object of the connection, so the lambda and the pointer it captured
    // are dropped together with the menu.
    const auto item = [this](const QString& AText, int ATag) {
        QAction* action = FMenu->addAction(AText);
        action->setData(ATag);
        QObject::connect(action, &QAction::triggered, FMenu, [this, action] { Click(action); });
        return action;
    };
    // A separator is an action too and takes index 1. That keeps each item's index, used by
    // SetItemEnable, equal to the number in its data, used by Click, and both equal to
    // ItemDeletePoint and ItemCopyWKT. An item inserted in between would shift the indexes and
    // break this.
    item(QStringLiteral("delete this Point"), 0);
    FMenu->addSeparator()->setData(1);
    item(QStringLiteral("copy WKT- String"), 2);
}

TGeometryEditorPopup::~TGeometryEditorPopup()
{
    // The menu is also a child of the owner widget. Deleting it here takes it off that parent, so
    // this object has to go before the owner deletes its children, or the menu would be freed
    // twice.
    delete FMenu;
}

int TGeometryEditorPopup::Count() const
{
    return int(FMenu->actions().size());
}

void TGeometryEditorPopup::SetItemEnable(int aItemNr, bool aState)
{
    if (aItemNr < 0 || aItemNr >= Count()) return;
    FMenu->actions()[aItemNr]->setEnabled(aState);
}

bool TGeometryEditorPopup::ItemEnabled(int aItemNr) const
{
    return aItemNr >= 0 && aItemNr < Count() && FMenu->actions()[aItemNr]->isEnabled();
}

// Takes the sender only if it is an action of this very menu. The number is stored before the
// handler runs, so the handler can already read it through ItemNr.
void TGeometryEditorPopup::Click(QObject* aSender)
{
    const auto* action = qobject_cast<QAction*>(aSender);
    if (!action || !FMenu->actions().contains(const_cast<QAction*>(action))) {
        FItemNr = -1;
        return;
    }
    FItemNr = action->data().toInt();
    if (FHandler) FHandler(FItemNr);
}

void TGeometryEditorPopup::Popup(int aX, int aY)
{
    FMenu->popup(QPoint(aX, aY));
}

// ---- TGeometryEditor ----

TGeometryEditor::TGeometryEditor(QWidget* AOwner, TLayerNeeds aWithLayer) : QObject(AOwner)
{
    // A map view passed as owner is used as it is and not freed by the editor. For another widget,
    // or none, a viewer is created and FIamGISOwner records that the destructor must delete it.
    if (auto* view = qobject_cast<TGisMapView*>(AOwner)) {
        FGIS = view;
    } else {
        auto* viewer = new TQuarvo_GisViewerWnd(AOwner);
        viewer->setObjectName(QStringLiteral("GeometryEditorViewer"));
        if (AOwner) {
            auto* layout = qobject_cast<QVBoxLayout*>(AOwner->layout());
            if (!layout && !AOwner->layout()) {
                layout = new QVBoxLayout(AOwner);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            if (layout) layout->addWidget(viewer);
        }
        FGIS = viewer;
        FIamGISOwner = true;
    }
    // Connected with lnNo as well, because the drag marker is drawn in the view's paint pass
    // whoever delivers the mouse events.
    FPaintConnection = connect(FGIS, &TGisMapView::paintExtra, this,
                               [this](QPainter& APainter, const TGisViewport&) { PaintExtra(APainter); });
    if (aWithLayer == lnYes) {
        FGIS->installEventFilter(this);
        FExtentConnection = connect(FGIS, &TGisMapView::extentChanged, this, [this] { GISZoomChange(); });
        FLayers = std::make_unique<TEditorLayers>();
        if (FIamGISOwner) {
            // The background: the OpenStreetMap tiles in the editor's own map.
            try {
                // FLayers is assigned only once CreateComponents has returned. An exception
                // therefore leaves it empty, the map document is dropped, and the block below
                // still creates the four editing layers, so the editor works without a background.
                FMap = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
                FMap->SetGISView(FGIS);
                *FLayers = TCreateLayerForEditor::CreateComponents(*FMap);
            } catch (const std::exception&) {
                FMap.reset();
            }
        }
        if (!FLayers->KnotPoints) {
            // On a host's map (it has its background) or without one.
            if (FGIS->Viewport().EPSG() <= 0) FGIS->SetEPSG(kEditorEPSG);
            const int epsg = FGIS->Viewport().EPSG();
            TLayerCreator creator;
            FGIS->Lock();
            FLayers->Hilfs = creator.CreateHilfsLayer(*FGIS, epsg);
            FLayers->KnotPoints = creator.CreateKnotPointsLayer(*FGIS, epsg);
            FLayers->MiddlePoints = creator.CreateMiddlePointsLayer(*FGIS, epsg);
            FLayers->Line = creator.CreateLineLayer(*FGIS, epsg);
            FGIS->Unlock();
        }
        // Applies to the editor's own viewer alone; the extent of a host's view is left as the
        // host set it.
        if (FIamGISOwner && FGIS->Viewport().VisibleExtent().isEmpty()) FGIS->SetExtent(kEditorWorld);
        FGIS_ControlScale = TCreateControlScale::PrepareControlScale(AOwner ? AOwner : FGIS.data(), FGIS);
    }
    SetGISMode(int(TGisMouseMode::Select));
    fPopupMenu1 =
        std::make_unique<TGeometryEditorPopup>(AOwner, [this](int ItemNr) { PopupItemClick(ItemNr); });
    // Matches the initial emEmpty mode. SetEditMode switches the item on when modify mode is
    // entered.
    fPopupMenu1->SetItemEnable(ItemDeletePoint, false);
    FDrawingManager = std::make_unique<TDrawingManager>(FGIS);
    // Agrees with the initial FGeometryMode of gmLine. The worker is set directly, so no geometry
    // mode event is raised during construction.
    FDrawingManager->SetShapeModeWorker(TEditShapeType::Arc);
    // The baseline for GISZoomChange; zoom steps made while building the view are not reported
    // later as changes.
    FLastZoom = Zoom();
}

TGeometryEditor::~TGeometryEditor()
{
    // Teardown runs against the order of dependence. Signals go first so that no paint or extent
    // change reaches members already gone, then the drawing manager, which works on the view.
    disconnect(FPaintConnection);
    disconnect(FExtentConnection);
    FDrawingManager.reset();
    fPopupMenu1.reset();
    // The weak pointer is null if the view was destroyed first. Otherwise the layers must leave
    // the view's stack before FLayers is reset below, or the stack would keep pointers to freed
    // layers.
    if (FGIS) {
        FGIS->removeEventFilter(this);
        if (FLayers)
            for (TGisVectorLayer* layer : {FLayers->Hilfs.get(), FLayers->KnotPoints.get(),
                                           FLayers->MiddlePoints.get(), FLayers->Line.get()})
                if (layer) FGIS->Layers().Remove(layer);
        // The background tile layer belongs to the editor's own map.
        if (FIamGISOwner) FGIS->Layers().Clear();
    }
    FLayers.reset();
    // The map document is detached from the viewer before it is released, and the viewer itself is
    // deleted last.
    if (FMap) {
        FMap->SetGISView(nullptr);
        FMap.reset();
    }
    if (FIamGISOwner) delete FGIS.data();
}

int TGeometryEditor::GISMode() const
{
    return FGIS ? int(FGIS->MouseMode()) : int(TGisMouseMode::Select);
}

// The editor's viewer class takes the mode together with a matching cursor; a plain map view takes
// the mode alone. Modes other than drag and zoom get the select cursor.
void TGeometryEditor::SetGISMode(int Value)
{
    if (!FGIS) return;
    if (auto* viewer = qobject_cast<TQuarvo_GisViewerWnd*>(FGIS.data())) {
        const auto mode = TGisMouseMode(Value);
        viewer->SetModeAndCursor(mode, mode == TGisMouseMode::Drag   ? TQuarvo_GisViewerWnd::CursorForDrag
                                       : mode == TGisMouseMode::Zoom ? TQuarvo_GisViewerWnd::CursorForZoom
                                                                     : TQuarvo_GisViewerWnd::CursorForSelect);
    } else {
        FGIS->SetMouseMode(TGisMouseMode(Value));
    }
}

// Deleting a point needs a hit, and presses look for hits in modify mode only, so the menu item
// follows the mode.
void TGeometryEditor::SetEditMode(TEditMode Value)
{
    FEditMode = Value;
    fPopupMenu1->SetItemEnable(ItemDeletePoint, Value == emModify);
}

// The default branch serves gmLine, which the drawing manager calls Arc. The event is raised on
// each call, even if the value is unchanged, and also when Setup calls this.
void TGeometryEditor::SetGeometryMode(TGeometryMode Value)
{
    FGeometryMode = Value;
    switch (Value) {
    case gmPoint: FDrawingManager->SetShapeModeWorker(TEditShapeType::Point); break;
    case gmMultipoint: FDrawingManager->SetShapeModeWorker(TEditShapeType::MultiPoint); break;
    case gmPolygon: FDrawingManager->SetShapeModeWorker(TEditShapeType::Polygon); break;
    default: FDrawingManager->SetShapeModeWorker(TEditShapeType::Arc); break;
    }
    if (OnChangeGeometryModeEvent) OnChangeGeometryModeEvent(Value);
}

bool TGeometryEditor::Visible() const
{
    return FGIS && FGIS->isVisible();
}

void TGeometryEditor::SetVisible(bool Value)
{
    if (FGIS) FGIS->setVisible(Value);
}

// The inverse of the resolution: 4 map units per pixel give 0.25. A result of 0 means that there
// is no view or no usable resolution.
double TGeometryEditor::Zoom() const
{
    const double resolution = FGIS ? FGIS->Viewport().Resolution() : 0;
    return resolution > 0 && std::isfinite(resolution) ? 1.0 / resolution : 0;
}

void TGeometryEditor::SetZoom(double Value)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!FGIS || !(Value > 0) || !std::isfinite(Value)) return;
    FGIS->Viewport().SetResolution(1.0 / Value);
    FGIS->InvalidateMap();
    // Called directly because the extent signal is not connected with lnNo. If the signal has
    // already reported the change, the comparison with FLastZoom keeps it from being reported
    // twice.
    GISZoomChange();
}

double TGeometryEditor::FullExtentZoom() const
{
    if (!FGIS) return 0;
    const std::optional<QRectF> full = FGIS->FullExtent();
    // With no full extent the current zoom is returned, which makes GISMouseWheelUp refuse to zoom
    // out.
    if (!full) return Zoom();
    QRectF extent = *full;
    // Two percent of the longer side on each edge: 1000 by 400 units get a margin of 20 and become
    // 1040 by 440. The floor of 1.0 gives a single point a margin of 0.02, so its extent is not
    // empty.
    const double margin = std::max({extent.width(), extent.height(), 1.0}) * 0.02;
    extent.adjust(-margin, -margin, margin, margin);
    // The extent is tried on a copy of the viewport, so asking for the zoom does not move the map.
    TGisViewport viewport = FGIS->Viewport();
    if (!viewport.SetExtent(extent) || !(viewport.Resolution() > 0)) return Zoom();
    return 1.0 / viewport.Resolution();
}

int TGeometryEditor::EPSG() const
{
    return FGIS ? FGIS->Viewport().EPSG() : 0;
}

void TGeometryEditor::GISZoomChange()
{
    const double zoom = Zoom();
    if (zoom == FLastZoom) return;
    // Stored even while Setup runs, when the callback is held back, so that a change made by
    // loading does not surface as the user's at the next call.
    FLastZoom = zoom;
    if (!FInSetup && OnZoomChange) OnZoomChange();
}

void TGeometryEditor::Setup(const QString& aWKTString, bool aUpdateOnly)
{
    // Holds back OnZoomChange until the method is left, also by an exception.
    // OnChangeGeometryModeEvent is not held back.
    const TEditorInSetup setup(FInSetup);
    // The kind has to be set before the text is loaded, as it selects the worker of the drawing
    // manager. With aUpdateOnly the current kind stays, whatever the text says.
    if (!aUpdateOnly) SetGeometryMode(TGeometryModeState::getGeometryMode(aWKTString, FSupportedGeometries));
    FDrawingManager->SetWKT(aWKTString);
    FSetupProblem = FDrawingManager->ReducedReason();
    FLastZoom = Zoom();
}

QString TGeometryEditor::GetWKTString()
{
    // SetGeometryFormat merely stores the choice, so it is handed to the drawing manager here
    // before the text is read.
    FDrawingManager->SetGeometryFormat(fGeometryFormat);
    return FDrawingManager->WKT();
}

void TGeometryEditor::ClearLayer()
{
    FDrawingManager->ClearLayer();
    FDrawingManager->ClearPointList();
}

void TGeometryEditor::FullExtent()
{
    if (FGIS) FGIS->FullExtentZoom();
}

void TGeometryEditor::setControlScaleVisible()
{
    // Its own state: a map not shown yet still toggles.
    if (FGIS_ControlScale) FGIS_ControlScale->setVisible(FGIS_ControlScale->isHidden());
}

void TGeometryEditor::SetScaleUnit(int Value)
{
    if (!FGIS_ControlScale) return;
    FGIS_ControlScale->SetUnits(ScaleUnitsOfStoredValue(Value));
    if (FGIS) FGIS->InvalidateMap();
}

void TGeometryEditor::RecreateDrawingManager(TGeometryMode)
{
    // The new manager is built before the old one is destroyed. References obtained earlier from
    // DrawingManager are invalid afterwards. The editor returns to the line kind it started with,
    // without raising the mode event.
    FDrawingManager = std::make_unique<TDrawingManager>(FGIS);
    FDrawingManager->SetShapeModeWorker(TEditShapeType::Arc);
    FGeometryMode = gmLine;
}

void TGeometryEditor::SetShapeProperties(IEditorProperties* aEditorBehavior)
{
    if (!aEditorBehavior || !FGIS) return;
    TGisLayerStack& stack = FGIS->Layers();
    const auto apply = [&](const QString& AName, TYClass_GeoEditor_DisplaySet* ASet, const char* ASizeKey,
                           std::initializer_list<const char*> AColorKeys) {
        TGisLayer* layer = TGisHelper::getLayerByName(FGIS, AName);
        TGisStackLayer* entry = layer ? stack.Entry(layer) : nullptr;
        if (!entry || !ASet) return;
        // A copy is edited and put back through SetStyle, so style values not named here are kept.
        TGisLayerStyle style = entry->Style;
        // The style's sizes are pixels at 96 PPI; a size of 0 draws nothing.
        style.SetValue(QString(), QLatin1String(ASizeKey), QString::number(qMax<int>(1, ASet->Size())));
        for (const char* key : AColorKeys)
            style.SetValue(QString(), QLatin1String(key), EditorStyleColor(ASet->Color()));
        stack.SetStyle(layer, style);
        // The entry is looked up again after SetStyle instead of trusting the earlier pointer
        // across that call.
        if (TGisStackLayer* again = stack.Entry(layer)) again->Active = ASet->Visible();
    };
    const auto set = [](auto* AOwner) -> TYClass_GeoEditor_DisplaySet* {
        return AOwner ? AOwner->GeoEditor_DisplaySet() : nullptr;
    };
    apply(TLayerCreator::KnotPointsLayerName, set(aEditorBehavior->GeoEditor_Marker()), "Marker.Size",
          {"Marker.Color", "Marker.OutlineColor"});
    apply(TLayerCreator::MiddlePointsLayerName, set(aEditorBehavior->GeoEditor_VirtualMarker()),
          "Marker.Size", {"Marker.Color", "Marker.OutlineColor"});
    // Lines and polygons share one layer but take width and colour from different style keys,
    // chosen by the geometry mode at the time of the call. SetGeometryMode does not apply them
    // again. For the point kinds only the visibility is taken over.
    TYClass_GeoEditor_DisplaySet* line = set(aEditorBehavior->GeoEditor_Line());
    if (FGeometryMode == gmLine) {
        apply(TLayerCreator::LineLayerName, line, "Line.Width", {"Line.Color"});
    } else if (FGeometryMode == gmPolygon) {
        apply(TLayerCreator::LineLayerName, line, "Area.OutlineWidth", {"Area.OutlineColor"});
    } else if (line) {
        TGisLayer* layer = TGisHelper::getLayerByName(FGIS, TLayerCreator::LineLayerName);
        if (TGisStackLayer* entry = layer ? stack.Entry(layer) : nullptr) entry->Active = line->Visible();
    }
    FGIS->InvalidateMap();
}

void TGeometryEditor::SnappingOnOff(bool aWithSnapping, const QString& aAccessedLayer)
{
    // A name that is not found and a layer that is not a vector layer both end as null here, and
    // null turns snapping off even when it was asked for.
    auto* layer = dynamic_cast<TGisVectorLayer*>(TGisHelper::getLayerByName(FGIS, aAccessedLayer));
    FSnappingObj.SnappingOnOff(aWithSnapping && layer, layer);
}

QString TGeometryEditor::PositionText(int X, int Y)
{
    // Besides building the text, this remembers the pixel and its map position in the members.
    // Example: a map X of 1234.56789 is shown as 1234.5679.
    const QPointF p = TGisHelper::GetScreenToMapGisPoint(FGIS, X, Y);
    fMapX = p.x();
    fMapY = p.y();
    fScreenX = X;
    fScreenY = Y;
    return GetResString(7739) + QStringLiteral(": ") + QString::asprintf("X: %.4f, Y: %.4f", fMapX, fMapY);
}

void TGeometryEditor::CheckSnapLayer()
{
    // A layer taken off the view (before its owner frees it) while
    // snapping was on is never looked at again.
    if (TGisVectorLayer* snap = FSnappingObj.AccessedLayer();
        snap && (!FGIS || FGIS->Layers().IndexOf(snap) < 0))
        FSnappingObj.SnappingOnOff(false, nullptr);
}

void TGeometryEditor::FireGeometryChanged()
{
    if (OnChangeGeometryEvent) OnChangeGeometryEvent(FDrawingManager->WKT());
}

// The hit flag is cleared before anything else can use it, so a hit from an earlier press cannot
// carry over. In new mode a left press adds a vertex; in modify mode a press of any button looks
// for a point under the pointer.
void TGeometryEditor::GISMouseDown(Qt::MouseButton Button, Qt::MouseButtons, int X, int Y)
{
    FMouseClickStarted = true;
    if (OnActivateGeometryEditor) OnActivateGeometryEditor(this);
    FPunktGetroffen = false;
    // Has to come before GetPoint, which works with the snap layer. GISMouseUp checks again
    // because the layer may be removed during the drag.
    CheckSnapLayer();
    if (GISMode() == int(TGisMouseMode::Select) && FEditMode == emNew && Button == Qt::LeftButton) {
        const QPointF p = FSnappingObj.GetPoint(FGIS, X, Y);
        const TKnotPointList& points = FDrawingManager->MarkerPoints();
        // A second click on the last vertex (a double click ending the
        // drawing) adds no vertex of no length.
        if (std::isfinite(p.x()) && std::isfinite(p.y()) && (points.empty() || points.back().Point != p)) {
            // The count is kept as a number because the list can change inside AddPoint; the
            // editor counts as modified only if the count differs afterwards.
            const size_t before = points.size();
            FDrawingManager->AddPoint(p);
            FDrawingManager->AddMiddlePoints();
            if (FDrawingManager->MarkerPoints().size() != before) FModify = true;
        }
    }
    if (FEditMode == emModify) FPunktGetroffen = FDrawingManager->HitThePoint(X, Y);
    if (!FPunktGetroffen) return;
    if (Button == Qt::LeftButton) FMovingPoint = QPoint(X, Y);
    // Middle points have no menu, and neither has the single point kind, whose only vertex could
    // otherwise be deleted. The cursor position is used because the menu expects screen
    // coordinates, while X and Y are pixels of the view.
    if (FDrawingManager->HitKnotPoint() && Button == Qt::RightButton && FGeometryMode != gmPoint)
        fPopupMenu1->Popup(QCursor::pos().x(), QCursor::pos().y());
}

void TGeometryEditor::GISMouseMove(Qt::MouseButtons Buttons, int X, int Y)
{
    // Moves count only between a press and its release, so the position text is not updated while
    // the pointer merely hovers.
    if (!FMouseClickStarted) return;
    const QString text = PositionText(X, Y);
    if (OnChangeMousePositionEvent) OnChangeMousePositionEvent(text);
    if ((Buttons & Qt::LeftButton) && FEditMode == emModify && FPunktGetroffen) {
        // The geometry stays untouched during the drag. Only the marker position is stored and a
        // repaint requested, which PaintExtra uses; the vertex changes on release.
        FCurrentPoint = QPoint(X, Y);
        if (FGIS) FGIS->update();
    }
}

void TGeometryEditor::GISMouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (!FMouseClickStarted) return;
    // Clears the started flag on every return below, including the early one for other buttons,
    // and only after the callbacks have run.
    struct TEnd {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FMouseClickStarted};
    if (Button != Qt::LeftButton || GISMode() != int(TGisMouseMode::Select)) return;
    if (FEditMode == emModify && FPunktGetroffen) {
        CheckSnapLayer();
        const QPointF p = FSnappingObj.GetPoint(FGIS, X, Y);
        // A knot point takes the new position, while a middle point becomes a new vertex there.
        // The geometry event follows afterwards so that it carries the changed text.
        if (FDrawingManager->HitKnotPoint()) {
            FDrawingManager->DoRedraw(p, wrNewCoord);
            FModify = true;
        } else if (FDrawingManager->HitMidPoint()) {
            FDrawingManager->DoRedraw(p, wrInsertPoint);
            FModify = true;
        }
        FPunktGetroffen = false;
        if (FGIS) FGIS->update();
        FireGeometryChanged();
    } else if (FEditMode == emNew) {
        // The vertex was already added by the press; the release only reports the result.
        FireGeometryChanged();
    }
}

// Keeps the map point under the pointer in place. Example: at resolution 4 with the centre at 0, a
// pointer 100 pixels to the right is at 400. Factor 2 makes the resolution 2 and that pixel 200,
// so the centre moves by 200 and the pixel shows 400 again. Callers must ensure a view with a
// valid viewport.
void TGeometryEditor::ZoomAbout(QPoint aViewerPos, double aFactor)
{
    TGisViewport& viewport = FGIS->Viewport();
    const QPointF p1 = viewport.ToMap(QPointF(aViewerPos));
    viewport.SetResolution(viewport.Resolution() / aFactor);
    const QPointF p2 = viewport.ToMap(QPointF(aViewerPos));
    viewport.SetCenter(viewport.Center() + (p1 - p2));
    FGIS->InvalidateMap();
    GISZoomChange();
}

void TGeometryEditor::GISMouseWheelDown(QPoint aMousePos, bool& Handled)
{
    if (!FGIS) return;
    const QPoint at = FGIS->mapFromGlobal(aMousePos);
    if (!FGIS->rect().contains(at)) return;
    // Set before the checks on layers and viewport: a wheel turn over an empty map is used up
    // without zooming. Outside the view it stays unset.
    Handled = true;
    if (FGIS->Layers().IsEmpty() || !FGIS->Viewport().IsValid()) return;
    ZoomAbout(at, 2.0);
    if (OnChangeMousePositionEvent) OnChangeMousePositionEvent(PositionText(at.x(), at.y()));
}

void TGeometryEditor::GISMouseWheelUp(QPoint aMousePos, bool& Handled)
{
    if (!FGIS) return;
    const QPoint at = FGIS->mapFromGlobal(aMousePos);
    if (!FGIS->rect().contains(at)) return;
    // Out only while nearer than the whole map.
    if (!(Zoom() > FullExtentZoom())) return;
    // The limit is tested before the step, not after. With a full extent zoom of 0.01, a zoom of
    // 0.015 still passes and ends at 0.0075, a little beyond the whole map.
    Handled = true;
    if (FGIS->Layers().IsEmpty() || !FGIS->Viewport().IsValid()) return;
    ZoomAbout(at, 0.5);
    if (OnChangeMousePositionEvent) OnChangeMousePositionEvent(PositionText(at.x(), at.y()));
}

void TGeometryEditor::PopupItemClick(int ItemNr)
{
    if (ItemNr == ItemDeletePoint) {
        // Takes no point: it relies on the hit that the drawing manager recorded at the right
        // press which opened the menu.
        FDrawingManager->DeleteHitPointAndRedraw();
        FModify = true;
        if (OnChangeGeometryEvent) OnChangeGeometryEvent(GetWKTString());
    } else if (ItemNr == ItemCopyWKT) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(FDrawingManager->WKT());
    }
}

void TGeometryEditor::PaintExtra(QPainter& Painter)
{
    // Asks for the button state at paint time, so a repaint after the button is up draws no
    // marker, even if no release reached the editor.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || FEditMode != emModify || !FPunktGetroffen)
        return;
    Painter.setPen(QPen(QColor(0xFF, 0, 0, 0xFF), 2));
    Painter.setBrush(Qt::NoBrush);
    // Both corners belong to the rectangle, so it spans 5 by 5 pixels centred on the pointer.
    Painter.drawRect(QRect(FCurrentPoint - QPoint(2, 2), FCurrentPoint + QPoint(2, 2)));
}

// Returning true keeps an event from the view. Presses, moves and releases go to the handlers in
// every mode but are withheld only while editing, so dragging and zooming by mouse remain with the
// view.
bool TGeometryEditor::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != FGIS.data()) return QObject::eventFilter(Watched, Event);
    const bool select = GISMode() == int(TGisMouseMode::Select);
    const bool editing = select && FEditMode != emEmpty;
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint at = mouse->position().toPoint();
        GISMouseDown(mouse->button(), mouse->buttons(), at.x(), at.y());
        // While editing the viewer draws no selection band of its own.
        return editing;
    }
    case QEvent::MouseButtonDblClick:
        // The second click of a double click is a click on the last vertex.
        return editing;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint at = mouse->position().toPoint();
        GISMouseMove(mouse->buttons(), at.x(), at.y());
        return editing && FMouseClickStarted;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint at = mouse->position().toPoint();
        // Read beforehand because GISMouseUp clears the flag. Only a release whose press was seen
        // here is withheld from the view.
        const bool started = FMouseClickStarted;
        GISMouseUp(mouse->button(), at.x(), at.y());
        return editing && started;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        bool handled = false;
        const QPoint global = wheel->globalPosition().toPoint();
        // The wheel turned towards the user ("down") zooms in.
        if (wheel->angleDelta().y() < 0)
            GISMouseWheelDown(global, handled);
        else if (wheel->angleDelta().y() > 0)
            GISMouseWheelUp(global, handled);
        // An ignored wheel event can travel on to the parent widget, for instance to scroll it.
        // This covers a turn out at the full extent and a purely horizontal turn, which enters
        // neither branch.
        if (handled) wheel->accept();
        // Never the viewer's own wheel zoom: unhandled stays unhandled.
        if (!handled) wheel->ignore();
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(Watched, Event);
}
