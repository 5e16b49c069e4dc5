/*
 * Builds the measuring point branch of the object manager tree and answers for its nodes when
 * menus, editors, imports and plugins ask. A folder node lists the stored queries of a project or
 * database, a query node runs its query on expansion and makes one point node per result entry,
 * and the query's selections follow as nodes of their own. Point nodes only borrow the query and
 * its result entry, so a node has to go before the entry it shows. Selection nodes hold no results
 * and pass most questions up to their query node. Makers installed as hooks let other code create
 * query nodes without knowing these classes.
 */
#include "ui/main/TYOMDB_MesPoints.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_ObjectDetails.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_PluginReferenz.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <functional>

QUARVO_CLASS_IMPL(TYOMDB_MesPoints)
QUARVO_CLASS_IMPL(TYOMDB_MesQuery)
QUARVO_CLASS_IMPL(TYOMDB_MesPoint)
QUARVO_CLASS_IMPL(TYOMDB_MesSelection)

namespace {

const QString MesCRLF = QStringLiteral("\r\n");

// Null when there is no database, no object services or no registry. Callers take null as "nothing
// known": a point then shows the image without measurements, and an update is skipped.
TYClass_ObjectDetails* MesMeasurementDetails(TYClass_Database* Database)
{
    if (!Database || !QuarvoDatabaseServices<IQuarvoObjectServices>()) return nullptr;
    const auto* registry = ObjectRegistryOf(*Database);
    return registry ? registry->MeasurementDetails() : nullptr;
}

bool MesDocumentsShown(TYClass_Database* Database)
{
    // Evaluated from left to right, so a null database ends the check before it is used.
    return Database && QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
           Database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint);
}

// An entry whose text has no message of its own.
void AddNamedIconMethod(TYOM_Elementar& Node, TMethodIdent Ident, qint32 Image, const QString& Name)
{
    // The name is set on the finished entry, because the message number is passed as -1. When
    // AddIconMethod gives no entry there is nothing to name.
    if (TY3_Method* method = Node.AddIconMethod(Ident, Image, -1, -1, -1)) method->MethodName = Name;
}

TYOM_Elementar* MakeMesQueryNode(TYOM_Elementar& Parent, QuarvoPtr<TYClass_PrjDefItem> Item, qint32 Image)
{
    // The bare pointer is taken before the move. In a single call the order of the arguments is
    // not fixed, and Item could already be empty when get() is reached.
    TYClass_PrjDefItem* item = Item.get();
    return AddMesQueryKnoten(Parent, item, std::move(Item), Image);
}

TYOM_Elementar* MakeRuntimeMesQueryNode(TYOM_Elementar& Parent, TYClass_PrjDefItem& Item, qint32 Image)
{
    // The empty third argument means the node does not take the definition over, so the caller has
    // to keep Item alive as long as the node uses it.
    return AddMesQueryKnoten(Parent, &Item, nullptr, Image);
}

TYOM_Elementar* MakeRuntimeLocQueryNode(TYOM_Elementar& Parent, TYClass_PrjDefItem& Item, qint32 Image)
{
    return Parent.AddLocQueryKnoten(&Item, Image);
}

}  // namespace

