// The GIS utilities: configuration texts, layer lookups, the screen point,
// cutting contained polygons out, the connection check and URL names.
#include "gis/canvas/TGisHelper.h"

#include "core/TY_Resources.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/testsupport/MapCanvasFixture.h"
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapCanvasFixture;
using namespace KernelTest;

// Each expected text is written out in full, so the order of the entries, their exact spelling and
// the absence of a line break after the last one are all part of what callers may rely on.
TEST(GisHelper, ConfigurationTextsOfTileAndWmsLayers)
{
    EXPECT_EQ(TGisHelper::GetTMSParamsString(QStringLiteral("A"),
                                             QStringLiteral("http://127.0.0.1:8123/{z}/{x}/{y}.png")),
              QStringLiteral("[TatukGIS Layer]\nStorage=WEBTILES\nType=TMS\nName=A\nCaption=A\n"
                             "Url1=http://127.0.0.1:8123/{z}/{x}/{y}.png\nFormat=png"));
    // The given address holds no question mark, so the parameters begin with one. The slash in
    // "image/png" and the colon in "EPSG:25832" stay as they are, whereas "&" and "=" inside a
    // layer name turn into %26 and %3D.
    EXPECT_EQ(
        TGisHelper::GetWmsLayerPath(QStringLiteral("http://127.0.0.1:8123/wms"), QStringLiteral("roads"),
                                    25832, QStringLiteral("image/png")),
        QStringLiteral("http://127.0.0.1:8123/wms?SERVICE=WMS&STYLES=default&FORMAT=image/png&SRS=EPSG:25832"
                       "&LAYERS=roads"));
    // A layer name cannot add a parameter of its own.
    EXPECT_TRUE(TGisHelper::GetWmsLayerPath(QStringLiteral("http://h/wms"), QStringLiteral("a&REQUEST=x"),
                                            4326, QStringLiteral("image/png"))
                    .endsWith(QStringLiteral("&LAYERS=a%26REQUEST%3Dx")));

    TCheckConnection check;
    // This override outlasts the call and is shared by the whole process. The null text further
    // down takes it back; without that, later tests would read this address in place of the
    // default.
    SetGisOSMTileServer(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
    TGisVectorLayer layer(QStringLiteral("osm"));
    check.SetLayerPathToOSMMapUrl(layer);
    // The path of the layer is the configuration text itself, not a file name. The layer's own
    // name, "osm", does not enter it: name and caption are fixed by the method.
    EXPECT_EQ(layer.FileName(),
              QStringLiteral("[TatukGIS Layer]\nStorage=WEBTILES\nType=TMS\nName=OpenStreetKarte\n"
                             "Caption=OpenStreetMaps\nUrl1=http://127.0.0.1:9/{z}/{x}/{y}.png\n"
                             "Format=png"));
    SetGisOSMTileServer(QString());
    // Without a program configuration: the public default.
    EXPECT_EQ(GisOSMTileServer(), QString::fromLatin1(kDefaultOSMTileServer));
    const struct {
        const char* Path;
        bool URL;
    } urls[] = {
        {"http://a", true}, {"HTTPS://a", true}, {"ftp://a", false}, {"/data/http://", false}, {"", false}};
    for (const auto& u : urls)
        EXPECT_EQ(check.IsURL(QString::fromLatin1(u.Path)), u.URL) << u.Path;
}

// The factory decides: a shapefile and a GeoTIFF open, a text file and a
// missing file do not; the create flag changes nothing.
TEST(GisHelper, ConnectToAsksTheLayerFactory)
{
    const auto map = MakeMap();
    ASSERT_TRUE(map);
    // The name ends in .shp like a real shapefile, so this case passes only if the content is
    // looked at and not just the extension.
    const QString junk = map->Folder.filePath(QStringLiteral("junk.shp"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shapefile");
    // Closing writes out the buffered text. With the file still open the factory might see an
    // empty file, and the case would no longer test wrong content.
    file.close();
    TCheckConnection check;
    const struct {
        QString Path;
        const char* Class;
    } cases[] = {{map->PointFile, "TGisVectorLayer"},
                 {map->RasterFile, "TGisRasterLayer"},
                 {junk, ""},
                 {map->Folder.filePath(QStringLiteral("missing.shp")), ""},
                 {QStringLiteral("http://127.0.0.1:9/nothing"), ""}};
    for (const auto& c : cases) {
        for (bool create : {false, true}) {
            const TLayerConnection connection = check.ConnectTo(c.Path, create);
            EXPECT_EQ(connection.layerClassName, QString::fromLatin1(c.Class)) << c.Path.toStdString();
            // The expected flag is derived from the expected class name, so the test also holds
            // the two fields to each other: a layer class is reported exactly when the connection
            // succeeded.
            EXPECT_EQ(connection.Successfull, *c.Class != 0) << c.Path.toStdString();
        }
    }
}

TEST(GisHelper, LayersByNameCaptionAndActiveFlag)
{
    // The stack keeps bare pointers to these layers. They are declared before it and are therefore
    // destroyed after it.
    TGisVectorLayer a(QStringLiteral("Wells")), b(QStringLiteral("Roads")), c(QStringLiteral("Sites"));
    TGisLayerStack stack;
    // This caption differs from the layer's name, so the caption lookup below cannot succeed by
    // comparing names. The other two layers take their names as captions.
    stack.Add(&a, TGisLayerStyle(), QStringLiteral("Wells (1)"));
    stack.Add(&b);
    stack.Add(&c);
    TBareViewer viewer(stack);
    // Names are found whatever their letter case, so "roads" gives "Roads"; the caption lookup
    // below refuses "wells (1)" for "Wells (1)".
    EXPECT_EQ(TGisHelper::getLayerByName(&viewer, QStringLiteral("roads")), &b);
    EXPECT_EQ(TGisHelper::getLayerByName(&viewer, QStringLiteral("Lakes")), nullptr);
    EXPECT_EQ(TGisHelper::getLayerByName(nullptr, QStringLiteral("Roads")), nullptr);
    TGetLayerBy by(&viewer);
    EXPECT_EQ(by.getLayerByName(QStringLiteral("Sites")), &c);
    EXPECT_EQ(by.getLayerByCaption(QStringLiteral("Wells (1)"))->Layer, &a);
    EXPECT_EQ(by.getLayerByCaption(QStringLiteral("wells (1)")), nullptr);
    // With index 0 switched off, the search goes on upwards and stops at index 1, although index 2
    // is active as well.
    stack.At(0).Active = false;
    EXPECT_EQ(by.GetActiveLayer()->Layer, &b);
    // None active: the last is made active.
    for (int i = 0; i < stack.Count(); ++i)
        stack.At(i).Active = false;
    // The lookup is not a pure query here: it sets the flag of the last entry, which the next line
    // reads back. Asking again would then find that entry as an ordinary active layer.
    EXPECT_EQ(by.GetActiveLayer()->Layer, &c);
    EXPECT_TRUE(stack.At(2).Active);
    TGisLayerStack empty;
    TBareViewer none(empty);
    EXPECT_EQ(TGetLayerBy(&none).GetActiveLayer(), nullptr);
    EXPECT_EQ(TGetLayerBy(nullptr).GetActiveLayer(), nullptr);
    EXPECT_EQ(TGetLayerBy(nullptr).getLayerByCaption(QStringLiteral("x")), nullptr);

    // 100 pixels cover 100 map units, so one pixel is one unit. X is 1000 + 10 = 1010. Screen Y
    // runs down from the top edge at 2000 + 100 = 2100, which gives 2100 - 20 = 2080.
    viewer.Viewport() = TGisViewport(QSize(100, 100), QRectF(1000, 2000, 100, 100));
    EXPECT_EQ(TGisHelper::GetScreenToMapGisPoint(&viewer, 10, 20), QPointF(1010, 2080));
    EXPECT_EQ(TGisHelper::GetScreenToMapGisPoint(nullptr, 10, 20), QPointF(0, 0));
}

// A square holding a smaller one becomes a square with a hole in one pass
// (area 96, as SpatiaLite measures the written result); the next pass
// changes nothing. Equal squares cut nothing and the passes end.
TEST(GisHelper, RemoveOverlappingsCutsContainedShapesOut)
{
    TGisVectorLayer layer(QStringLiteral("areas"));
    OGRFieldDefn name("NAME", OFTString);
    layer.AddField(name);
    // SetGeometryDirectly hands the geometry to the feature, so it must not be freed here. The
    // returned number is the one by which the feature is looked up later.
    const auto add = [&](const char* Wkt, const char* Name) {
        std::unique_ptr<OGRFeature> feature = layer.NewFeature();
        OGRGeometry* geometry = nullptr;
        OGRGeometryFactory::createFromWkt(Wkt, nullptr, &geometry);
        feature->SetGeometryDirectly(geometry);
        feature->SetField("NAME", Name);
        return layer.AddFeature(std::move(feature));
    };
    const qint64 big = add("POLYGON ((0 0,10 0,10 10,0 10,0 0))", "big");
    const qint64 small = add("POLYGON ((4 4,6 4,6 6,4 6,4 4))", "small");
    EXPECT_EQ(TGisHelper::RemoveOverlappings(layer), 2);
    EXPECT_EQ(layer.FeatureCount(), 2);
    // The cut polygon does not keep its number: the old feature is gone and the result is added as
    // a new one with the old field values. Numbers held from before the call may therefore find
    // nothing.
    EXPECT_EQ(layer.Feature(big), nullptr);
    ASSERT_NE(layer.Feature(small), nullptr);
    const qint64 cut = layer.LastUID();
    ASSERT_NE(layer.Feature(cut), nullptr);
    EXPECT_STREQ(layer.Feature(cut)->GetFieldAsString("NAME"), "big");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cut.shp"));
    ASSERT_EQ(TGisLayerFactory::WriteVector(layer, file), 2);
    // An outside program measures the written file, so an error in the kernel's own geometry code
    // cannot confirm itself. The table is called after the file, "cut", and the area is 10 x 10 -
    // 2 x 2 = 96.
    const ToolResult area =
        RunTool(QStringLiteral("ogrinfo"),
                {QStringLiteral("-dialect"), QStringLiteral("sqlite"), QStringLiteral("-sql"),
                 QStringLiteral("SELECT ST_Area(geometry) AS a FROM cut WHERE NAME = 'big'"), file});
    EXPECT_TRUE(area.Out.contains(QLatin1String("a (Real) = 96")))
        << area.Out.toStdString() << area.Err.toStdString();

    TGisVectorLayer twins(QStringLiteral("twins"));
    twins.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("POLYGON ((0 0,1 0,1 1,0 1,0 0))")));
    twins.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("POLYGON ((0 0,1 0,1 1,0 1,0 0))")));
    EXPECT_EQ(TGisHelper::RemoveOverlappings(twins), 1);
    EXPECT_EQ(twins.FeatureCount(), 2);
    // A layer without shapes still reports one pass, since the pass that finds nothing to do is
    // counted too.
    TGisVectorLayer nothing(QStringLiteral("nothing"));
    EXPECT_EQ(TGisHelper::RemoveOverlappings(nothing), 1);
}

TEST(GisHelper, CheckURLConformName)
{
    // The empty name expects 420 although encoding leaves it unchanged, so comparing a name with
    // its encoded form is not enough. The "ü" is two bytes in UTF-8, C3 and BC, and each is
    // encoded separately.
    const struct {
        const char* Name;
        int Image;
        const char* Encoded;
    } cases[] = {{"MyMap", 364, "MyMap"},         {"Bohrung 1", 420, "Bohrung%201"}, {"", 420, ""},
                 {"a-b_c.d~e", 364, "a-b_c.d~e"}, {"Müll", 420, "M%C3%BCll"},        {"x/y", 420, "x%2Fy"}};
    for (const auto& c : cases) {
        const TURLConformName result = CheckURLConformName(QString::fromUtf8(c.Name));
        EXPECT_EQ(result.ImageIndex, c.Image) << c.Name;
        EXPECT_EQ(result.Encoded, QString::fromLatin1(c.Encoded)) << c.Name;
        if (c.Image == 364)
            EXPECT_TRUE(result.Hint.isEmpty()) << c.Name;
        else
            EXPECT_EQ(result.Hint, GetResString(8430) + QLatin1Char(' ') + QString::fromLatin1(c.Encoded))
                << c.Name;
    }
}
