/*
 * Exercises the editor's rules directly, with tables of inputs and expected results. The condition
 * check runs twice: against a fixed translator, which makes each error code reachable without an
 * object, and against the real translator on the object types set up by EditorBase. The ID and
 * time tests need no fixture and concentrate on the borders, such as 65535 against 65536 and 30
 * against 60 seconds.
 */
#include "ui/queries/LayerQueryEditorLogic.h"

#include "core/TY_ValueLists.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "ui/queries/LayerQueryEditorTestSupport.h"

namespace {

using namespace LayerQueryEditorTest;

// The sample record as a fixed table: PETRO a text, MAECHT a number, NULLF
// a number without value.
bool FakeTranslate(const QString& Parameter, QString& Value, bool& Numeric)
{
    if (Parameter == QLatin1String("$PETRO$")) {
        Value = QStringLiteral("A'B");
        Numeric = false;
    } else if (Parameter == QLatin1String("$%MAECHT$")) {
        // The decimal comma is deliberate: "$%MAECHT$ > 1" builds only if the check turns the
        // value into 1.5.
        Value = QStringLiteral("1,5");
        Numeric = true;
    } else if (Parameter == QLatin1String("$NULLF$")) {
        // Lower case, so that the case-blind search for NULL is covered.
        Value = QStringLiteral("null");
        Numeric = true;
    } else {
        // Handing back the parameter and returning false is also how the real translator answers
        // for an unknown name.
        Value = Parameter;
        return false;
    }
    return true;
}

// Runs each condition through the check and compares both the code and the reported token, which
// must be empty for codes 0, 4 and 5.
TEST(LayerConditionCheck, EachFaultGivesItsCodeAndParameter)
{
    RegisterQuarvoQueriesClasses();
    auto query = LayerQueryTest::MakeQuery();
    // A query without clauses: "$0:" must pass on it, while "$1:", which the filled query accepts,
    // must give 2.
    auto empty = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    // The quote case becomes 'A''B' = 'A''B' and (1=1), which builds only if the quote in A'B is
    // doubled. "($1: and $2:" keeps its open parenthesis after the replacement and so fails to
    // build.
    const struct {
        const TYClass_SVQ_LayerQuery* Query;
        const char* Condition;
        int Error;
        const char* Parameter;
    } cases[] = {
        {query.get(), "$1:", 0, ""},
        {query.get(), "$1: and not $2:", 0, ""},
        {empty.get(), "$0:", 0, ""},
        {query.get(), "$x:", 1, "$x:"},
        {query.get(), "$1: and $9:", 2, "$9:"},
        {empty.get(), "$1:", 2, "$1:"},
        {query.get(), "$FOO$ = 'A'", 3, "$FOO$"},
        {query.get(), "$PETRO$ = 'A''B' and $1:", 0, ""},
        {query.get(), "$%MAECHT$ > 1", 0, ""},
        {query.get(), "$NULLF$ and $1:", 0, ""},
        {query.get(), "($1: and $2:", 4, ""},
        {query.get(), "$1: and (1/0 > 1)", 5, ""},
    };
    for (const auto& c : cases) {
        const TSVQConditionCheck check =
            CheckLayerCondition(*c.Query, QString::fromLatin1(c.Condition), FakeTranslate);
        EXPECT_EQ(check.Error, c.Error) << c.Condition;
        EXPECT_EQ(check.Parameter, QString::fromLatin1(c.Parameter)) << c.Condition;
    }
    EXPECT_EQ(LayerConditionMessage({1, QStringLiteral("$x:")}),
              GetResStringFmt(4378, {QStringLiteral("$x:")}));
    EXPECT_EQ(LayerConditionMessage({3, QStringLiteral("$FOO$")}),
              GetResStringFmt(4380, {QStringLiteral("$FOO$")}));
    EXPECT_EQ(LayerConditionMessage({4, QString()}), GetResString(4381));
    EXPECT_TRUE(LayerConditionMessage({}).isEmpty());
}

using LayerConditionTranslation = EditorBase;

// Uses the sample record of the real translator, first directly and then through the check.
TEST_F(LayerConditionTranslation, FieldsOfTheLayerTableTranslateAndOthersDoNot)
{
    auto query = LayerQueryTest::MakeQuery();
    const TSVQParameterTranslator translate = LayerConditionTranslator(*query);
    // Must be fatal, as calling an empty std::function throws.
    ASSERT_TRUE(translate);
    QString value;
    bool numeric = false;
    EXPECT_TRUE(translate(QStringLiteral("$PETRO$"), value, numeric));
    EXPECT_FALSE(numeric);
    EXPECT_EQ(value, QStringLiteral("A"));
    EXPECT_TRUE(translate(QStringLiteral("$MAECHT$"), value, numeric));
    EXPECT_TRUE(numeric);
    // The sample record holds "A" in PETRO, so this is calculated as 'A' = 'A' and (1=1).
    EXPECT_EQ(CheckLayerCondition(*query, QStringLiteral("$PETRO$ = 'A' and $1:"), translate).Error, 0);
    EXPECT_EQ(CheckLayerCondition(*query, QStringLiteral("$FOO$ = 1"), translate).Error, 3);

    // An unknown object type must give an empty translator rather than one that rejects each
    // field.
    query->SetObjectTypeDesc(QStringLiteral("NOTTHERE"));
    EXPECT_FALSE(LayerConditionTranslator(*query)) << "no sample record: fields are not checked";
}

// Covers the parser first and then the list that is edited through it.
TEST(LayerQueryIDs, ATextThatIsNoListKeepsTheLastValidList)
{
    const struct {
        const char* Text;
        bool Ok;
        QList<quint16> IDs;
    } cases[] = {
        {"", true, {}},           {" 1, 2,,2 ", true, {1, 2, 2}},
        {"65535", true, {65535}}, {"65536", false, {7}},
        {"1,x", false, {7}},      {"-1", false, {7}},
        {"1.5", false, {7}},
    };
    for (const auto& c : cases) {
        // Starting from 7 tells the outcomes apart: a rejected text leaves the 7, and the empty
        // text, which is valid, removes it.
        QList<quint16> ids{7};
        EXPECT_EQ(ParseLayerQueryIDs(QString::fromLatin1(c.Text), ids), c.Ok) << c.Text;
        EXPECT_EQ(ids, c.IDs) << c.Text;
    }
    RegisterQuarvoQueriesClasses();
    auto list = TY_Quarvo::CreateRoot<TYClass_IDList>();
    ASSERT_TRUE(SetLayerQueryIDs(*list, QStringLiteral("3,1")));
    // The first two parts are valid and only the last is too large, so this shows that no partial
    // list is applied.
    EXPECT_FALSE(SetLayerQueryIDs(*list, QStringLiteral("3,1,") + QStringLiteral("99999")));
    EXPECT_EQ(LayerQueryIDsText(*list), QStringLiteral("3,1"));
}

// All comparisons use one run at 10:41 sharp, which makes the minute border easy to follow.
TEST(LayerQueryTimes, TheStampIsCutToTheMinuteAndComparesByMinute)
{
    const QDateTime run(QDate(2026, 3, 4), QTime(10, 41));
    EXPECT_EQ(LayerQueryTimeStamp(QDateTime(QDate(2026, 3, 4), QTime(10, 41, 59, 999))), run);
    // Goes through the floating-point day count and back, and must hit the same minute exactly.
    EXPECT_EQ(LayerQueryStampToDateTime(LayerQueryStampFromDateTime(run)), run);
    EXPECT_EQ(LayerQueryRunTime(QStringLiteral("20260304"), QStringLiteral("10:41")), run);
    EXPECT_EQ(LayerQueryRunTime(QStringLiteral("2026-03-04"), QStringLiteral("10:41")), run);
    // The first row has neither a file nor a change date and is present through bit 0 alone.
    // Thirty seconds after the run is still the same minute, while sixty seconds make it 10:42 and
    // out of date.
    const struct {
        qint64 Options;
        bool Loaded;
        QDateTime Changed;
        TYLQResultState State;
    } cases[] = {
        {1, false, QDateTime(), ylqr_Present},      {0, false, run, ylqr_NoDefinition},
        {0, true, run.addSecs(30), ylqr_Present},   {0, true, run.addSecs(-3600), ylqr_Present},
        {0, true, run.addSecs(60), ylqr_OutOfDate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerQueryRunState(c.Options, c.Loaded, c.Changed, run), c.State)
            << c.Changed.toString().toStdString();
    EXPECT_EQ(LayerQueryRunNumber(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(LayerQueryRunNumber(QStringLiteral("abc")), -1);
}

}  // namespace
