/*
 * Holds the SQL commands, parameters and possible entries of a publication, and turns a statement
 * with named placeholders into text plus bound values. A placeholder is a type prefix followed by
 * the parameter's extension. InputKind decides how an entered value is read, and both the check in
 * ValidInputValue and the conversion in QuarvoAssignSQLParams follow it, so a new kind has to be
 * handled in both. A parameter's field definition influences that choice and must be set before
 * either of them runs. Statement values are written into the text and have to be one of the listed
 * entries; the other kinds become bind values.
 */
#include "model/publications/TYClass_SQLParams.h"

#include "core/EQuarvoError.h"
#include "core/TVAL_Types.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

QUARVO_CLASS_IMPL(TYClass_SQLCommand)
QUARVO_ITEMS_IMPL(TYClass_SQLCommand)
QUARVO_CLASS_IMPL(TYClass_SQLCommands)
QUARVO_ITEMS_IMPL(TYClass_SQLCommands)
QUARVO_CLASS_IMPL(TYClass_SQLParamEnumerationValue)
QUARVO_ITEMS_IMPL(TYClass_SQLParamEnumerationValue)
QUARVO_CLASS_IMPL(TYClass_SQLParamEnumerationValues)
QUARVO_ITEMS_IMPL(TYClass_SQLParamEnumerationValues)
QUARVO_CLASS_IMPL(TYClass_SQLParam)
QUARVO_ITEMS_IMPL(TYClass_SQLParam)
QUARVO_CLASS_IMPL(TYClass_SQLParams)
QUARVO_ITEMS_IMPL(TYClass_SQLParams)
QUARVO_CLASS_IMPL(TYClass_SQLParamsDef)
QUARVO_ITEMS_IMPL(TYClass_SQLParamsDef)
QUARVO_CLASS_IMPL(TYClass_SQLExecute)
QUARVO_ITEMS_IMPL(TYClass_SQLExecute)
QUARVO_CLASS_IMPL(TYFrame_SQLParamValue)

namespace {

// The callers run the inherited GetCollectionClassInfo first, so these settings win over the base
// class. The address of ItemClass is stored, which is why they pass the static QClass objects.
void SetListOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass, TCollectionFrameOptions Frame)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = Frame;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

// A number with "," or "." as the decimal separator.
bool ParseNumber(const QString& Text, double& Value)
{
    QString t = Text.trimmed();
    // "1,5" and "1.5" give the same number. There is no thousands separator: "1,234" reads as
    // 1.234, and "1.234,5" becomes "1.234.5" and fails.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale keeps the result independent of the user's regional settings.
    Value = QLocale::c().toDouble(t, &ok);
    return ok && !t.isEmpty();
}

// DD.MM.YYYY with a four-digit year, optionally followed by a time
// hh:mm[:ss[(.|:)zzz]]; both parts must be valid.
bool ParseDMY(const QString& Text, bool WithTime, QDateTime& Value)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression dateTime(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.:](\\d{1,3}))?)?)?$"));
    // The pattern covers the whole trimmed text. With WithTime the time may still be missing, so
    // "5.3.2024" is accepted in both modes.
    const QRegularExpressionMatch m = (WithTime ? dateTime : date).match(Text.trimmed());
    if (!m.hasMatch()) return false;
    // The text has day, month, year, while QDate takes year, month, day. The pattern checks digits
    // only; isValid is what refuses 31.02.2024.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return false;
    QTime t(0, 0);
    if (WithTime && m.capturedLength(4) > 0) {
        // Missing seconds give an empty capture, which toInt turns into 0. The fraction is filled
        // up on the right to milliseconds: ".5" becomes "500" and ".05" becomes "050", that is 50.
        // Read without the filling, both would mean 5.
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                  m.captured(7).isEmpty() ? 0 : m.captured(7).leftJustified(3, QLatin1Char('0')).toInt());
        if (!t.isValid()) return false;
    }
    Value = QDateTime(d, t);
    return true;
}

