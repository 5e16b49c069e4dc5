/*
 * Checks the conditions for starting an external program and then starts it. PrepareNode accepts
 * only a database node; ExecuteModalOK counts the open windows, builds the program's path with
 * ProjectConverterFileName and looks for the file before it runs it. Either failed check ends with
 * a message and leaves TreeFocus false.
 */
#include "commands/database/Func_CallQuarvoProjectConvert.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Variant.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QFileInfo>

QString ProjectConverterFileName(const QString& ProgramDataFolder, TResourceLanguage Language)
{
    QString folder = ProgramDataFolder;
    // "/opt/q" and "/opt/q/" give the same path. An empty folder becomes "/", so the result then
    // starts at the file system's root.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("ProjectConvert/BIN/QuarvoProjectConvert") +
           (Language == ystr_german ? QStringLiteral("DEU.exe") : QStringLiteral("ENG.exe"));
}

TFunc_CallQuarvoProjectConvert::TFunc_CallQuarvoProjectConvert(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_CallQuarvoProjectConvert"));
}

bool TFunc_CallQuarvoProjectConvert::PrepareNode()
{
    return dynamic_cast<TYOMDB_Database*>(YOMClass()) != nullptr;
}

void TFunc_CallQuarvoProjectConvert::ExecuteModalOK(bool& TreeFocus)
{
    // False up front, so both early returns leave it that way; it turns true after the start call.
    TreeFocus = false;
    // This function's own window counts among the open ones.
    const TQuarvoMethods* keeper = QuarvoMethods();
    const int open = keeper ? keeper->ActiveMethodCount() : int(LiveForms().size());
    if (open >= 2) {
        ShowMessageDlgRes(2570, 7798, mtInformation);
        return;
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder = config ? config->ConfigSystem()->ProgramDataFolder() : QString();
    const QString program = ProjectConverterFileName(folder, CurrentResourceLanguage());
    if (!QFileInfo(program).isFile()) {
        ShowMessageDlgResFmt(4593, {TY_Variant(program)}, mtError, 7798);
        return;
    }
    // The path is the program and nothing else: blanks or ";" in it never
    // split it into a command line.
    RunProcess(program, {}, 1, false);
    TreeFocus = true;
}
