// The online update window against a loopback update server: the three
// states (new version, up to date, incomplete), Install with the question
// before the program ends, the exchange program taken only from the
// program's own folder, and a system-wide installation left to its package
// manager; the forced update of critical object types.
#include "commands/system/Meth_OnlineUpdate.h"

#include "commands/system/Func_OnlineObjectTypeUpdateForce.h"
#include "commands/system/Func_SystemLaunchers.h"

#include "commands/update/ProgramUpdate.h"
#include "commands/update/ProgramUpdateTestSupport.h"
#include "commands/update/UpdateTestSupport_test.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/FRM_ObjectTypeUpdates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

namespace {

using namespace ProgramUpdateTest;

// Fixture for the window tests: an installation with old target files, a loopback server that
// publishes build Q0090100, and a server configuration that points the window at it. The running
// build is Q0090000, so a check finds a newer one unless a test sets the own build again. The own
// build and the configuration are program-wide settings, which is why TearDown resets them.
class OnlineUpdateWindow : public ::testing::Test, public TUpdateServerFiles {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoUpdateListClasses();
        // Older than the build published below in both number and time (46000.25 against 46100.5),
        // so the check has something new to report.
        SetQuarvoOwnBuild({QStringLiteral("Q0090000"), 46000.25});
        // Every target starts with an "old" text and an installed one reads "new SYSLIB/" plus its
        // name. A.SYS, for example, goes from "old A.SYS" to "new SYSLIB/A.SYS", so one read tells
        // whether the installation reached it.
        for (const QString& t : kTargets)
            Installation.Write(QStringLiteral("SYSLIB/") + t, "old " + t.toLatin1());
        MakeBuild(QStringLiteral("Q0090100"), 46100.5);
        Server = Serve();
        // The address exists only once Serve has returned, so the configuration is filled after
        // it. It gets the first part of the key pair, while Sign takes the whole pair.
        Config.Base = Server->URL(QStringLiteral("/"));
        Config.Key = Key.first;
        SetQuarvoUpdateServerConfig(&Config);
    }
    void TearDown() override
    {
        // The configuration was handed over by address and is a member of this fixture. It is
        // withdrawn before the members are destroyed, so no later test reaches a dead object.
        SetQuarvoUpdateServerConfig(nullptr);
        SetQuarvoOwnBuild({});
    }
    std::unique_ptr<TMethOnlineUpdate> Window(bool Finish = false)
    {
        auto window = std::make_unique<TMethOnlineUpdate>();
        window->Initialize();
        // The start mode goes in before InitAfterShow: with Finish set, the window already carries
        // the title "Update incomplete" when this method returns.
        window->DoFinishOnlineUpdate = Finish;
        // Notes the call as one line of text instead of starting the exchange, which would end the
        // test program. The lambda holds the fixture, so the window must not outlive the test.
        window->StartFileExchange = [this](const QString& Program, const QStringList& Arguments) {
            Exchanges << Program + QLatin1Char(' ') + Arguments.join(u' ');
        };
        window->InitAfterShow();
        return window;
    }
    // Installed T1 1.0.0, T2 3.0.0 and T3 1.0.0; the server publishes T1 at
    // 2.0.0 and T2 at 3.0.0.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> PublishObjectTypes()
    {
        RegisterQuarvoMainClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        // The check runs in the pool, which starts only once the registration is closed.
        CompleteQuarvoClassRegistration();
        // The running build now equals the published one. In the object-type tests the program
        // itself is therefore up to date, and Install depends on the object types alone.
        SetQuarvoOwnBuild({QStringLiteral("Q0090100"), 46100.5});
        auto installed = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto holder = TY_Quarvo::CreateRoot<TYClass_OnlineObjectTypeVersionsHolder>();
        // Gives a type its descriptor and a single version option set. The installed and the
        // published list are both built with it, so they differ only in the values.
        const auto version = [](TYClass_ObjectType& Type, const char* Descriptor, const char* Version) {
            Type.SetDescriptor(QString::fromLatin1(Descriptor));
            Type.ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(QString::fromLatin1(Version));
        };
        // One type for each outcome: T1 is behind the server, T2 has the published version and T3
        // is not published. Only T1 may turn up as an update.
        for (const auto& [descriptor, own] : {std::pair{"T1", "1.0.0"}, {"T2", "3.0.0"}, {"T3", "1.0.0"}})
            version(*installed->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>(), descriptor, own);
        for (const auto& [descriptor, published] : {std::pair{"T1", "2.0.0"}, {"T2", "3.0.0"}}) {
            auto* v =
                holder->OnlineObjectTypeVersions()->AddClassToCollection<TYClass_OnlineObjectTypeVersion>();
            version(*v->ObjectType(), descriptor, published);
            v->SetURLFile(QStringLiteral("PKG.zip"));
        }
        TQuarvoStream stream;
        holder->SaveQuarvoClassToStream(stream);
        ZipStreamInPlace(stream, QStringLiteral("versions.ysv"));
        Files[QStringLiteral("/objecttypes/9/ObjectTypeVersions.zip")] = stream.Bytes();
        // Signed last and over the zipped bytes, the same ones the server hands out. A change to
        // the stream after this point would no longer match the signature.
        Files[QStringLiteral("/objecttypes/9/ObjectTypeVersions.zip.sig")] = Sign(stream.Bytes(), Key);
        // The caller has to keep this list, because the window takes only a plain pointer to it.
        return installed;
    }
    // The text colour by name, such as #ff0000 for red, so that a failed comparison prints
    // readable values.
    QString Colour(const QLabel* Label) const { return Label->palette().color(QPalette::WindowText).name(); }

