// The object-group matching: N source rows against 100,000 candidate
// objects, by one link (the name) or two (the name and a number), through
// the import's index of normalised keys (BM_GroupImportMatch/N/items),
// against a bare QMultiHash of the raw texts built and looked up in the same
// way (BM_GroupImportMatch_Bare/N/items). Every round checks that both give
// each row the same state (1 one object, 2 several, 3 none). Items are rows.
#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/import/TYClass_ImportObjectGroup.h"

#include <benchmark/benchmark.h>

#include <QMultiHash>

namespace {

// The comma operator runs the allocator setup while the globals are initialised, so it is done
// before main starts a benchmark; the variable only gives the call a place to happen.
const bool gGroupMatchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kCandidates = 100000;

QuarvoPtr<TYClass_Table> GroupMatchTable()
{
    QuarvoPtr<TYClass_Table> t = TY_Quarvo::CreateRoot<TYClass_Table>();
    t->MakeOwnTableStructure();
    t->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    t->FieldDefs()->AddField(QStringLiteral("NR"), QStringLiteral("C"), 10, 0);
    return t;
}

// Candidates "B<i>" with the number i % 7; every tenth name twice.
const TYClass_Table& Candidates()
{
    // Built on the first call and shared from then on. CheckSameStates makes that first call,
    // which keeps the filling of 100,000 records out of the timed loops.
    static const QuarvoPtr<TYClass_Table> table = [] {
        QuarvoPtr<TYClass_Table> t = GroupMatchTable();
        for (int i = 0; i < kCandidates; ++i) {
            TYClass_Record* r = t->AppendRecord();
            // Record 9 becomes a second "B8", so "B9" exists nowhere. The number comes from the
            // name and not from i, so both twins hold 8 % 7 = 1 and stay duplicates with two key
            // items as well.
            const int name = i % 10 == 9 ? i - 1 : i;
            r->SetValue(0, QStringLiteral("B%1").arg(name));
            r->SetValue(1, QString::number(name % 7));
        }
        return t;
    }();
    return *table;
}

// Rows of names spread over the candidates, every fifth one unknown.
QuarvoPtr<TYClass_Table> SourceRows(int ARows)
{
    QuarvoPtr<TYClass_Table> t = GroupMatchTable();
    for (int i = 0; i < ARows; ++i) {
        TYClass_Record* r = t->AppendRecord();
        // 64 bits are needed because i * 7919 leaves the int range above i = 271,000. The last
        // digit decides the outcome: of ten rows, 4 and 9 get an "X" name, row 1 ends in 9 and
        // finds nothing, row 2 ends in 8 and finds twins, and the other six find one object.
        const int name = int((qint64(i) * 7919) % kCandidates);
        r->SetValue(0, i % 5 == 4 ? QStringLiteral("X%1").arg(i) : QStringLiteral("B%1").arg(name));
        r->SetValue(1, QString::number(name % 7));
    }
    return t;
}

QList<TImportObjectGroupKeyField> GroupMatchFields(int AItems)
{
    QList<TImportObjectGroupKeyField> fields{{0, 0, quarft_Text}};
    if (AItems > 1) fields << TImportObjectGroupKeyField{1, 1, quarft_Double};
    return fields;
}

QString BareKey(const TYClass_Record& ARecord, int AItems)
{
    // The separator keeps the two parts apart; without it "1" + "23" and "12" + "3" would be the
    // same key.
    return AItems > 1 ? ARecord.GetValue(0) + QLatin1Char('\x1f') + ARecord.GetValue(1) : ARecord.GetValue(0);
}

QList<int> BareStates(const TYClass_Table& ACandidates, const TYClass_Table& ASource, int AItems)
{
    // The index is built anew on each call, so the timing covers the 100,000 inserts and not just
    // the lookups.
    QMultiHash<QString, int> index;
    index.reserve(ACandidates.GetRecordCount());
    for (int d = 0; d < ACandidates.GetRecordCount(); ++d)
        index.insert(BareKey(*ACandidates.GetRecord(d), AItems), d);
    QList<int> states;
    states.reserve(ASource.GetRecordCount());
    for (int r = 0; r < ASource.GetRecordCount(); ++r) {
        const qsizetype n = index.count(BareKey(*ASource.GetRecord(r), AItems));
        states << (n == 0 ? 3 : n == 1 ? 1 : 2);
    }
    return states;
}

QList<int> IndexStates(const TYClass_Table& ACandidates, const TYClass_Table& ASource, int AItems)
{
    // The last argument asks for case-sensitive matching, as the bare hash compares its texts
    // exactly.
    const QList<QList<int>> found =
        MatchImportObjectGroupRows(ACandidates, ASource, GroupMatchFields(AItems), true);
    QList<int> states;
    states.reserve(found.size());
    for (const QList<int>& f : found)
        states << (f.isEmpty() ? 3 : f.size() == 1 ? 1 : 2);
    return states;
}

void CheckSameStates(benchmark::State& AState, const TYClass_Table& ASource, int AItems)
{
    // Runs before the timed loop; after SkipWithError that loop makes no iteration, so a wrong
    // matching yields no timing.
    if (IndexStates(Candidates(), ASource, AItems) != BareStates(Candidates(), ASource, AItems))
        AState.SkipWithError("the states differ from the bare matching");
}

void BM_GroupImportMatch(benchmark::State& AState)
{
    const int rows = int(AState.range(0));
    const int items = int(AState.range(1));
    const QuarvoPtr<TYClass_Table> source = SourceRows(rows);
    CheckSameStates(AState, *source, items);
    for (auto _ : AState)
        benchmark::DoNotOptimize(IndexStates(Candidates(), *source, items));
    // The rate counts source rows alone, although each iteration also goes through the candidates.
    AState.SetItemsProcessed(AState.iterations() * rows);
}

void BM_GroupImportMatch_Bare(benchmark::State& AState)
{
    const int rows = int(AState.range(0));
    const int items = int(AState.range(1));
    const QuarvoPtr<TYClass_Table> source = SourceRows(rows);
    CheckSameStates(AState, *source, items);
    for (auto _ : AState)
        benchmark::DoNotOptimize(BareStates(Candidates(), *source, items));
    AState.SetItemsProcessed(AState.iterations() * rows);
}

}  // namespace

// The product gives four runs: 1,000 and 10,000 rows, each with one and with two key items.
BENCHMARK(BM_GroupImportMatch)->ArgsProduct({{1000, 10000}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupImportMatch_Bare)->ArgsProduct({{1000, 10000}, {1, 2}})->Unit(benchmark::kMillisecond);
