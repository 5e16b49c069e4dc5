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
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/object/DLG_BaseEdit_LinkInvId.h"
#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/model/FRM_UGL_GroundType.h"
#include "ui/model/FRM_UGL_Layer.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QAbstractButton>

QUARVO_CLASS_IMPL(MainTest::TTestNode)

using namespace ObjectEditorTest;

namespace {

// The constant exists only for its initialiser, which registers the environment before main runs
// the tests. GoogleTest owns the object and deletes it, so nothing here may.
const auto* const ObjectEditorEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Runs the object editor fixture on a real database: PrepareGeo writes the settings and builds
// empty tables, TearDown drops them again. An empty Connection means the test was skipped, and the
// teardown code has to check for it.
class ObjectEditorSystems : public ObjectEditor {
protected:
    void SetUp() override
    {
        // Read before the base SetUp, because PrepareGeo and DropTables open this connection.
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        ObjectEditor::SetUp();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skip in SetUp; without this return the base would
        // tear down what it never set up, and DropTables would open an empty connection.
        if (Connection.isEmpty()) return;
        ObjectEditor::TearDown();
        // Dropped last, once the base has finished with its own objects; DropTables brings its own
        // connection.
        DropTables();
    }
    void PrepareGeo() override
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        // The file carries the same connection string that Fresh gives its database objects, so
        // both reach one database.
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        // A server keeps its tables between runs, so leftovers of a run that ended before TearDown
        // have to go before the structure is prepared.
        DropTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    // Returns a database object of its own, linked and given the connection string but not yet
    // opened: callers open and close the connection themselves.
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    // Drops the tables by name over a separate connection. A fixture that adds a table under a new
    // descriptor has to list it here or drop it itself, as the ground description fixture does
    // with GEOLOC and GEOLAY.
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        // Three pools times thirteen descriptors give 39 names, for example LOC_DEMOLAY,
        // DEF_DEMOLAY and HIS_DEMOLAY. Not all of them exist for every fixture, which is why the
        // list goes to DropExistingTables.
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
    // Stores version 1 "First" with the row "clay" and version 2 "Second" with the row "sand";
    // neither has a note yet.
    StoreTwoWellVersions();
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    Click(e, 121);
    // The typing and the copy below both depend on version 2 being the current one, so a wrong
    // start stops the test here.
    ASSERT_EQ(e.WellCurrentVersion(), 2);
    Type(e, "WELLNOTE", QStringLiteral("deeper"));
    // The copy takes what was typed into the version it copies.
    Click(e, 123);
    EXPECT_EQ(e.WellCurrentVersion(), 3);
    // A single save has to store both the changed version 2 and the new version 3.
    Click(e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // StoredValues joins the fields of a row with "/", so "1/First/" is a version with an empty
    // note. Version 3 has the name and the note of version 2, although the note was not saved when
    // the copy was made.
    EXPECT_EQ(StoredValues(QStringLiteral("WVTITLE"), {"INTV", "INTVNAME", "WELLNOTE"}),
              (QStringList{"1/First/", "2/Second/deeper", "3/Second/deeper"}));
    // The copy takes the dependent rows along: version 3 has a "sand" row of its own beside that
    // of version 2.
    EXPECT_EQ(StoredValues(QStringLiteral("WVBL"), {"INTV", "BLNOTE"}),
              (QStringList{"1/clay", "2/sand", "3/sand"}));
}

TEST_F(ObjectEditorSystems, ASaveOverAnotherUsersChangeIsRefusedAndNothingIsLost)
{
    // Code4 goes up by one with each save that succeeds: 1 and 2 for A, still 2 after B is
    // refused, 3 once B saves at the end. It therefore shows that a refused save announces
    // nothing.
    MainTest::CodeRecorder codes;
    // B loads the location first and starts editing.
    TYOM_Elementar* otherNode = OtherNode();
    ASSERT_NE(otherNode, nullptr);
    // B has to load before A saves, as the conflict arises from B holding the state from before
    // A's change.
    Other = OpenOn(otherNode);
    TBAS_EDITOR& b = *Other;
    Click(b, 102);
    // A opens it too, saves a new name and closes. The two users work in two
    // programs; in one process the editors would share the mask's controls,
    // so A goes before B types.
    TBAS_EDITOR& a = *Open();
    // With one shared database object the editors would not stand for two users, and the conflict
    // would not be a real one.
    ASSERT_NE(a.Database(), b.Database());
    Click(a, 102);
    Type(a, "LONGNAME", QStringLiteral("X"));
    Click(a, 103);
    ASSERT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    ASSERT_EQ(Code4(codes), 1);
    // Two saves of one editor in a row never refuse each other.
    Type(a, "NOTE", QStringLiteral("by A"));
    // The stored row has changed since A loaded it, but by A's own save, so the state A is
    // compared with must have moved on with that save.
    Click(a, 103);
    ASSERT_EQ(Stored("NOTE"), QStringLiteral("by A"));
    ASSERT_EQ(Code4(codes), 2);
    // This destroys A's editor; the reference a must not be used from here on.
    Editor.reset();
    // Gives B its mask controls back, after A's editor used the shared ones.
    b.RebuildEditors();
    // B changes a different field from those A changed. The save is refused all the same, so the
    // conflict is judged for the object and not field by field.
    Type(b, "ZCOORDE", QStringLiteral("12.5"));
    Click(b, 103);
    // Refused once, naming the location; nothing of B stored.
    EXPECT_EQ(ErrorCount("changed in the meantime"), 1) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    EXPECT_TRUE(Stored("ZCOORDE").isEmpty());
    EXPECT_EQ(Code4(codes), 2);
    EXPECT_TRUE(b.InEditModeFlag());
    // The typed value is still in the mask although the database has none, so the user can go on
    // from it.
    EXPECT_EQ(Text(b, "ZCOORDE"), QStringLiteral("12.5"));
    // The next save asks first; Retry is checked again and refused again.
    Script.Answers = {mrRetry};
    // The answer is put into the script before the click because the question comes up while the
    // click is being handled. Retry saves again from the same outdated state, so the error count
    // rises from 1 to 2.
    Click(b, 103);
    EXPECT_EQ(AskedCount("have not been saved correctly"), 1);
    EXPECT_EQ(ErrorCount("changed in the meantime"), 2);
    EXPECT_TRUE(b.InEditModeFlag());
    EXPECT_EQ(Text(b, "ZCOORDE"), QStringLiteral("12.5"));
    // Abort while ending the edit reloads: B sees what A stored.
    Script.Answers = {mrAbort};
    // In edit mode button 102 ends the edit. The unsaved changes bring up the question again, and
    // Abort gives up B's 12.5 in favour of the stored object.
    Click(b, 102);
    EXPECT_EQ(AskedCount("have not been saved correctly"), 2);
    EXPECT_FALSE(b.InEditModeFlag());
    EXPECT_EQ(Text(b, "LONGNAME"), QStringLiteral("X"));
    // B's next edit saves.
    Click(b, 102);
    // After the reload B starts from A's stored state, so the same kind of edit that was refused
    // before now goes through.
    Type(b, "ZCOORDE", QStringLiteral("13"));
    Click(b, 103);
    EXPECT_EQ(Stored("ZCOORDE"), QStringLiteral("13"));
    // B's save leaves A's name in place, since B had read it with the reload.
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("X"));
    EXPECT_EQ(ErrorCount("changed in the meantime"), 2);
    EXPECT_EQ(Code4(codes), 3);
}

TEST_F(ObjectEditorSystems, TheLinkedObjectListBindsItsKindAndLeavesTheObjectOut)
{
    // Inventory IDs with their kind at characters 11 to 13.
    const struct {
        // In "AB0001____BOH001" the characters 11 to 13 are "BOH". The last entry, "PXL", is there
        // for the search "P_L": a pattern match would list it too, an exact one does not.
        qint32 ID;
        const char* InvID;
    } objects[] = {{LocID, "AB0001____BOH001"},
                   {NewLocation(QStringLiteral("Demo 2")), "AB0001____BOH002"},
                   {NewLocation(QStringLiteral("Demo 3")), "AB0001____P_L003"},
                   {NewLocation(QStringLiteral("Demo 4")), "AB0001____PXL004"}};
    TYDOBASDatabase& link = *Database().YDODatabase();
    // The inventory IDs are written straight into the register rows, with the values bound as
    // parameters; only the table name, which depends on the system's prefix, is put into the text.
    for (const auto& o : objects)
        link.ExecuteSQL(QStringLiteral("UPDATE %1 SET INVID = :I WHERE LOCID = :L")
                            .arg(link.YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                        {{QStringLiteral("I"), QString::fromLatin1(o.InvID)}, {QStringLiteral("L"), o.ID}});
    // Each call builds a new dialog, so no list carries over from the kind asked before. It
    // returns the first column in the order the dialog shows.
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
    // Equal statements for two different kinds prove that the kind is bound as a parameter and
    // never becomes part of the SQL text.
    EXPECT_EQ(LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("A'B")).SQL,
              LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("BOH")).SQL);
    EXPECT_EQ(LinkedInventorySelect(Database(), 2, LocID, QStringLiteral("A'B")).SQL,
              LinkedInventorySelect(Database(), 2, LocID, QStringLiteral("BOH")).SQL);
    // A kind of two characters cannot fill the three places in the inventory ID, so no valid
    // statement comes back for it.
    EXPECT_FALSE(LinkedInventorySelect(Database(), 1, LocID, QStringLiteral("BO")).Valid);
    // The inventory entries' statement runs too.
    TDlgSelLInv dialog(nullptr, &Database(), nullptr, LocID, QStringLiteral("A'B"));
    // The remaining two choices are run with the quote as well, as each click makes the database
    // execute its statement. The count below belongs to the last one.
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
    // Emits the label's link signal directly in place of a mouse click; the grid and the objects
    // checked below exist only after this load.
    emit e.StartQueryLabel()->linkActivated(QStringLiteral("load"));
    ASSERT_NE(e.GenDataGrid(), nullptr);
    ASSERT_EQ(e.QueryObjectCount(), 2);
    Click(e, 102);
    TQuarvoCxTableView* view = e.GenDataGrid()->QuarvoRootLevelView();
    int row = -1;
    // The row is found by its object ID, so the test does not depend on the order in which the
    // system returns the two locations. If the ID is missing, row stays -1 and the next check
    // stops the test.
    for (int i = 0; i < e.QueryObjectCount(); ++i)
        if (e.QueryObject(i)->ObjectID() == second) row = i;
    ASSERT_GE(row, 0);
    // Record first, then field: the focus has to be on the cell whose text is validated and posted
    // below.
    e.GenDataGrid()->SetFocusedQuarvoRecordIndex(row);
    const int note = view->QuarvoTable()->FindFieldIndex(QStringLiteral("NOTE"));
    ASSERT_GE(note, 0);
    view->SetFocusedFieldIndex(note);
    // ValidateCell only hands the text to the cell's record; PostDataEdit then stores the row
    // without a click on the save button.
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
        // The type names its core table by descriptor, so this list has to follow the shorter name
        // set above. DropTables uses the short name too.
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
        // The number also names the control: the test finds the button in the mask as "B3".
        button->SetButtonID(3);
        Place(*button, QRect(280, 40, 80, 20));
        // In place of the customer mask registered before.
        mask->SetDescriptor(QStringLiteral("PORGEN"));
        // The file name repeats the descriptor, so both have to change together.
        mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/PORGEN.YSM")));
    }
};

