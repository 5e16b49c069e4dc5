// The window that copies existing locations of other databases into a
// database numbered as a whole, without projects (ident 11, embedded and
// bound to the database node). It is the face of one object transfer: the
// transfer holds the list, the options, the run (each object whole or not
// at all) and its protocol; the new objects are collected under the day's
// query "New objects created / imported at".
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TQuarvoCxTreeList;
class TYClass_QuarvoObjectTransfer;
class TYOMDB_Database;

class TMethDatabaseAddObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseAddObjects(QWidget* Parent = nullptr);
    ~TMethDatabaseAddObjects() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 93; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // An object or object-query node of another database.
    bool CanAddNode(TYOM_Elementar* Node) const;
    bool CanDestroyMethod() override;

    // The node's objects into the list; whether any were added.
    bool AddNode(TYOM_Elementar* Node);
    // A drag from the object-manager tree of a node CanAddNode takes.
    bool LocListViewDragOver(const QObject* Source) const;
    void LocListViewDragDrop(const QObject* Source);
    void SB_DeleteClick();
    void ButtonOKClick();
    void LanguageChanged();
    // The list from the transfer's objects, OK by whether it can start.
    void RefreshState();

    TYOMDB_Database* YOMDB_Database = nullptr;  // not owned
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
