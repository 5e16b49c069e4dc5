// The values and legend texts of the calculated lines over a series: the
// minimum, mean, maximum, median and weighted average of the series'
// statistics, the macro lines' value from the object's data, and the range
// of the macro lines that widens the value axis.
#pragma once

#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QString>
#include <QVector>

#include <optional>

enum TtlsLine : quint8 {
    tlsl_min = 0,
    tlsl_mean = 1,
    tlsl_max = 2,
    tlsl_macro = 3,
    tlsl_median = 4,
    tlsl_TrendLinear = 5,
    tlsl_TrendExponentiell = 6,
    tlsl_TrendLogarithmisch = 7,
    tlsl_TrendPolynomisch2 = 8,
    tlsl_TrendPolynomisch3 = 9,
    tlsl_weightedAvarage = 10,
};
// Which values a line counts: those in the shown range, or all.
enum TtlsCOpt : quint8 { tlslo_show = 0, tlslo_full = 1 };

bool IsTrendLine(TtlsLine Line);

// The value of a value line from the statistics the line counts (the range
// statistics for tlslo_show, the full ones for tlslo_full), or the macro's
// value. None for a trend line, statistics without values or with an
// arithmetic failure, and a macro that gave no number: no value is a flag,
// never a number of its own, so that a minimum of -1 is a value like any.
std::optional<double> TimeLineSpecialValue(TtlsLine Line, const TSummaryStatisticResults& Statistics,
                                           double MacroValue = 0, bool MacroValueOK = false);

// The legend text with every "$%TRENDFORMULA$" (any case) replaced by the
// value in 12 significant digits with the locale's decimal separator; the
// text as it is without a value.
QString TimeLineSpecialLegendText(const QString& LegendText, std::optional<double> Value,
                                  const TQuarvoFormatSettings& Settings = QuarvoFormatSettings());

// A macro line as the value axis sees it.
struct TTimeLineMacroLine {
    double MacroValue = 0;
    bool MacroValueOK = false;
    bool ShowLine = true;
};
// The smallest and largest value of the shown macro lines with a value,
// from AMin 1.7E38 and AMax -1.7E38; false when no line counted.
bool TimeLineMacroMinMax(const QVector<TTimeLineMacroLine>& Lines, double& AMin, double& AMax);
