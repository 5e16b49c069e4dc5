/*
 * Drives the generators through the steps a host takes: attach a preview, name a source layer,
 * load the sources, check the hint, execute, wait for the task, read the result and save it. Small
 * maps, point layers and a computed hill grid serve as input. Contour lines and the clipped grid
 * are compared with what GDAL's command-line tools make of the same file, so those programs must
 * be installed and on the path. Queued final steps are delivered inside WaitForTask, on the test's
 * own thread, which is why results are read after it.
 */
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_Interpolation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <set>

using namespace MapsTest;

namespace {

class GeneratorTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { RegisterMapClasses(); }
};

// A generator whose task waits until it is cancelled (or 5 s pass).
class TWaitingGenerator : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TWaitingGenerator, TYClass_RUZA_GeneratorAbstract)
public:
    bool Start()
    {
        // The flag is taken first, so a second call while a run is on ends here and leaves the
        // working task alone.
        if (!BeginRun()) return false;
        return StartTask(
            [this](TTaskState& State) {
                // Written on a pool thread and polled by the test's thread, hence the atomic.
                // FinalCancelled and Finals are plain because they are touched on the test's
                // thread alone.
                Started = true;
                // 500 rounds of 10 ms make the limit of 5 s: a cancel that gets lost ends the task
                // late instead of hanging the test.
                for (int i = 0; i < 500 && !State.IsCancelled(); ++i)
                    QThread::msleep(10);
                // True even after a cancel. StartTask also reports a cancel for a body that
                // returns false, so with true here the final step's Cancelled can come from the
                // cancel flag alone.
                return true;
            },
            [this](bool Cancelled, const QString&) {
                // Running stays true until this step is delivered, even if the body has long
                // returned.
                EndRun();
                FinalCancelled = Cancelled;
                ++Finals;
            });
    }
    std::atomic<bool> Started{false};
    bool FinalCancelled = false;
    int Finals = 0;
};

QUARVO_CLASS_IMPL(TWaitingGenerator)

QString GenRunText(const QString& Program, const QStringList& Args)
{
    // The arguments go to the program as a list without a shell, so a folder with spaces needs no
    // quoting. A bad exit code marks the test as failed but does not stop it; the caller still
    // gets the output.
    QProcess process;
    process.start(Program, Args);
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A 200 x 200 hill of 10 m cells in EPSG:31467 (95 m high at the centre,
// sigma 500 m) with no-data -99999 in the top left cell.
QString GenWriteHill(const QString& Folder)
{
    const QString path = Folder + QStringLiteral("/hill.tif");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr ds(driver->Create(path.toUtf8().constData(), 200, 200, 1, GDT_Float32, nullptr));
    // GDAL's order: left edge, cell width, 0, top edge, 0, cell height. The height is negative
    // because row 0 is the northern one. The grid covers 3500000 to 3502000 east and 5600000 to
    // 5602000 north.
    double gt[6] = {3500000, 10, 0, 5602000, 0, -10};
    ds->SetGeoTransform(gt);
    OGRSpatialReference srs;
    srs.importFromEPSG(31467);
    ds->SetSpatialRef(&srs);
    std::vector<float> values(200 * 200);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 200; ++c) {
            // Distance of the cell's centre from the grid's centre. Column 99 gives 99.5 * 10 -
            // 1000 = -5, so no cell sits on the peak itself: the highest is 95 * exp(-50 /
            // 500000), about 94.99. A corner cell has about 1.8, the middle of an edge about 13.1.
            const double dx = (c + 0.5) * 10 - 1000, dy = (r + 0.5) * 10 - 1000;
            values[size_t(r * 200 + c)] = float(95 * std::exp(-(dx * dx + dy * dy) / (2 * 500.0 * 500.0)));
        }
    // Replaces the corner's computed height; the value must equal the band's no-data value set
    // below.
    values[0] = -99999;
    GDALRasterBand* band = ds->GetRasterBand(1);
    band->SetNoDataValue(-99999);
    EXPECT_EQ(band->RasterIO(GF_Write, 0, 0, 200, 200, values.data(), 200, 200, GDT_Float32, 0, 0, nullptr),
              CE_None);
    // The dataset is closed when its pointer goes out of scope here, which completes the file
    // before a caller opens it by this path.
    return path;
}

double GenTotalLength(const TGisVectorLayer& Layer)
{
    double total = 0;
    // Features without a geometry are skipped. The cast to a curve holds for line layers; a layer
    // with polygons must not be passed.
    Layer.ForEach([&](qint64, OGRFeature& F) {
        if (const OGRGeometry* g = F.GetGeometryRef()) total += g->toCurve()->get_Length();
        return true;
    });
    return total;
}

// A map layer over a raster file.
TYClass_RUZA_LayerElementar* GenAddRasterLayer(TTestMap& Map, const QString& File)
{
    auto* layer = Map.RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerElementar>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("hill"));
    std::unique_ptr<TGisRasterLayer> raster = TGisLayerFactory::OpenRaster(File);
    // The kit layer and the map layer carry the same name. The preview gets its copy by opening
    // the source's file a second time, so the file must stay on disk while a generator works with
    // this layer.
    raster->SetName(QStringLiteral("hill"));
    raster->SetFileName(File);
    layer->SetTatukLayer(std::move(raster));
    return layer;
}

