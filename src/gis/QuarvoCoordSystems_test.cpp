#include "gis/QuarvoCoordSystems.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "gis/TQuarvoProjCoordinateServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class CoordSystems : public ::testing::Test {
protected:
    // Declared before Installed, so it is constructed before its address is installed and
    // destroyed after Installed.
    TQuarvoProjCoordinateServices Services;
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> Installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &Services};

    // Gives 0 when nothing was raised, so a missing error shows up as a mismatch with the expected
    // number.
    static quint16 ErrorOf(const QString& AWKT, int AFrom, int ATo)
    {
        try {
            CoordConvertGeometry(AWKT, AFrom, ATo);
        } catch (const EQuarvoError& e) {
            return e.GDError();
        }
        return 0;
    }
};

TEST_F(CoordSystems, SystemsByCodeWithNameAndExtentInEastingNorthing)
{
    EXPECT_FALSE(FindCoordSystemByEPSG(0).has_value());
    EXPECT_FALSE(FindCoordSystemByEPSG(-4).has_value());

    const auto unknown = FindCoordSystemByEPSG(999999);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->Unknown);
    EXPECT_FALSE(unknown->HasExtent);
    // Only checks that some name is there, since its wording comes from the resources or the
    // fallback.
    EXPECT_FALSE(unknown->Name.isEmpty());

    // Gauss-Krueger strip 3 is defined northing first; its extent still
    // comes easting first.
    const auto gk3 = FindCoordSystemByEPSG(31467);
    ASSERT_TRUE(gk3.has_value());
    EXPECT_FALSE(gk3->Unknown);
    EXPECT_EQ(gk3->Name, QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 3"));
    ASSERT_TRUE(gk3->HasExtent);
    // These bounds catch swapped axes: X would then range over northings around 5600000, and its
    // minimum would not lie below 3500000.
    EXPECT_LT(gk3->Extent.MinX, 3500000);
    EXPECT_GT(gk3->Extent.MaxX, 3500000);
    EXPECT_LT(gk3->Extent.MinY, 5600000);
    EXPECT_GT(gk3->Extent.MaxY, 5600000);
    // Eastings of zone 3 carry the zone number as their leading digit, so the minimum must stay
    // above 3000000.
    EXPECT_GT(gk3->Extent.MinX, 3000000);

    const auto wgs = FindCoordSystemByEPSG(4326);
    ASSERT_TRUE(wgs.has_value());
    EXPECT_EQ(wgs->Name, QStringLiteral("WGS 84"));
    // EPSG defines 4326 with latitude first, so -180 as the smallest X shows that longitude comes
    // first here too.
    EXPECT_DOUBLE_EQ(wgs->Extent.MinX, -180);
    EXPECT_DOUBLE_EQ(wgs->Extent.MaxY, 90);
}

TEST_F(CoordSystems, WithoutServicesTheLookupRaises)
{
    // Takes away what the fixture installed. EXPECT_THROW does not end the test on failure, so the
    // services are put back in either case.
    SetQuarvoEditCoordinateServices(nullptr);
    EXPECT_THROW(FindCoordSystemByEPSG(31467), EQuarvoError);
    SetQuarvoEditCoordinateServices(&Services);
}

