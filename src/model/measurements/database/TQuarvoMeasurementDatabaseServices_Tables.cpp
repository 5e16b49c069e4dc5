// The tables of a data type: made, dropped and checked against the data
// type's field lists, the register extension, and the columns of the
// long-format tables.
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

using namespace QuarvoDBMeasurements;

namespace {

// The columns of a table as the database has them; none when it is missing.
QuarvoPtr<TYClass_TableStructure> CatalogueColumns(TYDOBASDatabase& Link, const QString& PhysicalTable)
{
    // A missing table gives an empty structure, not an error, so callers read a field count of 0
    // as "no such table".
    QuarvoPtr<TYClass_TableStructure> s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    if (Link.TableInDBExists(PhysicalTable)) Link.CreateTabStructureFromTable(PhysicalTable, s.get());
    return s;
}

// The value table of a field type: numbers VAL01, dates DAT01, the rest TXT01.
TDataTypeTableType ValueTableType(const QString& FieldType)
{
    // Case and outer blanks do not matter: " n " lands in the number table. D and S share the date
    // table, and an unknown or empty type falls through to text.
    const QString type = FieldType.trimmed().toUpper();
    if (type == QLatin1String("N")) return dttt_val;
    if (type == QLatin1String("D") || type == QLatin1String("S")) return dttt_dat;
    return dttt_txt;
}

// Returns a whole table name, ready for ValueTableName. The type dttt_tab01 yields the TAB02 name
// on purpose, because the mapping wants a table by that type although the sample table is not laid
// out by row. A type outside the enumeration gives an empty name.
QString ValueTableSuffix(const TYClass_MeasurementDataType& DataType, TDataTypeTableType Type)
{
    switch (Type) {
    case dttt_tab01: return DataType.INFO_TableTab02();
    case dttt_val: return DataType.INFO_TableTabVal();
    case dttt_txt: return DataType.INFO_TableTabTxt();
    case dttt_dat: return DataType.INFO_TableTabDat();
    }
    return QString();
}

// The first four columns of every long-format table.
const QStringList& KeyColumns()
{
    // Only three names stand here; the fourth column depends on the table type and comes from
    // ValueColumn. The list is shared by reference, so a caller has to copy it before appending.
    static const QStringList columns{QStringLiteral("INVID"), QStringLiteral("SMPID"),
                                     QStringLiteral("PARAM_DESC")};
    return columns;
}

// The type dttt_tab01 has no value column and yields an empty name, which the mapping keeps as a
// place holder with position -1.
QString ValueColumn(TDataTypeTableType Type)
{
    switch (Type) {
    case dttt_val: return QStringLiteral("MESVALUE");
    case dttt_txt: return QStringLiteral("MESTEXT");
    case dttt_dat: return QStringLiteral("MESDATE");
    default: return QString();
    }
}

}  // namespace

// Tables that exist already are checked instead of made. The result names just those that were
// missing before the run, so the caller can tell new tables from old ones.
QStringList TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CreateDataTypeTables(TYClass_Database& Database,
                                                                                  TY_Quarvo* DataType)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_CreateDataTypeTables");
    TYDOBASDatabase& link = *Database.YDODatabase();
    std::vector<TDataTypeTable> tables = DataTypeTables(dt);
    TYDO_DDLCommandSet commands;
    QStringList created;
    for (TDataTypeTable& table : tables) {
        const QString name = ValueTableName(Database, table.Name);
        // This has to be asked before the command set runs: afterwards the table exists either way
        // and nothing would be reported as created.
        if (!link.TableInDBExists(name)) created.append(name);
        TYDO_DDLCommand* command =
            commands.Add(tddl_CheckOrCreate, name, DDLCommandOption(ctopt_RaiseException));
        table.Fields->AssignToDFTabDef(command->TabDef);
        // The command only borrows the field list. The vector tables owns it and must stay alive
        // and unchanged until YDO_DDLCommandSet has returned.
        command->FieldDefs = table.Fields.get();
    }
    // One unit: where DDL is transactional a failure leaves none of them.
    link.YDO_DDLCommandSet(commands);
    return created;
}

// Drops the tables of this one data type; sub data types are not walked here. Tables that are
// missing are skipped, so a second call does no harm.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DeleteDataTypeTables(TYClass_Database& Database,
                                                                           TY_Quarvo* DataType)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_DeleteDataTypeTables");
    // A descriptor that is no identifier cannot name a table.
    if (!QuarvoDBObjectTypes::IsValidDescriptor(dt.Descriptor())) return;
    TYDOBASDatabase& link = *Database.YDODatabase();
    TYDO_DDLCommandSet commands;
    // Both models' tables: a conversion stopped half-way may have left either.
    for (const QString& name : {dt.INFO_TableTab01(), dt.INFO_TableTab02(), dt.INFO_TableTabVal(),
                                dt.INFO_TableTabTxt(), dt.INFO_TableTabDat()}) {
        const QString table = ValueTableName(Database, name);
        if (link.TableInDBExists(table))
            commands.Add(tddl_Drop, table, DDLCommandOption(ctopt_RaiseException));
    }
    // With no table found there is nothing to run, and no empty set is sent to the database.
    if (commands.Count() > 0) link.YDO_DDLCommandSet(commands);
    // A remembered check would let the next MEASUREMENTS_CheckDataTypeStructures pass without
    // looking, although the tables are gone.
    dt.StructuresChecked = false;
}

