// The frame of one source link of a regression, a function generator or a
// limit line: the source series, how its values are matched in time to the
// master series (shift, averaging window, search direction and extension),
// the curve fitted to them, and under a generator the link's coefficient.
// A master source shows only the series choice.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

class QComboBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ChartTimeLineSourceLinkBindings();

// Whether choosing the source series of Link recomputes the chart: only in
// a list of source links that holds more than one link (the only link of a
// list and a master source just name the series).
bool SourceLinkNameRecomputes(const TY_Quarvo& Link);

class TYFRM_TimeLineSourceLink : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TimeLineSourceLink)
public:
    explicit TYFRM_TimeLineSourceLink(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoPanel *panel_Top, *Panel_Main, *Panel_Fitting;
    TQuarvoLabel *LBSourceSerie, *LBTimeRange, *LBTimeSlot, *LBTimeSlotExtended, *LB_Coefficient,
        *LB_Polynomgrad, *LB_MaxPolynomGrad;
    QComboBox *CBDropDownList_SourceSerie, *CBDropDownList_TimeRange, *CBDropDownList_TimeSlotRange,
        *CBDropDownList_TimeSlotDirection, *CBDropDownList_TimeSlotExtendedRange, *CBDropDownList_Fitting;
    TQuarvoSpinEdit *TimeShiftValue, *TimeSlotValue, *TimeSlotExtendedValue, *Edit_MultiLinRegrCoeff,
        *PolynomGrad, *MaxPolynomGrad;
    TQuarvoGroupBox* Group_Fitting;
    TQuarvoRadioButton *RB_AutoFit, *RB_UserFit;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void SourceChange();
    void Layout();
};
