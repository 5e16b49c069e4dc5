/*
 * Stores object queries as rows of a database's PRJDEFS table, where PRJ_ID names the pool a row
 * belongs to, and picks the system queries that fit a place in the object manager. A pool is read
 * into a list of definition items, each holding its row values and, where readable, the query from
 * the OBJ_DATA blob. Changes are written inside a unit of work, and the list in memory is brought
 * in line with the outcome. The free functions at the end look up the registered service on every
 * call and cast between the query classes and TY_Quarvo. State kept between calls is the
 * registered pointer and the last replacement query.
 */
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"

namespace {

// Remembers which object was registered here, so that unregistering can tell it from a service
// somebody else installed afterwards. It points to a static object and is never deleted.
TQuarvoQueryDatabaseServices* GRegisteredQueryServices = nullptr;

// Pool of the queries that belong to the database as a whole. The queries of a project use the
// same table with the project's ID as their pool.
const QString YQDatabasePool = QStringLiteral("DBDEF");

// Callers take the link before they change a list or an item, so a database without a connection
// object raises here while everything in memory is still as it was.
TYDOBASDatabase& YQLink(TYClass_Database& Database)
{
    if (!Database.YDODatabase()) throw EYdoInternalError(YDO_IE_NoConnectionObject, Database.DatabaseName());
    return *Database.YDODatabase();
}

// The name is made for the given database. When rows are copied between two databases, each
// statement therefore has to ask with the database it runs on.
QString YQDefsTable(const TYClass_Database& Database)
{
    return Database.SQL_GetTableName(QStringLiteral("PRJDEFS"));
}

// The service methods receive plain TY_Quarvo pointers, so the class is checked here. An object
// that is no list of definitions ends in error 2000 with the operation's name, and callers can use
// the reference without a check of their own.
TYClass_PrjDefItems& YQItems(TY_Quarvo* Items, const char* Operation)
{
    auto* items = QuarvoCast<TYClass_PrjDefItems>(Items);
    if (!items)
        throw EQuarvoError::CreateStrFmt(2000, QStringLiteral("%s: no list of query definitions."),
                                         {QString::fromLatin1(Operation)});
    return *items;
}

// Same check for a single definition. The methods call it before their try blocks, because the
// handlers there need a valid item for the message.
TYClass_PrjDefItem& YQItem(TY_Quarvo* Item, const char* Operation)
{
    auto* item = QuarvoCast<TYClass_PrjDefItem>(Item);
    if (!item)
        throw EQuarvoError::CreateStrFmt(2000, QStringLiteral("%s: no query definition."),
                                         {QString::fromLatin1(Operation)});
    return *item;
}

// Call it only inside a catch block: it wraps the exception being handled, and outside a handler
// there is none. The item supplies name, kind and ID for the message, so it must still exist at
// that point. As it never returns, callers need no return value after it.
[[noreturn]] void YQReRaise(quint16 ResID, const TYClass_PrjDefItem& Item)
{
    ReRaiseQuarvoErrorRes(std::current_exception(), 2, ResID,
                          {Item.Obj_Name(), Item.Obj_Desc(), qint32(Item.Obj_Ident())});
}

// A system-execute query configured for that place of the object manager.
bool YQIsSysExecuteAt(const TYClass_YQQuery& Query, qint32 Place)
{
    // The type is compared first, so the system-execute part of the configuration is only asked
    // for on queries of that type.
    return Query.QueryType() == yqyqt_SysExecute &&
           qint32(Query.QueryConfig()->ConfigSysExecute()->ParentNodeType()) == Place;
}

bool YQConfigHolds(const TYClass_Database& Database, const TYClass_YQQuery& Query)
{
    return Database.INFO_CheckConfigConditions(Query.QueryConfig()->QueryConditions()->Strings());
}

// A text that is a number names a string resource.
QString YQResourceOrText(const QString& Text)
{
    // The whole trimmed text has to be an unsigned number: " 2341 " gives the string of resource
    // 2341, while "Wells 2" or an empty text fails the conversion and comes back unchanged.
    bool number = false;
    const uint id = Text.trimmed().toUInt(&number);
    return number ? GetResString(id) : Text;
}

// The identifier of a stream's file header, empty when it has none.
QString YQStreamIdentifier(const QByteArray& Bytes)
{
    // The first two bytes are skipped, the next two hold the length in the machine's byte order,
    // and the text starts at byte 4. With a length of 8 the stream needs at least 12 bytes. Both
    // size checks are needed, the first before the length is read and the second before the text
    // is. The length is copied because the bytes need not be aligned for a quint16.
    if (Bytes.size() < 4) return QString();
    quint16 len = 0;
    std::memcpy(&len, Bytes.constData() + 2, 2);
    if (Bytes.size() < 4 + qsizetype(len)) return QString();
    return QString::fromLatin1(Bytes.constData() + 4, len);
}

// Only the group and measurement values are told apart. Any other execute type counts as a query
// and any other result type as locations, so a group with location results becomes LOCGROUP.
// QUERY_AddQuery narrows its types by the same rule, which keeps the stored kind and the query in
// agreement.
QString YQKind(qint32 ExecuteType, qint32 ResultType)
{
    const bool group = ExecuteType == yqqet_group;
    if (ResultType == yqqrt_mes) return group ? QStringLiteral("MESGROUP") : QStringLiteral("MESQUERY");
    return group ? QStringLiteral("LOCGROUP") : QStringLiteral("LOCQUERY");
}

// The row of the item, and its query in OBJ_DATA when it has one.
void YQInsertRow(TYClass_Database& Database, const QString& Pool, const TYClass_PrjDefItem& Item)
{
    TYDOBASDatabase& link = YQLink(Database);
    // An item without an owner is stored under the object owner of the connection. The name is cut
    // to 30 characters for the row only; the item itself is not changed.
    const QString owner = Item.Obj_Owner().isEmpty() ? link.YDO_GetObjOwner() : Item.Obj_Owner();
    link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER) "
                                   "VALUES (:PRJ_ID, :OBJ_ID, :OBJ_DESC, :OBJ_NAME, :OBJ_OPT, :OBJ_OWNER)")
                        .arg(YQDefsTable(Database)),
                    {{QStringLiteral("PRJ_ID"), Pool},
                     {QStringLiteral("OBJ_ID"), Item.Obj_Ident()},
                     {QStringLiteral("OBJ_DESC"), Item.Obj_Desc()},
                     {QStringLiteral("OBJ_NAME"), Item.Obj_Name()},
                     {QStringLiteral("OBJ_OPT"), Item.Obj_Opt()},
                     {QStringLiteral("OBJ_OWNER"), owner.left(30)}});
}

