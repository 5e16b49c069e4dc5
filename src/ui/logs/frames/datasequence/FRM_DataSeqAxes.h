// The property frames of a data-sequence diagram's axes: the depth axis's
// scale, sides and labels, the parameter axis with its labels, and the three
// frames of a value-axis scale (full, range only, further series' own axis),
// which the axis's frame key chooses between.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/FRMDLG_SondUserRange.h"

class QLabel;
class QLineEdit;
class TDataSeqOnEnter;
class TQuarvoCheckBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_Axis;
class TYClass_DepthAxisParams;
class TYClass_DepthAxisText;
class TYClass_ValueAxis;
class TYClass_ValueAxisParams;
class TYClass_ValueAxisText;
class TYFRM_BasicLineHorz;
class TYFRM_BasicTickLineHorz;
class TYFRM_FontBasic;

class TYFRM_DepthAxisParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DepthAxisParams)
public:
    explicit TYFRM_DepthAxisParams(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void REEditChange();
    void EdAnzahlChange();
    void EdHelpChange();

    TQuarvoRadioButton *RBMain, *RBAnzahl;
    TQuarvoSpinEdit *REEdit, *EdAnzahl, *EdHelp;
    QLabel *LBOder, *LBHelp;

protected:
    void FillEdits() override;

private:
    TYClass_DepthAxisParams* Params() const;
    void Enabling();
};

// One side of an axis: its line and its main and minor ticks.
class TYFRM_Axis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Axis)
public:
    explicit TYFRM_Axis(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLabel *LBAxis, *LBMain, *LBHelp;
    TYFRM_BasicLineHorz* SubFrameAxis;
    TYFRM_BasicTickLineHorz *SubFrameMain, *SubFrameHelp;

protected:
    void FillEdits() override;

private:
    TYClass_Axis* Axis() const;
    // The sub-frames change their height when bound: stacked again.
    void Stack();
    TQuarvoPanel* FPanel;
    QWidget *FBevel1, *FBevel2;
};

class TYFRM_DepthAxisText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DepthAxisText)
public:
    explicit TYFRM_DepthAxisText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawTextClick();
    void CBAbsTiefeClick();
    void CBAngleClick();
    void EdKommaChange();

    TQuarvoCheckBox *CBDrawText, *CBAbsTiefe, *CBAngle;
    TQuarvoSpinEdit* EdKomma;
    QLabel *LBKomma, *LBFont;
    TYFRM_FontBasic* SubFrameFont;

protected:
    void FillEdits() override;

private:
    TYClass_DepthAxisText* Text() const;
    // Whether the element applies its inclination itself.
    bool AngleInGraphic() const;
    void Enabling();
};

class TYFRM_ValueAxis : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ValueAxis)
public:
    explicit TYFRM_ValueAxis(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void CBAllowQVClick();

    TQuarvoRadioButton *RB1, *RB2;
    QLabel* LBHint;
    TQuarvoCheckBox* CBAllowQV;

protected:
    void FillEdits() override;

private:
    TYClass_ValueAxis* Axis() const;
};

class TYFRM_ValueAxisText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ValueAxisText)
public:
    explicit TYFRM_ValueAxisText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CheckClick(TQuarvoCheckBox* Box);
    void EdKommaChange();

    TQuarvoCheckBox *CBDrawText, *CBCutDec, *CBExp;
    TQuarvoSpinEdit* EdKomma;
    QLabel *LBKomma, *LBFont;
    TYFRM_FontBasic* SubFrameFont;

protected:
    void FillEdits() override;

private:
    TYClass_ValueAxisText* Text() const;
};

// The controls and behaviour the three value-axis scale frames share; the
// kind decides which controls a frame shows.
class TYFRM_ValueAxisScale : public TY3PropertyFrame {
    Q_OBJECT
public:
    enum TKind { vak_Params, vak_Range, vak_EachSerie };
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TKind Kind() const { return FKind; }

    void RBClick();
    void REEditChange();
    void EdAnzahlMainChange();
    void EdHelpChange();
    void CBUserRangeClick();
    // Entering "from" (or with FocusBis "to"): the range dialog.
    void UserRangeEnter(bool FocusBis);
    void CBAbstandClick();
    void REAbstandChange();
    void CBLogClick();
    void CBSpiegelClick();
    void EdKommaChange();
    void FormatClick(TQuarvoCheckBox* Box);
    void CBDrawClick();
    void EDOffYChange();

    TQuarvoRadioButton *RBMain, *RBAnzahl;
    TQuarvoSpinEdit *REEdit, *EdAnzahlMain, *EdHelp, *REAbstand, *EdKomma, *EDOffY;
    QLabel *LBOder, *LBHelp, *LBRange, *LBv, *LBb, *LBKomma, *LBYOff;
    TQuarvoCheckBox *CBUserRange, *CBAbstand, *CBLog, *CBSpiegel, *CBCutDec, *CBExp, *CBDraw;
    QLineEdit *REUserXV, *REUserXB;
    TQuarvoPanel* PNKomma;
    // The range dialog; the program's unless replaced (tests).
    TSondUserRangeAsk AskRange;
    // The automatic range; the enclosing element's unless replaced (tests).
    std::function<void(double& Von, double& Bis)> AutoRange;
    // Where the range dialog opens, on the screen.
    QPoint RangeDialogPoint() const;

protected:
    TYFRM_ValueAxisScale(QWidget* Parent, TKind Kind);
    void FillEdits() override;

private:
    TYClass_ValueAxisParams* Params() const;
    void ShowRange();
    void ApplyStepLimits();
    void Enabling();
    void Layout();
    TKind FKind;
    TQuarvoPanel* FPanel;
    QWidget* FRangeBlock;
    TDataSeqOnEnter *FEnterVon, *FEnterBis;
};

class TYFRM_ValueAxisParams : public TYFRM_ValueAxisScale {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ValueAxisParams)
public:
    explicit TYFRM_ValueAxisParams(QWidget* Parent = nullptr) : TYFRM_ValueAxisScale(Parent, vak_Params) {}
};

class TYFRM_ValueAxisRange : public TYFRM_ValueAxisScale {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ValueAxisRange)
public:
    explicit TYFRM_ValueAxisRange(QWidget* Parent = nullptr) : TYFRM_ValueAxisScale(Parent, vak_Range) {}
};

class TYFRM_DataSeqValueAxisEachSerie : public TYFRM_ValueAxisScale {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqValueAxisEachSerie)
public:
    explicit TYFRM_DataSeqValueAxisEachSerie(QWidget* Parent = nullptr)
        : TYFRM_ValueAxisScale(Parent, vak_EachSerie)
    {
    }
};
