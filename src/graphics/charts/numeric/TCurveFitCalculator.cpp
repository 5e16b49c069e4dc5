/*
 * Fits one curve at a time to the x and y columns of a table and turns the result into a curve
 * table, bands and describing texts. A CalcFit call goes through RunFit, which resets the state,
 * collects the usable points, runs the analysis of variance and solves a least squares system of
 * basis values. What it leaves in the members (points, coefficients, leverages, centre and scale)
 * feeds the evaluation, the result table and the texts, so a fit has to come before them. The
 * point vectors and the leverages share one index, and each new fit replaces them.
 */
#include "graphics/charts/numeric/TCurveFitCalculator.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/numeric/Quarvo_Distributions.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kCurveFitNaN = std::numeric_limits<double>::quiet_NaN();

// Divides by the number of values, so callers check for points first.
double CurveFitMean(const std::vector<double>& AValues)
{
    TKahanSum s;
    for (double v : AValues)
        s.Add(v);
    return s.Sum() / double(AValues.size());
}

// "|c|" with the sign before it only for the leading term.
QString CurveFitAbs(double AValue)
{
    return FloatToStrGeneralPoint(std::fabs(AValue));
}
// The sign between two terms comes from the coefficient that follows, whose digits CurveFitAbs
// then writes without a sign: for 2x and −3 this gives " - " and then "3".
QString CurveFitJoin(double ALowerCoefficient)
{
    return ALowerCoefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
}

}  // namespace

// Nothing is read or fitted here. The statistics start as NaN, so that a getter called before a
// fit cannot pass off a zero as a result.
TCurveFitCalculator::TCurveFitCalculator(TYClass_Table* AInputTable, int AFieldIdxX, int AFieldIdxY,
                                         bool AUseXRange, double AXStart, double AXEnd)
    : FInputTable(AInputTable), FFieldIdx_X(AFieldIdxX), FFieldIdx_Y(AFieldIdxY), FUseXRange(AUseXRange),
      FXStart(AXStart), FXEnd(AXEnd), FFitQuality(kCurveFitNaN), FSSE(kCurveFitNaN), FSSR(kCurveFitNaN),
      FSST(kCurveFitNaN), FMSE(kCurveFitNaN), FMSR(kCurveFitNaN), FFStat(kCurveFitNaN),
      FRedidSqrSum(kCurveFitNaN), FStdErrSum(kCurveFitNaN)
{
}

void TCurveFitCalculator::CalcFit_Linear()
{
    RunFit(cft_LinearFit, 2);
}
void TCurveFitCalculator::CalcFit_Parabol()
{
    RunFit(cft_ParabolFit, 3);
}
// A polynomial of grade g has g + 1 coefficients, so grade 3 asks for four. A negative grade
// counts as 0, which fits a constant.
void TCurveFitCalculator::CalcFit_Polynom(int AGrade)
{
    RunFit(cft_PolyFit, std::max(AGrade, 0) + 1);
}
void TCurveFitCalculator::CalcFit_Hyperbol()
{
    RunFit(cft_HyperbolFit, 2);
}
void TCurveFitCalculator::CalcFit_Log()
{
    RunFit(cft_LogFit, 2);
}
void TCurveFitCalculator::CalcFit_Exponential()
{
    RunFit(cft_Exponential, 2);
}
// Fits ln y = c0 + c1·x, so y = exp(c0)·exp(c1·x). The stored coefficients stay in that log form:
// 0.5·exp(0.3x) gives c0 = ln 0.5 and c1 = 0.3.
void TCurveFitCalculator::CalcFit_ExponentialWithNegValues()
{
    RunFit(cft_Exponential2, 2);
}

// Depends on FFitType, which must be set before points are entered. The same test guards the fit
// and the later evaluation, so 1/x and ln x are not formed outside their domain.
bool TCurveFitCalculator::XUsable(double AX) const
{
    switch (FFitType) {
    case cft_LogFit: return AX > 0;
    case cft_HyperbolFit: return AX != 0;
    default: return true;
    }
}

