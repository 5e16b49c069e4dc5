// The drawing frames of a time-line series: curve, bars and symbols with
// their curve breaks and widths; the stacked columns, areas or bars of
// several series, whose percent types put both value axes on a 0-100 %
// scale and back; and the fixed horizontal line of a "default line".
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

class QComboBox;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYFRM_BasicLineHorz;

std::span<const TGrfBinding> ChartTimeLineGraphicBindings();
std::span<const TGrfBinding> ChartTimeLineStackGraphicBindings();
std::span<const TGrfBinding> ChartTimeLineFixedLineBindings();

// What a change of the stack type does to the value axes, decided from the
// old and the new type before the new one is written: any non-percent type
// (columns, areas or bars) to a percent type keeps a copy of each axis scale
// and puts the axis on the percent scale; a percent type to a non-percent
// one gives the kept copy back (when there is one); anything else leaves
// the axes alone.
enum class TStackAxisAction : quint8 { None, ToPercent, Restore };
TStackAxisAction TimeLineStackAxisAction(quint8 OldType, quint8 NewType);
// Switches the stack graphic to NewType in the order that matters: the
// axis action first (through the chart parameters above, when there are
// any), then the type. False when the type was already NewType.
bool SwitchTimeLineStackType(TY_Quarvo& StackGraphic, quint8 NewType);

class TYFRM_YDTimeLineGraphic : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineGraphic)
public:
    explicit TYFRM_YDTimeLineGraphic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoGroupBox *GBCurve, *GBBar, *GBSymbols, *GBLegend;
    TQuarvoCheckBox *CBDrawCurve, *CBDrawStair, *CBBreakNull, *CBBreakC, *CBDrawToEndOfChart, *CBDrawBar,
        *CBBarBreak, *CBBarComplete, *CBDrawSymbols, *CBSymbolsBreak, *CBLegend;
    TQuarvoLabel *LBBreak, *LBBarWide, *LBBarBreak, *lbl_BarXOffset, *LBSymbolsBreak;
    TQuarvoSpinEdit *EDBreakValue, *EDBarWide, *tbx_BarXOffset;
    QComboBox* DRBreakTime;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
};

class TYFRM_YDTimeLineStackGraphic : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineStackGraphic)
public:
    explicit TYFRM_YDTimeLineStackGraphic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void TypeClick(quint8 NewType);

    TQuarvoGroupBox *GBStack, *GBStackTypes, *GBBar;
    TQuarvoCheckBox *CBDrawStack, *CBStackComplete;
    TQuarvoLabel *lbl_Stack, *lbl_StackTrend, *LBStackWide, *lbl_Bar, *lbl_BarWidth, *lbl_BarSpacing;
    TQuarvoLabel *ImagePercent, *ImageStack, *ImagePercentTrend, *ImageStackTrend, *ImageBar;
    TQuarvoRadioButton *RdB_Percent, *RdB_Stack, *RdB_PercentTrend, *RdB_StackTrend, *rdb_Bar;
    TQuarvoSpinEdit *EDStackWide, *EDBarWidth, *EDBarSpacing;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
};

class TYFRM_YDTimeLineFixedLine : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineFixedLine)
public:
    explicit TYFRM_YDTimeLineFixedLine(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBValue, *LBAxis;
    TQuarvoSpinEdit* VEdit;
    TQuarvoRadioButton *RBLeft, *RBRight;
    TQuarvoCheckBox *CB_Show, *CB_Legend;
    TYFRM_BasicLineHorz* SubFrameLine;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
};
