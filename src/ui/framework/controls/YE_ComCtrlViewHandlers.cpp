/*
 * Puts model objects into Qt tree widgets and keeps both sides linked: an item carries its
 * object's address, and an object still linked to that item is told to forget it before the item
 * is freed. The tree handler can collect new children in a pending batch, so calls that depend on
 * the tree's structure join the batch first, while calls that write one item's own data do not.
 * Both handlers count nested BeginUpdate and EndUpdate calls and switch painting only on the
 * outermost pair. The list handler uses top-level items as its rows and has no batch.
 */
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <utility>

namespace {

// Qt::UserRole itself holds the object and the next value is QuarvoStateRole, so this one must
// differ from both.
constexpr int ImageIndexRole = Qt::UserRole + 2;

// Checks nothing: a null handle stays null, which callers test for, and any other must be a live
// item.
QTreeWidgetItem* NodeOf(TQuarvoViewNode Node)
{
    return static_cast<QTreeWidgetItem*>(Node);
}

// The item of a tree node: the object it shows and its image index are
// fields, and the icon comes from the index when the view asks for it. Each
// role the item kept as data made its column's list grow by one entry of
// its own, so that a long list of nodes held twice the memory of its
// captions.
class TQuarvoNodeItem final : public QTreeWidgetItem {
public:
    // The fields answer for column 0 only, and only once set; captions and the state index come
    // from the base item. With image index 5 and no icon set by hand, the view gets icon 5 of the
    // image list; with -1 it gets an empty icon.
    QVariant data(int Column, int Role) const override
    {
        if (Column == 0) {
            if (Role == Qt::UserRole && FHasObject) return QVariant::fromValue(FObject);
            if (Role == ImageIndexRole && FHasImage) return FImage;
            if (Role == Qt::DecorationRole && FHasImage && !FOwnIcon)
                return FImage >= 0 ? QuarvoImages(qil_Properties).Icon(FImage) : QIcon();
        }
        return QTreeWidgetItem::data(Column, Role);
    }
    // Object and image index bypass the base item, which therefore cannot announce their change;
    // emitDataChanged does it, so the view repaints.
    void setData(int Column, int Role, const QVariant& Value) override
    {
        if (Column == 0 && Role == Qt::UserRole) {
            // A null object still arrives as a valid variant holding 0, so the flag turns true and
            // QuarvoItemObject reads back a null pointer.
            FHasObject = Value.isValid();
            FObject = Value.value<quintptr>();
            emitDataChanged();
            return;
        }
        if (Column == 0 && Role == ImageIndexRole) {
            FHasImage = Value.isValid();
            FImage = Value.toInt();
            emitDataChanged();
            return;
        }
        // An icon set by hand stands until the next image index.
        if (Column == 0 && Role == Qt::DecorationRole) FOwnIcon = true;
        QTreeWidgetItem::setData(Column, Role, Value);
    }
    // Drops an icon set by hand before storing the index, as data() prefers that icon while
    // FOwnIcon is true. The base setData is called directly because the override would set
    // FOwnIcon again.
    void SetImage(qint32 Index)
    {
        if (FOwnIcon) {
            FOwnIcon = false;
            QTreeWidgetItem::setData(0, Qt::DecorationRole, QVariant());
        }
        setData(0, ImageIndexRole, Index);
    }

private:
    quintptr FObject = 0;
    qint32 FImage = -1;
    bool FHasObject = false;
    bool FHasImage = false;
    bool FOwnIcon = false;
};

// Nodes made by the tree's Add look their icon up when drawn. Plain items, as the list handler
// creates them, keep the index in a role for GetImageIndex and receive the icon at once. A
// negative index is stored too, but empties the icon.
void SetItemImage(QTreeWidgetItem* Item, qint32 Index)
{
    if (auto* node = dynamic_cast<TQuarvoNodeItem*>(Item)) {
        node->SetImage(Index);
        return;
    }
    Item->setData(0, ImageIndexRole, Index);
    Item->setIcon(0, Index >= 0 ? QuarvoImages(qil_Properties).Icon(Index) : QIcon());
}

// Calls EndUpdate also when the step between raises.
template <class Handler>
class TUpdateBracket {
public:
    // Brackets may nest inside a caller's own BeginUpdate, since the handler counts. The handler
    // must outlive the bracket.
    explicit TUpdateBracket(Handler& H) : FHandler(H) { FHandler.BeginUpdate(); }
    ~TUpdateBracket() { FHandler.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    Handler& FHandler;
};

// Before a node goes, the object it shows forgets it: otherwise the object
// keeps a pointer to a freed item.
void ClearTreeConnection(QTreeWidgetItem* Item, const TYE_CustomTreeViewHandler* Handler)
{
    // The whole subtree is released here because deleting its root later frees the children too.
    for (int i = 0; i < Item->childCount(); ++i)
        ClearTreeConnection(Item->child(i), Handler);
    // Handler and node are both compared, so only a link to this very item is cut: an object now
    // linked to node B keeps that link when its old node A is cleared.
    TY_Quarvo* q = AsQuarvo(QuarvoItemObject(Item));
    if (q && q->TreeViewUI_Handler() == Handler && q->TreeViewUI_TreeNode() == Item)
        q->TreeViewUI_ClearConnection();
    SetQuarvoItemObject(Item, nullptr);
}

// Tests the object's list link, not its tree link, and looks at this row alone.
void ClearListConnection(QTreeWidgetItem* Item, const TYE_CustomListViewHandler* Handler)
{
    TY_Quarvo* q = AsQuarvo(QuarvoItemObject(Item));
    if (q && q->ListViewUI_Handler() == Handler && q->ListViewUI_ListItem() == Item)
        q->ListViewUI_ClearConnection();
    SetQuarvoItemObject(Item, nullptr);
}

// Qt keeps the expanded state in the view, so the item must already be in the tree for this to
// take effect. Without Recurse the children keep their own state.
void ExpandItem(QTreeWidgetItem* Item, bool Expand, bool Recurse)
{
    Item->setExpanded(Expand);
    if (Recurse)
        for (int i = 0; i < Item->childCount(); ++i)
            ExpandItem(Item->child(i), Expand, true);
}

// Climbs from Item to the top, so the cost is the depth, not the size of the subtree. An item
// counts as inside itself.
bool IsInSubtree(const QTreeWidgetItem* Item, const QTreeWidgetItem* Root)
{
    for (const QTreeWidgetItem* p = Item; p; p = p->parent())
        if (p == Root) return true;
    return false;
}

// A top-level item has a null parent() and must be taken through the view. Either way the caller
// then owns the item and has to insert or delete it.
QTreeWidgetItem* TakeItem(QTreeWidget* View, QTreeWidgetItem* Item)
{
    if (QTreeWidgetItem* parent = Item->parent()) return parent->takeChild(parent->indexOfChild(Item));
    return View->takeTopLevelItem(View->indexOfTopLevelItem(Item));
}

void InsertAt(QTreeWidget* View, QTreeWidgetItem* Parent, int Index, QTreeWidgetItem* Item)
{
    if (Parent)
        Parent->insertChild(Index, Item);
    else
        View->insertTopLevelItem(Index, Item);
}

int IndexIn(QTreeWidget* View, QTreeWidgetItem* Item)
{
    return Item->parent() ? Item->parent()->indexOfChild(Item) : View->indexOfTopLevelItem(Item);
}

}  // namespace

void SelectCurrentItem(QTreeWidget* View, QTreeWidgetItem* Item)
{
    if (!View || !Item) return;
    // A MultiSelection view keeps its other selected rows; other modes drop them first.
    const QItemSelectionModel::SelectionFlags command =
        View->selectionMode() == QAbstractItemView::MultiSelection ? QItemSelectionModel::Select
                                                                   : QItemSelectionModel::ClearAndSelect;
    View->setCurrentItem(Item, 0, command | QItemSelectionModel::Rows);
}

TY_Object* QuarvoItemObject(const QTreeWidgetItem* Item)
{
    // An item without an object gives an invalid variant, whose value is 0 and so a null pointer.
    return Item ? reinterpret_cast<TY_Object*>(Item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void SetQuarvoItemObject(QTreeWidgetItem* Item, TY_Object* Object)
{
    // The number must come from a TY_Object pointer because it is read back as one; a TY_Quarvo
    // pointer is converted at the call, before its address is stored.
    if (Item) Item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(Object)));
}

void SplitDescLine(const QString& Line, QString& Name, QString& Descriptor)
{
    Descriptor = ExtractEnclosed(Line, QLatin1Char('['), QLatin1Char(']'));
    Name = TextBeforeChar(Line, QLatin1Char('['), false).trimmed();
}

// ---- Tree --------------------------------------------------------------------------------

void TYE_ComCtrlTreeViewHandler::BeginUpdate()
{
    // Only the step from 0 to 1 stops painting. Two nested calls make the count 2, and painting
    // resumes when the second EndUpdate brings it back to 0.
    if (FUpdateCount++ == 0) FUITreeView->setUpdatesEnabled(false);
}

void TYE_ComCtrlTreeViewHandler::EndUpdate()
{
    // A surplus call at count 0 does nothing, so the count never goes negative.
    if (FUpdateCount > 0 && --FUpdateCount == 0) FUITreeView->setUpdatesEnabled(true);
}

void TYE_ComCtrlTreeViewHandler::BeginAddBatch()
{
    // Add collects while this count is above 0. The children wait for the outermost EndAddBatch or
    // for an earlier call that needs them in the tree.
    ++FAddBatchCount;
}

void TYE_ComCtrlTreeViewHandler::EndAddBatch()
{
    if (FAddBatchCount > 0 && --FAddBatchCount == 0) JoinPendingChildren();
}

void TYE_ComCtrlTreeViewHandler::JoinPendingChildren()
{
    if (FPendingChildren.isEmpty()) return;
    QTreeWidgetItem* parent = FPendingParent;
    // The members are emptied before addChildren, so a call back into this handler while the view
    // reacts finds nothing pending and cannot add the same items twice.
    const QList<QTreeWidgetItem*> children = std::exchange(FPendingChildren, {});
    FPendingParent = nullptr;
    parent->addChildren(children);
}

void TYE_ComCtrlTreeViewHandler::Clear()
{
    // Pending children are in no parent yet, so takeChildren would miss them and they would later
    // be joined to a freed parent.
    JoinPendingChildren();
    // As for the children of a node: out of the view first, then let go.
    const QList<QTreeWidgetItem*> items = FUITreeView->invisibleRootItem()->takeChildren();
    for (QTreeWidgetItem* item : items)
        ClearTreeConnection(item, this);
    qDeleteAll(items);
    FUITreeView->clear();
}

TQuarvoViewNode TYE_ComCtrlTreeViewHandler::Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode,
                                                bool HasChildren, qint32 StateIndex, qint32 ImageIndex,
                                                const QString& DetailText, const QString& Caption,
                                                TQuarvoViewNode SiblingNode)
{
    Q_UNUSED(DetailText);
    auto* item = new TQuarvoNodeItem;
    item->setText(0, Caption);
    SetQuarvoItemObject(item, Object);
    SetItemImage(item, ImageIndex);
    // Without state images nothing is stored, and GetStateIndex answers -1 until SetStateIndex is
    // called.
    if (HasStateImages) item->setData(0, QuarvoStateRole, StateIndex);
    // Everything set before the item joins the tree: a change afterwards
    // makes the view look for the item among all its shown rows.
    SetHasChildren(item, HasChildren);
    if (FAddBatchCount > 0 && !SiblingNode && ParentNode) {
        // The last child of the batch's parent: it joins with the others.
        if (FPendingParent != NodeOf(ParentNode)) JoinPendingChildren();
        // With A and B pending under X, adding C under A first joins A and B to X, then starts a
        // new list for A. The returned handle works at once, though its parent() is null until the
        // join.
        FPendingParent = NodeOf(ParentNode);
        FPendingChildren.append(item);
        return item;
    }
    // Earlier children go in first, so this item lands after them and the sibling's index is
    // counted with them present.
    JoinPendingChildren();
    // The new item takes the sibling's index and so stands directly before it: with the sibling at
    // 2, the item gets 2 and the sibling moves to 3.
    if (QTreeWidgetItem* sibling = NodeOf(SiblingNode)) {
        // The sibling decides the place; the parent is not used.
        InsertAt(FUITreeView, sibling->parent(), IndexIn(FUITreeView, sibling), item);
    } else if (QTreeWidgetItem* parent = NodeOf(ParentNode)) {
        parent->addChild(item);
    } else {
        FUITreeView->addTopLevelItem(item);
    }
    return item;
}

