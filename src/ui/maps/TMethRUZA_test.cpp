// The map window on the database "Geo" of the map view's fixture: a new map
// made on the start page, given the project's object query and two archived
// files (a shapefile beside its parts and a GeoTIFF), saved, listed with its
// thumbnail and opened again the same; a map document that does not read;
// the layer tree's switches, order and groups; the mouse tools and the
// pointer's coordinates; the archive's rule for opening and rebuilding.
#include "ui/maps/TMethRUZA.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ViewHandlers.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/users/TYClass_UserRights.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/YOM_DocumentArchiveModel.h"
#include "ui/maps/DlgRUZAExportManager.h"
#include "ui/maps/DlgRUZASearchInPolygon.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TQuarvo_GisViewerWnd.h"
#include "ui/maps/TRUZAMapSearchPanel.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"
#include "ui/maps/WebMapTestSupport.h"

#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace WebMapTest;

namespace {

// Runs the map window against a prepared database with its archive, services and document store,
// and puts back what was registered after each test. Helpers write documents through the store,
// find their tree nodes after a refresh and bind a window to a node, the same path for a new map,
// a stored one or a broken one. Windows opened here stay in one list until they are closed or the
// test ends, and must be finalized while the services still stand. Most tests begin from a demo
// map whose three layers are added in a fixed order that later checks rely on.
class MapWindow : public WebMapFixture {
protected:
    void SetUp() override
    {
        WebMapFixture::SetUp();
        // A fatal assertion in the base only leaves the base's own function. Without this test the
        // lines below would go on with a fixture that is half made.
        if (HasFatalFailure()) return;
        RegisterQuarvoMapActionClasses();
        RegisterQuarvoDocumentsClasses();
        RegisterQuarvoMapWindow();
        RegisterQuarvoDocumentDatabaseServices();
        InstallQuarvoDocumentArchive();
        // The texts must be in place before a window or a start page action asks for them: the
        // tests compare the group "All layers" and set the action names "Available maps" and
        // "Analyze / Optimize" by these same words.
        for (auto [id, text] : {std::pair{4846, "Maps Modul"}, std::pair{4998, "All layers"},
                                std::pair{4933, "Available maps"}, std::pair{10341, "Analyze / Optimize"}})
            texts.Set(quint16(id), QString::fromLatin1(text));
        // The store works on the fixture's database, so its tables and the "DOC_MAP" description
        // are made here, before a test adds its first document.
        Store = std::make_unique<TQuarvoDocumentStore>(Db());
        Store->CheckOrCreateTables();
        Store->CheckDescriptionTable(QStringLiteral("DOC_MAP"));
        ASSERT_TRUE(Files.isValid());
    }
    void TearDown() override
    {
        // All windows are finalized first and freed after that, and both happen before the window
        // class, the archive and the store go, so that no window closes against services already
        // taken away.
        for (auto& window : MapWindows)
            window->Finalize();
        MapWindows.clear();
        UnregisterQuarvoMapWindow();
        SetQuarvoDocumentArchive(nullptr);
        // The store was built on Db(), so it is released before the base fixture takes the
        // database down.
        Store.reset();
        RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(nullptr);
        WebMapFixture::TearDown();
    }
    // A document of the database: stored data, or a link to a file.
    qint32 AddDatabaseDocument(const QString& Name, const QString& Type, const QByteArray& Data,
                               const QString& LinkedFile = QString(), const QString& Project = QString(),
                               const QString& Object = QString())
    {
        // The owner follows from which names are given: none gives the database, a project alone
        // gives the project, and both give the object. PrjID with a well's ID, for instance,
        // becomes AdcTet_Location with that ID as INVID. An object without a project is ignored
        // and the document goes to the database.
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = Project.isEmpty()  ? AdcTet_Database
                        : Object.isEmpty() ? AdcTet_Project
                                           : AdcTet_Location;
        set->PRJID = Project.isEmpty() ? QStringLiteral("DBDEF") : Project;
        set->INVID = Project.isEmpty()  ? QStringLiteral("DATABASE")
                     : Object.isEmpty() ? QStringLiteral("PROJECT")
                                        : Object;
        std::vector<TADCNewDocument> documents(1);
        documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        documents[0].Item->SetADC_NAME(Name);
        documents[0].Item->SetADC_TYPE(Type);
        documents[0].Item->SetADC_DESC(QStringLiteral("DOC_MAP"));
        documents[0].Item->SetADC_DATETIME(46000.5);
        // A linked file wins: Data is then left unused and only the path is kept. Without a link
        // Data is stored even when it is empty, which the test of unreadable maps needs.
        if (LinkedFile.isEmpty())
            documents[0].Item->SetData(Data);
        else
            documents[0].Item->SetADC_FILE(LinkedFile);
        // One document goes in, so the first ID is the one wanted; 0 comes back when the store
        // returns none.
        return Store->AddDocuments(*set, documents).value(0);
    }
    // Five wells of the site as a point shapefile (with its parts beside it).
    QString WellsShapefile()
    {
        // The points run from 500020, 5700020 to 500180, 5700080, as i goes from 0 to 4, so they
        // all fall inside the area of the GeoTIFF.
        TGisVectorLayer layer(QStringLiteral("wells"));
        layer.SetEPSG(25832);
        for (int i = 0; i < 5; ++i)
            layer.AddPoint(500020 + 40 * i, 5700020 + 15 * i);
        const QString file = Files.filePath(QStringLiteral("wells.shp"));
        TGisLayerFactory::WriteVector(layer, file);
        return file;
    }
    // Twenty by ten cells over an extent of 200 by 100 give square cells of 10 units. Each cell
    // gets its own value, from 0 at the first to 9 * 20 + 19 = 199 at the last. The grid takes the
    // way over a file because the document needs the bytes; they are empty if that file can't be
    // opened.
    QByteArray SiteGeoTiff()
    {
        TGisGridLayer grid(20, 10);
        grid.SetEPSG(25832);
        grid.SetExtent(QRectF(QPointF(500000, 5700000), QPointF(500200, 5700100)));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 20; ++c)
                grid.SetValue(c, r, float(r * 20 + c));
        const QString file = Files.filePath(QStringLiteral("site.tif"));
        grid.SaveToFile(file);
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // The document nodes are refreshed before each search, because the tests add documents
    // directly to the store and the tree would not yet show them. Callers that can't go on without
    // the node check it for null.
    TYOM_Elementar* DocumentNode(qint32 ID)
    {
        DatabaseNode->RefreshDocumentsNode();
        return FindMapDocumentNode(DatabaseNode, ID);
    }
    // The window made, shown and bound to the node as the framework does.
    TMethRUZA* OpenWindow(TYOM_Elementar* Node, bool* Accepted = nullptr)
    {
        auto window = std::make_unique<TMethRUZA>();
        window->MIdent = CWT_RUZA;
        window->YOMDB_Databases = Databases;
        window->Initialize();
        window->resize(900, 600);
        window->show();
        QCoreApplication::processEvents();
        // The node is bound first, since PrepareNode takes no argument and works on what was set
        // here.
        window->SetYOMClass(Node);
        const bool accepted = window->PrepareNode();
        // The answer is only handed on, not judged: callers that pass no pointer check QuarvoMap()
        // instead.
        if (Accepted) *Accepted = accepted;
        // Loading layers may take up to ten seconds. A timeout fails the test but still hands out
        // the window, so that it is stored and finalized like the others.
        EXPECT_TRUE(window->WaitForLoaders(10000));
        QCoreApplication::processEvents();
        // The list owns the window and the caller gets a plain pointer. It stays good when the
        // list grows, as only the owning pointers move, and ends with CloseWindow or TearDown.
        MapWindows.push_back(std::move(window));
        return MapWindows.back().get();
    }
    void CloseWindow(TMethRUZA* Window)
    {
        for (auto it = MapWindows.begin(); it != MapWindows.end(); ++it)
            if (it->get() == Window) {
                (*it)->Finalize();
                // Erasing frees the window and spoils the iterator, hence the return right after
                // it. The caller's pointer must not be used any more.
                MapWindows.erase(it);
                return;
            }
    }
    static QImage Picture(TMethRUZA& Window)
    {
        // Made anew for the extent as it stands.
        Window.MapView()->InvalidateMap();
        Window.MapView()->RenderNow();
        return Window.MapView()->CachedImage();
    }
    static int DifferentPixels(const QImage& A, const QImage& B)
    {
        // Pictures of different size count as more than wholly different: for 900 by 600 the
        // result is 540001, above any limit taken from the number of pixels.
        if (A.size() != B.size()) return A.width() * A.height() + 1;
        int count = 0;
        for (int y = 0; y < A.height(); ++y)
            for (int x = 0; x < A.width(); ++x) {
                const QColor a = A.pixelColor(x, y), b = B.pixelColor(x, y);
                // The three colour differences are added and small ones forgiven. Grey 100 against
                // grey 108 gives 8 + 8 + 8 = 24 and still counts as equal; one step more in any
                // channel counts as different. Alpha is not compared.
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    24)
                    ++count;
            }
        return count;
    }
    // The demo map: a new map of the start page with the project's object
    // query over the two archived files; its window, open.
    TMethRUZA* DemoMap(qint32& MapID)
    {
        // Three locations, all within the GeoTIFF's area. The export test later expects exactly
        // these three as the features of the query layer.
        NewLocation(QStringLiteral("B1"), 500050, 5700050, 25832);
        NewLocation(QStringLiteral("B2"), 500120, 5700030, 25832);
        NewLocation(QStringLiteral("B3"), 500170, 5700080, 25832);
        const QString shapefile = WellsShapefile();
        const qint32 tif =
            AddDatabaseDocument(QStringLiteral("Site plan"), QStringLiteral("TIF"), SiteGeoTiff());
        // The shapefile is linked and not stored, because its other parts are found beside it on
        // the disk; the GeoTIFF is one file and goes in as data.
        const qint32 shp = AddDatabaseDocument(QStringLiteral("Wells"), QStringLiteral("SHP"), {}, shapefile);
        auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
        action->SetGOMClass(DatabaseNode);
        MapID = action->NewMap(QStringLiteral("Demo map"), false);
        EXPECT_GT(MapID, 0);
        TMethRUZA* window = OpenWindow(DocumentNode(MapID));
        EXPECT_NE(window->QuarvoMap(), nullptr);
        // The window is returned even without a map, since a fatal assertion can't be used in a
        // function with a result. Each test therefore asserts QuarvoMap() itself before it goes
        // on.
        if (!window->QuarvoMap()) return window;
        // Each load is awaited before the next layer is added, which keeps the order certain: the
        // site plan at the bottom, the wells above it, and the object query on top as the active
        // layer.
        EXPECT_NE(window->AddLayerFromNode(DocumentNode(tif)), nullptr);
        EXPECT_TRUE(window->WaitForLoaders(10000));
        EXPECT_NE(window->AddLayerFromNode(DocumentNode(shp)), nullptr);
        EXPECT_TRUE(window->WaitForLoaders(10000));
        EXPECT_NE(window->AddLayerFromNode(AllObjects()), nullptr);
        EXPECT_TRUE(window->WaitForLoaders(10000));
        QStringList errors;
        window->QuarvoMap()->GetMapLoadErrors(errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Set after all the layers are there, so that the extent takes in each of them.
        window->QuarvoMap()->FullExtent();
        QCoreApplication::processEvents();
        return window;
    }

    std::unique_ptr<TQuarvoDocumentStore> Store;
    // Holds the shapefile that the "Wells" document only links to, so it has to last as long as
    // the test.
    QTemporaryDir Files;
    std::vector<std::unique_ptr<TMethRUZA>> MapWindows;
};

}  // namespace

