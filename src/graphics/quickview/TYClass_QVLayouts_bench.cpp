// The cost of showing a folder of 50 layout files in the quick view.
// BM_LoadFolder: building the folder's tree, loading every layout through
// the loader threads (at most the argument at once: 1 or 5; the loads
// themselves run one at a time) with the preparation and thumbnail handed
// to this thread, until all are ready; against BM_LoadFolder_Bare: reading
// the same files into memory and filling one QImage of thumbnail size per
// file. Pairs BM_<Work> / BM_<Work>_Bare with the same arguments.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks multiply their item count by this, so it has to stay the number of files
// WriteFolder creates.
constexpr int kLayouts = 50;

// Points to the QTemporaryDir local to main and does not own it. main sets it before WriteFolder
// and the benchmarks run, because Folder() uses it unchecked.
QTemporaryDir* gRoot = nullptr;

// The result ends in a slash, so callers append a bare file name.
QString Folder()
{
    return gRoot->filePath(QStringLiteral("LAYOUTS")) + QLatin1Char('/');
}

void WriteFolder()
{
    QDir().mkpath(Folder());
    for (int i = 0; i < kLayouts; ++i) {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetDescription(QStringLiteral("Layout %1").arg(i));
        doc->SetIsLayout(true);
        for (int r = 0; r < 20; ++r) {
            auto* rect = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
            // Both offsets grow with r: the first rectangle gets 100 and 100, the last (r = 19)
            // 1810 and 2570.
            rect->SetElementPosition(100 + 90 * r, 100 + 130 * r, 300, 200);
        }
        // The number is padded to two digits, so the files run from L00.YLO to L49.YLO and sort by
        // name in numeric order.
        doc->SaveToFile(Folder() + QStringLiteral("L%1.YLO").arg(i, 2, 10, QLatin1Char('0')));
    }
}

void BM_LoadFolder(benchmark::State& State)
{
    // The limit is a global of the loader, so the value found here is put back after the loop and
    // the next benchmark starts from it.
    const int machine = QVLoaderMaxCount;
    QVLoaderMaxCount = int(State.range(0));
    for (auto _ : State) {
        // A new tree in every iteration, so no layout comes in already calculated by the one
        // before.
        auto tree = TY_Quarvo::CreateRoot<TYClass_QVLayouts>();
        TYClass_QVLayoutFolder* folder = tree->AddFolder(Folder());
        QList<TYClass_QVLayout*> layouts;
        // The list holds plain pointers into the tree and is used only while that tree is in
        // scope.
        folder->CollectLayouts(layouts);
        for (TYClass_QVLayout* layout : layouts)
            layout->ExecuteGraphicLoader(layout);
        // The thumbnail view's event loop: hand-overs and completions, each
        // completion starting the next waiting layout.
        while (!std::all_of(layouts.begin(), layouts.end(), [](auto* l) { return l->GGraphicCalculated; }))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Reached only when all layouts have set GGraphicCalculated. Handing the width to
        // DoNotOptimize keeps the call's result in use.
        for (TYClass_QVLayout* layout : layouts)
            benchmark::DoNotOptimize(layout->ThumbNeeded().width());
    }
    QVLoaderMaxCount = machine;
    State.SetItemsProcessed(State.iterations() * kLayouts);
}

// The argument is not read: runs 1 and 5 do the same work and exist so that each BM_LoadFolder run
// has a partner of the same argument.
void BM_LoadFolder_Bare(benchmark::State& State)
{
    // The names are listed once outside the timed loop. entryList gives them without a path, so
    // the folder is put in front of each.
    QStringList files = QDir(Folder()).entryList({QStringLiteral("*.YLO")}, QDir::Files, QDir::Name);
    for (QString& file : files)
        file = Folder() + file;
    for (auto _ : State) {
        for (const QString& file : files) {
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            // 240 x 200 pixels at 3 bytes are 144000 bytes. QImage leaves them uninitialised,
            // hence the fill before painting.
            QImage thumb(240, 200, QImage::Format_RGB888);
            thumb.fill(Qt::white);
            QPainter painter(&thumb);
            painter.drawRect(5, 5, 150, 190);
            painter.end();
            benchmark::DoNotOptimize(bytes.size() + thumb.width());
        }
    }
    State.SetItemsProcessed(State.iterations() * kLayouts);
}

}  // namespace

// Real time is reported because the loading happens on other threads, whose work the CPU time of
// this thread would not include.
BENCHMARK(BM_LoadFolder)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFolder_Bare)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin on construction. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsQuickViewClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CompleteQuarvoClassRegistration();
    CreateGraphicPalettes();
    // Declared before the store, so it is destroyed after it and the store's path exists for as
    // long as the store does.
    QTemporaryDir root;
    gRoot = &root;
    TQuarvoSettingsStore store(root.filePath(QStringLiteral("store")));
    SetQuarvoSettingsStore(&store);
    CreateQuarvoConfig(root.path());
    WriteFolder();
    // The result is kept so that the configuration, store and palettes are released, in the
    // reverse of their set-up order, before main returns.
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeQuarvoConfig();
    SetQuarvoSettingsStore(nullptr);
    FreeGraphicPalettes();
    return rc;
}
