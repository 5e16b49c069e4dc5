// The parameter of a chart axis, triangle edge, box or histogram (formula,
// label, draw sides), a box-plot parameter's whisker width, the X axis of
// an XY chart (record categories and their label angle), the X axis of a
// Stiff chart (the left and right labels) and the axes of histograms and
// box plots (interval settings and labels).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QtGlobal>

#include <functional>

class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_YDChartParameter;

// The chart parameter a parameter frame edits: an axis's (circle axes
// too), a histogram's, the first of a box plot's, else the object itself
// when it is one; null for anything else.
TYClass_YDChartParameter* ChartParameterOf(TY_Quarvo* Edited);
// The parameter below an axis object (histogram and box-plot axes).
TYClass_YDChartParameter* AxisChartParameterOf(TY_Quarvo* AxisObject);
// A whisker width as stored: 0 to 100 per cent of the box.
qint32 ChartWhiskerWidth(qint64 Typed);

class TYfrm_ChartParameterOptions_Boxplot : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_ChartParameterOptions_Boxplot)
public:
    explicit TYfrm_ChartParameterOptions_Boxplot(QWidget* Parent = nullptr);
    ~TYfrm_ChartParameterOptions_Boxplot() override;

    void WhiskerWidthChange();

    TQuarvoLabel *lbl_Label, *lbl_Percent;
    QLineEdit* tbx_WhiskerWidth;

protected:
    void FillEdits() override;
};

// The controls the chart-parameter frames share: formula, label and sides.
class TYFRM_ChartParameterBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_ChartParameterBase(QWidget* Parent = nullptr);
    ~TYFRM_ChartParameterBase() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor (formula type, centred on the frame; tests script it).
    TGrfEditMacro EditMacro;
    TYClass_YDChartParameter* Parameter() const;

    void FormulaClick();
    void ShowNameChange();
    void DrawClick(bool LeftBottom);

    TQuarvoLabel *LBHint, *Lab_Formula, *Lab_ShowName, *LBDraw;
    TQuarvoButtonEdit* Edt_Formula;
    QLineEdit* Edt_ShowName;
    TQuarvoCheckBox *CBLB, *CBRT;
    TQuarvoPanel *pan_ShowName, *PNDraw;

protected:
    // Builds the shared controls on Panel; the panels below start at Top.
    void BuildParameterControls(QWidget* Panel);
    void FillEdits() override;
    // Opens the macro editor for the parameter's property Ident; true on OK
    // with the result in Text. The focus goes back to the tree either way.
    bool EditParameterMacro(quint8 Ident, const QString& Caption, QString& Text);

private:
    bool FInDialog = false;
};

class TYFRM_YDChartParameter : public TYFRM_ChartParameterBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartParameter)
public:
    explicit TYFRM_YDChartParameter(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoPanel* pan_BoxplotOptions;
    TYfrm_ChartParameterOptions_Boxplot* BoxplotoptionsFrame;

protected:
    void FillEdits() override;
};

class TYFRM_YDXYChartXAxisParameter : public TYFRM_ChartParameterBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDXYChartXAxisParameter)
public:
    explicit TYFRM_YDXYChartXAxisParameter(QWidget* Parent = nullptr);

    void KatClick();
    void KatLabelClick();
    void DistanceClick();
    void AngleChange();
    void Enable();

    TQuarvoPanel* PNKat;
    TQuarvoCheckBox* CBKat;
    TQuarvoLabel *LBKatLabel, *LBDistance, *LBAngle;
    TQuarvoButtonEdit *EDKatLabel, *EDDistance;
    TQuarvoSpinEdit* EdAngle;

protected:
    void FillEdits() override;
};

class TYFRM_YDStiffChartXAxisParameter : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDStiffChartXAxisParameter)
public:
    explicit TYFRM_YDStiffChartXAxisParameter(QWidget* Parent = nullptr);
    ~TYFRM_YDStiffChartXAxisParameter() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_YDChartParameter* Parameter() const;

    TQuarvoLabel *lbl_Left, *lbl_Right, *LBDraw;
    QLineEdit *tbx_Left, *tbx_Right;
    TQuarvoPanel* PNDraw;
    TQuarvoCheckBox *CBLB, *CBRT;

protected:
    void FillEdits() override;
};

class TYfrm_XAxisHistogram : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_XAxisHistogram)
public:
    explicit TYfrm_XAxisHistogram(QWidget* Parent = nullptr);
    ~TYfrm_XAxisHistogram() override;

    // The number dialog at the width edit (InputNumberDlgAtControl; tests
    // script it).
    std::function<bool(double& Value, const QString& Caption, QWidget* At)> InputNumber;

    void IntervalAutoClick();
    void IntervalTypeClick();
    void EditIntervalWidth();
    void IntervalCountChange();
    void SigDecimalsChange();
    void LabelChange();
    void DecimalsChange();
    void Enable();

    TQuarvoGroupBox *grp_Intervall, *grp_IntervalManual, *grp_DisplaySettings;
    TQuarvoCheckBox* cbx_IntervalAuto;
    TQuarvoRadioButton *rbt_IntervalWidth, *rbt_IntervalCount;
    QLineEdit *tbx_IntervalWidth, *tbx_Label;
    TQuarvoSpinEdit *tbx_IntervalCount, *tbx_SigDecimals, *tbx_Decimals;
    TQuarvoLabel *lbl_SigDecimals, *lbl_Label, *lbl_Decimals;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FInDialog = false;
};

// The label of a histogram's count axis or a box plot's axes.
class TYFRM_ChartAxisLabelBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_ChartAxisLabelBase(QWidget* Parent = nullptr);
    ~TYFRM_ChartAxisLabelBase() override;

    TQuarvoLabel* lbl_Label;
    QLineEdit* tbx_Label;

protected:
    void FillEdits() override;
};

class TYfrm_YAxisHistogram : public TYFRM_ChartAxisLabelBase {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_YAxisHistogram)
public:
    using TYFRM_ChartAxisLabelBase::TYFRM_ChartAxisLabelBase;
};

class TYfrm_XAxisBoxplot : public TYFRM_ChartAxisLabelBase {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_XAxisBoxplot)
public:
    using TYFRM_ChartAxisLabelBase::TYFRM_ChartAxisLabelBase;
};

class TYfrm_YAxisBoxplot : public TYFRM_ChartAxisLabelBase {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_YAxisBoxplot)
public:
    using TYFRM_ChartAxisLabelBase::TYFRM_ChartAxisLabelBase;
};
