#include "foundation/helpers/Quarvo_Macros.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include "core/QuarvoAsciiText.h"

namespace {

const QChar kDollar = QLatin1Char('$');
const QChar kQuote = QLatin1Char('\'');

qsizetype IndexOfAscii(const QString& Text, QLatin1StringView Keyword, qsizetype From = 0)
{
    return AsciiUpper(Text).indexOf(Keyword, From);
}

QString ReplaceAllAscii(const QString& Text, QLatin1StringView Keyword, const QString& Replacement)
{
    QString result;
    qsizetype last = 0;
    const QString upper = AsciiUpper(Text);
    for (qsizetype at = upper.indexOf(Keyword); at >= 0; at = upper.indexOf(Keyword, last)) {
        result += Text.mid(last, at - last) + Replacement;
        last = at + Keyword.size();
    }
    return result + Text.mid(last);
}

QString QuotedSQLText(const QString& Value)
{
    QString doubled = Value;
    doubled.replace(kQuote, QStringLiteral("''"));
    return kQuote + doubled + kQuote;
}

// A number text for SQL: trimmed, "," read as ".", and nothing but a number.
QString SQLNumberText(const QString& Value)
{
    const QString text = ReplaceChar(Trim(Value), QLatin1Char(','), QLatin1Char('.'));
    double number = 0;
    if (!TryPointTextToDouble(text, number))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Value));
    return text;
}

// Items of a text cut at "," (trimmed, empty items skipped), appended.
void AppendCommaItems(const QString& Text, QStringList& List, const QString& Prefix = QString())
{
    QStringList items;
    SplitText(Text, QLatin1Char(','), items, true, true);
    for (const QString& item : items)
        List.append(Prefix + item);
}

}  // namespace

// ---- Macros ----------------------------------------------------------------------

void ExtractDollarMacros(const QString& Text, QStringList& List, QStringList* TableList, bool ParseConditions,
                         bool WithDollars, bool PlainNames)
{
    List.clear();
    QString work = Text;
    for (qsizetype open = work.indexOf(kDollar); open >= 0; open = work.indexOf(kDollar)) {
        const qsizetype close = work.indexOf(kDollar, open + 1);
        if (close < 0) break;
        const QString macro = work.mid(open, close - open + 1);
        QString name;
        bool isSystem = false;
        if (ParseConditions) {
            QString leading, condition, param, trailing;
            ParseCondMacro(macro, name, leading, isSystem, condition, param, trailing);
        } else {
            name = macro.mid(1, macro.size() - 2);
        }
        if (!name.isEmpty()) {
            QString entry;
            const qsizetype dot = name.indexOf(QLatin1Char('.'));
            if (isSystem) {
                entry = QLatin1Char('%') + name;
            } else if (PlainNames || dot < 0 || IndexOfAscii(name, QLatin1StringView("%LCVALUE")) >= 0) {
                entry = name;
            } else {
                entry = name.mid(dot + 1);
                if (TableList) {
                    const QString table = name.left(dot);
                    const qsizetype paren = table.indexOf(QLatin1Char('('));
                    TableList->append(paren < 0 ? table : table.left(paren));
                }
            }
            List.append(WithDollars ? kDollar + entry + kDollar : entry);
        }
        work.remove(open, close - open + 1);
    }
}

void ListDollarMacros(const QString& Text, QStringList& List)
{
    ExtractDollarMacros(Text, List, nullptr, false, true, false);
}

void AddDollarMacros(const QString& Text, QStringList& List, bool PlainNames)
{
    QStringList found;
    ExtractDollarMacros(Text, found, nullptr, false, false, PlainNames);
    List.append(found);
}

void AddDollarMacrosUpper(const QString& Text, QStringList& List)
{
    QStringList found;
    ExtractDollarMacros(LocaleUpperCase(Text), found, nullptr, false, false, true);
    AddDistinctColonToPoint(found, List);
}

