// Comparing linked pairs between two SQLite files:
// - BM_AddCompareObjects/N: N linked pairs of boreholes (general data and 20
//   layers each, one pair in ten with a changed layer) compared by
//   AddCompareObjects, which loads both objects of every pair and compares
//   them;
// - BM_AddCompareObjects_Bare/N: the same tables' rows of both sides read by
//   forward-only statements prepared once, every value taken.
// Items are pairs.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// The comma operator runs the allocator setup and then yields true, so the call happens during
// static initialisation, before main starts. The variable exists only to carry that call.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Rows per borehole in BHLAY, with RECID running from 1 to this value. It has to stay at 5 or
// more, because the altered depth of the source side sits in layer 5.
constexpr int Layers = 20;

// Supplies one side of the comparison with computed object entries instead of reading them from
// the file. It only borrows the database, which must outlive the node.
class TBenchNode : public IQuarvoCompareNode {
public:
    TBenchNode(TYClass_Database& Database, int Count) : FDatabase(Database), FCount(Count) {}
    TYClass_Database* CompareNodeDatabase() const override { return &FDatabase; }
    bool CompareNodeObjects(QList<TCompareNodeObject>& Objects) override
    {
        // The name and ID have to follow the rows that Database() inserts: object 7 is B7 with
        // LOCID 7 in project ABC123. Both sides get identical entries, so every object has a
        // counterpart. Entries are appended to whatever the list already holds.
        for (int o = 1; o <= FCount; ++o)
            Objects.append({QStringLiteral("B%1").arg(o), QStringLiteral("ABC123"), o});
        return true;
    }

private:
    TYClass_Database& FDatabase;
    int FCount;
};

// The type, and for each size two files of as many boreholes with their
// pairs added and linked.
struct TCompareFixture {
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    struct TSize {
        QuarvoPtr<TYClass_Database> Destination, Source;
        QString DestinationFile, SourceFile;
        QuarvoPtr<TYClass_QuarvoCompareProcessing> Processing;
    };
    // A std::map keeps references to its elements valid when further sizes are inserted, which the
    // references returned by Size() rely on.
    std::map<int, TSize> Sizes;

    TCompareFixture()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoComparisonClasses();
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // Table and field names must agree with the CREATE TABLE statements in Database(), where
        // PRJ_ID, LOCID and RECID are added as key columns.
        AddBenchStructure(*Defs, "BHLOC", 1, {"LONGNAME", "QUARVOGUID"});
        AddBenchStructure(*Defs, "BHLAY", 2, {"DEPTH", "SOIL"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        for (const char* t : {"BHLOC", "BHLAY"})
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        // Only the raw pointer is registered; ownership stays with the fixture.
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());
    }
    // Creates one SQLite file with its tables, indexes and rows, and hands the open database to
    // the caller. Changed affects a single depth in every tenth borehole; everything else is the
    // same for both sides.
    QuarvoPtr<TYClass_Database> Database(const QString& File, const QString& Name, int Count, bool Changed)
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(Name);
        db->INIT_CreatePhysicalLink(FDC_DataBase, Name);
        db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + File, QString(),
                                              false);
        TYDOBASDatabase& link = *db->YDODatabase();
        link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                       "LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40), QUARVOGUID VARCHAR(40))"));
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, DEPTH VARCHAR(10), SOIL VARCHAR(40))"));
        // Objects are looked up by project and LOCID, and without an index each lookup would scan
        // the whole table. The single arg fills both places of %1, giving for example BHLOC_KEY on
        // QUARVO_LOC_BHLOC.
        for (const char* t : {"LOCREG", "BHLOC", "BHLAY"})
            link.ExecuteSQL(
                QStringLiteral("CREATE INDEX %1_KEY ON QUARVO_LOC_%1 (PRJ_ID, LOCID)").arg(QLatin1String(t)));
        TYDOUnitOfWork work(link);
        // The queries use the link's own Qt connection, so that the inserts run on the connection
        // the unit of work was opened for.
        QSqlDatabase qdb = QSqlDatabase::database(link.QtConnectionName());
        QSqlQuery reg(qdb), general(qdb), layer(qdb);
        reg.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG VALUES ('ABC123', ?, 'BH', '', 0)"));
        general.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC VALUES ('ABC123', ?, 1, ?, ?)"));
        layer.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_BHLAY VALUES ('ABC123', ?, ?, ?, ?)"));
        for (int o = 1; o <= Count; ++o) {
            reg.bindValue(0, o);
            reg.exec();
            general.bindValue(0, o);
            general.bindValue(1, QStringLiteral("B%1").arg(o));
            general.bindValue(2, QStringLiteral("{G%1}").arg(o));
            general.exec();
            for (int r = 1; r <= Layers; ++r) {
                layer.bindValue(0, o);
                layer.bindValue(1, r);
                // Depths are stored as text in steps of 0.5. With Changed set, layer 5 of
                // boreholes 10, 20, 30 and so on gets 2.6 instead of 2.5, which makes 10 differing
                // pairs out of 100.
                layer.bindValue(2, QString::number(r * 0.5 + (Changed && o % 10 == 0 && r == 5 ? 0.1 : 0)));
                layer.bindValue(3, QStringLiteral("Sand, schluffig %1").arg(r));
                layer.exec();
            }
        }
        work.Commit();
        return db;
    }
    TSize& Size(int Count)
    {
        // The lookup inserts an empty entry for a new size, and a null Processing marks it as not
        // built yet. The benchmark library may call a benchmark function several times, so the
        // files are made once per size and then shared by both benchmarks.
        TSize& size = Sizes[Count];
        if (size.Processing) return size;
        size.DestinationFile = Dir.filePath(QStringLiteral("dest%1.db").arg(Count));
        size.SourceFile = Dir.filePath(QStringLiteral("source%1.db").arg(Count));
        size.Destination = Database(size.DestinationFile, QStringLiteral("Dest%1").arg(Count), Count, false);
        size.Source = Database(size.SourceFile, QStringLiteral("Source%1").arg(Count), Count, true);
        size.Processing = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareProcessing>();
        TBenchNode destinations(*size.Destination, Count);
        TBenchNode sources(*size.Source, Count);
        size.Processing->AddObjectsFromYOM(destinations, aot_Destination);
        size.Processing->AddObjectsFromYOM(sources, aot_Source);
        // Linking comes after both sides are filled, since a pair needs an object from each.
        size.Processing->AutoConnectObjects();
        return size;
    }
    static TCompareFixture& Get()
    {
        // Built on first use, which is after main has created the application object. It is never
        // deleted, so no database member is destroyed during static destruction.
        static TCompareFixture* f = new TCompareFixture;
        return *f;
    }
};

