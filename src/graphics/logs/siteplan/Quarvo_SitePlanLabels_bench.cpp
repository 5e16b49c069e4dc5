// Label placement of N locations (500, 2,000, 5,000, 10,000) on an A0 plan
// (8,410 x 11,890 units), symbols 20 x 20, labels 180 x 35, distances below
// 150: BM_SitePlanLabels with the uniform grid of placed symbols and labels,
// _Bare with every other location looked at for every direction and
// distance, as the search is described. Both run once on the same locations
// before timing and must give identical placements. Items are locations.
#include "graphics/logs/siteplan/Quarvo_SitePlanLabels.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace {

struct TLabelFixture {
    explicit TLabelFixture(int Count)
    {
        std::mt19937 random(815);
        std::uniform_int_distribution<qint32> x(0, 8410), y(0, 11890);
        for (int i = 0; i < Count; ++i) {
            TSitePlanLabelItem item;
            const qint32 px = x(random), py = y(random);
            item.SymbolRect = {px - 10, py - 10, px + 10, py + 10};
            item.LabelW = 180;
            item.LabelH = 35;
            Items.push_back(item);
        }
        Options.Area = {0, 0, 8410, 11890};
        Options.DistanceLimit = 150;
    }
    std::vector<TSitePlanLabelItem> Items;
    TSitePlanLabelOptions Options;
};

const TLabelFixture& Fixture(int Count)
{
    static std::map<int, TLabelFixture> fixtures;
    auto it = fixtures.find(Count);
    if (it != fixtures.end()) return it->second;
    TLabelFixture f(Count);
    std::vector<TSitePlanLabelItem> grid = f.Items, scan = f.Items;
    PlaceSitePlanLabels(grid, f.Options, TSitePlanLabelSearch::Grid);
    PlaceSitePlanLabels(scan, f.Options, TSitePlanLabelSearch::Scan);
    for (size_t i = 0; i < grid.size(); ++i)
        if (!grid[i].SamePlacement(scan[i])) {
            std::fprintf(stderr, "placement %zu differs between grid and scan\n", i);
            std::abort();
        }
    return fixtures.emplace(Count, std::move(f)).first->second;
}

void RunPlacement(benchmark::State& State, TSitePlanLabelSearch Search)
{
    const TLabelFixture& f = Fixture(int(State.range(0)));
    for (auto _ : State) {
        State.PauseTiming();
        std::vector<TSitePlanLabelItem> items = f.Items;
        State.ResumeTiming();
        PlaceSitePlanLabels(items, f.Options, Search);
        benchmark::DoNotOptimize(items.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SitePlanLabels(benchmark::State& State)
{
    RunPlacement(State, TSitePlanLabelSearch::Grid);
}

void BM_SitePlanLabels_Bare(benchmark::State& State)
{
    RunPlacement(State, TSitePlanLabelSearch::Scan);
}

}  // namespace

BENCHMARK(BM_SitePlanLabels)->Arg(500)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SitePlanLabels_Bare)->Arg(500)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
