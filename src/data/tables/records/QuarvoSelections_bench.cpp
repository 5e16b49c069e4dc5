// One calculation formula and one selection condition evaluated over 100,000
// records of a table: the formula prepared once with the records' values as
// placeholders, the condition prepared once and evaluated per record, beside
// the wrapper that prepares the condition again for every record. Items are
// evaluations (records).
#include "data/tables/records/QuarvoSelections.h"

#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/TY_Record.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Initialised with the other namespace-scope objects, while the table is built only inside the
// first benchmark that asks for it, so its records are allocated after the allocator is set up.
// The comma expression merely gives the call a value to store.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Records = 100000;
const char* const Condition = "$DEPTH$ > 5 and $PETRO$ LIKE 'S%' or $CNT$ = 3 [OnError:Result=false]";
// DEPTH * 2 + max(TOP|3) / 4 - DEPTH ^ 2, the fields as placeholders 0 and 1.
const char* const Formula = "2 * $0$ + max($1$|3) / 4 - $0$ ^ 2";

// The rows hold their values by field index, so the AddField order must match the indexes set
// below: DEPTH 0, TOP 1, PETRO 2, CNT 3. DEPTH runs from -500 to 24499.75 in steps of 0.25.
struct TTableRows {
    QuarvoPtr<TYClass_FieldDefs> Fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    std::vector<QuarvoPtr<TYClass_Record>> Rows;

    TTableRows()
    {
        Fields->AddField("DEPTH", "N", 10, 2);
        Fields->AddField("TOP", "N", 10, 2);
        Fields->AddField("PETRO", "C", 20, 0);
        Fields->AddField("CNT", "N", 5, 0);
        Rows.reserve(Records);
        for (int i = 0; i < Records; ++i) {
            QuarvoPtr<TYClass_Record> r = TY_Quarvo::CreateRoot<TYClass_Record>();
            r->SetValueReal(0, i * 0.25 - 500, 2);
            if (i % 7) r->SetValueReal(1, i % 17, 2);  // some rows without TOP
            // Two rows of three match LIKE 'S%'; the others start with "K" and do not.
            r->SetValue(2, i % 3 ? QStringLiteral("Sand") : QStringLiteral("Kies, sandig"));
            r->SetValueInt(3, i % 5);
            Rows.push_back(std::move(r));
        }
    }
};

// Built once on the first call and shared read-only by the benchmarks. Each of them calls this
// ahead of its timed loop, so building the rows is not measured.
const TTableRows& Table()
{
    static const TTableRows table;
    return table;
}

void BM_RecordFormula(benchmark::State& state)
{
    const TTableRows& table = Table();
    QString text = QString::fromUtf8(Formula);
    // The short marks in Formula are exchanged for the placeholder texts the prepared formula
    // expects; their numbers are the ones passed to SetNumber.
    text.replace(QStringLiteral("$0$"), FormulaPlaceholderText(0))
        .replace(QStringLiteral("$1$"), FormulaPlaceholderText(1));
    TQuarvo_PreparedFormula f;
    f.SetFormula(text);
    double sum = 0;
    int failed = 0;
    for (auto _ : state) {
        for (const auto& r : table.Rows) {
            f.SetNumber(0, r->GetValueReal(0));
            f.SetNumber(1, r->GetValueReal(1));
            double v = 0;
            if (f.CalculateValue(v))
                sum += v;
            else
                ++failed;
        }
    }
    // Keeps the sum in use, so that the compiler cannot drop the calculations.
    benchmark::DoNotOptimize(sum);
    // Divided by the iterations, the counter is the number of failures in one pass over the rows,
    // however many passes are run.
    state.counters["failed"] = failed / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_RecordFormula)->Unit(benchmark::kMillisecond);

void BM_SelectionPrepared(benchmark::State& state)
{
    const TTableRows& table = Table();
    int_OpParams elements;
    QString prepared;
    // Done once outside the timed loop; the loop hands the same elements to each evaluation, which
    // lets them keep the parsed condition.
    PrepareRecordSelection(table.Fields.get(), quarft_Text, QString::fromUtf8(Condition), prepared, elements);
    int selected = 0;
    for (auto _ : state) {
        for (const auto& r : table.Rows) {
            // Starts as false for each record, because the evaluation reports an empty value by
            // setting it.
            bool hadEmpty = false;
            selected += EvaluatePreparedSelection(prepared, elements, r.get(), QString(), nullptr, false,
                                                  true, hadEmpty, QLatin1Char('%'), QLatin1Char('_'));
        }
    }
    state.counters["selected"] = selected / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_SelectionPrepared)->Unit(benchmark::kMillisecond);

// For comparison: the condition prepared and parsed again for every record.
void BM_SelectionPreparedPerRecord(benchmark::State& state)
{
    const TTableRows& table = Table();
    const QString condition = QString::fromUtf8(Condition);
    int selected = 0;
    for (auto _ : state) {
        for (const auto& r : table.Rows) {
            bool hadEmpty = false;
            selected += EvaluateRecordSelection(condition, r.get(), table.Fields.get(), false, hadEmpty,
                                                QLatin1Char('%'), QLatin1Char('_'));
        }
    }
    state.counters["selected"] = selected / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Records);
}
// The pass count is fixed because a single pass already prepares the condition 100,000 times.
BENCHMARK(BM_SelectionPreparedPerRecord)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
