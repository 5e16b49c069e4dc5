// The search in polygon dialog over a map of the tests: 10 000 query points
// and a polygon of 200 vertices, the hits against a loop of GEOS's own
// containment test, a point on the border no hit; the preview leaving the
// map's selection alone and "Select Objects" selecting the hits; a line
// layer searched only inside a buffer; the polygons by condition; and the
// choices kept in the user settings.
#include "ui/maps/DlgRUZASearchInPolygon.h"

#include "core/TY_Resources.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapsTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace MapsTest;

namespace {

// A star-shaped polygon of 200 vertices about (500, 500), radius 150 to 400.
TGisGeometry StarPolygon()
{
    // A fixed seed gives the same star in each run, so a failure can be repeated.
    QRandomGenerator random(248);
    QStringList points;
    for (int i = 0; i < 200; ++i) {
        // The angle grows by 1.8 degrees a step with one radius for each, so the outline never
        // crosses itself. Step 50 is at 90 degrees, straight above the centre.
        const double angle = 2 * M_PI * i / 200, radius = 150 + random.bounded(250.0);
        points << QStringLiteral("%1 %2")
                      .arg(500 + radius * std::cos(angle), 0, 'f', 6)
                      .arg(500 + radius * std::sin(angle), 0, 'f', 6);
    }
    // WKT wants a closed ring. Repeating the first point as text makes both ends exactly equal.
    points << points.front();
    return *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((%1))").arg(points.join(QStringLiteral(", "))));
}

// Sets up a map with three layers, zones, rivers and wells, and a dialog not yet bound to it.
// Tests set their selection first and then call Prepare, because the set-up already runs a preview
// search. Zones and Wells are plain pointers to layers kept in the map.
class SearchInPolygon : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        Map = TY_Quarvo::CreateRoot<TTestMap>();
        Map->Viewer = std::make_unique<TViewer>();
        // With an EPSG of 0 the preview takes shapes over without transforming them.
        Map->Viewer->Viewport().SetEPSG(0);
        Map->Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();

        Star = StarPolygon();
        auto polygons = std::make_unique<TGisVectorLayer>(QStringLiteral("zones"));
        const int zone = polygons->AddField(QStringLiteral("ZONE"), OFTString, 10);
        polygons->Feature(polygons->AddGeometry(Star))->SetField(zone, "north");
        // The square starts at x = 2000 while the points stay below 1000, so this zone is a proper
        // search area without hits.
        polygons
            ->Feature(polygons->AddGeometry(
                *TGisGeometry::FromWKT("POLYGON ((2000 0, 2100 0, 2100 100, 2000 100, 2000 0))")))
            ->SetField(zone, "east");
        Zones = AddLayer(QStringLiteral("Zones"), std::move(polygons), lt_SHP);

        // A layer with lines only, for the rule that these need a buffer.
        auto lines = std::make_unique<TGisVectorLayer>(QStringLiteral("rivers"));
        lines->AddGeometry(*TGisGeometry::FromWKT("LINESTRING (0 990, 1000 990)"));
        AddLayer(QStringLiteral("Rivers"), std::move(lines), lt_SHP);

        // 10 000 points, and one exactly on a vertex of the star.
        QRandomGenerator random(10000);
        auto points = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
        for (int i = 0; i < 10000; ++i)
            points->AddPoint(random.bounded(1000.0), random.bounded(1000.0));
        // The vertex is read back from the finished geometry, not computed again, so the point has
        // exactly its coordinates after the rounding to six decimals.
        const std::unique_ptr<OGRGeometry> star = Star.ToOGR();
        OGRPoint vertex;
        star->toPolygon()->getExteriorRing()->getPoint(0, &vertex);
        BorderUID = points->AddPoint(vertex.getX(), vertex.getY());
        // The layer type makes this the one layer offered for the objects.
        Wells = AddLayer(QStringLiteral("Wells"), std::move(points), lt_QuarvoQuery);
        Dialog = std::make_unique<TDlgRUZASearchInPolygon>();
    }
    void TearDown() override
    {
        // The dialog goes first, since it keeps a plain pointer to the map.
        Dialog.reset();
        Map.reset();
    }
    // Adds a layer to the map and hands it the source data; the source has to be in place before
    // BuildLayer.
    TTestVectorLayer* AddLayer(const QString& Name, std::unique_ptr<TGisVectorLayer> Source,
                               TEGISLayerType Type)
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
        layer->LayerBasic()->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(Type);
        layer->Source = std::move(Source);
        layer->BuildLayer(UseCompleteLoading);
        return layer;
    }
    // Writes the settings before SetupEdits reads them. The automatic preview has to be on, as
    // Search(false) does nothing without it, and most checks look at preview results.
    void Prepare()
    {
        RegWriteString(TDlgRUZASearchInPolygon::SettingsKey, TDlgRUZASearchInPolygon::SettingsSection,
                       QStringLiteral("TopoSearchLayer1"), QStringLiteral("Zones"));
        RegWriteInteger(TDlgRUZASearchInPolygon::SettingsKey, TDlgRUZASearchInPolygon::SettingsSection,
                        QStringLiteral("TopoSearchAutoRefresh"), 1);
        Dialog->SetupEdits(Map.get(), QPoint(10, 10));
    }
    // GEOS's containment test shape by shape.
    std::vector<qint64> BruteForce(const TGisGeometry& Area) const
    {
        std::vector<qint64> hits;
        Wells->TatukVectorLayer()->ForEach([&](qint64 UID, OGRFeature& Feature) {
            const OGRPoint* p = Feature.GetGeometryRef()->toPoint();
            // GEOS answers 1 for inside, 0 for not and 2 for an error, so only 1 counts. Contains
            // leaves out points that lie on the border.
            if (GEOSContains_r(GisGeosContext(), Area.Handle(),
                               TGisGeometry::Point(p->getX(), p->getY()).Handle()) == 1)
                hits.push_back(UID);
            return true;
        });
        return hits;
    }

    // The order matters: the settings store is opened in this folder, so the folder is created
    // before it and removed after it.
    QTemporaryDir Folder;
    ConfigTest::ScopedSettingsStore Settings{Folder.path()};
    ScopedClassRegistry registry;
    QuarvoPtr<TTestMap> Map;
    TGisGeometry Star;
    TTestVectorLayer* Zones = nullptr;
    TTestVectorLayer* Wells = nullptr;
    qint64 BorderUID = 0;
    std::unique_ptr<TDlgRUZASearchInPolygon> Dialog;
};

