// The full-text search over all 1,123 pages of the package the build makes:
// the program's search with its plain-text cache filled, the same page texts
// searched by a bare loop of QString::contains (the reference: the cache's
// search should stay within 1.5 times of it), and the search with an empty
// cache, which pays for reading and unpacking every page.
#include "help/QuarvoHelper.h"

#include "foundation/resources/TYClass_StringResources.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

struct TBenchHelp {
    QTemporaryDir Dir;
    std::unique_ptr<QCoreApplication> App;
    TBenchHelp()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "quarvo_help_bench";
            static char* argv[] = {name, nullptr};
            App = std::make_unique<QCoreApplication>(argc, argv);
        }
        QFile::copy(QStringLiteral(QUARVO_HELP_DIR "/english.qch"),
                    Dir.filePath(QStringLiteral("english.qch")));
        // The package of the English interface.
        SetCurrentResourceLanguage(ystr_english);
        SetHelpSystem(std::make_unique<TY_QuarvoHelper>(Dir.path()));
    }
    ~TBenchHelp() { FreeHelpSystem(); }
};

TBenchHelp& Bench()
{
    static TBenchHelp bench;
    return bench;
}

// Stops a benchmark that has no package to search.
bool HasPackage(benchmark::State& state)
{
    Bench();
    if (HelpSystem()->HelpZip()) return true;
    state.SkipWithError("the built help package did not open");
    return false;
}

const QString kSearch = QStringLiteral("ayer");

void BM_HelpFullTextSearch(benchmark::State& state)
{
    if (!HasPackage(state)) return;
    TY_QuarvoHelper& helper = *HelpSystem();
    QList<TQuarvoHelpListItem> hits;
    helper.HelpRoot().ListViewSearchRTF(hits, kSearch);  // fills the cache
    for (auto _ : state) {
        helper.HelpRoot().ListViewSearchRTF(hits, kSearch);
        benchmark::DoNotOptimize(hits.size());
    }
    state.counters["hits"] = double(hits.size());
}
BENCHMARK(BM_HelpFullTextSearch)->Unit(benchmark::kMillisecond);

void BM_HelpFullTextSearch_Bare(benchmark::State& state)
{
    if (!HasPackage(state)) return;
    TY_QuarvoHelper& helper = *HelpSystem();
    QStringList texts;
    helper.HelpRoot().ForEach([&](TY_QuarvoHelp* t) {
        if (t->Reachable()) texts.append(t->PageText());
    });
    for (auto _ : state) {
        int hits = 0;
        for (const QString& text : std::as_const(texts))
            hits += text.contains(kSearch, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HelpFullTextSearch_Bare)->Unit(benchmark::kMillisecond);

void BM_HelpFullTextSearch_Cold(benchmark::State& state)
{
    if (!HasPackage(state)) return;
    TY_QuarvoHelper& helper = *HelpSystem();
    QList<TQuarvoHelpListItem> hits;
    for (auto _ : state) {
        {
            QMutexLocker lock(&helper.TextCache().Mutex);
            helper.TextCache().Texts.clear();
        }
        helper.HelpRoot().ListViewSearchRTF(hits, kSearch);
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_HelpFullTextSearch_Cold)->Unit(benchmark::kMillisecond);

void BM_HelpFullTextSearch_Worker(benchmark::State& state)
{
    if (!HasPackage(state)) return;
    TY_QuarvoHelper& helper = *HelpSystem();
    TQuarvoHelpSearchTask task;
    task.Start(helper, helper.HelpRoot(), kSearch);
    task.Wait();
    for (auto _ : state) {
        task.Start(helper, helper.HelpRoot(), kSearch);
        benchmark::DoNotOptimize(task.Wait().size());
    }
}
BENCHMARK(BM_HelpFullTextSearch_Worker)->Unit(benchmark::kMillisecond);

}  // namespace