// The value a date parameter binds: a day number, an ISO 8601 date, or
// DD.MM.YYYY with an optional time, in that order.
bool ToDateTime(const QString& Text, QDateTime& Value)
{
    // More forms are accepted here than in ValidInputValue, which takes only DD.MM.YYYY for the
    // date kinds. Numbers come first, so "2024" is a day number and not a year. "05.03.2024" has
    // two points, fails as a number and goes on to the later forms.
    double serial = 0;
    if (ParseNumber(Text, serial)) {
        // Day 0 is 30.12.1899 and the fraction is the time of day: "2,5" gives 01.01.1900 12:00.
        // Rounding to whole milliseconds absorbs the inexact binary fraction.
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        Value = base.addMSecs(qint64(qRound64(serial * 86400000.0)));
        return Value.isValid();
    }
    const QDateTime iso = QDateTime::fromString(Text.trimmed(), Qt::ISODate);
    if (iso.isValid()) {
        Value = iso;
        return true;
    }
    const QDate isoDate = QDate::fromString(Text.trimmed(), Qt::ISODate);
    if (isoDate.isValid()) {
        Value = QDateTime(isoDate, QTime(0, 0));
        return true;
    }
    return ParseDMY(Text, true, Value);
}

}  // namespace

// The prefixes are part of the statements that users write. Changing one would leave existing
// placeholders unmatched, and they would stay in the text.
QString SQLParamTypePrefix(TSQLParamType Type)
{
    switch (Type) {
    case SQLParamType_Numeric: return QStringLiteral("%NUMERICPARAM");
    case SQLParamType_String: return QStringLiteral("%STRINGPARAM");
    case SQLParamType_Date: return QStringLiteral("%DATEPARAM");
    case SQLParamType_DateTime: return QStringLiteral("%DATETIMEPARAM");
    case SQLParamType_Replace: return QStringLiteral("%REPLACEPARAM");
    }
    return QString();
}

QString SQLProviderTypeDisplayName(TYDO_ProviderType Type)
{
    // The array is indexed by the enum value, so its order must follow TYDO_ProviderType, and a
    // new provider needs an entry here before the count grows.
    static const char* const names[] = {"Unknown",       "Microsoft Access", "Microsoft SQL-Server",
                                        "Oracle Server", "PostgreSQL",       "MySQL Server",
                                        "SQLite",        "Firebird"};
    if (Type == ProviderType_Unknown) return GetResString(2381);
    // A value at or beyond the count gives an empty name instead of a read past the array.
    return int(Type) < YDO_ProviderTypeCount ? QString::fromLatin1(names[Type]) : QString();
}

QVariantMap TQuarvoBoundSQL::Params() const
{
    // The bind names are numbered uniquely, so no entry overwrites another. The map sorts by name,
    // with QSP10 before QSP2; code that needs the order of insertion has to use Binds.
    QVariantMap map;
    for (const auto& bind : Binds)
        map.insert(bind.first, bind.second);
    return map;
}

// ---- Commands --------------------------------------------------------------------------

void TYClass_SQLCommand::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SQLCommand::GetUserClassName() const
{
    return SQLProviderTypeDisplayName(ProviderType());
}

bool TYClass_SQLCommand::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // A command outside a command list has nothing to collide with and is valid.
    const auto* set = QuarvoCast<TYClass_SQLCommands>(ParentQuarvo);
    if (!set) return true;
    for (int i = 0; i < set->Count(); ++i) {
        const TYClass_SQLCommand* other = set->Command(i);
        // FindCommand returns the first command of a provider, so a second one for the same
        // provider could not be reached. The rule also covers ProviderType_Unknown: a list may
        // hold one general command.
        if (other && other != this && other->ProviderType() == ProviderType()) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorNumber = 2654;
            ValidInfo.ErrorMessage = GetResString(2654);
            return false;
        }
    }
    return true;
}

void TYClass_SQLCommands::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SQLCommands::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetListOptions(CollectionOptions, TYClass_SQLCommand::QClass, tcfb_hideworkbutton);
}

QString TYClass_SQLCommands::GetUserClassName() const
{
    return GetResString(2312);
}

