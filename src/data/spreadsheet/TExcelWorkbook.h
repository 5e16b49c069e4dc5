// The in-memory workbook behind the spreadsheet adapter: sheets with their
// captions, cells with a typed value, number format and alignment, and
// column widths. The writer (libxlsxwriter) cannot rename sheets nor read a
// file, so the workbook is kept here and written in one go; the reader
// fills it from a file.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

enum class TExcelCellKind : quint8 { Empty, Text, Number, DateTime, Boolean };

enum TExcelHorAlign : quint8 { xlha_General, xlha_Left, xlha_Center, xlha_Right };

struct TExcelCell {
    // Text: the text; Number: the value; DateTime: the program's date-time
    // value (days since 30 December 1899), never before 1 March 1900;
    // Boolean: 0 or 1.
    QString Text;
    double Value = 0;
    TExcelCellKind Kind = TExcelCellKind::Empty;
    TExcelHorAlign HorAlign = xlha_General;
    bool WrapText = false;
    // Index into the workbook's number formats (0 "General").
    quint16 NumberFormat = 0;
};

using TExcelRow = std::vector<TExcelCell>;

struct TExcelSheet {
    QString Caption;
    std::vector<TExcelRow> Rows;
    // Column index to width in characters (as the writer takes them).
    std::map<int, double> ColumnWidths;

    int RowCount() const { return int(Rows.size()); }
    int ColumnCount() const;
    const TExcelCell* Cell(int Row, int Column) const;
    // Made with the rows and columns up to it where missing.
    TExcelCell& CellAt(int Row, int Column);
};

struct TExcelWorkbook {
    std::vector<TExcelSheet> Sheets;
    // Format codes by index; index 0 is "General" (empty code).
    QStringList NumberFormats{QString()};
    // The workbook counts its days from 1904 (read books only; written books
    // use the 1900 system).
    bool Date1904 = false;

    // The index of a format code, added when new; 0 for "" and "General".
    quint16 FormatIndex(const QString& Code);
    const QString& FormatCode(quint16 Index) const;
};
