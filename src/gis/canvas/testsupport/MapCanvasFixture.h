// The map of the canvas tests: three polygons, two lines and four points in
// EPSG 25832 (ETRS 89 / UTM 32N, near Kassel) written as shapefiles, and a
// 64 x 64 GeoTIFF background over the same area, all made through GDAL in
// a folder of the test's own, read back as kernel layers and put on a stack
// with their styles. Also a bare viewer over a viewport and a stack.
#pragma once

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace MapCanvasFixture {

// The four points' coordinates in 25832, as written.
const std::vector<QPointF>& PointCoordinates();
// The area the fixture covers in 25832 (the raster's extent).
QRectF Extent25832();

struct TMap {
    QTemporaryDir Folder;
    QString PolygonFile;
    QString LineFile;
    QString PointFile;
    QString RasterFile;
    std::unique_ptr<TGisRasterLayer> Raster;
    std::unique_ptr<TGisVectorLayer> Polygons;
    std::unique_ptr<TGisVectorLayer> Lines;
    std::unique_ptr<TGisVectorLayer> Points;
    TGisLayerStack Stack;
};

// Writes the files and opens them; fails the test (and gives null) when
// GDAL cannot.
std::unique_ptr<TMap> MakeMap();

// The point layer's marker style of the fixture: red circles of 9 pixels.
inline constexpr unsigned kPointColor = 0xFF0000;

// A viewer over its own viewport and a stack that is not its own.
class TBareViewer : public IGisMapViewer {
public:
    explicit TBareViewer(TGisLayerStack& Stack) : FStack(Stack) {}
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override { ++Invalidations; }
    QRect GetGISClientRect() const override { return QRect(QPoint(0, 0), FViewport.Size()); }
    int Invalidations = 0;

private:
    TGisViewport FViewport;
    TGisLayerStack& FStack;
};

}  // namespace MapCanvasFixture