TYClass_SQLCommand* TYClass_SQLCommands::AddCommand(TYDO_ProviderType Type, const QString& SQL)
{
    // Adding does not check for a second command of the same provider; that is left to
    // ClassIsValid.
    auto* command = AddClassToCollection<TYClass_SQLCommand>();
    command->SetProviderType(Type);
    command->SetSQL(SQL);
    return command;
}

TYClass_SQLCommand* TYClass_SQLCommands::FindCommand(TYDO_ProviderType Type) const
{
    // Looks for an exact match and falls back on the general command. With a general command and
    // one for Oracle, a request for Oracle returns the second and a request for SQLite the first.
    // Without a general command the SQLite request returns null, which the caller must handle.
    TYClass_SQLCommand* all = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TYClass_SQLCommand* command = Command(i);
        if (!command) continue;
        if (command->ProviderType() == Type) return command;
        // The search goes on after the general command is noted, because an exact match may still
        // follow it.
        if (!all && command->ProviderType() == ProviderType_Unknown) all = command;
    }
    return all;
}

// ---- Possible entries ----------------------------------------------------------------

void TYClass_SQLParamEnumerationValue::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SQLParamEnumerationValue::DisplayText() const
{
    return DisplayLocalizeStrings()->GetUIString();
}

QString TYClass_SQLParamEnumerationValue::GetUserClassName() const
{
    return Value() + QStringLiteral(" : ") + DisplayText();
}

void TYClass_SQLParamEnumerationValues::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SQLParamEnumerationValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetListOptions(CollectionOptions, TYClass_SQLParamEnumerationValue::QClass, tcfb_allbuttons);
}

QString TYClass_SQLParamEnumerationValues::GetUserClassName() const
{
    return GetResString(4228);
}

TYClass_SQLParamEnumerationValue* TYClass_SQLParamEnumerationValues::AddEntry(const QString& Value,
                                                                              const QString& DisplayText)
{
    auto* entry = AddClassToCollection<TYClass_SQLParamEnumerationValue>();
    entry->SetValue(Value);
    entry->DisplayLocalizeStrings()->SetUIString(DisplayText);
    return entry;
}

bool TYClass_SQLParamEnumerationValues::HasValue(const QString& Value) const
{
    // The comparison is exact and concerns the stored value, not the display text: for an entry
    // "ASC" shown as "up", neither "asc" nor "up" matches. An empty list contains no value, so a
    // statement parameter without entries cannot be filled.
    for (int i = 0; i < Count(); ++i)
        if (Entry(i) && Entry(i)->Value() == Value) return true;
    return false;
}

// ---- Parameters ----------------------------------------------------------------------

void TYClass_SQLParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SQLParam::InitRuntime()
{
    inherited::InitRuntime();
    // The input belongs to one run, so setting up the runtime state drops what was entered before.
    InputValue.clear();
}

QString TYClass_SQLParam::GetUserClassName() const
{
    return ParamName() + QStringLiteral(" : ") + QuarvoFieldName();
}

QString TYClass_SQLParam::ParamName() const
{
    // A string parameter with the extension NAME gives %STRINGPARAMNAME, the exact text that is
    // searched for in the statement.
    return SQLParamTypePrefix(ParamType()) + ParamExt();
}

QString TYClass_SQLParam::LocalizeHintText() const
{
    return HintTextLocalizeStrings()->GetLocalizeString(BuildLocalizeUIString, ystr_automatic);
}

void TYClass_SQLParam::SetInputFieldDef(QuarvoPtr<TYClass_FieldDef> Def)
{
    // The parameter takes over the definition. Setting null makes InputKind go by the parameter
    // type again.
    FInputFieldDef = std::move(Def);
}

