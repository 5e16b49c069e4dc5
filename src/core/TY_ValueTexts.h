// Value texts of the text forms, written and read without any locale: the
// number, date-time and time texts of the class XML form and the ISO 8601
// texts of the JSON forms. Date-time values count days since 30 December 1899
// (the fraction is the time of day, of a negative value its absolute value).
#pragma once

#include <QString>
#include <QStringView>

struct TQuarvoDateTimeParts {
    int Year = 1899, Month = 12, Day = 30;
    int Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

// Splits a date-time value after rounding it to whole milliseconds; false for
// a value that is not finite or lies outside the years 1 to 9999.
bool DecodeQuarvoDateTime(double Value, TQuarvoDateTimeParts& Parts);
// The value of a date and a time of day; false for a date or time that does
// not exist.
bool EncodeQuarvoDateTime(const TQuarvoDateTimeParts& Parts, double& Value);

// ---- Class XML ---------------------------------------------------------------------
// A real with at most 12 significant digits and "." as decimal separator; a
// value that would need an exponent is written as a plain decimal number with
// at most 18 decimals. "NAN", "INF" and "-INF" for the values that are no
// numbers.
QString ClassXMLRealText(double Value);
// "," or "." as decimal separator, surrounding blanks ignored; a value that is
// not a number (NaN) for an empty or invalid text.
double ClassXMLTextToReal(const QString& Text);
// "DD.MM.YYYY hh:mm:ss:zzz"; empty for 0 and for a value that is no date.
QString ClassXMLDateTimeText(double Value);
// The fixed positions of the date-time text; the time part may be missing,
// an empty text gives 0. False for any other text.
bool TryClassXMLTextToDateTime(const QString& Text, double& Value);
// "hh:mm:ss:zzz" of the time of day; empty for a value that is not a number.
QString ClassXMLTimeText(double Value);
// The fixed positions of the time text; missing parts count as 0. False for
// any other text.
bool TryClassXMLTextToTime(const QString& Text, double& Value);

// ---- ISO 8601 ------------------------------------------------------------------------
// "YYYY-MM-DDThh:mm:ss.zzz" as local time followed by its offset from UTC
// ("+hh:mm", "-hh:mm", or "Z" for none); empty for a value that is no date.
QString QuarvoDateTimeToISO8601(double Value);
// Reads "YYYY-MM-DD", optionally "Thh:mm", ":ss", ".fraction" and an offset
// ("Z", "+hh:mm", "+hhmm", "+hh"). A text with an offset other than the local
// one at that time is converted to local time; one without an offset is
// taken as local time. False for any other text.
bool TryISO8601ToQuarvoDateTime(QStringView Text, double& Value);
