// The object-group commands over the fixture's project: a new group opened
// in the editor, objects dropped into the editor (one twice) and stored,
// objects of another project refused, the stored name, the order of the
// members, the name refresh that writes only on a change, and delete.
#include "ui/queries/TObjectGroupCommands.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/methods/GroupObjectNames.h"

#include <QLineEdit>
#include <QListWidget>

using namespace QueryEditorsTest;

// Position counts rows of the list before anything is taken out, so it names the gap in front of
// that row and may equal Count for the end. Moving {1, 3} to 3 leaves 0, 2 and 4; the rows below 3
// stay in front, the moved ones follow, then 4: {0, 2, 1, 3, 4}.
TEST(ObjectGroupRows, MovesKeepTheOrderOfTheRest)
{
    struct Case {
        int Count;
        QList<int> Selected;
        int Position;
        QList<int> Order;
    };
    // The selection {4, 0} comes out as 0, 4, so the moved rows keep their list order and not the
    // order in which they were selected. The rows 7 and -1 do not exist in a list of three and are
    // ignored, and an empty list gives an empty order.
    const Case cases[] = {
        {5, {3}, 0, {3, 0, 1, 2, 4}},    {5, {0, 1}, 5, {2, 3, 4, 0, 1}}, {5, {1, 3}, 3, {0, 2, 1, 3, 4}},
        {5, {4, 0}, 2, {1, 0, 4, 2, 3}}, {3, {7, -1}, 1, {0, 1, 2}},      {0, {}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupRowsMovedTo(c.Count, c.Selected, c.Position), c.Order) << c.Position;
    // Row 0 cannot go up, but that does not hold back row 2, which changes places with row 1. In
    // the next case row 1 is also stuck, because the row above it is selected and did not move;
    // otherwise a block at the top would swap its own rows.
    EXPECT_EQ(GroupRowsMovedByOne(4, {0, 2}, true), (QList<int>{0, 2, 1, 3})) << "the first stays";
    EXPECT_EQ(GroupRowsMovedByOne(4, {0, 1}, true), (QList<int>{0, 1, 2, 3})) << "a block at the top stays";
    EXPECT_EQ(GroupRowsMovedByOne(4, {1, 3}, false), (QList<int>{0, 2, 1, 3})) << "the last stays";
}

namespace {

// Keeps the steps shared by the tests of this fixture and of the one derived from it for other
// servers. The long cases are member functions, so both fixtures can run the same body from a
// one-line test.
class ObjectGroups : public Site {
protected:
    // Gives the form its node before Initialize and stops short of PrepareNode, so that a test can
    // check whether the command accepts the node. The caller owns the form.
    template <class T>
    std::unique_ptr<T> Form(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<T>();
        form->SetYOMClass(Node);
        form->Initialize();
        return form;
    }
    // Gives -1 when the statement fails or has no row, which no COUNT(*) can return, so a broken
    // query cannot pass for an empty table. It runs on the connection that Link() names.
    qint64 Count(const QString& SQL)
    {
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(SQL)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    qint64 RegisterRows() { return Count(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG")); }
    // The table name is asked of the database object, since it can differ between databases; the
    // tests compare the count before and after a command.
    qint64 DefinitionRows()
    {
        return Count(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(Db().SQL_GetTableName(QStringLiteral("PRJDEFS"))));
    }
    // A new group of the project through the command, and its node.
    TYOMDB_ObjectQuery* NewGroup()
    {
        TYOMDB_Objects* folder = ObjectsFolder();
        auto add = Form<TFunc_AddObjectGroup>(folder);
        EXPECT_TRUE(add->PrepareNode());
        bool focus = true;
        add->ExecuteModalOK(focus);
        if (!add->AddedItem) return nullptr;
        // The node is found by its item pointer and not by its name, as each new group starts with
        // the same default name. The result is null when the command added nothing or the folder
        // got no node for it.
        for (int i = 0; i < folder->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i)))
                if (node->QPrjDefItem == add->AddedItem) return node;
        return nullptr;
    }
    // The object nodes below the project's "all objects" query.
    QList<TYOM_Elementar*> ObjectNodes()
    {
        // Reads the tree and not the database: the query node is refreshed and expanded first,
        // because its children are what gets counted. Children of other kinds are left out, and
        // without the query node the list is empty.
        QList<TYOM_Elementar*> nodes;
        TYOMDB_ObjectQuery* all = ObjectsFolder()->GetDescLocQuery(QString());
        if (!all) return nodes;
        all->Refresh(true, false);
        all->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < all->Count(); ++i)
            if (auto* node = dynamic_cast<TYOM_Elementar*>(all->AtQuarvo(i)))
                if (node->NodeKind() == yomk_Object) nodes << node;
        return nodes;
    }
    // Opens the editor in two steps: PrepareNode accepts the group, then ShowNodeData fills the
    // controls. Edits go to the editor's WorkQuery and reach the node's own query when they are
    // stored.
    std::unique_ptr<TMethBuildObjectGroup> Editor(TYOM_Elementar* Group)
    {
        auto editor = Form<TMethBuildObjectGroup>(Group);
        EXPECT_TRUE(editor->PrepareNode());
        editor->ShowNodeData();
        return editor;
    }
    // The group's definition as stored, read back into a fresh item.
    QuarvoPtr<TYClass_PrjDefItems> StoredItems()
    {
        // QUERY_LoadInfo fills the list of items, and their query data is then loaded one by one.
        // A new root is used so that nothing held in the tree can hide a missing write. Item
        // pointers taken from the result are good for as long as the caller keeps the returned
        // root.
        auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
        QUERY_LoadInfo(Db(), PrjID, QString(), items.get());
        for (int i = 0; i < items->Count(); ++i)
            QUERY_LoadData(Db(), PrjID, items->At<TYClass_PrjDefItem>(i),
                           QString::fromLatin1(YQQueryStreamID));
        return items;
    }
    static QStringList Names(const QListWidget& List)
    {
        QStringList names;
        for (int i = 0; i < List.count(); ++i)
            names << List.item(i)->text();
        return names;
    }

    // Drops the objects (the first twice) into a new group and stores it.
    void DropThreeAndStore();
    // The bodies of the refresh and delete tests. Each one begins with DropThreeAndStore and so
    // needs a project without objects or a group named "Wells".
    void RefreshCase();
    void DeleteCase();
    // Finds the group again by the name that DropThreeAndStore gave it. That function cannot hand
    // the node back, because the ASSERT macros in it need a void return type.
    TYOMDB_ObjectQuery* StoredWells()
    {
        TYOMDB_Objects* folder = ObjectsFolder();
        for (int i = 0; i < folder->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i)))
                if (node->GetUserClassName() == QStringLiteral("Wells")) return node;
        return nullptr;
    }
    // Takes the messages the commands would show, so a test can check the text and also that
    // nothing was shown.
    RecordingDialogs Dialogs;
};

