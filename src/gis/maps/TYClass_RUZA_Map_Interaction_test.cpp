// The map's interactive side: click and rectangle selection by target mode
// over overlapping layers, the selected IDs by result type, the tools'
// cursors, the zooms and the scale, removing layers, the web and tile layers
// that are there already, and documents added as layers.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// Serves the files of the tests as archived documents, as they stand.
class TFileDocuments : public IMapDocumentSource {
public:
    // Looks the ID up with find, which inserts nothing, so an ID that was not registered gives
    // nullopt and leaves the map as it was. A known ID gives a copy of its entry.
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        const auto it = Docs.find(ID);
        if (it == Docs.end()) return std::nullopt;
        return it->second;
    }
    // Hands back the registered path itself: no copy is made into the folder. Files.at throws
    // std::out_of_range for an ID it does not hold, so a test that writes to Docs by hand must
    // fill Files for the same ID too.
    QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString& Folder) override
    {
        Q_UNUSED(Folder);
        return Files.at(Document.ADC_ID);
    }
    // Fills both maps under one ID so that they stay in step; adding an ID again replaces its
    // entry in both. The document's name is the file name up to its last dot: ".../wells.shp"
    // becomes "wells".
    void Add(qint32 ID, const QString& Type, const QString& File)
    {
        Docs[ID] = TMapDocumentInfo{ID, QFileInfo(File).completeBaseName(), Type, 0, QString()};
        Files[ID] = File;
    }
    // Open to the tests, which pass entries on to the map and also put in documents whose file
    // does not exist.
    std::map<qint32, TMapDocumentInfo> Docs;
    std::map<qint32, QString> Files;
};

// Each test gets a new fixture, and so its own map, viewer, documents and temporary folder; IDs
// and file names may repeat from one test to the next.
class MapInteraction : public ::testing::Test {
protected:
    // The map classes are registered before the first object is created, and the map has its
    // settings and its document source before it is given the viewer. Source and viewer are
    // fixture members handed over by address.
    void SetUp() override
    {
        RegisterMapClasses();
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
        Map->InitUserSettings(Settings.get());
        Map->SetDocumentSource(&Documents);
        Map->SetGISView(&Viewer);
    }
    // Three points at the same places (500000 + 50 i, 5700050), with the
    // object-ID field of the name and the values given.
    QString PointsWith(const QString& Name, const QString& Field, OGRFieldType Type,
                       const QStringList& Values)
    {
        TGisVectorLayer layer(Name);
        layer.SetEPSG(25832);
        // An empty field name adds no field and leaves the index at -1, so the points are written
        // without an object ID. The value loop below tests for this.
        const int index = Field.isEmpty() ? -1 : layer.AddField(Field, Type, 10);
        for (int i = 0; i < Values.size(); ++i) {
            // Three values give x = 500000, 500050 and 500100. The values arrive as text; for an
            // integer field OGR converts them, so "30" is stored as 30.
            const qint64 uid = layer.AddPoint(500000 + 50 * i, 5700050);
            if (index >= 0) layer.Feature(uid)->SetField(index, Values[i].toUtf8().constData());
        }
        // The layer's name is also the file's name, so two calls within one test need different
        // names or they share a path.
        const QString file = Dir.filePath(Name + QStringLiteral(".shp"));
        TGisLayerFactory::WriteVector(layer, file);
        return file;
    }
    // Registers the file as a document, adds a layer to the map's collection and builds it before
    // returning, so callers can use TatukLayer() at once. The layer stays in the map's collection;
    // callers do not delete it.
    TYClass_RUZA_LayerADC* ShpLayer(const QString& Name, const QString& File)
    {
        // Counts up from 1. A test that registers documents under fixed numbers should not use
        // this helper as well, or the two would overwrite each other's entries.
        const qint32 id = NextID++;
        Documents.Add(id, QStringLiteral("SHP"), File);
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
        layer->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->SetADC_ID(quint32(id));
        // Building comes last because it needs the layer type and the document ID set above to
        // find the file through the document source.
        layer->BuildLayer(UseCompleteLoading);
        // An ASSERT would not compile here, as it needs a function returning void. A load error is
        // reported with its text and the test goes on.
        EXPECT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        return layer;
    }
    // Rounds to a whole pixel and holds for the view at the moment of the call. Ask for the pixel
    // again after anything that moves or scales the view.
    QPoint Screen(double X, double Y) { return Viewer.Viewport().ToScreen(QPointF(X, Y)).toPoint(); }
    void SetTargetMode(TTargetModeEnum Mode) { Settings->RUZA_BehaviorSelection()->SetTargetMode(Mode); }

