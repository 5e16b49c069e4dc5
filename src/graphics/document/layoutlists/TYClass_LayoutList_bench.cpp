// The repair of a layout list's numbers on load: a list of N empty layouts
// all numbered 0, loaded (every layout gets a new number), against the same
// list numbered 1..N (nothing to repair). BM_LayoutListRepair /
// BM_LayoutListRepair_Bare with the same arguments; the streams are made
// outside the timed part.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/GraphicDocumentBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The stored list of N layouts, numbered 0 (Numbered false) or 1..N.
QByteArray ListStream(int N, bool Numbered)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    for (int i = 0; i < N; ++i) {
        auto layout = TY_Quarvo::Create<TYClass_Graphic>();
        layout->SetLListID(Numbered ? quint16(i + 1) : 0);
        list->AtInsertLayout(list->LayoutCount(), std::move(layout));
    }
    TQuarvoStream s;
    list->SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void LoadList(benchmark::State& State, bool Numbered)
{
    const QByteArray bytes = ListStream(int(State.range(0)), Numbered);
    for (auto _ : State) {
        auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        TQuarvoStream s(bytes);
        loaded->LoadQuarvoClassFromStream(s);
        benchmark::DoNotOptimize(loaded->LayoutAt(loaded->LayoutCount() - 1)->LListID());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_LayoutListRepair(benchmark::State& State)
{
    LoadList(State, false);
}

void BM_LayoutListRepair_Bare(benchmark::State& State)
{
    LoadList(State, true);
}

}  // namespace

#define QUARVO_REPAIR_BENCH(Name)                                                                            \
    BENCHMARK(Name)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
QUARVO_REPAIR_BENCH(BM_LayoutListRepair);
QUARVO_REPAIR_BENCH(BM_LayoutListRepair_Bare);

// The layouts' calculation draws through the process-wide palettes; the
// streams need the classes of the libraries in the registry.
int main(int argc, char** argv)
{
    return RunGraphicDocumentBenchmarks(argc, argv, TDocumentBenchClasses::Document);
}
