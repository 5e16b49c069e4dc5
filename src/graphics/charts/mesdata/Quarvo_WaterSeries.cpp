/*
 * Turns the rows of water samples into the result rows that the charts draw. A series fetches its
 * rows with SeriesSourceRows, works through them one by one, appends a result row per usable
 * sample and ends with SeriesLegendStep. Piper, Durov and Genese share one loop and a calculator
 * object whose field indices must be set for the table before its values are loaded per sample,
 * while DurovN, Schoeller and Stiff evaluate formulas on an interpreted copy of the row. Stiff
 * differs in that it sorts the rows by time, cuts them to a window and uses a single one.
 * Exceptions end inside the series functions, so callers see a missing row or an empty chart
 * instead.
 */
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"

#include "core/TSVO_TransOpt.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Serves both for fetching the calculator's rows and for the copy a label is translated from, so
// point and label are made under the same options.
constexpr TSVO_InterpretationTypes kWaterSource =
    InterpretationBits({tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_NWGToNull});
// For rows whose formulas are evaluated here. It differs from kWaterSource only in keeping NWG
// values instead of turning them into null.
constexpr TSVO_InterpretationTypes kRowValues =
    InterpretationBits({tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG});

TWaterLabel LabelOf(const TSeriesRequest& ARequest)
{
    // The initialisation is positional and must follow the member order of TWaterLabel. The macro
    // and the unit system are both QString there, so swapping them would still compile.
    return {ARequest.Object, ARequest.TextMacro, ARequest.UnitSystem};
}

// A copy of the row interpreted with the options.
QuarvoPtr<TYClass_Record> Interpreted(const TYClass_Record& ARow, const TYClass_FieldDefs* AFields,
                                      TSVO_InterpretationTypes AOptions)
{
    // Interpretation changes the record it runs on, so it gets its own copy. The source row stays
    // as fetched and can be interpreted again with other options, as MakeDurovNSerie does for the
    // formulas and then for the label.
    QuarvoPtr<TYClass_Record> copy = TY_Quarvo::CreateRoot<TYClass_Record>();
    copy->AssignValues(&ARow);
    copy->MakeInterpretation(AFields, AOptions);
    return copy;
}

enum class TWaterKind { Piper, Durov, Genese };

// Loads one sample into the calculator, computes it and appends a row only when the result is
// usable, so a return of false leaves the table without a new row. The calculator's field indices
// must already match the table of AInput. AUseIonBalance is read for Piper alone.
bool MakeWaterRecord(TWaterKind AKind, TYClass_DiagParams& AParams, bool AUseIonBalance,
                     const TYClass_Record& AInput, const TYClass_TableStructure* AStructure,
                     const TWaterLabel& ALabel, TYClass_Table& AResultTable)
{
    AParams.SetValuesFromRecord(AInput);
    bool computed = false;
    switch (AKind) {
    case TWaterKind::Piper: computed = AParams.CalculatePiper(AUseIonBalance); break;
    case TWaterKind::Durov: computed = AParams.CalculateDurov(); break;
    case TWaterKind::Genese: computed = AParams.CalculateGenese(); break;
    }
    // Both conditions must hold: the calculation has to succeed and the calculator has to call the
    // sample evaluable. Testing them before AppendRecord means there is no half-filled row to
    // remove.
    if (!computed || !AParams.Durchfuehrbar()) return false;
    // PiperDiamondY is a column index, so the count is one higher. The series has already widened
    // its table, but the public single-record functions also arrive here with a table of their
    // own.
    EnsurePictureColumns(AResultTable, ChartColumn::PiperDiamondY + 1);
    TYClass_Record* row = AResultTable.AppendRecord();
    auto put = [row](int AColumn, double AValue) {
        row->SetValueReal(AColumn, AValue, ChartColumn::Decimals);
    };
    if (AKind == TWaterKind::Piper) {
        const Piper_Parameter& p = AParams.PiperResults();
        put(ChartColumn::X, p.x_Kation);
        put(ChartColumn::Y, p.y_Kation);
        put(ChartColumn::PiperAnionX, p.x_Anion);
        put(ChartColumn::PiperAnionY, p.y_Anion);
        put(ChartColumn::PiperDiamondX, p.x_Vierstoff);
        put(ChartColumn::PiperDiamondY, p.y_Vierstoff);
    } else if (AKind == TWaterKind::Durov) {
        const Durov_Parameter& d = AParams.DurovResults();
        put(ChartColumn::X, d.x_Kation);
        put(ChartColumn::Y, d.y_Kation);
        put(ChartColumn::DurovAnionX, d.x_Anion);
        put(ChartColumn::DurovAnionY, d.y_Anion);
        // The square point is no separate result: it takes its x from the anion point and its y
        // from the cation point. An anion point of (0.7, 0.2) and a cation point of (0.1, 0.5)
        // give (0.7, 0.5).
        put(ChartColumn::DurovSquareX, d.x_Anion);
        put(ChartColumn::DurovSquareY, d.y_Kation);
    } else {
        put(ChartColumn::X, AParams.GeneseResults().x);
        put(ChartColumn::Y, AParams.GeneseResults().y);
    }
    AttachTextToGroundWaterChartRecord(AInput, *row, AStructure, ALabel);
    return true;
}

