// The method window that creates a database connection on the databases
// node and edits one on the node of a closed user database (idents 120 in
// both modes). A thin form over Meth_DatabaseConnectionRules: it shows the
// values, asks the rules and shows their messages.
#pragma once

#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TQuarvoSpeedButton;
class TYClass_Database;
class TYOMDB_Database;
class TYOMDB_Databases;

class TMethDatabaseCreateConnection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseCreateConnection(QWidget* Parent = nullptr);
    ~TMethDatabaseCreateConnection() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void SetPanels();
    void SetState();
    // The values of the controls, for the rules.
    TConnectionFormValues FormValues() const;
    // The checks of OK and Test; a refusal is shown and its field focused.
    bool FormCheck();
    void WriteRegistry();

    void RB_UseDesktopDBClick() { SetPanels(); }
    void RB_UseConnectionStringClick() { SetPanels(); }
    // Both radio buttons of the desktop panel.
    void OnChooseOptions() { SetState(); }
    void Btn_DBSelectClick();
    void Btn_DBCreateClick();
    void P2_BtnConnectionStringClick();
    // The check, then the test open on a worker thread under the progress
    // window; Cancel gives the window back at once.
    void P2_BtnTestClick();
    void BtnOKClick();
    void ButtonHelpClick() { CallHelp(); }

    // The file dialogs (the program's by default; tests answer them): true
    // with the chosen file.
    std::function<bool(const QString& Filters, QString& FileName)> OpenFileDialog;
    std::function<bool(const QString& FilterLine, QString& FileName)> SaveFileDialog;

    TDBDlgModus FModus = Modus_Create;
    TYClass_Database* FDataBase = nullptr;  // not owned
    TYOMDB_Databases* FDatabasesNode = nullptr;
    TYOMDB_Database* FAddedNode = nullptr;
    QString FDBBefore;
    QString FOriName;
    // The name and the connection string entered, trimmed, as the last
    // FormCheck took them (the string with the stored secret in place of a
    // "***" left standing).
    QString FDBName;
    QString FEnterpriseCon;
    QString FChooseDBFile;
    QString FCreateDBFile;
    // Change mode: the connection as stored, its secrets protected.
    QString FStoredConnection;
    // A database file this window made; removed when it ends without OK.
    QString FCreatedByWindow;

    // The method icon (97 create, 98 change), the bold heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* Lb_Hint = nullptr;
    QLabel* Lb_DBName = nullptr;
    QLineEdit* Edit_DBName = nullptr;
    QGroupBox* GBx_Database = nullptr;
    QRadioButton* RB_UseDesktopDB = nullptr;
    QRadioButton* RB_UseConnectionString = nullptr;
    QWidget* Panel_ConfigureDesktopDB = nullptr;
    QRadioButton* RB_UseClientServerDB = nullptr;
    TQuarvoSpeedButton* Btn_DBSelect = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    TQuarvoSpeedButton* Btn_DBCreate = nullptr;
    QLabel* Lab_DBCreate = nullptr;
    QCheckBox* CBReadOnly = nullptr;
    QWidget* Panel_ConfigureClientServerDB = nullptr;
    QLabel* P2_LabConnectionsString = nullptr;
    QLineEdit* P2_EdtConnectionString = nullptr;
    QPushButton* P2_BtnConnectionString = nullptr;
    QPushButton* P2_BtnTest = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void ShowModeTexts(TDBDlgModus Modus);
    bool ShowRefusal(const TConnectionCheckResult& Result);
    // The string the window's values give, with a "***" left in place
    // standing for the stored secret.
    QString EnteredConnection() const;
};