// The result is kept in StructuresChecked, so repeated calls cost no database access. Code that
// changes the tables past these methods has to reset the flag itself, or the change goes
// unnoticed.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CheckDataTypeStructures(TYClass_Database& Database,
                                                                              TY_Quarvo* DataType)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_CheckDataTypeStructures");
    if (dt.StructuresChecked) return;
    TYDOBASDatabase& link = *Database.YDODatabase();
    std::vector<TDataTypeTable> tables = DataTypeTables(dt);
    TYDO_DDLCommandSet commands;
    for (TDataTypeTable& table : tables) {
        // A plain check creates nothing: a table that is missing raises instead of being made,
        // unlike in MEASUREMENTS_CreateDataTypeTables.
        TYDO_DDLCommand* command = commands.Add(tddl_Check, ValueTableName(Database, table.Name),
                                                DDLCommandOption(ctopt_RaiseException));
        table.Fields->AssignToDFTabDef(command->TabDef);
        command->FieldDefs = table.Fields.get();
    }
    link.YDO_DDLCommandSet(commands);
    // Only a check that passed is remembered: a failed one runs again.
    dt.StructuresChecked = true;
}

// Asks two questions in turn: does a data type in the tree need the extension, and does the
// register lack a column of it. The catalogue is read only when the first answer is yes.
bool TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DataBaseNeedMESREGExtension(TYClass_Database& Database,
                                                                                  TY_Quarvo* DataType)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_DataBaseNeedMESREGExtension");
    bool needed = false;
    // The callback returns false at the first hit to end the walk. Each visit overwrites needed,
    // so walking on would lose the hit.
    dt.ForEachInTree([&](TYClass_MeasurementDataType& each) {
        needed = each.INFO_NeedMESREGExtension();
        return !needed;
    });
    if (!needed) return false;
    QuarvoPtr<TYClass_TableStructure> columns =
        CatalogueColumns(*Database.YDODatabase(), Database.SQL_GetTableName(QStringLiteral("MESREG")));
    const TYClass_FieldDefs* fields = columns->FieldDefs();
    // One absent column is enough: a register with PARSMPID but no QUARVOGUID still needs the
    // extension. A missing register has no fields and so needs it too.
    return !fields->HasField(QStringLiteral("PARSMPID")) || !fields->HasField(QStringLiteral("QUARVOGUID"));
}

// Fills the structure with the fields the data type expects in the value table for this field
// type, then takes out those the real table does not have.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_GetExtMesValStructure(TYClass_Database& Database,
                                                                            TY_Quarvo* DataType,
                                                                            const QString& FieldType,
                                                                            TY_Quarvo* Structure)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_GetExtMesValStructure");
    auto* structure = dynamic_cast<TYClass_TableStructure*>(Structure);
    // The cast also yields null for a null pointer, so a missing structure and one of the wrong
    // class end in the same error.
    if (!structure)
        throw EYdoInternalError(YDO_IE_UnknownStructure,
                                QStringLiteral("MEASUREMENTS_GetExtMesValStructure"));
    const TDataTypeTableType type = ValueTableType(FieldType);
    TYClass_FieldDefs* fields = structure->FieldDefs();
    dt.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(type, fields);
    // An older table may lack extension columns: only those it has count.
    QuarvoPtr<TYClass_TableStructure> columns =
        CatalogueColumns(*Database.YDODatabase(), ValueTableName(Database, ValueTableSuffix(dt, type)));
    // Without a table there is nothing to compare with, and the full expected list stands.
    if (columns->FieldDefs()->Count() == 0) return;
    // Runs backwards because removing entry i shifts the later ones down. With 34 expected fields
    // and one column dropped from the table, 33 remain.
    for (int i = fields->Count() - 1; i >= 0; --i)
        if (!columns->FieldDefs()->HasField(fields->GetFieldName(i))) fields->AtFree(i);
}

// Columns and Positions are parallel lists: entry i of Positions is the index of Columns[i] in the
// table. For a value table they can start INVID, SMPID, PARAM_DESC, MESVALUE with positions 0, 1,
// 2, 4.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_CMD_LDMMapping(TYClass_Database& Database,
                                                                     TY_Quarvo* DataType, qint32 TableType,
                                                                     QStringList& Columns,
                                                                     QList<qint32>& Positions)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_CMD_LDMMapping");
    // The number comes in as a plain integer, so its range is checked before it is cast to the
    // enumeration.
    if (TableType < dttt_tab01 || TableType > dttt_dat)
        throw EArgumentOutOfRange::Index(TableType, dttt_dat + 1);
    const auto type = TDataTypeTableType(TableType);
    // TAB02 stands for the table type 0: the sample table holds no values by row.
    QuarvoPtr<TYClass_FieldDefs> expected = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    if (type == dttt_tab01)
        expected = Tab02Fields(dt);
    else
        dt.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(type, expected.get());
    QuarvoPtr<TYClass_TableStructure> columns =
        CatalogueColumns(*Database.YDODatabase(), ValueTableName(Database, ValueTableSuffix(dt, type)));
    // Positions follow the real table, whose column order may differ from the expected one. If the
    // table is missing, the expected list serves in its place.
    const TYClass_FieldDefs* present =
        columns->FieldDefs()->Count() > 0 ? columns->FieldDefs() : expected.get();
    Columns = KeyColumns();
    Columns.append(ValueColumn(type));
    for (int i = 0; i < expected->Count(); ++i) {
        const QString name = expected->GetFieldName(i);
        // The key and value columns are in the list already and must not come twice; names are
        // compared without regard to case.
        if (!Columns.contains(name, Qt::CaseInsensitive)) Columns.append(name);
    }
    Positions.clear();
    // An empty name still gets an entry, -1, so that both lists keep the same length.
    for (const QString& name : Columns)
        Positions.append(name.isEmpty() ? -1 : present->FindFieldIndex(name));
}
