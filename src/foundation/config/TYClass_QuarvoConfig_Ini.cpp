// The reading of QUARVO.INI into the configuration's section objects and lists.
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoSecrets.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_Text.h"

using namespace ConfigLocal;

namespace {

const QString kSystem = QStringLiteral("System");
const QString kDatabase = QStringLiteral("Database");
const QString kSpecialFunctions = QStringLiteral("SpecialFunctions");

// A missing key and an empty value both come back as an empty string, so callers need one
// isEmpty() test to choose their own default.
QString Text(const TExtIniFile& Ini, const QString& Section, const char* Ident)
{
    return Ini.ReadString(Section, QLatin1String(Ident), QString());
}

// "bool (default true)" is off only for "false" or "0", "bool (default
// false)" on only for "true" or "1": exactly the ini file's ReadBool.
bool Switch(const TExtIniFile& Ini, const QString& Section, const char* Ident, bool Default)
{
    return Ini.ReadBool(Section, QLatin1String(Ident), Default);
}

// The macro replaced by the program data folder as it stands (with its
// trailing separator), then the stored path made local and found on disk.
QString FolderPath(const QString& Stored, const QString& ProgramDataFolder)
{
    // QString::replace works in place, hence the copy. The macro goes first, so that the
    // conversion sees the whole path, and a doubled separator at the joint is cleared with the
    // rest. With the data folder /srv/Q/, "$%QUARVOROOT$\LISTS\A.YLL" becomes
    // "/srv/Q/\LISTS\A.YLL" and then "/srv/Q/LISTS/A.YLL".
    QString s = Stored;
    s.replace(QuarvoRootMacro, ProgramDataFolder, Qt::CaseInsensitive);
    return ResolvePathCase(LocalPathFromStored(s));
}

// The folder the configuration that holds the section object knows.
QString ProgramDataFolderOf(const TY_Quarvo* Section)
{
    // The cast relies on the class id passed in: the parent asked for is the configuration itself.
    // A section object that hangs in no configuration gets an empty folder.
    const auto* config =
        static_cast<const TYClass_QuarvoConfig*>(Section->GetParentClass(TYClass_QuarvoConfig::QClass));
    return config ? config->ConfigSystem()->ProgramDataFolder() : QString();
}

// Gives only what follows the "=": "1=Zeta" yields "Zeta". It suits sections whose keys merely
// number the entries.
QStringList Values(const TExtIniFile& Ini, const char* Section)
{
    QStringList list;
    Ini.ReadSectionValuesReduced(QLatin1String(Section), list);
    return list;
}

// Keeps the lines whole, "GW=1" stays "GW=1", for sections in which the key carries meaning too.
QStringList Lines(const TExtIniFile& Ini, const char* Section)
{
    QStringList list;
    Ini.ReadSectionValues(QLatin1String(Section), list);
    return list;
}

}  // namespace

