// The hydrochemical charts' frames: an ion's database parameter, the
// Piper chart's ion balance, the Schoeller chart's axis options and
// parameters, a Durov 2020 triangle's reversed scales and its extension.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;

// The database parameter of one ion, as "[WAS:NA]".
class TYFRM_DiagParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DiagParam)
public:
    explicit TYFRM_DiagParam(QWidget* Parent = nullptr);
    ~TYFRM_DiagParam() override;

    // The macro editor (parameter type, centred on the frame; tests script it).
    TGrfEditMacro EditMacro;

    void ParamChange();
    void ParamButtonClick();

    TQuarvoLabel* LB1;
    TQuarvoButtonEdit* EDParam;

protected:
    void FillEdits() override;
};

class TYFRM_YDChartPiper : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartPiper)
public:
    explicit TYFRM_YDChartPiper(QWidget* Parent = nullptr);
    TQuarvoCheckBox* cbx_UseIonBalance;

protected:
    void FillEdits() override;
};

class TYFRM_YDChartSchoeller : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartSchoeller)
public:
    explicit TYFRM_YDChartSchoeller(QWidget* Parent = nullptr);
    ~TYFRM_YDChartSchoeller() override;

    // Writes the flag, rebuilds the X-axis categories, then posts 203.
    void OnAxisClick(bool Start);

    TQuarvoCheckBox *cbx_StartOnAxis, *cbx_EndOnAxis;
    TQuarvoLabel *lbl_XAchse, *lbl_YAchse;
    QLineEdit *tbx_XAchse, *tbx_YAchse;

protected:
    void FillEdits() override;
};

class TYFRM_SchoellerChartParam : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SchoellerChartParam)
public:
    explicit TYFRM_SchoellerChartParam(QWidget* Parent = nullptr);
    ~TYFRM_SchoellerChartParam() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor (formula type, centred on the frame; tests script it).
    TGrfEditMacro EditMacro;

    void FormulaClick();
    void ShowNameChange();

    TQuarvoLabel *LBHint, *Lab_Formula, *Lab_ShowName;
    TQuarvoButtonEdit* Edt_Formula;
    QLineEdit* Edt_ShowName;

protected:
    void FillEdits() override;

private:
    bool FInDialog = false;
};

class TYfrm_YDChartTriangleDurov : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_YDChartTriangleDurov)
public:
    explicit TYfrm_YDChartTriangleDurov(QWidget* Parent = nullptr);
    QLabel* img_RevertAxis;
    TQuarvoCheckBox* cbx_RevertAxis;

protected:
    void FillEdits() override;
};

class TYfrm_YDChartDurovExt : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_YDChartDurovExt)
public:
    explicit TYfrm_YDChartDurovExt(QWidget* Parent = nullptr);
    TQuarvoCheckBox* cbx_UseExt;

protected:
    void FillEdits() override;
};
