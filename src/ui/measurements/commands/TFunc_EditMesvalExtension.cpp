/*
 * Edits the value-extension catalogue through a root copy. The dialog, or the EditCatalogue
 * function when one is assigned, changes only that copy; confirming assigns it back to the shared
 * catalogue and saves it, while cancelling drops it.
 */
#include "ui/measurements/commands/TFunc_EditMesvalExtension.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

bool TFunc_EditMesvalExtension::PrepareNode()
{
    // Only the type of the node counts here; the catalogue is not loaded until the command runs.
    return dynamic_cast<TYOMSY_DataTypes*>(YOMClass()) != nullptr;
}

void TFunc_EditMesvalExtension::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // A catalogue that cannot be read is reported here (the error passes up
    // to the application's handler), unlike in the frame.
    TYClass_MesValueExtensions* catalogue =
        NeedQuarvoMesValueExtensions(config ? config->ConfigSystem()->SyslibFolder() : QString(), false);
    if (!catalogue) return;
    QuarvoPtr<TY_Quarvo> copy = catalogue->CreateRootClassCopy();
    const QString caption = GetResString(7887);
    const bool confirmed =
        EditCatalogue ? EditCatalogue(copy.get(), caption)
                      : ShowPropertiesDlg(copy.get(), caption, nullptr, mapToGlobal(QPoint(0, 0)),
                                          ewpt_TopLeft, TPropertyEditOptions(0), -1, -1, 250, nullptr);
    if (!confirmed) return;
    // The catalogue object stays the same and only takes over the copy's content. This must
    // precede the save, which writes the catalogue and not the copy.
    catalogue->AssignClass(copy.get());
    catalogue->SaveStandard();
}

void RegisterQuarvoMesvalExtensionCommand()
{
    RegisterQuarvoMethodForm(CWT_MesvalExtension, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditMesvalExtension>();
    });
}

void UnregisterQuarvoMesvalExtensionCommand()
{
    RegisterQuarvoMethodForm(CWT_MesvalExtension, nullptr);
}
