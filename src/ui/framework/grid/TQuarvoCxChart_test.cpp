/*
 * Checks the column and row chart through the state they keep. The fixture holds one table with a
 * text column and two numeric ones, and a grid over it. Each test adds its records first, then
 * opens the view on a focused field, and only then binds and activates a chart and reads the
 * results. Focus is followed from grid to chart and, by clicks on values, from chart to grid.
 */
#include "ui/framework/grid/TQuarvoCxChart.h"

#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <cmath>

using namespace GridTest;

namespace {

// NAME is field 0, the numeric A and B are fields 1 and 2; the field numbers in the tests refer to
// these.
class GridCharts : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        FTable = MakeTable({{"NAME", "C", 10, 0}, {"A", "N", 8, 2}, {"B", "N", 8, 2}});
        FGrid = std::make_unique<TQuarvoCxGrid>();
        FView = FGrid->QuarvoRootLevelView();
    }
    // The binding goes both ways: the view gets the grid, and the grid registers the view in its
    // column or row role. The chart has no parent widget, so FCharts keeps it alive.
    TQuarvoCxChartView* Chart(TQuarvoCxChartType AType)
    {
        auto chart = std::make_unique<TQuarvoCxChart>(nullptr, AType);
        TQuarvoCxChartView* view = chart->ChartView();
        view->SetQuarvoCxGrid(FGrid.get());
        (AType == ycxct_column ? FGrid->SetColumnChartView(view) : FGrid->SetRowChartView(view));
        FCharts.push_back(std::move(chart));
        return view;
    }
    void Open(int AFocusedField)
    {
        FView->Initialize(FTable.get(), true);
        FView->SetFocusedQuarvoRecordIndex(0);
        FView->SetFocusedFieldIndex(AFocusedField);
    }

    QuarvoPtr<TYClass_Table> FTable;
    std::unique_ptr<TQuarvoCxGrid> FGrid;
    TQuarvoCxTableView* FView = nullptr;
    // Declared last and so destroyed first: the charts go before the grid they are bound to, the
    // grid before its table.
    std::vector<std::unique_ptr<TQuarvoCxChart>> FCharts;
};

TEST_F(GridCharts, ATextColumnShowsOnlyTheMessage)
{
    AddRow(*FTable, {"x", "1", "2"});
    Open(0);
    TQuarvoCxChartView* chart = Chart(ycxct_column);
    chart->SetActive(true);
    EXPECT_EQ(chart->Title(),
              QStringLiteral("The column diagram can only display content from numerical columns."));
    EXPECT_FALSE(chart->HasSeries());
    EXPECT_TRUE(chart->Values().isEmpty());
}

TEST_F(GridCharts, EqualValuesGetAnAxisFivePercentAndAStepEitherSide)
{
    for (int i = 0; i < 3; ++i)
        AddRow(*FTable, {"x", "10", "1"});
    Open(1);
    TQuarvoCxChartView* chart = Chart(ycxct_column);
    chart->SetActive(true);
    ASSERT_TRUE(chart->HasSeries());
    // 9.5 to 10.5 in eleven steps of 0.1, one step more on each side.
    EXPECT_FALSE(chart->AxisAutomatic());
    EXPECT_NEAR(chart->AxisMinimum(), 9.4, 1e-9);
    EXPECT_NEAR(chart->AxisMaximum(), 10.6, 1e-9);
    // A value edited outside the range widens the axis without a rebuild.
    FGrid->BeginDataEdit();
    ASSERT_TRUE(FView->ValidateCell(FTable->FindRecord(0), 1, QStringLiteral("20")));
    EXPECT_GT(chart->AxisMaximum(), 20);
    EXPECT_DOUBLE_EQ(chart->Values()[0], 20);
}

TEST_F(GridCharts, ManyRecordsDrawNoMarkersAndBoxTheFocusedValue)
{
    // Field A holds the record index as its value, so value 99 has the hint 99.
    for (int i = 0; i < 150; ++i)
        AddRow(*FTable, {"x", QByteArray::number(i).constData(), "1"});
    Open(1);
    // Set before the chart exists: the 42 expected below shows that a chart takes over a focus
    // already present, the later move to 7 that it follows.
    FView->SetFocusedQuarvoRecordIndex(42);
    TQuarvoCxChartView* chart = Chart(ycxct_column);
    chart->SetActive(true);
    EXPECT_EQ(chart->Values().size(), 150);
    EXPECT_FALSE(chart->MarkersVisible());
    EXPECT_EQ(chart->DataRowIndex(), 42);
    EXPECT_TRUE(chart->FocusedValueBoxed());
    FView->SetFocusedQuarvoRecordIndex(7);
    EXPECT_EQ(chart->DataRowIndex(), 7);
    // A click on a value focuses its record.
    chart->ValueClick(99);
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 99);
    EXPECT_EQ(chart->ValueHint(99), QStringLiteral("99"));
}

TEST_F(GridCharts, ADisallowedNegativeIsAGapInTheColumnChartAndZeroInTheRowChart)
{
    AddRow(*FTable, {"x", "-5", "3"});
    AddRow(*FTable, {"y", "4", "2"});
    Open(1);
    TQuarvoCxChartView* column = Chart(ycxct_column);
    TQuarvoCxChartView* row = Chart(ycxct_row);
    column->SetActive(true);
    row->SetActive(true);
    row->SetQuarvoRecordIndex(0);
    ASSERT_EQ(column->Values().size(), 2);
    EXPECT_TRUE(std::isnan(column->Values()[0]));
    EXPECT_TRUE(column->ValueHint(0).isEmpty());
    // NAME gives no bar, so value 0 stands for field 1 and value 1 for field 2.
    ASSERT_EQ(row->Values().size(), 2);
    EXPECT_EQ(row->Values()[0], 0);
    EXPECT_EQ(row->Values()[1], 3);
    EXPECT_EQ(row->Categories(), (QStringList{"Long A", "Long B"}));
    EXPECT_EQ(row->ValueHint(1), QStringLiteral("Long B: 3"));
    // Allowed, the negative value is drawn.
    Field(*FTable, 1)->SetMesParamNegativeAllowed(true);
    column->BuildGraph();
    EXPECT_EQ(column->Values()[0], -5);
    // A click on a bar focuses its field in the grid.
    row->ValueClick(1);
    EXPECT_EQ(FView->FocusedFieldIndex(), 2);
    // Without numeric columns the row chart says so.
    FView->SetColumnVisible(QStringLiteral("A"), false);
    FView->SetColumnVisible(QStringLiteral("B"), false);
    row->BuildGraph();
    EXPECT_EQ(row->Title(), QStringLiteral("The row diagram can only display visible numerical columns."));
}

}  // namespace
