// The quick settings of numeric, axis and time parameters: the axis
// parameters and ranges with the range dialog, the axis divisions, the
// time line's relative start and absolute range, the start elevation of
// multi-object frames and the site plan's scale and start. Each change is
// written at once and posts the code the quick view hands to the graphic.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <span>
#include <vector>

class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The time-axis date dialog of the chart frames (installed by their
// library): true after OK with the chosen date-time. Without one the time
// fields of these frames are read-only.
using TEditTimeAxisDate = std::function<bool(double& DateTime, QPoint At)>;
void SetEditTimeAxisDate(TEditTimeAxisDate Dialog);
const TEditTimeAxisDate& EditTimeAxisDate();
// A date-time field of these frames: read-only, Filter watching it for the
// focus or the double click that opens the dialog.
QLineEdit* QVCDateField(QWidget* Parent, const char* Name, const QRect& Rect, QObject* Filter);

// The time-range items "Minutes" to "Years" by index: 0, 1, 2 and 4 stand
// for themselves, anything else (3, no item) for months; the stored range
// as an item, months for a value the list cannot show.
quint8 QVCTimeRangeOfItem(int Item);
int QVCItemOfTimeRange(int TimeRange);
// Fills a drop-down with "Minutes", "Hours", "Days", "Months", "Years".
void FillQVCTimeRangeItems(TQuarvoComboBox* Box);

// The axis parameter (formula, decimals, user range, axis label) and, with
// WithFormula false, the axis range (user range and decimals only).
class TYFRM_QVC_AxisParamBase : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_AxisParamBase)
public:
    explicit TYFRM_QVC_AxisParamBase(QWidget* Parent = nullptr) : TYFRM_QVC_AxisParamBase(true, Parent) {}
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The range dialog (EditRangeDlg by default; tests replace it).
    std::function<bool(double& From, double& To, bool FocusTo, QPoint At)> EditRange;

    void FormulaEnter();
    void UserRangeClick();
    void RangeClick();
    void DecimalsChange();
    void AxisLabelChange();

    TQuarvoLabel* LBCaption;
    QLineEdit* EDFormula = nullptr;
    TQuarvoLabel* LBDecimals;
    TQuarvoSpinEdit* SEDecimals;
    TQuarvoCheckBox* CBUserRange;
    TQuarvoSpeedButton* SBRange;
    TQuarvoLabel* LBAxisLabel = nullptr;
    QLineEdit* EDAxisLabel = nullptr;

protected:
    TYFRM_QVC_AxisParamBase(bool WithFormula, QWidget* Parent);
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The idents of the bound class: the range class numbers them apart.
    quint8 FUserRangeID = 2, FVonID = 3, FBisID = 4, FDecimalsID = 5;
    bool FWithFormula = true;
};

class TYFRM_QVC_AxisRangeBase : public TYFRM_QVC_AxisParamBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_AxisRangeBase)
public:
    explicit TYFRM_QVC_AxisRangeBase(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
};

class TYFRM_QVC_AxisScale : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_AxisScale)
public:
    explicit TYFRM_QVC_AxisScale(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RadioClick();

    TQuarvoRadioButton *RBStep, *RBMainTick;
    TQuarvoSpinEdit *SEStep, *SEMainTick, *SEHelpTick;
    TQuarvoLabel *LBOr, *LBHelpTick;

protected:
    void FillEdits() override;

private:
    void SetStatus();
};

class TYFRM_QVC_TimeLineStartRelative : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_TimeLineStartRelative)
public:
    explicit TYFRM_QVC_TimeLineStartRelative(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LBCaption;
    TQuarvoSpinEdit* SEStartRelative;
    TQuarvoComboBox* CBType;

protected:
    void FillEdits() override;
};

class TYFRM_QVC_TimeLineAxisRange : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_TimeLineAxisRange)
public:
    explicit TYFRM_QVC_TimeLineAxisRange(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The date of the start (false) or end (true) through the dialog.
    void EditDate(bool End);

    TQuarvoLabel *LBStart, *LBEnd;
    QLineEdit *EDStart, *EDEnd;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_QVC_MFrameStartElevation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_MFrameStartElevation)