// The common loop behind the Piper, Durov and Genese series. The outer try covers the source as a
// whole, the inner one a single sample, so a sample that throws does not stop those after it.
void MakeWaterSerie(TWaterKind AKind, const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_DiagParams& AParams, bool AUseIonBalance, TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!SeriesSourceRows(AList, ARequest, kWaterSource, kWaterSource, *source)) return;
        // Done before the loop so that the table has its columns even when no sample turns out to
        // be evaluable.
        EnsurePictureColumns(AResultTable, ChartColumn::PiperDiamondY + 1);
        // The indices are resolved once per source table and then hold for its rows, so this must
        // come before the first MakeWaterRecord.
        AParams.InitFieldIndices(*source->FieldDefs(), false);
        const TWaterLabel label = LabelOf(ARequest);
        for (int i = 0; i < source->GetRecordCount(); ++i) {
            try {
                MakeWaterRecord(AKind, AParams, AUseIonBalance, *source->GetRecord(i),
                                source->GetTableStructure(), label, AResultTable);
            } catch (const std::exception&) {
                // A sample that cannot be computed gives no row.
            }
        }
        // Runs after the loop whether or not a sample gave a row, but not when the source could
        // not be fetched.
        SeriesLegendStep(AList, ARequest, *source, QString(), QString());
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}

// Computes the plot point of a lone record. The record brings its own table, so the field indices
// are resolved anew on each call. This resets the calculator, which therefore must not be the one
// a series is still looping with. PlotX and PlotY are assigned last, after every check has passed.
bool AreaClassification(TWaterKind AKind, TYClass_DiagParams& AParams, const TYClass_Record& ARecord,
                        double& PlotX, double& PlotY)
{
    try {
        const TYClass_FieldDefs* fields = ARecord.TableFieldDefs();
        if (!fields || fields->Count() == 0) return false;
        AParams.InitFieldIndices(*fields, true);
        AParams.SetValuesFromRecord(ARecord);
        // Piper is computed with the ion balance here regardless of a chart's setting, whereas
        // MakePiperSerie passes on the chart's UseIonBalance.
        const bool computed =
            AKind == TWaterKind::Piper ? AParams.CalculatePiper(true) : AParams.CalculateDurov();
        if (!computed || !AParams.Durchfuehrbar()) return false;
        if (AKind == TWaterKind::Piper) {
            PlotX = AParams.PiperResults().x_Vierstoff;
            PlotY = AParams.PiperResults().y_Vierstoff;
        } else {
            // The same pair of coordinates that MakeWaterRecord writes as the square point.
            PlotX = AParams.DurovResults().x_Anion;
            PlotY = AParams.DurovResults().y_Kation;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The time field of that name, plain or qualified by a table ("X:NAME").
int StampField(const TYClass_Table& ATable, const QString& AName)
{
    // An exact name wins over a qualified one, so the suffix search below runs only when the table
    // has no field of the plain name.
    const int plain = ATable.FindFieldIndex(AName);
    if (plain >= 0) return plain;
    const TYClass_FieldDefs& fields = *ATable.FieldDefs();
    // The colon belongs to the suffix, so "SMPDATE" matches "D1:SMPDATE" but not "D1:OLDSMPDATE".
    // If several tables contribute such a field, the first in field order is taken.
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.GetFieldName(i).endsWith(QLatin1Char(':') + AName, Qt::CaseInsensitive)) return i;
    return -1;
}

}  // namespace

QString FormulaFailedText(const QString& AFormula)
{
    QString text = GetResString(6016);
    // Each "%s" in the message is replaced. The text has no line break at its end; callers that
    // collect several messages add it themselves.
    text.replace(QStringLiteral("%s"), AFormula);
    return text;
}

bool MakePiperRecord(TYClass_DiagParams& AParams, bool AUseIonBalance, const TYClass_Record& AInput,
                     const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                     TYClass_Table& AResultTable)
{
    return MakeWaterRecord(TWaterKind::Piper, AParams, AUseIonBalance, AInput, AStructure, ALabel,
                           AResultTable);
}

bool MakeDurovRecord(TYClass_DiagParams& AParams, const TYClass_Record& AInput,
                     const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                     TYClass_Table& AResultTable)
{
    // The ion balance flag is not read for Durov, so the false here has no effect on the result.
    return MakeWaterRecord(TWaterKind::Durov, AParams, false, AInput, AStructure, ALabel, AResultTable);
}

bool MakeGeneseRecord(TYClass_DiagParams& AParams, const TYClass_Record& AInput,
                      const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                      TYClass_Table& AResultTable)
{
    return MakeWaterRecord(TWaterKind::Genese, AParams, false, AInput, AStructure, ALabel, AResultTable);
}

void AttachTextToGroundWaterChartRecord(const TYClass_Record& AInput, TYClass_Record& AResult,
                                        const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel)
{
    // Without an object there is nothing to translate with, and an empty macro has nothing to
    // translate. The label column is then left as it is.
    if (!ALabel.Object || ALabel.TextMacro.isEmpty()) return;
    // The field definitions must describe the layout of AInput. They come from the structure when
    // there is one, otherwise from the table the record belongs to.
    const TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : AInput.TableFieldDefs();
    QuarvoPtr<TYClass_Record> row = Interpreted(AInput, fields, kWaterSource);
    AResult.SetValue(ChartColumn::Label,
                     ALabel.Object->TRANSLATE_RecordData(ALabel.TextMacro, 0, TransOpt(to_UseChar13),
                                                         AStructure, row.get(), ALabel.UnitSystem));
}

void MakePiperSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_YDChartPiper& APiper, TYClass_Table& AResultTable)
{
    // A chart without calculator parameters draws nothing. The check must stay ahead of the call
    // below, which dereferences the pointer.
    if (!APiper.GetParams()) return;
    MakeWaterSerie(TWaterKind::Piper, AList, ARequest, *APiper.GetParams(), APiper.UseIonBalance(),
                   AResultTable);
}

void MakeDurovSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_DiagParams& AParams, TYClass_Table& AResultTable)
{
    MakeWaterSerie(TWaterKind::Durov, AList, ARequest, AParams, false, AResultTable);
}

void MakeGeneseSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     TYClass_DiagParams& AParams, TYClass_Table& AResultTable)
{
    MakeWaterSerie(TWaterKind::Genese, AList, ARequest, AParams, false, AResultTable);
}

bool AreaClassification_Piper(TYClass_DiagParams& AParams, const TYClass_Record& ARecord, double& PlotX,
                              double& PlotY)
{
    return AreaClassification(TWaterKind::Piper, AParams, ARecord, PlotX, PlotY);
}

bool AreaClassification_Durov(TYClass_DiagParams& AParams, const TYClass_Record& ARecord, double& PlotX,
                              double& PlotY)
{
    return AreaClassification(TWaterKind::Durov, AParams, ARecord, PlotX, PlotY);
}

void MakeDurovNSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     TYClass_YDChartDurovN& AChart, TYClass_Table& AResultTable)
{
    try {
        // Checked before any row is fetched. On failure only the protocol changes and the result
        // table is left alone.
        if (!AChart.CheckParameters()) {
            AChart.Protokoll = GetResString(10482);
            return;
        }
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!SeriesSourceRows(AList, ARequest, kWaterSource, kWaterSource, *source)) return;
        // Cleared once for the whole series, unlike in MakeSchoellerSerie. A failing row replaces
        // the text instead of adding to it, so the last reported error is the one that remains.
        AChart.Protokoll.clear();
        EnsurePictureColumns(AResultTable, ChartColumn::DurovNColumnCount);
        const TYClass_FieldDefs* fields = source->FieldDefs();
        const TYClass_YDChartDurovExt* ext = AChart.YDChartDurovExt();
        const bool useExt = ext && ext->UseExt();
        // The axis and its parameter may both be missing, in which case an empty string stands in
        // for the formula. Both formulas are the same for all rows and are therefore read once,
        // ahead of the loop.
        auto axisFormula = [](const TYClass_YDChartAxis* AAxis) {
            return AAxis && AAxis->GetChartParameter() ? AAxis->GetChartParameter()->Formula() : QString();
        };
        const QString rightFormula = useExt && ext->YDChartDurovXYRight()
                                         ? axisFormula(ext->YDChartDurovXYRight()->YDChartAxis())
                                         : QString();
        const QString bottomFormula = useExt && ext->YDChartDurovXYBottom()
                                          ? axisFormula(ext->YDChartDurovXYBottom()->YDChartAxis())
                                          : QString();
        const TWaterLabel label = LabelOf(ARequest);
        for (int i = 0; i < source->GetRecordCount(); ++i) {
            try {
                QuarvoPtr<TYClass_Record> row = Interpreted(*source->GetRecord(i), fields, kRowValues);
                // The row is appended before it is known to be usable, because the triangles write
                // straight into it. Its index is kept so that the row can be taken out again when
                // a step reports failure.
                TYClass_Record* result = AResultTable.AppendRecord();
                const int resultIndex = AResultTable.GetRecordCount() - 1;
                QString error;
                // The && stops at the first failure: if the left triangle fails, the top one is
                // not tried and the error text stays that of the left.
                bool ok = AChart.YDChartTriangleDurovLeft()->AddToResultRecord(*row, *result, error, false,
                                                                               fields, ARequest.Formula()) &&
                          AChart.YDChartTriangleDurovTop()->AddToResultRecord(*row, *result, error, true,
                                                                              fields, ARequest.Formula());
                if (ok && useExt) {
                    const std::optional<double> right =
                        SeriesValue(rightFormula, *row, fields, ARequest.Formula());
                    if (!right) {
                        error = FormulaFailedText(rightFormula);
                        ok = false;
                    }
                    // The bottom value is evaluated only if the right one succeeded, so the
                    // message about the right formula is not overwritten by a second one.
                    const std::optional<double> bottom =
                        ok ? SeriesValue(bottomFormula, *row, fields, ARequest.Formula()) : std::nullopt;
                    if (ok && !bottom) {
                        error = FormulaFailedText(bottomFormula);
                        ok = false;
                    }
                    if (ok) {
                        // At this point ok implies that both optionals hold a value, which makes
                        // the dereferences valid. Neither side value is written unless both exist.
                        result->SetValueReal(ChartColumn::DurovNBottomValue, *bottom, ChartColumn::Decimals);
                        result->SetValueReal(ChartColumn::DurovNRightValue, *right, ChartColumn::Decimals);
                    }
                }
                // Takes back the row appended above, which is still the last one in the table. The
                // continue also skips the label, as result no longer refers to a usable record.
                if (!ok) {
                    if (!error.isEmpty()) AChart.Protokoll = error;
                    AResultTable.DeleteRecord(resultIndex);
                    continue;
                }
                // Passes the source record and not the interpreted row: that copy was made with
                // tsvo_KeepNWG, while the label makes its own copy with tsvo_NWGToNull.
                AttachTextToGroundWaterChartRecord(*source->GetRecord(i), *result,
                                                   source->GetTableStructure(), label);
            } catch (const std::exception&) {
                // A row that cannot be computed gives no point.
            }
        }
        SeriesLegendStep(AList, ARequest, *source, QString(), QString());
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}

void MakeSchoellerSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                        TYClass_YDChartSchoeller& AChart, TYClass_Table& AResultTable)
{
    try {
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!SeriesSourceRows(AList, ARequest, InterpretationOption(tsvo_MakeLayerSelection), 0, *source))
            return;
        TYClass_SchoellerChartParams* params = AChart.GetSchoellerChartParams();
        const int n = params ? params->Count() : 0;
        // Each parameter takes two columns, a category and a value, and the label column must
        // exist in any case. With Label at 2, one parameter gives max(2, 3) = 3 columns and three
        // give max(6, 3) = 6.
        EnsurePictureColumns(AResultTable, std::max(2 * n, ChartColumn::Label + 1));
        const TYClass_FieldDefs* fields = source->FieldDefs();
        for (int i = 0; i < source->GetRecordCount(); ++i) {
            // Leaves the loop but not the function: the rows made so far stay and the legend step
            // still runs.
            if (ARequest.Stop()) break;
            try {
                QuarvoPtr<TYClass_Record> row = Interpreted(*source->GetRecord(i), fields, kRowValues);
                // The protocol starts anew with each row, so after the loop it speaks for the last
                // row evaluated.
                AChart.Protokoll.clear();
                bool ok = true;
                // Goes through all parameters even after a failure, so that the protocol names
                // each failing formula of the row. The results are parked in the parameters' Value
                // and reach the table only in the second loop, once the whole row has succeeded.
                for (int p = 0; p < n; ++p) {
                    TYClass_SchoellerChartParam* param = params->ParamAt(p);
                    const std::optional<double> v =
                        SeriesValue(param->Formula(), *row, fields, ARequest.Formula());
                    if (v) {
                        param->Value = *v;
                    } else {
                        AChart.Protokoll += FormulaFailedText(param->Formula()) + QStringLiteral("\r\n");
                        ok = false;
                    }
                }
                if (!ok) continue;
                TYClass_Record* result = AResultTable.AppendRecord();
                for (int p = 0; p < n; ++p) {
                    // The category is the parameter's position on the axis. Three parameters lie
                    // at 0, 1 and 2 when the chart starts on the axis, otherwise at 1, 2 and 3.
                    result->SetValueInt(ChartColumn::SchoellerCategory(p), AChart.StartOnAxis() ? p : p + 1);
                    result->SetValueReal(ChartColumn::SchoellerValue(p), params->ParamAt(p)->Value,
                                         ChartColumn::Decimals);
                }
            } catch (const std::exception&) {
                // A row that cannot be computed gives no line.
            }
        }
        SeriesLegendStep(AList, ARequest, *source, QString(), QString());
    } catch (const std::exception&) {
        // A source that cannot be read draws nothing.
    }
}

