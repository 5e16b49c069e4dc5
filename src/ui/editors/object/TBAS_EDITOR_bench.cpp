// Opening the object data editor from an object node on the layer page of a
// location whose layers (table "ORTKERN") show as a record grid: the
// location loaded, the page built and the window painted, against a bare
// QSqlQuery reading the same rows into a QStandardItemModel shown in a
// QTableView and painted; at 100, 500 and 2,000 layers, in one run.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The database's object type "DEMO": its general data and the layer table
// "ORTKERN" (depth and soil).
class TBasBenchObjectTypes final : public IQuarvoObjectTypeServices {
public:
    // Builds the definitions by hand in two stages: first the structures of both tables, then the
    // object type, which refers to them only by descriptor. The names in CoreTableNames must
    // therefore equal the descriptors given to structure().
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // Makes one table structure with the two fields both tables share. The type decides the
        // last number of LOCID: type 1 (DEMOLOC) passes 3, type 2 (ORTKERN) passes 1.
        auto structure = [&](const char* Descriptor, quint16 Type) {
            auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->Description()->SetTab_Desc(QString::fromLatin1(Descriptor));
            s->Description()->SetTab_Type(Type);
            s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, Type == 1 ? 3 : 1,
                                     QStringLiteral("Object"));
            s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                     QStringLiteral("Record"));
            return s;
        };
        TYClass_TableStructure* general = structure("DEMOLOC", 1);
        general->Description()->SetIsMainTab(true);
        general->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                       QStringLiteral("Name"));
        TYClass_TableStructure* layers = structure("ORTKERN", 2);
        // DEPTH and SOIL must agree with the columns that Location() creates by SQL, NUMERIC(10,2)
        // and VARCHAR(40), since nothing here derives one from the other.
        layers->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2, 0, 0,
                                      QStringLiteral("Depth to"));
        layers->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0, 0, 0,
                                      QStringLiteral("Soil"));
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("DEMO"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
        type->CoreTableNames()->AddString(QStringLiteral("DEMOLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("ORTKERN"));
        return defs;
    }
    // Answers with an empty root object rather than null: this type has no updates to offer.
    QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database&) override
    {
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    void CheckObjectTypeVersions(TYClass_Database&) override {}
    bool CheckConfigCondition(const TYClass_Database&, const QString&, const QString&) override
    {
        return true;
    }
// Expands to one override per entry of the seam list, each returning a default-made Result. The
// form Result() also compiles when the result is void.
#define BAS_BENCH_UNUSED_SEAM(Result, Name, Params, Args)                                                    \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override                                                    \
    {                                                                                                        \
        Q_UNUSED(Database);                                                                                  \
        return Result();                                                                                     \
    }
    QUARVO_OBJECTTYPE_SEAMS(BAS_BENCH_UNUSED_SEAM)
#undef BAS_BENCH_UNUSED_SEAM
};

// One SQLite database per size: a project with one location of that many
// layers, its object node in a shown tree, and the editor on the layer page.
struct TBasBenchLocation {
    // The bare benchmark opens this same file through its own connection, so both benchmarks read
    // identical rows.
    QString File;
    QString PrjID;
    QuarvoPtr<TYOMDB_Database> Node;
    // Not owned: the object node hangs in the tree below Node and is gone once Node is released.
    TYOMDB_Object* Object = nullptr;
    // Declared after Node, so it is destroyed first by default as well; main() keeps the same
    // order by hand.
    std::unique_ptr<TBAS_EDITOR> Editor;
};

TQuarvoTreeView& BenchTree()
{
    // Made at the first call, which has to come after the application object exists. It is held by
    // pointer, so no widget destructor runs during static destruction, when the application is
    // already gone.
    static TQuarvoTreeView* view = [] {
        auto* v = new TQuarvoTreeView;
        // Hands the expanding of an item to the node behind it, which fills in its children or
        // refuses through Allow. Items without a node expand unhindered.
        v->OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        v->resize(300, 600);
        v->show();
        return v;
    }();
    return *view;
}

QString BenchFolder()
{
    // One folder for the whole run; the destructor of QTemporaryDir removes it with every database
    // in it when the program ends.
    static QTemporaryDir folder;
    return folder.path();
}

std::map<int, TBasBenchLocation>& Locations()
{
    // A std::map keeps references to its elements valid while others are added, so the reference
    // returned by Location(100) still holds after Location(2000) was built.
    static std::map<int, TBasBenchLocation> locations;
    return locations;
}

// Builds the location of one size at the first request and returns the stored one afterwards. The
// benchmark library may call a benchmark function several times to find its iteration count, and
// both benchmarks ask for the same sizes, so the costly setup happens once and outside the timed
// loops.
TBasBenchLocation& Location(int Layers)
{
    std::map<int, TBasBenchLocation>& locations = Locations();
    auto found = locations.find(Layers);
    if (found != locations.end()) return found->second;
    TBasBenchLocation& b = locations[Layers];
    b.File = BenchFolder() + QStringLiteral("/bas%1.db").arg(Layers);
    const QString connection = CreateEmptyQuarvoDatabase(b.File);
    TYClass_Databases* list = QuarvoDatabases();
    TYClass_Database* database = list->DatabaseAt(
        list->AddDatabase(FDC_DataBase, QStringLiteral("Bas%1").arg(Layers), false, QString()));
    database->Settings()->SetConnectionString(connection);
    b.Node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
    // The node gets its database before it enters the tree and is expanded, because expanding
    // works on that database.
    b.Node->FDatabase = database;
    b.Node->TreeViewUI_AddRootClassNode(BenchTree().TreeViewHandler());
    b.Node->TreeViewUI_ExpandNode(false);
    if (!b.Node->CreateProject(QStringLiteral("Bench"), QStringLiteral("Bench")))
        throw std::runtime_error("the project could not be made");
    TYOMDB_Project* project = b.Node->ProjectNodes().value(0);
    b.PrjID = project->PrjID();
    TYDOBASDatabase& link = *database->YDODatabase();
    // The definitions only describe the tables; the tables themselves are made here, named
    // QUARVO_LOC_ plus the descriptor.
    link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_DEMOLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                   "RECID INTEGER, LONGNAME VARCHAR(40))"));
    link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_ORTKERN (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                   "RECID INTEGER, DEPTH NUMERIC(10,2), SOIL VARCHAR(40))"));
    // The register row makes the location known to the project. LOCTYPE must be the descriptor of
    // the type built above, and LOCID 1 is repeated in the rows of both tables.
    link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                                   "VALUES (:P, 1, 'DEMO', 'Bench', :P || '0001DEM000')"),
                    {{QStringLiteral("P"), b.PrjID}});
    link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_DEMOLOC (PRJ_ID, LOCID, RECID, LONGNAME) "
                                   "VALUES (:P, 1, 1, 'Bench')"),
                    {{QStringLiteral("P"), b.PrjID}});
    // The recursive query counts i from 1 to Layers and inserts all layers in one statement. For
    // 100 layers the depths run from 0.1 to 10 and the soils from "Sand 1" to "Sand 100".
    link.ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO QUARVO_LOC_ORTKERN (PRJ_ID, LOCID, RECID, DEPTH, SOIL) "
                       "SELECT :P, 1, i, i * 0.1, 'Sand ' || i FROM n")
            .arg(Layers),
        {{QStringLiteral("P"), b.PrjID}});
    // The rows were written past the project node, so it is refreshed before its locations are
    // listed.
    project->Refresh(true, false);
    TYOMDB_Objects* folder = project->GetLocationsNode();
    folder->TreeViewUI_ExpandNode(false);
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    // An empty query and a node of another kind both give null, and both end in the exception
    // below.
    b.Object = all->Count() > 0 ? dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(0)) : nullptr;
    if (!b.Object) throw std::runtime_error("no object node");
    b.Editor = std::make_unique<TBAS_EDITOR>();
    b.Editor->MIdent = CWT_BASEditor;
    b.Editor->Initialize();
    b.Editor->resize(1000, 700);
    b.Editor->show();
    // Chosen before the page is switched, so that the layer page takes ORTKERN and shows a record
    // grid. No node is set yet: the page is filled by ShowNodeData() in the benchmark.
    TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("ORTKERN");
    b.Editor->Editor_SetExternal(Layer_Editor);
    return b;
}

