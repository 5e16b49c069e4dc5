// The conversion wizard of the external project converter, as this program
// shows it for the pictures of the help pages (SetHelpCtrlClassMode): four
// step pages and the rules of their buttons. The conversion itself is the
// converter's; the wizard carries none of it.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TPrjConvert : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TPrjConvert(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // The picture of step HelpCtrlClassMode (1 to 4; others show step 1)
    // with example contents that fill the step.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Shows the page of the step (1 to 4) and sets the buttons.
    void SetStep(int Step);
    // Step 1: "Back" off; "Continue" when the chosen source is filled (a
    // drive, a folder of unregistered projects, or a dBase folder with at
    // least one project listed). Step 2: "Back" on, "Continue" when a
    // project is checked. Steps 3 and 4: "Back" on. The last step says
    // "Proceed", which only the converter itself carries out.
    void SetButtons();
    void Btn_OKClick();
    void Btn_BackClick();

    int m_Step = 1;
    // The folders chosen on step 1; empty while "<not selected>" shows.
    QString UnregisteredFolder;
    QString DbaseFolder;
    // The projects of the dBase folder.
    int DbaseProjectCount = 0;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QStackedWidget* Pages = nullptr;
    // Step 1: the source.
    QRadioButton* RdB_StandardProject = nullptr;
    QLabel* Lab_StandardProject = nullptr;
    QComboBox* CBx_Drives = nullptr;
    QRadioButton* RdB_UnregisteredProject = nullptr;
    QLabel* Lab_UnregisteredProject = nullptr;
    QPushButton* Btn_UnregisteredFolder = nullptr;
    QLabel* Lab_UnregisteredFolder = nullptr;
    QRadioButton* RdB_DbaseProject = nullptr;
    QLabel* Lab_DbaseProject = nullptr;
    QPushButton* Btn_DbaseFolder = nullptr;
    QLabel* Lab_DbaseFolder = nullptr;
    // Step 2: the projects.
    QRadioButton* RdB_ProjectSelect = nullptr;
    QRadioButton* RdB_ProjectAll = nullptr;
    QListWidget* LB_Projects = nullptr;
    // Step 3: the protocol.
    QPlainTextEdit* Memo_Protocol = nullptr;
    QLabel* Lab_NotAllOpened = nullptr;
    QCheckBox* CBx_ContinueAnyway = nullptr;
    // Step 4: the target.
    QRadioButton* RdB_DBTreeDB = nullptr;
    QLabel* Lab_DBTreeDB = nullptr;
    QListWidget* LB_Databases = nullptr;
    QRadioButton* RdB_DBCreateDB = nullptr;
    QLabel* Lab_DBCreateDB = nullptr;
    QPushButton* Btn_DBCreate = nullptr;
    QCheckBox* CBx_Zip = nullptr;
    QLabel* Lab_Zip = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Back = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    QString NotSelected() const;
};