    // Members are destroyed in reverse order, so the class registry, made first, outlasts every
    // object created from it.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    TViewer Viewer;
    TFileDocuments Documents;
    QTemporaryDir Dir;
    qint32 NextID = 1;
    QuarvoPtr<TYClass_RUZA_Behavior> Settings;
    // Declared last so that it is destroyed first: the map takes its layers out of the viewer when
    // it goes, and the viewer, the documents and the settings must still be there then.
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

TEST_F(MapInteraction, AClickSelectsInTheLayersTheTargetModeNames)
{
    const QString file = PointsWith(QStringLiteral("wells"), QStringLiteral("INVID"), OFTString,
                                    {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    // Both layers read the same file, so each point lies at the same place in both. The layer
    // added later lies on top.
    TYClass_RUZA_LayerADC* lower = ShpLayer(QStringLiteral("Lower"), file);
    TYClass_RUZA_LayerADC* upper = ShpLayer(QStringLiteral("Upper"), file);
    // The active layer is the lower one on purpose: if it were the upper, the modes for the
    // topmost and for the active layer would select the same thing.
    Map->SetActiveLayer(lower->TatukLayer());
    // The second point, x = 500000 + 50 * 1, which carries W2.
    const QPoint at = Screen(500050, 5700050);
    // The IDs expected in each layer after one and the same click; an empty list means that the
    // mode leaves that layer alone.
    struct TCase {
        TTargetModeEnum Mode;
        QStringList Lower;
        QStringList Upper;
    };
    const TCase cases[] = {{tm_TopMost, {}, {QStringLiteral("W2")}},
                           {tm_ActiveOnly, {QStringLiteral("W2")}, {}},
                           {tm_AllLayers, {QStringLiteral("W2")}, {QStringLiteral("W2")}}};
    int changes = 0;
    Map->OnMapSelectionChanged = [&] { ++changes; };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        Map->ClearSelection();
        SetTargetMode(c.Mode);
        // Set back after the selection is cleared and the mode is set, so that what those two may
        // report is not counted with the click.
        changes = 0;
        Map->DoMouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        EXPECT_EQ(lower->SelectedObjectIDs(), c.Lower);
        EXPECT_EQ(upper->SelectedObjectIDs(), c.Upper);
        // One notice for each click, not for each layer: with all layers as the target two
        // selections change, and the count is still 1.
        EXPECT_EQ(changes, 1);
    }
    // Shift toggles the shape a new selection meets.
    EXPECT_TRUE(Map->GetSelectionFlag(false));
    // The loop ended with W2 selected in both layers, so the same click with Shift meets a
    // selected shape and takes it out.
    Map->DoMouseDown(Qt::LeftButton, Qt::ShiftModifier, at.x(), at.y());
    EXPECT_TRUE(upper->SelectedObjectIDs().isEmpty());
    // The flag asked for with false is still set after the toggle, while asking with true gives
    // false. The argument changes the answer, so callers cannot swap one for the other.
    EXPECT_TRUE(Map->GetSelectionFlag(false));
    EXPECT_FALSE(Map->GetSelectionFlag(true));
    // Another tool selects nothing.
    Map->ClearSelection();
    Map->SetCurrentMethodAndCursor(methPan);
    // Same pixel and button as the clicks that selected W2, so the tool is the one thing that can
    // make the difference.
    Map->DoMouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    EXPECT_TRUE(upper->SelectedObjectIDs().isEmpty());
}

TEST_F(MapInteraction, SelectedIDsGoToTheirListsSortedByEachLayersObjectIDField)
{
    // The values are out of order and differ in length to tell the two ways of sorting apart: as
    // numbers they give 4, 30, 200, as text they would give 200, 30, 4.
    TYClass_RUZA_LayerADC* documents =
        ShpLayer(QStringLiteral("Docs"),
                 PointsWith(QStringLiteral("docs"), QStringLiteral("ADC_ID"), OFTInteger,
                            {QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("200")}));
    TYClass_RUZA_LayerADC* wells =
        ShpLayer(QStringLiteral("Wells"),
                 PointsWith(QStringLiteral("wells"), QStringLiteral("INVID"), OFTString,
                            {QStringLiteral("B-2"), QStringLiteral("A-9"), QStringLiteral("C-1")}));
    // No object-ID field at all, which makes this layer fall back to GIS_UID.
    TYClass_RUZA_LayerADC* plain =
        ShpLayer(QStringLiteral("Plain"), PointsWith(QStringLiteral("plain"), QString(), OFTString,
                                                     {QString(), QString(), QString()}));
    SetTargetMode(tm_AllLayers);
    // Equal corners: no selection at all.
    Map->DoMouseRect(Qt::NoModifier, QRect(Screen(500000, 5700050), Screen(500000, 5700050)));
    EXPECT_TRUE(documents->SelectedObjectIDs().isEmpty());
    // Ten map units of margin around the points, which run from x = 500000 to 500100 at y =
    // 5700050, so rounding to pixels cannot leave one outside.
    const QRect all(Screen(499990, 5700060), Screen(500110, 5700040));
    // The corners come from map coordinates, so their order on the screen is not relied on;
    // normalized() puts left before right and top before bottom.
    Map->DoMouseRect(Qt::NoModifier, all.normalized());
    QStringList loc, mes, adc;
    // The object-ID field decides the list: INVID values go to the first, ADC_ID values to the
    // third. No layer here feeds the second, so it stays empty.
    Map->GetSelectedObjectIDs(loc, mes, adc);
    EXPECT_EQ(adc, (QStringList{QStringLiteral("4"), QStringLiteral("30"), QStringLiteral("200")}));
    EXPECT_EQ(loc, (QStringList{QStringLiteral("A-9"), QStringLiteral("B-2"), QStringLiteral("C-1")}));
    EXPECT_TRUE(mes.isEmpty());
    EXPECT_EQ(plain->GetObjIDFieldname(), QStringLiteral("GIS_UID"));
    // The rectangle did reach this layer. Its shapes are left out of the lists because GIS_UID
    // belongs to none of the three.
    EXPECT_TRUE(plain->AsVectorLayer()->Selected(1)) << "selected, but in no list";
    Q_UNUSED(wells);
}

TEST_F(MapInteraction, ToolsZoomsAndTheScale)
{
    struct TCase {
        TEGIS_CurrentMethod Method;
        TYClass_RUZA_Map::TViewerMode Mode;
        qint32 Cursor;
    };
    // Five of the seven tools share the select mode of the viewer, so the mode alone does not tell
    // which tool is on; the method and the cursor do.
    const TCase cases[] = {{methSelect, TYClass_RUZA_Map::vmSelect, 3441},
                           {methZoom, TYClass_RUZA_Map::vmZoom, 3435},
                           {methPan, TYClass_RUZA_Map::vmDrag, 3424},
                           {methShowCrossSection, TYClass_RUZA_Map::vmSelect, 3439},
                           {methElevationData, TYClass_RUZA_Map::vmSelect, 3442},
                           {methOSMImageData, TYClass_RUZA_Map::vmSelect, 3444},
                           {methGeometryEditor, TYClass_RUZA_Map::vmSelect, 3440}};
    for (const TCase& c : cases) {
        Map->SetCurrentMethodAndCursor(c.Method);
        EXPECT_EQ(Map->CurrentMethod(), c.Method);
        EXPECT_EQ(Map->ViewerMode(), c.Mode);
        EXPECT_EQ(Map->CurrentCursorID(), c.Cursor);
    }

    // A layer of one point: centred on it at 1:1.
    TYClass_RUZA_LayerADC* single =
        ShpLayer(QStringLiteral("One"), PointsWith(QStringLiteral("one"), QStringLiteral("INVID"), OFTString,
                                                   {QStringLiteral("X")}));
    // ZoomToLayer takes no layer and works on the active one, so this has to come first. A single
    // point has an extent of no size, from which no scale can be worked out.
    Map->SetActiveLayer(single->TatukLayer());
    Map->ZoomToLayer();
    EXPECT_EQ(Viewer.Viewport().ScaleText(), QStringLiteral("1:1"));
    EXPECT_EQ(Map->GetCurrentScale(), 1);
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(500000, 5700050));

    // Starts as false, so the true expected below must come from the call.
    bool handled = false;
    const double before = Viewer.Viewport().Scale();
    Map->Zoom(false, QPoint(200, 200), handled);
    EXPECT_TRUE(handled);
    // With false the scale is divided by 0.8, which makes it 1.25 times what it was.
    EXPECT_NEAR(Viewer.Viewport().Scale(), before / 0.8, 1e-6);
    // The viewer is 400 x 400 pixels, so the point (200, 200) given to Zoom is its middle.
    EXPECT_EQ(Map->GetGISClientRect(), QRect(0, 0, 400, 400));

    // This was the only layer, so the next call meets an empty viewer and must leave its flag at
    // false.
    Map->RemoveLayerByName(QStringLiteral("one"));
    bool unhandled = false;
    Map->Zoom(true, QPoint(200, 200), unhandled);
    EXPECT_FALSE(unhandled) << "an empty viewer does not zoom";
}

TEST_F(MapInteraction, RemovingByNameTakesTheFirstMatchOnly)
{
    const QString file =
        PointsWith(QStringLiteral("p"), QStringLiteral("INVID"), OFTString, {QStringLiteral("1")});
    // Two layers share a display name with another one between them, so the order that is left
    // shows which of the two was taken.
    TYClass_RUZA_LayerADC* first = ShpLayer(QStringLiteral("Wells"), file);
    TYClass_RUZA_LayerADC* other = ShpLayer(QStringLiteral("Roads"), file);
    TYClass_RUZA_LayerADC* second = ShpLayer(QStringLiteral("Wells"), file);
    ASSERT_EQ(Viewer.Layers().Count(), 3);
    // Kept as an address because the layers come from one file and two share a display name: the
    // address says for certain which one is still in the viewer.
    const TGisLayer* secondKit = second->TatukLayer();
    // Letter case is ignored: "WELLS" finds "Wells". The search stops at the first match, and the
    // layers behind it move up: Roads from 1 to 0, the second Wells from 2 to 1.
    EXPECT_TRUE(Map->RemoveLayerByName(QStringLiteral("WELLS")));
    ASSERT_EQ(Map->RUZA_Layers()->Count(), 2);
    EXPECT_EQ(Map->GetLayer(0), other);
    EXPECT_EQ(Map->GetLayer(1), second);
    EXPECT_EQ(Viewer.Layers().Count(), 2);
    EXPECT_GE(Viewer.Layers().IndexOf(secondKit), 0);
    // No match removes nothing and returns false, without an error.
    EXPECT_FALSE(Map->RemoveLayerByName(QStringLiteral("Rivers")));
    Q_UNUSED(first);
}

TEST_F(MapInteraction, WebAndTileLayersThatAreThereAlreadyAreNotAddedAgain)
{
    auto* wms = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    wms->LayerBasic()->SetLayerType(lt_WMS);
    // The server's address is the PATH line of the parameters. It differs from the address asked
    // for below in letter case alone.
    wms->SpecialParams()->SetParamString(QStringLiteral("LAYER=a\nPATH=http://127.0.0.1:9/WMS"));
    // The match goes by the address, not by the layer asked for: "b" is refused although the layer
    // that is there shows "a". The result is nullptr and the count stays at 1.
    EXPECT_EQ(Map->PrepareWMSLayer(QStringLiteral("http://127.0.0.1:9/wms"), QStringLiteral("B"),
                                   QStringLiteral("b"), QString(), 3857, lt_WMS),
              nullptr);
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 1);

