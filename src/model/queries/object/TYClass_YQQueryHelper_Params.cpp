// The parameters of single queries: when the user must be asked, default,
// last and external values, the date macro, the typed placeholders of user
// SQL and the readable descriptions.
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/queries/object/TYQ_UserSQL.h"

#include <QDateTime>

namespace {

// Visits the conditions branch by branch and in order within each branch, skipping a branch
// without an Ands list. AssignExternalParams pairs lines with parameters by this order, so
// changing it changes which value goes where.
template <class F>
void YQForEachAnd(TYClass_YQWhere& Where, F&& Visit)
{
    for (int i = 0; i < Where.Count(); ++i)
        if (TYClass_YQAnds* ands = Where.OrAt(i)->Ands())
            for (int j = 0; j < ands->Count(); ++j)
                Visit(*ands->AndAt(j));
}

// A parameter is open while it has no final condition or its final condition still holds the ":?"
// mark. Once AssignDefaultParamValue has put a value in place of the mark, the parameter no longer
// counts as open.
bool YQIsOpenParam(const TYClass_YQAnd& And)
{
    return And.IsParam() &&
           (And.FinalCondition.isEmpty() || And.FinalCondition.contains(QLatin1String(":?")));
}

// "$%SYSDATE$" stands for today's day number inside a formula.
QString YQResolveSysDate(const QString& Value)
{
    static const QString macro = QStringLiteral("$%SYSDATE$");
    // A value without the macro goes back untouched, so a plain date or text is not evaluated as a
    // formula.
    if (!Value.contains(macro, Qt::CaseInsensitive)) return Value;
    const QDate today = QuarvoToday();
    double day = 0;
    TryEncodeDate(today.year(), today.month(), today.day(), day);
    QString formula = Value;
    // The day goes in as a whole number so the formula can calculate with it: "$%SYSDATE$-7"
    // becomes today's day number minus 7, which comes back as the date a week ago.
    formula.replace(macro, QString::number(qint64(day)), Qt::CaseInsensitive);
    double v = 0;
    // When the formula cannot be calculated, the current date and time stand in for its result,
    // and whatever else the formula held is dropped.
    if (!CalculateFormulaValue(formula, v)) {
        const QTime now = QTime::currentTime();
        double t = 0;
        TryEncodeTime(now.hour(), now.minute(), now.second(), now.msec(), t);
        v = ComposeDateTime(day, t);
    }
    return DateToDMYStr(v);
}

// The items of an IN value: a parenthesised list or a quoted value as the
// condition reader splits them, else the text split at ",".
QStringList YQSplitInValue(const QString& Value)
{
    QStringList items;
    int end = 0;
    // A read that succeeds but yields no items also falls through to the plain split. The list is
    // cleared first, because the reader may have filled part of it.
    if (ExtractParenthesizedList(Value, 0, 0, end, items) && !items.isEmpty()) return items;
    items.clear();
    QString inner = Value.trimmed();
    if (inner.startsWith(QLatin1Char('(')) && inner.endsWith(QLatin1Char(')')))
        inner = inner.mid(1, inner.size() - 2);
    for (QString item : inner.split(QLatin1Char(','))) {
        item = item.trimmed();
        // Outer quotes are removed and doubled quotes inside become single ones, so 'O''Neil'
        // yields O'Neil. The caller formats each item as a literal again, so quotes left here
        // would be quoted twice.
        if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
            item = item.mid(1, item.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        // Empty items are dropped: "(1, ,3)" yields 1 and 3.
        if (!item.isEmpty()) items.append(item);
    }
    return items;
}

TQuarvoFieldType YQPlaceholderFieldType(TYQ_PlaceholderType Type)
{
    switch (Type) {
    case yqph_Numeric: return quarft_Double;
    case yqph_Date: return quarft_Date;
    case yqph_DateTime: return quarft_TimeStamp;
    // Strings and any type without a case of its own are treated as text.
    default: return quarft_Text;
    }
}

// The bound value of a placeholder of that type: a number, a date, a time
// stamp or the text; the display is the database's literal. A number or date
// that is none raises the conversion error of the literal formatter.
void YQPlaceholderValue(TYClass_Database* Database, TYQ_PlaceholderType Type, const QString& Text,
                        QVariant& Value, QString& Display)
{
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    const TQuarvoFieldType fieldType = YQPlaceholderFieldType(Type);
    QString sqlForm;
    // Formatting comes first, so that with a database a bad number or date raises before a value
    // is built. Without a database no literal is made and Display starts as the raw text.
    if (link)
        link->YDO_FormatPortalParameter(Text, fieldType, sqlForm, Display);
    else
        Display = Text;
    switch (Type) {
    case yqph_Numeric: {
        double v = 0;
        YQ_ReadNumber(Text.trimmed(), v);
        Value = v;
        Display = sqlForm.isEmpty() ? Display : sqlForm;
        return;
    }
    case yqph_Date:
    case yqph_DateTime: {
        double v = 0;
        int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
        bool read = false;
        // Day-month-year order is tried first and its exception is caught, because TryReadDate may
        // still accept another notation. "03.01.1964" becomes 3 January 1964, as a QDate for a
        // date and as a QDateTime for a time stamp.
        try {
            v = DMYStrToDateTime(Text.trimmed());
            read = true;
        } catch (const std::exception&) {
            read = TryReadDate(Text.trimmed(), v);
        }
        if (read && TryDecodeDate(v, y, m, d)) {
            TryDecodeTime(v, h, n, s, z);
            if (Type == yqph_Date)
                Value = QDate(y, m, d);
            else
                Value = QDateTime(QDate(y, m, d), QTime(h, n, s, z));
        } else {
            // Text that neither reader accepts, or that gives no valid calendar date, is passed on
            // as text.
            Value = Text;
        }
        // The SQL literal takes precedence over the formatter's display text, since Display is
        // meant to show the statement as the database would read it.
        Display = sqlForm.isEmpty() ? Display : sqlForm;
        return;
    }
    default:
        Value = Text;
        Display = sqlForm.isEmpty() ? TYQ_SQLFragment::DefaultLiteral(Text) : sqlForm;
        return;
    }
}

// A value the literal formatter accepted, typed for its field.
QVariant YQTypedValue(const QString& Text, TQuarvoFieldType FieldType)
{
    const QString t = Text.trimmed();
    switch (FieldType) {
    case quarft_Int:
    case quarft_Double: {
        double v = 0;
        if (!YQ_ReadNumber(t, v)) return Text;
        // An integer field gets an integer only when no fraction would be lost: "12" gives 12,
        // while "12.5" stays the double 12.5.
        if (FieldType == quarft_Int && v == double(qint64(v))) return QVariant(qlonglong(v));
        return v;
    }
    case quarft_Date:
    case quarft_TimeStamp: {
        QVariant value;
        QString display;
        // The null database skips the formatting, as only the typed value is wanted here and the
        // literal has already been made by the caller.
        YQPlaceholderValue(nullptr, FieldType == quarft_Date ? yqph_Date : yqph_DateTime, t, value, display);
        return value;
    }
    default: return Text;
    }
}

}  // namespace

bool TYClass_YQQueryHelper::ParamsNeeded(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                         TYQ_ParamsSourceOptions Options)
{
    TYClass_YQQuery* owner = YQ_OwnerQuery(Query);
    // A user SQL, or a single query without an owning object query, may run without asking.
    if (Query.QueryType() == yqsqt_UserSQL || !owner) return true;
    // Stored values must go in before CheckFinalConditions, otherwise parameters they could fill
    // would still count as open and bring up the dialog.
    if (Options & ParamsSourceOption(tsqps_LastValue)) ApplyStoredParamValues(Database, Query, Options);
    const bool open = Query.Where()->CheckFinalConditions();
    // tsqps_DisableDialog suppresses the question for open parameters only; a set GetNewParams
    // still asks. The answer of the dialog decides whether the query runs, and with no handler
    // installed it does not.
    if ((open && !(Options & ParamsSourceOption(tsqps_DisableDialog))) || owner->GetNewParams) {
        const auto& ask = QuarvoUIBridge().UIOnInputQueryParams;
        return ask ? ask(Database, &Query) : false;
    }
    return true;
}

bool TYClass_YQQueryHelper::CheckSequenceParams(TYClass_Database* Database, TYClass_YQQuery& Query,
                                                TYQ_ParamsSourceOptions Options)
{
    auto ask = [&] {
        const auto& event = QuarvoUIBridge().UIOnQuerySequence;
        return event ? event(Database, &Query) : false;
    };
    if (Query.GetNewParams) {
        // The flag is cleared before asking, so the request for new values is used up by this one
        // question and a later ParamsNeeded for a single query of this object query does not ask
        // again because of it.
        Query.GetNewParams = false;
        return ask();
    }
    TYClass_YQSingleQueries* sequence = Query.Queries()->SequenceQueries();
    bool open = false;
    // The loop stops at the first query with an open parameter, since one is enough to ask.
    // Queries after it have not had their stored values applied by this call.
    for (int i = 0; sequence && i < sequence->Count() && !open; ++i) {
        TYClass_YQSingleQuery* q = sequence->QueryAt(i);
        if (q->QueryType() == yqsqt_UserSQL) continue;
        if (Options & ParamsSourceOption(tsqps_LastValue)) ApplyStoredParamValues(Database, *q, Options);
        open = q->Where()->CheckFinalConditions();
    }
    // Checked after the loop, so stored values are applied even when no dialog may appear; the run
    // then goes ahead with whatever is still open.
    if (Options & ParamsSourceOption(tsqps_DisableDialog)) return true;
    if (sequence && sequence->Count() > 0) return open ? ask() : true;
    // With no sequence queries at all, the user is always asked.
    return ask();
}

void TYClass_YQQueryHelper::ApplyStoredParamValues(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                                   TYQ_ParamsSourceOptions Options)
{
    const bool defaults = (Options & ParamsSourceOption(tsqps_DefaultValue)) != 0;
    YQForEachAnd(*Query.Where(), [&](TYClass_YQAnd& a) {
        if (!a.IsParam()) return;
        QString value;
        // Default values win when both sources are set in Options. The last value also brings back
        // the operator it was used with, and that operator is restored even when the value is
        // empty or the parameter is already filled. It has to be set before the assignment below,
        // which builds the condition from it.
        if (defaults) {
            value = a.DefaultValue();
        } else {
            value = a.LastParamValue();
            a.FinalOperator = a.LastOperator();
        }
        if (!value.isEmpty() && YQIsOpenParam(a))
            AssignDefaultParamValue(Database, a, GetParamFieldType(Database, Query, a.FieldName()), value);
    });
}

void TYClass_YQQueryHelper::AssignDefaultParamValue(TYClass_Database* Database, TYClass_YQAnd& And,
                                                    TQuarvoFieldType FieldType, const QString& Value)
{
    const QString value = YQResolveSysDate(Value);
    // An existing runtime value has priority over the one passed in. If both are empty, the
    // conditions are left as they are.
    if (And.RuntimeParam.isEmpty()) And.RuntimeParam = value;
    if (And.RuntimeParam.isEmpty()) return;
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    auto literal = [&](const QString& Item) {
        QString s;
        if (link)
            link->YDO_FormatSQLParameter(Item, FieldType, s);
        else
            s = TYQ_SQLFragment::DefaultLiteral(Item);
        return s;
    };
    QString sqlForm;
    bool list = false;
    const QString c = And.Condition();
    const QString before = c.left(c.indexOf(QLatin1String(":?"))).trimmed().toUpper();
    // The operator is taken from the final operator, then the last one, then the condition text
    // before ":?". It is needed only to tell whether the value is a list.
    QString op = (And.FinalOperator.isEmpty() ? And.LastOperator() : And.FinalOperator).trimmed().toUpper();
    if (op.isEmpty()) op = before;
    // The condition's own text supplies the opening parenthesis only when it is used itself, that
    // is without a final operator. For "IN (:?)" the items go in bare as "3, 5"; for "IN :?" or a
    // final operator "IN" they go in as "(3, 5)".
    const bool openParen = And.FinalOperator.isEmpty() && before.endsWith(QLatin1Char('('));
    if (op == QLatin1String("IN") || op == QLatin1String("NOT IN") || op.endsWith(QLatin1String(" IN")) ||
        op.endsWith(QLatin1String("IN (")) || op.endsWith(QLatin1String("IN("))) {
        list = true;
        // Each item of the list a literal of the field's type: the list is
        // the user's input, not SQL.
        QStringList items;
        for (const QString& item : YQSplitInValue(And.RuntimeParam))
            items.append(literal(item));
        sqlForm = items.join(QStringLiteral(", "));
        if (!openParen) sqlForm = QLatin1Char('(') + sqlForm + QLatin1Char(')');
    } else {
        sqlForm = literal(And.RuntimeParam);
    }
    // A final operator replaces the condition text entirely, giving for example ">= " followed by
    // the literal. Without one, the literal is handed to the condition to complete its own text.
    if (!And.FinalOperator.isEmpty())
        And.FinalCondition = And.FinalOperator + QLatin1Char(' ') + sqlForm;
    else
        And.SetFinalConditionParam(sqlForm);
    // A list has no single typed value, so FinalValue is left invalid for it and the items exist
    // only as literals in the final condition.
    And.FinalValue = list ? QVariant() : YQTypedValue(And.RuntimeParam, FieldType);
}

void TYClass_YQQueryHelper::AssignExternalParams(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                                 const QStringList& Lines)
{
    int k = 0;
    YQForEachAnd(*Query.Where(), [&](TYClass_YQAnd& a) {
        // Filled parameters use up no line. With the lines "A=5" and "B=7", the first open
        // parameter gets 5 and the next open one gets 7, whatever the names say.
        if (!YQIsOpenParam(a)) return;
        if (k < Lines.size()) {
            const QString& line = Lines[k];
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            AssignDefaultParamValue(Database, a, GetParamFieldType(Database, Query, a.FieldName()),
                                    eq >= 0 ? line.mid(eq + 1) : line);
        }
        ++k;
    });
}

void TYClass_YQQueryHelper::BuildParamsInfo(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                            TYClass_QueryParameterInfos& Infos)
{
    Infos.FreeAll();
    YQForEachAnd(*Query.Where(), [&](TYClass_YQAnd& a) {
        if (!YQIsOpenParam(a)) return;
        const TYClass_FieldDef* f = FieldDefNeeded(Database, Query, a.FieldName());
        // A parameter whose field has no definition gets no entry, so an index in Infos need not
        // match the parameter's position among the open ones.
        if (!f) return;
        TYClass_QueryParameterInfo* info = Infos.AddInfo();
        info->SetDataType(f->Field_Type());
        info->SetName(a.FieldName());
        info->SetDisplayName(f->Field_LocalizedLong());
        info->SetDefaultValue(a.DefaultValue());
        const QString c = a.Condition();
        // The operator shown is the condition text before the mark: ">= :?" gives ">=".
        info->SetFilterOperator(c.left(c.indexOf(QLatin1String(":?"))).trimmed());
    });
}

TYQ_SQLFragment TYClass_YQQueryHelper::AssignUserSQLQueryParams(TYClass_Database* Database,
                                                                const QStringList& Lines,
                                                                const QString& UserSQL)
{
    QHash<QString, QString> values;
    for (const QString& line : Lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Names are trimmed and compared in upper case, while the value keeps its spaces. Lines
        // without a name or without "=" are skipped, and for a repeated name the last line counts.
        if (eq > 0) values.insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1));
    }
    return YQ_BindPlaceholders(UserSQL, [&](const TYQ_Placeholder& p, QVariant& Value, QString& Display) {
        auto it = values.constFind(p.Name.toUpper());
        // Returning false reports that no line names this placeholder, so no value is supplied for
        // it.
        if (it == values.cend()) return false;
        YQPlaceholderValue(Database, p.Type, *it, Value, Display);
        return true;
    });
}

