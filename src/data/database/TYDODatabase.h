// The physical connection to one database: one QSqlDatabase of the Qt SQL
// driver of its system, opened from the settings' connection string. It owns
// its settings (which link back through GDODatabasePointer), names the
// program's tables, writes SQL literals of the system, nests transactions
// with savepoints and writes every command to the SQL log.
//
// TYDODatabase holds the connection, its properties and the text helpers;
// TYDOBASDatabase, the class Create makes, adds the running of statements.
//
// Threads: the connection belongs to the thread that made the object (the
// user-interface thread). A read from another thread (a thread-pool task)
// runs on a clone of the connection made for that thread; a write there
// raises internal error 8, because the user-interface thread's transactions
// could not see or undo it.
//
// Units of work: one save of an object, one document, one import batch or
// one structure update is one transaction (TYDOUnitOfWork). DDL runs before
// that transaction, never inside it: MySQL/MariaDB and Oracle commit DDL
// implicitly, and Firebird restricts using a table altered in the same
// transaction.
#pragma once

#include "core/TY_Object.h"
#include "data/database/IQuarvoDatabaseProvider.h"
#include "data/database/TYDODialect.h"
#include "data/database/TYDO_Types.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QAtomicInteger>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QSqlQuery;
class QThread;
class TYClass_DatabaseSettings;
class TYDOBASDatabase;
class TYDO_KeptStatements;

class TYDODatabase : public IQuarvoDatabaseProvider {
public:
    // A physical database object of kind FDC_DataBase or ADO_DataBase; the
    // name names the connection (the configured database's name).
    static std::unique_ptr<TYDOBASDatabase> Create(TYDO_DataBaseType Kind, const QString& ConnectionName);
    virtual ~TYDODatabase();
    TYDODatabase(const TYDODatabase&) = delete;
    TYDODatabase& operator=(const TYDODatabase&) = delete;

    // ---- Settings and properties ------------------------------------------
    TYClass_DatabaseSettings* Settings() const { return FSettings.get(); }
    // The settings of that name from the registry key "Database\" + name and
    // its configuration file (only the DDL words when DDLOnly).
    void YDO_GetIniParams(const QString& Name, bool DDLOnly);

    // For tests only: the N-th statement (counted from 1, on any connection)
    // whose text matches Pattern (a regular expression, ignoring case) fails
    // as a database error before it runs, once. An empty pattern ends it.
    static void FailMatchingStatementForTests(const QString& Pattern, int N = 1);

    // The system of the settings' connection string (also before opening).
    TYDO_ProviderType GetProviderType() const override;
    TYDO_ProviderType ProviderType() const { return GetProviderType(); }
    // The connection kind stored in the settings.
    TYDO_DataBaseType QuarvoDBType() const override;
    const TYDODialect& Dialect() const { return YDO_Dialect(GetProviderType()); }

    const QString& YDODatabaseName() const { return FName; }
    QString DatabaseConnectionString() const;
    QString GetDatabaseConnectionString() const { return DatabaseConnectionString(); }
    // The "Database" parameter of a FireDAC string as a full path; empty for
    // other kinds.
    QString DesktopDBFileName() const;
    QString GetDesktopDBFileName() const { return DesktopDBFileName(); }
    // "ReadOnly" is "True" in any case; FireDAC strings only.
    bool ConnectReadOnly() const;
    bool FIsOpen() const { return FOpen.loadAcquire() != 0; }
    // A FireDAC connection to MS Access or SQLite. With an empty connection
    // string the settings are read first: from the ini file when one is
    // named (its section of this database's name), else as YDO_GetIniParams.
    bool YDO_IsFileDataBase(const QString& IniFileName = QString());
    // 0: usable (a connection string, read from the configuration when
    // empty, and for a file database its file exists); 1: no connection
    // string; 2: the database file is missing; 3: a system this program
    // does not know.
    int ValidDatabaseConfig();

