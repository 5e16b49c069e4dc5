/*
 * Takes small tables through the converter into vector layers, writes layers to files and reads
 * them back with ogrinfo, gdalinfo or the kernel itself. Most tests share a fixture that fills a
 * new table of five records before each test and makes a layer from it on request. The save dialog
 * and the online server are set through free functions and outlive the converter under test, so a
 * test that sets one has to take it back. The last tests need no table: they check how the online
 * answer is parsed and how a viewer is drawn into an image.
 */
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TEGISFormatConverter.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

using namespace KernelTest;

namespace {

// A location table of five records in ETRS89 / UTM 32N, with the fields a
// location register has and the geometry text the export must leave out.
class Converter : public KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        // The order of the columns is part of the tests: the shapefile round trip reads this table
        // by index, from 0 for INVID to 6 for YCOORD. A new column belongs at the end, or those
        // indexes have to move with it.
        table = MakeTable({{"INVID", "C", 20, 0},
                           {"NAME", "C", 40, 0},
                           {"DEPTH", "N", 5, 0},
                           {"ELEV", "N", 10, 3},
                           {"DRILLED", "D", 10, 0},
                           {"XCOORD", "N", 12, 3},
                           {"YCOORD", "N", 12, 3},
                           {"EPSG", "N", 6, 0},
                           {"GEOWKT", "C", 200, 0}});
        // The one row with a geometry text, so that a GEOWKT column carried into an export would
        // have content.
        AddRow(*table, {"B1", "Kassel 1", "12", "154.250", "17.05.2024", "533000.125", "5684000.5", "25832",
                        "POINT (1 2)"});
        AddRow(*table, {"B2", "Kassel 2", "7", "160.5", "18.05.2024", "533100", "5684100", "25832", nullptr});
        // The awkward values are spread over the rows: here an apostrophe and a missing date, in
        // B4 a letter outside ASCII and a negative elevation, in B5 a leap day and zeros, which
        // must not turn into nulls.
        AddRow(*table, {"B3", "O'Brien", "30", "98.125", nullptr, "533200", "5684050", "25832", nullptr});
        AddRow(*table,
               {"B4", "Fulda \u00e4", "5", "-2", "01.01.2000", "550000", "5600000", "25832", nullptr});
        AddRow(*table,
               {"B5", "Kassel 5", "0", "0", "29.02.2024", "533500.75", "5684800.25", "25832", nullptr});
    }

    // The layer of the table as a query layer builds it: its structure, its
    // points and each record's fields.
    std::unique_ptr<TGisVectorLayer> LocationLayer()
    {
        auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("locations"));
        layer->SetEPSG(25832);
        TEGISFormatConverter converter;
        // The structure comes first: the features take their fields from the layer's definition,
        // and the event below writes into those fields while the points are being added.
        converter.CreateStructureFromTable(*table, *layer);
        converter.OnShapeAdded = [&](const TYClass_Record& Record, OGRFeature& Shape) {
            converter.CopyRecordFieldsToShape(Record, *table->FieldDefs(), Shape);
        };
        // The field names go in as code, Y, X, with the Y field before the X field. Swapping the
        // last two would still give five points, but mirrored ones, which the coordinate checks of
        // the round trip would catch.
        EXPECT_EQ(converter.AddPointsToLayer(*table, *layer, QStringLiteral("EPSG"), QStringLiteral("YCOORD"),
                                             QStringLiteral("XCOORD")),
                  5);
        EXPECT_TRUE(converter.Errors().isEmpty()) << converter.Errors().join(QLatin1Char('\n')).toStdString();
        return layer;
    }

    static QString OgrSummary(const QString& File)
    {
        // Opens the file read-only and lists the fields, system and feature count of its layers
        // without the single features. A failed run is reported with the tool's error text, and
        // the caller's own checks then fail on whatever output there was.
        const ToolResult r = RunTool(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"),
                                                                 QStringLiteral("-so"), File});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        return r.Out;
    }

    QuarvoPtr<TYClass_Table> table;
};

TEST_F(Converter, ExportedFilesReadBackByOgrinfoWithTheTablesFields)
{
    // One layer serves all the formats in turn, so an export that changed its source would show in
    // the formats after it.
    std::unique_ptr<TGisVectorLayer> layer = LocationLayer();
    // What each format keeps of the fields: widths and decimals where it has
    // them; KML keeps no dates and always lies in WGS 84; MIF names the
    // system by its parameters, not by a code.
    const struct {
        const char* Name;
        int FilterID;  // 0: the map cache's GeoPackage
        // Both lists are matched as substrings of the summary. "ELEV: Real" therefore also accepts
        // "ELEV: Real (10.3)"; where width and decimals matter, the entry has to spell them out.
        QStringList Fields;
        QStringList Crs;
    } formats[] = {
        {"export.shp",
         1152,
         {"INVID: String (20.0)", "DEPTH: Integer (5.0)", "ELEV: Real (10.3)", "DRILLED: Date (10.0)"},
         {"ID[\"EPSG\",25832]"}},
        {"cache.db",
         0,
         {"INVID: String (20.0)", "DEPTH: Integer", "ELEV: Real", "DRILLED: Date"},
         {"ID[\"EPSG\",25832]"}},
        {"export.json",
         1156,
         {"INVID: String", "DEPTH: Integer", "ELEV: Real", "DRILLED: Date"},
         {"ID[\"EPSG\",25832]"}},
        {"export.kml",
         1105,
         {"INVID: String", "DEPTH: Integer", "ELEV: Real", "DRILLED: String"},
         {"ID[\"EPSG\",4326]"}},
        {"export.mif",
         1154,
         {"INVID: String (20.0)", "DEPTH: Integer", "ELEV: Real (10.3)", "DRILLED: Date (10.0)"},
         {"European Terrestrial Reference System 1989", "\"Longitude of natural origin\",9,",
          "\"Scale factor at natural origin\",0.9996,", "\"False easting\",500000,"}},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.Name);
        QString file = Path(QString::fromLatin1(f.Name));
        // With 0 as the last argument the shapefile and the JSON keep the layer's own 25832, which
        // the expected systems above rely on.
        if (f.FilterID)
            ASSERT_EQ(ExportLayerToFile(*layer, f.FilterID, file, 0), 1);
        else
            ASSERT_EQ(ExportLayerToSQLite(QStringLiteral("17"), *layer, {}, file), 1);
        const QString summary = OgrSummary(file);
        EXPECT_TRUE(summary.contains(QLatin1String("Feature Count: 5"))) << summary.toStdString();
        for (const QString& field : f.Fields)
            EXPECT_TRUE(summary.contains(field)) << field.toStdString() << "\n" << summary.toStdString();
        for (const QString& crs : f.Crs)
            EXPECT_TRUE(summary.contains(crs)) << crs.toStdString() << "\n" << summary.toStdString();
        EXPECT_FALSE(summary.contains(QLatin1String("GEOWKT")));
    }
    // The cache's layer is named after its ID.
    EXPECT_TRUE(OgrSummary(Path(QStringLiteral("cache.db"))).contains(QLatin1String("Layer name: L_17")));
}

