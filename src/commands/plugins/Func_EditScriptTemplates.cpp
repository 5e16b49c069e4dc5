#include "commands/plugins/Func_EditScriptTemplates.h"

#include "commands/plugins/TYClass_CommandScript.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/main/TYOMSY_System.h"

bool TFunc_EditScriptTemplates::PrepareNode()
{
    return dynamic_cast<TYOMSY_System*>(YOMClass()) != nullptr && QuarvoSystemEditMode();
}

void TFunc_EditScriptTemplates::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (TYClass_InterpolationExport::ConfigFileName().isEmpty()) return;
    QuarvoPtr<TYClass_InterpolationExport> templates = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    try {
        templates->InitFromConfig();
    } catch (const EPlatformError& e) {
        // A damaged file is shown and then edited as new; it is replaced
        // only when the user confirms.
        ShowMessageDlg(e.Message(), GetResString(3489), mtError);
        templates = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    }
    TYClass_SurferScriptContainer* container = templates->ScriptContainer();
    const QString title = GetResString(3489);
    const bool confirmed = EditContainer
                               ? EditContainer(container, title)
                               : ShowPropertiesDlg(container, title, nullptr, mapToGlobal(QPoint(0, 0)),
                                                   ewpt_TopLeft, trpop_EffectDesign, 900, 650, 300, nullptr);
    if (!confirmed) return;
    templates->SaveToConfig();
}
