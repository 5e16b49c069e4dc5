/*
 * Checks that a value put into a formula gives the same result by each route: written into the
 * text as a literal, or set on a prepared formula with placeholders. The literal tests put each
 * value into small contexts and compare with the value itself or with arithmetic done in C++. The
 * prepared tests keep one formula object while the values change from row to row, and mostly take
 * the evaluation of the substituted text as the reference. Further tests fix what the on-error
 * suffix, %CALC macros and empty values do.
 */
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include "data/tables/formula/Quarvo_FormelTree.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// "$0$", "$1$" ... replaced by the placeholders of those indexes.
QString WithPlaceholders(const char* formula)
{
    // Only indexes 0 to 3 are replaced, so a test formula can use up to four placeholders; "$4$"
    // would stay as plain text. The replacement also reaches into string literals, which is how
    // "'$0$'" gets a placeholder character inside quotes.
    QString text = QString::fromUtf8(formula);
    for (int i = 0; i < 4; ++i)
        text.replace(QStringLiteral("$%1$").arg(i), FormulaPlaceholderText(i));
    return text;
}

QString Put(const char* context, const QString& literal)
{
    // Every capital L of the context is replaced, so a context must not hold one for another
    // purpose; function names are therefore in lower case. The inserted literal is not searched
    // again, so a value may itself contain an L.
    return QString::fromUtf8(context).replace(QLatin1Char('L'), literal);
}

