// Rows between the database and the in-memory tables: reads into tables,
// command sets, record commands, free IDs and blobs.
#include "core/TQuarvoStream.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/TYDO_KeptStatements.h"
#include "data/database/TYDO_RowCursor.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

namespace {

// A table name: an identifier of the system, optionally after an owner
// and ".".
void CheckTableName(const QString& Name, const TYDODialect& Dialect)
{
    const qsizetype dot = Name.indexOf(QLatin1Char('.'));
    if (dot >= 0) YDO_CheckIdentifier(Name.left(dot), Dialect);
    YDO_CheckIdentifier(dot >= 0 ? Name.mid(dot + 1) : Name, Dialect);
}

void CheckFieldName(const QString& Name, const TYDODialect& Dialect)
{
    YDO_CheckIdentifier(Name, Dialect);
}

// A field list: "*" or names separated by ",".
QString CheckedFieldList(const QString& Fields, const TYDODialect& Dialect)
{
    const QString list = Fields.trimmed();
    if (list.isEmpty() || list == QLatin1String("*")) return QStringLiteral("*");
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(','))) {
        CheckFieldName(part.trimmed(), Dialect);
        names << Dialect.Identifier(part.trimmed());
    }
    return names.join(QStringLiteral(", "));
}

// An order: names separated by ",", each with an optional ASC or DESC.
QString CheckedOrder(const QString& OrderBy, const TYDODialect& Dialect)
{
    static const QRegularExpression form(QStringLiteral("^(\\S+)(\\s+(ASC|DESC))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    for (const QString& part : OrderBy.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        const QRegularExpressionMatch match = form.match(p);
        if (!match.hasMatch() || !Dialect.IsIdentifier(match.captured(1)))
            throw EYdoInternalError(YDO_IE_InvalidIdentifier,
                                    QLatin1Char('"') + OrderBy.left(200) + QLatin1Char('"'));
        parts << Dialect.Identifier(match.captured(1)) + match.captured(2);
    }
    return parts.join(QStringLiteral(", "));
}

QList<QPair<QString, QVariant>> RowsLogParams(const QVariantMap* Params)
{
    QList<QPair<QString, QVariant>> list;
    // Made for the SQL log only: every read passes here.
    if (Params && TYDOLogger::Instance())
        for (auto it = Params->cbegin(); it != Params->cend(); ++it)
            list.append({QLatin1Char(':') + it.key(), it.value()});
    return list;
}

bool ExecQuery(QSqlQuery& Query, const QString& SQL, const QVariantMap* Params)
{
    QString sql = SQL;
    QVariantMap wide = Params ? *Params : QVariantMap();
    if (YDO_BindWideLiterals(Query.driver(), sql, wide)) return ExecQuery(Query, sql, &wide);
    if (!Params || Params->isEmpty()) return Query.exec(SQL);
    if (!Query.prepare(SQL)) return false;
    for (auto it = Params->cbegin(); it != Params->cend(); ++it)
        Query.bindValue(QLatin1Char(':') + it.key(), it.value());
    return Query.exec();
}

// ---- Texts of values ------------------------------------------------------------------

int Digits(const QChar* p, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "DD.MM.YYYY" or "YYYY-MM-DD" at the start of the text.
bool ReadDatePart(const QString& Text, QDate& Date)
{
    if (Text.size() < 10) return false;
    const QChar* p = Text.constData();
    int d = -1, m = -1, y = -1;
    if (p[2] == u'.' && p[5] == u'.') {
        d = Digits(p, 2), m = Digits(p + 3, 2), y = Digits(p + 6, 4);
    } else if (p[4] == u'-' && p[7] == u'-') {
        y = Digits(p, 4), m = Digits(p + 5, 2), d = Digits(p + 8, 2);
    }
    if (d < 0 || m < 0 || y < 0) return false;
    Date = QDate(y, m, d);
    return Date.isValid();
}

// The time after a date: " hh:mm[:ss[:zzz]]" (the point form) or
// "[ T]hh:mm[:ss[.f...]]" (the ISO form, further digits of the fraction
// dropped, a zone suffix ignored). Nothing after the date is midnight.
bool ReadTimePart(const QString& Text, QTime& Time)
{
    const qsizetype n = Text.size();
    if (n == 10) {
        Time = QTime(0, 0);
        return true;
    }
    const QChar* p = Text.constData();
    if (n < 16 || (p[10] != u' ' && p[10] != u'T') || p[13] != u':') return false;
    const int h = Digits(p + 11, 2), mi = Digits(p + 14, 2);
    int s = 0, ms = 0;
    qsizetype i = 16;
    if (i < n && p[i] == u':' && i + 3 <= n) {
        s = Digits(p + i + 1, 2);
        i += 3;
        if (i < n && (p[i] == u':' || p[i] == u'.')) {
            int scale = 100;
            qsizetype j = i + 1;
            for (; j < n && p[j].isDigit(); ++j) {
                ms += (p[j].unicode() - u'0') * scale;
                scale /= 10;
            }
            if (j == i + 1) return false;
            i = j;
        }
    }
    if (h < 0 || mi < 0 || s < 0) return false;
    if (i < n && p[i] != u'+' && p[i] != u'-' && p[i] != u'Z') return false;
    Time = QTime(h, mi, s, ms);
    return Time.isValid();
}

QString PointDate(const QDate& Date)
{
    return Date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString PointTimeStamp(const QDate& Date, const QTime& Time)
{
    return PointDate(Date) + Time.toString(QStringLiteral(" HH:mm:ss:zzz"));
}

// A date or time-stamp text of the database (or the point form) as the
// point form of the field's type; other texts stay as they are.
QString DateTextToPoint(const QString& Text, TQuarvoFieldType Type)
{
    QDate date;
    QTime time;
    if (!ReadDatePart(Text, date) || !ReadTimePart(Text, time)) return Text;
    return Type == quarft_Date ? PointDate(date) : PointTimeStamp(date, time);
}

// A whole number's decimal digits, as QString::number writes them.
QString DecimalText(qint64 Value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

// The text of a value read for a field of that type.
QString ReadText(const QVariant& Value, TQuarvoFieldType Type)
{
    switch (Value.typeId()) {
    case QMetaType::QString: {
        const QString text = Value.toString();
        if (Type == quarft_Date || Type == quarft_TimeStamp) return DateTextToPoint(text, Type);
        return text;
    }
    case QMetaType::QByteArray:
        // Texts that a driver hands over as bytes are UTF-8; blobs travel in
        // records one byte per character.
        if (Type == quarft_Text || Type == quarft_Memo) return QString::fromUtf8(Value.toByteArray());
        return QString::fromLatin1(Value.toByteArray());
    case QMetaType::QDateTime:
        if (Type == quarft_Date) return PointDate(Value.toDateTime().date());
        return PointTimeStamp(Value.toDateTime().date(), Value.toDateTime().time());
    case QMetaType::QDate:
        if (Type == quarft_TimeStamp) return PointTimeStamp(Value.toDate(), QTime(0, 0));
        return PointDate(Value.toDate());
    case QMetaType::LongLong: return DecimalText(Value.toLongLong());
    case QMetaType::Int: return DecimalText(Value.toInt());
    case QMetaType::Double:
    case QMetaType::Float:
        if (Type == quarft_Int) {
            const double d = Value.toDouble();
            if (d == std::floor(d) && std::abs(d) < 9.0e15) return QString::number(qint64(d));
        }
        return YDO_VariantToPointText(Value);
    default: return YDO_VariantToPointText(Value);
    }
}

// The field of a result column.
struct TResultType {
    const char* Letter;
    int Length;
    int Decimals;
};

TResultType ResultType(const QSqlField& Field)
{
    switch (Field.metaType().id()) {
    case QMetaType::Bool: return {"N", 1, 0};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return {"N", 10, 0};
    case QMetaType::Double:
    case QMetaType::Float: return {"N", 20, 4};
    case QMetaType::QDate: return {"D", 0, 0};
    case QMetaType::QDateTime: return {"S", 0, 0};
    case QMetaType::QByteArray: return {"B", 0, 0};
    default: {
        // A text of unknown length (SQLite, PostgreSQL's TEXT) is a field
        // of the longest text; a longer column is a memo.
        const int length = Field.length();
        if (length > 255) return {"M", 0, 0};
        return {"C", length > 0 ? length : 255, 0};
    }
    }
}

// The field type a text of a result column is read as.
TQuarvoFieldType TextTypeOf(const QSqlField& Field)
{
    const TResultType r = ResultType(Field);
    switch (r.Letter[0]) {
    case 'C': return quarft_Text;
    case 'D': return quarft_Date;
    case 'S': return quarft_TimeStamp;
    case 'M': return quarft_Memo;
    case 'B': return quarft_Blob;
    default: return r.Decimals != 0 || r.Length >= 11 ? quarft_Double : quarft_Int;
    }
}

// "D" when every non-empty value is a date, "S" when each is a date or time
// stamp and one has a time; 0 otherwise.
char DetectDateType(const TYClass_Table& Table, int Field)
{
    bool any = false, time = false;
    for (int r = 0; r < Table.GetRecordCount(); ++r) {
        const QString text = Table.GetRecord(r)->GetValue(Field);
        if (text.isEmpty()) continue;
        QDate date;
        QTime t;
        if (!ReadDatePart(text, date) || !ReadTimePart(text, t)) return 0;
        any = true;
        if (text.size() > 10) time = true;
    }
    return any ? (time ? 'S' : 'D') : 0;
}

// ---- Command texts --------------------------------------------------------------------

// One bound place of a command in the order of its "?": column n of the rows
// (Column >= 0) or a constant parameter.
struct TBindSource {
    int Column = -1;
    int Const = -1;
};

struct TBindPlan {
    QString SQL;
    std::vector<TBindSource> Sources;
    bool HasColumns = false;
};

// The command's named parameters replaced by "?" in their order; quoted
// texts and names are left as they are, and so is PostgreSQL's "::".
// A ":Pn" without TabDef entry or a name that no ConstParam has raises 7.
TBindPlan PlanCommand(const TYDO_DF_ExecuteCommand& Command)
{
    TBindPlan plan;
    const QString& sql = Command.SQLCmd;
    plan.SQL.reserve(sql.size());
    const qsizetype n = sql.size();
    auto isNameStart = [](QChar c) { return c.isLetter() || c == u'_'; };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype start = i++;
            while (i < n && sql[i] != c)
                ++i;
            plan.SQL += QStringView(sql).mid(start, std::min(i, n - 1) - start + 1);
            continue;
        }
        if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            plan.SQL += QStringLiteral("::");
            ++i;
            continue;
        }
        if (c != u':' || i + 1 >= n || !isNameStart(sql[i + 1])) {
            plan.SQL += c;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isNameChar(sql[j]))
            ++j;
        const QString name = sql.mid(i + 1, j - i - 1);
        TBindSource source;
        bool digits = name.size() > 1 && (name[0] == u'P' || name[0] == u'p');
        for (qsizetype k = 1; digits && k < name.size(); ++k)
            digits = name[k].isDigit();
        if (digits) {
            bool ok = false;
            source.Column = name.mid(1).toInt(&ok);
            if (!ok || source.Column >= Command.TabDef.Count())
                throw EYdoInternalError(YDO_IE_PlaceholderWithoutColumn, QLatin1Char(':') + name);
            plan.HasColumns = true;
        } else {
            for (int k = 0; k < Command.ConstParams.size(); ++k)
                if (Command.ConstParams[k].Name.compare(name, Qt::CaseInsensitive) == 0) source.Const = k;
            if (source.Const < 0)
                throw EYdoInternalError(YDO_IE_PlaceholderWithoutColumn, QLatin1Char(':') + name);
        }
        plan.Sources.push_back(source);
        plan.SQL += QLatin1Char('?');
        i = j - 1;
    }
    return plan;
}

constexpr int ChunkRows = 5000;
constexpr int SplitColumns = 100;

[[noreturn]] void RaiseValue(const QString& Text, const TYDO_DF_FldEntry& Column, const char* What)
{
    throw EConvertError(QStringLiteral("'%1' is no %2 for the column %3")
                            .arg(Text.left(100), QLatin1String(What), Column.FldName));
}

// The integer of a record text, checked against the column: an "N" of up
// to 4 digits is a SMALLINT, up to 10 an INTEGER, and a value outside raises
// here, where some systems would wrap it or keep it in a column that others
// cannot read back.
qint64 IntOf(const QString& Text, const TYDO_DF_FldEntry& Column)
{
    // Plain digits with an optional sign are read here; every other form
    // (blanks around it) as Qt reads it.
    qint64 value = 0;
    const QChar* p = Text.constData();
    const qsizetype n = Text.size();
    qsizetype i = n > 0 && p[0] == u'-' ? 1 : 0;
    bool plain = i < n && n - i <= 18;
    for (qsizetype k = i; plain && k < n; ++k) {
        const char16_t c = p[k].unicode();
        plain = c >= u'0' && c <= u'9';
        value = value * 10 + (c - u'0');
    }
    if (plain) {
        if (i) value = -value;
    } else {
        bool ok = false;
        value = QStringView(Text).trimmed().toLongLong(&ok);
        if (!ok) RaiseValue(Text, Column, "integer");
    }
    if (Column.FldLen > 0 && Column.FldLen <= 4 &&
        (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()))
        RaiseValue(Text, Column, "16-bit integer");
    if (Column.FldLen <= 10 &&
        (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()))
        RaiseValue(Text, Column, "32-bit integer");
    return value;
}

// The number of a record text: the plain point form read directly, every
// other form as the foundation's reader takes it.
double DoubleOf(const QString& Text, const TYDO_DF_FldEntry& Column)
{
    double value = 0;
    char buffer[40];
    const qsizetype n = Text.size();
    bool plain = n > 0 && n < qsizetype(sizeof buffer);
    for (qsizetype i = 0; plain && i < n; ++i) {
        const char16_t c = Text[i].unicode();
        plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E' || c == u'+';
        buffer[i] = char(c);
    }
    if (plain) {
        const auto [end, error] = std::from_chars(buffer, buffer + n, value);
        if (error == std::errc() && end == buffer + n && std::isfinite(value)) return value;
    }
    if (!TryStrToFloatPointOut(QStringView(Text).trimmed(), value) || !std::isfinite(value))
        RaiseValue(Text, Column, "number");
    return value;
}

QVariant NullOf(const TYDO_DF_FldEntry& Column, bool TimeStampAsText)
{
    switch (Column.FldType) {
    case quarft_Int:
        return Column.FldLen > 10 ? QVariant(QMetaType::fromType<qlonglong>())
                                  : QVariant(QMetaType::fromType<int>());
    case quarft_Double: return QVariant(QMetaType::fromType<double>());
    case quarft_Date: return QVariant(QMetaType::fromType<QDate>());
    case quarft_TimeStamp:
        return TimeStampAsText ? QVariant(QMetaType::fromType<QString>())
                               : QVariant(QMetaType::fromType<QDateTime>());
    case quarft_Blob: return QVariant(QMetaType::fromType<QByteArray>());
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

// ---- Bound values --------------------------------------------------------------------------

// The value of a record text for its column; empty is NULL of the type.
QVariant BindValue(const QString& Text, const TYDO_DF_FldEntry& Column, bool TimeStampAsText)
{
    if (Text.isEmpty()) return NullOf(Column, TimeStampAsText);
    switch (Column.FldType) {
    case quarft_Int: {
        const qint64 value = IntOf(Text, Column);
        return Column.FldLen <= 10 ? QVariant(int(value)) : QVariant(qlonglong(value));
    }
    case quarft_Double: return QVariant(DoubleOf(Text, Column));
    case quarft_Date: {
        QDate date;
        QTime time;
        if (!ReadDatePart(Text, date) || !ReadTimePart(Text, time)) RaiseValue(Text, Column, "date");
        return QVariant(date);
    }
    case quarft_TimeStamp: {
        QDate date;
        QTime time;
        if (!ReadDatePart(Text, date) || !ReadTimePart(Text, time)) RaiseValue(Text, Column, "time stamp");
        if (TimeStampAsText)
            return QVariant(date.toString(QStringLiteral("yyyy-MM-dd")) +
                            time.toString(QStringLiteral(" HH:mm:ss.zzz")));
        return QVariant(QDateTime(date, time));
    }
    case quarft_Blob: return QVariant(Text.toLatin1());
    default: YDO_CheckText(Column.FldName, Text); return QVariant(Text);
    }
}

// ---- SQLite without variants ----------------------------------------------------------------

// The connection's own handle when Qt's SQLite driver runs it (the system
// library that the driver links, the one linked here).
sqlite3* SQLiteHandle(QSqlDatabase& Db)
{
    if (Db.driverName() != QLatin1String("QSQLITE")) return nullptr;
    const QVariant handle = Db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

struct TSQLiteStatement {
    sqlite3_stmt* Stmt = nullptr;
    int Code = SQLITE_OK;
    TSQLiteStatement(sqlite3* Handle, const QString& SQL)
    {
        Code = sqlite3_prepare16_v2(Handle, SQL.utf16(), int(SQL.size() * sizeof(char16_t)), &Stmt, nullptr);
    }
    ~TSQLiteStatement() { sqlite3_finalize(Stmt); }
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;
};

int BindSQLiteText(sqlite3_stmt* Stmt, int Index, const QString& Text)
{
    return sqlite3_bind_text16(Stmt, Index, Text.utf16(), int(Text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT);
}

// The UTF-8 form of a text in a buffer of its place, which lives until the
// row is written, so that the database neither copies nor converts it.
// A NUL or a lone surrogate raises 5109 naming the column.
int BindSQLiteUtf8(sqlite3_stmt* Stmt, int Index, const QString& Text, std::vector<char>& Buffer,
                   const QString& Column)
{
    Buffer.resize(size_t(Text.size()) * 3 + 1);
    char* end = Buffer.data();
    const QChar* p = Text.constData();
    const qsizetype n = Text.size();
    qsizetype i = 0;
    for (; i < n && p[i].unicode() < 0x80; ++i) {
        if (p[i].unicode() == 0) YDO_RaiseInvalidText(Column, Text, i);
        *end++ = char(p[i].unicode());
    }
    if (i < n) {
        const qsizetype bad = YDO_InvalidTextPosition(QStringView(Text).mid(i));
        if (bad >= 0) YDO_RaiseInvalidText(Column, Text, i + bad);
        QStringEncoder encoder(QStringEncoder::Utf8);
        end = encoder.appendToBuffer(end, QStringView(Text).mid(i));
    }
    return sqlite3_bind_text(Stmt, Index, Buffer.data(), int(end - Buffer.data()), SQLITE_STATIC);
}

// The value as Qt's driver would bind it (dates and time stamps as its ISO
// texts), converted and checked as for every system. Without a column: a
// constant parameter's text.
int BindSQLite(sqlite3_stmt* Stmt, int Index, const QString& Text, const TYDO_DF_FldEntry* Column,
               std::vector<char>& Buffer)
{
    if (Text.isEmpty()) return sqlite3_bind_null(Stmt, Index);
    if (!Column) return BindSQLiteText(Stmt, Index, Text);
    switch (Column->FldType) {
    case quarft_Int: return sqlite3_bind_int64(Stmt, Index, IntOf(Text, *Column));
    case quarft_Double: return sqlite3_bind_double(Stmt, Index, DoubleOf(Text, *Column));
    case quarft_Date:
        return BindSQLiteText(Stmt, Index, BindValue(Text, *Column, false).toDate().toString(Qt::ISODate));
    case quarft_TimeStamp:
        return BindSQLiteText(Stmt, Index,
                              BindValue(Text, *Column, false).toDateTime().toString(Qt::ISODateWithMs));
    case quarft_Blob: {
        const QByteArray bytes = Text.toLatin1();
        return sqlite3_bind_blob(Stmt, Index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: return BindSQLiteUtf8(Stmt, Index, Text, Buffer, Column->FldName);
    }
}

// ---- Rows of a result ---------------------------------------------------------------

// FillRowsFrom reads every row source through these two: the value of a
// column as the text a record keeps it in (false for NULL), and as the
// number of a record ID.
template <class TQuery>
bool RowText(TQuery& Rows, int Column, TQuarvoFieldType Type, QString& Text)
{
    const QVariant value = Rows.value(Column);
    if (value.isNull()) return false;
    Text = ReadText(value, Type);
    return true;
}

template <class TQuery>
qint32 RowInt(TQuery& Rows, int Column)
{
    return Rows.value(Column).toInt();
}

// A read that cannot go on on SQLite's own handle: it runs again through
// Qt's driver, which raises its own error.
struct TSQLiteFallback {};

// The type of a declared column as Qt's SQLite driver gives it.
QMetaType::Type SQLiteDeclaredType(const QString& Declared)
{
    const QString type = Declared.toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int")) return QMetaType::Int;
    if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("real") ||
        type.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
    if (type == QLatin1String("blob")) return QMetaType::QByteArray;
    if (type == QLatin1String("boolean") || type == QLatin1String("bool")) return QMetaType::Bool;
    return QMetaType::QString;
}

// Prepares the text as one statement; null otherwise (a second statement
// after it, or one SQLite refuses).
sqlite3_stmt* PrepareSQLiteSingle(sqlite3* Handle, const QString& SQL)
{
    sqlite3_stmt* stmt = nullptr;
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(Handle, SQL.utf16(), int(SQL.size() * sizeof(char16_t)), &stmt, &tail) !=
            SQLITE_OK ||
        !stmt) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    const auto* rest = static_cast<const char16_t*>(tail);
    const auto* end = reinterpret_cast<const char16_t*>(SQL.utf16()) + SQL.size();
    if (rest && !QStringView(rest, end - rest).trimmed().isEmpty()) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// Prepares the text as one statement that only reads; null otherwise (a
// second statement after it, a write, or one SQLite refuses).
sqlite3_stmt* PrepareSQLiteRead(sqlite3* Handle, const QString& SQL)
{
    sqlite3_stmt* stmt = PrepareSQLiteSingle(Handle, SQL);
    if (stmt && !sqlite3_stmt_readonly(stmt)) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// The rows of a select on the handle of Qt's SQLite driver, read without
// the driver: every value as the driver would give it (typed as it types
// the result's columns), but a text straight from SQLite's UTF-16 and a
// number written once in its point form, with no variant between them.
class TSQLiteRows {
public:
    // Kept: a statement of the connection's TYDO_KeptStatements, reset
    // after the read, not finalized; its typed columns are kept there too.
    TSQLiteRows(sqlite3_stmt* Stmt, TYDO_KeptStatements* Kept) : FStmt(Stmt), FKept(Kept) {}
    ~TSQLiteRows()
    {
        if (FKept) {
            sqlite3_reset(FStmt);
            sqlite3_clear_bindings(FStmt);
        } else {
            sqlite3_finalize(FStmt);
        }
    }
    TSQLiteRows(const TSQLiteRows&) = delete;
    TSQLiteRows& operator=(const TSQLiteRows&) = delete;

    // Binds the values as the driver binds them, runs up to the first row
    // and types the columns. False, having done nothing the database sees,
    // for a placeholder without a value, a value the driver binds otherwise
    // than here, and a failure: the read then goes through the driver.
    bool Start(const QVariantMap* Params)
    {
        const int count = sqlite3_bind_parameter_count(FStmt);
        if (count != (Params ? Params->size() : 0)) return false;
        const QStringList* kept = FKept && count > 0 ? &FKept->SQLiteParamNames(FStmt) : nullptr;
        for (int i = 1; i <= count; ++i) {
            QString name;
            if (kept) {
                name = kept->value(i - 1);
            } else if (const char* own = sqlite3_bind_parameter_name(FStmt, i); own && own[0] == ':') {
                name = QString::fromUtf8(own + 1);
            }
            if (name.isEmpty()) return false;
            const auto it = Params->constFind(name);
            if (it == Params->cend() || !Bind(i, *it)) return false;
        }
        const int first = sqlite3_step(FStmt);
        if (first != SQLITE_ROW && first != SQLITE_DONE) return false;
        FPending = first == SQLITE_ROW;
        FDone = first == SQLITE_DONE;
        if (const TYDO_ResultColumns* kept = FKept ? FKept->SQLiteColumns(FStmt) : nullptr) {
            FColumns = *kept;
            return true;
        }
        bool allDeclared = true;
        const int columns = sqlite3_column_count(FStmt);
        for (int c = 0; c < columns; ++c) {
            const auto* name = static_cast<const QChar*>(sqlite3_column_name16(FStmt, c));
            const auto* table = static_cast<const QChar*>(sqlite3_column_table_name16(FStmt, c));
            const auto* declared = static_cast<const QChar*>(sqlite3_column_decltype16(FStmt, c));
            const QString type = declared ? QString(declared) : QString();
            const int stored = FPending ? sqlite3_column_type(FStmt, c) : -1;
            QMetaType::Type metaType = QMetaType::UnknownType;
            allDeclared = allDeclared && !type.isEmpty();
            if (!type.isEmpty()) {
                metaType = SQLiteDeclaredType(type);
            } else {
                switch (stored) {
                case SQLITE_INTEGER: metaType = QMetaType::Int; break;
                case SQLITE_FLOAT: metaType = QMetaType::Double; break;
                case SQLITE_BLOB: metaType = QMetaType::QByteArray; break;
                case SQLITE_TEXT: metaType = QMetaType::QString; break;
                default: break;
                }
            }
            QSqlField field(name ? QString(name).remove(u'"') : QString(), QMetaType(metaType),
                            table ? QString(table).remove(u'"') : QString());
            field.setSqlType(stored);
            FColumns.Record.append(field);
            FColumns.Upper.append(field.name().toUpper());
            // Typed once with the columns: a kept statement keeps them.
            FColumns.TextTypes.push_back(TextTypeOf(field));
        }
        if (FKept && allDeclared) FKept->KeepSQLiteColumns(FStmt, FColumns);
        return true;
    }
    QSqlRecord record() const { return FColumns.Record; }
    const TYDO_ResultColumns& Columns() const { return FColumns; }
    bool next()
    {
        if (FPending) {
            FPending = false;
            return true;
        }
        if (FDone) return false;
        const int step = sqlite3_step(FStmt);
        if (step == SQLITE_ROW) return true;
        if (step == SQLITE_DONE) {
            FDone = true;
            return false;
        }
        throw TSQLiteFallback();
    }
    QSqlError lastError() const { return {}; }
    // The value as the driver gives it.
    QVariant value(int Column) const
    {
        switch (sqlite3_column_type(FStmt, Column)) {
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(FStmt, Column)),
                              sqlite3_column_bytes(FStmt, Column));
        case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(FStmt, Column)));
        case SQLITE_FLOAT: return sqlite3_column_double(FStmt, Column);
        case SQLITE_NULL: return QVariant(FColumns.Record.field(Column).metaType());
        default: return TextOf(Column);
        }
    }
    // RowText without the variant.
    bool Text(int Column, TQuarvoFieldType Type, QString& Out) const
    {
        switch (sqlite3_column_type(FStmt, Column)) {
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: Out = DecimalText(sqlite3_column_int64(FStmt, Column)); return true;
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(FStmt, Column);
            if (Type == quarft_Int && d == std::floor(d) && std::abs(d) < 9.0e15)
                Out = DecimalText(qint64(d));
            else
                Out = FloatToGeneralPointText(d, 15);
            return true;
        }
        case SQLITE_TEXT:
            // Qt's own conversion of the stored UTF-8, faster than SQLite's.
            Out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(FStmt, Column)),
                                    sqlite3_column_bytes(FStmt, Column));
            if (Type == quarft_Date || Type == quarft_TimeStamp) Out = DateTextToPoint(Out, Type);
            return true;
        default: Out = ReadText(value(Column), Type); return true;
        }
    }

private:
    QString TextOf(int Column) const
    {
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(FStmt, Column));
        return QString(text, sqlite3_column_bytes16(FStmt, Column) / qsizetype(sizeof(QChar)));
    }
    // The driver's binding: NULL for a null text, bytes or variant, whole
    // numbers and reals as such, a text as UTF-16; other kinds are its
    // texts of them, which go through the driver.
    bool Bind(int Index, const QVariant& Value)
    {
        if (Value.isNull()) return sqlite3_bind_null(FStmt, Index) == SQLITE_OK;
        switch (Value.typeId()) {
        case QMetaType::QString: {
            const QString* text = static_cast<const QString*>(Value.constData());
            if (text->isNull()) return sqlite3_bind_null(FStmt, Index) == SQLITE_OK;
            return sqlite3_bind_text16(FStmt, Index, text->utf16(), int(text->size() * sizeof(char16_t)),
                                       SQLITE_STATIC) == SQLITE_OK;
        }
        case QMetaType::QByteArray: {
            const QByteArray* bytes = static_cast<const QByteArray*>(Value.constData());
            if (bytes->isNull()) return sqlite3_bind_null(FStmt, Index) == SQLITE_OK;
            return sqlite3_bind_blob(FStmt, Index, bytes->constData(), int(bytes->size()), SQLITE_STATIC) ==
                   SQLITE_OK;
        }
        case QMetaType::Int:
        case QMetaType::Bool: return sqlite3_bind_int(FStmt, Index, Value.toInt()) == SQLITE_OK;
        case QMetaType::UInt:
        case QMetaType::LongLong: return sqlite3_bind_int64(FStmt, Index, Value.toLongLong()) == SQLITE_OK;
        case QMetaType::Double: return sqlite3_bind_double(FStmt, Index, Value.toDouble()) == SQLITE_OK;
        default: return false;
        }
    }

    sqlite3_stmt* FStmt;
    TYDO_KeptStatements* FKept;
    bool FPending = false;
    bool FDone = false;
    TYDO_ResultColumns FColumns;
};

