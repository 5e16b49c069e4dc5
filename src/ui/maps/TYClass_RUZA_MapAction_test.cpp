// The map start page's actions on the database "Geo" of the map view's
// fixture: the maps listed by name with their owners, a project the rights
// hide left out, as a map whose own restrictions keep it from the user,
// and a new map's name found again whatever quotes it holds.
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "ui/maps/FRM_RUZA_MapAction_ListMaps.h"
#include "ui/maps/FRM_RUZA_MapAction_NewMap.h"
#include "ui/maps/WebMapTestSupport.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

using namespace WebMapTest;

namespace {

// Fixture of the start page's tests: over the base fixture's database it puts a document store,
// through which the tests write documents, while the actions under test get nothing but
// DatabaseNode and must find the rows in the database themselves. Documents of type "YGM" are the
// ones expected to count as maps.
class MapStartPage : public WebMapFixture {
protected:
    void SetUp() override
    {
        // Runs first because Db() dereferences DatabaseNode, which the base sets up.
        WebMapFixture::SetUp();
        // A failed ASSERT in the base leaves only that function, so without this check the store
        // would be built on a null DatabaseNode.
        if (HasFatalFailure()) return;
        RegisterQuarvoMapActionClasses();
        RegisterQuarvoDocumentsClasses();
        Store = std::make_unique<TQuarvoDocumentStore>(Db());
        Store->CheckOrCreateTables();
        // DOC_MAP is the description table AddDocument names in ADC_DESC, so it is made before any
        // document is added.
        Store->CheckDescriptionTable(QStringLiteral("DOC_MAP"));
    }
    void TearDown() override
    {
        // The store was built on Db(), which goes with the tree in the base's TearDown, so it is
        // released first.
        Store.reset();
        WebMapFixture::TearDown();
    }
    // Stores one document through the same store call whatever its type and returns its ID. The
    // default content is a single byte, for documents whose content plays no part in the test.
    qint32 AddDocument(const QString& Name, const QString& Type, const QString& PrjID, const QString& InvID,
                       const QByteArray& Data = QByteArray("-"))
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        // The owner decides the link type: "DBDEF" gives a document of the database itself, any
        // other value, such as "HID003", one of a project.
        set->LinkType = PrjID == QLatin1String("DBDEF") ? AdcTet_Database : AdcTet_Project;
        set->PRJID = PrjID;
        set->INVID = InvID;
        std::vector<TADCNewDocument> documents(1);
        documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        documents[0].Item->SetADC_NAME(Name);
        documents[0].Item->SetADC_TYPE(Type);
        documents[0].Item->SetADC_DESC(QStringLiteral("DOC_MAP"));
        // One fixed value for each document, so no row depends on the clock.
        documents[0].Item->SetADC_DATETIME(46000.5);
        documents[0].Item->SetData(Data);
        const QList<qint32> ids = Store->AddDocuments(*set, documents);
        // value(0) yields 0 when the store hands back no ID, where an index access would be out of
        // range.
        return ids.value(0);
    }
    // A map document's data: an empty map, its restrictions on or off.
    static QByteArray MapData(bool Restricted)
    {
        auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        // The restrictions sit inside the map's settings and are saved with them, so whether a map
        // is restricted shows in the document's data, not in its name, type or owner.
        map->MapSettings()->UserRestrictions()->SetRestrictionsEnabled(Restricted);
        TQuarvoStream stream;
        map->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // content.
    static QStringList Names(const std::vector<TRUZAMapListRow>& Rows)
    {
        QStringList names;
        for (const TRUZAMapListRow& row : Rows)
            names << row.ADC_NAME;
        return names;
    }
    std::unique_ptr<TQuarvoDocumentStore> Store;
};

// Takes one list action through its states: no node, an empty database, four maps and a PDF, then
// a project hidden. A change in the database shows only after ClearInfoTable.
TEST_F(MapStartPage, TheListHoldsTheDatabasesMapsByNameWithoutTheHiddenProjects)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    EXPECT_TRUE(list->GetInfoTable().empty());  // no node: no database
    list->SetGOMClass(DatabaseNode);
    // Finds no documents, yet counts as the read: the same empty answer is expected again after
    // five documents have been added.
    EXPECT_TRUE(list->GetInfoTable().empty());

