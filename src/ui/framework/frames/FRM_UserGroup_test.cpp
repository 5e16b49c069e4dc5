#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/FRM_UserGroup.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

namespace {

class UserGroupFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoFoundationClasses();
        Root = TY_Quarvo::CreateRoot(TYClass_UsersAndGroups::QClass);
        auto* all = static_cast<TYClass_UsersAndGroups*>(Root.get());
        auto user = [all](const char* Guid, const char* Name, const char* Login) {
            TYClass_User* u = all->GetUsers()->AddUser();
            u->SetGUID(QLatin1String(Guid));
            u->SetDisplayName(QLatin1String(Name));
            u->SetDesktopLogin(QLatin1String(Login));
            return u;
        };
        Anna = user("{A}", "Anna", "anna");
        Bert = user("{B}", "Bert", "bert");
        Other = all->GetUserGroups()->AddGroup();
        Other->SetGroupName(QStringLiteral("Lab"));
        Group = all->GetUserGroups()->AddGroup();
        Group->SetGroupName(QStringLiteral("Field"));
        Group->AddUserRef(QStringLiteral("{A}"));
        Frame.SetPropertyClassObject(Group, &Host);
        Frame.ChooseUser = [this](const TY_Quarvo* Users, TY_Quarvo*& User) {
            ++Asked;
            EXPECT_EQ(Users, static_cast<TYClass_UsersAndGroups*>(Root.get())->GetUsers());
            User = Choice;
            return Choice != nullptr;
        };
        Frame.SetupEdits();
        View = Frame.findChild<TQuarvoListView*>(QStringLiteral("UserView"));
        Delete = Frame.findChild<QToolButton*>(QStringLiteral("SB_Delete"));
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < View->Count(); ++i)
            lines << View->Item(i)->text(0) + QStringLiteral(" [") + View->Item(i)->text(1) +
                         QLatin1Char(']');
        return lines;
    }
    int RefCount() const { return Group->UserList()->Count(); }

    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    TYClass_User* Anna = nullptr;
    TYClass_User* Bert = nullptr;
    TYClass_UserGroup* Other = nullptr;
    TYClass_UserGroup* Group = nullptr;
    TY_Quarvo* Choice = nullptr;
    int Asked = 0;
    RecordingFrameHost Host;
    TYFRM_UserGroup Frame;
    TQuarvoListView* View = nullptr;
    QToolButton* Delete = nullptr;
};

TEST_F(UserGroupFrameTest, ShowsNameAndUsersAndEnablesDeleteOnlyOnASelection)
{
    EXPECT_EQ(Frame.findChild<QLineEdit*>(QStringLiteral("Edit_UserGroupName"))->text(),
              QStringLiteral("Field"));
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("Anna [anna]")});
    EXPECT_FALSE(Delete->isEnabled());
    View->setCurrentItem(View->Item(0));
    EXPECT_TRUE(Delete->isEnabled());
    View->clearSelection();
    EXPECT_FALSE(Delete->isEnabled());
}

TEST_F(UserGroupFrameTest, AddingTakesTheChosenUserOnceAndCancelChangesNothing)
{
    struct Case {
        const char* What;
        TY_Quarvo* Chosen;
        QStringList Lines;
    };
    const Case cases[] = {
        {"cancelled", nullptr, {QStringLiteral("Anna [anna]")}},
        {"already in the group", Anna, {QStringLiteral("Anna [anna]")}},
        {"a new member", Bert, {QStringLiteral("Anna [anna]"), QStringLiteral("Bert [bert]")}},
        {"the new member again", Bert, {QStringLiteral("Anna [anna]"), QStringLiteral("Bert [bert]")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Choice = c.Chosen;
        Frame.findChild<QToolButton*>(QStringLiteral("SB_Add"))->click();
        EXPECT_EQ(Lines(), c.Lines);
        EXPECT_EQ(RefCount(), c.Lines.size());
    }
    EXPECT_EQ(Asked, 4);
}

TEST_F(UserGroupFrameTest, DeletingRemovesOnlyTheReference)
{
    Group->AddUserRef(QStringLiteral("{B}"));
    Frame.SetupEdits();
    ASSERT_EQ(Lines().size(), 2);
    Delete->click();
    EXPECT_EQ(RefCount(), 2) << "nothing selected: nothing deleted";
    View->setCurrentItem(View->Item(0));
    Delete->click();
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("Bert [bert]")});
    EXPECT_EQ(RefCount(), 1);
    EXPECT_EQ(static_cast<TYClass_UsersAndGroups*>(Root.get())->GetUsers()->Count(), 2) << "the user stays";
    EXPECT_FALSE(Delete->isEnabled()) << "the refilled list has no selection";
}

TEST_F(UserGroupFrameTest, ANameOfAnotherGroupIsRefused)
{
    RecordingDialogs dialogs;
    auto* edit = Frame.findChild<QLineEdit*>(QStringLiteral("Edit_UserGroupName"));
    edit->setText(QStringLiteral("LAB"));
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("Field"));
    EXPECT_EQ(Group->GroupName(), QStringLiteral("Field"));
    edit->setText(QStringLiteral("Drilling "));
    EXPECT_EQ(Group->GroupName(), QStringLiteral("Drilling"));
    EXPECT_EQ(dialogs.Shown.size(), 1);
}

constexpr TQuarvoFrameTableRow UserGroupFrameRows[] = {{"TYClass_UserGroup", "TYFRM_UserGroup"}};

// The dialog edits a copy that keeps its link to the real collection: the
// name check must not see the original as a sibling of the copy.
TEST_F(UserGroupFrameTest, TheFrameDialogAllowsRenamingInAnotherCaseOnly)
{
    RecordingDialogs dialogs;
    TQuarvoFrameClasses frames{UserGroupFrameRows};
    ASSERT_TRUE(frames.RegisterClass(&TYClass_UserGroup::QClass, &TYFRM_UserGroup::QFrameClass));
    TFRM_DLG_Frame dialog;
    ASSERT_TRUE(dialog.Prepare(frames, Group, QPoint(10, 10), 380, {}, QString()));
    auto* edit = dialog.DlgFrame()->findChild<QLineEdit*>(QStringLiteral("Edit_UserGroupName"));
    edit->setText(QStringLiteral("lab"));
    EXPECT_EQ(dialogs.Shown.size(), 1) << "another group's name is refused at once";
    EXPECT_EQ(edit->text(), QStringLiteral("Field"));
    edit->setText(QStringLiteral("FIELD"));
    EXPECT_EQ(dialogs.Shown.size(), 1) << "its own name in another case is no clash";
    EXPECT_EQ(Group->GroupName(), QStringLiteral("Field")) << "only OK changes the object";
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(Group->GroupName(), QStringLiteral("FIELD"));
    // OK replaced the group's references under the frame that shows them.
    View->setCurrentItem(View->Item(0));
    Delete->click();
    EXPECT_EQ(RefCount(), 1) << "a row of a replaced reference deletes nothing";
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("Anna [anna]")});
    View->setCurrentItem(View->Item(0));
    Delete->click();
    EXPECT_EQ(RefCount(), 0);
}

}  // namespace
