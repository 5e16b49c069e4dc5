// The parse of the formula engine against the parse it had before it became
// linear (Quarvo_FormulaEngineReference_test.h, which scans every section
// again): the same syntax error and the same nodes, text by text, for texts
// made of the language's pieces at random, for deep and long ones, and for
// operator names of another language. Where the two differ, the linear parse
// reads a text differently than it was stored. The engine's type check and
// calculation against values worked out by hand: every operator, every
// function, the empty values and the errors.
#include "data/tables/formula/Quarvo_FormulaEngine.h"
#include "data/tables/formula/Quarvo_FormulaEngineReference_test.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>

namespace {

// QUARVO_FORMULA_DIFFERENTIAL raises the number of random texts (the run
// before this parse went in used 150 times as many).
int Scaled(int Count)
{
    const int factor = qEnvironmentVariableIntValue("QUARVO_FORMULA_DIFFERENTIAL");
    return Count * std::max(factor, 1);
}

// The parse as text: the syntax error, then every node with its text and
// its children. The older parse has no type check: the same nodes get the
// same types from the engine (the leaves' reading is the same code in both).
template <class Program>
QStringList ParseOf(const QString& Text, const std::array<QString, 15>& OpNames, bool Placeholders)
{
    Program p;
    const QString cleaned = Program::RemoveBlanksAfterParentheses(Text);
    if constexpr (std::is_same_v<Program, TQuarvoFormulaProgram>) {
        p.Build(cleaned, OpNames, StandardFormulaFunctions(), Placeholders);
    } else {
        FormulaReference::TQuarvoFormulaFunctions functions;
        for (const TQuarvoFormulaFunction& f : StandardFormulaFunctions())
            functions.push_back({f.Name, f.Types});
        p.Build(cleaned, OpNames, functions, Placeholders);
    }
    QStringList dump{QStringLiteral("error %1").arg(p.StructureError())};
    for (int i = 0; i < p.NodeCount(); ++i) {
        QStringList kids;
        for (int k : p.NodeChildren(i))
            kids << QString::number(k);
        dump << QStringLiteral("%1: [%2] %3").arg(i).arg(p.NodeText(i), kids.join(QLatin1Char(',')));
    }
    return dump;
}

class FormulaDifferential : public ::testing::Test {
protected:
    // The first text whose parse differs, with both parses; empty when none.
    static QString FirstDifference(const QStringList& Texts, const std::array<QString, 15>& OpNames,
                                   bool Placeholders)
    {
        for (const QString& text : Texts) {
            const QStringList linear = ParseOf<TQuarvoFormulaProgram>(text, OpNames, Placeholders);
            const QStringList reference =
                ParseOf<FormulaReference::TQuarvoFormulaProgram>(text, OpNames, Placeholders);
            if (linear != reference)
                return text + QStringLiteral("\nlinear:\n  ") + linear.join(QStringLiteral("\n  ")) +
                       QStringLiteral("\nbefore:\n  ") + reference.join(QStringLiteral("\n  "));
        }
        return QString();
    }

    static QStringList Soup(std::mt19937& Random, const QStringList& Pieces, int Count, int MaxPieces)
    {
        QStringList texts;
        for (int n = 0; n < Count; ++n) {
            QString text;
            const int pieces = 1 + int(Random() % unsigned(MaxPieces));
            for (int i = 0; i < pieces; ++i)
                text += Pieces[int(Random() % unsigned(Pieces.size()))];
            texts << text;
        }
        return texts;
    }

