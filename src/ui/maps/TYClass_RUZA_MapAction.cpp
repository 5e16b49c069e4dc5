/*
 * Lists, opens and creates the map documents (type "YGM") of the database that belongs to an
 * action's tree node, and holds that database's map cache. The list action reads rows into an info
 * table, and thumbnails, row lookup and navigation then work from that table, so GetInfoTable has
 * to run before them. Opening a map means finding its document node in the tree, selecting it and
 * queueing the map window; the list and the new-map action share that path. Setting another node
 * drops the list or the cache held for the previous one.
 */
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_ObjectChoice.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/maps/TMethRUZA.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_RUZA_MapAction)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapActions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_MapActions)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapAction_ListMaps)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapAction_NewMap)
QUARVO_CLASS_IMPL(TYClass_RUZA_MapAction_HandleCache)

TYClass_Database* TYClass_RUZA_MapAction::Database() const
{
    // An action without a node gets null here, and the callers in this file test for it before
    // they touch the database.
    return FGOMClass ? FGOMClass->GetDatabase() : nullptr;
}

void TYClass_RUZA_MapActions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_MapActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

// ---- The list of maps -----------------------------------------------------------------------

namespace {

// The stored map of the document, or null when its data does not read as
// one (nor when it is a linked file, which the list does not open).
QuarvoPtr<TYClass_RUZA_Map> LoadStoredMap(TQuarvoDocumentStore& Store, qint32 ID)
{
    try {
        QuarvoPtr<TYClass_DocumentItem> item = Store.ReadDocumentItem(ID);
        // The item is read first and its data afterwards, so a linked file is turned away before
        // any data is loaded.
        if (!item || !item->StoredInDB()) return nullptr;
        Store.ReadDocumentData(*item, true);
        if (!item->ADC_DATA() || item->ADC_DATA()->Bytes().isEmpty()) return nullptr;
        TQuarvoStream stream(item->ADC_DATA()->Bytes());
        auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        map->LoadQuarvoClassFromStream(stream);
        return map;
    } catch (const EPlatformError&) {
        // One document that fails with a platform error yields null, so the other maps are still
        // listed. Exceptions of other types pass through to the caller.
        return nullptr;
    }
}

// Whether the map's own user restrictions let the current user see it. A
// map whose data does not read is listed: opening it shows why.
bool MapAllowedForCurrentUser(TQuarvoDocumentStore& Store, qint32 ID)
{
    const QuarvoPtr<TYClass_RUZA_Map> map = LoadStoredMap(Store, ID);
    const TYClass_RUZA_MapSettings* settings = map ? map->MapSettings() : nullptr;
    const TYClass_UserRestrictions* restrictions = settings ? settings->UserRestrictions() : nullptr;
    // Null at any step of the chain means allowed: a linked file, a map without settings and a map
    // without restrictions are all listed. Only a restriction that was read and refuses the user
    // hides a map.
    return !restrictions || restrictions->GetCurrentUserAllowed();
}

}  // namespace

void TYClass_RUZA_MapAction_ListMaps::SetGOMClass(TYOM_Elementar* Value)
{
    inherited::SetGOMClass(Value);
    // The rows and pictures were read from the previous node's database, so they are dropped even
    // when the same node is set again.
    ClearInfoTable();
}

void TYClass_RUZA_MapAction_ListMaps::ClearInfoTable()
{
    FInfoTable.clear();
    FImageList.clear();
    FInfoTableRead = false;
}