TYOMDB_MesPoints* AddYOMDB_MesPointsNode(TYOM_Elementar& Parent)
{
    auto* node = Parent.AddClassToCollection<TYOMDB_MesPoints>();
    Parent.TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

// Item and Owned name the same definition. With Owned filled the node takes it over, otherwise it
// only refers to Item. Null is returned without an item, or when the user's restrictions exclude
// the loaded query; no node takes Owned over then.
TYOMDB_MesQuery* AddMesQueryKnoten(TYOM_Elementar& Parent, TYClass_PrjDefItem* Item,
                                   QuarvoPtr<TYClass_PrjDefItem> Owned, qint32 DefImage)
{
    if (!Item) return nullptr;
    // A definition whose query is not loaded has no Obj_Data. The restrictions cannot be checked
    // in that case and the node is built.
    if (const TYClass_YQQuery* query = Item->Obj_Data(); query && !query->CheckUserRestrictions())
        return nullptr;
    auto* node = Parent.AddClassToCollection<TYOMDB_MesQuery>();
    if (Owned)
        node->SetOwnedPrjDefItem(std::move(Owned));
    else
        node->SetPrjDefItem(Item);
    // -1 asks for the default image, 14 for a group and 158 for a single query; any other value is
    // kept. It is set before the tree entry is made, so the entry can show it at once. Item can
    // still be used after the move, as the node now holds the object.
    node->QueryImageIndex =
        DefImage == -1 ? (Item->IsMesGroup() || Item->IsDBMesGroup() ? 14 : 158) : DefImage;
    Parent.TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

namespace {

// The point nodes of the project's objects in the set (all without one)
// below the node go, and so do the points in the queries' results.
void RemoveMesPointsOf(TYOM_Elementar& Node, const QString& ProjectID, const QSet<qint32>* ObjectIDs)
{
    // The query nodes are collected before anything is removed, because removing changes the
    // collections being walked. A query can also hang below a point, so removing that point may
    // take a later query of this list with it; its reference then no longer yields a node and it
    // is skipped.
    QList<TYOMRef> queries;
    std::function<void(TYOM_Elementar&)> collect = [&](TYOM_Elementar& N) {
        for (int i = 0; i < N.Count(); ++i)
            if (auto* child = dynamic_cast<TYOM_Elementar*>(N.AtQuarvo(i))) {
                // The walk goes on below every node, query or not, since queries also stand inside
                // groups and below points.
                if (child->NodeKind() == yomk_MesQuery) queries << TYOMRef(child);
                collect(*child);
            }
    };
    collect(Node);
    for (const TYOMRef& ref : queries) {
        auto* query = dynamic_cast<TYOMDB_MesQuery*>(ref.Get());
        if (!query) continue;
        // The nodes go first: they point to the entries.
        for (int i = query->Count() - 1; i >= 0; --i)
            if (auto* point = dynamic_cast<TYOMDB_MesPoint*>(query->AtQuarvo(i));
                point && point->PRJ_ID() == ProjectID && (!ObjectIDs || ObjectIDs->contains(point->LOC_ID())))
                query->TreeViewUI_RemoveChildNode(point);
        // Entries are removed even where the query node has no point nodes, for instance because
        // it was never expanded. Otherwise a later expansion could bring the removed points back.
        if (TYClass_YQQuery* loaded = query->GetObjectQuery())
            DeleteQueryResultObjects(*loaded, ProjectID, ObjectIDs);
    }
}

}  // namespace

// Removes the project's entries from the result and tells whether any went. A null ObjectIDs means
// all objects of the project, an empty set none. Nodes showing these entries must be gone before,
// as they keep pointers to them.
bool DeleteQueryResultObjects(TYClass_YQQuery& Query, const QString& ProjectID, const QSet<qint32>* ObjectIDs)
{
    TYClass_YQResultObjects* objects = Query.QueryResult()->Objects();
    bool removed = false;
    // Runs backwards because freeing an entry moves the later ones down: with entry 2 of five
    // gone, the former entry 3 stands at 2, and a forward loop would step over it.
    for (int i = objects->Count() - 1; i >= 0; --i) {
        const TYClass_YQResultObject* o = objects->ObjectAt(i);
        if (o->PRJID() != ProjectID || (ObjectIDs && !ObjectIDs->contains(o->LocationID()))) continue;
        objects->AtFree(i);
        removed = true;
    }
    // Index and project list are put right once after the loop, and only when something went. The
    // projects come last, since a project counts as unused only when its entries are gone.
    if (removed) {
        objects->ReIndex();
        Query.QueryResult()->DeleteUnUsedProjects();
    }
    return removed;
}

void RemoveMesPointsOfObject(TYOM_Elementar& Node, const QString& ProjectID, qint32 ObjectID)
{
    // -1 stands for all objects of the project and is passed on as a null set. Any other number, 0
    // included, becomes a set of one.
    if (ObjectID == -1) {
        RemoveMesPointsOf(Node, ProjectID, nullptr);
        return;
    }
    const QSet<qint32> one{ObjectID};
    RemoveMesPointsOf(Node, ProjectID, &one);
}

void RemoveMesPointsOfObjects(TYOM_Elementar& Node, const QString& ProjectID, const QSet<qint32>& ObjectIDs)
{
    // An empty set removes nothing here, unlike -1 in the single object form, which removes
    // everything of the project.
    RemoveMesPointsOf(Node, ProjectID, &ObjectIDs);
}

void InstallYOMMesQueryNodes()
{
    // These hooks have to be set before other code creates query nodes through them. The first
    // maker hands the definition over to the node, the other two leave it with the caller.
    SetYOMMesQueryNodeMaker(&MakeMesQueryNode);
    TYOMDB_Database::AddMesQueryNode = &MakeRuntimeMesQueryNode;
    TYOMDB_Database::AddLocQueryNode = &MakeRuntimeLocQueryNode;
}

// ---- TYOMDB_MesPoints ---------------------------------------------------------------------------

QString TYOMDB_MesPoints::GetUserClassName() const
{
    return GetResString(2379);
}

QString TYOMDB_MesPoints::PRJ_ID() const
{
    const TYOM_Elementar* project = GetProjektKnoten();
    // Empty when the folder stands directly under a database. That empty ID is passed on as it is
    // when the folder asks for edit rights.
    return project ? project->PRJ_ID() : QString();
}

void TYOMDB_MesPoints::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    const auto add = [this](TYClass_PrjDefItem& Item) -> TYOM_Elementar* {
        return AddMesQueryKnoten(*this, &Item, nullptr, -1);
    };
    // A folder below a project lists only that project's queries. If the project or its query list
    // cannot be had, the folder stays empty and does not fall back to the queries of the database.
    if (GetProjektKnoten()) {
        TYClass_DatabaseProject* project = GetProjekt();
        auto* items = project ? ProjectQueriesOf(*project) : nullptr;
        if (!items) return;
        AddProjectQueryNodes(*items, &TYClass_PrjDefItem::IsDBMesQueryOrGroup, 1u << yqqrt_mes, add, false);
        return;
    }
    AddDatabaseQueryNodes(*db, &TYClass_PrjDefItem::IsDBMesQueryOrGroup, 1u << yqqrt_mes, add);
}

void TYOMDB_MesPoints::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    if (db && db->PROJECT_CanEditQueries(PRJ_ID())) {
        AddIconMethod(CWT_AddLocQuery, 12, 2341, -1, -1);
        // While CWT_BuildLocGroup is active, no further group can be started from here.
        if (!MethodIsActive(CWT_BuildLocGroup)) AddIconMethod(CWT_FuncAddObjectGroup, 14, 2350, -1, -1);
    }
    AddPopupMethod(CWT_Refresh, 2378);
}

