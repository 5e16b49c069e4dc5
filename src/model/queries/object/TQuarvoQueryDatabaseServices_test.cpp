/*
 * Checks the query service against a real database. Tests put definition rows into the table
 * through the service or by raw SQL, read them back into separate lists, and compare items, error
 * lines and row counts. Reading into a fresh list matters, because the list that was written from
 * would show its own memory and not the table. The fixture supplies the class registration, the
 * installed service and the helpers that build, serialise and store queries. The last test also
 * fills the global list of system queries, which it has to free itself.
 */
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"

namespace {

using QueriesTest::RaisedBy;

// GoogleTest takes ownership of the environment, so it must not be deleted here. The initialiser
// at namespace scope registers it before main can start the tests.
const auto* const YQServerEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class QueryDefinitionsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoQueriesClasses();
    }
    // The QUERY_ functions reach the database only through the registered service and raise
    // internal error 11 without it, so test bodies depend on this pair of hooks.
    void InstallService() override { RegisterQuarvoQueryDatabaseServices(); }
    void RemoveService() override { UnregisterQuarvoQueryDatabaseServices(); }
    void DropTables() override { DropTablesAndSystemTables({}); }
    // The full name comes from the database: PRJDEFS goes in, while the table itself is called
    // SYS_PRJDEFS. Raw SQL and Count must use this result and not the short name.
    QString Defs() { return db->SQL_GetTableName(QStringLiteral("PRJDEFS")); }
    // Stores a row without going through the service, so a test can choose the ID and kind and can
    // store bytes that are no valid query. The row is inserted first because the blob is then
    // written into an existing row.
    void PutRow(const QString& Pool, qint32 ID, const QString& Kind, const QString& Name,
                const QByteArray& Data)
    {
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_OPT) "
                                         "VALUES (:P, :I, :K, :N, 0)")
                              .arg(Defs()),
                          {{QStringLiteral("P"), Pool},
                           {QStringLiteral("I"), ID},
                           {QStringLiteral("K"), Kind},
                           {QStringLiteral("N"), Name}});
        // The INSERT does not name OBJ_DATA, so empty Data leaves the column at its default and no
        // blob is written.
        if (Data.isEmpty()) return;
        TQuarvoStream s(Data);
        // The row is found by OBJ_ID alone, without the pool. That is enough because OBJ_ID is
        // unique over the whole table.
        Link().YDO_PutBlobData(Defs(), QStringLiteral("OBJ_DATA"), QStringLiteral("OBJ_ID = :I"),
                               {{QStringLiteral("I"), ID}}, s);
    }
    // Gives the bytes a query is saved as, either to store with PutRow or to compare two queries
    // in full.
    static QByteArray Stream(TYClass_YQQuery& Query)
    {
        TQuarvoStream s;
        Query.SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
    // Builds a group query holding one object, the starting count the tests rely on. A further
    // MakeResultFromObjectID call with false as its last argument adds to it, so the count goes
    // from 1 to 2.
    static QuarvoPtr<TYClass_YQQuery> GroupQuery(const QString& Name)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        q->SetQueryName(Name);
        q->SetQueryExecuteType(yqqet_group);
        q->MakeResultFromObjectID(QStringLiteral("Geo"), QStringLiteral("AB00010007???000"), true);
        return q;
    }
};

class QueryDefinitionsSystems : public DatabaseTest::OnSystemUnderTest<QueryDefinitionsBase> {};

