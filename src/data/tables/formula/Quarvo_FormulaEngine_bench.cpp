// Parsing long formula texts: the chain 1+1+...+1 of 8 KB and 128 KB (deeper
// than the nesting bound, so a syntax error found after a scan of the whole
// text and a thousand sections), and a formula of 990 terms of each kind
// that builds. Against one pass over the text that finds its operators (no
// parser reads it in less). Items are characters.
#include "data/tables/formula/Quarvo_FormulaEngine.h"

#include <benchmark/benchmark.h>

namespace {

QString Text(qsizetype Bytes)
{
    if (Bytes == 0) {
        // Terms of every kind, 990 in all: within the nesting bound.
        QString formula = QStringLiteral("1");
        const QStringList terms{"+2.5", "*max(3|4)", "-sqrt(9)", "/(2^2)", "+round(1E-3)", "-(-2)"};
        for (int i = 1; i < 990; ++i)
            formula += terms[i % terms.size()];
        return formula;
    }
    QString chain = QStringLiteral("1");
    while (chain.size() < Bytes)
        chain += QStringLiteral("+1");
    return chain;
}

void BM_FormulaParse(benchmark::State& State)
{
    const QString text = Text(State.range(0));
    int error = 0;
    for (auto _ : State) {
        TQuarvoFormulaProgram program;
        program.Build(text, StandardFormulaOpNames(), StandardFormulaFunctions(), false);
        program.Check(nullptr, 0);
        error = program.BuildError();
        benchmark::DoNotOptimize(program.NodeCount());
    }
    State.counters["build error"] = error;
    State.SetItemsProcessed(State.iterations() * text.size());
}
BENCHMARK(BM_FormulaParse)->Arg(0)->Arg(8 * 1024)->Arg(128 * 1024)->Unit(benchmark::kMillisecond);

void BM_FormulaParse_Bare(benchmark::State& State)
{
    const QString text = Text(State.range(0));
    for (auto _ : State) {
        int operators = 0;
        for (QChar c : text)
            operators += c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') ||
                         c == QLatin1Char('/') || c == QLatin1Char('^') || c == QLatin1Char('(');
        benchmark::DoNotOptimize(operators);
    }
    State.SetItemsProcessed(State.iterations() * text.size());
}
BENCHMARK(BM_FormulaParse_Bare)->Arg(0)->Arg(8 * 1024)->Arg(128 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace
