/*
 * Connects the plug-in host to the rest of the program. One call binds the persistent classes
 * first, then installs the reader of the plug-in configuration, then adds the frame lists and a
 * factory for each command window. Nothing is opened or read here: the windows and containers are
 * created later, when the framework asks for them.
 */
#include "commands/plugins/Quarvo_CommandsPlugins.h"

#include "commands/plugins/FRM_CommandScript.h"
#include "commands/plugins/FRM_PluginConfiguration.h"
#include "commands/plugins/Func_EditPluginConfig.h"
#include "commands/plugins/Func_ExecutePlugin.h"
#include "commands/plugins/Meth_ExecuteExePlugin.h"
#include "commands/plugins/Meth_ExecuteNETPlugin.h"
#include "commands/plugins/Meth_ExecuteWPFPlugin.h"
#include "commands/plugins/THTTP_SystemHelper.h"
#include "commands/plugins/TYClass_CommandScript.h"
#include "commands/plugins/TYClass_PluginContainer.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

// Binds an ident to a factory for Form. The lambda captures nothing, because the window's type is
// fixed by the template argument; each call makes a new window and passes its ownership to the
// caller.
template <class Form>
void RegisterForm(TMethodIdent Ident)
{
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<Form>(Parent);
    });
}

// The framework's reader of the file: each reading works on a container of
// its own, so nothing of a file outlives the reading but the copies.
class TPluginContainerReader : public IQuarvoPluginContainer {
public:
    bool InitFromConfig(const QString& FileName, std::vector<TQuarvoPluginConfiguration>& Configurations,
                        QString& Error) override
    {
        auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        return container->InitFromConfig(FileName, Configurations, Error);
    }
};

}  // namespace

void RegisterQuarvoPluginClasses()
{
    // These classes can also be bound on their own, without reader or windows, as the test fixture
    // of the system-data answers does.
    EnsureQuarvoTableClass<TYClass_PluginNode>();
    EnsureQuarvoTableClass<TYClass_PluginConfiguration>();
    EnsureQuarvoTableClass<TYClass_PluginConfigurations>();
    EnsureQuarvoTableClass<TYClass_PluginContainer>();
    EnsureQuarvoTableClass<TYClass_SystemDataActionResult>();
    EnsureQuarvoTableClass<TYClass_CommandScript>();
    EnsureQuarvoTableClass<TYClass_CommandScripts>();
    EnsureQuarvoTableClass<TYClass_SurferScriptContainer>();
    EnsureQuarvoTableClass<TYClass_InterpolationExport>();
}

void RegisterQuarvoPluginCommands()
{
    RegisterQuarvoPluginClasses();
    // The framework is given the address of the reader, so it has to outlive this function. Being
    // static, it is made on the first call and is the same object on later ones.
    static TPluginContainerReader reader;
    SetQuarvoPluginContainer(&reader);
    AddQuarvoFrameList(PluginFrameClasses());
    AddQuarvoFrameList(ScriptFrameClasses());
    RegisterForm<TFunc_ExecutePlugin>(CWT_ExecutePIFunc);
    RegisterForm<TFunc_EditPluginConfig>(CWT_PluginConfig);
    RegisterForm<TMeth_ExecuteNETPlugin>(CWT_ExecuteNETPlugin);
    RegisterForm<TMeth_ExecuteWPFPlugin>(CWT_ExecuteWPFPlugin);
    RegisterForm<TMeth_ExecuteExePlugin>(CWT_ExecuteExePlugin);
}
