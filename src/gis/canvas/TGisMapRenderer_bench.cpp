// Drawing many features into a 1920 x 1080 image: sprite markers
// reprojected from 25832 into 3857 through the renderer against a bare
// painter loop that draws one sprite at pre-projected device points, and
// filled, outlined, anti-aliased polygons against a bare loop over
// pre-built painter paths. The renderer's cached re-render (the pan and
// zoom case) and its first render (reprojection and index included) are
// measured apart; 10 000 and 100 000 show how the cost grows.
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The extent is in EPSG 25832 metres, a square of 40 km: eastings 480000 to 520000, northings
// 5680000 to 5720000. QRectF calls the smaller y its top, so top() is the southern edge here.
const QSize kSize(1920, 1080);
const QRectF kArea(480000, 5680000, 40000, 40000);

// The fixed seed gives the same points for the same Count, so the cached, first and bare runs are
// compared over the same data.
std::unique_ptr<TGisVectorLayer> PointLayer(int Count)
{
    EnsureGisKernel();
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("points"));
    layer->SetEPSG(25832);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(kArea.left(), kArea.right());
    std::uniform_real_distribution<double> y(kArea.top(), kArea.bottom());
    for (int i = 0; i < Count; ++i)
        layer->AddPoint(x(random), y(random));
    return layer;
}

// Makes Count small convex quadrilaterals from a fixed seed. With s = 100 the corners are at (0,
// 0), (100, 20), (80, 100) and (-10, 70) from the start point, so shapes near the border reach a
// little beyond kArea.
std::unique_ptr<TGisVectorLayer> PolygonLayer(int Count)
{
    EnsureGisKernel();
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("polygons"));
    layer->SetEPSG(25832);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(kArea.left(), kArea.right());
    std::uniform_real_distribution<double> y(kArea.top(), kArea.bottom());
    std::uniform_real_distribution<double> side(50, 400);
    for (int i = 0; i < Count; ++i) {
        const double left = x(random);
        const double bottom = y(random);
        const double s = side(random);
        auto feature = layer->NewFeature();
        auto* ring = new OGRLinearRing();
        ring->addPoint(left, bottom);
        ring->addPoint(left + s, bottom + s * 0.2);
        ring->addPoint(left + s * 0.8, bottom + s);
        ring->addPoint(left - s * 0.1, bottom + s * 0.7);
        // OGR rings are closed by repeating the first point.
        ring->addPoint(left, bottom);
        auto* polygon = new OGRPolygon();
        // The Directly calls take ownership: the polygon frees the ring and the feature frees the
        // polygon, so neither may be deleted here.
        polygon->addRingDirectly(ring);
        feature->SetGeometryDirectly(polygon);
        layer->AddFeature(std::move(feature));
    }
    return layer;
}

// Projects two opposite corners in place and spans the view between them. The square is slightly
// distorted in 3857, so a few features near its border can fall just outside the view.
TGisViewport View()
{
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(25832, 3857);
    double xs[2] = {kArea.left(), kArea.right()};
    double ys[2] = {kArea.top(), kArea.bottom()};
    transformation->Transform(2, xs, ys);
    return TGisViewport(kSize, QRectF(QPointF(xs[0], ys[0]), QPointF(xs[1], ys[1])).normalized(), 3857);
}

const char* kPointStyle = "Marker.Size=8\nMarker.Color=RED\nMarker.OutlineWidth=1\n";
const char* kPolygonStyle = "Area.Color=200:120:60\nArea.OutlineColor=NAVY\nArea.OutlineWidth=1\n";

// Times whole frames: clearing the image, opening the painter and rendering all count, as they do
// in the bare loops. First decides whether each frame has to rebuild the geometry cache.
void RenderLoop(benchmark::State& State, TGisVectorLayer& Layer, const char* Style, bool First)
{
    TGisLayerStack stack;
    stack.Add(&Layer, TGisLayerStyle::Parse(QString::fromLatin1(Style)));
    // Lives across the iterations, so marker sprites are made in the first frame that needs them
    // and reused later, even when First is set.
    TGisMapRenderer renderer;
    const TGisViewport viewport = View();
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    // The cached case starts with its cache made: a run of one iteration
    // would otherwise measure the first render.
    if (!First) TGisMapRenderer::CacheOf(stack.At(0), viewport.EPSG());
    for (auto _ : State) {
        // Drops the layer's cache inside the timed loop, so that every frame pays for reprojection
        // and the index, not just the first.
        if (First) stack.Invalidate(&Layer);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.Render(painter, viewport, stack);
    }
    // Counts features, not frames: 10 iterations over 10 000 features report 100 000 items.
    State.SetItemsProcessed(State.iterations() * Layer.FeatureCount());
}

