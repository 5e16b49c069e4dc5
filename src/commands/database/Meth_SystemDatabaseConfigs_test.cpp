// The system database configurations: creating, importing from an older
// QUARVO.INI, editing and deleting ".CON" files through the windows of the
// system tree, started through the method handler as the main window starts
// them; the modal runner plays the user.
#include "commands/database/DatabaseCommandsTestSupport.h"
#include "commands/database/Func_EditSystemDBConfig.h"
#include "commands/database/Meth_AddSystemDatabaseConfig.h"
#include "commands/database/Meth_DeleteConfigFile.h"
#include "commands/database/Meth_ImportSystemDatabaseConfigs.h"
#include "commands/database/Meth_SystemDatabaseConfigRules.h"

#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/FRM_DatabaseSettings.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace DatabaseCommandsTest;

namespace {

// The import test puts this text into the old ini twice and later searches the bytes of the
// written file for it.
const QString kIniPassword = QStringLiteral("s3cret-Ini-9");

// The tests start from an installation with the single configuration Geo. The helpers look nodes
// up again at each call, because a refresh removes the child nodes and builds new ones; a node
// pointer kept across a method that refreshes must not be used afterwards.
class SystemDatabaseConfigs : public DatabaseCommands {
protected:
    void SetUp() override
    {
        DatabaseCommands::SetUp();
        // The '%s' takes the refused character, so a test can recognise the message by its fixed
        // beginning.
        texts.Set(3071, QStringLiteral("The character '%s' is not allowed in the database connection name."));
    }
    // The configurations node of the system tree, expanded.
    TYOMSY_DatabaseConfigs* Configs()
    {
        // Called for its effect; the returned node is not needed here.
        Databases();
        // The system node is expected at position 1 of the root and the configurations node at
        // position 0 below it. A change of that order shows up here first.
        auto* system = Root->At<TYOMSY_System>(1);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // and the null is returned by hand.
        EXPECT_NE(system, nullptr);
        if (!system) return nullptr;
        Handler->YOMSY_System = system;
        // The children are read after the expansion, since expanding a node is what builds them.
        system->TreeViewUI_ExpandNode(false);
        auto* configs = system->At<TYOMSY_DatabaseConfigs>(0);
        if (configs) configs->TreeViewUI_ExpandNode(false);
        return configs;
    }
    // The captions come in tree order. A missing configurations node gives an empty list as well,
    // just like one without children.
    QStringList ConfigCaptions()
    {
        QStringList names;
        TYOMSY_DatabaseConfigs* configs = Configs();
        for (int i = 0; configs && i < configs->Count(); ++i)
            names << static_cast<TYOM_Elementar*>(configs->AtQuarvo(i))->GetUserClassName();
        return names;
    }
    // The name is compared with its case, unlike the check for existing configurations. Null is
    // returned when there is no match, so callers assert the result before they use it.
    TYOMSY_DatabaseConfig* ConfigNode(const QString& Name)
    {
        TYOMSY_DatabaseConfigs* configs = Configs();
        for (int i = 0; configs && i < configs->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMSY_DatabaseConfig*>(configs->AtQuarvo(i));
                node && node->GetUserClassName() == Name)
                return node;
        return nullptr;
    }
    // Reads the other tree that shows the configurations, so that a test can tell whether a
    // refresh reached both.
    QStringList DatabaseNames()
    {
        QStringList names;
        for (TYOMDB_Database* node : Databases()->DatabaseNodes())
            names << node->GetUserClassName();
        return names;
    }
    // Built from the folder directly and not through SystemDatabaseConfigFile, which gives the
    // rules an independent value to be compared with. The case stays as given.
    QString Con(const QString& Name)
    {
        return Installation.Q(QStringLiteral("CONFIG/") + Name + QStringLiteral(".CON"));
    }
    // QSaveFile keeps its temporary file beside the target, so one left behind would appear in
    // this list and break the comparison.
    QStringList ConfigFiles()
    {
        return QDir(Installation.Q(QStringLiteral("CONFIG"))).entryList(QDir::Files);
    }
    // Reads into a new object, so the checks see what is on the disk and not the settings the
    // program holds in memory.
    QuarvoPtr<TYClass_DatabaseSettings> ReadCon(const QString& Name)
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->ReadConfigFileParams(Con(Name), false);
        return settings;
    }
    // The add window with the name typed; OK clicked, the dialog's answer
    // to 2996 given.
    void Add(const QString& Name, int Answer = mrNo,
             const std::function<void(TMeth_AddSystemDatabaseConfig&)>& After = {})
    {
        // Set before the window starts, because the click on OK further down can bring up the
        // question at once.
        Dialogs.Answer = Answer;
        Start(CWT_AddSystemDatabaseConfig, Configs(), [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMeth_AddSystemDatabaseConfig&>(Form);
            // The name is typed as key events and not set as text, so it takes the way a user's
            // input takes.
            QTest::keyClicks(f.EDName, Name);
            EXPECT_TRUE(f.ButtonOK->isEnabled());
            f.ButtonOK->click();
            if (After) After(f);
            // The returned number stands for the modal result: QDialog::Accepted is 1 and
            // QDialog::Rejected is 0.
            return f.result() == QDialog::Accepted ? 1 : 0;
        });
    }
    // Decides whether the edit dialog may change a configuration or just shows it, so a test sets
    // it before it starts the dialog.
    void SetSystemEdit(bool Value) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(Value); }
    // The user's key file replaced, readable by its owner only.
    static void WriteKeyFile(const QByteArray& Bytes)
    {
        // The folder may be missing in a new installation; mkpath also succeeds when it exists. A
        // failed ASSERT here ends this helper and not the calling test, though the test is still
        // marked as failed.
        const QString name = SecretKeyFileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
        QFile key(name);
        ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write(Bytes);
        key.close();
        ASSERT_TRUE(key.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
};

}  // namespace