bool RowText(TSQLiteRows& Rows, int Column, TQuarvoFieldType Type, QString& Text)
{
    return Rows.Text(Column, Type, Text);
}

// The columns of a result that ran; SQLite's kept statements keep theirs.
template <class TQuery>
TYDO_ResultColumns ResultColumnsOf(TQuery& Rows)
{
    TYDO_ResultColumns columns;
    columns.Record = Rows.record();
    for (int c = 0; c < columns.Record.count(); ++c)
        columns.Upper.append(columns.Record.fieldName(c).toUpper());
    return columns;
}

TYDO_ResultColumns ResultColumnsOf(TSQLiteRows& Rows)
{
    return Rows.Columns();
}

// A result column of a read into records: the field it fills (-1: none)
// and the type its text takes.
struct TRowColumn {
    int Field;
    TQuarvoFieldType Type;
};

// The fields of each name in their order: the k-th column of a name in the
// select list fills the k-th field of that name (two tables may both give
// "NAME"), never the same field twice.
class TFieldsByName {
public:
    explicit TFieldsByName(const TYClass_FieldDefs& Fields)
    {
        for (int i = 0; i < Fields.Count(); ++i)
            if (const TYClass_FieldDef* f = Fields.Field(i)) FByName[f->Field_Name().toUpper()].append(i);
    }
    // The field the next column of that upper-case name fills; -1 when the
    // fields of the name are used up.
    int Next(const QString& Key)
    {
        const QList<int>& ofName = FByName[Key];
        const int occurrence = FTaken[Key]++;
        return occurrence < ofName.size() ? ofName[occurrence] : -1;
    }
    // A field made for the column of that name just matched.
    void Added(const QString& Key, int Index) { FByName[Key].append(Index); }

private:
    QHash<QString, QList<int>> FByName;
    QHash<QString, int> FTaken;
};

