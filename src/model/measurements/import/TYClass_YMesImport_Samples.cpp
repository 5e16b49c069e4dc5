// Sample mode of the data-type import: each source row is a sample of an
// object (its depths and name in the "#" fields) with the measurement values
// of that sample. The build marks rows whose sample exists already; the
// execution adds the new samples to their objects, saves each object once
// and writes the measurement records under the new samples' INVIDs.
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/import/YMesImportBuild.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>
#include <vector>

namespace {

// Imports source rows as samples in two passes over one import table. The check pass takes rows
// out of the import by setting their table state to trst_read; the execution handles only rows
// still at trst_new. Both find the object through the cache in the run and use FindSample to
// decide whether a sample exists. The execution first appends samples in memory and notes their
// INVIDs in the INVIDMI field, then saves the changed objects, and last writes the measurement
// records from that field. The job's SampleTableStructure must be set before either pass.
const QString kSampleImportType = QStringLiteral("$SI");

// The sample of the object whose depths and name equal the import record's
// "#" fields, or null.
TYClass_Record* FindSample(const TYClass_Table& ASamples, const TYClass_Record& AImport,
                           const TYMesImportFieldIndexes& AFields)
{
    // A field the import does not have (index below 0) is not compared. With only a name mapped,
    // the first sample of that name is the match, whatever its depths.
    const int beg = ASamples.FindFieldIndex(QStringLiteral("INVZBEG"));
    const int end = ASamples.FindFieldIndex(QStringLiteral("INVZEND"));
    const int name = ASamples.FindFieldIndex(QStringLiteral("INVNAME"));
    // Compares as numbers with comma or point: "1,5" equals "1.50". Two texts that both fail to
    // parse count as equal, a number and a text that fails do not.
    const auto sameNumber = [](const QString& A, const QString& B) {
        bool okA = false, okB = false;
        const double a = TryStrToFloatPoint(QString(A).replace(QLatin1Char(','), QLatin1Char('.')), okA);
        const double b = TryStrToFloatPoint(QString(B).replace(QLatin1Char(','), QLatin1Char('.')), okB);
        return okA == okB && (!okA || SameFloatValue(a, b));
    };
    for (int i = 0; i < ASamples.GetRecordCount(); ++i) {
        TYClass_Record* sample = ASamples.GetRecord(i);
        if (AFields.INVZBEG >= 0 && !sameNumber(AImport.GetValue(AFields.INVZBEG), sample->GetValue(beg)))
            continue;
        if (AFields.INVZEND >= 0 && !sameNumber(AImport.GetValue(AFields.INVZEND), sample->GetValue(end)))
            continue;
        // Upper and lower case do not matter: "s1" finds "S1".
        if (AFields.INVNAME >= 0 &&
            AImport.GetValue(AFields.INVNAME).compare(sample->GetValue(name), Qt::CaseInsensitive) != 0)
            continue;
        return sample;
    }
    return nullptr;
}

TYClass_YMesImportRecordInfo* InfoOfSample(const TYClass_Record& ARecord)
{
    return QuarvoCast<TYClass_YMesImportRecordInfo>(ARecord.RecordClassData());
}

}  // namespace

TYClass_QuarvoObject* YMesImportObjectOfINVID(TYMesImportRun& ARun, const QString& AINVID)
{
    // Null without a database or for an INVID under ten characters; callers have to test the
    // result.
    if (!ARun.Database || AINVID.size() < 10) return nullptr;
    // Made on first need and kept in the run, so the check and the execution work with the same
    // cache.
    if (!ARun.ObjectsCache) {
        ARun.ObjectsCache = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectsCache>();
        // An access object of its own is made only when no global loader is set. The run holds it,
        // because the cache is given just a plain pointer.
        if (!QuarvoObjectLoader()) {
            ARun.ObjectAccess = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
            ARun.ObjectsCache->Loader = ARun.ObjectAccess.get();
        }
    }
    TLTO_TabSet load;
    for (int type : {1, 8, 9, 10})
        load.set(size_t(type));
    // The lookup uses the location key and not the full INVID, so INVIDs with the same key lead to
    // the same object.
    return ARun.ObjectsCache->FormelQuarvoObjectNeeded(ARun.Database, TQuarvoInvid::LocationKeyOf(AINVID),
                                                       load);
}

