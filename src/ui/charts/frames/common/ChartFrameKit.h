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

class QLabel;
class QRect;
class QWidget;
class QComboBox;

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