void TCurveFitCalculator::EnterPoints(TCurveFitType AType)
{
    FPointsX.clear();
    FPointsY.clear();
    if (!FInputTable) return;
    // Reorders the caller's own table. The curve and band records later follow this order of the
    // points.
    FInputTable->SortBySingleField(FFieldIdx_X, QStringLiteral("N"));
    for (int r = 0; r < FInputTable->GetRecordCount(); ++r) {
        const TYClass_Record* rec = FInputTable->GetRecord(r);
        const double x = rec->GetValueReal(FFieldIdx_X);
        double y = rec->GetValueReal(FFieldIdx_Y);
        // A single NaN or infinity would spread through every sum and the whole solution, so the
        // record is dropped.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (FUseXRange && (x < FXStart || x > FXEnd)) continue;
        if (!XUsable(x)) continue;
        // From here on FPointsY holds ln y for this type, and the residuals, correlation and
        // analysis of variance are in that space too. The condition is on y, which is why XUsable
        // does not cover it.
        if (AType == cft_Exponential2) {
            if (!(y > 0)) continue;
            y = std::log(y);
        }
        FPointsX.push_back(x);
        FPointsY.push_back(y);
    }
}

// The default case serves the polynomials and the line on ln y. With centre 0 and scale 1 it is
// plain x to the power k. The power 0 yields 1 even at the centre itself, so the constant column
// holds there.
double TCurveFitCalculator::Basis(int AK, double AX) const
{
    switch (FFitType) {
    case cft_HyperbolFit: return AK == 0 ? 1 : 1 / AX;
    case cft_LogFit: return AK == 0 ? 1 : std::log(AX);
    case cft_Exponential: return AK == 0 ? 1 : std::exp(AX);
    default: return std::pow((AX - FCentre) / FScale, AK);
    }
}

void TCurveFitCalculator::RunFit(TCurveFitType AType, int ACoeffCount)
{
    // Set before EnterPoints and Basis run, as both choose by this type.
    FFitType = AType;
    FCoeffCount = ACoeffCount;
    FResultCoeffs.assign(size_t(ACoeffCount), kCurveFitNaN);
    FHasFit = false;
    FFitError = false;
    FFitErrorMsg.clear();
    FFitQuality = kCurveFitNaN;
    FLeverages.resize(0);
    // An earlier polynomial may have left its own centre and scale. Without this reset, Basis
    // would shift the x of a following line fit.
    FCentre = 0;
    FScale = 1;
    EnterPoints(AType);
    // Needs only the points, so its figures exist even when the fit below fails for too few points
    // or a singular system.
    if (!FPointsX.empty()) CalcAnovaReg();

    const int n = NumData();
    const int p = ACoeffCount;
    // As many points as coefficients is enough for a curve: two points give a line, though with no
    // degrees of freedom left for bands.
    if (n < p) {
        FFitError = true;
        FFitErrorMsg = QStringLiteral("Too few points for this fit: %1 of at least %2.").arg(n).arg(p);
        return;
    }
    // The polynomials of degree 2 and more in x centred on its mean and
    // scaled by its largest distance from it.
    const bool scaled = (AType == cft_ParabolFit || AType == cft_PolyFit) && p >= 3;
    if (scaled) {
        // Brings the argument of the powers into about −1 to 1. Weekly day numbers from 45000 to
        // 45364 have centre 45182 and scale 182, so the ends map to −1 and 1.
        FCentre = CurveFitMean(FPointsX);
        double spread = 0;
        for (double x : FPointsX)
            spread = std::max(spread, std::fabs(x - FCentre));
        // All x equal gives a spread of 0. The 1 avoids a division by zero and leaves the verdict
        // to the singularity check.
        FScale = spread > 0 ? spread : 1;
    }
    Eigen::MatrixXd design(n, p);
    Eigen::VectorXd response(n);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < p; ++k)
            design(i, k) = Basis(k, FPointsX[size_t(i)]);
        response[i] = FPointsY[size_t(i)];
    }
    std::unique_ptr<TRegression> reg = TRegression::CreateCustomRegression(design, response, true);
    // Catches what the point count cannot: three points all at x = 2 are enough for a line by
    // number, but the x column is then a multiple of the constant column.
    if (reg->NearSingular()) {
        FFitError = true;
        FFitErrorMsg = QStringLiteral("The points do not determine this fit (the system is singular).");
        return;
    }
    FScaledCoeffs = reg->Coefficients();
    FLeverages = reg->Leverages();
    FHasFit = true;
    // Raw-x coefficients: Σ a_k ((x − m)/s)^k expanded by the binomial theorem.
    if (scaled) {
        std::vector<double> raw(size_t(p), 0.0);
        for (int k = 0; k < p; ++k) {
            // Example with k = 2, m = 3, s = 2: ak is a/4 and (x − 3)² is x² − 6x + 9, so 9·ak
            // goes to raw[0], −6·ak to raw[1] and ak to raw[2]. The binomial is stepped from its
            // predecessor: 1, 2, 1 for k = 2 and 1, 3, 3, 1 for k = 3.
            const double ak = FScaledCoeffs[k] / std::pow(FScale, k);
            double binom = 1;
            for (int j = 0; j <= k; ++j) {
                if (j > 0) binom = binom * (k - j + 1) / j;
                raw[size_t(j)] += ak * binom * std::pow(-FCentre, k - j);
            }
        }
        FResultCoeffs = raw;
    } else {
        for (int k = 0; k < p; ++k)
            FResultCoeffs[size_t(k)] = FScaledCoeffs[k];
    }
    // Adjusted R² of the fitted points; NaN without degrees of freedom.
    if (const TRegression_ResidualStats* res = reg->GetResidualStatistic())
        FFitQuality = res->Corrected_R_Squared();
    else if (n > p)
        FFitQuality = 1;  // every y equal: the constant fits exactly
}