void TYE_ComCtrlTreeViewHandler::Delete(TQuarvoViewNode Node)
{
    // The node may itself be pending, and TakeItem finds only items that are in the tree.
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    if (!item) return;
    // Out of the view first: its subtree is let go without the view hearing
    // of each node.
    TakeItem(FUITreeView, item);
    // Must run before the delete, since it reads the children and their objects.
    ClearTreeConnection(item, this);
    delete item;
}

void TYE_ComCtrlTreeViewHandler::DeleteChildren(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    // A null node does not mean the top level here, unlike in ChildCount.
    if (!item) return;
    // Taken in one step, the view hears of one removal, not of one per
    // child; taken first, the children's objects are let go without the
    // view hearing of each (it would look for every one among its rows).
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    for (QTreeWidgetItem* child : children)
        ClearTreeConnection(child, this);
    qDeleteAll(children);
}

int TYE_ComCtrlTreeViewHandler::ChildCount(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    return item ? item->childCount() : FUITreeView->topLevelItemCount();
}

void TYE_ComCtrlTreeViewHandler::Expand(TQuarvoViewNode Node, bool Recurse)
{
    // A pending child has no view to hold its expanded state, and the recursion would not reach
    // it.
    JoinPendingChildren();
    TUpdateBracket bracket(*this);
    if (QTreeWidgetItem* item = NodeOf(Node)) ExpandItem(item, true, Recurse);
}

