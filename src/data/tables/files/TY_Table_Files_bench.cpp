// Reading and writing delimited text at the widths of laboratory exports:
// 2,000 rows of 500 columns, as lines and as a table; and the widest line a
// record holds.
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

// The widest line a record holds, 65,536 values (field indexes 0 to 65535),
// read into a table without a header: one field definition per value. The
// run fails unless the line reads whole (the unit test checks only that a
// wider line is refused). The bare reference splits the same line alone.
QString WidestLine()
{
    QStringList values;
    for (int i = 0; i < 65536; ++i)
        values << QString::number(i % 10);
    return values.join(QLatin1Char(';'));
}

void BM_ReadWidestLine(benchmark::State& State)
{
    RegisterTablesBenchClasses();
    const QStringList lines{WidestLine()};
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->ReadFromASCII(lines, QLatin1Char(';'), false);
        if (table->FieldDefs()->Count() != 65536 ||
            table->GetRecord(0)->GetValue(65535) != QLatin1String("5")) {
            State.SkipWithError("the widest line did not read whole");
            return;
        }
    }
}
BENCHMARK(BM_ReadWidestLine)->Unit(benchmark::kMillisecond);

void BM_ReadWidestLine_Bare(benchmark::State& State)
{
    const QStringList lines{WidestLine()};
    for (auto _ : State) {
        const QStringList values = lines.first().split(QLatin1Char(';'));
        if (values.size() != 65536) {
            State.SkipWithError("the widest line did not split whole");
            return;
        }
    }
}
BENCHMARK(BM_ReadWidestLine_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
