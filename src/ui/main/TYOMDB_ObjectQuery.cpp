// The object-query node, and the query operations of the node base that
// every query-related node kind uses: where a node's query comes from, how
// it is loaded and run, and how its objects reach another query's result.
#include "ui/main/TYOMDB_ObjectQuery.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/YOM_ObjectNodeIndex.h"

#include <QHash>
#include <QListWidget>

// Finds, loads and runs the stored query behind a tree node and turns the rows of its result into
// child object nodes. The base-class operations build on each other: the definition item gives the
// query, the query is loaded when its data is absent, then executed, and its rows are read. The
// object-query node adds its own steps on top: filling the tree, creating and deleting objects,
// feeding list boxes and imports, and offering the menu methods. The query object is shared state,
// since the child nodes keep a pointer to it and each lookup writes the template object into it.
// Child nodes therefore have to go before the query is changed.
QUARVO_CLASS_IMPL(TYOMDB_ObjectQuery)

namespace {

// The text of an installation that has no such dialog yet.
constexpr quint32 kQueryNotAvailable = 20933;

TYOMDB_Database* QueryDatabaseNode(const TYOM_Elementar& Node)
{
    // Null when no database node is above or it is of another class, so the callers test the
    // result before they use the node index or report deletions.
    return dynamic_cast<TYOMDB_Database*>(Node.GetDataBaseKnoten());
}

const TYClass_YQConfigYOM* QueryYOMConfig(const TYClass_YQQuery& Query)
{
    return Query.QueryConfig()->ConfigYOM();
}

// The node nearest above of the kind, not the node itself.
TYOM_Elementar* AboveOfKind(const TYOM_Elementar& Node, TYOMNodeKind Kind)
{
    for (TYOM_Elementar* p = Node.ParentKnoten(); p; p = p->ParentKnoten())
        if (p->NodeKind() == Kind) return p;
    return nullptr;
}

}  // namespace

// ---- Query operations of the node base ------------------------------------------------------

TYClass_PrjDefItems* TYOM_Elementar::GetObjectPrjDefs(QString& CurrentPool) const
{
    // Cleared first, so that a null result comes with an empty pool. A node below a project whose
    // project object is absent ends with null; it does not fall back to the definitions of the
    // database.
    CurrentPool.clear();
    if (GetProjektKnoten()) {
        TYClass_DatabaseProject* project = GetProjekt();
        if (!project) return nullptr;
        CurrentPool = project->GetProjectParams()->PrjID();
        return ProjectQueriesOf(*project);
    }
    if (TYClass_Database* db = GetDatabase()) {
        CurrentPool = QStringLiteral("DBDEF");
        return DatabaseQueriesOf(*db);
    }
    return nullptr;
}

// The output parameters are written even when the answer is false, so a caller may find some of
// them set and others null. Only true means that database, item and definition list are there
// together.
bool TYOM_Elementar::GetObjectPrjDefInfo(TYClass_Database*& TheDatabase, TYClass_PrjDefItem*& APrjDefItem,
                                         TYClass_PrjDefItems*& PrjDefItems, QString& PrjDefsPool) const
{
    TheDatabase = GetDatabase();
    APrjDefItem = ObjectPrjDefItem();
    PrjDefItems = GetObjectPrjDefs(PrjDefsPool);
    return TheDatabase && APrjDefItem && PrjDefItems;
}

TYClass_PrjDefItem* TYOM_Elementar::ObjectPrjDefItem() const
{
    return QuarvoCast<TYClass_PrjDefItem>(GetObjectPrjDef());
}

// Gives the query only if its data is already loaded; it never reads from the database. It also
// writes to the query: the template object ID is that of the node that asked last, or empty when
// no template source lies above it.
TYClass_YQQuery* TYOM_Elementar::GetObjectQuery()
{
    TYClass_PrjDefItem* item = ObjectPrjDefItem();
    TYClass_YQQuery* query = item ? item->Obj_Data() : nullptr;
    if (!query) return nullptr;
    // The template object is the node's place in the tree, asked anew each
    // time: a query below an object works on that object.
    const TYOM_Elementar* source = NearestTemplateSource();
    query->TemplateObjID = source ? source->GetQueryTemplateObjectID() : QString();
    return query;
}