void TYE_ComCtrlTreeViewHandler::Collapse(TQuarvoViewNode Node, bool Recurse)
{
    JoinPendingChildren();
    TUpdateBracket bracket(*this);
    if (QTreeWidgetItem* item = NodeOf(Node)) ExpandItem(item, false, Recurse);
}

void TYE_ComCtrlTreeViewHandler::Select(TQuarvoViewNode Node, bool Value)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    if (!item) return;
    // Selecting also makes the node current, which SelectedObjectClass reads; deselecting leaves
    // the current item as it is.
    if (Value)
        SelectCurrentItem(FUITreeView, item);
    else
        item->setSelected(false);
}

TY_Quarvo* TYE_ComCtrlTreeViewHandler::SelectedObjectClass(const TY_ClassInfo& Class)
{
    JoinPendingChildren();
    // Goes by the current item, not the selection, so a deselected node can still answer.
    TY_Object* o = QuarvoItemObject(FUITreeView->currentItem());
    if (!o || !o->IsQuarvo()) return nullptr;
    auto* q = static_cast<TY_Quarvo*>(o);
    return q->IsClassType(Class) ? q : nullptr;
}

bool TYE_ComCtrlTreeViewHandler::IsSelected(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    return item && item->isSelected();
}

bool TYE_ComCtrlTreeViewHandler::IsExpanded(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    return item && item->isExpanded();
}

