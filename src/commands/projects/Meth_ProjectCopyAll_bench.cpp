// Copying every project of one SQLite database into another, as the copy-all
// window does it (TMethProjectCopyAll: the destination chosen in its list,
// OK: the checks of the two databases, each project created and opened in
// the destination, its locations copied, the database's definitions, the
// tree), beside the bare reference: PROJECT_CopyObjects called directly for
// the same projects, which the reference creates in the destination before
// its timed part. The source holds 5 projects of N locations in all, each
// with its general-data row and 10 layer rows; the destination is emptied
// by deleting its projects before each timed run, outside the timed part.
//
//   BM_ProjectCopyAll       the window's run
//   BM_ProjectCopyAll_Bare  PROJECT_CopyObjects of the same projects
#include "commands/projects/Dlg_ShowCopyDiffs.h"
#include "commands/projects/Meth_ProjectCopyAll.h"
#include "commands/projects/ProjectBenchSupport.h"
#include "commands/projects/Quarvo_CommandsProjects.h"
#include "foundation/helpers/QuarvoBenchMain.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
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
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int CopyBenchProjects = 5;
constexpr int CopyBenchLayers = 10;

QString CopyBenchProjectID(int Index)
{
    return QStringLiteral("BENCH%1").arg(Index + 1);
}

// Two databases "Src" and "Dest" of an installation in a temporary folder,
// the databases node over them in a tree, the type "DEMO" with its general
// data and layers.
struct TCopyAllBench {
    TCopyAllBench()
    {
        SetUpDemoBenchInstallation(Folder.path(), Structures);
        for (const char* name : {"Src", "Dest"}) {
            auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
            settings->SetConnectionString(CreateEmptyQuarvoDatabase(
                Folder.filePath(QString::fromLatin1(name) + QStringLiteral(".db"))));
            settings->SetDatabaseType(FDC_DataBase);
            settings->SaveQuarvoClassToFile(Folder.filePath(
                QStringLiteral("CONFIG/") + QString::fromLatin1(name) + QStringLiteral(".CON")));
        }
        SetQuarvoSystemDataLoaded(true);
        View = std::make_unique<TQuarvoTreeView>();
        // The tree expands its nodes as the object manager does.
        View->OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(View->TreeViewHandler());
        Root->TreeViewUI_ExpandNode(false);
        Databases = Root->At<TYOMDB_Databases>(0);
        if (!Databases) throw std::runtime_error("no databases node");
        Databases->TreeViewUI_ExpandNode(false);
        Source = Databases->FindDatabaseByName(QStringLiteral("Src"));
        Dest = Databases->FindDatabaseByName(QStringLiteral("Dest"));
        if (!Source || !Dest) throw std::runtime_error("the databases are not listed");
        for (TYOMDB_Database* node : {Source, Dest}) {
            node->TreeViewUI_ExpandNode(false);
            if (!node->ConnectionIsOpen()) throw std::runtime_error("a database did not open");
            node->FDatabase->OBJECTTYPE_Register(QStringLiteral("DEMO"));
            node->FDatabase->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("DEMO"));
        }
    }
    TYDOBASDatabase& Link(TYOMDB_Database& Node) { return *Node.FDatabase->YDODatabase(); }

    // Every project of the node deleted as the delete window does it.
    static void Empty(TYOMDB_Database& Node)
    {
        // The projects a copy created have no nodes yet: the database is
        // closed and opened again, which reads its projects anew.
        Node.Close();
        Node.TreeViewUI_ExpandNode(false);
        if (!Node.ConnectionIsOpen()) throw std::runtime_error("a database did not open again");
        for (TYOMDB_Project* project : Node.ProjectNodes())
            Node.DeleteProject(*project);
    }
    static void AddProject(TYOMDB_Database& Node, const QString& ID)
    {
        QString error;
        if (!Node.CreateProject(ID, QStringLiteral("Bench ") + ID, QStringLiteral("Bench"), QString(),
                                QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                error))
            throw std::runtime_error(error.toStdString());
    }
    // The source anew: the projects with Locations in all, each location
    // with its general data and its layers.
    void Fill(int Locations)
    {
        if (Filled == Locations) return;
        Empty(*Source);
        const int each = Locations / CopyBenchProjects;
        for (int p = 0; p < CopyBenchProjects; ++p) {
            const QString id = CopyBenchProjectID(p);
            AddProject(*Source, id);
            const QVariantMap project{{QStringLiteral("P"), id}};
            const QString numbers =
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                    .arg(each);
            Link(*Source).ExecuteSQL(
                numbers +
                    QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                                   "SELECT :P, i, 'DEMO', 'L' || i, :P || substr('000' || i, -4) || "
                                   "'DEM000' FROM n"),
                project);
            Link(*Source).ExecuteSQL(
                numbers + QStringLiteral("INSERT INTO QUARVO_LOC_DEMOLOC (PRJ_ID, LOCID, RECID, LONGNAME) "
                                         "SELECT :P, i, 1, 'L' || i FROM n"),
                project);
            Link(*Source).ExecuteSQL(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                    "r(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM r WHERE j < %2) "
                    "INSERT INTO QUARVO_LOC_DEMOLAY (PRJ_ID, LOCID, RECID, LONGNAME) "
                    "SELECT :P, i, j, 'Layer' FROM n, r")
                    .arg(each)
                    .arg(CopyBenchLayers),
                project);
        }
        Source->TreeViewUI_CollapseNode(false);
        Filled = Locations;
    }
    int DestinationLayers()
    {
        return Link(*Dest)
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_DEMOLAY"))
            .toInt();
    }
    // The window's run from OK, the destination chosen in its list.
    int RunWindow()
    {
        auto window = std::make_unique<TMethProjectCopyAll>();
        window->MIdent = CWT_ProjectCopyAll;
        window->YOMDB_Databases = Databases;
        window->Initialize();
        window->SetYOMClass(Source);
        if (!window->PrepareNode()) throw std::runtime_error("the window refused the source");
        for (int i = 0; i < window->DBListView->topLevelItemCount(); ++i)
            if (window->DBListView->topLevelItem(i)->text(0).contains(QStringLiteral("Dest")))
                window->DBListView->topLevelItem(i)->setSelected(true);
        // Layers only: the locations carry no measurements.
        window->CB_Measurements->setChecked(false);
        window->ButtonOKClick();
        const int projects = window->ProjectCount();
        window->Finalize();
        return projects;
    }

    ~TCopyAllBench()
    {
        View->TreeViewHandler()->Clear();
        Root.reset();
        View.reset();
        FreeQuarvoApplication();
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoConfig();
        SetQuarvoSystemDataLoaded(false);
        SetQuarvoSystemStructures(nullptr);
    }
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    std::unique_ptr<TQuarvoTreeView> View;
    QuarvoPtr<TYOM_Quarvo> Root;
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* Source = nullptr;
    TYOMDB_Database* Dest = nullptr;
    int Filled = -1;
};

