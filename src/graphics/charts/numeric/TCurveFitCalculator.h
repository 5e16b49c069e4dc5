// The trend fits of time-line charts and chart series: one curve through
// the (x, y) points of a table, its confidence or prediction bands and the
// texts that describe it (formula, correlation, fit quality, F value).
//
// Every fit is linear least squares on the basis functions of its type,
// solved by the regression's QR: 1, x, x², ... for the polynomials; 1, 1/x;
// 1, ln x; 1, eˣ; and 1, x on ln y for the exponential with negative
// values. Polynomials of degree 2 and more fit in x centred and scaled (raw
// water levels or day numbers make the raw powers collinear); the
// coefficients are kept in raw-x form for the texts and evaluated in the
// scaled form for the curve.
//
// Points that are no numbers, and points the type cannot take (x ≤ 0 for
// the logarithm, x = 0 for the hyperbola, y ≤ 0 for the exponential with
// negative values), do not enter the fit.
//
// FitQuality is the adjusted R² of the fit (in the fitted space: ln y for
// the exponential with negative values), so that a higher polynomial degree
// has to earn its extra coefficient. The bands take Student's t at
// (1 + L) / 2 with n − p degrees of freedom (p coefficients) and the
// leverage of each point in the fit's own basis, so that at level 0.95 the
// high band lies above the curve and matches the fit's 95 % intervals.
#pragma once

#include "data/tables/table/TY_Table.h"

#include <Eigen/Dense>
#include <QString>
#include <vector>

class TYClass_CurveVisualResults;

enum TCurveFitType : quint8 {
    cft_LinearFit = 0,
    cft_ParabolFit = 1,
    cft_PolyFit = 2,
    cft_HyperbolFit = 3,
    cft_LogFit = 4,
    cft_Exponential = 5,
    cft_LogFit2 = 6,
    cft_Exponential2 = 7
};

// The curve of one fit as a value the caller may keep after the calculator
// is gone: the type, the solution in the fit's own (for polynomials centred
// and scaled) basis and the raw-x coefficients.
struct TCurveFitCurve {
    TCurveFitType Type = cft_LinearFit;
    bool Valid = false;
    Eigen::VectorXd ScaledCoeffs;
    double Centre = 0;
    double Scale = 1;
    std::vector<double> RawCoeffs;
    // ŷ at x in the scaled basis (no cancellation of large raw
    // coefficients); NaN without a curve or outside the type's domain.
    double Y(double AX) const;
};

class TCurveFitCalculator {
public:
    // The input table stays the caller's (it is sorted by the x field when
    // the first fit runs). With AUseXRange only points with
    // AXStart ≤ x ≤ AXEnd are used.
    TCurveFitCalculator(TYClass_Table* AInputTable, int AFieldIdxX, int AFieldIdxY, bool AUseXRange,
                        double AXStart, double AXEnd);

    void CalcFit_Linear();
    void CalcFit_Parabol();
    void CalcFit_Polynom(int AGrade);
    void CalcFit_Hyperbol();
    void CalcFit_Log();
    void CalcFit_Exponential();
    void CalcFit_ExponentialWithNegValues();

    // The curve (field 0 x, field 1 ŷ) into AResultTable, which must have
    // two fields, in x order, and the shown bands of every visual result.
    // False when no curve was written (no point, a failed fit) or the bands
    // could not be computed (no degrees of freedom left); the band tables
    // are then empty.
    bool CalcFitResultTable(TYClass_Table& AResultTable, TYClass_CurveVisualResults* AVisualResults);

    QString GetText_Formula() const;
    QString GetText_FitQuality() const;
    QString GetText_CorrCoeff() const;
    QString GetText_FStatistic() const;

    // c_i of the last fit in raw-x form (NaN before a fit or after a failure).
    double GetResultCoeff(int AIndex) const;
    int CoeffCount() const { return FCoeffCount; }
    TCurveFitType FitType() const { return FFitType; }
    double FitQuality() const { return FFitQuality; }
    bool FitError() const { return FFitError; }
    QString FitErrorMsg() const { return FFitErrorMsg; }
    // The fitted y at x (NaN outside the type's domain or without a fit).
    double FitCurve_GetY(double AX) const;
    // The last fit's curve (not Valid after a failure).
    TCurveFitCurve Curve() const;
    // The points of the last fit (for the exponential with negative values
    // the y are ln y).
    int NumData() const { return int(FPointsX.size()); }
    double CorrCoeff() const;

    // The analysis of variance of the regression of the fitted points on x
    // with a constant term.
    void CalcAnovaReg();
    int dfreg() const { return Fdfreg; }
    int dfres() const { return Fdfres; }
    int dftotal() const { return Fdftotal; }
    double SSE() const { return FSSE; }
    double SSR() const { return FSSR; }
    double SST() const { return FSST; }
    double MSE() const { return FMSE; }
    double MSR() const { return FMSR; }
    double FStat() const { return FFStat; }
    double RedidSqrSum() const { return FRedidSqrSum; }
    double StdErrSum() const { return FStdErrSum; }

private:
    void RunFit(TCurveFitType AType, int ACoeffCount);
    void EnterPoints(TCurveFitType AType);
    // The basis value k at x (k = 0 .. count − 1), in the scaled form.
    double Basis(int AK, double AX) const;
    // ŷ in the fitted space (ln y for the exponential with negative values).
    double FittedLinear(double AX) const;
    bool XUsable(double AX) const;

    TYClass_Table* FInputTable;
    int FFieldIdx_X;
    int FFieldIdx_Y;
    bool FUseXRange;
    double FXStart;
    double FXEnd;

    TCurveFitType FFitType = cft_LinearFit;
    int FCoeffCount = 0;
    std::vector<double> FResultCoeffs;
    // The solution in the scaled basis, with its centre and scale.
    Eigen::VectorXd FScaledCoeffs;
    double FCentre = 0;
    double FScale = 1;
    bool FHasFit = false;
    double FFitQuality;
    bool FFitError = false;
    QString FFitErrorMsg;
    std::vector<double> FPointsX;
    std::vector<double> FPointsY;
    Eigen::VectorXd FLeverages;

    int Fdfreg = 0, Fdfres = 0, Fdftotal = 0;
    double FSSE, FSSR, FSST, FMSE, FMSR, FFStat;
    double FRedidSqrSum;
    double FStdErrSum;
};
