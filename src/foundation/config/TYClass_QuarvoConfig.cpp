// The configuration's objects, its folders, the global instance and the
// folder macro. The reading of QUARVO.INI is in TYClass_QuarvoConfig_Ini.cpp.
#include "foundation/config/TYClass_QuarvoConfig.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoCommandLine.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/QuarvoRegistryValues.h"
#include "foundation/config/QuarvoSecrets.h"
#include "foundation/config/Quarvo_SecretProtection.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>

using namespace ConfigLocal;

// Builds the program's single configuration object and answers from it where the program, its data
// and its settings files lie. CreateQuarvoConfig frees the old object, finds the folders, reads
// the ini file and only then publishes the new object in gQuarvoConfig, which QuarvoConfig() hands
// out. The folder methods join fixed names to the program data folder on each call, so they follow
// the folder that InitFolders chose. The same folder drives the macro functions, which the
// installed path macro object uses to turn stored paths into local ones and back. Until the object
// is published, the macro functions with one argument return their text unchanged.
QUARVO_CLASS_IMPL(TYClass_QuarvoConfigSystem)
QUARVO_CLASS_IMPL(TYClass_QuarvoConfigDatabase)
QUARVO_CLASS_IMPL(TYClass_QuarvoConfigSpecialFunctions)
QUARVO_CLASS_IMPL(TYClass_QuarvoConfigDictionaryEdit)
QUARVO_CLASS_IMPL(TYClass_QuarvoConfigInputCategories)
QUARVO_CLASS_IMPL(TYClass_QuarvoConfig)
QUARVO_ITEMS_IMPL(TYClass_QuarvoConfig)

namespace {

// Sole owner of the configuration. It stays null while CreateQuarvoConfig is still reading, so
// code that runs during the reading must be handed the folder and cannot ask QuarvoConfig() for
// it.
QuarvoPtr<TYClass_QuarvoConfig> gQuarvoConfig;
// Kept outside the configuration object, so it can be set before that object exists and keeps its
// value when the object is freed and created again.
std::atomic<bool> gStartedByAutomation{false};

// The configuration answers the folder macro of every object's stored paths.
class TConfigPathMacros : public IQuarvoPathMacros {
public:
    QString ExpandPath(const QString& StoredPath) const override
    {
        // A text that holds a web address (a layer's server settings) is no
        // local path: its "//" and backslashes are the address's own.
        const QString expanded = ExpandRootMacro(StoredPath);
        if (expanded.contains(QLatin1String("://"))) return expanded;
        // ExpandRootMacro converts separators only in a text that held the macro; this call does
        // it for stored paths without one.
        return LocalPathFromStored(expanded);
    }
    QString CollapsePath(const QString& Path) const override { return CollapseRootMacro(Path); }
};
// Its address also serves as a mark: FreeQuarvoConfig removes the installed path macros only when
// they are this object.
const TConfigPathMacros gPathMacros;

}  // namespace

// ---- TYClass_QuarvoConfigSystem -------------------------------------------------------

void TYClass_QuarvoConfigSystem::InitRuntime()
{
    inherited::InitRuntime();
    FProgramDataFolder.clear();
    FApplicationFolder.clear();
    FSyslibFolder.clear();
    FSystemEdit = true;
    FSystemPassword.clear();
    FSystemPasswordOK = false;
    FExecuteFolder.clear();
    FSystemLayoutList.clear();
    FComServerPlugins = false;
    FChangeUGLGUID = false;
    FEditMorvelConfig = false;
    FLongHelpShortCut = 112;
    FUseOnlineUpdate = false;
    FUserInterfaceEffects = true;
    FInstallSource.clear();
    FGoogleAPIKey.clear();
    // The defaults come from freshly constructed limit objects of the zip and download helpers, so
    // a default changed there applies here without a second edit.
    FUnzipMaxSizeMB = TQuarvoUnzipLimits().MaxSizeMB;
    FUnzipMaxRatio = TQuarvoUnzipLimits().MaxRatio;
    FDownloadMaxSizeMB = TQuarvoDownloadLimits().DataMaxSizeMB;
    FDownloadTextMaxSizeMB = TQuarvoDownloadLimits().TextMaxSizeMB;
    FMxSDCard = false;
}

