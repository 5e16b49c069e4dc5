// The triangle and DurovN definitions: which formulas they need, the data
// types they load, and the DurovN coordinates of analyses read from a
// measurement table through the record-formula evaluator.
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/ChartsWaterAnalyses_test.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"

#include <cmath>

namespace {

// One chart, one measurement table, one result record and one error text serve a whole test body.
// GoogleTest builds the fixture anew for every test, so nothing carries over between tests, but
// successive Add calls inside one test write to the same record.
class DurovNTriangles : public ChartsTest {
protected:
    DurovNTriangles()
    {
        Chart = TY_Quarvo::CreateRoot<TYClass_YDChartDurovN>();
        // Both triangles get the same formulas, so one analysis can go through either of them and
        // only the geometry differs.
        for (TYClass_YDChartTriangleDurov* t : {Left(), Top()}) {
            t->YDChartParameterRight()->SetFormula(QStringLiteral("$CA$"));
            t->YDChartParameterBottom()->SetFormula(QStringLiteral("$MG$"));
            t->YDChartParameterTop()->SetFormula(QStringLiteral("$NA$+$K$"));
        }
    }
    TYClass_YDChartTriangleDurov* Left() const { return Chart->YDChartTriangleDurovLeft(); }
    TYClass_YDChartTriangleDurov* Top() const { return Chart->YDChartTriangleDurovTop(); }
    // The result record of one analysis (right Ca, bottom Mg, top Na + K).
    bool Add(TYClass_YDChartTriangleDurov* Triangle, double Ca, double Mg, double Na, double K)
    {
        const TYClass_Record* input = Water.Add(
            {{"CA", ValueText(Ca)}, {"MG", ValueText(Mg)}, {"NA", ValueText(Na)}, {"K", ValueText(K)}});
        return Triangle->AddToResultRecord(*input, *Result, Error, Triangle->IsTopTriangle(),
                                           &Water.Fields());
    }
    double At(int Field) const { return Result->GetValueReal(Field); }

