// The small pop-up dialog of the depth interval that the scale frame opens
// at its interval edits: "from", "to" and "automatic", OK and Cancel.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TFRM_DLG_ScaleRange : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_ScaleRange(QWidget* Parent = nullptr);

    // The activation: the edits and the box from the fields (with AutoRange
    // "from" 0 and "to" AutoBis), the focus on "to" when DefField is 1.
    void Prepare(double AVon, double ABis, bool AAutoRange, double AAutoBis, quint8 ADefField);
    // OK: the values from the edits; the dialog closes when "automatic" is
    // ticked or from is below to, else the warning and the dialog stays.
    bool TryAccept();
    void Cancel();
    void Result(double& AVon, double& ABis, bool& AAutoRange) const;

    void CBAutoRangeClick();
    // Typing a value unticks "automatic".
    void REChange();

    double Von = 0;
    double Bis = 0;
    bool AutoRange = false;
    double AutoBis = 0;
    quint8 DefField = 0;

    TQuarvoLabel *LBVon, *LBBis;
    TQuarvoSpinEdit *REVon, *REBis;
    TQuarvoCheckBox* CBAutoRange;
    TQuarvoSpeedButton *BtOK, *BtCancel;

protected:
    void EnterKey() override { TryAccept(); }
    void EscapeKey() override { Cancel(); }

private:
    void ShowValues(double AVon, double ABis);
    bool FInSetup = true;
};

// Shows the dialog with its top-left corner at At; true after OK, and then
// the interval and AutoRange are the dialog's.
bool ExecuteScaleRangeDlg(double& Von, double& Bis, bool& AutoRange, QPoint At, quint8 DefField,
                          double AutoBis, QWidget* Parent = nullptr);
