// Loading locations from an SQLite file, each against the same rows read in
// the same run by bare forward-only QSqlQuery statements on an open
// connection, prepared outside the timed part (_Bare), which take every
// value of every row:
// - BM_LoadLocation/N: N locations of an object type of 10 tables (one row
//   of general data, ten rows in each of the other nine) loaded by
//   OBJECT_LoadData, against the register row and the ten tables' rows of
//   each location read by eleven prepared selects;
// - BM_LoadObjectsIntoCache/N: N locations of 20 layers each loaded into an
//   objects cache for a graphic, against the same rows;
// - BM_FindCachedObject/N: every one of the N objects found again in the
//   cache, against a QHash of the same keys.
// Items are locations.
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
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <vector>

namespace {

// The comma operator runs the allocator setup and then yields true, so the call can stand in an
// initializer. It therefore runs during static initialization, ahead of the BENCHMARK
// registrations further down this file and before any fixture memory is requested.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Number of objects of each type. LOCID 1 to 1000 are "BH" and 1001 to 2000 are "BL", so a
// benchmark on "BL" adds this constant to its counter, and no benchmark argument may exceed it.
constexpr int Locations = 1000;
// With the single general row this gives 1 + 9 * 10 = 91 table rows per "BH" location, or 92 with
// its register row.
constexpr int RowsPerTable = 10;
constexpr int Layers = 20;
const char* const Project = "ABC123";

// Type "BH": general data and nine tables of ten rows; type "BL": general
// data and 20 layers (the graphic's section of a site plan).
const char* const BHTables[] = {"BHLOC", "BHLAY", "BHSMP", "BHWAT", "BHCAS",
                                "BHFIL", "BHTST", "BHNOT", "BHEXT", "BHOBS"};
// Matched by position with BHTables, so BHCAS gets 5 and BHFIL gets 7. The constructor walks both
// arrays with a fixed count of ten; a table added to one needs an entry in the other and a new
// count there.
const quint16 BHTypes[] = {1, 2, 3, 4, 5, 7, 8, 12, 13, 14};

// Holds the definitions, the filled database and the project parameters that all the benchmarks
// share. The benchmarks only read from it, so their order does not matter.
struct TLoadFixture {
    QTemporaryDir Dir;
    QString File;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    // Refers to Defs and is registered globally by raw pointer, so both have to stay alive as long
    // as anything loads objects.
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_ProjectParams> Params;

