/*
 * Runs the polygonizer on small GeoTIFFs written to a temporary folder and checks the polygons by
 * value, shape count and area. A test writes a grid, wraps it in a map layer, connects a generator
 * to that layer and a preview, executes it and waits, then reads the polygon layer. Cells measure
 * one by one, so an area equals a number of cells and the expected figures can be counted by hand.
 * One test takes its expected figures from GDAL's own polygonize script instead.
 */
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Polygonizer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <map>

using namespace MapsTest;

namespace {

class PolygonizerTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because the tests create map classes and open
    // GDAL drivers from their first lines on.
    static void SetUpTestSuite()
    {
        RegisterMapClasses();
        EnsureGisKernel();
    }
    TestResourceTable Texts;
};

// A float grid of 1 m cells in EPSG:31467 from its rows (top first).
QString PolyWriteGrid(const QString& Path, int Columns, int Rows, const std::vector<float>& Values,
                      GDALDataType Type = GDT_Float32)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr ds(driver->Create(Path.toUtf8().constData(), Columns, Rows, 1, Type, nullptr));
    // The origin is the top left corner and rows run downwards, so the top is raised by the row
    // count and the bottom edge stays at 5600000. With 6 rows the top lies at 5600006.
    double gt[6] = {3500000, 1, 0, 5600000 + double(Rows), 0, -1};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(31467);
    ds->SetSpatialRef(&srs);
    GDALRasterBand* band = ds->GetRasterBand(1);
    band->SetNoDataValue(-99999);
    // RasterIO takes a non-const buffer even when writing, hence the copy. Values must hold
    // Columns * Rows items, row by row.
    std::vector<float> copy = Values;
    EXPECT_EQ(
        band->RasterIO(GF_Write, 0, 0, Columns, Rows, copy.data(), Columns, Rows, GDT_Float32, 0, 0, nullptr),
        CE_None);
    // The dataset closes on leaving the function, which flushes the file, so the caller can open
    // the path at once.
    return Path;
}

// 8 x 6 cells of 1.25 with two separate 2 x 2 areas of 7.5 and one cell
// without data.
std::vector<float> PolyTwoAreas()
{
    // Of the 48 cells 8 become 7.5 and one becomes no-data, which leaves 39 of 1.25. Columns 3 and
    // 4 keep the two areas apart.
    std::vector<float> v(48, 1.25F);
    for (int r : {1, 2})
        for (int c : {1, 2, 5, 6})
            v[size_t(r * 8 + c)] = 7.5F;
    // The last cell is a corner, so taking it out does not cut the surrounding 1.25 area in two.
    v[size_t(5 * 8 + 7)] = -99999;
    return v;
}

TYClass_RUZA_LayerElementar* PolyAddGridLayer(TTestMap& Map, const QString& File)
{
    auto* layer = Map.RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerElementar>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("grid"));
    std::unique_ptr<TGisRasterLayer> raster = TGisLayerFactory::OpenRaster(File);
    raster->SetName(QStringLiteral("grid.tif"));
    raster->SetFileName(File);
    layer->SetTatukLayer(std::move(raster));
    return layer;
}

// Value -> (shape count, total area) of a layer.
std::map<double, std::pair<int, double>> PolyAreasByValue(const TGisVectorLayer& Layer, const QString& Field)
{
    // The keys are doubles compared exactly, so an expected value has to be the very same double
    // as the one in the attribute.
    std::map<double, std::pair<int, double>> result;
    const int f = Layer.FindField(Field);
    Layer.ForEach([&](qint64, OGRFeature& F) {
        // The first shape of a value creates the entry with count 0 and area 0.
        auto& entry = result[F.GetFieldAsDouble(f)];
        ++entry.first;
        // A shape without geometry is counted but adds no area. Joined areas can be multipolygons,
        // and holes are subtracted in both cases: the 1.25 area has two holes of 4 cells and still
        // yields 39.
        if (const OGRGeometry* g = F.GetGeometryRef())
            entry.second += wkbFlatten(g->getGeometryType()) == wkbPolygon ? g->toPolygon()->get_Area()
                                                                           : g->toMultiPolygon()->get_Area();
        return true;
    });
    return result;
}

// Members are destroyed in reverse order, so the generator goes before the preview and the map it
// was connected to. Keep the generator last.
struct TPolyRun {
    QuarvoPtr<TTestMap> Map;
    TViewer Preview;
    QuarvoPtr<TYClass_RUZA_Polygonizer> Generator;
};

// The run lives on the heap because the generator is given the address of its Preview member,
// which must not move afterwards.
std::unique_ptr<TPolyRun> PolyPrepare(const QString& File)
{
    auto run = std::make_unique<TPolyRun>();
    run->Map = TY_Quarvo::CreateRoot<TTestMap>();
    TYClass_RUZA_LayerElementar* layer = PolyAddGridLayer(*run->Map, File);
    run->Generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Polygonizer>();
    run->Generator->SetPreviewGIS(&run->Preview);
    run->Generator->MapPreview_InitByLayer(layer);
    // The sources are updated after the layer is set; the first test then expects the input grid
    // in the preview.
    run->Generator->MapPreview_UpdateSources();
    return run;
}