// Follows a new configuration from the typed name to the file, both trees and the start of the
// edit function. The name is typed as "  Archive " and the file must be Archive.CON, which shows
// that the outer blanks are dropped.
TEST_F(SystemDatabaseConfigs, ANewConfigurationHasEveryDefaultAndOpensInTheEditFunction)
{
    ASSERT_EQ(ConfigCaptions(), QStringList{QStringLiteral("Geo")});
    // Created before the window runs, so that it is there when the codes are sent.
    MainTest::CodeRecorder codes;
    Start(CWT_AddSystemDatabaseConfig, Configs(), [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMeth_AddSystemDatabaseConfig&>(Form);
        EXPECT_EQ(f.windowTitle(), QString());
        EXPECT_EQ(f.Lb_Caption->text(), QStringLiteral("Create database connection"));
        EXPECT_FALSE(f.ButtonOK->isEnabled());
        f.EDName->setText(QStringLiteral("   "));
        EXPECT_FALSE(f.ButtonOK->isEnabled()) << "blanks are no name";
        f.EDName->setText(QStringLiteral("  Archive "));
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        f.ButtonOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    ASSERT_TRUE(QFileInfo::exists(Con(QStringLiteral("Archive"))));
    const auto read = ReadCon(QStringLiteral("Archive"));
    EXPECT_EQ(read->DatabaseType(), FDC_DataBase);
    EXPECT_TRUE(read->HideEmptyLocationTypes());
    // A configuration without stored login data holds a single blank here and not an empty text,
    // so a comparison with an empty string would fail.
    EXPECT_EQ(read->StoredUserName(), QStringLiteral(" "));
    EXPECT_EQ(read->GetPVString(12), QStringLiteral(" ")) << "no stored password";
    EXPECT_TRUE(read->ConnectionString().isEmpty());

    // Archive was made after Geo but is expected before it: the captions are compared in the order
    // of the names.
    EXPECT_EQ(ConfigCaptions(), (QStringList{QStringLiteral("Archive"), QStringLiteral("Geo")}));
    EXPECT_TRUE(DatabaseNames().contains(QStringLiteral("Archive")));
    // Looked up after the method has ended, since the node did not exist before and the refresh
    // built the children again.
    TYOMSY_DatabaseConfig* added = ConfigNode(QStringLiteral("Archive"));
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->TreeViewUI_NodeIsSelected());
    const auto delivered = codes.Delivered();
    // The edit function is started through a delivered code, not by a direct call, so the recorder
    // can show it. The focus code must be missing, as the tree is not to take the focus.
    EXPECT_TRUE(delivered.contains({QuarvoCodeStartMethod, qint64(CWT_SystemDatabaseConfig)}));
    EXPECT_FALSE(delivered.contains({QuarvoCodeFocusTree, 0})) << "no tree focus";
}

// The name is typed as "geo" while the file is Geo.CON, so the test also covers that an existing
// configuration is found in any case. It runs twice: No must leave the bytes alone, Yes must
// replace the content without creating a second file geo.CON.
TEST_F(SystemDatabaseConfigs, AnExistingNameAsksBeforeItsFileIsReplaced)
{
    // Taken before the first run and used for both answers: equal after No, different after Yes.
    const QByteArray before = FileBytes(Con(QStringLiteral("Geo")));
    Add(QStringLiteral("geo"), mrNo, [&](TMeth_AddSystemDatabaseConfig& F) {
        EXPECT_NE(F.result(), QDialog::Accepted) << "the window stays open";
        EXPECT_EQ(F.EDName->text(), QStringLiteral("geo"));
    });
    // Asserted and not just expected, because the next check reads the first entry.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    // The question names the path of Geo.CON and not of the typed "geo", so the user sees the file
    // that would really be replaced.
    EXPECT_EQ(Dialogs.Shown[0],
              QStringLiteral("Confirmation|3|A file with the name %1 already exists. Do you want "
                             "to replace it?")
                  .arg(Con(QStringLiteral("Geo"))));
    EXPECT_EQ(Dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No is the default";
    EXPECT_EQ(FileBytes(Con(QStringLiteral("Geo"))), before);
    EXPECT_EQ(ConfigFiles(), QStringList{QStringLiteral("Geo.CON")});

    Add(QStringLiteral("geo"), mrYes);
    EXPECT_NE(FileBytes(Con(QStringLiteral("Geo"))), before);
    EXPECT_TRUE(ReadCon(QStringLiteral("Geo"))->ConnectionString().isEmpty()) << "replaced by the defaults";
    EXPECT_EQ(ConfigFiles(), QStringList{QStringLiteral("Geo.CON")}) << "the file in its own case";
}

// A name becomes a file in the configuration folder and nothing else.
TEST_F(SystemDatabaseConfigs, NamesThatAreNoFileNameOfTheFolderAreRefused)
{
    // Pairs a name with the character the check must report. " ../up" breaks two rules once it is
    // trimmed, the slash and the leading dot; it reports "/" because CheckSystemConfigName goes
    // through the forbidden characters before it looks at the start. ".." holds none of them and
    // so reports ".".
    const struct {
        const char* Name;
        const char* Character;
    } refused[] = {{"a/b", "/"}, {".x", "."}, {"a:b", ":"}, {"a\\b", "\\"}, {" ../up", "/"}, {"..", "."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Name);
        const TSystemConfigNameCheck check = CheckSystemConfigName(QString::fromLatin1(r.Name));
        EXPECT_EQ(check.MessageID, 3071u);
        EXPECT_EQ(check.Character, QString::fromLatin1(r.Character));
        EXPECT_TRUE(check.FileName.isEmpty());
    }
    // Blanks inside a name are kept and those around it go: " Site North " becomes "Site
    // North.CON".
    const TSystemConfigNameCheck good = CheckSystemConfigName(QStringLiteral(" Site North "));
    EXPECT_TRUE(good.Passed());
    EXPECT_EQ(good.FileName, Con(QStringLiteral("Site North")));

    // The same refusal seen through the window: one message appears and the window does not close
    // with OK, so the name can be corrected.
    for (const char* name : {"a/b", ".x", "a:b"}) {
        SCOPED_TRACE(name);
        // The recorded dialogs add up over the runs, so they are cleared for the count of one
        // below to mean this name alone.
        Dialogs.Shown.clear();
        Add(QString::fromLatin1(name), mrNo,
            [](TMeth_AddSystemDatabaseConfig& F) { EXPECT_NE(F.result(), QDialog::Accepted); });
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_TRUE(
            Dialogs.Shown[0].startsWith(QStringLiteral("Create database connection|2|The character '")));
    }
    EXPECT_EQ(ConfigFiles(), QStringList{QStringLiteral("Geo.CON")}) << "nothing written";
    EXPECT_FALSE(QFileInfo::exists(Installation.Q(QStringLiteral("a"))));
}

// The password stands in the ini twice, inside the connection string and on a line of its own. The
// first must reach the file in protected form and the second must be dropped, while the other
// settings of the section arrive unchanged.
TEST_F(SystemDatabaseConfigs, AnOlderIniIsImportedWithoutItsClearPassword)
{
    // Kept as a variable because the import must give back exactly this text once the secrets are
    // opened again.
    const QString archive =
        QStringLiteral("DriverID=PG;Server=db.example;Database=arch;User_Name=ann;Password=") + kIniPassword;
    const QString ini = Installation.Q(QStringLiteral("OLD.INI"));
    // The four names cover the cases of the list: Geo exists already, Archive can be imported,
    // ../Evil is no file name and Bare has no section. In the section of Archive, UniqueLocationID
    // and the second Password are further lines, which end up in the compatibility text and pass
    // through the filter for secrets.
    Installation.Write(QStringLiteral("OLD.INI"),
                       (QStringLiteral("[SystemDataBases]\r\n1=Geo\r\n2=Archive\r\n3=../Evil\r\n4=Bare\r\n"
                                       "[Archive]\r\nFireDACConnection=") +
                        archive +
                        QStringLiteral("\r\nHideLocationTypes=1\r\nYOMGroup=Old sites\r\nOwner=arch\r\n"
                                       "DDL_VARCHAR=VARCHAR2\r\nUniqueLocationID=1\r\nPassword=") +
                        kIniPassword + QStringLiteral("\r\n"))
                           .toUtf8());
    QStringList names;
    QString status;
    Start(CWT_ImortSystemDatabaseConfigs, Configs(), [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMeth_ImportSystemDatabaseConfigs&>(Form);
        // Shown, so that the clicks land on the items where they are drawn.
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Import"));
        EXPECT_EQ(f.LB_IniFile->text(), QStringLiteral("used QUARVO.INI"));
        // The program's ini file names none.
        EXPECT_EQ(f.BtnEdit_QuarvoINI->text(), QuarvoConfig()->QuarvoIniFileName());
        EXPECT_EQ(f.Listbox_Connections->count(), 0);
        EXPECT_FALSE(f.ButtonOK->isEnabled());
        // Another file through the open dialog.
        QString filters;
        // Takes the place of the real dialog, which would wait for a user. It keeps the filter for
        // the check below and answers with the old ini.
        f.OpenFileDialog = [&](const QString& Filters, QString& FileName) {
            filters = Filters;
            FileName = ini;
            return true;
        };
        // The click runs the whole chain: the handler asks the dialog, sets the text of the field,
        // and the changed text fills the list again.
        f.BtnEdit_QuarvoINI->Button()->click();
        EXPECT_EQ(filters, QStringLiteral("Configuration file (*.ini)|*.ini"));
        EXPECT_EQ(f.BtnEdit_QuarvoINI->text(), ini);
        // A star marks a row the user cannot check, so one list of texts covers names, order and
        // flags together.
        for (int i = 0; i < f.Listbox_Connections->count(); ++i) {
            QListWidgetItem* item = f.Listbox_Connections->item(i);
            names << item->text() +
                         (item->flags().testFlag(Qt::ItemIsUserCheckable) ? QString() : QStringLiteral("*"));
        }
        // A click on the existing one tells why it cannot be checked.
        QListWidget* list = f.Listbox_Connections;
        // Row 0 is disabled, so the list itself would not report the click. The status text shows
        // that the event filter on the viewport caught the release of the button.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        status = f.StatusBar->Text();
        EXPECT_EQ(f.StatusBar->ImageIndex(), TMeth_ImportSystemDatabaseConfigs::kStatusImage);
        // Row 1 can be imported, so the click clears the message of the row before. It lands on
        // the middle of the row and not on its box, which is why OK is still disabled.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_TRUE(f.StatusBar->Text().isEmpty());
        EXPECT_FALSE(f.ButtonOK->isEnabled());
        // The changed check state emits itemChanged, which enables OK without a further call.
        list->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        f.ButtonOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    // The rows keep the order of the ini file and are not sorted.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Geo*"), QStringLiteral("Archive"),
                                  QStringLiteral("../Evil*"), QStringLiteral("Bare")}));
    EXPECT_EQ(status, QStringLiteral("This connection Geo already exists."));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();

    ASSERT_TRUE(QFileInfo::exists(Con(QStringLiteral("Archive"))));
    // The raw bytes are searched, since reading the file as settings would not show whether the
    // password lies in it in clear.
    EXPECT_FALSE(UsersTest::BytesHoldText(FileBytes(Con(QStringLiteral("Archive"))), kIniPassword));
    const auto read = ReadCon(QStringLiteral("Archive"));
    // With the secrets opened the text equals the original, password included. Together with the
    // search above this shows that the password was protected and not lost.
    EXPECT_EQ(TYDO_ConnectionString(read->ConnectionString()).WithClearSecrets().Text(), archive);
    EXPECT_TRUE(read->HideLocationTypes());
    // The ini does not mention this setting, so it must still have its default, which is true.
    EXPECT_TRUE(read->HideEmptyLocationTypes());
    EXPECT_EQ(read->YOMGroup(), QStringLiteral("Old sites"));
    EXPECT_EQ(read->Schema(), QStringLiteral("arch"));
    EXPECT_EQ(read->DDL()->UserDDLVARCHAR(), QStringLiteral("VARCHAR2"));
    // Of the two further lines just the harmless one is left; the line named Password was taken
    // out by ImportSystemDatabaseConfig.
    EXPECT_EQ(read->CompatibilityString(), QStringLiteral("UniqueLocationID=1"));
    EXPECT_TRUE(DatabaseNames().contains(QStringLiteral("Archive")));
    EXPECT_EQ(ConfigCaptions(), (QStringList{QStringLiteral("Archive"), QStringLiteral("Geo")}));
    EXPECT_FALSE(QFileInfo::exists(Con(QStringLiteral("Bare")))) << "not checked";

    // Another user's key cannot open the stored password: that user is
    // asked for the login.
    WriteKeyFile(QByteArray(32, 'k'));
    // A password that cannot be opened reads as empty, and reading the configuration raises no
    // error for it.
    EXPECT_TRUE(TYDO_ConnectionString(ReadCon(QStringLiteral("Archive"))->ConnectionString())
                    .WithClearSecrets()
                    .Value(u"Password")
                    .isEmpty());
}

// A name without a section of its own keeps every default; a file that
// does not exist lists nothing and imports nothing.
TEST_F(SystemDatabaseConfigs, ANameWithoutSectionImportsTheDefaultsAndAMissingFileNothing)
{
    // The ini names Bare but has no section [Bare], so there is nothing to read for it.
    Installation.Write(QStringLiteral("OLD.INI"), QByteArrayLiteral("[SystemDataBases]\r\n1=Bare\r\n"));
    EXPECT_TRUE(ImportableConnections(Installation.Q(QStringLiteral("missing.ini")), {}).isEmpty());
    Start(CWT_ImortSystemDatabaseConfigs, Configs(), [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMeth_ImportSystemDatabaseConfigs&>(Form);
        // Setting the text is enough to fill the list again; for a missing file
        // ImportableConnections returns no items.
        f.BtnEdit_QuarvoINI->setText(Installation.Q(QStringLiteral("missing.ini")));
        EXPECT_EQ(f.Listbox_Connections->count(), 0);
        EXPECT_FALSE(f.ButtonOK->isEnabled());
        // Called directly because a click on a disabled button does nothing. This way the
        // handler's own check for the file is reached.
        f.ButtonOKClick();
        EXPECT_NE(f.result(), QDialog::Accepted) << "nothing to import";
        f.BtnEdit_QuarvoINI->setText(Installation.Q(QStringLiteral("OLD.INI")));
        EXPECT_EQ(f.Listbox_Connections->count(), 1);
        // An ASSERT cannot be used in a lambda that returns a value, so it returns by hand before
        // the first item is used.
        if (f.Listbox_Connections->count() != 1) return 0;
        f.Listbox_Connections->item(0)->setCheckState(Qt::Checked);
        f.ButtonOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    const auto read = ReadCon(QStringLiteral("Bare"));
    const auto defaults = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    // Compares the whole object with a new one, so a setting changed by the import would be
    // noticed without being listed here.
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(defaults.get()));
}

// Without the right to edit, the dialog may still be opened, but it has no visible OK, its other
// button is called Close, and the file must keep its bytes.
TEST_F(SystemDatabaseConfigs, WithoutTheRightToChangeSystemObjectsTheDialogOnlyShows)
{
    SetSystemEdit(false);
    const QByteArray before = FileBytes(Con(QStringLiteral("Geo")));
    TYOMSY_DatabaseConfig* geo = ConfigNode(QStringLiteral("Geo"));
    ASSERT_TRUE(geo);
    // The callback is set before Start, because Start does not return while the dialog is open. A
    // failed ASSERT inside it leaves the callback and not the test.
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Database connection"));
        EXPECT_EQ(dialog->size(),
                  QSize(TFunc_EditSystemDBConfig::kDialogWidth, TFunc_EditSystemDBConfig::kDialogHeight));
        EXPECT_FALSE(dialog->ButtonOK()->isVisible());
        EXPECT_EQ(dialog->ButtonCancel()->text(), QStringLiteral("Close"));
        dialog->ButtonCancel()->click();
    });
    Start(CWT_SystemDatabaseConfig, geo);
    EXPECT_EQ(FileBytes(Con(QStringLiteral("Geo"))), before);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// Runs the dialog twice on the same settings, first with Cancel and then with OK. The change is
// made on the object itself while the dialog is open, so the test covers what the two buttons do
// with it and not the input fields.
TEST_F(SystemDatabaseConfigs, AChangeIsSavedOnOkAndCancelRestoresTheSettings)
{
    SetSystemEdit(true);
    const QByteArray before = FileBytes(Con(QStringLiteral("Geo")));
    TYOMSY_DatabaseConfig* geo = ConfigNode(QStringLiteral("Geo"));
    ASSERT_TRUE(geo);
    // Used in both callbacks and between the runs. After the second run the nodes are rebuilt, so
    // the checks there read the file and no longer touch this pointer.
    TYClass_DatabaseSettings* settings = geo->FDatabaseRef->Settings();
    WidgetTest::WhenModal([settings](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ButtonOK()->isVisible());
        settings->SetYOMGroup(QStringLiteral("Changed"));
        dialog->ButtonCancel()->click();
    });
    Start(CWT_SystemDatabaseConfig, geo);
    // The group was empty at the start, so an empty text shows that Cancel took the change back in
    // memory too, not just in the file.
    EXPECT_EQ(settings->YOMGroup(), QString()) << "restored";
    EXPECT_EQ(FileBytes(Con(QStringLiteral("Geo"))), before);

    WidgetTest::WhenModal([settings](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        settings->SetYOMGroup(QStringLiteral("Changed"));
        settings->SetAutoOpen(true);
        dialog->ButtonOK()->click();
    });
    Start(CWT_SystemDatabaseConfig, geo);
    const auto read = ReadCon(QStringLiteral("Geo"));
    EXPECT_EQ(read->YOMGroup(), QStringLiteral("Changed"));
    EXPECT_TRUE(read->AutoOpen());
    // The callback changed just the group and the automatic opening. A connection string that is
    // still there shows that the save did not start from defaults.
    EXPECT_FALSE(read->ConnectionString().isEmpty()) << "the rest as it was";
    EXPECT_EQ(ConfigCaptions(), QStringList{QStringLiteral("Geo")}) << "the nodes rebuilt";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// As the program runs: the frames registered, the settings frame shown for
// the configuration, a tree option clicked there and OK.
TEST_F(SystemDatabaseConfigs, TheSettingsFrameEditsTheConfigurationAndOkWritesIt)
{
    SetSystemEdit(true);
    // The dialog looks its frame up among the registered classes, so both registrations must be
    // done before it opens.
    registerModelEditorFrames();
    RegisterPropertyFrames();
    // Clears the registered frames when the test ends, also when an ASSERT leaves it early, so
    // that later tests do not find them.
    struct Unregister {
        ~Unregister() { QuarvoFrameClasses().Clear(); }
    } unregister;
    TYOMSY_DatabaseConfig* geo = ConfigNode(QStringLiteral("Geo"));
    ASSERT_TRUE(geo);
    // Read from the file so that the test does not depend on the default: one click must turn the
    // value into its opposite.
    const bool before = ReadCon(QStringLiteral("Geo"))->HideEmptyMesPointTypes();
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        auto* frame = dialog->findChild<TYFRM_DatabaseSettings*>();
        ASSERT_NE(frame, nullptr) << "the settings frame, not a bare tree";
        // Clicks the real check box, so the value takes the way from the frame through the
        // settings to the file.
        frame->Check_HideEmptyMesPointTypes->click();
        dialog->ButtonOK()->click();
    });
    Start(CWT_SystemDatabaseConfig, geo);
    EXPECT_EQ(ReadCon(QStringLiteral("Geo"))->HideEmptyMesPointTypes(), !before);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// Covers two failures one after the other: a file that cannot be read when the dialog is to open,
