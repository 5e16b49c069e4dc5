// The report's workbook export against libxlsxwriter called directly, in a
// pair BM_<Work> / BM_<Work>_Bare with the same argument (rows):
//   BM_ExportReportXlsx: a drawn report of N rows × 8 columns (texts,
//     numbers with decimals, dates; made before the timed part) written by
//     `ExportToExcelSheet` into the spreadsheet adapter and saved as xlsx.
//   BM_ExportReportXlsx_Bare: the same cells converted the same way (the
//     number and date texts parsed, the number format codes and alignments)
//     and written cell by cell through libxlsxwriter, then saved.
// N: 1,000, 10,000 and 100,000 rows, to show the cost grows linearly. Each
// reports the peak resident memory above its start (peak_MB).
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/spreadsheet/Quarvo_ExcelFormats.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportExports.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <xlsxwriter.h>

#include <fstream>
#include <map>
#include <string>

namespace {

constexpr int kColumns = 8;
// CellTextFormat per column: 0 text, 2 number, 4 date.
constexpr quint8 kFormats[kColumns] = {0, 2, 4, 2, 0, 2, 4, 0};
// Alignment per column as GetExcelHorAlign reads it: 1 is centred, 2 is right and 0 is left.
constexpr quint8 kAligns[kColumns] = {0, 2, 1, 2, 0, 2, 1, 0};

// Makes the cell text from row and column alone, so every run writes the same data. Row 205 gives
// "11,05" in column 1 (205 % 97 and 205 % 100) and "0,0205" in column 3, which lead to formats
// with two and four decimals.
QString CellText(int Row, int Column)
{
    switch (Column) {
    case 0: return QStringLiteral("B%1").arg(Row);
    case 1: return QStringLiteral("%1,%2").arg(Row % 97).arg(Row % 100, 2, 10, QLatin1Char('0'));
    case 2:
    case 6:
        // The day runs from 1 to 28, so it exists in every month. Row 30 gives "03.07.2010".
        return QStringLiteral("%1.%2.20%3")
            .arg(1 + Row % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + Row % 12, 2, 10, QLatin1Char('0'))
            .arg(10 + Row % 15);
    case 3: return QStringLiteral("0,%1").arg(Row % 9973, 4, 10, QLatin1Char('0'));
    // Every 50th row holds a text in a number column, so the path for a failed conversion is
    // measured as well.
    case 5: return Row % 50 == 0 ? QStringLiteral("n.d.") : QString::number(Row % 1000);
    default: return QStringLiteral("sandy silt, grey %1").arg(Row % 17);
    }
}

// Builds the report for a row count once and keeps it for the whole program, since the library may
// call a benchmark function several times and both halves of a pair use the same cells. The
// returned reference stays valid, as a std::map does not move its entries.
QuarvoPtr<TYClass_DrawReport>& Element(int Rows)
{
    static std::map<int, QuarvoPtr<TYClass_DrawReport>> elements;
    QuarvoPtr<TYClass_DrawReport>& element = elements[Rows];
    if (element) return element;
    element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
    TYClass_ReportCols& cols = *element->Report()->ReportCols();
    // Emptying the collection first makes a column's index equal to its index in kFormats and
    // kAligns.
    cols.FreeAll();
    for (int c = 0; c < kColumns; ++c) {
        TYClass_ReportCol* col = cols.AddClassToCollection<TYClass_ReportCol>();
        col->ColParams()->SetColumnTitle(QStringLiteral("Column %1").arg(c + 1));
        col->ColParams()->SetCellTextFormat(kFormats[c]);
        col->ColParams()->SetHorAlign(kAligns[c]);
    }
    auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    // Gives the drawn report its column defaults, from which the export reads format and
    // alignment. Without this step the cells would not follow the settings made above.
    drawn->RefreshColumnDefaults(cols);
    for (int r = 0; r < Rows; ++r) {
        TYClass_YReportCells& cells = *drawn->GetLines()->AddLine()->Cells();
        for (int c = 0; c < kColumns; ++c)
            cells.AddCell()->SetCellText(CellText(r, c));
    }
    element->SetGraphicDrawReport(std::move(drawn));
    return element;
}

// Finds the line that starts with the key and a colon. std::stod skips the blanks before the
// number and stops at the unit behind it. A missing key or an unreadable file gives 0.
double StatusKB(const char* Key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(Key) + ':';
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    return 0;
}

// The resident size from here on, the peak starting again (clear_refs).
double StartPeakRss()
{
    // Free heap memory goes back to the system first. Left over from an earlier run, it would
    // raise the starting size and make the growth look too small.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKB("VmRSS");
}

// Every iteration overwrites the same file, and the directory is removed when the program ends.
QString OutFile()
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(QStringLiteral("bench.xlsx"));
}

