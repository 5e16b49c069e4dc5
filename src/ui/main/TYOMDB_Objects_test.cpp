// The everyday road on one small SQLite project made through the domain
// objects: the objects folder with its query nodes, the expansion of a query
// into object nodes, their images and methods, and the removal of the nodes
// of deleted objects.
#include "ui/main/TYOMDB_Objects.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTreeWidgetItem>

using namespace MainTest;

namespace {

// The database's object types: "DEMO" over its general data "DEMOLOC", and
// "TAMBREL", whose objects open the graphic.
class DemoObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    QStringList Types{QStringLiteral("DEMO"), QStringLiteral("TAMBREL")};
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (const QString& descriptor : Types) {
            auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->Description()->SetTab_Desc(descriptor + QStringLiteral("LOC"));
            s->Description()->SetTab_Type(1);
            s->Description()->SetIsMainTab(true);
            s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3, QStringLiteral("Object"));
            s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0, QStringLiteral("Record"));
            s->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0, QStringLiteral("Name"));
            auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            type->SetDescriptor(descriptor);
            type->DisplayName_LocalizeStrings()->SetupNew(descriptor.toLower() + QStringLiteral(" location"));
            type->CoreTableNames()->AddString(descriptor + QStringLiteral("LOC"));
        }
        return defs;
    }
};

// A database "Geo" in a temporary installation with one project "Site" and
// the locations made through the domain objects; the tree is a real tree
// view with the databases node expanded.
class ObjectsTree : public DatabaseTest::DatabaseTestBase {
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
        SetQuarvoSystemStructures(structures.get());
        for (auto [id, text] : {std::pair{2424, "Databases"}, std::pair{2330, "Objects"},
                                std::pair{2316, "All objects"}, std::pair{2314, "Data management"},
                                std::pair{2142, "General data"}, std::pair{6210, "Measurement data"},
                                std::pair{2441, "Measurement values"}, std::pair{3686, "Object(s)"},
                                std::pair{2008, "Please enter the author of the project."}})
            texts.Set(id, QString::fromLatin1(text));
        CreateQuarvoApplication();
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(CreateEmptyQuarvoDatabase(installation.Q(QStringLiteral("geo.db"))));
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        SetQuarvoSystemDataLoaded(true);
        view.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
            if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item))) node->TreeViewUI_HandleExpandingEvent(Allow);
        };
        Root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
        Root->TreeViewUI_AddRootClassNode(view.TreeViewHandler());
        Root->TreeViewUI_ExpandNode(false);
        Databases = Root->At<TYOMDB_Databases>(0);
        Databases->TreeViewUI_ExpandNode(false);
        DatabaseNode = Databases->FindDatabaseByName(QStringLiteral("Geo"));
        ASSERT_NE(DatabaseNode, nullptr);
        DatabaseNode->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(DatabaseNode->ConnectionIsOpen());
        for (const QString& type : types.Types)
            Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_%1LOC (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                             "RECID INTEGER, LONGNAME VARCHAR(40))")
                                  .arg(type));
        ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("Site"), QStringLiteral("Tester")));
        Project = DatabaseNode->ProjectNodes().value(0);
        ASSERT_NE(Project, nullptr);
        PrjID = Project->PrjID();
    }
    void TearDown() override
    {
        view.TreeViewHandler()->Clear();
        Root.reset();
        FreeQuarvoSystemQueries();
        FreeQuarvoApplication();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        QuarvoUIBridge().ClearEvents();
    }
    TYClass_Database& Db() { return *DatabaseNode->FDatabase; }
    TYDOBASDatabase& Link() { return *Db().YDODatabase(); }
    // A location of the project through the domain objects, named in its register.
    qint32 NewLocation(const QString& Name, const QString& Type = QStringLiteral("DEMO"))
    {
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const qint32 id = access->OBJECT_NewToProject(Db(), Type, PrjID);
        Link().ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET LONGNAME = :N WHERE PRJ_ID = :P AND LOCID = :L"),
                          {{QStringLiteral("N"), Name}, {QStringLiteral("P"), PrjID}, {QStringLiteral("L"), id}});
        return id;
    }
    TYOMDB_Objects* ObjectsFolder()
    {
        auto* folder = Project->GetLocationsNode();
        if (folder) folder->TreeViewUI_ExpandNode(false);
        return folder;
    }
    static QStringList Captions(const TY_Quarvo& Node)
    {
        QStringList list;
        for (int i = 0; i < Node.Count(); ++i) list << Node.AtQuarvo(i)->GetUserClassName();
        return list;
    }
    static QTreeWidgetItem* Item(const TY_Quarvo* Node) { return static_cast<QTreeWidgetItem*>(Node->TreeViewUI_TreeNode()); }

    UsersTest::ScopedInstallation installation;
    DemoObjectTypes types;
    QuarvoPtr<TYClass_SystemStructures> structures;
    TQuarvoTreeView view;
    QuarvoPtr<TYOM_Quarvo> Root;
    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* DatabaseNode = nullptr;
    TYOMDB_Project* Project = nullptr;
    QString PrjID;
};

}  // namespace

TEST(MainObjectClasses, TheObjectNodeClassesAreBoundToTheirTableIDs)
{
    RegisterQuarvoMainClasses();
    ExpectClassBindings({{1110, &TYOMDB_Objects::QClass}, {1112, &TYOMDB_ObjectQuery::QClass},
                         {1113, &TYOMDB_Object::QClass}});
}

