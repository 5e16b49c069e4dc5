// The command that edits "plugins.cfg" (ident 171) from the plug-in node of
// the system tree: a copy of the container in the property dialog, written
// back only when the dialog ends with OK and the system may be edited;
// without that right the dialog only shows the configuration.
#pragma once

#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_PluginContainer;

class TFunc_EditPluginConfig : public TQuarvoMethodForm {
public:
    explicit TFunc_EditPluginConfig(QWidget* Parent = nullptr) : TQuarvoMethodForm(Parent) {}
    // Only the plug-in node of the system tree.
    bool CheckMethodNode();
    bool PrepareNode() override { return CheckMethodNode(); }
    void ExecuteModalOK(bool& TreeFocus) override;

    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    static inline std::function<bool(TYClass_PluginContainer* Container, const QString& Title,
                                     TPropertyEditOptions Options)>
        EditContainer;
};
