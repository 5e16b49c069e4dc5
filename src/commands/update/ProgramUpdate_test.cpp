// The program update from a loopback server with packages signed by a key
// made for the run: the good package lands in the update-shuttle folder and
// "builds.yol" and installs with backups; every refused case (transfer,
// signature, list, manifest, package, replay) changes no file; an aborted
// installation puts every file back and a retry installs all.
#include "commands/update/ProgramUpdate.h"

#include "commands/update/ProgramUpdateTestSupport.h"
#include "commands/update/UpdateTestSupport_test.h"
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/users/UsersTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>
#include <memory>

namespace {

using namespace ProgramUpdateTest;

// Runs the update client against the loopback server inside a temporary installation. SetUp
// registers the list classes, fixes the running build, writes five old files, keeps them as
// Originals and prepares a newer signed build. Download then goes the client's whole way, from
// list to shuttle folder, and turns an error into text the tests can match. Tests compare Snapshot
// with Originals to show that no installed file changed, and look at the shuttle folder and
// "builds.yol" for what was recorded.
class ProgramUpdate : public ::testing::Test, public TUpdateServerFiles {
public:
    void SetUp() override
    {
        // A process may hold only one QCoreApplication, so one is made only when none exists. Qt
        // keeps references to argc and argv for the application's lifetime, which is why they are
        // static.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "quarvo_commands_update_test";
            static char* argv[] = {name, nullptr};
            App = std::make_unique<QCoreApplication>(argc, argv);
        }
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoUpdateListClasses();
        // The running build is lower in number and time than the Q0090100 at 46100.5 made below,
        // so the default build counts as newer, while the replay case's Q0080000 at 45000 counts
        // as older.
        SetQuarvoOwnBuild({QStringLiteral("Q0090000"), 46000.25});
        // The client knows only the public half of Key; anything signed with another pair must be
        // refused.
        Config.Key = Key.first;
        for (const QString& t : kTargets)
            Installation.Write(QStringLiteral("SYSLIB/") + t, "old " + t.toLatin1());
        // Taken after all five files are written, since every later comparison rests on it.
        Originals = Snapshot();
        MakeBuild(QStringLiteral("Q0090100"), 46100.5);
    }
    // The running build is set outside the fixture, so it is cleared here and does not carry over
    // into a later test.
    void TearDown() override { SetQuarvoOwnBuild({}); }

    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& t : kTargets)
            files[t] = Installation.Read(QStringLiteral("SYSLIB/") + t);
        return files;
    }
    // Fetches the list and downloads the package from a loopback server
    // serving Files; the error's message IDs, empty when both passed.
    QString Download()
    {
        // A new server for each call, alive until the method returns; its address is put into
        // Config before the client is used.
        const std::unique_ptr<HTTPTest::LoopbackHTTPServer> server = Serve();
        Config.Base = server->URL(QStringLiteral("/"));
        TQuarvoHTTPHelper http;
        TQuarvoProgramUpdate update(Config, http);
        try {
            QuarvoPtr<TYClass_Updates> list = update.FetchServerList();
            // Set only once the list was fetched and has a build; if either fails, the value of an
            // earlier call stays.
            LastNewer = TQuarvoProgramUpdate::IsNewerThanRunning(TQuarvoProgramUpdate::ServerBuild(*list));
            update.DownloadPackage(*list);
            return QString();
        } catch (const EQuarvoError& e) {
            // The form is "<ID> <line>|<line>", for example "5661 " followed by the error's lines.
            // Tests match the ID at the start and the reason anywhere behind it.
            return QString::number(e.GDError()) + QLatin1Char(' ') + e.Errors().join(QLatin1Char('|'));
        }
    }
    QString Shuttle(const QString& Relative) const
    {
        return Installation.Q(QStringLiteral("UPDATEDOROVUZ/") + Relative);
    }
    QString ListFile() const { return Installation.Q(QStringLiteral("builds.yol")); }

    // Declared first and so destroyed last of the fixture's own members: the application outlives
    // those that follow.
    std::unique_ptr<QCoreApplication> App;
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    UsersTest::ScopedInstallation Installation;
    TUpdateTestServerConfig Config;
    QMap<QString, QByteArray> Originals;
    bool LastNewer = false;
};

}  // namespace

