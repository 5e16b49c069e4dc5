/*
 * Runs the registry against configuration files that the tests write into a temporary folder, so
 * loading, updating and saving pass through real files and not through mocks. A test usually
 * builds a configuration, saves it under the name GetUGLFileName yields, loads it with
 * CheckLoadUGL and then asks the registry by descriptor. Standard names such as "First" and
 * "Second" or "Old" and "New" act as markers that tell which version of a file was read. Tests
 * that go through the object types need a TUGLConfigsInstallation alive during the call, and those
 * that touch user settings open a ScopedSettingsStore first.
 */
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using ConfigTest::ScopedSettingsStore;
using GroundDescriptionTest::TUGLFixture;

// GoogleTest builds a new fixture for each test, so the registry starts empty and the folder is a
// new one. Dir is declared before Configs and is therefore destroyed after it.
class UGLConfigsTest : public TUGLFixture {
protected:
    // Ends with a slash because the tests append file and folder names directly, as in Folder() +
    // "sys/".
    QString Folder() const { return Dir.path() + u'/'; }
    // A configuration file of one standard of that name.
    void WriteConfig(const QString& FolderPath, const char* Descriptor, const char* StandardName)
    {
        // The file holds a single standard with ID 1, so a test reads its marker name back through
        // Standard(0). Calling this again for the same folder and descriptor replaces the earlier
        // content.
        auto conf = NewConf(Descriptor);
        AddStandard(*conf, 1, StandardName);
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(FolderPath, QString::fromLatin1(Descriptor)));
    }
    QTemporaryDir Dir;
    TUGLConfigs Configs;
};

// Covers the way from the layer tables of the object types to the loaded configuration, then the
// rule that a loaded configuration stays until it is deleted.
TEST_F(UGLConfigsTest, LoadsEachLayerTableOnceAndFindsItIgnoringCase)
{
    WriteConfig(Folder(), "ABC", "First");
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* layers = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    layers->Description()->SetTab_Desc(QStringLiteral("ABC"));
    layers->Description()->SetTab_Type(2);
    layers->Description()->SetIsClassData(true);
    // A layer table without the class-data option has no configuration.
    auto* plain = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    plain->Description()->SetTab_Desc(QStringLiteral("PLAIN"));
    plain->Description()->SetTab_Type(2);
    // The file does exist, so a count of 1 further down proves that the missing class-data option
    // kept PLAIN out, and not a missing file.
    WriteConfig(Folder(), "PLAIN", "Never");
    // Two object types name the same table; a load per type instead of per table would give a
    // count of 2.
    for (const char* type : {"T1", "T2"}) {
        auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(type));
        t->CoreTableNames()->AddString(QStringLiteral("ABC"));
    }
    {
        // The object types reach the registry through the installed interface. The braces end the
        // installation before the direct calls below.
        TUGLConfigsInstallation installed(Configs);
        defs->GroundDescription_LoadConfigs(Folder());
    }
    ASSERT_EQ(Configs.Count(), 1);
    TYClass_UGL_Conf* conf = Configs.FindUGL(QStringLiteral("abc"));
    ASSERT_TRUE(conf);
    EXPECT_EQ(conf->ConfDescriptor, QStringLiteral("ABC"));
    EXPECT_EQ(conf->Standard(0)->Name(), QStringLiteral("First"));

    // Loaded already: a changed file is not read again.
    WriteConfig(Folder(), "ABC", "Second");
    // The third spelling, "Abc", must also hit the entry loaded as "ABC"; a comparison that heeds
    // case would load a second configuration here.
    Configs.CheckLoadUGL(Folder(), QStringLiteral("Abc"));
    EXPECT_EQ(Configs.Count(), 1);
    EXPECT_EQ(Configs.FindUGL(QStringLiteral("ABC"))->Standard(0)->Name(), QStringLiteral("First"));
    // Deleting ignores case too, and it is what allows the changed file to be read further down.
    Configs.DeleteUGL(QStringLiteral("abc"));
    EXPECT_EQ(Configs.Count(), 0);
    // A missing file adds no entry and raises nothing that would end the test.
    Configs.CheckLoadUGL(Folder(), QStringLiteral("MISSING"));
    EXPECT_EQ(Configs.Count(), 0);

    // Through the installed interface, as the object types call it.
    TUGLConfigsInstallation installed(Configs);
    EXPECT_EQ(QuarvoGroundDescriptionConfigs(), &Configs);
    // ABC was deleted above, so this load reads the file again and finds "Second", which the
    // earlier CheckLoadUGL had left unread.
    defs->GroundDescription_LoadConfigs(Folder());
    EXPECT_EQ(Configs.FindUGL(QStringLiteral("ABC"))->Standard(0)->Name(), QStringLiteral("Second"));
}

