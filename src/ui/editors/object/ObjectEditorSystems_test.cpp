// Two users on one location, each editor with its own database object, on
// the system under test (SQLite on a new file, once more on every database
// server of the test set-up as quarvo_objecteditor_<system>): the later save
// over the other's change is refused, nothing of it is stored, the user
// keeps the edits and the edit mode, and a reload lets the next edit save.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/TY_ValueLists.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/object/DLG_BaseEdit_LinkInvId.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QAbstractButton>

QUARVO_CLASS_IMPL(MainTest::TTestNode)

using namespace ObjectEditorTest;

namespace {

const auto* const ObjectEditorEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class ObjectEditorSystems : public ObjectEditor {
protected:
    void SetUp() override
    {
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        ObjectEditor::SetUp();
    }
    void TearDown() override
    {
        if (Connection.isEmpty()) return;
        ObjectEditor::TearDown();
        DropTables();
    }
    void PrepareGeo() override
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        DropTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const char* pool : {"LOC_", "DEF_", "HIS_"})
            for (const char* s : {"DEMOLOC", "WELLLOC", "HIDELOC", "DEMOLAY", "DEMOSMP", "GWDEMO", "ORTKERN",
                                  "WVTITLE", "WVBL", "WVWELL", "WVWBL", "PORVLOC", "PORSCHGE"})
                names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + QString::fromLatin1(s));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QString Connection;
};

// The well type of AddWellVersionTables on the system under test.
class ObjectEditorSystemsWells : public ObjectEditorSystems {
protected:
    void AdjustTypes() override { AddWellVersionTables(); }
};

