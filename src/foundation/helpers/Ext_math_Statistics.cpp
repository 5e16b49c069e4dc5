/*
 * Reduces a series of values to count, extremes, sum, mean, median and spread, and on request to
 * reliability figures at six levels, a weighted mean and a second summary without outliers.
 * CalculateSummaryStatistic drives this: Summarize fills a local TSummary, StoreSummary copies it
 * to the Res_ fields, and the values passing the outlier criterion go through Summarize again into
 * the ResConf_ fields. Sums run in long double and are checked for finite results on the way, so a
 * failure ends in HasException with the earlier figures kept. The array functions at the end also
 * work on their own; some of them change the array passed in.
 */
#include "foundation/helpers/Ext_math_Statistics.h"

#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_Collections.h"

#include <algorithm>
#include <cmath>

namespace {

// One-sided Student coefficients of GOST 20522 by degrees of freedom K (rows
// 3 to 20, 25, 30, 40, 60) at the levels 0.85, 0.90, 0.95, 0.975, 0.98, 0.99.
constexpr double StudentTable[22][6] = {
    {1.25, 1.64, 2.35, 3.18, 3.45, 4.54},  // 3
    {1.19, 1.53, 2.13, 2.78, 3.02, 3.75},  // 4
    {1.16, 1.48, 2.01, 2.57, 2.74, 3.36},  // 5
    {1.13, 1.44, 1.94, 2.45, 2.63, 3.14},  // 6
    {1.12, 1.41, 1.90, 2.37, 2.54, 3.00},  // 7
    {1.11, 1.40, 1.86, 2.31, 2.49, 2.90},  // 8
    {1.10, 1.38, 1.83, 2.26, 2.44, 2.82},  // 9
    {1.10, 1.37, 1.81, 2.23, 2.40, 2.76},  // 10
    {1.09, 1.36, 1.80, 2.20, 2.36, 2.72},  // 11
    {1.08, 1.36, 1.78, 2.18, 2.33, 2.68},  // 12
    {1.08, 1.35, 1.77, 2.16, 2.30, 2.65},  // 13
    {1.08, 1.34, 1.76, 2.15, 2.28, 2.62},  // 14
    {1.07, 1.34, 1.75, 2.13, 2.27, 2.60},  // 15
    {1.07, 1.34, 1.75, 2.12, 2.26, 2.58},  // 16
    {1.07, 1.33, 1.74, 2.11, 2.25, 2.57},  // 17
    {1.07, 1.33, 1.73, 2.10, 2.24, 2.55},  // 18
    {1.07, 1.33, 1.73, 2.09, 2.23, 2.54},  // 19
    {1.06, 1.32, 1.72, 2.09, 2.22, 2.53},  // 20
    {1.06, 1.32, 1.71, 2.06, 2.19, 2.49},  // 25
    {1.05, 1.31, 1.70, 2.04, 2.17, 2.46},  // 30
    {1.05, 1.30, 1.68, 2.02, 2.14, 2.42},  // 40
    {1.05, 1.30, 1.67, 2.00, 2.12, 2.39},  // 60
};

// The outlier criterion of GOST 20522 for 3 to 50 values.
constexpr double CriterionTable[48] = {
    1.41, 1.71, 1.92, 2.07, 2.18, 2.27, 2.35, 2.41, 2.47, 2.52, 2.56, 2.60,  // 3-14
    2.64, 2.67, 2.70, 2.73, 2.75, 2.78, 2.80, 2.82, 2.84, 2.86, 2.88, 2.90,  // 15-26
    2.91, 2.93, 2.94, 2.96, 2.97, 2.98, 3.00, 3.01, 3.02, 3.03, 3.04, 3.05,  // 27-38
    3.06, 3.07, 3.08, 3.09, 3.10, 3.11, 3.12, 3.13, 3.14, 3.14, 3.15, 3.16,  // 39-50
};

// Picks the row for K degrees of freedom. Between two tabulated values the lower one is used,
// whose coefficients are never smaller: K = 27 takes the row of 25 (index 18). K below 3 falls
// back to the first row, K of 60 and more to the last.
int StudentRow(int k)
{
    if (k <= 3) return 0;
    if (k <= 20) return k - 3;
    if (k <= 24) return 17;
    if (k <= 29) return 18;
    if (k <= 39) return 19;
    if (k <= 59) return 20;
    return 21;
}

// NaN and both infinities fail. The list holds long double, so the double and the long double
// results can be checked by the same function.
bool AllFinite(std::initializer_list<long double> values)
{
    return std::all_of(values.begin(), values.end(), [](long double v) { return std::isfinite(v); });
}

// Working copy for one pass over a set of values. All starts at 0, so whatever a pass skips or
// does not reach is stored as 0.
struct TSummary {
    qint32 Count = 0;
    double Min = 0, Max = 0, Sum = 0, Mean = 0, Median = 0, StdDev = 0, Variance = 0, VarianceCoefficient = 0;
    TAlphaResults PAlpha{}, Yg{}, GroundX{};
};

void Reliability(int n, double mean, double v, TSummary& s)
{
    const double* t = StudentTable[StudentRow(n - 1)];
    for (int a = 0; a < 6; ++a) {
        const long double rho = t[a] * (long double)v / std::sqrt((long double)n);
        const long double gamma = 1.0L / (1.0L + rho);
        s.PAlpha[size_t(a)] = rho;
        s.Yg[size_t(a)] = gamma;
        s.GroundX[size_t(a)] = mean / gamma;
    }
}

// Steps 2 and 3 of the summary; false at the first result that is no finite
// number, with what was computed before it kept.
bool Summarize(const TYD_ValueArray& values, bool withAlpha, TSummary& s)
{
    // The values must not be empty: the extremes are dereferenced and the sum is divided by n
    // without a further check.
    const int n = int(values.size());
    s.Count = n;
    s.Min = *std::min_element(values.begin(), values.end());
    s.Max = *std::max_element(values.begin(), values.end());
    long double sum = 0;
    for (double x : values)
        sum += x;
    s.Sum = double(sum);
    s.Mean = double(sum / n);
    // A NaN can slip through the comparisons of min_element and max_element, but it always reaches
    // the sum. The sum can also overflow when narrowed to double although the mean still fits, as
    // for 1e308 twice.
    if (!AllFinite({s.Min, s.Max, s.Sum, s.Mean})) return false;
    long double squares = 0;
    for (double x : values)
        squares += ((long double)x - s.Mean) * ((long double)x - s.Mean);
    // Sample deviation with n - 1 as divisor, hence 0 for a single value. For 2, 4, 4, 4, 5, 5, 7,
    // 9 the squares add up to 32, and sqrt(32 / 7) = 2.138.
    s.StdDev = n > 1 ? double(std::sqrt(squares / (n - 1))) : 0;
    s.Median = MedianOfValues(values);
    if (!AllFinite({s.StdDev, s.Median})) return false;
    if (n > 1) {
        s.Variance = double(squares / (n - 1));
        // A mean of 0 leaves the coefficient at 0. Dividing would give an infinite or undefined
        // number and turn a valid series such as -1, 1 into a failure.
        if (!SameFloatValue(s.Mean, 0)) s.VarianceCoefficient = s.StdDev / s.Mean;
        if (!AllFinite({s.Variance, s.VarianceCoefficient})) return false;
        if (withAlpha) {
            Reliability(n, s.Mean, s.VarianceCoefficient, s);
            for (int a = 0; a < 6; ++a)
                if (!AllFinite({s.PAlpha[size_t(a)], s.Yg[size_t(a)], s.GroundX[size_t(a)]})) return false;
        }
    }
    return true;
}

// Overwrites the whole Res_ group, also after a failed pass, where the figures not reached become
// 0. A figure added to TSummary has to be copied here and in StoreConfidence.
void StoreSummary(const TSummary& s, TSummaryStatisticResults& r)
{
    r.Res_Count = s.Count;
    r.Res_Min = s.Min;
    r.Res_Max = s.Max;
    r.Res_Sum = s.Sum;
    r.Res_Mean = s.Mean;
    r.Res_Median = s.Median;
    r.Res_StdDev = s.StdDev;
    r.Res_Variance = s.Variance;
    r.Res_VarianceCoefficient = s.VarianceCoefficient;
    r.Res_PAlpha = s.PAlpha;
    r.Res_Yg = s.Yg;
    r.Res_GroundX = s.GroundX;
}

void StoreConfidence(const TSummary& s, TSummaryStatisticResults& r)
{
    r.ResConf_Count = s.Count;
    r.ResConf_Min = s.Min;
    r.ResConf_Max = s.Max;
    r.ResConf_Sum = s.Sum;
    r.ResConf_Mean = s.Mean;
    r.ResConf_Median = s.Median;
    r.ResConf_StdDev = s.StdDev;
    r.ResConf_Variance = s.Variance;
    r.ResConf_VarianceCoefficient = s.VarianceCoefficient;
    r.ResConf_PAlpha = s.PAlpha;
    r.ResConf_Yg = s.Yg;
    r.ResConf_GroundX = s.GroundX;
}

}  // namespace

