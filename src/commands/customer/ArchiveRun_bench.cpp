// The XR import into an archive, one SQLite database into another, against
// the plain work in the same run:
// - BM_ArchiveRun: 100 and 1,000 generated SEP3 boreholes (five layers, one
//   measuring point with 20 readings each) that the archive lacks, carried
//   over by the command's run: the match by QUARVOGUID, the add into the
//   kept target project, the measurement import, with protocol and progress.
// - BM_ArchiveRun_Bare: the same matches, adds and measurement imports by
//   direct calls (ArchiveMatch, OBJECT_LoadData, OBJECT_Add, the import
//   job), without protocol and progress.
// Both grow linearly with the boreholes; the run should stay within 1.3
// times the bare work.
#include "commands/customer/ArchiveMatch.h"
#include "commands/customer/Meth_XR_ImportToArchiveRun.h"

#include "core/QuarvoMemory.h"
#include "data/database/TYDOUnitOfWork.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/editors/object/ObjectEditorBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

// Initialized with the namespace's other constants before main, so the allocator is tuned ahead of
// the first benchmark. The comma operator discards the call's result and leaves true.
const bool gArchiveBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kArchiveBenchLayers = 5;
constexpr int kArchiveBenchReadings = 20;

// The installation with the SEP3 boreholes and the data type "W01" on their
// measuring points "GWM"; a working database with the boreholes and an empty
// archive with the same project.
struct TArchiveBench {
    ObjectEditorBench::TBenchInstallation Installation;
    // Owns the measurement description. The services get the bare pointer, so the destructor sets
    // theirs to null before this member is destroyed.
    QuarvoPtr<TYClass_MeasurementDescription> System;
    // Both point at databases that NewDatabase hands out by reference; this struct does not delete
    // them.
    TYClass_Database* Working = nullptr;
    TYClass_Database* Archive = nullptr;
    QString Project;
    QList<TArchiveRunObject> Objects;

