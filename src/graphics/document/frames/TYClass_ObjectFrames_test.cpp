// The object frames on a database made through the program's own layers:
// three locations of one project with their names and elevations, saved by
// the object layer; the frames find the database among the program's
// databases. In the plain run on SQLite, in the server suites
// (quarvo_graphicsframes_postgresql, ...) against the server their fixture
// started.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "data/database/TYDOBASDatabase.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"

#include <thread>

namespace {

// Answers the question for a database with the first one offered.
class ChoosingDialogs : public IQuarvoDialogs {
public:
    // The initializer list reads the current dialogs before the body installs this object.
    // Reversed, FPrevious would point to the object itself and the destructor would restore
    // nothing. Two instances have to end in the reverse order of their creation, as locals on the
    // stack do.
    ChoosingDialogs() : FPrevious(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~ChoosingDialogs() override { SetQuarvoDialogs(FPrevious); }
    int ShowMessageDlgPos(const QString&, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons, int,
                          qint32, int, int, TEW_PosType) override
    {
        return mrNone;
    }
    // Counts the question before looking at the list, so a question with nothing to offer shows in
    // Asked as well. Index 0 stands for the first item, and -1 for no choice when the list is
    // empty.
    int ChooseFromList(const QString&, const QString&, const QStringList& Items) override
    {
        ++Asked;
        return Items.isEmpty() ? -1 : 0;
    }
    // Atomic, so that a question arriving on a loader thread is counted without a data race with
    // the test's own thread.
    std::atomic<int> Asked{0};

private:
    // Borrowed, not owned: it is held just to be put back.
    IQuarvoDialogs* FPrevious;
};

// ---- Single-object frame ----------------------------------------------------------------------------

TEST_F(FrameSystems, ASingleFrameFromAQueryResultLinksTheLocation)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* child = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    // Result counts the locations from 1 while IDs counts from 0, so location 2 is IDs.at(1) and
    // carries the name B2.
    auto result = Result({2}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Link);
    EXPECT_EQ(frame->FrameParams()->LocationID(), IDs.at(1));
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("B2"));
    EXPECT_EQ(frame->DATA_GetObjectCount(), 1);
    EXPECT_EQ(frame->DATA_GetDatabase(), Database);
    EXPECT_TRUE(frame->DATA_HasData());
    // The output variables start with values the call must not return: 9 is not the kind expected,
    // and "x" is not empty. A call that left them untouched would fail the checks below.
    quint8 kind = 9;
    QString mesPoint = QStringLiteral("x"), object;
    frame->DATA_GetFrameObjectInfo(0, kind, mesPoint, object);
    EXPECT_EQ(kind, yqfot_Location);
    EXPECT_TRUE(mesPoint.isEmpty());
    // An object ident starts with the project ID, followed by the location number padded with
    // zeros to four digits, so number 7 reads 0007. With a project ID of six characters these are
    // the first ten; what follows them is not compared.
    EXPECT_EQ(object.left(10), kProject + QStringLiteral("%1").arg(IDs.at(1), 4, 10, QLatin1Char('0')));
    EXPECT_TRUE(frame->DATA_HasConnectedObject(kProject, IDs.at(1)));
    // The child's object types are its object's.
    ASSERT_NE(frame->DATA_GetFirstObject(), nullptr);
    // Kept as a pointer because the child has to return the very same definitions instance, not
    // one with equal contents.
    const TYClass_ObjectTypeDefinitions* own =
        frame->DATA_GetFirstObject()->LoadedObject()->QuarvoObjectDefinitions();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(child->DATA_GetObjectTypeDefinitions(), own);

    // A result without the object's project, or without objects, is refused.
    auto orphan = Result({1}, nullptr);
    EXPECT_FALSE(frame->DATA_ConnectDataClass(orphan.get(), nullptr, 0));
    // A refused connection does not leave the former binding in place: the frame was linked to B2
    // until the call above, and is now empty and answers with the placeholder name.
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Empty);
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("no object"));
    auto empty = Result({}, ProjectParams.get());
    EXPECT_FALSE(frame->DATA_ConnectDataClass(empty.get(), nullptr, 0));
}

TEST_F(FrameSystems, TheSourceQueryOffersItsTablesFields)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* child = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    auto query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    query->SetQueryName(QStringLiteral("Names"));
    query->SetQueryType(yqsqt_UserSQL);
    // The database supplies the schema prefix of the table, so the same statement runs on SQLite
    // and on the servers.
    query->UserSQL()->SetSQL(
        QStringLiteral("SELECT LONGNAME, ZCOORDB FROM ") +
        Database->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC")));
    auto result = Result({1}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), query.get(), 0));
    ASSERT_NE(child->DATA_GetSourceQuery(QStringLiteral("->UTQREP")), nullptr) << "a copy of the query";
    ASSERT_NE(child->GetDATA_Database(), nullptr);
    ASSERT_NE(child->DATA_GetFrameQuery(), nullptr);
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // The tree is filled from the query's tables: one top node for the single table of the FROM
    // clause, with its fields as child nodes.
    child->AddDataSourceQueryParams(QStringLiteral("->UTQREP"), tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    QStringList fields;
    TYClass_QuarvoTreeNode* table = tree->GetItems()->Node(0);
    for (int i = 0; i < table->GetItems()->NodeCount(); ++i)
        fields << table->GetItems()->Node(i)->Text();
    // The texts are joined and searched for a part, so a node may show more than the bare column
    // name.
    EXPECT_TRUE(fields.join(QLatin1Char('|')).contains(QStringLiteral("LONGNAME")))
        << fields.join(QLatin1Char('|')).toStdString();
}

TEST_F(FrameSystems, AClosedDatabaseGivesTheFrameNoData)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto result = Result({1}, ProjectParams.get());
    // The connection has to succeed first; otherwise the missing database and data below would
    // prove nothing about the closing.
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    Database->QuarvoClose();
    // The database object still exists at this point. The frame has to notice that it is closed
    // and give null instead of a pointer to it.
    EXPECT_EQ(frame->DATA_GetDatabase(), nullptr);
    EXPECT_FALSE(frame->DATA_HasData());
}