    // A formula of the language with its nesting, operators, functions,
    // signs and literals at random, blanks where they may or may not be.
    static QString Formula(std::mt19937& Random, int Depth)
    {
        const auto blank = [&] { return Random() % 3 == 0 ? QStringLiteral(" ") : QString(); };
        static const QStringList leaves{"1",     "2.5",  "1,5", "1E-3", "3e+2",    "0",      "'a'",
                                        "'b c'", "''",   "x",   "12E3", "-4",      "+5",     "(1)",
                                        "'(|)'", "1.E-", "E-3", "2E-3", "\u00E91", "'it''s'"};
        static const QStringList ops{"+",  "-",  "*",   "/",  "^",   "=",     "<",    ">", "<>",
                                     "<=", ">=", "and", "or", "AND", " and ", " or ", "Or"};
        static const QStringList functions{"max", "min", "sin", "concat", "reverse", "round", "sqrt", "MAX"};
        if (Depth <= 0 || Random() % 5 == 0) return leaves[int(Random() % unsigned(leaves.size()))];
        switch (Random() % 6) {
        case 0: return QLatin1Char('(') + blank() + Formula(Random, Depth - 1) + blank() + QLatin1Char(')');
        case 1:
            return QStringLiteral("not") + (Random() % 2 ? QStringLiteral(" ") : QString()) +
                   Formula(Random, Depth - 1);
        case 2: return QLatin1Char('-') + Formula(Random, Depth - 1);
        case 3: {
            QString call = functions[int(Random() % unsigned(functions.size()))] + blank() + QLatin1Char('(');
            const int args = 1 + int(Random() % 3);
            for (int i = 0; i < args; ++i)
                call += (i ? QStringLiteral("|") : QString()) + blank() + Formula(Random, Depth - 1);
            return call + QLatin1Char(')');
        }
        default:
            return Formula(Random, Depth - 1) + blank() + ops[int(Random() % unsigned(ops.size()))] +
                   blank() + Formula(Random, Depth - 1);
        }
    }
};

TEST_F(FormulaDifferential, PiecesOfTheLanguageAtRandom)
{
    std::mt19937 random(1890);
    const QStringList pieces{"1",      "2",      ".",       ",",     "e",   "E",    "+",      "-",
                             "*",      "/",      "^",       "=",     "<",   ">",    "(",      ")",
                             "|",      "'",      " ",       "  ",    "_",   "x",    "a",      "and",
                             "or",     "not",    "AND",     "nOt",   "max", "min",  "sin",    "ln",
                             "log",    "concat", "reverse", "round", "sqr", "sqrt", "\u00E9", "\uE000",
                             "\uE001", "''",     "E-",      "1E-3",  "<>",  "<=",   ">="};
    const std::array<QString, 15> standard = StandardFormulaOpNames();
    for (bool placeholders : {false, true}) {
        SCOPED_TRACE(placeholders);
        EXPECT_EQ(FirstDifference(Soup(random, pieces, Scaled(800), 12), standard, placeholders), QString());
        EXPECT_EQ(FirstDifference(Soup(random, pieces, Scaled(100), 60), standard, placeholders), QString());
    }
    QStringList formulas;
    for (int n = 0; n < Scaled(600); ++n)
        formulas << Formula(random, 1 + int(random() % 6));
    EXPECT_EQ(FirstDifference(formulas, standard, false), QString());
}

// Operator names of a descendant: single characters that are also signs or
// letters of other names, and words of another language.
TEST_F(FormulaDifferential, OtherOperatorNames)
{
    std::mt19937 random(2026);
    std::array<QString, 15> sep;
    for (QString& name : sep)
        name = QStringLiteral("~");
    sep[0].clear();
    sep[6] = QStringLiteral("-");
    sep[7] = QStringLiteral("\u00AE");
    sep[1] = QStringLiteral("\u00B6");
    std::array<QString, 15> german = StandardFormulaOpNames();
    german[11] = QStringLiteral("oder");
    german[12] = QStringLiteral("und");
    german[13] = QStringLiteral("nicht");
    const QStringList pieces{"1",   "A",     "-", "~", "\u00AE", "\u00B6", "(", ")",   "'", " ",    "oder",
                             "und", "nicht", "=", "<", ">",      "E",      "+", "max", "|", "2E-1", "x"};
    for (const auto& names : {sep, german})
        EXPECT_EQ(FirstDifference(Soup(random, pieces, Scaled(800), 14), names, false), QString());
}

// Long and deep texts, where a section's own scan and the scan it shares
// with the text around it meet most often.
TEST_F(FormulaDifferential, LongChainsAndDeepNesting)
{
    std::mt19937 random(7);
    QStringList texts;
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 900; ++i)
        chain += QStringList{"+", "-", "*", " and ", "/", "^", "<"}[int(random() % 7)] +
                 QStringList{"1", "2E-3", "x", "'t'", "(3)", "max(1|2)", "-4"}[int(random() % 7)];
    texts << chain << chain + QStringLiteral("+1)") << QStringLiteral("(") + chain;
    QString nested = QStringLiteral("1");
    for (int i = 0; i < 300; ++i)
        nested = QStringList{"sqrt(", "max(1|", "(2*-", "not(", "-("}[int(random() % 5)] + nested +
                 QLatin1Char(')');
    texts << nested << nested + QStringLiteral("|") << QStringLiteral("'") + nested;
    QString quotes;
    for (int i = 0; i < 400; ++i)
        quotes += QStringList{"'a'", "'", "+", "max(", ")", "|", "1"}[int(random() % 7)];
    texts << quotes;
    EXPECT_EQ(FirstDifference(texts, StandardFormulaOpNames(), false), QString());
}