QString TYClass_QuarvoConfigSystem::ProgramDataFolder() const
{
    // With no data folder set, the data is looked for beside the program: an application folder
    // /opt/q/ then gives /opt/q/CONFIG/ as the configuration folder.
    return FProgramDataFolder.isEmpty() ? FApplicationFolder : FProgramDataFolder;
}

void TYClass_QuarvoConfigSystem::SetProgramDataFolder(const QString& Value)
{
    // The trailing separator is needed because Below and the macro functions join texts without
    // adding one: "/data/q" must become "/data/q/" before "CONFIG/" is appended.
    FProgramDataFolder = IncludeTrailingSeparator(LocalPathFromStored(Value));
}

void TYClass_QuarvoConfigSystem::SetApplicationFolder(const QString& Value)
{
    FApplicationFolder = IncludeTrailingSeparator(LocalPathFromStored(Value));
}

QString TYClass_QuarvoConfigSystem::Below(const QString& Folder, const QString& Name) const
{
    // Folder must already end with "/". Nothing is cached, so each call resolves the case again
    // and sees a changed program data folder at once.
    return ResolvePathCase(Folder + Name);
}

QString TYClass_QuarvoConfigSystem::LayoutFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("LAYOUTS/"));
}

QString TYClass_QuarvoConfigSystem::QueryDefFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("QUERYDEF/"));
}

QString TYClass_QuarvoConfigSystem::SourceFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("SOURCE/"));
}

QString TYClass_QuarvoConfigSystem::CGMLibFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("CGMLIB/"));
}

QString TYClass_QuarvoConfigSystem::ConfigFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("CONFIG/"));
}

QString TYClass_QuarvoConfigSystem::PortalFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("PORTAL/"));
}

QString TYClass_QuarvoConfigSystem::WebSitesFolder() const
{
    // Goes through PortalFolder, so the portal folder's name is resolved first and "WEBSITES/" is
    // then appended to that result.
    return Below(PortalFolder(), QStringLiteral("WEBSITES/"));
}

QString TYClass_QuarvoConfigSystem::WebTemplatesFolder() const
{
    return Below(PortalFolder(), QStringLiteral("TEMPLATES/"));
}

QString TYClass_QuarvoConfigSystem::SRTMCacheFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("RUZA/SRTMCACHE/"));
}

QString TYClass_QuarvoConfigSystem::MxDatabasesFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("databases/"));
}

QString TYClass_QuarvoConfigSystem::RUZALayoutFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("RUZA/LAYOUTS/"));
}

QString TYClass_QuarvoConfigSystem::UpdateFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("UPDATE/"));
}

QString TYClass_QuarvoConfigSystem::UpdateDorovuzFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("UPDATEDOROVUZ/"));
}

QString TYClass_QuarvoConfigSystem::DorovuzFolder() const
{
    return Below(ProgramDataFolder(), QStringLiteral("DOROVUZ/"));
}

QString TYClass_QuarvoConfigSystem::ObjectsLstFile() const
{
    return Below(ProgramDataFolder(), QStringLiteral("OBJECTS.LST"));
}

QString TYClass_QuarvoConfigSystem::XMLTemplateFile() const
{
    return Below(ConfigFolder(), QStringLiteral("XMLTemplates.yxc"));
}

QString TYClass_QuarvoConfigSystem::TMSConfigFile() const
{
    return Below(ConfigFolder(), QStringLiteral("TMSConfig.cfg"));
}

QString TYClass_QuarvoConfigSystem::GrainConfFile() const
{
    return Below(ConfigFolder(), QStringLiteral("GrainConf.yxc"));
}

