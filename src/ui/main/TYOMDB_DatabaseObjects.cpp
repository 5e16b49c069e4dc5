// What the databases root, the database and the project nodes do with the
// objects folder and the query nodes below them: the index of the nodes that
// show an object, removing the nodes of deleted objects, the query of new
// objects, the customer project manager, refreshing system queries, and the
// entry points that select an object for an outside caller.
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_MesPoints.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "model/queries/object/TYQ_SQLFragment.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/YOM_ObjectNodeIndex.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace {

// Sends the events already posted, then handles what waits in the event queue. Handlers that run
// in here can change the selection or the tree, so NewObjectFromBaseEditor reads the selected node
// after the call, not before it.
void LetMessagesRun()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// RefreshSysQuery asks only these two kinds of node for their ObjectPrjDefItem.
bool IsQueryKind(const TYOM_Elementar& Node)
{
    return Node.NodeKind() == yomk_ObjectQuery || Node.NodeKind() == yomk_MesQuery;
}

// Visits the nodes below Node depth first, a parent before its children; Node itself is not
// visited. The loop goes by index and then descends into the child just visited, so a Visitor must
// not add or remove nodes. The callers here only collect pointers and do their work after the
// walk.
template <typename Visit>
void WalkNodes(TYOM_Elementar& Node, const Visit& Visitor)
{
    for (int i = 0; i < Node.Count(); ++i)
        if (auto* child = dynamic_cast<TYOM_Elementar*>(Node.AtQuarvo(i))) {
            Visitor(*child);
            WalkNodes(*child, Visitor);
        }
}

}  // namespace

// The node is made in the collection of Parent first and then shown in the tree, with no group
// node above it. Nothing here checks for an existing objects folder, so a caller that may meet one
// looks with GetLocationsNode first.
TYOMDB_Objects* AddYOMDB_ObjectsNode(TYOM_Elementar& Parent)
{
    auto* node = Parent.AddClassToCollection<TYOMDB_Objects>();
    Parent.TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

// ---- TYOMDB_Database ------------------------------------------------------------------------

std::shared_ptr<TYOMObjectNodeIndex> TYOMDB_Database::ObjectNodeIndex()
{
    // Made on the first request. The two deletion methods below read FObjectNodes directly and
    // stop when it is null, so a deletion never creates an empty index.
    if (!FObjectNodes) FObjectNodes = std::make_shared<TYOMObjectNodeIndex>();
    return FObjectNodes;
}

// Finds the objects folder by its type among the direct children. Null as long as no such folder
// has been added.
TYOMDB_Objects* TYOMDB_Database::GetLocationsNode() const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Objects*>(AtQuarvo(i))) return node;
    return nullptr;
}

// Reuses the folder that is there, else adds one, and leaves both levels expanded for the query
// node that the caller adds next.
TYOMDB_Objects* TYOMDB_Database::CheckPrepareYOMDB_Objects()
{
    TYOMDB_Objects* objects = GetLocationsNode();
    if (!objects) objects = AddYOMDB_ObjectsNode(*this);
    TreeViewUI_ExpandNode(false);
    objects->TreeViewUI_ExpandNode(false);
    return objects;
}

// Gives the database one query per day for new objects. The caption is text 1597 plus today's date
// in the short local format. A node with that caption is reused, so a second call on the same day
// adds no query, while the first call on the next day does. Null without a database link, or when
// QUERY_AddQuery gives no item.
TYOMDB_ObjectQuery* TYOMDB_Database::PrepareUniqueAddLocation()
{
    if (!FDatabase || !FDatabase->YDODatabase()) return nullptr;
    FDatabase->STRUCTURE_PrepareDatabase();
    TYOMDB_Objects* objects = CheckPrepareYOMDB_Objects();
    const QString caption =
        GetResString(1597) + QLatin1Char(' ') + QLocale().toString(QuarvoToday(), QLocale::ShortFormat);
    if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(
            objects->FindChildClassByUserClassName(TYOMDB_ObjectQuery::QClass, caption, false))) {
        node->ObjectQueryNeeded();
        return node;
    }
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(caption);
    query->InitCreateLocNowQuery(
        FDatabase->YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")));
    TYClass_PrjDefItem* item =
        QUERY_AddQuery(*FDatabase, query.get(), QStringLiteral("DBDEF"), DatabaseQueriesOf(*FDatabase));
    return item ? objects->AddLocQueryKnoten(item, -1) : nullptr;
}

