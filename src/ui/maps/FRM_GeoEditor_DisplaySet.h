// The frame of one display set of the geometry editor: its colour (a colour
// box of the standard colour table with the custom colour), its size (1 to
// 50) and whether it is shown; each change reports change code 360.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TQuarvoLabel;
class TYClass_GeoEditor_DisplaySet;

class TYFRM_GeoEditor_DisplaySet : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GeoEditor_DisplaySet)
public:
    static constexpr quint16 DisplaySetChange = 360;
    explicit TYFRM_GeoEditor_DisplaySet(QWidget* Parent = nullptr);
    // The help preview: colour item 2, size 2, shown.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The colour box's colour as a colour number (red in the low byte).
    qint32 SelectedColor() const;

protected:
    void FillEdits() override;

private:
    TYClass_GeoEditor_DisplaySet* DisplaySet() const;
    void SelectColor(qint32 Color);
    void Changed();

    TQuarvoLabel* LB_Color;
    QComboBox* ColorBox;
    TQuarvoLabel* LB_Size;
    QSpinBox* Spin_Size;
    QCheckBox* Cbx_Visible;
};
