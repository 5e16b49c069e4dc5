// The frames of a time range: a time line's time axis, a Stiff chart's range
// (with the record it shows) and the range of a box plot or a histogram.
// They differ only in where the data's first and last time come from and
// which range computes the effective span shown in navy (valid) or red.
#pragma once

#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_YDTimeAxisRange;

class TYFRM_YDTimeAxisRange : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeAxisRange)
public:
    explicit TYFRM_YDTimeAxisRange(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // After the editor has drawn the chart again, its data span may differ.
    void RefreshPropertyFrameData(int Param) override;

    // The point-in-time dialog (the program's by default; tests script it).
    TChartTimeDialog EditTime;

    void StartTypeClick();
    void EndTypeClick();
    void StartRelChange();
    void EndRelChange();
    void StartUnitChange();
    void EndUnitChange();
    void StartRoundClick();
    void EndRoundClick();
    // Entering a date field or clicking its button: the dialog over the field.
    void EditDate(bool End);
    // The labels of the data's and the effective span and the enabling.
    void Refresh();

    TQuarvoPanel *PNStart, *PNEnd;
    TQuarvoLabel *LBStart, *LBStartDate, *LBStartAuto, *LBEnd, *LBEndDate, *LBEndAuto, *LBEndNow;
    TQuarvoRadioButton *RBStartAuto, *RBStartAbs, *RBStartRel;
    TQuarvoRadioButton *RBEndAuto, *RBEndNow, *RBEndAbs, *RBEndRel;
    TQuarvoButtonEdit *EdVon, *EdBis;
    TQuarvoSpinEdit *EDStartRel, *EDEndRel;
    QComboBox *DRStartRel, *DREndRel;
    TQuarvoCheckBox *CBStartR, *CBEndR;

protected:
    TYFRM_YDTimeAxisRange(QWidget* Parent, int ExtraHeight);
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    TYClass_YDTimeAxisRange* Range() const;
    // The data's earliest and latest time and the range that computes the
    // effective span; false (labels emptied) when the data's owner is missing.
    virtual bool DataSpan(double& Earliest, double& Latest, TYClass_YDTimeAxisRange*& Computing) const;
    // After a write: the refresh and the change code.
    void Changed();

    TQuarvoPanel* FFramePanel = nullptr;  // owned by the frame

private:
    bool FInDateDialog = false;
};

class TYFRM_YDStiffTimeRange : public TYFRM_YDTimeAxisRange {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDStiffTimeRange)
public:
    explicit TYFRM_YDStiffTimeRange(QWidget* Parent = nullptr);
    void RecordTypeClick();

    TQuarvoPanel* pan_RecordType;
    TQuarvoLabel* lbl_RecordType;
    TQuarvoRadioButton *rbt_First, *rbt_Last;

protected:
    void FillEdits() override;
    bool DataSpan(double& Earliest, double& Latest, TYClass_YDTimeAxisRange*& Computing) const override;
};

class TYFRM_YDTimeRangeAxisSum : public TYFRM_YDTimeAxisRange {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeRangeAxisSum)
public:
    explicit TYFRM_YDTimeRangeAxisSum(QWidget* Parent = nullptr);

protected:
    bool DataSpan(double& Earliest, double& Latest, TYClass_YDTimeAxisRange*& Computing) const override;
};