// Runs the query once, filters the rows in two passes and keeps the result. The returned reference
// is to the member itself, so its rows disappear with ClearInfoTable or SetGOMClass.
const std::vector<TRUZAMapListRow>& TYClass_RUZA_MapAction_ListMaps::GetInfoTable()
{
    // The flag is tested rather than the table being empty, so a database without maps is not
    // queried on each call.
    if (FInfoTableRead) return FInfoTable;
    TYClass_Database* database = Database();
    TYDOBASDatabase* link = database ? database->YDODatabase() : nullptr;
    // The flag stays false here, so a later call tries again once a database link exists.
    if (!link) return FInfoTable;
    // The inner join drops a map without a link row and gives a map with two link rows two rows,
    // both with the same ADC_ID. The table names are put into the text, while the type is a bound
    // parameter.
    const QString sql =
        QStringLiteral("SELECT D.ADC_ID, D.ADC_NAME, L.PRJ_ID, L.INVID FROM %1 D INNER JOIN %2 L ON "
                       "D.ADC_ID = L.ADC_ID WHERE D.ADC_TYPE = :ADC_TYPE ORDER BY D.ADC_NAME")
            .arg(link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")),
                 link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")));
    const TYClass_UserRights* rights = database->UserRights();
    std::vector<TRUZAMapListRow> rows;
    QList<bool> present;
    link->ReadRowTexts(sql, {{QStringLiteral("ADC_TYPE"), QStringLiteral("YGM")}},
                       {QStringLiteral("ADC_ID"), QStringLiteral("ADC_NAME"), QStringLiteral("PRJ_ID"),
                        QStringLiteral("INVID")},
                       present, [&](const QStringList& Texts) {
                           TRUZAMapListRow row;
                           // The indexes follow the column list passed above: 0 is ADC_ID, 3 is
                           // INVID. A missing text reads as empty and a non-numeric ID as 0.
                           row.ADC_ID = Texts.value(0).trimmed().toInt();
                           row.ADC_NAME = Texts.value(1).trimmed();
                           row.PRJ_ID = Texts.value(2).trimmed();
                           row.INVID = Texts.value(3).trimmed();
                           // The database's own maps belong to no project.
                           const bool databaseMap =
                               row.PRJ_ID.compare(QStringLiteral("DBDEF"), Qt::CaseInsensitive) == 0;
                           // This return leaves the callback for one row, and the query goes on. A
                           // row with PRJ_ID "dbdef" is kept without asking the rights; without a
                           // rights object no project is hidden.
                           if (!databaseMap && rights && rights->IsHiddenProject(row.PRJ_ID)) return;
                           rows.push_back(row);
                       });
    TQuarvoDocumentStore store(*database);
    // The second pass loads the stored map of each remaining row, so its cost grows with the
    // number of maps. It starts after the query has ended, so documents are not read inside the
    // row callback.
    rows.erase(std::remove_if(
                   rows.begin(), rows.end(),
                   [&](const TRUZAMapListRow& Row) { return !MapAllowedForCurrentUser(store, Row.ADC_ID); }),
               rows.end());
    // The members change only after both passes succeed. If a read throws, the flag stays false
    // and the next call starts afresh.
    FInfoTable = std::move(rows);
    FInfoTableRead = true;
    return FInfoTable;
}

void TYClass_RUZA_MapAction_ListMaps::FillPreviewThumbs()
{
    FImageList.clear();
    TYClass_Database* database = Database();
    if (!database || FInfoTable.empty()) return;
    TQuarvoDocumentStore store(*database);
    for (const TRUZAMapListRow& row : FInfoTable) {
        QImage image(ThumbSize, ThumbSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before anything is drawn on it.
        image.fill(Qt::transparent);
        const QuarvoPtr<TYClass_RUZA_Map> map = LoadStoredMap(store, row.ADC_ID);
        TYClass_RUZA_MapSettings* settings = map ? map->MapSettings() : nullptr;
        const std::optional<QImage> thumb =
            settings && settings->MapThumb() ? settings->MapThumb()->GetPreviewImage() : std::nullopt;
        if (thumb && !thumb->isNull()) {
            // Fitted whole into the square, centred.
            const QImage fitted =
                thumb->scaled(ThumbSize, ThumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&image);
            // A 256 x 128 thumbnail is scaled to 128 x 64 and drawn at (0, 32); a 32 x 64 one
            // grows to 64 x 128 and is drawn at (32, 0).
            painter.drawImage((ThumbSize - fitted.width()) / 2, (ThumbSize - fitted.height()) / 2, fitted);
        }
        // Appended for rows without a thumbnail too, because picture i must belong to row i.
        FImageList.append(image);
    }
}

std::optional<TRUZAMapListRow> TYClass_RUZA_MapAction_ListMaps::FindRow(qint32 AADCID) const
{
    // The first match wins, so a map linked to two owners is found under the row that comes first.
    // The row is returned as a copy and outlives a cleared table.
    for (const TRUZAMapListRow& row : FInfoTable)
        if (row.ADC_ID == AADCID) return row;
    return std::nullopt;
}

TYOM_Elementar* FindMapDocumentNode(TYOM_Elementar* Node, qint32 AADCID)
{
    // NavigateToADC may pass a null start node, which ends here as not found.
    if (!Node) return nullptr;
    if (Node->IsDocument() && Node->ADC_ID() == AADCID) return Node;
    // Only the documents are searched: the owner's other children are
    // queries and objects that would be read for nothing.
    if (!Node->GetDocumentsNode()) Node->TreeViewUI_ExpandNode(false);
    TYOMDB_Documents* documents = Node->GetDocumentsNode();
    // Expanding the node need not have produced a documents node, so one is added before the
    // search.
    if (!documents) documents = Node->AddDocumentsNode();
    TYOM_Elementar* found = documents ? documents->FindDocument(AADCID) : nullptr;
    if (found || !documents) return found;
    // Documents added since the node was filled: it is read again once.
    Node->RefreshDocumentsNode();
    // The documents node is fetched again instead of using the pointer taken before the refresh.
    documents = Node->GetDocumentsNode();
    return documents ? documents->FindDocument(AADCID) : nullptr;
}

void OpenMapDocumentNode(TYOM_Elementar* DocumentNode)
{
    if (!DocumentNode) return;
    // The selection comes first because the queueing call takes no argument: nothing else here
    // tells which document is meant.
    DocumentNode->TreeViewUI_SelectNode();
    QueueQuarvoMapWindow();
}

namespace {

// The node of the object among the existing nodes below the node.
TYOM_Elementar* ObjectNodeOf(TY_Quarvo* Node, const QString& INVID)
{
    // Searches depth first and returns the first match, without expanding anything. The INVID must
    // match in case, unlike the owner names compared in NavigateToADC. A child that is not a
    // TYOM_Elementar is skipped with everything below it.
    if (!Node) return nullptr;
    for (int i = 0; i < Node->Count(); ++i) {
        auto* child = dynamic_cast<TYOM_Elementar*>(Node->AtQuarvo(i));
        if (!child) continue;
        if (child->NodeKind() == yomk_Object && child->INV_ID() == INVID) return child;
        if (TYOM_Elementar* found = ObjectNodeOf(child, INVID)) return found;
    }
    return nullptr;
}

}  // namespace

bool TYClass_RUZA_MapAction_ListMaps::NavigateToADC(qint32 AADCID)
{
    // Only rows already read can be found, so this returns false until GetInfoTable has run for
    // the current node.
    const std::optional<TRUZAMapListRow> row = FindRow(AADCID);
    TYOM_Elementar* node = GOMClass();
    if (!row || !node) return false;
    TYOM_Elementar* start = nullptr;
    if (row->PRJ_ID.compare(QStringLiteral("DBDEF"), Qt::CaseInsensitive) == 0) {
        start = node;
    } else if (auto* database = dynamic_cast<TYOMDB_Database*>(node->GetDataBaseKnoten())) {
        database->TreeViewUI_ExpandNode(false);
        // The project node, made when the tree does not show it yet (2466
        // for a project that is gone).
        TYOMDB_Project* project = database->ProjektNeeded(row->PRJ_ID);
        // INVID holds either one of these two owner words, in any case, or the ID of an object.
        // "PROJECT" leads to the project node; any other text takes the object branch.
        const bool ownedByProject =
            row->INVID.compare(QStringLiteral("Database"), Qt::CaseInsensitive) == 0 ||
            row->INVID.compare(QStringLiteral("Project"), Qt::CaseInsensitive) == 0;
        if (ownedByProject) {
            start = project;
        } else {
            // A map of an object: the object's node in the object choice's
            // group "Maps", where the tree shows its documents.
            database->PrepareExtendedObjectNodes();
            database->AddExtendedObjectNodes(row->INVID, qen_Object, QStringLiteral("Maps"),
                                             teon_UseExistingGroup | teon_NoSingleObjects |
                                                 teon_noTreeSelection);
            start = ObjectNodeOf(database->GetObjectsSelection(), row->INVID);
            if (start) start->TreeViewUI_ExpandNode(false);
            // Or where the object's node stands already.
            if (!start) start = project;
        }
    }
    // When the owner's node was not found, start is null, both searches are passed over and the
    // result is false.
    TYOM_Elementar* document = FindMapDocumentNode(start, AADCID);
    // A map of an object of the project: found when the object's node is in
    // the tree already (its documents below it).
    if (!document && start) document = start->FindDocument(AADCID);
    if (!document) return false;
    // The action is told apart by its caption, so ActionName must hold exactly the text
    // GetResString returns for 10341. Any other caption, an empty one included, opens the map
    // window.
    if (ActionName == GetResString(10341)) {
        document->TreeViewUI_SelectNode();
        PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_RUZAMapOptimize);
    } else {
        OpenMapDocumentNode(document);
    }
    // Called last and only on success; no member is used after the handler returns.
    if (OnActionFinished) OnActionFinished();
    return true;
}

// ---- A new map ------------------------------------------------------------------------------

bool TYClass_RUZA_MapAction_NewMap::CheckNameExisting(const QString& AName) const
{
    // The query is not limited to the database's own maps: a name used by a project's map, even
    // one hidden from the user's list, counts as taken.
    TYClass_Database* database = Database();
    TYDOBASDatabase* link = database ? database->YDODatabase() : nullptr;
    if (!link) return false;
    bool found = false;
    QList<bool> present;
    link->ReadRowTexts(
        QStringLiteral("SELECT ADC_ID FROM %1 WHERE ADC_TYPE = :ADC_TYPE AND ADC_NAME = :ADC_NAME")
            .arg(link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))),
        {{QStringLiteral("ADC_TYPE"), QStringLiteral("YGM")}, {QStringLiteral("ADC_NAME"), AName}},
        {QStringLiteral("ADC_ID")}, present, [&](const QStringList&) { found = true; });
    return found;
}