// and a save that breaks off after OK. In both cases the bytes on the disk must be those from
// before.
TEST_F(SystemDatabaseConfigs, AFileThatCannotBeReadOrSavedKeepsItsBytes)
{
    SetSystemEdit(true);
    // Fetched while the file is still intact, so the settings in memory are good and can be
    // compared after the failed reading.
    TYOMSY_DatabaseConfig* geo = ConfigNode(QStringLiteral("Geo"));
    ASSERT_TRUE(geo);
    const QString connection = geo->FDatabaseRef->Settings()->ConnectionString();

    // Damaged: the stream's message, no dialog, nothing written.
    const QByteArray damaged("Not a connection file at all");
    Installation.Write(QStringLiteral("CONFIG/Geo.CON"), damaged);
    bool dialogShown = false;
    // Looks for a modal window every 10 ms. No dialog is expected; should one open, it is noted
    // and closed, so that the test fails and does not hang.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    watch.start();
    Start(CWT_SystemDatabaseConfig, geo);
    watch.stop();
    EXPECT_FALSE(dialogShown);
    // The failed reading arrives as one reported error and Start returns normally, unlike the
    // failed save at the end of the test.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(FileBytes(Con(QStringLiteral("Geo"))), damaged);
    EXPECT_EQ(geo->FDatabaseRef->Settings()->ConnectionString(), connection) << "the settings as they were";
    // The pointers are compared and not just the names, so a node that had been removed and built
    // again would be noticed.
    EXPECT_EQ(ConfigNode(QStringLiteral("Geo")), geo) << "the node stays";

    // A save that fails (the password cannot be protected with a broken key
    // file) keeps the old file.
    auto good = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    // Puts a readable file back in place of the damaged one, with the connection kept from the
    // start, so that the dialog opens this time.
    good->SetConnectionString(connection);
    good->SaveQuarvoClassToFile(Con(QStringLiteral("Geo")));
    // Taken again because the file was written anew; the bytes from the first half no longer
    // apply.
    const QByteArray before = FileBytes(Con(QStringLiteral("Geo")));
    // Comes after the good file is saved and its bytes are taken, since a password cannot be
    // protected once the key file is broken.
    WriteKeyFile("short");
    TYClass_DatabaseSettings* settings = geo->FDatabaseRef->Settings();
    WidgetTest::WhenModal([settings](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        // The added password is what makes the save need the key.
        settings->SetConnectionString(settings->ConnectionString() + QStringLiteral(";Password=new-one"));
        dialog->ButtonOK()->click();
    });
    // The error of the save passes through Start to the caller, so it is caught here and does not
    // appear among the reported errors.
    EXPECT_THROW(Start(CWT_SystemDatabaseConfig, geo), EQuarvoError);
    EXPECT_EQ(FileBytes(Con(QStringLiteral("Geo"))), before);
    EXPECT_EQ(ConfigFiles(), QStringList{QStringLiteral("Geo.CON")}) << "no temporary file left";
}

