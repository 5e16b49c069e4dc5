// The everyday road on one small SQLite project made through the domain
// objects: the objects folder with its query nodes, the expansion of a query
// into object nodes, their images and methods, and the removal of the nodes
// of deleted objects.
#include "ui/main/TYOMDB_Objects.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOM_ObjectGroups.h"
#include "ui/main/YOM_ObjectNodeIndex.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTreeWidgetItem>
#include <optional>

using namespace MainTest;

namespace {

// The database's object types: "DEMO" over its general data "DEMOLOC", and
// "TAMBREL", whose objects open the graphic.
class DemoObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // Each name here gives both a type definition and, in SetUp, a general-data table of its own:
    // "DEMO" leads to QUARVO_LOC_DEMOLOC and "TAMBREL" to QUARVO_LOC_TAMBRELLOC. A further name
    // also adds a generated query node to the objects folder, which shifts the child positions and
    // caption lists that the tests below spell out.
    QStringList Types{QStringLiteral("DEMO"), QStringLiteral("TAMBREL")};
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return LocationTypeDefinitions(Types);
    }
};

// A stand-in for the quick view's favoured layouts of a query (its child 9,
// whose class this library cannot see): two string lists as the two sets.
class TYTest_FavouredQueryLayouts : public TY_Quarvo, public IQuarvoFavouredQueryLayouts {
    QUARVO_CLASS(TYTest_FavouredQueryLayouts, TY_Quarvo)
public:
    // The two sets are made as children 1 and 2 after the inherited properties. The two getters
    // below read the same numbers back by GetChild, so the numbers must change together.
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYClass_StringList>(1);
        InitQuarvoClass<TYClass_StringList>(2);
    }
    TY_Quarvo* GetQueryLayouts() const override { return GetChild(1); }
    TY_Quarvo* GetResultLayouts() const override { return GetChild(2); }
};

// A database "Geo" in a temporary installation with one project "Site" and
// the locations made through the domain objects; the tree is a real tree
// view with the databases node expanded.
class ObjectsTree : public DatabaseTest::DatabaseTestBase {
protected:
    // Prepares everything in the order of its dependencies: class registrations, then the services
    // and globals, then the database's settings file, and last the tree, which is expanded level
    // by level until the project node exists. A test starts with the database connected and its
    // one project made, but with the objects folder not yet expanded.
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
        InstallQuarvoObjectGroups();
        // The global setter receives a plain pointer, so this fixture keeps the structures alive
        // in its member and TearDown clears the global before the member is destroyed.
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        // The captions, hints and method names are compared as literal English texts, so the
        // resource numbers they come from get fixed values here. For example 2316 is the caption
        // of the all-objects node, and 3686 is the word behind the count in "3 Object(s)".
        for (auto [id, text] :
             {std::pair{2424, "Databases"}, std::pair{2330, "Objects"}, std::pair{2316, "All objects"},
              std::pair{2314, "Data management"}, std::pair{2142, "General data"},
              std::pair{6210, "Measurement data"}, std::pair{2441, "Measurement values"},
              std::pair{3686, "Object(s)"}, std::pair{2008, "Please enter the author of the project."}})
            texts.Set(id, QString::fromLatin1(text));
        CreateQuarvoApplication();
        // The databases node finds its databases from the installation's files: the settings saved
        // as CONFIG/Geo.CON make the node "Geo" that is looked up below. The file must therefore
        // be written before the databases node is expanded.
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(CreateEmptyQuarvoDatabase(installation.Q(QStringLiteral("geo.db"))));
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        SetQuarvoSystemDataLoaded(true);
        // The tests often expand a node by view.expandItem, as a user would. This handler passes
        // the view's event on to the node behind the item, which is what lets such an expansion
        // fill the node; an item without a node is ignored.
        view.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item)))
                node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        // Children are made on expansion, so each level has to be expanded before the next one can
        // be fetched: the root for the databases node, that one for "Geo", and "Geo" for the open
        // connection.
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(view.TreeViewHandler());
        Root->TreeViewUI_ExpandNode(false);
        Databases = Root->At<TYOMDB_Databases>(0);
        Databases->TreeViewUI_ExpandNode(false);
        DatabaseNode = Databases->FindDatabaseByName(QStringLiteral("Geo"));
        ASSERT_NE(DatabaseNode, nullptr);
        DatabaseNode->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(DatabaseNode->ConnectionIsOpen());
        // The link is usable only from here on. The general-data tables have to exist before a
        // test makes locations of these types through the domain objects.
        for (const QString& type : types.Types)
            Link().ExecuteSQL(
                QStringLiteral("CREATE TABLE QUARVO_LOC_%1LOC (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                               "RECID INTEGER, LONGNAME VARCHAR(40))")
                    .arg(type));
        ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("Site"), QStringLiteral("Tester")));
        Project = DatabaseNode->ProjectNodes().value(0);
        ASSERT_NE(Project, nullptr);
        // The project's ID is made up by CreateProject, so the tests take it from here and build
        // their identifiers from it instead of using a fixed text.
        PrjID = Project->PrjID();
    }
    // Undoes SetUp from the tree downwards: the view lets go of its items first, then the nodes
    // are freed, and only then the application, structures and services that the nodes may use.
    // Freeing the system queries and clearing the bridge's events keeps what one test installed
    // out of the next one.
    void TearDown() override
    {
        view.TreeViewHandler()->Clear();
        Root.reset();
        FreeQuarvoSystemQueries();
        FreeQuarvoApplication();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        QuarvoUIBridge().ClearEvents();
    }
    TYClass_Database& Db() { return *DatabaseNode->FDatabase; }
    TYDOBASDatabase& Link() { return *Db().YDODatabase(); }
    // A location of the project through the domain objects, named in its register.
    qint32 NewLocation(const QString& Name, const QString& Type = QStringLiteral("DEMO"))
    {
        // The domain object writes the register row and chooses the number. The name is then set
        // by SQL, because the object nodes take their captions from the register's LONGNAME. A
        // node expanded before this update would not show the name until its query runs again.
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Db(), Type, PrjID);
        Link().ExecuteSQL(
            QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET LONGNAME = :N WHERE PRJ_ID = :P AND LOCID = :L"),
            {{QStringLiteral("N"), Name}, {QStringLiteral("P"), PrjID}, {QStringLiteral("L"), id}});
        return id;
    }
    // Gives the stored definitions held by the cached project, the same collection the folder's
    // nodes are made from, so an item added to it before the folder opens appears there. Null when
    // the cache does not know the project.
    TYClass_PrjDefItems* GetProjectQueries()
    {
        TYClass_DatabaseProject* project = Db().GetDatabaseProjectsCache()->FindProject(PrjID);
        return project ? ProjectQueriesOf(*project) : nullptr;
    }
    // Expanding the folder makes its query nodes, so a test that wants stored or system queries
    // listed must add them before the first call. After a refresh of the project the folder has to
    // be fetched again by this method, not kept in a variable.
    TYOMDB_Objects* ObjectsFolder()
    {
        auto* folder = Project->GetLocationsNode();
        if (folder) folder->TreeViewUI_ExpandNode(false);
        return folder;
    }
    // A system query "Relations only" that replaces the all-objects query
    // of projects with the relation objects (TAMBREL).
    static TYClass_YQQuery* AddRelationsOnlyReplacement(TYClass_YQSystemQuery& Entry)
    {
        // The default query to be replaced is named by its resource number as text: "2316" is the
        // number whose text SetUp sets to "All objects". With the replace flag set, the query gets
        // no node of its own; it takes effect when CheckAllObjectsReplace runs on the folder.
        TYClass_YQQuery* replacement = Entry.YQQuery();
        replacement->SetQueryName(QStringLiteral("Relations only"));
        replacement->SetQueryType(yqyqt_SysExecute);
        replacement->SetReplaceDefaultQuarvoQuery(true);
        replacement->SetDefaultQuarvoQueryName(QStringLiteral("2316"));
        replacement->InitLocTypeQuery(QStringLiteral("TAMBREL"), QStringLiteral("QUARVO"));
        replacement->QueryConfig()->ConfigSysExecute()->SetParentNodeType(yqqn_ProjectQueries);
        return replacement;
    }
    // Reads the child nodes, not the items of the tree view. Tests that must know that both agree
    // compare the item's child count or texts as well.
    static QStringList Captions(const TY_Quarvo& Node)
    {
        QStringList list;
        for (int i = 0; i < Node.Count(); ++i)
            list << Node.AtQuarvo(i)->GetUserClassName();
        return list;
    }
    // The node's tree handle is untyped; the cast holds because the nodes of this fixture are
    // shown in a TQuarvoTreeView, whose items are QTreeWidgetItems.
    static QTreeWidgetItem* Item(const TY_Quarvo* Node)
    {
        return static_cast<QTreeWidgetItem*>(Node->TreeViewUI_TreeNode());
    }

    // Declared first and so destroyed last: the temporary folder with the database file and the
    // settings outlives the members that use it.
    UsersTest::ScopedInstallation installation;
    DemoObjectTypes types;
    QuarvoPtr<TYClass_SystemStructures> structures;
    TQuarvoTreeView view;
    QuarvoPtr<TYOM_Quarvo> Root;
    // These three point into the tree owned by Root. They are set in SetUp and must not be used
    // after Root has been reset, nor after a refresh that rebuilds the level they belong to.
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* DatabaseNode = nullptr;
    TYOMDB_Project* Project = nullptr;
    QString PrjID;
};

}  // namespace

