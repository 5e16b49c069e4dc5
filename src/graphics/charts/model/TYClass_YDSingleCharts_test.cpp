// Pie and bar charts: the percentages and angles of the values, the pages
// of a chart over records of a measurement table with their legends and
// geometry, the statistic page over a whole table, the Stiff rows' values
// and the colours of new parameters.
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/ChartsWaterAnalyses_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"

#include <array>
#include <numeric>

namespace {

// Each test runs on a fresh fixture, so a test starts with a chart and a water table of its own
// and nothing carries over from the test before.
class SingleCharts : public ChartsTest {
protected:
    SingleCharts() { Chart = TY_Quarvo::CreateRoot<TYClass_YDSingleCharts>(); }
    TYClass_SingleChartParams* Params() const { return Chart->GetSingleChartParams(); }
    // Appends a parameter the way the program does: the user hook AfterNewUserCollectionItem is
    // not called here, which the colour test at the end relies on.
    TYClass_SingleChartParam* Add(const QString& Formula, const QString& Title = QString())
    {
        auto* p = Params()->AddClassToCollection<TYClass_SingleChartParam>();
        p->SetFormula(Formula);
        p->SetTitle(Title);
        return p;
    }
    std::vector<double> Angles() const
    {
        std::vector<double> angles;
        for (int i = 0; i < Params()->Count(); ++i)
            angles.push_back(Params()->ParamAt(i)->Angle);
        return angles;
    }
    // Writes the values straight into the parameters, past formulas and records, so that only
    // CalculatePercentages is under test. The parameters of the previous case are freed first;
    // otherwise they would take their share of the new pie.
    std::vector<double> AnglesOf(const std::vector<double>& Values)
    {
        Params()->FreeAll();
        for (double v : Values)
            Add(QString())->Value = v;
        Params()->CalculatePercentages();
        return Angles();
    }

