// The parameters of bar, pie and Stiff charts (formula and legend), the
// angle parameter of circle and rose charts and of data-sequence series,
// the rose chart's value parameter and value legend, and the coloured
// segments of angle and value parameters with their gradient preview.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <functional>

class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_ColoredSegmentDef;
class TYFRM_Collection;

std::span<const TGrfBinding> ChartValueLegendBindings();
// The preview of the coloured segments: Size wide and high, segment i of
// the definition's gradient colours solid from i x w to (i + 1) x w, w the
// width divided by the count, rounded. The gradient is computed first.
QImage ChartSegmentPreview(TYClass_ColoredSegmentDef& Def, QSize Size);

class TYFRM_SingleChartParam : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SingleChartParam)
public:
    explicit TYFRM_SingleChartParam(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TGrfEditMacro EditMacro;
    void FormulaClick();

    TQuarvoLabel *LBHint, *Lab_Formula, *Lab_ShowName, *lbl_LegendValueDigits;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoGroupBox* grp_Legend;
    QLineEdit* Edt_ShowName;
    TQuarvoCheckBox *cbx_ShowValue, *cbx_ShowPercentValue;
    TQuarvoSpinEdit* txt_LegendValueDigit;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    bool FInDialog = false;
};

// The zero direction and the rotation sense, shared by both angle frames.
class TYFRM_AngleParamBase : public TYFRM_GrfBoundFrame {
    Q_OBJECT
public:
    TYFRM_AngleParamBase(std::span<const TGrfBinding> Bindings, QWidget* Parent);

    TGrfEditMacro EditMacro;

    TQuarvoLabel *LBHint, *Lab_Formula, *LB_DefineZero;
    TQuarvoSpinEdit* ED_ZeroPos;
    TQuarvoGroupBox* Group_Direction;
    TQuarvoRadioButton *RB_Positiv, *RB_Negativ;

protected:
    // The zero and direction controls, at Top of Panel.
    void BuildDirectionControls(QWidget* Panel, int Top);
    bool FInDialog = false;
};

class TYFRM_AngleParam : public TYFRM_AngleParamBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_AngleParam)
public:
    explicit TYFRM_AngleParam(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void FormulaClick();
    void DividerCountChange();

    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoPanel *pan_ShowName, *pan_Rest;
    TQuarvoLabel *Lab_ShowName, *LB_DividerCount;
    QLineEdit* Edt_ShowName;
    TQuarvoSpinEdit* ED_DividerCount;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
};

class TYfrm_DataSeqAngleParam : public TYFRM_AngleParamBase {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_DataSeqAngleParam)
public:
    explicit TYfrm_DataSeqAngleParam(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The string dialog at the formula edit (InputStringDlg; tests script it).
    std::function<bool(QString& Value, const QString& Label, QPoint At)> InputString;

    void ParamButtonClick();
    // The user's typing in the formula edit opens the dialog.
    void FormulaEdited();

    TQuarvoButtonEdit* tbx_Param;
    TQuarvoLabel *lbl_Formula2, *lbl_Formula1;
    QLineEdit* tbx_Formula;

protected:
    void FillEdits() override;
};

class TYFRM_ValueParam : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ValueParam)
public:
    explicit TYFRM_ValueParam(QWidget* Parent = nullptr);

    TGrfEditMacro EditMacro;
    void FormulaClick();

    TQuarvoLabel *LBHint, *Lab_ShowName, *Lab_Formula;
    QLineEdit* Edt_ShowName;
    TQuarvoButtonEdit* Edt_Formula;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    bool FInDialog = false;
};

class TYFRM_ColoredSegmentDef : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ColoredSegmentDef)
public:
    explicit TYFRM_ColoredSegmentDef(QWidget* Parent = nullptr);
    ~TYFRM_ColoredSegmentDef() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void DividerCountChange();
    void DrawPreview();

    TQuarvoPanel *Panel_Top, *Panel_Collection;
    QLabel* Image_Preview;
    TQuarvoLabel* LB_DividerCount;
    TQuarvoSpinEdit* ED_DividerCount;
    TYFRM_Collection* CollectionFrame;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;
};

class TYFRM_Chart_ValueLegend : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Chart_ValueLegend)
public:
    explicit TYFRM_Chart_ValueLegend(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoPanel* j;
    TQuarvoCheckBox* CBDrawLegend;
    TQuarvoLabel *LBS, *LBX, *LBY, *LB_Width, *LB_Height, *LB_Decimals, *LB_Align;
    TQuarvoSpinEdit *ED_X, *ED_Y, *ED_Width, *ED_Height, *ED_Decimals;
    TQuarvoRadioButton *RBtn_Left, *RBtn_Right;
};
