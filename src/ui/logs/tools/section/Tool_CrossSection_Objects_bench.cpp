// The objects window adding a query's 5,000 locations from an SQLite file
// (each one's register row read for its coordinates, names and elevation),
// against BM_SectionAddNode_Bare: one batched SELECT of the same register
// rows with QSqlQuery. Every round starts with an empty section, made while
// the timing is paused. Items are locations.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

// Times a bulk add through the window beside a plain read of the same register rows, both fed by
// one database that is built on first use and then kept. The fixture registers the classes,
// describes one object type, stores the locations and wraps them in a query whose result objects
// the window receives. Both benchmarks take the size from their argument, work on the first that
// many locations and report an error when the count differs. A QApplication must exist before they
// run, because the window is a QWidget. The initializer of this constant sets up the allocator
// during static initialization.
const bool gAllocatorTunedObjects = (SetupQuarvoMemoryAllocator(), true);

// Upper limit for the benchmark arguments: they index into IDs and Objects, which hold this many
// entries.
constexpr int kLocations = 5000;
const QString kBenchProject = QStringLiteral("ABC123");

// The file of 5,000 locations with coordinates; made once, outside the timing.
struct TAddNodeBenchData {
    // Builds in order of dependence: registrations and structures, the object type, the services
    // that refer to it, the database, its rows, and last the query over the stored ids.
    TAddNodeBenchData()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The fields named here match the columns of the table created below, which also has
        // PRJ_ID.
        auto* general = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        general->GetDescription()->SetTab_Desc(QStringLiteral("PGLOC"));
        general->GetDescription()->SetTab_Type(1);
        general->GetDescription()->SetIsMainTab(true);
        general->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        general->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        general->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        // The type reaches its table by name, and its descriptor PG is what each new location is
        // created with further down.
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        // The registration gets a plain pointer, while ObjectTypes keeps the ownership, so the
        // services live as long as the fixture.
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());
        FileName = Dir.filePath(QStringLiteral("a.db"));
        TBenchProgramDatabase program = OpenBenchProgramDatabase(
            FileName,
            {QStringLiteral("CREATE TABLE QUARVO_LOC_PGLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                            "LONGNAME VARCHAR(40))")},
            kBenchProject);
        Database = program.Database;
        // Moved into members because program ends with this constructor, while the access object
        // and the project are needed beyond the opening.
        Project = std::move(program.Project);
        Access = std::move(program.Access);
        Register = Database->SQL_GetTableName(QStringLiteral("LOCREG"));
        // Each location is created first to obtain its id, then its register row is filled by
        // project and id. For i = 100 the row gets X 3500100, Y 5500003 (100 % 97 = 3) and the
        // name B100.
        for (int i = 1; i <= kLocations; ++i) {
            const qint32 id = Access->OBJECT_NewToProject(*Database, QStringLiteral("PG"), kBenchProject);
            Database->YDODatabase()->ExecuteSQL(
                QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y, LONGNAME = :N WHERE PRJ_ID = :P AND "
                               "LOCID = :L")
                    .arg(Register),
                {{QStringLiteral("X"), 3500000.0 + i},
                 {QStringLiteral("Y"), 5500000.0 + (i % 97)},
                 {QStringLiteral("N"), QStringLiteral("B%1").arg(i)},
                 {QStringLiteral("P"), kBenchProject},
                 {QStringLiteral("L"), id}});
            IDs.append(id);
        }
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Query->QueryResult()->Projects()->AddProjectParams(*Project);
        for (qint32 id : IDs)
            Query->QueryResult()->Objects()->AddLocationObject(kBenchProject, id, QString());
        // These are plain pointers taken from the query, so Query is kept beside them in the
        // fixture.
        for (int i = 0; i < IDs.size(); ++i)
            Objects.push_back(Query->ObjectAt(i));
    }

    QTemporaryDir Dir;
    QString FileName, Register;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QList<qint32> IDs;
    QuarvoPtr<TYClass_YQQuery> Query;
    std::vector<TYClass_YQResultObject*> Objects;
};

TAddNodeBenchData& AddNodeData()
{
    // The benchmark library may call a benchmark function several times to settle its iteration
    // count; the static keeps the 5,000 inserts to a single run.
    static TAddNodeBenchData data;
    return data;
}

void BM_SectionAddNode(benchmark::State& State)
{
    TAddNodeBenchData& data = AddNodeData();
    TTool_CrossSection_Objects window;
    // The first range(0) pointers, copied before the loop so that the copy is not timed.
    const std::vector<TYClass_YQResultObject*> objects(data.Objects.begin(),
                                                       data.Objects.begin() + State.range(0));
    int added = 0;
    for (auto _ : State) {
        State.PauseTiming();
        QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
        window.SetCurrentSection(section.get());
        State.ResumeTiming();
        // With false for Single the call takes the path for a node of many objects.
        window.AddQueryObjects(*data.Query, objects, false);
        State.PauseTiming();
        added = section->SectionObjects()->Count();
        // The window does not own its section, so it lets go of it before the section is
        // destroyed.
        window.SetCurrentSection(nullptr);
        section.reset();
        State.ResumeTiming();
    }
    // Each round overwrites the count, so this checks the last one; a round that skipped locations
    // would otherwise look fast.
    if (added != State.range(0)) State.SkipWithError("not every location was added");
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SectionAddNode_Bare(benchmark::State& State)
{
    TAddNodeBenchData& data = AddNodeData();
    const QString connection = QStringLiteral("addnode-bench");
    {
        // The inner block ends the lives of the query and the connection object before
        // removeDatabase, which Qt requires to drop a connection that is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(data.FileName);
        if (!db.open()) State.SkipWithError("the file does not open");
        QSqlQuery q(db);
        // Prepared once outside the loop, so a round costs binding, executing and reading.
        q.prepare(QStringLiteral(
                      "SELECT LOCID, XCOORD, YCOORD, ZCOORDB, ZCOORDE, LONGNAME FROM %1 WHERE PRJ_ID = ? "
                      "AND LOCID <= ?")
                      .arg(data.Register));
        qint64 rows = 0;
        for (auto _ : State) {
            rows = 0;
            q.bindValue(0, kBenchProject);
            // The id of the last wanted location closes the range: for 1000 it is IDs.at(999).
            // This relies on ids rising in creation order, which the row count below confirms.
            q.bindValue(1, data.IDs.at(int(State.range(0)) - 1));
            q.exec();
            while (q.next()) {
                // Converting the values and handing them to DoNotOptimize keeps the compiler from
                // dropping the reads.
                benchmark::DoNotOptimize(q.value(1).toDouble() + q.value(2).toDouble());
                benchmark::DoNotOptimize(q.value(5).toString());
                ++rows;
            }
        }
        if (rows != State.range(0)) State.SkipWithError("not every row was read");
    }
    QSqlDatabase::removeDatabase(connection);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Both run with the same sizes, so their item rates can be compared directly.
BENCHMARK(BM_SectionAddNode)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionAddNode_Bare)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is made, so the default must be set before
    // it; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CreateGraphicPalettes();
    // The result is held so that the palettes and the application are freed before returning.
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    FreeQuarvoApplication();
    return rc;
}
