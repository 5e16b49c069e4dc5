// The frames of a chart's own texts and symbols and of its text labels.
// They read and write their objects by property ident, so that they link
// as soon as the chart's classes are registered, and reach the chart above
// through its design interface (position in fractions of the diagram area
// or in axis values).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class IQuarvoChartDesign;
class QLineEdit;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;
class TYFRM_FontAngleHorAlign;
class TYFRM_FontBasic;
class TYFRM_FontOpaque;
class TYFRM_FontVertAlign;

// The chart above Object, or null.
IQuarvoChartDesign* GrfParentChart(TY_Quarvo* Object);
// The name of a chart's legend entry ("%LEG:" in any case) draws its own text.
bool GrfIsLegendName(const QString& Name);
// The step of the position fields: 1 in axis values, else 0.01.
double GrfDesignPositionStep(bool Absolute);

// The position, absolute-coordinates and clipping part shared by the user
// text and the user symbol.
class TYFRM_ChartDesignBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void REXChange();
    void REYChange();
    // Converts the stored position through the chart when it switches.
    void CBAbsClick();
    void CBClipClick();

    IQuarvoChartDesign* ParentChart = nullptr;  // not owned
    TQuarvoLabel *LBName, *LBX1, *LBY1;
    QLineEdit* EDName;
    TQuarvoSpinEdit *REX, *REY;
    TQuarvoCheckBox *CBAbs, *CBClip;

protected:
    // The idents of absolute coordinates and clipping.
    TYFRM_ChartDesignBase(QWidget* Parent, int Height, quint8 AbsIdent, quint8 ClipIdent,
                          const QString& ClipText);
    void FillPosition();
    void SetSteps();
    quint8 FAbsIdent;
    quint8 FClipIdent;
};

// A free text of a chart (Name 1, RXPos 2, RYPos 3, Text 4, AbsoluteCoords
// 6, ClipText 7).
class TYFRM_UserText : public TYFRM_ChartDesignBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserText)
public:
    explicit TYFRM_UserText(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    void TextMemoChange();

    TQuarvoLabel* LBText;
    TQuarvoMemo* TextMemo;

protected:
    void FillEdits() override;

private:
    void SetMemoStatus();
};

// A symbol of a chart (user class name, RXPos 2, RYPos 3, RXWide 4, RYWide
// 5, AbsoluteCoords 7, ClipSymbol 8).
class TYFRM_UserSymbol : public TYFRM_ChartDesignBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserSymbol)
public:
    explicit TYFRM_UserSymbol(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    void REXWideChange();
    void REYWideChange();

    TQuarvoLabel *LBXWide, *LBYWide;
    TQuarvoSpinEdit *REXWide, *REYWide;

protected:
    void FillEdits() override;
};

// Whether a chart draws its text labels (DoDraw 1) and their font, with
// the font parts the chart's kind uses.
class TYFRM_TextDrawOption : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TextDrawOption)
public:
    explicit TYFRM_TextDrawOption(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void CBDoDrawClick();

    TQuarvoCheckBox* CBDoDraw;
    TQuarvoBevel* Bevel;
    TQuarvoLabel* LBFont;
    TYFRM_FontBasic* FontFrame;
    TYFRM_FontVertAlign* AlignFrame;
    TYFRM_FontAngleHorAlign* AngleFrame;
    TYFRM_FontOpaque* OpaqueFrame;

protected:
    void FillEdits() override;

private:
    void EndAt(const TY3PropertyFrame* Last);
};