void BM_RenderPoints(benchmark::State& State)
{
    const auto layer = PointLayer(int(State.range(0)));
    RenderLoop(State, *layer, kPointStyle, false);
}

void BM_RenderPoints_First(benchmark::State& State)
{
    const auto layer = PointLayer(int(State.range(0)));
    RenderLoop(State, *layer, kPointStyle, true);
}

// The floor: the same points, projected into the view's system once
// before, mapped to the device and drawn as one sprite in the loop (the
// mapping is every frame's work after a pan or zoom).
void BM_RenderPoints_Bare(benchmark::State& State)
{
    const auto layer = PointLayer(int(State.range(0)));
    const TGisViewport viewport = View();
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(25832, 3857);
    std::vector<double> xs, ys;
    layer->ForEach([&](qint64, OGRFeature& Feature) {
        // toPoint() is an unchecked cast in release builds; it holds because PointLayer adds
        // nothing but points.
        const OGRPoint* point = Feature.GetGeometryRef()->toPoint();
        xs.push_back(point->getX());
        ys.push_back(point->getY());
        return true;
    });
    // Overwrites xs and ys with view coordinates, so it must run before they are paired up below.
    transformation->Transform(xs.size(), xs.data(), ys.data());
    std::vector<QPointF> projected;
    for (size_t i = 0; i < xs.size(); ++i)
        projected.emplace_back(xs[i], ys[i]);
    const QTransform transform = viewport.WorldToDevice();
    TGisMapRenderer sprites;
    // Copies the marker out, since the parsed style is a temporary that ends with this statement.
    TGisMarkerStyle style = TGisLayerStyle::Parse(QString::fromLatin1(kPointStyle)).Sections().front().Marker;
    // At 96 PPI the style's sizes apply unscaled: 8 stays 8 pixels.
    const QImage sprite = sprites.MarkerSprite(style, 96);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const QPointF& world : projected) {
            const QPointF p = transform.map(world);
            // Whole-pixel positions spare drawImage any resampling. A sprite 11 wide for x = 100.7
            // starts at 100 - 5 = 95, which puts its middle pixel on 100.
            painter.drawImage(
                QPointF(std::floor(p.x()) - sprite.width() / 2, std::floor(p.y()) - sprite.height() / 2),
                sprite);
        }
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(projected.size()));
}

void BM_RenderPolygons(benchmark::State& State)
{
    const auto layer = PolygonLayer(int(State.range(0)));
    RenderLoop(State, *layer, kPolygonStyle, false);
}

void BM_RenderPolygons_First(benchmark::State& State)
{
    const auto layer = PolygonLayer(int(State.range(0)));
    RenderLoop(State, *layer, kPolygonStyle, true);
}

// The floor: pre-built paths in the view's system, one painter loop.
void BM_RenderPolygons_Bare(benchmark::State& State)
{
    const auto layer = PolygonLayer(int(State.range(0)));
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(25832, 3857);
    std::vector<QPainterPath> paths;
    layer->ForEach([&](qint64, OGRFeature& Feature) {
        // transform() changes the geometry in place, so a clone is projected and the layer keeps
        // its 25832 coordinates.
        std::unique_ptr<OGRGeometry> geometry(Feature.GetGeometryRef()->clone());
        geometry->transform(transformation);
        // The exterior ring is enough, as PolygonLayer makes no holes. It belongs to the clone and
        // is valid only within this call.
        const OGRLinearRing* ring = geometry->toPolygon()->getExteriorRing();
        QPainterPath path;
        for (int i = 0; i < ring->getNumPoints(); ++i) {
            if (i == 0)
                path.moveTo(ring->getX(i), ring->getY(i));
            else
                path.lineTo(ring->getX(i), ring->getY(i));
        }
        // Joins the outline at its start point; without it the pen would draw two line ends there.
        path.closeSubpath();
        paths.push_back(path);
        return true;
    });
    const TGisViewport viewport = View();
    QPen pen(QColor(0, 0, 128), 1);
    // Keeps the outline one device pixel wide under the world transform; otherwise the width would
    // be one map unit, a small fraction of a pixel in this view.
    pen.setCosmetic(true);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The paths stay in view-system coordinates, so the painter maps every vertex in each
        // frame. The painter is new per frame, so its hint, pen and brush are set again as well.
        painter.setTransform(viewport.WorldToDevice());
        painter.setPen(pen);
        painter.setBrush(QColor(200, 120, 60));
        for (const QPainterPath& path : paths)
            painter.drawPath(path);
    }
    State.SetItemsProcessed(State.iterations() * std::int64_t(paths.size()));
}

}  // namespace

// Each Arg is the feature count that the function reads as range(0).
BENCHMARK(BM_RenderPoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPoints_First)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPoints_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPolygons)->Arg(5000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPolygons_First)->Arg(5000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPolygons_Bare)->Arg(5000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
