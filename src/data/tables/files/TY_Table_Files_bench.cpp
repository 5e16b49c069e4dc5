// Reading and writing delimited text at the widths of laboratory exports:
// 2,000 rows of 500 columns, as lines and as a table.
#include "data/tables/table/TY_Table.h"

#include "data/tables/TablesBenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 2000;
constexpr int Columns = 500;

QStringList WideLines()
{
    QStringList lines;
    for (int r = 0; r < Rows; ++r) {
        QStringList values;
        for (int c = 0; c < Columns; ++c)
            values << QString::number(r * 0.5 + c);
        lines << values.join(QLatin1Char(';'));
    }
    return lines;
}

void BM_ReadWideLines(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const QStringList lines = WideLines();
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->ReadFromASCII(lines, QLatin1Char(';'), false);
        benchmark::DoNotOptimize(table->GetRecordCount());
    }
}
BENCHMARK(BM_ReadWideLines)->Unit(benchmark::kMillisecond);

void BM_WriteWideTable(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->ReadFromASCII(WideLines(), QLatin1Char(';'), false);
    for (auto _ : State) {
        QStringList lines;
        table->CreateASCII(lines, QLatin1Char(';'), meh_Shortname, QString());
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_WriteWideTable)->Unit(benchmark::kMillisecond);

}  // namespace
