// What the database holds of the data types' records: counts, the register
// condition, deleting records, and the rows of data types that are gone.
// Every value is bound; descriptors become table names only after the
// identifier check.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>
#include <algorithm>

using namespace QuarvoDBMeasurements;

namespace {

// Counted, PhysicalTable and Condition go into the statement text as they stand, so callers pass
// only fixed text or names they have checked; values travel in Params. COUNT of a column skips
// rows where it is NULL, while COUNT(*) takes each matching row, and the callers rely on this
// difference.
qint64 CountRows(TYDOBASDatabase& Link, const QString& PhysicalTable, const QString& Counted,
                 const QString& Condition, const QVariantMap& Params)
{
    // A table that is not there holds nothing.
    if (!Link.TableInDBExists(PhysicalTable)) return 0;
    QString sql = QStringLiteral("SELECT COUNT(%1) FROM %2").arg(Counted, PhysicalTable);
    // An empty condition leaves out the WHERE clause, so the whole table is counted, as the sample
    // table columns need.
    if (!Condition.isEmpty()) sql += QStringLiteral(" WHERE ") + Condition;
    // A null or non-numeric scalar converts to 0.
    return Link.YDO_FDC_ExecuteScalar(sql, Params).toLongLong();
}

// The tables that hold a data type's records, which exist.
QStringList RecordTables(TYClass_Database& Database, const TYClass_MeasurementDataType& DataType)
{
    QStringList tables;
    // An invalid descriptor gives the same empty list as a type without tables. The delete methods
    // then skip it, and MEASUREMENTS_RemoveUselessStructures takes its rows for orphans unless the
    // descriptor is among the kept ones.
    if (!QuarvoDBObjectTypes::IsValidDescriptor(DataType.Descriptor())) return tables;
    TYDOBASDatabase& link = *Database.YDODatabase();
    for (const QString& name :
         {DataType.INFO_TableTab01(), DataType.INFO_TableTab02(), DataType.INFO_TableTabVal(),
          DataType.INFO_TableTabTxt(), DataType.INFO_TableTabDat()}) {
        const QString table = ValueTableName(Database, name);
        if (link.TableInDBExists(table)) tables.append(table);
    }
    return tables;
}

// The object's INVIDs begin with its project ID and its number in four
// digits. The prefix is a LIKE pattern: a project ID holding a wildcard
// would reach other projects' records, so only a valid one is taken.
QVariantMap ObjectPrefix(TYClass_Database& Database, const QString& ProjectID, qint32 ObjectID)
{
    if (!IsValidQuarvoProjectID(ProjectID)) throw EQuarvoError::CreateRes(2005);
    // Four digits hold 0 to 9999; 10000 would need a fifth and no longer fit the fixed width of
    // the number within an INVID.
    if (ObjectID < 0 || ObjectID > 9999) throw EQuarvoError::CreateResFmt(5931, {QString::number(ObjectID)});
    // The wildcard comes from the connection, so the pattern follows the database system in use.
    // The key OBJPREFIX must match the placeholder in the condition of MEASUREMENTS_DeleteObject.
    return {{QStringLiteral("OBJPREFIX"),
             TQuarvoInvid::LocationKey(ProjectID, ObjectID) + Database.YDODatabase()->GetMultiJoker()}};
}

}  // namespace

// Counts register rows, not values. An empty InvTypeDesc means no restriction by INV_TYPE;
// otherwise both conditions must hold, as in DAT_TYPE = :DT AND INV_TYPE = :IT. A missing MESREG
// table gives 0.
qint64 TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CountRecords(TYClass_Database& Database,
                                                                     const QString& DataTypeDesc,
                                                                     const QString& InvTypeDesc)
{
    QString condition = QStringLiteral("DAT_TYPE = :DT");
    QVariantMap params{{QStringLiteral("DT"), DataTypeDesc}};
    if (!InvTypeDesc.isEmpty()) {
        condition += QStringLiteral(" AND INV_TYPE = :IT");
        params.insert(QStringLiteral("IT"), InvTypeDesc);
    }
    return CountRows(*Database.YDODatabase(), Database.SQL_GetTableName(QStringLiteral("MESREG")),
                     QStringLiteral("*"), condition, params);
}

qint64 TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CountRecords(TYClass_Database& Database,
                                                                     TY_Quarvo* DataType)
{
    return MEASUREMENTS_CountRecords(
        Database, RequireDataType(DataType, "MEASUREMENTS_CountRecords").Descriptor(), QString());
}

