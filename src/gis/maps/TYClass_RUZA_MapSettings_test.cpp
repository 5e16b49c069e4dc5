/*
 * Tests the defaults, the validation and the JSON export of the map settings, and also the map's
 * preview picture and the OpenStreetMap tile configuration. The tests build root objects or a
 * small map with one layer, set values and compare what the objects report. In the preview tests
 * the order of calls matters, because a snapshot sets the Modified flag and reading the preview
 * clears it. The tile server address is shared by the whole program, so the test that sets it also
 * resets it.
 */
#include "gis/maps/TYClass_RUZA_MapSettings.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/maps/MapsTestFixture.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// GoogleTest builds a new fixture object for each test, and its members are constructed before
// SetUp runs. The registry therefore exists when the map classes are registered, and no test sees
// objects left by another.
class MapSettings : public ::testing::Test {
protected:
    void SetUp() override { RegisterMapClasses(); }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(MapSettings, NewSettingsHaveTheirDefaults)
{
    auto s = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    EXPECT_EQ(s->CoordDisplayDecimals(), 8);
    EXPECT_TRUE(s->AutoShowPortalDisplay());
    EXPECT_FALSE(s->HideYOMOnMapLoad());
    EXPECT_EQ(s->EPSGCode(), 0u);
    EXPECT_FALSE(s->UseMapInPortalServer());
    EXPECT_FALSE(s->UseLayerCache());
    EXPECT_EQ(s->MapStartView()->StartViewType(), svt_FullExtent);
    EXPECT_EQ(s->MapStartView()->ScaleValue(), 25000);
    EXPECT_EQ(s->WebMapSettings()->BaseMapType(), bmt_Street);
    EXPECT_FALSE(s->WebMapSettings()->UseWebCache());
    ASSERT_NE(s->WebMapSettings()->WebCacheConfig(), nullptr);
    ASSERT_NE(s->UserRestrictions(), nullptr);
    EXPECT_EQ(s->GetUserClassName(), QStringLiteral("Map properties"));
}

TEST_F(MapSettings, APublishedMapMustBeInWebMercator)
{
    // A published map passes with 3857 or 3785 only. An unpublished one passes with 4326 and even
    // with 0, the default code, so the rule depends on both values together.
    const struct {
        bool Published;
        quint32 EPSG;
        bool Valid;
    } cases[] = {{true, 4326, false}, {true, 3857, true},  {true, 3785, true},
                 {true, 0, false},    {false, 4326, true}, {false, 0, true}};
    auto s = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    for (const auto& c : cases) {
        // The trace folds both inputs into one number: 4326 published shows as 104326, unpublished
        // as 4326.
        SCOPED_TRACE(c.EPSG + (c.Published ? 100000 : 0));
        s->SetUseMapInPortalServer(c.Published);
        s->SetEPSGCode(c.EPSG);
        // Declared inside the loop, so an error reported for one case cannot satisfy the checks of
        // the next.
        TTY_ValidInfo info;
        EXPECT_EQ(s->ClassIsValid(s.get(), info), c.Valid);
        if (!c.Valid) {
            EXPECT_EQ(info.ErrorNumber, 10147);
            EXPECT_TRUE(info.ErrorMessage.contains(QStringLiteral("epsg:3857 or epsg:3785")));
            EXPECT_EQ(info.InvalidClass, s.get());
        }
    }
}

TEST_F(MapSettings, APreviewWithoutAReadablePictureShowsThePlaceholder)
{
    auto thumb = TY_Quarvo::CreateRoot<TYClass_RUZA_MapThumb>();
    EXPECT_FALSE(thumb->GetPreviewImage().has_value());
    // These 19 bytes begin like a PNG but cannot be decoded. Stored bytes alone must not count as
    // a picture.
    thumb->PreviewImageNeeded().SetBytes(QByteArray("\x89PNG but not really", 19));
    EXPECT_FALSE(thumb->GetPreviewImage().has_value());
    // Width and height differ, so swapped dimensions would fail the size check below.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    thumb->PreviewImageNeeded().SetBytes(png);
    const auto shown = thumb->GetPreviewImage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->size(), QSize(8, 6));
    thumb->PreviewImageClear();
    EXPECT_FALSE(thumb->GetPreviewImage().has_value());
}