    explicit TArchiveBench(int Boreholes)
    {
        // Numbers the installations within the process so that each has its own database names:
        // Work1 and Arch1 for the first, Work2 and Arch2 for the second.
        static int run = 0;
        ++run;
        Installation.Install();
        RegisterQuarvoMeasurementsModelClasses();
        auto& types = *Installation.Types;
        Installation.AddTable(
            QStringLiteral("KWOBSEP3LOC"), 1,
            {QStringLiteral("LONGNAME"), QStringLiteral("SHORTNAME"), QStringLiteral("QUARVOGUID")},
            {QStringLiteral("XCOORD"), QStringLiteral("YCOORD"), QStringLiteral("ZCOORDB")});
        Installation.AddTable(QStringLiteral("S3SCHDAT"), 2,
                              {QStringLiteral("PETRO"), QStringLiteral("GENESE")}, {QStringLiteral("TIEFE")});
        // The filters' INVID before their depths, where the register reads them.
        TYClass_TableStructure* filters = Installation.AddTable(QStringLiteral("S3ASBFI"), 8, {}, {});
        filters->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0, 0, 0,
                                       QStringLiteral("INVID"));
        for (const char* field : {"INVZBEG", "INVZEND"})
            filters->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 3, 0, 0,
                                           QString::fromLatin1(field));
        // The type "GWM" comes back as the descriptor of the investigation type, in the points'
        // IDs and in the readings. The spelling has to agree in these places for a reading to
        // belong to its filter.
        filters->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
        auto* type = types.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("KWOBSEP3"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("SEP3 borehole"));
        type->SetCanCreate(true);
        for (const char* table : {"KWOBSEP3LOC", "S3SCHDAT", "S3ASBFI"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));

        System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto* w01 = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        w01->SetDescriptor(QStringLiteral("W01"));
        auto* group =
            w01->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        // Follows the AddField above, so the data type already has the PH column that Fill later
        // looks up by name.
        w01->MESPARAM_Changed();
        auto* gwm = System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        gwm->DataTypes()->AddString(QStringLiteral("W01"));
        // Description and services are in place before the databases are made, because the data
        // type is added to both databases right after that.
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(System.get());
        RegisterQuarvoMeasurementDatabaseServices();

        Working = &ObjectEditorBench::NewDatabase(QStringLiteral("Work%1").arg(run));
        Archive = &ObjectEditorBench::NewDatabase(QStringLiteral("Arch%1").arg(run));
        for (TYClass_Database* db : {Working, Archive}) {
            MEASUREMENTS_ROOT_AddDataType(*db, w01, 0, {}, {QStringLiteral("GWM")});
            // One field takes the ID for both databases and the second pass overwrites the first.
            // This relies on NewProject giving the same ID for the same number in each.
            Project = ObjectEditorBench::NewProject(*db, 1);
        }
        // The archive holds the type already: one borehole of its own.
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_NewToProject(
            *Archive, QStringLiteral("KWOBSEP3"), Project);
        Fill(Boreholes);
    }
    // Takes back the process-wide registrations of the constructor: the services first, then the
    // description they were given, then the installation. The next benchmark size builds its own
    // set in the same process.
    ~TArchiveBench()
    {
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
        Installation.Uninstall();
    }

    // Makes each borehole in stages. OBJECT_NewToProject comes first because its ID goes into the
    // measuring point's INVID; the object is then loaded, filled in memory and saved, and the
    // readings are inserted for a point that is already stored.
    void Fill(int Boreholes)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        auto measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        TYClass_MeasurementDataType& w01 =
            *MeasurementDescriptionOf(*Working)->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01"));
        // A single table with the data type's complete columns serves as the buffer for the
        // readings. The index of PH comes from the same data type, so it fits this table's
        // records.
        auto readings = TY_Quarvo::CreateRoot<TYClass_Table>();
        readings->InitQuarvoClass<TYClass_TableStructure>(1);
        w01.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(readings->FieldDefs(), dtfltp_CompleteTable);
        const int ph = w01.FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("PH"));
        for (int b = 0; b < Boreholes; ++b) {
            const qint32 id = access->OBJECT_NewToProject(*Working, QStringLiteral("KWOBSEP3"), Project);
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Working);
            access->OBJECT_LoadData(*Working, *object, Project, id);
            object->GENDATA_SetLongName(QStringLiteral("B-%1").arg(b + 1));
            // The number is padded to six digits, so the first borehole gets
            // {ARCHIVE-BENCH-000001}. The GUIDs differ from one another, which keeps one
            // borehole's match from hitting another's copy.
            object->GENDATA_SetFieldContent(
                QStringLiteral("QUARVOGUID"),
                QStringLiteral("{ARCHIVE-BENCH-%1}").arg(b + 1, 6, 10, QLatin1Char('0')), false, true);
            // Each borehole lies one unit further along both axes, so no two share a position: the
            // third has 3549002 and 5804002.
            object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, 3549000.0 + b);
            object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, 5804000.0 + b);
            TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
            for (int l = 0; l < kArchiveBenchLayers; ++l) {
                TYClass_Record* r = layers->AppendObjectRecord(false);
                r->SetValue(layers->FindFieldIndex(QStringLiteral("TIEFE")), QString::number(l + 1));
                r->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), QStringLiteral("S,u"));
            }
            // This text joins filter and readings: it goes into the filter's INVID and into the
            // mrf_INVID of the point's 20 readings.
            const QString point = TQuarvoInvid(Project, id, QStringLiteral("GWM"), 1).Text();
            TYClass_Table* filters = object->TABLES_TableNeeded(QStringLiteral("S3ASBFI"));
            TYClass_Record* filter = filters->AppendObjectRecord(false);
            filter->SetValue(filters->FindFieldIndex(QStringLiteral("INVID")), point);
            filter->SetValue(filters->FindFieldIndex(QStringLiteral("INVZBEG")), QStringLiteral("4"));
            filter->SetValue(filters->FindFieldIndex(QStringLiteral("INVZEND")), QStringLiteral("6"));
            access->OBJECT_SaveData(*Working, *object, SaveLOCOption(slo_CalcUpdateFlags));
            for (int m = 0; m < kArchiveBenchReadings; ++m) {
                // Emptying the buffer first leaves one record in it per insert, with no value
                // carried over from the reading before.
                readings->ClearRecords();
                TYClass_Record* r = readings->AppendRecord();
                r->SetValue(mrf_INVID, point);
                r->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
                // One reading a week gives each of a point's 20 readings a date of its own, from
                // 01.01.2020 for m = 0 to 13.05.2020 for m = 19. The import in the bare benchmark
                // searches by the sample date.
                r->SetValue(mrf_SMPDATE,
                            QDate(2020, 1, 1).addDays(m * 7).toString(QStringLiteral("dd.MM.yyyy")));
                // The values repeat after ten readings and stay between 6.5 and 7.4: m = 13 gives
                // 6.8.
                r->SetValue(ph, QString::number(6.5 + (m % 10) / 10.0));
                measurements->MesRecordAction(*Working, w01, *r, tecmd_insert, 0);
            }
            // Project and ID are those of the working database; both benchmarks load their source
            // objects through them.
            Objects.append({Project, id, object->GENDATA_GetLongName()});
        }
    }
};

