// The brush-fill dialog: a brush style with its pattern and background
// colours (the dictionary editor's sign of a code), with a preview.
#pragma once

#include "graphics/basic/QuarvoGDI.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

class QPushButton;
class QRadioButton;
class TSignBox;
class TSignPreviewBox;

class TDlgRaster : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgRaster(int SignIndex, TWinColor SignColor, TWinColor BackColor, QWidget* Parent = nullptr);
    void SetControlText() override;
    qint32 GetHelpID() const override { return 3061; }

    int SignIndex = 0;
    TWinColor SignColor = 0;
    TWinColor BackColor = kWinWhite;
    // Set while the dialog itself moves the colour picker.
    bool IFillMod = false;

    void BrushChosen();
    void ColorChosen();
    // The colour picker shows the colour of the side now checked; no colour changes.
    void SideSwitched();
    void SBtnMoreClick();

    TSignBox* SignBox = nullptr;
    TSignBox* SColorBox = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QPushButton* SBtnMore = nullptr;
    TSignPreviewBox* MonBox = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ShowSideColor();
};

// Centred at the point; on OK the three values are written back (true).
bool ShowBrushFillDlg(int& SignIndex, TWinColor& SignColor, TWinColor& BackColor, QPoint Point);