// The order of the shapes matters, since the clipping tests select them by number: 1 is a polygon
// inside the hill grid, 2 a line that cannot serve as a cutline, 3 a polygon about 8 km beyond the
// grid's corner.
std::unique_ptr<TGisVectorLayer> GenAreas()
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("areas"));
    layer->SetEPSG(31467);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    const auto add = [&](const char* Wkt) {
        OGRGeometry* g = nullptr;
        OGRGeometryFactory::createFromWkt(Wkt, nullptr, &g);
        std::unique_ptr<OGRFeature> f = layer->NewFeature();
        // The feature takes over the geometry that createFromWkt allocated, so it is not freed
        // here.
        f->SetGeometryDirectly(g);
        layer->AddFeature(std::move(f));
    };
    add("POLYGON ((3500300 5600300,3501300 5600500,3501500 5601600,3500400 5601500,3500300 5600300))");
    add("LINESTRING (3500100 5600100,3500200 5600200)");
    add("POLYGON ((3510000 5610000,3510100 5610000,3510100 5610100,3510000 5610000))");
    return layer;
}

}  // namespace

// ---- Base and work extent -----------------------------------------------------------------

TEST_F(GeneratorTest, WorkExtentDefaultsAndLoadedTypeWithAllOptions)
{
    QuarvoPtr<TYClass_RUZA_GeneratorWorkExtent> extent =
        TY_Quarvo::CreateRoot<TYClass_RUZA_GeneratorWorkExtent>();
    EXPECT_EQ(extent->BorderType(), wet_currentView);
    EXPECT_EQ(extent->PossibleOptions(), 7);
    EXPECT_EQ(extent->GetUserClassName(), GetResString(10272));
    extent->SetBorderType(wet_inputExtent);
    // Value 1 is bit 0, which offers the whole map and nothing else. It differs from the 7
    // expected after loading, so the checks below show that the stored stream brings back the
    // chosen type but not the offered ones.
    extent->SetPossibleOptions(1);
    const QuarvoPtr<TYClass_RUZA_GeneratorWorkExtent> loaded =
        QuarvoLoadedFromBytes<TYClass_RUZA_GeneratorWorkExtent>(QuarvoStreamBytes(*extent));
    EXPECT_EQ(loaded->BorderType(), wet_inputExtent);
    EXPECT_EQ(loaded->PossibleOptions(), 7);
    EXPECT_TRUE(loaded->Offers(wet_wholeMap));
}

TEST_F(GeneratorTest, BaseContractAndTaskProtocol)
{
    QuarvoPtr<TWaitingGenerator> generator = TY_Quarvo::CreateRoot<TWaitingGenerator>();
    // The base gives an empty hint, and an empty hint means that it can execute.
    EXPECT_TRUE(generator->CanExecute());
    EXPECT_FALSE(generator->CanSaveData());
    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    EXPECT_TRUE(suggestions.empty());

    // One run at a time; a cancel reaches the final step on this thread.
    int busy = 0;
    generator->OnBusyEvent = [&](qint64, qint64, bool&) { ++busy; };
    ASSERT_TRUE(generator->Start());
    // Holds however fast the task is: Running is cleared by the final step, which is queued for
    // this thread and has to wait until WaitForTask delivers it.
    EXPECT_TRUE(generator->Running());
    EXPECT_FALSE(generator->Start());
    generator->DoCancel();
    // Delivers the final step before it returns, so the plain fields can be read right after.
    generator->WaitForTask();
    EXPECT_EQ(generator->Finals, 1);
    EXPECT_TRUE(generator->FinalCancelled);
    EXPECT_FALSE(generator->Running());

    // Freeing a generator with a task at work cancels and waits: the final
    // step never runs on the freed object.
    QuarvoPtr<TWaitingGenerator> second = TY_Quarvo::CreateRoot<TWaitingGenerator>();
    ASSERT_TRUE(second->Start());
    // Without this wait the release might meet a task that no thread has picked up yet; here its
    // body is certain to be running.
    while (!second->Started)
        QThread::msleep(1);
    second.reset();
    // Gives a call that was still queued for the freed generator its chance to run; it must have
    // been dropped together with the context object.
    QCoreApplication::processEvents();
}