void TYE_ComCtrlTreeViewHandler::SetCaption(TQuarvoViewNode Node, const QString& Text)
{
    // Needs no join: the caption lives in the item, and a pending node carries it into the tree.
    if (QTreeWidgetItem* item = NodeOf(Node)) item->setText(0, Text);
}

void TYE_ComCtrlTreeViewHandler::SetNodeData(TQuarvoViewNode Node, TY_Quarvo* Object)
{
    // Changes the item's side of the link only; neither the former nor the new object is told.
    SetQuarvoItemObject(NodeOf(Node), Object);
}

void TYE_ComCtrlTreeViewHandler::SetImageIndex(TQuarvoViewNode Node, qint32 Index)
{
    if (QTreeWidgetItem* item = NodeOf(Node)) SetItemImage(item, Index);
}

void TYE_ComCtrlTreeViewHandler::SetHasChildren(TQuarvoViewNode Node, bool Value)
{
    // False still leaves the marker on a node that has children. True shows it before any child is
    // added.
    if (QTreeWidgetItem* item = NodeOf(Node))
        item->setChildIndicatorPolicy(Value ? QTreeWidgetItem::ShowIndicator
                                            : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TYE_ComCtrlTreeViewHandler::MoveTo(TQuarvoViewNode Node, TQuarvoViewNode Destination,
                                        TQuarvoNodeAttachMode Mode)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    QTreeWidgetItem* dest = NodeOf(Destination);
    // A node cannot move below itself; the view would lose the subtree.
    if (!item || !dest || IsInSubtree(dest, item)) return;
    // Both states are lost when the item leaves the view, so they are read now and restored once
    // it is back in.
    const bool expanded = item->isExpanded();
    const bool current = FUITreeView->currentItem() == item;
    TakeItem(FUITreeView, item);
    switch (Mode) {
    case gnaAddChild: dest->addChild(item); break;
    case gnaAddChildFirst: dest->insertChild(0, item); break;
    case gnaAdd:
        // The count is taken after the item has left, so it is the end position: moving A out of
        // A, B, C leaves 2 siblings, and A goes in at 2.
        InsertAt(FUITreeView, dest->parent(),
                 dest->parent() ? dest->parent()->childCount() : FUITreeView->topLevelItemCount(), item);
        break;
    case gnaAddFirst: InsertAt(FUITreeView, dest->parent(), 0, item); break;
    // Places the item before dest, with the index read after the removal: in A, B, C, moving A to
    // C finds C at 1, which gives B, A, C.
    default: InsertAt(FUITreeView, dest->parent(), IndexIn(FUITreeView, dest), item); break;
    }
    item->setExpanded(expanded);
    if (current) SelectCurrentItem(FUITreeView, item);
}

void TYE_ComCtrlTreeViewHandler::RefreshNodeNames()
{
    JoinPendingChildren();
    for (QTreeWidgetItemIterator it(FUITreeView); *it; ++it) {
        TY_Object* o = QuarvoItemObject(*it);
        if (o && o->IsQuarvo()) static_cast<TY_Quarvo*>(o)->TreeViewUI_RefreshNodeName();
    }
}

void TYE_ComCtrlTreeViewHandler::RefreshDetailTexts()
{
    JoinPendingChildren();
    // ShowsDetailText returns false in this class, so no object is asked.
    if (!ShowsDetailText()) return;
    for (QTreeWidgetItemIterator it(FUITreeView); *it; ++it) {
        TY_Object* o = QuarvoItemObject(*it);
        if (o && o->IsQuarvo()) static_cast<TY_Quarvo*>(o)->TreeViewUI_RefreshDetailText();
    }
}

void TYE_ComCtrlTreeViewHandler::SetStateIndex(TQuarvoViewNode Node, qint32 Index)
{
    if (QTreeWidgetItem* item = NodeOf(Node)) item->setData(0, QuarvoStateRole, Index);
}

qint32 TYE_ComCtrlTreeViewHandler::GetStateIndex(TQuarvoViewNode Node)
{
    QTreeWidgetItem* item = NodeOf(Node);
    if (!item) return -1;
    const QVariant v = item->data(0, QuarvoStateRole);
    // -1 means that no index was stored, unlike 0, which is a node without a check box.
    return v.isValid() ? v.toInt() : -1;
}

void TYE_ComCtrlTreeViewHandler::AsTopItem(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    if (QTreeWidgetItem* item = NodeOf(Node))
        FUITreeView->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

QPoint TYE_ComCtrlTreeViewHandler::ScreenPosition(TQuarvoViewNode Node)
{
    JoinPendingChildren();
    QTreeWidgetItem* item = NodeOf(Node);
    if (!item) return QPoint(0, 0);
    // visualItemRect is relative to the viewport, not the widget, so the viewport must do the
    // mapping.
    return FUITreeView->viewport()->mapToGlobal(FUITreeView->visualItemRect(item).bottomRight());
}

// ---- List --------------------------------------------------------------------------------

int TYE_ComCtrlListViewHandler::GetItemsCount()
{
    return FUIListView->topLevelItemCount();
}

void TYE_ComCtrlListViewHandler::BeginUpdate()
{
    if (FUpdateCount++ == 0) FUIListView->setUpdatesEnabled(false);
}

void TYE_ComCtrlListViewHandler::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0) FUIListView->setUpdatesEnabled(true);
}

