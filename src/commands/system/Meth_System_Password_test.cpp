// The system password: its three modes, the refusals, the verifier written
// to QUARVO.INI and read by the next run, the clear value of an older file
// rewritten on the first unlock, and what the system node offers before and
// after.
#include "commands/system/Meth_System_Password.h"

#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Gives each test its own installation, class registry, dialog recorder and system node. The
// configuration is not made in SetUp but by Start, so a test calls Start before it uses System()
// or Window().
class SystemPassword : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The classes are registered before the node is created here and before Start creates the
        // configuration.
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoMainClasses();
        Node = TY_Quarvo::CreateRoot<TYOMSY_System>();
    }
    // The node is released here, while the registry and the other members still exist; those are
    // destroyed only after TearDown.
    void TearDown() override { Node.reset(); }
    // A run of the program on the ini's bytes.
    void Start(const QByteArray& Ini)
    {
        Installation.Write(QStringLiteral("QUARVO.INI"), Ini);
        Restart();
    }
    // The next run of the program on the ini as it now is.
    void Restart()
    {
        // Dropping the old configuration first loses what it held in memory, the unlocked state
        // included. Only what was written to the ini carries over, as between two real runs.
        FreeQuarvoConfig();
        // Gives a program path in the BIN folder of the test installation while the configuration
        // is created.
        ConfigTest::ScopedArguments arguments(QStringList{Installation.Q(QStringLiteral("BIN/quarvo"))});
        ASSERT_NE(CreateQuarvoConfig(QString()), nullptr);
    }
    static TYClass_QuarvoConfigSystem* System() { return QuarvoConfig()->ConfigSystem(); }
    QString StoredPassword() const
    {
        // Splitting at the line feed leaves the carriage return, hence the trimming.
        // "SysPassword=" has 12 characters, so "SysPassword=ABC1" gives "ABC1". Without such a
        // line the result is empty.
        for (const QByteArray& line : Installation.Read(QStringLiteral("QUARVO.INI")).split('\n'))
            if (line.trimmed().startsWith("SysPassword=")) return QString::fromUtf8(line.trimmed().mid(12));
        return QString();
    }
    // The window as the framework prepares it for the system node.
    std::unique_ptr<TSysPass> Window()
    {
        // PrepareNode comes last: it needs the node, and the mode and texts it sets would be
        // overwritten by a later initialization.
        auto window = std::make_unique<TSysPass>();
        window->Initialize();
        window->SetYOMClass(Node.get());
        EXPECT_TRUE(window->PrepareNode());
        return window;
    }
    // Types with key events because setText would not raise textEdited, on which the upper-casing
    // depends. Conf can be left out for the unlock mode, which has a single field.
    static void Type(TSysPass& W, const QString& Pass, const QString& Conf = QString())
    {
        W.EDPass->clear();
        W.EDConf->clear();
        QTest::keyClicks(W.EDPass, Pass);
        QTest::keyClicks(W.EDConf, Conf);
    }
    static QList<TMethodIdent> Methods(TYOM_Elementar* N)
    {
        // Built anew on each call, since what the node offers changes with the lock.
        N->GetMethodList();
        QList<TMethodIdent> idents;
        // Entries of other call types are left out, so that the exact comparison for the locked
        // node sees icon methods only.
        for (int i = 0; i < N->MethodList()->Count(); ++i)
            if (N->MethodList()->At(i)->MethodCallType == MCT_Icon)
                idents << N->MethodList()->At(i)->MethodIdent;
        return idents;
    }

    UsersTest::ScopedInstallation Installation;
    ScopedClassRegistry Registry;
    RecordingDialogs Dialogs;
    QuarvoPtr<TYOMSY_System> Node;
};

}  // namespace

