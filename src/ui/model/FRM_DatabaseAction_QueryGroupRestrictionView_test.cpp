// The permissions frame over a real database: the stored queries of
// SYS_PRJDEFS listed by kind, a restriction edited and written back into the
// row's blob, a delete that removes exactly its row.
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QToolButton>

namespace {

using DatabaseTest::OpenedDatabaseTest;

// The permissions under id 1 and a text under id 2 are what QueryStream() writes into a row and
// what LoadObjectQuery() reads back. Both ends use this one class, so a change to the items
// changes writer and reader together.
#define TYTest_PermissionQuery_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_UserRestrictions, UserRestrictions, "")                                              \
    X(VALUE, 2, TY_PropertyString, String, QueryText, SetQueryText, "")

// A stored query as far as the permissions see it.
class TYTest_PermissionQuery : public TY_Quarvo {
    QUARVO_CLASS(TYTest_PermissionQuery, TY_Quarvo)
    QUARVO_ITEMS(TYTest_PermissionQuery)
    void InitProperties() override
    {
        // The inherited properties are set up first, then this class adds its own items to them.
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTest_PermissionQuery)
QUARVO_ITEMS_IMPL(TYTest_PermissionQuery)

class PermissionQueryServices : public DatabaseTest::FakeQueryServices {
public:
    // Turns the bytes of a row back into a query object. The caller gets a root object of its own,
    // so an edit of it does not reach the row until the frame saves it again.
    QuarvoPtr<TY_Quarvo> LoadObjectQuery(TYClass_Database&, const QByteArray& Stream) override
    {
        QuarvoPtr<TYTest_PermissionQuery> query = TY_Quarvo::CreateRoot<TYTest_PermissionQuery>();
        TQuarvoStream stream;
        stream.SetBytes(Stream);
        query->LoadQuarvoClassFromStream(stream);
        return query;
    }
};

// Answers every question with Yes (or No) and records it.
class AnsweringDialogs : public IQuarvoDialogs {
public:
    // Takes the place of the current dialogs for as long as the object lives and puts the former
    // ones back at the end. As a member of the fixture it covers one test at a time.
    AnsweringDialogs() : FOld(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~AnsweringDialogs() override { SetQuarvoDialogs(FOld); }
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // Kept as "Caption: Text", so a test can check both with one string, such as
        // "Confirmation: Are you sure you want to delete Damaged?".
        Asked << Caption + QStringLiteral(": ") + Text;
        return Answer;
    }
    QStringList Asked;
    int Answer = mrYes;

private:
    IQuarvoDialogs* FOld;
};

class QueryPermissionsFrame : public OpenedDatabaseTest {
protected:
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        RegisterQuarvoClass<TYTest_PermissionQuery>(2001);
        // Frame is a member and so already built when SetUp() runs. These texts therefore serve
        // what the frame looks up later, while it fills the list or asks a question.
        texts.Set(11077, QStringLiteral("visible for everybody"));
        texts.Set(11125, QStringLiteral("Are you sure you want to delete %s?"));
        texts.Set(1732, QStringLiteral("Confirmation"));
        // One group with one member: {G1} "Drillers" refers to {U1} "anna" by GUID. The
        // restriction test relies on this link when it asks whether anna is allowed.
        Users = CreateUsersAndGroups();
        auto* drillers = Users->GetUserGroups()->AddGroup();
        drillers->SetGUID(QStringLiteral("{G1}"));
        drillers->SetGroupName(QStringLiteral("Drillers"));
        auto* anna = Users->GetUsers()->AddUser();
        anna->SetGUID(QStringLiteral("{U1}"));
        anna->SetDesktopLogin(QStringLiteral("anna"));
        drillers->AddUserRef(QStringLiteral("{U1}"));
        Actions = TY_Quarvo::CreateRoot<TYClass_DatabaseActions>();
        Actions->SetupActions(db.get());
        View = QuarvoCast<TYClass_DatabaseAction_QueryGroupRestrictionView>(Actions->ActionAt(0));
        // A fatal failure in SetUp() keeps the test body from running, so the tests use View
        // without testing it again.
        ASSERT_NE(View, nullptr);
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_TYPE) VALUES ('AB0001', 'Dam', 'P')")
                .arg(db->SQL_GetTableName(QStringLiteral("PRJMGR"))));
        // The lambda reads Allowed when the frame calls it, so a test can take the right away or
        // give it back after the frame is shown.
        Frame.MayChangeQueries = [this](const QString&) { return Allowed; };
        Frame.QueriesChanged = [this](const QString& Project) { Changed << Project; };
    }
    void TearDown() override
    {
        // The actions were set up with the plain db pointer, so they go before the base class
        // takes the database down. View points into them and must not be used after this.
        Actions.reset();
        FreeUsersAndGroups();
        OpenedDatabaseTest::TearDown();
    }
    // A query whose permissions were never touched, which the list shows as "visible for
    // everybody".
    static QByteArray QueryStream(const QString& Text)
    {
        QuarvoPtr<TYTest_PermissionQuery> query = TY_Quarvo::CreateRoot<TYTest_PermissionQuery>();
        query->SetQueryText(Text);
        TQuarvoStream stream;
        query->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }
    // May be called again within a test: the list is then built anew from the database, which is
    // how stored edits are checked.
    void Show()
    {
        View->BeforeCreateUserUI();
        Frame.SetPropertyClassObject(View, nullptr);
        Frame.SetupEdits();
    }
    // Joins the name in column 1 with the permissions in column 3, in the order shown, for example
    // "Boreholes|visible for everybody".
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < Frame.List->topLevelItemCount(); ++i)
            names << Frame.List->topLevelItem(i)->text(1) + u'|' + Frame.List->topLevelItem(i)->text(3);
        return names;
    }
    // Row is the position in the shown list, not the order in which the rows were added.
    void Select(int Row) { Frame.List->setCurrentItem(Frame.List->topLevelItem(Row)); }

    PermissionQueryServices Queries;
    AnsweringDialogs Boxes;
    TYClass_UsersAndGroups* Users = nullptr;
    QuarvoPtr<TYClass_DatabaseActions> Actions;
    TYClass_DatabaseAction_QueryGroupRestrictionView* View = nullptr;
    TYFRM_DatabaseAction_QueryGroupRestrictionView Frame;
    bool Allowed = true;
    QStringList Changed;
};