// The bounds: a chain deeper than the nesting bound and a text longer than
// the length bound are syntax errors; the 128 KB chain of the check is one
// and takes no longer than its length.
TEST(FormulaBounds, NestingAndLengthAreBounded)
{
    const auto errorOf = [](const QString& text) {
        TQuarvoFormulaProgram p;
        p.Build(text, StandardFormulaOpNames(), StandardFormulaFunctions(), false);
        p.Check(nullptr, 0);
        return p.BuildError();
    };
    QString chain = QStringLiteral("1");
    for (int i = 0; i < FormulaMaxNesting; ++i)
        chain += QStringLiteral("+1");
    EXPECT_EQ(errorOf(chain), 0);
    EXPECT_EQ(errorOf(chain + QStringLiteral("+1")), 5);

    QString big = QStringLiteral("1");
    while (big.size() < 128 * 1024)
        big += QStringLiteral("+1");
    EXPECT_EQ(errorOf(big), 5);
    EXPECT_EQ(errorOf(QString(FormulaMaxLength - 1, QLatin1Char(' ')) + QStringLiteral("12")), 5);
}

// What the engine gives for a formula: its build error, type and result.
struct TCalculated {
    int BuildError = 0;
    FormulaType Type = FormulaType::NumType;
    TQuarvoFormulaResult Result;
};

TCalculated CalculatedOf(const QString& Text, const std::vector<TQuarvoFormulaValue>& Values = {})
{
    TQuarvoFormulaProgram p;
    p.Build(TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(Text), StandardFormulaOpNames(),
            StandardFormulaFunctions(), !Values.empty());
    p.Check(Values.data(), int(Values.size()));
    TCalculated c;
    c.BuildError = p.BuildError();
    c.Type = p.Type();
    p.Calculate(Values.data(), int(Values.size()), c.Result);
    return c;
}

// Numbers: the value worked out by hand for each operator, for the binding
// of the levels, for every number function and for the 15 significant
// digits a result travels with.
TEST(FormulaCalculation, NumbersAsWorkedOutByHand)
{
    const double pi = 3.14159265358979;
    const struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"7-2-1", 4},
        {"8/4/2", 1},
        {"2^10", 1024},
        {"2*3^2", 18},
        {"-3+5", 2},
        {"2*-3", -6},
        {"-(2+3)", -5},
        {"0.1+0.2", 0.3},
        {"max(1|2)", 2},
        {"max(2|1)", 2},
        {"min(1|2)", 1},
        {"min(2|1)", 1},
        {"sin(0)", 0},
        {"cos(0)", 1},
        {"tan(0)", 0},
        {"arctan(1)", pi / 4},
        {"arcsin(1)", pi / 2},
        {"arccos(1)", 0},
        {"cotan(1)", 0.642092615934331},
        {"secant(0)", 1},
        {"cosecant(1)", 1.18839510577812},
        {"exp(0)", 1},
        {"exp(1)", 2.71828182845905},
        {"ln(1)", 0},
        {"log(1000)", 3},
        {"sqr(3)", 9},
        {"sqrt(16)", 4},
        {"abs(-2.5)", 2.5},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.6)", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TCalculated r = CalculatedOf(QString::fromLatin1(c.Text));
        ASSERT_EQ(r.BuildError, 0);
        EXPECT_EQ(r.Type, FormulaType::NumType);
        EXPECT_EQ(r.Result.CalcError, 0);
        EXPECT_NEAR(r.Result.ResultVal, c.Value, 1e-12);
    }
}

