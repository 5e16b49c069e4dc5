// Measurement records in the database: the samples of one measurement data
// type with their parameter values, written to the sample register
// "MES_MESREG" and the data type's value tables (single data model: "TAB01"
// with one row per sample and "TAB02" for value extensions; list data model:
// "VAL01", "TXT01" and "DAT01" with one row per value), one record at a time
// or a whole table; all measurements of a project deleted; and the trees of
// master and detail records of complex data types with their formulas and
// rules, the copy of an object's measurements and the change of a data
// type's data model (TY_DBData_Measurements_Complex.cpp).
//
// Every write is one unit of work: one record, one bulk insert, one master
// with its details, the copy of one data type. A failure leaves nothing of
// its unit; a value table too wide for the database adds hint 5166.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objecttypes/TYClass_MacroParser.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TTY_ValidInfo;
class TYClass_Database;
class TYClass_MacroParser;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;
class TMesRecordWriterReuse;
namespace QuarvoMesRecordWriting {
class TMesWriter;
}

constexpr TMESSaveOptions MESSaveOption(TMESSaveOption AOption)
{
    return TMESSaveOptions(1u) << AOption;
}
constexpr bool HasMESSaveOption(TMESSaveOptions AOptions, TMESSaveOption AOption)
{
    return (AOptions & MESSaveOption(AOption)) != 0;
}

enum TMESInsertDetailRecordOption : quint8 {
    midro_ClearGuid = 0,
    midro_WithoutRootRecord = 1,
    midro_AddToMesdataDataType = 2,
    midro_ShowProgress = 3,
};
using TMESInsertDetailRecordOptions = quint8;
constexpr TMESInsertDetailRecordOptions MESInsertDetailRecordOption(TMESInsertDetailRecordOption AOption)
{
    return TMESInsertDetailRecordOptions(1u << AOption);
}

enum TDataTypeFormulasType : quint8 { DataTypeFormulas_DataType = 0, DataTypeFormulas_CodeScanRecord = 1 };

// The database error of a table too wide for its system (PostgreSQL 54011,
// MariaDB 1117 and 1118, SQLite's too many columns, Firebird's record size).
bool QuarvoMesTableTooWide(const EQuarvoError& AError);

#define TYClass_DBData_Measurements_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, MesdataDataINVID, SetMesdataDataINVID, "MesdataDataINVID")        \
    X(CHILD, 2, TYClass_DBData_DataTypes, DBData_DataTypes, "DBData_DataTypes")