// Writes into a row found by OBJ_ID, so for a new item YQInsertRow has to run first. An item
// without a query returns at once, which on an update leaves the stored OBJ_DATA as it is.
void YQPutData(TYClass_Database& Database, const TYClass_PrjDefItem& Item)
{
    if (!Item.Obj_Data()) return;
    TQuarvoStream stream;
    Item.Obj_Data()->SaveQuarvoClassToStream(stream);
    YQLink(Database).YDO_PutBlobData(YQDefsTable(Database), QStringLiteral("OBJ_DATA"),
                                     QStringLiteral("OBJ_ID = :OBJ_ID"),
                                     {{QStringLiteral("OBJ_ID"), Item.Obj_Ident()}}, stream);
}

// Adds the item to Destination, inserts its row and gives it back; a
// failing insert takes the item out again and raises 2346.
TYClass_PrjDefItem* YQAddStoredItem(TYClass_Database& Database, TYClass_PrjDefItems& Destination,
                                    const QString& Pool, const QString& Kind, const QString& Name,
                                    const TYClass_YQQuery& Query)
{
    TYDOBASDatabase& link = YQLink(Database);
    // Opened before the ID is fetched, so that finding a free ID and using it for the insert
    // belong to one unit of work.
    TYDOUnitOfWork work(link);
    qint32 id = 0;
    // Fetching the ID has its own handler and message 2347. Nothing has been added to Destination
    // yet, so nothing has to be taken back.
    try {
        id = Database.QUERY_GetFirstFreeID();
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 2347);
    }
    // The item joins the list before its row exists, which is why the handler below has to remove
    // it again.
    TYClass_PrjDefItem* item = Destination.AddItem();
    item->SetObj_Ident(id);
    item->SetObj_Desc(Kind);
    item->SetObj_Name(Name);
    item->InitializeQuery(&Query);
    try {
        YQInsertRow(Database, Pool, *item);
        YQPutData(Database, *item);
        // Commit is the last step inside the try, so a failing commit also takes the item out of
        // the list.
        work.Commit();
    } catch (...) {
        // Name and kind are copied out first: AtFree destroys the item, and the message still
        // needs both. The ID is a local and needs no copy.
        const int at = Destination.IndexOf(item);
        const QString name = item->Obj_Name();
        const QString kind = item->Obj_Desc();
        if (at >= 0) Destination.AtFree(at);
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 2346, {name, kind, id});
    }
    return item;
}

QuarvoPtr<TYClass_PrjDefItems> YQLoadedItems(TQuarvoQueryDatabaseServices& Services,
                                             TYClass_Database& Database, const QString& Pool)
{
    QuarvoPtr<TYClass_PrjDefItems> items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    // Reading needs a connection, so a closed database gives an empty list instead of an error.
    if (Database.IsOpen()) Services.QUERY_LoadInfo(Database, Pool, QString(), items.get());
    return items;
}

}  // namespace

// ---- Factories ---------------------------------------------------------------------------------

QuarvoPtr<TY_Quarvo> TQuarvoQueryDatabaseServices::CreateQueryPool(TYClass_Database& Database)
{
    return YQLoadedItems(*this, Database, YQDatabasePool);
}

// Builds a query from bytes the caller already holds. A stream that can't be read raises to the
// caller, unlike in QUERY_LoadInfo, which goes on with the next row.
QuarvoPtr<TY_Quarvo> TQuarvoQueryDatabaseServices::LoadObjectQuery(TYClass_Database& Database,
                                                                   const QByteArray& Stream)
{
    Q_UNUSED(Database);
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TQuarvoStream s(Stream);
    query->LoadQuarvoClassFromStream(s);
    return query;
}

