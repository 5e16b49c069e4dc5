// The service's life, the description of a database and the rows of the
// system tables written per data type.
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

using namespace QuarvoDBMeasurements;

namespace {

// Null stands for the program's global description. The pointer is merely stored, so an object set
// here has to live until it is replaced or taken out with null.
TYClass_MeasurementDescription* GSystemDescription = nullptr;
// Remembers which instance was registered from here, so that shut-down can tell it from one that
// another caller put in its place.
TQuarvoMeasurementDatabaseServices* GRegisteredMeasurementServices = nullptr;

// The range is tested before the cast. WriteSystemRows compares with "not insert" and "not
// delete", so an unknown number that got through would pass both tests and replace rows like an
// update.
TYDO_ExecuteCommandType RequireCommand(qint32 Command)
{
    if (Command < tecmd_insert || Command > tecmd_delete) throw EArgumentOutOfRange::Index(Command, 3);
    return TYDO_ExecuteCommandType(Command);
}

// Insert, update (the old rows replaced) or delete of the data type's rows
// of those tables, in one unit of work.
void WriteSystemRows(TYClass_Database& Database, qint32 Command, TY_Quarvo* DataType, quint32 Rows,
                     const char* Operation)
{
    const TYDO_ExecuteCommandType command = RequireCommand(Command);
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, Operation);
    TYDO_DF_ExecuteCommandSet set;
    // An insert queues inserts alone, a delete deletes alone, and an update both. The deletes must
    // come first in the set: they go by the descriptor and would otherwise take the new rows along
    // with the old ones.
    if (command != tecmd_insert) AddSystemRowDeletes(Database, dt.Descriptor(), Rows, set);
    if (command != tecmd_delete) AddSystemRowInserts(Database, dt, Rows, set);
    // Inserts that received no record are removed. This can empty the set, for instance when a
    // data type has nothing for the chosen tables, and then nothing is sent to the database.
    DropEmptyInserts(set);
    if (set.Count() > 0) Database.YDODatabase()->YDO_ExecuteCommandSet(set);
}

}  // namespace

void TQuarvoMeasurementDatabaseServices::SetSystemDescription(TYClass_MeasurementDescription* Description)
{
    // This swaps the pointer and no more. Descriptions already made keep what they took from the
    // former one until MEASUREMENTS_SystemMeasurementDescriptionChanged or a reload runs for their
    // database.
    GSystemDescription = Description;
}

TYClass_MeasurementDescription* TQuarvoMeasurementDatabaseServices::SystemDescription()
{
    return GSystemDescription ? GSystemDescription : QuarvoMeasurementDescription();
}

void RegisterQuarvoMeasurementDatabaseServices()
{
    // Made on the first call and kept until the program ends, so registering again after a removal
    // hands out the same instance.
    static TQuarvoMeasurementDatabaseServices services;
    GRegisteredMeasurementServices = &services;
    RegisterQuarvoDatabaseServices<IQuarvoMeasurementServices>(&services);
    TDatabaseDictionaryServices::SetDataTypesDictionariesSource(QuarvoDataTypesDictionaries);
}

void UnregisterQuarvoMeasurementDatabaseServices()
{
    // The registration is cleared only while it is still our own; a service that someone else
    // registered in the meantime stays. The source of the dictionaries is reset in both cases.
    if (QuarvoDatabaseServices<IQuarvoMeasurementServices>() == GRegisteredMeasurementServices)
        RegisterQuarvoDatabaseServices<IQuarvoMeasurementServices>(nullptr);
    GRegisteredMeasurementServices = nullptr;
    TDatabaseDictionaryServices::SetDataTypesDictionariesSource({});
}

