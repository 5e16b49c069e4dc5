// Three series of N value rows each (N = 50,000 and 100,000), every series
// linked to a second sequence of N rows at the same depths, stacked to 100
// per cent: BM_DataSeqStackedSeries runs CalcSONPic, SchneideLeerStellen
// and CalcStapel of the series; _Bare the same steps with the searches
// written literally: the n-th linked row at a depth found by a search from
// the first linked row for every row, and the picture of each other series
// at a bottom depth by a search of its whole list. Both are run once on the
// same data before timing and must give identical pictures. Items are rows
// of all three series.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/Quarvo_LogNumbers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

// The comma operator runs the allocator set-up and then yields true, so it happens during static
// initialisation, before main and before the benchmarks below are registered.
const bool gDataSeqAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kSeries = 3;

// Rows every 0.01 m; every 5,000th row leaves a gap of 2 m, which the gap
// cutting at 1 m splits.
struct TStackFixture {
    // Each fixture owns a complete diagram with its own records, so two fixtures of the same size
    // hold equal data but share no pictures.
    explicit TStackFixture(int Rows)
    {
        // A function-local static runs the class registration once, however many fixtures are
        // built, and ahead of CreateRoot.
        static const bool registered = [] {
            AddQuarvoFoundationClassRegistration();
            AddQuarvoTablesClassRegistration();
            RegisterQuarvoCoreClasses();
            return true;
        }();
        (void)registered;
        Diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
        TYClass_DataSeqSeries* series = Diagram->Series();
        // Tops the collection up to kSeries and counts what the new diagram already contains.
        while (series->Count() < kSeries)
            series->AddClassToCollection<TYClass_DataSeqSerie>();
        for (int s = 0; s < kSeries; ++s) {
            TYClass_DataSeqSerie* serie = series->Serie(s);
            serie->Graphic()->SetDrawType(dsqdt_Curve);
            TDataSequenceObjectData& data = serie->SeriesData().AddObjectData(QStringLiteral("B1"), 0);
            double depth = 0;
            for (int i = 0; i < Rows; ++i) {
                // With 5,000 rows or more, row 4998 lies at 49.99 and row 4999 at 51.99. The depth
                // grows with every row, so no depth occurs twice within a series.
                depth += i % 5000 == 4999 ? 2.0 : 0.01;
                const QString d = FloatToStrPoint(depth);
                TYClass_Record* row = data.Loaded().AppendRecord();
                row->SetValue(kDataSeqRowDepth, d);
                // Values run from 1 to 7 and are shifted by one per series: row 0 gives 1, 2, 3
                // and row 6 gives 7, 1, 2. None is zero, so the sum at a depth is never zero.
                row->SetValue(kDataSeqRowValue, QString::number(1 + (i + s) % 7));
                TYClass_Record* link = data.Linked().AppendRecord();
                // The linked row gets the very text of the loaded row, so both depths parse to the
                // same number.
                link->SetValue(kDataSeqRowDepth, d);
                link->SetValue(kDataSeqRowValue, QString::number(i % 11));
            }
        }
    }
    QuarvoPtr<TYClass_DataSeq> Diagram;
};

// ---- The searches as written: the reference of _Bare --------------------------------------------------

double ReadValue(const QString& Text, bool& Valid)
{
    // Valid is true only when a number was read. "<0.5" counts as 0.5, empty text gives 0 and
    // unreadable text gives InvalidValue, the last two with Valid false.
    Valid = false;
    if (Text.isEmpty()) return 0;
    QStringView number(Text);
    if (number.startsWith(QLatin1Char('<')) || number.startsWith(QLatin1Char('>'))) number = number.mid(1);
    bool ok = false;
    const double value = TryStrToFloatPoint(number, ok);
    Valid = ok;
    return ok ? value : InvalidValue;
}