TEST_F(ProgramUpdate, AVerifiedPackageIsRecordedAndInstalledWithBackups)
{
    ASSERT_EQ(Download(), QString());
    EXPECT_TRUE(LastNewer);
    EXPECT_EQ(Read(Shuttle(QStringLiteral("SYSLIB/C.SYS"))), QByteArray("new SYSLIB/C.SYS"));
    EXPECT_EQ(Read(Shuttle(QStringLiteral("BIN/yshuttle.exe"))), QByteArray("new BIN/yshuttle.exe"));
    EXPECT_EQ(Snapshot(), Originals) << "downloading installs nothing";
    ASSERT_TRUE(QFileInfo::exists(ListFile()));

    // The build is read back from "builds.yol" into a new list, so the installation works on what
    // was recorded and not on the list Download held in memory.
    auto local = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TYClass_BuildUpdate* build =
        local->GetLastUpdateFromFileByUpdateFile(ListFile(), QStringLiteral("yshuttle.exe"), 0, 9);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->BuildNr(), QStringLiteral("Q0090100"));
    // The callback counts and then answers false, which means Abort. A count of 0 together with
    // Installed shows that no action failed.
    int asked = 0;
    EXPECT_EQ(InstallBuildUpdate(*local, *build, ListFile(), [&](const QString&) { return ++asked, false; }),
              TBuildInstallResult::Installed);
    EXPECT_EQ(asked, 0);
    for (const QString& t : kTargets) {
        EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/") + t), "new SYSLIB/" + t.toLatin1())
            << t.toStdString();
        // The backup keeps the target's relative path below the build's backup folder, and must
        // hold the bytes from before the installation.
        EXPECT_EQ(Read(QDir(build->BackupFolder()).filePath(QStringLiteral("SYSLIB/") + t)), Originals[t]);
    }
    EXPECT_TRUE(QFileInfo(build->BackupFolder()).fileName().startsWith(QLatin1String("BACKUP_")));
    // The program file is only the exchange's.
    EXPECT_FALSE(build->UpdateActions()->Action(5)->Done());
    // The running test program stands where the program file would be; it must not have received
    // the package's yshuttle.exe.
    EXPECT_NE(Read(QCoreApplication::applicationFilePath()), QByteArray("new BIN/yshuttle.exe"));
}

