// The general-data overview of a query in the object data editor, on the
// "All objects" node of a real SQLite project: loading (at once for method
// 45, after the link otherwise), the rows and the balloon of skipped
// objects, a changed row saved, new rows as new objects (dropped again when
// the row is cancelled), deleting through the location deletion dialog, and
// the way between the overview and an object's pages.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/TY_ValueLists.h"
#include "core/legacy/SignRecords.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/editors/object/Dlg_Baseedit_CreateGroup.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <tuple>

using namespace ObjectEditorTest;

namespace {

// A query node outside any project, whose objects are those of a project's
// query.
class TOutsideQueryNode : public MainTest::TTestNode {
    // Stands in for a query node that has no project above it: its type information comes from
    // Query, which the test points at a real project's query after the node is made.
    QUARVO_CLASS(TOutsideQueryNode, MainTest::TTestNode)
    void DataEdit_GetNodeInfo(TY_Quarvo* NodeInfo, qint32) override
    {
        // The first object's information stands for the node. With no query, or an empty one,
        // NodeInfo is left as it was passed in.
        if (Query && Query->ObjectCount() > 0)
            DataEdit_GetResultObjectNodeInfo(Query, Query->ObjectAt(0),
                                             *QuarvoCast<TYClass_DataEditNodeInfo>(NodeInfo));
    }
};
QUARVO_CLASS_IMPL(TOutsideQueryNode)

class ObjectEditorOverview : public ObjectEditor {
protected:
    void SetUp() override
    {
        // The base fixture comes first. It brings the project and "Demo 1", whose ID is LocID; the
        // locations below are added beside it.
        ObjectEditor::SetUp();
        // The tests compare labels and messages with these texts, so changing one here means
        // changing the expectation too. The two %d and the %s of 1894 are filled in by the window.
        for (auto [id, text] :
             {std::pair{1454, "Click here to load and edit objects of the query /group."},
              std::pair{3189, "Note"}, std::pair{6135, "General data overview"},
              std::pair{1894, "%d of %d objects were not loaded because they belong to a different object "
                              "type than the first object. ('%s')"}})
            Texts.Set(quint16(id), QString::fromUtf8(text));
        // Together with "Demo 1" this gives three objects of one type and two PORVIK ones, hence
        // the 3, 2 and 5 in the expectations. The tests also address rows by position: 0 is "Demo
        // 1", 1 is "Demo 2", 2 is "Demo 3".
        Demo2 = NewLocation(QStringLiteral("Demo 2"));
        Demo3 = NewLocation(QStringLiteral("Demo 3"));
        NewLocation(QStringLiteral("P1"), QStringLiteral("PORVIK"));
        NewLocation(QStringLiteral("P2"), QStringLiteral("PORVIK"));
    }
    // Adds ZCOORDB to the type without putting it on the general-data mask. The MELTO test reads
    // both its read-only state and its immediate check.
    void AdjustTypes() override
    {
        // A field the customer's rule checks as it changes.
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2, 0, 0, QStringLiteral("Level"));
    }
    void TearDown() override
    {
        // The hooks are static and outlive a test, while the lambdas set by the tests capture
        // local variables by reference that are gone by now. They are therefore dropped before the
        // base teardown runs, and so is the document manager's factory.
        TBAS_EDITOR::SetLocationDeleteHook({});
        TBAS_EDITOR::ObjectGroupDialog = nullptr;
        RegisterQuarvoMethodForm(CWT_ADCManager, nullptr);
        ObjectEditor::TearDown();
    }
    // The window on the query node as method 44 opens it, with method 45's
    // start parameter first when Start.
    std::unique_ptr<TBAS_EDITOR> OpenQuery(bool Start)
    {
        // Kept in the member because the tests later look up tree nodes and result objects through
        // the same query node.
        Query = All();
        auto editor = std::make_unique<TBAS_EDITOR>();
        editor->MIdent = CWT_BASEditor;
        editor->Initialize();
        editor->resize(900, 600);
        editor->show();
        editor->SetYOMClass(Query);
        // The parameter has to be there before PrepareNode and ShowNodeData for the window to load
        // at once; without it the same calls end at the link.
        if (Start) {
            auto params = TY_Quarvo::CreateRoot<TYClass_String>();
            params->SetStringValue(QStringLiteral("BaseEditQuery"));
            editor->AssignStartParams(params.get());
        }
        // A node the window refuses gets no ShowNodeData, yet the window is still returned, so a
        // test can read its state and message.
        if (editor->PrepareNode()) editor->ShowNodeData();
        return editor;
    }
    // Values of one field, in record order, from the overview's table rather than from the painted
    // grid. The list is empty when the table or the field is missing as well as when there are no
    // rows.
    QStringList Column(TBAS_EDITOR& E, const char* Field)
    {
        QStringList values;
        TYClass_Table* table = E.SummaryGenDataTable();
        // Without a table the index is -1 and the loop condition stops at its first part, so the
        // null table is never read.
        const int index = table ? table->FindFieldIndex(QLatin1String(Field)) : -1;
        for (int i = 0; index >= 0 && i < table->RecordCount(); ++i)
            values << table->FindRecord(i)->GetValue(index);
        return values;
    }
    // Types Text into the field of the grid's focused row, as the cell editor writes it.
    void TypeCell(TBAS_EDITOR& E, const char* Field, const QString& Text)
    {
        // Works on whichever record has the focus, so the caller focuses or appends a row first.
        // The value reaches the row only; PostDataEdit stores it. A failed ASSERT here leaves this
        // helper but not the calling test.
        TQuarvoCxTableView* view = E.GenDataGrid()->QuarvoRootLevelView();
        const int index = view->QuarvoTable()->FindFieldIndex(QLatin1String(Field));
        ASSERT_GE(index, 0) << Field;
        view->SetFocusedFieldIndex(index);
        ASSERT_TRUE(view->ValidateCell(view->FocusedQuarvoRecord(), index, Text)) << Field;
    }
    // Counts the project's locations in the database itself, whatever their type. The tests
    // compare it with an earlier count, which shows whether an object was really made or deleted
    // and not just a row.
    int Locations()
    {
        return Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = :P"),
                    {{QStringLiteral("P"), PrjID}});
    }

    TestResourceTable Texts;
    qint32 Demo2 = 0;
    qint32 Demo3 = 0;
    // Null until OpenQuery sets it; a test that opens its window another way has to set it itself.
    TYOMDB_ObjectQuery* Query = nullptr;
};