// Conditions and texts: every comparison on numbers and on texts, the
// logical operators and their level below the comparisons, and the two
// text functions.
TEST(FormulaCalculation, ConditionsAndTextsAsWorkedOutByHand)
{
    const struct {
        const char* Text;
        bool Value;
    } conditions[] = {
        {"1=1", true},         {"1=2", false},
        {"1<2", true},         {"2<1", false},
        {"2>1", true},         {"1<>2", true},
        {"2<>2", false},       {"2<=2", true},
        {"3<=2", false},       {"3>=4", false},
        {"4>=4", true},        {"'a'='a'", true},
        {"'a'<'b'", true},     {"'b'<='a'", false},
        {"'ab'<>'ab'", false}, {"1=1 and 2=3", false},
        {"1=1 and 2=2", true}, {"1=1 or 2=3", true},
        {"1=2 or 2=3", false}, {"not 1=2", true},
        {"not 1=1", false},    {"1=2 or 1=1 and 2=2", true},
    };
    for (const auto& c : conditions) {
        SCOPED_TRACE(c.Text);
        const TCalculated r = CalculatedOf(QString::fromLatin1(c.Text));
        ASSERT_EQ(r.BuildError, 0);
        EXPECT_EQ(r.Type, FormulaType::BoolType);
        EXPECT_EQ(r.Result.ResultBool, c.Value);
    }
    const struct {
        const char* Text;
        const char* Value;
    } texts[] = {
        {"concat('ab'|'cd')", "abcd"},
        {"reverse('abc')", "cba"},
        {"concat('it''s'|reverse('ab'))", "it'sba"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.Text);
        const TCalculated r = CalculatedOf(QString::fromLatin1(c.Text));
        ASSERT_EQ(r.BuildError, 0);
        EXPECT_EQ(r.Type, FormulaType::StringType);
        EXPECT_EQ(r.Result.ResultString, QString::fromLatin1(c.Value));
    }
}

// The errors: of the type check (operands, arity) and of the calculation
// (division by zero 1, a logarithm of no positive number 7, a root of a
// negative one 8).
TEST(FormulaCalculation, ErrorsAsWorkedOutByHand)
{
    EXPECT_EQ(CalculatedOf(QStringLiteral("1+'a'")).BuildError, 2);
    EXPECT_EQ(CalculatedOf(QStringLiteral("1 and 2")).BuildError, 2);
    EXPECT_EQ(CalculatedOf(QStringLiteral("sqrt(1|2)")).BuildError, 3);
    EXPECT_EQ(CalculatedOf(QStringLiteral("sqrt('a')")).BuildError, 4);
    EXPECT_EQ(CalculatedOf(QStringLiteral("1+")).BuildError, 5);
    EXPECT_EQ(CalculatedOf(QStringLiteral("1/0")).Result.CalcError, 1);
    EXPECT_EQ(CalculatedOf(QStringLiteral("ln(0)")).Result.CalcError, 7);
    EXPECT_EQ(CalculatedOf(QStringLiteral("log(-1)")).Result.CalcError, 7);
    EXPECT_EQ(CalculatedOf(QStringLiteral("sqrt(-1)")).Result.CalcError, 8);
}

// Placeholders with values, and the empty values of fields that have none:
// an arithmetic result with one is empty (the invalid value), a comparison
// with one is false, and the logical operators see only that false.
TEST(FormulaCalculation, PlaceholdersAndEmptyValuesAsWorkedOutByHand)
{
    const QString a = FormulaPlaceholder(0), b = FormulaPlaceholder(1);
    const TQuarvoFormulaValue two{TQuarvoFormulaValue::NumberValue, 2, QString()};
    const TQuarvoFormulaValue one{TQuarvoFormulaValue::NumberValue, 1, QString()};
    const TQuarvoFormulaValue text{TQuarvoFormulaValue::TextValue, 0, QStringLiteral("x")};
    const TQuarvoFormulaValue emptyNumber{TQuarvoFormulaValue::EmptyNumberValue, 0, QString()};
    EXPECT_NEAR(CalculatedOf(a + QStringLiteral("*3+") + b, {two, one}).Result.ResultVal, 7, 1e-12);
    EXPECT_EQ(
        CalculatedOf(QStringLiteral("concat(") + a + QStringLiteral("|'y')"), {text}).Result.ResultString,
        QStringLiteral("xy"));
    const TCalculated sum = CalculatedOf(a + QStringLiteral("+1"), {emptyNumber});
    EXPECT_EQ(sum.BuildError, 0);
    EXPECT_TRUE(std::isnan(sum.Result.ResultVal));
    EXPECT_FALSE(CalculatedOf(a + QStringLiteral("=0"), {emptyNumber}).Result.ResultBool);
    EXPECT_FALSE(CalculatedOf(a + QStringLiteral("<>0"), {emptyNumber}).Result.ResultBool);
    EXPECT_TRUE(CalculatedOf(b + QStringLiteral("=1 or ") + a + QStringLiteral(">5"), {emptyNumber, one})
                    .Result.ResultBool);
    EXPECT_FALSE(CalculatedOf(b + QStringLiteral("=1 and ") + a + QStringLiteral(">5"), {emptyNumber, one})
                     .Result.ResultBool);
}

}  // namespace