TEST_F(GeneratorTest, CopyLayerToPreviewWithAndWithoutTheField)
{
    TMapWithLayer map = MakeMapWithLayer(HundredPoints());
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    TViewer preview;
    generator->SetPreviewGIS(&preview);
    int count = 0;
    // The next copy under the same name replaces this layer, so the pointer must not be used
    // beyond the checks that follow it.
    TGisVectorLayer* all = generator->CopyLayerToPreview(map.Layer, QStringLiteral("Copy"), count, QString());
    ASSERT_TRUE(all);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(all->FieldCount(), 3);
    TGisVectorLayer* missing =
        generator->CopyLayerToPreview(map.Layer, QStringLiteral("Copy"), count, QStringLiteral("NOPE"));
    // A field the source lacks is no error: the copy has all 100 shapes but no fields.
    EXPECT_EQ(missing->FieldCount(), 0);
    EXPECT_EQ(missing->FeatureCount(), 100);
    // Still one layer after two copies under one name.
    EXPECT_EQ(preview.Layers().Count(), 1);
    TGisVectorLayer* one =
        generator->CopyLayerToPreview(map.Layer, QStringLiteral("Copy"), count, QStringLiteral("ID"));
    EXPECT_EQ(one->FieldCount(), 1);
    EXPECT_TRUE(
        generator->GetPreviewLayerParams(QStringLiteral("Copy")).contains(QStringLiteral("Label.Field=ID")));
    // Needed here because the preview is declared after the generator and is therefore destroyed
    // first. The other tests declare the preview before the generator and can leave this out.
    generator->SetPreviewGIS(nullptr);
    EXPECT_EQ(preview.Layers().Count(), 0);
}

// ---- Interpolation ------------------------------------------------------------------------

TEST_F(GeneratorTest, InterpolationDefaultsHintsAndGridRows)
{
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    EXPECT_EQ(generator->InterpolationType(), eit_IDW);
    EXPECT_EQ(generator->RUZA_InterpolIDW()->Exponent(), 3.0);
    EXPECT_EQ(generator->RUZA_InterpolKriging()->Semivariance(), sv_PowerLaw);
    EXPECT_EQ(generator->RUZA_GeneratorWorkExtent()->BorderType(), wet_currentView);
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10295));
    // Nothing but the type changes, and the hint goes away: with neither source nor field set, IDW
    // is refused and the heat map is not.
    generator->SetInterpolationType(eit_HeatMap);
    EXPECT_EQ(generator->CanExecuteHintText(), QString());

    // The grid has 400 columns and as many rows as keep the cells about square: 400 * height /
    // width. Halves go to the even number, so 401 / 800 gives 200.5 and 200 rows, while 403 / 800
    // gives 201.5 and 202. A result of 0.04 is raised to one row, and 400000 is cut to the
    // maximum.
    struct TRowCase {
        double Width, Height;
        int Rows;
    } rows[] = {{100, 100, 400},
                {100, 200, 800},
                {400, 201, 201},
                {800, 401, 200},
                {800, 403, 202},
                {100, 0.01, 1},
                {1, 1000, TYClass_RUZA_Interpolation::MaxGridRows}};
    for (const TRowCase& c : rows)
        EXPECT_EQ(TYClass_RUZA_Interpolation::GridRowsFor(QRectF(0, 0, c.Width, c.Height)), c.Rows)
            << c.Width << "x" << c.Height;

    // Stored settings: the interpolation's own stream, version 1.0.
    generator->SetNumericFieldName(QStringLiteral("NOx"));
    // Starts at -1 so that the 0 expected below can only come from the call.
    qint16 old = -1;
    TSTMIdf idf;
    generator->GetStmIdf(old, idf);
    EXPECT_EQ(old, 0);
    const QuarvoPtr<TYClass_RUZA_Interpolation> loaded =
        QuarvoLoadedFromBytes<TYClass_RUZA_Interpolation>(QuarvoStreamBytes(*generator));
    EXPECT_EQ(loaded->NumericFieldName(), QStringLiteral("NOx"));
    EXPECT_EQ(loaded->InterpolationType(), eit_HeatMap);
    TFileSuggestions suggestions;
    loaded->GetSuggestionSaveFileNames(suggestions);
    // An assertion that stops the test, because the next lines read element 0.
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("Interpolation (NOx)"));
    EXPECT_EQ(suggestions[0]->FileFilter, GetResString(10288));
}