TEST_F(Converter, AShapefileComesBackAsATableWithCoordinatesFirst)
{
    std::unique_ptr<TGisVectorLayer> layer = LocationLayer();
    QString file = Path(QStringLiteral("locations.shp"));
    ASSERT_EQ(ExportLayerToFile(*layer, 1152, file, 0), 1);
    QuarvoPtr<TYClass_Table> back = TY_Quarvo::CreateRoot<TYClass_Table>();
    TEGISFormatConverter converter;
    ASSERT_TRUE(converter.GISFileToTable(file, *back));
    const TYClass_FieldDefs* fields = back->FieldDefs();
    ASSERT_GE(fields->Count(), 2);
    // Reading puts the point's coordinates in front, so X and Y are values 0 and 1 here, against 5
    // and 6 in the original table.
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("XCOORD"));
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("YCOORD"));
    ASSERT_EQ(back->GetRecordCount(), 5);
    // Found by name because the columns have moved against the original; the comparison below
    // pairs these indexes with the fixed ones of the fixture's table.
    const int invid = back->FindFieldIndex(QStringLiteral("INVID"));
    const int name = back->FindFieldIndex(QStringLiteral("NAME"));
    const int depth = back->FindFieldIndex(QStringLiteral("DEPTH"));
    const int elev = back->FindFieldIndex(QStringLiteral("ELEV"));
    const int drilled = back->FindFieldIndex(QStringLiteral("DRILLED"));
    // Fatal on purpose: a field that is not found has a negative index, and the lines below would
    // read with it.
    ASSERT_TRUE(invid >= 0 && name >= 0 && depth >= 0 && elev >= 0 && drilled >= 0);
    EXPECT_EQ(fields->Field(drilled)->FieldTypeType(), quarft_Date);
    EXPECT_EQ(fields->Field(depth)->FieldTypeType(), quarft_Int);
    // Record i is compared with record i, so the file has to keep the order of the table as well
    // as its values. B3 has no date, and its empty date has to come back equal too.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TYClass_Record* original = table->GetRecord(i);
        const TYClass_Record* read = back->GetRecord(i);
        EXPECT_NEAR(read->GetValueReal(0), original->GetValueReal(5), 1e-6);
        EXPECT_NEAR(read->GetValueReal(1), original->GetValueReal(6), 1e-6);
        EXPECT_EQ(read->GetValue(invid), original->GetValue(0));
        EXPECT_EQ(read->GetValue(name), original->GetValue(1));
        EXPECT_EQ(read->GetValueInt(depth), original->GetValueInt(2));
        EXPECT_NEAR(read->GetValueReal(elev), original->GetValueReal(3), 1e-9);
        EXPECT_EQ(read->GetValueDate(drilled), original->GetValueDate(4));
    }
}

TEST_F(Converter, AGridWrittenAsGeoTIFFHasItsGeoreferenceAndNoData)
{
    TGisGridLayer grid(4, 3, QStringLiteral("grid"));
    // 400 by 300 metres over 4 columns and 3 rows makes square cells of 100 metres, the cell size
    // expected in the geotransform below.
    grid.SetExtent(QRectF(QPointF(500000, 5600000), QPointF(500400, 5600300)));
    grid.SetEPSG(25832);
    grid.SetNoData(-9999);
    // The value names its cell: column 2 of row 1 holds 12. Were column and row mixed up on the
    // way, the read at the end would find 21.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetValue(c, r, float(r * 10 + c));
    grid.SetValue(3, 2, -9999);
    // Given without an extension: the export takes the name by reference, adds the one that
    // belongs to the filter and hands the full name back, which the tool then opens.
    QString file = Path(QStringLiteral("grid"));
    ASSERT_EQ(ExportLayerToFile(grid, 1145, file, 0), 1);
    EXPECT_EQ(file, Path(QStringLiteral("grid.tif")));
    const ToolResult r = RunTool(QStringLiteral("gdalinfo"), {QStringLiteral("-json"), file});
    const QJsonObject info = QJsonDocument::fromJson(r.Out.toUtf8()).object();
    const QJsonArray gt = info.value(QStringLiteral("geoTransform")).toArray();
    // If the tool fails or prints no JSON, the array is empty and the test stops here instead of
    // comparing missing numbers.
    ASSERT_EQ(gt.size(), 6);
    // In GDAL's order: left edge, cell width, rotation, top edge, rotation, cell height. The
    // origin is the upper left corner, so the Y value is the extent's larger one, 5600300, and the
    // rows step down by -100.
    const double expected[] = {500000, 100, 0, 5600300, 0, -100};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(gt[i].toDouble(), expected[i]) << i;
    EXPECT_TRUE(info.value(QStringLiteral("coordinateSystem"))
                    .toObject()
                    .value(QStringLiteral("wkt"))
                    .toString()
                    .contains(QLatin1String("ID[\"EPSG\",25832]")));
    EXPECT_EQ(info.value(QStringLiteral("bands"))
                  .toArray()[0]
                  .toObject()
                  .value(QStringLiteral("noDataValue"))
                  .toDouble(),
              -9999);

    // Read again through the kernel: the values and the no-data value.
    std::unique_ptr<TGisGridLayer> back = TGisGridLayer::LoadFromFile(file);
    EXPECT_EQ(back->Columns(), 4);
    EXPECT_EQ(back->Value(2, 1), 12.0f);
    // A file without a no-data value gives 0 here and fails the comparison, instead of reading an
    // empty optional.
    EXPECT_EQ(back->NoData().value_or(0), -9999);
    EXPECT_EQ(back->EPSG(), 25832);
}

