// Read-only units: the statements of stored queries and of users are SQL
// text by design, so the engine itself must refuse what they might write.
// No scanner of the text keeps the data safe: every statement is prepared as
// one statement by the engine's own rule, its kind is the engine's answer,
// and the unit around it is read only where the system has such a thing.
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOReadOnlyUnit.h"
#include "data/database/TYDO_RowCursor.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>
#include <dlfcn.h>
#include <ibase.h>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

// ---- SQLite --------------------------------------------------------------------------------

sqlite3* ReadOnlySQLiteHandle(const QSqlDatabase& Db)
{
    if (Db.driverName() != QLatin1String("QSQLITE")) return nullptr;
    const QVariant handle = Db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// What a statement of a read-only unit may do on SQLite: read tables and
// call functions, nothing else. An ATTACH would create its file, a PRAGMA
// could lift the guards, a transaction statement end the unit.
// Denials counts what was refused.
int ReadOnlyAuthorizer(void* Denials, int Action, const char*, const char* Second, const char*, const char*)
{
    switch (Action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE: return SQLITE_OK;
    case SQLITE_FUNCTION:
        if (!Second || sqlite3_stricmp(Second, "load_extension") != 0) return SQLITE_OK;
        break;
    default: break;
    }
    ++*static_cast<int*>(Denials);
    return SQLITE_DENY;
}

// The guards of a connection the unit reads on: no database can be
// attached (VACUUM INTO attaches its target too), and the authorizer.
// Returns the attach limit it replaced.
int GuardSQLiteConnection(sqlite3* Handle, int* Denials)
{
    const int previous = sqlite3_limit(Handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(Handle, ReadOnlyAuthorizer, Denials);
    return previous;
}

void UnguardSQLiteConnection(sqlite3* Handle, int AttachLimit)
{
    sqlite3_set_authorizer(Handle, nullptr, nullptr);
    sqlite3_limit(Handle, SQLITE_LIMIT_ATTACHED, AttachLimit);
}

// ---- PostgreSQL ----------------------------------------------------------------------------

PGconn* ReadOnlyPGHandle(const QSqlDatabase& Db)
{
    if (Db.driverName() != QLatin1String("QPSQL")) return nullptr;
    const QVariant handle = Db.driver()->handle();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

struct TPGResultDeleter {
    void operator()(PGresult* Result) const { PQclear(Result); }
};
using TPGResult = std::unique_ptr<PGresult, TPGResultDeleter>;

// The server's error of a result as Qt's driver would report it.
QSqlError PGError(PGconn* Connection, const PGresult* Result)
{
    const char* state = Result ? PQresultErrorField(Result, PG_DIAG_SQLSTATE) : nullptr;
    QString text = QString::fromUtf8(Result ? PQresultErrorMessage(Result) : PQerrorMessage(Connection));
    if (text.trimmed().isEmpty()) text = QString::fromUtf8(PQerrorMessage(Connection));
    return QSqlError(QStringLiteral("Unable to prepare statement"), text.trimmed(), QSqlError::StatementError,
                     state ? QString::fromLatin1(state) : QString());
}

// The statement with its named parameters (":NAME" of a name the values
// have) as "$n" in the order of first use; literals, quoted names, comments
// and "::" casts are left as they are. What this gets wrong can only make
// the one statement fail: the server prepares the text as one statement.
struct TPGStatement {
    QByteArray Text;
    QList<QVariant> Values;
};

TPGStatement PGStatementOf(const QString& SQL, const QVariantMap& Params)
{
    QString out;
    out.reserve(SQL.size());
    QStringList order;
    const qsizetype n = SQL.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = SQL[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            // E'..' strings escape with a backslash; the others double the quote.
            const bool escapes = c == u'\'' && i > 0 && (SQL[i - 1] == u'E' || SQL[i - 1] == u'e') &&
                                 (i < 2 || !isNameChar(SQL[i - 2]));
            while (end < n) {
                if (escapes && SQL[end] == u'\\') {
                    end += 2;
                    continue;
                }
                if (SQL[end] == c) {
                    if (end + 1 < n && SQL[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == u'$' && (i == 0 || !isNameChar(SQL[i - 1]))) {
            // A dollar quote: $tag$ ... $tag$ (a tag does not begin with a digit).
            qsizetype t = i + 1;
            while (t < n && isNameChar(SQL[t]) && !(t == i + 1 && SQL[t].isDigit()))
                ++t;
            if (t < n && SQL[t] == u'$') {
                const QString tag = SQL.mid(i, t - i + 1);
                const qsizetype close = SQL.indexOf(tag, t + 1);
                end = close < 0 ? n : close + tag.size();
            }
        } else if (c == u'-' && i + 1 < n && SQL[i + 1] == u'-') {
            end = SQL.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && SQL[i + 1] == u'*') {
            // Comments nest in PostgreSQL.
            int depth = 1;
            end = i + 2;
            while (end < n && depth > 0) {
                if (SQL[end] == u'/' && end + 1 < n && SQL[end + 1] == u'*') {
                    ++depth;
                    end += 2;
                } else if (SQL[end] == u'*' && end + 1 < n && SQL[end + 1] == u'/') {
                    --depth;
                    end += 2;
                } else {
                    ++end;
                }
            }
        } else if (c == u':' && i + 1 < n && SQL[i + 1] == u':') {
            end = i + 2;
        } else if (c == u':' && i + 1 < n && isNameChar(SQL[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(SQL[j]))
                ++j;
            const QString name = SQL.mid(i + 1, j - i - 1);
            if (Params.contains(name)) {
                qsizetype index = order.indexOf(name);
                if (index < 0) {
                    order.append(name);
                    index = order.size() - 1;
                }
                out += QLatin1Char('$') + QString::number(index + 1);
                i = j;
                continue;
            }
            end = j;
        }
        out += QStringView(SQL).mid(i, end - i);
        i = end;
    }
    TPGStatement statement;
    statement.Text = out.toUtf8();
    for (const QString& name : std::as_const(order))
        statement.Values.append(Params.value(name));
    return statement;
}

// The type OIDs of the server (pg_type.h), those a read meets.
enum : Oid {
    kPGBool = 16,
    kPGBytea = 17,
    kPGInt8 = 20,
    kPGInt2 = 21,
    kPGInt4 = 23,
    kPGOid = 26,
    kPGFloat4 = 700,
    kPGFloat8 = 701,
    kPGDate = 1082,
    kPGTime = 1083,
    kPGTimeStamp = 1114,
    kPGTimeStampTZ = 1184,
    kPGTimeTZ = 1266,
    kPGNumeric = 1700,
};

QMetaType PGMetaType(Oid Type)
{
    switch (Type) {
    case kPGBool: return QMetaType::fromType<bool>();
    case kPGInt8: return QMetaType::fromType<qlonglong>();
    case kPGInt2:
    case kPGInt4:
    case kPGOid: return QMetaType::fromType<int>();
    case kPGFloat4:
    case kPGFloat8:
    case kPGNumeric: return QMetaType::fromType<double>();
    case kPGDate: return QMetaType::fromType<QDate>();
    case kPGTime:
    case kPGTimeTZ: return QMetaType::fromType<QTime>();
    case kPGTimeStamp:
    case kPGTimeStampTZ: return QMetaType::fromType<QDateTime>();
    case kPGBytea: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

// A parameter as the server's text form with its type as Qt's driver gives
// it (it writes values into the statement): numbers typed, texts, dates and
// time stamps of the unknown type, which the server reads as a literal of
// the column compared.
struct TPGParam {
    QByteArray Text;
    Oid Type = 0;
    bool Null = false;
    bool Binary = false;
};

TPGParam PGParamOf(const QVariant& Value)
{
    TPGParam p;
    if (!Value.isValid() || Value.isNull()) {
        p.Null = true;
        return p;
    }
    switch (Value.typeId()) {
    case QMetaType::Bool: p.Text = Value.toBool() ? "true" : "false"; break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        p.Text = QByteArray::number(Value.toInt());
        p.Type = kPGInt4;
        break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        p.Text = QByteArray::number(Value.toLongLong());
        p.Type = kPGInt8;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        p.Text = QByteArray::number(Value.toDouble(), 'g', 17);
        p.Type = kPGFloat8;
        break;
    case QMetaType::QDate: p.Text = Value.toDate().toString(Qt::ISODate).toLatin1(); break;
    case QMetaType::QDateTime:
        p.Text = Value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QTime: p.Text = Value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1(); break;
    case QMetaType::QByteArray:
        p.Text = Value.toByteArray();
        p.Type = kPGBytea;
        p.Binary = true;
        break;
    default: p.Text = Value.toString().toUtf8(); break;
    }
    return p;
}

QDateTime PGDateTime(const char* Text, bool WithZone)
{
    QString text = QString::fromLatin1(Text);
    if (text.size() > 10 && text[10] == u' ') text[10] = u'T';
    if (!WithZone) return QDateTime::fromString(text, Qt::ISODateWithMs);
    // "+01" is no ISO offset for Qt; "+01:00" is.
    static const QRegularExpression shortOffset(QStringLiteral("([+-]\\d\\d)$"));
    text.replace(shortOffset, QStringLiteral("\\1:00"));
    return QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
}

// The rows of a result of the extended protocol, read as Qt's driver reads
// its own results (its types and their lengths).
class TPGRowCursor final : public TYDO_RowCursor {
public:
    explicit TPGRowCursor(PGresult* Result) : FResult(Result), FRows(PQntuples(Result)) {}
    QSqlRecord record() const override
    {
        QSqlRecord rec;
        for (int c = 0; c < PQnfields(FResult); ++c) {
            const Oid type = PQftype(FResult, c);
            QSqlField field(QString::fromUtf8(PQfname(FResult, c)), PGMetaType(type));
            int length = PQfsize(FResult, c);
            const int modifier = PQfmod(FResult, c);
            // A varchar(n) or char(n) carries n in its modifier.
            if (length == -1 && modifier >= 4 && type != kPGNumeric) length = modifier - 4;
            field.setLength(length);
            rec.append(field);
        }
        return rec;
    }
    bool next() override { return ++FRow < FRows; }
    QVariant value(int Column) const override
    {
        const Oid type = PQftype(FResult, Column);
        if (FRow < 0 || FRow >= FRows || PQgetisnull(FResult, FRow, Column))
            return QVariant(PGMetaType(type));
        const char* text = PQgetvalue(FResult, FRow, Column);
        switch (type) {
        case kPGBool: return QVariant(text[0] == 't');
        case kPGInt8: return QVariant(QByteArray(text).toLongLong());
        case kPGInt2:
        case kPGInt4:
        case kPGOid: return QVariant(QByteArray(text).toInt());
        case kPGFloat4:
        case kPGFloat8:
        case kPGNumeric: {
            const QByteArray t(text);
            if (t == "NaN") return QVariant(qQNaN());
            if (t == "Infinity") return QVariant(qInf());
            if (t == "-Infinity") return QVariant(-qInf());
            return QVariant(t.toDouble());
        }
        case kPGDate: return QVariant(QDate::fromString(QString::fromLatin1(text), Qt::ISODate));
        case kPGTime:
        case kPGTimeTZ:
            return QVariant(QTime::fromString(QString::fromLatin1(text).left(12), Qt::ISODateWithMs));
        case kPGTimeStamp: return QVariant(PGDateTime(text, false));
        case kPGTimeStampTZ: return QVariant(PGDateTime(text, true));
        case kPGBytea: {
            size_t length = 0;
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
            QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return QVariant(data);
        }
        default: return QVariant(QString::fromUtf8(text, PQgetlength(FResult, FRow, Column)));
        }
    }

private:
    PGresult* FResult;
    int FRows;
    int FRow = -1;
};

// ---- Every system ------------------------------------------------------------------------

// Whether a statement the engine refused to prepare holds a second statement
// after a ";" outside quotes, quoted names and comments: it is then refused
// with the read-only unit's message rather than the engine's syntax error.
// Only the message depends on this; the engine's prepare is the guard.
bool HasSecondStatement(const QString& SQL)
{
    const qsizetype n = SQL.size();
    bool afterSemicolon = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = SQL[i];
        if (c == u'-' && i + 1 < n && SQL[i + 1] == u'-') {
            const qsizetype end = SQL.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && i + 1 < n && SQL[i + 1] == u'*') {
            const qsizetype end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c.isSpace()) {
            ++i;
        } else if (c == u';') {
            afterSemicolon = true;
            ++i;
        } else if (afterSemicolon) {
            return true;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            // A doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n && !(SQL[j] == c && !(j + 1 < n && SQL[j + 1] == c)))
                j += SQL[j] == c ? 2 : 1;
            i = j + 1;
        } else {
            ++i;
        }
    }
    return false;
}

// Whether the text holds Word as a word of its own, case ignored, anywhere
// (in a literal or a quoted name too, which only refuses more).
bool NamesWord(const QString& SQL, QLatin1StringView Word)
{
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype at = SQL.indexOf(Word, 0, Qt::CaseInsensitive); at >= 0;
         at = SQL.indexOf(Word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + Word.size();
        if ((at == 0 || !isWordChar(SQL[at - 1])) && (end >= SQL.size() || !isWordChar(SQL[end])))
            return true;
    }
    return false;
}

// Whether the text assigns a variable of the session with ":=" outside
// quotes, quoted names and comments (MariaDB's "SELECT @v := 1"): the
// variable would outlive the unit.
bool AssignsVariable(const QString& SQL)
{
    const qsizetype n = SQL.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = SQL[i];
        if ((c == u'-' && i + 1 < n && SQL[i + 1] == u'-') || c == u'#') {
            const qsizetype end = SQL.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && i + 1 < n && SQL[i + 1] == u'*') {
            const qsizetype end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            // A doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n && !(SQL[j] == c && !(j + 1 < n && SQL[j + 1] == c)))
                j += SQL[j] == c ? 2 : 1;
            i = j + 1;
        } else if (c == u':' && i + 1 < n && SQL[i + 1] == u'=') {
            return true;
        } else {
            ++i;
        }
    }
    return false;
}

// ---- Firebird ------------------------------------------------------------------------------

// The first word of a statement after blanks and comments.
QString FirstWord(const QString& SQL)
{
    qsizetype i = 0;
    const qsizetype n = SQL.size();
    while (i < n) {
        if (SQL[i].isSpace()) {
            ++i;
        } else if (SQL[i] == u'-' && i + 1 < n && SQL[i + 1] == u'-') {
            const qsizetype end = SQL.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (SQL[i] == u'/' && i + 1 < n && SQL[i + 1] == u'*') {
            const qsizetype end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < n && (SQL[end].isLetterOrNumber() || SQL[end] == u'_'))
        ++end;
    return SQL.mid(i, end - i).toUpper();
}

// The statement's type and its explained plan ("Select Expression ->
// Procedure "P" Scan"), as the engine prepares the text in a read-only
// transaction of its own on the driver's connection, before Qt's driver ever
// prepares it (that one would keep the buffers of a non-select's output).
struct TFirebirdStatementInfo {
    bool Known = false;
    int Type = 0;
    QString Plan;
    QString Error;
};

// The client library's calls, from the copy Qt's driver loaded: linking it
// into every program would load its modules (and their thread-local data)
// where no Firebird database is ever opened.
struct TFirebirdCalls {
    decltype(&isc_start_multiple) StartMultiple = nullptr;
    decltype(&isc_rollback_transaction) Rollback = nullptr;
    decltype(&isc_dsql_allocate_statement) Allocate = nullptr;
    decltype(&isc_dsql_prepare) Prepare = nullptr;
    decltype(&isc_dsql_sql_info) SqlInfo = nullptr;
    decltype(&isc_dsql_free_statement) Free = nullptr;
    decltype(&isc_vax_integer) VaxInteger = nullptr;
    decltype(&fb_interpret) Interpret = nullptr;
    bool Loaded() const
    {
        return StartMultiple && Rollback && Allocate && Prepare && SqlInfo && Free && VaxInteger && Interpret;
    }
};

template <class T>
void FirebirdCall(void* Library, T& Call, const char* Name)
{
    Call = reinterpret_cast<T>(dlsym(Library, Name));
}

TFirebirdCalls FirebirdCalls()
{
    TFirebirdCalls calls;
    for (const char* name : {"libfbclient.so.2", "libfbclient.so"}) {
        void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
        if (!library) continue;
        FirebirdCall(library, calls.StartMultiple, "isc_start_multiple");
        FirebirdCall(library, calls.Rollback, "isc_rollback_transaction");
        FirebirdCall(library, calls.Allocate, "isc_dsql_allocate_statement");
        FirebirdCall(library, calls.Prepare, "isc_dsql_prepare");
        FirebirdCall(library, calls.SqlInfo, "isc_dsql_sql_info");
        FirebirdCall(library, calls.Free, "isc_dsql_free_statement");
        FirebirdCall(library, calls.VaxInteger, "isc_vax_integer");
        FirebirdCall(library, calls.Interpret, "fb_interpret");
        // The driver keeps the library loaded; this handle only counts once more.
        dlclose(library);
        if (calls.Loaded()) break;
    }
    return calls;
}

// The transaction parameter block's entry as the client library reads it.
struct TFirebirdTEB {
    isc_db_handle* Database;
    int Length;
    const char* Parameters;
};

QString FirebirdErrorText(const TFirebirdCalls& Calls, const ISC_STATUS* Status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* vector = Status;
    while (Calls.Interpret(buffer, sizeof buffer, &vector)) {
        if (!text.isEmpty()) text += QStringLiteral(" - ");
        text += QString::fromUtf8(buffer);
    }
    return text;
}

// The text with its named parameters as "?", as Qt's driver sends it:
// ":NAME" outside quotes and comments, "::" left alone. A difference to Qt's
// own replacement only makes one of the two prepares fail.
QString FirebirdPositional(const QString& SQL)
{
    QString out;
    out.reserve(SQL.size());
    const qsizetype n = SQL.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < n;) {
        const QChar c = SQL[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            while (end < n && SQL[end] != c)
                ++end;
            end = std::min(end + 1, n);
        } else if (c == u'-' && i + 1 < n && SQL[i + 1] == u'-') {
            end = SQL.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && SQL[i + 1] == u'*') {
            end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
        } else if (c == u':' && i + 1 < n && SQL[i + 1] == u':') {
            end = i + 2;
        } else if (c == u':' && i + 1 < n && isNameChar(SQL[i + 1])) {
            end = i + 1;
            while (end < n && isNameChar(SQL[end]))
                ++end;
            out += QLatin1Char('?');
            i = end;
            continue;
        }
        out += QStringView(SQL).mid(i, end - i);
        i = end;
    }
    return out;
}

TFirebirdStatementInfo FirebirdStatementInfo(const QSqlDatabase& Db, const QString& SQL)
{
    TFirebirdStatementInfo info;
    static const TFirebirdCalls calls = FirebirdCalls();
    const QVariant handle = Db.driver() ? Db.driver()->handle() : QVariant();
    if (!calls.Loaded() || !handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return info;
    isc_db_handle database = *static_cast<const isc_db_handle*>(handle.constData());
    if (!database) return info;
    ISC_STATUS_ARRAY status;
    isc_tr_handle transaction = 0;
    static const char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                    isc_tpb_rec_version, isc_tpb_nowait};
    TFirebirdTEB teb{&database, int(sizeof readOnly), readOnly};
    if (calls.StartMultiple(status, &transaction, 1, &teb)) {
        info.Error = FirebirdErrorText(calls, status);
        return info;
    }
    isc_stmt_handle statement = 0;
    const QByteArray text = FirebirdPositional(SQL).toUtf8();
    const auto finish = [&] {
        ISC_STATUS_ARRAY ignored;
        if (statement) calls.Free(ignored, &statement, DSQL_drop);
        calls.Rollback(ignored, &transaction);
    };
    // Dialect 3, as Qt's driver prepares; nothing of the statement runs.
    if (calls.Allocate(status, &database, &statement) ||
        calls.Prepare(status, &transaction, &statement, 0, text.constData(), 3, nullptr)) {
        info.Error = FirebirdErrorText(calls, status);
        finish();
        return info;
    }
    char typeItem[] = {isc_info_sql_stmt_type};
    char typeBuffer[16];
    if (!calls.SqlInfo(status, &statement, sizeof(typeItem), typeItem, sizeof(typeBuffer), typeBuffer) &&
        typeBuffer[0] == isc_info_sql_stmt_type) {
        const short typeLength = short(calls.VaxInteger(typeBuffer + 1, 2));
        info.Type = int(calls.VaxInteger(typeBuffer + 3, typeLength));
        // A plan longer than the buffer comes back truncated: the largest
        // buffer the call takes is asked next, and a plan longer than that
        // is not known.
        char planItem[] = {isc_info_sql_explain_plan};
        for (const short size : {short(4096), short(32767)}) {
            std::vector<char> buffer(size_t(size), 0);
            if (calls.SqlInfo(status, &statement, sizeof(planItem), planItem, size, buffer.data())) break;
            if (buffer[0] == isc_info_truncated) continue;
            if (buffer[0] == isc_info_sql_explain_plan) {
                const int length = int(calls.VaxInteger(buffer.data() + 1, 2));
                info.Plan = QString::fromUtf8(buffer.data() + 3, std::min(length, int(size) - 3));
            }
            info.Known = true;
            break;
        }
    }
    finish();
    return info;
}

// ---- ODBC ----------------------------------------------------------------------------------

// Qt's ODBC driver knows whether a statement answers rows only once it ran;
// the driver manager answers for the prepared statement (SQLNumResultCols),
// from the copy Qt's driver loaded.
using TODBCNumResultCols = short (*)(void* Statement, short* Count);

TODBCNumResultCols ODBCNumResultCols()
{
    for (const char* name : {"libodbc.so.2", "libodbc.so"}) {
        void* library = dlopen(name, RTLD_NOW | RTLD_NOLOAD);
        if (!library) continue;
        auto call = reinterpret_cast<TODBCNumResultCols>(dlsym(library, "SQLNumResultCols"));
        dlclose(library);
        if (call) return call;
    }
    return nullptr;
}

bool ODBCPreparedDescribesRows(const QSqlQuery& Query)
{
    static const TODBCNumResultCols numResultCols = ODBCNumResultCols();
    const QSqlResult* result = Query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!numResultCols || !handle.isValid() || handle.metaType().sizeOf() != int(sizeof(void*))) return false;
    void* statement = *static_cast<void* const*>(handle.constData());
    short count = 0;
    // SQL_SUCCESS and SQL_SUCCESS_WITH_INFO.
    const short code = statement ? numResultCols(statement, &count) : short(-1);
    return (code == 0 || code == 1) && count > 0;
}

}  // namespace

// ---- The unit --------------------------------------------------------------------------------

TYDO_ReadOnlyForm TYDODatabase::EffectiveReadOnlyForm() const
{
    const TYDO_ReadOnlyForm form = Dialect().ReadOnlyForm();
    if (form == ydoro_ReadOnlyConnection) return form;
    // The forms of the native drivers need their handles; through ODBC a
    // transaction rolled back of prepared queries is what every system has.
    if (QSqlDatabase::database(FQtName, false).driverName() == QLatin1String("QODBC"))
        return ydoro_RolledBackReads;
    return form;
}

TYDO_ReadOnlyCheck TYDODatabase::EffectiveReadOnlyCheck() const
{
    if (QSqlDatabase::database(FQtName, false).driverName() == QLatin1String("QODBC"))
        return ydorc_PreparedQuery;
    return Dialect().ReadOnlyCheck();
}

void TYDODatabase::RefuseReadOnly(const QString& SQL, const QString& Why) const
{
    LogCommand(QStringLiteral("READ ONLY REFUSED"), SQL, 0, -1, {{QStringLiteral("reason"), Why}});
    throw EYdoInternalError(YDO_IE_NotAReadStatement, Why);
}

QSqlDatabase TYDODatabase::ReadOnlyConnection()
{
    if (FReadOnlyDepth > 0 && FReadOnlyOnReader && !FReaderQtName.isEmpty() &&
        QThread::currentThread() == FOwnerThread)
        return QSqlDatabase::database(FReaderQtName, false);
    return Connection(false);
}

void TYDODatabase::CloseReaderConnection()
{
    if (FReaderQtName.isEmpty()) return;
    {
        QSqlDatabase reader = QSqlDatabase::database(FReaderQtName, false);
        reader.close();
    }
    QSqlDatabase::removeDatabase(FReaderQtName);
    FReaderQtName.clear();
}

void TYDODatabase::YDO_BeginReadOnly()
{
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    QSqlDatabase db = Connection(false);
    if (FReadOnlyDepth > 0) {
        ++FReadOnlyDepth;
        return;
    }
    FReadOnlyTransaction = false;
    FReadOnlyOwnTransaction = false;
    FReadOnlyGuarded = false;
    FReadOnlyOnReader = false;
    switch (EffectiveReadOnlyForm()) {
    case ydoro_ReaderConnection: {
        sqlite3* main = ReadOnlySQLiteHandle(db);
        if (!main) throw EYdoInternalError(YDO_IE_DriverNotAvailable, QStringLiteral("sqlite3 handle"));
        // An open unit of work's rows are seen only on its own connection, and
        // a database in memory (or SQLite's temporary one) only there at all.
        const QString file = db.databaseName();
        if (FTransactionDepth > 0 || file.isEmpty() || file == QLatin1String(":memory:")) {
            FReadOnlySavedAttachLimit = GuardSQLiteConnection(main, &FReadOnlyDenials);
            FReadOnlyGuarded = true;
            LogCommand(QStringLiteral("READ ONLY"), QStringLiteral("(authorizer on the working connection)"),
                       0, -1);
            break;
        }
        if (FReaderQtName.isEmpty()) {
            const QString name = FQtName + QStringLiteral(":reader");
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            reader.setDatabaseName(db.databaseName());
            // Opened read only, the file is never created or written
            // through this connection, whatever a statement asks.
            reader.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (!reader.open()) {
                const QSqlError error = reader.lastError();
                reader = QSqlDatabase();
                QSqlDatabase::removeDatabase(name);
                RaiseDatabaseError(error, QString());
            }
            sqlite3* handle = ReadOnlySQLiteHandle(reader);
            if (!handle) {
                reader.close();
                reader = QSqlDatabase();
                QSqlDatabase::removeDatabase(name);
                throw EYdoInternalError(YDO_IE_DriverNotAvailable, QStringLiteral("sqlite3 handle"));
            }
            GuardSQLiteConnection(handle, &FReadOnlyDenials);
            FReaderQtName = name;
            LogCommand(QStringLiteral("READ ONLY"), QStringLiteral("(reader connection opened read only)"), 0,
                       -1);
        }
        FReadOnlyOnReader = true;
        break;
    }
    case ydoro_ReadOnlyInside:
        if (FTransactionDepth == 0) {
            ExecLogged(db, QStringLiteral("READ ONLY"), Dialect().ReadOnlyTransactionSQL());
            FTransactionDepth = 1;
            FRollbackOnly = false;
            FReadOnlyOwnTransaction = true;
            break;
        }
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
        ExecLogged(db, QStringLiteral("READ ONLY"), Dialect().ReadOnlyTransactionSQL());
        FTransactionDepth = 1;
        FRollbackOnly = false;
        FReadOnlyOwnTransaction = true;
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
    FReadOnlyOnReader = false;
    try {
        if (FReadOnlyGuarded) {
            FReadOnlyGuarded = false;
            if (sqlite3* main = ReadOnlySQLiteHandle(Connection(false)))
                UnguardSQLiteConnection(main, FReadOnlySavedAttachLimit);
            LogCommand(QStringLiteral("READ ONLY END"), QStringLiteral("(authorizer removed)"), 0, -1);
        }
        if (FReadOnlyOwnTransaction) {
            FReadOnlyOwnTransaction = false;
            FTransactionDepth = 0;
            FRollbackOnly = false;
            QSqlDatabase db = Connection(false);
            if (!db.rollback()) {
                LogCommand(QStringLiteral("ROLLBACK FAILED"), QString(), 0, -1);
                RaiseDatabaseError(db.lastError(), QStringLiteral("ROLLBACK"));
            }
            LogCommand(QStringLiteral("ROLLBACK"), QStringLiteral("(end of the read-only unit)"), 0, -1);
        }
        if (FReadOnlyTransaction) {
            FReadOnlyTransaction = false;
            YDO_RollbackTransaction();
        }
        // What a read took behind a view or a stored function goes too.
        if (const QString end = Dialect().ReadOnlyEndSQL(); !end.isEmpty() && FIsOpen()) {
            QSqlDatabase db = Connection(false);
            ExecLogged(db, QStringLiteral("READ ONLY END"), end);
        }
    } catch (const EQuarvoError& e) {
        LogCommand(QStringLiteral("READ ONLY END FAILED"), e.Message(), 0, -1);
    }
}

// ---- Its statements ------------------------------------------------------------------------

qsizetype TYDOBASDatabase::CheckReadOnlySQLite(QSqlDatabase& Db, const QString& SQL)
{
    sqlite3* handle = ReadOnlySQLiteHandle(Db);
    if (!handle) throw EYdoInternalError(YDO_IE_DriverNotAvailable, QStringLiteral("sqlite3 handle"));
    const char16_t* text = reinterpret_cast<const char16_t*>(SQL.utf16());
    const char16_t* end = text + SQL.size();
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    FReadOnlyDenials = 0;
    int code = sqlite3_prepare16_v2(handle, text, int((end - text) * sizeof(char16_t)), &statement, &tail);
    // The guards answer at the prepare: nothing of a refused statement ran.
    if (code != SQLITE_OK && (code == SQLITE_AUTH || FReadOnlyDenials > 0))
        RefuseReadOnly(SQL, QStringLiteral("not a read (refused by the authorizer)"));
    if (code != SQLITE_OK) {
        const QSqlError error(QStringLiteral("Unable to prepare statement"),
                              QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle))),
                              QSqlError::StatementError, QString::number(sqlite3_extended_errcode(handle)));
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, 0, -1);
        RaiseDatabaseError(error, SQL);
    }
    const bool readOnly = statement && sqlite3_stmt_readonly(statement);
    sqlite3_finalize(statement);
    if (!statement) RefuseReadOnly(SQL, QStringLiteral("no statement"));
    if (!readOnly) RefuseReadOnly(SQL, QStringLiteral("not a read"));
    // After the first statement only blanks and comments may follow.
    const char16_t* rest = static_cast<const char16_t*>(tail);
    const qsizetype length = rest && rest >= text && rest <= end ? qsizetype(rest - text) : SQL.size();
    while (rest && rest < end) {
        sqlite3_stmt* next = nullptr;
        const void* nextTail = nullptr;
        code = sqlite3_prepare16_v2(handle, rest, int((end - rest) * sizeof(char16_t)), &next, &nextTail);
        sqlite3_finalize(next);
        if (code != SQLITE_OK || next) RefuseReadOnly(SQL, QStringLiteral("a second statement"));
        if (nextTail == rest) break;
        rest = static_cast<const char16_t*>(nextTail);
    }
    return length;
}

void TYDOBASDatabase::CheckReadOnlyPrepared(QSqlQuery& Query, const QString& SQL)
{
    const bool odbc = ReadOnlyConnection().driverName() == QLatin1String("QODBC");
    if (!(odbc ? ODBCPreparedDescribesRows(Query) : Query.isSelect()))
        RefuseReadOnly(SQL, QStringLiteral("not a read"));
}

QString TYDOBASDatabase::FirebirdRoutineNamed(const QString& SQL)
{
    // The names of the text: its words and its quoted names, upper-cased
    // (the catalogue holds unquoted names upper-cased; comparing quoted ones
    // without case only refuses more).
    QStringList work;
    const qsizetype n = SQL.size();
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < n;) {
        if (SQL[i] == u'"') {
            QString quoted;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (SQL[j] != u'"') {
                    quoted += SQL[j];
                } else if (j + 1 < n && SQL[j + 1] == u'"') {
                    quoted += u'"';
                    ++j;
                } else {
                    break;
                }
            }
            if (!quoted.isEmpty()) work.append(quoted.toUpper());
            ++i;  // the words inside count as well
            continue;
        }
        if (!isWordChar(SQL[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && isWordChar(SQL[end]))
            ++end;
        work.append(SQL.mid(i, end - i).toUpper());
        i = end;
    }

    // What may write behind the unit's rollback (the object types of
    // RDB$DEPENDENCIES: 5 procedure, 14 sequence, 15 function, 18 and 19
    // package), and what tables, views and computed columns depend on. The
    // engine's own sequences (system flag 1) cannot be moved by a statement;
    // those of identity columns can.
    static const QString catalogue = QStringLiteral(
        "SELECT TRIM(D.RDB$DEPENDENT_NAME), TRIM(D.RDB$DEPENDED_ON_NAME), D.RDB$DEPENDED_ON_TYPE "
        "FROM RDB$DEPENDENCIES D WHERE D.RDB$DEPENDENT_TYPE IN (0, 1, 3) "
        "UNION ALL SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_SOURCE), 3 "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE F.RDB$COMPUTED_BLR IS NOT NULL "
        "UNION ALL SELECT '', TRIM(RDB$FUNCTION_NAME), 15 FROM RDB$FUNCTIONS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT '', TRIM(RDB$PACKAGE_NAME), 18 FROM RDB$PACKAGES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT '', TRIM(RDB$GENERATOR_NAME), 14 FROM RDB$GENERATORS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) <> 1");
    QSqlQuery query(ReadOnlyConnection());
    query.setForwardOnly(true);
    if (!query.exec(catalogue)) {
        LogCommand(QStringLiteral("CATALOGUE FAILED"), catalogue, 0, -1);
        RaiseDatabaseError(query.lastError(), catalogue);
    }
    QSet<QString> routines;
    QMultiHash<QString, QPair<QString, int>> dependsOn;
    int rows = 0;
    while (query.next()) {
        ++rows;
        const QString dependent = query.value(0).toString().toUpper();
        const QString name = query.value(1).toString().toUpper();
        const int type = query.value(2).toInt();
        if (dependent.isEmpty())
            routines.insert(name);
        else
            dependsOn.insert(dependent, {name, type});
    }
    LogCommand(QStringLiteral("CATALOGUE"), catalogue, 0, rows);

    QSet<QString> seen;
    while (!work.isEmpty()) {
        const QString name = work.takeLast();
        if (seen.contains(name)) continue;
        seen.insert(name);
        if (routines.contains(name)) return name;
        for (auto it = dependsOn.constFind(name); it != dependsOn.cend() && it.key() == name; ++it) {
            const auto& [on, type] = it.value();
            if (type == 5 || type == 15 || type == 18 || type == 19 || (type == 14 && routines.contains(on)))
                return on + QStringLiteral(" through ") + name;
            if (type != 14) work.append(on);
        }
    }
    return {};
}

void TYDOBASDatabase::CheckReadOnlyFirebird(const QString& SQL)
{
    // Firebird runs the autonomous transactions of EXECUTE BLOCK and of
    // stored procedures for good, whatever the unit's rollback: a read
    // selects from tables and views only.
    if (FirstWord(SQL) == QLatin1String("EXECUTE"))
        RefuseReadOnly(SQL, QStringLiteral("EXECUTE BLOCK or PROCEDURE"));
    const TFirebirdStatementInfo info = FirebirdStatementInfo(ReadOnlyConnection(), SQL);
    if (!info.Error.isEmpty()) {
        if (HasSecondStatement(SQL)) RefuseReadOnly(SQL, QStringLiteral("a second statement"));
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, 0, -1);
        throw EYdoDatabaseError(info.Error, QString(), SQL);
    }
    if (!info.Known) RefuseReadOnly(SQL, QStringLiteral("the engine did not describe the statement"));
    if (info.Type != isc_info_sql_stmt_select) RefuseReadOnly(SQL, QStringLiteral("not a plain select"));
    if (info.Plan.contains(QLatin1String("Procedure \"")))
        RefuseReadOnly(SQL, QStringLiteral("a select from a stored procedure"));
    // A stored function may run an autonomous transaction too, a sequence
    // moves on whatever the rollback (in a read-only transaction as well),
    // and the plan names neither: the names the text holds, and what the
    // views and computed columns among them depend on, must be none of the
    // catalogue's functions, packages, procedures and sequences (a name in
    // a literal counts too, which only refuses more).
    const QString routine = FirebirdRoutineNamed(SQL);
    if (!routine.isEmpty())
        RefuseReadOnly(SQL, QStringLiteral("a stored routine or sequence (%1)").arg(routine));
}

int TYDOBASDatabase::ReadOnlyPostgreSQL(const QString& SQL, const QVariantMap& Params, TYClass_Table& Table,
                                        TReadTableContentOptions Options)
{
    QSqlDatabase db = Connection(false);
    PGconn* connection = ReadOnlyPGHandle(db);
    if (!connection) throw EYdoInternalError(YDO_IE_DriverNotAvailable, QStringLiteral("PGconn handle"));
    QElapsedTimer timer;
    timer.start();
    const TPGStatement statement = PGStatementOf(SQL, Params);
    // The unnamed statement of the extended protocol: the server parses one
    // statement and refuses a second, where the simple protocol (and Qt's
    // "PREPARE ... AS") runs any number of them.
    std::vector<TPGParam> params;
    for (const QVariant& value : statement.Values)
        params.push_back(PGParamOf(value));
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
    for (const TPGParam& p : params) {
        values.push_back(p.Null ? nullptr : p.Text.constData());
        lengths.push_back(int(p.Text.size()));
        formats.push_back(p.Binary ? 1 : 0);
        types.push_back(p.Type);
    }
    TPGResult prepared(
        PQprepare(connection, "", statement.Text.constData(), int(types.size()), types.data()));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        const QSqlError error = PGError(connection, prepared.get());
        if (error.nativeErrorCode() == QLatin1String("42601") &&
            error.databaseText().contains(QLatin1String("multiple commands")))
            RefuseReadOnly(SQL, QStringLiteral("a second statement"));
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), -1);
        RaiseDatabaseError(error, SQL);
    }
    // A plain query describes the rows it answers; a command does not.
    TPGResult described(PQdescribePrepared(connection, ""));
    if (PQresultStatus(described.get()) != PGRES_COMMAND_OK) {
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), -1);
        RaiseDatabaseError(PGError(connection, described.get()), SQL);
    }
    if (PQnfields(described.get()) == 0) RefuseReadOnly(SQL, QStringLiteral("not a query"));

    TPGResult result(
        PQexecPrepared(connection, "", int(values.size()), values.data(), lengths.data(), formats.data(), 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        const QSqlError error = PGError(connection, result.get());
        QList<QPair<QString, QVariant>> logged;
        for (auto it = Params.cbegin(); it != Params.cend(); ++it)
            logged.append({QLatin1Char(':') + it.key(), it.value()});
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), -1, logged);
        RaiseDatabaseError(error, SQL);
    }
    TPGRowCursor cursor(result.get());
    return FillRowsFrom(cursor, SQL, &Params, Table, Options, QString(), timer);
}

