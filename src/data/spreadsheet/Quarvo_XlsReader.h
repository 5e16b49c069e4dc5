// The reader of workbooks in the legacy binary format (".xls", BIFF), read
// through freexl into the same in-memory workbook as the xlsx reader gives:
// texts, numbers, and dates, times and time stamps as date-time cells with a
// format of their kind (a date before 1 March 1900 stays the text freexl
// gives). Within the limits of the xlsx reader; a file that freexl cannot
// open, or that is beyond the limits, raises EQuarvoError 1044 naming the
// file with the reason.
#pragma once

#include "data/spreadsheet/Quarvo_XlsxReader.h"
#include "data/spreadsheet/TExcelWorkbook.h"

#include <QByteArray>
#include <QString>

TExcelWorkbook ReadXlsWorkbook(const QString& FileName, const TXlsxReadLimits& Limits = {});
// Whether the bytes start as a compound document (the container of the
// binary format).
bool LooksLikeXlsWorkbook(const QByteArray& Head);
