// The chart polyline frames that need the chart above: one user polyline
// (name, formula, decimals, absolute coordinates, clipping) and one of its
// points as fractions of the diagram area and, where the chart's type has
// value axes, as axis values. They reach the chart through its design
// interface.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class IQuarvoChartDesign;
class QLineEdit;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TYClass_PolyPoint;
class TYClass_UserPolyLine;

// The chart types whose points show axis values: XY and grain size both
// axes, the time line its value axis only.
constexpr int kGrfChartTypeXY = 2;
constexpr int kGrfChartTypeTimeLine = 3;
constexpr int kGrfChartTypeGrainSize = 8;

class TYFRM_UserPolyline : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserPolyline)
public:
    explicit TYFRM_UserPolyline(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    // The formula and the decimals take effect at the next redraw: no code.
    void EDFormulaChange();
    void EdKommaChange();
    // Converts every point through the chart and re-creates the points'
    // nodes, so that they show the frame of their new coordinates.
    void CBAbsClick();
    void CBClipClick();

    IQuarvoChartDesign* ParentChart = nullptr;  // not owned
    TQuarvoLabel *LBName, *LBFormula, *LBKomma;
    QLineEdit *EDName, *EDFormula;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoBevel* Bevel;
    TQuarvoCheckBox *CBAbs, *CBClip;

protected:
    void FillEdits() override;

private:
    TYClass_UserPolyLine* Line() const;
};

class TYFRM_PolyPointR01 : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PolyPointR01)
public:
    explicit TYFRM_PolyPointR01(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // A fraction, kept within -2 to 2; the axis value follows.
    void REXChange();
    void REYChange();
    // An axis value, stored as its fraction.
    void REXRChange();
    void REYRChange();

    IQuarvoChartDesign* ParentChart = nullptr;  // not owned
    TQuarvoLabel *LBNorm, *LBX1, *LBY1, *LBAxis, *LBX2, *LBY2;
    TQuarvoSpinEdit *REX, *REY, *REXR, *REYR;

protected:
    void FillEdits() override;

private:
    TYClass_PolyPoint* Point() const;
    void ShowAxisValues();
};