void BM_AddCompareObjects(benchmark::State& State)
{
    // Building the files and links happens before the loop and is not timed.
    TCompareFixture::TSize& size = TCompareFixture::Get().Size(int(State.range(0)));
    for (auto _ : State) {
        size.Processing->AddCompareObjects();
        benchmark::DoNotOptimize(size.Processing->GetCompareObjects()->Count());
    }
    // Reads the count left by the last call, not a sum over iterations. The data holds one changed
    // pair in ten, so at 1000 pairs there are 100 to compare it with.
    State.counters["differing"] = size.Processing->GetCompareObjects()->Count();
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_AddCompareObjects)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_AddCompareObjects_Bare(benchmark::State& State)
{
    const int count = int(State.range(0));
    TCompareFixture::TSize& size = TCompareFixture::Get().Size(count);
    struct TSide {
        QSqlDatabase Db;
        std::unique_ptr<QSqlQuery> General, Layers;
    };
    TSide sides[2];
    const QString files[2] = {size.DestinationFile, size.SourceFile};
    for (int s = 0; s < 2; ++s) {
        // Each side gets its own named connection to the existing file, separate from the one the
        // fixture holds open.
        sides[s].Db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("compare_bare_%1").arg(s));
        sides[s].Db.setDatabaseName(files[s]);
        sides[s].Db.open();
        sides[s].General = std::make_unique<QSqlQuery>(sides[s].Db);
        // Forward-only mode has to be set before the statement is executed; it spares Qt from
        // caching rows already passed.
        sides[s].General->setForwardOnly(true);
        sides[s].General->prepare(
            QStringLiteral("SELECT * FROM QUARVO_LOC_BHLOC WHERE PRJ_ID = ? AND LOCID = ?"));
        sides[s].Layers = std::make_unique<QSqlQuery>(sides[s].Db);
        sides[s].Layers->setForwardOnly(true);
        sides[s].Layers->prepare(
            QStringLiteral("SELECT * FROM QUARVO_LOC_BHLAY WHERE PRJ_ID = ? AND LOCID = ?"));
    }
    for (auto _ : State) {
        qint64 values = 0;
        // Each pair costs four executions, two tables on two sides. With 1 general row and 20
        // layers of 5 columns each, that is 210 values per pair. LOCREG is not read here.
        for (int o = 1; o <= count; ++o)
            for (TSide& side : sides)
                for (QSqlQuery* q : {side.General.get(), side.Layers.get()}) {
                    q->bindValue(0, QStringLiteral("ABC123"));
                    q->bindValue(1, o);
                    q->exec();
                    while (q->next())
                        for (int c = 0; c < q->record().count(); ++c)
                            values += q->value(c).toString().size();
                }
        // Summing the text lengths forces every value to be fetched and converted, and this call
        // keeps the compiler from discarding the sum.
        benchmark::DoNotOptimize(values);
    }
    // The prepared statements are released before their connection is closed.
    for (TSide& side : sides) {
        side.General.reset();
        side.Layers.reset();
        side.Db.close();
    }
    for (int s = 0; s < 2; ++s)
        QSqlDatabase::removeDatabase(QStringLiteral("compare_bare_%1").arg(s));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_AddCompareObjects_Bare)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object to load its SQL driver plugins, so it must exist before a
    // benchmark opens a database.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