TEST_F(ObjectEditorOverview, TheQueryLoadsAfterTheLinkOrAtOnceWithTheStartParameter)
{
    // Method 44: the node is accepted, the link waits for the user.
    Editor = OpenQuery(false);
    TBAS_EDITOR& e = *Editor;
    EXPECT_EQ(e.ValidYOMClass(), validgc_ObjectQuery);
    // The editor is already chosen while the valid one is still NoEditor: the two agree only once
    // the objects are loaded.
    EXPECT_EQ(e.CurrentEditorType(), GenDataGrid_Editor);
    EXPECT_EQ(e.ValidEditorType(), NoEditor);
    EXPECT_EQ(e.GenDataGrid(), nullptr);
    ASSERT_TRUE(e.StartQueryLabel()->isVisible());
    EXPECT_TRUE(e.StartQueryLabel()->text().contains(
        QStringLiteral("Click here to load and edit objects of the query /group.")));
    EXPECT_TRUE(e.Action(192)->isChecked());
    // Emitting the label's signal stands for the user's click on the link; the loading is finished
    // when the call returns.
    emit e.StartQueryLabel()->linkActivated(QStringLiteral("load"));
    EXPECT_FALSE(e.StartQueryLabel()->isVisible());
    ASSERT_NE(e.GenDataGrid(), nullptr);
    EXPECT_TRUE(e.GenDataGrid()->isVisible());
    EXPECT_EQ(e.ValidEditorType(), GenDataGrid_Editor);
    // The node's type only: the two customer boreholes are left out and named.
    EXPECT_EQ(Column(e, "LONGNAME"),
              (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2"), QStringLiteral("Demo 3")}));
    EXPECT_EQ(e.QueryObjectCount(), 3);
    // Text 1894 filled in: 5 objects in the query less the 3 loaded leaves "2 of 5", under the
    // heading made from text 3189. The loop below holds every line to 80 characters, so the long
    // message has to be wrapped.
    const QString balloon = e.OverviewBalloonText();
    EXPECT_TRUE(balloon.startsWith(QStringLiteral("Note:\n2 of 5 objects were not loaded")))
        << balloon.toStdString();
    for (const QString& line : balloon.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80);
    // The grid shows the mask's fields.
    TQuarvoCxTableView* view = e.GenDataGrid()->QuarvoRootLevelView();
    EXPECT_EQ(view->FieldList().size(), 7);
    // The caption counts the other way round from the balloon: loaded objects first, then all of
    // the query, so 3 / 5 and not 2 / 5.
    EXPECT_TRUE(e.CaptionText().contains(QStringLiteral("General data overview (3 / 5)")))
        << e.CaptionText().toStdString();

    // Method 45: the start parameter before the node loads at once.
    Editor = OpenQuery(true);
    ASSERT_NE(Editor->GenDataGrid(), nullptr);
    EXPECT_FALSE(Editor->StartQueryLabel()->isVisible());
    EXPECT_EQ(Editor->QueryObjectCount(), 3);
    // Brought to front again with the parameter while the link is shown.
    Editor = OpenQuery(false);
    // Makes sure the window is waiting at its link again; otherwise the parameter sent below would
    // prove nothing.
    ASSERT_EQ(Editor->GenDataGrid(), nullptr);
    auto params = TY_Quarvo::CreateRoot<TYClass_String>();
    params->SetStringValue(QStringLiteral("Something else"));
    Editor->AssignStartParams(params.get());
    EXPECT_EQ(Editor->GenDataGrid(), nullptr) << "only \"BaseEditQuery\" starts the loading";
    // The same parameter object with a new value is handed over again. This time the window loads
    // inside AssignStartParams, with no further PrepareNode from the test.
    params->SetStringValue(QStringLiteral("BaseEditQuery"));
    Editor->AssignStartParams(params.get());
    ASSERT_NE(Editor->GenDataGrid(), nullptr);
    EXPECT_FALSE(Editor->StartQueryLabel()->isVisible());
}

TEST_F(ObjectEditorOverview, AChangedRowIsSavedIntoItsObject)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    Click(e, 102);
    // The rows can be typed into only in edit mode, so the test stops here if the click did not
    // switch it on.
    ASSERT_TRUE(e.InEditModeFlag());
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    TypeCell(e, "NOTE", QStringLiteral("checked"));
    // BVAL is not typed at all: it follows from AVAL by the object's formula, 4 giving 8. Both
    // places are compared as numbers, so the way the text is formatted does not matter.
    TypeCell(e, "AVAL", QStringLiteral("4"));
    ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Stored reads the object LocID names, so LocID is moved from "Demo 1" to the object under
    // test, and further down to a neighbour that must be untouched.
    LocID = Demo2;
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("checked"));
    // The object's formula ran: the row shows what was stored.
    EXPECT_EQ(Stored("BVAL").toDouble(), 8);
    EXPECT_EQ(Column(e, "BVAL").at(1).toDouble(), 8);
    LocID = Demo3;
    EXPECT_TRUE(Stored("NOTE").isEmpty()) << "the other rows stay as they were";
}

