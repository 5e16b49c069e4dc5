// The text helpers of the connection: table names with the program's prefix
// and the schema owner, SQL literals of the system and its wildcards.
#include "data/database/TYDODatabase.h"

#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDriver>

namespace {

// Table, field and owner names come from settings, paths and descriptors and
// cannot be bound, so they must be what the system takes unquoted before
// they reach SQL text (TYDODialect::IsIdentifier). A name of no system (the
// free check) meets the rule every system shares but Firebird's first
// letter: ASCII, at most 128 characters.
void CheckIdentifier(const QString& Name, const TYDODialect& Dialect)
{
    if (Dialect.IsIdentifier(Name)) return;
    // A name of any length may come in; the message shows its start.
    const QString shown =
        Name.size() > 64 ? Name.left(64) + QStringLiteral("... (%1 characters)").arg(Name.size()) : Name;
    throw EYdoInternalError(YDO_IE_InvalidIdentifier, QLatin1Char('"') + shown + QLatin1Char('"'));
}

// The foundation's reader raises EConvertError for an unreadable text.
bool DecodeDMY(const QString& Text, QDate& Date, QTime& Time)
{
    const double value = DMYStrToDateTime(Text.trimmed());
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    if (Text.trimmed().isEmpty() || !TryDecodeDate(value, y, m, d) || !TryDecodeTime(value, h, n, s, z))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(Text));
    Date = QDate(y, m, d);
    Time = QTime(h, n, s, z);
    return true;
}

// A number as SQL text: the point form of the text itself, checked against
// the number grammar, so nothing but a number reaches the statement.
QString NumberText(const QString& Value)
{
    QString text = Value.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    StrToFloatStrict(text);
    return text;
}

}  // namespace

void YDO_CheckIdentifier(const QString& Name)
{
    CheckIdentifier(Name, YDO_Dialect(ProviderType_Unknown));
}

void YDO_CheckIdentifier(const QString& Name, const TYDODialect& Dialect)
{
    CheckIdentifier(Name, Dialect);
}

QString TYDODatabase::YDO_GetPrefixTabName(const QString& TableName) const
{
    // The limit holds for the name as the system gets it.
    CheckIdentifier(TableName, Dialect());
    const QString name = QStringLiteral("QUARVO_") + TableName;
    CheckIdentifier(name, Dialect());
    return name;
}

QString TYDODatabase::YDO_GetSchemaPrefixTabName(const QString& TableName) const
{
    return GetDBOwner() + YDO_GetPrefixTabName(TableName);
}

QString TYDODatabase::GetDBOwner() const
{
    const QString schema = Settings()->Schema().trimmed();
    if (schema.isEmpty()) return {};
    CheckIdentifier(schema, Dialect());
    return schema + QLatin1Char('.');
}

QString TYDODatabase::YDO_GetObjOwner() const
{
    QString login = FUser;
    if (login.isEmpty()) login = Settings()->GetUserName();
    if (login.isEmpty()) {
        const TYDO_ConnectionString params(Settings()->ConnectionString());
        login = params.Value(u"User_Name");
    }
    return login.isEmpty() ? GetWindowsUserNameUpper() : login.toUpper();
}

QString TYDODatabase::YDO_ReformatQuarvoDateString(const QString& DMYDate) const
{
    QDate date;
    QTime time;
    DecodeDMY(DMYDate, date, time);
    return Dialect().DateLiteral(date);
}

QString TYDODatabase::YDO_ReformatQuarvoDateTimeString(const QString& DMYDateTime) const
{
    QDate date;
    QTime time;
    DecodeDMY(DMYDateTime, date, time);
    return Dialect().DateTimeLiteral(QDateTime(date, time));
}

void TYDODatabase::YDO_FormatSQLParameter(const QString& Value, TQuarvoFieldType FieldType,
                                          QString& SQLLiteral) const
{
    YDO_CheckText(QStringLiteral("the value"), Value);
    switch (FieldType) {
    case quarft_Int:
    case quarft_Double: SQLLiteral = NumberText(Value); break;
    case quarft_Date: SQLLiteral = YDO_ReformatQuarvoDateString(Value); break;
    case quarft_TimeStamp: SQLLiteral = YDO_ReformatQuarvoDateTimeString(Value); break;
    default: SQLLiteral = Dialect().StringLiteral(Value); break;
    }
}

void TYDODatabase::YDO_FormatPortalParameter(const QString& Value, TQuarvoFieldType FieldType,
                                             QString& SQLForm, QString& DisplayForm) const
{
    YDO_CheckText(QStringLiteral("the value"), Value);
    switch (FieldType) {
    case quarft_Int:
    case quarft_Double:
    case quarft_Date:
    case quarft_TimeStamp:
        YDO_FormatSQLParameter(Value, FieldType, SQLForm);
        DisplayForm = SQLForm;
        break;
    default:
        // The unknown type too: portal values come from web requests, and
        // an unquoted text would be SQL of the requester's choosing.
        SQLForm = Dialect().StringLiteral(Value);
        DisplayForm = Value;
        break;
    }
}

QString TYDODatabase::YDO_SingleJoker(int Count) const
{
    return Count > 0 ? GetSingleJoker().repeated(Count) : QString();
}

