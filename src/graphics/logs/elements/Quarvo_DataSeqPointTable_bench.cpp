// The cost of a data-sequence column's pages: N pictures (10,000, 100,000
// and 1,000,000) of one sounding over 100 pages of one metre each.
// BM_DataSeqPageStart finds the first picture of every page by halving
// (FirstDataSeqPicBelow), against the walk from the top a page at a time
// (BM_DataSeqPageStart_Bare). BM_DataSeqPageCurves makes every page's point
// table (BuildDataSeqPoints, DataSeqPointsToTable) and draws it as the
// column's curve (DrawValueCurve, outline only) onto an A4 page at 300 dpi
// (TQuarvoImageDC), against a bare QPainter drawPolyline of the same device
// points (BM_DataSeqPageCurves_Bare), computed before the timed part.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/Quarvo_ValueCurves.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/Quarvo_DataSeqPointTable.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kDpi = 300;
constexpr int kPages = 100;
const QSize kA4(int(std::lround(210 / 25.4 * kDpi)), int(std::lround(297 / 25.4 * kDpi)));
// The diagram on the page (page units, tenths of a millimetre) and the
// metre each page shows in it.
constexpr TIntRect kRect{400, 100, 1900, 2900};
constexpr double kMetre = 1.0;
constexpr double kMaxValue = 30;
constexpr TWinColor kLineColor = 0x800000;

TWO_System PageWorld()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4.height(), kA4.width(), 0, false, UnFit);
}

// N pictures of a sounding from 0 to 100 m, each ending at its depth.
std::unique_ptr<TSVO_DataSeqPics> Pictures(int N)
{
    auto pics = std::make_unique<TSVO_DataSeqPics>();
    const double step = kPages * kMetre / N;
    for (int i = 0; i < N; ++i) {
        const double depth = (i + 1) * step;
        const double value = 15 + 12 * std::sin(depth * 3.1) + 2 * std::sin(depth * 47.0);
        pics->Insert(TSVO_DataSeqPic::Create(depth - step, depth, value, true, QString(), 0));
    }
    return pics;
}

TDataSeqPageSpan Page(int P)
{
    TDataSeqPageSpan span;
    span.Begin = P * kMetre;
    span.End = (P + 1) * kMetre;
    span.OutScale = kMetre / (kRect.Bottom - kRect.Top);
    span.Top = kRect.Top;
    span.FirstPage = P == 0;
    return span;
}

void BM_DataSeqPageStart(benchmark::State& State)
{
    const auto pics = Pictures(int(State.range(0)));
    qint64 sum = 0;
    for (auto _ : State)
        for (int p = 0; p < kPages; ++p)
            sum += FirstDataSeqPicBelow(*pics, p * kMetre);
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations() * kPages);
}

void BM_DataSeqPageStart_Bare(benchmark::State& State)
{
    const auto pics = Pictures(int(State.range(0)));
    qint64 sum = 0;
    for (auto _ : State)
        for (int p = 0; p < kPages; ++p) {
            int i = 0;
            while (i < pics->Count() && CompareTolerant(pics->At(i)->LG, p * kMetre) <= 0)
                ++i;
            sum += i;
        }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations() * kPages);
}

struct TAxis {
    QuarvoPtr<TYClass_ValueAxisParams> Params = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    TDataSeqAxisMap Map;
    TAxis()
    {
        Map.Axis = Params.get();
        Map.Min = 0;
        Map.Max = kMaxValue;
        Map.Scale = kMaxValue / (kRect.Right - kRect.Left);
        Map.Left = kRect.Left;
    }
};

void BM_DataSeqPageCurves(benchmark::State& State)
{
    const auto pics = Pictures(int(State.range(0)));
    const TAxis axis;
    auto style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    style->GetOutLine()->SetStyle(1);
    style->GetOutLine()->SetColor(kLineColor);
    const TWO_System world = PageWorld();
    const TYL_DrawOptions options;
    TQuarvoImageDC dc(kA4, kDpi);
    qint64 points = 0;
    for (auto _ : State)
        for (int p = 0; p < kPages; ++p) {
            const std::vector<TDataSeqPoint> page = BuildDataSeqPoints(*pics, dsqdt_Curve, Page(p), axis.Map);
            points += qint64(page.size());
            QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
            DataSeqPointsToTable(page, *table);
            DrawValueCurve(world, &dc, nullptr,
                           ValueCurveOptions(false, false, false, false, false, false, false), *style, *table,
                           kRect, 0, options);
        }
    benchmark::DoNotOptimize(dc.Finish().constBits());
    State.counters["points_per_page"] =
        double(points) / double(std::max<qint64>(1, State.iterations())) / kPages;
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_DataSeqPageCurves_Bare(benchmark::State& State)
{
    const auto pics = Pictures(int(State.range(0)));
    const TAxis axis;
    const TWO_System world = PageWorld();
    // The device points of each page's curve.
    std::vector<QPolygon> pages;
    for (int p = 0; p < kPages; ++p) {
        QPolygon polygon;
        for (const TDataSeqPoint& point : BuildDataSeqPoints(*pics, dsqdt_Curve, Page(p), axis.Map))
            polygon << QPoint(world.ConWX(point.X), world.ConWY(point.Y));
        pages.push_back(polygon);
    }
    QImage image(kA4, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(WinColorToQColor(kLineColor));
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (auto _ : State)
        for (const QPolygon& polygon : pages)
            painter.drawPolyline(polygon);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_DataSeqPageStart)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataSeqPageStart_Bare)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataSeqPageCurves)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataSeqPageCurves_Bare)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The classes the tables and styles store and the palettes, as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
