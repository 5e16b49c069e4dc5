// The object manager's run of a stored query on SQLite over N locations in
// 10 projects (one hidden): an "All objects" query plus a second single
// query that finds half of them again (BM_ExecuteYOMQuery/N), against the
// same SELECT statements, bound as the run binds them and made outside the
// timed part, run bare through forward-only QSqlQuery that keep each new
// location's project, number and name as a row (_Bare; a set of the keys
// seen drops the second query's duplicates). The counter "bytes_per_object"
// is the memory the result holds after the run (the heap in use, glibc's
// count), per object found: the query's result against the bare rows.
// Items are locations found.
#include "core/EQuarvoError.h"
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QSet>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Initialised at namespace scope so that the allocator is set up before the benchmarks allocate;
// the comma expression merely turns the call into an initialiser.
const bool gBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Projects are numbered from PRJ000, so ten of them are the fewest that include the hidden PRJ009
// which Expected subtracts.
constexpr int BenchProjects = 10;

// Both single queries read the same table and name column. The second is limited to names starting
// with Even, which the first has found already, so it adds no object and its rows go through the
// duplicate check only.
QuarvoPtr<TYClass_YQQuery> BenchQuery()
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    q->SetQueryName(QStringLiteral("All objects"));
    for (int i = 0; i < 2; ++i) {
        TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
        s->SetQueryType(yqsqt_DefaultJoin);
        s->Tables()->AddTable(QStringLiteral("LOCREG"));
        s->Visuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"), QString(), yqvs_NoSort);
        if (i == 1)
            s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Even%'"),
                                        false);
    }
    return q;
}

// Signed, so that the difference of two readings can fall below zero without wrapping round.
qint64 HeapInUse()
{
    return qint64(mallinfo2().uordblks);
}

void RegisterOnce()
{
    // The static's initialiser runs once however many fixtures are made, so classes and services
    // are not registered twice.
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        // The settings store and the system structures below are handed over as bare pointers and
        // therefore have to be static: they must outlive this function.
        static QTemporaryDir settingsDir;
        static TQuarvoSettingsStore store(settingsDir.filePath(QStringLiteral("settings")));
        SetQuarvoSettingsStore(&store);
        static QuarvoPtr<TYClass_SystemStructures> structures =
            TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        RegisterQuarvoQueryDatabaseServices();
        return true;
    }();
    (void)registered;
}

// A database of N locations with its statements; one per size, kept.
struct TQueryFixture {
    // Declared first and so destroyed last: the database members go before the folder holding
    // their file is removed.
    QTemporaryDir Dir;
    QString File;
    QuarvoPtr<TYClass_Database> Db;
    // One statement per single query, in the query's order, so the bare run sees the duplicates
    // second as the real run does.
    std::vector<TYQ_Statement> Statements;
    int PerProject = 0;

    // Creates the file, builds the tables, reopens the database, fills it, hides one project and
    // finally prepares the statements. The insert needs the tables, and the statements need the
    // opened database.
    explicit TQueryFixture(int ALocations)
    {
        RegisterOnce();
        // 10000 locations give 1000 per project. A count that is no multiple of ten is rounded
        // down, and Expected follows the rounded number.
        PerProject = ALocations / BenchProjects;
        File = Dir.filePath(QStringLiteral("bench.db"));
        const QString connection = QStringLiteral("DriverID=SQLite;Database=") + File;
        const QString name = QStringLiteral("Bench%1").arg(ALocations);
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(name);
        Db->INIT_CreatePhysicalLink(FDC_DataBase, name);
        Db->Settings()->SetConnectionString(connection);
        Db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        Db->STRUCTURE_PrepareDatabase();
        // The first connection only serves to create the tables; the database is then opened the
        // regular way. Failing here stops the benchmark before it could time an unusable database.
        Db->QuarvoClose();
        if (!Db->QuarvoOpen()) throw std::runtime_error("the benchmark database does not open");
        TYDOBASDatabase& link = *Db->YDODatabase();
        const QString reg = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
        {
            // One transaction around all inserts; SQLite would otherwise commit each row by
            // itself, which would make filling 100000 rows very slow.
            TYDOUnitOfWork work(link);
            QSqlQuery insert(QSqlDatabase::database(link.QtConnectionName()));
            insert.prepare(
                QStringLiteral(
                    "INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES (?, ?, 'BOHRUNG', ?)")
                    .arg(reg));
            for (int p = 0; p < BenchProjects; ++p)
                // Numbers 0 to 9,999: a location ID has four digits.
                for (int l = 0; l < PerProject; ++l) {
                    // Padded to three digits: 9 becomes PRJ009.
                    insert.bindValue(0, QStringLiteral("PRJ%1").arg(p, 3, 10, QLatin1Char('0')));
                    insert.bindValue(1, l);
                    // Number 4 is named "Even 4" and number 5 "Odd 5", so half the rows match the
                    // second single query.
                    insert.bindValue(2,
                                     (l % 2 ? QStringLiteral("Odd %1") : QStringLiteral("Even %1")).arg(l));
                    insert.exec();
                }
            work.Commit();
        }
        // The run drops this project's records after reading them, so the cost of reading them
        // stays in the measurement.
        Db->UserRights()->CheckProjectHidden(QStringLiteral("PRJ009"), 32);
        auto probe = BenchQuery();
        auto helper = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
        // Conditions have to be final before a statement is built from them; the run takes the
        // same step itself.
        for (int i = 0; i < probe->SingleQueries()->Count(); ++i)
            probe->SingleQueries()->QueryAt(i)->Where()->CheckFinalConditions();
        for (int i = 0; i < probe->SingleQueries()->Count(); ++i)
            Statements.push_back(TYClass_YQQueryHelper::MakeStatement(
                Db.get(), helper->GetExecuteSQL(Db.get(), *probe->SingleQueries()->QueryAt(i), QString(),
                                                yqqrt_loc, QueryBuildSQLOption(qbusqlo_Execute))));
    }
    // Nine visible projects: 9000 objects for 10000 locations, 90000 for 100000.
    int Expected() const { return (BenchProjects - 1) * PerProject; }

