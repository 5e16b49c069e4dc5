// The water-level import on an SQLite file, each against the plain work in
// the same run:
// - BM_WaterLevelImport: SEN lines of 500 filters (20,000 and 200,000
//   readings, generated the same way every run) parsed, tested against
//   their neighbours and written through the command's run;
//   BM_WaterLevelImport_Bare: the same lines parsed and their rows inserted
//   by one prepared statement in one transaction, the neighbour test done
//   by SQLite (LAG/LEAD over PARTITION BY INVID ORDER BY the key).
// - BM_WaterLevelPlausibility at 2,000 readings of one filter, against
//   BM_WaterLevelPlausibility_Bare, the key list sorted again after every
//   reading as the old program did: the guard that the ordered list stays.
#include "commands/customer/Meth_OvrelImportWstRun.h"

#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>

namespace {

// The comma expression runs the allocator setup while the globals of this program are initialised,
// before main and so before a benchmark allocates. The constant itself carries no information; it
// exists for its initialiser.
const bool gWstBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kFilters = 500;

// Integer division spreads the count over the filters: 20,000 gives 40 daily readings each,
// 200,000 gives 400. A remainder is dropped and a count below 500 leaves just the SEN line, so
// arguments must be multiples of kFilters for readings_per_s to be true.
QStringList WstBenchLines(int Readings)
{
    QStringList lines{QStringLiteral("SEN")};
    const int perFilter = Readings / kFilters;
    // The values depend on f and r alone, so runs are repeatable. For f = 0 the first two lines
    // are "1000 01.01.1990 07:00 300 10400" and "1000 02.01.1990 07:00 307 10037". Without the
    // jump of 400, the last column moves by 13 or 37 from day to day; the jump comes where r + f
    // is a multiple of 97 and gives the neighbour test clear outliers.
    for (int f = 0; f < kFilters; ++f)
        for (int r = 0; r < perFilter; ++r)
            lines << QStringLiteral("%1 %2 07:00 %3 %4")
                         .arg(1000 + f)
                         .arg(QDate(1990, 1, 1).addDays(r).toString(QStringLiteral("dd.MM.yyyy")))
                         .arg(300 + (r * 7 + f) % 40)
                         .arg(10000 + (r * 37 + f) % 50 + ((r + f) % 97 == 0 ? 400 : 0));
    return lines;
}

// The global registries hold raw pointers to the members here, so one instance may live at a time
// and it must outlive the import that uses it. Building it is costly and belongs outside the timed
// loop.
struct TWstBench {
    // Declared first and so destroyed last: the settings and the database files lie in this
    // directory, which is deleted with the object.
    QTemporaryDir Dir;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_MeasurementDescription> System;
    QuarvoPtr<TYClass_Database> Database;

    TWstBench()
    {
        Settings = std::make_unique<TQuarvoSettingsStore>(Dir.filePath(QStringLiteral("settings")));
        // The store, the system structures and the measurement description are each set globally
        // before the database is created and prepared further down. Keep that order when adding
        // steps.
        SetQuarvoSettingsStore(Settings.get());
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto* type = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("WST"));
        auto* group =
            type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->ParamDefs()->AddField(QStringLiteral("WASSPROK"), QStringLiteral("N"), 10, 2);
        group->ParamDefs()->AddField(QStringLiteral("WASSPNHN"), QStringLiteral("N"), 10, 2);
        group->ParamDefs()->AddField(QStringLiteral("TW"), QStringLiteral("N"), 10, 1);
        group->ParamDefs()->AddField(QStringLiteral("GEPRUEFT"), QStringLiteral("C"), 2, 0);
        // Called after the last AddField, so that the type is told of its parameters once all four
        // are there.
        type->MESPARAM_Changed();
        auto* fil = System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        fil->SetDescriptor(QStringLiteral("FIL"));
        // The link between FIL and WST is made by name here, and again in the database by
        // MEASUREMENTS_ROOT_AddDataType below; both must use the same descriptors.
        fil->DataTypes()->AddString(QStringLiteral("WST"));
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(System.get());
        RegisterQuarvoMeasurementDatabaseServices();
        const QString connection =
            QStringLiteral("DriverID=SQLite;Database=") + QDir(Dir.path()).filePath(QStringLiteral("wst.db"));
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->SetDatabaseName(QStringLiteral("Bench"));
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        Database->Settings()->SetConnectionString(connection);
        Database->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        Database->STRUCTURE_PrepareDatabase();
        Database->QuarvoClose();
        Database->QuarvoOpen();
        MEASUREMENTS_ROOT_AddDataType(*Database, type, 0, {}, {QStringLiteral("FIL")});
        TYDOBASDatabase& link = *Database->YDODatabase();
        const QString filters = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3ASBFI"));
        // The filter table is made by hand with just four columns. INVHYAS gets the numbers 1000
        // to 1499 that WstBenchLines writes, so each generated reading names a filter that exists.
        link.ExecuteSQL(QStringLiteral("CREATE TABLE ") + filters +
                        QStringLiteral(" (INVHYAS VARCHAR(20), INVID VARCHAR(40), INVTOLER NUMERIC(10,3), "
                                       "INVMBEG NUMERIC(10,3))"));
        // One unit of work around all 500 inserts spares SQLite a commit per row. The tolerance
        // 0.05 must stay equal to the one written into the bare query, or the two benchmarks test
        // different things.
        TYDOUnitOfWork work(link);
        for (int f = 0; f < kFilters; ++f)
            link.ExecuteSQL(
                QStringLiteral("INSERT INTO ") + filters +
                    QStringLiteral(" (INVHYAS, INVID, INVTOLER, INVMBEG) VALUES (:M, :I, 0.05, 110)"),
                {{QStringLiteral("M"), QString::number(1000 + f)},
                 {QStringLiteral("I"), QStringLiteral("F%1").arg(1000 + f)}});
        work.Commit();
    }
    ~TWstBench()
    {
        // The database goes first, while the services and descriptions it was built with are still
        // registered. The globals are then cleared before the members they point to are destroyed,
        // which happens after this body.
        Database.reset();
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSettingsStore(nullptr);
    }
};