TSQLParamInputKind TYClass_SQLParam::InputKind() const
{
    // A replace parameter without a field of its own is statement text.
    if (ParamType() == SQLParamType_Replace && QuarvoFieldName().isEmpty()) return sqlpik_Statement;
    // The field's type goes before the declared parameter type: a string parameter on a field of
    // type N is checked and bound as a number. A replace parameter that has such a definition is
    // bound as well, and not written into the statement.
    if (FInputFieldDef) {
        const QChar type = FInputFieldDef->Field_TypeC();
        if (type == QLatin1Char('N') || type == QLatin1Char('I') || type == QLatin1Char('F'))
            return sqlpik_Number;
        if (type == QLatin1Char('D')) return sqlpik_Date;
        if (type == QLatin1Char('S')) return sqlpik_DateTime;
        return sqlpik_Text;
    }
    // Reached without a field definition. A replace parameter that names a field but has no
    // definition set ends up here and is still statement text.
    switch (ParamType()) {
    case SQLParamType_Numeric: return sqlpik_Number;
    case SQLParamType_Date: return sqlpik_Date;
    case SQLParamType_DateTime: return sqlpik_DateTime;
    case SQLParamType_Replace: return sqlpik_Statement;
    case SQLParamType_String: break;
    }
    return sqlpik_Text;
}

bool TYClass_SQLParam::ValidInputValue(TTY_ValidInfo& ValidInfo)
{
    // The hint comes first in every message, so the user can see which of several parameters is
    // meant.
    const QString lead = LocalizeHintText() + QStringLiteral("\r\n\r\n");
    // Returns false so that a check can fill in the error and leave in one statement. InvalidClass
    // points at this parameter for the caller.
    const auto fail = [&](qint32 Number, const QString& Reason) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = Number;
        ValidInfo.ErrorMessage = lead + Reason;
        return false;
    };
    if (InputValue.isEmpty()) return fail(4579, GetResString(4579));
    QDateTime when;
    double number = 0;
    // The parsed values are thrown away, as only the form is tested here. InputValue stays text
    // and is parsed again when the statement is filled.
    switch (InputKind()) {
    case sqlpik_Number:
        if (!ParseNumber(InputValue, number)) return fail(5109, GetResString(5109));
        break;
    case sqlpik_Date:
        // A pure date must not carry a time: "05.03.2024 10:00" fails here and passes in the
        // date-time case.
        if (!ParseDMY(InputValue, false, when)) return fail(1645, GetResStringFmt(1645, {InputValue}));
        break;
    case sqlpik_DateTime:
        if (!ParseDMY(InputValue, true, when)) return fail(1645, GetResStringFmt(1645, {InputValue}));
        break;
    case sqlpik_Statement:
        // The value becomes statement text: only one of the entries the
        // administrator wrote is allowed.
        if (!EnumerationValues()->HasValue(InputValue)) return fail(5109, GetResString(5109));
        break;
    case sqlpik_Text: break;
    }
    // Entries form a closed list for the other kinds too. They are compared as text, so "1,0" does
    // not match an entry "1.0". A match ends the check, and the field's dictionary is not asked.
    if (EnumerationValues()->Count() > 0) {
        if (!EnumerationValues()->HasValue(InputValue)) return fail(5109, GetResString(5109));
        return true;
    }
    if (FInputFieldDef && FInputFieldDef->DictionaryInputType() != TV_NoDict) {
        // The hint is placed in the message before the call and added afterwards if the dictionary
        // check replaced the text, so it appears once either way.
        ValidInfo.ErrorMessage = lead;
        QString edit;
        FInputFieldDef->DictionaryContentValidate(InputValue, false, edit, ValidInfo);
        // IsValid is not reset in this method, so the caller has to pass it in as true.
        if (!ValidInfo.IsValid) {
            ValidInfo.InvalidClass = this;
            if (!ValidInfo.ErrorMessage.startsWith(lead)) ValidInfo.ErrorMessage.prepend(lead);
            return false;
        }
    }
    return true;
}

void TYClass_SQLParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SQLParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetListOptions(CollectionOptions, TYClass_SQLParam::QClass, tcfb_allbuttons);
}

QString TYClass_SQLParams::GetUserClassName() const
{
    return GetResString(5911);
}

TYClass_SQLParam* TYClass_SQLParams::AddParam(TSQLParamType Type, const QString& Ext, const QString& Default)
{
    auto* param = AddClassToCollection<TYClass_SQLParam>();
    param->SetParamType(Type);
    param->SetParamExt(Ext);
    param->SetDefaultValue(Default);
    return param;
}

