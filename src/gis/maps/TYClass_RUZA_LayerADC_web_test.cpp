// Web layers against a server on the loopback interface (127.0.0.1 only):
// a WMS server's layers from its capabilities, the GetMap requests of a
// drawn view, a tile service whose tiles the test cuts from a GeoTIFF (the
// picture comes back, the second draw needs no request, a missing tile stays
// empty), the image format of a WMTS layer in its tile requests, and the
// failures of servers that err or stay silent.
#include "foundation/download/DownloadTestSupport.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <gdal_utils.h>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace MapsTest;

namespace {

// Half the side of the Web Mercator square in metres; both axes run from -kWorld to +kWorld.
constexpr double kWorld = 20037508.342789244;

QByteArray Capabilities(const QString& Address)
{
    // The address goes into XML attributes, so its special characters are escaped first. It is
    // also given as the GetMap address, which brings the picture requests back to the test's own
    // server. The root layer has a title but no name and therefore must not appear in the list of
    // layers.
    const QByteArray href = Address.toHtmlEscaped().toUtf8();
    return "<?xml version=\"1.0\"?>\n<WMT_MS_Capabilities version=\"1.1.1\">"
           "<Service><Name>OGC:WMS</Name><Title>Test</Title>"
           "<OnlineResource xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"" +
           href +
           "\"/></Service><Capability><Request><GetMap><Format>image/png</Format><DCPType><HTTP><Get>"
           "<OnlineResource xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"" +
           href +
           "\"/></Get></HTTP></DCPType></GetMap></Request>"
           "<Layer><Title>Root</Title><SRS>EPSG:4326</SRS><SRS>EPSG:3857</SRS>"
           "<LatLonBoundingBox minx=\"-180\" miny=\"-85\" maxx=\"180\" maxy=\"85\"/>"
           "<Layer queryable=\"0\"><Name>roads</Name><Title>Roads</Title>"
           "<LatLonBoundingBox minx=\"-180\" miny=\"-85\" maxx=\"180\" maxy=\"85\"/></Layer>"
           "<Layer queryable=\"0\"><Name>rivers</Name><Title>Rivers</Title>"
           "<LatLonBoundingBox minx=\"-180\" miny=\"-85\" maxx=\"180\" maxy=\"85\"/></Layer>"
           "</Layer></Capability></WMT_MS_Capabilities>\n";
}

// One colour over the whole picture makes the expected pixel independent of scaling and of the
// part that was asked for.
QByteArray Png(int Width, int Height, QColor Color)
{
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Color);
    QByteArray bytes;
    // The buffer writes into bytes, which is why bytes is declared before it and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A WMTS server of one layer "roads" in two formats, one tile matrix of one
// tile in Web Mercator, tiles asked by key and value.
QByteArray WMTSCapabilities(const QString& Address)
{
    // The scale denominator fits a single tile: 559082264.03 times the standard pixel of 0.00028 m
    // is about 156543 m per pixel, and 256 of those span the 40075017 m of the whole square. PNG
    // is listed before JPEG, and the test without a format depends on that order.
    const QByteArray href = Address.toHtmlEscaped().toUtf8();
    return "<?xml version=\"1.0\"?>\n<Capabilities xmlns=\"http://www.opengis.net/wmts/1.0\" "
           "xmlns:ows=\"http://www.opengis.net/ows/1.1\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "version=\"1.0.0\"><ows:OperationsMetadata><ows:Operation name=\"GetTile\"><ows:DCP><ows:HTTP>"
           "<ows:Get xlink:href=\"" +
           href +
           "?\"><ows:Constraint name=\"GetEncoding\"><ows:AllowedValues><ows:Value>KVP</ows:Value>"
           "</ows:AllowedValues></ows:Constraint></ows:Get></ows:HTTP></ows:DCP></ows:Operation>"
           "</ows:OperationsMetadata><Contents><Layer><ows:Identifier>roads</ows:Identifier>"
           "<Style isDefault=\"true\"><ows:Identifier>default</ows:Identifier></Style>"
           "<Format>image/png</Format><Format>image/jpeg</Format>"
           "<TileMatrixSetLink><TileMatrixSet>g</TileMatrixSet></TileMatrixSetLink></Layer>"
           "<TileMatrixSet><ows:Identifier>g</ows:Identifier>"
           "<ows:SupportedCRS>urn:ogc:def:crs:EPSG::3857</ows:SupportedCRS><TileMatrix>"
           "<ows:Identifier>0</ows:Identifier><ScaleDenominator>559082264.0287178</ScaleDenominator>"
           "<TopLeftCorner>-20037508.3427892 20037508.3427892</TopLeftCorner><TileWidth>256</TileWidth>"
           "<TileHeight>256</TileHeight><MatrixWidth>1</MatrixWidth><MatrixHeight>1</MatrixHeight>"
           "</TileMatrix></TileMatrixSet></Contents></Capabilities>\n";
}

// The request's parameters, their names in upper case (servers take them
// in any case).
QUrlQuery QueryOf(const HTTPTest::Request& Request)
{
    // "request=GetTile" is found as REQUEST afterwards. The values are decoded but keep their
    // case, so comparisons of values must allow for that themselves.
    QUrlQuery upper;
    for (const auto& [name, value] :
         QUrlQuery(QUrl(QString::fromUtf8(Request.Target))).queryItems(QUrl::FullyDecoded))
        upper.addQueryItem(name.toUpper(), value);
    return upper;
}

// The tile extent of z/x/y in Web Mercator.
QRectF TileExtent(int Z, int X, int Y)
{
    // The side halves with each zoom: at zoom 10 it is 40075016.69 / 1024, about 39135.76 m. Y
    // counts from the north, so a larger Y lies further south. The rectangle's bottom() is the
    // northern edge, and tile 0/0/0 covers the whole square.
    const double size = 2 * kWorld / double(1 << Z);
    return QRectF(QPointF(-kWorld + X * size, kWorld - (Y + 1) * size),
                  QPointF(-kWorld + (X + 1) * size, kWorld - Y * size));
}

// Builds web layers in a map that has a viewer and a tile cache folder of its own. The folder is
// new for each test, so no tile kept by an earlier test can answer in place of the server.
class WebLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        ASSERT_TRUE(Cache.isValid());
        // The cache folder is a setting of the whole process and has to be in place before the
        // first layer is built.
        SetGisTileCacheFolder(Cache.path());
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Map->SetGISView(&Viewer);
    }
    // The map goes first, so its layers are gone before the cache setting changes and the folder
    // is deleted. The timeout is set back because one test lowers it, and it would otherwise hold
    // for the tests that follow.
    void TearDown() override
    {
        Map.reset();
        SetGisTileCacheFolder(QString());
        SetGisWebTimeoutSeconds(10);
    }
    // Builds the layer at once, so its errors can be read on return. No document ID is set; the
    // parameters alone describe a web layer.
    TYClass_RUZA_LayerADC* WebLayerOf(TEGISLayerType Type, const QString& Params)
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
        layer->SetDisplayName(QStringLiteral("Web"));
        layer->LayerBasic()->SetLayerType(Type);
        layer->SpecialParams()->SetParamString(Params);
        layer->BuildLayer(UseCompleteLoading);
        return layer;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    TViewer Viewer;
    QTemporaryDir Cache;
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