void BM_WaterLevelImport(benchmark::State& state)
{
    TWstBench bench;
    const QStringList lines = WstBenchLines(int(state.range(0)));
    for (auto _ : state) {
        TPTO_Protokoll protocol;
        const TWaterLevelFile file = WaterLevelParser::ParseLines(lines);
        // Default options: Replace is false and no progress callback is set, so the time covers
        // parsing, testing, writing and the protocol alone.
        const TWaterLevelImportCount count = OVREL_RunImportWst(protocol, *bench.Database, file, {});
        benchmark::DoNotOptimize(count.Plausible);
        state.counters["new"] = count.New;
        state.counters["marked"] = count.Plausible;
    }
    // The count is per iteration; the library scales it by the iterations and divides by the time,
    // so 20,000 readings in two seconds show as 10,000.
    state.counters["readings_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
// A single iteration is required: a second pass would find each date and time already stored, keep
// the old readings and measure no inserts. Each argument calls the function anew and gets an empty
// database.
BENCHMARK(BM_WaterLevelImport)->Arg(20000)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WaterLevelImport_Bare(benchmark::State& state)
{
    // Just the temporary directory of the fixture is used here; the bare rows go to a file of
    // their own beside the import's.
    TWstBench bench;
    const QStringList lines = WstBenchLines(int(state.range(0)));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wst_bare"));
    db.setDatabaseName(QDir(bench.Dir.path()).filePath(QStringLiteral("bare.db")));
    db.open();
    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE BARE_WST (INVID TEXT, SKEY TEXT, SMPDATE TEXT, SMPTIME "
                                      "TEXT, WASSPROK REAL, WASSPNHN REAL, GEPRUEFT TEXT)"));
    for (auto _ : state) {
        const TWaterLevelFile file = WaterLevelParser::ParseLines(lines);
        // Without the explicit transaction SQLite would commit after each insert, and the
        // comparison would measure disk flushes.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO BARE_WST VALUES (?, ?, ?, ?, ?, ?, NULL)"));
        for (const TWaterLevelReading& r : file.Readings) {
            insert.addBindValue(QStringLiteral("F%1").arg(r.MNR));
            insert.addBindValue(WaterLevelParser::Key(r.SMPDATE, r.SMPTIME));
            insert.addBindValue(r.SMPDATE);
            insert.addBindValue(r.SMPTIME);
            insert.addBindValue(r.WASSPROK.toDouble());
            insert.addBindValue(r.WASSPNHN.toDouble());
            insert.exec();
        }
        db.commit();
        // The query runs after the commit, so each row is compared with its final neighbours,
        // while the checker compares with those present when a reading arrives. The two "marked"
        // counters therefore need not agree. Two dates two days apart may differ by 0.10, and 1e-9
        // absorbs rounding. A missing neighbour at either end of a filter passes.
        QSqlQuery marked(db);
        // The tolerance 0.05 per whole day between the dates, 0.05 below two days.
        marked.exec(QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT WASSPNHN, D, LAG(WASSPNHN) OVER w AS P, LAG(D) OVER w AS PD, "
            "LEAD(WASSPNHN) OVER w AS N, LEAD(D) OVER w AS ND FROM (SELECT INVID, SKEY, WASSPNHN, "
            "julianday(substr(SKEY, 1, 4) || '-' || substr(SKEY, 5, 2) || '-' || substr(SKEY, 7, 2)) AS D "
            "FROM BARE_WST) WINDOW w AS (PARTITION BY INVID ORDER BY SKEY)) "
            "WHERE (P IS NULL OR ABS(WASSPNHN - P) <= MAX(1, CAST(ABS(D - PD) AS INTEGER)) * 0.05 + 1e-9) "
            "AND (N IS NULL OR ABS(WASSPNHN - N) <= MAX(1, CAST(ABS(D - ND) AS INTEGER)) * 0.05 + 1e-9)"));
        marked.next();
        state.counters["marked"] = marked.value(0).toDouble();
    }
    state.counters["readings_per_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    db.close();
    // Qt requires that no handle to a connection is left when it is removed; the queries ended
    // with the loop body, and this assignment drops the last one. The name is then free for the
    // next argument.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("wst_bare"));
}
BENCHMARK(BM_WaterLevelImport_Bare)->Arg(20000)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kOneFilter = 2000;

// Generates and parses a million lines to keep the 2,000 of filter 1000. ParseLines sorts them as
// text, so 01.01.1991 comes before 02.01.1990 and most readings land between earlier ones rather
// than at the end, which is the case the ordered list is measured on.
QList<std::pair<QString, QString>> WstBenchReadingsOfOneFilter()
{
    QList<std::pair<QString, QString>> readings;
    const TWaterLevelFile file = WaterLevelParser::ParseLines(WstBenchLines(kOneFilter * kFilters));
    for (const TWaterLevelReading& r : file.Readings)
        if (r.MNR == 1000) readings.append({r.SMPDATE, r.WASSPNHN});
    return readings;
}

void BM_WaterLevelPlausibility(benchmark::State& state)
{
    const auto readings = WstBenchReadingsOfOneFilter();
    for (auto _ : state) {
        // A new checker per iteration, because the readings checked stay in it; a reused one would
        // already hold each key on the second pass. No level loader is needed, as each reading
        // brings its level.
        PlausibilityChecker checker(0.05);
        int marked = 0;
        for (const auto& [date, level] : readings)
            marked +=
                checker
                    .Check(WaterLevelParser::Key(date, QStringLiteral("07:00")), {0, date, level}, QString())
                    .Plausible;
        benchmark::DoNotOptimize(marked);
    }
}
// No iteration count is fixed, so the library may call the function several times to find one,
// repeating the untimed preparation each time.
BENCHMARK(BM_WaterLevelPlausibility)->Unit(benchmark::kMillisecond);

// The key list sorted again after every reading, the neighbours by bisection.
void BM_WaterLevelPlausibility_Bare(benchmark::State& state)
{
    const auto readings = WstBenchReadingsOfOneFilter();
    for (auto _ : state) {
        QStringList keys;
        QHash<QString, double> levels;
        int marked = 0;
        for (const auto& [date, level] : readings) {
            const QString key = WaterLevelParser::Key(date, QStringLiteral("07:00"));
            // Keeps the keys unique, which the neighbour lookup below relies on.
            if (!levels.contains(key)) {
                keys << key;
                levels.insert(key, level.toDouble());
                // This sort is the cost being measured: the whole growing list, once per reading.
                std::sort(keys.begin(), keys.end());
            }
            // The key was inserted above, so the search lands on the key itself and never on
            // end(), and stepping to the next position is valid. The very first reading has no
            // neighbour on either side and counts as marked.
            const auto at = std::lower_bound(keys.begin(), keys.end(), key);
            bool ok = true;
            // The limit is a flat 0.05 whatever the distance in days, unlike the checker's limit,
            // so the time is comparable with the other benchmark but the number of marks is not.
            if (at != keys.begin()) ok = ok && std::abs(levels[*std::prev(at)] - level.toDouble()) <= 0.05;
            if (std::next(at) != keys.end())
                ok = ok && std::abs(levels[*std::next(at)] - level.toDouble()) <= 0.05;
            marked += ok;
        }
        benchmark::DoNotOptimize(marked);
    }
}
BENCHMARK(BM_WaterLevelPlausibility_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
