/*
 * Compares the registration of the map classes with a table of IDs and names written out here, and
 * sends objects of the registered classes through their stored forms. The table says which class
 * owns an ID, BuiltClasses says which rows must be bound, and the registry is asked for what is
 * really there. One test watches the registry before and after the map group runs; the others use
 * a fixture that registers first. Stored maps carry these numbers, so a failing row calls for a
 * look at the registration or the class table before the row is changed.
 */
#include "gis/maps/Quarvo_MapClasses.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// One expected binding. The name is a pointer to a literal, which lets the whole array be
// constexpr.
struct TMapClassRow {
    quint16 ID;
    const char* ClassName;
};

// The map classes and their IDs, part of every stored map.
// clang-format off
constexpr TMapClassRow kMapClasses[] = {
    {682, "TYClass_RUZA_LayerADC"}, {683, "TYClass_RUZA_Layers"},
    {684, "TYClass_RUZA_Map"}, {685, "TYClass_RUZA_LayerElementar"},
    {686, "TYClass_RUZA_LayerQuery"}, {687, "TYClass_RUZA_LayerBasic"},
    {688, "TYClass_RUZA_ObjectMethod"}, {689, "TYClass_RUZA_SingleObjectMethods"},
    {770, "TYClass_RUZA_LayerConfig"}, {778, "TYClass_RUZA_MapSettings"},
    {782, "TYClass_RUZA_MapLayoutExtent"}, {783, "TYClass_RUZA_MapLegend"},
    {814, "TYClass_RUZA_LayerCrossSection"}, {884, "TYClass_RUZA_MapLayout"},
    {954, "TYClass_RUZA_MapSearchQuery"}, {955, "TYClass_RUZA_MapSearchRequiredLayer"},
    {956, "TYClass_RUZA_MapSearchRequiredLayers"}, {957, "TYClass_RUZA_MapScaleBar"},
    {960, "TYClass_RUZA_Behavior"}, {961, "TYClass_RUZA_BehaviorSelection"},
    {962, "TYClass_RUZA_BehaviorSearchMarker"}, {967, "TYClass_RUZA_QuickSearchParams"},
    {968, "TYClass_RUZA_BehaviorQuickSearch"}, {969, "TYClass_CrossSectionRef"},
    {970, "TYClass_CrossSectionRefs"}, {1011, "TYClass_RUZA_Geometry"},
    {1013, "TYClass_RUZA_TSQLinkSource"}, {1014, "TYClass_RUZA_TSQLayerSource"},
    {1015, "TYClass_RUZA_TSQSource"}, {1016, "TYClass_RUZA_TSQSources"},
    {1017, "TYClass_RUZA_TopoOperation"}, {1024, "TYClass_RUZA_BehaviorOvrelSubMap"},
    {1026, "TYClass_RUZA_TopoOperations"}, {1027, "TYClass_RUZA_TopoProcess"},
    {1028, "TYClass_RUZA_TopoProcesses"}, {1030, "TYClass_RUZA_TopoOperationParams"},
    {1031, "TYClass_RUZA_BufferedSectionPoints"}, {1032, "TYClass_RUZA_BufferOptions"},
    {1033, "TYClass_RUZA_CompareOptions"}, {1126, "TYClass_RUZA_SpecialParams"},
    {1140, "TYClass_RUZA_TMSConfig"}, {1210, "TYClass_RUZA_LayerElementarVector"},
    {1239, "TYClass_RUZA_MapObjectLink"}, {1242, "TYClass_RUZA_MapObjectLinks"},
    {1247, "TYClass_RUZA_MapNorthArrow"}, {1350, "TYClass_RUZA_WebMapSettings"},
    {1353, "TYClass_RUZA_MapAction"}, {1354, "TYClass_RUZA_MapActions"},
    {1355, "TYClass_RUZA_MapAction_ListMaps"}, {1361, "TYClass_RUZA_MapLegend_LayerOptions"},
    {1362, "TYClass_RUZA_MapLegend_ItemOptions"}, {1365, "TYClass_RUZA_MapStartView"},
    {1366, "TYClass_RUZA_MiniLayout"}, {1367, "TYClass_RUZA_MiniLayouts"},
    {1370, "TYClass_RUZA_OverlayManager"}, {1371, "TYClass_RUZA_OverlayObject"},
    {1372, "TYClass_RUZA_OverlayObjects"}, {1373, "TYClass_RUZA_Overlay"},
    {1374, "TYClass_RUZA_Overlays"}, {1375, "TYClass_RUZA_LayerExportOptions"},
    {1376, "TYClass_RUZA_BehaviorScaleOptions"}, {1377, "TYClass_RUZA_MapAction_NewMap"},
    {1379, "TYClass_RUZA_ContourLine"}, {1380, "TYClass_RUZA_InterpolKriging"},
    {1381, "TYClass_RUZA_InterpolIDW"}, {1382, "TYClass_RUZA_InterpolSpline"},
    {1383, "TYClass_RUZA_InterpolHeatMap"}, {1384, "TYClass_RUZA_GeneratorWorkExtent"},
    {1385, "TYClass_RUZA_Interpolation"}, {1386, "TYClass_RUZA_Clipping"},
    {1387, "TYClass_RUZA_GeneratorAbstract"}, {1389, "TYClass_RUZA_KeyDateMeasurement"},
    {1390, "TYClass_RUZA_Elevation"}, {1521, "TYClass_RUZA_OSMImage"},
    {1522, "TYClass_RUZA_Triangulation"}, {1525, "TYClass_RUZA_MapAction_HandleCache"},
    {1526, "TYClass_RUZA_MapThumb"}, {1550, "TYClass_RUZA_AssistentStep_SelectObjectType"},
    {1551, "TYClass_RUZA_AssistentStep_Geometrie"}, {1552, "TYClass_RUZA_AssistentStep_MainDataMask"},
    {1553, "TYClass_RUZA_AssistentStep_FieldMapping"}, {1561, "TYClass_RUZA_WebServerConfig"},
    {1562, "TYClass_RUZA_WebServerConfigs"}, {1563, "TYClass_RUZA_WebServerSettings"},
    {1678, "TYClass_RUZA_ExportCrossSection3d"}, {1679, "TYClass_RUZA_ExportOption2D3D"},
    {1684, "TYClass_RUZA_Polygonizer"},
};
// clang-format on

