// The quick setting of a time-line chart: its time and value axes, the
// interruption of curves after gaps, symbols, ground level and maximum, and
// the free lines of its series with their values, names and line styles.
// Unlike the other quick settings a change reaches the chart only while
// "Refresh automatically" is checked, or through "Refresh".
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoLabel;
class TQuarvoPageControl;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_Line;
class TYClass_QVC_TimeLine_Wizzard;
class TYFRM_BasicLineHorz;

// A free line of a time-line series as the chart frames hand it over: the
// series' fixed line (value, shown or not, its line) and its name, the
// text of the series' first legend macro.
class IQVCFreeLine {
public:
    virtual ~IQVCFreeLine() = default;
    virtual QString Name() const = 0;
    // Whether the series has legend macros: only then has the line a name
    // to edit and line controls to show.
    virtual bool HasLegendMacros() const = 0;
    virtual void SetName(const QString& Name) = 0;
    virtual double FixedValue() const = 0;
    virtual void SetFixedValue(double Value) = 0;
    virtual bool ShowLine() const = 0;
    virtual void SetShowLine(bool Show) = 0;
    virtual TYClass_Line* Line() const = 0;
};

// The free lines of a wizard's series (GetFreeLines), installed by the
// time-line chart frames; without it the wizard lists no free lines.
using TQVCGetFreeLines =
    std::function<std::vector<std::unique_ptr<IQVCFreeLine>>(TYClass_QVC_TimeLine_Wizzard&)>;
void SetQVCGetFreeLines(TQVCGetFreeLines GetFreeLines);
const TQVCGetFreeLines& QVCGetFreeLines();

class TYFRM_QVC_TimeLine_Wizzard : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_TimeLine_Wizzard)
public:
    explicit TYFRM_QVC_TimeLine_Wizzard(QWidget* Parent = nullptr);
    ~TYFRM_QVC_TimeLine_Wizzard() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void RefreshControls();
    // Posts Code when "Refresh automatically" is checked.
    void Changed(quint16 Code);
    void RefreshClick();
    void AutomaticValuesClick();
    // The start (false) or end (true) time through the time-axis dialog.
    void EditTime(bool End);

    // The free line shown now; none before one is chosen.
    IQVCFreeLine* SelectedFreeLine() const;
    TYClass_Line* CurrentLine() const { return FCurrentLine; }
    bool IsInChangeMode() const { return FIsInChangeMode; }

    TQuarvoPageControl* Pages;
    // Page "General".
    TQuarvoCheckBox* CBControlTimeAxis;
    TQuarvoLabel *LBStart, *LBEnd;
    QLineEdit *EDStart, *EDEnd;
    TQuarvoCheckBox *CBShowSymbols, *CBGroundLevel, *CBMaximum, *CBYAuto;
    TQuarvoLabel *LBFrom, *LBTo, *LBStep;
    TQuarvoSpinEdit *SEFrom, *SETo, *SEStep;
    TQuarvoSpeedButton* SBAutomaticValues;
    TQuarvoCheckBox* CBBreak;
    TQuarvoLabel* LBBreak;
    TQuarvoSpinEdit* SEBreakValue;
    TQuarvoComboBox* CBBreakTime;
    // Page "Free lines".
    QListWidget* LBFreeLines;
    TQuarvoLabel *LBName, *LBValue;
    QLineEdit* EDName;
    TQuarvoSpinEdit* SEValue;
    // The line controls of the line frames, on CurrentLine.
    TYFRM_BasicLineHorz* LineFrame;
    // Bottom panel.
    TQuarvoCheckBox* CBAutoRefresh;
    TQuarvoButton* BTRefresh;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_QVC_TimeLine_Wizzard* Wizard() const;
    void FreeLineChosen();
    void FreeLineChecked(QListWidgetItem* Item);
    std::vector<std::unique_ptr<IQVCFreeLine>> FFreeLines;
    TYClass_Line* FCurrentLine = nullptr;
    bool FIsInChangeMode = false;
};