TEST_F(Converter, BadFilesGiveAMessageNamingThemAndNoLayer)
{
    TEGISFormatConverter converter;
    // One target for all the bad files: the two counts at the end then show that no failed read
    // left anything behind, whichever it was.
    QuarvoPtr<TYClass_Table> target = TY_Quarvo::CreateRoot<TYClass_Table>();
    const auto linesOf = [&](const QString& File) {
        return QuarvoErrorLinesOf([&] { converter.GISFileToTable(File, *target); }).join(QLatin1Char('\n'));
    };
    // Missing.
    EXPECT_TRUE(linesOf(Path(QStringLiteral("none.shp"))).contains(QLatin1String("does not exist")));
    // Not a GIS file.
    QFile junk(Path(QStringLiteral("junk.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{ this is no json");
    // Closed before it is read, so that the text has left the buffer and is in the file.
    junk.close();
    EXPECT_TRUE(linesOf(junk.fileName()).contains(junk.fileName()));
    // A broken geometry.
    const QString broken = Fixture(QStringLiteral("broken-geometry.geojson"));
    const QString brokenLines = linesOf(broken);
    EXPECT_TRUE(brokenLines.contains(broken)) << brokenLines.toStdString();
    EXPECT_TRUE(brokenLines.contains(QLatin1String("object 2"))) << brokenLines.toStdString();
    // Truncated shapefiles: without the attributes, without the index.
    std::unique_ptr<TGisVectorLayer> layer = LocationLayer();
    for (const char* part : {"dbf", "shx"}) {
        SCOPED_TRACE(part);
        // A file of its own for each missing part, so that the second round starts from a complete
        // set and lacks just one piece.
        QString file = Path(QStringLiteral("cut_%1.shp").arg(QLatin1String(part)));
        ASSERT_EQ(ExportLayerToFile(*layer, 1152, file, 0), 1);
        // Cuts the last three letters and puts the part's in their place: cut_dbf.shp loses
        // cut_dbf.dbf. The message has to name both the .shp that was asked for and the part that
        // is gone.
        ASSERT_TRUE(QFile::remove(file.left(file.size() - 3) + QLatin1String(part)));
        const QString lines = linesOf(file);
        EXPECT_TRUE(lines.contains(file)) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QLatin1String(".") + QLatin1String(part))) << lines.toStdString();
    }
    // None of them left a field or a record.
    EXPECT_EQ(target->FieldDefs()->Count(), 0);
    EXPECT_EQ(target->GetRecordCount(), 0);
}

TEST_F(Converter, AMissingCoordinateFieldRaisesBeforeAnyShape)
{
    TGisVectorLayer layer(QStringLiteral("Bohrungen"));
    TEGISFormatConverter converter;
    int added = 0;
    converter.OnShapeAdded = [&](const TYClass_Record&, OGRFeature&) { ++added; };
    // The code and X fields exist here, so the message can be about the Y field alone. It names
    // the layer too, which is why the layer has a name.
    const QStringList noY = QuarvoErrorLinesOf([&] {
        converter.AddPointsToLayer(*table, layer, QStringLiteral("EPSG"), QStringLiteral("HOCH"),
                                   QStringLiteral("XCOORD"));
    });
    ASSERT_FALSE(noY.isEmpty());
    EXPECT_EQ(noY[0], QStringLiteral("The Layer Bohrungen does not contain the field HOCH"));
    // Now the X field is the missing one. The name of the code field is empty, and that must not
    // be what the message is about.
    const QStringList noX = QuarvoErrorLinesOf([&] {
        converter.AddPointsToLayer(*table, layer, QString(), QStringLiteral("YCOORD"),
                                   QStringLiteral("RECHTS"));
    });
    ASSERT_FALSE(noX.isEmpty());
    EXPECT_TRUE(noX[0].endsWith(QLatin1String("RECHTS")));
    EXPECT_EQ(layer.FeatureCount(), 0);
    EXPECT_EQ(added, 0);
}

