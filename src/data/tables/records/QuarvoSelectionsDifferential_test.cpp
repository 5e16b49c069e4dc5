// The preparation of record selections against the one it had before it
// became one pass per kind of special operator (QuarvoSelectionsReference_
// test.h): the same prepared text and the same elements for conditions made
// of the language's pieces at random. The pieces keep field macros whole and
// quotes in pairs, the conditions users write; in texts whose "$" and quotes
// pair up otherwise the two may differ (the old one also replaced a clause
// where its first "$" closed a macro). QUARVO_SELECTION_DIFFERENTIAL raises
// the number of conditions (the run before this preparation went in used 200
// times as many).
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/QuarvoSelectionsReference_test.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QStringList Prepared(const TYClass_FieldDefs* Fields, const QString& Condition, bool Reference)
{
    int_OpParams elements;
    QString text;
    if (Reference)
        SelectionsReference::PrepareRecordSelection(Fields, quarft_Text, Condition, text, elements);
    else
        PrepareRecordSelection(Fields, quarft_Text, Condition, text, elements);
    QStringList dump{text};
    for (const int_OpParam* e : elements)
        dump << QStringLiteral("%1 %2 not=%3 field=%4/%5 value=%6 codes=%7 tree=%8")
                    .arg(int(e->OpType))
                    .arg(e->OpName)
                    .arg(e->OpNot)
                    .arg(e->FldIndex)
                    .arg(int(e->FldType))
                    .arg(e->OpValue)
                    .arg(e->OpCodeList ? e->OpCodeList->join(QLatin1Char('|')) : QStringLiteral("-"))
                    .arg(e->TreeCodes ? e->TreeCodes->join(QLatin1Char('|')) : QStringLiteral("-"));
    return dump;
}

class SelectionDifferential : public RecordsTest::RecordsFixture {};

TEST_F(SelectionDifferential, ConditionsOfTheLanguageAtRandom)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField("NAME", "C", 40, 0);
    fields->AddField("DEPTH", "N", 10, 2);
    fields->AddField("HASWATER", "C", 5, 0);
    fields->AddField("CODE", "C", 10, 0);
    const QStringList pieces{"$NAME$",
                             "$name$",
                             "$DEPTH$",
                             "$HASWATER$",
                             "$CODE$",
                             "$%CELLTEXT$",
                             "$nix$",
                             " ",
                             "  ",
                             "LIKE",
                             "like",
                             "HAS",
                             "has",
                             "INTREE",
                             "NOT",
                             "not",
                             "=NULL",
                             "<>NULL",
                             "=null",
                             "'x'",
                             "'X'",
                             "'S%'",
                             "'a,b'",
                             "('a','b')",
                             "('A')",
                             "(",
                             ")",
                             "''",
                             "'US$'",
                             "'has'",
                             "or",
                             "and",
                             "=",
                             "1",
                             "<>",
                             "'x''y'",
                             "[OnError:Result=false]",
                             "%CALC[1+1]",
                             ",",
                             "LIKE 'x'",
                             "HAS ('a')"};
    const int factor = std::max(qEnvironmentVariableIntValue("QUARVO_SELECTION_DIFFERENTIAL"), 1);
    std::mt19937 random(2027);
    int compared = 0;
    for (int n = 0; n < 500 * factor; ++n) {
        QString condition;
        const int count = 1 + int(random() % 16);
        for (int i = 0; i < count; ++i)
            condition += pieces[int(random() % unsigned(pieces.size()))];
        for (const TYClass_FieldDefs* list : {static_cast<const TYClass_FieldDefs*>(fields.get()),
                                              static_cast<const TYClass_FieldDefs*>(nullptr)}) {
            ASSERT_EQ(Prepared(list, condition, false), Prepared(list, condition, true))
                << condition.toStdString();
            ++compared;
        }
    }
    EXPECT_EQ(compared, 1000 * factor);
}

}  // namespace
