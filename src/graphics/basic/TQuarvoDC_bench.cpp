// The cost of drawing through the device context: a page of borehole
// columns (N layers, each a rectangle and a six-point polygon filled with
// one of the twenty area styles, through the world system, CreateStyleBrush
// and its release) into an A4 image at 300 dpi and into a PDF, against a
// bare painter loop filling the same device figures with the same Qt
// brushes; and the world conversions against their inline arithmetic.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments; the bare
// references are built outside the timed part.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A4 in page units (tenths of a millimetre).
constexpr double kPageWidth = 2100;
constexpr double kPageHeight = 2970;
constexpr int kLayersPerBorehole = 20;

struct TLayer {
    double X1, Y1, X2, Y2;  // the log column's rectangle
    double Px[6], Py[6];    // the layer's outline beside it
    int Style;
};

// N layers: boreholes of twenty layers each in a grid on the page.
std::vector<TLayer> MakeLayers(int N)
{
    // Callers pass multiples of twenty, so the borehole index i / 20 stays below this count. For N
    // = 2000 there are 100 boreholes: sqrt(100 * 2100 / 2970) is about 8.4, giving 9 columns, and
    // (100 + 8) / 9 gives 12 rows. Taking the columns from the page's proportions keeps the cells
    // roughly square.
    const int boreholes = std::max(1, N / kLayersPerBorehole);
    const int columns = int(std::ceil(std::sqrt(boreholes * kPageWidth / kPageHeight)));
    const int rows = (boreholes + columns - 1) / columns;
    const double cellW = kPageWidth / columns;
    const double cellH = kPageHeight / rows;
    std::vector<TLayer> layers;
    layers.reserve(size_t(N));
    for (int i = 0; i < N; ++i) {
        const int b = i / kLayersPerBorehole;
        const int k = i % kLayersPerBorehole;
        const double x = (b % columns) * cellW;
        const double y = (b / columns) * cellH + k * cellH / kLayersPerBorehole;
        // More layers mean thinner ones on the same page. At 300 dpi a layer is about 15 pixels
        // high for N = 2000 but only about 1.5 for N = 200000, so the large runs weigh the cost
        // per call more than the cost per filled pixel.
        const double h = cellH / kLayersPerBorehole;
        TLayer l;
        l.X1 = x + cellW * 0.1;
        l.X2 = x + cellW * 0.4;
        l.Y1 = y;
        l.Y2 = y + h;
        // Fractions of the cell across and of the layer down. The outline starts at 0.5 of the
        // cell's width while the rectangle ends at 0.4, so the two figures of a layer do not
        // overlap.
        const double px[6] = {0.5, 0.8, 0.9, 0.85, 0.6, 0.5};
        const double py[6] = {0, 0, 0.3, 1, 1, 0.5};
        for (int p = 0; p < 6; ++p) {
            l.Px[p] = x + cellW * px[p];
            l.Py[p] = y + h * py[p];
        }
        // With twenty layers to a borehole, layer k gets style k: neighbours differ, and the brush
        // changes with each layer.
        l.Style = i % 20;
        layers.push_back(l);
    }
    return layers;
}

TWinColor FullColorOf(int Style)
{
    // Styles run from 0 to 19, which keeps green between 250 and 193. A wider range of styles
    // would have to keep the channels here and in SignColorOf within a byte.
    return WinRGB(255, 250 - Style * 3, 200);
}

TWinColor SignColorOf(int Style)
{
    return WinRGB(Style * 10, 40, 160);
}

TWO_System PageWorld(const QSize& Device)
{
    // The scale follows the device's size, so the same layers in page units fill the image and the
    // PDF page alike.
    return TWO_System(0, kPageHeight, kPageWidth, 0, 0, Device.height(), Device.width(), 0, true, Center);
}