// The bench is built ahead of the state loop, so generating the boreholes is not part of the
// measured time.
void BM_ArchiveRun(benchmark::State& state)
{
    TArchiveBench bench(int(state.range(0)));
    for (auto _ : state) {
        TPTO_Protokoll protocol;
        TXRImportOptions options;
        options.MESImport = true;
        // Answers the choice of the target project in code, so the run needs no user. Keep asks
        // for the answer to hold for the boreholes that follow.
        options.SelectTargetProject = [&bench](const QString&, QString& ProjectID, bool& Keep) {
            ProjectID = bench.Project;
            Keep = true;
            return true;
        };
        const TArchiveRunCount count =
            XR_RunImportToArchive(protocol, *bench.Working, *bench.Archive, bench.Objects, options, {});
        // The counters show whether the timed work took place: for 100 boreholes a full run
        // reports 100 saved and 0 failed, and a shorter time with fewer saved is not comparable.
        state.counters["saved"] = count.Saved;
        state.counters["failed"] = count.Failed + count.AfterFailed;
    }
    // The flag makes this a rate over the iterations: 100 boreholes in 2 seconds show as 50.
    state.counters["boreholes_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
// A single iteration, because the run fills the archive: a second pass would find each QUARVOGUID
// there and no longer measure adds.
BENCHMARK(BM_ArchiveRun)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ArchiveRun_Bare(benchmark::State& state)
{
    TArchiveBench bench(int(state.range(0)));
    for (auto _ : state) {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        TYDOBASDatabase& link = *bench.Archive->YDODatabase();
        const QString registerTable = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_KWOBSEP3LOC"));
        int saved = 0;
        for (const TArchiveRunObject& object : bench.Objects) {
            QuarvoPtr<TYClass_QuarvoObject> working = TYClass_QuarvoObject::Database_Create(bench.Working);
            access->OBJECT_LoadData(*bench.Working, *working, object.ProjectID, object.ObjectID);
            // Goes before the match, which queries this object type's register table in the
            // archive.
            bench.Archive->OBJECTTYPE_CheckObjectTypeLOCTables(working->ObjectDescriptor());
            const TArchiveMatch match =
                ArchiveMatch(link, registerTable, QStringLiteral("QUARVOGUID"),
                             working->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), akm_Text);
            if (match.Result != FoundNot) continue;
            const qint32 id = access->OBJECT_Add(bench.Working, *bench.Archive, *working, bench.Project,
                                                 AddObjectOption(ObjectOption_RemoveLink),
                                                 FormulaCalculationOption(trecfcopt_ObjectTable), {});
            // The import gets a source loaded afresh instead of the object that was handed to
            // OBJECT_Add, and a destination read back from the archive under the new ID. These
            // loads are part of the bare work being timed.
            QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(bench.Working);
            access->OBJECT_LoadData(*bench.Working, *source, object.ProjectID, object.ObjectID);
            QuarvoPtr<TYClass_QuarvoObject> destination =
                TYClass_QuarvoObject::Database_Create(bench.Archive);
            access->OBJECT_LoadData(*bench.Archive, *destination, bench.Project, id);
            QuarvoPtr<TYClass_YMesImport> import = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
            import->Options()->Records()->SetUpdateRecords(true);
            import->Options()->Records()->SetSearchBy(ymirsb_SmpDate);
            import->Options()->Records()->SetUpdateType(ymirup_Extend);
            import->AddDataToArchive(*bench.Working, *bench.Archive, *destination, *source);
            ++saved;
        }
        state.counters["saved"] = saved;
    }
    state.counters["boreholes_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
// The sizes match those of the run, so the two times can be set against each other line by line.
// On a second iteration the FoundNot test would skip the boreholes added by the first.
BENCHMARK(BM_ArchiveRun_Bare)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
