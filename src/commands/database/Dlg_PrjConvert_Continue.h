// The converter's question whether to go on after projects that could not
// be opened, as this program shows it for the pictures of the help pages.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TDlgPrjConvertContinue : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgPrjConvertContinue(QWidget* Parent = nullptr);

    void SetControlText() override;
    // The example project "AAAAAA" - "Project" in the label and the memo.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLabel* Lab_ErrorPrj = nullptr;
    QLabel* Lab_ErrorMessage = nullptr;
    QPlainTextEdit* AMemo = nullptr;
    QLabel* Lab_ConvertContinue = nullptr;
    QCheckBox* CBx_DeletePrj = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
