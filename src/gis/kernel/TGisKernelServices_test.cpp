/*
 * Tests the kernel's coordinate services against a small GeoJSON fixture, a custom projection file
 * and the foundation's own map sheet calculation. The expected values come mostly from a second
 * route to the same answer, such as a converter call or the foundation function, and not from
 * copied numbers. The fixture class holds one services object that the tests call directly; the
 * last test also installs the program-wide services, which the tear-down takes away again.
 */
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisKernelServices.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"

using namespace KernelTest;

namespace {

class KernelServices : public KernelFixture {
protected:
    // The installed services are program-wide state, so they are withdrawn before the base fixture
    // is torn down; otherwise an installation made by one test would still be in force in the
    // next.
    void TearDown() override
    {
        SetQuarvoEditCoordinateServices(nullptr);
        KernelFixture::TearDown();
    }
    TGisKernelCoordinateServices services;
};

TEST_F(KernelServices, TheValueOfAGISFileIsThatOfTheShapeAtThePoint)
{
    const QString sheets = Fixture(QStringLiteral("sheets.geojson"));
    // The file lies in UTM 32N; the point may come in another system.
    EXPECT_EQ(services.GetFieldValueFromGISFile(sheets, QStringLiteral("SHEET"), 495000, 5595000, 25832),
              QStringLiteral("4820"));
    // With code 0 the point is taken as lying in the file's own system. The two eastings, 495000
    // and 505000, fall into neighbouring shapes, 4820 and 4821.
    EXPECT_EQ(services.GetFieldValueFromGISFile(sheets, QStringLiteral("SHEET"), 505000, 5595000, 0),
              QStringLiteral("4821"));
    TEGISFormatConverter converter;
    // The conversion result is dereferenced unchecked, so the test relies on 25832 to 31467 being
    // convertible.
    const QPointF gk = *converter.CoordConvert2D(25832, 31467, QPointF(505000, 5595000));
    EXPECT_EQ(services.GetFieldValueFromGISFile(sheets, QStringLiteral("NAME"), gk.x(), gk.y(), 31467),
              QStringLiteral("East"));
    // Outside every shape: empty.
    EXPECT_EQ(services.GetFieldValueFromGISFile(sheets, QStringLiteral("SHEET"), 520000, 5595000, 25832),
              QString());
    // A missing file and a missing field are errors.
    EXPECT_TRUE(QuarvoErrorLinesOf([&] {
                    services.GetFieldValueFromGISFile(Path(QStringLiteral("none.shp")),
                                                      QStringLiteral("SHEET"), 1, 2, 0);
                })
                    .join(QLatin1Char(' '))
                    .contains(QLatin1String("none.shp")));
    EXPECT_TRUE(QuarvoErrorLinesOf([&] {
                    services.GetFieldValueFromGISFile(sheets, QStringLiteral("OTHER"), 495000, 5595000,
                                                      25832);
                })
                    .join(QLatin1Char(' '))
                    .contains(QLatin1String("OTHER")));
}

TEST_F(KernelServices, TheMapSheetIsThatOfTheGaussKruegerPoint)
{
    // Hanover in Gauss-Krueger zone 3, the sheet the foundation computes.
    const double e = 3550000, n = 5804824.80;
    // The foundation function takes the northing first, while GetTK25Sheet takes the easting
    // first.
    const QString sheet = TK25SheetNumberFromGK(n, e);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(services.GetTK25Sheet(e, n, 31467), sheet);
    EXPECT_EQ(services.GetTK25Sheet(e, n, 0), sheet);
    TEGISFormatConverter converter;
    const QPointF utm = *converter.CoordConvert2D(31467, 25832, QPointF(e, n));
    EXPECT_EQ(services.GetTK25Sheet(utm.x(), utm.y(), 25832), sheet);
    QString text;
    EXPECT_TRUE(GisYX::TK25SheetNumberFromEPSG(25832, text, utm.y(), utm.x()));
    EXPECT_EQ(text, sheet);
    // A point outside the sheets and a coordinate that is not a number both give an empty text and
    // raise nothing.
    EXPECT_EQ(services.GetTK25Sheet(0, 0, 31467), QString());
    EXPECT_EQ(services.GetTK25Sheet(qQNaN(), n, 31467), QString());
}

TEST_F(KernelServices, CodesOnlyAProjectionFileKnowsAreSystemsToo)
{
    AddProjectionFile(QStringLiteral("custom-990001.prj"));
    TGisCrsRegistry::Instance().SetConfigFolder(ConfigFolder());
    TQuarvoCoordSystemExtent extent;
    EXPECT_TRUE(services.FindCoordSystemByEPSG(990001, extent));
    EXPECT_EQ(services.GetCoordSystemName(990001), QStringLiteral("Site grid 990001"));
    double x = 500000, y = 5600000;
    services.ConvertCoordinate2D(25832, 990001, x, y);
    // The easting 500000 comes out as 1500000, a shift of one million that shows the file's own
    // definition was used.
    EXPECT_NEAR(x, 1500000, 1e-6);
    // No projection file was added for 990002, so the lookup answers false although the folder is
    // set.
    EXPECT_FALSE(services.FindCoordSystemByEPSG(990002, extent));
    // 3785 converts as 3857, not by PROJ's ballpark conversion of its sphere.
    double webX = 1057535, webY = 6621293, mercX = webX, mercY = webY;
    services.ConvertCoordinate2D(3785, 31467, webX, webY);
    services.ConvertCoordinate2D(3857, 31467, mercX, mercY);
    EXPECT_NEAR(webX, mercX, 1e-6);
    EXPECT_NEAR(webY, mercY, 1e-6);
    // The program's installation.
    InstallQuarvoGisKernelServices();
    EXPECT_NE(dynamic_cast<const TGisKernelCoordinateServices*>(QuarvoEditCoordinateServices()), nullptr);
}

}  // namespace