QUARVO_CLASS_IMPL(TYTest_FavouredQueryLayouts)

TEST(MainObjectClasses, TheObjectNodeClassesAreBoundToTheirTableIDs)
{
    // This test has no fixture, so it registers the classes itself before it looks up their
    // bindings.
    RegisterQuarvoMainClasses();
    ExpectClassBindings({{1110, &TYOMDB_Objects::QClass},
                         {1112, &TYOMDB_ObjectQuery::QClass},
                         {1113, &TYOMDB_Object::QClass}});
}

// Follows one query node from its unexecuted state to its object nodes. Before the expansion it
// shows "..." as its details; the expansion runs the query, and then captions, hint, project and
// type of the nodes must all come from the rows found.
TEST_F(ObjectsTree, AProjectsAllObjectsQueryShowsOneNodePerLocationWithItsTypeAndMethods)
{
    for (const char* name : {"Well 1", "Well 2", "Well 3"})
        NewLocation(QString::fromLatin1(name));
    EXPECT_EQ(Captions(*Project), QStringList({"Objects", "Measurement points"}));
    TYOMDB_Objects* folder = ObjectsFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Captions(*folder), QStringList({"All objects", "demo location", "tambrel location"}))
        << "the generated queries: all objects first, then one per object type";
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    // The type's descriptor is "DEMO", so the lower-case argument shows that case is ignored.
    // Index 1 is the first type query, since index 0 holds all objects.
    EXPECT_EQ(folder->GetDescLocQuery(QStringLiteral("demo")), folder->At<TYOMDB_ObjectQuery>(1));
    EXPECT_EQ(all->GetImageIndex(), 222);
    EXPECT_EQ(all->GetDetails(), QStringLiteral("..."));

    // Expanding through the view, rather than calling the node, also covers the event path that
    // SetUp connected.
    view.expandItem(Item(all));
    EXPECT_EQ(Captions(*all), QStringList({"Well 1", "Well 2", "Well 3"}));
    EXPECT_EQ(Item(all)->childCount(), 3);
    EXPECT_EQ(all->GetHint(), QStringLiteral("3 Object(s)"));
    auto* first = all->At<TYOMDB_Object>(0);
    EXPECT_EQ(first->PRJ_ID(), PrjID);
    EXPECT_EQ(first->GetDetails(), QStringLiteral("demo location"));
    EXPECT_EQ(first->ObjectTypeDecriptor(), QStringLiteral("DEMO"));
    EXPECT_EQ(first->GetQueryTemplateObjectID(), first->GetQueryResultObject()->ObjectIdent());
    EXPECT_EQ(first->GetObjectQuery(), all->GetObjectQuery()) << "the object's query is its query node's";
    EXPECT_FALSE(first->GetTreeViewUI_NodeHasChildren()) << "no node queries, no documents";

    // The method list is built on this call and merely read by GetMethodNames, HasMethodInList and
    // DefaultMethod, so it has to come before them.
    first->GetMethodList();
    QStringList names;
    first->GetMethodNames(names);
    EXPECT_EQ(names.value(0), QStringLiteral("Data management"));
    EXPECT_EQ(names.count(GetResString(21572)), 1) << "one archive update";
    EXPECT_TRUE(first->HasMethodInList(CWT_TIMRO_ImportExtData));
    EXPECT_EQ(first->DefaultMethod, CWT_BASEditor);
    EXPECT_TRUE(first->HasMethodInList(CWT_DeleteLoc));
    EXPECT_TRUE(first->HasMethodInList(CWT_Func_CloseQueryNode));
}

// The quick view switches to a node's favoured layouts: a query node offers
// its query's set for the query, the found objects the set for the results,
// each only while that set holds an entry (without the class, none).
TEST_F(ObjectsTree, QueryAndObjectNodesOfferTheirQuerysFavouredLayoutsWithEntries)
{
    NewLocation(QStringLiteral("Well 1"));
    // The query creates its favoured-layouts child only if the class is registered at that time.
    // The registration must therefore come before the folder is expanded and its queries are made.
    RegisterQuarvoClass<TYTest_FavouredQueryLayouts>(YQFavouredQueryLayoutsClassID);
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    view.expandItem(Item(all));
    auto* object = all->At<TYOMDB_Object>(0);
    ASSERT_NE(object, nullptr);
    auto* favoured =
        dynamic_cast<TYTest_FavouredQueryLayouts*>(all->GetObjectQuery()->GetFavouredQueryLayouts());
    ASSERT_NE(favoured, nullptr) << "made with the query once the class is there";
    // A set without entries counts as no set, so both nodes answer null although the object with
    // its two lists exists already.
    EXPECT_EQ(all->GetFavouredLayouts(), nullptr) << "no entry yet";
    EXPECT_EQ(object->GetFavouredLayouts(), nullptr);

    auto* forQuery = static_cast<TYClass_StringList*>(favoured->GetQueryLayouts());
    auto* forResults = static_cast<TYClass_StringList*>(favoured->GetResultLayouts());
    forQuery->AddString(QStringLiteral("Log.YLO"));
    EXPECT_EQ(all->GetFavouredLayouts(), forQuery);
    EXPECT_EQ(object->GetFavouredLayouts(), nullptr) << "the query's own set is not the results'";
    forResults->AddString(QStringLiteral("Sheet.YLO"));
    EXPECT_EQ(object->GetFavouredLayouts(), forResults);
    // Emptying the list takes the offer back at once, which shows that the nodes look at the set
    // on each call. The other set stays offered, as the two are judged separately.
    forQuery->FreeAll();
    EXPECT_EQ(all->GetFavouredLayouts(), nullptr);
    EXPECT_EQ(object->GetFavouredLayouts(), forResults);
}

// What a graphic's object frame asks of a dropped object or query node.
TEST_F(ObjectsTree, ObjectAndQueryNodesTellAGraphicTheirLocationAndObjects)
{
    for (const char* name : {"Well 1", "Well 2"})
        NewLocation(QString::fromLatin1(name));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    view.expandItem(Item(all));
    auto* second = all->At<TYOMDB_Object>(1);
    ASSERT_NE(second, nullptr);
    // Calls go through the interface a graphic uses, while the expected values are read from the
    // node itself.
    IQuarvoYOMDataNode* node = second;
    EXPECT_FALSE(node->YOMDATA_IsDatabaseNode());
    EXPECT_FALSE(node->YOMDATA_IsProjectNode());
    EXPECT_NE(second->LOC_ID(), 0);
    EXPECT_EQ(node->YOMDATA_LocationID(), second->LOC_ID());
    EXPECT_TRUE(node->YOMDATA_MesPointINVID().isEmpty());
    ASSERT_NE(node->YOMDATA_ProjectParams(), nullptr);
    EXPECT_EQ(node->YOMDATA_ProjectParams()->PrjID(), PrjID);
    EXPECT_EQ(node->YOMDATA_StoredQuery(), second->GetParentSingleQuery());
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    // The flag says whether to append. The counts trace it: replacing with the second object gives
    // 1, appending the query's two objects gives 2 because one is there already, appending the
    // second again adds nothing and returns false, and replacing once more gives 1.
    ASSERT_TRUE(node->YOMDATA_AddObjectsToQueryResult(*result, false));
    ASSERT_EQ(result->Objects()->ObjectCount(), 1);
    EXPECT_EQ(result->Objects()->LocationIDAt(0), second->LOC_ID());
    // Adding an object also has to bring its project's parameters into the result, as the objects
    // refer to their project by ID.
    EXPECT_NE(result->Projects()->FindProjectParams(PrjID), nullptr);

    // The query node is no location; it adds all its objects, each once.
    IQuarvoYOMDataNode* query = all;
    EXPECT_EQ(query->YOMDATA_LocationID(), 0);
    ASSERT_TRUE(query->YOMDATA_AddObjectsToQueryResult(*result, true));
    EXPECT_EQ(result->Objects()->ObjectCount(), 2) << "the first object appended";
    EXPECT_FALSE(node->YOMDATA_AddObjectsToQueryResult(*result, true)) << "already there";
    EXPECT_EQ(result->Objects()->ObjectCount(), 2);
    ASSERT_TRUE(node->YOMDATA_AddObjectsToQueryResult(*result, false));
    EXPECT_EQ(result->Objects()->ObjectCount(), 1) << "replaced";
}