void BM_ExportReportXlsx(benchmark::State& State)
{
    // Fetched before the memory baseline is taken, so neither the time nor the peak includes
    // building the report.
    TYClass_DrawReport& element = *Element(int(State.range(0)));
    const double rss = StartPeakRss();
    for (auto _ : State) {
        // A new adapter per iteration keeps sheets from piling up, and its construction and
        // release belong to the measured work.
        TExcelAdapter adapter;
        benchmark::DoNotOptimize(element.ExportToExcelSheet(adapter, 0, 0));
        adapter.SaveToFile(OutFile());
    }
    // The kernel gives kilobytes: a peak of 307200 over a start of 204800 is reported as 100 MB.
    State.counters["peak_MB"] = (StatusKB("VmHWM") - rss) / 1024.0;
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_ExportReportXlsx_Bare(benchmark::State& State)
{
    const int rows = int(State.range(0));
    TYClass_DrawReport& element = *Element(rows);
    const TYClass_GraphicDrawReport& drawn = *element.GraphicDrawReport();
    const QString dateCode = ExcelShortDateFormat();
    const double rss = StartPeakRss();
    for (auto _ : State) {
        const QByteArray name = QFile::encodeName(OutFile());
        lxw_workbook* book = workbook_new(name.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");
        // Formats belong to their workbook and are freed with it, so the cache must start empty in
        // each iteration.
        std::map<std::pair<QString, int>, lxw_format*> formats;
        const auto formatOf = [&](const QString& Code, int Align) {
            // One format per pair of code and alignment. The reference points into the map, so a
            // new format is stored by the assignment and found again by the next cell.
            lxw_format*& f = formats[{Code, Align}];
            if (!f) {
                f = workbook_add_format(book);
                if (!Code.isEmpty()) format_set_num_format(f, Code.toUtf8().constData());
                format_set_align(f, Align == 1   ? LXW_ALIGN_CENTER
                                    : Align == 2 ? LXW_ALIGN_RIGHT
                                                 : LXW_ALIGN_LEFT);
            }
            return f;
        };
        for (int c = 0; c < kColumns; ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c),
                                   QStringLiteral("Column %1").arg(c + 1).toUtf8().constData(), nullptr);
        for (int r = 0; r < rows; ++r) {
            const TYClass_YReportCells& cells = *drawn.LineAt(r)->Cells();
            for (int c = 0; c < cells.Count(); ++c) {
                const QString text = cells.CellAt(c)->CellText();
                const auto rr = lxw_row_t(r + 1);
                const auto cc = lxw_col_t(c);
                if (kFormats[c] == 2) {
                    bool ok = false;
                    const double value = TryStrToFloatPoint(text, ok);
                    if (ok) {
                        worksheet_write_number(sheet, rr, cc, value,
                                               formatOf(ReportNumberFormatOfText(text), kAligns[c]));
                        continue;
                    }
                } else if (kFormats[c] == 4) {
                    int y = 0, m = 0, d = 0;
                    const double date = OrderedStrToDate(text);
                    // libxlsxwriter takes a date as year, month and day, so the number is taken
                    // apart again. A text that gives no date falls through to the string write
                    // below.
                    if (date > 0 && TryDecodeDate(date, y, m, d)) {
                        lxw_datetime at{y, m, d, 0, 0, 0};
                        worksheet_write_datetime(sheet, rr, cc, &at, formatOf(dateCode, kAligns[c]));
                        continue;
                    }
                }
                worksheet_write_string(sheet, rr, cc, text.toUtf8().constData(),
                                       formatOf(QString(), kAligns[c]));
            }
        }
        // Sets a fixed width without looking at the cells, at the point where the export calls
        // ApplyBestFit.
        for (int c = 0; c < kColumns; ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 12, nullptr);
        // Closing writes the file and frees the workbook, so this call must stay inside the timed
        // loop to match SaveToFile.
        workbook_close(book);
    }
    State.counters["peak_MB"] = (StatusKB("VmHWM") - rss) / 1024.0;
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void Arguments(benchmark::internal::Benchmark* B)
{
    B->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

}  // namespace

// Both get the same row counts from Arguments, so their results can be compared line by line. Run
// in this order, the first one builds the reports and the second finds them ready.
BENCHMARK(BM_ExportReportXlsx)->Apply(Arguments);
BENCHMARK(BM_ExportReportXlsx_Bare)->Apply(Arguments);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The classes are registered before any benchmark runs, because Element creates report objects
    // and fills their collections.
    AddQuarvoReportsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    return RunQuarvoBenchmarks(argc, argv);
}