// Two objects are dropped and the first is offered again, so three drops give two members. A
// failed ASSERT leaves this function only and not the calling test, which is why the callers check
// the node they look up afterwards.
void ObjectGroups::DropThreeAndStore()
{
    NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    TYOMDB_ObjectQuery* group = NewGroup();
    ASSERT_NE(group, nullptr);
    const QList<TYOM_Elementar*> objects = ObjectNodes();
    ASSERT_EQ(objects.size(), 2);
    auto editor = Editor(group);
    MainTest::CodeRecorder codes;
    EXPECT_TRUE(editor->CanAddToGroup(objects[0]));
    EXPECT_TRUE(editor->AddYOMNode(objects[0]));
    EXPECT_TRUE(editor->AddYOMNode(objects[1]));
    // One {6, 0} message is expected for each drop that changed the group; the count must still be
    // 2 after the refused third drop.
    EXPECT_EQ(codes.Delivered().count({6, 0}), 2);
    EXPECT_FALSE(editor->CanAddToGroup(objects[0])) << "an object in the group is not offered again";
    EXPECT_FALSE(editor->AddYOMNode(objects[0]));
    EXPECT_EQ(codes.Delivered().count({6, 0}), 2) << "nothing added, nothing posted";
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "an object already there is no error";
    EXPECT_EQ(Names(*editor->ObjectListView),
              (QStringList{QStringLiteral("Well 1"), QStringLiteral("Well 2")}));
    // The two spaces at the end must be gone from both places that store the name: the definition
    // item and the query inside it.
    editor->EDGroupName->setText(QStringLiteral("Wells  "));
    editor->ButtonOKClick();
    EXPECT_TRUE(codes.Delivered().contains({QuarvoCodeTryCloseMethod, CWT_BuildLocGroup}));

    // The item is looked up by its ident, since the list read back holds other instances than the
    // tree.
    QuarvoPtr<TYClass_PrjDefItems> items = StoredItems();
    TYClass_PrjDefItem* stored = items->FindItem(group->QPrjDefItem->Obj_Ident());
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsLocGroup());
    EXPECT_EQ(stored->Obj_Name(), QStringLiteral("Wells"));
    ASSERT_NE(stored->Obj_Data(), nullptr);
    EXPECT_EQ(stored->Obj_Data()->ObjectCount(), 2);
    EXPECT_EQ(stored->Obj_Data()->QueryName(), QStringLiteral("Wells"));
    EXPECT_EQ(group->ObjectQueryNeeded()->ObjectCount(), 2) << "the node shows the stored group";
}

}  // namespace

