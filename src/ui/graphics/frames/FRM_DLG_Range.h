// The range dialog: a from and a to value, from below to. The quick-view
// axis settings and the chart axis frames of later libraries use it.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoLabel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// Limits a spin edit to MaxLength typed characters.
void SetSpinMaxLength(TQuarvoSpinEdit* Spin, int MaxLength);

class TFRM_DLG_Range : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_Range(QWidget* Parent = nullptr);

    // Its top-left corner at At; FocusTo: the to field gets the focus first.
    void Prepare(double From, double To, bool FocusTo, QPoint At);
    // Refuses a from value not below the to value (warning 1222, caption
    // 1635) and keeps the dialog open.
    bool TryAccept();
    double From() const { return FFrom; }
    double To() const { return FTo; }
    void accept() override;

    TQuarvoLabel *LBFrom, *LBTo;
    TQuarvoSpinEdit *SEFrom, *SETo;
    TQuarvoSpeedButton *SBOk, *SBCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    // Enter is OK from either field, Escape Cancel.
    void EnterKey() override { accept(); }

private:
    double FFrom = 0;
    double FTo = 0;
    bool FFocusTo = false;
};

// True after OK with both values handed back; unchanged otherwise.
bool EditRangeDlg(double& From, double& To, bool FocusTo, QPoint At);
