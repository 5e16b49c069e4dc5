// The global configuration: where the program and its data live, and the
// installation's settings from QUARVO.INI. It is created once when the main
// window is created, before any system file is loaded, and lives until
// shutdown.
//
// Folders are local paths that end with "/". Stored settings name folders the
// Windows way ("\" separators, the macro "$%QUARVOROOT$" for the program data
// folder); they are turned into local paths as they are read, and the fixed
// folder and file names ("CONFIG\", "QUARVO.INI", ...) are found on disk in
// whatever case they have there.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/config/TYClass_DataseqCalculation.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class TExtIniFile;

// The folder macro of stored paths.
inline const QString QuarvoRootMacro = QStringLiteral("$%QUARVOROOT$");

// Settings of the import of streets and addresses from a customer's spatial
// data portal.
struct TOvrelSettings {
    QString URL_PradexStreetList;
    QString URL_PradexAdressList;
    QString XTR_XML2DS_Streets;
    QString XTR_DS2XML_Streets;
    QString XTR_XML2DS_Adress;
    QString XTR_DS2XML_Adress;
};

// Map layers (and their sheet-number fields) of three map-sheet series.
struct TWOLTSettings {
    QString GISTK25;
    QString GISDGK5;
    QString GISTK2;
    QString GISTK25Field;
    QString GISDGK5Field;
    QString GISTK2Field;
};

class TYClass_QuarvoConfigSystem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfigSystem, TY_Quarvo)
    void InitRuntime() override;
    void ReadFromQuarvoIni(const TExtIniFile& Ini);

    // The stored folder, else the application folder.
    QString ProgramDataFolder() const;
    QString ApplicationFolder() const { return FApplicationFolder; }
    void SetApplicationFolder(const QString& Value);
    QString SyslibFolder() const { return FSyslibFolder; }
    void SetSyslibFolder(const QString& Value) { FSyslibFolder = Value; }
    bool SystemEdit() const { return FSystemEdit; }
    void SetSystemEdit(bool Value) { FSystemEdit = Value; }
    // The stored form: a verifier of the system password, never the password.
    QString SystemPassword() const { return FSystemPassword; }
    void SetSystemPassword(const QString& Value) { FSystemPassword = Value; }
    bool SystemPasswordOK() const { return FSystemPasswordOK; }
    QString ExecuteFolder() const { return FExecuteFolder; }
    QString SystemLayoutList() const { return FSystemLayoutList; }
    bool ComServerPlugins() const { return FComServerPlugins; }
    bool ChangeUGLGUID() const { return FChangeUGLGUID; }
    bool EditMorvelConfig() const { return FEditMorvelConfig; }
    quint16 LongHelpShortCut() const { return FLongHelpShortCut; }
    bool UseOnlineUpdate() const { return FUseOnlineUpdate; }
    bool UserInterfaceEffects() const { return FUserInterfaceEffects; }
    QString InstallSource() const { return FInstallSource; }
    QString GoogleAPIKey() const { return FGoogleAPIKey; }
    // The most an archive may unpack to, in MiB, and its most unpacked bytes
    // per byte of the archive (the zip helpers' limits).
    qint32 UnzipMaxSizeMB() const { return FUnzipMaxSizeMB; }
    qint32 UnzipMaxRatio() const { return FUnzipMaxRatio; }
    // The most a download may receive, in MiB: a data file, archive or
    // catalogue ("DownloadMaxSizeMB"), and a text or JSON answer
    // ("DownloadTextMaxSizeMB"); the download client's limits.
    qint32 DownloadMaxSizeMB() const { return FDownloadMaxSizeMB; }
    qint32 DownloadTextMaxSizeMB() const { return FDownloadTextMaxSizeMB; }
    bool MxSDCard() const { return FMxSDCard; }
    void SetMxSDCard(bool Value) { FMxSDCard = Value; }

    QString LayoutFolder() const;
    QString QueryDefFolder() const;
    QString SourceFolder() const;
    QString CGMLibFolder() const;
    QString ConfigFolder() const;
    QString PortalFolder() const;
    QString WebSitesFolder() const;
    QString WebTemplatesFolder() const;
    QString SRTMCacheFolder() const;
    QString MxDatabasesFolder() const;
    QString RUZALayoutFolder() const;
    QString UpdateFolder() const;
    QString UpdateDorovuzFolder() const;
    QString DorovuzFolder() const;
    QString ObjectsLstFile() const;
    QString XMLTemplateFile() const;
    QString TMSConfigFile() const;
    QString GrainConfFile() const;
    QString QuarvoGrainConfFile() const;
    QString MorvelConfFile() const;
    QString UsersAndGroupsConfFile() const;
    QString MethodRestrictionConfig() const;
    QString SEP3ConvConf() const;
    QString SurferTemplateFile() const;

    // False for an empty name; else whether it names the system layout list
    // (compared without regard to case, either separator).
    bool FileIsSystemLayoutList(const QString& FileName) const;
    // The system-password dialog calls it after the entered password matched.
    void FreeLookSysObjects();

