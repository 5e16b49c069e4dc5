// The drawing pass of charts into an A4 image at 300 dpi, against plain
// QPainter loops drawing the same device points:
//   BM_DrawPiperChart: DrawToDevice of a Piper chart of N analyses (three
//     points each) through TQuarvoImageDC;
//   BM_DrawPiperChart_Full: the same through IntDrawToDevice, the full pass
//     that DrawToDevice may replay from its picture buffer;
//   BM_DrawPiperChart_Bare: a QPainter loop drawing the 3 N precomputed
//     device points as circles of the chart's symbol size;
//   BM_DrawTimeLine: DrawToDevice of a time line of N points, its curve and
//     its symbols; BM_DrawTimeLine_Full through IntDrawToDevice;
//   BM_DrawTimeLine_Bare: drawPolyline of the same N device points.
// N runs from 1 000 to 100 000: the cost grows about linearly.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDpi = 300;
// Page lengths are in tenths of a millimetre, 254 to the inch, so a length becomes pixels as
// length / 254 * kDpi. The chart frame and the symbol size below use the same unit.
constexpr qint32 kPageWide = 2100, kPageHigh = 2970;
constexpr qint32 kSymbolSize = 30;

QSize A4Pixels()
{
    return {int(std::lround(kPageWide / 254.0 * kDpi)), int(std::lround(kPageHigh / 254.0 * kDpi))};
}

TWO_System A4World()
{
    const QSize p = A4Pixels();
    // The page rectangle and the pixel rectangle list their edges in the same order, so 2970 pairs
    // with pixel 3508, 2100 with pixel 2480, and 0 with 0. Changing the order in one of them alone
    // would mirror or distort the drawing.
    return TWO_System(0, kPageHigh, kPageWide, 0, 0, p.height(), p.width(), 0, false, UnFit);
}

// A fraction in [0, 1) that spreads the points (no random numbers: the runs
// draw the same picture).
double Spread(int AIndex, int AFactor)
{
    // As 997 is prime, a factor that is no multiple of it runs through all 997 fractions before
    // repeating: Spread(200, 7) is 1400 % 997 = 403, thus about 0.404. Index i + 997 gives the
    // same value as i, so larger charts draw over earlier positions. The product is an int; the
    // largest here, 99999 * 13, stays far below its limit.
    return double((AIndex * AFactor) % 997) / 997.0;
}

QuarvoPtr<TYClass_DrawGDChart> NewChart(TCTO_DiagrammTyp AType)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
    chart->YDChart()->SetChartType(AType);
    // The frame spans 100 to 2000 across and 300 to 1900 in the other direction, inside the 2100
    // by 2970 page. The margins are calculated last, once the type and the frame are set.
    chart->Basic()->SetXPos(100);
    chart->Basic()->SetYPos(300);
    chart->Basic()->SetXWide(1900);
    chart->Basic()->SetYWide(1600);
    chart->CalculateMargins();
    return chart;
}

// N analyses: the cation, anion and diamond points of each inside their
// figures.
QuarvoPtr<TYClass_DrawGDChart> PiperChart(int AAnalyses)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = NewChart(gdtPiper);
    TYClass_YDChartSerie* serie = chart->YDChartParams()->DrawSeries()->Series()->AddSerie();
    serie->Symbol()->SetXWide(kSymbolSize);
    serie->Symbol()->SetYWide(kSymbolSize);
    // The picture table is filled directly with chart coordinates, so no measurement data has to
    // be evaluated before drawing.
    TYClass_Table& p = *serie->Pictures();
    EnsurePictureColumns(p, 7);
    const double h = std::sqrt(3.0) / 2;
    for (int i = 0; i < AAnalyses; ++i) {
        // Both shares stay below 0.5, so a + b < 1 and a point cannot leave its triangle of side 1
        // and height h. With a = 0.2 and b = 0.4 the cation point is (-0.62, 0.346), the anion
        // point (0.52, 0.173) and the diamond point (-0.12, 1.1). The diamond point is spread on
        // its own over x from -0.2 to 0 and y from 0.9 to 1.15; it is not projected from the other
        // two.
        const double a = Spread(i, 7) * 0.5, b = Spread(i, 13) * 0.5;
        TYClass_Record* r = p.AppendRecord();
        r->SetValueReal(ChartColumn::X, -1.02 + a + b / 2, 6);
        r->SetValueReal(ChartColumn::Y, b * h, 6);
        r->SetValueReal(ChartColumn::PiperAnionX, 0.02 + b + a / 2, 6);
        r->SetValueReal(ChartColumn::PiperAnionY, a * h, 6);
        r->SetValueReal(ChartColumn::PiperDiamondX, -0.2 + 0.4 * a, 6);
        r->SetValueReal(ChartColumn::PiperDiamondY, 0.9 + 0.5 * b, 6);
    }
    return chart;
}