// Takes one object out of the tree and out of the loaded results. Its measuring points go first,
// even when there is no index. Then the nodes that show the object go, each with its result entry,
// and last come the query nodes without children.
void TYOMDB_Database::ObjectWasDeleted(const QString& ProjectID, qint32 ObjectID)
{
    RemoveMesPointsOfObject(*this, ProjectID, ObjectID);
    if (!FObjectNodes) return;
    // Copied first: removing a node changes the index.
    const QList<TYOM_Elementar*> nodes = FObjectNodes->Find(ProjectID, ObjectID);
    TreeViewUI_BeginUpdate();
    try {
        for (TYOM_Elementar* node : nodes) {
            TYClass_YQResultObject* result = node->GetQueryResultObject();
            // A TYOMDB_Object knows the query it came from as PYQ_TYQuery; other nodes answer
            // through GetObjectQuery. A node without a result entry or a query is left in place.
            auto* object = dynamic_cast<TYOMDB_Object*>(node);
            TYClass_YQQuery* query = object ? object->PYQ_TYQuery : node->GetObjectQuery();
            if (!result || !query) continue;
            TY_Quarvo* parent = node->ParentQuarvo;
            // The node goes first: it points to the entry. Only that entry
            // goes then, found by itself: looking through the whole result
            // for each of many deleted objects would cost the square.
            if (parent) parent->TreeViewUI_RemoveChildNode(node);
            TYClass_YQResultObjects* objects = query->QueryResult()->Objects();
            if (const int at = objects->IndexOf(result); at >= 0) objects->AtFree(at);
        }
        // A query node without children has no node that the loop above could find, yet its loaded
        // result can still list the object, and a later expansion would show it again.
        for (TYOM_Elementar* query :
             QList<TYOM_Elementar*>(FObjectNodes->Queries.cbegin(), FObjectNodes->Queries.cend()))
            if (query->Count() == 0)
                if (TYClass_YQQuery* loaded = query->GetObjectQuery())
                    loaded->DeleteResultObj(ProjectID, ObjectID);
    } catch (...) {
        // The update is ended on the error path too, since each begin needs its end.
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

// Does the work of ObjectWasDeleted for many objects at once. The nodes are grouped by parent, so
// that the entries of one parent's nodes are taken out together, and a parent that loses all its
// children drops them in one call.
void TYOMDB_Database::ObjectsWereDeleted(const QString& ProjectID, const QList<qint32>& ObjectIDs)
{
    if (ObjectIDs.isEmpty()) return;
    // The helpers take the IDs as a set; the list stays in use below because it keeps the order.
    const QSet<qint32> ids(ObjectIDs.cbegin(), ObjectIDs.cend());
    RemoveMesPointsOfObjects(*this, ProjectID, ids);
    if (!FObjectNodes) return;
    // The nodes by parent, in the order found; copied first: removing a
    // node changes the index.
    QList<TY_Quarvo*> parents;
    QHash<TY_Quarvo*, QList<TYOM_Elementar*>> byParent;
    for (qint32 id : ObjectIDs)
        for (TYOM_Elementar* node : FObjectNodes->Find(ProjectID, id)) {
            QString prjID;
            qint32 locID = 0;
            // Nodes without a key, a query or a parent are left out here, so the loops below can
            // use the query and the parent without a check.
            if (!node->GetResultObjectKey(prjID, locID)) continue;
            auto* object = dynamic_cast<TYOMDB_Object*>(node);
            if (!(object ? object->PYQ_TYQuery : node->GetObjectQuery())) continue;
            TY_Quarvo* parent = node->ParentQuarvo;
            if (!parent) continue;
            // The hash has no order of its own, so each parent is noted once, when its first node
            // turns up.
            if (!byParent.contains(parent)) parents << parent;
            byParent[parent] << node;
        }
    TreeViewUI_BeginUpdate();
    try {
        for (TY_Quarvo* parent : parents) {
            const QList<TYOM_Elementar*>& nodes = byParent[parent];
            // The entries of the nodes' results, found before the nodes go:
            // the nodes point to them. An object node's entry is found by its
            // key, as a row: no result object is made to be deleted.
            QHash<TYClass_YQQuery*, QSet<const TYClass_YQResultObject*>> entries;
            QHash<TYClass_YQQuery*, QList<int>> rows;
            for (TYOM_Elementar* node : nodes) {
                auto* object = dynamic_cast<TYOMDB_Object*>(node);
                TYClass_YQQuery* query = object ? object->PYQ_TYQuery : node->GetObjectQuery();
                QString prjID;
                qint32 locID = 0;
                if (object && object->GetResultObjectKey(prjID, locID)) {
                    const int at = query->QueryResult()->Objects()->FindLocationIndex(prjID, locID);
                    if (at >= 0) rows[query] << at;
                } else {
                    entries[query].insert(node->GetQueryResultObject());
                }
            }
            // Example: a query node with 500 children that all go is emptied by one call; if only
            // 499 of them go, each is removed by itself.
            if (nodes.size() == parent->Count())
                parent->TreeViewUI_RemoveChildNodes();
            else
                for (TYOM_Elementar* node : nodes)
                    parent->TreeViewUI_RemoveChildNode(node);
            // The nodes are gone by now, so the entries they pointed to can follow. The row
            // numbers were taken while the result was still complete and are handed over together,
            // since removing one row moves the rows behind it.
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                it.key()->QueryResult()->Objects()->RemoveAt(it.value());
            for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
                TYClass_YQResultObjects* objects = it.key()->QueryResult()->Objects();
                // Runs backwards, so that freeing entry i does not move the entries still to be
                // checked.
                for (int i = objects->Count() - 1; i >= 0; --i)
                    if (it.value().contains(objects->ObjectAt(i))) objects->AtFree(i);
            }
        }
        for (TYOM_Elementar* query :
             QList<TYOM_Elementar*>(FObjectNodes->Queries.cbegin(), FObjectNodes->Queries.cend()))
            if (query->Count() == 0)
                if (TYClass_YQQuery* loaded = query->GetObjectQuery())
                    DeleteQueryResultObjects(*loaded, ProjectID, &ids);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
}

// Sets Query up to read the objects of the whole database from LOC_LOCREG, under the prefixed name
// that this connection uses. False, with Query left alone, if it is not a TYClass_YQQuery or there
// is no connection. The project node's version adds a condition on PRJ_ID.
bool TYOMDB_Database::PrepareObjectQuery(TY_Quarvo* Query)
{
    auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    if (!query || !HasConnection()) return false;
    query->InitSimpleLocQuery(FDatabase->YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")),
                              QString(), QString(), true);
    return true;
}

// Adds a query node that stands for one project of the customer's project manager. The node owns
// its definition: item is moved into it and must not be used after that.
TYOMDB_ObjectQuery* TYOMDB_Database::AddDIRWProject(qint32 ProjectNumber, qint32 OptionValue,
                                                    const QString& Name)
{
    auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    item->SetObj_Ident(-1);
    item->SetObj_Name(Name);
    // The given option counts only for project numbers above 9999. Example: number 12000 with
    // option 3 gives 3, while 9999 with option 3 gives 1.
    item->SetObj_Opt(ProjectNumber > 9999 ? OptionValue : 1);
    item->SetObj_Desc(QString::number(ProjectNumber));
    item->Obj_EnhDesc = QStringLiteral("$DIRWPRJQUERY");
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(Name);
    // The customer's view is named through the connection ("<prefix>_DIRW_PRJLOC"
    // with its owner), never by a fixed prefix.
    QString tableSet = QStringLiteral("QUARVO");
    if (const TYDOBASDatabase* link = FDatabase ? FDatabase->YDODatabase() : nullptr) {
        tableSet = link->YDO_GetSchemaPrefixTabName(QStringLiteral("DIRW_PRJLOC"));
        // Takes the 12 characters of "_DIRW_PRJLOC" off again, so that only owner and prefix
        // remain: "OWN.ABC_DIRW_PRJLOC" becomes "OWN.ABC". This relies on the returned name ending
        // in that text.
        tableSet.chop(int(QStringLiteral("_DIRW_PRJLOC").size()));
    }
    query->InitDIRWProjectQuery(ProjectNumber, tableSet, QStringLiteral(".LONGNAME"));
    item->InitializeQuery(query.get());
    auto* node = AddClassToCollection<TYOMDB_ObjectQuery>();
    node->SetOwnedPrjDefItem(std::move(item));
    node->QueryImageIndex = 99;
    TreeViewUI_AddChildNode(node, nullptr);
    return node;
}

// Reads the customer's project table and adds one query node per row, ordered by PBEZ. A row
// counts if its DB_USER is the owner of this connection or ALLUSERS. These two values are bound as
// parameters; only the table name goes into the text, because SQL takes no parameter in that
// place.
void TYOMDB_Database::AddDIRWProjects()
{
    TYDOBASDatabase* link = FDatabase ? FDatabase->YDODatabase() : nullptr;
    if (!link) return;
    const QString table = link->GetDIRWProjectManagerName();
    // The name comes from the connection's configuration: it must be a plain
    // table name before it enters the statement.
    if (!TYClass_TableStructure::IsValidCommandTableName(table))
        throw EQuarvoError::CreateStr(
            QStringLiteral("The project-manager table name \"%1\" is not valid.").arg(table));
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    link->ReadTableContent(
        QStringLiteral("SELECT * FROM %1 WHERE DB_USER = :OWNER OR DB_USER = :ALL ORDER BY PBEZ").arg(table),
        {{QStringLiteral("OWNER"), link->YDO_GetObjOwner()},
         {QStringLiteral("ALL"), QStringLiteral("ALLUSERS")}},
        *rows, 0);
    // The fields are taken by position from SELECT *: 0 is the project number, 1 the name and 3
    // the option. Another column order in the table would give them another meaning.
    for (int r = 0; r < rows->RecordCount(); ++r) {
        // A number that is none reads 0.
        const qint32 number = StrToIntZero(rows->GetRecordFieldData(r, 0).trimmed());
        const qint32 option = StrToIntZero(rows->GetRecordFieldData(r, 3).trimmed());
        AddDIRWProject(number, option, rows->GetRecordFieldData(r, 1));
    }
}

// ---- TYOMDB_Project -------------------------------------------------------------------------

TYOMDB_Objects* TYOMDB_Project::GetLocationsNode() const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Objects*>(AtQuarvo(i))) return node;
    return nullptr;
}