TYClass_YQQuery* TYOM_Elementar::ReadObjectQueryDef(TYClass_PrjDefItem* APrjDefItem)
{
    TYClass_Database* db = GetDatabase();
    if (!db || !APrjDefItem) return nullptr;
    // The pool has to match the place of the node, as in GetObjectPrjDefs: "DBDEF" for definitions
    // of the database itself, the project ID for those of a project.
    const QString pool = IsChildOfDatabase() ? QStringLiteral("DBDEF") : PRJ_ID();
    QUERY_LoadData(*db, pool, APrjDefItem, QString::fromLatin1(YQQueryStreamID));
    TYClass_YQQuery* query = APrjDefItem->Obj_Data();
    // Groups get extra treatment after loading: they are told the current database name, and
    // objects from projects hidden from this user are taken out. Other queries skip this.
    if (query && (APrjDefItem->IsDBLocGroup() || APrjDefItem->IsDBMesGroup())) {
        query->HandleGroupDBName(db->DatabaseName());
        if (const TYClass_UserRights* rights = db->UserRights()) {
            QStringList hidden = rights->HiddenProjects();
            hidden.sort();
            query->RemoveObjectsFromHiddenProjects(hidden);
        }
    }
    // Called for its side effect, the result is not used: the query data has just been loaded and
    // does not yet carry the template object ID of this node.
    GetObjectQuery();
    return APrjDefItem->Obj_Data();
}

// Loads on first need: a query already in memory is returned as it is, otherwise the definition is
// read. Null means there is no item or the read gave no query. Loading can throw, which is why
// GetMethodList calls this inside a try block.
TYClass_YQQuery* TYOM_Elementar::ObjectQueryNeeded()
{
    if (TYClass_YQQuery* query = GetObjectQuery()) return query;
    TYClass_PrjDefItem* item = ObjectPrjDefItem();
    return item ? ReadObjectQueryDef(item) : nullptr;
}

void TYOM_Elementar::ExecutedObjectQuery(TYClass_YQQuery* TheQuery)
{
    // Groups and other kinds that are not an SQL select leave here without an error, so returning
    // from this method does not prove that the query has a result.
    if (!TheQuery || TheQuery->QueryExecuteType() != yqqet_sqlselect) return;
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    // Stays null when the query allows foreign objects or no project is found; the query is then
    // executed without project parameters.
    TYClass_ProjectParams* params = nullptr;
    if (!TheQuery->AllowForeignObjects())
        if (TYClass_DatabaseProject* project = GetProjekt()) params = project->GetProjectParams();
    TYClass_UnitSystem* unitSystem = nullptr;
    if (const TYClass_UnitSystemsHolder* systems = QuarvoUnitSystems())
        unitSystem = systems->GetUnitSystems()->FindUnitSystem(CurrentUserUnitSystem());
    QUERY_Execute(*db, TheQuery, params, 0, unitSystem, usccvop_FormatValues);
}

// A query returned from here is loaded but not necessarily run. Callers that depend on a result
// still check Executed or IsExecuted, as QueryObjectCount and FillListBox do.
TYClass_YQQuery* TYOM_Elementar::ExecutedObjectQueryNeeded()
{
    TYClass_YQQuery* query = ObjectQueryNeeded();
    if (!query) return nullptr;
    ExecutedObjectQuery(query);
    TreeViewUI_RefreshDetailText();
    return query;
}

qint32 TYOM_Elementar::QueryObjectCount()
{
    // Asking for the count executes the query, so the node kind is tested first and other nodes
    // answer 0 without touching the database.
    if (NodeKind() != yomk_ObjectQuery && NodeKind() != yomk_MesQuery) return 0;
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    return query && query->Executed ? query->ObjectCount() : 0;
}

QString TYOM_Elementar::GetQueryObjectDescriptor()
{
    TYClass_YQQuery* query = GetObjectQuery();
    return query ? query->ObjectDescriptor : QString();
}

QString TYOM_Elementar::GetQueryName()
{
    TYClass_YQQuery* query = GetObjectQuery();
    return query ? query->QueryName() : QString();
}

bool TYOM_Elementar::ParentIsGroup()
{
    TYClass_YQQuery* query = GetObjectQuery();
    return query && query->QueryExecuteType() == yqqet_group;
}

namespace {

// Refuses in two cases: the database is read-only, or the node lies in a project whose queries the
// user may not edit. A node outside a project in a writable database passes, and so does a node
// without a database.
bool QueryRightsAllowEditing(TYOM_Elementar& Node)
{
    TYClass_Database* db = Node.GetDatabase();
    if (db && db->INFO_StateIsReadOnly()) return false;
    return !(db && Node.GetProjektKnoten() && !db->PROJECT_CanEditQueries(Node.PRJ_ID()));
}

// Relies on GetObjectQuery, which does not load: a query not yet in memory counts as not editable.
// Call ObjectQueryNeeded first, as GetMethodList does, when the answer must reflect the stored
// definition.
bool QueryEditAllowed(TYOM_Elementar& Node)
{
    if (!QueryRightsAllowEditing(Node)) return false;
    TYClass_YQQuery* query = Node.GetObjectQuery();
    return query && query->QueryType() == yqyqt_User;
}

}  // namespace