int AddRuntimeCompareField(TYClass_Table& ARows, const QStringList& ADatTypList)
{
    // With "D1" as the first data type the searched names are "D1:SMPDATE" and "D1:SMPTIME",
    // without data types just "SMPDATE" and "SMPTIME".
    const QString prefix = ADatTypList.isEmpty() ? QString() : ADatTypList.first() + QLatin1Char(':');
    const int dateField = StampField(ARows, prefix + QStringLiteral("SMPDATE"));
    const int timeField = StampField(ARows, prefix + QStringLiteral("SMPTIME"));
    // Only the date field is required. The return comes before AddField, so rows without one keep
    // their fields and their order.
    if (dateField < 0) return -1;
    // Chart times count in days, so eight decimals are steps of 0.864 ms, finer than the whole
    // milliseconds in which KeepRowsInTimeRange compares.
    ARows.FieldDefs()->AddField(QStringLiteral("RuntimeCompareField"), QStringLiteral("N"), 20, 8);
    const int field = ARows.FieldDefs()->Count() - 1;
    for (int i = 0; i < ARows.GetRecordCount(); ++i) {
        TYClass_Record* row = ARows.GetRecord(i);
        const double t = row->GetValueTimeStamp(dateField, timeField);
        // A row without a finite time stamp leaves the new field unset, which is why the functions
        // reading it check both ok and isfinite.
        if (std::isfinite(t)) row->SetValueReal(field, t, 8);
    }
    // TimeSpan and the choice of the first or last record in MakeStiffChart depend on this order.
    ARows.SortBySingleField(field, QStringLiteral("N"));
    return field;
}

void KeepRowsInTimeRange(TYClass_Table& ARows, int AField, double AStart, double AEnd)
{
    // Converting bounds and stamps alike keeps a row that sits on a bound: a bound summed from
    // hour steps may differ from the stored stamp in its last binary digits, yet both give the
    // same millisecond.
    const qint64 start = ChartTimeToMSecs(AStart);
    const qint64 end = ChartTimeToMSecs(AEnd);
    // Runs backwards because a deletion moves the later rows down by one. Going forwards, the row
    // after a deleted one would be skipped. The remaining rows keep their sorted order.
    for (int i = ARows.GetRecordCount() - 1; i >= 0; --i) {
        bool ok = false;
        const double t = ARows.GetRecord(i)->GetValueReal(AField, ok);
        // The 0 is only a filler that spares the conversion of an unusable number. It decides
        // nothing, since the next line tests ok and isfinite before it looks at ms.
        const qint64 ms = ok && std::isfinite(t) ? ChartTimeToMSecs(t) : 0;
        if (!ok || !std::isfinite(t) || ms < start || ms > end) ARows.DeleteRecord(i);
    }
}

