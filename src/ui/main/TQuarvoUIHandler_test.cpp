/*
 * Tests the handler with real Qt windows, while everything that would wait for a user is scripted:
 * ModalRunner fills in the login, and a fake confirms or refuses the repair. Each test gets its
 * own handler with empty slots and sets just the ones it needs. The bridge is shared between
 * tests, so its events are cleared after each of them.
 */
#include "ui/main/TQuarvoUIHandler.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class FakeSequenceErrors : public IQuarvoDataSequenceErrorDialog {
public:
    bool Execute(const QStringList& ErrorList, bool IsMSAccess) override
    {
        // The + binds before the <<, so each call adds exactly one entry: the errors joined by
        // "|", followed by " access" for an MS Access database.
        Shown << ErrorList.join(QLatin1Char('|')) + (IsMSAccess ? QStringLiteral(" access") : QString());
        return Confirm;
    }
    QStringList Shown;
    // Refuses by default; a test has to opt in to the repair.
    bool Confirm = false;
};

class UIHandler : public ::testing::Test {
protected:
    // The forms and centres under test depend on visible windows, so a main window that never
    // appears ends the test here and not in a misleading comparison.
    void SetUp() override
    {
        Main.setGeometry(100, 100, 600, 400);
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
        Handler.MainWindow = &Main;
    }
    // Bound lambdas point to this fixture's Handler, which is destroyed after the test; left in
    // the shared bridge they would dangle.
    void TearDown() override { QuarvoUIBridge().ClearEvents(); }
    QWidget Main;
    TQuarvoUIHandler Handler;
};

}  // namespace

TEST_F(UIHandler, TheCurrentFormIsAModalDialogBeforeTheMethodWindow)
{
    // Never shown, so only the slot can make it the current form.
    QWidget method(&Main);
    Handler.ShownMethodWindow = [&] { return &method; };
    // Makes the main window the active one, which proves that it is passed over in favour of the
    // method window.
    QApplication::setActiveWindow(&Main);
    EXPECT_EQ(Handler.UIOnGetCurrentActiveForm(), &method) << "without a dialog: the method area's window";

    TQuarvoDlgForm dialog(&Main);
    dialog.setModal(true);
    dialog.show();
    EXPECT_EQ(Handler.UIOnGetCurrentActiveForm(), &dialog);
    // A hidden dialog is still among the top-level widgets; it drops out because the search asks
    // for visible ones.
    dialog.hide();

    Handler.ShownMethodWindow = nullptr;
    EXPECT_EQ(Handler.UIOnGetCurrentActiveForm(), &Main) << "nothing else: the main window";
}

TEST_F(UIHandler, WithOnlyTheErrorDialogTheCentreIsTheMainWindows)
{
    TQuarvoDlgForm error;
    error.setModal(true);
    // Placed well away from the main window so that the two centres differ: without window frames
    // about (600, 70) against (400, 300).
    error.setGeometry(500, 20, 200, 100);
    error.show();
    Handler.ErrorDialog = [&] { return &error; };
    const QRect main = Main.frameGeometry();
    EXPECT_EQ(Handler.UIOnGetCurrentActiveCenter(),
              QPoint(main.left() + main.width() / 2, main.top() + main.height() / 2));

    // Another dialog gives its own centre.
    Handler.ErrorDialog = nullptr;
    // The same window, no longer known as the error dialog, now counts as an ordinary sub form. It
    // has no focused control in a frame, so its own centre stands.
    EXPECT_EQ(Handler.UIOnGetCurrentActiveCenter(), error.GetCenterPos());
}