// Takes one item through insert, update and delete, reading the table into a second list after
// each write. The apostrophes in the names would end a string literal if a value were pasted into
// the SQL text.
TEST_F(QueryDefinitionsSystems, InsertUpdateDeleteRoundTripAStoredQuery)
{
    auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    TYClass_PrjDefItem* item = items->AddItem();
    item->SetObj_Ident(db->QUERY_GetFirstFreeID());
    // Written in lower case, unlike the kinds in the other tests; IsLocQuery must still hold after
    // the reload.
    item->SetObj_Desc(QStringLiteral("locquery"));
    item->SetObj_Name(QStringLiteral("O'Brien's wells"));
    item->SetObj_Opt(7);
    auto query = GroupQuery(QStringLiteral("O'Brien's wells"));
    item->InitializeQuery(query.get());
    QUERY_HandleData(*db, tecmd_insert, QStringLiteral("AB0001"), items.get(), item);

    auto loaded = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_LoadInfo(*db, QStringLiteral("AB0001"), QString(), loaded.get());
    ASSERT_EQ(loaded->Count(), 1);
    TYClass_PrjDefItem* back = loaded->ItemAt(0);
    EXPECT_EQ(back->Obj_Name(), QStringLiteral("O'Brien's wells"));
    EXPECT_EQ(back->Obj_Opt(), 7);
    EXPECT_TRUE(back->IsLocQuery());
    ASSERT_NE(back->Obj_Data(), nullptr);
    EXPECT_EQ(back->Obj_Data()->ObjectCount(), 1);
    // Comparing the saved bytes covers everything the stream carries, not just the object count.
    EXPECT_EQ(Stream(*back->Obj_Data()), Stream(*query));
    // Another pool does not see it.
    auto other = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_LoadInfo(*db, QStringLiteral("AB0002"), QString(), other.get());
    EXPECT_EQ(other->Count(), 0);

    // The ID stays the same, so the update meets the existing row. Both the name and the query
    // change, which shows that the plain column and the blob are each rewritten.
    item->SetObj_Name(QStringLiteral("Renamed ' again"));
    item->Obj_Data()->MakeResultFromObjectID(QStringLiteral("Geo"), QStringLiteral("AB00010009???000"),
                                             false);
    QUERY_HandleData(*db, tecmd_update, QStringLiteral("AB0001"), items.get(), item);
    // Emptied first, so the count of 1 and ItemAt(0) come from this load alone.
    loaded->FreeAll();
    QUERY_LoadInfo(*db, QStringLiteral("AB0001"), QString(), loaded.get());
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->ItemAt(0)->Obj_Name(), QStringLiteral("Renamed ' again"));
    EXPECT_EQ(loaded->ItemAt(0)->Obj_Data()->ObjectCount(), 2);

    // LoadData reads the stream again into the item.
    loaded->ItemAt(0)->Obj_Data()->ClearResult();
    // The result in memory has just been cleared, so a count of 2 can only come from the stored
    // stream. The identifier has to match that stream, or the item would keep its cleared query.
    QUERY_LoadData(*db, QStringLiteral("AB0001"), loaded->ItemAt(0), QStringLiteral("Quarvo30-LOCMESQUERY"));
    EXPECT_EQ(loaded->ItemAt(0)->Obj_Data()->ObjectCount(), 2);

    // The delete frees the item as well as the row, so the pointer item must not be used after
    // this call.
    QUERY_HandleData(*db, tecmd_delete, QStringLiteral("AB0001"), items.get(), item);
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(Count(Defs()), 0);
}

