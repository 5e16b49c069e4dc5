// Expanding "All objects" of one SQLite project with 1,000 and 9,999
// locations (the most one project numbers: four digits) into a shown
// object-manager tree (the query run, one object node each, the tree items
// with caption, details and image), against a bare QSqlQuery read of the
// same register rows filling a shown QTreeWidget with as many captions; and
// deleting the same expanded objects one by one (DeleteAllObjects) against
// one SQL DELETE of the same rows. One run per size; the ratios, and the time
// per object of the deletion, which must not grow with the count.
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
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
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

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <stdexcept>

namespace {

// The database's one object type; nothing else of the object types is asked.
class TBenchObjectTypes final : public IQuarvoObjectTypeServices {
public:
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("DEMO"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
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

double Ms(const QElapsedTimer& Timer)
{
    return Timer.nsecsElapsed() / 1e6;
}

void Insert(TYDOBASDatabase& Link, const QString& PrjID, int Count)
{
    Link.ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                       "SELECT :P, i, 'DEMO', 'Bench ' || i, :P || substr('000' || i, -4) || 'DEM000' FROM n")
            .arg(Count),
        {{QStringLiteral("P"), PrjID}});
}

struct TBenchDatabase {
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYOMDB_Database> Node;
    TYOMDB_Project* Project = nullptr;
    QString File;
};

TBenchDatabase MakeDatabase(TQuarvoTreeView& View, const QString& Folder, int Size)
{
    TBenchDatabase b;
    b.File = Folder + QStringLiteral("/bench%1.db").arg(Size);
    const QString connection = CreateEmptyQuarvoDatabase(b.File);
    TYClass_Databases* list = QuarvoDatabases();
    b.Database = list->DatabaseAt(
        list->AddDatabase(FDC_DataBase, QStringLiteral("Bench%1").arg(Size), false, QString()));
    b.Database->Settings()->SetConnectionString(connection);
    b.Node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
    b.Node->FDatabase = b.Database;
    b.Node->TreeViewUI_AddRootClassNode(View.TreeViewHandler());
    b.Node->TreeViewUI_ExpandNode(false);
    if (!b.Node->CreateProject(QStringLiteral("Bench"), QStringLiteral("Bench")))
        throw std::runtime_error("the project could not be made");
    b.Project = b.Node->ProjectNodes().value(0);
    return b;
}

TYOMDB_ObjectQuery* AllObjects(TBenchDatabase& B)
{
    B.Project->Refresh(true, false);
    TYOMDB_Objects* folder = B.Project->GetLocationsNode();
    folder->TreeViewUI_ExpandNode(false);
    return folder->GetDescLocQuery(QString());
}

// The bare program: the rows by QSqlQuery, one item each.
double ReferenceMs(const QString& File, const QString& PrjID, QTreeWidget& Tree, int& Rows)
{
    QElapsedTimer t;
    t.start();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-reference"));
        db.setDatabaseName(File);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "SELECT PRJ_ID, LOCID, LONGNAME FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = :P ORDER BY LONGNAME"));
        q.bindValue(QStringLiteral(":P"), PrjID);
        q.exec();
        Tree.clear();
        auto* parent = new QTreeWidgetItem(&Tree, QStringList{QStringLiteral("All objects")});
        Rows = 0;
        while (q.next()) {
            new QTreeWidgetItem(parent, QStringList{q.value(2).toString()});
            ++Rows;
        }
        parent->setExpanded(true);
        QCoreApplication::processEvents();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-reference"));
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
        QTemporaryDir folder;
        TQuarvoTreeView view;
        view.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        view.resize(400, 800);
        view.show();
        QTreeWidget reference;
        reference.resize(400, 800);
        reference.show();
        std::printf("Expanding \"All objects\" into a shown tree, one run each:\n");
        std::printf("  %8s %14s %14s %8s\n", "objects", "object tree", "QSqlQuery+tree", "ratio");
        for (int size : {1000, 9999}) {
            TBenchDatabase b = MakeDatabase(view, folder.path(), size);
            Insert(*b.Database->YDODatabase(), b.Project->PrjID(), size);
            TYOMDB_ObjectQuery* all = AllObjects(b);
            QElapsedTimer t;
            t.start();
            view.expandItem(static_cast<QTreeWidgetItem*>(all->TreeViewUI_TreeNode()));
            QCoreApplication::processEvents();
            const double tree = Ms(t);
            int rows = 0;
            const double bare = ReferenceMs(b.File, b.Project->PrjID(), reference, rows);
            std::printf("  %8d %11.1f ms %11.1f ms %7.1fx%s\n", all->Count(), tree, bare, tree / bare,
                        rows == all->Count() ? "" : "  (counts differ)");
            {
                t.restart();
                const qint32 kept = all->DeleteAllObjects();
                const double deleting = Ms(t);
                Insert(*b.Database->YDODatabase(), b.Project->PrjID(), size);
                t.restart();
                b.Database->YDODatabase()->ExecuteSQL(
                    QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = :P"),
                    {{QStringLiteral("P"), b.Project->PrjID()}});
                const double once = Ms(t);
                std::printf(
                    "           DeleteAllObjects %.1f ms (%.3f ms per object, %d kept) against one DELETE "
                    "%.1f ms: %.0fx\n",
                    deleting, deleting / size, kept, once, deleting / once);
            }
            view.TreeViewHandler()->Clear();
            b.Node.reset();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 1;
    }
    FreeQuarvoApplication();
    UninstallQuarvoObjectGroups();
    UnregisterQuarvoQueryDatabaseServices();
    UnregisterQuarvoObjectDatabaseServices();
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(nullptr);
    SetQuarvoSystemStructures(nullptr);
    FreeGlobalImageLists();
    return status;
}