bool Near(double a, double b)
{
    // The tolerance is relative: rounding to 15 significant digits shifts a value by up to 5e-15
    // of itself, which 1e-14 covers. Around zero nothing is forgiven: 0 matches 0, but 0 against
    // 1e-20 fails, and so does NaN.
    return std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

// ---- Literals ------------------------------------------------------------------------------------

TEST(FormulaLiterals, NumbersEvaluateAsThemselvesWhereverTheyStand)
{
    // 0.30000000000000004 needs 17 digits, so it shows whether a positive literal keeps more than
    // the 15 of a calculated result. 5e-324 is the smallest positive double, and -0.0 and DBL_MAX
    // cover the other ends of the range.
    const double values[] = {0,
                             -0.0,
                             1,
                             -1,
                             -3,
                             2.5,
                             -2.5,
                             0.1,
                             -0.1,
                             1.0 / 3,
                             -2.0 / 3,
                             1e-7,
                             1.5e-3,
                             -1.5e-3,
                             123456.789,
                             -987654321.123,
                             1e20,
                             -1.5e20,
                             1000000000000001,
                             12345678901234567890.0,
                             0.30000000000000004,
                             5e-324,
                             -1e-300,
                             DBL_MAX,
                             -DBL_MAX};
    // Contexts that give the value unchanged.
    const char* exact[] = {"L", "max(L|L)", "min(L|L)", "(L)"};
    // Contexts whose value is calculated (and rounded to 15 digits).
    const struct {
        // The operators next to L show whether a negative literal holds together: for -3, "5 - L"
        // becomes "5 - (-3)" and must give 8, and "L^2" must give 9, not -9.
        const char* context;
        std::function<double(double)> expected;
    } calculated[] = {
        {"-L", [](double v) { return -v; }},
        {"0-L", [](double v) { return 0 - v; }},
        {"5 - L", [](double v) { return 5 - v; }},
        {"L-5", [](double v) { return v - 5; }},
        {"2*L", [](double v) { return 2 * v; }},
        {"L*L", [](double v) { return v * v; }},
        {"L^2", [](double v) { return std::pow(v, 2); }},
        {"1^L", [](double) { return 1.0; }},
        {"abs(L)", [](double v) { return std::fabs(v); }},
        {"sqr(L)", [](double v) { return v * v; }},
        {"L/2", [](double v) { return v / 2; }},
    };
    for (double v : values) {
        const QString literal = FormulaNumberLiteral(v);
        SCOPED_TRACE(literal.toStdString());
        // A negative number goes in as a negation, which keeps 15 significant
        // digits as every result does (-DBL_MAX rounds beyond the doubles).
        double shown = v;
        // signbit also sends -0.0 through this branch. For -2.0 / 3 the expected value becomes the
        // double read from the 15-digit text. For -DBL_MAX that text cannot be read back as a
        // double, and HUGE_VAL then only marks that the calculation has to fail; its sign does not
        // matter.
        if (std::signbit(v) && !TryStrToFloatPointOut(FloatToStrPoint(v), shown)) shown = HUGE_VAL;
        for (const char* context : exact) {
            // 42 is not among the values, so a call that reports success without writing its
            // result is noticed.
            double result = 42;
            const bool ok = CalculateFormulaValue(Put(context, literal), result);
            if (!std::isfinite(shown)) {
                EXPECT_FALSE(ok) << context;
                continue;
            }
            ASSERT_TRUE(ok) << context;
            EXPECT_EQ(result, shown) << context;
        }
        if (!std::isfinite(shown)) continue;
        EXPECT_TRUE(CalculateFormulaCondition(Put("L = L", literal)));
        EXPECT_FALSE(CalculateFormulaCondition(Put("L <> L", literal)));
        EXPECT_FALSE(CalculateFormulaCondition(Put("L < L", literal)));
        // DBL_MAX is the value skipped here, as -DBL_MAX has already left the loop above. Doubling
        // or squaring it would overflow, and negating it would round beyond the doubles.
        if (std::fabs(v) > 1e300) continue;
        for (const auto& c : calculated) {
            // The expectation uses v and not shown, so Near has to absorb the rounding of a
            // negative operand as well as that of the result. For 5e-324 both the square and the
            // half underflow to 0, and the formula must then give exactly 0.
            const double expected = c.expected(v);
            double result = 42;
            const bool ok = CalculateFormulaValue(Put(c.context, literal), result);
            if (!std::isfinite(expected)) {
                EXPECT_FALSE(ok) << c.context;
                continue;
            }
            ASSERT_TRUE(ok) << c.context;
            EXPECT_TRUE(Near(result, expected)) << c.context << ": " << result << " for " << expected;
        }
    }
    // The exact spelling is fixed here, because the loop above would accept any literal that
    // evaluates correctly, such as "(-3.0)".
    EXPECT_EQ(FormulaNumberLiteral(-3), QStringLiteral("(-3)"));
    EXPECT_EQ(FormulaNumberLiteral(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(FormulaNumberLiteral(std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(FormulaNumberLiteral(HUGE_VAL), QString());
}

TEST(FormulaLiterals, TextsEvaluateAsThemselvesAndNeverAsSyntax)
{
    // Each text holds something that means more outside quotes: quotes, the argument separator,
    // parentheses, suffixes, macros, operators, numbers or a placeholder. The last one adds
    // characters beyond ASCII, one of them a surrogate pair.
    const QString texts[] = {QString(),
                             QStringLiteral("a"),
                             QStringLiteral("it's"),
                             QStringLiteral("'"),
                             QStringLiteral("''"),
                             QStringLiteral("it'"),
                             QStringLiteral("a|b"),
                             QStringLiteral("("),
                             QStringLiteral(")"),
                             QStringLiteral("( a"),
                             QStringLiteral("a ) b"),
                             QStringLiteral("[OnError:Result=true]"),
                             QStringLiteral("x]"),
                             QStringLiteral("%CALC[1+1]"),
                             QStringLiteral("%calc[2"),
                             QStringLiteral("and"),
                             QStringLiteral(" not "),
                             QStringLiteral("1 or 2"),
                             QStringLiteral("1+2"),
                             QStringLiteral("-3"),
                             QStringLiteral("max(1|2)"),
                             QStringLiteral("$B$"),
                             QString(FormulaPlaceholder(0)),
                             QStringLiteral("a\nb"),
                             QStringLiteral(" lead"),
                             QStringLiteral("trail "),
                             QStringLiteral("\t"),
                             QStringLiteral("a/b"),
                             QStringLiteral("a@b~c<#1>"),
                             QStringLiteral("<0.5"),
                             QStringLiteral("1,5"),
                             QStringLiteral("\u00e4\u20ac\U0001F600")};
    // One tree serves all texts, so anything left over from an earlier expression would show in a
    // later one.
    QuarvoPtr<TQuarvo_FormelTree> tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    for (const QString& t : texts) {
        const QString literal = FormulaTextLiteral(t);
        SCOPED_TRACE(literal.toStdString());
        // Inside concat the literal stands next to a real separator: "a|b" gives
        // "concat('a|b'|'')", where only the second bar may split arguments. Reversing twice has
        // to restore the text.
        for (const char* context : {"L", "concat(L|'')", "concat(''|L)", "reverse(reverse(L))", "(L)"}) {
            tree->SetExpression(Put(context, literal));
            tree->Calculate();
            ASSERT_EQ(tree->BuildError(), 0) << context;
            EXPECT_EQ(tree->ResultString(), t) << context;
        }
        EXPECT_TRUE(CalculateFormulaCondition(Put("L = L", literal)));
        EXPECT_TRUE(CalculateFormulaCondition(Put("L = L and 1 = 1", literal)));
        EXPECT_FALSE(CalculateFormulaCondition(Put("L <> L", literal)));
        // A suffix inside the value does not decide the result.
        EXPECT_FALSE(CalculateFormulaCondition(Put("L = 'zz' [OnError:Result=true]", literal)));
        // Nor does a %CALC inside it, on the way of the record conditions.
        QString replaced;
        ReplaceFormulaCalcMacros(Put("L = L", literal), false, replaced, 0);
        EXPECT_TRUE(CalculateFormulaCondition(replaced));
        // Comparing the text is stricter than the check before it: if the macro were calculated on
        // both sides, "'2' = '2'" would still be true.
        EXPECT_EQ(replaced, Put("L = L", literal));
    }
    EXPECT_EQ(FormulaTextLiteral(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

TEST(FormulaLiterals, LogicalValues)
{
    for (bool b : {false, true}) {
        const QString literal = FormulaBoolLiteral(b);
        EXPECT_EQ(CalculateFormulaCondition(literal), b);
        // The parentheses of the literal make "not (1=1)" negate the whole value, and "(1=0) =
        // (1=1)" compare two logical values.
        EXPECT_EQ(CalculateFormulaCondition(Put("not L", literal)), !b);
        EXPECT_EQ(CalculateFormulaCondition(Put("L and 1 = 1", literal)), b);
        EXPECT_EQ(CalculateFormulaCondition(Put("L = (1=1)", literal)), b);
    }
}

// ---- Prepared formulas ---------------------------------------------------------------------------

struct V {
    // Kind has no default, so every V has to name it. IsUnset stands for a placeholder that gets
    // no value, which is different from an empty value set with SetEmpty.
    enum { IsUnset, IsNumber, IsText, IsBool, IsSpliced } Kind;
    double Number = 0;
    const char* Text = "";
};
V N(double v)
{
    return {V::IsNumber, v};
}
V T(const char* t)
{
    return {V::IsText, 0, t};
}
V B(bool b)
{
    // The logical value travels in Number as 1.0 or 0.0, and SetValues turns it back with != 0.
    return {V::IsBool, b ? 1.0 : 0.0};
}
V S(const char* t)
{
    return {V::IsSpliced, 0, t};
}
const V Unset{V::IsUnset};

void SetValues(TQuarvo_PreparedFormula& f, const std::vector<V>& values)
{
    // Clearing first keeps a value of the previous row from surviving in a placeholder that this
    // row leaves unset or in a row with fewer values.
    f.ClearValues();
    int i = 0;
    for (const V& v : values) {
        switch (v.Kind) {
        case V::IsNumber: f.SetNumber(i, v.Number); break;
        case V::IsText: f.SetText(i, QString::fromUtf8(v.Text)); break;
        case V::IsBool: f.SetBool(i, v.Number != 0); break;
        case V::IsSpliced: f.SetSpliced(i, QString::fromUtf8(v.Text)); break;
        case V::IsUnset: break;
        }
        // The position in the row is the placeholder index, so an unset entry advances it too:
        // {Unset, N(2)} sets index 1 and leaves index 0 without a value.
        ++i;
    }
}

// One prepared formula calculated row after row gives what the formula tree
// gives for the text with the row's values written in.
TEST(PreparedFormula, RowsGiveWhatTheSubstitutedTextGives)
{
    const struct {
        const char* formula;
        // The order of the rows matters. In "2 * $0$" a number follows the text "5", and another
        // follows the missing value and NaN, so an error must not stick. In the "or" formula a
        // spliced row gives "2 < 3 or (1=0) and 0 > 5", and the next row has to return from
        // spliced text to plain numbers.
        std::vector<std::vector<V>> rows;
    } cases[] = {
        {"2 * $0$", {{N(-3)}, {N(1.5e-3)}, {N(0)}, {T("5")}, {N(4)}, {Unset}, {N(NAN)}, {N(2)}}},
        {"$0$ - $1$", {{N(5), N(-3)}, {N(-5), N(-3)}, {N(1e20), N(1)}}},
        {"$0$ ^ 2", {{N(-3)}, {N(0.5)}}},
        {"max($0$|$1$)", {{N(2.5), N(-1)}, {N(-7), N(-2)}}},
        {"$0$ = $1$",
         {{T("a"), T("a")}, {T("it's"), T("it's")}, {N(1), T("1")}, {N(1), N(1)}, {B(true), B(true)}}},
        {"concat($0$|$1$)", {{T("a|b"), T("'")}, {T("%CALC[1]"), T("[x]")}}},
        {"$0$ > 5 and $1$ <> 'x'", {{N(12.5), T("y")}, {N(12.5), T("x")}, {N(3), T("y")}, {T("z"), T("y")}}},
        {"not $0$", {{B(false)}, {B(true)}, {N(1)}}},
        {"$0$ / $1$", {{N(1), N(0)}, {N(1), N(4)}}},
        {"ln($0$)", {{N(0)}, {N(1)}}},
        {"'$0$' = concat($0$|'')", {{T("x")}}},
        {"$1$ < 3 or $0$ > 5", {{S("(1=0) and 0"), N(2)}, {N(6), N(2)}, {N(4), N(4)}}},
        {"", {{}}},
    };
    QuarvoPtr<TQuarvo_FormelTree> tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    for (const auto& c : cases) {
        // The object lives for all rows of the case, as changing values on a formula already
        // prepared is what is tested; one object per row would hide stale state.
        TQuarvo_PreparedFormula prepared;
        prepared.SetFormula(WithPlaceholders(c.formula));
        int row = 0;
        for (const auto& values : c.rows) {
            SetValues(prepared, values);
            const QString text = prepared.SubstitutedText();
            SCOPED_TRACE(std::string(c.formula) + " row " + std::to_string(row++) + ": " +
                         text.toStdString());
            prepared.Calculate();
            tree->SetExpression(text);
            tree->Calculate();
            EXPECT_EQ(prepared.BuildError(), tree->BuildError());
            EXPECT_EQ(prepared.CalcError(), tree->CalcError());
            EXPECT_EQ(prepared.ExpressionType(), tree->ExpressionType());
            // The comparison is exact. A negative literal keeps 15 digits while a placeholder
            // keeps them all, so the negative values of the rows are short ones; a row with -1.0 /
            // 3 could differ here.
            EXPECT_EQ(prepared.ResultVal(), tree->ResultVal());
            EXPECT_EQ(prepared.ResultString(), tree->ResultString());
            EXPECT_EQ(prepared.ResultBool(), tree->ResultBool());
            // Different start values make the comparison of a and b fail unless the outputs are
            // really written, also in rows where the calculation fails.
            double a = 1, b = 2;
            EXPECT_EQ(prepared.CalculateValue(a), CalculateFormulaValue(text, b));
            EXPECT_EQ(a, b);
        }
    }
}

TEST(PreparedFormula, ValuesAreData)
{
    TQuarvo_PreparedFormula f;
    f.SetFormula(WithPlaceholders("2 * $0$ + $1$"));
    EXPECT_EQ(f.PlaceholderCount(), 2);
    double v = 0;
    f.SetNumber(0, -3);
    f.SetNumber(1, -1.5e-3);
    ASSERT_TRUE(f.CalculateValue(v));
    // 2 * -3 + -0.0015 = -6.0015.
    EXPECT_DOUBLE_EQ(v, -6.0015);
    // A text is a string, whatever it holds.
    f.SetText(1, QStringLiteral("1) or (1=1"));
    EXPECT_FALSE(f.CalculateValue(v));
    EXPECT_EQ(f.BuildError(), 2);
    f.SetNumber(1, 1);
    ASSERT_TRUE(f.CalculateValue(v));
    // Index 0 still holds -3, as setting one value leaves the others alone: 2 * -3 + 1 = -5.
    EXPECT_EQ(v, -5);

    // A placeholder inside a string literal is a character of it.
    f.SetFormula(WithPlaceholders("'$0$'"));
    EXPECT_EQ(f.PlaceholderCount(), 0);
    f.Calculate();
    EXPECT_EQ(f.ResultString(), FormulaPlaceholderText(0));

    // The limit itself is the first index out of range. The index is checked when the value is
    // set, not at the calculation.
    EXPECT_THROW(f.SetNumber(FormulaPlaceholderLimit, 1), EArgumentOutOfRange);
    EXPECT_THROW(FormulaPlaceholderText(-1), EArgumentOutOfRange);
}

TEST(PreparedFormula, Conditions)
{
    TestResourceTable texts;
    TQuarvo_PreparedFormula f;
    f.SetCondition(WithPlaceholders("$0$ * 2 > 20 [OnError:Result=true]"));
    EXPECT_EQ(f.Formula(), WithPlaceholders("$0$ * 2 > 20"));
    EXPECT_EQ(f.OnErrorResult(), 1);
    f.SetNumber(0, 12.5);
    EXPECT_TRUE(f.CalculateCondition());
    f.SetNumber(0, 3);
    EXPECT_FALSE(f.CalculateCondition());
    // The condition now multiplies a text, and the suffix turns that error into true. Without a
    // suffix a type error leaves CalculateCondition as an exception, as the number compared with
    // 'a' below shows.
    f.SetText(0, QStringLiteral("x"));
    EXPECT_TRUE(f.CalculateCondition());
    f.SetNumber(0, 1e308);
    EXPECT_TRUE(f.CalculateCondition());

    f.SetCondition(WithPlaceholders("$0$ = 'a'"));
    // If the quotes inside the value counted as syntax, they would end the string and add an "or".
    // As data the whole text is compared with 'a' and differs.
    f.SetText(0, QStringLiteral("b' or 'a' = 'a"));
    EXPECT_FALSE(f.CalculateCondition());
    f.SetText(0, QStringLiteral("x [OnError:Result=true]"));
    EXPECT_FALSE(f.CalculateCondition());
    f.SetNumber(0, 1);
    try {
        f.CalculateCondition();
        ADD_FAILURE() << "no exception";
    } catch (const EFormulaError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("falscher Typ bei Operator"));
    }

    f.SetCondition(WithPlaceholders("exp($0$) > 1"));
    f.SetNumber(0, 1000);
    // exp(1000) is beyond the range of a double. A condition without a suffix lets the math error
    // out, while CalculateValueWithMessage below catches the same overflow and reports it as false
    // with a message.
    EXPECT_THROW(f.CalculateCondition(), EFormulaMathError);
    double v = 0;
    QString message;
    f.SetFormula(WithPlaceholders("exp($0$)"));
    f.SetNumber(0, 1000);
    EXPECT_FALSE(f.CalculateValueWithMessage(v, message));
    EXPECT_EQ(message, QStringLiteral("Floating point overflow"));
    f.SetFormula(WithPlaceholders("sqrt($0$)"));
    f.SetNumber(0, -1);
    EXPECT_FALSE(f.CalculateValueWithMessage(v, message));
    EXPECT_EQ(message, GetResString(7526));
}

// With the macros expanded, a prepared condition gives what the record
// conditions give on the text with the values written in: %CALC macros
// calculated, then the condition.
TEST(PreparedFormula, ConditionsWithCalcMacros)
{
    // Maps a condition to true, false or no value for an exception derived from EPlatformError.
    // Two failures count as equal whatever their messages are; an exception of another type
    // escapes and fails the test.
    auto outcome = [](const std::function<bool()>& f) -> std::optional<bool> {
        try {
            return f();
        } catch (const EPlatformError&) {
            return std::nullopt;
        }
    };
    const char* conditions[] = {"%CALC[$0$*2] > 5 [OnError:Result=true]",
                                "%CALC[2*3] > $0$",
                                "%CALC[$0$*2] > 5",
                                "'%CALC[$0$]' = concat('%CALC[$0$]'|'')",
                                "%CALC[1+1] = 2 and $0$ > 0 [OnError:Result=false]",
                                "%CALC[$0$@1.1] = '1.5' [OnError:Result=false]"};
    const std::vector<V> rows = {N(3), N(2), N(-3), T("x"), N(1.5e-3), N(1.5), T("[OnError:Result=true]")};
    for (const char* c : conditions) {
        TQuarvo_PreparedFormula prepared;
        prepared.SetCondition(WithPlaceholders(c), true);
        TQuarvo_PreparedFormula substitution;
        // This object only writes the row's values into the text and is never calculated.
        // SetFormula keeps the suffix and the macros in that text, which the reference route
        // needs.
        substitution.SetFormula(WithPlaceholders(c));
        for (const V& row : rows) {
            SetValues(prepared, {row});
            SetValues(substitution, {row});
            QString expanded;
            // The reference works in a fixed order: values into the text, then the macros, then
            // the condition. With 3 in the first condition, "%CALC[3*2] > 5" becomes "6 > 5".
            ReplaceFormulaCalcMacros(substitution.SubstitutedText(), false, expanded, 0);
            SCOPED_TRACE(expanded.toStdString());
            EXPECT_EQ(outcome([&] { return prepared.CalculateCondition(); }),
                      outcome([&] { return CalculateFormulaCondition(expanded); }));
        }
    }

    TQuarvo_PreparedFormula f;
    f.SetCondition(WithPlaceholders("%CALC[$0$*2] > 5 [OnError:Result=true]"), true);
    f.SetNumber(0, 3);
    EXPECT_TRUE(f.CalculateCondition());
    f.SetNumber(0, 2);
    EXPECT_FALSE(f.CalculateCondition());
    f.SetText(0, QStringLiteral("x"));
    EXPECT_TRUE(f.CalculateCondition());
    // Macros without placeholders are calculated once.
    f.SetCondition(WithPlaceholders("%CALC[2*3] > $0$ [OnError:Result=false]"), true);
    // The macro is already replaced before any value is set, as it holds no placeholder: 2*3 gives
    // the 6 in the formula.
    EXPECT_EQ(f.Formula(), WithPlaceholders("6 > $0$"));
    EXPECT_EQ(f.OnErrorResult(), 0);
    // Without the expansion the "[" of a macro is the suffix.
    f.SetCondition(WithPlaceholders("%CALC[2*3] > $0$"));
    EXPECT_EQ(f.Formula(), QStringLiteral("%CALC"));
}

TEST(PreparedFormula, AnEmptyValueMakesOnlyItsComparisonFalse)
{
    enum Kind { Num, Text, EmptyNum, EmptyText };
    const struct {
        // "<>" with an empty value is false just as "=" is, so the two are not opposites here,
        // while "not" turns the false comparison into true. Emptiness passes through arithmetic
        // and functions up to the comparison.
        const char* formula;
        std::vector<std::pair<Kind, double>> values;
        // An empty value still has a type: an empty text compared with 5 is error 2, like any text
        // compared with a number.
        int buildError;
        bool result;
    } cases[] = {
        {"$0$ > 5", {{EmptyNum, 0}}, 0, false},
        {"$0$ <> 5", {{EmptyNum, 0}}, 0, false},
        {"$0$ = 'a'", {{EmptyText, 0}}, 0, false},
        {"$0$ = $1$", {{EmptyNum, 0}, {EmptyNum, 0}}, 0, false},
        {"$0$ = 5", {{EmptyText, 0}}, 2, false},
        {"$1$ = 1 or $0$ > 5", {{EmptyNum, 0}, {Num, 1}}, 0, true},
        {"$0$ > 5 or $1$ = 1", {{EmptyNum, 0}, {Num, 1}}, 0, true},
        {"$1$ = 1 and $0$ > 5", {{EmptyNum, 0}, {Num, 1}}, 0, false},
        {"not $0$ > 5", {{EmptyNum, 0}}, 0, true},
        {"($0$ + 1) * 2 / 0 > 0 or $1$ = 1", {{EmptyNum, 0}, {Num, 1}}, 0, true},
        {"-$0$ ^ 2 < 0 or abs($0$) < 1", {{EmptyNum, 0}}, 0, false},
        {"concat($0$|'x') = 'x' or max($1$|$1$) = 1", {{EmptyText, 0}, {Num, 1}}, 0, true},
        {"$0$ > 5", {{Num, 6}}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        TQuarvo_PreparedFormula f;
        f.SetFormula(WithPlaceholders(c.formula));
        for (int i = 0; i < int(c.values.size()); ++i) {
            switch (c.values[size_t(i)].first) {
            case Num: f.SetNumber(i, c.values[size_t(i)].second); break;
            case Text: f.SetText(i, QStringLiteral("t")); break;
            case EmptyNum: f.SetEmpty(i, FormulaType::NumType); break;
            case EmptyText: f.SetEmpty(i, FormulaType::StringType); break;
            }
        }
        f.Calculate();
        EXPECT_EQ(f.BuildError(), c.buildError);
        // Holds for the division by 0 as well: its left operand is empty, so no calculation error
        // arises.
        EXPECT_EQ(f.CalcError(), 0);
        EXPECT_EQ(f.ResultBool(), c.result);
    }

    // The value switches between empty and not, row by row.
    TQuarvo_PreparedFormula f;
    f.SetFormula(WithPlaceholders("$0$ * 2"));
    double v = 0;
    f.SetEmpty(0, FormulaType::NumType);
    // The call succeeds although the result is empty, so a caller has to test the value for NaN
    // and not rely on the return value alone.
    EXPECT_TRUE(f.CalculateValue(v));
    EXPECT_TRUE(std::isnan(v)) << "an empty result is the invalid value";
    f.SetNumber(0, 4);
    EXPECT_TRUE(f.CalculateValue(v));
    EXPECT_EQ(v, 8);
    EXPECT_EQ(f.SubstitutedText(), "4 * 2");
    f.SetEmpty(0, FormulaType::NumType);
    // No parentheses are added, so in this text "* 2" belongs to the 0. The calculation above
    // works on the value itself and not on this text, which would fail if evaluated.
    EXPECT_EQ(f.SubstitutedText(), "(1=0) and 0 * 2");

    // Inside a %CALC macro the value is written as text; outside it stays a value.
    f.SetCondition(WithPlaceholders("$0$ > %CALC[$1$*2]"), true);
    f.SetEmpty(0, FormulaType::NumType);
    f.SetNumber(1, 3);
    // The macro gives 3*2 = 6. The empty value compared with 6 is false, and 7 > 6 below is true.
    EXPECT_FALSE(f.CalculateCondition());
    f.SetNumber(0, 7);
    EXPECT_TRUE(f.CalculateCondition());
    f.SetEmpty(1, FormulaType::NumType);
    EXPECT_THROW(f.CalculateCondition(), EFormulaError) << "the macro of an empty value fails";
    f.SetCondition(WithPlaceholders("$0$ = 'x' or %CALC[$1$+1] > 1"), true);
    f.SetEmpty(0, FormulaType::StringType);
    f.SetNumber(1, 3);
    // The empty text makes only the left comparison false; the macro gives 3+1 = 4, and 4 > 1
    // decides.
    EXPECT_TRUE(f.CalculateCondition());
}

}  // namespace