TEST_F(Converter, RecordPointsAreConvertedOnlyForCodesAboveOne)
{
    QuarvoPtr<TYClass_Table> mixed =
        MakeTable({{"INVID", "C", 10, 0}, {"X", "N", 12, 3}, {"Y", "N", 12, 3}, {"EPSG", "N", 6, 0}});
    AddRow(*mixed, {"A", "3500000", "5600000", "31467"});
    AddRow(*mixed, {"B", "500000", "5600000", "0"});
    AddRow(*mixed, {"C", "500000", "5600000", "1"});
    AddRow(*mixed, {"D", "9.5", "51", "4326"});
    // E has no X and makes no shape, so six records give five features. The features are numbered
    // without a gap: A, B, C, D and F are 1 to 5, and F does not keep the 6 of its row.
    AddRow(*mixed, {"E", nullptr, "5600000", "31467"});
    AddRow(*mixed, {"F", "500000", "5600000", "25832"});

    // The caller's event: called for A, D and F only.
    {
        TGisVectorLayer layer;
        TEGISFormatConverter converter;
        QList<int> codes;
        // The event changes X in place. Adding 1 makes its effect visible: A moves from 3500000 to
        // 3500001, while B with code 0 stays at 500000.
        converter.OnShapeTransformCoordinate = [&](double& X, double&, int Code) {
            codes << Code;
            X += 1;
        };
        EXPECT_EQ(converter.AddPointsToLayer(*mixed, layer, QStringLiteral("EPSG"), QStringLiteral("Y"),
                                             QStringLiteral("X")),
                  5);
        EXPECT_EQ(codes, (QList<int>{31467, 4326, 25832}));
        EXPECT_EQ(static_cast<OGRPoint*>(layer.Feature(2)->GetGeometryRef())->getX(), 500000);
        EXPECT_EQ(static_cast<OGRPoint*>(layer.Feature(1)->GetGeometryRef())->getX(), 3500001);
    }
    // The converter's own conversion, one batch per code: the same points as
    // one conversion each.
    {
        TGisVectorLayer layer;
        layer.SetEPSG(25832);
        TEGISFormatConverter converter;
        converter.TransformToEPSG = 25832;
        // Grouping the conversion by code must not group the shapes: the event has to come in the
        // order of the records, although A, D and F belong to three different codes.
        QStringList order;
        converter.OnShapeAdded = [&](const TYClass_Record& Record, OGRFeature&) {
            order << Record.GetValue(0);
        };
        EXPECT_EQ(converter.AddPointsToLayer(*mixed, layer, QStringLiteral("EPSG"), QStringLiteral("Y"),
                                             QStringLiteral("X")),
                  5);
        EXPECT_EQ(order, (QStringList{"A", "B", "C", "D", "F"}));
        // Features 1 and 4 are the records A and D, the two that really move; F already lies in
        // the target system.
        const struct {
            qint64 UID;
            int Code;
            QPointF Point;
        } expected[] = {{1, 31467, {3500000, 5600000}}, {4, 4326, {9.5, 51}}};
        for (const auto& e : expected) {
            // The reference is a conversion of the single point by the same converter, so this
            // checks that the batch hands each result to the right feature, not how exact the
            // projection is.
            const std::optional<QPointF> one = converter.CoordConvert2D(e.Code, 25832, e.Point);
            const auto* point = static_cast<OGRPoint*>(layer.Feature(e.UID)->GetGeometryRef());
            EXPECT_NEAR(point->getX(), one->x(), 1e-6);
            EXPECT_NEAR(point->getY(), one->y(), 1e-6);
        }
        // Codes 0 and 1: as they were.
        EXPECT_EQ(static_cast<OGRPoint*>(layer.Feature(2)->GetGeometryRef())->getX(), 500000);
        EXPECT_EQ(static_cast<OGRPoint*>(layer.Feature(3)->GetGeometryRef())->getX(), 500000);
    }
}

// Has a link for B2 and none for other records, so one test sees both the filled fields and the
// ones left null. The test finds "open" in %RUZA_WebAction and the address in %RUZA_URL.
class FakeObjectLink : public IGisMapObjectLink {
public:
    std::optional<TGisPortalLink> LinkFor(const TYClass_Record& Record,
                                          const TYClass_FieldDefs&) const override
    {
        if (Record.GetValue(0) != QLatin1String("B2")) return std::nullopt;
        return TGisPortalLink{QStringLiteral("open"), QStringLiteral("https://example.org/b2"),
                              QStringLiteral("B2")};
    }
};

TEST_F(Converter, AMapObjectLinkFillsThePortalFields)
{
    // The layer starts without fields and no structure is made from the table, so the three fields
    // found below were added by the call itself.
    TGisVectorLayer layer;
    TEGISFormatConverter converter;
    const FakeObjectLink link;
    converter.AddPointsToLayer(*table, layer, &link, QStringLiteral("INVID"), QString(),
                               QStringLiteral("YCOORD"), QStringLiteral("XCOORD"));
    const int url = layer.FindField(QStringLiteral("%RUZA_URL"));
    const int href = layer.FindField(QStringLiteral("%RUZA_HREF"));
    const int action = layer.FindField(QStringLiteral("%RUZA_WebAction"));
    ASSERT_TRUE(url >= 0 && href >= 0 && action >= 0);
    EXPECT_EQ(layer.Field(url)->GetWidth(), 255);
    EXPECT_EQ(layer.Field(action)->GetWidth(), 50);
    EXPECT_STREQ(layer.Feature(2)->GetFieldAsString(url), "https://example.org/b2");
    EXPECT_STREQ(layer.Feature(2)->GetFieldAsString(action), "open");
    EXPECT_FALSE(layer.Feature(1)->IsFieldSetAndNotNull(url));
}