// Refreshes the executed queries below this project. The nodes are collected first, since a
// refresh changes the tree that the walk goes through. Object queries run before measuring-point
// queries.
void TYOMDB_Project::RefreshOpenQuerys()
{
    QList<TYOM_Elementar*> objectQueries;
    QList<TYOM_Elementar*> others;
    WalkNodes(*this, [&](TYOM_Elementar& Node) {
        if (Node.NodeKind() == yomk_ObjectQuery) objectQueries << &Node;
        if (Node.NodeKind() == yomk_MesQuery) others << &Node;
    });
    // A refresh frees nodes below: each is looked up again before it runs.
    for (const QList<TYOM_Elementar*>& list : {objectQueries, others})
        for (TYOM_Elementar* node : list) {
            TYOMRef ref(node);
            if (ref.Get()) TYOM_Elementar::ProcessClass_RefreshExecutedQuery(*node);
        }
}

// Passes the type on to the objects folder and to the measuring-points folders of this project. A
// folder that is not there is skipped.
void TYOMDB_Project::CheckForNewLTP(const QString& ObjectTypeDesc)
{
    if (TYOMDB_Objects* objects = GetLocationsNode()) objects->CheckForNewLTP(ObjectTypeDesc);
    for (int i = 0; i < Count(); ++i)
        if (auto* points = dynamic_cast<TYOMDB_MesPoints*>(AtQuarvo(i)))
            points->CheckForNewLTP(ObjectTypeDesc);
}

