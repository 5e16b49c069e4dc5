// The pivots of lab lists and Octoware exports against a bare QHash build of
// the same data (sample -> parameter -> value), which bounds what a pivot
// can cost: N parameter values in 10 samples of N/10 parameters each (every
// sample one record of N/10 values). The refusals run the inputs a record
// is too narrow for: a lab list of 65,537 samples with a parameter each and
// an Octoware export of 200,000 parameters, refused once their parameters
// are counted.
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/files/Quarvo_DelimitedText.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Names three of the four columns LabList makes. The fourth, remark, is neither group, name nor
// value, so the transform also builds a comment text for each value it sets, and that work is part
// of the measured time.
class BenchLDMSource : public IQuarvoImportDataSourceLDM {
public:
    QStringList GroupFields() const override { return {QStringLiteral("sample")}; }
    QString ParameterNameField() const override { return QStringLiteral("param"); }
    QString ValueField() const override { return QStringLiteral("value"); }
};

// sample;param;value;remark: Samples samples, each with the parameters
// P0 ... of its rows; with Distinct every row a sample and a parameter of
// its own (S<i>;P<i>).
QuarvoPtr<TYClass_Table> LabList(int Values, int Samples, bool Distinct = false)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"sample", "param", "value", "remark"})
        table->FieldDefs()->AddTextFieldDef(QString::fromLatin1(name), 20);
    for (int i = 0; i < Values; ++i) {
        TYClass_Record* row = table->AppendRecord();
        row->AddValue(0, QStringLiteral("S%1").arg(i % Samples));
        // With 1000 values in 10 samples, row 23 becomes S3 and P2: the remainder picks the
        // sample, the quotient the parameter, so no pair occurs twice. With Distinct the callers
        // pass Samples equal to Values, so that i % Samples is i as well.
        row->AddValue(1, QStringLiteral("P%1").arg(Distinct ? i : i / Samples));
        row->AddValue(2, QStringLiteral("1.5"));
        row->AddValue(3, QStringLiteral("r"));
    }
    return table;
}

using TBarePivot = QHash<QString, QHash<QString, QString>>;

// Folds the case of each parameter name, as the transform merges PH and pH into one column. Names
// are not trimmed, since LabList writes none with blanks.
TBarePivot BarePivot(const TYClass_Table& List)
{
    TBarePivot samples;
    for (int r = 0; r < List.GetRecordCount(); ++r) {
        const TYClass_Record* row = List.GetRecord(r);
        samples[row->GetValue(0)].insert(row->GetValue(1).toCaseFolded(), row->GetValue(2));
    }
    return samples;
}

// One OCT> line per sample, then its PPA> lines.
QString OctowareFile(const QTemporaryDir& Dir, int Values, int Samples)
{
    const QString name = Dir.filePath(QStringLiteral("octoware-%1-%2.txt").arg(Values).arg(Samples));
    QByteArray text;
    // Whole division: 1000 values in 10 samples give 100 PPA> lines under each OCT> line.
    const int perSample = Values / Samples;
    for (int s = 0; s < Samples; ++s) {
        // The transform splits part 1 at the blank into date and time and takes part 6, Well, as
        // the sample name; a to d only fill parts 2 to 5.
        text += "OCT>" + QByteArray::number(s) + "\\01.02.2020 10:30\\a\\b\\c\\d\\Well\r\n";
        // Parts 2 and 3 of each line are joined by the readers, here to <1.5.
        for (int p = 0; p < perSample; ++p)
            text += "PPA>P" + QByteArray::number(p) + "\\x\\<\\1.5\r\n";
    }
    QFile f(name);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return name;
}

// Uses the same loader and splitter as the transform, so the two differ in what they build from
// the parts, not in how the file is read.
TBarePivot BareOctoware(const QString& FileName)
{
    TBarePivot samples;
    // Points into the outer hash, where adding a sample may move the entries. It stays valid
    // because each OCT> line sets it anew and PPA> lines insert only into the inner hash.
    QHash<QString, QString>* current = nullptr;
    for (const QString& line : LoadDelimitedTextFile(FileName, QLatin1Char('\\'))) {
        const QStringList parts = SplitDelimitedLine(line, QLatin1Char('\\'));
        const QString tag = parts.value(0);
        if (tag.startsWith(QLatin1String("OCT>")))
            current = &samples[tag.mid(4)];
        else if (current && tag.startsWith(QLatin1String("PPA>")))
            current->insert(tag.mid(4).trimmed().toCaseFolded(), parts.value(2) + parts.value(3));
    }
    return samples;
}