QString TYClass_QuarvoConfigSystem::QuarvoGrainConfFile() const
{
    // A second name for the same file; a change to GrainConfFile changes both.
    return GrainConfFile();
}

QString TYClass_QuarvoConfigSystem::MorvelConfFile() const
{
    return Below(ConfigFolder(), QStringLiteral("MorvelConfig.set"));
}

QString TYClass_QuarvoConfigSystem::UsersAndGroupsConfFile() const
{
    return Below(ConfigFolder(), QStringLiteral("UsersAndGroups.set"));
}

QString TYClass_QuarvoConfigSystem::MethodRestrictionConfig() const
{
    return Below(ConfigFolder(), QStringLiteral("MethodRestrictions.set"));
}

QString TYClass_QuarvoConfigSystem::SEP3ConvConf() const
{
    return Below(ConfigFolder(), QStringLiteral("ZORDSEP3.CNV"));
}

QString TYClass_QuarvoConfigSystem::SurferTemplateFile() const
{
    return Below(ConfigFolder(), QStringLiteral("InterpolationTemplates.set"));
}

bool TYClass_QuarvoConfigSystem::FileIsSystemLayoutList(const QString& FileName) const
{
    // Without this test an empty name would equal a layout list that is not set, since both sides
    // would then be converted from an empty text.
    if (FileName.isEmpty()) return false;
    return LocalPathFromStored(FileName).compare(LocalPathFromStored(FSystemLayoutList),
                                                 Qt::CaseInsensitive) == 0;
}

void TYClass_QuarvoConfigSystem::FreeLookSysObjects()
{
    FSystemEdit = true;
    FSystemPasswordOK = true;
}

// ---- TYClass_QuarvoConfigDatabase, ...SpecialFunctions -------------------------------------

void TYClass_QuarvoConfigDatabase::InitRuntime()
{
    inherited::InitRuntime();
    FDefaultDatabase.clear();
    FIgnoreDefaultDatabase = false;
    FAutoSave = true;
    FAutoCalcTK25 = false;
    FAutoCalcTK25SetFalse = false;
    FCheckLastLayerDepth = false;
    FUserDatabases = true;
    FGeotechnicalProjectDialog = false;
    FGroundDescriptionUnitSymbol = false;
    FQueryMesEditCount = 0;
    FUseG78 = true;
}

void TYClass_QuarvoConfigSpecialFunctions::InitRuntime()
{
    inherited::InitRuntime();
    FMELTOGetHoehe.clear();
    FMELTOGetGemarkung.clear();
    FZIRV_ZUV_FireDACConnection.clear();
    FZIRV_ZUV_Procedure.clear();
    FConvertSep2Felt = false;
    FLaborSolution = false;
    FDBSep3Convert = false;
    FObjectCompare = false;
    // Assigning a new structure empties all its fields together, so a field added to the structure
    // needs no line here.
    FOvrelSettings = TOvrelSettings();
    FWoltSettings = TWOLTSettings();
}

// ---- TYClass_QuarvoConfigDictionaryEdit, ...InputCategories ----------------------------------

void TYClass_QuarvoConfigDictionaryEdit::InitRuntime()
{
    inherited::InitRuntime();
    FDictionaries.clear();
}

void TYClass_QuarvoConfigDictionaryEdit::DoneRuntime()
{
    FDictionaries.clear();
    inherited::DoneRuntime();
}

bool TYClass_QuarvoConfigDictionaryEdit::CanEditDictionary(const QString& Desc) const
{
    // Compares whole entries, not parts of them: the entry "Rock types" allows "ROCK TYPES" but
    // not "Rock".
    return FDictionaries.contains(Desc, Qt::CaseInsensitive);
}

void TYClass_QuarvoConfigInputCategories::InitRuntime()
{
    inherited::InitRuntime();
    FCategories.clear();
}

