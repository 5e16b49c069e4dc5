// The matching of the bulk import without storing: n file names
// ("BH <k>_<from>-<to>.jpg" for 1,000 boreholes) through the standard rule
// (ProcessExpression), grouped by object once and looked up for each of the
// 1,000 query objects as the run does (BM_ImportMatch), against the same
// names through one QRegularExpression, named captures and a QHash of
// lists in a plain loop (_Bare). The argument is the number of files (500
// shows the growth).
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "documents/model/TYClass_DocumentImportRules.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

// The comma operator runs the set-up for its effect and yields true, so it happens during static
// initialisation, before any benchmark starts.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

const QString StandardPattern =
    QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+\.\d+)-(?<DepthTo>\d+\.*\d*)$)");

// The borehole is i % 1000 and the depth i / 1000, so each further thousand files adds one
// interval per borehole: i = 2345 gives "BH 345_2.00-3.50.jpg". 500 files cover only half of the
// boreholes, 5000 give each of them five files.
QStringList Files(int Count)
{
    QStringList files;
    for (int i = 0; i < Count; ++i)
        files << QStringLiteral("/data/photos/BH %1_%2.00-%3.50.jpg")
                     .arg(i % 1000)
                     .arg(i / 1000)
                     .arg(i / 1000 + 1);
    return files;
}

// Lower-case "bh" against the "BH" of the file names: a lookup finds something only through the
// case-folded key.
QStringList Objects()
{
    QStringList objects;
    for (int i = 0; i < 1000; ++i)
        objects << QStringLiteral("bh %1").arg(i);
    return objects;
}

void BM_ImportMatch(benchmark::State& State)
{
    // The benchmark function is entered more than once, for each argument at least; the local
    // static keeps the class registration to the first entry and outside the timed loop.
    static const bool registered = [] {
        EnsureQuarvoTableClass<TYClass_DocImportDepth>();
        EnsureQuarvoTableClass<TYClass_DocImportDepths>();
        EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandard>();
        EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandards>();
        return true;
    }();
    (void)registered;
    const QStringList files = Files(int(State.range(0)));
    const QStringList objects = Objects();
    auto rule = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandard>();
    SetStandardExampleRule(*rule);
    auto results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    qint64 assigned = 0;
    for (auto _ : State) {
        // The call clears the results of the previous iteration, so byName, which holds pointers
        // to them, is built anew each time and must not be kept across this call.
        results->ProcessExpression(files, rule.get());
        const auto byName = results->ResultsByObjectName();
        for (const QString& object : objects)
            for (const TYClass_DocImportDepth* result : byName.value(DocImportObjectKey(object)))
                assigned += result->GetDocumentName(QStringLiteral("Core")).size();
    }
    // The summed name lengths are handed over here so that the optimiser can't drop the work that
    // produced them.
    benchmark::DoNotOptimize(assigned);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_ImportMatch)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ImportMatch_Bare(benchmark::State& State)
{
    const QStringList files = Files(int(State.range(0)));
    const QStringList objects = Objects();
    struct TMatch {
        QString File;
        QString From;
        QString To;
    };
    qint64 assigned = 0;
    for (auto _ : State) {
        // Built inside the loop, so compiling the pattern counts once per iteration.
        const QRegularExpression expression(StandardPattern, QRegularExpression::CaseInsensitiveOption);
        QHash<QString, QList<TMatch>> byName;
        for (const QString& file : files) {
            const QRegularExpressionMatch match = expression.match(QFileInfo(file).completeBaseName());
            if (!match.hasMatch()) continue;
            // Grouped by the case-folded name, as the lookup below folds the query object too.
            byName[match.captured(u"ObjectName").toCaseFolded()].append(
                {file, match.captured(u"DepthFrom"), match.captured(u"DepthTo")});
        }
        for (const QString& object : objects)
            for (const TMatch& match : byName.value(object.toCaseFolded()))
                assigned += (QStringLiteral("Core_") + match.From + QLatin1Char('_') + match.To).size();
    }
    benchmark::DoNotOptimize(assigned);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_ImportMatch_Bare)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