// The coefficients belong to the centre and scale of the same fit, so the sum has to go through
// Basis and not through the raw coefficients. FHasFit also keeps out the solution of an earlier
// fit, which RunFit does not erase.
double TCurveFitCalculator::FittedLinear(double AX) const
{
    if (!FHasFit || !XUsable(AX)) return kCurveFitNaN;
    double y = 0;
    for (int k = 0; k < FCoeffCount; ++k)
        y += FScaledCoeffs[k] * Basis(k, AX);
    return y;
}

// After a failure only the type is filled in and the coefficient vectors stay empty.
TCurveFitCurve TCurveFitCalculator::Curve() const
{
    TCurveFitCurve curve;
    curve.Type = FFitType;
    curve.Valid = FHasFit && !FFitError;
    if (!curve.Valid) return curve;
    curve.ScaledCoeffs = FScaledCoeffs;
    curve.Centre = FCentre;
    curve.Scale = FScale;
    curve.RawCoeffs = FResultCoeffs;
    return curve;
}

// Repeats the basis and domain rules of Basis and XUsable, because the value has no calculator to
// ask. A change to a basis there has to be made here as well.
double TCurveFitCurve::Y(double AX) const
{
    if (!Valid || !std::isfinite(AX)) return kCurveFitNaN;
    double y = 0;
    for (int k = 0; k < ScaledCoeffs.size(); ++k) {
        double basis = 1;
        if (k > 0) switch (Type) {
            case cft_HyperbolFit:
                if (AX == 0) return kCurveFitNaN;
                basis = 1 / AX;
                break;
            case cft_LogFit:
                if (AX <= 0) return kCurveFitNaN;
                basis = std::log(AX);
                break;
            case cft_Exponential: basis = std::exp(AX); break;
            case cft_LogFit2: return kCurveFitNaN;
            default: basis = std::pow((AX - Centre) / Scale, k); break;
            }
        y += ScaledCoeffs[k] * basis;
    }
    // The sum is ln y for this type, so it is turned back into y only at the end.
    return Type == cft_Exponential2 ? std::exp(y) : y;
}

double TCurveFitCalculator::FitCurve_GetY(double AX) const
{
    if (FFitType == cft_LogFit2) return kCurveFitNaN;
    const double eta = FittedLinear(AX);
    return FFitType == cft_Exponential2 ? std::exp(eta) : eta;
}

// An index beyond the last coefficient gives NaN rather than 0, which could be mistaken for a
// fitted value.
double TCurveFitCalculator::GetResultCoeff(int AIndex) const
{
    if (AIndex < 0 || AIndex >= int(FResultCoeffs.size())) return kCurveFitNaN;
    return FResultCoeffs[size_t(AIndex)];
}

// Correlates x itself with the fitted y, whatever the curve type. It is NaN when all x or all y
// are equal, since the denominator is then 0.
double TCurveFitCalculator::CorrCoeff() const
{
    const int n = NumData();
    if (n < 2) return kCurveFitNaN;
    const double mx = CurveFitMean(FPointsX);
    const double my = CurveFitMean(FPointsY);
    TKahanSum sxx, syy, sxy;
    for (int i = 0; i < n; ++i) {
        const double dx = FPointsX[size_t(i)] - mx;
        const double dy = FPointsY[size_t(i)] - my;
        sxx.Add(dx * dx);
        syy.Add(dy * dy);
        sxy.Add(dx * dy);
    }
    const double d = std::sqrt(sxx.Sum() * syy.Sum());
    return d > 0 ? sxy.Sum() / d : kCurveFitNaN;
}

