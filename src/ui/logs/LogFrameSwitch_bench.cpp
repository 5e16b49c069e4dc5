// The property panel following the tree through a borehole log's nodes,
// against making and filling the same frames directly, in a pair
// BM_<Work> / BM_<Work>_Bare with the same argument:
// - BM_LogFrameSwitch: a 1100 x 800 editor window, offscreen, with the panel
//   shown, over a page with one log element; one iteration selects its data
//   source, layers, text options and sub-layer nodes in turn N times in all
//   (each selection validates the frames shown, frees them, makes and fills
//   the node's frames and delivers the posted messages).
// - BM_LogFrameSwitch_Bare: per selection the node's frame made, bound to
//   its object without a handler and filled, then freed: the lower bound of
//   what the panel must do per selection.
// Argument: N, the selections per iteration.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorBenchSupport.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/GraphicFramesBenchSupport.h"
#include "ui/logs/Quarvo_UILogs.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/log/FRM_LogDataSource.h"
#include "ui/logs/frames/log/FRM_LogSubLayers.h"
#include "ui/logs/frames/log/FRM_LogTextOptions.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using GraphicEditorBench::Deliver;

QuarvoPtr<TYClass_Graphic> MakeDocument()
{
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLog>()->SetElementPosition(200, 300, 400, 2000);
    return doc;
}

// The four nodes of the log, in the order they are selected.
std::vector<TY_Quarvo*> LogNodes(const TYClass_DrawLog& Log)
{
    TYClass_Log* p = Log.LogParams();
    TYClass_LogLayers* layers = p->LogGraphic()->LogBorhole()->LogLayers();
    // The text node shows the text options' frame.
    return {p->LogDataSource(), layers, p->LogText(), layers->SubLayers()};
}

void BM_LogFrameSwitch(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bench.YGF"));
    MakeDocument()->SaveToFile(file);
    std::unique_ptr<TGRF_MAIN> window = GraphicEditorBench::OpenEditor(file);
    TYClass_Graphic* graphic = window->ActiveSurface()->YGraphic();
    auto* log = QuarvoCast<TYClass_DrawLog>(graphic->GraphicObjects()->ElementAt(0));
    GraphicEditing(*graphic).SetSelectionToThis(log);
    window->CheckPropsElement();
    Deliver();
    TQuarvoFrameHandler& handler = *window->GraphicFrameHandler();
    const std::vector<TY_Quarvo*> nodes = LogNodes(*log);
    // Each node once down the tree from the element (a node is made when its
    // parent is shown), so that the tree holds them all.
    bool shown = true;
    for (TY_Quarvo* n : nodes) {
        std::vector<TY_Quarvo*> path;
        for (TY_Quarvo* p = n; p && p != log; p = p->ParentQuarvo)
            path.insert(path.begin(), p);
        // Not every level has a node of its own.
        for (TY_Quarvo* p : path)
            handler.SelectObjectNode(p);
        shown = handler.FrameSelectedClass() == n && shown;
        Deliver();
    }
    for (auto _ : State)
        for (int i = 0; i < State.range(0); ++i) {
            shown = handler.SelectObjectNode(nodes[size_t(i) % nodes.size()]) && shown;
            Deliver();
        }
    if (!shown) State.SkipWithError("a log node was not in the panel's tree");
    State.SetItemsProcessed(State.iterations() * State.range(0));
    GraphicEditorBench::CloseEditor(window);
}

template <class F>
void MakeAndFill(TY_Quarvo* Object)
{
    F frame;
    frame.SetPropertyClassObject(Object, nullptr);
    frame.resize(340, frame.height());
    frame.show();
    frame.SetupEdits();
}

void BM_LogFrameSwitch_Bare(benchmark::State& State)
{
    QuarvoPtr<TYClass_Graphic> graphic = MakeDocument();
    auto* log = QuarvoCast<TYClass_DrawLog>(graphic->GraphicObjects()->ElementAt(0));
    const std::vector<TY_Quarvo*> nodes = LogNodes(*log);
    for (auto _ : State)
        for (int i = 0; i < State.range(0); ++i) {
            switch (i % 4) {
            case 0: MakeAndFill<TYFRM_LogDataSource>(nodes[0]); break;
            case 1: MakeAndFill<TYFRM_LogLayers>(nodes[1]); break;
            case 2: MakeAndFill<TYFRM_LogTextOptions>(nodes[2]); break;
            default: MakeAndFill<TYFRM_LogSubLayers>(nodes[3]); break;
            }
            Deliver();
        }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_LogFrameSwitch)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogFrameSwitch_Bare)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return GraphicFramesBench::RunBenchmarks(argc, argv, [] {
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoClasses();
        RegisterQuarvoLogFrames();
        RegisterPropertyFrames();
    });
}