// Defined in lower case: stored upper case as a verifier, never as the
// text; the next run unlocks with it and then offers the change.
TEST_F(SystemPassword, ADefinedPasswordIsStoredAsAVerifierAndUnlocksTheNextRun)
{
    // No SysPassword line: editing starts locked and the window comes up in the mode that defines
    // a password.
    Start("[System]\r\nSysObjChange=0\r\n");
    EXPECT_FALSE(System()->SystemEdit());
    auto define = Window();
    EXPECT_TRUE(define->NewPassword);
    // isVisibleTo tells whether the field would show together with its window. The window is never
    // shown here, so isVisible() would be false in every mode.
    EXPECT_TRUE(define->EDConf->isVisibleTo(define.get()));
    EXPECT_EQ(define->LB1->text(), QStringLiteral("You have not defined a password to remove edit security. "
                                                  "Please enter and confirm a password."));
    EXPECT_EQ(define->windowTitle(), QStringLiteral("Remove edit security"));
    Type(*define, QStringLiteral("abc1"), QStringLiteral("abc1"));
    EXPECT_EQ(define->EDPass->text(), QStringLiteral("ABC1")) << "upper case while typing";
    EXPECT_EQ(define->EDPass->echoMode(), QLineEdit::Password);
    define->ButtonOK->click();
    EXPECT_EQ(define->result(), QDialog::Accepted);
    EXPECT_TRUE(System()->SystemEdit());
    EXPECT_TRUE(System()->SystemPasswordOK());
    const QString stored = StoredPassword();
    // The verifier is salted and differs from run to run, so the test checks its prefix here and
    // its match with VerifyPassword below instead of a fixed text.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
    EXPECT_FALSE(Installation.Read(QStringLiteral("QUARVO.INI")).contains("ABC1"));
    // Checked with "ABC1" although "abc1" was typed: the verifier is made from the text the edit
    // had already turned into upper case.
    EXPECT_TRUE(VerifyPassword(QStringLiteral("ABC1"), stored));

    Restart();
    EXPECT_FALSE(System()->SystemEdit()) << "unlocked for one run only";
    auto unlock = Window();
    EXPECT_FALSE(unlock->NewPassword);
    EXPECT_FALSE(unlock->EDConf->isVisibleTo(unlock.get()));
    EXPECT_EQ(
        unlock->LB1->text(),
        QStringLiteral("Enter the password to remove the edit-security from the Quarvo system objects."));
    // Made of permitted characters but wrong, so the refusal comes from the comparison with the
    // verifier.
    Type(*unlock, QStringLiteral("ABC2"));
    unlock->ButtonOK->click();
    EXPECT_NE(unlock->result(), QDialog::Accepted) << "the window stays open";
    EXPECT_FALSE(System()->SystemEdit());
    EXPECT_TRUE(unlock->EDPass->text().isEmpty());
    // The same window takes the second attempt; the refusal has emptied the field.
    Type(*unlock, QStringLiteral("abc1"));
    unlock->ButtonOK->click();
    EXPECT_EQ(unlock->result(), QDialog::Accepted);
    EXPECT_TRUE(System()->SystemEdit());
    // A new verifier would have a new salt and so another text even for the same password. Equal
    // texts therefore show that nothing was rewritten.
    EXPECT_EQ(StoredPassword(), stored) << "an unlock writes nothing";

    // Opened in the same run, after the unlock: a password is stored and was given, which selects
    // the change mode. Nothing is confirmed in this window.
    auto change = Window();
    EXPECT_EQ(change->windowTitle(), QStringLiteral("Change password"));
    EXPECT_EQ(change->LB1->text(), QStringLiteral("Please enter a new password and click <OK>"));
    EXPECT_TRUE(change->NewPassword);
    // Covers the whole test: the one message belongs to the attempt with "ABC2", while defining
    // and unlocking show none.
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("Remove edit security|1|The passord given was incorrect!")});
}

// Refusals: characters other than letters and digits, two different
// entries; nothing is written and the system stays locked. A 21st
// character cannot be typed.
TEST_F(SystemPassword, RefusedEntriesWriteNothing)
{
    Start("[System]\r\nSysObjChange=0\r\n");
    // The whole file is kept, not just the password line, so that a change to any other entry
    // would be noticed too.
    const QByteArray before = Installation.Read(QStringLiteral("QUARVO.INI"));
    // The first pair fails at the space, the second at the hyphen, the third because it is empty
    // and the fourth at "Ä", whose UTF-8 bytes are split from "B1" because "B" would be read as
    // part of the hex escape. The last pair has valid characters and fails only in the comparison.
    const struct {
        const char* Pass;
        const char* Conf;
        const char* Message;
    } cases[] = {
        {"AB C1", "AB C1", "Please only use letters and numbers for the password."},
        {"AB-1", "AB-1", "Please only use letters and numbers for the password."},
        {"", "", "Please only use letters and numbers for the password."},
        {"\xc3\x84"
         "B1",
         "\xc3\x84"
         "B1",
         "Please only use letters and numbers for the password."},
        {"ABC1", "ABC2", "You have entered two different passwords. Please retry."},
    };
    // One window serves all the cases, which works because a refusal empties both fields and
    // leaves it open.
    auto window = Window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pass);
        // The recorder collects messages, so it is emptied for each case to be compared with
        // exactly one.
        Dialogs.Shown.clear();
        Type(*window, QString::fromUtf8(c.Pass), QString::fromUtf8(c.Conf));
        window->ButtonOK->click();
        EXPECT_EQ(Dialogs.Shown,
                  QStringList{QStringLiteral("Remove edit security|1|") + QString::fromUtf8(c.Message)});
        EXPECT_TRUE(window->EDPass->text().isEmpty());
        EXPECT_TRUE(window->EDConf->text().isEmpty());
        EXPECT_FALSE(System()->SystemEdit());
    }
    EXPECT_EQ(Installation.Read(QStringLiteral("QUARVO.INI")), before);
    // Types 21 characters, ten letters, ten digits and an "x"; the limit of 20 drops the "x".
    Type(*window, QStringLiteral("abcdefghij0123456789x"));
    EXPECT_EQ(window->EDPass->text(), QStringLiteral("ABCDEFGHIJ0123456789"));
}