TEST_F(Converter, ObjectsFromWKTAreConvertedAndTheirFieldsWrittenAsTheyAre)
{
    QuarvoPtr<TYClass_Table> objects = MakeTable({{"INVID", "C", 10, 0},
                                                  {"DEPTH", "N", 5, 0},
                                                  {"DRILLED", "D", 10, 0},
                                                  {"EPSG", "N", 6, 0},
                                                  {"GEOWKT", "C", 250, 0}});
    AddRow(*objects, {"W1", "12", "17.05.2024", "31467",
                      "POLYGON ((3500000 5600000, 3500100 5600000, 3500100 5600100, 3500000 5600000))"});
    // The depth is a word in a numeric field. The geometry is good, so the object still counts as
    // added, with this one field left null.
    AddRow(*objects, {"W2", "many", "18.05.2024", "4326", "POINT (9.5 51)"});
    // The text breaks off inside the ring. Together with W4, which has no geometry at all, this
    // makes two objects of the four records.
    AddRow(*objects, {"W3", "3", nullptr, "4326", "POLYGON ((1 2"});
    AddRow(*objects, {"W4", "4", nullptr, "25832", nullptr});
    // The layer is set up by hand, without the EPSG column. The checks below use its own indexes:
    // 1 for DEPTH, 2 for DRILLED, 3 for GEOWKT.
    TGisVectorLayer layer;
    layer.AddField(QStringLiteral("INVID"), OFTString, 10);
    layer.AddField(QStringLiteral("DEPTH"), OFTInteger, 5);
    layer.AddField(QStringLiteral("DRILLED"), OFTDate);
    layer.AddField(QStringLiteral("GEOWKT"), OFTString, 250);
    TEGISFormatConverter converter;
    // The last argument is the index of the geometry text in the table, 4, not the 3 that GEOWKT
    // has in the layer. The target code is also entered as the layer's system, as the next check
    // shows.
    EXPECT_EQ(converter.AddObjectsToLayer(*objects, layer, 25832, QStringLiteral("INVID"),
                                          QStringLiteral("EPSG"), 4),
              2);
    EXPECT_EQ(layer.EPSG(), 25832);
    // The polygon's first vertex as a conversion of the point alone.
    const QPointF first = *converter.CoordConvert2D(31467, 25832, QPointF(3500000, 5600000));
    const auto* ring = static_cast<OGRPolygon*>(layer.Feature(1)->GetGeometryRef())->getExteriorRing();
    EXPECT_NEAR(ring->getX(0), first.x(), 1e-6);
    EXPECT_NEAR(ring->getY(0), first.y(), 1e-6);
    // A date as a date, the geometry text not as an attribute.
    int y = 0, m = 0, d = 0, h, mi, tz;
    float s;
    ASSERT_TRUE(layer.Feature(1)->GetFieldAsDateTime(2, &y, &m, &d, &h, &mi, &s, &tz));
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 5, 17));
    EXPECT_FALSE(layer.Feature(1)->IsFieldSetAndNotNull(3));
    EXPECT_EQ(layer.Feature(1)->GetFieldAsInteger(1), 12);
    // "many" is no integer: reported with the object, the rest written.
    EXPECT_FALSE(layer.Feature(2)->IsFieldSetAndNotNull(1));
    EXPECT_TRUE(layer.Feature(2)->IsFieldSetAndNotNull(2));
    const QString errors = converter.Errors().join(QLatin1Char('\n'));
    EXPECT_TRUE(errors.contains(QLatin1String("INVID=W2"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QLatin1String("DEPTH=many"))) << errors.toStdString();
    // The broken text of W3 is reported too; W4 has none.
    EXPECT_TRUE(errors.contains(QLatin1String("INVID=W3"))) << errors.toStdString();
    // A record without a geometry text is passed over in silence; it is not an error like the
    // broken text of W3.
    EXPECT_FALSE(errors.contains(QLatin1String("W4")));
}

TEST_F(Converter, ExportsFollowTheirFilterAndLeaveNoSideFile)
{
    std::unique_ptr<TGisVectorLayer> layer = LocationLayer();
    TEGISFormatConverter converter;
    QString name = Path(QStringLiteral("x.shp"));
    // An unknown filter number gives 0 and raises nothing, unlike a known filter that does not
    // suit the layer, at the end of this test.
    EXPECT_EQ(converter.ExportLayerByFilter(*layer, 4711, 0, name), 0);
    EXPECT_FALSE(QFile::exists(name));
    // No file name and no dialog, or a cancelled one: nothing.
    QString empty;
    EXPECT_EQ(converter.ExportLayerByFilter(*layer, 1152, 0, empty), 0);
    QString asked;
    // Returning false stands for a cancelled dialog. The filter text and the key are recorded to
    // show what the dialog is asked with.
    SetGisSaveDialog([&](const QString& Filter, QString& FileName, const QString& Key) {
        asked = Filter + QLatin1Char('/') + Key;
        Q_UNUSED(FileName);
        return false;
    });
    EXPECT_EQ(converter.ExportLayerByFilter(*layer, 1152, 0, empty), 0);
    EXPECT_EQ(asked, QStringLiteral("Shape (*.shp;)|*.shp/ExportMapLayer"));
    // The dialog's name without the extension gets it.
    SetGisSaveDialog([&](const QString&, QString& FileName, const QString&) {
        FileName = Path(QStringLiteral("chosen"));
        return true;
    });
    QString chosen;
    // The empty name brings up the dialog, and its answer comes back through the same variable
    // with the extension of the filter: "chosen" becomes "chosen.json".
    EXPECT_EQ(converter.ExportLayerByFilter(*layer, 1156, 4326, chosen), 1);
    // The function set above refers to this test's fixture and would outlive it. A fatal check
    // placed before this line would leave the test early and the dialog in place.
    SetGisSaveDialog({});
    EXPECT_EQ(chosen, Path(QStringLiteral("chosen.json")));
    // Written in the system asked for.
    EXPECT_TRUE(OgrSummary(chosen).contains(QLatin1String("ID[\"EPSG\",4326]")));
    // An attribute side file left beside an export goes.
    QString shp = Path(QStringLiteral("side.shp"));
    // The side file has the whole name plus its own ending, side.shp.fld and not side.fld.
    QFile side(shp + QStringLiteral(".fld"));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    side.close();
    EXPECT_EQ(ExportLayerToFile(*layer, 1152, shp, 0), 1);
    EXPECT_FALSE(QFile::exists(shp + QStringLiteral(".fld")));
    // A pixel filter for a vector layer is an error, not a file.
    QString tif = Path(QStringLiteral("v.tif"));
    // 1145 is the filter that wrote the GeoTIFF from a grid above. The layer here has no pixels,
    // so the call has to raise, and before it has created the file.
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { converter.ExportLayerByFilter(*layer, 1145, 0, tif); }).isEmpty());
    EXPECT_FALSE(QFile::exists(tif));
}

TEST_F(Converter, ATableBecomesAPointShapefileWithItsFields)
{
    TEGISFormatConverter converter;
    const QString file = Path(QStringLiteral("table.shp"));
    // The memory kind has no file to write: the call returns false and leaves the path untouched,
    // so the next call starts without a file.
    EXPECT_FALSE(converter.DoConvertion(*table, TEGISFormatConverter::fd_MemoryVector, file,
                                        QStringLiteral("YCOORD"), QStringLiteral("XCOORD")));
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(converter.DoConvertion(*table, TEGISFormatConverter::fd_PointShape, file,
                                       QStringLiteral("YCOORD"), QStringLiteral("XCOORD")));
    const QString summary = OgrSummary(file);
    EXPECT_TRUE(summary.contains(QLatin1String("Geometry: Point")));
    EXPECT_TRUE(summary.contains(QLatin1String("Feature Count: 5")));
    EXPECT_TRUE(summary.contains(QLatin1String("NAME: String (40.0)")));
    // Picks B3 through its attribute and so checks in one query that the apostrophe survived and
    // that name and point still belong to the same record.
    const ToolResult one = RunTool(QStringLiteral("ogrinfo"),
                                   {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-q"), file,
                                    QStringLiteral("-where"), QStringLiteral("INVID = 'B3'")});
    EXPECT_TRUE(one.Out.contains(QStringLiteral("NAME (String) = O'Brien"))) << one.Out.toStdString();
    EXPECT_TRUE(one.Out.contains(QLatin1String("POINT (533200 5684050)"))) << one.Out.toStdString();
}