// Has to run before the other readers that expand the root macro, because they ask this object for
// the data folder. Without a "ProgramData" value the folder set before the call stays in force.
void TYClass_QuarvoConfigSystem::ReadFromQuarvoIni(const TExtIniFile& Ini)
{
    // "ProgramData" comes first: every folder read after it follows it, while
    // the ini file itself stays where it was found.
    const QString programData = Text(Ini, kSystem, "ProgramData");
    if (!programData.isEmpty()) SetProgramDataFolder(ResolvePathCase(LocalPathFromStored(programData)));
    const QString pd = ProgramDataFolder();

    const QString sysPath = Text(Ini, kSystem, "SysPath");
    // The data folder ends with a separator, so "SYSLIB" can be joined to it directly.
    const QString syslib =
        sysPath.isEmpty() ? ResolvePathCase(pd + QStringLiteral("SYSLIB")) : FolderPath(sysPath, pd);
    // Taking the separator off before putting it on leaves exactly one at the end, whether the
    // stored path had none or some.
    FSyslibFolder = IncludeTrailingSeparator(ExcludeTrailingSeparator(syslib));

    FSystemEdit = Switch(Ini, kSystem, "SysObjChange", true);

    // The stored form is a verifier. A value in another form (a password
    // typed into the file) is not kept as it stands but as its verifier.
    FSystemPassword = Text(Ini, kSystem, "SysPassword");
    const IQuarvoSecretProtection* protection = QuarvoSecretProtection();
    // A value that already is a verifier must pass untouched: a verifier made from a verifier
    // would no longer fit the password.
    if (!FSystemPassword.isEmpty() && protection && !protection->IsSecretVerifier(FSystemPassword))
        FSystemPassword = protection->MakeSecretVerifier(FSystemPassword);

    // "ExecutePath", "SysGLL" and "InstallSource" do not go through FolderPath, so the root macro
    // is not replaced in them. Without a value the field is an empty string and no path is
    // resolved.
    const QString executePath = Text(Ini, kSystem, "ExecutePath");
    FExecuteFolder = executePath.isEmpty() ? QString() : ResolvePathCase(LocalPathFromStored(executePath));
    const QString layoutList = Text(Ini, kSystem, "SysGLL");
    FSystemLayoutList = layoutList.isEmpty() ? QString() : ResolvePathCase(LocalPathFromStored(layoutList));
    FComServerPlugins = Switch(Ini, kSystem, "ComServerPlugins", false);
    FChangeUGLGUID = Switch(Ini, kSystem, "ChangeUGLGUID", false);
    FEditMorvelConfig = Switch(Ini, kSystem, "EditMorvelConfig", false);
    const QString installSource = Text(Ini, kSystem, "InstallSource");
    FInstallSource = installSource.isEmpty()
                         ? QString()
                         : IncludeTrailingSeparator(ResolvePathCase(LocalPathFromStored(installSource)));

    // "F1" to "F12" give the virtual key codes 112 to 123; the two characters
    // after the "F" are read, so "F123" is F12; anything else keeps F1.
    FLongHelpShortCut = 112;
    const QString helpKey = Text(Ini, kSystem, "LongHelpShortCut");
    qint32 n = 0;
    // The tests run from left to right, so n is compared only after it was read. "F5" gives n = 5
    // and the code 116; "F13" is read as 13, fails the range and keeps 112, as do "Fx" and, since
    // startsWith heeds case, "f5".
    if (helpKey.startsWith(QLatin1Char('F')) && TryIntText(helpKey.mid(1, 2), n) && n >= 1 && n <= 12)
        FLongHelpShortCut = quint16(111 + n);

    FUseOnlineUpdate = Switch(Ini, kSystem, "UseOnlineUpdate", false);
    FUserInterfaceEffects = Switch(Ini, kSystem, "UserInterfaceEffects", true);
    FGoogleAPIKey = Text(Ini, kSystem, "GoogleAPIKey");
    // A value that is no positive number keeps the safe default: the limits
    // guard against archives that would fill the disk.
    const qint32 maxSize = Ini.ReadInteger(kSystem, QStringLiteral("UnzipMaxSizeMB"), 0);
    // The fallback comes from a default-built limits object, so the default number is kept in one
    // place. Zero, a negative number and text all end there, because text is read as the 0 passed
    // as default.
    FUnzipMaxSizeMB = maxSize > 0 ? maxSize : TQuarvoUnzipLimits().MaxSizeMB;
    const qint32 maxRatio = Ini.ReadInteger(kSystem, QStringLiteral("UnzipMaxRatio"), 0);
    FUnzipMaxRatio = maxRatio > 0 ? maxRatio : TQuarvoUnzipLimits().MaxRatio;
    const qint32 maxDownload = Ini.ReadInteger(kSystem, QStringLiteral("DownloadMaxSizeMB"), 0);
    FDownloadMaxSizeMB = maxDownload > 0 ? maxDownload : TQuarvoDownloadLimits().DataMaxSizeMB;
    const qint32 maxText = Ini.ReadInteger(kSystem, QStringLiteral("DownloadTextMaxSizeMB"), 0);
    FDownloadTextMaxSizeMB = maxText > 0 ? maxText : TQuarvoDownloadLimits().TextMaxSizeMB;
}