TEST_F(UGLConfigsTest, ADamagedFileStaysUnloadedAndIsReportedWhenNeeded)
{
    WriteConfig(Folder(), "GOOD", "Fine");
    QFile damaged(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("BAD")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end: 4 bytes, 16 letters and 3 bytes make 23. The letters are the identifier that
    // TYClass_UGL_Conf expects, so the read starts as one with a header and fails after it.
    damaged.write("\x00\x00\x10\x00QUARVO-UGLCONFIG\x01\x00\x07", 23);
    damaged.close();
    Configs.SetSystemFolder(Folder());
    RecordingDialogs dialogs;
    Configs.CheckLoadUGL(Folder(), QStringLiteral("BAD"));
    // A good file loaded after the damaged one shows that the failure does not stop later loads.
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GOOD"));
    EXPECT_TRUE(dialogs.Shown.isEmpty()) << "the start-up load is silent";
    EXPECT_EQ(Configs.Count(), 1);
    EXPECT_FALSE(Configs.FindUGL(QStringLiteral("BAD")));
    EXPECT_FALSE(Configs.LastLoadError(QStringLiteral("BAD")).isEmpty());
    EXPECT_TRUE(Configs.FindUGLErrorMessage(QStringLiteral("GOOD")));

    // Asking for the damaged configuration is what brings up the dialog. The recorded entry is
    // split at "|" into caption, message type and text.
    EXPECT_FALSE(Configs.FindUGLErrorMessage(QStringLiteral("BAD")));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    const QStringList parts = dialogs.Shown.first().split(u'|');
    EXPECT_EQ(parts.at(0), GetResString(2787));
    EXPECT_EQ(parts.at(1).toInt(), int(mtError));
    QString expected = GetResString(5811);
    expected.replace(QStringLiteral("%s"), TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("BAD")));
    // Compared by its beginning, since the load error follows the message in the same text.
    EXPECT_TRUE(parts.at(2).startsWith(expected)) << parts.at(2).toStdString();
    EXPECT_TRUE(parts.at(2).contains(Configs.LastLoadError(QStringLiteral("BAD"))));
    // A file that never existed has no reason below the message.
    EXPECT_FALSE(Configs.FindUGLErrorMessage(QStringLiteral("NONE")));
    ASSERT_EQ(dialogs.Shown.size(), 2);
    QString missing = GetResString(5811);
    missing.replace(QStringLiteral("%s"), TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("NONE")));
    // Takes the text from the third part to the end and compares it whole, so an added reason
    // would fail the test.
    EXPECT_EQ(dialogs.Shown.at(1).section(u'|', 2), missing);
}

