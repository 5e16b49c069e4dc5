// The map window's search panel over a map of three wells (a shapefile
// document layer): all matches, the next match on every click with the
// wrap to the first, the move-to-results box off while the others are
// hidden, and a condition that does not compile shown in the result line.
#include "ui/maps/TRUZAMapSearchPanel.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/maps/TGisMapView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Stands in for the document store: an ID leads to the path of a shapefile that is already on
// disk, so the layer loads without a database.
class TSearchPanelShapeFiles : public IMapDocumentSource {
public:
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        // Asked first because Files[ID] would insert an empty path for an unknown ID.
        if (!Files.count(ID)) return std::nullopt;
        return TMapDocumentInfo{ID, QFileInfo(Files[ID]).completeBaseName(), QStringLiteral("SHP"), 0,
                                QString()};
    }
    QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString&) override
    {
        // No copy is made, the path itself is handed out; at() throws for an ID without a file.
        return Files.at(Document.ADC_ID);
    }
    std::map<qint32, QString> Files;
};

void RegisterSearchPanelClasses()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoGisClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoClassRegistration(qcg_Core, [] {
        EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
        EnsureQuarvoTableClass<TYClass_SectionPoint>();
        EnsureQuarvoTableClass<TYClass_SectionPoints>();
    });
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
    RegisterQuarvoCoreClasses();
}

TEST(MapSearchPanel, ClicksSearchStepThroughTheMatchesAndShowFailuresInTheResultLine)
{
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // Fixes the word that begins the result line, so that the texts below can be compared
    // literally.
    texts.Set(5009, QStringLiteral("Matches"));
    // Runs within the life of the scoped registry and before the first CreateRoot below.
    RegisterSearchPanelClasses();
    QTemporaryDir dir;
    TGisVectorLayer points(QStringLiteral("wells"));
    points.SetEPSG(25832);
    const int field = points.AddField(QStringLiteral("INVID"), OFTString, 10);
    // Gives W1, W2 and W3 at x 500000, 500050 and 500100, all at y 5700050, which is inside the
    // extent set on the view further down.
    for (int i = 0; i < 3; ++i)
        points.Feature(points.AddPoint(500000 + 50 * i, 5700050))
            ->SetField(field, QStringLiteral("W%1").arg(i + 1).toUtf8().constData());
    const QString file = dir.filePath(QStringLiteral("wells.shp"));
    TGisLayerFactory::WriteVector(points, file);
    TSearchPanelShapeFiles documents;
    // The number 1 is the one the layer asks for through SetADC_ID(1).
    documents.Files = {{1, file}};

    TGisMapView view;
    view.resize(400, 300);
    // The same system as the points, so the drawing needs no conversion.
    view.SetEPSG(25832);
    auto settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    map->InitUserSettings(settings.get());
    map->SetDocumentSource(&documents);
    map->SetGISView(&view);
    auto* layer = map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->SetDisplayName(QStringLiteral("Wells"));
    layer->LayerBasic()->SetLayerType(lt_SHP);
    layer->SetADC_ID(1);
    layer->BuildLayer(UseCompleteLoading);
    // Stops the test here with the layer's own error text, since no later check means anything
    // without the three wells.
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    view.Viewport().SetExtent(QRectF(QPointF(499950, 5700000), QPointF(500150, 5700100)));

    ASSERT_NE(map->MapSearchQuery(), nullptr);
    EXPECT_EQ(map->MapSearchQuery()->ParentMap(), static_cast<IQuarvoRUZAMap*>(map.get()));
    TRUZAMapSearchPanel panel;
    EXPECT_FALSE(panel.isEnabled());
    panel.SetQuery(map->MapSearchQuery());
    EXPECT_TRUE(panel.isEnabled());

    // W1 and W3 satisfy the condition and W2 does not, hence two matches. Typing only edits the
    // text; the search starts with the click.
    QTest::keyClicks(panel.Edit_Condition, QStringLiteral("INVID <> 'W2'"));
    panel.Btn_Search->click();
    EXPECT_EQ(panel.LB_Result->text(), QStringLiteral("Matches 2"));
    EXPECT_EQ(layer->SelectedObjectIDs().size(), 2);

    // The first click finds the mode changed and begins at match 1. The second and third find
    // nothing changed, so they step on: to match 2, then round to match 1.
    panel.Combo_Mode->setCurrentIndex(int(msm_SelectSuccessively));
    for (const char* text : {"Matches 1 / 2", "Matches 2 / 2", "Matches 1 / 2"}) {
        panel.Btn_Search->click();
        EXPECT_EQ(panel.LB_Result->text(), QString::fromLatin1(text));
        // Stepping replaces the selection instead of adding to it, so one shape is selected after
        // each click.
        EXPECT_EQ(layer->TatukVectorLayer()->SelectedUIDs().size(), 1u);
    }

    // No click follows, so it is the combo box's own signal that switches the box; the query still
    // holds the successive mode.
    panel.Combo_Mode->setCurrentIndex(int(msm_HideNotMatching));
    EXPECT_FALSE(panel.Check_MoveToResults->isEnabled());
    panel.Combo_Mode->setCurrentIndex(int(msm_SelectAllMatches));
    EXPECT_TRUE(panel.Check_MoveToResults->isEnabled());

    // The closing quote is missing, so the condition cannot be compiled.
    panel.Edit_Condition->setText(QStringLiteral("INVID = 'W2"));
    panel.Btn_Search->click();
    // The wording of the error is left open. The second check makes sure that the line is not a
    // result, such as the one left by the last successful search.
    EXPECT_FALSE(panel.LB_Result->text().isEmpty());
    EXPECT_FALSE(panel.LB_Result->text().startsWith(QStringLiteral("Matches")));
}

}  // namespace