void TYClass_QuarvoConfigInputCategories::DoneRuntime()
{
    FCategories.clear();
    inherited::DoneRuntime();
}

QString TYClass_QuarvoConfigInputCategories::ObjectTypeInputCategory(const QString& ObjectTypeDesc) const
{
    // The first matching line wins and later duplicates are not reached. With the line
    // "Well=Drilling", the description "well" gives "Drilling".
    for (const QString& line : FCategories)
        if (TextBefore(line, QLatin1Char('='), true).compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0)
            return TextAfter(line, QLatin1Char('='), false);
    return QString();
}

// ---- TYClass_QuarvoConfig -------------------------------------------------------------------

void TYClass_QuarvoConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoConfig::InitRuntime()
{
    inherited::InitRuntime();
    FIniFile.reset();
    FQuarvoIniFileName.clear();
    FSystemDataBases.clear();
    // Created as a root object of its own and not through the item list, so DoneRuntime has to
    // release it explicitly.
    FDataseqCalculations = TY_Quarvo::CreateRoot<TYClass_DataseqCalculations>();
}

void TYClass_QuarvoConfig::DoneRuntime()
{
    FIniFile.reset();
    FDataseqCalculations.reset();
    inherited::DoneRuntime();
}

void TYClass_QuarvoConfig::InitFolders(const QString& AProgramDataFolder)
{
    TYClass_QuarvoConfigSystem* sys = ConfigSystem();
    QUARVO_StartInfo startInfo;
    ParseCommandLine(startInfo);

    // The application folder is the parent of the folder of the program file
    // (a program /opt/q/bin/quarvo gives /opt/q/).
    FExecuteFolder.clear();
    // Cleared first, so that without a known program file no folder from an earlier call remains.
    sys->FApplicationFolder.clear();
    if (!startInfo.ApplicationEXE.isEmpty()) {
        const QString exeFolder = QFileInfo(startInfo.ApplicationEXE).absolutePath();
        FExecuteFolder = IncludeTrailingSeparator(exeFolder);
        const QString parent = ExcludeTrailingSeparator(exeFolder);
        const qsizetype cut = parent.lastIndexOf(QLatin1Char('/'));
        // For /opt/q/bin the last "/" is at index 6, which leaves "/opt/q". For /bin it is at
        // index 0 and the text before it would be empty, so the root folder is given instead.
        sys->SetApplicationFolder(cut <= 0 ? QStringLiteral("/") : parent.left(cut));
    }

    // The sources are tried in a fixed order and one branch at most runs: the given folder, the
    // registry for an automation start, then the command line. If the chosen source gives nothing,
    // the field stays empty and ProgramDataFolder() falls back to the application folder. An
    // automation start therefore does not look at the command line's folder, even when the
    // registry names none that exists.
    sys->FProgramDataFolder.clear();
    if (!AProgramDataFolder.isEmpty()) {
        sys->SetProgramDataFolder(AProgramDataFolder);
    } else if (QuarvoStartedByAutomation()) {
        const QString folder = LocalPathFromStored(RegReadString(
            QStringLiteral("COMServer\\"), QString(), QStringLiteral("ApplicationFolder"), QString()));
        // A stored folder that does not exist is ignored.
        if (!folder.isEmpty() && QFileInfo(ResolvePathCase(folder)).isDir())
            sys->SetProgramDataFolder(ResolvePathCase(folder));
    } else if (!startInfo.AF_Folder.isEmpty()) {
        sys->SetProgramDataFolder(startInfo.AF_Folder);
    }
}

QString TYClass_QuarvoConfig::SystemConfigFile() const
{
    return ResolvePathCase(ConfigSystem()->ConfigFolder() + QStringLiteral("SystemConfig.sys"));
}