// The linked depths are read once per object, so that the reference pays
// for its search and not for reading the same texts again.
const TYClass_Record* NthLinkedRow(const TYClass_Table& Linked, const std::vector<double>& Depths,
                                   double Depth, int N)
{
    // N counts from 1. Every call starts at the first row, so with distinct ascending depths row r
    // costs r + 1 comparisons, about 1.25 billion per series at 50,000 rows. For depths 5, 5, 7, a
    // search for 5 with N = 2 returns the second row and with N = 3 returns null.
    int seen = 0;
    for (std::size_t i = 0; i < Depths.size(); ++i)
        if (CompareTolerant(Depths[i], Depth) == 0 && ++seen == N) return Linked.GetRecord(int(i));
    return nullptr;
}

// CalcSONPic with an automatic range, the linked row searched literally.
void LiteralCalcSONPic(TDataSequenceObjectData& Data)
{
    TSVO_DataSeqPics& pics = *Data.SONPics;
    pics.ResetRange();
    pics.RangeInfo.AutoRange = true;
    // The limits start crossed over, so that the first valid value replaces both.
    Data.MinValue = QuarvoMaxDepth;
    Data.MaxValue = -QuarvoMaxDepth;
    double previous = 0, lastDepth = QuarvoMaxDepth;
    int duplicate = 1;
    bool found = false;
    std::vector<double> linkedDepths;
    for (int i = 0; i < Data.Linked().GetRecordCount(); ++i) {
        bool ok = false;
        const double d = TryStrToFloatPoint(Data.Linked().GetRecord(i)->GetValue(kDataSeqRowDepth), ok);
        // An unreadable depth still takes a place, because NthLinkedRow uses the index in this
        // list as the record number.
        linkedDepths.push_back(ok ? d : InvalidValue);
    }
    for (int r = 0; r < Data.Loaded().GetRecordCount(); ++r) {
        const TYClass_Record& row = *Data.Loaded().GetRecord(r);
        bool ok = false;
        const double p = TryStrToFloatPoint(row.GetValue(kDataSeqRowDepth), ok);
        // A row without a readable depth makes no picture and leaves previous alone, so the next
        // picture starts at the last readable depth.
        if (!ok) continue;
        const QString text = row.GetValue(kDataSeqRowValue);
        bool valid = false;
        const double value = ReadValue(text, valid);
        // A row with an invalid value still gets its picture below, but does not widen the range.
        if (valid) {
            Data.MinValue = std::min(Data.MinValue, value);
            Data.MaxValue = std::max(Data.MaxValue, value);
            found = true;
        }
        TSVO_DataSeqPic* pic = pics.Insert(TSVO_DataSeqPic::Create(previous, p, value, valid, text, 0));
        pic->HGCalculated = false;
        pic->LGCalculated = false;
        // Numbers the rows within a run of equal depths: 5, 5, 7 gives 1, 2, 1. The n-th loaded
        // row of a run is thereby paired with the n-th linked row at that depth.
        if (CompareTolerant(p, lastDepth) == 0) {
            ++duplicate;
        } else {
            lastDepth = p;
            duplicate = 1;
        }
        if (const TYClass_Record* link = NthLinkedRow(Data.Linked(), linkedDepths, p, duplicate))
            pic->SecWert = ReadValue(link->GetValue(kDataSeqRowValue), pic->SecWertOK);
        previous = p;
    }
    // Without any valid value the limits would stay crossed over, minimum above maximum.
    if (!found) Data.MinValue = Data.MaxValue = 0;
}