void TYClass_QuarvoConfigDatabase::ReadFromQuarvoIni(const TExtIniFile& Ini)
{
    FDefaultDatabase = Text(Ini, kDatabase, "DefaultDB");
    FAutoSave = Switch(Ini, kDatabase, "AutoSave", true);
    FAutoCalcTK25 = Switch(Ini, kDatabase, "AutoCalcTK25", false);
    const QString tk25 = Text(Ini, kDatabase, "AutoCalcTK25");
    // The switch alone cannot tell "turned off" from "not mentioned", as both read as false. This
    // flag is true only for a written "false" or "0"; a missing key leaves both fields false.
    FAutoCalcTK25SetFalse = SameTextAscii(tk25, u"false") || tk25 == QLatin1String("0");
    FCheckLastLayerDepth = Switch(Ini, kDatabase, "CheckLastLayerDepth", false);
    FUserDatabases = Switch(Ini, kDatabase, "UserADODatabases", true);
    FGeotechnicalProjectDialog = Switch(Ini, kDatabase, "GeotechnicalProjectDialog", false);
    FGroundDescriptionUnitSymbol = Switch(Ini, kDatabase, "GroundDescriptionUnitSymbol", false);
    FQueryMesEditCount = Ini.ReadInteger(kDatabase, QStringLiteral("QueryMesEditCount"), 0);
    FUseG78 = Switch(Ini, kDatabase, "UseG78", true);
}

void TYClass_QuarvoConfigSpecialFunctions::ReadFromQuarvoIni(const TExtIniFile& Ini)
{
    FMELTOGetHoehe = Text(Ini, kSpecialFunctions, "MELTOGetHoehe");
    FMELTOGetGemarkung = Text(Ini, kSpecialFunctions, "MELTOGetGemarkung");
    FConvertSep2Felt = Switch(Ini, kSpecialFunctions, "ConvertSep2Felt", false);
    FLaborSolution = Switch(Ini, kSpecialFunctions, "LaborSolution", false);
    FDBSep3Convert = Switch(Ini, kSpecialFunctions, "DBSep3Convert", false);
    FObjectCompare = Switch(Ini, kSpecialFunctions, "ObjectCompare", false);
    const qint32 mode = Ini.ReadInteger(kSpecialFunctions, QStringLiteral("TIMROImportMode"), 0);
    // A mode outside 0 to 2 falls back to 0 and is not moved to the nearest valid one: 3 gives 0,
    // not 2.
    FTIMROImportMode = mode >= 0 && mode <= 2 ? mode : 0;
    // These two values stand in a section of their own, not under "SpecialFunctions".
    const QString zirv = QStringLiteral("ZIRV_ZUV");
    FZIRV_ZUV_FireDACConnection = Text(Ini, zirv, "FireDACConnection");
    FZIRV_ZUV_Procedure = Text(Ini, zirv, "QuarvoProjectInfoProcedure");
}