QuarvoPtr<TY_Quarvo> TQuarvoQueryDatabaseServices::CreateProjectQueries(TYClass_Database& Database,
                                                                        TYClass_DatabaseProject& Project)
{
    // The project's ID is its pool name, so this reads only the rows stored for that project.
    return YQLoadedItems(*this, Database, Project.GetProjectParams()->PrjID());
}

// ---- Rows of SYS_PRJDEFS -----------------------------------------------------------------------

void TQuarvoQueryDatabaseServices::QUERY_LoadInfo(TYClass_Database& Database, const QString& Pool,
                                                  const QString& Condition, TY_Quarvo* Items)
{
    // Rows are appended and the list is not emptied first, so loading the same pool twice into one
    // list gives every item twice.
    TYClass_PrjDefItems& items = YQItems(Items, "QUERY_LoadInfo");
    TYDOBASDatabase& link = YQLink(Database);
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The stored structure gives OBJ_DATA its blob type whatever the system reports.
    Database.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("PRJDEFS"), table.get());
    QString sql = QStringLiteral("SELECT OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER, OBJ_DATA FROM %1 "
                                 "WHERE PRJ_ID = :PRJ_ID")
                      .arg(YQDefsTable(Database));
    // Condition is SQL text, not a value, and goes into the statement as it stands. The brackets
    // keep it together: with "A OR B" the AND would otherwise bind only to A, and rows of other
    // pools matching B would come along.
    if (!Condition.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + Condition + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY OBJ_NAME");
    link.ReadTableContent(sql, {{QStringLiteral("PRJ_ID"), Pool}}, *table, 0);
    // The positions are the same for every record, so they are looked up once before the loop.
    const int id = table->FindFieldIndex(QStringLiteral("OBJ_ID"));
    const int desc = table->FindFieldIndex(QStringLiteral("OBJ_DESC"));
    const int name = table->FindFieldIndex(QStringLiteral("OBJ_NAME"));
    const int opt = table->FindFieldIndex(QStringLiteral("OBJ_OPT"));
    const int owner = table->FindFieldIndex(QStringLiteral("OBJ_OWNER"));
    const int data = table->FindFieldIndex(QStringLiteral("OBJ_DATA"));
    for (int r = 0; r < table->RecordCount(); ++r) {
        TYClass_PrjDefItem* item = items.AddItem();
        item->SetObj_Ident(table->GetRecordFieldData(r, id).toInt());
        item->SetObj_Desc(table->GetRecordFieldData(r, desc));
        item->SetObj_Name(table->GetRecordFieldData(r, name));
        item->SetObj_Opt(table->GetRecordFieldData(r, opt).toInt());
        item->SetObj_Owner(table->GetRecordFieldData(r, owner));
        // Layer query executions are listed with their row values only; their data is not read as
        // an object query.
        if (item->IsLayerQueryExecution()) continue;
        // Blobs travel in records one byte per character.
        const QByteArray bytes = table->GetRecordFieldData(r, data).toLatin1();
        // A row without data is a valid entry and stays in the list without a query.
        if (bytes.isEmpty()) continue;
        // Only platform errors are caught. Any other exception ends the loading, and the items
        // added so far remain in the list.
        try {
            TQuarvoStream s(bytes);
            QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
            query->LoadQuarvoClassFromStream(s);
            item->InitializeQuery(query.get());
        } catch (const EPlatformError&) {
            // Listed without a query, so that the others still open and this
            // one can be deleted; loading it reports the damage (2343).
        }
    }
}

// Loads the query of one listed item again from its row. Failures of any kind are raised as 2343
// with the item's name, kind and ID.
void TQuarvoQueryDatabaseServices::QUERY_LoadData(TYClass_Database& Database, const QString& Pool,
                                                  TY_Quarvo* Item, const QString& StreamIdentifier)
{
    TYClass_PrjDefItem& item = YQItem(Item, "QUERY_LoadData");
    try {
        TQuarvoStream stream;
        YQLink(Database).YDO_GetBlobData(
            QStringLiteral("SELECT OBJ_DATA FROM %1 WHERE PRJ_ID = :PRJ_ID AND OBJ_ID = :OBJ_ID")
                .arg(YQDefsTable(Database)),
            {{QStringLiteral("PRJ_ID"), Pool}, {QStringLiteral("OBJ_ID"), item.Obj_Ident()}}, stream);
        // An empty identifier stands for the usual query stream. A caller that expects another
        // kind of stream names it.
        const QString wanted =
            StreamIdentifier.isEmpty() ? QString::fromLatin1(YQQueryStreamID) : StreamIdentifier;
        // Data of another kind is no error: the item is left as it was and the caller gets no sign
        // of it. A row without data ends here too, as its identifier is empty and differs from the
        // one wanted.
        if (YQStreamIdentifier(stream.Bytes()) != wanted) return;
        // The header was only looked at in the bytes. The query reads its own header, so the
        // stream has to start at 0 again.
        stream.SetPosition(0);
        item.LoadQueryStream(stream);
    } catch (...) {
        YQReRaise(2343, item);
    }
}

