// The tree-view and list-view bridges of TY_Quarvo: each object remembers its
// handler and its node or item, builds its child nodes, refreshes captions and
// images, and carries out the list view's commands on the collection.
#include "core/EQuarvoError.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ViewHandlers.h"

#include <algorithm>

namespace {

// Runs Body between BeginUpdate and EndUpdate; the bracket is closed also
// when Body fails, so that a control never stays frozen.
template <class Handler, class Body>
void InUpdate(Handler* handler, Body&& body)
{
    // Stands outside the try, so EndUpdate is not called for a BeginUpdate that itself failed.
    handler->BeginUpdate();
    try {
        body();
    } catch (...) {
        handler->EndUpdate();
        throw;
    }
    handler->EndUpdate();
}

}  // namespace

// ---- Tree view -----------------------------------------------------------------------------

TQuarvoViewNode TY_Quarvo::TreeViewUI_AddClass(TYE_CustomTreeViewHandler* TreeViewHandler,
                                               TQuarvoViewNode ParentNode, TQuarvoViewNode SiblingNode)
{
    if (!TreeViewHandler) return nullptr;
    // Handler and node are kept as a pair, and the other tree methods reach the view through it.
    // An object holds one pair only, so adding it again makes the new node the remembered one.
    FTreeViewHandler = TreeViewHandler;
    // Details are fetched only when the view shows them; otherwise an empty text is passed.
    FTreeNodeUI = TreeViewHandler->Add(
        this, ParentNode, GetTreeViewUI_NodeHasChildren(), StateIndex, GetImageIndex(),
        TreeViewHandler->ShowsDetailText() ? GetDetails() : QString(), GetUserClassName(), SiblingNode);
    return FTreeNodeUI;
}

// Adds the single node of this object and none for its items, unlike TreeViewUI_AddRootClassTree.
void TY_Quarvo::TreeViewUI_AddRootClassNode(TYE_CustomTreeViewHandler* TreeViewHandler)
{
    if (!TreeViewHandler) return;
    FTreeViewHandler = TreeViewHandler;
    InUpdate(TreeViewHandler, [&] { TreeViewUI_AddClass(TreeViewHandler, nullptr, nullptr); });
}

TY_Quarvo* TY_Quarvo::TreeViewUI_AddRootClassTree(TYE_CustomTreeViewHandler* TreeViewHandler)
{
    if (!TreeViewHandler) return nullptr;
    FTreeViewHandler = TreeViewHandler;
    InUpdate(TreeViewHandler, [&] {
        // Must come before the child nodes: it sets FTreeNodeUI, under which they are hung, and
        // without it TreeViewUI_CreateChildNodes finds no connection and returns.
        TreeViewUI_AddClass(TreeViewHandler, nullptr, nullptr);
        TreeViewUI_CreateChildNodes();
    });
    return TreeViewUI_DefaultClass();
}

// Adds nodes for the whole branch, as it and TreeViewUI_AddChildClass call each other level by
// level. Items with a SortID of 0 or less get no node, and their descendants are not reached
// either.
void TY_Quarvo::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    std::vector<TY_Quarvo*> shown;
    for (TY_Object* o : FItems)
        if (TY_Quarvo* child = AsQuarvo(o); child && child->SortID > 0) shown.push_back(child);
    // Sorts a separate list of pointers, so FItems keeps its order; equal numbers stay in list
    // order. Items A, B, C and D with SortID 2, 0, 1 and 2 are shown as C, A, D.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TY_Quarvo* a, const TY_Quarvo* b) { return a->SortID < b->SortID; });
    for (TY_Quarvo* child : shown)
        TreeViewUI_AddChildClass(child);
}

void TY_Quarvo::TreeViewUI_AddChildClass(TY_Quarvo* ChildClass)
{
    if (!ChildClass || !TreeViewUI_HasConnection()) return;
    ChildClass->TreeViewUI_AddClass(FTreeViewHandler, FTreeNodeUI, nullptr);
    ChildClass->TreeViewUI_CreateChildNodes();
}