// A new row has an object in the database from the moment it is appended, before anything is typed
// or posted. The test follows that object through the ways a row can end: cancelled, posted, and
// left open when the window closes.
TEST_F(ObjectEditorOverview, ANewRowIsANewObjectAndGoesAgainWhenCancelled)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    const int before = Locations();
    Click(e, 102);
    // Esc on the new row: the object it made is deleted again.
    e.GenDataGrid()->AppendRecord();
    EXPECT_EQ(Locations(), before + 1) << "the row made its object";
    EXPECT_EQ(e.QueryObjectCount(), 4);
    // Cancelling has to undo three things together: the location in the database, the entry in the
    // window's object list and the row in the table. Each is checked on its own.
    e.GenDataGrid()->CancelDataEdit(false);
    EXPECT_EQ(Locations(), before);
    EXPECT_EQ(e.QueryObjectCount(), 3);
    EXPECT_EQ(e.SummaryGenDataTable()->RecordCount(), 3);
    // Posted, the new row stays an object of the project and of the query.
    e.GenDataGrid()->AppendRecord();
    TypeCell(e, "LONGNAME", QStringLiteral("Demo new"));
    ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Locations(), before + 1);
    // The three loaded objects take indexes 0 to 2, so the new one is at 3.
    TYClass_QuarvoEditObject* made = e.QueryObject(3);
    ASSERT_NE(made, nullptr);
    LocID = made->ObjectID();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo new"));
    // The query's own result in memory has to know the object as well, or the tree would not match
    // the overview.
    EXPECT_NE(Query->GetObjectQuery()->QueryResult()->Objects()->FindLocationObject(PrjID, LocID), nullptr);
    // Leaving edit mode afterwards keeps it.
    Click(e, 102);
    EXPECT_EQ(Locations(), before + 1);
    // A new row the window never posted goes with the window.
    Click(e, 102);
    e.GenDataGrid()->AppendRecord();
    // One location for the posted row and one for the row still open. Destroying the window takes
    // back the second only, which leaves before + 1.
    EXPECT_EQ(Locations(), before + 2);
    Editor.reset();
    EXPECT_EQ(Locations(), before + 1);
}

