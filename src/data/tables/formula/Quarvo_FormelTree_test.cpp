/*
 * Checks the formula language through its tree, its plain functions and its %CALC macros. Most
 * cases are FormulaCase rows that one parameterised test sorts by kind: plain functions and macros
 * return early, the others run SetExpression, then Calculate, and look at the errors before the
 * result. The remaining tests cover node shapes, the reset of results, added functions, renamed
 * operators, nesting limits and number formats. The two tree fixtures hold a TestResourceTable
 * while their tests run, since error texts are compared word for word; the macro fixture puts the
 * shared format settings back after each test.
 */
#include "data/tables/formula/Quarvo_FormelTree.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// What one formula gives: on a tree after SetExpression and Calculate (Num,
// Str, Bool, BuildErr, CalcErr), through CalculateFormulaValue (Value) and
// CalculateFormulaValueWithMessage (Message), as a condition (Cond,
// CondRaises) or as a text with %CALC macros (Macro).
struct FormulaCase {
    const char* Formula;
    enum Kind { Num, Str, Bool, BuildErr, CalcErr, Value, Message, Cond, CondRaises, Macro } Expect;
    // Error numbers are stored as double too and cast back to int for the comparison, which is
    // exact for such small numbers.
    double Number = 0;      // Num, Value; the error number for BuildErr and CalcErr
    const char* Text = "";  // Str, Message, CondRaises, Macro
    bool Flag = false;      // Bool, Cond
};

// These builders fill FormulaCase by position, and fields left out keep their defaults. A new
// field belongs at the end of the struct, or the values here land in the wrong place.
FormulaCase Num(const char* f, double v)
{
    return {f, FormulaCase::Num, v};
}
FormulaCase Str(const char* f, const char* s)
{
    return {f, FormulaCase::Str, 0, s};
}
FormulaCase Bool(const char* f, bool b)
{
    // The 0 and the empty text are spelled out just to reach Flag, the last field.
    return {f, FormulaCase::Bool, 0, "", b};
}
FormulaCase BuildErr(const char* f, int e)
{
    // The cast is required: int to double counts as narrowing inside braces and would not compile
    // for a variable.
    return {f, FormulaCase::BuildErr, double(e)};
}
FormulaCase CalcErr(const char* f, int e)
{
    return {f, FormulaCase::CalcErr, double(e)};
}
FormulaCase Value(const char* f, double v)
{
    return {f, FormulaCase::Value, v};
}
FormulaCase Message(const char* f, const char* m)
{
    return {f, FormulaCase::Message, 0, m};
}
FormulaCase Cond(const char* f, bool b)
{
    return {f, FormulaCase::Cond, 0, "", b};
}
FormulaCase CondRaises(const char* f, const char* m)
{
    return {f, FormulaCase::CondRaises, 0, m};
}
FormulaCase Macro(const char* f, const char* r)
{
    return {f, FormulaCase::Macro, 0, r};
}

// GoogleTest finds this by argument-dependent lookup and shows the formula for a failing case
// instead of the bytes of the struct.
void PrintTo(const FormulaCase& c, std::ostream* os)
{
    *os << c.Formula;
}

// GoogleTest builds a new fixture object per case, so each case gets its own tree and no error or
// result carries over, while the static message table is shared.
class FormulaCases : public ::testing::TestWithParam<FormulaCase> {
protected:
    // The message table is read once for all cases.
    static void SetUpTestSuite() { texts = new TestResourceTable; }
    // Setup and teardown run once for each instantiation, Language and Values, so the pointer is
    // filled and cleared twice in one run.
    static void TearDownTestSuite()
    {
        delete texts;
        texts = nullptr;
    }
    static inline TestResourceTable* texts = nullptr;
    QuarvoPtr<TQuarvo_FormelTree> tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
};

