/*
 * Drives the measuring-point nodes of the object tree against a database A whose query,
 * measurement and document services are fakes. The fixture builds the tree and opens A; its Group
 * helper then hangs a query with a ready-made result below A or below a folder, so expanding the
 * node turns result entries into point nodes without running anything. The tests read back what
 * nodes, results, method lists and plugin command lines hold after expansion, deletion, URL calls
 * and automation calls. Fakes are local objects that nothing takes as an argument, so each has to
 * be in scope before the calls that rely on it.
 */
#include "ui/main/TYOMDB_MesPoints.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TYOMDB_Documents.h"

using namespace MainTest;

namespace {

// A query pool the object choice can add its run-time groups to.
class PoolQueryServices : public DatabaseTest::FakeQueryServices {
public:
    // Every call hands out a new, empty item list that the caller owns. The URL and automation
    // tests use this class instead of the plain fake so that the object choice has a list to add
    // its groups to.
    QuarvoPtr<TY_Quarvo> CreateQueryPool(TYClass_Database& Database) override
    {
        Answer<void>("CreateQueryPool", Database, {});
        return TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    }
    // The concrete type matters: the new-object-type test casts the project's ProjectQueries()
    // back to TYClass_PrjDefItems and fills it with its own items, and it stops if that cast gives
    // null.
    QuarvoPtr<TY_Quarvo> CreateProjectQueries(TYClass_Database& Database,
                                              TYClass_DatabaseProject& Project) override
    {
        Answer<void>("CreateProjectQueries", Database, {DatabaseTest::SeamObjectText(&Project)});
        return TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    }
    // Query nodes are captioned with their query's name.
    QString QUERY_GetYOMName(TYClass_Database& Database, TY_Quarvo* Item) override
    {
        Answer<void>("QUERY_GetYOMName", Database, {});
        // An item of another type, or one without a query, gets an empty caption instead of being
        // dereferenced. With a query named "Wells" the node is captioned "Wells", the name the
        // automation test searches for.
        const auto* item = QuarvoCast<TYClass_PrjDefItem>(Item);
        return item && item->Obj_Data() ? item->Obj_Data()->QueryName() : QString();
    }
};

// The investigation types of the object type "DEMO".
class DemoMeasurementServices : public DatabaseTest::FakeMeasurementServices {
public:
    void MEASUREMENTS_GetInvTypes(TYClass_Database& Database, const QString& ObjectTypeDesc,
                                  QStringList& InvTypes) override
    {
        Answer<void>("MEASUREMENTS_GetInvTypes", Database, {ObjectTypeDesc});
        // MPB comes twice and ahead of MPA, so a caller has to cope with a list that is neither
        // sorted nor free of duplicates. For any other object type InvTypes stays as the caller
        // passed it.
        if (ObjectTypeDesc == QLatin1String("DEMO"))
            InvTypes = {QStringLiteral("MPB"), QStringLiteral("MPA"), QStringLiteral("MPB")};
    }
};

// Database A open; measuring-point query nodes over run-time groups whose
// results the test fills, so that no measurement tables are needed.
class MesPointNodes : public DatabaseBranch {
protected:
    // The order counts: the texts are set before nodes ask for captions, the connection A is
    // written before Build() so that FindDatabaseByName can find it, and expanding A is what opens
    // the connection. The final assertion ends the set-up early if that did not happen.
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        texts.Set(2379, QStringLiteral("Measurement points"));
        texts.Set(2378, QStringLiteral("Refresh"));
        texts.Set(2342, QStringLiteral("Delete query"));
        texts.Set(2330, QStringLiteral("Objects"));
        texts.Set(3028, QStringLiteral("Individual objects"));
        texts.Set(3029, QStringLiteral("Group objects"));
        texts.Set(4867, QStringLiteral("GIS selection (objects)"));
        WriteCon(QStringLiteral("A"));
        Databases = Build();
        A = Databases->FindDatabaseByName(QStringLiteral("A"));
        A->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(A->ConnectionIsOpen());
    }
    // A group node under the database with Count points "PRJ0010001MPA" + number.
    TYOMDB_MesQuery* Group(int Count, TYOM_Elementar* Parent = nullptr)
    {
        // The item is built by hand: a group query with a measuring-point result. It gets no
        // object descriptor, which is why the folder test can find it under an empty one.
        auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
        item->SetObj_Ident(-1);
        item->SetObj_Desc(QStringLiteral("MESEXGRP"));
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryExecuteType(yqqet_group);
        query->SetQueryResultType(yqqrt_mes);
        item->InitializeQuery(query.get());
        // From here on the code works on the item's own query, not on the local one, which ends
        // with this function; points added to the local query now would not be relied on by the
        // node.
        TYClass_YQQuery* q = item->Obj_Data();
        // The number is padded to three digits, so i = 7 gives the ID "PRJ0010001MPA007" with the
        // name "P7". The largest group used has 1000 points and ends at 999, so IDs keep the same
        // length. All of them belong to project PRJ001 and object 1.
        for (int i = 0; i < Count; ++i)
            q->QueryResult()->Objects()->AddMesPointObject(
                QStringLiteral("PRJ0010001MPA%1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("P%1").arg(i));
        // No run fills in the record count, so it is set to match the entries just added.
        q->RecCnt = Count;
        q->SetQueryName(QStringLiteral("Wells"));
        // Turned off so that point nodes offer no children; the documents test relies on it when
        // it expects GetTreeViewUI_NodeHasChildren() to be false.
        q->QueryConfig()->ConfigYOM()->SetDetailsForChildsNodes(false);
        // The raw pointer is taken before the call because the item goes in twice, as pointer and
        // as owner. Arguments are evaluated in no fixed order, so item.get() beside
        // std::move(item) could already yield null.
        TYClass_PrjDefItem* raw = item.get();
        return AddMesQueryKnoten(Parent ? *Parent : *A, raw, std::move(item), -1);
    }
    // GetMethodList() has to run first, as it fills the list that is read here. The idents come
    // back as strings in menu order, so a test can compare the whole menu or just its last entry.
    static QStringList Idents(TYOM_Elementar& Node)
    {
        Node.GetMethodList();
        QStringList list;
        for (int i = 0; i < Node.MethodList()->Count(); ++i)
            list << QString::number(Node.MethodList()->At(i)->MethodIdent);
        return list;
    }

    TYOMDB_Databases* Databases = nullptr;
    TYOMDB_Database* A = nullptr;
};

}  // namespace

// Checks both sides of MesPointsProgressThreshold: 999 points stay below 1000 and never start the
// window, 1000 points reach it.
TEST_F(MesPointNodes, AThousandPointsAreAddedWithTheProgressWindowAndFewerWithout)
{
    DatabaseTest::FakeQueryServices queries;
    RecordingActionWindow window;
    TYOMDB_MesQuery* small = Group(999);
    small->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(small->Count(), 999);
    EXPECT_EQ(window.Starts, 0);

    TYOMDB_MesQuery* large = Group(1000);
    window.CancelAfter = 400;
    // Cleared after the large group is built, so that the first recorded call is the one its
    // expansion makes. The expected Start announces 1001 steps for 1000 points.
    window.Calls.clear();
    large->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(window.Calls.first(), QStringLiteral("Start 2409 1001 %1").arg(ydaOpt_AllowCancel));
    EXPECT_EQ(window.Stops, 1);
    // With the cancel set at 400, the nodes P0 to P398 remain, which makes index 398 the last
    // valid one below.
    EXPECT_EQ(large->Count(), 399) << "the points added before the cancel stay";
    EXPECT_EQ(large->AtQuarvo(0)->GetUserClassName(), QStringLiteral("P0"));
    EXPECT_TRUE(large->AtQuarvo(398)->TreeViewUI_TreeNode()) << "every point is in the tree";
}

TEST_F(MesPointNodes, PointsAreFoundByTheirExactIDAndCarryIt)
{
    DatabaseTest::FakeQueryServices queries;
    TYOMDB_MesQuery* query = Group(3);
    query->TreeViewUI_ExpandNode(false);
    TYOMDB_MesPoint* point = query->GetMesPointNode(QStringLiteral("PRJ0010001MPA001"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(query->GetMesPointNode(QStringLiteral("prj0010001mpa001")), nullptr);
    TYOMDB_MesQuery* other = Group(1);
    // Added before the expansion, because the nodes are made from the result at that moment. The
    // group now holds one point of object 1 and one of object 2.
    other->GetObjectQuery()->QueryResult()->Objects()->AddMesPointObject(QStringLiteral("PRJ0010002MPA001"),
                                                                         QString());
    other->TreeViewUI_ExpandNode(false);
    // Deleting object 2 has to reach both the tree and the query's result, so each drops from two
    // to one. The first group holds only points of object 1, which is why the point pointer can
    // still be used afterwards.
    A->ObjectWasDeleted(QStringLiteral("PRJ001"), 2);
    EXPECT_EQ(other->Count(), 1) << "the point of the deleted object goes, the other stays";
    EXPECT_EQ(other->GetObjectQuery()->ObjectCount(), 1);
    // The ID carries project and object: "PRJ0010001MPA001" splits into PRJ001, object number
    // 0001, read as 1, and the rest "MPA001".
    EXPECT_EQ(point->PRJ_ID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(point->LOC_ID(), 1);
    // What a graphic's object frame links when the point is dropped on it.
    const IQuarvoYOMDataNode* dropped = point;
    EXPECT_EQ(dropped->YOMDATA_LocationID(), 1);
    EXPECT_EQ(dropped->YOMDATA_MesPointINVID(), QStringLiteral("PRJ0010001MPA001"));
    EXPECT_EQ(point->GetImageIndex(), 245);
    EXPECT_EQ(point->DefaultMethod, CWT_MESEditor);
    EXPECT_EQ(point->GetPluginObjects(), QStringLiteral("PRJ0010001MPA001\r\n"));
    // The command line begins with the left and top position, then the node ID 7 and the database,
    // and ends with the project and the point's ID. Both ends are checked, the middle is left
    // open.
    EXPECT_TRUE(
        point->GetPluginExecuteParams(1, 2).endsWith(QStringLiteral("\" \"PRJ001\" \"PRJ0010001MPA001\"")));
    EXPECT_TRUE(point->GetPluginExecuteParams(1, 2).startsWith(QStringLiteral(" 1 2 7 \"A:")));
    // Each ID is closed by a line break, the last one included, so the text for three points ends
    // with an empty line.
    EXPECT_EQ(query->GetPluginObjects(),
              QStringLiteral("PRJ0010001MPA000\r\nPRJ0010001MPA001\r\nPRJ0010001MPA002\r\n"));
    TY3_PluginReferenz plugin;
    TY3_PluginNodeDesc desc;
    desc.NodeID = 7;
    // The fifth entry, index 4, is the investigation type. "mpa" matches the point's MPA because
    // case is ignored, while "GWM" below refuses the plugin although the node ID still fits.
    desc.NodeParams = {QString(), QString(), QString(), QString(), QStringLiteral("mpa")};
    EXPECT_TRUE(point->PluginEnable(plugin, desc));
    desc.NodeParams[4] = QStringLiteral("GWM");
    EXPECT_FALSE(point->PluginEnable(plugin, desc));
    QStringList names;
    point->MESImport_GetInvIDList(names);
    EXPECT_EQ(names, QStringList({"PRJ0010001MPA001\tP1"}));
}

// What a graphic's frames and the quick view bind: a point adds itself and a
// query its points, when the result asks for measuring points and the
// project passes; a result of locations gets none of them.
TEST_F(MesPointNodes, PointsAndTheirQueryAddTheirMeasuringPointsToAResult)
{
    DatabaseTest::FakeQueryServices queries;
    TYOMDB_MesQuery* query = Group(3);
    // The query's result knows the points' project, as a run leaves it.
    auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("PRJ001"));
    ASSERT_GE(query->GetObjectQuery()->QueryResult()->CheckAddProject(*project), 0);
    query->TreeViewUI_ExpandNode(false);
    TYOMDB_MesPoint* point = query->GetMesPointNode(QStringLiteral("PRJ0010001MPA002"));
    ASSERT_NE(point, nullptr);
    // The result types are a bit mask in which the enumerators are bit positions, hence the
    // shifts; passing an enumerator unshifted would ask for other types.
    const quint32 points = 1u << tmofot_mespoint, locations = 1u << tmofot_location;
    const auto ids = [](const TYClass_YQResult& R) {
        QStringList list;
        for (int i = 0; i < R.Objects()->ObjectCount(); ++i)
            list << R.Objects()->ObjectAt(i)->INVID();
        return list;
    };
    struct TCase {
        TYOM_Elementar* Node;
        quint32 Types;
        const char* Project;
        bool Added;
        QStringList IDs;
    };
    // An empty project means no restriction. A refused row has to return false and also leave the
    // result empty, so a caller may go by either.
    const TCase cases[] = {
        {point, points, "", true, {"PRJ0010001MPA002"}},
        {point, points, "PRJ001", true, {"PRJ0010001MPA002"}},
        {point, points, "PRJ002", false, {}},
        {point, locations, "", false, {}},
        {query, points, "", true, {"PRJ0010001MPA000", "PRJ0010001MPA001", "PRJ0010001MPA002"}},
        {query, points, "PRJ002", false, {}},
        {query, locations, "", false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Node->GetUserClassName().toStdString() + " " + c.Project);
        // A new result for each row keeps the points of one case out of the next comparison.
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        EXPECT_EQ(c.Node->AddObjectsToQueryResult(result.get(), c.Types, QString::fromLatin1(c.Project)),
                  c.Added);
        EXPECT_EQ(ids(*result), c.IDs);
    }
    // The quick view's form: replacing, both kinds asked for.
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    EXPECT_TRUE(static_cast<IQuarvoYOMDataNode*>(point)->YOMDATA_AddObjectsToQueryResult(*result, false));
    EXPECT_EQ(ids(*result), QStringList{QStringLiteral("PRJ0010001MPA002")});
}

TEST_F(MesPointNodes, AFailingDefinitionLeavesNoRefreshEntryAndShowsTheError)
{
    DatabaseTest::FakeQueryServices queries;
    queries.Raise.insert(QStringLiteral("QUERY_LoadData"));
    QStringList shown;
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The bridge is shared, and the handler put in below captures the local list by reference. The
    // saved handler therefore has to be back before the test ends, or a later error would write to
    // a list that is gone.
    const auto saved = bridge.UIOnShowException;
    bridge.UIOnShowException = [&](std::exception_ptr) { shown << QStringLiteral("shown"); };
    auto* pool = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>().release();
    QuarvoPtr<TYClass_PrjDefItems> owner(pool);
    TYClass_PrjDefItem* item = pool->AddItem();
    // Unlike the items from Group, this one gets an ident but no query, so building the method
    // list has to load the definition, and the fake makes that load fail.
    item->SetObj_Ident(5);
    item->SetObj_Desc(QStringLiteral("MESQUERY"));
    // No owner is passed, as the pool keeps the item.
    TYOMDB_MesQuery* node = AddMesQueryKnoten(*A, item, nullptr, -1);
    ASSERT_NE(node, nullptr);
    // The delete entries need a query that may be modified, which one that
    // cannot be loaded is not.
    EXPECT_EQ(Idents(*node), QStringList());
    EXPECT_EQ(shown.size(), 1);
    bridge.UIOnShowException = saved;
    // The node points to an item of the local pool, while A outlives the test body. It has to go
    // before the pool is freed at the closing brace.
    A->TreeViewUI_RemoveChildNode(node);
}

TEST_F(MesPointNodes, APointWithoutARegisterItemBuildsNoDocumentsNodeAndNeverOpensUnasked)
{
    DatabaseTest::FakeQueryServices queries;
    DatabaseTest::FakeDocumentServices services;
    // Documents are switched on and the archive would deliver one, so the null documents node at
    // the end comes from the missing register item and not from a lack of documents.
    services.Results.insert(QStringLiteral("DOCUMENTS_ShowDocumentsOnNode"), true);
    FakeDocumentArchive archive;
    archive.Fill = [](FakeDocumentsOfObject& Docs) {
        Docs.RootNode->Document(Docs.Add(1, QStringLiteral("Log"), QStringLiteral("PDF")));
    };
    TYOMDB_MesQuery* query = Group(1);
    query->TreeViewUI_ExpandNode(false);
    auto* point = dynamic_cast<TYOMDB_MesPoint*>(query->AtQuarvo(0));
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->GetTreeViewUI_NodeHasChildren()) << "the query's configuration does not open points";
    // The location register item the link needs is the object layer's;
    // without it the point has no document link and builds no node.
    point->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(point->GetDocumentsNode(), nullptr);
}

TEST_F(MesPointNodes, TheFolderJoinsDatabasesAndProjectsAndListsItsQueries)
{
    DatabaseTest::FakeQueryServices queries;
    auto* folder = AddYOMDB_MesPointsNode(*A);
    EXPECT_EQ(folder->GetUserClassName(), QStringLiteral("Measurement points"));
    EXPECT_EQ(folder->GetImageIndex(), 158);
    EXPECT_EQ(Idents(*folder).last(), QString::number(CWT_Refresh));
    TYOMDB_MesQuery* query = Group(2, folder);
    EXPECT_EQ(query->GetMesPointsNode(), folder);
    EXPECT_EQ(folder->GetDescMesQuery(QString()), query);
}

TEST_F(MesPointNodes, URLCallsStoreTheirRequestAndReplaceTheirGroup)
{
    PoolQueryServices queries;
    ASSERT_NE(CreateProject(*A, QStringLiteral("PRJ001")), nullptr);
    CodeRecorder codes;
    // Escapes are decoded before the parameters are split at the colons: "Plug:a%3Ab:c%20d"
    // becomes "Plug:a:b:c d", which gives the plugin name and three parameters. "broken" has no
    // equals sign and leaves no trace in the outcome.
    A->CallQuarvoMethodFromURLParams(
        QStringLiteral("ObjectID=PRJ0010001:PRJ0010002&MethodID=14&MethodParams=Plug:a%3Ab:c%20d&broken"));
    EXPECT_EQ(
        RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ExecuteMethod"),
                               QString()),
        QStringLiteral("[Params]\r\nPlugin=Plug\r\n[PluginParams]\r\nParam1=a\r\nParam2=b\r\nParam3=c d\r\n"))
        << "every escape is decoded";
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{58, 14}}));
    TYOMDB_ObjectsSelection* selection = A->GetObjectsSelection();
    ASSERT_NE(selection, nullptr);
    auto* groups = dynamic_cast<TYOMDB_ObjectsSelectionGroup*>(selection->AtQuarvo(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Count(), 1);
    // A reference that turns null when its node is deleted. A plain pointer could not show that
    // the second call removed the first group, since the count is 1 both times.
    TYOMRef first(dynamic_cast<TYOM_Elementar*>(groups->AtQuarvo(0)));
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(first.Get()->GetUserClassName(), QStringLiteral("GIS selection (objects)"));
    EXPECT_EQ(first.Get()->GetObjectQuery()->ObjectCount(), 2);

    A->CallQuarvoMethodFromURLParams(QStringLiteral("ObjectID=PRJ0010003:PRJ0010004"));
    ASSERT_EQ(groups->Count(), 1) << "a second selection replaces the first";
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(dynamic_cast<TYOM_Elementar*>(groups->AtQuarvo(0))->GetObjectQuery()->ObjectCount(), 2);

    codes.Codes.clear();
    // The request is still stored and posted although no objects are selected. A parameter text
    // without colons is kept as "p", without the sections of the first call.
    A->CallQuarvoMethodFromURLParams(QStringLiteral("ObjectType=2&ObjectID=X&MethodID=3&MethodParams=p"));
    EXPECT_EQ(groups->Count(), 1) << "type 2 adds nothing";
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{58, 3}}));
    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ExecuteMethod"),
                                     QString()),
              QStringLiteral("p"));

    // The row has to exist before the call, as the object's visible name is read from the
    // register. "PRJ0010005" addresses it as project PRJ001 and object 5. Objects 3 and 4 of the
    // group get no row, so their names stay empty.
    A->FDatabase->YDODatabase()->ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID, LOCTYPE, LONGNAME) VALUES "
                       "('PRJ001', 5, 'PRJ0010005000', 'DEMO', 'Well five')"));
    A->CallQuarvoMethodFromURLParams(QStringLiteral("ObjectID=PRJ0010005"));
    EXPECT_EQ(groups->Count(), 1) << "one ID goes to the individual objects";
    auto* single = dynamic_cast<TYOMDB_ObjectsSelectionSingle*>(selection->AtQuarvo(0));
    ASSERT_NE(single, nullptr);
    auto* objects = dynamic_cast<TYOM_Elementar*>(single->AtQuarvo(0));
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->NodeKind(), yomk_ObjectQuery);
    ASSERT_EQ(objects->GetObjectQuery()->ObjectCount(), 1);
    EXPECT_EQ(objects->GetObjectQuery()->QueryResult()->Objects()->ObjectAt(0)->VisName(),
              QStringLiteral("Well five"))
        << "an object put into the choice shows its register name";
    EXPECT_EQ(dynamic_cast<TYOM_Elementar*>(groups->AtQuarvo(0))
                  ->GetObjectQuery()
                  ->QueryResult()
                  ->Objects()
                  ->ObjectAt(0)
                  ->VisName(),
              QString())
        << "an object the register does not hold has no name";

    codes.Codes.clear();
    EXPECT_ANY_THROW(A->CallQuarvoMethodFromURLParams(QStringLiteral("MethodID=x1")));
    EXPECT_TRUE(codes.Delivered().isEmpty()) << "a method number that is no integer posts nothing";
}