TQuarvoViewNode TYE_ComCtrlListViewHandler::Add(TY_Object* Object, int InsertIndex, qint32 ImageIndex,
                                                const QString& DetailText, const QString& Caption)
{
    Q_UNUSED(DetailText);
    auto* item = new QTreeWidgetItem;
    item->setText(0, Caption);
    SetQuarvoItemObject(item, Object);
    SetItemImage(item, ImageIndex);
    // With 3 rows, an index from 0 to 3 is inserted at that place, while -1 or 4 goes to the end.
    if (InsertIndex < 0 || InsertIndex > FUIListView->topLevelItemCount())
        FUIListView->addTopLevelItem(item);
    else
        FUIListView->insertTopLevelItem(InsertIndex, item);
    return item;
}

void TYE_ComCtrlListViewHandler::AddSubItems(TQuarvoViewNode Item, const QStringList& Texts)
{
    QTreeWidgetItem* item = NodeOf(Item);
    if (!item || Texts.isEmpty()) return;
    // The first text is written even when empty; an empty second one leaves column 2 as it was,
    // and later texts are ignored.
    item->setText(1, Texts[0]);
    if (Texts.size() > 1 && !Texts[1].isEmpty()) item->setText(2, Texts[1]);
}

void TYE_ComCtrlListViewHandler::SetImageIndex(TQuarvoViewNode Item, qint32 Index)
{
    if (QTreeWidgetItem* item = NodeOf(Item)) SetItemImage(item, Index);
}

