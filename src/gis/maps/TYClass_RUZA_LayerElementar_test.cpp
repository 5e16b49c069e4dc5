#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include "core/TQuarvoStream.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "gis/maps/MapsTestFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

class MapLayers : public ::testing::Test {
protected:
    void SetUp() override { RegisterMapClasses(); }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(MapLayers, DocumentTypesGiveTheFirstMatchingLayerTypeAndTheShortDescriptions)
{
    const struct {
        const char* DocumentType;
        TEGISLayerType Type;
    } types[] = {{"SHP", lt_SHP},       {"url", lt_WMS},         {"DXF", lt_SHP}, {"tif", lt_TIFF},
                 {"YGF", lt_QuarvoYGF}, {"GeoJSON", lt_GEOJSON}, {"", lt_SHP},    {"KML", lt_KML}};
    auto basic = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerBasic>();
    for (const auto& t : types) {
        SCOPED_TRACE(t.DocumentType);
        basic->SetLayerType(lt_PNG);
        basic->SetLayerTypeByADCType(QString::fromLatin1(t.DocumentType));
        EXPECT_EQ(basic->LayerType(), t.Type);
    }
    const struct {
        TEGISLayerType Type;
        const char* Text;
    } descriptions[] = {{lt_SHP, "(SHP)"},
                        {lt_QuarvoQuery, "(Query)"},
                        {lt_QuarvoYGF, "(Cross Section)"},
                        {lt_TMS, "(TMS)"},
                        {lt_GEOJSON, ""},
                        {lt_WMTS, ""},
                        {lt_KML, ""}};
    for (const auto& d : descriptions) {
        SCOPED_TRACE(int(d.Type));
        basic->SetLayerType(d.Type);
        EXPECT_EQ(basic->GetLayerTypeShortDescription(), QString::fromLatin1(d.Text));
    }
}

TEST_F(MapLayers, NewSettingsHaveTheirDefaultsAndAGUIDOfTheirOwn)
{
    auto a = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerBasic>();
    auto b = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerBasic>();
    EXPECT_EQ(a->LayerType(), lt_SHP);
    EXPECT_TRUE(a->Active());
    EXPECT_TRUE(a->LegendExpanded());
    EXPECT_EQ(a->Transparency(), 100);
    EXPECT_TRUE(a->ObjectsSelectable());
    EXPECT_FALSE(a->UseForMiniMap());
    EXPECT_TRUE(a->LabelsOnTop());
    EXPECT_EQ(a->CodePage(), 0u);
    EXPECT_EQ(a->QuickSearchParams()->SearchField(), QStringLiteral("SHORTNAME"));
    EXPECT_FALSE(a->QuickSearchParams()->UseQuickSearch());
    EXPECT_FALSE(a->GUID().isEmpty());
    EXPECT_NE(a->GUID(), b->GUID());
    EXPECT_EQ(a->GetUserClassName(), QStringLiteral("Layer properties"));
}

TEST_F(MapLayers, TheConfigurationTextIsStoredWithoutTheInstallationsFolders)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    ASSERT_NE(CreateQuarvoConfig(root), nullptr);
    auto basic = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerBasic>();
    const QString cgm = QuarvoConfig()->ConfigSystem()->CGMLibFolder();
    QString doubled = cgm;
    doubled.replace(QLatin1Char('/'), QStringLiteral("//"));
    const QString address = QStringLiteral("Url1=https://tiles.example//{z}/{x}/{y}.png");
    const QString text = QStringLiteral("[Points]\nMarker.Symbol=") + doubled +
                         QStringLiteral("pin.cgm\nLegend=") + root + QStringLiteral("x.png\n") + address;
    basic->SetLayerConfigString(text);
    const QString stored = basic->StoredLayerConfigString();
    EXPECT_FALSE(stored.contains(dir.path())) << stored.toStdString();
    EXPECT_EQ(stored.count(QStringLiteral("$%QUARVOROOT$")), 2) << stored.toStdString();
    // An address on a line of its own is no path and stays whole.
    EXPECT_TRUE(stored.endsWith(QLatin1Char('\n') + address)) << stored.toStdString();
    // Read back with the folder of this installation and single separators.
    EXPECT_EQ(basic->LayerConfigString(), QStringLiteral("[Points]\nMarker.Symbol=") + cgm +
                                              QStringLiteral("pin.cgm\nLegend=") + root +
                                              QStringLiteral("x.png\n") + address);
    FreeQuarvoConfig();
}