bool TYDODatabase::YDO_StringContainsWildCard(const QString& Text) const
{
    return Text.contains(GetSingleJoker()) || Text.contains(GetMultiJoker());
}

// ---- Texts that reach SQL ------------------------------------------------------------------

qsizetype YDO_InvalidTextPosition(QStringView Text)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(Text.utf16());
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x20 && c < 0xD800) continue;
        if (c == 0) return i;
        if (c < 0xD800 || c > 0xDFFF) continue;
        // A high surrogate must have its low one next; a low one alone is
        // half a character.
        if (c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

void YDO_RaiseInvalidText(const QString& Where, QStringView Text, qsizetype Position)
{
    const char16_t c = Position >= 0 && Position < Text.size() ? Text[Position].unicode() : 0;
    const QString what =
        c == 0
            ? QStringLiteral("a NUL character")
            : QStringLiteral("a lone UTF-16 surrogate (U+%1)").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
    // Nothing is changed silently: a NUL would cut the statement, a lone
    // surrogate would swallow the next character or become "?".
    throw EQuarvoError::Create(5109,
                               GetResString(5109) + QStringLiteral(": ") + Where +
                                   QStringLiteral(" holds %1 at position %2").arg(what).arg(Position + 1),
                               EC_GDO_Error, -1);
}

void YDO_CheckText(const QString& Where, QStringView Text)
{
    const qsizetype at = YDO_InvalidTextPosition(Text);
    if (at >= 0) YDO_RaiseInvalidText(Where, Text, at);
}

bool YDO_BindWideLiterals(const QSqlDriver* Driver, QString& SQL, QVariantMap& Params)
{
    if (!Driver || qstrcmp(Driver->metaObject()->className(), "QODBCDriver") != 0) return false;
    const auto wide = [](QStringView Text) {
        for (QChar c : Text)
            if (c.isHighSurrogate()) return true;
        return false;
    };
    if (!wide(SQL)) return false;
    QString out;
    out.reserve(SQL.size());
    int next = 1;
    const qsizetype n = SQL.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = SQL.at(i);
        if (c == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') {
            const qsizetype end = SQL.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(SQL).mid(i, stop - i);
            i = stop;
        } else if (c == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') {
            const qsizetype end = SQL.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += QStringView(SQL).mid(i, stop - i);
            i = stop;
        } else if (c == u'"') {
            const qsizetype end = SQL.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += QStringView(SQL).mid(i, stop - i);
            i = stop;
        } else if (c == u'\'') {
            // The literal's value: a doubled quote stands for one.
            QString value;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (SQL.at(j) == u'\'') {
                    if (j + 1 < n && SQL.at(j + 1) == u'\'') {
                        value += u'\'';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += SQL.at(j++);
            }
            if (closed && wide(value)) {
                QString name;
                do
                    name = QStringLiteral("YDO_W%1").arg(next++);
                while (Params.contains(name));
                Params.insert(name, value);
                out += QLatin1Char(':') + name;
            } else {
                out += QStringView(SQL).mid(i, j - i);
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    if (out == SQL) return false;
    SQL = out;
    return true;
}

namespace {

// The failure a test asked for: armed only then, so a statement costs one
// atomic read otherwise.
struct TStatementFailure {
    QAtomicInteger<int> Armed{0};
    QMutex Lock;
    QRegularExpression Pattern;
    int Remaining = 0;
};

TStatementFailure& StatementFailure()
{
    static TStatementFailure failure;
    return failure;
}

bool TakeStatementFailure(const QString& SQL)
{
    TStatementFailure& f = StatementFailure();
    if (!f.Armed.loadAcquire()) return false;
    QMutexLocker lock(&f.Lock);
    if (f.Remaining <= 0 || !f.Pattern.match(SQL).hasMatch()) return false;
    if (--f.Remaining > 0) return false;
    f.Armed.storeRelease(0);
    return true;
}

}  // namespace

void TYDODatabase::FailMatchingStatementForTests(const QString& Pattern, int N)
{
    TStatementFailure& f = StatementFailure();
    QMutexLocker lock(&f.Lock);
    f.Pattern = QRegularExpression(Pattern, QRegularExpression::CaseInsensitiveOption);
    f.Remaining = Pattern.isEmpty() ? 0 : N;
    f.Armed.storeRelease(f.Remaining > 0 ? 1 : 0);
}

void TYDODatabase::CheckStatementTexts(const QString& Tag, const QString& SQL,
                                       const QVariantMap* Params) const
{
    if (TakeStatementFailure(SQL)) {
        LogCommand(Tag + QStringLiteral(" FAILED"), SQL, 0, -1);
        throw EYdoDatabaseError(QStringLiteral("Statement failed by the test hook"), QString(), SQL);
    }
    try {
        YDO_CheckText(QStringLiteral("the statement"), SQL);
        if (Params)
            for (auto it = Params->cbegin(); it != Params->cend(); ++it)
                if (it.value().typeId() == QMetaType::QString)
                    YDO_CheckText(QLatin1Char(':') + it.key(), it.value().toString());
    } catch (const EQuarvoError&) {
        LogCommand(Tag + QStringLiteral(" REFUSED"), SQL, 0, -1);
        throw;
    }
}
