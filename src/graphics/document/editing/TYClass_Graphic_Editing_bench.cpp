// The cost of the editor's per-command and per-mouse-move work: storing an
// undo step of a document of N elements (test rectangles ten to a group,
// every tenth group with a polyline of 100 points and a text) against the
// core's plain stream save of the same tree into the same kind of bytes;
// snapping a point (G4_FindASnap) and finding the element under the mouse
// (GetSelectableElementByMouse) among N rectangles against a scan of a
// std::vector<QRect> of the same rectangles. Pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments; the bare references are built
// outside the timed part.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/GraphicDocumentBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QGuiApplication>
#include <QRect>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kGroupSize = 10;
constexpr int kPolyPoints = 100;
constexpr int kPageSide = 2000;

// N elements, ten to a group, the groups side by side on the page; in
// every tenth group one of the ten is a polyline of 100 points and one a
// text.
QuarvoPtr<TYClass_Graphic> MakeUndoDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->SetDescription(QStringLiteral("bench"));
    doc->GraphicLayers()->SetActLayer(1);
    TYClass_GraphicGroup* group = nullptr;
    for (int i = 0; i < N; ++i) {
        const int g = i / kGroupSize;
        if (i % kGroupSize == 0) {
            group = doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
            group->SetElementPosition(g % 100 * 20, g / 100 * 20, 200, 200);
            group->GetBasic()->SetLayer(1);
        }
        const int k = i % kGroupSize;
        TYClass_GraphicElementar* e = nullptr;
        if (g % 10 == 0 && k == 0) {
            auto* poly = group->GroupObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
            for (int p = 0; p < kPolyPoints; ++p)
                poly->PolyPoints()->AddPoint(p * 19 % kPageSide, (p * 37 + i) % kPageSide, p, p, false);
            poly->SetExtention();
            e = poly;
        } else if (g % 10 == 0 && k == 1) {
            auto* text = group->GroupObjects()->AddClassToCollection<TYClass_DrawText>();
            text->SetElementPosition((i * 7919) % 1980, (i * 104729) % 1980, 300, 50);
            e = text;
        } else {
            auto* r = group->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
            r->SetSolidFill(i % 2 ? WinRGB(255, 0, 0) : WinRGB(0, 0, 255), kWinBlack);
            r->SetElementPosition((i * 7919) % 1980, (i * 104729) % 1980, 16, 12);
            e = r;
        }
        e->GetBasic()->SetLayer(1);
        e->GetBasic()->SetElementName(QStringLiteral("Element %1").arg(i));
    }
    return doc;
}

// Undo of six states and room for them, whatever the document's size.
void PrepareUndo(TYClass_Graphic& Doc)
{
    GraphicEditorOptions().UndoStepCount = 6;
    GraphicEditorOptions().UndoStepMemory = qint64(4) << 30;
    GraphicEditing(Doc).PrepareBackFunction();
}