int TYDOBASDatabase::YDO_ReadOnlyTableContent(const QString& SQL, const QVariantMap& Params,
                                              TYClass_Table& Table, TReadTableContentOptions Options)
{
    CheckStatementTexts(QStringLiteral("READ ONLY"), SQL, &Params);
    // Neither a read-only transaction nor its rollback undoes a lock or a
    // variable of the session: a text naming a function that takes or frees
    // one is refused (a name in a literal counts too, which only refuses
    // more), and so is an assignment to a variable.
    for (const QString& function : Dialect().SessionStateFunctions())
        if (NamesWord(SQL, QLatin1StringView(function.toLatin1())))
            RefuseReadOnly(SQL, QStringLiteral("a lock of the session (%1)").arg(function));
    if (Dialect().AssignsSessionVariables() && AssignsVariable(SQL))
        RefuseReadOnly(SQL, QStringLiteral("a variable of the session assigned"));
    TYDOReadOnlyUnit unit(*this);
    switch (EffectiveReadOnlyCheck()) {
    case ydorc_PostgreSQLExtended: return ReadOnlyPostgreSQL(SQL, Params, Table, Options);
    case ydorc_SQLiteStatement: {
        QSqlDatabase db = ReadOnlyConnection();
        // Qt's driver refuses a tail of comments too: the statement goes
        // without it.
        const qsizetype length = CheckReadOnlySQLite(db, SQL);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(SQL.left(length))) {
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, 0, -1);
            RaiseDatabaseError(query.lastError(), SQL);
        }
        return ReadPreparedRows(query, SQL, Params, Table, Options);
    }
    case ydorc_FirebirdSelect: CheckReadOnlyFirebird(SQL); break;
    case ydorc_PreparedQuery: break;
    }
    // The statement the engine prepared is the one that runs: its kind is
    // checked between the two.
    QSqlDatabase db = ReadOnlyConnection();
    // An ODBC driver of SQLite may load an extension's code from any path a
    // statement names, and no authorizer can be put on its connection.
    if (db.driverName() == QLatin1String("QODBC") && NamesWord(SQL, QLatin1StringView("load_extension")))
        RefuseReadOnly(SQL, QStringLiteral("an extension loaded through ODBC"));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QString sql = SQL;
    QVariantMap params = Params;
    YDO_BindWideLiterals(query.driver(), sql, params);
    if (!query.prepare(sql)) {
        if (HasSecondStatement(SQL)) RefuseReadOnly(SQL, QStringLiteral("a second statement"));
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, 0, -1);
        RaiseDatabaseError(query.lastError(), SQL);
    }
    CheckReadOnlyPrepared(query, SQL);
    return ReadPreparedRows(query, SQL, params, Table, Options);
}
