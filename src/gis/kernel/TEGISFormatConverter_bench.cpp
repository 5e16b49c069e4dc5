// The points of a location table in one layer, each record's Gauss-Krueger
// point converted into Web Mercator: through the converter (the records'
// texts read, one batch per code) against the same points made as plain OGR
// features with one batch conversion. Both at 10 000 and 100 000 records,
// to show that the work grows linearly.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/kernel/TEGISFormatConverter.h"

#include <benchmark/benchmark.h>

#include <ogr_feature.h>

#include <vector>

namespace {

// The registration sits in the initialiser of a function-local static, so it runs once however
// often a table is built; LocationTable calls it before it creates its root object.
void RegisterClasses()
{
    static const bool done = [] {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        return true;
    }();
    (void)done;
}

// Points on a 1 km grid of Gauss-Krueger zone 3.
void PointAt(int I, double& X, double& Y)
{
    // 300 columns to a row: I = 301 gives X = 3451000.125 and Y = 5501000.5. The fractions .125
    // and .5 are exact in binary and fit the three decimals the table keeps, so both benchmarks
    // convert the same numbers.
    X = 3450000 + (I % 300) * 1000.0 + 0.125;
    Y = 5500000 + (I / 300) * 1000.0 + 0.5;
}

QuarvoPtr<TYClass_Table> LocationTable(int Count)
{
    RegisterClasses();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 12, 3);
    fields->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 12, 3);
    fields->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 6, 0);
    for (int i = 0; i < Count; ++i) {
        double x, y;
        PointAt(i, x, y);
        TYClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("B%1").arg(i));
        record->SetValueReal(1, x, 3);
        record->SetValueReal(2, y, 3);
        // One code for the whole table, so the converter has a single batch to convert, as the
        // bare variant has.
        record->SetValue(3, QStringLiteral("31467"));
    }
    return table;
}

void BM_AddPointsToLayer(benchmark::State& State)
{
    const int count = int(State.range(0));
    QuarvoPtr<TYClass_Table> table = LocationTable(count);
    for (auto _ : State) {
        // Layer and converter are new in each iteration, so the count compared below starts from
        // an empty layer. The table is built before the loop and stays out of the measured time.
        TGisVectorLayer layer(QStringLiteral("locations"));
        layer.SetEPSG(3857);
        TEGISFormatConverter converter;
        converter.TransformToEPSG = 3857;
        const int made = converter.AddPointsToLayer(*table, layer, QStringLiteral("EPSG"),
                                                    QStringLiteral("YCOORD"), QStringLiteral("XCOORD"));
        if (made != count) State.SkipWithError("points missing");
        benchmark::DoNotOptimize(layer.FeatureCount());
    }
    // Counted in records, so the rates at 10 000 and 100 000 can be compared directly; with linear
    // growth they stay about the same.
    State.SetItemsProcessed(State.iterations() * count);
}
BENCHMARK(BM_AddPointsToLayer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddPointsToLayer_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    OGRSpatialReference gk, web;
    gk.importFromEPSG(31467);
    web.importFromEPSG(3857);
    // PointAt gives the easting first, while EPSG:31467 defines the northing first; without this
    // order the values would be taken the wrong way round. It has to be set before the
    // transformation is created, which keeps copies of both systems.
    gk.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    web.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transformation(OGRCreateCoordinateTransformation(&gk, &web));
    for (auto _ : State) {
        // Filled again in each iteration because Transform overwrites the arrays in place.
        std::vector<double> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            PointAt(i, xs[size_t(i)], ys[size_t(i)]);
        transformation->Transform(size_t(count), xs.data(), ys.data());
        OGRFeatureDefn* definition = new OGRFeatureDefn("locations");
        // A new definition has a reference count of 0. This reference keeps it alive beside those
        // the features hold, so the features are cleared first and the Release after them frees
        // it.
        definition->Reference();
        std::vector<std::unique_ptr<OGRFeature>> features;
        features.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            auto feature = std::make_unique<OGRFeature>(definition);
            feature->SetGeometryDirectly(new OGRPoint(xs[size_t(i)], ys[size_t(i)]));
            feature->SetFID(i + 1);
            features.push_back(std::move(feature));
        }
        benchmark::DoNotOptimize(features.size());
        features.clear();
        definition->Release();
    }
    State.SetItemsProcessed(State.iterations() * count);
}
BENCHMARK(BM_AddPointsToLayer_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