TEST_F(ObjectEditorSystemsCustomer, ButtonThreeTakesTheRegisterRowsCoordinatesWithTwoDecimals)
{
    LocID = NewLocation(QStringLiteral("P1"), QStringLiteral("PORVIK"));
    Database().Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=MELTO"));
    // Makes sure that the compatibility string was understood; without this rule the click on the
    // button would not test what the name says.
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
    // Written over the database link, past the open editor, so the object in memory still has its
    // old coordinates. Both keys, LOCID and PRJ_ID, pick the one register row.
    link.ExecuteSQL(QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y WHERE LOCID = :L AND PRJ_ID = :P")
                        .arg(link.YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                    {{QStringLiteral("X"), 3512345.678},
                     {QStringLiteral("Y"), 5612345.1},
                     {QStringLiteral("L"), LocID},
                     {QStringLiteral("P"), PrjID}});
    button->click();
    // 3512345.678 is rounded to 3512345.68, and 5612345.1 is filled up to 5612345.10, so the two
    // values cover both ways of reaching two decimals.
    EXPECT_EQ(Text(e, "XCOORD"), QStringLiteral("3512345.68"));
    EXPECT_EQ(Text(e, "YCOORD"), QStringLiteral("5612345.10"));
    // The object itself holds the rounded number, not just the mask's text: the unrounded
    // 3512345.678 would fail this comparison.
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 3512345.68);
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")), 5612345.10);
    Database().Settings()->SetCompatibilityString(QString());
}

