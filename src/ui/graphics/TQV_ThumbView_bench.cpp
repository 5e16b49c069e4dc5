// The thumbnail list of a folder of 100 layout files (20 rectangles each),
// in the pair BM_<Work> / BM_<Work>_Bare:
// - BM_ThumbFolder: from showing the folder (SetQVObject) until every cell
//   shows its thumbnail, with the loaders (UseThreads on): each turn the
//   event loop runs (the loaders' hand-overs and completions); a list tall
//   enough for all cells paints them all once (the loading picture, each
//   asking for its loader) and then each cell whose loader reported.
//   max_block_ms is the longest turn of the event loop (the hand-overs),
//   max_paint_ms the longest paint (the first, of all cells).
// - BM_ThumbFolder_Bare: the same files loaded one after another on the
//   user-interface thread in paint order (read, prepared with its thumbnail,
//   the cell drawn), as a list without loaders would; max_block_ms is the
//   whole pass, which blocks the event loop throughout.
// The tree (the folder scanned) and the files are made outside the timed
// part. Argument: the number of layouts.
#include "core/TQuarvoStream.h"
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
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/graphics/TQV_ThumbView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* gRoot = nullptr;

QString LayoutsFolder()
{
    return gRoot->filePath(QStringLiteral("LAYOUTS"));
}

// Count layout files of 20 rectangles in the LAYOUTS folder (made once).
QStringList LayoutFiles(int Count)
{
    static int made = 0;
    QStringList files;
    for (int i = 0; i < Count; ++i)
        files << QDir(LayoutsFolder()).filePath(QStringLiteral("L%1.YLO").arg(i, 3, 10, QLatin1Char('0')));
    for (int i = made; i < Count; ++i) {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetIsLayout(true);
        doc->SetDescription(QStringLiteral("Layout %1").arg(i));
        doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        for (int r = 0; r < 20; ++r) {
            auto* rect = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
            const qint32 x = 100 + (r * 397 + i * 31) % 1600, y = 100 + (r * 613 + i * 17) % 2500;
            rect->SetElementPosition(TIntRect{x, y, x + 300, y + 250});
            rect->SignOutLine()->SetBrushSign(1, WinRGB(40 + r * 10, 120, 200));
            rect->GetOutLine()->SetStyle(1);
            rect->GetBasic()->SetLayer(1);
        }
        doc->SaveToFile(files[i]);
    }
    made = std::max(made, Count);
    return files;
}

// The tree with the LAYOUTS folder holding exactly those files.
TYClass_QVLayoutFolder* FreshFolder()
{
    FreeGlobalQVLayouts();
    QStringList errors;
    TYClass_QVLayouts* tree = QVLayoutsNeeded(errors);
    for (int i = 0; i < tree->LayoutFolders()->Count(); ++i)
        if (tree->LayoutFolders()->FolderAt(i)->LayoutFolderType == qvlft_folder)
            return tree->LayoutFolders()->FolderAt(i);
    return nullptr;
}

void BM_ThumbFolder(benchmark::State& State)
{
    const int count = int(State.range(0));
    LayoutFiles(count);
    double maxBlock = 0;
    double maxPaint = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TYClass_QVLayoutFolder* folder = FreshFolder();
        QList<TYClass_QVLayout*> layouts;
        folder->CollectLayouts(layouts);
        if (layouts.size() != count) {
            State.SkipWithError("the folder does not hold the layouts");
            return;
        }
        auto view = std::make_unique<TQV_ThumbView>();
        view->UseThreads = true;
        view->resize(800, 600);
        QImage canvas(view->ThumbSize(), view->ThumbSize(), QImage::Format_ARGB32_Premultiplied);
        std::vector<bool> shown(size_t(count), false);
        State.ResumeTiming();
        view->SetQVObject(folder);
        int left = count;
        QElapsedTimer turn;
        // A list tall enough for every cell: the first paint draws them all
        // (each cell asks for its loader), later ones the cells whose loader
        // reported (the list's update of that cell).
        bool first = true;
        while (left > 0) {
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            maxBlock = std::max(maxBlock, turn.nsecsElapsed() / 1e6);
            turn.start();
            QPainter p(&canvas);
            for (int row = 0; row < view->Count(); ++row) {
                const bool ready = QuarvoCast<TYClass_QVLayout>(view->ObjectAt(row))->GGraphicCalculated;
                if (shown[size_t(row)] || (!first && !ready)) continue;
                view->DrawItem(p, QRect(0, 0, view->ThumbSize(), view->ThumbSize()), row, false);
                if (ready) {
                    shown[size_t(row)] = true;
                    --left;
                }
            }
            first = false;
            p.end();
            maxPaint = std::max(maxPaint, turn.nsecsElapsed() / 1e6);
        }
        State.PauseTiming();
        view.reset();
        WaitForQVLoaders(10000);
        State.ResumeTiming();
    }
    State.counters["max_block_ms"] = maxBlock;
    State.counters["max_paint_ms"] = maxPaint;
}

void BM_ThumbFolder_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    const QStringList files = LayoutFiles(count);
    double maxBlock = 0;
    const int size = kQVProgramThumbSize;
    QImage canvas(size + 15, size + 15, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        QElapsedTimer pass;
        pass.start();
        QPainter p(&canvas);
        for (const QString& file : files) {
            auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
            doc->LoadFromFileExt(file);
            GraphicQuickView(*doc).QView_PrepareGraphic();
            const QImage thumb = GraphicQuickView(*doc).QView_ThumbNeeded();
            p.fillRect(QRect(5, 5, size + 5, size + 5), QColor(206, 239, 255));
            p.drawImage(QRect(7, 7, size, size - 40), thumb);
        }
        p.end();
        maxBlock = std::max(maxBlock, pass.nsecsElapsed() / 1e6);
    }
    State.counters["max_block_ms"] = maxBlock;
}

}  // namespace

BENCHMARK(BM_ThumbFolder)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbFolder_Bare)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The classes of the documents, the quick view and its tree, the palettes, a
// program data folder of its own with its settings store and configuration.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    gRoot = &root;
    QDir().mkpath(root.filePath(QStringLiteral("LAYOUTS")));
    QDir().mkpath(root.filePath(QStringLiteral("store")));
    TQuarvoSettingsStore store(root.filePath(QStringLiteral("store")));
    SetQuarvoSettingsStore(&store);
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
    CreateQuarvoConfig(root.path());
    QuarvoConfig()->SystemLayoutLists.clear();
    QuarvoConfig()->SystemLayoutFolders.clear();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    WaitForQVLoaders(10000);
    FreeGlobalQVLayouts();
    FreeQuarvoConfig();
    FreeGraphicPalettes();
    SetQuarvoSettingsStore(nullptr);
    return rc;
}
