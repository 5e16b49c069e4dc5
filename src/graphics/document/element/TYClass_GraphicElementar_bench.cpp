// The cost of the element machinery: N test rectangles (a solid fill and
// a black outline) under a test graphic drawn by CheckDraw through the
// device context into a 2000 x 2000 image, against a bare painter loop
// filling and outlining the same device rectangles with the same Qt pen
// and brush; and hit tests of one point over the N elements
// (IsSelectableOnPoint) against a scan of a std::vector<QRect>. Pairs
// BM_<Work> / BM_<Work>_Bare with the same arguments; the bare references
// are built outside the timed part.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kImageSide = 2000;

// Page units onto pixels one to one.
TWO_System BenchWorld()
{
    return TWO_System(0, kImageSide, kImageSide, 0, 0, kImageSide, kImageSide, 0, false, UnFit);
}

// N elements of 16 x 12 units spread over the page, alternately red and blue.
QuarvoPtr<TYTest_Graphic> MakeGraphic(int N)
{
    auto graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
    for (int i = 0; i < N; ++i) {
        auto* element = graphic->AddElement<TYTest_RectElement>();
        element->SetSolidFill(i % 2 ? WinRGB(255, 0, 0) : WinRGB(0, 0, 255), kWinBlack);
        element->SetElementPosition((i * 7919) % (kImageSide - 20), (i * 104729) % (kImageSide - 20), 16, 12);
    }
    return graphic;
}

std::vector<TYClass_GraphicElementar*> ElementsOf(const TYTest_Graphic& Graphic)
{
    std::vector<TYClass_GraphicElementar*> elements;
    for (TY_Object* item : Graphic.Elements()->Items())
        elements.push_back(static_cast<TYClass_GraphicElementar*>(item));
    return elements;
}

void BM_ElementDraw(benchmark::State& State)
{
    const auto graphic = MakeGraphic(int(State.range(0)));
    const std::vector<TYClass_GraphicElementar*> elements = ElementsOf(*graphic);
    const TWO_System world = BenchWorld();
    const TYL_DrawOptions options;
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        TQuarvoImageDC dc(image);
        for (TYClass_GraphicElementar* element : elements)
            element->CheckDraw(&dc, nullptr, world, options);
        dc.Finish();
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_ElementDraw_Bare(benchmark::State& State)
{
    const auto graphic = MakeGraphic(int(State.range(0)));
    const std::vector<TYClass_GraphicElementar*> elements = ElementsOf(*graphic);
    const TWO_System world = BenchWorld();
    // The device rectangles and the Qt pen and brush the device context draws them with.
    std::vector<QRect> rects;
    std::vector<int> colours;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TIntRect r = world.ConWRect(elements[i]->DrawExtR());
        rects.push_back(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
        colours.push_back(int(i % 2));
    }
    const QPen pen = TQuarvoPainterDC::QtPenOf(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    const QBrush brushes[2] = {QBrush(QColor(0, 0, 255)), QBrush(QColor(255, 0, 0))};
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(pen);
        for (size_t i = 0; i < rects.size(); ++i) {
            painter.setBrush(brushes[colours[i]]);
            painter.drawRect(rects[i]);
        }
        painter.end();
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// A point that hits a few elements, tested against every one.
constexpr QPoint kProbe(1000, 1000);

void BM_ElementHitTest(benchmark::State& State)
{
    const auto graphic = MakeGraphic(int(State.range(0)));
    const std::vector<TYClass_GraphicElementar*> elements = ElementsOf(*graphic);
    for (auto _ : State) {
        int hits = 0;
        for (const TYClass_GraphicElementar* element : elements)
            hits += element->IsSelectableOnPoint(kProbe, 0);
        benchmark::DoNotOptimize(hits);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_ElementHitTest_Bare(benchmark::State& State)
{
    const auto graphic = MakeGraphic(int(State.range(0)));
    std::vector<QRect> rects;
    for (const TYClass_GraphicElementar* element : ElementsOf(*graphic)) {
        const TIntRect r = element->DrawExtR();
        rects.push_back(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    }
    for (auto _ : State) {
        int hits = 0;
        for (const QRect& r : rects)
            hits += r.contains(kProbe);
        benchmark::DoNotOptimize(hits);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_ElementDraw)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ElementDraw_Bare)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ElementHitTest)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ElementHitTest_Bare)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv);
}