// A location type whose layer table "GEOLAY" holds a standardised ground
// description, on the system under test, edited through the frames of its
// class edit panel.
class ObjectEditorSystemsGroundDescription : public ObjectEditorSystems {
protected:
    void SetUp() override
    {
        ObjectEditorSystems::SetUp();
        // The skip in the base SetUp returns only from that function, so this one goes on and has
        // to check for itself.
        if (Connection.isEmpty()) return;
        TQuarvoFrameClasses& frames = QuarvoFrameClasses();
        // The class edit panel finds the frame for a tree node by the class of its object. Layers
        // and sublayers share one frame class; ground types have their own.
        ASSERT_TRUE(frames.RegisterClass(&TYClass_UGL_Layer::QClass, &TYFRM_UGL_Layer::QFrameClass));
        ASSERT_TRUE(frames.RegisterClass(&TYClass_UGL_SubLayer::QClass, &TYFRM_UGL_Layer::QFrameClass));
        ASSERT_TRUE(
            frames.RegisterClass(&TYClass_UGL_GroundType::QClass, &TYFRM_UGL_GroundType::QFrameClass));
    }
    void TearDown() override
    {
        // The registry is shared by the whole program, so it is emptied for the next test, even
        // when this one was skipped and registered nothing.
        QuarvoFrameClasses().Clear();
        if (Connection.isEmpty()) return;
        // The base drops only the tables on its own list, so GEOLOC and GEOLAY follow here over
        // another fresh connection.
        ObjectEditorSystems::TearDown();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const char* pool : {"LOC_", "DEF_", "HIS_"})
            for (const char* s : {"GEOLOC", "GEOLAY"})
                names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + QString::fromLatin1(s));
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    void AdjustTypes() override
    {
        AddType(QStringLiteral("GEO"), QStringLiteral("Described borehole"), true);
        TYClass_TableStructure* layers = AddTable(QStringLiteral("GEO"), QStringLiteral("GEOLAY"), 2, {});
        layers->Description()->SetIsClassData(true);
        // The first letter tells the two fields apart: CLASSID becomes "N" with length 4,
        // YCLASSDATA becomes "B" with length 0.
        for (const char* field : {"CLASSID", "YCLASSDATA"})
            layers->FieldDefs()->AddField(QString::fromLatin1(field),
                                          QString::fromLatin1(field[0] == 'C' ? "N" : "B"),
                                          field[0] == 'C' ? 4 : 0, 0, 0, 0, QString::fromLatin1(field));
    }
    // "GEOLAY" with standard 1: the properties 1 "Kind" and 2 "Colour", the
    // ground types 1 "Sand" (1) and 2 "Gravel" (1, 2), a main-layer sheet.
    void InstallConfiguration()
    {
        const QString folder = Installation.Q(QStringLiteral("SYSLIB"));
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        // The descriptor equals that of the layer table. The same name is used for the file and
        // for finding the loaded configuration, so all of them have to agree.
        conf->ConfDescriptor = QStringLiteral("GEOLAY");
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        standard->SetStandardID(1);
        standard->SetName(QStringLiteral("Field description"));
        for (const auto& [id, name] : {std::pair{1, "Kind"}, {2, "Colour"}}) {
            auto* p = standard->UGL_Conf_Properties()->AddClassToCollection<TYClass_UGL_Conf_Property>();
            p->SetPropertyID(quint16(id));
            p->SetName(QString::fromLatin1(name));
        }
        for (const auto& [id, name] : {std::pair{1, "Sand"}, {2, "Gravel"}}) {
            auto* t = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TYClass_UGL_Conf_GroundType>();
            t->SetGroundTypeID(quint16(id));
            t->SetName(QString::fromLatin1(name));
            // The type's ID is also the number of its properties. Changing a layer from Sand to
            // Gravel therefore keeps property 1 and brings in property 2, which the test relies
            // on.
            for (int p = 1; p <= id; ++p)
                t->UGL_Conf_PropertyLinks()
                    ->AddClassToCollection<TYClass_UGL_Conf_PropertyLink>()
                    ->SetPropertyID(quint16(p));
        }
        // The sheet writes "to " and the To attribute of the main layer as plain text, which is
        // the description the test expects to find in the stored layer.
        standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral(
            "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
            "<xsl:output method=\"text\"/><xsl:template match=\"/MAINLAYER\"><xsl:text>to </xsl:text>"
            "<xsl:value-of select=\"@To\"/></xsl:template></xsl:stylesheet>"));
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("GEOLAY")));
        // Loaded back from the file just saved, so Configs holds what was written and read, not
        // the object built above.
        Configs.CheckLoadUGL(folder, QStringLiteral("GEOLAY"));
        ASSERT_NE(Configs.FindUGL(QStringLiteral("GEOLAY")), nullptr);
    }
    // Describes the columns of the class row in the definitions that belong to the database
    // object. The test calls it before the first Load, so that the ground description can be read
    // and saved.
    void DefineClassRow()
    {
        TYClass_ObjectTypeDefinitions* own = ObjectTypeDefinitionsOf(Database());
        ASSERT_NE(own, nullptr);
        TYClass_TableStructure* layers = own->FindDefinitionsCoreStructure(QStringLiteral("GEOLAY"));
        ASSERT_NE(layers, nullptr);
        QuarvoPtr<TYClass_FieldDefs> row = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        row->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0, 0, 1, QStringLiteral("Project"));
        for (const char* field : {"LOCID", "RECID", "CLASSID"})
            row->AddField(QString::fromLatin1(field), QStringLiteral("N"), 4, 0, 0, 0,
                          QString::fromLatin1(field));
        row->AddField(QStringLiteral("YCLASSDATA"), QStringLiteral("B"), 0, 0, 0, 0,
                      QStringLiteral("Class data"));
        // Hands the field definitions over to the table structure; row must not be used after
        // this.
        layers->SetClassTableFieldDefs(std::move(row));
    }
    // The first layer of the stored description, read anew from the database.
    TYClass_UGL_Layer* StoredLayer(QuarvoPtr<TYClass_QuarvoObject>& Object)
    {
        // The caller's Object keeps the loaded tree alive, and the returned layer points into it,
        // so Object has to outlive every use of the layer. A missing table, borehole or layer
        // gives nullptr.
        Object = Load(LocID);
        TYClass_Table* table = Object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
        auto* ground =
            table ? QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData()) : nullptr;
        TYClass_UGL_Borehole* borehole =
            ground && ground->UGL_Boreholes()->Count() > 0 ? ground->UGL_Boreholes()->Borehole(0) : nullptr;
        return borehole && borehole->LayerData()->LayerCount() > 0 ? borehole->LayerData()->Layer(0)
                                                                   : nullptr;
    }
    // Returns the first item, in tree order, whose object is exactly of the given class: the class
    // infos are compared by address, so a derived class does not match. Items without an object
    // are passed over, and nullptr means none was found.
    static QTreeWidgetItem* ItemOf(QTreeWidget& Tree, const TY_ClassInfo& Class)
    {
        Tree.expandAll();
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
            if (auto* object = dynamic_cast<TY_Quarvo*>(QuarvoItemObject(*it));
                object && &object->ClassType() == &Class)
                return *it;
        return nullptr;
    }

    // Declared in the fixture so that it outlives the TUGLConfigsInstallation that refers to it in
    // the test body.
    TUGLConfigs Configs;
};