// Carries out one insert, update or delete, each in its own unit of work and with its own message.
// Pool is used by insert alone and Items by delete alone; update and delete find the row by its
// ID.
void TQuarvoQueryDatabaseServices::QUERY_HandleData(TYClass_Database& Database, qint32 Command,
                                                    const QString& Pool, TY_Quarvo* Items, TY_Quarvo* Item)
{
    TYClass_PrjDefItem& item = YQItem(Item, "QUERY_HandleData");
    TYDOBASDatabase& link = YQLink(Database);
    switch (Command) {
    // The item must already carry its ID, since none is fetched here. The list is not touched
    // either: a caller that made the item itself also has to add it.
    case tecmd_insert:
        try {
            TYDOUnitOfWork work(link);
            YQInsertRow(Database, Pool, item);
            YQPutData(Database, item);
            work.Commit();
        } catch (...) {
            YQReRaise(2344, item);
        }
        return;
    case tecmd_update:
        try {
            TYDOUnitOfWork work(link);
            // Pool and owner are not among the columns set, so an update neither moves a query to
            // another pool nor changes who owns it.
            link.ExecuteSQL(QStringLiteral("UPDATE %1 SET OBJ_DESC = :OBJ_DESC, OBJ_NAME = :OBJ_NAME, "
                                           "OBJ_OPT = :OBJ_OPT WHERE OBJ_ID = :OBJ_ID")
                                .arg(YQDefsTable(Database)),
                            {{QStringLiteral("OBJ_ID"), item.Obj_Ident()},
                             {QStringLiteral("OBJ_DESC"), item.Obj_Desc()},
                             {QStringLiteral("OBJ_NAME"), item.Obj_Name()},
                             {QStringLiteral("OBJ_OPT"), item.Obj_Opt()}});
            YQPutData(Database, item);
            work.Commit();
        } catch (...) {
            YQReRaise(2345, item);
        }
        return;
    case tecmd_delete:
        try {
            TYDOUnitOfWork work(link);
            link.ExecuteSQL(
                QStringLiteral("DELETE FROM %1 WHERE OBJ_ID = :OBJ_ID").arg(YQDefsTable(Database)),
                {{QStringLiteral("OBJ_ID"), item.Obj_Ident()}});
            work.Commit();
        } catch (...) {
            YQReRaise(2349, item);
        }
        // Done only after the commit, so a failed delete leaves the item listed. When the item is
        // found in the list it is freed here and the caller's Item pointer must not be used again.
        // Without a list, or when the item is not in it, the item stays with the caller.
        if (auto* items = QuarvoCast<TYClass_PrjDefItems>(Items)) {
            const int at = items->IndexOf(&item);
            if (at >= 0) items->AtFree(at);
        }
        return;
    default:
        throw EQuarvoError::CreateStrFmt(2000, QStringLiteral("QUERY_HandleData: unknown command %d."),
                                         {Command});
    }
}

// Stores an existing query as a new row. Kind and name are taken from the query, so they have to
// be set before the call. An object that is no query gives nullptr, while a Destination that is no
// list raises 2000.
TY_Quarvo* TQuarvoQueryDatabaseServices::QUERY_AddQuery(TYClass_Database& Database, TY_Quarvo* Query,
                                                        const QString& Pool, TY_Quarvo* Destination)
{
    auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    if (!query) return nullptr;
    return YQAddStoredItem(Database, YQItems(Destination, "QUERY_AddQuery"), Pool,
                           YQKind(query->QueryExecuteType(), query->QueryResultType()), query->QueryName(),
                           *query);
}

// Makes a new query of the wanted types and stores it. Types other than group and measurement are
// narrowed to an SQL select and to locations, so the query never holds a value YQKind would read
// differently.
TY_Quarvo* TQuarvoQueryDatabaseServices::QUERY_AddQuery(TYClass_Database& Database, qint32 ExecuteType,
                                                        qint32 ResultType, TY_Quarvo* Destination,
                                                        const QString& Pool, const QString& Name)
{
    TYClass_PrjDefItems& items = YQItems(Destination, "QUERY_AddQuery");
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryExecuteType(ExecuteType == yqqet_group ? yqqet_group : yqqet_sqlselect);
    query->SetQueryResultType(ResultType == yqqrt_mes ? yqqrt_mes : yqqrt_loc);
    // Without a name the query gets a standard text, resource 2350 for a group and 2341 otherwise.
    // A measurement group without a name is thus stored as MESGROUP under text 2350.
    const QString name =
        !Name.isEmpty() ? Name : GetResString(query->QueryExecuteType() == yqqet_group ? 2350 : 2341);
    query->SetQueryName(name);
    return YQAddStoredItem(Database, items, Pool, YQKind(ExecuteType, ResultType), name, *query);
}

TY_Quarvo* TQuarvoQueryDatabaseServices::QUERY_AddDatabaseQuery(TYClass_Database& Database,
                                                                qint32 ExecuteType, qint32 ResultType,
                                                                const QString& Name)
{
    // The new item goes into the database's own list, which must belong to the same pool the row
    // is written to. Otherwise the list and a later reload would differ.
    return QUERY_AddQuery(Database, ExecuteType, ResultType, Database.DatabaseQueries(), YQDatabasePool,
                          Name);
}