void TYClass_QuarvoConfigSpecialFunctions::ReadOvrelSettings(const TExtIniFile& Ini)
{
    // The data folder is looked up through the parent configuration, so the system section must
    // have been read before this call. The two URLs are taken as written; only the four XTR
    // entries have the root macro expanded.
    const QString pd = ProgramDataFolderOf(this);
    FOvrelSettings.URL_PradexStreetList = Text(Ini, kSpecialFunctions, "URL_Pradex_Streets");
    FOvrelSettings.URL_PradexAdressList = Text(Ini, kSpecialFunctions, "URL_Pradex_AdressList");
    FOvrelSettings.XTR_XML2DS_Streets =
        ExpandRootMacro(Text(Ini, kSpecialFunctions, "XTR_XmlToDS_Streets"), pd);
    FOvrelSettings.XTR_DS2XML_Streets =
        ExpandRootMacro(Text(Ini, kSpecialFunctions, "XTR_DSToXML_Streets"), pd);
    FOvrelSettings.XTR_XML2DS_Adress =
        ExpandRootMacro(Text(Ini, kSpecialFunctions, "XTR_XmlToDS_Adress"), pd);
    FOvrelSettings.XTR_DS2XML_Adress =
        ExpandRootMacro(Text(Ini, kSpecialFunctions, "XTR_DSToXML_Adress"), pd);
}

void TYClass_QuarvoConfigSpecialFunctions::ReadWoltSettings(const TExtIniFile& Ini)
{
    // The same dependence on the system section holds here. The three file entries may contain the
    // root macro; the three "FIELD" entries are kept as plain text.
    const QString pd = ProgramDataFolderOf(this);
    FWoltSettings.GISTK25 = ExpandRootMacro(Text(Ini, kSpecialFunctions, "GISTK25"), pd);
    FWoltSettings.GISDGK5 = ExpandRootMacro(Text(Ini, kSpecialFunctions, "GISDGK5"), pd);
    FWoltSettings.GISTK2 = ExpandRootMacro(Text(Ini, kSpecialFunctions, "GISTK2"), pd);
    FWoltSettings.GISTK25Field = Text(Ini, kSpecialFunctions, "GISTK25FIELD");
    FWoltSettings.GISDGK5Field = Text(Ini, kSpecialFunctions, "GISDGK5FIELD");
    FWoltSettings.GISTK2Field = Text(Ini, kSpecialFunctions, "GISTK2FIELD");
}

void TYClass_QuarvoConfigDictionaryEdit::ReadFromQuarvoIni(const TExtIniFile& Ini)
{
    // Each line names a dictionary and the users (separated by ",") who may
    // edit it; only the lines that name the current user are kept, as the
    // description alone.
    FDictionaries.clear();
    const QString user = GetWindowsUserNameUpper();
    for (const QString& line : Lines(Ini, "DictionaryEdit")) {
        bool allowed = false;
        // The parts are trimmed and empty ones skipped, so "Soils=nobody_x, user1 ," matches the
        // user USER1 despite blanks, case and the trailing comma. The flag keeps a user who is
        // named twice from adding the dictionary twice. With an empty user name no line is kept.
        for (const QString& name : TextAfter(line, QLatin1Char('='), false).split(QLatin1Char(','))) {
            const QString n = name.trimmed();
            if (!n.isEmpty() && !user.isEmpty() && n.compare(user, Qt::CaseInsensitive) == 0) allowed = true;
        }
        if (allowed) FDictionaries.append(TextBefore(line, QLatin1Char('='), true));
    }
}

void TYClass_QuarvoConfigInputCategories::ReadFromQuarvoIni(const TExtIniFile& Ini)
{
    // The whole lines are kept, because an object type's category is looked up by the key:
    // "Boreholes=Drilling".
    FCategories = Lines(Ini, "InputCategories");
}

// Reads the file afresh and hands it to each section object in turn. The system section goes
// first, as it may move the data folder that the Ovrel and Wolt settings and the lists build their
// paths on. The reference is valid only until FIniFile is replaced again.
void TYClass_QuarvoConfig::ReadIniFile()
{
    FIniFile.reset();
    FIniFile = std::make_unique<TExtIniFile>(FQuarvoIniFileName);
    const TExtIniFile& ini = *FIniFile;
    ConfigSystem()->ReadFromQuarvoIni(ini);
    ConfigDatabase()->ReadFromQuarvoIni(ini);
    ConfigSpecialFunctions()->ReadFromQuarvoIni(ini);
    ConfigSpecialFunctions()->ReadOvrelSettings(ini);
    ConfigSpecialFunctions()->ReadWoltSettings(ini);
    ConfigDictionaryEdit()->ReadFromQuarvoIni(ini);
    ConfigInputCategories()->ReadFromQuarvoIni(ini);
    ReadLists(ini);
}