TEST_F(ObjectEditorSystemsWells, AChangedAndDuplicatedWellVersionIsReadBackByAnotherConnection)
{
    StoreTwoWellVersions();
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Click(e, 121);
    ASSERT_EQ(e.WellCurrentVersion(), 2);
    Type(e, "WELLNOTE", QStringLiteral("deeper"));
    // The copy takes what was typed into the version it copies.
    Click(e, 123);
    EXPECT_EQ(e.WellCurrentVersion(), 3);
    Click(e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(StoredValues(QStringLiteral("WVTITLE"), {"INTV", "INTVNAME", "WELLNOTE"}),
              (QStringList{"1/First/", "2/Second/deeper", "3/Second/deeper"}));
    EXPECT_EQ(StoredValues(QStringLiteral("WVBL"), {"INTV", "BLNOTE"}),
              (QStringList{"1/clay", "2/sand", "3/sand"}));
}

TEST_F(ObjectEditorSystems, ASaveOverAnotherUsersChangeIsRefusedAndNothingIsLost)
{
    MainTest::CodeRecorder codes;
    // B loads the location first and starts editing.
    TYOM_Elementar* otherNode = OtherNode();
    ASSERT_NE(otherNode, nullptr);
    Other = OpenOn(otherNode);
    TBAS_EDITOR& b = *Other;
    Click(b, 102);
    // A opens it too, saves a new name and closes. The two users work in two
    // programs; in one process the editors would share the mask's controls,
    // so A goes before B types.
    TBAS_EDITOR& a = *Open();
    ASSERT_NE(a.Database(), b.Database());
    Click(a, 102);
    Type(a, "LONGNAME", QStringLiteral("X"));
    Click(a, 103);
    ASSERT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    ASSERT_EQ(Code4(codes), 1);
    // Two saves of one editor in a row never refuse each other.
    Type(a, "NOTE", QStringLiteral("by A"));
    Click(a, 103);
    ASSERT_EQ(Stored("NOTE"), QStringLiteral("by A"));
    ASSERT_EQ(Code4(codes), 2);
    Editor.reset();
    b.RebuildEditors();
    Type(b, "ZCOORDE", QStringLiteral("12.5"));
    Click(b, 103);
    // Refused once, naming the location; nothing of B stored.
    EXPECT_EQ(ErrorCount("changed in the meantime"), 1) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    EXPECT_TRUE(Stored("ZCOORDE").isEmpty());
    EXPECT_EQ(Code4(codes), 2);
    EXPECT_TRUE(b.InEditModeFlag());
    EXPECT_EQ(Text(b, "ZCOORDE"), QStringLiteral("12.5"));
    // The next save asks first; Retry is checked again and refused again.
    Script.Answers = {mrRetry};
    Click(b, 103);
    EXPECT_EQ(AskedCount("have not been saved correctly"), 1);
    EXPECT_EQ(ErrorCount("changed in the meantime"), 2);
    EXPECT_TRUE(b.InEditModeFlag());
    EXPECT_EQ(Text(b, "ZCOORDE"), QStringLiteral("12.5"));
    // Abort while ending the edit reloads: B sees what A stored.
    Script.Answers = {mrAbort};
    Click(b, 102);
    EXPECT_EQ(AskedCount("have not been saved correctly"), 2);
    EXPECT_FALSE(b.InEditModeFlag());
    EXPECT_EQ(Text(b, "LONGNAME"), QStringLiteral("X"));
    // B's next edit saves.
    Click(b, 102);
    Type(b, "ZCOORDE", QStringLiteral("13"));
    Click(b, 103);
    EXPECT_EQ(Stored("ZCOORDE"), QStringLiteral("13"));
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    EXPECT_EQ(ErrorCount("changed in the meantime"), 2);
    EXPECT_EQ(Code4(codes), 3);
}

TEST_F(ObjectEditorSystems, TheLinkedObjectListBindsItsKindAndLeavesTheObjectOut)
{
    // Inventory IDs with their kind at characters 11 to 13.
    const struct {
        qint32 ID;
        const char* InvID;
    } objects[] = {{LocID, "AB0001____BOH001"},
                   {NewLocation(QStringLiteral("Demo 2")), "AB0001____BOH002"},
                   {NewLocation(QStringLiteral("Demo 3")), "AB0001____P_L003"},
                   {NewLocation(QStringLiteral("Demo 4")), "AB0001____PXL004"}};
    TYDOBASDatabase& link = *Database().YDODatabase();
    for (const auto& o : objects)
        link.ExecuteSQL(QStringLiteral("UPDATE %1 SET INVID = :I WHERE LOCID = :L")
                            .arg(link.YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                        {{QStringLiteral("I"), QString::fromLatin1(o.InvID)}, {QStringLiteral("L"), o.ID}});
    const auto listed = [&](const QString& Kind) {
        TDlgSelLInv dialog(nullptr, &Database(), nullptr, LocID, Kind);
        dialog.RGInvTypeClick(1);
        QStringList names;
        for (int i = 0; i < dialog.DescView()->Count(); ++i)
            names << dialog.DescView()->Item(i)->text(0);
        return names;
    };
    // "???" lists every object but the edited one.
    EXPECT_EQ(listed(QStringLiteral("???")), QStringList({"Demo 2", "Demo 3", "Demo 4"}));
    EXPECT_EQ(listed(QStringLiteral("BOH")), QStringList({"Demo 2"}));
    // "_" matches itself, not any character.
    EXPECT_EQ(listed(QStringLiteral("P_L")), QStringList({"Demo 3"}));
    // A quote is a value like any other: nothing matches, nothing breaks.
    EXPECT_EQ(listed(QStringLiteral("A'B")), QStringList());
    EXPECT_EQ(LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("A'B")).SQL,
              LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("BOH")).SQL);
    EXPECT_EQ(LinkedInventorySelect(Database(), 2, LocID, QStringLiteral("A'B")).SQL,
              LinkedInventorySelect(Database(), 2, LocID, QStringLiteral("BOH")).SQL);
    EXPECT_FALSE(LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("BO")).Valid);
    // The inventory entries' statement runs too.
    TDlgSelLInv dialog(nullptr, &Database(), nullptr, LocID, QStringLiteral("A'B"));
    dialog.RGInvTypeClick(2);
    dialog.RGInvTypeClick(3);
    EXPECT_EQ(dialog.DescView()->Count(), 0);
}

