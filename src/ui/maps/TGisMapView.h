// The map widget: a view of a layer stack that the user pans with the
// mouse, zooms with the wheel about the pointer and selects in with a
// rubber band. It paints a cached image of the stack's cached layers, made
// again when the extent changes, on InvalidateMap and 50 ms after
// DelayedUpdate; over it, on every paint, the selection, the uncached
// (editing) layers and the owner's extra drawing (overlays, markers)
// through paintExtra. Lock and Unlock collect changes into one repaint at
// count 0.
//
// The new image is made one layer per turn of the event loop, so that a
// layer of 100 000 features holds the user interface up for that layer's
// drawing only; meanwhile the last image is shown, moved and scaled to the
// current extent, and it is swapped for the new one when every layer is
// drawn (updateFinished).
#pragma once

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

enum class TGisMouseMode : quint8 { Select, Drag, Zoom };

class TGisMapView : public QWidget, public IGisMapViewer {
    Q_OBJECT

public:
    static constexpr int DelayedUpdateMs = 50;
    static constexpr double ZoomInFactor = 1.25;
    static constexpr double ZoomOutFactor = 0.8;

    explicit TGisMapView(QWidget* Parent = nullptr);

    TGisViewport& Viewport() override { return FViewport; }
    const TGisViewport& Viewport() const { return FViewport; }
    TGisLayerStack& Layers() override { return FLayers; }
    void InvalidateMap() override;
    QRect GetGISClientRect() const override;

    // The view's system; the cached geometry follows it.
    void SetEPSG(int Code);
    // Shows the extent (the whole of it, centred).
    bool SetExtent(const QRectF& Extent);
    QRectF VisibleExtent() const { return FViewport.VisibleExtent(); }
    // The map extent of every layer in the view's system; none for an empty
    // stack.
    std::optional<QRectF> FullExtent();
    void FullExtentZoom();
    // Zooms about a screen point (1.25 in, 0.8 out); nothing while the stack
    // is empty.
    void Zoom(QPointF ScreenPoint, double Factor);

    void Lock() { FLayers.Lock(); }
    void Unlock() { FLayers.Unlock(); }
    // Repaints the selection only, over the cached image.
    void InvalidateSelection() { update(); }
    // Renders anew 50 ms after the last call.
    void DelayedUpdate() { FDelayed.start(); }
    bool IsPainting() const { return FPainting; }

    TGisMouseMode MouseMode() const { return FMode; }
    void SetMouseMode(TGisMouseMode Mode);
    QColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(const QColor& Color);

    // The image of the cached layers as it stands (for snapshots and tests).
    const QImage& CachedImage() const { return FCache; }
    // Whether a new image is being made.
    bool IsRendering() const { return FRendering; }
    // Draws the next layer of the new image (the whole image when it is the
    // last); false when no image is being made any more.
    bool RenderStep();
    // Makes the new image at once (snapshots, printing from the view).
    void RenderNow();
    int RenderCount() const { return FRenderCount; }
    TGisMapRenderer& Renderer() { return FRenderer; }

signals:
    // After each paint's base image and selection: the owner draws what is
    // not cached (overlays, markers, editing layers).
    void paintExtra(QPainter& Painter, const TGisViewport& Viewport);
    // After the cached image was made again.
    void updateFinished();
    void extentChanged();
    // A click (press and release at one place) in the select mode.
    void mapClicked(QPointF MapPoint);
    // A rubber band of the select mode, in map coordinates.
    void selectionRectangle(const QRectF& MapRect);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    void ExtentChanged();
    void UpdateCursor();
    void StartRender();

    TGisViewport FViewport;
    TGisLayerStack FLayers;
    TGisMapRenderer FRenderer;
    QImage FCache;
    // The viewport the cached image was made for.
    TGisViewport FCacheViewport;
    bool FCacheValid = false;
    QImage FPending;
    TGisViewport FPendingViewport;
    int FNextLayer = 0;
    bool FRendering = false;
    QTimer FStep;
    bool FPainting = false;
    int FRenderCount = 0;
    QTimer FDelayed;
    TGisMouseMode FMode = TGisMouseMode::Drag;
    QColor FSelectionColor{255, 0, 255};
    // The mouse with the left button down: where it went down and where it is.
    std::optional<QPoint> FPressed;
    QPoint FCurrent;
};
