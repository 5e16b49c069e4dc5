// The system tree's functions for the user's preferences (ident 138: the
// system configuration with the proxy) and for the unit systems (ident 161):
// each edits a copy in the property dialog and saves only on OK.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TY_Quarvo;

class TFunc_EditSystemConfig : public TQuarvoMethodForm {
public:
    bool PrepareNode() override { return true; }
    // A new system configuration, loaded from the file and the user's
    // settings store, shown; on OK written from a copy, so that the object
    // shown keeps its proxy values whatever the write does.
    void ExecuteModalOK(bool& TreeFocus) override;
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TY_Quarvo* Object, const QString& Caption)> EditObject;
};

class TFunc_EditUnitSystems : public TQuarvoMethodForm {
public:
    // With the global unit systems.
    bool PrepareNode() override;
    // A copy of the collection shown; on OK it replaces the collection and
    // the user-defined systems are saved to "ZAVAZEVEDEDIRIDEVA.SYS" of the
    // system library.
    void ExecuteModalOK(bool& TreeFocus) override;
    std::function<bool(TY_Quarvo* Object, const QString& Caption)> EditObject;
};

void RegisterSystemSettingsMethods();