TEST_F(FrameSystems, AnElementReadsTheDocumentsOfItsOwnerOnce)
{
    auto cache = TY_Quarvo::CreateRoot<TYTest_DocumentsCache>();
    // The document gets a plain pointer to a cache that this test owns. The locals end before the
    // fixture's document does, which is why the pointer is cleared at the end of the test.
    Graphic->DocumentsCache = cache.get();
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* child = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    TADCGraphicADCs adcs;
    // Nothing is connected yet, so there is no owner whose documents could be read. The call
    // answers false and leaves the reason as a message ID in adcs; a frame that is bound to a
    // database without document tables gives a different ID further down.
    EXPECT_FALSE(child->DOCUMENTS_PrepareADCObjects(gpadcl_location, adcs)) << "an unbound frame";
    EXPECT_EQ(adcs.ActProblemMsgID, 2954);

    auto result = Result({2}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // Set directly on the database object to imitate one without document tables. The check has to
    // come before any reading, so the cache's log stays empty.
    Database->FHasDocumentTables = false;
    EXPECT_FALSE(child->DOCUMENTS_PrepareADCObjects(gpadcl_location, adcs));
    EXPECT_EQ(adcs.ActProblemMsgID, 2955);
    EXPECT_TRUE(cache->Read.isEmpty());

    Database->FHasDocumentTables = true;
    ASSERT_NE(frame->DATA_GetFirstObject(), nullptr);
    // The ident of the loaded object is the expected owner for the location link and for the invid
    // link alike.
    const QString location = frame->DATA_GetFirstObject()->ObjectINVID();
    struct Case {
        TGraphPictureADCLink Link;
        QString PRJID, INVID;
    };
    // Five requests for three owners: the first two links lead to the same location, and the last
    // repeats the first. The log must therefore hold three entries, in the order in which the
    // owners were first needed. A project is filed under the fixed ident PROJECT, and the database
    // under DBDEF and DATABASE.
    const Case cases[] = {
        {gpadcl_location, kProject, location},
        {gpadcl_invid, kProject, location},
        {gpadcl_project, kProject, QStringLiteral("PROJECT")},
        {gpadcl_database, QStringLiteral("DBDEF"), QStringLiteral("DATABASE")},
        {gpadcl_location, kProject, location},
    };
    for (const Case& c : cases) {
        // The same adcs is passed in each round, so a successful call has to overwrite the project
        // and ident left by the one before.
        EXPECT_TRUE(child->DOCUMENTS_PrepareADCObjects(c.Link, adcs)) << int(c.Link);
        EXPECT_EQ(adcs.ADCObjectsPRJID, c.PRJID) << int(c.Link);
        EXPECT_EQ(adcs.ADCObjectsINVID, c.INVID) << int(c.Link);
    }
    EXPECT_EQ(cache->Read,
              QStringList({kProject + QStringLiteral("/") + location, kProject + QStringLiteral("/PROJECT"),
                           QStringLiteral("DBDEF/DATABASE")}))
        << "each owner once";
    EXPECT_EQ(cache->ReadFrom, Database);
    // A refresh of the frame reads its documents anew.
    frame->DATA_Refresh(false);
    // The refresh has removed the project's entry from the cache, so the next request reads it
    // again and the log grows from three entries to four.
    EXPECT_EQ(cache->FindOwner(kProject, QStringLiteral("PROJECT")), nullptr);
    EXPECT_TRUE(child->DOCUMENTS_PrepareADCObjects(gpadcl_project, adcs));
    EXPECT_EQ(cache->Read.size(), 4);

    // A read that fails reaches the caller, but not the first calculation.
    auto failing = TY_Quarvo::CreateRoot<TYTest_DocumentsCache>();
    // A fresh cache is needed to reach the failing read, because an owner already held by the
    // first cache would be answered without reading.
    failing->ReadFails = true;
    Graphic->DocumentsCache = failing.get();
    EXPECT_THROW(child->DOCUMENTS_PrepareADCObjects(gpadcl_location, adcs), EPlatformError);
    // From here the same kind of failure ends in false and an entry in the document's exceptions,
    // where the call above threw.
    Graphic->FirstCalculation = true;
    EXPECT_FALSE(child->DOCUMENTS_PrepareADCObjects(gpadcl_project, adcs));
    EXPECT_FALSE(Graphic->Exceptions.isEmpty());
    // Cleared while the cache is still alive, so that the document does not keep a pointer to a
    // destroyed local.
    Graphic->DocumentsCache = nullptr;
}

TEST_F(FrameSystems, ADatabaseNodeIsTakenOnlyWhenTheFrameAllowsIt)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto node = TY_Quarvo::CreateRoot<TYTest_DatabaseNode>();
    node->Database = Database;
    // By default the single frame wants an object, so a node that offers just a database is
    // refused and the frame stays empty.
    EXPECT_FALSE(frame->DATA_ConnectDataClass(node.get(), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Empty);
    // Lifts the restriction for this frame; the same node is then accepted and bound as a database
    // without an object.
    frame->DATA_AllowAllLinkTypes();
    EXPECT_TRUE(frame->DATA_ConnectDataClass(node.get(), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Database);
    EXPECT_EQ(frame->DATA_GetDatabase(), Database);
    // Without object a child takes the database's object types.
    auto* child = frame->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    // With no object loaded the child cannot take the types from there, as it does in a frame
    // linked to a location, and falls back to those of the database.
    EXPECT_EQ(frame->DATA_GetFirstObject(), nullptr);
    ASSERT_NE(Database->ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(child->DATA_GetObjectTypeDefinitions(), Database->ObjectTypeDefinitions());
}

TEST_F(FrameSystems, AnObjectManagerNodeOfALocationOrMeasuringPointIsLinked)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    query->SetQueryName(QStringLiteral("Stored"));
    struct Case {
        const char* Name;
        bool WithProject;
        int Number;  // of the location, 0 for none
        QString MesPoint;
        bool UnderQuery;
        bool Taken;
    };
    // The ident carries location number 0002, but the case that uses it sets the node to the third
    // location and expects the name B3. The name thus follows the node's LocationID, while the
    // ident is taken over unchanged as the frame's INVID.
    const QString point = kProject + QStringLiteral("0002MP0001");
    // A node needs both project parameters and a location to be taken; the last two cases each
    // leave out one of them. The query above the node is optional.
    const Case cases[] = {
        {"an object node", true, 2, QString(), false, true},
        {"a measuring point under a query", true, 3, point, true, true},
        {"without project parameters", false, 2, QString(), false, false},
        {"without location", true, 0, QString(), false, false},
    };
    for (const Case& c : cases) {
        auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
        auto node = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
        node->Project = c.WithProject ? ProjectParams.get() : nullptr;
        // Number counts from 1 and IDs from 0. A Number of 0 becomes location ID 0, which means
        // that the node has no location.
        node->LocationID = c.Number ? IDs.at(c.Number - 1) : 0;
        node->MesPoint = c.MesPoint;
        node->Query = c.UnderQuery ? query.get() : nullptr;
        EXPECT_EQ(frame->DATA_ConnectDataClass(node.get(), nullptr, 0), c.Taken) << c.Name;
        if (!c.Taken) {
            EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Empty) << c.Name;
            // The checks below read a bound object, which a refused node does not give.
            continue;
        }
        EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Link) << c.Name;
        EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("B%1").arg(c.Number)) << c.Name;
        EXPECT_EQ(frame->FrameParams()->INVID(), c.MesPoint) << c.Name;
        quint8 kind = 9;
        QString mesPoint, object;
        frame->DATA_GetFrameObjectInfo(0, kind, mesPoint, object);
        // The measuring point decides the kind: with an empty ident the frame holds a location,
        // otherwise a measuring point, although the location is set in both cases.
        EXPECT_EQ(kind, c.MesPoint.isEmpty() ? yqfot_Location : yqfot_Mespoint) << c.Name;
        if (c.UnderQuery) {
            ASSERT_NE(frame->DATA_YOMQuery(), nullptr) << c.Name;
            // Compared by address and then by name: the frame has to hold a query of its own with
            // the same contents, so that it does not depend on the life of the node's query.
            EXPECT_NE(frame->DATA_YOMQuery(), query.get()) << "a copy";
            EXPECT_EQ(frame->DATA_YOMQuery()->QueryName(), QStringLiteral("Stored"));
        } else {
            EXPECT_EQ(frame->DATA_YOMQuery(), nullptr) << c.Name;
        }
    }
}