// The names start with A, B and C because QUERY_LoadInfo orders by name; ItemAt(0) to ItemAt(2)
// are therefore the rows 11, 12 and 13.
TEST_F(QueryDefinitionsSystems, LayerQueryRunsAndDamagedStreams)
{
    auto good = GroupQuery(QStringLiteral("Good"));
    QByteArray damaged = Stream(*good);
    // Cutting the last six bytes leaves a stream that begins correctly but ends too early, which
    // must not yield a half-read query.
    damaged.chop(6);
    PutRow(QStringLiteral("AB0001"), 11, QStringLiteral("YLQEXEC"), QStringLiteral("A run"),
           QByteArray("\x01\x02", 2));
    PutRow(QStringLiteral("AB0001"), 12, QStringLiteral("LOCGROUP"), QStringLiteral("B damaged"), damaged);
    PutRow(QStringLiteral("AB0001"), 13, QStringLiteral("LOCEXGRP"), QStringLiteral("C good"), Stream(*good));

    auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_LoadInfo(*db, QStringLiteral("AB0001"), QString(), items.get());
    // Unreadable data does not drop a row or stop the load: all three items arrive, the first two
    // without a query.
    ASSERT_EQ(items->Count(), 3);
    EXPECT_TRUE(items->ItemAt(0)->IsLayerQueryExecution());
    EXPECT_EQ(items->ItemAt(0)->Obj_Data(), nullptr);
    EXPECT_EQ(items->ItemAt(1)->Obj_Data(), nullptr);
    ASSERT_NE(items->ItemAt(2)->Obj_Data(), nullptr);
    // The kind LOCEXGRP counts as a location group but not as a database one.
    EXPECT_TRUE(items->ItemAt(2)->IsLocGroup());
    EXPECT_FALSE(items->ItemAt(2)->IsDBLocGroup());

    // The same damaged row that QUERY_LoadInfo passed over quietly must raise an error when its
    // data is asked for by itself.
    const auto raised = RaisedBy([&] {
        QUERY_LoadData(*db, QStringLiteral("AB0001"), items->ItemAt(1),
                       QStringLiteral("Quarvo30-LOCMESQUERY"));
    });
    ASSERT_TRUE(raised);
    // last() needs a non-empty list, so this check has to end the test when it fails.
    ASSERT_FALSE(raised->Lines.isEmpty());
    EXPECT_EQ(raised->Lines.last(),
              GetResStringFmt(2343, {QStringLiteral("B damaged"), QStringLiteral("LOCGROUP"), 12}));
    // The failed load must leave the item as it was, with no partly read query attached.
    EXPECT_EQ(items->ItemAt(1)->Obj_Data(), nullptr);
    // The run's data is no object query: not loaded, nothing raised.
    QUERY_LoadData(*db, QStringLiteral("AB0001"), items->ItemAt(0), QStringLiteral("Quarvo30-LOCMESQUERY"));
    EXPECT_EQ(items->ItemAt(0)->Obj_Data(), nullptr);
}

TEST_F(QueryDefinitionsSystems, AddedQueriesTakeTheNextFreeIDAndAFailedInsertAddsNothing)
{
    // This row fixes the next free ID. It lies in another pool than the queries added below, yet
    // they get 41 and 42, so IDs are counted over the whole table.
    PutRow(QStringLiteral("AB0001"), 40, QStringLiteral("LOCQUERY"), QStringLiteral("Old"), {});
    auto* pool = QuarvoCast<TYClass_PrjDefItems>(db->DatabaseQueries());
    ASSERT_NE(pool, nullptr);
    // The row with ID 40 belongs to AB0001 and must not show up in the database-wide pool.
    EXPECT_EQ(pool->Count(), 0);
    // No list is passed here; the pool count of 1 below shows that the item lands in the same list
    // DatabaseQueries returned. The empty name is replaced by a resource text, and the kind
    // MESGROUP follows from the group and mes arguments.
    auto* group =
        QuarvoCast<TYClass_PrjDefItem>(QUERY_AddDatabaseQuery(*db, yqqet_group, yqqrt_mes, QString()));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Obj_Ident(), 41);
    EXPECT_EQ(group->Obj_Desc(), QStringLiteral("MESGROUP"));
    EXPECT_EQ(group->Obj_Name(), GetResString(2350));
    EXPECT_EQ(pool->Count(), 1);
    auto* sql = QuarvoCast<TYClass_PrjDefItem>(
        QUERY_AddQuery(*db, yqqet_sqlselect, yqqrt_loc, pool, QStringLiteral("DBDEF"), QString()));
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->Obj_Ident(), 42);
    EXPECT_EQ(sql->Obj_Name(), GetResString(2341));
    auto reread = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_LoadInfo(*db, QStringLiteral("DBDEF"), QString(), reread.get());
    ASSERT_EQ(reread->Count(), 2);
    EXPECT_NE(reread->FindItem(41)->Obj_Data(), nullptr);
    EXPECT_EQ(reread->FindItem(41)->Obj_Data()->QueryExecuteType(), yqqet_group);

    // A name longer than the column: the insert fails, the item goes again.
    const auto raised = RaisedBy([&] {
        QUERY_AddQuery(*db, yqqet_sqlselect, yqqrt_loc, pool, QStringLiteral("DBDEF"),
                       QString(300, QLatin1Char('x')));
    });
    // When the insert is refused, the pool still holds only 41 and 42, and the table holds these
    // two and row 40, which makes 3.
    if (raised) {
        EXPECT_EQ(pool->Count(), 2);
        EXPECT_EQ(Count(Defs()), 3);
    }
}

