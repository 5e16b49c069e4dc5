// What a chart element does per chart type, as one table: the chart world,
// the margin rule, the data types and the builder of the data pass, the
// final calculation, the legend rule, the element tree's default child and
// where the protocol comes from. Types without a row of their own (none, the
// rose chart) do nothing, explicitly.
#pragma once

#include "graphics/charts/model/Quarvo_ChartTypes.h"

// The world rectangle of a chart: x from .. to, y at the top and the bottom
// of the chart area, and whether it keeps its aspect (centred).
struct TChartWorldRect {
    double XFrom = 0;
    double XTo = 1;
    double YTop = 1;
    double YBottom = 0;
    bool Fitted = false;
};

enum class TChartWorldRule : quint8 {
    None,      // no world: nothing is drawn
    Unit,      // 0..1 by 1..0, stretched
    Triangle,  // 0..1 by 0.866..0
    Genese,    // -0.866..1 by 1..-0.866
    Piper,     // -1.02..1.02 by 1.752..0
    Durov,     // -0.866..1 by 1.866..0; DurovN with extension -0.866..2 by 1.866..-1
    Circle,    // -1..1 by -1..1, y growing downwards
    Stiff,     // mirrored 0..2, else -1..1, by 1..0
};

enum class TChartMarginRule : quint8 {
    None,  // both margins stay 20
    Triangle,
    Genese,
    Piper,
    Durov,
    AxisChart,  // from the value axes' labels and titles
    TimeLine,
    DurovN,
};

enum class TChartDataTypesRule : quint8 {
    None,  // nothing is loaded
    Triangle,
    XY,
    TimeLine,
    Calculator,  // the hydrochemical calculator's
    SingleCharts,
    Grain,
    Schoeller,
    Circle,
    Stiff,
    Definition,  // box plot, histogram, DurovN
};

// How the data pass loads: per chart series, once for the chart's own data
// source (no series), or by the time-line or grain loaders.
enum class TChartLoadRule : quint8 { None, PerSerie, OwnSource, TimeLine, Grain };

enum class TChartFinalRule : quint8 { None, XY, TimeLine, Grain, Schoeller, Circle, Stiff, DurovN };

enum class TChartLegendRule : quint8 { None, SingleCharts, TimeLine, ChartSeries };

enum class TChartTreeChild : quint8 {
    ChartSeries,
    TimeLineSeries,
    SingleCharts,
    Stiff,
    Boxplot,
    Histogram,
    DurovN
};

enum class TChartProtocolRule : quint8 { None, Calculator, Definition };

struct TChartTypeTraits {
    TChartWorldRule World;
    TChartMarginRule Margins;
    TChartDataTypesRule DataTypes;
    TChartLoadRule Load;
    TChartFinalRule Final;
    TChartLegendRule Legend;
    TChartTreeChild TreeChild;
    TChartProtocolRule Protocol;
};

// The row of a chart type; values beyond the last type get the row of type 0.
const TChartTypeTraits& ChartTypeTraitsOf(quint8 Type);