// The current row as a new record of Data, under its record ID where the
// result has one; Text is the caller's buffer, kept across rows.
template <class TQuery>
void AppendRowRecord(TQuery& Rows, TYClass_TableData& Data, int RecIDColumn,
                     const std::vector<TRowColumn>& Columns, QString& Text)
{
    TYClass_Record* record =
        RecIDColumn >= 0 ? Data.AppendRecord(RowInt(Rows, RecIDColumn), false) : Data.AppendRecord();
    record->ReserveValues(int(Columns.size()));
    for (int c = 0; c < int(Columns.size()); ++c) {
        const TRowColumn& column = Columns[size_t(c)];
        if (column.Field >= 0 && RowText(Rows, c, column.Type, Text)) record->AddValue(column.Field, Text);
    }
}

// The fields a failed read added to the table go again.
void RemoveFieldsFrom(TYClass_Table& Table, int Count)
{
    TYClass_FieldDefs* fields = Table.FieldDefs();
    while (fields->Count() > Count)
        fields->AtFree(fields->Count() - 1);
}

}  // namespace

// ---- Reads ----------------------------------------------------------------------------

template <class TFill, class TReset>
int TYDOBASDatabase::ReadThrough(const QString& SQL, const QVariantMap* Params, const QElapsedTimer& Timer,
                                 TFill&& Fill, TReset&& Reset)
{
    QSqlDatabase db = Connection(false);
    // A statement with values is read again and again with others (a
    // location's tables): it is kept for the next read on this connection.
    TYDO_KeptStatements* kept = Params && !Params->isEmpty() ? KeptStatements() : nullptr;
    if (sqlite3* handle = SQLiteHandle(db)) {
        sqlite3_stmt* stmt = kept ? kept->SQLite(handle, SQL) : nullptr;
        // A kept statement still reading (a row handler that reads the same
        // text again) is left to its reader.
        const bool own = !stmt || sqlite3_stmt_busy(stmt);
        if (own) stmt = PrepareSQLiteRead(handle, SQL);
        if (stmt) {
            TSQLiteRows rows(stmt, own ? nullptr : kept);
            try {
                if (rows.Start(Params)) return Fill(rows);
            } catch (const TSQLiteFallback&) {
                Reset();
            }
        }
        kept = nullptr;
    }
    if (kept && Dialect().KeepsPreparedReads()) {
        QString sql = SQL;
        QVariantMap wide = *Params;
        if (!YDO_BindWideLiterals(db.driver(), sql, wide)) {
            // Held while it reads: a lost connection drops the kept ones.
            const std::shared_ptr<QSqlQuery> query = kept->Query(db, SQL);
            if (query && !query->isActive()) {
                for (auto it = Params->cbegin(); it != Params->cend(); ++it)
                    query->bindValue(QLatin1Char(':') + it.key(), it.value());
                if (query->exec()) {
                    // Finished also when the fill raises, so that the next
                    // read takes it again.
                    const struct TFinish {
                        QSqlQuery& Query;
                        ~TFinish() { Query.finish(); }
                    } finish{*query};
                    return Fill(*query);
                }
                // Prepared before its tables changed (PostgreSQL says so):
                // prepared anew below, where the transaction allows it.
                kept->Drop(SQL);
                if (TransactionDepth() > 0) {
                    LogCommand(QStringLiteral("SELECT FAILED"), SQL, Timer.elapsed(), -1,
                               RowsLogParams(Params));
                    RaiseDatabaseError(query->lastError(), SQL);
                }
            }
        }
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!ExecQuery(query, SQL, Params)) {
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, Timer.elapsed(), -1, RowsLogParams(Params));
        RaiseDatabaseError(query.lastError(), SQL);
    }
    return Fill(query);
}

