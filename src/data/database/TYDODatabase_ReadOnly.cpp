// Read-only units: the statements of stored queries and of users are SQL
// text by design, so the engine itself must refuse what they might write
// (a second statement, a function with side effects).
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOReadOnlyUnit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

void TYDODatabase::YDO_BeginReadOnly()
{
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    QSqlDatabase db = Connection(false);
    if (FReadOnlyDepth > 0) {
        ++FReadOnlyDepth;
        return;
    }
    FReadOnlyTransaction = false;
    FReadOnlyPragma = false;
    switch (Dialect().ReadOnlyForm()) {
    case ydoro_QueryOnlyPragma:
        ExecLogged(db, QStringLiteral("READ ONLY"), QStringLiteral("PRAGMA query_only = ON"));
        FReadOnlyPragma = true;
        break;
    case ydoro_ReadOnlyInside:
        YDO_BeginTransaction();
        FReadOnlyTransaction = true;
        try {
            ExecLogged(db, QStringLiteral("READ ONLY"), QStringLiteral("SET TRANSACTION READ ONLY"));
        } catch (...) {
            FReadOnlyTransaction = false;
            YDO_RollbackTransaction();
            throw;
        }
        break;
    case ydoro_ReadOnlyBefore:
        if (FTransactionDepth > 0)
            throw EYdoInternalError(YDO_IE_TransactionNesting,
                                    QStringLiteral("read-only unit in a transaction"));
        ExecLogged(db, QStringLiteral("READ ONLY"), QStringLiteral("SET TRANSACTION READ ONLY"));
        YDO_BeginTransaction();
        FReadOnlyTransaction = true;
        break;
    case ydoro_RolledBackReads:
        YDO_BeginTransaction();
        FReadOnlyTransaction = true;
        break;
    case ydoro_ReadOnlyConnection: break;
    }
    FReadOnlyDepth = 1;
}

void TYDODatabase::YDO_EndReadOnly()
{
    if (FReadOnlyDepth == 0) return;
    if (--FReadOnlyDepth > 0) return;
    try {
        if (FReadOnlyTransaction) {
            FReadOnlyTransaction = false;
            YDO_RollbackTransaction();
        }
        if (FReadOnlyPragma) {
            FReadOnlyPragma = false;
            QSqlDatabase db = Connection(false);
            ExecLogged(db, QStringLiteral("READ ONLY END"), QStringLiteral("PRAGMA query_only = OFF"));
        }
    } catch (const EQuarvoError& e) {
        LogCommand(QStringLiteral("READ ONLY END FAILED"), e.Message(), 0, -1);
    }
}

int TYDOBASDatabase::YDO_ReadOnlyTableContent(const QString& SQL, const QVariantMap& Params,
                                              TYClass_Table& Table, TReadTableContentOptions Options)
{
    TYDOReadOnlyUnit unit(*this);
    // MySQL/MariaDB end a read-only transaction at DDL by an implicit
    // commit and then run it: there, too, only a prepared read runs (a
    // prepared statement is also never more than one).
    const TYDO_ReadOnlyForm form = Dialect().ReadOnlyForm();
    if (form == ydoro_RolledBackReads || form == ydoro_ReadOnlyBefore) {
        // The engine names the kind of a prepared statement: a write never
        // runs, not even to be rolled back (a generator would keep its step).
        QSqlDatabase db = Connection(false);
        QSqlQuery probe(db);
        if (!probe.prepare(SQL)) {
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, 0, -1);
            RaiseDatabaseError(probe.lastError(), SQL);
        }
        if (!probe.isSelect()) {
            LogCommand(QStringLiteral("NOT A READ"), SQL, 0, -1);
            throw EYdoInternalError(YDO_IE_NotAReadStatement, SQL);
        }
    }
    return ReadTableContent(SQL, Params, Table, Options);
}