private:
    friend class TYClass_QuarvoConfig;
    // Always with a trailing separator.
    void SetProgramDataFolder(const QString& Value);
    // The name below the program data folder (or CONFIG), in the case found on disk.
    QString Below(const QString& Folder, const QString& Name) const;

    QString FProgramDataFolder;
    QString FApplicationFolder;
    QString FSyslibFolder;
    bool FSystemEdit = true;
    QString FSystemPassword;
    bool FSystemPasswordOK = false;
    QString FExecuteFolder;
    QString FSystemLayoutList;
    bool FComServerPlugins = false;
    bool FChangeUGLGUID = false;
    bool FEditMorvelConfig = false;
    quint16 FLongHelpShortCut = 112;
    bool FUseOnlineUpdate = false;
    bool FUserInterfaceEffects = true;
    QString FInstallSource;
    QString FGoogleAPIKey;
    qint32 FUnzipMaxSizeMB = 0;  // set in InitRuntime
    qint32 FUnzipMaxRatio = 0;
    qint32 FDownloadMaxSizeMB = 0;  // set in InitRuntime
    qint32 FDownloadTextMaxSizeMB = 0;
    bool FMxSDCard = false;
};

class TYClass_QuarvoConfigDatabase : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfigDatabase, TY_Quarvo)
    void InitRuntime() override;
    void ReadFromQuarvoIni(const TExtIniFile& Ini);

    QString DefaultDatabase() const { return FDefaultDatabase; }
    bool IgnoreDefaultDatabase() const { return FIgnoreDefaultDatabase; }
    void SetIgnoreDefaultDatabase(bool Value) { FIgnoreDefaultDatabase = Value; }
    bool AutoSave() const { return FAutoSave; }
    bool AutoCalcTK25() const { return FAutoCalcTK25; }
    bool AutoCalcTK25SetFalse() const { return FAutoCalcTK25SetFalse; }
    bool CheckLastLayerDepth() const { return FCheckLastLayerDepth; }
    bool UserDatabases() const { return FUserDatabases; }
    bool GeotechnicalProjectDialog() const { return FGeotechnicalProjectDialog; }
    void SetGeotechnicalProjectDialog(bool Value) { FGeotechnicalProjectDialog = Value; }
    bool GroundDescriptionUnitSymbol() const { return FGroundDescriptionUnitSymbol; }
    qint32 QueryMesEditCount() const { return FQueryMesEditCount; }
    bool UseG78() const { return FUseG78; }
    void SetUseG78(bool Value) { FUseG78 = Value; }

private:
    QString FDefaultDatabase;
    bool FIgnoreDefaultDatabase = false;
    bool FAutoSave = true;
    bool FAutoCalcTK25 = false;
    bool FAutoCalcTK25SetFalse = false;
    bool FCheckLastLayerDepth = false;
    bool FUserDatabases = true;
    bool FGeotechnicalProjectDialog = false;
    bool FGroundDescriptionUnitSymbol = false;
    qint32 FQueryMesEditCount = 0;
    bool FUseG78 = true;
};

