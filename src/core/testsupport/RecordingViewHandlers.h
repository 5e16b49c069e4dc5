// Tree and list view handlers for tests: they keep their nodes and items like
// a control would, and record every call as one line of text, so that a test
// can demand exactly the calls an operation makes. A call on a node or item
// that was deleted is a test failure (a model that kept a stale handle).
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ViewHandlers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

// Each call first writes its line to Calls and then changes the kept nodes, so the line shows the
// caption as it was before the call. Handles are plain Node pointers: Live turns a handle into a
// node, null into null, and a deleted node into a test failure plus null, after which the call
// changes nothing on that node. IsSelected and IsExpanded write no line, so queries of these two
// do not disturb the expected list.
class RecordingTreeHandler : public TYE_CustomTreeViewHandler {
public:
    struct Node {
        TY_Quarvo* Object = nullptr;
        Node* Parent = nullptr;
        // Not owned; FAll owns every node. The order is the view order that ChildCaptions returns.
        std::vector<Node*> Children;
        QString Caption;
        QString Detail;
        qint32 Image = -1;
        qint32 State = -1;
        // The value the caller passed, kept apart from Children: a node can say true here while
        // Children is still empty.
        bool HasChildren = false;
        bool Selected = false;
        bool Expanded = false;
        // Set to false instead of freeing the node, so that a later use of the handle can be
        // recognised and reported with its caption.
        bool Alive = true;
    };

    QStringList Calls;
    // Zero when every BeginUpdate has had its EndUpdate; above zero while an update is open, below
    // zero after an EndUpdate too many.
    int OpenUpdates = 0;
    std::vector<Node*> Roots;

    // A bare cast without the check in Live, so a test can look into a deleted node without
    // causing a failure.
    static Node* N(TQuarvoViewNode node) { return static_cast<Node*>(node); }
    // The caption of a node for the call lines; "root" for none.
    QString Name(TQuarvoViewNode node)
    {
        // Goes through Live, so building a call line already reports a deleted node, which then
        // appears as "root".
        Node* n = Live(node);
        return n ? n->Caption : QStringLiteral("root");
    }
    // Captions of the children of a node (of the roots for null), in order.
    QStringList ChildCaptions(TQuarvoViewNode node)
    {
        QStringList names;
        for (Node* c : node ? N(node)->Children : Roots)
            names << c->Caption;
        return names;
    }

