/*
 * Merges several time series into one aggregated series and works out axis span, relative
 * positions and line breaks for time-line charts. Aggregation files the sources' points into one
 * row per millisecond, reduces each row to a statistic or a stack of layers, and sorts last. Break
 * marks run parallel to the points: CurveBreakMarks derives them from time gaps, and
 * CheckLineBreakNULL keeps both lists in step while removing points without a value.
 */
#include "graphics/charts/model/Quarvo_TimeLineSeriesCalc.h"

#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Values has one slot per source, in source order; a slot stays empty when that source has no
// usable number at this time.
struct TWorkRecord {
    double Time = 0;
    QVector<std::optional<double>> Values;
};

std::optional<double> ValueOf(const QString& Text)
{
    double Value = 0;
    if (Text.trimmed().isEmpty() || !TryStrToFloatPointOut(Text, Value) || !std::isfinite(Value)) return {};
    return Value;
}

std::optional<double> Statistic(TStatisticMethod Method, const QVector<double>& V)
{
    if (V.isEmpty()) return {};
    switch (Method) {
    case tsm_Mean: {
        double Sum = 0;
        for (double X : V)
            Sum += X;
        return Sum / V.size();
    }
    case tsm_Sum: {
        double Sum = 0;
        for (double X : V)
            Sum += X;
        return Sum;
    }
    case tsm_Min: return *std::min_element(V.begin(), V.end());
    case tsm_Max: return *std::max_element(V.begin(), V.end());
    case tsm_Median: {
        // The median is the median, not a difference.
        QVector<double> Sorted = V;
        std::sort(Sorted.begin(), Sorted.end());
        const qsizetype N = Sorted.size();
        return N % 2 ? Sorted[N / 2] : (Sorted[N / 2 - 1] + Sorted[N / 2]) / 2;
    }
    default: {
        // The first value less all later ones, so source order matters: 10, 3, 2 gives 5.
        double Diff = V.first();
        for (qsizetype I = 1; I < V.size(); ++I)
            Diff -= V[I];
        return Diff;
    }
    }
}

}  // namespace

TTimeLinePoints CalcTimeLineAggregation(const TTimeLineAggregationInput& Input)
{
    TTimeLinePoints Result;
    const qsizetype K = Input.Sources.size();
    if (K == 0) return Result;
    if (Input.Statistic == tsm_Stack && Input.ListsItself) return Result;

    const qint64 RangeStart = ChartTimeToMSecs(Input.Start);
    const qint64 RangeEnd = ChartTimeToMSecs(Input.End);
    QVector<TWorkRecord> Work;
    QHash<qint64, qsizetype> ByTime;
    for (qsizetype J = 0; J < K; ++J) {
        const TTimeLinePoints* Source = Input.Sources[J];
        if (!Source) continue;
        for (const TTimeLinePoint& P : *Source) {
            if (!std::isfinite(P.Time)) continue;
            const qint64 MSecs = ChartTimeToMSecs(P.Time);
            if (Input.UseTimeRange && (MSecs < RangeStart || MSecs > RangeEnd)) continue;
            auto It = ByTime.constFind(MSecs);
            qsizetype Row;
            if (It == ByTime.cend()) {
                Row = Work.size();
                ByTime.insert(MSecs, Row);
                Work.append({P.Time, QVector<std::optional<double>>(K)});
            } else {
                Row = *It;
            }
            // A later point of the same source in the same millisecond replaces the earlier one,
            // even with an empty value.
            Work[Row].Values[J] = ValueOf(P.Value);
        }
    }

    for (const TWorkRecord& W : Work) {
        QVector<double> V;
        for (const std::optional<double>& X : W.Values)
            if (X) V.append(*X);
        // V holds just the present values, so a count other than K means a gap; a null source
        // leaves one in every row.
        if (Input.Option != tlago_AllValues && V.size() != K) continue;
        if (Input.Statistic == tsm_Stack) {
            double Sum = 0;
            for (const std::optional<double>& X : W.Values) {
                // A missing layer counts as 0 to keep K points per time: 2, none, 3 gives 2, 2, 5
                // summed, or 2, 0, 3 with BarStack.
                const double Layer = X.value_or(0);
                Sum += Layer;
                Result.append({W.Time, FloatToStrFixedPoint(6, Input.BarStack ? Layer : Sum)});
            }
            continue;
        }
        if (const std::optional<double> Value = Statistic(Input.Statistic, V))
            Result.append({W.Time, FloatToStrFixedPoint(6, *Value)});
    }
    // Rows stand in order of first appearance until here. The sort must be stable, since the
    // layers of a stack share one time and have to stay in source order.
    std::stable_sort(Result.begin(), Result.end(),
                     [](const TTimeLinePoint& A, const TTimeLinePoint& B) { return A.Time < B.Time; });
    return Result;
}

