// The aggregation of ten time-line series, against a bare join:
//   BM_TimeLineAggregation: CalcTimeLineAggregation with
//     tlago_EqualTimeStamp and the mean over ten series of N points each,
//     every series at the same hourly times (so every record is used);
//   BM_TimeLineAggregation_Bare: the same join with a QHash<QString, int>
//     from the time text to the work row, the values read and averaged.
// N is 1 000, 5 000 and 20 000: the cost grows about linearly.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/Quarvo_TimeLineSeriesCalc.h"

#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace {

constexpr int SeriesCount = 10;

std::vector<TTimeLinePoints> MakeSeries(int N)
{
    std::vector<TTimeLinePoints> Series(SeriesCount);
    for (int S = 0; S < SeriesCount; ++S) {
        Series[S].reserve(N);
        for (int I = 0; I < N; ++I)
            Series[S].append({45000.0 + I / 24.0, FloatToStrFixedPoint(2, 100 + S + (I % 97) * 0.01)});
    }
    return Series;
}

void BM_TimeLineAggregation(benchmark::State& State)
{
    const std::vector<TTimeLinePoints> Series = MakeSeries(int(State.range(0)));
    TTimeLineAggregationInput Input;
    for (const TTimeLinePoints& S : Series)
        Input.Sources.append(&S);
    for (auto _ : State) {
        TTimeLinePoints Result = CalcTimeLineAggregation(Input);
        benchmark::DoNotOptimize(Result);
    }
}

void BM_TimeLineAggregation_Bare(benchmark::State& State)
{
    const std::vector<TTimeLinePoints> Series = MakeSeries(int(State.range(0)));
    for (auto _ : State) {
        QHash<QString, int> Rows;
        QVector<double> Times;
        QVector<QVector<double>> Values;
        for (int S = 0; S < SeriesCount; ++S) {
            for (const TTimeLinePoint& P : Series[S]) {
                const QString Key = FloatToStrFixedPoint(8, P.Time);
                auto It = Rows.constFind(Key);
                int Row;
                if (It == Rows.cend()) {
                    Row = int(Times.size());
                    Rows.insert(Key, Row);
                    Times.append(P.Time);
                    Values.append(QVector<double>());
                } else {
                    Row = *It;
                }
                Values[Row].append(StrToFloatPoint(P.Value));
            }
        }
        TTimeLinePoints Result;
        for (qsizetype R = 0; R < Times.size(); ++R) {
            double Sum = 0;
            for (double V : Values[R])
                Sum += V;
            Result.append({Times[R], FloatToStrFixedPoint(6, Sum / Values[R].size())});
        }
        benchmark::DoNotOptimize(Result);
    }
}

}  // namespace

BENCHMARK(BM_TimeLineAggregation)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeLineAggregation_Bare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return RunQuarvoBenchmarks(argc, argv);
}
