/*
 * Turns measurement data or a query result into the rows of a depth curve: depth, value, angle and
 * label. MakeMesSondi reads summary tables, one INVID after the other, and MakeQuerySondi reads
 * one query result; both pass their rows through a TCurveWriter and sort the destination by depth
 * at the end. The writer drops depths outside the selection and puts a row without a value at the
 * top of an interval, where the curve starts anew. It remembers the last depth written, so the
 * order of the writes decides which intervals share a row. New rows are added to what the
 * destination already holds.
 */
#include "graphics/charts/mesdata/Quarvo_DepthCurves.h"

#include "core/TSVO_TransOpt.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Depths closer than this count as one: 2 and 2.0000005 are the same, 2 and 2.00001 are not.
constexpr double kDepthTolerance = 1e-6;
// A single value at the surface is drawn just below it.
constexpr double kSurfaceDepth = 0.0001;

bool SameDepth(double A, double B)
{
    return std::fabs(A - B) < kDepthTolerance;
}

// The rows of one curve as they are written, with the label's source.
class TCurveWriter {
public:
    // The writer keeps the destination by reference and the object and selection as plain
    // pointers, so all three must outlive it; the macro text is its own copy.
    TCurveWriter(TYClass_QuarvoObject* AObject, const TYClass_PreSelection* APreSelection,
                 const QString& ALabelMacro, TYClass_Table& ADest)
        : FObject(AObject), FPreSelection(APreSelection), FLabelMacro(ALabelMacro), FDest(ADest)
    {
    }

    bool DepthPasses(double ADepth) const
    {
        // Without an object or a selection there is nothing to test against, and each depth
        // passes.
        if (!FObject || !FPreSelection) return true;
        return FObject->LAYERS_CheckDepthSelection(FPreSelection, ADepth);
    }
    // The label source of the rows written next (interpreted; null: none).
    void SetLabelSource(const TYClass_Table* ATable, const TYClass_Record* ARecord)
    {
        // The pointers are not owned and are read at the next write, so table and record must live
        // until then. They stay in force until they are replaced.
        FLabelTable = ATable;
        FLabelRecord = ARecord;
    }

    // A null AValue makes an opening row, which has a depth but no value, angle or label. Its
    // depth is still remembered as the last one.
    void Append(double ADepth, const QString* AValue, const QString& AAngle)
    {
        TYClass_Record* row = FDest.AppendRecord();
        // Four decimals are just enough to keep a step of kSurfaceDepth visible: 4.9999 and 5.0000
        // would both read 5.000 with three.
        row->SetValueReal(kDepthCurveDepth, ADepth, 4);
        FLastDepth = ADepth;
        FHasLast = true;
        if (!AValue) return;
        row->SetValue(kDepthCurveValue, *AValue);
        row->SetValue(kDepthCurveAngle, AAngle);
        WriteLabel(*row);
    }
    // A row of its own depth text, as the source gives it.
    void AppendText(const QString& ADepth, const QString& AValue, const QString& AAngle)
    {
        TYClass_Record* row = FDest.AppendRecord();
        row->SetValue(kDepthCurveDepth, ADepth);
        row->SetValue(kDepthCurveValue, AValue);
        row->SetValue(kDepthCurveAngle, AAngle);
        // If the text is no number, FHasLast becomes false, and the next interval writes its own
        // opening row.
        FLastDepth = ADepth.toDouble(&FHasLast);
        WriteLabel(*row);
    }

