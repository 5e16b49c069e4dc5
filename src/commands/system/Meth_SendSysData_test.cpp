// Transfer system files: which folders and files go into the archive, the
// connection files packed without their passwords, the archive's password,
// the default archive in a private folder, the cancel, and the window's
// file row.
#include "commands/system/Meth_SendSysData.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <zip.h>

namespace {

// Two different passwords, one for the stored field and one for the connection string, so that a
// failed search tells which of them got into the archive.
constexpr const char* kStoredPassword = "DbAdm1n!";
constexpr const char* kStringPassword = "s3cretPW";

// Gives each test a small installation on disk with one file or more per folder, a loaded
// configuration pointing at it, and recorders in place of the dialogs and the progress window.
// Listed and Entry look into the finished archive without the program's own zip code, so an error
// there cannot hide itself.
class SendSysData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value classes are registered before CreateRoot makes the settings object below and
        // before it is written as a stream.
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        Installation.Write(QStringLiteral("SYSLIB/OBJECTS.SYS"), "object types");
        Installation.Write(QStringLiteral("SYSLIB/DIC/soil.dic"), "dictionary");
        Installation.Write(QStringLiteral("QUERYDEF/wells.qry"), "query");
        Installation.Write(QStringLiteral("SOURCE/import.src"), "source");
        Installation.Write(QStringLiteral("LAYOUTS/log.lay"), "layout");
        // Named like a connection file but without a settings stream; it appears in no expected
        // list, so packing it would fail the comparison.
        Installation.Write(QStringLiteral("CONFIG/broken.CON"), "no settings stream");
        Installation.Write(QStringLiteral("QUARVO.INI"), "[System]\r\nSysPassword=TESTV:1:abc\r\n");
        Restart();
        QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=site;Password=") +
                                      QLatin1String(kStringPassword));
        settings->SetStoredUserName(QStringLiteral("admin"));
        settings->SetStoredPassword(QLatin1String(kStoredPassword));
        settings->SetUseStoredPassword(true);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Site.CON")));
        // The bytes as saved, kept to show later that packing left the file on disk alone.
        OriginalCon = Installation.Read(QStringLiteral("CONFIG/Site.CON"));
    }
    void Restart()
    {
        // The old configuration goes first, then a new one is made while the program's path points
        // into the test installation. The ASSERT needs a void function and ends only Restart, not
        // the SetUp that called it.
        FreeQuarvoConfig();
        ConfigTest::ScopedArguments arguments(QStringList{Installation.Q(QStringLiteral("BIN/quarvo"))});
        ASSERT_NE(CreateQuarvoConfig(QString()), nullptr);
    }
    // The entry names as an independent reader lists them, sorted.
    static QStringList Listed(const QString& Archive)
    {
        QProcess unzip;
        // With -Z1 unzip prints one entry name per line and nothing else. If the tool is absent or
        // takes longer than four seconds, the marker returned matches no expected list, so the
        // test fails rather than passes.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), Archive});
        if (!unzip.waitForFinished(4000)) return {QStringLiteral("<unzip failed>")};
        QStringList names = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The order inside the archive is not part of the check, so the expected lists have to be
        // sorted as well.
        names.sort();
        return names;
    }
    // One entry's bytes through libzip; "<refused>" when it cannot be read.
    static QByteArray Entry(const QString& Archive, const char* Name, const char* Password = nullptr)
    {
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(Archive).constData(), ZIP_RDONLY, &code);
        if (!archive) return "<no archive>";
        zip_file_t* file =
            Password ? zip_fopen_encrypted(archive, Name, 0, Password) : zip_fopen(archive, Name, 0);
        // This value stays when the entry cannot be opened, for example without its password, and
        // also when zip_fread returns a negative count. An empty entry gives empty bytes instead,
        // so the two cases stay apart.
        QByteArray bytes("<refused>");
        if (file) {
            // One read of at most 65536 bytes: a larger entry would come back cut, so test files
            // should stay below that.
            QByteArray buffer(1 << 16, '\0');
            const zip_int64_t n = zip_fread(file, buffer.data(), zip_uint64_t(buffer.size()));
            if (n >= 0) bytes = buffer.left(int(n));
            zip_fclose(file);
        }
        zip_close(archive);
        return bytes;
    }
    std::unique_ptr<TMethSendSysData> Window()
    {
        auto window = std::make_unique<TMethSendSysData>();
        window->Initialize();
        return window;
    }
    QString Target(const QString& Name = QStringLiteral("out/system.zip")) const
    {
        // Makes the folder but not the file: the OK button needs the folder, and the cancel tests
        // need the file to be absent.
        QDir().mkpath(QFileInfo(Installation.Q(Name)).absolutePath());
        return Installation.Q(Name);
    }

    // Members are destroyed in reverse order, so the class registry and the installation outlive
    // the recorders declared after them.
    ScopedClassRegistry Registry;
    UsersTest::ScopedInstallation Installation;
    ConfigTest::TestSecretProtection Secrets;
    RecordingDialogs Dialogs;
    RecordingActionWindow Progress;
    QByteArray OriginalCon;
};