QStringList QuarvoDataTypesDictionaries(TYClass_Database& Database)
{
    QStringList dictionaries;
    TYClass_MeasurementDataTypes* roots = DatabaseDescription(Database).DataTypes();
    for (int i = 0; i < roots->Count(); ++i)
        if (TYClass_MeasurementDataType* root = roots->DataType(i))
            for (TYClass_MeasurementDataType* dt : root->COMPLEX_GetPointer())
                dt->MeasurementParameterGroups()->ForEachParam(
                    [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                        // Names are trimmed, empty ones skipped, and compared without regard to
                        // case; the first spelling met wins. Fields naming "Soil", " SOIL " and ""
                        // give the single entry "Soil".
                        const QString dic = f.Field_Dic().trimmed();
                        if (!dic.isEmpty() && !dictionaries.contains(dic, Qt::CaseInsensitive))
                            dictionaries.append(dic);
                    });
    return dictionaries;
}

// Hands the caller a new description of its own. A database that is closed or has no DATTYPES
// table yet gets an empty one and no error. IsOpen is asked first, so the table lookup runs on an
// open database alone.
QuarvoPtr<TY_Quarvo>
TQuarvoMeasurementDatabaseServices::CreateMeasurementDescription(TYClass_Database& Database)
{
    // A child of the database, so that its data types know they are a
    // database's; an open database's tables fill it.
    if (!Database.IsOpen() ||
        !Database.YDODatabase()->TableInDBExists(Database.SQL_GetTableName(QStringLiteral("DATTYPES"))))
        return TY_Quarvo::CreateRuntime<TYClass_MeasurementDescription>(&Database);
    QuarvoPtr<TYClass_MeasurementDescription> description = ReadDatabaseDescription(Database);
    // As a reload gives it; the database does not hold it yet, so it is
    // refreshed here and not through the database.
    description->DESCRIPTION_AddSystemDataTypeParameters(ObjectTypeDefinitionsOf(Database),
                                                         SystemDescription());
    return description;
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_LoadSystemData(TYClass_Database& Database)
{
    // Read whole into a new description first: a row that fails leaves the
    // one the database holds as it was. Pointers to it stay valid.
    QuarvoPtr<TYClass_MeasurementDescription> read = ReadDatabaseDescription(Database);
    TYClass_MeasurementDescription& description = DatabaseDescription(Database);
    description.AssignClass(read.get());
    // What was read comes from the system tables alone, and the assignment has replaced the
    // earlier content. The program's part therefore has to be applied again afterwards, as
    // CreateMeasurementDescription does for a new description.
    MEASUREMENTS_SystemMeasurementDescriptionChanged(Database);
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_SystemMeasurementDescriptionChanged(
    TYClass_Database& Database)
{
    // Names, the options the program decides and the parameters' views
    // follow the program's description; the database's tables are not touched.
    DatabaseDescription(Database).DESCRIPTION_AddSystemDataTypeParameters(ObjectTypeDefinitionsOf(Database),
                                                                          SystemDescription());
}

// This and the next three writers differ in the sr_ flag that picks the tables and in the name
// reported with an error. Command has the meaning and the range that RequireCommand enforces.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_DATTYPES(TYClass_Database& Database, qint32 Command,
                                                               TY_Quarvo* DataType)
{
    WriteSystemRows(Database, Command, DataType, sr_DatTypes, "MEASUREMENTS_DATTYPES");
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_STFGRP(TYClass_Database& Database, qint32 Command,
                                                             TY_Quarvo* DataType)
{
    WriteSystemRows(Database, Command, DataType, sr_StfGrp, "MEASUREMENTS_STFGRP");
}

// An update here rewrites the parameter rows of the whole data type. To change a single parameter
// and leave the others' rows alone, use MEASUREMENTS_MESSTRS_FIELDUPDATE.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_MESSTRS(TYClass_Database& Database, qint32 Command,
                                                              TY_Quarvo* DataType)
{
    WriteSystemRows(Database, Command, DataType, sr_MesStrs, "MEASUREMENTS_MESSTRS");
}

void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_INVTYPESTABS(TYClass_Database& Database, qint32 Command,
                                                                   TY_Quarvo* DataType)
{
    WriteSystemRows(Database, Command, DataType, sr_InvTypesTabs, "MEASUREMENTS_INVTYPESTABS");
}

// Writes the display name and nothing else of the type. The name is cut to 120 characters, so one
// of 130 loses its last ten. The number of rows changed is not looked at: a type without a row in
// the table leaves it as it was and raises nothing.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_INVTYPES_RENAME(TYClass_Database& Database,
                                                                      TY_Quarvo* InvType)
{
    // The cast gives null for a null pointer as well as for an object of another class, so both
    // end in the same internal error.
    auto* type = dynamic_cast<TYClass_MeasurementInvType*>(InvType);
    if (!type)
        throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("MEASUREMENTS_INVTYPES_RENAME"));
    QuarvoDBObjectTypes::CheckDescriptor(type->Descriptor(), QStringLiteral("INVTYPES"));
    // The name is a bound value and the type its key: nothing typed reaches the statement.
    Database.YDODatabase()->ExecuteSQL(QStringLiteral("UPDATE %1 SET INV_NAME = :NAME WHERE INV_TYPE = :TYPE")
                                           .arg(Database.SQL_GetTableName(QStringLiteral("INVTYPES"))),
                                       {{QStringLiteral("NAME"), type->DisplayNameCLDefault().left(120)},
                                        {QStringLiteral("TYPE"), type->Descriptor()}});
}

