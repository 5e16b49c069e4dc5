#include "app/AppTestSupport.h"
#include "app/Quarvo_FirstStart.h"
#include "app/Quarvo_ProgramStartup.h"
#include "graphics/reports/TYClass_ReportPlugins.h"

#include "core/TQuarvoInstaller.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "geotech/model/TYClass_Morvel_Config.h"

#include "graphics/basic/TYClass_ACADColors.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/legacy/SV_ImExFilterSet.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/measurementdefs/FRM_MeasurementDataType.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The program's classes once per test binary, a settings store and XDG data
// folder of the test, and the data folder of a first start.
class ProgramStartupTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { QuarvoRegisterProgramClassesOnce(); }
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        FSavedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (Home.path() + QStringLiteral("/data")).toUtf8());
        Settings = std::make_unique<ConfigTest::ScopedSettingsStore>(Home.path() + QStringLiteral("/config"));
        Folder = Home.path() + QStringLiteral("/pd/");
    }
    void TearDown() override
    {
        FreeSystemRegistries();
        FreeGlobalObjects();
        FreeQuarvoConfig();
        SetQuarvoSystemStartupTable({});
        Settings.reset();
        qputenv("XDG_DATA_HOME", FSavedData);
    }
    // The configuration over the folder and the program's table.
    void Start()
    {
        CreateQuarvoConfig(Folder);
        SetQuarvoSystemStartupTable(QuarvoProgramStartupTable());
        CreateGlobalObjects();
    }
    QString Syslib() const { return Folder + QStringLiteral("SYSLIB/"); }
    void Write(const QString& Relative, const QByteArray& Bytes)
    {
        QFile f(Folder + Relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Bytes);
    }
    QMap<QString, QByteArray> Snapshot() const { return QuarvoFolderSnapshot(Folder); }

    QTemporaryDir Home;
    QString Folder;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> Settings;

private:
    QByteArray FSavedData;
};

// Every graphic library's classes are read by name in the program, so that a
// document holding them (a log, a section, a site plan, a quick-view
// configuration) opens.
TEST_F(ProgramStartupTest, TheProgramReadsTheClassesOfEveryGraphicLibrary)
{
    const TY_ClassRegistry& registry = QuarvoClassRegistry();
    for (const char* name : {"TYClass_Graphic", "TYClass_DrawLog", "TYClass_SitePlan",
                             "TYClass_GraphicQVConfig", "TYClass_QVC_Scales", "TYClass_QVLayouts"})
        EXPECT_NE(registry.FindQuarvoClassGUID(QString::fromLatin1(name)), 0) << name;
}

// With every class of the program registered, each pair of the frame table
// whose key class and frame exist is linked.
TEST_F(ProgramStartupTest, TheFrameRegistryLinksEveryKeyOfTheProgramWhoseFrameExists)
{
    TQuarvoFrameClasses& registry = QuarvoFrameClasses();
    registry.Clear();
    RegisterPropertyFrames();
    RegisterMapPropertyFrames();
    const QStringList missed = MissedFrameKeys(registry);
    EXPECT_TRUE(missed.isEmpty()) << missed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(registry.FindClassType(&TYClass_ObjectTypes::QClass), &TYFRM_Collection::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYClass_MeasurementDataTypeGroup::QClass),
              &TYFRM_NamedCollection::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYFrame_QuerySimple::QClass), &TYFRM_HintEigenschaften::QFrameClass)
        << "a key that only names a way of showing an object";
    EXPECT_EQ(registry.FindClassType(&TYFrame_TableStructuresCollection::QClass),
              &TYFRM_Collection::QFrameClass);
    EXPECT_EQ(registry.FindClassType(&TYFrame_BasicRectPos::QClass), &TYFRM_BasicRectPos::QFrameClass)
        << "a frame of a library after the framework, handed over at start-up";
    EXPECT_EQ(registry.FindClassType(&TYClass_MeasurementDataType::QClass),
              &TYFRM_MeasurementDataType::QFrameClass)
        << "the system data type's frame, handed over at start-up";
    EXPECT_GE(registry.Count(), 80);
    registry.Clear();
}

