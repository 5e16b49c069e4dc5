// The property frames of the map generators and of the interpolation's
// settings: the interpolation (method, field), the work extent, the kriging
// and the inverse-distance options, clipping (polygon layer) and contour
// lines. A change that alters a generator's sources (polygon layer,
// interpolation field, work extent) posts change code 314, a change of a
// run parameter 315; the host reloads the sources on 314 and re-checks the
// run condition on both.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TYClass_RUZA_Clipping;
class TYClass_RUZA_ContourLine;
class TYClass_RUZA_GeneratorWorkExtent;
class TYClass_RUZA_InterpolIDW;
class TYClass_RUZA_InterpolKriging;
class TYClass_RUZA_Interpolation;

inline constexpr quint16 GeneratorSourcesChange = 314;
inline constexpr quint16 GeneratorParametersChange = 315;

class TYFRM_RUZA_Interpolation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Interpolation)
public:
    explicit TYFRM_RUZA_Interpolation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_InterpolationType;
    TQuarvoCBDropDownList* CB_InterpolationType;
    TQuarvoLabel* LB_InterpolationField;
    QComboBox* CB_InterpolationField;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_Interpolation* Interpolation() const;
};

class TYFRM_RUZA_GeneratorWorkExtent : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_GeneratorWorkExtent)
public:
    explicit TYFRM_RUZA_GeneratorWorkExtent(QWidget* Parent = nullptr);

    TQuarvoLabel* LB_ExtentType;
    QRadioButton* RB_wholeMap;
    QRadioButton* RB_currentView;
    QRadioButton* RB_inputLayerExtent;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_GeneratorWorkExtent* WorkExtent() const;
    void Clicked();
};

class TYFRM_RUZA_InterpolKriging : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_InterpolKriging)
public:
    explicit TYFRM_RUZA_InterpolKriging(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_SemivarianceModel;
    TQuarvoCBDropDownList* CB_SemivarianceModel;
    QLabel* Img_Exponential;
    QLabel* Img_Gaussian;
    QLabel* Img_Spherical;
    QLabel* Img_Circular;
    QLabel* Img_Linear;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_InterpolKriging* Kriging() const;
    void ShowPicture(int Model);
};

class TYFRM_RUZA_InterpolIDW : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_InterpolIDW)
public:
    explicit TYFRM_RUZA_InterpolIDW(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_Exponent;
    QDoubleSpinBox* Edit_Exponent;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_InterpolIDW* IDW() const;
};

class TYFRM_RUZA_Clipping : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Clipping)
public:
    explicit TYFRM_RUZA_Clipping(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_Layer;
    QComboBox* CB_LayerNames;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_Clipping* Clipping() const;
};

class TYFRM_RUZA_ContourLine : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_ContourLine)
public:
    explicit TYFRM_RUZA_ContourLine(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_ContourBase;
    TQuarvoLabel* LB_ContourDistance;
    TQuarvoLabel* LB_Decimals;
    QCheckBox* Cbx_StoreLineValues;
    TQuarvoLabel* LB_FieldName;
    QPushButton* Btn_GetFromGrid;
    QDoubleSpinBox* SpinEdit_ContourBase;
    QDoubleSpinBox* SpinEdit_ContourInterval;
    QSpinBox* SpinEdit_Decimals;
    QLineEdit* Edit_AttributeField;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_ContourLine* ContourLine() const;
    // Base and interval shown with the decimals (the stored values keep
    // their precision).
    void ShowLevels();
};

// The generator frames of this library for the frame registry.
std::span<const TQuarvoFrameClass* const> GeneratorFrameClasses();
