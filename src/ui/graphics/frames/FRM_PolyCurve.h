// The chart polyline frames that need no chart: how the points of a user
// polyline are joined (linear, spline, Bezier spline, with the curve
// quality), and one point in axis values (the frame a point asks for while
// its polyline uses absolute coordinates).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TYClass_PolyCurve;
class TYClass_PolyPoint;

class TYFRM_PolyCurve : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PolyCurve)
public:
    explicit TYFRM_PolyCurve(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void ddl_CurveTypeChange();
    void EDQChange();

    QComboBox* ddl_CurveType;
    TQuarvoLabel* LBQ;
    TQuarvoSpinEdit* EDQ;

protected:
    void FillEdits() override;

private:
    TYClass_PolyCurve* Curve() const;
};

class TYFRM_PolyPointAbs : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PolyPointAbs)
public:
    explicit TYFRM_PolyPointAbs(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void REXRChange();
    void REYRChange();

    TQuarvoLabel *LBAxis, *LBX2, *LBY2;
    TQuarvoSpinEdit *REXR, *REYR;

protected:
    void FillEdits() override;

private:
    TYClass_PolyPoint* Point() const;
};