TEST_F(QueryPermissionsFrame, ListsOnlyStoredQueriesAndGroupsAndABrokenOneCanStillBeDeleted)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    // The kind is in lower case on purpose: "mesgroup" has to be listed just as the kinds in
    // capitals are.
    AddProjectDefinition(QStringLiteral("DBDEF"), 2, QStringLiteral("mesgroup"), QStringLiteral("Wells"),
                         QueryStream(QStringLiteral("g2")));
    AddProjectDefinition(QStringLiteral("AB0001"), 3, QStringLiteral("YLQEXEC"), QStringLiteral("run 17"),
                         QByteArray());
    AddProjectDefinition(QStringLiteral("AB0001"), 4, QStringLiteral("LAYOUTDEF"), QStringLiteral("other"),
                         QByteArray());
    // Four bytes that give no query. The row must still be listed, with a null Query, or nobody
    // could remove it here.
    AddProjectDefinition(QStringLiteral("AB0001"), 5, QStringLiteral("LOCGROUP"), QStringLiteral("Damaged"),
                         QByteArray("\x01\x00\xff\xff", 4));
    Show();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Boreholes|visible for everybody"),
                                    QStringLiteral("Damaged|visible for everybody"),
                                    QStringLiteral("Wells|visible for everybody")}));
    EXPECT_FALSE(Frame.TBtn_Delete->isEnabled());
    EXPECT_FALSE(Frame.TBtn_EditProperties->isEnabled());

    Select(1);
    ASSERT_NE(Frame.RowOf(Frame.List->currentItem()), nullptr);
    EXPECT_EQ(Frame.RowOf(Frame.List->currentItem())->Query, nullptr);
    EXPECT_TRUE(Frame.TBtn_Delete->isEnabled());
    EXPECT_FALSE(Frame.TBtn_EditProperties->isEnabled()) << "a broken definition has no permissions to edit";
    Frame.TBtn_DeleteClick();
    ASSERT_EQ(Boxes.Asked.size(), 1);
    EXPECT_EQ(Boxes.Asked[0], QStringLiteral("Confirmation: Are you sure you want to delete Damaged?"));
    // Five rows were added and one goes. The four left include the two of kinds the list does not
    // show, so a delete that reached too far would be noticed.
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("OBJ_ID = 5")), 0);
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("1 = 1")), 4);
    EXPECT_EQ(Names().size(), 2);
    EXPECT_EQ(Changed, QStringList{QStringLiteral("AB0001")});
}