    // A value over Z..D, or at the single depth D when both are the same.
    void Write(double AZ, double AD, const QString& AValue, const QString& AAngle, quint8 APointMode)
    {
        // For an interval from 2 to 6, mode 1 writes one row at 4, mode 2 one row at 2, and other
        // modes an empty row at 2 and the value at 6. If 6 to 9 follows in the last case, only the
        // row at 9 is added, because 6 was the last depth written. The selection is tested at the
        // depth that carries the value.
        if (!SameDepth(AZ, AD)) {
            if (APointMode == 1) {
                const double middle = AZ + (AD - AZ) / 2;
                if (DepthPasses(middle)) Append(middle, &AValue, AAngle);
            } else if (APointMode == 2) {
                if (DepthPasses(AZ)) Append(AZ, &AValue, AAngle);
            } else if (DepthPasses(AD)) {
                // Touching intervals share their opening row.
                if (!(FHasLast && SameDepth(FLastDepth, AZ))) Append(AZ, nullptr, QString());
                Append(AD, &AValue, AAngle);
            }
            return;
        }
        // From here on the value has a single depth, and the point mode plays no part.
        if (!DepthPasses(AD)) return;
        if (SameDepth(AD, 0)) {
            Append(kSurfaceDepth, &AValue, AAngle);
            return;
        }
        // A value at 5 gets an empty row at 4.9999 first, which separates it from the value above.
        // If the last row already lies at 5, the empty row is left out.
        if (!(FHasLast && SameDepth(FLastDepth, AZ))) Append(AZ - kSurfaceDepth, nullptr, QString());
        Append(AD, &AValue, AAngle);
    }

private:
    void WriteLabel(TYClass_Record& ARow) const
    {
        // The label field stays unset when there is no object, macro or source record. A missing
        // table is allowed and passes a null structure on.
        if (!FObject || FLabelMacro.isEmpty() || !FLabelRecord) return;
        ARow.SetValue(kDepthCurveLabel,
                      FObject->TRANSLATE_RecordData(FLabelMacro, 0, TransOpt(to_UseChar13),
                                                    FLabelTable ? FLabelTable->GetTableStructure() : nullptr,
                                                    FLabelRecord, QString()));
    }

    TYClass_QuarvoObject* FObject;
    const TYClass_PreSelection* FPreSelection;
    QString FLabelMacro;
    TYClass_Table& FDest;
    const TYClass_Table* FLabelTable = nullptr;
    const TYClass_Record* FLabelRecord = nullptr;
    // Valid only while FHasLast is true; 0 alone would look like a row at the surface.
    double FLastDepth = 0;
    bool FHasLast = false;
};

// Sorts through pairs of depth and old row number, so that records are moved only when the order
// really changes.
void SortByDepth(TYClass_Table& ATable)
{
    const int n = ATable.GetRecordCount();
    std::vector<std::pair<double, int>> keys;
    keys.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const double d = ATable.GetRecord(i)->GetValue(kDepthCurveDepth).toDouble(&ok);
        // Rows whose depth is no number sort behind all finite depths instead of landing at 0.
        keys.emplace_back(ok ? d : std::numeric_limits<double>::infinity(), i);
    }
    if (std::is_sorted(keys.begin(), keys.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; }))
        return;
    // The sort is stable, so rows of equal depth keep the order in which they were written.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The keys hold old row numbers, and ATable is emptied before it is refilled, so the rows are
    // first gathered in a second table with the same fields.
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    copy->FieldDefs()->AppendFields(ATable.FieldDefs(), 0, QString());
    for (int i = 0; i < n; ++i)
        copy->AddRecord(ATable.GetRecord(i));
    ATable.ClearRecords();
    for (const auto& key : keys)
        ATable.AddRecord(copy->GetRecord(key.second));
}

// Works on a copy, so the source keeps its raw values for the curve. Row i of the copy belongs to
// row i of the source, which the callers rely on for the labels.
QuarvoPtr<TYClass_Table> Interpreted(const TYClass_Table& ASource)
{
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    copy->FieldDefs()->AppendFields(ASource.FieldDefs(), 0, QString());
    for (int i = 0; i < ASource.GetRecordCount(); ++i)
        copy->AddRecord(ASource.GetRecord(i));
    copy->MakeInterpretation(InterpretationOption(tsvo_DoInterpret));
    return copy;
}

double NumberOf(const TYClass_Record& ARecord, int AField, bool& AOk)
{
    // A missing field and a text that is no number both return 0 with AOk false. Callers must look
    // at AOk, since 0 is also a real depth.
    AOk = false;
    if (AField < 0) return 0;
    return ARecord.GetValue(AField).trimmed().toDouble(&AOk);
}

// The field of that name, plain or qualified by a table ("X:NAME").
int QueryField(const TYClass_Table& ATable, const QString& AName)
{
    // An empty name means that the caller gave no such field. Otherwise the plain name wins, then
    // the first field ending in a colon and the name: DEPTH finds "X:DEPTH" but not "X:GDEPTH".
    if (AName.isEmpty()) return -1;
    const int plain = ATable.FindFieldIndex(AName);
    if (plain >= 0) return plain;
    const TYClass_FieldDefs& fields = *ATable.FieldDefs();
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.GetFieldName(i).endsWith(QLatin1Char(':') + AName, Qt::CaseInsensitive)) return i;
    return -1;
}

}  // namespace

