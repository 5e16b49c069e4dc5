/*
 * Makes a small map of known geometry for the canvas tests. MakeMap composes vector layers in
 * memory, writes them and a generated raster into a temporary folder, opens the files again and
 * stacks the opened layers with their styles, so a test works on layers that come from files. The
 * returned TMap owns the folder, the layers and the stack. The raster and Extent25832 share the
 * same constants, while the shapes have literal coordinates inside that square.
 */
#include "gis/canvas/testsupport/MapCanvasFixture.h"

#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

namespace MapCanvasFixture {

namespace {

// The square runs from 499000 to 501000 east and from 5699000 to 5701000 north. Moving it means
// moving the shapes in MakeMap and PointCoordinates by hand.
constexpr double kLeft = 499000.0;
constexpr double kBottom = 5699000.0;
constexpr double kSide = 2000.0;

std::unique_ptr<TGisVectorLayer> NamedLayer(const QString& Name)
{
    auto layer = std::make_unique<TGisVectorLayer>(Name);
    layer->SetEPSG(25832);
    OGRFieldDefn name("NAME", OFTString);
    name.SetWidth(20);
    layer->AddField(name);
    return layer;
}

// The layer must have a NAME field, as those from NamedLayer do.
void AddNamed(TGisVectorLayer& Layer, const char* Wkt, const char* Name)
{
    std::unique_ptr<OGRFeature> feature = Layer.NewFeature();
    OGRGeometry* geometry = nullptr;
    OGRGeometryFactory::createFromWkt(Wkt, nullptr, &geometry);
    // Hands the geometry over to the feature, which frees it; deleting it here as well would free
    // it twice.
    feature->SetGeometryDirectly(geometry);
    feature->SetField("NAME", Name);
    Layer.AddFeature(std::move(feature));
}

bool WriteRaster(const QString& FileName)
{
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!driver) return false;
    // The unique pointer closes the dataset on return, which flushes the pixels, so the file is
    // complete before MakeMap opens it.
    GDALDatasetUniquePtr dataset(driver->Create(FileName.toUtf8().constData(), 64, 64, 3, GDT_Byte, nullptr));
    if (!dataset) return false;
    // The origin is the top left corner, hence the negative row step. A pixel is 2000 / 64 = 31.25
    // m wide and high, and the far corner falls on (501000, 5699000).
    double transform[6] = {kLeft, kSide / 64, 0, kBottom + kSide, 0, -kSide / 64};
    dataset->SetGeoTransform(transform);
    OGRSpatialReference srs;
    srs.importFromEPSG(25832);
    dataset->SetSpatialRef(&srs);
    // A soft green-to-blue field with a darker square in the middle: a
    // background one can tell apart from the white paper.
    std::vector<GByte> bands[3];
    for (auto& band : bands)
        band.resize(64 * 64);
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            // Pixels 24 to 39 both ways, on the map 499750 to 500250 east and 5699750 to 5700250
            // north.
            const bool middle = row >= 24 && row < 40 && column >= 24 && column < 40;
            const size_t i = size_t(row) * 64 + size_t(column);
            bands[0][i] = GByte(middle ? 150 : 200);
            // Integer halves keep the field within a byte: green falls from 230 to 199, and blue
            // rises from 200 to 231. The square is darker than that in all three bands.
            bands[1][i] = GByte(middle ? 190 : 230 - row / 2);
            bands[2][i] = GByte(middle ? 170 : 200 + column / 2);
        }
    }
    for (int b = 0; b < 3; ++b) {
        // GDAL counts bands from 1; the two zeros at the end mean tightly packed values.
        if (dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, 64, 64, bands[b].data(), 64, 64, GDT_Byte,
                                                    0, 0) != CE_None)
            return false;
    }
    return true;
}

}  // namespace

// MakeMap writes the point layer from this list and pairs it by index with its four names. A
// further point needs a name there and a higher count in the WriteVector check.
const std::vector<QPointF>& PointCoordinates()
{
    static const std::vector<QPointF> points{
        {499300, 5699350}, {499650, 5700600}, {500400, 5700900}, {500700, 5699400}};
    return points;
}

QRectF Extent25832()
{
    return {kLeft, kBottom, kSide, kSide};
}