int TYDOBASDatabase::ReadRows(const QString& SQL, const QVariantMap* Params, TYClass_Table& Table,
                              TReadTableContentOptions Options, const QString& RecIDColumn)
{
    CheckStatementTexts(QStringLiteral("SELECT"), SQL, Params);
    QElapsedTimer timer;
    timer.start();
    const int fields = Table.FieldDefs()->Count();
    return ReadThrough(
        SQL, Params, timer,
        [&](auto& Rows) { return FillRowsFrom(Rows, SQL, Params, Table, Options, RecIDColumn, timer); },
        [&] {
            Table.ClearRecords();
            RemoveFieldsFrom(Table, fields);
        });
}

int TYDOBASDatabase::ReadPreparedRows(QSqlQuery& Query, const QString& SQL, const QVariantMap& Params,
                                      TYClass_Table& Table, TReadTableContentOptions Options)
{
    QElapsedTimer timer;
    timer.start();
    // On SQLite the same statement on the same connection (whose guards
    // hold for every statement prepared on it), read without the driver.
    const QVariant handle = Query.driver() ? Query.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3_stmt* stmt = PrepareSQLiteRead(*static_cast<sqlite3* const*>(handle.constData()), SQL)) {
            const int fields = Table.FieldDefs()->Count();
            TSQLiteRows rows(stmt, nullptr);
            try {
                if (rows.Start(&Params))
                    return FillRowsFrom(rows, SQL, &Params, Table, Options, QString(), timer);
            } catch (const TSQLiteFallback&) {
                Table.ClearRecords();
                RemoveFieldsFrom(Table, fields);
            }
        }
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        Query.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!Query.exec()) {
        LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), -1, RowsLogParams(&Params));
        RaiseDatabaseError(Query.lastError(), SQL);
    }
    return FillRowsFrom(Query, SQL, &Params, Table, Options, QString(), timer);
}

template <class TQuery>
int TYDOBASDatabase::FillRowsFrom(TQuery& query, const QString& SQL, const QVariantMap* Params,
                                  TYClass_Table& Table, TReadTableContentOptions Options,
                                  const QString& RecIDColumn, const QElapsedTimer& timer)
{
    TYClass_FieldDefs* fields = Table.FieldDefs();
    TFieldsByName byName(*fields);
    const TYDO_ResultColumns resultColumns = ResultColumnsOf(query);
    const QSqlRecord& result = resultColumns.Record;
    const bool expand = HasReadTableContentOption(Options, rtcoo_ExpandStructure);
    const bool fold = Dialect().FoldsNamesToLowerCase();
    std::vector<TRowColumn> columns;
    std::vector<int> added;
    int recIDColumn = -1;
    for (int c = 0; c < result.count(); ++c) {
        const QString& key = resultColumns.Upper[c];
        if (!RecIDColumn.isEmpty() && key.compare(RecIDColumn, Qt::CaseInsensitive) == 0) recIDColumn = c;
        int index = byName.Next(key);
        if (index < 0 && expand) {
            const TResultType type = ResultType(result.field(c));
            fields->AddField(fold ? key : result.fieldName(c), QLatin1String(type.Letter),
                             quint8(type.Length), quint8(type.Decimals));
            index = fields->Count() - 1;
            byName.Added(key, index);
            added.push_back(index);
        }
        columns.push_back({index, index >= 0 ? fields->Field(index)->FieldTypeType() : quarft_Unknown});
    }

    Table.ClearRecords();
    int rows = 0;
    if (!HasReadTableContentOption(Options, rtcoo_GetStructureOnly)) {
        TYClass_TableData* data = Table.TableData();
        QString text;
        while (query.next()) {
            AppendRowRecord(query, *data, recIDColumn, columns, text);
            ++rows;
        }
        if (query.lastError().isValid()) {
            // Part of a result would pass for all of it.
            const QSqlError error = query.lastError();
            Table.ClearRecords();
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), rows, RowsLogParams(Params));
            RaiseDatabaseError(error, SQL);
        }
        if (HasReadTableContentOption(Options, rtcoo_DetectDateTimeFields)) {
            for (int index : added) {
                TYClass_FieldDef* f = fields->Field(index);
                if (f->FieldTypeType() != quarft_Text) continue;
                const char type = DetectDateType(Table, index);
                if (!type) continue;
                f->SetField_Type(QString(QLatin1Char(type)));
                f->SetField_Len(0);
                const TQuarvoFieldType fieldType = type == 'D' ? quarft_Date : quarft_TimeStamp;
                for (int r = 0; r < rows; ++r) {
                    TYClass_Record* record = Table.GetRecord(r);
                    const QString text = record->GetValue(index);
                    if (!text.isEmpty()) record->SetValue(index, DateTextToPoint(text, fieldType));
                }
            }
        }
    }
    LogCommand(QStringLiteral("SELECT"), SQL, timer.elapsed(), rows, RowsLogParams(Params));
    return rows;
}

template int TYDOBASDatabase::FillRowsFrom<QSqlQuery>(QSqlQuery&, const QString&, const QVariantMap*,
                                                      TYClass_Table&, TReadTableContentOptions,
                                                      const QString&, const QElapsedTimer&);
template int TYDOBASDatabase::FillRowsFrom<TYDO_RowCursor>(TYDO_RowCursor&, const QString&,
                                                           const QVariantMap*, TYClass_Table&,
                                                           TReadTableContentOptions, const QString&,
                                                           const QElapsedTimer&);
template int TYDOBASDatabase::FillRowsFrom<TSQLiteRows>(TSQLiteRows&, const QString&, const QVariantMap*,
                                                        TYClass_Table&, TReadTableContentOptions,
                                                        const QString&, const QElapsedTimer&);

