// What the map view's tests share: a SQLite database "Geo" made by the
// program in a temporary installation, with one project whose locations
// the test places (register coordinates and EPSG code), the object-manager
// tree over it in a real tree view, a method handler, the tile server of
// the base map on the loopback interface (never the network) and the map
// view window opened on a node as the method framework opens it.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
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
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/users/UsersTestSupport.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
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
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOM_ObjectGroups.h"
#include "ui/maps/TMethWebMap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace WebMapTest {

// One object type "DEMO" over its general data "DEMOLOC".
class DemoObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // Ignores the database it is given: each database of the test gets the one type DEMO.
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return LocationTypeDefinitions({QStringLiteral("DEMO")});
    }
};

// A tile of 256 x 256 pixels in one colour, the loopback tile server's answer.
inline QByteArray TilePng(QColor Colour)
{
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, which holds the finished PNG once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// SetUp builds the program from the bottom up: classes, system structures, texts, tile server,
// database, tree, project, method handler. Each step uses what earlier ones made, and much of it
// is global state that TearDown has to take back. A derived fixture calls this SetUp first and
// checks HasFatalFailure before using Db(), Project or PrjID, because a failed ASSERT leaves the
// rest unset.
class WebMapFixture : public DatabaseTest::DatabaseTestBase {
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
        AddQuarvoGisClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, [] {
            // What the map's stored settings and cross-section layers hold.
            EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
            EnsureQuarvoTableClass<TYClass_SectionPoint>();
            EnsureQuarvoTableClass<TYClass_SectionPoints>();
        });
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        InstallQuarvoObjectGroups();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // The global setting gets a plain pointer while Structures keeps the object. TearDown sets
        // it back to null while the object is still alive.
        SetQuarvoSystemStructures(Structures.get());
        // Sets the captions and messages by number, so that tests can compare them with known
        // wording. A test that needs a further text sets it itself after SetUp.
        for (auto [id, text] :
             {std::pair{2424, "Databases"}, std::pair{2330, "Objects"}, std::pair{2316, "All objects"},
              std::pair{2314, "Data management"}, std::pair{6210, "Measurement data"},
              std::pair{3035, "Web portal"}, std::pair{4836, "Label"},
              std::pair{11130, "Copy section to clipboard"}, std::pair{8570, "OpenStreetMaps Tiles"},
              std::pair{22995, "%d location(s) without coordinates or coordinate system are not shown."},
              std::pair{22996, "%d location(s) of a coordinate system that is not known are not shown."},
              std::pair{2008, "Please enter the author of the project."}})
            texts.Set(quint16(id), QString::fromLatin1(text));
        // A temporary folder for each test, so no tile kept by another test can stand in for a
        // request.
        ASSERT_TRUE(TileCache.isValid());
        SetGisTileCacheFolder(TileCache.path());
        // The base map's tiles come from the test's own server only.
        Tiles = std::make_unique<HTTPTest::LoopbackHTTPServer>([](const HTTPTest::Request&,
                                                                  QTcpSocket& Socket) {
            // Answers any path with the same plain tile, whatever zoom, column and row are asked
            // for.
            HTTPTest::Respond(Socket, 200, "OK", TilePng(QColor(200, 230, 200)), {"Content-Type: image/png"});
        });
        // The address comes from the running server, so this follows its creation.
        SetGisOSMTileServer(Tiles->URL(QStringLiteral("/{z}/{x}/{y}.png")));
        CreateQuarvoApplication();
        // Two ways to a prepared, closed database: tables made on a server, or a new SQLite file
        // in the temporary installation. Both leave the connection string in Connection, and the
        // steps below are the same. A suite for the servers must set the flag before this SetUp
        // runs.
        if (OnSystemUnderTest) {
            // The server keeps its tables between tests: they go before and after.
            Connection = DatabaseTest::SystemUnderTest().ConnectionString;
            // An empty connection stops here, before a table is dropped. TearDown makes the same
            // check.
            ASSERT_FALSE(Connection.isEmpty()) << "no database of the system under test";
            DropServerTables();
            QuarvoPtr<TYClass_Database> db = ServerDatabase();
            db->STRUCTURE_PrepareDatabase();
            // Closed again because this object only prepares the tables; the tree opens a
            // connection of its own below.
            db->YDODatabase()->YDO_CloseDataBase();
        } else {
            Connection = CreateEmptyQuarvoDatabase(Installation.Q(QStringLiteral("geo.db")));
        }
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        // The settings carry no name: the file's name "Geo" is the one under which the database is
        // found in the tree, so the file must exist before the tree is expanded.
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        SetQuarvoSystemDataLoaded(true);
        // Passes each expansion on to the node behind the item, which may refuse it through Allow;
        // items without a node are left alone. Set before the root is added, so that the
        // expansions below already go through it.
        View.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(View.TreeViewHandler());
        // The tree is filled level by level: a node has to be expanded before its children can be
        // looked up. This holds for the root, the databases and the database in turn.
        Root->TreeViewUI_ExpandNode(false);
        Databases = Root->At<TYOMDB_Databases>(0);
        Databases->TreeViewUI_ExpandNode(false);
        DatabaseNode = Databases->FindDatabaseByName(QStringLiteral("Geo"));
        ASSERT_NE(DatabaseNode, nullptr);
        DatabaseNode->TreeViewUI_ExpandNode(false);
        // Nothing above opens the connection explicitly: expanding the database node has to have
        // done it, and Link() relies on it from here on.
        ASSERT_TRUE(DatabaseNode->ConnectionIsOpen());
        // The general data table of the type DEMO is made by hand. Its name goes through the
        // schema prefix so that the statement suits SQLite and the servers alike, and OwnTables
        // lists it so that it is dropped on a server.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                         "RECID INTEGER, LONGNAME VARCHAR(40))")
                              .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))));
        QString error;
        ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("GEO001"), QStringLiteral("Site"),
                                                QStringLiteral("Tester"), QString(), QString(), QString(),
                                                QString(), QString(), QString(), QString(), QString(), error))
            << error.toStdString();
        Project = DatabaseNode->SearchProjektKnoten(QStringLiteral("GEO001"));
        ASSERT_NE(Project, nullptr);
        // Taken from the node, so the tests use the ID the tree really holds.
        PrjID = Project->PrjID();
        Handler = std::make_unique<TQuarvoMethodHandler>();
        Handler->RegisterMethodClasses();
        Handler->YOMDB_Databases = Databases;
        RegisterQuarvoMapMethods();
        // Starts each test with labels on, whatever setting an earlier one has left.
        RegWriteBool(TMethWebMap::LabelsKey, TMethWebMap::LabelsSection, TMethWebMap::LabelsIdent, true);
    }
    // Runs after a failed SetUp too, so the members may still be null or empty here. Windows go
    // before the nodes they show, the nodes before the application, and the global settings are
    // taken back last.
    void TearDown() override
    {
        // Finalised while tree, database and handler still exist, and before clear() destroys the
        // windows.
        for (auto& window : Windows)
            window->Finalize();
        Windows.clear();
        UnregisterQuarvoMapMethods();
        Handler.reset();
        // The items refer to the nodes, so the view is emptied before Root frees them.
        View.TreeViewHandler()->Clear();
        // From here on Databases, DatabaseNode and Project point to nothing valid, and Db() and
        // Link() must not be called.
        Root.reset();
        FreeQuarvoSystemQueries();
        // Works through a connection of its own, since the tree's database is gone by now.
        if (OnSystemUnderTest && !Connection.isEmpty()) DropServerTables();
        FreeQuarvoApplication();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        QuarvoUIBridge().ClearEvents();
        // The tile address and the cache folder are global; they are cleared before the server
        // they point to is stopped.
        SetGisOSMTileServer(QString());
        SetGisTileCacheFolder(QString());
        Tiles.reset();
    }
    // A database object of its own on the server's connection, opened (not in the tree).
    QuarvoPtr<TYClass_Database> ServerDatabase()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        // Creates the link that YDODatabase() returns, so it comes before the connection is
        // opened. The caller closes it.
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        return db;
    }
    // The tables (logical names) a test makes besides the system tables.
    virtual QStringList OwnTables() const { return {QStringLiteral("LOC_DEMOLOC")}; }
    // Collects the tests' own tables and the system tables under their prefixed names and drops
    // those that exist, so it works on an empty server as well as after a test that broke off. A
    // derived fixture adds its tables by overriding OwnTables.
    void DropServerTables()
    {
        QuarvoPtr<TYClass_Database> db = ServerDatabase();
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const QString& name : OwnTables())
            names << link.YDO_GetSchemaPrefixTabName(name);
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
        link.YDO_CloseDataBase();
    }
    // Valid from the moment SetUp has found DatabaseNode until TearDown frees the tree.
    TYClass_Database& Db() { return *DatabaseNode->FDatabase; }
    TYDOBASDatabase& Link() { return *Db().YDODatabase(); }
    // A location of the project with its register name, coordinates and
    // system.
    qint32 NewLocation(const QString& Name, double X, double Y, int EPSG)
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        // The object is first created by the program's own call, which gives the ID; the UPDATE
        // then fills in the register row it made. Name and numbers are bound as parameters, so a
        // quote in the name does no harm.
        const qint32 id = access->OBJECT_NewToProject(Db(), QStringLiteral("DEMO"), PrjID);
        Link().ExecuteSQL(
            QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET LONGNAME = :N, XCOORD = :X, YCOORD = :Y, "
                           "EPSG = :E WHERE PRJ_ID = :P AND LOCID = :L"),
            {{QStringLiteral("N"), Name},
             {QStringLiteral("X"), X},
             {QStringLiteral("Y"), Y},
             {QStringLiteral("E"), EPSG},
             {QStringLiteral("P"), PrjID},
             {QStringLiteral("L"), id}});
        return id;
    }
    QString InvIDOf(qint32 LocID)
    {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        Db().OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *rows,
                                 ReadTableContentOption(rtcoo_ExpandStructure), LocID, PrjID);
        // A location that isn't in the register gives an empty string instead of reading row 0 of
        // an empty table.
        return rows->RecordCount() > 0
                   ? rows->GetRecordFieldData(0, rows->FindFieldIndex(QStringLiteral("INVID")))
                   : QString();
    }
    // Expands the folder first, since its queries are made as its children. The empty description
    // asks for the query over all objects, not for that of one type.
    TYOMDB_ObjectQuery* AllObjects()
    {
        TYOMDB_Objects* folder = Project->GetLocationsNode();
        folder->TreeViewUI_ExpandNode(false);
        return folder->GetDescLocQuery(QString());
    }
    // Builds on AllObjects and expands that query too, because the location nodes lie one level
    // further down.
    TYOMDB_Object* ObjectNode(qint32 LocID)
    {
        TYOMDB_ObjectQuery* all = AllObjects();
        all->TreeViewUI_ExpandNode(false);
        return all->GetLocationNode(PrjID, LocID);
    }
    // The window made, initialised, sized and shown as the framework does,
    // then its node check on the node.
    TMethWebMap* Open(TYOM_Elementar* Node, bool* Accepted = nullptr)
    {
        auto window = std::make_unique<TMethWebMap>();
        // Identity and databases are given before Initialize, as the framework does.
        window->MIdent = CWT_WebMap;
        window->YOMDB_Databases = Databases;
        window->Initialize();
        window->resize(800, 600);
        window->show();
        // Lets the size and the showing take effect before the node check, which then finds a
        // window of 800 x 600.
        QCoreApplication::processEvents();
        window->SetYOMClass(Node);
        const bool accepted = window->PrepareNode();
        // The result is optional: without the pointer a refused node goes unreported.
        if (Accepted) *Accepted = accepted;
        QCoreApplication::processEvents();
        // Kept even when the node was refused, so that TearDown finalises it. The returned pointer
        // is good until Close or TearDown.
        Windows.push_back(std::move(window));
        return Windows.back().get();
    }
    // Finalises the window before erase destroys it and returns at once, since erase invalidates
    // the iterator. A pointer that isn't in the list changes nothing.
    void Close(TMethWebMap* Window)
    {
        for (auto it = Windows.begin(); it != Windows.end(); ++it)
            if (it->get() == Window) {
                (*it)->Finalize();
                Windows.erase(it);
                return;
            }
    }

    // Set by the suites that run once more on the servers of the test set-up.
    bool OnSystemUnderTest = false;
    QString Connection;
    UsersTest::ScopedInstallation Installation;
    DemoObjectTypes Types;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QTemporaryDir TileCache;
    std::unique_ptr<HTTPTest::LoopbackHTTPServer> Tiles;
    // Declared before Root and so destroyed after it, should TearDown not have emptied both.
    TQuarvoTreeView View;
    QuarvoPtr<TYOM_Quarvo> Root;
    // These three point into the tree under Root and own nothing.
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* DatabaseNode = nullptr;
    TYOMDB_Project* Project = nullptr;
    QString PrjID;
    std::unique_ptr<TQuarvoMethodHandler> Handler;
    std::vector<std::unique_ptr<TMethWebMap>> Windows;
};

}  // namespace WebMapTest