bool TYOM_Elementar::CanModifyQuery()
{
    // Without a definition item nothing restricts the change, so the answer is true.
    // CanDuplicateQuery answers false in the same situation, because there is no query to copy.
    if (!ObjectPrjDefItem()) return true;
    return QueryEditAllowed(*this);
}

bool TYOM_Elementar::CanDuplicateQuery()
{
    return QueryEditAllowed(*this);
}

// Picks the single query that found the object of this node by comparing pointers with FoundBy.
// The first single query serves only nodes without a result object; if there is one and its
// FoundBy is not in the list, the answer is null. The match also receives the template object ID
// of the query.
TYClass_YQSingleQuery* TYOM_Elementar::GetParentSingleQuery()
{
    TYClass_YQQuery* query = GetObjectQuery();
    if (!query) return nullptr;
    const TYClass_YQSingleQuery* found = nullptr;
    if (const TYClass_YQResultObject* result = GetQueryResultObject()) found = result->FoundBy;
    TYClass_YQSingleQuery* single = nullptr;
    TYClass_YQSingleQueries* all = query->SingleQueries();
    for (int i = 0; i < all->Count() && !single; ++i)
        if (all->At<TYClass_YQSingleQuery>(i) == found) single = all->At<TYClass_YQSingleQuery>(i);
    if (!single && !GetQueryResultObject()) single = query->FirstSingleQuery();
    if (single) single->ParentTemplateObjID = query->TemplateObjID;
    return single;
}

// The default for node kinds that have no objects to give: the result stays untouched and false
// says that nothing was added. TYOMDB_ObjectQuery has its own version, which copies its objects.
bool TYOM_Elementar::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                             const QString& OnlyFromPRJ)
{
    Q_UNUSED(QueryResult);
    Q_UNUSED(ResultTypes);
    Q_UNUSED(OnlyFromPRJ);
    return false;
}

bool TYOM_Elementar::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, bool AppendData)
{
    if (!QueryResult) return false;
    // A bit mask with one bit per object kind, here locations and measuring points. A node tests
    // its own bit and contributes nothing when it is not set.
    const quint32 both = (1u << tmofot_location) | (1u << tmofot_mespoint);
    if (AppendData) {
        const bool added = AddObjectsToQueryResult(QueryResult, both, QString());
        QueryResult->DeleteUnUsedProjects();
        return added;
    }
    // Replacing empties the result first and then reports true even if no object was added; only
    // appending passes on whether something was added.
    QueryResult->Clear();
    AddObjectsToQueryResult(QueryResult, both, QString());
    return true;
}

qint32 TYOM_Elementar::YOMDATA_LocationID() const
{
    const TYOMNodeKind kind = NodeKind();
    // A measuring point belongs to a location, so both kinds give a location ID. Zero stands for a
    // node that has none.
    return kind == yomk_Object || kind == yomk_MesPoint ? LOC_ID() : 0;
}

QString TYOM_Elementar::YOMDATA_MesPointINVID() const
{
    return NodeKind() == yomk_MesPoint ? INV_ID() : QString();
}

const TY_Quarvo* TYOM_Elementar::YOMDATA_StoredQuery() const
{
    // The lookup notes the query's template object on the query it finds.
    return const_cast<TYOM_Elementar*>(this)->GetParentSingleQuery();
}

bool TYOM_Elementar::YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append)
{
    auto* result = dynamic_cast<TYClass_YQResult*>(&Result);
    return result && AddObjectsToQueryResult(result, Append);
}

const TYOM_Elementar* TYOM_Elementar::NearestTemplateSource() const
{
    // The order of the kinds decides, not the distance alone: the whole chain of ancestors is
    // searched for one kind before the next is tried. For a query below an object in a project, no
    // measuring point is found, then the object is, and the project is never looked for.
    for (TYOMNodeKind kind : {yomk_MesPoint, yomk_Object, yomk_Project})
        if (const TYOM_Elementar* node = AboveOfKind(*this, kind)) return node;
    return nullptr;
}

// ---- TYOMDB_ObjectQuery ---------------------------------------------------------------------

void TYOMDB_ObjectQuery::DoneRuntime()
{
    // The index holds the bare pointer of this node, so the entry has to be removed before the
    // node goes away. The lock fails when the index itself is already gone, and then there is
    // nothing to remove.
    if (auto index = FIndex.lock()) index->Queries.remove(this);
    TYOMDB_QueryNode::DoneRuntime();
}

