// The equations fitted to value tables: the least-squares line, its text,
// the tolerant value and the transform of two lines.
#include "graphics/logs/TYClass_Math_Equation.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"

#include <cmath>

namespace {

class MathEquation : public GraphicsLogsTest {
protected:
    // A table of x in field 0 and y in field 1; an empty text is no number.
    static QuarvoPtr<TYClass_Table> Points(std::initializer_list<std::pair<const char*, const char*>> Rows)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
        fields->AddField(QStringLiteral("X"), QStringLiteral("C"), 30, 0);
        fields->AddField(QStringLiteral("Y"), QStringLiteral("C"), 30, 0);
        for (const auto& [x, y] : Rows) {
            TYClass_Record* r = table->AppendRecord();
            r->SetValue(0, QString::fromLatin1(x));
            r->SetValue(1, QString::fromLatin1(y));
        }
        return table;
    }
    static QString Text(const TYClass_Math_EquationElementar& Equation)
    {
        QString text;
        Equation.GetEquationString(text);
        return text;
    }
};

TEST_F(MathEquation, ClassesAreRegisteredAndStartWithoutCoefficients)
{
    EXPECT_EQ(TYClass_Math_EquationElementar::QClass.RegisteredID, 779);
    EXPECT_EQ(TYClass_Math_EquationLinear::QClass.RegisteredID, 780);
    EXPECT_EQ(TYClass_Math_EquationTransform::QClass.RegisteredID, 1012);
    auto base = TY_Quarvo::CreateRoot<TYClass_Math_EquationElementar>();
    auto line = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    auto transform = TY_Quarvo::CreateRoot<TYClass_Math_EquationTransform>();
    EXPECT_TRUE(std::isnan(base->GetY(1)));
    EXPECT_EQ(Text(*base), QString());
    EXPECT_NE(base->FValueTab.get(), nullptr);
    // A fresh line answers not a number.
    EXPECT_TRUE(std::isnan(line->GetY(10)));
    EXPECT_TRUE(std::isnan(transform->GetY(10)));
    EXPECT_EQ(line->GetUserClassName(), GetResString(4953));
    EXPECT_EQ(line->GetImageIndex(), 58);
    EXPECT_EQ(transform->GetImageIndex(), 58);
    // The base fit does nothing, also for the transform.
    transform->DetermineEquationFromValueTab(*Points({{"0", "1"}, {"1", "3"}}));
    EXPECT_TRUE(std::isnan(transform->FA1));
    EXPECT_EQ(Text(*transform), QString());
}

TEST_F(MathEquation, TheLeastSquaresLineAndItsText)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    line->DetermineEquationFromValueTab(*Points({{"0", "1"}, {"1", "3"}, {"2", "5"}}));
    EXPECT_DOUBLE_EQ(line->FM, 2);
    EXPECT_DOUBLE_EQ(line->FN, 1);
    EXPECT_DOUBLE_EQ(line->GetY(10), 21);
    EXPECT_EQ(Text(*line), QuarvoFormat(GetResString(4988), {2.0, 1.0}));
    EXPECT_EQ(Text(*line), QStringLiteral("y=  2.0000x +   1.0000"));
    // Scattered points: the regression, not a line through two of them.
    line->DetermineEquationFromValueTab(
        *Points({{"1", "2"}, {"2", "4"}, {"3", "5"}, {"4", "4"}, {"5", "5"}}));
    EXPECT_NEAR(line->FM, 0.6, 1e-12);
    EXPECT_NEAR(line->FN, 2.2, 1e-12);
    EXPECT_EQ(line->FYMin, 2);
    EXPECT_EQ(line->FYMax, 5);
    // A constant line prints only its intercept.
    line->FM = 0;
    line->FN = 7;
    EXPECT_EQ(Text(*line), QuarvoFormat(GetResString(4989), {7.0}));
    EXPECT_EQ(Text(*line), QStringLiteral("y=  7.0000"));
}

TEST_F(MathEquation, TablesThatGiveNoSlopeLeaveTheLineUndefined)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    std::vector<QuarvoPtr<TYClass_Table>> tables;
    tables.push_back(Points({}));
    tables.push_back(Points({{"4", "1"}}));
    tables.push_back(Points({{"4", "1"}, {"4", "9"}}));
    // Rows without numbers are no points.
    tables.push_back(Points({{"1", ""}, {"", "2"}, {"3", "x"}}));
    for (const auto& table : tables) {
        line->FM = 1;
        line->FN = 1;
        line->DetermineEquationFromValueTab(*table);
        EXPECT_TRUE(std::isnan(line->FM));
        EXPECT_TRUE(std::isnan(line->FN));
        EXPECT_TRUE(std::isnan(line->GetY(3)));
    }
    // One unreadable row among good ones does not spoil the fit.
    line->DetermineEquationFromValueTab(*Points({{"0", "1"}, {"1", "n.f."}, {"1", "3"}, {"2", "5"}}));
    EXPECT_DOUBLE_EQ(line->GetY(10), 21);
}

TEST_F(MathEquation, TheTolerantValueAddsAShareOfTheYSpan)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    // y from 2 to 12: 10 % of the span is 1.
    line->DetermineEquationFromValueTab(*Points({{"0", "2"}, {"5", "12"}, {"10", "7"}}));
    struct TCase {
        double Percent;
        double Offset;
    };
    for (const TCase& c : {TCase{10, 1}, TCase{-10, -1}, TCase{0, 0}, TCase{50, 5}})
        EXPECT_NEAR(line->GetTolerantY(c.Percent, 3), line->GetY(3) + c.Offset, 1e-12) << c.Percent;
    // Without coefficients the tolerant value is not a number either.
    auto fresh = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    EXPECT_TRUE(std::isnan(fresh->GetTolerantY(10, 3)));
}

TEST_F(MathEquation, TheTransformAnswersItsSecondLineWhereTheFirstIsNotZero)
{
    auto transform = TY_Quarvo::CreateRoot<TYClass_Math_EquationTransform>();
    // First line y = x - 2, second y = 3x + 1.
    transform->DetermineEquation(*Points({{"0", "-2"}, {"4", "2"}}), *Points({{"0", "1"}, {"1", "4"}}));
    EXPECT_DOUBLE_EQ(transform->FA1, 1);
    EXPECT_DOUBLE_EQ(transform->FB1, -2);
    EXPECT_DOUBLE_EQ(transform->FA2, 3);
    EXPECT_DOUBLE_EQ(transform->FB2, 1);
    EXPECT_DOUBLE_EQ(transform->GetY(5), 16);
    EXPECT_DOUBLE_EQ(transform->GetY(-1), -2);
    // Where the first line is 0 the quotient is undefined.
    EXPECT_TRUE(std::isnan(transform->GetY(2)));
    // A table giving no line leaves the transform undefined everywhere.
    transform->DetermineEquation(*Points({{"1", "1"}}), *Points({{"0", "1"}, {"1", "4"}}));
    EXPECT_TRUE(std::isnan(transform->GetY(5)));
}

}  // namespace
