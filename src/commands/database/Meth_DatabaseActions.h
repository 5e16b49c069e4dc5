// The maintenance actions of an open database (ident 173, on the node of an
// open database): the actions offered in a list on the left, the frame of
// the selected action on the right, in which the action's work is done and
// written to the database at once.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Object.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TQuarvoClassEditPanel;
class TQuarvoPanel;
class TYClass_DatabaseAction;
class TYClass_DatabaseActions;

class TMethDatabaseActions : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseActions(QWidget* Parent = nullptr);
    ~TMethDatabaseActions() override;

    void InitMethodForm() override;
    // An open database's node; binds the actions to its database.
    bool PrepareNode() override;
    // One item per action; the first action's frame shown.
    void InitAfterShow() override;
    // The selected action's AfterDestroyUserUI, the panel let go.
    void DoneMethodForm() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    qint32 GetHelpID() const override { return 2997; }

    // The item's action; null for an item without one.
    static TYClass_DatabaseAction* ActionOf(const QListWidgetItem* Item);
    // Selected: prepares the action, shows its frame and the execute button's
    // caption and state; unselected: releases what its frame needed.
    void ActionListViewSelectItem(QListWidgetItem* Item, bool Selected);

    TYClass_DatabaseActions* Actions() const { return FActions.get(); }
    TQuarvoClassEditPanel* ClassEditPanel() const { return FClassEditPanel; }

    QListWidget* ActionListView = nullptr;
    TQuarvoPanel* PNClass = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonClose = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QuarvoPtr<TYClass_DatabaseActions> FActions;
    TQuarvoClassEditPanel* FClassEditPanel = nullptr;
    TYClass_DatabaseAction* FShown = nullptr;
};
