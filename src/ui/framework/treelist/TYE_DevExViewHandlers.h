// The view handlers on the tree list (subsystem 20's compare views and the
// tree list's own list role). They work as the handlers of the plain tree
// and list views, with three differences the stored behaviour keeps: a
// sibling given to Add is ignored (nodes are appended), GetMovedItems
// reports nothing to move, and GetStateIndex gives -1.
#pragma once

#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

// Puts two final classes in front of the plain handlers, one for trees and one for lists, so that
// a QTreeWidget can be driven through the two custom view-handler interfaces. Each class builds an
// FBase on the widget it is given and hands calls on to it, arguments unchanged except for the
// tree's sibling node. Neither class has state of its own: the nodes a caller gets from Add come
// from FBase and go back to it in later calls. BeginUpdate and EndUpdate are passed on one for
// one, so pairing them is left to the caller.
class TYE_DevExTreeViewHandler final : public TYE_CustomTreeViewHandler {
public:
    // The view goes straight to FBase and is not kept here, so this class cannot reach the widget
    // except through FBase.
    explicit TYE_DevExTreeViewHandler(QTreeWidget* View) : FBase(View) {}

    void BeginUpdate() override { FBase.BeginUpdate(); }
    void EndUpdate() override { FBase.EndUpdate(); }
    void Clear() override { FBase.Clear(); }
    // SiblingNode is replaced by a default-constructed node on the way to FBase, so naming a
    // sibling or none gives the same call there.
    TQuarvoViewNode Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren, qint32 StateIndex,
                        qint32 ImageIndex, const QString& DetailText, const QString& Caption,
                        TQuarvoViewNode SiblingNode) override;
    void Delete(TQuarvoViewNode Node) override { FBase.Delete(Node); }
    void DeleteChildren(TQuarvoViewNode Node) override { FBase.DeleteChildren(Node); }
    int ChildCount(TQuarvoViewNode Node) override { return FBase.ChildCount(Node); }
    void Expand(TQuarvoViewNode Node, bool Recurse) override { FBase.Expand(Node, Recurse); }
    void Collapse(TQuarvoViewNode Node, bool Recurse) override { FBase.Collapse(Node, Recurse); }
    void Select(TQuarvoViewNode Node, bool Value) override { FBase.Select(Node, Value); }
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) override
    {
        return FBase.SelectedObjectClass(Class);
    }
    bool IsSelected(TQuarvoViewNode Node) override { return FBase.IsSelected(Node); }
    bool IsExpanded(TQuarvoViewNode Node) override { return FBase.IsExpanded(Node); }
    void SetCaption(TQuarvoViewNode Node, const QString& Text) override { FBase.SetCaption(Node, Text); }
    void SetNodeData(TQuarvoViewNode Node, TY_Quarvo* Object) override { FBase.SetNodeData(Node, Object); }
    void SetImageIndex(TQuarvoViewNode Node, qint32 Index) override { FBase.SetImageIndex(Node, Index); }
    void SetHasChildren(TQuarvoViewNode Node, bool Value) override { FBase.SetHasChildren(Node, Value); }
    void MoveTo(TQuarvoViewNode Node, TQuarvoViewNode Destination, TQuarvoNodeAttachMode Mode) override
    {
        FBase.MoveTo(Node, Destination, Mode);
    }
    void RefreshNodeNames() override { FBase.RefreshNodeNames(); }
    void RefreshDetailTexts() override { FBase.RefreshDetailTexts(); }
    void SetStateIndex(TQuarvoViewNode Node, qint32 Index) override { FBase.SetStateIndex(Node, Index); }
    // The node is not looked at. SetStateIndex still reaches FBase, so after SetStateIndex(Node,
    // 3) this gives -1, not 3; a caller that needs the index must remember it.
    qint32 GetStateIndex(TQuarvoViewNode) override { return -1; }
    void AsTopItem(TQuarvoViewNode Node) override { FBase.AsTopItem(Node); }
    QPoint ScreenPosition(TQuarvoViewNode Node) override { return FBase.ScreenPosition(Node); }

private:
    // Held as a member rather than inherited from, so a call that FBase makes on itself does not
    // come back to the overrides above.
    TYE_ComCtrlTreeViewHandler FBase;
};

// The list counterpart, built the same way around its own FBase; it answers GetMovedItems itself
// and forwards the rest.
class TYE_DevExListViewHandler final : public TYE_CustomListViewHandler {
public:
    explicit TYE_DevExListViewHandler(QTreeWidget* View) : FBase(View) {}

    int GetItemsCount() override { return FBase.GetItemsCount(); }
    void BeginUpdate() override { FBase.BeginUpdate(); }
    void EndUpdate() override { FBase.EndUpdate(); }
    // Unlike the tree's Add, the wanted position is kept: InsertIndex reaches FBase as given.
    TQuarvoViewNode Add(TY_Object* Object, int InsertIndex, qint32 ImageIndex, const QString& DetailText,
                        const QString& Caption) override
    {
        return FBase.Add(Object, InsertIndex, ImageIndex, DetailText, Caption);
    }
    void AddSubItems(TQuarvoViewNode Item, const QStringList& Texts) override
    {
        FBase.AddSubItems(Item, Texts);
    }
    void SetImageIndex(TQuarvoViewNode Item, qint32 Index) override { FBase.SetImageIndex(Item, Index); }
    qint32 GetImageIndex(TQuarvoViewNode Item) override { return FBase.GetImageIndex(Item); }
    void Clear() override { FBase.Clear(); }
    bool IsSelected(TQuarvoViewNode Item) override { return FBase.IsSelected(Item); }
    void Select(TQuarvoViewNode Item, bool Value) override { FBase.Select(Item, Value); }
    void GetSelectedClasses(QList<TY_Object*>& List) override { FBase.GetSelectedClasses(List); }
    bool IsVisible(TQuarvoViewNode Item) override { return FBase.IsVisible(Item); }
    void DeleteItems(const QList<TQuarvoViewNode>& Items) override { FBase.DeleteItems(Items); }
    void UnSelectAll() override { FBase.UnSelectAll(); }
    // Neither argument is used and the list is not cleared: a list holding 2 and 5 comes back with
    // 2 and 5. The returned false is the answer, not an empty list.
    bool GetMovedItems(int, QList<int>&) override { return false; }
    // Still forwarded although GetMovedItems yields no list, so a caller with a move list of its
    // own gets FBase's selection.
    void SelectMovedItems(int DestinationIndex, const QList<int>& MoveList) override
    {
        FBase.SelectMovedItems(DestinationIndex, MoveList);
    }
    void AddDescItem(const QString& Text, TY_Quarvo* Object) override { FBase.AddDescItem(Text, Object); }
    void AddDescItems(const TQuarvoTextList& Lines) override { FBase.AddDescItems(Lines); }
    void AsTopItem(TQuarvoViewNode Item) override { FBase.AsTopItem(Item); }

private:
    TYE_ComCtrlListViewHandler FBase;
};
