// One calculation formula and one condition evaluated for 100,000 rows of
// changing values: prepared once with placeholders, beside writing the values
// into the text and parsing it again for every row. Items are evaluations.
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include "core/QuarvoMemory.h"

#include <benchmark/benchmark.h>

namespace {

// The comma expression runs the allocator setup for its side effect and yields true. Dynamic
// initialisation within one file follows the order of definition, so the setup comes ahead of the
// BENCHMARK registrations below.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Rows = 100000;
// $X$ stands twice: prepared, one SetNumber(0, ...) serves both places, while the text form writes
// the number twice. Row 2040 has X = 10 and Y = 0, so the result is 20 + 3/4 - 100 = -79.25.
const char* const Formula = "2 * $X$ + max($Y$|3) / 4 - $X$ ^ 2";
// Both halves vary over the rows. Row 2020 gives X = 5 and fails; row 2022 gives 5.5 and a name
// other than Sand, and is the first one selected.
const char* const Condition = "$X$ > 5 and $N$ <> 'Sand' [OnError:Result=false]";

double X(int row)
{
    // Runs from -500 to 24499.75 in quarters, which a double holds exactly.
    return row * 0.25 - 500;
}
double Y(int row)
{
    // Cycles through 0 to 16, so either argument of max($Y$|3) can win.
    return row % 17;
}
QString Name(int row)
{
    return row % 3 ? QStringLiteral("Sand") : QStringLiteral("Kies, sandig");
}

// $Y$ and $N$ can share placeholder 1 because no text uses both: it takes a number in the formula
// and a text in the condition.
QString Prepared(const char* text)
{
    return QString::fromUtf8(text)
        .replace(QStringLiteral("$X$"), FormulaPlaceholderText(0))
        .replace(QStringLiteral("$Y$"), FormulaPlaceholderText(1))
        .replace(QStringLiteral("$N$"), FormulaPlaceholderText(1));
}

// The formula with the row's values written into its text.
QString Filled(const QString& Text, int row)
{
    // Works on a copy, as the caller passes the same template again for the next row.
    QString filled = Text;
    filled.replace(QStringLiteral("$X$"), FormulaNumberLiteral(X(row)));
    filled.replace(QStringLiteral("$Y$"), FormulaNumberLiteral(Y(row)));
    return filled;
}

void BM_FormulaPrepared(benchmark::State& state)
{
    TQuarvo_PreparedFormula f;
    // Parsed ahead of the timed loop, so the loop measures setting values and calculating.
    f.SetFormula(Prepared(Formula));
    double sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            f.SetNumber(0, X(row));
            f.SetNumber(1, Y(row));
            double v = 0;
            f.CalculateValue(v);
            sum += v;
        }
    }
    // Keeps the compiler from dropping the calculations as unused.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_FormulaPrepared)->Unit(benchmark::kMillisecond);

void BM_FormulaReparsed(benchmark::State& state)
{
    const QString text = QString::fromUtf8(Formula);
    double sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            double v = 0;
            CalculateFormulaValue(Filled(text, row), v);
            sum += v;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_FormulaReparsed)->Unit(benchmark::kMillisecond);

// The formula tree itself, which also builds its persistent nodes per text.
void BM_FormulaTreeReparsed(benchmark::State& state)
{
    const QString text = QString::fromUtf8(Formula);
    // One tree serves all rows; its creation is not timed, but each SetExpression is.
    auto tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    double sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            tree->SetExpression(Filled(text, row));
            tree->Calculate();
            sum += tree->ResultVal();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_FormulaTreeReparsed)->Unit(benchmark::kMillisecond);

void BM_ConditionPrepared(benchmark::State& state)
{
    TQuarvo_PreparedFormula f;
    f.SetCondition(Prepared(Condition));
    int selected = 0;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            f.SetNumber(0, X(row));
            f.SetText(1, Name(row));
            // The bool adds 1 for a selected row and 0 otherwise.
            selected += f.CalculateCondition();
        }
    }
    benchmark::DoNotOptimize(selected);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ConditionPrepared)->Unit(benchmark::kMillisecond);

void BM_ConditionReparsed(benchmark::State& state)
{
    const QString text = QString::fromUtf8(Condition);
    int selected = 0;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            QString filled = text;
            filled.replace(QStringLiteral("$X$"), FormulaNumberLiteral(X(row)));
            // $N$ stands without quotes in the condition, so the name has to go in as a complete
            // text literal.
            filled.replace(QStringLiteral("$N$"), FormulaTextLiteral(Name(row)));
            selected += CalculateFormulaCondition(filled);
        }
    }
    benchmark::DoNotOptimize(selected);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ConditionReparsed)->Unit(benchmark::kMillisecond);

}  // namespace