qint32 TYE_ComCtrlListViewHandler::GetImageIndex(TQuarvoViewNode Item)
{
    QTreeWidgetItem* item = NodeOf(Item);
    if (!item) return -1;
    const QVariant v = item->data(0, ImageIndexRole);
    // An item from AddDescItem has no index stored and also gives -1.
    return v.isValid() ? v.toInt() : -1;
}

void TYE_ComCtrlListViewHandler::Clear()
{
    // Objects are released while their rows still exist, since clear frees the items.
    for (int i = 0; i < FUIListView->topLevelItemCount(); ++i)
        ClearListConnection(FUIListView->topLevelItem(i), this);
    FUIListView->clear();
}

bool TYE_ComCtrlListViewHandler::IsSelected(TQuarvoViewNode Item)
{
    QTreeWidgetItem* item = NodeOf(Item);
    return item && item->isSelected();
}

void TYE_ComCtrlListViewHandler::Select(TQuarvoViewNode Item, bool Value)
{
    if (QTreeWidgetItem* item = NodeOf(Item)) item->setSelected(Value);
}

void TYE_ComCtrlListViewHandler::GetSelectedClasses(QList<TY_Object*>& List)
{
    for (int i = 0; i < FUIListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FUIListView->topLevelItem(i);
        // Adds to what List already holds, in row order; a selected row without an object adds a
        // null pointer.
        if (item->isSelected()) List.append(QuarvoItemObject(item));
    }
}