TEST_F(FrameSystems, InALayoutTheSingleFrameStoresNoBinding)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto result = Result({1}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // The counter-check: the same frame keeps its link through the stream as long as the document
    // is no layout, so the empty binding below comes from the flag alone.
    EXPECT_EQ(StoredAndLoaded(*frame)->FrameParams()->ConnectionType(), YLSCon_Link) << "outside a layout";
    // The flag acts on storing. The frame in memory keeps its link and its object, as the last two
    // checks show.
    Graphic->IsLayout = true;
    EXPECT_EQ(StoredAndLoaded(*frame)->FrameParams()->ConnectionType(), YLSCon_Empty);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Link) << "kept in memory";
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("B1"));
}

TEST_F(FrameSystems, EmbeddedDataTravelsWithTheDocument)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    // Embedded data without object stores nothing.
    frame->FrameParams()->SetConnectionType(YLSCon_Data);
    auto none = StoredAndLoaded(*frame);
    EXPECT_EQ(none->FrameParams()->ConnectionType(), YLSCon_Empty);
    const TQuarvoStream* stored = none->FrameProperties()->BorholeData();
    // A missing stream and an empty one both count as nothing stored.
    EXPECT_EQ(stored ? stored->Size() : 0, 0);
    // Storing wrote the empty type to the stream without changing the frame itself.
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Data);

    auto result = Result({3}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // The order matters: connecting binds location 3 as a link, and changing the type afterwards
    // makes the save embed that object instead of the reference to it.
    frame->FrameParams()->SetConnectionType(YLSCon_Data);
    TQuarvoStream stream;
    frame->SaveQuarvoClassToStream(stream);
    TakeDatabaseBack();
    // Closed before the copy is read, so the name B3 can come from the stream and from nowhere
    // else.
    db->QuarvoClose();

    // Saving leaves the position at the end of the stream; without going back the copy would find
    // nothing to read.
    stream.SetPosition(0);
    auto* copy = Graphic->AddElement<TYClass_SObjectFrame>();
    copy->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(copy->FrameParams()->ConnectionType(), YLSCon_Data);
    EXPECT_EQ(copy->DATA_GetObjectName(0), QStringLiteral("B3"));
    // During the first calculation failures are recorded on the document instead of thrown. The
    // empty list of exceptions below therefore shows that drawing did not stumble over the closed
    // database.
    Graphic->FirstCalculation = true;
    TQuarvoRecordingDC dc;
    copy->CalcDraw(dc);
    EXPECT_EQ(copy->FrameParams()->ConnectionType(), YLSCon_Data) << "no database needed";
    EXPECT_TRUE(Graphic->Exceptions.isEmpty()) << Graphic->Exceptions.join(QLatin1Char('\n')).toStdString();
    // Leaves the database open again, as the test found it.
    ASSERT_TRUE(db->QuarvoOpen());
}

// The embedded object's dictionaries come from the installation: a type it
// does not have is recorded on the document, and the frame keeps its data.
TEST_F(FrameSystems, AnEmbeddedObjectOfATypeNotInstalledIsRecordedAndKept)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto result = Result({3}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    frame->FrameParams()->SetConnectionType(YLSCon_Data);
    // Installs program-wide type definitions that lack the type of the embedded object, so the
    // drawing below cannot find its dictionaries.
    CreateQuarvoObjectTypeDefinitions();
    Graphic->FirstCalculation = true;
    TQuarvoRecordingDC dc;
    frame->CalcDraw(dc);
    // Freed before the checks, because a failing ASSERT returns from the test at once and would
    // leave the global definitions in place for the tests that follow.
    FreeQuarvoObjectTypeDefinitions();
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), YLSCon_Data);
    // An ASSERT, as the next line reads entry 0. Exactly one entry also means that the missing
    // type is not reported repeatedly during one drawing.
    ASSERT_EQ(Graphic->Exceptions.size(), 1);
    EXPECT_TRUE(Graphic->Exceptions[0].contains(QStringLiteral("is not installed")))
        << Graphic->Exceptions[0].toStdString();
}