TEST_F(ProgramStartupTest, TheTablesHoldThePartsRowsInOrderWithTheirRules)
{
    const TQuarvoSystemStartupTable t = QuarvoProgramStartupTable();
    QList<int> steps, missing, dotted;
    for (const TQuarvoStartupStep& s : t.GlobalObjects) {
        steps << s.Step;
        if (!s.Make) missing << s.Step;
    }
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(missing.isEmpty()) << missing.size();
    steps.clear();
    missing.clear();
    QMap<int, TQuarvoStepFailure> rules;
    for (const TQuarvoStartupStep& s : t.SystemRegistries) {
        steps << s.Step;
        if (!s.Make) missing << s.Step;
        if (s.ProcessMessagesAfter) dotted << s.Step;
        if (s.OnFailure != TQuarvoStepFailure::Passes) rules.insert(s.Step, s.OnFailure);
        if (s.OnFailure == TQuarvoStepFailure::FreeAndGoOn || s.OnFailure == TQuarvoStepFailure::ResetAndGoOn)
            EXPECT_TRUE(bool(s.Undo)) << s.Step;
    }
    QList<int> all;
    for (int i = 1; i <= 24; ++i)
        all << i;
    EXPECT_EQ(steps, all);
    EXPECT_EQ(missing, QList<int>()) << "every step is built";
    EXPECT_EQ(dotted, (QList<int>{3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(rules, (QMap<int, TQuarvoStepFailure>{{9, TQuarvoStepFailure::FreeAndGoOn},
                                                    {15, TQuarvoStepFailure::ResetAndGoOn},
                                                    {19, TQuarvoStepFailure::Ignored}}));
    QStringList order;
    for (const TQuarvoShutdownStep& s : t.FreeRegistries)
        order << s.Name;
    EXPECT_EQ(order, QStringList({"dictionary registration",
                                  "input mask registration",
                                  "object types",
                                  "object-type updates",
                                  "SEP import and export filters",
                                  "data-sequence import filters",
                                  "ground-description configurations",
                                  "geotechnical-analysis configuration",
                                  "users and groups",
                                  "method restrictions",
                                  "grain-size configuration",
                                  "symbol libraries",
                                  "sign libraries",
                                  "AutoCAD colours",
                                  "user palettes",
                                  "layer queries",
                                  "publications",
                                  "system queries",
                                  "measurement data model",
                                  "measurement value extensions",
                                  "report plug-ins",
                                  "system paper sizes",
                                  "unit catalogue",
                                  "unit systems"}));
    order.clear();
    for (const TQuarvoShutdownStep& s : t.FreeGlobals)
        order << s.Name;
    EXPECT_EQ(order, QStringList({"application object", "structure definition", "system structures",
                                  "temporary files", "download client", "quick-view layout cache", "palettes",
                                  "translation types"}));
}

TEST_F(ProgramStartupTest, AFirstStartFolderLoadsAndEverythingIsFreedAgain)
{
    WriteQuarvoFirstStartFolder(Folder);
    Start();
    EXPECT_NE(QuarvoApplication(), nullptr);
    EXPECT_NE(QuarvoStructureDefinition(), nullptr);
    // The global objects' palettes, in their stored order.
    ASSERT_NE(QuarvoColorPalette(), nullptr);
    EXPECT_EQ(QuarvoColorPalette()->Count(), 16);
    ASSERT_NE(QuarvoPenStylePalette(), nullptr);
    EXPECT_EQ(QuarvoPenStylePalette()->Count(), 6);
    ASSERT_NE(QuarvoBrushStylePalette(), nullptr);
    EXPECT_EQ(QuarvoBrushStylePalette()->EntryAt(19)->HatchResourceName(), QStringLiteral("Wand"));
    CreateSystemRegistries(false);
    EXPECT_TRUE(SystemDataLoaded());
    EXPECT_NE(QuarvoObjectTypeDefinitions(), nullptr);
    EXPECT_NE(QuarvoGlobalDictionaryRegistration(), nullptr);
    EXPECT_NE(QuarvoInputMaskRegistration(), nullptr);
    EXPECT_NE(QuarvoMeasurementDescription(), nullptr);
    EXPECT_NE(QuarvoDataSeqImportFilters(), nullptr);
    ASSERT_NE(QuarvoACADColors(), nullptr);
    EXPECT_EQ(QuarvoACADColors()->Count(), 255);
    ASSERT_NE(QuarvoImExFilters(), nullptr);
    EXPECT_EQ(QuarvoImExFilters()->Count(), 0);
    // The SEP writer of the objects works on the loaded set.
    EXPECT_EQ(QuarvoSEPFilters(), QuarvoImExFilters());
    // No "PAPERSIZES.SYS": the list is empty and the start completes.
    ASSERT_NE(QuarvoSystemPaperSizes(), nullptr);
    EXPECT_EQ(QuarvoSystemPaperSizes()->GetPaperSizes()->Count(), 0);
    // The catalogue the program carries was written, so nothing was downloaded.
    ASSERT_NE(QuarvoGUnitSystem(), nullptr);
    EXPECT_TRUE(QuarvoGUnitSystem()->HasUnitDefinitions());
    // The shipped geotechnical configuration, its code lists published.
    ASSERT_NE(QuarvoMorvelConfig(), nullptr);
    EXPECT_EQ(QuarvoMorvelConfig()->Morvel_Analyses()->Count(), 2);
    EXPECT_NE(QuarvoGlobalDictionaryRegistration()->LoadedDictionary(QStringLiteral("$GEGBEHA")), nullptr);
    EXPECT_EQ(QuarvoUnitSystemSettings().MorvelConfig, QuarvoMorvelConfig());

    FreeSystemRegistries();
    EXPECT_EQ(QuarvoMorvelConfig(), nullptr);
    EXPECT_EQ(QuarvoUnitSystemSettings().MorvelConfig, nullptr);
    EXPECT_FALSE(SystemDataLoaded());
    EXPECT_EQ(QuarvoObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(QuarvoGlobalDictionaryRegistration(), nullptr);
    EXPECT_EQ(QuarvoInputMaskRegistration(), nullptr);
    EXPECT_EQ(QuarvoMeasurementDescription(), nullptr);
    EXPECT_EQ(QuarvoImExFilters(), nullptr);
    EXPECT_EQ(QuarvoSEPFilters(), nullptr);
    EXPECT_EQ(QuarvoGUnitSystem(), nullptr);
    EXPECT_EQ(QuarvoACADColors(), nullptr);
    FreeGlobalObjects();
    EXPECT_EQ(QuarvoApplication(), nullptr);
    EXPECT_EQ(QuarvoStructureDefinition(), nullptr);
    EXPECT_EQ(QuarvoColorPalette(), nullptr);
    EXPECT_EQ(QuarvoPenStylePalette(), nullptr);
    EXPECT_EQ(QuarvoBrushStylePalette(), nullptr);
}

// A first start names the help package the build made beside the program,
// so that F1 opens it instead of saying the help is not installed.
TEST_F(ProgramStartupTest, AFirstStartNamesTheProgramsOwnHelp)
{
    const QString shipped = QuarvoShippedHelpFolder(QFileInfo(QStringLiteral(QUARVO_PROGRAM)).absolutePath());
    EXPECT_EQ(shipped, QDir::cleanPath(QStringLiteral(QUARVO_HELP_DIR)) + QLatin1Char('/'));
    // A program folder without a help package beside it names none.
    EXPECT_EQ(QuarvoShippedHelpFolder(Folder + QStringLiteral("nowhere/bin")), QString());
    WriteQuarvoFirstStartFolder(Folder, shipped);
    Start();
    ASSERT_NE(QuarvoConfig(), nullptr);
    EXPECT_EQ(QuarvoConfig()->LocalRTFFolder, shipped);
}

// The report plug-ins of the program's ini file are listed at the start and
// gone after the registries are freed.
TEST_F(ProgramStartupTest, TheReportPluginsOfTheIniFileAreListedAtTheStart)
{
    WriteQuarvoFirstStartFolder(Folder);
    QFile ini(Folder + QStringLiteral("QUARVO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\r\n[ReportPlugins]\r\nPlugin1=Lab export\r\nPlugin2=No server\r\n"
              "[Lab export]\r\nName=Laboratory export\r\nServer=/usr/bin/true\r\n"
              "[No server]\r\nName=Without a program\r\n");
    ini.close();
    Start();
    CreateSystemRegistries(false);
    QStringList names;
    QuarvoReportPlugins().GetItems(names);
    EXPECT_EQ(names.mid(1), QStringList{QStringLiteral("Laboratory export")})
        << "a section without server is left out";
    FreeSystemRegistries();
    EXPECT_EQ(QuarvoReportPlugins().Count(), 0);
    FreeGlobalObjects();
}

// The start-up binds the windows of the database connection commands, so
// that the tree's entries are enabled.
TEST_F(ProgramStartupTest, TheDatabaseConnectionCommandsHaveTheirWindows)
{
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_DBConnectionCreate));
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_DBConnectionDelete));
    // And those of the projects and of new locations.
    for (TMethodIdent ident : {CWT_ProjectCreate, CWT_ProjectDelete, CWT_CreateLoc, CWT_CreateLocFunc})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
    // And those of the sign and symbol libraries.
    for (TMethodIdent ident : {CWT_EditSgn, CWT_ImportSig, CWT_ExportCGMSymbols})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
}

// The start-up hands the mask dialog to the graphic element's attribute
// frame; without it the frame's attribute button stays disabled.
TEST_F(ProgramStartupTest, TheGraphicElementsAttributesAreEditedInTheMaskDialog)
{
    EXPECT_TRUE(HasGrfAttributeMaskEdit());
}

// What a broken system library does: the steps whose errors pass stop the
// start-up with their message; the tolerant ones leave a default or nothing.
TEST_F(ProgramStartupTest, BrokenSystemFiles)
{
    struct Case {
        const char* Name;
        std::function<void(ProgramStartupTest&)> Break;
        bool Stops;
        std::function<QStringList(ProgramStartupTest&)> Lines;  // expected last lines when it stops
        std::function<void()> After;
    };
    const Case cases[] = {
        {"no system library folder", [](ProgramStartupTest& T) { QDir(T.Syslib()).removeRecursively(); },
         true,
         [](ProgramStartupTest& T) {
             return QStringList{
                 EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + T.Syslib()}).Message()};
         },
         [] { EXPECT_EQ(QuarvoGlobalDictionaryRegistration(), nullptr); }},
        {"no object types",
         [](ProgramStartupTest& T) { QFile::remove(T.Syslib() + QStringLiteral("LTPDEF.SYS")); }, true,
         [](ProgramStartupTest& T) {
             const QString file = T.Syslib() + QStringLiteral("LTPDEF.SYS");
             return QStringList{EQuarvoError::CreateResFmt(3692, {file}).Message(),
                                EQuarvoError::CreateResFmt(1686, {file}).Message()};
         },
         [] { EXPECT_EQ(QuarvoGlobalDictionaryRegistration(), nullptr); }},
        {"damaged SEP filters",
         [](ProgramStartupTest& T) { T.Write(QStringLiteral("SYSLIB/IMEXFLTR.SYS"), "not a filter file"); },
         true,
         {},
         [] { EXPECT_EQ(QuarvoImExFilters(), nullptr); }},
        {"damaged value extensions",
         [](ProgramStartupTest& T) { T.Write(QStringLiteral("SYSLIB/MESVALEXT.SYS"), "not a catalogue"); },
         false,
         {},
         [] { EXPECT_EQ(QuarvoMesValueExtensions(), nullptr); }},
        {"damaged sounding filters",
         [](ProgramStartupTest& T) { T.Write(QStringLiteral("SYSLIB/SONIFLTR.SYS"), "not a filter file"); },
         false,
         {},
         [] { EXPECT_NE(QuarvoDataSeqImportFilters(), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(Folder).removeRecursively();
        WriteQuarvoFirstStartFolder(Folder);
        c.Break(*this);
        Start();
        if (c.Stops) {
            try {
                CreateSystemRegistries(false);
                ADD_FAILURE() << "no error";
            } catch (const EQuarvoError& E) {
                if (c.Lines) {
                    const QStringList expected = c.Lines(*this);
                    ASSERT_GE(E.Errors().size(), expected.size());
                    EXPECT_EQ(E.Errors().mid(E.Errors().size() - expected.size()), expected);
                }
            }
            EXPECT_FALSE(SystemDataLoaded());
        } else {
            EXPECT_NO_THROW(CreateSystemRegistries(false));
            EXPECT_TRUE(SystemDataLoaded());
        }
        c.After();
        FreeSystemRegistries();
        FreeGlobalObjects();
        FreeQuarvoConfig();
    }
}

TEST_F(ProgramStartupTest, TheDataFolderIsTheOneGivenTheInstallationsOrTheUsers)
{
    const QString af = Home.path() + QStringLiteral("/af/");
    const QString app = Home.path() + QStringLiteral("/app/");
    QDir().mkpath(af);
    QDir().mkpath(app);
    QUARVO_StartInfo withAF;
    withAF.AF_Folder = af;
    TQuarvoDataFolder chosen = ChooseQuarvoDataFolder(withAF, app);
    EXPECT_EQ(chosen.Folder, af);
    EXPECT_FALSE(chosen.FirstStart);  // a given folder is never set up by the program

    chosen = ChooseQuarvoDataFolder({}, app);
    EXPECT_EQ(chosen.Folder, Home.path() + QStringLiteral("/data/quarvo/"));
    EXPECT_TRUE(chosen.FirstStart);

    QFile ini(app + QStringLiteral("QUARVO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    chosen = ChooseQuarvoDataFolder({}, app);
    EXPECT_EQ(chosen.Folder, app);
    EXPECT_FALSE(chosen.FirstStart);

    QFile::remove(app + QStringLiteral("QUARVO.INI"));
    WriteQuarvoFirstStartFolder(QuarvoUserDataFolder());
    EXPECT_FALSE(ChooseQuarvoDataFolder({}, app).FirstStart);
}

TEST_F(ProgramStartupTest, AFirstStartWritesWhatIsMissingAndNeverReplacesAFile)
{
    QDir().mkpath(Syslib());
    Write(QStringLiteral("SYSLIB/MSKREG.SYS"), "the user's own masks");
    const QStringList written = WriteQuarvoFirstStartFolder(Folder);
    EXPECT_EQ(written,
              QStringList({"SYSLIB/LTPDEF.SYS", "SYSLIB/DICREG.SYS", "SYSLIB/INVDEF.SYS",
                           "SYSLIB/QUARDEF.SGN", "SYSLIB/QUARDEF.SYM", "CONFIG/QUARVOUNITCONVERSION.SYS",
                           "CONFIG/MorvelConfig.set", "LAYOUTS/Borehole log.YLO", "LAYOUTS/Cross section.YLO",
                           "LAYOUTS/Site plan.YLO", "LAYOUTS/Water chemistry.YLO", "LAYOUTS/Water levels.YLO",
                           "LAYOUTS/Samples and grain size.YLO", "LAYOUTS/Water level statistics.YLO",
                           "LAYOUTS/Quarvo layouts.YLL", "QUARVO.INI"}));
    // The default sign library the start loads, compiled from the program's own source.
    QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    signs->LoadQuarvoClassFromFile(Syslib() + QStringLiteral("QUARDEF.SGN"), true);
    EXPECT_EQ(signs->Descriptor(), u"QUARDEF");
    EXPECT_EQ(signs->SignCount(), 13);
    EXPECT_EQ(signs->GetSignByNumber(1)->SignName(), u"Sand");
    EXPECT_EQ(signs->GetSignByNumber(12)->SignName(), u"Topsoil");
    // And the default symbol library.
    QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    symbols->LoadQuarvoClassFromFile(Syslib() + QStringLiteral("QUARDEF.SYM"), true);
    EXPECT_EQ(symbols->Descriptor(), u"QUARDEF");
    EXPECT_EQ(symbols->DisplayName(), u"QUARVO-SYMTAB");
    EXPECT_EQ(symbols->SymbolCount(), 8);
    EXPECT_EQ(symbols->GetSymbolByNumber(7)->SymbolName(), u"Spring");
    QFile masks(Syslib() + QStringLiteral("MSKREG.SYS"));
    ASSERT_TRUE(masks.open(QIODevice::ReadOnly));
    EXPECT_EQ(masks.readAll(), QByteArray("the user's own masks"));
    const QMap<QString, QByteArray> before = Snapshot();
    EXPECT_TRUE(WriteQuarvoFirstStartFolder(Folder).isEmpty());
    EXPECT_EQ(Snapshot(), before);
}

// A default library the user installed stays the one the start loads,
// whatever the letter case of its file: the registries find it in any case,
// so that one of the program's own beside it would hide it.
TEST_F(ProgramStartupTest, AFirstStartKeepsAnInstalledDefaultLibraryInAnyCase)
{
    const struct {
        const char* File;
        const char* Kept;  // what the first start would have written
    } cases[] = {
        {"QUARDEF.SGN", "SYSLIB/QUARDEF.SGN"},
        {"quardef.sgn", "SYSLIB/QUARDEF.SGN"},
        {"Quardef.Sym", "SYSLIB/QUARDEF.SYM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        QDir(Folder).removeRecursively();
        QDir().mkpath(Syslib());
        Write(QStringLiteral("SYSLIB/") + QString::fromLatin1(c.File), "the user's own library");
        const QStringList written = WriteQuarvoFirstStartFolder(Folder);
        EXPECT_FALSE(written.contains(QString::fromLatin1(c.Kept))) << written.join(u' ').toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("QUARVO.INI")));
        const QStringList libraries =
            QDir(Syslib()).entryList({QString::fromLatin1(c.Kept).mid(7)}, QDir::Files);
        EXPECT_EQ(libraries, QStringList{QString::fromLatin1(c.File)});
        QFile kept(Syslib() + QString::fromLatin1(c.File));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the user's own library"));
    }
}

// The program-wide quick-view tree at the end: a folder of eight layout
// files, five of them loading and three waiting for their retry tick when
// the program ends.
class QuickViewEndTest : public ProgramStartupTest {
protected:
    // As many loaders as may ever be, whatever the machine's cores (they
    // set the program's own number).
    const TQuarvoInstaller<int, int> FLoaders{[] { return QVLoaderMaxCount; },
                                              [](int N) { QVLoaderMaxCount = N; }, QVLoaderLimit};
    const QString Key = QStringLiteral("ChildWindows\\GRFMAIN");
    QStringList ListSection(const QString& Section) const
    {
        QStringList entries;
        RegReadStringList(Key, Section, QStringLiteral("E"), 100, entries);
        return entries;
    }
    // The tree with its layouts' loaders started; returns how many loaders started.
    int MakeTreeAndStartLoaders()
    {
        // The folder holds these eight alone: the first start's own layout
        // and its layout list are left out.
        QDir(Folder + QStringLiteral("LAYOUTS")).removeRecursively();
        QuarvoConfig()->SystemLayoutLists.clear();
        QDir().mkpath(Folder + QStringLiteral("LAYOUTS"));
        for (int i = 1; i <= 8; ++i) {
            auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
            doc->SetDescription(QStringLiteral("Layout %1").arg(i));
            doc->SetIsLayout(true);
            doc->SaveToFile(Folder + QStringLiteral("LAYOUTS/L%1.YLO").arg(i));
        }
        QStringList estack;
        TYClass_QVLayouts* tree = QVLayoutsNeeded(estack);
        EXPECT_TRUE(estack.isEmpty()) << estack.join(u'|').toStdString();
        if (!tree || tree->LayoutFolders()->Count() != 1) {
            ADD_FAILURE() << "no tree with the program's layout folder";
            return 0;
        }
        QList<TYClass_QVLayout*> layouts;
        tree->LayoutFolders()->FolderAt(0)->CollectLayouts(layouts);
        EXPECT_EQ(layouts.size(), 8);
        ResetQVLoaderStats();
        int started = 0;
        for (TYClass_QVLayout* layout : layouts)
            started += layout->ExecuteGraphicLoader(nullptr) == 2 ? 1 : 0;
        EXPECT_GT(QVLoaderCount, 0);
        return started;
    }
    // Serves the event loop for a while: a retry timer left would start a loader now.
    static void Serve(int Ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < Ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(QuickViewEndTest, TheMainWindowsEndSavesTheTreeFreesItAndEndsItsLoaders)
{
    WriteQuarvoFirstStartFolder(Folder);
    Start();
    CreateSystemRegistries(false);
    ASSERT_EQ(MakeTreeAndStartLoaders(), 5);
    TYClass_QVLayoutsConfig* config = GlobalQVLayouts()->Config();
    // A list the user added; the program's layout folder of a fresh installation.
    const QString list = Folder + QStringLiteral("LISTS/Field.YLL");
    config->LayoutLists()->AddString(list);
    ASSERT_EQ(config->LayoutFolders()->Count(), 1);
    const QString folder = config->LayoutFolders()->GetString(0);
    EXPECT_TRUE(folder.endsWith(QStringLiteral("LAYOUTS/"))) << folder.toStdString();

    DoneQuarvoQVLayouts();
    EXPECT_EQ(GlobalQVLayouts(), nullptr);
    EXPECT_EQ(QVLoaderCount, 0);
    // No loader thread is left either.
    EXPECT_TRUE(WaitForQVLoaders(0));
    EXPECT_EQ(ListSection(QStringLiteral("QVLayoutLists")), QStringList{list});
    EXPECT_EQ(ListSection(QStringLiteral("QVLayoutFolders")), QStringList{folder});
    EXPECT_TRUE(RegSectionExists(Key, QStringLiteral("QVLayoutOptions")));
    // The three layouts waiting for their tick went with the tree.
    Serve(300);
    EXPECT_EQ(QVLoaderStats().Loads, 5);
    EXPECT_EQ(QVLoaderCount, 0);
    // The next start's tree reads the saved configuration back.
    QStringList estack;
    ASSERT_NE(QVLayoutsNeeded(estack), nullptr);
    EXPECT_TRUE(GlobalQVLayouts()->Config()->LayoutLists()->HasString(list, true));
    DoneQuarvoQVLayouts();
}

TEST_F(QuickViewEndTest, ATreeNeverAskedForIsNeitherMadeNorSaved)
{
    WriteQuarvoFirstStartFolder(Folder);
    Start();
    DoneQuarvoQVLayouts();
    FreeGlobalObjects();
    EXPECT_EQ(GlobalQVLayouts(), nullptr);
    for (const char* section : {"QVLayoutLists", "QVLayoutFolders", "QVLayoutOptions"})
        EXPECT_FALSE(RegSectionExists(Key, QString::fromLatin1(section))) << section;
}

// A tree still there when the global objects go is freed with its loaders,
// without a save: that is the main window's.
TEST_F(QuickViewEndTest, FreeingTheGlobalObjectsFreesATreeLeftAndEndsItsLoaders)
{
    WriteQuarvoFirstStartFolder(Folder);
    Start();
    CreateSystemRegistries(false);
    ASSERT_EQ(MakeTreeAndStartLoaders(), 5);
    FreeGlobalObjects();
    EXPECT_EQ(GlobalQVLayouts(), nullptr);
    EXPECT_EQ(QVLoaderCount, 0);
    EXPECT_TRUE(WaitForQVLoaders(0));
    EXPECT_FALSE(RegSectionExists(Key, QStringLiteral("QVLayoutFolders")));
    Serve(300);
    EXPECT_EQ(QVLoaderStats().Loads, 5);
}

}  // namespace
