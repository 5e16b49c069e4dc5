// The in-memory table at the sizes the editors and the database layer hand
// it: sorting 100,000 rows on two fields, selecting from 100,000 rows with a
// condition, and appending 10,000 rows to a table of 100,000. Items are rows.
#include "data/tables/table/TY_Table.h"

#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Rows = 100000;
constexpr int Appended = 10000;

// DEPTH (number), PETRO (text), CNT (number); the rows in an order that is
// no sort of the fields.
QuarvoPtr<TYClass_Table> MakeTable(int RowCount)
{
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("BENCH"));
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral("CNT"), QStringLiteral("N"), 5, 0);
    std::mt19937 random(42);
    for (int i = 0; i < RowCount; ++i) {
        TYClass_Record* row = table->AppendRecord();
        row->SetValueReal(0, int(random() % 20000) * 0.25, 2);
        row->SetValue(1, i % 3 ? QStringLiteral("Sand") : QStringLiteral("Kies, sandig"));
        row->SetValueInt(2, int(random() % 50));
    }
    return table;
}

void BM_SortTwoFields(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QuarvoPtr<TYClass_Table> table = MakeTable(Rows);
        state.ResumeTiming();
        table->SortByField(2, 0, false, true);
        benchmark::DoNotOptimize(table->GetRecord(0));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SortTwoFields)->Unit(benchmark::kMillisecond);

void BM_SelectWithCondition(benchmark::State& state)
{
    QuarvoPtr<TYClass_Table> table = MakeTable(Rows);
    QuarvoPtr<TYClass_Table> selected = MakeTable(0);
    const QString condition = QStringLiteral("$DEPTH$ > 1000 and $PETRO$ LIKE 'S%' or $CNT$ = 3");
    int kept = 0;
    for (auto _ : state) {
        table->GetSelection(condition, selected.get(), QChar('%'), QChar('_'));
        kept = selected->GetRecordCount();
        selected->ClearRecords();
    }
    state.counters["kept"] = kept;
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SelectWithCondition)->Unit(benchmark::kMillisecond);

void BM_AppendRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QuarvoPtr<TYClass_Table> table = MakeTable(Rows);
        state.ResumeTiming();
        for (int i = 0; i < Appended; ++i) {
            TYClass_Record* row = table->AppendObjectRecord(false);
            row->SetValueReal(0, i * 0.5, 2);
        }
        benchmark::DoNotOptimize(table->GetRecordCount());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Appended);
}
BENCHMARK(BM_AppendRows)->Unit(benchmark::kMillisecond);

}  // namespace
