// Loading locations from an SQLite file at the size of a section or site
// plan: 1,000 objects of 20 layers each loaded into an objects cache, beside
// the same rows read by a bare QSqlQuery loop in the same run (counter
// "ratio": the cache's load against the bare read), and a second lookup of
// every object through the cache (counter "lookup_ns" per object).
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Objects = 1000;
constexpr int Layers = 20;

void BM_LoadObjectsIntoCache(benchmark::State& state)
{
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoObjectDatabaseServices();
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    AddBenchStructure(*defs, "BHLOC", 1, {"LONGNAME"});
    AddBenchStructure(*defs, "BHLAY", 2, {"DEPTH", "SOIL"});
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BH"));
    type->CoreTableNames()->AddString(QStringLiteral("BHLOC"));
    type->CoreTableNames()->AddString(QStringLiteral("BHLAY"));
    BenchObjectTypeServices objectTypes(*defs);
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(&objectTypes);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    auto db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(QStringLiteral("Bench"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
    db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(),
                                          false);
    TYDOBASDatabase& link = *db->YDODatabase();
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, LOCTYPE "
                       "VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                       "LONGNAME VARCHAR(40))"));
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                       "DEPTH VARCHAR(10), SOIL VARCHAR(10))"));
    {
        TYDOUnitOfWork work(link);
        for (int o = 1; o <= Objects; ++o) {
            const QVariantMap key{{QStringLiteral("L"), o}};
            link.ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG VALUES ('ABC123', :L, 'BH', '', 0)"), key);
            link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES ('ABC123', :L, 1, 'Well')"),
                            key);
            for (int l = 1; l <= Layers; ++l)
                link.ExecuteSQL(
                    QStringLiteral("INSERT INTO QUARVO_LOC_BHLAY VALUES ('ABC123', :L, :R, :D, 'Sand')"),
                    {{QStringLiteral("L"), o}, {QStringLiteral("R"), l}, {QStringLiteral("D"), l * 0.5}});
        }
        work.Commit();
    }
    link.ExecuteSQL(QStringLiteral("CREATE INDEX BHLAY_KEY ON QUARVO_LOC_BHLAY (PRJ_ID, LOCID)"));
    link.ExecuteSQL(QStringLiteral("CREATE INDEX BHLOC_KEY ON QUARVO_LOC_BHLOC (PRJ_ID, LOCID)"));
    link.ExecuteSQL(QStringLiteral("CREATE INDEX LOCREG_KEY ON QUARVO_LOC_LOCREG (PRJ_ID, LOCID)"));
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));

    double cacheSeconds = 0, bareSeconds = 0, lookupSeconds = 0;
    for (auto _ : state) {
        auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(db.get());
        access->InitQuarvoObjectsCache();
        TYClass_QuarvoObjectsCache* cache = access->ObjectsCache();
        cache->ObjectsCacheLimit = Objects;
        const auto t0 = std::chrono::steady_clock::now();
        for (int o = 1; o <= Objects; ++o)
            cache->LoadQuarvoObjectToGraphic(access.get(), db.get(), QString(), quint32(o), *params);
        const auto t1 = std::chrono::steady_clock::now();
        qint64 rows = 0;
        {
            QSqlDatabase sqlite =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_bare"));
            sqlite.setDatabaseName(file);
            sqlite.open();
            QSqlQuery query(sqlite);
            query.prepare(QStringLiteral(
                "SELECT * FROM QUARVO_LOC_BHLAY WHERE PRJ_ID = ? AND LOCID = ? ORDER BY DEPTH"));
            QSqlQuery general(sqlite);
            general.prepare(QStringLiteral("SELECT * FROM QUARVO_LOC_BHLOC WHERE PRJ_ID = ? AND LOCID = ?"));
            for (int o = 1; o <= Objects; ++o)
                for (QSqlQuery* q : {&general, &query}) {
                    q->bindValue(0, QStringLiteral("ABC123"));
                    q->bindValue(1, o);
                    q->exec();
                    while (q->next())
                        rows += q->value(3).toString().size() > 0;
                }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_bare"));
        const auto t2 = std::chrono::steady_clock::now();
        int found = 0;
        for (int o = 1; o <= Objects; ++o)
            found += cache->FindLQuarvoObject(QStringLiteral("ABC123"), quint32(o)) != nullptr;
        const auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(found);
        cacheSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        lookupSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio"] = bareSeconds > 0 ? cacheSeconds / bareSeconds : 0;
    state.counters["lookup_ns"] =
        state.iterations() ? lookupSeconds * 1e9 / (double(state.iterations()) * Objects) : 0;
    state.SetItemsProcessed(state.iterations() * Objects);
    db.reset();
    SetQuarvoSystemStructures(nullptr);
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(nullptr);
    UnregisterQuarvoObjectDatabaseServices();
}
BENCHMARK(BM_LoadObjectsIntoCache)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
