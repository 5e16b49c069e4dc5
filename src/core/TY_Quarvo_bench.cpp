// The accessors are the most called operations of the system, and whole
// trees of small objects are made and freed at every load.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

#include <benchmark/benchmark.h>

namespace {

// The program tunes its allocator at start; so do its benchmarks.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

class TYBench_Small : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Small, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        for (quint8 i = 1; i <= 5; ++i)
            InitProperty<TY_PropertyInt32>(i);
        for (quint8 i = 6; i <= 10; ++i)
            InitProperty<TY_PropertyString>(i);
    }
};
QUARVO_CLASS_IMPL(TYBench_Small)

void BM_GetPVString(benchmark::State& state)
{
    auto obj = TY_Quarvo::CreateRoot<TYBench_Small>();
    obj->SetPVString(10, QStringLiteral("Sand, schluffig"));
    for (auto _ : state)
        benchmark::DoNotOptimize(obj->GetPVString(10));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetPVString);

void BM_SetPVInt32(benchmark::State& state)
{
    auto obj = TY_Quarvo::CreateRoot<TYBench_Small>();
    qint32 v = 0;
    for (auto _ : state) {
        obj->SetPVInt32(5, ++v);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetPVInt32);

void BM_GetPVInt32(benchmark::State& state)
{
    auto obj = TY_Quarvo::CreateRoot<TYBench_Small>();
    for (auto _ : state)
        benchmark::DoNotOptimize(obj->GetPVInt32(5));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetPVInt32);

// A million objects with ten properties each under one root, then freed.
void BM_CreateAndFreeMillion(benchmark::State& state)
{
    for (auto _ : state) {
        auto root = TY_Quarvo::CreateRoot<TY_Quarvo>();
        for (int i = 0; i < 1000000; ++i)
            root->Insert(TY_Quarvo::CreateRoot<TYBench_Small>());
        benchmark::DoNotOptimize(root->Count());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_CreateAndFreeMillion)->Unit(benchmark::kMillisecond);

}  // namespace
