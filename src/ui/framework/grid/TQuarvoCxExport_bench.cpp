// The record grid's export and column chart against the work they wrap, in
// one run: a 100,000 × 10 grid (5 floats, 5 texts) exported to XLSX against
// libxlsxwriter writing the same cells directly; the column chart rebuilt
// over 100,000 filtered records against filling an array of the same values.
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"
#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <random>

namespace {

// Shared by the fixture, the direct writer and the array fill, so each measured pair handles the
// same number of records.
constexpr int ExportRows = 100000;

// Called first by the fixture, since Qt needs the application object before any widget is created.
QApplication& ExportBenchApp()
{
    return QuarvoWidgetBenchApplication("TQuarvoCxExport_bench");
}

// The table, grid and output folder that all four benchmarks share. Fields 0 to 4 are the numbers
// and 5 to 9 the texts, an order the direct writer relies on when it picks the cell type by
// column.
struct ExportFixture {
    QuarvoPtr<TYClass_Table> Table;
    TQuarvoCxGrid* Grid = nullptr;
    QTemporaryDir Dir;
    ExportFixture()
    {
        ExportBenchApp();
        RegisterTablesBenchClasses();
        Table = TY_Quarvo::CreateRoot<TYClass_Table>();
        Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("BENCH"));
        TYClass_FieldDefs* fields = Table->TableStructure()->GetFieldDefs();
        for (int i = 0; i < 5; ++i)
            fields->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("N"), 10, 3);
        for (int i = 0; i < 5; ++i)
            fields->AddField(QStringLiteral("T%1").arg(i), QStringLiteral("C"), 30, 0);
        // A fixed seed gives the same cell values in every run, so timings can be compared between
        // runs.
        std::mt19937 random(11);
        for (int r = 0; r < ExportRows; ++r) {
            TYClass_Record* row = Table->AppendRecord();
            // Gives 0.000 to 99.999 in steps of 0.001: 12345 becomes 12.345.
            for (int i = 0; i < 5; ++i)
                row->SetValueReal(i, int(random() % 100000) * 0.001, 3);
            for (int i = 0; i < 5; ++i)
                row->SetValue(5 + i, QStringLiteral("text %1").arg(random() % 1000));
        }
        Grid = new TQuarvoCxGrid;
        Grid->QuarvoRootLevelView()->Initialize(Table.get(), true);
        // A filter that keeps every record: the chart runs over the filtered set.
        Grid->Events.YGrid_OnFilterRecord = [](TQuarvoCxTableView*, TYClass_Record*, bool& AAllow) {
            AAllow = true;
        };
        // The handler was set after Initialize, so the rows are filtered again to pass through it.
        Grid->QuarvoRootLevelView()->Proxy()->Refilter();
        Grid->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(0);
        // Field 0 is a number field and the one BM_FillValueArray reads.
        Grid->QuarvoRootLevelView()->SetFocusedFieldIndex(0);
    }
    // Built at the first call and never deleted. The benchmarks call it before their timed loop,
    // so filling the table is not part of any result.
    static ExportFixture& Get()
    {
        static ExportFixture* f = new ExportFixture;
        return *f;
    }
};

// Times the whole path of ExportView: the layout into cells, the workbook and the move to its
// final name.
void BM_GridExportXLSX(benchmark::State& AState)
{
    ExportFixture& f = ExportFixture::Get();
    const QString file = f.Dir.filePath(QStringLiteral("grid.xlsx"));
    for (auto _ : AState)
        f.Grid->QuarvoRootLevelView()->ExportView(file, true);
}
// A single pass, as one export already covers a million cells.
BENCHMARK(BM_GridExportXLSX)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline for BM_GridExportXLSX: the same table written in plain loops, with no layout step,
// header format or temporary file.
void BM_DirectXLSX(benchmark::State& AState)
{
    ExportFixture& f = ExportFixture::Get();
    const QByteArray file = QFile::encodeName(f.Dir.filePath(QStringLiteral("direct.xlsx")));
    for (auto _ : AState) {
        lxw_workbook* workbook = workbook_new(file.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        for (int c = 0; c < 10; ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), "caption", nullptr);
        for (int r = 0; r < ExportRows; ++r) {
            const TYClass_Record* record = f.Table->FindRecord(r);
            // Row 0 holds the captions, so record 0 goes to row 1 and record 99999 to row 100000.
            for (int c = 0; c < 5; ++c)
                worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), record->GetValueReal(c),
                                       nullptr);
            for (int c = 5; c < 10; ++c)
                worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c),
                                       record->GetValue(c).toUtf8().constData(), nullptr);
        }
        // Stays inside the timed loop because the file is written here, and it frees the workbook
        // made in the same pass.
        workbook_close(workbook);
    }
}
BENCHMARK(BM_DirectXLSX)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ColumnChartRebuild(benchmark::State& AState)
{
    ExportFixture& f = ExportFixture::Get();
    // Static because the benchmark library may call this function several times while it settles
    // the iteration count; the chart is made once and then reused.
    static TQuarvoCxChart* chart = new TQuarvoCxChart(nullptr, ycxct_column);
    chart->ChartView()->SetQuarvoCxGrid(f.Grid);
    chart->ChartView()->SetActive(true);
    for (auto _ : AState) {
        chart->ChartView()->BuildGraph();
        benchmark::DoNotOptimize(chart->ChartView()->Values().data());
    }
    // Reports how many values the chart holds, so a rebuild over fewer points than expected shows
    // in the output.
    AState.counters["values"] = double(chart->ChartView()->Values().size());
}
BENCHMARK(BM_ColumnChartRebuild)->Unit(benchmark::kMillisecond);

// The lower bound for the chart: one number read per record into an array. From the second pass
// on, resize finds the size already right.
void BM_FillValueArray(benchmark::State& AState)
{
    ExportFixture& f = ExportFixture::Get();
    QVector<double> values;
    for (auto _ : AState) {
        values.resize(ExportRows);
        for (int r = 0; r < ExportRows; ++r)
            values[r] = f.Table->FindRecord(r)->GetValueReal(0);
        // Keeps the compiler from dropping the loop, whose result is not used otherwise.
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_FillValueArray)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main(); the application object is made later, when the first selected benchmark asks
// for the fixture.
BENCHMARK_MAIN();