// The first switch handles the kinds that need no tree and returns from each; the second one reads
// the tree after a calculation.
TEST_P(FormulaCases, Evaluate)
{
    const FormulaCase& c = GetParam();
    const QString formula = QString::fromUtf8(c.Formula);
    // No Value case expects -1, so a function that leaves the output untouched is noticed, also
    // for the empty formula that gives 0.
    double value = -1;
    QString text;
    switch (c.Expect) {
    case FormulaCase::Value:
        EXPECT_TRUE(CalculateFormulaValue(formula, value));
        EXPECT_DOUBLE_EQ(value, c.Number);
        return;
    case FormulaCase::Message:
        // The same failing formula goes through both functions, so that the one without a message
        // must report failure as well.
        EXPECT_FALSE(CalculateFormulaValueWithMessage(formula, value, text));
        EXPECT_EQ(text, QString::fromUtf8(c.Text));
        EXPECT_FALSE(CalculateFormulaValue(formula, value));
        return;
    case FormulaCase::Cond: EXPECT_EQ(CalculateFormulaCondition(formula), c.Flag); return;
    case FormulaCase::CondRaises:
        // Caught by hand because EXPECT_THROW would not give access to the message. An exception
        // of another type leaves the test body and is reported by GoogleTest as a failure.
        try {
            CalculateFormulaCondition(formula);
            ADD_FAILURE() << "no exception";
        } catch (const EFormulaError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Text));
        }
        return;
    case FormulaCase::Macro:
        ReplaceCalcMacros(formula, false, text, 0);
        EXPECT_EQ(text, QString::fromUtf8(c.Text));
        return;
    default: break;
    }
    tree->SetExpression(formula);
    tree->Calculate();
    switch (c.Expect) {
    case FormulaCase::Num:
        // ASSERT ends the case here, since type and result say nothing about a formula that did
        // not build; the build error text is printed to show why.
        ASSERT_EQ(tree->BuildError(), 0) << tree->BuildErrorText().toStdString();
        EXPECT_EQ(tree->CalcError(), 0);
        EXPECT_EQ(tree->ExpressionType(), FormulaType::NumType);
        // Allows four units in the last place, which the rounded constants of cases such as
        // arctan(1) and ln(1) can be held to.
        EXPECT_DOUBLE_EQ(tree->ResultVal(), c.Number);
        break;
    case FormulaCase::Str:
        ASSERT_EQ(tree->BuildError(), 0) << tree->BuildErrorText().toStdString();
        EXPECT_EQ(tree->ExpressionType(), FormulaType::StringType);
        EXPECT_EQ(tree->ResultString(), QString::fromUtf8(c.Text));
        break;
    case FormulaCase::Bool:
        ASSERT_EQ(tree->BuildError(), 0) << tree->BuildErrorText().toStdString();
        EXPECT_EQ(tree->CalcError(), 0);
        EXPECT_EQ(tree->ExpressionType(), FormulaType::BoolType);
        EXPECT_EQ(tree->ResultBool(), c.Flag);
        break;
    case FormulaCase::BuildErr:
        // The number is checked first, then that the tree's text agrees with the free function's
        // text for that number.
        EXPECT_EQ(tree->BuildError(), int(c.Number));
        EXPECT_EQ(tree->BuildErrorText(), FormulaBuildErrorText(int(c.Number)));
        break;
    case FormulaCase::CalcErr:
        // A calculation error presupposes a formula that builds: 1/0 is well-formed and fails when
        // it is divided.
        ASSERT_EQ(tree->BuildError(), 0);
        EXPECT_EQ(tree->CalcError(), int(c.Number));
        EXPECT_EQ(tree->CalcErrorText(), FormulaCalcErrorText(int(c.Number)));
        break;
    default: break;
    }
}