    // Declared before the other members, so the registry scope opens first and closes after they
    // are gone.
    ScopedClassRegistry Registry;
    UsersTest::ScopedInstallation Installation;
    // Answers each dialog with Answer and keeps its text in Shown as "caption|message", so no test
    // waits for a user.
    RecordingDialogs Dialogs;
    TUpdateTestServerConfig Config;
    // Must answer from the current state of Files: PublishObjectTypes adds entries after Serve has
    // run, and one test empties the map to rule out downloads.
    std::unique_ptr<HTTPTest::LoopbackHTTPServer> Server;
    QStringList Exchanges;
};

}  // namespace

// A newer build: red, Install enabled; Install downloads, installs, asks
// before the program ends. The test binary's folder has no exchange program:
// nothing is started and the program goes on.
TEST_F(OnlineUpdateWindow, ANewerBuildInstallsAndAsksBeforeTheProgramEnds)
{
    auto window = Window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Update Quarvo"));
    // Nothing has been checked yet, so there is nothing to install.
    EXPECT_FALSE(window->ButtonExecute->isEnabled());
    window->spd_DLCheckVersionClick();
    EXPECT_EQ(window->lbl_NewVersion->text(), QStringLiteral("There is a new version available."));
    EXPECT_EQ(Colour(window->lbl_NewVersion), QColor(Qt::red).name());
    EXPECT_TRUE(
        window->lbl_NewVersionInfo->text().startsWith(QLatin1String("New build number: Q0090100 from: ")));
    EXPECT_TRUE(window->ButtonExecute->isEnabled());

    // Yes is the answer that lets the exchange go ahead. The empty Exchanges below thus comes from
    // the absent exchange program and not from a refusal.
    Dialogs.Answer = mrYes;
    window->ButtonExecuteClick();
    for (const QString& t : kTargets)
        EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/") + t), "new SYSLIB/" + t.toLatin1())
            << t.toStdString();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QLatin1String("Confirmation|")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Dialogs.Shown[0].contains(QLatin1String("Quarvo will terminate to replace the file")));
    EXPECT_TRUE(Exchanges.isEmpty()) << "no exchange program beside the test binary";

    // Checked again: the build is recorded and done but for the program
    // file, whose exchange is still to come.
    auto again = Window();
    again->spd_DLCheckVersionClick();
    EXPECT_EQ(again->lbl_NewVersion->text(), QStringLiteral("There is a new version available."));
    // Window() was called without the finish mode, so it is the check that turned it on after
    // finding the build in the history.
    EXPECT_TRUE(again->DoFinishOnlineUpdate);
}

