// The popup of the page-parameter frame for a custom paper width and height
// in centimetres.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoLabel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The limits of a custom width or height in centimetres; the check and its
// message (1054) name the same range.
constexpr double kCustomPaperMinCm = 5.0;
constexpr double kCustomPaperMaxCm = 1000.0;

class TGRF_PageSizes : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TGRF_PageSizes(QWidget* Parent = nullptr);

    // X and Y in tenths of a millimetre; FocusField 1 focuses the width.
    void Prepare(qint32 X, qint32 Y, int FocusField);
    // OK: both values within the limits (else message 1054, the popup
    // stays) are taken as round(cm x 100).
    bool TryAccept();
    void Result(qint32& X, qint32& Y) const;
    bool Changed() const { return FX != FOldX || FY != FOldY; }

    TQuarvoSpinEdit* REWidth = nullptr;
    TQuarvoSpinEdit* REHeight = nullptr;
    TQuarvoSpeedButton* BtOK = nullptr;
    TQuarvoSpeedButton* BtCancel = nullptr;

protected:
    void EnterKey() override { TryAccept(); }

private:
    qint32 FX = 0, FY = 0, FOldX = 0, FOldY = 0;
};

// The popup at the screen point; true only after OK with a changed value.
bool ExecutePageSizeDlg(qint32& X, qint32& Y, int FocusField, QPoint TopLeft);
