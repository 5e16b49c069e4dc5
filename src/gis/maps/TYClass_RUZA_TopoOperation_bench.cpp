// The topology's hot paths, each beside its bare GEOS reference:
// - BM_MergeSources/N: N overlapping squares merged by a layer source's
//   search (snapshot, collection, one unary union), waiting for it;
//   BM_MergeSources_Bare/N: one GEOSUnaryUnion_r over the same collection;
// - BM_SearchInPolygon/N: N points searched inside a polygon of 1000
//   vertices (prepared area over the layer's STR-tree);
//   BM_SearchInPolygon_Bare/N: GEOSPreparedContains_r on every point in a
//   plain loop;
// - BM_CompareLayers/N: a comparison (first match) of N squares against N
//   squares through the operation; BM_CompareLayers_Bare/N: a bare STR-tree
//   candidate loop over the same shapes.
// Items are shapes.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/Quarvo_Topology.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <ogr_geometry.h>

#include <cmath>

namespace {

// Smallest viewer the map can hand out: a viewport, a layer stack and a repaint request that does
// nothing, so no drawing enters the timings.
class TBenchViewer : public IGisMapViewer {
public:
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override {}
    QRect GetGISClientRect() const override { return QRect(0, 0, 100, 100); }

private:
    // 100 by 100 pixels over 100 by 100 map units, the same size that GetGISClientRect reports;
    // change the two together.
    TGisViewport FViewport{QSize(100, 100), QRectF(0, 0, 100, 100), 0};
    TGisLayerStack FStack;
};

// A map of the benchmark: its layers hold kernel layers handed to them.
class TBenchMap : public TY_Quarvo, public IQuarvoRUZAMap {
    QUARVO_CLASS(TBenchMap, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Child slot 1 is the one RUZA_Layers() reads back through GetChild(1), so both indexes
        // must agree.
        InitQuarvoClass<TYClass_RUZA_Layers>(1);
    }
    // The interface's getter is const but returns a mutable viewer, hence the cast. The viewer is
    // a member and lives exactly as long as the map.
    IGisMapViewer* GISView() const override { return const_cast<TBenchViewer*>(&Viewer); }
    TY_Quarvo* MapDatabase() const override { return nullptr; }
    TYClass_RUZA_Layers* RUZA_Layers() const override { return QuarvoCast<TYClass_RUZA_Layers>(GetChild(1)); }
    TEGISMapMode MapMode() const override { return emm_Interactive; }
    TEGIS_CurrentMethod CurrentMethod() const override { return methSelect; }
    TEGIS_SelectionMode SelectionMode() const override { return selModeNew; }
    bool ShiftHeld() const override { return false; }
    QPointF MouseDownMapPoint() const override { return {}; }
    QRectF MouseSelMapRect() const override { return {}; }
    TYClass_RUZA_Behavior* UserSettings() const override { return nullptr; }
    TYClass_RUZA_LayerElementar* ActiveLayer() const override { return nullptr; }
    void FireMapSelectionChanged() override {}
    void FlashShape(TYClass_RUZA_LayerElementarVector*, qint64) override {}
    TBenchViewer Viewer;
};

// A vector layer whose content is a kernel layer built in memory, so loading reads nothing from
// outside.
class TBenchLayer : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TBenchLayer, TYClass_RUZA_LayerElementarVector)
    void LoadLayerContent(TEGIS_LoadMode) override
    {
        // Source has to be set before the load starts. Without one the call is skipped, but
        // LayerLoaded is still reported, so the load ends in both cases before this method
        // returns.
        if (Source) SetTatukLayer(std::move(Source));
        LayerLoaded(this);
    }

public:
    std::unique_ptr<TGisVectorLayer> Source;
};

}  // namespace

QUARVO_CLASS_IMPL(TBenchMap)
QUARVO_CLASS_IMPL(TBenchLayer)

