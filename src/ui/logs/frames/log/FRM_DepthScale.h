// The property frames of a depth scale beside a log or in a section: its
// axis (direction, the user range typed in the range dialog, section
// heights, unit and divisions), its graphic and its labels.
#pragma once

#include "graphics/logs/TYClass_DepthScale.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/logs/frames/log/DLG_MeterRange.h"

class QLabel;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYFRM_BasicLineHorz;
class TYFRM_FontBasic;

// Which of the axis frame's controls are enabled.
struct TDepthScaleAxisEnabling {
    bool UserRange = false;  // CBUserRange
    bool Range = false;      // REVon, REBis
    bool Section = false;    // CBSection
    bool Main = false;       // EdMain
    bool Count = false;      // EdAnzahlMain
    bool Start0 = false;     // CBStart0
    bool operator==(const TDepthScaleAxisEnabling&) const = default;
};
TDepthScaleAxisEnabling DepthScaleAxisEnabling(const TYClass_DepthScaleAxis& Axis);

class TYFRM_DepthScaleAxis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DepthScaleAxis)
public:
    explicit TYFRM_DepthScaleAxis(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBDirectionClick();
    void CBAngleClick();
    void CBStart0Click();
    void CBSectionClick();
    void CBUserRangeClick();
    void RBDivisionClick();
    void EdMainChange();
    void EdAnzahlMainChange();
    void EdHelpChange();
    void UnitChange();
    // The range dialog with the focus on "from" (0) or "to" (1); a cancel
    // unticks the user range when ClearOnCancel.
    void RunRangeDialog(quint8 DefField, bool ClearOnCancel);

    TQuarvoPanel *PNBezug, *PNSection, *PNRange, *PNStep;
    QLabel *LBBezug, *LBVon, *LBBis, *lbl_Unit1, *lbl_Unit2, *lbl_Unit3, *lbl_DepthScaleUnit, *LBOder,
        *LBHelp;
    TQuarvoRadioButton *RB1, *RB2, *RB3, *RBMain, *RBAnzahl;
    TQuarvoCheckBox *CBAngle, *CBStart0, *CBSection, *CBUserRange;
    TQuarvoSpinEdit *REVon, *REBis, *EdMain, *EdAnzahlMain, *EdHelp;
    TQuarvoCBDropDownList* ddl_DepthScaleUnit;
    TAskMeterRange AskRange;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_DepthScaleAxis* Axis() const;
    void Enabling();
    void RefreshUnitLabels();
    bool FAsking = false;
};

class TYFRM_DepthScaleGraphic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DepthScaleGraphic)
public:
    explicit TYFRM_DepthScaleGraphic(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBDrawTypeClick();
    void EDRectWidthChange();

    QLabel *LBAxis, *ImSimple, *ImRectangle, *LBL;
    TQuarvoRadioButton *RBSimple, *RBRectangle;
    TQuarvoSpinEdit* EDRectWidth;
    TYFRM_BasicLineHorz* AxisFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_DepthScaleGraphic* Graphic() const;
};

class TYFRM_DepthScaleText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DepthScaleText)
public:
    explicit TYFRM_DepthScaleText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBOrientationClick();
    void EdKommaChange();
    void CBStartValueClick();

    TQuarvoRadioButton *RBRight, *RBLeft;
    QLabel *LBKomma, *LBFont;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBStartValue;
    TYFRM_FontBasic* FontFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_DepthScaleText* Text() const;
};
