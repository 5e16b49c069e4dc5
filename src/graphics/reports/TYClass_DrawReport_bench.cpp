// The drawn report's layout and drawing against a plain painter loop, in a
// pair BM_<Work> / BM_<Work>_Bare with the same arguments (rows, cache):
//   BM_DrawReport: a report element of 8 columns over N rows of wrapped
//     texts (made before the timed part); one iteration lays it out
//     (`CalcDraw`: every line measured and the lines put on pages) and draws
//     its first 5 pages into an A4 image at 150 dpi. Cache 1 keeps the
//     element's measurement cache between iterations (as a redraw finds
//     it), 0 switches it off.
//   BM_DrawReport_Bare: the same cells measured with
//     QFontMetricsF::boundingRect word-wrapped, the rows put on pages by
//     height, and the same 5 pages' texts and grid lines drawn with
//     QPainter (the cache argument means nothing to it).
// N: 1,000, 5,000 and 10,000 rows, to show the cost grows linearly (at
// 100,000 rows the report would need more than the element's 1,000 pages,
// and its layout stops with that error).
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TQuarvoReportTextMeasurer.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

constexpr int kColumns = 8;
constexpr int kPages = 5;
constexpr int kDpi = 150;
// Column widths in tenths of millimetres: 180 mm in all.
constexpr qint32 kWidths[kColumns] = {150, 300, 250, 200, 250, 200, 200, 250};
const QSize kA4Pixels(int(210 / 25.4 * kDpi + 0.5), int(297 / 25.4 * kDpi + 0.5));

TWO_System A4World()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4Pixels.height(), kA4Pixels.width(), 0, false, UnFit);
}

QString CellText(int Row, int Column)
{
    static const char* const kWords[] = {"sand", "silty",  "gravel", "clay",
                                         "with", "stones", "moist",  "dense"};
    QString text = QString::number(Row);
    // Some cells wrap over two or three lines of their column.
    for (int w = 0; w < (Row + Column) % 7; ++w)
        text += QLatin1Char(' ') + QLatin1String(kWords[(Row * 3 + Column + w) % 8]);
    return text;
}

QuarvoPtr<TYClass_DrawReport> MakeElement(int Rows)
{
    QuarvoPtr<TYClass_DrawReport> element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
    TYClass_Report& report = *element->Report();
    TYClass_ReportCols& columns = *report.ReportCols();
    for (int c = 0; c < kColumns; ++c) {
        TYClass_ReportCol* col =
            c == 0 ? columns.ColumnAt(0) : columns.AddClassToCollection<TYClass_ReportCol>();
        col->ColParams()->SetColumnWidth(kWidths[c]);
        col->ColParams()->SetColumnTitle(QStringLiteral("Column %1").arg(c + 1));
    }
    element->SetElementPosition(150, 150, 1800, 2670);
    report.PrepareColWide();
    TQuarvoReportGrid grid;
    for (int c = 0; c < kColumns; ++c) {
        grid.AddColumn().Items().reserve(size_t(Rows));
        for (int r = 0; r < Rows; ++r)
            grid.Column(c)->AddCell(rpct_Simple, CellText(r, c));
    }
    auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    drawn->GenerateFromYReport(grid, columns, *report.ReportHeader());
    element->SetGraphicDrawReport(std::move(drawn));
    return element;
}

void BM_DrawReport(benchmark::State& State)
{
    auto element = MakeElement(int(State.range(0)));
    element->MeasureCache().SetEnabled(State.range(1) != 0);
    for (auto _ : State) {
        TQuarvoImageDC calc(QSize(10, 10), 96);
        element->CalcDraw(calc);
        if (!element->Runtime.CalcOK) {
            State.SkipWithError("the report was not laid out");
            break;
        }
        for (int page = 1; page <= kPages && page <= element->CALC_GetPageCount(); ++page) {
            TQuarvoImageDC dc(kA4Pixels, kDpi);
            element->DrawPage(&dc, nullptr, A4World(), page);
            benchmark::DoNotOptimize(dc.Finish().constBits());
        }
    }
    State.counters["pages"] = element->CALC_GetPageCount();
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_DrawReport_Bare(benchmark::State& State)
{
    const int rows = int(State.range(0));
    std::vector<QString> texts;
    texts.reserve(size_t(rows) * kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            texts.push_back(CellText(r, c));
    const double pxPerUnit = kDpi / 254.0;
    // The report's cell font: 8 points.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(8 / 72.0 * kDpi + 0.5));
    double widths[kColumns];
    for (int c = 0; c < kColumns; ++c)
        widths[c] = kWidths[c] * pxPerUnit;
    const double pageHeight = 2670 * pxPerUnit;
    int pages = 0;
    for (auto _ : State) {
        const QFontMetricsF metrics(font);
        // Measured and put on pages: the first row of each page.
        std::vector<double> heights(static_cast<size_t>(rows));
        std::vector<int> pageStarts{0};
        double y = 0;
        for (int r = 0; r < rows; ++r) {
            double h = 0;
            for (int c = 0; c < kColumns; ++c)
                h = std::max(h, metrics
                                    .boundingRect(QRectF(0, 0, widths[c], 1e6), Qt::TextWordWrap,
                                                  texts[size_t(r) * kColumns + size_t(c)])
                                    .height());
            heights[size_t(r)] = h;
            if (y + h > pageHeight && y > 0) {
                pageStarts.push_back(r);
                y = 0;
            }
            y += h;
        }
        pageStarts.push_back(rows);
        pages = int(pageStarts.size()) - 1;
        for (int p = 0; p < kPages && p < pages; ++p) {
            QImage image(kA4Pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            double top = 150 * pxPerUnit;
            for (int r = pageStarts[size_t(p)]; r < pageStarts[size_t(p) + 1]; ++r) {
                double left = 150 * pxPerUnit;
                const double h = heights[size_t(r)];
                for (int c = 0; c < kColumns; ++c) {
                    const QRectF cell(left, top, widths[c], h);
                    painter.drawText(cell, Qt::TextWordWrap, texts[size_t(r) * kColumns + size_t(c)]);
                    painter.drawRect(cell);
                    left += widths[c];
                }
                top += h;
            }
            painter.end();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    State.counters["pages"] = pages;
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void Arguments(benchmark::internal::Benchmark* B)
{
    for (const int rows : {1000, 5000, 10000})
        for (const int cache : {1, 0})
            B->Args({rows, cache});
    B->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_DrawReport)->Apply(Arguments);
BENCHMARK(BM_DrawReport_Bare)->Apply(Arguments);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AddQuarvoReportsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    InitializePenStylePalette();
    InitializeBrushStylePalette();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeBrushStylePalette();
    FreePenStylePalette();
    return rc;
}
