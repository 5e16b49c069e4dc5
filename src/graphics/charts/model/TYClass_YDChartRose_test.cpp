// The rose chart: the angle segments' bounds, the binning with angles
// outside the circle, the value classes, the scale (true and scale maximum,
// circle count), circles and bars on one scale, the bars' polygons, and the
// definition through the stream.
#include "graphics/charts/model/TYClass_YDChartRose.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/logs/TYClass_AngleParam.h"

#include <cmath>

namespace {

// Field 0 of a record is the angle ("A"), field 1 the value ("V"); a field
// that is empty or no number has no value.
class TFieldFormula : public IRecordFormula {
public:
    std::optional<double> Evaluate(const QString& Formula, const TYClass_Record& Record,
                                   const TYClass_FieldDefs*) const override
    {
        const int field = Formula == QLatin1String("A") ? 0 : Formula == QLatin1String("V") ? 1 : -1;
        if (field < 0) return std::nullopt;
        bool ok = false;
        const double v = Record.GetValue(field).toDouble(&ok);
        if (!ok) return std::nullopt;
        return v;
    }
};

class RoseChart : public ChartsTest {
protected:
    RoseChart()
    {
        Rose = TY_Quarvo::CreateRoot<TYClass_YDChartRose>();
        Rose->AngleParam()->SetFormula(QStringLiteral("A"));
        Rose->ValueParam()->SetFormula(QStringLiteral("V"));
        SetSegments(8, 2);
        Input = TY_Quarvo::CreateRoot<TYClass_Table>();
        Input->FieldDefs()->AddField(QStringLiteral("ANGLE"), QStringLiteral("C"), 20, 0);
        Input->FieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 20, 0);
        Rose->ConnectInputData(Input.get());
    }
    void SetSegments(quint8 Angles, qint32 Values)
    {
        Rose->AngleParam()->GetSegmentDef()->SimpleSegmentDef()->SetSegmentCount(Angles);
        Rose->ValueParam()->SegmentDef()->ColoredSegmentDef()->SetSegmentCount(Values);
    }
    void Add(const QString& Angle, const QString& Value)
    {
        TYClass_Record* r = Input->AppendRecord();
        r->SetValue(0, Angle);
        r->SetValue(1, Value);
    }
    void Add(double Angle, double Value) { Add(QString::number(Angle), QString::number(Value)); }
    void Calculate() { Rose->Calculate(Formula); }

    TFieldFormula Formula;
    QuarvoPtr<TYClass_YDChartRose> Rose;
    QuarvoPtr<TYClass_Table> Input;
};