    // Describes one table to the object model. The fields repeat the columns of the CREATE TABLE
    // statement below except PRJ_ID, which exists only in the database; a changed column has to be
    // changed in both places and in the inserts.
    void AddStructure(const char* Desc, quint16 Type)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        TYClass_FieldDefs* f = s->GetFieldDefs();
        f->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        f->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        f->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        f->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0);
        f->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
    }
    // Ties a type to its tables by name. The names are the ones given to AddStructure, and the
    // descriptor is the text stored in LOCTYPE of the register rows.
    void AddType(const char* Descriptor, std::initializer_list<const char*> Tables)
    {
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(Descriptor));
        for (const char* t : Tables)
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
    }

    // Builds everything in dependency order: class registration first, then the global structures
    // and definitions, then the connection and tables, and last the rows. CreateRoot and the
    // loaders rely on the registrations and definitions made before them.
    TLoadFixture()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Only the raw pointer is handed over here; the Structures member keeps the object alive.
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (int t = 0; t < 10; ++t)
            AddStructure(BHTables[t], BHTypes[t]);
        AddStructure("BLLOC", 1);
        AddStructure("BLLAY", 2);
        AddType("BH",
                {"BHLOC", "BHLAY", "BHSMP", "BHWAT", "BHCAS", "BHFIL", "BHTST", "BHNOT", "BHEXT", "BHOBS"});
        AddType("BL", {"BLLOC", "BLLAY"});
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());

        File = Dir.filePath(QStringLiteral("bench.db"));
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(QStringLiteral("Bench"));
        // The physical link has to exist before YDODatabase() is dereferenced to open the
        // connection.
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        Db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + File, QString(),
                                              false);
        TYDOBASDatabase& link = *Db->YDODatabase();
        link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                       "LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        // The order of this list fixes the indexes into inserts below: 0 to 9 are the "BH" tables
        // with general data first, 10 is BLLOC and 11 is BLLAY.
        QStringList tables;
        for (const char* t : BHTables)
            tables << QString::fromLatin1(t);
        tables << QStringLiteral("BLLOC") << QStringLiteral("BLLAY");
        for (const QString& t : tables) {
            // The inserts name no columns, so this column order must agree with the positions
            // bound in the row lambda.
            link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_%1 (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                           "RECID INTEGER, DEPTH DOUBLE PRECISION, SOIL VARCHAR(40), "
                                           "NOTE VARCHAR(40))")
                                .arg(t));
            // Covers the two columns that the bare selects filter on, so that finding one location
            // does not scan the rows of all the others.
            link.ExecuteSQL(QStringLiteral("CREATE INDEX %1_KEY ON QUARVO_LOC_%1 (PRJ_ID, LOCID)").arg(t));
        }
        link.ExecuteSQL(QStringLiteral("CREATE INDEX LOCREG_KEY ON QUARVO_LOC_LOCREG (PRJ_ID, LOCID)"));
        {
            // One unit of work spans all 1000 * 92 + 1000 * 22 = 114,000 inserts, as committing
            // each one separately would make the SQLite setup very slow.
            TYDOUnitOfWork work(link);
            // Fetches the connection that link already opened, by its name, so the prepared
            // inserts run inside the unit of work begun on link.
            QSqlDatabase qdb = QSqlDatabase::database(link.QtConnectionName());
            QSqlQuery reg(qdb);
            reg.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG VALUES (?, ?, ?, ?, 0)"));
            std::vector<std::unique_ptr<QSqlQuery>> inserts;
            for (const QString& t : tables) {
                inserts.push_back(std::make_unique<QSqlQuery>(qdb));
                inserts.back()->prepare(
                    QStringLiteral("INSERT INTO QUARVO_LOC_%1 VALUES (?, ?, ?, ?, ?, ?)").arg(t));
            }
            // Binds and runs one insert for object o and row r. Depth grows with r within an
            // object, so ordering by DEPTH gives the RECID order: o = 8, r = 2 gives 0.5 + 1 =
            // 1.5. NOTE is null unless r is divisible by 3, so ten rows hold three notes and the
            // loaders meet both null and filled values.
            auto row = [&](QSqlQuery& q, int o, int r) {
                q.bindValue(0, QString::fromLatin1(Project));
                q.bindValue(1, o);
                q.bindValue(2, r);
                q.bindValue(3, r * 0.25 + o % 7);
                q.bindValue(4, QStringLiteral("Sand, schluffig %1").arg(r));
                q.bindValue(5, r % 3 ? QVariant() : QVariant(QStringLiteral("Probe %1").arg(o)));
                q.exec();
            };
            // Objects 1..Locations of type BH, then as many of type BL.
            for (int o = 1; o <= 2 * Locations; ++o) {
                const bool bh = o <= Locations;
                reg.bindValue(0, QString::fromLatin1(Project));
                reg.bindValue(1, o);
                reg.bindValue(2, bh ? QStringLiteral("BH") : QStringLiteral("BL"));
                // Pads the number to four digits, so object 7 gets "ABC1230007BOH000", which
                // exactly fills the 16 characters of INVID.
                reg.bindValue(3, QStringLiteral("%1%2BOH000")
                                     .arg(QLatin1String(Project))
                                     .arg(o % 10000, 4, 10, QLatin1Char('0')));
                reg.exec();
                if (bh) {
                    // The general data table gets a single row, which is why the loop over the
                    // other tables starts at index 1.
                    row(*inserts[0], o, 1);
                    for (size_t t = 1; t < 10; ++t)
                        for (int r = 1; r <= RowsPerTable; ++r)
                            row(*inserts[t], o, r);
                } else {
                    row(*inserts[10], o, 1);
                    for (int r = 1; r <= Layers; ++r)
                        row(*inserts[11], o, r);
                }
            }
            // The bare reader uses a second connection, which sees these rows only once they are
            // committed.
            work.Commit();
        }
        Params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Params->SetPrjID(QString::fromLatin1(Project));
    }
    // Builds the fixture on the first call and hands out the same one afterwards. Each benchmark
    // calls it ahead of its timed loop, so the setup is not measured. The object is deliberately
    // reached through a pointer that is not deleted, so no destructor runs during static teardown.
    static TLoadFixture& Get()
    {
        static TLoadFixture* f = new TLoadFixture;
        return *f;
    }
};

