// Deleting a project on an SQLite file, as the delete window does it
// (TYOMDB_Database::DeleteProject: the node closed, the project's nodes
// gone, one unit of work over every table of the project, the history and
// the node), beside the bare reference: QSqlQuery DELETEs of the same tables
// and project in one transaction. The project holds N locations (1,000, and
// 9,998, the most a project numbers), each with its general-data row and 10
// layer rows; both are filled the same way before each timed run, outside
// the timed part.
//
//   BM_DeleteProject       DeleteProject of the project node
//   BM_DeleteProject_Bare  the DELETEs of the same tables in one transaction
#include "commands/projects/ProjectBenchSupport.h"
#include "commands/projects/Quarvo_CommandsProjects.h"
#include "foundation/helpers/QuarvoBenchMain.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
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
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

// The one project ID that both benchmarks fill, delete and count. A round has to leave no rows
// under it, or they would mix with those of the next Fill.
const QString BenchProject = QStringLiteral("BENCH1");
// Layer rows per location, used by Fill and by the "rows" counters alike.
constexpr int BenchLayers = 10;

// One database for the whole run: the program's classes and services, the
// type "DEMO" with its general data and layers, its tables made once.
struct TDeleteBench {
    // The order matters: the installation comes before the file, the connection string before
    // QuarvoOpen, and the object type is registered before its tables are checked.
    TDeleteBench()
    {
        SetUpDemoBenchInstallation(Folder.path(), Structures);
        File = Folder.filePath(QStringLiteral("delete.db"));
        const QString connection = CreateEmptyQuarvoDatabase(File);
        TYClass_Databases* list = QuarvoDatabases();
        Database =
            list->DatabaseAt(list->AddDatabase(FDC_DataBase, QStringLiteral("Bench"), false, QString()));
        Database->Settings()->SetConnectionString(connection);
        Node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
        Node->FDatabase = Database;
        View = std::make_unique<TQuarvoTreeView>();
        Node->TreeViewUI_AddRootClassNode(View->TreeViewHandler());
        if (!Database->QuarvoOpen()) throw std::runtime_error("the database did not open");
        Node->TreeViewUI_ExpandNode(false);
        Database->OBJECTTYPE_Register(QStringLiteral("DEMO"));
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("DEMO"));
        Database->PRJMAN_Prepare();
        // The candidates for the bare DELETEs and for Rows, which select by PRJ_ID in each of
        // them. Names the file has no table for are dropped below, as a statement on a missing
        // table would fail.
        Tables = {QStringLiteral("QUARVO_LOCPRMGR"),    QStringLiteral("QUARVO_LOC_DEMOLOC"),
                  QStringLiteral("QUARVO_LOC_DEMOLAY"), QStringLiteral("QUARVO_DEF_DEMOLOC"),
                  QStringLiteral("QUARVO_SYS_PRJDEFS"), QStringLiteral("QUARVO_LOC_FILREG"),
                  QStringLiteral("QUARVO_LOC_PRBREG"),  QStringLiteral("QUARVO_LOC_LOCREG")};
        // Runs over a copy of the list, because removeAll changes Tables inside the loop.
        for (const QString& table : QStringList(Tables))
            if (!Link().TableInDBExists(table)) Tables.removeAll(table);
    }
    TYDOBASDatabase& Link() { return *Database->YDODatabase(); }

    // The project of N locations, each with its general-data row and its layers.
    void Fill(int Locations, bool WithNode)
    {
        // DeleteProject needs a project node, so CreateProject makes the node along with the row.
        // The bare reference gets the row alone: its plain DELETEs would leave a node behind in
        // the tree.
        if (WithNode) {
            QString error;
            if (!Node->CreateProject(BenchProject, QStringLiteral("Bench"), QStringLiteral("Bench"),
                                     QString(), QString(), QString(), QString(), QString(), QString(),
                                     QString(), QString(), error))
                throw std::runtime_error(error.toStdString());
        } else {
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOCPRMGR (PRJ_ID, PRJ_NAME, PRJ_USER, PRJ_TYPE) "
                               "VALUES (:P, 'Bench', 'Bench', 'P')"),
                {{QStringLiteral("P"), BenchProject}});
        }
        // A recursive query that counts from 1 to Locations. Put before an INSERT it makes all the
        // rows in one statement, so 1,000 locations do not cost 1,000 calls.
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(Locations);
        const QVariantMap project{{QStringLiteral("P"), BenchProject}};
        // INVID joins the project ID, the location number in four digits and a fixed end: location
        // 7 gives BENCH1, 0007 and DEM000, so BENCH10007DEM000. Four digits are enough for the
        // largest run of 9,998.
        Link().ExecuteSQL(
            numbers +
                QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                               "SELECT :P, i, 'DEMO', 'L' || i, :P || substr('000' || i, -4) || "
                               "'DEM000' FROM n"),
            project);
        Link().ExecuteSQL(
            numbers + QStringLiteral("INSERT INTO QUARVO_LOC_DEMOLOC (PRJ_ID, LOCID, RECID, LONGNAME) "
                                     "SELECT :P, i, 1, 'L' || i FROM n"),
            project);
        // Joining n and r without a condition pairs each location with each layer number: 1,000
        // locations give 10,000 rows, 9,998 give 99,980.
        Link().ExecuteSQL(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                           "r(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM r WHERE j < %2) "
                           "INSERT INTO QUARVO_LOC_DEMOLAY (PRJ_ID, LOCID, RECID, LONGNAME) "
                           "SELECT :P, i, j, 'Layer' FROM n, r")
                .arg(Locations)
                .arg(BenchLayers),
            project);
    }
    // The reference's own connection to the file, opened once.
    QSqlDatabase Bare()
    {
        // Qt keeps connections by name, so later calls get the one the first call opened.
        const QString name = QStringLiteral("bare-delete");
        if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(File);
        if (!db.open()) throw std::runtime_error("the reference connection did not open");
        return db;
    }
    // Adds up the project's rows over Tables. Both benchmarks expect 0 after a deletion.
    int Rows()
    {
        int rows = 0;
        for (const QString& table : Tables)
            rows += Link()
                        .YDO_FDC_ExecuteScalar(
                            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P").arg(table),
                            {{QStringLiteral("P"), BenchProject}})
                        .toInt();
        return rows;
    }

    ~TDeleteBench()
    {
        // The connection object used for close() is a temporary and ends with its statement, so no
        // copy is left when removeDatabase runs; Qt warns of a connection still in use otherwise.
        if (QSqlDatabase::contains(QStringLiteral("bare-delete")))
            QSqlDatabase::database(QStringLiteral("bare-delete")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("bare-delete"));
        // The tree's items first: they point to the nodes.
        View->TreeViewHandler()->Clear();
        // The node and the view were made after the installation was set up, so they go before the
        // application object's data and the registered services.
        Node.reset();
        View.reset();
        FreeQuarvoApplication();
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoConfig();
        // Structures is destroyed after this body, so the global pointer is cleared while the
        // object still exists.
        SetQuarvoSystemStructures(nullptr);
    }
    // Declared first and therefore destroyed last: the folder is removed once the other members
    // are gone.
    QTemporaryDir Folder;
    QString File;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    TYClass_Database* Database = nullptr;
    std::unique_ptr<TQuarvoTreeView> View;
    QuarvoPtr<TYOMDB_Database> Node;
    QStringList Tables;
};