// The command writes the definition at once, before the editor is used: one more row, the default
// name and no members. Cancelling the editor later therefore leaves an empty group and not none.
TEST_F(ObjectGroups, ANewGroupIsStoredEmptyAndOpensInTheEditor)
{
    const qint64 before = DefinitionRows();
    MainTest::CodeRecorder codes;
    TYOMDB_ObjectQuery* group = NewGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(DefinitionRows(), before + 1);
    EXPECT_TRUE(group->QPrjDefItem->IsLocGroup());
    EXPECT_EQ(group->GetUserClassName(), GetResString(2350));
    // The whole list is compared, so any further message from the command would fail here.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_BuildLocGroup}}));
    auto editor = Editor(group);
    EXPECT_EQ(editor->ObjectListView->count(), 0);
    EXPECT_EQ(editor->LBLocs->text(), GetResString(2353));
    EXPECT_EQ(editor->windowTitle(), GetResString(2442) + QStringLiteral(" : ") + QStringLiteral("Site"));
    EXPECT_FALSE(Form<TFunc_AddObjectGroup>(group)->PrepareNode()) << "only on an objects folder";
}

TEST_F(ObjectGroups, DroppedObjectsOneTwiceAreStoredOnce)
{
    DropThreeAndStore();
}

// A refusal differs from a duplicate: a foreign object brings up a message, while an object
// already in the group is passed over in silence.
TEST_F(ObjectGroups, ObjectsOfAnotherProjectAndTheGroupItselfAreRefusedWithAMessage)
{
    NewLocation(QStringLiteral("Here"));
    // Another time than the fixture's project, so that the IDs differ.
    Db().SetProjectClock([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("Other"), QStringLiteral("Tester")));
    TYOMDB_Project* other = nullptr;
    for (TYOMDB_Project* p : DatabaseNode->ProjectNodes())
        if (p->PrjID() != PrjID) other = p;
    ASSERT_NE(other, nullptr);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Puts an object into the other project through the data layer, without touching the tree. The
    // folder and its query are therefore expanded below before a node for the object is looked up.
    access->OBJECT_NewToProject(Db(), QStringLiteral("DEMO"), other->PrjID());
    TYOMDB_Objects* otherFolder = other->GetLocationsNode();
    ASSERT_NE(otherFolder, nullptr);
    otherFolder->TreeViewUI_ExpandNode(false);
    TYOMDB_ObjectQuery* otherAll = otherFolder->GetDescLocQuery(QString());
    ASSERT_NE(otherAll, nullptr);
    otherAll->TreeViewUI_ExpandNode(false);
    ASSERT_GT(otherAll->Count(), 0);
    auto* foreign = dynamic_cast<TYOM_Elementar*>(otherAll->AtQuarvo(0));

    TYOMDB_ObjectQuery* group = NewGroup();
    auto editor = Editor(group);
    MainTest::CodeRecorder codes;
    EXPECT_EQ(editor->CheckGroupNode(foreign), gnc_Refused);
    EXPECT_FALSE(editor->CanAddToGroup(otherAll)) << "a query of another project";
    EXPECT_FALSE(editor->CanAddToGroup(group)) << "the group itself";
    EXPECT_FALSE(editor->CanAddToGroup(ObjectsFolder())) << "a folder";
    EXPECT_FALSE(editor->AddYOMNode(foreign));
    // Exactly one message after five calls shows that CheckGroupNode and CanAddToGroup stay quiet
    // and that AddYOMNode alone reports. The checks can thus run while something is being dragged.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(GetResStringFmt(41519, {foreign->GetUserClassName()})));
    EXPECT_EQ(editor->WorkQuery()->ObjectCount(), 0);
    EXPECT_FALSE(codes.Delivered().contains({6, 0}));
    // The project's own query adds its objects.
    EXPECT_TRUE(editor->AddYOMNode(ObjectsFolder()->GetDescLocQuery(QString())));
    EXPECT_EQ(Names(*editor->ObjectListView), QStringList{QStringLiteral("Here")});
}

