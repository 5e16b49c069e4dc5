// The program's tree view: model objects show themselves through its handler,
// nodes may carry the program's check states (the state index in
// QuarvoStateRole, drawn by the view's delegate), and it offers the searches
// and paths the windows use.
#pragma once

#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QTreeWidget>

#include <functional>
#include <memory>

class QLineEdit;
struct TY_ClassInfo;
class TY_Quarvo;

enum TQuarvoTraverseTreeOption : quint8 { ytto_TraverseDown = 1, ytto_TraverseUp = 2 };
using TQuarvoTraverseTreeOptions = quint8;

enum TQuarvoSearchOption : quint8 {
    yso_SearchChildsOnly = 1,
    yso_ClassType = 2,
    yso_ClassData = 4,
    yso_Descriptor = 8,
};
using TQuarvoSearchOptions = quint8;

class TQuarvoTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TQuarvoTreeView(QWidget* Parent = nullptr);
    ~TQuarvoTreeView() override;

    TYE_ComCtrlTreeViewHandler* TreeViewHandler() const { return FTreeViewHandler.get(); }

    // Check boxes (state images) on or off.
    bool StateImages() const { return FTreeViewHandler->HasStateImages; }
    void SetStateImages(bool Value);
    TQuarvoTraverseTreeOptions AutoTraverse = ytto_TraverseDown;
    bool AllowUncheckDisabled = false;
    std::function<void(QTreeWidgetItem*)> OnToggleNodeState;
    QTreeWidgetItem* LastHintNode = nullptr;

    static int StateIndex(const QTreeWidgetItem* Node);
    static void SetStateIndex(QTreeWidgetItem* Node, int State);
    // Checks or unchecks the node and, by AutoTraverse, its ancestors and
    // descendants; a disabled node only with AllowUncheckDisabled.
    void ToggleNodeState(QTreeWidgetItem* Node);

    // The captions from the root down to the node, joined by Separator.
    static QString GetFullItemName(const QTreeWidgetItem* Node, QChar Separator);
    static bool NodeIsObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class);
    static TY_Quarvo* NodeObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class);
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) const;
    QTreeWidgetItem* FindNodeByCaption(const QString& Caption, bool CompleteCaption, bool IgnoreCase) const;
    static QTreeWidgetItem* FindChildNodeByCaption(const QTreeWidgetItem* Parent, const QString& Caption,
                                                   bool CompleteCaption);
    QTreeWidgetItem* FindSiblingNodeByCaption(const QTreeWidgetItem* Node, const QString& Caption,
                                              bool CompleteCaption, bool ExcludeNode) const;
    QTreeWidgetItem* SearchNode(TQuarvoSearchOptions Options, const QTreeWidgetItem* Parent,
                                const TY_ClassInfo* Class, const TY_Object* Object,
                                const QString& SearchText) const;
    QTreeWidgetItem* SearchNodeByData(const TY_Object* Object, bool Select);
    // Where the method popup of a node opens: the bottom right of its text.
    QPoint NodeMethodPosition(const QTreeWidgetItem* Node) const;
    QPoint SelectedNodeMethodPosition() const { return NodeMethodPosition(currentItem()); }
    // A leaf's "[name]" caption part as "$name$" at the caret of the edit.
    void AddSelectedMacroParameter(QLineEdit* Edit) const;
    void FullExpand() { expandAll(); }
    // Checked leaves (state 1), below Start when one is given.
    int CheckedCount() const { return GetStateSelectedCount(nullptr); }
    int GetStateSelectedCount(const QTreeWidgetItem* Start) const;
    static TY_Quarvo* GetParentClassNode(const QTreeWidgetItem* Node, const TY_ClassInfo& Class);

    // The nodes in tree order.
    QList<QTreeWidgetItem*> AllNodes() const;

    // ---- Leaving the current node ----
    // Asked before a click, a navigation key or a typed search moves the
    // current node to another one; false keeps it. A Qt tree cannot refuse a
    // change once its selection model has made it, so the question comes first.
    std::function<bool()> OnChanging;
    void keyboardSearch(const QString& Search) override;
    // ---- Expanding hook of the object-manager trees ----
    // Called when a node opens, before its children are shown: it may build
    // them. Clearing AllowExpansion (or raising, which goes to the
    // application's exception handler) closes the node again; a node that
    // has no children by then also loses its expand indicator unless the
    // hook gave it back.
    std::function<void(QTreeWidgetItem* Node, bool& AllowExpansion)> OnExpanding;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;

private:
    void HandleItemExpanded(QTreeWidgetItem* Node);
    std::unique_ptr<TYE_ComCtrlTreeViewHandler> FTreeViewHandler;
    bool FInExpanding = false;
};