// An object's image and methods are worked out when asked for, so the changes to the measurement
// details and to the link's flags show without a refresh of the node.
TEST_F(ObjectsTree, TheImageFollowsTheMeasurementDetailsAndReadOnlyDataRenamesTheEditors)
{
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
    EXPECT_EQ(object->GetImageIndex(), 232);
    auto* details = QuarvoCast<TYClass_ObjectRegistry>(Db().ObjectRegistry())->MeasurementDetails();
    // The first ten characters of the identifier are the six of the project ID and the four digits
    // of the location number. Ending them with "BO0001" makes a measuring point of this same
    // location, and knowing one such point is enough to change the image.
    details->AddINVID(object->INV_ID().left(10) + QStringLiteral("BO0001"));
    EXPECT_EQ(object->GetImageIndex(), 229);
    details->DeleteObject(PrjID, object->LOC_ID());
    EXPECT_EQ(object->GetImageIndex(), 232);

    // The flag is set on the open link after the node was made, so the method list has to be built
    // again to follow it. The editors are then offered under the names of plain data views, and
    // the deletion is missing.
    Link().StatusFlags |= dbsf_ReadOnly;
    object->GetMethodList();
    QStringList names;
    object->GetMethodNames(names);
    EXPECT_EQ(names.mid(0, 2), QStringList({"General data", "Measurement values"}));
    EXPECT_FALSE(object->HasMethodInList(CWT_DeleteLoc));
}

TEST_F(ObjectsTree, ATambrelObjectOpensTheGraphicOnADoubleClick)
{
    NewLocation(QStringLiteral("Relation"), QStringLiteral("TAMBREL"));
    NewLocation(QStringLiteral("Well"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    // The loop recognises the object by its caption, so the test does not depend on the order of
    // the two nodes.
    for (int i = 0; i < all->Count(); ++i) {
        auto* object = all->At<TYOMDB_Object>(i);
        object->GetMethodList();
        EXPECT_EQ(object->DefaultMethod,
                  object->GetUserClassName() == QLatin1String("Relation") ? CWT_GrfMain : CWT_BASEditor)
            << object->GetUserClassName().toStdString();
    }
}

// Checks the path of a project ID from the node through the generated condition to the bound
// value. Both projects hold a location number 1, so a condition that lost or changed the project
// ID would find the wrong row.
TEST_F(ObjectsTree, AProjectIDWithAnApostropheSelectsExactlyItsObject)
{
    // A second project whose ID holds an apostrophe, with the same number.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES "
                       "('A''B123', 1, 'DEMO', 'Quoted')"));
    const qint32 id = NewLocation(QStringLiteral("Plain"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
    ASSERT_EQ(object->LOC_ID(), id);
    // Overwrites the node's own project and number to make it describe another object, then lets
    // it build a query for that one object. The node is changed by this, so its true values are
    // put back at the end of the test.
    const auto prepared = [&](const QString& Project) {
        object->PrivPRJID = Project;
        object->PrivLOCID = 1;
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        EXPECT_TRUE(object->PrepareObjectQuery(query.get()));
        query->SetQueryName(QStringLiteral("One"));
        return query;
    };
    // The condition keeps the literal with its apostrophe doubled; the run
    // binds it and reads that project's row only, which the result then
    // refuses, since a result's project IDs follow the ID rule.
    auto quoted = prepared(QStringLiteral("A'B123"));
    // The project's condition is the first AND of the first OR. It is kept as an SQL literal, so
    // the one apostrophe of A'B123 appears doubled in it.
    const TYClass_YQAnd* condition = quoted->FirstSingleQuery()->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(condition->Condition(), QStringLiteral("='A''B123'"));
    // Reaching the exception is the proof that the row was read: the error names the ID with its
    // single apostrophe, as it stands in the table. A query that found nothing would return
    // quietly and fail the test.
    try {
        QUERY_Execute(Db(), quoted.get(), nullptr, 0, nullptr, 0);
        ADD_FAILURE() << "the quoted project's row was not read";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("A'B123"))) << e.what();
    }
    auto plain = prepared(PrjID);
    QUERY_Execute(Db(), plain.get(), nullptr, 0, nullptr, 0);
    ASSERT_EQ(plain->ObjectCount(), 1);
    EXPECT_EQ(plain->ObjectAt(0)->PRJID(), PrjID);
    EXPECT_EQ(plain->ObjectAt(0)->VisName(), QStringLiteral("Plain"));
    object->PrivPRJID = PrjID;
    // Location numbers have at most four digits, so the narrowing to 16 bits loses nothing.
    object->PrivLOCID = qint16(id);
}

TEST_F(ObjectsTree, AnINVIDBelongsToTheObjectOnlyWithItsProjectNumberAndNoPoint)
{
    NewLocation(QStringLiteral("Well"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
    // Identifiers carry the number with four digits: location 1 becomes "0001", which makes
    // project ID plus number ten characters long.
    const QString number = QStringLiteral("%1").arg(object->LOC_ID(), 4, 10, QLatin1Char('0'));
    const struct {
        QString INVID;
        bool Belongs;
    } cases[] = {
        {PrjID + number + QStringLiteral("BO0000"), true},
        {PrjID + number + QStringLiteral("BO0001"), false},
        {QStringLiteral("ZZ9999") + number + QStringLiteral("BO0000"), false},
        {PrjID + QStringLiteral("99x9BO0000"), false},
    };
    // The first case is the object itself, with point 0000. The others each break one part: a
    // point other than zero, a foreign project, and a number field holding a letter, which must be
    // refused and not read as some number.
    for (const auto& c : cases)
        EXPECT_EQ(object->IsADCINVID(c.INVID), c.Belongs) << c.INVID.toStdString();
}

TEST_F(ObjectsTree, AnObjectDescribesItselfToPluginsAndOpensWithItsOnlyDocuments)
{
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_Objects* folder = ObjectsFolder();
    ASSERT_NE(folder, nullptr);
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    all->TreeViewUI_ExpandNode(false);
    auto* object = dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(0));
    ASSERT_NE(object, nullptr);

    // The node's description is wrapped in an object named after its class, so the fields sit one
    // level below the document's root.
    const QJsonObject json = QJsonDocument::fromJson(object->CollectPluginNodeInfo().toUtf8())
                                 .object()
                                 .value("TYClass_PluginNodeInfo")
                                 .toObject();
    EXPECT_EQ(json.value("NodeType").toString(), QStringLiteral("TYOMDB_Object"));
    EXPECT_EQ(json.value("INVID").toString(), object->INV_ID());
    EXPECT_TRUE(json.contains("ScreenX"));
    EXPECT_TRUE(json.contains("ScreenY"));
    EXPECT_EQ(json.value("PluginNodeInfo_DB").toObject().value("Name").toString(), QStringLiteral("Geo"));
    EXPECT_TRUE(json.value("PluginNodeInfo_DB").toObject().contains("Connection"));
    EXPECT_TRUE(json.value("PluginNodeInfo_DB").toObject().contains("Schema"));
    EXPECT_EQ(json.value("PluginNodeInfo_Project").toObject().value("ProjectID").toString(), PrjID);
    EXPECT_EQ(json.value("PluginNodeInfo_Query").toObject().value("Name").toString(),
              QStringLiteral("All objects"));
    // One line per object: project ID, comma, location number, and a CR LF also after the last
    // line. The query node gives the same text here because it found just this one object.
    EXPECT_EQ(object->GetPluginObjects(), PrjID + QStringLiteral(",1\r\n"));
    EXPECT_TRUE(object->GetPluginExecuteParams(0, 0).endsWith(QStringLiteral(" \"%1\" 1").arg(PrjID)));
    EXPECT_EQ(all->GetPluginObjects(), PrjID + QStringLiteral(",1\r\n"));

    // The document services and the archive have to be in place before the object node is
    // expanded, since the expansion asks them for the documents. The archive answers with a single
    // document in its root.
    DatabaseTest::FakeDocumentServices documents;
    documents.Results.insert(QStringLiteral("DOCUMENTS_ShowDocumentsOnNode"), true);
    FakeDocumentArchive archive;
    archive.Fill = [](FakeDocumentsOfObject& Docs) {
        Docs.RootNode->Document(Docs.Add(4, QStringLiteral("Log"), QStringLiteral("PDF")));
    };
    // The node was found to have no children before the documents existed, so it must be allowed
    // to have them for the expansion to do anything.
    object->AllowChilds = true;
    object->TreeViewUI_ExpandNode(false);
    TYOMDB_Documents* node = object->GetDocumentsNode();
    ASSERT_NE(node, nullptr);
    // One entry, made of project ID and identifier: the archive is read for this object and just
    // once during the expansion.
    EXPECT_EQ(archive.Reads, QStringList({PrjID + QLatin1Char('/') + object->INV_ID()}));
    EXPECT_TRUE(Item(object)->isExpanded());
    EXPECT_TRUE(Item(node)->isExpanded());
    // The image depends on what is known about the object's documents, so that is brought up to
    // date before the image is asked for.
    object->CheckDetailsDocuments();
    EXPECT_EQ(object->GetImageIndex(), 231) << "documents, no measurements";
}

namespace {

// Locations written straight into the register, for counts the domain
// objects would take long to make; the database's registry knows them, as
// it knows the objects it has read before.
void InsertLocations(TYClass_Database& Database, const QString& PrjID, int Count)
{
    // The recursion yields its first row without a condition, so Count must be at least 1. The
    // register must hold none of the numbers 1 to Count for this project.
    Database.YDODatabase()->ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME) "
                       "SELECT :P, i, 'DEMO', 'Bulk ' || i FROM n")
            .arg(Count),
        {{QStringLiteral("P"), PrjID}});
    auto* registry = QuarvoCast<TYClass_ObjectRegistry>(Database.ObjectRegistry());
    for (int i = 1; i <= Count; ++i) {
        // A test may delete the rows and insert again, while the registry keeps its entries.
        // Numbers it knows already are skipped, so no object is entered twice.
        if (registry->FindObjectLOCRegistryItem(PrjID, i)) continue;
        TObjectLOCRegistry record;
        record.PRJ_ID = PrjID;
        record.LOCID = i;
        record.LOCTYPE = QStringLiteral("DEMO");
        registry->AddObjectLOCRegistryItem(record);
    }
}

}  // namespace