public:
    explicit TYFRM_QVC_MFrameStartElevation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The real-value dialog (InputRealDlg by default; tests replace it).
    std::function<bool(double& Value, QPoint At)> InputElevation;
    void ElevationEnter();

    TQuarvoLabel *LBCaption, *LBUnit;
    TQuarvoSpinEdit* SEElevation;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_QVC_SiteplanScale : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_SiteplanScale)
public:
    explicit TYFRM_QVC_SiteplanScale(QWidget* Parent = nullptr);
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBScale, *LBScale1, *LBMinX, *LBMinY;
    TQuarvoSpinEdit *SEScale, *SEMinX, *SEMinY;
    TQuarvoButton* BTReset;

protected:
    void FillEdits() override;
};

// ---- The simple quick-setting frames -------------------------------------------------------------
// Each is a label or two and rows of one spin table: a row names its spin,
// the property ident and type it edits, the spin's limits, whether the
// value is read unclamped, the code posted after a write (0: none) and the
// help sample. The binding table of the document frames (FRM_GraphicConfig)
// has no numeric rows, hence this one.

enum class TQVCSpinType : quint8 { Byte, Word16, Word32, Real };

struct TQVCSpinBinding {
    const char* Control;
    quint8 Ident;
    TQVCSpinType Type;
    double Min, Max, Step;
    int Decimals, MaxLength;
    bool Unclamped;
    quint16 Code;
    double HelpSample;  // NaN: the help view leaves the spin as it is
    QRect Rect;
};

// The value a row stores for a spin value: rounded for the integer types,
// then held within the property type's range (a value read unclamped can
// lie outside the spin's limits, but never wraps round).
double QVCSpinStoredValue(const TQVCSpinBinding& Binding, double Value);

class TYFRM_QVC_SpinFrame : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_QVC_SpinFrame(std::span<const TQVCSpinBinding> Bindings, int Width, int Height, QWidget* Parent);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    std::span<const TQVCSpinBinding> Bindings() const { return FBindings; }
    TQuarvoSpinEdit* BoundSpin(std::size_t Row) const { return FSpins[Row]; }
    TQuarvoPanel* Panel() const { return FPanel; }

protected:
    void FillEdits() override;

private:
    void SpinChanged(std::size_t Row);
    std::span<const TQVCSpinBinding> FBindings;
    std::vector<TQuarvoSpinEdit*> FSpins;
    TQuarvoPanel* FPanel;
};

// Horizontal and vertical scale: "1:" and the denominator.
class TYFRM_QVC_ScaleParamsHorScale : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_ScaleParamsHorScale)
public:
    explicit TYFRM_QVC_ScaleParamsHorScale(QWidget* Parent = nullptr);
};

class TYFRM_QVC_ScaleParamsVerScale : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_ScaleParamsVerScale)
public:
    explicit TYFRM_QVC_ScaleParamsVerScale(QWidget* Parent = nullptr);
};

class TYFRM_QVC_PrintPageStartNumber : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_PrintPageStartNumber)
public:
    explicit TYFRM_QVC_PrintPageStartNumber(QWidget* Parent = nullptr);
};

class TYFRM_QVC_TimeLineTimeAxisScale : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_TimeLineTimeAxisScale)
public:
    explicit TYFRM_QVC_TimeLineTimeAxisScale(QWidget* Parent = nullptr);
};

class TYFRM_QVC_MapRotation : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_MapRotation)
public:
    explicit TYFRM_QVC_MapRotation(QWidget* Parent = nullptr);
};

// X and Y; entering either spin shows the frame as a dialog (unless it
// already is one), which posts 321 after OK.
class TYFRM_QVC_Coordinates : public TYFRM_QVC_SpinFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_Coordinates)
public:
    explicit TYFRM_QVC_Coordinates(QWidget* Parent = nullptr);
    // ExecuteAsDialog(321) by default; tests replace it.
    std::function<bool()> ShowAsDialog;
    void SpinEnter();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
