// Reading and writing delimited text at the widths of laboratory exports:
// 2,000 rows of 500 columns, as lines into a table (BM_ReadWideLines)
// against splitting the same lines with QString::split (_Bare), and a table
// into lines (BM_WriteWideTable) against joining the same values, held as
// lists of texts, with QStringList::join (_Bare). Items are rows. And the widest line a
// record holds (BM_ReadWidestLine against splitting it alone, _Bare).
#include "data/tables/table/TY_Table.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TablesBenchSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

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
    State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_ReadWideLines)->Unit(benchmark::kMillisecond);

void BM_ReadWideLines_Bare(benchmark::State& State)
{
    const QStringList lines = WideLines();
    for (auto _ : State) {
        std::vector<QStringList> rows;
        rows.reserve(size_t(lines.size()));
        for (const QString& line : lines)
            rows.push_back(line.split(QLatin1Char(';')));
        benchmark::DoNotOptimize(rows.data());
    }
    State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_ReadWideLines_Bare)->Unit(benchmark::kMillisecond);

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
    State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_WriteWideTable)->Unit(benchmark::kMillisecond);

void BM_WriteWideTable_Bare(benchmark::State& State)
{
    std::vector<QStringList> rows;
    for (const QString& line : WideLines())
        rows.push_back(line.split(QLatin1Char(';')));
    for (auto _ : State) {
        QStringList lines;
        for (const QStringList& row : rows)
            lines << row.join(QLatin1Char(';'));
        benchmark::DoNotOptimize(lines.size());
    }
    State.SetItemsProcessed(State.iterations() * Rows);
}
BENCHMARK(BM_WriteWideTable_Bare)->Unit(benchmark::kMillisecond);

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