int TYDOBASDatabase::ReadTableContent(const QString& SQL, TYClass_Table& Table,
                                      TReadTableContentOptions Options)
{
    return ReadRows(SQL, nullptr, Table, Options, QString());
}

int TYDOBASDatabase::ReadTableContent(const QString& SQL, const QVariantMap& Params, TYClass_Table& Table,
                                      TReadTableContentOptions Options)
{
    return ReadRows(SQL, &Params, Table, Options, QString());
}

int TYDOBASDatabase::ReadTableContent(const QString& ParamSQL, TYClass_Table& Table,
                                      TReadTableContentOptions Options, int ParamCount)
{
    QVariantMap params;
    const TYClass_Record* first = Table.GetRecordCount() > 0 ? Table.GetRecord(0) : nullptr;
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int n = 1; n <= ParamCount; ++n) {
        const TYClass_FieldDef* f = n < fields->Count() ? fields->Field(n) : nullptr;
        if (!f) throw EYdoInternalError(YDO_IE_PlaceholderWithoutColumn, QStringLiteral(":P%1").arg(n));
        const QuarvoPtr<TYDO_DF_FldEntry> column =
            TYDO_DF_FldEntry::Create(f->Field_Name(), f->FieldTypeType(), f->Field_Len(), 0, 0, n);
        params.insert(QStringLiteral("P%1").arg(n), BindValue(first ? first->GetValue(n) : QString(), *column,
                                                              Dialect().BindsTimeStampsAsText()));
    }
    return ReadRows(ParamSQL, &params, Table, Options, QString());
}

int TYDOBASDatabase::ReadTableContentRecID(const QString& SQL, TYClass_Table& Table,
                                           TReadTableContentOptions Options, const QString& RecIDColumn,
                                           const QVariantMap& Params)
{
    return ReadRows(SQL, &Params, Table, Options, RecIDColumn);
}

int TYDOBASDatabase::ReadTableContentSplit(const QString& SQL, const QVariantMap& Params,
                                           const TYClass_FieldDefs& Fields, const QString& RecIDColumn,
                                           const QString& KeyColumn,
                                           const std::function<TYClass_Table*(qint32 Key)>& TableOf)
{
    CheckStatementTexts(QStringLiteral("SELECT"), SQL, &Params);
    QElapsedTimer timer;
    timer.start();
    // The rows appended so far, taken out again when the read starts anew
    // through the driver or fails.
    std::unordered_map<TYClass_Table*, int> touched;
    const auto reset = [&] {
        for (const auto& [table, count] : touched)
            while (table->GetRecordCount() > count)
                table->DeleteRecord(table->GetRecordCount() - 1);
        touched.clear();
    };
    const auto fill = [&](auto& Rows) {
        TFieldsByName byName(Fields);
        const TYDO_ResultColumns resultColumns = ResultColumnsOf(Rows);
        std::vector<TRowColumn> columns;
        int recIDColumn = -1, keyColumn = -1;
        for (int c = 0; c < resultColumns.Record.count(); ++c) {
            const QString& key = resultColumns.Upper[c];
            if (key.compare(RecIDColumn, Qt::CaseInsensitive) == 0) recIDColumn = c;
            if (keyColumn < 0 && key.compare(KeyColumn, Qt::CaseInsensitive) == 0) keyColumn = c;
            const int index = byName.Next(key);
            columns.push_back({index, index >= 0 ? Fields.Field(index)->FieldTypeType() : quarft_Unknown});
        }
        if (keyColumn < 0) throw EYdoInternalError(YDO_IE_PlaceholderWithoutColumn, KeyColumn);
        int rows = 0;
        QString text;
        TYClass_Table* last = nullptr;
        TYClass_TableData* data = nullptr;
        qint32 lastKey = 0;
        while (Rows.next()) {
            const qint32 key = RowInt(Rows, keyColumn);
            if (!last || key != lastKey) {
                last = TableOf(key);
                lastKey = key;
                data = last ? last->TableData() : nullptr;
                if (last) touched.try_emplace(last, data->Count());
            }
            if (!last) continue;
            AppendRowRecord(Rows, *data, recIDColumn, columns, text);
            ++rows;
        }
        if (Rows.lastError().isValid()) {
            const QSqlError error = Rows.lastError();
            reset();
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), rows, RowsLogParams(&Params));
            RaiseDatabaseError(error, SQL);
        }
        LogCommand(QStringLiteral("SELECT"), SQL, timer.elapsed(), rows, RowsLogParams(&Params));
        return rows;
    };
    try {
        return ReadThrough(SQL, &Params, timer, fill, reset);
    } catch (...) {
        reset();
        throw;
    }
}

int TYDOBASDatabase::ReadUnstructuredTableData(const QString& SQL, TYClass_Table& Table,
                                               TReadTableContentOptions Options)
{
    Table.ClearRecords();
    Table.FieldDefs()->FreeAll();
    return ReadRows(SQL, nullptr, Table, Options | ReadTableContentOption(rtcoo_ExpandStructure), QString());
}

int TYDOBASDatabase::ReadUnstructuredTableData(const QString& TableName, const QString& Fields,
                                               TReadTableContentOptions Options, TYClass_Table& Table,
                                               bool Distinct, const QString& OrderBy,
                                               const QString& Condition, const QVariantMap& Params)
{
    QString sql, paramSQL;
    YDO_CreateSimpleSelect(TableName, Distinct, sql, paramSQL, OrderBy, Condition, Fields);
    Table.ClearRecords();
    Table.FieldDefs()->FreeAll();
    return ReadRows(paramSQL, &Params, Table, Options | ReadTableContentOption(rtcoo_ExpandStructure),
                    QString());
}

void TYDOBASDatabase::ReadFieldValues(const QString& SQL, const QVariantMap& Params, QStringList& List)
{
    List.clear();
    CheckStatementTexts(QStringLiteral("SELECT"), SQL, &Params);
    QSqlDatabase db = Connection(false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    bool ok = ExecQuery(query, SQL, &Params);
    if (ok) {
        while (query.next())
            List.append(YDO_VariantToPointText(query.value(0)));
        ok = !query.lastError().isValid();
    }
    LogCommand(ok ? QStringLiteral("SELECT") : QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(),
               List.size(), RowsLogParams(&Params));
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
}

int TYDOBASDatabase::ReadRowTexts(const QString& SQL, const QVariantMap& Params, const QStringList& Columns,
                                  QList<bool>& Present,
                                  const std::function<void(const QStringList& Texts)>& Row)
{
    CheckStatementTexts(QStringLiteral("SELECT"), SQL, &Params);
    QElapsedTimer timer;
    timer.start();
    int delivered = 0;
    const auto fill = [&](auto& Query) {
        // Positions and types once per statement; the types are those a read
        // into a table gives the result's columns, kept with the columns of a
        // kept SQLite statement (the register row of every load asked each
        // column's field of the driver's record anew).
        const TYDO_ResultColumns resultColumns = ResultColumnsOf(Query);
        const QSqlRecord& result = resultColumns.Record;
        struct TColumn {
            int Source;
            TQuarvoFieldType Type;
        };
        std::vector<TColumn> columns;
        Present.clear();
        for (const QString& name : Columns) {
            // The first column of the name.
            const int source = int(resultColumns.Upper.indexOf(name.toUpper()));
            TQuarvoFieldType type = quarft_Unknown;
            if (source >= 0)
                type = size_t(source) < resultColumns.TextTypes.size()
                           ? TQuarvoFieldType(resultColumns.TextTypes[size_t(source)])
                           : TextTypeOf(result.field(source));
            columns.push_back({source, type});
            Present.append(source >= 0);
        }
        QStringList texts;
        texts.resize(Columns.size());
        while (Query.next()) {
            for (int i = 0; i < int(columns.size()); ++i) {
                const TColumn& column = columns[size_t(i)];
                QString& text = texts[i];
                text.clear();
                if (column.Source >= 0) RowText(Query, column.Source, column.Type, text);
            }
            Row(texts);
            ++delivered;
        }
        if (Query.lastError().isValid()) {
            // Part of a result would pass for all of it.
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), delivered,
                       RowsLogParams(&Params));
            RaiseDatabaseError(Query.lastError(), SQL);
        }
        LogCommand(QStringLiteral("SELECT"), SQL, timer.elapsed(), delivered, RowsLogParams(&Params));
        return delivered;
    };
    return ReadThrough(SQL, &Params, timer, fill, [&] {
        // The rows handed over cannot be taken back: a read that failed
        // half-way on SQLite's handle fails, as it does through the driver.
        if (delivered > 0) {
            LogCommand(QStringLiteral("SELECT FAILED"), SQL, timer.elapsed(), delivered,
                       RowsLogParams(&Params));
            RaiseDatabaseError(QSqlError(QStringLiteral("SQLite"),
                                         QStringLiteral("the read failed after %1 rows").arg(delivered),
                                         QSqlError::StatementError),
                               SQL);
        }
    });
}

void TYDOBASDatabase::ReadFieldValues(const QString& SQL, QStringList& List)
{
    ReadFieldValues(SQL, QVariantMap(), List);
}

void TYDOBASDatabase::ReadFieldValues(const QString& TableName, const QString& Field, QStringList& List,
                                      const QString& Condition, const QVariantMap& Params)
{
    CheckFieldName(Field, Dialect());
    QString sql, paramSQL;
    YDO_CreateSimpleSelect(TableName, true, sql, paramSQL, Field, Condition, Field);
    ReadFieldValues(paramSQL, Params, List);
}