// Looks at the direct children only, so a query inside a group is not found, and neither is one in
// a folder without built children. Upper and lower case count as equal, and nodes without a loaded
// query are passed over.
TYOMDB_MesQuery* TYOMDB_MesPoints::GetDescMesQuery(const QString& Descriptor) const
{
    for (int i = 0; i < Count(); ++i) {
        auto* node = dynamic_cast<TYOMDB_MesQuery*>(AtQuarvo(i));
        const TYClass_YQQuery* query = node && node->QPrjDefItem ? node->QPrjDefItem->Obj_Data() : nullptr;
        if (query && query->ObjectDescriptor.compare(Descriptor, Qt::CaseInsensitive) == 0) return node;
    }
    return nullptr;
}

// Adds the missing query nodes for the measuring types that belong to an object type. Types that
// already have a node directly below the folder are left alone, so repeated calls do not add them
// twice.
void TYOMDB_MesPoints::CheckForNewLTP(const QString& ObjectTypeDesc)
{
    TYClass_Database* db = GetDatabase();
    TYClass_DatabaseProject* project = GetProjekt();
    if (!db || !project || !QuarvoDatabaseServices<IQuarvoMeasurementServices>()) return;
    auto* items = ProjectQueriesOf(*project);
    if (!items) return;
    QStringList types;
    db->MEASUREMENTS_GetInvTypes(ObjectTypeDesc, types);
    // Sorting makes new nodes appear in a fixed order. removeDuplicates tells cases apart, so "AB"
    // and "ab" both stay in the list, but once "AB" has its node the second is stopped by
    // GetDescMesQuery.
    types.sort();
    types.removeDuplicates();
    for (const QString& type : types) {
        if (GetDescMesQuery(type)) continue;
        for (int i = 0; i < items->Count(); ++i) {
            TYClass_PrjDefItem* item = items->ItemAt(i);
            const TYClass_YQQuery* query = item->Obj_Data();
            if (item->IsDBMesQueryOrGroup() && query &&
                query->ObjectDescriptor.compare(type, Qt::CaseInsensitive) == 0) {
                AddMesQueryKnoten(*this, item, nullptr, -1);
                // The first definition that fits settles the type, even if the restrictions kept
                // it from getting a node, so a type adds one node at most.
                break;
            }
        }
    }
}

// ---- TYOMDB_MesQuery ----------------------------------------------------------------------------

bool TYOMDB_MesQuery::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                              const QString& OnlyFromPRJ)
{
    // ResultTypes is a set of bits, one per object kind. Without the bit for measuring points this
    // node has nothing to contribute and answers false.
    if (!QueryResult || !(ResultTypes & (1u << tmofot_mespoint))) return false;
    return AddQueryObjectsToResult(*QueryResult, OnlyFromPRJ);
}

QString TYOMDB_MesQuery::GetHint() const
{
    return ExecutedCountHint(2379);
}

TYOMDB_MesPoints* TYOMDB_MesQuery::GetMesPointsNode() const
{
    // Climbs through all levels, because a query may stand in a group or below a point. Null when
    // no such folder is above it.
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* folder = dynamic_cast<TYOMDB_MesPoints*>(p)) return folder;
    return nullptr;
}

