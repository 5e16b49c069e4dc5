// What the map's helpers need of a map view: its viewport and layer stack,
// a repaint, and the rectangle it takes on the screen. The map widget
// implements it; tests and headless callers can implement it over a bare
// viewport.
#pragma once

#include <QRect>

class TGisLayerStack;
class TGisViewport;

class IGisMapViewer {
public:
    virtual ~IGisMapViewer() = default;
    virtual TGisViewport& Viewport() = 0;
    virtual TGisLayerStack& Layers() = 0;
    // Draws the map again (the base image and the extra pass).
    virtual void InvalidateMap() = 0;
    // The view's rectangle in screen coordinates: where the pointer is over
    // the map.
    virtual QRect GetGISClientRect() const = 0;
};