TEST_F(MapSettings, TheSnapshotDrawsTheViewersExtentAsPNG)
{
    TMapWithLayer m = MakeMapWithLayer(HundredPoints());
    auto* thumb =
        static_cast<TYClass_RUZA_MapThumb*>(m.Map->Insert(TY_Quarvo::Create<TYClass_RUZA_MapThumb>()));
    thumb->ParentQuarvo = m.Map.get();
    m.Layer->LayerBasic()->SetLayerConfigString(QStringLiteral("Marker.Color=RED\nMarker.Size=6"));
    m.Layer->AssignLayerParams();
    // An empty size is refused, before the same thumb succeeds with a real one.
    EXPECT_FALSE(thumb->GetCurrentMapSnapshot(QSize()));
    ASSERT_TRUE(thumb->GetCurrentMapSnapshot(QSize(100, 100)));
    EXPECT_TRUE(thumb->Modified());
    EXPECT_EQ(thumb->ThumbImage()->Bytes().left(4), QByteArray("\x89PNG", 4));
    const auto shown = thumb->GetPreviewImage();
    // Reading the preview clears the flag that the snapshot set, so Modified has to be checked on
    // both sides of GetPreviewImage.
    EXPECT_FALSE(thumb->Modified());
    ASSERT_TRUE(shown.has_value());
    ASSERT_EQ(shown->size(), QSize(100, 100));
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (shown->pixelColor(x, y) == QColor(Qt::red)) ++red;
    EXPECT_GT(red, 100);  // the points are drawn
    EXPECT_EQ(
        PictureTest::CheckPicture(*shown, QStringLiteral(QUARVO_TESTDATA), QStringLiteral("map-thumb-points"),
                                  PictureTest::kShapeTolerance,
                                  QStringLiteral("The 100 points of the map model's tests as red markers of "
                                                 "6 pixels in the map's preview of 100 x 100 pixels.")),
        QString());
    // The run-time flag goes with a copy of the run-time state.
    thumb->GetCurrentMapSnapshot(QSize(10, 10));
    // The snapshot just taken sets Modified again after the read above had cleared it.
    // AssignRuntime has to carry that value over to the copy.
    auto copy = TY_Quarvo::CreateRoot<TYClass_RUZA_MapThumb>();
    copy->AssignRuntime(thumb);
    EXPECT_TRUE(copy->Modified());
    // Without a viewer nothing is drawn.
    auto alone = TY_Quarvo::CreateRoot<TYClass_RUZA_MapThumb>();
    EXPECT_FALSE(alone->GetCurrentMapSnapshot(QSize(10, 10)));
}

TEST_F(MapSettings, TheOpenStreetMapTileServiceUsesTheProgramsTileServer)
{
    // The reset stands at the end of the test. The checks in between are EXPECT, which carry on
    // after a failure; an ASSERT would return early and leave this address set for later tests.
    SetGisOSMTileServer(QStringLiteral("https://tiles.example/{z}/{x}/{y}.png"));
    auto tms = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    tms->InitOSMDefaults();
    EXPECT_EQ(tms->ServiceName(), QStringLiteral("OpenStreetMaps Tiles"));
    EXPECT_EQ(tms->GetUserClassName(), tms->ServiceName());
    EXPECT_EQ(tms->ServiceDescription(), QStringLiteral("OpenStreetMaps Tiles"));
    // QStringList::value gives an empty string for an index past the end, so a shorter
    // configuration fails the comparison instead of crashing the test.
    const QStringList lines = tms->ServiceConfigString().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(1), QStringLiteral("Storage=WEBTILES"));
    EXPECT_EQ(lines.value(2), QStringLiteral("Type=TMS"));
    EXPECT_EQ(lines.value(3), QStringLiteral("Name=OpenStreetMaps Tiles"));
    EXPECT_EQ(lines.value(5), QStringLiteral("Url1=https://tiles.example/{z}/{x}/{y}.png"));
    EXPECT_EQ(lines.value(6), QStringLiteral("Format=png"));
    SetGisOSMTileServer(QString());
}

TEST_F(MapSettings, TheJSONExportNamesTheMapsDisplayValues)
{
    auto s = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    s->SetHierarchy(QStringLiteral("groups"));
    s->MapStartView()->SetScaleValue(5000);
    s->SetEPSGCode(3785);
    const QString json = s->SaveToJSONExportString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Hierarchy\""))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"CoordDisplayDecimals\""))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("5000"))) << json.toStdString();
    // The code was set to 3785 above, yet the export must leave this property out.
    EXPECT_FALSE(json.contains(QStringLiteral("EPSGCode"))) << json.toStdString();
}

}  // namespace
