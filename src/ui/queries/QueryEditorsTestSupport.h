// The fixture of the query editors' tests: a database "Geo" in a temporary
// installation (SQLite, or the server of the test set-up), one project with
// locations of the object type "DEMO" in its register (LONGNAME, XCOORD),
// the object-manager tree over a real tree view, and the project's stored
// queries.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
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
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace QueryEditorsTest {

// The object type "DEMO" over its general data "DEMOLOC" (LONGNAME).
class DemoObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // Each call builds new definitions and hands their ownership to the caller; the database
    // argument plays no part.
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return LocationTypeDefinitions({QStringLiteral("DEMO")}, true);
    }
};

// The soil dictionary "SOIL" (codes G gravel, S sand) the coded fields of
// the tests use, loaded through the database's dictionary service.
class SoilDictionary : public DatabaseTest::FakeDictionaryServices {
public:
    SoilDictionary()
    {
        Soil->Description()->SetDescriptor(QStringLiteral("SOIL"));
        for (const auto& [code, text] : {std::pair{"G", "Gravel"}, std::pair{"S", "Sand"}}) {
            auto* c = Soil->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            c->SetDefaultLong(QString::fromLatin1(text));
        }
        // Called after both codes are in the collection, so that the refresh covers them.
        Soil->REFRESH_CodesRuntimes();
    }
    // Initialised before the constructor body runs, although it is declared below it, so the body
    // can fill it.
    QuarvoPtr<TYClass_Dictionary> Soil = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    // Hands out a bare pointer while Soil stays the owner: the service has to outlive whoever uses
    // the dictionary. The descriptor is compared with regard to case, and an unknown one gives
    // null.
    TY_Quarvo* DICTIONARY_LoadDictionary(TYClass_Database&, const QString& Descriptor, quint32) override
    {
        return Descriptor == QLatin1String("SOIL") ? Soil.get() : nullptr;
    }
};