TEST_F(Converter, TablePrefixesGoUnlessTwoFieldsWouldMeet)
{
    TGisVectorLayer layer;
    layer.AddField(QStringLiteral("LOC.INVID"), OFTString, 20);
    // Two prefixes in one name: the cut has to be at the last dot, since a cut at the first would
    // leave LOC.DEPTH.
    layer.AddField(QStringLiteral("db.LOC.DEPTH"), OFTReal, 10, 2);
    layer.AddField(QStringLiteral("A.NAME"), OFTString, 30);
    layer.AddField(QStringLiteral("B.NAME"), OFTString, 30);
    TEGISFormatConverter::StripLayerFieldTablePrefixes(layer);
    EXPECT_EQ(layer.FieldName(0), QStringLiteral("INVID"));
    EXPECT_EQ(layer.FieldName(1), QStringLiteral("DEPTH"));
    // A renamed field keeps its definition; only the name may change, not the width or the
    // decimals.
    EXPECT_EQ(layer.Field(1)->GetWidth(), 10);
    EXPECT_EQ(layer.Field(1)->GetPrecision(), 2);
    // The first of two fields of one name takes it, the second keeps its prefix.
    EXPECT_EQ(layer.FieldName(2), QStringLiteral("NAME"));
    EXPECT_EQ(layer.FieldName(3), QStringLiteral("B.NAME"));
}

TEST_F(Converter, AreasOfUseValidateOrSayTheyCannot)
{
    TEGISFormatConverter converter;
    const std::optional<QRectF> gk3 = converter.EPSGBoundings_GetExtent(31467);
    ASSERT_TRUE(gk3);
    // The area is in degrees although the system itself is in metres. QRectF has its top at the
    // smaller Y, so top is the southern edge, 47.27, and bottom the northern one, 55.09.
    EXPECT_NEAR(gk3->left(), 7.5, 0.01);
    EXPECT_NEAR(gk3->top(), 47.27, 0.01);
    EXPECT_NEAR(gk3->right(), 10.51, 0.01);
    EXPECT_NEAR(gk3->bottom(), 55.09, 0.01);
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(31467, QPointF(3500000, 5600000)), TGisValidation::Valid);
    // A northing of 4 000 000 metres lies at about 36 degrees north, well south of the area's edge
    // at 47.27. The point comes in metres and the area in degrees, so it cannot be compared with
    // the area as it stands.
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(31467, QPointF(3500000, 4000000)),
              TGisValidation::Invalid);
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(4326, QPointF(9, 50)), TGisValidation::Valid);
    EXPECT_EQ(converter.EPSGBoundings_ValidatePointInPolygon(31467, QPointF(3500000, 5600000)),
              TGisValidation::Valid);
    // No area of use: neither valid nor invalid.
    AddProjectionFile(QStringLiteral("custom-990001.prj"));
    TGisCrsRegistry::Instance().SetConfigFolder(ConfigFolder());
    EXPECT_FALSE(converter.EPSGBoundings_GetExtent(990001));
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(990001, QPointF(1500000, 5600000)),
              TGisValidation::CannotValidate);
    // A code without a definition gets the same answer as one without an area: the caller learns
    // that nothing could be checked, not that the point is wrong.
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(999999, QPointF(1, 1)), TGisValidation::CannotValidate);
    // An area across the 180th meridian (Fiji).
    const std::optional<QRectF> fiji = converter.EPSGBoundings_GetExtent(3460);
    ASSERT_TRUE(fiji);
    // Left greater than right is how such an area is told apart: it runs from left up to 180 and
    // on from -180 to right. Its width is negative, so a plain test for left <= x <= right would
    // find no longitude in it.
    EXPECT_GT(fiji->left(), fiji->right());
    EXPECT_EQ(converter.EPSGBoundings_ValidatePoint(4326, QPointF(179.5, -17)), TGisValidation::Valid);
}

