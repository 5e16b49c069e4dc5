/*
 * Fits a linear least-squares model once, at creation, and derives its statistics tables on
 * demand. CreateCustomRegression copies the design and runs Fit, which either stores coefficients,
 * predictions, the inverse and the leverages together or leaves the regression near-singular with
 * those members empty. The getters build their tables lazily from these members, and the
 * regression owns and caches them. The residual statistics come first, because the prediction,
 * parameter and variance tables take their variance, covariance or sums of squares from them. A
 * null there therefore makes the other getters return null as well.
 */
#include "graphics/charts/numeric/TRegression.h"

#include "graphics/charts/numeric/Quarvo_Distributions.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kRegressionNaN = std::numeric_limits<double>::quiet_NaN();
// A pivot of the column-scaled R below this share of the largest one counts
// as a dependent column.
constexpr double kRankThreshold = 1e-12;
// Residuals whose length is below this share of the response's count as 0.
constexpr double kExactFitShare = 1e-12;

bool RegressionFinite(double AValue)
{
    return std::isfinite(AValue);
}

// Compensated sums in four interleaved lanes: the lanes' independent
// chains keep the additions from waiting on each other; the lanes are
// joined by a compensated sum too.
template <class Term>
double RegressionLanesSum(Eigen::Index ACount, Term ATerm)
{
    // Each lane carries its own compensation. With 10 terms the main loop spreads indices 0 to 7
    // over the four lanes, and the tail loop puts 8 and 9 into lane 0.
    TKahanSum lanes[4];
    Eigen::Index i = 0;
    for (; i + 4 <= ACount; i += 4) {
        lanes[0].Add(ATerm(i));
        lanes[1].Add(ATerm(i + 1));
        lanes[2].Add(ATerm(i + 2));
        lanes[3].Add(ATerm(i + 3));
    }
    for (; i < ACount; ++i)
        lanes[0].Add(ATerm(i));
    TKahanSum total;
    for (const TKahanSum& lane : lanes)
        total.Add(lane.Sum());
    return total.Sum();
}

double RegressionKahanSum(const Eigen::VectorXd& AValues)
{
    return RegressionLanesSum(AValues.size(), [&](Eigen::Index i) { return AValues[i]; });
}

// With a centre of 0 this is the plain sum of squares, which is how Calculate gets the residual
// sum.
double RegressionSquaredDeviations(const Eigen::VectorXd& AValues, double ACentre)
{
    return RegressionLanesSum(AValues.size(), [&](Eigen::Index i) {
        const double d = AValues[i] - ACentre;
        return d * d;
    });
}

double RegressionQuotient(double ANumerator, double ADenominator)
{
    // Both 0/0 and x/0 become NaN here, so a zero denominator never shows up as an infinity.
    if (ADenominator == 0) return kRegressionNaN;
    return ANumerator / ADenominator;
}

}  // namespace

// ---- TRegression ----------------------------------------------------------------------------------------

std::unique_ptr<TRegression> TRegression::CreateCustomRegression(const Eigen::MatrixXd& ADesignMatrix,
                                                                 const Eigen::VectorXd& AResponse,
                                                                 bool AConstantTerm)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<TRegression> r(new TRegression);
    r->FDesignMatrix = ADesignMatrix;
    r->FConstantTerm = AConstantTerm;
    // The counts are set even when the fit fails; only the results of Fit stay empty then.
    r->FNrOfObservations = int(ADesignMatrix.rows());
    r->FNrOfVariables = int(ADesignMatrix.cols());
    r->Fit(AResponse);
    return r;
}

TRegression::~TRegression() = default;