TEST_F(ObjectEditorOverview, ANewRowOutsideAProjectIsRefused)
{
    // This test does not use OpenQuery, so it fetches the project's query itself and lends its
    // objects to the outside node.
    Query = All();
    QuarvoPtr<MainTest::TTestNode> root = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    root->Kind = yomk_Database;
    root->Database = &Database();
    auto* node = root->AddClassToCollection<TOutsideQueryNode>();
    // The node is a query node with a database, so the window accepts and loads it, but there is
    // no project among its parents to create an object in.
    node->Kind = yomk_ObjectQuery;
    node->Database = &Database();
    node->Query = Query->GetObjectQuery();
    Editor = OpenOn(node);
    TBAS_EDITOR& e = *Editor;
    emit e.StartQueryLabel()->linkActivated(QStringLiteral("load"));
    ASSERT_NE(e.GenDataGrid(), nullptr);
    Click(e, 102);
    const int before = Locations();
    e.GenDataGrid()->AppendRecord();
    EXPECT_TRUE(Asked("Creating new objects is only possible within queries or groups of a project."));
    // The refusal has to come before anything is made: neither a row nor a location may be left
    // behind.
    EXPECT_EQ(e.SummaryGenDataTable()->RecordCount(), 3);
    EXPECT_EQ(Locations(), before);
    // The window is a fixture member and would outlive root, which is local to this test. It is
    // closed first so that it does not keep pointing at a node that is gone.
    Editor.reset();
}

TEST_F(ObjectEditorOverview, DeletingARowGoesThroughTheLocationDeletionDialog)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    Click(e, 102);
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(2);
    // The actions' state is worked out in SetControlStatus, so it is called again after the focus
    // moves and after the hook is set.
    e.SetControlStatus();
    // Without the dialog the overview deletes nothing.
    EXPECT_FALSE(e.Action(124)->isEnabled());
    // Called directly, past the disabled action, to show that the grid's own way of deleting is
    // blocked too.
    e.GenDataGrid()->DeleteRecord();
    EXPECT_EQ(e.SummaryGenDataTable()->RecordCount(), 3);

    QStringList asked;
    bool confirm = false;
    // The hook plays the dialog and also does the deleting. Its result tells the overview whether
    // the object is gone: false keeps the row, true lets the row and its entries be removed.
    TBAS_EDITOR::SetLocationDeleteHook(
        [&](TYClass_Database& Db, const QString& Name, const QString& Prj, qint32 ID) {
            asked << Name;
            if (!confirm) return false;
            TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_Delete(Db, Prj, ID, 0);
            return true;
        });
    e.SetControlStatus();
    EXPECT_TRUE(e.Action(124)->isEnabled());
    const int before = Locations();
    // Declined: row and object stay.
    e.GenDataGrid()->DeleteRecord();
    // Asked once, with the name of the focused row: index 2 is "Demo 3".
    EXPECT_EQ(asked, QStringList{QStringLiteral("Demo 3")});
    EXPECT_EQ(e.SummaryGenDataTable()->RecordCount(), 3);
    confirm = true;
    e.GenDataGrid()->DeleteRecord();
    EXPECT_EQ(Locations(), before - 1);
    EXPECT_EQ(Column(e, "LONGNAME"), (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2")}));
    // The object has to leave the window's list and the query's result along with its row, or
    // later indexes would point at the wrong object.
    EXPECT_EQ(e.QueryObjectCount(), 2);
    EXPECT_EQ(Query->GetObjectQuery()->QueryResult()->Objects()->FindLocationObject(PrjID, Demo3), nullptr);
}

TEST_F(ObjectEditorOverview, AnObjectOpensFromItsRowAndComesBackChanged)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    // The general-data page opens the focused row's object.
    Click(e, 151);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_NE(e.QuarvoObject(), nullptr);
    // Row 1 has to lead to "Demo 2"; the object is taken from the focused row, not from the first
    // one.
    EXPECT_EQ(e.QuarvoObject()->ObjectID(), Demo2);
    EXPECT_FALSE(e.GenDataGrid()->isVisible());
    EXPECT_EQ(Text(e, "LONGNAME"), QStringLiteral("Demo 2"));
    Click(e, 102);
    Type(e, "NOTE", QStringLiteral("from the mask"));
    // Back on the overview: saved (asked first), and the row shows it.
    Script.Answers = {mrYes};
    // The answer is queued before the click because the question about saving comes up while the
    // click is being handled.
    Click(e, 192);
    EXPECT_EQ(e.CurrentEditorType(), GenDataGrid_Editor);
    EXPECT_TRUE(e.GenDataGrid()->isVisible());
    // On the overview no single object is open, so the one the mask was editing has been let go.
    EXPECT_EQ(e.QuarvoObject(), nullptr);
    LocID = Demo2;
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("from the mask"));
    EXPECT_EQ(Column(e, "NOTE").at(1), QStringLiteral("from the mask"));
    // A change in the overview now starts from the saved object: nothing
    // typed in the mask is lost.
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    TypeCell(e, "AVAL", QStringLiteral("3"));
    ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("from the mask"));
    EXPECT_EQ(Stored("AVAL").toDouble(), 3);
}