TEST_F(MapWindow, ANewMapIsSavedListedWithItsThumbnailAndOpensAgainTheSame)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    list->SetGOMClass(DatabaseNode);
    EXPECT_TRUE(list->GetInfoTable().empty());

    qint32 id = 0;
    TMethRUZA* window = DemoMap(id);
    ASSERT_NE(window->QuarvoMap(), nullptr);
    const QStringList layers = window->LayerTreeNames();
    ASSERT_EQ(layers.size(), 3) << layers.join(u',').toStdString();
    EXPECT_EQ(layers.last(), QStringLiteral("Site plan"));  // the first added lies at the bottom
    // Extent and picture are taken before saving and closing; they are the measure for the window
    // opened again at the end.
    const QRectF extent = window->MapView()->VisibleExtent();
    const QImage before = Picture(*window);
    ASSERT_TRUE(window->SaveMap()) << window->StatusMessage().toStdString();
    // While the window shows the document, the database counts as in use and may not be closed.
    EXPECT_TRUE(window->ADCUsedInMethod(QStringLiteral("Geo"), id));
    EXPECT_FALSE(window->ADCCanDatabaseClose(QStringLiteral("Geo")));
    CloseWindow(window);

    // The table was already asked for while it was empty, so it is cleared to be filled anew with
    // the saved map.
    list->ClearInfoTable();
    ASSERT_EQ(list->GetInfoTable().size(), size_t(1));
    EXPECT_EQ(list->GetInfoTable()[0].ADC_NAME, QStringLiteral("Demo map"));
    list->FillPreviewThumbs();
    ASSERT_EQ(list->ImageList().size(), 1);
    const QImage thumb = list->ImageList()[0];
    // Counts the pixels that are not fully transparent. More than 128 * 32 = 4096 are wanted, so a
    // blank thumbnail or one with a few stray marks fails.
    int drawn = 0;
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x)
            if (qAlpha(thumb.pixel(x, y)) > 0) ++drawn;
    EXPECT_GT(drawn, 128 * 32) << "the saved thumbnail shows the map";

    // Chosen in the list: the document's node selected, the window queued.
    MainTest::CodeRecorder codes;
    ASSERT_TRUE(list->NavigateToADC(id));
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_RUZA}}));

    TMethRUZA* again = OpenWindow(DocumentNode(id));
    ASSERT_NE(again->QuarvoMap(), nullptr);
    EXPECT_EQ(again->LayerTreeNames(), layers);
    EXPECT_TRUE(again->ErrorList()->isHidden());
    const QRectF reopened = again->MapView()->VisibleExtent();
    // The tolerance is a millionth of the extent: with a width of 200 units the centre may be off
    // by 0.0002, enough for rounding on the way through the document.
    EXPECT_NEAR(reopened.center().x(), extent.center().x(), extent.width() * 1e-6);
    EXPECT_NEAR(reopened.center().y(), extent.center().y(), extent.height() * 1e-6);
    EXPECT_NEAR(reopened.width(), extent.width(), extent.width() * 1e-6);
    const QImage after = Picture(*again);
    // One pixel in 200 may differ, for instance 1200 of 600 by 400. A picture of another size
    // fails too, as DifferentPixels then gives more than the whole count.
    EXPECT_LE(DifferentPixels(before, after), before.width() * before.height() / 200);
}

