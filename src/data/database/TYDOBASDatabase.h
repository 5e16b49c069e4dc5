// The working connection that TYDODatabase::Create makes: it runs
// statements on the connection of the calling thread and logs each one.
//
// Values reach statements bound (the overloads with named parameters,
// ":NAME" in the text); stored user SQL runs as written, never with values
// pasted in.
#pragma once

#include "data/database/TYDODatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDO_RowTypes.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

class QElapsedTimer;
class QSqlQuery;
class TQuarvoStream;
class TYDO_RowCursor;
class TYClass_FieldDefs;
class TYClass_Record;
class TYDO_DF_ExecuteCommand;
class TYDO_DF_ExecuteCommandSet;
class TYDO_DF_FldEntry;
class TYClass_FieldDef;
class TYClass_TableStructure;

class TYDOBASDatabase : public TYDODatabase {
public:
    // Runs one statement (a write: raises internal error 8 off the
    // user-interface thread and 5 on MS Access). Raises EYdoDatabaseError
    // with the driver's text and the statement when it fails.
    void ExecuteSQL(const QString& SQL);
    void ExecuteSQL(const QString& SQL, const QVariantMap& Params);
    // ExecuteSQL of an INSERT, UPDATE or DELETE that answers how many rows
    // it changed (a conditional update that matched none answers 0).
    qint64 ExecuteSQLRowCount(const QString& SQL, const QVariantMap& Params);

    // The first column of the first row as text in the point form: numbers
    // with ".", dates "DD.MM.YYYY", time stamps "DD.MM.YYYY hh:mm:ss:zzz";
    // NULL and an empty result read as an empty text. A read: allowed in
    // thread-pool tasks.
    QString YDO_FDC_ExecuteScalar(const QString& SQL);
    QString YDO_FDC_ExecuteScalar(const QString& SQL, const QVariantMap& Params);

    // ---- Rows (TYDODatabase_Rows.cpp) ----------------------------------------
    // Every operation that takes a condition as text has a form with named
    // parameters (":NAME" in the condition) and their values; code of this
    // layer uses only that form. Table names are plain identifiers, with an
    // owner before a "." (internal error 16 otherwise).