// The adaptor's loop: world conversion, style brush, figure, release.
void DrawLayers(TQuarvoDC& DC, const std::vector<TLayer>& Layers)
{
    const TWO_System world = PageWorld(DC.Size());
    DC.SelectPen(TQuarvoPen::Null());
    QPolygon polygon(6);
    for (const TLayer& l : Layers) {
        // CreateStyleBrush stores the context's previous colours here and ReleaseStyleBrush puts
        // them back. The release has to wait until both figures are drawn, because the gaps of a
        // hatch take the background colour set for the style.
        TWinColor oldBk = 0, oldText = 0;
        DC.SelectBrush(
            CreateStyleBrush(DC, l.Style, FullColorOf(l.Style), SignColorOf(l.Style), oldBk, oldText));
        world.Rectangle(DC, l.X1, l.Y1, l.X2, l.Y2);
        for (int p = 0; p < 6; ++p)
            polygon[p] = QPoint(world.ConWX(l.Px[p]), world.ConWY(l.Py[p]));
        DC.Polygon(polygon);
        ReleaseStyleBrush(DC, oldBk, oldText);
    }
}

// The same device figures and Qt brushes, made before the timed part.
struct TBareScene {
    // Rects, Polygons and Styles run in parallel, one entry per layer. Brushes and Backgrounds are
    // indexed by the style number instead, so DrawBare goes through Styles[i] to reach them.
    std::vector<QRect> Rects;
    std::vector<QPolygon> Polygons;
    std::vector<int> Styles;
    std::vector<QBrush> Brushes;  // per style, as the device context makes them
    std::vector<QColor> Backgrounds;
};

TBareScene MakeBareScene(TQuarvoPainterDC& DC, const std::vector<TLayer>& Layers)
{
    TBareScene scene;
    const TWO_System world = PageWorld(DC.Size());
    // Entries are appended in style order, which makes the position in the vector the style
    // number.
    for (int style = 0; style < 20; ++style) {
        TWinColor oldBk = 0, oldText = 0;
        const TQuarvoBrush brush =
            CreateStyleBrush(DC, style, FullColorOf(style), SignColorOf(style), oldBk, oldText);
        scene.Brushes.push_back(DC.QtBrushOf(brush));
        // Read between creating and releasing the brush: only then does the context hold the
        // background that belongs to this style.
        scene.Backgrounds.push_back(WinColorToQColor(DC.BkColor()));
        ReleaseStyleBrush(DC, oldBk, oldText);
    }
    for (const TLayer& l : Layers) {
        const int x1 = world.ConWX(l.X1), y1 = world.ConWY(l.Y1);
        // The world system's rectangle includes its right and bottom edges, while QRect takes a
        // width and height. Edges at 10 and 20 give 20 + 1 - 10 = 11, the pixels 10 to 20.
        scene.Rects.emplace_back(x1, y1, world.ConWX(l.X2) + 1 - x1, world.ConWY(l.Y2) + 1 - y1);
        QPolygon polygon(6);
        for (int p = 0; p < 6; ++p)
            polygon[p] = QPoint(world.ConWX(l.Px[p]), world.ConWY(l.Py[p]));
        scene.Polygons.push_back(polygon);
        scene.Styles.push_back(l.Style);
    }
    return scene;
}

void DrawBare(QPainter& Painter, const TBareScene& Scene)
{
    Painter.setPen(Qt::NoPen);
    // A painter starts with a transparent background, whereas the device context starts opaque.
    // Without this the gaps of hatches would stay unpainted and the bare loop would do less work.
    Painter.setBackgroundMode(Qt::OpaqueMode);
    for (size_t i = 0; i < Scene.Rects.size(); ++i) {
        const int s = Scene.Styles[i];
        Painter.setBrush(Scene.Brushes[size_t(s)]);
        Painter.setBackground(Scene.Backgrounds[size_t(s)]);
        Painter.drawRect(Scene.Rects[i]);
        Painter.drawPolygon(Scene.Polygons[i], Qt::OddEvenFill);
    }
}

QImage A4At300()
{
    // 210 mm at 300 dpi is 2480 pixels and 297 mm is 3508; 300 dots per inch is 11811 per metre.
    QImage page(2480, 3508, QImage::Format_ARGB32_Premultiplied);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    return page;
}

constexpr QSizeF kA4Mm(210, 297);

