// The polygonizer and the triangulation against the library calls alone:
// a 2000 x 2000 hill quantised by 10 through the generator's path (the
// quantising copy, GDAL's float polygonizer, the copy into the map layer)
// against GDALFPolygonize on the already quantised band, with the dissolve
// of equal values timed on its own; and the Delaunay triangles of 100 000
// points into a map layer against GEOSDelaunayTriangulation_r alone.
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/TYClass_RUZA_Polygonizer.h"
#include "gis/maps/TYClass_RUZA_Triangulation.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Fills a bell-shaped hill that peaks at 95 in the centre, with a standard deviation of a quarter
// of the side. At Size 2000 the middle of an edge is at 95 * exp(-2), about 12.9, and a corner at
// 95 * exp(-4), about 1.7. Quantised by 10 this gives nested rings, with a separate area of 0 in
// each corner.
GDALDatasetUniquePtr PolyBenchHill(int Size)
{
    EnsureGisKernel();
    TGisGridLayer grid(Size, Size);
    grid.SetExtent(QRectF(0, 0, Size, Size));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c) {
            const double dx = c - Size / 2.0, dy = r - Size / 2.0;
            grid.SetValue(c, r, float(95 * std::exp(-(dx * dx + dy * dy) / (2.0 * Size * Size / 16.0))));
        }
    return grid.ToDataset();
}

void BM_Polygonize(benchmark::State& State)
{
    // Built before the loop, so the cost of the exponentials is not timed.
    GDALDatasetUniquePtr hill = PolyBenchHill(2000);
    TQuarvoPolygonizeOptions options;
    options.Tolerance = 10;
    // Equal values in separate places stay separate polygons here, which leaves the joining to
    // BM_PolygonizeDissolve.
    options.SplitShapes = true;
    for (auto _ : State) {
        // A new layer for each pass, otherwise the polygons of earlier passes would pile up. Its
        // construction and destruction are part of the time.
        TGisVectorLayer polygons;
        const int field = polygons.AddField(QStringLiteral("AREAVALUE"), OFTReal);
        QuarvoPolygonizeGrid(GDALDataset::ToHandle(hill.get()), options, polygons, field, nullptr, nullptr);
        benchmark::DoNotOptimize(polygons.FeatureCount());
    }
}
BENCHMARK(BM_Polygonize)->Unit(benchmark::kMillisecond);

void BM_Polygonize_Bare(benchmark::State& State)
{
    GDALDatasetUniquePtr hill = PolyBenchHill(2000);
    // Quantised once and outside the loop, with the same step of 10 as in BM_Polygonize, so that
    // both runs trace the same rings.
    GDALDatasetUniquePtr quantised(
        GDALDataset::FromHandle(QuarvoQuantiseGrid(GDALDataset::ToHandle(hill.get()), 10)));
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    for (auto _ : State) {
        // The dataset owns the layer created in it, so both go at the end of each pass and no
        // features carry over.
        GDALDatasetUniquePtr out(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
        OGRLayer* layer = out->CreateLayer("polygons", nullptr, wkbPolygon, nullptr);
        OGRFieldDefn value("VALUE", OFTReal);
        layer->CreateField(&value);
        GDALFPolygonize(GDALRasterBand::ToHandle(quantised->GetRasterBand(1)), nullptr,
                        OGRLayer::ToHandle(layer), 0, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(layer->GetFeatureCount());
    }
}
BENCHMARK(BM_Polygonize_Bare)->Unit(benchmark::kMillisecond);

void BM_PolygonizeDissolve(benchmark::State& State)
{
    GDALDatasetUniquePtr hill = PolyBenchHill(2000);
    TQuarvoPolygonizeOptions options;
    options.Tolerance = 10;
    options.SplitShapes = true;
    // The undissolved polygons are made once and serve as the master copy for all passes.
    TGisVectorLayer split;
    const int field = split.AddField(QStringLiteral("AREAVALUE"), OFTReal);
    QuarvoPolygonizeGrid(GDALDataset::ToHandle(hill.get()), options, split, field, nullptr, nullptr);
    for (auto _ : State) {
        // The dissolve changes the layer it is given, so each pass needs a fresh copy, made while
        // the clock stands still.
        State.PauseTiming();
        TGisVectorLayer polygons;
        polygons.AddField(QStringLiteral("AREAVALUE"), OFTReal);
        split.ForEach([&](qint64, OGRFeature& Feature) {
            std::unique_ptr<OGRFeature> copy = polygons.NewFeature();
            // SetGeometry stores a clone, so the master copy keeps its own geometry. The field
            // index of the master fits the copy too, because each layer gets this one field in the
            // same way.
            copy->SetGeometry(Feature.GetGeometryRef());
            copy->SetField(field, Feature.GetFieldAsDouble(field));
            polygons.AddFeature(std::move(copy));
            return true;
        });
        State.ResumeTiming();
        QuarvoDissolveByValue(polygons, field);
        benchmark::DoNotOptimize(polygons.FeatureCount());
    }
}
BENCHMARK(BM_PolygonizeDissolve)->Unit(benchmark::kMillisecond);

std::vector<QPointF> TriBenchPoints(int Count)
{
    // The fixed seed gives both triangulation benchmarks the same points.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0, 100000), y(0, 100000);
    std::vector<QPointF> points;
    points.reserve(size_t(Count));
    for (int i = 0; i < Count; ++i)
        points.emplace_back(x(random), y(random));
    return points;
}

void BM_Triangulate(benchmark::State& State)
{
    const std::vector<QPointF> points = TriBenchPoints(int(State.range(0)));
    for (auto _ : State) {
        TGisVectorLayer triangles;
        benchmark::DoNotOptimize(
            QuarvoTriangulate(points, tt_delauny, QRectF(0, 0, 100000, 100000), triangles));
    }
}
BENCHMARK(BM_Triangulate)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Triangulate_Bare(benchmark::State& State)
{
    const std::vector<QPointF> points = TriBenchPoints(int(State.range(0)));
    GEOSContextHandle_t context = GisGeosContext();
    for (auto _ : State) {
        // The points are made anew in each pass because the collection below takes ownership of
        // them. Their creation therefore counts towards the time.
        std::vector<GEOSGeometry*> geometries;
        geometries.reserve(points.size());
        for (const QPointF& p : points)
            geometries.push_back(GEOSGeom_createPointFromXY_r(context, p.x(), p.y()));
        GEOSGeometry* multi = GEOSGeom_createCollection_r(context, GEOS_MULTIPOINT, geometries.data(),
                                                          unsigned(geometries.size()));
        // Tolerance 0 snaps no points together, and the last argument 0 asks for triangles instead
        // of edges.
        GEOSGeometry* result = GEOSDelaunayTriangulation_r(context, multi, 0.0, 0);
        benchmark::DoNotOptimize(GEOSGetNumGeometries_r(context, result));
        GEOSGeom_destroy_r(context, result);
        // This frees the member points as well; destroying them one by one would free them twice.
        GEOSGeom_destroy_r(context, multi);
    }
}
BENCHMARK(BM_Triangulate_Bare)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
