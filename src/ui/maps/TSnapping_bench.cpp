// Snapping one mouse move onto a layer of many short lines: the editor's
// snapping (the layer's STR-tree finds the nearest shape within the
// tolerance, then its nearest segment) against a bare GEOS STR-tree
// nearest query on the same segments; 10 000 and 100 000 segments show
// that the tree keeps a move's cost flat, and a linear scan over every
// segment at 10 000 what the tree saves.
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/maps/TDrawingManager.h"
#include "ui/maps/TSnapping.h"

#include <ogr_geometry.h>

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// Segments and mouse moves are both drawn from this square. With 10 000 segments there is one for
// every 400 by 400 units on average, with 100 000 one for about 126 by 126, so many moves find
// nothing within the tolerance.
const QRectF kSnapArea(480000, 5680000, 40000, 40000);
constexpr double kSnapTolerance = 15.0;

// The same segments in two forms: bare point pairs for the GEOS and linear runs, and features of a
// layer for the editor's snapping.
struct TSnapSegments {
    std::vector<std::pair<QPointF, QPointF>> Segments;
    std::unique_ptr<TGisVectorLayer> Layer;
};

TSnapSegments MakeSnapSegments(int Count)
{
    EnsureGisKernel();
    TSnapSegments s;
    s.Layer = std::make_unique<TGisVectorLayer>(QStringLiteral("roads"));
    // The fixed seed repeats the sequence, so the benchmarks work on the same segments for the
    // same count.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(kSnapArea.left(), kSnapArea.right());
    std::uniform_real_distribution<double> y(kSnapArea.top(), kSnapArea.bottom());
    std::uniform_real_distribution<double> d(-60, 60);
    for (int i = 0; i < Count; ++i) {
        const QPointF a(x(random), y(random));
        // An end lies at most 60 units away along either axis, which keeps a segment below about
        // 85 units.
        const QPointF b(a.x() + d(random), a.y() + d(random));
        s.Segments.emplace_back(a, b);
        auto line = std::make_unique<OGRLineString>();
        line->addPoint(a.x(), a.y());
        line->addPoint(b.x(), b.y());
        auto feature = s.Layer->NewFeature();
        // The feature takes over the geometry, hence the release.
        feature->SetGeometryDirectly(line.release());
        s.Layer->AddFeature(std::move(feature));
    }
    return s;
}

// The positions have a seed of their own and are made before the timing starts. The loops walk
// through them in a circle: step 1024 uses the first position again.
std::vector<QPointF> SnapMoves()
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> x(kSnapArea.left(), kSnapArea.right());
    std::uniform_real_distribution<double> y(kSnapArea.top(), kSnapArea.bottom());
    std::vector<QPointF> moves;
    for (int i = 0; i < 1024; ++i)
        moves.emplace_back(x(random), y(random));
    return moves;
}

void BM_SnapPoint(benchmark::State& State)
{
    const TSnapSegments s = MakeSnapSegments(int(State.range(0)));
    TSnapping snapping;
    // Snapping keeps only the pointer; the layer lives in s until the benchmark ends.
    snapping.SnappingOnOff(true, s.Layer.get());
    const std::vector<QPointF> moves = SnapMoves();
    // The layer's tree is built on the first query, not in the loop.
    benchmark::DoNotOptimize(snapping.SnapMapPoint(nullptr, moves[0], kSnapTolerance));
    size_t i = 0;
    for (auto _ : State) {
        // Without a viewer the view's system is 0, so no coordinates are converted and the time
        // goes into the lookup and the segment distances.
        benchmark::DoNotOptimize(snapping.SnapMapPoint(nullptr, moves[i++ % moves.size()], kSnapTolerance));
    }
}
BENCHMARK(BM_SnapPoint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Asks only for the nearest line: neither the foot on it nor the tolerance is worked out, so this
// is a lower mark for the editor's snapping and not the same work.
void BM_SnapPoint_Bare(benchmark::State& State)
{
    const TSnapSegments s = MakeSnapSegments(int(State.range(0)));
    GEOSContextHandle_t context = GisGeosContext();
    // The 10 is the node capacity of the tree.
    GEOSSTRtree* tree = GEOSSTRtree_create_r(context, 10);
    std::vector<TGisGeosPtr> lines;
    for (const auto& [a, b] : s.Segments) {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context, 2, 2);
        GEOSCoordSeq_setXY_r(context, sequence, 0, a.x(), a.y());
        GEOSCoordSeq_setXY_r(context, sequence, 1, b.x(), b.y());
        // The line string takes over the sequence, and the pointer in lines owns the line string.
        lines.emplace_back(GEOSGeom_createLineString_r(context, sequence));
        // The tree stores bare pointers, the line being both its own key and item. Growth of the
        // vector moves the owners and not the geometries, so pointers already inserted stay valid.
        GEOSSTRtree_insert_r(context, tree, lines.back().get(), lines.back().get());
    }
    const std::vector<QPointF> moves = SnapMoves();
    TGisGeosPtr first(GEOSGeom_createPointFromXY_r(context, moves[0].x(), moves[0].y()));
    // GEOS builds the tree at the first query; doing it here keeps that cost out of the loop.
    benchmark::DoNotOptimize(GEOSSTRtree_nearest_r(context, tree, first.get()));
    size_t i = 0;
    for (auto _ : State) {
        const QPointF p = moves[i++ % moves.size()];
        TGisGeosPtr point(GEOSGeom_createPointFromXY_r(context, p.x(), p.y()));
        benchmark::DoNotOptimize(GEOSSTRtree_nearest_r(context, tree, point.get()));
    }
    // Destroyed while lines still holds the geometries the tree points to.
    GEOSSTRtree_destroy_r(context, tree);
}
BENCHMARK(BM_SnapPoint_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Every segment looked at: what the tree saves.
void BM_SnapPoint_Linear(benchmark::State& State)
{
    const TSnapSegments s = MakeSnapSegments(int(State.range(0)));
    const std::vector<QPointF> moves = SnapMoves();
    size_t i = 0;
    for (auto _ : State) {
        const QPointF p = moves[i++ % moves.size()];
        double best = std::numeric_limits<double>::max();
        QPointF nearest = p;
        for (const auto& [a, b] : s.Segments) {
            QPointF foot;
            const double d = GeoEditorSegmentDistance(p, a, b, &foot);
            if (d < best) {
                best = d;
                nearest = foot;
            }
        }
        // The tolerance is applied once at the end, giving the foot or the position itself, as the
        // editor's snapping does.
        benchmark::DoNotOptimize(best < kSnapTolerance ? nearest : p);
    }
}
// Left at 10 000, since the cost of a scan grows with the count: ten times the segments would take
// about ten times as long.
BENCHMARK(BM_SnapPoint_Linear)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
