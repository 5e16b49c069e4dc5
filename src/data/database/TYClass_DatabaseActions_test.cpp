// The maintenance actions of a database: the one action offered, the base
// answers, and the permissions list of stored queries and object groups with
// its writes bound to the row's pool and ID.
#include "data/database/TYClass_DatabaseActions.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/EYdoErrors.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"

namespace {

using DatabaseTest::OpenedDatabaseTest;

// A stored query as far as the permissions see it: its user restrictions.
#define TYTest_StoredQuery_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_UserRestrictions, UserRestrictions, "")                                              \
    X(VALUE, 2, TY_PropertyString, String, QueryText, SetQueryText, "")

class TYTest_StoredQuery : public TY_Quarvo {
    QUARVO_CLASS(TYTest_StoredQuery, TY_Quarvo)
    QUARVO_ITEMS(TYTest_StoredQuery)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTest_StoredQuery)
QUARVO_ITEMS_IMPL(TYTest_StoredQuery)

// Query services that read the stored streams as test queries.
class StoredQueryServices : public DatabaseTest::FakeQueryServices {
public:
    QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database& Database, const QByteArray& Stream) override
    {
        Answer<void>("LoadObjectQuery", Database, {});
        QuarvoPtr<TYTest_StoredQuery> query = TY_Quarvo::CreateRoot<TYTest_StoredQuery>();
        TQuarvoStream stream;
        stream.SetBytes(Stream);
        query->LoadQuarvoClassFromStream(stream);
        return query;
    }
};

class DatabaseActions : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        RegisterQuarvoClass<TYTest_StoredQuery>(2000);
        texts.Set(3526, QStringLiteral("Execute"));
        texts.Set(11074, QStringLiteral("Permissions for queries and object groups"));
        texts.Set(11077, QStringLiteral("visible for everybody"));
        actions = TY_Quarvo::CreateRoot<TYClass_DatabaseActions>();
        actions->SetupActions(db.get());
        ASSERT_EQ(actions->Count(), 1);
        view = QuarvoCast<TYClass_DatabaseAction_QueryGroupRestrictionView>(actions->ActionAt(0));
        ASSERT_NE(view, nullptr);
        AddProject(QStringLiteral("AB0001"), QStringLiteral("Dam"));
    }
    void TearDown() override
    {
        actions.reset();
        FreeUsersAndGroups();
        OpenedDatabaseTest::TearDown();
    }
    void AddProject(const QString& ID, const QString& Name)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE) VALUES (:ID, :NAME, 'P')")
                .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))),
            {{QStringLiteral("ID"), ID}, {QStringLiteral("NAME"), Name}});
    }
    // A stored query whose restriction is on for the given group GUIDs.
    static QByteArray QueryStream(const QString& Text, const QStringList& Groups = {})
    {
        QuarvoPtr<TYTest_StoredQuery> query = TY_Quarvo::CreateRoot<TYTest_StoredQuery>();
        query->SetQueryText(Text);
        query->UserRestrictions()->SetRestrictionsEnabled(!Groups.isEmpty());
        query->UserRestrictions()->UserGroupRefs()->SetItems(Groups);
        TQuarvoStream stream;
        query->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }
    const std::vector<TQueryGroupRestrictionRow>& List()
    {
        view->BeforeCreateUserUI();
        return view->BuildList();
    }

    StoredQueryServices queries;
    QuarvoPtr<TYClass_DatabaseActions> actions;
    TYClass_DatabaseAction_QueryGroupRestrictionView* view = nullptr;
};

TEST_F(DatabaseActions, TheListOffersThePermissionsActionBoundToItsDatabase)
{
    EXPECT_EQ(view->GetDatabase(), db.get());
    EXPECT_EQ(actions->GetDatabase(), db.get());
    EXPECT_EQ(view->GetUserClassName(), QStringLiteral("Permissions for queries and object groups"));
    EXPECT_EQ(view->GetImageIndex(), 8);
    EXPECT_EQ(view->GetActionImageIndex(), 90);
    actions->SetupActions(db.get());
    EXPECT_EQ(actions->Count(), 1) << "set up again: still the one action";

    QuarvoPtr<TYClass_DatabaseAction> base = TY_Quarvo::CreateRoot<TYClass_DatabaseAction>();
    EXPECT_EQ(base->GetActionImageIndex(), 81);
    EXPECT_EQ(base->GetExecuteCaption(), QStringLiteral("Execute"));
    EXPECT_TRUE(base->GetExecuteEnabled());
    EXPECT_NO_THROW(base->BeforeCreateUserUI());
    EXPECT_NO_THROW(base->AfterDestroyUserUI());
    EXPECT_EQ(base->GetDatabase(), nullptr) << "outside a list";
}

TEST_F(DatabaseActions, StoredQueriesAndGroupsAreListedWithTheirProjectsButNoLayerQueryRuns)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    AddProjectDefinition(QStringLiteral("DBDEF"), 2, QStringLiteral("locgroup"), QStringLiteral("Selected"),
                         QueryStream(QStringLiteral("g2")));
    AddProjectDefinition(QStringLiteral("AB0001"), 3, QStringLiteral("YLQEXEC"), QStringLiteral("17"),
                         QByteArray());
    AddProjectDefinition(QStringLiteral("AB0001"), 4, QStringLiteral("GLQEXEC"), QStringLiteral("18"),
                         QByteArray());

    const std::vector<TQueryGroupRestrictionRow>& rows = List();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ObjectID, 1);
    EXPECT_EQ(rows[0].ProjectID, QStringLiteral("AB0001"));
    EXPECT_EQ(rows[0].Name, QStringLiteral("Boreholes"));
    EXPECT_EQ(rows[0].ProjectName, QStringLiteral("Dam"));
    EXPECT_EQ(rows[0].ImageIndex, 90);
    EXPECT_EQ(rows[0].Groups, QStringLiteral("visible for everybody"));
    ASSERT_NE(rows[0].Query, nullptr);
    EXPECT_EQ(static_cast<TYTest_StoredQuery*>(rows[0].Query.get())->QueryText(), QStringLiteral("q1"));
    EXPECT_EQ(rows[1].ProjectName, QString()) << "a database query has no project";
    EXPECT_EQ(rows[1].ImageIndex, 193) << "the kind compared without regard to case";

    // Without the project manager table the list stays empty.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + db->SQL_GetTableName(QStringLiteral("PRJMGR")));
    EXPECT_TRUE(List().empty());
}

