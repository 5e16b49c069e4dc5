// The value-axis scale of a chart axis, a circle or Schoeller chart and a
// time line's value axis: an automatic (rounded) or user interval picked in
// the range dialog, the main divisions by step or by number, help ticks,
// decimals, logarithmic and mirrored scales.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QPoint>

#include <functional>

class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TQuarvoButtonEdit;

std::span<const TGrfBinding> ChartAxisScaleBindings();

// The step's limits: 1 to 100 on a logarithmic scale; else at most
// 1,000,000 and at least a hundredth of a user interval (From and To as
// typed), never less than a small positive step, which an automatic
// interval takes.
void ChartAxisStepLimits(bool LogScale, bool UserRange, double From, double To, double& Min, double& Max);
// The smallest positive step: a step of 0 would never reach the end.
constexpr double kChartMinimumStep = 1e-4;
// A user interval on a logarithmic axis: a negative "to" becomes 1 and a
// "from" of at most 0 the decade below "to" (log 0 is no number).
void ChartLogInterval(double& From, double& To);

class TYFRM_YDChartAxisScale : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartAxisScale)
public:
    explicit TYFRM_YDChartAxisScale(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The value-range dialog (EditRangeDlg by default; tests script it).
    std::function<bool(double& From, double& To, bool FocusTo, QPoint At)> EditRange;

    void RangeTypeClick();
    void DivisionClick();
    void CBLogClick();
    void StepChange();
    // Entering a field of the user interval: the dialog below RBUser.
    void EditInterval(bool FocusTo);
    void SetStepLimits();
    void Enable();

    TQuarvoPanel* PNRange;
    TQuarvoLabel *LBRange, *LMin, *LBP, *LBv, *LBb, *LBOder, *LBHelp, *LBKomma;
    TQuarvoRadioButton *RBAuto, *RBUser, *RBMain, *RBAnzahl;
    TQuarvoCheckBox *CBRound, *CBLog, *CBSpiegel, *CBCutDec, *CBUseTh;
    TQuarvoSpinEdit *EDMinPercent, *REEdit, *EdAnzahlMain, *EdHelp, *EdKomma;
    QLineEdit *REUserXV, *REUserXB;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FInRangeDialog = false;
};

// The extended automatic interval of a value axis: a minimum span, and the
// upper and lower limits computed from the data of one series (an absolute
// macro value or the exceedance of the series' maximum or minimum).
class TYFRM_ExtValueAxisRange : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ExtValueAxisRange)
public:
    explicit TYFRM_ExtValueAxisRange(QWidget* Parent = nullptr);

    // The macro editor (the program's, centred on the frame; tests script it).
    TGrfEditMacro EditMacro;

    void UseMinRangeClick();
    void MinRangeChange();
    void RangeDataClick();
    void SerieChange();
    void LimitTypeClick(bool Upper);
    // Entering a macro field or clicking its button.
    void EditLimitMacro(bool Upper);
    void Enable();

    TQuarvoCheckBox *CBUseMinRange, *CBRangeData;
    TQuarvoSpinEdit *REMinRange, *EDSerie;
    TQuarvoLabel *LBSerie, *LBUpper, *LBLower;
    TQuarvoPanel *PNUpper, *PNLower;
    TQuarvoRadioButton *RBUpperAbs, *RBUpperMax, *RBLowerAbs, *RBLowerMax;
    TQuarvoButtonEdit *EDUpperMacro, *EDLowerMacro;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FInMacroDialog = false;
};
