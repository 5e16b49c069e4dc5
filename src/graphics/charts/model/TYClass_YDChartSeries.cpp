/*
 * Keeps the run-time values of each chart series in a table of its own and derives the value
 * range, category labels and statistics from it. The table starts empty; once it has been filled,
 * the methods read it by fixed column numbers: 0 for the X value or position, 1 for the value in
 * the statistics, 7 for the label text. The results are not refreshed when the table changes, so a
 * calculation has to be called again after each filling, and the statistics have to be calculated
 * before they are turned into axis positions. The collection passes calls on to its series in
 * order and gathers their answers about selectors, frame queries and data types.
 */
#include "graphics/charts/model/TYClass_YDChartSeries.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YDChartXYSeriesParameters)
QUARVO_ITEMS_IMPL(TYClass_YDChartXYSeriesParameters)
QUARVO_CLASS_IMPL(TYClass_YDChartSerie)
QUARVO_ITEMS_IMPL(TYClass_YDChartSerie)
QUARVO_CLASS_IMPL(TYClass_YDChartSeries)
QUARVO_ITEMS_IMPL(TYClass_YDChartSeries)

namespace {
// The blank belongs to the prefix: "-> Wells" is a frame query, "->UTQREP" is not.
const QString kFrameQueryPrefix = QStringLiteral("-> ");
}  // namespace

void TYClass_YDChartXYSeriesParameters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- One series -----------------------------------------------------------------------------------------

void TYClass_YDChartSerie::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Item 9 is ShowInLegend. The default is set only if this call created the item; without the
    // test it would overwrite a value that is already there.
    if (created.Created(9)) SetShowInLegend(true);
}

// The table and both result objects exist from here until DoneRuntime. The calculations and the
// result accessors dereference them without a test, so they may be called only in between.
void TYClass_YDChartSerie::InitRuntime()
{
    inherited::InitRuntime();
    FPictures = TY_Quarvo::CreateRoot<TYClass_Table>();
    DataMinValue = 0;
    DataMaxValue = 0;
    FFullStatisticResults = std::make_unique<TSummaryStatisticResults>();
    FRangeStatisticResults = std::make_unique<TSummaryStatisticResults>();
}

void TYClass_YDChartSerie::DoneRuntime()
{
    FPictures.reset();
    FFullStatisticResults.reset();
    FRangeStatisticResults.reset();
    inherited::DoneRuntime();
}

void TYClass_YDChartSerie::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(629);
    TYClass_YDChartDataSource* source = DataSource();
    source->SetHelpClassID(648);
    source->PreSelection()->SetHelpClassID(650);
    source->PreSelection()->Selectors()->SetHelpClassID(652);
    source->TableSelection()->SetHelpClassID(656);
    XYSeriesParameters()->SetHelpClassID(8760);
    Symbol()->SetHelpClassID(658);
    Symbol()->Symbol()->SymbolDefs()->SetHelpClassID(662);
    Symbol()->Symbol()->SignOutLine()->SetHelpClassID(664);
    PointLabel()->SetHelpClassID(660);
    PointLabel()->GetFont()->SetHelpClassID(665);
    PointLabel()->GetTickLine()->SetHelpClassID(667);
    CalculatedLines()->SetHelpClassID(709);
    LegendMacros()->SetHelpClassID(2778);
}

QString TYClass_YDChartSerie::GetUserClassName() const
{
    return UserCaption().isEmpty() ? GetResString(1746) : UserCaption();
}

TLogTreeChildren TYClass_YDChartSerie::TreeChildren() const
{
    if (!ChartParamsOf(*this)) return {};
    const TCTO_DiagrammTyp type = ChartTypeOf(*this);
    // Curve kinds show the bare line in place of its connection and have no point label. For
    // gdtGrain the tree is data source, symbol, line, legend macros.
    const bool curves = type == gdtGrain || type == gdtSchoeller;
    TLogTreeChildren shown;
    auto add = [&](TY_Quarvo* Child) {
        if (Child) shown.push_back({Child, false});
    };
    add(DataSource());
    if (type == gdtXY) add(XYSeriesParameters());
    add(Symbol());
    if (type == gdtXY) {
        add(YDChartLineConnection());
        add(CalculatedLines());
    }
    if (type == gdtCircle) add(YDChartLineConnection());
    if (curves) add(YDChartLineConnection()->GetLine());
    if (!curves) add(PointLabel());
    add(LegendMacros());
    return shown;
}

