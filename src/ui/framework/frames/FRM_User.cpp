/*
 * Edits one user object: display name, desktop login, and the web login with its password.
 * FillEdits() carries the object's values into the controls, and the signal handlers set up in the
 * constructor carry each change back at once, so there is no separate save step. The handlers do
 * nothing while FInSetup is set or when no user is attached; without the first check, filling the
 * controls would write back into the object. The web controls follow the check box through
 * UpdateEnabling().
 */
#include "ui/framework/frames/FRM_User.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_User)

TYFRM_User::TYFRM_User(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 214);
    auto label = [panel](const char* Name, int Top, const QString& Text) {
        auto* l = new TQuarvoLabel(panel);
        l->setObjectName(QLatin1String(Name));
        l->setGeometry(8, Top, 344, 16);
        l->setText(Text);
        return l;
    };
    auto edit = [panel](const char* Name, int Top, int Width) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(Name));
        e->setGeometry(8, Top, Width, 22);
        return e;
    };
    LB_DisplayName = label("LB_DisplayName", 6, GetResStringColon(2051));
    Edit_DisplayName = edit("Edit_DisplayName", 24, 344);
    // The label includes the Windows account name of the running session, read once when the frame
    // is built.
    LB_LoginName =
        label("LB_LoginName", 52,
              GetResString(3001) + QLatin1Char(' ') + GetResStringColon(4209) + QStringLiteral(" (") +
                  GetResStringColon(4223) + QLatin1Char(' ') + GetWindowsUserName() + QLatin1Char(')'));
    Edit_LoginName = edit("Edit_LoginName", 70, 344);
    Check_AllowWebLogin = new QCheckBox(GetResString(11112), panel);
    Check_AllowWebLogin->setObjectName(QStringLiteral("Check_AllowWebLogin"));
    Check_AllowWebLogin->setGeometry(8, 98, 344, 20);
    LB_WebLogin = label("LB_WebLogin", 122, GetResStringColon(3001));
    // Both web edits leave room for their validation image on the right.
    auto webEdit = [panel](const char* Name, int Top, int Width) {
        auto* e = new TQuarvoEdit(panel);
        e->setObjectName(QLatin1String(Name));
        e->setGeometry(8, Top, Width, 22);
        return e;
    };
    Edit_WebLogin = webEdit("Edit_WebLogin", 140, 318);
    LB_WebPassword = label("LB_WebPassword", 166, GetResStringColon(2503));
    // Ends at 302, so the validation image has the 28 pixels before the button at 330. The login
    // edit above has no button and can run to 326.
    Edit_WebPassword = webEdit("Edit_WebPassword", 184, 294);
    Edit_WebPassword->setEchoMode(QLineEdit::Password);
    SBtn_ShowPassword = new TQuarvoSpeedButton(panel);
    SBtn_ShowPassword->setObjectName(QStringLiteral("SBtn_ShowPassword"));
    SBtn_ShowPassword->setGeometry(330, 184, 22, 22);
    // Without the global image lists the button simply stays without an icon.
    if (GlobalImageListsCreated()) SBtn_ShowPassword->setIcon(QuarvoImages(qil_Properties).Icon(106));
    // The password is shown only while the button is held, so press and release are both needed;
    // clicked() would come too late.
    SBtn_ShowPassword->installEventFilter(this);
    ShowColonWarning(Edit_WebLogin);
    ShowColonWarning(Edit_WebPassword);
    setTabOrder(Edit_DisplayName, Edit_LoginName);
    setTabOrder(Edit_LoginName, Edit_WebLogin);
    setTabOrder(Edit_WebLogin, Check_AllowWebLogin);
    setTabOrder(Check_AllowWebLogin, Edit_WebPassword);

    // The class name is refreshed only when CheckDuplicateName() returns true. The other two names
    // do not need this step.
    connect(Edit_DisplayName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && User() && CheckDuplicateName(Edit_DisplayName, 2, false)) RefreshClassName();
    });
    connect(Edit_LoginName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && User()) CheckDuplicateName(Edit_LoginName, 3, false);
    });
    // clicked() comes from the user only and not from setChecked(), so FillEdits() has to call
    // UpdateEnabling() itself.
    connect(Check_AllowWebLogin, &QCheckBox::clicked, this, [this] {
        if (FInSetup || !User()) return;
        User()->SetAllowWebLogin(Check_AllowWebLogin->isChecked());
        UpdateEnabling();
    });
    connect(Edit_WebLogin, &QLineEdit::textChanged, this, [this] {
        // An emptied edit keeps the stored login: empty logins are no duplicates.
        if (!FInSetup && User() && !Edit_WebLogin->text().isEmpty())
            CheckDuplicateName(Edit_WebLogin, 5, false);
    });
    // Unlike the web login, an emptied password is passed on as well. FInSetup must therefore be
    // set while FillEdits() clears this edit, or the stored password would be overwritten with an
    // empty text.
    connect(Edit_WebPassword, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && User()) User()->SetWebPasswordText(Edit_WebPassword->text());
    });
}

// The result can be null, and each caller tests it before use.
TYClass_User* TYFRM_User::User() const
{
    return QuarvoCast<TYClass_User>(FPropQuarvo);
}

void TYFRM_User::FillEdits()
{
    TYClass_User* user = User();
    if (!user) return;
    Edit_DisplayName->setText(user->DisplayName());
    Edit_LoginName->setText(user->DesktopLogin());
    Check_AllowWebLogin->setChecked(user->AllowWebLogin());
    Edit_WebLogin->setText(user->WebLogin());
    // The object holds only a verifier: nothing stored can be shown.
    Edit_WebPassword->clear();
    // clear() on an edit that is already empty emits no textChanged, so the validation image is
    // refreshed explicitly.
    Edit_WebPassword->Notify()->DoChange(Edit_WebPassword->text());
    UpdateEnabling();
}

void TYFRM_User::ShowColonWarning(TQuarvoEdit* Edit)
{
    // The web service splits "login:password", so a colon in either breaks
    // the login; the text is stored all the same and only the image warns.
    TQuarvoEditNotify* notify = Edit->Notify();
    // Both branches set image and message, so the warning disappears as soon as the colon is
    // removed: "a:b" gives image 420, "ab" gives 364 and no message.
    notify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message, int& ImageIndex) {
        if (Text.contains(QLatin1Char(':'))) {
            ImageIndex = 420;
            Message = GetResStringColon(11111);
        } else {
            ImageIndex = 364;
            Message.clear();
        }
    };
    // Runs the check once now, so that the image is right before the first change.
    notify->DoChange(Edit->text());
}

// Only the enabled state changes; login and password text stay in the edits when web login is
// switched off.
void TYFRM_User::UpdateEnabling()
{
    const bool web = Check_AllowWebLogin->isChecked();
    Edit_WebLogin->setEnabled(web);
    Edit_WebPassword->setEnabled(web);
    SBtn_ShowPassword->setEnabled(web);
}

bool TYFRM_User::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == SBtn_ShowPassword) {
        if (Event->type() == QEvent::MouseButtonPress)
            Edit_WebPassword->setEchoMode(QLineEdit::Normal);
        else if (Event->type() == QEvent::MouseButtonRelease)
            Edit_WebPassword->setEchoMode(QLineEdit::Password);
    }
    // The event is passed on in either case, so the button still reacts to the mouse as usual.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}