    // Runs the select and replaces the table's rows by its rows; returns
    // their number (a select the database refuses leaves the table as it
    // was, a failure while reading leaves it without rows). Result columns go to the fields of the same name
    // (case ignored); values are texts in the records' point forms. Reads are allowed in thread-pool tasks.
    int ReadTableContent(const QString& SQL, TYClass_Table& Table, TReadTableContentOptions Options);
    int ReadTableContent(const QString& SQL, const QVariantMap& Params, TYClass_Table& Table,
                         TReadTableContentOptions Options);
    // The parameter form: ":P1" ... ":Pn" (n = ParamCount) are bound from
    // the fields 1 ... n of the table's first row, typed by those fields.
    int ReadTableContent(const QString& ParamSQL, TYClass_Table& Table, TReadTableContentOptions Options,
                         int ParamCount);
    // As ReadTableContent; each row's record ID is the value of the result
    // column of that name.
    int ReadTableContentRecID(const QString& SQL, TYClass_Table& Table, TReadTableContentOptions Options,
                              const QString& RecIDColumn, const QVariantMap& Params = {});
    // The rows of one select of several objects' rows, each row appended to
    // the table TableOf gives for the value of its KeyColumn (an integer
    // column; a row whose key has no table is passed over). Every table has
    // the fields of Fields, whose names the result columns go to as in
    // ReadTableContent; each row's record ID is its RecIDColumn. The tables
    // are not emptied first. Returns the rows appended; raises as
    // ReadTableContent (the tables then hold no rows of this read).
    int ReadTableContentSplit(const QString& SQL, const QVariantMap& Params, const TYClass_FieldDefs& Fields,
                              const QString& RecIDColumn, const QString& KeyColumn,
                              const std::function<TYClass_Table*(qint32 Key)>& TableOf);
    // ReadTableContent inside a read-only unit (YDO_BeginReadOnly): a
    // statement of a stored query or of a user, which must not write. The
    // engine guards it, not a scanner of the text: it is prepared as one
    // statement by the driver's own rule, and a text with a second statement
    // after the first, or one the engine does not prepare as a read
    // (TYDODialect::ReadOnlyCheck), raises internal error 18 before anything
    // of it runs; the unit's form (TYDODialect::ReadOnlyForm) keeps whatever
    // it reads from writing. A NUL or lone surrogate raises 5109 first.
    int YDO_ReadOnlyTableContent(const QString& SQL, const QVariantMap& Params, TYClass_Table& Table,
                                 TReadTableContentOptions Options);
    // The table's fields are replaced by the result's columns.
    int ReadUnstructuredTableData(const QString& SQL, TYClass_Table& Table, TReadTableContentOptions Options);
    int ReadUnstructuredTableData(const QString& TableName, const QString& Fields,
                                  TReadTableContentOptions Options, TYClass_Table& Table, bool Distinct,
                                  const QString& OrderBy, const QString& Condition,
                                  const QVariantMap& Params = {});
    // The values of the first column, in the order read (the list is
    // emptied first).
    void ReadFieldValues(const QString& SQL, QStringList& List);
    void ReadFieldValues(const QString& SQL, const QVariantMap& Params, QStringList& List);
    // The distinct values of one field of a table, sorted.
    void ReadFieldValues(const QString& TableName, const QString& Field, QStringList& List,
                         const QString& Condition, const QVariantMap& Params = {});
    // The rows of the select one at a time, each as the texts of the named
    // result columns (case ignored; the first of a name) in the records'
    // point forms, with no table between: for rows read once and taken
    // apart at once. Present says which of the columns the result has (an
    // older table lacks some); a missing one and NULL read as empty.
    // Returns the rows read; raises as ReadTableContent.
    int ReadRowTexts(const QString& SQL, const QVariantMap& Params, const QStringList& Columns,
                     QList<bool>& Present, const std::function<void(const QStringList& Texts)>& Row);
    // The rows of the prefixed table ("QUARVO_" + name, with the owner)
    // that meet the condition, counted by "COUNT(" + field + ")".
    qint64 GetRecordCountPrefix(const QString& TableName, const QString& Field, const QString& Condition,
                                const QVariantMap& Params = {});
    // Runs the reads one after the other; returns the rows read in all.
    int YDO_ReadCommandSet(const TYDO_DF_ReadCommandSet& Set);

    // "SELECT " [+ "DISTINCT "] + fields ("*" when empty) + " FROM " + table,
    // then " WHERE " + condition and " ORDER BY " + order when given. The
    // parameter SQL is the same select; in the form with values, SQL has
    // the values written in as literals of the system (for display and the
    // log) and ParamSQL keeps the named parameters (to run).
    void YDO_CreateSimpleSelect(const QString& TableName, bool Distinct, QString& SQL, QString& ParamSQL,
                                const QString& OrderBy, const QString& Condition,
                                const QString& Fields) const;
    void YDO_CreateSimpleSelect(const QString& TableName, bool Distinct, QString& SQL, QString& ParamSQL,
                                const QString& OrderBy, const QString& Condition, const QVariantMap& Params,
                                const QString& Fields) const;
    // "SELECT " + fields + " FROM ".
    QString YDO_GenSelFrom(const QString& Fields) const;
    // The length of PRJ_ID in every table that has one.
    static constexpr int ProjectIDLength = 6;
    // "(PRJ_ID = 'ID')"; the bound form "(PRJ_ID = :PRJ_ID)" adds the value.
    // An ID longer than PRJ_ID names no project: the bound form is then
    // "(1 = 0)" without a value (Firebird would refuse the longer value as a
    // parameter of the column's type; the others find no row either).
    QString SQL_GetProjectIDCondition(const QString& ProjectID) const;
    QString SQL_GetProjectIDCondition(const QString& ProjectID, QVariantMap& Params) const;
    // The project condition AND "(LOCID = n)"; bound: ":PRJ_ID", ":LOCID".
    QString SQL_GetObjectIDCondition(const QString& ProjectID, qint32 ObjectID) const;
    QString SQL_GetObjectIDCondition(const QString& ProjectID, qint32 ObjectID, QVariantMap& Params) const;
    // "(PRJ_ID = :PRJ_ID) AND (LOCID IN (:LOCID0, ...))" with the values
    // added to Params: the objects of one batch of SQL_ObjectIDBatches.
    QString SQL_GetObjectIDsCondition(const QString& ProjectID, const QList<qint32>& ObjectIDs,
                                      QVariantMap& Params) const;
    // The IDs in batches that each fit into one statement of this system
    // beside the project ID; every batch has the size of the first (the
    // last filled up with its own last ID, which changes nothing of an IN
    // list), so that one statement text serves them all and is prepared
    // once.
    std::vector<QList<qint32>> SQL_ObjectIDBatches(const QList<qint32>& ObjectIDs) const;

