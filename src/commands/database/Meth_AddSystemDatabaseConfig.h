// The method window that creates a system database configuration (ident
// 175, on the configurations node): a name, its new ".CON" file with every
// default, and the new connection opened at once in the edit function.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TMeth_AddSystemDatabaseConfig : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_AddSystemDatabaseConfig(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // The configurations node only; it is kept.
    bool PrepareNode() override;
    // The new connection's node selected and code 2 with ident 174 posted
    // (without the tree-focus flag); else the flag is set.
    void ExecuteModalOK(bool& TreeFocus) override;

    void EDNameChange();
    // 3071 for a name that is no file name of the configuration folder,
    // 2996 before an existing file is replaced (No keeps the window open
    // with the name), then the file, the configured databases read again and
    // both nodes rebuilt.
    void ButtonOKClick();

    // The trimmed name of the configuration made.
    QString NewName;

    // The method icon (166), the bold heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