// Executes once and waits for the end. The counter checks that OnDone has been called exactly once
// by then. A failed ASSERT leaves only this helper, not the calling test.
void PolyExecute(TYClass_RUZA_Polygonizer& Generator)
{
    int done = 0;
    Generator.OnDone = [&] { ++done; };
    ASSERT_TRUE(Generator.CanExecute()) << Generator.CanExecuteHintText().toStdString();
    Generator.Execute();
    Generator.WaitForTask();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Generator.Running());
}

}  // namespace

TEST_F(PolygonizerTest, TwoAreasOfOneValueJoinedOrSplitAndNoDataByChoice)
{
    QTemporaryDir dir;
    const QString file = PolyWriteGrid(dir.filePath(QStringLiteral("two.tif")), 8, 6, PolyTwoAreas());
    std::unique_ptr<TPolyRun> run = PolyPrepare(file);
    TYClass_RUZA_Polygonizer& generator = *run->Generator;
    EXPECT_EQ(generator.AttributeField(), QStringLiteral("AREAVALUE"));
    EXPECT_EQ(generator.Tolerance(), 2.0);
    EXPECT_TRUE(generator.IgnoreNoData());
    EXPECT_FALSE(generator.SplitShapes());
    EXPECT_EQ(generator.Decimals(), 2);
    ASSERT_TRUE(generator.PreviewHasLayer(TYClass_RUZA_Polygonizer::InputGridName));
    EXPECT_FALSE(generator.CanSaveData());
    // A tolerance of 0 is refused with a hint text, so it must be replaced before the first run.
    generator.SetTolerance(0);
    EXPECT_EQ(generator.CanExecuteHintText(), GetResString(11109));
    // A tolerance finer than the values keeps them.
    generator.SetTolerance(0.25);

    struct TCase {
        const char* Name;
        bool Split;
        bool IgnoreNoData;
        std::map<double, std::pair<int, double>> Expected;
    };
    // The two areas of 4 cells give 8 in total, as one shape when joined and as two when split.
    // Keeping no-data adds its single cell under -99999, and 39 + 8 + 1 makes up all 48 cells.
    // With steps of 0.25 the value 1.25 is exactly 5 steps and 7.5 is 30, so quantising changes
    // neither.
    const TCase cases[] = {
        {"joined", false, true, {{1.25, {1, 39.0}}, {7.5, {1, 8.0}}}},
        {"split", true, true, {{1.25, {1, 39.0}}, {7.5, {2, 8.0}}}},
        {"no-data kept", false, false, {{-99999, {1, 1.0}}, {1.25, {1, 39.0}}, {7.5, {1, 8.0}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        generator.SetSplitShapes(c.Split);
        generator.SetIgnoreNoData(c.IgnoreNoData);
        PolyExecute(generator);
        // The layer is fetched again after each run, and the exact comparison below also shows
        // that no shapes of the previous case remain.
        TGisVectorLayer* polygons = generator.Polygons();
        ASSERT_TRUE(polygons);
        EXPECT_EQ(polygons->EPSG(), 31467);
        EXPECT_EQ(PolyAreasByValue(*polygons, QStringLiteral("AREAVALUE")), c.Expected);
    }
    EXPECT_TRUE(generator.CanSaveData());
    EXPECT_TRUE(generator.GetPreviewLayerParams(TYClass_RUZA_Polygonizer::PolygonsName)
                    .contains(QStringLiteral("Label.Field=AREAVALUE")));
    TFileSuggestions suggestions;
    generator.GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1U);
    // The file on disk is two.tif, so the suggestion follows the name given to the layer and not
    // the path.
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("grid_polygon"));

    // An empty field name gives "AREAVALUE"; the tolerance quantises (2:
    // 1.25 and 7.5 become 2 and 8) and the values keep their decimals.
    generator.SetAttributeField(QString());
    generator.SetTolerance(2);
    generator.SetSplitShapes(false);
    generator.SetIgnoreNoData(true);
    PolyExecute(generator);
    // 1.25 / 2 is 0.625 and rounds to 1 step, 7.5 / 2 is 3.75 and rounds to 4 steps, so the areas
    // stay as they were under 2 and 8.
    EXPECT_EQ(PolyAreasByValue(*generator.Polygons(), QStringLiteral("AREAVALUE")),
              (std::map<double, std::pair<int, double>>{{2.0, {1, 39.0}}, {8.0, {1, 8.0}}}));

    // Decimals 1 rounds 1.25 to the even neighbour 1.2.
    generator.SetTolerance(0.05);
    // With steps of 0.05 the quantising leaves 1.25 at 25 steps, so the change to 1.2 comes from
    // the decimals alone.
    generator.SetDecimals(1);
    PolyExecute(generator);
    EXPECT_EQ(PolyAreasByValue(*generator.Polygons(), QStringLiteral("AREAVALUE")).count(1.2), 1U);

    const QString saved = dir.filePath(QStringLiteral("saved.shp"));
    generator.SaveData(0, saved);
    std::unique_ptr<TGisVectorLayer> back = TGisLayerFactory::OpenVector(saved);
    ASSERT_TRUE(back);
    // Still joined and without no-data, so one shape for each of the two values reaches the file.
    EXPECT_EQ(back->FeatureCount(), 2);
}

TEST_F(PolygonizerTest, DegenerateGrids)
{
    QTemporaryDir dir;
    struct TCase {
        const char* Name;
        int Columns, Rows;
        std::vector<float> Values;
        int Shapes;
    };
    // No-data is ignored by default, so a grid of nothing else gives no shapes. The run must still
    // succeed and leave a layer that is empty but present and can be saved.
    const TCase cases[] = {
        {"one value", 3, 2, std::vector<float>(6, 4.0F), 1},
        {"all no-data", 3, 2, std::vector<float>(6, -99999.0F), 0},
        {"one cell", 1, 1, {3.0F}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PolyWriteGrid(dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".tif")),
                                           c.Columns, c.Rows, c.Values);
        std::unique_ptr<TPolyRun> run = PolyPrepare(file);
        PolyExecute(*run->Generator);
        ASSERT_TRUE(run->Generator->Polygons());
        EXPECT_EQ(run->Generator->Polygons()->FeatureCount(), c.Shapes);
        EXPECT_TRUE(run->Generator->CanSaveData());
    }
}