void TYOMDB_ObjectQuery::AfterAddCollectionItem()
{
    TYOMDB_QueryNode::AfterAddCollectionItem();
    if (TYOMDB_Database* db = QueryDatabaseNode(*this)) {
        // Remembered here so that DoneRuntime can take the entry out again without looking for the
        // database node.
        FIndex = db->ObjectNodeIndex();
        db->ObjectNodeIndex()->Queries.insert(this);
    }
}

QString TYOMDB_ObjectQuery::GetHint() const
{
    return ExecutedCountHint(3686);
}

void TYOMDB_ObjectQuery::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query) return;
    const TYClass_YQConfigYOM* config = QueryYOMConfig(*query);
    const bool allowChilds = config->AllowOpenChildNodes();
    const bool hasNodeQueries = db->QUERY_HasNodeQueries(yqqn_Location);
    // Only the progress display asks which details the nodes will show.
    bool withDetails = false;
    if (config->DetailsForChildsNodes())
        withDetails =
            db->INFO_DetailsInObjectManager() || (QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
                                                  db->DOCUMENTS_ShowDocumentsOnNode(adcn_Location));
    // Looking up documents per location costs a database question each, so it is done only if the
    // nodes may open, the document services exist and the database shows documents on locations.
    const bool documents = allowChilds && QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
                           db->DOCUMENTS_ShowDocumentsOnNode(adcn_Location);
    // Remembers the answer per project for the length of this loop: 500 rows from two projects ask
    // INFO_ProjektHasADC twice, not 500 times.
    QHash<QString, bool> projectsWithDocuments;
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // The progress display appears from 1000 records on, or for fewer when the nodes will show
    // details: 999 records without details run without it. Start and Stop are both tied to this
    // flag, so they stay paired.
    const bool progress = window && (query->RecCnt >= 1000 || withDetails);
    if (progress) window->Start(2372, query->RecCnt + 1, ydaOpt_AllowCancel);
    // The object nodes join the view in one insertion when the loop ends,
    // also after a cancel or an error: the view lays out its rows once.
    struct TAddBatch {
        TYE_CustomTreeViewHandler* Handler;
        explicit TAddBatch(TYE_CustomTreeViewHandler* H) : Handler(H)
        {
            if (Handler) Handler->BeginAddBatch();
        }
        ~TAddBatch()
        {
            // The batch object is declared outside the try block, so this runs when the method is
            // left, after the progress window has been stopped on either path. The handler is null
            // when no view is connected, and then nothing is batched.
            if (Handler) Handler->EndAddBatch();
        }
        TAddBatch(const TAddBatch&) = delete;
        TAddBatch& operator=(const TAddBatch&) = delete;
    } batch(TreeViewUI_HasConnection() ? TreeViewUI_Handler() : nullptr);
    try {
        if (window)
            window->SetActionTxt(GetResString(2372) + QStringLiteral(" ( ") + GetResStringColon(4133) +
                                 QLatin1Char(' ') + QString::number(query->ObjectCount()) +
                                 QStringLiteral(" )"));
        // The nodes come from the result's rows: an object is made for a
        // node only when one of its operations needs it.
        const TYClass_YQResultObjects* rows = query->QueryResult()->Objects();
        for (int i = 0; i < rows->ObjectCount(); ++i) {
            const QString name = rows->VisNameAt(i);
            if (progress) {
                window->SetActionTxtInc(name);
                // A cancel keeps the nodes added so far; the rest of the rows get no node in this
                // run.
                if (window->CancelFlag()) break;
            }
            TYOMDB_Object* node = AddYOMDB_ObjectRow(query, rows->PRJIDAt(i), rows->LocationIDAt(i), name,
                                                     allowChilds, hasNodeQueries);
            // A location with documents opens to its documents node; a
            // project without any asks nothing per location.
            if (documents) {
                const QString project = rows->PRJIDAt(i);
                if (!projectsWithDocuments.contains(project))
                    projectsWithDocuments.insert(project, db->INFO_ProjektHasADC(project));
                if (projectsWithDocuments.value(project))
                    node->FDocumentsDetail = db->INFO_LocationHasADC(project, rows->LocationIDAt(i));
            }
        }
    } catch (...) {
        if (progress) window->Stop();
        throw;
    }
    if (progress) window->Stop();
}

TYOMDB_Object* TYOMDB_ObjectQuery::AddYOMDB_Object(TYClass_YQQuery* Query,
                                                   TYClass_YQResultObject* YQResultObject,
                                                   bool AllowOpenChildNodes, bool HasNodeQueries)
{
    // Takes the same path as a plain row but hands over the result object too, so the node holds
    // it from the start.
    return AddYOMDB_ObjectRow(Query, YQResultObject->PRJID(), YQResultObject->LocationID(),
                              YQResultObject->VisName(), AllowOpenChildNodes, HasNodeQueries, YQResultObject);
}