    // The maps are added out of alphabetical order, Site before Area before Hidden, so the sorted
    // result can't come from the order of insertion.
    AddDocument(QStringLiteral("Site map"), QStringLiteral("YGM"), PrjID, QStringLiteral("Project"),
                MapData(false));
    const qint32 report = AddDocument(QStringLiteral("Report"), QStringLiteral("PDF"),
                                      QStringLiteral("DBDEF"), QStringLiteral("DATABASE"));
    const qint32 area = AddDocument(QStringLiteral("Area map"), QStringLiteral("YGM"),
                                    QStringLiteral("DBDEF"), QStringLiteral("DATABASE"), MapData(false));
    const qint32 hidden = AddDocument(QStringLiteral("Hidden map"), QStringLiteral("YGM"),
                                      QStringLiteral("HID003"), QStringLiteral("Project"), MapData(false));
    // Restrictions on that name nobody: the map is nobody's to see.
    AddDocument(QStringLiteral("Kept map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), MapData(true));
    // Read once: the rows added since come with the next read.
    EXPECT_TRUE(list->GetInfoTable().empty());
    list->ClearInfoTable();
    // "Kept map" has the type and owner of "Area map" and differs in its restrictions, so its
    // absence here is due to them alone.
    EXPECT_EQ(
        Names(list->GetInfoTable()),
        (QStringList{QStringLiteral("Area map"), QStringLiteral("Hidden map"), QStringLiteral("Site map")}));
    const std::optional<TRUZAMapListRow> areaRow = list->FindRow(area);
    ASSERT_TRUE(areaRow);
    EXPECT_EQ(areaRow->PRJ_ID, QStringLiteral("DBDEF"));
    EXPECT_EQ(areaRow->INVID, QStringLiteral("DATABASE"));
    EXPECT_FALSE(list->FindRow(report));  // not a map

    // After this call and a fresh read the row of HID003 is gone, while the maps of the database
    // and of the other project stay.
    Db().UserRights()->CheckProjectHidden(QStringLiteral("HID003"), 32);
    list->ClearInfoTable();
    EXPECT_EQ(Names(list->GetInfoTable()),
              (QStringList{QStringLiteral("Area map"), QStringLiteral("Site map")}));
    // A hidden project's map is not offered by its ID either.
    EXPECT_FALSE(list->FindRow(hidden));
}

// The name must match character by character, and the type counts too: a PDF of the same name
// doesn't take the name from a map.
TEST_F(MapStartPage, ANewMapsNameIsFoundExactlyAsWrittenQuotesAndAll)
{
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    EXPECT_FALSE(action->CheckNameExisting(QStringLiteral("Demo map")));  // no database
    action->SetGOMClass(DatabaseNode);
    AddDocument(QStringLiteral("O'Brien's map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), MapData(false));
    AddDocument(QStringLiteral("Report"), QStringLiteral("PDF"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"));
    // The doubled quotes would match if the name were escaped once too often or too seldom on its
    // way to the comparison. The name with OR would make the condition true for other rows if it
    // were pasted into the SQL text; passed as a value it matches nothing.
    const std::pair<const char*, bool> cases[] = {
        {"O'Brien's map", true}, {"O''Brien''s map", false}, {"Report", false},  // a document, but no map
        {"x' OR '1'='1", false}, {"Demo map", false},
    };
    for (const auto& [name, exists] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(action->CheckNameExisting(QString::fromLatin1(name)), exists);
    }
}

// The images are matched to the rows by index alone, so a map without a usable thumbnail must
// still get an entry, or the later ones would shift.
TEST_F(MapStartPage, EachListedMapGetsItsThumbnailFittedIntoTheSquareInListOrder)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    list->SetGOMClass(DatabaseNode);
    // Works on the rows already read and doesn't read the list itself, so GetInfoTable has to come
    // first.
    list->FillPreviewThumbs();  // before the list: nothing
    EXPECT_TRUE(list->ImageList().isEmpty());

    // A wide red thumbnail (200 x 100), a map without one, data that is no map.
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    // The picture is opaque, so a transparent pixel in the result can come only from the square
    // around it.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    // Set before the map is saved, since the thumbnail travels inside the document's data.
    map->MapSettings()->MapThumb()->PreviewImageNeeded().SetBytes(png);
    TQuarvoStream stream;
    map->SaveQuarvoClassToStream(stream);
    AddDocument(QStringLiteral("A red map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), stream.Bytes());
    AddDocument(QStringLiteral("B plain map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), MapData(false));
    AddDocument(QStringLiteral("C broken map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), QByteArray("no map at all"));
    // The document with unreadable data is listed as well; it merely ends up without a picture.
    ASSERT_EQ(list->GetInfoTable().size(), 3u);
    list->FillPreviewThumbs();
    ASSERT_EQ(list->ImageList().size(), 3);
    for (const QImage& image : list->ImageList())
        EXPECT_EQ(image.size(), QSize(128, 128));
    // Scaling by 128/200 = 0.64 turns 200 x 100 into 128 x 64. Centred, the picture leaves (128 -
    // 64) / 2 = 32 rows free above and below and covers rows 32 to 95: row 64 is red, rows 10 and
    // 100 are transparent.
    const QImage& red = list->ImageList()[0];
    EXPECT_EQ(red.pixelColor(64, 64), QColor(Qt::red));
    EXPECT_EQ(red.pixelColor(64, 10).alpha(), 0);  // above the 128 x 64 picture
    EXPECT_EQ(red.pixelColor(64, 100).alpha(), 0);
    EXPECT_EQ(list->ImageList()[1].pixelColor(64, 64).alpha(), 0);
    EXPECT_EQ(list->ImageList()[2].pixelColor(64, 64).alpha(), 0);
}

// SetAction fills in the names at once and leaves the thumbnails to the event loop, so the moment
// of processEvents decides what each check may see.
TEST_F(MapStartPage, TheFrameShowsTheNamesAtOnceAndTheThumbnailsOnlyWhileItLives)
{
    AddDocument(QStringLiteral("Area map"), QStringLiteral("YGM"), QStringLiteral("DBDEF"),
                QStringLiteral("DATABASE"), MapData(false));
    const qint32 site = AddDocument(QStringLiteral("Site map"), QStringLiteral("YGM"), PrjID,
                                    QStringLiteral("Project"), MapData(false));
    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    list->SetGOMClass(DatabaseNode);
    {
        // Gone before the event loop turns: its thumbnails are never read.
        auto gone = std::make_unique<TYFRM_RUZA_MapAction_ListMaps>();
        gone->SetAction(list.get());
        EXPECT_EQ(gone->ListView1->count(), 2);
    }
    // Runs whatever the destroyed frame left waiting. The action is still alive, so its empty
    // image list shows that nothing was read for that frame.
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->ImageList().isEmpty());

    // Declared after the action, so the frame is destroyed before the action it points to.
    TYFRM_RUZA_MapAction_ListMaps frame;
    frame.SetAction(list.get());
    ASSERT_EQ(frame.ListView1->count(), 2);
    EXPECT_EQ(frame.ListView1->item(1)->text(), QStringLiteral("Site map"));
    EXPECT_FALSE(frame.ThumbnailsShown());
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.ThumbnailsShown());
    EXPECT_EQ(list->ImageList().size(), 2);
    EXPECT_EQ(frame.ListView1->iconSize(), QSize(128, 128));
    qint32 chosen = 0;
    QObject::connect(&frame, &TYFRM_RUZA_MapAction_ListMaps::mapChosen, [&](qint32 ID) { chosen = ID; });
    // Stands in for the user's activation of the second row. The frame must turn the item back
    // into the document's ID, which is compared with the one the store gave.
    emit frame.ListView1->itemActivated(frame.ListView1->item(1));
    EXPECT_EQ(chosen, site);
}

// Follows a new map from NewMap through the document store back to a loaded map and the list, then
// checks that refused names leave neither a row nor a finished signal.
TEST_F(MapStartPage, ANewMapIsStoredInTheMapsFolderAndATakenNameIsRefusedBeforeAnyWrite)
{
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    // A missing database is answered with 0, while a taken or blank name throws.
    EXPECT_EQ(action->NewMap(QStringLiteral("Demo map"), false), 0);  // no database
    action->SetGOMClass(DatabaseNode);
    int finished = 0;
    action->OnActionFinished = [&] { ++finished; };
    const qint32 id = action->NewMap(QStringLiteral("Demo map"), true);
    ASSERT_GT(id, 0);
    // The callback has run by the time NewMap returns, and it ran once.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(action->CheckNameExisting(QStringLiteral("Demo map")));

    // Stored as the database's own map in the folder "Maps", and read back
    // with the tile layer of its defaults.
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Database;
    set->PRJID = QStringLiteral("DBDEF");
    set->INVID = QStringLiteral("DATABASE");
    Store->ReadDocumentsOfObject(*set, nullptr, nullptr);
    TYClass_DocumentStructureNode* folder = set->DocumentStructure()->FindFolder(QStringLiteral("Maps"));
    ASSERT_NE(folder, nullptr);
    TYClass_DocumentStructureNode* node = set->DocumentStructure()->FindDocument(id);
    ASSERT_NE(node, nullptr);
    // Compares the nodes themselves: the map's parent is this very folder, not another one or the
    // top level.
    EXPECT_EQ(node->GetParentClass(TYClass_DocumentStructureNode::QClass), folder);
    QuarvoPtr<TYClass_DocumentItem> item = Store->ReadDocumentItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ADC_TYPE(), QStringLiteral("YGM"));
    // The content is fetched by a call of its own, after the item's row and before ADC_DATA is
    // used.
    Store->ReadDocumentData(*item, true);
    TQuarvoStream stream(item->ADC_DATA()->Bytes());
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    map->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(map->RUZA_Layers()->Count(), 1);

    auto list = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_ListMaps>();
    list->SetGOMClass(DatabaseNode);
    EXPECT_EQ(Names(list->GetInfoTable()), QStringList{QStringLiteral("Demo map")});

    // A second map of the name, or none, writes nothing.
    for (const char* name : {"Demo map", "  "}) {
        SCOPED_TRACE(name);
        // Two spaces count as no name, so a blank name is refused like a taken one.
        EXPECT_THROW(action->NewMap(QString::fromLatin1(name), false), EQuarvoError);
    }
    // Without this the count would come from the rows read earlier and prove nothing about the
    // refused calls.
    list->ClearInfoTable();
    EXPECT_EQ(list->GetInfoTable().size(), 1u);
    EXPECT_EQ(finished, 1);
    // A second map goes into the same folder.
    const qint32 second = action->NewMap(QStringLiteral("Second map"), false);
    // The set still holds the structure from before the second map. Document and folder are looked
    // up anew afterwards, not through the pointers of the first read.
    Store->ReadDocumentsOfObject(*set, nullptr, nullptr);
    ASSERT_NE(set->DocumentStructure()->FindDocument(second), nullptr);
    EXPECT_EQ(
        set->DocumentStructure()->FindDocument(second)->GetParentClass(TYClass_DocumentStructureNode::QClass),
        set->DocumentStructure()->FindFolder(QStringLiteral("Maps")));
}

// Follows one layer into the cache file and out again: stored under a key, shown by the frame,
// removed by its button, then no longer found under the same key.
TEST_F(MapStartPage, TheCacheActionOpensTheCacheOfTheNodesDatabaseAndClearsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_HandleCache>();
    // Points the cache at the temporary folder before a node is set, so the file is made there.
    action->SetCacheFolder(folder.path());
    action->SetGOMClass(nullptr);
    EXPECT_EQ(action->CacheDatabase(), nullptr);
    action->SetGOMClass(DatabaseNode);
    TMapCacheDatabase* cache = action->CacheDatabase();
    ASSERT_NE(cache, nullptr);
    // The file's name follows from the connection string and the folder, which ties the cache to
    // the database of the node.
    EXPECT_EQ(cache->StorageFileName(),
              GetMapCacheFileName(Db().Settings()->ConnectionString(), folder.path()));

    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("l"));
    layer->SetEPSG(25832);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    layer->AddPoint(500000, 5700000);
    const TMapCacheKey key{QStringLiteral("SELECT 1"), QStringLiteral("Geo"), QString()};
    ASSERT_TRUE(cache->Layer_ToCache(*layer, key, QStringLiteral("map"), 0));
    EXPECT_EQ(cache->LayerStatistics().size(), 1u);
    EXPECT_GT(cache->StorageSize(), 0);
    // The frame shows the file and the layer, and "Remove all" empties it.
    TYFRM_RUZA_MapAction_HandleCache frame;
    frame.SetAction(action.get());
    EXPECT_EQ(frame.List_Layers->count(), 1);
    // Only the end is compared, so it doesn't matter how the label writes the folder.
    EXPECT_TRUE(frame.LB_StoragePath->text().endsWith(QFileInfo(cache->StorageFileName()).fileName()));
    EXPECT_TRUE(frame.Btn_ClearAll->isEnabled());
    frame.Btn_ClearAll->click();
    EXPECT_EQ(frame.List_Layers->count(), 0);
    EXPECT_FALSE(frame.Btn_ClearAll->isEnabled());
    // Reads the statistics again, so the check rests on the storage and not on figures left in
    // memory.
    cache->ReloadLayerStatistics();
    EXPECT_TRUE(cache->LayerStatistics().empty());
    EXPECT_FALSE(cache->Layer_Get(key));
}

// Creates the same map twice through the frame: the first click reports an ID, the second a
// message.
TEST_F(MapStartPage, TheNewMapFrameCreatesTheMapOrShowsWhyNot)
{
    // The base fixture sets no text of this number, and the frame's message is compared with it.
    texts.Set(1644, QStringLiteral("This name already exists."));
    auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
    action->SetGOMClass(DatabaseNode);
    TYFRM_RUZA_MapAction_NewMap frame;
    frame.SetAction(action.get());
    qint32 created = 0;
    QObject::connect(&frame, &TYFRM_RUZA_MapAction_NewMap::mapCreated, [&](qint32 ID) { created = ID; });
    frame.Edit_Name->setText(QStringLiteral("Demo map"));
    frame.Check_UseOSM->setChecked(false);
    frame.Btn_Create->click();
    EXPECT_GT(created, 0);
    EXPECT_TRUE(frame.LB_Message->text().isEmpty());
    // Reset so that a 0 after the second click shows that mapCreated wasn't emitted again. NewMap
    // throws for a taken name; the frame has to turn that into the message.
    created = 0;
    frame.Btn_Create->click();
    EXPECT_EQ(created, 0);
    EXPECT_EQ(frame.LB_Message->text(), QStringLiteral("This name already exists."));
}

}  // namespace