// The formula language's own cases.
INSTANTIATE_TEST_SUITE_P(
    Language, FormulaCases,
    ::testing::Values(
        // Levels and associativity: one level associates left to right, "^"
        // included; "and" and "or" share a level; functions bind tightest.
        Num("1-2-3", -4), Num("2^3^2", 64), Num("2+3*4", 14), Num("(2+3)*4", 20), Num("-3+5", 2),
        Num("8/4/2", 1), Num("2*3^2", 18), Num("-2^2", -4), Num("2*(-3)", -6), Num("2^sin(0)", 1),
        Bool("1 = 1 or 1 = 2 and 1 = 2", false), Bool("1 = 2 and 1 = 2 or 1 = 1", true),
        Bool("1 < 2 and 3 < 4", true), Bool("not 1 = 2", true), Bool("not 1 = 1 or 1 = 1", true),
        Bool("1<>2", true), Bool("2<=2", true), Bool("3>=4", false), Bool("1 = 1 AND 2 = 2", true),
        Num("( 1 + 2 ) * 3", 9), Num("((7))", 7),
        // Numbers travel with 15 significant digits.
        Bool("0.1+0.2 = 0.3", true), Num("1,5*2", 3), Bool("-1.23456789012345678 = -1.23456789012346", true),
        Bool("-1.23456789012345678 > -1.23456789012346", false),
        // Functions, with "|" between arguments; names ignore case; text
        // before a function name plays no part.
        Num("max(3|5)", 5), Num("min(3|5)", 3), Num("max(2.50|1)", 2.5), Num("MAX(3|5)", 5),
        Num("max(min(1|2)|sqr(2))", 4), Num("5 sin(0)", 0), Num("sin(0)", 0), Num("cos(0)", 1),
        Num("tan(0)", 0), Num("arctan(1)", 0.785398163397448), Num("arcsin(1)", 1.5707963267949),
        Num("arccos(1)", 0), Num("cotan(1)", 0.642092615934331), Num("secant(0)", 1),
        Num("cosecant(2)", 1.09975017029462), Num("exp(0)", 1), Num("ln(1)", 0), Num("log(100)", 2),
        Num("sqr(3)", 9), Num("sqrt(16)", 4), Num("abs(2-5)", 3), Num("round(2.5)", 2), Num("round(3.5)", 4),
        Num("round(-2.5)", -2), Str("concat('a'|'b')", "ab"), Str("reverse('abc')", "cba"),
        Str("'abc'", "abc"), Str("''", ""),
        // Strings compare by UTF-16 code unit, without their quotes.
        Bool("'abc' = 'abc'", true), Bool("'B' < 'a'", true), Bool("'a' < 'a '", true),
        // Build errors: the last one set is reported.
        BuildErr("2*", 5), BuildErr("abc", 5), BuildErr("'a", 5), BuildErr("xyz = 1", 5),
        BuildErr("'abc' = 5", 2), BuildErr("'a' + 'b'", 2), BuildErr("1 or 2", 2), BuildErr("'abc' = xyz", 2),
        BuildErr("1=1 not 1=1", 1), BuildErr("max(3,5)", 3), BuildErr("max(1|2|3)", 3), BuildErr("sqr()", 3),
        BuildErr("sin('a')", 4), BuildErr("concat(1|'a')", 4), BuildErr("1 = 1 andx 2 = 2", 2),
        BuildErr("1 andx 2", 5),
        // Calculation errors.
        CalcErr("1/0", 1), CalcErr("2+1/0", 1), CalcErr("ln(0)", 7), CalcErr("log(-1)", 7),
        CalcErr("sqrt(-1)", 8),
        // The plain functions.
        Value("2+3", 5), Value("", 0), Message("1/0", "Division durch Null"),
        Message("ln(0)", "Natural log is only defined for positve numbers"),
        Message("sqrt(-1)", "Square roots are only definable for positve numbers"),
        Message("abc", "Syntax-Fehler"), Cond("xyz [OnError:Result=true]", true),
        Cond("xyz [OnError:Result=false]", false), CondRaises("xyz", "Syntax-Fehler"),
        CondRaises("1/0 = 0", "Division durch Null"), Macro("Depth %CALC[1,5*2] m", "Depth 3 m"),
        Macro("[%CALC[x]]", "[]")));

// Values put into a formula are data: signs after operators, exponents as
// the system writes them, and string literals that hold the language's own
// marks.
INSTANTIATE_TEST_SUITE_P(
    Values, FormulaCases,
    ::testing::Values(Num("2 * -3", -6), Num("5 - -3", 8), Num("2*+3", 6), Num("+3", 3), Num("2 - - 3", 5),
                      Num("2^-1", 0.5), Num("2*-3^2", -18), Num("1.5E-3*2", 0.003), Num("1.5E+3", 1500),
                      Num("1E-6 * 1E6", 1), Num("10 - 1E-1", 9.9), Num("-1.5e-3", -0.0015),
                      Bool("1 = -1", false), Str("'it''s'", "it's"),
                      Bool("'it''s' = concat('it'|'''s')", true), Str("concat('( a'|'b')", "( ab"),
                      Str("concat('a|b'|'c')", "a|bc"), Str("concat('a)'|'(b')", "a)(b"),
                      Str("concat('a/b'|'c')", "a/bc"), Bool("'and' = 'and'", true), Str("'1+2'", "1+2"),
                      Str("'x [y] %CALC[1]'", "x [y] %CALC[1]"), Bool("1 = 1 or 'a)' = 'b'", true),
                      Bool("1 = 1 or '(a' = 'b'", true)));