TYOMDB_Object* TYOMDB_ObjectQuery::AddYOMDB_ObjectRow(TYClass_YQQuery* Query, const QString& PrjID,
                                                      qint32 LocID, const QString& VisName,
                                                      bool AllowOpenChildNodes, bool HasNodeQueries,
                                                      TYClass_YQResultObject* YQResultObject)
{
    auto* node = AddClassToCollection<TYOMDB_Object>();
    node->PYQ_TYQuery = Query;
    node->FResultObject = YQResultObject;
    node->FVisName = VisName;
    node->PrivPRJID = PrjID;
    node->PrivLOCID = LocID;
    node->AllowChilds = AllowOpenChildNodes;
    node->HasNodeQueries = HasNodeQueries;
    // By now the node has its query, project, location and name, so the index and the tree view
    // get a complete node. Set any further field above this line if one of them reads it.
    node->RegisterInIndex();
    TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

TYOMDB_Objects* TYOMDB_ObjectQuery::GetLocationsNode() const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* folder = dynamic_cast<TYOMDB_Objects*>(p)) return folder;
    return nullptr;
}

TYOMDB_Object* TYOMDB_ObjectQuery::GetLocationNode(const QString& APrjID, qint32 ALocID) const
{
    // Searches the existing child nodes only, so a node that has not been expanded finds nothing.
    // Project and location are compared together, because a location number identifies an object
    // only within its project.
    if (!QPrjDefItem || !QPrjDefItem->Obj_Data()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Object*>(AtQuarvo(i));
            node && node->PRJ_ID() == APrjID && node->LOC_ID() == ALocID)
            return node;
    return nullptr;
}

bool TYOMDB_ObjectQuery::CreateNewLocation(const QString& LTPDesc)
{
    qint32 created = 0;
    return CreateNewLocation(LTPDesc, created);
}

bool TYOMDB_ObjectQuery::CreateNewLocation(const QString& LTPDesc, qint32& NewLocationID)
{
    // Zero as long as nothing was made. False can also be returned after OBJECT_New, when the
    // refreshed query shows no node for the object; the ID is set then, so a caller can tell this
    // from a cancelled dialog.
    NewLocationID = 0;
    TYClass_Database* db = GetDatabase();
    if (!GetProjektKnoten() || !db || !GetObjectQuery()) return false;
    QString projectID = PRJ_ID();
    bool withLink = false;
    QString inv;
    QString invType;
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions()) {
        TYClass_TableStructure* link = nullptr;
        QString linkInvType;
        withLink = types->ObjectTypeNeedLink(LTPDesc, link, linkInvType);
        if (withLink) {
            // Without the dialog nothing is made, and the user is told so.
            const auto& choose = QuarvoUIBridge().UIOnSelectLinkObject;
            if (!choose) {
                ShowMessageDlgRes(kQueryNotAvailable, 2318, mtInformation);
                return false;
            }
            // A declined choice ends the method before anything is written. The chosen link goes
            // into inv and invType, which OBJECT_New receives together with withLink.
            if (!choose(db, link, 0, linkInvType, inv, invType)) return false;
        }
    }
    if (LTPDesc.compare(QLatin1String("Y1GRACTN"), Qt::CaseInsensitive) == 0) {
        const auto& choose = QuarvoUIBridge().UIOnSelectMorvelTemplate;
        if (!choose) {
            ShowMessageDlgRes(kQueryNotAvailable, 2318, mtInformation);
            return false;
        }
        if (!choose(db, projectID, QStringLiteral("Y1GRACTN"))) return false;
    }
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    NewLocationID = access->OBJECT_New(*db, LTPDesc, projectID, withLink, inv, invType, true);
    // The rows in memory were read before the new object existed. The result is marked as not
    // executed ahead of the refresh, so that the node search below works on a list that can
    // contain the object.
    if (TYClass_YQQuery* query = GetObjectQuery()) query->Executed = false;
    Refresh(true, false);
    TYOMDB_Object* node = GetLocationNode(projectID, NewLocationID);
    if (!node) return false;
    node->JustCreatedLoc = true;
    // Selection comes before the message, because the message carries no object and refers to the
    // selected one.
    node->TreeViewUI_SelectNode();
    PostQuarvoMainMessage(QuarvoCodeEditSelectedObject, 0);
    return true;
}