// The server's build is the running one: green, nothing to install.
TEST_F(OnlineUpdateWindow, TheRunningBuildIsUpToDate)
{
    // Replaces the own build from SetUp with the number and time of the published one, before the
    // window is made.
    SetQuarvoOwnBuild({QStringLiteral("Q0090100"), 46100.5});
    auto window = Window();
    window->spd_DLCheckVersionClick();
    EXPECT_EQ(window->lbl_NewVersion->text(), QStringLiteral("Your Quarvo is up-to-date."));
    EXPECT_EQ(Colour(window->lbl_NewVersion), QColor(Qt::darkGreen).name());
    EXPECT_FALSE(window->ButtonExecute->isEnabled());
}

// An aborted installation: the next start opens "Update incomplete", and
// Install continues without downloading again.
TEST_F(OnlineUpdateWindow, AnIncompleteBuildIsContinuedWithoutDownload)
{
    EXPECT_FALSE(OnlineUpdateIncomplete()) << "no history yet";
    QFile::remove(Installation.Q(QStringLiteral("SYSLIB/C.SYS")));
    // Puts a folder with a child where the file C.SYS has to go. A file cannot be moved over a
    // folder that is not empty, so the installation stops at this target.
    QDir().mkpath(Installation.Q(QStringLiteral("SYSLIB/C.SYS/blocked")));
    auto first = Window();
    first->spd_DLCheckVersionClick();
    // The answer to the dialog that the blocked target brings up. After the abort A.SYS must hold
    // its old text.
    Dialogs.Answer = mrAbort;
    first->ButtonExecuteClick();
    EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/A.SYS")), QByteArray("old A.SYS"));
    // The window is destroyed first, so that only what lies on disk carries over, as after a
    // restart of the program.
    first.reset();
    EXPECT_TRUE(OnlineUpdateIncomplete()) << "the start-up opens the window as incomplete";

    auto window = Window(true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Update incomplete"));
    EXPECT_EQ(window->LBHelp->text(),
              QStringLiteral("The last update was incomplete. You can continue the process now."));
    // Install is enabled without a version check, since the recorded build is enough to go on.
    EXPECT_TRUE(window->ButtonExecute->isEnabled());
    // The obstacle is removed and then the server is emptied. If the targets are new after this,
    // their content can only have come from the files kept by the first run.
    QDir(Installation.Q(QStringLiteral("SYSLIB/C.SYS"))).removeRecursively();
    Files.clear();  // nothing may be downloaded now
    // No this time, where the test of the newer build says Yes: the targets have to be new with
    // either answer.
    Dialogs.Answer = mrNo;
    window->ButtonExecuteClick();
    for (const QString& t : kTargets)
        EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/") + t), "new SYSLIB/" + t.toLatin1())
            << t.toStdString();
}

// A program folder the user cannot write: the package manager updates it.
TEST_F(OnlineUpdateWindow, ASystemInstallationIsLeftToItsPackageManager)
{
    auto window = Window();
    // Replaced after Window() has returned, so the window has to ask it during the check or the
    // click and not while it opens.
    window->InstallationWritable = [] { return false; };
    window->spd_DLCheckVersionClick();
    window->ButtonExecuteClick();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(QLatin1String("package manager")))
        << Dialogs.Shown[0].toStdString();
    // Without a history file the next start finds no incomplete build: the refusal must come
    // before the build is recorded or a target is touched.
    EXPECT_FALSE(QFileInfo::exists(Installation.Q(QStringLiteral("builds.yol"))));
    EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/A.SYS")), QByteArray("old A.SYS"));
}