void TYClass_SQLParamsDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_SQLParamsDef::ValidateSQLParams(TTY_ValidInfo& ValidInfo)
{
    TYClass_SQLParams* params = SQLParams();
    for (int i = 0; i < params->Count(); ++i) {
        TYClass_SQLParam* p = params->Param(i);
        // Parameters that are not defined are skipped, as they are when the statement is filled.
        // The loop stops at the first bad value, so ValidInfo describes that one.
        if (p && p->IsDefined() && !p->ValidInputValue(ValidInfo)) return false;
    }
    return true;
}

bool TYClass_SQLParamsDef::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // Entered values matter only within a run. Without a run method among the parents the set
    // belongs to a stored configuration and is valid, even with empty values. The cast relies on
    // GetParentClass returning an object of the requested class or null.
    auto* method = static_cast<TYClass_PublicationMethodUserConfig*>(
        GetParentClass(TYClass_PublicationMethodUserConfig::QClass));
    return method ? method->ClassIsValid(this, ValidInfo) : true;
}

void TYClass_SQLExecute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_YQTables* TYClass_SQLExecute::GetTableNames() const
{
    return TableNames();
}

// ---- Filling in the values -----------------------------------------------------------

TQuarvoBoundSQL QuarvoAssignSQLParams(const QString& Text, const QList<TYClass_SQLParamsDef*>& Sets)
{
    TQuarvoBoundSQL result;
    result.Text = Text;
    // The counter runs on across sets, parameters and occurrences, which keeps every bind name in
    // the statement unique.
    int marker = 0;
    // The order of the sets counts: a placeholder filled from an earlier set is gone from the
    // text, and a parameter of the same name in a later set finds nothing.
    for (TYClass_SQLParamsDef* set : Sets) {
        if (!set) continue;
        TYClass_SQLParams* params = set->GetSQLParams();
        for (int i = 0; i < params->Count(); ++i) {
            TYClass_SQLParam* p = params->Param(i);
            if (!p || !p->IsDefined()) continue;
            const QString name = p->ParamName();
            // This test comes before the value is read, so an empty or malformed value of a
            // parameter that the statement does not use raises no error.
            if (!result.Text.contains(name, Qt::CaseInsensitive)) continue;
            QVariant value;
            const TSQLParamInputKind kind = p->InputKind();
            switch (kind) {
            case sqlpik_Statement:
                // Checked again at the point of use, because this value becomes part of the
                // statement itself and is not bound.
                if (!p->EnumerationValues()->HasValue(p->InputValue)) throw EQuarvoError::CreateRes(5109);
                break;
            case sqlpik_Number: {
                double number = 0;
                if (!ParseNumber(p->InputValue, number)) throw EQuarvoError::CreateRes(5109);
                value = number;
                break;
            }
            case sqlpik_Date:
            case sqlpik_DateTime: {
                QDateTime when;
                if (!ToDateTime(p->InputValue, when)) throw EQuarvoError::CreateResFmt(1645, {p->InputValue});
                // The date kind drops a time of day that the text or the day number may have
                // carried.
                value = kind == sqlpik_Date ? QVariant(when.date()) : QVariant(when);
                break;
            }
            case sqlpik_Text: value = p->InputValue; break;
            }
            qsizetype from = 0;
            // Each occurrence gets a bind of its own with the same value: "A = %STRINGPARAMX OR B
            // = %STRINGPARAMX" becomes "A = :QSP1 OR B = :QSP2". The statement therefore does not
            // depend on a driver accepting one name twice.
            for (;;) {
                const qsizetype at = result.Text.indexOf(name, from, Qt::CaseInsensitive);
                if (at < 0) break;
                QString replacement;
                if (kind == sqlpik_Statement) {
                    replacement = p->InputValue;
                } else {
                    const QString bind = QStringLiteral("QSP") + QString::number(++marker);
                    replacement = QLatin1Char(':') + bind;
                    result.Binds.append({bind, value});
                }
                result.Text.replace(at, name.size(), replacement);
                // Searching goes on behind the inserted text. An entry that contained the
                // parameter's own name would otherwise be replaced again without end.
                from = at + replacement.size();
            }
        }
    }
    return result;
}