void TYClass_YMesImport::PrepareSampleDataStructure(TYClass_Database& ADatabase,
                                                    const QString& AObjectTypeDesc)
{
    // Emptied before the early returns, so a failure leaves no fields of an earlier object type
    // behind.
    SupportedSmpFields.clear();
    auto* definitions = ObjectTypeDefinitionsOf(ADatabase);
    if (!definitions || !SampleTableStructure) return;
    QList<int> grid;
    if (!definitions->PrepareGridFldIndexes(AObjectTypeDesc,
                                            SampleTableStructure->GetDescription()->Tab_Desc(), grid))
        return;
    const TYClass_FieldDefs* fields = SampleTableStructure->FieldDefs();
    for (int index : grid) {
        const TYClass_FieldDef* f = fields->Field(index);
        // Read-only fields are not offered as import targets.
        if (!f || f->IsReadOnly()) continue;
        // The "#" keeps sample fields apart from measurement fields of the same name: INVNAME is
        // offered as "#INVNAME". The check and the execution build the same names.
        SupportedSmpFields << QLatin1Char('#') + f->Field_Name();
    }
}

void YMesImportCheckExistingSamples(TYClass_YMesImport& AJob)
{
    TYMesImportRun& run = AJob.Run();
    TYClass_Table* import = run.ImportData.get();
    const QString descriptor = AJob.SampleTableStructure->GetDescription()->Tab_Desc();
    for (int i = 0; import && i < import->GetRecordCount(); ++i) {
        TYClass_Record* record = import->GetRecord(i);
        TYClass_YMesImportRecordInfo* info = InfoOfSample(*record);
        // Rows refused earlier keep their state, and with it the reason the protocol gives.
        if (!info || !YMesImportStateImport(info->RecordState())) continue;
        TYClass_QuarvoObject* object = YMesImportObjectOfINVID(run, record->GetValue(run.Fields.INVID));
        const TYClass_Table* samples = object ? object->TABLES_FindTable(descriptor) : nullptr;
        // Covers both an object that was not found and one without the sample table. Changing the
        // table state as well is what makes the execution pass over the row.
        if (!samples) {
            info->SetRecordState(ymirs_ErrorInSampleData);
            record->SetRecordState(trst_read);
            continue;
        }
        const TYClass_Record* sample = FindSample(*samples, *record, run.Fields);
        // No match leaves the row new, to be added by the execution.
        if (!sample) continue;
        const TYClass_FieldDefs* sampleFields = samples->FieldDefs();
        // The row then shows the values of the existing sample in place of the imported ones. The
        // first three fields are not copied, and fields the import lacks are skipped.
        for (int f = 3; f < sampleFields->Count(); ++f) {
            const int to = import->FindFieldIndex(QLatin1Char('#') + sampleFields->Field(f)->Field_Name());
            if (to >= 0) record->SetValue(to, sample->GetValue(f));
        }
        info->SetRecordState(ymirs_ExistingSampleData);
        record->SetRecordState(trst_read);
    }
}

