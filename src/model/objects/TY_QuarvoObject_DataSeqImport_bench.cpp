// The column import of a file of 100,000 lines with five series, beside the
// bare work inside it in the same run: reading the same file and splitting
// every line into its numeric fields. The counter "ratio" is the import
// against that bare read.
#include "core/QuarvoMemory.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/ObjectsFuzzSupport.h"
#include "model/objects/TY_QuarvoObject.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

namespace {

// The comma operator turns the allocator call into an initialiser, so it runs during static
// initialisation and both timed parts work with the same allocator.
const bool gDataSeqImportAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int ImportLines = 100000;
constexpr int ImportSeries = 5;

void BM_DataSeqColumnImport(benchmark::State& state)
{
    ObjectsFuzz::RegisterClassesOnce();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sounding.txt"));
    {
        // The inner scope ends the life of f, which flushes and closes the file before the import
        // opens it by name.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray text;
        // Line i = 1 reads "0.01 0.875 2.500 4.125 5.750 7.375": the depth, then (7 + 13 s) x
        // 0.125 for s = 0 to 4. The depth grows with each line, so no two lines fall together as
        // repeats.
        for (int i = 0; i < ImportLines; ++i) {
            text += QByteArray::number(i * 0.01, 'f', 2);
            for (int s = 0; s < ImportSeries; ++s)
                text += ' ' + QByteArray::number((i * 7 + s * 13) % 1000 * 0.125, 'f', 3);
            text += "\r\n";
        }
        f.write(text);
    }
    const TYClass_ObjectTypeDefinitions& defs = ObjectsFuzz::DataSequenceDefinitions();
    double importSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        // Each pass needs a fresh object, because the default import mode stops at series names
        // that are already registered.
        auto object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), defs);
        QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        filter->SetDescriptor(QStringLiteral("SFLT0001"));
        filter->SetSeriesCount(ImportSeries);
        for (int s = 0; s < ImportSeries; ++s)
            filter->SetSeriesName(s, QStringLiteral("S%1").arg(s + 1));
        filter->ImportFileName = file;

        // Creating the object and filling the filter stay outside the timed span.
        const auto t0 = std::chrono::steady_clock::now();
        object->DATASEQ_Import(*filter);
        const auto t1 = std::chrono::steady_clock::now();
        const QStringList lines = TYClass_QuarvoObject::DATASEQ_ReadImportLines(file, QChar());
        TSplitFields fields;
        qsizetype count = 0;
        for (const QString& line : lines) {
            SplitFieldsToArray(line, QLatin1Char('.'), fields, false);
            // Summing the length of one field per line gives the splitting a result that is used;
            // DoNotOptimize then keeps the compiler from dropping the work.
            count += fields[ImportSeries].size();
        }
        benchmark::DoNotOptimize(count);
        const auto t2 = std::chrono::steady_clock::now();
        importSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        // The check stands after t2, so it adds to neither time.
        if (object->DATASEQ_FindTableByName(QStringLiteral("S1"))->GetRecordCount() != ImportLines)
            state.SkipWithError("not every line was imported");
    }
    state.counters["ratio"] = bareSeconds > 0 ? importSeconds / bareSeconds : 0;
    state.SetItemsProcessed(state.iterations() * ImportLines);
}

// A single pass is fixed here, so the ratio rests on one pair of timings.
BENCHMARK(BM_DataSeqColumnImport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
