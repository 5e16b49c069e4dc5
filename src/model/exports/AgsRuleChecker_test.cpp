// The checker itself: the hand-written fixture passes, and each broken copy
// fails with the rule it breaks.
#include "model/exports/AgsRuleChecker_test.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Tests the checker in both directions: the fixture file from the test data folder must give no
// fault, and copies with one deliberate break must give the expected rule. Every test loads the
// bytes through Fixture and edits them in memory, so the file on disk stays as it is. The last
// test runs the same text through both character modes.
QByteArray Fixture()
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/ags4_fixture.ags"));
    // EXPECT is used because ASSERT needs a function that returns nothing. After a failed open the
    // result is empty, which the tests notice themselves.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(AgsRuleChecker, TheHandWrittenFixturePasses)
{
    const QByteArray bytes = Fixture();
    ASSERT_FALSE(bytes.isEmpty());
    AgsCheck::TChecker checker;
    const auto faults = checker.Check(bytes);
    EXPECT_TRUE(faults.isEmpty()) << AgsCheck::TChecker::Describe(faults).toStdString();
}

TEST(AgsRuleChecker, BrokenCopiesFailWithTheirRule)
{
    const struct {
        const char* What;
        // From carries enough of its surroundings to hit the intended row, in places across a line
        // end. A literal is split after a hex escape when the next letter is a hex digit too, as
        // in "\xF6" before "ad", or the escape would swallow it.
        QByteArray From, To;
        // The rule that must be among those reported, not the only one. Renaming PROJ to PROX
        // gives 13 for the absent group and also 9 for the unknown one.
        const char* Rule;
    } cases[] = {
        {"a missing CR", "\"GROUP\",\"UNIT\"\r\n", "\"GROUP\",\"UNIT\"\n", "2a"},
        {"an undoubled quote", "\"Sand, \"\"loose\"\"\"", "\"Sand, \"loose\"\"", "5"},
        {"a DATA row one field short", "\"DATA\",\"BH1\",\"2.10\",\"2.10\",\"Shell fragment\"",
         "\"DATA\",\"BH1\",\"2.10\",\"2.10\"", "4b"},
        {"a GEOL row whose LOCA_ID is not in LOCA", "\"DATA\",\"BH2\",\"0.00\",\"2.00\"",
         "\"DATA\",\"BH9\",\"0.00\",\"2.00\"", "10c"},
        {"a PA value missing from ABBR", "\"GEOL_LEG\",\"102\",\"Clay\"", "\"GEOL_LEG\",\"109\",\"Clay\"",
         "16"},
        {"a byte outside ASCII", "Ring road",
         "Ring r\xF6"
         "ad",
         "1"},
        {"a blank after a comma", "\"PROJ_ID\",\"PROJ_NAME\"", "\"PROJ_ID\", \"PROJ_NAME\"", "6"},
        {"an unquoted value", "\"DATA\",\"m\",\"metre\"", "\"DATA\",m,\"metre\"", "5"},
        {"one decimal for 2DP", "\"12.30\"", "\"12.3\"", "8"},
        {"a date in another form", "\"2024-05-17\"", "\"17.05.2024\"", "8"},
        {"headings out of order", "\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\",\"PROJ_LOC\"",
         "\"HEADING\",\"PROJ_ID\",\"PROJ_LOC\",\"PROJ_NAME\"", "7"},
        {"a heading neither standard nor in DICT", "\"LOCA_QVID\"", "\"LOCA_QVXX\"", "9"},
        {"a key heading missing", "\"HEADING\",\"LOCA_ID\",\"DETL_TOP\"",
         "\"HEADING\",\"LOCA_ID\",\"DETL_TOX\"", "10a"},
        {"a repeated key", "\"DATA\",\"BH1\",\"1.50\",\"4.00\"", "\"DATA\",\"BH1\",\"0.00\",\"4.00\"", "10b"},
        {"no TRAN group", "\"GROUP\",\"TRAN\"", "\"GROUP\",\"TRAX\"", "14"},
        {"no PROJ group", "\"GROUP\",\"PROJ\"", "\"GROUP\",\"PROX\"", "13"},
        {"a unit not in UNIT", "\"\",\"m\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"",
         "\"\",\"cm\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"", "15"},
        {"a type not in TYPE", "\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\r\n\"DATA\",\"BH1\",\"2.10\"",
         "\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"XN\"\r\n\"DATA\",\"BH1\",\"2.10\"", "17"},
        {"a UNIT row before HEADING", "\"HEADING\",\"UNIT_UNIT\",\"UNIT_DESC\"\r\n\"UNIT\",\"\",\"\"",
         "\"UNIT\",\"\",\"\"\r\n\"HEADING\",\"UNIT_UNIT\",\"UNIT_DESC\"", "2b"},
        {"a group name of five characters", "\"GROUP\",\"SAMP\"", "\"GROUP\",\"SAMPL\"", "19"},
    };
    const QByteArray good = Fixture();
    for (const auto& c : cases) {
        // Guards against a fixture that has changed: without the text there would be nothing to
        // break, and the case would test nothing.
        ASSERT_TRUE(good.contains(c.From)) << c.What;
        QByteArray broken = good;
        // Only the first occurrence is replaced, in a fresh copy, so the cases do not affect each
        // other.
        broken.replace(broken.indexOf(c.From), c.From.size(), c.To);
        AgsCheck::TChecker checker;
        EXPECT_TRUE(checker.Rules(broken).contains(QLatin1String(c.Rule)))
            << c.What << "\n"
            << AgsCheck::TChecker::Describe(checker.Check(broken)).toStdString();
    }
}

TEST(AgsRuleChecker, UTF8ModeAcceptsValidUTF8AndRejectsBrokenSequences)
{
    QByteArray bytes = Fixture();
    bytes.replace("Ring road", "M\xC3\xBCller road");
    EXPECT_TRUE(AgsCheck::TChecker(true).Rules(bytes).isEmpty());
    // Both bytes of the letter are faults in this mode, but Rules names a rule once, so the list
    // is exactly "1".
    EXPECT_EQ(AgsCheck::TChecker(false).Rules(bytes), QStringList{QStringLiteral("1")});
    // C3 announces one continuation byte, and the "l" that now follows is not one.
    bytes.replace("M\xC3\xBCller", "M\xC3ller");
    EXPECT_TRUE(AgsCheck::TChecker(true).Rules(bytes).contains(QStringLiteral("1")));
}

}  // namespace
