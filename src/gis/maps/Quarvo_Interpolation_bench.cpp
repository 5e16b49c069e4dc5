// The generators' hot work against GDAL called alone: inverse distance of
// 10 000 points onto 400 x 400 through the generator's path against
// GDALGridCreate with the same options and buffers; contour lines of a
// 4000 x 4000 grid (GDAL's generator, the copy into the map layer and the
// level rounding) against GDALContourGenerateEx into a memory layer alone;
// and kriging at 1 000 and 10 000 points, whose local neighbourhood keeps
// the growth near linear.
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/Quarvo_Interpolation.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// The fixed seed 17 gives the same points on each call with the same Count, so a generator's run
// and its bare counterpart work on identical data. Values stay within 10 plus or minus 5.
TQuarvoInterpolationPoints BenchPoints(int Count)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> x(0, 4000), y(0, 4000);
    TQuarvoInterpolationPoints points;
    for (int i = 0; i < Count; ++i) {
        // The two declarators draw x first and then y; as arguments of one call, the language
        // would leave their order open.
        const double px = x(random), py = y(random);
        points.Add(px, py, 10 + std::sin(px / 500) * std::cos(py / 700) * 5);
    }
    return points;
}

// The extent matches the ranges in BenchPoints, so change them together. With 400 columns a cell
// is 4000 / 400 = 10 units wide.
TQuarvoGridSpec BenchGrid(int Columns, int Rows)
{
    TQuarvoGridSpec cells;
    cells.Extent = QRectF(0, 0, 4000, 4000);
    cells.Columns = Columns;
    cells.Rows = Rows;
    return cells;
}

// A round hill with its top of 95 at the centre and a standard deviation of Size / 4. For Size
// 4000 that is 1000 cells: the middle of an edge, 2000 away, gets 95 * exp(-2), about 12.9, and a
// corner about 1.7, so contours at steps of 10 run from 10 to 90.
GDALDatasetUniquePtr BenchHill(int Size)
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

void BM_InterpolateIDW(benchmark::State& State)
{
    const TQuarvoInterpolationPoints points = BenchPoints(int(State.range(0)));
    const TQuarvoGridSpec grid = BenchGrid(400, 400);
    // Declared outside the loop, so later iterations can use the memory again.
    std::vector<float> values;
    for (auto _ : State) {
        QuarvoInterpolateIDW(points, grid, 3.0, values);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_InterpolateIDW)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_InterpolateIDW_Bare(benchmark::State& State)
{
    const TQuarvoInterpolationPoints points = BenchPoints(int(State.range(0)));
    // GDALGridCreate writes into the caller's buffer, which therefore needs its full size
    // beforehand.
    std::vector<float> values(400 * 400);
    // Zero initialisation also sets the smoothing and the search radii to 0; without radii GDAL
    // uses the whole point set at each node.
    GDALGridInverseDistanceToAPowerOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfPower = 3.0;
    options.dfAnisotropyRatio = 1.0;
    for (auto _ : State) {
        // Y runs from 4000 down to 0, which makes the first row the top edge.
        GDALGridCreate(GGA_InverseDistanceToAPower, &options, GUInt32(points.Count()), points.X.data(),
                       points.Y.data(), points.Z.data(), 0, 4000, 4000, 0, 400, 400, GDT_Float32,
                       values.data(), nullptr, nullptr);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_InterpolateIDW_Bare)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Contours(benchmark::State& State)
{
    GDALDatasetUniquePtr hill = BenchHill(4000);
    for (auto _ : State) {
        // A fresh layer per iteration; a shared one would gather the lines of earlier rounds.
        TGisVectorLayer lines;
        const int field = lines.AddField(QStringLiteral("LINEVALUE"), OFTReal);
        QuarvoGenerateContours(GDALDataset::ToHandle(hill.get()), 0, 10, lines, field, nullptr, nullptr);
        lines.ForEach([&](qint64, OGRFeature& Feature) {
            Feature.SetField(field,
                             TYClass_RUZA_ContourLine::RoundHalfEven(Feature.GetFieldAsDouble(field), 2));
            return true;
        });
        benchmark::DoNotOptimize(lines.FeatureCount());
    }
}
BENCHMARK(BM_Contours)->Unit(benchmark::kMillisecond);

void BM_Contours_Bare(benchmark::State& State)
{
    GDALDatasetUniquePtr hill = BenchHill(4000);
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    for (auto _ : State) {
        GDALDatasetUniquePtr out(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
        OGRLayer* layer = out->CreateLayer("contour", nullptr, wkbLineString, nullptr);
        OGRFieldDefn elevation("ELEV", OFTReal);
        layer->CreateField(&elevation);
        // ELEV_FIELD is the index of the field created just above, and nullptr ends the list, as
        // GDAL's option lists need.
        const char* options[] = {"LEVEL_INTERVAL=10", "LEVEL_BASE=0", "ELEV_FIELD=0", nullptr};
        GDALContourGenerateEx(GDALRasterBand::ToHandle(hill->GetRasterBand(1)), OGRLayer::ToHandle(layer),
                              const_cast<char**>(options), nullptr, nullptr);
        benchmark::DoNotOptimize(layer->GetFeatureCount());
    }
}
BENCHMARK(BM_Contours_Bare)->Unit(benchmark::kMillisecond);

void BM_InterpolateKriging(benchmark::State& State)
{
    const TQuarvoInterpolationPoints points = BenchPoints(int(State.range(0)));
    // Fitted before the loop, so the time is that of the gridding alone. The grid is the same for
    // both arguments; just the point count changes.
    const TQuarvoVariogram variogram = QuarvoFitVariogram(points, TQuarvoVariogramModel::Spherical);
    const TQuarvoGridSpec grid = BenchGrid(400, 400);
    std::vector<float> values;
    for (auto _ : State) {
        QuarvoInterpolateKriging(points, grid, variogram, values);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_InterpolateKriging)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
