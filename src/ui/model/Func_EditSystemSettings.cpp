/*
 * Lets the user edit settings in a modal property dialog and stores the result when the dialog
 * reports OK. Both handlers go through ShowDialog, where an assigned callback can take the
 * dialog's place. They differ in what they edit: the configuration is loaded afresh on each run,
 * while the unit systems are copied from the live global collection.
 */
#include "ui/model/Func_EditSystemSettings.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

bool ShowDialog(const std::function<bool(TY_Quarvo*, const QString&)>& Edit, TY_Quarvo* Object,
                const QString& Caption, QPoint At)
{
    // With a callback assigned, At is not used, and the callback's result alone decides whether
    // the caller saves.
    if (Edit) return Edit(Object, Caption);
    return ShowPropertiesDlg(Object, Caption, nullptr, At, ewpt_Center, {}, 800, 560, 260, nullptr);
}

}  // namespace

void TFunc_EditSystemConfig::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    config->LoadFromConfig();
    if (!ShowDialog(EditObject, config.get(), GetResString(1544), pos())) return;
    QuarvoPtr<TY_Quarvo> copy = config->CreateRootClassCopy();
    static_cast<TYClass_SystemConfig*>(copy.get())->SaveToConfig();
}

bool TFunc_EditUnitSystems::PrepareNode()
{
    return QuarvoUnitSystems() && QuarvoUnitSystems()->GetUnitSystems();
}

void TFunc_EditUnitSystems::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // The configuration is checked before the dialog opens because the save below needs its
    // folder.
    if (!holder || !holder->GetUnitSystems() || !config || !config->ConfigSystem()) return;
    // The copy keeps its place below the holder, so that its systems know
    // which of them are predefined.
    QuarvoPtr<TY_Quarvo> copy = holder->GetUnitSystems()->CreateCopy();
    if (!ShowDialog(EditObject, copy.get(), GetResString(8385), pos())) return;
    // Must come before the save, which writes from the holder and not from the copy. The existing
    // collection is filled rather than exchanged, so pointers to it stay valid.
    holder->GetUnitSystems()->AssignClass(copy.get());
    // The name is appended without a separator, so SyslibFolder has to end in one.
    holder->SaveUserUnitSystems(config->ConfigSystem()->SyslibFolder() +
                                QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS"));
}

void RegisterSystemSettingsMethods()
{
    RegisterQuarvoMethodForm(CWT_SystemConfig, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditSystemConfig>();
    });
    RegisterQuarvoMethodForm(CWT_UnitSystemsConfig, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditUnitSystems>();
    });
}
