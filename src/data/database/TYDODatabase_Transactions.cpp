// Nested transactions: the outermost level is the database transaction,
// inner levels are savepoints, so that an inner rollback undoes only its own
// work. Flat nesting let an inner rollback undo the outer work and the outer
// commit then report success.
#include "data/database/TYDODatabase.h"

#include "data/database/EYdoErrors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

QString SavepointName(int Level)
{
    return QStringLiteral("YDO_SP%1").arg(Level);
}

// Commits the database transaction; false with the error in Error.
// Firebird makes the changes of DDL at the commit, where they can fail (a
// table a view reads cannot go); Qt's driver forgets the transaction when
// its commit fails, and the server keeps it open with its locks. There the
// commit runs as the statement COMMIT, which leaves a failed transaction
// to the caller's rollback; Qt's own commit then only lets go of the
// handle of the transaction the statement ended.
bool CommitOutermost(QSqlDatabase& Db, bool ByStatement, QSqlError& Error)
{
    if (!ByStatement) {
        if (Db.commit()) return true;
        Error = Db.lastError();
        return false;
    }
    {
        QSqlQuery commit(Db);
        if (!commit.exec(QStringLiteral("COMMIT"))) {
            Error = commit.lastError();
            return false;
        }
    }
    Db.commit();
    return true;
}

}  // namespace

void TYDODatabase::YDO_BeginTransaction()
{
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    QSqlDatabase db = Connection(false);
    // MS Access is only read here: there is nothing a transaction could
    // undo, and the mdbtools driver has none.
    if (Dialect().ReadOnly()) {
        ++FTransactionDepth;
        return;
    }
    if (FTransactionDepth == 0) {
        if (!db.transaction()) {
            LogCommand(QStringLiteral("BEGIN FAILED"), QString(), 0, -1);
            RaiseDatabaseError(db.lastError(), QStringLiteral("BEGIN TRANSACTION"));
        }
        LogCommand(QStringLiteral("BEGIN"), QString(), 0, -1);
        FRollbackOnly = false;
    } else if (Dialect().HasSavepoints()) {
        ExecLogged(db, QStringLiteral("SAVEPOINT"), Dialect().SavepointSQL(SavepointName(FTransactionDepth)));
    }
    ++FTransactionDepth;
}

void TYDODatabase::YDO_CommitTransaction()
{
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    if (FTransactionDepth == 0) throw EYdoInternalError(YDO_IE_TransactionNesting, FName);
    QSqlDatabase db = Connection(false);
    if (Dialect().ReadOnly()) {
        --FTransactionDepth;
        return;
    }
    if (FTransactionDepth > 1) {
        --FTransactionDepth;
        const QString release = Dialect().ReleaseSavepointSQL(SavepointName(FTransactionDepth));
        if (Dialect().HasSavepoints() && !release.isEmpty())
            ExecLogged(db, QStringLiteral("RELEASE"), release);
        return;
    }
    FTransactionDepth = 0;
    if (FRollbackOnly) {
        FRollbackOnly = false;
        db.rollback();
        LogCommand(QStringLiteral("ROLLBACK"), QStringLiteral("(an inner level was rolled back)"), 0, -1);
        throw EYdoInternalError(YDO_IE_InnerRollbackWithoutSavepoint, FName);
    }
    QSqlError error;
    // Through ODBC the driver manager ends the transaction itself.
    const bool byStatement = Dialect().CommitsByStatement() && db.driverName() != QLatin1String("QODBC");
    if (!CommitOutermost(db, byStatement, error)) {
        // A failed commit leaves the transaction open on some drivers; it is
        // ended, so that the next unit of work starts clean.
        db.rollback();
        LogCommand(QStringLiteral("COMMIT FAILED"), QString(), 0, -1);
        RaiseDatabaseError(error, QStringLiteral("COMMIT"));
    }
    LogCommand(QStringLiteral("COMMIT"), QString(), 0, -1);
}

void TYDODatabase::YDO_RollbackTransaction()
{
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    if (FTransactionDepth == 0) throw EYdoInternalError(YDO_IE_TransactionNesting, FName);
    QSqlDatabase db = Connection(false);
    if (Dialect().ReadOnly()) {
        --FTransactionDepth;
        return;
    }
    if (FTransactionDepth > 1) {
        --FTransactionDepth;
        if (!Dialect().HasSavepoints()) {
            FRollbackOnly = true;
            return;
        }
        const QString name = SavepointName(FTransactionDepth);
        ExecLogged(db, QStringLiteral("ROLLBACK TO"), Dialect().RollbackToSavepointSQL(name));
        const QString release = Dialect().ReleaseSavepointSQL(name);
        if (!release.isEmpty()) ExecLogged(db, QStringLiteral("RELEASE"), release);
        return;
    }
    FTransactionDepth = 0;
    FRollbackOnly = false;
    if (!db.rollback()) {
        LogCommand(QStringLiteral("ROLLBACK FAILED"), QString(), 0, -1);
        RaiseDatabaseError(db.lastError(), QStringLiteral("ROLLBACK"));
    }
    LogCommand(QStringLiteral("ROLLBACK"), QString(), 0, -1);
}
