// The multiple linear regression by least squares of the time-line
// regressions, with the statistics tables their results show: residual
// statistics, a classified chi-square test of the residuals, the confidence
// bands of single and mean predictions, a parameter table with t tests and
// an analysis of variance.
//
// β comes from a column-pivoting Householder QR of the design (its columns
// first scaled to unit length), never from inverting XᵀX: the data of
// several correlated time series are ill-conditioned, and the normal
// equations lose half the digits there (Longley's data keep 6 to 8 of
// them). (XᵀX)⁻¹ for the covariance is built from the triangular factor.
// NearSingular is set when the QR rank is below the number of columns, when
// there are fewer observations than columns, or when an input is no finite
// number; nothing else is computed then, and no coefficient is NaN.
//
// Sums are compensated (Kahan). A statistic that would divide by 0 or
// overflow is absent (null), never a table of NaNs: the residual statistics
// need n > p and a response that is not constant; the prediction
// statistics, the parameter table and the analysis of variance need the
// residual statistics.
//
// Vectors and matrices are Eigen's and 0-based.
#pragma once

#include <Eigen/Dense>
#include <memory>

class TRegression;
class TRegression_ResidualStats;

// Sums of doubles with the running compensation of the lost low bits.
class TKahanSum {
public:
    void Add(double AValue)
    {
        const double y = AValue - FCompensation;
        const double t = FSum + y;
        FCompensation = (t - FSum) - y;
        FSum = t;
    }
    double Sum() const { return FSum; }

private:
    double FSum = 0;
    double FCompensation = 0;
};

// One class of the classified chi-square test: its bounds and its centre.
struct TRegression_BinRecord {
    double Left = 0;
    double Right = 0;
    double Center = 0;
};

class TRegression_ClassifiedChiSquareStats {
public:
    int BinCount() const { return FBinCount; }
    double BinWidth() const { return FBinWidth; }
    double BinsMin() const { return FBinsMin; }
    double BinsMax() const { return FBinsMax; }
    // Observed and expected counts per class (0-based).
    const Eigen::VectorXi& ErrorBins() const { return FErrorBins; }
    const Eigen::VectorXd& DistriBins() const { return FDistriBins; }
    double ChiSquare() const { return FChiSquare; }
    // Bin AIndex counted from 1, as the texts name them.
    TRegression_BinRecord GetBinRecord(int AIndex) const;
    // The critical chi-square at the level α, with bins − 3 degrees of
    // freedom (the residuals' mean and standard deviation are estimated from
    // the same data); NaN with 3 bins or fewer.
    double CalcCriticalChiSquare(double AAlpha) const;

private:
    friend class TRegression_ResidualStats;
    int FBinCount = 0;
    double FBinWidth = 0;
    double FBinsMin = 0;
    double FBinsMax = 0;
    Eigen::VectorXi FErrorBins;
    Eigen::VectorXd FDistriBins;
    double FChiSquare = 0;
};

