// The spreadsheet's number format codes, sheet captions and day numbers.
//
// A workbook counts days from 31 December 1899 (day 0) with a 29 February
// 1900 that never was, or, in a workbook of the 1904 date system, from
// 1 January 1904; the program counts from 30 December 1899. From
// 1 March 1900 (day 61 on both scales) the two agree.
#pragma once

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QString>
#include <QStringList>

// The first day both scales show alike; earlier dates are written as text,
// since spreadsheet programs show such day numbers differently.
inline constexpr double kExcelFirstSafeDate = 61.0;  // 1 March 1900
// The longest sheet caption a workbook takes, in UTF-16 units.
inline constexpr qsizetype kExcelMaxCaptionLength = 31;

// The format code of a date or time pattern of the format settings ("dd",
// "mm", "yyyy", "hh", "nn", "ss", "zzz", "/" and ":" for the separators):
// "DD/MM/YYYY" with the separator "." gives "dd.mm.yyyy", "hh:nn:ss" gives
// "hh:mm:ss".
QString ExcelFormatOfPattern(const QString& Pattern,
                             const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// The same for a Qt pattern ("dd.MM.yyyy" gives "dd.mm.yyyy").
QString ExcelFormatOfQtPattern(const QString& QtPattern);
// The user's short date, and the short date with the long time.
QString ExcelShortDateFormat(const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString ExcelShortDateTimeFormat(const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// The code of a built-in number format ID (0 "General", 14 the short date);
// empty for an ID without a fixed code.
QString ExcelBuiltinFormat(int NumFmtId);
// Whether a built-in ID shows a date or time (14-22, 27-36, 45-47, 50-58).
bool IsExcelBuiltinDateTimeFormat(int NumFmtId);
// Whether a format code shows a date or time: its first section holds y, m,
// d, h or s outside quoted text, escapes and brackets ([h], [m] and [s]
// count). TimeFormat: it shows a time of day and no date (h or s, no y nor d).
bool IsExcelDateTimeFormat(const QString& Code);
bool IsExcelTimeFormat(const QString& Code);
// The decimals a number format shows ("#0.000" 3, "0" 0); -1 when it shows
// no fixed number of decimals ("General").
int ExcelFormatDecimals(const QString& Code);

// A workbook's day number as the program's date-time value.
double ExcelSerialToDateTime(double Serial, bool Date1904);

// The caption as a sheet can carry it: "[", "]", ":", "*", "?", "/" and "\"
// replaced by a blank, leading and trailing apostrophes removed, cut to 31
// UTF-16 units without splitting a surrogate pair. Empty when nothing is left.
QString CleanExcelSheetCaption(const QString& Caption);
// The caption with "~n" for the first n from 2 on that no caption of Others
// holds (compared ignoring case, as workbooks do), cut to make room.
QString UniqueExcelSheetCaption(const QString& Caption, const QStringList& Others);
