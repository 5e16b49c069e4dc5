/*
 * Picks the number a calculated line stands for, from finished statistics or from a macro, puts it
 * into a legend text, and finds the range of the macro lines. The functions keep no state. A line
 * without a value travels as an empty optional from TimeLineSpecialValue into
 * TimeLineSpecialLegendText, which then leaves the text alone.
 */
#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <algorithm>
#include <cmath>

bool IsTrendLine(TtlsLine Line)
{
    // Relies on the enum's numbers: the trend types must stay together from 5 to 9, with
    // tlsl_weightedAvarage (10) outside.
    return Line >= tlsl_TrendLinear && Line <= tlsl_TrendPolynomisch3;
}

std::optional<double> TimeLineSpecialValue(TtlsLine Line, const TSummaryStatisticResults& Statistics,
                                           double MacroValue, bool MacroValueOK)
{
    // Decided before the statistics are looked at, so that a macro line has its value even over a
    // series without any.
    if (Line == tlsl_macro) {
        if (MacroValueOK && std::isfinite(MacroValue)) return MacroValue;
        return {};
    }
    if (IsTrendLine(Line) || Statistics.Res_Count <= 0 || Statistics.HasException) return {};
    double Value = 0;
    switch (Line) {
    case tlsl_min: Value = Statistics.Res_Min; break;
    case tlsl_mean: Value = Statistics.Res_Mean; break;
    case tlsl_max: Value = Statistics.Res_Max; break;
    case tlsl_median: Value = Statistics.Res_Median; break;
    case tlsl_weightedAvarage: Value = double(Statistics.Res_WeightedAvarage); break;
    default: return {};
    }
    if (!std::isfinite(Value)) return {};
    return Value;
}

QString TimeLineSpecialLegendText(const QString& LegendText, std::optional<double> Value,
                                  const TQuarvoFormatSettings& Settings)
{
    if (!Value) return LegendText;
    QString Text = LegendText;
    Text.replace(QStringLiteral("$%TRENDFORMULA$"), FloatToStrGeneralLocal(*Value, Settings),
                 Qt::CaseInsensitive);
    return Text;
}

bool TimeLineMacroMinMax(const QVector<TTimeLineMacroLine>& Lines, double& AMin, double& AMax)
{
    AMin = 1.7E38;
    AMax = -1.7E38;
    bool Any = false;
    for (const TTimeLineMacroLine& L : Lines) {
        if (!L.MacroValueOK || !L.ShowLine || !std::isfinite(L.MacroValue)) continue;
        AMin = std::min(AMin, L.MacroValue);
        AMax = std::max(AMax, L.MacroValue);
        Any = true;
    }
    return Any;
}