TEST_F(UGLConfigsTest, DictionariesAreRegisteredByTheirLastPlace)
{
    // SHARED is used twice, as the interbedded dictionary and by property 1. The expectations
    // below show the property's use winning: its delimiters ",;" and its name "Kind" end up in the
    // registration item.
    auto conf = NewConf("GEOLAY");
    TYClass_UGL_Conf_Standard* s = AddStandard(*conf, 1, "DIN", 1);
    s->SetInterbeddedDictionary(QStringLiteral("SHARED"));
    s->SetUnitSymbolDictionary(QStringLiteral("UNITSYM"));
    AddProperty(*s, 1, "Kind", "SHARED")->SetDelimiters(QStringLiteral(",;"));
    // A property without a dictionary, which must not add a registration item.
    AddProperty(*s, 2, "Remark");
    conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOLAY"));
    ASSERT_EQ(Configs.Count(), 1);

    auto reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    reg->SetSystemFolder(Folder());
    // An item that comes from no configuration. It has to survive the removal at the end.
    reg->AddRegistrationItem(QStringLiteral("OWN"), QStringLiteral("Own"), QStringLiteral(","), 0, 1,
                             QString());
    Configs.AddDictionariesToRegistration(*reg);
    const TYClass_DictionaryRegistrationItem* shared =
        reg->GetRegistrationItemByDescriptor(QStringLiteral("SHARED"));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Delimiters(), QStringLiteral(",;"));
    EXPECT_EQ(shared->Options(), 560u);
    EXPECT_EQ(shared->ClassLanguage(), 1);
    EXPECT_EQ(shared->Dic_UGLConfigDescriptor, QStringLiteral("GEOLAY"));
    EXPECT_EQ(shared->DisplayName_LocalizeStrings()->GetString(ystr_german), QStringLiteral("(DIN) - Kind"));
    const TYClass_DictionaryRegistrationItem* units =
        reg->GetRegistrationItemByDescriptor(QStringLiteral("UNITSYM"));
    ASSERT_TRUE(units);
    EXPECT_TRUE(units->Delimiters().isEmpty());
    EXPECT_EQ(units->Options(), 0u);
    EXPECT_TRUE(
        units->DisplayName_LocalizeStrings()->GetString(ystr_english).startsWith(QStringLiteral("(Y1) - ")));
    // OWN, SHARED and UNITSYM make three; SHARED counts once despite its two uses.
    EXPECT_EQ(reg->GetRegistrationItems()->Count(), 3);

    Configs.RemoveDictionariesFromRegistration(*reg);
    EXPECT_EQ(reg->GetRegistrationItems()->Count(), 1);
    EXPECT_TRUE(reg->GetRegistrationItemByDescriptor(QStringLiteral("OWN")));
}

TEST_F(UGLConfigsTest, UpdateCopiesMissingAndStrictlyNewerFilesOnly)
{
    QTemporaryDir source;
    // The "sys" folder does not exist yet, so the first update also has to create it.
    const QString src = source.path() + u'/', dst = Folder() + QStringLiteral("sys/");
    WriteConfig(src, "SAME", "New");
    WriteConfig(src, "NEWER", "New");
    WriteConfig(src, "MISSING", "New");
    QFile(src + QStringLiteral("NOTE.txt")).open(QIODevice::WriteOnly);
    TUGLConfigs::UpdateConfigs(src, dst);
    EXPECT_TRUE(QFileInfo::exists(dst + QStringLiteral("MISSING.UGL")));
    EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("NOTE.txt")));

    // The first update has copied these two files already. They are overwritten with "Old" so that
    // the name read later tells whether the second update copied them again.
    WriteConfig(dst, "SAME", "Old");
    WriteConfig(dst, "NEWER", "Old");
    const double when = GetFileDateTime(src + QStringLiteral("SAME.UGL"));
    ASSERT_TRUE(SetFileDateTime(dst + QStringLiteral("SAME.UGL"), when));
    // SAME gets exactly the time of its source and must stay, which tests the strict comparison.
    // NEWER gets a time smaller by 1.0, a margin far above the moments that passed between writing
    // the two source files.
    ASSERT_TRUE(SetFileDateTime(dst + QStringLiteral("NEWER.UGL"), when - 1.0));
    TUGLConfigs::UpdateConfigs(src, dst);
    Configs.CheckLoadUGL(dst, QStringLiteral("SAME"));
    Configs.CheckLoadUGL(dst, QStringLiteral("NEWER"));
    EXPECT_EQ(Configs.FindUGL(QStringLiteral("SAME"))->Standard(0)->Name(), QStringLiteral("Old"));
    EXPECT_EQ(Configs.FindUGL(QStringLiteral("NEWER"))->Standard(0)->Name(), QStringLiteral("New"));
}