// Replaces one MESSTRS row in place. The row is found by OldField's key and name and takes the
// content of NewField; once it is written, OldField in memory is brought to the same state.
// NewField itself is not changed.
void TQuarvoMeasurementDatabaseServices::MEASUREMENTS_MESSTRS_FIELDUPDATE(TYClass_Database& Database,
                                                                          TY_Quarvo* DataType,
                                                                          TY_Quarvo* OldField,
                                                                          TY_Quarvo* NewField)
{
    TYClass_MeasurementDataType& dt = RequireDataType(DataType, "MEASUREMENTS_MESSTRS_FIELDUPDATE");
    auto* oldField = dynamic_cast<TYClass_FieldDef*>(OldField);
    auto* newField = dynamic_cast<TYClass_FieldDef*>(NewField);
    if (!oldField || !newField)
        throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("MEASUREMENTS_MESSTRS_FIELDUPDATE"));
    const QString table = Database.SQL_GetTableName(QStringLiteral("MESSTRS"));
    try {
        // The columns listed here drive both the SET list and the record with its values. Taking
        // the two from one source keeps them equal in number and order.
        const TMesStrsColumns present = MesStrsColumns(Database);
        const TYClass_FieldDefs* columns = present.Fields.get();
        TYDO_DF_ExecuteCommandSet set;
        // The row keeps its place: the old one's group and position.
        QuarvoPtr<TYClass_FieldDef> written = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        written->AssignClass(newField);
        // Group and position come from the old field whatever the new one says: with 2 and 5 in
        // the old field and 1 and 9 in the new one, the row is written with 2 and 5. The change is
        // made on a copy, which is why NewField can be used as it is.
        written->SetField_Grp(oldField->Field_Grp());
        written->SetField_Cnt(oldField->Field_Cnt());
        QStringList assignments;
        // Placeholders are numbered by column position: columns A, B and C give "A = :P0, B = :P1,
        // C = :P2".
        for (int i = 0; i < columns->Count(); ++i)
            assignments.append(columns->GetFieldName(i) + QStringLiteral(" = :P") + QString::number(i));
        TYDO_DF_ExecuteCommand* command = set.AddCommand(
            QStringLiteral("UPDATE %1 SET %2 WHERE TAB_DESC = :OLDKEY AND FIELD_NAME = :OLDNAME")
                .arg(table, assignments.join(QStringLiteral(", "))));
        // The record's layout is taken from the same list as the placeholders and is set before
        // the record is appended and filled.
        columns->AssignToDFTabDef(command->TabDef);
        FillMesStrsRow(present, *written, dt.Descriptor(), *command->AppendRecord());
        // Both parts of the condition come from the old field. The parameter's name may be among
        // the things that change, and a condition built from the new name would then miss the row.
        command->ConstParams.append({QStringLiteral("OLDKEY"), oldField->GetParamDesc(dt.Descriptor())});
        command->ConstParams.append({QStringLiteral("OLDNAME"), oldField->Field_Name()});
        Database.YDODatabase()->YDO_ExecuteCommandSet(set);
        // Reached only when the statement has succeeded. After a failure the field in memory still
        // agrees with the row in the table.
        oldField->AssignClass(written.get());
        dt.MESPARAM_Changed();
    } catch (const EQuarvoError& e) {
        // The message names the parameter and the table and takes up the cause. Exceptions outside
        // EQuarvoError pass through as they are.
        throw EQuarvoError::CreateEResFmt(e, 5247, {oldField->Field_Name(), table});
    }
}