TEST_F(ObjectsTree, AProjectsAllObjectsQueryShowsOneNodePerLocationWithItsTypeAndMethods)
{
    for (const char* name : {"Well 1", "Well 2", "Well 3"}) NewLocation(QString::fromLatin1(name));
    EXPECT_EQ(Captions(*Project), QStringList({"Objects", "Measurement points"}));
    TYOMDB_Objects* folder = ObjectsFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Captions(*folder), QStringList({"All objects", "demo location", "tambrel location"}))
        << "the generated queries: all objects first, then one per object type";
    TYOMDB_ObjectQuery* all = folder->GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(folder->GetDescLocQuery(QStringLiteral("demo")), folder->At<TYOMDB_ObjectQuery>(1));
    EXPECT_EQ(all->GetImageIndex(), 222);
    EXPECT_EQ(all->GetDetails(), QStringLiteral("..."));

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

    first->GetMethodList();
    QStringList names;
    first->GetMethodNames(names);
    EXPECT_EQ(names.value(0), QStringLiteral("Data management"));
    EXPECT_EQ(first->DefaultMethod, CWT_BASEditor);
    EXPECT_TRUE(first->HasMethodInList(CWT_DeleteLoc));
    EXPECT_TRUE(first->HasMethodInList(CWT_Func_CloseQueryNode));
}

TEST_F(ObjectsTree, TheImageFollowsTheMeasurementDetailsAndReadOnlyDataRenamesTheEditors)
{
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
    EXPECT_EQ(object->GetImageIndex(), 232);
    auto* details = QuarvoCast<TYClass_ObjectRegistry>(Db().ObjectRegistry())->MeasurementDetails();
    details->AddINVID(object->INV_ID().left(10) + QStringLiteral("BO0001"));
    EXPECT_EQ(object->GetImageIndex(), 229);
    details->DeleteObject(PrjID, object->LOC_ID());
    EXPECT_EQ(object->GetImageIndex(), 232);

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
    for (int i = 0; i < all->Count(); ++i) {
        auto* object = all->At<TYOMDB_Object>(i);
        object->GetMethodList();
        EXPECT_EQ(object->DefaultMethod, object->GetUserClassName() == QLatin1String("Relation") ? CWT_GrfMain : CWT_BASEditor)
            << object->GetUserClassName().toStdString();
    }
}

TEST_F(ObjectsTree, AProjectIDWithAnApostropheSelectsExactlyItsObject)
{
    // A second project whose ID holds an apostrophe, with the same number.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES "
                                     "('A''B123', 1, 'DEMO', 'Quoted')"));
    const qint32 id = NewLocation(QStringLiteral("Plain"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
    ASSERT_EQ(object->LOC_ID(), id);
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
    const TYClass_YQAnd* condition = quoted->FirstSingleQuery()->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(condition->Condition(), QStringLiteral("='A''B123'"));
    try {
        Db().QUERY_Execute(quoted.get(), nullptr, 0, nullptr, 0);
        ADD_FAILURE() << "the quoted project's row was not read";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("A'B123"))) << e.what();
    }
    auto plain = prepared(PrjID);
    Db().QUERY_Execute(plain.get(), nullptr, 0, nullptr, 0);
    ASSERT_EQ(plain->ObjectCount(), 1);
    EXPECT_EQ(plain->ObjectAt(0)->PRJID(), PrjID);
    EXPECT_EQ(plain->ObjectAt(0)->VisName(), QStringLiteral("Plain"));
    object->PrivPRJID = PrjID;
    object->PrivLOCID = qint16(id);
}

TEST_F(ObjectsTree, AnINVIDBelongsToTheObjectOnlyWithItsProjectNumberAndNoPoint)
{
    NewLocation(QStringLiteral("Well"));
    TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
    all->TreeViewUI_ExpandNode(false);
    auto* object = all->At<TYOMDB_Object>(0);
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
    for (const auto& c : cases) EXPECT_EQ(object->IsADCINVID(c.INVID), c.Belongs) << c.INVID.toStdString();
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
    EXPECT_EQ(json.value("PluginNodeInfo_Query").toObject().value("Name").toString(), QStringLiteral("All objects"));
    EXPECT_EQ(object->GetPluginObjects(), PrjID + QStringLiteral(",1\r\n"));
    EXPECT_TRUE(object->GetPluginExecuteParams(0, 0).endsWith(QStringLiteral(" \"%1\" 1").arg(PrjID)));
    EXPECT_EQ(all->GetPluginObjects(), PrjID + QStringLiteral(",1\r\n"));

    DatabaseTest::FakeDocumentServices documents;
    documents.Results.insert(QStringLiteral("DOCUMENTS_ShowDocumentsOnNode"), true);
    FakeDocumentArchive archive;
    archive.Fill = [](FakeDocumentsOfObject& Docs) {
        Docs.RootNode->Document(Docs.Add(4, QStringLiteral("Log"), QStringLiteral("PDF")));
    };
    object->AllowChilds = true;
    object->TreeViewUI_ExpandNode(false);
    TYOMDB_Documents* node = object->GetDocumentsNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(archive.Reads, QStringList({PrjID + QLatin1Char('/') + object->INV_ID()}));
    EXPECT_TRUE(Item(object)->isExpanded());
    EXPECT_TRUE(Item(node)->isExpanded());
    object->CheckDetailsDocuments();
    EXPECT_EQ(object->GetImageIndex(), 231) << "documents, no measurements";
}