// The classes of the table this program has so far.
const QSet<QString>& BuiltClasses()
{
    // Built on the first call and kept, so the loop over the table does not make the 59 names
    // anew. A name must be spelled as in kMapClasses: one that matches no row leaves the count of
    // found classes below the size of this set, and the test fails.
    static const QSet<QString> built = {
        "TYClass_RUZA_Layers",
        "TYClass_RUZA_Map",
        "TYClass_RUZA_LayerElementar",
        "TYClass_RUZA_LayerQuery",
        "TYClass_RUZA_LayerBasic",
        "TYClass_RUZA_ObjectMethod",
        "TYClass_RUZA_SingleObjectMethods",
        "TYClass_RUZA_LayerConfig",
        "TYClass_RUZA_MapSettings",
        "TYClass_RUZA_Behavior",
        "TYClass_RUZA_BehaviorSelection",
        "TYClass_RUZA_BehaviorSearchMarker",
        "TYClass_RUZA_QuickSearchParams",
        "TYClass_RUZA_BehaviorQuickSearch",
        "TYClass_RUZA_Geometry",
        "TYClass_RUZA_BehaviorOvrelSubMap",
        "TYClass_RUZA_TMSConfig",
        "TYClass_RUZA_LayerElementarVector",
        "TYClass_RUZA_WebMapSettings",
        "TYClass_RUZA_MapStartView",
        "TYClass_RUZA_LayerExportOptions",
        "TYClass_RUZA_BehaviorScaleOptions",
        "TYClass_RUZA_MapThumb",
        "TYClass_RUZA_LayerADC",
        "TYClass_RUZA_SpecialParams",
        "TYClass_RUZA_LayerCrossSection",
        "TYClass_CrossSectionRef",
        "TYClass_CrossSectionRefs",
        "TYClass_RUZA_BufferedSectionPoints",
        "TYClass_RUZA_WebServerConfig",
        "TYClass_RUZA_WebServerConfigs",
        "TYClass_RUZA_WebServerSettings",
        "TYClass_RUZA_TSQLinkSource",
        "TYClass_RUZA_TSQLayerSource",
        "TYClass_RUZA_TSQSource",
        "TYClass_RUZA_TSQSources",
        "TYClass_RUZA_TopoOperation",
        "TYClass_RUZA_TopoOperations",
        "TYClass_RUZA_TopoProcess",
        "TYClass_RUZA_TopoProcesses",
        "TYClass_RUZA_TopoOperationParams",
        "TYClass_RUZA_BufferOptions",
        "TYClass_RUZA_CompareOptions",
        "TYClass_RUZA_MapLayoutExtent",
        "TYClass_RUZA_MapLegend",
        "TYClass_RUZA_MapLayout",
        "TYClass_RUZA_MapScaleBar",
        "TYClass_RUZA_MapObjectLink",
        "TYClass_RUZA_MapObjectLinks",
        "TYClass_RUZA_MapNorthArrow",
        "TYClass_RUZA_MapLegend_LayerOptions",
        "TYClass_RUZA_MapLegend_ItemOptions",
        "TYClass_RUZA_MiniLayout",
        "TYClass_RUZA_MiniLayouts",
        "TYClass_RUZA_OverlayManager",
        "TYClass_RUZA_OverlayObject",
        "TYClass_RUZA_OverlayObjects",
        "TYClass_RUZA_Overlay",
        "TYClass_RUZA_Overlays",
    };
    return built;
}