    auto config = TY_Quarvo::CreateRoot<TYClass_RUZA_TMSConfig>();
    config->SetServiceName(QStringLiteral("Tiles"));
    config->SetServiceConfigString(QStringLiteral("Url1=http://127.0.0.1:9/{z}/{x}/{y}.png"));
    // Adds the layer to the map without building it, so no tile is requested and there is no kit
    // layer yet. It still counts as present for the check that follows.
    TYClass_RUZA_LayerADC* tiles = Map->PrepareTMSLayer_NonVisual(*config);
    EXPECT_EQ(tiles->DisplayName(), QStringLiteral("Tiles"));
    EXPECT_EQ(tiles->TatukLayer(), nullptr) << "not built";
    // The same address with key and scheme in capitals must still be recognised as the layer added
    // above.
    config->SetServiceConfigString(QStringLiteral("URL1=HTTP://127.0.0.1:9/{z}/{x}/{y}.png"));
    const QStringList lines = QuarvoErrorLinesOf([&] { Map->PrepareTMSLayer(*config, UseCompleteLoading); });
    // value(0) gives an empty string when no error was raised, so the comparison fails plainly
    // instead of reading past the end of the list.
    EXPECT_EQ(lines.value(0), GetResStringFmt(10359, {QStringLiteral("Tiles")}));
    // The WMS layer and the first tile layer; the refused one left nothing behind.
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 2);
}