QString DepthCurveParamName(const QString& AParamName)
{
    // The first prefix that fits is cut off, once; a name without a prefix comes back unchanged.
    for (const char* prefix : {kDataSeqPrefixMESSamples, kDataSeqPrefixMESFilters, kDataSeqPrefixMESObject})
        if (AParamName.startsWith(QLatin1String(prefix))) return AParamName.mid(int(qstrlen(prefix)));
    return AParamName;
}

// Finds the columns once, then writes each INVID in one of three ways: as intervals if the caller
// names a depth field, as one row per record if the data carry their own depth, or else as one
// value for the whole sample or filter.
void MakeMesSondi(const TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject,
                  const QString& AParamName, const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                  const QString& AAngleParamName, const QString& ALabelMacro, TSV_DataSequenceSource ASource,
                  const QStringList& AINVIDList, const QStringList& ADataTypes,
                  const TYClass_PreSelection* APreSelection, quint8 APointMode, TYClass_Table& ADestTable,
                  QStringList* AProblems)
{
    // An empty list ends here, since the first INVID is needed below to find out the columns.
    if (AINVIDList.isEmpty()) return;
    const quint8 tableType = ASource == dsqsource_MESSamples   ? kSummarySamples
                             : ASource == dsqsource_MESFilters ? kSummaryFilters
                                                               : kSummaryLocation;
    // Used for the object source only. With "DP" as first data type the name is "DP:DEPTH".
    const QString depthName =
        ADataTypes.isEmpty() ? QStringLiteral("DEPTH") : ADataTypes.first() + QStringLiteral(":DEPTH");
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    TIDO_Linker linker;
    // This first request, made for the first INVID, supplies the field layout and the linker. The
    // field indexes taken from it serve all INVIDs, so the later calls must yield the same
    // columns.
    TSummaryTableRequest structure;
    structure.Object = AObject;
    structure.INVIDType = tableType;
    structure.INVIDList = QStringList{AINVIDList.first()};
    structure.DatTypList = ADataTypes;
    if (!MakeSummaryTable(AList, structure, *rows, &linker)) return;
    const QString param = DepthCurveParamName(AParamName);
    const int top =
        rows->FindFieldIndex(AINVZBEGFieldName.isEmpty() ? QStringLiteral("INVZBEG") : AINVZBEGFieldName);
    const int bottom =
        rows->FindFieldIndex(ADepthFieldName.isEmpty() ? QStringLiteral("INVZEND") : ADepthFieldName);
    const int value = rows->FindFieldIndex(param);
    const int angle =
        AAngleParamName.isEmpty() ? -1 : rows->FindFieldIndex(DepthCurveParamName(AAngleParamName));
    int depth = -1;
    if (ASource == dsqsource_MESObject) {
        depth = rows->FindFieldIndex(depthName);
        // If the depth column is missing, "DP:DEPTH" is tried again as "DP:GDEPTH".
        if (depth < 0)
            depth = rows->FindFieldIndex(
                QString(depthName).replace(QStringLiteral("DEPTH"), QStringLiteral("GDEPTH")));
    } else {
        depth = rows->FindFieldIndex(kSummaryDepthField);
    }
    // Only a depth field named by the caller selects interval mode; the default INVZEND does not.
    const bool intervals = !ADepthFieldName.isEmpty() && bottom >= 0;
    const bool byDepth = linker.LinkOffsets || ASource == dsqsource_MESObject;
    if (ASource == dsqsource_MESObject) {
        // The object source needs no top or bottom column as long as it has a depth. Samples and
        // filters need both, even in interval mode.
        if (value < 0 || (depth < 0 && !intervals)) return;
    } else if (top < 0 || bottom < 0 || value < 0 || (linker.LinkOffsets && depth < 0 && !intervals)) {
        return;
    }
    // One writer serves all INVIDs, so the interval of one filter can share a row with that of the
    // filter before it.
    TCurveWriter writer(AObject, APreSelection, ALabelMacro, ADestTable);
    auto text = [](const TYClass_Record& r, int f) { return f < 0 ? QString() : r.GetValue(f); };
    for (const QString& invid : AINVIDList) {
        MakeSummaryTable(AList, AObject, tableType, invid, ADataTypes, APreSelection, QString(), 0, *rows,
                         AProblems);
        // Labels come from the interpreted copy, while values and depths are read from the raw
        // rows.
        const QuarvoPtr<TYClass_Table> labels = Interpreted(*rows);
        for (int i = 0; intervals && i < rows->GetRecordCount(); ++i) {
            const TYClass_Record& r = *rows->GetRecord(i);
            bool okZ = false, okD = false;
            const double d = NumberOf(r, bottom, okD);
            // Without a readable top, z falls back to d and the value is drawn at a single depth.
            const double z = top >= 0 ? NumberOf(r, top, okZ) : d;
            // The bottom must pass the selection in each point mode. Write then tests its own
            // point too, so in mode 1 an interval from 2 to 6 needs both 6 and 4 to pass.
            if (!okD || !writer.DepthPasses(d)) continue;
            writer.SetLabelSource(labels.get(), labels->GetRecord(i));
            writer.Write(okZ ? z : d, d, text(r, value), QString(), APointMode);
        }
        if (intervals) continue;
        if (byDepth) {
            for (int i = 0; i < rows->GetRecordCount(); ++i) {
                const TYClass_Record& r = *rows->GetRecord(i);
                bool ok = false;
                const double d = NumberOf(r, depth, ok);
                if (!ok || !writer.DepthPasses(d)) continue;
                writer.SetLabelSource(labels.get(), labels->GetRecord(i));
                // The depth text is passed on as it stands, and no opening rows are written
                // between the records.
                writer.AppendText(text(r, depth), text(r, value), text(r, angle));
            }
            continue;
        }
        // One value per sample or filter interval: its last non-empty one.
        if (rows->GetRecordCount() == 0) continue;
        int chosen = -1;
        for (int i = rows->GetRecordCount() - 1; i >= 0 && chosen < 0; --i)
            if (!text(*rows->GetRecord(i), value).isEmpty()) chosen = i;
        // If no row has a value, row 0 still supplies the depths and the label, and an empty value
        // is written. With 7.1, 7.3 and an empty text in the rows of a sample from 1.5 to 2, the
        // value 7.3 goes to depth 2 in mode 0.
        const int source = chosen >= 0 ? chosen : 0;
        const TYClass_Record& r = *rows->GetRecord(source);
        bool okZ = false, okD = false;
        const double z = NumberOf(r, top, okZ);
        const double d = NumberOf(r, bottom, okD);
        if (!okZ || !okD) continue;
        writer.SetLabelSource(labels.get(), labels->GetRecord(source));
        writer.Write(z, d, chosen >= 0 ? text(r, value) : QString(), chosen >= 0 ? text(r, angle) : QString(),
                     APointMode);
    }
    // Sorts the whole destination, so the INVIDs and any rows already there are merged by depth.
    SortByDepth(ADestTable);
}