// Each refused case gives its message and leaves the program's files, the
// shuttle folder and "builds.yol" as they were.
TEST_F(ProgramUpdate, RefusedListsAndPackagesChangeNothing)
{
    // Spoil gets the fixture after a good build was made and changes one thing in it. Message is
    // compared with the start of Download's result, Reason with any part of it.
    struct Case {
        const char* Name;
        std::function<void(ProgramUpdate&)> Spoil;
        const char* Message;  // the leading message ID
        const char* Reason = "";
    };
    const QString list = QStringLiteral("/onlineupdate/90/buildsshuttle.yol");
    const QString manifest = QStringLiteral("/onlineupdate/90/manifest");
    const QString package = QStringLiteral("/onlineupdate/90/yshuttle.zip");
    // Each case is built so that the earlier checks pass and the intended one refuses. "package
    // changed", for instance, flips one bit in the middle: the size still fits, so only the digest
    // can tell. The replay is signed with the right key and has a fitting manifest, so only its
    // age speaks against it.
    const Case cases[] = {
        {"no list", [&](ProgramUpdate& T) { T.Files.remove(list); }, "5650"},
        {"unsigned list", [&](ProgramUpdate& T) { T.Files.remove(list + QStringLiteral(".sig")); }, "5650"},
        {"list signed by another key", [](ProgramUpdate& T) { T.SignAll(NewKey()); }, "5650",
         "buildsshuttle.yol"},
        {"list changed after signing", [&](ProgramUpdate& T) { T.Files[list].append('x'); }, "5650"},
        {"no build for version 9",
         [&](ProgramUpdate& T) {
             // A well-formed and signed list without any update: it passes the signature and the
             // stream check and fails only when the build is looked up.
             auto empty = TY_Quarvo::CreateRoot<TYClass_Updates>();
             const QString file = T.Work.filePath(QStringLiteral("empty.yol"));
             empty->SaveQuarvoClassToFile(file);
             T.Files[list] = T.Read(file);
             T.SignAll(T.Key);
         },
         "5648"},
        {"unsigned manifest", [&](ProgramUpdate& T) { T.Files.remove(manifest + QStringLiteral(".sig")); },
         "5661"},
        {"package changed", [&](ProgramUpdate& T) { T.Files[package][T.Files[package].size() / 2] ^= 0x20; },
         "5661", "differs from the manifest"},
        {"no package", [&](ProgramUpdate& T) { T.Files.remove(package); }, "5661"},
        {"manifest of another build",
         [&](ProgramUpdate& T) {
             // The build time and the package line still fit; only the number differs from the
             // list's Q0090100.
             T.SetManifest("build Q0090200 46100.500000\n");
             T.SignAll(T.Key);
         },
         "5661", "another build"},
        {"an entry the build does not name",
         [](ProgramUpdate& T) {
             // Making the build again replaces list, package, manifest and signatures, so size and
             // digest fit the larger package and only the check of its entries can refuse it.
             T.MakeBuild(QStringLiteral("Q0090100"), 46100.5, {QStringLiteral("BIN/extra.sh")});
         },
         "5661", "BIN/extra.sh (not in the build)"},
        {"a build older than the running one, well signed (a replay)",
         [](ProgramUpdate& T) { T.MakeBuild(QStringLiteral("Q0080000"), 45000); }, "5661", "older"},
        // The stream check refuses it with its own message.
        {"a list that is no list, well signed",
         [&](ProgramUpdate& T) {
             // Signed again after the change, so the signature passes and the bytes reach the
             // list's reader.
             T.Files[list] = "no list at all";
             T.SignAll(T.Key);
         },
         "1633"},
        // The update server's files come from the update server only.
        {"the list redirected to another host",
         [&](ProgramUpdate& T) {
             // Only the list's own path is redirected; false for other paths leaves the signature
             // and the rest to the normal answer.
             T.Special = [list](const HTTPTest::Request& R, QTcpSocket& Socket) {
                 if (R.Target != list.toLatin1()) return false;
                 // The port is what follows the last colon of the Host header: "name:8080" gives
                 // "8080". The redirect thus leads to the same port under another host name, and
                 // the host name is the only difference the client can object to.
                 const QByteArray host = R.Headers.value("host");
                 const QByteArray port = host.mid(host.lastIndexOf(':') + 1);
                 HTTPTest::Respond(Socket, 302, "Found", {},
                                   {"Location: http://localhost:" + port + list.toLatin1()});
                 return true;
             };
         },
         "5650"},
        {"the package cut off",
         [&](ProgramUpdate& T) {
             T.Special = [package, &T](const HTTPTest::Request& R, QTcpSocket& Socket) {
                 if (R.Target != package.toLatin1()) return false;
                 const QByteArray body = T.Files[package];
                 // The header is written by hand because it must announce 100 bytes more than
                 // follow: a body of 900 bytes is announced as 1000.
                 Socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size() + 100) +
                              "\r\nConnection: close\r\n\r\n" + body);
                 Socket.flush();
                 // The bytes must be sent before the connection closes, so that the client sees a
                 // transfer that started well and ended short.
                 Socket.waitForBytesWritten(2000);
                 Socket.disconnectFromHost();
                 return true;
             };
         },
         "5661"},
        {"a package over the download limit",
         [&](ProgramUpdate& T) {
             // The limits apply beyond this fixture, so the loop below resets them both before and
             // after each case.
             SetQuarvoDownloadLimits(TQuarvoDownloadLimits{1, 16});
             T.Special = [package](const HTTPTest::Request& R, QTcpSocket& Socket) {
                 if (R.Target != package.toLatin1()) return false;
                 // 1048577 bytes, one more than 1 MiB. The content does not matter, since the
                 // transfer itself has to fail.
                 HTTPTest::Respond(Socket, 200, "OK", QByteArray(1024 * 1024 + 1, 'x'));
                 return true;
             };
         },
         "5661"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from a complete good build, without leftovers of the one before; Spoil
        // has to run after MakeBuild, which would overwrite its changes.
        Files.clear();
        Special = nullptr;
        SetQuarvoDownloadLimits(std::nullopt);
        MakeBuild(QStringLiteral("Q0090100"), 46100.5);
        c.Spoil(*this);
        const QString result = Download();
        Special = nullptr;
        // Reset here too, so that the last case leaves no limits behind for other tests.
        SetQuarvoDownloadLimits(std::nullopt);
        EXPECT_TRUE(result.startsWith(QLatin1String(c.Message))) << result.toStdString();
        EXPECT_TRUE(result.contains(QLatin1String(c.Reason))) << result.toStdString();
        // All cases share one installation. A file left behind by one case would also fail the
        // later ones, so the first trace reported names the cause.
        EXPECT_EQ(Snapshot(), Originals);
        EXPECT_FALSE(QFileInfo::exists(ListFile()));
        EXPECT_FALSE(QFileInfo::exists(Shuttle(QStringLiteral("SYSLIB/A.SYS"))));
    }
}

