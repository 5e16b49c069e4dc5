// The cleaning of a large report grid, against the line-by-line erase:
//   BM_CheckRemoveLines: CheckRemoveLines (duplicate lines and empty lines
//     removed, duplicate entries in the first column) over N lines of 10
//     columns, half of them empty and a tenth a repeat of the line before;
//     the grid is made before the timed part;
//   BM_CheckRemoveLines_Bare: the same steps on std::vector<std::vector<
//     QString>> rows, each deleted line erased on its own. It asserts the
//     same lines as the grid's once.
// N is 10 000, 20 000 and 100 000: the grid's cost grows linearly, the
// erase's with the square of N (the bare side stops at 20 000).
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/reports/Quarvo_ReportGrid.h"

#include <QStringList>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kColumns = 10;

using Rows = std::vector<std::vector<QString>>;

Rows MakeRows(int ALines)
{
    Rows rows;
    rows.reserve(size_t(ALines));
    for (int r = 0; r < ALines; ++r) {
        std::vector<QString> row(kColumns);
        if (r % 2 == 1) {
            // Empty.
        } else if (r % 20 == 10 && !rows.empty()) {
            // A repeat of the last line that is not empty.
            row = rows[size_t(r - 2)];
        } else {
            for (int c = 0; c < kColumns; ++c)
                row[size_t(c)] = QString::number(r / 7 + c);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TQuarvoReportGrid GridOf(const Rows& ARows)
{
    TQuarvoReportGrid grid;
    for (int c = 0; c < kColumns; ++c)
        grid.AddColumn().Items().reserve(ARows.size());
    for (const auto& row : ARows)
        for (int c = 0; c < kColumns; ++c)
            grid.Column(c)->AddCell(rpct_Simple, row[size_t(c)]);
    return grid;
}

TQuarvoReportColumnOptionList Options()
{
    TQuarvoReportColumnOptionList options(kColumns);
    options[0].RemoveDuplicateEntrys = true;
    return options;
}

bool RowEmpty(const std::vector<QString>& ARow)
{
    for (const QString& text : ARow)
        if (!text.trimmed().isEmpty()) return false;
    return true;
}

// The steps of the grid's cleaning that this data reaches, erasing each line.
void BareClean(Rows& ARows)
{
    for (size_t r = 0; r < ARows.size();)
        if (RowEmpty(ARows[r]))
            ARows.erase(ARows.begin() + long(r));
        else
            ++r;
    for (size_t r = 1; r < ARows.size();)
        if (ARows[r] == ARows[r - 1])
            ARows.erase(ARows.begin() + long(r));
        else
            ++r;
    if (ARows.size() > 1) {
        QString base = ARows[0][0];
        for (size_t r = 1; r < ARows.size(); ++r) {
            if (ARows[r][0] == base)
                ARows[r][0].clear();
            else
                base = ARows[r][0];
        }
    }
    for (size_t r = 0; r < ARows.size();)
        if (RowEmpty(ARows[r]))
            ARows.erase(ARows.begin() + long(r));
        else
            ++r;
}

void BM_CheckRemoveLines(benchmark::State& state)
{
    const Rows rows = MakeRows(int(state.range(0)));
    const TQuarvoReportColumnOptionList options = Options();
    for (auto _ : state) {
        state.PauseTiming();
        TQuarvoReportGrid grid = GridOf(rows);
        state.ResumeTiming();
        grid.CheckRemoveLines(options, true, 0, true);
        benchmark::DoNotOptimize(grid.LineCount());
    }
}

void BM_CheckRemoveLines_Bare(benchmark::State& state)
{
    const Rows rows = MakeRows(int(state.range(0)));
    {
        Rows bare = rows;
        BareClean(bare);
        TQuarvoReportGrid grid = GridOf(rows);
        grid.CheckRemoveLines(Options(), true, 0, true);
        bool same = grid.LineCount() == int(bare.size());
        for (int r = 0; same && r < grid.LineCount(); ++r)
            for (int c = 0; c < kColumns; ++c)
                same = same && grid.GetCellText(c, r) == bare[size_t(r)][size_t(c)];
        if (!same) {
            state.SkipWithError("the bare cleaning and the grid's differ");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        Rows copy = rows;
        state.ResumeTiming();
        BareClean(copy);
        benchmark::DoNotOptimize(copy.size());
    }
}

}  // namespace

BENCHMARK(BM_CheckRemoveLines)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckRemoveLines_Bare)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunQuarvoBenchmarks(argc, argv);
}
