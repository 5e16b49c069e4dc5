// The frames of a time-line series and of its data source: the series'
// name, its kind (which decides the child settings the tree shows) and an
// own time period; where the values come from (an object, its filters or
// samples, or a stored query), which measuring point and which object of a
// multi-object frame, and the parameter formula.
#pragma once

#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicElementar;

std::span<const TGrfBinding> ChartTimeLineSerieBindings();
std::span<const TGrfBinding> ChartTimeLineDataSourceBindings();

class TYFRM_YDTimeLineSerie : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineSerie)
public:
    explicit TYFRM_YDTimeLineSerie(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The point-in-time dialog (tests answer for it).
    TChartTimeDialog EditTime;

    TQuarvoLabel *LBName, *LBStartDate, *LBEndDate;
    QLineEdit* EDName;
    TQuarvoGroupBox *GBType, *GBTimeRange;
    TQuarvoRadioButton *RBData, *RBAgg, *RBFix, *RBRegression, *RBGenerator, *RBCheckedFixedLine;
    TQuarvoCheckBox* CBUseRange;
    TQuarvoButtonEdit *EdVon, *EdBis;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void UseRangeClick();
    void EditDate(bool End);
    void Enable();
};

// The options of the one data-source frame the time line and the charts
// share: whether the measuring-point index and the null switch are offered.
struct TChartDataSourceOptions {
    bool PointIndex = true;
    bool NullToZero = true;
};

class TYFRM_YDTimeLineDataSource : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineDataSource)
public:
    explicit TYFRM_YDTimeLineDataSource(QWidget* Parent = nullptr,
                                        TChartDataSourceOptions Options = TChartDataSourceOptions());
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor and the table chooser (tests answer for them).
    TGrfEditMacro EditMacro;
    TGrfChooseTable ChooseQuery;

    TQuarvoGroupBox *GBx_MstArt, *GBINV, *GBMultiFrame;
    TQuarvoRadioButton *RdB_Location, *RdB_Filters, *RdB_Samples, *RdB_Query;
    QLabel *Leg1, *Leg2, *Leg3, *Leg4, *LegQuery;
    TQuarvoButtonEdit *EDQuery, *Edt_Formula;
    TQuarvoLabel *LBInvIndex, *LBIndex, *Lab_Formula, *LBHint;
    TQuarvoSpinEdit *EdINVIndex, *EDIndex;
    TQuarvoCheckBox* CBNULLNumericToZero;

protected:
    void FillEdits() override;

    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void QueryCommit();
    void QueryButtonClick();
    void FormulaClick();
    void Enable();
    void RefreshHints();

    TChartDataSourceOptions FOptions;
    TYClass_GraphicElementar* FElement = nullptr;  // not owned
};
