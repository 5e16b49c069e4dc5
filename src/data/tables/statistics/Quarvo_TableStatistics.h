// Types of the table statistics: the periods of the period statistic and
// the world system of a chart, through which a chart series turns into
// device points. The chart itself belongs to a later subsystem; it
// implements IQuarvoChartWorld.
#pragma once

#include "foundation/helpers/Ext_math_Statistics.h"

#include <QtGlobal>

// The periods of CalculateTimeStatistic.
enum TTimeRange : quint8 {
    tiaxrt_minutes,
    tiaxrt_hours,
    tiaxrt_days,
    tiaxrt_months,
    tiaxrt_years,
    tiaxrt_halfyears,
    tiaxrt_singlemonth,
    tiaxrt_singlehalfyear,
    tiaxrt_allyears,
    tiaxrt_weeks,
};

// Where the key of a period lies.
enum TTimeRangePos : quint8 { tiaxp_begin, tiaxp_middle };

// The rules for the start and the end of a time range (the time axis of a
// chart, the quick view's time scale): one type for both, so that they
// compare and assign without conversion.
enum TTisType : quint8 { tiaxt_auto = 0, tiaxt_absolut = 1, tiaxt_relativ = 2, tiaxt_now = 3 };

// World to device coordinates of a chart.
class IQuarvoChartWorld {
public:
    virtual qint32 ConWX(double AX) const = 0;
    virtual qint32 ConWY(double AY) const = 0;

protected:
    ~IQuarvoChartWorld() = default;
};

// The key of the period that holds ADate (a day count), as the period
// statistic groups rows. For the single ranges (one group for all rows)
// the date itself.
double TimeRangePeriodKey(double ADate, TTimeRange ATimeRange, TTimeRangePos ATimeRangePos, int AStartMonth);