// Describes the straight line through the points even when another curve type was fitted, hence 1
// and n − 2 degrees of freedom. For x = 1, 2, 3 and y = 1, 4, 9 the slope is 8/2 = 4, SSR is 32,
// SSE is 2/3 and F is 48.
void TCurveFitCalculator::CalcAnovaReg()
{
    const int n = NumData();
    Fdfreg = 1;
    Fdfres = n - 2;
    Fdftotal = n - 1;
    FSSE = FSSR = FSST = FMSE = FMSR = FFStat = kCurveFitNaN;
    if (n < 1) return;
    const double mx = CurveFitMean(FPointsX);
    const double my = CurveFitMean(FPointsY);
    TKahanSum sxx, sxy, syy;
    for (int i = 0; i < n; ++i) {
        const double dx = FPointsX[size_t(i)] - mx;
        const double dy = FPointsY[size_t(i)] - my;
        sxx.Add(dx * dx);
        sxy.Add(dx * dy);
        syy.Add(dy * dy);
    }
    FSST = syy.Sum();
    // Without spread in x there is no slope. SST is already set and stays, the rest remains NaN.
    if (!(sxx.Sum() > 0)) return;
    const double slope = sxy.Sum() / sxx.Sum();
    TKahanSum sse;
    for (int i = 0; i < n; ++i) {
        const double e = FPointsY[size_t(i)] - (my + slope * (FPointsX[size_t(i)] - mx));
        sse.Add(e * e);
    }
    FSSE = sse.Sum();
    FSSR = slope * sxy.Sum();
    FMSR = FSSR / Fdfreg;
    if (Fdfres > 0) FMSE = FSSE / Fdfres;
    // An exact line has no residual variance, so F stays NaN instead of becoming infinite.
    if (Fdfres > 0 && FMSE > 0) FFStat = FMSR / FMSE;
}

// Works from the last fit and does not read the input table again. The curve records are written
// before the bands are decided on, so a false result can still leave a complete curve in
// AResultTable.
bool TCurveFitCalculator::CalcFitResultTable(TYClass_Table& AResultTable,
                                             TYClass_CurveVisualResults* AVisualResults)
{
    AResultTable.ClearRecords();
    FRedidSqrSum = kCurveFitNaN;
    FStdErrSum = kCurveFitNaN;
    const auto clearBands = [AVisualResults] {
        if (AVisualResults) AVisualResults->ClearDisplays();
    };
    const int n = NumData();
    if (n == 0 || !FHasFit || FFitType == cft_LogFit2) {
        clearBands();
        return false;
    }
    const double mx = CurveFitMean(FPointsX);
    std::vector<double> fitted(static_cast<size_t>(n));
    TKahanSum xSum, residualSum;
    for (int i = 0; i < n; ++i) {
        const double x = FPointsX[size_t(i)];
        const double eta = FittedLinear(x);
        fitted[size_t(i)] = eta;
        TYClass_Record* rec = AResultTable.AppendRecord();
        rec->SetValueReal(0, x);
        rec->SetValueReal(1, FFitType == cft_Exponential2 ? std::exp(eta) : eta);
        if (std::isfinite(eta)) {
            xSum.Add((x - mx) * (x - mx));
            const double e = FPointsY[size_t(i)] - eta;
            residualSum.Add(e * e);
        }
    }
    // The root of the summed squared distances of x from its mean: x = 1, 2, 3 gives √2.
    FRedidSqrSum = std::sqrt(xSum.Sum());
    const int dof = n - FCoeffCount;
    // The residual standard error in the fitted space. With no degrees of freedom it stays NaN,
    // which stops the bands below.
    if (dof > 0) FStdErrSum = std::sqrt(residualSum.Sum() / dof);
    clearBands();
    if (!AVisualResults) return true;
    if (!std::isfinite(FStdErrSum)) return false;

    double yStdDev = kCurveFitNaN;
    if (n > 1) {
        const double my = CurveFitMean(FPointsY);
        TKahanSum s;
        for (double y : FPointsY)
            s.Add((y - my) * (y - my));
        yStdDev = std::sqrt(s.Sum() / (n - 1));
    }
    for (int v = 0; v < AVisualResults->Count(); ++v) {
        TYClass_CurveVisualResult* result = AVisualResults->ResultAt(v);
        if (!result) continue;
        const double level = result->LevelValue();
        // Two-sided: level 0.95 leaves 2.5 % in each tail, so the quantile is taken at 0.975.
        const double t = StudentTQuantile(dof, (1 + level) / 2);
        TYClass_Table* high = result->TABLE_HighBand();
        TYClass_Table* low = result->TABLE_LowBand();
        for (int i = 0; i < n; ++i) {
            double h = 0;
            switch (result->CalculationMode()) {
            case clm_ConfidenceDovelkamera:
                // The same half-width at each point, from the spread of y alone. The fit's
                // residuals and leverages play no part.
                h = NormalQuantile((1 + level) / 2) * yStdDev / std::sqrt(double(n));
                break;
            case clm_ConfidenceBand: h = t * FStdErrSum * std::sqrt(FLeverages[i]); break;
            // The added 1 is the scatter of a single new observation, which keeps this band wider
            // than the confidence band even where the leverage is small.
            case clm_PredictionBand: h = t * FStdErrSum * std::sqrt(FLeverages[i] + 1); break;
            case clm_ToleranceBand: h = 0; break;
            }
            const double eta = fitted[size_t(i)];
            const double x = FPointsX[size_t(i)];
            const bool expo = FFitType == cft_Exponential2;
            // Either table may be null when the band shows one side only.
            if (high) {
                TYClass_Record* rec = high->AppendRecord();
                rec->SetValueReal(0, x);
                // The half-width is added in ln y and the sum is then exponentiated, so the bands
                // stay positive and lie unevenly around the curve.
                rec->SetValueReal(1, expo ? std::exp(eta + h) : eta + h);
            }
            if (low) {
                TYClass_Record* rec = low->AppendRecord();
                rec->SetValueReal(0, x);
                rec->SetValueReal(1, expo ? std::exp(eta - h) : eta - h);
            }
        }
    }
    return true;
}