void TRegression::Fit(const Eigen::VectorXd& AResponse)
{
    const Eigen::Index n = FDesignMatrix.rows();
    const Eigen::Index p = FDesignMatrix.cols();
    // Pessimistic start: each early return below leaves the flag set, and it is cleared only once
    // every check has passed.
    FNearSingular = true;
    if (p == 0 || n < p || AResponse.size() != n) return;
    if (!FDesignMatrix.allFinite() || !AResponse.allFinite()) return;
    // Columns of unit length: the rank decision then does not depend on the
    // units of the series, and the pivots compare like with like.
    Eigen::VectorXd scale(p);
    for (Eigen::Index j = 0; j < p; ++j) {
        const double norm = FDesignMatrix.col(j).norm();
        // The negated comparison also catches NaN. A column of zeros has no unit-length form, and
        // a norm that overflows would give a scale of 0.
        if (!(norm > 0) || !std::isfinite(norm)) return;
        scale[j] = 1 / norm;
    }
    // Decomposed in place: the scaled copy is the QR's own storage.
    Eigen::MatrixXd scaled = FDesignMatrix * scale.asDiagonal();
    Eigen::ColPivHouseholderQR<Eigen::Ref<Eigen::MatrixXd>> qr(scaled);
    // The threshold is applied when rank() and solve() are called, not during the decomposition,
    // so setting it after construction is early enough.
    qr.setThreshold(kRankThreshold);
    if (qr.rank() < p) return;
    // The solve gives the coefficients of the scaled columns; multiplying by the scale turns them
    // into those of the original ones. A column of norm 200 has scale 0.005, so a scaled
    // coefficient of 10 becomes 0.05.
    const Eigen::VectorXd beta = scale.asDiagonal() * qr.solve(AResponse);
    if (!beta.allFinite()) return;

    // (XᵀX)⁻¹ = D P (RᵀR)⁻¹ Pᵀ D for X D P = Q R.
    const auto r = qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>();
    // Back substitution against the identity. The full rank checked above keeps zeros off R's
    // diagonal.
    const Eigen::MatrixXd rInv = r.solve(Eigen::MatrixXd::Identity(p, p));
    // Pivoting reordered the columns; the permutation puts the rows back into the design's column
    // order.
    const Eigen::MatrixXd pr = qr.colsPermutation() * rInv;  // P R⁻¹
    const Eigen::MatrixXd dpr = scale.asDiagonal() * pr;     // D P R⁻¹
    // A product of a matrix with its own transpose has no negative diagonal entry, so the standard
    // errors can take its square root.
    Eigen::MatrixXd inverse = dpr * dpr.transpose();
    if (!inverse.allFinite()) return;

    FNearSingular = false;
    FResponse = AResponse;
    FCoefficients = beta;
    FPrediction = FDesignMatrix * beta;
    FSysTTimesSysInv = std::move(inverse);
    // Leverage i = |x_i D P R⁻¹|², by blocks of rows so that no n × p
    // product is kept.
    FLeverages.resize(n);
    constexpr Eigen::Index kBlock = 512;
    Eigen::MatrixXd rows;
    for (Eigen::Index start = 0; start < n; start += kBlock) {
        // The last block may be shorter: 1200 rows are handled as 512, 512 and 176.
        const Eigen::Index len = std::min(kBlock, n - start);
        // The unscaled design is right here, as dpr already contains the scale. noalias() writes
        // straight into rows without a temporary.
        rows.noalias() = FDesignMatrix.middleRows(start, len) * dpr;
        FLeverages.segment(start, len) = rows.rowwise().squaredNorm();
    }
}

const TRegression_ResidualStats* TRegression::GetResidualStatistic()
{
    if (FNearSingular) return nullptr;
    // Only a success is cached. After a failure the calculation runs again on the next call, with
    // the same inputs.
    if (!FResidualStatistic) {
        auto stats = std::make_unique<TRegression_ResidualStats>();
        if (!stats->Calculate(*this)) return nullptr;
        FResidualStatistic = std::move(stats);
    }
    return FResidualStatistic.get();
}

bool TRegression::ResidualStatisticAvail()
{
    return GetResidualStatistic() != nullptr;
}