qint32 TYClass_RUZA_MapAction_NewMap::NewMap(const QString& AName, bool AUseOSM)
{
    TYClass_Database* database = Database();
    if (!database || !database->YDODatabase()) return 0;
    const QString name = AName.trimmed();
    // The trimmed name is both checked and stored, so " Site " collides with "Site". The database
    // was tested above, since CheckNameExisting answers false without one and would pass any name
    // as free.
    if (name.isEmpty() || CheckNameExisting(name)) throw EQuarvoError::CreateRes(1644);

    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    map->MapsManager_PrepareDefaultsNonVisual(AUseOSM);
    TQuarvoStream stream;
    // The map is serialised before the document store is used, so a failure up to here leaves no
    // document behind.
    map->SaveQuarvoClassToStream(stream);

    TQuarvoDocumentStore store(*database);
    store.CheckDescriptionTable(QStringLiteral("DOC_MAP"));
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    // The owner is filled in before the documents are read for it. "DBDEF" is the project value by
    // which the list and NavigateToADC recognise a map of the database.
    set->LinkType = AdcTet_Database;
    set->PRJID = QStringLiteral("DBDEF");
    set->INVID = QStringLiteral("DATABASE");
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    std::vector<TADCNewDocument> documents(1);
    // Without a folder structure the path keeps its default and the document is still added.
    if (TYClass_DocumentStructure* tree = set->DocumentStructure()) {
        TYClass_DocumentStructureNode* folder = tree->FindFolder(QStringLiteral("Maps"));
        if (!folder) folder = tree->AddFolder(tree->RootNode(), QStringLiteral("Maps"));
        if (folder) documents[0].FolderPath = tree->GetFullFolderName(folder);
    }
    // The vector entry owns the item; this raw pointer is just a shorthand while it is filled.
    TYClass_DocumentItem* item = (documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>()).get();
    item->SetADC_TYPE(QStringLiteral("YGM"));
    item->SetADC_FILE(QString());
    item->SetADC_NAME(name);
    item->SetADC_DATETIME(ADC_DateTimeValue(QDateTime::currentDateTime()));
    item->SetADC_DESC(QStringLiteral("DOC_MAP"));
    item->SetADCLink_DatabaseName(database->DatabaseName());
    item->SetADCLink_PRJID(set->PRJID);
    item->SetADCLink_INVID(set->INVID);
    // Data and size come from the same stream, so the two agree.
    item->SetData(stream.Bytes());
    item->SetADC_SIZE(stream.Bytes().size());
    const QList<qint32> ids = store.AddDocuments(*set, documents);
    // The handler runs before the ID is returned, and also when AddDocuments gave back no ID; the
    // result is then 0.
    if (OnActionFinished) OnActionFinished();
    return ids.value(0);
}