TYClass_MeasurementDescription* MeasurementDescriptionOf(TYClass_Database& Database)
{
    return QuarvoCast<TYClass_MeasurementDescription>(Database.MeasurementDescription());
}

// ---- Typed access ------------------------------------------------------------------------------

namespace {

// The service is looked up anew for each operation and not kept, so registering or removing one
// takes effect with the next call. Operation is the name the error shows.
IQuarvoMeasurementServices& MeasurementServices(const char* Operation)
{
    return RequireQuarvoDatabaseServices<IQuarvoMeasurementServices>(Operation);
}

}  // namespace

// The functions from here to the end of the file pass their arguments to the service method of the
// same name; they check and catch nothing themselves. Inside the service class an unqualified call
// finds the member first, so the service's calls to its own operations do not come through here.
void MEASUREMENTS_CheckDataTypeStructures(TYClass_Database& Database, TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_CheckDataTypeStructures")
        .MEASUREMENTS_CheckDataTypeStructures(Database, DataType);
}

bool MEASUREMENTS_DataBaseNeedMESREGExtension(TYClass_Database& Database,
                                              TYClass_MeasurementDataType* DataType)
{
    return MeasurementServices("MEASUREMENTS_DataBaseNeedMESREGExtension")
        .MEASUREMENTS_DataBaseNeedMESREGExtension(Database, DataType);
}

// False means that the user declined the change to the list model and nothing was added. Failures
// arrive as exceptions, so a caller that allows the model change has to heed both.
bool MEASUREMENTS_ROOT_AddDataType(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType,
                                   quint32 Options, const QStringList& Fields, const QStringList& InvTypes)
{
    return MeasurementServices("MEASUREMENTS_ROOT_AddDataType")
        .MEASUREMENTS_ROOT_AddDataType(Database, RootDataType, Options, Fields, InvTypes);
}

void MEASUREMENTS_DATTYPES(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_DATTYPES").MEASUREMENTS_DATTYPES(Database, Command, DataType);
}

void MEASUREMENTS_MESSTRS(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_MESSTRS").MEASUREMENTS_MESSTRS(Database, Command, DataType);
}

QStringList MEASUREMENTS_CreateDataTypeTables(TYClass_Database& Database,
                                              TYClass_MeasurementDataType* DataType)
{
    return MeasurementServices("MEASUREMENTS_CreateDataTypeTables")
        .MEASUREMENTS_CreateDataTypeTables(Database, DataType);
}

// Columns and Positions are passed on by reference, so what the service does to them is seen in
// the caller's lists.
void MEASUREMENTS_CMD_LDMMapping(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                 qint32 TableType, QStringList& Columns, QList<qint32>& Positions)
{
    MeasurementServices("MEASUREMENTS_CMD_LDMMapping")
        .MEASUREMENTS_CMD_LDMMapping(Database, DataType, TableType, Columns, Positions);
}

// Condition is handed on as text, and the values for its placeholders belong in Params.
void MEASUREMENTS_ROOT_DeleteData(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType,
                                  const QString& Condition, const QVariantMap& Params)
{
    MeasurementServices("MEASUREMENTS_ROOT_DeleteData")
        .MEASUREMENTS_ROOT_DeleteData(Database, RootDataType, Condition, Params);
}

