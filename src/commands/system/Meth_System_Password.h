// The system password (ident 61, on the system node): unlocks the system
// objects until the program ends, defines the password when none is stored,
// or changes it once it was given. The stored form is a salted one-way
// verifier in QUARVO.INI; the lock guards against slips, not against anyone
// who may edit that file.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TSysPass : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TSysPass(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // The system node only; sets the mode.
    bool PrepareNode() override;
    void ButtonOKClick();

    // The most characters a password may have.
    static constexpr int kMaxLength = 20;
    // Whether a password is made of letters and digits only (ASCII; an empty
    // one is refused too).
    static bool PasswordCharactersValid(const QString& Password);

    // True while the window defines or changes the password.
    bool NewPassword = false;

    QLabel* Image1 = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LBPass = nullptr;
    QLineEdit* EDPass = nullptr;
    QLabel* LBConf = nullptr;
    QLineEdit* EDConf = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    qint32 GetHelpID() const override { return 2178; }

private:
    void ClearEntry();
    void SetConfirmationShown(bool Shown);
    void Unlock();
    // Rewrites a password an older installation kept in the clear as its
    // verifier.
    void RewriteLegacyPassword();
};