// CalcStapel with the picture of each other series found by a search of
// its list for the first picture at that bottom depth that has not moved.
void LiteralCalcStapel(TYClass_DataSeqSeries& Series, bool Stapel100)
{
    std::vector<TDataSequenceSeriesData*> with;
    for (int s = 0; s < Series.Count(); ++s) {
        // Old stacks are emptied for every series, even when the function then returns early. In
        // that case SONPics stays as it was.
        Series.Serie(s)->SeriesData().StapelPics->FreeAll();
        if (Series.Serie(s)->SeriesData().GetMasterSONPics()) with.push_back(&Series.Serie(s)->SeriesData());
    }
    if (Series.Count() < 2 || with.empty()) return;
    TSVO_DataSeqPics& master = *with.front()->GetMasterSONPics();
    std::vector<TSVO_DataSeqPic*> masterPics(master.begin(), master.end());
    // Runs parallel to with; entry 0 stays null because the first series is walked directly.
    std::vector<TSVO_DataSeqPic*> others(with.size(), nullptr);
    // Moved pictures remain in their SONPics list until the end. This set keeps one from being
    // matched twice at a repeated depth, and later from being freed.
    std::unordered_set<const TSVO_DataSeqPic*> moved;
    // Bottom depths are compared exactly, without tolerance.
    auto byLG = [&moved](const TSVO_DataSeqPics& Pics, double LG) -> TSVO_DataSeqPic* {
        for (TSVO_DataSeqPic* q : Pics)
            if (q->LG == LG && !moved.count(q)) return q;
        return nullptr;
    };
    for (TSVO_DataSeqPic* p : masterPics) {
        bool valid = false;
        double total = p->GetCalulationValue(valid);
        bool complete = true;
        for (std::size_t k = 1; k < with.size(); ++k) {
            others[k] = byLG(*with[k]->GetMasterObjectData()->SONPics, p->LG);
            if (!others[k]) {
                complete = false;
                break;
            }
            if (others[k]->WertOK && others[k]->Wert > 0) total += others[k]->Wert;
        }
        // A depth missing in one of the series is not stacked at all. Its pictures stay unmoved
        // and, unless a later master picture at the same depth takes them, are freed below.
        if (!complete) continue;
        const double target = Stapel100 ? 100 : total;
        double running = 0;
        if (p->WertOK) {
            if (total == 0) {
                p->SetNewValue(0);
            } else {
                // For values 1, 2, 3 with total 6 and target 100, the first series is set to 100
                // and running becomes 16.67. The second is set to 83.33, running becomes 50, and
                // the third is set to 50. Each picture thus holds the upper edge of its band, the
                // first series on top.
                running = p->Wert * target / total;
                p->SetNewValue(target);
            }
        }
        moved.insert(p);
        with.front()->StapelPics->Insert(QuarvoPtr<TSVO_DataSeqPic>(p));
        for (std::size_t k = 1; k < with.size(); ++k) {
            TSVO_DataSeqPic* q = others[k];
            if (q->WertOK) {
                if (total == 0) {
                    q->SetNewValue(0);
                } else if (q->Wert > 0) {
                    // The share is worked out from Wert before SetNewValue is called. A value of
                    // zero or less was left out of total, so it takes no share and keeps its value
                    // unless total is 0.
                    const double share = q->Wert * target / total;
                    q->SetNewValue(target - running);
                    running += share;
                }
            }
            moved.insert(q);
            with[k]->StapelPics->Insert(QuarvoPtr<TSVO_DataSeqPic>(q));
        }
    }
    for (TDataSequenceSeriesData* data : with) {
        TSVO_DataSeqPics& old = *data->GetMasterObjectData()->SONPics;
        // Only pictures that did not reach a stack are freed; the moved ones are now held by
        // StapelPics. The freeing must come before DeleteAll, which drops the last list naming the
        // unmoved ones.
        for (TSVO_DataSeqPic* pic : old)
            if (!moved.count(pic)) TObject::Free(pic);
        old.DeleteAll();
    }
    for (int s = 0; s < Series.Count(); ++s)
        Series.Serie(s)->SeriesData().StapelToSONPics();
}