    // Keeps one fixture per size, because the library may call a benchmark function several times
    // to settle the number of iterations. If the constructor throws, the entry stays null and the
    // next call tries again.
    static TQueryFixture& Get(int ALocations)
    {
        static std::map<int, std::unique_ptr<TQueryFixture>> fixtures;
        auto& f = fixtures[ALocations];
        if (!f) {
            f = std::make_unique<TQueryFixture>(ALocations);
            // Closed before Qt's own registry of connections goes, which
            // the first fixture's opening made: a handler registered after
            // it runs before its destruction at exit.
            static const bool closedAtExit = (std::atexit([] { fixtures.clear(); }), true);
            (void)closedAtExit;
        }
        return *f;
    }
};

// Times ExecuteYOMQuery alone; making and freeing the query and the run object happen while the
// clock is paused. A new query is needed per iteration, since an executed one returns at once.
void BM_ExecuteYOMQuery(benchmark::State& state)
{
    TQueryFixture& f = TQueryFixture::Get(int(state.range(0)));
    int objects = 0;
    qint64 held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto query = BenchQuery();
        auto run = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
        // Read after the query exists, so that its definition is not counted as part of the
        // result.
        const qint64 before = HeapInUse();
        state.ResumeTiming();
        // No project means the whole database with two key columns, and the empty unit system
        // leaves out the conversion.
        run->ExecuteYOMQuery(*f.Db, *query, nullptr, 0, QString(), 0);
        state.PauseTiming();
        // Freed before the second reading so that working memory of the run does not count as held
        // by the result.
        run.reset();
        held = HeapInUse() - before;
        objects = query->ObjectCount();
        query.reset();
        state.ResumeTiming();
    }
    // A wrong count marks the benchmark as failed, so that a time for different work is not taken
    // for a valid one.
    if (objects != f.Expected()) state.SkipWithError("the run found other objects");
    state.counters["objects"] = objects;
    state.counters["bytes_per_object"] = objects ? double(held) / objects : 0;
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_ExecuteYOMQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One location as the bare run keeps it: the key and the shown name.
struct TBareRow {
    QString Project;
    qint32 Location;
    QString Name;
};

// The lower bound to compare with: the same statements and the same rules for hidden projects and
// duplicates, but plain rows instead of a query result.
void BM_ExecuteYOMQuery_Bare(benchmark::State& state)
{
    TQueryFixture& f = TQueryFixture::Get(int(state.range(0)));
    // A connection of its own to the fixture's file, opened and closed outside the timed loop.
    QSqlDatabase bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_bare"));
    bare.setDatabaseName(f.File);
    bare.open();
    // Has to name the project that the fixture hides, or the count check below fails.
    const QString hidden = QStringLiteral("PRJ009");
    int objects = 0;
    qint64 held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = std::make_unique<std::vector<TBareRow>>();
        const qint64 before = HeapInUse();
        state.ResumeTiming();
        {
            // Lives only in this inner block: filling and freeing it is timed, but it is gone
            // before the memory is read.
            QSet<QString> seen;
            for (const TYQ_Statement& s : f.Statements) {
                QSqlQuery q(bare);
                // Lets the driver drop rows already passed instead of caching them.
                q.setForwardOnly(true);
                q.prepare(s.SQL);
                // The parameters are kept without the colon that a named placeholder has in the
                // statement.
                for (auto it = s.Params.cbegin(); it != s.Params.cend(); ++it)
                    q.bindValue(QLatin1Char(':') + it.key(), it.value());
                q.exec();
                while (q.next()) {
                    const QString project = q.value(0).toString();
                    if (project == hidden) continue;
                    const qint32 location = q.value(1).toInt();
                    // Project and number are joined without a separator, which is unique only
                    // because the project IDs are equally long: PRJ001 and 7 give PRJ0017.
                    const QString key = project + QString::number(location);
                    if (seen.contains(key)) continue;
                    seen.insert(key);
                    rows->push_back({project, location, q.value(2).toString()});
                }
            }
        }
        state.PauseTiming();
        // Includes the vector's spare capacity, not just the rows in use.
        held = HeapInUse() - before;
        objects = int(rows->size());
        rows.reset();
        state.ResumeTiming();
    }
    bare.close();
    // Drops the last handle to the connection, since Qt warns when one is removed while still in
    // use. Removing it frees the name for the next call of this function.
    bare = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_bare"));
    if (objects != f.Expected()) state.SkipWithError("the bare run found other rows");
    state.counters["objects"] = objects;
    state.counters["bytes_per_object"] = objects ? double(held) / objects : 0;
    state.SetItemsProcessed(state.iterations() * objects);
}
// The same sizes as above, so the two results can be compared line by line.
BENCHMARK(BM_ExecuteYOMQuery_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