// The third of five targets cannot be written: Abort puts the first two back
// and leaves the build not done; the next attempt retries once the target
// can be written and installs all five.
TEST_F(ProgramUpdate, AnAbortPutsEveryFileBackAndARetryInstallsAll)
{
    ASSERT_EQ(Download(), QString());
    // A folder where the file should go cannot be replaced by anyone.
    QFile::remove(Installation.Q(QStringLiteral("SYSLIB/C.SYS")));
    // The inner folder keeps C.SYS from being empty, so it can neither be removed as an empty
    // folder nor replaced by renaming a file over it.
    QDir().mkpath(Installation.Q(QStringLiteral("SYSLIB/C.SYS/blocked")));
    // C.SYS is now a folder without content to compare, so it is left out here and in the snapshot
    // taken after the abort.
    Originals.remove(QStringLiteral("C.SYS"));

    auto local = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TYClass_BuildUpdate* build =
        local->GetLastUpdateFromFileByUpdateFile(ListFile(), QStringLiteral("yshuttle.exe"), 0, 9);
    ASSERT_NE(build, nullptr);
    QStringList errors;
    // A.SYS and B.SYS are installed first, C.SYS fails, and the false answer aborts. One error in
    // total shows that D.SYS and E.SYS were not tried after it.
    EXPECT_EQ(
        InstallBuildUpdate(*local, *build, ListFile(), [&](const QString& E) { return errors << E, false; }),
        TBuildInstallResult::Aborted);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QLatin1String("C.SYS"))) << errors[0].toStdString();
    QMap<QString, QByteArray> now = Snapshot();
    now.remove(QStringLiteral("C.SYS"));
    // A.SYS and B.SYS are back from their backups, D.SYS and E.SYS unchanged.
    EXPECT_EQ(now, Originals);

    // The next start finds the build not done.
    auto again = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TYClass_BuildUpdate* stored =
        again->GetLastUpdateFromFileByUpdateFile(ListFile(), QStringLiteral("yshuttle.exe"), 0, 9);
    ASSERT_NE(stored, nullptr);
    bool shouldSave = false;
    EXPECT_FALSE(stored->IsDone(false, shouldSave));
    // The folder was named during the aborted attempt and saved with the list, so the second
    // attempt finds the same name in the file.
    EXPECT_EQ(stored->BackupFolder(), build->BackupFolder()) << "the build keeps its backup folder";

    int retries = 0;
    EXPECT_EQ(InstallBuildUpdate(*again, *stored, ListFile(),
                                 [&](const QString&) {
                                     // Clears the obstacle and then answers true, so the failed
                                     // action runs again and succeeds. A single retry is therefore
                                     // enough for the whole build.
                                     QDir(Installation.Q(QStringLiteral("SYSLIB/C.SYS"))).removeRecursively();
                                     return ++retries, true;
                                 }),
              TBuildInstallResult::Installed);
    EXPECT_EQ(retries, 1);
    for (const QString& t : kTargets)
        EXPECT_EQ(Installation.Read(QStringLiteral("SYSLIB/") + t), "new SYSLIB/" + t.toLatin1())
            << t.toStdString();
}

// A good manifest is read field by field, then one broken text for each way to be refused.
TEST(ProgramUpdateManifest, ReadsTheBuildAndThePackageLine)
{
    const QByteArray digest(32, '\x5a');
    // The comment line is skipped, and the time needs no fixed number of decimals: "46100.5" is
    // read as well as MakeBuild's six places.
    const auto manifest =
        ParseUpdateManifest("# comment\nbuild Q0090100 46100.5\nyshuttle.zip 1234 " + digest.toHex() + "\n");
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->BuildNr, QStringLiteral("Q0090100"));
    EXPECT_DOUBLE_EQ(manifest->BuildTime, 46100.5);
    EXPECT_EQ(manifest->PackageSize, 1234);
    EXPECT_EQ(manifest->PackageDigest, digest);
    // In order: no package line, no build line, a build time that is no number, and a digest of 2
    // bytes ("abcd") where 32 are needed.
    for (const QByteArray& bad :
         {QByteArray("build Q1 1\n"), QByteArray("yshuttle.zip 1 " + digest.toHex()),
          "build Q1 x\nyshuttle.zip 1 " + digest.toHex(), QByteArray("build Q1 1\nyshuttle.zip 1 abcd")})
        EXPECT_FALSE(ParseUpdateManifest(bad).has_value()) << bad.constData();
    // Dots, the space and the colons each become one "_", the digits stay: "31.12.2026 21:40:05"
    // gives "31_12_2026_21_40_05" after the prefix.
    EXPECT_EQ(UpdateBackupFolderName(QStringLiteral("31.12.2026 21:40:05")),
              QStringLiteral("BACKUP_31_12_2026_21_40_05"));
}
