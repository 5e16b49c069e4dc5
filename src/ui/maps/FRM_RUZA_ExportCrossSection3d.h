// The frames of the cross-section polygon export: which section lines and
// how overlaps are treated, and the 2D/3D coordinate options. They post no
// change code: nothing of the preview depends on them before a run.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TYClass_RUZA_ExportCrossSection3d;
class TYClass_RUZA_ExportOption2D3D;

class TYFRM_RUZA_ExportCrossSection3d : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_ExportCrossSection3d)
public:
    explicit TYFRM_RUZA_ExportCrossSection3d(QWidget* Parent = nullptr);

    QGroupBox* Group_ExportSet;
    QRadioButton* RB_All;
    QRadioButton* RB_Selected;
    QGroupBox* Group_Overlapping;
    QRadioButton* RB_Difference;
    QRadioButton* RB_Keep;
    QCheckBox* Check_IgnoreRasterFilledPoly;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_ExportCrossSection3d* Export() const;
};

class TYFRM_RUZA_ExportOption2D3D : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_ExportOption2D3D)
public:
    explicit TYFRM_RUZA_ExportOption2D3D(QWidget* Parent = nullptr);

    QRadioButton* RB_3D;
    QRadioButton* RB_2D;
    QLabel* LB_X;
    QLabel* LB_Y;
    QComboBox* Cbx_SourceX;
    QComboBox* Cbx_SourceY;
    QDoubleSpinBox* NumEdit_FactorX;
    QDoubleSpinBox* NumEdit_FactorY;
    QLabel* LB_XYZHelpText;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_ExportOption2D3D* Options() const;
};

// Both frames, for the frame registration.
std::span<const TQuarvoFrameClass* const> CrossSectionExportFrameClasses();