// The version check also checks every installed object type, in the pool:
// the progress counts the published ones, the panel lists the newer one
// checked, Install installs it; unchecked, Install turns off. Cancel during
// the check stops it and closes the window.
TEST_F(OnlineUpdateWindow, ObjectTypesAreCheckedBesideTheProgram)
{
    auto installed = PublishObjectTypes();
    // Both lists are declared before the windows, which hold plain pointers to them, and so are
    // destroyed after them. The two windows of this test share this update list.
    auto updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    QStringList installs;
    // Builds its own window instead of using Window(), because the lists and the installer have to
    // be set before InitAfterShow.
    const auto window = [&] {
        auto w = std::make_unique<TMethOnlineUpdate>();
        w->Initialize();
        w->ObjectTypeUpdates = updates.get();
        w->InstalledObjectTypes = installed.get();
        // Notes the descriptors in the list handed over and leaves the system library alone.
        w->InstallObjectTypes = [&](const TYClass_ObjectTypeUpdates& List) {
            for (int i = 0; i < List.Count(); ++i)
                installs << List.Update(i)->SourceObjectType()->Descriptor();
        };
        w->InitAfterShow();
        return w;
    };
    // Waits until the window and the pool are both done. Events have to be handled in between,
    // since results reach the window on the interface thread; sleeping alone would not let them
    // in. The sleeps add up to 2.5 seconds at most (500 times 5 ms), plus the event handling.
    // Running out of rounds is no failure here, so the caller checks the flags itself.
    const auto settle = [](TMethOnlineUpdate& W) {
        for (int i = 0; i < 500 && (W.FInProgress || W.ObjectTypeCheckRunning()); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
    };

    auto w = window();
    w->spd_DLCheckVersionClick();
    // Asked straight after the click, before settle handles any events, so the window must still
    // count as busy.
    EXPECT_TRUE(w->FInProgress);
    EXPECT_FALSE(w->ButtonHelp->isEnabled());
    settle(*w);
    ASSERT_FALSE(w->FInProgress);
    EXPECT_TRUE(w->ButtonHelp->isEnabled());
    // The three installed types set the range. T1 and T2 each advance the bar, so it ends at 2 of
    // 3 and is hidden all the same.
    EXPECT_EQ(w->ProgressBar1->maximum(), 3);
    EXPECT_EQ(w->ProgressBar1->value(), 2) << "T3 is not published";
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    // T2 is published at the version already installed and so gives no update. The one entry is
    // T1, from 1.0.0 to 2.0.0.
    ASSERT_EQ(updates->Count(), 1);
    EXPECT_EQ(updates->Update(0)->DestObjectType()->VersionStr(), QStringLiteral("2.0.0"));
    EXPECT_FALSE(w->Panel_ObjectTypesUpdates->isHidden());
    EXPECT_EQ(w->height(), 500);
    ASSERT_EQ(w->FFrameObjectTypeUpdates->Tree->topLevelItemCount(), 1);
    EXPECT_EQ(w->lbl_NewVersion->text(), QStringLiteral("Your Quarvo is up-to-date."));
    EXPECT_TRUE(w->ButtonExecute->isEnabled()) << "the checked object type";

    w->ButtonExecuteClick();
    EXPECT_EQ(installs, QStringList{"T1"});
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(QLatin1String("Executed successfully")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Exchanges.isEmpty()) << "the program is up to date";

    // The only row loses its check mark, which leaves nothing to install. Events are handled
    // before the button is read, so a queued refresh counts too.
    w->FFrameObjectTypeUpdates->Tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->ButtonExecute->isEnabled());

    // Cancel while the check runs: it stops, and the window closes.
    auto cancelled = window();
    int closed = 0;
    // A closing by Cancel shows as this signal. The count tells a cancel that still waits for the
    // check (0) from one that is finished (1).
    QObject::connect(cancelled.get(), &QDialog::rejected, [&] { ++closed; });
    cancelled->spd_DLCheckVersionClick();
    cancelled->ButtonCancelClick();
    EXPECT_EQ(closed, 0) << "the check ends first";
    settle(*cancelled);
    EXPECT_EQ(closed, 1);
    // The abort flag belongs to the list, which outlives the window. It has to be down again
    // before another check uses the same list.
    EXPECT_FALSE(updates->AbortDownload.load());
}

using SystemScreenshotsOnlineUpdate = OnlineUpdateWindow;

// The alias gives the same fixture a second suite name, so the screenshot tests can be selected or
// left out with a test filter.
TEST_F(SystemScreenshotsOnlineUpdate, NewVersionAndIncomplete)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    auto window = Window();
    window->spd_DLCheckVersionClick();
    WidgetTest::SaveScreenshot(window.get(), QStringLiteral("online-update-new-version"));
    window.reset();
    // Produces an incomplete history without installing anything: the list the server publishes is
    // saved as the local "builds.yol", in which the build is not marked as done.
    auto list = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TQuarvoStream stream;
    stream.SetBytes(Files[QStringLiteral("/onlineupdate/90/buildsshuttle.yol")]);
    list->LoadQuarvoClassFromStream(stream);
    list->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("builds.yol")));
    auto incomplete = Window(true);
    WidgetTest::SaveScreenshot(incomplete.get(), QStringLiteral("online-update-incomplete"));
}