// StatisticOptions is kept, but WeightedAvarageX is cleared, so a caller sets the x positions
// after this call. A new double result must be added to the pointer list, otherwise it carries its
// old value into the next calculation.
void TSummaryStatisticResults::ResetValues()
{
    HasException = false;
    Res_Count = ResConf_Count = 0;
    for (double* v : {&Res_Min,
                      &Res_Max,
                      &Res_Sum,
                      &Res_Mean,
                      &Res_Median,
                      &Res_StdDev,
                      &Res_Variance,
                      &Res_VarianceCoefficient,
                      &NRes_Min,
                      &NRes_Max,
                      &NRes_Sum,
                      &NRes_Mean,
                      &NRes_Median,
                      &NRes_StdDev,
                      &NRes_Variance,
                      &NRes_VarianceCoefficient,
                      &ResConf_Min,
                      &ResConf_Max,
                      &ResConf_Sum,
                      &ResConf_Mean,
                      &ResConf_Median,
                      &ResConf_StdDev,
                      &ResConf_Variance,
                      &ResConf_VarianceCoefficient,
                      &NRes_WeightedAvarage,
                      &SerieMinX,
                      &SerieMaxX,
                      &NSerieMinX,
                      &NSerieMaxX,
                      &MinValueDate,
                      &MaxValueDate,
                      &FirstValue,
                      &LastValue})
        *v = 0;
    for (TAlphaResults* a :
         {&Res_PAlpha, &Res_Yg, &Res_GroundX, &ResConf_PAlpha, &ResConf_Yg, &ResConf_GroundX})
        a->fill(0);
    Res_WeightedAvarage = 0;
    RemovedConfidenceValues.clear();
    WeightedAvarageX.clear();
    TryEncodeDate(9999, 1, 1, FirstValueDate);
    TryEncodeDate(1000, 1, 1, LastValueDate);
}

