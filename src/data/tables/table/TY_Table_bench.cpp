// The in-memory table at the sizes the editors and the database layer hand
// it, each against the same work on a plain vector of the same values built
// outside the timed part (_Bare): sorting 100,000 rows on two fields
// (BM_SortTwoFields, against std::stable_sort), selecting from 100,000 rows
// with a condition (BM_SelectWithCondition, against a loop testing the same
// condition), and appending 10,000 rows to a table of 100,000
// (BM_AppendRows, against appending their texts to a vector). Items are rows.
#include "data/tables/table/TY_Table.h"

#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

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

// The values of MakeTable's rows, as numbers where they are numbers.
struct TBareRow {
    double Depth;
    QString Petro;
    int Count;
    int Index;
};

std::vector<TBareRow> BareRows(const TYClass_Table& ATable)
{
    std::vector<TBareRow> rows;
    rows.reserve(size_t(ATable.GetRecordCount()));
    for (int i = 0; i < ATable.GetRecordCount(); ++i) {
        const TYClass_Record* r = ATable.GetRecord(i);
        rows.push_back({r->GetValueReal(0), r->GetValue(1), r->GetValueInt(2), i});
    }
    return rows;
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

void BM_SortTwoFields_Bare(benchmark::State& state)
{
    const std::vector<TBareRow> source = BareRows(*MakeTable(Rows));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TBareRow> rows = source;
        state.ResumeTiming();
        // CNT up, then DEPTH down, as the table's sort is asked.
        std::stable_sort(rows.begin(), rows.end(), [](const TBareRow& a, const TBareRow& b) {
            if (a.Count != b.Count) return a.Count < b.Count;
            return a.Depth > b.Depth;
        });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SortTwoFields_Bare)->Unit(benchmark::kMillisecond);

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

void BM_SelectWithCondition_Bare(benchmark::State& state)
{
    const std::vector<TBareRow> rows = BareRows(*MakeTable(Rows));
    int kept = 0;
    for (auto _ : state) {
        std::vector<const TBareRow*> selected;
        for (const TBareRow& r : rows)
            if ((r.Depth > 1000 && r.Petro.startsWith(QLatin1Char('S'))) || r.Count == 3)
                selected.push_back(&r);
        kept = int(selected.size());
        benchmark::DoNotOptimize(selected.data());
    }
    state.counters["kept"] = kept;
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_SelectWithCondition_Bare)->Unit(benchmark::kMillisecond);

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

void BM_AppendRows_Bare(benchmark::State& state)
{
    std::vector<std::vector<QString>> source(Rows, std::vector<QString>(3));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::vector<QString>> rows = source;
        state.ResumeTiming();
        for (int i = 0; i < Appended; ++i) {
            rows.emplace_back(3);
            rows.back()[0] = QString::number(i * 0.5, 'f', 2);
        }
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        rows.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Appended);
}
BENCHMARK(BM_AppendRows_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
