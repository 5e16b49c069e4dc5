// The area classification of chart points, against a bare reference:
//   BM_AreaClassification: N points of the unit square classified by the
//     design's area lookup (TYClass_UserPolyLines::FindArea over 20 areas of
//     6 to 12 vertices, regions prepared before the timed part);
//   BM_AreaClassification_Bare: the same points (in thousandths) against
//     the same polygons as QPolygonF, a plain half-open crossing-number loop
//     that takes the first polygon holding the point.
// N is 20 000, 200 000 and 2 000 000: the cost grows linearly.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"

#include <QGuiApplication>
#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// A point outside all areas is tested against each of them, so this number drives the cost per
// point.
constexpr int kAreas = 20;

// Star-shaped polygons of 6 to 12 vertices around random centres, in the
// unit square; the same ones on every run.
std::vector<std::vector<QPointF>> Polygons()
{
    // Both benchmarks call this on their own; the fixed seed gives them the same polygons, which
    // makes their in_areas counters comparable.
    std::mt19937 random(170);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> vertices(6, 12);
    std::vector<std::vector<QPointF>> polygons;
    for (int i = 0; i < kAreas; ++i) {
        // Centres stay within 0.15 to 0.85 and radii between 0.04 and 0.16, which keeps the areas
        // near the square the points are drawn from.
        const QPointF centre(0.15 + 0.7 * unit(random), 0.15 + 0.7 * unit(random));
        const int n = vertices(random);
        std::vector<QPointF> points;
        for (int k = 0; k < n; ++k) {
            // Each vertex keeps to the first 0.8 of its own sector, so the angles rise strictly
            // and the outline does not cross itself. With n = 6, vertex 1 lies between 60 and 108
            // degrees and vertex 2 starts at 120.
            const double angle = 2 * std::numbers::pi * (k + 0.8 * unit(random)) / n;
            const double radius = 0.04 + 0.12 * unit(random);
            points.emplace_back(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        }
        polygons.push_back(points);
    }
    return polygons;
}

std::vector<QPointF> Points(int N)
{
    // With the fixed seed a larger N extends a smaller one: the first 20 000 of the 200 000 points
    // are the points of the smallest run.
    std::mt19937 random(70);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<QPointF> points;
    points.reserve(std::size_t(N));
    for (int i = 0; i < N; ++i)
        points.emplace_back(unit(random), unit(random));
    return points;
}

void BM_AreaClassification(benchmark::State& State)
{
    auto lines = TY_Quarvo::CreateRoot<TYClass_UserPolyLines>();
    for (const std::vector<QPointF>& polygon : Polygons()) {
        auto* line = lines->AddClassToCollection<TYClass_UserPolyLine>();
        for (const QPointF& p : polygon)
            line->PolyPoints()->AddPoint(0, 0, p.x(), p.y(), false);
    }
    // The timed lookup passes false for UseNullArea, so this polyline adds no hits.
    lines->AddClassToCollection<TYClass_UserPolyLine>();  // the null area
    lines->PrepareRegions1000();
    const std::vector<QPointF> points = Points(int(State.range(0)));
    qint64 classified = 0;
    for (auto _ : State) {
        for (const QPointF& p : points)
            classified += lines->FindArea(p.x(), p.y(), false) != nullptr;
        // Makes the count observable in each iteration, so the compiler cannot drop the lookups.
        benchmark::DoNotOptimize(classified);
    }
    lines->DeleteRegions1000();
    State.SetItemsProcessed(State.iterations() * State.range(0));
    // The count runs on over all iterations; dividing by them gives the hits of one pass.
    State.counters["in_areas"] = double(classified) / double(State.iterations());
}

// Half-open: an edge counts from its upper end (included) to its lower end.
bool BareContains(const QPolygonF& Polygon, double X, double Y)
{
    bool inside = false;
    const qsizetype n = Polygon.size();
    // j trails i by one and starts at the last vertex, so the closing edge is tested without
    // repeating the first vertex.
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = Polygon[i];
        const QPointF& b = Polygon[j];
        // The first test holds only for an edge that spans Y, so the divisor is not zero and
        // horizontal edges drop out. For the edge (0,0) to (10,10) and Y = 5 the crossing is at 5:
        // X = 4 toggles, X = 5 does not.
        if ((a.y() > Y) != (b.y() > Y) && X < a.x() + (Y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            inside = !inside;
    }
    return inside;
}

void BM_AreaClassification_Bare(benchmark::State& State)
{
    std::vector<QPolygonF> polygons;
    for (const std::vector<QPointF>& polygon : Polygons()) {
        // Vertices and points are rounded before the timed loop, 0.1234 becoming 123, so only the
        // crossing test is measured.
        QPolygonF thousandths;
        for (const QPointF& p : polygon)
            thousandths << QPointF(std::nearbyint(p.x() * 1000), std::nearbyint(p.y() * 1000));
        polygons.push_back(thousandths);
    }
    std::vector<QPointF> points;
    for (const QPointF& p : Points(int(State.range(0))))
        points.emplace_back(std::nearbyint(p.x() * 1000), std::nearbyint(p.y() * 1000));
    qint64 classified = 0;
    for (auto _ : State) {
        for (const QPointF& p : points)
            for (const QPolygonF& polygon : polygons)
                if (BareContains(polygon, p.x(), p.y())) {
                    ++classified;
                    // Without this a point in two overlapping polygons would count twice, unlike
                    // in FindArea, which returns one area.
                    break;
                }
        benchmark::DoNotOptimize(classified);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["in_areas"] = double(classified) / double(State.iterations());
}

}  // namespace

BENCHMARK(BM_AreaClassification)->Arg(20000)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaClassification_Bare)->Arg(20000)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Lets the benchmark run without a display unless the environment names a platform. It must
    // precede the QGuiApplication, which reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Registration comes before the run because the benchmark creates its polylines through the
    // class system.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    return RunQuarvoBenchmarks(argc, argv);
}