// The count goes through double like the other figures, so one number format serves them all. The
// median has no name here and gives the empty string.
QString TSummaryStatisticResults::GetCalculatedValue(const QString& OperatorName) const
{
    double v = 0;
    if (SameTextAscii(OperatorName, u"MIN"))
        v = Res_Min;
    else if (SameTextAscii(OperatorName, u"MAX"))
        v = Res_Max;
    else if (SameTextAscii(OperatorName, u"SUM"))
        v = Res_Sum;
    else if (SameTextAscii(OperatorName, u"COUNT"))
        v = Res_Count;
    else if (SameTextAscii(OperatorName, u"MEAN"))
        v = Res_Mean;
    else if (SameTextAscii(OperatorName, u"STDDEV"))
        v = Res_StdDev;
    else if (SameTextAscii(OperatorName, u"VARIANCE"))
        v = Res_Variance;
    else if (SameTextAscii(OperatorName, u"VARIANCECOEFF"))
        v = Res_VarianceCoefficient;
    else
        return QString();
    return FloatToStrGeneralPoint(v);
}

void CalculateSummaryStatistic(const TYD_ValueArray& Values, TSummaryStatisticResults& Results)
{
    const int n = int(Values.size());
    // With no values the results stay exactly as the caller left them, HasException included.
    if (n == 0) return;
    const bool withAlpha = Results.StatisticOptions.Has(tsumsto_alphastatistic);
    TSummary summary;
    const bool ok = Summarize(Values, withAlpha, summary);
    // Stored before the outcome is looked at, so the figures computed up to a failure remain
    // readable. The weighted mean and the outlier step are then skipped.
    StoreSummary(summary, Results);
    if (!ok) {
        Results.HasException = true;
        return;
    }

    if (Results.StatisticOptions.Has(tsumsto_WeightedAvarage)) {
        // From three values on, too few x positions make WeightedAverageOverX raise. That becomes
        // HasException here, while the summary already stored stays valid and the outlier step
        // still runs.
        try {
            if (Results.StatisticOptions.Has(tsumsto_NormiereWeightedAvarage))
                NormalizeArray(Results.WeightedAvarageX, n);
            // NormalizeArray has changed the caller's x positions in place by now. The mean itself
            // hardly depends on it, since shift and scale cancel out: 100, 110, 120 become 0, 0.5,
            // 1, and the values 1, 3, 3 give 2.5 either way.
            Results.Res_WeightedAvarage = WeightedAverageOverX(Values, Results.WeightedAvarageX, n);
            if (!std::isfinite(Results.Res_WeightedAvarage)) Results.HasException = true;
        } catch (const EPlatformError&) {
            Results.HasException = true;
        }
    }

    if (!Results.StatisticOptions.Has(tsumsto_confidence_gost)) return;
    if (n < 3) {
        // All values pass: the statistic of the passing values is the
        // summary in full, reliability statistics included.
        StoreConfidence(summary, Results);
        return;
    }
    // The table starts at n = 3, so n = 6 reads index 3, which is 2.07. Above 50 values the last
    // entry, 3.16, goes on being used.
    const double criterion = n <= 50 ? CriterionTable[n - 3] : 3.16;
    TYD_ValueArray passing;
    // A single pass against the mean and deviation of the full series; neither is recomputed after
    // a removal. The indexes are appended, so RemovedConfidenceValues must be empty beforehand, as
    // ResetValues leaves it.
    for (int i = 0; i < n; ++i) {
        if (std::fabs(Results.Res_Mean - Values[size_t(i)]) <= criterion * Results.Res_StdDev)
            passing.push_back(Values[size_t(i)]);
        else
            Results.RemovedConfidenceValues.push_back(i);
    }
    Results.ResConf_Count = qint32(passing.size());
    if (passing.empty()) return;
    TSummary conf;
    // The reliability figures follow the reduced count: nine passing values use K = 8, not the K
    // of the full series. A failure here leaves the Res_ fields untouched.
    const bool confOk = Summarize(passing, withAlpha, conf);
    StoreConfidence(conf, Results);
    if (!confOk) Results.HasException = true;
}

