/*
 * Collects the values of a chart's formula from its source rows and hands them to the chart. The
 * histogram and the boxplot share CollectValues, which loads the rows, limits them to the chart's
 * time range and evaluates the formula row by row into a one-column table. The single charts take
 * another path: their parameters compute results for each source row and write them straight into
 * the result table. Exceptions end in the three entry functions and do not reach the caller.
 */
#include "graphics/charts/mesdata/Quarvo_ValueSeries.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/logs/TYClass_TableSelection.h"

#include <cmath>

namespace {

// The collected values of the chart's parameter over the rows of its time
// range; null when the chart takes no values (no source, no time range, a
// formula error: then AProtocol has the text).
template <class TChart>
QuarvoPtr<TYClass_Table> CollectValues(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                                       TChart& AChart, const QString& AFormula, QString& AProtocol,
                                       int* ADecimals)
{
    if (ARequest.INVIDList.isEmpty() && !ARequest.SourceSingleQuery) return nullptr;
    if (!ARequest.SourceSingleQuery && ARequest.DatTypList.isEmpty()) return nullptr;
    // Works on a copy because the chart's own data source overrides parts of the request. A data
    // source without a table selection also clears the one that came with the request.
    TSeriesRequest request = ARequest;
    if (const TYClass_YDChartDataSource* source = AChart.GetYDChartDataSource()) {
        request.INVIDType = source->DataSourceType();
        request.PreSelection = source->PreSelection();
        request.TableSelection =
            source->TableSelection() ? source->TableSelection()->Expression() : QString();
    }
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (!SeriesSourceRows(AList, request, 0, 0, *rows)) return nullptr;
    // Rows without a date (a query of general data) have no time range to keep to.
    const int timeField = AddRuntimeCompareField(*rows, request.DatTypList);
    if (timeField >= 0 && rows->GetRecordCount() > 0) {
        // Takes the first and last readable time in row order, not the smallest and largest, so
        // they span the data only if the rows are in time order. Rows without a finite time are
        // passed over: none, 45000.5, 45002, none gives 45000.5 and 45002.
        bool any = false;
        double first = 0;
        double last = 0;
        for (int i = 0; i < rows->GetRecordCount(); ++i) {
            bool ok = false;
            const double t = rows->GetRecord(i)->GetValueReal(timeField, ok);
            if (!ok || !std::isfinite(t)) continue;
            if (!any) first = t;
            last = t;
            any = true;
        }
        double start = first;
        double end = last;
        // The chart gets the range of the data and decides on start and end before rows are
        // dropped. If no row has a time or the chart declines, the result is null without a
        // protocol text.
        if (!any || !AChart.UpdateTimeStamps(start, end, first, last)) return nullptr;
        KeepRowsInTimeRange(*rows, timeField, start, end);
    }
    const TYClass_FieldDefs* fields = rows->FieldDefs();
    if (ADecimals) {
        // Only a formula that is one field has decimals to take over: "$D1:PH$" becomes "D1:PH"
        // and is looked up. A name that is not found gives 0.
        QString name = AFormula.trimmed();
        name.remove(QLatin1Char('$'));
        const TYClass_FieldDef* field = fields->FindFieldDef(name);
        *ADecimals = field ? field->Field_FmtDecimals() : 0;
    }
    // Decides what a missing value means. For a single field it is a gap in the data and the row
    // is skipped; for a calculated formula it is an error that ends the collection.
    const bool singleField = !SingleFieldFormula(AFormula).isEmpty();
    QuarvoPtr<TYClass_Table> values = TY_Quarvo::CreateRoot<TYClass_Table>();
    values->FieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20,
                                  ChartColumn::CollectedDecimals);
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        const std::optional<double> v = SeriesValue(AFormula, *rows->GetRecord(i), fields, request.Formula());
        if (v) {
            values->AppendRecord()->SetValueReal(ChartColumn::CollectedValue, *v,
                                                 ChartColumn::CollectedDecimals);
        } else if (!singleField) {
            // Values collected so far are dropped: if the fourth of ten rows fails, the chart gets
            // none of the first three, only the protocol text.
            AProtocol = FormulaFailedText(AFormula) + QStringLiteral("\r\n");
            return nullptr;
        }
    }
    return values;
}

}  // namespace

void MakeHistogram(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                   TYClass_YDChartHistogram& AChart)
{
    try {
        // A chart without a parameter goes on with an empty formula.
        const QString formula =
            AChart.GetYDChartParameter() ? AChart.GetYDChartParameter()->Formula() : QString();
        QString protocol;
        int decimals = 0;
        QuarvoPtr<TYClass_Table> values =
            CollectValues(AList, ARequest, AChart, formula, protocol, &decimals);
        if (!protocol.isEmpty()) AChart.AddToProtocol(protocol);
        // An empty table still reaches the chart; only null means that there is nothing to hand
        // over.
        if (values) AChart.AddToResultTable(*values, decimals);
    } catch (const std::exception&) {
        // Rows that cannot be read give no values.
    }
}

void MakeBoxplot(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                 TYClass_YDChartBoxplot& AChart)
{
    try {
        const TYClass_YDChartParameters* params = AChart.GetYDChartParameters();
        // Only the first parameter supplies values; without one the chart stays as it is.
        const TYClass_YDChartParameter* first =
            params && params->Count() > 0 ? params->ParameterAt(0) : nullptr;
        if (!first) return;
        QString protocol;
        QuarvoPtr<TYClass_Table> values =
            CollectValues(AList, ARequest, AChart, first->Formula(), protocol, nullptr);
        if (!protocol.isEmpty()) AChart.AddToProtocol(protocol);
        if (values) AChart.AddToResultTable(*values);
    } catch (const std::exception&) {
        // Rows that cannot be read give no values.
    }
}

// Uses the request as given, with no data source override and no time range. Without source rows
// it returns before AResultTable gets its columns.
void CalculateSingleChartsValues(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                                 TYClass_SingleChartParams& AParams, TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!SeriesSourceRows(AList, ARequest, 0, 0, *rows) || rows->GetRecordCount() == 0) return;
        // Three columns for each parameter, so two parameters need six. They must exist before
        // results are written.
        EnsurePictureColumns(AResultTable, 3 * AParams.Count());
        // True means that the result table is already complete, so the rows are not gone through
        // one by one.
        if (AParams.PrepareStatisticTable(*rows, AResultTable)) return;
        for (int i = 0; i < rows->GetRecordCount(); ++i) {
            // AParams carries the results from this call to the next, so each row must be attached
            // before the following one is read.
            AParams.SetValuesFromRecord(*rows->GetRecord(i), rows->FieldDefs(), nullptr, ARequest.Formula());
            AParams.AttachResultsToRecord(*AResultTable.AppendRecord());
        }
    } catch (const std::exception&) {
        // Rows that cannot be read give no values.
    }
}