bool YMesImportExecuteSamples(TYClass_YMesImport& AJob, TYClass_MeasurementDataType& ADataType,
                              const TYClass_Table* ASourceTable)
{
    // Returns false when the user cancels. A cancel in the first loop comes before the first
    // object is saved; one in a later loop comes after earlier objects have been saved.
    TYMesImportRun& run = AJob.Run();
    TYClass_Table& import = *run.ImportData;
    const TYMesImportFieldIndexes& f = run.Fields;
    const QString descriptor = AJob.SampleTableStructure->GetDescription()->Tab_Desc();
    // Uses the counters from FillStateColumns, so that has to run after the check and before this.
    const int total = run.CountNewRecords + run.CountUpdateRecords;
    const int columns = ASourceTable ? ASourceTable->GetFieldDefsCount_Intf() : 0;
    TQuarvoActionScope progress(true, 6125, total, ydaOpt_AllowCancel);

    // The fields of the sample structure and their "#" fields in the import.
    const TYClass_FieldDefs* sampleFields = AJob.SampleTableStructure->FieldDefs();
    // Pairs of import index and sample index, resolved once for all rows. Sample field 2 is read
    // from the import field of the same name, later ones from the "#" field: a field NAME at index
    // 5 comes from "#NAME". Fields without a source are left out.
    std::vector<std::pair<int, int>> mapped;
    for (int i = 2; i < sampleFields->Count(); ++i) {
        const QString name = sampleFields->Field(i)->Field_Name();
        const int from = import.FindFieldIndex(i == 2 ? name : QLatin1Char('#') + name);
        if (from >= 0) mapped.emplace_back(from, i);
    }
    // Holds each object once, in order of first change, so ten new samples of one object lead to
    // one save.
    std::vector<TYClass_QuarvoObject*> changed;
    int step = 0;
    for (int i = 0; i < import.GetRecordCount(); ++i) {
        TYClass_Record* record = import.GetRecord(i);
        // The source row an import row came from; rows beyond the end of the list get -1.
        const int sourceRow = i < run.SourceRows.size() ? run.SourceRows.at(i) : -1;
        // Written before the filter below, so rows that are not imported appear in the protocol
        // too.
        AJob.ProtocolRecord(i + 1, *record, ASourceTable ? ASourceTable->FindRecord(sourceRow) : nullptr,
                            columns);
        const TYClass_YMesImportRecordInfo* info = InfoOfSample(*record);
        if (!info || !YMesImportStateImport(info->RecordState()) || record->GetRecordState() != trst_new)
            continue;
        if (YMesImportRecordStepCancelled(step, total)) return false;
        record->ClearInvalidValues();
        TYClass_QuarvoObject* object = YMesImportObjectOfINVID(run, record->GetValue(f.INVID));
        TYClass_Table* samples = object ? object->TABLES_TableNeeded(descriptor) : nullptr;
        if (!samples) continue;
        // Needed again after the check, since an earlier row may have appended the same sample
        // meanwhile. If two rows name sample "S1" at equal depths, the first adds it and the
        // second takes over its INVID, so both measurement records end up under one sample.
        if (const TYClass_Record* existing = FindSample(*samples, *record, f)) {
            record->SetValue(f.INVIDMI, existing->GetValue(samples->FindFieldIndex(QStringLiteral("INVID"))));
            continue;
        }
        const QString invid = object->TABLES_GetNewInvID(*samples);
        TYClass_Record* sample = samples->AppendObjectRecord(false);
        for (const auto& [from, to] : mapped)
            sample->SetValue(to, record->GetValue(from));
        // Set after the mapped values, so none of them can replace the new INVID.
        sample->SetValue(samples->FindFieldIndex(QStringLiteral("INVID")), invid);
        // Carries the sample's INVID over to the second loop, which writes the measurement record
        // under it.
        record->SetValue(f.INVIDMI, invid);
        if (std::find(changed.begin(), changed.end(), object) == changed.end()) changed.push_back(object);
    }
    QuarvoPtr<TYClass_DBData_Object> objects = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    for (TYClass_QuarvoObject* object : changed) {
        QuarvoActionTxtInc(object->GENDATA_GetLongName());
        if (QuarvoActionCancelled()) return false;
        // Recalculated with the new samples in place and before the save, so the results are saved
        // along with them.
        object->TABLES_CalculateObjectFormulas(0);
        objects->OBJECT_SaveData(*run.Database, *object,
                                 SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    }
    // This data type has samples only, so the work ends once the objects are saved.
    if (ADataType.Descriptor().compare(kSampleImportType, Qt::CaseInsensitive) == 0) return true;

    // The measurement records under the samples' INVIDs.
    QuarvoPtr<TYClass_Table> values = TY_Quarvo::CreateRoot<TYClass_Table>();
    values->InitQuarvoClass<TYClass_TableStructure>(1);
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(values->FieldDefs(), dtfltp_CompleteTable);
    // For each field of the data type, the import field it is read from, or -1 when the import has
    // none.
    std::vector<int> from(size_t(values->FieldDefs()->Count()), -1);
    for (int v = 0; v < values->FieldDefs()->Count(); ++v) {
        const QString name = values->FieldDefs()->Field(v)->Field_Name();
        // The row's own INVID is that of the object, so INVID is filled from INVIDMI to place the
        // record under the sample.
        from[size_t(v)] =
            import.FindFieldIndex(name == QLatin1String("INVID") ? QStringLiteral("INVIDMI") : name);
    }
    // The steps start over with the same total, so the second loop counts its progress from the
    // beginning.
    step = 0;
    for (int i = 0; i < import.GetRecordCount(); ++i) {
        TYClass_Record* record = import.GetRecord(i);
        const TYClass_YMesImportRecordInfo* info = InfoOfSample(*record);
        // The same filter as in the first loop; both must agree, as INVIDMI is set only there.
        if (!info || !YMesImportStateImport(info->RecordState()) || record->GetRecordState() != trst_new)
            continue;
        TYClass_Record* row = values->AppendRecord();
        for (size_t v = 0; v < from.size(); ++v)
            if (from[v] >= 0) row->CopyValue(record, from[v], int(v));
        run.MesData->MesRecordAction(*run.Database, ADataType, *row, tecmd_insert, 0);
        // Asked after the insert, unlike in the first loop: the current row has already been
        // handed over when a cancel takes effect.
        if (YMesImportRecordStepCancelled(step, total)) return false;
    }
    return true;
}