void TYOMDB_ObjectQuery::DeleteLocation(TYOMDB_Object& TheLoc)
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    // Copied before the delete: ObjectWasDeleted is told about the object afterwards, and the node
    // behind TheLoc may be removed by then.
    const QString prj = TheLoc.PRJ_ID();
    const qint32 loc = TheLoc.LOC_ID();
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_Delete(*db, prj, loc, 1u << doopt_CheckRemoveObjectFromGroups);
    if (TYOMDB_Database* dbNode = QueryDatabaseNode(*this)) dbNode->ObjectWasDeleted(prj, loc);
}

qint32 TYOMDB_ObjectQuery::DeleteAllObjects()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return 0;
    // The objects of the nodes by project, in the nodes' order.
    QStringList projects;
    QHash<QString, QList<qint32>> ids;
    // Collects everything before the first delete, since nodes vanish during the loop below. Nodes
    // (A,3), (B,7), (A,5) give the projects A, B and the IDs A: 3, 5 and B: 7. The separate
    // project list keeps the order, which a QHash does not.
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Object*>(AtQuarvo(i))) {
            if (!ids.contains(node->PRJ_ID())) projects << node->PRJ_ID();
            ids[node->PRJ_ID()] << node->LOC_ID();
        }
    if (projects.isEmpty()) return 0;
    // One unit of set-based deletes per project, and the nodes of the
    // deleted objects removed in one batch afterwards; the objects a
    // project keeps (write-protected, or of a type that keeps its records)
    // are counted and their nodes stay.
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    TYOMDB_Database* dbNode = QueryDatabaseNode(*this);
    qint32 kept = 0;
    TreeViewUI_BeginUpdate();
    try {
        for (const QString& prj : std::as_const(projects)) {
            const TYClass_DBData_Object::TDeleteObjectsResult result = access->OBJECT_DeleteObjects(
                *db, prj, ids.value(prj), 1u << doopt_CheckRemoveObjectFromGroups);
            kept += static_cast<qint32>(result.Kept.size());
            if (dbNode) dbNode->ObjectsWereDeleted(prj, result.Deleted);
            // Nodes of objects deleted before the cancel are already removed at this point. Later
            // projects are left alone, and their objects are not part of the returned count.
            if (result.Cancelled) break;
        }
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    return kept;
}

// Appends to the list box without clearing it and returns the row to select, counted in the box
// and not in the query: with two entries already there, a match on the third object gives row 4.
// The answer -1 means no match or no executed query.
qint32 TYOMDB_ObjectQuery::FillListBox(QListWidget& Items, const QString& SelPrjID, qint32 SelLocationID)
{
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return -1;
    qint32 selected = -1;
    for (int i = 0; i < query->ObjectCount(); ++i) {
        TYClass_YQResultObject* result = query->ObjectAt(i);
        auto* item = new QListWidgetItem(result->VisName(), &Items);
        // The entry stores a bare pointer to an object of the query's result, so it may be used
        // only as long as that result exists.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(result)));
        if (result->PRJID() == SelPrjID && result->LocationID() == SelLocationID)
            selected = Items.count() - 1;
    }
    return selected;
}

bool TYOMDB_ObjectQuery::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                                 const QString& OnlyFromPRJ)
{
    // This node has locations to give and no measuring points of its own: a mask with only the
    // measuring point bit set is turned down.
    if (!QueryResult || !(ResultTypes & (1u << tmofot_location))) return false;
    return AddQueryObjectsToResult(*QueryResult, OnlyFromPRJ);
}

void TYOMDB_ObjectQuery::DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
{
    auto* info = QuarvoCast<TYClass_DataEditNodeInfo>(NodeInfo);
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!info || !query || !query->IsExecuted() || query->ObjectCount() == 0) return;
    // The first object describes the node as a whole, which is why an empty result left above. In
    // the ColNodeInvTypeAll mode the types of all objects are added as well.
    DataEdit_GetResultObjectNodeInfo(query, query->ObjectAt(0), *info);
    if (CollectionMode == ColNodeInvTypeAll)
        for (int i = 0; i < query->ObjectCount(); ++i)
            DataEdit_CheckAddMESEditInvType(GetDatabase(), query->ObjectAt(i)->INVTYPE(), *info);
}

