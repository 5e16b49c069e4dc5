// The object manager's run on SQLite over 10,000 locations in 10 projects
// (one hidden): an "All objects" query plus a second single query that finds
// half of them again, against the same SELECT statements run bare through
// QSqlQuery collecting the keys into a vector, in the same run. Prints the
// medians, the ratio and the number of statements.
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
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const bool gBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int BenchProjects = 10;
constexpr int BenchPerProject = 1000;
constexpr int BenchRepeats = 5;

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

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

}  // namespace

int BenchMain();

int main()
{
    try {
        return BenchMain();
    } catch (const EQuarvoError& e) {
        std::printf("benchmark failed: error %d %s\n", int(e.GDError()),
                    qPrintable(e.Errors().join(QLatin1Char(' '))));
        return 1;
    }
}

int BenchMain()
{
    (void)gBenchAllocatorTuned;
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoMeasurementsModelClassRegistration();
    AddQuarvoQueriesClassRegistration();
    RegisterQuarvoCoreClasses();

    QTemporaryDir dir;
    TQuarvoSettingsStore store(dir.filePath(QStringLiteral("settings")));
    SetQuarvoSettingsStore(&store);
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    RegisterQuarvoQueryDatabaseServices();

    const QString file = dir.filePath(QStringLiteral("bench.db"));
    const QString connection = QStringLiteral("DriverID=SQLite;Database=") + file;
    auto db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(QStringLiteral("Bench"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
    db->Settings()->SetConnectionString(connection);
    db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
    db->STRUCTURE_PrepareDatabase();
    db->QuarvoClose();
    if (!db->QuarvoOpen()) {
        std::printf("the benchmark database does not open\n");
        return 1;
    }
    TYDOBASDatabase& link = *db->YDODatabase();
    const QString reg = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    {
        TYDOUnitOfWork work(link);
        for (int p = 0; p < BenchProjects; ++p)
            for (int l = 1; l <= BenchPerProject; ++l)
                link.ExecuteSQL(
                    QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES (:P, :L, "
                                   "'BOHRUNG', :N)")
                        .arg(reg),
                    {{QStringLiteral("P"), QStringLiteral("PRJ%1").arg(p, 3, 10, QLatin1Char('0'))},
                     {QStringLiteral("L"), l},
                     {QStringLiteral("N"),
                      (l % 2 ? QStringLiteral("Odd %1") : QStringLiteral("Even %1")).arg(l)}});
        work.Commit();
    }
    db->UserRights()->CheckProjectHidden(QStringLiteral("PRJ009"), 32);

    // The statements of the run, bound as it binds them.
    auto probe = BenchQuery();
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
    std::vector<TYQ_Statement> statements;
    for (int i = 0; i < probe->SingleQueries()->Count(); ++i)
        probe->SingleQueries()->QueryAt(i)->Where()->CheckFinalConditions();
    for (int i = 0; i < probe->SingleQueries()->Count(); ++i)
        statements.push_back(TYClass_YQQueryHelper::MakeStatement(
            db.get(), helper->GetExecuteSQL(db.get(), *probe->SingleQueries()->QueryAt(i), QString(),
                                            yqqrt_loc, QueryBuildSQLOption(qbusqlo_Execute))));

    QSqlDatabase bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_bare"));
    bare.setDatabaseName(file);
    bare.open();

    std::vector<double> runMs, bareMs;
    int objects = 0, statementCount = 0;
    size_t keys = 0;
    for (int r = 0; r < BenchRepeats; ++r) {
        auto query = BenchQuery();
        auto run = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
        auto start = std::chrono::steady_clock::now();
        run->ExecuteYOMQuery(*db, *query, nullptr, 0, QString(), 0);
        runMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        objects = query->ObjectCount();
        statementCount = run->StatementCount;

        start = std::chrono::steady_clock::now();
        std::vector<QString> collected;
        for (const TYQ_Statement& s : statements) {
            QSqlQuery q(bare);
            q.setForwardOnly(true);
            q.prepare(s.SQL);
            for (auto it = s.Params.cbegin(); it != s.Params.cend(); ++it)
                q.bindValue(QLatin1Char(':') + it.key(), it.value());
            q.exec();
            while (q.next())
                collected.push_back(q.value(0).toString() + q.value(1).toString());
        }
        bareMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        keys = collected.size();
    }
    bare.close();
    const double run = Median(runMs), reference = Median(bareMs);
    std::printf("object-manager run, %d locations in %d projects (one hidden), 2 single queries\n",
                BenchProjects * BenchPerProject, BenchProjects);
    std::printf("  ExecuteYOMQuery: %8.1f ms, %d statements, %d objects\n", run, statementCount, objects);
    std::printf("  bare QSqlQuery : %8.1f ms, %zu keys\n", reference, keys);
    std::printf("  ratio run / bare: %.2f\n", run / reference);
    db.reset();
    UnregisterQuarvoQueryDatabaseServices();
    SetQuarvoSystemStructures(nullptr);
    SetQuarvoSettingsStore(nullptr);
    return objects == (BenchProjects - 1) * BenchPerProject ? 0 : 1;
}