TEST_F(Converter, GeometriesConvertVertexByVertexOrComeBackAsTheyCame)
{
    TEGISFormatConverter converter;
    const QString wkt = QStringLiteral("LINESTRING (3500000 5600000, 3510000 5610000)");
    // A target of 0 or the source's own code means nothing to do, and the text comes back
    // character for character, not parsed and written anew.
    EXPECT_EQ(converter.CoordConvertGeometry(wkt, 31467, 0), wkt);
    EXPECT_EQ(converter.CoordConvertGeometry(wkt, 31467, 31467), wkt);
    // Different numbers for the same Web Mercator projection: comparing the codes alone would not
    // be enough to see that no conversion is needed.
    EXPECT_EQ(ConvertGeometryWKT(wkt, 3785, 3857), wkt);
    const std::optional<TGisGeometry> converted = TGisGeometry::FromWKT(ConvertGeometryWKT(wkt, 31467, 4326));
    ASSERT_TRUE(converted);
    // The line below points into this geometry, so the owner has to stay alive until the last
    // check.
    const std::unique_ptr<OGRGeometry> owned = converted->ToOGR();
    const auto* line = static_cast<const OGRLineString*>(owned.get());
    // The second vertex is compared, as a conversion that stopped after the first would pass a
    // check of the first.
    const QPointF second = *converter.CoordConvert2D(31467, 4326, QPointF(3510000, 5610000));
    EXPECT_NEAR(line->getX(1), second.x(), 1e-9);
    EXPECT_NEAR(line->getY(1), second.y(), 1e-9);
    // An SRID in front of the text is kept and set to the target code; left at 31467 it would
    // contradict the converted coordinates.
    EXPECT_TRUE(
        converter.CoordConvertGeometry(QStringLiteral("SRID=31467;POINT (3500000 5600000)"), 31467, 25832)
            .startsWith(QLatin1String("SRID=25832;POINT (")));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] {
                     converter.CoordConvertGeometry(QStringLiteral("POINT (1"), 31467, 4326);
                 }).isEmpty());
    // A geometry that is no point gives its middle. The rectangle is 4 by 2, so the centre of its
    // bounding box and its centroid are both (2, 1), and the test does not tell them apart.
    EXPECT_EQ(WKTPointToPoint(QStringLiteral("POLYGON ((0 0, 4 0, 4 2, 0 2, 0 0))")), QPointF(2, 1));
    EXPECT_FALSE(WKTPointToPoint(QStringLiteral("nothing")));
    // The geographic system of a projected code, and WGS 84.
    const std::optional<QPointF> geographic =
        converter.Coord2SystemCoord(TEGISFormatConverter::DCS_GeoCS, 31467, QPointF(3500000, 5600000));
    ASSERT_TRUE(geographic);
    // An easting of 3500000 is the zone number 3 followed by the false easting of 500000, which is
    // the central meridian at 9 degrees. The tolerance leaves room for a shift between datums.
    EXPECT_NEAR(geographic->x(), 9.0, 0.01);
    // With a source code of 0 there is no system to convert from, so the result is empty and not
    // the point as it came.
    EXPECT_FALSE(converter.Coord2SystemCoord(TEGISFormatConverter::DSC_WGS84, 0, QPointF(1, 2)));
}

TEST_F(Converter, DrawingsBecomeShapefilesOfOneKind)
{
    TGisVectorLayer drawing(QStringLiteral("entities"));
    // One object of each kind: a line, a closed area and a point. A shapefile holds a single kind,
    // so the conversion has to choose.
    drawing.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("LINESTRING (0 0, 10 0)")));
    drawing.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("POLYGON ((0 0, 5 0, 5 5, 0 0))")));
    drawing.AddPoint(3, 3);
    const QString dxf = Path(QStringLiteral("drawing.dxf"));
    TGisLayerFactory::WriteVector(drawing, dxf);
    TEGISFormatConverter converter;
    const QString arcs = Path(QStringLiteral("arcs.shp"));
    // The line and the outline of the polygon are written as line strings, which makes 2. The
    // point does not fit and is reported in the errors as left out.
    EXPECT_EQ(converter.DXF2SHP(dxf, arcs, true, true), 2);
    EXPECT_TRUE(converter.Errors().join(QLatin1Char(' ')).contains(QLatin1String("1 objects")));
    const QString summary = OgrSummary(arcs);
    EXPECT_TRUE(summary.contains(QLatin1String("Geometry: Line String"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QLatin1String("Feature Count: 2")));
    // Added to the shapefile there is unless it is replaced.
    EXPECT_EQ(converter.DXF2SHP(dxf, arcs, true, false), 2);
    // The return value counts the objects of one call, the file holds those of both: 2 returned, 2
    // + 2 = 4 stored. Replacing brings the file back to 2.
    EXPECT_TRUE(OgrSummary(arcs).contains(QLatin1String("Feature Count: 4")));
    EXPECT_EQ(converter.DXF2SHP(dxf, arcs, true, true), 2);
    EXPECT_TRUE(OgrSummary(arcs).contains(QLatin1String("Feature Count: 2")));
}

// The online service on the loopback interface: the request it saw and the
// answer it gives.
class OnlineTransformation : public Converter {
protected:
    // Runs after a test that stopped at a fatal check as well. Without it the next test would
    // inherit the address of a server that is already gone.
    void TearDown() override
    {
        SetGisCoordTransformServer(QString());
        Converter::TearDown();
    }
};

TEST_F(OnlineTransformation, TheRequestIsEncodedAndTheAnswerRead)
{
    // A bare host name gets https in front. An address that brings its own scheme keeps it, which
    // the loopback server below depends on.
    EXPECT_TRUE(
        TEGISFormatConverter::OnlineRequestURL(QStringLiteral("geo.example.org"), 31467, 4326, QPointF(1, 2))
            .startsWith(
                QLatin1String("https://geo.example.org/grs/rest/geocoding/geometry/transform.json?data=")));
    // The server's function refers to target, answer and status, so changing them between calls
    // changes the next answer. They are declared before the server and thus outlive it.
    QByteArray target;
    QByteArray answer =
        R"({"type":"Feature","geometry":{"type":"Point","coordinates":[8.99894865, 50.53574263]}})";
    int status = 200;
    HTTPTest::LoopbackHTTPServer server([&](const HTTPTest::Request& R, QTcpSocket& Socket) {
        target = R.Target;
        HTTPTest::Respond(Socket, status, status == 200 ? "OK" : "Server Error",
                          status == 200 ? answer : QByteArray());
    });
    // The address ends in a slash and the path starts with one; the request seen by the server
    // must still begin with a single slash.
    SetGisCoordTransformServer(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port()));
    TEGISFormatConverter converter;
    QString error;
    std::optional<QPointF> point =
        converter.TransformCoordinateOnline(31467, 4326, QPointF(3500000.5, 5600000), &error);
    ASSERT_TRUE(point) << error.toStdString();
    EXPECT_EQ(*point, QPointF(8.99894865, 50.53574263));
    // One query parameter, every delimiter of the JSON encoded.
    EXPECT_TRUE(target.startsWith("/grs/rest/geocoding/geometry/transform.json?data=")) << target.constData();
    const QByteArray value = target.mid(target.indexOf('=') + 1);
    EXPECT_FALSE(value.contains('{') || value.contains('"') || value.contains('&') || value.contains(' '));
    // Compared as text, so the order of the members counts and so does the form of the numbers:
    // 3500000.5 keeps its fraction, and 5600000 must not become 5.6e+06.
    EXPECT_EQ(
        QString::fromUtf8(QByteArray::fromPercentEncoding(value)),
        QStringLiteral(
            "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[3500000.5,5600000]},"
            "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"EPSG:31467\"}},"
            "\"properties\":{\"targetCrs\":\"EPSG:4326\"}}"));
    // An answer without a point: NaN, and a message, never 0, 0.
    answer = "no coordinates here";
    point = converter.TransformCoordinateOnline(31467, 4326, QPointF(1, 2), &error);
    ASSERT_TRUE(point);
    // An answer was received, so there is a point, but its coordinates are NaN. A caller that
    // checks just for a missing result would go on with NaN; the failed request below is the case
    // with no point.
    EXPECT_TRUE(std::isnan(point->x()) && std::isnan(point->y()));
    EXPECT_FALSE(error.isEmpty());
    // A failed request: none, with the host in the message.
    status = 500;
    point = converter.TransformCoordinateOnline(31467, 4326, QPointF(1, 2), &error);
    EXPECT_FALSE(point);
    EXPECT_TRUE(error.contains(QLatin1String("127.0.0.1"))) << error.toStdString();
    // This variant takes the coordinates by reference and returns false on failure. The 7 shows
    // that X was not overwritten.
    double x = 7, y = 8;
    EXPECT_FALSE(GisYX::TransformCoordinateOnline(31467, 4326, x, y, 2, 1));
    EXPECT_EQ(x, 7);
    // No service set.
    SetGisCoordTransformServer(QStringLiteral(""));
    EXPECT_FALSE(converter.TransformCoordinateOnline(31467, 4326, QPointF(1, 2), &error));
    EXPECT_TRUE(error.contains(QLatin1String("CoordTransformServer")));
}

