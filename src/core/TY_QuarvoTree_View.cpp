// The persistent tree shown in a tree view.
#include "core/TY_QuarvoTree.h"
#include "core/TY_ViewHandlers.h"

namespace {

// Each call handles one level. The view node just created becomes the parent for the node's own
// children, which gives depth-first order.
void AddNodes(const TYClass_QuarvoTreeNodes* List, TQuarvoViewNode ParentViewNode,
              TYE_CustomTreeViewHandler& Handler, bool TreeNodeClassData)
{
    if (!List) return;
    for (int i = 0; i < List->NodeCount(); ++i) {
        TYClass_QuarvoTreeNode* node = List->Node(i);
        if (!node) continue;
        const TQuarvoViewNode viewNode = node->TreeViewUI_AddClass(&Handler, ParentViewNode, nullptr);
        // Data() is a void pointer, so this cast is valid only when it was stored as a TY_Quarvo
        // pointer.
        Handler.SetNodeData(viewNode, TreeNodeClassData ? node : static_cast<TY_Quarvo*>(node->Data()));
        AddNodes(node->Items(), viewNode, Handler, TreeNodeClassData);
    }
}

}  // namespace

void TYClass_QuarvoTree::ItemsToTreeView(TYE_CustomTreeViewHandler* TreeViewHandler, bool TreeNodeClassData)
{
    // Stored before the null check, so a call with null forgets the earlier handler.
    FItemsTreeViewHandler = TreeViewHandler;
    if (!TreeViewHandler) return;
    // Stands outside the try block: if BeginUpdate itself throws, no EndUpdate follows.
    TreeViewHandler->BeginUpdate();
    try {
        TreeViewHandler->Clear();
        AddNodes(Items(), nullptr, *TreeViewHandler, TreeNodeClassData);
    } catch (...) {
        TreeViewHandler->EndUpdate();
        throw;
    }
    TreeViewHandler->EndUpdate();
}