qint64 TYDOBASDatabase::GetRecordCountPrefix(const QString& TableName, const QString& Field,
                                             const QString& Condition, const QVariantMap& Params)
{
    CheckFieldName(Field, Dialect());
    QString sql = QStringLiteral("SELECT COUNT(") + Dialect().Identifier(Field) + QStringLiteral(") FROM ") +
                  YDO_GetSchemaPrefixTabName(TableName);
    if (!Condition.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condition;
    return YDO_FDC_ExecuteScalar(sql, Params).toLongLong();
}

int TYDOBASDatabase::YDO_ReadCommandSet(const TYDO_DF_ReadCommandSet& Set)
{
    int rows = 0;
    for (const TYDO_DF_ReadCommand& read : Set) {
        if (!read.Table)
            throw EYdoInternalError(YDO_IE_NoConnectionObject, QStringLiteral("no table to read into"));
        rows += ReadRows(read.SQL, &read.Params, *read.Table, read.Options, QString());
    }
    return rows;
}

// ---- Select texts -----------------------------------------------------------------------

void TYDOBASDatabase::YDO_CreateSimpleSelect(const QString& TableName, bool Distinct, QString& SQL,
                                             QString& ParamSQL, const QString& OrderBy,
                                             const QString& Condition, const QString& Fields) const
{
    CheckTableName(TableName, Dialect());
    SQL = QStringLiteral("SELECT ") + (Distinct ? QStringLiteral("DISTINCT ") : QString()) +
          CheckedFieldList(Fields, Dialect()) + QStringLiteral(" FROM ") + TableName;
    if (!Condition.trimmed().isEmpty()) SQL += QStringLiteral(" WHERE ") + Condition;
    if (!OrderBy.trimmed().isEmpty()) SQL += QStringLiteral(" ORDER BY ") + CheckedOrder(OrderBy, Dialect());
    ParamSQL = SQL;
}

void TYDOBASDatabase::YDO_CreateSimpleSelect(const QString& TableName, bool Distinct, QString& SQL,
                                             QString& ParamSQL, const QString& OrderBy,
                                             const QString& Condition, const QVariantMap& Params,
                                             const QString& Fields) const
{
    YDO_CreateSimpleSelect(TableName, Distinct, ParamSQL, ParamSQL, OrderBy, Condition, Fields);
    // The display form: each ":NAME" of a value replaced by its literal,
    // longer names first, so that ":P10" is not taken for ":P1".
    QStringList names = Params.keys();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    SQL = ParamSQL;
    for (const QString& name : names) {
        const QVariant& value = Params[name];
        QString literal;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double: literal = YDO_VariantToPointText(value); break;
        case QMetaType::QDate: literal = Dialect().DateLiteral(value.toDate()); break;
        case QMetaType::QDateTime: literal = Dialect().DateTimeLiteral(value.toDateTime()); break;
        default:
            literal = value.isNull() ? QStringLiteral("NULL") : Dialect().StringLiteral(value.toString());
            break;
        }
        static const QRegularExpression nameEnd(QStringLiteral("[A-Za-z0-9_]"));
        const QString marker = QLatin1Char(':') + name;
        for (qsizetype at = SQL.indexOf(marker); at >= 0; at = SQL.indexOf(marker, at)) {
            const qsizetype end = at + marker.size();
            if (end < SQL.size() && nameEnd.match(SQL.mid(end, 1)).hasMatch()) {
                at = end;
                continue;
            }
            SQL.replace(at, marker.size(), literal);
            at += literal.size();
        }
    }
}

QString TYDOBASDatabase::YDO_GenSelFrom(const QString& Fields) const
{
    return QStringLiteral("SELECT ") + Fields + QStringLiteral(" FROM ");
}

QString TYDOBASDatabase::SQL_GetProjectIDCondition(const QString& ProjectID) const
{
    return QStringLiteral("(PRJ_ID = ") + Dialect().StringLiteral(ProjectID) + QLatin1Char(')');
}

QString TYDOBASDatabase::SQL_GetProjectIDCondition(const QString& ProjectID, QVariantMap& Params) const
{
    if (ProjectID.size() > ProjectIDLength) return QStringLiteral("(1 = 0)");
    Params.insert(QStringLiteral("PRJ_ID"), ProjectID);
    return QStringLiteral("(PRJ_ID = :PRJ_ID)");
}

QString TYDOBASDatabase::SQL_GetObjectIDCondition(const QString& ProjectID, qint32 ObjectID) const
{
    return SQL_GetProjectIDCondition(ProjectID) + QStringLiteral(" AND (LOCID = ") +
           QString::number(ObjectID) + QLatin1Char(')');
}

QString TYDOBASDatabase::SQL_GetObjectIDCondition(const QString& ProjectID, qint32 ObjectID,
                                                  QVariantMap& Params) const
{
    Params.insert(QStringLiteral("LOCID"), ObjectID);
    return SQL_GetProjectIDCondition(ProjectID, Params) + QStringLiteral(" AND (LOCID = :LOCID)");
}

QString TYDOBASDatabase::SQL_GetObjectIDsCondition(const QString& ProjectID, const QList<qint32>& ObjectIDs,
                                                   QVariantMap& Params) const
{
    QString list;
    for (int i = 0; i < ObjectIDs.size(); ++i) {
        const QString name = QStringLiteral("LOCID%1").arg(i);
        Params.insert(name, ObjectIDs[i]);
        if (i > 0) list += QStringLiteral(", ");
        list += QLatin1Char(':') + name;
    }
    return SQL_GetProjectIDCondition(ProjectID, Params) + QStringLiteral(" AND (LOCID IN (") + list +
           QStringLiteral("))");
}

std::vector<QList<qint32>> TYDOBASDatabase::SQL_ObjectIDBatches(const QList<qint32>& ObjectIDs) const
{
    // 250 keys a statement: SQLite checks each new placeholder name against
    // all before it when it prepares the text (a thousand took 54 million
    // instructions, 250 take a sixteenth), and a longer list saves little
    // more of the statements' own work.
    const int most = std::max(1, std::min(250, Dialect().MaxBoundParameters() - 1));
    const int size = std::min(most, int(ObjectIDs.size()));
    std::vector<QList<qint32>> batches;
    for (int from = 0; from < ObjectIDs.size(); from += size) {
        QList<qint32> batch = ObjectIDs.mid(from, size);
        while (batch.size() < size)
            batch.append(batch.back());
        batches.push_back(std::move(batch));
    }
    return batches;
}

// ---- Command sets -----------------------------------------------------------------------

void TYDOBASDatabase::CheckCommand(const TYDO_DF_ExecuteCommand& Command) const
{
    PlanCommand(Command);
}

void TYDOBASDatabase::RunCommand(QSqlDatabase& Db, TYDO_DF_ExecuteCommand& Command)
{
    const TBindPlan plan = PlanCommand(Command);
    const int rows = plan.HasColumns ? Command.RowCount() : 1;
    QList<QPair<QString, QVariant>> logParams;
    for (const TYDO_DF_CommandParam& p : Command.ConstParams)
        logParams.append({QLatin1Char(':') + p.Name, p.Value});
    const QString tag = QStringLiteral("EXECCMDSET:");
    QVariantMap constTexts;
    for (const TYDO_DF_CommandParam& p : Command.ConstParams)
        constTexts.insert(p.Name, p.Value);
    CheckStatementTexts(tag, Command.SQLCmd, &constTexts);
    QElapsedTimer timer;
    timer.start();
    if (rows == 0) {
        LogCommand(tag, Command.SQLCmd, timer.elapsed(), 0, logParams);
        return;
    }

    QSqlQuery query(Db);
    query.setForwardOnly(true);
    const bool native = plan.HasColumns && SQLiteHandle(Db);
    auto fail = [&](int Chunks) {
        logParams.append({QStringLiteral("chunks"), Chunks});
        LogCommand(tag + QStringLiteral(" FAILED"), Command.SQLCmd, timer.elapsed(), rows, logParams);
        RaiseDatabaseError(query.lastError(), Command.SQLCmd);
    };
    if (!native && !query.prepare(plan.SQL)) fail(0);

    const bool timeStampAsText = Dialect().BindsTimeStampsAsText();
    std::vector<QVariant> constValues;
    for (const TYDO_DF_CommandParam& p : Command.ConstParams)
        constValues.push_back(p.Value.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                : QVariant(p.Value));

    int chunks = 0;
    if (sqlite3* handle = plan.HasColumns ? SQLiteHandle(Db) : nullptr) {
        // SQLite has no array binding, and Qt's stand-in binds every row
        // through variants; the rows go straight to the prepared statement.
        // Kept for the next command of the same text where the connection
        // keeps statements; reset and its bindings cleared once the rows are
        // written, as the buffers bound go with this call.
        TYDO_KeptStatements* keeper = KeptStatements();
        sqlite3_stmt* kept = keeper ? keeper->SQLiteWrite(handle, plan.SQL) : nullptr;
        std::optional<TSQLiteStatement> own;
        if (!kept) own.emplace(handle, plan.SQL);
        sqlite3_stmt* const stmt = kept ? kept : own->Stmt;
        int code = kept ? SQLITE_OK : own->Code;
        const QString empty;
        std::vector<std::vector<char>> buffers(plan.Sources.size());
        std::vector<const QString*> values(size_t(Command.TabDef.Count()), &empty);
        std::vector<const TYDO_DF_FldEntry*> columns;
        for (const TYDO_DF_FldEntry* e : Command.TabDef)
            columns.push_back(e);
        for (size_t k = 0; code == SQLITE_OK && k < plan.Sources.size(); ++k)
            if (plan.Sources[k].Const >= 0)
                code = BindSQLite(stmt, int(k) + 1, Command.ConstParams[plan.Sources[k].Const].Value, nullptr,
                                  buffers[k]);
        const int mapped = Command.DataRecords.Count();
        const size_t width = size_t(Command.TabDef.Count());
        for (int start = 0; code == SQLITE_OK && start < rows; start += ChunkRows) {
            const int end = std::min(rows, start + ChunkRows);
            ++chunks;
            for (int r = start; code == SQLITE_OK && r < end; ++r) {
                if (r < mapped) {
                    // One pass over the row's entries instead of a search per column.
                    std::fill(values.begin(), values.end(), &empty);
                    const TYDO_DF_DataRecord* record = Command.DataRecords.At(r);
                    for (auto it = record->ColEntries.cbegin(); it != record->ColEntries.cend(); ++it)
                        if (it.key() >= 0 && it.key() < int(values.size()))
                            values[size_t(it.key())] = &it.value();
                } else {
                    const QString* row = Command.TextRows.constData() + size_t(r - mapped) * width;
                    for (size_t c = 0; c < width; ++c)
                        values[c] = row + c;
                }
                for (size_t k = 0; code == SQLITE_OK && k < plan.Sources.size(); ++k) {
                    const int column = plan.Sources[k].Column;
                    if (column >= 0)
                        code = BindSQLite(stmt, int(k) + 1, *values[size_t(column)], columns[size_t(column)],
                                          buffers[k]);
                }
                if (code != SQLITE_OK) break;
                code = sqlite3_step(stmt);
                code = code == SQLITE_DONE ? sqlite3_reset(stmt) : code;
            }
        }
        // The error is taken before the kept statement is reset or dropped.
        const QSqlError error =
            code == SQLITE_OK
                ? QSqlError()
                : QSqlError(QStringLiteral("Unable to execute statement"),
                            QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle))),
                            QSqlError::StatementError, QString::number(sqlite3_errcode(handle)));
        if (kept) {
            sqlite3_reset(kept);
            sqlite3_clear_bindings(kept);
            if (code != SQLITE_OK) keeper->Drop(plan.SQL);
        }
        if (code != SQLITE_OK) {
            logParams.append({QStringLiteral("chunks"), chunks});
            LogCommand(tag + QStringLiteral(" FAILED"), Command.SQLCmd, timer.elapsed(), rows, logParams);
            RaiseDatabaseError(error, Command.SQLCmd);
        }
    } else if (!plan.HasColumns) {
        for (size_t k = 0; k < plan.Sources.size(); ++k)
            query.bindValue(int(k), constValues[size_t(plan.Sources[k].Const)]);
        if (!query.exec()) fail(1);
        chunks = 1;
    } else {
        const bool single = rows == 1;
        std::vector<QVariantList> lists(plan.Sources.size());
        for (int start = 0; start < rows; start += ChunkRows) {
            const int end = std::min(rows, start + ChunkRows);
            for (size_t k = 0; k < plan.Sources.size(); ++k) {
                QVariantList& list = lists[k];
                list.clear();
                list.reserve(end - start);
                const TBindSource& source = plan.Sources[k];
                if (source.Const >= 0) {
                    for (int r = start; r < end; ++r)
                        list.append(constValues[size_t(source.Const)]);
                    continue;
                }
                const TYDO_DF_FldEntry& column = *Command.TabDef.At(source.Column);
                for (int r = start; r < end; ++r)
                    list.append(BindValue(Command.RowText(r, source.Column), column, timeStampAsText));
            }
            bool ok;
            if (single) {
                for (size_t k = 0; k < lists.size(); ++k)
                    query.bindValue(int(k), lists[k].first());
                ok = query.exec();
            } else {
                for (size_t k = 0; k < lists.size(); ++k)
                    query.bindValue(int(k), lists[k]);
                ok = query.execBatch();
            }
            ++chunks;
            if (!ok) fail(chunks);
        }
    }
    logParams.append({QStringLiteral("chunks"), chunks});
    LogCommand(tag, Command.SQLCmd, timer.elapsed(),
               plan.HasColumns ? rows : YDO_RowsAffected(query, plan.SQL), logParams);
}