// Copies the rows of a pool from Source into a pool of Database, leaving out layer query
// executions. Only the tables are involved: a list already loaded for the target does not show the
// new rows until it is loaded again.
void TQuarvoQueryDatabaseServices::QUERY_CopyDEFs(TYClass_Database& Database, TYClass_Database& Source,
                                                  const QString& SourcePool, const QString& Pool)
{
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    Source.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("PRJDEFS"), rows.get());
    // All rows are read before the first one is written, so the copy also ends when source and
    // target are the same pool. Ordering by OBJ_ID makes the new IDs get fetched in the order of
    // the old ones.
    YQLink(Source).ReadTableContent(
        QStringLiteral("SELECT OBJ_DESC, OBJ_NAME, OBJ_OPT, OBJ_OWNER, OBJ_DATA FROM %1 "
                       "WHERE PRJ_ID = :PRJ_ID AND OBJ_DESC <> :YLQ ORDER BY OBJ_ID")
            .arg(YQDefsTable(Source)),
        {{QStringLiteral("PRJ_ID"), SourcePool},
         {QStringLiteral("YLQ"), QString::fromLatin1(YQLayerQueryExecutionKind)}},
        *rows, 0);
    TYDOBASDatabase& link = YQLink(Database);
    // One unit of work spans all rows and is committed once after the loop. An error in any row
    // leaves before that commit, so the copy is never committed in part.
    TYDOUnitOfWork work(link);
    for (int r = 0; r < rows->RecordCount(); ++r) {
        // The item only carries the row values to YQInsertRow and to the error message; it belongs
        // to no list and ends with the loop step.
        auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
        // The old ID is not kept, because it may be taken in the target. It is fetched row by row,
        // after the previous row has been inserted.
        item->SetObj_Ident(Database.QUERY_GetFirstFreeID());
        item->SetObj_Desc(rows->GetRecordFieldData(r, rows->FindFieldIndex(QStringLiteral("OBJ_DESC"))));
        item->SetObj_Name(rows->GetRecordFieldData(r, rows->FindFieldIndex(QStringLiteral("OBJ_NAME"))));
        item->SetObj_Opt(
            rows->GetRecordFieldData(r, rows->FindFieldIndex(QStringLiteral("OBJ_OPT"))).toInt());
        item->SetObj_Owner(rows->GetRecordFieldData(r, rows->FindFieldIndex(QStringLiteral("OBJ_OWNER"))));
        try {
            YQInsertRow(Database, Pool, *item);
            const QByteArray bytes =
                rows->GetRecordFieldData(r, rows->FindFieldIndex(QStringLiteral("OBJ_DATA"))).toLatin1();
            // The bytes are passed on without being read as a query, so data that QUERY_LoadInfo
            // could not open is copied unchanged too.
            if (!bytes.isEmpty()) {
                TQuarvoStream stream(bytes);
                link.YDO_PutBlobData(YQDefsTable(Database), QStringLiteral("OBJ_DATA"),
                                     QStringLiteral("OBJ_ID = :OBJ_ID"),
                                     {{QStringLiteral("OBJ_ID"), item->Obj_Ident()}}, stream);
            }
        } catch (...) {
            YQReRaise(2344, *item);
        }
    }
    work.Commit();
}

void TQuarvoQueryDatabaseServices::QUERY_CopyDatabaseDEFs(TYClass_Database& Database,
                                                          TYClass_Database& Source,
                                                          TYClass_Database& Destination)
{
    Q_UNUSED(Database);
    // The target comes first in QUERY_CopyDEFs, the source second. Swapping them would copy the
    // other way without any error, as both have the same type.
    QUERY_CopyDEFs(Destination, Source, YQDatabasePool, YQDatabasePool);
}

// Finds the name to show for an item. Queries over all objects, one object type or one
// investigation type get the name from the resources or from the database's definitions; wherever
// that gives nothing, the stored item name is used.
QString TQuarvoQueryDatabaseServices::QUERY_GetYOMName(TYClass_Database& Database, TY_Quarvo* Item)
{
    const TYClass_PrjDefItem& item = YQItem(Item, "QUERY_GetYOMName");
    const TYClass_YQQuery* query = item.Obj_Data();
    if (!query) return item.Obj_Name();
    switch (query->QueryType()) {
    case yqyqt_AllObjects:
    case yqyqt_AllObjectsReplace: return GetResString(2316);
    case yqyqt_LocTypes:
        // The query's own descriptor wins over the one kept at the item. If the definitions or the
        // type can't be found, the switch is left and the item name is returned.
        if (const auto* defs = ObjectTypeDefinitionsOf(Database))
            if (const TYClass_ObjectType* type = defs->FindObjectType(
                    query->ObjectDescriptor.isEmpty() ? item.Obj_EnhDesc : query->ObjectDescriptor))
                return type->DisplayNameCLDefault();
        break;
    case yqyqt_InvTypes:
        if (const auto* d = MeasurementDescriptionOf(Database)) {
            const QString name = d->InvTypes()->GetInvTypeName(item.Obj_EnhDesc);
            if (!name.isEmpty()) return name;
        }
        break;
    default: break;
    }
    return item.Obj_Name();
}