// N points over the unit square, curve and symbols; two years of time.
QuarvoPtr<TYClass_DrawGDChart> TimeLineChart(int APoints)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = NewChart(gdtTimeLine);
    TYClass_YDTimeLineSeries* series = chart->YDChartParams()->TimeLineDrawSeries()->Series();
    TYClass_YDTimeLineSerie* serie = series->AddSerie(QStringLiteral("Level"));
    serie->Graphic()->SetDrawCurve(true);
    serie->Graphic()->SetDrawSymbols(true);
    serie->Graphic()->Symbol()->SetXWide(kSymbolSize);
    serie->Graphic()->Symbol()->SetYWide(kSymbolSize);
    TYClass_Table& p = *serie->Pictures();
    EnsurePictureColumns(p, 6);
    for (int i = 0; i < APoints; ++i) {
        TYClass_Record* r = p.AppendRecord();
        // The times run evenly from 0 to exactly 1, as the last index is divided by itself. The
        // max keeps a single point from dividing 0 by 0 and puts it at time 0.
        r->SetValueReal(ChartColumn::TimeLineTime, double(i) / std::max(1, APoints - 1), 6);
        // The sine swings once in about 628 points and is scaled by a fraction below 1, so the
        // values stay between 0.1 and 0.9.
        r->SetValueReal(ChartColumn::TimeLineValue, 0.5 + 0.4 * std::sin(i * 0.01) * Spread(i, 3), 6);
    }
    // The series limits match the unit range of the times written above; the time stamps 45000 to
    // 45730 give that range its 730 days.
    serie->FullStatisticResults().NSerieMinX = 0;
    serie->FullStatisticResults().NSerieMaxX = 1;
    series->MinTimeStamp = 45000;
    series->MaxTimeStamp = 45730;
    return chart;
}

// The device points of a table's column pairs through the chart's world.
std::vector<QPointF> DevicePoints(const TYClass_DrawGDChart& AChart, const TYClass_Table& APictures,
                                  std::initializer_list<std::pair<int, int>> AColumns)
{
    // The chart derives its own world from the page world, so the bare loops get positions that
    // follow the chart's frame and margins. The points come out record by record, with the column
    // pairs in the given order: three per analysis for a Piper chart.
    const std::unique_ptr<TWO_System> w = AChart.CreateChartWorld(A4World());
    std::vector<QPointF> points;
    for (int i = 0; i < APictures.GetRecordCount(); ++i)
        for (const auto& [x, y] : AColumns)
            points.emplace_back(w->ConWX(APictures.GetRecord(i)->GetValueReal(x)),
                                w->ConWY(APictures.GetRecord(i)->GetValueReal(y)));
    return points;
}

// Full picks the drawing call at compile time. The same chart serves every iteration, so with Full
// = false a picture buffered by one iteration can serve the next ones.
template <bool Full>
void DrawChart(benchmark::State& State, TYClass_DrawGDChart& AChart)
{
    const TWO_System world = A4World();
    for (auto _ : State) {
        // A new image per iteration keeps drawings from piling up, and its creation is part of the
        // measured time, as it is in the bare loops.
        TQuarvoImageDC dc(A4Pixels(), kDpi);
        if (Full)
            AChart.IntDrawToDevice(&dc, nullptr, world, TYL_DrawOptions());
        else
            AChart.DrawToDevice(&dc, nullptr, world, TYL_DrawOptions());
        benchmark::DoNotOptimize(dc.Finish().constBits());
    }
    // Items are analyses or time points, not drawn shapes: a Piper chart of 1000 counts 1000 items
    // per iteration although it has 3000 points.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_DrawPiperChart(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = PiperChart(int(State.range(0)));
    DrawChart<false>(State, *chart);
}

void BM_DrawPiperChart_Full(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = PiperChart(int(State.range(0)));
    DrawChart<true>(State, *chart);
}

void BM_DrawPiperChart_Bare(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = PiperChart(int(State.range(0)));
    // Computed before the timed loop, so the coordinate conversion is left out of the bare figure.
    const std::vector<QPointF> points =
        DevicePoints(*chart, *chart->YDChartParams()->DrawSeries()->Series()->SerieAt(0)->Pictures(),
                     {{ChartColumn::X, ChartColumn::Y},
                      {ChartColumn::PiperAnionX, ChartColumn::PiperAnionY},
                      {ChartColumn::PiperDiamondX, ChartColumn::PiperDiamondY}});
    // Half the symbol size in pixels, since drawEllipse takes radii: 30 / 254 * 300 / 2 is about
    // 17.7.
    const double r = kSymbolSize / 254.0 * kDpi / 2;
    for (auto _ : State) {
        QImage image(A4Pixels(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const QPointF& p : points)
            painter.drawEllipse(p, r, r);
        // Painting has to be finished before the pixels are read. constBits is used because it
        // does not make QImage detach and copy its data.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_DrawTimeLine(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = TimeLineChart(int(State.range(0)));
    DrawChart<false>(State, *chart);
}

void BM_DrawTimeLine_Full(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = TimeLineChart(int(State.range(0)));
    DrawChart<true>(State, *chart);
}

void BM_DrawTimeLine_Bare(benchmark::State& State)
{
    QuarvoPtr<TYClass_DrawGDChart> chart = TimeLineChart(int(State.range(0)));
    const std::vector<QPointF> points =
        DevicePoints(*chart, *chart->YDChartParams()->TimeLineDrawSeries()->Series()->SerieAt(0)->Pictures(),
                     {{ChartColumn::TimeLineTime, ChartColumn::TimeLineValue}});
    for (auto _ : State) {
        QImage image(A4Pixels(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // One call draws the whole curve and no symbols, so this is a floor for the curve alone,
        // whereas the chart benchmarks also draw a symbol per point.
        painter.drawPolyline(points.data(), int(points.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

// The three variants of a chart share the same sizes so that their rows can be compared. The
// middle size is 10000 for Piper charts but 20000 for time lines.
BENCHMARK(BM_DrawPiperChart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPiperChart_Full)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPiperChart_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTimeLine)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTimeLine_Full)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTimeLine_Bare)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The application object must exist before QPainter draws text and must outlive the
    // benchmarks. It also takes Qt's own options out of argc and argv before the benchmark runner
    // reads them.
    QGuiApplication app(argc, argv);
    // The classes are registered before the run, because the benchmarks create their charts
    // through CreateRoot only once they are started.
    AddQuarvoChartsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    return RunQuarvoBenchmarks(argc, argv);
}
