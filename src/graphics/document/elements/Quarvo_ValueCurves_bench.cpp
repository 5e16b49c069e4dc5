// The cost of the value curves as data-sequence logs draw them: one series
// of N records (1,000, 100,000 and 1,000,000; twenty waves whatever N, so
// that the filled area stays the same) filled towards the axis and outlined
// by DrawValueCurve onto an A4 page at 300 dpi (TQuarvoImageDC), against a
// bare QPainter drawPolygon and drawPolyline of the same device points with
// the same brush and pen. And a closed spline polyline of 10,000 nodes at
// quality 10 whose extent, fill region and drawing (one calculation) share
// one computed curve, against the bounding box, QRegion and drawPolygon of
// that curve's device points, computed before the timed part.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments; the bare
// references (tables, device points, brushes) are built outside the timed
// part.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/Quarvo_ValueCurves.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kDpi = 300;
const QSize kA4(int(std::lround(210 / 25.4 * kDpi)), int(std::lround(297 / 25.4 * kDpi)));
// Page units of a thousandth of a tenth of a millimetre, so that a million
// records along the page keep distinct positions.
constexpr qint32 kScale = 1000;
constexpr TIntRect kRect{200 * kScale, 100 * kScale, 1900 * kScale, 2900 * kScale};
constexpr TWinColor kFillColor = 0xFFC896;
constexpr TWinColor kLineColor = 0x800000;

TWO_System PageWorld()
{
    return TWO_System(0, 2970 * kScale, 2100 * kScale, 0, 0, kA4.height(), kA4.width(), 0, false, UnFit);
}

struct TSeriesPoint {
    qint32 A, B;
};

std::vector<TSeriesPoint> SeriesPoints(int N)
{
    std::vector<TSeriesPoint> points;
    points.reserve(size_t(N));
    const double w = double(kRect.Right) - kRect.Left;
    for (int i = 0; i < N; ++i) {
        const double t = double(i) / N;
        points.push_back({qint32(kRect.Left + w * (0.5 + 0.45 * std::sin(2 * std::numbers::pi * 20 * t))),
                          qint32(kRect.Top + (double(kRect.Bottom) - kRect.Top) * t)});
    }
    return points;
}

QuarvoPtr<TYClass_Table> SeriesTable(int N)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const TSeriesPoint& p : SeriesPoints(N)) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValueInt(0, p.A);
        r->SetValueInt(1, p.B);
    }
    return table;
}

QuarvoPtr<TYClass_SignOutLine> Style()
{
    auto style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    style->SetBrushSign(1, kFillColor);
    style->GetOutLine()->SetStyle(1);
    style->GetOutLine()->SetColor(kLineColor);
    return style;
}