TEST_F(MapLayers, AnActiveLayerWithoutKitLayerHasFailedAnInactiveOneHasNot)
{
    auto layer = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerElementarVector>();
    EXPECT_TRUE(layer->ErrorStack().isEmpty());
    EXPECT_TRUE(layer->HasLoadErrors());
    layer->SetActive(false);
    EXPECT_FALSE(layer->HasLoadErrors());
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
    EXPECT_EQ(layer->MsgLoadError(), QStringLiteral("The layer Wells could not be created."));
}

TEST_F(MapLayers, InLayoutModeAnInactiveLayerIsNotBuilt)
{
    auto map = TY_Quarvo::CreateRoot<TTestMap>();
    map->Viewer = std::make_unique<TViewer>();
    map->Mode = emm_Layout;
    auto* layer = map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
    layer->Source = HundredPoints();
    layer->SetActive(false);
    int reports = 0;
    layer->OnLayerLoaded = [&](TYClass_RUZA_LayerElementar*) { ++reports; };
    layer->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(layer->Loads, 0);
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    EXPECT_EQ(reports, 0);
    // In the map window it is built, and drawn switched off.
    map->Mode = emm_Interactive;
    layer->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(reports, 1);
    ASSERT_NE(layer->ViewerEntry(), nullptr);
    EXPECT_FALSE(layer->ViewerEntry()->Active);
}

TEST_F(MapLayers, RepeatedDisplayNamesBecomeUniqueAtTheNextBuild)
{
    auto map = TY_Quarvo::CreateRoot<TTestMap>();
    map->Viewer = std::make_unique<TViewer>();
    std::vector<TTestVectorLayer*> layers;
    for (int i = 0; i < 3; ++i) {
        layers.push_back(map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>());
        layers.back()->LayerBasic()->SetDisplayName(QStringLiteral("A"));
    }
    layers[2]->Source = HundredPoints();
    layers[2]->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(layers[0]->DisplayName(), QStringLiteral("A"));
    EXPECT_EQ(layers[1]->DisplayName(), QStringLiteral("A (1)"));
    EXPECT_EQ(layers[2]->DisplayName(), QStringLiteral("A (2)"));
    // The kit layer's caption follows.
    EXPECT_EQ(layers[2]->ViewerEntry()->Caption, QStringLiteral("A (2)"));
}

// A stored layer that fails keeps an empty, inactive entry in the viewer;
// one made in code does not; a type byte beyond the known ones fails alone.
TEST_F(MapLayers, AStoredLayerThatFailsBecomesAnInactivePlaceholder)
{
    auto source = TY_Quarvo::CreateRoot<TTestMap>();
    auto* stored = source->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerElementarVector>();
    stored->LayerBasic()->SetDisplayName(QStringLiteral("Broken"));
    auto* future = source->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerElementarVector>();
    future->LayerBasic()->SetDisplayName(QStringLiteral("Future"));
    future->LayerBasic()->SetLayerTypeByte(42);
    TQuarvoStream stream;
    source->RUZA_Layers()->SaveQuarvoClassToStream(stream);

    auto map = TY_Quarvo::CreateRoot<TTestMap>();
    map->Viewer = std::make_unique<TViewer>();
    stream.SetPosition(0);
    map->RUZA_Layers()->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(map->RUZA_Layers()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TYClass_RUZA_LayerElementar* layer = map->RUZA_Layers()->Layer(i);
        ASSERT_NE(layer, nullptr);
        SCOPED_TRACE(layer->DisplayName().toStdString());
        EXPECT_TRUE(layer->LoadedFromStream());
        layer->BuildLayer(UseCompleteLoading);
        EXPECT_TRUE(layer->HasLoadErrors());
        EXPECT_EQ(layer->ErrorStack().value(0), layer->MsgLoadError());
        EXPECT_TRUE(layer->IsPlaceholder());
        ASSERT_NE(layer->ViewerEntry(), nullptr);
        EXPECT_FALSE(layer->ViewerEntry()->Active);
        EXPECT_EQ(layer->ViewerEntry()->Caption, layer->DisplayName());
        // Reading the settings back does not switch the stored layer off.
        layer->GetLayerParamsFromGIS();
        EXPECT_TRUE(layer->Active());
    }
    EXPECT_FALSE(map->RUZA_Layers()->Layer(1)->IsVectorLayer());
    EXPECT_EQ(map->RUZA_Layers()->Layer(1)->LayerBasic()->LayerTypeByte(), 42);
    EXPECT_EQ(map->Viewer->Layers().Count(), 2);
    EXPECT_GE(map->Viewer->Invalidations, 2);

    auto inCode = TY_Quarvo::CreateRoot<TTestMap>();
    inCode->Viewer = std::make_unique<TViewer>();
    auto* fresh = inCode->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerElementarVector>();
    fresh->BuildLayer(UseCompleteLoading);
    EXPECT_FALSE(fresh->LoadedFromStream());
    EXPECT_TRUE(fresh->HasLoadErrors());
    EXPECT_EQ(fresh->TatukLayer(), nullptr);
    EXPECT_EQ(inCode->Viewer->Layers().Count(), 0);
}

