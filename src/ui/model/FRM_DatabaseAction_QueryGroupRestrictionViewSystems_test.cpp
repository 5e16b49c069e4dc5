// The permissions frame on the test set-up's PostgreSQL server, on the tables
// of a schema of its own: an edited restriction lands in the blob of its row
// there, a delete removes exactly that row, and nothing outside the schema is
// touched. The other systems are covered by the SQLite cases.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"

namespace {

// The one child matters: the frame looks for a TYClass_UserRestrictions below the query and
// returns from the edit click without opening the dialog when there is none.
#define TYTest_SchemaQuery_ITEMS(X) X(CHILD, 1, TYClass_UserRestrictions, UserRestrictions, "")

// The smallest query the frame can edit: it has no properties of its own besides the restrictions
// child, and is what the test saves into the blobs.
class TYTest_SchemaQuery : public TY_Quarvo {
    QUARVO_CLASS(TYTest_SchemaQuery, TY_Quarvo)
    QUARVO_ITEMS(TYTest_SchemaQuery)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTest_SchemaQuery)
QUARVO_ITEMS_IMPL(TYTest_SchemaQuery)

class SchemaQueryServices : public DatabaseTest::FakeQueryServices {
public:
    // Turns the bytes of a blob back into a query of the test class. Restrictions seen after a
    // second reading have thus passed through the database.
    QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database&, const QByteArray& Stream) override
    {
        QuarvoPtr<TYTest_SchemaQuery> query = TY_Quarvo::CreateRoot<TYTest_SchemaQuery>();
        TQuarvoStream stream;
        stream.SetBytes(Stream);
        query->LoadQuarvoClassFromStream(stream);
        return query;
    }
};

// Answers each message box with Yes, which the delete needs to get past its confirmation. It
// installs itself on construction and puts the former dialogs back on destruction, so it must not
// outlive them.
class YesDialogs : public IQuarvoDialogs {
public:
    YesDialogs() : FOld(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~YesDialogs() override { SetQuarvoDialogs(FOld); }
    int ShowMessageDlgPos(const QString&, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons, int,
                          qint32, int, int, TEW_PosType) override
    {
        return mrYes;
    }

private:
    IQuarvoDialogs* FOld;
};

class QueryPermissionsSystemsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override { RegisterQuarvoClass<TYTest_SchemaQuery>(2002); }
    void DropTables() override { DropTablesAndSystemTables({}); }
    // Also cleans up after a failed ASSERT, when the end of the test was not reached; at the
    // normal end the pointers are already empty. The actions were set up on the Schema database
    // and go before it, and the base class is torn down last.
    void TearDown() override
    {
        Actions.reset();
        if (Schema) Schema->QuarvoClose();
        Schema.reset();
        FreeUsersAndGroups();
        PreparedDatabaseTestBase::TearDown();
    }

    SchemaQueryServices Queries;
    YesDialogs Boxes;
    QuarvoPtr<TYClass_Database> Schema;
    QuarvoPtr<TYClass_DatabaseActions> Actions;
};

class QueryPermissionsSystems : public DatabaseTest::OnSystemUnderTest<QueryPermissionsSystemsBase> {};

