// The view handlers on the program's own tree and list views: model objects
// show themselves through them without touching a widget. A node or item
// handle is the QTreeWidgetItem; the object it shows is in Qt::UserRole.
#pragma once

#include "core/TY_ViewHandlers.h"

class QTreeWidget;
class QTreeWidgetItem;
class TY_Object;

// The object an item shows (not owned), and setting it.
TY_Object* QuarvoItemObject(const QTreeWidgetItem* Item);
void SetQuarvoItemObject(QTreeWidgetItem* Item, TY_Object* Object);
// Makes Item the current and selected item as a click without modifier
// keys would. Qt's plain setCurrentItem reads the keyboard's modifiers, so
// a programmatic selection made while Ctrl is held would deselect the item.
void SelectCurrentItem(QTreeWidget* View, QTreeWidgetItem* Item);
// The state index of a tree node: 0 no check box, 1 checked, 2 unchecked,
// 3 checked and disabled, 4 unchecked and disabled.
inline constexpr int QuarvoStateRole = Qt::UserRole + 1;

class TYE_ComCtrlTreeViewHandler final : public TYE_CustomTreeViewHandler {
public:
    explicit TYE_ComCtrlTreeViewHandler(QTreeWidget* View) : FUITreeView(View) {}

    void BeginUpdate() override;
    void EndUpdate() override;
    void BeginAddBatch() override;
    void EndAddBatch() override;
    void Clear() override;
    TQuarvoViewNode Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren, qint32 StateIndex,
                        qint32 ImageIndex, const QString& DetailText, const QString& Caption,
                        TQuarvoViewNode SiblingNode) override;
    void Delete(TQuarvoViewNode Node) override;
    void DeleteChildren(TQuarvoViewNode Node) override;
    int ChildCount(TQuarvoViewNode Node) override;
    void Expand(TQuarvoViewNode Node, bool Recurse) override;
    void Collapse(TQuarvoViewNode Node, bool Recurse) override;
    void Select(TQuarvoViewNode Node, bool Value) override;
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) override;
    bool IsSelected(TQuarvoViewNode Node) override;
    bool IsExpanded(TQuarvoViewNode Node) override;
    void SetCaption(TQuarvoViewNode Node, const QString& Text) override;
    void SetNodeData(TQuarvoViewNode Node, TY_Quarvo* Object) override;
    void SetImageIndex(TQuarvoViewNode Node, qint32 Index) override;
    void SetHasChildren(TQuarvoViewNode Node, bool Value) override;
    void MoveTo(TQuarvoViewNode Node, TQuarvoViewNode Destination, TQuarvoNodeAttachMode Mode) override;
    void RefreshNodeNames() override;
    void RefreshDetailTexts() override;
    // The tree shows captions and images only: no node is asked its details.
    bool ShowsDetailText() const override { return false; }
    void SetStateIndex(TQuarvoViewNode Node, qint32 Index) override;
    qint32 GetStateIndex(TQuarvoViewNode Node) override;
    void AsTopItem(TQuarvoViewNode Node) override;
    QPoint ScreenPosition(TQuarvoViewNode Node) override;

    QTreeWidget* TreeView() const { return FUITreeView; }
    // Whether the view shows check states (has a state image list).
    bool HasStateImages = false;

private:
    // The children of the batch not yet in the view join their parent.
    void JoinPendingChildren();

    QTreeWidget* FUITreeView;  // not owned
    int FUpdateCount = 0;
    int FAddBatchCount = 0;
    QTreeWidgetItem* FPendingParent = nullptr;
    QList<QTreeWidgetItem*> FPendingChildren;
};

class TYE_ComCtrlListViewHandler final : public TYE_CustomListViewHandler {
public:
    explicit TYE_ComCtrlListViewHandler(QTreeWidget* View) : FUIListView(View) {}

    int GetItemsCount() override;
    void BeginUpdate() override;
    void EndUpdate() override;
    TQuarvoViewNode Add(TY_Object* Object, int InsertIndex, qint32 ImageIndex, const QString& DetailText,
                        const QString& Caption) override;
    // The first text is the first sub-item; a second, when not empty, the next.
    void AddSubItems(TQuarvoViewNode Item, const QStringList& Texts) override;
    void SetImageIndex(TQuarvoViewNode Item, qint32 Index) override;
    qint32 GetImageIndex(TQuarvoViewNode Item) override;
    void Clear() override;
    bool IsSelected(TQuarvoViewNode Item) override;
    void Select(TQuarvoViewNode Item, bool Value) override;
    void GetSelectedClasses(QList<TY_Object*>& List) override;
    bool IsVisible(TQuarvoViewNode Item) override;
    void DeleteItems(const QList<TQuarvoViewNode>& Items) override;
    void UnSelectAll() override;
    bool GetMovedItems(int DestinationIndex, QList<int>& MoveList) override;
    void SelectMovedItems(int DestinationIndex, const QList<int>& MoveList) override;
    // A line "name   [descriptor]": the name as caption, the descriptor as the
    // first sub-item.
    void AddDescItem(const QString& Text, TY_Quarvo* Object) override;
    void AddDescItems(const TQuarvoTextList& Lines) override;
    void AsTopItem(TQuarvoViewNode Item) override;

    // The same with name and descriptor apart.
    QTreeWidgetItem* AddDescItem(const QString& Name, const QString& Descriptor, TY_Object* Object);

    QTreeWidget* ListView() const { return FUIListView; }

private:
    QTreeWidget* FUIListView;  // not owned
    int FUpdateCount = 0;
};

// Splits a descriptor line: the descriptor is the bracketed text at its end,
// the name the trimmed text before the last "[".
void SplitDescLine(const QString& Line, QString& Name, QString& Descriptor);
