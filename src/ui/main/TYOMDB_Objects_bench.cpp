// The object-manager tree at the size of a site, each measured pair in the
// same run against a bare Qt program doing the same visible work:
//
// - BM_ExpandAllObjects/N: expanding "All objects" of every project of a
//   SQLite database with N locations (one project numbers at most 9,999, so
//   10,000 and 50,000 spread over several projects) into a shown
//   object-manager tree, as its first expansion after the database opened;
//   BM_ExpandAllObjects_Bare/N reads the same register
//   rows by QSqlQuery into a shown QTreeWidget, one item per row.
// - BM_DeleteAllObjects/N: DeleteAllObjects of every expanded "All objects"
//   node; BM_DeleteAllObjects_Bare/N deletes the same rows from the register
//   and the object type's table by set-based DELETEs in one transaction.
//
// The databases, the expanded trees and the connections are made outside the
// timed part; a run accepts Google Benchmark's flags, e.g.
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// --benchmark_filter=Expand.
#include "core/EQuarvoError.h"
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
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int MostPerProject = 9999;

// The database's one object type "DEMO" with its general-data table
// "DEMOLOC"; nothing else of the object types is asked.
class TBenchObjectTypes final : public IQuarvoObjectTypeServices {
public:
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QStringLiteral("DEMOLOC"));
        s->Description()->SetTab_Type(1);
        s->Description()->SetIsMainTab(true);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("DEMO"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
        type->CoreTableNames()->AddString(QStringLiteral("DEMOLOC"));
        return defs;
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeUpdates(TYClass_Database&) override
    {
        return TY_Quarvo::CreateRoot<TY_Quarvo>();
    }
    void CheckObjectTypeVersions(TYClass_Database&) override {}
    bool CheckConfigCondition(const TYClass_Database&, const QString&, const QString&) override
    {
        return true;
    }
    // The other operations answer nothing: the type has no tables to check.
#define BENCH_UNUSED_SEAM(Result, Name, Params, Args)                                                        \
    Result Name QUARVO_SEAM_WITH_DATABASE Params override                                                    \
    {                                                                                                        \
        Q_UNUSED(Database);                                                                                  \
        return Result();                                                                                     \
    }
    QUARVO_OBJECTTYPE_SEAMS(BENCH_UNUSED_SEAM)
#undef BENCH_UNUSED_SEAM
};

// Count locations of the project, each with its register row and one row of
// its general data.
void Insert(TYDOBASDatabase& Link, const QString& PrjID, int Count)
{
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
            .arg(Count);
    Link.ExecuteSQL(numbers +
                        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, "
                                       "INVID) SELECT :P, i, 'DEMO', 'Bench ' || i, :P || "
                                       "substr('000' || i, -4) || 'DEM000' FROM n"),
                    {{QStringLiteral("P"), PrjID}});
    Link.ExecuteSQL(numbers + QStringLiteral("INSERT INTO QUARVO_LOC_DEMOLOC (PRJ_ID, LOCID, RECID) "
                                             "SELECT :P, i, 1 FROM n"),
                    {{QStringLiteral("P"), PrjID}});
}

// One database of Size locations in as many projects as the numbering needs.
struct TBenchSite {
    QString File;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYOMDB_Database> Node;
    std::vector<TYOMDB_ObjectQuery*> AllObjects;
    std::vector<std::pair<QString, int>> Projects;  // ID and number of locations
    TYDOBASDatabase& Link() { return *Database->YDODatabase(); }
};

struct TBenchWorld {
    QTemporaryDir Folder;
    TQuarvoTreeView View;
    QTreeWidget Bare;
    std::map<int, std::unique_ptr<TBenchSite>> Sites;
    TBenchWorld()
    {
        View.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        for (QTreeWidget* tree : {static_cast<QTreeWidget*>(&View), &Bare}) {
            tree->resize(400, 800);
            tree->show();
        }
    }
};

TBenchWorld* GWorld = nullptr;