std::unique_ptr<TMap> MakeMap()
{
    EnsureGisKernel();
    auto map = std::make_unique<TMap>();
    if (!map->Folder.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return nullptr;
    }
    map->PolygonFile = map->Folder.filePath(QStringLiteral("polygons.shp"));
    map->LineFile = map->Folder.filePath(QStringLiteral("lines.shp"));
    map->PointFile = map->Folder.filePath(QStringLiteral("points.shp"));
    map->RasterFile = map->Folder.filePath(QStringLiteral("background.tif"));

    auto polygons = NamedLayer(QStringLiteral("polygons"));
    AddNamed(*polygons,
             "POLYGON ((499200 5700200,499900 5700200,499900 5700800,499200 5700800,499200 5700200))",
             "Field A");
    // The second ring is a hole around the middle of the first, so the centre of the bounding box,
    // (500450, 5699550), is not inside the polygon.
    AddNamed(*polygons,
             "POLYGON ((500100 5699200,500800 5699200,500800 5699900,500100 5699900,500100 5699200),"
             "(500300 5699400,500600 5699400,500600 5699700,500300 5699700,500300 5699400))",
             "Ring B");
    AddNamed(*polygons, "POLYGON ((500200 5700300,500700 5700300,500450 5700750,500200 5700300))", "Tri C");
    auto lines = NamedLayer(QStringLiteral("lines"));
    AddNamed(*lines, "LINESTRING (499100 5699100,499800 5699900,500900 5700100)", "Road 1");
    AddNamed(*lines, "LINESTRING (499100 5700950,500000 5700450,500950 5700950)", "Creek");
    auto points = NamedLayer(QStringLiteral("points"));
    const char* names[] = {"B1", "B2", "B3", "B4"};
    for (size_t i = 0; i < PointCoordinates().size(); ++i) {
        const QPointF& p = PointCoordinates()[i];
        // The fixed format writes plain decimals where the default for a double would switch to an
        // exponent at this size.
        const QByteArray wkt =
            QStringLiteral("POINT (%1 %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1).toLatin1();
        AddNamed(*points, wkt.constData(), names[i]);
    }
    // The numbers are the features added above and must change with them. The first failure skips
    // the remaining writes.
    if (TGisLayerFactory::WriteVector(*polygons, map->PolygonFile) != 3 ||
        TGisLayerFactory::WriteVector(*lines, map->LineFile) != 2 ||
        TGisLayerFactory::WriteVector(*points, map->PointFile) != 4 || !WriteRaster(map->RasterFile)) {
        ADD_FAILURE() << "the fixture's files were not written";
        return nullptr;
    }
    map->Polygons = TGisLayerFactory::OpenVector(map->PolygonFile);
    map->Lines = TGisLayerFactory::OpenVector(map->LineFile);
    map->Points = TGisLayerFactory::OpenVector(map->PointFile);
    map->Raster = TGisLayerFactory::OpenRaster(map->RasterFile);
    if (!map->Polygons || !map->Lines || !map->Points || !map->Raster) {
        ADD_FAILURE() << "the fixture's files do not open";
        return nullptr;
    }
    // The stack is given plain pointers while TMap keeps the ownership. Its members go in reverse
    // order: first the stack, then the layers, and last the folder with the files.
    map->Stack.Add(map->Raster.get());
    map->Stack.Add(map->Polygons.get(), TGisLayerStyle::Parse(QStringLiteral(
                                            "[polygons]\nArea.Color=200:120:60:160\n"
                                            "Area.OutlineColor=$402000\nArea.OutlineWidth=1.5\n"
                                            "Label.Field=NAME\nLabel.Size=11\nLabel.OutlineWidth=1\n")));
    map->Stack.Add(map->Lines.get(),
                   TGisLayerStyle::Parse(QStringLiteral("Line.Color=NAVY\nLine.Width=2\n")));
    // $0000FF has red in the low byte, the same red that kPointColor writes as 0xFF0000; change
    // the two together.
    map->Stack.Add(map->Points.get(), TGisLayerStyle::Parse(QStringLiteral(
                                          "Marker.Style=Circle\nMarker.Size=9\nMarker.Color=$0000FF\n"
                                          "Marker.OutlineWidth=0\nLabel.Field=NAME\nLabel.Size=10\n")));
    return map;
}

}  // namespace MapCanvasFixture