TEST_F(QueryPermissionsSystems, RestrictionAndDeleteReachOnlyTheRowsOfTheConfiguredSchema)
{
    // Schemas are the subject here, so a run on another system is skipped rather than passed.
    if (DatabaseTest::SystemUnderTest().Name != QLatin1String("postgresql"))
        GTEST_SKIP() << "a schema of PostgreSQL";
    // Removes what an interrupted run may have left, so that CREATE SCHEMA does not fail on an
    // existing name.
    Link().ExecuteSQL(QStringLiteral("DROP SCHEMA IF EXISTS QUARVO_PERM CASCADE"));
    Link().ExecuteSQL(QStringLiteral("CREATE SCHEMA QUARVO_PERM"));
    Schema = TY_Quarvo::CreateRoot<TYClass_Database>();
    Schema->SetDatabaseName(QStringLiteral("GeoPerm"));
    Schema->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("GeoPerm"));
    // The same connection string as the fixture's own link: it is the schema setting that keeps
    // the two sets of tables apart.
    Schema->Settings()->SetConnectionString(ConnectionString());
    Schema->Settings()->SetSchema(QStringLiteral("QUARVO_PERM"));
    Schema->YDODatabase()->YDO_OpenConnection(ConnectionString(), QString(), false);
    Schema->STRUCTURE_PrepareDatabase();
    // The link was opened by hand to create the tables; closing it and calling QuarvoOpen then
    // takes the regular way into the prepared database.
    Schema->QuarvoClose();
    ASSERT_TRUE(Schema->QuarvoOpen());
    TYDOBASDatabase& link = *Schema->YDODatabase();
    const QString defs = Schema->SQL_GetTableName(QStringLiteral("PRJDEFS"));
    // Stops before the first insert unless the table name carries the schema; otherwise the rows
    // could land in the default tables.
    ASSERT_TRUE(defs.startsWith(QLatin1String("QUARVO_PERM."), Qt::CaseInsensitive)) << defs.toStdString();
    link.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE) VALUES ('AB0001', 'Dam', 'P')")
            .arg(Schema->SQL_GetTableName(QStringLiteral("PRJMGR"))));
    // Two queries in one project, IDs 1 and 2. The row is inserted without its data, then the blob
    // is written to the row that the project and object ID select.
    for (const auto& [id, name] : {std::pair{1, "Boreholes"}, {2, "Wells"}}) {
        auto query = TY_Quarvo::CreateRoot<TYTest_SchemaQuery>();
        TQuarvoStream stream;
        query->SaveQuarvoClassToStream(stream);
        const QVariantMap key{{QStringLiteral("P"), QStringLiteral("AB0001")}, {QStringLiteral("I"), id}};
        link.ExecuteSQL(
            QStringLiteral(
                "INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME) VALUES (:P, :I, 'LOCQUERY', :N)")
                .arg(defs),
            {{QStringLiteral("P"), QStringLiteral("AB0001")},
             {QStringLiteral("I"), id},
             {QStringLiteral("N"), QLatin1String(name)}});
        link.YDO_PutBlobData(defs, QStringLiteral("OBJ_DATA"), QStringLiteral("PRJ_ID = :P AND OBJ_ID = :I"),
                             key, stream);
    }
    // The restriction stores the group's GUID while the list shows its name: "{G1}" must come out
    // as "Drillers".
    TYClass_UsersAndGroups* users = CreateUsersAndGroups();
    auto* drillers = users->GetUserGroups()->AddGroup();
    drillers->SetGUID(QStringLiteral("{G1}"));
    drillers->SetGroupName(QStringLiteral("Drillers"));

    Actions = TY_Quarvo::CreateRoot<TYClass_DatabaseActions>();
    Actions->SetupActions(Schema.get());
    auto* view = QuarvoCast<TYClass_DatabaseAction_QueryGroupRestrictionView>(Actions->ActionAt(0));
    ASSERT_NE(view, nullptr);
    TYFRM_DatabaseAction_QueryGroupRestrictionView frame;
    // The default asks for system-edit mode, which this test does not enter.
    frame.MayChangeQueries = [](const QString&) { return true; };
    // Takes the place of the modal dialog: it changes the restrictions it is handed, as the dialog
    // would, and returns true for OK.
    frame.EditRestrictions = [](TYClass_UserRestrictions& R, QPoint) {
        R.SetRestrictionsEnabled(true);
        R.UserGroupRefs()->AddString(QStringLiteral("{G1}"));
        return true;
    };
    view->BeforeCreateUserUI();
    frame.SetPropertyClassObject(view, nullptr);
    frame.SetupEdits();
    ASSERT_EQ(frame.List->topLevelItemCount(), 2);
    // "Wells" is edited and "Boreholes" deleted, so the edit has to survive the removal of the row
    // before it, which moves "Wells" from index 1 to 0.
    frame.List->setCurrentItem(frame.List->topLevelItem(1));
    frame.TBtn_EditPropertiesClick();
    EXPECT_EQ(frame.List->topLevelItem(1)->text(3), QStringLiteral("Drillers"));
    frame.List->setCurrentItem(frame.List->topLevelItem(0));
    frame.TBtn_DeleteClick();
    // Counted by SQL in the schema's own table, independent of what the frame displays.
    EXPECT_EQ(link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + defs).toInt(), 1);

    // Read again from the schema: the row left is "Wells", restricted.
    view->BeforeCreateUserUI();
    frame.SetupEdits();
    ASSERT_EQ(frame.List->topLevelItemCount(), 1);
    EXPECT_EQ(frame.List->topLevelItem(0)->text(1), QStringLiteral("Wells"));
    EXPECT_EQ(frame.List->topLevelItem(0)->text(3), QStringLiteral("Drillers"));
    // The default schema's table was never written.
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("PRJDEFS"))), 0);
    // The actions go before the database they were set up on, and the schema's own link is closed
    // before the other link drops the schema.
    Actions.reset();
    Schema->QuarvoClose();
    Schema.reset();
    Link().ExecuteSQL(QStringLiteral("DROP SCHEMA QUARVO_PERM CASCADE"));
}

}  // namespace