TEST_F(FrameSystems, ABrokenEmbeddedStreamLeavesTheFrameWithoutObject)
{
    auto* frame = Graphic->AddElement<TYClass_SObjectFrame>();
    auto result = Result({1}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    frame->FrameParams()->SetConnectionType(YLSCon_Data);
    TQuarvoStream stream;
    frame->SaveQuarvoClassToStream(stream);
    // The embedded stream cut in its middle.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);
    // Points into the loaded frame, so the changes below damage its own embedded data and not a
    // copy.
    TQuarvoStream* data = loaded->FrameProperties()->BorholeData();
    ASSERT_NE(data, nullptr);
    // Makes sure that the cut falls into real data: a stream of 41 bytes would still keep 20 after
    // halving, so the reader meets a beginning without its end and not just an empty stream.
    ASSERT_GT(data->Size(), 40);
    data->SetSize(data->Size() / 2);
    // Called by hand to make the frame read its embedded object again, now from the damaged
    // stream. The failure must not throw; it leaves the frame without an object and discards the
    // one read at loading.
    loaded->AfterCreateOrLoad();
    EXPECT_EQ(loaded->DATA_GetFirstObject(), nullptr);
    EXPECT_EQ(loaded->DATA_GetObjectName(0), QStringLiteral("no object"));
    // Another stream than an object's.
    data->SetBytes(QByteArrayLiteral("not an object"));
    loaded->AfterCreateOrLoad();
    EXPECT_EQ(loaded->DATA_GetFirstObject(), nullptr);
}

TEST_F(FrameSystems, DocumentLinkChangesRewriteTheBinding)
{
    struct Case {
        const char* Name;
        QString Src, Dst;
        // A SrcObject of -1 names no single object: the change then concerns the whole project,
        // and DstObject is ignored.
        qint32 SrcObject, DstObject;
        QString Database, Project, INVID;
        qint32 Location;
    };
    // Project ABC123, location 0007 and the rest BK1000. A rewrite exchanges the first two parts
    // separately and leaves the rest alone.
    const QString invid = QStringLiteral("ABC1230007BK1000");
    // With the frame at location 7: a move from 7 to 12 turns 0007 into 0012 and the location into
    // 12. A move from 8 to 12 does not concern this object, so it keeps 7, yet project and
    // database still change. When the source project is not the frame's, nothing changes and the
    // database stays Geo. With no projects given, the database name alone is replaced.
    const Case cases[] = {
        {"object kept", kProject, QStringLiteral("NEW001"), -1, 5, QStringLiteral("Other"),
         QStringLiteral("NEW001"), QStringLiteral("NEW0010007BK1000"), 7},
        {"object moved", kProject, QStringLiteral("NEW001"), 7, 12, QStringLiteral("Other"),
         QStringLiteral("NEW001"), QStringLiteral("NEW0010012BK1000"), 12},
        {"another object", kProject, QStringLiteral("NEW001"), 8, 12, QStringLiteral("Other"),
         QStringLiteral("NEW001"), QStringLiteral("NEW0010007BK1000"), 7},
        {"another project", QStringLiteral("XYZ789"), QStringLiteral("NEW001"), -1, 0, QStringLiteral("Geo"),
         kProject, invid, 7},
        {"database only", QString(), QString(), -1, 0, QStringLiteral("Other"), kProject, invid, 7},
    };
    for (const Case& c : cases) {
        // Each case starts with a new frame, as the change rewrites the parameters in place.
        auto frame = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
        TYClass_SObjectFrameParams* params = frame->FrameParams();
        params->SetConnectionType(YLSCon_Link);
        params->ProjectParams()->SetPrjID(kProject);
        params->ProjectParams()->SetPrjDatabaseName(QStringLiteral("Geo"));
        params->SetLocationID(7);
        params->SetINVID(invid);
        auto info = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
        // Set in all cases, so the one that still expects Geo shows that a change meant for
        // another project does not touch the database name.
        info->SetDstDatabasename(QStringLiteral("Other"));
        info->SetSrcProjectID(c.Src);
        info->SetDstProjectID(c.Dst);
        info->SetSrcObjectID(c.SrcObject);
        info->SetDstObjectID(c.DstObject);
        frame->ChangeInternalDocumentLinks(*info);
        EXPECT_EQ(params->ProjectParams()->PrjDatabaseName(), c.Database) << c.Name;
        EXPECT_EQ(params->ProjectParams()->PrjID(), c.Project) << c.Name;
        EXPECT_EQ(params->INVID(), c.INVID) << c.Name;
        EXPECT_EQ(params->LocationID(), c.Location) << c.Name;
    }
}

TEST_F(FrameSystems, ADestinationObjectBeyondFourDigitsIsRefused)
{
    auto frame = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
    frame->Basic()->SetElementName(QStringLiteral("Log frame"));
    TYClass_SObjectFrameParams* params = frame->FrameParams();
    params->SetConnectionType(YLSCon_Link);
    params->ProjectParams()->SetPrjID(kProject);
    params->SetLocationID(7);
    params->SetINVID(QStringLiteral("ABC1230007BK1000"));
    auto info = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    info->SetSrcProjectID(kProject);
    info->SetDstProjectID(QStringLiteral("NEW001"));
    info->SetSrcObjectID(7);
    // The ident has four places for the location number, so 9999 is the largest that fits; 10000
    // would push the rest of the ident out of place.
    info->SetDstObjectID(10000);
    // Caught by hand instead of with EXPECT_THROW, because the message is examined too: it has to
    // name the element, so that the user can find it in the document.
    try {
        frame->ChangeInternalDocumentLinks(*info);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Log frame"))) << E.Message().toStdString();
    }
    // The number has to be checked before anything is written. Otherwise the frame would be left
    // half changed, with the new project and the old ident.
    EXPECT_EQ(params->INVID(), QStringLiteral("ABC1230007BK1000")) << "nothing changed";
    EXPECT_EQ(params->ProjectParams()->PrjID(), kProject);
}

// ---- Multi-object frame -----------------------------------------------------------------------------

class FrameSystemsMulti : public FrameSystems {
protected:
    // The result ends with this method, so the frame must have taken over the objects and projects
    // it needs. The check is an EXPECT because ASSERT can be used only in functions returning
    // void. A null Project gives a frame that lists its objects but cannot load them.
    TYClass_MObjectFrame* NewFrame(std::initializer_list<int> Numbers, const TYClass_ProjectParams* Project)
    {
        auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
        auto result = Result(Numbers, Project);
        EXPECT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
        return frame;
    }
    // Used holds object numbers as the frame's names count them: from 1, with 0 for all objects.
    static TYTest_UsingElement* AddChild(TYClass_MObjectFrame& Frame, QList<qint32> Used)
    {
        auto* child = Frame.GroupObjects()->AddClassToCollection<TYTest_UsingElement>();
        child->Used = Used;
        return child;
    }
};

TEST_F(FrameSystems, TheMultiFrameNamesItsObjectsByNumber)
{
    auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
    auto result = Result({1, 2, 3}, ProjectParams.get());
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    EXPECT_EQ(frame->DATA_GetObjectCount(), 3);
    // Names count from 1, and 0 means all objects together, whereas DATA_GetObject counts from 0:
    // B2 has the name number 2 and the object index 1. With three objects, name number 4 and index
    // 3 are the first beyond the end, and both are answered without an error.
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("All objects"));
    EXPECT_EQ(frame->DATA_GetObjectName(2), QStringLiteral("B2"));
    EXPECT_EQ(frame->DATA_GetObjectName(4), QStringLiteral("no object"));
    EXPECT_EQ(frame->DATA_GetObjectName(-1), QStringLiteral("no object"));
    EXPECT_EQ(frame->DATA_GetObject(3), nullptr);
    auto empty = Result({}, ProjectParams.get());
    EXPECT_FALSE(frame->DATA_ConnectDataClass(empty.get(), nullptr, 0));
}