void TYOMDB_ObjectQuery::MESImportSamples_GetInvIDList(TY_Quarvo* SampleTableDesc, QStringList& INVIDNames)
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    // The names are read from the child nodes, so the node has to be expanded first; otherwise the
    // loop would find no objects.
    TreeViewUI_ExpandNode(false);
    const auto* types = ObjectTypeDefinitionsOf(*db);
    // A table structure's user name is its display name: its descriptor names the table.
    QString table = SampleTableDesc ? SampleTableDesc->GetUserClassName() : QString();
    if (const auto* structure = dynamic_cast<const TYClass_TableStructure*>(SampleTableDesc))
        table = structure->GetStructureDescriptor();
    for (int i = 0; i < Count(); ++i) {
        auto* node = dynamic_cast<TYOMDB_Object*>(AtQuarvo(i));
        if (!node || !types) continue;
        // Only objects whose type has a data structure for this table are listed. Each entry holds
        // the INV_ID, a tab and the display name, so a reader splits at the first tab.
        if (types->FindObjectTypeDataStructure(node->ObjectTypeDecriptor(), table))
            INVIDNames << node->INV_ID() + QLatin1Char('\t') + node->GetUserClassName();
    }
}

bool TYOMDB_ObjectQuery::Publication_CanSendData()
{
    return !IsHiddenMethod(CWT_SendData);
}

bool TYOMDB_ObjectQuery::Publication_CanSEPExport()
{
    TYClass_Database* db = GetDatabase();
    const auto* types = db ? ObjectTypeDefinitionsOf(*db) : nullptr;
    // These tests come before the query is asked for, so a hidden method or missing object types
    // do not cause a definition to be loaded.
    if (IsHiddenMethod(CWT_ExportSEP) || !types || types->CountObjectTypes(1) == 0) return false;
    TYClass_YQQuery* query = ObjectQueryNeeded();
    return query && query->CanSEPExport(nullptr);
}

