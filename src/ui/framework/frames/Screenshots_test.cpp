// Pictures of the editors for a person to look at, written by the screenshot
// run under Xvfb (CTest quarvo_frames_screenshots) into <build>/screenshots;
// skipped in the ordinary offscreen run.
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoCompare.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/FRM_User.h"
#include "ui/framework/frames/FRM_UserGroup.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameHandlerTestModel.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QPainter>

namespace {

// A site with a preview of its items as a small bar chart.
class TYTestFrame_ShotRoot : public TYTestFrame_Root {
    QUARVO_CLASS(TYTestFrame_ShotRoot, TYTestFrame_Root)
    bool HasClassEditPreview() const override { return true; }
    // Draws one bar per item, each higher than the one before. Dividing by n + 1 leaves room above
    // the last: two items in a height of 90 give bars of 30 and 60, starting 10 and 40 pixels from
    // the left. Without items the loop does not run and nothing is drawn.
    void DrawClassEditPreview(QPainter* DrawDC, const QRect& R, TTY_ClassPreviewOptions) override
    {
        const int n = Collection()->Count();
        for (int i = 0; i < n; ++i) {
            const int h = (i + 1) * R.height() / (n + 1);
            DrawDC->fillRect(QRect(R.left() + 10 + i * 30, R.bottom() - h, 20, h), QColor(70, 110, 160));
        }
    }
};
QUARVO_CLASS_IMPL(TYTestFrame_ShotRoot)

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once, so nothing is registered and the test body does not
        // run; TearDown still does.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        RegisterFrameTestClasses();
        RegisterQuarvoClass<TYTestFrame_ShotRoot>(4020);
        // The configuration is shared by the tests, so it starts from its defaults here and goes
        // back to them in TearDown. Otherwise the item class set below would carry over into other
        // tests.
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
    }
    void TearDown() override { TestCollection() = TestCollectionConfig(); }
    ScopedClassRegistry Registry;
};

TEST_F(Screenshots, FrameHandler)
{
    // CreateRoot by class info yields the general base type. The pointer is released, cast to the
    // test root and taken over by the new owner; the cast holds because the created class derives
    // from TYTestFrame_Root.
    QuarvoPtr<TYTestFrame_Root> root(
        static_cast<TYTestFrame_Root*>(TY_Quarvo::CreateRoot(TYTestFrame_ShotRoot::QClass).release()));
    root->SetUserClassName(QStringLiteral("Site B 12"));
    root->Collection()->SortID = 1;
    for (const char* name : {"Borehole B 12/1", "Borehole B 12/2"})
        root->Collection()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(
            QString::fromLatin1(name));
    root->Collection()->SetSortIDsByOrder();
    TQuarvoClassEditPanel panel;
    panel.setWindowTitle(QStringLiteral("Class edit panel"));
    panel.resize(760, 460);
    panel.FrameHandler()->SetFrameClasses(&TestFrameRegistry());
    panel.InitLink(nullptr, true);
    panel.show();
    panel.InitClassConnection(root.get());
    panel.CheckExpandNode(root->Collection());
    WidgetTest::SaveScreenshot(&panel, QStringLiteral("frame-handler"));
    // Ends the connection while the root still exists. The panel is declared after the root and is
    // therefore destroyed before it.
    panel.ClearClassConnection();
}

TEST_F(Screenshots, PropertyCompare)
{
    QuarvoPtr<TYTestFrame_Item> left = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    QuarvoPtr<TYTestFrame_Item> right = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    left->SetUserClassName(QStringLiteral("Borehole B 12/1"));
    right->SetUserClassName(QStringLiteral("Borehole B 12/1a"));
    // No comparison runs in this test, so the state that one would leave is set by hand, before
    // the dialog reads the objects.
    left->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_SameClassPropsDifferent;
    TDlg_CompareProperties dialog;
    // The dialog is not executed here, only prepared and handed to the screenshot routine, so the
    // test does not wait for an answer.
    dialog.setModal(false);
    dialog.Prepare(left.get(), right.get(), QStringLiteral("Target"), 1, &TestFrameRegistry());
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("property-compare"));
}

// Prepare gets no registry of its own here, so the program-wide one is filled with the single pair
// that is needed. It is cleared at the end, because a pair left behind would make a later
// registration of the same key fail.
TEST_F(Screenshots, UserProperties)
{
    // The program's registry with the user's own frame.
    ASSERT_TRUE(QuarvoFrameClasses().RegisterClass(&TYClass_User::QClass, &TYFRM_User::QFrameClass));
    QuarvoPtr<TYClass_User> user = TY_Quarvo::CreateRoot<TYClass_User>();
    user->SetDisplayName(QStringLiteral("Anna Berger"));
    user->SetDesktopLogin(QStringLiteral("aberger"));
    user->SetAllowWebLogin(true);
    user->SetWebLogin(QStringLiteral("anna.berger"));
    TDlg_TGProp dialog;
    dialog.setModal(false);
    dialog.Prepare(user.get(), nullptr, QString(), nullptr, {}, nullptr);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("user-properties"));
    // The panel lets go of the user before the registry is emptied and both objects are destroyed.
    dialog.ClassEditPanel()->ClearClassConnection();
    QuarvoFrameClasses().Clear();
}

TEST_F(Screenshots, UserGroupProperties)
{
    // The group and the users are reached through plain pointers obtained from this object, so it
    // has to outlive the frame, which is declared after it.
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    TYClass_UserGroup* group = all->GetUserGroups()->AddGroup();
    group->SetGroupName(QStringLiteral("Field team"));
    for (const char* name : {"Anna Berger", "Jonas Kraft"}) {
        TYClass_User* user = all->GetUsers()->AddUser();
        // The name doubles as the identifier, which makes it different for each user. It has to be
        // set before AddUserRef reads it below.
        user->SetGUID(QString::fromLatin1(name));
        user->SetDisplayName(QString::fromLatin1(name));
        user->SetDesktopLogin(QString::fromLatin1(name).section(QLatin1Char(' '), 0, 0).toLower());
        group->AddUserRef(user->GUID());
    }
    TYFRM_UserGroup groupFrame;
    groupFrame.setWindowTitle(QStringLiteral("User group"));
    // The object comes before SetupEdits, which fills the edits from it. The frame stands alone
    // here, without a handler to report to.
    groupFrame.SetPropertyClassObject(group, nullptr);
    groupFrame.SetupEdits();
    WidgetTest::SaveScreenshot(&groupFrame, QStringLiteral("user-group-properties"));
}

}  // namespace
