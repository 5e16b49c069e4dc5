// The series of the water-analysis diagrams, one row per sample: Piper,
// Durov and formation (Genese) from the hydrochemical calculator, the DurovN
// chart of two triangles and two side plots, the Schoeller chart of free
// parameters, and the Stiff chart of one sample of a time window. The
// chemistry is the calculator's; a sample it finds not evaluable gives no
// row. Formula errors go into the chart's protocol (message 6016).
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

class TYClass_DiagParams;
class TYClass_TableStructure;
class TYClass_YDChartDurovN;
class TYClass_YDChartPiper;
class TYClass_YDChartSchoeller;
class TYClass_YDChartStiff;

// The label and its translation for the per-sample steps.
struct TWaterLabel {
    TYClass_QuarvoObject* Object = nullptr;
    QString TextMacro;
    QString UnitSystem;
};

void MakePiperSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_YDChartPiper& APiper, TYClass_Table& AResultTable);
void MakeDurovSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_DiagParams& AParams, TYClass_Table& AResultTable);
void MakeGeneseSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     TYClass_DiagParams& AParams, TYClass_Table& AResultTable);

// One sample (the calculator's fields mapped onto AStructure before): a
// result row and its label when the sample is evaluable. False when not.
bool MakePiperRecord(TYClass_DiagParams& AParams, bool AUseIonBalance, const TYClass_Record& AInput,
                     const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                     TYClass_Table& AResultTable);
bool MakeDurovRecord(TYClass_DiagParams& AParams, const TYClass_Record& AInput,
                     const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                     TYClass_Table& AResultTable);
bool MakeGeneseRecord(TYClass_DiagParams& AParams, const TYClass_Record& AInput,
                      const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel,
                      TYClass_Table& AResultTable);
// Column 2 of the result row: the macro translated against a copy of the
// input interpreted with tsvo_DoInterpret, tsvo_Make8899ToNull and
// tsvo_NWGToNull. Nothing without an object.
void AttachTextToGroundWaterChartRecord(const TYClass_Record& AInput, TYClass_Record& AResult,
                                        const TYClass_TableStructure* AStructure, const TWaterLabel& ALabel);

// The plot point of one record of a table (the diamond for Piper, with the
// ion balance; the square for Durov). False, and PlotX and PlotY
// unchanged, when the record has no table or the sample is not evaluable.
bool AreaClassification_Piper(TYClass_DiagParams& AParams, const TYClass_Record& ARecord, double& PlotX,
                              double& PlotY);
bool AreaClassification_Durov(TYClass_DiagParams& AParams, const TYClass_Record& ARecord, double& PlotX,
                              double& PlotY);

// Incomplete axis parameters give only the protocol "Missing axis parameter
// setting.".
void MakeDurovNSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                     TYClass_YDChartDurovN& AChart, TYClass_Table& AResultTable);
void MakeSchoellerSerie(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                        TYClass_YDChartSchoeller& AChart, TYClass_Table& AResultTable);

// The sample of the chart's time window (its data source's type,
// pre-selection and selection; the first or the last record by the time
// range's StiffRecordType, both bounds included) into the chart's result
// tables; cleared tables when there is none or a formula fails. ARequest
// gives the object, the query, the frame object, the INVIDs and the data
// types.
void MakeStiffChart(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    TYClass_YDChartStiff& AChart);

// Message 6016 for the formula.
QString FormulaFailedText(const QString& AFormula);

// The time stamps of the rows ("SMPDATE" and "SMPTIME", with the first data
// type's descriptor and ":" before them when data types are given) in an
// added field "RuntimeCompareField" (8 decimals), the rows sorted by it.
// The index of that field; -1 when the rows have no date field.
int AddRuntimeCompareField(TYClass_Table& ARows, const QStringList& ADatTypList);
// Deletes the rows whose time stamp lies outside [AStart, AEnd], compared
// in whole milliseconds.
void KeepRowsInTimeRange(TYClass_Table& ARows, int AField, double AStart, double AEnd);
