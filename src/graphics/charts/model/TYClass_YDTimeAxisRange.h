// The time axis of a time-line chart (and the time ranges of the Stiff,
// histogram and box-plot charts): the range, which turns the data's first
// and last time stamp and the user's start and end rules into the final
// start and end; the scale; and the options of the date labels. Times are
// date-time values in days; every calendar step is taken on whole
// milliseconds, so that 08:00:30 plus ten minutes rounded up is 08:11:00
// exactly.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QDateTime>

class TYClass_Font;

// The rules for the start and the end of a time axis: TTisType
// (Quarvo_TableStatistics.h).
// Which record of its time range a Stiff chart shows.
enum TStiffRecordType : quint8 { srt_First = 0, srt_Last = 1 };
// Date labels as dates, or as the time since the axis start.
enum TtatMode : quint8 { tatm_absolute = 0, tatm_relative = 1 };

// ---- Date-time values and whole milliseconds ------------------------------------------------------------
// A value in days (whole days since 30 December 1899; before that day the
// fraction still counts forwards from midnight) as milliseconds on one
// straight line from that day's midnight, and back.
qint64 ChartTimeToMSecs(double Days);
double MSecsToChartTime(qint64 MSecs);
// The same as a date and time without time zone (kept in UTC, so that no
// daylight-saving shift enters the steps), and back.
QDateTime ChartTimeToDateTime(double Days);
double DateTimeToChartTime(const QDateTime& DateTime);
// The program clock's date and time as a value in days.
double ChartTimeNow();

// A time moved by N units (N may be negative): minutes, hours, days and
// weeks of fixed length, months and years by the calendar, the day clamped
// to the target month's length. Other units leave the time as it is.
QDateTime AddChartTimeUnits(const QDateTime& Time, TTimeRange Unit, int N);
// A time cut down to a whole unit: the minute, the hour, the day, Monday of
// its week, the first of its month, 1 January of its year. Other units
// leave it as it is.
QDateTime FloorChartTimeUnit(const QDateTime& Time, TTimeRange Unit);
// Whether the unit is a relative step FinalStartEnd takes.
bool IsRelativeChartTimeUnit(TTimeRange Unit);

#define TYClass_YDTimeAxisRange_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TTisType, StartType, SetStartType, "StartType")                              \
    X(VALUE, 2, TY_PropertyDateTime, TDateTime, StartAbsolute, SetStartAbsolute, "StartAbsolute")            \
    X(ENUM, 3, TY_PropertyByte, TTimeRange, StartRelativeType, SetStartRelativeType, "StartRelativeType")    \
    X(VALUE, 4, TY_PropertyByte, Byte, StartRelative, SetStartRelative, "StartRelative")                     \
    X(VALUE, 5, TY_PropertyByte, Boolean, StartRelativeRound, SetStartRelativeRound, "StartRelativeRound")   \
    X(ENUM, 6, TY_PropertyByte, TTisType, EndType, SetEndType, "EndType")                                    \
    X(VALUE, 7, TY_PropertyDateTime, TDateTime, EndAbsolute, SetEndAbsolute, "EndAbsolute")                  \
    X(ENUM, 8, TY_PropertyByte, TTimeRange, EndRelativeType, SetEndRelativeType, "EndRelativeType")          \
    X(VALUE, 9, TY_PropertyByte, Byte, EndRelative, SetEndRelative, "EndRelative")                           \
    X(VALUE, 10, TY_PropertyByte, Boolean, EndRelativeRound, SetEndRelativeRound, "EndRelativeRound")        \
    X(ENUM, 11, TY_PropertyByte, TStiffRecordType, StiffRecordType, SetStiffRecordType, "StiffRecordType")

class TYClass_YDTimeAxisRange : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeAxisRange, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeAxisRange)
public:
    // The absolute bounds of a new range are 1 January of this year and of
    // the next (by the program clock).
    void InitProperties() override;
    void InitRuntime() override;
    QUARVO_CHART_META(3397, 139, ChartChange::Chart)
    // Under a histogram or a box plot, and under a Stiff chart, a frame of
    // their own.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The final start and end from the data's maximum and minimum time and
    // the rules; Start and End bring the caller's values and take the
    // result. False, and nothing changed, when both rules are relative;
    // false also when the range is empty, reversed or not a number. Never
    // raises.
    bool FinalStartEnd(double& Start, double& End, double DataMax, double DataMin);
    // The final range's length in days.
    double GetOutHorScale(double DataMax, double DataMin);
    bool CanCalulate(double DataMax, double DataMin);
    bool IsInRange() const { return true; }
    // The scale of the time-line axis above is logarithmic.
    bool IsLogScale() const;

    // Run-time, as the last FinalStartEnd left them.
    double FinalStart = 0;
    double FinalEnd = 0;
    double MinRange = 0;
    double MaxRange = 0;
    bool ValidAuto = true;
};

#define TYClass_YDTimeAxisScale_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Byte, AnzahlHaupt, SetAnzahlHaupt, "AnzahlHaupt")                           \
    X(VALUE, 2, TY_PropertyByte, Byte, AnzahlTeil, SetAnzahlTeil, "AnzahlTeil")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, LogScale, SetLogScale, "LogScale")                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, Spiegel, SetSpiegel, "Spiegel")

class TYClass_YDTimeAxisScale : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeAxisScale, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeAxisScale)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1281, 55, ChartChange::Layout)
};

#define TYClass_YDTimeAxisText_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, DoDraw, SetDoDraw, "DoDraw")                                       \
    X(ENUM, 2, TY_PropertyByte, TtatMode, TextMode, SetTextMode, "TextMode")                                 \
    X(VALUE, 3, TY_PropertyString, String, DateTimeFormat, SetDateTimeFormat, "DateTimeFormat")              \
    X(VALUE, 4, TY_PropertyByte, Boolean, DoDrawStartEnd, SetDoDrawStartEnd, "DoDrawStartEnd")               \
    X(ENUM, 5, TY_PropertyByte, TTimeRange, RelativeMode, SetRelativeMode, "RelativeMode")                   \
    X(VALUE, 6, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(CHILD, 7, TYClass_Font, Font, "Font")

class TYClass_YDTimeAxisText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeAxisText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeAxisText)
public:
    // A new font is turned by 315 degrees.
    void InitProperties() override;
    QUARVO_CHART_META(1118, 21, ChartChange::Layout)

    // The start and the end are labelled: absolute labels with the start
    // and end labels on.
    bool FinalDrawStartEnd() const { return TextMode() == tatm_absolute && DoDrawStartEnd(); }
};