TEST_F(WebLayer, AWMSServersCapabilitiesListItsLayersAndTheViewAsksForItsPart)
{
    // The server's address is known only once the server exists, but its capabilities have to
    // contain it. The handler therefore refers to this variable, which is filled before the first
    // request is sent.
    QString address;
    HTTPTest::LoopbackHTTPServer server([&address](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        const QUrlQuery query = QueryOf(Request);
        // Whatever is not a request for capabilities gets the blue picture.
        if (query.queryItemValue(QStringLiteral("REQUEST"))
                .compare(QLatin1String("GetCapabilities"), Qt::CaseInsensitive) == 0)
            HTTPTest::Respond(Socket, 200, "OK", Capabilities(address),
                              {"Content-Type: application/vnd.ogc.wms_xml"});
        else
            HTTPTest::Respond(Socket, 200, "OK", Png(256, 256, Qt::blue), {"Content-Type: image/png"});
    });
    address = server.URL(QStringLiteral("/wms"));
    // The names come back in the document's order, without the unnamed root layer.
    EXPECT_EQ(GisWMSServerLayers(address), (QStringList{QStringLiteral("roads"), QStringLiteral("rivers")}));

    TYClass_RUZA_LayerADC* layer =
        WebLayerOf(lt_WMS, QStringLiteral("PATH=%1\nLAYER=roads\nFORMAT=image/png\nEPSG=3857").arg(address));
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    ASSERT_NE(layer->AsPixelLayer(), nullptr);
    // A square of 100 km read into 200 by 200 pixels, 500 m to a pixel.
    const QRectF view(QPointF(1000000, 6000000), QPointF(1100000, 6100000));
    const QImage image = layer->AsPixelLayer()->ReadImage(view, QSize(200, 200), 3857);
    ASSERT_FALSE(image.isNull());
    // The blue of the server's picture in the middle shows that its answer was really drawn.
    EXPECT_EQ(QColor(image.pixel(100, 100)), QColor(Qt::blue));

    int getMaps = 0;
    for (const HTTPTest::Request& request : server.Requests()) {
        const QUrlQuery query = QueryOf(request);
        // The list also holds the requests for capabilities, which have no picture parameters to
        // check.
        if (query.queryItemValue(QStringLiteral("REQUEST")) != QLatin1String("GetMap")) continue;
        ++getMaps;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("LAYERS")), QStringLiteral("roads"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("SRS")), QStringLiteral("EPSG:3857"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("FORMAT")), QStringLiteral("image/png"));
        // The box comes as smallest x, smallest y, largest x, largest y. GDAL may ask for blocks
        // larger than the view or beside its edge lines, so the test requires an overlap and not
        // equality.
        const QStringList box = query.queryItemValue(QStringLiteral("BBOX")).split(QLatin1Char(','));
        ASSERT_EQ(box.size(), 4);
        const QRectF asked(QPointF(box[0].toDouble(), box[1].toDouble()),
                           QPointF(box[2].toDouble(), box[3].toDouble()));
        EXPECT_TRUE(asked.intersects(view)) << request.Target.toStdString();
    }
    // Without this, a layer that never asked for a picture would pass, because the loop above
    // would have checked nothing.
    EXPECT_GT(getMaps, 0);
}