TEST_F(UGLConfigsTest, UserSettingsLiveInTheRegistrySectionOfTheConfiguration)
{
    ScopedSettingsStore store(Dir.path() + QStringLiteral("/settings"));
    WriteConfig(Folder(), "GEOLAY", "DIN");
    WriteConfig(Folder(), "OTHER", "DIN");
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOLAY"));
    Configs.CheckLoadUGL(Folder(), QStringLiteral("OTHER"));
    TYClass_UGL_Conf* conf = Configs.FindUGL(QStringLiteral("GEOLAY"));
    conf->UserTranslationStyles = {QStringLiteral("1=SHORTTEXT")};
    // The store has no section for GEOLAY yet, so restoring has to clear the styles set in memory
    // and not leave them standing.
    Configs.RestoreUserSettings();
    EXPECT_TRUE(conf->UserTranslationStyles.isEmpty()) << "no section, no styles";

    conf->UserTranslationStyles = {QStringLiteral("1=SHORTTEXT"), QStringLiteral("3=LONGTEXT")};
    Configs.SaveUserSettings(QStringLiteral("GEOLAY"));
    // Cleared in memory, so that the styles compared below can come only from the store.
    conf->UserTranslationStyles.clear();
    store.Restart();
    Configs.RestoreUserSettings(QStringLiteral("GEOLAY"));
    EXPECT_EQ(conf->UserTranslationStyles, (QStringList{"1=SHORTTEXT", "3=LONGTEXT"}));
    QStringList raw;
    // Reads the section directly to pin its name, "UGL_" and the descriptor, below
    // UGLUserSettingsKeyPath.
    RegReadSectionValues(UGLUserSettingsKeyPath, QStringLiteral("UGL_GEOLAY"), raw);
    EXPECT_EQ(raw.size(), 2);
    EXPECT_TRUE(Configs.FindUGL(QStringLiteral("OTHER"))->UserTranslationStyles.isEmpty());
}

TEST_F(UGLConfigsTest, TheStartUpHookLoadsRestoresAndRegisters)
{
    ScopedSettingsStore store(Dir.path() + QStringLiteral("/settings"));
    auto conf = NewConf("GEOLAY");
    AddProperty(*AddStandard(*conf, 1, "DIN"), 1, "Kind", "KINDS");
    conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
    // Written before the start-up, as if left by an earlier run, so that the hook has a setting to
    // restore.
    RegWriteSectionValues(UGLUserSettingsKeyPath, QStringLiteral("UGL_GEOLAY"), {QStringLiteral("1=X")});
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* layers = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    layers->Description()->SetTab_Desc(QStringLiteral("GEOLAY"));
    layers->Description()->SetTab_Type(2);
    layers->Description()->SetIsClassData(true);
    auto reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // StartupHook returns a callable, which is run at once with the registration. The checks below
    // look at the combined result and not at which of the two steps did what.
    Configs.StartupHook(defs.get(), Folder())(*reg);
    ASSERT_TRUE(Configs.FindUGL(QStringLiteral("GEOLAY")));
    EXPECT_EQ(Configs.FindUGL(QStringLiteral("GEOLAY"))->UserTranslationStyles, QStringList{"1=X"});
    EXPECT_TRUE(reg->GetRegistrationItemByDescriptor(QStringLiteral("KINDS")));
    EXPECT_EQ(Configs.SystemFolder(), Folder());
}

TEST_F(UGLConfigsTest, DescriptionTypesAndSelectionsOfTheObjectTypes)
{
    auto conf = NewConf("GEOLAY");
    TYClass_UGL_Conf_Standard* standard = AddStandard(*conf, 1, "DIN");
    AddDescriptionType(*standard, "Field", "FIELD");
    AddDescriptionType(*standard, "Lab", "LAB");
    conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOLAY"));
    const IQuarvoGroundDescriptionConfigs& configs = Configs;
    EXPECT_EQ(configs.GetDescriptionTypes(QStringLiteral("geolay")), QStringList({"FIELD", "LAB"}));
    EXPECT_TRUE(configs.GetDescriptionTypes(QStringLiteral("OTHER")).isEmpty());

    // Blanks around the name and a descriptor in lower case are accepted, while the selection
    // reports the descriptor as GEOLAY.
    const TGroundDescriptionSelection* lab = configs.FindSelection(QStringLiteral(" geolay:LAB "));
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->Name, QStringLiteral("LAB"));
    EXPECT_EQ(lab->TableDescriptor, QStringLiteral("GEOLAY"));
    // Another spelling of the same name must yield the same pointer, so callers may compare
    // selections by address.
    EXPECT_EQ(configs.FindSelection(QStringLiteral("GEOLAY:LAB")), lab) << "one selection per name";
    const TGroundDescriptionSelection* whole = configs.FindSelection(QStringLiteral("GEOLAY"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->TableDescriptor, QStringLiteral("GEOLAY"));
    // In turn: an unknown macro, an empty macro after the colon, a configuration that is not
    // loaded, an empty name and a macro without a descriptor.
    for (const char* name : {"GEOLAY:NOPE", "GEOLAY:", "OTHER:LAB", "", ":LAB"})
        EXPECT_FALSE(configs.FindSelection(QLatin1String(name))) << name;
}

}  // namespace