TEST_F(UIHandler, TheDatabaseLoginAsksForTheUserOnlyWhenItMayChange)
{
    // User and Password are the values expected in the caller's strings after the call, which
    // start as "given" and "old".
    struct Case {
        bool UserEnabled;
        bool Accept;
        bool Result;
        QString User;
        QString Password;
    };
    // In the second row the name typed into the locked field is ignored, so "given" remains while
    // the password changes. In the third row cancelling keeps both old values.
    const Case cases[] = {
        {true, true, true, QStringLiteral("typed"), QStringLiteral("secret")},
        {false, true, true, QStringLiteral("given"), QStringLiteral("secret")},
        {true, false, false, QStringLiteral("given"), QStringLiteral("old")},
    };
    for (const Case& c : cases) {
        bool userEditable = false;
        QString shownDatabase;
        Handler.ModalRunner = [&](QDialog& D) {
            // The cast holds because the login is the only dialog run through ModalRunner in this
            // test.
            auto& login = static_cast<TQuarvoDatabaseLoginDlg&>(D);
            userEditable = login.ED_User->isEnabled();
            shownDatabase = login.ED_Database->text();
            EXPECT_EQ(login.ED_Password->echoMode(), QLineEdit::Password);
            EXPECT_TRUE(login.ED_Password->text().isEmpty()) << "no password is shown";
            // setText also works on a disabled edit, so the field really holds "typed" in the
            // locked case and the handler has to disregard it.
            login.ED_User->setText(QStringLiteral("typed"));
            login.ED_Password->setText(QStringLiteral("secret"));
            return c.Accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        QString user = QStringLiteral("given"), password = QStringLiteral("old");
        EXPECT_EQ(Handler.UIOnDatabaseLogin(QStringLiteral("Site"), user, password, c.UserEnabled), c.Result);
        EXPECT_EQ(userEditable, c.UserEnabled);
        EXPECT_EQ(shownDatabase, QStringLiteral("Site"));
        EXPECT_EQ(user, c.User);
        EXPECT_EQ(password, c.Password);
    }
}

// Covers both answers: the refusal must cause neither a repair nor a message, the confirmation
// exactly one of each.
TEST_F(UIHandler, ARefusedDataSequenceRepairRepairsNothing)
{
    DatabaseTest::FakeObjectServices objects;
    RecordingDialogs dialogs;
    FakeSequenceErrors errors;
    Handler.DataSequenceErrorDialog = &errors;
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    const QStringList list = {QStringLiteral("Sequence 3 doubled"), QStringLiteral("Sequence 4 doubled")};

    Handler.UIOnShowDBDataSequenceError(database.get(), list);
    // Without the " access" suffix: a database created this way is not reported as MS Access.
    EXPECT_EQ(errors.Shown, QStringList{QStringLiteral("Sequence 3 doubled|Sequence 4 doubled")});
    EXPECT_TRUE(objects.Calls.isEmpty());
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    errors.Confirm = true;
    Handler.UIOnShowDBDataSequenceError(database.get(), list);
    // Has to be an ASSERT, since first() on an empty list is not allowed.
    ASSERT_EQ(objects.Calls.size(), 1);
    EXPECT_EQ(objects.Calls.first().Operation, QStringLiteral("OBJECT_RepairDataSequences"));
    EXPECT_EQ(dialogs.Shown, QStringList{QStringLiteral("Repair database|2|Executed successfully")});
}

TEST_F(UIHandler, InitUIEventsBindsOnlyWhatTheHandlerCanAnswer)
{
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // Removes whatever was bound before, so that the checks below see only what this handler
    // binds.
    bridge.ClearEvents();
    Handler.Init_UIEvents(bridge);
    EXPECT_TRUE(bridge.UIOnGetCurrentActiveForm && bridge.UIOnGetCurrentActiveCenter &&
                bridge.UIOnGetSaveFileName && bridge.UIOnGetOpenFileName && bridge.UIOnCompareClasses &&
                bridge.UIOnDatabaseOpen && bridge.UIOnProjectOpen && bridge.UIOnShowProtokoll &&
                bridge.UIOnShowException && bridge.UIOnDatabaseLogin);
    // Joined by ||, so a single event bound without its dialog makes the test fail.
    EXPECT_FALSE(
        bridge.UIOnInstallObjectType || bridge.UIOnChooseGraphicLinkDatabase || bridge.UIOnInputQueryParams ||
        bridge.UIOnQuerySequence || bridge.UIOnAskDatatypeModelChange || bridge.UIOnShowObjectTypeVersion ||
        bridge.UIOnDisplayDocument || bridge.UIOnSelectMorvelTemplate || bridge.UIOnDuplicateUGL_Borhole ||
        bridge.UIOnSelectLinkObject || bridge.UIOnShowDBDataSequenceError)
        << "their dialogs are not in this build: the model layer keeps its fallback";

    QStringList asked;
    Handler.InstallObjectTypeDialog = [&](const QString& D, const QString& N) {
        asked << D + QStringLiteral("=") + N;
        return true;
    };
    // The second call picks up the slot filled in between.
    Handler.Init_UIEvents(bridge);
    ASSERT_TRUE(bridge.UIOnInstallObjectType);
    EXPECT_TRUE(bridge.UIOnInstallObjectType(QStringLiteral("BH"), QStringLiteral("Borehole")));
    EXPECT_EQ(asked, QStringList{QStringLiteral("BH=Borehole")});
    EXPECT_EQ(bridge.UICurrentActiveForm(), &Main);
}
