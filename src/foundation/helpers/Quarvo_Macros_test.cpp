/*
 * Pins the exact results of the macro and condition text functions, largely by running tables of
 * cases through one loop per table. A row holds an input, its flags and the expected outputs, and
 * SCOPED_TRACE or the streamed text names the failing row. Output variables are often filled with
 * leftovers such as "old" or "kept" first, which shows whether a function clears its output or
 * appends to it. Refused input is checked too: number values that would reach a statement unquoted
 * must raise EConvertError.
 */
#include "foundation/helpers/Quarvo_Macros.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

TEST(MacroTexts, ExtractDollarMacros)
{
    // The rows with a condition show why parsing matters. Unparsed, "%COND[#A#>0]T.X~2" is cut at
    // its first ".", so the table is "%COND[#A#>0]T" and the entry "X~2". Parsed, the condition
    // and the parameter go first and "T.X" remains, giving table T and entry X. In "$A$B$C$" the
    // dollars pair up as A and C, and B is plain text between two macros.
    struct Case {
        QString text;
        bool parse, dollars, plain;
        L expected, tables;
    } cases[] = {
        {"Depth $DEPTH$ of $LOC.NAME$", false, true, false, {"$DEPTH$", "$NAME$"}, {"LOC"}},
        {"Depth $DEPTH$ of $LOC.NAME$", false, false, true, {"DEPTH", "LOC.NAME"}, {}},
        // The last unpaired "$" is ignored; empty macros are skipped.
        {"$A$ and $B$ and $C", false, false, false, {"A", "B"}, {}},
        {"$$ $X$", false, false, false, {"X"}, {}},
        {"", false, false, false, {}, {}},
        // Each macro is cut out before the next "$" is looked for.
        {"a$B$c$D$e", false, false, false, {"B", "D"}, {}},
        {"$A$B$C$", false, false, false, {"A", "C"}, {}},
        // A table prefix ends before a parenthesised argument; %LCVALUE keeps its name.
        {"$LOC(2).NAME$ $T.%LCVALUE$ $T.%lcvalue$",
         false,
         false,
         false,
         {"NAME", "T.%LCVALUE", "T.%lcvalue"},
         {"LOC"}},
        // Conditions parsed: system macros get their "%", parameters go.
        {"$%NOW@D$ and $%COND[#A#>0]T.X~2$", true, false, false, {"%NOW", "X"}, {"T"}},
        {"$%NOW@D$ and $%COND[#A#>0]T.X~2$", false, false, false, {"%NOW@D", "X~2"}, {"%COND[#A#>0]T"}},
        {"$[m]DEPTH[cm]$", true, true, false, {"$DEPTH$"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The leftover entry must vanish, because this function clears the list, unlike the Add
        // functions below.
        L list{"old"};
        L tables;
        ExtractDollarMacros(c.text, list, &tables, c.parse, c.dollars, c.plain);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(tables, c.tables);
        // The second call gets no table list and a list that is already filled. The entries must
        // come out the same: neither doubled nor dependent on whether table names are collected.
        ExtractDollarMacros(c.text, list, nullptr, c.parse, c.dollars, c.plain);
        EXPECT_EQ(list, c.expected);
    }
    L list{"old"};
    ListDollarMacros("Depth $DEPTH$ of $LOC.NAME$", list);
    EXPECT_EQ(list, (L{"$DEPTH$", "$NAME$"}));
}

TEST(MacroTexts, AddingMacrosAndDataTypeCodes)
{
    // The entry X stays because these calls append, and A appears twice because AddDollarMacros
    // does not look for duplicates. The last flag decides between "B" and the whole "T.B".
    L list{"X"};
    AddDollarMacros("$A$ $T.B$", list, false);
    AddDollarMacros("$A$ $T.B$", list, true);
    EXPECT_EQ(list, (L{"X", "A", "B", "A", "T.B"}));

    // Upper-cased, ":" as ".", each once.
    L upper{"LOC.NAME"};
    // "g78:d10" and "G78.D10" become the same text and are added once, while "Loc.Name" equals the
    // entry already in the list. Only two of the four macros are therefore new or kept as first
    // seen: G78.D10 and DEPTH.
    AddDollarMacrosUpper("$g78:d10$ $Loc.Name$ $G78.D10$ $depth$", upper);
    EXPECT_EQ(upper, (L{"LOC.NAME", "G78.D10", "DEPTH"}));

    // Only macros with ":" as fourth character name a data type.
    L codes{"CHE"};
    // In "AB:C" the colon comes third and in "ABCD:E" fifth, so neither gives a code. The last
    // G78:D10 has no dollars and is no macro at all.
    AddUsedDataTypeCodes("$G78:D10$+$g78:D60$*$CHE:PH$ $LOC.X$ $AB:C$ $ABCD:E$ G78:D10", codes);
    EXPECT_EQ(codes, (L{"CHE", "G78"}));
}

TEST(MacroTexts, ParseCondMacro)
{
    // A false result does not mean empty outputs: "$[unit]$" still reports its leading part,
    // "$%COND[#A#>0]$" its condition and "$%@x$" the system flag and the parameter. "$[unit]$"
    // also shows that a bracket pair at the start is taken as leading before a trailing one is
    // looked for.
    struct Case {
        QString macro;
        bool result;
        QString name, leading;
        bool system;
        QString condition, param, trailing;
    } cases[] = {
        {"$%COND[#A#>0]%NOW@D$", true, "NOW", "", true, "$A$>0", "D", ""},
        {"$%cond[[#B#]=1]VAL$", true, "VAL", "", false, "[$B$]=1", "", ""},
        {"$[m]DEPTH[cm]$", true, "DEPTH", "m", false, "", "", "cm"},
        {"$X>DS:abc[1]$", true, "X>DS:abc[1]", "", false, "", "", ""},
        {"$DEPTH<#2>[m]$", true, "DEPTH", "", false, "", "<#2>", "m"},
        {"$ %WSUSERNAME $", true, "WSUSERNAME", "", true, "", "", ""},
        // Parameters: "@" first, then "<#...>", then the last "~" that is not
        // the first character and does not follow "(".
        {"$A@B~C$", true, "A", "", false, "", "B~C", ""},
        {"$VALUE~1~3$", true, "VALUE~1", "", false, "", "~3", ""},
        {"$SUM(~x)$", true, "SUM(~x)", "", false, "", "", ""},
        {"$~A$", true, "~A", "", false, "", "", ""},
        {"$A<#1$", true, "A<#1", "", false, "", "", ""},
        // Nothing left for a name.
        {"$$", false, "", "", false, "", "", ""},
        {"$", false, "", "", false, "", "", ""},
        {"$ $", false, "", "", false, "", "", ""},
        {"$[unit]$", false, "", "unit", false, "", "", ""},
        {"$%COND[#A#>0]$", false, "", "", false, "$A$>0", "", ""},
        {"$%@x$", false, "", "", true, "", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro.toStdString());
        QString name = "n", leading = "l", condition = "c", param = "p", trailing = "t";
        // Starts as the opposite of the expected flag, so that a call which leaves the flag
        // untouched fails in either case.
        bool system = !c.system;
        EXPECT_EQ(ParseCondMacro(c.macro, name, leading, system, condition, param, trailing), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(leading, c.leading);
        EXPECT_EQ(system, c.system);
        EXPECT_EQ(condition, c.condition);
        EXPECT_EQ(param, c.param);
        EXPECT_EQ(trailing, c.trailing);
    }

    // The blanks before "~" belong to neither part: they are trimmed off the name after the split.
    // The second call reuses param, which still holds "~2", and so shows that it is cleared when
    // the name has no parameter.
    QString name = "DEPTH  ~2", param = "old";
    SplitMacroParam(name, param);
    EXPECT_EQ(name, "DEPTH");
    EXPECT_EQ(param, "~2");
    name = "PLAIN  ";
    SplitMacroParam(name, param);
    EXPECT_EQ(name, "PLAIN");
    EXPECT_EQ(param, "");
}

TEST(MacroTexts, ReplacingAndRemovingMacros)
{
    QString result;
    // The keys carry the "%" of system macros, so "%NOW" replaces $%NOW$ but leaves $NOW$ alone.
    // The empty value of UNKNOWN counts as no value, and its macro stays in the text.
    const L values{"PH=7.1", "%NOW=today", "UNKNOWN=", "DEPTH=2 m"};
    ReplaceDollarMacros("pH $ph$ ($PH$) at $%NOW$\r\n$UNKNOWN$ $NOW$ $[m]DEPTH$", values, result);
    // Only the line feed of "\r\n" is removed, the carriage return remains. $[m]DEPTH$ is replaced
    // as a whole, including its leading part.
    EXPECT_EQ(result, "pH 7.1 (7.1) at today\r$UNKNOWN$ $NOW$ 2 m");
    ReplaceDollarMacros("", values, result);
    EXPECT_EQ(result, "");

    EXPECT_EQ(RemoveMacroText("$Depth$ [m] of depth", "DEPTH"), " [m] of ");
    // An empty name removes nothing but the dollars.
    EXPECT_EQ(RemoveMacroText("$A$$B$", ""), "AB");
}

TEST(MacroTexts, SplitFunctionCall)
{
    // The outputs are filled even when the name is not a known function, as "avg(x)" shows. Blanks
    // are not trimmed: "Sum (x)" gives the name "SUM " with its blank, which matches no function.
    // The unclosed "max(5" keeps its name and loses the parameter.
    struct Case {
        QString text;
        bool result;
        QString name, param;
    } cases[] = {
        {"PERCENTIL(90)", true, "PERCENTIL", "90"},
        {"percentil(90)", true, "PERCENTIL", "90"},
        {"mean", true, "MEAN", ""},
        {"count()", true, "COUNT", ""},
        {"VarianceCoeff", true, "VARIANCECOEFF", ""},
        {"max(5", true, "MAX", ""},
        {"avg(x)", false, "AVG", "X"},
        {"Sum (x)", false, "SUM ", "X"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString name = "old", param = "old";
        EXPECT_EQ(SplitFunctionCall(c.text, name, param), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(param, c.param);
    }
}

TEST(QueryConditions, QueryParameters)
{
    // A condition with several placeholders has one type only. The order of the checks decides,
    // not the position in the text: the numeric placeholder wins although it comes second in the
    // first row.
    struct TypeCase {
        QString condition;
        int type;
    } types[] = {
        {"A=%STRINGPARAM AND B=%NUMERICPARAM", 2},
        {"x=%stringparam", 1},
        {"d>%DateParam", 3},
        {"x=%STRINGPARAM or d=%DATEPARAM", 1},
        {"x=1", 0},
        {"", 0},
    };
    for (const TypeCase& c : types)
        EXPECT_EQ(GetQueryParamType(c.condition), c.type) << c.condition.toStdString();

    // The type chooses which placeholder is replaced, so type 1 leaves "%NUMERICPARAM" standing.
    // For numbers, " 3,5 " is trimmed and written as 3.5. The last row has no placeholder, so its
    // value is never written and raises no error although it is no number.
    struct Case {
        QString condition;
        int type;
        QString value, expected;
    } cases[] = {
        {"NAME=%STRINGPARAM", 1, "O'Neil", "NAME='O''Neil'"},
        {"a=%stringparam or b=%STRINGPARAM", 1, "x", "a='x' or b='x'"},
        {"N>%NUMERICPARAM", 2, "12", "N>12"},
        {"N>%numericParam", 2, " 3,5 ", "N>3.5"},
        {"N>%NUMERICPARAM", 2, "-1.5E3", "N>-1.5E3"},
        {"D>%DATEPARAM", 3, "2024'01", "D>'2024''01'"},
        {"N>%NUMERICPARAM", 1, "x", "N>%NUMERICPARAM"},
        {"N>%NUMERICPARAM", 0, "x", "N>%NUMERICPARAM"},
        {"N>%STRINGPARAM", 4, "x", "N>%STRINGPARAM"},
        {"X=1", 2, "1 OR 1=1", "X=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceQueryParam(c.condition, c.type, c.value), c.expected) << c.condition.toStdString();

    // Written into the statement unquoted: anything but a number is refused.
    for (const QString& bad :
         {QString("1 OR 1=1"), QString(""), QString("inf"), QString("1,5,6"), QString("0x10")})
        EXPECT_THROW(ReplaceQueryParam("N>%NUMERICPARAM", 2, bad), EConvertError) << bad.toStdString();
}

TEST(QueryConditions, ValueToSQLLiteral)
{
    // A ">" turns into a tiny increase of the number: ">5" gives 5 + 1e-10 = 5.0000000001, and
    // ">>5" adds it only once. The emptyStaysEmpty flag matters for number types alone; empty
    // dates, time stamps and texts give '' with either setting.
    struct Case {
        QString text;
        TQuarvoFieldType type;
        bool emptyStaysEmpty;
        QString expected;
    } cases[] = {
        {">5", quarft_Double, false, "5.0000000001"},
        {">>5", quarft_Int, false, "5.0000000001"},
        {"> 2,5", quarft_Double, false, "2.5000000001"},
        {"", quarft_Double, false, "0"},
        {"", quarft_Double, true, ""},
        {" ", quarft_Int, false, "0"},
        {"3,25", quarft_Double, false, "3.25"},
        {" -12 ", quarft_Int, true, "-12"},
        {"24.12.2023", quarft_Date, false, "'20231224'"},
        {"", quarft_Date, false, "''"},
        {"24.12.2023 13:45:10", quarft_TimeStamp, false, "'20231224134510'"},
        {"", quarft_TimeStamp, true, "''"},
        {"O'Neil", quarft_Text, false, "'O''Neil'"},
        {"a'; DROP TABLE X; --", quarft_Memo, false, "'a''; DROP TABLE X; --'"},
        {"", quarft_Text, true, "''"},
        {"x", quarft_Unknown, false, "'x'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueToSQLLiteral(c.text, c.type, c.emptyStaysEmpty), c.expected) << c.text.toStdString();

    // A lone ">" is refused although an empty text is accepted as "0": once the mark is there, a
    // number must follow.
    for (const QString& bad : {QString("1; DROP TABLE X"), QString(">abc"), QString(">"), QString("1.2.3")})
        EXPECT_THROW(ValueToSQLLiteral(bad, quarft_Double, false), EConvertError) << bad.toStdString();
}

TEST(QueryConditions, Builders)
{
    // The blanks around the first table name must be gone, since the name is repeated in front of
    // each of its columns.
    EXPECT_EQ(BuildLocationJoin(" LOC ", "LAY"),
              "LOC INNER JOIN LAY ON (LOC.LOCID = LAY.LOCID) AND (LOC.PRJ_ID = LAY.PRJ_ID)");
    EXPECT_EQ(BuildParSmpIDCondition(12), "($PARSMPID$=12)");
    EXPECT_EQ(BuildParSmpIDCondition(-3), "($PARSMPID$=-3)");
    EXPECT_EQ(BuildRangeCondition("X", "Y", 100, 200.5, 0.25),
              "(X>=99.75) AND (X<=100.25) AND (Y>=200.25) AND (Y<=200.75)");
    // Seven digits before the decimal point need more than the six significant digits that Qt
    // writes by default, which would turn the bounds into exponent texts. The sums must also show
    // no rounding noise in their last digits.
    EXPECT_EQ(BuildRangeCondition("X", "Y", 3500000.1, 0, 0.1),
              "(X>=3500000) AND (X<=3500000.2) AND (Y>=-0.1) AND (Y<=0.1)");
}

TEST(QueryConditions, CollectInTreeValues)
{
    // The INTREE items come before the others, whatever their place in the condition: in the first
    // row x and y precede A. Cutting out INTREE(...) leaves an empty item between two commas,
    // which is skipped. Without a closing ")" the text counts as an ordinary item.
    struct Case {
        QString condition;
        L expected;
    } cases[] = {
        {"A, INTREE(x, y), B", {"INTREEx", "INTREEy", "A", "B"}},
        {"intree(a),INTREE( b ,,c)", {"INTREEa", "INTREEb", "INTREEc"}},
        {"INTREE(x", {"INTREE(x"}},
        {"A,,B", {"A", "B"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        L list{"kept"};
        CollectInTreeValues(c.condition, list);
        EXPECT_EQ(list, L{"kept"} + c.expected) << c.condition.toStdString();
    }
}

TEST(QueryConditions, QuotedValuesAndLists)
{
    // One text is read by both functions, and end holds the closing mark or ")" that they must
    // report. In the first row the search starts at index 0 + 2, skips two blanks, opens at 4 and
    // closes at 8. A comma splits a bare quoted value, 'a,b' giving a and b, but not a value
    // inside parentheses, where ('a,b') stays one item. An empty quoted value is found, yet adds
    // no item.
    struct Case {
        QString text;
        int base, offset;
        bool quoted;
        QString value;
        bool listed;
        L list;
        int end;
    } cases[] = {
        {"IN  'a,b'", 0, 2, true, "a,b", true, {"a", "b"}, 8},
        {"IN 'a, ,b'", 1, 1, true, "a, ,b", true, {"a", "b"}, 9},
        {"X ('a', 'b c')", 1, 0, false, "", true, {"a", "b c"}, 13},
        {"X ('a,b')", 0, 1, false, "", true, {"a,b"}, 8},
        {"X 'a", 0, 1, false, "", false, {}, -1},
        {"X abc", 0, 1, false, "", false, {}, -1},
        {"(a", 0, 0, false, "", false, {}, -1},
        {"''", 0, 0, true, "", true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        int end = -1;
        QString value;
        EXPECT_EQ(ExtractQuotedValue(c.text, c.base, c.offset, end, value), c.quoted);
        EXPECT_EQ(value, c.value);
        // The end index is compared only for a value that was found; the list check below expects
        // -1 after a failure as well.
        if (c.quoted) {
            EXPECT_EQ(end, c.end);
        }
        end = -1;
        L list{"kept"};
        EXPECT_EQ(ExtractParenthesizedList(c.text, c.base, c.offset, end, list), c.listed);
        EXPECT_EQ(list, L{"kept"} + c.list);
        EXPECT_EQ(end, c.end);
    }
}

TEST(QueryConditions, MatchesCompareExpression)
{
    // Looking for ">=" before "=" and ">" matters: otherwise "pH>=7" would be cut into "pH>" and
    // 7, and the name would not match. "pH<>7" fails in just that way, since ">" is found before
    // "<" and leaves "pH<". Equality has no tolerance, and a text that is no number gives false
    // instead of an exception.
    struct Case {
        QString expression, name;
        double value;
        bool expected;
    } cases[] = {
        {"pH>=7", "PH", 7, true},      {"pH>=7", "pH", 6.9, false}, {"pH<=7", "pH", 7, true},
        {"pH<=7", "pH", 7.1, false},   {"pH = 7", "ph", 7, true},   {"pH=7", "pH", 7.0000001, false},
        {"pH>7", "pH", 7, false},      {"pH>7", "pH", 7.5, true},   {"pH<7", "pH", 6, true},
        {" Cl > 2,5 ", "cl", 3, true}, {"pH<>7", "pH", 8, false},   {"pH>=x", "pH", 7, false},
        {"pH", "pH", 7, false},        {"EC>=7", "pH", 8, false},   {"", "", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesCompareExpression(c.expression, c.name, c.value), c.expected)
            << c.expression.toStdString() << " " << c.value;
}

TEST(QueryConditions, SplitAtQuotedPart)
{
    // In the first row the quoted parts with their next characters give "first," and "second;",
    // joined and trimmed to "first,second". That next character can be a letter, so 'a'b'c' gives
    // abc. An unclosed mark stays in the rest with the text after it, and blanks at the start of
    // the rest are kept.
    struct Case {
        QString line, quoted, rest;
    } cases[] = {
        {"ABC 'first', 'second';", "first,second", "ABC"},
        {"no quotes;, ", "", "no quotes"},
        {"'a'", "a", ""},
        {"X 'open", "", "X 'open"},
        {"'a'b'c'", "abc", ""},
        {"'a'b 'c", "ab", " 'c"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        QString quoted = "old", rest = "old";
        SplitAtQuotedPart(c.line, quoted, rest);
        EXPECT_EQ(quoted, c.quoted) << c.line.toStdString();
        EXPECT_EQ(rest, c.rest) << c.line.toStdString();
    }
}

}  // namespace
