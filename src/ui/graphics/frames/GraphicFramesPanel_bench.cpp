// The graphic editor's property panel following the selection, against
// filling the position frames alone, in a pair BM_<Work> / BM_<Work>_Bare
// with the same argument:
// - BM_SelectWithPanel: a 1100 x 800 editor window, offscreen, with the
//   panel shown, over an A4 page of five elements of five kinds (rectangle,
//   circle, text, picture, symbol); one iteration selects them one after the
//   other N times in all: the document's selection, the panel's binding
//   (CheckPropsElement: its tree for the element), the element's position
//   node selected in the tree (its frame made and filled) and the posted
//   messages delivered.
// - BM_SelectWithPanel_Bare: the five position frames made beforehand, each
//   bound to its element's position record; one iteration fills the frame
//   of the element "selected" N times in the same order (SetupEdits only).
//   The lower bound of what the panel must do per selection.
// Argument: N, the selections per iteration.
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorBenchSupport.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/GraphicFramesBenchSupport.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using GraphicEditorBench::Deliver;

// An A4 page of one element of each of the five kinds.
QuarvoPtr<TYClass_Graphic> MakeDocument()
{
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
    rect->SetElementPosition(TIntRect{200, 200, 800, 600});
    rect->SignOutLine()->SetBrushSign(1, WinRGB(200, 40, 40));
    auto* circle = list->AddClassToCollection<TYClass_DrawCircle>();
    circle->GetBasic()->SetXPos(1400);
    circle->GetBasic()->SetYPos(500);
    circle->SetRadius(300);
    auto* text = list->AddClassToCollection<TYClass_DrawText>();
    text->TextO()->TextParams()->SetText(QStringLiteral("Well field"));
    text->Basic()->SetXPos(300);
    text->Basic()->SetYPos(1200);
    auto* picture = list->AddClassToCollection<TYClass_DrawPicture>();
    picture->SetElementPosition(TIntRect{1000, 1000, 1600, 1500});
    auto* symbol = list->AddClassToCollection<TYClass_DrawSymbol>();
    symbol->SetElementPosition(TIntRect{400, 2000, 700, 2300});
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->GetBasic()->SetLayer(1);
    return doc;
}

void BM_SelectWithPanel(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bench.YGF"));
    MakeDocument()->SaveToFile(file);
    std::unique_ptr<TGRF_MAIN> window = GraphicEditorBench::OpenEditor(file);
    TYClass_Graphic* graphic = window->ActiveSurface()->YGraphic();
    std::vector<TYClass_GraphicElementar*> elements;
    for (int i = 0; i < graphic->GraphicObjects()->Count(); ++i)
        elements.push_back(graphic->GraphicObjects()->ElementAt(i));
    bool shown = true;
    for (auto _ : State)
        for (int i = 0; i < State.range(0); ++i) {
            TYClass_GraphicElementar* element = elements[size_t(i) % elements.size()];
            GraphicEditing(*graphic).SetSelectionToThis(element);
            window->CheckPropsElement();
            shown = window->GraphicFrameHandler()->SelectObjectNode(element->GetBasic()) && shown;
            Deliver();
        }
    if (!shown) State.SkipWithError("a position node was not in the panel's tree");
    State.SetItemsProcessed(State.iterations() * State.range(0));
    GraphicEditorBench::CloseEditor(window);
}

// Hosts the frames alone: nobody listens.
class TBareHost : public QObject, public IQuarvoFrameHost {
public:
    QPointer<QObject> MsgHandler() const override { return nullptr; }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool) override {}
};

void BM_SelectWithPanel_Bare(benchmark::State& State)
{
    QuarvoPtr<TYClass_Graphic> graphic = MakeDocument();
    TBareHost host;
    std::vector<std::unique_ptr<TYFRM_BasicRectPos>> frames;
    for (int i = 0; i < graphic->GraphicObjects()->Count(); ++i) {
        auto frame = std::make_unique<TYFRM_BasicRectPos>();
        frame->SetPropertyClassObject(graphic->GraphicObjects()->ElementAt(i)->GetBasic(), &host);
        frame->resize(340, frame->height());
        frame->show();
        frames.push_back(std::move(frame));
    }
    for (auto _ : State)
        for (int i = 0; i < State.range(0); ++i) {
            frames[size_t(i) % frames.size()]->SetupEdits();
            Deliver();
        }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_SelectWithPanel)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectWithPanel_Bare)->Arg(100)->Unit(benchmark::kMillisecond);

// The element frames linked as at start-up, as the editor's panel finds them.
int main(int argc, char** argv)
{
    return GraphicFramesBench::RunBenchmarks(argc, argv, [] {
        RegisterQuarvoGraphicFrames();
        RegisterPropertyFrames();
    });
}
