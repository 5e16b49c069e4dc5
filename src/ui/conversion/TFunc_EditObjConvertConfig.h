// The command that edits an object type's own conversion file (ident 146)
// from the object-type node of the system tree, while the system may be
// edited: "<descriptor>.CNV" of the configuration folder in the property
// dialog, written only when the dialog is confirmed.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_ObjectConvertConfig;

class TFunc_EditObjConvertConfig : public TQuarvoMethodForm {
public:
    // Only on an object-type node, and only in system edit mode.
    bool PrepareNode() override;
    // A file that cannot be loaded raises with 6100 added and stays as it is.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The conversion file of the node's object type.
    QString ConversionFileName() const;
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TYClass_ObjectConvertConfig* Config, const QString& Caption)> EditConfig;
};

// The frames of the conversion editors joined to the frame registry's lists,
// and the window of method 146.
void RegisterQuarvoConversionEditors();
void UnregisterQuarvoConversionEditors();
