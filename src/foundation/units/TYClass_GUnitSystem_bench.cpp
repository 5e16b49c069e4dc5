// Conversions of the shipped unit catalogue: every ordered pair of its units
// (IsConvertable, which normalizes both expressions, and the affine map it
// gives applied to a value), beside the same pairs converted through the
// independent factor table alone. The unit test converts a sample of the
// pairs; this run checks every pair against the table too and fails on the
// first that disagrees: units of one kind convert within 1e-12, units of two
// kinds (fractions aside) do not convert.
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitReferenceTable.h"

#include "foundation/Quarvo_FoundationClasses.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using UnitsTest::Reference;
using UnitsTest::ReferenceTable;

struct TPair {
    QString From, To;
    const Reference *A, *B;
};

// Every ordered pair of the table's units, made outside the timed part.
const std::vector<TPair>& AllPairs()
{
    static const std::vector<TPair> pairs = [] {
        std::vector<TPair> p;
        for (const auto& [from, a] : ReferenceTable())
            for (const auto& [to, b] : ReferenceTable())
                p.push_back({from, to, &a, &b});
        return p;
    }();
    return pairs;
}

bool SameKind(const TPair& P)
{
    return QLatin1StringView(P.A->kind) == QLatin1StringView(P.B->kind);
}

bool AFraction(const TPair& P)
{
    return QLatin1StringView(P.A->kind) == QLatin1StringView("fraction") ||
           QLatin1StringView(P.B->kind) == QLatin1StringView("fraction");
}

double Expected(const TPair& P, double X)
{
    return (X + P.A->offset) * P.A->factor / P.B->factor - P.B->offset;
}

void BM_ConvertEveryUnitPair(benchmark::State& state)
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        return true;
    }();
    (void)registered;
    QuarvoPtr<TYClass_GUnitSystem> catalogue = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    catalogue->LoadQuarvoClassFromFile(QStringLiteral(QUARVO_UNIT_CATALOGUE), true);
    if (!catalogue->BuildUnitDict()) {
        state.SkipWithError("the shipped catalogue has a symbol twice");
        return;
    }
    const std::vector<TPair>& pairs = AllPairs();
    for (auto _ : state) {
        for (const TPair& p : pairs) {
            std::unique_ptr<TAffineConstant> map;
            const bool ok = catalogue->IsConvertable(p.From, p.To, map);
            if (!SameKind(p)) {
                if (ok && !AFraction(p)) {
                    state.SkipWithError(qPrintable(p.From + QStringLiteral(" converts to ") + p.To));
                    return;
                }
                continue;
            }
            const double got = ok ? map->Transform(37.5) : std::nan("");
            if (!(std::fabs(got - Expected(p, 37.5)) <= 1e-12 * std::fabs(Expected(p, 37.5)))) {
                state.SkipWithError(qPrintable(p.From + QStringLiteral(" -> ") + p.To));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(pairs.size()));
}
BENCHMARK(BM_ConvertEveryUnitPair)->Unit(benchmark::kMillisecond);

void BM_ConvertEveryUnitPair_Bare(benchmark::State& state)
{
    const std::vector<TPair>& pairs = AllPairs();
    for (auto _ : state) {
        for (const TPair& p : pairs)
            if (SameKind(p)) benchmark::DoNotOptimize(Expected(p, 37.5));
    }
    state.SetItemsProcessed(state.iterations() * qint64(pairs.size()));
}
BENCHMARK(BM_ConvertEveryUnitPair_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
