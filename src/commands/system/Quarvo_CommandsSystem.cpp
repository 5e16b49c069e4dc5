/*
 * Binds method idents to factories that build the matching window, and lays out the button row
 * shared by the system windows. Registration hands over only lambdas; each one makes a new form
 * when it is called with a parent widget and passes ownership back as a unique_ptr.
 */
#include "commands/system/Quarvo_CommandsSystem.h"

#include "commands/system/Dlg_Sys_ObjectTypeWeb.h"
#include "commands/system/Func_ObjectTypeSystem.h"
#include "commands/system/Func_OnlineObjectTypeUpdateForce.h"
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_GrainConfigurationImport.h"
#include "commands/system/Meth_Loctype_Delete.h"
#include "commands/system/Meth_ObjectTypeUpdatesDB.h"
#include "commands/system/Meth_OnlineUpdate.h"
#include "commands/system/Meth_QuarvoMethodRestrictionConfig.h"
#include "commands/system/Meth_SendSysData.h"
#include "commands/system/Meth_SystemEditUGLConfig.h"
#include "commands/system/Meth_System_Password.h"
#include "commands/system/Meth_loctype_export.h"
#include "commands/system/Meth_loctype_install_update.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Form must derive from TQuarvoMethodForm and have a constructor taking a QWidget*, or the
// instantiation does not compile.
template <class Form>
void RegisterForm(TMethodIdent Ident)
{
    // The return type is spelled out so that the unique_ptr to Form converts to the base type;
    // without it the lambda would return a different type for each Form.
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<Form>(Parent);
    });
}

}  // namespace

void RegisterQuarvoSystemCommands()
{
    RegisterForm<TSysPass>(CWT_SysPass);
    RegisterForm<TMethSystemEditUGLConfig>(CWT_EditUGLConfig);
    RegisterForm<TGrainConfigurationImport>(CWT_GrainConfigurationImport);
    RegisterForm<TMeth_QuarvoMethodRestrictionConfig>(CWT_MethodRestrictionConfig);
    RegisterForm<TMethSendSysData>(CWT_SendSysData);
    RegisterForm<TMethOnlineUpdate>(CWT_OnlineUpdate);
    RegisterForm<TFunc_OnlineObjectTypeUpdateForce>(CWT_OnlineObjectTypeUpdateForce);
    RegisterForm<TLTManager>(CWT_ManagLT);
    RegisterForm<TMeth_ObjectTypeUpdatesDB>(CWT_ObjectTypeUpdatesDB);
    RegisterForm<TLTExport>(CWT_ExportLT);
    RegisterForm<TLTDelete>(CWT_DeleteLT);
    RegisterForm<TLTsDelete>(CWT_DeleteLTs);
    RegisterForm<TFunc_ObjectTypeSystem>(CWT_LTProp);
    RegisterForm<TFunc_EditObjectTypeUnits>(CWT_ObjectTypeUnits);
    // A database that needs a type not installed asks whether to fetch it.
    QuarvoUIHandler().InstallObjectTypeDialog = AskInstallObjectTypeFromWeb;
    // One factory serves every launcher row and passes the ident on to CreateSystemLauncher. The
    // ident is captured by value because the reference to the row ends with the iteration, while
    // the factory can run later.
    for (const TSystemLauncherRow& row : SystemLauncherRows())
        RegisterQuarvoMethodForm(row.Ident,
                                 [ident = row.Ident](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                     return CreateSystemLauncher(ident, Parent);
                                 });
}

// The buttons come back without captions. The layout has no parent yet, so the caller must add it
// to the window or to another layout, which then owns it.
QHBoxLayout* SystemWindowButtonRow(QWidget* Window, QPushButton*& Help, QPushButton*& OK,
                                   QPushButton*& Cancel)
{
    auto* buttons = new QHBoxLayout;
    Help = new QPushButton(Window);
    OK = new QPushButton(Window);
    OK->setDefault(true);
    Cancel = new QPushButton(Window);
    buttons->addWidget(Help);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    return buttons;
}
