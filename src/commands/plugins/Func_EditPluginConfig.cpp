#include "commands/plugins/Func_EditPluginConfig.h"

#include "commands/plugins/TYClass_PluginContainer.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/main/TYOMSY_System.h"

bool TFunc_EditPluginConfig::CheckMethodNode()
{
    return dynamic_cast<TYOMSY_PluginConfig*>(YOMClass()) != nullptr;
}

void TFunc_EditPluginConfig::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    QuarvoPtr<TYClass_PluginContainer> container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    try {
        container->InitFromConfig();
    } catch (const EPlatformError& e) {
        // A damaged file is shown and then edited as an empty list; it is
        // replaced only when the user confirms.
        ShowMessageDlg(e.Message(), GetResString(10365), mtError);
        container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const bool edit = config && config->ConfigSystem()->SystemEdit();
    TPropertyEditOptions options = trpop_EffectDesign;
    if (edit) {
        setWindowTitle(GetResString(5853));
    } else {
        setWindowTitle(GetResString(10379) + QLatin1Char(':'));
        options |= tprop_ShowDisabled;
    }
    auto copy = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    copy->AssignClass(container.get());
    const QString title = GetResString(10365);
    const bool confirmed = EditContainer
                               ? EditContainer(copy.get(), title, options)
                               : ShowPropertiesDlg(copy.get(), title, nullptr, mapToGlobal(QPoint(0, 0)),
                                                   ewpt_TopLeft, options, 1050, 700, 300, nullptr);
    if (!confirmed || !edit) return;
    container->AssignClass(copy.get());
    container->SaveToConfig();
    ShowMessageDlg(GetResString(2669), GetResString(3189), mtInformation);
}
