// The working connection that TYDODatabase::Create makes: it runs
// statements on the connection of the calling thread and logs each one.
//
// Values reach statements bound (the overloads with named parameters,
// ":NAME" in the text); stored user SQL runs as written, never with values
// pasted in.
#pragma once

#include "data/database/TYDODatabase.h"
#include "data/database/TYDODatabase_DDL.h"

#include <QString>
#include <QVariantMap>

class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_TableStructure;

class TYDOBASDatabase : public TYDODatabase {
public:
    // Runs one statement (a write: raises internal error 8 off the
    // user-interface thread and 5 on MS Access). Raises EYdoDatabaseError
    // with the driver's text and the statement when it fails.
    void ExecuteSQL(const QString& SQL);
    void ExecuteSQL(const QString& SQL, const QVariantMap& Params);

    // The first column of the first row as text in the point form: numbers
    // with ".", dates "DD.MM.YYYY", time stamps "DD.MM.YYYY hh:mm:ss:zzz";
    // NULL and an empty result read as an empty text. A read: allowed in
    // thread-pool tasks.
    QString YDO_FDC_ExecuteScalar(const QString& SQL);
    QString YDO_FDC_ExecuteScalar(const QString& SQL, const QVariantMap& Params);

    // ---- DDL and the catalogue (TYDODatabase_DDL.cpp) ----------------------
    // Table names are physical names ("QUARVO_LOC_LOCREG", optionally
    // "owner.name"). Every call that changes a table raises internal error 9
    // while a data transaction is open, 5 on MS Access and 8 off the
    // user-interface thread; names that fail the identifier rule raise 16
    // before any text is built, and a field that fails CheckBasicProperties
    // its message (1896 to 1899) before any DDL runs.

    // One DDL command of the action with Options and ctopt_RaiseException.
    // tddl_CheckOrCreate creates a missing table (an index for each field with
    // fob_HasIndex, a unique one for fob_HasUniqueIndex, and IndexDefs) or adds
    // the missing columns; tddl_Check only compares (allowed on MS Access,
    // which it does not change). Afterwards the field definitions hold the
    // physical data types and indexes of their columns. True when the
    // database was changed.
    bool CheckTableInDB(const QString& TableName, TYDO_DDLAction Action, const TYDO_DDLIndexDefs& IndexDefs,
                        TYDO_DDLCommandOptions Options, TYClass_FieldDefs* FieldDefs);
    bool CheckTableInDB(const QString& TableName, TYDO_DDLAction Action, TYClass_FieldDefs* FieldDefs);
    // Tables and views, names compared ignoring case; PostgreSQL looks in the
    // name's owner, else the settings' Schema, else the session's schema.
    bool TableInDBExists(const QString& TableName);
    void CreateTableInDB(TYClass_FieldDefs* FieldDefs, const QString& TableName);
    void DropTableInDB(const QString& TableName);
    // Creates and drops a test table of the fields: false when the database
    // refused it (nothing is left behind).
    bool CreateTestTableInDB(TYClass_FieldDefs* FieldDefs);
    // Changes the column to the field's definition. SQLite changes no column
    // in place: a change within the column's storage class (longer text,
    // more digits, date to time stamp, text to memo, integer to real) leaves
    // it as it is, any other rebuilds the table in the same unit.
    void AlterTableModifyField(const QString& TableName, const TYClass_FieldDef* FieldDef);
    // Runs the commands in order as one DDL unit (see TYDODatabase_DDL.h).
    void YDO_DDLCommandSet(TYDO_DDLCommandSet& Set);
    // The columns of a table or view as the structure's field definitions
    // (which are replaced), each with its physical data type and index.
    void CreateTabStructureFromTable(const QString& TableName, TYClass_TableStructure* Structure,
                                     TYDO_TabStructureOptions Options = 0);
    // The names of the tables and views (of an MS Access file, and of any
    // other database alike).
    void GetTableNames_AccessOnly(QStringList& List);

private:
    friend class TYDODatabase;
    using TYDODatabase::TYDODatabase;

    QString RunScalar(const QString& SQL, const QVariantMap* Params);
    void RunStatement(const QString& SQL, const QVariantMap* Params);

    // DDL (TYDODatabase_DDL.cpp).
    void CheckDDLAllowed(const QString& TableName);
    void RunDDLCommand(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts);
    void CreateTable(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts);
    void ModifyColumn(const QString& TableName, const TYDO_DF_FldEntry& Field, const TYDO_DDLTexts& Texts);
    void RebuildSQLiteTable(const QString& TableName, const QString& Column, const QString& NewType);
    QList<TYDO_CatalogueColumn> ReadColumns(const QString& TableName);
    bool TableExists(const QString& TableName);
    void ExecDDL(const QString& SQL);
    QList<QVariantList> QueryRows(const QString& SQL, const QVariantMap& Params);
};

// A value read from a database as the program's text of it.
QString YDO_VariantToPointText(const QVariant& Value);