void BM_StyleFillImage(benchmark::State& State)
{
    const std::vector<TLayer> layers = MakeLayers(int(State.range(0)));
    QImage page = A4At300();
    for (auto _ : State) {
        TQuarvoImageDC dc(page);
        DrawLayers(dc, layers);
        dc.Finish();
        // Makes the compiler treat the pixels as read, so the writes to the page count as needed.
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    // Two items per layer, the rectangle and the polygon: 2000 layers count as 4000 items per
    // iteration.
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

void BM_StyleFillImage_Bare(benchmark::State& State)
{
    const std::vector<TLayer> layers = MakeLayers(int(State.range(0)));
    QImage page = A4At300();
    TBareScene scene;
    {
        // An image takes one active painter at a time, so this context lives in its own block and
        // is gone before the timed loop opens a painter on the page.
        TQuarvoImageDC dc(page);
        scene = MakeBareScene(dc, layers);
    }
    for (auto _ : State) {
        QPainter painter(&page);
        DrawBare(painter, scene);
        painter.end();
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

void BM_StyleFillPdf(benchmark::State& State)
{
    const std::vector<TLayer> layers = MakeLayers(int(State.range(0)));
    for (auto _ : State) {
        // A fresh buffer per iteration, so each document is written from empty. It is declared
        // before the context that writes into it and therefore outlives it.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        TQuarvoPdfDC dc(pdf, kA4Mm);
        DrawLayers(dc, layers);
        dc.Finish();
        benchmark::DoNotOptimize(pdf.data().size());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

void BM_StyleFillPdf_Bare(benchmark::State& State)
{
    const std::vector<TLayer> layers = MakeLayers(int(State.range(0)));
    TBareScene scene;
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        TQuarvoPdfDC dc(pdf, kA4Mm);
        scene = MakeBareScene(dc, layers);
    }
    for (auto _ : State) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        // The scene holds finished device coordinates, so resolution, page size and margins must
        // match the context it was made with. Another resolution would scale the figures on the
        // page, and a margin would shift them.
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(kA4Mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        DrawBare(painter, scene);
        painter.end();
        benchmark::DoNotOptimize(pdf.data().size());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

std::vector<double> ConversionInput(int N)
{
    std::vector<double> v(static_cast<size_t>(N));
    for (int i = 0; i < N; ++i)
        v[size_t(i)] = (i * 7919) % 2970 + 0.25 * (i % 4);
    return v;
}

void BM_WorldConversion(benchmark::State& State)
{
    const std::vector<double> input = ConversionInput(int(State.range(0)));
    const TWO_System world = PageWorld(QSize(2480, 3508));
    for (auto _ : State) {
        // Sixty-four bits, since the sum over ten million values can pass the 32-bit range.
        qint64 sum = 0;
        for (double v : input)
            sum += world.ConWX(v) + world.ConWY(v);
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

void BM_WorldConversion_Bare(benchmark::State& State)
{
    const std::vector<double> input = ConversionInput(int(State.range(0)));
    const TWO_System world = PageWorld(QSize(2480, 3508));
    // Scale and origin are copied to locals, leaving only arithmetic in the loop. The scale is a
    // divisor, page units per device unit, and the device origin is added after rounding. In the
    // default mode nearbyint takes halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double x1 = world.WorldX1, y1 = world.WorldY1, xs = world.WorldXS, ys = world.WorldYS;
    const qint32 vx1 = world.WorldVX1, vy1 = world.WorldVY1;
    for (auto _ : State) {
        qint64 sum = 0;
        for (double v : input)
            sum += qint32(std::nearbyint((v - x1) / xs)) + vx1 + qint32(std::nearbyint((v - y1) / ys)) + vy1;
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

}  // namespace

// The linear fit is made across the three sizes, using the N each run reports through
// SetComplexityN.
BENCHMARK(BM_StyleFillImage)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_StyleFillImage_Bare)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_StyleFillPdf)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_StyleFillPdf_Bare)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_WorldConversion)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldConversion_Bare)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The painter's fonts and PDF engine want the GUI application.
int main(int argc, char** argv)
{
    // Has to precede the application object, which picks its platform plugin when constructed. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The style brushes come from this palette, so it must exist before the first benchmark runs
    // and be freed only after the last.
    InitializeBrushStylePalette();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeBrushStylePalette();
    return rc;
}