void TYDOBASDatabase::YDO_ExecuteCommandSet(TYDO_DF_ExecuteCommandSet& Set, TCommandSetUnit Unit)
{
    if (QuarvoDBType() != FDC_DataBase)
        throw EYdoInternalError(YDO_IE_CommandSetNotFireDAC, YDODatabaseName());
    for (const TYDO_DF_ExecuteCommand* command : Set)
        CheckCommand(*command);
    if (Set.Count() > 0) CheckWriteAllowed(Set.At(0)->SQLCmd);
    QSqlDatabase db = Connection(true);
    std::optional<TYDOUnitOfWork> work;
    if (Unit == TCommandSetUnit::OwnSavepoint || TransactionDepth() == 0) work.emplace(*this);
    for (TYDO_DF_ExecuteCommand* command : Set) {
        try {
            RunCommand(db, *command);
        } catch (const EQuarvoError& e) {
            // A text of a row that cannot reach SQL whole (YDO_CheckText).
            if (e.GDError() == 5109)
                LogCommand(QStringLiteral("EXECCMDSET: REFUSED"), command->SQLCmd, 0, -1);
            throw;
        }
    }
    if (work) work->Commit();
}

// ---- Record commands ----------------------------------------------------------------------

QStringList TYDOBASDatabase::IDCMD_RecordActionSQL(TYDO_ExecuteCommandType Action,
                                                   const TYClass_FieldDefs& FieldDefs, const QString& IDField,
                                                   const QString& TableName, bool Split) const
{
    CheckTableName(TableName, Dialect());
    QStringList names;
    int idIndex = -1;
    for (int i = 0; i < FieldDefs.Count(); ++i) {
        const TYClass_FieldDef* f = FieldDefs.Field(i);
        const QString name = f ? f->Field_Name() : QString();
        CheckFieldName(name, Dialect());
        if (name.compare(IDField, Qt::CaseInsensitive) == 0) idIndex = i;
        names << Dialect().Identifier(name);
    }
    if (idIndex < 0) throw EYdoInternalError(YDO_IE_PlaceholderWithoutColumn, IDField);
    auto param = [](int i) { return QStringLiteral(":P") + QString::number(i); };
    const QString where = QStringLiteral(" WHERE ") + names[idIndex] + QStringLiteral(" = ") + param(idIndex);
    switch (Action) {
    case tecmd_insert: {
        QStringList params;
        for (int i = 0; i < names.size(); ++i)
            params << param(i);
        return {QStringLiteral("INSERT INTO ") + TableName + QStringLiteral(" (") +
                names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                params.join(QStringLiteral(", ")) + QLatin1Char(')')};
    }
    case tecmd_update: {
        QStringList sets;
        for (int i = 0; i < names.size(); ++i)
            if (i != idIndex) sets << names[i] + QStringLiteral(" = ") + param(i);
        if (sets.isEmpty()) return {};
        const qsizetype per = Split ? SplitColumns : sets.size();
        QStringList statements;
        for (qsizetype at = 0; at < sets.size(); at += per)
            statements << QStringLiteral("UPDATE ") + TableName + QStringLiteral(" SET ") +
                              sets.mid(at, per).join(QStringLiteral(", ")) + where;
        return statements;
    }
    case tecmd_delete: return {QStringLiteral("DELETE FROM ") + TableName + where};
    }
    return {};
}

void TYDOBASDatabase::IDCMD_RecordActionCommand(TYDO_ExecuteCommandType Action, const TYClass_Record& Record,
                                                const TYClass_FieldDefs& FieldDefs, const QString& IDField,
                                                const QString& TableName, TYDO_DF_ExecuteCommandSet& Set,
                                                bool Split) const
{
    for (const QString& sql : IDCMD_RecordActionSQL(Action, FieldDefs, IDField, TableName, Split)) {
        TYDO_DF_ExecuteCommand* command = Set.AddCommand(sql);
        FieldDefs.AssignToDFTabDef(command->TabDef);
        Record.AssignToDFRecord(*command->AppendRecord(Record.RecordID));
    }
}

void TYDOBASDatabase::IDCMD_RecordActionExecute(TYDO_ExecuteCommandType Action, const TYClass_Record& Record,
                                                const TYClass_FieldDefs& FieldDefs, const QString& IDField,
                                                const QString& TableName, bool Split)
{
    TYDO_DF_ExecuteCommandSet set;
    IDCMD_RecordActionCommand(Action, Record, FieldDefs, IDField, TableName, set, Split);
    YDO_ExecuteCommandSet(set);
}

void TYDOBASDatabase::InsertTableData(const QString& TableName, const TYClass_Table& Table)
{
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    if (!fields || fields->Count() == 0 || Table.GetRecordCount() == 0) return;
    QStringList sql = IDCMD_RecordActionSQL(tecmd_insert, *fields, fields->Field(0)->Field_Name(), TableName);
    TYDO_DF_ExecuteCommandSet set;
    TYDO_DF_ExecuteCommand* command = set.AddCommand(sql.first());
    fields->AssignToDFTabDef(command->TabDef);
    Table.TableData()->AssignDataToGDO(command->DataRecords);
    YDO_ExecuteCommandSet(set);
}

