// What the object-type service shares between its sources: the system
// tables of the data model read as rows, the database's definitions made
// from them, the rows written for an object type, and the tables of its
// structures.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYDODatabase_DDL.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

class TYClass_Database;
class TYClass_FieldDefs;
class TYClass_ObjectType;
class TYClass_ObjectTypeDefinitions;
class TYClass_TableStructure;
class TYDO_DF_DataRecord;
class TYDO_DF_DataRecords;
class TYDO_DF_ExecuteCommand;
class TYDO_DF_ExecuteCommandSet;

namespace QuarvoDBObjectTypes {

// Raises 1919 (the descriptor, the context) unless the descriptor is a
// plain identifier: it becomes part of table names, so one from a database
// or a package is checked before any SQL is built with it.
void CheckDescriptor(const QString& Descriptor, const QString& Context);
bool IsValidDescriptor(const QString& Descriptor);

// The rows of a system table (SQL_GetTableName of the descriptor), each
// column at the position of the database's structure of that table, a
// column the table lacks left empty. The condition takes named parameters.
void ReadSystemRows(TYClass_Database& Database, const QString& Descriptor, TYDO_DF_DataRecords& Rows,
                    const QString& Condition = QString(), const QVariantMap& Params = {});

// The database's definitions as its system tables hold them now; reading
// writes nothing.
QuarvoPtr<TYClass_ObjectTypeDefinitions> ReadDatabaseDefinitions(TYClass_Database& Database);
// The field definitions of every class-data structure's table (the
// structure's ClassTableFieldDefs: the object table's fields, the built-in
// class-data fields first), which the object save needs to write class data;
// none where the table would lack the class blob.
void PrepareClassTableFieldDefs(TYClass_ObjectTypeDefinitions& Definitions);
// The system tables hold no formulas: the definitions a database holds take
// those of the program's structure of the same descriptor (the program's
// definitions' own), so that its objects calculate them.
void TakeProgramFormulas(TYClass_ObjectTypeDefinitions& Definitions,
                         const TYClass_ObjectTypeDefinitions* Program);
// Nor do they hold a type's variables (SYS_LOCVARS names no type): a type
// the program knows takes the program's variables of that type, so that its
// objects find their default macros, calculated variables and orders.
void TakeProgramObjectTypeVars(TYClass_ObjectTypeDefinitions& Definitions,
                               const TYClass_ObjectTypeDefinitions* Program);
// What a database's definitions take from the program's: the formulas and
// the variables above.
void TakeProgramParts(TYClass_ObjectTypeDefinitions& Definitions,
                      const TYClass_ObjectTypeDefinitions* Program);
// The same from the rows of SYS_LOCTYPES, SYS_LOCTABS, SYS_LOCTABTY and
// SYS_LOCSTRS as ReadSystemRows gives them: text from another installation,
// so every descriptor and field name is checked (1919) and a field row
// passes the field checks (1896 to 1899).
QuarvoPtr<TYClass_ObjectTypeDefinitions> BuildDatabaseDefinitions(const TYDO_DF_DataRecords& Types,
                                                                  const TYDO_DF_DataRecords& Tables,
                                                                  const TYDO_DF_DataRecords& TableTypes,
                                                                  const TYDO_DF_DataRecords& FieldRows);
// The definitions the database holds (read when it holds none), refreshed
// in place after a change, so that pointers to them stay valid.
TYClass_ObjectTypeDefinitions& DatabaseDefinitions(TYClass_Database& Database);
void RefreshDatabaseDefinitions(TYClass_Database& Database);

// The version of the type that the database holds (GEN_VERS), empty when
// none is stored.
QString DatabaseObjectTypeVersion(const TYClass_ObjectType& Type);

// A bound insert of every column of the system table's structure into it,
// appended to the set; its rows are the command's DataRecords.
TYDO_DF_ExecuteCommand* AddSystemInsert(TYClass_Database& Database, const QString& Descriptor,
                                        TYDO_DF_ExecuteCommandSet& Set);
// The rows of the data model, by column position.
void FillObjectTypeRow(const TYClass_ObjectType& Type, TYDO_DF_DataRecord& Row);
void FillTableTypeRow(const TYClass_TableStructure& Structure, TYDO_DF_DataRecord& Row);

// The physical name of an object table: pool ("LOC_", "DEF_", "HIS_",
// "ADC_") + structure descriptor, with the table prefix and the owner.
QString ObjectTableName(TYClass_Database& Database, const QString& Pool, const QString& StructureDesc);
// The tables of a structure and their columns: the data table "LOC_"
// (document descriptions of table type 33: "ADC_"), "DEF_" for general
// data (table type 1), "HIS_" when the description keeps a history.
// A key of the structure (a field with fob_HasUniqueIndex) is unique within
// a project: the table's unique index is PRJ_ID and the field.
struct TObjectTable {
    QString Pool;
    QuarvoPtr<TYClass_FieldDefs> Fields;
    TYDO_DDLIndexDefs Indexes;
};
std::vector<TObjectTable> ObjectTables(const TYClass_TableStructure& Structure);
// The table type of document descriptions.
inline constexpr int DocumentDescriptionTableType = 33;

}  // namespace QuarvoDBObjectTypes