TEST_F(FrameSystemsMulti, AnObjectIsReadOnlyWhenAChildFirstAsksForIt)
{
    TYClass_MObjectFrame* frame = nullptr;
    // Counts how often the location table is named in the logged SQL, ignoring case, as a measure
    // of whether an object was read.
    const auto reads = [](const QString& Log) {
        return Log.count(QStringLiteral("LOC_PGLOC"), Qt::CaseInsensitive);
    };
    // Connecting just notes the objects. The table must not be touched before someone asks for one
    // of them.
    EXPECT_EQ(reads(DatabaseTest::LoggedSQL([&] { frame = NewFrame({1, 2, 3}, ProjectParams.get()); })), 0);
    EXPECT_EQ(frame->DATA_GetDatabase(), nullptr) << "no object loaded yet";
    TYClass_LoadedQuarvoObject* second = nullptr;
    // Greater than zero and not an exact number, since loading one object may name the table more
    // than once.
    EXPECT_GT(reads(DatabaseTest::LoggedSQL([&] { second = frame->DATA_GetObject(1); })), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LoadedObject()->GENDATA_GetLongName(), QStringLiteral("B2"));
    // The same pointer without a further read: once loaded, an object stays with the frame and is
    // handed out again.
    EXPECT_EQ(reads(DatabaseTest::LoggedSQL([&] { EXPECT_EQ(frame->DATA_GetObject(1), second); })), 0)
        << "from the cache";
    EXPECT_EQ(frame->DATA_GetDatabase(), Database) << "the database of the first loaded object";
}

TEST_F(FrameSystemsMulti, TheStartElevationIsTheHighestOfTheObjectsUsed)
{
    struct Case {
        const char* Name;
        QList<QList<qint32>> Children;
        // Align decides whether there is a common start elevation at all; User then replaces the
        // calculated one. User without Align has no effect.
        bool Align, User;
        double Expected;
        bool Aligned;
    };
    // The expected values follow from the three locations, which lie at 101.5, 99.0 and 103.25.
    // Children using 1 and 2 give the higher, 101.5. In the second case one child uses just B2,
    // but the other uses all objects, so B3 counts and gives 103.25.
    const Case cases[] = {
        {"objects 1 and 2", {{1}, {2}}, true, false, 101.5, true},
        {"one child uses all", {{2}, {0}}, true, false, 103.25, true},
        {"object 2 only", {{2}}, true, false, 99.0, true},
        {"no alignment", {{0}}, false, false, 0, false},
        {"the user's elevation", {{0}}, true, true, 95.5, true},
        {"the user's elevation without alignment", {{0}}, false, true, 0, false},
    };
    for (const Case& c : cases) {
        TYClass_MObjectFrame* frame = NewFrame({1, 2, 3}, ProjectParams.get());
        for (const QList<qint32>& used : c.Children)
            AddChild(*frame, used);
        frame->FrameElevation()->SetAlignElevation(c.Align);
        frame->FrameElevation()->SetUserStartElevation(c.User);
        // Set in all cases, so those without User also show that a stored value of 95.5 is ignored
        // while the elevation is calculated.
        frame->FrameElevation()->SetStartElevation(95.5);
        // Works out the start elevation, so the children and the settings have to be in place
        // before it.
        frame->DATA_ConnectToDrawElements();
        // An impossible start value: the 0 expected without alignment has to be written by the
        // call.
        double start = -1;
        EXPECT_EQ(frame->DATA_GetStartElevation(start), c.Aligned) << c.Name;
        EXPECT_DOUBLE_EQ(start, c.Expected) << c.Name;
        // The children use the frame's elevation in place of their own.
        auto* child = static_cast<TYClass_GraphicElementar*>(frame->Child(0));
        // Without alignment the frame gives no common elevation, so there is nothing to compare
        // the child with.
        if (c.Aligned) {
            EXPECT_DOUBLE_EQ(child->DATA_GetOverAllElevation(), c.Expected) << c.Name;
        }
    }
}

TEST_F(FrameSystemsMulti, WithoutLoadableObjectsNothingIsAligned)
{
    // The project is not in the result: no object can be loaded.
    TYClass_MObjectFrame* frame = NewFrame({1, 3}, nullptr);
    // The multi frame accepted the result although it lacks the project, which a single frame
    // refuses. The lack shows when the objects are to be loaded: no exception, no elevation and no
    // database.
    AddChild(*frame, {0});
    frame->FrameElevation()->SetAlignElevation(true);
    frame->DATA_ConnectToDrawElements();
    double start = -1;
    EXPECT_FALSE(frame->DATA_GetStartElevation(start));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(frame->DATA_GetDatabase(), nullptr);
}

TEST_F(FrameSystemsMulti, ADatabaseThatCannotBeOpenedIsRecordedOnlyDuringTheFirstCalculation)
{
    // A copy, because the fixture's own parameters must keep the name of the real database.
    auto missing = ProjectParams->CreateRootClassCopy();
    auto* project = static_cast<TYClass_ProjectParams*>(missing.get());
    project->SetPrjDatabaseName(QStringLiteral("Nowhere"));
    TYClass_MObjectFrame* frame = NewFrame({1, 2}, project);
    EXPECT_THROW(frame->DATA_GetObject(0), EPlatformError)
        << "outside the calculation the caller hears of it";
    // The same request for the same object now gives null and an entry on the document, so that
    // one unreachable database does not break off the whole drawing.
    Graphic->FirstCalculation = true;
    EXPECT_EQ(frame->DATA_GetObject(0), nullptr);
    EXPECT_FALSE(Graphic->Exceptions.isEmpty());
}