    // Runs the commands in order. Each is prepared once; ":Pn" is bound from
    // column n of its rows with the type of TabDef entry n (a missing entry
    // as NULL of that type), its ConstParams once for all rows; the rows go
    // in chunks of at most 5000. A command without ":Pn" runs once. One log
    // entry "EXECCMDSET:" per command. The set runs inside the open unit of
    // work (a savepoint of it), else in a transaction of its own: a failure
    // leaves nothing of the set. Raises internal error 10 on an ADO
    // connection and 7 for a ":Pn" without TabDef entry (both before
    // anything runs), EConvertError naming the column for a value that is
    // no number or date of its column (also an "N" of up to 10 digits
    // outside 32 bits, or of up to 4 outside 16 bits), EYdoDatabaseError
    // when the database refuses. With PartOfUnit inside an open unit the set
    // takes no savepoint of its own: its rows belong to the unit, and after a
    // failure the unit's owner must roll back (a writer of many sets that
    // gives up on the first failure spares a savepoint per set); outside a
    // unit it runs in a transaction of its own as before.
    enum class TCommandSetUnit { OwnSavepoint, PartOfUnit };
    void YDO_ExecuteCommandSet(TYDO_DF_ExecuteCommandSet& Set,
                               TCommandSetUnit Unit = TCommandSetUnit::OwnSavepoint);

    // The record commands of one row keyed by its ID field, always bound
    // (":Pn" for field n): insert of all fields, update of all others (with
    // Split one update per 100 columns, all of the same key), delete. The
    // texts; a command with the row appended to the set; run at once.
    QStringList IDCMD_RecordActionSQL(TYDO_ExecuteCommandType Action, const TYClass_FieldDefs& FieldDefs,
                                      const QString& IDField, const QString& TableName,
                                      bool Split = false) const;
    void IDCMD_RecordActionCommand(TYDO_ExecuteCommandType Action, const TYClass_Record& Record,
                                   const TYClass_FieldDefs& FieldDefs, const QString& IDField,
                                   const QString& TableName, TYDO_DF_ExecuteCommandSet& Set,
                                   bool Split = false) const;
    void IDCMD_RecordActionExecute(TYDO_ExecuteCommandType Action, const TYClass_Record& Record,
                                   const TYClass_FieldDefs& FieldDefs, const QString& IDField,
                                   const QString& TableName, bool Split = false);
    // All rows of the table by one bound "INSERT INTO" of its fields.
    void InsertTableData(const QString& TableName, const TYClass_Table& Table);
    // "DELETE FROM " + table [+ " WHERE " + condition]; no condition deletes
    // all rows.
    void DeleteTableData(const QString& TableName, const QString& Condition = QString(),
                         const QVariantMap& Params = {});
    // The same delete appended to a set (the values as its ConstParams).
    void DeleteTableData4ECS(const QString& TableName, const QString& Condition,
                             TYDO_DF_ExecuteCommandSet& Set, const QVariantMap& Params = {}) const;

    // MAX of the field over the rows meeting the condition, plus 1; 1 for
    // none. Raises when the next ID would leave 32 bits.
    qint32 GetFreeID(const QString& TableName, const QString& Field, const QString& Condition = QString(),
                     const QVariantMap& Params = {});
    // Reads the free ID and runs the insert with it bound as ":" + field,
    // both inside the open unit of work (a savepoint) or a transaction of
    // their own. Relies on a unique index on the field: when another client
    // took the ID first (the system's unique-violation code), it reads the
    // next one, up to 3 times, then raises. Returns the ID inserted; never
    // below FirstID (numbering that starts at a given value).
    qint32 InsertWithFreeID(const QString& TableName, const QString& Field, const QString& InsertSQL,
                            const QVariantMap& InsertParams, const QString& Condition = QString(),
                            const QVariantMap& ConditionParams = {}, qint32 FirstID = 1);