// The members are built with the fixture object, before SetUp runs, so the registration finds the
// scoped registry and the texts in place. Each test gets a fresh set.
class MapClasses : public ::testing::Test {
protected:
    void SetUp() override { RegisterMapClasses(); }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

// A plain TEST and not TEST_F: the fixture's SetUp registers the map classes at once, and the
// check that 778 is still unbound could then not hold.
TEST(MapClassGroup, TheStartUpRegistersTheMapClassesInTheMapGroup)
{
    ScopedClassRegistry registry;
    AddQuarvoRUZAClassRegistration();
    RegisterQuarvoCoreClasses();
    // nullptr shows two things here: adding the registration binds nothing by itself, and the core
    // registration does not run the map group.
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(778), nullptr);
    RegisterQuarvoMapClasses();
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(778), &TYClass_RUZA_MapSettings::QClass);
}

TEST_F(MapClasses, EveryBuiltClassOfTheTableIsRegisteredUnderItsID)
{
    // Catches a row added or lost by accident; a row added on purpose needs this number raised
    // too.
    ASSERT_EQ(std::size(kMapClasses), 87u);
    int registered = 0;
    for (const TMapClassRow& row : kMapClasses) {
        SCOPED_TRACE(row.ID);
        // The class ID table of the core agrees with the map table.
        EXPECT_STREQ(QuarvoTableClassName(row.ID), row.ClassName);
        const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(row.ID);
        // A row in BuiltClasses must be bound and is counted. A row outside it may be unbound,
        // like 1353, or bound, like 954; if bound, it still has to carry the right name.
        if (BuiltClasses().contains(QString::fromLatin1(row.ClassName))) {
            ASSERT_NE(cls, nullptr);
            ++registered;
        }
        // No other class takes an ID of the table.
        if (cls) EXPECT_EQ(cls->ClassName(), QString::fromLatin1(row.ClassName));
    }
    EXPECT_EQ(registered, BuiltClasses().size());
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty())
        << QuarvoClassIDMismatches().join(QLatin1Char('\n')).toStdString();
    // Registering once more changes nothing (the start-up may run it again).
    RegisterQuarvoRUZAClasses();
    // The address of QClass is compared, so the very same class object must be bound after the
    // repeat.
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(770), &TYClass_RUZA_LayerConfig::QClass);
}