// Searches the nodes and not the query result: before the expansion it gives null even for a point
// the result contains.
TYOMDB_MesPoint* TYOMDB_MesQuery::GetMesPointNode(const QString& ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* point = dynamic_cast<TYOMDB_MesPoint*>(AtQuarvo(i)); point && point->INV_ID() == ID)
            return point;
    return nullptr;
}

TYOMDB_MesSelection* TYOMDB_MesQuery::AddValQueryNode(TYClass_PreSelection* Selection)
{
    if (!Selection) return nullptr;
    auto* node = AddClassToCollection<TYOMDB_MesSelection>();
    // The node keeps a bare pointer, so the selection has to outlive it.
    node->PSelection = Selection;
    TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

// Runs the query if that has not been done, creates the points, gives them their tree entries in
// one go and then appends the selections. Cancelling ends only the creation of points: those made
// so far get their entries and the selections still follow.
void TYOMDB_MesQuery::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (!db) return;
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return;
    const TYClass_YQConfigYOM* config = query->QueryConfig()->ConfigYOM();
    // Both answers are the same for all points of the query, so they are fetched once and copied
    // into each node, which later decides from them whether it can be expanded.
    const bool allowChilds = config->AllowOpenChildNodes();
    const bool hasNodeQueries = db->QUERY_HasNodeQueries(yqqn_Mespoint);
    bool withDetails = false;
    // The database is asked only when the query's configuration wants details for its children;
    // either of the two answers is then enough.
    if (config->DetailsForChildsNodes())
        withDetails = MesDocumentsShown(db) || db->INFO_DetailsInObjectManager();
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // With details the window appears for small results too; without them only from
    // MesPointsProgressThreshold records on.
    const bool progress = window && (query->RecCnt >= MesPointsProgressThreshold || withDetails);
    if (progress) window->Start(2409, query->RecCnt + 1, ydaOpt_AllowCancel);
    try {
        for (int i = 0; i < query->ObjectCount(); ++i) {
            TYClass_YQResultObject* result = query->ObjectAt(i);
            if (progress) {
                window->SetActionTxtInc(result->VisName());
                if (window->CancelFlag()) break;
            }
            auto* point = AddClassToCollection<TYOMDB_MesPoint>();
            // Query and entry are borrowed. Freeing the entry while this node exists would leave
            // the pointer dangling, which is why RemoveMesPointsOf removes nodes first.
            point->PYQ_TYQuery = query;
            point->PYQ_TYObject = result;
            point->AllowChilds = allowChilds;
            point->HasNodeQueries = hasNodeQueries;
        }
    } catch (...) {
        // The window is closed before the error travels on, as nothing further up knows that it
        // was started here.
        if (progress) window->Stop();
        throw;
    }
    if (progress) window->Stop();
    // All tree nodes in one go after the loop.
    TreeViewUI_AddChildNodes(nullptr);
    // AddValQueryNode makes the tree entry of each selection itself, so it may run only after the
    // call above has dealt with the points.
    if (TYClass_PreSelections* selections = query->QuerySelections())
        for (int i = 0; i < selections->Count(); ++i)
            AddValQueryNode(selections->At<TYClass_PreSelection>(i));
}