TEST_F(ObjectEditorSystems, AnOverviewRowPostedIsReadBackByAnotherConnection)
{
    const qint32 second = NewLocation(QStringLiteral("Demo 2"));
    TYOMDB_ObjectQuery* query = All();
    ASSERT_NE(query, nullptr);
    Editor = OpenOn(query);
    TBAS_EDITOR& e = *Editor;
    emit e.StartQueryLabel()->linkActivated(QStringLiteral("load"));
    ASSERT_NE(e.GenDataGrid(), nullptr);
    ASSERT_EQ(e.QueryObjectCount(), 2);
    Click(e, 102);
    TQuarvoCxTableView* view = e.GenDataGrid()->QuarvoRootLevelView();
    int row = -1;
    for (int i = 0; i < e.QueryObjectCount(); ++i)
        if (e.QueryObject(i)->ObjectID() == second) row = i;
    ASSERT_GE(row, 0);
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(row);
    const int note = view->QuarvoTable()->FindFieldIndex(QStringLiteral("NOTE"));
    ASSERT_GE(note, 0);
    view->SetFocusedFieldIndex(note);
    ASSERT_TRUE(view->ValidateCell(view->FocusedQuarvoRecord(), note, QStringLiteral("read back")));
    ASSERT_TRUE(e.GenDataGrid()->PostDataEdit());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Stored reads through a database object of its own.
    LocID = second;
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("read back"));
}

// A customer's location rules on the system under test: the customer type's
// mask with the coordinates and the register button 3.
class ObjectEditorSystemsCustomer : public ObjectEditorSystems {
protected:
    void AdjustTypes() override
    {
        // The servers hold a table descriptor in eight characters.
        Types->FindDefinitionsCoreStructure(QStringLiteral("PORVIKLOC"))
            ->Description()
            ->SetTab_Desc(QStringLiteral("PORVLOC"));
        Types->FindObjectType(QStringLiteral("PORVIK"))
            ->CoreTableNames()
            ->SetItems(QStringList{QStringLiteral("PORVLOC")});
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Customer"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("General"));
        AddEdit(page, "LONGNAME", VNoV, 10);
        AddEdit(page, "XCOORD", VRealV, 40);
        AddEdit(page, "YCOORD", VRealV, 70);
        auto* button = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Button>();
        button->LabelLocalizeStrings()->SetString(ystr_english, QStringLiteral("Register"));
        button->SetButtonID(3);
        Place(*button, QRect(280, 40, 80, 20));
        // In place of the customer mask registered before.
        mask->SetDescriptor(QStringLiteral("PORGEN"));
        mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/PORGEN.YSM")));
    }
};

TEST_F(ObjectEditorSystemsCustomer, ButtonThreeTakesTheRegisterRowsCoordinatesWithTwoDecimals)
{
    LocID = NewLocation(QStringLiteral("P1"), QStringLiteral("PORVIK"));
    Database().Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=MELTO"));
    ASSERT_TRUE(Database().INFO_LocEditMELTO());
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    ASSERT_NE(e.MaskEditor(), nullptr);
    auto* button = e.MaskEditor()->findChild<QAbstractButton*>(QStringLiteral("B3"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    // The register row changes after the object was read: the button takes
    // the row's values, not the object's.
    TYDOBASDatabase& link = *Database().YDODatabase();
    link.ExecuteSQL(QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y WHERE LOCID = :L AND PRJ_ID = :P")
                        .arg(link.YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                    {{QStringLiteral("X"), 3512345.678},
                     {QStringLiteral("Y"), 5612345.1},
                     {QStringLiteral("L"), LocID},
                     {QStringLiteral("P"), PrjID}});
    button->click();
    EXPECT_EQ(Text(e, "XCOORD"), QStringLiteral("3512345.68"));
    EXPECT_EQ(Text(e, "YCOORD"), QStringLiteral("5612345.10"));
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 3512345.68);
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")), 5612345.10);
    Database().Settings()->SetCompatibilityString(QString());
}

}  // namespace
