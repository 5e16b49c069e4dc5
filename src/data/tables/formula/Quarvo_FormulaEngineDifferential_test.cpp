// The parse of the formula engine against the parse it had before it became
// linear (Quarvo_FormulaEngineReference_test.h, which scans every section
// again): the same build error and the same nodes, text by text, for texts
// made of the language's pieces at random, for deep and long ones, and for
// operator names of another language. Where the two differ, the linear parse
// reads a text differently than it was stored.
#include "data/tables/formula/Quarvo_FormulaEngine.h"
#include "data/tables/formula/Quarvo_FormulaEngineReference_test.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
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
    p.Check(nullptr, 0);
    QStringList dump{QStringLiteral("error %1").arg(p.BuildError())};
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

}  // namespace
