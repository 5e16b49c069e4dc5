// The windows that add existing locations to a project or to a database
// numbered as a whole: which tree nodes they take, the state of OK, and a
// transfer read back from the destination.
#include "commands/database/Meth_DatabaseAddObjects.h"
#include "commands/database/Quarvo_CommandsDatabase.h"
#include "commands/projects/Meth_ProjectAddObjects.h"
#include "commands/projects/ProjectCommandsSystemsSupport.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace ProjectTest;

namespace {

// Copies existing locations between two databases through the two add windows and checks the
// outcome in the database. A test calls Open first, because it sets the Geo and Src nodes that the
// other steps work on. ProjectWith then fills projects, Queried brings a project's query node up
// to date, and that node is handed to the window found by Window. After OK, Names or Rows reads
// the destination back, so stored records are compared and not the window's own list.
class ProjectCommandsSystemsAddObjects : public ProjectCommandsSystems {
protected:
    void SetUp() override
    {
        ProjectCommandsSystems::SetUp();
        // A skip raised in the base SetUp leaves just that function. Without this check the
        // registrations below would still run for a test whose body does not.
        if (IsSkipped()) return;
        RegisterQuarvoObjectTransferClass();
        RegisterQuarvoMeasurementDatabaseServices();
        RegisterQuarvoDatabaseCommands();
        // Has to be written before a test calls Open, which looks for a database node of this name
        // and fails when there is none.
        WriteCon(QStringLiteral("Src"));
    }
    // Googletest runs this after a skipped SetUp as well, so the calls here must bear that nothing
    // was registered.
    void TearDown() override
    {
        // Null takes the place of the form class of the three idents these tests start, so the
        // registrations do not reach into the next test.
        for (TMethodIdent ident : {CWT_ProjectAddObj, CWT_ProjectAddObjF, CWT_DatabaseAddObjects})
            RegisterQuarvoMethodForm(ident, nullptr);
        ProjectCommandsSystems::TearDown();
        // Comes after the base TearDown and not before it, so the services are still registered
        // while the base takes its part down.
        UnregisterQuarvoMeasurementDatabaseServices();
    }
    // Left to the test and not done in SetUp, because the settings of Geo differ: one test opens
    // it plain, the other with UniqueLocationID=1. It returns void since the ASSERT macros leave
    // with a plain return.
    void Open(const QString& GeoSettings = QString())
    {
        Geo = OpenGeo(GeoSettings);
        ASSERT_TRUE(Geo);
        Src = static_cast<TYOMDB_Databases*>(Handler->YOMDB_Databases)
                  ->FindDatabaseByName(QStringLiteral("Src"));
        ASSERT_TRUE(Src);
        Src->TreeViewUI_ExpandNode(false);
    }
    // Returns null when the project cannot be made, which the tests check before going on. A
    // location takes two steps: the first gives its ID, the second stores under that ID the long
    // name that Names later reads.
    TYOMDB_Project* ProjectWith(TYOMDB_Database& Node, const QString& ID, const QStringList& Names)
    {
        TYOMDB_Project* project = CreateProject(Node, ID);
        if (!project) return nullptr;
        project->TreeViewUI_ExpandNode(false);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (const QString& name : Names) {
            const qint32 id = access->OBJECT_NewToProject(Db(Node), QStringLiteral("DEMO"), ID);
            access->OBJECT_ReplaceObjectGeneralData(Db(Node), ID, id, {QStringLiteral("LONGNAME=") + name});
        }
        return project;
    }
    // ProjectWith writes its locations through the objects access, past the tree. Executed is
    // therefore set back, so that Refresh runs the query again and the node holds them. Null when
    // the project has no such node.
    TYOMDB_ObjectQuery* Queried(TYOMDB_Project& Project)
    {
        TYOMDB_ObjectQuery* all = AllObjects(Project);
        if (all && all->GetObjectQuery()) all->GetObjectQuery()->Executed = false;
        if (all) all->Refresh(true, false);
        return all;
    }
    // Keeps the order of the location list, and the tests compare that order too.
    QStringList Names(TYOMDB_Database& Node, const QString& ProjectID)
    {
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        Db(Node).PROJECT_GetLocationList(ProjectID, *table);
        QStringList names;
        for (int i = 0; i < table->GetRecordCount(); ++i)
            names << table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("LONGNAME")));
        return names;
    }
    template <class TForm>
    TForm* Window(TMethodIdent Ident)
    {
        // qobject_cast gives null for a form of another class and passes a null on, so one null
        // check in the test covers both cases.
        return qobject_cast<TForm*>(Handler->Methods().FindMethodForm(Ident));
    }

    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Database* Src = nullptr;
};

}  // namespace