// Adds one location to the result of a group query and returns true only when it was new. The
// change is made in the query object; no row is written here.
bool TQuarvoQueryDatabaseServices::QUERY_CheckAddGroupLocationObject(TYClass_Database& Database,
                                                                     TY_Quarvo* GroupQuery,
                                                                     const QString& ProjectID,
                                                                     const QString& ClassName,
                                                                     qint32 ObjectID)
{
    auto* query = QuarvoCast<TYClass_YQQuery>(GroupQuery);
    if (!query) return false;
    // Checked once here: the project ID and the number make the object ID.
    YQ_CheckProjectID(ProjectID);
    TYClass_YQResult* result = query->QueryResult();
    // Project and number together identify a location, so number 7 may occur once in each project.
    // Adding it a second time for the same project returns false and changes nothing.
    if (result->Objects()->FindLocationIndex(ProjectID, ObjectID) >= 0) return false;
    result->Objects()->AddLocationRow(ProjectID, ObjectID, ClassName, nullptr);
    // The project is entered with its first location only. Adding numbers 7 and 8 of one project
    // gives two rows but a single project entry, which also records the database the project comes
    // from.
    if (!result->Projects()->FindProjectParams(ProjectID)) {
        QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(ProjectID);
        params->SetPrjDatabaseName(Database.DatabaseName());
        result->Projects()->AddProjectParams(*params);
    }
    return true;
}

// ---- Not served yet ----------------------------------------------------------------------------

void TQuarvoQueryDatabaseServices::QUERY_Execute(TYClass_Database& Database, TY_Quarvo* Query,
                                                 TY_Quarvo* ProjectParams, quint32 ParamSourceOptions,
                                                 TY_Quarvo* UnitSystem, quint32 ValueConversionOptions)
{
    // An object that is no query is passed over without an error. Project parameters may be null,
    // and without a unit system an empty GUID is handed on.
    auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    if (!query) return;
    const auto* unitSystem = QuarvoCast<TYClass_UnitSystem>(UnitSystem);
    YQ_ExecuteQuery(Database, *query, QuarvoCast<TYClass_ProjectParams>(ProjectParams), ParamSourceOptions,
                    unitSystem ? unitSystem->GUID() : QString(), ValueConversionOptions);
}

// Tells whether a place has any system query at all. Result types and node conditions are not
// looked at, so true here does not mean that QUERY_CanAddQueryToYOM accepts a query for a
// particular node.
bool TQuarvoQueryDatabaseServices::QUERY_HasNodeQueries(TYClass_Database& Database, qint32 Place)
{
    const TYClass_YQSystemQueries* system = QuarvoSystemQueries();
    if (!system) return false;
    for (int i = 0; i < system->Count(); ++i) {
        const TYClass_YQSystemQuery* entry = system->SystemQueryAt(i);
        // Tested before the query of the entry is used, so an entry that failed to load is never
        // asked for its configuration.
        if (entry->HasLoadError()) continue;
        if (YQIsSysExecuteAt(*entry->YQQuery(), Place) && YQConfigHolds(Database, *entry->YQQuery()))
            return true;
    }
    return false;
}

bool TQuarvoQueryDatabaseServices::QUERY_CanAddQueryToYOM(TYClass_Database& Database, TY_Quarvo* Query,
                                                          qint32 Place, const QString& Condition,
                                                          quint32 ResultTypes)
{
    const auto* query = QuarvoCast<TYClass_YQQuery>(Query);
    if (!query) return false;
    // ResultTypes is a set of bits numbered by result type: type 1 needs bit value 2, type 2 needs
    // 4. A mask of 6 therefore accepts both types.
    if (!(ResultTypes & (1u << query->QueryResultType()))) return false;
    if (!YQIsSysExecuteAt(*query, Place) || !YQConfigHolds(Database, *query)) return false;
    // Node conditions count only at location and measuring-point nodes. Everywhere else Condition
    // is ignored.
    if (Place != yqqn_Location && Place != yqqn_Mespoint) return true;
    // The node conditions name the object types the query is shown under;
    // without such a line it is shown under every one.
    bool restricted = false;
    // Each line has the form name=value, compared without regard to case or surrounding spaces.
    // For Condition "BH" the line "loctype = bh" matches and returns true at once. With
    // "LOCTYPE=WL" as the only line, restricted is set and the result is false. Lines without "="
    // or with another name don't restrict anything.
    for (const QString& raw : query->QueryConfig()->ConfigSysExecute()->NodeConditions()->Strings()) {
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1StringView("LOCTYPE"), Qt::CaseInsensitive) != 0)
            continue;
        restricted = true;
        if (line.mid(eq + 1).trimmed().compare(Condition, Qt::CaseInsensitive) == 0) return true;
    }
    return !restricted;
}