// The query adds A, B and C in one drop. Moving C up gives A, C, B; moving it to 0 gives C, A, B;
// deleting A leaves C, B, and that order must be the stored one.
TEST_F(ObjectGroups, AnEmptyNameIsStoredAsUnnamedAndTheOrderAsArranged)
{
    for (const char* name : {"A", "B", "C"})
        NewLocation(QString::fromLatin1(name));
    TYOMDB_ObjectQuery* group = NewGroup();
    auto editor = Editor(group);
    ASSERT_TRUE(editor->AddYOMNode(ObjectsFolder()->GetDescLocQuery(QString())));
    ASSERT_EQ(Names(*editor->ObjectListView), (QStringList{"A", "B", "C"}));
    editor->ObjectListView->item(2)->setSelected(true);
    editor->SB_UpClick();
    EXPECT_EQ(Names(*editor->ObjectListView), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(editor->ObjectListView->item(1)->isSelected()) << "the selection follows the entry";
    // Nothing is selected again before this call: it moves C because the selection went along with
    // the entry in the step before.
    editor->MoveSelectedTo(0);
    EXPECT_EQ(Names(*editor->ObjectListView), (QStringList{"C", "A", "B"}));
    editor->ObjectListView->clearSelection();
    editor->ObjectListView->item(1)->setSelected(true);
    editor->SB_DeleteClick();
    EXPECT_EQ(Names(*editor->ObjectListView), (QStringList{"C", "B"}));
    // A name of blanks counts as empty. The replacement text must also appear in the edit field,
    // so that the editor and the stored group agree.
    editor->EDGroupName->setText(QStringLiteral("   "));
    editor->BtnAssignClick();
    QuarvoPtr<TYClass_PrjDefItems> items = StoredItems();
    TYClass_PrjDefItem* stored = items->FindItem(group->QPrjDefItem->Obj_Ident());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Obj_Name(), GetResString(1955));
    ASSERT_EQ(stored->Obj_Data()->ObjectCount(), 2);
    EXPECT_EQ(stored->Obj_Data()->ObjectAt(0)->VisName(), QStringLiteral("C"));
    EXPECT_EQ(stored->Obj_Data()->ObjectAt(1)->VisName(), QStringLiteral("B"));
    EXPECT_EQ(editor->EDGroupName->text(), GetResString(1955));
}

TEST_F(ObjectGroups, CancelLeavesTheStoredGroupAsItWas)
{
    NewLocation(QStringLiteral("Kept out"));
    TYOMDB_ObjectQuery* group = NewGroup();
    // Taken after NewGroup, which itself writes a definition; an earlier snapshot would differ
    // even with a correct cancel.
    const QByteArray before = StoredDefinitions();
    auto editor = Editor(group);
    ASSERT_TRUE(editor->AddYOMNode(ObjectNodes().value(0)));
    MainTest::CodeRecorder codes;
    editor->ButtonCancelClick();
    EXPECT_EQ(codes.Delivered(),
              (QList<std::pair<int, qint64>>{{QuarvoCodeTryCloseMethod, CWT_BuildLocGroup}}));
    EXPECT_EQ(StoredDefinitions(), before);
    EXPECT_EQ(group->ObjectQueryNeeded()->ObjectCount(), 0);
}

// The same form runs twice: first with names that match the register, then after one object was
// renamed. The logged SQL shows whether a write took place, which the Changed flag alone would not
// prove.
void ObjectGroups::RefreshCase()
{
    DropThreeAndStore();
    TYOMDB_ObjectQuery* group = StoredWells();
    ASSERT_NE(group, nullptr);
    auto refresh = Form<TFunc_RefreshGroupObjectNames>(group);
    ASSERT_TRUE(refresh->PrepareNode());
    bool focus = false;
    const QString unchanged = DatabaseTest::LoggedSQL([&] { refresh->ExecuteModalOK(focus); });
    EXPECT_FALSE(refresh->Changed);
    EXPECT_FALSE(unchanged.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive))
        << unchanged.toStdString();
    // Renames the object directly in the register table, so the group's stored definition and the
    // node still hold "Well 1" when the second run starts.
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET LONGNAME = :N WHERE LONGNAME = :O")
            .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
        {{QStringLiteral("N"), QStringLiteral("Well One")}, {QStringLiteral("O"), QStringLiteral("Well 1")}});
    const QString changed = DatabaseTest::LoggedSQL([&] { refresh->ExecuteModalOK(focus); });
    EXPECT_TRUE(refresh->Changed);
    EXPECT_TRUE(changed.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive));
    QuarvoPtr<TYClass_PrjDefItems> items = StoredItems();
    TYClass_PrjDefItem* stored = items->FindItem(group->QPrjDefItem->Obj_Ident());
    ASSERT_NE(stored, nullptr);
    QStringList names;
    for (int i = 0; i < stored->Obj_Data()->ObjectCount(); ++i)
        names << stored->Obj_Data()->ObjectAt(i)->VisName();
    // The refresh changes the name in place: the renamed object stays first. The next check asks
    // the same of the query held by the node.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Well One"), QStringLiteral("Well 2")}));
    EXPECT_EQ(group->ObjectQueryNeeded()->ObjectAt(0)->VisName(), QStringLiteral("Well One"));
}

