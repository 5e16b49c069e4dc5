// The command that edits the script templates of the interpolation export
// ("InterpolationTemplates.set") from the system node while the system may
// be edited: the script container in the property dialog, written back
// only when the dialog ends with OK.
#pragma once

#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_SurferScriptContainer;

class TFunc_EditScriptTemplates : public TQuarvoMethodForm {
public:
    explicit TFunc_EditScriptTemplates(QWidget* Parent = nullptr) : TQuarvoMethodForm(Parent) {}
    // Only the system node, and only in system edit mode.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    static inline std::function<bool(TYClass_SurferScriptContainer* Container, const QString& Title)>
        EditContainer;
};