TBenchSite& Site(int Size)
{
    std::unique_ptr<TBenchSite>& slot = GWorld->Sites[Size];
    if (slot) return *slot;
    slot = std::make_unique<TBenchSite>();
    TBenchSite& s = *slot;
    s.File = GWorld->Folder.path() + QStringLiteral("/bench%1.db").arg(Size);
    const QString connection = CreateEmptyQuarvoDatabase(s.File);
    TYClass_Databases* list = QuarvoDatabases();
    s.Database = list->DatabaseAt(
        list->AddDatabase(FDC_DataBase, QStringLiteral("Bench%1").arg(Size), false, QString()));
    s.Database->Settings()->SetConnectionString(connection);
    s.Node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
    s.Node->FDatabase = s.Database;
    s.Node->TreeViewUI_AddRootClassNode(GWorld->View.TreeViewHandler());
    s.Node->TreeViewUI_ExpandNode(false);
    s.Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_LOC_DEMOLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER)"));
    const int projects = (Size + MostPerProject - 1) / MostPerProject;
    for (int p = 0; p < projects; ++p) {
        // Numbered here: a made-up number could repeat within a second.
        QString dropped;
        if (!s.Node->CreateProject(QStringLiteral("BEN%1").arg(p + 1, 3, 10, QLatin1Char('0')),
                                   QStringLiteral("Bench %1").arg(p + 1), QStringLiteral("Bench"), QString(),
                                   QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString(), dropped))
            throw std::runtime_error("the project could not be made");
    }
    const QList<TYOMDB_Project*> nodes = s.Node->ProjectNodes();
    for (int p = 0; p < projects; ++p) {
        TYOMDB_Project* project = nodes.value(p);
        if (!project) throw std::runtime_error("a project node is missing");
        const int count = Size / projects + (p < Size % projects ? 1 : 0);
        s.Projects.emplace_back(project->PrjID(), count);
        Insert(s.Link(), project->PrjID(), count);
        project->Refresh(true, false);
        TYOMDB_Objects* folder = project->GetLocationsNode();
        folder->TreeViewUI_ExpandNode(false);
        s.AllObjects.push_back(folder->GetDescLocQuery(QString()));
    }
    return s;
}

// Every "All objects" node collapsed, without its object nodes and with its
// query to run again, as after a refresh; and the database's registry
// without the register rows read so far, as after opening the database:
// the first expansion a user sees.
void Collapse(TBenchSite& S)
{
    for (TYOMDB_ObjectQuery* all : S.AllObjects) {
        all->TreeViewUI_CollapseNode(false);
        all->Refresh(false, true);
    }
    if (TYClass_ObjectRegistry* registry = ObjectRegistryOf(*S.Database))
        for (const auto& project : S.Projects)
            registry->DeleteProject(project.first);
    QCoreApplication::processEvents();
}

int ShownObjects(const TBenchSite& S)
{
    int n = 0;
    for (const TYOMDB_ObjectQuery* all : S.AllObjects)
        n += static_cast<QTreeWidgetItem*>(all->TreeViewUI_TreeNode())->childCount();
    return n;
}

void Expand(TBenchSite& S)
{
    for (TYOMDB_ObjectQuery* all : S.AllObjects)
        GWorld->View.expandItem(static_cast<QTreeWidgetItem*>(all->TreeViewUI_TreeNode()));
    QCoreApplication::processEvents();
}

// The bytes the process holds allocated now (the allocator's count: the
// resident size would keep what was freed for reuse).
double HeldBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when missing.
double StatusKB(const char* Key)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(Key) + ':';
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
    return 0;
}

// The resident size from here on: what was freed before goes back to the
// system, the peak starts again at the resident size (Linux's clear_refs).
double StartPeakRss()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKB("VmRSS");
}

// The peak resident size above Base, in bytes per object.
double PeakRssPerObject(double Base, int Size)
{
    return (StatusKB("VmHWM") - Base) * 1024.0 / Size;
}

void BM_ExpandAllObjects(benchmark::State& State)
{
    const int size = static_cast<int>(State.range(0));
    TBenchSite& s = Site(size);
    Collapse(s);
    const double rss = StartPeakRss();
    for (auto _ : State) {
        State.PauseTiming();
        Collapse(s);
        State.ResumeTiming();
        Expand(s);
    }
    if (ShownObjects(s) != size) State.SkipWithError("the tree shows another number of objects");
    State.counters["peak_rss_per_object"] = PeakRssPerObject(rss, size);
    // What the shown objects hold: the bytes with them against without.
    const double expanded = HeldBytes();
    Collapse(s);
    State.counters["bytes_per_object"] = (expanded - HeldBytes()) / size;
    State.counters["objects"] = size;
}

// The bare program's connection to a site's file, opened once.
QSqlDatabase BareConnection(const TBenchSite& S)
{
    const QString name = QStringLiteral("bare-") + S.File;
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(S.File);
    if (!db.open()) throw std::runtime_error("the bare connection could not be opened");
    return db;
}