TYQ_SQLFragment TYClass_YQQueryHelper::FillSampleParams(TYClass_Database* Database, const QString& SQL)
{
    return YQ_BindPlaceholders(SQL, [&](const TYQ_Placeholder& p, QVariant& Value, QString& Display) {
        static const QStringList names = {
            QStringLiteral("PARAM1"), QStringLiteral("PARAM2"), QStringLiteral("PARAM3"),
            QStringLiteral("PARAM4"), QStringLiteral("PARAM5"), QStringLiteral("PARAM6"),
            QStringLiteral("PARAM7"), QStringLiteral("PARAM8"), QStringLiteral("PARAM9")};
        if (!names.contains(p.Name.toUpper())) return false;
        // Dates and time stamps share the last sample. The samples take the same path as real
        // input, so each is bound with the type of its placeholder.
        const QString sample = p.Type == yqph_String    ? QStringLiteral("TQ")
                               : p.Type == yqph_Numeric ? QStringLiteral("0")
                                                        : QStringLiteral("03.01.1964");
        YQPlaceholderValue(Database, p.Type, sample, Value, Display);
        return true;
    });
}

TQuarvoFieldType TYClass_YQQueryHelper::GetParamFieldType(TYClass_Database* Database,
                                                          const TYClass_YQSingleQuery& Query,
                                                          const QString& FieldName)
{
    bool function = false;
    const TYClass_FieldDef* f = FieldDefNeeded(Database, Query, FieldName, &function);
    // An unknown field or a field function is treated as text, so its value is formatted as a text
    // literal.
    if (!f || function) return quarft_Text;
    return f->FieldTypeType();
}