// Counts the non-NULL values of one parameter. With Option_SDM the parameter is a column of the
// sample table; otherwise its values are rows of a table chosen by field type and found by
// PARAM_DESC. An unknown parameter gives 0, as does a missing table. Database errors are not
// caught here, and MEASUREMENTS_CountFieldsValues relies on that to mark a failed count.
qint64 TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CountFieldValues(TYClass_Database& Database,
                                                                         TY_Quarvo* DataType,
                                                                         const QString& FieldName)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_CountFieldValues");
    const TYClass_FieldDef* field = dt.MESPARAM_DATTYPE_FindFieldDef(FieldName);
    // Only a parameter's name goes into the text, and only as it is stored.
    if (!field || !TYClass_FieldDef::IsValidDatabaseFieldName(field->Field_Name())) return 0;
    TYDOBASDatabase& link = *Database.YDODatabase();
    // No condition is needed in this layout: COUNT of the column already leaves out samples
    // without a value for the parameter.
    if (dt.Option_SDM())
        return CountRows(link, ValueTableName(Database, dt.INFO_TableTab01()), field->Field_Name(), QString(),
                         {});
    // In the list layout the parameter is a bound value and not a column name. Its key is formed
    // with the data type's descriptor, and the same key serves whichever of the three tables is
    // read.
    const QVariantMap key{{QStringLiteral("PKEY"), field->GetParamDesc(dt.Descriptor())}};
    // The numeric test comes first, so the type letter matters only for fields that are not
    // numeric. Upper-casing lets d and s count as D and S, and whatever is left is looked up in
    // the text table.
    if (field->IsNumeric())
        return CountRows(link, ValueTableName(Database, dt.INFO_TableTabVal()), QStringLiteral("MESVALUE"),
                         QStringLiteral("PARAM_DESC = :PKEY"), key);
    const QString type = field->Field_Type().toUpper();
    if (type == QLatin1String("D") || type == QLatin1String("S"))
        return CountRows(link, ValueTableName(Database, dt.INFO_TableTabDat()), QStringLiteral("MESDATE"),
                         QStringLiteral("PARAM_DESC = :PKEY"), key);
    return CountRows(link, ValueTableName(Database, dt.INFO_TableTabTxt()), QStringLiteral("MESTEXT"),
                     QStringLiteral("PARAM_DESC = :PKEY"), key);
}

// The result has one entry per name, in the order of FieldNames. An entry is the count, 0 for an
// unknown parameter, or KFieldCountFailed, so callers must test for that mark before adding
// entries up.
QList<qint64> TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CountFieldsValues(
    TYClass_Database& Database, TY_Quarvo* DataType, const QStringList& FieldNames)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_CountFieldsValues");
    // Starting from 0 settles the names that are never counted below, and also the early return
    // when the sample table does not exist.
    QList<qint64> counts(FieldNames.size(), 0);
    // One count that fails is that parameter's -2; the others go on.
    auto countOne = [&](qsizetype Index) {
        try {
            counts[Index] = MEASUREMENTS_CountFieldValues(Database, &dt, FieldNames.at(Index));
        } catch (const std::exception&) {
            counts[Index] = KFieldCountFailed;
        }
    };
    if (!dt.Option_SDM()) {
        // The list model's value tables are indexed by parameter: a bound
        // count per parameter is as quick as one grouped statement.
        for (qsizetype i = 0; i < FieldNames.size(); ++i)
            countOne(i);
        return counts;
    }
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QString table = ValueTableName(Database, dt.INFO_TableTab01());
    if (!link.TableInDBExists(table)) return counts;
    // The parameters of the sample table, counted a batch of columns per
    // statement: one scan of the table per batch instead of one per column.
    QList<qsizetype> columns;
    // columns holds positions in FieldNames, not names, so that each count finds its way back.
    // With the names A, X, C and X unknown, columns is 0, 2, and the second count of the batch
    // goes to counts[2].
    for (qsizetype i = 0; i < FieldNames.size(); ++i) {
        const TYClass_FieldDef* field = dt.MESPARAM_DATTYPE_FindFieldDef(FieldNames.at(i));
        if (field && TYClass_FieldDef::IsValidDatabaseFieldName(field->Field_Name())) columns.append(i);
    }
    // The last batch may be shorter. With 7 columns and a batch size of 3, the ranges would be 0
    // to 2, 3 to 5 and 6 alone.
    for (qsizetype start = 0; start < columns.size(); start += KCountBatchColumns) {
        const qsizetype end = std::min<qsizetype>(start + KCountBatchColumns, columns.size());
        // The parts keep the order of columns, so the result column c - start belongs to
        // columns.at(c). The lookup can be dereferenced directly because columns took in only
        // names that were found and valid.
        QStringList parts;
        for (qsizetype c = start; c < end; ++c)
            parts << QStringLiteral("COUNT(%1)")
                         .arg(dt.MESPARAM_DATTYPE_FindFieldDef(FieldNames.at(columns.at(c)))->Field_Name());
        bool done = false;
        try {
            QuarvoPtr<TYClass_Table> row = TY_Quarvo::CreateRoot<TYClass_Table>();
            link.ReadUnstructuredTableData(QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) +
                                               QStringLiteral(" FROM ") + table,
                                           *row, 0);
            // An aggregate without GROUP BY returns exactly one row, even for an empty table. Any
            // other number of rows leaves done false and sends the batch to the single counts.
            if (row->GetRecordCount() == 1) {
                const TYClass_Record* record = row->GetRecord(0);
                for (qsizetype c = start; c < end; ++c)
                    counts[columns.at(c)] = record->GetValue(int(c - start)).toLongLong();
                // Set only after the whole batch is copied. If reading stops halfway, the single
                // counts overwrite what was already stored.
                done = true;
            }
        } catch (const std::exception&) {
            done = false;
        }
        // A batch that failed is counted column by column, so that only the
        // parameter that cannot be counted is marked.
        if (!done)
            for (qsizetype c = start; c < end; ++c)
                countOne(columns.at(c));
    }
    return counts;
}