TEST_F(ObjectEditorOverview, NodesTheOverviewCannotShowGiveTheirMessage)
{
    Texts.Set(2679, QStringLiteral("No general data mask."));
    Texts.Set(1438, QStringLiteral("No objects."));
    // No general-data mask of the type.
    FreeInputMaskRegistration();
    // The fresh registration holds none of the fixture's masks, which leaves the type without a
    // general-data mask. Masks has to follow it, as the old registration has been freed.
    Masks = CreateInputMaskRegistration();
    Editor = OpenQuery(true);
    // Even with the start parameter, the node is turned down as a whole: a message and no grid.
    EXPECT_EQ(Editor->ValidYOMClass(), validgc_NoValidClass);
    EXPECT_EQ(Editor->MessageText(), QStringLiteral("No general data mask."));
    EXPECT_EQ(Editor->GenDataGrid(), nullptr);
}

TEST_F(ObjectEditorOverview, ANewRowOfAGroupIsStoredInTheGroup)
{
    // A group of "Demo 1" below the project's objects.
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // Built as a group, which lists its members, here just "Demo 1". The overview of it therefore
    // starts with one row.
    group->SetQueryExecuteType(yqqet_group);
    group->SetQueryResultType(yqqrt_loc);
    group->SetQueryName(QStringLiteral("Checked"));
    group->QueryResult()->Objects()->AddLocationObject(PrjID, LocID, QStringLiteral("Demo 1"));
    TYOMDB_Objects* folder = Project->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    folder->AddObjectsQuery(group.get());
    TYOMDB_ObjectQuery* node = nullptr;
    // The group's node is found by its name among the folder's children; the cast passes over
    // children that are not queries.
    for (int i = 0; i < folder->Count(); ++i)
        if (auto* q = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i));
            q && q->GetUserClassName() == QLatin1String("Checked"))
            node = q;
    ASSERT_NE(node, nullptr);
    Editor = OpenOn(node);
    TBAS_EDITOR& e = *Editor;
    emit e.StartQueryLabel()->linkActivated(QStringLiteral("load"));
    ASSERT_NE(e.GenDataGrid(), nullptr);
    EXPECT_EQ(Column(e, "LONGNAME"), QStringList{QStringLiteral("Demo 1")});
    Click(e, 102);
    e.GenDataGrid()->AppendRecord();
    TypeCell(e, "LONGNAME", QStringLiteral("Grouped"));
    ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // The group's only member has index 0, so the appended object is at 1.
    const qint32 made = e.QueryObject(1)->ObjectID();
    // The stored group names the new object: read from the database again.
    auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    // This fills the list of stored queries; the content of an entry is fetched separately with
    // QUERY_LoadData. Going through the database shows that the membership was saved and not
    // merely added to the node in memory.
    QUERY_LoadInfo(Database(), PrjID, QString(), items.get());
    bool found = false;
    for (int i = 0; i < items->Count(); ++i) {
        TYClass_PrjDefItem* item = items->ItemAt(i);
        if (item->Obj_Name() != QLatin1String("Checked")) continue;
        QUERY_LoadData(Database(), PrjID, item, QString());
        ASSERT_NE(item->Obj_Data(), nullptr);
        found = item->Obj_Data()->QueryResult()->Objects()->FindLocationObject(PrjID, made) != nullptr;
    }
    EXPECT_TRUE(found);
}