// Stacking replaces the contents of SONPics, so each run empties it and rebuilds it from the
// records. All series must be calculated and cut before CalcStapel, which combines them depth by
// depth.
void RunIndexed(TStackFixture& F)
{
    TYClass_DataSeqSeries& series = *F.Diagram->Series();
    for (int s = 0; s < kSeries; ++s) {
        TYClass_DataSeqSerie& serie = *series.Serie(s);
        TDataSequenceObjectData& data = *serie.SeriesData().GetMasterObjectData();
        data.SONPics->FreeAll();
        serie.CalcSONPic(data, true, 0, 0);
        serie.SchneideLeerStellen(*data.SONPics, true, 1.0);
    }
    series.CalcStapel(true);
}

// Same order as RunIndexed and the same cutting call, so the two differ only in calculation and
// stacking.
void RunLiteral(TStackFixture& F)
{
    TYClass_DataSeqSeries& series = *F.Diagram->Series();
    for (int s = 0; s < kSeries; ++s) {
        TYClass_DataSeqSerie& serie = *series.Serie(s);
        TDataSequenceObjectData& data = *serie.SeriesData().GetMasterObjectData();
        data.SONPics->FreeAll();
        LiteralCalcSONPic(data);
        serie.SchneideLeerStellen(*data.SONPics, true, 1.0);
    }
    LiteralCalcStapel(series, true);
}

// Seventeen significant digits identify a double exactly, so equal lines mean equal numbers.
// SecWert is included so that a wrongly paired linked row shows up.
QStringList Dump(const TStackFixture& F)
{
    QStringList lines;
    for (int s = 0; s < kSeries; ++s)
        for (const TSVO_DataSeqPic* p :
             *F.Diagram->Series()->Serie(s)->SeriesData().GetMasterObjectData()->SONPics)
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(s)
                         .arg(p->HG, 0, 'g', 17)
                         .arg(p->LG, 0, 'g', 17)
                         .arg(p->Wert, 0, 'g', 17)
                         .arg(p->WertOK)
                         .arg(p->SecWert, 0, 'g', 17)
                         .arg(p->SecWertOK);
    return lines;
}

// Remembers only the last size checked. Repeated calls with 50,000 rows check once, but going to
// 100,000 and back to 50,000 checks again.
void CheckSamePictures(int Rows)
{
    static int checked = 0;
    if (checked == Rows) return;
    checked = Rows;
    TStackFixture indexed(Rows), literal(Rows);
    RunIndexed(indexed);
    RunLiteral(literal);
    const QStringList a = Dump(indexed), b = Dump(literal);
    // Two empty dumps would be equal and prove nothing, so an empty result also aborts.
    if (a != b || a.isEmpty()) {
        std::fprintf(stderr, "the two forms give different pictures (%lld, %lld lines)\n",
                     (long long)a.size(), (long long)b.size());
        std::abort();
    }
}

// The check and the building of the fixture lie outside the State loop and are not timed.
void BM_DataSeqStackedSeries(benchmark::State& State)
{
    const int rows = int(State.range(0));
    CheckSamePictures(rows);
    TStackFixture fixture(rows);
    for (auto _ : State) {
        RunIndexed(fixture);
        benchmark::DoNotOptimize(fixture.Diagram->Series()->Serie(0)->SeriesData().GetMasterSONPics());
    }
    // At 50,000 rows one iteration counts as 150,000 items.
    State.SetItemsProcessed(State.iterations() * rows * kSeries);
}

void BM_DataSeqStackedSeries_Bare(benchmark::State& State)
{
    const int rows = int(State.range(0));
    CheckSamePictures(rows);
    TStackFixture fixture(rows);
    for (auto _ : State) {
        RunLiteral(fixture);
        benchmark::DoNotOptimize(fixture.Diagram->Series()->Serie(0)->SeriesData().GetMasterSONPics());
    }
    State.SetItemsProcessed(State.iterations() * rows * kSeries);
}

}  // namespace

BENCHMARK(BM_DataSeqStackedSeries)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Fixed at one iteration, since the search cost grows with the square of the rows: 100,000 rows
// need about four times the comparisons of 50,000.
BENCHMARK(BM_DataSeqStackedSeries_Bare)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