// A thousand records are the smallest count that shows the window by itself.
TEST_F(ObjectsTree, TheProgressWindowShowsFromAThousandRecordsOrWithDetailsAndACancelKeepsTheNodesSoFar)
{
    // CancelAfter is empty for a run that is not cancelled. Progress says whether the window is
    // expected, and Nodes how many object nodes must be there afterwards.
    struct Case {
        int Records;
        bool Details;
        std::optional<int> CancelAfter;
        bool Progress;
        int Nodes;
    };
    // 999 and 1000 stand on either side of the threshold. A cancel at the tenth step leaves the
    // nine nodes finished before it. Three records are far below the threshold, so there it is the
    // details setting that brings the window up.
    const Case cases[] = {{999, false, {}, false, 999},
                          {1000, false, {}, true, 1000},
                          {1000, false, 10, true, 9},
                          {3, true, {}, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 records, details %2").arg(c.Records).arg(c.Details).toStdString());
        Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
        InsertLocations(Db(), PrjID, c.Records);
        // Each case reuses the tree: the refresh drops the folder's nodes of the case before, so
        // the query node has to be fetched anew and its query runs against the new rows.
        Project->Refresh(true, false);
        TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
        // Set on the query before the expansion, which reads it to decide on the window.
        all->GetObjectQuery()->QueryConfig()->ConfigYOM()->SetDetailsForChildsNodes(c.Details);
        RecordingActionWindow progress;
        progress.CancelAfter = c.CancelAfter;
        view.expandItem(Item(all));
        EXPECT_EQ(all->Count(), c.Nodes);
        EXPECT_EQ(Item(all)->childCount(), c.Nodes);
        EXPECT_EQ(progress.Captions.count(2372), c.Progress ? 1 : 0);
        // Starts and stops must balance in every case, the cancelled one included, or the window
        // would stay open.
        EXPECT_EQ(progress.Stops, progress.Starts);
        if (c.Progress) {
            // The maximum is one above the number of records, so 1,000 records give 1,001, also
            // when the run is cancelled early.
            EXPECT_EQ(progress.LastMax, c.Records + 1);
            EXPECT_EQ(progress.LastOptions, ydaOpt_AllowCancel);
        }
    }
}

TEST_F(ObjectsTree, AGroupShowsItsMembersWithoutRunningAndABrokenDefinitionOffersOnlyItsDeletion)
{
    NewLocation(QStringLiteral("Well 1"));
    const qint32 second = NewLocation(QStringLiteral("Well 2"));
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryName(QStringLiteral("Picked"));
    group->SetQueryType(yqyqt_User);
    group->SetQueryExecuteType(yqqet_group);
    // A group has no conditions to run; its members are the entries of its stored result. They
    // must be added before QUERY_AddQuery writes the query.
    group->QueryResult()->Objects()->AddLocationObject(PrjID, second, QStringLiteral("Picked well"));
    TYClass_PrjDefItems* definitions = GetProjectQueries();
    ASSERT_NE(definitions, nullptr);
    auto* stored = QuarvoCast<TYClass_PrjDefItem>(QUERY_AddQuery(Db(), group.get(), PrjID, definitions));
    ASSERT_NE(stored, nullptr);
    stored->SetObj_Desc(QStringLiteral("LOCGROUP"));
    // A stored query whose stream breaks off after its header.
    auto copy = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    copy->SetQueryName(QStringLiteral("Broken"));
    auto* kept = QuarvoCast<TYClass_PrjDefItem>(QUERY_AddQuery(Db(), copy.get(), PrjID, definitions));
    ASSERT_NE(kept, nullptr);
    // The first 40 characters of the stream are kept, which leaves a row that exists but whose
    // query cannot be read back.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET OBJ_DATA = substr(OBJ_DATA, 1, 40) WHERE OBJ_ID = :ID")
                          .arg(Db().SQL_GetTableName(QStringLiteral("PRJDEFS"))),
                      {{QStringLiteral("ID"), kept->Obj_Ident()}});
    // A new item that has just the row's ident, so that its query must be loaded from the damaged
    // row. The item stored before still holds the intact query in memory and is therefore freed
    // below.
    auto* broken = QuarvoCast<TYClass_PrjDefItems>(definitions)->AddItem();
    broken->SetObj_Ident(kept->Obj_Ident());
    broken->SetObj_Desc(QStringLiteral("LOCQUERY"));
    broken->SetObj_Name(QStringLiteral("Broken"));
    QuarvoCast<TYClass_PrjDefItems>(definitions)->FreeI(kept);

    TYOMDB_Objects* folder = ObjectsFolder();
    EXPECT_EQ(Captions(*folder), QStringList({"All objects", "demo location", "tambrel location", "Picked"}))
        << "stored definitions follow the generated ones; one without a query is not listed";
    auto* groupNode = folder->At<TYOMDB_ObjectQuery>(3);
    EXPECT_EQ(groupNode->GetImageIndex(), 193);
    groupNode->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Captions(*groupNode), QStringList({"Picked well"}));
    EXPECT_FALSE(groupNode->GetObjectQuery()->Executed) << "a group is never run";
    EXPECT_EQ(groupNode->GetHint(), QStringLiteral("1 Object(s)"));

    // The folder leaves this definition out of its own list, so its node is added by hand to see
    // what such a node offers.
    TYOMDB_ObjectQuery* brokenNode = folder->AddLocQueryKnoten(broken, -1);
    int shown = 0;
    // The failed load is reported through this hook and not thrown to the caller, so the test
    // counts the reports.
    QuarvoUIBridge().UIOnShowException = [&shown](std::exception_ptr) { ++shown; };
    brokenNode->GetMethodList();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(brokenNode->MethodList()->Methods.size(), 1u);
    EXPECT_EQ(brokenNode->MethodList()->Methods[0]->MethodIdent, CWT_DelLocQuery);
    // Without a readable query the item's description is what tells a group from a query, and it
    // decides which of the two deletions is offered.
    broken->SetObj_Desc(QStringLiteral("LOCGROUP"));
    brokenNode->GetMethodList();
    ASSERT_EQ(brokenNode->MethodList()->Methods.size(), 1u);
    EXPECT_EQ(brokenNode->MethodList()->Methods[0]->MethodIdent, CWT_DelLocGroup);
    Link().StatusFlags |= dbsf_ReadOnly;
    brokenNode->GetMethodList();
    EXPECT_TRUE(brokenNode->MethodList()->Methods.empty()) << "nothing for a user who may not edit queries";
}