// Looks for a system query that takes the place of the built-in query called Name. The first
// suitable one in list order wins, and nullptr means that the built-in query stays in use.
TY_Quarvo* TQuarvoQueryDatabaseServices::QUERY_FindReplaceDefaultQuery(TYClass_Database& Database,
                                                                       quint32 ResultTypes,
                                                                       const QString& Name)
{
    const TYClass_YQSystemQueries* system = QuarvoSystemQueries();
    if (!system) return nullptr;
    for (int i = 0; i < system->Count(); ++i) {
        const TYClass_YQSystemQuery* entry = system->SystemQueryAt(i);
        TYClass_YQQuery* q = entry->YQQuery();
        if (entry->HasLoadError() || !q->ReplaceDefaultQuarvoQuery()) continue;
        // The query's entry may be a resource number, so it is turned into text before the
        // comparison. Name has to be the displayed text, not the number.
        if (YQResourceOrText(q->DefaultQuarvoQueryName()).compare(Name, Qt::CaseInsensitive) != 0) continue;
        // The condition can be empty because this place does not look at node conditions.
        if (!QUERY_CanAddQueryToYOM(Database, q, yqqn_ProjectQueries, QString(), ResultTypes)) continue;
        // A copy with the name translated: the system query itself keeps what its file holds.
        FReplacement = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        FReplacement->AssignClass(q);
        FReplacement->AssignRuntime(q);
        FReplacement->SetQueryName(YQResourceOrText(q->QueryName()));
        return FReplacement.get();
    }
    return nullptr;
}

bool TQuarvoQueryDatabaseServices::QUERY_AddYOMDatabaseQueries(TYClass_Database& Database)
{
    // Without definitions, or with definitions that hold no object type, the answer is false.
    const auto* defs = ObjectTypeDefinitionsOf(Database);
    return defs && defs->HasObjectTypes();
}

// Adds one query to Queries for each virtual project setting that can be resolved, showing the
// locations of one object type that belong to ProjectName. Settings whose type or table can't be
// found are passed over without an error.
void TQuarvoQueryDatabaseServices::UNIQUE_BuildQueriesForRegisteredMainTables(TYClass_Database& Database,
                                                                              const QString& ProjectName,
                                                                              TY_Quarvo* Queries)
{
    if (!Queries) return;
    const auto* defs = ObjectTypeDefinitionsOf(Database);
    if (!defs || !Database.Settings()) return;
    const TYClass_VirtualProjectSettings* settings =
        Database.Settings()->VirtualProjectManagement()->VirtualProjectSettings();
    for (int i = 0; i < settings->Count(); ++i) {
        const TYClass_VirtualProjectSetting* setting = settings->Setting(i);
        // Without a project field the query would show every location.
        if (setting->ProjectField().trimmed().isEmpty()) continue;
        const TYClass_ObjectType* type = defs->FindObjectType(setting->OTDescriptor());
        if (!type) continue;
        // The structure is searched with the main flag first and without it only when that finds
        // nothing, so a main table has precedence over another one of kind 1.
        const TYClass_TableStructure* main = defs->FindObjectTypeCoreStructure(type->Descriptor(), 1, true);
        if (!main) main = defs->FindObjectTypeCoreStructure(type->Descriptor(), 1, false);
        if (!main) continue;
        // For the structure BHLOC the name is LOC_BHLOC. The connection adds its own prefix;
        // without a connection it becomes QUARVO_LOC_BHLOC. With the project field PRJ_ID the
        // condition is then set on QUARVO_LOC_BHLOC.PRJ_ID.
        const QString name = QStringLiteral("LOC_") + main->GetStructureDescriptor();
        const QString table = Database.YDODatabase() ? Database.YDODatabase()->YDO_GetPrefixTabName(name)
                                                     : QStringLiteral("QUARVO_") + name;
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryName(type->DisplayNameCLDefault());
        // The project name is a literal of the condition; it is bound when the query runs.
        query->InitSimpleLocQuery(table, table + QLatin1Char('.') + setting->ProjectField().trimmed(),
                                  QStringLiteral("=") + TYQ_SQLFragment::DefaultLiteral(ProjectName), true);
        // The list takes the query over; the local pointer must not be used after the move.
        Queries->Insert(std::move(query));
    }
}

// ---- Registration ------------------------------------------------------------------------------

void RegisterQuarvoQueryDatabaseServices()
{
    // Made on the first call and kept until the program ends, so registering again after an
    // unregister installs the same object.
    static TQuarvoQueryDatabaseServices services;
    GRegisteredQueryServices = &services;
    RegisterQuarvoDatabaseServices<IQuarvoQueryServices>(&services);
}

void UnregisterQuarvoQueryDatabaseServices()
{
    // Only the own registration is withdrawn. A service that was installed later by somebody else
    // stays in place.
    if (QuarvoDatabaseServices<IQuarvoQueryServices>() == GRegisteredQueryServices)
        RegisterQuarvoDatabaseServices<IQuarvoQueryServices>(nullptr);
    // The static object outlives the registration, so what it has cached must be dropped here and
    // not left to its destructor. The check covers a call without an earlier registration.
    if (GRegisteredQueryServices) GRegisteredQueryServices->ClearCache();
    GRegisteredQueryServices = nullptr;
}

// Gives the list in its real class, or null when the database holds no such list, so callers have
// to check the result.
TYClass_PrjDefItems* DatabaseQueriesOf(TYClass_Database& Database)
{
    return QuarvoCast<TYClass_PrjDefItems>(Database.DatabaseQueries());
}

// The same for the queries of a project. The list stays with the project.
TYClass_PrjDefItems* ProjectQueriesOf(const TYClass_DatabaseProject& Project)
{
    return QuarvoCast<TYClass_PrjDefItems>(Project.ProjectQueries());
}

