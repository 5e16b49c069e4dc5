/*
 * Computes the extra lines drawn with a series, such as a minimum, mean, trend or macro value, and
 * prepares them for the axes and the legend. The collection walks its lines and passes on the
 * source table, the summary results or the axis parameters, while each line keeps its own results.
 * Macros have to be calculated before they are normalised or asked for their minimum and maximum,
 * and trends before their curves are normalised. Legend texts need the summary results, and for
 * macro lines the macro values too.
 */
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDTimeLineSpecial)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineSpecial)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineSpecials)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineSpecials)

namespace {

// A macro's text as a number: the point form, else the user's decimal
// separator; a text with anything else is no number.
bool CalculatedLineMacroNumber(const QString& AText, double& AValue)
{
    const QString text = AText.trimmed();
    if (text.isEmpty()) return false;
    // Infinity and NaN are refused, since either would spoil the axis range and the scaling that
    // use the value.
    if (TryStrToFloatPointOut(text, AValue)) return std::isfinite(AValue);
    const QChar separator = QuarvoFormatSettings().DecimalSeparator;
    // A point next to another separator is ambiguous: "1.234,5" would turn into "1.234.5". With
    // the point as separator there is nothing left to try.
    if (separator == QLatin1Char('.') || text.contains(QLatin1Char('.'))) return false;
    QString point = text;
    point.replace(separator, QLatin1Char('.'));
    return TryStrToFloatPointOut(point, AValue) && std::isfinite(AValue);
}

}  // namespace

// ---- One line -------------------------------------------------------------------------------------------

void TYClass_YDTimeLineSpecial::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items reported as newly created, so a value that is already there is not
    // overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetSLineType(tlsl_mean);
    if (created.Created(6)) SetShowLine(true);
    if (created.Created(7)) SetShowInLegend(true);
}

void TYClass_YDTimeLineSpecial::InitRuntime()
{
    inherited::InitRuntime();
    // CalculateTrends writes into this table without a null check, so it may run only between
    // InitRuntime and DoneRuntime.
    FCalcResultPictures = CreateCurveBandTable();
    FTrendLineInfo = {};
    FLegendMakroText.clear();
    MacroValue = NMacroValue = 0;
    MacroValueOK = false;
}

void TYClass_YDTimeLineSpecial::DoneRuntime()
{
    FCalcResultPictures.reset();
    inherited::DoneRuntime();
}

void TYClass_YDTimeLineSpecial::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(InChartSerie() ? 10349 : 711);
}

// Tells a line of an XY chart serie from one of a time-line serie by its place in the tree. The
// name, the help and the tree children depend on it, so the answer is looked up each time and not
// stored.
bool TYClass_YDTimeLineSpecial::InChartSerie() const
{
    return GetParentClass(TYClass_YDChartSerie::QClass) != nullptr;
}

QString TYClass_YDTimeLineSpecial::GetUserClassName() const
{
    // Holds the numbers of the texts, not the texts, so each call fetches the current wording. A
    // type that is not listed gets an empty name.
    static const QHash<int, int> kNames = {
        {tlsl_min, 6152},
        {tlsl_mean, 6149},
        {tlsl_max, 6148},
        {tlsl_macro, 3437},
        {tlsl_median, 6150},
        {tlsl_TrendLinear, 1425},
        {tlsl_TrendExponentiell, 1428},
        {tlsl_TrendLogarithmisch, 1430},
        {tlsl_TrendPolynomisch2, 1431},
        {tlsl_TrendPolynomisch3, 1432},
        {tlsl_weightedAvarage, 4849},
    };
    const int type = int(SLineType());
    QString name = kNames.contains(type) ? GetResString(kNames.value(type)) : QString();
    // A macro's value does not depend on a range, so no range is named.
    if (type == tlsl_macro) return name;
    // The full range comes first and reads the same under both parents; otherwise the parent
    // chooses between the interval and the presentation period.
    const int range = CalcTimeRange() == tlslo_full ? 3421 : InChartSerie() ? 1148 : 3420;
    return name + QStringLiteral(" (") + GetResString(range) + QLatin1Char(')');
}

TLogTreeChildren TYClass_YDTimeLineSpecial::TreeChildren() const
{
    TLogTreeChildren shown;
    const bool chartSerie = InChartSerie();
    if (SLineType() == tlsl_macro && !chartSerie && Macro_LocalizeStrings())
        shown.push_back({Macro_LocalizeStrings(), false});
    if (LegendText_LocalizeStrings()) shown.push_back({LegendText_LocalizeStrings(), false});
    // The curve and regression text settings are offered only under an XY chart serie; a trend of
    // a time-line serie shows just its legend text.
    if (IsTrendLine() && chartSerie) {
        shown.push_back({CurveVisualResults(), false});
        shown.push_back({RegressionTextResults(), false});
    }
    return shown;
}

void TYClass_YDTimeLineSpecial::CalculateTrends(TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal,
                                                double AMaxXVal)
{
    if (!IsTrendLine()) return;
    // No curve of an earlier calculation may stand as if it were current.
    CurveVisualResults()->ClearDisplays();
    // Fills three results together: the curve points, the visual results with their bands, and the
    // trend information with the formula. With too few values for a fit, the curve and the formula
    // end up empty.
    CalculateTimeLineTrend(SLineType(), SourcePictures, ReSortX, AMinXVal, AMaxXVal, CalcTimeRange(),
                           *FCalcResultPictures, CurveVisualResults(), FTrendLineInfo);
}