TEST_F(WebLayer, ServersThatErrOrStaySilentGiveTheLayerALoadError)
{
    // Three ways to fail: an error status, a good status with a page that is no capabilities
    // document, and a connection that gets no answer for 1.8 seconds.
    HTTPTest::LoopbackHTTPServer failing([](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        if (Request.Target.startsWith("/broken"))
            HTTPTest::Respond(Socket, 500, "Internal Server Error", "oops");
        else if (Request.Target.startsWith("/notxml"))
            HTTPTest::Respond(Socket, 200, "OK", "<html><body>Welcome</body></html>",
                              {"Content-Type: text/html"});
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1800));
    });
    // One second is shorter than the handler's pause, so the silent address runs into the timeout.
    SetGisWebTimeoutSeconds(1);
    const QString cases[] = {
        QStringLiteral("PATH=%1\nLAYER=roads\nEPSG=3857").arg(failing.URL(QStringLiteral("/broken"))),
        QStringLiteral("PATH=%1\nLAYER=roads\nEPSG=3857").arg(failing.URL(QStringLiteral("/notxml")))};
    for (const QString& params : cases) {
        TYClass_RUZA_LayerADC* layer = WebLayerOf(lt_WMS, params);
        EXPECT_TRUE(layer->HasLoadErrors()) << params.toStdString();
        EXPECT_EQ(layer->TatukLayer(), nullptr);
    }
    // A tile service has no capabilities document that could fail. The silence must still be
    // noticed while the layer is built, not only when it is first drawn.
    TYClass_RUZA_LayerADC* silent =
        WebLayerOf(lt_TMS, QStringLiteral("Url1=") + failing.URL(QStringLiteral("/silent/{z}/{x}/{y}.png")));
    EXPECT_TRUE(silent->HasLoadErrors());
    EXPECT_EQ(silent->TatukLayer(), nullptr);
}

