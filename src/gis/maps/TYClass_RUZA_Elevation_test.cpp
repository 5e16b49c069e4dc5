// The terrain heights over a loopback tile host: the tiles of an area, a
// tile fetched once into the cache and then read from it, only the tile's
// own entry taken from its archive, a tile the host does not have, the
// height range inside the area without the void value, and a second run
// refused.
#include "gis/maps/TYClass_RUZA_Elevation.h"

#include "core/TY_Resources.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <atomic>

namespace {

class Elevation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MapsTest::RegisterMapClasses();
        EnsureGisKernel();
    }
    void TearDown() override { TYClass_RUZA_Elevation::SetSRTMServer(QString()); }
    TestResourceTable texts;
};

// The archive of tile srtm_39_02 (10-15 E, 50-55 N) at 0.05 degrees: the
// height is 100 plus the column, the void value in the first row; with a
// second entry that must stay out of the cache.
QByteArray ElevTileZip(const QString& Folder)
{
    const QString tif = Folder + QStringLiteral("/srtm_39_02.tif");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    {
        GDALDatasetUniquePtr ds(driver->Create(tif.toUtf8().constData(), 100, 100, 1, GDT_Int16, nullptr));
        double gt[6] = {10, 0.05, 0, 55, 0, -0.05};
        ds->SetGeoTransform(gt);
        OGRSpatialReference srs;
        srs.importFromEPSG(4326);
        ds->SetSpatialRef(&srs);
        std::vector<qint16> values(100 * 100);
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 100; ++c)
                values[size_t(r * 100 + c)] = qint16(r == 0 ? -32768 : 100 + c);
        ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 100, 100, values.data(), 100, 100, GDT_Int16, 0, 0,
                                       nullptr);
    }
    QFile readme(Folder + QStringLiteral("/readme.txt"));
    EXPECT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("not a tile");
    readme.close();
    const QString zip = Folder + QStringLiteral("/tile.zip");
    EXPECT_TRUE(ZipFileList({tif, readme.fileName()}, Folder, zip, 0));
    QFile file(zip);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}  // namespace

TEST_F(Elevation, TileNamesOfAnArea)
{
    EXPECT_EQ(TYClass_RUZA_Elevation::TileNamesFor(QRectF(QPointF(11, 51), QPointF(12, 52))),
              QStringList{QStringLiteral("srtm_39_02")});
    EXPECT_EQ(TYClass_RUZA_Elevation::TileNamesFor(QRectF(QPointF(14, 51), QPointF(16, 52))),
              (QStringList{QStringLiteral("srtm_39_02"), QStringLiteral("srtm_40_02")}));
    EXPECT_EQ(TYClass_RUZA_Elevation::TileNamesFor(QRectF(QPointF(14, 54), QPointF(16, 56))).size(), 4);
    EXPECT_TRUE(TYClass_RUZA_Elevation::IsTileName(QStringLiteral("srtm_72_24")));
    for (const char* bad : {"srtm_73_01", "srtm_00_01", "srtm_01_25", "../srtm_01_01", "srtm_1_1"})
        EXPECT_FALSE(TYClass_RUZA_Elevation::IsTileName(QString::fromLatin1(bad))) << bad;
}

TEST_F(Elevation, TilesFetchedOnceRangedInsideTheAreaAndAMissingTileReported)
{
    QTemporaryDir work;
    const QByteArray zip = ElevTileZip(work.path());
    std::atomic<int> fetched{0};
    HTTPTest::LoopbackHTTPServer server([&](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        if (Request.Target == "/data/srtm_39_02.zip") {
            ++fetched;
            HTTPTest::Respond(Socket, 200, "OK", zip, {"Content-Type: application/zip"});
        } else {
            HTTPTest::Respond(Socket, 404, "Not Found", "no such tile");
        }
    });
    TYClass_RUZA_Elevation::SetSRTMServer(server.URL(QString()));
    QTemporaryDir cache;
    const auto run = [&](const QRectF& Area) {
        QuarvoPtr<TYClass_RUZA_Elevation> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Elevation>();
        generator->SetSRTMCacheFolder(cache.path());
        generator->SetWorkExtent(Area);
        return generator;
    };

    MapsTest::TViewer preview;
    preview.Viewport().SetSize(QSize(300, 300));
    // Inside one tile: 12.0 to 13.0 E, 51.0 to 52.0 N.
    QuarvoPtr<TYClass_RUZA_Elevation> generator = run(QRectF(QPointF(12, 51), QPointF(13, 52)));
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_UpdateSources();
    ASSERT_TRUE(generator->PreviewHasLayer(TYClass_RUZA_Elevation::InfoLayerName));
    ASSERT_TRUE(generator->CanExecute()) << generator->CanExecuteHintText().toStdString();
    int done = 0;
    generator->OnDone = [&] { ++done; };
    generator->Execute();
    generator->WaitForTask();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(generator->TileCount(), 1);
    EXPECT_EQ(fetched.load(), 1);
    EXPECT_TRUE(QFileInfo::exists(cache.filePath(QStringLiteral("srtm_39_02.tif"))));
    EXPECT_FALSE(QFileInfo::exists(cache.filePath(QStringLiteral("readme.txt"))));
    QString message;
    generator->GetFinishedMessage(message);
    EXPECT_EQ(message, GetResString(10320));
    // Columns 40 to 59 have their centres in 12 to 13 E.
    EXPECT_EQ(generator->LowestHeight(), 140);
    EXPECT_EQ(generator->HighestHeight(), 159);
    EXPECT_TRUE(generator->CanSaveData());
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10314));
    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    ASSERT_EQ(suggestions.size(), 1U);
    EXPECT_EQ(suggestions[0]->FileName, QStringLiteral("srtm_39_02_cutted"));
    QTemporaryDir out;
    const QString grd = out.filePath(QStringLiteral("cut.grd"));
    generator->SaveData(0, grd);
    GDALDatasetUniquePtr saved(GDALDataset::Open(grd.toUtf8().constData(), GDAL_OF_RASTER));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetRasterXSize(), 20);
    generator->SetPreviewGIS(nullptr);

    // Across a 5-degree line: the cached tile is not fetched again, the
    // other is missing on the host, and nothing can be saved.
    MapsTest::TViewer second;
    second.Viewport().SetSize(QSize(300, 300));
    QuarvoPtr<TYClass_RUZA_Elevation> across = run(QRectF(QPointF(14, 51), QPointF(16, 52)));
    across->SetPreviewGIS(&second);
    across->MapPreview_UpdateSources();
    across->Execute();
    across->WaitForTask();
    EXPECT_EQ(across->TileCount(), 2);
    EXPECT_EQ(fetched.load(), 1);
    across->GetFinishedMessage(message);
    EXPECT_EQ(message, GetResStringFmt(10319, {QStringLiteral("srtm_40_02")}));
    EXPECT_FALSE(across->CanSaveData());
    across->SetPreviewGIS(nullptr);

    // A cache folder that does not exist blocks the run.
    QuarvoPtr<TYClass_RUZA_Elevation> nowhere = TY_Quarvo::CreateRoot<TYClass_RUZA_Elevation>();
    nowhere->SetSRTMCacheFolder(cache.filePath(QStringLiteral("missing")));
    EXPECT_EQ(nowhere->CanExecuteHintText(),
              GetResStringFmt(8212, {cache.filePath(QStringLiteral("missing/"))}));
}