class TYClass_QuarvoConfigSpecialFunctions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfigSpecialFunctions, TY_Quarvo)
    void InitRuntime() override;
    void ReadFromQuarvoIni(const TExtIniFile& Ini);
    void ReadOvrelSettings(const TExtIniFile& Ini);
    void ReadWoltSettings(const TExtIniFile& Ini);

    QString MELTOGetHoehe() const { return FMELTOGetHoehe; }
    QString MELTOGetGemarkung() const { return FMELTOGetGemarkung; }
    QString ZIRV_ZUV_FireDACConnection() const { return FZIRV_ZUV_FireDACConnection; }
    QString ZIRV_ZUV_Procedure() const { return FZIRV_ZUV_Procedure; }
    bool ConvertSep2Felt() const { return FConvertSep2Felt; }
    bool LaborSolution() const { return FLaborSolution; }
    bool DBSep3Convert() const { return FDBSep3Convert; }
    bool ObjectCompare() const { return FObjectCompare; }
    // The import mode of the customer's archive import: 0 (the default, also
    // for a value out of range), 1 or 2.
    qint32 TIMROImportMode() const { return FTIMROImportMode; }
    const TOvrelSettings& OvrelSettings() const { return FOvrelSettings; }
    const TWOLTSettings& WoltSettings() const { return FWoltSettings; }

private:
    QString FMELTOGetHoehe;
    QString FMELTOGetGemarkung;
    QString FZIRV_ZUV_FireDACConnection;
    QString FZIRV_ZUV_Procedure;
    bool FConvertSep2Felt = false;
    bool FLaborSolution = false;
    bool FDBSep3Convert = false;
    bool FObjectCompare = false;
    qint32 FTIMROImportMode = 0;
    TOvrelSettings FOvrelSettings;
    TWOLTSettings FWoltSettings;
};

class TYClass_QuarvoConfigDictionaryEdit : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfigDictionaryEdit, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;
    void ReadFromQuarvoIni(const TExtIniFile& Ini);

    // The descriptions of the dictionaries the current user may edit.
    const QStringList& Dictionaries() const { return FDictionaries; }
    bool CanEditDictionary(const QString& Desc) const;

private:
    QStringList FDictionaries;
};

class TYClass_QuarvoConfigInputCategories : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfigInputCategories, TY_Quarvo)
    void InitRuntime() override;
    void DoneRuntime() override;
    void ReadFromQuarvoIni(const TExtIniFile& Ini);

    // Lines object-type description=input category.
    const QStringList& Categories() const { return FCategories; }
    // The value of the line named ObjectTypeDesc (without regard to case), or empty.
    QString ObjectTypeInputCategory(const QString& ObjectTypeDesc) const;

private:
    QStringList FCategories;
};

#define TYClass_QuarvoConfig_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_QuarvoConfigSystem, ConfigSystem, "")                                                \
    X(CHILD, 2, TYClass_QuarvoConfigDatabase, ConfigDatabase, "")                                            \
    X(CHILD, 3, TYClass_QuarvoConfigSpecialFunctions, ConfigSpecialFunctions, "")                            \
    X(CHILD, 4, TYClass_QuarvoConfigDictionaryEdit, ConfigDictionaryEdit, "")                                \
    X(CHILD, 5, TYClass_QuarvoConfigInputCategories, ConfigInputCategories, "")

