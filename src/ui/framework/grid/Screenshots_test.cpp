// Pictures of the record grid for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_grid_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QTableView>

namespace {

class Screenshots : public GridTest::GridFixture {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        GridFixture::SetUp();
    }
};

TEST_F(Screenshots, RecordGrid)
{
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
        r->SetValue(0, QStringLiteral("B %1").arg(1 + i / 5));
        r->SetValue(1, QString::fromUtf8(kinds[i % 3]));
        r->SetValueReal(2, 0.4 + 0.35 * i);
        r->SetValue(3, QStringLiteral("%1.05.2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        if (i % 4 == 0) r->SetValue(4, QStringLiteral("sample %1 sealed on site").arg(i + 1));
    }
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

}  // namespace