// Here each test has its own message table. It is declared before the tree, so it is built first
// and destroyed last.
class FormelTree : public ::testing::Test {
protected:
    TestResourceTable texts;
    QuarvoPtr<TQuarvo_FormelTree> tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();

    // The node texts depth-first, a child list in parentheses.
    static QString Shape(const TYClass_QuarvoTreeNode* node)
    {
        // Recursion writes a node's text and then its children in sibling order. A leaf has no
        // parentheses, so 1-2-3 comes out as -(-(1,2),3), which shows the grouping to the left.
        QString s = node->Text();
        if (!node->HasChildren()) return s;
        QStringList kids;
        for (TYClass_QuarvoTreeNode* k = node->GetFirstChild(); k; k = k->GetNextSibling())
            kids << Shape(k);
        return s + QLatin1Char('(') + kids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
};

TEST_F(FormelTree, NodesCarryOperatorFunctionAndLeafTexts)
{
    // Parentheses leave no node of their own, a sign becomes a node with one child, and function
    // names are stored in lower case whatever the formula wrote.
    const struct {
        const char* formula;
        const char* shape;
    } cases[] = {
        {"1-2-3", "-(-(1,2),3)"},       {"2*(-3)", "*(2,-(3))"},     {"not 1 = 2", "not(=(1,2))"},
        {"MAX( 3 | (5) )", "max(3,5)"}, {"'a' = 'b'", "=('a','b')"}, {"( 7 )", "7"},
    };
    for (const auto& c : cases) {
        tree->SetExpression(QString::fromUtf8(c.formula));
        // The count is 1 even for trees of several nodes, so it stands for the top level: each
        // formula must end in a single root.
        ASSERT_EQ(tree->Items()->NodeCount(), 1) << c.formula;
        EXPECT_EQ(Shape(tree->RootNode()), QString::fromUtf8(c.shape)) << c.formula;
    }
    // An empty formula must also remove the tree of the case before it, which leaves no root.
    tree->SetExpression(QString());
    EXPECT_EQ(tree->RootNode(), nullptr);
}

TEST_F(FormelTree, SetExpressionRemovesBlanksAfterParenthesesAndResetsResults)
{
    // Blanks directly after "(" and ")" go, while the one before ")" and those around "+" stay.
    tree->SetExpression(QStringLiteral("( 1 + 2 )  * 3"));
    EXPECT_EQ(tree->Expression(), QStringLiteral("(1 + 2 )* 3"));
    // The blank after "(" inside the quotes is data and stays; the one after the unquoted "(" is
    // removed.
    tree->SetExpression(QStringLiteral("concat('( a'|( 'b'))"));
    EXPECT_EQ(tree->Expression(), QStringLiteral("concat('( a'|('b'))"));

    // Leaves a calculation error behind on purpose, so that the next SetExpression has something
    // to clear.
    tree->SetExpression(QStringLiteral("1/0"));
    tree->Calculate();
    EXPECT_EQ(tree->CalcError(), 1);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("Division durch Null"));
    tree->SetExpression(QStringLiteral("2*3"));
    // Checked before Calculate: setting the formula alone must clear the error and put the result
    // back to 0.
    EXPECT_EQ(tree->CalcError(), 0);
    EXPECT_EQ(tree->CalcErrorText(), QStringLiteral("kein Berechnungsfehler"));
    EXPECT_EQ(tree->BuildErrorText(), QStringLiteral("kein Fehler"));
    EXPECT_EQ(tree->ResultVal(), 0);
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 6);
    // Calculating again gives the same; only SetExpression clears results.
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 6);

    // Calculate may be called on a formula that did not build; the result stays 0 and not the 6
    // from before.
    tree->SetExpression(QStringLiteral("abc"));
    tree->Calculate();
    EXPECT_EQ(tree->BuildError(), 5);
    EXPECT_EQ(tree->ResultVal(), 0);

    // An empty formula has no error and calculates nothing.
    tree->SetExpression(QString());
    tree->Calculate();
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->CalcError(), 0);
    EXPECT_EQ(tree->ResultVal(), 0);
}