// ---- Typed access ------------------------------------------------------------------------------

namespace {

// Looked up on each call and never stored, so the functions below follow a change of the
// registered service. The operation name is passed along with the lookup.
IQuarvoQueryServices& YQServices(const char* Operation)
{
    return RequireQuarvoDatabaseServices<IQuarvoQueryServices>(Operation);
}

}  // namespace

// The typed parameters let the compiler reject a wrong object, which the method behind it could
// only find out at run time by its casts.
void QUERY_Execute(TYClass_Database& Database, TYClass_YQQuery* Query, TYClass_ProjectParams* ProjectParams,
                   quint32 ParamSourceOptions, TYClass_UnitSystem* UnitSystem, quint32 ValueConversionOptions)
{
    YQServices("QUERY_Execute")
        .QUERY_Execute(Database, Query, ProjectParams, ParamSourceOptions, UnitSystem,
                       ValueConversionOptions);
}

bool QUERY_CanAddQueryToYOM(TYClass_Database& Database, TYClass_YQQuery* Query, qint32 Place,
                            const QString& Condition, quint32 ResultTypes)
{
    return YQServices("QUERY_CanAddQueryToYOM")
        .QUERY_CanAddQueryToYOM(Database, Query, Place, Condition, ResultTypes);
}

// The result is the service's own copy, with the short life described at the method.
TYClass_YQQuery* QUERY_FindReplaceDefaultQuery(TYClass_Database& Database, quint32 ResultTypes,
                                               const QString& Name)
{
    return QuarvoCast<TYClass_YQQuery>(YQServices("QUERY_FindReplaceDefaultQuery")
                                           .QUERY_FindReplaceDefaultQuery(Database, ResultTypes, Name));
}

// The item returned belongs to Destination and must not be freed by the caller. It is null when
// Query is null.
TYClass_PrjDefItem* QUERY_AddQuery(TYClass_Database& Database, TYClass_YQQuery* Query, const QString& Pool,
                                   TYClass_PrjDefItems* Destination)
{
    return QuarvoCast<TYClass_PrjDefItem>(
        YQServices("QUERY_AddQuery").QUERY_AddQuery(Database, Query, Pool, Destination));
}

// Told apart from the overload above by its two type numbers. It makes the query itself, so the
// caller passes none.
TYClass_PrjDefItem* QUERY_AddQuery(TYClass_Database& Database, qint32 ExecuteType, qint32 ResultType,
                                   TYClass_PrjDefItems* Destination, const QString& Pool, const QString& Name)
{
    return QuarvoCast<TYClass_PrjDefItem>(
        YQServices("QUERY_AddQuery")
            .QUERY_AddQuery(Database, ExecuteType, ResultType, Destination, Pool, Name));
}

TYClass_PrjDefItem* QUERY_AddDatabaseQuery(TYClass_Database& Database, qint32 ExecuteType, qint32 ResultType,
                                           const QString& Name)
{
    return QuarvoCast<TYClass_PrjDefItem>(
        YQServices("QUERY_AddDatabaseQuery").QUERY_AddDatabaseQuery(Database, ExecuteType, ResultType, Name));
}

void QUERY_LoadInfo(TYClass_Database& Database, const QString& Pool, const QString& Condition,
                    TYClass_PrjDefItems* Items)
{
    YQServices("QUERY_LoadInfo").QUERY_LoadInfo(Database, Pool, Condition, Items);
}

void QUERY_LoadData(TYClass_Database& Database, const QString& Pool, TYClass_PrjDefItem* Item,
                    const QString& StreamIdentifier)
{
    YQServices("QUERY_LoadData").QUERY_LoadData(Database, Pool, Item, StreamIdentifier);
}

// Command takes the tecmd_ values for insert, update and delete; any other raises error 2000.
void QUERY_HandleData(TYClass_Database& Database, qint32 Command, const QString& Pool,
                      TYClass_PrjDefItems* Items, TYClass_PrjDefItem* Item)
{
    YQServices("QUERY_HandleData").QUERY_HandleData(Database, Command, Pool, Items, Item);
}

QString QUERY_GetYOMName(TYClass_Database& Database, TYClass_PrjDefItem* Item)
{
    return YQServices("QUERY_GetYOMName").QUERY_GetYOMName(Database, Item);
}

bool QUERY_CheckAddGroupLocationObject(TYClass_Database& Database, TYClass_YQQuery* GroupQuery,
                                       const QString& ProjectID, const QString& ClassName, qint32 ObjectID)
{
    return YQServices("QUERY_CheckAddGroupLocationObject")
        .QUERY_CheckAddGroupLocationObject(Database, GroupQuery, ProjectID, ClassName, ObjectID);
}

// Queries keeps its general class here, since the method only inserts into it and needs no list of
// definitions.
void UNIQUE_BuildQueriesForRegisteredMainTables(TYClass_Database& Database, const QString& ProjectName,
                                                TY_Quarvo* Queries)
{
    YQServices("UNIQUE_BuildQueriesForRegisteredMainTables")
        .UNIQUE_BuildQueriesForRegisteredMainTables(Database, ProjectName, Queries);
}
