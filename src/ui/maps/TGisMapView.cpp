/*
 * Keeps a rendered image of the layer stack on screen and turns mouse and wheel input into pans,
 * zooms, clicks and bands. InvalidateMap marks the image stale and starts a render into FPending,
 * which the FStep timer carries on through RenderStep; the last step moves it to FCache along with
 * the viewport it was made for. paintEvent needs that pair to place an older image under the
 * present extent. User changes of the extent end in ExtentChanged, which renders anew before it
 * tells listeners.
 */
#include "ui/maps/TGisMapView.h"

#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <ogr_spatialref.h>

#include <cmath>

namespace {

// A press and release closer than this is a click, not a drag or a band.
constexpr int kClickDistance = 2;

// The casts are unchecked, so a layer's Kind must match its class.
std::optional<QRectF> LayerExtent(TGisLayer& Layer)
{
    switch (Layer.Kind()) {
    case TGisLayerKind::Vector: return static_cast<TGisVectorLayer&>(Layer).Extent();
    case TGisLayerKind::Raster: return static_cast<TGisRasterLayer&>(Layer).Extent();
    case TGisLayerKind::Grid: return static_cast<TGisGridLayer&>(Layer).Extent();
    }
    return std::nullopt;
}

// The extent in another system: its edges transformed, densified.
std::optional<QRectF> Reprojected(const QRectF& Extent, int From, int To)
{
    // Without a known code on both sides there is nothing to convert between, so the extent passes
    // unchanged, as it does within one system.
    if (From <= 0 || To <= 0 || TGisCrsRegistry::SameSystem(From, To)) return Extent;
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(From, To);
    if (!transformation) return std::nullopt;
    double left = 0, bottom = 0, right = 0, top = 0;
    // In a QRectF top() is the smaller y, which is why it goes in as the lower bound. The 21 extra
    // points per edge matter because a straight edge may curve in the other system and bulge
    // beyond its transformed corners.
    if (!transformation->TransformBounds(Extent.left(), Extent.top(), Extent.right(), Extent.bottom(), &left,
                                         &bottom, &right, &top, 21))
        return std::nullopt;
    return QRectF(QPointF(left, bottom), QPointF(right, top)).normalized();
}

}  // namespace

TGisMapView::TGisMapView(QWidget* Parent) : QWidget(Parent)
{
    // paintEvent fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setFocusPolicy(Qt::WheelFocus);
    FViewport.SetSize(size());
    FViewport.SetPPI(logicalDpiX());
    FDelayed.setSingleShot(true);
    FDelayed.setInterval(DelayedUpdateMs);
    connect(&FDelayed, &QTimer::timeout, this, [this] { InvalidateMap(); });
    FStep.setSingleShot(true);
    // A zero interval fires once the waiting events are handled, which lets input in between two
    // layers.
    FStep.setInterval(0);
    connect(&FStep, &QTimer::timeout, this, [this] {
        if (RenderStep()) FStep.start();
    });
    FLayers.OnChanged = [this] { InvalidateMap(); };
    UpdateCursor();
}

void TGisMapView::InvalidateMap()
{
    // Only the flag falls; the old image stays in FCache to be shown until its successor is done.
    FCacheValid = false;
    StartRender();
    update();
}

void TGisMapView::StartRender()
{
    // A render under way starts over: its layers or extent are out of date.
    FPendingViewport = FViewport;
    // The render works on its own copy of the viewport, so all its layers share one extent and
    // size. The image is at least 1 x 1, since a QPainter cannot draw on a null image.
    FPendingViewport.SetSize(size());
    FPending = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    FPending.fill(Qt::white);
    FNextLayer = 0;
    FRendering = true;
    FStep.start();
}

