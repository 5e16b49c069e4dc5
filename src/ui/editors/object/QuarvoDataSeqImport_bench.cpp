// Sequence files imported as new objects of a group into SQLite
// (TYClass_QueryMethod_ImportDataSequences::ExecuteImportNewObjects: each
// file read and split into its sequences, a new object made, saved and
// added to the group) against the bare work inside it: reading the same
// files and splitting every line into its numbers. Arguments: files, rows
// per file (three columns: depth and two series). Each run imports into a
// new project made outside the timed part; the counter "save_share" is the
// part of the import's time not spent making the objects in memory (the
// same steps without the save, timed apart after the run).
#include "ui/editors/object/ObjectEditorBenchSupport.h"
#include "ui/editors/object/QuarvoDataSeqImport.h"

#include "core/QuarvoMemory.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

namespace {

using namespace ObjectEditorBench;

// The installation is constructed on the first call and shared from then on; main installs it
// before the benchmarks run and uninstalls it after them.
TBenchInstallation& Installation()
{
    static TBenchInstallation installation;
    return installation;
}

// The files of that size, written once.
QStringList SequenceFiles(int Files, int Rows)
{
    static std::map<std::pair<int, int>, QStringList> made;
    // The reference points into the map, so filling the list below also fills the cache.
    // References to map entries stay valid when other sizes are added later.
    QStringList& files = made[{Files, Rows}];
    if (!files.isEmpty()) return files;
    const QString folder = BenchFolder() + QStringLiteral("/seq%1x%2").arg(Files).arg(Rows);
    QDir().mkpath(folder);
    for (int f = 0; f < Files; ++f) {
        QByteArray text;
        // The values follow from row and file number alone, so every run reads the same data. Row
        // 1 of the first file is "0.02 0.37 0.013"; the terms with f make the other files differ
        // from it.
        for (int r = 1; r <= Rows; ++r) {
            text += QByteArray::number(r * 0.02, 'f', 2) + ' ' +
                    QByteArray::number(((r * 37 + f * 11) % 2500) * 0.01, 'f', 2) + ' ' +
                    QByteArray::number(((r * 13 + f * 7) % 900) * 0.001, 'f', 3) + "\r\n";
        }
        // The number is padded to three digits, from CPT-001 on. The names have to differ, because
        // the import names its objects after the files.
        const QString path = folder + QStringLiteral("/CPT-%1.txt").arg(f + 1, 3, 10, QLatin1Char('0'));
        QFile file(path);
        // A short write counts as a failure too, since a truncated file would only show up later
        // as a wrong number of values.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("a sequence file could not be written");
        files << path;
    }
    return files;
}

QuarvoPtr<TYClass_DataSeqImportFilter> SequenceFilter()
{
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("SFLT0001"));
    filter->SetDecimalDelimiter(QStringLiteral("."));
    filter->SetSeriesCount(2);
    filter->SetSeriesName(0, QStringLiteral("QC"));
    filter->SetSeriesName(1, QStringLiteral("FS"));
    filter->ImportDataSeqMode = idsqm_OverwriteExisting;
    // A reduction of 0 is used as 1, so no row is skipped and the benchmark can expect two values
    // per row. The callback may be null because only the ROSTSOND filter asks for a base line.
    PrepareDataSeqImportFilter(*filter, 0, nullptr);
    return filter;
}

