// What differs between the database systems at the level of the connection:
// whether this build can reach the system at all, the literal forms of dates
// and time stamps, savepoints, whether DDL takes part in transactions and the
// statements a new session needs. One object per TYDO_ProviderType, so that
// no caller ever asks "is this PostgreSQL?".
//
// The DDL words (type names, ALTER phrases) are not here: the database
// settings answer them (TYClass_DatabaseSettingsDDL), because users may
// override them per database.
#pragma once

#include "data/database/TYDO_Types.h"
#include "data/tables/Quarvo_SQLSystemReservedWords.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

// How a read-only unit (TYDODatabase::YDO_BeginReadOnly) keeps the
// statements inside it from writing. Whatever the form, every statement of
// the unit is prepared as one statement by the engine's own rule and its
// kind checked before it runs (TYDO_ReadOnlyCheck).
enum TYDO_ReadOnlyForm : quint8 {
    // The statements run on a second connection of the file opened read
    // only, with ATTACH disabled and an authorizer that allows only reads;
    // inside an open transaction on the working connection under the same
    // authorizer and limit, so that the transaction's own rows are seen
    // (SQLite through its own driver).
    ydoro_ReaderConnection = 0,
    // "START TRANSACTION READ ONLY" as the unit's first statement, rolled
    // back at the end; inside an open transaction a savepoint made read only
    // by "SET TRANSACTION READ ONLY" (PostgreSQL).
    ydoro_ReadOnlyInside = 1,
    // "START TRANSACTION READ ONLY" as the unit's first statement; a
    // transaction cannot become read only once it is open, so not inside
    // one (MySQL/MariaDB).
    ydoro_ReadOnlyBefore = 2,
    // A transaction (or savepoint) rolled back at the end, running only
    // statements that the engine prepares as reads: the driver starts every
    // transaction read-write (Firebird through Qt, ODBC).
    ydoro_RolledBackReads = 3,
    // The connection cannot write at all (MS Access here).
    ydoro_ReadOnlyConnection = 4,
};

// How the statement of a read-only unit is prepared and its kind checked
// before anything of it runs.
enum TYDO_ReadOnlyCheck : quint8 {
    // The driver's prepared statement must be a query (MySQL/MariaDB's
    // server-side prepare, ODBC's SQLPrepare).
    ydorc_PreparedQuery = 0,
    // The extended protocol of the client library (one statement by the
    // server's rule) and a statement that describes rows (PostgreSQL).
    ydorc_PostgreSQLExtended = 1,
    // sqlite3_prepare_v2 of the first statement: no tail, read only by
    // SQLite's own account, and the reader connection's authorizer (SQLite).
    ydorc_SQLiteStatement = 2,
    // A prepared select whose plan names no stored procedure and that is no
    // EXECUTE BLOCK or EXECUTE PROCEDURE (Firebird, whose autonomous
    // transactions no rollback undoes).
    ydorc_FirebirdSelect = 3,
};

class TYDODialect {
public:
    virtual ~TYDODialect() = default;

    TYDO_ProviderType Provider() const { return FProvider; }

    // False where this build has no driver for the system (the connection
    // then raises internal error 4 instead of a driver's puzzling text).
    virtual bool DriverAvailable() const { return true; }
    // MS Access can only be read on this platform (mdbtools).
    virtual bool ReadOnly() const { return false; }
    // False where DDL commits the open transaction by itself (MySQL/MariaDB,
    // Oracle): callers run DDL before their data transaction.
    virtual bool TransactionalDDL() const { return true; }

    virtual bool HasSavepoints() const { return true; }
    // The outermost commit runs as the statement COMMIT (through the
    // system's own driver): Firebird makes DDL at the commit, where it can
    // fail, and Qt's driver forgets a transaction whose commit failed while
    // the server keeps it open; the statement leaves it to the rollback.
    virtual bool CommitsByStatement() const { return false; }
    virtual QString SavepointSQL(const QString& Name) const;
    virtual QString RollbackToSavepointSQL(const QString& Name) const;
    // Empty where the system has no release (the savepoint then lives until
    // the transaction ends, which is harmless).
    virtual QString ReleaseSavepointSQL(const QString& Name) const;

    // The literal of a date and of a time stamp (milliseconds kept).
    virtual QString DateLiteral(const QDate& Date) const;
    virtual QString DateTimeLiteral(const QDateTime& DateTime) const;
    // The text in single quotes, each quote doubled. Safe on every system
    // this layer opens, because MySQL sessions run with NO_BACKSLASH_ESCAPES
    // (SessionStatements).
    QString StringLiteral(const QString& Text) const;

    QString SingleJoker() const { return QStringLiteral("_"); }
    QString MultiJoker() const { return QStringLiteral("%"); }

