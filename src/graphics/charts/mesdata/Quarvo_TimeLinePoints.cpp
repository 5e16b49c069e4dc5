/*
 * Turns the rows of one source into time-value points and fills the legend texts that go with
 * them. CalcDataTimeLine takes its source from a frame query or a summary table, reads values and
 * labels from interpreted copies, and appends a point for a row that lies in the time range and
 * yields a value. The source itself then goes to FillLegendMacros, which replaces the parameter
 * placeholders and has the object translate the rest against the first row. Sorting comes last and
 * works on the caller's result table.
 */
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"

#include "core/TSVO_TransOpt.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// A copy of the table (structure and rows).
QuarvoPtr<TYClass_Table> CopyTable(const TYClass_Table& ASource)
{
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    copy->FieldDefs()->AppendFields(ASource.FieldDefs(), 0, QString());
    for (int i = 0; i < ASource.GetRecordCount(); ++i)
        copy->AddRecord(ASource.GetRecord(i));
    return copy;
}

// The field of that name, plain or qualified by a table ("X:NAME").
int TimeField(const TYClass_Table& ATable, const QString& AName)
{
    // A plain match wins over a qualified one, and among qualified ones the first wins. For
    // "SMPDATE" the loop accepts "D1:SMPDATE" in any case; the colon in the suffix keeps
    // "XSMPDATE" from matching. The result is -1 when no field fits.
    const int plain = ATable.FindFieldIndex(AName);
    if (plain >= 0) return plain;
    const TYClass_FieldDefs& fields = *ATable.FieldDefs();
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.GetFieldName(i).endsWith(QLatin1Char(':') + AName, Qt::CaseInsensitive)) return i;
    return -1;
}

// A formula that is one field between two dollar signs: that field.
QString SingleFieldOf(const QString& AFormula)
{
    const QString f = AFormula.trimmed();
    // "$D1:PH$" gives "D1:PH". "$A$+$B$" also starts and ends with a dollar sign, but its four
    // signs rule it out, so it goes to the formula evaluator. The size test drops "$$", which
    // names nothing.
    if (f.size() > 2 && f.startsWith(QLatin1Char('$')) && f.endsWith(QLatin1Char('$')) &&
        f.count(QLatin1Char('$')) == 2)
        return f.mid(1, f.size() - 2);
    return QString();
}

}  // namespace

// Takes the text between the first two dollar signs and cuts it at the earliest stop character:
// "2*$D1:PH~x$" gives "D1:PH~x", then "D1:PH". With fewer than two dollar signs the trimmed text
// comes back uncut, so an empty formula gives an empty name.
QString FormulaFieldName(const QString& AFormula)
{
    const QString f = AFormula.trimmed();
    const qsizetype open = f.indexOf(QLatin1Char('$'));
    if (open < 0) return f;
    const qsizetype close = f.indexOf(QLatin1Char('$'), open + 1);
    if (close < 0) return f;
    QString name = f.mid(open + 1, close - open - 1);
    // A macro's options and its prefix or suffix are no part of the name.
    for (const QChar stop : {QLatin1Char('~'), QLatin1Char('|'), QLatin1Char('[')})
        if (const qsizetype at = name.indexOf(stop); at >= 0) name = name.left(at);
    return name.trimmed();
}