void BM_OpenLayerGrid(benchmark::State& State)
{
    TBasBenchLocation& b = Location(int(State.range(0)));
    int rows = 0;
    for (auto _ : State) {
        // One round is what opening from a node takes: set the node, let the window accept it,
        // load and build the page. grab() then forces the painting, which would otherwise wait for
        // the event loop, and DoNotOptimize keeps the picture from being dropped as unused.
        b.Editor->SetYOMClass(b.Object);
        if (!b.Editor->PrepareNode()) throw std::runtime_error("the node was refused");
        b.Editor->ShowNodeData();
        QImage picture = b.Editor->grab().toImage();
        benchmark::DoNotOptimize(picture);
        // Without a grid the count is -1, which matches no size, so a run that built another page
        // is reported as an error below instead of giving a fast but meaningless time.
        rows = b.Editor->ObjectGrid()
                   ? b.Editor->ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount()
                   : -1;
    }
    if (rows != State.range(0)) State.SkipWithError("the grid does not show every layer");
    State.counters["layers"] = double(rows);
}

void BM_OpenLayerGrid_Bare(benchmark::State& State)
{
    TBasBenchLocation& b = Location(int(State.range(0)));
    QTableView view;
    // The same size as the editor window, so that both paint a comparable area.
    view.resize(1000, 700);
    view.show();
    int rows = 0;
    for (auto _ : State) {
        {
            // The inner block ends the life of db and the query before removeDatabase() is called;
            // Qt warns about a connection still in use otherwise. Removing it lets the next round
            // add the same name again, so each round pays for opening the file.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bas-bare"));
            db.setDatabaseName(b.File);
            db.open();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT PRJ_ID, LOCID, RECID, DEPTH, SOIL FROM QUARVO_LOC_ORTKERN "
                                     "WHERE PRJ_ID = :P AND LOCID = 1 ORDER BY RECID"));
            q.bindValue(QStringLiteral(":P"), b.PrjID);
            q.exec();
            auto model = std::make_unique<QStandardItemModel>(0, 5);
            while (q.next()) {
                QList<QStandardItem*> row;
                for (int c = 0; c < 5; ++c)
                    row << new QStandardItem(q.value(c).toString());
                // The model takes over the items of the row, so nothing has to be deleted here.
                model->appendRow(row);
            }
            rows = model->rowCount();
            view.setModel(model.get());
            QImage picture = view.grab().toImage();
            benchmark::DoNotOptimize(picture);
            // The view does not own its model; it lets go of it before the unique_ptr frees it.
            view.setModel(nullptr);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bas-bare"));
    }
    State.counters["layers"] = double(rows);
}

// Both benchmarks run the same three sizes, so their times can be compared pair by pair.
BENCHMARK(BM_OpenLayerGrid)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLayerGrid_Bare)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, which is when Qt picks its platform. A
    // platform already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The word class selects the type even where a function or variable of the same name is
    // visible.
    class QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoDatabaseClasses();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoObjectsAccessClasses();
    RegisterQuarvoQueriesClasses();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoMainClasses();
    // Only the raw pointer is handed on here, as with the address of types below; both objects
    // live in main() so that they outlast the benchmarks and the cleanup.
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    TBasBenchObjectTypes types;
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(&types);
    RegisterQuarvoObjectDatabaseServices();
    RegisterQuarvoQueryDatabaseServices();
    InstallQuarvoObjectGroups();
    CreateQuarvoApplication();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    // The windows and nodes go while the application is there.
    for (auto& [layers, location] : Locations()) {
        // The editor goes first because it works on the node; then the tree drops its items and
        // last the node is freed. The tree is shared by all sizes, so the first pass already
        // empties it.
        location.Editor.reset();
        BenchTree().TreeViewHandler()->Clear();
        location.Node.reset();
    }
    Locations().clear();
    FreeQuarvoApplication();
    return rc;
}
