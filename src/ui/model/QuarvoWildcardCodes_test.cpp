/*
 * Tests the pattern match, the splitting of conditions and the search that combines them. The
 * match is also compared with a regular expression built from the same pattern, so the expected
 * values in the table are confirmed by a second, independent method.
 */
#include "ui/model/QuarvoWildcardCodes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The reference: the pattern as an anchored expression, everything but the
// two wildcards escaped.
bool RegexMatch(const QString& Code, const QString& Pattern)
{
    QString rx;
    // Escaping each remaining character keeps signs such as "(" and "." literal: "A(_)" becomes an
    // expression that finds "A(x)", and "A._" must not find "AxB".
    for (QChar c : Pattern)
        rx += c == u'%'   ? QStringLiteral(".*")
              : c == u'_' ? QStringLiteral(".")
                          : QRegularExpression::escape(c);
    // Anchoring demands a match of the whole code, as matchCodePattern does, and the option lets
    // the dot take line breaks too, as "%" and "_" do.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(Code)
        .hasMatch();
}

TEST(WildcardCodes, PatternsMatchWithExactCase)
{
    struct Case {
        const char* Code;
        const char* Pattern;
        bool Match;
    };
    // "AAB" with "%A%B" and "ABCB" with "%B" need a step back to the last "%". "Ü1" checks that
    // "_" and the literals work on characters and not on UTF-8 bytes. The empty code matches "%"
    // but not "_".
    const Case cases[] = {
        {"Bx", "B%", true},     {"bx", "B%", false},   {"B", "B%", true},     {"Bx", "B_", true},
        {"B", "B_", false},     {"Bxy", "B_", false},  {"ABC", "%", true},    {"", "%", true},
        {"", "_", false},       {"ABC", "A%C", true},  {"AC", "A%C", true},   {"ABCB", "%B", true},
        {"A(x)", "A(_)", true}, {"AxB", "A._", false}, {"A.B", "A._", true},  {"AAB", "%A%B", true},
        {"GS", "G%S%", true},   {"GX", "G%S%", false}, {"abc", "ABC", false}, {"ABC", "ABC", true},
        {"ABCD", "A%%D", true}, {"XYZ", "%Y", false},  {"Ü1", "Ü_", true},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.Code), pattern = QString::fromUtf8(c.Pattern);
        EXPECT_EQ(matchCodePattern(code, pattern), c.Match) << c.Code << " ~ " << c.Pattern;
        EXPECT_EQ(RegexMatch(code, pattern), c.Match) << "reference: " << c.Code << " ~ " << c.Pattern;
    }
}

TEST(WildcardCodes, ConditionSplitsPatternsAndTreeClauses)
{
    struct Case {
        const char* Condition;
        QStringList Patterns;
        QStringList Tree;
    };
    // The rows cover blank parts, mixed case, several clauses, a clause without its closing
    // bracket, whose values run to the end of the text, and a keyword without any bracket, which
    // is removed while the "G" behind it stays a pattern.
    const Case cases[] = {
        {"", {}, {}},
        {" G% , ,S_ ", {"G%", "S_"}, {}},
        {"G%,InTree( A , B ),S", {"G%", "S"}, {"A", "B"}},
        {"intree(X),intree(Y)", {}, {"X", "Y"}},
        {"INTREE(A", {}, {"A"}},
        {"INTREE,G", {"G"}, {}},
    };
    for (const Case& c : cases) {
        const TCodeCondition condition = splitCodeCondition(QString::fromUtf8(c.Condition));
        EXPECT_EQ(condition.Patterns, c.Patterns) << c.Condition;
        EXPECT_EQ(condition.TreeCodes, c.Tree) << c.Condition;
    }
}

TEST(WildcardCodes, FoundCodesKeepDuplicatesAndTreeOnlyWithTree)
{
    const QStringList codes{"G", "GS", "S", "bG"};
    auto tree = [](const QString& Node, QStringList& Out) {
        if (Node != QLatin1String("K")) return false;
        Out << QStringLiteral("S") << QStringLiteral("GS");
        return true;
    };
    // A code matched by two patterns is listed twice, in the codes' order.
    EXPECT_EQ(findConditionCodes(codes, splitCodeCondition(QStringLiteral("G%,%S")), false, tree),
              (QStringList{"G", "GS", "GS", "S"}));
    // Only "%": every code once per pattern.
    EXPECT_EQ(findConditionCodes(codes, splitCodeCondition(QStringLiteral("%")), false, tree), codes);
    // The tree clause adds the codes below its node; a node that is not there adds nothing.
    EXPECT_EQ(findConditionCodes(codes, splitCodeCondition(QStringLiteral("bG,INTREE(K,NONE)")), true, tree),
              (QStringList{"bG", "S", "GS"}));
    // A dictionary without a tree finds nothing for a tree clause.
    EXPECT_TRUE(
        findConditionCodes(codes, splitCodeCondition(QStringLiteral("INTREE(K)")), false, tree).isEmpty());
}

}  // namespace
