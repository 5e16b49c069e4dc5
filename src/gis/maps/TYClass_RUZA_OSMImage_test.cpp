// The tile map's snapshot over a loopback tile service: twice the view's
// width, the selection's aspect, in the view's system, and the PNG with its
// world file read back by gdalinfo.
#include "gis/maps/TYClass_RUZA_OSMImage.h"

#include "core/TY_Resources.h"
#include "foundation/download/DownloadTestSupport.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// Registers the map classes once for the suite, before a test creates its first root object, and
// gives each test its own text table.
class OSMImage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MapsTest::RegisterMapClasses(); }
    TestResourceTable texts;
};

// A tile service of one service tile, orange, at every address.
QByteArray OsmOrangeTile()
{
    // The size has to match BlockSizeX and BlockSizeY of the service description below.
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(255, 128, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return png;
}

QString OsmServiceXML(const QString& Url)
{
    // One tile covers the whole Web Mercator square at the coarsest level. Only %1 is replaced, so
    // the ${z}, ${x} and ${y} markers in the address reach GDAL unchanged.
    return QStringLiteral(
               "<GDAL_WMS><Service name=\"TMS\"><ServerUrl>%1</ServerUrl></Service>"
               "<DataWindow><UpperLeftX>-20037508.34</UpperLeftX><UpperLeftY>20037508.34</UpperLeftY>"
               "<LowerRightX>20037508.34</LowerRightX><LowerRightY>-20037508.34</LowerRightY>"
               "<TileLevel>18</TileLevel><TileCountX>1</TileCountX><TileCountY>1</TileCountY>"
               "<YOrigin>top</YOrigin></DataWindow><Projection>EPSG:3857</Projection>"
               "<BlockSizeX>256</BlockSizeX><BlockSizeY>256</BlockSizeY><BandsCount>3</BandsCount>"
               "<MaxConnections>2</MaxConnections></GDAL_WMS>")
        .arg(Url);
}

}  // namespace

// Goes through the generator's calls in the order they need: preview and map first, then the
// sources, then Execute, and saving only after the task has ended.
TEST_F(OSMImage, TheSnapshotIsTwiceTheViewWideInItsSystemAndSavedWithAWorldFile)
{
    const QByteArray tile = OsmOrangeTile();
    // Atomic, so the count holds whichever thread the requests are answered on.
    std::atomic<int> requests{0};
    HTTPTest::LoopbackHTTPServer server([&](const HTTPTest::Request&, QTcpSocket& Socket) {
        ++requests;
        HTTPTest::Respond(Socket, 200, "OK", tile, {"Content-Type: image/png"});
    });
    QuarvoPtr<MapsTest::TTestMap> map = TY_Quarvo::CreateRoot<MapsTest::TTestMap>();
    map->Viewer = std::make_unique<MapsTest::TViewer>();
    map->Viewer->Viewport().SetEPSG(25832);
    // The width of 400 leads to the 800 columns expected below. The height of 300 has no part in
    // it, as the rows come from the extent's shape.
    map->Viewer->Viewport().SetSize(QSize(400, 300));
    // Twice as wide as high.
    map->MouseRect = QRectF(500000, 5700000, 2000, 1000);
    MapsTest::TViewer preview;
    // Twice as wide as high like the selection, so the visible extent can match it without a
    // margin: 800 columns then give 400 rows.
    preview.Viewport().SetSize(QSize(400, 200));
    QuarvoPtr<TYClass_RUZA_OSMImage> generator = TY_Quarvo::CreateRoot<TYClass_RUZA_OSMImage>();
    generator->SetServiceConfig(OsmServiceXML(server.URL(QStringLiteral("/${z}/${x}/${y}.png"))));
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByMap(map.get());
    generator->MapPreview_UpdateSources();
    ASSERT_TRUE(generator->TileLayer());
    EXPECT_TRUE(generator->CanExecute());
    // The tile layer alone is not enough for saving; that takes a snapshot.
    EXPECT_FALSE(generator->CanSaveData());
    int done = 0;
    generator->OnDone = [&] { ++done; };
    generator->Execute();
    // Execute only starts the task. The checks on the snapshot and on OnDone hold only once the
    // completion handler has run too.
    generator->WaitForTask();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(generator->Running());
    TGisRasterLayer* snapshot = generator->Snapshot();
    ASSERT_TRUE(snapshot);
    // Shows that the picture was built from tiles the local service delivered.
    EXPECT_GT(requests.load(), 0);
    EXPECT_EQ(snapshot->EPSG(), 25832);
    EXPECT_EQ(snapshot->Dataset()->GetRasterXSize(), 800);
    EXPECT_EQ(snapshot->Dataset()->GetRasterYSize(), 400);
    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    EXPECT_EQ(suggestions.at(0)->FileName, QStringLiteral("Background"));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("Background.png"));
    generator->SaveData(0, png);
    // Asserted rather than expected, because the placement checks further down depend on this
    // file.
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Background.wld"))));
    // Read back without the side file: the world file alone places it.
    QFile::remove(png + QStringLiteral(".aux.xml"));
    QProcess gdalinfo;
    gdalinfo.start(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), png});
    ASSERT_TRUE(gdalinfo.waitForFinished(30000));
    const QJsonObject info = QJsonDocument::fromJson(gdalinfo.readAllStandardOutput()).object();
    EXPECT_EQ(info.value(QStringLiteral("size")).toArray(), (QJsonArray{800, 400}));
    const QJsonArray gt = info.value(QStringLiteral("geoTransform")).toArray();
    ASSERT_EQ(gt.size(), 6);
    const QRectF work = generator->WorkExtent();
    // Entries 0 and 3 of the geotransform are the left and upper edge of the image. The upper edge
    // is the largest y, which a QRectF calls bottom().
    EXPECT_NEAR(gt[0].toDouble(), work.left(), 1e-6);
    EXPECT_NEAR(gt[3].toDouble(), work.bottom(), 1e-6);
    // Entry 1 is the width of one pixel, hence the extent's width over 800 columns.
    EXPECT_NEAR(gt[1].toDouble(), work.width() / 800, 1e-9);
    // The tiles' colour in the middle of the image.
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The middle of 800 by 400 pixels. Bilinear resampling of a single colour returns that colour
    // and PNG is lossless, so an exact comparison works.
    EXPECT_EQ(image.pixelColor(400, 200), QColor(255, 128, 0));
    // Detaches the preview while both objects still exist.
    generator->SetPreviewGIS(nullptr);
}