TEST_F(MapWindow, AMapDocumentThatDoesNotReadShowsItsErrorsAndNoMap)
{
    const struct {
        const char* Name;
        QByteArray Data;
    } cases[] = {{"garbage", QByteArray("this is no map at all")}, {"empty", QByteArray()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const qint32 id = AddDatabaseDocument(QString::fromLatin1(c.Name), QStringLiteral("YGM"), c.Data);
        bool accepted = false;
        TMethRUZA* window = OpenWindow(DocumentNode(id), &accepted);
        // Accepting the node and having a map are two things: the window takes the document, shows
        // the reasons in its error list and leaves the viewer and the tree empty.
        EXPECT_TRUE(accepted) << "the window opens to show why";
        EXPECT_EQ(window->QuarvoMap(), nullptr);
        EXPECT_TRUE(window->MapView()->Layers().IsEmpty());
        EXPECT_FALSE(window->ErrorList()->isHidden());
        EXPECT_GT(window->ErrorList()->count(), 0);
        EXPECT_EQ(window->LayerTree()->topLevelItemCount(), 0);
        EXPECT_FALSE(window->SaveMap()) << "nothing is written over the document";
        CloseWindow(window);
    }
}

TEST_F(MapWindow, TheLayerTreeSwitchesReordersAndRegroupsTheLayers)
{
    qint32 id = 0;
    TMethRUZA* window = DemoMap(id);
    TYClass_RUZA_Map* map = window->QuarvoMap();
    ASSERT_NE(map, nullptr);
    TRUZALayerTree* tree = window->LayerTree();
    // Every added layer joined "All layers".
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* all = tree->topLevelItem(0);
    EXPECT_EQ(all->text(0), QStringLiteral("All layers"));
    ASSERT_EQ(all->childCount(), 3);

    // The check box switches the layer off and on.
    QTreeWidgetItem* top = all->child(0);
    TYClass_RUZA_LayerElementar* topLayer = window->LayerOfItem(top);
    ASSERT_NE(topLayer, nullptr);
    top->setCheckState(0, Qt::Unchecked);
    // The switch has to reach both the map's layer and its entry in the viewer; the first is what
    // the map holds, the second what the viewer goes by.
    EXPECT_FALSE(topLayer->Active());
    ASSERT_NE(topLayer->ViewerEntry(), nullptr);
    EXPECT_FALSE(topLayer->ViewerEntry()->Active);
    // The item is fetched again from the tree and the earlier pointer left alone, so this step
    // also holds if the first switch built the items anew.
    window->LayerTree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(topLayer->Active());

    // The bottom layer dragged to the top: the collection and the viewer
    // follow.
    const QStringList before = window->LayerTreeNames();
    all = tree->topLevelItem(0);
    // Moving items by code makes no drop event, so the tree's signal is sent by hand below to set
    // off what a real drag would.
    QTreeWidgetItem* bottom = all->takeChild(2);
    all->insertChild(0, bottom);
    emit tree->layersRearranged();
    QCoreApplication::processEvents();
    const QStringList after = window->LayerTreeNames();
    EXPECT_EQ(after, (QStringList{before[2], before[0], before[1]}));
    TYClass_RUZA_Layers* layers = map->RUZA_Layers();
    ASSERT_EQ(layers->Count(), 3);
    // The collection runs from bottom to top, against the tree: index 0 is the lowest row. After
    // the move the rows are before[2], before[0], before[1], so Layer(2) is before[2] and Layer(0)
    // is before[1].
    EXPECT_EQ(layers->Layer(2)->DisplayName(), before[2]);
    EXPECT_EQ(layers->Layer(0)->DisplayName(), before[1]);
    TGisLayerStack& stack = window->MapView()->Layers();
    // The viewer's stack must have the same index as the collection for each layer, otherwise the
    // layers would be drawn in another order than the tree shows.
    for (int i = 0; i < layers->Count(); ++i)
        EXPECT_EQ(stack.IndexOf(layers->Layer(i)->TatukLayer()), i) << i;

    // Dropped into another group: the map's groups follow.
    TYClass_RUZA_LayerElementar* moved = layers->Layer(0);
    // The group "Base" comes into being through this move on the map itself. The tree knows
    // nothing of it until RefreshLayerTree is called.
    ASSERT_TRUE(map->Hierarchy_MoveLayerToGroup(layers->Layer(1), QStringLiteral("Base"), true));
    window->RefreshLayerTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* base = nullptr;
    QTreeWidgetItem* source = nullptr;
    // Sorts the two groups by the name kept under GroupRole, because their order is not taken for
    // granted. Were no group called "Base", base would stay null and the assertion below would
    // stop the test.
    for (int i = 0; i < 2; ++i)
        (tree->topLevelItem(i)->data(0, TMethRUZA::GroupRole).toString() == QStringLiteral("Base") ? base
                                                                                                   : source) =
            tree->topLevelItem(i);
    ASSERT_TRUE(base && source);
    for (int i = 0; i < source->childCount(); ++i)
        if (window->LayerOfItem(source->child(i)) == moved) {
            // Taking the child out shifts the ones after it, so the loop ends as soon as the layer
            // is moved.
            base->addChild(source->takeChild(i));
            break;
        }
    emit tree->layersRearranged();
    QCoreApplication::processEvents();
    EXPECT_EQ(map->Hierarchy_GetGroupName(moved), QStringLiteral("Base"));
}

TEST_F(MapWindow, TheToolsSetTheViewersModeAndCursorAndThePointerShowsInTheMapsDecimals)
{
    qint32 id = 0;
    TMethRUZA* window = DemoMap(id);
    ASSERT_NE(window->QuarvoMap(), nullptr);
    const struct {
        TEGIS_CurrentMethod Tool;
        TGisMouseMode Mode;
        qint32 Cursor;
    } cases[] = {{methSelect, TGisMouseMode::Select, 3441},
                 {methZoom, TGisMouseMode::Zoom, 3435},
                 {methPan, TGisMouseMode::Drag, 3424}};
    // Every command has its own place in the tool bar.
    const QList<QToolButton*> buttons = window->findChildren<QToolButton*>();
    // Only buttons with the same parent are compared, as their geometry is given in the parent's
    // coordinates; hidden ones may share a place.
    for (QToolButton* a : buttons)
        for (QToolButton* b : buttons)
            if (a != b && a->parentWidget() == b->parentWidget() && a->isVisibleTo(window) &&
                b->isVisibleTo(window))
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
    for (const auto& c : cases) {
        window->ToolButton(c.Tool)->click();
        EXPECT_EQ(window->MapView()->MouseMode(), c.Mode);
        EXPECT_EQ(window->MapView()->CurrentCursorID(), c.Cursor);
        EXPECT_TRUE(window->ToolButton(c.Tool)->isChecked());
    }

    // The legend: the drawn layers in the tree's order, the vector layers
    // with their samples.
    window->RefreshLegend();
    QStringList legend;
    for (int i = 0; i < window->LegendTree()->topLevelItemCount(); ++i)
        legend << window->LegendTree()->topLevelItem(i)->text(0);
    EXPECT_EQ(legend, window->LayerTreeNames());
    const QList<QTreeWidgetItem*> wells =
        window->LegendTree()->findItems(QStringLiteral("Wells"), Qt::MatchExactly);
    ASSERT_EQ(wells.size(), 1);
    ASSERT_GE(wells[0]->childCount(), 1);
    EXPECT_FALSE(wells[0]->child(0)->icon(0).isNull());

    // The decimals are set before the pointer moves, because the status texts are written on the
    // move.
    window->QuarvoMap()->MapSettings()->SetCoordDisplayDecimals(2);
    const QPoint at = window->MapView()->rect().center();
    QTest::mouseMove(window->MapView(), at);
    // The event is also sent straight to the view. It is handled before sendEvent returns, even
    // where the simulated move brings none.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), window->MapView()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->MapView(), &move);
    // The expected text comes from the view's own conversion of the same point. With two decimals
    // a map value of 500100.456 has to read "500100.46".
    const QPointF expected = window->MapView()->Viewport().ToMap(QPointF(at));
    EXPECT_EQ(window->StatusText(0), QString::number(expected.x(), 'f', 2));
    EXPECT_EQ(window->StatusText(1), QString::number(expected.y(), 'f', 2));
    EXPECT_TRUE(window->StatusText(2).startsWith(QStringLiteral("1:")));
}

TEST_F(MapWindow, TheArchiveOpensTheWindowOnceAndRebuildsItWhileItIsOpen)
{
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    action->SetGOMClass(DatabaseNode);
    const qint32 first = action->NewMap(QStringLiteral("North"), false);
    const qint32 second = action->NewMap(QStringLiteral("South"), false);
    TYOM_Elementar* north = DocumentNode(first);
    ASSERT_NE(north, nullptr);
    IADCDocumentItem* item = nullptr;
    TYClass_Database* db = nullptr;
    // As long as no map window is open, a map may be opened but not rebuilt. Once the window
    // stands the two answers change places, as the same questions for the second map show below.
    EXPECT_TRUE(north->ADCCanOpenInDocumentMethod(CWT_RUZA, item, db));
    EXPECT_FALSE(north->ADCCanOpenInDocumentMethod(CWT_RebuildRUZA, item, db));
    {
        MainTest::CodeRecorder codes;
        // No code is passed in: the call itself picks start or rebuild by whether the window is
        // open, so the same line gives CWT_RebuildRUZA further down.
        QueueQuarvoMapWindow();
        EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_RUZA}}));
    }

    // This window is made by the framework and not by OpenWindow. It is missing from MapWindows,
    // so the test closes it through QuarvoMethods() at its end.
    auto* window =
        qobject_cast<TMethRUZA*>(Handler->ShowQuarvoMethod(CWT_RUZA, -1, QPoint(-1, -1), ewpt_Ignore, north));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DocumentID(), first);
    TYOM_Elementar* south = DocumentNode(second);
    ASSERT_NE(south, nullptr);
    EXPECT_FALSE(south->ADCCanOpenInDocumentMethod(CWT_RUZA, item, db));
    EXPECT_TRUE(south->ADCCanOpenInDocumentMethod(CWT_RebuildRUZA, item, db));
    {
        MainTest::CodeRecorder codes;
        QueueQuarvoMapWindow();
        EXPECT_EQ(codes.Delivered(),
                  (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_RebuildRUZA}}));
    }
    // Selecting the other map in the tree leaves the shown one alone.
    TYClass_RUZA_Map* shown = window->QuarvoMap();
    EXPECT_FALSE(window->TreeViewChange(south));
    EXPECT_EQ(window->DocumentID(), first);
    EXPECT_EQ(window->QuarvoMap(), shown);
    Handler->ShowQuarvoMethod(CWT_RebuildRUZA, -1, QPoint(-1, -1), ewpt_Ignore, south);
    // Rebuilding keeps the window object and changes its document. It is found under CWT_RUZA, the
    // code it was opened with, and not under the rebuild code.
    ASSERT_EQ(qobject_cast<TMethRUZA*>(QuarvoMethods()->FindMethodForm(CWT_RUZA)), window);
    EXPECT_EQ(window->DocumentID(), second);
    EXPECT_TRUE(QuarvoMethods()->ADCUsedInMethod(QStringLiteral("Geo"), second));
    // The first map must be given free with the change, or the archive would go on treating it as
    // in use.
    EXPECT_FALSE(QuarvoMethods()->ADCUsedInMethod(QStringLiteral("Geo"), first));
    QuarvoMethods()->CloseQuarvoMethod(CWT_RUZA);
    EXPECT_EQ(QuarvoMethods()->FindMethodForm(CWT_RUZA), nullptr);
}