const TRegression_PredictionStats* TRegression::GetPredictionStatistic()
{
    const TRegression_ResidualStats* res = GetResidualStatistic();
    if (!res) return nullptr;
    if (!FPredictionStatistic) {
        auto stats = std::make_unique<TRegression_PredictionStats>();
        const double sigma2 = res->EstimatedVariance();
        stats->FDegreesOfFreedom = FNrOfObservations - FNrOfVariables;
        stats->FMeanPredictionVariances = FLeverages * sigma2;
        stats->FMeanPredictionErrors = stats->FMeanPredictionVariances.cwiseSqrt();
        // A single observation adds its own scatter to the uncertainty of the mean. With leverage
        // 0.25 and sigma2 4, the mean variance is 1 and the single variance 5.
        stats->FSinglePredictionVariances = stats->FMeanPredictionVariances.array() + sigma2;
        stats->FSinglePredictionErrors = stats->FSinglePredictionVariances.cwiseSqrt();
        FPredictionStatistic = std::move(stats);
    }
    return FPredictionStatistic.get();
}

const TRegression_ParameterTable* TRegression::GetParameterTable()
{
    const TRegression_ResidualStats* res = GetResidualStatistic();
    if (!res) return nullptr;
    if (!FParameterTable) {
        auto table = std::make_unique<TRegression_ParameterTable>();
        const int dof = FNrOfObservations - FNrOfVariables;
        table->FEstimates = FCoefficients;
        table->FStandardErrors.resize(FNrOfVariables);
        table->FTStatistics.resize(FNrOfVariables);
        table->FPValues.resize(FNrOfVariables);
        for (int j = 0; j < FNrOfVariables; ++j) {
            // The covariance already includes the estimated variance, so its diagonal needs no
            // further factor.
            const double se = std::sqrt(res->CovarMat()(j, j));
            const double t = RegressionQuotient(FCoefficients[j], se);
            table->FStandardErrors[j] = se;
            table->FTStatistics[j] = t;
            // Two-sided: the upper tail at |t| is doubled, so the sign of the coefficient does not
            // matter.
            table->FPValues[j] = 2 * StudentTUpperTail(dof, std::fabs(t));
        }
        FParameterTable = std::move(table);
    }
    return FParameterTable.get();
}

const TRegression_ANOVA* TRegression::GetAnovaTable()
{
    const TRegression_ResidualStats* res = GetResidualStatistic();
    if (!res) return nullptr;
    if (!FAnovaTable) {
        auto table = std::make_unique<TRegression_ANOVA>();
        table->FSumOfSquare_Model = res->SS_Estim();
        table->FSumOfSquare_Errors = res->SS_Resid();
        table->FSumOfSquare_Total = res->SS_total();
        // For n = 20 and p = 3 the three counts are 2, 17 and 19; model and errors add up to the
        // total.
        table->FDOF_Model = FNrOfVariables - 1;
        table->FDOF_Errors = FNrOfObservations - FNrOfVariables;
        table->FDOF_Total = FNrOfObservations - 1;
        FAnovaTable = std::move(table);
    }
    return FAnovaTable.get();
}

// ---- Residual statistics --------------------------------------------------------------------------------