// The entries depend on three things: whether the query can be loaded, whether its definition is
// stored, and whether it is a group. Rights of the user and the state of the project thin them out
// further.
void TYOMDB_MesQuery::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    TYClass_Database* db = GetDatabase();
    const bool group = QPrjDefItem && (QPrjDefItem->IsMesGroup() || QPrjDefItem->IsDBMesGroup());
    if (db) {
        TQuarvoMethods* keeper = QuarvoMethods();
        if (keeper && keeper->ObjectGroup_CanAddToGroup(this))
            AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1, -1);
        TYClass_YQQuery* query = nullptr;
        try {
            // Loading may throw, and a menu must still open for a broken query, so the error is
            // caught here and shown through the bridge, if a handler is set.
            query = ObjectQueryNeeded();
        } catch (const EQuarvoError&) {
            // A definition that cannot be loaded can still be deleted; no
            // other entry, not even the popup ones.
            if (CanModifyQuery()) {
                if (group)
                    AddIconMethod(CWT_DelLocGroup, 15, 2351, -1, -1);
                else
                    AddIconMethod(CWT_DelLocQuery, 13, 2342, -1, -1);
            }
            if (const auto& show = QuarvoUIBridge().UIOnShowException) show(std::current_exception());
            return;
        }
        if (query) {
            const QString prj = PRJ_ID();
            // An identity of -1 marks a definition that exists only at run time. It gets no entry
            // for deleting, as there is no stored definition to delete.
            const bool stored = QPrjDefItem && QPrjDefItem->Obj_Ident() != -1;
            const bool paramsOrSequence = query->HasParams() || query->Queries()->ExecuteSequence();
            if (stored && group) {
                if (!MethodIsActive(CWT_BuildLocGroup) && CanModifyQuery())
                    AddIconMethod(CWT_BuildLocGroup, 10, 2337, -1, -1);
                // While the method keeper reports that group building is handling this node, the
                // group can be neither duplicated nor deleted.
                if (!(keeper && keeper->MethodHandleYOMClass(CWT_BuildLocGroup, this))) {
                    if (CanDuplicateQuery()) AddIconMethod(CWT_DuplQG, 45, 2538, -1, -1);
                    if (CanModifyQuery()) AddIconMethod(CWT_DelLocGroup, 15, 2351, -1, -1);
                }
            }
            if (stored && !group) {
                if (CanModifyQuery()) AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1, -1);
                if (paramsOrSequence) AddIconMethod(CWT_NewQParams, 43, 2514, -1, -1);
                // The project ID selects the command: empty, as for a query of the database, gives
                // CWT_DuplQG, otherwise CWT_DuplQGProjekt.
                if (CanDuplicateQuery())
                    AddIconMethod(prj.isEmpty() ? CWT_DuplQG : CWT_DuplQGProjekt, 44, 2537, -1, -1);
                if (CanModifyQuery()) AddIconMethod(CWT_DelLocQuery, 13, 2342, -1, -1);
            }
            // For run-time definitions, editing the query depends on the system edit switch of the
            // configuration and not on CanModifyQuery.
            if (!stored && QPrjDefItem && QPrjDefItem->Obj_Config) {
                if (paramsOrSequence) AddIconMethod(CWT_NewQParams, 43, 2514, -1, -1);
                if (const TYClass_QuarvoConfig* config = QuarvoConfig();
                    config && config->ConfigSystem()->SystemEdit())
                    AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1, -1);
                if (CanDuplicateQuery()) AddIconMethod(CWT_DuplQGProjekt, 44, 2537, -1, -1);
            }
            if (query->QueryType() == yqyqt_User && CanModifyQuery())
                AddNamedIconMethod(*this, CWT_AddSelection, 64, QStringLiteral("New selection"));
            // The editor is offered in both cases; read-only object data changes only the text of
            // the entry, 2441 in place of 6210.
            AddIconMethod(CWT_MESEditor, 33, db->INFO_ObjectDataReadOnly() ? 2441 : 6210, -1, -1);
            AddGraphicMethod();
            if (!db->PROJECT_IsReadOnly(prj)) AddIconMethod(CWT_ImportMeasurementData, 50, 6125, -1, -1);
            // The image number doubles as a mark here: only a node created with image 236 offers
            // this export, so changing the image passed to AddMesQueryKnoten also changes the
            // menu.
            if (QueryImageIndex == 236) AddIconMethod(CWT_SurferExport, 118, 3757, -1, -1);
            if (QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
                db->DOCUMENTS_AllowOnNode(adcn_Measurementpoint))
                AddIconMethod(CWT_DocumentImport, 157, 8324, -1, -1);
        }
    }
    AddPopupMethod(CWT_Refresh, 2378);
    if (group) AddPopupMethod(CWT_RefreshGONames, 4626);
}

void TYOMDB_MesQuery::DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
{
    auto* info = QuarvoCast<TYClass_DataEditNodeInfo>(NodeInfo);
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!info || !query || !query->IsExecuted() || query->ObjectCount() == 0) return;
    // The first entry describes the whole node, which is why an empty result was turned away
    // above. In collection mode 1 the types of all entries are offered as well, so three entries
    // mean three calls.
    DataEdit_GetResultObjectNodeInfo(query, query->ObjectAt(0), *info);
    if (CollectionMode == 1)
        for (int i = 0; i < query->ObjectCount(); ++i)
            DataEdit_CheckAddMESEditInvType(GetDatabase(), query->ObjectAt(i)->INVTYPE(), *info);
}

void TYOMDB_MesQuery::MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs,
                                           QStringList& INVIDNames, TY_Quarvo*& Selectors)
{
    // The type is not used as a filter: the points of all types in the result are listed.
    Q_UNUSED(InvType);
    // Cleared before the early return, so the caller never goes on with an old pointer.
    Selectors = nullptr;
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return;
    for (int i = 0; i < query->ObjectCount(); ++i) {
        // The two lists run in parallel: the name at a position belongs to the ID at the same
        // position. Both are appended to and not cleared.
        INVIDs << query->ObjectAt(i)->INVID();
        INVIDNames << query->ObjectAt(i)->VisName();
    }
}

