/*
 * Holds one constant row of rules per chart type and hands out the row for a given type number. A
 * row names the rule for each step of the chart element, and the element switches on the rule, so
 * types that share a rule share the code. The position in the table is the key: the rows must stay
 * in the order of TCTO_DiagrammTyp, since the numbers beside them are mere comments. A row left
 * out at the end would be filled with zeros, which reads the same as row 0.
 */
#include "graphics/charts/element/Quarvo_ChartTypeTraits.h"

namespace {

using W = TChartWorldRule;
using M = TChartMarginRule;
using D = TChartDataTypesRule;
using L = TChartLoadRule;
using F = TChartFinalRule;
using G = TChartLegendRule;
using T = TChartTreeChild;
using P = TChartProtocolRule;

// Indexed by TCTO_DiagrammTyp.
constexpr TChartTypeTraits kChartTypeTraits[kLastChartType + 1] = {
    /* 0 unknown   */ {W::None, M::None, D::None, L::None, F::None, G::None, T::ChartSeries, P::None},
    /* 1 triangle  */
    {W::Triangle, M::Triangle, D::Triangle, L::PerSerie, F::None, G::ChartSeries, T::ChartSeries, P::None},
    /* 2 XY        */
    {W::Unit, M::AxisChart, D::XY, L::PerSerie, F::XY, G::ChartSeries, T::ChartSeries, P::None},
    /* 3 time line */
    {W::Unit, M::TimeLine, D::TimeLine, L::TimeLine, F::TimeLine, G::TimeLine, T::TimeLineSeries, P::None},
    /* 4 Genese    */
    {W::Genese, M::Genese, D::Calculator, L::PerSerie, F::None, G::ChartSeries, T::ChartSeries,
     P::Calculator},
    /* 5 Piper     */
    {W::Piper, M::Piper, D::Calculator, L::PerSerie, F::None, G::ChartSeries, T::ChartSeries, P::Calculator},
    /* 6 Durov     */
    {W::Durov, M::Durov, D::Calculator, L::PerSerie, F::None, G::ChartSeries, T::ChartSeries, P::Calculator},
    /* 7 single    */
    {W::Unit, M::None, D::SingleCharts, L::OwnSource, F::None, G::SingleCharts, T::SingleCharts, P::None},
    /* 8 grain     */
    {W::Unit, M::AxisChart, D::Grain, L::Grain, F::Grain, G::ChartSeries, T::ChartSeries, P::None},
    /* 9 Schoeller */
    {W::Unit, M::AxisChart, D::Schoeller, L::PerSerie, F::Schoeller, G::ChartSeries, T::ChartSeries,
     P::Definition},
    // The rose chart has a world but is neither loaded nor drawn.
    /* 10 rose     */ {W::Circle, M::None, D::None, L::None, F::None, G::None, T::ChartSeries, P::None},
    /* 11 circle   */
    {W::Circle, M::None, D::Circle, L::PerSerie, F::Circle, G::ChartSeries, T::ChartSeries, P::None},
    /* 12 Stiff    */
    {W::Stiff, M::AxisChart, D::Stiff, L::OwnSource, F::Stiff, G::None, T::Stiff, P::Definition},
    /* 13 box plot */
    {W::Unit, M::AxisChart, D::Definition, L::OwnSource, F::None, G::None, T::Boxplot, P::Definition},
    /* 14 histogr. */
    {W::Unit, M::AxisChart, D::Definition, L::OwnSource, F::None, G::None, T::Histogram, P::Definition},
    /* 15 DurovN   */
    {W::Durov, M::DurovN, D::Definition, L::PerSerie, F::DurovN, G::ChartSeries, T::DurovN, P::Definition},
};

}  // namespace

// The reference points into a constant table and stays valid for the whole run, so callers may
// keep it.
const TChartTypeTraits& ChartTypeTraitsOf(quint8 Type)
{
    // The type is unsigned, so the upper bound is the one check needed: 15 gets the DurovN row, 16
    // or 200 the row of type 0, which loads and draws nothing.
    return kChartTypeTraits[Type <= kLastChartType ? Type : 0];
}