bool TRegression_ResidualStats::Calculate(const TRegression& ARegression)
{
    const Eigen::VectorXd& y = ARegression.Response();
    const Eigen::VectorXd& yHat = ARegression.Prediction();
    const int n = ARegression.NrOfObservations();
    const int p = ARegression.NrOfVariables();
    FNrOfObservations = n;
    FNrOfVariables = p;
    FDegreesOfFreedom = n - p;
    // Guards the divisions by n - p and n - 1 below. On false the caller discards this half-filled
    // object.
    if (n - p <= 0 || n - 1 <= 0) return false;
    FResiduals = y - yHat;
    FMean = RegressionKahanSum(FResiduals) / n;
    // This variance is taken about the residuals' mean over n - 1, while FEstimatedVariance uses
    // the raw squares over n - p. Residuals 1, -1, 1, -1 with p = 2 give 4/3 here and 2 there.
    FVariance = RegressionSquaredDeviations(FResiduals, FMean) / (n - 1);
    FStdDev = std::sqrt(FVariance);
    FMin = FResiduals.minCoeff();
    FMax = FResiduals.maxCoeff();
    FSS_Err = RegressionSquaredDeviations(FResiduals, 0);
    // Residuals at the rounding level of y: an exact fit, whose residuals
    // have no distribution to classify.
    FExactFit = std::sqrt(FSS_Err) <= kExactFitShare * y.norm();
    FEstimatedVariance = FSS_Err / (n - p);
    FCovarMat = ARegression.SysTTimesSysInv() * FEstimatedVariance;
    const double yMean = RegressionKahanSum(y) / n;
    FSS_total = RegressionSquaredDeviations(y, yMean);
    FSS_Resid = FSS_Err;
    FSS_Estim = RegressionSquaredDeviations(yHat, yMean);
    // A constant response leaves no variation to explain, and both R² formulas would divide by 0.
    if (FSS_total == 0) return false;
    FR_Squared = 1 - FSS_Resid / FSS_total;
    // With SS_Resid 2, SS_total 10, n = 12 and p = 2, R² is 0.8 and the corrected value 1 - 0.2 /
    // (10/11) = 0.78.
    FCorrected_R_Squared = 1 - (FSS_Resid / (n - p)) / (FSS_total / (n - 1));
    for (double v : {FMean, FVariance, FStdDev, FSS_Err, FEstimatedVariance, FSS_total, FSS_Estim, FR_Squared,
                     FCorrected_R_Squared})
        if (!RegressionFinite(v)) return false;
    return FCovarMat.allFinite();
}

double TRegression_ResidualStats::CalcCriticalTOneSided(double AAlpha) const
{
    return StudentTQuantile(FDegreesOfFreedom, 1 - AAlpha);
}

double TRegression_ResidualStats::CalcCriticalTTwoSided(double AAlpha) const
{
    // The level is split over both tails: 0.05 asks for the 0.975 quantile.
    return StudentTQuantile(FDegreesOfFreedom, 1 - AAlpha / 2);
}

double TRegression_ResidualStats::CalcTTestValue(double AAssumedMean) const
{
    return RegressionQuotient(std::sqrt(double(FNrOfObservations)) * (FMean - AAssumedMean), FStdDev);
}

bool TRegression_ResidualStats::TestMeanZero(double AAlpha) const
{
    // True means that a zero mean is rejected at this level. A NaN test value compares false.
    return std::fabs(CalcTTestValue(0)) > CalcCriticalTTwoSided(AAlpha);
}

std::unique_ptr<TRegression_ClassifiedChiSquareStats>
TRegression_ResidualStats::CreateChiSquareStats(int ABinCount) const
{
    if (ABinCount <= 0 || !(FStdDev > 0) || FExactFit) return nullptr;
    auto stats = std::make_unique<TRegression_ClassifiedChiSquareStats>();
    const int k = ABinCount;
    const double n = FNrOfObservations;
    stats->FBinCount = k;
    // The factor moves the limits slightly off the extreme residuals. For -2 and 2 with 4 bins
    // they become -2.002 and 2.002, the width is 1.001, and the residual 2 falls into bin 4 by the
    // formula itself.
    stats->FBinsMin = FMin * 1.001;
    stats->FBinsMax = FMax * 1.001;
    const double w = (stats->FBinsMax - stats->FBinsMin) / k;
    if (!(w > 0) || !RegressionFinite(w)) return nullptr;
    stats->FBinWidth = w;
    const auto z = [this](double x) { return (x - FMean) / FStdDev; };
    stats->FDistriBins.resize(k);
    // The outer bins take the whole tails of the normal curve, so with two or more bins the
    // expected counts add up to n apart from rounding.
    for (int i = 1; i <= k; ++i) {
        double expected;
        if (i == k)
            expected = n * (1 - NormalCdf(z(stats->FBinsMin + (k - 1) * w)));
        else if (i == 1)
            expected = n * NormalCdf(z(stats->FBinsMin + w));
        else
            expected =
                n * (NormalCdf(z(stats->FBinsMin + i * w)) - NormalCdf(z(stats->FBinsMin + (i - 1) * w)));
        stats->FDistriBins[i - 1] = expected;
    }
    stats->FErrorBins = Eigen::VectorXi::Zero(k);
    for (Eigen::Index r = 0; r < FResiduals.size(); ++r) {
        const double pos = std::trunc((FResiduals[r] - stats->FBinsMin) / w) + 1;
        // The clamp works on the double, before the conversion to int, so a position outside 1 to
        // k is never cast.
        const int bin = pos < 1 ? 1 : (pos > k ? k : int(pos));
        ++stats->FErrorBins[bin - 1];
    }
    TKahanSum chi;
    for (int i = 0; i < k; ++i) {
        const double e = stats->FDistriBins[i];
        // An expected count can round to 0 far out in a tail; dividing by it would make the sum
        // infinite or NaN.
        if (e == 0) continue;
        const double d = e - stats->FErrorBins[i];
        chi.Add(d * d / e);
    }
    stats->FChiSquare = chi.Sum();
    if (!RegressionFinite(stats->FChiSquare)) return nullptr;
    return stats;
}

