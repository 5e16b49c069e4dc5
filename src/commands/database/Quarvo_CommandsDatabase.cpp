/*
 * Makes the database commands available to the rest of the program. It first installs two hooks,
 * the connection-string editor and the function that opens a test connection, and then hands over
 * one window factory for each method ident. What is passed on is a factory, not a form: a window
 * comes into being when its factory is called with a parent widget.
 */
#include "commands/database/Quarvo_CommandsDatabase.h"
#include "commands/database/Meth_CompareQuarvoObjects.h"
#include "commands/database/Meth_DBImportQueries.h"
#include "commands/database/Meth_DatabaseAddObjects.h"

#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Func_CallQuarvoProjectConvert.h"
#include "commands/database/Func_EditSystemDBConfig.h"
#include "commands/database/Meth_AddSystemDatabaseConfig.h"
#include "commands/database/Meth_DatabaseActions.h"
#include "commands/database/Meth_DatabaseConfig.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseProperties.h"
#include "commands/database/Meth_DatabaseTestConnection.h"
#include "commands/database/Meth_DeleteConfigFile.h"
#include "commands/database/Meth_ImportSystemDatabaseConfigs.h"
#include "data/database/EditConnectionStringDlg.h"
#include "ui/main/TQuarvoMethodHandler.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// Form must derive from TQuarvoMethodForm, for the pointer conversion on return, and be
// constructible from a QWidget pointer; a class that breaks either rule does not compile.
template <class Form>
void RegisterForm(TMethodIdent Ident)
{
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<Form>(Parent);
    });
}

}  // namespace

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
    // qAddPostRoutine adds an entry on each call, so the static flag keeps a repeated registration
    // from queuing the wait twice. The routine runs from the QCoreApplication destructor.
    std::call_once(waitAtEnd, [] { qAddPostRoutine(WaitForConnectionTests); });
    // From here on the ident is the only link between a command and its window, so a wrong pairing
    // still compiles and opens the wrong form.
    RegisterForm<TMethDatabaseCreateConnection>(CWT_DBConnectionCreate);
    RegisterForm<TMethDatabaseDeleteConnection>(CWT_DBConnectionDelete);
    RegisterForm<TMethDatabaseProperties>(CWT_DBPropertys);
    RegisterForm<TMethDatabaseConfig>(CWT_DatabaseConfig);
    RegisterForm<TMethDatabaseActions>(CWT_DatabaseActions);
    RegisterForm<TFunc_EditSystemDBConfig>(CWT_SystemDatabaseConfig);
    RegisterForm<TMeth_AddSystemDatabaseConfig>(CWT_AddSystemDatabaseConfig);
    RegisterForm<TMeth_ImportSystemDatabaseConfigs>(CWT_ImortSystemDatabaseConfigs);
    RegisterForm<TMeth_DeleteConfigFile>(CWT_DeleteConfigFile);
    RegisterForm<TFunc_CallQuarvoProjectConvert>(CWT_ProjectConvert);
    RegisterForm<TMethDatabaseAddObjects>(CWT_DatabaseAddObjects);
    RegisterForm<TImportQueriesDlg>(CWT_ImportQueries);
    RegisterForm<TMethCompareQuarvoObjects>(CWT_CompareQuarvoObjects);
}