TEST_F(SearchInPolygon, TheHitsAreThoseGEOSContainsAndAPreviewSelectsNothing)
{
    // Feature 1 is the star, the first shape added to the zones.
    Zones->TatukVectorLayer()->SetSelected(1, true);
    Prepare();
    EXPECT_EQ(Dialog->Cbx_QuarvoLayer->count(), 1) << "the query layers only";
    EXPECT_EQ(Dialog->Cbx_BaseLayer->count(), 2) << "polygons and lines";
    EXPECT_EQ(Dialog->Cbx_BaseLayer->currentText(), QStringLiteral("Zones"));
    EXPECT_TRUE(Dialog->Btn_Execute->isEnabled());

    // The preview ran in the set-up.
    const std::vector<qint64> expected = BruteForce(Star);
    // Guards against a comparison of two nearly empty lists. With a mean radius of 275 the star
    // covers about 24 % of the field, so roughly 2400 of the 10 000 points are expected.
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(Dialog->Hits(), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), BorderUID), 0) << "a border point is no hit";
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("%1 Matches").arg(expected.size()));
    // The area and a copy of each hit in the preview.
    EXPECT_EQ(Dialog->DemoLayer()->FeatureCount(), int(expected.size()) + 1);
    EXPECT_TRUE(Wells->TatukVectorLayer()->SelectedUIDs().empty());
    EXPECT_EQ(Map->SelectionChanges, 0);

    Dialog->Btn_Execute->click();
    EXPECT_EQ(Wells->TatukVectorLayer()->SelectedUIDs(), expected);
    // One change in all, however many points were selected.
    EXPECT_EQ(Map->SelectionChanges, 1);

    // With a buffer of 50 the border point is inside.
    Dialog->Check_UseBuffer->setChecked(true);
    // Checking the box searched with a width of 0, which is no buffer; this value starts the
    // buffered search.
    Dialog->SpinEdit_Buffer->setValue(50);
    const std::vector<qint64>& wider = Dialog->Hits();
    EXPECT_GT(wider.size(), expected.size());
    // std::includes needs both lists sorted, so this also relies on the hits coming in ascending
    // UID order.
    EXPECT_TRUE(std::includes(wider.begin(), wider.end(), expected.begin(), expected.end()));
    EXPECT_EQ(std::count(wider.begin(), wider.end(), BorderUID), 1);
}

TEST_F(SearchInPolygon, ALineLayerSearchesOnlyInsideABufferAboveZero)
{
    Prepare();
    Dialog->Cbx_BaseLayer->setCurrentIndex(Dialog->Cbx_BaseLayer->findText(QStringLiteral("Rivers")));
    Dialog->RB_PolygonCondition->setChecked(true);
    Dialog->Memo_PolygonCondition->setPlainText(QStringLiteral("FID = 1"));
    // Setting the text starts no search, so the button has to.
    Dialog->SBtn_RefreshCondition->click();
    EXPECT_FALSE(Dialog->Btn_Execute->isEnabled());
    EXPECT_TRUE(Dialog->Hits().empty());
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), GetResString(41503));

    Dialog->Check_UseBuffer->setChecked(true);
    // The checked box alone is not enough, as its value is still 0.
    EXPECT_FALSE(Dialog->Btn_Execute->isEnabled()) << "a buffer of 0";
    Dialog->SpinEdit_Buffer->setValue(5);
    EXPECT_TRUE(Dialog->Btn_Execute->isEnabled());
    // The band runs from y = 985 to 995. Its rounded ends lie beyond x = 0 and 1000, where there
    // are no points, so their exact shape cannot change the hits.
    const TGisGeometry band = TGisGeometry::FromWKT("LINESTRING (0 990, 1000 990)")->Buffer(5);
    EXPECT_EQ(Dialog->Hits(), BruteForce(band));
    EXPECT_FALSE(Dialog->Hits().empty());
}

