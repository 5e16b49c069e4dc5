// The collected values of histograms and box plots (the chart's time range
// with both bounds, field formulas against computed ones, the protocol of a
// failing formula) and the single charts' values per row or as a statistic.
#include "graphics/charts/mesdata/Quarvo_ValueSeries.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

namespace {

// Loads four D1 rows of one location, with PH 7, empty, 8.25 and 6, on 1 to 4 March 2025. The
// tests expect their values in this row order, and the empty PH of 2 March is what separates a
// field formula from a computed one, so a change to these rows changes expectations further down.
class ValueSeries : public MesdataTest {
protected:
    ValueSeries()
    {
        Rec(kMesLocation, "D1", "", "01.03.2025", {{"PH", "7"}}, "10:00");
        Rec(kMesLocation, "D1", "", "02.03.2025", {{"PH", ""}}, "10:00");
        Rec(kMesLocation, "D1", "", "03.03.2025", {{"PH", "8.25"}}, "12:00");
        Rec(kMesLocation, "D1", "", "04.03.2025", {{"PH", "6"}});
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("D1")};
        Histogram = TY_Quarvo::CreateRoot<TYClass_YDChartHistogram>();
        Histogram->GetYDChartDataSource()->SetDataSourceType(kSummaryLocation);
        Histogram->ClearElementPictures();
    }
    static QStringList Values(const TYClass_Table& ATable)
    {
        QStringList values;
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            values << ATable.GetRecord(i)->GetValue(0);
        return values;
    }
    // Goes through DateTimeToChartTime so that a bound is in the chart's own time unit. The hour
    // is whole and the month is fixed to March 2025, matching the fixture's rows.
    static double At(int ADay, int AHour)
    {
        return DateTimeToChartTime(QDateTime(QDate(2025, 3, ADay), QTime(AHour, 0)));
    }

    TSeriesRequest Request;
    QuarvoPtr<TYClass_YDChartHistogram> Histogram;
};

TEST_F(ValueSeries, AFieldFormulaSkipsEmptyRowsAComputedOneTakesNothing)
{
    Histogram->GetYDChartParameter()->SetFormula(QStringLiteral("$D1:PH$"));
    MakeHistogram(*List, Request, *Histogram);
    EXPECT_EQ(Values(*Histogram->ValuesTable()), (QStringList{"7", "8.25", "6"}));
    EXPECT_TRUE(Histogram->Protocol().isEmpty());
    // The field's display decimals go with the values.
    EXPECT_EQ(Histogram->DataDecimals(), 2);

    Histogram->ClearElementPictures();
    // The multiplication makes this a computed formula. The empty PH of 2 March fails it, and the
    // three rows with a number then give no value either.
    const QString computed = QStringLiteral("$D1:PH$ * 2");
    Histogram->GetYDChartParameter()->SetFormula(computed);
    MakeHistogram(*List, Request, *Histogram);
    EXPECT_EQ(Histogram->ValuesTable()->GetRecordCount(), 0);
    // One row fails, so the protocol holds the message once, closed by a line break.
    EXPECT_EQ(Histogram->Protocol(), FormulaFailedText(computed) + QStringLiteral("\r\n"));
}