// Shared by both benchmarks and freed by main, not at program end.
std::unique_ptr<TDeleteBench> GBench;

TDeleteBench& Bench()
{
    // Made on the first call, so the whole set-up runs ahead of the first benchmark's loop and is
    // not timed.
    if (!GBench) GBench = std::make_unique<TDeleteBench>();
    return *GBench;
}

void BM_DeleteProject(benchmark::State& State)
{
    TDeleteBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations, true);
        TYOMDB_Project* project = b.Node->SearchProjektKnoten(BenchProject);
        if (!project) State.SkipWithError("no project node");
        State.ResumeTiming();
        b.Node->DeleteProject(*project);
        State.PauseTiming();
        // The deletion has to have emptied the tables and removed the node from the tree.
        // Otherwise the run is marked as failed and a partial deletion does not pass for a fast
        // one.
        if (b.Rows() != 0 || b.Node->SearchProjektKnoten(BenchProject)) State.SkipWithError("rows stayed");
        State.ResumeTiming();
    }
    // Per location one register row, one general-data row and 10 layers, plus the project's own
    // row: 1,000 * 12 + 1 = 12,001, and 9,998 * 12 + 1 = 119,977.
    State.counters["rows"] = double(locations) * (2 + BenchLayers) + 1;
}

void BM_DeleteProject_Bare(benchmark::State& State)
{
    TDeleteBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations, false);
        // Fetched while the timing is paused, so opening the connection in the first round is not
        // measured.
        QSqlDatabase db = b.Bare();
        State.ResumeTiming();
        // Without the transaction SQLite would commit after each DELETE, and the reference would
        // no longer compare with one unit of work.
        db.transaction();
        for (const QString& table : b.Tables) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = :P").arg(table));
            q.bindValue(QStringLiteral(":P"), BenchProject);
            q.exec();
        }
        db.commit();
        State.PauseTiming();
        if (b.Rows() != 0) State.SkipWithError("rows stayed");
        State.ResumeTiming();
    }
    State.counters["rows"] = double(locations) * (2 + BenchLayers) + 1;
}

}  // namespace

// A fixed count of three. The library would otherwise choose the count from the timed part, while
// each round also pays for an untimed Fill.
BENCHMARK(BM_DeleteProject)->Arg(1000)->Arg(9998)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteProject_Bare)->Arg(1000)->Arg(9998)->Unit(benchmark::kMillisecond)->Iterations(3);

// The application object first, and everything freed before it goes.
int main(int argc, char** argv)
{
    // Has to be set before the application object is made, as Qt reads it there. A platform the
    // caller has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The class keyword makes the name mean the type even where a function or variable of the same
    // name is in scope.
    class QuarvoApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    // As a global it would otherwise be destroyed after app, while its tree view is a widget and
    // needs the application object.
    GBench.reset();
    return rc;
}