TEST_F(MapWindow, TheStartPageOpensAListedMapFromItsOwnersNodeOnly)
{
    // One empty map is written to a stream once, and its bytes serve all four documents, which
    // differ only in name and owner.
    auto empty = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream stream;
    empty->SaveQuarvoClassToStream(stream);
    const qint32 site = AddDatabaseDocument(QStringLiteral("Site map"), QStringLiteral("YGM"), stream.Bytes(),
                                            QString(), PrjID);
    const qint32 area =
        AddDatabaseDocument(QStringLiteral("Area map"), QStringLiteral("YGM"), stream.Bytes());
    const qint32 hidden = AddDatabaseDocument(QStringLiteral("Hidden map"), QStringLiteral("YGM"),
                                              stream.Bytes(), QString(), QStringLiteral("HID003"));
    const QString well = InvIDOf(NewLocation(QStringLiteral("B7"), 500050, 5700050, 25832));
    const qint32 object = AddDatabaseDocument(QStringLiteral("Well map"), QStringLiteral("YGM"),
                                              stream.Bytes(), QString(), PrjID, well);
    // The project is hidden before the list is made. Of the four documents the table then holds
    // three: the map of HID003 drops out.
    Db().UserRights()->CheckProjectHidden(QStringLiteral("HID003"), 32);
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    list->SetGOMClass(DatabaseNode);
    list->ActionName = QStringLiteral("Available maps");
    int finished = 0;
    list->OnActionFinished = [&finished] { ++finished; };
    ASSERT_EQ(list->GetInfoTable().size(), size_t(3));

    const struct {
        const char* Name;
        qint32 ID;
        bool Opens;
    } cases[] = {{"the project's map", site, true},
                 {"the database's map", area, true},
                 {"an object's map", object, true},
                 {"a map of a hidden project", hidden, false},
                 {"no map", 4711, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MainTest::CodeRecorder codes;
        const int before = finished;
        // Both refusals, the hidden project's map and an ID that no document has, must leave no
        // trace: no code queued and OnActionFinished not called.
        EXPECT_EQ(list->NavigateToADC(c.ID), c.Opens);
        if (!c.Opens) {
            EXPECT_TRUE(codes.Delivered().isEmpty());
            EXPECT_EQ(finished, before);
            continue;
        }
        EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_RUZA}}));
        // The count is compared with its value before the call, since it goes on growing over the
        // cases.
        EXPECT_EQ(finished, before + 1);
        auto* selected = dynamic_cast<TYOM_Elementar*>(
            View.TreeViewHandler()->SelectedObjectClass(TYOM_Elementar::QClass));
        ASSERT_NE(selected, nullptr);
        EXPECT_TRUE(selected->IsDocument());
        EXPECT_EQ(selected->ADC_ID(), c.ID);
        if (c.ID == object) {
            // Below the object's own node, which the object choice shows.
            const TYOM_Elementar* owner = selected->GetDocumentsOwnerNode();
            ASSERT_NE(owner, nullptr);
            EXPECT_EQ(owner->INV_ID(), well);
        }
    }

    // The analysis of the start page queues its own method.
    list->ActionName = QStringLiteral("Analyze / Optimize");
    MainTest::CodeRecorder codes;
    EXPECT_TRUE(list->NavigateToADC(area));
    EXPECT_EQ(codes.Delivered(),
              (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_RUZAMapOptimize}}));
}

