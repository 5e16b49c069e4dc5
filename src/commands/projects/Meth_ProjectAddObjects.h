// The window that transfers existing locations of other projects or
// databases into one project (ident 21, embedded and bound to the project
// node), and the function that hands a tree node to it (ident 22). The
// window is the face of one object transfer: the transfer holds the list,
// the options, the run (each object whole or not at all) and its protocol.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TQuarvoCxTreeList;
class TYClass_QuarvoObjectTransfer;
class TYOMDB_Project;

class TMethProjectAddObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectAddObjects(QWidget* Parent = nullptr);
    ~TMethProjectAddObjects() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 93; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    bool CanAddToProject(TYOM_Elementar* Node) override;
    bool CanDestroyMethod() override;

    // The node's objects into the list; whether any were added.
    bool AddNode(TYOM_Elementar* Node);
    // A drag from the object-manager tree whose node offers the function.
    bool LocListViewDragOver(const QObject* Source) const;
    void LocListViewDragDrop(const QObject* Source);
    void SB_DeleteClick();
    void ButtonOKClick();
    void LanguageChanged();
    // The list from the transfer's objects, OK by whether it can start.
    void RefreshState();

    TYOMDB_Project* DestinationProject = nullptr;  // not owned
    QuarvoPtr<TYClass_QuarvoObjectTransfer> FQuarvoObjectTransfer;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBLocs = nullptr;
    QListWidget* LocListView = nullptr;
    QToolButton* SB_Delete = nullptr;
    QLabel* LBLegend = nullptr;
    QLabel* LBOptions = nullptr;
    TQuarvoCxTreeList* FOptionsTreeList = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TFunc_ProjectAddObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ProjectAddObjects(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