// Index is written only on success; after the exception it still holds the caller's value.
double MinOfArray(const TYD_ValueArray& Values, int& Index)
{
    if (Values.empty()) throw EArgumentOutOfRange::Index(0, 0);
    const auto it = std::min_element(Values.begin(), Values.end());
    Index = int(it - Values.begin());
    return *it;
}

double MaxOfArray(const TYD_ValueArray& Values, int& Index)
{
    if (Values.empty()) throw EArgumentOutOfRange::Index(0, 0);
    const auto it = std::max_element(Values.begin(), Values.end());
    Index = int(it - Values.begin());
    return *it;
}

// The tolerance is so small that around 1 and above only equal doubles match; near 0, differences
// up to 1e-16 count as equal.
int CountValueInArray(const TYD_ValueArray& Values, double Value)
{
    return int(std::count_if(Values.begin(), Values.end(),
                             [&](double v) { return CompareFloatTolerant(v, Value) == 0; }));
}

// LastIndex is inclusive. Entries 0 to 4 make five values, whose middle is index 2; entries 0 to 5
// make six, and the entries at index 2 and 3 are averaged.
double MedianOfArray(TYD_ValueArray& Values, int LastIndex)
{
    if (LastIndex < 0 || size_t(LastIndex) >= Values.size())
        throw EArgumentOutOfRange::Index(LastIndex, qint64(Values.size()));
    SortValues(Values, LastIndex);
    const int count = LastIndex + 1;
    if (count % 2 == 1) return Values[size_t(count / 2)];
    return (Values[size_t(count / 2 - 1)] + Values[size_t(count / 2)]) / 2;
}

