// The small modal dialog that picks one configured database by name, for
// the commands that need a second database (SelectDatabaseDlg).
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYE_ComCtrlListViewHandler;

class TDlg_Allg_SelectDB : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_Allg_SelectDB(QWidget* Parent = nullptr);
    ~TDlg_Allg_SelectDB() override;

    void FormCreate();
    // Fills the list with the configured databases of kind FDC_DataBase.
    void FormShow();
    void DBListViewClick();
    void ButtonOKClick();
    void DBListViewDblClick(QTreeWidgetItem* Item);

    // The chosen database's name; empty until OK.
    QString SelectedName;

    QLabel* LBDB = nullptr;
    QTreeWidget* DBListView = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    std::unique_ptr<TYE_ComCtrlListViewHandler> FHandler;
};

// Shows the dialog with the caption of that resource; Name is the chosen
// database's name in any case (empty unless confirmed). True on OK.
bool SelectDatabaseDlg(quint32 CaptionResID, QString& Name);