// gdal_polygonize.py writes an integer field, so it checks the polygons of
// a grid whose quantised values are whole numbers: a hill quantised by 10.
TEST_F(PolygonizerTest, MatchesGdalPolygonizeOnTheQuantisedGrid)
{
    QTemporaryDir dir;
    const int n = 60;
    std::vector<float> hill(size_t(n * n)), quantised(size_t(n * n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const double dx = c - 30.0, dy = r - 27.0;
            const float v = float(95 * std::exp(-(dx * dx + dy * dy) / (2 * 15.0 * 15.0)));
            hill[size_t(r * n + c)] = v;
            // The same rounding as the generator's, to the nearest multiple of 10 with halves to
            // the even step. The peak of exactly 95 is 9.5 steps and becomes 100 in a single cell,
            // while its neighbours at about 94.8 become 90.
            quantised[size_t(r * n + c)] = float(std::nearbyint(double(v) / 10) * 10);
        }
    // Both grids lose the same corner cell, so the no-data handling is compared as well.
    hill[0] = quantised[0] = -99999;
    const QString file = PolyWriteGrid(dir.filePath(QStringLiteral("hill.tif")), n, n, hill);
    const QString oracleGrid =
        PolyWriteGrid(dir.filePath(QStringLiteral("q.tif")), n, n, quantised, GDT_Int32);
    const QString oracleShp = dir.filePath(QStringLiteral("oracle.shp"));
    QProcess process;
    // Debian's python has GDAL's bindings; another one on the path may not.
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("/usr/bin/gdal_polygonize.py"), QStringLiteral("-q"), oracleGrid, oracleShp,
                   QStringLiteral("oracle"), QStringLiteral("AREAVALUE")});
    // Also false when the program cannot be started, so a machine without the script fails this
    // test and does not skip it.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    std::unique_ptr<TGisVectorLayer> oracle = TGisLayerFactory::OpenVector(oracleShp);
    ASSERT_TRUE(oracle);

    std::unique_ptr<TPolyRun> run = PolyPrepare(file);
    run->Generator->SetTolerance(10);
    // The script writes each connected area on its own. The value 0 lies in four separate corners
    // here, so joined shapes would not match its counts.
    run->Generator->SetSplitShapes(true);
    PolyExecute(*run->Generator);
    const auto ours = PolyAreasByValue(*run->Generator->Polygons(), QStringLiteral("AREAVALUE"));
    const auto theirs = PolyAreasByValue(*oracle, QStringLiteral("AREAVALUE"));
    EXPECT_EQ(run->Generator->Polygons()->FeatureCount(), oracle->FeatureCount());
    // Equal sizes, together with finding each of the script's values below, mean that both sets of
    // values are the same.
    ASSERT_EQ(ours.size(), theirs.size());
    for (const auto& [value, entry] : theirs) {
        // This has to be an ASSERT, since at() below throws for a missing value.
        ASSERT_TRUE(ours.count(value)) << value;
        EXPECT_EQ(ours.at(value).first, entry.first) << value;
        EXPECT_NEAR(ours.at(value).second, entry.second, 1e-6) << value;
    }
    double total = 0;
    for (const auto& [value, entry] : ours)
        total += entry.second;
    // All cells but the no-data one are covered: 3600 - 1 = 3599.
    EXPECT_NEAR(total, n * n - 1, 1e-6);
}
