// Selecting 1,000 object nodes of one query in turn in the main window, each
// change rebuilding the method list, the tree's popup menu and the
// active-method strip (three embedded methods open), against filling a
// QListWidget with the same number of fixed items per change; best of five
// runs, with the time per change and the ratio.
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Nodes = 1000;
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

double BestMs(const std::function<void()>& Run)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        Run();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

QUARVO_CLASS_IMPL(TBenchObjectNode)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    {
        TQuarvoMethodHandler handler;
        for (TMethodIdent m :
             {CWT_BASEditor, TMethodIdent(CWT_BASEditor + 1), TMethodIdent(CWT_BASEditor + 2)}) {
            handler.AddMethod(m, QStringLiteral("TBench"), CWS_NoModal, MTT_DB, -1, 1, -1, MPS_All);
            RegisterQuarvoMethodForm(m, [](QWidget*) { return std::make_unique<TQuarvoMethodForm>(); });
        }
        auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
        auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
        auto query = TY_Quarvo::CreateRoot<TBenchObjectNode>();
        query->Caption = QStringLiteral("Objects");
        TQuarvoOM om;
        om.Init_YOMDesign(*databases, *system, handler);
        om.resize(1200, 800);
        om.show();
        query->TreeViewUI_AddRootClassNode(om.DB_TreeView->TreeViewHandler());
        std::vector<TBenchObjectNode*> nodes;
        for (int i = 0; i < Nodes; ++i) {
            auto* node = query->AddClassToCollection<TBenchObjectNode>();
            node->Caption = QStringLiteral("Borehole %1").arg(i);
            query->TreeViewUI_AddChildNode(node, nullptr);
            nodes.push_back(node);
        }
        for (TMethodIdent m :
             {CWT_BASEditor, TMethodIdent(CWT_BASEditor + 1), TMethodIdent(CWT_BASEditor + 2)})
            handler.ShowQuarvoMethod(m, -1, QPoint(-1, -1), ewpt_Ignore, nodes.front());

        const double window = BestMs([&] {
            for (TBenchObjectNode* node : nodes) {
                om.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(node->TreeViewUI_TreeNode()));
                om.YOM_RefreshActiveMethodList();
            }
        });
        const double change = BestMs([&] {
            for (TBenchObjectNode* node : nodes)
                om.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(node->TreeViewUI_TreeNode()));
        });
        const double strip = BestMs([&] {
            for (int n = 0; n < Nodes; ++n)
                om.YOM_RefreshActiveMethodList();
        });
        QListWidget list;
        list.show();
        const QIcon icon = QuarvoImages(qil_Methods).Icon(1);
        const double reference = BestMs([&] {
            for (int n = 0; n < Nodes; ++n) {
                list.clear();
                for (int i = 0; i < Entries; ++i)
                    list.addItem(new QListWidgetItem(icon, QStringLiteral("Method %1").arg(i)));
            }
        });
        std::printf("%d node changes, %d entries each, best of 5:\n", Nodes, Entries);
        std::printf("  main window (list, popup, strip)  %9.2f ms  (%.3f ms per change)\n", window,
                    window / Nodes);
        std::printf("    of it the node change alone     %9.2f ms, the strip alone %.2f ms\n", change, strip);
        std::printf("  QListWidget with fixed items      %9.2f ms  (%.3f ms per change)\n", reference,
                    reference / Nodes);
        std::printf("  ratio                             %9.1fx\n", window / reference);
        om.Done_YOMDesign();
        for (TMethodIdent m :
             {CWT_BASEditor, TMethodIdent(CWT_BASEditor + 1), TMethodIdent(CWT_BASEditor + 2)})
            RegisterQuarvoMethodForm(m, nullptr);
    }
    FreeGlobalImageLists();
    return 0;
}
