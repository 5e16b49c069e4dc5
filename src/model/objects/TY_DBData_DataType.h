// A measurement data type loaded for a set of measuring points or samples:
// one record per registered sample with every parameter of the data type as
// a column (the data type's complete field list), read from the sample
// register "MES_MESREG" and the data type's value tables. Charts, reports,
// imports and the measurement editor read these tables; the collection keeps
// them by descriptor. TComplexDataTypeRecordReferences collects the detail
// records of master records of a tree of data types.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Quarvo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_MesdataDataTypeInfo;
class TYClass_MesdataDataTypeInfoLoader;
class TYClass_Record;
class TYClass_Table;

enum TMESLoadOption : quint8 {
    mlopt_LoadExtMesVal = 0,
    mlopt_LoadSMPIds = 1,
    mlopt_InterpreteNumeric = 2,
    mlopt_SortByDepth = 3,
    mlopt_GetStatParams = 4,
    mlopt_CountTimeRange = 5,
    mlopt_LoadTimeInterval = 6,
    mlopt_IntervalChanged = 7,
};
using TMESLoadOptions = quint8;
constexpr TMESLoadOptions MESLoadOption(TMESLoadOption AOption)
{
    return TMESLoadOptions(1u << AOption);
}
constexpr bool HasMESLoadOption(TMESLoadOptions AOptions, TMESLoadOption AOption)
{
    return (AOptions & MESLoadOption(AOption)) != 0;
}

// A selector of a load: the records that match the expression stay; one
// naming another data type (by descriptor) is not applied.
struct TMesLoadSelector {
    QString ObjectDescriptor;
    QString Expression;
};
using TMesLoadSelectors = QList<TMesLoadSelector>;

// The error of a wildcard ID among several.
inline constexpr const char* kMesLoadWildcardError = "Internal Error: 4A44/150212";

class TYClass_DBData_DataType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DBData_DataType, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    TYClass_Table* LoadedDataTypeTable() const { return FLoadedDataTypeTable.get(); }
    TYClass_Table* CalculatedComplexTable() const { return FCalculatedComplexTable.get(); }
    QStringList SearchConditions;
    QStringList LoadedIDs;
    TYClass_MesdataDataTypeInfoLoader* DataTypeInfoLoader() const { return FDataTypeInfoLoader.get(); }
    bool StateLoaded = false;
    QString FDataTypeDesc;

    // Takes the descriptor; with AWithFields the table gets the data type's
    // complete field list and its description.
    void InitializeDataType(const TYClass_MeasurementDataType& ADataType, bool AWithFields);
    // Loads the records of the IDs (INVIDs, or SMPIDs with mlopt_LoadSMPIds;
    // a single ID may hold the database's wildcards). False after a cancel or
    // a failure (the table cleared); database errors pass up.
    bool LoadDataType(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                      const QString& AUnitSystem, const TMesLoadSelectors* ASelectors,
                      TYClass_MesdataDataTypeInfo* ARangeSettings, TMESLoadOptions AOptions,
                      const QStringList& AIDs);
    bool LoadDataType(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                      const QString& AUnitSystem, const TMesLoadSelectors* ASelectors,
                      TYClass_MesdataDataTypeInfo* ARangeSettings, TMESLoadOptions AOptions,
                      const QString& AID);
    // The register rows of the IDs as records; false after a cancel.
    bool LoadMESREG(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                    TYClass_MesdataDataTypeInfo* ARangeSettings, TMESLoadOptions AOptions,
                    const QStringList& AIDs);
    bool LoadMESREG(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                    TYClass_MesdataDataTypeInfo* ARangeSettings, TMESLoadOptions AOptions,
                    const QString& AID);
    // The SMPIDs of the samples whose parent is the sample.
    static void GetChildSMPIDs(TYClass_Database& ADatabase, const QString& ADataTypeDesc, qint64 AParentSMPID,
                               QStringList& AList);
    void RefreshSMPIds(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                       const QStringList& ASMPIDs);
    void UnLoadMesdataDataType(bool ARemoveInfoLoader);
    void GetLoadedInvidList(QStringList& AList) const;
    // Loads the object from the class XML in the field of the first record.
    void QuarvoClassNeeded(TY_Quarvo& AObject, int AFieldIndex) const;
    void InitDataTypeInfoLoader(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                                const QStringList& AIDs);
    // Deletes the records whose time stamp is not in [start, end) or no number.
    void ReduceToRange(double ARangeStart, double ARangeEnd, bool AUseTimeStamp);
    bool ShowMesEditTimeLineRuler() const { return FDataTypeInfoLoader != nullptr; }
    // The record of that SMPID; null when none.
    TYClass_Record* FindRecordBySMPID(qint64 ASMPID) const;

private:
    bool LoadRegistryAndValues(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                               TYClass_MesdataDataTypeInfo* ARangeSettings, TMESLoadOptions AOptions,
                               const QStringList& AIDs);
    bool LoadValues(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType,
                    TMESLoadOptions AOptions, const QStringList& AIDs, bool ABySMPID);
    void SortLoaded(const TYClass_MeasurementDataType& ADataType, TMESLoadOptions AOptions,
                    const QStringList& AIDs);
    void ApplyOffsets(TYClass_Database& ADatabase, const TYClass_MeasurementDataType& ADataType);
    void RebuildSMPIDIndex();

    QuarvoPtr<TYClass_Table> FLoadedDataTypeTable;
    QuarvoPtr<TYClass_Table> FCalculatedComplexTable;
    std::unique_ptr<TYClass_MesdataDataTypeInfoLoader> FDataTypeInfoLoader;
    QHash<qint64, int> FSMPIDIndex;
};

#define TYClass_DBData_DataTypes_ITEMS(X) X(COLLECTION, TYClass_DBData_DataType, "")

class TYClass_DBData_DataTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DBData_DataTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DBData_DataTypes)
    void InitProperties() override;

    TYClass_DBData_DataType* DataType(int AIndex) const { return At<TYClass_DBData_DataType>(AIndex); }
    // By descriptor, ignoring case; null when none.
    TYClass_DBData_DataType* FindMesdataDataType(const QString& ADescriptor) const;
    bool HasLoadedMesdataDataType(const QString& ADescriptor) const;
    TYClass_DBData_DataType* FindLoadedMesdataDataType(const QString& ADescriptor) const;
    TYClass_DBData_DataType* NeedMesdataDataType(const TYClass_MeasurementDataType& ADataType,
                                                 bool AWithFields);
    void UnloadMesdataDataTypes();
};

// The records of one sub data type that belong to collected master records.
class TComplexDataTypeRecords {
public:
    TYClass_MeasurementDataType* DataTypeReference = nullptr;     // not owned
    TYClass_DBData_DataType* MesdataDataTypeReference = nullptr;  // not owned
    QList<TYClass_Record*> RecordReferences;                      // not owned
};

class TComplexDataTypeRecordReferences {
public:
    QString InfoMsg;
    qint32 TotalRecordCount = 0;
    int Count() const { return int(FItems.size()); }
    TComplexDataTypeRecords* Item(int AIndex) const { return FItems[size_t(AIndex)].get(); }
    TComplexDataTypeRecords* Add();
    // By the data type's descriptor, ignoring case; null when none.
    TComplexDataTypeRecords* FindDataType(const QString& ADescriptor) const;
    void Clear()
    {
        FItems.clear();
        InfoMsg.clear();
        TotalRecordCount = 0;
    }

private:
    std::vector<std::unique_ptr<TComplexDataTypeRecords>> FItems;
};
