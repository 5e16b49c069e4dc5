// The commands of object groups in the database tree: a new group (opened
// in the group editor), deleting one, the modeless group editor that takes
// objects, groups and queries dropped from the object-manager tree, adding
// the selected node to the open editor, and refreshing the stored names of
// a group's objects. Each node check asks the rights again: a command can
// also be started by a posted message, past the list that offered it.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QListWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TYClass_Database;
class TYClass_PrjDefItem;
class TYClass_YQQuery;

// Ident 24, a function: an empty group of the node's kind (an objects node
// gives locations, a measuring-points node measuring points) in the node's
// project or, without one, database-wide; its node selected and the group
// editor started on it.
class TFunc_AddObjectGroup : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_AddObjectGroup(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 ResultType = 0;
    TYClass_PrjDefItem* AddedItem = nullptr;  // owned by its collection
};

// Ident 26, modal: asks, then deletes the group's definition and its node;
// the objects stay.
class TMethDeleteObjectGroup : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDeleteObjectGroup(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    qint32 GetHelpID() const override { return 2997; }
    QLabel* GroupName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TMethBuildObjectGroup;

// The editor's list: drops from the object-manager tree go to the window,
// drags inside the list move the selected entries to the drop position.
class TGroupObjectListView : public QListWidget {
    Q_OBJECT
public:
    explicit TGroupObjectListView(TMethBuildObjectGroup& Owner, QWidget* Parent);

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    TMethBuildObjectGroup& FOwner;
};

// How a node may join the open group.
enum TGroupNodeCheck : quint8 {
    gnc_Accept,
    gnc_AlreadyIn,  // the object is in the group: nothing to add, nothing to say
    gnc_Refused,    // another kind, project or database, or the group itself
};

// Ident 28, modeless on a group node: the members of a working copy of the
// group, stored on OK or Apply (the definition first, the node's query only
// once it is written).
class TMethBuildObjectGroup : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethBuildObjectGroup(QWidget* Parent = nullptr);
    ~TMethBuildObjectGroup() override;
    bool PrepareNode() override;
    void ShowNodeData() override;
    void DoneMethodForm() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    qint32 GetHelpID() const override { return 2994; }
    void LanguageChanged() override;
    bool CanAddToGroup(TYOM_Elementar* Node) override;

    TGroupNodeCheck CheckGroupNode(TYOM_Elementar* Node) const;
    // The node's objects into the working copy; whether any were added. A
    // refused node is named in message 41519.
    bool AddYOMNode(TYOM_Elementar* Node);
    // A drag from the object-manager tree of a node that offers "Add to group".
    bool ObjectListViewDragOver(const QObject* Source) const;
    void ObjectListViewDragDrop(const QObject* Source);
    // The selected entries to the position (the row before which they go).
    void MoveSelectedTo(int Position);
    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_RefreshClick();
    void SB_PropertiesClick();
    void BtnAssignClick();
    void ButtonOKClick();
    void ButtonCancelClick();
    // The name as stored: right-trimmed, "Unnamed" when empty.
    QString StoredGroupName() const;

    TYClass_YQQuery* WorkQuery() const { return FWorkQuery.get(); }

    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBGroupName = nullptr;
    QLineEdit* EDGroupName = nullptr;
    QLabel* LBLocs = nullptr;
    TGroupObjectListView* ObjectListView = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* SB_Up = nullptr;
    QToolButton* SB_Down = nullptr;
    QToolButton* SB_Refresh = nullptr;
    QToolButton* SB_Properties = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BtnAssign = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void SetCaptions();
    void FillList(const QList<int>& Selected = {});
    QList<int> SelectedRows() const;
    // Applies the order (old positions in their new order) to the working copy.
    void Reorder(const QList<int>& Order, const QList<int>& Selected);
    void Store();

    QuarvoPtr<TYClass_YQQuery> FWorkQuery;
    TYClass_Database* FDatabase = nullptr;  // not owned
    QString FProjectID;                     // empty for a database-wide group
    bool FMesGroup = false;
};

// Ident 30, a function: the node's objects into the open group editor.
class TFunc_AddObjectsToGroup : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_AddObjectsToGroup(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    bool Added = false;
};

// Ident 34, a function: the stored names of the group's objects refreshed,
// and the definition written only when one changed.
class TFunc_RefreshGroupObjectNames : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_RefreshGroupObjectNames(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    bool Changed = false;
};

// The new order of Count rows when the rows Selected (any order) go before
// the row Position (Count for the end): the old positions in their new order.
QList<int> GroupRowsMovedTo(int Count, QList<int> Selected, int Position);
// The order after moving each selected row one place up (Up) or down; a
// selected row at the edge, or behind one that cannot move, stays.
QList<int> GroupRowsMovedByOne(int Count, QList<int> Selected, bool Up);

void RegisterObjectGroupCommands();
void UnregisterObjectGroupCommands();
