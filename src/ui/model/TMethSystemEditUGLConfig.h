// The command "Edit configuration" of the system tree (ident 68): a loaded
// ground-description configuration edited in the property dialog with its
// class edit panel, while the system may be edited, and written back to its
// ".UGL" file of the system library when the dialog is confirmed.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_UGL_Conf;

class TMethSystemEditUGLConfig : public TQuarvoMethodForm {
public:
    // Only on the system node, in system edit mode, with a configuration loaded.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The configuration to edit: the only one loaded, else the one chosen
    // from the list of descriptors; null when none is chosen.
    TYClass_UGL_Conf* ChooseConfiguration() const;
    // The configuration's file in the system library; empty for a descriptor
    // that is no plain file name.
    static QString ConfigurationFileName(const QString& Folder, const QString& Descriptor);
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TYClass_UGL_Conf* Conf, const QString& Caption)> EditConfig;
};

void RegisterUGLConfigMethod();
void UnregisterUGLConfigMethod();