// If RootDataType is the database's own entry, it is removed from the description during the call;
// do not use the pointer afterwards.
void MEASUREMENTS_DeleteDataType(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType)
{
    MeasurementServices("MEASUREMENTS_DeleteDataType").MEASUREMENTS_DeleteDataType(Database, RootDataType);
}

void MEASUREMENTS_DropDataTypeFields(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                     const QStringList& Fields)
{
    MeasurementServices("MEASUREMENTS_DropDataTypeFields")
        .MEASUREMENTS_DropDataTypeFields(Database, DataType, Fields);
}

// Takes the program's data type as the pattern. The one to be extended is found in the database's
// description by the same descriptor, and an error is raised if it is not there.
void MEASUREMENTS_ExtendDataType(TYClass_Database& Database, TYClass_MeasurementDataType* SystemDataType,
                                 const QStringList& Fields)
{
    MeasurementServices("MEASUREMENTS_ExtendDataType")
        .MEASUREMENTS_ExtendDataType(Database, SystemDataType, Fields);
}

// OldField serves as input and output: it names the row to replace and holds the written state
// after success.
void MEASUREMENTS_MESSTRS_FIELDUPDATE(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                      TYClass_FieldDef* OldField, TYClass_FieldDef* NewField)
{
    MeasurementServices("MEASUREMENTS_MESSTRS_FIELDUPDATE")
        .MEASUREMENTS_MESSTRS_FIELDUPDATE(Database, DataType, OldField, NewField);
}

qint64 MEASUREMENTS_CountFieldValues(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                     const QString& FieldName)
{
    return MeasurementServices("MEASUREMENTS_CountFieldValues")
        .MEASUREMENTS_CountFieldValues(Database, DataType, FieldName);
}

QList<qint64> MEASUREMENTS_CountFieldsValues(TYClass_Database& Database,
                                             TYClass_MeasurementDataType* DataType,
                                             const QStringList& FieldNames)
{
    return MeasurementServices("MEASUREMENTS_CountFieldsValues")
        .MEASUREMENTS_CountFieldsValues(Database, DataType, FieldNames);
}

qint64 MEASUREMENTS_CountRecords(TYClass_Database& Database, TYClass_MeasurementDataType* DataType)
{
    return MeasurementServices("MEASUREMENTS_CountRecords").MEASUREMENTS_CountRecords(Database, DataType);
}

void MEASUREMENTS_STFGRP(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_STFGRP").MEASUREMENTS_STFGRP(Database, Command, DataType);
}

void MEASUREMENTS_INVTYPESTABS(TYClass_Database& Database, qint32 Command,
                               TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_INVTYPESTABS").MEASUREMENTS_INVTYPESTABS(Database, Command, DataType);
}

void MEASUREMENTS_INVTYPES_RENAME(TYClass_Database& Database, TYClass_MeasurementInvType* InvType)
{
    MeasurementServices("MEASUREMENTS_INVTYPES_RENAME").MEASUREMENTS_INVTYPES_RENAME(Database, InvType);
}

// Concerns the tables of this one data type. MEASUREMENTS_DeleteDataType runs the same service
// operation for each member of a tree and sees to the system rows and the description itself.
void MEASUREMENTS_DeleteDataTypeTables(TYClass_Database& Database, TYClass_MeasurementDataType* DataType)
{
    MeasurementServices("MEASUREMENTS_DeleteDataTypeTables")
        .MEASUREMENTS_DeleteDataTypeTables(Database, DataType);
}

void MEASUREMENTS_GetExtMesValStructure(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                        const QString& FieldType, TYClass_TableStructure* Structure)
{
    MeasurementServices("MEASUREMENTS_GetExtMesValStructure")
        .MEASUREMENTS_GetExtMesValStructure(Database, DataType, FieldType, Structure);
}