// The values are copied into a collection, so the caller's order survives, unlike with
// MedianOfArray.
double MedianOfValues(const TYD_ValueArray& Values)
{
    TQuarvoRealCollection collection(true);
    for (double v : Values)
        collection.Add(v);
    return collection.Median();
}

// The limits come from the whole array although just the first Count entries are rewritten: 2, 4,
// 6, 10 with Count 2 becomes 0, 0.25, 6, 10. Both limits are held as copies because the loop
// overwrites the entries they came from.
void NormalizeArray(TYD_ValueArray& Values, int Count)
{
    if (Count <= 1 || Values.empty()) return;
    const double lo = *std::min_element(Values.begin(), Values.end());
    const double hi = *std::max_element(Values.begin(), Values.end());
    // Equal limits would mean a division by 0, so a flat array stays as it is.
    if (CompareFloatTolerant(lo, hi) == 0) return;
    const size_t n = std::min(size_t(Count), Values.size());
    for (size_t i = 0; i < n; ++i)
        Values[i] = (Values[i] - lo) / (hi - lo);
}

void SortValues(TYD_ValueArray& Values, int LastIndex)
{
    // A negative index must stop here, as the conversion to size_t below would turn it into a huge
    // number. An index past the end just sorts everything.
    if (LastIndex < 0 || Values.empty()) return;
    const size_t end = std::min(size_t(LastIndex) + 1, Values.size());
    std::sort(Values.begin(), Values.begin() + qsizetype(end));
}

// One or two values need no x positions at all; from three on X must hold at least Count entries.
// Values 1, 3, 3 at 0, 10, 20 give the areas 20 and 30, and 50 / 20 = 2.5. Descending positions
// work as well, because area and width both turn negative.
long double WeightedAverageOverX(const TYD_ValueArray& Values, const TYD_ValueArray& X, int Count)
{
    if (Count <= 0) return 0;
    if (Values.size() < size_t(Count)) throw EArgumentOutOfRange::Index(Count - 1, qint64(Values.size()));
    if (Count == 1) return Values[0];
    if (Count == 2) return ((long double)Values[0] + Values[1]) / 2;
    if (X.size() < size_t(Count)) throw EArgumentOutOfRange::Index(Count - 1, qint64(X.size()));
    const size_t last = size_t(Count - 1);
    // Only the two ends are compared, since their distance is the divisor at the end. Positions 5,
    // 7, 5 therefore give the plain mean.
    if (CompareFloatTolerant(X[0], X[last]) == 0) {
        long double sum = 0;
        for (size_t i = 0; i <= last; ++i)
            sum += Values[i];
        return sum / Count;
    }
    const auto [lo, hi] = std::minmax_element(Values.begin(), Values.begin() + qsizetype(Count));
    if (CompareFloatTolerant(*lo, *hi) == 0) return *lo;
    long double area = 0;
    for (size_t i = 0; i < last; ++i)
        area += ((long double)Values[i] + Values[i + 1]) / 2 * ((long double)X[i + 1] - X[i]);
    return area / ((long double)X[last] - X[0]);
}
