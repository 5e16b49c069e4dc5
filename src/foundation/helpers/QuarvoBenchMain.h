#pragma once

#include <benchmark/benchmark.h>

// The common tail of the benchmark programs: Google Benchmark takes its own
// flags (filters, repetitions, output formats) and an unknown one fails the
// run instead of silently measuring everything. Each program sets up its
// application and libraries before the call and frees them after it.
inline int RunQuarvoBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