TEST_F(MapInteraction, DocumentsBecomeLayersOrAreReportedAndRemoved)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString png = Dir.filePath(QStringLiteral("plan.png"));
    ASSERT_TRUE(picture.save(png));
    Documents.Add(1, QStringLiteral("PNG"), png);
    // The extent is handed to the layer as text parameters. 500000.123456789 is written as
    // 500000.123457, whole numbers without a decimal point, and the top as 5700050.5.
    TYClass_RUZA_LayerADC* placed = Map->AddLayerFromDoc(
        Documents.Docs.at(1), 25832, QRectF(QPointF(500000.123456789, 5700000), QPointF(500100, 5700050.5)),
        QString());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->SpecialParams()->ParamString(),
              QStringLiteral("XMIN=500000.123457\nYMIN=5700000\nXMAX=500100\nYMAX=5700050.5"));
    EXPECT_EQ(placed->EPSGCode(), 25832u);
    ASSERT_NE(placed->AsPixelLayer(), nullptr);
    // The picture is placed by the rounded text, not by the rectangle passed in. The two differ by
    // about 2e-7, far more than the tolerance of 1e-9.
    EXPECT_NEAR(placed->AsPixelLayer()->Extent()->left(), 500000.123457, 1e-9);

    TMapDocumentInfo pdf{2, QStringLiteral("Report"), QStringLiteral("PDF"), 0, QString()};
    // A type that cannot be shown as a layer gives nullptr and adds nothing, which the count of 2
    // further down relies on.
    EXPECT_EQ(Map->PrepareLayerFromDoc(pdf, QString()), nullptr);

    // Dropped documents load in the background; one that fails is reported
    // and taken out again.
    Documents.Add(
        3, QStringLiteral("SHP"),
        PointsWith(QStringLiteral("ok"), QStringLiteral("INVID"), OFTString, {QStringLiteral("1")}));
    // The path is registered but no file is written there, so the document is found and the
    // loading then fails.
    Documents.Docs[4] = TMapDocumentInfo{4, QStringLiteral("Lost"), QStringLiteral("SHP"), 0, QString()};
    Documents.Files[4] = Dir.filePath(QStringLiteral("lost.shp"));
    QStringList reported;
    Map->OnLayerFailed = [&](const QStringList& Errors) { reported = Errors; };
    TYClass_RUZA_LayerADC* ok = Map->PrepareLayerFromDoc(Documents.Docs.at(3), QString());
    Map->PrepareLayerFromDoc(Documents.Docs.at(4), QString());
    // Results of the background loading arrive through the event loop, so events must be processed
    // here. The loop ends once the failure is reported and the good layer is built, or after 400
    // rounds of at least 5 ms, so that a hang becomes a failed check.
    for (int i = 0; i < 400 && (reported.isEmpty() || !ok->TatukLayer()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_TRUE(reported.join(QLatin1Char('\n')).contains(QStringLiteral("lost.shp")));
    // The placed picture and the good document; the one that failed has been taken out.
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 2);
    // The failing document was asked for last, yet the one that loaded is the active layer in the
    // end.
    EXPECT_EQ(Map->GetActiveQuarvoLayer(), ok);
    // A layer that nobody has grouped belongs to a default group, whose name is a resource text.
    EXPECT_EQ(Map->Hierarchy_GetGroupName(ok), GetResString(4998));
    EXPECT_FALSE(Map->Hierarchy_MoveLayerToGroup(ok, QStringLiteral("All &layers"), true))
        << "already in that group";
    // The "&" of a menu text is dropped from the group's name. The last argument allows a missing
    // group to be made: with true "Wells" comes into being, with false the move to "Roads" is
    // refused.
    EXPECT_TRUE(Map->Hierarchy_MoveLayerToGroup(ok, QStringLiteral("&Wells"), true));
    EXPECT_EQ(Map->Hierarchy_GetGroupName(ok), QStringLiteral("Wells"));
    EXPECT_FALSE(Map->Hierarchy_MoveLayerToGroup(placed, QStringLiteral("Roads"), false));
}

}  // namespace