class TRegression_ResidualStats {
public:
    const Eigen::VectorXd& Residuals() const { return FResiduals; }
    // σ̂² (XᵀX)⁻¹.
    const Eigen::MatrixXd& CovarMat() const { return FCovarMat; }
    double Mean() const { return FMean; }
    double Variance() const { return FVariance; }
    double StdDev() const { return FStdDev; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double SS_Err() const { return FSS_Err; }
    double EstimatedVariance() const { return FEstimatedVariance; }
    double SS_total() const { return FSS_total; }
    double SS_Resid() const { return FSS_Resid; }
    double SS_Estim() const { return FSS_Estim; }
    double R_Squared() const { return FR_Squared; }
    double Corrected_R_Squared() const { return FCorrected_R_Squared; }
    int NrOfVariables() const { return FNrOfVariables; }

    double CalcCriticalTOneSided(double AAlpha) const;
    double CalcCriticalTTwoSided(double AAlpha) const;
    // √n (mean − m) / standard deviation of the residuals.
    double CalcTTestValue(double AAssumedMean) const;
    bool TestMeanZero(double AAlpha) const;
    // The classified test with ABinCount classes; null for 0 classes or
    // when the residuals do not spread (an exact fit: residuals no longer
    // than 1e-12 of the response).
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> CreateChiSquareStats(int ABinCount) const;

private:
    friend class TRegression;
    // False when a step divides by 0 or overflows.
    bool Calculate(const TRegression& ARegression);
    int FNrOfObservations = 0;
    int FDegreesOfFreedom = 0;
    bool FExactFit = false;
    Eigen::VectorXd FResiduals;
    Eigen::MatrixXd FCovarMat;
    double FMean = 0, FVariance = 0, FStdDev = 0, FMin = 0, FMax = 0;
    double FSS_Err = 0, FEstimatedVariance = 0, FSS_total = 0, FSS_Resid = 0, FSS_Estim = 0;
    double FR_Squared = 0, FCorrected_R_Squared = 0;
    int FNrOfVariables = 0;
};

class TRegression_PredictionStats {
public:
    const Eigen::VectorXd& MeanPredictionVariances() const { return FMeanPredictionVariances; }
    const Eigen::VectorXd& MeanPredictionErrors() const { return FMeanPredictionErrors; }
    const Eigen::VectorXd& SinglePredictionVariances() const { return FSinglePredictionVariances; }
    const Eigen::VectorXd& SinglePredictionErrors() const { return FSinglePredictionErrors; }
    // Half-widths per observation at the confidence level c:
    // t⁻¹(n − p, (c + 1) / 2) times the matching error; NaN for a level
    // outside (−1, 1)'s quantile domain.
    void CalcMeanPredictionConfidenceBand(Eigen::VectorXd& ABand, double AConfidence) const;
    void CalcSinglePredictionConfidenceBand(Eigen::VectorXd& ABand, double AConfidence) const;

private:
    friend class TRegression;
    int FDegreesOfFreedom = 0;
    Eigen::VectorXd FMeanPredictionVariances, FMeanPredictionErrors;
    Eigen::VectorXd FSinglePredictionVariances, FSinglePredictionErrors;
};

class TRegression_ParameterTable {
public:
    // The estimates are the regression's coefficients.
    const Eigen::VectorXd& Estimates() const { return FEstimates; }
    const Eigen::VectorXd& StandardErrors() const { return FStandardErrors; }
    const Eigen::VectorXd& TStatistics() const { return FTStatistics; }
    const Eigen::VectorXd& PValues() const { return FPValues; }

private:
    friend class TRegression;
    Eigen::VectorXd FEstimates, FStandardErrors, FTStatistics, FPValues;
};

class TRegression_ANOVA {
public:
    int DOF_Model() const { return FDOF_Model; }
    int DOF_Errors() const { return FDOF_Errors; }
    int DOF_Total() const { return FDOF_Total; }
    double SumOfSquare_Model() const { return FSumOfSquare_Model; }
    double SumOfSquare_Errors() const { return FSumOfSquare_Errors; }
    double SumOfSquare_Total() const { return FSumOfSquare_Total; }
    // A mean square with 0 degrees of freedom, and what follows from it, is NaN.
    double MeanSquare_Model() const;
    double MeanSquare_Errors() const;
    double MeanSquare_Total() const;
    double FStatistic() const;
    // The upper tail of the F distribution at FStatistic.
    double PValue() const;
    // F⁻¹(DOF_Model, DOF_Errors, P).
    double CalcCriticalFValue(double AProbability) const;

private:
    friend class TRegression;
    int FDOF_Model = 0, FDOF_Errors = 0, FDOF_Total = 0;
    double FSumOfSquare_Model = 0, FSumOfSquare_Errors = 0, FSumOfSquare_Total = 0;
};

class TRegression {
public:
    // Always returns a regression; check NearSingular. The design's rows
    // are the observations, its columns the variables (a column of ones for
    // the constant term, which AConstantTerm tells).
    static std::unique_ptr<TRegression> CreateCustomRegression(const Eigen::MatrixXd& ADesignMatrix,
                                                               const Eigen::VectorXd& AResponse,
                                                               bool AConstantTerm);
    TRegression(const TRegression&) = delete;
    TRegression& operator=(const TRegression&) = delete;
    ~TRegression();

    const Eigen::MatrixXd& DesignMatrix() const { return FDesignMatrix; }
    const Eigen::VectorXd& Response() const { return FResponse; }
    bool ConstantTerm() const { return FConstantTerm; }
    int NrOfObservations() const { return FNrOfObservations; }
    int NrOfVariables() const { return FNrOfVariables; }
    int NrOfFreeVariables() const { return FConstantTerm ? FNrOfVariables - 1 : FNrOfVariables; }
    bool NearSingular() const { return FNearSingular; }
    // Empty when near-singular.
    const Eigen::MatrixXd& SysTTimesSysInv() const { return FSysTTimesSysInv; }
    const Eigen::VectorXd& Coefficients() const { return FCoefficients; }
    const Eigen::VectorXd& Prediction() const { return FPrediction; }
    // The diagonal of the hat matrix X (XᵀX)⁻¹ Xᵀ, one leverage per
    // observation; empty when near-singular.
    const Eigen::VectorXd& Leverages() const { return FLeverages; }

    // Created on the first call; null while they cannot be computed (asked
    // again on the next call).
    const TRegression_ResidualStats* GetResidualStatistic();
    bool ResidualStatisticAvail();
    const TRegression_PredictionStats* GetPredictionStatistic();
    const TRegression_ParameterTable* GetParameterTable();
    const TRegression_ANOVA* GetAnovaTable();

private:
    TRegression() = default;
    void Fit(const Eigen::VectorXd& AResponse);

    Eigen::MatrixXd FDesignMatrix;
    Eigen::VectorXd FResponse;
    bool FConstantTerm = false;
    int FNrOfObservations = 0;
    int FNrOfVariables = 0;
    bool FNearSingular = false;
    Eigen::MatrixXd FSysTTimesSysInv;
    Eigen::VectorXd FCoefficients;
    Eigen::VectorXd FPrediction;
    // x_i (XᵀX)⁻¹ x_iᵀ per observation.
    Eigen::VectorXd FLeverages;
    std::unique_ptr<TRegression_ResidualStats> FResidualStatistic;
    std::unique_ptr<TRegression_PredictionStats> FPredictionStatistic;
    std::unique_ptr<TRegression_ParameterTable> FParameterTable;
    std::unique_ptr<TRegression_ANOVA> FAnovaTable;
};
