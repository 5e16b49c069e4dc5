// A database branch for the tests of the node kinds below a database: a
// temporary installation whose CONFIG folder holds one ".CON" file per
// database (each an empty SQLite database), the databases node over them in
// a recording tree that expands like the object manager, and a project.
#pragma once

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"

namespace MainTest {

// Builds a database branch of the object manager on real files and takes it down again. A test
// first writes its databases with WriteCon, then calls Build, which expands the tree down to the
// databases node, and may then create projects in a database. The structures, the application and
// the loaded flag are shared with the code under test outside the fixture, so SetUp and Build set
// them and TearDown takes them back.
class DatabaseBranch : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoMainClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        texts.Set(2008, QStringLiteral("Please enter the author of the project."));
        CreateQuarvoApplication();
    }
    void TearDown() override
    {
        // The tree goes first, while the application and the structures its nodes may use still
        // exist. The pointer to the structures is cleared before the member that owns them is
        // destroyed.
        Root.reset();
        FreeQuarvoApplication();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
    }
    // The name "Demo" gives the database file Demo.db and the settings file CONFIG/Demo.CON that
    // points to it.
    void WriteCon(const QString& Name, TYDO_DataBaseType Type = FDC_DataBase)
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(
            CreateEmptyQuarvoDatabase(Installation.Q(Name + QStringLiteral(".db"))));
        settings->SetDatabaseType(Type);
        settings->SaveQuarvoClassToFile(
            Installation.Q(QStringLiteral("CONFIG/") + Name + QStringLiteral(".CON")));
    }
    TYOMDB_Databases* Build()
    {
        SetQuarvoSystemDataLoaded(true);
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Root->TreeViewUI_ExpandNode(false);
        // The databases node is a child that exists only after the root has been expanded.
        auto* node = Root->At<TYOMDB_Databases>(0);
        node->TreeViewUI_ExpandNode(false);
        return node;
    }
    TYOMDB_Project* CreateProject(TYOMDB_Database& Db, const QString& ID)
    {
        QString error;
        EXPECT_TRUE(Db.CreateProject(ID, QStringLiteral("Site ") + ID, QStringLiteral("Ann"), QString(),
                                     QString(), QString(), QString(), QString(), QString(), QString(),
                                     QString(), error))
            << error.toStdString();
        // Also reached when creating failed, since EXPECT_TRUE does not end the test; the search
        // then runs for a project that was not created.
        return Db.SearchProjektKnoten(ID);
    }

    UsersTest::ScopedInstallation Installation;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    ExpandingTreeHandler Tree;
    QuarvoPtr<TYOM_Quarvo> Root;
};

}  // namespace MainTest