namespace {

// The first and the last time stamp of rows sorted by it; false without any.
bool TimeSpan(const TYClass_Table& ARows, int AField, double& AFirst, double& ALast)
{
    bool any = false;
    for (int i = 0; i < ARows.GetRecordCount(); ++i) {
        bool ok = false;
        const double t = ARows.GetRecord(i)->GetValueReal(AField, ok);
        if (!ok || !std::isfinite(t)) continue;
        // The first usable stamp is kept and ALast moves on with each further one, so the result
        // is the span only if the rows are sorted. Stamps of none, 45.5, 46 and 47.25 give 45.5
        // and 47.25; a single stamp gives the same value twice. Without a usable stamp both
        // outputs stay unchanged.
        if (!any) AFirst = t;
        ALast = t;
        any = true;
    }
    return any;
}

}  // namespace

// Narrows the rows down to one sample and evaluates the chart's formulas on it. Each way out ends
// in either PrepareResultTable or ClearResultTable, so no diagram of an earlier call is left
// standing; a new early return must keep to this.
void MakeStiffChart(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_YDChartStiff& AChart)
{
    try {
        const TYClass_YDChartDataSource* dataSource = AChart.YDChartDataSource();
        // A copy, because the chart's data source replaces the type and the selections. Without a
        // data source those of the caller stay in force.
        TSeriesRequest request = ARequest;
        if (dataSource) {
            request.INVIDType = dataSource->DataSourceType();
            request.PreSelection = dataSource->PreSelection();
            request.TableSelection =
                dataSource->TableSelection() ? dataSource->TableSelection()->Expression() : QString();
        }
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Fetched without interpretation options. Only the one row picked later is interpreted,
        // after the sorting and the time window.
        if (!SeriesSourceRows(AList, request, 0, 0, *rows)) {
            AChart.ClearResultTable();
            return;
        }
        const int timeField = AddRuntimeCompareField(*rows, request.DatTypList);
        double first = 0;
        double last = 0;
        TYClass_YDTimeAxisRange* range = AChart.YDTimeAxisRange();
        // The order of the tests matters: TimeSpan uses timeField as a column index and may run
        // only once -1 has been ruled out.
        if (timeField < 0 || !range || !TimeSpan(*rows, timeField, first, last)) {
            AChart.ClearResultTable();
            return;
        }
        AChart.SetTimeRangeStart(first);
        AChart.SetTimeRangeEnd(last);
        // Start and end begin as the span of the data and are handed to FinalStartEnd, after which
        // they serve as the window. The call takes last before first.
        double start = first;
        double end = last;
        if (!range->FinalStartEnd(start, end, last, first)) {
            AChart.ClearResultTable();
            return;
        }
        KeepRowsInTimeRange(*rows, timeField, start, end);
        // The window can remove every row. Without this exit srt_Last would pick index -1.
        if (rows->GetRecordCount() == 0) {
            AChart.ClearResultTable();
            return;
        }
        // The rows are still sorted by time, so the ends of the table are the earliest and the
        // latest sample in the window. With three rows left, srt_Last picks index 2 and any other
        // type index 0.
        const int pick = range->StiffRecordType() == srt_Last ? rows->GetRecordCount() - 1 : 0;
        const TYClass_FieldDefs* fields = rows->FieldDefs();
        QuarvoPtr<TYClass_Record> row = Interpreted(*rows->GetRecord(pick), fields, kRowValues);
        AChart.Protokoll.clear();
        bool ok = true;
        const TYClass_ChartParamsLists* lists = AChart.ChartParamsLists();
        for (int i = 0; lists && i < lists->Count(); ++i) {
            const TYClass_ChartParamsList* list = lists->RowAt(i);
            TYClass_SingleChartParams* params = list ? list->SingleChartParams() : nullptr;
            // At most two parameters of a list are evaluated. Further ones keep their Value and
            // cannot make the chart fail.
            for (int p = 0; params && p < std::min(2, params->Count()); ++p) {
                TYClass_SingleChartParam* param = params->ParamAt(p);
                const std::optional<double> v =
                    SeriesValue(param->Formula(), *row, fields, request.Formula());
                if (v) {
                    param->Value = *v;
                } else {
                    AChart.Protokoll += FormulaFailedText(param->Formula()) + QStringLiteral("\r\n");
                    ok = false;
                }
            }
        }
        // A failed formula leaves its parameter with the Value of an earlier run. The tables are
        // therefore built only if all formulas succeeded, so that old and new values are not
        // mixed.
        if (ok)
            AChart.PrepareResultTable();
        else
            AChart.ClearResultTable();
    } catch (const std::exception&) {
        // An exception may come after part of the values has been set, so the chart is emptied
        // here as well.
        AChart.ClearResultTable();
    }
}