TEST_F(FormelTree, ErrorTexts)
{
    // The position in the array is the error number. Number 6 is one past the last known error and
    // must give the text for an unknown one.
    const char* build[] = {"kein Fehler",
                           "falsche Argumentzahl bei Operator",
                           "falscher Typ bei Operator",
                           "falsche Argumentzahl bei Funktion",
                           "falscher Typ bei Funktion",
                           "Syntax-Fehler",
                           "unbekannter Fehler"};
    for (int e = 0; e <= 6; ++e)
        EXPECT_EQ(FormulaBuildErrorText(e), QString::fromUtf8(build[e]));
    EXPECT_EQ(FormulaCalcErrorText(0), QStringLiteral("kein Berechnungsfehler"));
    EXPECT_EQ(FormulaCalcErrorText(1), QStringLiteral("Division durch Null"));
    // The tree has one common text for 7 and 8; the plain functions report the specific messages
    // for ln and sqrt instead.
    EXPECT_EQ(FormulaCalcErrorText(7), QStringLiteral("benutzerdefinierter Fehler"));
    EXPECT_EQ(FormulaCalcErrorText(8), QStringLiteral("benutzerdefinierter Fehler"));
}

TEST_F(FormelTree, FunctionListOperatorNamesAndAddedFunctions)
{
    // An entry is the name, a blank and the type letters, result first and then one letter per
    // argument, z for a number and s for a string: "max zzz" takes two numbers and gives a number.
    ASSERT_EQ(tree->FunctionList().size(), 20);
    EXPECT_EQ(tree->FunctionList().first(), QStringLiteral("max zzz"));
    EXPECT_EQ(tree->FunctionList().at(12), QStringLiteral("ln zz"));
    EXPECT_EQ(tree->FunctionList().last(), QStringLiteral("reverse ss"));
    // Operator numbers start at 1 with "+" and end at 14 with "^"; a number past the end gives an
    // empty name.
    EXPECT_EQ(tree->OpName(1), QStringLiteral("+"));
    EXPECT_EQ(tree->OpName(8), QStringLiteral("<>"));
    EXPECT_EQ(tree->OpName(14), QStringLiteral("^"));
    EXPECT_EQ(tree->OpName(15), QString());

    // Refused are an empty name, a name with a digit, an empty type list and an unknown type
    // letter, and a refusal must leave the list as it was.
    EXPECT_FALSE(tree->AddFunction(QString(), QStringLiteral("zz")));
    EXPECT_FALSE(tree->AddFunction(QStringLiteral("f1"), QStringLiteral("zz")));
    EXPECT_FALSE(tree->AddFunction(QStringLiteral("f"), QString()));
    EXPECT_FALSE(tree->AddFunction(QStringLiteral("f"), QStringLiteral("zx")));
    EXPECT_EQ(tree->FunctionList().size(), 20);
    // Registered with a capital letter, yet called as twice and TWICE below, as function names
    // ignore case.
    ASSERT_TRUE(tree->AddFunction(QStringLiteral("Twice"), QStringLiteral("zz")));
    ASSERT_TRUE(tree->AddFunction(QStringLiteral("label"), QStringLiteral("sz")));
    EXPECT_EQ(tree->FunctionList().last(), QStringLiteral("label sz"));

    // Parsed and checked, calculated to the empty value of its type.
    tree->SetExpression(QStringLiteral("twice(4) + 1"));
    tree->Calculate();
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->ResultVal(), 1);
    tree->SetExpression(QStringLiteral("label(1) = ''"));
    tree->Calculate();
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_TRUE(tree->ResultBool());
    // The argument types are checked while parsing, so the error is there without a Calculate.
    tree->SetExpression(QStringLiteral("TWICE('a')"));
    EXPECT_EQ(tree->BuildError(), 4);

    // Brings back the 20 built-in functions and drops the added ones, after which twice is an
    // unknown word and so a syntax error.
    tree->InitSpezFunctions();
    EXPECT_EQ(tree->FunctionList().size(), 20);
    tree->SetExpression(QStringLiteral("twice(4)"));
    EXPECT_EQ(tree->BuildError(), 5);
}

// A descendant that names its operators otherwise parses with its names.
class TestGermanFormelTree : public TQuarvo_FormelTree {
    QUARVO_CLASS(TestGermanFormelTree, TQuarvo_FormelTree)
    void SetOpNames() override
    {
        // The inherited call fills in all names first; the two replacements must follow it, or it
        // would overwrite them.
        inherited::SetOpNames();
        FOpName[11] = QStringLiteral("oder");
        FOpName[12] = QStringLiteral("und");
    }
};
QUARVO_CLASS_IMPL(TestGermanFormelTree)