// No value is expressed by an empty optional and not by a special number, so a minimum of 0 or -1
// still counts as a value.
std::optional<double> TYClass_YDTimeLineSpecial::LineValue(const TSummaryStatisticResults& Full,
                                                           const TSummaryStatisticResults& Range) const
{
    return TimeLineSpecialValue(SLineType(), CalcTimeRange() == tlslo_full ? Full : Range, MacroValue,
                                MacroValueOK);
}

void TYClass_YDTimeLineSpecial::CalculateLegendText(const TYClass_Table& SourcePictures,
                                                    const TSummaryStatisticResults& Full,
                                                    const TSummaryStatisticResults& Range)
{
    // Without source records, and for a trend line, the legend text set before stays unchanged.
    if (SourcePictures.GetRecordCount() == 0 || IsTrendLine()) return;
    FLegendMakroText = TimeLineSpecialLegendText(LegendText(), LineValue(Full, Range));
}

void TYClass_YDTimeLineSpecial::NormiereTrendLine(TYClass_ValueAxisParams& AXAxisParams,
                                                  TYClass_ValueAxisParams& AYAxisParams)
{
    // Column 0 is scaled by the X axis and column 1 by the Y axis. The null check covers a band
    // without a table as well as the curve.
    const auto normiere = [&](TYClass_Table* ATable) {
        if (!ATable) return;
        AXAxisParams.NormiereWerte(*ATable, 0, 0);
        AYAxisParams.NormiereWerte(*ATable, 1, 0);
    };
    normiere(FCalcResultPictures.get());
    TYClass_CurveVisualResults* results = CurveVisualResults();
    for (int i = 0; i < results->Count(); ++i) {
        TYClass_CurveVisualResult* result = results->ResultAt(i);
        if (!result) continue;
        if (result->ShowHighBand()) normiere(result->TABLE_HighBand());
        if (result->ShowLowBand()) normiere(result->TABLE_LowBand());
    }
}

// ---- The collection -------------------------------------------------------------------------------------

void TYClass_YDTimeLineSpecials::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDTimeLineSpecials::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3256;
    // An empty collection is allowed; the loops below then do nothing.
    CollectionOptions.MinItemCount = 0;
}

// Without an object each macro gives an empty text, which is no number, so the lines are marked as
// having no value instead of keeping an old one.
void TYClass_YDTimeLineSpecials::CalculateMacros(TYClass_QuarvoObject* AObject, const QString& AUnitSystem)
{
    CalculateMacros([&](const QString& AMacro) {
        return AObject ? AObject->TRANSLATE_GeneralData(AMacro, 0, 0, AUnitSystem) : QString();
    });
}

void TYClass_YDTimeLineSpecials::CalculateMacros(
    const std::function<QString(const QString& Macro)>& Translate)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDTimeLineSpecial* line = LineAt(i);
        if (!line || line->SLineType() != tlsl_macro) continue;
        line->MacroValue = 0;
        // An empty function is tested first because calling it would throw. MacroValue is the
        // output of the conversion itself, so it is set back to 0 when that fails.
        line->MacroValueOK =
            Translate && CalculatedLineMacroNumber(Translate(line->Macro()), line->MacroValue);
        if (!line->MacroValueOK) line->MacroValue = 0;
    }
}

void TYClass_YDTimeLineSpecials::NormiereMacros(TYClass_ValueAxisParams& AValueAxisParams)
{
    // Lines without a valid value keep their previous NMacroValue, so MacroValueOK has to be
    // checked before it is read.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSpecial* line = LineAt(i);
            line && line->SLineType() == tlsl_macro && line->MacroValueOK)
            line->NMacroValue = AValueAxisParams.NormiereEinzelWert(line->MacroValue);
}

bool TYClass_YDTimeLineSpecials::GesamtMacroMinMax(double& AMin, double& AMax) const
{
    QVector<TTimeLineMacroLine> lines;
    // Hidden and invalid macro lines are handed over too, with their flags; TimeLineMacroMinMax
    // leaves them out of the bounds.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSpecial* line = LineAt(i); line && line->SLineType() == tlsl_macro)
            lines.append({line->MacroValue, line->MacroValueOK, line->ShowLine()});
    return TimeLineMacroMinMax(lines, AMin, AMax);
}

void TYClass_YDTimeLineSpecials::CalculateTrends(TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal,
                                                 double AMaxXVal)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSpecial* line = LineAt(i))
            line->CalculateTrends(SourcePictures, ReSortX, AMinXVal, AMaxXVal);
}

void TYClass_YDTimeLineSpecials::NormiereTrendLines(TYClass_ValueAxisParams& AXAxisParams,
                                                    TYClass_ValueAxisParams& AYAxisParams)
{
    // The type is checked here because NormiereTrendLine does not check it, unlike CalculateTrends
    // of a line, which returns by itself for other types.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSpecial* line = LineAt(i); line && line->IsTrendLine())
            line->NormiereTrendLine(AXAxisParams, AYAxisParams);
}

void TYClass_YDTimeLineSpecials::CalculateLegendsText(const TYClass_Table& SourcePictures,
                                                      const TSummaryStatisticResults& Full,
                                                      const TSummaryStatisticResults& Range)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSpecial* line = LineAt(i))
            line->CalculateLegendText(SourcePictures, Full, Range);
}

// Goes by the range setting alone, whatever the type or visibility of the line. An empty
// collection gives false.
bool TYClass_YDTimeLineSpecials::HasTimeRangeUser() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSpecial* line = LineAt(i); line && line->CalcTimeRange() == tlslo_show)
            return true;
    return false;
}