// The import's steps without the save: each file's object made and its
// sequences read.
double InMemorySeconds(TYClass_Database& Database, TYClass_DataSeqImportFilter& Filter,
                       const QString& Project, const QStringList& Files)
{
    const TYClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitionsOf(Database);
    const auto t0 = std::chrono::steady_clock::now();
    for (const QString& path : Files) {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        object->RUNTIME_InitialisationNewInProject(Project, -1, QStringLiteral("DEMO"), definitions);
        object->GENDATA_SetDefaults(definitions);
        const QString name = DataSeqImportObjectName(path);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, false, true);
        // The import takes its path from the filter, so this has to be set before each
        // DATASEQ_Import. The caller's filter is left holding the last file.
        Filter.ImportFileName = path;
        object->DATASEQ_Import(Filter);
        benchmark::DoNotOptimize(object);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The import is timed twice: by the library for the reported time, and by a clock of its own whose
// sum is needed for save_share. Making the project, checking the result and the pass in memory all
// lie between PauseTiming and ResumeTiming.
void BM_ImportSequenceFiles(benchmark::State& State)
{
    const QStringList files = SequenceFiles(int(State.range(0)), int(State.range(1)));
    // One database for the repetitions, a new project for each run.
    static TYClass_Database& database = NewDatabase(QStringLiteral("import"));
    // The counter is static like the database, so a repetition of the benchmark goes on with the
    // next project number instead of meeting a project already filled.
    static int project = 0;
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = SequenceFilter();
    double importSeconds = 0, memorySeconds = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const QString prjID = NewProject(database, ++project);
        QuarvoPtr<TYClass_YQQuery> group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        group->SetQueryExecuteType(yqqet_group);
        group->SetQueryResultType(yqqrt_loc);
        QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
            TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
        State.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        run->ExecuteImportNewObjects(database, group.get(), *filter, QStringLiteral("DEMO"), prjID, files);
        importSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

        State.PauseTiming();
        // SkipWithError marks the run as failed but does not leave the loop body, so the steps
        // below still run once.
        if (run->Imported != files.size() || group->ObjectCount() != files.size())
            State.SkipWithError("not every file became an object of the group");
        // The count is limited to this run's project, because the values of earlier runs stay in
        // the shared database.
        const int rows = database.YDODatabase()
                             ->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_DEMOSNV "
                                                                    "WHERE PRJ_ID = :P"),
                                                     {{QStringLiteral("P"), prjID}})
                             .toInt();
        // Each row gives one record per series: 200 files of 5000 rows make 2,000,000 records.
        if (rows != files.size() * State.range(1) * 2) State.SkipWithError("not every value was saved");
        memorySeconds += InMemorySeconds(database, *filter, prjID, files);
        State.ResumeTiming();
    }
    // With 10 s for the import and 4 s in memory the share is 0.6. The condition keeps a run
    // without measured time from dividing by zero.
    State.counters["save_share"] = importSeconds > 0 ? (importSeconds - memorySeconds) / importSeconds : 0;
    State.counters["files"] = double(files.size());
}

// The lower bound for the import reads and splits the same files without objects or database. The
// values are counted so that the work can be checked and is not optimised away.
void BM_ImportSequenceFiles_Bare(benchmark::State& State)
{
    const QStringList files = SequenceFiles(int(State.range(0)), int(State.range(1)));
    qsizetype values = 0;
    for (auto _ : State) {
        // The count restarts with each iteration, so the check after the loop compares a single
        // pass, however many were made.
        values = 0;
        TSplitFields fields;
        for (const QString& path : files) {
            const QStringList lines = TYClass_QuarvoObject::DATASEQ_ReadImportLines(path, QChar());
            for (const QString& line : lines) {
                SplitFieldsToArray(line, QLatin1Char('.'), fields, false);
                // Field 0 is the depth; fields 1 and 2 are the two series, counted only when the
                // split found something in them.
                values += fields[1].isEmpty() ? 0 : 1;
                values += fields[2].isEmpty() ? 0 : 1;
            }
        }
        benchmark::DoNotOptimize(values);
    }
    if (values != files.size() * State.range(1) * 2) State.SkipWithError("not every value was read");
    State.counters["files"] = double(files.size());
}

// Iterations(1) fixes the number of passes, which the library would otherwise choose itself. One
// pass already covers a million rows.
BENCHMARK(BM_ImportSequenceFiles)->Args({200, 5000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportSequenceFiles_Bare)->Args({200, 5000})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The order matters: Qt reads QT_QPA_PLATFORM while the application object is constructed, so the
// variable is set before that. A platform chosen by the caller is kept; otherwise "offscreen" lets
// the benchmark run without a display. The result is held in rc so that the installation is
// removed before main returns.
int main(int argc, char** argv)
{
    SetupQuarvoMemoryAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    class QuarvoApplication app(argc, argv);
    Installation().Install();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    Installation().Uninstall();
    return rc;
}
