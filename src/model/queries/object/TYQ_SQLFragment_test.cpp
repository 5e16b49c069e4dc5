/*
 * Tests the condition grammar, the identifier and ID rules, and the bound where clause. The
 * grammar tests call YQ_BindCondition directly. The where tests fill the clause of a query and
 * mostly go through Bound(), which also compares the display form with the clause's own rendering.
 * Where an error is expected, YQ_GetBoundWhereClausel is called inside RaisedBy, and the error
 * number and, in places, its lines are checked.
 */
#include "model/queries/object/TYQ_BoundWhere.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

namespace {

using namespace QueriesTest;

QVariantList ValuesOf(const TYQ_SQLFragment& F)
{
    // Leaves out the parameter names, so a test compares only the values and their order.
    QVariantList v;
    for (const auto& p : F.Values())
        v.append(p.second);
    return v;
}

// Every accepted form binds its values with their type, keeps the text as
// written for display, and names the values in order in the SQL form.
TEST(ConditionGrammar, BindsTheValuesOfEveryAcceptedForm)
{
    struct Case {
        const char* Condition;
        const char* SQL;
        QVariantList Values;
    };
    const Case cases[] = {
        {"= 1", "= :qp0", {qlonglong(1)}},
        {"<> 'x'", "<> :qp0", {QStringLiteral("x")}},
        {"!= -2", "!= :qp0", {qlonglong(-2)}},
        {">= 12,5", ">= :qp0", {12.5}},
        {"< 1.5E3", "< :qp0", {1500.0}},
        {"NOT = 3", "NOT = :qp0", {qlonglong(3)}},
        {"LIKE 'A%'", "LIKE :qp0", {QStringLiteral("A%")}},
        {"not like 'O''Brien'", "not like :qp0", {QStringLiteral("O'Brien")}},
        {"IN ('A','B')", "IN (:qp0,:qp1)", {QStringLiteral("A"), QStringLiteral("B")}},
        {"NOT IN (1, 2.5)", "NOT IN (:qp0, :qp1)", {qlonglong(1), 2.5}},
        {"BETWEEN 1 AND 3", "BETWEEN :qp0 AND :qp1", {qlonglong(1), qlonglong(3)}},
        {"IS NULL", "IS NULL", {}},
        {"is not null", "is not null", {}},
    };
    for (const Case& c : cases) {
        TYQ_SQLFragment f;
        ASSERT_TRUE(YQ_BindCondition(QString::fromUtf8(c.Condition), false, f)) << c.Condition;
        EXPECT_EQ(f.SQL(), QString::fromUtf8(c.SQL)) << c.Condition;
        EXPECT_EQ(ValuesOf(f), c.Values) << c.Condition;
        // QVariant compares numbers across types, so the list comparison alone would let an
        // integer 1500 pass for the real 1500.0.
        for (int i = 0; i < c.Values.size(); ++i)
            EXPECT_EQ(ValuesOf(f)[i].typeId(), c.Values[i].typeId()) << c.Condition;
        // Only the ">= 12,5" case is changed by this; its decimal comma is displayed as a point.
        const QString shown =
            QString::fromUtf8(c.Condition).replace(QLatin1String("12,5"), QLatin1String("12.5"));
        EXPECT_EQ(f.Display(), shown) << c.Condition;
    }
}

// Anything the grammar does not know is refused and adds nothing.
TEST(ConditionGrammar, RefusesWhatCouldChangeTheStatement)
{
    // The refusals have different grounds: text left over after a complete comparison, a quote or
    // bracket never closed, an empty list, a number after LIKE, a name where a value belongs. "=
    // 1e" and "= 0x10" read a number and fail on the letter behind it, and "= :?" fails because
    // the marker is not allowed in this call.
    for (const char* bad :
         {"= 'a' OR 1=1", "= 1; DROP TABLE LOC", "= 1 --", "= LOC.Y", "= 'open", "IN ('A'", "IN ()",
          "BETWEEN 1", "LIKE 5", "IS NULL OR 1=1", "= :?", "", "= 1)", "= 1e", "= 0x10", "IN (SELECT 1)"}) {
        TYQ_SQLFragment f;
        EXPECT_FALSE(YQ_BindCondition(QString::fromUtf8(bad), false, f)) << bad;
        EXPECT_TRUE(f.IsEmpty()) << bad;
    }
    // With the marker allowed, the same text passes, and ":?" stays in the SQL as plain text
    // instead of becoming a parameter.
    TYQ_SQLFragment marker;
    EXPECT_TRUE(YQ_BindCondition(QStringLiteral("= :?"), true, marker));
    EXPECT_EQ(marker.SQL(), QStringLiteral("= :?"));
}

TEST(ConditionGrammar, DisplayUsesTheGivenLiteralWriter)
{
    TYQ_SQLFragment f(QStringLiteral("(X "));
    ASSERT_TRUE(YQ_BindCondition(QStringLiteral("IN ('a', 2)"), false, f));
    f += QStringLiteral(")");
    // The writer gets the bare value, so the quotes of 'a' as written are gone and only what the
    // writer adds is shown.
    EXPECT_EQ(f.Display([](const QVariant& v) { return QLatin1Char('<') + v.toString() + QLatin1Char('>'); }),
              QStringLiteral("(X IN (<a>, <2>))"));
    EXPECT_EQ(TYQ_SQLFragment::DefaultLiteral(QStringLiteral("O'B")), QStringLiteral("'O''B'"));
}

TEST(Identifiers, FieldTableObjectAndProjectRules)
{
    for (const char* ok : {"LOC.X", "DBO.LOCREG.DEPTH", "_T.$F", "SUM(LOCREG.DEPTH)", "ROUND(BH.DEPTH, 2)"})
        EXPECT_TRUE(YQ_IsValidFieldName(QString::fromUtf8(ok))) << ok;
    // "LOC.X)" has no opening bracket, so it is held to the dotted-name rule and fails on the ")".
    // SUM(X) has the right shape but no qualified field.
    for (const char* bad : {"LOC.X; DROP", "X", "LOC.", ".X", "LOC.1X", "LOC.X Y", "SUM(X)", "SUM(LOC.X);--",
                            "F('a', LOC.X)", "LOC.X)"})
        EXPECT_FALSE(YQ_IsValidFieldName(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(YQ_IsValidTableName(QStringLiteral("QUARVO_LOC_LOCREG")));
    EXPECT_TRUE(YQ_IsValidTableName(QStringLiteral("DBO.LOC")));
    EXPECT_FALSE(YQ_IsValidTableName(QStringLiteral("LOC X")));
    EXPECT_FALSE(YQ_IsValidTableName(QStringLiteral("LOC,USERS")));

    EXPECT_TRUE(YQ_IsValidObjectID(QStringLiteral("P000010007???000")));
    EXPECT_TRUE(YQ_IsValidObjectID(QStringLiteral("ABC1230017BH_001")));
    // The first two have 15 and 17 characters; the others have the right 16 but contain a quote or
    // a blank.
    for (const char* bad : {"P000010007???00", "P000010007???0000", "P00001'007???000", "P00001 007???000"})
        EXPECT_FALSE(YQ_IsValidObjectID(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(YQ_IsValidProjectID(QStringLiteral("ABC12?")));
    // Six characters, but the underscore that an object ID may contain is not allowed in a project
    // ID.
    EXPECT_FALSE(YQ_IsValidProjectID(QStringLiteral("ABC_12")));
    EXPECT_FALSE(YQ_IsValidProjectID(QStringLiteral("ABC1234")));

    for (const char* op : {"=", "<>", "<", ">", "<=", ">=", "like", "NOT  LIKE", "IN", "not in"})
        EXPECT_TRUE(YQ_IsAllowedFinalOperator(QString::fromUtf8(op))) << op;
    // "!=" and BETWEEN are read in a condition, yet are not accepted as the operator of a
    // parameter.
    for (const char* op : {"!=", "= 1 OR", "BETWEEN", ""})
        EXPECT_FALSE(YQ_IsAllowedFinalOperator(QString::fromUtf8(op))) << op;
}

class BoundWhereTest : public TQueriesFixture {
protected:
    static constexpr TYQ_QueryBuildSQLOptions Execute = QueryBuildSQLOption(qbusqlo_Execute);
    // The test framework builds a new fixture for each test, so conditions added in one do not
    // reach the next.
    QuarvoPtr<TYClass_YQSingleQuery> Query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    TYClass_YQWhere& Where() { return *Query->Where(); }
    // The bound form must display exactly as the clause renders itself.
    TYQ_SQLFragment Bound()
    {
        Where().CheckFinalConditions();
        TYQ_SQLFragment f = YQ_GetBoundWhereClausel(Where(), Execute);
        EXPECT_EQ(f.Display(), Where().GetWhereClausel(Execute, false));
        return f;
    }
};

TEST_F(BoundWhereTest, TheExampleDisplaysAsRenderedAndBindsItsNumbers)
{
    TYClass_YQOr* first = Where().AddOr();
    first->AddAnd(QStringLiteral("LOC.X"), QStringLiteral("= 1"), true);
    first->AddAnd(QStringLiteral("LOC.Y"), QStringLiteral("IS NULL"), true);
    Where().AddOr()->AddAnd(QStringLiteral("LOC.Z"), QStringLiteral("> 3"), true);

    TYQ_SQLFragment f = Bound();
    EXPECT_EQ(f.Display(), QStringLiteral("(((LOC.X = 1) AND (LOC.Y IS NULL)) OR (LOC.Z > 3))"));
    EXPECT_EQ(f.SQL(), QStringLiteral("(((LOC.X = :qp0) AND (LOC.Y IS NULL)) OR (LOC.Z > :qp1))"));
    // IS NULL brings no value, so the 3 of the second branch is :qp1 and not :qp2.
    EXPECT_EQ(ValuesOf(f), (QVariantList{qlonglong(1), qlonglong(3)}));

    // Swaps the two joins: the conditions within a branch are now joined by OR and the branches by
    // AND.
    Query->SetAndTree(true);
    EXPECT_EQ(Bound().Display(), QStringLiteral("(((LOC.X = 1) OR (LOC.Y IS NULL)) AND (LOC.Z > 3))"));
}

TEST_F(BoundWhereTest, ToleranceDisplaysThePartsTextAndBindsTheBounds)
{
    // A field of the rule; the Part writes the bare F.
    TYClass_YQAnd* a = Where().AddOr()->AddAnd(QStringLiteral("T.F"), QStringLiteral("= :?"), true);
    // The tolerance turns one comparison into two bounds: 12.5 and 0.5 are bound as 12.0 and 13.0,
    // while the display keeps the sums unevaluated.
    a->SetAddDistanceValue(true);
    a->SetDistanceValue(0.5);
    a->RuntimeParam = QStringLiteral("12,5");
    a->SetFinalConditionParam(QStringLiteral("12.5"));
    TYQ_SQLFragment f = Bound();
    EXPECT_EQ(f.Display(), QStringLiteral("((T.F >= 12.5-0.5) AND (T.F <= 12.5+0.5))"));
    EXPECT_EQ(f.SQL(), QStringLiteral("((T.F >= :qp0) AND (T.F <= :qp1))"));
    EXPECT_EQ(ValuesOf(f), (QVariantList{12.0, 13.0}));

    // The final condition still holds 12.5, so the error shows that the bounds are computed from
    // RuntimeParam.
    a->RuntimeParam = QStringLiteral("1) OR (1=1");
    const auto raised = RaisedBy([&] { YQ_GetBoundWhereClausel(Where(), Execute); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 6927);
}

TEST_F(BoundWhereTest, InListBindsEachTextAndStoredInjectionIsRefusedNamingTheField)
{
    Where().AddOr()->AddAnd(QStringLiteral("LOC.K"), QStringLiteral("IN ('A','B')"), true);
    TYQ_SQLFragment f = Bound();
    EXPECT_EQ(f.SQL(), QStringLiteral("(LOC.K IN (:qp0,:qp1))"));
    EXPECT_EQ(ValuesOf(f), (QVariantList{QStringLiteral("A"), QStringLiteral("B")}));

    Where().Clear();
    Where().AddOr()->AddAnd(QStringLiteral("LOC.NAME"), QStringLiteral("= 'a' OR 1=1"), true);
    // Runs outside RaisedBy, so the error caught below can only come from building the bound
    // clause.
    Where().CheckFinalConditions();
    const auto raised = RaisedBy([&] { YQ_GetBoundWhereClausel(Where(), Execute); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 6927);
    EXPECT_TRUE(raised->Lines.join(QLatin1Char('\n')).contains(QStringLiteral("LOC.NAME = 'a' OR 1=1")));

    // The preview is shown, not run: it stays the raw text.
    EXPECT_EQ(YQ_GetBoundWhereClausel(Where(), QueryBuildSQLOption(qbusqlo_Preview)).SQL(),
              QStringLiteral("(LOC.NAME = 'a' OR 1=1)"));
}

TEST_F(BoundWhereTest, BadFieldNamesAndOperatorsAreRefused)
{
    Where().AddOr()->AddAnd(QStringLiteral("LOC.X; DROP"), QStringLiteral("= 1"), true);
    Where().CheckFinalConditions();
    auto raised = RaisedBy([&] { YQ_GetBoundWhereClausel(Where(), Execute); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 6931);
    // Looks for a whole line, so the field name must stand there alone, without its condition.
    EXPECT_TRUE(raised->Lines.contains(QStringLiteral("LOC.X; DROP")));

    Where().Clear();
    TYClass_YQAnd* a = Where().AddOr()->AddAnd(QStringLiteral("LOC.X"), QStringLiteral("= :?"), true);
    // Put before the parameter 1, this operator would read "= 1 OR 1 = 1", a condition true for
    // every row.
    a->SetFinalOperatorParam(QStringLiteral("= 1 OR 1 ="));
    a->SetFinalConditionParam(QStringLiteral("1"));
    raised = RaisedBy([&] { YQ_GetBoundWhereClausel(Where(), Execute); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 6927);

    // A parameter given as a formatted literal binds like any condition.
    a->SetFinalOperatorParam(QStringLiteral("LIKE "));
    // The outer quotes belong to the literal and the inner pair stands for one quote, so the value
    // bound is x'%.
    a->SetFinalConditionParam(QStringLiteral("'x''%'"));
    const TYQ_SQLFragment f = YQ_GetBoundWhereClausel(Where(), Execute);
    EXPECT_EQ(f.SQL(), QStringLiteral("(LOC.X LIKE :qp0)"));
    EXPECT_EQ(ValuesOf(f), QVariantList{QStringLiteral("x'%")});
}

TEST_F(BoundWhereTest, ExtendedSyntaxIsLeftToTheInMemorySelection)
{
    Where().AddOr()->AddAnd(QStringLiteral("LOC.K"), QStringLiteral("INTREE 'A'"), true);
    // Both conditions are in one AND branch, so leaving INTREE out of the SQL can only find more
    // rows, never lose one that the later selection needs.
    Where().OrAt(0)->AddAnd(QStringLiteral("LOC.X"), QStringLiteral("= 2"), true);
    EXPECT_EQ(Bound().SQL(), QStringLiteral("(LOC.X = :qp0)"));
    // With a second branch joined by OR, the clause comes out empty as a whole, not merely without
    // INTREE. A row could match through the first branch alone, and sending just "LOC.Y = 1" would
    // lose it.
    Where().AddOr()->AddAnd(QStringLiteral("LOC.Y"), QStringLiteral("= 1"), true);
    EXPECT_TRUE(Bound().IsEmpty());
}

}  // namespace