// Existing rows of AResultTable stay, so a caller that wants only the new points clears it first.
// The table needs the columns that the options and the label write to, up to kTimeLineSMPIDColumn
// with tlcop_AddSMPIDs. An early return leaves the legend texts untouched as well.
void CalcDataTimeLine(const TYClass_MesdataInvidList& AList, const TTimeLineRequest& ARequest,
                      TYClass_Table& AResultTable, const IRecordFormula& AFormula, QStringList* AProblems)
{
    if (ARequest.INVID.isEmpty()) return;
    const bool withLabel = ARequest.Object && !ARequest.TextMacro.isEmpty();
    QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
    QString prefix;
    // A query takes precedence over the linked measurements and works without a DatTypList; the
    // prefix is then empty and the date, time and ID fields are looked up by their bare names. The
    // summary table needs at least one entry, and the first one qualifies these fields.
    if (ARequest.SourceSingleQuery) {
        ARequest.SourceSingleQuery->GetActFrameResult(ARequest.ActFrameObjectType, ARequest.INVID, nullptr,
                                                      QString(), 0, *source);
        if (!ARequest.DatTypList.isEmpty()) prefix = ARequest.DatTypList.first() + QLatin1Char(':');
    } else {
        if (ARequest.DatTypList.isEmpty()) return;
        MakeSummaryTable(AList, ARequest.Object, ARequest.INVIDType, ARequest.INVID, ARequest.DatTypList,
                         ARequest.PreSelection, QString(), 0, *source, AProblems);
        prefix = ARequest.DatTypList.first() + QLatin1Char(':');
    }
    const int dateField = TimeField(*source, prefix + QStringLiteral("SMPDATE"));
    const int timeField = TimeField(*source, prefix + QStringLiteral("SMPTIME"));
    const int idField = TimeField(*source, prefix + QStringLiteral("SMPID"));
    const QString singleField = SingleFieldOf(ARequest.Formel);
    // These indexes are found in the source but used on the rows of its copy, so CopyTable has to
    // keep the field order.
    const int valueField = singleField.isEmpty() ? -1 : source->FindFieldIndex(singleField);
    const bool nullToZero = HasTimeLineOption(ARequest.Options, tlcop_NULLNumericToZero);
    const qint64 startMs = ChartTimeToMSecs(ARequest.SerieTimeStart);
    const qint64 endMs = ChartTimeToMSecs(ARequest.SerieTimeEnd);

    // The rows interpreted for the values, and once more for the labels.
    QuarvoPtr<TYClass_Table> values = CopyTable(*source);
    // The labels get their own copy because their interpretation options differ from those of the
    // values. Row i of one copy is paired with row i of the other below.
    values->MakeInterpretation(InterpretationBits({tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG}));
    QuarvoPtr<TYClass_Table> labels;
    if (withLabel) {
        labels = CopyTable(*source);
        labels->MakeInterpretation(InterpretationOption(tsvo_DoInterpret));
    }
    const TYClass_FieldDefs* fields = values->FieldDefs();
    for (int i = 0; i < values->GetRecordCount(); ++i) {
        try {
            const TYClass_Record& row = *values->GetRecord(i);
            // Without a date field no row gives a point, but the legend step after the loop still
            // runs.
            if (dateField < 0) continue;
            const double time = row.GetValueTimeStamp(dateField, timeField);
            // Both bounds belong to the range. The test comes before the formula, so rows outside
            // it are not evaluated and give no empty points either.
            if (ARequest.UseSerieTimeRange) {
                const qint64 ms = ChartTimeToMSecs(time);
                if (ms < startMs || ms > endMs) continue;
            }
            std::optional<double> value;
            // A single field is read directly, without the evaluator. Empty text counts as 0 with
            // tlcop_NULLNumericToZero, and so does a field that was not found, since its text is
            // empty too. Text that is no number or not finite leaves the value unset.
            if (!singleField.isEmpty()) {
                bool ok = false;
                const QString text = valueField >= 0 ? row.GetValue(valueField) : QString();
                const double v =
                    text.trimmed().isEmpty() && nullToZero ? 0.0 : row.GetValueReal(valueField, ok);
                if ((ok || (text.trimmed().isEmpty() && nullToZero)) && std::isfinite(v)) value = v;
            } else if (nullToZero) {
                // The zeros go into a separate record, so the row in the table keeps its empty
                // fields. Only numeric fields are filled: with A = 3 and an empty numeric B, the
                // evaluator sees 3 and 0, while an empty text field stays empty.
                QuarvoPtr<TYClass_Record> zeroed = TY_Quarvo::CreateRoot<TYClass_Record>();
                zeroed->AssignValues(&row);
                for (int f = 0; f < fields->Count(); ++f)
                    if (fields->Field(f)->FieldTypeNumeric() && zeroed->GetValue(f).trimmed().isEmpty())
                        zeroed->SetValue(f, QStringLiteral("0"));
                value = AFormula.Evaluate(ARequest.Formel, *zeroed, fields);
            } else {
                value = AFormula.Evaluate(ARequest.Formel, row, fields);
            }
            // A row without a value becomes a record with nothing but its time, if the option asks
            // for it, and gets neither label nor sample ID.
            if (!value) {
                if (HasTimeLineOption(ARequest.Options, tlcop_AddNULLValuePoints))
                    AResultTable.AppendRecord()->SetValueReal(kTimeLineTimeColumn, time, 8);
                continue;
            }
            TYClass_Record* point = AResultTable.AppendRecord();
            // The time is in days, so 8 decimals are steps of 0.864 ms, fine enough to find the
            // whole millisecond again.
            point->SetValueReal(kTimeLineTimeColumn, time, 8);
            point->SetValueReal(kTimeLineValueColumn, *value, 8);
            if (withLabel)
                point->SetValue(kTimeLineLabelColumn,
                                ARequest.Object->TRANSLATE_RecordData(
                                    ARequest.TextMacro, 0, TransOpt(to_UseChar13),
                                    labels->GetTableStructure(), labels->GetRecord(i), ARequest.UnitSystem));
            if (HasTimeLineOption(ARequest.Options, tlcop_AddSMPIDs) && idField >= 0)
                point->SetValueInt(kTimeLineSMPIDColumn, row.GetValueInt(idField));
        } catch (const std::exception&) {
            // A row that cannot be processed gives no point.
        }
    }
    TLegendFallback fallback;
    fallback.List = &AList;
    fallback.PreSelection = ARequest.PreSelection;
    fallback.DatTypList = ARequest.DatTypList;
    fallback.INVID = ARequest.INVID;
    fallback.INVIDType = ARequest.INVIDType;
    fallback.Query = ARequest.SourceSingleQuery;
    // This may add rows to the source when it has none. They cannot become points, as the points
    // came from the copy made earlier.
    FillLegendMacros(ARequest.Object, ARequest.UnitSystem, *source, ARequest.SpecialMacros,
                     ARequest.LegendMacros, QString(), ARequest.Formel, fallback);
    // Sorts the whole result table, including rows the caller had in it before this call.
    if (HasTimeLineOption(ARequest.Options, tlcop_SortResultByTime)) {
        // Stable by the time read once per row; rows without time go last.
        const int n = AResultTable.GetRecordCount();
        std::vector<std::pair<double, int>> keys;
        keys.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            const double t = AResultTable.GetRecord(i)->GetValue(kTimeLineTimeColumn).toDouble(&ok);
            keys.emplace_back(ok ? t : std::numeric_limits<double>::infinity(), i);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The keys hold row numbers of the unsorted table, so the copy must be made before the
        // records are cleared.
        QuarvoPtr<TYClass_Table> sorted = CopyTable(AResultTable);
        AResultTable.ClearRecords();
        for (const auto& key : keys)
            AResultTable.AddRecord(sorted->GetRecord(key.second));
    }
}