// Holds everything one test needs, from the class registrations to an open project. A suite for
// the servers must set OnSystemUnderTest before Site::SetUp runs, because that is where the
// connection is chosen. A derived SetUp has to check IsSkipped and HasFatalFailure after calling
// this one.
class Site : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoMainClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoObjectTypesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoObjectsAccessClasses();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // The global setting gets a bare pointer, so the member keeps the object alive until
        // TearDown has set it back to null.
        SetQuarvoSystemStructures(structures.get());
        CreateQuarvoApplication();
        if (OnSystemUnderTest) {
            Connection = DatabaseTest::SystemUnderTest().ConnectionString;
            // Leaves only this function. Root and the nodes stay null, and the empty Connection
            // later tells TearDown that there are no tables to drop.
            if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
            // Tables left by a run that was broken off would otherwise meet the structure created
            // next.
            DropTables();
            QuarvoPtr<TYClass_Database> db = Fresh();
            db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
            db->STRUCTURE_PrepareDatabase();
            // The preparation uses a connection of its own and closes it before the tree opens the
            // database.
            db->YDODatabase()->YDO_CloseDataBase();
        } else {
            Connection = CreateEmptyQuarvoDatabase(installation.Q(QStringLiteral("geo.db")));
        }
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        // The node "Geo" looked up below goes back to this settings file, so it must be written
        // before the databases node is expanded.
        settings->SaveQuarvoClassToFile(installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        SetQuarvoSystemDataLoaded(true);
        // Passes the expanding event of the view to the node behind the item, which can fill in
        // its children or refuse through Allow. An item without an object is left alone.
        view.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(view.TreeViewHandler());
        Root->TreeViewUI_ExpandNode(false);
        Databases = Root->At<TYOMDB_Databases>(0);
        Databases->TreeViewUI_ExpandNode(false);
        DatabaseNode = Databases->FindDatabaseByName(QStringLiteral("Geo"));
        ASSERT_NE(DatabaseNode, nullptr);
        DatabaseNode->TreeViewUI_ExpandNode(false);
        // Expanding the database node opens its connection. The statements that follow go through
        // that link, so a closed one has to end the set-up here.
        ASSERT_TRUE(DatabaseNode->ConnectionIsOpen());
        // Made by hand as the general-data table of the object type "DEMO". It must be there
        // before the first location is created.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                         "RECID INTEGER, LONGNAME VARCHAR(40))")
                              .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))));
        ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("Site"), QStringLiteral("Tester")));
        Project = DatabaseNode->ProjectNodes().value(0);
        ASSERT_NE(Project, nullptr);
        PrjID = Project->PrjID();
    }
    void TearDown() override
    {
        // The items of the view refer to nodes, so the view is emptied before Root releases them.
        view.TreeViewHandler()->Clear();
        Root.reset();
        // Done after the tree is gone, over a connection that DropTables opens itself, and before
        // the application object is freed.
        if (OnSystemUnderTest && !Connection.isEmpty()) DropTables();
        FreeQuarvoApplication();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        QuarvoUIBridge().ClearEvents();
    }
    // A database object of its own on the connection (not in the tree).
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    // A server keeps its tables between the tests: they go before and after.
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        // The table that SetUp creates by hand is not among the system tables and is named
        // separately. The names are listed whether or not the tables exist yet.
        QStringList names{link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))};
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    // Valid only once SetUp has found the database node; after TearDown the pointer behind it is
    // stale. Link rests on it in the same way.
    TYClass_Database& Db() { return *DatabaseNode->FDatabase; }
    TYDOBASDatabase& Link() { return *Db().YDODatabase(); }
    // A location through the domain objects, its name and x coordinate in the register.
    qint32 NewLocation(const QString& Name, double X = 0)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Db(), QStringLiteral("DEMO"), PrjID);
        // The new object is created without a name, so name and coordinate are written afterwards.
        // They go in as parameters, which lets a name contain quotes. Project and location ID
        // together pick the row, and a call without X stores 0, not NULL.
        Link().ExecuteSQL(
            QStringLiteral("UPDATE %1 SET LONGNAME = :N, XCOORD = :X WHERE PRJ_ID = :P AND LOCID = :L")
                .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
            {{QStringLiteral("N"), Name},
             {QStringLiteral("X"), X},
             {QStringLiteral("P"), PrjID},
             {QStringLiteral("L"), id}});
        return id;
    }
    // Null when the project is not in the cache.
    TYClass_PrjDefItems* ProjectQueries()
    {
        TYClass_DatabaseProject* project = Db().GetDatabaseProjectsCache()->FindProject(PrjID);
        return project ? ProjectQueriesOf(*project) : nullptr;
    }
    TYOMDB_Objects* ObjectsFolder()
    {
        auto* folder = Project->GetLocationsNode();
        if (folder) folder->TreeViewUI_ExpandNode(false);
        return folder;
    }
    // A stored user query of the project and its node below the objects folder.
    TYOMDB_ObjectQuery* AddStoredQuery(const QString& Name, TYClass_YQQuery* From = nullptr)
    {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        // The copy comes first, then the name and type: in the other order those of the source
        // query would replace them.
        if (From) query->AssignClass(From);
        query->SetQueryName(Name);
        query->SetQueryType(yqyqt_User);
        TYClass_PrjDefItem* item = QUERY_AddQuery(Db(), query.get(), PrjID, ProjectQueries());
        TYOMDB_Objects* folder = ObjectsFolder();
        folder->Refresh(true, false);
        for (int i = 0; i < folder->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i)))
                if (node->QPrjDefItem == item) return node;
        return nullptr;
    }
    // The stored OBJ_DATA of every definition row, for byte comparisons.
    QByteArray StoredDefinitions()
    {
        // Sorted by ID, so that two reads of unchanged rows give the same bytes and a difference
        // means a changed definition.
        return SelectBytes(QStringLiteral("SELECT OBJ_ID, OBJ_NAME, OBJ_DATA FROM %1 ORDER BY OBJ_ID")
                               .arg(Db().SQL_GetTableName(QStringLiteral("PRJDEFS"))));
    }
    // Every value of every row of the statement, joined.
    QByteArray SelectBytes(const QString& SQL)
    {
        QByteArray all;
        // Runs on the Qt connection of the link, so it sees the same session as the code under
        // test.
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(SQL)) << q.lastError().text().toStdString();
        while (q.next()) {
            // Each value is followed by "|" and each row by a line break: the row 1, A becomes
            // "1|A|" and a break. NULL and an empty text give the same bytes. A failed statement
            // is reported above and yields an empty result.
            for (int i = 0; i < q.record().count(); ++i)
                all += q.value(i).toByteArray() + '|';
            all += '\n';
        }
        return all;
    }
    static QStringList Captions(const TY_Quarvo& Node)
    {
        // Only the direct children are listed, in their order, without expanding the node.
        QStringList list;
        for (int i = 0; i < Node.Count(); ++i)
            list << Node.AtQuarvo(i)->GetUserClassName();
        return list;
    }

    // Set by the suites that run once more on every server of the test set-up.
    bool OnSystemUnderTest = false;
    QString Connection;
    UsersTest::ScopedInstallation installation;
    DemoObjectTypes types;
    QuarvoPtr<TYClass_SystemStructures> structures;
    TQuarvoTreeView view;
    QuarvoPtr<TYOM_Quarvo> Root;
    // This pointer and the two below refer to nodes owned by Root and are stale once it is reset.
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* DatabaseNode = nullptr;
    TYOMDB_Project* Project = nullptr;
    QString PrjID;
};

}  // namespace QueryEditorsTest