TEST(OnlineAnswer, ThePointIsTheTextBetweenTheFirstBrackets)
{
    // The first comma divides X from Y, so a decimal comma is not understood: "8,25 ; 9" gives 8
    // and then "25 ; 9", which is no number. A bad half does not spoil the other, as "[abc, 4]"
    // still gives 4, but without a comma both are NaN.
    const struct {
        const char* Answer;
        double X, Y;
    } cases[] = {
        {"[1.5, 2.5]", 1.5, 2.5}, {"{\"coordinates\":[ 8,25 ; 9 ]}", 8, NAN},
        {"[7,5]", 7, 5},          {"x [3 , 4] [9, 9]", 3, 4},
        {"[abc, 4]", NAN, 4},     {"no brackets", NAN, NAN},
        {"[1.5 2.5]", NAN, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        const std::optional<QPointF> p =
            TEGISFormatConverter::ReadOnlineAnswer(QString::fromLatin1(c.Answer));
        ASSERT_TRUE(p);
        // NaN is not equal to itself, so EXPECT_EQ would fail even on the right result; both
        // coordinates need this branch.
        if (std::isnan(c.X))
            EXPECT_TRUE(std::isnan(p->x()));
        else
            EXPECT_EQ(p->x(), c.X);
        if (std::isnan(c.Y))
            EXPECT_TRUE(std::isnan(p->y()));
        else
            EXPECT_EQ(p->y(), c.Y);
    }
}

// Writes down what it is asked to draw, one line for each call, and paints a red square of 10
// pixels in the upper left corner. The test can thus tell drawn pixels from the background.
class RecordingViewer : public IGisViewerRenderer {
public:
    QRectF VisibleExtent() const override { return Extent; }
    // The view's proportions, 4 to 3, differ from the extent's 2 to 1 on purpose: the height of
    // the image then shows which of them was followed.
    QSize ViewSize() const override { return {800, 600}; }
    int PPI() const override { return 96; }
    void Render(QPainter& Painter, const QRectF& AExtent, QSize ASize, int APPI) override
    {
        // The fixed format without decimals keeps the northing as 5600000; the default would write
        // it as 5.6e+06.
        Calls << QStringLiteral("%1,%2,%3x%4 %5x%6 @%7")
                     .arg(AExtent.left(), 0, 'f', 0)
                     .arg(AExtent.top(), 0, 'f', 0)
                     .arg(AExtent.width(), 0, 'f', 0)
                     .arg(AExtent.height(), 0, 'f', 0)
                     .arg(ASize.width())
                     .arg(ASize.height())
                     .arg(APPI);
        Painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
    }
    QRectF Extent{500000, 5600000, 2000, 1000};
    QStringList Calls;
};

TEST(Snapshot, TheExtentIsDrawnAtTheImagesWidthInItsProportions)
{
    RecordingViewer viewer;
    QImage image(400, 400, QImage::Format_ARGB32);
    ASSERT_TRUE(TEGISFormatConverter::RenderViewerSnapshot(viewer, image, false));
    // The width of 400 stays and the height follows from the extent: 400 * 1000 / 2000 = 200.
    EXPECT_EQ(image.size(), QSize(400, 200));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    // Lies outside the red square, so its white comes from the snapshot's background; a new QImage
    // has undefined pixels.
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::white));
    // The height of 10 is a throwaway: the result is 200 high again, whatever the image had
    // before.
    QImage scaled(400, 10, QImage::Format_ARGB32);
    ASSERT_TRUE(TEGISFormatConverter::RenderViewerSnapshot(viewer, scaled, true));
    // Without scaling the viewer's 96 PPI are passed on. With it they shrink as the image does
    // against the view, 96 * 400 / 800 = 48, so that symbols and text keep their size in relation
    // to the map.
    EXPECT_EQ(viewer.Calls, (QStringList{QStringLiteral("500000,5600000,2000x1000 400x200 @96"),
                                         QStringLiteral("500000,5600000,2000x1000 400x200 @48")}));
    // An empty extent has no proportions to work out a height from, so the call returns false and
    // leaves the image at its old size.
    viewer.Extent = QRectF();
    QImage none(100, 100, QImage::Format_ARGB32);
    EXPECT_FALSE(TEGISFormatConverter::RenderViewerSnapshot(viewer, none, false));
    EXPECT_EQ(none.size(), QSize(100, 100));
}

}  // namespace