TEST_F(FrameSystemsMulti, AnObjectThatFailsToLoadIsRecordedAndTheOthersAreShown)
{
    // Between B1 and B3 a location the database does not hold.
    const auto listed = [&] {
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        result->Objects()->AddLocationObject(kProject, IDs.at(0), QStringLiteral("B1"));
        // No saved location has this ID. It stands in the middle, so the test also shows that the
        // objects after a failure are still loaded and keep their index.
        result->Objects()->AddLocationObject(kProject, 9876, QStringLiteral("gone"));
        result->Objects()->AddLocationObject(kProject, IDs.at(2), QStringLiteral("B3"));
        result->Projects()->AddProjectParams(*ProjectParams);
        auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
        EXPECT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
        return frame;
    };
    TYClass_MObjectFrame* outside = listed();
    // The first calculation has not begun, so the failure reaches the caller as an exception.
    EXPECT_THROW(outside->DATA_GetObject(1), EPlatformError)
        << "outside the calculation the caller hears of it";

    Graphic->FirstCalculation = true;
    // A second frame, so that the attempt made above has no influence on what is recorded here.
    TYClass_MObjectFrame* frame = listed();
    AddChild(*frame, {0});
    frame->FrameElevation()->SetAlignElevation(true);
    // The child uses all objects, so this call tries to load the three of them. The failure at
    // index 1 must not keep it from going on to index 2.
    EXPECT_NO_THROW(frame->DATA_ConnectToDrawElements());
    ASSERT_FALSE(Graphic->Exceptions.isEmpty());
    // A copy of the list, compared later to show that asking again adds no entry.
    const QStringList recorded = Graphic->Exceptions;
    double start = -1;
    EXPECT_TRUE(frame->DATA_GetStartElevation(start));
    // B3 lies highest at 103.25 and comes after the failed object in the list, so this value needs
    // the loading to have continued.
    EXPECT_DOUBLE_EQ(start, 103.25) << "from the objects that loaded";
    EXPECT_EQ(frame->DATA_GetObject(1), nullptr);
    ASSERT_NE(frame->DATA_GetObject(0), nullptr);
    ASSERT_NE(frame->DATA_GetObject(2), nullptr);
    EXPECT_EQ(frame->DATA_GetObject(2)->LoadedObject()->GENDATA_GetLongName(), QStringLiteral("B3"));

    // The failed object is neither read nor recorded again, also after the
    // first calculation, until the frame's objects change.
    const auto reads = [](const QString& Log) {
        return Log.count(QStringLiteral("LOC_PGLOC"), Qt::CaseInsensitive);
    };
    EXPECT_EQ(reads(DatabaseTest::LoggedSQL([&] { EXPECT_EQ(frame->DATA_GetObject(1), nullptr); })), 0);
    // Outside the first calculation a fresh failure would throw. That this request does not shows
    // that the frame remembers the failed object and makes no new attempt.
    Graphic->FirstCalculation = false;
    EXPECT_NO_THROW(EXPECT_EQ(frame->DATA_GetObject(1), nullptr));
    EXPECT_EQ(Graphic->Exceptions, recorded);
    // The refresh forgets the remembered failure and reads again. As the first calculation is
    // over, the error is thrown.
    EXPECT_THROW(frame->DATA_Refresh(false), EPlatformError) << "read again, and the caller hears of it";
}

TEST_F(FrameSystemsMulti, OnlyTheInterfaceThreadAsksForAMissingDatabase)
{
    // Declared first, so it stays installed until the other locals of the test have ended.
    ChoosingDialogs dialogs;
    auto missing = ProjectParams->CreateRootClassCopy();
    auto* project = static_cast<TYClass_ProjectParams*>(missing.get());
    project->SetPrjDatabaseName(QStringLiteral("Nowhere"));
    // Needed for the loader thread as well: otherwise the failure would be thrown, and an
    // exception that leaves a thread's function ends the program.
    Graphic->FirstCalculation = true;

    // A loader thread records the missing database instead of asking.
    TYClass_MObjectFrame* loader = NewFrame({1}, project);
    TYClass_LoadedQuarvoObject* loaded = nullptr;
    // Joined at once, so the checks below read the result and the document's exceptions after the
    // thread has finished with them.
    std::thread([&] { loaded = loader->DATA_GetObject(0); }).join();
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(dialogs.Asked, 0);
    EXPECT_FALSE(Graphic->Exceptions.isEmpty());

    // The interface thread lets the user choose, and the document remembers it.
    TYClass_MObjectFrame* frame = NewFrame({2}, project);
    // Remembered to see that the choice counts as a change of the document, not just of the loaded
    // data.
    const int changes = Graphic->Changes;
    // The same missing database, now asked for on the test's own thread: the dialog picks the
    // first database offered, and location B2 is loaded from it.
    loaded = frame->DATA_GetObject(0);
    EXPECT_EQ(dialogs.Asked, 1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LoadedObject()->GENDATA_GetLongName(), QStringLiteral("B2"));
    // The chosen name replaces "Nowhere" in the frame's own project parameters, so the question
    // does not have to be asked again for this frame.
    EXPECT_EQ(frame->FrameElements()->Projects()->ProjectParams(0)->PrjDatabaseName(),
              Database->DatabaseName());
    EXPECT_GT(Graphic->Changes, changes);
}