void AddUsedDataTypeCodes(const QString& Text, QStringList& List)
{
    QStringList found;
    ExtractDollarMacros(Text, found, nullptr, false, false, true);
    for (const QString& macro : found) {
        if (macro.size() < 4 || macro[3] != QLatin1Char(':')) continue;
        const QString code = macro.left(3);
        const bool present = std::any_of(List.begin(), List.end(),
                                         [&](const QString& c) { return SameTextIgnoreCase(c, code); });
        if (!present) List.append(code);
    }
}

bool ParseCondMacro(const QString& Macro, QString& Name, QString& Leading, bool& IsSystem, QString& Condition,
                    QString& Param, QString& Trailing)
{
    Name.clear();
    Leading.clear();
    IsSystem = false;
    Condition.clear();
    Param.clear();
    Trailing.clear();
    if (Macro.size() < 3) return false;

    QString rest = Macro.mid(1, Macro.size() - 2);
    if (StartsWithAscii(rest, u"%COND")) {
        QString inner;
        const int open = ExtractFirstBalanced(rest, inner, QLatin1Char('['), QLatin1Char(']'));
        if (open > 0) {
            Condition = ReplaceChar(inner, QLatin1Char('#'), kDollar);
            // open is 1-based: the closing bracket follows the inner text.
            rest = rest.mid(open + inner.size() + 1);
        }
    }
    if (rest.isEmpty()) return false;

    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close > 0) {
            Leading = rest.mid(1, close - 1);
            rest.remove(0, close + 1);
        }
    }
    if (rest.endsWith(QLatin1Char(']')) && !rest.contains(QLatin1String(">DS:"))) {
        const qsizetype open = rest.lastIndexOf(QLatin1Char('['));
        if (open >= 0) {
            Trailing = rest.mid(open + 1, rest.size() - open - 2);
            rest.truncate(open);
        }
    }
    SplitMacroParam(rest, Param);
    rest = Trim(rest);
    if (rest.startsWith(QLatin1Char('%'))) {
        IsSystem = true;
        rest.remove(0, 1);
    }
    Name = rest;
    return !Name.isEmpty();
}

void SplitMacroParam(QString& Name, QString& Param)
{
    Param.clear();
    const qsizetype at = Name.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        Param = Name.mid(at + 1);
        Name = TrimRight(Name.left(at));
        return;
    }
    const qsizetype mark = Name.indexOf(QLatin1String("<#"));
    if (mark >= 0) {
        const qsizetype close = Name.indexOf(QLatin1Char('>'), mark + 2);
        if (close >= 0) {
            Param = Name.mid(mark, close - mark + 1);
            Name = TrimRight(Name.left(mark) + Name.mid(close + 1));
            return;
        }
    }
    const qsizetype tilde = Name.lastIndexOf(QLatin1Char('~'));
    if (tilde > 0 && Name[tilde - 1] != QLatin1Char('(')) {
        Param = Name.mid(tilde);
        Name = TrimRight(Name.left(tilde));
        return;
    }
    Name = TrimRight(Name);
}

void ReplaceDollarMacros(const QString& Text, const QStringList& Values, QString& Result)
{
    Result = Text;
    QStringList macros;
    ListDollarMacros(Text, macros);
    for (const QString& macro : macros) {
        QString name, leading, condition, param, trailing;
        bool isSystem = false;
        ParseCondMacro(macro, name, leading, isSystem, condition, param, trailing);
        const QString value = GetListValue(Values, isSystem ? QLatin1Char('%') + name : name);
        if (!value.isEmpty()) Result = ReplaceAllIgnoreCase(Result, macro, value);
    }
    Result.remove(QLatin1Char('\n'));
}

QString RemoveMacroText(const QString& Text, const QString& MacroName)
{
    QString result = ReplaceAllIgnoreCase(Text, MacroName, QString());
    result.remove(kDollar);
    return result;
}