TEST_F(RoseChart, EightSegmentsHaveTheirRoundedBoundsWithTheFirstAcrossNorth)
{
    // 22.5 rounds to 22 (half to even), 67.5 to 68; 370 counts as 10 and -10
    // as 350.
    const struct {
        double Angle;
        int Segment;
    } cases[] = {{338, 0},    {359.9, 0}, {360, 0},    {0, 0},   {21.99, 0}, {22, 1},  {67.99, 1}, {68, 2},
                 {337.99, 7}, {292, 7},   {291.99, 6}, {370, 0}, {382, 1},   {-10, 0}, {-30, 7},   {720, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Rose->AngleSegmentOf(c.Angle), c.Segment) << c.Angle;
    EXPECT_EQ(Rose->AngleSegmentOf(std::nan("")), -1);
    SetSegments(1, 2);
    EXPECT_EQ(Rose->AngleSegmentOf(181), 0);
    SetSegments(0, 2);
    EXPECT_EQ(Rose->AngleSegmentOf(10), -1);
}

TEST_F(RoseChart, AllInOneDirectionGiveNineCirclesOnAFullScale)
{
    for (int i = 0; i < 4; ++i)
        Add(10 + i, 1 + i);
    Add(370, 2);  // also segment 0
    Rose->AngleParam()->SetZeroPosition(0);
    Rose->AngleParam()->SetDirection(rot_positiv);
    Calculate();
    EXPECT_EQ(Rose->TotalCount(), 5);
    EXPECT_EQ(Rose->SegmentRecordCount(0), 5);
    EXPECT_DOUBLE_EQ(Rose->TrueMaximum(), 100);
    EXPECT_DOUBLE_EQ(Rose->ScaleMaximum(), 100);
    EXPECT_EQ(Rose->CircleCount(), 9);
    EXPECT_DOUBLE_EQ(Rose->GetCircleRadius(9), 0.9);
    EXPECT_EQ(Rose->GetCircleRadiusName(9), QStringLiteral("90%"));
    // Segment 0 of a zero position 0, turning positively: the bars lie along
    // the X axis, the classes stacked up to the full length 1.
    ASSERT_EQ(Rose->ResultTable()->GetRecordCount(), 2);
    const TYClass_Record* outer = Rose->ResultTable()->GetRecord(1);
    EXPECT_NEAR(outer->GetValueReal(2), 1.0, 1e-9);   // X2
    EXPECT_NEAR(outer->GetValueReal(3), 0.01, 1e-9);  // Y2
}

TEST_F(RoseChart, ATrueMaximumOf37Point5GivesSevenCirclesOnTheScaleOf40)
{
    // 3 of 8 in segment 0, the others spread over segments 2, 4, 6 and 7.
    for (double a : {0.0, 5.0, 10.0, 90.0, 95.0, 180.0, 270.0, 300.0})
        Add(a, 1);
    Calculate();
    EXPECT_DOUBLE_EQ(Rose->TrueMaximum(), 37.5);
    EXPECT_DOUBLE_EQ(Rose->ScaleMaximum(), 40);
    EXPECT_EQ(Rose->CircleCount(), 7);
    // Circles and bars on one scale: the 35 % circle where a 35 % bar ends
    // (the scale maximum is the bar length 1; 37.5 % is 0.9375).
    EXPECT_DOUBLE_EQ(Rose->GetCircleRadius(7), 0.875);
    EXPECT_EQ(Rose->GetCircleRadiusName(7), QStringLiteral("35%"));
    double longest = 0;
    for (int r = 0; r < Rose->ResultTable()->GetRecordCount(); ++r) {
        const TYClass_Record* bar = Rose->ResultTable()->GetRecord(r);
        longest = std::max(longest, std::hypot(bar->GetValueReal(2), bar->GetValueReal(3)));
    }
    EXPECT_NEAR(longest, std::hypot(0.9375, 0.01), 1e-9);
    // Above 45 % the circles step by 10 %.
    Input->ClearRecords();
    for (double a : {0.0, 1.0, 2.0, 3.0, 4.0, 180.0, 181.0, 270.0})
        Add(a, 1);
    Calculate();
    EXPECT_DOUBLE_EQ(Rose->TrueMaximum(), 62.5);
    EXPECT_EQ(Rose->CircleCount(), 6);
    EXPECT_DOUBLE_EQ(Rose->ScaleMaximum(), 65);
    EXPECT_EQ(Rose->GetCircleRadiusName(2), QStringLiteral("20%"));
}

TEST_F(RoseChart, ValueClassesAndBarsFollowTheDirectionAndZeroPosition)
{
    // Values 0 .. 10 in two classes: up to 5 class 0, above class 1.
    Add(90, 0);
    Add(90, 5);
    Add(90, 10);
    Add(90, 7);
    Rose->AngleParam()->SetZeroPosition(90);
    Rose->AngleParam()->SetDirection(rot_negativ);
    Calculate();
    EXPECT_DOUBLE_EQ(Rose->GetBorderValue(0), 0);
    EXPECT_DOUBLE_EQ(Rose->GetBorderValue(1), 5);
    const TYClass_Table* segment = Rose->SegmentTable(2);
    ASSERT_NE(segment, nullptr);
    QStringList classes;
    for (int r = 0; r < segment->GetRecordCount(); ++r)
        classes << segment->GetRecord(r)->GetValue(1);
    EXPECT_EQ(classes, QStringList({"0", "0", "1", "1"}));
    // Segment 2 at 90 - 2 * 45 = 0 degrees: two parts of half the length.
    ASSERT_EQ(Rose->ResultTable()->GetRecordCount(), 2);
    const TYClass_Record* inner = Rose->ResultTable()->GetRecord(0);
    const TYClass_Record* outer = Rose->ResultTable()->GetRecord(1);
    EXPECT_NEAR(inner->GetValueReal(0), 0, 1e-9);
    EXPECT_NEAR(inner->GetValueReal(2), 0.5, 1e-9);
    EXPECT_NEAR(outer->GetValueReal(0), 0.5, 1e-9);
    EXPECT_NEAR(outer->GetValueReal(2), 1.0, 1e-9);
    // The parts take the gradient's colours in class order.
    const TYClass_ColorPalette* colours =
        Rose->ValueParam()->SegmentDef()->ColoredSegmentDef()->GradienColors();
    ASSERT_EQ(colours->Count(), 2);
    EXPECT_EQ(inner->GetValue(8).toUInt(), colours->GetColor(0));
    EXPECT_EQ(outer->GetValue(8).toUInt(), colours->GetColor(1));
    // Turning positively from 0, segment 2 points along +Y.
    Rose->AngleParam()->SetZeroPosition(0);
    Rose->AngleParam()->SetDirection(rot_positiv);
    Calculate();
    const TYClass_Record* turned = Rose->ResultTable()->GetRecord(1);
    EXPECT_NEAR(turned->GetValueReal(2), -0.01, 1e-9);
    EXPECT_NEAR(turned->GetValueReal(3), 1.0, 1e-9);
}

TEST_F(RoseChart, WithoutValuesThereAreNoSegmentsNorCircles)
{
    // No input at all, records that give no number, and no segments.
    Calculate();
    EXPECT_EQ(Rose->CircleCount(), 0);
    EXPECT_EQ(Rose->ResultTable()->GetRecordCount(), 0);
    EXPECT_DOUBLE_EQ(Rose->GetCircleRadius(3), 0);
    Add(QStringLiteral("north"), QStringLiteral("3"));
    Add(QStringLiteral("45"), QString());
    Calculate();
    EXPECT_EQ(Rose->TotalCount(), 0);
    EXPECT_EQ(Rose->CircleCount(), 0);
    EXPECT_EQ(Rose->ResultTable()->GetRecordCount(), 0);
    // A record left out does not widen the value range either.
    Add(QStringLiteral("north"), QStringLiteral("1000"));
    Add(10, 4);
    Add(10, 6);
    Calculate();
    EXPECT_DOUBLE_EQ(Rose->MinValue(), 4);
    EXPECT_DOUBLE_EQ(Rose->MaxValue(), 6);
    SetSegments(0, 0);
    Calculate();
    EXPECT_EQ(Rose->CircleCount(), 0);
    EXPECT_EQ(Rose->SegmentTable(0), nullptr);
    EXPECT_DOUBLE_EQ(Rose->GetBorderValue(1), Rose->MinValue());
}

TEST_F(RoseChart, SegmentPointsTurnTheGivenPoint)
{
    SetSegments(4, 2);
    Rose->CalcSegmentPoints(1, 0);
    ASSERT_NE(Rose->GetAngleSemgentPoint(3), nullptr);
    EXPECT_EQ(Rose->GetAngleSemgentPoint(4), nullptr);
    EXPECT_NEAR(Rose->GetAngleSemgentPoint(1)->x(), 0, 1e-12);
    EXPECT_NEAR(Rose->GetAngleSemgentPoint(1)->y(), 1, 1e-12);
    EXPECT_NEAR(Rose->GetAngleSemgentPoint(2)->x(), -1, 1e-12);
}

TEST_F(RoseChart, TheDefinitionStreamsAndNamesItsDataTypes)
{
    Rose->AngleParam()->SetFormula(QStringLiteral("$WND:DIR$"));
    Rose->ValueParam()->SetFormula(QStringLiteral("$WND:SPEED$ * 2"));
    Rose->DataSource()->SetQueryName(QStringLiteral("Q"));
    QStringList types{QStringLiteral("OLD")};
    Rose->GetUsedDatTypes(types);
    EXPECT_EQ(types, QStringList({"WND"}));
    auto loaded = Loaded<TYClass_YDChartRose>(Bytes(*Rose));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->AngleParam()->Formula(), QStringLiteral("$WND:DIR$"));
    EXPECT_EQ(loaded->DataSource()->QueryName(), QStringLiteral("Q"));
    EXPECT_EQ(loaded->AngleSegmentCount(), 8);
    // Registered under its class ID ("Rosechart").
    QuarvoPtr<TY_Quarvo> created = CreateQuarvoClass(964);
    EXPECT_TRUE(created && created->IsClassType(TYClass_YDChartRose::QClass));
}

}  // namespace