// Describing the query can change it: a parameter with a default value gets that value assigned
// for real, including its runtime value and final condition, unless it already has a runtime
// value.
QString TYClass_YQQueryHelper::GetConditionDescription(TYClass_Database* Database,
                                                       TYClass_YQSingleQuery& Query)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString text;
    TYClass_YQWhere* where = Query.Where();
    const bool andTree = Query.AndTree();
    for (int i = 0; i < where->Count(); ++i) {
        if (i > 0) text += crlf;
        // The words for joining branches and for joining conditions swap places with AndTree: 2402
        // stands between branches and 2401 inside them for an and-tree, the other way round
        // otherwise. The first branch is headed by 2400.
        text += GetResString(i == 0 ? 2400 : (andTree ? 2402 : 2401)) + crlf + crlf;
        TYClass_YQAnds* ands = where->OrAt(i)->Ands();
        for (int j = 0; ands && j < ands->Count(); ++j) {
            if (j > 0) text += QStringLiteral("    ") + GetResString(andTree ? 2401 : 2402) + crlf;
            TYClass_YQAnd& a = *ands->AndAt(j);
            QString name;
            if (const TYClass_FieldDef* f = FieldDefNeeded(Database, Query, a.FieldName()))
                name = f->Field_LocalizedLong();
            else if (a.FieldName().contains(QLatin1String(".PRJ_ID")))
                name = GetResString(2126);
            else
                name = a.FieldName();
            if (a.IsParam()) {
                if (!a.DefaultValue().isEmpty()) {
                    // A default that cannot be converted must not cost the user the whole
                    // description. The runtime value is set before the literal is formatted, so
                    // the text below still shows the default.
                    try {
                        AssignDefaultParamValue(
                            Database, a, GetParamFieldType(Database, Query, a.FieldName()), a.DefaultValue());
                    } catch (const EQuarvoError&) {
                    }
                }
                const QString c = a.Condition();
                const QString op = a.FinalOperator.isEmpty()
                                       ? c.left(c.indexOf(QLatin1String(":?"))).trimmed()
                                       : a.FinalOperator;
                text += QStringLiteral("    ") + name + QStringLiteral("   ") + op + QStringLiteral("   ") +
                        (a.RuntimeParam.isEmpty() ? QStringLiteral("---") : a.RuntimeParam);
            } else {
                text += QStringLiteral("    ") + name + QStringLiteral("  ") + a.Condition();
            }
            text += crlf;
        }
    }
    // Each branch adds at least its heading, so the dashes appear only when the query has no
    // branches.
    return text.isEmpty() ? QStringLiteral("----") : text;
}