// ---- Chi-square classes ---------------------------------------------------------------------------------

TRegression_BinRecord TRegression_ClassifiedChiSquareStats::GetBinRecord(int AIndex) const
{
    TRegression_BinRecord r;
    // AIndex is not range-checked. With FBinsMin -2.002 and width 1.001, bin 2 runs from -1.001 to
    // 0 with its centre at -0.5005.
    r.Left = FBinsMin + (AIndex - 1) * FBinWidth;
    r.Right = FBinsMin + AIndex * FBinWidth;
    r.Center = FBinsMin + (AIndex - 0.5) * FBinWidth;
    return r;
}

double TRegression_ClassifiedChiSquareStats::CalcCriticalChiSquare(double AAlpha) const
{
    return ChiSquareQuantile(FBinCount - 3, 1 - AAlpha);
}

// ---- Prediction bands -----------------------------------------------------------------------------------

void TRegression_PredictionStats::CalcMeanPredictionConfidenceBand(Eigen::VectorXd& ABand,
                                                                   double AConfidence) const
{
    // The band is symmetric, so a confidence of 0.95 leaves 0.025 in each tail and uses the 0.975
    // quantile. Earlier contents of ABand are replaced.
    ABand = FMeanPredictionErrors * StudentTQuantile(FDegreesOfFreedom, (AConfidence + 1) / 2);
}

void TRegression_PredictionStats::CalcSinglePredictionConfidenceBand(Eigen::VectorXd& ABand,
                                                                     double AConfidence) const
{
    ABand = FSinglePredictionErrors * StudentTQuantile(FDegreesOfFreedom, (AConfidence + 1) / 2);
}

// ---- Analysis of variance -------------------------------------------------------------------------------

double TRegression_ANOVA::MeanSquare_Model() const
{
    // A design with one column has 0 model degrees of freedom, so this, FStatistic and the ratio
    // built on it are NaN.
    return RegressionQuotient(FSumOfSquare_Model, FDOF_Model);
}
double TRegression_ANOVA::MeanSquare_Errors() const
{
    return RegressionQuotient(FSumOfSquare_Errors, FDOF_Errors);
}
double TRegression_ANOVA::MeanSquare_Total() const
{
    return RegressionQuotient(FSumOfSquare_Total, FDOF_Total);
}
double TRegression_ANOVA::FStatistic() const
{
    return RegressionQuotient(MeanSquare_Model(), MeanSquare_Errors());
}
double TRegression_ANOVA::PValue() const
{
    return FisherFUpperTail(FDOF_Model, FDOF_Errors, FStatistic());
}

double TRegression_ANOVA::CalcCriticalFValue(double AProbability) const
{
    // The probability is passed on as it is, unlike the critical t and chi-square methods, which
    // take α and convert it. For a level of 0.05 the caller passes 0.95.
    return FisherFQuantile(FDOF_Model, FDOF_Errors, AProbability);
}