QImage PageImage()
{
    QImage image(kA4, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    image.fill(Qt::white);
    return image;
}

// The cosmetic pen the device makes of a one-pixel outline.
QPen BarePen()
{
    QPen pen(WinColorToQColor(kLineColor));
    pen.setWidth(0);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void BM_DrawValueCurve(benchmark::State& State)
{
    const int n = int(State.range(0));
    const auto table = SeriesTable(n);
    const auto style = Style();
    const TWO_System world = PageWorld();
    const TYL_DrawOptions options;
    TQuarvoImageDC dc(kA4, kDpi);
    for (auto _ : State)
        DrawValueCurve(world, &dc, nullptr, 0, *style, *table, kRect, 0, options);
    benchmark::DoNotOptimize(dc.Finish().constBits());
    State.SetItemsProcessed(State.iterations() * n);
}

void BM_DrawValueCurve_Bare(benchmark::State& State)
{
    const int n = int(State.range(0));
    const TWO_System world = PageWorld();
    // The device points the curve draws: the fill from the axis along the
    // series back to the axis, the outline along the series.
    QPolygon fill, outline;
    const std::vector<TSeriesPoint> points = SeriesPoints(n);
    fill << QPoint(world.ConWX(kRect.Left), world.ConWY(points.front().B));
    for (const TSeriesPoint& p : points) {
        const QPoint d(world.ConWX(p.A), world.ConWY(p.B));
        fill << d;
        outline << d;
    }
    fill << QPoint(world.ConWX(kRect.Left), world.ConWY(points.back().B));
    QImage image = PageImage();
    QPainter painter(&image);
    const QBrush brush(WinColorToQColor(kFillColor));
    const QPen pen = BarePen();
    for (auto _ : State) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawPolygon(fill, Qt::OddEvenFill);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(outline);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    State.SetItemsProcessed(State.iterations() * n);
}

constexpr int kSplineNodes = 10000;
constexpr qint32 kSplineQuality = 10;

// A closed, filled outline of 10,000 nodes around the page.
QuarvoPtr<TYClass_DrawPolyLine> SplinePolyline()
{
    auto poly = TY_Quarvo::CreateRoot<TYClass_DrawPolyLine>();
    for (int i = 0; i < kSplineNodes; ++i) {
        const double t = 2 * std::numbers::pi * i / kSplineNodes;
        const double r = 700 * kScale * (1 + 0.1 * std::sin(60 * t));
        poly->PolyPoints()->AddSimplePoint(qint32(1050 * kScale + r * std::cos(t)),
                                           qint32(1485 * kScale + r * std::sin(t)));
    }
    poly->PolyCurve()->SetPolyCurveType(typdt_spline);
    poly->PolyCurve()->SetSplineQuality(kSplineQuality);
    poly->SignOutLine()->SetBrushSign(1, kFillColor);
    poly->GetOutLine()->SetStyle(1);
    poly->GetOutLine()->SetColor(kLineColor);
    return poly;
}

void BM_SplineCalculation(benchmark::State& State)
{
    const auto poly = SplinePolyline();
    const TWO_System world = PageWorld();
    TQuarvoImageDC dc(kA4, kDpi);
    const TYL_DrawFillOptions options = DrawFillOption(YLDT_BackFill) | DrawFillOption(YLDT_OutLine);
    const qint32 before = poly->CurveComputations();
    qint64 rectangles = 0;
    for (auto _ : State) {
        poly->SetExtention();
        qint32 shade = 1;
        rectangles += poly->GetObjectContureRegion(YLDT_Screen, world, shade).rectCount();
        poly->DrawObjectContureToDevice(dc, world, options);
    }
    benchmark::DoNotOptimize(rectangles);
    benchmark::DoNotOptimize(dc.Finish().constBits());
    State.counters["curves_per_calculation"] =
        double(poly->CurveComputations() - before) / double(std::max<qint64>(1, State.iterations()));
}

void BM_SplineCalculation_Bare(benchmark::State& State)
{
    const auto poly = SplinePolyline();
    const TWO_System world = PageWorld();
    auto curve = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    poly->PolyPoints()->Spline_NeedPoly(true, kSplineQuality, *curve, typdt_spline);
    QPolygon device;
    for (int i = 0; i < curve->Count(); ++i)
        device << QPoint(world.ConWX(curve->PointAt(i)->X()), world.ConWY(curve->PointAt(i)->Y()));
    QImage image = PageImage();
    QPainter painter(&image);
    painter.setPen(BarePen());
    painter.setBrush(QBrush(WinColorToQColor(kFillColor)));
    qint64 rectangles = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(device.boundingRect());
        rectangles += QRegion(device, Qt::OddEvenFill).rectCount();
        painter.drawPolygon(device, Qt::OddEvenFill);
    }
    painter.end();
    benchmark::DoNotOptimize(rectangles);
    benchmark::DoNotOptimize(image.constBits());
}

}  // namespace

BENCHMARK(BM_DrawValueCurve)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawValueCurve_Bare)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplineCalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplineCalculation_Bare)->Unit(benchmark::kMillisecond);

// The classes the elements store and the palettes, as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