bool TGisMapView::RenderStep()
{
    if (!FRendering) return false;
    {
        // The inner scope ends the painter before FPending is moved away below; a painter must not
        // outlive its device.
        QPainter painter(&FPending);
        // Layers the pass or the scale leaves out cost nothing: on to one that draws.
        while (FNextLayer < FLayers.Count() &&
               !FRenderer.RenderLayer(painter, FPendingViewport, FLayers, FNextLayer, TGisRenderPass::Cached))
            ++FNextLayer;
        // Steps past the layer just drawn. With three layers of which the first draws nothing, the
        // first call skips 0, draws 1 and leaves 2 for the next.
        if (FNextLayer < FLayers.Count()) ++FNextLayer;
    }
    if (FNextLayer < FLayers.Count()) return true;
    // The image, its viewport and the flags are all settled before updateFinished goes out, so a
    // slot finds the new image and IsRendering false.
    FCache = std::move(FPending);
    FPending = QImage();
    FCacheViewport = FPendingViewport;
    FCacheValid = true;
    FRendering = false;
    ++FRenderCount;
    update();
    emit updateFinished();
    return false;
}

void TGisMapView::RenderNow()
{
    // A render under way is finished, not begun again; otherwise a new one is made even if the
    // cache is valid.
    if (!FRendering) StartRender();
    while (RenderStep()) {
    }
    FStep.stop();
}

QRect TGisMapView::GetGISClientRect() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void TGisMapView::SetEPSG(int Code)
{
    if (FViewport.EPSG() == Code) return;
    FViewport.SetEPSG(Code);
    ExtentChanged();
}

bool TGisMapView::SetExtent(const QRectF& Extent)
{
    FViewport.SetSize(size());
    if (!FViewport.SetExtent(Extent)) return false;
    ExtentChanged();
    return true;
}

std::optional<QRectF> TGisMapView::FullExtent()
{
    std::optional<QRectF> full;
    for (int i = 0; i < FLayers.Count(); ++i) {
        TGisLayer* layer = FLayers.At(i).Layer;
        const std::optional<QRectF> own = LayerExtent(*layer);
        // A layer without an extent, or one that cannot be transformed, is left out and does not
        // spoil the result for the others.
        if (!own) continue;
        const std::optional<QRectF> extent = Reprojected(*own, layer->EPSG(), FViewport.EPSG());
        if (!extent) continue;
        full = full ? full->united(*extent) : *extent;
    }
    return full;
}

void TGisMapView::FullExtentZoom()
{
    const std::optional<QRectF> full = FullExtent();
    if (!full) return;
    // A single point or a line along an axis has no area: a margin gives it one.
    QRectF extent = *full;
    // Two percent of the longer side, taken as at least 1: a line of 1000 x 0 gets 20 on each side
    // and becomes 1040 x 40, a single point becomes 0.04 x 0.04.
    const double margin = std::max({extent.width(), extent.height(), 1.0}) * 0.02;
    extent.adjust(-margin, -margin, margin, margin);
    SetExtent(extent);
}

void TGisMapView::Zoom(QPointF ScreenPoint, double Factor)
{
    if (FLayers.IsEmpty()) return;
    if (FViewport.ZoomAt(ScreenPoint, Factor)) ExtentChanged();
}

void TGisMapView::SetMouseMode(TGisMouseMode Mode)
{
    FMode = Mode;
    // Drops a press under way, so that its release does not act in the new mode.
    FPressed.reset();
    UpdateCursor();
    update();
}

void TGisMapView::SetSelectionColor(const QColor& Color)
{
    FSelectionColor = Color;
    update();
}

void TGisMapView::ExtentChanged()
{
    InvalidateMap();
    emit extentChanged();
}