TEST_F(FormelTree, OperatorNamesOfADescendant)
{
    auto german = TY_Quarvo::CreateRoot<TestGermanFormelTree>();
    EXPECT_EQ(german->OpName(12), QStringLiteral("und"));
    // Both operators share a level and group to the left: (1 = 2 oder 2 = 2) UND 3 = 3 is true.
    // The root is therefore the second operator, stored as "und" although the formula wrote
    // capitals.
    german->SetExpression(QStringLiteral("1 = 2 oder 2 = 2 UND 3 = 3"));
    german->Calculate();
    ASSERT_EQ(german->BuildError(), 0);
    EXPECT_TRUE(german->ResultBool());
    EXPECT_EQ(german->RootNode()->Text(), QStringLiteral("und"));
    // The replaced name is no longer an operator here, so "and" is just an unknown word.
    german->SetExpression(QStringLiteral("2 and 2"));
    EXPECT_EQ(german->BuildError(), 5);
}

TEST_F(FormelTree, FloatingPointErrorsRaise)
{
    // These all build, as the failure depends on the values: overflow, arguments outside a
    // function's domain, or a result too large to round. They raise an exception, whereas 1/0 and
    // ln(0) set CalcError and return.
    for (const char* f :
         {"exp(1000)", "1E300*1E300", "arcsin(2)", "(0-8)^(1/3)", "cotan(0)", "0^-1", "round(1E300)"}) {
        tree->SetExpression(QString::fromUtf8(f));
        ASSERT_EQ(tree->BuildError(), 0) << f;
        EXPECT_THROW(tree->Calculate(), EFormulaMathError) << f;
    }
}

// The parser scans a level's whole text once per level, so that a nesting
// past the limit of 1,000 levels costs seconds under the sanitizers: the
// cases go just past it, and nest "1+(" rather than "sqrt(", whose letters
// the scan checks against every function name (several times the cost).
TEST_F(FormelTree, DeepNestingIsASyntaxErrorNotACrash)
{
    // A chain grouped to the left nests one level per operator, so 500 additions stay within the
    // limit and give 501.
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 500; ++i)
        chain += QStringLiteral("+1");
    tree->SetExpression(chain);
    tree->Calculate();
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->ResultVal(), 501);

    // Appended to the 500 already there, this makes 1001 operators, one past the limit.
    for (int i = 0; i < 501; ++i)
        chain += QStringLiteral("+1");
    tree->SetExpression(chain);
    EXPECT_EQ(tree->BuildError(), 5);

    // The same depth is reached through parentheses: each round wraps the text in another
    // addition, so 1001 rounds are again one too many.
    QString nested = QStringLiteral("1");
    for (int i = 0; i < 1001; ++i)
        nested = QStringLiteral("1+(") + nested + QLatin1Char(')');
    tree->SetExpression(nested);
    EXPECT_EQ(tree->BuildError(), 5);

    // Parentheses alone are removed without nesting.
    tree->SetExpression(QString(5000, QLatin1Char('(')) + QLatin1Char('4') + QString(5000, QLatin1Char(')')));
    tree->Calculate();
    EXPECT_EQ(tree->ResultVal(), 4);
}

// ---- Plain functions -----------------------------------------------------------------------------

TEST_F(FormelTree, CalculateFormulaValueAndMessage)
{
    const struct {
        const char* formula;
        bool ok;
        double value;
        QString message;
    } cases[] = {
        {"2+3", true, 5, QString()},
        {"", true, 0, QString()},
        {"abc", false, 0, QStringLiteral("Syntax-Fehler")},
        {"'a' + 1", false, 0, QStringLiteral("falscher Typ bei Operator")},
        {"1/0", false, 0, QStringLiteral("Division durch Null")},
        {"ln(0)", false, 0, GetResString(7525)},
        {"sqrt(-1)", false, 0, GetResString(7526)},
        {"exp(1000)", false, 0, QStringLiteral("Floating point overflow")},
    };
    // The cases take the resource text from GetResString, so one text is pinned here literally;
    // otherwise an empty table could match itself.
    EXPECT_EQ(GetResString(7525), QStringLiteral("Natural log is only defined for positve numbers"));
    for (const auto& c : cases) {
        // Both outputs start with values no case expects. On failure the value must become 0, and
        // on success the old message must be emptied.
        double value = -1;
        QString message = QStringLiteral("stale");
        EXPECT_EQ(CalculateFormulaValueWithMessage(QString::fromUtf8(c.formula), value, message), c.ok)
            << c.formula;
        EXPECT_EQ(value, c.value) << c.formula;
        EXPECT_EQ(message, c.message) << c.formula;
        value = -1;
        // The variant without a message must agree on success or failure for the same formula,
        // including exp(1000), whose math exception neither function lets out.
        EXPECT_EQ(CalculateFormulaValue(QString::fromUtf8(c.formula), value), c.ok) << c.formula;
    }
}

