// Building a query layer of N locations from a SQLite file:
// - BM_QueryLayerBuild/N: a map with one query layer over a user template
//   of the locations' table, built through the real loader (statement,
//   structure, records, one point feature per record with its attributes);
// - BM_QueryLayerBuild_Bare/N: the same SELECT read with Qt SQL, one OGR
//   point feature per row with the same attribute fields;
// - BM_QueryLayerFromCache/N: the same build with the layer served by the
//   map's cache for the statement (written once before the loop).
// Items are locations.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <ogrsf_frmts.h>

#include <map>
#include <memory>

namespace {

// A map without a window: its viewport and stack only.
class TBenchViewer : public IGisMapViewer {
public:
    TGisViewport& Viewport() override { return FViewport; }
    TGisLayerStack& Layers() override { return FStack; }
    void InvalidateMap() override {}
    QRect GetGISClientRect() const override { return QRect(0, 0, 100, 100); }

private:
    // Held by value, so the stack lives exactly as long as the viewer. The benchmarks declare the
    // viewer before the map, so the map is destroyed first.
    TGisViewport FViewport;
    TGisLayerStack FStack;
};

// State shared by the benchmarks: the registered classes, the settings and one filled database per
// size. Members are destroyed in reverse order, so the databases go first, and the temporary
// folder with their files and the settings goes last.
struct TQueryLayerFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    struct TSize {
        QuarvoPtr<TYClass_Database> Database;
        QString File;
    };
    // A std::map keeps its nodes in place, so a reference returned by Size stays valid when
    // another N is added later.
    std::map<int, TSize> Sizes;

    TQueryLayerFixture()
    {
        // QCoreApplication keeps references to argc and argv, so both are static and outlive this
        // constructor.
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        Settings = std::make_unique<TQuarvoSettingsStore>(Dir.filePath(QStringLiteral("settings")));
        SetQuarvoSettingsStore(Settings.get());
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        RegisterQuarvoQueryDatabaseServices();
    }