// Like the database's version, but limited to this project: the field is the table name plus
// .PRJ_ID, and the condition is an equals sign followed by the project ID. DefaultLiteral turns
// the ID into an SQL literal, so it must not be appended raw.
bool TYOMDB_Project::PrepareObjectQuery(TY_Quarvo* Query)
{
    auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    TYClass_Database* db = GetDatabase();
    if (!query || !db || !db->YDODatabase()) return false;
    const QString table = db->YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    query->InitSimpleLocQuery(table, table + QStringLiteral(".PRJ_ID"),
                              QStringLiteral("=") + TYQ_SQLFragment::DefaultLiteral(PrjID()), true);
    return true;
}

// Adds just the two type folders, and both of them when no database is known. Unlike the version
// of TYOMDB_Project it does not call PROJECT_Needed, and it adds no system queries and no
// documents node.
void TYOMDB_RuntimeProject::TreeViewUI_AddChildsOnExpand()
{
    const TYClass_Database* db = GetDatabase();
    if (!db || db->INFO_ShowLocationTypeQueries()) AddYOMDB_ObjectsNode(*this);
    if (!db || db->INFO_ShowMesPointTypeQueries()) AddYOMDB_MesPointsNode(*this);
}

// ---- TYOMDB_Databases -----------------------------------------------------------------------