QString TCurveFitCalculator::GetText_Formula() const
{
    if (FFitError) return FFitErrorMsg;
    if (!FHasFit) return QString();
    const auto c = [this](int k) { return GetResultCoeff(k); };
    QString text = QStringLiteral("y = ");
    const int top = FCoeffCount - 1;
    if (FFitType == cft_Exponential2 || FFitType == cft_LogFit2) return QString();
    // The leading sign is written once here. Later signs come from CurveFitJoin, and the numbers
    // themselves are absolute values.
    if (c(top) < 0) text += QLatin1Char('-');
    switch (FFitType) {
    case cft_LinearFit:
        return text + CurveFitAbs(c(1)) + QLatin1Char('x') + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    case cft_ParabolFit:
        return text + CurveFitAbs(c(2)) + QStringLiteral("x²") + CurveFitJoin(c(1)) + CurveFitAbs(c(1)) +
               QLatin1Char('x') + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    case cft_PolyFit: {
        if (top < 1) return text + CurveFitAbs(c(0));
        // Each pass writes term k and the sign of term k − 1, so the loop ends with the sign of
        // the x term in place. For −0.5, 2, 1.5, −1 it leaves "-0.5x^3 + 2x^2 + " and the return
        // adds "1.5x - 1".
        for (int k = top; k >= 2; --k)
            text += CurveFitAbs(c(k)) + QStringLiteral("x^") + QString::number(k) + CurveFitJoin(c(k - 1));
        return text + CurveFitAbs(c(1)) + QLatin1Char('x') + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    }
    case cft_HyperbolFit:
        return text + CurveFitAbs(c(1)) + QStringLiteral("/x") + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    case cft_LogFit:
        return text + CurveFitAbs(c(1)) + QStringLiteral(" * ln(x)") + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    case cft_Exponential:
        return text + CurveFitAbs(c(1)) + QStringLiteral(" e^x") + CurveFitJoin(c(0)) + CurveFitAbs(c(0));
    default: return QString();
    }
}

QString TCurveFitCalculator::GetText_FitQuality() const
{
    return QStringLiteral("Fit = ") + FloatToStrGeneralPoint(FFitQuality);
}

QString TCurveFitCalculator::GetText_CorrCoeff() const
{
    return GetResString(8467) + QStringLiteral(" = ") + FloatToStrGeneralPoint(CorrCoeff());
}

// This is the F value of the straight line from CalcAnovaReg, not of a curved fit.
QString TCurveFitCalculator::GetText_FStatistic() const
{
    return GetResString(8545) + QStringLiteral(" = ") + FloatToStrGeneralPoint(FFStat);
}