TEST_F(FrameSystemsMulti, AChangedChoiceOfObjectsMovesTheStartElevation)
{
    TYClass_MObjectFrame* frame = NewFrame({1, 2, 3}, ProjectParams.get());
    TYTest_UsingElement* child = AddChild(*frame, {1});
    frame->FrameElevation()->SetAlignElevation(true);
    frame->DATA_ConnectToDrawElements();
    EXPECT_DOUBLE_EQ(frame->MaxElevation(), 101.5);
    // The check compares the highest elevation of the objects now in use with the one held by the
    // frame. It answers true just for a difference and takes over the new value, which is why a
    // second call after a change gives false again.
    EXPECT_FALSE(frame->CheckFrameElevationChange()) << "nothing changed";
    // From B1 to B3 the highest elevation goes from 101.5 to 103.25.
    child->Used = {3};
    EXPECT_TRUE(frame->CheckFrameElevationChange());
    EXPECT_DOUBLE_EQ(frame->MaxElevation(), 103.25);
    EXPECT_FALSE(frame->CheckFrameElevationChange());
    frame->FrameElevation()->SetAlignElevation(false);
    // B2 alone would give 99.0 instead of 103.25, but without alignment the difference is not
    // reported.
    child->Used = {2};
    EXPECT_FALSE(frame->CheckFrameElevationChange()) << "no alignment, nothing to follow";
}

TEST_F(FrameSystemsMulti, DocumentLinkChangesRewriteEveryObjectOfTheProject)
{
    TYClass_MObjectFrame* frame = NewFrame({1, 3}, ProjectParams.get());
    auto info = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    info->SetDstDatabasename(QStringLiteral("Other"));
    info->SetSrcProjectID(kProject);
    info->SetDstProjectID(QStringLiteral("NEW001"));
    // The ident at index 1 belongs to location 3. It is copied before the change to build the
    // expected one from it.
    const QString third = frame->FrameElements()->Objects()->ObjectIdentAt(1);
    frame->ChangeInternalDocumentLinks(*info);
    const TYClass_ProjectParams* project = frame->FrameElements()->Projects()->ProjectParams(0);
    EXPECT_EQ(project->PrjID(), QStringLiteral("NEW001"));
    EXPECT_EQ(project->PrjDatabaseName(), QStringLiteral("Other"));
    // The first six characters are the project ID. They are exchanged, and the rest of the ident,
    // with the location number, stays as it was.
    EXPECT_EQ(frame->FrameElements()->Objects()->ObjectIdentAt(1), QStringLiteral("NEW001") + third.mid(6));
    // Without both projects only the database changes.
    info->SetSrcProjectID(QString());
    info->SetDstDatabasename(QStringLiteral("Third"));
    frame->ChangeInternalDocumentLinks(*info);
    EXPECT_EQ(project->PrjDatabaseName(), QStringLiteral("Third"));
    EXPECT_EQ(project->PrjID(), QStringLiteral("NEW001"));
}

TEST_F(FrameSystemsMulti, ObjectManagerNodesAddTheirObjects)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    query->SetQueryName(QStringLiteral("Stored"));
    auto* frame = Graphic->AddElement<TYClass_MObjectFrame>();
    auto first = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
    first->Project = ProjectParams.get();
    // This node offers a list of objects, while the second one further down names a single
    // location; the frame takes both kinds.
    first->Objects = {IDs.at(0), IDs.at(2)};
    first->Query = query.get();
    ASSERT_TRUE(frame->DATA_ConnectDataClass(first.get(), nullptr, 0));
    EXPECT_EQ(frame->DATA_GetObjectCount(), 2);
    ASSERT_NE(frame->DATA_YOMQuery(), nullptr) << "the stored query above the node";
    EXPECT_EQ(frame->DATA_YOMQuery()->QueryName(), QStringLiteral("Stored"));

    auto second = TY_Quarvo::CreateRoot<TYTest_ObjectNode>();
    second->Project = ProjectParams.get();
    second->LocationID = IDs.at(1);
    // The option keeps the two objects already there, so B2 follows them at index 2. Without the
    // option the same node replaces the list.
    ASSERT_TRUE(frame->DATA_ConnectDataClass(second.get(), nullptr, ClassConnectOption(frclco_AppendData)));
    EXPECT_EQ(frame->DATA_GetObjectCount(), 3) << "appended";
    ASSERT_NE(frame->DATA_GetObject(2), nullptr);
    EXPECT_EQ(frame->DATA_GetObject(2)->LoadedObject()->GENDATA_GetLongName(), QStringLiteral("B2"));
    EXPECT_NE(frame->DATA_YOMQuery(), nullptr) << "appending keeps the source query";

    ASSERT_TRUE(frame->DATA_ConnectDataClass(second.get(), nullptr, 0));
    EXPECT_EQ(frame->DATA_GetObjectCount(), 1) << "replaced";
    // The replacement also drops the stored query, as the second node has none above it.
    EXPECT_EQ(frame->DATA_YOMQuery(), nullptr);

    // A database node the frame may not take adds no objects either.
    auto database = TY_Quarvo::CreateRoot<TYTest_DatabaseNode>();
    database->Database = Database;
    EXPECT_FALSE(frame->DATA_ConnectDataClass(database.get(), nullptr, 0));
    // The refused node still empties the frame: the one object it held before the call is gone.
    EXPECT_EQ(frame->DATA_GetObjectCount(), 0);
}

TEST_F(FrameSystems, TheIconsTellTheBinding)
{
    struct Case {
        TYL_SFrameConType Type;
        bool MesPoint;
        qint32 Icon;
    };
    // For embedded and linked objects the icon also depends on whether an INVID is set, which
    // marks a measuring point. For the other types the connection type alone decides.
    const Case cases[] = {{YLSCon_Empty, false, 247},   {YLSCon_Data, false, 97},
                          {YLSCon_Data, true, 98},      {YLSCon_Link, false, 249},
                          {YLSCon_Link, true, 250},     {YLSCon_Project, false, 330},
                          {YLSCon_Database, false, 147}};
    auto frame = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
    for (const Case& c : cases) {
        frame->FrameParams()->SetConnectionType(c.Type);
        frame->FrameParams()->SetINVID(c.MesPoint ? QStringLiteral("ABC1230001BK1000") : QString());
        EXPECT_EQ(frame->GetIconImageIndex(), c.Icon) << int(c.Type) << c.MesPoint;
    }
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    EXPECT_EQ(multi->GetIconImageIndex(), 248);
    // The project icon is the same as in the single frame, and it applies while the frame lists no
    // objects. As soon as one is added below, the kinds of the objects decide.
    multi->SetDATA_ProjectConnected(true);
    EXPECT_EQ(multi->GetIconImageIndex(), 330);
    multi->FrameElements()->Objects()->AddLocationObject(kProject, 1, QStringLiteral("B1"));
    EXPECT_EQ(multi->GetIconImageIndex(), 126) << "locations only";
    // One measuring point beside the location is enough to change the icon from locations to
    // mixed.
    multi->FrameElements()->Objects()->AddMesPointObject(QStringLiteral("ABC1230001BK1000"),
                                                         QStringLiteral("P"));
    EXPECT_EQ(multi->GetIconImageIndex(), 240) << "mixed";
}

