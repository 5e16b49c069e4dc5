// What the measurement service of a database shares between its sources:
// the value tables of a data type and their columns, the rows of the four
// system tables of the measurement data model (SYS_DATTYPES, SYS_STFGRP,
// SYS_MESSTRS, SYS_INVTYPES with SYS_INVTABS) and the relation rows of
// SYS_DATRELAT, and the description built from them.
#pragma once

#include "core/TY_Quarvo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

class TYClass_Database;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;
class TYDO_DF_DataRecord;
class TYDO_DF_DataRecords;
class TYDO_DF_ExecuteCommandSet;

namespace QuarvoDBMeasurements {

// Column positions of the system tables, as their built-in structures order them.
enum TDatTypesColumn { dtc_Type = 0, dtc_Name = 1, dtc_Opt = 2 };
enum TStfGrpColumn {
    sgc_Type = 0,
    sgc_Group = 1,
    sgc_Name = 2,
    sgc_Position = 3,
    sgc_Opt = 4,
    sgc_Table = 5
};
// SYS_MESSTRS: column 0 (TAB_DESC) holds the parameter key, descriptor and ID.
// Columns 13 to 17 of a row (detection limit, method, laboratories,
// comment, extra properties) are kept only by a table that has the columns
// FIELD_DTL, FIELD_MET, FIELD_LAB, FIELD_COM, FIELD_PRP.
enum TMesStrsColumn { msc_Type = 0, msc_Name = 1, msc_Group = 9, msc_LabFirst = 13 };
enum TInvTypesColumn { itc_Type = 0, itc_Name = 1, itc_Opt = 2 };
enum TInvTabsColumn { ibc_InvType = 0, ibc_DataType = 1 };
enum TDatRelatColumn {
    drc_ID = 0,
    drc_Parent = 1,
    drc_Sort = 2,
    drc_Kind = 3,
    drc_Name = 4,
    drc_Root = 5,
    drc_GUID = 6
};
// RELAT_TYP of a relation row.
enum TDataTypeRelationKind : int { drk_Root = 1, drk_Group = 2, drk_SubDataType = 3 };

// One value table of a data type: its name after "MES_" (descriptor and
// suffix) and its columns.
struct TDataTypeTable {
    QString Name;
    QuarvoPtr<TYClass_FieldDefs> Fields;
};
// The tables of the data type's model: TAB01 (one row per sample) and
// TAB02 (one row per value with extensions) for SDM; VAL01, TXT01 and
// DAT01 (one row per value) for LDM.
std::vector<TDataTypeTable> DataTypeTables(const TYClass_MeasurementDataType& DataType);
// The columns of TAB02: INVID, SMPID and the parameter key, then the
// extension columns of a numeric value row (the value itself is in TAB01).
QuarvoPtr<TYClass_FieldDefs> Tab02Fields(const TYClass_MeasurementDataType& DataType);
// The physical name of a value table ("MES_" + name, with the table prefix
// and the owner); the descriptor is checked first (1919).
QString ValueTableName(TYClass_Database& Database, const QString& Name);
// The key of a parameter in the value tables: the data-type descriptor and
// the parameter ID as five digits.
QString ParameterKey(const TYClass_MeasurementDataType& DataType, quint32 ParamID);
// The descriptor of a key (its parameter ID in ParamID; 0 and the whole
// text when it ends in no five digits).
QString SplitParameterKey(const QString& Key, quint32& ParamID);
// The columns of SYS_MESSTRS as this database has them: the built-in
// ones, then those of the laboratory columns the table carries; RowColumns
// gives each one's column in the field definition's row form.
struct TMesStrsColumns {
    QuarvoPtr<TYClass_FieldDefs> Fields;
    QList<int> RowColumns;
};
TMesStrsColumns MesStrsColumns(TYClass_Database& Database);
// The field's row in the order of those columns.
void FillMesStrsRow(const TMesStrsColumns& Columns, const TYClass_FieldDef& Field,
                    const QString& DataTypeDesc, TYDO_DF_DataRecord& Row);
// The rows of SYS_MESSTRS in the field definition's row form (18 columns,
// those the table lacks empty).
void ReadMesStrsRows(TYClass_Database& Database, TYDO_DF_DataRecords& Rows);

// The keys of the data type's rows of SYS_MESSTRS.
QStringList StoredParameterKeys(TYClass_Database& Database, const QString& Descriptor);

// The description the database's system tables hold now, in a new object
// that is the database's child; reading writes nothing. A row that fails
// (a descriptor that is no identifier, a field row with an unknown type or
// length) raises and no description is made.
QuarvoPtr<TYClass_MeasurementDescription> ReadDatabaseDescription(TYClass_Database& Database);
// The same from the rows as ReadSystemRows gives them.
void BuildDatabaseDescription(TYClass_MeasurementDescription& Description,
                              const TYDO_DF_DataRecords& DatTypes, const TYDO_DF_DataRecords& Groups,
                              const TYDO_DF_DataRecords& Fields, const TYDO_DF_DataRecords& Relations,
                              const TYDO_DF_DataRecords& InvTypes, const TYDO_DF_DataRecords& InvTabs);

// The rows of one data type appended to the set as bound inserts: its row
// of SYS_DATTYPES, one SYS_STFGRP row per group (its 1-based position in
// GRP_CNT), one SYS_MESSTRS row per parameter (Field_Grp and Field_Cnt set
// first to the group and the 1-based position in it, which the rows keep),
// and a SYS_INVTABS row per investigation type of the description that
// allows it (with its SYS_INVTYPES row when the table lacks one).
enum TSystemRows : quint32 {
    sr_DatTypes = 1u << 0,
    sr_StfGrp = 1u << 1,
    sr_MesStrs = 1u << 2,
    sr_InvTypesTabs = 1u << 3,
    sr_All = 0xF,
};
// KnownInvTypes: the measuring-point types the table holds (upper case),
// kept up to date over several calls of one set; read when null.
void AddSystemRowInserts(TYClass_Database& Database, TYClass_MeasurementDataType& DataType, quint32 Rows,
                         TYDO_DF_ExecuteCommandSet& Set, QStringList* KnownInvTypes = nullptr);
QStringList ReadInvTypeDescriptors(TYClass_Database& Database);
// The bound deletes of the data type's rows of those tables.
void AddSystemRowDeletes(TYClass_Database& Database, const QString& Descriptor, quint32 Rows,
                         TYDO_DF_ExecuteCommandSet& Set);
// Drops the inserts without rows, which would run once with empty values.
void DropEmptyInserts(TYDO_DF_ExecuteCommandSet& Set);

// The database's description (made by the service when first asked).
TYClass_MeasurementDescription& DatabaseDescription(TYClass_Database& Database);
// The data type given to an operation: raises internal error 15 naming the
// operation for anything else.
TYClass_MeasurementDataType& RequireDataType(TY_Quarvo* Object, const char* Operation);

}  // namespace QuarvoDBMeasurements