    void BeginUpdate() override
    {
        Calls << QStringLiteral("BeginUpdate");
        ++OpenUpdates;
    }
    void EndUpdate() override
    {
        Calls << QStringLiteral("EndUpdate");
        --OpenUpdates;
    }
    void Clear() override
    {
        Calls << QStringLiteral("Clear");
        // Marks the nodes at every depth, as FAll is flat. They stay allocated, and only Roots is
        // emptied.
        for (auto& n : FAll)
            n->Alive = false;
        Roots.clear();
    }
    TQuarvoViewNode Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren, qint32 StateIndex,
                        qint32 ImageIndex, const QString& DetailText, const QString& Caption,
                        TQuarvoViewNode SiblingNode) override
    {
        // Adding B before A at the top level gives "Add B under root before A"; without a sibling
        // the last part is empty.
        Calls << QStringLiteral("Add %1 under %2%3")
                     .arg(Caption, Name(ParentNode),
                          SiblingNode ? QStringLiteral(" before ") + Name(SiblingNode) : QString());
        auto node = std::make_unique<Node>();
        Node* n = node.get();
        // The node moves into FAll, which owns it from here on; n stays valid when FAll grows,
        // because only the unique_ptr moves and not the node.
        FAll.push_back(std::move(node));
        n->Object = Object;
        // A null parent makes a root. A deleted parent is reported and the node then becomes a
        // root as well, so a live node never has a dead parent.
        n->Parent = Live(ParentNode);
        n->Caption = Caption;
        n->Detail = DetailText;
        n->Image = ImageIndex;
        n->State = StateIndex;
        n->HasChildren = HasChildren;
        std::vector<Node*>& siblings = n->Parent ? n->Parent->Children : Roots;
        auto at = siblings.end();
        // The new node goes directly before the sibling. With no sibling, or one that is not in
        // this parent's list, the position is the end and the node is appended.
        if (Node* s = Live(SiblingNode)) at = std::find(siblings.begin(), siblings.end(), s);
        siblings.insert(at, n);
        return n;
    }
    void Delete(TQuarvoViewNode Node) override
    {
        Calls << QStringLiteral("Delete %1").arg(Name(Node));
        // The parameter Node hides the struct of the same name in these methods, which is why the
        // local is declared with auto.
        if (auto* n = Live(Node)) Unlink(n);
    }
    void DeleteChildren(TQuarvoViewNode Node) override
    {
        Calls << QStringLiteral("DeleteChildren %1").arg(Name(Node));
        if (auto* n = Live(Node)) {
            // Kill is used and not Unlink, because Unlink would erase from the very list this loop
            // runs over; the list is emptied in one step afterwards.
            for (auto* c : n->Children)
                Kill(c);
            n->Children.clear();
        }
    }
    int ChildCount(TQuarvoViewNode Node) override
    {
        Calls << QStringLiteral("ChildCount %1").arg(Name(Node));
        auto* n = Live(Node);
        // Null gives 0 even when there are roots, unlike ChildCaptions, which takes null as the
        // roots.
        return n ? int(n->Children.size()) : 0;
    }
    void Expand(TQuarvoViewNode Node, bool Recurse) override
    {
        Calls << QStringLiteral("Expand %1%2")
                     .arg(Name(Node), Recurse ? QStringLiteral(" recursive") : QString());
        // Recurse appears only in the call line; the flag changes on this one node and not on its
        // children.
        if (auto* n = Live(Node)) n->Expanded = true;
    }
    void Collapse(TQuarvoViewNode Node, bool Recurse) override
    {
        Calls << QStringLiteral("Collapse %1%2")
                     .arg(Name(Node), Recurse ? QStringLiteral(" recursive") : QString());
        if (auto* n = Live(Node)) n->Expanded = false;
    }
    void Select(TQuarvoViewNode Node, bool Value) override
    {
        Calls << QStringLiteral("Select %1 %2")
                     .arg(Name(Node), Value ? QStringLiteral("on") : QStringLiteral("off"));
        if (auto* n = Live(Node)) n->Selected = Value;
    }
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) override
    {
        Calls << QStringLiteral("SelectedObjectClass %1").arg(QLatin1StringView(Class.Name));
        // Searches in the order the nodes were added, not in view order, so with several matches
        // the oldest node wins. Deleted nodes are still in FAll and may still have Selected set,
        // hence the test of Alive.
        for (auto& n : FAll)
            if (n->Alive && n->Selected && n->Object && n->Object->IsClassType(Class)) return n->Object;
        return nullptr;
    }
    bool IsSelected(TQuarvoViewNode Node) override
    {
        auto* n = Live(Node);
        return n && n->Selected;
    }
    bool IsExpanded(TQuarvoViewNode Node) override
    {
        auto* n = Live(Node);
        return n && n->Expanded;
    }
    void SetCaption(TQuarvoViewNode Node, const QString& Text) override
    {
        Calls << QStringLiteral("SetCaption %1 %2").arg(Name(Node), Text);
        if (auto* n = Live(Node)) n->Caption = Text;
    }
    void SetNodeData(TQuarvoViewNode Node, TY_Quarvo* Object) override
    {
        Calls << QStringLiteral("SetNodeData %1").arg(Name(Node));
        if (auto* n = Live(Node)) n->Object = Object;
    }
    void SetImageIndex(TQuarvoViewNode Node, qint32 Index) override
    {
        Calls << QStringLiteral("SetImageIndex %1 %2").arg(Name(Node)).arg(Index);
        if (auto* n = Live(Node)) n->Image = Index;
    }
    void SetHasChildren(TQuarvoViewNode Node, bool Value) override
    {
        Calls << QStringLiteral("SetHasChildren %1 %2").arg(Name(Node)).arg(Value);
        if (auto* n = Live(Node)) n->HasChildren = Value;
    }
    void MoveTo(TQuarvoViewNode Node, TQuarvoViewNode Destination, TQuarvoNodeAttachMode Mode) override
    {
        // Writes the call line only: parent and sibling lists stay as they were. Both handles are
        // still checked through Name.
        Calls << QStringLiteral("MoveTo %1 %2 %3").arg(Name(Node), Name(Destination)).arg(int(Mode));
    }
    void RefreshNodeNames() override { Calls << QStringLiteral("RefreshNodeNames"); }
    void RefreshDetailTexts() override { Calls << QStringLiteral("RefreshDetailTexts"); }
    void SetDetailText(TQuarvoViewNode Node, const QString& Text) override
    {
        Calls << QStringLiteral("SetDetailText %1 %2").arg(Name(Node), Text);
        if (auto* n = Live(Node)) n->Detail = Text;
    }
    void SetStateIndex(TQuarvoViewNode Node, qint32 Index) override
    {
        Calls << QStringLiteral("SetStateIndex %1 %2").arg(Name(Node)).arg(Index);
        if (auto* n = Live(Node)) n->State = Index;
    }
    qint32 GetStateIndex(TQuarvoViewNode Node) override
    {
        Calls << QStringLiteral("GetStateIndex %1").arg(Name(Node));
        auto* n = Live(Node);
        // -1 is also the State a Node starts with, so the result alone does not tell a null handle
        // from a node without a state.
        return n ? n->State : -1;
    }
    void AsTopItem(TQuarvoViewNode Node) override { Calls << QStringLiteral("AsTopItem %1").arg(Name(Node)); }
    QPoint ScreenPosition(TQuarvoViewNode Node) override
    {
        Calls << QStringLiteral("ScreenPosition %1").arg(Name(Node));
        // The same point for every node, so a test can expect a fixed value without a real
        // control.
        return QPoint(7, 9);
    }