bool SplitFunctionCall(const QString& Text, QString& Name, QString& Param)
{
    Name.clear();
    Param.clear();
    if (Text.isEmpty()) return false;
    Name = AsciiUpper(Text);
    const qsizetype open = Name.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = Name.indexOf(QLatin1Char(')'), open + 1);
        if (close >= 0) Param = Name.mid(open + 1, close - open - 1);
        Name.truncate(open);
    }
    static const char* const functions[] = {"LASTDATE", "FIRSTDATE", "MAXDATE", "MINDATE",  "LAST",
                                            "FIRST",    "MIN",       "MAX",     "MEAN",     "SUM",
                                            "COUNT",    "PERCENTIL", "STDDEV",  "VARIANCE", "VARIANCECOEFF"};
    for (const char* f : functions)
        if (Name == QLatin1String(f)) return true;
    return false;
}

// ---- Query parameters and condition texts ---------------------------------------

int GetQueryParamType(const QString& Condition)
{
    const QString upper = AsciiUpper(Condition);
    if (upper.contains(QLatin1String("%NUMERICPARAM"))) return 2;
    if (upper.contains(QLatin1String("%STRINGPARAM"))) return 1;
    if (upper.contains(QLatin1String("%DATEPARAM"))) return 3;
    return 0;
}

QString ReplaceQueryParam(const QString& Condition, int ParamType, const QString& Value)
{
    switch (ParamType) {
    case 1: return ReplaceAllAscii(Condition, QLatin1StringView("%STRINGPARAM"), QuotedSQLText(Value));
    case 2:
        // A placeholder that is not there needs no number.
        if (IndexOfAscii(Condition, QLatin1StringView("%NUMERICPARAM")) < 0) return Condition;
        // Unquoted in the statement, so only a number may take its place.
        return ReplaceAllAscii(Condition, QLatin1StringView("%NUMERICPARAM"), SQLNumberText(Value));
    case 3: return ReplaceAllAscii(Condition, QLatin1StringView("%DATEPARAM"), QuotedSQLText(Value));
    default: return Condition;
    }
}

QString ValueToSQLLiteral(const QString& Text, TQuarvoFieldType FieldType, bool EmptyStaysEmpty)
{
    switch (FieldType) {
    case quarft_Int:
    case quarft_Double: {
        const QString text = ReplaceChar(Trim(Text), QLatin1Char(','), QLatin1Char('.'));
        if (text.isEmpty()) return EmptyStaysEmpty ? QString() : QStringLiteral("0");
        if (text.startsWith(QLatin1Char('>'))) {
            const QString rest = TrimLeftChar(text, QLatin1Char('>'));
            double number = 0;
            if (!TryPointTextToDouble(Trim(rest), number))
                throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
            return FloatToStrGeneralPoint(number + 1e-10);
        }
        return SQLNumberText(text);
    }
    case quarft_Date: return QuotedSQLText(FormatDMYDateBySpec(Text, QStringLiteral("yyyymmdd")));
    case quarft_TimeStamp:
        if (Trim(Text).isEmpty()) return QuotedSQLText(QString());
        return QuotedSQLText(FormatDMYDateTimeText(Text, QStringLiteral("yyyymmddhhmmss")));
    default: return QuotedSQLText(Text);
    }
}

QString BuildLocationJoin(const QString& Table1, const QString& Table2)
{
    const QString a = Trim(Table1);
    const QString b = Trim(Table2);
    return QStringLiteral("%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)").arg(a, b);
}

QString BuildParSmpIDCondition(qint32 ParSmpID)
{
    return QStringLiteral("($PARSMPID$=") + QString::number(ParSmpID) + QLatin1Char(')');
}