const QStringList& TYClass_QuarvoConfig::SystemDataBases()
{
    // The list is rebuilt from the disk on every call. The returned reference points to this
    // member, so a caller that needs the old names after another call must copy them.
    FSystemDataBases.clear();
    // Name filters ignore case, as the file names of a Windows installation do.
    const QDir dir(ConfigSystem()->ConfigFolder());
    const QStringList files =
        dir.entryList({QStringLiteral("*.CON")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The filter guarantees a "." in each name, so indexOf finds one. The cut is at the first:
    // "A.B.CON" gives "A", and together with "A.CON" the list holds "A" twice.
    for (const QString& f : files)
        FSystemDataBases.append(f.left(f.indexOf(QLatin1Char('.'))));
    return FSystemDataBases;
}

bool TYClass_QuarvoConfig::AllowProjectCreateInDatabase(const QString& DBName) const
{
    // An empty list means no restriction. Once it has an entry it becomes a list of permitted
    // names: with "Main" in it, "MAIN" is allowed and "Test" is refused.
    return DBCreateList.isEmpty() || DBCreateList.contains(DBName, Qt::CaseInsensitive);
}

bool TYClass_QuarvoConfig::CanEditDictionary(const QString& Desc) const
{
    // System edit mode overrides the list of dictionaries, and InitRuntime starts with that mode
    // on; the list decides only while the mode is off.
    return ConfigSystem()->SystemEdit() || ConfigDictionaryEdit()->CanEditDictionary(Desc);
}

void TYClass_QuarvoConfig::SaveQuarvoIniFile(const QString& AFileName)
{
    Q_UNUSED(AFileName);
    // Does nothing when no ini file has been opened yet.
    if (FIniFile) FIniFile->UpdateFile();
}

void TYClass_QuarvoConfig::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    // Opens the file on first use, so a value can be written before ReadIniFile has run;
    // FQuarvoIniFileName must be set by then.
    if (!FIniFile) FIniFile = std::make_unique<TExtIniFile>(FQuarvoIniFileName);
    QString stored = Value;
    // Names are compared trimmed and without regard to case, so " system " with "SYSPASSWORD"
    // takes this branch too. An empty value skips it and is written as empty.
    if (Section.trimmed().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 &&
        Ident.trimmed().compare(QLatin1String("SysPassword"), Qt::CaseInsensitive) == 0 && !Value.isEmpty()) {
        const IQuarvoSecretProtection* protection = QuarvoSecretProtection();
        // Message 2819: "The entry '%s' cannot be used here."
        if (!protection) throw EQuarvoError::CreateResFmt(2819, {TY_Variant(Ident)});
        // A value that already is a verifier is kept. Converting it again would give a verifier of
        // the verifier's text, which the password would no longer match.
        if (!protection->IsSecretVerifier(Value)) stored = protection->MakeSecretVerifier(Value);
    }
    FIniFile->WriteString(Section, Ident, stored);
}

// ---- Global functions -----------------------------------------------------------------------

TYClass_QuarvoConfig* CreateQuarvoConfig(const QString& AProgramDataFolder)
{
    // Comes first because it also takes away the default secret protection; the installation below
    // must run after it.
    FreeQuarvoConfig();
    // The core's registry forms need the registry from the start of the
    // program on, also when reading the configuration fails.
    InstallQuarvoRegistryValues();
    // Before the ini file is read: a password typed into it is kept only as
    // its verifier. A protection installed by the program (or a test) stays.
    if (!QuarvoSecretProtection()) SetQuarvoSecretProtection(&QuarvoDefaultSecretProtection());
    // Held locally until everything is read. If a step below throws, this object is destroyed and
    // the global one stays null, not half filled.
    QuarvoPtr<TYClass_QuarvoConfig> config = TY_Quarvo::CreateRoot<TYClass_QuarvoConfig>();
    config->InitFolders(AProgramDataFolder);
    // Needs the folder from InitFolders, and ReadIniFile in turn needs this name, so the three
    // steps cannot change places.
    config->FQuarvoIniFileName =
        ResolvePathCase(config->ConfigSystem()->ProgramDataFolder() + QStringLiteral("QUARVO.INI"));
    config->ReadIniFile();
    NormaliseQuarvoFormatSettings(QLocale::system());
    gQuarvoConfig = std::move(config);
    // Installed after the object is published, because the macros look up the folder through
    // QuarvoConfig().
    SetQuarvoPathMacros(&gPathMacros);
    return gQuarvoConfig.get();
}

void FreeQuarvoConfig()
{
    // Both tests compare addresses, so path macros or a protection installed by someone else stay
    // in place. It can be called when no configuration exists.
    if (QuarvoPathMacros() == &gPathMacros) SetQuarvoPathMacros(nullptr);
    if (QuarvoSecretProtection() == &QuarvoDefaultSecretProtection()) SetQuarvoSecretProtection(nullptr);
    gQuarvoConfig.reset();
}

void NormaliseQuarvoFormatSettings(const QLocale& Locale)
{
    TQuarvoFormatSettings settings = TQuarvoFormatSettings::FromLocale(Locale);
    // Must run before the next line, which copies the OrderedFormat it determines. For a locale
    // that puts the month first, both formats become "MM/DD/YYYY".
    InitDateOrder(settings);
    settings.ShortDateFormat = settings.OrderedFormat;
    SetQuarvoFormatSettings(settings);
    // The locale's names replaced those of the user-interface language.
    if (QuarvoStringResourcesLoaded()) TYClass_StringResources::LoadLocalizedFormatNames();
}

TYClass_QuarvoConfig* QuarvoConfig()
{
    return gQuarvoConfig.get();
}

QString ExpandRootMacro(const QString& Text)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? ExpandRootMacro(Text, config->ConfigSystem()->ProgramDataFolder()) : Text;
}