void TYClass_YDChartSerie::CalculateDataMinMax(int AColumn)
{
    CalculateDataMinMaxSchoeller(AColumn, 1);
}

void TYClass_YDChartSerie::CalculateDataMinMaxSchoeller(int AColumn, int AParamCount)
{
    DataMinValue = 0;
    DataMaxValue = 0;
    // The first number read sets both bounds. Without this flag the values 3 and 5 would keep the
    // minimum 0, and -3 and -8 the maximum 0.
    bool first = true;
    for (int r = 0; r < FPictures->GetRecordCount(); ++r) {
        const TYClass_Record* record = FPictures->GetRecord(r);
        for (int p = 0; p < AParamCount; ++p) {
            bool ok = false;
            // The step of two passes over the column in between: AColumn 0 with AParamCount 2
            // reads columns 0 and 2 of each record.
            const double v = record->GetValueReal(AColumn + 2 * p, ok);
            if (!ok) continue;
            if (first || v < DataMinValue) DataMinValue = v;
            if (first || v > DataMaxValue) DataMaxValue = v;
            first = false;
        }
    }
}

// Whatever column 0 held is lost. Three records get 1, 2 and 3, and CalculateCategorieLabels takes
// the same column as the label position, so called straight afterwards it would put the labels at
// 1, 2 and 3 instead of between its end labels at 0 and 1.
void TYClass_YDChartSerie::CalculateXRecordCategories()
{
    for (int r = 0; r < FPictures->GetRecordCount(); ++r)
        FPictures->GetRecord(r)->SetValue(0, QString::number(r + 1));
}

void TYClass_YDChartSerie::CalculateCategorieLabels(TYClass_ValueAxisParams& Axis) const
{
    TCategorieLabels& labels = Axis.CategorieLabels;
    labels.Clear();
    // The two empty end labels are added even without records, so the list has two entries more
    // than the table has records.
    labels.AddLabel(QString(), 0);
    for (int r = 0; r < FPictures->GetRecordCount(); ++r) {
        const TYClass_Record* record = FPictures->GetRecord(r);
        labels.AddLabel(record->GetValue(7), record->GetValueRealZero(0));
    }
    labels.AddLabel(QString(), 1);
}

void TYClass_YDChartSerie::CalculateSummaryStatistic()
{
    // The result object is reset, not replaced, so a reference from FullStatisticResults() stays
    // valid until DoneRuntime. The X bounds are demanded by the call below and dropped.
    FFullStatisticResults->ResetValues();
    double xMin = 0, xMax = 0;
    FPictures->CalculateParameterStatistic(0, 1, *FFullStatisticResults, xMin, xMax);
}

void TYClass_YDChartSerie::CalculateShowRangeStatistic(bool AUseNormValues)
{
    FRangeStatisticResults->ResetValues();
    FPictures->CalculateRangeStatistic(0, 1, *FRangeStatisticResults, AUseNormValues);
}

// Works on the figures as they stand: both statistics must be calculated first, and a later
// calculation needs a new call. On an axis from 0 to 200 a maximum of 100 gets the position 0.5.
void TYClass_YDChartSerie::NormiereStatistic(TYClass_ValueAxisParams& AValueAxisParams)
{
    AValueAxisParams.NormiereStatisticResults(*FFullStatisticResults);
    AValueAxisParams.NormiereStatisticResults(*FRangeStatisticResults);
}

