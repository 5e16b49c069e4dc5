// A chart series (name and legend), its point labels, the line joining
// its points, its own X and Y
// formulas in XY charts, and the measurement-frequency filter of a
// time-line data source.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QComboBox;
class QLineEdit;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

std::span<const TGrfBinding> ChartLineConnectionBindings();
std::span<const TGrfBinding> ChartMesFrequencyBindings();

class TYFRM_YDChartSerie : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartSerie)
public:
    explicit TYFRM_YDChartSerie(QWidget* Parent = nullptr);

    TQuarvoLabel* LBName;
    QLineEdit* EDName;
    TQuarvoCheckBox* CBLegend;

protected:
    void AfterBindingChange(const TGrfBinding& Binding) override;
};

class TYFRM_YDChartPointLabel : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartPointLabel)
public:
    explicit TYFRM_YDChartPointLabel(QWidget* Parent = nullptr);

    // The macro editor (formula type, centred on the frame; tests script it).
    TGrfEditMacro EditMacro;
    void CreateClick();

    TQuarvoCheckBox* CBDrawLabel;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
};

// The one-field parameter chooser as the frame calls it (object, property,
// caption, the text "name   [key]" in and out); true on OK. Tests answer
// for the modal dialog through it.
using TChartEditParam =
    std::function<bool(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value)>;

class TYFRM_YDChartLineConnection : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartLineConnection)
public:
    explicit TYFRM_YDChartLineConnection(QWidget* Parent = nullptr);

    TChartEditParam EditParam;
    void SortFieldClick();

    TQuarvoCheckBox *CBDrawConnection, *CB_Legend;
    TQuarvoLabel* LBSortField;
    TQuarvoButtonEdit* EDSortField;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void SortFieldChange();
    void Enable();
};

class TYFRM_YDChartXYSeriesParameters : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartXYSeriesParameters)
public:
    explicit TYFRM_YDChartXYSeriesParameters(QWidget* Parent = nullptr);
    ~TYFRM_YDChartXYSeriesParameters() override;

    TGrfEditMacro EditMacro;
    void EditFormula(bool X);

    TQuarvoLabel *LBFormulas, *LBX, *LBY;
    TQuarvoButtonEdit *EDXAxis, *EDYAxis;

protected:
    void FillEdits() override;

private:
    bool FInDialog = false;
};

class TYFRM_YDMesFrequency : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDMesFrequency)
public:
    explicit TYFRM_YDMesFrequency(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void Enable();

    TQuarvoCheckBox* CBCheckFre;
    TQuarvoLabel *LBHint, *LBAnd;
    TQuarvoRadioButton *RBStartG, *RBStartE, *RBStopL, *RBStopE;
    TQuarvoSpinEdit *EDStartValue, *EDStopValue;
    QComboBox *DRStartType, *DRStopType;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
};
