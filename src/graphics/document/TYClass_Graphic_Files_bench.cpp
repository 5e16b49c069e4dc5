// The cost of the document files: a document of N test rectangles in
// groups of ten saved to a file and loaded back (SaveToFile and
// LoadFromFileExt) against the core's plain object-stream save and load of
// the same tree through the same kind of file; and GetCopyOfGraphic against
// a stream copy plus the plain load. Pairs BM_<Work> / BM_<Work>_Bare with
// the same arguments; the documents are built outside the timed part.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/GraphicDocumentBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGroupSize = 10;

// N rectangles, ten to a group, the groups side by side on the page.
QuarvoPtr<TYClass_Graphic> MakeDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->SetDescription(QStringLiteral("bench"));
    TYClass_GraphicGroup* group = nullptr;
    for (int i = 0; i < N; ++i) {
        if (i % kGroupSize == 0) {
            group = doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
            group->SetElementPosition((i / kGroupSize) % 100 * 20, (i / kGroupSize) / 100 * 20, 200, 200);
            group->GetBasic()->SetLayer(1);
        }
        auto* r = group->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
        r->SetSolidFill(i % 2 ? WinRGB(255, 0, 0) : WinRGB(0, 0, 255), kWinBlack);
        r->SetElementPosition((i * 7919) % 1980, (i * 104729) % 1980, 16, 12);
        r->GetBasic()->SetLayer(1);
        r->GetBasic()->SetElementName(QStringLiteral("Element %1").arg(i));
    }
    return doc;
}

QString FileIn(const QTemporaryDir& Dir)
{
    return Dir.filePath(QStringLiteral("bench.ygf"));
}

void BM_GraphicFileSaveLoad(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    QTemporaryDir dir;
    const QString file = FileIn(dir);
    for (auto _ : State) {
        doc->SaveToFile(file);
        auto loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        loaded->LoadFromFileExt(file);
        benchmark::DoNotOptimize(loaded->GraphicObjects()->Count());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The same tree through the core's generic save and load, the same file.
void BM_GraphicFileSaveLoad_Bare(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    QTemporaryDir dir;
    const QString file = FileIn(dir);
    for (auto _ : State) {
        TQuarvoStream out;
        doc->TY_Quarvo::SaveQuarvoClassToStream(out);
        QFile write(file);
        if (!write.open(QIODevice::WriteOnly) || write.write(out.Bytes()) != out.Size())
            State.SkipWithError("write");
        write.close();
        QFile read(file);
        if (!read.open(QIODevice::ReadOnly)) State.SkipWithError("read");
        TQuarvoStream in(read.readAll());
        auto loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        loaded->TY_Quarvo::LoadQuarvoClassFromStream(in);
        benchmark::DoNotOptimize(loaded->GraphicObjects()->Count());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_GetCopyOfGraphic(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    for (auto _ : State) {
        auto copy = doc->GetCopyOfGraphic(false, false);
        benchmark::DoNotOptimize(copy->GraphicObjects()->Count());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_GetCopyOfGraphic_Bare(benchmark::State& State)
{
    const auto doc = MakeDocument(int(State.range(0)));
    for (auto _ : State) {
        TQuarvoStream s;
        doc->TY_Quarvo::SaveQuarvoClassToStream(s);
        s.SetPosition(0);
        auto copy = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        copy->TY_Quarvo::LoadQuarvoClassFromStream(s);
        benchmark::DoNotOptimize(copy->GraphicObjects()->Count());
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

// A warm-up run first: the first save and load of a process pays for the
// allocator's first touch of the memory, which is no cost of either side.
#define QUARVO_FILES_BENCH(Name)                                                                             \
    BENCHMARK(Name)                                                                                          \
        ->Arg(12500)                                                                                         \
        ->Arg(50000)                                                                                         \
        ->MinWarmUpTime(0.5)                                                                                 \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Complexity(benchmark::oN)
QUARVO_FILES_BENCH(BM_GraphicFileSaveLoad);
QUARVO_FILES_BENCH(BM_GraphicFileSaveLoad_Bare);
QUARVO_FILES_BENCH(BM_GetCopyOfGraphic);
QUARVO_FILES_BENCH(BM_GetCopyOfGraphic_Bare);

// The elements fill through the process-wide palettes; the streams need
// the classes of the libraries and the test rectangle in the registry.
int main(int argc, char** argv)
{
    return RunGraphicDocumentBenchmarks(argc, argv, TDocumentBenchClasses::Document,
                                        RegisterGraphicElementTestClasses);
}