// Keep this in sorted order: the window test compares it directly with the sorted result of
// Listed.
const QStringList kAlways{QStringLiteral("QUERYDEF/wells.qry"), QStringLiteral("SOURCE/import.src"),
                          QStringLiteral("SYSLIB/DIC/soil.dic"), QStringLiteral("SYSLIB/OBJECTS.SYS")};

}  // namespace

// The four folders always, the layouts only when asked for, the settings
// (CONFIG and QUARVO.INI) only when the user agreed; a connection file that
// is no settings stream stays out, since nothing shows it holds no password.
TEST_F(SendSysData, TheArchiveHoldsTheFoldersAskedFor)
{
    struct Case {
        bool Layouts;
        bool Settings;
        QStringList More;
    };
    // The three cases expect 4 + 2, 4 + 3 and 4 + 1 names. They share one target file, so the last
    // also shows that an existing archive is replaced: CONFIG/Site.CON and QUARVO.INI from the
    // case before must be gone.
    const Case cases[] = {
        {false, true, {QStringLiteral("CONFIG/Site.CON"), QStringLiteral("QUARVO.INI")}},
        {true,
         true,
         {QStringLiteral("CONFIG/Site.CON"), QStringLiteral("LAYOUTS/log.lay"),
          QStringLiteral("QUARVO.INI")}},
        {true, false, {QStringLiteral("LAYOUTS/log.lay")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layouts " << c.Layouts << ", settings " << c.Settings);
        const QString archive = SendSysDataArchive(QString(), Target(), c.Layouts, c.Settings);
        EXPECT_EQ(archive, Target());
        QStringList expected = kAlways + c.More;
        expected.sort();
        EXPECT_EQ(Listed(archive), expected);
        EXPECT_EQ(Entry(archive, "SYSLIB/OBJECTS.SYS"), QByteArray("object types"));
    }
    // The recorder's first entry comes from the first pass of the loop; value(0) gives a default
    // when nothing was recorded, so the check fails without a crash.
    EXPECT_EQ(Progress.Captions.value(0), 5472u);
    EXPECT_EQ(Progress.LastMax, 3);
    EXPECT_EQ(Progress.Texts.value(0), QStringLiteral("Combination of the data"));
}

// The packed connection file keeps the connection and the user name but no
// password, neither the stored one nor the one in the connection string;
// the file on disk is not touched.
TEST_F(SendSysData, ConnectionFilesGoInWithoutTheirPasswords)
{
    const QString archive = SendSysDataArchive(QString(), Target(), false, true);
    const QByteArray packed = Entry(archive, "CONFIG/Site.CON");
    ASSERT_NE(packed, QByteArray("<refused>"));
    const QuarvoPtr<TYClass_DatabaseSettings> original = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    original->ReadConfigFileParams(Installation.Q(QStringLiteral("CONFIG/Site.CON")), false);
    // Read from the original file, this is the stored password as written to disk. The two
    // assertions prove it is neither blank nor the plain text, for otherwise the search below
    // would show nothing about the protected form.
    const QString protectedPassword = original->GetPVString(12);
    ASSERT_FALSE(protectedPassword.trimmed().isEmpty());
    ASSERT_NE(protectedPassword, QLatin1String(kStoredPassword)) << "stored in its protected form";
    // Four texts are searched for: each of the two passwords, plain and protected. A protected
    // password in the archive would count as a leak too.
    for (const QString& secret : {QString::fromLatin1(kStoredPassword), QString::fromLatin1(kStringPassword),
                                  protectedPassword, Secrets.ProtectSecret(QLatin1String(kStringPassword))})
        EXPECT_FALSE(UsersTest::BytesHoldText(packed, secret)) << secret.toStdString();

    // The packed bytes are written outside CONFIG and read back by the ordinary reader, which
    // shows that the blanked copy is still a usable connection file.
    Installation.Write(QStringLiteral("unpacked.CON"), packed);
    const QuarvoPtr<TYClass_DatabaseSettings> copy = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    copy->ReadConfigFileParams(Installation.Q(QStringLiteral("unpacked.CON")), false);
    // The original string ended in ;Password=s3cretPW; the whole pair is gone, with its separator,
    // and the other three stay as they were.
    EXPECT_EQ(copy->ConnectionString(), QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=site"));
    EXPECT_EQ(copy->StoredUserName(), QStringLiteral("admin"));
    EXPECT_TRUE(copy->StoredPassword().trimmed().isEmpty());
    EXPECT_EQ(Installation.Read(QStringLiteral("CONFIG/Site.CON")), OriginalCon);
}

// With a password no entry can be read without it, and with it every entry
// gives its source's bytes.
TEST_F(SendSysData, APasswordLocksEveryEntry)
{
    const QString archive = SendSysDataArchive(QStringLiteral("Zip 2026"), Target(), true, true);
    for (const char* name : {"QUARVO.INI", "LAYOUTS/log.lay"})
        EXPECT_EQ(Entry(archive, name), QByteArray("<refused>")) << name;
    const QByteArray ini = Entry(archive, "QUARVO.INI", "Zip 2026");
    EXPECT_TRUE(ini.startsWith("[System]")) << ini.constData();
    EXPECT_FALSE(ini.contains("SysPassword")) << "the system password's check value stays out";
    EXPECT_EQ(Entry(archive, "LAYOUTS/log.lay", "Zip 2026"), QByteArray("layout"));
}

// Without a name the archive goes into a new folder only this user can
// enter, never to a name another user could claim first; a cancel during
// the packing gives no archive.
TEST_F(SendSysData, TheDefaultArchiveIsPrivateAndACancelGivesNone)
{
    const QString archive = SendSysDataArchive(QString(), QString(), false, false);
    ASSERT_FALSE(archive.isEmpty());
    const QFileInfo info(archive);
    EXPECT_EQ(info.fileName(), QStringLiteral("Quarvo configuration.ZIP"));
    EXPECT_TRUE(info.isFile());
    const QFileInfo folder(info.absolutePath());
    // Masks out the owner's bits, so what remains must be zero: a folder with mode 0700 passes,
    // while 0750 would leave ReadGroup and ExeGroup.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                      QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    // The folder lies outside the test installation and is not removed by the packing, so the test
    // deletes it itself.
    QDir(folder.absoluteFilePath()).removeRecursively();

    // Set only now, since the first packing of this test has to run to its end.
    Progress.CancelAfter = 1;
    EXPECT_TRUE(
        SendSysDataArchive(QString(), Target(QStringLiteral("out/cancelled.zip")), true, true).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Target(QStringLiteral("out/cancelled.zip"))));
}

// OK only once a file in an existing folder is chosen; the question decides
// whether the settings go in, Cancel packs nothing, and the end is told.
TEST_F(SendSysData, TheWindowPacksTheChosenFileAfterTheQuestion)
{
    auto window = Window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Transfer system files"));
    EXPECT_EQ(window->lbl_FileName->text(), QStringLiteral("<no file chosen>"));
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    EXPECT_TRUE(window->lbl_help->text().contains(QLatin1String("Your Quarvo system configuration")));
    EXPECT_TRUE(window->cbx_layouts->text().startsWith(QLatin1String("Add folder ")));

    // Installation.Q only builds the path, so the folder missing does not exist; Target() below
    // creates its own.
    window->ChooseFile(Installation.Q(QStringLiteral("missing/system.zip")));
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    // isHidden reads the button's own flag. The window is never shown here, so isVisible would be
    // false in both states.
    EXPECT_TRUE(window->btn_OpenFolder->isHidden());
    window->ChooseFile(Target());
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    EXPECT_FALSE(window->btn_OpenFolder->isHidden());

    Dialogs.Answer = mrCancel;
    window->ButtonOKClick();
    EXPECT_FALSE(QFileInfo::exists(Target()));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QLatin1String("Transfer system files|")));

    Dialogs.Answer = mrNo;
    window->cbx_Psw->setChecked(true);
    window->tbx_Psw->setText(QStringLiteral("pw"));
    window->ButtonOKClick();
    // Names can be listed without the password, as zip encryption covers the contents of an entry
    // and not its name; the next line needs pw to read one.
    EXPECT_EQ(Listed(Target()), kAlways);
    EXPECT_EQ(Entry(Target(), "SOURCE/import.src", "pw"), QByteArray("source"));
    // Shown holds the question of the cancelled run at 0, the question of this run at 1 and the
    // closing message at 2.
    EXPECT_EQ(Dialogs.Shown.value(2),
              QStringLiteral("Information|%1|Export finished").arg(int(mtInformation)));
}

using SystemScreenshotsSendSysData = SendSysData;

// The alias gives this test a suite name of its own, so a filter can pick or leave out the
// screenshots while the fixture stays the same.
TEST_F(SystemScreenshotsSendSysData, FileChosen)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    auto window = Window();
    window->ChooseFile(Target());
    window->cbx_layouts->setChecked(true);
    WidgetTest::SaveScreenshot(window.get(), QStringLiteral("send-system-data"));
}