// The bare reads: the register row and each table's rows of one location by
// statements prepared once on a connection of its own.
class TBareReader {
public:
    // Expects the file to be filled already, so the fixture must be fetched first. The connection
    // name is fixed, and adding a name again replaces the earlier connection, so only one reader
    // may exist at a time.
    TBareReader(const QString& AFile, const QStringList& ATables)
    {
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_bare"));
        FDb.setDatabaseName(AFile);
        FDb.open();
        auto add = [&](const QString& sql) {
            FQueries.push_back(std::make_unique<QSqlQuery>(FDb));
            // Set before the query is executed, as Qt requires; it spares Qt from caching rows
            // that are read just once.
            FQueries.back()->setForwardOnly(true);
            FQueries.back()->prepare(sql);
        };
        // Every statement takes the project and the location as its first and second placeholder,
        // which lets Read bind them all alike.
        add(QStringLiteral("SELECT * FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = ? AND LOCID = ?"));
        for (const QString& t : ATables)
            add(QStringLiteral("SELECT * FROM QUARVO_LOC_%1 WHERE PRJ_ID = ? AND LOCID = ? ORDER BY DEPTH")
                    .arg(t));
    }
    // The order matters: the queries and the FDb handle refer to the connection, and Qt expects
    // none of them to be left when removeDatabase is called.
    ~TBareReader()
    {
        FQueries.clear();
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_bare"));
    }
    // Runs each prepared statement for one location and returns the number of non-null values,
    // which forces every value to be fetched. A "BH" location gives 5 for the register, 5 for
    // general data and 9 * 53 for the other tables, 487 in all.
    qint64 Read(int AObject)
    {
        qint64 values = 0;
        for (auto& q : FQueries) {
            q->bindValue(0, QString::fromLatin1(Project));
            q->bindValue(1, AObject);
            q->exec();
            // Taken once per result, so the record is not rebuilt for every row.
            const int columns = q->record().count();
            while (q->next())
                for (int c = 0; c < columns; ++c)
                    values += !q->value(c).isNull();
        }
        return values;
    }

private:
    QSqlDatabase FDb;
    std::vector<std::unique_ptr<QSqlQuery>> FQueries;
};

QStringList BHTableList()
{
    QStringList tables;
    for (const char* t : BHTables)
        tables << QString::fromLatin1(t);
    return tables;
}

// The access object is reused, while each location gets a new target object, whose creation and
// release both count in the time.
void BM_LoadLocation(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    int next = 0;
    for (auto _ : state)
        for (int i = 0; i < n; ++i) {
            auto object = TYClass_QuarvoObject::Database_Create(f.Db.get());
            // Maps the running counter to 1 to 1000 and then starts over, staying within the "BH"
            // range. The counter carries on between iterations, so the run with N = 1 also moves
            // through different locations.
            access->OBJECT_LoadData(*f.Db, *object, f.Params->PrjID(), next % Locations + 1);
            ++next;
            benchmark::DoNotOptimize(object.get());
        }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadLocation)->Arg(1)->Arg(Locations)->Unit(benchmark::kMillisecond);