// A demo borehole's layer opened in the editor: its node shows the layer
// frame, a depth is typed and a ground type chosen, the object is saved, and
// the database gives the values back.
TEST_F(ObjectEditorSystemsGroundDescription, ALayerEditedInItsFramesIsStored)
{
    InstallConfiguration();
    TUGLConfigsInstallation installed(Configs);
    LocID = NewLocation(QStringLiteral("Described 1"), QStringLiteral("GEO"));
    DefineClassRow();
    {
        // Builds the stored start state, Sand down to 2.0 with property 1 "fine". The block
        // releases this object before the editor loads its own.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOLAY"));
        ASSERT_NE(table, nullptr);
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData());
        ASSERT_NE(ground, nullptr);
        TYClass_UGL_Borehole* borehole = ground->UGL_Boreholes()->AddBorehole();
        borehole->SetStandardID(1);
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->SetBottom(2.0);
        layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("no"));
        layer->UGL_Description()->CheckGroundTypeCount();
        TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
        type->SetGroundTypeID(1);
        // Creates the properties that the ground type links to, so it comes after the type's ID is
        // set and before FindProperty(1) is used.
        type->PrepareNeededProperties(1, true);
        type->FindProperty(1)->SetPropValue(QStringLiteral("fine"));
        // The values were set on the class object and not through the table, so the change is
        // marked by hand before the save.
        table->TableData()->WasUpdateC = true;
        Save(*object);
    }
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.ClassEditor(), nullptr) << Script.Shown.join(QLatin1Char('\n')).toStdString();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    QTreeWidget* tree = e.ClassEditor()->PropertyTV();
    QTreeWidgetItem* layerItem = ItemOf(*tree, TYClass_UGL_Layer::QClass);
    ASSERT_NE(layerItem, nullptr);
    // Selecting the node is what makes the panel show the frame, so the frame is looked up only
    // afterwards.
    tree->setCurrentItem(layerItem);
    auto* layerFrame = e.ClassEditor()->findChild<TYFRM_UGL_Layer*>();
    ASSERT_NE(layerFrame, nullptr);
    // The frame has to edit the very object behind the tree node; with a copy the typed depth
    // would not reach the stored layer.
    EXPECT_EQ(layerFrame->GetPropertyClassObject(), QuarvoItemObject(layerItem));
    layerFrame->EDUK()->findChild<QLineEdit*>()->setText(QStringLiteral("3.5"));
    // Delivers what is queued for the editor itself right away, so the entry has been dealt with
    // before the next node is selected.
    QCoreApplication::sendPostedEvents(&e);

    // Searched for again from the top of the tree, so nothing depends on the earlier item still
    // being there.
    QTreeWidgetItem* typeItem = ItemOf(*tree, TYClass_UGL_GroundType::QClass);
    ASSERT_NE(typeItem, nullptr);
    tree->setCurrentItem(typeItem);
    auto* typeFrame = e.ClassEditor()->findChild<TYFRM_UGL_GroundType*>();
    ASSERT_NE(typeFrame, nullptr);
    // findText gives -1 when the name is missing, for example if the configuration was not
    // installed; the next check catches this before Choose is called.
    const int gravel = typeFrame->CB1()->findText(QStringLiteral("Gravel"));
    ASSERT_GE(gravel, 0);
    typeFrame->Choose(gravel);
    QCoreApplication::sendPostedEvents(&e);
    Click(e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    // Nothing was refused or asked on the way.
    EXPECT_TRUE(Script.Shown.isEmpty()) << Script.Shown.join(QLatin1Char('\n')).toStdString();

    QuarvoPtr<TYClass_QuarvoObject> stored;
    TYClass_UGL_Layer* layer = StoredLayer(stored);
    ASSERT_NE(layer, nullptr);
    // The depth went from 2.0 to 3.5, and the description was made anew from it by the sheet: "to
    // " and "3.50".
    EXPECT_EQ(layer->Bottom(), 3.5);
    EXPECT_EQ(layer->Description(), QStringLiteral("to 3.50"));
    TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GroundTypeID(), 2);
    ASSERT_NE(type->FindProperty(1), nullptr);
    // The value entered for Sand survives the change to Gravel because both types link to property
    // 1. Property 2 is there only because Gravel needs it.
    EXPECT_EQ(type->FindProperty(1)->PropValue(), QStringLiteral("fine"));
    EXPECT_NE(type->FindProperty(2), nullptr);
}

}  // namespace
