// The object transfer between two SQLite files, against the plain copy of
// the same rows:
// - BM_TransferObjects: 100, 1,000 and 5,000 generated locations (general
//   data, 10 layers, one measuring point with 20 readings each) copied into
//   a project of another database by PrepareTransfer and TransferObjects:
//   each object loaded and stored through the object model with formulas
//   and history, one unit of work per object, with protocol and progress.
// - BM_TransferObjects_Bare: the source file attached to the destination
//   and one INSERT ... SELECT per table of the same rows, in one
//   transaction.
// Both grow linearly with the locations; the aim is the transfer within 5
// times the bare copy. The counter "rows" is the rows written into the
// tables of the object and its readings, the same on both sides.
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"

#include "core/QuarvoMemory.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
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
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The comma operator runs the allocator set-up and then yields true, so the constant exists for
// its initialiser alone. At namespace scope it is initialised with the other statics, which puts
// the set-up ahead of the benchmark functions and of the databases they build.
const bool gTransferBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kTransferBenchLayers = 10;
constexpr int kTransferBenchReadings = 20;

// The installation with the type "BMTR" (general data, layers, the filter
// of one measuring point "GWM") and the data type "W01"; a source database
// holding the locations and two empty destinations, each with a project.
struct TTransferBench {
    // Members are destroyed in reverse order, so the installation, declared first, outlives the
    // measurement description below it. The three database pointers are plain addresses of what
    // NewDatabase returned by reference; this struct neither owns nor frees them.
    ObjectEditorBench::TBenchInstallation Installation;
    QuarvoPtr<TYClass_MeasurementDescription> System;
    TYClass_Database* Source = nullptr;
    TYClass_Database* Destination = nullptr;
    TYClass_Database* BareDestination = nullptr;
    QString SourceFile, BareFile;
    // One ID serves both destinations: the constructor assigns it once per database and keeps the
    // last, so the two projects made with number 2 have to carry the same ID. DestinationRows and
    // the bare copy both rely on it.
    QString SourceProject, DestinationProject;
    QList<qint32> Objects;

