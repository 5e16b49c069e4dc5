// The frames of a time line's axes: the time axis (title, top boundary),
// a value axis (drawing switches, title), the time scale (divisions, help
// ticks, logarithmic, mirrored) and the time labels (absolute dates or time
// since the start). A logarithmic time scale needs relative labels: checking
// it over absolute labels asks first.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include <functional>

class QComboBox;
class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ChartTimeLineAxisBindings();
std::span<const TGrfBinding> ChartTimeLineYAxisBindings();
std::span<const TGrfBinding> ChartTimeAxisScaleBindings();
std::span<const TGrfBinding> ChartTimeAxisTextBindings();

class TYFRM_YDTimeLineAxis : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineAxis)
public:
    explicit TYFRM_YDTimeLineAxis(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LBTitle;
    QLineEdit* EdTitle;
    TQuarvoCheckBox* CBDrawUpperAxis;
};

class TYFRM_YDTimeLineYAxis : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineYAxis)
public:
    explicit TYFRM_YDTimeLineYAxis(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox *CBDrawAxis, *CBDrawTicks;
    TQuarvoLabel* LBTitle;
    QLineEdit* EdTitle;
};

class TYFRM_YDTimeAxisScale : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeAxisScale)
public:
    explicit TYFRM_YDTimeAxisScale(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The question before labels turn relative: true for Yes (the
    // program's question box by default; tests script it).
    std::function<bool()> AskRelativeLabels;

    void CBLogClick();

    TQuarvoLabel *LBMain, *LBHelp;
    TQuarvoSpinEdit *EdMain, *EdHelp;
    TQuarvoCheckBox *CBLog, *CBSpiegel;

protected:
    void FillEdits() override;
};

class TYFRM_YDTimeAxisText : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeAxisText)
public:
    explicit TYFRM_YDTimeAxisText(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void ModeClick();
    void Enable();

    TQuarvoCheckBox *CBDoDraw, *CBDoDrawStartEnd;
    TQuarvoRadioButton *RBModeAbs, *RBModeRel;
    TQuarvoLabel *LBFormat, *LBC, *LBKomma;
    QLineEdit* EDFormat;
    QComboBox* DRRel;
    TQuarvoSpinEdit* EdKomma;

protected:
    void FillEdits() override;
};