// The position frame is chosen by the group that owns the position: an
// object frame has no ungrouping, as its children draw its data; the
// elements inside keep the plain position frame.
TEST_F(FrameSystems, ObjectFramesNameTheComplexGroupPositionFrame)
{
    auto* single = Graphic->AddElement<TYClass_SObjectFrame>();
    auto* multi = Graphic->AddElement<TYClass_MObjectFrame>();
    auto* group = Graphic->AddElement<TYClass_GraphicGroup>();
    auto* plain = Graphic->AddElement<TYTest_RectElement>();
    auto* inSingle = single->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    auto* inMulti = multi->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    auto* inGroup = group->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    struct Case {
        const char* Name;
        TYClass_GraphicElementar* Element;
        const TY_ClassInfo& Key;
    };
    // Elements inside a frame or a group give the same key as an element standing free, so the key
    // depends on what owns the position and not on what surrounds it.
    const Case cases[] = {{"single-object frame", single, TYFrame_ComplexGroupPos::QClass},
                          {"multi-object frame", multi, TYFrame_ComplexGroupPos::QClass},
                          {"plain group", group, TYFrame_SimpeGroupPos::QClass},
                          {"element", plain, TYFrame_BasicRectPos::QClass},
                          {"element in a single-object frame", inSingle, TYFrame_BasicRectPos::QClass},
                          {"element in a multi-object frame", inMulti, TYFrame_BasicRectPos::QClass},
                          {"element in a group", inGroup, TYFrame_BasicRectPos::QClass}};
    for (const Case& c : cases) {
        ASSERT_NE(c.Element->GetBasic(), nullptr) << c.Name;
        EXPECT_STREQ(c.Element->GetBasic()->GetFrameClass(c.Element).Name, c.Key.Name) << c.Name;
        // Also asked without an element, since the key has to come from the owner of the position
        // and not from the argument.
        EXPECT_STREQ(c.Element->GetBasic()->GetFrameClass(nullptr).Name, c.Key.Name) << c.Name;
    }
    // A frame read back from its stream names the key as well.
    auto loaded = StoredAndLoaded(*single);
    // Compared by address here: the loaded frame has to name the registered class object itself.
    // This also shows that the owner is set again when the frame is read.
    EXPECT_EQ(&loaded->GetBasic()->GetFrameClass(loaded.get()), &TYFrame_ComplexGroupPos::QClass);
    // The document's class registration makes the key known to the frame registry.
    EXPECT_EQ(FindQuarvoFrameKeyClass(QStringLiteral("TYFrame_ComplexGroupPos")),
              &TYFrame_ComplexGroupPos::QClass);
}

TEST_F(FrameSystemsMulti, InALayoutTheMultiFrameStoresNoObjects)
{
    TYClass_MObjectFrame* frame = NewFrame({1, 2, 3}, ProjectParams.get());
    // The counter-check for the layout: all three objects pass through the stream while the flag
    // is not set.
    EXPECT_EQ(StoredAndLoaded(*frame)->DATA_GetObjectCount(), 3) << "outside a layout";
    Graphic->IsLayout = true;
    auto stored = StoredAndLoaded(*frame);
    EXPECT_EQ(stored->DATA_GetObjectCount(), 0);
    // The projects are left out together with the objects, so a layout carries no reference to a
    // database through them.
    EXPECT_EQ(stored->FrameElements()->Projects()->Count(), 0);
    EXPECT_EQ(frame->DATA_GetObjectCount(), 3) << "kept in memory";
    EXPECT_EQ(frame->FrameElements()->Projects()->Count(), 1);
}

// The quick view's own start-elevation setting (class 913).
TEST_F(FrameSystemsMulti, TheQuickViewSetsTheStartElevationOnlyWhileTheUserGivesIt)
{
    RegisterQuarvoClass<TYClass_QVC_MFrameStartElevation>(913);
    auto config = TY_Quarvo::CreateRoot<TYClass_QVC_MFrameStartElevation>();
    TYClass_MObjectFrame* frame = NewFrame({1, 2}, ProjectParams.get());
    frame->FrameElevation()->SetStartElevation(95.5);
    struct Case {
        bool Align, User, Handles;
    };
    // The frame answers for the setting when alignment and the user's elevation are both on. With
    // either one off, a value entered in the quick view would have no effect on the drawing.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        frame->FrameElevation()->SetAlignElevation(c.Align);
        frame->FrameElevation()->SetUserStartElevation(c.User);
        EXPECT_EQ(frame->QView_IAmQVClassHandler(config.get()) == frame, c.Handles) << c.Align << c.User;
        // Reset in each round, as the first one leaves 95.5 in the configuration, and a later
        // round that wrongly filled it could not be told apart.
        config->SetStartElevation(0);
        EXPECT_EQ(frame->QView_PrepareConfigClass(config.get()), c.Handles);
        EXPECT_EQ(config->StartElevation(), c.Handles ? 95.5 : 0);
    }
    // The last round left the alignment off, so both settings are switched on again before the
    // value is changed.
    frame->FrameElevation()->SetAlignElevation(true);
    frame->FrameElevation()->SetUserStartElevation(true);
    config->SetStartElevation(120.25);
    // The opposite direction: the value of the configuration goes into the frame's own elevation
    // setting.
    frame->QView_DoPropChange(config.get());
    EXPECT_EQ(frame->FrameElevation()->StartElevation(), 120.25);
    double start = 0;
    // The start elevation is worked out anew here and then follows the quick view's 120.25. The
    // frame has no children, so the user's value does not depend on any objects in use.
    frame->DATA_ConnectToDrawElements();
    EXPECT_TRUE(frame->DATA_GetStartElevation(start));
    EXPECT_DOUBLE_EQ(start, 120.25);
    // Another class is not the frame's.
    auto other = TY_Quarvo::CreateRoot<TYClass_MObjectFrameElevation>();
    // The class that holds the elevation inside the frame is not the one the quick view edits it
    // with, so the frame does not answer for it even with both settings on.
    EXPECT_EQ(frame->QView_IAmQVClassHandler(other.get()), nullptr);
}

}  // namespace