class TYClass_DBData_Measurements : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DBData_Measurements, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DBData_Measurements)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // Sorted, each once: the data types whose records formulas changed.
    QStringList CalculatedDataTypes;
    void AddCalculatedDataType(const QString& ADescriptor);
    QStringList FormulaActions;
    TYClass_CalcFormulas* CalcFormulasResults() const { return FCalcFormulasResults.get(); }
    TGetQuarvoObjectDescriptorEvent OnGetQuarvoObjectDescriptor;
    TGetQuarvoObjectEvent OnGetQuarvoObject;
    TGetOriginalRecordEvent OnGetOriginalRecord;
    TGetDataTypeDataEvent OnGetDataTypeData;

    // ---- Records ----
    // Under a TMesRecordWriterReuse of this access the tables' columns and
    // statements are prepared once per database and data type, else for
    // every call.
    void MesRecordAction(TYClass_Database& ADatabase, TYClass_MeasurementDataType& DataType,
                         TYClass_Record& GRecord, TYDO_ExecuteCommandType CmdAction,
                         TMESSaveOptions SaveOptions);
    // Nothing for an empty table. ActionCaption: the progress window's caption.
    void InsertMesTableData(TYClass_Database& ADatabase, TYClass_MeasurementDataType& DataType,
                            TYClass_Table& MesTable, quint32 ActionCaption, TMESSaveOptions SaveOptions);
    // The same for records of the data type's complete structure wherever
    // they are kept, in that order (they need no table of their own to be
    // copied into); their SMPIDs and GUIDs are set as for the table's.
    void InsertMesRecords(TYClass_Database& ADatabase, TYClass_MeasurementDataType& DataType,
                          const std::vector<TYClass_Record*>& Records, quint32 ActionCaption,
                          TMESSaveOptions SaveOptions);
    void DeleteProject(TYClass_Database& ADatabase, const QString& AProjectID);

    // ---- Complex data types ----
    bool COMPLEX_DataTypeLoaded(TYClass_MeasurementDataType& RootDataType);
    // True when a sub data type stayed unloaded.
    bool COMPLEX_LoadSubDataTypes(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ARootDataType,
                                  const QStringList& AINVIDs, TMESLoadOptions AMESLoadOptions);
    bool COMPLEX_LoadSubDataTypes(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ARootDataType,
                                  const QString& AINVID, TMESLoadOptions AMESLoadOptions);
    void COMPLEX_UnloadSubDataTypes(TYClass_MeasurementDataType& RootDataType);
    void COMPLEX_UnloadComplexDataType(TYClass_MeasurementDataType& RootDataType, bool RemoveInfoLoader);
    void COMPLEX_CollectSubDataTypeRecords(TYClass_MeasurementDataType& RootDataType,
                                           const QList<TYClass_Record*>& RootDataTypeRecords,
                                           TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences);
    void COMPLEX_CollectSubDataTypeRecords(TYClass_MeasurementDataType& RootDataType,
                                           TYClass_Record& RootDataTypeRecord,
                                           TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences);
    void COMPLEX_InsertComplexDataTypeRecords(
        TYClass_Database& Database, TYClass_MeasurementDataType& RootDataType,
        TYClass_Record& RootDataTypeRecord, TComplexDataTypeRecordReferences& ComplexDataTypeRecordReferences,
        const QString& DestinationINVID, TMESInsertDetailRecordOptions InsertDetailRecordOptions,
        qint64 PostedRootSMPId);
    TYClass_Record* COMPLEX_GetMasterRecord(TYClass_MeasurementDataType& ParentDataType,
                                            qint64 MasterRecordKey);
    QString COMPLEX_GetMasterRecordINVID(TYClass_MeasurementDataType& DetailDataType,
                                         const TYClass_Record& DetailRecord);
    int COMPLEX_CalculateDetailRecords(TYClass_Database& ADatabase,
                                       TYClass_MeasurementDataType& AMasterDataType,
                                       TYClass_Record& AMasterRecord);
    void COMPLEX_CalculateMasterRecords(TYClass_Database& ADatabase,
                                        TYClass_MeasurementDataType& ADetailDataType,
                                        qint64 AMasterRecordKey);
    void COMPLEX_CalculateSingleRecord(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType,
                                       TYClass_Record& ARecord, int AFieldIndex,
                                       TDataTypeFormulasType AFormulasType, bool AOnRecordDuplicate,
                                       bool AOnMasterRecordImport);
    void COMPLEX_CalculateComplexRecord(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType,
                                        TYClass_Record& ARecord, int AFieldIndex,
                                        TDataTypeFormulasType AFormulasType);
    void COMPLEX_NewCodeScanRecord(TYClass_Database& Database, TYClass_MeasurementDataType& DataType,
                                   TYClass_Record& ARecord, const QString& ACodeScan, int& SelectFieldIndex,
                                   bool& RecordComplete);
    void COMPLEX_CopyObjectMeasurements(TYClass_Database& ASourceDatabase,
                                        TYClass_Database& ADestinationDatabase,
                                        const QString& SourceObjectType, const QString& SourceProjectID,
                                        const QString& DestinationProjectID, qint32 SourceObjectID,
                                        qint32 DestinationObjectID, const QStringList& ObjectTypes,
                                        quint32 AOptions);
    // The loaded records of ASourceType (in ATable, its complete field list)
    // made records of ADestinationType of another database: values converted
    // into the destination's units, date and time in its form, fields mapped
    // by name.
    void COMPLEX_ConvertLoadedRecords(const TYClass_MeasurementDataType& ASourceType, TYClass_Table& ATable,
                                      const TYClass_MeasurementDataType& ADestinationType);
    void ValidateRecordContent(TYClass_Database& Database, TYClass_MeasurementDataType& DataType,
                               TYClass_Record& ValidateRecord, TTY_ValidInfo& ValidInfo);
    bool RecordHasReadOnlyCondition(TYClass_Database& Database, TYClass_MeasurementDataType* DataType,
                                    TYClass_Record& GRecord);
    bool DetailRecordHasReadOnlyCondition(TYClass_Database& Database,
                                          TComplexDataTypeRecordReferences& SubDataTypeReferences);
    bool ConvertDataModel(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType,
                          TMESDataModelConversion AConversionDirection);