// Adds one node without its descendants. Handler and parent node come from ViewParent when it is
// given, so an object may be shown under another object than the one that holds it.
void TY_Quarvo::TreeViewUI_AddChildNode(TY_Quarvo* ChildClass, TY_Quarvo* ViewParent)
{
    TY_Quarvo* under = ViewParent ? ViewParent : this;
    if (!ChildClass || !under->TreeViewUI_HasConnection()) return;
    ChildClass->TreeViewUI_AddClass(under->FTreeViewHandler, under->FTreeNodeUI, nullptr);
}

void TY_Quarvo::TreeViewUI_InsertChildNode(TY_Quarvo* SiblingObject, TY_Quarvo* ChildClass)
{
    if (!ChildClass || !TreeViewUI_HasConnection()) return;
    // A sibling that has no node is passed on as null, as if none had been named.
    TQuarvoViewNode sibling =
        SiblingObject && SiblingObject->TreeViewUI_HasConnection() ? SiblingObject->FTreeNodeUI : nullptr;
    ChildClass->TreeViewUI_AddClass(FTreeViewHandler, FTreeNodeUI, sibling);
}

void TY_Quarvo::TreeViewUI_AddChildNodes(TY_Quarvo* ViewParent)
{
    TY_Quarvo* under = ViewParent ? ViewParent : this;
    if (!under->TreeViewUI_HasConnection()) return;
    InUpdate(under->FTreeViewHandler, [&] {
        // Works on a copy, so the loop stays valid if FItems changes while nodes are added. Order
        // is that of the list, and SortID is not looked at, unlike in TreeViewUI_CreateChildNodes.
        const std::vector<TY_Object*> items = FItems;
        for (TY_Object* o : items)
            if (TY_Quarvo* child = AsQuarvo(o)) TreeViewUI_AddChildNode(child, ViewParent);
    });
}

namespace {

// Forgets the nodes of the descendants that lie in the given tree: their
// nodes are about to be deleted, and a handle kept would reach a freed node.
void ClearDescendantNodesOf(TY_Quarvo* obj, TYE_CustomTreeViewHandler* handler)
{
    for (TY_Object* o : obj->Items())
        if (TY_Quarvo* child = AsQuarvo(o)) {
            // A child in this tree forgets its own node and those of its whole branch in one call.
            // A child that is not in it may still have descendants that are, shown through a
            // ViewParent, so the search goes on below it.
            if (child->TreeViewUI_Handler() == handler)
                child->TreeViewUI_ClearConnection();
            else
                ClearDescendantNodesOf(child, handler);
        }
}

}  // namespace

void TY_Quarvo::TreeViewUI_RefreshChildNodes(bool WithExpand)
{
    if (!TreeViewUI_HasConnection()) return;
    InUpdate(FTreeViewHandler, [&] {
        // The order matters: handles are forgotten before their nodes are deleted, and new nodes
        // are built only after that, or the fresh handles would be lost. The node of this object
        // stays, so its own connection remains valid. Expanding comes last, when there are
        // children to show.
        ClearDescendantNodesOf(this, FTreeViewHandler);
        FTreeViewHandler->DeleteChildren(FTreeNodeUI);
        TreeViewUI_CreateChildNodes();
        if (WithExpand) TreeViewUI_ExpandNode(false);
    });
}

void TY_Quarvo::TreeViewUI_RebuildParentClass(quint16 ID)
{
    // Takes the nearest ancestor of the class and does nothing when there is none. All nodes below
    // that ancestor are replaced, so a node handle read earlier from that branch must not be used
    // afterwards.
    if (TY_Quarvo* ancestor = GetParentClass(ID)) ancestor->TreeViewUI_RefreshChildNodes(true);
}