TEST_F(ProjectCommandsSystemsAddObjects, AProjectTakesQueriesOfOtherProjectsAndCopiesTheirObjects)
{
    Open();
    // T1 is there beforehand to show that a transfer adds to the project and replaces nothing.
    // AB0002 lies in the same database as the target, SR0001 in the other one.
    TYOMDB_Project* target = ProjectWith(*Geo, QStringLiteral("AB0001"), {"T1"});
    TYOMDB_Project* other = ProjectWith(*Geo, QStringLiteral("AB0002"), {"O1"});
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2"});
    ASSERT_TRUE(target && other && source);
    Start(CWT_ProjectAddObj, target);
    auto* window = Window<TMethProjectAddObjects>(CWT_ProjectAddObj);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" : Site AB0001")))
        << window->windowTitle().toStdString();
    EXPECT_FALSE(window->BtnOK->isEnabled()) << "an empty list starts nothing";

    // The destination project's own query is refused; another project's and
    // another database's are taken.
    TYOMDB_ObjectQuery* own = Queried(*target);
    TYOMDB_ObjectQuery* others = Queried(*other);
    TYOMDB_ObjectQuery* sources = Queried(*source);
    ASSERT_TRUE(own && others && sources);
    EXPECT_FALSE(window->CanAddToProject(own));
    EXPECT_TRUE(window->CanAddToProject(others));
    EXPECT_TRUE(window->CanAddToProject(sources));
    // AddNode must refuse by the same rule as CanAddToProject, and the empty list afterwards shows
    // that nothing of the refused node was added.
    EXPECT_FALSE(window->AddNode(own));
    EXPECT_EQ(window->LocListView->count(), 0);

    // The function hands a node to the open window.
    Start(CWT_ProjectAddObjF, sources);
    // One query node gives one entry per object, here B1 and B2.
    ASSERT_EQ(window->LocListView->count(), 2);
    EXPECT_TRUE(window->BtnOK->isEnabled());
    // Removing every object disables OK again.
    window->LocListView->selectAll();
    window->SB_Delete->click();
    EXPECT_EQ(window->LocListView->count(), 0);
    EXPECT_FALSE(window->BtnOK->isEnabled());

    ASSERT_TRUE(window->AddNode(sources));
    // click() does nothing on a disabled button, so this also needs OK to have been enabled again
    // by the second AddNode.
    window->BtnOK->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Names(*Geo, QStringLiteral("AB0001")), (QStringList{"T1", "B1", "B2"}));
    EXPECT_EQ(Names(*Src, QStringLiteral("SR0001")), (QStringList{"B1", "B2"})) << "a copy keeps the source";
}

TEST_F(ProjectCommandsSystemsAddObjects,
       ADatabaseWithoutProjectsRefusesItsOwnObjectsAndCollectsTheNewOnesUnderTheDaysQuery)
{
    // The setting makes Geo a database numbered as a whole, and the window is started on the
    // database node itself instead of a project.
    Open(QStringLiteral("UniqueLocationID=1"));
    TYOMDB_Project* source = ProjectWith(*Src, QStringLiteral("SR0001"), {"B1", "B2"});
    ASSERT_TRUE(source);
    Start(CWT_DatabaseAddObjects, Geo);
    auto* window = Window<TMethDatabaseAddObjects>(CWT_DatabaseAddObjects);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" : Geo")));
    EXPECT_FALSE(window->BtnOK->isEnabled());
    TYOMDB_ObjectQuery* sources = Queried(*source);
    ASSERT_TRUE(sources);
    EXPECT_TRUE(window->CanAddNode(sources));
    EXPECT_FALSE(window->CanAddNode(Src)) << "only object and object-query nodes";
    ASSERT_TRUE(window->AddNode(sources));
    EXPECT_TRUE(window->BtnOK->isEnabled());
    window->BtnOK->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Nothing was put into Geo before, so the two rows are the copies of B1 and B2.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG")), 2);

    // The objects now in the destination are its own: a drag of them is refused.
    TYOMDB_ObjectQuery* today = Geo->PrepareUniqueAddLocation();
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->GetUserClassName().startsWith(GetResString(1597)));
    EXPECT_FALSE(window->CanAddNode(today));
    // A second transfer of the day, in a new window, collects under the same query node.
    Handler->Methods().CloseAllQuarvoMethods();
    TYOMDB_Project* more = ProjectWith(*Src, QStringLiteral("SR0002"), {"C1"});
    ASSERT_TRUE(more);
    Start(CWT_DatabaseAddObjects, Geo);
    window = Window<TMethDatabaseAddObjects>(CWT_DatabaseAddObjects);
    ASSERT_NE(window, nullptr);
    TYOMDB_ObjectQuery* moreObjects = Queried(*more);
    ASSERT_TRUE(moreObjects);
    ASSERT_TRUE(window->AddNode(moreObjects));
    window->BtnOK->click();
    // Two rows from the first transfer and one for C1.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG")), 3);
    // Compares the nodes themselves, not their captions: a second node with the same caption would
    // fail here.
    EXPECT_EQ(Geo->PrepareUniqueAddLocation(), today);
}
