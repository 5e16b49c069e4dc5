// What every chart, report and grain frame shares: the time-unit list whose
// item index is the unit's ordinal, the navy or red label of a computed
// value, halves rounded to the even neighbour, the date-time text of the
// frames, and the dialog that picks a point in time (replaceable, so that a
// frame can be driven without a modal loop).
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <span>

class QLabel;
class QRect;
class QWidget;
class QComboBox;
class QAbstractButton;
class QLineEdit;
class TQuarvoButtonEdit;
class TYClass_MeasurementDataType;

// Fills the list with "Minutes", "Hours", "Days", "Months", "Years": item i
// stands for the time unit of ordinal i.
void FillChartTimeUnitList(QComboBox* Box);
// A new drop-down of the five units, named and placed.
QComboBox* NewChartTimeUnitList(QWidget* Parent, const char* Name, const QRect& Rect);
// Selects the stored ordinal; a value the list cannot show selects "Months".
void SelectChartTimeUnit(QComboBox* Box, int Stored);
// The unit of the selected item; no selection gives months.
quint8 ChartTimeUnitOfList(const QComboBox* Box);

// Navy for a valid computed value, red for an invalid one.
void SetChartValidColour(QLabel* Label, bool Valid);
// The colour a label shows (for the checks of the frames).
bool ChartLabelIsNavy(const QLabel* Label);

// Halves to the even neighbour (2.5 gives 2, 3.5 gives 4); not-a-number and
// infinities give 0.
qint64 ChartRoundHalfEven(double Value);

// A date-time in the configured date order, a blank and the time.
QString ChartDateTimeText(double DateTime);

// Picks a point in time with its dialog's top-left corner at the screen
// point: true after OK with the chosen date-time in DateTime.
using TChartTimeDialog = std::function<bool(double& DateTime, QPoint At)>;
// The program's time dialog (ShowTimeAxisTimeDialog).
TChartTimeDialog DefaultChartTimeDialog();

// A list item that carries its value: the text's resource and the value.
struct TChartListItem {
    quint32 ResID;
    int Value;
};
// Fills the list from the table, each item carrying its value.
void FillChartValueList(QComboBox* Box, std::span<const TChartListItem> Items);
// Selects the item carrying Value; no item carries it: no selection.
void SelectChartValue(QComboBox* Box, int Value);
// The value of the selected item; no selection gives Fallback.
int ChartListValue(const QComboBox* Box, int Fallback);

// A dialog edit: the button and entering the field (by mouse, Tab or a
// shortcut; not the focus an activated window gives) both run Open, once
// (entering again while the dialog Open showed is up does not reopen it).
// Open moves the focus where its field wants it.
void ChartDialogEdit(TQuarvoButtonEdit* Edit, std::function<void()> Open);

// The key a table-list edit stores: the part between the first "[" and its
// matching "]"; a text without brackets is taken whole, trimmed, so that a
// name typed by hand is not lost.
QString ChartTableListKey(const QString& Text);

// Parses "1, 3,7" as whole numbers; false on any entry that is none (its
// text in Bad; an empty text is the empty list). Numbers is changed only
// on success.
bool ParseChartNumberList(const QString& Text, QList<qint32>& Numbers, QString* Bad = nullptr);
QString ChartNumberListText(const QList<qint32>& Numbers);

// A new empty drop-down list, named and placed.
QComboBox* NewChartList(QWidget* Parent, const char* Name, const QRect& Rect);
// Checks Fallback when no button of Group is checked (a stored value none
// of them stands for).
void ChartCheckWhenNone(std::initializer_list<QAbstractButton*> Group, QAbstractButton* Fallback);

// Parts the frame's edits (line and spin edits) from the frame: an edit
// that has the focus ends its editing while the widgets are freed, after
// the frame's own members are gone. Frames not built on the binding table
// call it from their destructors.
void PartChartFrameEdits(QWidget* Frame);

// A label beside a check box that toggles the box when pressed (while the
// box is enabled), as the box's own caption does.
void ChartLabelTogglesButton(QLabel* Label, QAbstractButton* Button);

// The measurement programmes of a data type for a programme list: the
// "all parameters" entry first, then the programmes sorted without regard
// to case, with Selected chosen (empty: the first entry). False, the list
// left as it is, when the data type is not found.
bool FillChartProgrammeList(QComboBox* Box, const TYClass_MeasurementDataType* DataType,
                            const QString& AllParameters, const QString& Selected);