// Covers the list box's answers for no match and for a repeated object, then the deletion of what
// the query found.
TEST_F(ObjectsTree, TheListBoxSelectsTheLastMatchAndDeletingAllObjectsLeavesNone)
{
    const qint32 first = NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    QListWidget list;
    // The box is filled with both objects although none matches; -1 merely says that there is no
    // row to select.
    EXPECT_EQ(all->FillListBox(list, PrjID, 999), -1);
    EXPECT_EQ(list.count(), 2);
    list.clear();
    // Adds a third entry for the first object, straight into the result. Rows 0 and 2 now match,
    // and the later one is returned.
    all->GetObjectQuery()->QueryResult()->Objects()->AddLocationObject(PrjID, first, QStringLiteral("Again"));
    EXPECT_EQ(all->FillListBox(list, PrjID, first), 2) << "the last of two entries of one object";

    // The refresh runs the query again, which removes the extra entry, so that the deletion starts
    // from the two real objects.
    all->Refresh(true, false);
    ASSERT_EQ(all->Count(), 2);
    RecordingActionWindow progress;
    // The returned number counts the objects that were kept, so 0 means that all were deleted. The
    // nodes, tree items, register rows and the index of object nodes are then checked one by one.
    EXPECT_EQ(all->DeleteAllObjects(), 0);
    EXPECT_EQ(all->Count(), 0);
    EXPECT_EQ(Item(all)->childCount(), 0);
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt(),
              0);
    EXPECT_TRUE(DatabaseNode->ObjectNodeIndex()->Objects.isEmpty()) << "released nodes leave the index";
}

TEST_F(ObjectsTree, ADeletedProjectsNodesGoEverywhereAndUnexpandedResultsDropTheirEntries)
{
    NewLocation(QStringLiteral("Well 1"));
    const qint32 second = NewLocation(QStringLiteral("Well 2"));
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryName(QStringLiteral("Picked"));
    group->SetQueryExecuteType(yqqet_group);
    group->QueryResult()->Objects()->AddLocationObject(PrjID, second, QStringLiteral("Picked well"));
    auto* stored =
        QuarvoCast<TYClass_PrjDefItem>(QUERY_AddQuery(Db(), group.get(), PrjID, GetProjectQueries()));
    stored->SetObj_Desc(QStringLiteral("LOCGROUP"));
    TYOMDB_Objects* folder = ObjectsFolder();
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    TYOMDB_ObjectQuery* demo = folder->GetDescLocQuery(QStringLiteral("DEMO"));
    auto* groupNode = folder->At<TYOMDB_ObjectQuery>(3);
    all->TreeViewUI_ExpandNode(false);
    groupNode->TreeViewUI_ExpandNode(false);
    // Runs the query without making nodes. The test thus has an expanded query, an expanded group
    // and a result without nodes, and a deletion has to reach all three.
    demo->ExecutedObjectQueryNeeded();
    ASSERT_EQ(demo->Count(), 0);
    ASSERT_EQ(demo->GetObjectQuery()->ObjectCount(), 2);

    DatabaseNode->ObjectWasDeleted(PrjID, second);
    EXPECT_EQ(Captions(*all), QStringList({"Well 1"}));
    EXPECT_EQ(groupNode->Count(), 0) << "also inside the group";
    EXPECT_EQ(demo->GetObjectQuery()->ObjectCount(), 1);
    // A location number of -1 stands for every object of the project. The second object was
    // removed already, so this takes away what is left.
    DatabaseNode->ObjectWasDeleted(PrjID, -1);
    EXPECT_EQ(all->Count(), 0);
    EXPECT_EQ(all->GetObjectQuery()->ObjectCount(), 0);
    EXPECT_EQ(demo->GetObjectQuery()->ObjectCount(), 0);
}

TEST_F(ObjectsTree, SystemQueriesStandBetweenTheGeneratedAndTheStoredOnesInTheirKeyOrder)
{
    NewLocation(QStringLiteral("Well 1"));
    TYClass_YQSystemQueries* system = CreateQuarvoSystemQueries();
    struct Row {
        const char* Name;
        qint32 Order;
        bool OnlyIfResults;
        const char* ObjectType;  // of the objects the query finds
        bool WithParameter;
    };
    // The rows are listed out of order on purpose. "alpha" and "ALPHA" share order and name apart
    // from case, so one node remains; "empty" finds nothing and is dropped; "asks" would find
    // nothing either but stays, as it cannot be tried without its parameter. As text, "10" would
    // come before "2".
    const Row rows[] = {
        {"ten", 10, false, "", false},   {"Beta", 2, false, "", false},     {"alpha", 2, false, "", false},
        {"ALPHA", 2, false, "", false},  {"empty", 3, true, "NONE", false}, {"found", 4, true, "DEMO", false},
        {"asks", 5, true, "NONE", true},
    };
    for (const Row& r : rows) {
        auto* entry = system->AddClassToCollection<TYClass_YQSystemQuery>();
        entry->FileName = QString::fromLatin1(r.Name) + QStringLiteral(".YSQ");
        TYClass_YQQuery* q = entry->YQQuery();
        q->SetQueryName(QString::fromLatin1(r.Name));
        q->SetQueryType(yqyqt_SysExecute);
        q->InitLocTypeQuery(QString::fromLatin1(r.ObjectType), QStringLiteral("QUARVO"));
        if (r.WithParameter)
            q->FirstSingleQuery()->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"),
                                                            QStringLiteral("= :?"), false);
        TYClass_YQConfigSysExecute* config = q->QueryConfig()->ConfigSysExecute();
        config->SetParentNodeType(yqqn_ProjectQueries);
        config->SetOrderID(r.Order);
        config->SetOnlyIfResultsExists(r.OnlyIfResults);
    }
    int asked = 0;
    // Counts how often the user would be asked for parameters. Opening the folder must not ask at
    // all, so the count has to stay 0.
    QuarvoUIBridge().UIOnInputQueryParams = [&asked](TY_Quarvo*, TY_Quarvo*) {
        ++asked;
        return false;
    };
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryName(QStringLiteral("Picked"));
    group->SetQueryExecuteType(yqqet_group);
    QUERY_AddQuery(Db(), group.get(), PrjID, GetProjectQueries());

    TYOMDB_Objects* folder = ObjectsFolder();
    EXPECT_EQ(Captions(*folder), QStringList({"All objects", "demo location", "tambrel location", "alpha",
                                              "Beta", "found", "asks", "ten", "Picked"}))
        << "order 2 before 10, equal orders by name without case, one of equal keys, an empty one dropped";
    // Positions 0 to 2 are the generated queries and 3 to 7 the five system queries left of the
    // seven; the stored group follows at 8.
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(folder->At<TYOMDB_ObjectQuery>(i)->GetImageIndex(), 235);
    auto* asks = folder->At<TYOMDB_ObjectQuery>(6);
    EXPECT_FALSE(asks->GetObjectQuery()->Executed)
        << "a query with parameters is not run while the folder opens";
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(asks->QPrjDefItem->Obj_EnhDesc, QStringLiteral("asks.YSQ"));
    EXPECT_TRUE(asks->QPrjDefItem->Obj_Free) << "the node's own item";
}

TEST_F(ObjectsTree, ANewObjectTypesQueryFollowsAllObjectsOrEndsTheFolder)
{
    auto* types = QuarvoCast<TYClass_ObjectTypeDefinitions>(Db().ObjectTypeDefinitions());
    // Adds the type to the definitions the open database already holds, as an installation during
    // the session would. This must come before CheckForNewLTP, which looks the type up by its
    // descriptor for the new node.
    const auto addType = [&](const QString& Descriptor) {
        auto* type = types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(Descriptor);
        type->DisplayName_LocalizeStrings()->SetupNew(Descriptor.toLower() + QStringLiteral(" location"));
    };
    TYOMDB_Objects* folder = ObjectsFolder();
    addType(QStringLiteral("NEWT"));
    Project->CheckForNewLTP(QStringLiteral("NEWT"));
    EXPECT_EQ(Captions(*folder),
              QStringList({"All objects", "newt location", "demo location", "tambrel location"}));
    QStringList shown;
    // The node goes into the middle of existing children, so the texts of the view's items are
    // compared as well: the item has to be inserted at the same place as the node.
    for (int i = 0; i < Item(folder)->childCount(); ++i)
        shown << Item(folder)->child(i)->text(0);
    EXPECT_EQ(shown, Captions(*folder)) << "the tree in the same order";
    Project->CheckForNewLTP(QStringLiteral("NEWT"));
    EXPECT_EQ(folder->Count(), 4) << "a type shown already is not added again";

    // All objects as the last child: the new query goes to the end.
    for (int i = folder->Count() - 1; i > 0; --i)
        folder->TreeViewUI_RemoveChildNode(folder->AtQuarvo(i));
    addType(QStringLiteral("LAST"));
    Project->CheckForNewLTP(QStringLiteral("LAST"));
    EXPECT_EQ(Captions(*folder), QStringList({"All objects", "last location"}));
}