// The chart type is not looked at, so formulas count in every kind of chart. The X formula goes
// first, which decides the order of the codes in AList.
void TYClass_YDChartSerie::GetUsedDatTypes(QStringList& AList) const
{
    AddChartDataTypeCodes(XYSeriesParameters()->XFormula(), AList);
    AddChartDataTypeCodes(XYSeriesParameters()->YFormula(), AList);
}

// The table is replaced, so its columns go with its records, and a pointer taken from Pictures()
// earlier must be fetched again. DataMinValue, DataMaxValue and both statistics keep their old
// figures until they are calculated anew.
void TYClass_YDChartSerie::ClearPictures()
{
    FPictures = TY_Quarvo::CreateRoot<TYClass_Table>();
    LegendMacros()->ResetLegendTexts();
}

// ---- The collection -----------------------------------------------------------------------------------

void TYClass_YDChartSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited options come first so that the ones set here prevail. A minimum of 0 lets a
    // chart have no series.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3101;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_YDChartSeries::ClearPictures()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDChartSerie* s = SerieAt(i)) s->ClearPictures();
}

bool TYClass_YDChartSeries::HasPictures() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDChartSerie* s = SerieAt(i); s && s->Pictures()->GetRecordCount() > 0) return true;
    return false;
}

bool TYClass_YDChartSeries::HasQVSelectors(TChartQVSelectorList* List) const
{
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YDChartSerie* s = SerieAt(i);
        if (!s) continue;
        const TYClass_YDChartDataSource* source = s->DataSource();
        // A query result brings no pre-selection of the chart's own.
        if (source->DataSourceType() != ydds_QueryResult && source->PreSelection()->HasQVSelectors(List)) {
            found = true;
            // Leaving early is right only without a list; with one, the selectors of the later
            // sources would be missing from it.
            if (!List) return true;
        }
        // The table selection is asked for query results too, unlike the pre-selection.
        if (source->TableSelection()->HasQVSelector(List)) {
            found = true;
            if (!List) return true;
        }
    }
    return found;
}

bool TYClass_YDChartSeries::HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam)
{
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDChartSerie* s = SerieAt(i);
        if (!s) continue;
        TYClass_YDChartDataSource* source = s->DataSource();
        // Every one is asked: asking takes the new value over.
        if (source->DataSourceType() != ydds_QueryResult &&
            source->PreSelection()->HasChangedQVSelectors(SelectorName, SelectorParam))
            changed = true;
        // Kept apart from the test above: joined to it by an "or", it would not be asked once the
        // pre-selection had reported a change.
        if (source->TableSelection()->HasChangedQVSelector(SelectorName, SelectorParam)) changed = true;
    }
    return changed;
}

void TYClass_YDChartSeries::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                       QStringList* List)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDChartSerie* s = SerieAt(i);
        if (!s) continue;
        TYClass_YDChartDataSource* source = s->DataSource();
        // Names without the prefix are neither renamed nor listed.
        if (!source->QueryName().startsWith(kFrameQueryPrefix)) continue;
        if (!OldName.isEmpty() && source->QueryName() == kFrameQueryPrefix + OldName)
            source->SetQueryName(kFrameQueryPrefix + NewName);
        // Runs after the renaming, so the list gets the new name. It is not cleared first, and two
        // series on the same query give two entries.
        if (List) List->append(source->QueryName());
    }
}

// Sets the series present at the call; one added later is not touched.
void TYClass_YDChartSeries::SetGrainDefaults()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDChartSerie* s = SerieAt(i)) s->DataSource()->SetDataSourceType(ydds_Samples);
}

// Covers the statistic over all records only; the one for the shown range is calculated series by
// series.
void TYClass_YDChartSeries::CalculateSummaryStatistic()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDChartSerie* s = SerieAt(i)) s->CalculateSummaryStatistic();
}

// All series add to the same list, in their order in the collection, and entries the caller
// already had stay in front.
void TYClass_YDChartSeries::GetUsedDatTypes(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDChartSerie* s = SerieAt(i)) s->GetUsedDatTypes(List);
}
