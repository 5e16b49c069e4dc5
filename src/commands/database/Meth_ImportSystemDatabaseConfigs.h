// The method window that imports system database configurations from an
// older QUARVO.INI (ident 176, on the configurations node): the connections
// its section "SystemDataBases" names, each checked one written as a ".CON"
// file from the ini section of its name.
#pragma once

#include "commands/database/Meth_SystemDatabaseConfigRules.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TQuarvoButtonEdit;
class TQuarvoStatusBar;

class TMeth_ImportSystemDatabaseConfigs : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ImportSystemDatabaseConfigs(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // The configurations node only: the list filled from the program's ini
    // file.
    bool PrepareNode() override;

    // The program's open dialog with the filter 8958; a chosen file
    // replaces the field's text.
    void BtnEdit_QuarvoINIButtonClick();
    // The list filled again from the field's file; OK updated.
    void BtnEdit_QuarvoINIChange();
    // The status bar tells why an item cannot be checked (11052 for a name
    // that has a configuration, 3071 for one that is no file name), with
    // image 420; an item that can be checked clears it.
    void Listbox_ConnectionsClick(QListWidgetItem* Item);
    // OK while at least one item is checked.
    void Listbox_ConnectionsClickCheck();
    // Only when the field's file exists: every checked connection imported,
    // then the configured databases read again and both nodes rebuilt.
    void ButtonOKClick();

    // The names of the checked items.
    QStringList CheckedNames() const;
    // The items as the list was last filled.
    QList<TImportConnection> Connections;

    // The open dialog (the program's by default; tests answer it): true
    // with the chosen file.
    std::function<bool(const QString& Filters, QString& FileName)> OpenFileDialog;

    // The method icon (165), the heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LB_IniFile = nullptr;
    TQuarvoButtonEdit* BtnEdit_QuarvoINI = nullptr;
    QLabel* LB_Connections = nullptr;
    QListWidget* Listbox_Connections = nullptr;
    TQuarvoStatusBar* StatusBar = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    static constexpr int kStatusImage = 420;

protected:
    // Clicks on the list reach the handler also for the items that cannot
    // be checked, which the list itself passes over.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillList();
};