TEST_F(WebLayer, ATileServiceDrawsItsTilesFromTheCacheTheSecondTimeAndLeavesAMissingTileEmpty)
{
    // The picture: 2 x 2 tiles of zoom 10 in Web Mercator, four coloured
    // quarters with a diagonal.
    const int z = 10, x0 = 540, y0 = 350;
    // The union of the upper left and the lower right tile spans all four. At 256 pixels a tile
    // this is 512 by 512, so one pixel of the picture is one pixel of a tile.
    const QRectF extent = TileExtent(z, x0, y0).united(TileExtent(z, x0 + 1, y0 + 1));
    const QString tif = Cache.filePath(QStringLiteral("picture.tif"));
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        // The inner block closes the dataset at its end, which writes the file out before the
        // tiles and the reference picture are read from it.
        GDALDatasetUniquePtr ds(driver->Create(tif.toUtf8().constData(), 512, 512, 3, GDT_Byte, nullptr));
        // Rows run southwards from the upper left corner. The origin therefore takes bottom(), the
        // northern edge, and the pixel height is negative.
        double gt[6] = {extent.left(), extent.width() / 512, 0, extent.bottom(), 0, -extent.height() / 512};
        ds->SetGeoTransform(gt);
        OGRSpatialReference srs;
        srs.importFromEPSG(3857);
        ds->SetSpatialRef(&srs);
        std::vector<GByte> band(512 * 512);
        // Two opposite quarters get 40, 80 and 120 in the three bands, the other two 150, 100 and
        // 50, and the diagonal is white. Exchanged or mirrored tiles would therefore show up in
        // the comparison.
        for (int b = 1; b <= 3; ++b) {
            for (int r = 0; r < 512; ++r)
                for (int c = 0; c < 512; ++c)
                    band[size_t(r * 512 + c)] =
                        GByte(r == c ? 255 : ((r < 256) == (c < 256) ? 40 * b : 200 - 50 * b));
            ASSERT_EQ(ds->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, 512, 512, band.data(), 512, 512,
                                                     GDT_Byte, 0, 0),
                      CE_None);
        }
    }
    // Cuts one tile as PNG bytes, or gives an empty array when GDAL cannot make it. The path is
    // captured by value and the picture is opened anew on each call, so the handlers share no
    // dataset.
    auto cut = [tif](int Z, int X, int Y) -> QByteArray {
        const QRectF tile = TileExtent(Z, X, Y);
        GDALDatasetUniquePtr source(GDALDataset::Open(tif.toUtf8().constData(), GDAL_OF_RASTER));
        // The result is a file in GDAL's memory file system. Its name contains the tile's numbers,
        // so different tiles do not overwrite one another.
        const QByteArray out = "/vsimem/tile_" + QByteArray::number(Z) + "_" + QByteArray::number(X) + "_" +
                               QByteArray::number(Y) + ".png";
        // The window is given as left, upper, right and lower edge. In these rectangles the upper
        // edge is bottom() and the lower one top().
        const QByteArray a = QByteArray::number(tile.left(), 'f', 6),
                         b = QByteArray::number(tile.bottom(), 'f', 6),
                         c = QByteArray::number(tile.right(), 'f', 6),
                         d = QByteArray::number(tile.top(), 'f', 6);
        const char* args[] = {"-of",         "PNG",         "-projwin",    a.constData(),
                              b.constData(), c.constData(), d.constData(), "-outsize",
                              "256",         "256",         nullptr};
        GDALTranslateOptions* options = GDALTranslateOptionsNew(const_cast<char**>(args), nullptr);
        // A tile that cannot be cut is an expected outcome here, so GDAL's message is kept out of
        // the test's output.
        CPLPushErrorHandler(CPLQuietErrorHandler);
        GDALDatasetH made =
            GDALTranslate(out.constData(), GDALDataset::ToHandle(source.get()), options, nullptr);
        CPLPopErrorHandler();
        GDALTranslateOptionsFree(options);
        if (!made) return {};
        // Closing completes the PNG; the buffer must not be fetched before that.
        GDALClose(made);
        vsi_l_offset length = 0;
        // TRUE removes the memory file and hands its buffer to the caller. The bytes are copied
        // into the array first and then freed with CPLFree.
        GByte* data = VSIGetMemFileBuffer(out.constData(), &length, TRUE);
        const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(length));
        CPLFree(data);
        return bytes;
    };
    // Makes a handler that holds copies of the cutter and of the missing tile, so it does not
    // depend on this call's variables.
    auto tileServer = [&](std::optional<QPoint> Missing) {
        return [cut, Missing](const HTTPTest::Request& Request, QTcpSocket& Socket) {
            // The numbers are taken from the end of the path, so any prefix will do:
            // "/tiles/10/540/350.png" gives zoom 10, column 540 and row 350.
            const QList<QByteArray> parts = Request.Target.split('/');
            if (parts.size() < 4) return HTTPTest::Respond(Socket, 404, "Not Found", "");
            const int Z = parts[parts.size() - 3].toInt(), X = parts[parts.size() - 2].toInt(),
                      Y = parts.last().split('.').first().toInt();
            // Zooms other than 10 are answered with 404 like the missing tile, since the picture
            // was made for this one.
            const QByteArray png =
                Z == 10 && !(Missing && *Missing == QPoint(X, Y)) ? cut(Z, X, Y) : QByteArray();
            if (png.isEmpty()) return HTTPTest::Respond(Socket, 404, "Not Found", "");
            HTTPTest::Respond(Socket, 200, "OK", png, {"Content-Type: image/png"});
        };
    };
    GDALDatasetUniquePtr reference(GDALDataset::Open(tif.toUtf8().constData(), GDAL_OF_RASTER));
    // The expected image is read from the GeoTIFF through the same ReadImage with the same extent
    // and size, so any difference comes from the tile service.
    TGisRasterLayer picture(std::move(reference));
    const QImage expected = picture.ReadImage(extent, QSize(512, 512), 3857);
    ASSERT_FALSE(expected.isNull());

    // Counts the pixels of an area in which at least one colour channel is off by more than 8.
    // Alpha is not compared. QRect's right and bottom are the last pixels inside, hence the "<=".
    auto differing = [](const QImage& A, const QImage& B, const QRect& Area) {
        int count = 0;
        for (int r = Area.top(); r <= Area.bottom(); ++r)
            for (int c = Area.left(); c <= Area.right(); ++c) {
                const QColor p(A.pixel(c, r)), q(B.pixel(c, r));
                if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                    std::abs(p.blue() - q.blue()) > 8)
                    ++count;
            }
        return count;
    };

    {
        HTTPTest::LoopbackHTTPServer server(tileServer(std::nullopt));
        const QString params = QStringLiteral("Url1=") + server.URL(QStringLiteral("/tiles/{z}/{x}/{y}.png"));
        TYClass_RUZA_LayerADC* layer = WebLayerOf(lt_TMS, params);
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        const QImage drawn = layer->AsPixelLayer()->ReadImage(extent, QSize(512, 512), 3857);
        ASSERT_FALSE(drawn.isNull());
        // Within the tolerance of the golden picture: at most 2 % of pixels
        // off by more than 8 per channel (resampling at the tile borders).
        EXPECT_LT(differing(drawn, expected, drawn.rect()), 512 * 512 / 50);
        const qsizetype asked = server.Requests().size();
        // Another layer of the same service draws from the tile cache.
        TYClass_RUZA_LayerADC* again = WebLayerOf(lt_TMS, params);
        ASSERT_FALSE(again->HasLoadErrors());
        // Counted after the second layer was built, because building may ask the server by itself;
        // it is the draw that must manage without requests.
        const qsizetype afterLoad = server.Requests().size();
        const QImage cached = again->AsPixelLayer()->ReadImage(extent, QSize(512, 512), 3857);
        EXPECT_EQ(server.Requests().size(), afterLoad) << "the second draw needs no request";
        EXPECT_EQ(differing(cached, drawn, drawn.rect()), 0);
        EXPECT_GE(afterLoad, asked);
    }
    {
        // The tile at column 541, row 350 is missing. The other path in the address keeps this
        // service apart from the tiles that the first one left in the cache.
        HTTPTest::LoopbackHTTPServer server(tileServer(QPoint(x0 + 1, y0)));
        TYClass_RUZA_LayerADC* layer = WebLayerOf(
            lt_TMS, QStringLiteral("Url1=") + server.URL(QStringLiteral("/other/{z}/{x}/{y}.png")));
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        const QImage drawn = layer->AsPixelLayer()->ReadImage(extent, QSize(512, 512), 3857);
        ASSERT_FALSE(drawn.isNull());
        // The missing tile (top right) is empty, the others drawn.
        EXPECT_EQ(qAlpha(drawn.pixel(400, 100)), 0);
        // The left half and the lower right quarter make up the three remaining tiles. They must
        // match fully, so the gap may not spoil its neighbours.
        EXPECT_EQ(differing(drawn, expected, QRect(0, 0, 256, 512)), 0);
        EXPECT_EQ(differing(drawn, expected, QRect(256, 256, 256, 256)), 0);
    }
}

