// A node change in the main window against the bare program doing the same
// visible work: BM_NodeChange/14 selects the next of 1,000 object nodes of
// one query (14 method entries each), which rebuilds the method list and
// the tree's popup menu, and rebuilds the active-method strip (three
// embedded methods open); BM_NodeChange_Bare/14 refills a shown QListWidget
// with 14 fixed items. The window and its nodes are made outside the timed
// part; a run accepts Google Benchmark's flags.
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int NodeCount = 1000;
constexpr int Entries = 14;  // about what an object node offers

// An object node: a fixed list of icon and popup entries.
class TBenchObjectNode : public TYOM_Elementar {
    QUARVO_CLASS(TBenchObjectNode, TYOM_Elementar)
    QString Caption;
    QString GetUserClassName() const override { return Caption; }
    void GetMethodList() override
    {
        TYOM_Elementar::GetMethodList();
        for (int i = 0; i < Entries; ++i) {
            auto m = std::make_unique<TY3_Method>();
            m->MethodIdent = TMethodIdent(CWT_BASEditor + i % 3);
            m->MethodCallType = i % 2 ? MCT_Popup : MCT_Icon;
            m->MethodName = QStringLiteral("Method %1").arg(i);
            m->MethodImage = i;
            MethodList()->Add(std::move(m));
        }
    }
};

// The main window with three embedded methods open and Nodes object nodes
// below one root, made once outside the timed parts.
struct TBenchWindow {
    TQuarvoMethodHandler Handler;
    QuarvoPtr<TYOMDB_Databases> Databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    QuarvoPtr<TYOMSY_System> System = TY_Quarvo::CreateRoot<TYOMSY_System>();
    QuarvoPtr<TBenchObjectNode> Query = TY_Quarvo::CreateRoot<TBenchObjectNode>();
    TQuarvoOM Window;
    std::vector<TBenchObjectNode*> Nodes;
    TBenchWindow()
    {
        for (TMethodIdent m : Idents()) {
            Handler.AddMethod(m, QStringLiteral("TBench"), CWS_NoModal, MTT_DB, -1, 1, -1, MPS_All);
            RegisterQuarvoMethodForm(m, [](QWidget*) { return std::make_unique<TQuarvoMethodForm>(); });
        }
        Query->Caption = QStringLiteral("Objects");
        Window.Init_YOMDesign(*Databases, *System, Handler);
        Window.resize(1200, 800);
        Window.show();
        Query->TreeViewUI_AddRootClassNode(Window.DB_TreeView->TreeViewHandler());
        for (int i = 0; i < NodeCount; ++i) {
            auto* node = Query->AddClassToCollection<TBenchObjectNode>();
            node->Caption = QStringLiteral("Borehole %1").arg(i);
            Query->TreeViewUI_AddChildNode(node, nullptr);
            Nodes.push_back(node);
        }
        for (TMethodIdent m : Idents())
            Handler.ShowQuarvoMethod(m, -1, QPoint(-1, -1), ewpt_Ignore, Nodes.front());
    }
    ~TBenchWindow()
    {
        Window.Done_YOMDesign();
        for (TMethodIdent m : Idents())
            RegisterQuarvoMethodForm(m, nullptr);
    }
    static std::vector<TMethodIdent> Idents()
    {
        return {CWT_BASEditor, TMethodIdent(CWT_BASEditor + 1), TMethodIdent(CWT_BASEditor + 2)};
    }
};

TBenchWindow* GWindow = nullptr;

// One node change: the next node selected, with the method list, the
// popup menu and the active-method strip rebuilt.
void BM_NodeChange(benchmark::State& State)
{
    TBenchWindow& w = *GWindow;
    size_t next = 0;
    for (auto _ : State) {
        TBenchObjectNode* node = w.Nodes[next++ % w.Nodes.size()];
        w.Window.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(node->TreeViewUI_TreeNode()));
        w.Window.YOM_RefreshActiveMethodList();
    }
    if (w.Window.MethodListView->count() == 0) State.SkipWithError("the method list stayed empty");
}

// The bare program: a shown QListWidget refilled with as many fixed items.
void BM_NodeChange_Bare(benchmark::State& State)
{
    const int entries = static_cast<int>(State.range(0));
    static QListWidget* list = [] {
        auto* l = new QListWidget;
        l->show();
        return l;
    }();
    const QIcon icon = QuarvoImages(qil_Methods).Icon(1);
    for (auto _ : State) {
        list->clear();
        for (int i = 0; i < entries; ++i)
            list->addItem(new QListWidgetItem(icon, QStringLiteral("Method %1").arg(i)));
    }
}

}  // namespace

QUARVO_CLASS_IMPL(TBenchObjectNode)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    {
        TBenchWindow window;
        GWindow = &window;
        for (auto* b : {benchmark::RegisterBenchmark("BM_NodeChange", BM_NodeChange),
                        benchmark::RegisterBenchmark("BM_NodeChange_Bare", BM_NodeChange_Bare)})
            b->Arg(Entries)->Unit(benchmark::kMicrosecond)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        GWindow = nullptr;
    }
    FreeGlobalImageLists();
    return 0;
}
