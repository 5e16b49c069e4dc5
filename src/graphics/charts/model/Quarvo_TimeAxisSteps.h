// The calendar steps of a time axis: the table the axis picks its tick
// interval from (hundred years down to one minute), and the layout of the
// axis's ticks and labels as positions from 0 (start) to 1 (end), which the
// drawing maps onto the chart frame.
#pragma once

#include <QString>
#include <QVector>

// Row index of the step table.
enum TTimeAxisRounder : quint8 {
    tar_Years100 = 0,
    tar_Years50 = 1,
    tar_Years20 = 2,
    tar_Years10 = 3,
    tar_Years5 = 4,
    tar_Years2 = 5,
    tar_Year = 6,
    tar_Month = 7,
    tar_HalfMonth = 8,
    tar_Day = 9,
    tar_HalfDay = 10,
    tar_Hour = 11,
    tar_HalfHour = 12,
    tar_Minute = 13,
};
inline constexpr int TimeAxisRounderCount = 14;

struct TTimeAxisStep {
    double Days;    // length of one step
    bool Multiple;  // a main tick may span several steps
};
// The step of a row; five years are 1780 days, so that an interval of 1800
// days already takes them.
const TTimeAxisStep& TimeAxisStep(TTimeAxisRounder Rounder);

// One mark of a drawn time axis.
struct TTimeAxisMark {
    double Position = 0;  // 0 at the start, 1 at the end (mirrored already)
    bool Main = true;     // a main tick (with grid line and label) or a help tick
    QString Text;         // the label of a main tick ("" for help ticks)
    double Date = 0;      // the tick's date (linear axes; 0 on a log axis)
};