void TY_Quarvo::TreeViewUI_RemoveChildNode(TY_Quarvo* ChildClass)
{
    if (!ChildClass) return;
    // The node was added with a reference to its object, so it goes first and the object is freed
    // after it. A child without a node is freed all the same.
    if (ChildClass->TreeViewUI_HasConnection()) ChildClass->FTreeViewHandler->Delete(ChildClass->FTreeNodeUI);
    FreeI(ChildClass);
}

// Frees the child objects and not just their nodes; FreeAll also runs when no tree is connected.
void TY_Quarvo::TreeViewUI_RemoveChildNodes()
{
    if (TreeViewUI_HasConnection()) {
        TreeViewUI_ClearChildsConnection();
        FTreeViewHandler->DeleteChildren(FTreeNodeUI);
        // Marks the node as having children although it has just lost them, so that the view can
        // still offer to open it.
        FTreeViewHandler->SetHasChildren(FTreeNodeUI, true);
    }
    FreeAll();
}

void TY_Quarvo::TreeViewUI_DeleteChildNodes()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->DeleteChildren(FTreeNodeUI);
}

void TY_Quarvo::TreeViewUI_RemoveClass()
{
    if (!TreeViewUI_HasConnection()) return;
    // Delete needs the handle, so the connection is cleared after it. The object itself stays in
    // its collection.
    FTreeViewHandler->Delete(FTreeNodeUI);
    TreeViewUI_ClearConnection();
}

// Forgets the handles of this object and of everything below it, through
// TreeViewUI_ClearChildsConnection. The view is not touched: deleting the nodes is left to the
// caller.
void TY_Quarvo::TreeViewUI_ClearConnection()
{
    FTreeViewHandler = nullptr;
    FTreeNodeUI = nullptr;
    TreeViewUI_ClearChildsConnection();
}

void TY_Quarvo::TreeViewUI_ClearChildsConnection()
{
    for (TY_Object* o : FItems)
        if (TY_Quarvo* child = AsQuarvo(o)) child->TreeViewUI_ClearConnection();
}

void TY_Quarvo::TreeViewUI_RefreshNodeName()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->SetCaption(FTreeNodeUI, GetUserClassName());
}

void TY_Quarvo::TreeViewUI_RefreshImage()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->SetImageIndex(FTreeNodeUI, GetImageIndex());
}

void TY_Quarvo::TreeViewUI_RefreshDetailText()
{
    if (TreeViewUI_HasConnection() && FTreeViewHandler->ShowsDetailText())
        FTreeViewHandler->SetDetailText(FTreeNodeUI, GetDetails());
}

void TY_Quarvo::TreeViewUI_RefreshNodeNames()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->RefreshNodeNames();
}

void TY_Quarvo::TreeViewUI_RefreshDetailTexts()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->RefreshDetailTexts();
}

void TY_Quarvo::TreeViewUI_BeginUpdate()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->BeginUpdate();
}

void TY_Quarvo::TreeViewUI_EndUpdate()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->EndUpdate();
}

void TY_Quarvo::TreeViewUI_SelectNode()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->Select(FTreeNodeUI, true);
}

void TY_Quarvo::TreeViewUI_ReSelectNode()
{
    if (!TreeViewUI_HasConnection()) return;
    // Taking the selection away first makes the handler see a new selection even when the node was
    // already selected.
    FTreeViewHandler->Select(FTreeNodeUI, false);
    FTreeViewHandler->Select(FTreeNodeUI, true);
}

bool TY_Quarvo::TreeViewUI_NodeIsSelected() const
{
    return TreeViewUI_HasConnection() && FTreeViewHandler->IsSelected(FTreeNodeUI);
}

bool TY_Quarvo::TreeViewUI_NodeIsExpanded() const
{
    return TreeViewUI_HasConnection() && FTreeViewHandler->IsExpanded(FTreeNodeUI);
}

void TY_Quarvo::TreeViewUI_ExpandNode(bool Recurse)
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->Expand(FTreeNodeUI, Recurse);
}

void TY_Quarvo::TreeViewUI_CollapseNode(bool Recurse)
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->Collapse(FTreeNodeUI, Recurse);
}