TEST_F(GeneratorTest, InterpolationFieldAndObjectLimitHints)
{
    auto many = std::make_unique<TGisVectorLayer>(QStringLiteral("many"));
    many->SetEPSG(25832);
    many->AddField(QStringLiteral("V"), OFTReal);
    // One point more than allowed, on a raster 100 points wide: number 10000 lands at (500000,
    // 5700100), the first place of row 100.
    for (int i = 0; i < TYClass_RUZA_Interpolation::MaxSourceObjects + 1; ++i)
        many->AddPoint(500000 + i % 100, 5700000 + i / 100);
    TMapWithLayer map = MakeMapWithLayer(std::move(many));
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(map.Layer);
    // This layer has no field W either, so two conditions are broken at once. The hint about the
    // number of objects comes first, and it holds for the heat map too.
    generator->SetNumericFieldName(QStringLiteral("W"));
    generator->MapPreview_UpdateSources();
    for (TEGIS_InterpolationType type : {eit_IDW, eit_Kriging, eit_Spline, eit_HeatMap}) {
        generator->SetInterpolationType(type);
        EXPECT_EQ(generator->CanExecuteHintText(), GetResStringFmt(10310, {QStringLiteral("10000")}))
            << int(type);
    }
    TMapWithLayer small = MakeMapWithLayer(HundredPoints());
    generator->MapPreview_InitByLayer(small.Layer);
    // The loop left the heat map selected; IDW needs a numeric field and so brings up the missing
    // W.
    generator->SetInterpolationType(eit_IDW);
    generator->MapPreview_UpdateSources();
    EXPECT_EQ(generator->CanExecuteHintText(), GetResStringFmt(8472, {QStringLiteral("W")}));
    QStringList fields;
    generator->GetPossibleFields(fields);
    // The layer has three fields; ID is the one that qualifies as a source of numbers.
    EXPECT_EQ(fields, QStringList{QStringLiteral("ID")});
}

TEST_F(GeneratorTest, InterpolationExtentFirstFromTheSourceThenFromThePreview)
{
    TMapWithLayer map = MakeMapWithLayer(HundredPoints());
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(map.Layer);
    // The choice is the current view, but the preview has no extent of its own yet, so the
    // source's bounds are used.
    EXPECT_EQ(generator->GetExtentToUse(), QRectF(QPointF(500000, 5700000), QPointF(500090, 5700090)));
    preview.Viewport().SetExtent(QRectF(QPointF(499000, 5699000), QPointF(501000, 5701000)));
    // Compared with what the viewport reports rather than with the rectangle set above, since the
    // visible part can differ from the requested one.
    EXPECT_EQ(generator->GetExtentToUse(), preview.Viewport().VisibleExtent());
    // From here the preview's extent no longer counts, although it is still the large one.
    generator->RUZA_GeneratorWorkExtent()->SetBorderType(wet_inputExtent);
    generator->MapPreview_UpdateSources();
    EXPECT_EQ(generator->GetExtentToUse(), QRectF(QPointF(500000, 5700000), QPointF(500090, 5700090)));
}

