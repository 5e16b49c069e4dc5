// The frame of one mini layout of a query layer: whether it is drawn, its
// layout file, where the picture sits beside the object (a 3 x 3 grid of
// buttons), its transparency and the overlap allowed between pictures (each
// applied once the slider rests), white removal and the picture's frame.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QButtonGroup;
class QCheckBox;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;
class TQuarvoButtonEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TYClass_RUZA_MiniLayout;

class TYFRM_RUZA_MiniLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MiniLayout)
public:
    explicit TYFRM_RUZA_MiniLayout(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MiniLayout* MiniLayout() const;
    // The open dialog for a layout file; OK takes it into the edit.
    void LayoutFileButtonClick();
    // The edit's name as the layout's file, when it differs from the stored
    // one (letter case ignored) and names a layout; otherwise a message and
    // the old name stays.
    void LayoutFileChanged();

    QCheckBox* CB_Active;
    TQuarvoLabel* LB_LayoutFile;
    TQuarvoButtonEdit* BtnEdit_LayoutFile;
    TQuarvoLabel* LB_Align;
    QButtonGroup* Group_Placement;
    QToolButton* SB_TopLeft;
    QToolButton* SB_TopCenter;
    QToolButton* SB_TopRight;
    QToolButton* SB_CenterLeft;
    QToolButton* SB_CenterCenter;
    QToolButton* SB_CenterRight;
    QToolButton* SB_BottomLeft;
    QToolButton* SB_BottomCenter;
    QToolButton* SB_BottomRight;
    TQuarvoLabel* LB_Transparacy;
    QSlider* TrackBar_Transparacy;
    TQuarvoLabel* LB_Overlapping;
    QSlider* TrackBar_Overlapping;
    QCheckBox* Check_RemoveWhite;
    QCheckBox* Check_DrawBorder;
    TQuarvoGDIComboBox* ColorBox;
    QSpinBox* EdWidthPixel;
    QTimer* Timer_RefreshOverlapping;
    QTimer* Timer_RefreshTransparacy;

protected:
    void FillEdits() override;

private:
    void States();
    QString FShownFile;  // the resolved name the edit showed last
};