void TY_Quarvo::TreeViewUI_AsTopItem()
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->AsTopItem(FTreeNodeUI);
}

void TY_Quarvo::TreeViewUI_SetStateIndex(qint32 Idx)
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->SetStateIndex(FTreeNodeUI, Idx);
}

void TY_Quarvo::TreeViewUI_SetHasChildren(bool Value)
{
    if (TreeViewUI_HasConnection()) FTreeViewHandler->SetHasChildren(FTreeNodeUI, Value);
}

void TY_Quarvo::TreeViewUI_GetStateIndexes()
{
    // A StateIndex of -1 is left alone and not read from the view. The walk goes on through the
    // items even when this object has no node.
    if (StateIndex != -1 && TreeViewUI_HasConnection())
        StateIndex = FTreeViewHandler->GetStateIndex(FTreeNodeUI);
    for (TY_Object* o : FItems)
        if (TY_Quarvo* child = AsQuarvo(o)) child->TreeViewUI_GetStateIndexes();
}

int TY_Quarvo::TreeViewUI_ChildCount() const
{
    // 0 means either no child nodes or no connection.
    return TreeViewUI_HasConnection() ? FTreeViewHandler->ChildCount(FTreeNodeUI) : 0;
}

// What is tested is whether a node exists, not whether it is on the screen. The search starts with
// this object and climbs to the nearest ancestor that has one.
TY_Quarvo* TY_Quarvo::TreeViewUI_FindVisibleClass()
{
    for (TY_Quarvo* p = this; p; p = p->ParentQuarvo)
        if (p->TreeViewUI_HasConnection()) return p;
    return nullptr;
}

// Asks about the selection of the whole tree, not about the node of this object.
bool TY_Quarvo::TreeViewUI_SelectedObjectClass(const TY_ClassInfo& ObjectClass) const
{
    return TreeViewUI_HasConnection() && FTreeViewHandler->SelectedObjectClass(ObjectClass) != nullptr;
}

void TY_Quarvo::TreeViewUI_MoveTo(TY_Quarvo* Destination, TQuarvoNodeAttachMode Mode)
{
    if (!TreeViewUI_HasConnection() || !Destination || !Destination->TreeViewUI_HasConnection()) return;
    // Moves the node only; the collections and ParentQuarvo stay as they are. The call goes to the
    // handler of this object, so the destination node has to belong to the same tree.
    FTreeViewHandler->MoveTo(FTreeNodeUI, Destination->FTreeNodeUI, Mode);
}

QPoint TY_Quarvo::TreeViewUI_ScreenPosition() const
{
    // The point (0, 0) is also the answer when there is no node.
    return TreeViewUI_HasConnection() ? FTreeViewHandler->ScreenPosition(FTreeNodeUI) : QPoint(0, 0);
}

// ---- List view ------------------------------------------------------------------------------

void TY_Quarvo::ListViewUI_ClearConnection()
{
    FListViewHandler = nullptr;
    FListItemUI = nullptr;
}

TQuarvoViewNode TY_Quarvo::ListViewUI_AddListItem(TYE_CustomListViewHandler* ListViewHandler, int InsertIndex)
{
    // The caller decides the row; -1 is what the methods here pass when the item goes to the end.
    if (!ListViewHandler) return nullptr;
    FListViewHandler = ListViewHandler;
    FListItemUI = ListViewHandler->Add(this, InsertIndex, GetImageIndex(), GetDetails(), GetUserClassName());
    return FListItemUI;
}

namespace {

// The list is about to be cleared: items of this list that keep their handle
// would reach a freed item.
void ForgetListItemsOf(TY_Quarvo* collection, TYE_CustomListViewHandler* handler)
{
    // Items connected to another list keep their handles. Only direct items are visited, not their
    // descendants.
    for (TY_Object* o : collection->Items())
        if (TY_Quarvo* child = AsQuarvo(o); child && child->ListViewUI_Handler() == handler)
            child->ListViewUI_ClearConnection();
}

}  // namespace

