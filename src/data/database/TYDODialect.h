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

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// How a read-only unit (TYDODatabase::YDO_BeginReadOnly) keeps the
// statements inside it from writing.
enum TYDO_ReadOnlyForm : quint8 {
    // "PRAGMA query_only" on the connection around the reads (SQLite).
    ydoro_QueryOnlyPragma = 0,
    // A transaction, or a savepoint inside an open one, that is made read
    // only by "SET TRANSACTION READ ONLY" as its first statement and rolled
    // back at the end (PostgreSQL).
    ydoro_ReadOnlyInside = 1,
    // "SET TRANSACTION READ ONLY" before the transaction begins, so that it
    // starts read only; not inside an open transaction; DDL would commit it
    // and run, so only statements the server prepares as reads run
    // (MySQL/MariaDB).
    ydoro_ReadOnlyBefore = 2,
    // A transaction (or savepoint) rolled back at the end, running only
    // statements that the engine prepares as reads: the driver starts every
    // transaction read-write (Firebird through Qt, ODBC).
    ydoro_RolledBackReads = 3,
    // The connection cannot write at all (MS Access here).
    ydoro_ReadOnlyConnection = 4,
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
    // Time stamps are bound as ISO texts: the driver would send a date-time
    // value as UTC, which the server turns back by the session's time zone.
    virtual bool BindsTimeStampsAsText() const { return false; }

    // Run once on every new connection, before anything else.
    virtual QStringList SessionStatements() const { return {}; }

    // How a read-only unit is made on this system.
    virtual TYDO_ReadOnlyForm ReadOnlyForm() const { return ydoro_RolledBackReads; }

protected:
    explicit TYDODialect(TYDO_ProviderType Provider) : FProvider(Provider) {}

private:
    TYDO_ProviderType FProvider;
};

// The dialect of a system; ProviderType_Unknown (and any ordinal outside the
// enumeration) gives a plain SQL dialect that no connection opens with.
const TYDODialect& YDO_Dialect(TYDO_ProviderType Provider);
