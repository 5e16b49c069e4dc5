// Pictures of the record grid for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_grid_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"

#include <QTableView>
#include <QVBoxLayout>

namespace {

class Screenshots : public GridTest::GridFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so without a folder neither the base fixture's
        // set-up nor the test body runs.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        GridFixture::SetUp();
    }
};

TEST_F(Screenshots, RecordGrid)
{
    // Declared before the table and the grid, the catalogue is destroyed after them and so covers
    // every use of the units "m" and "cm" set below.
    TablesTest::ScopedUnitCatalogue catalogue;
    auto table = MakeTable({{"LOCID", "C", 8, 0},
                            {"KIND", "C", 12, 0},
                            {"DEPTH", "N", 10, 2},
                            {"SAMPLED", "D", 8, 0},
                            {"REMARK", "C", 40, 0}});
    Field(*table, 0)->SetIsLastFixedCol(true);
    Field(*table, 0)->SetField_Long(QStringLiteral("Borehole"));
    Field(*table, 1)->SetField_Long(QStringLiteral("Sample kind"));
    Field(*table, 2)->SetField_Long(QStringLiteral("Depth"));
    Field(*table, 2)->SetField_Unit(QStringLiteral("m"));
    Field(*table, 2)->SetUserEditUnitSymbol(QStringLiteral("cm"));
    Field(*table, 3)->SetField_Long(QStringLiteral("Sampled on"));
    Field(*table, 4)->SetField_Long(QStringLiteral("Remark"));
    const char* kinds[] = {"core", "disturbed", "water"};
    for (int i = 0; i < 50; ++i) {
        TYClass_Record* r = table->AppendRecord();
        // The integer division gives five records to each borehole: records 0 to 4 are "B 1" and
        // records 45 to 49 are "B 10".
        r->SetValue(0, QStringLiteral("B %1").arg(1 + i / 5));
        r->SetValue(1, QString::fromUtf8(kinds[i % 3]));
        r->SetValueReal(2, 0.4 + 0.35 * i);
        // The day runs from 01 to 28 and starts again, so it is valid in May, and it is padded to
        // two digits to match the date format.
        r->SetValue(3, QStringLiteral("%1.05.2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        if (i % 4 == 0) r->SetValue(4, QStringLiteral("sample %1 sealed on site").arg(i + 1));
    }
    // The grid works on the table by plain pointer; as it is declared later, it is destroyed while
    // the table still exists.
    TQuarvoCxGrid grid;
    grid.resize(860, 560);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    view->SetGroupColumn(1);
    view->Footer()->SetSummary(2, TQuarvoCxSummaryKind::Sum);
    grid.BeginDataEdit();
    view->SetFocusedQuarvoRecordIndex(0);
    WidgetTest::SaveScreenshot(&grid, QStringLiteral("record-grid"));
}

TEST_F(Screenshots, RecordGridViews)
{
    auto table = MakeTable(
        {{"LOCID", "C", 8, 0}, {"KIND", "C", 12, 0}, {"DEPTH", "N", 10, 2}, {"REMARK", "C", 30, 0}});
    Field(*table, 0)->SetField_Long(QStringLiteral("Borehole"));
    Field(*table, 1)->SetField_Long(QStringLiteral("Sample kind"));
    Field(*table, 2)->SetField_Long(QStringLiteral("Depth"));
    Field(*table, 3)->SetField_Long(QStringLiteral("Remark"));
    const char* kinds[] = {"core", "disturbed", "water"};
    for (int i = 0; i < 60; ++i) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(0, QStringLiteral("B %1").arg(1 + i / 6));
        r->SetValue(1, QString::fromUtf8(kinds[i % 3]));
        // The i % 5 term turns the even rise into a saw-tooth: record 4 has 3.3 and record 5 falls
        // back to 2.0. The chart line therefore shows visible peaks instead of a straight slope.
        r->SetValueReal(2, 0.5 + 0.3 * i + (i % 5) * 0.4);
        if (i % 3 == 0) r->SetValue(3, QStringLiteral("sealed on site"));
    }
    // The window owns the panel, the grid and the chart through their parent pointer. It stands
    // after the table so that they are gone before the table is freed.
    QWidget window;
    window.resize(900, 700);
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new TQuarvoCxViewSettingsController(&window);
    auto* grid = new TQuarvoCxGrid(&window);
    auto* chart = new TQuarvoCxChart(&window, ycxct_column);
    layout->addWidget(panel);
    layout->addWidget(grid, 3);
    layout->addWidget(chart, 2);
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    panel->SetQuarvoCxGrid(grid);
    view->UserView()->ViewNeeded(QStringLiteral("Cores only"));
    grid->RefreshViewSettingsDropDown();
    // Leaving out "water" removes every third record, so 40 of the 60 remain. That is below the
    // chart's limit of 100, and the line is drawn with markers.
    view->SetFilter(QStringLiteral("KIND"), {QStringLiteral("core"), QStringLiteral("disturbed")});
    view->SetGroupColumn(1);
    grid->BeginDataEdit();
    view->SetFocusedQuarvoRecordIndex(3);
    // Field 2 is the numeric DEPTH. The column chart plots the focused column and would show only
    // a message for a text column.
    view->SetFocusedFieldIndex(2);
    chart->ChartView()->SetQuarvoCxGrid(grid);
    grid->SetColumnChartView(chart->ChartView());
    // Activated last, when the filter, the focus and the grid link are in place, because this call
    // builds the graph from them.
    chart->ChartView()->SetActive(true);
    view->TableView()->scrollToTop();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("record-grid-views"));
}

}  // namespace
