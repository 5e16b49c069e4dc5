/*
 * Checks the where clause by building small ones in memory and comparing the rendered text
 * character by character, brackets included. Clauses made as roots have no owner and use the
 * default joins; a stub owner supplies the swapped ones. The parameter test runs through a
 * condition's life in order, from missing value to final text to clearing, so its steps depend on
 * those before them.
 */
#include "model/dictionaries/TYClass_YQWhere.h"

#include "model/dictionaries/DictionariesTestSupport.h"

namespace {

using namespace DictionariesTest;

// A single query's stand-in: it owns the clause and tells the join order.
#define TYQueryOwnerStub_ITEMS(X) X(CHILD, 1, TYClass_YQWhere, Where, "Where")

class WhereClauseTest : public TDictionaryFixture {
protected:
    struct TCond {
        const char* Field;
        const char* Condition;
    };
    // Branches of conditions, each condition's final text its condition.
    static QuarvoPtr<TYClass_YQWhere> Make(std::initializer_list<std::initializer_list<TCond>> Branches)
    {
        auto where = TY_Quarvo::CreateRoot<TYClass_YQWhere>();
        Fill(*where, Branches);
        return where;
    }
    // Works on an existing clause, so the one inside the stub owner can be filled as well as a new
    // root. An empty outer list adds no branch.
    static void Fill(TYClass_YQWhere& Where, std::initializer_list<std::initializer_list<TCond>> Branches)
    {
        for (const auto& b : Branches) {
            TYClass_YQOr* branch = Where.AddOr();
            for (const TCond& c : b)
                branch->AddAnd(QString::fromUtf8(c.Field), QString::fromUtf8(c.Condition), true);
        }
        // Without this step the final texts would be empty, and rendering without the preview
        // option would show bare field names.
        Where.CheckFinalConditions();
    }
    static constexpr TYQ_QueryBuildSQLOptions Execute = QueryBuildSQLOption(qbusqlo_Execute);
    static constexpr TYQ_QueryBuildSQLOptions Preview = QueryBuildSQLOption(qbusqlo_Preview);
};

// The owner that swaps the joins.
class TAndTreeOwner : public IQuarvoQueryAndTree {
public:
    bool AndTree() const override { return Value; }
    // Starts with the swapped joins and can be changed in mid-test, as the clause asks again on
    // each rendering.
    bool Value = true;
};

// Being the parent of the clause, it is what the search upwards from the clause, its branches and
// their conditions finds.
class TYQueryOwnerStub : public TY_Quarvo, public TAndTreeOwner {
    QUARVO_CLASS(TYQueryOwnerStub, TY_Quarvo)
    QUARVO_ITEMS(TYQueryOwnerStub)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYQueryOwnerStub)
QUARVO_ITEMS_IMPL(TYQueryOwnerStub)

TEST_F(WhereClauseTest, RendersTheFormsOfTheClause)
{
    struct Case {
        const char* Name;
        std::initializer_list<std::initializer_list<TCond>> Branches;
        TYQ_QueryBuildSQLOptions Options;
        bool Dollars;
        const char* Expected;
    };
    // The INTREE cases differ mainly in the options: execution removes the condition or gives up
    // the whole text, while a preview or no option keeps it. The lower-case spelling in the
    // preview case shows that the stored text is printed unchanged.
    const Case cases[] = {
        {"empty", {}, 0, false, ""},
        {"undefined only", {{{"LOC.X", ""}, {"", "= 1"}}}, 0, false, ""},
        {"one condition", {{{"LOC.X", "= 1"}}}, 0, false, "(LOC.X = 1)"},
        {"two branches",
         {{{"LOC.X", "= 1"}, {"LOC.Y", "IS NULL"}}, {{"LOC.Z", "> 3"}}},
         0,
         false,
         "(((LOC.X = 1) AND (LOC.Y IS NULL)) OR (LOC.Z > 3))"},
        {"dollars", {{{"LOC.X", "= 1"}}}, 0, true, "($LOC.X$ = 1)"},
        {"INTREE in one of two branches, execution",
         {{{"LOC.P", "INTREE 'G'"}}, {{"LOC.Z", "> 3"}}},
         Execute,
         false,
         ""},
        {"INTREE in one of two branches, preview",
         {{{"LOC.P", "intree 'G'"}}, {{"LOC.Z", "> 3"}}},
         Preview,
         false,
         "((LOC.P intree 'G') OR (LOC.Z > 3))"},
        {"INTREE beside a plain condition, execution",
         {{{"LOC.P", "INTREE 'G'"}, {"LOC.Z", "> 3"}}},
         Execute,
         false,
         "(LOC.Z > 3)"},
        {"INTREE kept for the in-memory selection",
         {{{"LOC.P", "INTREE 'G'"}, {"LOC.Z", "> 3"}}},
         0,
         true,
         "(($LOC.P$ INTREE 'G') AND ($LOC.Z$ > 3))"},
    };
    for (const Case& c : cases) {
        auto where = Make(c.Branches);
        EXPECT_EQ(where->GetWhereClausel(c.Options, c.Dollars), QString::fromUtf8(c.Expected)) << c.Name;
    }
}

TEST_F(WhereClauseTest, AndTreeComesFromTheNearestOwnerThatTellsIt)
{
    auto owner = TY_Quarvo::CreateRoot<TYQueryOwnerStub>();
    Fill(*owner->Where(), {{{"LOC.X", "= 1"}, {"LOC.Y", "IS NULL"}}, {{"LOC.Z", "> 3"}}});
    EXPECT_TRUE(owner->Where()->AndTree());
    EXPECT_EQ(owner->Where()->GetWhereClausel(0, false),
              QStringLiteral("(((LOC.X = 1) OR (LOC.Y IS NULL)) AND (LOC.Z > 3))"));
    // This is the first condition of its own branch, so it has no joining word although another
    // branch comes before it.
    EXPECT_EQ(owner->Where()->OrAt(1)->Ands()->AndAt(0)->GetUserClassName(), QStringLiteral("LOC.Z > 3"));
    EXPECT_EQ(owner->Where()->OrAt(0)->Ands()->AndAt(1)->GetUserClassName(),
              GetResString(2401) + QStringLiteral(" LOC.Y IS NULL"));
    // With AndTree a branch holding an extended condition drops out alone.
    owner->Where()->OrAt(0)->AddAnd(QStringLiteral("LOC.P"), QStringLiteral("INTREE 'G'"), true);
    // The first branch goes as a whole, including its two plain conditions, since they are
    // alternatives to the INTREE one.
    EXPECT_EQ(owner->Where()->GetWhereClausel(Execute, false), QStringLiteral("(LOC.Z > 3)"));
    owner->Value = false;
    // The same clause now joins its branches with OR, where leaving one out would lose rows, so no
    // SQL text is given at all.
    EXPECT_EQ(owner->Where()->GetWhereClausel(Execute, false), QString());
}

TEST_F(WhereClauseTest, ParameterConditions)
{
    auto where = TY_Quarvo::CreateRoot<TYClass_YQWhere>();
    TYClass_YQOr* branch = where->AddOr();
    TYClass_YQAnd* tolerance = branch->AddAnd(QStringLiteral("LOC.D"), QStringLiteral("= :?"), true);
    tolerance->SetAddDistanceValue(true);
    tolerance->SetDistanceValue(0.5);
    // The decimal comma is deliberate: the rendered range below must contain 12.5.
    tolerance->RuntimeParam = QStringLiteral("12,5");
    TYClass_YQAnd* optional = branch->AddAnd(QStringLiteral("LOC.O"), QStringLiteral("= :?"), false);
    TYClass_YQAnd* required = branch->AddAnd(QStringLiteral("LOC.R"), QStringLiteral("= :? AND 1"), true);

    EXPECT_TRUE(where->HasParams());
    // A run-time value alone does not count here: the first condition has RuntimeParam but, like
    // the other two, no final text yet.
    EXPECT_TRUE(where->CheckFinalConditions());
    EXPECT_TRUE(where->HasEmptyParams());
    // The optional parameter without value drops out; the required one stays, empty.
    EXPECT_EQ(where->GetWhereClausel(0, false),
              QStringLiteral("(((LOC.D >= 12.5-0.5) AND (LOC.D <= 12.5+0.5)) AND (LOC.R ))"));
    // The text after the marker, " AND 1", does not come back in the final condition.
    required->SetFinalConditionParam(QStringLiteral("5"));
    EXPECT_EQ(required->FinalCondition, QStringLiteral("= 5"));
    // The operator is set first and carries its trailing space; from here on it replaces the "= "
    // of the stored condition.
    required->SetFinalOperatorParam(QStringLiteral("<> "));
    required->SetFinalConditionParam(QStringLiteral("5"));
    EXPECT_EQ(required->FinalCondition, QStringLiteral("<> 5"));
    EXPECT_EQ(required->LastOperator(), QStringLiteral("<> "));
    optional->RuntimeParam = QStringLiteral("x");
    EXPECT_TRUE(optional->UseInWhere());
    where->ClearParams();
    EXPECT_TRUE(required->FinalCondition.isEmpty());
    EXPECT_TRUE(optional->RuntimeParam.isEmpty());
    // Clearing removes values, not the chosen operator.
    EXPECT_EQ(required->FinalOperator, QStringLiteral("<> "));
}

TEST_F(WhereClauseTest, FieldsTablesAndCodes)
{
    // LOC.A appears in both branches to show that it is listed once, and the branches are unsorted
    // to show that the field list is sorted.
    auto where =
        Make({{{"LOC.B", "= 1"}, {"LOC.A", "IN ('x', 'y')"}}, {{"SMP.B", "= 'q'"}, {"LOC.A", "= 2"}}});
    EXPECT_EQ(where->GetFieldList(), QStringLiteral("LOC.A, LOC.B, SMP.B"));
    EXPECT_TRUE(where->HasTable(QStringLiteral("smp")));
    EXPECT_FALSE(where->HasTable(QStringLiteral("SM")));
    // The lower-case entry must keep its spelling and block LOC.A, while the other fields follow
    // in clause order.
    QStringList select = {QStringLiteral("loc.a")};
    where->AddToSelectList(select);
    EXPECT_EQ(select,
              (QStringList{QStringLiteral("loc.a"), QStringLiteral("LOC.B"), QStringLiteral("SMP.B")}));
    QStringList codes;
    where->OrAt(0)->Ands()->AndAt(1)->GetCodeList(codes);
    where->OrAt(1)->Ands()->AndAt(0)->GetCodeList(codes);
    // Both calls append to the same list: x and y come from the bracketed list, q from the single
    // quoted value.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("q")}));
}

}  // namespace