TEST_F(MapClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // Comparing with an empty list, rather than asking whether the result is empty, prints the
    // disagreements when the test fails.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoRUZAClasses)), QStringList());
}

TEST_F(MapClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    // The classes come from the registration and not from kMapClasses, so classes without a row,
    // such as 1536, are tried as well.
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoRUZAClasses)), QStringList());
}

// A map settings object with every child filled, through the stream and
// the registry, and through its JSON form.
TEST_F(MapClasses, MapSettingsWithAllChildrenComeBackEqual)
{
    // A field lost on the way shows up just when its value differs from that of a fresh object, so
    // a new field should be set here to something other than its default.
    auto settings = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    settings->SetHideYOMOnMapLoad(true);
    settings->SetCoordDisplayDecimals(3);
    settings->SetEPSGCode(3785);
    settings->SetHierarchy(QStringLiteral("All layers"));
    settings->SetUseMapInPortalServer(true);
    settings->SetUseLayerCache(true);
    settings->WebMapSettings()->SetBaseMapType(bmt_Sat);
    settings->WebMapSettings()->SetUseWebCache(true);
    settings->WebMapSettings()->WebCacheConfig()->SetExpirationTime(3600);
    settings->MapStartView()->SetStartViewType(svt_Userdefined);
    // The fractions .5 and .25 are exact in binary, which is why EXPECT_EQ can compare the
    // coordinates without a tolerance.
    settings->MapStartView()->SetCenterX(500000.5);
    settings->MapStartView()->SetCenterY(5700000.25);
    settings->MapStartView()->SetScaleValue(10000);
    // Six raw bytes: 0x89, the letters P, N and G, carriage return and line feed. A step that
    // treated them as text could change the first byte or the line end.
    settings->MapThumb()->PreviewImageNeeded().SetBytes(QByteArray("\x89PNG\r\n", 6));
    settings->UserRestrictions()->SetRestrictionsEnabled(true);

    TQuarvoStream stream;
    settings->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data, so reading has to go back to the start.
    stream.SetPosition(0);
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    read->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(settings.get()));
    // Three nested values are checked directly as well, since the comparison could not notice a
    // field that it leaves out itself.
    EXPECT_EQ(read->MapStartView()->CenterX(), 500000.5);
    EXPECT_EQ(read->WebMapSettings()->WebCacheConfig()->ExpirationTime(), 3600u);
    EXPECT_EQ(read->MapThumb()->ThumbImage()->Bytes(), QByteArray("\x89PNG\r\n", 6));
    // One step from 10000 to 10001 in a child must make the comparison fail. This shows that it
    // goes into the children and that the true result above was not empty.
    read->MapStartView()->SetScaleValue(10001);
    EXPECT_FALSE(read->Compare_ClassIdenticalWith(settings.get()));

    // Written from settings, whose scale is still 10000; the change above touched read alone.
    const QString json = settings->SaveToClassJSONString();
    auto fromJSON = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSettings>();
    fromJSON->LoadFromClassJSONString(json);
    // Two values of the object itself and two of its children stand for the whole JSON form; no
    // full comparison is made here.
    EXPECT_EQ(fromJSON->EPSGCode(), 3785u);
    EXPECT_EQ(fromJSON->MapStartView()->ScaleValue(), 10000);
    EXPECT_EQ(fromJSON->WebMapSettings()->BaseMapType(), bmt_Sat);
    EXPECT_TRUE(fromJSON->UseLayerCache());
}

}  // namespace
