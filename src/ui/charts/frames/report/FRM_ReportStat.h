// The frames of the statistics and annual statistics reports: the time
// classification, merging of measurement points and the parameter source
// of a statistic, a parameter's detection limit, the missing values; the
// formula, period and months of an annual statistic and its layout.
#pragma once

#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_MeasurementDescription;
class TYClass_ReportStat;

// Each entry of a binding table ties a control, by its object name, to a property number and a
// change code.
std::span<const TGrfBinding> ReportStatBindings();
std::span<const TGrfBinding> ReportYearStatConfigBindings();

class TYFRM_ReportStat : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportStat)
public:
    explicit TYFRM_ReportStat(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The measurement description the programmes come from (the
    // program's unless a test hands its own) and the data-type chooser.
    std::function<const TYClass_MeasurementDescription*()> Description;
    TGrfChooseTable ChooseDataType;
    // Entry 0 of Cbx_Messprogramm. Choosing it stores an empty ParameterSource, not this text.
    const QString AllParamsPlaceHolder;

    TQuarvoGroupBox *Group1, *Group2, *Group3;
    // RB6 switches the parameter source to pms_Manuell, which disables both Cbx_Messprogramm and
    // Edit_DatType.
    TQuarvoRadioButton *RB1, *RB2, *RB3, *rbt_MonthYear, *RB4, *RB5, *RB6, *RB7_Auto;
    // Usable only inside a multi-object frame and while the object's points are merged. Elsewhere
    // it shows off although the stored MergeAllMFrameObjects may be on; the stored value is
    // cleared when the user next picks a merge method.
    TQuarvoCheckBox* CB1;
    TQuarvoLabel *LB1, *LB2, *LB3;
    QLabel* Leg1;
    TQuarvoButtonEdit* Edit_DatType;
    // The placeholder comes first, then the programme names in sorted order. A stored programme
    // that the data type does not have leaves index -1, so nothing is selected.
    QComboBox* Cbx_Messprogramm;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    TYClass_ReportStat* Stat() const;
    void MultiObjectRule(bool Clear);
    void FillProgrammes();
    void DataTypeChanged(const QString& DataType);
    void DataTypeCommit();
    void DataTypeButtonClick();
    void ProgrammeChange();
};

// Takes the place of TYFRM_ReportStat when the report's source is a table such as DATA. It edits
// the same MergeAllMFrameObjects switch of the same object.
class TYFRM_ReportStatLocData : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportStatLocData)
public:
    explicit TYFRM_ReportStatLocData(QWidget* Parent = nullptr);

    TQuarvoGroupBox* GR1;
    TQuarvoCheckBox* CB1;
    TQuarvoLabel* LB1;

protected:
    void FillEdits() override;
};

class TYFRM_ReportStatParam : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportStatParam)
public:
    explicit TYFRM_ReportStatParam(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The parameter chooser (true on OK, the key in and out; tests answer).
    std::function<bool(QString& Key)> ChooseParameter;

    // The button needs a data source on the report; without one it shows message 3729 and
    // ChooseParameter is not called. Of a chosen "Arsen   [WAS:ARS]" only WAS:ARS is stored.
    TQuarvoButtonEdit* EDParam;
    TQuarvoCheckBox* Check_UseDetectionLimitFactor;
    TQuarvoLabel* LB_Factor;
    // Disabled while the parameter's FFldAllowNegative is set. That flag is read on setup, so a
    // later change shows only after another SetupEdits.
    TQuarvoSpinEdit* Edit_DetectionLimitFactor;

protected:
    void FillEdits() override;

private:
    void ParamCommit();
    void ParamButtonClick();
    void StoreParam(const QString& Key);
};

class TYFRM_ReportStatBlankDataOption : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportStatBlankDataOption)
public:
    explicit TYFRM_ReportStatBlankDataOption(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton *RB1, *RB2, *RB3;
    // Enabled only with a time period, a measurement data source and a display other than
    // repStat_DontShow. When disabled it shows unchecked, but the stored BlankStatistikData is
    // kept.
    TQuarvoCheckBox* CB1;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void IntervalRule();
    void IntervalClick();
};

class TYFRM_ReportYearStat : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportYearStat)
public:
    explicit TYFRM_ReportYearStat(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor and the date-range dialog (tests answer for them).
    TGrfEditMacro EditMacro;
    std::function<bool(double& From, double& To, int DefaultField, QPoint At)> EditRange;

    TQuarvoLabel *LBFormula, *LBVon, *LBBis, *LBStart, *LBYearCapt;
    TQuarvoButtonEdit *EDFormula, *EDVon, *EDBis;
    TQuarvoGroupBox* GBRange;
    // RBStartJan is enabled only for a start month other than 1, since a year from January has a
    // single label.
    TQuarvoRadioButton *RBRangeAuto, *RBRangeUser, *RBStartMonth, *RBStartJan;
    TQuarvoSpinEdit* EDStart;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void Enable();
    void FormulaClick();
    void RangeClick(int DefaultField);
};

class TYFRM_ReportYearStatConfig : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportYearStatConfig)
public:
    explicit TYFRM_ReportYearStatConfig(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBDecimals, *LBMin, *LBMax, *LBA, *LBH1, *LBH2, *LBBasicWide;
    // EDBasicWide shows tenths of the stored whole number: 12.5 is stored as 125.
    TQuarvoSpinEdit *EDDecimals, *EDBasicWide;
    QLineEdit *EDMinCaption, *EDMaxCaption, *EDH1, *EDH2;
    // Two views of one boolean: RBMaxMin is checked when SwitchMinMax is true, RBMinMax when it is
    // false.
    TQuarvoRadioButton *RBMinMax, *RBMaxMin;
};