    // The configuration parameters: the name=value lines of the settings
    // that have no property of their own (their compatibility text).
    QString GetConfigParams() const;
    QString GetConfigParam(const QString& Name) const;
    // For display: the database's name, the connection parameters (without
    // the password), "DatabaseType=", "SystemDataBase=", "YOMGroup=",
    // "Schema=", the "DDL_" words and the further parameters.
    void YDO_GetConfigParams(QStringList& List) const;
    // "UniqueLocationID" is "true" or "1": locations are numbered uniquely
    // across projects.
    bool GetUniqueLocationID() const;
    QString LocLoadProc() const { return GetConfigParam(QStringLiteral("LocLoadProc")); }
    QString ProjectCreateProc() const { return GetConfigParam(QStringLiteral("ProjectCreateProc")); }
    bool GetProjectCreateProcZIRV_ZUV() const;
    bool GetDIRWProjectManager() const;
    QString GetDIRWProjectManagerName() const;
    bool GetHasZARVIEProjectManager() const;
    // The owner of the system queries: "SysQueryOwner", "SYSTEM" when empty.
    QString SysQueryOwner() const;
    QString ProjectAliasDesc() const { return GetConfigParam(QStringLiteral("ProjectAliasDesc")); }
    QString ProjectAliasFormat() const { return GetConfigParam(QStringLiteral("ProjectAliasFormat")); }
    // The source of the project list, set from the user rights (kind 6).
    QString ProjectListDataSource;
    // Status flags handed over by the user rights (kind 5), OR-ed; the open
    // adds ReadOnlyStatusFlag for a newer database or "ReadOnly=True".
    // While it is set every write raises 2624 (CheckWriteAllowed).
    quint32 StatusFlags = 0;
    static constexpr quint32 ReadOnlyStatusFlag = 1u;
    void AddStatusFlags(quint32 Flags) { StatusFlags |= Flags; }
    // The object types the database accepts; empty: all.
    QStringList AllowedObjectTypes;
    bool ObjectTypeAllowed(const QString& ObjectType) const;
    // Array commands (bound parameter lists) run natively: a FireDAC
    // connection whose driver supports batch operations.
    bool SupportsArrayCommands() const;
    // 237 for a connection kept in the user's registry, else 567; a closed
    // database shows the same image.
    qint32 GetOpenImageIndex() const;
    qint32 ClosedImageIndex() const { return GetOpenImageIndex(); }
    // The name and the database system, for the object manager's hint.
    QString YOMHint() const;

