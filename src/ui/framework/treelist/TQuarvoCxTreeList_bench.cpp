// The macro dialog filters its parameter tree on every keystroke: the
// visibility pass plus the passes that hide emptied parents, on a tree of
// 20,000 leaves (200 groups of 10 sub-groups of 10 leaves), against one
// recursive pass that sets the same visibility directly. Best of five runs
// each, with the ratio.
#include "core/TY_Quarvo.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

class TYTreeListBench_Leaf : public TY_Quarvo {
    QUARVO_CLASS(TYTreeListBench_Leaf, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTreeListBench_Leaf)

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

// Visible when it matches (a leaf of the class) or has a visible child.
bool DirectPass(QTreeWidgetItem* Node, const QString& Text)
{
    if (dynamic_cast<TY_Quarvo*>(QuarvoItemObject(Node))) {
        const bool match = Node->text(0).contains(Text, Qt::CaseInsensitive);
        Node->setHidden(!match);
        return match;
    }
    bool any = false;
    for (int i = 0; i < Node->childCount(); ++i)
        any = DirectPass(Node->child(i), Text) || any;
    Node->setHidden(!any);
    return any;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    std::vector<QuarvoPtr<TY_Quarvo>> leaves;
    TQuarvoCxTreeList list;
    list.AddColumn(QStringLiteral("Parameter"), -1);
    for (int g = 0; g < 200; ++g) {
        QTreeWidgetItem* group =
            list.AddTreeNode(nullptr, QStringLiteral("Group %1").arg(g), 0, 0, -1, nullptr);
        for (int s = 0; s < 10; ++s) {
            QTreeWidgetItem* sub =
                list.AddTreeNode(group, QStringLiteral("Sub %1").arg(s), 0, 0, -1, nullptr);
            for (int l = 0; l < 10; ++l) {
                leaves.push_back(TY_Quarvo::CreateRoot(TYTreeListBench_Leaf::QClass));
                list.AddTreeNode(sub, QStringLiteral("Parameter %1-%2-%3").arg(g).arg(s).arg(l), 0, 0, -1,
                                 leaves.back().get());
            }
        }
    }
    // Matches one leaf in ten, so most sub-groups stay and a few go.
    const QString text = QStringLiteral("-3-7");
    const double twoStep = BestMs([&] {
        list.SetVisibleNodes(text, TYTreeListBench_Leaf::QClass, {0});
        list.RemoveUselessParents();
    });
    const double direct = BestMs([&] {
        QTreeWidgetItem* root = list.invisibleRootItem();
        for (int i = 0; i < root->childCount(); ++i)
            DirectPass(root->child(i), text);
    });
    std::printf("Filtering a tree of %zu leaves, best of 5:\n", leaves.size());
    std::printf("  SetVisibleNodes + RemoveUselessParents %9.2f ms\n", twoStep);
    std::printf("  one recursive pass                     %9.2f ms  (ratio %.1f)\n", direct,
                twoStep / direct);
    return 0;
}
