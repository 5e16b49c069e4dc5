// The general-data overview of a query: LoadQueryObjects over a group of
// that many objects of the type in an SQLite database (each object loaded
// with its general data through the objects access, the memory test every
// 201 objects, under the progress window) against one SELECT of the same
// general data into a table. The counter "kb_per_object" is the heap the
// loaded objects hold (allocated and not freed while they are kept), per
// object.
#include "ui/editors/object/ObjectEditorBenchSupport.h"
#include "ui/editors/object/QuarvoQueryOverview.h"

#include "core/QuarvoMemory.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace ObjectEditorBench;

TBenchInstallation& Installation()
{
    static TBenchInstallation installation;
    return installation;
}

// The bytes the allocator has handed out and not got back: unlike the
// resident memory, it does not hide what a repetition reuses of the freed
// memory of the one before.
double HeapInUse()
{
    return double(mallinfo2().uordblks);
}

// A project of that many objects of "DEMO" (register and general data
// written by SQL) and the group of all of them, made once per size.
struct TOverviewFixture {
    TYClass_Database* Database = nullptr;
    QString PrjID;
    QuarvoPtr<TYClass_YQQuery> Group;
};

TOverviewFixture& Fixture(int Objects)
{
    static std::map<int, TOverviewFixture> fixtures;
    auto found = fixtures.find(Objects);
    if (found != fixtures.end()) return found->second;
    TOverviewFixture& f = fixtures[Objects];
    f.Database = &NewDatabase(QStringLiteral("overview%1").arg(Objects));
    f.PrjID = NewProject(*f.Database, Objects);
    TYDOBASDatabase& link = *f.Database->YDODatabase();
    // The type's tables as the program makes them (with their indexes).
    OBJECT_PrepareLinkedObjectTypes(*f.Database, QStringLiteral("DEMO"), nullptr, 0, 0, 0, f.PrjID);
    const QString series = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                          "WHERE i < %1) ")
                               .arg(Objects);
    link.ExecuteSQL(series +
                        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, "
                                       "INVID) SELECT :P, i, 'DEMO', 'B ' || i, "
                                       ":P || printf('%04d', i) || 'DEM000' FROM n"),
                    {{QStringLiteral("P"), f.PrjID}});
    link.ExecuteSQL(series + QStringLiteral("INSERT INTO QUARVO_LOC_DEMOLOC (PRJ_ID, LOCID, RECID, XCOORD, "
                                            "YCOORD, ZCOORDB, LONGNAME, SHORTNAME, NOTE, DRILLER) SELECT :P, "
                                            "i, 1, 3500000 + i, 5800000 + i * 2, 100 + i * 0.01, 'B ' || i, "
                                            "'B' || i, 'Note of ' || i, 'Drilling Ltd' FROM n"),
                    {{QStringLiteral("P"), f.PrjID}});
    f.Group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    f.Group->SetQueryExecuteType(yqqet_group);
    f.Group->SetQueryResultType(yqqrt_loc);
    for (int i = 1; i <= Objects; ++i)
        f.Group->QueryResult()->Objects()->AddLocationObject(f.PrjID, i, QStringLiteral("B %1").arg(i));
    return f;
}

void BM_LoadQueryObjects(benchmark::State& State)
{
    TOverviewFixture& f = Fixture(int(State.range(0)));
    std::size_t loaded = 0;
    double kbPerObject = 0;
    for (auto _ : State) {
        const double before = HeapInUse();
        TQueryOverviewLoad load = LoadQueryObjects(*f.Database, *f.Group, QStringLiteral("DEMO"));
        State.PauseTiming();
        loaded = load.Objects.size();
        if (loaded > 0) kbPerObject = (HeapInUse() - before) / 1024.0 / double(loaded);
        if (loaded != std::size_t(State.range(0)) || load.Cancelled ||
            load.Objects.back()->GENDATA_GetFieldContent(QStringLiteral("DRILLER")) !=
                QLatin1String("Drilling Ltd"))
            State.SkipWithError("not every object was loaded with its general data");
        load.Objects.clear();
        State.ResumeTiming();
    }
    State.counters["objects"] = double(loaded);
    State.counters["kb_per_object"] = kbPerObject;
}

void BM_LoadQueryObjects_Bare(benchmark::State& State)
{
    TOverviewFixture& f = Fixture(int(State.range(0)));
    TYDOBASDatabase& link = *f.Database->YDODatabase();
    int rows = 0;
    for (auto _ : State) {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows = link.ReadUnstructuredTableData(
            QStringLiteral("QUARVO_LOC_DEMOLOC"), QStringLiteral("*"), {}, *table, false,
            QStringLiteral("LOCID"), QStringLiteral("PRJ_ID = :P"), {{QStringLiteral("P"), f.PrjID}});
        benchmark::DoNotOptimize(table);
    }
    if (rows != State.range(0)) State.SkipWithError("not every row was read");
    State.counters["objects"] = double(rows);
}

BENCHMARK(BM_LoadQueryObjects)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQueryObjects_Bare)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    SetupQuarvoMemoryAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    class QuarvoApplication app(argc, argv);
    Installation().Install();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    Installation().Uninstall();
    return rc;
}
