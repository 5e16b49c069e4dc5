// Summary statistics of a series of measured values, the reliability
// statistics for soil test results of GOST 20522 (relative error and
// reliability factor at six confidence levels, outliers excluded by its
// statistical criterion), a weighted mean along an x axis, and the array
// helpers of the table statistics.
#pragma once

#include "core/TY_Object.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

using TYD_ValueArray = std::vector<double>;

// A set of the values of a small enumeration (bit i for value i).
template <class E>
class TEnumSet {
public:
    TEnumSet() = default;
    TEnumSet(std::initializer_list<E> values)
    {
        for (E v : values)
            Include(v);
    }
    bool Has(E v) const { return (FBits >> unsigned(v)) & 1u; }
    void Include(E v) { FBits |= quint32(1) << unsigned(v); }
    void Exclude(E v) { FBits &= ~(quint32(1) << unsigned(v)); }
    bool IsEmpty() const { return FBits == 0; }
    quint32 Bits() const { return FBits; }
    bool operator==(const TEnumSet&) const = default;

private:
    quint32 FBits = 0;
};

enum TSummaryStatisticOption : quint8 {
    tsumsto_alphastatistic = 0,          // reliability statistics at the six levels
    tsumsto_confidence_gost = 1,         // also the statistic of the values passing the criterion
    tsumsto_WeightedAvarage = 2,         // weighted mean along WeightedAvarageX
    tsumsto_NormiereWeightedAvarage = 3  // WeightedAvarageX scaled to 0..1 first
};
using TSummaryStatisticOptions = TEnumSet<TSummaryStatisticOption>;

// Confidence levels 0.85, 0.90, 0.95, 0.975, 0.98 and 0.99.
enum TAlphaTypes : quint8 { talpha85, talpha90, talpha95, talpha975, talpha98, talpha99 };
using TAlphaResults = std::array<long double, 6>;

// The period statistics of tables.
enum TStatisticMethod : quint8 { tsm_Mean, tsm_Sum, tsm_Diff, tsm_Min, tsm_Max, tsm_Stack, tsm_Median };
using TStatisticMethods = TEnumSet<TStatisticMethod>;

class TSummaryStatisticResults : public TObject {
public:
    TSummaryStatisticResults() { ResetValues(); }

    TSummaryStatisticOptions StatisticOptions;
    bool HasException = false;
    qint32 Res_Count = 0;
    double Res_Min = 0, Res_Max = 0, Res_Sum = 0, Res_Mean = 0, Res_Median = 0, Res_StdDev = 0,
           Res_Variance = 0, Res_VarianceCoefficient = 0;
    // Filled by the callers.
    double NRes_Min = 0, NRes_Max = 0, NRes_Sum = 0, NRes_Mean = 0, NRes_Median = 0, NRes_StdDev = 0,
           NRes_Variance = 0, NRes_VarianceCoefficient = 0;
    TAlphaResults Res_PAlpha{}, Res_Yg{}, Res_GroundX{};
    qint32 ResConf_Count = 0;
    double ResConf_Min = 0, ResConf_Max = 0, ResConf_Sum = 0, ResConf_Mean = 0, ResConf_Median = 0,
           ResConf_StdDev = 0, ResConf_Variance = 0, ResConf_VarianceCoefficient = 0;
    TAlphaResults ResConf_PAlpha{}, ResConf_Yg{}, ResConf_GroundX{};
    // 0-based indexes of the values removed as outliers.
    std::vector<qint32> RemovedConfidenceValues;
    // x positions of the weighted mean, set by the caller.
    TYD_ValueArray WeightedAvarageX;
    long double Res_WeightedAvarage = 0;
    // Filled by the callers.
    double NRes_WeightedAvarage = 0;
    double SerieMinX = 0, SerieMaxX = 0, NSerieMinX = 0, NSerieMaxX = 0;
    double FirstValueDate = 0, LastValueDate = 0, MinValueDate = 0, MaxValueDate = 0;
    double FirstValue = 0, LastValue = 0;

    // Every result 0; FirstValueDate 1 January 9999 and LastValueDate
    // 1 January 1000, so that any real date replaces them.
    void ResetValues();
    // "MIN", "MAX", "SUM", "COUNT", "MEAN", "STDDEV", "VARIANCE",
    // "VARIANCECOEFF" (ASCII case ignored) in the general point form; empty
    // for any other name.
    QString GetCalculatedValue(const QString& OperatorName) const;
};

// The caller resets the results and sets the options and WeightedAvarageX.
// Arithmetic failures (a result that is no finite number) set HasException
// instead of raising.
void CalculateSummaryStatistic(const TYD_ValueArray& Values, TSummaryStatisticResults& Results);

// The smallest (largest) value and the index of its first occurrence; an
// empty array raises EArgumentOutOfRange.
double MinOfArray(const TYD_ValueArray& Values, int& Index);
double MaxOfArray(const TYD_ValueArray& Values, int& Index);
// Entries equal to the value under CompareFloatTolerant.
int CountValueInArray(const TYD_ValueArray& Values, double Value);
// Sorts the entries 0 to LastIndex in place and returns their median.
double MedianOfArray(TYD_ValueArray& Values, int LastIndex);
// 0 for no values; the array is left as it is.
double MedianOfValues(const TYD_ValueArray& Values);
void NormalizeArray(TYD_ValueArray& Values, int Count);
void SortValues(TYD_ValueArray& Values, int LastIndex);
// The trapezoid mean of the first Count values over their x positions.
long double WeightedAverageOverX(const TYD_ValueArray& Values, const TYD_ValueArray& X, int Count);