TEST_F(WebLayer, AWMTSLayersImageFormatGoesWithEveryTileRequest)
{
    QString address;
    // Everything except GetTile gets the capabilities. The tile is a PNG whichever format was
    // asked for, as this test is about the request and not about decoding.
    HTTPTest::LoopbackHTTPServer server([&address](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        if (QueryOf(Request)
                .queryItemValue(QStringLiteral("REQUEST"))
                .compare(QLatin1String("GetTile"), Qt::CaseInsensitive) == 0)
            HTTPTest::Respond(Socket, 200, "OK", Png(256, 256, Qt::red), {"Content-Type: image/png"});
        else
            HTTPTest::Respond(Socket, 200, "OK", WMTSCapabilities(address), {"Content-Type: text/xml"});
    });
    address = server.URL(QStringLiteral("/wmts"));
    struct TCase {
        QString Format;
        QString Asked;
    };
    // Without a format the server's first one is asked for.
    const TCase cases[] = {{QStringLiteral("image/jpeg"), QStringLiteral("image/jpeg")},
                           {QString(), QStringLiteral("image/png")}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format.toStdString());
        QString params = QStringLiteral("Path=%1\nLayer=roads;Roads\nTileMatrixSet=g").arg(address);
        // The parameter is left out altogether for the second case instead of being sent with an
        // empty value.
        if (!c.Format.isEmpty()) params += QStringLiteral("\nFormat=") + c.Format;
        TYClass_RUZA_LayerADC* layer = WebLayerOf(lt_WMTS, params);
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        ASSERT_NE(layer->AsPixelLayer(), nullptr);
        // Marks where the requests of the draw begin, so those made while the layer was built are
        // not counted.
        const qsizetype before = server.Requests().size();
        // The single tile of the matrix covers the whole square, so any part of the view needs it.
        const QImage image = layer->AsPixelLayer()->ReadImage(TileExtent(0, 0, 0), QSize(64, 64), 3857);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(QColor(image.pixel(32, 32)), QColor(Qt::red));
        int tiles = 0;
        const QList<HTTPTest::Request> requests = server.Requests();
        for (qsizetype i = before; i < requests.size(); ++i) {
            const QUrlQuery query = QueryOf(requests[i]);
            if (query.queryItemValue(QStringLiteral("REQUEST")) != QLatin1String("GetTile")) continue;
            ++tiles;
            // The name after the semicolon must not reach the server.
            EXPECT_EQ(query.queryItemValue(QStringLiteral("LAYER")), QStringLiteral("roads"));
            EXPECT_EQ(query.queryItemValue(QStringLiteral("FORMAT")), c.Asked);
        }
        // Guards against a loop that found no tile request and so compared nothing.
        EXPECT_GT(tiles, 0);
        // The next case starts with an empty map again. The layer is the only one, so its index is
        // 0, and its pointer is not used after this.
        Map->RemoveRUZALayer(0);
    }
}

}  // namespace