// The run's closing box answered at once; its texts kept, so that a run
// that ends with another message than the count of projects fails.
class TCopyBenchDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons, int,
                          qint32, int, int, TEW_PosType) override
    {
        Shown << Text;
        return 0;
    }
    QStringList Shown;
};

// A list of identity conflicts would wait for the user: its rows are kept
// as a message of the run instead.
int RecordCopyBenchConflicts(TDlgShowCopyDiffs& Dialog);

std::unique_ptr<TCopyAllBench> GCopyBench;
TCopyBenchDialogs GCopyBenchDialogs;

int RecordCopyBenchConflicts(TDlgShowCopyDiffs& Dialog)
{
    for (int i = 0; i < Dialog.LV_Diffs->topLevelItemCount(); ++i)
        GCopyBenchDialogs.Shown << QStringLiteral("conflict %1 / %2")
                                       .arg(Dialog.LV_Diffs->topLevelItem(i)->text(0),
                                            Dialog.LV_Diffs->topLevelItem(i)->text(1));
    return 0;
}

TCopyAllBench& CopyBench()
{
    if (!GCopyBench) GCopyBench = std::make_unique<TCopyAllBench>();
    return *GCopyBench;
}

void BM_ProjectCopyAll(benchmark::State& State)
{
    TCopyAllBench& b = CopyBench();
    const int locations = int(State.range(0));
    b.Fill(locations);
    for (auto _ : State) {
        State.PauseTiming();
        TCopyAllBench::Empty(*b.Dest);
        State.ResumeTiming();
        GCopyBenchDialogs.Shown.clear();
        const int projects = b.RunWindow();
        State.PauseTiming();
        // A failed run ends the benchmark (the timing is not resumed after an error).
        static std::string shown;
        shown = GCopyBenchDialogs.Shown.join(u'\n').toStdString();
        if (GCopyBenchDialogs.Shown != QStringList{GetResStringFmt(2565, {CopyBenchProjects})}) {
            State.SkipWithError(shown.c_str());
            break;
        }
        if (projects != CopyBenchProjects || b.DestinationLayers() != locations * CopyBenchLayers) {
            State.SkipWithError("the copy is not complete");
            break;
        }
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

void BM_ProjectCopyAll_Bare(benchmark::State& State)
{
    TCopyAllBench& b = CopyBench();
    const int locations = int(State.range(0));
    b.Fill(locations);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    for (auto _ : State) {
        State.PauseTiming();
        TCopyAllBench::Empty(*b.Dest);
        for (int p = 0; p < CopyBenchProjects; ++p)
            TCopyAllBench::AddProject(*b.Dest, CopyBenchProjectID(p));
        State.ResumeTiming();
        for (int p = 0; p < CopyBenchProjects; ++p)
            access->PROJECT_CopyObjects(*b.Source->FDatabase, *b.Dest->FDatabase, CopyBenchProjectID(p),
                                        CopyBenchProjectID(p), 0);
        State.PauseTiming();
        if (b.DestinationLayers() != locations * CopyBenchLayers) {
            State.SkipWithError("the copy is not complete");
            break;
        }
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

}  // namespace

BENCHMARK(BM_ProjectCopyAll)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ProjectCopyAll_Bare)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The application object first, and everything freed before it goes.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    class QuarvoApplication app(argc, argv);
    SetQuarvoDialogs(&GCopyBenchDialogs);
    ShowCopyDiffsRunner() = RecordCopyBenchConflicts;
    const int rc = RunQuarvoBenchmarks(argc, argv);
    GCopyBench.reset();
    SetQuarvoDialogs(nullptr);
    return rc;
}