void TYOMDB_MesQuery::MESImport_GetInvIDList(QStringList& INVIDNames)
{
    // Each line holds the ID, a tab and the visible name, so the receiver can separate the two.
    // Without an executed query the list stays as it was.
    TYClass_YQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return;
    for (int i = 0; i < query->ObjectCount(); ++i)
        INVIDNames << query->ObjectAt(i)->INVID() + QLatin1Char('\t') + query->ObjectAt(i)->VisName();
}

QStringList TYOMDB_MesQuery::ResultIDs() const
{
    QStringList ids;
    // Takes the query as it is loaded and does not run it, so the list is empty before the first
    // execution. Callers that need results must run the query beforehand.
    const TYClass_YQQuery* query = QPrjDefItem ? QPrjDefItem->Obj_Data() : nullptr;
    if (query)
        for (int i = 0; i < query->ObjectCount(); ++i)
            ids << query->ObjectAt(i)->INVID();
    return ids;
}

void TYOMDB_MesQuery::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    // Has to come before ResultIDs below, which would otherwise write an empty list for a query
    // not yet executed.
    RunForPlugin();
    AddPluginDBParams(Line);
    AddPluginProjectParams(Line);
    AddPluginTempFile(ResultIDs(), Line);
}

QString TYOMDB_MesQuery::GetPluginObjects()
{
    QString text;
    // Every ID ends with a line break, the last one too; no results give an empty text. The query
    // is not started from here.
    for (const QString& id : ResultIDs())
        text += id + MesCRLF;
    return text;
}

// ---- TYOMDB_MesPoint ----------------------------------------------------------------------------

void TYOMDB_MesPoint::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    // Set after the base class has initialised, so that the base cannot overwrite it.
    DefaultMethod = CWT_MESEditor;
}

QString TYOMDB_MesPoint::GetUserClassName() const
{
    return PYQ_TYObject ? PYQ_TYObject->VisName() : QString();
}

bool TYOMDB_MesPoint::AddObjectsToQueryResult(TYClass_YQResult* QueryResult, quint32 ResultTypes,
                                              const QString& OnlyFromPRJ)
{
    if (!QueryResult || !PYQ_TYQuery || !PYQ_TYObject || !(ResultTypes & (1u << tmofot_mespoint)))
        return false;
    // An empty OnlyFromPRJ accepts points of any project.
    if (!OnlyFromPRJ.isEmpty() && PYQ_TYObject->PRJID() != OnlyFromPRJ) return false;
    return PYQ_TYQuery->AddResultObject(PYQ_TYObject, QueryResult) != nullptr;
}

QString TYOMDB_MesPoint::INV_ID() const
{
    return PYQ_TYObject ? PYQ_TYObject->INVID() : QString();
}

QString TYOMDB_MesPoint::PRJ_ID() const
{
    // The project is cut out of the INVID and not taken from the result entry. RemoveMesPointsOf
    // matches nodes by this value but entries by their own PRJID, so the two have to agree.
    return TQuarvoInvid::ProjectOf(INV_ID());
}

qint32 TYOMDB_MesPoint::LOC_ID() const
{
    // Starts at 0 because the outcome of the attempt is not checked; an INVID without a location
    // number is meant to answer 0.
    qint32 id = 0;
    TQuarvoInvid::TryLocationIDOf(INV_ID(), id);
    return id;
}

QString TYOMDB_MesPoint::GetQueryTemplateObjectID() const
{
    return PYQ_TYObject ? PYQ_TYObject->ObjectIdent() : QString();
}

TY_Quarvo* TYOMDB_MesPoint::GetObjectPrjDef() const
{
    const TYOM_Elementar* query = GetMesQueryKnoten();
    return query ? query->GetObjectPrjDef() : nullptr;
}

TYClass_ProjectParams* TYOMDB_MesPoint::GetProjectParams() const
{
    if (!PYQ_TYQuery || !PYQ_TYQuery->QueryResult()) return nullptr;
    // The parameters come from the projects of the query result, so a project that has no part in
    // the result gives null.
    const TYClass_ProjectList* projects = PYQ_TYQuery->QueryResult()->Projects();
    return projects ? projects->FindProjectParams(PRJ_ID()) : nullptr;
}

bool TYOMDB_MesPoint::ObjectDetailsMeasurements() const
{
    // Looks only into the registry's list and does not ask the database. The answer is as current
    // as the last CheckDetailsMeasurements for this point.
    const TYClass_ObjectDetails* details = MesMeasurementDetails(GetDatabase());
    return details && details->HasINVID(INV_ID());
}

// Four images for two facts: 243 with measurements and documents, 244 with documents only, 242
// with measurements only and 245 with neither.
qint32 TYOMDB_MesPoint::GetImageIndex() const
{
    const bool measurements = ObjectDetailsMeasurements();
    const bool documents = ObjectDetailsDocuments();
    if (measurements && documents) return 243;
    if (documents) return 244;
    return measurements ? 242 : 245;
}