void BM_ExpandAllObjects_Bare(benchmark::State& State)
{
    const int size = static_cast<int>(State.range(0));
    TBenchSite& s = Site(size);
    QSqlDatabase db = BareConnection(s);
    QTreeWidget& tree = GWorld->Bare;
    tree.clear();
    QCoreApplication::processEvents();
    const double rss = StartPeakRss();
    int rows = 0;
    for (auto _ : State) {
        State.PauseTiming();
        tree.clear();
        QCoreApplication::processEvents();
        State.ResumeTiming();
        rows = 0;
        for (const auto& [prj, count] : s.Projects) {
            auto* parent = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("All objects")});
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = :P "
                               "ORDER BY LONGNAME"));
            q.bindValue(QStringLiteral(":P"), prj);
            q.exec();
            while (q.next()) {
                new QTreeWidgetItem(parent, QStringList{q.value(2).toString()});
                ++rows;
            }
            parent->setExpanded(true);
        }
        QCoreApplication::processEvents();
    }
    if (rows != size) State.SkipWithError("the bare tree shows another number of rows");
    State.counters["peak_rss_per_object"] = PeakRssPerObject(rss, size);
    const double filled = HeldBytes();
    tree.clear();
    QCoreApplication::processEvents();
    State.counters["bytes_per_object"] = (filled - HeldBytes()) / size;
    State.counters["objects"] = size;
}

void BM_DeleteAllObjects(benchmark::State& State)
{
    const int size = static_cast<int>(State.range(0));
    TBenchSite& s = Site(size);
    qint32 kept = 0;
    int left = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Collapse(s);
        s.Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
        s.Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_DEMOLOC"));
        for (const auto& [prj, count] : s.Projects)
            Insert(s.Link(), prj, count);
        Expand(s);
        if (ShownObjects(s) != size) State.SkipWithError("the tree shows another number of objects");
        State.ResumeTiming();
        kept = 0;
        for (TYOMDB_ObjectQuery* all : s.AllObjects)
            kept += all->DeleteAllObjects();
        QCoreApplication::processEvents();
        State.PauseTiming();
        left =
            ShownObjects(s) +
            s.Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt();
        State.ResumeTiming();
    }
    if (kept != 0 || left != 0) State.SkipWithError("objects were left");
    State.counters["objects"] = size;
}

void BM_DeleteAllObjects_Bare(benchmark::State& State)
{
    const int size = static_cast<int>(State.range(0));
    TBenchSite& s = Site(size);
    QSqlDatabase db = BareConnection(s);
    // The same rows as the tree shows, by project, in batches as one
    // statement may bind them.
    constexpr int Batch = 999;
    for (auto _ : State) {
        State.PauseTiming();
        Collapse(s);
        s.Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
        s.Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_DEMOLOC"));
        for (const auto& [prj, count] : s.Projects)
            Insert(s.Link(), prj, count);
        State.ResumeTiming();
        db.transaction();
        for (const auto& [prj, count] : s.Projects)
            for (int first = 1; first <= count; first += Batch) {
                const int n = std::min(Batch, count - first + 1);
                QString marks;
                for (int i = 0; i < n; ++i)
                    marks += i ? QStringLiteral(",?") : QStringLiteral("?");
                for (const char* table : {"QUARVO_LOC_DEMOLOC", "QUARVO_LOC_LOCREG"}) {
                    QSqlQuery q(db);
                    q.prepare(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = ? AND LOCID IN (%2)")
                                  .arg(QLatin1String(table), marks));
                    q.addBindValue(prj);
                    for (int i = 0; i < n; ++i)
                        q.addBindValue(first + i);
                    q.exec();
                }
            }
        db.commit();
    }
    State.counters["objects"] = size;
}

void Register()
{
    for (auto* b : {benchmark::RegisterBenchmark("BM_ExpandAllObjects", BM_ExpandAllObjects),
                    benchmark::RegisterBenchmark("BM_ExpandAllObjects_Bare", BM_ExpandAllObjects_Bare)})
        b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (auto* b : {benchmark::RegisterBenchmark("BM_DeleteAllObjects", BM_DeleteAllObjects),
                    benchmark::RegisterBenchmark("BM_DeleteAllObjects_Bare", BM_DeleteAllObjects_Bare)})
        b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The name alone is also the application object's accessor.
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
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    TBenchObjectTypes types;
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(&types);
    RegisterQuarvoObjectDatabaseServices();
    RegisterQuarvoQueryDatabaseServices();
    InstallQuarvoObjectGroups();
    CreateQuarvoApplication();
    int status = 0;
    try {
        auto world = std::make_unique<TBenchWorld>();
        GWorld = world.get();
        Register();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        world->View.TreeViewHandler()->Clear();
        world->Sites.clear();
        GWorld = nullptr;
    } catch (const EQuarvoError& e) {
        std::fprintf(stderr, "benchmark failed: error %d %s %s\n", e.GDError(), qPrintable(e.Message()),
                     qPrintable(e.Errors().join(QLatin1Char('\n'))));
        status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 1;
    }
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QLatin1String("bare-"))) QSqlDatabase::removeDatabase(name);
    FreeQuarvoApplication();
    UninstallQuarvoObjectGroups();
    UnregisterQuarvoQueryDatabaseServices();
    UnregisterQuarvoObjectDatabaseServices();
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(nullptr);
    SetQuarvoSystemStructures(nullptr);
    FreeGlobalImageLists();
    return status;
}
