// The popup of the scale frame for a user-defined page break depth.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoCheckBox;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TFRMDLG_PageWrap : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_PageWrap(QWidget* Parent = nullptr);

    void Prepare(bool Wrap, double Depth);
    // OK: a user-defined break of 0 or less is refused (2603) and the popup
    // stays.
    bool TryAccept();
    void Result(bool& Wrap, double& Depth) const;
    bool Changed() const { return FWrap != FOldWrap || FDepth != FOldDepth; }

    TQuarvoCheckBox* CBWrap = nullptr;
    TQuarvoSpinEdit* REBei = nullptr;
    TQuarvoSpeedButton* BtOK = nullptr;
    TQuarvoSpeedButton* BtCancel = nullptr;

protected:
    void EnterKey() override { TryAccept(); }

private:
    bool FWrap = false, FOldWrap = false;
    double FDepth = 0, FOldDepth = 0;
};

// The popup at the screen point; true only after OK with Wrap or Depth changed.
bool ExecutePageWrapDlg(bool& Wrap, double& Depth, QPoint TopLeft);