    // The first column of the first row as bytes (an empty stream when there
    // is no row or it is NULL).
    void YDO_GetBlobData(const QString& SQL, TQuarvoStream& Stream);
    void YDO_GetBlobData(const QString& SQL, const QVariantMap& Params, TQuarvoStream& Stream);
    // The stream's bytes bound to "UPDATE table SET field = ... WHERE
    // condition"; internal error 14 when no row meets the condition.
    void YDO_PutBlobData(const QString& TableName, const QString& Field, const QString& Condition,
                         const TQuarvoStream& Stream);
    void YDO_PutBlobData(const QString& TableName, const QString& Field, const QString& Condition,
                         const QVariantMap& Params, const TQuarvoStream& Stream);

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
    // Drops the named columns that the table has (tddl_DropFields), with
    // the indexes on them, as a DDL unit of its own.
    void AlterTableDropFields(const QString& TableName, const QStringList& FieldNames);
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
    qint64 RunStatement(const QString& SQL, const QVariantMap* Params);
    int ReadRows(const QString& SQL, const QVariantMap* Params, TYClass_Table& Table,
                 TReadTableContentOptions Options, const QString& RecIDColumn);
    // Runs the select the fastest way the connection has (SQLite's own
    // handle, a statement kept prepared, else a new one) and hands the result
    // that ran to Fill; Reset undoes what a Fill did before SQLite's handle
    // gave up half-way, after which the read goes through the driver.
    template <class TFill, class TReset>
    int ReadThrough(const QString& SQL, const QVariantMap* Params, const QElapsedTimer& Timer, TFill&& Fill,
                    TReset&& Reset);
    // The rows of a statement prepared already (a read-only unit's, whose
    // kind was checked first): its values bound, run and read.
    int ReadPreparedRows(QSqlQuery& Query, const QString& SQL, const QVariantMap& Params,
                         TYClass_Table& Table, TReadTableContentOptions Options);
    // The rows of a result that ran (a QSqlQuery or a TYDO_RowCursor) into
    // the table, logged as one read of the statement.
    template <class TQuery>
    int FillRowsFrom(TQuery& Query, const QString& SQL, const QVariantMap* Params, TYClass_Table& Table,
                     TReadTableContentOptions Options, const QString& RecIDColumn,
                     const QElapsedTimer& Timer);

    // Read-only units (TYDODatabase_ReadOnly.cpp): the statement of the unit
    // on PostgreSQL through the client library, and the checks of a
    // statement prepared by a Qt driver.
    int ReadOnlyPostgreSQL(const QString& SQL, const QVariantMap& Params, TYClass_Table& Table,
                           TReadTableContentOptions Options);
    void CheckReadOnlyPrepared(QSqlQuery& Query, const QString& SQL);
    void CheckReadOnlyFirebird(const QString& SQL);
    // The first routine or sequence that the names of SQL call, directly or
    // through views and computed columns (the catalogue's dependencies);
    // empty when none.
    QString FirebirdRoutineNamed(const QString& SQL);
    // Returns the length of the first statement (up to a tail of blanks and
    // comments).
    qsizetype CheckReadOnlySQLite(QSqlDatabase& Db, const QString& SQL);
    void RunCommand(QSqlDatabase& Db, TYDO_DF_ExecuteCommand& Command);
    void CheckCommand(const TYDO_DF_ExecuteCommand& Command) const;

    // DDL (TYDODatabase_DDL.cpp).
    void CheckDDLAllowed(const QString& TableName, bool MayChangeNothing = false);
    void RunDDLCommand(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts);
    void CreateTable(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts);
    void ModifyColumn(const QString& TableName, const TYDO_DF_FldEntry& Field, const TYDO_DDLTexts& Texts);
    // An empty NewType drops the column (and the indexes on it).
    void RebuildSQLiteTable(const QString& TableName, const QString& Column, const QString& NewType);
    void DropColumns(TYDO_DDLCommand& Command, const TYDO_DDLTexts& Texts);
    QList<TYDO_CatalogueColumn> ReadColumns(const QString& TableName);
    bool TableExists(const QString& TableName);
    void ExecDDL(const QString& SQL);
    QList<QVariantList> QueryRows(const QString& SQL, const QVariantMap& Params);
};

// A value read from a database as the program's text of it.
QString YDO_VariantToPointText(const QVariant& Value);
