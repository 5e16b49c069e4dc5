// The point table of one object of a data-sequence series on one page: the
// pictures (depth, value, second value, annotation) clipped to the page's
// depth range, with interpolated points at the page borders, turned into
// page positions. The curve and bar drawing, the value tables and the
// symbols of the data-sequence column consume it; it needs no device.
#pragma once

#include "graphics/logs/TYClass_DataSeq.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class TSVO_DataSeqPics;
class TYClass_DataSeqTable;
class TYClass_Table;
class TYClass_ValueAxisParams;

// One row of the point table (the value curves read fields 0, 1, 2, 4 and 7
// of the table it becomes, see DataSeqPointsToTable).
struct TDataSeqPoint {
    qint32 X = 0;            // 0: x of the value
    qint32 Y = 0;            // 1: y of the depth
    qint32 X2 = 0;           // 2: x of the second value, else 0
    double Difference = 0;   // 3: second value minus value
    bool Invalid = false;    // 4: no valid value, the line is interrupted here
    bool HasSecond = false;  // 5: the point has a second value
    QString Text;            // 6: the annotation of the picture
    quint32 Color = 0;       // 7: the colour of the picture
    double Angle = 0;        // 8, 9: the angle pair
    double Angle2 = 0;
    // Not in the table: the value before a 0 was moved off the axis, and
    // whether the point is the page-start point (no table text, no peak
    // label) or the step point in front of a bar.
    double Value = 0;
    bool PageStart = false;
    bool BarStep = false;
};

// How values become x: the axis (its LogScale, LogMulti, UserRange,
// UserVon), the range minimum the axis was calculated for, the value units
// per drawing unit and the diagram's left border.
struct TDataSeqAxisMap {
    const TYClass_ValueAxisParams* Axis = nullptr;
    double Min = 0;
    double Max = 0;
    double Scale = 1;
    qint32 Left = 0;
    // A value of exactly 0 is moved to -0.1 (the table shows values, null
    // values are not used and the axis does not reach below zero).
    bool MoveZero = false;
};

// The page a point table is made for: the depth range, depth units per
// drawing unit, the y of the page begin, and whether it is the graphic's
// first page (nothing above it shows a value at its very begin).
struct TDataSeqPageSpan {
    double Begin = 0;
    double End = 0;
    double OutScale = 1;
    qint32 Top = 0;
    bool FirstPage = false;
};

// x of Value: linear round((v - min) / scale) + left, min being UserVon
// with UserRange; logarithmic -1 below the minimum, else from the
// logarithms of v and min times LogMulti. Clamped to +-1073741823.
qint32 DataSeqValueX(const TDataSeqAxisMap& Map, double Value);

// The point table of Pictures (sorted by depth) drawn as Kind
// (dsqdt_Curve, dsqdt_bar, dsqdt_table or dsqdt_symbols) on the page.
std::vector<TDataSeqPoint> BuildDataSeqPoints(const TSVO_DataSeqPics& Pictures, TDataSeqDrawType Kind,
                                              const TDataSeqPageSpan& Page, const TDataSeqAxisMap& Map);

// The table text of a point: the annotation of a point without a valid
// value; nothing for a value of 0 unless null values are used; with
// InterpretValues "n.i.", "n.t.", "n.f." for 0, -88, -99 and "<" for "-".
QString DataSeqTableText(const TYClass_DataSeqTable& Table, const TDataSeqPoint& Point);

// The y of a peak label for a point at Y: pushed down to one label height
// below the previous label when it would come closer.
qint32 DataSeqPeakLabelY(qint32 Y, qint32 PreviousLabelY, bool HasPrevious, qint32 LabelHigh);

// The rows as a table of fields 0 to 9, for the value-curve drawing.
void DataSeqPointsToTable(const std::vector<TDataSeqPoint>& Points, TYClass_Table& Table);
