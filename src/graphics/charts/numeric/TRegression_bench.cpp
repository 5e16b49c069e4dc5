// The regression against a bare least-squares solve:
//   BM_Regression: CreateCustomRegression of n observations on 5 columns (a
//     constant and four correlated series), with the residual statistics,
//     the prediction statistics and the single-prediction band at 0.95;
//   BM_Regression_Bare: Eigen's ColPivHouseholderQR solve alone on the same
//     design and response.
// n is 1 000, 10 000 and 100 000: both grow linearly in n.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/charts/numeric/TRegression.h"

#include <Eigen/Dense>
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 5;

void Data(int N, Eigen::MatrixXd& X, Eigen::VectorXd& Y)
{
    std::mt19937 random(173);
    std::normal_distribution<double> noise(0, 1);
    X.resize(N, kColumns);
    Y.resize(N);
    for (int i = 0; i < N; ++i) {
        const double t = double(i) / N;
        const double base = std::sin(6 * t) + 0.1 * noise(random);
        X(i, 0) = 1;
        X(i, 1) = 250 + base;
        X(i, 2) = 250 + base + 0.05 * noise(random);
        X(i, 3) = t * 365 + 45000;
        X(i, 4) = std::cos(3 * t) + 0.2 * noise(random);
        Y[i] = 0.7 * X(i, 1) - 0.3 * X(i, 2) + 0.001 * X(i, 3) + 2 * X(i, 4) + 0.5 * noise(random);
    }
}

void BM_Regression(benchmark::State& State)
{
    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    Data(int(State.range(0)), x, y);
    Eigen::VectorXd band;
    for (auto _ : State) {
        auto reg = TRegression::CreateCustomRegression(x, y, true);
        reg->GetResidualStatistic();
        reg->GetPredictionStatistic()->CalcSinglePredictionConfidenceBand(band, 0.95);
        benchmark::DoNotOptimize(band.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_Regression_Bare(benchmark::State& State)
{
    Eigen::MatrixXd x;
    Eigen::VectorXd y;
    Data(int(State.range(0)), x, y);
    Eigen::VectorXd beta;
    for (auto _ : State) {
        beta = Eigen::ColPivHouseholderQR<Eigen::MatrixXd>(x).solve(y);
        benchmark::DoNotOptimize(beta.data());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_Regression)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regression_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunQuarvoBenchmarks(argc, argv);
}
