// The text helpers of the connection: table names with the program's prefix
// and the schema owner, SQL literals of the system and its wildcards.
#include "data/database/TYDODatabase.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QRegularExpression>

namespace {

// Table, field and owner names come from settings, paths and descriptors and
// cannot be bound, so they are checked against the plain identifier form
// before they reach SQL text ("$" and "%" appear in stored descriptors).
bool IsPlainIdentifier(const QString& Name)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z_$%][A-Za-z0-9_$%]*$"));
    return form.match(Name).hasMatch();
}

void CheckIdentifier(const QString& Name)
{
    if (!IsPlainIdentifier(Name))
        throw EYdoInternalError(YDO_IE_InvalidIdentifier, QLatin1Char('"') + Name + QLatin1Char('"'));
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
    CheckIdentifier(Name);
}

QString TYDODatabase::YDO_GetPrefixTabName(const QString& TableName) const
{
    CheckIdentifier(TableName);
    return QStringLiteral("QUARVO_") + TableName;
}

QString TYDODatabase::YDO_GetSchemaPrefixTabName(const QString& TableName) const
{
    return GetDBOwner() + YDO_GetPrefixTabName(TableName);
}

QString TYDODatabase::GetDBOwner() const
{
    const QString schema = Settings()->Schema().trimmed();
    if (schema.isEmpty()) return {};
    CheckIdentifier(schema);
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