TEST_F(ObjectEditorOverview, TheJumpSelectsTheFocusedRowsObjectInTheTree)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    e.SetControlStatus();
    ASSERT_TRUE(e.Action(188)->isEnabled());
    Click(e, 188);
    TYOMDB_Object* second = Query->GetLocationNode(PrjID, Demo2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->TreeViewUI_NodeIsSelected());
    // LocID is "Demo 1", the row without the focus: the jump must not select it as well.
    EXPECT_FALSE(Query->GetLocationNode(PrjID, LocID)->TreeViewUI_NodeIsSelected());
    // Another row, another node.
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(2);
    Click(e, 188);
    EXPECT_TRUE(Query->GetLocationNode(PrjID, Demo3)->TreeViewUI_NodeIsSelected());
}

// The document manager's window of the overview: it keeps the link it was
// given and ends before it shows.
class OverviewDocumentManager : public TQuarvoMethodForm, public IBasDocumentLinkTarget {
public:
    // Static because the window is created by the registered factory and the test never holds it.
    // The value stays after the window is gone, so it has to be cleared before each use.
    static inline std::optional<TBasDocumentLink> Given;
    void SetDocumentLink(const TBasDocumentLink& ALink) override { Given = ALink; }
    // Refusing the node ends the window right after it received its link, so nothing opens during
    // the test.
    bool PrepareNode() override { return false; }
};

TEST_F(ObjectEditorOverview, TheDocumentsAreThoseOfTheFocusedRowsObject)
{
    // The document action needs the tables flag, the permission on the node and a registered
    // window. All three are in place before the overview opens.
    DatabaseTest::FakeDocumentServices documents;
    documents.Results.insert(QStringLiteral("DOCUMENTS_AllowOnNode"), true);
    Database().FHasDocumentTables = true;
    RegisterQuarvoMethodForm(CWT_ADCManager, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<OverviewDocumentManager>();
    });
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    ASSERT_EQ(e.CurrentEditorType(), GenDataGrid_Editor);
    // Two rows in turn, so that a link still belonging to the previously focused row would be
    // noticed.
    for (int row : {1, 2}) {
        const qint32 id = row == 1 ? Demo2 : Demo3;
        // Without this the link of the first round would satisfy the check in the second even if
        // no window had been opened.
        OverviewDocumentManager::Given.reset();
        e.GenDataGrid()->SetFocusedQuarvoRecordIndex(row);
        e.SetControlStatus();
        ASSERT_TRUE(e.Action(145)->isEnabled()) << row;
        Click(e, 145);
        ASSERT_TRUE(OverviewDocumentManager::Given) << row;
        TYClass_QuarvoEditObject* object = e.QueryObject(row);
        ASSERT_EQ(object->ObjectID(), id);
        const TBasDocumentLink& link = *OverviewDocumentManager::Given;
        EXPECT_EQ(link.ProjectID, PrjID);
        EXPECT_EQ(link.InvID, object->INVID_GetLocationINVID());
        EXPECT_EQ(link.LinkName, object->GENDATA_GetLongName());
        EXPECT_EQ(link.LinkType, AdcTet_Location);
        EXPECT_EQ(link.Database, &Database());
    }
    Database().FHasDocumentTables = false;
}

