// The database's query service: the stored queries and groups of the table
// SYS_PRJDEFS (the database-wide list and a project's, their rows read,
// loaded, written, added and copied), registered with the database layer at
// start-up (RegisterQuarvoQueryDatabaseServices). Every value is bound;
// OBJ_DATA travels as a blob; each write is one unit of work.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"

#define QUARVO_QUERIES_SEAM_OVERRIDE(Result, Name, Params, Args)                                             \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override;

class TQuarvoQueryDatabaseServices final : public IQuarvoQueryServices {
public:
    // A TYClass_PrjDefItems of the pool "DBDEF", loaded when the database is open.
    QuarvoPtr<TY_Quarvo> CreateQueryPool(TYClass_Database& Database) override;
    // A TYClass_YQQuery.
    QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database& Database, const QByteArray& Stream) override;
    // A TYClass_PrjDefItems of the project's pool, loaded.
    QuarvoPtr<TY_Quarvo> CreateProjectQueries(TYClass_Database& Database,
                                              TYClass_DatabaseProject& Project) override;
    // QUERY_LoadInfo: the rows of the pool (PRJ_ID), ordered by OBJ_NAME;
    // Condition, when given, is program text of the caller, put in
    // parentheses. A row whose OBJ_DATA cannot be read becomes an item
    // without query (QUERY_LoadData then reports it).
    // QUERY_LoadData: 2343 on any failure; another stream identifier is not
    // loaded and the item keeps its query.
    // QUERY_HandleData (tecmd_insert, tecmd_update, tecmd_delete): 2344,
    // 2345, 2349; a delete frees the item.
    // QUERY_AddQuery: the ID from QUERY_GetFirstFreeID (2347 when none),
    // 2346 when the insert fails (the item is removed again).
    // QUERY_CopyDEFs: the query and group rows of the source's pool into
    // this database's pool under new IDs, in one unit of work.
    // QUERY_CheckAddGroupLocationObject: false when the location is there.
    // QUERY_GetYOMName: "All objects" for that query and its replacement,
    // the display name of the object type or investigation type of a
    // generated query, else the item's name.
    // QUERY_AddYOMDatabaseQueries: whether the database has object types.
    // QUERY_HasNodeQueries: a readable system query (QuarvoSystemQueries) of
    // kind system-execute for that place whose conditions hold here.
    // QUERY_CanAddQueryToYOM: the same for one query, its result type among
    // the bits of ResultTypes; under a location or measuring point its
    // "LOCTYPE=" node conditions, when it has any, must name the object type.
    // QUERY_FindReplaceDefaultQuery: a copy of the system query that stands
    // in for the default query of that name and may be shown with the
    // project's queries, its name translated when it is a resource number;
    // the service keeps the copy until the next call.
    // QUERY_Execute: the object manager's run of the query
    // (TYClass_YQYOMQuery); the unit system's GUID names it.
    // UNIQUE_BuildQueriesForRegisteredMainTables: per virtual-project
    // setting with a project field whose object type the database has, one
    // location query over that type's prefixed main table, named after the
    // type, its condition the project field equal to the project name.
    QUARVO_QUERY_SEAMS(QUARVO_QUERIES_SEAM_OVERRIDE)
    // Frees the kept replacement copy.
    void ClearCache() { FReplacement.reset(); }

private:
    QuarvoPtr<TYClass_YQQuery> FReplacement;
};

class TYClass_PrjDefItems;

// The database-wide query definitions (pool "DBDEF"), made by this service
// on first use; null while the service is not registered.
TYClass_PrjDefItems* DatabaseQueriesOf(TYClass_Database& Database);
// The query definitions of an opened project (made by CreateProjectQueries);
// null before the project is opened.
TYClass_PrjDefItems* ProjectQueriesOf(const TYClass_DatabaseProject& Project);

void RegisterQuarvoQueryDatabaseServices();
void UnregisterQuarvoQueryDatabaseServices();

// ---- Typed access to the query operations --------------------------------------------------
// The only way to these operations: each with its typed arguments, carried
// out by the registered query service (internal error 11 naming it while
// none is registered). What each does: the service's comments above.
class TYClass_PrjDefItem;
class TYClass_ProjectParams;
class TYClass_UnitSystem;

void QUERY_Execute(TYClass_Database& Database, TYClass_YQQuery* Query, TYClass_ProjectParams* ProjectParams,
                   quint32 ParamSourceOptions, TYClass_UnitSystem* UnitSystem,
                   quint32 ValueConversionOptions);
bool QUERY_CanAddQueryToYOM(TYClass_Database& Database, TYClass_YQQuery* Query, qint32 Place,
                            const QString& Condition, quint32 ResultTypes);
TYClass_YQQuery* QUERY_FindReplaceDefaultQuery(TYClass_Database& Database, quint32 ResultTypes,
                                               const QString& Name);
TYClass_PrjDefItem* QUERY_AddQuery(TYClass_Database& Database, TYClass_YQQuery* Query, const QString& Pool,
                                   TYClass_PrjDefItems* Destination);
TYClass_PrjDefItem* QUERY_AddQuery(TYClass_Database& Database, qint32 ExecuteType, qint32 ResultType,
                                   TYClass_PrjDefItems* Destination, const QString& Pool,
                                   const QString& Name);
TYClass_PrjDefItem* QUERY_AddDatabaseQuery(TYClass_Database& Database, qint32 ExecuteType, qint32 ResultType,
                                           const QString& Name);
void QUERY_LoadInfo(TYClass_Database& Database, const QString& Pool, const QString& Condition,
                    TYClass_PrjDefItems* Items);
void QUERY_LoadData(TYClass_Database& Database, const QString& Pool, TYClass_PrjDefItem* Item,
                    const QString& StreamIdentifier);
void QUERY_HandleData(TYClass_Database& Database, qint32 Command, const QString& Pool,
                      TYClass_PrjDefItems* Items, TYClass_PrjDefItem* Item);
QString QUERY_GetYOMName(TYClass_Database& Database, TYClass_PrjDefItem* Item);
bool QUERY_CheckAddGroupLocationObject(TYClass_Database& Database, TYClass_YQQuery* GroupQuery,
                                       const QString& ProjectID, const QString& ClassName, qint32 ObjectID);
// Queries: the list the location queries (TYClass_YQQuery) are added to.
void UNIQUE_BuildQueriesForRegisteredMainTables(TYClass_Database& Database, const QString& ProjectName,
                                                TY_Quarvo* Queries);