// Changes a loaded query while its node is in the tree; without query data nothing happens and
// Change is not called. If Change throws, the child nodes stay removed and the exception goes on
// to the caller, but the view's update block is closed.
void TYOMDB_ObjectQuery::ReplaceQuery(const std::function<void(TYClass_YQQuery&)>& Change)
{
    TYClass_YQQuery* query = QPrjDefItem ? QPrjDefItem->Obj_Data() : nullptr;
    if (!query) return;
    const bool hadChildren = Count() > 0;
    const bool wasExpanded = hadChildren && TreeViewUI_NodeIsExpanded();
    TreeViewUI_BeginUpdate();
    try {
        // The child nodes point to this query and show its old result, so they are removed before
        // Change runs.
        if (hadChildren) {
            if (wasExpanded) TreeViewUI_CollapseNode(false);
            TreeViewUI_RemoveChildNodes();
        }
        Change(*query);
        TreeViewUI_RefreshNodeName();
        // The node has just lost its children and would not offer to open. Marking it again lets
        // the next expand build nodes from the changed query.
        TreeViewUI_SetHasChildren(true);
        if (wasExpanded) TreeViewUI_ExpandNode(false);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    AfterRefresh();
}

void TYOMDB_ObjectQuery::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    TYClass_YQQuery* query = nullptr;
    try {
        query = ObjectQueryNeeded();
    } catch (const EQuarvoError&) {
        // A definition that cannot be loaded can still be deleted where the
        // rights allow editing queries: it has no query whose type could
        // be asked.
        if (!QPrjDefItem || QueryRightsAllowEditing(*this)) {
            if (QPrjDefItem && QPrjDefItem->IsLocGroup())
                AddIconMethod(CWT_DelLocGroup, 15, 2351, -1, -1);
            else
                AddIconMethod(CWT_DelLocQuery, 13, 2342, -1, -1);
        }
        // The exception is passed on inside the handler, because std::current_exception is empty
        // once it has been left. The list ends here, as the methods below need a loaded query.
        if (const auto& show = QuarvoUIBridge().UIOnShowException) show(std::current_exception());
        return;
    }
    if (!query) return;
    TQuarvoMethods* keeper = QuarvoMethods();
    const QString prj = PRJ_ID();
    // An identifier of -1 marks a definition that is not stored. The blocks below depend on this:
    // stored groups, stored queries, and unstored ones that come with a configuration each get
    // their own editing methods.
    const bool stored = QPrjDefItem && QPrjDefItem->Obj_Ident() != -1;
    const bool group = QPrjDefItem && QPrjDefItem->IsLocGroup();
    const bool groupBuilderOpen = MethodIsActive(CWT_BuildLocGroup);
    const bool paramsOrSequence = query->HasParams() || query->Queries()->ExecuteSequence();
    const bool readOnlyProject = db->PROJECT_IsReadOnly(prj);
    if (keeper && keeper->ObjectGroup_CanAddToGroup(this)) AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1, -1);
    if (keeper && keeper->AddToProject_CanAdd(this)) AddIconMethod(CWT_ProjectAddObjF, 20, 2393, -1, -1);
    const bool customer = QPrjDefItem && QPrjDefItem->IsDIRWProjektQuery() && QPrjDefItem->Obj_Opt() == 0 &&
                          !MethodIsActive(CWT_ProjectBuildDIRW);
    if (customer) AddIconMethod(CWT_ProjectBuildDIRW, 10, 3483, -1, -1);
    if (stored && group) {
        if (!groupBuilderOpen && CanModifyQuery()) AddIconMethod(CWT_BuildLocGroup, 10, 2337, -1, -1);
        // Without a method keeper the inner test is false, so duplicating stays available.
        // Deleting is nested inside: a group can be deleted here only if no builder handles this
        // node and the query may be both duplicated and modified.
        if (!(keeper && keeper->MethodHandleYOMClass(CWT_BuildLocGroup, this)) && CanDuplicateQuery()) {
            AddIconMethod(CWT_DuplQG, 45, 2538, -1, -1);
            if (CanModifyQuery()) AddIconMethod(CWT_DelLocGroup, 15, 2351, -1, -1);
        }
    }
    if (stored && !group) {
        if (CanModifyQuery()) AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1, -1);
        if (paramsOrSequence) AddIconMethod(CWT_NewQParams, 43, 2514, -1, -1);
        if (CanDuplicateQuery())
            AddIconMethod(prj.isEmpty() ? CWT_DuplQG : CWT_DuplQGProjekt, 44, 2537, -1, -1);
        if (CanModifyQuery()) AddIconMethod(CWT_DelLocQuery, 13, 2342, -1, -1);
    }
    // Definitions from the configuration can be edited only while system editing is switched on,
    // and no delete method is offered for them here.
    if (!stored && QPrjDefItem && QPrjDefItem->Obj_Config) {
        if (paramsOrSequence) AddIconMethod(CWT_NewQParams, 43, 2514, -1, -1);
        if (const TYClass_QuarvoConfig* config = QuarvoConfig();
            config && config->ConfigSystem()->SystemEdit())
            AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1, -1);
        if (CanDuplicateQuery()) AddIconMethod(CWT_DuplQGProjekt, 44, 2537, -1, -1);
    }
    // New objects need a project, so a query of the database itself does not offer this. A query
    // with a fixed ObjectDescriptor uses CWT_CreateLocFunc, one without it CWT_CreateLoc.
    if (!prj.isEmpty() && db->PROJECT_CanAddObjects(prj) && query->CanCreateLoc())
        AddIconMethod(query->ObjectDescriptor.isEmpty() ? CWT_CreateLoc : CWT_CreateLocFunc, 7, 2318, -1, -1);
    AddIconMethod(CWT_GeneralDataGrid, 25, 2314, -1, -1);
    AddGraphicMethod();
    AddIconMethod(CWT_WebMap, 156, 10124, -1, -1);
    if (keeper && keeper->CrossSection_CanShowMethod()) AddIconMethod(CWT_StartSchnitt, 18, 2382, -1, -1);
    if (!MethodIsActive(CWT_StartLageplan)) AddIconMethod(CWT_StartLageplan, 21, 2397, -1, -1);
    if (!readOnlyProject) AddIconMethod(CWT_CalcSyn, 46, 2542, -1, -1);
    AddIconMethod(CWT_ObjectCalculateFormulas, 160, 10409, -1, -1);
    AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
    if (!readOnlyProject) {
        AddIconMethod(CWT_ImportGeneralData, 121, 4034, -1, -1);
        AddIconMethod(CWT_ImportSondis, 67, 4035, -1, -1);
    }
    AddIconMethod(CWT_ImportMeasurementData, 128, 6125, -1, -1);
    // The import needs the archive and documents on the objects of the database.
    if (QuarvoDatabaseServices<IQuarvoDocumentServices>() && db->DOCUMENTS_AllowOnNode(adcn_Location))
        AddIconMethod(CWT_DocumentImport, 132, 8324, -1, -1);
    if (const TYClass_QuarvoConfig* config = QuarvoConfig();
        config && config->ConfigSpecialFunctions()->ObjectCompare())
        AddIconMethod(CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
    AddArchiveUpdateMethods();
    // Deleting all objects is withheld while the group builder is active, even if the project
    // permits deleting.
    if (!groupBuilderOpen && db->PROJECT_CanDeleteObjects(prj))
        AddIconMethod(CWT_DeleteAllLocs, 9, 2448, -1, -1);
    if (customer) AddIconMethod(CWT_ProjectDeleteDIRW, 4, 2321, -1, -1);
    AddPopupMethod(CWT_Refresh, 2378);
    if (group) AddPopupMethod(CWT_RefreshGONames, 4626);
}
