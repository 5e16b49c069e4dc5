/*
 * Tests TGisGeometry against fixed texts, broken input and an independent reference. Geometries
 * are sent through WKT, WKB and GeoJSON and compared as WKT text; areas of the overlays are
 * compared with those SpatiaLite computes when ogrinfo runs the same shapes. The reference
 * therefore needs the ogrinfo tool and a file in the fixture's folder, while the other tests work
 * in memory or through the coordinate registry.
 */
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TGisGeometry.h"

#include <QRegularExpression>

#include <cmath>

using namespace KernelTest;

namespace {

class Geometries : public KernelFixture {};

TEST_F(Geometries, TextAndBinaryFormsComeBackAsTheyWere)
{
    // The texts are compared character by character, so a new case must be written just as OGR
    // writes it: no blank after a comma, " Z " before three-dimensional coordinates.
    struct Case {
        const char* WKT;
        TGisGeometryKind Kind;
    } cases[] = {
        {"POINT (3500000.125 5600000.5)", TGisGeometryKind::Point},
        {"POINT Z (1 2 3)", TGisGeometryKind::Point},
        {"LINESTRING (0 0,10 0,10 5)", TGisGeometryKind::Line},
        {"POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,2 4,4 4,4 2,2 2))", TGisGeometryKind::Polygon},
        {"MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))", TGisGeometryKind::MultiPolygon},
        // Numbers of many digits (GEOS's own writer overran its buffer on them).
        {"POINT (5.6E+72 -1E+17)", TGisGeometryKind::Point},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.WKT);
        const std::optional<TGisGeometry> g = TGisGeometry::FromWKT(QString::fromLatin1(c.WKT));
        // ASSERT rather than EXPECT, since the lines after it dereference the optional.
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Kind(), c.Kind);
        EXPECT_EQ(g->ToWKT(), QString::fromLatin1(c.WKT));
        const std::optional<TGisGeometry> fromWKB = TGisGeometry::FromWKB(g->ToWKB());
        ASSERT_TRUE(fromWKB);
        EXPECT_EQ(fromWKB->ToWKT(), QString::fromLatin1(c.WKT));
        const std::optional<TGisGeometry> fromJSON = TGisGeometry::FromGeoJSON(g->ToGeoJSON());
        ASSERT_TRUE(fromJSON);
        EXPECT_EQ(fromJSON->ToWKT(), QString::fromLatin1(c.WKT));
    }
    // EWKT carries the code.
    const std::optional<TGisGeometry> e =
        TGisGeometry::FromWKT(QStringLiteral("SRID=25832;POINT(500000 5600000)"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->SRID(), 25832);
    // The input has no blank after POINT; the text is written anew from the geometry, not kept.
    EXPECT_EQ(e->ToEWKT(), QStringLiteral("SRID=25832;POINT (500000 5600000)"));
    EXPECT_EQ(TGisGeometry::Point(1, 2).ToEWKT(), QStringLiteral("POINT (1 2)"));
}

TEST_F(Geometries, BrokenInputIsRefusedWithAMessage)
{
    // These fail at different places: "SRID=abc" in the parsing of the prefix before OGR is
    // called, "POINT (1 2) and more" in the check for leftover text, the others in OGR's reader.
    const char* wkt[] = {"POINT (1)",          "POINT (1 2) and more", "SRID=abc;POINT (1 2)",
                         "POLYGON ((0 0, 1 1", "CIRCLE (1 2 3)",       ""};
    for (const char* text : wkt) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_FALSE(TGisGeometry::FromWKT(QString::fromLatin1(text), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    const char* json[] = {R"({"type":"Point","coordinates":[1]})",
                          R"({"type":"Polygon","coordinates":[[1,2]]})", R"({"type":"Point")", "[]"};
    for (const char* text : json) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_FALSE(TGisGeometry::FromGeoJSON(QString::fromLatin1(text), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Three points take 1 + 4 + 4 + 3 * 16 = 57 bytes. With 54 left, the count still promises
    // three points but the last Y has only 5 of its 8 bytes.
    const QByteArray wkb = TGisGeometry::FromWKT(QStringLiteral("LINESTRING (0 0, 1 1, 2 2)"))->ToWKB();
    EXPECT_FALSE(TGisGeometry::FromWKB(wkb.left(wkb.size() - 3)));
    // Nesting far deeper than any real geometry is refused, not followed.
    QString deep;
    for (int i = 0; i < 2000; ++i)
        deep += QStringLiteral("GEOMETRYCOLLECTION (");
    // As many brackets are closed as were opened, so the text is well formed and only its depth
    // can be the reason to refuse it.
    deep += QStringLiteral("POINT (1 2)") + QString(2000, QLatin1Char(')'));
    EXPECT_FALSE(TGisGeometry::FromWKT(deep));
}

// The areas SpatiaLite (GEOS inside GDAL's SQLite dialect) gives for the
// same WKT, read from ogrinfo.
std::map<QString, double> SpatiaLiteAreas(const QString& Folder, const QString& A, const QString& B)
{
    // ogrinfo needs a data source to run SQL on. The layer takes its name from the file, hence
    // "FROM one", and its single feature makes the query return one row.
    const QString source = Folder + QStringLiteral("/one.geojson");
    QFile file(source);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
               R"("geometry":{"type":"Point","coordinates":[0,0]}}]})");
    file.close();
    const QString a = QStringLiteral("ST_GeomFromText('%1')").arg(A);
    const QString b = QStringLiteral("ST_GeomFromText('%1')").arg(B);
    // The aliases u, i, d, s, b and h become the keys of the map, and the test below looks its
    // values up by them. The two texts are put in by one arg() call, so neither is searched for
    // placeholders.
    const QString sql =
        QStringLiteral("SELECT ST_Area(ST_Union(%1, %2)) AS u, ST_Area(ST_Intersection(%1, %2)) AS i, "
                       "ST_Area(ST_Difference(%1, %2)) AS d, ST_Area(ST_SymDifference(%1, %2)) AS s, "
                       "ST_Area(ST_Buffer(%1, 2.5)) AS b, ST_Area(ST_ConvexHull(%2)) AS h FROM one")
            .arg(a, b);
    const ToolResult r =
        RunTool(QStringLiteral("ogrinfo"), {QStringLiteral("-q"), QStringLiteral("-dialect"),
                                            QStringLiteral("sqlite"), QStringLiteral("-sql"), sql, source});
    std::map<QString, double> areas;
    // Matches lines such as "  u (Real) = 30.1". MultilineOption lets ^ match at the start of each
    // line, not just of the whole output.
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\w+) \(Real\) = ([-0-9.eE+]+))"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(r.Out); it.hasNext();) {
        const auto m = it.next();
        areas[m.captured(1)] = m.captured(2).toDouble();
    }
    // A function that returns a value cannot use ASSERT. When the tool fails, the map stays short
    // and its output is shown here.
    EXPECT_EQ(areas.size(), 6u) << r.Out.toStdString() << r.Err.toStdString();
    return areas;
}