void TGisMapView::UpdateCursor()
{
    switch (FMode) {
    case TGisMouseMode::Select: setCursor(Qt::ArrowCursor); break;
    case TGisMouseMode::Drag: setCursor(FPressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case TGisMouseMode::Zoom: setCursor(Qt::CrossCursor); break;
    }
}

void TGisMapView::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    FPainting = true;
    if (FViewport.Size() != size()) FViewport.SetSize(size());
    // StartRender and not InvalidateMap, which would ask for another paint from within this one.
    if (!FCacheValid && !FRendering) StartRender();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // While the map is dragged the image follows the mouse; it is rendered
    // anew at the release.
    const QPoint offset = FMode == TGisMouseMode::Drag && FPressed ? FCurrent - *FPressed : QPoint();
    if (!FCache.isNull()) {
        // An image of another extent stands where its map is now until the
        // new one is done.
        painter.save();
        // Qt applies the left matrix first: from the old image's pixels to the map, then to the
        // present pixels. An image made at 10 units per pixel is drawn at double size when the
        // view is now at 5.
        if (FCacheViewport.IsValid() && FViewport.IsValid())
            painter.setTransform(FCacheViewport.WorldToDevice().inverted() * FViewport.WorldToDevice());
        painter.translate(offset);
        painter.drawImage(QPoint(0, 0), FCache);
        painter.restore();
    }
    // FViewport does not move until the release, so these would stand still while the image
    // follows the mouse; they are left out as long as the drag has an offset.
    if (offset.isNull()) {
        FRenderer.RenderSelection(painter, FViewport, FLayers, FSelectionColor);
        FRenderer.Render(painter, FViewport, FLayers, TGisRenderPass::Uncached);
        // Whatever pen, brush or transform a slot sets must not reach the rubber band drawn below.
        painter.save();
        emit paintExtra(painter, FViewport);
        painter.restore();
    }
    if (FPressed && FMode != TGisMouseMode::Drag) {
        const QRect band = QRect(*FPressed, FCurrent).normalized();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(40);
        painter.setBrush(fill);
        painter.drawRect(band);
    }
    FPainting = false;
}

void TGisMapView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The centre and the resolution stay: the map grows or shrinks at its
    // edges. A grab of a hidden widget sends the same size again.
    if (FViewport.Size() == size()) return;
    FViewport.SetSize(size());
    InvalidateMap();
}

void TGisMapView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(Event);
        return;
    }
    FPressed = Event->position().toPoint();
    // Starts at the press point, or a repaint before the first move would show an offset from the
    // last position.
    FCurrent = *FPressed;
    UpdateCursor();
    Event->accept();
}

void TGisMapView::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FPressed) {
        QWidget::mouseMoveEvent(Event);
        return;
    }
    FCurrent = Event->position().toPoint();
    update();
    Event->accept();
}

void TGisMapView::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !FPressed) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    const QPoint start = *FPressed;
    const QPoint end = Event->position().toPoint();
    // Cleared before the cursor is updated and any signal is sent, so the hand opens again and a
    // slot's repaint shows no band.
    FPressed.reset();
    FCurrent = end;
    UpdateCursor();
    Event->accept();
    const QPoint moved = end - start;
    // One pixel along one axis still counts as a click; one pixel along both has length 2 and is a
    // band.
    const bool click = moved.manhattanLength() < kClickDistance;
    switch (FMode) {
    case TGisMouseMode::Drag:
        if (!moved.isNull()) {
            // The whole drag goes into the viewport at once here, as the moves before only shifted
            // the picture.
            FViewport.Pan(moved.x(), moved.y());
            ExtentChanged();
        } else {
            update();
        }
        break;
    case TGisMouseMode::Zoom: {
        // A band with equal corners (or no width or height) changes nothing.
        update();
        if (start.x() == end.x() || start.y() == end.y()) break;
        const QRectF band =
            QRectF(FViewport.ToMap(QPointF(start)), FViewport.ToMap(QPointF(end))).normalized();
        if (FViewport.SetExtent(band)) ExtentChanged();
        break;
    }
    case TGisMouseMode::Select:
        update();
        // A move of two pixels or more straight along one axis is neither a click nor a rectangle
        // and sends no signal.
        if (click) {
            emit mapClicked(FViewport.ToMap(QPointF(end)));
        } else if (start.x() != end.x() && start.y() != end.y()) {
            emit selectionRectangle(
                QRectF(FViewport.ToMap(QPointF(start)), FViewport.ToMap(QPointF(end))).normalized());
        }
        break;
    }
}

void TGisMapView::wheelEvent(QWheelEvent* Event)
{
    // Only over the map: a wheel turned elsewhere belongs to someone else.
    if (!GetGISClientRect().contains(Event->globalPosition().toPoint()) || Event->angleDelta().y() == 0) {
        // An ignored event goes on to the parent widget; a purely horizontal turn ends here too,
        // as its y is 0.
        Event->ignore();
        return;
    }
    Event->accept();
    // Only the direction counts, not the size of the turn. The factors cancel out, 1.25 x 0.8 = 1,
    // so one step in and one out restore the scale.
    Zoom(Event->position(), Event->angleDelta().y() > 0 ? ZoomInFactor : ZoomOutFactor);
}
