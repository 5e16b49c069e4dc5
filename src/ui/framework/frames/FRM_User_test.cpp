#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/FRM_User.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class UserFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoFoundationClasses();
        Users = TY_Quarvo::CreateRoot(TYClass_Users::QClass);
        auto* users = static_cast<TYClass_Users*>(Users.get());
        Anna = users->AddUser();
        Anna->SetDisplayName(QStringLiteral("Anna"));
        Anna->SetDesktopLogin(QStringLiteral("anna"));
        Bert = users->AddUser();
        Bert->SetDisplayName(QStringLiteral("Bert"));
        Bert->SetDesktopLogin(QStringLiteral("bert"));
        Bert->SetAllowWebLogin(true);
        Bert->SetWebLogin(QStringLiteral("bweb"));
        Bert->SetWebPasswordText(QStringLiteral("old"));
        Frame.SetPropertyClassObject(Bert, &Host);
        Frame.SetupEdits();
    }
    template <class T>
    T* Child(const char* Name)
    {
        return Frame.findChild<T*>(QLatin1String(Name));
    }

    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Users;
    TYClass_User* Anna = nullptr;
    TYClass_User* Bert = nullptr;
    RecordingFrameHost Host;
    TYFRM_User Frame;
};

TEST_F(UserFrameTest, UncheckingWebLoginDisablesItsControlsAndStoresFalse)
{
    auto* check = Child<QCheckBox>("Check_AllowWebLogin");
    ASSERT_TRUE(check->isChecked());
    EXPECT_EQ(Child<QLineEdit>("Edit_WebLogin")->text(), QStringLiteral("bweb"));
    EXPECT_TRUE(Child<QLineEdit>("Edit_WebPassword")->text().isEmpty()) << "only a verifier is stored";
    check->click();
    EXPECT_FALSE(Bert->AllowWebLogin());
    EXPECT_FALSE(Child<QLineEdit>("Edit_WebLogin")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>("Edit_WebPassword")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("SBtn_ShowPassword")->isEnabled());
    EXPECT_EQ(Bert->WebLogin(), QStringLiteral("bweb")) << "the login stays stored";
    EXPECT_TRUE(Bert->CheckWebPassword(QStringLiteral("old")));
    check->click();
    EXPECT_TRUE(Bert->AllowWebLogin());
    EXPECT_TRUE(Child<QLineEdit>("Edit_WebPassword")->isEnabled());
}

TEST_F(UserFrameTest, ThePasswordIsStoredAsVerifierAndShownOnlyAsTyped)
{
    auto* password = Child<QLineEdit>("Edit_WebPassword");
    password->setText(QStringLiteral("s3cret"));
    EXPECT_NE(Bert->WebPassword(), QStringLiteral("s3cret"));
    EXPECT_TRUE(Bert->CheckWebPassword(QStringLiteral("s3cret")));
    auto* show = Child<QToolButton>("SBtn_ShowPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QTest::mousePress(show, Qt::LeftButton);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->displayText(), QStringLiteral("s3cret"));
    QTest::mouseRelease(show, Qt::LeftButton);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(UserFrameTest, NamesAndLoginsOfOtherUsersAreRefused)
{
    RecordingDialogs dialogs;
    struct Case {
        const char* Edit;
        QString Typed;
        QString Kept;
    };
    const Case cases[] = {
        {"Edit_DisplayName", QStringLiteral("ANNA"), QStringLiteral("Bert")},
        {"Edit_LoginName", QStringLiteral("Anna"), QStringLiteral("bert")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit);
        dialogs.Shown.clear();
        auto* edit = Child<QLineEdit>(c.Edit);
        edit->setText(c.Typed);
        EXPECT_EQ(edit->text(), c.Kept);
        EXPECT_EQ(dialogs.Shown.size(), 1);
    }
    EXPECT_EQ(Bert->DisplayName(), QStringLiteral("Bert"));
    EXPECT_EQ(Bert->DesktopLogin(), QStringLiteral("bert"));
    Child<QLineEdit>("Edit_WebLogin")->clear();
    EXPECT_EQ(Bert->WebLogin(), QStringLiteral("bweb")) << "an emptied web login keeps the stored one";
    Child<QLineEdit>("Edit_DisplayName")->setText(QStringLiteral("Berta"));
    EXPECT_EQ(Bert->DisplayName(), QStringLiteral("Berta"));
}

TEST_F(UserFrameTest, AColonInWebLoginOrPasswordWarnsButIsStored)
{
    auto notify = [this](const char* Name) { return Child<TQuarvoEdit>(Name)->Notify(); };
    EXPECT_EQ(notify("Edit_WebLogin")->ImageIndex(), 364) << "the filled login is checked at once";
    EXPECT_EQ(notify("Edit_WebPassword")->ImageIndex(), 364) << "so is the empty password";
    const QString warning = GetResStringColon(11111);
    ASSERT_TRUE(warning.endsWith(QLatin1Char(':')));
    struct Case {
        const char* Edit;
        QString Typed;
        int Image;
        bool Warns;
    };
    const Case cases[] = {
        {"Edit_WebLogin", QStringLiteral("b:web"), 420, true},
        {"Edit_WebLogin", QStringLiteral("bweb2"), 364, false},
        {"Edit_WebPassword", QStringLiteral("pa:ss"), 420, true},
        {"Edit_WebPassword", QStringLiteral(":"), 420, true},
        {"Edit_WebPassword", QStringLiteral("pass"), 364, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Child<TQuarvoEdit>(c.Edit)->setText(c.Typed);
        TQuarvoEditNotify* n = notify(c.Edit);
        EXPECT_EQ(n->ImageIndex(), c.Image);
        EXPECT_EQ(n->Message(), c.Warns ? warning : QString());
        EXPECT_EQ(n->Image()->toolTip(), n->Message());
        if (qstrcmp(c.Edit, "Edit_WebLogin") == 0)
            EXPECT_EQ(Bert->WebLogin(), c.Typed);
        else
            EXPECT_TRUE(Bert->CheckWebPassword(c.Typed)) << "stored although it warns";
    }
}

}  // namespace