void TimeLineDataSpan(const QVector<std::pair<double, double>>& SerieSpans, double& MinTimeStamp,
                      double& MaxTimeStamp)
{
    auto Jan1 = [](int Year) {
        return DateTimeToChartTime(QDateTime(QDate(Year, 1, 1), QTime(0, 0), Qt::UTC));
    };
    // The bounds start inverted so that the first serie with data replaces both; left untouched,
    // they are recognised below by their years.
    MinTimeStamp = Jan1(9999);
    MaxTimeStamp = Jan1(1000);
    for (const auto& [Min, Max] : SerieSpans) {
        if (!(Min <= Max)) continue;  // a serie without data widens nothing
        MinTimeStamp = std::min(MinTimeStamp, Min);
        MaxTimeStamp = std::max(MaxTimeStamp, Max);
    }
    const int MinYear = ChartTimeToDateTime(MinTimeStamp).date().year();
    const int MaxYear = ChartTimeToDateTime(MaxTimeStamp).date().year();
    if (MinYear == 9999 || MaxYear == 1000) {
        const int Year = QuarvoNow().date().year();
        MinTimeStamp = Jan1(Year - 5);
        MaxTimeStamp = DateTimeToChartTime(QDateTime(QDate(Year + 5, 12, 31), QTime(0, 0), Qt::UTC));
    }
}

double TimeLinePosition(double X, double Start, double Scale)
{
    // Rounded to four decimals: 1 on a scale of 3 from 0 gives 0.3333. Scale must not be 0.
    return std::nearbyint((X - Start) / Scale * 10000) / 10000;
}

// Marks a point 1 when a gap longer than D follows it, 2 when gaps stand on both sides, else 0;
// the list's end counts as a gap. Times 0, 1, 5, 9, 10 with D 2 give 0, 1, 2, 0, 1. Times must
// ascend, as a negative step is never a gap.
QVector<quint8> CurveBreakMarks(const QVector<double>& Times, double D)
{
    const qsizetype N = Times.size();
    QVector<quint8> Marks(N, 0);
    if (!(D > 0) || N < 2) return Marks;
    bool GapBefore = true;  // the first point counts as standing after a gap
    for (qsizetype I = 0; I + 1 < N; ++I) {
        const bool GapAfter = Times[I + 1] - Times[I] > D;
        if (GapAfter) Marks[I] = GapBefore ? 2 : 1;
        GapBefore = GapAfter;
    }
    Marks[N - 1] = GapBefore ? 2 : 1;
    return Marks;
}

void FixedLineExtent(bool UseTimeRange, double StartAbsolute, double EndAbsolute, double AxisStart,
                     double AxisScale, double& NSerieMinX, double& NSerieMaxX)
{
    // The negated test also catches a NaN scale, so the divisions below run only with a positive
    // one.
    if (!UseTimeRange || !(AxisScale > 0)) {
        NSerieMinX = 0;
        NSerieMaxX = 1;
        return;
    }
    NSerieMinX = std::min(1.0, std::max(0.0, (StartAbsolute - AxisStart) / AxisScale));
    NSerieMaxX = (EndAbsolute - AxisStart) / AxisScale;
}

void CheckLineBreakNULL(TTimeLinePoints& Points, QVector<quint8>& Marks)
{
    Marks.resize(Points.size());
    qsizetype Kept = 0;
    for (qsizetype I = 0; I < Points.size(); ++I) {
        if (Points[I].Value.trimmed().isEmpty()) {
            if (Kept > 0) Marks[Kept - 1] = 1;
            continue;
        }
        // Kept never passes I, so moving entries forward overwrites none still to be read: 4,
        // blank, 7 with marks 0, 0, 0 becomes 4, 7 with marks 1, 0.
        Points[Kept] = Points[I];
        Marks[Kept] = Marks[I];
        ++Kept;
    }
    Points.resize(Kept);
    Marks.resize(Kept);
}
