// The method window of a database's view properties (ident 5, open or
// closed database): how the tree sorts, captions and filters the projects
// and which query groups it shows. A thin form over
// Meth_DatabasePropertiesRules: it loads the values, shows them and stores
// what the user changed.
#pragma once

#include "commands/database/Meth_DatabasePropertiesRules.h"
#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TYClass_Database;
class TYOMDB_Database;

class TMethDatabaseProperties : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseProperties(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // A database node only: the values of its key, loaded with InHandleON
    // set so that the check boxes' handlers stay quiet.
    bool PrepareNode() override;
    // Rebuilds the database node when OK stored a change of an open
    // database.
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 1085; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // 2515 under 2418, unless the controls are being loaded.
    void CB_DBAdminClick();
    void ButtonOKClick();
    void ButtonHelpClick() { CallHelp(); }

    // The values the controls show now, and the ones loaded.
    TDatabaseViewSettings ShownSettings() const;
    TDatabaseViewSettings LoadedSettings() const;

    TYClass_Database* Database = nullptr;  // not owned
    TYOMDB_Database* DbNode = nullptr;     // not owned
    bool MustRefresh = false;
    bool InHandleON = false;
    qint32 OldOrder = 1;
    qint32 OldVis = 1;
    QString OldWhere;
    QString OldVisDef;
    bool OldShowPrj = true;
    bool OldQ_LocTypes = true;
    bool OldQ_InvTypes = true;
    bool OldQ_DBAdmin = true;
    bool OldQ_AdcTree = true;

    // The method icon (22), the bold heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LB_Sort = nullptr;
    QComboBox* CBSort = nullptr;
    QLabel* LB_Vis = nullptr;
    QComboBox* CBVis = nullptr;
    QLabel* LBVisS = nullptr;
    QLineEdit* EDVis = nullptr;
    QLabel* LBWhereHint = nullptr;
    QLabel* LBWhere = nullptr;
    QLineEdit* EDWhere = nullptr;
    QCheckBox* CB_ShowProjects = nullptr;
    QLabel* LBQueries = nullptr;
    QCheckBox* CB_LocTypes = nullptr;
    QCheckBox* CB_InvTypes = nullptr;
    QCheckBox* CB_DBAdmin = nullptr;
    QCheckBox* CB_ADCTree = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void LoadControls();
};