bool TYE_ComCtrlListViewHandler::IsVisible(TQuarvoViewNode Item)
{
    Q_UNUSED(Item);
    return true;
}

void TYE_ComCtrlListViewHandler::DeleteItems(const QList<TQuarvoViewNode>& Items)
{
    TUpdateBracket bracket(*this);
    // First every item forgets its object, then the items go: no item keeps
    // pointing at an object while others are deleted.
    for (TQuarvoViewNode node : Items)
        if (QTreeWidgetItem* item = NodeOf(node)) ClearListConnection(item, this);
    // Each handle may occur only once in Items, since a second delete would hit a freed item.
    // Deleting also takes the item out of its view.
    for (TQuarvoViewNode node : Items)
        delete NodeOf(node);
}

void TYE_ComCtrlListViewHandler::UnSelectAll()
{
    FUIListView->clearSelection();
    // clearSelection leaves the current row in place, so it is dropped separately.
    if (QItemSelectionModel* model = FUIListView->selectionModel()) model->clearCurrentIndex();
}

bool TYE_ComCtrlListViewHandler::GetMovedItems(int DestinationIndex, QList<int>& MoveList)
{
    for (int i = 0; i < FUIListView->topLevelItemCount(); ++i) {
        if (!FUIListView->topLevelItem(i)->isSelected()) continue;
        // A selected row as destination counts as no move. Rows 1 and 3 with destination 2 give 1,
        // 3 and true; with destination 3 the list already holds 1 when false comes back, so
        // callers must go by the result.
        if (i == DestinationIndex) return false;
        MoveList.append(i);
    }
    return !MoveList.isEmpty();
}

void TYE_ComCtrlListViewHandler::SelectMovedItems(int DestinationIndex, const QList<int>& MoveList)
{
    FUIListView->clearSelection();
    // The moved rows are expected side by side from DestinationIndex on, and only the length of
    // MoveList counts: destination 4 with 3 entries selects rows 4, 5 and 6. Rows past the end
    // give null and are skipped.
    for (int i = 0; i < MoveList.size(); ++i)
        if (QTreeWidgetItem* item = FUIListView->topLevelItem(DestinationIndex + i)) item->setSelected(true);
    if (QTreeWidgetItem* first = FUIListView->topLevelItem(DestinationIndex))
        FUIListView->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

QTreeWidgetItem* TYE_ComCtrlListViewHandler::AddDescItem(const QString& Name, const QString& Descriptor,
                                                         TY_Object* Object)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, Name);
    item->setText(1, Descriptor);
    SetQuarvoItemObject(item, Object);
    FUIListView->addTopLevelItem(item);
    return item;
}

void TYE_ComCtrlListViewHandler::AddDescItem(const QString& Text, TY_Quarvo* Object)
{
    QString name, descriptor;
    SplitDescLine(Text, name, descriptor);
    AddDescItem(name, descriptor, Object);
}

void TYE_ComCtrlListViewHandler::AddDescItems(const TQuarvoTextList& Lines)
{
    // Holds painting back until all lines are in, so the view does not repaint for each one.
    TUpdateBracket bracket(*this);
    for (const TQuarvoTextItem& line : Lines)
        AddDescItem(line.Text, line.Object);
}

void TYE_ComCtrlListViewHandler::AsTopItem(TQuarvoViewNode Item)
{
    if (QTreeWidgetItem* item = NodeOf(Item))
        FUIListView->scrollToItem(item, QAbstractItemView::PositionAtTop);
}
