// The bridges between persistent objects and the tree and list controls. The
// model (TY_Quarvo's TreeViewUI_... and ListViewUI_... operations) talks only
// to these interfaces; the user-interface framework implements them on its
// controls. Nodes and items are handles owned by the control, each carrying
// the object it shows.
#pragma once

#include "core/TY_QuarvoTypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class TY_Object;
class TY_Quarvo;

class TYE_CustomTreeViewHandler {
public:
    virtual ~TYE_CustomTreeViewHandler() = default;

    // Changes are bracketed; the calls come in pairs.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Children added to one parent between these calls may join the view
    // together, when the batch ends or before a call that needs them there:
    // one insertion the view hears of instead of one per node. The calls
    // come in pairs; by default each node joins at once.
    virtual void BeginAddBatch() {}
    virtual void EndAddBatch() {}
    // Removes every node.
    virtual void Clear() = 0;
    // A new node carrying Object: in front of SiblingNode when one is given,
    // else the last child of ParentNode, else the last root node. The image
    // index is its normal and selected image; HasChildren shows the expand
    // button.
    virtual TQuarvoViewNode Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren,
                                qint32 StateIndex, qint32 ImageIndex, const QString& DetailText,
                                const QString& Caption, TQuarvoViewNode SiblingNode) = 0;
    // Removes the node with its subtree.
    virtual void Delete(TQuarvoViewNode Node) = 0;
    virtual void DeleteChildren(TQuarvoViewNode Node) = 0;
    virtual int ChildCount(TQuarvoViewNode Node) = 0;
    virtual void Expand(TQuarvoViewNode Node, bool Recurse) = 0;
    virtual void Collapse(TQuarvoViewNode Node, bool Recurse) = 0;
    virtual void Select(TQuarvoViewNode Node, bool Value) = 0;
    // The object of the selected node when it is of that class or a
    // descendant, else null.
    virtual TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) = 0;
    virtual bool IsSelected(TQuarvoViewNode Node) = 0;
    virtual bool IsExpanded(TQuarvoViewNode Node) = 0;
    virtual void SetCaption(TQuarvoViewNode Node, const QString& Text) = 0;
    // The node carries another object.
    virtual void SetNodeData(TQuarvoViewNode Node, TY_Quarvo* Object) = 0;
    virtual void SetImageIndex(TQuarvoViewNode Node, qint32 Index) = 0;
    virtual void SetHasChildren(TQuarvoViewNode Node, bool Value) = 0;
    // Moves the node and its subtree relative to Destination.
    virtual void MoveTo(TQuarvoViewNode Node, TQuarvoViewNode Destination, TQuarvoNodeAttachMode Mode) = 0;
    // Asks every node's object again for its caption or detail text.
    virtual void RefreshNodeNames() = 0;
    virtual void RefreshDetailTexts() = 0;

    // Whether the control shows a node's detail text. One that does not is
    // handed an empty text, so that no object computes details nobody sees
    // (an object node's details may cost a database read).
    virtual bool ShowsDetailText() const { return true; }

    // Operations that not every control supports; the base does nothing.
    virtual void SetDetailText(TQuarvoViewNode Node, const QString& Text)
    {
        Q_UNUSED(Node);
        Q_UNUSED(Text);
    }
    virtual void SetStateIndex(TQuarvoViewNode Node, qint32 Index)
    {
        Q_UNUSED(Node);
        Q_UNUSED(Index);
    }
    virtual qint32 GetStateIndex(TQuarvoViewNode Node)
    {
        Q_UNUSED(Node);
        return -1;
    }
    virtual void AsTopItem(TQuarvoViewNode Node) { Q_UNUSED(Node); }
    virtual QPoint ScreenPosition(TQuarvoViewNode Node)
    {
        Q_UNUSED(Node);
        return QPoint(0, 0);
    }
};

class TYE_CustomListViewHandler {
public:
    virtual ~TYE_CustomListViewHandler() = default;

    virtual int GetItemsCount() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // A new item carrying Object (a child object or a property value) at
    // InsertIndex, or at the end for -1.
    virtual TQuarvoViewNode Add(TY_Object* Object, int InsertIndex, qint32 ImageIndex,
                                const QString& DetailText, const QString& Caption) = 0;
    // Fills the further columns of the item.
    virtual void AddSubItems(TQuarvoViewNode Item, const QStringList& Texts) = 0;
    virtual void SetImageIndex(TQuarvoViewNode Item, qint32 Index) = 0;
    virtual qint32 GetImageIndex(TQuarvoViewNode Item) = 0;
    virtual void Clear() = 0;
    virtual bool IsSelected(TQuarvoViewNode Item) = 0;
    virtual void Select(TQuarvoViewNode Item, bool Value) = 0;
    // Appends the objects of all selected items, in item order.
    virtual void GetSelectedClasses(QList<TY_Object*>& List) = 0;
    virtual bool IsVisible(TQuarvoViewNode Item) = 0;
    // Inside one update bracket: detaches every listed item from its object
    // and deletes it.
    virtual void DeleteItems(const QList<TQuarvoViewNode>& Items) = 0;
    virtual void UnSelectAll() = 0;
    // Appends the positions of the selected items in order; false when none
    // is selected or DestinationIndex is the position of a selected item.
    virtual bool GetMovedItems(int DestinationIndex, QList<int>& MoveList) = 0;
    // Selects as many items as MoveList holds, from DestinationIndex on, and
    // scrolls the first of them into view.
    virtual void SelectMovedItems(int DestinationIndex, const QList<int>& MoveList) = 0;
    // Items of the description list form: one per line, the line's object
    // becoming the item's data.
    virtual void AddDescItem(const QString& Text, TY_Quarvo* Object) = 0;
    virtual void AddDescItems(const TQuarvoTextList& Lines) = 0;
    virtual void AsTopItem(TQuarvoViewNode Item) = 0;
};