TEST_F(ObjectsTree, ANewObjectIsShownAndSelectedUnlessItsLinkOrTemplateChoiceFails)
{
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    CodeRecorder codes;
    // Starts at a value that no outcome gives, so the checks also prove that the call has written
    // it.
    qint32 created = -1;
    EXPECT_TRUE(all->CreateNewLocation(QStringLiteral("DEMO"), created));
    EXPECT_GT(created, 0);
    TYOMDB_Object* node = all->GetLocationNode(PrjID, created);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->JustCreatedLoc);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(codes.Delivered().value(0), (std::pair<int, qint64>{8, 0}));

    // Created, but not selected by this query: the ID tells it apart.
    TYOMDB_ObjectQuery* tambrel = ObjectsFolder()->GetDescLocQuery(QStringLiteral("TAMBREL"));
    // The result and the number together tell three outcomes apart: true with a number is made and
    // shown, false with a number is made but not found by this query, and false with 0 is nothing
    // made.
    EXPECT_FALSE(tambrel->CreateNewLocation(QStringLiteral("DEMO"), created));
    EXPECT_GT(created, 0);

    // "Y1GRACTN" needs the template choice: none installed, nothing made,
    // and the user is told that the function is not there.
    const int before =
        Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt();
    RecordingDialogs dialogs;
    EXPECT_FALSE(all->CreateNewLocation(QStringLiteral("Y1GRACTN"), created));
    EXPECT_EQ(created, 0);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().endsWith(GetResString(20933))) << dialogs.Shown.first().toStdString();
    // With the choice installed, refusing it must end the creation just as its absence did. The
    // lower-case descriptor shows that the type is recognised without regard to case.
    QuarvoUIBridge().UIOnSelectMorvelTemplate = [](TY_Quarvo*, const QString&, const QString&) {
        return false;
    };
    EXPECT_FALSE(all->CreateNewLocation(QStringLiteral("y1gractn"), created));
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt(),
              before);
}

TEST_F(ObjectsTree, CustomerProjectsKeepTheirOptionFromTenThousandAndOneDayHasOneNewObjectsQuery)
{
    // Both calls pass the option 5. At 10,000 it is kept, and at 9,999 the item gets 1 instead, so
    // the two numbers mark the exact limit.
    TYOMDB_ObjectQuery* big = DatabaseNode->AddDIRWProject(10000, 5, QStringLiteral("Big"));
    TYOMDB_ObjectQuery* small = DatabaseNode->AddDIRWProject(9999, 5, QStringLiteral("Small"));
    EXPECT_EQ(big->QPrjDefItem->Obj_Opt(), 5);
    EXPECT_EQ(small->QPrjDefItem->Obj_Opt(), 1);
    EXPECT_EQ(big->GetImageIndex(), 99);
    EXPECT_TRUE(big->QPrjDefItem->IsDIRWProjektQuery());

    texts.Set(1597, QStringLiteral("New objects created / imported at"));
    TYOMDB_ObjectQuery* today = DatabaseNode->PrepareUniqueAddLocation();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->GetUserClassName().startsWith(QStringLiteral("New objects created / imported at ")));
    // The second call must find the node of the first one and return the same pointer, not add
    // another with the same caption.
    EXPECT_EQ(DatabaseNode->PrepareUniqueAddLocation(), today);
}

TEST_F(ObjectsTree, AnAutomationCallerSelectsTheAllObjectsQueryOrGetsTheObjectError)
{
    NewLocation(QStringLiteral("Well 1"));
    texts.Set(3030, QStringLiteral("The object '%s' could not be found."));
    // Builds the caller's parameters as INI text with one section. The database and the parent
    // node are fixed, so the cases differ by object type and object ID.
    const auto params = [&](const QString& ObjectType, const QString& ObjectID) {
        return QStringLiteral("[Params]\r\nObjectType=%1\r\nDatabase=Geo\r\nParentNode="
                              "ProjectQueries\r\nObjectID=%2\r\n")
            .arg(ObjectType, ObjectID);
    };
    // Characters 7-10 that are no number: no object is looked for.
    COMErrorCode = 0;
    // "ab12" stands where the location number is expected. The call still succeeds and ends on the
    // query node itself, which is selected but neither run nor expanded.
    TYOM_Elementar* selected =
        Databases->COM_SelectObject(params(QStringLiteral("1"), PrjID + QStringLiteral("ab12BO0000")));
    TYOMDB_ObjectQuery* all = Project->GetLocationsNode()->GetDescLocQuery(QString());
    EXPECT_EQ(selected, all);
    EXPECT_TRUE(all->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(all->Count(), 0) << "not expanded";
    EXPECT_EQ(COMErrorCode, 0);

    try {
        Databases->COM_SelectObject(params(QStringLiteral("3"), PrjID + QStringLiteral("0001BO0000")));
        ADD_FAILURE() << "object type 3 was accepted";
    } catch (const EQuarvoError& e) {
        EXPECT_STREQ(e.what(), "The object '3' could not be found.");
    }
    // The code is global and is set besides the exception. It is put back to 0 so that it does not
    // carry over into a later test.
    EXPECT_EQ(COMErrorCode, 7);
    COMErrorCode = 0;
}

TEST_F(ObjectsTree, TheReplacementOfAllObjectsRebuildsItsObjectNodesFromTheNewQuery)
{
    NewLocation(QStringLiteral("Well"));
    NewLocation(QStringLiteral("Relation"), QStringLiteral("TAMBREL"));
    TYClass_YQSystemQueries* system = CreateQuarvoSystemQueries();
    auto* entry = system->AddClassToCollection<TYClass_YQSystemQuery>();
    entry->FileName = QStringLiteral("relations.YSQ");
    AddRelationsOnlyReplacement(*entry);

    TYOMDB_Objects* folder = ObjectsFolder();
    EXPECT_FALSE(Captions(*folder).contains(QStringLiteral("Relations only")))
        << "a replacement is no node of its own";
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    view.expandItem(Item(all));
    // Both objects are shown first, so the later disappearance of "Well" is due to the replacement
    // and not to the expansion.
    ASSERT_EQ(Captions(*all), QStringList({"Relation", "Well"})) << "sorted by name";
    folder->CheckAllObjectsReplace();
    // The node's caption and its item's name part here: the caption stays that of the all-objects
    // node, while the item carries the name of the replacing query.
    EXPECT_EQ(all->GetUserClassName(), QStringLiteral("All objects")) << "still the all-objects node";
    EXPECT_EQ(all->QPrjDefItem->Obj_Name(), QStringLiteral("Relations only"));
    EXPECT_EQ(all->GetObjectQuery()->QueryType(), yqyqt_AllObjectsReplace);
    EXPECT_EQ(Captions(*all), QStringList({"Relation"})) << "the object nodes come from the replaced query";
    EXPECT_TRUE(Item(all)->isExpanded());
    // Comparing the pointers makes sure that the new node refers to an entry of the new result and
    // not to one of the result that was replaced.
    EXPECT_EQ(all->At<TYOMDB_Object>(0)->GetQueryResultObject(), all->GetObjectQuery()->ObjectAt(0));
}

TEST_F(ObjectsTree, AnObjectThatNeedsALinkIsMadeOnlyWhenTheLinkedObjectIsChosen)
{
    // The installation's "LNK" links each object to another one.
    TYClass_ObjectTypeDefinitions* global = CreateQuarvoObjectTypeDefinitions();
    auto* link = global->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    link->Description()->SetTab_Desc(QStringLiteral("LNKTAB"));
    link->Description()->SetTab_Type(12);
    auto* type = global->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("LNK"));
    type->SetItemOption(3, otob_NeedsLink, true);
    type->CoreTableNames()->AddString(QStringLiteral("LNKTAB"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    const int before =
        Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt();
    qint32 created = -1;
    {
        // The recorder lives in a block of its own, so it is gone before the choice is installed
        // below.
        RecordingDialogs dialogs;
        EXPECT_FALSE(all->CreateNewLocation(QStringLiteral("LNK"), created)) << "no choice installed";
        ASSERT_EQ(dialogs.Shown.size(), 1);
        EXPECT_TRUE(dialogs.Shown.first().endsWith(GetResString(20933)));
    }
    int asked = 0;
    // Refuses the choice after checking what it is given: the link table's structure, and 0 as the
    // object's number, since no object has been made at that time.
    QuarvoUIBridge().UIOnSelectLinkObject = [&asked](TY_Quarvo*, TY_Quarvo* Structure, qint32 ObjectID,
                                                     const QString&, QString&, QString&) {
        ++asked;
        EXPECT_NE(Structure, nullptr);
        EXPECT_EQ(ObjectID, 0);
        return false;
    };
    EXPECT_FALSE(all->CreateNewLocation(QStringLiteral("LNK"), created));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt(),
              before);
    FreeQuarvoObjectTypeDefinitions();
}

TEST_F(ObjectsTree, AReplacedQueryRebuildsItsObjectNodesEvenWhenAnOpenMethodRefusesARefresh)
{
    NewLocation(QStringLiteral("Well"));
    NewLocation(QStringLiteral("Relation"), QStringLiteral("TAMBREL"));
    TYClass_YQSystemQueries* system = CreateQuarvoSystemQueries();
    AddRelationsOnlyReplacement(*system->AddClassToCollection<TYClass_YQSystemQuery>());
    TYOMDB_Objects* folder = ObjectsFolder();
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    view.expandItem(Item(all));
    ASSERT_EQ(all->Count(), 2);

    // An editor on the first object that refuses every node change.
    QStringList log;
    // The form made below refers to this script and the script to the log, so both are declared
    // before the handler and outlive the editor it holds.
    TFormScript script;
    script.Log = &log;
    script.CanChange = false;
    auto handler = std::make_unique<TQuarvoMethodHandler>();
    handler->AddMethod(CWT_BASEditor, QStringLiteral("TTestMethod"), CWS_NoModal, MTT_DB, -1, -1, -1,
                       MPS_All);
    RegisterQuarvoMethodForm(CWT_BASEditor, [&script](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<RecordingMethodForm>(script);
    });
    // The editor is opened on the node at index 1, "Well" in the order by name. The replacing
    // query no longer finds this object, so its node has to go although the editor refuses
    // changes.
    TQuarvoMethodForm* editor =
        handler->ShowQuarvoMethod(CWT_BASEditor, -1, QPoint(-1, -1), ewpt_Ignore, all->At<TYOMDB_Object>(1));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->YOMClass(), all->AtQuarvo(1));

    // Proves first that the refusal works: an ordinary refresh leaves both nodes. Without this
    // check the rebuild below could pass with an editor that never refused.
    all->Refresh(false, false);
    EXPECT_EQ(all->Count(), 2) << "an ordinary refresh is refused";
    folder->CheckAllObjectsReplace();
    EXPECT_EQ(Captions(*all), QStringList({"Relation"})) << "the nodes of the replaced result are rebuilt";
    EXPECT_EQ(all->At<TYOMDB_Object>(0)->GetQueryResultObject(), all->GetObjectQuery()->ObjectAt(0));
    EXPECT_EQ(editor->YOMClass(), nullptr) << "the editor let the freed node go";
    // The handler goes before the form's factory is withdrawn and before the script it refers to
    // leaves its scope.
    handler.reset();
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
}