TEST_F(ObjectEditorOverview, AnObjectGroupHoldsExactlyTheFilteredRowsOrTheRowsOfAGroupRow)
{
    // The notes are stored before the window loads, so the rows come with them: "north" for "Demo
    // 1" and "Demo 3", "south" for "Demo 2".
    for (auto [id, note] : {std::pair{LocID, "north"}, std::pair{Demo2, "south"}, std::pair{Demo3, "north"}})
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_ReplaceObjectGeneralData(
            Database(), PrjID, id, {QStringLiteral("NOTE=") + QString::fromLatin1(note)});
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    TYOMDB_Objects* folder = Project->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    // The dialog as the user fills it: the proposed name kept unless empty.
    QString proposed;
    TYOM_Elementar* under = nullptr;
    // Runs the real dialog class and presses its OK button without showing it, so the group is
    // really created. What the overview passed in is kept for the checks below.
    TBAS_EDITOR::ObjectGroupDialog = [&](TYOM_Elementar* Objects, const QList<TYClass_Record*>& Records,
                                         const QString& Name, QPoint) {
        proposed = Name;
        under = Objects;
        TDlgBaseEdit_CreateGroup dialog(nullptr, Objects, Records,
                                        Name.isEmpty() ? QStringLiteral("Everything") : Name);
        dialog.ButtonOKClick();
        return dialog.result() == QDialog::Accepted;
    };
    // Says which of the three objects are in the group of that name; the list is empty if there is
    // no such group.
    auto members = [&](const QString& Name) {
        QList<qint32> ids;
        for (int i = 0; i < folder->Count(); ++i)
            if (auto* q = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i));
                q && q->GetUserClassName() == Name && q->GetObjectQuery()) {
                const TYClass_YQResultObjects* objects = q->GetObjectQuery()->QueryResult()->Objects();
                for (qint32 id : {LocID, Demo2, Demo3})
                    if (objects->FindLocationIndex(PrjID, id) >= 0) ids << id;
                // Catches members the lookup above does not know: two found IDs but an ObjectCount
                // of 3 would mean a foreign object, such as a PORVIK borehole, got into the group.
                EXPECT_EQ(objects->ObjectCount(), ids.size()) << Name.toStdString();
            }
        return ids;
    };

    // Without a filter: every row, and no name proposed.
    Click(e, 191);
    EXPECT_EQ(under, folder);
    EXPECT_EQ(proposed, QString());
    EXPECT_EQ(members(QStringLiteral("Everything")), (QList<qint32>{LocID, Demo2, Demo3}));
    // Its nodes carry the objects' names.
    for (int i = 0; i < folder->Count(); ++i)
        if (auto* q = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i));
            q && q->GetUserClassName() == QLatin1String("Everything")) {
            q->TreeViewUI_ExpandNode(false);
            QStringList names = Captions(*q);
            // Sorted because only the names matter here, not their order in the tree.
            names.sort();
            EXPECT_EQ(names, (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 2"),
                                          QStringLiteral("Demo 3")}));
        }

    // The filtered rows, named after the filter.
    TQuarvoCxTableView* view = e.GenDataGrid()->QuarvoRootLevelView();
    view->SetFilter(QStringLiteral("NOTE"), {QStringLiteral("north")});
    ASSERT_TRUE(view->State_HasActiveFilter());
    Click(e, 191);
    EXPECT_EQ(proposed, view->ActiveFilterCaption());
    ASSERT_FALSE(proposed.isEmpty());
    EXPECT_EQ(members(proposed), (QList<qint32>{LocID, Demo3}));

    // A group row of the grid: the rows of that group under its caption.
    view->ClearFilter();
    // The table's field index and the view's column index are different numberings, so one is
    // translated into the other before grouping.
    const int note = view->ColumnOfField(view->QuarvoTable()->FindFieldIndex(QStringLiteral("NOTE")));
    ASSERT_GE(note, 0);
    view->SetGroupColumn(note);
    int southRow = -1;
    // Once grouped, the model has rows for the groups too, so record positions no longer fit. The
    // group row is found by its text instead.
    for (int row = 0; row < view->TableView()->model()->rowCount(); ++row)
        if (view->TableView()->model()->index(row, 0).data().toString().contains(QStringLiteral("south")))
            southRow = row;
    ASSERT_GE(southRow, 0);
    QMenu* menu = e.GenDataGrid()->PrepareGroupRowMenu(view, southRow);
    ASSERT_NE(menu, nullptr);
    // The entry is found by its object name and triggered directly, so the menu need not open and
    // its caption may change.
    menu->findChild<QAction*>(QStringLiteral("QuarvoMenuCreateObjectGroup"))->trigger();
    EXPECT_TRUE(proposed.contains(QStringLiteral("south"))) << proposed.toStdString();
    EXPECT_EQ(members(proposed), QList<qint32>{Demo2});
}

TEST_F(ObjectEditorOverview, AnotherGeneralDataMaskGivesTheGridItsColumns)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    // Asks the window for its grid on every call, so the names are right even after the mask has
    // changed.
    auto columns = [&] {
        QStringList names;
        e.GenDataGrid()->QuarvoRootLevelView()->GetGridFieldNames(names);
        return names;
    };
    // XCOORD is on the first mask but not on the new one, so its disappearance shows that the
    // columns were really replaced.
    ASSERT_TRUE(columns().contains(QStringLiteral("XCOORD")));
    QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Short"));
    auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Short"));
    AddEdit(page, "LONGNAME", VNoV, 10);
    AddEdit(page, "NOTE", VNoV, 40);
    Register(*mask, QStringLiteral("DEMOGEN2"), QStringLiteral("DEMO"), ymaskt_GeneralData);
    // Takes the place of the user's choice of a mask and has to be set before the click that asks
    // for it.
    Masks->OnSelectInputMask = [&](const QStringList&, TQuarvoMaskType, const QString&) {
        return Masks->LoadQuarvoMask(QStringLiteral("DEMOGEN2"));
    };
    e.SetControlStatus();
    ASSERT_TRUE(e.Action(117)->isEnabled());
    Click(e, 117);
    ASSERT_NE(e.GenDataGrid(), nullptr);
    EXPECT_EQ(columns(), (QStringList{QStringLiteral("LONGNAME"), QStringLiteral("NOTE")}));
    EXPECT_EQ(Column(e, "LONGNAME").size(), 3) << "the rows stay";
}

