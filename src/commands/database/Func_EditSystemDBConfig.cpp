/*
 * Edits one configuration file through the settings object of the database a tree node refers to.
 * PrepareNode admits nodes that have such a database with settings. ExecuteModalOK finds the file
 * by the name from SystemConfigNameOf, reads it into the settings, shows them, and writes them
 * back when the user confirms in edit mode.
 */
#include "commands/database/Func_EditSystemDBConfig.h"

#include "commands/database/Meth_SystemDatabaseConfigRules.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TYOMSY_System.h"

QString SystemConfigNameOf(const TYClass_Database& Database)
{
    const TYDOBASDatabase* link = Database.YDODatabase();
    // Without a link, the database's own name is used.
    return link ? link->YDODatabaseName() : Database.DatabaseName();
}

TFunc_EditSystemDBConfig::TFunc_EditSystemDBConfig(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_EditSystemDBConfig"));
}

bool TFunc_EditSystemDBConfig::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_DatabaseConfig*>(YOMClass());
    return node && node->FDatabaseRef && node->FDatabaseRef->Settings();
}

void TFunc_EditSystemDBConfig::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto* node = dynamic_cast<TYOMSY_DatabaseConfig*>(YOMClass());
    if (!node || !node->FDatabaseRef) return;
    TYClass_DatabaseSettings* settings = node->FDatabaseRef->Settings();
    const QString file = SystemDatabaseConfigFile(SystemConfigNameOf(*node->FDatabaseRef));
    // No settings or no file name ends the call without a message.
    if (!settings || file.isEmpty()) return;
    try {
        // Loaded into a copy first: a file that cannot be read leaves the
        // settings as they were.
        settings->ReadConfigFileParams(file, false);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    // Read once before the dialog, so that the options it opens with and the decision to save
    // agree.
    const bool editable = QuarvoSystemEditMode();
    TPropertyEditOptions options;
    if (!editable) options |= tprop_ShowDisabled;
    const TYOMRef configs(dynamic_cast<TYOM_Elementar*>(node->ParentQuarvo));
    const bool confirmed = ShowPropertiesDlg(settings, GetResString(7666), nullptr, pos(), ewpt_TopLeft,
                                             options, kDialogWidth, kDialogHeight, kPanelWidth, nullptr);
    // Read-only, the file is never written, whatever the dialog returned.
    if (!confirmed || !editable) return;
    // The file comes first: the refresh reads the configured databases again and must find the new
    // contents.
    SaveSystemDatabaseConfig(*settings, file);
    RefreshSystemDatabases(configs.Get(), YOMDB_Databases);
}