// The settings reach the kit layer and come back; a text the canvas does
// not know comes back unchanged, and what the view changed is stored.
TEST_F(MapLayers, SettingsGoToTheKitLayerAndComeBackWithUnknownKeysUnchanged)
{
    TMapWithLayer m = MakeMapWithLayer(HundredPoints());
    TTestVectorLayer* layer = m.Layer;
    const QString text =
        QStringLiteral("; kept\r\nFoo.Bar=1\n[Near]\nMaxScale=5000\nMarker.Color=RED\nWhatever\n");
    layer->LayerBasic()->SetLayerConfigString(text);
    layer->LayerBasic()->SetTransparency(40);
    layer->LayerBasic()->SetLegendExpanded(false);
    layer->LayerBasic()->SetCodePage(1252);
    layer->AssignLayerParams();
    const TRUZAKitLayer* kit = layer->KitLayer();
    EXPECT_EQ(kit->Transparency, 40);
    EXPECT_TRUE(kit->Collapsed);
    EXPECT_EQ(layer->AsVectorLayer()->CodePage(), 1252);
    EXPECT_EQ(layer->AsVectorLayer()->Name(), layer->GUID());
    EXPECT_EQ(layer->ViewerEntry()->Style.Text(), text);

    layer->LayerBasic()->SetLayerConfigString(QString());
    layer->GetLayerParamsFromGIS();
    EXPECT_EQ(layer->LayerBasic()->StoredLayerConfigString(), text);
    EXPECT_FALSE(layer->LayerBasic()->LegendExpanded());

    layer->ViewerEntry()->Active = false;
    layer->ViewerEntry()->Caption = QStringLiteral("Renamed");
    layer->GetLayerParamsFromGIS();
    EXPECT_FALSE(layer->Active());
    EXPECT_EQ(layer->DisplayName(), QStringLiteral("Renamed"));

    // Letter case alone is no change to apply again.
    layer->KitLayer()->Transparency = 7;
    layer->LayerBasic()->SetLayerConfigString(text.toUpper());
    layer->ReloadLayerParams();
    EXPECT_EQ(layer->KitLayer()->Transparency, 7);
    layer->LayerBasic()->SetLayerConfigString(QStringLiteral("Legend=other"));
    layer->ReloadLayerParams();
    EXPECT_EQ(layer->KitLayer()->Transparency, 40);
}

TEST_F(MapLayers, SecretsOfAddressesNeverReachTheErrorStack)
{
    auto layer = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerElementarVector>();
    layer->AddLoadError(
        QStringLiteral("failed: https://user:hunter2@tiles.example/x?apikey=abc123&z=1 (404)"));
    const QString line = layer->ErrorStack().value(0);
    EXPECT_FALSE(line.contains(QStringLiteral("hunter2"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("abc123"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("tiles.example"))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("(404)"))) << line.toStdString();
}

}  // namespace