void BM_StoreToBackStream(benchmark::State& State)
{
    const auto doc = MakeUndoDocument(int(State.range(0)));
    PrepareUndo(*doc);
    for (auto _ : State) {
        GraphicEditing(*doc).StoreToBackStream(QString(), 1524, true);
        benchmark::DoNotOptimize(doc->BackSteps->TheSteps.back().TheStream.size());
    }
    State.counters["bytes_per_step"] = double(doc->BackSteps->TheSteps.back().TheStream.size());
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The same tree through the core's plain stream writer into bytes kept in
// a list of the same six places.
void BM_StoreToBackStream_Bare(benchmark::State& State)
{
    const auto doc = MakeUndoDocument(int(State.range(0)));
    std::vector<QByteArray> kept(6);
    size_t next = 0;
    for (auto _ : State) {
        TQuarvoStream s;
        doc->TY_Quarvo::SaveQuarvoClassToStream(s);
        kept[next] = s.Bytes();
        benchmark::DoNotOptimize(kept[next].size());
        next = (next + 1) % kept.size();
    }
    State.counters["bytes_per_step"] = double(kept.front().size());
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// N rectangles of 16 x 12 at the top level, spread over the page.
QuarvoPtr<TYClass_Graphic> MakeFlatDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicLayers()->SetActLayer(1);
    for (int i = 0; i < N; ++i) {
        auto* r = doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
        r->SetElementPosition((i * 7919) % 1980, (i * 104729) % 1980, 16, 12);
        r->GetBasic()->SetLayer(1);
    }
    return doc;
}

std::vector<QRect> RectsOf(const TYClass_Graphic& Doc)
{
    std::vector<QRect> rects;
    const TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        const TIntRect& r = list->ElementAt(i)->Runtime.ExtR;
        rects.push_back(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
    }
    return rects;
}

// Mouse positions over the page, one after the other as the mouse moves.
std::vector<QPoint> MousePath()
{
    std::vector<QPoint> path;
    for (int i = 0; i < 64; ++i)
        path.push_back({(i * 613) % kPageSide, (i * 389) % kPageSide});
    return path;
}

void BM_FindASnap(benchmark::State& State)
{
    const auto doc = MakeFlatDocument(int(State.range(0)));
    GraphicEditorOptions().SnapTolerance = 20;
    const std::vector<QPoint> path = MousePath();
    size_t i = 0;
    for (auto _ : State) {
        QPoint p = path[i++ % path.size()];
        benchmark::DoNotOptimize(GraphicEditing(*doc).G4_FindASnap(nullptr, p));
        benchmark::DoNotOptimize(p);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The nearest corner within the tolerance of any rectangle, the later one
// on equal distance.
void BM_FindASnap_Bare(benchmark::State& State)
{
    const auto doc = MakeFlatDocument(int(State.range(0)));
    const std::vector<QRect> rects = RectsOf(*doc);
    const qint64 t = 20;
    const std::vector<QPoint> path = MousePath();
    size_t i = 0;
    for (auto _ : State) {
        QPoint p = path[i++ % path.size()];
        bool found = false;
        double best = 0;
        QPoint winner;
        for (const QRect& r : rects) {
            const QPoint corners[4] = {r.topLeft(),
                                       {r.right() + 1, r.top()},
                                       {r.left(), r.bottom() + 1},
                                       {r.right() + 1, r.bottom() + 1}};
            for (const QPoint& c : corners) {
                if (std::abs(qint64(c.x()) - p.x()) > t || std::abs(qint64(c.y()) - p.y()) > t) continue;
                const double d = std::hypot(double(c.x() - p.x()), double(c.y() - p.y()));
                if (!found || d <= best) {
                    best = d;
                    winner = c;
                    found = true;
                }
                break;
            }
        }
        if (found) p = winner;
        benchmark::DoNotOptimize(p);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_GetSelectableElementByMouse(benchmark::State& State)
{
    const auto doc = MakeFlatDocument(int(State.range(0)));
    const std::vector<QPoint> path = MousePath();
    size_t i = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(
            doc->GraphicObjects()->GetSelectableElementByMouse(path[i++ % path.size()], 3, false));
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// From the last rectangle down, the first that holds the point.
void BM_GetSelectableElementByMouse_Bare(benchmark::State& State)
{
    const auto doc = MakeFlatDocument(int(State.range(0)));
    const std::vector<QRect> rects = RectsOf(*doc);
    const std::vector<QPoint> path = MousePath();
    size_t i = 0;
    for (auto _ : State) {
        const QPoint p = path[i++ % path.size()];
        const QRect* hit = nullptr;
        for (auto r = rects.rbegin(); r != rects.rend(); ++r)
            if (r->contains(p)) {
                hit = &*r;
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

// A warm-up run first: the first save of a process pays for the
// allocator's first touch of the memory, which is no cost of either side.
#define QUARVO_UNDO_BENCH(Name)                                                                              \
    BENCHMARK(Name)                                                                                          \
        ->Arg(5000)                                                                                          \
        ->Arg(50000)                                                                                         \
        ->MinWarmUpTime(0.5)                                                                                 \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Complexity(benchmark::oN)
QUARVO_UNDO_BENCH(BM_StoreToBackStream);
QUARVO_UNDO_BENCH(BM_StoreToBackStream_Bare);
#define QUARVO_MOUSE_BENCH(Name)                                                                             \
    BENCHMARK(Name)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN)
QUARVO_MOUSE_BENCH(BM_FindASnap);
QUARVO_MOUSE_BENCH(BM_FindASnap_Bare);
QUARVO_MOUSE_BENCH(BM_GetSelectableElementByMouse);
QUARVO_MOUSE_BENCH(BM_GetSelectableElementByMouse_Bare);

// The elements fill through the process-wide palettes; the streams need
// the classes of the libraries, the standard elements and the test
// rectangle in the registry.
int main(int argc, char** argv)
{
    return RunGraphicDocumentBenchmarks(argc, argv, TDocumentBenchClasses::WithStandardElements,
                                        RegisterGraphicElementTestClasses);
}