void TYClass_QuarvoConfig::ReadLists(const TExtIniFile& Ini)
{
    const QString pd = ConfigSystem()->ProgramDataFolder();

    SystemDatabasesGroups = Values(Ini, "SystemDataBasesGroups");
    // The order ignores case, and the sort is stable, so names that differ only in case stay in
    // file order. Duplicates are not removed.
    std::stable_sort(
        SystemDatabasesGroups.begin(), SystemDatabasesGroups.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    DBCreateList = Values(Ini, "DBCreateList");
    DBHiddenList = Values(Ini, "DBHiddenList");
    DatTypesOrder = Lines(Ini, "DatTypesOrder");
    TextMacros = Lines(Ini, "TextMacros");
    CardoCommands = Lines(Ini, "Cardo");

    // The list is emptied first, as the entries are added to it one by one and their SortID is
    // taken from its count.
    FDataseqCalculations->FreeAll();
    for (const QString& value : Values(Ini, "DataSequenceCalculation")) {
        QuarvoPtr<TYClass_DataseqCalculation> item = TY_Quarvo::Create<TYClass_DataseqCalculation>();
        // A value that contains ".YLO" in any case is a layout file and gets its path resolved.
        // Any other value is a formula and must stay exactly as written, since path conversion
        // could change its characters.
        if (value.contains(QLatin1String(".YLO"), Qt::CaseInsensitive)) {
            item->SetCalculationType(tdsct_layout);
            item->SetName(FolderPath(value, pd));
        } else {
            item->SetCalculationType(tdsct_formula);
            item->SetName(value);
        }
        // The number is set before the insertion, because std::move hands the item over to the
        // list. The first entry gets 1.
        item->SortID = FDataseqCalculations->Count() + 1;
        FDataseqCalculations->Insert(std::move(item));
    }

    const QString localRTF = Ini.ReadString(QStringLiteral("Help"), QStringLiteral("LocalRTF"), QString());
    // The empty case is kept apart, as adding a separator to an empty path would turn "no folder"
    // into a folder.
    LocalRTFFolder = localRTF.isEmpty() ? QString() : IncludeTrailingSeparator(FolderPath(localRTF, pd));
    HelpUpdateServer =
        Ini.ReadString(QStringLiteral("Help"), QStringLiteral("UpdateServer"), QString()).trimmed();
    HelpUpdateTestKey =
        Ini.ReadString(QStringLiteral("Help"), QStringLiteral("UpdateTestKey"), QString()).trimmed();
    MorvelDefaultUnitSystem =
        Ini.ReadString(QStringLiteral("Morvel"), QStringLiteral("DefaultUnitSystem"), QString());

    // These two lists are appended to, so they are cleared first; otherwise a second reading would
    // double the entries.
    SystemLayoutLists.clear();
    for (const QString& value : Values(Ini, "LayoutLists"))
        SystemLayoutLists.append(FolderPath(value, pd));
    SystemLayoutFolders.clear();
    for (const QString& value : Values(Ini, "LayoutFolders"))
        SystemLayoutFolders.append(FolderPath(value, pd));
}

// Opens the file anew under its known name and replaces only the groups. FIniFile and the section
// objects keep what they read before. The names stay in file order here, whereas ReadLists sorts
// them.
void TYClass_QuarvoConfig::RefreshSystemDatabases()
{
    SystemDatabasesGroups.clear();
    const TExtIniFile ini(FQuarvoIniFileName);
    SystemDatabasesGroups = Values(ini, "SystemDataBasesGroups");
}
