// The column rules of the record grid that depend only on a field definition
// and the grid's font: the editor settings per validation type, the
// character count of a column, the footer formats, the date-time display
// and the cell colours. Kept apart from the widgets so that the rules are
// testable without a view and are computed once per column, never per paint.
#pragma once

#include "core/TVAL_Types.h"
#include "data/tables/TYClass_FieldValidate.h"

#include <QColor>
#include <QFontMetrics>
#include <QString>

class TYClass_FieldDef;

// Colours are given as TColor values: blue-green-red, $00BBGGRR.
QColor QuarvoColorFromTColor(quint32 AColor);

inline constexpr quint32 GridColorEvenRow = 0xFFFFFF;
inline constexpr quint32 GridColorOddRow = 0xF4F4F4;
inline constexpr quint32 GridColorFixedEvenRow = 0xF0FBFF;
inline constexpr quint32 GridColorFixedOddRow = 0xDBF5FF;
inline constexpr quint32 GridColorSelectedRow = 0xEDDCD8;

// The background of a data cell: a selected row overrides the band colours.
QColor GridCellBackground(int ARow, bool AFixedBand, bool ASelected);

// The kind of in-place editor a column gets.
enum class TQuarvoCxEditorKind : quint8 { Text, Numeric, Button, Combo, Memo, Date, DateTime, Time };
// What the button of a button editor does.
enum class TQuarvoCxButtonKind : quint8 { None, Dictionary, Link, User };
// The value type the grid reads and writes for a column.
enum class TQuarvoCxValueKind : quint8 { Text, Integer, Float, Date, DateTime, Time };

// The settings an in-place editor takes from its field.
struct TQuarvoCxEditorSettings {
    TVAL_VType VType = VNoV;
    TQuarvoCxEditorKind Editor = TQuarvoCxEditorKind::Text;
    TQuarvoCxValueKind Value = TQuarvoCxValueKind::Text;
    TQuarvoCxButtonKind Button = TQuarvoCxButtonKind::None;
    QString ButtonGlyph;
    bool Signed = false;
    bool Exponent = false;
    int Decimals = 0;
    bool General = false;
    bool ReadOnly = false;
    int MaxLength = 0;
    bool EditOnce = false;
    bool SpellCheckHook = false;
    bool SortByDisplayText = false;
    bool NoMouseWheel = false;
    bool ImmediateChange = false;
    TMaskItem_Edit_CharCase CharCase = miechc_Normal;
    // The input picture of a VPxPV field ("mask;save-literals;blank"); a text
    // column with one gets the mask edit.
    QString EditMask;
};

// Prepares the field's validation options when it has none.
TQuarvoCxEditorSettings ColumnEditorSettings(TYClass_FieldDef& AField);

// The number of "8" characters a column is wide (before the caption and
// client-width limits), for a field of a table of any type but the link
// table's key columns.
int ColumnCharCount(TYClass_FieldDef& AField, const QString& AUnitSystem, QChar ADateSeparator);
// The pixel width: n characters "8", + 17 for date and time-stamp fields, at
// least the caption + 37, at most AMaxWidth (when > 0).
int ColumnPixelWidth(TYClass_FieldDef& AField, const QString& AUnitSystem, QChar ADateSeparator,
                     const QFontMetrics& AMetrics, const QString& ACaption, int AMaxWidth);
// The link table's key columns ("INVIDT", "LNKINVIDT" in a table of type 12)
// end the width pass with a width of their own.
bool IsLinkTableKeyColumn(quint16 ATableType, const TYClass_FieldDef& AField);

// The footer summary kinds.
enum class TQuarvoCxSummaryKind : quint8 { None, Sum, Min, Max, Count, Average };
// "SUM=0.000;SUM=-0.000" and the like; "0" for counts and other kinds.
QString FooterSummaryFormat(TQuarvoCxSummaryKind AKind, const TYClass_FieldDef& AField);
// A value written by a two-section pattern of digits: "0" a required digit,
// "#" an optional one, "." the decimal point, anything else literal; the
// second section (after ";") for negative values, written with the
// absolute value. No grouping, always a point.
QString FormatFloatPattern(const QString& APattern, double AValue);

// A time stamp as the date-time columns show it: short date, a blank, the
// long time, and ":zzz" only when the milliseconds are not 0. The stored
// value 0 (and an invalid one) shows nothing.
QString DateTimeColumnDisplay(double ATimeStamp);

// The typed text of a date, date-time ("date time") or time cell read as
// the cell editors read it, by the program's format settings; false when it
// is none. A date of 30 December 1899 reads as 0, the empty date.
bool ReadCellDateText(TVAL_VType AType, const QString& AText, double& AValue);

// Stored date values (days since 30 December 1899) and Qt's types.
QDateTime QuarvoToQDateTime(double AValue);
double QDateTimeToQuarvo(const QDateTime& AValue);
