/*
 * Turns source rows into the points of triangle, XY and circle series, written as records of a
 * result table whose columns the ChartColumn constants fix. Each maker fetches its rows, widens
 * the result table, evaluates its coordinate formulas per row and appends a record only when all
 * of them give a value. Afterwards it hands the source to the legend step. The XY and circle
 * makers can also stop early and sort the result by a copied field. A standard exception inside a
 * row ends only that row, and one outside the loop ends the series.
 */
#include "graphics/charts/mesdata/Quarvo_PointSeries.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cmath>

namespace {

// Used by the triangle and XY makers on a copy of the rows. The circle maker reads its values from
// the source as it stands.
constexpr TSVO_InterpretationTypes kPointInterpretation =
    InterpretationBits({tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG});

// The sort field's index in the source and its type letter.
struct TSortField {
    int Index = -1;
    QString Type;
};
// An empty or unknown name leaves Index at -1, which makes the callers skip the sort column and
// SortResult keep the source order. The type letter is kept with the index so that the copied
// values can be ordered by the source field's kind.
TSortField FindSortField(const TYClass_Table& ASource, const QString& AName)
{
    TSortField sort;
    if (AName.isEmpty()) return sort;
    sort.Index = ASource.FindFieldIndex(AName);
    if (sort.Index >= 0) sort.Type = QString(ASource.FieldDefs()->Field(sort.Index)->Field_TypeC());
    return sort;
}

// Has to run after the last point is appended. It sorts the whole result table, including records
// that were there before the call.
void SortResult(TYClass_Table& AResult, const TSortField& ASort, int AColumn)
{
    if (ASort.Index < 0) return;
    EnsurePictureColumns(AResult, AColumn + 1);
    AResult.SortBySingleField(AColumn, ASort.Type);
}

}  // namespace

void MakeTriangleSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                       const QString& ALeftEdge, const QString& AUpperEdge, const QString& ARightEdge,
                       TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Without source rows the function returns before the result table is widened.
        if (!SeriesSourceRows(AList, ARequest, 0, 0, *source)) return;
        EnsurePictureColumns(AResultTable, ChartColumn::Label + 1);
        QuarvoPtr<TYClass_Table> labels = LabelRows(ARequest, *source);
        // Interpretation works on a copy, because the legend step below still needs the source as
        // it was read. Labels are fetched by the same row number as values, so both tables have to
        // stay in step.
        QuarvoPtr<TYClass_Table> values = CopySeriesTable(*source);
        values->MakeInterpretation(kPointInterpretation);
        const TYClass_FieldDefs* fields = values->FieldDefs();
        for (int i = 0; i < values->GetRecordCount(); ++i) {
            try {
                const TYClass_Record& row = *values->GetRecord(i);
                const auto l = SeriesValue(ALeftEdge, row, fields, ARequest.Formula());
                const auto u = SeriesValue(AUpperEdge, row, fields, ARequest.Formula());
                const auto r = SeriesValue(ARightEdge, row, fields, ARequest.Formula());
                // The position depends on the share of each edge in the sum, so one missing value
                // rules out the whole point.
                if (!l || !u || !r) continue;
                // A sum of 0 has no point in the triangle (and would write NaN).
                const double s = *l + *u + *r;
                if (s == 0) continue;
                // Maps the shares to an equilateral triangle with a side of 1: 0.866 is its
                // height, and 1.732 the square root of 3. Values of 1, 1 and 2 for left, upper and
                // right give s = 4, y = 0.25 * 0.866 = 0.2165 and x = 0.5 + 0.125 = 0.625. A row
                // with only an upper value lands on the tip at (0.5, 0.866).
                const double y = *u / s * 0.866;
                const double x = *r / s + y / 1.732;
                // A sum other than 0 can still lead to infinity or NaN, for example when the
                // addition overflows.
                if (!std::isfinite(x) || !std::isfinite(y)) continue;
                TYClass_Record* point = AResultTable.AppendRecord();
                point->SetValueReal(ChartColumn::X, x, ChartColumn::Decimals);
                point->SetValueReal(ChartColumn::Y, y, ChartColumn::Decimals);
                if (labels) point->SetValue(ChartColumn::Label, SeriesLabel(ARequest, *labels, i));
            } catch (const std::exception&) {
                // A row that cannot be written gives no point.
            }
        }
        SeriesLegendStep(AList, ARequest, *source, QString(), ALeftEdge);
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}