private:
    friend class TMesRecordWriterReuse;
    // The innermost living reuse scope, or none.
    TMesRecordWriterReuse* FWriterReuse = nullptr;
    void PrepareMacroParser(TYClass_Database& ADatabase, TYClass_MeasurementDataType& ADataType,
                            TYClass_MacroParser& AParser);
    void InsertDetails(TYClass_Database& ADatabase, TYClass_MeasurementDataType& AMasterType,
                       qint64 AOldMasterID, qint64 ANewMasterID,
                       TComplexDataTypeRecordReferences& AReferences, const QString& ADestinationINVID,
                       TMESInsertDetailRecordOptions AOptions, qint64& ATop, int& ARunning);
    void CollectLevel(TYClass_MeasurementDataType& AMasterType, const QList<TYClass_Record*>& AMasters,
                      TComplexDataTypeRecordReferences& AReferences);
    // The records of a data type loaded from the pattern (with value extensions).
    TYClass_DBData_DataType* LoadByPattern(TYClass_Database& ADatabase,
                                           TYClass_MeasurementDataType& ADataType, const QString& APattern);
    void CopyOneDataType(TYClass_Database& ASource, TYClass_Database& ADestination,
                         TYClass_MeasurementDataType& ASourceType,
                         TYClass_MeasurementDataType& ADestinationType, const QString& APattern,
                         const QString& ADestinationPrefix, const QStringList& AObjectTypes);

    QuarvoPtr<TYClass_CalcFormulas> FCalcFormulasResults;
};

// A run writing many records one by one (a calculation over a page) keeps
// what MesRecordAction prepares for a data type while the scope lives:
// the structure check, the tables' columns read from the database and the
// statements are the same for every record of the run. Whatever may change
// a data type's tables or structures between two records (a formula's
// actions open objects) calls Forget first, so that the next record
// prepares again.
class TMesRecordWriterReuse {
public:
    explicit TMesRecordWriterReuse(TYClass_DBData_Measurements& AAccess);
    ~TMesRecordWriterReuse();
    TMesRecordWriterReuse(const TMesRecordWriterReuse&) = delete;
    TMesRecordWriterReuse& operator=(const TMesRecordWriterReuse&) = delete;
    void Forget();

private:
    friend class TYClass_DBData_Measurements;
    struct TPrepared;
    // The writer prepared for the data type of the database, prepared now
    // when there is none.
    QuarvoMesRecordWriting::TMesWriter* Kept(TYClass_Database& ADatabase,
                                             TYClass_MeasurementDataType& ADataType);
    TYClass_DBData_Measurements& FAccess;
    TMesRecordWriterReuse* FOuter;
    std::vector<std::unique_ptr<TPrepared>> FPrepared;
};

// The object-measurements service of the object operations (copy and
// project deletion), installed by RegisterQuarvoObjectMeasurementRecords.
class TQuarvoObjectMeasurementRecords final : public IQuarvoObjectMeasurementRecords {
public:
    void CopyObjectMeasurements(TYClass_Database& ASource, TYClass_Database& ADestination,
                                const QString& ASourceProjectID, qint32 ASourceObjectID,
                                const QString& ADestinationProjectID, qint32 ADestinationObjectID,
                                quint32 AOptions, const QStringList& ASourceObjectTypes) override;
    void DeleteProjectMeasurements(TYClass_Database& ADatabase, const QString& AProjectID) override;
};

void RegisterQuarvoObjectMeasurementRecords();
void UnregisterQuarvoObjectMeasurementRecords();
