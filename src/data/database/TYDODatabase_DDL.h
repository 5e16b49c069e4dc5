// Tables from field definitions: the DDL commands, the column types and
// phrases built from a database's DDL words, and the physical types read
// back from the catalogue.
//
// DDL runs in units of its own (TYDOBASDatabase::YDO_DDLCommandSet), never
// inside a data transaction: a DDL call while one is open raises internal
// error 9 on every system, so that code which works on SQLite also works
// where DDL commits by itself. Where the system's DDL is transactional
// (TYDODialect::TransactionalDDL) one unit is one transaction and a failure
// rolls it back whole; elsewhere (MySQL/MariaDB, Oracle) the statements that
// ran before a failure stay, except that a table the failing command created
// is dropped again.
#pragma once

#include "data/database/TYDODialect.h"

#include "core/Quarvo_Collections.h"
#include "data/tables/TYDO_DF_TabDef.h"

#include <QList>
#include <QString>
#include <QStringList>

class TYClass_DatabaseSettingsDDL;
class TYClass_FieldDefs;

enum TYDO_DDLAction : quint8 {
    // Compares the table with the definition (CompareFieldDefs and its
    // messages 1887, 1888, 1916, 1917); a missing table has no columns.
    tddl_Check = 0,
    // Creates a missing table with its indexes, or adds the missing columns
    // (by name, ignoring case) of an existing one; columns that are there
    // are left as they are.
    tddl_CheckOrCreate = 1,
    tddl_Create = 2,
    tddl_Drop = 3,
    // Changes each column of the definition to its definition
    // (AlterTableModifyField).
    tddl_ModifyFields = 4,
    // Drops each column of the definition (by name, ignoring case) that the
    // table has, with the indexes on it; only the names count. Where DDL
    // commits by itself (MariaDB) the columns go in one statement and the
    // drop shares its unit with no other changing command (else internal
    // error 9 before anything runs); an empty drop word (Oracle's default)
    // raises internal error 6 before anything runs.
    tddl_DropFields = 5,
};

enum TYDO_DDLCommandOption : quint8 {
    // A tddl_Check that does not match raises; without it the command keeps
    // the message in CheckMessage. Database errors always raise.
    ctopt_RaiseException = 0,
};
using TYDO_DDLCommandOptions = quint32;
constexpr TYDO_DDLCommandOptions DDLCommandOption(TYDO_DDLCommandOption Option)
{
    return TYDO_DDLCommandOptions(1) << Option;
}

// Options of TYDOBASDatabase::CreateTabStructureFromTable.
enum TYDO_TabStructureOption : quint8 {
    // A date-time column becomes a time stamp ("S"); without it a date
    // ("D"), because several systems keep dates in date-time columns.
    ctsopt_DetectTimeStamps = 0,
};
using TYDO_TabStructureOptions = quint32;
constexpr TYDO_TabStructureOptions TabStructureOption(TYDO_TabStructureOption Option)
{
    return TYDO_TabStructureOptions(1) << Option;
}

// The physical data type of a column (TYDO_DF_FldEntry::FldBDETyp,
// TYClass_FieldDef::PhysicalDataType): a run-time numbering of this layer,
// never stored.
enum TYDO_PhysicalDataType : quint8 {
    ydopt_None = 0,
    ydopt_String = 1,
    ydopt_SmallInt = 2,
    ydopt_Integer = 3,
    ydopt_BigInt = 4,
    ydopt_Float = 5,
    ydopt_Numeric = 6,  // fixed point
    ydopt_Date = 7,
    ydopt_DateTime = 8,
    ydopt_Time = 9,
    ydopt_Memo = 10,
    ydopt_Blob = 11,
    ydopt_Other = 12,
};

// A further index of a new table. An empty name is made from the table and
// the fields (YDO_DDLIndexName).
struct TYDO_DDLIndexDef {
    QString Name;
    QStringList Fields;
    bool Unique = false;
};
using TYDO_DDLIndexDefs = QList<TYDO_DDLIndexDef>;

class TYDO_DDLCommand : public TObject {
public:
    static QuarvoPtr<TYDO_DDLCommand> Create(TYDO_DDLAction Action, const QString& TableName,
                                             TYDO_DDLCommandOptions Options = 0);

