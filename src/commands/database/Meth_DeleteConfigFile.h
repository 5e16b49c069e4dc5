// The method window that deletes a system database configuration (ident
// 177, on a configuration node): its ".CON" file goes, the database itself
// is not touched.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;

class TMeth_DeleteConfigFile : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_DeleteConfigFile(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // A configuration node only; its configurations node is kept.
    bool PrepareNode() override;
    // Selects the configurations node when it is still there.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The file deleted when it exists, the configured databases read again,
    // both nodes rebuilt; the window closes with OK.
    void ButtonOKClick();

    QString ConfigName;
    TYOMRef ConfigsNode;

    // The method icon (168), the bold heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