// Collects the names between pairs of $ in order of appearance, dropping the >DS: prefix and
// repeats that differ only in case. "$>DS:Flow$ / $Depth$ + $flow$" gives Flow and Depth. An
// opening $ without a partner ends the search, and an empty pair adds nothing.
QStringList DataSequenceMacroNames(const QString& AFormula)
{
    QStringList names;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = AFormula.indexOf(QLatin1Char('$'), at);
        if (open < 0) break;
        const qsizetype close = AFormula.indexOf(QLatin1Char('$'), open + 1);
        if (close < 0) break;
        QString name = AFormula.mid(open + 1, close - open - 1).trimmed();
        if (name.startsWith(QLatin1String(">DS:"), Qt::CaseInsensitive)) name = name.mid(4);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names << name;
        // Continues behind the closing $, which would otherwise be taken for the opening of the
        // next name.
        at = close + 1;
    }
    return names;
}

namespace {

// The rows of an XY series and whether they are interpreted before their
// values are read.
QuarvoPtr<TYClass_Table> XYSourceRows(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                                      const TXYSerieRequest& AXY, bool& AInterpret)
{
    // Stays false for data sequences and dynamic measurement data. Only the measurement rows at
    // the end set it, and MakeXYSerie then interprets them and takes their labels from LabelRows.
    AInterpret = false;
    if (AXY.Source == xys_DataSequences) {
        if (!ARequest.Object) return nullptr;
        // Both axes are read from one summary table, so it needs the names of both formulas, each
        // once. Creating and filling the table take the same list.
        QStringList names = DataSequenceMacroNames(AXY.XFormula);
        for (const QString& n : DataSequenceMacroNames(AXY.YFormula))
            if (!names.contains(n, Qt::CaseInsensitive)) names << n;
        QuarvoPtr<TYClass_Table> table =
            ARequest.Object->DATASEQ_CreateSummaryTable(names, ARequest.UnitSystem);
        ARequest.Object->DATASEQ_FillSummaryTable(names, *table);
        CheckDepthSelection(ChartColumn::XYDepth, ARequest.PreSelection, ARequest.Object, *table);
        return table;
    }
    if (AXY.Source == xys_DynamicMeasurementData) {
        if (!ARequest.Object || !ARequest.Object->DYNMESDATA_Data()) return nullptr;
        // The X formula alone picks the table; the Y formula is later evaluated against the rows
        // of that same table.
        const TYClass_Table* found = ARequest.Object->DYNMESDATA_Data()->FindGraphicMacroTable(AXY.XFormula);
        if (!found) return nullptr;
        // A copy with its structure's descriptor, which the dynamic field names carry.
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->AssignClass(found);
        // This call and the selection below work on the copy, as the table found belongs to the
        // object and is const here.
        TYClass_DynamicMeasurementData::PrepareDynFieldNames(*table);
        try {
            table->MakeSelection(ARequest.TableSelection, QLatin1Char('%'), QLatin1Char('_'));
        } catch (const std::exception&) {
            // The selection's errors are ignored: the rows stay as they are.
        }
        return table;
    }
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Asks for the layer selection only. Interpretation follows in MakeXYSerie on its own copy,
    // which keeps these rows unchanged for labels and legend.
    if (!SeriesSourceRows(AList, ARequest, InterpretationOption(tsvo_MakeLayerSelection), 0, *table))
        return nullptr;
    AInterpret = true;
    return table;
}

}  // namespace

void MakeXYSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                 const TXYSerieRequest& AXY, TYClass_Table& AResultTable)
{
    try {
        bool interpret = false;
        QuarvoPtr<TYClass_Table> source = XYSourceRows(AList, ARequest, AXY, interpret);
        if (!source) return;
        EnsurePictureColumns(AResultTable, ChartColumn::XYCategory + 1);
        // Without an axis or a chart parameter the series has no categories and X comes from its
        // formula.
        const TYClass_YDChartParameter* xParam = AXY.XAxis ? AXY.XAxis->GetChartParameter() : nullptr;
        const bool categories = xParam && xParam->RecordsBuildXCategories();
        const QString categoryLabel = categories ? xParam->CategoriesLabel() : QString();
        QuarvoPtr<TYClass_Table> labels = interpret ? LabelRows(ARequest, *source) : nullptr;
        // Sources that are not interpreted get labels only when there is an object and a text
        // macro; otherwise labels stays null and the label column is not written.
        if (!interpret && ARequest.Object && !ARequest.TextMacro.isEmpty()) labels = CopySeriesTable(*source);
        QuarvoPtr<TYClass_Table> values = CopySeriesTable(*source);
        if (interpret) values->MakeInterpretation(kPointInterpretation);
        const TYClass_FieldDefs* fields = values->FieldDefs();
        const TSortField sort = FindSortField(*values, AXY.SortField);
        for (int i = 0; i < values->GetRecordCount(); ++i) {
            // A stop leaves only the loop: the points made so far are still sorted and the legend
            // step still runs.
            if (ARequest.Stop()) break;
            try {
                const TYClass_Record& row = *values->GetRecord(i);
                std::optional<double> x;
                // With categories the X formula is not evaluated for the position. A blank
                // distance formula counts as 0, so the row is kept, while a distance that gives no
                // value drops it.
                if (categories) {
                    const QString distance = xParam->DistanceFormula();
                    x = distance.trimmed().isEmpty() ? std::optional<double>(0.0)
                                                     : SeriesValue(distance, row, fields, ARequest.Formula());
                } else {
                    x = SeriesValue(AXY.XFormula, row, fields, ARequest.Formula());
                }
                const std::optional<double> y = SeriesValue(AXY.YFormula, row, fields, ARequest.Formula());
                if (!x || !y) continue;
                TYClass_Record* point = AResultTable.AppendRecord();
                point->SetValueReal(ChartColumn::X, *x, ChartColumn::Decimals);
                point->SetValueReal(ChartColumn::Y, *y, ChartColumn::Decimals);
                if (AXY.Source == xys_DataSequences) {
                    // The depth is read from the source and written to the point at the same
                    // column index, so the summary table must hold its depth there.
                    point->SetValue(ChartColumn::XYDepth, row.GetValue(ChartColumn::XYDepth));
                    point->SetValueReal(ChartColumn::XYDepthX, *x, ChartColumn::Decimals);
                    point->SetValueReal(ChartColumn::XYDepthY, *y, ChartColumn::Decimals);
                }
                // The sort value travels in a column of the point, because rows without a point
                // are left out and the row numbers of source and result then differ.
                if (sort.Index >= 0) point->SetValue(ChartColumn::XYSort, row.GetValue(sort.Index));
                if (labels) point->SetValue(ChartColumn::Label, SeriesLabel(ARequest, *labels, i));
                if (!categoryLabel.isEmpty() && ARequest.Object) {
                    // Works on a copy of the request, since only the category text uses the other
                    // macro. It is evaluated on the values table, unlike the label, which comes
                    // from labels.
                    TSeriesRequest category = ARequest;
                    category.TextMacro = categoryLabel;
                    point->SetValue(ChartColumn::XYCategory, SeriesLabel(category, *values, i));
                }
            } catch (const std::exception&) {
                // A row that cannot be written gives no point.
            }
        }
        SortResult(AResultTable, sort, ChartColumn::XYSort);
        SeriesLegendStep(AList, ARequest, *source, AXY.YFormula, AXY.XFormula);
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}

// Radius and angle are evaluated directly on the source rows, with no interpretation and no second
// copy, so the sort field is looked up in the source as well.
void MakeCircleSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     const TYClass_YDChartAxisCircle& AAxis, const TYClass_AngleParam& AAngle,
                     const QString& ASortField, TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!SeriesSourceRows(AList, ARequest, InterpretationOption(tsvo_MakeLayerSelection), 0, *source))
            return;
        EnsurePictureColumns(AResultTable, ChartColumn::CircleSort + 1);
        QuarvoPtr<TYClass_Table> labels = LabelRows(ARequest, *source);
        const TYClass_FieldDefs* fields = source->FieldDefs();
        const QString radius = AAxis.ChartParameter() ? AAxis.ChartParameter()->Formula() : QString();
        const TSortField sort = FindSortField(*source, ASortField);
        for (int i = 0; i < source->GetRecordCount(); ++i) {
            if (ARequest.Stop()) break;
            try {
                const TYClass_Record& row = *source->GetRecord(i);
                const std::optional<double> x = SeriesValue(radius, row, fields, ARequest.Formula());
                const std::optional<double> y =
                    SeriesValue(AAngle.Formula(), row, fields, ARequest.Formula());
                if (!x || !y) continue;
                TYClass_Record* point = AResultTable.AppendRecord();
                point->SetValueReal(ChartColumn::X, *x, ChartColumn::Decimals);
                point->SetValueReal(ChartColumn::Y, *y, ChartColumn::Decimals);
                // The same radius and angle go into both pairs of columns. They are stored as
                // evaluated, with no conversion to Cartesian coordinates here.
                point->SetValueReal(ChartColumn::CircleX, *x, ChartColumn::Decimals);
                point->SetValueReal(ChartColumn::CircleY, *y, ChartColumn::Decimals);
                if (sort.Index >= 0) point->SetValue(ChartColumn::CircleSort, row.GetValue(sort.Index));
                if (labels) point->SetValue(ChartColumn::Label, SeriesLabel(ARequest, *labels, i));
            } catch (const std::exception&) {
                // A row that cannot be written gives no point.
            }
        }
        // Comes after the loop, so a series that was stopped early is sorted too.
        SortResult(AResultTable, sort, ChartColumn::CircleSort);
        SeriesLegendStep(AList, ARequest, *source, QString(), radius);
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}