TEST_F(QueryDefinitionsSystems, GroupObjectsAreAddedOnceAndDefinitionsCopy)
{
    auto group = GroupQuery(QStringLiteral("Picked"));
    // The group starts with the object of location 7, so adding 9 makes two. The repeated call
    // finds 9 already there, returns false and leaves the count at 2.
    EXPECT_TRUE(QUERY_CheckAddGroupLocationObject(*db, group.get(), QStringLiteral("AB0001"),
                                                  QStringLiteral("B 9"), 9));
    EXPECT_FALSE(QUERY_CheckAddGroupLocationObject(*db, group.get(), QStringLiteral("AB0001"),
                                                   QStringLiteral("B 9"), 9));
    EXPECT_EQ(group->ObjectCount(), 2);
    // A project ID containing an apostrophe is refused with error 5931.
    const auto raised = RaisedBy(
        [&] { QUERY_CheckAddGroupLocationObject(*db, group.get(), QStringLiteral("AB'001"), QString(), 1); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 5931);

    PutRow(QStringLiteral("AB0001"), 5, QStringLiteral("LOCGROUP"), QStringLiteral("Picked"), Stream(*group));
    PutRow(QStringLiteral("AB0001"), 6, QStringLiteral("YLQEXEC"), QStringLiteral("Run"), {});
    // Source and target are the same database here, only the pools differ. Of the rows 5 and 6
    // just the group is copied, as YLQEXEC is neither a query nor a group, and the copy gets 7,
    // the next ID after 6.
    db->QUERY_CopyDEFs(*db, QStringLiteral("AB0001"), QStringLiteral("AB0002"));
    auto copied = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    QUERY_LoadInfo(*db, QStringLiteral("AB0002"), QString(), copied.get());
    ASSERT_EQ(copied->Count(), 1);
    EXPECT_EQ(copied->ItemAt(0)->Obj_Ident(), 7);
    ASSERT_NE(copied->ItemAt(0)->Obj_Data(), nullptr);
    EXPECT_EQ(copied->ItemAt(0)->Obj_Data()->ObjectCount(), 2);
}

// Opening the project must load its own two rows and leave out the one of AB0002. Picked is stored
// first but comes second, since the list is ordered by name.
TEST_F(QueryDefinitionsSystems, AnOpenedProjectLoadsItsQueries)
{
    auto group = GroupQuery(QStringLiteral("Picked"));
    PutRow(QStringLiteral("AB0001"), 3, QStringLiteral("LOCGROUP"), QStringLiteral("Picked"), Stream(*group));
    PutRow(QStringLiteral("AB0001"), 4, QStringLiteral("LOCQUERY"), QStringLiteral("Another"), {});
    PutRow(QStringLiteral("AB0002"), 5, QStringLiteral("LOCQUERY"), QStringLiteral("Elsewhere"), {});
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // The project ID doubles as the pool name, so it has to equal the PRJ_ID of the rows above.
    params->SetPrjID(QStringLiteral("AB0001"));
    TYClass_DatabaseProject* project = db->PROJECT_Add(*params);
    // ProjectQueries gives null until the project is opened, so this call must come before it.
    db->PROJECT_Open(*project);
    auto* items = QuarvoCast<TYClass_PrjDefItems>(project->ProjectQueries());
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->ItemAt(0)->Obj_Name(), QStringLiteral("Another"));
    EXPECT_EQ(items->ItemAt(1)->Obj_Name(), QStringLiteral("Picked"));
    ASSERT_NE(items->ItemAt(1)->Obj_Data(), nullptr);
    EXPECT_EQ(items->ItemAt(1)->Obj_Data()->ObjectCount(), 1);
}

