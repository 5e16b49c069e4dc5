// The settings frames of a time-line regression: the detailed-protocol
// switch, the protocol's folder and contents, the periods whose values are
// left out (a grid over a table of two time stamps), and the t-, F- and
// chi-square tests of the result texts with their computed labels.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include <functional>

class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ChartRegressionTTestBindings();
std::span<const TGrfBinding> ChartRegressionFTestBindings();
std::span<const TGrfBinding> ChartRegressionChiTestBindings();

// The labels of the tests, in the C locale's number form whatever the
// locale: "a = 0.025" for a two-sided tail at 0.05; the per cent of a
// probability, rounded to a whole number ("5%").
QString RegressionTailText(double Significance, bool TwoSided);
QString RegressionPercentText(double Probability);

// The code a protocol option's change posts: the chart is recomputed only
// when a protocol is written; otherwise the change only marks the document.
quint16 RegressionLogChangeCode(const TY_Quarvo& LogOptions);

class TYFRM_YDTimeLineRegression : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDTimeLineRegression)
public:
    explicit TYFRM_YDTimeLineRegression(QWidget* Parent = nullptr);
    TQuarvoCheckBox* CB_WriteLogFile;

protected:
    void FillEdits() override;

private:
    void WriteLogClick();
};

class TYFRM_RegressionLogOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionLogOptions)
public:
    explicit TYFRM_RegressionLogOptions(QWidget* Parent = nullptr);
    ~TYFRM_RegressionLogOptions() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The folder dialog (the folder in and out; true on OK).
    std::function<bool(QString& Folder)> SelectFolder;

    TQuarvoLabel *LB_HelpText, *LB_MissingParams, *LB_MergedParams;
    TQuarvoCheckBox *CB_MissingParam, *CB_MergedParams, *CB_LogInputValues, *CB_KritMessages;
    QLabel* Image_Folder;
    TQuarvoButtonEdit* Edit_DestPath;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void OptionClick(quint8 Ident, bool Value);
    void FolderCommit();
    void FolderButtonClick();
};

class TYFRM_Regression_ExcludeSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Regression_ExcludeSettings)
public:
    explicit TYFRM_Regression_ExcludeSettings(QWidget* Parent = nullptr);
    ~TYFRM_Regression_ExcludeSettings() override;

    // A period's field changed in the grid: the periods are saved.
    void FieldChanged();
    void DeleteClick();
    void AddClick();

    TQuarvoPanel* GridPanel;
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoSpeedButton *SB_Add, *SB_Delete;

protected:
    void FillEdits() override;

private:
    void Save();
};

class TYFRM_RegressionTTestSettings : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionTTestSettings)
public:
    explicit TYFRM_RegressionTTestSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LB_Signifikanz, *LB_Formel, *LB_AlphaT_Plus, *LB_AlphaT_Minus;
    TQuarvoSpinEdit* Spin_Signifikanz;
    TQuarvoRadioButton *RB_OneSided, *RB_TwoSided;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void RefreshTexts();
};

class TYFRM_RegressionFTestSettings : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionFTestSettings)
public:
    explicit TYFRM_RegressionFTestSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LB_Probability, *LB_Formel;
    TQuarvoSpinEdit* Spin_Probability;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void RefreshTexts();
};

class TYFRM_RegressionChiTestSettings : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RegressionChiTestSettings)
public:
    explicit TYFRM_RegressionChiTestSettings(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_BinCount;
    TQuarvoSpinEdit* Spin_BinCount;
};
