// The web map server frames, and a map shown in the map widget whose
// clicks select by the target mode (QTest on the widget).
#include "ui/maps/FRM_RUZA_WebServerConfig.h"
#include "ui/maps/MapGroupNameDialog.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/inputdialogs/TDlgGetName.h"
#include "ui/maps/TGisMapView.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Callers create a ScopedClassRegistry first, so the classes are registered into that scope.
// RegisterQuarvoCoreClasses is called after the last addition; keep new additions above it.
void RegisterMapTestClasses()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoGisClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    // These three are registered one by one, through a callback of their own, while the other
    // lines add the whole set of a library.
    AddQuarvoClassRegistration(qcg_Core, [] {
        EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
        EnsureQuarvoTableClass<TYClass_SectionPoint>();
        EnsureQuarvoTableClass<TYClass_SectionPoints>();
    });
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
    RegisterQuarvoCoreClasses();
}

// Gives each test a settings root with one filled server entry. Members are destroyed in reverse
// order, so Settings goes before the host, the texts and the registry it was made with; keep the
// registry first.
class WebServerFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapTestClasses();
        Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
        Entry = Settings->RUZA_WebServerConfigs()->AddClassToCollection<TYClass_RUZA_WebServerConfig>();
        Entry->SetDisplayName(QStringLiteral("Portal"));
        Entry->SetURL(QStringLiteral("https://h/wms"));
        // TMS is neither the first nor the last of the three radio buttons, so a frame that just
        // checked the first one would fail the test.
        Entry->SetServerType(lt_TMS);
        Entry->SetComment(QStringLiteral("night"));
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingFrameHost Host;
    QuarvoPtr<TYClass_RUZA_WebServerSettings> Settings;
    // Points at the entry added to the collection of Settings; it is not owned here and is of use
    // only as long as Settings lives.
    TYClass_RUZA_WebServerConfig* Entry = nullptr;
};

// Checks both directions: the entry's values reach the controls, and a change of a control reaches
// the entry at once, with no save step between them.
TEST_F(WebServerFrames, TheServerFrameShowsAndChangesTheEntry)
{
    TYFRM_RUZA_WebServerConfig frame;
    // The object is set before SetupEdits, so the edits have an entry to take their values from.
    frame.SetPropertyClassObject(Entry, &Host);
    frame.SetupEdits();
    // The controls are private members of the frame, so the test finds them by object name.
    // Renaming a control breaks this lookup, which the assertion below reports.
    auto* name = frame.findChild<QLineEdit*>(QStringLiteral("Edit_DisplayName"));
    auto* url = frame.findChild<QLineEdit*>(QStringLiteral("Edit_URL"));
    auto* wms = frame.findChild<QRadioButton*>(QStringLiteral("RB_WMS"));
    auto* tms = frame.findChild<QRadioButton*>(QStringLiteral("RB_TMS"));
    auto* wmts = frame.findChild<QRadioButton*>(QStringLiteral("RB_WMTS"));
    auto* comment = frame.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Comment"));
    ASSERT_TRUE(name && url && wms && tms && wmts && comment);
    EXPECT_EQ(name->text(), QStringLiteral("Portal"));
    EXPECT_EQ(url->text(), QStringLiteral("https://h/wms"));
    EXPECT_TRUE(tms->isChecked());
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("night"));
    EXPECT_EQ(Entry->ServerType(), lt_TMS) << "filling the controls changes nothing";

    // No focus change and no Enter key follows these calls, so the frame has to take over each
    // change as it happens. The type goes from TMS to WMTS and then to WMS, which covers all three
    // buttons.
    url->setText(QStringLiteral("https://other/wmts"));
    wmts->setChecked(true);
    name->setText(QStringLiteral("Other"));
    comment->setPlainText(QStringLiteral("day"));
    EXPECT_EQ(Entry->URL(), QStringLiteral("https://other/wmts"));
    EXPECT_EQ(Entry->ServerType(), lt_WMTS);
    EXPECT_EQ(Entry->DisplayName(), QStringLiteral("Other"));
    EXPECT_EQ(Entry->Comment(), QStringLiteral("day"));
    wms->setChecked(true);
    EXPECT_EQ(Entry->ServerType(), lt_WMS);
}

