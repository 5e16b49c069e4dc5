#include "app/Quarvo_FirstStart.h"

#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoLayouts.h"

#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoCommandLine.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "graphics/basic/QuarvoLibraryShelf.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithSlash(QString Folder)
{
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/'))) Folder += QLatin1Char('/');
    return Folder;
}

// The unit catalogue the build makes, carried by the program (a resource).
const QString CarriedUnitCatalogue = QStringLiteral(":/quarvo/app/QUARVOUNITCONVERSION.SYS");
// The source of the program's own default sign library (a resource).
const QString CarriedDefaultSigns = QStringLiteral(":/quarvo/app/QUARDEF.SGA");
// The source of the program's own default symbol library (a resource).
const QString CarriedDefaultSymbols = QStringLiteral(":/quarvo/app/QUARDEF.SYA");

}  // namespace

QString QuarvoUserDataFolder()
{
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("quarvo/");
}

TQuarvoDataFolder ChooseQuarvoDataFolder(const QUARVO_StartInfo& StartInfo, const QString& ApplicationFolder)
{
    if (!StartInfo.AF_Folder.isEmpty())
        return {WithSlash(QDir::fromNativeSeparators(StartInfo.AF_Folder)), false};
    const QString application = WithSlash(ApplicationFolder);
    if (!application.isEmpty() && QFileInfo(application + QStringLiteral("QUARVO.INI")).isFile())
        return {application, false};
    const QString user = QuarvoUserDataFolder();
    return {user, !QFileInfo::exists(user + QStringLiteral("QUARVO.INI"))};
}

QString QuarvoShippedHelpFolder(const QString& ProgramFolder)
{
#ifdef QUARVO_HELP_FROM_PROGRAM
    const QString relative = QStringLiteral(QUARVO_HELP_FROM_PROGRAM);
#else
    const QString relative = QStringLiteral("HELP");
#endif
    if (ProgramFolder.isEmpty()) return QString();
    const QString folder = QDir::cleanPath(QDir(ProgramFolder).absoluteFilePath(relative));
    return QFileInfo(folder + QStringLiteral("/english.qch")).isFile() ? WithSlash(folder) : QString();
}

QStringList WriteQuarvoFirstStartFolder(const QString& AFolder, const QString& HelpFolder)
{
    const QString folder = WithSlash(AFolder);
    const QString syslib = folder + QStringLiteral("SYSLIB/");
    const QString config = folder + QStringLiteral("CONFIG/");
    if (!QDir().mkpath(syslib) || !QDir().mkpath(config))
        throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + syslib});
    QStringList written;
    auto missing = [&](const QString& Relative) {
        if (QFileInfo::exists(folder + Relative)) return false;
        written << Relative;
        return true;
    };
    // The registries find a library's file in any letter case: a
    // "quardef.sgn" there is the installed library, never to be hidden
    // behind one of the program's own.
    auto libraryMissing = [&](const char* Name, const char* Extension) {
        const QString file =
            QuarvoLibraryFileName(syslib, QString::fromLatin1(Name), QString::fromLatin1(Extension));
        if (QFileInfo::exists(file)) return false;
        written << QStringLiteral("SYSLIB/") + QFileInfo(file).fileName();
        return true;
    };
    if (missing(QStringLiteral("SYSLIB/LTPDEF.SYS"))) {
        // The demo database of the first start needs a type of its own.
        QuarvoPtr<TYClass_ObjectTypeDefinitions> types =
            TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        AddQuarvoDemoObjectType(*types);
        types->SaveQuarvoClassToFile(syslib + QStringLiteral("LTPDEF.SYS"));
    }
    if (missing(QStringLiteral("SYSLIB/DICREG.SYS"))) {
        // The demo's dictionaries come with it: its layers name their codes.
        QuarvoPtr<TYClass_DictionaryRegistration> registration =
            TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        registration->SetSystemFolder(syslib);
        AddQuarvoDemoDictionaries(*registration, syslib);
        registration->SaveDictionaryRegistration(syslib);
    }
    if (missing(QStringLiteral("SYSLIB/MSKREG.SYS"))) {
        // The demo opens on its own forms.
        QuarvoPtr<TYClass_InputMaskRegistration> masks =
            TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
        AddQuarvoDemoMasks(*masks, syslib);
        masks->SaveQuarvoClassToFile(syslib + QStringLiteral("MSKREG.SYS"));
    }
    if (missing(QStringLiteral("SYSLIB/INVDEF.SYS"))) {
        // The demo's measuring points carry water levels.
        QuarvoPtr<TYClass_MeasurementDescription> description =
            TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        AddQuarvoDemoMeasurementTypes(*description);
        description->DESCRIPTION_SaveToFolder(syslib);
    }
    if (libraryMissing(kQuarvoDefaultSignTable, ".SGN")) {
        // The start loads the default sign library and stops without it.
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        signs->CreateFromASCII(ReadSignSourceFile(CarriedDefaultSigns), QStringLiteral("QUARDEF"), line, 0);
        signs->SaveQuarvoClassToFile(syslib + QStringLiteral("QUARDEF.SGN"));
    }
    if (libraryMissing(kQuarvoDefaultSymbolTable, ".SYM")) {
        // The start loads the default symbol library and stops without it.
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        symbols->CreateFromASCII(ReadSignSourceFile(CarriedDefaultSymbols), QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(syslib + QStringLiteral("QUARDEF.SYM"));
    }
    if (missing(QStringLiteral("CONFIG/") + UnitCatalogueFileName)) {
        QuarvoPtr<TYClass_GUnitSystem> catalogue = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
        catalogue->LoadQuarvoClassFromFile(CarriedUnitCatalogue, true);
        catalogue->SaveQuarvoClassToFile(config + UnitCatalogueFileName);
    }
    // The geotechnical configuration of the analyses the program's own
    // kernel computes: no configuration exists anywhere else.
    if (missing(QStringLiteral("CONFIG/") + MorvelConfigFileName))
        BuildQuarvoDefaultMorvelConfig()->SaveQuarvoClassToFile(config + MorvelConfigFileName);
    // The layouts of the quick view: a borehole log the demo's boreholes
    // (and any type with layers) fill, in the layout folder and as a list.
    for (const QString& layout : WriteQuarvoDemoLayouts(folder + QStringLiteral("LAYOUTS/")))
        written << QStringLiteral("LAYOUTS/") + layout;
    // The ini file last: a start that stopped half-way is a first start again.
    // Edits are saved without a question unless the user sets "AutoSave" to
    // 0: the default, so the file does not say it.
    if (missing(QStringLiteral("QUARVO.INI"))) {
        TExtIniFile ini(folder + QStringLiteral("QUARVO.INI"));
        ini.WriteString(QStringLiteral("System"), QStringLiteral("SysPath"), QString());
        ini.WriteString(QStringLiteral("System"), QStringLiteral("UseOnlineUpdate"), QStringLiteral("0"));
        ini.WriteString(QStringLiteral("Database"), QStringLiteral("DefaultDB"), QuarvoDemoDatabaseName);
        ini.WriteString(QStringLiteral("LayoutLists"), QStringLiteral("List1"),
                        QuarvoRootMacro + QStringLiteral("\\LAYOUTS\\") + QuarvoLayoutListFile);
        // Without it the help window says the help is not installed.
        if (!HelpFolder.isEmpty())
            ini.WriteString(QStringLiteral("Help"), QStringLiteral("LocalRTF"), HelpFolder);
    }
    return written;
}
