// The calculations of time-line series on their point tables: the
// aggregation of several series into one (statistics per time stamp or
// stacks), the time span of a chart's data, and the time normalisation
// with its curve-break marks. The series collection feeds them its picture
// tables; they know nothing of the objects.
#pragma once

#include "foundation/helpers/Ext_math_Statistics.h"

#include <QString>
#include <QVector>

// One record of a picture table: the time (days) and the value as text
// (empty: no value).
struct TTimeLinePoint {
    double Time = 0;
    QString Value;
};
using TTimeLinePoints = QVector<TTimeLinePoint>;

// Which time stamps of an aggregation are used: only those all sources
// share, or every one with at least one value.
enum TTimeLineAggregationOption : quint8 { tlago_EqualTimeStamp = 0, tlago_AllValues = 1 };

struct TTimeLineAggregationInput {
    // The contributing sources in column order (positions outside the
    // collection, the serie itself and other kinds already left out).
    QVector<const TTimeLinePoints*> Sources;
    // The aggregation listed itself among its sources: a stack of it gives
    // nothing.
    bool ListsItself = false;
    TStatisticMethod Statistic = tsm_Mean;
    TTimeLineAggregationOption Option = tlago_EqualTimeStamp;
    // A stack drawn as bars keeps each layer's value, any other stack the
    // running sum (the top of each layer).
    bool BarStack = false;
    // Only source records from Start to End (inclusive) when set.
    bool UseTimeRange = false;
    double Start = 0;
    double End = 0;
};

// The aggregation's pictures, sorted ascending by time; values with 6
// decimals. Times are joined on whole milliseconds in one hash, so that
// the cost grows linearly with the points.
TTimeLinePoints CalcTimeLineAggregation(const TTimeLineAggregationInput& Input);

// The span of a chart's data from the spans of its data and aggregation
// series (Min > Max: a serie without data). Without any, 1 January five
// years before the program clock's year to 31 December five years after.
void TimeLineDataSpan(const QVector<std::pair<double, double>>& SerieSpans, double& MinTimeStamp,
                      double& MaxTimeStamp);

// A time as a chart position: (x - Start) / Scale to four decimals, halves
// to even.
double TimeLinePosition(double X, double Start, double Scale);

// The curve-break marks of a point table's times with the break time D
// (days): 1 for the last point of a connected run, 2 for a point without
// neighbour, 0 for none. D of 0 or below breaks nothing; a single point
// gets no mark.
QVector<quint8> CurveBreakMarks(const QVector<double>& Times, double D);

// The horizontal extent of a fixed line: with its own time range from
// StartAbsolute to EndAbsolute, the positions on the axis (the start not
// below 0 and not above 1), else 0 to 1.
void FixedLineExtent(bool UseTimeRange, double StartAbsolute, double EndAbsolute, double AxisStart,
                     double AxisScale, double& NSerieMinX, double& NSerieMaxX);

// Breaks the curve at empty values: every record without a value goes, and
// the last kept record before it gets mark 1 (once for a run of empty
// records; a leading run marks nothing). Marks runs beside Points and is
// brought to its length first.
void CheckLineBreakNULL(TTimeLinePoints& Points, QVector<quint8>& Marks);