void MakeQuerySondi(TYClass_QuarvoObject* AObject, const TYClass_YQSingleQuery& AQuery,
                    quint8 AFrameObjectType, const QString& AFrameObjectID, const QString& AParamName,
                    const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                    const QString& ALabelMacro, const TYClass_PreSelection* APreSelection,
                    TYClass_LegendMacros* ALegendMacros, TYClass_Table& ADestTable)
{
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The result is interpreted at once, so values and labels come from the same rows and no
    // second copy is needed.
    AQuery.GetActFrameResult(AFrameObjectType, AFrameObjectID, APreSelection, QString(),
                             InterpretationOption(tsvo_DoInterpret), *result);
    const int depth = QueryField(*result, ADepthFieldName);
    const int value = QueryField(*result, AParamName);
    // Without a depth or value column nothing is written, and the legend macros are left alone
    // too.
    if (depth < 0 || value < 0) return;
    const int top = QueryField(*result, AINVZBEGFieldName);
    TCurveWriter writer(AObject, APreSelection, ALabelMacro, ADestTable);
    for (int i = 0; i < result->GetRecordCount(); ++i) {
        const TYClass_Record& r = *result->GetRecord(i);
        bool ok = false;
        const double d = NumberOf(r, depth, ok);
        if (!ok || !writer.DepthPasses(d)) continue;
        writer.SetLabelSource(result.get(), &r);
        // Without a top column each row keeps its own depth text. With one, Write is called in
        // mode 0: an empty row at the top and the value at the bottom, or a single depth if the
        // top is no number.
        if (top < 0) {
            writer.AppendText(r.GetValue(depth), r.GetValue(value), QString());
            continue;
        }
        bool okZ = false;
        const double z = NumberOf(r, top, okZ);
        writer.Write(okZ ? z : d, d, r.GetValue(value), QString(), 0);
    }
    SortByDepth(ADestTable);
    // The legend is filled from the complete result, including rows that the depth selection kept
    // out of the curve.
    TLegendFallback fallback;
    fallback.Query = &AQuery;
    FillLegendMacros(AObject, QString(), *result, ALegendMacros, nullptr, QString(), AParamName, fallback);
}