TEST_F(ObjectsTree, ADatabasesMeasuringPointsFolderListsItsSystemQueriesBeforeItsStoredOnes)
{
    TYClass_YQSystemQueries* system = CreateQuarvoSystemQueries();
    auto* entry = system->AddClassToCollection<TYClass_YQSystemQuery>();
    entry->FileName = QStringLiteral("wells.YSQ");
    TYClass_YQQuery* q = entry->YQQuery();
    q->SetQueryName(QStringLiteral("Wells"));
    q->SetQueryType(yqyqt_SysExecute);
    // The result type sends the query to the measuring-points folder, and the parent node type
    // places it below the database and not below a project.
    q->SetQueryResultType(yqqrt_mes);
    q->QueryConfig()->ConfigSysExecute()->SetParentNodeType(yqqn_DatabaseQueries);
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryName(QStringLiteral("Picked points"));
    group->SetQueryExecuteType(yqqet_group);
    group->SetQueryResultType(yqqrt_mes);
    // Queries of the database itself are stored under "DBDEF" in the place of a project ID, and
    // belong to the database's own collection.
    QUERY_AddQuery(Db(), group.get(), QStringLiteral("DBDEF"), DatabaseQueriesOf(Db()));

    TYOMDB_MesPoints* folder = nullptr;
    // The folder is found by its class, as its position among the database's children depends on
    // which other nodes are shown.
    for (int i = 0; i < DatabaseNode->Count() && !folder; ++i)
        folder = dynamic_cast<TYOMDB_MesPoints*>(DatabaseNode->AtQuarvo(i));
    ASSERT_NE(folder, nullptr);
    folder->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Captions(*folder), QStringList({"Wells", "Picked points"}));
    EXPECT_EQ(folder->At<TYOMDB_MesQuery>(0)->GetImageIndex(), 236);
}

namespace {

// The statements of the SQL log that the work runs: an entry begins a line,
// its statement and values follow indented.
template <class F>
QStringList LoggedStatements(F&& Work)
{
    StartSQLLog();
    // The name is taken while the log is running, because the file is read after the log has been
    // stopped.
    const QString name = TYDOLogger::Instance()->FileName();
    // The log is global, so it is stopped also when the work throws, and the exception is then
    // passed on.
    try {
        Work();
    } catch (...) {
        StopSQLLog();
        throw;
    }
    StopSQLLog();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList entries;
    // A line without indent opens an entry, and its own text is dropped; indented lines are joined
    // to the last entry with blanks. The number of entries is thus the number of statements, and
    // each entry holds its SQL and values in one searchable text.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  ")) && !entries.isEmpty())
            entries.last() += line.trimmed() + QLatin1Char(' ');
        else if (!line.isEmpty())
            entries << QString();
    // Removing the file keeps the entries of this run out of a later call's count.
    file.remove();
    return entries;
}

// Register rows only: the database's registry has read none of them yet.
void InsertUnreadLocations(TYDOBASDatabase& Link, const QString& PrjID, int Count)
{
    // The names are padded to four digits so that their order as text equals the order of the
    // numbers: "Bulk 0020" sorts before "Bulk 0100". The identifier pads likewise, 7 giving "0007"
    // and 1000 giving "1000". Count must lie between 1 and 9,999 for this.
    Link.ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                       "SELECT :P, i, 'DEMO', 'Bulk ' || substr('0000' || i, -4), :P || "
                       "substr('000' || i, -4) || 'DEM000' FROM n")
            .arg(Count),
        {{QStringLiteral("P"), PrjID}});
}

}  // namespace