TEST_F(QueryPermissionsFrame, DeleteNeedsAYesAndTheRightAndRemovesExactlyItsRow)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    AddProjectDefinition(QStringLiteral("DBDEF"), 6, QStringLiteral("LOCQUERY"), QStringLiteral("Seven"),
                         QueryStream(QStringLiteral("q7")));
    AddProjectDefinition(QStringLiteral("AB0001"), 7, QStringLiteral("LOCQUERY"), QStringLiteral("Seven too"),
                         QueryStream(QStringLiteral("q7b")));
    Show();
    // Row 1 is "Seven too" of AB0001 although "Seven" comes first by name, because that one
    // belongs to DBDEF. The check below pins this down before anything is deleted.
    Select(1);
    ASSERT_EQ(Frame.List->currentItem()->text(1), QStringLiteral("Seven too"));
    Boxes.Answer = mrNo;
    Frame.TBtn_DeleteClick();
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("1 = 1")), 3);

    Allowed = false;
    // Selecting the current row again would signal no change, so the selection goes to row 0 and
    // back to have the button states worked out anew.
    Select(0);
    Select(1);
    EXPECT_FALSE(Frame.TBtn_Delete->isEnabled());
    Boxes.Answer = mrYes;
    // Calling the handler directly passes by the disabled button, so the handler has to check the
    // right itself.
    Frame.TBtn_DeleteClick();
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("1 = 1")), 3) << "without the right nothing is deleted";

    Allowed = true;
    // No new selection is made here: the handler must ask for the right at the click and not rely
    // on the button's earlier state.
    Frame.TBtn_DeleteClick();
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("OBJ_ID = 7 AND PRJ_ID = 'AB0001'")), 0);
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("OBJ_ID = 6 AND PRJ_ID = 'DBDEF'")), 1);
    EXPECT_EQ(Names().size(), 2);
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("OBJ_ID = 1")), 1);
}

TEST_F(QueryPermissionsFrame, AnEditedRestrictionIsStoredInTheBlobAndHidesTheQueryFromOthers)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    Show();
    Select(0);
    int edits = 0;
    // Changes the object on both calls but returns false on the first (1 > 1) and true on the
    // second (2 > 1). The frame must therefore drop what a cancelled dialog has already changed.
    Frame.EditRestrictions = [&](TYClass_UserRestrictions& R, QPoint) {
        ++edits;
        R.SetRestrictionsEnabled(true);
        R.UserGroupRefs()->AddString(QStringLiteral("{G1}"));
        return edits > 1;  // the first dialog is cancelled
    };
    Frame.TBtn_EditPropertiesClick();
    EXPECT_EQ(Frame.List->currentItem()->text(3), QStringLiteral("visible for everybody"));
    Frame.TBtn_EditPropertiesClick();
    EXPECT_EQ(Frame.List->currentItem()->text(3), QStringLiteral("Drillers"));
    // One entry for two edits, since the cancelled one must report no change.
    EXPECT_EQ(Changed, QStringList{QStringLiteral("AB0001")});

    // Read back from the database: the cancelled edit left no second reference.
    Show();
    const TQueryGroupRestrictionRow* row = Frame.RowOf(Frame.List->topLevelItem(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Query, nullptr);
    const auto* restrictions = static_cast<const TYClass_UserRestrictions*>(
        row->Query->FindChildClass(TYClass_UserRestrictions::QClass));
    ASSERT_NE(restrictions, nullptr);
    EXPECT_TRUE(restrictions->RestrictionsEnabled());
    EXPECT_EQ(restrictions->UserGroupRefs()->Count(), 1);
    // anna passes through her membership in {G1}. bert is in no group and is refused.
    EXPECT_TRUE(restrictions->GetUserAllowed(QStringLiteral("anna"), nt_DesktopLogin));
    EXPECT_FALSE(restrictions->GetUserAllowed(QStringLiteral("bert"), nt_DesktopLogin));
    EXPECT_EQ(Frame.List->topLevelItem(0)->text(3), QStringLiteral("Drillers"));
}

TEST_F(QueryPermissionsFrame, HelpPictureShowsOneSampleRowAndOffersNothing)
{
    AddProjectDefinition(QStringLiteral("AB0001"), 1, QStringLiteral("LOCQUERY"), QStringLiteral("Boreholes"),
                         QueryStream(QStringLiteral("q1")));
    Show();
    Frame.SetHelpCtrlClassMode(1);
    ASSERT_EQ(Frame.List->topLevelItemCount(), 1);
    EXPECT_EQ(Frame.List->topLevelItem(0)->text(2), QStringLiteral("Demo Project"));
    Select(0);
    EXPECT_FALSE(Frame.TBtn_Delete->isEnabled());
    // The sample row stands for no stored query, so even a direct call must neither ask nor
    // delete, and the real row stays.
    Frame.TBtn_DeleteClick();
    EXPECT_TRUE(Boxes.Asked.isEmpty());
    EXPECT_EQ(CountProjectDefinitions(QStringLiteral("1 = 1")), 1);
}

}  // namespace
