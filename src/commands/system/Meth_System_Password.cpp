/*
 * Asks for the password that unlocks the system objects and, in the same window, defines or
 * changes it. PrepareNode reads the state of the configuration and picks the mode, which
 * SetConfirmationShown keeps in NewPassword; ButtonOKClick branches on that flag. When defining,
 * it checks both entries, saves a verifier and unlocks; otherwise it compares the entry with the
 * stored verifier, converts an old clear value in the file and unlocks. A refused entry empties
 * the fields and leaves the window open. InitMethodForm resets the flag, so PrepareNode has to run
 * after it.
 */
#include "commands/system/Meth_System_Password.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMSY_System.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPasswordMethodImage = 41;

// Null as long as no configuration has been created, so the callers test the result before they
// use it.
TYClass_QuarvoConfigSystem* PasswordConfigSystem()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem() : nullptr;
}

// An edit that turns what is typed into upper case, takes at most the
// password's length and shows a "*" for each character.
QLineEdit* PasswordEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->setMaxLength(TSysPass::kMaxLength);
    edit->setEchoMode(QLineEdit::Password);
    // textEdited is raised by the user's edits only, not by setText, so the rewriting below does
    // not call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& Text) {
        const QString upper = Text.toUpper();
        if (upper == Text) return;
        // setText moves the cursor to the end; without restoring it, a letter typed in the middle
        // would send the next one to the end.
        const int cursor = edit->cursorPosition();
        // Upper-casing can lengthen a text ("ß" becomes "SS"), so the limit is applied again.
        edit->setText(upper.left(TSysPass::kMaxLength));
        edit->setCursorPosition(cursor);
    });
    return edit;
}

}  // namespace

TSysPass::TSysPass(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TSysPass"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setFixedSize(48, 48);
    LB1 = new QLabel(this);
    LB1->setWordWrap(true);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(LB1, 1);
    layout->addLayout(top);
    auto* grid = new QGridLayout;
    LBPass = new QLabel(this);
    EDPass = PasswordEdit(this, "EDPass");
    LBConf = new QLabel(this);
    EDConf = PasswordEdit(this, "EDConf");
    grid->addWidget(LBPass, 0, 0);
    grid->addWidget(EDPass, 0, 1);
    grid->addWidget(LBConf, 1, 0);
    grid->addWidget(EDConf, 1, 1);
    layout->addLayout(grid);
    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Image1, "Image1");
    name(LB1, "LB1");
    name(LBPass, "LBPass");
    name(LBConf, "LBConf");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // Qt does not support exceptions that leave a slot, so they are handed to the application's
    // handler here. One thrown before accept() leaves the window open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TSysPass::InitMethodForm()
{
    setWindowTitle(GetResString(2501));
    LBPass->setText(GetResString(2503) + u':');
    LBConf->setText(GetResString(2504));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    Image1->setPixmap(QuarvoImages(qil_Methods).Pixmap(kPasswordMethodImage));
    NewPassword = false;
    resize(507, 137);
}

// Sets the visible fields and the mode together, so that ButtonOKClick compares two entries when
// the second field is offered.
void TSysPass::SetConfirmationShown(bool Shown)
{
    LBConf->setVisible(Shown);
    EDConf->setVisible(Shown);
    NewPassword = Shown;
}

bool TSysPass::PrepareNode()
{
    const TYClass_QuarvoConfigSystem* system = PasswordConfigSystem();
    if (!dynamic_cast<TYOMSY_System*>(YOMClass()) || !system) return false;
    // Tested before the stored value: after an unlock a password is stored as well, and the other
    // order would ask for it again instead of offering the change.
    if (system->SystemPasswordOK()) {
        setWindowTitle(GetResString(2507));
        LB1->setText(GetResString(2509));
        SetConfirmationShown(true);
    } else if (!system->SystemPassword().isEmpty()) {
        LB1->setText(GetResString(2506));
        SetConfirmationShown(false);
    } else {
        LB1->setText(GetResString(2502));
        SetConfirmationShown(true);
    }
    return true;
}

// Compares ranges because QChar::isLetter would also accept letters such as "Ä". "ABC1" passes,
// "AB-1" fails at the hyphen.
bool TSysPass::PasswordCharactersValid(const QString& Password)
{
    if (Password.isEmpty()) return false;
    for (QChar c : Password)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

void TSysPass::ClearEntry()
{
    EDPass->clear();
    EDConf->clear();
    EDPass->setFocus();
}

void TSysPass::Unlock()
{
    if (TYClass_QuarvoConfigSystem* system = PasswordConfigSystem()) system->FreeLookSysObjects();
}

void TSysPass::RewriteLegacyPassword()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return;
    const TExtIniFile ini(config->QuarvoIniFileName());
    // Read from the file itself: the configuration already holds the value as a verifier, so only
    // the file tells whether the clear text is still there.
    const QString stored = ini.ReadString(QStringLiteral("System"), QStringLiteral("SysPassword"), QString());
    // With nothing stored, or a verifier already in place, the file is left alone, so an ordinary
    // unlock writes nothing.
    if (stored.isEmpty() || IsPasswordVerifier(stored)) return;
    config->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"),
                        CreatePasswordVerifier(EDPass->text()));
    config->SaveQuarvoIniFile(config->QuarvoIniFileName());
}

void TSysPass::ButtonOKClick()
{
    TYClass_QuarvoConfigSystem* system = PasswordConfigSystem();
    if (!system) return;
    const quint32 caption = system->SystemPasswordOK() ? 2507 : 2501;
    if (NewPassword) {
        // The characters are checked before the two entries are compared: "AB-1" and "ABC1" give
        // the message about characters, not the one about different passwords.
        if (!PasswordCharactersValid(EDPass->text()) || !PasswordCharactersValid(EDConf->text())) {
            ShowMessageDlgRes(2510, caption, mtError);
            ClearEntry();
            return;
        }
        if (EDPass->text() != EDConf->text()) {
            ShowMessageDlgRes(2505, caption, mtError);
            ClearEntry();
            return;
        }
        TYClass_QuarvoConfig* config = QuarvoConfig();
        // Only the verifier reaches the file, never the password.
        config->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"),
                            CreatePasswordVerifier(EDPass->text()));
        config->SaveQuarvoIniFile(config->QuarvoIniFileName());
        // Comes after the save, so an exception raised while saving skips both the unlocking and
        // the closing.
        Unlock();
        accept();
        return;
    }
    // The configuration keeps the stored value as a verifier, also one read
    // from an older file that held the password itself.
    if (!VerifyPassword(EDPass->text(), system->SystemPassword())) {
        ShowMessageDlgRes(2508, 2501, mtError);
        ClearEntry();
        return;
    }
    // Only after the check above: the new verifier is made from the text in EDPass, which is now
    // known to be the right password.
    RewriteLegacyPassword();
    Unlock();
    accept();
}