// The counts are taken after the group was stored and before the command runs: one node and one
// definition must go, and the register must keep all its rows. The group pointer is not used after
// the command, as the node has left the folder by then.
void ObjectGroups::DeleteCase()
{
    DropThreeAndStore();
    TYOMDB_Objects* folder = ObjectsFolder();
    TYOMDB_ObjectQuery* group = StoredWells();
    ASSERT_NE(group, nullptr);
    const int nodes = folder->Count();
    const qint64 definitions = DefinitionRows();
    const qint64 objects = RegisterRows();
    auto del = Form<TMethDeleteObjectGroup>(group);
    ASSERT_TRUE(del->PrepareNode());
    EXPECT_EQ(del->GroupName->text(), QStringLiteral("Wells"));
    EXPECT_FALSE(Form<TMethDeleteObjectGroup>(folder->GetDescLocQuery(QString()))->PrepareNode())
        << "a query is deleted by its own command";
    MainTest::CodeRecorder codes;
    bool focus = false;
    del->ExecuteModalOK(focus);
    EXPECT_EQ(folder->Count(), nodes - 1);
    EXPECT_EQ(DefinitionRows(), definitions - 1);
    EXPECT_EQ(RegisterRows(), objects);
    // Only the first message matters here, since the order is the point: handlers must drop the
    // node while it still exists. With no message at all, value(0) gives a pair of zeros and the
    // check fails.
    EXPECT_EQ(codes.Delivered().value(0).first, 5) << "the open methods let go first";
}

TEST_F(ObjectGroups, RefreshWritesTheDefinitionOnlyWhenANameChanged)
{
    RefreshCase();
}

TEST_F(ObjectGroups, DeleteRemovesTheNodeAndTheDefinitionButNoObject)
{
    DeleteCase();
}

namespace {

// The same on every server of the test set-up.
class QueryEditorSystemsObjectGroups : public ObjectGroups {
protected:
    // The flag is set before the base SetUp, so that it is already in place when the fixture sets
    // itself up.
    void SetUp() override
    {
        OnSystemUnderTest = true;
        ObjectGroups::SetUp();
    }
};

}  // namespace

TEST_F(QueryEditorSystemsObjectGroups, DroppedObjectsOneTwiceAreStoredOnce)
{
    DropThreeAndStore();
}

TEST_F(QueryEditorSystemsObjectGroups, RefreshWritesTheDefinitionOnlyWhenANameChanged)
{
    RefreshCase();
}

TEST_F(QueryEditorSystemsObjectGroups, DeleteRemovesTheNodeAndTheDefinitionButNoObject)
{
    DeleteCase();
}

// A group whose definition cannot be written stays in the tree as it was
// stored: the node's query changes only after the write.
TEST_F(ObjectGroups, AFailedWriteLeavesTheNodesGroupAsStored)
{
    // The write is made to fail by renaming the definitions table away while the editor holds an
    // unsaved member and a new name.
    NewLocation(QStringLiteral("Well 1"));
    TYOMDB_ObjectQuery* group = NewGroup();
    ASSERT_NE(group, nullptr);
    auto editor = Editor(group);
    ASSERT_TRUE(editor->AddYOMNode(ObjectNodes().value(0)));
    editor->EDGroupName->setText(QStringLiteral("Never stored"));
    const QString table = Db().SQL_GetTableName(QStringLiteral("PRJDEFS"));
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 RENAME TO PRJDEFS_AWAY").arg(table));
    // EXPECT and not ASSERT: the test has to go on in either case, so that the table gets its name
    // back.
    EXPECT_ANY_THROW(editor->BtnAssignClick());
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE PRJDEFS_AWAY RENAME TO %1").arg(table));
    EXPECT_EQ(group->ObjectQueryNeeded()->ObjectCount(), 0);
    // The default name from the creation of the group must still be there, in the query and in the
    // item; "Never stored" may live in the editor only.
    EXPECT_EQ(group->ObjectQueryNeeded()->QueryName(), GetResString(2350));
    EXPECT_EQ(group->QPrjDefItem->Obj_Name(), GetResString(2350));
    EXPECT_EQ(editor->WorkQuery()->ObjectCount(), 1) << "the edit is kept for another try";
}