// Presses the real button, lets a replaced save dialog name the file, and reads that file back
// into a second settings root.
TEST_F(WebServerFrames, TheSettingsFrameWritesTheListFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wms.lst"));
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    const auto before = bridge.UIOnGetSaveFileName;
    QString filter, key;
    // Stands in for the file dialog: it notes the filter and the key it was asked with, names the
    // file in the temporary directory and returns true, as for an accepted dialog.
    bridge.UIOnGetSaveFileName = [&](const QString& Filter, QString& Name, const QString& Key, bool) {
        filter = Filter;
        key = Key;
        Name = file;
        return true;
    };
    TYFRM_RUZA_WebServerSettings frame;
    frame.SetPropertyClassObject(Settings.get(), &Host);
    frame.SetupEdits();
    auto* button = frame.findChild<QPushButton*>(QStringLiteral("Btn_SaveAsDefaults"));
    ASSERT_NE(button, nullptr);
    // mouseClick delivers the events directly, so the click has been handled and the file can be
    // checked when it returns.
    QTest::mouseClick(button, Qt::LeftButton);
    // The handler refers to local variables of this test and must not stay in the bridge after
    // they are gone.
    bridge.UIOnGetSaveFileName = before;
    EXPECT_EQ(filter, QStringLiteral("WMS-List (*.lst)|*.lst"));
    EXPECT_EQ(key, QStringLiteral("ExportMES"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A fresh root starts without the entry of the fixture, so the one server found in it can only
    // come from the file.
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerSettings>();
    read->LoadServerList(f.readAll());
    ASSERT_EQ(read->RUZA_WebServerConfigs()->Count(), 1);
    EXPECT_EQ(read->RUZA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Portal"));
    // Counts the frame classes of the whole library, so the number has to be raised when a frame
    // is added there.
    EXPECT_EQ(MapFrameClasses().size(), 8u);
}

// ---- Clicks on the map widget ---------------------------------------------------------------

class TShapeFiles : public IMapDocumentSource {
public:
    // An unknown id gives no value. The document's name is the file name without its extension, so
    // wells.shp becomes "wells".
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        if (!Files.count(ID)) return std::nullopt;
        return TMapDocumentInfo{ID, QFileInfo(Files[ID]).completeBaseName(), QStringLiteral("SHP"), 0,
                                QString()};
    }
    // Hands out the original path, as the file is already local. An id missing from the map makes
    // at() throw.
    QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString&) override
    {
        return Files.at(Document.ADC_ID);
    }
    // Document id to file path; the test gives two ids the same path.
    std::map<qint32, QString> Files;
};

TEST(MapWidgetSelection, AClickOnTheWidgetSelectsInTheLayersOfTheTargetMode)
{
    // The registry is created first and so destroyed last, after the map and its layers.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RegisterMapTestClasses();
    QTemporaryDir dir;
    TGisVectorLayer points(QStringLiteral("wells"));
    points.SetEPSG(25832);
    // The values of this field, W1 to W3, are the ids that SelectedObjectIDs is expected to return
    // at the end.
    const int field = points.AddField(QStringLiteral("INVID"), OFTString, 10);
    // The points lie 50 units apart in a row: W1 at x 500000, W2 at 500050 and W3 at 500100.
    for (int i = 0; i < 3; ++i)
        points.Feature(points.AddPoint(500000 + 50 * i, 5700050))
            ->SetField(field, QStringLiteral("W%1").arg(i + 1).toUtf8().constData());
    const QString file = dir.filePath(QStringLiteral("wells.shp"));
    TGisLayerFactory::WriteVector(points, file);
    TShapeFiles documents;
    // Both layers show the same file, so a click meets the same point in each of them and only the
    // target mode decides which layer selects it.
    documents.Files = {{1, file}, {2, file}};

    // The widget outlives the map it shows.
    TGisMapView view;
    view.resize(400, 300);
    view.SetEPSG(25832);
    auto settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    map->InitUserSettings(settings.get());
    map->SetDocumentSource(&documents);
    map->SetGISView(&view);
    std::vector<TYClass_RUZA_LayerADC*> layers;
    // "Upper" is added second, and the tm_TopMost case below expects the hit in it.
    for (qint32 id : {1, 2}) {
        auto* layer = map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
        layer->SetDisplayName(id == 1 ? QStringLiteral("Lower") : QStringLiteral("Upper"));
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->SetADC_ID(quint32(id));
        layer->BuildLayer(UseCompleteLoading);
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        layers.push_back(layer);
    }
    // The extent runs from x 499950 to 500150 and from y 5700000 to 5700100, which puts W2 at its
    // centre.
    view.Viewport().SetExtent(QRectF(QPointF(499950, 5700000), QPointF(500150, 5700100)));
    view.SetMouseMode(TGisMouseMode::Select);
    // The test plays the part of the map window: the widget reports a click in map units, and the
    // map wants it in pixels, so the point is converted back before it is passed on.
    QObject::connect(&view, &TGisMapView::mapClicked, &view, [&](QPointF MapPoint) {
        const QPoint at = view.Viewport().ToScreen(MapPoint).toPoint();
        map->DoMouseDown(Qt::LeftButton, QGuiApplication::keyboardModifiers(), at.x(), at.y());
    });
    // The lower layer is made the active one, so that tm_ActiveOnly and tm_TopMost must give
    // different results.
    map->SetActiveLayer(layers[0]->TatukLayer());
    const QPoint click = view.Viewport().ToScreen(QPointF(500050, 5700050)).toPoint();
    struct TCase {
        TTargetModeEnum Mode;
        bool Lower;
        bool Upper;
    };
    for (const TCase& c : {TCase{tm_TopMost, false, true}, TCase{tm_ActiveOnly, true, false},
                           TCase{tm_AllLayers, true, true}}) {
        SCOPED_TRACE(int(c.Mode));
        // Without this, the selection of the case before could stay and make the next one pass or
        // fail wrongly.
        map->ClearSelection();
        settings->RUZA_BehaviorSelection()->SetTargetMode(c.Mode);
        QTest::mouseClick(&view, Qt::LeftButton, {}, click);
        EXPECT_EQ(layers[0]->SelectedObjectIDs(),
                  c.Lower ? QStringList{QStringLiteral("W2")} : QStringList());
        EXPECT_EQ(layers[1]->SelectedObjectIDs(),
                  c.Upper ? QStringList{QStringLiteral("W2")} : QStringList());
    }
}

// ---- The name dialog of the map's group operations ------------------------------------------

TEST(MapGroupNameDialog, TheTypedNameMakesTheGroupAndACancelNone)
{
    ScopedClassRegistry registry;
    RegisterMapTestClasses();
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    UseGroupNameDialog(*map);
    // The handler is set before the call that opens the dialog, because that call returns only
    // after the modal dialog has been closed.
    WidgetTest::WhenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgGetName*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), GetResString(1957));
        EXPECT_EQ(dlg->ED_Name->maxLength(), 100);
        EXPECT_EQ(dlg->ED_Name->text(), GetResString(1042)) << "a new group is proposed as untitled";
        // Selecting the proposed text makes the typed name replace it instead of being added to
        // it.
        dlg->ED_Name->selectAll();
        QTest::keyClicks(dlg->ED_Name, QStringLiteral("Survey"));
        dlg->ButtonOK->click();
    });
    EXPECT_TRUE(map->Hierarchy_AddGroupLayer());
    QStringList names;
    map->Hierarchy_GetGroupNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Survey")});

    // A name is typed before the cancel, so the test shows that the button counts and not the text
    // in the edit.
    WidgetTest::WhenModal([](QWidget* w) {
        auto* dlg = qobject_cast<TDlgGetName*>(w);
        ASSERT_NE(dlg, nullptr);
        QTest::keyClicks(dlg->ED_Name, QStringLiteral("Other"));
        dlg->ButtonCancel->click();
    });
    EXPECT_FALSE(map->Hierarchy_AddGroupLayer());
    map->Hierarchy_GetGroupNames(names);
    EXPECT_EQ(names.size(), 1);
}

}  // namespace