namespace {

TEST_F(MapInteraction, TheGeometryEditorsLayersAreMadeOnceInTheViewersSystem)
{
    // Has the name of one of the editor's own layers but is put into the viewer by the test, not
    // by the map.
    TGisVectorLayer stray(QStringLiteral("gkLayerVectorLine"));
    Viewer.Layers().Add(&stray);
    // Called twice to show that the second call adds nothing: the list stays at three because the
    // name already in the viewer is left to its owner.
    Map->CreateRuntimeEditorLayer();
    Map->CreateRuntimeEditorLayer();
    ASSERT_EQ(Map->EditorLayers().size(), 3u) << "the viewer's own line layer stays";
    for (const auto& layer : Map->EditorLayers()) {
        EXPECT_EQ(layer->EPSG(), 25832);
        // How a layer is shown is kept in the viewer's stack entry, not in the layer, so the flags
        // are looked up by the layer's address.
        const TGisStackLayer* entry = Viewer.Layers().Entry(layer.get());
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->HiddenFromLegend);
        EXPECT_TRUE(entry->Uncached);
    }
    EXPECT_EQ(Map->EditorLayers()[1]->Name(), QStringLiteral("gkLayerVectorKnotPoints"));
    EXPECT_EQ(Viewer.Layers().Entry(Map->EditorLayers()[1].get())->Style.Sections().at(0).Marker.Color,
              QColor(255, 0, 0));
    // Destroys the map early, to see what its destructor does to the viewer. Nothing below may use
    // the map.
    Map.reset();
    EXPECT_EQ(Viewer.Layers().Count(), 1) << "the map's layers left the viewer with it";
    // The viewer was given the address of a local, so the layer must be out of it before the test
    // function ends.
    Viewer.Layers().Remove(&stray);
}

TEST_F(MapInteraction, AConfiguredServerBecomesALayerOfItsType)
{
    auto server = TY_Quarvo::CreateRoot<TYClass_RUZA_WebServerConfig>();
    server->SetDisplayName(QStringLiteral("Closed"));
    // A port nobody listens on: the service does not answer.
    server->SetURL(QStringLiteral("http://127.0.0.1:9/{z}/{x}/{y}.png"));
    server->SetServerType(lt_TMS);
    QStringList failed;
    Map->OnLayerFailed = [&](const QStringList& Errors) { failed = Errors; };
    // The failure is expected as soon as the call returns; unlike with the dropped documents, no
    // events are processed in between.
    Map->PrepareLayerFromServer(*server, QString(), QString(), 0);
    EXPECT_FALSE(failed.isEmpty());
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 0) << "a layer that fails is taken out again";

    // Stands in the map with the address the server is given below, so the WMS case ends in the
    // check for layers already there, with nullptr.
    auto* wms = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    wms->LayerBasic()->SetLayerType(lt_WMS);
    wms->SpecialParams()->SetParamString(QStringLiteral("PATH=http://127.0.0.1:9/wms"));
    server->SetServerType(lt_WMS);
    server->SetURL(QStringLiteral("http://127.0.0.1:9/wms"));
    EXPECT_EQ(Map->PrepareLayerFromServer(*server, QStringLiteral("roads"), QString(), 3857), nullptr);
}

}  // namespace

namespace {

TEST_F(MapInteraction, ANodesQueryOfSeveralSingleQueriesIsRefusedUnlessItRunsAsASequence)
{
    // No query gives no layer, and no error is expected either.
    EXPECT_EQ(Map->PrepareQuarvoQueryLayerFromYOMNode(nullptr, QString(), QString()), nullptr);
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(QStringLiteral("Wells and springs"));
    query->SingleQueries()->AddQuery();
    query->SingleQueries()->AddQuery();
    // The query holds two single queries and is not marked as a sequence. It is refused with a
    // message naming it, before any layer is added.
    const QStringList lines = QuarvoErrorLinesOf([&] {
        Map->PrepareQuarvoQueryLayerFromYOMNode(query.get(), QStringLiteral("P00001"),
                                                QStringLiteral("Wells"));
    });
    EXPECT_EQ(lines.value(0), GetResStringFmt(4858, {QStringLiteral("Wells and springs")}));
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 0);

    // With the mark set the same query passes that check and a layer is tried. The failure
    // reported through the handler, rather than as an error line, shows that it got that far.
    query->Queries()->SetExecuteSequence(true);
    QStringList failed;
    Map->OnLayerFailed = [&](const QStringList& Errors) { failed = Errors; };
    Map->PrepareQuarvoQueryLayerFromYOMNode(query.get(), QStringLiteral("P00001"), QStringLiteral("Wells"));
    // Without a database the layer fails, is reported and taken out again.
    EXPECT_FALSE(failed.isEmpty());
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 0);
}

}  // namespace

