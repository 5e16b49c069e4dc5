// The objects folder, and the node base's operations that add query nodes:
// generated, system and stored queries, their images, and when a system
// query node is dropped because its query finds nothing.
#include "ui/main/TYOMDB_Objects.h"

#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <map>

QUARVO_CLASS_IMPL(TYOMDB_Objects)

namespace {

// Stays null until SetYOMMesQueryNodeMaker is called. Until then AddNewQueryNode adds no node for
// yqqrt_mes, and AddSystemQueryKnoten returns null for such a query.
TYOMMesQueryNodeMaker GMesQueryNodeMaker = nullptr;

// The image of a query node whose caller passes -1.
qint32 ObjectQueryImage(const TYClass_PrjDefItem& Item)
{
    // Ident -1 marks an item that was built in code, and it is tested first, so Obj_System counts
    // only for the other items. An item with ident -1 and Obj_Config unset gets 222, the image
    // AddUniqueLocationDBQueries sets directly.
    if (Item.Obj_Ident() == -1) return Item.Obj_Config ? 235 : 222;
    if (Item.IsLocQuery()) return Item.Obj_System ? 224 : 90;
    return Item.Obj_System ? 225 : 193;
}

// Ident -1 and the location kind are not enough to recognise a generated item, because
// AddSystemQueryKnoten gives its items the same ident. The query type decides, so an item without
// a query does not match.
bool IsGeneratedLocationItem(const TYClass_PrjDefItem& Item)
{
    const TYClass_YQQuery* query = Item.Obj_Data();
    return Item.Obj_Ident() == -1 && Item.IsLocQuery() && query &&
           (query->QueryType() == yqyqt_AllObjects || query->QueryType() == yqyqt_AllObjectsReplace ||
            query->QueryType() == yqyqt_LocTypes);
}

// The empty descriptor stands for the query over all objects. Obj_Data is used unchecked, so the
// item must have passed IsGeneratedLocationItem first.
QString GeneratedItemDescriptor(const TYClass_PrjDefItem& Item)
{
    return Item.Obj_Data()->QueryType() == yqyqt_LocTypes ? Item.Obj_EnhDesc : QString();
}

TYOMDB_Database* DatabaseNodeOf(const TYOM_Elementar& Node)
{
    return dynamic_cast<TYOMDB_Database*>(Node.GetDataBaseKnoten());
}

// The search starts at the parent, so a runtime project node does not find itself. The nearest one
// above wins; null when there is none.
TYOMDB_RuntimeProject* RuntimeProjectAbove(const TYOM_Elementar& Node)
{
    for (TY_Quarvo* p = Node.ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* project = dynamic_cast<TYOMDB_RuntimeProject*>(p)) return project;
    return nullptr;
}

// The folder's caption, message or text alike.
struct CaseFreeLess {
    bool operator()(const QString& A, const QString& B) const
    {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

void SetYOMMesQueryNodeMaker(TYOMMesQueryNodeMaker Maker)
{
    GMesQueryNodeMaker = Maker;
}

// Finds the first generated item of the object type, ignoring case; an empty ObjectTypeDesc finds
// the item for all objects. The item returned still belongs to the list. Null also when
// PrjDefItems is not a TYClass_PrjDefItems.
TYClass_PrjDefItem* QUERREL_HasObjectTypeQuery(TY_Quarvo* PrjDefItems, const QString& ObjectTypeDesc)
{
    auto* items = QuarvoCast<TYClass_PrjDefItems>(PrjDefItems);
    if (!items) return nullptr;
    for (int i = 0; i < items->Count(); ++i) {
        TYClass_PrjDefItem* item = items->ItemAt(i);
        if (IsGeneratedLocationItem(*item) &&
            GeneratedItemDescriptor(*item).compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

// Adds the generated items the list lacks: one for all objects, then one per object type. Items
// already there are left as they are, so it can be called repeatedly, as AddObjectsQueries and
// CheckForNewLTP do. Items whose type no longer exists are not removed.
void CheckGeneratedLocationQueries(TYClass_Database& Database, TY_Quarvo* PrjDefItems)
{
    auto* items = QuarvoCast<TYClass_PrjDefItems>(PrjDefItems);
    if (!items || !Database.YDODatabase()) return;
    QString prefix = Database.YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // Cuts the 11 characters of "_LOC_LOCREG" off the full table name, which leaves the bare
    // prefix: "ABC_LOC_LOCREG" becomes "ABC". A name without a prefix has only 10 characters, and
    // chop then leaves an empty string.
    prefix.chop(QStringLiteral("_LOC_LOCREG").size());
    QStringList descriptors{QString()};
    if (const auto* types = ObjectTypeDefinitionsOf(Database))
        for (int i = 0; i < types->ObjectTypes()->Count(); ++i)
            descriptors << types->ObjectTypes()->At<TYClass_ObjectType>(i)->Descriptor();
    // The position for the next insertion, kept just behind the item last found or added, so new
    // items follow the order of the definitions. With the items all, B and the types A, B: all is
    // found at 0, A goes in at 1, and B is then found at 2.
    int at = 0;
    for (const QString& descriptor : descriptors) {
        if (TYClass_PrjDefItem* existing = QUERREL_HasObjectTypeQuery(items, descriptor)) {
            at = items->IndexOf(existing) + 1;
            continue;
        }
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->InitLocTypeQuery(descriptor, prefix);
        // IsGeneratedLocationItem recognises the item by this type. With another type the next
        // call would not find the item and would insert it again.
        query->SetQueryType(descriptor.isEmpty() ? yqyqt_AllObjects : yqyqt_LocTypes);
        query->SetQueryName(descriptor.isEmpty() ? GetResString(2316) : descriptor);
        TYClass_PrjDefItem* item = items->InsertClassToCollection<TYClass_PrjDefItem>(at++);
        item->SetObj_Ident(-1);
        item->SetObj_Desc(QStringLiteral("LOCQUERY"));
        item->SetObj_Name(query->QueryName());
        item->Obj_EnhDesc = descriptor;
        item->InitializeQuery(query.get());
        // GetDescLocQuery compares this descriptor to find the node of an object type. It is set
        // through Obj_Data, so InitializeQuery has to come first.
        item->Obj_Data()->ObjectDescriptor = descriptor;
    }
}

// ---- Node-base operations -------------------------------------------------------------------

TYOMDB_ObjectQuery* TYOM_Elementar::AddLocQueryKnoten(TYClass_PrjDefItem* APrjDefItem, qint32 DefImage)
{
    // Returns null without an item, or when the user restrictions of its query refuse it, so
    // callers must test the result. An item without a query passes and gets a node.
    if (!APrjDefItem) return nullptr;
    if (const TYClass_YQQuery* query = APrjDefItem->Obj_Data(); query && !query->CheckUserRestrictions())
        return nullptr;
    auto* node = AddClassToCollection<TYOMDB_ObjectQuery>();
    node->SetPrjDefItem(APrjDefItem);
    node->QueryImageIndex = DefImage == -1 ? ObjectQueryImage(*APrjDefItem) : DefImage;
    TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

void TYOM_Elementar::AddObjectsQueries()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const auto add = [this](TYClass_PrjDefItem& Item) -> TYOM_Elementar* {
        return AddLocQueryKnoten(&Item, -1);
    };
    // Three cases, tested in this order: inside a project its own query list is shown, below a
    // runtime project the queries built for its FDBCode, and otherwise those of the database.
    if (GetProjektKnoten()) {
        TYClass_DatabaseProject* project = GetProjekt();
        auto* items = project ? ProjectQueriesOf(*project) : nullptr;
        if (!items) return;
        // Must run before the nodes are added, since AddProjectQueryNodes shows just what the list
        // holds by then.
        CheckGeneratedLocationQueries(*db, items);
        AddProjectQueryNodes(*items, &TYClass_PrjDefItem::IsDBLocQueryOrGroup, 1u << yqqrt_loc, add, true);
        return;
    }
    if (TYOMDB_RuntimeProject* runtime = RuntimeProjectAbove(*this)) {
        AddUniqueLocationDBQueries(runtime->FDBCode);
        return;
    }
    AddDatabaseQueryNodes(*db, &TYClass_PrjDefItem::IsDBLocQueryOrGroup, 1u << yqqrt_loc, add);
}

// The order of the nodes comes from two passes over the list: generated items (ident -1) first,
// then the system queries, then the stored items. With StoredNeedQuery a stored item without a
// loaded query gets no node.
void TYOM_Elementar::AddProjectQueryNodes(const TYClass_PrjDefItems& Items,
                                          bool (TYClass_PrjDefItem::*IsOfKind)() const, quint32 ResultTypes,
                                          const std::function<TYOM_Elementar*(TYClass_PrjDefItem&)>& Add,
                                          bool StoredNeedQuery)
{
    for (int i = 0; i < Items.Count(); ++i) {
        TYClass_PrjDefItem* item = Items.ItemAt(i);
        if (!(item->*IsOfKind)() || item->Obj_Ident() != -1) continue;
        TYOM_Elementar* node = Add(*item);
        // Add may have returned null for a refused query. The check may run the query, and a node
        // whose query finds nothing is taken out again. An item without a query keeps its node,
        // because CheckAddQueryToYOM would answer false for null.
        if (node && item->Obj_Data() && !node->CheckAddQueryToYOM(item->Obj_Data()))
            TreeViewUI_RemoveChildNode(node);
    }
    AddSystemQueriesNodes(yqqn_ProjectQueries, ResultTypes, QString());
    for (int i = 0; i < Items.Count(); ++i) {
        TYClass_PrjDefItem* item = Items.ItemAt(i);
        if ((item->*IsOfKind)() && item->Obj_Ident() != -1 && (!StoredNeedQuery || item->Obj_Data()))
            Add(*item);
    }
}

// Unlike in a project, the items are shown in one pass in list order after the system queries,
// whatever their ident, and no result check is made here.
void TYOM_Elementar::AddDatabaseQueryNodes(TYClass_Database& Db, bool (TYClass_PrjDefItem::*IsOfKind)() const,
                                           quint32 ResultTypes,
                                           const std::function<TYOM_Elementar*(TYClass_PrjDefItem&)>& Add)
{
    AddSystemQueriesNodes(yqqn_DatabaseQueries, ResultTypes, QString());
    if (auto* items = DatabaseQueriesOf(Db))
        for (int i = 0; i < items->Count(); ++i)
            if ((items->ItemAt(i)->*IsOfKind)()) Add(*items->ItemAt(i));
}

void TYOM_Elementar::AddUniqueLocationDBQueries(const QString& AProjectName)
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    auto list = TY_Quarvo::CreateRoot<TY_Quarvo>();
    UNIQUE_BuildQueriesForRegisteredMainTables(*db, AProjectName, list.get());
    for (int i = 0; i < list->Count(); ++i) {
        const auto* query = QuarvoCast<TYClass_YQQuery>(list->AtQuarvo(i));
        if (!query) continue;
        auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
        item->SetObj_Ident(-1);
        item->SetObj_Desc(QStringLiteral("LOCQUERY"));
        item->SetObj_Name(query->QueryName());
        item->InitializeQuery(query);
        auto* node = AddClassToCollection<TYOMDB_ObjectQuery>();
        // The item is in no project or database list, so the node takes ownership of it.
        // AddLocQueryKnoten hands over a plain pointer instead, because its item lives in a list.
        node->SetOwnedPrjDefItem(std::move(item));
        node->QueryImageIndex = 222;
        TreeViewUI_AddChildNode(node, nullptr);
    }
}

void TYOM_Elementar::AddObjectsQuery(TYClass_YQQuery* AYQQuery)
{
    TYClass_Database* db = GetDatabase();
    if (!db || !AYQQuery) return;
    // The folder that gets the new node: this node itself, the one the database node prepares, or
    // the first one among the direct children. Without a folder the query is still added to the
    // list, but no node appears.
    TYOM_Elementar* target = nullptr;
    if (dynamic_cast<TYOMDB_Objects*>(this))
        target = this;
    else if (auto* dbNode = dynamic_cast<TYOMDB_Database*>(this))
        target = dbNode->CheckPrepareYOMDB_Objects();
    else
        for (int i = 0; i < Count() && !target; ++i)
            target = dynamic_cast<TYOMDB_Objects*>(AtQuarvo(i));
    QString pool;
    TYClass_PrjDefItems* items = GetObjectPrjDefs(pool);
    TYClass_PrjDefItem* item = QUERY_AddQuery(*db, AYQQuery, pool, items);
    if (target && item) target->AddLocQueryKnoten(item, -1);
}

void TYOM_Elementar::AddNewQueryNode(TYClass_PrjDefItem* APrjDefItem, qint32 ResultType)
{
    if (!APrjDefItem) return;
    // With children present, one node is added and selected. Without any, the node is refreshed
    // first, and the item's node is then looked up among the children this produced.
    if (Count() > 0) {
        TreeViewUI_ExpandNode(false);
        TYOM_Elementar* node = nullptr;
        if (ResultType == yqqrt_mes) {
            if (GMesQueryNodeMaker) node = GMesQueryNodeMaker(*this, nullptr, -1);
            if (node) node->SelectQueryNode(APrjDefItem);
        } else {
            node = AddLocQueryKnoten(APrjDefItem, -1);
        }
        if (node) node->TreeViewUI_SelectNode();
        return;
    }
    Refresh(true, false);
    SelectQueryNode(APrjDefItem);
}

// Looks at direct children only and compares the item by pointer, so an equal item from another
// list does not match. Without a match the selection stays as it was.
void TYOM_Elementar::SelectQueryNode(TYClass_PrjDefItem* APrjDefItem)
{
    for (int i = 0; i < Count(); ++i) {
        auto* node = dynamic_cast<TYOM_Elementar*>(AtQuarvo(i));
        if (node && (node->NodeKind() == yomk_ObjectQuery || node->NodeKind() == yomk_MesQuery) &&
            node->GetObjectPrjDef() == APrjDefItem) {
            node->TreeViewUI_SelectNode();
            return;
        }
    }
}

void TYOM_Elementar::AddSystemQueriesNodes(qint32 ParentNodeType, quint32 ResultTypes,
                                           const QString& ACondition)
{
    TYClass_Database* db = GetDatabase();
    const TYClass_YQSystemQueries* system = QuarvoSystemQueries();
    if (!db || !system) return;
    BeginWaitCursor();
    try {
        // Zero-padded order, then name, without case; the first of equal keys counts.
        std::map<QString, const TYClass_YQSystemQuery*, CaseFreeLess> listed;
        // Left out are queries that failed to load, that the user may not see, or that are marked
        // as replacing a default query, and then those QUERY_CanAddQueryToYOM refuses for this
        // place.
        for (int i = 0; i < system->Count(); ++i) {
            const TYClass_YQSystemQuery* entry = system->SystemQueryAt(i);
            TYClass_YQQuery* query = entry->YQQuery();
            if (entry->HasLoadError() || !query->CheckUserRestrictions() ||
                query->ReplaceDefaultQuarvoQuery())
                continue;
            if (!QUERY_CanAddQueryToYOM(*db, query, ParentNodeType, ACondition, ResultTypes)) continue;
            // Padding to 10 digits makes the text order agree with the number order: 2 and 10
            // become 0000000002 and 0000000010, while unpadded "10" would sort before "2". The
            // name orders queries with the same number.
            const QString key =
                IntToStrZeroPad(query->QueryConfig()->ConfigSysExecute()->OrderID(), 10) + query->QueryName();
            listed.emplace(key, entry);
        }
        for (const auto& [key, entry] : listed)
            AddSystemQueryKnoten(*entry);
    } catch (...) {
        // The wait cursor has to be ended on this path too before the exception goes on, or it
        // would stay on.
        EndWaitCursor();
        throw;
    }
    EndWaitCursor();
}

// Builds an item for the query, adds its node and keeps it only when the result check passes. Null
// for other result types, without a node maker, or when the node was removed again.
TYOM_Elementar* TYOM_Elementar::AddSystemQueryKnoten(const TYClass_YQSystemQuery& ASystemQuery)
{
    const TYClass_YQQuery* source = ASystemQuery.YQQuery();
    const TYQ_QueryResultType type = source->QueryResultType();
    if (type != yqqrt_loc && type != yqqrt_mes) return nullptr;
    auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    item->SetObj_Ident(-1);
    item->SetObj_Desc(type == yqqrt_loc ? QStringLiteral("LOCQUERY") : QStringLiteral("MESQUERY"));
    item->SetObj_Name(source->QueryName());
    item->InitializeQuery(source);
    item->Obj_EnhDesc = ASystemQuery.FileName;
    TYOM_Elementar* node = nullptr;
    if (type == yqqrt_loc) {
        auto* queryNode = AddClassToCollection<TYOMDB_ObjectQuery>();
        queryNode->SetOwnedPrjDefItem(std::move(item));
        queryNode->QueryImageIndex = 235;
        TreeViewUI_AddChildNode(queryNode, nullptr);
        node = queryNode;
    } else {
        if (!GMesQueryNodeMaker) return nullptr;
        node = GMesQueryNodeMaker(*this, std::move(item), 236);
        if (!node) return nullptr;
    }
    bool keep = false;
    try {
        // The check goes through the node, which therefore has to exist first. Passing the node's
        // own query makes CheckAddQueryToYOM take its ExecutedObjectQueryNeeded branch.
        keep = node->CheckAddQueryToYOM(node->GetObjectQuery());
    } catch (...) {
        QuarvoLogCaught(u"AddSystemQueryKnoten: checking the query");
        // A query whose check fails is left out; the others are shown.
        keep = false;
    }
    if (!keep) {
        TreeViewUI_RemoveChildNode(node);
        return nullptr;
    }
    return node;
}

bool TYOM_Elementar::CheckAddQueryToYOM(TYClass_YQQuery* YQQuery)
{
    if (!YQQuery) return false;
    // The query runs only if it asks to be shown with results alone and has no parameters. Every
    // other query is accepted here without being run.
    if (!YQQuery->QueryConfig()->ConfigSysExecute()->OnlyIfResultsExists() || YQQuery->HasParams())
        return true;
    // The node's own query gets its template object first.
    if (GetObjectQuery() == YQQuery)
        ExecutedObjectQueryNeeded();
    else
        ExecutedObjectQuery(YQQuery);
    return YQQuery->ObjectCount() > 0;
}

// ---- TYOMDB_Objects ---------------------------------------------------------------------------

QString TYOMDB_Objects::GetUserClassName() const
{
    return GetResString(2330);
}

QString TYOMDB_Objects::GetQueryTemplateObjectID() const
{
    const TYOM_Elementar* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

QString TYOMDB_Objects::PRJ_ID() const
{
    // Empty outside a project. GetMethodList relies on this to withhold the methods that need one.
    const TYOM_Elementar* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

void TYOMDB_Objects::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const QString prj = PRJ_ID();
    const bool groupBuilderOpen = MethodIsActive(CWT_BuildLocGroup);
    const bool mayImport = !prj.isEmpty() && db->PROJECT_CanImportObjects(prj);
    const bool mayAdd = !prj.isEmpty() && db->PROJECT_CanAddObjects(prj);
    // Unique location IDs allow creating objects and importing general data even where PRJ_ID is
    // empty or the project refuses it.
    const bool unique = db->YDODatabase() && db->YDODatabase()->GetUniqueLocationID();
    const bool editQueries = db->PROJECT_CanEditQueries(prj);
    if (mayAdd || unique) AddIconMethod(CWT_CreateLoc, 7, 2318, -1, -1);
    if (editQueries) AddIconMethod(CWT_AddLocQuery, 12, 2341, -1, -1);
    if (editQueries && !groupBuilderOpen) {
        AddIconMethod(CWT_FuncAddObjectGroup, 14, 2350, -1, -1);
        AddIconMethod(CWT_ImportObjectGroup, 158, 4484, -1, -1);
    }
    if (mayImport || unique) AddIconMethod(CWT_ImportGeneralData, 121, 4143, -1, -1);
    if (mayImport) AddIconMethod(CWT_ImportSondis, 67, 2586, -1, -1);
    if (const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(*db);
        mayImport && types && types->CountObjectTypes(1, 2) > 0)
        AddIconMethod(CWT_ImportSEP, 32, 2450, -1, -1);
    if (db->FHasLayerQueryTables && editQueries) AddIconMethod(CWT_YLQManager, 84, 1145, -1, -1);
    AddPopupMethod(CWT_Refresh, 2378);
}

// Searches the nodes shown, not the item list. An empty LocDesc finds the node for all objects,
// also after CheckAllObjectsReplace has changed its type; otherwise the descriptor is compared
// without case.
TYOMDB_ObjectQuery* TYOMDB_Objects::GetDescLocQuery(const QString& LocDesc) const
{
    for (int i = 0; i < Count(); ++i) {
        auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(AtQuarvo(i));
        const TYClass_YQQuery* query = node && node->QPrjDefItem ? node->QPrjDefItem->Obj_Data() : nullptr;
        if (!query) continue;
        if (LocDesc.isEmpty()) {
            if (query->QueryType() == yqyqt_AllObjects || query->QueryType() == yqyqt_AllObjectsReplace)
                return node;
        } else if (query->ObjectDescriptor.compare(LocDesc, Qt::CaseInsensitive) == 0) {
            return node;
        }
    }
    return nullptr;
}

void TYOMDB_Objects::CheckForNewLTP(const QString& TheLTPDesc)
{
    TYClass_Database* db = GetDatabase();
    TYClass_DatabaseProject* project = GetProjekt();
    // A folder without children needs nothing here: AddObjectsQueries generates the missing items
    // itself when it fills the folder.
    if (Count() == 0 || !db || !project) return;
    CheckGeneratedLocationQueries(*db, project->ProjectQueries());
    TYClass_PrjDefItem* item = QUERREL_HasObjectTypeQuery(project->ProjectQueries(), TheLTPDesc);
    // An object type whose node is already shown ends the call, so no second node is added.
    if (!item || GetDescLocQuery(TheLTPDesc)) return;
    TYOMDB_ObjectQuery* node = AddLocQueryKnoten(item, -1);
    TYOMDB_ObjectQuery* all = GetDescLocQuery(QString());
    if (node && all) {
        // The new node was appended at the end and moves directly behind the node for all objects.
        // With the children all, A, B and the new C, next is 1 and the result is all, C, A, B. If
        // C is the only other child, it is already in place.
        const int next = IndexOf(all) + 1;
        TY_Quarvo* following = next < Count() ? AtQuarvo(next) : nullptr;
        if (following && following != node) {
            node->TreeViewUI_MoveTo(following, gnaInsert);
            // The tree and the collection keep separate orders, so the move is made in both.
            MoveItem(IndexOf(node), next);
        }
    }
    CheckAllObjectsReplace();
}

void TYOMDB_Objects::CheckAllObjectsReplace()
{
    TYClass_Database* db = GetDatabase();
    TYClass_DatabaseProject* project = GetProjekt();
    if (!db || !project) return;
    TYOMDB_ObjectQuery* all = GetDescLocQuery(QString());
    TYClass_PrjDefItem* item = QUERREL_HasObjectTypeQuery(project->ProjectQueries(), QString());
    // The replaced type marks work already done, so a repeated call stops here.
    if (!all || !item || !item->Obj_Data() || item->Obj_Data()->QueryType() == yqyqt_AllObjectsReplace)
        return;
    const TYClass_YQQuery* replacement =
        QUERY_FindReplaceDefaultQuery(*db, 1u << yqqrt_loc, GetResString(2316));
    if (!replacement) return;
    // The change goes through ReplaceQuery because the object nodes point into the old result and
    // must be freed before the query is overwritten.
    all->ReplaceQuery([&](TYClass_YQQuery& Query) {
        Query.AssignClass(replacement);
        // Set after AssignClass so that it holds whatever type the replacement brings.
        // IsGeneratedLocationItem and GetDescLocQuery both accept this type, so the item is still
        // found and not generated a second time.
        Query.SetQueryType(yqyqt_AllObjectsReplace);
        // The result belongs to the former query, so the new one must count as not yet run.
        Query.Executed = false;
        item->SetObj_Name(replacement->QueryName());
    });
}