TEST_F(SearchInPolygon, PolygonsByConditionAndTheConditionsErrors)
{
    Prepare();
    Dialog->RB_PolygonCondition->setChecked(true);
    // An empty condition holds for no polygon.
    Dialog->Memo_PolygonCondition->setPlainText(QString());
    Dialog->SBtn_RefreshCondition->click();
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), GetResString(10150));

    Dialog->Memo_PolygonCondition->setPlainText(QStringLiteral("ZONE = 'north'"));
    // The key goes through the dialog's event filter. The text is compared afterwards to show that
    // no line break got in.
    QTest::keyClick(Dialog->Memo_PolygonCondition, Qt::Key_Return);
    EXPECT_EQ(Dialog->Hits(), BruteForce(Star));
    EXPECT_EQ(Dialog->Memo_PolygonCondition->toPlainText(), QStringLiteral("ZONE = 'north'"))
        << "Enter searches";

    // "east" lies outside the points.
    Dialog->Memo_PolygonCondition->setPlainText(QStringLiteral("ZONE = 'east'"));
    Dialog->SBtn_RefreshCondition->click();
    EXPECT_TRUE(Dialog->Hits().empty());
    // A zone was found but no point in it, so the count is reported and not the message for a
    // missing search area.
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("0 Matches"));

    // A raw quote: the evaluator's message, nothing searched.
    Dialog->Memo_PolygonCondition->setPlainText(QStringLiteral("ZONE = 'O'Brien'"));
    Dialog->SBtn_RefreshCondition->click();
    EXPECT_TRUE(Dialog->Hits().empty());
    EXPECT_TRUE(Dialog->LB_ProcessInfo->text().contains(QStringLiteral("O'Brien")))
        << Dialog->LB_ProcessInfo->text().toStdString();

    // Selection mode without a selected polygon.
    Dialog->RB_PolygonSelected->setChecked(true);
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), GetResString(10150));
    EXPECT_FALSE(Dialog->Memo_PolygonCondition->isEnabled());
}

TEST_F(SearchInPolygon, TheChoicesAreKeptInTheUserSettings)
{
    Zones->TatukVectorLayer()->SetSelected(1, true);
    Prepare();
    Dialog->Check_UseBuffer->setChecked(true);
    Dialog->SpinEdit_Buffer->setValue(25);
    Dialog->RB_PolygonCondition->setChecked(true);
    // The condition is empty and finds no polygon, yet the choices are saved, because Search
    // writes them before it looks for anything.
    Dialog->Btn_Execute->click();
    // Reads numbers as text too, so one helper serves all the values.
    const auto read = [](const char* Ident) {
        return RegReadString(TDlgRUZASearchInPolygon::SettingsKey, TDlgRUZASearchInPolygon::SettingsSection,
                             QLatin1String(Ident), QString());
    };
    EXPECT_EQ(read("TopoSearchLayer1"), QStringLiteral("Zones"));
    EXPECT_EQ(read("TopoSearchLayer2"), QStringLiteral("Wells"));
    EXPECT_EQ(read("TopoSearchUseBuffer"), QStringLiteral("1"));
    EXPECT_EQ(read("TopoSearchAutoRefresh"), QStringLiteral("1"));
    EXPECT_EQ(read("TopoSearchBuffer"), QStringLiteral("25"));
    EXPECT_EQ(read("TopoSearchInput"), QStringLiteral("1"));

    // A second dialog on the same store stands for a later session.
    TDlgRUZASearchInPolygon again;
    again.SetupEdits(Map.get(), QPoint(0, 0));
    EXPECT_TRUE(again.Check_UseBuffer->isChecked());
    EXPECT_EQ(again.SpinEdit_Buffer->value(), 25);
    EXPECT_TRUE(again.RB_PolygonCondition->isChecked());
    EXPECT_TRUE(again.Memo_PolygonCondition->isEnabled());
    // The dialog is not shown, so isVisible() would be false for each child; isVisibleTo tells
    // whether the button would show with it.
    EXPECT_TRUE(again.SBtn_RefreshCondition->isVisibleTo(&again));
}

}  // namespace
