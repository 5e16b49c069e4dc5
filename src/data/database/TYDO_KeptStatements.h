// The reads of the working connection prepared once and kept for the next
// read of the same text (a location's tables, read for every location of a
// drawing, run the same few statements thousands of times): SQLite's own
// statements on the connection's handle, and Qt's prepared queries on the
// systems whose dialect keeps them (TYDODialect::KeepsPreparedReads). The
// owning connection drops them before it closes and whenever DDL runs
// through it, so that no statement outlives its connection or runs on
// columns that changed.
#pragma once

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

// The columns of a result as the readers take them: the record (names and
// types as the driver gives them), each name in capitals and, where the
// columns were typed when made, the field type each one's texts are read
// as (TQuarvoFieldType, one per column; empty when not made yet).
struct TYDO_ResultColumns {
    QSqlRecord Record;
    QStringList Upper;
    std::vector<quint8> TextTypes;
};

class TYDO_KeptStatements {
public:
    TYDO_KeptStatements() = default;
    ~TYDO_KeptStatements();
    TYDO_KeptStatements(const TYDO_KeptStatements&) = delete;
    TYDO_KeptStatements& operator=(const TYDO_KeptStatements&) = delete;

    // The kept statement of the text on the handle, prepared on first use;
    // null when SQLite refuses it, when it is no read (sqlite3_stmt_readonly)
    // or when text follows the first statement. Never running: every read
    // resets it.
    sqlite3_stmt* SQLite(sqlite3* Handle, const QString& SQL);
    // The same for the rows a command set writes (an INSERT, UPDATE or
    // DELETE alone, never DDL): a run writing record by record sends the
    // same few texts for every record. Null when it is none of them or when
    // SQLite refuses it. The caller resets it and clears its bindings after
    // every use, so that no binding outlives the values it points to.
    sqlite3_stmt* SQLiteWrite(sqlite3* Handle, const QString& SQL);
    // The kept query of the text, prepared on first use (forward only); null
    // when the driver refuses to prepare it. Shared, so that a caller holds
    // it while it reads even if the connection drops the kept ones.
    std::shared_ptr<QSqlQuery> Query(QSqlDatabase& Db, const QString& SQL);
    // The result columns of a kept SQLite statement as its reads type them,
    // kept beside it once every column has a declared type (the typing then
    // never depends on the rows read); null until then, and again after
    // SQLite prepared the statement anew for a changed schema.
    const TYDO_ResultColumns* SQLiteColumns(sqlite3_stmt* Stmt) const;
    void KeepSQLiteColumns(sqlite3_stmt* Stmt, const TYDO_ResultColumns& Columns);
    // The names of the statement's placeholders by position (from 1), each
    // without its ":" (empty for another form), taken from SQLite once per
    // kept statement: SQLite finds each name by walking its list of them,
    // which over the IN list of a batch of keys took a tenth of the read.
    const QStringList& SQLiteParamNames(sqlite3_stmt* Stmt);
    // Forgets the statements of the text (after a failure).
    void Drop(const QString& SQL);
    void Clear();

private:
    // At most this many of each kind: a connection that reads ever new
    // texts prepares them anew instead of keeping all of them.
    static constexpr int kLimit = 256;
    sqlite3* FHandle = nullptr;
    QHash<QString, sqlite3_stmt*> FSQLite;
    struct TSQLiteColumns {
        TYDO_ResultColumns Columns;
        int Prepared = 0;  // SQLITE_STMTSTATUS_REPREPARE when they were kept
    };
    QHash<sqlite3_stmt*, TSQLiteColumns> FSQLiteColumns;
    QHash<sqlite3_stmt*, QStringList> FSQLiteParams;
    QHash<QString, sqlite3_stmt*> FSQLiteWrites;
    QHash<QString, std::shared_ptr<QSqlQuery>> FQueries;
};