void TYOMDB_Databases::NewObjectFromBaseEditor()
{
    LetMessagesRun();
    TYOM_Elementar* selected = nullptr;
    if (TYE_CustomTreeViewHandler* handler = TreeViewUI_Handler())
        selected = dynamic_cast<TYOM_Elementar*>(handler->SelectedObjectClass(TYOM_Elementar::QClass));
    if (!selected) return;
    auto* dbNode = dynamic_cast<TYOMDB_Database*>(selected->GetDataBaseKnoten());
    if (!dbNode || !dbNode->HasConnection()) return;
    if (dbNode->FDatabase->YDODatabase()->GetUniqueLocationID()) {
        dbNode->TreeViewUI_SelectNode();
        LetMessagesRun();
        // Posted only if the database node really has the selection after the messages have run;
        // else the command would start on some other node.
        if (dbNode->TreeViewUI_NodeIsSelected()) PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_CreateLoc);
        return;
    }
    auto* project = dynamic_cast<TYOMDB_Project*>(selected->GetProjektKnoten());
    TYOMDB_Objects* objects = project ? project->GetLocationsNode() : nullptr;
    // Read before the selection moves on to the query node, as it describes the node that the user
    // has selected.
    const QString descriptor = selected->ObjectTypeDecriptor();
    if (!objects || descriptor.isEmpty()) return;
    TYOMDB_ObjectQuery* query = objects->GetDescLocQuery(descriptor);
    if (!query) query = objects->GetDescLocQuery(QString());
    if (!query) return;
    query->TreeViewUI_SelectNode();
    query->CreateNewLocation(descriptor);
}

// Does nothing while there are no system queries, and passes over file names that they do not
// know.
void TYOMDB_Databases::RefreshSysQueries(const QStringList& FileNames)
{
    const TYClass_YQSystemQueries* system = QuarvoSystemQueries();
    if (!system) return;
    for (const QString& name : FileNames)
        if (const TYClass_YQSystemQuery* query = system->FindSystemQueryByFileName(name))
            RefreshSysQuery(*query, name);
}

// Brings the query nodes made from this system query up to its present definition and name. They
// are recognized by the file name in Obj_EnhDesc, in any letter case, at every depth below this
// node. The nodes are collected before the first one changes, because a change removes children.
void TYOMDB_Databases::RefreshSysQuery(const TYClass_YQSystemQuery& SystemQuery, const QString& FileName)
{
    QList<TYOM_Elementar*> nodes;
    WalkNodes(*this, [&](TYOM_Elementar& Node) {
        const auto* item = IsQueryKind(Node) ? Node.ObjectPrjDefItem() : nullptr;
        if (item && item->Obj_Data() && item->Obj_EnhDesc.compare(FileName, Qt::CaseInsensitive) == 0)
            nodes << &Node;
    });
    for (TYOM_Elementar* node : nodes) {
        TYOMRef ref(node);
        if (!ref.Get()) continue;
        TYClass_PrjDefItem* item = node->ObjectPrjDefItem();
        // Read before the change, which sets Executed to false; afterwards nothing would tell that
        // the query had run and needs a refresh.
        const bool executed = item->Obj_Data()->IsExecuted() && item->Obj_Data()->Executed;
        // Executed is cleared after InitializeQuery, so that it is false whatever the
        // initialization left there. The name is set separately on the item.
        auto change = [&](TYClass_YQQuery& Query) {
            item->InitializeQuery(SystemQuery.YQQuery());
            Query.Executed = false;
            item->SetObj_Name(SystemQuery.YQQuery()->QueryName());
        };
        if (auto* objectQuery = dynamic_cast<TYOMDB_ObjectQuery*>(node)) {
            objectQuery->ReplaceQuery(change);
            if (executed && !objectQuery->TreeViewUI_NodeIsExpanded()) objectQuery->Refresh(false, false);
        } else {
            // Another kind of query node: its children go before its query changes.
            node->TreeViewUI_RemoveChildNodes();
            change(*item->Obj_Data());
            node->TreeViewUI_RefreshNodeName();
            if (executed) node->Refresh(false, false);
        }
    }
}

