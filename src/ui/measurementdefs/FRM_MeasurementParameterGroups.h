// The parameter groups of one data type of the system configuration as one
// tree (data type, groups, parameters) with search, the CAS column, adding,
// copying, editing, deleting, moving and dragging groups and parameters.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QPoint>

#include <functional>

class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidgetItem;
class TY_Object;
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_MeasurementParameterGroup;
class TYClass_MeasurementParameterGroups;

// The node kinds of the tree.
enum TParameterNodeKind : int { pnk_None = 0, pnk_DataType = 1, pnk_Group = 2, pnk_Parameter = 3 };

// The tree: drags only what the frame allows, and a drop only calls the
// frame, which moves the objects and rebuilds; the tree itself moves nothing.
class TParameterTreeList : public TQuarvoCxTreeList {
    Q_OBJECT
public:
    explicit TParameterTreeList(QWidget* Parent = nullptr);
    std::function<bool()> CanDrag;
    std::function<bool(QTreeWidgetItem* Target)> CanDrop;
    std::function<void(QTreeWidgetItem* Target)> Dropped;

protected:
    void startDrag(Qt::DropActions Actions) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
};

class TYFRM_MeasurementParameterGroupsSYS : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementParameterGroupsSYS)
public:
    explicit TYFRM_MeasurementParameterGroupsSYS(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Renumbers the position counters of every group from 1; always valid.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The dialogs the frame opens (tests replace them): a group in the group
    // dialog (edit mode or not), a parameter in the property dialog.
    std::function<bool(TYClass_MeasurementParameterGroup* Group, QPoint At, bool EditMode)> EditGroupDlg;
    std::function<bool(TYClass_FieldDef* Field, QPoint At, bool NewParameter)> EditParameterDlg;

    TParameterTreeList* Tree() const { return FTree; }
    bool CASMode() const { return FCASMode; }
    // The node of an object, or null.
    QTreeWidgetItem* NodeOf(const TY_Object* Object) const;
    static TParameterNodeKind NodeKind(const QTreeWidgetItem* Node);
    // Selects exactly these nodes.
    void SelectNodes(const QList<QTreeWidgetItem*>& Nodes);

    // The buttons and menu items run these.
    void AddClick();
    void CopyClick();
    void EditClick();
    void DeleteClick();
    void MoveClick(int Direction);
    // The selection dropped on the node (a drag that the rules allow).
    bool CanDragSelection() const;
    bool CanDropOn(QTreeWidgetItem* Target) const;
    void DropSelectionOn(QTreeWidgetItem* Target);
    // Shows the menu items for the node (none outside system edit).
    void PreparePopup(QTreeWidgetItem* Node);
    QMenu* Popup() const { return FPopup; }

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementParameterGroups* Groups() const;
    bool CanEdit() const;
    bool CheckSystemEdit() const;
    void BuildTree();
    void RebuildKeepingView();
    void FillParameterRow(QTreeWidgetItem* Node, const TYClass_FieldDef* Field) const;
    QTreeWidgetItem* AddParameterNode(QTreeWidgetItem* GroupNode, TYClass_FieldDef* Field);
    void UpdateButtons();
    void PrepareNewParameter(TYClass_FieldDef* Field, TYClass_MeasurementParameterGroup* Group,
                             quint32 HighestParamID) const;
    TYClass_MeasurementParameterGroup* GroupOfNode(QTreeWidgetItem* Node) const;

    TYClass_MeasurementDataType* FDataType = nullptr;  // not owned
    bool FCASMode = false;
    QLineEdit* FSearch = nullptr;
    TParameterTreeList* FTree = nullptr;
    QToolButton* FAdd = nullptr;
    QToolButton* FDel = nullptr;
    QToolButton* FEdit = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
    QToolButton* FCopy = nullptr;
    QWidget* FNoRights = nullptr;
    QMenu* FPopup = nullptr;
};