// An older file that holds the password itself still unlocks with it once,
// and the file then holds its verifier.
TEST_F(SystemPassword, AClearLegacyPasswordUnlocksAndIsRewrittenAsAVerifier)
{
    // The clear value counts as a stored password, so the window asks for it instead of defining a
    // new one.
    Start("[System]\r\nSysObjChange=0\r\nSysPassword=ABC1\r\n");
    auto window = Window();
    EXPECT_FALSE(window->NewPassword);
    Type(*window, QStringLiteral("abc1"));
    window->ButtonOK->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(System()->SystemEdit());
    const QString stored = StoredPassword();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
    EXPECT_TRUE(VerifyPassword(QStringLiteral("ABC1"), stored));
    // Only the password entry is replaced; the other entry of the section has to survive the
    // saving.
    EXPECT_TRUE(Installation.Read(QStringLiteral("QUARVO.INI")).contains("SysObjChange=0"))
        << "the rest stays";
}

// Locked, the system node offers the password and the preferences only;
// unlocked, the launchers and "Change password".
TEST_F(SystemPassword, TheSystemNodeOffersTheLaunchersOnlyOnceUnlocked)
{
    Start("[System]\r\nSysObjChange=0\r\n");
    // An exact comparison, order included: any further icon method offered while locked would fail
    // here.
    EXPECT_EQ(Methods(Node.get()), (QList<TMethodIdent>{CWT_SystemConfig, CWT_SysPass}));
    auto window = Window();
    Type(*window, QStringLiteral("Q1"), QStringLiteral("Q1"));
    window->ButtonOK->click();
    const QList<TMethodIdent> open = Methods(Node.get());
    // Tests only that these are contained, as the unlocked node may offer more.
    for (TMethodIdent ident : {CWT_SysPass, CWT_SystemConfig, CWT_UnitSystemsConfig, CWT_QuarvoUsersConfig,
                               CWT_MethodRestrictionConfig})
        EXPECT_TRUE(open.contains(ident)) << ident;
}

// The commands the system tree offers have their windows once the program
// registered them, and the handler starts one from the node: the
// preferences open their dialog.
TEST_F(SystemPassword, TheRegisteredCommandsOpenFromTheSystemNode)
{
    Start("[System]\r\n");
    RegisterQuarvoSystemCommands();
    for (TMethodIdent ident :
         {CWT_SysPass, CWT_SystemConfig, CWT_UnitSystemsConfig, CWT_DataSequenceTypes, CWT_MorvelConfig,
          CWT_QuarvoUsersConfig, CWT_GrainConfiguration, CWT_GrainConfigurationImport, CWT_Sep3ConvertConfig,
          CWT_PaperSizes, CWT_DRIL_Edit, CWT_DRIL_EditSingle, CWT_MethodRestrictionConfig, CWT_EditUGLConfig})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
    TQuarvoMethodHandler handler;
    handler.RegisterMethodClasses();
    int shown = 0;
    QString caption;
    // Returns at once instead of running a modal loop, which would wait for a user.
    handler.ModalRunner = [&](TQuarvoMethodForm&) { return 0; };
    // Stands in for the property dialog. It captures local variables by reference, so it is taken
    // out again below before they go out of scope.
    SetSystemLauncherDialog(
        [&](TY_Quarvo* Object, const QString&, QPoint, TEW_PosType, TPropertyEditOptions, int, int, int) {
            ++shown;
            caption = Object->GetUserClassName();
            return false;
        });
    handler.ShowQuarvoMethod(CWT_SystemConfig, -1, QPoint(-1, -1), ewpt_Ignore, Node.get());
    SetSystemLauncherDialog({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(caption.isEmpty());
    // A command that could not be started would be expected to leave a message; the recorder has
    // to be empty.
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(u'\n').toStdString();
}

using SystemScreenshotsPassword = SystemPassword;

// The alias of the fixture gives this test a suite name of its own, so a filter can pick or leave
// out the screenshots. Without a screenshot folder it is skipped before anything is set up.
TEST_F(SystemScreenshotsPassword, PasswordDefinition)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    Start("[System]\r\nSysObjChange=0\r\n");
    auto window = Window();
    Type(*window, QStringLiteral("abc1"), QStringLiteral("abc1"));
    WidgetTest::SaveScreenshot(window.get(), QStringLiteral("system-password"));
}