// Opens the link for an outside caller without expanding the node, and returns the database
// itself. An unknown name throws 2354. A result of false and an exception from the opening both
// end as 2729, so the caller has one error to handle for both.
TYClass_Database* TYOMDB_Databases::OpenDataBaseCOMEditMesData(const QString& DatabaseName,
                                                               const QString& UserName,
                                                               const QString& Password)
{
    TYOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node) throw EQuarvoError::CreateResFmt(2354, {DatabaseName});
    bool opened = false;
    try {
        opened = node->FDatabase->INIT_OpenPhysicalLink(UserName, Password, false);
    } catch (...) {
        // The cause goes to the log; the caller gets 2729.
        QuarvoLogCaught(u"OpenDataBaseCOMEditMesData");
        opened = false;
    }
    if (!opened) throw EQuarvoError::CreateResFmt(2729, {DatabaseName});
    return node->FDatabase;
}

// Gives an outside caller the open project. The order counts: expanding the database node opens
// the database, ProjektNeeded then finds the project's node or throws, and its expansion opens the
// project. Only after that is the cache asked for it.
TYClass_DatabaseProject* TYOMDB_Databases::OpenPrjStringParams(const QString& CDBName, const QString& CPrjID)
{
    TYOMDB_Database* node = FindDatabaseByName(CDBName);
    if (!node) throw EQuarvoError::CreateResFmt(2465, {CDBName});
    node->TreeViewUI_ExpandNode(false);
    node->ProjektNeeded(CPrjID);
    TYClass_DatabaseProject* project = nullptr;
    if (TYClass_DatabaseProjectsCache* cache = node->FDatabase->GetDatabaseProjectsCache())
        project = cache->FindProject(CPrjID);
    if (!project) throw EQuarvoError::CreateResFmt(2466, {CPrjID});
    return project;
}

namespace {

// Selects the node for the caller: a node already selected tells the open
// methods again.
void ComSelect(TYOM_Elementar& Node, bool Expand)
{
    if (Node.TreeViewUI_NodeIsSelected()) {
        if (TQuarvoMethods* keeper = QuarvoMethods()) keeper->TreeViewChange(&Node);
    } else {
        Node.TreeViewUI_SelectNode();
    }
    if (Expand) Node.TreeViewUI_ExpandNode(false);
}

// The first direct child of type T, or null. COM_SelectObject finds the measuring-points folder
// with it, as GetLocationsNode finds the objects folder.
template <class T>
T* ChildOfType(const TYOM_Elementar& Parent)
{
    for (int i = 0; i < Parent.Count(); ++i)
        if (auto* node = dynamic_cast<T*>(Parent.AtQuarvo(i))) return node;
    return nullptr;
}

// The comparison is exact, letter case included, and the first child wins if two have the same
// caption.
TYOM_Elementar* ComChildByCaption(TYOM_Elementar& Parent, const QString& Caption)
{
    for (int i = 0; i < Parent.Count(); ++i)
        if (auto* node = dynamic_cast<TYOM_Elementar*>(Parent.AtQuarvo(i));
            node && node->GetUserClassName() == Caption)
            return node;
    return nullptr;
}

}  // namespace

