/*
 * Runs the configuration against a small program tree in a temporary folder. A test usually writes
 * QUARVO.INI, calls the fixture's Create, which builds the global configuration as if the program
 * had been started from that tree, and then checks the section objects, the lists, or the file
 * after a write. The file is read during creation, so it must be written first, and a changed file
 * needs another Create or an explicit refresh. Configuration, automation flag, secret protection
 * and registry are global state, which the tests set and put back.
 */
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_RegistryValues.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/Quarvo_SecretProtection.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/ResourcesTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

// An object with a stored path, to see the macro through the kernel's accessors.
class TYTest_PathHolder : public TY_Quarvo {
    QUARVO_CLASS(TYTest_PathHolder, TY_Quarvo)
    void InitProperties() override
    {
        // The base class sets up its properties first. Property 1 is the one that the test of the
        // root macro writes and reads, both as a plain string and as a path.
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYTest_PathHolder)

// A program installed as <tree>/Q/BIN/quarvo, with its data in <tree>/Q/.
class QuarvoConfigTest : public ::testing::Test {
protected:
    // The classes are registered before a test creates objects of them. BIN and CONFIG exist on
    // disk in every test, but no ini file does, so a test that writes none sees the defaults.
    void SetUp() override
    {
        RegisterConfigClasses();
        RegisterQuarvoClass<TYTest_PathHolder>(2000);
        tree.MakeFolder(QStringLiteral("Q/BIN"));
        tree.MakeFolder(QStringLiteral("Q/CONFIG"));
    }
    // The configuration is freed while the class registry and the tree, members of the fixture,
    // still exist; they go only with the fixture's destructor. The automation flag is global and
    // would otherwise reach the next test.
    void TearDown() override
    {
        FreeQuarvoConfig();
        SetQuarvoStartedByAutomation(false);
    }

    // Without an argument this gives the root of the installation with its trailing separator, the
    // form in which the configuration reports its folders.
    QString Q(const QString& rel = QString()) const { return tree.Path(QStringLiteral("Q/") + rel); }
    // Replaces the whole file, so nothing from an earlier text remains. The other path is for
    // tests that need the file under another name.
    void WriteIni(const QByteArray& text, const QString& rel = QStringLiteral("Q/QUARVO.INI")) const
    {
        tree.WriteFile(rel, text);
    }
    // The program's path is the first argument, as in a real start, and the folders are derived
    // from it. The arguments are in force only during the call. Each call puts a new configuration
    // in the place of the last, so pointers should be taken afresh afterwards.
    TYClass_QuarvoConfig* Create(const QStringList& args = {}, const QString& programData = QString())
    {
        ScopedArguments scoped(QStringList{Q(QStringLiteral("BIN/quarvo"))} + args);
        return CreateQuarvoConfig(programData);
    }
    TYClass_QuarvoConfigSystem* System() const { return QuarvoConfig()->ConfigSystem(); }