TEST_F(SystemScreenshotsOnlineUpdate, ObjectTypeUpdatesFound)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    auto installed = PublishObjectTypes();
    auto updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    // Declared after both lists and so destroyed before them. The installer is not replaced,
    // because this test never presses Install.
    TMethOnlineUpdate window;
    window.Initialize();
    window.ObjectTypeUpdates = updates.get();
    window.InstalledObjectTypes = installed.get();
    window.InitAfterShow();
    window.spd_DLCheckVersionClick();
    // The same bounded wait as in the object-type test. The screenshot is taken only after the
    // check has had time to fill the panel.
    for (int i = 0; i < 500 && (window.FInProgress || window.ObjectTypeCheckRunning()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    WidgetTest::SaveScreenshot(&window, QStringLiteral("online-update-object-types"));
}

// The forced update of critical types: refused while a database is open and
// off the object-types node; the list shown with every row kept; OK
// installs, anything else ends the program; the force is cleared after.
TEST(OnlineObjectTypeUpdateForce, OKInstallsAndAnythingElseEndsTheProgram)
{
    ScopedClassRegistry registry;
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoMainClasses();
    RecordingDialogs dialogs;
    auto node = TY_Quarvo::CreateRoot<TYOMSY_ObjectTypes>();
    auto other = TY_Quarvo::CreateRoot<TYOMSY_System>();
    auto updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    // A single entry, so each installation raises the installs counter below by exactly 1.
    updates->AddClassToCollection<TYClass_ObjectTypeUpdate>()->SetURLFile(QStringLiteral("T1.zip"));

    TFunc_OnlineObjectTypeUpdateForce force;
    force.Initialize();
    force.Updates = updates.get();
    // The obstacles are lifted one at a time: first the right node with an open database, then no
    // database but the wrong node, then both in order. Each refusal therefore has a single cause.
    bool open = true;
    force.DatabaseOpen = [&] { return open; };
    force.SetYOMClass(node.get());
    EXPECT_FALSE(force.PrepareNode());
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QLatin1String("Update object types|")));
    EXPECT_TRUE(dialogs.Shown[0].endsWith(
        QLatin1String("Please close all open databases before using this function.")));
    open = false;
    force.SetYOMClass(other.get());
    EXPECT_FALSE(force.PrepareNode());
    force.SetYOMClass(node.get());
    EXPECT_TRUE(force.PrepareNode());

    int installs = 0, ends = 0;
    force.Install = [&](const TYClass_ObjectTypeUpdates& List) { installs += List.Count(); };
    force.EndProgram = [&] { ++ends; };
    bool answer = false;
    // Takes the place of the dialog and returns the user's answer. Its checks run inside
    // ExecuteModalOK, the moment at which ForceUpdate has to be set; after the call it must be
    // cleared again.
    SetSystemLauncherDialog([&](TY_Quarvo* Object, const QString& Caption, QPoint, TEW_PosType,
                                TPropertyEditOptions Options, int Width, int Height, int) {
        EXPECT_EQ(Object, updates.get());
        EXPECT_TRUE(updates->ForceUpdate);
        EXPECT_EQ(Caption, QStringLiteral("Update object types"));
        EXPECT_TRUE(Options.testFlag(trpop_RemoveTopPanel));
        EXPECT_EQ(Width, 670);
        EXPECT_EQ(Height, 250);
        return answer;
    });
    bool focus = false;
    force.ExecuteModalOK(focus);
    EXPECT_TRUE(focus);
    // The dialog answered false, so the program is ended once and nothing is installed.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(installs, 0);
    EXPECT_FALSE(updates->ForceUpdate);
    answer = true;
    force.ExecuteModalOK(focus);
    // The counters run on from the first call: ends stays at 1 because OK does not end the
    // program, while installs goes from 0 to 1.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(installs, 1);
    EXPECT_FALSE(updates->ForceUpdate);
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    SetSystemLauncherDialog({});
}