namespace {

struct TBenchSetup {
    TBenchSetup()
    {
        // QCoreApplication keeps a reference to argc and the argv pointer, so these are static and
        // outlast the constructor. The count 1 covers the name but not the closing null.
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
    }
};

// The local static makes the application and the class registrations happen once, on the first
// call. Each benchmark calls this before it creates any object of the registered classes.
TBenchSetup& Setup()
{
    static TBenchSetup setup;
    return setup;
}

// Seed 0 lays the squares out on a grid; any other seed scatters their lower left corners, the
// same way on every run with that seed. Step sets the spacing of the grid, or with a seed the
// density, and Size is the side length.
std::vector<TGisGeometry> Squares(int Count, double Step, double Size, quint32 Seed = 0)
{
    QRandomGenerator random(Seed);
    std::vector<TGisGeometry> squares;
    squares.reserve(size_t(Count));
    // The smallest square grid that holds Count cells: 2000 gives ceil(44.7) = 45. In the
    // scattered case Step * row is the side of the area, 320 for 1000 squares and 640 for 4000 at
    // step 10, so the density is the same for both counts.
    const int row = int(std::ceil(std::sqrt(double(Count))));
    for (int i = 0; i < Count; ++i) {
        // On the grid with step 1.5, square 46 of 2000 is in column 1 of row 1 and starts at (1.5,
        // 1.5). With size 2 it overlaps its direct neighbours by 0.5.
        const double x = Seed ? random.bounded(Step * row) : (i % row) * Step;
        const double y = Seed ? random.bounded(Step * row) : double(i / row) * Step;
        // %1 and %2 are the left and bottom edges, %3 and %4 the right and top ones. The first
        // corner is repeated at the end because a WKT polygon ring must be closed.
        squares.push_back(
            *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
                                       .arg(x)
                                       .arg(y)
                                       .arg(x + Size)
                                       .arg(y + Size)));
    }
    return squares;
}

std::unique_ptr<TGisVectorLayer> LayerOf(const std::vector<TGisGeometry>& Shapes)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("bench"));
    for (const TGisGeometry& shape : Shapes)
        layer->AddGeometry(shape);
    return layer;
}

// One map and one process with a single operation, the fixture of the benchmarks that run through
// the map classes.
struct TBenchProcess {
    QuarvoPtr<TBenchMap> Map = TY_Quarvo::CreateRoot<TBenchMap>();
    QuarvoPtr<TYClass_RUZA_TopoProcesses> Processes = TY_Quarvo::CreateRoot<TYClass_RUZA_TopoProcesses>();
    TYClass_RUZA_TopoOperation* Operation = nullptr;
    TBenchProcess()
    {
        // The map is connected before the operation exists, since the operation finds its target
        // map through this collection.
        Processes->ConnectMap(Map.get());
        auto* process = Processes->AddClassToCollection<TYClass_RUZA_TopoProcess>();
        // A new operation gets its sources A and B when it is added, so SourceA() and SourceB()
        // can be used straight away.
        Operation = process->RUZA_TopoOperations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
    }
    // The processes hold a plain pointer to the map, so they are released first. The explicit
    // reset keeps that order even if the members are rearranged.
    ~TBenchProcess() { Processes.reset(); }
    void AddLayer(const QString& Name, std::unique_ptr<TGisVectorLayer> Source)
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TBenchLayer>();
        layer->LayerBasic()->SetDisplayName(Name);
        // Set before BuildLayer, because LoadLayerContent takes the kernel layer from here.
        layer->Source = std::move(Source);
        layer->BuildLayer(UseCompleteLoading);
    }
    // Points a source at all objects of a layer. The link is by name, so Layer must equal the name
    // given to AddLayer.
    static void Use(TYClass_RUZA_TSQSource* Source, const QString& Layer, TMergeMode Merge)
    {
        TYClass_RUZA_TSQLayerSource* layer = Source->RUZA_TSQLayerSource();
        layer->SetLayerName(Layer);
        layer->SetSourceType(lst_allObjects);
        layer->SetMergeMode(Merge);
    }
};