    QuarvoPtr<TYClass_YDSingleCharts> Chart;
    TWaterAnalyses Water;
};

// Equal slices: floor(360 / n) degrees each, the first 360 mod n of them one
// more, so that every pie closes.
std::vector<double> EqualSlices(int N)
{
    // The division is done in integers before the conversion. For 11 slices, 360 / 11 is 32 with 8
    // left over: eight slices of 33 and three of 32 make 264 + 96 = 360.
    std::vector<double> angles(std::size_t(N), double(360 / N));
    for (int i = 0; i < 360 % N; ++i)
        angles[std::size_t(i)] += 1;
    return angles;
}

TEST_F(SingleCharts, AnglesAreWholeDegreesThatCloseThePie)
{
    // In the remainders case the whole parts 146, 183 and 29 add up to 358, so two degrees are
    // left for the fractions .94 and .67. The tiny value has a share far below one degree and gets
    // 0; the degree still missing from 359 goes to its neighbour. With equal fractions the earlier
    // slices win, as the seven equal values show.
    const struct {
        const char* Case;
        std::vector<double> Values;
        std::vector<double> Angles;
    } cases[] = {
        {"three equal", {1, 1, 1}, {120, 120, 120}},
        {"seven equal", std::vector<double>(7, 1), {52, 52, 52, 51, 51, 51, 51}},
        {"eleven equal", std::vector<double>(11, 1), EqualSlices(11)},
        {"thirteen equal", std::vector<double>(13, 2.5), EqualSlices(13)},
        {"144 equal", std::vector<double>(144, 0.1), EqualSlices(144)},
        // 146.94, 183.67 and 29.39 degrees: the two largest remainders round up.
        {"remainders", {20, 25, 4}, {147, 184, 29}},
        {"a third and two", {1, 2}, {120, 240}},
        {"zero and negative values", {-1, 0, 2, 2}, {0, 0, 180, 180}},
        {"all zero", {0, 0, 0}, {0, 0, 0}},
        {"one tiny value", {1e-9, 1}, {0, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const std::vector<double> angles = AnglesOf(c.Values);
        // The angles are whole numbers held in doubles, so an exact comparison is right here.
        EXPECT_EQ(angles, c.Angles);
        const double sum = std::accumulate(angles.begin(), angles.end(), 0.0);
        // Without a positive value there is no pie to close, and the sum must be 0 instead of 360.
        const bool anyPositive =
            std::any_of(c.Values.begin(), c.Values.end(), [](double v) { return v > 0; });
        EXPECT_EQ(sum, anyPositive ? 360 : 0);
    }
    // The negative value must not lower the total: 2 of 8 is 25 %, whereas a total of 7 would give
    // 28.57 %.
    AnglesOf({-1, 0, 2, 6});
    EXPECT_EQ(Params()->ParamAt(0)->PercentValue, 0);
    EXPECT_EQ(Params()->ParamAt(1)->PercentValue, 0);
    EXPECT_DOUBLE_EQ(Params()->ParamAt(2)->PercentValue, 25);
    EXPECT_DOUBLE_EQ(Params()->ParamAt(3)->PercentValue, 75);
    Params()->FreeAll();
    Params()->CalculatePercentages();  // no parameter: nothing to do
}

// The cells are kept as text so that a row can leave one empty, as the third record does with its
// magnesium.
struct TValuesRow {
    QString Ca, Mg, Na;
};

// A pie of three records of a water table, one page each: (Ca, Mg, Na) of
// (30, 10, 20), (10, 10, 10) and (1, -, 3.26) mg/l.
TEST_F(SingleCharts, APieOfThreeRecordsWithItsLegendAndGeometry)
{
    // The three parameters cover the three legend forms: value only, percentage only, and both
    // with a fixed number of digits.
    Add(QStringLiteral("$CA$"), QStringLiteral("Calcium"))->SetLegendShowValue(true);
    Add(QStringLiteral("$MG$"), QStringLiteral("Magnesium"))->SetLegendShowPercentValue(true);
    TYClass_SingleChartParam* sodium = Add(QStringLiteral("$NA$"), QStringLiteral("Sodium"));
    sodium->SetLegendShowValue(true);
    sodium->SetLegendShowPercentValue(true);
    sodium->SetLegendValueDigits(1);
    const std::vector<TValuesRow> rows = {{"30", "10", "20"}, {"10", "10", "10"}, {"1", "", "3.26"}};
    // Row 1 adds up to 60, so 30 takes half the circle. Row 3 adds up to 4.26: 84.51 and 275.49
    // degrees have the whole parts 84 and 275, and the missing degree goes to the larger fraction,
    // which gives 85 and 275.
    const std::vector<std::vector<double>> angles = {{180, 60, 120}, {120, 120, 120}, {85, 0, 275}};
    TYClass_Table& pages = *Chart->ResultTable();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const TYClass_Record* record =
            Water.Add({{"CA", rows[r].Ca}, {"MG", rows[r].Mg}, {"NA", rows[r].Na}});
        QStringList failed;
        // The empty magnesium cell makes the call return false and puts the formula into the list,
        // yet the other two parameters still get their values and the pie is still shared out
        // between them.
        EXPECT_EQ(Params()->SetValuesFromRecord(*record, &Water.Fields(), &failed), r != 2);
        EXPECT_EQ(failed, r == 2 ? QStringList{"$MG$"} : QStringList());
        // CalculatePercentages is not called here: SetValuesFromRecord must leave the angles
        // already worked out.
        EXPECT_EQ(Angles(), angles[r]);
        Params()->AttachResultsToRecord(*pages.AppendRecord());
    }
    // Page 1: angles, values and percentages with four decimals.
    const TYClass_Record* first = pages.GetRecord(0);
    // A page holds three blocks of one field per parameter. With n parameters, parameter i has its
    // angle in field i, its value in field n + i and its percentage in field 2n + i.
    const QStringList fields = {"180.0000", "60.0000", "120.0000", "30.0000", "10.0000",
                                "20.0000",  "50.0000", "16.6667",  "33.3333"};
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(first->GetValue(i), fields[i]) << i;

    // Pages count from 1 here, while parameters and GetRecord count from 0. The page stores
    // 30.0000, but the legend shows 30.
    EXPECT_EQ(Chart->GetLegendText(1, 0), QStringLiteral("Calcium\r\n30"));
    EXPECT_EQ(Chart->GetLegendText(1, 1), QStringLiteral("Magnesium\r\n16.67%"));
    // 3.26 with one digit becomes 3.3, and 3.26 of 4.26 is 76.526 %, shown with two decimals.
    EXPECT_EQ(Chart->GetLegendText(3, 2), QStringLiteral("Sodium\r\n3.3\r\n76.53%"));
    EXPECT_EQ(Chart->GetLegendText(4, 2), QStringLiteral("Sodium")) << "no such page";
    EXPECT_EQ(Chart->GetLegendText(1, 3), QString()) << "no such parameter";

    // The slices of page 1 from straight above the centre (1000, 1000),
    // radius 100: to 180, 240 and back to 360 degrees.
    Params()->RecalcCoordinatesPie(*first, 1000, 1000, 100);
    // With y growing downwards the slices run anticlockwise: the point at angle a is x = 1000 -
    // 100 sin a, y = 1000 - 100 cos a. At 240 degrees this gives 1086.6 and 1050. Each slice
    // starts where the previous one ended.
    const struct {
        qint32 x1, y1, x2, y2;
    } slices[] = {{1000, 900, 1000, 1100}, {1000, 1100, 1087, 1050}, {1087, 1050, 1000, 900}};
    for (int i = 0; i < 3; ++i) {
        const TYClass_SingleChartParam* p = Params()->ParamAt(i);
        // The parameters last held the angles of the third record, 85, 0 and 275. The geometry
        // call must have replaced them with those stored in the page it was given.
        EXPECT_EQ(p->Angle, angles[0][std::size_t(i)]);
        EXPECT_EQ((std::array{p->xp1, p->yp1, p->xp2, p->yp2}),
                  (std::array{slices[i].x1, slices[i].y1, slices[i].x2, slices[i].y2}))
            << i;
    }
}

TEST_F(SingleCharts, BarsAreAsHighAsTheirAnglesAgainstTheLargest)
{
    for (int i = 0; i < 3; ++i)
        Add(QString());
    auto record = TY_Quarvo::CreateRoot<TYClass_Record>();
    const struct {
        std::vector<double> Angles;
        std::vector<qint32> Tops;
    } cases[] = {
        // 400 x 60 / 180 = 133.3 and 400 x 120 / 180 = 266.7.
        {{180, 60, 120}, {100, 367, 233}},
        {{0, 0, 0}, {500, 500, 500}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            record->SetValueReal(i, c.Angles[std::size_t(i)], 4);
        // The bars stand on y = 500 and are at most 400 high, so the largest angle reaches up to
        // 100 and 60 of 180 reaches 500 - 133.3, rounded to 367. The width 301 is shared by three
        // bars of 100 each, the odd unit being left over. When all angles are zero there is no
        // largest one to divide by, and the bars stay flat on the base line.
        Params()->RecalcCoordinatesBar(*record, 10, 500, 301, 400);
        for (int i = 0; i < 3; ++i) {
            const TYClass_SingleChartParam* p = Params()->ParamAt(i);
            EXPECT_EQ(p->xp1, 10 + 100 * i);
            EXPECT_EQ(p->xp2, 110 + 100 * i);
            EXPECT_EQ(p->yp1, 500);
            EXPECT_EQ(p->yp2, c.Tops[std::size_t(i)]) << i;
        }
    }
}

// One page of statistics over a whole table: Ca 10, 20, 30 (mean 20), Mg 5,
// 15, 25 (maximum 25), Na 2, 4, 6 (no statistic of its own: the mean, 4).
TEST_F(SingleCharts, TheStatisticPageOfATable)
{
    for (const char* values : {"10 5 2", "20 15 4", "30 25 6"}) {
        const QStringList v = QString::fromLatin1(values).split(QLatin1Char(' '));
        Water.Add({{"CA", v[0]}, {"MG", v[1]}, {"NA", v[2]}});
    }
    // The name of a statistic may be written in upper or lower case, as this formula and the next
    // show.
    Add(QStringLiteral("$CA@MEAN$"));
    Add(QStringLiteral("$MG@max$"));
    Add(QStringLiteral("$NA$"));
    // An unknown field does not make the page fail: it stays in the layout with angle, value and
    // percentage 0.
    Add(QStringLiteral("$NOSUCH@SUM$"));
    auto output = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(Params()->PrepareStatisticTable(Water.Table(), *output));
    ASSERT_EQ(output->GetRecordCount(), 1);
    // Four parameters give blocks of four fields. The values 20, 25 and 4 add up to 49, so the
    // angles are those of the remainders case above, and 20 of 49 is 40.8163 %.
    const QStringList expected = {"147.0000", "184.0000", "29.0000", "0.0000",  "20.0000", "25.0000",
                                  "4.0000",   "0.0000",   "40.8163", "51.0204", "8.1633",  "0.0000"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(output->GetRecord(0)->GetValue(i), expected[i]) << i;
    // The first formula must be a statistic macro.
    Params()->ParamAt(0)->SetFormula(QStringLiteral("$CA$"));
    EXPECT_FALSE(Params()->PrepareStatisticTable(Water.Table(), *output));
    Params()->ParamAt(0)->SetFormula(QString());
    EXPECT_FALSE(Params()->PrepareStatisticTable(Water.Table(), *output));
    // The two refused calls leave the count of pages at one.
    EXPECT_EQ(output->GetRecordCount(), 1);
}

// A Stiff row on a water record: left the alkalis, right the chloride.
TEST_F(SingleCharts, AStiffRowTakesItsTwoValuesFromTheRecord)
{
    auto stiff = TY_Quarvo::CreateRoot<TYClass_YDChartStiff>();
    TYClass_ChartParamsList* row = stiff->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
    // Called by hand because the row is made by the program; the two sides are expected to be
    // there right after it, left at index 0 and right at index 1.
    row->AfterCreateOrLoad();
    TYClass_SingleChartParams* sides = row->SingleChartParams();
    ASSERT_EQ(sides->Count(), 2);
    sides->ParamAt(0)->SetFormula(QStringLiteral("($NA$*0.0435)+($K$*0.0256)"));
    sides->ParamAt(1)->SetFormula(QStringLiteral("$CL$*0.0282"));
    EXPECT_EQ(row->GetUserClassName(), QStringLiteral("left - right"));
    const TYClass_Record* record = Water.Add({{"NA", "46"}, {"K", "3.9"}, {"CL", "35.5"}});
    ASSERT_TRUE(sides->SetValuesFromRecord(*record, &Water.Fields()));
    // 46 x 0.0435 + 3.9 x 0.0256 = 2.001 + 0.09984. The factors have no exact binary form, hence
    // the tolerance.
    EXPECT_NEAR(sides->ParamAt(0)->Value, 2.10084, 1e-9);
    EXPECT_NEAR(sides->ParamAt(1)->Value, 1.0011, 1e-9);
}

TEST_F(SingleCharts, NewParametersTakeTheColoursOfTheirPositions)
{
    // Fourteen colours, after which the row begins again: the fifteenth parameter is red like the
    // first.
    const TWinColor colours[] = {WinRGB(255, 0, 0),     WinRGB(0, 255, 0),     WinRGB(255, 255, 0),
                                 WinRGB(0, 0, 255),     WinRGB(255, 0, 255),   WinRGB(0, 255, 255),
                                 WinRGB(192, 192, 192), WinRGB(128, 128, 128), WinRGB(0, 128, 128),
                                 WinRGB(128, 0, 128),   WinRGB(0, 0, 128),     WinRGB(128, 128, 0),
                                 WinRGB(0, 128, 0),     WinRGB(128, 0, 0),     WinRGB(255, 0, 0)};
    for (int i = 0; i < 15; ++i) {
        TYClass_SingleChartParam* p = Add(QString());
        p->AfterNewUserCollectionItem();
        EXPECT_EQ(p->SignOutLine()->GetSign()->Colors()->SignColor(), colours[i]) << i;
    }
    // A parameter made by the program (not added by the user) keeps its colour.
    const TWinColor made = Add(QString())->SignOutLine()->GetSign()->Colors()->SignColor();
    // Compared with a parameter outside any collection instead of a fixed colour, so the test
    // holds whatever the default is. Coloured by its position, this sixteenth parameter would be
    // green.
    EXPECT_EQ(
        made,
        TY_Quarvo::CreateRoot<TYClass_SingleChartParam>()->SignOutLine()->GetSign()->Colors()->SignColor());
}

}  // namespace
