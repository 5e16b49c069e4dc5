/*
 * Runs single statements and turns a one-value result into text. The public overloads end in
 * RunStatement for writes or RunScalar for reads; both check the text, take the calling thread's
 * connection, execute through one shared helper and log the outcome before a failure is raised. A
 * null parameter pointer means that the statement came without values, which differs from an empty
 * map: that one is still prepared.
 */
#include "data/database/TYDOBASDatabase.h"

#include "data/database/EYdoErrors.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The key gains its colon, so LOCID is logged as :LOCID; the entries follow the map's key order,
// not their order in the statement.
QList<QPair<QString, QVariant>> LogParams(const QVariantMap* Params)
{
    QList<QPair<QString, QVariant>> list;
    if (Params)
        for (auto it = Params->cbegin(); it != Params->cend(); ++it)
            list.append({QLatin1Char(':') + it.key(), it.value()});
    return list;
}

// Bound values go through a prepared statement; a statement without values
// runs as written, which stored user SQL relies on.
bool ExecWithParams(QSqlQuery& Query, const QString& SQL, const QVariantMap* Params)
{
    QString sql = SQL;
    QVariantMap wide = Params ? *Params : QVariantMap();
    // When the helper returns true, the second call runs the rewritten copies with their map, so
    // even a statement that came without values is then prepared. The recursion ends once the
    // helper returns false.
    if (YDO_BindWideLiterals(Query.driver(), sql, wide)) return ExecWithParams(Query, sql, &wide);
    if (!Params) return Query.exec(SQL);
    if (!Query.prepare(SQL)) return false;
    for (auto it = Params->cbegin(); it != Params->cend(); ++it)
        Query.bindValue(QLatin1Char(':') + it.key(), it.value());
    return Query.exec();
}

double DateValue(const QDate& Date)
{
    double value = 0;
    TryEncodeDate(Date.year(), Date.month(), Date.day(), value);
    return value;
}

}  // namespace

QString YDO_VariantToPointText(const QVariant& Value)
{
    if (Value.isNull() || !Value.isValid()) return {};
    switch (Value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return FloatToGeneralPointText(Value.toDouble(), 15);
    case QMetaType::QDate: return DateToDMYStr(DateValue(Value.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = Value.toDateTime();
        double time = 0;
        const QTime t = dt.time();
        TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time);
        return DateTimeToDMYStrMs(ComposeDateTime(DateValue(dt.date()), time));
    }
    // Latin-1 maps each byte to one character (0xE4 becomes U+00E4), so no byte sequence can fail
    // to decode.
    case QMetaType::QByteArray: return QString::fromLatin1(Value.toByteArray());
    default: return Value.toString();
    }
}

qint64 TYDOBASDatabase::RunStatement(const QString& SQL, const QVariantMap* Params)
{
    // Connection(true) repeats this check without the text; the call here is what puts the
    // statement into the log entry of a refused write.
    CheckWriteAllowed(SQL);
    QSqlDatabase db = Connection(true);
    // DDL given as a statement: a kept read of a table it changes would run
    // on its old columns.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP|RENAME|TRUNCATE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(SQL).hasMatch()) DropKeptStatements();
    CheckStatementTexts(QStringLiteral("EXEC"), SQL, Params);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    const bool ok = ExecWithParams(query, SQL, Params);
    // -1 stands for a failure and for a statement without a row count: CREATE TABLE gives -1, an
    // UPDATE that matches nothing gives 0.
    const qint64 rows = ok ? YDO_RowsAffected(query, SQL) : -1;
    LogCommand(ok ? QStringLiteral("EXEC") : QStringLiteral("EXEC FAILED"), SQL, timer.elapsed(), rows,
               LogParams(Params));
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
    return rows;
}

void TYDOBASDatabase::ExecuteSQL(const QString& SQL)
{
    RunStatement(SQL, nullptr);
}

void TYDOBASDatabase::ExecuteSQL(const QString& SQL, const QVariantMap& Params)
{
    RunStatement(SQL, &Params);
}

qint64 TYDOBASDatabase::ExecuteSQLRowCount(const QString& SQL, const QVariantMap& Params)
{
    return RunStatement(SQL, &Params);
}

QString TYDOBASDatabase::RunScalar(const QString& SQL, const QVariantMap* Params)
{
    CheckStatementTexts(QStringLiteral("SELECT"), SQL, Params);
    QSqlDatabase db = Connection(false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    bool ok = ExecWithParams(query, SQL, Params);
    QString result;
    qint64 rows = -1;
    if (ok) {
        rows = 0;
        if (query.next()) {
            rows = 1;
            result = YDO_VariantToPointText(query.value(0));
        } else if (query.lastError().isValid()) {
            // next() answers false both at the end of the rows and on a fetch error; the query's
            // error tells an empty result, which returns an empty text, from a failure, which
            // raises.
            ok = false;
        }
    }
    LogCommand(ok ? QStringLiteral("SELECT") : QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), rows,
               LogParams(Params));
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
    return result;
}

QString TYDOBASDatabase::YDO_FDC_ExecuteScalar(const QString& SQL)
{
    return RunScalar(SQL, nullptr);
}

QString TYDOBASDatabase::YDO_FDC_ExecuteScalar(const QString& SQL, const QVariantMap& Params)
{
    return RunScalar(SQL, &Params);
}
