// Point-form number texts: reading (StrToFloatPoint) and writing
// (FloatToStrPoint) in values per second, beside std::from_chars and
// std::to_chars on the same values in the same run. The reader checks the
// grammar and trims before it converts; the writer rounds half away from
// zero to 15 significant digits, where to_chars writes the shortest
// round-trip digits.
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

void BM_FromChars(benchmark::State& state)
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
BENCHMARK(BM_FromChars);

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

void BM_ToChars(benchmark::State& state)
{
    const TSample& s = Sample();
    char buf[64];
    for (auto _ : state) {
        for (double v : s.Values) {
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            benchmark::DoNotOptimize(r.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_ToChars);

// to_chars with the 15 significant digits the point form rounds to.
void BM_ToCharsPrecision15(benchmark::State& state)
{
    const TSample& s = Sample();
    char buf[64];
    for (auto _ : state) {
        for (double v : s.Values) {
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
            benchmark::DoNotOptimize(r.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(s.Values.size()));
}
BENCHMARK(BM_ToCharsPrecision15);

}  // namespace