qint32 TYClass_RUZA_MapAction_NewMap::NewMapAndOpen(const QString& AName, bool AUseOSM)
{
    // OnActionFinished has already run when this returns, before the new node is selected.
    const qint32 id = NewMap(AName, AUseOSM);
    TYOM_Elementar* node = GOMClass();
    if (id == 0 || !node) return id;
    node->RefreshDocumentsNode();
    // If the node is not found, nothing is opened but the ID is still returned, so a non-zero
    // result tells that the map was stored, not that its window was queued.
    OpenMapDocumentNode(FindMapDocumentNode(node, id));
    return id;
}

// ---- The map cache --------------------------------------------------------------------------

void TYClass_RUZA_MapAction_HandleCache::DoneRuntime()
{
    // The cache is released before the inherited teardown runs.
    FCacheDatabase.reset();
    inherited::DoneRuntime();
}

void TYClass_RUZA_MapAction_HandleCache::SetGOMClass(TYOM_Elementar* Value)
{
    inherited::SetGOMClass(Value);
    // The old cache goes before the early return below, so a node without a database leaves null
    // and not the cache of the previous database.
    FCacheDatabase.reset();
    const TYClass_Database* database = Database();
    if (!database || !database->Settings()) return;
    // The folder is read at this moment: SetCacheFolder has to come before SetGOMClass, and a
    // later change takes effect when a node is set again.
    FCacheDatabase = std::make_unique<TMapCacheDatabase>(
        GetMapCacheFileName(database->Settings()->ConnectionString(), FCacheFolder));
}

void RegisterQuarvoMapActionClasses()
{
    EnsureQuarvoTableClass<TYClass_RUZA_MapAction>();              // 1353
    EnsureQuarvoTableClass<TYClass_RUZA_MapActions>();             // 1354
    EnsureQuarvoTableClass<TYClass_RUZA_MapAction_ListMaps>();     // 1355
    EnsureQuarvoTableClass<TYClass_RUZA_MapAction_NewMap>();       // 1377
    EnsureQuarvoTableClass<TYClass_RUZA_MapAction_HandleCache>();  // 1525
}
