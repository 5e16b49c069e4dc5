// Point-form number texts, each against the standard conversion of the same
// values in the same run: reading (BM_StrToFloatPoint) against
// std::from_chars of the same texts (_Bare), writing (BM_FloatToStrPoint)
// against std::to_chars of the shortest digits made the same QString
// (_Bare), and the same writing without the QString, into a buffer of the
// caller (BM_FloatToPointChars) against std::to_chars alone (_Bare). The
// reader checks the grammar and trims before it converts; the writer takes
// the shortest round-trip digits, which are the value rounded half away
// from zero to 15 significant digits whenever there are no more than 15 of
// them. Items are values.
#include "foundation/helpers/Quarvo_Numbers.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

struct TSample {
    std::vector<double> Values;
    std::vector<QString> Texts;      // as the program stores them
    std::vector<std::string> Ascii;  // the same texts for from_chars
};

// A mix of the values of measurement tables: depths and levels with a few
// decimals, concentrations over several decades, whole counts.
const TSample& Sample()
{
    static const TSample sample = [] {
        TSample s;
        std::mt19937_64 rng(20240601);
        std::uniform_real_distribution<double> depth(0, 120);
        std::uniform_real_distribution<double> exponent(-6, 6);
        std::uniform_int_distribution<int> count(0, 100000);
        for (int i = 0; i < 3000; ++i) {
            double v = 0;
            switch (i % 3) {
            case 0: v = std::round(depth(rng) * 100) / 100; break;
            case 1: v = std::pow(10.0, exponent(rng)); break;
            default: v = count(rng); break;
            }
            s.Values.push_back(v);
            s.Texts.push_back(FloatToStrPoint(v));
            s.Ascii.push_back(s.Texts.back().toStdString());
        }
        return s;
    }();
    return sample;
}

void BM_StrToFloatPoint(benchmark::State& state)
{
    const TSample& s = Sample();
    for (auto _ : state) {
        for (const QString& t : s.Texts)
            benchmark::DoNotOptimize(StrToFloatPoint(t));
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Texts.size()));
}
BENCHMARK(BM_StrToFloatPoint);

void BM_StrToFloatPoint_Bare(benchmark::State& state)
{
    const TSample& s = Sample();
    for (auto _ : state) {
        for (const std::string& t : s.Ascii) {
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Ascii.size()));
}
BENCHMARK(BM_StrToFloatPoint_Bare);

void BM_FloatToStrPoint(benchmark::State& state)
{
    const TSample& s = Sample();
    for (auto _ : state) {
        for (double v : s.Values)
            benchmark::DoNotOptimize(FloatToStrPoint(v));
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_FloatToStrPoint);

void BM_FloatToStrPoint_Bare(benchmark::State& state)
{
    const TSample& s = Sample();
    char buf[64];
    for (auto _ : state) {
        for (double v : s.Values) {
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            benchmark::DoNotOptimize(QString::fromLatin1(buf, r.ptr - buf));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_FloatToStrPoint_Bare);

void BM_FloatToPointChars(benchmark::State& state)
{
    const TSample& s = Sample();
    char buf[64];
    for (auto _ : state) {
        for (double v : s.Values) {
            const int n = FloatToPointChars(v, buf);
            benchmark::DoNotOptimize(buf[n - 1]);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_FloatToPointChars);

void BM_FloatToPointChars_Bare(benchmark::State& state)
{
    const TSample& s = Sample();
    char buf[64];
    for (auto _ : state) {
        for (double v : s.Values) {
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            benchmark::DoNotOptimize(r.ptr[-1]);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_FloatToPointChars_Bare);

}  // namespace