QString BuildRangeCondition(const QString& Field1, const QString& Field2, double Value1, double Value2,
                            double Tolerance)
{
    const auto range = [Tolerance](const QString& field, double value) {
        return QLatin1Char('(') + field + QStringLiteral(">=") + FloatToStrGeneralPoint(value - Tolerance) +
               QStringLiteral(") AND (") + field + QStringLiteral("<=") +
               FloatToStrGeneralPoint(value + Tolerance) + QLatin1Char(')');
    };
    return range(Field1, Value1) + QStringLiteral(" AND ") + range(Field2, Value2);
}

void CollectInTreeValues(const QString& Condition, QStringList& List)
{
    if (Condition.isEmpty()) return;
    QString rest = Condition;
    for (qsizetype at = IndexOfAscii(rest, QLatin1StringView("INTREE")); at >= 0;
         at = IndexOfAscii(rest, QLatin1StringView("INTREE"))) {
        const qsizetype open = rest.indexOf(QLatin1Char('('), at);
        const qsizetype close = open < 0 ? -1 : rest.indexOf(QLatin1Char(')'), open);
        if (close < 0) break;
        AppendCommaItems(rest.mid(open + 1, close - open - 1), List, QStringLiteral("INTREE"));
        rest.remove(at, close - at + 1);
    }
    AppendCommaItems(rest, List);
}

bool ExtractQuotedValue(const QString& Text, int Base, int Offset, int& EndIndex, QString& Value)
{
    const int open = IndexOfCharAfterBlanks(Text, Base + Offset, kQuote);
    if (open < 0) return false;
    const qsizetype close = Text.indexOf(kQuote, open + 1);
    if (close < 0) return false;
    Value = Text.mid(open + 1, close - open - 1);
    EndIndex = int(close);
    return true;
}

bool ExtractParenthesizedList(const QString& Text, int Base, int Offset, int& EndIndex, QStringList& List)
{
    const int open = IndexOfCharAfterBlanks(Text, Base + Offset, QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = Text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) return false;
        AddQuotedValues(Text.mid(open + 1, close - open - 1), List);
        EndIndex = int(close);
        return true;
    }
    QString value;
    if (!ExtractQuotedValue(Text, Base, Offset, EndIndex, value)) return false;
    AppendCommaItems(value, List);
    return true;
}

bool MatchesCompareExpression(const QString& Expression, const QString& Name, double Value)
{
    static const char* const operators[] = {">=", "<=", "=", ">", "<"};
    for (int op = 0; op < 5; ++op) {
        const qsizetype at = Expression.indexOf(QLatin1String(operators[op]));
        if (at < 0) continue;
        if (!SameTextAscii(Trim(Expression.left(at)), Name)) return false;
        bool ok = false;
        const double number =
            TryStrToFloatPoint(Trim(Expression.mid(at + qsizetype(qstrlen(operators[op])))), ok);
        if (!ok) return false;
        switch (op) {
        case 0: return Value >= number;
        case 1: return Value <= number;
        case 2: return Value == number;
        case 3: return Value > number;
        default: return Value < number;
        }
    }
    return false;
}

void SplitAtQuotedPart(const QString& Line, QString& Quoted, QString& Rest)
{
    Quoted.clear();
    QString work = Line;
    for (qsizetype open = work.indexOf(kQuote); open >= 0; open = work.indexOf(kQuote, open)) {
        const qsizetype close = work.indexOf(kQuote, open + 1);
        if (close < 0) break;
        // The character after the closing mark (a separator) goes with it.
        const qsizetype end = std::min(close + 2, work.size());
        Quoted += work.mid(open + 1, close - open - 1) + work.mid(close + 1, end - close - 1);
        work.remove(open, end - open);
    }
    // Separators and blanks at the end, in any mix.
    const auto trimEnd = [](const QString& text) {
        qsizetype end = text.size();
        while (end > 0 && (text[end - 1].unicode() <= 32 || text[end - 1] == QLatin1Char(',') ||
                           text[end - 1] == QLatin1Char(';')))
            --end;
        return text.left(end);
    };
    Rest = trimEnd(work);
    Quoted = trimEnd(Quoted);
}
