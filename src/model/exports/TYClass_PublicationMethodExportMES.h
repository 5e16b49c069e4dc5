// The measurement data export: the records of one measurement data type for
// the measuring points of a node (a measuring-point query, a measurement
// selection or one measuring point) into a workbook (one sheet, or one per
// point), a CSV file or an MS Access table, each row with the register
// fields of its location and, for filter and sample points, the name and
// depth range of the filter or sample.
#pragma once

#include "model/exports/Quarvo_ExportTables.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/publications/TYClass_PublicationMethod.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <utility>
#include <vector>

class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;
class TYClass_FieldDefs;
class TYClass_Table;

#define TYClass_ExportOptions_Excel_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, OutFileName, SetOutFileName, "OutFileName")                       \
    X(ENUM, 2, TY_PropertyByte, TExportHeaderType, HeaderType, SetHeaderType, "HeaderType")                  \
    X(VALUE, 3, TY_PropertyByte, Boolean, MesPointWorkSheets, SetMesPointWorkSheets, "MesPointWorkSheets")   \
    X(VALUE, 4, TY_PropertyByte, Boolean, StartExcel, SetStartExcel, "StartExcel")

class TYClass_ExportOptions_Excel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportOptions_Excel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ExportOptions_Excel)
    void InitProperties() override;
};

#define TYClass_ExportOptions_Access_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, OutFileName, SetOutFileName, "OutFileName")                       \
    X(VALUE, 2, TY_PropertyString, String, Tablename, SetTablename, "Tablename")

class TYClass_ExportOptions_Access : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportOptions_Access, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ExportOptions_Access)
    void InitProperties() override;
};

#define TYClass_ExportOptions_CSV_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, OutFileName, SetOutFileName, "OutFileName")                       \
    X(ENUM, 2, TY_PropertyByte, TExportHeaderType, HeaderType, SetHeaderType, "HeaderType")

class TYClass_ExportOptions_CSV : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ExportOptions_CSV, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ExportOptions_CSV)
    void InitProperties() override;
};

#define TYClass_PublicationMethodExportMES_ITEMS(X)                                                          \
    X(VALUE, 6, TY_PropertyString, String, DataTypeDescriptor, SetDataTypeDescriptor, "DataTypeDescriptor")  \
    X(ENUM, 7, TY_PropertyByte, TExportFileFormat, OutputFormat, SetOutputFormat, "OutputFormat")            \
    X(VALUE, 8, TY_PropertyByte, Boolean, ExportIdFields, SetExportIdFields, "ExportIdFields")               \
    X(CHILD, 9, TYClass_ExportOptions_Excel, ExportOptions_Excel, "ExportOptions_Excel")                     \
    X(CHILD, 10, TYClass_ExportOptions_Access, ExportOptions_Access, "ExportOptions_Access")                 \
    X(CHILD, 11, TYClass_ExportOptions_CSV, ExportOptions_CSV, "ExportOptions_CSV")                          \
    X(VALUE, 14, TY_PropertyString, String, UnitSystem, SetUnitSystem, "UnitSystem")                         \
    X(VALUE, 15, TY_PropertyByte, Boolean, ExportObjectFields, SetExportObjectFields, "ExportObjectFields")  \
    X(VALUE, 16, TY_PropertyByte, Boolean, ExportVisName, SetExportVisName, "ExportVisName")

// One measuring point of a run: its INVID and the name the tree shows.
struct TMesExportPoint {
    QString INVID;
    QString VisName;
};

// The register values of the points of a run, read before the first point
// by one select per batch of objects and of filters or samples: by field
// name, for the object ("PRJ_ID|LOCID") and for the filter or sample INVID.
struct TMesExportRegisters {
    QHash<QString, QHash<QString, QString>> Objects;
    QHash<QString, QHash<QString, QString>> Filters;
};

class TYClass_PublicationMethodExportMES : public TYClass_PublicationMethod {
    QUARVO_CLASS(TYClass_PublicationMethodExportMES, TYClass_PublicationMethod)
    QUARVO_ITEMS(TYClass_PublicationMethodExportMES)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Reads the options kept under "ChildWindows\MesExport".
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 10605;
    }
    qint32 MethodVUID() const override { return 26; }
    bool GetExecuteEnabled() const override;
    // The node's points into the target of OutputFormat; nothing when the
    // data type is not found. Access raises the platform's read-only error
    // before anything is read.
    void Execute() override;

    // The export table of one point: false when the point has no records
    // of the data type. Fields: VISNAME (with ExportVisName), the location
    // register's, the filter register's (with FilterFlag), the data
    // type's; the option's removals applied, values in UnitSystem. The
    // columns are made on the first call for a table within a run (they
    // depend on the run's options only) and kept for the next points.
    bool LoadPointMeasurements(const TYClass_MeasurementDataType& DataType, const TMesExportPoint& Point,
                               const TMesExportRegisters& Registers, bool FilterFlag, TYClass_Table& Result);
    // The records of the points of the data type, loaded in batches of
    // INVIDs; LoadPointMeasurements takes its point's from here.
    void LoadRecords(const TYClass_MeasurementDataType& DataType, const QList<TMesExportPoint>& Points);
    // The register values of the points (see TMesExportRegisters).
    TMesExportRegisters ReadRegisters(const QList<TMesExportPoint>& Points) const;
    // The registry type of a point's investigation type (characters 11 to
    // 13 of the INVID): mprt_FilReg, mprt_PrbReg ...
    quint8 PointRegType(const QString& INVID) const;
    // Writes the options kept in the registry.
    void WriteRegistrySettings() const;
    void ReadRegistrySettings();

    // Run time.
    qint32 ExportCount = 0;
    // The parameters chosen in the frame; an empty descriptor exports all.
    TYClass_MeasurementDataType* ParameterSelection() const { return FParameterSelection.get(); }
    void SetParameterSelection(const TYClass_MeasurementDataType* Selection);
    // The selectors of a measurement selection node (set by the caller that
    // has the node's selection); none on other nodes.
    TMesLoadSelectors Selectors;
    bool HasSelectors = false;
    // Warnings of the last run (a parameter without a conversion into the
    // unit system keeps its stored value).
    QStringList Warnings;

private:
    QList<TMesExportPoint> NodePoints();
    void ExportExcel(const TYClass_MeasurementDataType& DataType, const QList<TMesExportPoint>& Points,
                     const TMesExportRegisters& Registers, bool FilterFlag);
    void ExportCSV(const TYClass_MeasurementDataType& DataType, const QList<TMesExportPoint>& Points,
                   const TMesExportRegisters& Registers, bool FilterFlag);
    TYClass_MeasurementDescription* Description() const;
    void BuildExportStructure(const TYClass_MeasurementDataType& DataType, const TYClass_FieldDefs& Loaded,
                              bool FilterFlag, TYClass_FieldDefs& Fields) const;
    // The table whose columns were made for this run (see LoadPointMeasurements).
    const TYClass_Table* FStructureOf = nullptr;

    QuarvoPtr<TYClass_MeasurementDataType> FParameterSelection;
    // The loaded batches of records, and each point's rows in them (batch,
    // row).
    std::vector<QuarvoPtr<TYClass_DBData_DataType>> FBatches;
    QHash<QString, QList<std::pair<int, int>>> FRowsOfPoint;
};
