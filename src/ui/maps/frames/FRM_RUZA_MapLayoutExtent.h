// The frame of a map layout's extent: which part of the map the picture
// element shows (automatic, a user rectangle, or a user centre given by
// coordinates or read from the object's data through macros), at which scale
// 1:n within the largest drawable size of 10 m, whether the scale is kept,
// and the rounding of the corner values.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class TADC_RUZAMapInfo;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TYClass_DrawVarPicture;
class TYClass_RUZA_MapLayoutExtent;

class TYFRM_RUZA_MapLayoutExtent : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapLayoutExtent)
public:
    explicit TYFRM_RUZA_MapLayoutExtent(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // False while a macro edit holds a number that names no known system.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TYClass_RUZA_MapLayoutExtent* Extent() const;
    // The picture element above the extent and its map information (none
    // outside a picture, or while the picture shows no map).
    TYClass_DrawVarPicture* ParentPic() const { return FParentPic; }
    TADC_RUZAMapInfo* RUZAMapInfo() const;

    // Entering the scale: the number dialog at the edit, then ApplyScale.
    void ScaleEntry();
    // Applies 1:Value as the scale entry does after its dialog: through the
    // centre in centred mode, else refused (message 4083) when the map would
    // be wider or higher than 10 m. Whether the scale was taken.
    bool ApplyScale(double Value);
    // The macro dialog for the property (14, 15 or 16) of the edit.
    void MacroEntry(TQuarvoButtonEdit* Edit, quint8 PropID);

    TQuarvoLabel* LBScale;
    TQuarvoLabel* LB1;
    QLineEdit* REScale;
    QCheckBox* CBKeep;
    TQuarvoLabel* LBFrame;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    TQuarvoPanel* PNAutoExtend;
    TQuarvoLabel* LBVXMin;
    TQuarvoLabel* LBVYMin;
    TQuarvoLabel* LBVXMax;
    TQuarvoLabel* LBVYMax;
    QCheckBox* CBR1;
    QDoubleSpinBox* EDR1;
    TQuarvoPanel* PNUserExtend;
    QDoubleSpinBox* REX1;
    QDoubleSpinBox* REY1;
    QDoubleSpinBox* REX2;
    QDoubleSpinBox* REY2;
    TQuarvoButton* BTSetMax;
    QCheckBox* CBR;
    QDoubleSpinBox* EDR;
    TQuarvoPanel* PNUserCenter;
    TQuarvoLabel* LBCenter;
    QDoubleSpinBox* REXC;
    QDoubleSpinBox* REYC;
    TQuarvoLabel* LBRead;
    TQuarvoButtonEdit* EDXMacro;
    TQuarvoButtonEdit* EDYMacro;
    TQuarvoButtonEdit* EDEPSGMacro;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Status();
    // Keeps the scale shown when it is kept: the picture's map rectangle
    // again, then the map scaled to it.
    void RescaleFixed();
    void ModeChanged();
    void UserExtentChanged();
    void RoundingChanged(bool On);
    void RoundStepChanged(double Step);
    void MacroChanged(QLineEdit* Edit, quint8 PropID);
    double ShownScale() const;

    TYClass_DrawVarPicture* FParentPic = nullptr;
    bool RefreshPosEvent = false;
    bool FEPSGMacroValid = true;
};