class TYClass_QuarvoConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoConfig)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // Folders from the program file, the given folder, the automation
    // server's registry value or the command line's "-af" folder.
    void InitFolders(const QString& AProgramDataFolder);
    // Opens the ini file anew and reads every section object and list.
    void ReadIniFile();

    QString QuarvoIniFileName() const { return FQuarvoIniFileName; }
    // The folder of the program file itself.
    QString ExecuteFolder() const { return FExecuteFolder; }
    QString SystemConfigFile() const;
    // The names (up to their first ".") of the "*.CON" files in CONFIG, sorted.
    const QStringList& SystemDataBases();

    QStringList SystemDatabasesGroups;
    QStringList DBCreateList;
    QStringList DBHiddenList;
    QStringList DatTypesOrder;
    QStringList TextMacros;
    QStringList CardoCommands;
    QStringList SystemLayoutLists;
    QStringList SystemLayoutFolders;
    // Filled by the main window from the registry.
    QStringList ProjectHistoryList;
    QStringList GraphicHistoryList;
    QStringList LayoutTypesList;
    QString LocalRTFFolder;
    // The address of the help's update server ([Help] "UpdateServer"); empty,
    // the default, asks no server for anything.
    QString HelpUpdateServer;
    // A public key for help packages in the tests' builds ([Help]
    // "UpdateTestKey"); release builds ignore it.
    QString HelpUpdateTestKey;
    QString MorvelDefaultUnitSystem;
    TYClass_DataseqCalculations* DataseqCalculations() const { return FDataseqCalculations.get(); }

    // Reads section "SystemDataBasesGroups" again from a newly opened ini file, unsorted.
    void RefreshSystemDatabases();
    bool AllowProjectCreateInDatabase(const QString& DBName) const;
    bool CanEditDictionary(const QString& Desc) const;
    // Every change is in the file at once; the name is not used.
    void SaveQuarvoIniFile(const QString& AFileName);
    // Writes one value into the ini file at once (raises 1709 when it cannot).
    // The system password never goes into the file in the clear: a value for
    // "SysPassword" of section "System" that is not a verifier is written as
    // its verifier; without an installed protection it raises 2819 and writes
    // nothing.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

private:
    friend TYClass_QuarvoConfig* CreateQuarvoConfig(const QString& AProgramDataFolder);
    void ReadLists(const TExtIniFile& Ini);

    std::unique_ptr<TExtIniFile> FIniFile;
    QString FQuarvoIniFileName;
    QString FExecuteFolder;
    QStringList FSystemDataBases;
    QuarvoPtr<TYClass_DataseqCalculations> FDataseqCalculations;
};

// Creates the global configuration as a root object (freeing one that
// exists): installs the secret protection of the secret helpers when none is
// installed, finds the folders, reads ProgramDataFolder + "QUARVO.INI",
// installs the "$%QUARVOROOT$" macro for the stored paths of all objects and
// normalises the program-wide format settings for the running locale
// (NormaliseQuarvoFormatSettings). The program calls it with an empty folder.
TYClass_QuarvoConfig* CreateQuarvoConfig(const QString& AProgramDataFolder);
// Frees the global configuration, removes the path macro and the secret
// protection it installed.
void FreeQuarvoConfig();
// The program-wide format settings from the locale, with the short date
// format replaced by the ordered format of the locale's order of day, month
// and year ("DD/MM/YYYY", "MM/DD/YYYY", "YYYY/MM/DD"; day, month, year when
// the locale's format does not tell). Once the string table is loaded, the
// month and day names are those of the user-interface language.
void NormaliseQuarvoFormatSettings(const QLocale& Locale);
// The global configuration, or null.
TYClass_QuarvoConfig* QuarvoConfig();

// The macro "$%QUARVOROOT$" (found without regard to case) replaced by the
// program data folder; a text that held the macro comes back as a local path
// ("\" turned into "/", doubled separators made one, so "$%QUARVOROOT$\X" and
// "$%QUARVOROOT$X" both give the folder + "X"). Without a configuration the
// text stays as it is.
QString ExpandRootMacro(const QString& Text);
// Every occurrence of the program data folder with its trailing separator
// replaced by "$%QUARVOROOT$\"; a text that got the macro comes back in the
// stored form with "\" separators. Local file names differ by case, so the
// folder is matched with its case.
QString CollapseRootMacro(const QString& Text);
// The same with a given program data folder (with its trailing separator).
QString ExpandRootMacro(const QString& Text, const QString& ProgramDataFolder);
QString CollapseRootMacro(const QString& Text, const QString& ProgramDataFolder);

// Set by the main window while it is created when the program was started by
// automation; the configuration then takes the program data folder from the
// registry value "COMServer\ApplicationFolder".
bool QuarvoStartedByAutomation();
void SetQuarvoStartedByAutomation(bool Value);
