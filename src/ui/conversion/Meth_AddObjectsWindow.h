// The window shape shared by the commands that copy existing locations of
// other databases or projects into a destination (a database numbered as a
// whole, or a project): the list of objects dragged in, the transfer's
// options, OK and the protocol. It is the face of one object transfer,
// which holds the list, the options, the run (each object whole or not at
// all) and its protocol; the destination and what it accepts are the
// commands' own.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_QuarvoObjectTransfer;

// The node selected in a dragged object-manager tree; null for any other
// drag source.
TYOM_Elementar* QuarvoDraggedTreeNode(const QObject* Source);

class TMethAddObjectsWindow : public TQuarvoMethodForm {
    Q_OBJECT
public:
    ~TMethAddObjectsWindow() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    bool CanDestroyMethod() override;

    // The node's objects into the list; whether any were added.
    bool AddNode(TYOM_Elementar* Node);
    // A drag from the object-manager tree of a node the destination takes.
    bool LocListViewDragOver(const QObject* Source) const;
    void LocListViewDragDrop(const QObject* Source);
    void SB_DeleteClick();
    void ButtonOKClick();
    void LanguageChanged();
    // The list from the transfer's objects, OK by whether it can start.
    void RefreshState();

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
    TMethAddObjectsWindow(const QString& ObjectName, QWidget* Parent);
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // The destination: the transfer's database and project and the GUIDs
    // the database holds already.
    void BindDestination(TYClass_Database* Database, const QString& ProjectID);
    // Whether the node's objects may go into the destination.
    virtual bool AcceptsNode(TYOM_Elementar* Node) = 0;
    virtual bool HasDestination() const = 0;
    virtual void ClearDestination() = 0;
    // The destination's name in the caption, empty for none.
    virtual QString DestinationName() const = 0;
    // Around the run: before the objects go, and after the protocol.
    virtual void BeforeTransfer() {}
    virtual void AfterTransfer() {}
    // After a dropped node's objects were added.
    virtual void AfterDrop() {}
};
