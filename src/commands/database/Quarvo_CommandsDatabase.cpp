#include "commands/database/Quarvo_CommandsDatabase.h"

#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "data/database/EditConnectionStringDlg.h"
#include "ui/main/TQuarvoMethodHandler.h"

void RegisterQuarvoDatabaseCommands()
{
    // The layer's connection-string editor is this library's dialog.
    InstallQuarvoConnectionStringEditor();
    // The editor's Test opens a temporary connection; none was installed
    // before, so its Test always failed.
    SetQuarvoConnectionTestOpen([](const QString& Connection) {
        TestDatabaseConnection(QStringLiteral("Connection test"), Connection);
    });
    RegisterQuarvoMethodForm(CWT_DBConnectionCreate,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMethDatabaseCreateConnection>(Parent);
                             });
    RegisterQuarvoMethodForm(CWT_DBConnectionDelete,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMethDatabaseDeleteConnection>(Parent);
                             });
}