TEST_F(ValueSeries, TheTimeRangeIncludesBothBounds)
{
    Histogram->GetYDChartParameter()->SetFormula(QStringLiteral("$D1:PH$"));
    TYClass_YDTimeAxisRange* range = Histogram->GetYDTimeAxisRange();
    range->SetStartType(tiaxt_absolut);
    range->SetEndType(tiaxt_absolut);
    // Both bounds fall on a row: the start is the stamp of 1 March 10:00 and the end that of 3
    // March 12:00. The row of 2 March lies between them but is empty, and 4 March lies behind the
    // end, which leaves 7 and 8.25.
    range->SetStartAbsolute(At(1, 10));
    // 12:00 as a sum of hour steps, which a comparison of doubles can miss.
    range->SetEndAbsolute(At(3, 0) + 12 * (1.0 / 24));
    MakeHistogram(*List, Request, *Histogram);
    EXPECT_EQ(Values(*Histogram->ValuesTable()), (QStringList{"7", "8.25"}));

    // Without data types the linked table draws nothing; without INVIDs too.
    Histogram->ClearElementPictures();
    // Two requests, each with one list emptied, run on the same cleared chart, so the single count
    // of 0 covers both.
    TSeriesRequest none = Request;
    none.DatTypList.clear();
    MakeHistogram(*List, none, *Histogram);
    none = Request;
    none.INVIDList.clear();
    MakeHistogram(*List, none, *Histogram);
    EXPECT_EQ(Histogram->ValuesTable()->GetRecordCount(), 0);
}

TEST_F(ValueSeries, ABoxPlotTakesItsFirstParameter)
{
    auto box = TY_Quarvo::CreateRoot<TYClass_YDChartBoxplot>();
    box->AfterCreateOrLoad();
    box->GetYDChartDataSource()->SetDataSourceType(kSummaryLocation);
    box->ClearElementPictures();
    box->GetYDChartParameters()->ParameterAt(0)->SetFormula(QStringLiteral("$D1:PH$ + 1"));
    // The second parameter would turn 7 into 107. Its absence from the expected values shows that
    // only the first formula is evaluated.
    box->GetYDChartParameters()->AddClassToCollection<TYClass_YDChartParameter>()->SetFormula(
        QStringLiteral("$D1:PH$ + 100"));
    Rec(kMesLocation, "D1", "", "05.03.2025", {{"PH", "1"}});
    // The empty value of 2 March fails the computed formula.
    MakeBoxplot(*List, Request, *box);
    EXPECT_EQ(box->ValuesTable()->GetRecordCount(), 0);
    EXPECT_FALSE(box->Protocol().isEmpty());

    // Index 1 is the row of 2 March. Without it the formula succeeds on the remaining rows: 7 + 1
    // = 8, 8.25 + 1 = 9.25, 6 + 1 = 7 and 1 + 1 = 2.
    Loaded(kMesLocation, "D1").DeleteRecord(1);
    box->ClearElementPictures();
    MakeBoxplot(*List, Request, *box);
    EXPECT_EQ(Values(*box->ValuesTable()), (QStringList{"8", "9.25", "7", "2"}));
}

TEST_F(ValueSeries, SingleChartsPerRowOrAsAStatistic)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_SingleChartParams>();
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetFormula(QStringLiteral("$D1:PH$"));
    // A constant formula needs no field, so it has a value on the row with the empty PH too. The
    // expected count of 4 includes that row.
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetFormula(QStringLiteral("1"));
    auto result = TY_Quarvo::CreateRoot<TYClass_Table>();
    CalculateSingleChartsValues(*List, Request, *params, *result);
    ASSERT_EQ(result->GetRecordCount(), 4);
    // The values after the two angles: 7 and 1 in the first row.
    EXPECT_EQ(result->GetRecord(0)->GetValue(2).toDouble(), 7);
    EXPECT_EQ(result->GetRecord(0)->GetValue(3).toDouble(), 1);

    // With @MAX and @MIN the result shrinks to one record, and the numbers are read from the
    // parameters' Value. The empty PH does not count as 0, otherwise the minimum would not be 6.
    params->ParamAt(0)->SetFormula(QStringLiteral("$D1:PH@MAX$"));
    params->ParamAt(1)->SetFormula(QStringLiteral("$D1:PH@MIN$"));
    result->ClearRecords();
    CalculateSingleChartsValues(*List, Request, *params, *result);
    ASSERT_EQ(result->GetRecordCount(), 1);
    EXPECT_EQ(params->ParamAt(0)->Value, 8.25);
    EXPECT_EQ(params->ParamAt(1)->Value, 6);
}

}  // namespace