void BM_MergeSources(benchmark::State& State)
{
    Setup();
    TBenchProcess process;
    process.AddLayer(QStringLiteral("Squares"), LayerOf(Squares(int(State.range(0)), 1.5, 2)));
    TYClass_RUZA_TSQLayerSource* source = process.Operation->SourceA()->RUZA_TSQLayerSource();
    TBenchProcess::Use(process.Operation->SourceA(), QStringLiteral("Squares"), mm_Union);
    for (auto _ : State) {
        // The argument makes the call wait, so ResultCount below reads a finished search.
        source->StartGetSourceObjects(true);
        benchmark::DoNotOptimize(source->ResultCount());
    }
    // Counted in input shapes, as in the bare counterpart, so the two rates compare directly.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_MergeSources_Bare(benchmark::State& State)
{
    Setup();
    const std::vector<TGisGeometry> squares = Squares(int(State.range(0)), 1.5, 2);
    GEOSContextHandle_t context = GisGeosContext();
    for (auto _ : State) {
        std::vector<GEOSGeometry*> parts;
        // The collection takes ownership of its parts, so each run hands it clones and the squares
        // stay usable for the next one. The cloning is part of the measured time.
        for (const TGisGeometry& square : squares)
            parts.push_back(GEOSGeom_clone_r(context, square.Handle()));
        GEOSGeometry* collection = GEOSGeom_createCollection_r(context, GEOS_GEOMETRYCOLLECTION, parts.data(),
                                                               unsigned(parts.size()));
        GEOSGeometry* united = GEOSUnaryUnion_r(context, collection);
        benchmark::DoNotOptimize(united);
        // The union is a new geometry and leaves its input alone, so both are destroyed;
        // destroying the collection also frees the clones.
        GEOSGeom_destroy_r(context, united);
        GEOSGeom_destroy_r(context, collection);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// A ring with seven lobes rather than a true circle: the radius swings between 350 and 450 around
// (500, 500). It covers about 506,600 of the 1,000,000 square units that RandomPoints fills, so
// roughly half the points are hits.
TGisGeometry Circle1000()
{
    QStringList points;
    for (int i = 0; i < 1000; ++i) {
        const double angle = 2 * M_PI * i / 1000, radius = 400 + 50 * std::sin(7 * angle);
        points << QStringLiteral("%1 %2")
                      .arg(500 + radius * std::cos(angle), 0, 'f', 6)
                      .arg(500 + radius * std::sin(angle), 0, 'f', 6);
    }
    // Repeating the text of the first point closes the ring exactly, with no rounding difference:
    // 1001 coordinates, 1000 distinct vertices.
    points << points.front();
    return *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((%1))").arg(points.join(QStringLiteral(", "))));
}

std::unique_ptr<TGisVectorLayer> RandomPoints(int Count)
{
    // The fixed seed gives both search benchmarks the same points for the same count.
    QRandomGenerator random(100000);
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("points"));
    for (int i = 0; i < Count; ++i)
        layer->AddPoint(random.bounded(1000.0), random.bounded(1000.0));
    return layer;
}

void BM_SearchInPolygon(benchmark::State& State)
{
    Setup();
    TGisVectorLayer polygons(QStringLiteral("polygons"));
    polygons.AddGeometry(Circle1000());
    const std::unique_ptr<TGisVectorLayer> points = RandomPoints(int(State.range(0)));
    points->QueryExtent(QRectF(0, 0, 1, 1));  // the index made before the loop
    for (auto _ : State) {
        auto search = TopologySearchInPolygon(polygons, {1}, 0, *points);
        benchmark::DoNotOptimize(search->Hits.size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SearchInPolygon_Bare(benchmark::State& State)
{
    Setup();
    const TGisGeometry area = Circle1000();
    const std::unique_ptr<TGisVectorLayer> points = RandomPoints(int(State.range(0)));
    GEOSContextHandle_t context = GisGeosContext();
    for (auto _ : State) {
        // Prepared inside the loop, so its cost counts in every run. The prepared geometry refers
        // to area, which must outlive it.
        const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, area.Handle());
        size_t hits = 0;
        points->ForEach([&](qint64, OGRFeature& Feature) {
            // The export creates a new GEOS geometry for each point, which is destroyed here after
            // the test; this conversion is timed too.
            GEOSGeometry* point = Feature.GetGeometryRef()->exportToGEOS(context);
            // GEOS answers 1 for true, 0 for false and 2 for an error, so only 1 counts as a hit.
            // A point exactly on the boundary is not contained.
            hits += GEOSPreparedContains_r(context, prepared, point) == 1;
            GEOSGeom_destroy_r(context, point);
            return true;
        });
        GEOSPreparedGeom_destroy_r(context, prepared);
        benchmark::DoNotOptimize(hits);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_CompareLayers(benchmark::State& State)
{
    Setup();
    const int count = int(State.range(0));
    TBenchProcess process;
    // Different seeds keep the layers apart; with equal ones each A square would coincide with a B
    // square. At this density an A square meets about 36 * 1000 / 320² = 0.35 B squares on
    // average, so many find none.
    process.AddLayer(QStringLiteral("A"), LayerOf(Squares(count, 10, 3, 1)));
    process.AddLayer(QStringLiteral("B"), LayerOf(Squares(count, 10, 3, 2)));
    process.Operation->SetOperationType(tot_Compare);
    TBenchProcess::Use(process.Operation->SourceA(), QStringLiteral("A"), mm_None);
    TBenchProcess::Use(process.Operation->SourceB(), QStringLiteral("B"), mm_None);
    process.Operation->Execute();  // the searches once, as a run after them
    for (auto _ : State) {
        // Execute rather than ExecuteIfNeeded, which would skip the work after the first run
        // because the sources no longer change.
        process.Operation->Execute();
        benchmark::DoNotOptimize(process.Operation->GetResultCount());
    }
    State.SetItemsProcessed(State.iterations() * count);
}

void BM_CompareLayers_Bare(benchmark::State& State)
{
    Setup();
    const int count = int(State.range(0));
    // The same arguments and seeds as in BM_CompareLayers, so both compare identical shapes.
    const std::vector<TGisGeometry> a = Squares(count, 10, 3, 1), b = Squares(count, 10, 3, 2);
    GEOSContextHandle_t context = GisGeosContext();
    for (auto _ : State) {
        GEOSSTRtree* tree = GEOSSTRtree_create_r(context, 10);
        // The tree stores the addresses of these elements, so the vector gets its full size at
        // once and must neither grow nor go away before the tree is destroyed.
        std::vector<int> index(b.size());
        for (size_t j = 0; j < b.size(); ++j) {
            index[j] = int(j);
            GEOSSTRtree_insert_r(context, tree, b[j].Handle(), &index[j]);
        }
        int matches = 0;
        for (const TGisGeometry& shape : a) {
            std::vector<int> found;
            // The query reports the B squares whose bounding boxes meet that of the A square, in
            // the tree's order; these are candidates only.
            GEOSSTRtree_query_r(
                context, tree, shape.Handle(),
                [](void* Item, void* User) {
                    // Item is the address stored at insertion and User is &found; a C callback
                    // cannot capture, so the list travels through that pointer.
                    static_cast<std::vector<int>*>(User)->push_back(*static_cast<int*>(Item));
                },
                &found);
            // Ascending indexes restore the order of B. With candidates 7 and 2, square 2 is tried
            // first, and 7 only if 2 does not intersect.
            std::sort(found.begin(), found.end());
            for (int j : found)
                if (GEOSIntersects_r(context, shape.Handle(), b[size_t(j)].Handle()) == 1) {
                    ++matches;
                    // One match is enough, so matches counts A squares and never exceeds count.
                    break;
                }
        }
        GEOSSTRtree_destroy_r(context, tree);
        benchmark::DoNotOptimize(matches);
    }
    State.SetItemsProcessed(State.iterations() * count);
}

}  // namespace

// Each benchmark and its bare counterpart need the same arguments and unit, or their times no
// longer compare.
BENCHMARK(BM_MergeSources)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeSources_Bare)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInPolygon)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInPolygon_Bare)->Arg(100000)->Unit(benchmark::kMillisecond);
// Two sizes show how the time grows when the count is fourfold at equal density.
BENCHMARK(BM_CompareLayers)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareLayers_Bare)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
