// The command that edits the program-wide catalogue of the methods,
// matrixes and laboratories the value-extension frame offers (ident 129),
// from the system's data-type node: a copy in the property dialog, written
// to "MESVALEXT.SYS" only when the dialog is confirmed.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TY_Quarvo;

class TFunc_EditMesvalExtension : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TY_Quarvo* Copy, const QString& Caption)> EditCatalogue;
};

void RegisterQuarvoMesvalExtensionCommand();
void UnregisterQuarvoMesvalExtensionCommand();