    // Unquoted names come back in lower case (PostgreSQL folds them so); the
    // program's names are upper case.
    virtual bool FoldsNamesToLowerCase() const { return false; }
    // The native error codes with which an insert fails because another
    // client took the same key first: the unique-key violation, and where
    // writers lock the whole database (SQLite) the lock conflict. An insert
    // with a free ID then reads the next one.
    virtual QStringList InsertConflictCodes() const { return {}; }
    // Run first in the transaction of an insert with a free ID, so that a
    // second writer of the table waits there until the first commits, and
    // then reads the first one's key: MariaDB's named lock (released by
    // FreeIDUnlockSQL once the transaction has ended), SQLite's write lock
    // taken before the read (a reader that writes later can only fail).
    // Empty: the unique index alone makes the second writer retry.
    virtual QString FreeIDLockSQL(const QString& Table, const QString& Field) const
    {
        Q_UNUSED(Table);
        Q_UNUSED(Field);
        return {};
    }
    virtual QString FreeIDUnlockSQL(const QString& Table) const
    {
        Q_UNUSED(Table);
        return {};
    }
    // The lock of FreeIDLockSQL is taken on a connection of its own, which
    // no statement of a user or a stored query ever runs on: a named lock
    // of the session (MariaDB) cannot be released by one.
    virtual bool FreeIDLockOnOwnConnection() const { return false; }
    // Time stamps are bound as ISO texts: the driver would send a date-time
    // value as UTC, which the server turns back by the session's time zone.
    virtual bool BindsTimeStampsAsText() const { return false; }
    // The working connection keeps the driver's prepared reads for the next
    // read of the same text (TYDO_KeptStatements): where the server keeps a
    // prepared statement through the transactions of its session and
    // prepares it again itself when its tables change (MySQL/MariaDB), or
    // says so with an error after which the read is prepared anew
    // (PostgreSQL). SQLite's reads are kept on its own handle whatever this
    // answers.
    virtual bool KeepsPreparedReads() const { return false; }

    // Run once on every new connection, before anything else.
    virtual QStringList SessionStatements() const { return {}; }

    // How a read-only unit is made on this system, and how its statements
    // are checked (through the system's own driver; through ODBC the forms
    // ydoro_RolledBackReads and ydorc_PreparedQuery hold for every system).
    virtual TYDO_ReadOnlyForm ReadOnlyForm() const { return ydoro_RolledBackReads; }
    virtual TYDO_ReadOnlyCheck ReadOnlyCheck() const { return ydorc_PreparedQuery; }
    // The statement that begins a read-only transaction; empty where the
    // system has none (the unit then is a transaction rolled back).
    virtual QString ReadOnlyTransactionSQL() const { return {}; }
    // What a read of a read-only unit could leave in the session, which no
    // rollback undoes and no read-only transaction refuses: the functions
    // that take or free a lock of the session (MariaDB's named locks,
    // PostgreSQL's advisory locks of the session), a text naming one is
    // refused; and where assigning a variable of the session is an
    // operator of a select (MariaDB's ":="), the operator.
    virtual QStringList SessionStateFunctions() const { return {}; }
    virtual bool AssignsSessionVariables() const { return false; }
    // Run on the unit's connection when the outermost unit ends: frees what
    // a read still took behind a view or a stored function (every lock of
    // the session; the program holds none there at that time).
    virtual QString ReadOnlyEndSQL() const { return {}; }

    // Ranges "Low <= column AND column < High", one per case form of the
    // LIKE pattern's literal beginning (escape character Escape), that
    // together hold every text the pattern matches: added beside the LIKE,
    // they let the column's index serve it where the LIKE alone reads every
    // row. Empty where the pattern begins with a wildcard or this system
    // orders texts by a collation rather than by their bytes.
    QList<std::pair<QString, QString>> LikePrefixRanges(const QString& Pattern, QChar Escape) const;

    // The values one statement may bind (for IN lists of keys): SQLite
    // built with its old default takes 999, Oracle's IN lists 1000.
    virtual int MaxBoundParameters() const { return 999; }
    // Names that cannot be bound (tables, fields, owners) must be what the
    // system takes unquoted: a letter (or "_" where the system allows it),
    // then letters, digits, "_" and "$", at least one letter or digit, and
    // no longer than the system's limit.
    virtual int MaxIdentifierLength() const { return 128; }
    virtual bool IdentifierMayBeginWithUnderscore() const { return true; }
    bool IsIdentifier(QStringView Name) const;
    // A column or table name in generated SQL: as it is, unless this system
    // reserves the word (Quarvo_SQLSystemReservedWords), then quoted in the
    // case the system gives unquoted names, so that the quoted and an
    // unquoted mention name the same column.
    bool IsReservedWord(QStringView Name) const;
    QString Identifier(const QString& Name) const;
    // Identifier of each name, joined by ", ".
    QString IdentifierList(const QStringList& Names) const;

    // Whether a failed statement left the connection itself broken (the
    // server went away): the native error code of the failure and the
    // driver's handle of the connection.
    virtual bool ConnectionLost(const QString& NativeCode, const QVariant& DriverHandle) const
    {
        Q_UNUSED(NativeCode);
        Q_UNUSED(DriverHandle);
        return false;
    }

protected:
    explicit TYDODialect(TYDO_ProviderType Provider) : FProvider(Provider) {}
    // Whether texts of the program's columns compare by their bytes and LIKE
    // folds the case of ASCII letters only (SQLite's BINARY columns and its
    // own LIKE), so that a pattern's literal beginning bounds its matches.
    virtual bool ComparesTextBytes() const { return false; }
    // The name in the system's quotes; the SQL standard's double quotes
    // around the name in upper case where the system folds unquoted names
    // so (Oracle, Firebird, the standard).
    virtual QString QuotedName(const QString& Name) const;

private:
    TYDO_ProviderType FProvider;
};

// The dialect of a system; ProviderType_Unknown (and any ordinal outside the
// enumeration) gives a plain SQL dialect that no connection opens with.
const TYDODialect& YDO_Dialect(TYDO_ProviderType Provider);