    ScopedClassRegistry registry;
    ScopedFormatSettings format;
    TempTree tree;
    MessageTexts texts;
    // Members are built in the order of their declaration. The store asks the tree for a path, so
    // it has to stand after it.
    ScopedSettingsStore store{tree.Path(QStringLiteral("home/.config/quarvo"))};
};

TEST_F(QuarvoConfigTest, FoldersFollowTheProgramFile)
{
    // The only one of the listed subfolders that is created in lower case. It shows that a folder
    // present on disk is reported in its own spelling, while absent ones such as SYSLIB keep the
    // spelling the program asks for.
    tree.MakeFolder(QStringLiteral("Q/layouts"));
    TYClass_QuarvoConfig* config = Create();
    ASSERT_EQ(config, QuarvoConfig());
    EXPECT_EQ(System()->ApplicationFolder(), Q());
    EXPECT_EQ(System()->ProgramDataFolder(), Q());
    EXPECT_EQ(config->ExecuteFolder(), Q(QStringLiteral("BIN/")));
    EXPECT_EQ(config->QuarvoIniFileName(), Q(QStringLiteral("QUARVO.INI")));
    EXPECT_EQ(config->SystemConfigFile(), Q(QStringLiteral("CONFIG/SystemConfig.sys")));
    EXPECT_EQ(System()->SyslibFolder(), Q(QStringLiteral("SYSLIB/")));

    const TYClass_QuarvoConfigSystem* s = System();
    struct Case {
        QString actual;
        const char* expected;
    } cases[] = {
        {s->LayoutFolder(), "layouts/"},  // found on disk in its own case
        {s->QueryDefFolder(), "QUERYDEF/"},
        {s->SourceFolder(), "SOURCE/"},
        {s->CGMLibFolder(), "CGMLIB/"},
        {s->ConfigFolder(), "CONFIG/"},
        {s->WebSitesFolder(), "PORTAL/WEBSITES/"},
        {s->WebTemplatesFolder(), "PORTAL/TEMPLATES/"},
        {s->SRTMCacheFolder(), "RUZA/SRTMCACHE/"},
        {s->MxDatabasesFolder(), "databases/"},
        {s->RUZALayoutFolder(), "RUZA/LAYOUTS/"},
        {s->UpdateFolder(), "UPDATE/"},
        {s->UpdateDorovuzFolder(), "UPDATEDOROVUZ/"},
        {s->DorovuzFolder(), "DOROVUZ/"},
        {s->ObjectsLstFile(), "OBJECTS.LST"},
        {s->XMLTemplateFile(), "CONFIG/XMLTemplates.yxc"},
        {s->TMSConfigFile(), "CONFIG/TMSConfig.cfg"},
        {s->QuarvoGrainConfFile(), "CONFIG/GrainConf.yxc"},
        {s->MorvelConfFile(), "CONFIG/MorvelConfig.set"},
        {s->UsersAndGroupsConfFile(), "CONFIG/UsersAndGroups.set"},
        {s->MethodRestrictionConfig(), "CONFIG/MethodRestrictions.set"},
        {s->SEP3ConvConf(), "CONFIG/ZORDSEP3.CNV"},
        {s->SurferTemplateFile(), "CONFIG/InterpolationTemplates.set"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, Q(QLatin1String(c.expected))) << c.expected;
}

TEST_F(QuarvoConfigTest, WhereTheProgramDataFolderComesFrom)
{
    tree.MakeFolder(QStringLiteral("E/Data"));
    const QString data = tree.Path(QStringLiteral("E/Data/"));
    const QString missing = tree.Path(QStringLiteral("E/Missing"));
    // Only the part up to "E" has its slashes turned round; the last part is appended in the
    // Windows form and in upper case. To arrive at "E/Data/" the configuration must convert the
    // separators, find the real case on disk and add the trailing separator.
    const QString windowsForm = tree.Path(QStringLiteral("E")).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                                QStringLiteral("\\DATA");  // a stored Windows path, in another case

    // The cases fix the order of precedence: a folder handed to the creation beats "-af", and
    // under automation the registry value beats "-af". A folder that does not exist is passed over
    // in favour of the program's own. In the cases with two candidates both folders exist, so
    // precedence alone decides.
    struct Case {
        const char* what;
        QStringList args;
        QString argument;
        bool automation;
        QString registryValue;
        QString expected;
    } cases[] = {
        {"-af with an existing folder", {QStringLiteral("-af") + data}, {}, false, {}, data},
        {"-af with a missing folder is ignored", {QStringLiteral("-af") + missing}, {}, false, {}, Q()},
        {"the given folder wins over -af",
         {QStringLiteral("-af") + data},
         Q(QStringLiteral("CONFIG")),
         false,
         {},
         Q(QStringLiteral("CONFIG/"))},
        {"automation: the registry folder",
         {QStringLiteral("-af") + Q(QStringLiteral("CONFIG"))},
         {},
         true,
         windowsForm,
         data},
        {"automation: a missing registry folder is ignored", {}, {}, true, missing, Q()},
        {"automation without a registry value", {}, {}, true, {}, Q()},
    };
    for (const Case& c : cases) {
        SetQuarvoStartedByAutomation(c.automation);
        // Erased in each round, or the value written by one case would still be there for the
        // next, and the case without a registry value would test nothing.
        RegEraseSection(QStringLiteral("COMServer"), QString());
        if (!c.registryValue.isEmpty())
            RegWriteString(QStringLiteral("COMServer\\"), QString(), QStringLiteral("ApplicationFolder"),
                           c.registryValue);
        TYClass_QuarvoConfig* config = Create(c.args, c.argument);
        EXPECT_EQ(System()->ProgramDataFolder(), c.expected) << c.what;
        EXPECT_EQ(config->QuarvoIniFileName(), c.expected + QStringLiteral("QUARVO.INI")) << c.what;
        // The application folder follows the program file in every case, wherever the data lies.
        EXPECT_EQ(System()->ApplicationFolder(), Q()) << c.what;
    }
}

TEST_F(QuarvoConfigTest, TheIniFileMovesTheDataFolderButStaysWhereItWasFound)
{
    tree.MakeFolder(QStringLiteral("Shared/SYSLIB"));
    const QString shared = tree.Path(QStringLiteral("Shared/"));
    // The folder is stored with backslashes, as a Windows installation would write it, and has to
    // come back as a local path.
    QByteArray ini = "[System]\r\nProgramData=" + shared.toUtf8().replace('/', '\\') + "\r\n";
    WriteIni(ini, QStringLiteral("Q/quarvo.ini"));  // any case on disk
    TYClass_QuarvoConfig* config = Create();
    EXPECT_EQ(config->QuarvoIniFileName(), Q(QStringLiteral("quarvo.ini")));
    EXPECT_EQ(System()->ProgramDataFolder(), shared);
    // SYSLIB is derived from the moved folder, which holds only if "ProgramData" is read before
    // it. The CONFIG folder checked next does not exist below Shared and is reported there all the
    // same.
    EXPECT_EQ(System()->SyslibFolder(), shared + QStringLiteral("SYSLIB/"));
    EXPECT_EQ(System()->ConfigFolder(), shared + QStringLiteral("CONFIG/"));
    EXPECT_EQ(System()->ApplicationFolder(), Q());
}

TEST_F(QuarvoConfigTest, ValueTablesOfTheIniFile)
{
    // Each row holds a complete ini text and a check of the configuration made from it. Keys that
    // a row leaves out therefore have their defaults, and rows do not influence each other.
    struct Case {
        const char* what;
        const char* ini;
        std::function<bool(TYClass_QuarvoConfig&)> check;
    } cases[] = {
        {"SysPath empty", "[System]\r\nSysPath=\r\n",
         [&](TYClass_QuarvoConfig& c) {
             return c.ConfigSystem()->SyslibFolder() == Q(QStringLiteral("SYSLIB/"));
         }},
        {"SysPath with the macro and doubled separators", "[System]\r\nSysPath=$%QUARVOROOT$\\SYS\\\\\r\n",
         [&](TYClass_QuarvoConfig& c) {
             // Once the macro is replaced by a folder that ends with a separator, the path has
             // doubled separators in the middle and at the end. Both must shrink to one.
             return c.ConfigSystem()->SyslibFolder() == Q(QStringLiteral("SYS/"));
         }},
        {"SysPath macro in lower case", "[System]\r\nSysPath=$%quarvoroot$Lib\r\n",
         [&](TYClass_QuarvoConfig& c) {
             // The macro is followed directly by the name here. That works because the folder put
             // in its place brings its own separator. The macro is found in any case, while "Lib"
             // keeps the spelling of the file.
             return c.ConfigSystem()->SyslibFolder() == Q(QStringLiteral("Lib/"));
         }},
        {"F12", "[System]\r\nLongHelpShortCut=F12\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 123; }},
        {"F1", "[System]\r\nLongHelpShortCut=F1\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"F5", "[System]\r\nLongHelpShortCut=F5\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 116; }},
        {"F13", "[System]\r\nLongHelpShortCut=F13\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"F0", "[System]\r\nLongHelpShortCut=F0\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"H1", "[System]\r\nLongHelpShortCut=H1\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"Fx", "[System]\r\nLongHelpShortCut=Fx\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"f5 (the F is case-sensitive)", "[System]\r\nLongHelpShortCut=f5\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->LongHelpShortCut() == 112; }},
        {"SysObjChange 0", "[System]\r\nSysObjChange=0\r\n",
         [](TYClass_QuarvoConfig& c) { return !c.ConfigSystem()->SystemEdit(); }},
        {"SysObjChange False", "[System]\r\nSysObjChange=False\r\n",
         [](TYClass_QuarvoConfig& c) { return !c.ConfigSystem()->SystemEdit(); }},
        {"SysObjChange no keeps true", "[System]\r\nSysObjChange=no\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->SystemEdit(); }},
        {"ComServerPlugins yes stays false", "[System]\r\nComServerPlugins=yes\r\n",
         [](TYClass_QuarvoConfig& c) { return !c.ConfigSystem()->ComServerPlugins(); }},
        {"ComServerPlugins TRUE", "[System]\r\nComServerPlugins=TRUE\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->ComServerPlugins(); }},
        {"UserInterfaceEffects empty keeps true", "[System]\r\nUserInterfaceEffects=\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSystem()->UserInterfaceEffects(); }},
        {"missing InstallSource and LocalRTF", "[System]\r\n",
         [](TYClass_QuarvoConfig& c) {
             return c.ConfigSystem()->InstallSource().isEmpty() && c.LocalRTFFolder.isEmpty();
         }},
        {"InstallSource and LocalRTF",
         "[System]\r\nInstallSource=/media/cd\r\n[Help]\r\nLocalRTF=$%QUARVOROOT$\\HELP\r\n",
         [&](TYClass_QuarvoConfig& c) {
             // Both folders gain the trailing separator that the file leaves out. Only LocalRTF
             // contains the macro.
             return c.ConfigSystem()->InstallSource() == QStringLiteral("/media/cd/") &&
                    c.LocalRTFFolder == Q(QStringLiteral("HELP/"));
         }},
        {"unzip limits", "[System]\r\nUnzipMaxSizeMB=64\r\nUnzipMaxRatio=20\r\n",
         [](TYClass_QuarvoConfig& c) {
             // The last two conditions look at the limits that the unpacking code asks for
             // globally: they must follow the configuration, not just be stored in it.
             return c.ConfigSystem()->UnzipMaxSizeMB() == 64 && c.ConfigSystem()->UnzipMaxRatio() == 20 &&
                    QuarvoUnzipLimits().MaxSizeMB == 64 && QuarvoUnzipLimits().MaxRatio == 20;
         }},
        {"download limits", "[System]\r\nDownloadMaxSizeMB=64\r\nDownloadTextMaxSizeMB=2\r\n",
         [](TYClass_QuarvoConfig& c) {
             // As with the unzip limits, the values have to reach the global download limits as
             // well.
             return c.ConfigSystem()->DownloadMaxSizeMB() == 64 &&
                    c.ConfigSystem()->DownloadTextMaxSizeMB() == 2 &&
                    QuarvoDownloadLimits().DataMaxSizeMB == 64 && QuarvoDownloadLimits().TextMaxSizeMB == 2;
         }},
        {"download limits missing, zero or no number keep the defaults",
         "[System]\r\nDownloadMaxSizeMB=-3\r\nDownloadTextMaxSizeMB=lots\r\n",
         [](TYClass_QuarvoConfig& c) {
             // The two keys take different ways to the default: -3 is a number but not positive,
             // "lots" is read as 0.
             return c.ConfigSystem()->DownloadMaxSizeMB() == 512 &&
                    c.ConfigSystem()->DownloadTextMaxSizeMB() == 16;
         }},
        {"unzip limits missing, zero or no number keep the defaults",
         "[System]\r\nUnzipMaxSizeMB=0\r\nUnzipMaxRatio=many\r\n",
         [](TYClass_QuarvoConfig& c) {
             return c.ConfigSystem()->UnzipMaxSizeMB() == 512 && c.ConfigSystem()->UnzipMaxRatio() == 100;
         }},
        {"AutoCalcTK25 0", "[Database]\r\nAutoCalcTK25=0\r\n",
         [](TYClass_QuarvoConfig& c) {
             // With "0" the switch is off and the second flag records that this was written down.
             // The next row has the same switch value without the flag.
             return !c.ConfigDatabase()->AutoCalcTK25() && c.ConfigDatabase()->AutoCalcTK25SetFalse();
         }},
        {"AutoCalcTK25 missing", "[Database]\r\n",
         [](TYClass_QuarvoConfig& c) {
             return !c.ConfigDatabase()->AutoCalcTK25() && !c.ConfigDatabase()->AutoCalcTK25SetFalse();
         }},
        {"AutoCalcTK25 true", "[Database]\r\nAutoCalcTK25=true\r\n",
         [](TYClass_QuarvoConfig& c) {
             return c.ConfigDatabase()->AutoCalcTK25() && !c.ConfigDatabase()->AutoCalcTK25SetFalse();
         }},
        {"Database switches",
         "[Database]\r\nDefaultDB=Main\r\nAutoSave=false\r\nUserADODatabases=0\r\nUseG78=no\r\n"
         "CheckLastLayerDepth=1\r\nQueryMesEditCount=25\r\n",
         [](TYClass_QuarvoConfig& c) {
             const auto* d = c.ConfigDatabase();
             // "UseG78=no" stays on, because a switch with default true is turned off only by
             // "false" or "0". The other switches use accepted spellings.
             return d->DefaultDatabase() == QStringLiteral("Main") && !d->AutoSave() && !d->UserDatabases() &&
                    d->UseG78() && d->CheckLastLayerDepth() && d->QueryMesEditCount() == 25;
         }},
        {"QueryMesEditCount not a number", "[Database]\r\nQueryMesEditCount=many\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigDatabase()->QueryMesEditCount() == 0; }},
        {"the archive import mode", "[SpecialFunctions]\r\nTIMROImportMode=2\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSpecialFunctions()->TIMROImportMode() == 2; }},
        {"an archive import mode out of range", "[SpecialFunctions]\r\nTIMROImportMode=3\r\n",
         [](TYClass_QuarvoConfig& c) { return c.ConfigSpecialFunctions()->TIMROImportMode() == 0; }},
        {"special functions",
         "[SpecialFunctions]\r\nLaborSolution=1\r\nObjectCompare=yes\r\n"
         "XTR_XmlToDS_Streets=$%QUARVOROOT$\\XTR\\S.XSL\r\nGISTK25=$%QUARVOROOT$\\GIS\\TK25.SHP\r\n"
         "GISTK25FIELD=BLATT\r\n[ZIRV_ZUV]\r\nQuarvoProjectInfoProcedure=P_INFO\r\n",
         [&](TYClass_QuarvoConfig& c) {
             const auto* f = c.ConfigSpecialFunctions();
             // "ObjectCompare=yes" stays off, the mirror image of "UseG78=no": a switch with
             // default false needs "true" or "1". The import mode is missing and gives 0. Both
             // paths have the macro expanded, the field name is taken as written, and the
             // procedure comes from its own section.
             return f->LaborSolution() && !f->ObjectCompare() && f->TIMROImportMode() == 0 &&
                    f->OvrelSettings().XTR_XML2DS_Streets == Q(QStringLiteral("XTR/S.XSL")) &&
                    f->WoltSettings().GISTK25 == Q(QStringLiteral("GIS/TK25.SHP")) &&
                    f->WoltSettings().GISTK25Field == QStringLiteral("BLATT") &&
                    f->ZIRV_ZUV_Procedure() == QStringLiteral("P_INFO");
         }},
    };
    for (const Case& c : cases) {
        WriteIni(c.ini);
        EXPECT_TRUE(c.check(*Create())) << c.what;
    }
}

TEST_F(QuarvoConfigTest, ListsOfTheIniFile)
{
    const QString user = GetWindowsUserNameUpper();
    // An empty user name would match no dictionary line, and the checks of the rights below would
    // fail for a reason that has nothing to do with the configuration.
    ASSERT_FALSE(user.isEmpty());
    // The user's name is written in lower case, with blanks around it and a comma after it, so the
    // "Soils" line matches only if names are trimmed, compared without case and empty parts
    // skipped. "Rocks" names somebody else and "Empty" nobody.
    WriteIni("[SystemDataBasesGroups]\r\n1=Zeta\r\n2=alpha\r\n3=Beta\r\n4=alpha\r\n"
             "[DBCreateList]\r\nDB1=Main\r\n"
             "[DatTypesOrder]\r\nGW=1\r\nLAB=2\r\n"
             "[DictionaryEdit]\r\nSoils=nobody_x, " +
             user.toLower().toUtf8() +
             " ,\r\nRocks=NOBODY_Y\r\nEmpty=\r\n"
             "[InputCategories]\r\nBoreholes=Drilling\r\n"
             "[DataSequenceCalculation]\r\n1=$%QUARVOROOT$\\LAYOUTS\\Curve.ylo\r\n2=$A$>DS:B+1\r\n"
             "[LayoutLists]\r\n1=$%QUARVOROOT$\\LISTS\\A.YLL\r\n"
             "[System]\r\nSysGLL=" +
             Q(QStringLiteral("LISTS/System.yll")).toUtf8().replace('/', '\\') + "\r\n");
    TYClass_QuarvoConfig* config = Create();

    EXPECT_EQ(config->SystemDatabasesGroups, (QStringList{"alpha", "alpha", "Beta", "Zeta"}))
        << "sorted without regard to case, duplicates kept";
    // The list holds "Main", so database names are compared without regard to case. A name that is
    // not in a filled list is refused.
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(QStringLiteral("MAIN")));
    EXPECT_FALSE(config->AllowProjectCreateInDatabase(QStringLiteral("Other")));
    EXPECT_EQ(config->DatTypesOrder, (QStringList{"GW=1", "LAB=2"}));
    EXPECT_EQ(config->ConfigDictionaryEdit()->Dictionaries(), QStringList{"Soils"});
    EXPECT_EQ(config->ConfigInputCategories()->ObjectTypeInputCategory(QStringLiteral("BOREHOLES")),
              QStringLiteral("Drilling"));
    EXPECT_EQ(config->ConfigInputCategories()->ObjectTypeInputCategory(QStringLiteral("Wells")), QString());
    EXPECT_EQ(config->SystemLayoutLists, QStringList{Q(QStringLiteral("LISTS/A.YLL"))});
    // The layout list is recognised although the case of folder and file differs from the stored
    // path. An empty name must not count as the system's list.
    EXPECT_TRUE(System()->FileIsSystemLayoutList(Q(QStringLiteral("lists/SYSTEM.YLL"))));
    EXPECT_FALSE(System()->FileIsSystemLayoutList(QString()));

    TYClass_DataseqCalculations* calcs = config->DataseqCalculations();
    ASSERT_EQ(calcs->Count(), 2);
    // The value ends in ".ylo" in lower case and is still taken for a layout. Its name is the
    // resolved path, and the name shown to the user is the bare file name without extension.
    EXPECT_EQ(calcs->Calculation(0)->CalculationType(), tdsct_layout);
    EXPECT_EQ(calcs->Calculation(0)->Name(), Q(QStringLiteral("LAYOUTS/Curve.ylo")));
    EXPECT_EQ(calcs->Calculation(0)->GetUserClassName(), QStringLiteral("Curve"));
    EXPECT_EQ(calcs->Calculation(0)->GetImageIndex(), 123);
    EXPECT_EQ(calcs->Calculation(1)->CalculationType(), tdsct_formula);
    // The shown name of the formula "$A$>DS:B+1" is the text without its "$" and ">DS:" marks,
    // which leaves "AB+1".
    EXPECT_EQ(calcs->Calculation(1)->GetUserClassName(), QStringLiteral("AB+1"));
    EXPECT_EQ(calcs->Calculation(1)->GetImageIndex(), 46);

    // Dictionary rights: the system edit switch opens every dictionary.
    EXPECT_TRUE(config->CanEditDictionary(QStringLiteral("Rocks")));
    // Switching "SysObjChange" off is what makes the dictionary lines count: it is on by default
    // and then opens every dictionary, as the check above shows.
    WriteIni("[System]\r\nSysObjChange=0\r\n[DictionaryEdit]\r\nSoils=" + user.toUtf8() +
             "\r\nRocks=NOBODY_Y\r\n");
    config = Create();
    EXPECT_TRUE(config->CanEditDictionary(QStringLiteral("soils")));
    EXPECT_FALSE(config->CanEditDictionary(QStringLiteral("Rocks")));
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(QStringLiteral("Any")))
        << "an empty DBCreateList allows all";

    // The database groups are read again, unsorted, from the file as it is now.
    WriteIni("[SystemDataBasesGroups]\r\n1=Zeta\r\n2=alpha\r\n");
    // Called on the existing configuration, without a new Create. In sorted order "alpha" would
    // come first, so the expected list also proves that file order is kept.
    config->RefreshSystemDatabases();
    EXPECT_EQ(config->SystemDatabasesGroups, (QStringList{"Zeta", "alpha"}));
}

TEST_F(QuarvoConfigTest, SystemDatabasesAreTheConFilesOfTheConfigFolder)
{
    // The names cover the rules one by one: the extension in either case, another extension, a
    // second dot in the name, and a file in a subfolder.
    for (const char* name :
         {"CONFIG/B.CON", "CONFIG/a.con", "CONFIG/C.txt", "CONFIG/D.X.CON", "CONFIG/SUB/E.CON"})
        tree.WriteFile(QStringLiteral("Q/") + QLatin1String(name), "x");
    TYClass_QuarvoConfig* config = Create();
    // C.txt and the file in SUB are left out. "D.X.CON" is cut at its first dot and gives "D". The
    // order ignores case; by character code "a" would come last.
    EXPECT_EQ(config->SystemDataBases(), (QStringList{"a", "B", "D"}));
}

TEST_F(QuarvoConfigTest, TheRootMacroBothWaysAndThroughStoredPaths)
{
    // This has to stand before Create, while there is no configuration that could supply a folder.
    EXPECT_EQ(ExpandRootMacro(QStringLiteral("$%QUARVOROOT$\\X")), QStringLiteral("$%QUARVOROOT$\\X"))
        << "without a configuration the text stays";
    Create();
    const QString pd = Q();
    // The macro may be followed by a backslash, a slash or nothing, and may occur more than once,
    // as in a list joined by ";". The last row has no macro and keeps its backslashes: a text
    // without the macro is not converted at all.
    struct Case {
        const char* stored;
        QString expanded;
    } expand[] = {
        {"$%quarvoroot$\\LAYOUTS\\A.YLO", pd + QStringLiteral("LAYOUTS/A.YLO")},
        {"$%QUARVOROOT$LAYOUTS\\A.YLO", pd + QStringLiteral("LAYOUTS/A.YLO")},
        {"$%QUARVOROOT$/LAYOUTS/A.YLO", pd + QStringLiteral("LAYOUTS/A.YLO")},
        {"$%QUARVOROOT$\\A;$%QUARVOROOT$\\B", pd + QStringLiteral("A;") + pd + QStringLiteral("B")},
        {"C:\\Other\\A.YLO", QStringLiteral("C:\\Other\\A.YLO")},
    };
    for (const Case& c : expand)
        EXPECT_EQ(ExpandRootMacro(QLatin1String(c.stored)), c.expanded) << c.stored;

    // The way back puts the macro in place of the folder and turns the separators into
    // backslashes. A path outside the data folder is returned unchanged, slashes included.
    EXPECT_EQ(CollapseRootMacro(pd + QStringLiteral("LAYOUTS/A.YLO")),
              QStringLiteral("$%QUARVOROOT$\\LAYOUTS\\A.YLO"));
    EXPECT_EQ(CollapseRootMacro(QStringLiteral("/elsewhere/A.YLO")), QStringLiteral("/elsewhere/A.YLO"));
    EXPECT_EQ(CollapseRootMacro(pd.toUpper() + QStringLiteral("A.YLO")),
              pd.toUpper() + QStringLiteral("A.YLO"))
        << "another case is another folder here";

    QuarvoPtr<TYTest_PathHolder> holder = TY_Quarvo::CreateRoot<TYTest_PathHolder>();
    // The path accessors translate on both sides: a local path goes in, the property holds the
    // macro form, and the local path comes out again. The plain string accessor shows what is
    // really stored.
    holder->SetPVPathString(1, pd + QStringLiteral("QUERYDEF/Q.yqd"));
    EXPECT_EQ(holder->GetPVString(1), QStringLiteral("$%QUARVOROOT$\\QUERYDEF\\Q.yqd"))
        << "stored the Windows way";
    EXPECT_EQ(holder->GetPVPathString(1), pd + QStringLiteral("QUERYDEF/Q.yqd"));
    // Stored directly with a doubled backslash, to show that the reading side cleans up separators
    // even if the writing side did not.
    holder->SetPVString(1, QStringLiteral("$%QUARVOROOT$\\SUB\\\\F.SYS"));
    EXPECT_EQ(holder->GetPVPathString(1), pd + QStringLiteral("SUB/F.SYS"));
    // A web address read back as written (a tile layer's settings would lose
    // the "//" of their URL and never be found again).
    const QString web = QStringLiteral("[Layer]\nUrl1=http://127.0.0.1:8080/{z}/{x}/{y}.png\nKey=a\\b");
    holder->SetPVPathString(1, web);
    EXPECT_EQ(holder->GetPVPathString(1), web);
    // The web address has overwritten the property, so the macro path is stored once more for the
    // check without a configuration.
    holder->SetPVString(1, QStringLiteral("$%QUARVOROOT$\\SUB\\\\F.SYS"));

    FreeQuarvoConfig();
    // Freeing the configuration also withdraws the path macros. From then on the stored text is
    // returned as it stands, doubled backslash included.
    EXPECT_EQ(QuarvoPathMacros(), nullptr);
    EXPECT_EQ(holder->GetPVPathString(1), QStringLiteral("$%QUARVOROOT$\\SUB\\\\F.SYS"));
}

TEST_F(QuarvoConfigTest, TheSystemPasswordIsNeverKeptOrWrittenInTheClear)
{
    WriteIni("[System]\r\nSysPassword=Clear123\r\nGoogleAPIKey=k\r\n");
    {
        // Without a protection the configuration cannot make the stored form.
        Create();
        // Removed only after Create, because creating the configuration installs a protection when
        // there is none. The write must then throw and leave the file without the new password.
        SetQuarvoSecretProtection(nullptr);
        EXPECT_THROW(QuarvoConfig()->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"),
                                                 QStringLiteral("New456")),
                     EQuarvoError);
        EXPECT_FALSE(tree.ReadFile(QStringLiteral("Q/QUARVO.INI")).contains("New456"));
        FreeQuarvoConfig();
    }

    // The test protection installs itself on construction and must be there before Create, since
    // the password from the file is turned into its verifier while the file is read.
    TestSecretProtection protection;
    TYClass_QuarvoConfig* config = Create();
    const QString stored = System()->SystemPassword();
    EXPECT_TRUE(protection.IsSecretVerifier(stored))
        << "a password typed into the file is kept as its verifier";
    EXPECT_FALSE(stored.contains(QStringLiteral("Clear123")));
    EXPECT_TRUE(protection.CheckSecretVerifier(stored, QStringLiteral("Clear123")));
    // A stored password alone does not count as entered; it takes the call of FreeLookSysObjects
    // at the end to change this answer.
    EXPECT_FALSE(System()->SystemPasswordOK());

    // Section and key are written in another case on purpose. The password entry must be
    // recognised all the same, or the clear text would go into the file like any other value.
    config->WriteString(QStringLiteral("system"), QStringLiteral("SYSPASSWORD"), QStringLiteral("New456"));
    const QByteArray file = tree.ReadFile(QStringLiteral("Q/QUARVO.INI"));
    EXPECT_FALSE(file.contains("New456"));
    EXPECT_TRUE(file.contains("GoogleAPIKey=k")) << "the other lines stay";
    // Created again because a write changes the file, not the objects that were already read.
    config = Create();
    EXPECT_TRUE(protection.CheckSecretVerifier(System()->SystemPassword(), QStringLiteral("New456")));

    // A value that is already a verifier must reach the file unchanged. If it were converted a
    // second time, the password would no longer fit it.
    const QString verifier = protection.MakeSecretVerifier(QStringLiteral("Third789"));
    config->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"), verifier);
    EXPECT_TRUE(tree.ReadFile(QStringLiteral("Q/QUARVO.INI")).contains(verifier.toUtf8()))
        << "a verifier is written as it is";

    System()->FreeLookSysObjects();
    EXPECT_TRUE(System()->SystemPasswordOK());
    EXPECT_TRUE(System()->SystemEdit());
}

// The protection installed where the configuration is created is the real
// one: verifiers that only the password fits, protected forms under the
// user's key that hold no clear text.
TEST_F(QuarvoConfigTest, TheSecretProtectionOfTheSecretHelpersIsInstalledWithTheConfiguration)
{
    QTemporaryDir keyHome;
    // The environment belongs to the whole process, so the old value is kept for the end of the
    // test. The variable is redirected before Create, so that the key file is made in the
    // temporary folder and not in the real user's.
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(keyHome.path()));
    WriteIni("[System]\r\nSysPassword=Clear123\r\n");

    // A precondition: only if nothing is installed yet does the comparison after Create show that
    // the configuration brought the default protection along.
    ASSERT_EQ(QuarvoSecretProtection(), nullptr);
    TYClass_QuarvoConfig* config = Create();
    const IQuarvoSecretProtection* protection = QuarvoSecretProtection();
    ASSERT_EQ(protection, &QuarvoDefaultSecretProtection());

    const QString stored = System()->SystemPassword();
    // The prefix shows which form was made, and VerifyPassword, called directly, confirms that the
    // password fits it. The check after it differs only in the case of one letter and must fail.
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$"))) << stored.toStdString();
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Clear123"), stored));
    EXPECT_FALSE(protection->CheckSecretVerifier(stored, QStringLiteral("clear123")));
    config->WriteString(QStringLiteral("System"), QStringLiteral("SysPassword"), QStringLiteral("New456"));
    const QByteArray file = tree.ReadFile(QStringLiteral("Q/QUARVO.INI"));
    EXPECT_FALSE(file.contains("New456"));
    EXPECT_TRUE(file.contains("SysPassword=$argon2id$"));

    const QString secret = QStringLiteral("proxy-Pa55");
    // The protected form, unlike a verifier, can be turned back into the secret. The key file
    // checked below must exist once a secret has been protected.
    const QString form = protection->ProtectSecret(secret);
    EXPECT_FALSE(form.contains(secret));
    EXPECT_EQ(protection->UnprotectSecret(form), secret);
    EXPECT_EQ(protection->UnprotectSecret(secret), QString()) << "a clear text is no protected form";
    EXPECT_TRUE(QFileInfo::exists(SecretKeyFileName()));
    EXPECT_TRUE(SecretKeyFileName().startsWith(keyHome.path()))
        << "the key lives below the user's configuration folder";

    // The default protection goes with the configuration that installed it. The block below shows
    // the other half of the rule: one that was there before Create is neither replaced nor
    // removed.
    FreeQuarvoConfig();
    EXPECT_EQ(QuarvoSecretProtection(), nullptr);
    {
        // A protection the program installed stays.
        TestSecretProtection own;
        Create();
        EXPECT_EQ(QuarvoSecretProtection(), &own);
        FreeQuarvoConfig();
        EXPECT_EQ(QuarvoSecretProtection(), &own);
    }
    // qgetenv gives a null array for a variable that was not set. It is then removed again,
    // because setting it to an empty value would not be the same state.
    if (savedHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedHome);
}

TEST_F(QuarvoConfigTest, TheShortDateFormatBecomesTheOrderedFormatOfTheLocale)
{
    const struct {
        const char* locale;
        const char* shortFormat;
        QChar separator;
        const char* date;  // 15 March 2023 in the short format
    } cases[] = {
        {"de_DE", "DD/MM/YYYY", QLatin1Char('.'), "15.03.2023"},
        {"en_US", "MM/DD/YYYY", QLatin1Char('/'), "03/15/2023"},
        {"en_GB", "DD/MM/YYYY", QLatin1Char('/'), "15/03/2023"},
        {"sv_SE", "YYYY/MM/DD", QLatin1Char('-'), "2023-03-15"},
        {"ru_RU", "DD/MM/YYYY", QLatin1Char('.'), "15.03.2023"},
    };
    // The "/" in a format stands for the locale's separator: "DD/MM/YYYY" with "." prints
    // "15.03.2023". The day number 45000 counts from 30 December 1899 and is 15 March 2023.
    for (const auto& c : cases) {
        NormaliseQuarvoFormatSettings(QLocale(QLatin1String(c.locale)));
        const TQuarvoFormatSettings& s = QuarvoFormatSettings();
        EXPECT_EQ(s.ShortDateFormat, QLatin1String(c.shortFormat)) << c.locale;
        EXPECT_EQ(s.OrderedFormat, QLatin1String(c.shortFormat)) << c.locale;
        EXPECT_EQ(s.DateSeparator, c.separator) << c.locale;
        EXPECT_EQ(FormatDateTimeByPattern(s.ShortDateFormat, 45000.0), QLatin1String(c.date)) << c.locale;
    }
    // Creating the configuration applies the locale of the machine running the test, which is not
    // known here. So only agreement of the two formats and a valid order of day and month are
    // checked; "YYYY/MM/DD" passes through its "MM/DD".
    Create();
    EXPECT_EQ(QuarvoFormatSettings().ShortDateFormat, QuarvoFormatSettings().OrderedFormat);
    EXPECT_TRUE(QuarvoFormatSettings().ShortDateFormat.contains(QLatin1String("DD/MM")) ||
                QuarvoFormatSettings().ShortDateFormat.contains(QLatin1String("MM/DD")));
}

TEST(ConfigFormatNames, TheNamesOfTheUserInterfaceLanguageStayWhenTheLocaleIsApplied)
{
    ResourcesTest::ScopedStringResources resources;
    TYClass_StringResources::SetUILanguage(7);
    NormaliseQuarvoFormatSettings(QLocale(QLatin1String("en_US")));
    // The list of months starts at 0, so index 2 is March. The name stays German although the
    // applied locale is American, while the date order in the next check does follow the locale.
    EXPECT_EQ(QuarvoFormatSettings().LongMonthNames[2], QStringLiteral("März"));
    EXPECT_EQ(QuarvoFormatSettings().ShortDateFormat, QStringLiteral("MM/DD/YYYY"));
}

TEST_F(QuarvoConfigTest, AMissingIniFileGivesTheDefaultsAndIsCreatedByAWrite)
{
    TYClass_QuarvoConfig* config = Create();
    // Creating the configuration only reads. A missing ini file is no error and is not created on
    // the way.
    EXPECT_FALSE(QFileInfo::exists(config->QuarvoIniFileName()));
    EXPECT_TRUE(System()->SystemEdit());
    EXPECT_EQ(System()->LongHelpShortCut(), 112);
    EXPECT_TRUE(System()->UserInterfaceEffects());
    EXPECT_TRUE(config->ConfigDatabase()->AutoSave());
    EXPECT_TRUE(config->ConfigDatabase()->UseG78());
    EXPECT_TRUE(config->DBCreateList.isEmpty());
    EXPECT_EQ(config->DataseqCalculations()->Count(), 0);

    config->WriteString(QStringLiteral("Database"), QStringLiteral("DefaultDB"), QStringLiteral("Main"));
    // The name passed in has no effect: the comparison below finds the text in QUARVO.INI. It
    // covers the whole file, so the write adds nothing but the section and its one line, with
    // Windows line ends.
    config->SaveQuarvoIniFile(QStringLiteral("ignored"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("Q/QUARVO.INI")), QByteArray("[Database]\r\nDefaultDB=Main\r\n"));
    EXPECT_EQ(config->ConfigDatabase()->DefaultDatabase(), QString())
        << "the objects see it at the next start";
}

TEST_F(QuarvoConfigTest, CreatingTheConfigurationInstallsTheCoresRegistry)
{
    // Cleared first, so that the registry found after Create must have been installed by it.
    SetQuarvoRegistryValues(nullptr);
    Create();
    ASSERT_NE(QuarvoRegistryValues(), nullptr);
    // Written through the core's function and read back through the configuration's own. Both see
    // the same value only if they share one store.
    QuarvoRegWriteString(QStringLiteral("Forms\\"), QStringLiteral("Test"), QStringLiteral("Value"),
                         QStringLiteral("written by the core"));
    EXPECT_EQ(
        RegReadString(QStringLiteral("Forms\\"), QStringLiteral("Test"), QStringLiteral("Value"), QString()),
        QStringLiteral("written by the core"));
    FreeQuarvoConfig();
    EXPECT_NE(QuarvoRegistryValues(), nullptr) << "the registry outlives the configuration";
    // The registry outlives the configuration and TearDown does not remove it, so it is taken away
    // here.
    SetQuarvoRegistryValues(nullptr);
}

}  // namespace