private:
    Node* Live(TQuarvoViewNode node)
    {
        if (!node) return nullptr;
        Node* n = N(node);
        // ADD_FAILURE does not end the test, so the caller goes on and has to cope with the null
        // returned below.
        if (!n->Alive) ADD_FAILURE() << "a deleted node was used: " << n->Caption.toStdString();
        return n->Alive ? n : nullptr;
    }
    // Marks the whole subtree, so a handle to a grandchild of a deleted node is reported too.
    void Kill(Node* n)
    {
        n->Alive = false;
        for (auto* c : n->Children)
            Kill(c);
    }
    void Unlink(Node* n)
    {
        // The node is taken out of its parent's list, or out of Roots, before it is marked, so the
        // lists hold live nodes only.
        std::vector<Node*>& siblings = n->Parent ? n->Parent->Children : Roots;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), n), siblings.end());
        Kill(n);
    }
    // Grows until the handler is destroyed; this is what keeps stale handles readable in Live.
    std::vector<std::unique_ptr<Node>> FAll;
};

// Works like the tree handler, with Live guarding the handles, but over one flat list: Items holds
// the live items in view order and FAll owns these and the deleted ones. GetItemsCount,
// GetImageIndex, IsSelected and IsVisible write no call line.
class RecordingListHandler : public TYE_CustomListViewHandler {
public:
    struct Item {
        TY_Object* Object = nullptr;
        QString Caption;
        QString Detail;
        QStringList SubItems;
        qint32 Image = -1;
        bool Selected = false;
        bool Alive = true;
    };

    QStringList Calls;
    int OpenUpdates = 0;
    std::vector<Item*> Items;  // in view order

    static Item* I(TQuarvoViewNode item) { return static_cast<Item*>(item); }
    QString Name(TQuarvoViewNode item)
    {
        Item* i = Live(item);
        return i ? i->Caption : QStringLiteral("-");
    }
    QStringList Captions() const
    {
        QStringList names;
        for (Item* i : Items)
            names << i->Caption;
        return names;
    }
    // Selects the items at these view positions (a user's selection).
    void SelectPositions(std::initializer_list<int> positions)
    {
        for (Item* i : Items)
            i->Selected = false;
        for (int p : positions)
            Items[size_t(p)]->Selected = true;
    }