TEST_F(GeneratorTest, InterpolationRunSkipsObjectsWithoutNumbersAndSavesTheGrid)
{
    auto source = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    source->SetEPSG(25832);
    const int value = source->AddField(QStringLiteral("LEVEL"), OFTString, 10);
    for (int n = 0; n < 30; ++n) {
        // Six columns 37 m apart and five rows 23 m apart: number 29 lies at 185 m east and 92 m
        // north of the first point.
        const qint64 uid = source->AddPoint(500000 + 37 * (n % 6), 5700000 + 23 * (n / 6));
        if (n == 3) continue;  // NULL
        // Numbers stored as text: number 0 holds 10 and number 29 holds 24.5. Together with the
        // NULL above, the word at number 4 makes two objects that have no usable value.
        const QByteArray text = n == 4 ? QByteArray("dry") : QByteArray::number(10 + n * 0.5);
        source->Feature(uid)->SetField(value, text.constData());
    }
    TMapWithLayer map = MakeMapWithLayer(std::move(source));
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(map.Layer);
    generator->SetNumericFieldName(QStringLiteral("LEVEL"));
    generator->MapPreview_UpdateSources();
    ASSERT_EQ(generator->CanExecuteHintText(), QString());
    int done = 0;
    generator->OnDone = [&] { ++done; };
    generator->Execute();
    // Execute returns while the task works. Running and the hint for a run in progress stay in
    // place until WaitForTask delivers the final step.
    EXPECT_TRUE(generator->Running());
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10311));
    generator->WaitForTask();
    ASSERT_EQ(done, 1);
    EXPECT_FALSE(generator->Running());
    EXPECT_EQ(generator->SkippedObjectCount(), 2);
    QString finished;
    generator->GetFinishedMessage(finished);
    EXPECT_EQ(finished, GetResStringFmt(22641, {QStringLiteral("2"), QStringLiteral("LEVEL")}));
    TGisGridLayer* grid = generator->ResultGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Columns(), 400);
    // Index 0 is the top of the preview, so the result covers the copied sources.
    EXPECT_EQ(preview.Layers().IndexOf(grid), 0);
    // The colour ramp: 100 zones from the minimum over the maximum.
    const TGisStackLayer& entry = preview.Layers().At(0);
    // Stops the test on another size, because front and back below need a filled list.
    ASSERT_EQ(entry.Style.Sections().front().Zones.size(), 100u)
        << entry.Style.Text().left(300).toStdString()
        << entry.Style.Problems().join(QLatin1Char('\n')).left(300).toStdString();
    EXPECT_EQ(entry.Style.Sections().front().Zones.front().Color, QColor(255, 255, 255));
    EXPECT_EQ(entry.Style.Sections().front().Zones.back().Color, QColor(255, 0, 0));
    ASSERT_TRUE(generator->CanSaveData());
    const float low = *std::min_element(grid->Values().begin(), grid->Values().end());
    const float high = *std::max_element(grid->Values().begin(), grid->Values().end());
    // IDW gives weighted means of the source values, so no cell may leave their range of 10 to
    // 24.5.
    EXPECT_GE(low, 10.0f);
    EXPECT_LE(high, 24.5f);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("level.grd"));
    generator->SaveData(0, file);
    // With -mm gdalinfo computes minimum and maximum from the cells of the written file, so the
    // comparison below covers the saved data and not just its header.
    const QJsonObject info =
        QJsonDocument::fromJson(GenRunText(QStringLiteral("gdalinfo"), {"-json", "-mm", file}).toUtf8())
            .object();
    EXPECT_EQ(info[QStringLiteral("driverShortName")].toString(), QStringLiteral("GS7BG"));
    EXPECT_EQ(info[QStringLiteral("size")].toArray()[0].toInt(), 400);
    const QJsonArray corner =
        info[QStringLiteral("cornerCoordinates")].toObject()[QStringLiteral("upperLeft")].toArray();
    EXPECT_NEAR(corner[0].toDouble(), grid->Extent().left(), 1e-6);
    // The extent holds map coordinates whose y grows to the north. QRectF calls its largest y the
    // bottom, which therefore matches the file's upper edge.
    EXPECT_NEAR(corner[1].toDouble(), grid->Extent().bottom(), 1e-6);
    const QJsonObject band = info[QStringLiteral("bands")].toArray()[0].toObject();
    EXPECT_NEAR(band[QStringLiteral("computedMin")].toDouble(), low, 1e-3);
    EXPECT_NEAR(band[QStringLiteral("computedMax")].toDouble(), high, 1e-3);

    // A target that cannot be written: the error, and nothing left behind.
    const QString bad = dir.filePath(QStringLiteral("missing/level.grd"));
    // The folder "missing" does not exist, so the file cannot be created.
    EXPECT_THROW(generator->SaveData(0, bad), EQuarvoError);
    EXPECT_FALSE(QFile::exists(bad));
}

TEST_F(GeneratorTest, InterpolationCancelLeavesNoResultAndClearsRunning)
{
    auto source = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    source->SetEPSG(25832);
    const int value = source->AddField(QStringLiteral("V"), OFTReal);
    // Scattered places from remainders of two multiplications. They repeat after 1000 numbers, so
    // the 3000 points share 1000 places, three to each, with three different values: n, n + 1000
    // and n + 2000 differ in their remainder by 17.
    for (int n = 0; n < 3000; ++n)
        source->Feature(source->AddPoint(500000 + (n * 7919) % 1000, 5700000 + (n * 104729) % 1000))
            ->SetField(value, double(n % 17));
    TMapWithLayer map = MakeMapWithLayer(std::move(source));
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_Interpolation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Interpolation>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(map.Layer);
    generator->SetNumericFieldName(QStringLiteral("V"));
    generator->SetInterpolationType(eit_Kriging);
    generator->MapPreview_UpdateSources();
    int done = 0;
    generator->OnDone = [&] { ++done; };
    generator->Execute();
    generator->DoCancel();
    generator->WaitForTask();
    // A cancelled run ends without OnDone; a host learns of success through this event and must
    // not expect it after a cancel.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(generator->Running());
    EXPECT_FALSE(generator->ResultGrid());
    EXPECT_FALSE(generator->CanSaveData());
}

// ---- Contour lines ------------------------------------------------------------------------