// Counts parameter values, not records: 50 iterations over 1000 values are 50000 items. Called
// after the loop, when iterations() has its final count.
void Counters(benchmark::State& State)
{
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_TransformLDMTable(benchmark::State& State)
{
    // Comes before the first CreateRoot, here the one in LabList. The bare Octoware runs make no
    // table and do without it.
    RegisterTablesBenchClasses();
    const QuarvoPtr<TYClass_Table> list = LabList(int(State.range(0)), 10);
    const BenchLDMSource source;
    for (auto _ : State) {
        // A new table for each iteration, so none has to clear the records of the one before;
        // making and freeing it is timed too, while the list is built once outside the loop.
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->TransformLDMTable(list.get(), &source);
        benchmark::DoNotOptimize(table->GetRecordCount());
    }
    Counters(State);
}
// The largest run needs 10,001 fields, one group field and 10,000 parameters, which a 16-bit index
// still holds.
BENCHMARK(BM_TransformLDMTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TransformLDMTable_Bare(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const QuarvoPtr<TYClass_Table> list = LabList(int(State.range(0)), 10);
    for (auto _ : State)
        benchmark::DoNotOptimize(BarePivot(*list).size());
    Counters(State);
}
BENCHMARK(BM_TransformLDMTable_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TransformOctowareTable(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    // Has to outlive the loop: its destructor removes the directory with the file that every
    // iteration reads again.
    const QTemporaryDir dir;
    const QString file = OctowareFile(dir, int(State.range(0)), 10);
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->TransformOctowareTable(file);
        benchmark::DoNotOptimize(table->GetRecordCount());
    }
    Counters(State);
}
BENCHMARK(BM_TransformOctowareTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TransformOctowareTable_Bare(benchmark::State& State)
{
    const QTemporaryDir dir;
    const QString file = OctowareFile(dir, int(State.range(0)), 10);
    for (auto _ : State)
        benchmark::DoNotOptimize(BareOctoware(file).size());
    Counters(State);
}
BENCHMARK(BM_TransformOctowareTable_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- The inputs a record is too narrow for -------------------------------------------------------

void BM_TransformLDMTableRefused(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const int values = int(State.range(0));
    // Each row brings a new parameter, so the pivot would need 65,538 fields with the group field.
    // The throw comes after the names are sorted and before the table's fields are touched.
    const QuarvoPtr<TYClass_Table> list = LabList(values, values, true);
    const BenchLDMSource source;
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        try {
            table->TransformLDMTable(list.get(), &source);
            // Reached only when the transform returns without throwing; the run is then reported
            // as an error instead of a time.
            State.SkipWithError("not refused");
        } catch (const EQuarvoError&) {
        }
    }
    Counters(State);
}
BENCHMARK(BM_TransformLDMTableRefused)->Arg(65537)->Unit(benchmark::kMillisecond);

// Builds the whole hash, 65,537 samples of one value each, whereas the refused transform stops
// once the names are counted.
void BM_TransformLDMTableRefused_Bare(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const int values = int(State.range(0));
    const QuarvoPtr<TYClass_Table> list = LabList(values, values, true);
    for (auto _ : State)
        benchmark::DoNotOptimize(BarePivot(*list).size());
    Counters(State);
}
BENCHMARK(BM_TransformLDMTableRefused_Bare)->Arg(65537)->Unit(benchmark::kMillisecond);

void BM_TransformOctowareTableRefused(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const QTemporaryDir dir;
    // One sample holds all the parameters: 200,000 names and the 5 sample fields make 200,005. The
    // file is still read and split in full before the refusal, so that is what the time covers.
    const QString file = OctowareFile(dir, int(State.range(0)), 1);
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        try {
            table->TransformOctowareTable(file);
            State.SkipWithError("not refused");
        } catch (const EQuarvoError&) {
        }
    }
    Counters(State);
}
BENCHMARK(BM_TransformOctowareTableRefused)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_TransformOctowareTableRefused_Bare(benchmark::State& State)
{
    const QTemporaryDir dir;
    const QString file = OctowareFile(dir, int(State.range(0)), 1);
    for (auto _ : State)
        benchmark::DoNotOptimize(BareOctoware(file).size());
    Counters(State);
}
BENCHMARK(BM_TransformOctowareTableRefused_Bare)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