    int GetItemsCount() override { return int(Items.size()); }
    void BeginUpdate() override
    {
        Calls << QStringLiteral("BeginUpdate");
        ++OpenUpdates;
    }
    void EndUpdate() override
    {
        Calls << QStringLiteral("EndUpdate");
        --OpenUpdates;
    }
    TQuarvoViewNode Add(TY_Object* Object, int InsertIndex, qint32 ImageIndex, const QString& DetailText,
                        const QString& Caption) override
    {
        Calls << QStringLiteral("Add %1 at %2").arg(Caption).arg(InsertIndex);
        auto item = std::make_unique<Item>();
        Item* i = item.get();
        FAll.push_back(std::move(item));
        i->Object = Object;
        i->Caption = Caption;
        i->Detail = DetailText;
        i->Image = ImageIndex;
        // A negative index appends and one past the end is cut to the end: with three items, -1
        // and 9 both give 3, and 1 gives 1. The call line keeps the index as it was passed.
        const size_t at = InsertIndex < 0 ? Items.size() : std::min(size_t(InsertIndex), Items.size());
        Items.insert(Items.begin() + qsizetype(at), i);
        return i;
    }
    void AddSubItems(TQuarvoViewNode Item, const QStringList& Texts) override
    {
        Calls << QStringLiteral("AddSubItems %1 %2").arg(Name(Item), Texts.join(QLatin1Char('|')));
        // Appends, so the texts of several calls add up on the item.
        if (auto* i = Live(Item)) i->SubItems << Texts;
    }
    void SetImageIndex(TQuarvoViewNode Item, qint32 Index) override
    {
        Calls << QStringLiteral("SetImageIndex %1 %2").arg(Name(Item)).arg(Index);
        if (auto* i = Live(Item)) i->Image = Index;
    }
    qint32 GetImageIndex(TQuarvoViewNode Item) override
    {
        auto* i = Live(Item);
        return i ? i->Image : -1;
    }
    void Clear() override
    {
        Calls << QStringLiteral("Clear");
        for (Item* i : Items)
            i->Alive = false;
        Items.clear();
    }
    bool IsSelected(TQuarvoViewNode Item) override
    {
        auto* i = Live(Item);
        return i && i->Selected;
    }
    void Select(TQuarvoViewNode Item, bool Value) override
    {
        Calls << QStringLiteral("Select %1 %2")
                     .arg(Name(Item), Value ? QStringLiteral("on") : QStringLiteral("off"));
        if (auto* i = Live(Item)) i->Selected = Value;
    }
    void GetSelectedClasses(QList<TY_Object*>& List) override
    {
        Calls << QStringLiteral("GetSelectedClasses");
        // Appends in view order and leaves what List already holds. Alive needs no test, because
        // deleted items are no longer in Items.
        for (Item* i : Items)
            if (i->Selected) List.append(i->Object);
    }
    bool IsVisible(TQuarvoViewNode Item) override { return Live(Item) != nullptr; }
    void DeleteItems(const QList<TQuarvoViewNode>& List) override
    {
        QStringList names;
        // All names are collected before the first item is deleted, while the handles are still
        // live. A handle given twice is reported in the second loop, where its item is already
        // dead.
        for (TQuarvoViewNode n : List)
            names << Name(n);
        Calls << QStringLiteral("DeleteItems %1").arg(names.join(QLatin1Char(',')));
        for (TQuarvoViewNode n : List)
            if (auto* i = Live(n)) {
                i->Alive = false;
                Items.erase(std::remove(Items.begin(), Items.end(), i), Items.end());
            }
    }
    void UnSelectAll() override
    {
        Calls << QStringLiteral("UnSelectAll");
        for (Item* i : Items)
            i->Selected = false;
    }
    bool GetMovedItems(int DestinationIndex, QList<int>& MoveList) override
    {
        Calls << QStringLiteral("GetMovedItems %1").arg(DestinationIndex);
        for (size_t p = 0; p < Items.size(); ++p)
            if (Items[p]->Selected) MoveList.append(int(p));
        // False when nothing is selected or when the destination is itself among the moved items.
        // With positions 1 and 3 selected, destination 2 gives true and 3 gives false; MoveList is
        // filled in both cases.
        return !MoveList.isEmpty() && !MoveList.contains(DestinationIndex);
    }
    void SelectMovedItems(int DestinationIndex, const QList<int>& MoveList) override
    {
        // Records the number of moved items, not their positions, and leaves the selection as it
        // is.
        Calls << QStringLiteral("SelectMovedItems %1 %2").arg(DestinationIndex).arg(MoveList.size());
    }
    void AddDescItem(const QString& Text, TY_Quarvo* Object) override
    {
        Q_UNUSED(Object);
        Calls << QStringLiteral("AddDescItem %1").arg(Text);
    }
    void AddDescItems(const TQuarvoTextList& Lines) override
    {
        // Leaves one AddDescItem line per text and none of its own, so an empty list leaves no
        // trace in Calls.
        for (const TQuarvoTextItem& line : Lines)
            AddDescItem(line.Text, line.Object);
    }
    void AsTopItem(TQuarvoViewNode Item) override { Calls << QStringLiteral("AsTopItem %1").arg(Name(Item)); }

private:
    Item* Live(TQuarvoViewNode item)
    {
        if (!item) return nullptr;
        Item* i = I(item);
        if (!i->Alive) ADD_FAILURE() << "a deleted list item was used: " << i->Caption.toStdString();
        return i->Alive ? i : nullptr;
    }
    std::vector<std::unique_ptr<Item>> FAll;
};

// Records the message boxes instead of showing them; installed for its lifetime.
class RecordingDialogs : public IQuarvoDialogs {
public:
    QStringList Shown;  // "<caption>|<type>|<text>"
    // What the next box answers; questions confirm nothing unless told.
    int Answer = mrNone;
    // Buttons and default position of the latest box only; each box overwrites them, while Shown
    // keeps a line for every box.
    TQuarvoMsgDlgButtons LastButtons = 0;
    int LastDefaultPos = 0;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons Buttons, int DefaultButtonPos, qint32, int, int,
                          TEW_PosType) override
    {
        Shown << QStringLiteral("%1|%2|%3").arg(Caption).arg(int(DlgType)).arg(Text);
        LastButtons = Buttons;
        LastDefaultPos = DefaultButtonPos;
        // A box whose only button is OK returns mrOk whatever Answer holds; any other set of
        // buttons, even one that includes OK, returns Answer.
        return Buttons == MsgDlgButton(mbOK) ? mrOk : Answer;
    }

private:
    // As the last member it is constructed after the recording fields and destroyed before them,
    // so these are whole for as long as the installer exists.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};