void TY_Quarvo::ListViewUI_Build(TYE_CustomListViewHandler* ListViewHandler)
{
    if (!ListViewHandler) return;
    // The collection keeps the handler but gets no row of its own. The commands further down
    // therefore test FListViewHandler and not ListViewUI_HasConnection.
    FListViewHandler = ListViewHandler;
    InUpdate(ListViewHandler, [&] {
        ForgetListItemsOf(this, ListViewHandler);
        ListViewHandler->Clear();
        // The collector only borrows: freeing it never frees the items.
        QuarvoPtr<TY_Quarvo> collector = CreateRoot(TY_Quarvo::QClass);
        // The rows come from what ListViewUI_AddClasses puts into the collector and not straight
        // from FItems, so changing that method changes what the list shows.
        ListViewUI_AddClasses(collector.get());
        for (TY_Object* o : collector->Items()) {
            // An entry that is no TY_Quarvo is taken to be a property and shown by its text. It
            // has nowhere to keep a handle, so its row is added directly.
            if (TY_Quarvo* item = AsQuarvo(o))
                item->ListViewUI_AddListItem(ListViewHandler, -1);
            else
                ListViewHandler->Add(o, -1, -1, QString(), static_cast<TY_Property*>(o)->AsString());
        }
    });
}

void TY_Quarvo::ListViewUI_BuildDesc(TYE_CustomListViewHandler* ListViewHandler, quint8 PropID,
                                     const QString& SearchString)
{
    if (!ListViewHandler) return;
    FListViewHandler = ListViewHandler;
    InUpdate(ListViewHandler, [&] {
        ForgetListItemsOf(this, ListViewHandler);
        ListViewHandler->Clear();
        const std::vector<TY_Object*> items = FItems;
        for (TY_Object* o : items) {
            TY_Quarvo* child = AsQuarvo(o);
            if (!child) continue;
            const QString value = child->GetPVString(PropID);
            // An empty search text keeps every child; otherwise the property text must contain it
            // in any case, so "GRI" keeps "Grid". SortID plays no part here, unlike in
            // ListViewUI_AddClasses.
            if (!SearchString.isEmpty() && !value.contains(SearchString, Qt::CaseInsensitive)) continue;
            TQuarvoViewNode item = child->ListViewUI_AddListItem(ListViewHandler, -1);
            ListViewHandler->AddSubItems(item, {value});
        }
    });
}

void TY_Quarvo::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    if (!ListViewClasses) return;
    // Items with a SortID of 0 or less stay out of the list, the same rule as for the tree nodes.
    for (TY_Object* o : FItems)
        if (TY_Quarvo* child = AsQuarvo(o); child && child->SortID > 0)
            ListViewClasses->AddToCollector(child);
}

QString TY_Quarvo::ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses)
{
    // The list is left as it is; only the resource text is returned.
    Q_UNUSED(NewClasses);
    return GetResString(1084);
}

void TY_Quarvo::ListViewUI_SetImageIndex(qint32 Idx)
{
    if (ListViewUI_HasConnection()) FListViewHandler->SetImageIndex(FListItemUI, Idx);
}

qint32 TY_Quarvo::ListViewUI_GetImageIndex() const
{
    // 0 is returned without a row too, so it does not prove that the row uses image 0.
    return ListViewUI_HasConnection() ? FListViewHandler->GetImageIndex(FListItemUI) : 0;
}

bool TY_Quarvo::ListViewUI_ItemIsSelected() const
{
    return ListViewUI_HasConnection() && FListViewHandler->IsSelected(FListItemUI);
}

void TY_Quarvo::ListViewUI_SelectItem(bool Value)
{
    if (ListViewUI_HasConnection()) FListViewHandler->Select(FListItemUI, Value);
}

bool TY_Quarvo::ListViewUI_ItemIsVisible() const
{
    return ListViewUI_HasConnection() && FListViewHandler->IsVisible(FListItemUI);
}