TEST_F(DatabaseActions, AStreamThatCannotBeReadLeavesItsRowWithoutAQuery)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("MESQUERY"), QStringLiteral("Damaged"),
                         QByteArray("\x01\x00\xff\xff", 4));
    AddProjectDefinition(QStringLiteral("AB0001"), 2, QStringLiteral("MESGROUP"), QStringLiteral("Empty"),
                         QByteArray());
    const std::vector<TQueryGroupRestrictionRow>& rows = List();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Query, nullptr);
    EXPECT_EQ(rows[0].Groups, QStringLiteral("visible for everybody"));
    EXPECT_EQ(rows[1].Query, nullptr);
    EXPECT_EQ(rows[1].ImageIndex, 193);
}

TEST_F(DatabaseActions, ChangedPermissionsAreWrittenBackToTheirRow)
{
    TYClass_UsersAndGroups* users = CreateUsersAndGroups();
    auto* drillers = users->GetUserGroups()->AddClassToCollection<TYClass_UserGroup>();
    drillers->SetGUID(QStringLiteral("{G1}"));
    drillers->SetGroupName(QStringLiteral("Drillers"));
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    AddProjectDefinition(QStringLiteral("AB0001"), 2, QStringLiteral("LOCQUERY"), QStringLiteral("Wells"),
                         QueryStream(QStringLiteral("q2"), {QStringLiteral("{G1}")}));
    ASSERT_EQ(List().size(), 2u);
    EXPECT_EQ(view->Rows()[1].Groups, QStringLiteral("Drillers"));

    auto* query = static_cast<TYTest_StoredQuery*>(view->Rows()[0].Query.get());
    query->UserRestrictions()->SetRestrictionsEnabled(true);
    query->UserRestrictions()->UserGroupRefs()->SetItems({QStringLiteral("{G1}")});
    view->UpdateQuery(QStringLiteral("AB0001"), 1, *query);
    EXPECT_EQ(view->Rows()[0].Groups, QStringLiteral("Drillers"));
    // An edit that leaves the restriction off empties the cell.
    auto* other = static_cast<TYTest_StoredQuery*>(view->Rows()[1].Query.get());
    other->UserRestrictions()->SetRestrictionsEnabled(false);
    view->UpdateQuery(QStringLiteral("AB0001"), 2, *other);
    EXPECT_EQ(view->Rows()[1].Groups, QString());

    const std::vector<TQueryGroupRestrictionRow>& again = List();
    EXPECT_EQ(again[0].Groups, QStringLiteral("Drillers")) << "read back from the stored stream";
    EXPECT_EQ(again[1].Groups, QStringLiteral("visible for everybody"));

    EXPECT_THROW(view->UpdateQuery(QStringLiteral("AB0001"), 9, *again[0].Query), EYdoInternalError)
        << "no such row";
}

TEST_F(DatabaseActions, DeletingAQueryHitsOnlyItsPoolWhenAnOlderTableRepeatsTheID)
{
    // An older table without the unique index on OBJ_ID.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + ProjectDefinitionsTable());
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), OBJ_ID INTEGER, OBJ_DESC VARCHAR(8), "
                       "OBJ_NAME VARCHAR(100), OBJ_OPT INTEGER, OBJ_OWNER VARCHAR(30), OBJ_DATA BLOB)")
            .arg(ProjectDefinitionsTable()));
    AddProject(QStringLiteral("AB0002"), QStringLiteral("Quarry"));
    AddProjectDefinition(QStringLiteral("AB0001"), 5, QStringLiteral("LOCQUERY"), QStringLiteral("Dam query"),
                         QueryStream(QStringLiteral("a")));
    AddProjectDefinition(QStringLiteral("AB0002"), 5, QStringLiteral("LOCQUERY"),
                         QStringLiteral("Quarry query"), QueryStream(QStringLiteral("b")));
    ASSERT_EQ(List().size(), 2u);

    auto* quarry = static_cast<TYTest_StoredQuery*>(view->Rows()[1].Query.get());
    quarry->SetQueryText(QStringLiteral("b2"));
    view->UpdateQuery(QStringLiteral("AB0002"), 5, *quarry);
    view->DeleteQuery(QStringLiteral("AB0001"), 5);
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("PRJ_ID = 'AB0001'")), 0);
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("PRJ_ID = 'AB0002' AND OBJ_ID = 5")), 1);
    ASSERT_EQ(view->Rows().size(), 1u) << "the deleted row leaves the list";
    EXPECT_EQ(view->Rows()[0].ProjectName, QStringLiteral("Quarry"));

    const std::vector<TQueryGroupRestrictionRow>& again = List();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(static_cast<TYTest_StoredQuery*>(again[0].Query.get())->QueryText(), QStringLiteral("b2"));

    // A failing delete raises and keeps the list.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + ProjectDefinitionsTable());
    EXPECT_THROW(view->DeleteQuery(QStringLiteral("AB0002"), 5), EYdoDatabaseError);
    EXPECT_EQ(view->Rows().size(), 1u);
}

}  // namespace
