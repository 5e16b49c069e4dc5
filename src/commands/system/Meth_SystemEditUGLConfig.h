// The ground-description configuration viewer (ident 68, on the system
// node): one of the loaded configurations, picked in a small list (skipped
// when only one is loaded), shown as a copy in the property dialog. Nothing
// is written back, whatever the dialog returns.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QListWidget;
class QPushButton;

class TMethSystemEditUGLConfig : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethSystemEditUGLConfig(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // Any node unless another method window is open (2570); fills the list.
    bool PrepareNode() override;
    // With one configuration the window is skipped.
    bool ExecuteWithoutShow() override { return FEditSingleConfig; }
    // The selected configuration's copy in the property dialog.
    void ExecuteModalOK(bool& TreeFocus) override;

    bool FEditSingleConfig = false;
    QListWidget* UGLList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