TEST_F(MapWindow, TheCommandsReachTheMapsSearchExportPolygonSearchAndGenerators)
{
    qint32 id = 0;
    TMethRUZA* window = DemoMap(id);
    ASSERT_NE(window->QuarvoMap(), nullptr);
    // The last layer added is the active one: the query's locations.
    ASSERT_TRUE(window->ExportButton()->isEnabled());
    TDlgRUZAExportManager* dialog = window->ExportActiveLayer();
    ASSERT_NE(dialog, nullptr);
    // The preview is made apart from the opening of the dialog and has to be awaited. Its three
    // features are B1 to B3; the shapefile would have given five.
    dialog->WaitForPreview();
    ASSERT_NE(dialog->PreviewLayer(), nullptr);
    EXPECT_EQ(dialog->PreviewLayer()->FeatureCount(), 3);
    // A QPointer turns null when its dialog is deleted, which lets the test see that below without
    // touching a freed object.
    QPointer<TDlgRUZAExportManager> exporting = dialog;

    window->SearchButton()->click();
    EXPECT_TRUE(window->SearchPanel()->isVisibleTo(window));
    window->SearchButton()->click();
    EXPECT_FALSE(window->SearchPanel()->isVisibleTo(window));

    TDlgRUZASearchInPolygon* polygons = window->ShowSearchInPolygon();
    ASSERT_NE(polygons, nullptr);
    EXPECT_TRUE(polygons->isVisible());
    QPointer<TDlgRUZASearchInPolygon> searching = polygons;

    // The signal is sent by hand so that the menu gets its entries without popping up in the
    // middle of the test.
    emit window->GeneratorMenu()->aboutToShow();
    EXPECT_FALSE(window->GeneratorMenu()->actions().isEmpty()) << "the point layer can be interpolated";

    // Another document shown: the dialogs on the old map's layers are gone
    // with it, and without a map nothing of it is offered.
    const qint32 broken = AddDatabaseDocument(QStringLiteral("Broken"), QStringLiteral("YGM"), "no map");
    // The same window is given another node, this time one whose data is no map. PrepareNode still
    // accepts it, so the old map's dialogs have to go although no new map takes its place.
    window->SetYOMClass(DocumentNode(broken));
    ASSERT_TRUE(window->PrepareNode());
    EXPECT_TRUE(exporting.isNull());
    EXPECT_TRUE(searching.isNull());
    EXPECT_FALSE(window->ExportButton()->isEnabled());
    EXPECT_EQ(window->ExportActiveLayer(), nullptr);
    EXPECT_EQ(window->ShowSearchInPolygon(), nullptr);
    EXPECT_FALSE(window->SaveButton()->isEnabled());
}