TEST_F(GeneratorTest, ContourLinesMatchGdalContour)
{
    // Declared first and so destroyed last: the folder is removed after the layers that hold files
    // in it are gone.
    QTemporaryDir dir;
    const QString hill = GenWriteHill(dir.path());
    QuarvoPtr<TTestMap> map = TY_Quarvo::CreateRoot<TTestMap>();
    TYClass_RUZA_LayerElementar* layer = GenAddRasterLayer(*map, hill);
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_ContourLine> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_ContourLine>();
    EXPECT_FALSE(generator->WasLoaded());
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(layer);
    // The grid's range 0 .. 95 gives a step of 10 from 0.
    EXPECT_EQ(generator->Interval(), 10.0);
    // The corner's no-data value stays out of the range; taken as the minimum, -99999 would put
    // the base far below 0.
    EXPECT_EQ(generator->Base(), 0.0);
    generator->MapPreview_UpdateSources();
    ASSERT_TRUE(generator->PreviewHasLayer(TYClass_RUZA_ContourLine::InputGridName));
    // gdal_contour does not smooth its lines, so the comparison needs the plain ones.
    generator->SetSmoothing(false);
    ASSERT_TRUE(generator->CanExecute());
    generator->Execute();
    generator->WaitForTask();
    TGisVectorLayer* lines = generator->ContourLines();
    ASSERT_TRUE(lines);

    const QString shp = dir.filePath(QStringLiteral("oracle.shp"));
    // The same step, offset and field name as the generator uses, on the same file.
    GenRunText(QStringLiteral("gdal_contour"), {"-q", "-a", "LINEVALUE", "-i", "10", "-off", "0", hill, shp});
    std::unique_ptr<TGisVectorLayer> oracle = TGisLayerFactory::OpenVector(shp);
    ASSERT_TRUE(oracle);
    // The count can be worked out. Level 10 lies sqrt(500000 * ln 9.5), about 1061 m, from the
    // centre, outside the 1000 m to the edges, and so breaks into four arcs in the corners. Level
    // 20 has about 883 m and closes, as do the higher ones up to 90: 4 + 8 = 12 lines.
    EXPECT_EQ(lines->FeatureCount(), oracle->FeatureCount());
    // Levels 10 to 90; the level 10 leaves the grid at its four sides.
    EXPECT_EQ(lines->FeatureCount(), 12);
    auto levels = [](const TGisVectorLayer& L) {
        // The set folds lines of one level together: the twelve lines give nine values.
        std::set<double> set;
        const int f = L.FindField(QStringLiteral("LINEVALUE"));
        L.ForEach([&](qint64, OGRFeature& F) {
            set.insert(F.GetFieldAsDouble(f));
            return true;
        });
        return set;
    };
    EXPECT_EQ(levels(*lines), levels(*oracle));
    // Total lengths do not depend on the order of the lines; the tolerance is a millionth of the
    // expected length.
    EXPECT_NEAR(GenTotalLength(*lines), GenTotalLength(*oracle), 1e-6 * GenTotalLength(*oracle));
    EXPECT_TRUE(generator->GetPreviewLayerParams(TYClass_RUZA_ContourLine::ContourLinesName)
                    .contains(QStringLiteral("Label.Field=LINEVALUE")));

    // Smoothing keeps every line and level but cuts the corners.
    generator->SetSmoothing(true);
    generator->Execute();
    generator->WaitForTask();
    // Fetched anew, since the second run has put a new result in place of the layer that the
    // earlier pointer refers to.
    ASSERT_TRUE(generator->ContourLines());
    EXPECT_EQ(levels(*generator->ContourLines()), levels(*oracle));
    EXPECT_LT(GenTotalLength(*generator->ContourLines()), GenTotalLength(*oracle));

    // Saved as a shapefile.
    const QString saved = dir.filePath(QStringLiteral("saved.shp"));
    generator->SaveData(0, saved);
    // The saved lines are the smoothed ones, still twelve.
    EXPECT_EQ(TGisLayerFactory::OpenVector(saved)->FeatureCount(), 12);
}