    explicit TTransferBench(int Locations)
    {
        // Counts the fixtures built in this process and goes into the database names. The first
        // fixture uses TrSrc1, TrDst1 and TrBare1, the next TrSrc2 and so on, so a later run does
        // not meet the files filled by an earlier one.
        static int run = 0;
        ++run;
        Installation.Install();
        RegisterQuarvoMeasurementsModelClasses();
        auto& types = *Installation.Types;
        Installation.AddTable(
            QStringLiteral("BMTRLOC"), 1,
            {QStringLiteral("LONGNAME"), QStringLiteral("SHORTNAME"), QStringLiteral("QUARVOGUID")},
            {QStringLiteral("XCOORD"), QStringLiteral("YCOORD"), QStringLiteral("ZCOORDB")});
        Installation.AddTable(QStringLiteral("BMTRLAY"), 2,
                              {QStringLiteral("PETRO"), QStringLiteral("GENESE")}, {QStringLiteral("TIEFE")});
        TYClass_TableStructure* filters = Installation.AddTable(QStringLiteral("BMTRFIL"), 8, {}, {});
        filters->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0, 0, 0,
                                       QStringLiteral("INVID"));
        for (const char* field : {"INVZBEG", "INVZEND"})
            filters->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 3, 0, 0,
                                           QString::fromLatin1(field));
        filters->Description()->SetTab_InvestigationType(QStringLiteral("GWM"));
        auto* type = types.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BMTR"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Transfer borehole"));
        type->SetCanCreate(true);
        for (const char* table : {"BMTRLOC", "BMTRLAY", "BMTRFIL"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));

        System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto* w01 = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        w01->SetDescriptor(QStringLiteral("W01"));
        auto* group =
            w01->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        w01->MESPARAM_Changed();
        auto* gwm = System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        gwm->DataTypes()->AddString(QStringLiteral("W01"));
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(System.get());
        RegisterQuarvoMeasurementDatabaseServices();

        const QString names[] = {QStringLiteral("TrSrc%1").arg(run), QStringLiteral("TrDst%1").arg(run),
                                 QStringLiteral("TrBare%1").arg(run)};
        Source = &ObjectEditorBench::NewDatabase(names[0]);
        Destination = &ObjectEditorBench::NewDatabase(names[1]);
        BareDestination = &ObjectEditorBench::NewDatabase(names[2]);
        // The raw connections of CopiedTables and the bare copy open the files directly, so their
        // paths are put together again from the folder and the database name. This has to match
        // how NewDatabase names its files.
        SourceFile = ObjectEditorBench::BenchFolder() + QLatin1Char('/') + names[0] + QStringLiteral(".db");
        BareFile = ObjectEditorBench::BenchFolder() + QLatin1Char('/') + names[2] + QStringLiteral(".db");
        for (TYClass_Database* db : {Source, Destination, BareDestination})
            MEASUREMENTS_ROOT_AddDataType(*db, w01, 0, {}, {QStringLiteral("GWM")});
        SourceProject = ObjectEditorBench::NewProject(*Source, 1);
        // Another project than the source's: a location is never added to its own project.
        for (TYClass_Database* db : {Destination, BareDestination})
            DestinationProject = ObjectEditorBench::NewProject(*db, 2);
        // The bare copy writes into the tables the transfer prepares.
        BareDestination->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("BMTR"));
        Fill(Locations);
    }
    // Takes the global registrations back before the members go: first the measurement services,
    // then the description pointer, then the installation. Clearing the pointer here matters
    // because System is released right after this body, and a pointer left behind would refer to a
    // freed object.
    ~TTransferBench()
    {
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
        Installation.Uninstall();
    }

    // Builds each location through the object model in the source database: a new object, load,
    // general data, ten layers, one filter row, save, and then twenty readings. With 100 locations
    // that makes 1,000 layer records and 2,000 readings. The collected IDs are what
    // BM_TransferObjects lists later.
    void Fill(int Locations)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        auto measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        TYClass_MeasurementDataType& w01 =
            *MeasurementDescriptionOf(*Source)->DATATYPE_COMPLEX_FindDataType(QStringLiteral("W01"));
        auto readings = TY_Quarvo::CreateRoot<TYClass_Table>();
        readings->InitQuarvoClass<TYClass_TableStructure>(1);
        w01.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(readings->FieldDefs(), dtfltp_CompleteTable);
        const int ph = w01.FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("PH"));
        for (int b = 0; b < Locations; ++b) {
            const qint32 id = access->OBJECT_NewToProject(*Source, QStringLiteral("BMTR"), SourceProject);
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Source);
            access->OBJECT_LoadData(*Source, *object, SourceProject, id);
            // The running number b + 1 makes name and GUID differ per location: the first is T-1
            // with {TRANSFER-BENCH-000001}. The coordinates below shift by b as well, so no two
            // locations share a name, a GUID or a position.
            object->GENDATA_SetLongName(QStringLiteral("T-%1").arg(b + 1));
            object->GENDATA_SetFieldContent(
                QStringLiteral("QUARVOGUID"),
                QStringLiteral("{TRANSFER-BENCH-%1}").arg(b + 1, 6, 10, QLatin1Char('0')), false, true);
            object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, 3549000.0 + b);
            object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, 5804000.0 + b);
            TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("BMTRLAY"));
            for (int l = 0; l < kTransferBenchLayers; ++l) {
                TYClass_Record* r = layers->AppendObjectRecord(false);
                r->SetValue(layers->FindFieldIndex(QStringLiteral("TIEFE")), QString::number(l + 1));
                r->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), QStringLiteral("S,u"));
            }
            // The measuring point's text is composed from project, object ID, type and number 1,
            // so it needs the ID the database has just given. The filter row and all twenty
            // readings carry this same text.
            const QString point = TQuarvoInvid(SourceProject, id, QStringLiteral("GWM"), 1).Text();
            TYClass_Table* filter = object->TABLES_TableNeeded(QStringLiteral("BMTRFIL"));
            TYClass_Record* f = filter->AppendObjectRecord(false);
            f->SetValue(filter->FindFieldIndex(QStringLiteral("INVID")), point);
            f->SetValue(filter->FindFieldIndex(QStringLiteral("INVZBEG")), QStringLiteral("4"));
            f->SetValue(filter->FindFieldIndex(QStringLiteral("INVZEND")), QStringLiteral("6"));
            access->OBJECT_SaveData(*Source, *object, SaveLOCOption(slo_CalcUpdateFlags));
            // Readings lie a week apart, from 01.01.2020 for m = 0 to 13.05.2020 for m = 19. The
            // value runs from 6.5 to 7.4 and starts over at m = 10.
            for (int m = 0; m < kTransferBenchReadings; ++m) {
                readings->ClearRecords();
                TYClass_Record* r = readings->AppendRecord();
                r->SetValue(mrf_INVID, point);
                r->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
                r->SetValue(mrf_SMPDATE,
                            QDate(2020, 1, 1).addDays(m * 7).toString(QStringLiteral("dd.MM.yyyy")));
                r->SetValue(ph, QString::number(6.5 + (m % 10) / 10.0));
                measurements->MesRecordAction(*Source, w01, *r, tecmd_insert, 0);
            }
            Objects.append(id);
        }
    }

    // A table holding rows of the source project: by PRJ_ID, or by the
    // measuring points' INVID (which begins with the project's ID).
    struct TCopiedTable {
        QString Name;
        bool ByProject = false;
        bool HasInvid = false;
        QString Condition() const
        {
            // PRJ_ID wins when a table has both columns. INVID is the fallback for tables without
            // a project column and matches by prefix, which is why Parameters appends % in that
            // case and binds the bare project ID otherwise. Both texts use the same placeholder
            // :P. With project ABC123 the bound values are ABC123 and ABC123%.
            return ByProject ? QStringLiteral("PRJ_ID = :P") : QStringLiteral("INVID LIKE :P");
        }
        QVariantMap Parameters(const QString& AProject) const
        {
            return {{QStringLiteral("P"), ByProject ? AProject : AProject + QLatin1Char('%')}};
        }
    };
    // The tables with rows of the source project, but none that the empty
    // destination already holds rows of its project in (the project's own
    // definition and settings): the tables of the object and its readings.
    QList<TCopiedTable> CopiedTables() const
    {
        // Has to run before the bare copy: a table with PRJ_ID that already holds rows of the
        // destination project falls out of the list, and after a copy that would be true of the
        // copied ones. Table names and columns come from a raw connection to the source file, the
        // row counts from the two open database links.
        QList<TCopiedTable> tables;
        TYDOBASDatabase& source = *Source->YDODatabase();
        TYDOBASDatabase& bare = *BareDestination->YDODatabase();
        // The connection has a name of its own and lives for this call. The queries sit in the
        // inner block so that they are gone before the connection is closed, and the handle is
        // emptied before removeDatabase, because Qt wants no query or handle left on a connection
        // it removes.
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("transferlist"));
        {
            raw.setDatabaseName(SourceFile);
            raw.open();
            QSqlQuery names(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), raw);
            while (names.next()) {
                TCopiedTable table;
                table.Name = names.value(0).toString();
                QSqlQuery columns(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.Name),
                                  raw);
                QStringList fields;
                while (columns.next())
                    fields << columns.value(0).toString().toUpper();
                table.ByProject = fields.contains(QLatin1String("PRJ_ID"));
                table.HasInvid = fields.contains(QLatin1String("INVID"));
                if (!table.ByProject && !table.HasInvid) continue;
                const QString count =
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table.Name, table.Condition());
                if (source.YDO_FDC_ExecuteScalar(count, table.Parameters(SourceProject)).toInt() == 0)
                    continue;
                if (table.ByProject &&
                    bare.YDO_FDC_ExecuteScalar(count, table.Parameters(DestinationProject)).toInt() > 0)
                    continue;
                tables.append(table);
            }
        }
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("transferlist"));
        return tables;
    }

    // The rows of the copied tables in a destination's project.
    int DestinationRows(TYClass_Database& ADestination, const QList<TCopiedTable>& ATables) const
    {
        int rows = 0;
        for (const TCopiedTable& t : ATables)
            rows += ADestination.YDODatabase()
                        ->YDO_FDC_ExecuteScalar(
                            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t.Name, t.Condition()),
                            t.Parameters(DestinationProject))
                        .toInt();
        return rows;
    }
};