// True when DATTYPES has at least one row for the descriptor; a missing table counts as no row. It
// does not look at the type's value tables.
bool TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DataTypeExist(TYClass_Database& Database,
                                                                    const QString& DataTypeDesc)
{
    return CountRows(*Database.YDODatabase(), Database.SQL_GetTableName(QStringLiteral("DATTYPES")),
                     QStringLiteral("*"), QStringLiteral("DAT_TYPE = :DT"),
                     {{QStringLiteral("DT"), DataTypeDesc}}) > 0;
}

// Replaces Condition but adds to Params, so the caller's other bindings stay. The names REGDT and
// REGID followed by a number belong to this method: an entry already stored under one of them is
// overwritten.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_GetIDConditionMESREG(
    TYClass_Database& Database, const QStringList& IDs, const QString& DataTypeDesc, QString& Condition,
    QVariantMap& Params, quint32 LoadOptions)
{
    Q_UNUSED(Database);
    Q_UNUSED(LoadOptions);
    Params.insert(QStringLiteral("REGDT"), DataTypeDesc);
    Condition = QStringLiteral("(DAT_TYPE = :REGDT)");
    // No measuring point selects no record, never all of them.
    if (IDs.isEmpty()) {
        // The early return also avoids an empty pair of brackets after AND, which would not be
        // valid SQL.
        Condition += QStringLiteral(" AND (1 = 0)");
        return;
    }
    // IN lists of at most 500 values each: some systems refuse longer ones.
    QStringList lists;
    // 1200 IDs give three lists: 0 to 499, 500 to 999 and 1000 to 1199.
    for (qsizetype start = 0; start < IDs.size(); start += 500) {
        QStringList names;
        for (qsizetype i = start; i < std::min<qsizetype>(IDs.size(), start + 500); ++i) {
            // The number is the position in the whole of IDs, not in the current list. Restarting
            // it at 0 for each list would overwrite the values bound for the list before.
            const QString name = QStringLiteral("REGID%1").arg(i);
            Params.insert(name, IDs[i]);
            names.append(QLatin1Char(':') + name);
        }
        lists.append(QStringLiteral("INVID IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    // The outer brackets are needed because AND binds tighter than OR. Without them, the second
    // and later lists would select records of other data types too.
    Condition += QStringLiteral(" AND (") + lists.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Deletes the matching rows from the record tables of the root and of the data types
// COMPLEX_GetPointer yields with it. The same condition and parameters are used for each table, so
// it may name only columns they all have. Register rows are left alone;
// MEASUREMENTS_DeleteMESREGData handles those.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_ROOT_DeleteData(TYClass_Database& Database,
                                                                      TY_Quarvo* RootDataType,
                                                                      const QString& Condition,
                                                                      const QVariantMap& Params)
{
    TYClass_MeasurementDataType& root = RequireDataType(RootDataType, "MEASUREMENTS_ROOT_DeleteData");
    TYDOBASDatabase& link = *Database.YDODatabase();
    // The deletes are first gathered here and then handed over together, after all tables have
    // been looked up.
    TYDO_DF_ExecuteCommandSet set;
    for (TYClass_MeasurementDataType* dt : root.COMPLEX_GetPointer())
        for (const QString& table : RecordTables(Database, *dt))
            link.DeleteTableData4ECS(table, Condition, set, Params);
    if (set.Count() > 0) link.YDO_ExecuteCommandSet(set);
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DeleteMESREGData(TYClass_Database& Database,
                                                                       const QString& DataTypeDesc,
                                                                       const QString& Condition,
                                                                       const QVariantMap& Params)
{
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QString table = Database.SQL_GetTableName(QStringLiteral("MESREG"));
    if (!link.TableInDBExists(table)) return;
    QStringList parts;
    // Works on a copy, so the caller's map does not gain REGDT. A REGDT the caller bound is
    // replaced in the copy when a data type is given.
    QVariantMap params = Params;
    if (!DataTypeDesc.isEmpty()) {
        parts.append(QStringLiteral("(DAT_TYPE = :REGDT)"));
        params.insert(QStringLiteral("REGDT"), DataTypeDesc);
    }
    // The brackets keep an OR in the caller's condition from escaping the data type restriction
    // once the parts are joined with AND.
    if (!Condition.isEmpty()) parts.append(QLatin1Char('(') + Condition + QLatin1Char(')'));
    link.DeleteTableData(table, parts.join(QStringLiteral(" AND ")), params);
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DeleteObject(TYClass_Database& Database,
                                                                   const QString& ProjectID, qint32 ObjectID)
{
    const QString condition = QStringLiteral("INVID LIKE :OBJPREFIX");
    // An invalid project ID or object number throws here, before any delete is gathered.
    const QVariantMap params = ObjectPrefix(Database, ProjectID, ObjectID);
    TYDOBASDatabase& link = *Database.YDODatabase();
    // The values of every data type and the register rows in one unit.
    TYDO_DF_ExecuteCommandSet set;
    TYClass_MeasurementDataTypes* roots = DatabaseDescription(Database).DataTypes();
    for (int i = 0; i < roots->Count(); ++i)
        if (TYClass_MeasurementDataType* root = roots->DataType(i))
            for (TYClass_MeasurementDataType* dt : root->COMPLEX_GetPointer())
                for (const QString& table : RecordTables(Database, *dt))
                    link.DeleteTableData4ECS(table, condition, set, params);
    // The register is not among the tables of RecordTables, so its rows are added separately, with
    // the same prefix condition.
    const QString registry = Database.SQL_GetTableName(QStringLiteral("MESREG"));
    if (link.TableInDBExists(registry)) link.DeleteTableData4ECS(registry, condition, set, params);
    if (set.Count() > 0) link.YDO_ExecuteCommandSet(set);
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_RemoveUselessStructures(TYClass_Database& Database)
{
    // Rows of a data type whose tables are still there describe data (of
    // another client's addition, say) and stay; only orphans go.
    QStringList kept;
    // kept must be filled from all roots before the stored rows are judged, or a described type
    // could be taken for an orphan.
    TYClass_MeasurementDataTypes* roots = DatabaseDescription(Database).DataTypes();
    for (int i = 0; i < roots->Count(); ++i)
        if (TYClass_MeasurementDataType* root = roots->DataType(i))
            root->INFO_COMPLEX_GetDescriptors(kept, true);
    QStringList stored;
    Database.YDODatabase()->ReadFieldValues(Database.SQL_GetTableName(QStringLiteral("DATTYPES")),
                                            QStringLiteral("DAT_TYPE"), stored, QString());
    TYDO_DF_ExecuteCommandSet set;
    for (const QString& desc : stored) {
        // Fixed-width character columns can return values padded with blanks. Untrimmed, such a
        // value would not match its descriptor in kept.
        const QString trimmed = desc.trimmed();
        if (kept.contains(trimmed)) continue;
        // The probe carries only the descriptor, which is what RecordTables needs here to derive
        // table names for a type that has no description any more. One existing table is enough to
        // keep the rows.
        auto probe = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        probe->SetDescriptor(trimmed);
        if (!RecordTables(Database, *probe).isEmpty()) continue;
        // The system rows and the DATRELAT rows of all orphans go into one set, which is executed
        // once after the loop.
        AddSystemRowDeletes(Database, trimmed, sr_All, set);
        Database.YDODatabase()->DeleteTableData4ECS(Database.SQL_GetTableName(QStringLiteral("DATRELAT")),
                                                    QStringLiteral("DAT_TYPE = :DT"), set,
                                                    {{QStringLiteral("DT"), trimmed}});
    }
    if (set.Count() > 0) Database.YDODatabase()->YDO_ExecuteCommandSet(set);
}

// Adds to InvTypes and never clears it. Entries already there keep their order and spelling, and a
// type differing only in case is not added again. Without object type definitions the list stays
// as it was.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_GetInvTypes(TYClass_Database& Database,
                                                                  const QString& ObjectTypeDesc,
                                                                  QStringList& InvTypes)
{
    // The database's own object types decide; the list keeps what it holds.
    auto* definitions = ObjectTypeDefinitionsOf(Database);
    if (!definitions) return;
    // Collected in a separate list first, so that each type can be compared with what InvTypes
    // already holds.
    QStringList own;
    definitions->GetObjectTypeInvTypes(ObjectTypeDesc, own);
    for (const QString& invType : own)
        if (!InvTypes.contains(invType, Qt::CaseInsensitive)) InvTypes.append(invType);
}