// A configuration names servers, users and options: its file is its
// owner's alone (0600), as the key file is, also one that was readable by
// others before; the folders the save makes are too (0700), a folder that
// was there keeps its own.
TEST_F(SystemDatabaseConfigs, AConfigurationFileIsItsOwnersAlone)
{
    // The first mask is what a file must have exactly; the second holds the rights of group and
    // others, none of which a new folder may have.
    constexpr QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto permissions = [](const QString& AName) {
        // The user's bits as stored (QFileInfo adds the effective ones).
        return QFileInfo(AName).permissions() &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->SetConnectionString(QStringLiteral("DriverID=PG;Server=db.example;User_Name=geo"));
    // Two folders are missing here. ForcePrivateFileDirectory walks up from DEEP to the first
    // folder that exists and collects the missing ones from the top down, so NEWCONFIG is made
    // before DEEP.
    const QString deep = Installation.Q(QStringLiteral("NEWCONFIG/DEEP/Geo2.CON"));
    SaveSystemDatabaseConfig(*settings, deep);
    EXPECT_EQ(permissions(deep), owner);
    // The folders are not compared with the file's mask, because their owner also needs the right
    // to enter them. It is enough that group and others have none.
    for (const QString& folder : {Installation.Q(QStringLiteral("NEWCONFIG")), QFileInfo(deep).path()})
        EXPECT_EQ(permissions(folder) & others, QFileDevice::Permissions()) << qPrintable(folder);

    const QString shared = Con(QStringLiteral("Geo"));
    const QString folder = QFileInfo(shared).path();
    // Opens the existing file to group and others first. SaveSystemDatabaseConfig sets the owner's
    // rights on its new file before the first byte, so the wider rights of the old one must be
    // gone afterwards.
    ASSERT_TRUE(QFile::setPermissions(shared, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The folder exists already, so the save must leave its rights as they are, whatever they are
    // here.
    const QFileDevice::Permissions folderBefore = permissions(folder);
    SaveSystemDatabaseConfig(*settings, shared);
    EXPECT_EQ(permissions(shared), owner);
    EXPECT_EQ(permissions(folder), folderBefore);
    EXPECT_EQ(ReadCon(QStringLiteral("Geo"))->ConnectionString(), settings->ConnectionString());
}

// Deletes Geo while its database is open, and then Archive whose file is already gone. The first
// run must close the database before the refresh and leave its data file as it is.
TEST_F(SystemDatabaseConfigs, DeletingRemovesTheFileAndTheNodeButNotTheDatabase)
{
    // A second configuration, so that the test can tell the removal of one from the loss of all.
    WriteCon(QStringLiteral("Archive"));
    ASSERT_EQ(ConfigCaptions(), (QStringList{QStringLiteral("Archive"), QStringLiteral("Geo")}));
    const QString geoFile = Installation.Q(QStringLiteral("Geo.db"));
    const QByteArray geoBytes = FileBytes(geoFile);
    ASSERT_FALSE(geoBytes.isEmpty());
    // With the database open, RefreshSystemDatabases has to close it through its node before it
    // reads the databases again. The pointer is not used after the run.
    TYOMDB_Database* open = OpenGeo();
    ASSERT_TRUE(open);

    Start(CWT_DeleteConfigFile, ConfigNode(QStringLiteral("Geo")), [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMeth_DeleteConfigFile&>(Form);
        EXPECT_EQ(f.windowTitle(), QString());
        EXPECT_TRUE(f.ButtonCancel->isDefault());
        f.ButtonOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    EXPECT_FALSE(QFileInfo::exists(Con(QStringLiteral("Geo"))));
    EXPECT_EQ(FileBytes(geoFile), geoBytes) << "the database itself stays";
    // Both trees are checked, since the refresh rebuilds the configurations node and the databases
    // node separately.
    EXPECT_EQ(ConfigCaptions(), QStringList{QStringLiteral("Archive")});
    EXPECT_EQ(DatabaseNames(), QStringList{QStringLiteral("Archive")});
    // This is the work of ExecuteModalOK: the deleted node cannot hold the selection, so its
    // parent takes it.
    EXPECT_TRUE(Configs()->TreeViewUI_NodeIsSelected());

    // A file gone already: the tree is only refreshed.
    TYOMSY_DatabaseConfig* archive = ConfigNode(QStringLiteral("Archive"));
    ASSERT_TRUE(archive);
    // The file is removed behind the program's back while its node is still in the tree.
    // DeleteSystemDatabaseConfigFile then returns without an error, and the window still closes
    // with OK.
    ASSERT_TRUE(QFile::remove(Con(QStringLiteral("Archive"))));
    Start(CWT_DeleteConfigFile, archive, [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMeth_DeleteConfigFile&>(Form);
        f.ButtonOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    // With no configuration left, both trees must be empty, which shows that the refresh ran even
    // though there was no file to delete.
    EXPECT_TRUE(ConfigCaptions().isEmpty());
    EXPECT_TRUE(DatabaseNames().isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}