TEST_F(FormelTree, CalculateFormulaCondition)
{
    const struct {
        const char* condition;
        std::optional<bool> result;  // none: raises EFormulaError with the text
        const char* error;
    } cases[] = {
        {"1 < 2", true, ""},
        {"1 > 2", false, ""},
        {"xyz[OnError:Result=true]", true, ""},
        {"xyz [onerror:result=FALSE]", false, ""},
        {"xyz [OnError:Result=maybe]", std::nullopt, "Syntax-Fehler"},
        {"xyz", std::nullopt, "Syntax-Fehler"},
        {"1/0 = 0 [OnError:Result=true]", true, ""},
        {"1/0 = 0", std::nullopt, "Division durch Null"},
        {"exp(1000) > 1 [OnError:Result=false]", false, ""},
        {"1 = 1 [OnError:Result=false]", true, ""},
        // A "[" inside a string is text, and a suffix inside a string
        // decides nothing.
        {"'a[b' = 'a[b'", true, ""},
        {"'x[OnError:Result=true]' = 'y'", false, ""},
    };
    for (const auto& c : cases) {
        const QString condition = QString::fromUtf8(c.condition);
        // A case with a result compares it and moves on; one without must raise, and its message
        // is compared below.
        if (c.result) {
            EXPECT_EQ(CalculateFormulaCondition(condition), *c.result) << c.condition;
            continue;
        }
        try {
            CalculateFormulaCondition(condition);
            ADD_FAILURE() << c.condition << " did not raise";
        } catch (const EFormulaError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.error)) << c.condition;
        }
    }
    // Without an [OnError] suffix the math exception reaches the caller under its own type; with
    // Result=false above, the same formula quietly gives false.
    EXPECT_THROW(CalculateFormulaCondition(QStringLiteral("exp(1000) > 1")), EFormulaMathError);

    QString formula;
    int onError = 0;
    // Blanks at both ends and before the suffix are trimmed, and the quoted "[1]" is not taken for
    // the start of the suffix. Result=true comes back as 1.
    SplitFormulaCondition(QStringLiteral("  $A$ = 'x[1]'  [OnError:Result=true] "), formula, onError);
    EXPECT_EQ(formula, QStringLiteral("$A$ = 'x[1]'"));
    EXPECT_EQ(onError, 1);
}

// The format settings are shared state that one of these tests changes. TearDown also runs after a
// failed assertion, so later tests find the saved settings again.
class CalcMacros : public ::testing::Test {
protected:
    void SetUp() override { saved = QuarvoFormatSettings(); }
    void TearDown() override { SetQuarvoFormatSettings(saved); }
    static QString Calc(const char* macro, bool local = false, double reference = 0)
    {
        // The marker text shows that a macro which cannot be calculated really empties the result
        // and does not leave it alone.
        QString result = QStringLiteral("stale");
        EvaluateCalcMacro(QString::fromUtf8(macro), local, result, reference);
        return result;
    }
    TQuarvoFormatSettings saved;
};

