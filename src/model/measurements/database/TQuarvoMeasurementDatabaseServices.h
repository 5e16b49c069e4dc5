// The measurement data types of an opened database: the service behind the
// database's measurement seam (IQuarvoDatabaseServices.h). A database keeps
// its own measurement description in its system tables (SYS_DATTYPES,
// SYS_STFGRP, SYS_MESSTRS, SYS_INVTYPES and SYS_INVTABS, the trees in
// SYS_DATRELAT) and the records of each data type in tables of its own
// ("MES_" + descriptor + "TAB01"/"TAB02", or "VAL01"/"TXT01"/"DAT01" for the
// list model); the register of samples is MES_MESREG.
//
// A change of a data type runs its DDL first, as a unit of its own, then
// the system rows in one unit of work: when the rows fail, the tables the
// call created are dropped again and no row stays.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"

#include <functional>

class TYClass_MeasurementDescription;

#define QUARVO_MEASUREMENT_SEAM_OVERRIDE(Result, Name, Params, Args)                                         \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override;

// Options of MEASUREMENTS_ROOT_AddDataType.
enum TQuarvoAddDataTypeOption : quint32 {
    // An SDM data type whose sample table the database cannot hold (too
    // many columns) may switch to the list model.
    adto_AllowModelChange = 1u << 0,
};

class TQuarvoMeasurementDatabaseServices final : public IQuarvoMeasurementServices {
public:
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database& Database) override;
    QUARVO_MEASUREMENT_SEAMS(QUARVO_MEASUREMENT_SEAM_OVERRIDE)

    // The description data types are added from; the global one
    // (QuarvoMeasurementDescription) while none is set. Not owned.
    static void SetSystemDescription(TYClass_MeasurementDescription* Description);
    static TYClass_MeasurementDescription* SystemDescription();
};

// The database's measurement description, made by this service on first
// use; null while the service is not registered.
TYClass_MeasurementDescription* MeasurementDescriptionOf(TYClass_Database& Database);

// Start-up: the one service instance registered with the database layer,
// and removed again at shut-down; the dictionary service then loads the
// dictionaries of every data type (DICTIONARY_LoadDataTypesDictionaries).
void RegisterQuarvoMeasurementDatabaseServices();
void UnregisterQuarvoMeasurementDatabaseServices();

// The dictionaries the parameters of the database's data types name.
QStringList QuarvoDataTypesDictionaries(TYClass_Database& Database);

// ---- Typed access to the measurement operations ----------------------------------------------
// The only way to the operations on data types (the objects, their data
// access, the imports, the tests): each with its typed arguments, carried
// out by the registered measurement service (internal error 11 naming it
// while none is registered).
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_MeasurementInvType;
class TYClass_TableStructure;

void MEASUREMENTS_CheckDataTypeStructures(TYClass_Database& Database, TYClass_MeasurementDataType* DataType);
bool MEASUREMENTS_DataBaseNeedMESREGExtension(TYClass_Database& Database,
                                              TYClass_MeasurementDataType* DataType);
bool MEASUREMENTS_ROOT_AddDataType(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType,
                                   quint32 Options, const QStringList& Fields, const QStringList& InvTypes);
void MEASUREMENTS_DATTYPES(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType);
void MEASUREMENTS_MESSTRS(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType);
QStringList MEASUREMENTS_CreateDataTypeTables(TYClass_Database& Database,
                                              TYClass_MeasurementDataType* DataType);
void MEASUREMENTS_CMD_LDMMapping(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                 qint32 TableType, QStringList& Columns, QList<qint32>& Positions);
void MEASUREMENTS_ROOT_DeleteData(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType,
                                  const QString& Condition, const QVariantMap& Params);
void MEASUREMENTS_DeleteDataType(TYClass_Database& Database, TYClass_MeasurementDataType* RootDataType);
void MEASUREMENTS_DropDataTypeFields(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                     const QStringList& Fields);
void MEASUREMENTS_ExtendDataType(TYClass_Database& Database, TYClass_MeasurementDataType* SystemDataType,
                                 const QStringList& Fields);
void MEASUREMENTS_MESSTRS_FIELDUPDATE(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                      TYClass_FieldDef* OldField, TYClass_FieldDef* NewField);
qint64 MEASUREMENTS_CountFieldValues(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                     const QString& FieldName);
// The value counts of the named parameters in their order: a sample table
// (single model) is counted KCountBatchColumns columns per statement, and a
// batch that fails is counted again column by column; a count that fails is
// KFieldCountFailed, a name the data type lacks counts 0.
constexpr qint64 KFieldCountFailed = -2;
constexpr qsizetype KCountBatchColumns = 25;
QList<qint64> MEASUREMENTS_CountFieldsValues(TYClass_Database& Database,
                                             TYClass_MeasurementDataType* DataType,
                                             const QStringList& FieldNames);
qint64 MEASUREMENTS_CountRecords(TYClass_Database& Database, TYClass_MeasurementDataType* DataType);
void MEASUREMENTS_STFGRP(TYClass_Database& Database, qint32 Command, TYClass_MeasurementDataType* DataType);
void MEASUREMENTS_INVTYPESTABS(TYClass_Database& Database, qint32 Command,
                               TYClass_MeasurementDataType* DataType);
// Writes the measuring-point type's display name into its row of the
// measuring-point types table.
void MEASUREMENTS_INVTYPES_RENAME(TYClass_Database& Database, TYClass_MeasurementInvType* InvType);
void MEASUREMENTS_DeleteDataTypeTables(TYClass_Database& Database, TYClass_MeasurementDataType* DataType);
void MEASUREMENTS_GetExtMesValStructure(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                        const QString& FieldType, TYClass_TableStructure* Structure);