bool TYOMDB_MesPoint::GetTreeViewUI_NodeHasChildren() const
{
    // AllowChilds comes from the query's configuration and overrules the rest: where it is false,
    // a point with documents cannot be expanded either.
    return AllowChilds && (HasNodeQueries || ObjectDetailsDocuments());
}

void TYOMDB_MesPoint::TreeViewUI_AddChildsOnExpand()
{
    TYClass_Database* db = GetDatabase();
    if (db && db->QUERY_HasNodeQueries(yqqn_Mespoint))
        AddSystemQueriesNodes(yqqn_Mespoint, (1u << yqqrt_loc) | (1u << yqqrt_mes), ObjectTypeDecriptor());
    TYOMDB_Documents* documents = AddDocumentsNode();
    // When the documents node is the only child, it is opened together with the point, so the
    // documents show without a second step. With system queries beside it, it stays closed.
    if (documents && Count() == 1) {
        TreeViewUI_ExpandNode(false);
        documents->TreeViewUI_ExpandNode(false);
    }
}

TY_Quarvo* TYOMDB_MesPoint::GetFavouredLayouts()
{
    return PYQ_TYQuery ? PYQ_TYQuery->FavouredLayoutsWithEntries(true) : nullptr;
}

bool TYOMDB_MesPoint::IsHiddenQueryMethod(qint32 MethodVUID)
{
    // The query that produced the point decides which methods are hidden, so the same point may
    // offer different methods under another query.
    return PYQ_TYQuery &&
           PYQ_TYQuery->QueryConfig()->ConfigYOM()->IsHiddenResultObjectsMethod(quint32(MethodVUID));
}

void TYOMDB_MesPoint::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    if (TYClass_Database* db = GetDatabase()) {
        TQuarvoMethods* keeper = QuarvoMethods();
        if (keeper && keeper->ObjectGroup_CanAddToGroup(this))
            AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1, -1);
        AddIconMethod(CWT_MESEditor, 33, db->INFO_ObjectDataReadOnly() ? 2441 : 6210, -1, -1);
        AddIconMethod(CWT_BASEditor, 25, 2314, -1, -1);
        AddGraphicMethod();
        // This asks whether documents are allowed on points, not whether they are shown there as
        // MesDocumentsShown does. The document management can therefore be offered where no
        // documents node appears.
        if (QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
            db->DOCUMENTS_AllowOnNode(adcn_Measurementpoint))
            AddIconMethod(CWT_ADCManager, 88, 2843, -1, -1);
        AddIconMethod(CWT_MoveMP, 96, 7633, -1, -1);
        // Importing and checking values are left out for a read-only project.
        if (!db->PROJECT_IsReadOnly(PRJ_ID())) {
            AddIconMethod(CWT_ImportMeasurementData, 50, 6125, -1, -1);
            AddIconMethod(CWT_CheckImportValues, 140, 8566, -1, -1);
        }
    }
    AddPopupMethod(CWT_Refresh, 2378);
    AddPopupMethod(CWT_Func_CloseQueryNode, 5867);
}

bool TYOMDB_MesPoint::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY,
                                     TADC_TreeEntryType& LinkObjType)
{
    TYClass_Database* db = GetDatabase();
    const auto* item = QuarvoCast<TObjectLOCRegistryItem>(GetLOCRegistryItem());
    // Without a database or a location item in the registry the base class answers, and the out
    // parameters are left to it.
    if (!db || !item) return TYOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, LinkObjType);
    PRJID = PRJ_ID();
    INVID = INV_ID();
    LinkObjType = AdcTet_InvId;
    // One reason is enough: the project forbids editing documents, or the object itself is
    // read-only.
    READONLY = !db->PROJECT_CanEditDocuments(PRJID) || item->ObjectReadOnly();
    return true;
}

void TYOMDB_MesPoint::CheckDetailsMeasurements()
{
    TYClass_Database* db = GetDatabase();
    TYClass_ObjectDetails* details = MesMeasurementDetails(db);
    if (!details) return;
    // Brings the registry's list in line with the database in both directions. Without the removal
    // a point would keep its measurement image after its last value was deleted.
    if (db->INFO_MesPointHasINV(INV_ID()))
        details->CheckAddINVID(INV_ID());
    else
        details->DeleteINVID(INV_ID());
}

void TYOMDB_MesPoint::CheckDetailsDocuments()
{
    FHasDocuments = HasDocuments();
}

void TYOMDB_MesPoint::RefreshDocuments()
{
    if (!MesDocumentsShown(GetDatabase())) return;
    // The order matters: the documents node is rebuilt first, the flag is then taken from the new
    // state, and image and expand sign are worked out last, as they depend on whether there are
    // documents.
    RefreshDocumentsNode();
    CheckDetailsDocuments();
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(GetTreeViewUI_NodeHasChildren());
}

