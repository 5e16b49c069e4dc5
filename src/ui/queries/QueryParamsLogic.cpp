/*
 * Turns the conditions of a query into rows for a parameter form, checks and converts what was
 * entered, and stores the result in the conditions. BuildQueryParamRows comes first,
 * ComputeQueryParamRow works on one row and its input, and WriteQueryParamRow takes the outcome.
 * Computing does not change the condition, so a caller can check all rows before writing any. Rows
 * point into the query, which must therefore outlive them. Numbers with a unit are shown in the
 * chosen unit system and computed back to the basic unit, so building and computing need the same
 * one.
 */
#include "ui/queries/QueryParamsLogic.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <cmath>

namespace {

// For "> :?" this gives ">". A condition without the marker is returned whole, only trimmed.
QString OperatorBeforeMarker(const TYClass_YQAnd& And)
{
    const QString c = And.Condition();
    const qsizetype marker = c.indexOf(QLatin1String(":?"));
    return (marker >= 0 ? c.left(marker) : c).trimmed();
}

QString Literal(TYClass_Database* Database, const QString& Value, TQuarvoFieldType Type)
{
    TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    QString s;
    if (link)
        link->YDO_FormatSQLParameter(Value, Type, s);
    else
        s = TYQ_SQLFragment::DefaultLiteral(
            Type == quarft_Int || Type == quarft_Double ? QVariant(Value.toDouble()) : QVariant(Value));
    return s;
}

// A number as the parser reads it (point or comma), else its message.
double ReadNumberOrRaise(const QString& Text)
{
    double v = 0;
    // The message quotes the text as typed, not the trimmed form.
    if (!YQ_ReadNumber(Text.trimmed(), v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
    return v;
}

QVariant TypedNumber(double Value, TQuarvoFieldType Type)
{
    // Only a whole value of an integer field becomes an integer: 5.0 turns into 5, while 5.5 stays
    // a double. The bound lies just below 2^53, up to which a double holds every whole number
    // exactly.
    if (Type == quarft_Int && Value == std::floor(Value) && std::fabs(Value) < 9.0e15)
        return QVariant(qlonglong(Value));
    return Value;
}

// Leaves by an exception in every case. The added line names the field and the operator, and
// ErrorText later puts it below the main message.
[[noreturn]] void RaiseOperator(const TYClass_YQAnd& And, const QString& Operator)
{
    EQuarvoError e = EQuarvoError::CreateRes(6927);
    e.AddError(And.FieldName() + QLatin1Char(' ') + Operator);
    throw e;
}

}  // namespace

QString ErrorText(const EQuarvoError& E)
{
    QStringList lines{E.Message()};
    lines << E.Errors();
    return lines.join(QLatin1Char('\n'));
}

// Built once and returned by reference, which stays valid. ComputeQueryParamRow does not consult
// this list; it asks YQ_IsAllowedFinalOperator.
const QStringList& QueryParamOperators()
{
    static const QStringList list = {
        QStringLiteral("="),  QStringLiteral("<>"),    QStringLiteral("<"),    QStringLiteral("<="),
        QStringLiteral(">"),  QStringLiteral(">="),    QStringLiteral("LIKE"), QStringLiteral("NOT LIKE"),
        QStringLiteral("IN"), QStringLiteral("NOT IN")};
    return list;
}

// Reads the text character by character, with or without outer brackets. ('A,B', C, 'O''Neil')
// gives the three items A,B and C and O'Neil. An empty place between commas is dropped, but ''
// counts as an item. On false, Items may hold what was read so far and must not be used.
bool SplitQueryInList(const QString& Text, QStringList& Items)
{
    Items.clear();
    QString t = Text.trimmed();
    if (t.startsWith(QLatin1Char('('))) {
        // An opening bracket needs its closing one. "()" passes here and fails at the end, because
        // it holds no item.
        if (!t.endsWith(QLatin1Char(')'))) return false;
        t = t.mid(1, t.size() - 2);
    }
    QString item;
    bool quoted = false;  // inside a quoted item
    bool wasQuoted = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (quoted) {
            if (c == QLatin1Char('\'')) {
                // Two quotes in a row stand for one inside the item; the second is skipped so that
                // it does not end the quoting.
                if (i + 1 < t.size() && t[i + 1] == QLatin1Char('\'')) {
                    item += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item += c;
            }
            continue;
        }
        if (c == QLatin1Char('\'')) {
            // A quote may only open an item. O'Neil without outer quotes and 'A' 'B' without a
            // comma are refused.
            if (wasQuoted || !item.trimmed().isEmpty()) return false;
            item.clear();
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            // Blanks inside quotes belong to the value, those around an unquoted item do not.
            const QString v = wasQuoted ? item : item.trimmed();
            if (!v.isEmpty() || wasQuoted) Items.append(v);
            item.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            return false;
        } else if (wasQuoted) {
            // After the closing quote only blanks may follow until the comma, so 'A'B is refused.
            if (!c.isSpace()) return false;
        } else {
            item += c;
        }
    }
    if (quoted) return false;
    // The last item has no comma behind it and is added here by the same rule as in the loop.
    const QString v = wasQuoted ? item : item.trimmed();
    if (!v.isEmpty() || wasQuoted) Items.append(v);
    return !Items.isEmpty();
}

// Gives one label per branch, a joiner between two conditions of it and one row per condition. Two
// branches with two and one conditions make six rows: two labels, one joiner and three conditions.
// It also touches the query, since the default of a parameter is put into its RuntimeParam.
std::vector<TQueryParamRow> BuildQueryParamRows(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                                TYClass_YQQueryHelper& Helper, const QString& UnitSystem)
{
    std::vector<TQueryParamRow> rows;
    TYClass_YQWhere* where = Query.Where();
    const bool andTree = Query.AndTree();
    for (int i = 0; where && i < where->Count(); ++i) {
        TQueryParamRow branch;
        branch.Kind = qprk_BranchLabel;
        // The first branch has a label of its own. In an AND tree the two joining words change
        // places: the one used between branches otherwise then stands between conditions, and the
        // reverse.
        branch.Label = GetResString(i == 0 ? 2400 : (andTree ? 2402 : 2401));
        rows.push_back(branch);
        TYClass_YQAnds* ands = where->OrAt(i)->Ands();
        for (int j = 0; ands && j < ands->Count(); ++j) {
            if (j > 0) {
                TQueryParamRow joiner;
                joiner.Kind = qprk_Joiner;
                joiner.Label = GetResString(andTree ? 2401 : 2402);
                rows.push_back(joiner);
            }
            TYClass_YQAnd& a = *ands->AndAt(j);
            TQueryParamRow row;
            row.Condition = &a;
            const TYClass_FieldDef* f = nullptr;
            // A field that cannot be found must not keep the form from opening. The row then shows
            // the field name and has no unit or dictionary.
            try {
                f = Helper.FieldDefNeeded(Database, Query, a.FieldName());
            } catch (const std::exception&) {
                f = nullptr;
            }
            QString label;
            if (f) {
                row.Field = f;
                row.FieldType = f->FieldTypeType();
                const QString type = f->Field_Type();
                // Only the first letter of the type counts, in upper case; a field without a type
                // is treated as "C".
                row.TypeLetter = type.isEmpty() ? QLatin1Char('C') : type.at(0).toUpper();
                label = f->Field_LocalizedLong();
                if (label.isEmpty()) label = f->Field_Name();
                if (row.FieldType == quarft_Double && f->HasUnit()) {
                    // Set even if the unit has no symbol to show, because the value is converted
                    // all the same.
                    row.ConvertUnit = true;
                    const QString symbol = f->GetUnitSymbol(FieldUnitSystemUnit, UnitSystem);
                    if (!symbol.isEmpty()) label += QStringLiteral(" [") + symbol + QLatin1Char(']');
                }
                row.DictDescriptor = f->Field_Dic();
                if (!row.DictDescriptor.isEmpty() && Database) {
                    try {
                        row.Dictionary = dynamic_cast<IQuarvoDictionary*>(
                            DICTIONARY_LoadDictionary(*Database, row.DictDescriptor, 0));
                    } catch (const std::exception&) {
                        row.Dictionary = nullptr;
                    }
                    row.DictInputType = row.Dictionary ? f->DictionaryInputType() : TV_NoDict;
                    // Keeps the two fields in step: a row has a dictionary exactly when its input
                    // type is not TV_NoDict.
                    if (row.DictInputType == TV_NoDict) row.Dictionary = nullptr;
                }
            } else {
                label = a.FieldName().contains(QLatin1String(".PRJ_ID")) ? GetResString(2126) : a.FieldName();
            }
            if (a.IsParam()) {
                row.Kind = qprk_Param;
                row.Required = a.ParamRequired();
                row.Colour = row.Required ? qpc_Red : qpc_Blue;
                row.Label = label + QStringLiteral("  ");
                try {
                    Helper.AssignDefaultParamValue(Database, a, row.FieldType, a.DefaultValue());
                } catch (const std::exception&) {
                    // A default that is no value of the field starts the row
                    // as typed; OK checks it.
                    if (a.RuntimeParam.isEmpty()) a.RuntimeParam = a.DefaultValue();
                }
                // Read after the default has been assigned, so a parameter without an earlier
                // value starts with its default.
                QString value = a.RuntimeParam;
                if (row.ConvertUnit && !value.isEmpty()) {
                    double v = 0;
                    // The value is kept in the basic unit and converted for display. A text that
                    // is not a single number is shown unchanged.
                    if (YQ_ReadNumber(value.trimmed(), v))
                        value = FloatToStrGeneralPoint(
                            row.Field->UnitConvertFromBasic(FieldUnitSystemUnit, UnitSystem, v));
                }
                row.InitialValue = value;
                row.Interval = a.AddDistanceValue();
                row.IntervalWidth = a.DistanceValue();
                // An interval row is fixed to "=". Otherwise an operator chosen earlier goes
                // before the one written in the condition; it is trimmed because a computed LIKE
                // carries a trailing blank.
                row.InitialOperator = row.Interval ? QStringLiteral("=")
                                                   : (a.FinalOperator.isEmpty() ? OperatorBeforeMarker(a)
                                                                                : a.FinalOperator.trimmed());
            } else {
                row.Kind = qprk_Fixed;
                row.Label = label + QStringLiteral("  ") + a.Condition();
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// Reports wrong input through Error, not by an exception. Ok has to be looked at first, since on
// an error Value may already be filled. FocusOperator tells the form that the operator is at fault
// and not the value.
TQueryParamOutcome ComputeQueryParamRow(TYClass_Database* Database, const TQueryParamRow& Row,
                                        const TQueryParamInput& Input, const QString& UnitSystem)
{
    TQueryParamOutcome out;
    if (Row.Kind != qprk_Param || !Row.Condition) {
        // Labels, joiners and fixed conditions have nothing to enter and count as correct.
        out.Ok = true;
        return out;
    }
    const TYClass_YQAnd& a = *Row.Condition;
    QString op = Row.Interval ? QStringLiteral("=") : Input.Operator.trimmed();
    const bool isDate = Row.TypeLetter == QLatin1Char('D');
    const bool isDateTime = Row.TypeLetter == QLatin1Char('S');
    // Which part of the input counts depends on the type letter: for "D" and "S" the text is
    // ignored and an invalid date means empty.
    const bool emptyValue = isDate       ? !Input.Date.isValid()
                            : isDateTime ? !Input.DateTime.isValid()
                                         : Input.Text.trimmed().isEmpty();
    if (Row.Required && op.isEmpty()) {
        out.Error = GetResString(7992);
        out.FocusOperator = true;
        return out;
    }
    if (Row.Required && emptyValue) {
        out.Error = GetResString(7993);
        return out;
    }
    // Only an optional row gets here without an operator; it falls back on the one in the
    // condition.
    if (op.isEmpty()) op = OperatorBeforeMarker(a);
    try {
        // Raised and caught on the spot, so that the message has the same form as elsewhere while
        // the focus can be set to the operator.
        if (!YQ_IsAllowedFinalOperator(op)) RaiseOperator(a, op);
    } catch (const EQuarvoError& e) {
        out.Error = ErrorText(e);
        out.FocusOperator = true;
        return out;
    }
    // Extra blanks and case do not matter for the comparison: "not   in" is recognised as NOT IN.
    const QString upper = op.simplified().toUpper();
    const bool list = upper == QLatin1String("IN") || upper == QLatin1String("NOT IN");
    const bool like = upper == QLatin1String("LIKE") || upper == QLatin1String("NOT LIKE");
    // LIKE needs a blank before its literal, as the two are simply joined later. "=" does without,
    // and IN is followed by a bracket.
    out.Operator = like ? op.simplified() + QLatin1Char(' ') : op.simplified();
    out.IntervalWidth = Input.IntervalWidth;
    if (emptyValue) {
        // An optional row left empty: the operator alone, which the where
        // clause leaves out.
        out.Ok = true;
        // Value, Typed and RuntimeValue stay empty, so writing this outcome clears what an earlier
        // run had stored.
        out.Final = out.Operator;
        return out;
    }
    try {
        QString sql;
        if (isDate || isDateTime) {
            double d = 0;
            if (isDate) {
                // The parts come from a date already found valid above.
                TryEncodeDate(Input.Date.year(), Input.Date.month(), Input.Date.day(), d);
                out.Value = DateToDMYStr(d);
                out.Typed = Input.Date;
            } else {
                const QDate date = Input.DateTime.date();
                const QTime time = Input.DateTime.time();
                double t = 0;
                TryEncodeDate(date.year(), date.month(), date.day(), d);
                TryEncodeTime(time.hour(), time.minute(), time.second(), time.msec(), t);
                out.Value = DateTimeToDMYStrMs(ComposeDateTime(d, t));
                out.Typed = Input.DateTime;
            }
            sql = Literal(Database, out.Value, isDate ? quarft_Date : quarft_TimeStamp);
            // Lists and patterns are not offered for dates; the exception ends in the catch below
            // and becomes the error text.
            if (list || like) RaiseOperator(a, op);
        } else if (Row.TypeLetter == QLatin1Char('N') && !like) {
            auto number = [&](const QString& Text) {
                double v = ReadNumberOrRaise(Text);
                if (Row.ConvertUnit) v = Row.Field->UnitConvertToBasic(FieldUnitSystemUnit, UnitSystem, v);
                return v;
            };
            if (list) {
                QStringList items;
                // A list that cannot be split is handed to the number reader for its message.
                // Within a list the comma separates, so "3,5" means 3 and 5, and a fraction needs
                // the point.
                if (!SplitQueryInList(Input.Text, items)) ReadNumberOrRaise(Input.Text);
                QStringList values, literals;
                for (const QString& item : items) {
                    const QString v = FloatToStrGeneralPoint(number(item));
                    values << v;
                    literals << Literal(Database, v, quarft_Double);
                }
                // Rebuilt from the converted numbers: without a unit "1.5,2" becomes "(1.5, 2)".
                out.Value = QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
                sql = QLatin1Char('(') + literals.join(QStringLiteral(", ")) + QLatin1Char(')');
            } else {
                const double v = number(Input.Text);
                out.Value = FloatToStrGeneralPoint(v);
                out.Typed = TypedNumber(v, Row.FieldType);
                sql = Literal(Database, out.Value, quarft_Double);
            }
        } else {
            QString text = Input.Text;
            if (list) {
                QStringList items;
                if (!SplitQueryInList(text, items)) {
                    EQuarvoError e = EQuarvoError::CreateRes(6927);
                    e.AddError(a.FieldName() + QLatin1Char(' ') + op + QLatin1Char(' ') + text);
                    throw e;
                }
                QStringList literals;
                for (const QString& item : items)
                    literals << Literal(Database, item, quarft_Text);
                out.Value = text.trimmed();
                sql = QLatin1Char('(') + literals.join(QStringLiteral(", ")) + QLatin1Char(')');
            } else {
                // A long text of the field's dictionary stands for its code.
                if (Row.Dictionary &&
                    (Row.DictInputType == TVQK_Single || Row.DictInputType == TVQK_SingleNorm ||
                     Row.DictInputType == TVKK_NoEditC)) {
                    TDictionaryLongItems longs;
                    Row.Dictionary->GetDefaultLongs(longs, 0, 0, TDictionaryQueryRestriction());
                    // The text must match exactly. If a dictionary has the code G with the long
                    // text Gravel, entering Gravel searches for G. A text without a match stays as
                    // it is, so a code can be entered directly.
                    for (const auto& item : longs)
                        if (item.Code && item.Text == text) {
                            text = item.Code->Code();
                            break;
                        }
                }
                out.Value = text;
                out.Typed = text;
                sql = Literal(Database, text, quarft_Text);
            }
        }
        if (!list)
            out.RuntimeValue = out.Value;
        else
            out.RuntimeValue = Input.Text.trimmed();
        // Operator and literal are joined without a blank, which is why LIKE brings its own.
        out.Final = out.Operator + sql;
        out.Ok = true;
    } catch (const EQuarvoError& e) {
        out.Error = ErrorText(e);
    } catch (const std::exception& e) {
        out.Error = QString::fromUtf8(e.what());
    }
    return out;
}

// Does not look at Ok, so the caller must pass only outcomes that succeeded. The condition gets
// the value as text, as typed value and as finished SQL, which belong together and have to be
// replaced together.
void WriteQueryParamRow(const TQueryParamRow& Row, const TQueryParamOutcome& Outcome)
{
    if (Row.Kind != qprk_Param || !Row.Condition) return;
    TYClass_YQAnd& a = *Row.Condition;
    a.SetLastParamValue(Outcome.Value);
    a.SetFinalOperatorParam(Outcome.Operator);
    a.RuntimeParam = Outcome.RuntimeValue;
    a.FinalCondition = Outcome.Final;
    a.FinalValue = Outcome.Typed;
    // Other rows have no width to enter, so their stored one is left alone.
    if (Row.Interval) a.SetDistanceValue(Outcome.IntervalWidth);
}