TEST_F(MapWindow, TheWebTileLayerComesOnceFromTheTileServer)
{
    // The refusal's text has to be there before the second layer is tried. The check at the end
    // compares only its beginning, as the part in brackets is filled in at run time.
    texts.Set(10359, QStringLiteral("This Tile Map Service is already part of the map (%s)."));
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    action->SetGOMClass(DatabaseNode);
    const qint32 id = action->NewMap(QStringLiteral("Web"), false);
    TMethRUZA* window = OpenWindow(DocumentNode(id));
    ASSERT_NE(window->QuarvoMap(), nullptr);
    window->AddWebLayerButton()->click();
    ASSERT_TRUE(window->WaitForLoaders(10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(window->QuarvoMap()->RUZA_Layers()->Count(), 1);
    EXPECT_EQ(window->QuarvoMap()->RUZA_Layers()->Layer(0)->LayerType(), lt_TMS);
    EXPECT_FALSE(window->QuarvoMap()->RUZA_Layers()->Layer(0)->HasLoadErrors());
    EXPECT_EQ(window->LayerTreeNames().size(), 1);
    // Checked while the list is still empty, so that the entry found later can only come from the
    // refused second layer.
    EXPECT_TRUE(window->ErrorList()->isHidden());
    // A second one is refused with its reason.
    EXPECT_EQ(window->AddWebTileLayer(), nullptr);
    EXPECT_EQ(window->QuarvoMap()->RUZA_Layers()->Count(), 1);
    ASSERT_FALSE(window->ErrorList()->isHidden());
    EXPECT_TRUE(window->ErrorList()->item(0)->text().startsWith(QStringLiteral("This Tile Map Service")));
}

TEST_F(MapWindow, ClosingWhileLayersLoadLeavesNoReportBehind)
{
    NewLocation(QStringLiteral("B1"), 500050, 5700050, 25832);
    const qint32 tif = AddDatabaseDocument(QStringLiteral("Site plan"), QStringLiteral("TIF"), SiteGeoTiff());
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    action->SetGOMClass(DatabaseNode);
    const qint32 id = action->NewMap(QStringLiteral("Quick"), false);
    TMethRUZA* window = OpenWindow(DocumentNode(id));
    ASSERT_NE(window->QuarvoMap(), nullptr);
    // The same GeoTIFF is added four times without waiting for a load, and the results are left
    // aside: the aim is to have work under way when the window closes.
    for (int i = 0; i < 4; ++i)
        window->AddLayerFromNode(DocumentNode(tif));
    CloseWindow(window);
    // The loads' reports, had any been left, would reach a freed window here.
    QTest::qWait(200);
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(MapWindow, MapScreenshots)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    qint32 id = 0;
    TMethRUZA* window = DemoMap(id);
    ASSERT_NE(window->QuarvoMap(), nullptr);
    window->resize(1000, 640);
    // The new size has to reach the map view before the full extent is set, or the extent would be
    // fitted to the old one.
    QCoreApplication::processEvents();
    window->QuarvoMap()->FullExtent();
    window->MapView()->RenderNow();
    window->RefreshLegend();
    QCoreApplication::processEvents();
    WidgetTest::SaveScreenshot(window, QStringLiteral("map-window"));
}