void TYOMDB_MesPoint::DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
{
    Q_UNUSED(CollectionMode);
    auto* info = QuarvoCast<TYClass_DataEditNodeInfo>(NodeInfo);
    if (info && PYQ_TYObject) DataEdit_GetResultObjectNodeInfo(PYQ_TYQuery, PYQ_TYObject, *info);
}

void TYOMDB_MesPoint::MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs,
                                           QStringList& INVIDNames, TY_Quarvo*& Selectors)
{
    Q_UNUSED(InvType);
    Selectors = nullptr;
    // A single point answers for itself, whatever type is asked for.
    INVIDs << INV_ID();
    INVIDNames << INV_ID() + QLatin1Char('\t') + GetUserClassName();
}

void TYOMDB_MesPoint::MESImport_GetInvIDList(QStringList& INVIDNames)
{
    INVIDNames << INV_ID() + QLatin1Char('\t') + GetUserClassName();
}

bool TYOMDB_MesPoint::PluginEnable(const TY3_PluginReferenz& Plugin, const TY3_PluginNodeDesc& NodeDesc)
{
    if (!PluginNodeDescMatches(Plugin, NodeDesc)) return false;
    const QString invType = NodeDesc.GetINVTYPEParam();
    // A description without a type fits every point. With one, case is ignored, so "abc" fits a
    // point of type "ABC"; a node without a result entry fits no named type.
    return invType.isEmpty() ||
           (PYQ_TYObject && PYQ_TYObject->INVTYPE().compare(invType, Qt::CaseInsensitive) == 0);
}

void TYOMDB_MesPoint::BuildPluginExecuteParams(qint32 Left, qint32 Top, TQuarvoPluginCommandLine& Line)
{
    AddPluginBaseParams(Left, Top, Line);
    AddPluginDBParams(Line);
    // The text and the argument list carry the same two values in the same order and must be
    // changed together. Passing both values to one arg call keeps a percent sign in the project ID
    // from being taken as a placeholder.
    Line.Text += QStringLiteral(" \"%1\" \"%2\"").arg(PRJ_ID(), INV_ID());
    Line.Arguments << PRJ_ID() << INV_ID();
}

QString TYOMDB_MesPoint::GetPluginObjects()
{
    // One line in the same form as the query node delivers for each of its points.
    return INV_ID() + MesCRLF;
}

// ---- TYOMDB_MesSelection ------------------------------------------------------------------------

void TYOMDB_MesSelection::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_MESEditor;
}

QString TYOMDB_MesSelection::GetUserClassName() const
{
    return PSelection ? PSelection->SelectionName() : QString();
}

TY_Quarvo* TYOMDB_MesSelection::GetObjectPrjDef() const
{
    // A selection has no definition of its own; it reports that of the query it narrows.
    const TYOM_Elementar* query = GetMesQueryKnoten();
    return query ? query->GetObjectPrjDef() : nullptr;
}

void TYOMDB_MesSelection::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // Selections are kept with the query, so changing, copying or deleting one needs the right to
    // modify that query. The editor and the publication below are offered without it.
    if (TYOM_Elementar* query = GetMesQueryKnoten(); query && query->CanModifyQuery()) {
        AddIconMethod(CWT_EditSelection, 63, 7228, -1, -1);
        AddNamedIconMethod(*this, CWT_DuplSelection, 66, QStringLiteral("Duplicate selection"));
        AddIconMethod(CWT_DelSelection, 65, 7260, -1, -1);
    }
    AddIconMethod(CWT_MESEditor, 33, 6210, -1, -1);
    AddIconMethod(CWT_Publication, 150, 2277, -1, -1);
}

void TYOMDB_MesSelection::DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32 CollectionMode)
{
    // The description is that of the whole query, and without a query node above it NodeInfo stays
    // untouched.
    if (TYOM_Elementar* query = GetMesQueryKnoten()) query->DataEdit_GetNodeInfo(NodeInfo, CollectionMode);
}

void TYOMDB_MesSelection::MESEdit_GetInvIDList(const QString& InvType, QStringList& INVIDs,
                                               QStringList& INVIDNames, TY_Quarvo*& Selectors)
{
    // The lists below still name all points of the query; what narrows them to the selection is
    // handed over here as Selectors.
    Selectors = PSelection ? PSelection->Selectors() : nullptr;
    if (TYOM_Elementar* query = GetMesQueryKnoten()) {
        // The query node sets its last argument to null. A throwaway variable takes that,
        // otherwise the selectors assigned above would be lost.
        TY_Quarvo* none = nullptr;
        query->MESEdit_GetInvIDList(InvType, INVIDs, INVIDNames, none);
    }
}