TEST_F(CalcMacros, EvaluateCalcMacro)
{
    // The comma counts as a decimal separator here, so 1.5 * 2 gives 3.
    EXPECT_EQ(Calc("%CALC[1,5*2]"), QStringLiteral("3"));
    EXPECT_EQ(Calc("%CALC[x]"), QString());
    EXPECT_EQ(Calc("%CALC[]"), QString());
    EXPECT_EQ(Calc("%calc [[ 1/4 ]]"), QStringLiteral("0.25"));
    // Detection-limit marks of inserted values are dropped.
    EXPECT_EQ(Calc("%CALC[<0.5*2]"), QStringLiteral("1"));
    // Number formats after "@", inside "<#...>" and after "~".
    EXPECT_EQ(Calc("%CALC[1/3@2.2]"), QStringLiteral("0.33"));
    // The same 2/3 becomes 0.7 with this mark and 0.667 with the next one, so the format after
    // each mark decides the rounding.
    EXPECT_EQ(Calc("%CALC[2/3<#0.1>]"), QStringLiteral("0.7"));
    EXPECT_EQ(Calc("%CALC[2/3~0.3]"), QStringLiteral("0.667"));
    // The reference value takes part here: 10 against a reference of 100 gives the difference, 90,
    // written with one decimal.
    EXPECT_EQ(Calc("%CALC[10@1.1a]", false, 100), QStringLiteral("90.0"));
    // Inside string literals the clean-up and the format marks do not apply.
    EXPECT_EQ(Calc("%CALC[2 ^ ('1,5' = '1.5')]"), QStringLiteral("1"));
    // The comparison serves as the exponent, with true as 1 and false as 0, so 2 means equal and 1
    // means different. If the clean-up dropped the "<" and the blank inside the quotes, both texts
    // would be empty and the result 2.
    EXPECT_EQ(Calc("%CALC[2 ^ ('<' = ' ')]"), QStringLiteral("1"));
    // Cutting at the quoted "@" would tear the formula apart; left whole, the two texts are equal
    // and 2 ^ 1 is 2.
    EXPECT_EQ(Calc("%CALC[2 ^ ('a@b' = 'a@b')]"), QStringLiteral("2"));

    // With a comma set as decimal separator the two modes can be told apart: local output follows
    // the settings, the other keeps the point, with and without a number format.
    TQuarvoFormatSettings german = saved;
    german.DecimalSeparator = QLatin1Char(',');
    german.ThousandSeparator = QLatin1Char('.');
    SetQuarvoFormatSettings(german);
    EXPECT_EQ(Calc("%CALC[1/4]", true), QStringLiteral("0,25"));
    EXPECT_EQ(Calc("%CALC[1/4]", false), QStringLiteral("0.25"));
    EXPECT_EQ(Calc("%CALC[1/3@2.2]", true), QStringLiteral("0,33"));
    EXPECT_EQ(Calc("%CALC[1/3@2.2]", false), QStringLiteral("0.33"));
}

TEST_F(CalcMacros, ReplaceCalcMacros)
{
    auto replace = [](const char* text) {
        QString result;
        ReplaceCalcMacros(QString::fromUtf8(text), false, result, 0);
        return result;
    };
    auto replaceFormula = [](const char* text) {
        QString result;
        ReplaceFormulaCalcMacros(QString::fromUtf8(text), false, result, 0);
        return result;
    };
    EXPECT_EQ(replace("Depth %CALC[1,5*2] m, %calc[2*2]!"), QStringLiteral("Depth 3 m, 4!"));
    // A macro that fails is replaced by nothing, while the blanks on both sides of it stay, hence
    // two in a row.
    EXPECT_EQ(replace("x %CALC[y] z"), QStringLiteral("x  z"));
    // A macro without its closing bracket is left as written, and the complete one before it is
    // still replaced.
    EXPECT_EQ(replace("a %CALC[1+1] b %CALC[2+2"), QStringLiteral("a 2 b %CALC[2+2"));
    // In plain text an apostrophe does not open a string, so the macro behind it is still
    // calculated.
    EXPECT_EQ(replace("it's %CALC[3*3]"), QStringLiteral("it's 9"));
    EXPECT_EQ(replace("no macro"), QStringLiteral("no macro"));

    // In a formula quotes do count: the "]" inside 'a]' belongs to the string and passes through
    // unchanged.
    EXPECT_EQ(replaceFormula("%CALC[2*3] > 5 and 'a]' = 'a]'"), QStringLiteral("6 > 5 and 'a]' = 'a]'"));
    // A macro inside a string literal is data and is not calculated, unlike in plain text.
    EXPECT_EQ(replaceFormula("'%CALC[1+1]' = '%CALC[1+1]'"), QStringLiteral("'%CALC[1+1]' = '%CALC[1+1]'"));
    // The quoted "]" does not close the macro; the comparison is true, so 2 ^ 1 gives 2.
    EXPECT_EQ(replaceFormula("%CALC[2 ^ ('a]' = 'a]')] = 2"), QStringLiteral("2 = 2"));
    EXPECT_EQ(replaceFormula("1 = %CALC[1"), QStringLiteral("1 = %CALC[1"));
}

}  // namespace
