// Dates and times.
//
// A date-time value is a double: whole days since 30 December 1899 plus the
// fraction of the day. Before that day the value is negative and its fraction
// still counts forwards from midnight: -1.25 is 29 December 1899, 06:00. The
// writers take 0 and the invalid value (NaN) for "no date". Valid dates run
// from 1 January 1 to 31 December 9999.
//
// Forms of texts:
// - DMY text "DD.MM.YYYY", DMY date-time text "DD.MM.YYYY hh:mm:ss:zzz" (a
//   colon before the milliseconds), read by fixed positions: the stored form,
//   independent of any locale;
// - ordered form: day, month and year in the date order of the format
//   settings with their date separator (24/12/2023, 2023-12-24): shown to and
//   typed by the user;
// - YYYYMMDD for SQL, "YYYY-MM-DD hh:mm:ss:zzz" for logs.
// Readers that switch nothing read with a copy of the format settings.
#pragma once

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QDate>
#include <QString>
#include <QStringView>

// ---- Today ---------------------------------------------------------------------
// The day that completes two-digit years and yearless dates. Tests set their
// own; nullptr goes back to the system clock. Returns the previous function.
using TQuarvoTodayFunction = QDate (*)();
TQuarvoTodayFunction SetQuarvoTodayFunction(TQuarvoTodayFunction Function);
QDate QuarvoToday();

// ---- Calendar arithmetic -------------------------------------------------------
bool IsLeapYear(int Year);
int DaysInMonth(int Year, int Month);
bool TryEncodeDate(int Year, int Month, int Day, double& Date);
bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, double& Time);
// False (parts 0) for NaN, infinities and days outside years 1 to 9999.
bool TryDecodeDate(double DateTime, int& Year, int& Month, int& Day);
bool TryDecodeTime(double DateTime, int& Hour, int& Minute, int& Second, int& MSec);
// The date with the time of day added (subtracted before 30 December 1899,
// where the value runs the other way).
double ComposeDateTime(double Date, double Time);
// The year with a two-digit year completed by the century window of the
// settings around today (in 2026 with the window 50: 25 gives 2025, 80 1980).
int ExpandTwoDigitYear(int TwoDigitYear, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// A value written by a pattern: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (the
// minutes right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c,
// am/pm a/p ampm, "/" the date separator, ":" the time separator, text in
// single or double quotation marks; letters compared without case.
QString FormatDateTimeByPattern(const QString& Pattern, double DateTime,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Lenient reading by the settings' short date format and date separator: one-
// or two-digit day and month, a two-digit year completed by the century
// window, the year of today when it is missing. A format without separators
// (YYYYMMDD) reads a text of digits by position.
bool TryReadDate(QStringView Text, double& Date,
                 const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Lenient reading of a time of the locale: h:m[:s[.z]] with the settings'
// time separator and an optional AM or PM.
bool TryReadTime(QStringView Text, double& Time,
                 const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// ---- Set-up --------------------------------------------------------------------
// The date order from the settings' short date format (each D, M or Y that
// differs from the character before it takes the next position) and the
// ordered format from it ("DD/MM/YYYY", "YYYY/MM/DD"); the default order
// stays when the format does not name all three. The configuration then makes
// the ordered format the short date format.
void InitDateOrder(TQuarvoFormatSettings& Settings);
void InitDateOrder();  // of the program-wide settings

// ---- Writing texts from values -------------------------------------------------
QString DateToDMYStr(double Date);
QString DateTimeToDMYStrMs(double DateTime);
QString DateTimeToDMYHMStr(double DateTime);
QString TimeToStrHMSZ(double Time);
QString TimeToHMSZStr(double Time);
QString TimeToHMStr(double Time);
QString DateTimeToLogStr(double DateTime);
// Two-digit day and month, four-digit year in the date order; a part that
// cannot be decomposed is written as blanks.
QString DateToOrderedStr(double Date, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DateTimeToOrderedStr(double DateTime, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DateToYMDSQLStr(bool Quote, double Date);
// Days, hours, minutes and seconds greater than 0, each after a blank.
QString DurationToStr(qint64 Seconds);

// ---- Reading values from texts -------------------------------------------------
// 0 when the fixed positions do not form a valid date.
double DMYStrToDate(const QString& Text);
// Raises EConvertError when the parts do not form a valid date-time.
double DMYStrToDateTime(const QString& Text);
// Raises EConvertError when a part is out of range.
double HMSStrToTime(const QString& Text);
double YMDHMSStrToDateTime(const QString& Text);
double YMDStrToDate(const QString& Text);
double OrderedStrToDate(const QString& Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
double OrderedDateTimeStrToDateTime(const QString& Text,
                                    const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
double AddHMTextToDate(const QString& Text, double Date);
// The date-time in UTC; a text without a zone counts as UTC.
double TryISO8601ToDate(const QString& Text, bool& Success);
double StrToFloatOrDate(const QString& Text);
// Raises EConvertError when the text is no date of the format.
double StrToDateWithFormat(const QString& Text, const QString& DateFormat, QChar Separator,
                           const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// ---- Converting texts ----------------------------------------------------------
QString NormalizeDateText(const QString& Text,
                          const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString NormalizeDateTimeText(const QString& Text,
                              const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString OrderedToDMYDateStr(const QString& Text,
                            const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DMYTextToOrderedDateStr(const QString& Text,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DMYToOrderedDateStr(const QString& Text,
                            const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DMYTimeToOrderedDateTimeStr(const QString& Text, bool LongTime,
                                    const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// DDMMYY or DDMMYYYY to DD.MM.YYYY; a two-digit year by the century window.
QString ExpandShortDate(const QString& Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString LocaleDateTextToDMY(const QString& Text,
                            const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString LocaleDateTimeTextToDMY(const QString& Text,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString ConvertDateTextToDMY(const QString& Text, const QString& DateFormat, QChar Separator,
                             const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString ConvertDateTextByFormat(const QString& Text, const QString& DateFormat,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QChar DateSeparatorOfFormat(const QString& DateFormat);
QString NormalizeImportDateTime(const QString& Text, const QString& DateFormat, bool WithTime,
                                const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString DMYToYMDTimeStr(const QString& DMYText, const QString& TimeText);
// A stored date written by a field's date format: "NUMERIC" gives the day
// number; a quoted format a quoted result;
// "yyyymmdd" 20231224, "DD.MM.YY" 24.12.23.
QString FormatDMYDateBySpec(const QString& DMYText, const QString& DateFormat,
                            const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FormatDateTextOpt(const QString& DMYText, const QString& DateFormat,
                          const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FormatDMYDateTimeText(const QString& Text, const QString& Pattern,
                              const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
QString FormatTimeText(const QString& Text, const QString& Pattern,
                       const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
// Cell value types: 2 number, 3 date, 4 date and time, others text.
QString NormalizeCellValueText(const QString& Text, int CellValueType,
                               const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
int CellFieldTypeFromFieldKind(int FieldKind);

// ---- Checking ------------------------------------------------------------------
// Empty texts are valid.
bool IsValidDMYDate(const QString& Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());
bool IsValidTimeText(const QString& Text);
bool IsValidDMYDateTime(const QString& Text, const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// ---- Calendar ------------------------------------------------------------------
// Gregorian Easter (anonymous algorithm of Meeus, Jones and Butcher); 0 for
// a year outside 1 to 9999.
double EasterSunday(int Year);
double TruncateToMinutes(double DateTime);
// The year and month of a period year that begins with FirstMonth.
void DateToPeriodYearMonth(int FirstMonth, int& Year, int& Month, double Date);