TEST_F(GeneratorTest, ContourLineRulesOfValuesFieldsAndInterval)
{
    // Ties go to the even digit: 0.125 with two decimals is 12.5 hundredths and becomes 12, while
    // 15.375 is 1537.5 and becomes 1538. These inputs are exact in binary, so they are true ties.
    struct TRound {
        double Value;
        int Decimals;
        double Result;
    } cases[] = {{2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {15.375, 2, 15.38}};
    for (const TRound& c : cases)
        EXPECT_DOUBLE_EQ(TYClass_RUZA_ContourLine::RoundHalfEven(c.Value, c.Decimals), c.Result) << c.Value;

    // The step is a round number near a tenth of the range: 95 gives 10, 19.4 gives 2, 50 gives 5.
    // The base is the multiple of the step at or below the minimum, so 12.3 gives 12 and -4 gives
    // -5. An empty range gives 0 for both.
    struct TStep {
        double Min, Max, Base, Interval;
    } steps[] = {{0, 95, 0, 10}, {12.3, 31.7, 12, 2}, {-4, 46, -5, 5}, {3, 3, 0, 0}};
    for (const TStep& s : steps) {
        // Starting values that no case expects, so an output left unset shows up, above all in the
        // case that expects 0 twice.
        double base = -1, interval = -1;
        TYClass_RUZA_ContourLine::CalculateInterval(s.Min, s.Max, base, interval);
        EXPECT_DOUBLE_EQ(base, s.Base) << s.Min;
        EXPECT_DOUBLE_EQ(interval, s.Interval) << s.Min;
    }

    QTemporaryDir dir;
    const QString hill = GenWriteHill(dir.path());
    QuarvoPtr<TTestMap> map = TY_Quarvo::CreateRoot<TTestMap>();
    TYClass_RUZA_LayerElementar* layer = GenAddRasterLayer(*map, hill);
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_ContourLine> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_ContourLine>();
    // An interval of 0 is refused, which also covers what CalculateInterval yields for a flat
    // grid.
    generator->SetInterval(0);
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10296));

    // A loaded generator keeps its stored interval.
    generator->SetInterval(7.5);
    QuarvoPtr<TYClass_RUZA_ContourLine> loaded =
        QuarvoLoadedFromBytes<TYClass_RUZA_ContourLine>(QuarvoStreamBytes(*generator));
    EXPECT_TRUE(loaded->WasLoaded());
    loaded->MapPreview_InitByLayer(layer);
    // The same hill makes a newly created generator choose 10; the stored 7.5 shows that loading
    // turns this choice off.
    EXPECT_EQ(loaded->Interval(), 7.5);

    // Without the attribute field the field is there but empty, no labels.
    loaded->SetPreviewGIS(&preview);
    loaded->SetUseAttributeField(false);
    loaded->SetAttributeField(QStringLiteral("Elevation"));
    loaded->MapPreview_UpdateSources();
    loaded->Execute();
    loaded->WaitForTask();
    TGisVectorLayer* lines = loaded->ContourLines();
    ASSERT_TRUE(lines);
    const int field = lines->FindField(QStringLiteral("Elevation"));
    ASSERT_GE(field, 0);
    // Without this check an empty layer would pass, since the loop below would then test nothing.
    EXPECT_GT(lines->FeatureCount(), 0);
    lines->ForEach([&](qint64, OGRFeature& F) {
        EXPECT_FALSE(F.IsFieldSetAndNotNull(field));
        return true;
    });
    EXPECT_FALSE(loaded->GetPreviewLayerParams(TYClass_RUZA_ContourLine::ContourLinesName)
                     .contains(QStringLiteral("Label.Field")));
}

// ---- Clipping -----------------------------------------------------------------------------