void TY_Quarvo::ListViewUI_AsTopItem()
{
    if (ListViewUI_HasConnection()) FListViewHandler->AsTopItem(FListItemUI);
}

// Moves the selected rows by changing the collection and building the list anew. False means that
// there is no handler or that GetMovedItems or ExchangeList declined, and then neither renumbering
// nor rebuilding takes place.
bool TY_Quarvo::ListViewUI_MoveItems(int DestinationIdx)
{
    TYE_CustomListViewHandler* handler = FListViewHandler;
    if (!handler) return false;
    QList<int> moveList;
    if (!handler->GetMovedItems(DestinationIdx, moveList)) return false;
    int movedIdx = 0;
    if (!ExchangeList(DestinationIdx, moveList, movedIdx)) return false;
    // Renumbering follows the exchange so that SortID matches the new order before the rows are
    // built. The selection comes last, because building clears the rows that carried it.
    SetSortIDsByOrder();
    ListViewUI_Build(handler);
    handler->SelectMovedItems(movedIdx, moveList);
    return true;
}

bool TY_Quarvo::ListViewUI_UpItems(int FirstSelectedIndex)
{
    // The first row cannot go higher, and -1 for no selection is caught here too. A first selected
    // row 3 gives destination 2.
    if (FirstSelectedIndex < 1) return false;
    return ListViewUI_MoveItems(FirstSelectedIndex - 1);
}

bool TY_Quarvo::ListViewUI_DownItems(int FirstUnselectedIndex)
{
    // -1 says that there is no unselected row to move past. Row 3 gives destination 4.
    if (FirstUnselectedIndex == -1) return false;
    return ListViewUI_MoveItems(FirstUnselectedIndex + 1);
}

bool TY_Quarvo::ListViewUI_DragItems(int DragDropDestinationIndex)
{
    if (DragDropDestinationIndex == -1) return false;
    return ListViewUI_MoveItems(DragDropDestinationIndex);
}

// InsertIndex is -1 or a position from 0 to Count(): with three items, 3 puts the new one at the
// end and 4 raises. For -1, ListViewUI_AddFirst decides between front and end. The new item is
// owned by the collection, and the pointer returned is only for use.
TY_Quarvo* TY_Quarvo::ListViewUI_AddItem(const TY_ClassInfo& Class, int InsertIndex,
                                         const TY_Quarvo* SourceInstance)
{
    TYE_CustomListViewHandler* handler = FListViewHandler;
    if (!handler) return nullptr;
    // Checked first, so that a bad index leaves no stray item at the end.
    if (InsertIndex != -1 && (InsertIndex < 0 || InsertIndex > Count()))
        throw EArgumentOutOfRange::Index(InsertIndex, Count() + 1);
    InitQuarvoClass(Class, 0);
    // InitQuarvoClass adds at the end, so the last item is the new one. It must be fetched before
    // anything is moved.
    TY_Quarvo* item = AsQuarvo(FItems.back());
    if (SourceInstance) item->AssignClass(SourceInstance);
    if (item->GetUserClassName().isEmpty()) item->SetUserClassName(QString());
    int listIndex = -1;
    if (InsertIndex != -1) {
        // Count() already includes the new item: with three items before and InsertIndex 1, this
        // moves position 3 to 1.
        MoveItem(Count() - 1, InsertIndex);
        listIndex = InsertIndex;
    } else if (ListViewUI_AddFirst()) {
        // The new item goes first and the former first item last.
        Exchange(0, Count() - 1);
        listIndex = 0;
    }
    SetSortIDsByOrder();
    // The row is added once position and numbers are final, and the hooks after it see an item
    // that is already in the collection and in the list.
    item->ListViewUI_AddListItem(handler, listIndex);
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    // Leaves the new item as the only selected one.
    handler->UnSelectAll();
    item->ListViewUI_SelectItem(true);
    return item;
}

