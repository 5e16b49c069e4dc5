/*
 * Sheets grow on demand and cells refer to shared number formats by index; Cell only looks, while
 * CellAt creates what is missing.
 */
#include "data/spreadsheet/TExcelWorkbook.h"

#include <algorithm>
#include <limits>

int TExcelSheet::ColumnCount() const
{
    size_t columns = 0;
    for (const TExcelRow& row : Rows)
        columns = std::max(columns, row.size());
    return int(columns);
}

const TExcelCell* TExcelSheet::Cell(int Row, int Column) const
{
    if (Row < 0 || Column < 0 || size_t(Row) >= Rows.size()) return nullptr;
    const TExcelRow& row = Rows[size_t(Row)];
    if (size_t(Column) >= row.size()) return nullptr;
    return &row[size_t(Column)];
}

TExcelCell& TExcelSheet::CellAt(int Row, int Column)
{
    if (size_t(Row) >= Rows.size()) Rows.resize(size_t(Row) + 1);
    TExcelRow& row = Rows[size_t(Row)];
    // Only this row widens, so rows may differ in length; widening can move its cells and
    // invalidate references returned earlier.
    if (size_t(Column) >= row.size()) row.resize(size_t(Column) + 1);
    return row[size_t(Column)];
}

quint16 TExcelWorkbook::FormatIndex(const QString& Code)
{
    // Index 0 stores an empty string, so "General" would not be found below and would be added as
    // another entry.
    if (Code.isEmpty() || Code.compare(QLatin1StringView("General"), Qt::CaseInsensitive) == 0) return 0;
    const qsizetype at = NumberFormats.indexOf(Code);
    if (at >= 0) return quint16(at);
    // A workbook holds at most some 64,000 formats; beyond, General.
    if (NumberFormats.size() >= std::numeric_limits<quint16>::max()) return 0;
    NumberFormats.append(Code);
    return quint16(NumberFormats.size() - 1);
}

const QString& TExcelWorkbook::FormatCode(quint16 Index) const
{
    // Static, because the returned reference must outlive the call.
    static const QString general;
    return Index < NumberFormats.size() ? NumberFormats.at(Index) : general;
}