namespace {

TEST_F(MapInteraction, ARefreshBuildsTheActiveLayerAgainInItsPlace)
{
    const QString file = PointsWith(QStringLiteral("p"), QStringLiteral("INVID"), OFTString,
                                    {QStringLiteral("1"), QStringLiteral("2")});
    TYClass_RUZA_LayerADC* lower = ShpLayer(QStringLiteral("Lower"), file);
    TYClass_RUZA_LayerADC* upper = ShpLayer(QStringLiteral("Upper"), file);
    EXPECT_FALSE(Map->RefreshActiveLayer(false)) << "no active layer";
    Map->SetActiveLayer(lower->TatukLayer());
    int changed = 0;
    Map->OnMapActiveLayerContentChanged = [&] { ++changed; };
    // Returns false before anything is rebuilt, and the handler set above is not called: the count
    // after the real refresh is 1, not 2.
    EXPECT_FALSE(Map->RefreshLayer(lower, true)) << "a document layer asks for no parameters";
    EXPECT_TRUE(Map->RefreshActiveLayer(false));
    EXPECT_EQ(changed, 1);
    // Asked for again rather than kept from before, since the refresh builds the layer anew. The
    // map's active layer must be whatever the layer now holds.
    ASSERT_NE(lower->TatukLayer(), nullptr);
    EXPECT_EQ(Map->GetActiveLayer(), lower->TatukLayer());
    ASSERT_EQ(Viewer.Layers().Count(), 2);
    // The lower layer was built last but has to go back under the upper one, at 0 and not at the
    // end.
    EXPECT_EQ(Viewer.Layers().IndexOf(lower->TatukLayer()), 0) << "the map's order, not the order of loading";
    EXPECT_EQ(Viewer.Layers().IndexOf(upper->TatukLayer()), 1);
}

}  // namespace

namespace {

TEST_F(MapInteraction, DocumentsOfOtherKindsAndTheDefaultsOfANewMap)
{
    // A document of the wrong type for both calls: neither makes a layer, and neither leaves one
    // in the map.
    TMapDocumentInfo shp{1, QStringLiteral("Plan"), QStringLiteral("SHP"), 0, QString()};
    EXPECT_EQ(Map->PrepareWMSLayerFromDoc(shp, QStringLiteral("Web"), QStringLiteral("roads")), nullptr);
    EXPECT_EQ(Map->PrepareCrossSectionFromDoc(shp), nullptr);
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 0);

    // A new map starts with settings and one tile layer that is not built, so this needs no viewer
    // and no network.
    Map->MapsManager_PrepareDefaultsNonVisual(true);
    EXPECT_EQ(Map->MapSettings()->EPSGCode(), 3785u);
    ASSERT_EQ(Map->RUZA_Layers()->Count(), 1);
    EXPECT_EQ(Map->GetLayer(0)->LayerType(), lt_TMS);
    EXPECT_EQ(Map->GetLayer(0)->TatukLayer(), nullptr) << "not built";

    // The active layer goes only when the user says Yes.
    const QString file =
        PointsWith(QStringLiteral("p"), QStringLiteral("INVID"), OFTString, {QStringLiteral("1")});
    TYClass_RUZA_LayerADC* layer = ShpLayer(QStringLiteral("Wells"), file);
    Map->SetActiveLayer(layer->TatukLayer());
    // Takes the place of the user: it gives the answer set in advance and keeps the texts shown,
    // so the answer must be set before each call that asks.
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    EXPECT_FALSE(Map->RemoveActiveLayer());
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 2);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // Just the end is compared, so the text may have something in front of the question.
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResStringFmt(5079, {QStringLiteral("Wells")})));
    dialogs.Answer = mrYes;
    EXPECT_TRUE(Map->RemoveActiveLayer());
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 1);
}