QString ExpandRootMacro(const QString& Text, const QString& ProgramDataFolder)
{
    // A text without the macro comes back untouched, with its backslashes; a caller that needs a
    // local path must convert it.
    if (!Text.contains(QuarvoRootMacro, Qt::CaseInsensitive)) return Text;
    // Stored paths put the macro before "\" or not; the folder goes in with
    // its separator either way, and the separators it doubles become one.
    QString result = Text;
    // With the folder "/data/q/", "$%QUARVOROOT$\LAYOUTS\A" first becomes "/data/q/\LAYOUTS\A" and
    // the conversion below makes it "/data/q/LAYOUTS/A".
    result.replace(QuarvoRootMacro, ProgramDataFolder, Qt::CaseInsensitive);
    return LocalPathFromStored(result);
}

QString CollapseRootMacro(const QString& Text)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? CollapseRootMacro(Text, config->ConfigSystem()->ProgramDataFolder()) : Text;
}

QString CollapseRootMacro(const QString& Text, const QString& ProgramDataFolder)
{
    // An empty folder counts as contained in every text, and replacing it would scatter the macro
    // between the characters.
    if (ProgramDataFolder.isEmpty() || !Text.contains(ProgramDataFolder)) return Text;
    QString result = Text;
    // The folder's own trailing "/" is part of the match, so the macro gets one back:
    // "/data/q/LAYOUTS/A" becomes "$%QUARVOROOT$/LAYOUTS/A", then "$%QUARVOROOT$\LAYOUTS\A". The
    // folder written without its last "/" is not matched.
    result.replace(ProgramDataFolder, QuarvoRootMacro + QLatin1Char('/'));
    // Turns every "/" of the text, also outside the replaced folder. Texts without the folder have
    // already returned, so a web address among them keeps its slashes.
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return result;
}

bool QuarvoStartedByAutomation()
{
    return gStartedByAutomation.load();
}

void SetQuarvoStartedByAutomation(bool Value)
{
    // Has to be set before CreateQuarvoConfig, since InitFolders reads it while choosing the
    // folder; a later change does not move an existing configuration.
    gStartedByAutomation.store(Value);
}
