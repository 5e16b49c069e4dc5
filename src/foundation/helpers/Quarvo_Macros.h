// Macro texts and the small builders of query and condition texts.
//
// A macro is the text from one "$" to the next "$". Its inner text has the
// form
//   [ "%COND" "[" condition "]" ] [ "[" leading "]" ] [ "%" ] name [ parameter ] [ "[" trailing "]" ]
// - a condition follows "%COND" (any case) in the first balanced bracket
//   pair; "#" in it stands for "$", so that conditions can hold macros;
// - a name that begins with "%" is a system macro (%NOW, %WSUSERNAME); the
//   "%" is a flag, not part of the name;
// - the parameter is, tried in this order, everything after "@"; the part
//   from "<#" to the next ">"; everything from the last "~" unless that "~"
//   is the first character or follows "(";
// - the trailing part is the last bracket pair when the rest ends with "]"
//   and holds no ">DS:" (a data-sequence reference keeps its brackets);
// - XXX:field, with ":" as fourth character, is a data-type macro of the
//   three-character data-type code XXX;
// - table.field (without "%LCVALUE") names a table before the first ".",
//   possibly with a parenthesised argument.
// Users store these texts, so the syntax is fixed.
//
// Fixed keywords ("%COND", "%LCVALUE", "INTREE", the query placeholders, the
// statistic functions) are matched with the letters a-z as capitals, never
// by the user's locale.
//
// The condition builders write literals for SQL: numbers only as number
// texts (anything else raises EConvertError "'%s' is not a valid floating
// point value"), every other value as a quoted text with its quotation marks
// doubled.
#pragma once

#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <QStringList>

// ---- Macros ----------------------------------------------------------------------

// Clears List and appends the macros of the text in order (a last unpaired
// "$" is ignored). With ParseConditions each macro is dissected by
// ParseCondMacro, else its name is its whole inner text. An entry is "%" +
// name for a system macro; the name itself with PlainNames, or when it holds
// no "." or holds "%LCVALUE"; else the text after the first "." (its table
// prefix, before the "." and before any "(", then goes to TableList when one
// is given). WithDollars encloses each entry in "$". Empty names are skipped.
void ExtractDollarMacros(const QString& Text, QStringList& List, QStringList* TableList, bool ParseConditions,
                         bool WithDollars, bool PlainNames);
// With dollars, without condition parsing, table prefixes split off.
void ListDollarMacros(const QString& Text, QStringList& List);
// Appends the macros without dollars (and without condition parsing).
void AddDollarMacros(const QString& Text, QStringList& List, bool PlainNames);
// Appends the plain macros of the upper-cased text, ":" written as ".",
// each unless already present.
void AddDollarMacrosUpper(const QString& Text, QStringList& List);
// Appends the three-character codes of the text's data-type macros, each
// unless already present.
void AddUsedDataTypeCodes(const QString& Text, QStringList& List);
// Dissects one macro, given with its two dollars; all outputs are cleared
// first. False for a macro shorter than 3 characters and when no name remains.
bool ParseCondMacro(const QString& Macro, QString& Name, QString& Leading, bool& IsSystem, QString& Condition,
                    QString& Param, QString& Trailing);
// Splits the parameter off the name (see above); the name is right-trimmed.
void SplitMacroParam(QString& Name, QString& Param);
// The text with each macro whose name ("%" + name for a system macro) has a
// non-empty value in the name=value lines replaced by it (every occurrence,
// ignoring case), then every line feed removed.
void ReplaceDollarMacros(const QString& Text, const QStringList& Values, QString& Result);
// The text without any occurrence of the name (ignoring case) and without "$".
QString RemoveMacroText(const QString& Text, const QString& MacroName);
// NAME(PARAM) of the upper-cased text; the parameter is empty without "(" or
// without ")". True when the name is one of the statistic
// functions LASTDATE, FIRSTDATE, MAXDATE, MINDATE, LAST, FIRST, MIN, MAX,
// MEAN, SUM, COUNT, PERCENTIL, STDDEV, VARIANCE, VARIANCECOEFF.
bool SplitFunctionCall(const QString& Text, QString& Name, QString& Param);

// ---- Query parameters and condition texts ---------------------------------------

// 2 for "%NUMERICPARAM", else 1 for "%STRINGPARAM", else 3 for "%DATEPARAM",
// else 0.
int GetQueryParamType(const QString& Condition);
// Type 1 and 3: every "%STRINGPARAM" or "%DATEPARAM" replaced by the value
// as a quoted text; type 2: every "%NUMERICPARAM" by the value, which must be
// a number (written with "." as decimal separator; else EConvertError);
// other types leave the condition as it is.
QString ReplaceQueryParam(const QString& Condition, int ParamType, const QString& Value);
// The value as an SQL literal of the field type: numbers with "." as decimal
// separator ("" or "0" for an empty text; ">x" gives x + 1e-10); dates as
// 'yyyymmdd', time stamps as 'yyyymmddhhmmss' (an empty value as ''); any
// other type as a quoted text.
QString ValueToSQLLiteral(const QString& Text, TQuarvoFieldType FieldType, bool EmptyStaysEmpty);
QString BuildLocationJoin(const QString& Table1, const QString& Table2);
// ($PARSMPID$=12)
QString BuildParSmpIDCondition(qint32 ParSmpID);
// (F1>=V1-T) AND (F1<=V1+T) AND (F2>=V2-T) AND (F2<=V2+T)
QString BuildRangeCondition(const QString& Field1, const QString& Field2, double Value1, double Value2,
                            double Tolerance);
// Appends the items of each INTREE(...) as "INTREE" + item, then the items
// of what remains of the condition (both split at ",", trimmed, empty
// items skipped).
void CollectInTreeValues(const QString& Condition, QStringList& List);
// From the 0-based index Base + Offset, after blanks, a quoted value: its
// text and the index of its closing mark. False without either mark.
bool ExtractQuotedValue(const QString& Text, int Base, int Offset, int& EndIndex, QString& Value);
// From Base + Offset, after blanks, either a parenthesised list of quoted
// values (AddQuotedValues) up to ")", or a quoted value split at ","
// (trimmed, empty items skipped); the items appended to List, EndIndex at
// the closing ")" or mark. False when neither is there.
bool ExtractParenthesizedList(const QString& Text, int Base, int Offset, int& EndIndex, QStringList& List);
// A colour rule such as pH>=7: the first of ">=", "<=", "=", ">", "<" found
// decides; the text before it must be the name (ASCII case ignored), the
// text after it a number.
bool MatchesCompareExpression(const QString& Expression, const QString& Name, double Value);
// The quoted parts of an import line, each with the character after its
// closing mark, and the rest; both right-trimmed of blanks, "," and ";".
void SplitAtQuotedPart(const QString& Line, QString& Quoted, QString& Rest);