    TYDO_DDLAction DDLAction = tddl_Check;
    TYDO_DDLCommandOptions CommandOptions = 0;
    // The physical name, optionally "owner.name".
    QString TableName;
    // The columns in order; after the command each entry holds the physical
    // data type and index of its column (-1 and ydopt_None for a column the
    // table lacks) and text entries their physical length.
    TYDO_DF_TabDef TabDef;
    TYDO_DDLIndexDefs IndexDefs;
    // The definitions TabDef was made from, when there are any (not owned):
    // the comparison then reports their lengths and decimals.
    const TYClass_FieldDefs* FieldDefs = nullptr;

    // Results: whether the command changed the database, and the message of
    // a tddl_Check that did not match (without ctopt_RaiseException).
    bool Changed = false;
    QString CheckMessage;

protected:
    TYDO_DDLCommand() = default;
    ~TYDO_DDLCommand() override = default;
};

// Owns its commands; YDO_DDLCommandSet runs them in order as one unit.
class TYDO_DDLCommandSet : public TQuarvoObjectCollectionBase<TYDO_DDLCommand> {
public:
    TYDO_DDLCommandSet() : TQuarvoObjectCollectionBase<TYDO_DDLCommand>(true) {}
    TYDO_DDLCommand* Add(TYDO_DDLAction Action, const QString& TableName, TYDO_DDLCommandOptions Options = 0);
};

// The DDL texts of one database's words (TYClass_DatabaseSettingsDDL::
// GetDDLWord). Every text is checked before it is made: names against the
// identifier rule (internal error 16), a word against the characters of a
// type phrase (16) and for being empty (6), a column's type letter and
// length as the field check does (1897, 1899).
class TYDO_DDLTexts {
public:
    // Column names go through the dialect (TYDODialect::Identifier).
    TYDO_DDLTexts(const TYClass_DatabaseSettingsDDL& Words, const TYDODialect& Dialect)
        : FWords(Words), FDialect(Dialect)
    {
    }

    // "C" the VARCHAR word with "(" length ")"; "N" integers the SMALLINT
    // word up to length 4, else INTEGER; "N" with decimals (or longer than
    // an integer holds) FLOAT; "D" DATE, "S" DATETIME, "M" MEMO, "B" BLOB. A
    // word that holds "(" is used as it is.
    QString ColumnType(const TYDO_DF_FldEntry& Field) const;
    QString CreateTable(const QString& Table, const TYDO_DF_TabDef& Fields) const;
    QString DropTable(const QString& Table) const;
    // "ALTER TABLE t " and the phrase: a word holding "%s" gets the column
    // and then the type in its places, else the column and type follow it.
    QString AddColumn(const QString& Table, const TYDO_DF_FldEntry& Field) const;
    QString ModifyColumn(const QString& Table, const TYDO_DF_FldEntry& Field) const;
    QString DropColumn(const QString& Table, const QString& Column) const;
    // One statement dropping the columns: the phrase once a column.
    QString DropColumns(const QString& Table, const QStringList& Columns) const;
    QString CreateIndex(const QString& Table, const TYDO_DDLIndexDef& Index) const;
    // The indexes a new table gets from its columns' option bits: a unique
    // index for fob_HasUniqueIndex, else an index for fob_HasIndex (memo and
    // blob columns none, as several systems cannot index them).
    static TYDO_DDLIndexDefs FieldIndexes(const TYDO_DF_TabDef& Fields);

    QString Word(const char* Key) const;

private:
    QString Phrase(const char* Key, const QString& Column, const QString& Type) const;

    const TYClass_DatabaseSettingsDDL& FWords;
    const TYDODialect& FDialect;
};

// "XI_" (unique: "XU_") + table + "_" + fields, at most 31 characters (the
// limit of Firebird): a longer one is cut and ends in a hash of the whole,
// so that it stays the same for the same table and fields.
QString YDO_DDLIndexName(const QString& Table, const QStringList& Fields, bool Unique);

// What a column type text ("VARCHAR(254)", "double precision", "BLOB
// SUB_TYPE TEXT" ...) is, and its length (characters of a text, digits of a
// number; -1 when it names none) and scale.
struct TYDO_PhysicalColumnType {
    TYDO_PhysicalDataType Type = ydopt_None;
    int Length = -1;
    int Scale = 0;
};
TYDO_PhysicalColumnType YDO_ClassifyColumnType(const QString& TypeText, int Length = -1, int Precision = -1,
                                               int Scale = -1);

// One column as the catalogue lists it.
struct TYDO_CatalogueColumn {
    QString Name;
    QString TypeText;
    TYDO_PhysicalColumnType Type;
};