TEST_F(MesPointNodes, AnAutomationCallerSelectsAPointByItsWholeID)
{
    PoolQueryServices queries;
    TYOMDB_MesPoints* folder = AddYOMDB_MesPointsNode(*A);
    Group(3, folder);
    // The caller names the way down: database A, its queries, the query by its caption "Wells",
    // then the point. ObjectID stands last so that each call can append its own ID.
    const QString params = QStringLiteral("[Params]\nDatabase=A\nObjectType=2\nParentNode=DatabaseQueries\n"
                                          "Query=Wells\nExpand=false\nObjectID=");
    TYOM_Elementar* point = Databases->COM_SelectObject(params + QStringLiteral("PRJ0010001MPA002"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->INV_ID(), QStringLiteral("PRJ0010001MPA002"));
    EXPECT_TRUE(point->TreeViewUI_NodeIsSelected());
    // Reset so that the 7 found in the handler stems from the failed call and not from an earlier
    // one.
    COMErrorCode = 0;
    try {
        Databases->COM_SelectObject(params + QStringLiteral("PRJ0010001MPA009"));
        ADD_FAILURE() << "no such point";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.GDError(), 7676);
        EXPECT_EQ(COMErrorCode, 7);
    }
}

TEST_F(MesPointNodes, ANewObjectTypeBringsTheQueriesOfItsInvestigationTypes)
{
    PoolQueryServices queries;
    DemoMeasurementServices measurements;
    TYOMDB_Project* project = CreateProject(*A, QStringLiteral("PRJ001"));
    ASSERT_NE(project, nullptr);
    TYClass_DatabaseProject* data = project->GetProjekt();
    ASSERT_NE(data, nullptr);
    auto* items = QuarvoCast<TYClass_PrjDefItems>(data->ProjectQueries());
    ASSERT_NE(items, nullptr);
    for (const char* type : {"MPA", "GWM"}) {
        TYClass_PrjDefItem* item = items->AddItem();
        item->SetObj_Ident(-1);
        item->SetObj_Desc(QStringLiteral("MESQUERY"));
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryName(QString::fromLatin1(type));
        query->SetQueryResultType(yqqrt_mes);
        item->InitializeQuery(query.get());
        // The descriptor, not the query name, ties a definition to an investigation type. DEMO has
        // MPB, MPA and MPB again, the project has MPA and GWM, so MPA alone is in both.
        item->Obj_Data()->ObjectDescriptor = QString::fromLatin1(type);
    }
    TYOMDB_MesPoints* folder = AddYOMDB_MesPointsNode(*project);
    project->CheckForNewLTP(QStringLiteral("DEMO"));
    ASSERT_EQ(folder->Count(), 1) << "MPA has a query, MPB none, GWM is no type of DEMO";
    EXPECT_EQ(folder->AtQuarvo(0)->GetUserClassName(), QStringLiteral("MPA"));
    // The second call finds the MPA node already in the folder by its descriptor, so repeating the
    // installation of a type leaves the folder as it is.
    project->CheckForNewLTP(QStringLiteral("DEMO"));
    EXPECT_EQ(folder->Count(), 1) << "a query node of that type is not added twice";
}