// Builds the fixture and the table list outside the timed loop. Inside it come the making of the
// transfer, the listing of the objects, the preparation and the run, so the time covers the whole
// path from an empty list to stored objects.
void BM_TransferObjects(benchmark::State& state)
{
    TTransferBench bench(int(state.range(0)));
    const QList<TTransferBench::TCopiedTable> tables = bench.CopiedTables();
    for (auto _ : state) {
        QuarvoPtr<TYClass_QuarvoObjectTransfer> transfer =
            TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
        transfer->DestinationDatabase = bench.Destination;
        transfer->DestinationProjectID = bench.DestinationProject;
        for (qint32 id : bench.Objects)
            transfer->AddObject(*bench.Source, bench.SourceProject, id, QStringLiteral("T"),
                                QStringLiteral("BMTR"), 0);
        if (!transfer->PrepareTransfer()) state.SkipWithError("the preparation failed");
        transfer->TransferObjects();
        int stored = 0;
        for (const TTransferObjectEntry& e : transfer->ObjectCollection)
            stored += e.Outcome == tto_Stored ? 1 : 0;
        state.counters["stored"] = stored;
    }
    state.counters["rows"] = bench.DestinationRows(*bench.Destination, tables);
    // The rate is the number of locations per iteration over the measured time: 1,000 locations in
    // 2 seconds give 500.
    state.counters["locations_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
// One iteration, because the destination is not emptied between iterations. A second one would
// write the same locations into a project that already holds them, and the row counter would no
// longer stand for a single copy.
BENCHMARK(BM_TransferObjects)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TransferObjects_Bare(benchmark::State& state)
{
    TTransferBench bench(int(state.range(0)));
    const QList<TTransferBench::TCopiedTable> tables = bench.CopiedTables();
    for (auto _ : state) {
        QSqlDatabase raw =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("transferbare"));
        {
            raw.setDatabaseName(bench.BareFile);
            if (!raw.open()) state.SkipWithError("the destination did not open");
            // Attaching makes the source file readable as src on the destination's connection, so
            // each table can be copied by one statement inside SQLite. It happens before the
            // transaction starts and the detach follows the commit, so the transaction spans the
            // row copies alone.
            QSqlQuery attach(raw);
            attach.prepare(QStringLiteral("ATTACH DATABASE :F AS src"));
            attach.bindValue(QStringLiteral(":F"), bench.SourceFile);
            if (!attach.exec()) state.SkipWithError(qPrintable(attach.lastError().text()));
            raw.transaction();
            for (const TTransferBench::TCopiedTable& t : tables) {
                // The rows go into the other project: its ID in PRJ_ID and
                // at the start of the measuring points' INVIDs.
                QSqlQuery copy(raw);
                // SELECT * passes values by position, so a table needs the same columns in the
                // same order in both files. The rows arrive with the source's project ID still in
                // them; the UPDATE that follows gives them the destination's.
                copy.prepare(QStringLiteral("INSERT INTO main.%1 SELECT * FROM src.%1 WHERE %2")
                                 .arg(t.Name, t.Condition()));
                copy.bindValue(QStringLiteral(":P"),
                               t.Parameters(bench.SourceProject).value(QStringLiteral("P")));
                if (!copy.exec()) state.SkipWithError(qPrintable(copy.lastError().text()));
                QSqlQuery move(raw);
                // substr(INVID, 7) keeps the text from the seventh character on, which presumes
                // project IDs of six characters. With the IDs ABC123 and XYZ789, ABC1230001
                // becomes XYZ7890001. An INVID that does not begin with the source's ID is left as
                // it is by the ELSE branch.
                const QString invid = QStringLiteral(
                    "INVID = CASE WHEN INVID LIKE :I THEN :D || substr(INVID, 7) ELSE INVID END");
                // Two shapes of statement: with a project column the rows are found by PRJ_ID and
                // the INVID is changed along if there is one; without it the INVID prefix finds
                // them. CopiedTables lets no table through that lacks both columns, so the second
                // shape has an INVID to set.
                if (t.ByProject)
                    move.prepare(QStringLiteral("UPDATE main.%1 SET PRJ_ID = :D%2 WHERE PRJ_ID = :S")
                                     .arg(t.Name, t.HasInvid ? QStringLiteral(", ") + invid : QString()));
                else
                    move.prepare(
                        QStringLiteral("UPDATE main.%1 SET %2 WHERE INVID LIKE :I").arg(t.Name, invid));
                move.bindValue(QStringLiteral(":D"), bench.DestinationProject);
                if (t.ByProject) move.bindValue(QStringLiteral(":S"), bench.SourceProject);
                if (t.HasInvid) move.bindValue(QStringLiteral(":I"), bench.SourceProject + QLatin1Char('%'));
                if (!move.exec()) state.SkipWithError(qPrintable(move.lastError().text()));
            }
            raw.commit();
            QSqlQuery(QStringLiteral("DETACH DATABASE src"), raw);
        }
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("transferbare"));
    }
    state.counters["rows"] = bench.DestinationRows(*bench.BareDestination, tables);
    state.counters["locations_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TransferObjects_Bare)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
