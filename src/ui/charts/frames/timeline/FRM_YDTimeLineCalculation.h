// The frames of how a time-line series' values are computed: its axis and
// a statistic per interval; an aggregation of other series by number; one
// calculated (special) line, whose type list depends on where the line
// sits; and a function generator that takes over a regression's settings.
#pragma once

#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QComboBox;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYFRM_BasicLineHorz;

std::span<const TGrfBinding> ChartTimeLineCalculationBindings();
std::span<const TGrfBinding> ChartTimeLineAggregationBindings();
std::span<const TGrfBinding> ChartTimeLineSpecialBindings();
std::span<const TGrfBinding> ChartTimeLineGeneratorBindings();

// The special-line types in the order the list shows them; "Weighted
// average" and "Object data" only below a time-line series.
QList<quint8> TimeLineSpecialTypes(bool BelowSerie);
// The type whose text is Text; none: the mean line.
quint8 TimeLineSpecialTypeOfText(const QString& Text);
QString TimeLineSpecialTypeText(quint8 Type);

class TYFRM_YDTimeLineCalculation : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineCalculation)
public:
    explicit TYFRM_YDTimeLineCalculation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBAxis, *LBStatType, *LBTime, *LBTimeMode;
    TQuarvoRadioButton *RBLeft, *RBRight, *RBMes, *RBStat, *RBModeStart, *RBModeMiddle;
    QComboBox *DRStat, *DRRel;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
};

class TYFRM_YDTimeLineAggregation : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineAggregation)
public:
    explicit TYFRM_YDTimeLineAggregation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The string dialog at the field (the text in and out; true on OK) and
    // the message of a list that does not parse (tests answer for both).
    std::function<bool(QString& Text)> InputList;
    std::function<void(const QString& Message)> ShowError;

    void EditList();

    TQuarvoLabel *LBList, *LBStatType, *LBTimeMode;
    TQuarvoButtonEdit* EDList;
    QComboBox* DRStat;
    TQuarvoRadioButton *RBModeDate, *RBModeAll;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void RebuildSerie();
};

class TYFRM_YDTimeLineSpecial : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineSpecial)
public:
    explicit TYFRM_YDTimeLineSpecial(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TGrfEditMacro EditMacro;

    TQuarvoLabel *LBType, *LBCalc, *LBL;
    QComboBox* DRType;
    TQuarvoRadioButton *RBShow, *RBFull;
    TQuarvoButtonEdit* EDMacro;
    QLineEdit* EDLT;
    TQuarvoCheckBox *CB_Show, *CB_Legend;
    TYFRM_BasicLineHorz* SubFrameLine;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void TypeChange();
    void MacroClick();
    void Enable();
    void FillTypes();

    bool FBelowSerie = false;
};

class TYFRM_YDTimeLineGenerator : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineGenerator)
public:
    explicit TYFRM_YDTimeLineGenerator(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void AssignClick();

    TQuarvoLabel *LB_HelpText, *LBSourceSerie, *LB_GeneratorFormula, *LB_MasterSource, *LB_x0Coefficient;
    QComboBox *CBDropDownList_SourceSerie, *CBDropDownList_MasterDataSourceSerie;
    TQuarvoButton* Btn_AssignFromRegression;
    TQuarvoSpinEdit* SpinEdit_X0Coefficient;

protected:
    void FillEdits() override;

private:
    void Refresh();
    void MasterChange();
};