namespace {

void ReplacePlaceholders(QString& AText, const TYClass_Table& ASource, const QString& AFormula,
                         std::initializer_list<const char*> ALong, std::initializer_list<const char*> AShort,
                         std::initializer_list<const char*> AUnit)
{
    // An empty formula or an unknown field leaves the text as it is, placeholders included.
    const QString name = FormulaFieldName(AFormula);
    if (name.isEmpty()) return;
    const TYClass_FieldDef* field = ASource.FieldDefs()->FindFieldDef(name);
    if (!field) return;
    // Drops the part up to the first colon: "D2:CL" gives "CL". Without a colon indexOf returns
    // -1, so mid starts at 0 and keeps the whole name.
    const QString shortName = field->Field_Name().mid(field->Field_Name().indexOf(QLatin1Char(':')) + 1);
    auto replace = [&](std::initializer_list<const char*> APlaceholders, const QString& AValue) {
        for (const char* p : APlaceholders)
            AText.replace(QLatin1Char('$') + QString::fromLatin1(p) + QLatin1Char('$'), AValue,
                          Qt::CaseInsensitive);
    };
    replace(ALong, field->Field_Long());
    replace(AShort, shortName);
    replace(AUnit, field->Field_Unit().trimmed());
}

}  // namespace

// Rewrites LegendText from the macro on each call and leaves the macro itself alone, so the step
// can be repeated. Either macro list may be null. ASource is not const because it may be filled
// here.
void FillLegendMacros(TYClass_QuarvoObject* AObject, const QString& AUnitSystem, TYClass_Table& ASource,
                      TYClass_LegendMacros* AMacros, TYClass_LegendMacros* ASpecialMacros,
                      const QString& AYFormula, const QString& AXFormula, const TLegendFallback& AFallback)
{
    if (!AObject) return;
    for (TYClass_LegendMacros* macros : {AMacros, ASpecialMacros}) {
        if (!macros) continue;
        for (int m = 0; m < macros->Count(); ++m) {
            TYClass_LegendMacro* macro = macros->MacroAt(m);
            if (!macro) continue;
            QString text = macro->Macro();
            const qint32 language = macro->Translation();
            // Must run before the translation, which gets the finished text. With "$D2:CL$" as the
            // X formula, "$%MESPARAMLONG$ [$%MESPARAMUNIT$] of $LONGNAME$" first becomes "Chloride
            // [mg/l] of $LONGNAME$"; the object then resolves the last macro.
            ReplacePlaceholders(text, ASource, AXFormula, {"%MESPARAMLONG", "%XAXISPARAMLONG"},
                                {"%MESPARAMSHORT", "%XAXISPARAMSHORT"}, {"%MESPARAMUNIT", "%XAXISPARAMUNIT"});
            ReplacePlaceholders(text, ASource, AYFormula, {"%YAXISPARAMLONG"}, {"%YAXISPARAMSHORT"},
                                {"%YAXISPARAMUNIT"});
            // Without rows the general data come from a table of the INVID's own.
            if (ASource.GetRecordCount() == 0 && !AFallback.Query && !AFallback.DatTypList.isEmpty() &&
                AFallback.List)
                MakeSummaryTable(*AFallback.List, AObject, AFallback.INVIDType, AFallback.INVID,
                                 AFallback.DatTypList, AFallback.PreSelection, QString(),
                                 InterpretationOption(tsvo_AddEmptyMesDS), ASource);
            // If the source is still empty, LegendText keeps what it held before.
            if (ASource.GetRecordCount() > 0)
                macro->LegendText = AObject->TRANSLATE_RecordData(text, language, TransOpt(to_UseChar13),
                                                                  ASource.GetTableStructure(),
                                                                  ASource.GetRecord(0), AUnitSystem);
        }
    }
}