TEST_F(CoordSystems, GeometriesConvertEveryPairAndKeepTheirShape)
{
    // Both pairs are converted directly here to give the expected numbers for the cases below.
    double ax = 3500000, ay = 5600000, bx = 3501000.5, by = 5601000.25;
    Services.ConvertCoordinate2D(31467, 25832, ax, ay);
    Services.ConvertCoordinate2D(31467, 25832, bx, by);
    // Cuts the bare pair out of the point text: mid(6) drops "POINT(" and chopped(1) the closing
    // bracket, so "POINT(1 2)" leaves "1 2".
    const QString a = QuarvoPointWKT(ax, ay).mid(6).chopped(1);
    const QString b = QuarvoPointWKT(bx, by).mid(6).chopped(1);
    const struct {
        const char* In;
        QString Out;
    } cases[] = {
        {"POINT(3500000 5600000)", "POINT(" + a + ")"},
        {" point ( 3500000   5600000 ) ", "POINT(" + a + ")"},
        {"LINESTRING(3500000 5600000, 3501000.5 5601000.25)", "LINESTRING(" + a + "," + b + ")"},
        {"POLYGON((3500000 5600000,3501000.5 5601000.25,3500000 5600000))",
         "POLYGON((" + a + "," + b + "," + a + "))"},
        {"MULTIPOINT(3500000 5600000, 3501000.5 5601000.25)", "MULTIPOINT(" + a + "," + b + ")"},
        {"MULTIPOINT((3500000 5600000), (3501000.5 5601000.25))", "MULTIPOINT((" + a + "),(" + b + "))"},
        // a height stays as it was
        {"POINT Z(3500000 5600000 12.5)", "POINT Z(" + a + " 12.5)"},
        {"POINT EMPTY", "POINT EMPTY"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoordConvertGeometry(QString::fromLatin1(c.In), 31467, 25832), c.Out) << c.In;

    // Nothing to convert: the text as it came, even one that is no geometry.
    EXPECT_EQ(CoordConvertGeometry(QStringLiteral("POINT(1 2)"), 25832, 25832), QStringLiteral("POINT(1 2)"));
    // The zero code is tested before the text is read, which is why "junk" raises nothing.
    EXPECT_EQ(CoordConvertGeometry(QStringLiteral("junk"), 0, 25832), QStringLiteral("junk"));
}

TEST_F(CoordSystems, TextsThatAreNoGeometryAndUnknownCodesRaise)
{
    // The texts fail at different stages: "POINT(1)" has too few numbers and "POINT(1 2 3 4 5)"
    // too many, "POLYGON(1 2, 3 4)" is nested one level too shallow, and "POINT(1 2)," leaves a
    // comma after a complete geometry.
    for (const char* bad :
         {"", "POINT", "POINT(1)", "POINT(1 2", "POINT(1 2) x", "POINT(1 2, 3 4)", "CIRCLE(1 2)",
          "POLYGON(1 2, 3 4)", "LINESTRING((1 2),(3 4))", "POINT(1 2 3 4 5)", "POINT(a b)", "POINT(1 2),"})
        EXPECT_EQ(ErrorOf(QString::fromLatin1(bad), 31467, 25832), 20990) << bad;
    // The text itself reads well, so the error can only come from the conversion and has a
    // different number.
    EXPECT_EQ(ErrorOf(QStringLiteral("POINT(3500000 5600000)"), 999999, 25832), 20970);
    // A point outside what PROJ can convert names both codes.
    try {
        // 1e30 is a finite number, so the reader accepts it and the failure is left to the
        // conversion.
        CoordConvertGeometry(QStringLiteral("POINT(1e30 1e30)"), 31467, 4326);
        // Reached only when the call raises nothing; without it the test would pass silently in
        // that case.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 20971);
    }
}

TEST(CoordPointTexts, TwelveDigitsAPointAndNoExponent)
{
    EXPECT_EQ(QuarvoPointWKT(3500000, 5600000), QStringLiteral("POINT(3500000 5600000)"));
    EXPECT_EQ(QuarvoPointWKT(0, 5600000), QString());
    EXPECT_EQ(QuarvoPointWKT(3500000, 0), QString());
    EXPECT_EQ(QuarvoPointWKT(std::nan(""), 5600000), QString());
    // A general number format would turn 0.00001 into 1e-05, so this value shows that no exponent
    // is written.
    EXPECT_EQ(QuarvoPointWKT(0.00001, -2.5), QStringLiteral("POINT(0.00001 -2.5)"));
    double x = 0, y = 0;
    // Both values have nine significant digits, within the twelve that are written, so the round
    // trip can be compared exactly.
    ASSERT_TRUE(WKTPointToPointF(QuarvoPointWKT(3500000.12, 5600000.77), x, y));
    EXPECT_EQ(x, 3500000.12);
    EXPECT_EQ(y, 5600000.77);
    // Marks x with a known value to show that the two failed reads below leave it alone.
    x = 1;
    EXPECT_FALSE(WKTPointToPointF(QStringLiteral("LINESTRING(1 2, 3 4)"), x, y));
    EXPECT_FALSE(WKTPointToPointF(QStringLiteral("POINT EMPTY"), x, y));
    EXPECT_EQ(x, 1);
}

TEST_F(CoordSystems, CatalogueInCodeOrderWithTheKindOfEachSystem)
{
    const auto catalogue = Services.GetCoordSystemCatalogue();
    // A lower bound instead of an exact count, as the number of systems depends on the PROJ data
    // installed. It also keeps the order check below from passing on an empty list.
    ASSERT_GT(catalogue.size(), 1000);
    // Strictly ascending codes also rule out duplicates.
    for (qsizetype i = 1; i < catalogue.size(); ++i)
        ASSERT_LT(catalogue[i - 1].EPSG, catalogue[i].EPSG);
    // A code absent from the catalogue gives no value, which equals none of the kinds, so the
    // comparison fails instead of matching a default.
    const auto kind = [&](int Code) -> std::optional<TQuarvoCoordSystemKind> {
        for (const TQuarvoCoordSystemEntry& entry : catalogue)
            if (entry.EPSG == Code) return entry.Kind;
        return std::nullopt;
    };
    EXPECT_EQ(kind(31467), TQuarvoCoordSystemKind::Projected);
    EXPECT_EQ(kind(25832), TQuarvoCoordSystemKind::Projected);
    EXPECT_EQ(kind(4326), TQuarvoCoordSystemKind::Geographic);
    EXPECT_EQ(kind(4258), TQuarvoCoordSystemKind::Geographic);
    EXPECT_EQ(kind(5783), TQuarvoCoordSystemKind::Other) << "a vertical system (DHHN92 height)";
}

TEST_F(CoordSystems, AProjectionFileIsIdentifiedOnlyWhenItNamesOneSystem)
{
    // The WKT of an ESRI projection file (no identifier) and one with its
    // EPSG identifier.
    const QString esri =
        QStringLiteral("PROJCS[\"ETRS_1989_UTM_Zone_32N\",GEOGCS[\"GCS_ETRS_1989\",DATUM[\"D_ETRS_1989\","
                       "SPHEROID[\"GRS_1980\",6378137.0,298.257222101]],PRIMEM[\"Greenwich\",0.0],"
                       "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
                       "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
                       "PARAMETER[\"Central_Meridian\",9.0],PARAMETER[\"Scale_Factor\",0.9996],"
                       "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]");
    // Its name differs from the EPSG one on purpose: the case below expects code 4326 together
    // with "My WGS", the name in the text, not "WGS 84".
    const QString identified = QStringLiteral(
        "GEOGCS[\"My WGS\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
        "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433],AUTHORITY[\"EPSG\",\"4326\"]]");
    const struct {
        QString WKT;
        // 0 stands for a text that is not identified, and the name is then expected to be empty.
        int Code;
        const char* Name;
    } cases[] = {
        // PROJ reads the ESRI names as the EPSG ones.
        {esri, 25832, "ETRS89 / UTM zone 32N"},
        {identified, 4326, "My WGS"},
        {QStringLiteral("PROJCS[\"broken\""), 0, ""},
        {QStringLiteral("not a definition"), 0, ""},
        {QString(), 0, ""},
        // A system PROJ reads but cannot match to any EPSG system.
        {QStringLiteral("PROJCS[\"Odd\",GEOGCS[\"GCS_Odd\",DATUM[\"D_Odd\",SPHEROID[\"Odd\",6370000.0,"
                        "300.0]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]],"
                        "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"False_Easting\",123456.0],"
                        "PARAMETER[\"False_Northing\",0.0],PARAMETER[\"Central_Meridian\",7.3],"
                        "PARAMETER[\"Scale_Factor\",0.9],PARAMETER[\"Latitude_Of_Origin\",0.0],"
                        "UNIT[\"Meter\",1.0]]"),
         0, ""},
    };
    for (const auto& c : cases) {
        // Starts with a leftover value, so the cases expecting an empty name prove that it is
        // cleared when nothing is identified.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(Services.IdentifyCoordSystemWKT(c.WKT, name), c.Code) << c.WKT.left(40).toStdString();
        EXPECT_EQ(name, QString::fromLatin1(c.Name)) << c.WKT.left(40).toStdString();
    }
}

}  // namespace
