// The cost of the document's drawing pass and layer look-up: DrawAll of N
// test rectangles spread over 50 layers, 10 of them invisible, into a
// 2000 x 2000 image, against a bare painter loop drawing the visible ones
// with the same pen and brushes; and NumberByName over a table of 255
// layers against a QHash look-up of the same names. Pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments; the bare references are built
// outside the timed part.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Serves as the side of the image, in the arguments of the world and as the bound of the element
// positions, so that a change moves all of them together.
constexpr int kImageSide = 2000;
// With 50 layers, i % 5 is 0 for 5, 10 and so on up to 50: ten invisible layers. As the elements
// go round the layers evenly, a fifth of them is not drawn: of 5000, 4000 are.
constexpr int kLayers = 50;

TWO_System BenchWorld()
{
    return TWO_System(0, kImageSide, kImageSide, 0, 0, kImageSide, kImageSide, 0, false, UnFit);
}

// Layers 1 to 50, every fifth invisible; N elements round the layers.
QuarvoPtr<TYClass_Graphic> MakeDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_Layers* layers = doc->GraphicLayers()->Layers();
    // Starts at 2 because a new document already has layer 1, which the visibility loop below
    // reaches through ByNumber(1).
    for (int i = 2; i <= kLayers; ++i)
        layers->AddNewLayer(QStringLiteral("Layer %1").arg(i));
    for (int i = 1; i <= kLayers; ++i)
        layers->ByNumber(i)->SetVisible(i % 5 != 0);
    // Called once, after the last SetVisible, so that it covers all fifty flags.
    layers->CreateVisTab();
    for (int i = 0; i < N; ++i) {
        auto* element = doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
        element->SetSolidFill(i % 2 ? WinRGB(255, 0, 0) : WinRGB(0, 0, 255), kWinBlack);
        // The two factors scatter the elements without a random source, so every run draws the
        // same picture. The remainder is at most 1979, which keeps the 16 x 12 rectangle inside
        // the image: element 1 lies at 1979, 1769 and ends at 1995, 1781. The int product i *
        // 104729 stays in range up to N = 20506; a larger N needs a wider type.
        element->SetElementPosition((i * 7919) % (kImageSide - 20), (i * 104729) % (kImageSide - 20), 16, 12);
        element->GetBasic()->SetLayer(quint8(i % kLayers + 1));
    }
    return doc;
}

void BM_DocumentDrawAll(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    const TWO_System world = BenchWorld();
    TYL_DrawOptions options;
    InitDrawOptions(1, options);
    QImage image(kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        // The fill is timed here and in the bare loop alike, so it cancels out in the comparison.
        image.fill(Qt::white);
        TQuarvoImageDC dc(image);
        doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        dc.Finish();
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Takes visibility and world conversion out of the timed part: both are worked out once per
// element beforehand, and the loop only sets brushes and draws.
void BM_DocumentDrawAll_Bare(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    const TWO_System world = BenchWorld();
    std::vector<QRect> rects;
    std::vector<int> colours;
    const TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        const TYClass_GraphicElementar* element = list->ElementAt(i);
        if (!doc->LAYER_IsVisible(element->ElementLayer())) continue;
        const TIntRect r = world.ConWRect(element->DrawExtR());
        rects.push_back(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
        // The parity is that of the list index, not of the position in rects, because skipped
        // elements shift the latter: element 4 is on invisible layer 5, and element 5 must still
        // come out red.
        colours.push_back(i % 2);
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
    // Counts all N elements, the invisible ones too, as the DrawAll run does; the two rates can
    // therefore be compared directly.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The names are handed back in upper case, so a look-up by them has to ignore case to find "Layer
// 2" from "LAYER 2".
QStringList LayerNamesOf(const TYClass_Layers& Layers)
{
    QStringList names;
    for (int i = 0; i < Layers.Count(); ++i)
        names << Layers.LayerAt(i)->Name().toUpper();
    return names;
}

QuarvoPtr<TYClass_Graphic> MakeFullTable()
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    for (int i = 2; i <= 255; ++i)
        doc->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Layer %1").arg(i));
    return doc;
}

void BM_LayerNumberByName(benchmark::State& State)
{
    const auto doc = MakeFullTable();
    const TYClass_Layers* layers = doc->GraphicLayers()->Layers();
    const QStringList names = LayerNamesOf(*layers);
    for (auto _ : State) {
        qint64 sum = 0;
        for (const QString& name : names)
            sum += layers->NumberByName(name);
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * names.size());
}

void BM_LayerNumberByName_Bare(benchmark::State& State)
{
    const auto doc = MakeFullTable();
    const TYClass_Layers* layers = doc->GraphicLayers()->Layers();
    const QStringList names = LayerNamesOf(*layers);
    QHash<QString, qint32> hash;
    for (int i = 0; i < layers->Count(); ++i)
        hash.insert(layers->LayerAt(i)->Name().toCaseFolded(), layers->LayerAt(i)->Number());
    for (auto _ : State) {
        qint64 sum = 0;
        // The folding of the sought name is part of the timed work, as the keys were stored folded
        // and the names come in upper case.
        for (const QString& name : names)
            sum += hash.value(name.toCaseFolded(), -1);
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * names.size());
}

}  // namespace

// The arguments differ by a factor of four, so a linear pass should take about four times as long
// at 20000; Complexity fits that from the N each run reports.
BENCHMARK(BM_DocumentDrawAll)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DocumentDrawAll_Bare)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LayerNumberByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerNumberByName_Bare)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunQuarvoGraphicsBenchmarks(argc, argv);
}