TEST_F(MapInteraction, TheViewOperationsShowTheMapTheStartViewTheSelectionAndAShape)
{
    // Two points 200 x 100 map units apart, and a line between them.
    TGisVectorLayer spread(QStringLiteral("spread"));
    spread.SetEPSG(25832);
    spread.AddPoint(500000, 5700000);
    spread.AddPoint(500200, 5700100);
    const QString file = Dir.filePath(QStringLiteral("spread.shp"));
    TGisLayerFactory::WriteVector(spread, file);
    TGisVectorLayer lines(QStringLiteral("lines"));
    lines.SetEPSG(25832);
    // A shape is first made as a point and then given its real geometry; the ID stays the same.
    // SetGeometry takes ownership, so the line must not be used after the move.
    const qint64 line = lines.AddPoint(0, 0);
    auto geometry = std::make_unique<OGRLineString>();
    geometry->addPoint(500040, 5700020);
    geometry->addPoint(500080, 5700060);
    lines.SetGeometry(line, std::move(geometry));
    const QString linesFile = Dir.filePath(QStringLiteral("lines.shp"));
    TGisLayerFactory::WriteVector(lines, linesFile);

    // An empty viewer keeps its view.
    const QPointF before = Viewer.Viewport().Center();
    Map->FullExtent();
    EXPECT_EQ(Viewer.Viewport().Center(), before);

    // The line lies wholly inside the extent of the two points, so the full extent of both layers
    // is that of the points alone.
    TYClass_RUZA_LayerADC* lineLayer = ShpLayer(QStringLiteral("Lines"), linesFile);
    TYClass_RUZA_LayerADC* layer = ShpLayer(QStringLiteral("Spread"), file);
    Map->SetActiveLayer(layer->TatukLayer());
    const QRectF all(QPointF(500000, 5700000), QPointF(500200, 5700100));
    // Works out the expected view on a copy of the viewport, which has the viewer's size but
    // leaves the real view where it is. The checks below so need no fixed number for the
    // resolution.
    auto fitted = [&](const QRectF& Extent) {
        TGisViewport expected = Viewer.Viewport();
        EXPECT_TRUE(expected.SetExtent(Extent));
        return expected;
    };
    // Moved far away first, so that the right centre afterwards can only come from FullExtent.
    Viewer.Viewport().SetCenter(QPointF(0, 0));
    Map->FullExtent();
    EXPECT_EQ(Viewer.Viewport().Center(), all.center());
    EXPECT_DOUBLE_EQ(Viewer.Viewport().Resolution(), fitted(all).Resolution());

    // The start view: a centre at a scale, or the full extent.
    TYClass_RUZA_MapStartView* start = Map->MapSettings()->MapStartView();
    start->SetStartViewType(svt_Userdefined);
    start->SetCenterX(500100);
    start->SetCenterY(5700050);
    start->SetScaleValue(2500);
    // The number of redraws is not fixed by the test; it has to grow, as a changed view that is
    // not redrawn would stay invisible.
    const int invalidations = Viewer.Invalidations;
    Map->ShowStartExtent();
    EXPECT_EQ(Map->GetCurrentScale(), 2500);
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(500100, 5700050));
    EXPECT_GT(Viewer.Invalidations, invalidations);
    start->SetStartViewType(svt_FullExtent);
    Map->ShowStartExtent();
    EXPECT_EQ(Viewer.Viewport().Center(), all.center());

    // The coordinates shown: the settings' decimals, "." always.
    struct TCoordCase {
        quint8 Decimals;
        QString X;
        QString Y;
    };
    const TCoordCase coords[] = {{2, QStringLiteral("500100.00"), QStringLiteral("5700050.00")},
                                 {0, QStringLiteral("500100"), QStringLiteral("5700050")}};
    for (const TCoordCase& c : coords) {
        Map->MapSettings()->SetCoordDisplayDecimals(c.Decimals);
        EXPECT_EQ(Map->GetCenter().X, c.X);
        EXPECT_EQ(Map->GetCenter().Y, c.Y);
        // The centre of the view, so the way to a pixel and back gives the same coordinates.
        // Another pixel could come back off by the rounding.
        const QPoint middle = Screen(500100, 5700050);
        EXPECT_EQ(Map->GetMouse(middle.x(), middle.y()).X, c.X);
        EXPECT_EQ(Map->GetMouse(middle.x(), middle.y()).Y, c.Y);
    }

    // The selection: nothing without one; the selected shapes a little wider.
    Viewer.Viewport().SetCenter(QPointF(0, 0));
    // With nothing selected the view must stay at (0, 0), where the line above put it.
    Map->ZoomToSelection();
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(0, 0));
    TGisVectorLayer* kit = layer->AsVectorLayer();
    kit->SetSelected(1, true);
    kit->SetSelected(2, true);
    lineLayer->AsVectorLayer()->SetSelected(1, true);
    Map->ZoomToSelection();
    EXPECT_EQ(Viewer.Viewport().Center(), all.center()) << "only the active layer's selection";
    // Dividing by 0.95 makes the resolution about 1.053 times that of an exact fit, which leaves a
    // small margin around the shapes.
    EXPECT_DOUBLE_EQ(Viewer.Viewport().Resolution(), fitted(all).Resolution() / 0.95);
    // Whatever lock the zoom takes on the layer stack must be released again, or the viewer would
    // stay blocked.
    EXPECT_FALSE(Viewer.Layers().IsLocked());
    // One selected point: centred on, the zoom kept.
    kit->ClearSelection();
    kit->SetSelected(2, true);
    const double resolution = Viewer.Viewport().Resolution();
    Map->ZoomToSelection();
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(500200, 5700100));
    EXPECT_DOUBLE_EQ(Viewer.Viewport().Resolution(), resolution);

    // A shape: its extent, then the zoom times the factor; a point is centred.
    Map->ZoomToShape(*lineLayer->AsVectorLayer(), 1, 0.8);
    const QRectF lineExtent(QPointF(500040, 5700020), QPointF(500080, 5700060));
    EXPECT_EQ(Viewer.Viewport().Center(), lineExtent.center());
    // A factor of 0.8 gives 1.25 times the resolution of an exact fit, so the shape fills about
    // four fifths of the view.
    EXPECT_DOUBLE_EQ(Viewer.Viewport().Resolution(), fitted(lineExtent).Resolution() / 0.8);
    Map->ZoomToShape(*kit, 1, 0.8);
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(500000, 5700000));
    Map->ZoomToShape(*kit, 999, 0.8);
    EXPECT_EQ(Viewer.Viewport().Center(), QPointF(500000, 5700000)) << "no such shape";

    // The map must also work without a viewer: the coordinates are then empty texts, not zeros.
    Map->SetGISView(nullptr);
    EXPECT_TRUE(Map->GetCenter().X.isEmpty());
}