void TYDOBASDatabase::DeleteTableData(const QString& TableName, const QString& Condition,
                                      const QVariantMap& Params)
{
    CheckTableName(TableName, Dialect());
    QString sql = QStringLiteral("DELETE FROM ") + TableName;
    if (!Condition.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condition;
    ExecuteSQL(sql, Params);
}

void TYDOBASDatabase::DeleteTableData4ECS(const QString& TableName, const QString& Condition,
                                          TYDO_DF_ExecuteCommandSet& Set, const QVariantMap& Params) const
{
    CheckTableName(TableName, Dialect());
    TYDO_DF_ExecuteCommand* command =
        Set.AddCommand(QStringLiteral("DELETE FROM ") + TableName + QStringLiteral(" WHERE ") + Condition);
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        command->ConstParams.append({it.key(), YDO_VariantToPointText(it.value())});
}

// ---- Free IDs ---------------------------------------------------------------------------

qint32 TYDOBASDatabase::GetFreeID(const QString& TableName, const QString& Field, const QString& Condition,
                                  const QVariantMap& Params)
{
    CheckTableName(TableName, Dialect());
    CheckFieldName(Field, Dialect());
    QString sql = QStringLiteral("SELECT MAX(") + Dialect().Identifier(Field) +
                  QStringLiteral(") AS VCNT FROM ") + TableName;
    if (!Condition.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condition;
    const QString max = YDO_FDC_ExecuteScalar(sql, Params).trimmed();
    if (max.isEmpty()) return 1;
    double value = 0;
    if (!TryStrToFloatPointOut(max, value) || value != std::floor(value))
        throw EConvertError(QStringLiteral("'%1' is no integer for the column %2").arg(max, Field));
    if (value >= double(std::numeric_limits<qint32>::max()))
        throw EConvertError(QStringLiteral("The column %1 has no free 32-bit ID after %2").arg(Field, max));
    return qint32(std::max(0.0, value)) + 1;
}

qint32 TYDOBASDatabase::InsertWithFreeID(const QString& TableName, const QString& Field,
                                         const QString& InsertSQL, const QVariantMap& InsertParams,
                                         const QString& Condition, const QVariantMap& ConditionParams,
                                         qint32 FirstID)
{
    CheckTableName(TableName, Dialect());
    CheckFieldName(Field, Dialect());
    const QStringList conflicts = Dialect().InsertConflictCodes();
    // Enough rounds for a busy server: a loser on Firebird can lose several
    // rounds in a row to a writer that keeps inserting.
    constexpr int Repeats = 8;
    // The highest key tried: inside an open unit the read may see the
    // unit's snapshot (MariaDB's repeatable read, Firebird's concurrency),
    // which never shows the rows another writer committed since, so a retry
    // goes past the keys already tried.
    qint32 tried = 0;
    for (int attempt = 0;; ++attempt) {
        try {
            // Declared before the unit, so the lock is released only after
            // the unit's commit or rollback has ended the transaction.
            // A lock of its own connection is taken before the unit.
            const bool own = Dialect().FreeIDLockOnOwnConnection();
            struct TFreeIDLock {
                TYDOBASDatabase* Db = nullptr;
                QString UnlockSQL;
                bool Own = false;
                ~TFreeIDLock()
                {
                    if (Db == nullptr) return;
                    try {
                        if (Own)
                            Db->ExecOnLockConnection(QStringLiteral("FREE ID UNLOCK"), UnlockSQL);
                        else
                            Db->ExecuteSQL(UnlockSQL, QVariantMap());
                    } catch (const EQuarvoError&) {
                        // The server frees a session's locks when it ends.
                    }
                }
            } held;
            const QString lock = Dialect().FreeIDLockSQL(TableName, Field);
            const auto takeLock = [&] {
                if (lock.isEmpty()) return;
                if (own)
                    ExecOnLockConnection(QStringLiteral("FREE ID LOCK"), lock);
                else
                    ExecuteSQL(lock, QVariantMap());
                const QString unlock = Dialect().FreeIDUnlockSQL(TableName);
                if (!unlock.isEmpty()) {
                    held.UnlockSQL = unlock;
                    held.Own = own;
                    held.Db = this;
                }
            };
            if (own) takeLock();
            TYDOUnitOfWork work(*this);
            if (!own) takeLock();
            // A writer that lost a race reads the winner's committed key, but
            // where writers do not wait for each other (Firebird) the winner
            // may already hold the next one uncommitted, so the loser would
            // lose every round. A retry therefore takes one of the next few
            // free keys at random: the keys stay unique through the index,
            // and only a collision leaves a gap.
            const qint32 id =
                std::max({GetFreeID(TableName, Field, Condition, ConditionParams), tried + 1, FirstID}) +
                (attempt > 0 ? qint32(QRandomGenerator::global()->bounded(attempt + 1)) : 0);
            tried = id;
            QVariantMap params = InsertParams;
            params.insert(Field, id);
            ExecuteSQL(InsertSQL, params);
            work.Commit();
            return id;
        } catch (const EYdoDatabaseError& e) {
            // The unit is rolled back here; another client's insert of the
            // same ID makes the next read see it.
            if (attempt >= Repeats || !conflicts.contains(e.NativeCode().trimmed())) throw;
        }
        // A short wait of a length of its own lets the other writer commit,
        // so that two clients do not collide on every next ID as well.
        QThread::msleep(1 + QRandomGenerator::global()->bounded(5 * (attempt + 1)));
    }
}

// ---- Blobs ----------------------------------------------------------------------------------

void TYDOBASDatabase::YDO_GetBlobData(const QString& SQL, const QVariantMap& Params, TQuarvoStream& Stream)
{
    CheckStatementTexts(QStringLiteral("SELECT BLOB"), SQL, &Params);
    QSqlDatabase db = Connection(false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    bool ok = ExecQuery(query, SQL, &Params);
    QByteArray bytes;
    qint64 rows = 0;
    if (ok) {
        if (query.next()) {
            rows = 1;
            const QVariant value = query.value(0);
            bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        } else if (query.lastError().isValid()) {
            ok = false;
        }
    }
    LogCommand(ok ? QStringLiteral("SELECT BLOB") : QStringLiteral("SELECT BLOB FAILED"), SQL,
               timer.elapsed(), rows, RowsLogParams(&Params));
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
    Stream.SetBytes(bytes);
    Stream.SetPosition(0);
}

void TYDOBASDatabase::YDO_GetBlobData(const QString& SQL, TQuarvoStream& Stream)
{
    YDO_GetBlobData(SQL, QVariantMap(), Stream);
}

void TYDOBASDatabase::YDO_PutBlobData(const QString& TableName, const QString& Field,
                                      const QString& Condition, const QVariantMap& Params,
                                      const TQuarvoStream& Stream)
{
    CheckTableName(TableName, Dialect());
    CheckFieldName(Field, Dialect());
    const QString where = Condition.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + Condition;
    const QString sql = QStringLiteral("UPDATE ") + TableName + QStringLiteral(" SET ") +
                        Dialect().Identifier(Field) + QStringLiteral(" = :YDO_BLOB") + where;
    QVariantMap params = Params;
    // Not null even when empty: a blob of 0 bytes is a value.
    QByteArray bytes = Stream.Bytes();
    if (bytes.isNull()) bytes = QByteArray("", 0);
    CheckStatementTexts(QStringLiteral("EXEC BLOB"), sql, &Params);
    CheckWriteAllowed(sql);
    params.insert(QStringLiteral("YDO_BLOB"), bytes);

    QSqlDatabase db = Connection(true);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    const bool ok = ExecQuery(query, sql, &params);
    const qint64 rows = ok ? query.numRowsAffected() : -1;
    LogCommand(ok ? QStringLiteral("EXEC BLOB") : QStringLiteral("EXEC BLOB FAILED"), sql, timer.elapsed(),
               rows, RowsLogParams(&params));
    if (!ok) RaiseDatabaseError(query.lastError(), sql);
    // Some systems count only the rows whose value changed; an unchanged
    // blob is no missing row.
    if (rows == 0 &&
        YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + TableName + where, Params)
                .toLongLong() == 0)
        throw EYdoInternalError(YDO_IE_BlobRowMissing, TableName + where);
}

void TYDOBASDatabase::YDO_PutBlobData(const QString& TableName, const QString& Field,
                                      const QString& Condition, const TQuarvoStream& Stream)
{
    YDO_PutBlobData(TableName, Field, Condition, QVariantMap(), Stream);
}

// ---- Kept statements ----------------------------------------------------------------------

TYDO_KeptStatements::~TYDO_KeptStatements()
{
    Clear();
}

sqlite3_stmt* TYDO_KeptStatements::SQLite(sqlite3* Handle, const QString& SQL)
{
    if (Handle != FHandle) {
        Clear();
        FHandle = Handle;
    }
    if (sqlite3_stmt* stmt = FSQLite.value(SQL)) return stmt;
    if (FSQLite.size() >= kLimit) Clear();
    FHandle = Handle;
    sqlite3_stmt* stmt = PrepareSQLiteRead(Handle, SQL);
    if (stmt) FSQLite.insert(SQL, stmt);
    return stmt;
}

sqlite3_stmt* TYDO_KeptStatements::SQLiteWrite(sqlite3* Handle, const QString& SQL)
{
    if (Handle != FHandle) {
        Clear();
        FHandle = Handle;
    }
    if (sqlite3_stmt* stmt = FSQLiteWrites.value(SQL)) return stmt;
    static const QRegularExpression rows(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (!rows.match(SQL).hasMatch()) return nullptr;
    if (FSQLiteWrites.size() >= kLimit) {
        for (sqlite3_stmt* stmt : std::as_const(FSQLiteWrites))
            sqlite3_finalize(stmt);
        FSQLiteWrites.clear();
    }
    sqlite3_stmt* stmt = PrepareSQLiteSingle(Handle, SQL);
    if (stmt) FSQLiteWrites.insert(SQL, stmt);
    return stmt;
}

std::shared_ptr<QSqlQuery> TYDO_KeptStatements::Query(QSqlDatabase& Db, const QString& SQL)
{
    if (const std::shared_ptr<QSqlQuery> query = FQueries.value(SQL)) return query;
    if (FQueries.size() >= kLimit) FQueries.clear();
    auto query = std::make_shared<QSqlQuery>(Db);
    query->setForwardOnly(true);
    if (!query->prepare(SQL)) return nullptr;
    FQueries.insert(SQL, query);
    return query;
}

const TYDO_ResultColumns* TYDO_KeptStatements::SQLiteColumns(sqlite3_stmt* Stmt) const
{
    const auto found = FSQLiteColumns.constFind(Stmt);
    if (found == FSQLiteColumns.cend()) return nullptr;
    // Another connection's DDL makes SQLite prepare the statement again,
    // with the columns the tables have now.
    if (found->Prepared != sqlite3_stmt_status(Stmt, SQLITE_STMTSTATUS_REPREPARE, 0)) return nullptr;
    return &found->Columns;
}

void TYDO_KeptStatements::KeepSQLiteColumns(sqlite3_stmt* Stmt, const TYDO_ResultColumns& Columns)
{
    FSQLiteColumns.insert(Stmt, {Columns, sqlite3_stmt_status(Stmt, SQLITE_STMTSTATUS_REPREPARE, 0)});
}

const QStringList& TYDO_KeptStatements::SQLiteParamNames(sqlite3_stmt* Stmt)
{
    auto found = FSQLiteParams.find(Stmt);
    if (found != FSQLiteParams.end()) return *found;
    QStringList names;
    const int count = sqlite3_bind_parameter_count(Stmt);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(Stmt, i);
        names.append(name && name[0] == ':' ? QString::fromUtf8(name + 1) : QString());
    }
    return *FSQLiteParams.insert(Stmt, names);
}

void TYDO_KeptStatements::Drop(const QString& SQL)
{
    if (sqlite3_stmt* stmt = FSQLite.take(SQL)) {
        FSQLiteColumns.remove(stmt);
        FSQLiteParams.remove(stmt);
        sqlite3_finalize(stmt);
    }
    if (sqlite3_stmt* stmt = FSQLiteWrites.take(SQL)) sqlite3_finalize(stmt);
    FQueries.remove(SQL);
}

void TYDO_KeptStatements::Clear()
{
    for (sqlite3_stmt* stmt : std::as_const(FSQLite))
        sqlite3_finalize(stmt);
    FSQLite.clear();
    for (sqlite3_stmt* stmt : std::as_const(FSQLiteWrites))
        sqlite3_finalize(stmt);
    FSQLiteWrites.clear();
    FSQLiteColumns.clear();
    FSQLiteParams.clear();
    FQueries.clear();
    FHandle = nullptr;
}