    // N locations in a table of their own, written by one plain transaction.
    TSize& Size(int N)
    {
        // The table is written on the first request for N only; a later call with the same N
        // returns the filled entry.
        auto found = Sizes.find(N);
        if (found != Sizes.end()) return found->second;
        TSize& size = Sizes[N];
        size.File = Dir.filePath(QStringLiteral("geo%1.db").arg(N));
        const QString connection = QStringLiteral("DriverID=SQLite;Database=") + size.File;
        size.Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        size.Database->SetDatabaseName(QStringLiteral("Geo%1").arg(N));
        size.Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo%1").arg(N));
        // The string is stored in the settings as well as used to open the connection, because
        // BM_QueryLayerFromCache reads it back from there as part of its cache key.
        size.Database->Settings()->SetConnectionString(connection);
        size.Database->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        size.Database->STRUCTURE_PrepareDatabase();
        size.Database->YDODatabase()->ExecuteSQL(QStringLiteral(
            "CREATE TABLE QUARVO_LOC_PTS (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), "
            "XCOORD NUMERIC(20,4), YCOORD NUMERIC(20,4), EPSG INTEGER, NAME VARCHAR(20))"));
        // The database is closed while a separate Qt connection fills the file, and reopened after
        // that connection is gone.
        size.Database->QuarvoClose();
        {
            // The braces end the life of raw and insert before removeDatabase is called. Qt
            // requires this: a connection still referenced at that point is reported as in use and
            // its queries stop working.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            raw.setDatabaseName(size.File);
            raw.open();
            // Without the explicit transaction SQLite would commit each insert separately, which
            // is very slow for 100000 rows.
            raw.transaction();
            QSqlQuery insert(raw);
            insert.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_PTS VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (int i = 1; i <= N; ++i) {
                insert.addBindValue(QStringLiteral("AAA001"));
                insert.addBindValue(i);
                insert.addBindValue(QStringLiteral("AAA001%1???000").arg(i % 10000, 4, 10, QLatin1Char('0')));
                // The locations form a grid of 1000 columns, one unit apart: i = 12345 gives x =
                // 500345 and, by integer division, y = 5700012. No two rows share a point.
                insert.addBindValue(500000.0 + i % 1000);
                insert.addBindValue(5700000.0 + i / 1000);
                insert.addBindValue(25832);
                insert.addBindValue(QStringLiteral("P%1").arg(i));
                insert.exec();
            }
            raw.commit();
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        size.Database->QuarvoOpen();
        return size;
    }
};

TQueryLayerFixture& Fixture()
{
    // Made on the first call. The benchmarks call it ahead of their timing loops, so neither the
    // registration nor the filling counts in the times.
    static TQueryLayerFixture fixture;
    return fixture;
}

// Makes a map whose only layer is a query on the points table, without rendering it. The database
// is passed on by address and stays with the fixture, which outlives each map made here.
QuarvoPtr<TYClass_RUZA_Map> NewMap(TYClass_Database& Database, const QString& CacheFolder, bool UseCache)
{
    auto map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    map->SetCurrentDB(&Database);
    map->SetCacheFolder(CacheFolder);
    // The same code the records carry in their EPSG column, so map and records share one
    // coordinate system.
    map->MapSettings()->SetEPSGCode(25832);
    map->MapSettings()->SetUseLayerCache(UseCache);
    auto* layer = map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Points"));
    TYClass_YQSingleQuery* s = layer->YQQuery()->SingleQueries()->AddQuery();
    s->SetQueryType(yqsqt_UserTemplate);
    const QString t = QStringLiteral("QUARVO_LOC_PTS");
    s->Tables()->AddTable(t);
    s->TemplateDef()->TemplateJoin()->SetFrom(t);
    TYClass_YQTemplateDestFields* dest = s->TemplateDef()->TemplateDestFields();
    dest->SetDestOIDField(t + QStringLiteral(".INVID"));
    dest->SetDestINVIDField(t + QStringLiteral(".INVID"));
    dest->SetDestXCOORDField(t + QStringLiteral(".XCOORD"));
    dest->SetDestYCOORDField(t + QStringLiteral(".YCOORD"));
    dest->SetDestEPSGField(t + QStringLiteral(".EPSG"));
    // NAME is the plain attribute beside the destination fields. With it the query names the same
    // five columns that the bare benchmark selects.
    s->ResultFields()->AddResultField(t + QStringLiteral(".NAME"));
    layer->AfterCreateOrLoad();
    return map;
}

void BM_QueryLayerBuild(benchmark::State& State)
{
    TQueryLayerFixture::TSize& size = Fixture().Size(int(State.range(0)));
    QTemporaryDir cache;
    for (auto _ : State) {
        TBenchViewer viewer;
        // A new map each time with the layer cache switched off, so that each iteration runs the
        // statement. Making and destroying the map are timed too.
        QuarvoPtr<TYClass_RUZA_Map> map = NewMap(*size.Database, cache.path(), false);
        map->RenderMap(&viewer, nullptr, UseCompleteLoading);
        benchmark::DoNotOptimize(map->GetLayer(0)->TatukLayer());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_QueryLayerBuild_Bare(benchmark::State& State)
{
    TQueryLayerFixture::TSize& size = Fixture().Size(int(State.range(0)));
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        raw.setDatabaseName(size.File);
        raw.open();
        for (auto _ : State) {
            TGisVectorLayer layer(QStringLiteral("bare"));
            const int invid = layer.AddField(QStringLiteral("INVID"), OFTString, 16);
            const int x = layer.AddField(QStringLiteral("XCOORD"), OFTReal);
            const int y = layer.AddField(QStringLiteral("YCOORD"), OFTReal);
            const int epsg = layer.AddField(QStringLiteral("EPSG"), OFTInteger);
            const int name = layer.AddField(QStringLiteral("NAME"), OFTString, 20);
            QSqlQuery query(raw);
            // Has to precede exec; it spares Qt from keeping the rows already passed.
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT INVID, XCOORD, YCOORD, EPSG, NAME FROM QUARVO_LOC_PTS"));
            while (query.next()) {
                auto feature = layer.NewFeature();
                const double px = query.value(1).toDouble(), py = query.value(2).toDouble();
                // The feature takes ownership of the point, so it is not deleted here.
                feature->SetGeometryDirectly(new OGRPoint(px, py));
                feature->SetField(invid, query.value(0).toString().toUtf8().constData());
                feature->SetField(x, px);
                feature->SetField(y, py);
                feature->SetField(epsg, query.value(3).toInt());
                feature->SetField(name, query.value(4).toString().toUtf8().constData());
                layer.AddFeature(std::move(feature));
            }
            benchmark::DoNotOptimize(layer.FeatureCount());
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_QueryLayerFromCache(benchmark::State& State)
{
    TQueryLayerFixture::TSize& size = Fixture().Size(int(State.range(0)));
    QTemporaryDir cache;
    // One build, written into the cache under its statement.
    {
        TBenchViewer viewer;
        QuarvoPtr<TYClass_RUZA_Map> map = NewMap(*size.Database, cache.path(), true);
        map->RenderMap(&viewer, nullptr, UseCompleteLoading);
        auto* layer = static_cast<TYClass_RUZA_LayerQuery*>(map->GetLayer(0));
        // The key has to equal the one the layer asks with: the statement in its display form, the
        // database and the rights. With a different key the lookup would miss and the loop would
        // time full builds.
        const TMapCacheKey key{layer->LastStatement(), size.Database->Settings()->ConnectionString(),
                               size.Database->Settings()->GetUserName()};
        map->CacheDatabase()->Layer_ToCache(*layer->AsVectorLayer(), key, QStringLiteral("Bench"), 24);
    }
    for (auto _ : State) {
        TBenchViewer viewer;
        // A new map holds no layer yet, so the kit layer has to come from the cache. Preparing the
        // query and its statement still counts in the time; running it and making the features
        // from records is what the cache saves.
        QuarvoPtr<TYClass_RUZA_Map> map = NewMap(*size.Database, cache.path(), true);
        map->RenderMap(&viewer, nullptr, UseCompleteLoading);
        benchmark::DoNotOptimize(map->GetLayer(0)->TatukLayer());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The three benchmarks use the same sizes, so their items per second compare directly. The table
// of each size is filled once, by whichever benchmark asks for it first.
BENCHMARK(BM_QueryLayerBuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryLayerBuild_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryLayerFromCache)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
