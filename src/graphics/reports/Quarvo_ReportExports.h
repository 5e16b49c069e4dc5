// The cell rules of the report exports: alignment and number format codes
// of the cells written into a workbook.
#pragma once

#include "data/spreadsheet/TExcelWorkbook.h"

#include <QString>

// The report's horizontal alignment as a cell's: 1 centre, 2 right, any
// other value left.
TExcelHorAlign GetExcelHorAlign(quint8 ReportAlign);
// The format code of a number cell's text: "#0." and as many "0" as the
// text (commas as points, trimmed) has characters after its first point
// ("12,50" "#0.00"); empty without a point ("12").
QString ReportNumberFormatOfText(const QString& Text);
// A cell text as a workbook shows its breaks: CR LF and CR become LF.
QString ReportCellTextForSheet(const QString& Text);
