#include "commands/system/Quarvo_CommandsSystem.h"

#include "commands/system/Func_OnlineObjectTypeUpdateForce.h"
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_GrainConfigurationImport.h"
#include "commands/system/Meth_OnlineUpdate.h"
#include "commands/system/Meth_QuarvoMethodRestrictionConfig.h"
#include "commands/system/Meth_SendSysData.h"
#include "commands/system/Meth_SystemEditUGLConfig.h"
#include "commands/system/Meth_System_Password.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

template <class Form>
void RegisterForm(TMethodIdent Ident)
{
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
    for (const TSystemLauncherRow& row : SystemLauncherRows())
        RegisterQuarvoMethodForm(row.Ident,
                                 [ident = row.Ident](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                     return CreateSystemLauncher(ident, Parent);
                                 });
}
