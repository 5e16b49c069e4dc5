// Draws a layer stack through a viewport into any painter: the screen's
// image, a printer page, a PDF, a graphic's device. One path for all of
// them: sizes in the styles are pixels at 96 PPI and grow with the
// viewport's PPI, so that a 300-PPI page shows the same map as the screen.
//
// Vector layers are reprojected once per view system into a cache of
// painter paths and points (kept with the stack's layer, with an STR-tree
// over the features' boxes for culling); markers are pre-drawn sprites per
// style and PPI, drawn with drawImage. Raster layers are read per view
// window through the kernel (GDAL's overviews, a warped dataset for another
// system); a raster whose system is unknown is drawn unprojected with a
// load-error line. Grid layers are coloured by the style's zones.
//
// An invalid viewport (empty size or extent, NaN) or an empty stack draws
// nothing.
#pragma once

#include "gis/canvas/TGisLayerStyle.h"
#include "gis/canvas/TGisSTRTree.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

class QPainter;
class TGisLayerStack;
class TGisViewport;
struct TGisStackLayer;
class TGisVectorLayer;

struct TGisCachedFeature {
    qint64 UID = 0;
    QRectF Box;
    // Lines and polygons in the view's system.
    QPainterPath Path;
    bool Area = false;
    // Points (a multi-point has several) in the view's system while the
    // cache is made; then moved into the cache's flat list.
    std::vector<QPointF> Points;
    bool HasPoints = false;
    // Where the label stands, and its text.
    QPointF LabelAnchor;
    QString Label;
};

struct TGisLayerCache {
    int ViewEPSG = 0;
    std::vector<TGisCachedFeature> Features;
    TGisSTRTree Tree;
    // The features' points in one list, and per feature (by index) its
    // first point and count: the marker loop touches nothing else.
    std::vector<QPointF> Points;
    std::vector<std::pair<int, int>> PointRanges;
    std::vector<qint64> UIDs;
    bool HasPaths = false;
    // Features whose geometry did not reproject or has no finite coordinates.
    int Skipped = 0;
};

// Which of the stack's layers a pass draws.
enum class TGisRenderPass : quint8 { Cached, Uncached, All };

class TGisMapRenderer {
public:
    void Render(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack,
                TGisRenderPass Pass = TGisRenderPass::All);
    // One layer of the stack, when the pass and its scale range draw it
    // (false when they do not): the map widget renders a layer per step
    // of its event loop.
    bool RenderLayer(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack, int Index,
                     TGisRenderPass Pass);
    // The selected features of the vector layers, in the colour, over what
    // is drawn already.
    void RenderSelection(QPainter& Painter, const TGisViewport& Viewport, TGisLayerStack& Stack,
                         const QColor& Color);
    // The stack on white in a premultiplied image of the viewport's size.
    QImage RenderImage(const TGisViewport& Viewport, TGisLayerStack& Stack,
                       TGisRenderPass Pass = TGisRenderPass::All);

    // The layer's geometry in the view's system, made when missing or made
    // for another system.
    static const TGisLayerCache& CacheOf(TGisStackLayer& Entry, int ViewEPSG);
    // The marker picture of the style at the PPI, centred on its middle
    // pixel; made once per style and PPI.
    const QImage& MarkerSprite(const TGisMarkerStyle& Style, double PPI);
    int SpriteCount() const { return int(FSprites.size()); }

    // The label text of a feature: the field's value, or the macro with each
    // "<FIELD>" replaced by that field's value.
    static QString LabelText(const TGisVectorLayer& Layer, qint64 UID, const TGisLabelStyle& Style);

private:
    void RenderVector(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry,
                      const TGisStyleSection& Section);
    void RenderRaster(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry);
    void RenderGrid(QPainter& Painter, const TGisViewport& Viewport, TGisStackLayer& Entry,
                    const TGisStyleSection& Section);

    using TSpriteKey = std::tuple<int, qint64, QRgb, QRgb, qint64, qint64>;
    std::map<TSpriteKey, QImage> FSprites;
};