// Visits the locations in the same sequence as BM_LoadLocation. Opening the connection and
// preparing the statements happen before the loop.
void BM_LoadLocation_Bare(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    TBareReader reader(f.File, BHTableList());
    qint64 values = 0;
    int next = 0;
    for (auto _ : state)
        for (int i = 0; i < n; ++i)
            values += reader.Read(next++ % Locations + 1);
    // Makes the sum observable, so the compiler cannot drop the work that produces it.
    benchmark::DoNotOptimize(values);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadLocation_Bare)->Arg(1)->Arg(Locations)->Unit(benchmark::kMillisecond);

// Each iteration starts with a new access object and a newly initialized cache, so no object is
// left over from the previous pass. Creating them is part of the measured time.
void BM_LoadObjectsIntoCache(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    for (auto _ : state) {
        auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(f.Db.get());
        // Has to come before ObjectsCache() is used. The limit is then set to the number of
        // objects about to be loaded.
        access->InitQuarvoObjectsCache();
        TYClass_QuarvoObjectsCache* cache = access->ObjectsCache();
        cache->SetObjectsCacheLimit(n);
        for (int o = 1; o <= n; ++o)
            cache->LoadQuarvoObjectToGraphic(access.get(), f.Db.get(), QString(), quint32(Locations + o),
                                             *f.Params);
        // Releasing the access object is kept out of the measurement. The cache pointer obtained
        // from it is not used after this point.
        state.PauseTiming();
        access.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadObjectsIntoCache)->Arg(Locations)->Unit(benchmark::kMillisecond);

// Reads the same "BL" locations with three statements each: the register row, one general row and
// 20 layers, 22 rows per location.
void BM_LoadObjectsIntoCache_Bare(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    TBareReader reader(f.File, {QStringLiteral("BLLOC"), QStringLiteral("BLLAY")});
    qint64 values = 0;
    for (auto _ : state)
        for (int o = 1; o <= n; ++o)
            values += reader.Read(Locations + o);
    benchmark::DoNotOptimize(values);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadObjectsIntoCache_Bare)->Arg(Locations)->Unit(benchmark::kMillisecond);

// Fills the cache before the loop, so only the lookups are timed. The project key is also copied
// beforehand, which keeps the PrjID() call out of the measurement.
void BM_FindCachedObject(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(f.Db.get());
    access->InitQuarvoObjectsCache();
    TYClass_QuarvoObjectsCache* cache = access->ObjectsCache();
    cache->SetObjectsCacheLimit(n);
    for (int o = 1; o <= n; ++o)
        cache->LoadQuarvoObjectToGraphic(access.get(), f.Db.get(), QString(), quint32(Locations + o),
                                         *f.Params);
    const QString project = f.Params->PrjID();
    int found = 0;
    for (auto _ : state)
        for (int o = 1; o <= n; ++o)
            found += cache->FindLQuarvoObject(project, quint32(Locations + o)) != nullptr;
    // Every lookup must hit: 10 iterations over 1000 objects must count 10,000. A miss reports an
    // error, as a time that includes failed lookups would not be comparable.
    if (found != int(state.iterations()) * n) state.SkipWithError("an object was not found");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FindCachedObject)->Arg(Locations)->Unit(benchmark::kMicrosecond);

void BM_FindCachedObject_Bare(benchmark::State& state)
{
    TLoadFixture& f = TLoadFixture::Get();
    const int n = int(state.range(0));
    // Only whether a key is present matters, so every entry stores the fixture's address as an
    // arbitrary non-null pointer; value() returns null for an absent key.
    QHash<QPair<QString, quint32>, const void*> objects;
    for (int o = 1; o <= n; ++o)
        objects.insert({f.Params->PrjID(), quint32(Locations + o)}, &f);
    const QString project = f.Params->PrjID();
    int found = 0;
    // The key pair is built for each lookup, so its cost is part of the measured time.
    for (auto _ : state)
        for (int o = 1; o <= n; ++o)
            found += objects.value({project, quint32(Locations + o)}) != nullptr;
    if (found != int(state.iterations()) * n) state.SkipWithError("an object was not found");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FindCachedObject_Bare)->Arg(Locations)->Unit(benchmark::kMicrosecond);

}  // namespace