TEST_F(MapInteraction, GroupsAreMadeRenamedAndRemovedWithTheNamesTheUserGives)
{
    const QString file =
        PointsWith(QStringLiteral("p"), QStringLiteral("INVID"), OFTString, {QStringLiteral("1")});
    TYClass_RUZA_LayerADC* wells = ShpLayer(QStringLiteral("Wells"), file);
    TYClass_RUZA_LayerADC* roads = ShpLayer(QStringLiteral("Roads"), file);
    TYClass_RUZA_LayerADC* rivers = ShpLayer(QStringLiteral("Rivers"), file);

    // Without the name dialog nothing that asks happens.
    EXPECT_FALSE(Map->Hierarchy_AddGroupLayer());

    // The names the user will give, used up from the front. An empty list stands for a cancelled
    // dialog.
    QStringList answers;
    std::vector<std::pair<quint32, QString>> asked;
    QStringList refusedSeen;
    // Name goes both ways: it comes in as the proposal, which is recorded, and goes out as the
    // answer. Returning false means cancelled, and then the name is left alone.
    Map->OnAskGroupName = [&](quint32 Caption, QString& Name, const QStringList& Refused) {
        asked.emplace_back(Caption, Name);
        refusedSeen = Refused;
        if (answers.isEmpty()) return false;
        Name = answers.takeFirst();
        return true;
    };
    auto groups = [&] {
        QStringList names;
        Map->Hierarchy_GetGroupNames(names);
        return names;
    };
    // Makes the group that the first case below collides with.
    EXPECT_TRUE(Map->Hierarchy_MoveLayerToGroup(wells, QStringLiteral("Survey"), true));

    // A new group: proposed "untitled"; a name there already (letter case
    // ignored), none, one too long or a cancel make none.
    struct TCase {
        QString Answer;
        bool Made;
    };
    // The two long names mark the limit: 100 characters are accepted, 101 are not. "Empty" is made
    // for the last step of the test, which needs a group without layers.
    const TCase cases[] = {{QStringLiteral("survey"), false},
                           {QStringLiteral("  "), false},
                           {QString(101, QLatin1Char('x')), false},
                           {QString(100, QLatin1Char('x')), true},
                           {QStringLiteral("Empty"), true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString());
        answers = {c.Answer};
        const int count = groups().size();
        EXPECT_EQ(Map->Hierarchy_AddGroupLayer(), c.Made);
        EXPECT_EQ(groups().size(), count + (c.Made ? 1 : 0));
    }
    EXPECT_FALSE(Map->Hierarchy_AddGroupLayer()) << "cancelled";
    ASSERT_FALSE(asked.empty());
    // The first request of the loop; the call made before the handler was set is not among those
    // recorded.
    EXPECT_EQ(asked.front().first, 1957u);
    EXPECT_EQ(asked.front().second, GetResString(1042));
    EXPECT_TRUE(refusedSeen.contains(QStringLiteral("Survey")));

    // Moving a layer into a new group proposes no name.
    answers = {QStringLiteral("Lines")};
    // Emptied so that the first entry is the request of the next call.
    asked.clear();
    EXPECT_TRUE(Map->Hierarchy_MoveLayerToNewGroup(roads));
    EXPECT_TRUE(asked.at(0).second.isEmpty());
    // With false this works just because the call before it has made "Lines".
    EXPECT_TRUE(Map->Hierarchy_MoveLayerToGroup(rivers, QStringLiteral("Lines"), false));
    EXPECT_EQ(Map->Hierarchy_GetGroupName(roads), QStringLiteral("Lines"));

    // Renaming the current group keeps its layers in their order.
    EXPECT_FALSE(Map->Hierarchy_RenameGroupLayer()) << "no current group";
    // Renaming takes no group name and works on the current group, so one has to be set first.
    Map->SetCurrentLayerGroup(QStringLiteral("Lines"));
    answers = {QStringLiteral("Ways")};
    asked.clear();
    EXPECT_TRUE(Map->Hierarchy_RenameGroupLayer());
    EXPECT_EQ(asked.at(0).second, QStringLiteral("Lines"));
    EXPECT_FALSE(groups().contains(QStringLiteral("Lines")));
    // A group knows its layers by the names of their kit layers, not by their display names, so
    // the lookup and the expected list use those.
    const TRUZALayerGroup* ways = Map->LayerGroups().GroupOfLayer(roads->TatukLayer()->Name());
    ASSERT_NE(ways, nullptr);
    EXPECT_EQ(ways->Caption, QStringLiteral("Ways"));
    EXPECT_EQ(ways->Layers, (QStringList{roads->TatukLayer()->Name(), rivers->TatukLayer()->Name()}));
    // The current group follows the new name; otherwise the removal below would find no group.
    EXPECT_EQ(Map->CurrentLayerGroup(), QStringLiteral("Ways"));

    // Removing the current group: its layers go only on Yes.
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    EXPECT_FALSE(Map->Hierarchy_RemoveActiveLayerGroup());
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 3);
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResStringFmt(8171, {QStringLiteral("Ways")})));
    dialogs.Answer = mrYes;
    EXPECT_TRUE(Map->Hierarchy_RemoveActiveLayerGroup());
    // Roads and Rivers go with their group, from the map and from the viewer. Wells is in "Survey"
    // and stays.
    ASSERT_EQ(Map->RUZA_Layers()->Count(), 1);
    EXPECT_EQ(Map->GetLayer(0), wells);
    EXPECT_EQ(Viewer.Layers().Count(), 1);
    EXPECT_FALSE(groups().contains(QStringLiteral("Ways")));
    EXPECT_FALSE(Map->Hierarchy_RemoveActiveLayerGroup()) << "no current group";
    // An empty group goes without a question.
    Map->SetCurrentLayerGroup(QStringLiteral("Empty"));
    EXPECT_TRUE(Map->Hierarchy_RemoveActiveLayerGroup());
    // Still the two questions about "Ways", one answered with No and one with Yes; the empty group
    // added none.
    EXPECT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_FALSE(groups().contains(QStringLiteral("Empty")));
}

}  // namespace