TEST_F(Geometries, TopologyAgreesWithSpatiaLite)
{
    const QString a = QStringLiteral("POLYGON ((0 0, 6 0, 6 3, 0 3, 0 0))");
    const QString b = QStringLiteral("POLYGON ((4 1, 9 1, 7.5 7, 4 1))");
    const std::map<QString, double> reference = SpatiaLiteAreas(FFolder.path(), a, b);
    const TGisGeometry ga = *TGisGeometry::FromWKT(a);
    const TGisGeometry gb = *TGisGeometry::FromWKT(b);
    // The buffer's area depends on the number of segments a quarter circle, so "b" agrees only
    // while BufferQuadrantSegments equals what SpatiaLite uses.
    const std::pair<const char*, double> ours[] = {
        {"u", ga.Union(gb).Area()},      {"i", ga.Intersection(gb).Area()},
        {"d", ga.Difference(gb).Area()}, {"s", ga.SymDifference(gb).Area()},
        {"b", ga.Buffer(2.5).Area()},    {"h", gb.ConvexHull().Area()},
    };
    for (const auto& [name, area] : ours) {
        SCOPED_TRACE(name);
        // Without this, at() would throw for a value that ogrinfo did not give.
        ASSERT_TRUE(reference.count(QString::fromLatin1(name)));
        const double expected = reference.at(QString::fromLatin1(name));
        // The tolerance is relative, a billionth of the expected area.
        EXPECT_NEAR(area, expected, std::fabs(expected) * 1e-9);
    }
    // The parts add up: union = A + B - intersection.
    EXPECT_NEAR(ga.Union(gb).Area(), ga.Area() + gb.Area() - ga.Intersection(gb).Area(), 1e-9);
    EXPECT_TRUE(ga.Intersects(gb));
    EXPECT_FALSE(ga.Disjoint(gb));
    // The point lies on A's right edge, x = 6: covered, but not contained, because it touches
    // nothing of the interior.
    EXPECT_TRUE(ga.Covers(TGisGeometry::Point(6, 1.5)));
    EXPECT_FALSE(ga.Contains(TGisGeometry::Point(6, 1.5)));
}

TEST_F(Geometries, UnaryUnionMergesAllAtOnce)
{
    QList<TGisGeometry> squares;
    // Each square is 2 wide and starts 1 after the one before, so neighbours overlap by half.
    for (int i = 0; i < 20; ++i)
        squares << *TGisGeometry::FromWKT(
            QStringLiteral("POLYGON ((%1 0, %2 0, %2 2, %1 2, %1 0))").arg(i).arg(i + 2));
    const TGisGeometry merged = TGisGeometry::UnaryUnion(squares);
    EXPECT_EQ(merged.Kind(), TGisGeometryKind::Polygon);
    // The squares run from x = 0 to 19 + 2 = 21 at a height of 2, so 42. Counting overlaps twice
    // would give 20 * 4 = 80.
    EXPECT_NEAR(merged.Area(), 21 * 2, 1e-9);
    EXPECT_TRUE(TGisGeometry::UnaryUnion({}).IsNull());
}

TEST_F(Geometries, ConvertedGeometriesKeepTheirShapeAndTakeTheNewCode)
{
    // Two legs of 1000 m each. The line has SRID 0, so the conversion below relies on the codes
    // passed to it.
    const TGisGeometry line = *TGisGeometry::FromWKT(
        QStringLiteral("LINESTRING (3500000 5600000, 3501000 5600000, 3501000 5601000)"));
    QString error;
    const std::optional<TGisGeometry> utm = line.Transformed(31467, 25832, &error);
    ASSERT_TRUE(utm) << error.toStdString();
    EXPECT_EQ(utm->SRID(), 25832);
    // A rotation and a shift of the datum: the length stays within a metre.
    EXPECT_NEAR(utm->Length(), line.Length(), 1.0);
    const std::optional<TGisGeometry> same = line.Transformed(3785, 3857);
    ASSERT_TRUE(same);
    // Equal text shows that the coordinates were not sent through a conversion.
    EXPECT_EQ(same->ToWKT(), line.ToWKT());
    EXPECT_FALSE(line.Transformed(31467, 999999, &error));
    // The message must name the code that could not be used.
    EXPECT_TRUE(error.contains(QLatin1String("999999")));
}

}  // namespace