// Selects a node for an outside caller, who describes it in the section Params of an INI text.
// ObjectType 0 selects a database or a project; 1 and 2 lead to an object or a measuring point, or
// to the query or folder that holds it. ParentNode names the level to start from. COMErrorCode
// becomes 6 for an unknown database or project, and 7 for a failure in the part for the types
// other than 0.
TYOM_Elementar* TYOMDB_Databases::COM_SelectObject(const QString& Params)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(Params);
    const QString section = QStringLiteral("Params");
    // A missing entry means true. A text other than "true", in whatever letter case, reads as
    // false, so "1" or "yes" switches the expansion off.
    const bool expand = ini.ReadString(section, QStringLiteral("Expand"), QStringLiteral("true"))
                            .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const qint32 objectType =
        StrToIntZero(ini.ReadString(section, QStringLiteral("ObjectType"), QStringLiteral("0")));
    const QString dbName = ini.ReadString(section, QStringLiteral("Database"), QString());
    TYOMDB_Database* dbNode = FindDatabaseByName(dbName);
    // This is the only way to select a database without opening it: the node is taken as it stands
    // and no login is used.
    if (objectType == 0 && !expand) {
        if (!dbNode) {
            COMErrorCode = 6;
            throw EQuarvoError::CreateResFmt(2465, {dbName});
        }
        ComSelect(*dbNode, false);
        return dbNode;
    }
    // Throws for an unknown name, so dbNode is not null from here on. The call also expands the
    // node, which opens the database and creates the folders searched below.
    dbNode = COM_OpenDatabase(dbName, ini.ReadString(section, QStringLiteral("Username"), QString()),
                              ini.ReadString(section, QStringLiteral("Password"), QString()));
    const QString objectID = ini.ReadString(section, QStringLiteral("ObjectID"), QString());
    const QString parentNode = ini.ReadString(section, QStringLiteral("ParentNode"), QString());
    const QString queryName = ini.ReadString(section, QStringLiteral("Query"), QString());
    const QString prjID = TQuarvoInvid::ProjectOf(objectID);
    const qint32 locID = TQuarvoInvid::LocationIDOf(objectID);
    // Both of these places need the project's node; the two database places leave project null.
    const bool projectPlace = parentNode.compare(QLatin1String("Project"), Qt::CaseInsensitive) == 0 ||
                              parentNode.compare(QLatin1String("ProjectQueries"), Qt::CaseInsensitive) == 0;
    TYOMDB_Project* project = nullptr;
    if (projectPlace) {
        try {
            // Throws for an unknown project instead of returning null. It also expands the project
            // node, and so creates the folders that are looked up below.
            project = dbNode->ProjektNeeded(prjID);
        } catch (...) {
            COMErrorCode = 6;
            throw;
        }
    }
    if (objectType == 0) {
        if (parentNode.compare(QLatin1String("Database"), Qt::CaseInsensitive) == 0) {
            ComSelect(*dbNode, false);
            return dbNode;
        }
        if (parentNode.compare(QLatin1String("Project"), Qt::CaseInsensitive) == 0 && project) {
            ComSelect(*project, false);
            return project;
        }
        throw EQuarvoError::CreateResFmt(3030, {parentNode});
    }
    try {
        if (objectType != 1 && objectType != 2)
            throw EQuarvoError::CreateResFmt(3030, {QString::number(objectType)});
        // Kind 1 works in the objects folder, kind 2 in the measuring-points folder.
        const bool mesPoints = objectType == 2;
        // The node whose direct children are searched: the project for the two project places,
        // else the database.
        TYOM_Elementar* owner = project ? static_cast<TYOM_Elementar*>(project) : dbNode;
        // Null if the folder is not there. That is an error only for the places that need it,
        // which ask through needContainer.
        TYOM_Elementar* container = nullptr;
        if (mesPoints)
            container = ChildOfType<TYOMDB_MesPoints>(*owner);
        else
            container = project ? project->GetLocationsNode() : dbNode->GetLocationsNode();
        // The last step, from the query node to the target. With a locID of -1 the query itself is
        // the target. Else the query is expanded before the object is looked up in it, and a
        // missing object throws.
        const auto selectItem = [&](TYOM_Elementar& QueryNode) -> TYOM_Elementar* {
            if (locID == -1) {
                ComSelect(QueryNode, false);
                return &QueryNode;
            }
            QueryNode.TreeViewUI_ExpandNode(false);
            TYOM_Elementar* item = nullptr;
            if (mesPoints) {
                auto* queryNode = dynamic_cast<TYOMDB_MesQuery*>(&QueryNode);
                item = queryNode ? queryNode->GetMesPointNode(objectID) : nullptr;
                if (!item) throw EQuarvoError::CreateResFmt(7676, {objectID});
            } else {
                auto* queryNode = dynamic_cast<TYOMDB_ObjectQuery*>(&QueryNode);
                item = queryNode ? queryNode->GetLocationNode(prjID, locID) : nullptr;
                if (!item) throw EQuarvoError::CreateResFmt(2467, {locID});
            }
            ComSelect(*item, expand);
            return item;
        };
        // Checked only when called, so that a query named directly below the project or the
        // database is found even without the folder.
        const auto needContainer = [&]() -> TYOM_Elementar& {
            if (!container) throw EQuarvoError::CreateResFmt(3030, {GetResString(mesPoints ? 2379 : 2330)});
            return *container;
        };
        // Stands in when the caller names no query: for objects the query with the empty
        // descriptor, for measuring points the one of their type. Both callers expand the folder
        // before they ask.
        const auto defaultQuery = [&](TYOM_Elementar& Container) -> TYOM_Elementar& {
            if (mesPoints) {
                // The query of the investigation type the ID names.
                const QString invType = TQuarvoInvid::InvTypeOf(objectID);
                auto* folder = dynamic_cast<TYOMDB_MesPoints*>(&Container);
                TYOMDB_MesQuery* query = folder ? folder->GetDescMesQuery(invType) : nullptr;
                if (!query) throw EQuarvoError::CreateResFmt(3030, {invType});
                return *query;
            }
            auto* folder = dynamic_cast<TYOMDB_Objects*>(&Container);
            TYOMDB_ObjectQuery* all = folder ? folder->GetDescLocQuery(QString()) : nullptr;
            if (!all) throw EQuarvoError::CreateResFmt(3030, {GetResString(2316)});
            return *all;
        };
        const auto namedQuery = [&](TYOM_Elementar& Parent) -> TYOM_Elementar& {
            TYOM_Elementar* found = ComChildByCaption(Parent, queryName);
            if (!found) throw EQuarvoError::CreateResFmt(3030, {queryName});
            return *found;
        };
        const QString place = parentNode.toLower();
        // Here a named query is looked for directly below the project, for ProjectQueries inside
        // the folder. Example: ObjectType 1, ParentNode Project, no Query and an ID with location
        // 17 expands the folder, takes its default query, expands that one and selects the node of
        // object 17.
        if (place == QLatin1String("project")) {
            if (!queryName.isEmpty()) return selectItem(namedQuery(*owner));
            TYOM_Elementar& c = needContainer();
            if (locID == -1) {
                ComSelect(c, false);
                return &c;
            }
            c.TreeViewUI_ExpandNode(false);
            return selectItem(defaultQuery(c));
        }
        if (place == QLatin1String("projectqueries")) {
            TYOM_Elementar& c = needContainer();
            c.TreeViewUI_ExpandNode(false);
            return selectItem(queryName.isEmpty() ? defaultQuery(c) : namedQuery(c));
        }
        // Without a query name the folder itself is selected and the object ID plays no part. The
        // same holds for DatabaseQueries: the database places do not use a default query.
        if (place == QLatin1String("database")) {
            if (!queryName.isEmpty()) return selectItem(namedQuery(*dbNode));
            TYOM_Elementar& c = needContainer();
            if (expand) c.TreeViewUI_ExpandNode(false);
            ComSelect(c, false);
            return &c;
        }
        if (place == QLatin1String("databasequeries")) {
            TYOM_Elementar& c = needContainer();
            if (queryName.isEmpty()) {
                ComSelect(c, false);
                return &c;
            }
            c.TreeViewUI_ExpandNode(false);
            return selectItem(namedQuery(c));
        }
        throw EQuarvoError::CreateResFmt(3030, {parentNode});
    } catch (...) {
        // Set for each failure in this part, an unknown ParentNode included; the exception itself
        // goes on unchanged.
        COMErrorCode = 7;
        throw;
    }
}
