// The result tables of the layer queries: made from their built-in
// structures, the executed runs read and deleted, a location's result layers
// added to its layer table.
#include "data/database/TYClass_Database.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"

namespace {

struct TLayerQueryTable {
    const char* Descriptor;
    const char* TableName;
};

// The order of the deletes too: the run's head row goes first, so that a
// run is never left listed without its results.
constexpr TLayerQueryTable kLayerQueryTables[] = {
    {"YLQEXEC", "YLQ_EXECUTE"},
    {"YLQDESC", "YLQ_RESDESC"},
    {"YLQLAYER", "YLQ_LAYER"},
};

}  // namespace

void TYClass_Database::LAYERQUERIES_PrepareTables()
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    TYDO_DDLCommandSet commands;
    for (const TLayerQueryTable& table : kLayerQueryTables) {
        const QString descriptor = QString::fromLatin1(table.Descriptor);
        QuarvoPtr<TYClass_TableStructure> structure = DatabaseSystemStructure(descriptor);
        if (!structure) throw EYdoInternalError(YDO_IE_UnknownStructure, descriptor);
        TYDO_DDLCommand* command = commands.Add(
            tddl_CheckOrCreate, link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(table.TableName)),
            DDLCommandOption(ctopt_RaiseException));
        structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
        // A run number is drawn as MAX + 1 and inserted with the retry that
        // relies on the key refusing a second row.
        if (descriptor == QLatin1String("YLQEXEC"))
            command->IndexDefs.append({QString(), {QStringLiteral("YLQ_ID")}, true});
        // A location has a row per layer and per run: its key fields are
        // an index for the readers, never a unique one.
        if (descriptor == QLatin1String("YLQLAYER"))
            command->IndexDefs.append(
                {QString(), {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")}, false});
    }
    link.YDO_DDLCommandSet(commands);
    FHasLayerQueryTables = true;
}

void TYClass_Database::LAYERQUERIES_GetExecutedQueries(TYClass_Table& Table)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    if (!TABLE_SetStructureFromDatabaseStructure(QStringLiteral("YLQEXEC"), &Table)) return;
    TYDOBASDatabase& link = *FYDODatabase;
    link.ReadTableContent(QStringLiteral("SELECT * FROM %1 ORDER BY YLQ_ID")
                              .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE"))),
                          Table, 0);
}

void TYClass_Database::LAYERQUERIES_DeleteExecutedQuery(qint32 RunID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    TYDO_DF_ExecuteCommandSet commands;
    for (const TLayerQueryTable& table : kLayerQueryTables)
        link.DeleteTableData4ECS(link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(table.TableName)),
                                 QStringLiteral("YLQ_ID = :YLQ_ID"), commands,
                                 {{QStringLiteral("YLQ_ID"), RunID}});
    link.YDO_ExecuteCommandSet(commands);
}

void TYClass_Database::TABLES_GLQLayers(TYClass_Table& Table, const QString& LocationNumber,
                                        const QString& ProjectID)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    qint32 location = 0;
    if (!TryIntText(LocationNumber.trimmed(), location)) return;
    const QString layers = link.YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_LAYER"));
    if (!link.TableInDBExists(layers)) return;
    QuarvoPtr<TYClass_Table> rows = TABLE_CreateFromSystemStructure(QStringLiteral("YLQLAYER"));
    QVariantMap params;
    const QString condition = link.SQL_GetObjectIDCondition(ProjectID, location, params);
    link.ReadTableContent(
        QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY YLQ_ID, RECID").arg(layers, condition), params,
        *rows, 0);
    Table.AppendTableByStructure(rows.get());
}