TY_Quarvo* TY_Quarvo::ListViewUI_DuplicateItem(const TY_Quarvo* SourceClass, bool SelectDuplicatedItem)
{
    TYE_CustomListViewHandler* handler = FListViewHandler;
    if (!handler || !SourceClass) return nullptr;
    // Uses the class of the source object itself, so a derived source gives a copy of the same
    // derived class.
    InitQuarvoClass(SourceClass->ClassType(), 0);
    TY_Quarvo* item = AsQuarvo(FItems.back());
    item->AssignClass(SourceClass);
    if (ListViewUI_AddFirst()) {
        Exchange(0, Count() - 1);
        // The exchange moved another item too, so all numbers are set anew, whereas the other
        // branch changes only the new item.
        SetSortIDsByOrder();
        item->ListViewUI_AddListItem(handler, 0);
    } else {
        // Count() already includes the copy, so the fifth item gets 5. Set after AssignClass, so
        // that a number taken over from the source cannot remain.
        item->SortID = Count();
        item->ListViewUI_AddListItem(handler, -1);
    }
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    // Runs after the two hooks that ListViewUI_AddItem calls as well, so a handler of duplicates
    // finds their work done.
    item->AfterUserDuplicateCollectionItem(const_cast<TY_Quarvo*>(SourceClass));
    // Without this option the selection stays as the user had it.
    if (SelectDuplicatedItem) {
        handler->UnSelectAll();
        item->ListViewUI_SelectItem(true);
    }
    return item;
}

// One item that may not be deleted, or that is no TY_Quarvo, blocks the answer for the whole
// selection. An empty selection gives true.
bool TY_Quarvo::ListViewUI_EnableDeleteItems()
{
    if (!FListViewHandler) return false;
    QList<TY_Object*> selected;
    FListViewHandler->GetSelectedClasses(selected);
    for (TY_Object* o : selected) {
        TY_Quarvo* item = AsQuarvo(o);
        if (!item || !EnableDeleteCollectionItem(item)) return false;
    }
    return true;
}

bool TY_Quarvo::ListViewUI_DeleteItems()
{
    TYE_CustomListViewHandler* handler = FListViewHandler;
    if (!handler) return false;
    QList<TY_Object*> selected;
    handler->GetSelectedClasses(selected);
    // The row handles are collected here because each item forgets its own before the rows are
    // removed.
    QList<TQuarvoViewNode> listItems;
    // Holds only items that this method still has to free; those a hook has removed itself are not
    // entered.
    QList<TY_Quarvo*> toFree;
    quint16 deletedClassID = 0;
    int deleted = 0;
    // The view must lose the items of objects deleted, also when a hook
    // fails; its items still point at their objects, so the objects are
    // freed only after the view has let go of them.
    auto removeFromView = [&] {
        handler->DeleteItems(listItems);
        // Membership is asked again because a hook run for a later item may have taken this one
        // out in the meantime.
        for (TY_Quarvo* item : toFree)
            if (IndexOf(item) >= 0) FreeI(item);
        if (deleted > 0) SetSortIDsByOrder();
    };
    try {
        for (TY_Object* o : selected) {
            TY_Quarvo* item = AsQuarvo(o);
            if (!item) continue;
            QString message;
            // A refusal skips this item only, and the rest of the selection goes on. The user is
            // told only when the hook supplied a message.
            if (!CanDeleteCollectionItem(item, message)) {
                if (!message.isEmpty()) ShowMessageDlg(message, GetResString(1086), mtWarning);
                continue;
            }
            // Keeps the class number of the first item deleted, even if the others are of other
            // classes. It is read now because the object may be gone when
            // AfterDeleteCollectionItem needs it.
            if (deleted++ == 0) deletedClassID = item->ClassType().RegisteredID;
            // The handle must be read before ListViewUI_ClearConnection sets it to null.
            listItems.append(item->FListItemUI);
            item->TreeViewUI_ClearConnection();
            item->ListViewUI_ClearConnection();
            // An object shown here but held by another collection loses its row and is not freed.
            if (IndexOf(item) >= 0) {
                // The hook sets this to true when it has removed the item itself; freeing it here
                // as well would free it twice.
                bool itemRemoved = false;
                BeforeDeleteCollectionItem(item, itemRemoved);
                if (!itemRemoved) toFree.append(item);
            }
        }
    } catch (...) {
        removeFromView();
        throw;
    }
    removeFromView();
    // Reached only when no hook failed, and after the objects are freed, which is why it gets a
    // class number and not an item.
    if (deleted > 0) AfterDeleteCollectionItem(deletedClassID);
    return deleted > 0;
}

