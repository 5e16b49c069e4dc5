// The values of an xlsx workbook, read on libzip and libxml2: the sheets in
// their order with their captions, shared and inline strings, numbers,
// booleans, formula results, error values (as their text), and dates by the
// cell style's number format (built-in date IDs and custom codes classified
// by their letters); the 1904 date system; the horizontal alignment of the
// cell styles and the column widths. Formulas, charts, pictures and the rest
// of the look are not read.
//
// The file is outside input: the XML is parsed without network access,
// without entity expansion and without libxml2's huge-input mode; a part with
// a document type declaration (where entities would come from), a part
// larger than the limit, an element deeper than the limit, or a cell beyond
// the sheet limits is refused. Every failure raises EQuarvoError 1044 naming
// the file, with the part and the reason as a further line; nothing is
// returned then.
#pragma once

#include "data/spreadsheet/TExcelWorkbook.h"

#include <QByteArray>
#include <QString>

struct TXlsxReadLimits {
    // The workbook file, and each part once unpacked.
    qint64 MaxFileBytes = 256ll << 20;
    qint64 MaxPartBytes = 256ll << 20;
    int MaxDepth = 64;
    // As a workbook program allows.
    int MaxRows = 1048576;
    int MaxColumns = 16384;
    qint64 MaxCells = 20000000;
};

TExcelWorkbook ReadXlsxWorkbook(const QString& FileName, const TXlsxReadLimits& Limits = {});
// The same from the bytes of a file (FileName only names it in errors).
TExcelWorkbook ReadXlsxWorkbookFromBytes(const QByteArray& Bytes, const QString& FileName,
                                         const TXlsxReadLimits& Limits = {});