// The tree shows the rows of one statement: no node reads its details
// until it is asked for them, and then only its own.
TEST_F(ObjectsTree, ExpandingAllObjectsRunsAFixedNumberOfStatementsAndANodeReadsOnlyItsOwnDetails)
{
    QList<int> statements;
    // The first expansion also reads what the database reads once (its
    // measurement details); the two after it compare.
    for (int size : {3, 20, 2000}) {
        SCOPED_TRACE(size);
        Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
        InsertUnreadLocations(Link(), PrjID, size);
        Project->Refresh(true, false);
        TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
        ASSERT_NE(all, nullptr);
        // The view hears of the object nodes once, not once a node.
        QList<int> insertions;
        // Counts just the insertions below the all-objects item, each by its number of rows. A
        // list with the single entry 2000 means one insertion of all rows; inserting node by node
        // would give 2,000 entries of 1.
        const QMetaObject::Connection heard =
            QObject::connect(view.model(), &QAbstractItemModel::rowsInserted, &view,
                             [&](const QModelIndex& Parent, int First, int Last) {
                                 if (view.itemFromIndex(Parent) == Item(all)) insertions << Last - First + 1;
                             });
        statements << static_cast<int>(LoggedStatements([&] {
                                           // Pending events are handled inside the measured work,
                                           // so reads put off until the view is painted are
                                           // counted too.
                                           view.expandItem(Item(all));
                                           QCoreApplication::processEvents();
                                       }).size());
        QObject::disconnect(heard);
        EXPECT_EQ(insertions, QList<int>{size});
        ASSERT_EQ(all->Count(), size);
        ASSERT_EQ(Item(all)->childCount(), size);
        EXPECT_EQ(Item(all)->child(size - 1)->text(0),
                  QStringLiteral("Bulk %1").arg(size, 4, 10, QLatin1Char('0')));
    }
    // The run with 3 locations is left out of the comparison because it carries the one-time
    // reads. One read per node would make the other two differ by 1,980 statements.
    EXPECT_EQ(statements.value(1), statements.value(2)) << "the same statements for 20 and 2,000 locations";
    EXPECT_LE(statements.value(2), 10);

    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    // Index 1233 is the location 1234, as the nodes stand in the order of their padded names.
    auto* chosen = all->At<TYOMDB_Object>(1233);
    const QString id = QString::number(chosen->LOC_ID());
    QString details;
    const QStringList read = LoggedStatements([&] {
        details = chosen->GetDetails();
        chosen->GetMethodList();
    });
    EXPECT_EQ(details, QStringLiteral("demo location"));
    ASSERT_FALSE(read.isEmpty());
    EXPECT_LE(read.size(), 3) << read.join(QLatin1Char('\n')).toStdString();
    // A statement that selects by location must bind the chosen node's number, so reading the
    // neighbours ahead would fail here.
    for (const QString& s : read)
        if (s.contains(QLatin1String("LOCID")))
            EXPECT_TRUE(s.contains(QStringLiteral(":LOCID = '") + id + QLatin1Char('\'')))
                << "only the chosen node's row: " << s.toStdString();
    EXPECT_TRUE(LoggedStatements([&] { details = chosen->GetDetails(); }).isEmpty())
        << "read once, then known";
    EXPECT_EQ(all->At<TYOMDB_Object>(7)->GetDetails(), QStringLiteral("demo location"));

    // The nodes, their captions, details and methods came from the result's
    // rows: no result object was made for them. An operation on the object
    // finds the node's own entry.
    const TYClass_YQResultObjects* rows = all->GetObjectQuery()->QueryResult()->Objects();
    // Count tells how many result objects have been made, ObjectCount how many rows there are.
    // This has to be checked before GetQueryResultObject is called, since that call makes the
    // entry it returns.
    EXPECT_EQ(rows->Count(), 0) << "result objects were made for the nodes";
    EXPECT_EQ(rows->ObjectCount(), 2000);
    EXPECT_EQ(chosen->GetUserClassName(), rows->VisNameAt(1233));
    const TYClass_YQResultObject* entry = chosen->GetQueryResultObject();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PRJID(), chosen->PRJ_ID());
    EXPECT_EQ(entry->LocationID(), chosen->LOC_ID());
    EXPECT_EQ(entry->VisName(), chosen->GetUserClassName());
    EXPECT_EQ(all->At<TYOMDB_Object>(7)->GetQueryResultObject(), all->GetObjectQuery()->ObjectAt(7));
}

// Deleting every object of "All objects": one batch of set-based deletes,
// the kept object's node stays, every other node and result entry goes.
TEST_F(ObjectsTree, DeletingAThousandObjectsKeepsOnlyTheProtectedOneInDatabaseAndTree)
{
    InsertUnreadLocations(Link(), PrjID, 1000);
    // The changed OPT_PARAM is what protects location 500 from the deletion. It is set before the
    // query runs.
    Link().ExecuteSQL(
        QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET OPT_PARAM = 2 WHERE PRJ_ID = :P AND LOCID = 500"),
        {{QStringLiteral("P"), PrjID}});
    // A stored group of three of them, the kept one among them.
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryName(QStringLiteral("Picked"));
    group->SetQueryExecuteType(yqqet_group);
    for (qint32 id : {7, 500, 900})
        group->QueryResult()->Objects()->AddLocationObject(PrjID, id, QStringLiteral("Picked %1").arg(id));
    QuarvoCast<TYClass_PrjDefItem>(QUERY_AddQuery(Db(), group.get(), PrjID, GetProjectQueries()))
        ->SetObj_Desc(QStringLiteral("LOCGROUP"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    view.expandItem(Item(all));
    ASSERT_EQ(all->Count(), 1000);
    // The current item belongs to an object that will be deleted, so the view has to move its
    // selection while the nodes go. At the end the current item, if there is one, must still lead
    // to a node.
    view.setCurrentItem(Item(all->At<TYOMDB_Object>(10)));
    int deletes = 0;
    qint32 kept = -1;
    // Counts the statements that delete from the register: 500 objects in the first and the
    // remaining 499 in the second. Deleting one by one would give 999.
    for (const QString& s : LoggedStatements([&] { kept = all->DeleteAllObjects(); }))
        if (s.contains(QLatin1String("DELETE FROM QUARVO_LOC_LOCREG"))) ++deletes;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(deletes, 2) << "999 objects in two batches of at most 500";
    EXPECT_EQ(Captions(*all), QStringList({"Bulk 0500"}));
    ASSERT_EQ(Item(all)->childCount(), 1);
    EXPECT_EQ(Item(all)->child(0)->text(0), QStringLiteral("Bulk 0500"));
    EXPECT_EQ(all->GetObjectQuery()->ObjectCount(), 1) << "the result keeps only the kept object";
    // Asked with -1, the index gives the nodes of the whole project. One is left, so the deleted
    // nodes have taken themselves out.
    EXPECT_EQ(DatabaseNode->ObjectNodeIndex()->Find(PrjID, -1).size(), 1);
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")).toInt(),
              1);
    // The stored group, read again: only the kept object is left in it.
    auto stored = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    // Loads the definitions into a new collection, so the check sees what was written to the
    // database and not the group still held in memory.
    QUERY_LoadInfo(Db(), PrjID, QString(), stored.get());
    QStringList members;
    for (int i = 0; i < stored->Count(); ++i)
        if (TYClass_YQQuery* q = stored->ItemAt(i)->Obj_Data(); q && q->QueryExecuteType() == yqqet_group)
            for (int o = 0; o < q->ObjectCount(); ++o)
                members << QString::number(q->ObjectAt(o)->LocationID());
    EXPECT_EQ(members, QStringList{QStringLiteral("500")});
    if (QTreeWidgetItem* current = view.currentItem())
        EXPECT_NE(AsQuarvo(QuarvoItemObject(current)), nullptr) << "the current item is a living node's";
}

// The view options of the database ("Display options"): each query group
// goes when its option is 0, below the database and below its projects; the
// administrator's system queries of the database node go with
// "QShowDBConfig".
TEST_F(ObjectsTree, TheDatabasesViewOptionsDecideWhichQueryGroupsItAndItsProjectsShow)
{
    TYClass_YQSystemQueries* system = CreateQuarvoSystemQueries();
    auto* entry = system->AddClassToCollection<TYClass_YQSystemQuery>();
    entry->FileName = QStringLiteral("admin.YSQ");
    TYClass_YQQuery* q = entry->YQQuery();
    q->SetQueryName(QStringLiteral("Admin query"));
    q->SetQueryType(yqyqt_SysExecute);
    q->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    // This parent type hangs the query directly below the database node and not into one of its
    // query folders, which is why its caption is looked for among the database's own children.
    q->QueryConfig()->ConfigSysExecute()->SetParentNodeType(yqqn_Database);

    struct Case {
        const char* Off;  // the option written as 0, the others 1
        bool Objects, MesPoints, Admin;
    };
    const Case cases[] = {
        {nullptr, true, true, true},
        {"QShowLocationTypes", false, true, true},
        {"QShowMesPointTypes", true, false, true},
        {"QShowDBConfig", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Off ? c.Off : "all shown");
        // All three options are written in each case, so the 0 of the case before is set back to
        // 1. In the first case Off is null and each option becomes 1.
        for (const char* option : {"QShowLocationTypes", "QShowMesPointTypes", "QShowDBConfig"})
            RegWriteInteger(QStringLiteral("Database"), QStringLiteral("Geo"), QLatin1String(option),
                            c.Off && qstrcmp(option, c.Off) == 0 ? 0 : 1);
        DatabaseNode->Refresh(true, false);
        const QStringList database = Captions(*DatabaseNode);
        EXPECT_EQ(database.contains(QStringLiteral("Objects")), c.Objects)
            << database.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(database.contains(QStringLiteral("Measurement points")), c.MesPoints);
        EXPECT_EQ(database.contains(QStringLiteral("Admin query")), c.Admin)
            << database.join(QLatin1Char('|')).toStdString();
        // The refresh with the new options has rebuilt the nodes below the database, so the
        // project node is fetched again in each round and the one kept by the fixture is not used.
        TYOMDB_Project* project = DatabaseNode->ProjectNodes().value(0);
        ASSERT_NE(project, nullptr);
        project->TreeViewUI_ExpandNode(false);
        const QStringList projectNodes = Captions(*project);
        EXPECT_EQ(projectNodes.contains(QStringLiteral("Objects")), c.Objects)
            << projectNodes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(projectNodes.contains(QStringLiteral("Measurement points")), c.MesPoints);
    }
}