    // ---- Opening and closing ----------------------------------------------
    // Opens the connection of the string (the settings' string when empty),
    // after reading the settings of the configuration file when one is
    // named. With AllowLogin and a string without a password, the login is
    // asked (once per run; the run's login of the settings counts). Raises
    // EYdoDatabaseError for an unreachable server or a refused login, and
    // internal errors 3, 4 and 13 for a system this build cannot open.
    void YDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName, bool AllowLogin);
    // How long an opening waits for a server that does not answer, where
    // the driver takes a limit (PostgreSQL, MariaDB, ODBC; the Firebird
    // driver takes none): 10 seconds unless set.
    static constexpr int DefaultConnectTimeoutSeconds = 10;
    int ConnectTimeoutSeconds() const { return FConnectTimeout; }
    void SetConnectTimeoutSeconds(int Seconds) { FConnectTimeout = Seconds; }
    // An existing database is opened, never made: for a SQLite file (the
    // string's, the settings' when empty) raises 3692 when it does not
    // exist and 1044 with the reason when it is empty or no SQLite database,
    // before any connection could create or write it. Making a new database
    // is CreateEmptyQuarvoDatabase's explicit job.
    void YDO_CheckDatabaseFileExists(const QString& ConnectionString) const;
    // Opens an MS Access file (read only on this platform).
    void YDO_OpenMSAccessDataBase(const QString& FileName);
    // Closes the connection; an open transaction is rolled back, so nothing
    // half-done is kept.
    void YDO_CloseDataBase();

    // ---- Transactions -------------------------------------------------------
    // Nested: the first level is the database transaction, inner levels are
    // savepoints. An inner rollback goes back to its savepoint and the outer
    // commit keeps the rest. Without savepoints (MS Access) an inner rollback
    // marks the whole transaction, and the outer commit rolls back and
    // raises internal error 17. Commit or rollback without a begin raises 9.
    void YDO_BeginTransaction();
    void YDO_CommitTransaction();
    void YDO_RollbackTransaction();
    int TransactionDepth() const { return FTransactionDepth; }

    // ---- Read-only units (TYDODatabase_ReadOnly.cpp) ------------------------
    // What runs between begin and end cannot change the database, and
    // whatever it did is undone at the end: the form of the system
    // (TYDODialect::ReadOnlyForm). Units nest; only the outermost one acts.
    // MySQL/MariaDB cannot make a transaction read only once it is open:
    // beginning the outermost unit inside a unit of work raises internal
    // error 9 there. Off the user-interface thread internal error 8.
    void YDO_BeginReadOnly();
    // Never raises: a failure to end goes to the SQL log.
    void YDO_EndReadOnly();
    int ReadOnlyDepth() const { return FReadOnlyDepth; }
    // The form and check of this connection: the dialect's, or through ODBC
    // a rolled-back transaction of prepared queries for every system.
    TYDO_ReadOnlyForm EffectiveReadOnlyForm() const;
    TYDO_ReadOnlyCheck EffectiveReadOnlyCheck() const;

    // ---- Names ------------------------------------------------------------------
    // "QUARVO_" + name. Every name is checked first (internal error 16).
    QString YDO_GetPrefixTabName(const QString& TableName) const;
    // The owner form of GetDBOwner + "QUARVO_" + name.
    QString YDO_GetSchemaPrefixTabName(const QString& TableName) const;
    // The settings' schema followed by "." (empty when none).
    QString GetDBOwner() const;
    // The owner of objects written by this connection: the database login,
    // else the workstation login, upper case.
    QString YDO_GetObjOwner() const;

    // ---- Literals and wildcards -------------------------------------------
    // Internal code binds every value; these serve callers that must write
    // SQL text. Integers and doubles: trimmed, "," read as ".", raising the
    // foundation's EConvertError when no number; dates and time stamps
    // ("DD.MM.YYYY", with time) in the system's literal form, EConvertError
    // when unreadable; every other type quoted with quotes doubled. A value
    // with a NUL or a lone surrogate raises 5109 (YDO_CheckText).
    void YDO_FormatSQLParameter(const QString& Value, TQuarvoFieldType FieldType, QString& SQLLiteral) const;
    // As YDO_FormatSQLParameter for the SQL form; the display form is the
    // number or date literal alike, and the unchanged text for other types.
    // The unknown type is quoted in the SQL form too.
    void YDO_FormatPortalParameter(const QString& Value, TQuarvoFieldType FieldType, QString& SQLForm,
                                   QString& DisplayForm) const;
    QString YDO_ReformatQuarvoDateString(const QString& DMYDate) const;
    QString YDO_ReformatQuarvoDateTimeString(const QString& DMYDateTime) const;
    QString GetSingleJoker() const { return Dialect().SingleJoker(); }
    QString GetMultiJoker() const { return Dialect().MultiJoker(); }
    QString YDO_SingleJoker(int Count) const;
    bool YDO_StringContainsWildCard(const QString& Text) const;

    // ---- SQL log ------------------------------------------------------------------
    // No log entries while set (background readers).
    void SetSQLLogSuspended(bool Value) { FLogSuspended.storeRelease(Value ? 1 : 0); }
    bool SQLLogSuspended() const { return FLogSuspended.loadAcquire() != 0; }

    // The Qt connection name of the user-interface thread's connection.
    const QString& QtConnectionName() const { return FQtName; }
    // Counts every open and close: another value means another connection.
    int ConnectionGeneration() const { return FGeneration.loadAcquire(); }

protected:
    TYDODatabase(TYDO_DataBaseType Kind, const QString& ConnectionName);

    // The connection of the calling thread; raises 2 when closed and 8 for
    // a write outside the owning thread; MS Access raises 5 for a write, a
    // database flagged read-only 2624.
    QSqlDatabase Connection(bool Write);
    // The reads kept prepared on the working connection
    // (TYDO_KeptStatements.h); null off the owning thread, whose clones of
    // the connection keep none, and while closed.
    TYDO_KeptStatements* KeptStatements();
    // Forgets them: before the connection closes and when DDL runs.
    void DropKeptStatements();
    // SQL: the statement refused, for the SQL log.
    void CheckWriteAllowed(const QString& SQL = QString()) const;
    // CheckWriteAllowed without the read-only flag (MS Access, the thread).
    void CheckWriteKind() const;
    // The connection the statements of the open read-only unit run on: the
    // reader connection where the unit has one, else Connection(false).
    QSqlDatabase ReadOnlyConnection();
    // Logs the statement as refused and raises internal error 18.
    [[noreturn]] void RefuseReadOnly(const QString& SQL, const QString& Why) const;
    // Raises 5109 for a NUL or lone surrogate in the statement or in a bound
    // text, logging the statement as refused (Tag + " REFUSED"); then the
    // failure the tests set (FailMatchingStatementForTests).
    void CheckStatementTexts(const QString& Tag, const QString& SQL, const QVariantMap* Params) const;
    // Runs one statement, logging it; raises EYdoDatabaseError.
    void ExecLogged(QSqlDatabase& Db, const QString& Tag, const QString& SQL);
    // Runs one statement on the connection the free-ID locks are taken on
    // (TYDODialect::FreeIDLockOnOwnConnection), made at its first use from
    // the working connection's parameters and closed with it; no other
    // statement ever runs there. Owning thread only.
    void ExecOnLockConnection(const QString& Tag, const QString& SQL);
    void LogCommand(const QString& Tag, const QString& SQL, qint64 Milliseconds, qint64 Rows,
                    const QList<QPair<QString, QVariant>>& Params = {}) const;
    // Raises EYdoDatabaseError; when the failure left the connection broken
    // (TYDODialect::ConnectionLost) the database is closed and internal
    // error 19 with the driver's text is raised instead, so that the next
    // open connects again.
    [[noreturn]] void RaiseDatabaseError(const class QSqlError& Error, const QString& SQL);

    // What the SQLite authorizer of a read-only unit refused since the
    // count was last reset (the prepare of a refused function says only
    // "error").
    int FReadOnlyDenials = 0;

