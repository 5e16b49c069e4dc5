// The frame of one user of the users-and-groups editor.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QLineEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_User;

class TYFRM_User : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_User)
public:
    explicit TYFRM_User(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_User* User() const;
    void UpdateEnabling();
    void ShowColonWarning(TQuarvoEdit* Edit);

    TQuarvoLabel* LB_DisplayName;
    QLineEdit* Edit_DisplayName;
    TQuarvoLabel* LB_LoginName;
    QLineEdit* Edit_LoginName;
    QCheckBox* Check_AllowWebLogin;
    TQuarvoLabel* LB_WebLogin;
    TQuarvoEdit* Edit_WebLogin;
    TQuarvoLabel* LB_WebPassword;
    TQuarvoEdit* Edit_WebPassword;
    TQuarvoSpeedButton* SBtn_ShowPassword;
};
