#include "commands/database/Quarvo_CommandsDatabase.h"

#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseTestConnection.h"
#include "data/database/EditConnectionStringDlg.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QCoreApplication>

#include <mutex>

void RegisterQuarvoDatabaseCommands()
{
    // The layer's connection-string editor is this library's dialog.
    InstallQuarvoConnectionStringEditor();
    // The editor's Test opens a temporary connection on a worker thread,
    // as the window's Test does.
    SetQuarvoConnectionTestOpen([](const QString& Connection) {
        return RunConnectionTest(QStringLiteral("Connection test"), Connection);
    });
    // A test broken off with Cancel may still wait for its server when the
    // program ends: the application waits for it before the libraries go.
    static std::once_flag waitAtEnd;
    std::call_once(waitAtEnd, [] { qAddPostRoutine(WaitForConnectionTests); });
    RegisterQuarvoMethodForm(CWT_DBConnectionCreate,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMethDatabaseCreateConnection>(Parent);
                             });
    RegisterQuarvoMethodForm(CWT_DBConnectionDelete,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMethDatabaseDeleteConnection>(Parent);
                             });
}