TEST_F(ObjectEditorOverview, TheMELTOFieldsAreCheckedAsTheyChangeOnlyInItsDatabases)
{
    // False also when the field or its options are missing. That is why the test asserts further
    // down that both exist; otherwise the EXPECT_FALSE could pass for the wrong reason.
    const auto immediate = [&](TBAS_EDITOR& E) {
        const TYClass_FieldDef* field =
            E.SummaryGenDataTable()->FieldDefs()->FindFieldDef(QStringLiteral("ZCOORDB"));
        return field && field->ValidateOptions() && field->ValidateOptions()->ValidateImmediateChangeEvent();
    };
    Editor = OpenQuery(true);
    ASSERT_NE(Editor->GenDataGrid(), nullptr);
    EXPECT_FALSE(immediate(*Editor));
    // The fields the mask does not show stay read-only in the grid.
    const TYClass_FieldDef* level =
        Editor->SummaryGenDataTable()->FieldDefs()->FindFieldDef(QStringLiteral("ZCOORDB"));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->ValidateOptions(), nullptr);
    EXPECT_TRUE(level->ValidateOptions()->ValidateFieldIsReadOnly());
    // The first window is closed before the setting changes, so the second one sets up its fields
    // entirely under the new setting.
    Editor.reset();
    Database().Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=MELTO"));
    ASSERT_TRUE(Database().INFO_LocEditMELTO());
    Editor = OpenQuery(true);
    ASSERT_NE(Editor->GenDataGrid(), nullptr);
    EXPECT_TRUE(immediate(*Editor));
}

TEST_F(ObjectEditorOverview, CancelAsksForAChangedRowAndDropsItsChange)
{
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    Click(e, 102);
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(0);
    TypeCell(e, "NOTE", QStringLiteral("typed"));
    // No keeps the row's change and the edit mode.
    Script.Answers = {mrNo};
    // The typed note has not been posted, so the row still has a change to lose and the question
    // comes up.
    Click(e, 104);
    EXPECT_TRUE(Asked("All changes in the current data record will be lost!"));
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(Column(e, "NOTE").at(0), QStringLiteral("typed"));
    // Yes drops it and ends the edit mode; nothing is stored.
    Script.Answers = {mrYes};
    Click(e, 104);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_TRUE(Column(e, "NOTE").at(0).isEmpty());
    EXPECT_TRUE(Stored("NOTE").isEmpty());
    // An unchanged row is left without a question.
    Click(e, 102);
    // The count is compared instead of using Asked, which the two earlier questions would already
    // satisfy.
    const int asked = AskedCount("All changes in the current data record will be lost!");
    Click(e, 104);
    EXPECT_EQ(AskedCount("All changes in the current data record will be lost!"), asked);
    EXPECT_FALSE(e.InEditModeFlag());
}

TEST_F(ObjectEditorOverview, Screenshot)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    Editor = OpenQuery(true);
    TBAS_EDITOR& e = *Editor;
    e.resize(900, 500);
    ASSERT_NE(e.GenDataGrid(), nullptr);
    // The balloon of the skipped objects would hide the rows.
    QToolTip::hideText();
    Click(e, 102);
    // Each row is posted before the next gets the focus, so the picture shows saved rows.
    for (auto [row, note, value] : {std::tuple{0, "checked", "2"}, std::tuple{2, "to drill again", "4"}}) {
        e.GenDataGrid()->SetFocusedQuarvoRecordIndex(row);
        TypeCell(e, "NOTE", QString::fromLatin1(note));
        TypeCell(e, "AVAL", QString::fromLatin1(value));
        ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    }
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    WidgetTest::SaveScreenshot(&e, QStringLiteral("object-editor-overview"));
}

}  // namespace