TEST_F(GeneratorTest, ClippingMatchesGdalwarpAndReportsItsConditions)
{
    QTemporaryDir dir;
    const QString hill = GenWriteHill(dir.path());
    TMapWithLayer map = MakeMapWithLayer(GenAreas());
    map.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Areas"));
    TYClass_RUZA_LayerElementar* grid = GenAddRasterLayer(*map.Map, hill);
    TViewer preview;
    // The click further down turns map coordinates of the polygon into screen ones, so the preview
    // must use the polygons' system.
    preview.Viewport().SetEPSG(31467);
    QuarvoPtr<TYClass_RUZA_Clipping> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Clipping>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(grid);
    // The hill is a layer of the same map but has no polygons, so it is not offered.
    EXPECT_EQ(generator->PolygonLayerNames(), QStringList{QStringLiteral("Areas")});

    // Without a polygon layer only the grid is loaded.
    generator->MapPreview_UpdateSources();
    EXPECT_TRUE(generator->PreviewHasLayer(TYClass_RUZA_Clipping::GridCompleteName));
    EXPECT_FALSE(generator->PreviewHasLayer(TYClass_RUZA_Clipping::VectorSourceName));
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10292));

    // Differs in case from the listed "Areas" and must still find the layer.
    generator->SetPolygonLayerName(QStringLiteral("areas"));
    generator->MapPreview_UpdateSources();
    ASSERT_TRUE(generator->PreviewHasLayer(TYClass_RUZA_Clipping::VectorSourceName));
    // Number 2 is the line, which can be selected but not used for cutting.
    generator->SelectShape(2);
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10293));
    // A click on the polygon's edge (within 5 pixels) selects it.
    const QPointF screen = preview.Viewport().ToScreen(QPointF(3500300, 5600300));
    // Two pixels beside the polygon's first corner, inside the tolerance; the click also replaces
    // the earlier choice of the line.
    ASSERT_TRUE(generator->PreviewMouseDown(screen + QPointF(2, 0)));
    EXPECT_EQ(generator->SelectedShape(), 1);
    ASSERT_EQ(generator->CanExecuteHintText(), QString());
    generator->Execute();
    // Read directly after Execute: unlike interpolation and contour lines, clipping has its result
    // ready when the call returns.
    TGisGridLayer* cut = generator->ResultGrid();
    ASSERT_TRUE(cut);
    // The cut grid takes the place of the full one and the selection falls back to 0, meaning
    // none. Another run therefore needs its sources loaded and a shape selected again.
    EXPECT_FALSE(generator->PreviewHasLayer(TYClass_RUZA_Clipping::GridCompleteName));
    EXPECT_EQ(generator->SelectedShape(), 0);

    // The oracle: gdalwarp with the same cutline, cropped.
    const QString cutline = dir.filePath(QStringLiteral("cut.geojson"));
    QFile json(cutline);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"EPSG:31467"}},
        "features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":
        [[[3500300,5600300],[3501300,5600500],[3501500,5601600],[3500400,5601500],[3500300,5600300]]]}}]})");
    json.close();
    const QString warped = dir.filePath(QStringLiteral("warped.tif"));
    // Cropping shrinks the target to the cutline's bounds, and cells outside the polygon get
    // -99999, the value that the count below looks for.
    GenRunText(QStringLiteral("gdalwarp"), {"-q", "-cutline", cutline, "-crop_to_cutline", "-dstnodata",
                                            "-99999", "-ot", "Float32", hill, warped});
    std::unique_ptr<TGisGridLayer> oracle = TGisGridLayer::LoadFromFile(warped);
    // Sizes must agree before the loop, which reads both grids with one index.
    ASSERT_EQ(cut->Columns(), oracle->Columns());
    ASSERT_EQ(cut->Rows(), oracle->Rows());
    int valid = 0, oracleValid = 0;
    float maxDiff = 0;
    for (size_t i = 0; i < cut->Values().size(); ++i) {
        valid += cut->Values()[i] != -99999.0f;
        oracleValid += oracle->Values()[i] != -99999.0f;
        // A cell that is empty in one grid alone differs by about 100000, so the maximum also
        // reveals a shifted edge that equal counts would hide.
        maxDiff = std::max(maxDiff, std::abs(cut->Values()[i] - oracle->Values()[i]));
    }
    // Guards against two empty grids agreeing. The polygon has about 1185000 square metres, or
    // some 11850 cells of 100.
    EXPECT_GT(valid, 1000);
    EXPECT_EQ(valid, oracleValid);
    // No tolerance, because clipping takes over the cell values without resampling them.
    EXPECT_EQ(maxDiff, 0.0f);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(cut->GeoTransform()[size_t(i)], oracle->GeoTransform()[size_t(i)]);

    // A second clipping cuts the full grid again; a polygon beside the grid
    // gives an empty result with a message.
    generator->MapPreview_UpdateSources();
    EXPECT_TRUE(generator->PreviewHasLayer(TYClass_RUZA_Clipping::GridCompleteName));
    generator->SelectShape(3);
    // A polygon beside the grid is not refused beforehand; that nothing is left shows only in the
    // run, which then reports it through the finished message.
    ASSERT_TRUE(generator->CanExecute());
    generator->Execute();
    EXPECT_FALSE(generator->ResultGrid());
    QString message;
    generator->GetFinishedMessage(message);
    EXPECT_EQ(message, GetResString(22642));
}

TEST_F(GeneratorTest, ClippingRefusesAGridWithoutCoordinateSystem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.tif"));
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        // Created without a spatial reference, which is the point of this grid; its cells are left
        // unwritten because the hint does not depend on them. The enclosing block closes the
        // dataset, so the file is complete before the map layer opens it.
        GDALDatasetUniquePtr ds(driver->Create(path.toUtf8().constData(), 10, 10, 1, GDT_Float32, nullptr));
        double gt[6] = {3500000, 10, 0, 5602000, 0, -10};
        ds->SetGeoTransform(gt);
    }
    TMapWithLayer map = MakeMapWithLayer(GenAreas());
    map.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Areas"));
    TYClass_RUZA_LayerElementar* grid = GenAddRasterLayer(*map.Map, path);
    TViewer preview;
    QuarvoPtr<TYClass_RUZA_Clipping> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Clipping>();
    generator->SetPreviewGIS(&preview);
    // Set before the layer this time: the name is kept until UpdateSources looks for it. With
    // polygon layer and shape both valid, the grid's missing system is the condition left to
    // report.
    generator->SetPolygonLayerName(QStringLiteral("Areas"));
    generator->MapPreview_InitByLayer(grid);
    generator->MapPreview_UpdateSources();
    generator->SelectShape(1);
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10294));
}