private:
    void CloseThreadConnections();
    void CloseReaderConnection();
    void CloseLockConnection();
    void SetupQtConnection(QSqlDatabase& Db, const class TYDO_ConnectionString& Params,
                           const struct TYDO_ConnectionTarget& Target, const QString& User,
                           const QString& Password) const;

    QString FName;
    QString FQtName;
    QuarvoPtr<TYClass_DatabaseSettings> FSettings;
    QThread* FOwnerThread = nullptr;
    // The system of the open connection (GetProviderType while open).
    TYDO_ProviderType FOpenProvider = ProviderType_Unknown;
    int FConnectTimeout = DefaultConnectTimeoutSeconds;
    QAtomicInteger<int> FOpen = 0;
    // The server dropped the session: closed, the Qt connection still to
    // be removed by the next close or open.
    bool FConnectionLost = false;
    QAtomicInteger<int> FLogSuspended = 0;
    // Bumped at every open and close, so that a thread's clone of an older
    // connection is made again.
    QAtomicInteger<int> FGeneration = 0;
    QString FUser;
    // Held only to scrub it out of driver texts; never logged.
    QString FPassword;
    int FTransactionDepth = 0;
    bool FRollbackOnly = false;
    int FReadOnlyDepth = 0;
    // What the outermost read-only unit began with: a transaction level to
    // roll back (a savepoint, or a transaction the unit began itself with
    // the dialect's read-only statement), the guards put on the working
    // connection (with the attach limit they replaced), or the reader
    // connection its statements run on.
    bool FReadOnlyTransaction = false;
    bool FReadOnlyOwnTransaction = false;
    bool FReadOnlyGuarded = false;
    int FReadOnlySavedAttachLimit = 0;
    bool FReadOnlyOnReader = false;
    // The Qt name of the open reader connection (SQLite); empty while none.
    QString FReaderQtName;
    // The Qt name of the open connection of the free-ID locks; empty while none.
    QString FLockQtName;
    std::unique_ptr<TYDO_KeptStatements> FKeptStatements;
};

// Raises internal error 16 unless the name is one the system takes unquoted
// (TYDODialect::IsIdentifier): a letter or "_", then letters, digits, "_"
// and "$", within the system's length (no dot, quote, blank or "%"). Without
// a dialect the rule of a system this program does not know (128).
void YDO_CheckIdentifier(const QString& Name);
void YDO_CheckIdentifier(const QString& Name, const TYDODialect& Dialect);

// Texts reach SQL whole or not at all: the position of the first NUL or
// lone UTF-16 surrogate of the text (-1 when it has none), and the check
// that raises 5109 naming where the text was going (a parameter, a column,
// "the statement").
qsizetype YDO_InvalidTextPosition(QStringView Text);
[[noreturn]] void YDO_RaiseInvalidText(const QString& Where, QStringView Text, qsizetype Position);
void YDO_CheckText(const QString& Where, QStringView Text);

// ODBC driver managers hand an ANSI driver the statement text through UCS-2,
// which holds no character beyond U+FFFF (unixODBC then cuts every unit to
// a byte): on a QODBC connection a string literal holding such a character
// goes in bound instead, as ":YDO_W<n>" with the literal's value. Answers
// whether SQL changed; a driver other than QODBC never changes it.
bool YDO_BindWideLiterals(const QSqlDriver* Driver, QString& SQL, QVariantMap& Params);

// The rows a data change touched; -1 for other statements.
qint64 YDO_RowsAffected(QSqlQuery& Query, const QString& SQL);