void TY_Quarvo::ListViewUI_ExportItems()
{
    if (!FListViewHandler) return;
    QList<TY_Object*> selected;
    FListViewHandler->GetSelectedClasses(selected);
    // Stands outside the try: if it fails, the closing hook does not run. Once it has succeeded,
    // the closing hook runs exactly once, also for an empty selection.
    BeforeExportQuarvoClass();
    try {
        for (TY_Object* o : selected)
            if (TY_Quarvo* item = AsQuarvo(o)) item->ExportQuarvoClass();
    } catch (...) {
        AfterExportQuarvoClass();
        throw;
    }
    AfterExportQuarvoClass();
}

// ---- Tab lists ---------------------------------------------------------------------------------

void TY_Quarvo::TabList_AddListItem(QStringList& List, const QString& ACaption, qint32 AImageIndex)
{
    // An entry is the image number, a tab and the caption. The number passes through quint16, so
    // -1 with "Name" becomes "65535", a tab and "Name".
    List.append(QString::number(quint16(AImageIndex)) + QLatin1Char('\t') + ACaption);
}

int TY_Quarvo::TabList_BuildList(TY_Quarvo* PropQuarvo, quint8 PropID, QString& Value,
                                 const QString& DataSource, QStringList* List,
                                 TSelectTableOptions SelectTableOptions, qint32 DefaultImageIndex)
{
    QStringList temporary;
    // The caller's list is extended and not cleared, so entries already in it take part in the
    // search and count in the index. Without a list the entries are built only for the search.
    QStringList& list = List ? *List : temporary;
    TabList_AddListItems(PropQuarvo, PropID, list);

    int index = -1;
    if (DataSource.isEmpty()) {
        // An empty DataSource chooses the first entry. If there are no entries, the index is still
        // 0 and Value becomes empty.
        index = 0;
    } else if (SelectTableOptions.testFlag(tselt_ByName)) {
        for (int i = 0; i < list.size() && index < 0; ++i) {
            // Compares the caption after the tab. Without a tab, indexOf gives -1 and mid(0) takes
            // the whole entry. A name that is not found leaves the index at -1, and nothing is
            // added.
            const qsizetype tab = list[i].indexOf(QLatin1Char('\t'));
            if (list[i].mid(tab + 1) == DataSource) index = i;
        }
    } else {
        for (int i = 0; i < list.size() && index < 0; ++i) {
            // Compares the text in the first pair of brackets: "5", a tab and "Orders [ORD]" match
            // the DataSource "ORD". A missing bracket makes close -1, so the entry is passed over.
            const qsizetype open = list[i].indexOf(QLatin1Char('['));
            const qsizetype close = open < 0 ? -1 : list[i].indexOf(QLatin1Char(']'), open + 1);
            if (close > open && list[i].mid(open + 1, close - open - 1) == DataSource) index = i;
        }
        // An unknown source is added in brackets, so the current value stays in the list and can
        // be chosen. With three entries before, it becomes index 3.
        if (index < 0) {
            TabList_AddListItem(list, QLatin1Char('[') + DataSource + QLatin1Char(']'), DefaultImageIndex);
            index = int(list.size()) - 1;
        }
    }
    // The range test covers both -1 for not found and index 0 of an empty list.
    Value = index >= 0 && index < list.size() ? list[index] : QString();
    return index;
}