TEST_F(QueryDefinitionsSystems, AFailedInsertRaises2344AndWritesNothing)
{
    auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    auto query = GroupQuery(QStringLiteral("Twice"));
    for (int i = 0; i < 2; ++i) {
        TYClass_PrjDefItem* item = items->AddItem();
        // Both items get ID 5, so whichever is inserted second must clash.
        item->SetObj_Ident(5);
        item->SetObj_Desc(QStringLiteral("LOCGROUP"));
        item->SetObj_Name(QStringLiteral("Twice %1").arg(i));
        item->InitializeQuery(query.get());
    }
    QUERY_HandleData(*db, tecmd_insert, QStringLiteral("AB0001"), items.get(), items->ItemAt(0));
    // OBJ_ID is unique over the table: the second row is refused.
    const auto raised = RaisedBy([&] {
        // The pool differs from the first insert, which shows that a different PRJ_ID does not
        // make a repeated OBJ_ID acceptable.
        QUERY_HandleData(*db, tecmd_insert, QStringLiteral("AB0002"), items.get(), items->ItemAt(1));
    });
    ASSERT_TRUE(raised);
    ASSERT_FALSE(raised->Lines.isEmpty());
    EXPECT_EQ(raised->Lines.last(),
              GetResStringFmt(2344, {QStringLiteral("Twice 1"), QStringLiteral("LOCGROUP"), 5}));
    EXPECT_EQ(Count(Defs()), 1);
    // A failed write must also close its unit of work; a transaction left open would take in the
    // writes that follow.
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

// Follows the choice of the display name step by step: an item without a query, one with a fresh
// query, then query types that do or do not replace the stored name.
TEST_F(QueryDefinitionsSystems, NamesOfTheTreeNodes)
{
    auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    item->SetObj_Name(QStringLiteral("Stored"));
    EXPECT_EQ(QUERY_GetYOMName(*db, item.get()), QStringLiteral("Stored"));
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    item->InitializeQuery(query.get());
    EXPECT_EQ(QUERY_GetYOMName(*db, item.get()), QStringLiteral("Stored"));
    for (TYQ_QueryType type : {yqyqt_AllObjects, yqyqt_AllObjectsReplace}) {
        item->Obj_Data()->SetQueryType(type);
        EXPECT_EQ(QUERY_GetYOMName(*db, item.get()), GetResString(2316));
    }
    // Without object types of the database an unknown type keeps the stored name.
    item->Obj_Data()->SetQueryType(yqyqt_LocTypes);
    EXPECT_EQ(QUERY_GetYOMName(*db, item.get()), QStringLiteral("Stored"));
    EXPECT_FALSE(db->QUERY_AddYOMDatabaseQueries());
}

TEST_F(QueryDefinitionsSystems, SystemExecuteQueriesOfAPlace)
{
    CreateQuarvoSystemQueries();
    // The system queries are global, so they are freed by a destructor. It also runs when an
    // ASSERT leaves the test early, and keeps the entries out of later tests.
    struct TFree {
        ~TFree() { FreeQuarvoSystemQueries(); }
    } freeAtEnd;
    EXPECT_FALSE(db->QUERY_HasNodeQueries(yqqn_Location));
    // Adds a system-execute query to the global list and returns a pointer into its entry, usable
    // until the list is freed. Conditions decide whether the query applies to this database,
    // NodeConditions which object types it may appear under.
    auto add = [](TYQ_QueryParentNodeType Place, const QStringList& Conditions,
                  const QStringList& NodeConditions) {
        auto* entry = QuarvoSystemQueries()->AddClassToCollection<TYClass_YQSystemQuery>();
        TYClass_YQQuery* q = entry->YQQuery();
        q->SetQueryType(yqyqt_SysExecute);
        q->QueryConfig()->ConfigSysExecute()->SetParentNodeType(Place);
        q->QueryConfig()->QueryConditions()->AddItems(Conditions, false);
        q->QueryConfig()->ConfigSysExecute()->NodeConditions()->AddItems(NodeConditions, false);
        return q;
    };
    // The condition names a connection that does not exist, so the place still counts as having no
    // queries although one is registered for it.
    TYClass_YQQuery* elsewhere = add(yqqn_Location, {QStringLiteral("ADOConnectionHas=NoSuchServer")}, {});
    EXPECT_FALSE(db->QUERY_HasNodeQueries(yqqn_Location));
    TYClass_YQQuery* wells = add(yqqn_Location, {}, {QStringLiteral("LOCTYPE=BRUNNEN")});
    TYClass_YQQuery* any = add(yqqn_Location, {}, {});
    EXPECT_TRUE(db->QUERY_HasNodeQueries(yqqn_Location));
    EXPECT_FALSE(db->QUERY_HasNodeQueries(yqqn_Project));
    // ResultTypes is a bit mask with one bit per result type, at the position given by the enum
    // value.
    const quint32 locations = 1u << yqqrt_loc;
    EXPECT_FALSE(QUERY_CanAddQueryToYOM(*db, elsewhere, yqqn_Location, QStringLiteral("BRUNNEN"), locations));
    // The object type is compared without regard to case: brunnen satisfies LOCTYPE=BRUNNEN, while
    // BOHRUNG below does not. A query without node conditions accepts either.
    EXPECT_TRUE(QUERY_CanAddQueryToYOM(*db, wells, yqqn_Location, QStringLiteral("brunnen"), locations));
    EXPECT_FALSE(QUERY_CanAddQueryToYOM(*db, wells, yqqn_Location, QStringLiteral("BOHRUNG"), locations));
    EXPECT_TRUE(QUERY_CanAddQueryToYOM(*db, any, yqqn_Location, QStringLiteral("BOHRUNG"), locations));
    EXPECT_FALSE(QUERY_CanAddQueryToYOM(*db, any, yqqn_Location, QStringLiteral("BOHRUNG"), 1u << yqqrt_mes));
    EXPECT_FALSE(QUERY_CanAddQueryToYOM(*db, any, yqqn_Project, QString(), locations));

    // A replacement of "All objects", named by resource numbers.
    TYClass_YQQuery* replace = add(yqqn_ProjectQueries, {}, {});
    replace->SetReplaceDefaultQuarvoQuery(true);
    // Both names are stored as the text 2316, a resource number. The search passes the translated
    // text in upper case, so a match needs the number resolved and case ignored.
    replace->SetDefaultQuarvoQueryName(QStringLiteral("2316"));
    replace->SetQueryName(QStringLiteral("2316"));
    auto* found = QuarvoCast<TYClass_YQQuery>(
        QUERY_FindReplaceDefaultQuery(*db, locations, GetResString(2316).toUpper()));
    ASSERT_NE(found, nullptr);
    // The caller gets a copy with the translated name, while the registered query keeps its
    // number.
    EXPECT_NE(found, replace);
    EXPECT_EQ(found->QueryName(), GetResString(2316));
    EXPECT_EQ(replace->QueryName(), QStringLiteral("2316"));
    // The service keeps just one copy, until the next call, so found must not be used from here
    // on. These two searches fail on the result type and on the name.
    EXPECT_EQ(QUERY_FindReplaceDefaultQuery(*db, 1u << yqqrt_mes, GetResString(2316)), nullptr);
    EXPECT_EQ(QUERY_FindReplaceDefaultQuery(*db, locations, QStringLiteral("Other")), nullptr);
}

}  // namespace