    TWaterAnalyses Water;
    QuarvoPtr<TYClass_YDChartDurovN> Chart;
    QuarvoPtr<TYClass_Record> Result = TY_Quarvo::CreateRoot<TYClass_Record>();
    QString Error;
};

TEST_F(DurovNTriangles, EqualSharesLieInTheMiddleWhateverTheAxisDirection)
{
    // The centroid of an equilateral triangle of side 1 lies a third of its height above the base:
    // (sqrt(3) / 2) / 3 = sqrt(3) / 6, about 0.2887.
    const double third = std::sqrt(3.0) / 6;
    // Reverting moves the shares to other corners. With three equal shares the point must stay
    // put, so both passes expect the same numbers.
    for (bool revert : {false, true}) {
        SCOPED_TRACE(revert);
        Left()->SetRevertAxis(revert);
        Top()->SetRevertAxis(revert);
        // Top is 1.5 + 0.5 = 2, equal to right and bottom, so each share is 2 / 6.
        ASSERT_TRUE(Add(Left(), 2, 2, 1.5, 0.5)) << Error.toStdString();
        ASSERT_TRUE(Add(Top(), 2, 2, 1.5, 0.5)) << Error.toStdString();
        EXPECT_TRUE(Error.isEmpty());
        for (int field : {0, 3, 7})
            EXPECT_NEAR(At(field), 0.5, 1e-6) << field;
        // The top triangle stands on the edge at 1 and points away from it, giving about 1.2887.
        // The left one stands on the edge at 0 and points to the negative side, giving about
        // -0.2887.
        EXPECT_NEAR(At(4), 1 + third, 1e-6);
        for (int field : {1, 6, 10})
            EXPECT_NEAR(At(field), 0.5, 1e-6) << field;
        EXPECT_NEAR(At(5), -third, 1e-6);
    }
}

// Shares R = 1/6, B = 1/3, T = 1/2 of right, bottom and top.
TEST_F(DurovNTriangles, SharesGiveTheTrianglePointInEitherDirection)
{
    const double h = std::sqrt(3.0) / 2;
    // The share at the apex gives the distance from the base, and the position along it is the
    // share at the corner at 1 plus half the apex share. Top, not reverted: apex B = 1/3, corner R
    // = 1/6, so along is 1/6 + 1/6 = 1/3. Top, reverted: apex T = 1/2, corner B = 1/3, so along is
    // 1/3 + 1/4 = 7/12. The left triangle has T at its apex when not reverted and B when reverted.
    const struct {
        bool Top, Revert;
        int AlongField, AcrossField;
        double Along, Across;
    } cases[] = {
        {true, false, 0, 4, 0.5 * (2.0 / 6 + 2.0 / 6), 1 + h / 3},
        {true, true, 0, 4, 0.5 * (3.0 / 6 + 4.0 / 6), 1 + h / 2},
        {false, false, 1, 5, 0.5 * (2.0 / 6 + 3.0 / 6), -h / 2},
        {false, true, 1, 5, 0.5 * (2.0 / 6 + 1.0), -h / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.Top << ", reverted " << c.Revert);
        TYClass_YDChartTriangleDurov* t = c.Top ? Top() : Left();
        t->SetRevertAxis(c.Revert);
        // A fresh record for each case: the left cases expect field 0 to be empty, and the top
        // cases before them have filled it.
        Result = TY_Quarvo::CreateRoot<TYClass_Record>();
        ASSERT_TRUE(Add(t, 1, 2, 2.5, 0.5)) << Error.toStdString();
        EXPECT_NEAR(At(c.AlongField), c.Along, 1e-6);
        EXPECT_NEAR(At(c.AcrossField), c.Across, 1e-6);
        // The other triangle's fields stay empty.
        EXPECT_TRUE(Result->GetValue(c.Top ? 1 : 0).isEmpty());
    }
}

TEST_F(DurovNTriangles, AnAnalysisWithoutPointGivesAnErrorAndLeavesTheRecord)
{
    ASSERT_TRUE(Add(Top(), 1, 1, 1, 0));
    // The text of a valid point, kept to show that none of the failing calls below overwrites it.
    const QString before = Result->GetValue(0);
    // A formula of an unknown field, one of blanks only (it passes the check
    // of the parameters), and values that sum to 0.
    Top()->YDChartParameterBottom()->SetFormula(QStringLiteral("$NOSUCH$"));
    EXPECT_FALSE(Add(Top(), 1, 2, 3, 0));
    EXPECT_EQ(Error, QStringLiteral("The formula \r\n$NOSUCH$ \r\ncould not be processed!"));
    Top()->YDChartParameterBottom()->SetFormula(QStringLiteral("   "));
    EXPECT_TRUE(Chart->CheckParameters());
    EXPECT_FALSE(Add(Top(), 1, 2, 3, 0));
    // The message puts one blank after the formula, so the three blanks of the formula appear as
    // four.
    EXPECT_EQ(Error, QStringLiteral("The formula \r\n    \r\ncould not be processed!"));
    Top()->YDChartParameterBottom()->SetFormula(QStringLiteral("0-$MG$"));
    // Right is 1, bottom 0 - 1 = -1 and top 0 + 0 = 0. The sum is 0, and no shares can be formed
    // from it.
    EXPECT_FALSE(Add(Top(), 1, 1, 0, 0));
    EXPECT_EQ(Error, QStringLiteral("The three values of the triangle add up to 0."));
    EXPECT_EQ(Result->GetValue(0), before);
    // The next analysis clears the error.
    EXPECT_TRUE(Add(Top(), 1, 1, 3, 0));
    // The bottom formula is still the negated one, so the values are 1, -1 and 3. Their sum is 3:
    // a negative value alone is no error.
    EXPECT_TRUE(Error.isEmpty());
}

TEST_F(DurovNTriangles, TheParametersAndDataTypesOfTheChart)
{
    TYClass_YDChartDurovExt* ext = Chart->YDChartDurovExt();
    TYClass_YDChartParameter* right = ext->YDChartDurovXYRight()->YDChartAxis()->GetChartParameter();
    TYClass_YDChartParameter* bottom = ext->YDChartDurovXYBottom()->YDChartAxis()->GetChartParameter();
    EXPECT_TRUE(Chart->CheckParameters()) << "without the plots their formulas do not count";
    ext->SetUseExt(true);
    EXPECT_FALSE(Chart->CheckParameters());
    right->SetFormula(QStringLiteral("$EEE:R$"));
    EXPECT_FALSE(Chart->CheckParameters());
    bottom->SetFormula(QStringLiteral("$FFF:B$"));
    EXPECT_TRUE(Chart->CheckParameters());
    // Both plots are complete here, so the failure comes from the triangle's missing formula
    // alone.
    Left()->YDChartParameterTop()->SetFormula(QString());
    EXPECT_FALSE(Chart->CheckParameters());

    Left()->YDChartParameterTop()->SetFormula(QStringLiteral("$AAA:T$"));
    Left()->YDChartParameterBottom()->SetFormula(QStringLiteral("$BBB:B$"));
    Left()->YDChartParameterRight()->SetFormula(QStringLiteral("$AAA:R$"));
    Top()->YDChartParameterTop()->SetFormula(QStringLiteral("$CCC:T$"));
    Top()->YDChartParameterBottom()->SetFormula(QStringLiteral("$DDD:B$"));
    // A constant formula names no data type and adds nothing to the list.
    Top()->YDChartParameterRight()->SetFormula(QStringLiteral("1"));
    QStringList types{QStringLiteral("OLD")};
    Chart->GetUsedDatTypes(types);
    // AAA stands in two formulas but is listed once, and OLD is gone because the list is cleared
    // first. The left triangle comes before the top one, and the plots come last, bottom before
    // right.
    EXPECT_EQ(types, QStringList({"AAA", "BBB", "CCC", "DDD", "FFF", "EEE"}));
    ext->SetUseExt(false);
    Chart->GetUsedDatTypes(types);
    EXPECT_EQ(types, QStringList({"AAA", "BBB", "CCC", "DDD"}));
}

TEST_F(ChartsTest, ATriangleNeedsThreeEdgesAndLoadsTheirDataTypesLeftRightUpper)
{
    auto triangle = TY_Quarvo::CreateRoot<TYClass_YDChartTriangle>();
    EXPECT_FALSE(triangle->EdgesDefined());
    triangle->LeftEdge()->SetFormula(QStringLiteral("$LLL:A$"));
    triangle->UpperEdge()->SetFormula(QStringLiteral("$UUU:B$"));
    triangle->RightEdge()->SetFormula(QStringLiteral("  "));
    EXPECT_FALSE(triangle->EdgesDefined()) << "blanks are no formula";
    triangle->RightEdge()->SetFormula(QStringLiteral(" $RRR:C$ "));
    EXPECT_TRUE(triangle->EdgesDefined());
    QStringList types{QStringLiteral("OLD")};
    triangle->GetUsedDatTypes(types);
    // The upper edge was given its formula before the right one, yet RRR precedes UUU: the order
    // is that of the edges, not of the assignments.
    EXPECT_EQ(types, QStringList({"LLL", "RRR", "UUU"}));
}

}  // namespace
