// The grouping of measurement records that share a time stamp, which the
// editor's combine command lists (BM_CombineGrouping: FindMultipleMesRecords
// over 2,000, 20,000 and 60,000 records, every tenth repeating the stamp of a
// record five before it), against a plain QHash of (date, time) to the
// record indexes over the same records (_Bare). Items are records; the
// growth should stay linear.
#include "data/tables/table/TY_Table.h"

#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// SMPID, SMPNAME, SMPDATE, SMPTIME: a reading every ten minutes from
// 1 January 2020; every tenth record takes the stamp of the fifth before it.
QuarvoPtr<TYClass_Table> MakeSamples(int Records)
{
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("MESBENCH"));
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("SMPID"), QStringLiteral("C"), 10, 0);
    fields->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 10, 0);
    fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    fields->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
    double first = 0;
    TryEncodeDate(2020, 1, 1, first);
    for (int i = 0; i < Records; ++i) {
        const int stamp = i % 10 == 9 ? i - 5 : i;
        TYClass_Record* row = table->AppendRecord();
        row->SetValue(0, QString::number(i + 1));
        row->SetValue(1, QStringLiteral("N%1").arg(i % 3));
        row->SetValueDate(2, first + stamp / 144);
        row->SetValue(3, QStringLiteral("%1:%2")
                             .arg((stamp % 144) / 6, 2, 10, QLatin1Char('0'))
                             .arg((stamp % 6) * 10, 2, 10, QLatin1Char('0')));
    }
    return table;
}

TYClass_Table& Samples(int Records)
{
    static std::map<int, QuarvoPtr<TYClass_Table>> tables;
    QuarvoPtr<TYClass_Table>& table = tables[Records];
    if (!table) table = MakeSamples(Records);
    return *table;
}

void BM_CombineGrouping(benchmark::State& State)
{
    const TYClass_Table& table = Samples(int(State.range(0)));
    QStringList list, names;
    for (auto _ : State) {
        table.FindMultipleMesRecords(list, names, false);
        benchmark::DoNotOptimize(list.data());
    }
    if (list.size() != State.range(0) / 10) State.SkipWithError("not one group per repeated stamp");
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_CombineGrouping_Bare(benchmark::State& State)
{
    const TYClass_Table& table = Samples(int(State.range(0)));
    qsizetype groups = 0;
    for (auto _ : State) {
        QHash<QPair<QString, QString>, QList<int>> stamps;
        for (int i = 0; i < table.GetRecordCount(); ++i) {
            const TYClass_Record* row = table.GetRecord(i);
            stamps[qMakePair(row->GetValue(2), row->GetValue(3))].append(i);
        }
        groups = 0;
        for (const QList<int>& rows : std::as_const(stamps))
            if (rows.size() > 1) ++groups;
        benchmark::DoNotOptimize(groups);
    }
    if (groups != State.range(0) / 10) State.SkipWithError("not one group per repeated stamp");
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_CombineGrouping)->Arg(2000)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombineGrouping_Bare)->Arg(2000)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
