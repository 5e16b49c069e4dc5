// The wells page of the editor on a location whose type has a borehole, a
// casing and a filter table: the detail buttons, the piezometer tabs and
// their images, the filter-details button after the casing's code, the copy
// of a well design from another object with its refusals, and the source
// dialog, which never lists the edited object; and its picture for the
// screenshot run ("object-editor-wells.png").
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/editors/object/DLG_GetAusbau.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QDir>
#include <QPushButton>
#include <QTabBar>

using namespace ObjectEditorTest;

namespace {

// Builds on the general editor fixture and adds a well type without versions, so the page starts
// at the borehole and keeps its casings in nine piezometer tables.
class ObjectEditorWells : public ObjectEditor {
protected:
    // Gives the type DEMO tables of the types 3, 4, 6 and 8 only. The tests count on the gaps: the
    // types 5, 7 and 15 have no table, so their buttons must be hidden or do nothing.
    void AdjustTypes() override
    {
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOBL"), 4, {QStringLiteral("BLNOTE")},
                 {QStringLiteral("ELBEG"), QStringLiteral("ELEND")});
        TYClass_TableStructure* pipes =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOPIPE"), 6,
                     {QStringLiteral("ELCODE"), QStringLiteral("INVID")},
                     {QStringLiteral("TOURID"), QStringLiteral("ELBEG"), QStringLiteral("ELEND")});
        // Ties ELCODE to the dictionary made below. Without it UpdatePiezometerState finds no
        // dictionary at the field and never enables the filter details.
        pipes->FieldDefs()->FindFieldDef(QStringLiteral("ELCODE"))->SetField_Dic(QStringLiteral("WELLCODE"));
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOFILT"), 8, {QStringLiteral("INVID")},
                 {QStringLiteral("INVZBEG"), QStringLiteral("INVZEND")});
        // The general well data in a mask of their own.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOWELL"), 3, {QStringLiteral("WELLNOTE")});
        // ShowWellPage gives up on type 3 if no mask can be loaded, so the general data page can
        // only be tested with a mask registered for its table.
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Well"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Well"));
        AddEdit(page, "WELLNOTE", VNoV, 10);
        Register(*mask, QStringLiteral("DEMOWELLM"), QStringLiteral("DEMOWELL"),
                 ymaskt_GeneralDataWellDesign);
        // "FILT" is a measuring point, "ROHR" a plain pipe.
        QuarvoPtr<TYClass_Dictionary> codes = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        // Must be the same name as the one set at the ELCODE field, since the field finds its
        // dictionary by it.
        codes->Description()->SetDescriptor(QStringLiteral("WELLCODE"));
        for (const char* code : {"ROHR", "FILT"}) {
            auto* c = codes->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            c->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, QByteArray(code) == "FILT");
        }
        // Called after both codes are in place and before the dictionary is handed over; after the
        // move the local pointer no longer owns it.
        codes->REFRESH_CodesRuntimes();
        ASSERT_TRUE(QuarvoGlobalDictionaryRegistration());
        QuarvoGlobalDictionaryRegistration()->AddLoadedDictionary(std::move(codes));
    }
    // These are static members that outlive a test. The chooser in particular holds a lambda with
    // references to locals of one test and must be gone before the next.
    void TearDown() override
    {
        TBAS_EDITOR::WellDesignSourceChooser = nullptr;
        TDlgGetAusbau::LastDatabaseCaption.clear();
        TDlgGetAusbau::LastProjectName.clear();
        ObjectEditor::TearDown();
    }
    // The table behind the grid, or null if the page shows a mask. Tests ask for it anew after
    // each switch, because changing the tab or detail frees the old grid.
    TYClass_Table* GridTable(TBAS_EDITOR& E) const
    {
        return E.ObjectGrid() ? E.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable() : nullptr;
    }
    // Does not check the field index, so the field must exist in the table.
    QString Value(const TYClass_Table& Table, int Row, const char* Field) const
    {
        return Table.GetRecord(Row)->GetValue(Table.FindFieldIndex(QString::fromLatin1(Field)));
    }
};

// Covers the choice of the detail table: the starting type, the buttons' check marks and
// visibility, the two kinds of click that must change nothing, and the tabs that appear with the
// casings.
TEST_F(ObjectEditorWells, TheDetailButtonsChooseTheirTableAndIgnoreTheShownOrAMissingOne)
{
    AddRow(LocID, QStringLiteral("DEMOBL"),
           {{"BLNOTE", QStringLiteral("clay")}, {"ELEND", QStringLiteral("4")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    // Without well versions the page starts at the borehole.
    EXPECT_EQ(e.WellDetailEditorType(), 4);
    ASSERT_NE(GridTable(e), nullptr);
    EXPECT_EQ(GridTable(e)->TableDescriptor(), QStringLiteral("DEMOBL"));
    EXPECT_EQ(GridTable(e)->GetRecordCount(), 1);
    EXPECT_TRUE(e.Action(161)->isChecked());
    EXPECT_TRUE(e.Toolbar(btb_Well)->isVisible());
    EXPECT_TRUE(e.Action(164)->isVisible());
    EXPECT_FALSE(e.Action(162)->isVisible()) << "no flushing table";

    // The button of the shown table and that of a missing table change nothing.
    TQuarvoCxGrid* shown = e.ObjectGrid();
    e.Action_WellDetail(4);
    EXPECT_EQ(e.ObjectGrid(), shown);
    // Type 15 is one the page knows, but this object has no table for it, so the refusal comes
    // from TABLES_HasDataStructure. The unchanged grid pointer shows that the page was not
    // rebuilt.
    e.Action_WellDetail(15);
    EXPECT_EQ(e.ObjectGrid(), shown);
    EXPECT_EQ(e.WellDetailEditorType(), 4);
    EXPECT_TRUE(e.Action(161)->isChecked());

    Click(e, 164);
    EXPECT_EQ(e.WellDetailEditorType(), 6);
    EXPECT_TRUE(e.Action(164)->isChecked());
    ASSERT_NE(e.PiezometerTabSet(), nullptr);
    EXPECT_TRUE(e.PiezometerTabSet()->isVisible());
    EXPECT_EQ(e.PiezometerTabSet()->count(), 9);
    EXPECT_EQ(e.PiezometerTabSet()->tabText(0), QStringLiteral("1"));
    EXPECT_EQ(e.PiezometerTabSet()->tabText(8), QStringLiteral("9"));
    // The first tab shows the temporary table 0 and not the casing table itself.
    EXPECT_EQ(GridTable(e), e.QuarvoObject()->TTABS_TempTablesAt(CatT_Piezometer, 0));

    // Another page hides the tabs.
    e.Editor_SetExternal(::GenData_Editor);
    EXPECT_FALSE(e.PiezometerTabSet()->isVisible());
}

// Follows the record that ShowWellPage adds for the mask: it is there while the mask is shown and
// gone once another detail is chosen without anything typed.
TEST_F(ObjectEditorWells, TheGeneralWellDataShowInTheirMaskOnARecordTakenBackWhenLeftEmpty)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 160);
    EXPECT_EQ(e.WellDetailEditorType(), 3);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.ObjectGrid(), nullptr);
    const TYClass_Table* well = e.QuarvoObject()->TABLES_FindTable(QStringLiteral("DEMOWELL"));
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->GetRecordCount(), 1) << "the mask needs its record";
    EXPECT_FALSE(e.Action(165)->isEnabled());
    // Browsing left it empty: the next detail table takes it back.
    Click(e, 161);
    // The editor is not in edit mode, so the switch took the other path in Action_WellDetail: the
    // last record of DEMOWELL was empty and was deleted, from 1 record back to 0.
    EXPECT_EQ(e.QuarvoObject()->TABLES_FindTable(QStringLiteral("DEMOWELL"))->GetRecordCount(), 0);
    ASSERT_NE(e.ObjectGrid(), nullptr);
}

// Walks through the image rule step by step: no record, one empty record, one with a value, then
// two empty ones.
TEST_F(ObjectEditorWells, APiezometerTabShowsImage98OnlyWithValuesAndItsTableInTheGrid)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 164);
    TYClass_Table* first = e.QuarvoObject()->TTABS_TempTablesAt(CatT_Piezometer, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(0), 0) << "no record";
    TYClass_Record* record = first->AppendObjectRecord(false);
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(0), 0) << "one empty record";
    record->SetValue(first->FindFieldIndex(QStringLiteral("ELEND")), QStringLiteral("6"));
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(0), 98);
    // The second record is added first and the only value cleared afterwards, so both records are
    // empty and the 98 can come from the count alone.
    first->AppendObjectRecord(false);
    record->SetValue(first->FindFieldIndex(QStringLiteral("ELEND")), QString());
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(0), 98) << "two records";
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(3), 0);

    // Another tab shows its own table (Ctrl+3 the third); the tabs carry their images.
    int key = Qt::Key_3;
    // The key is passed by reference, and the editor sets it to 0 when it has used it. Ctrl+3
    // means the third tab, which is index 2.
    e.KeyDown(key, Qt::ControlModifier);
    EXPECT_EQ(key, 0) << "consumed";
    EXPECT_EQ(e.PiezometerTabSet()->currentIndex(), 2);
    EXPECT_EQ(GridTable(e), e.QuarvoObject()->TTABS_TempTablesAt(CatT_Piezometer, 2));
    // The tab data holds the image numbers set at the last refresh, so this checks what the bar
    // really carries and not just what the method would return.
    EXPECT_EQ(e.PiezometerTabSet()->tabData(0).toInt(), 98);
    EXPECT_EQ(e.PiezometerTabSet()->tabData(2).toInt(), 0);
    // Off the casings every tab is image 0.
    Click(e, 161);
    EXPECT_EQ(e.Well_PiezometerTabSetGetImageIndex(0), 0);
}

// Follows a row typed into a piezometer's own table to the database, where it must be a row of the
// casing table marked with its piezometer.
TEST_F(ObjectEditorWells, APiezometerRowIsStoredInTheCasingTableWithItsTabNumber)
{
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 164);
    Click(e, 102);
    // No blocker is active here, so the bar emits currentChanged as it does for a click, and the
    // whole change runs: posting, the new grid and edit mode again.
    ASSERT_TRUE(e.InEditModeFlag());
    // The user's click on the second tab.
    e.PiezometerTabSet()->setCurrentIndex(1);
    TYClass_Table* second = GridTable(e);
    ASSERT_EQ(second, e.QuarvoObject()->TTABS_TempTablesAt(CatT_Piezometer, 1));
    TYClass_Record* pipe = second->AppendObjectRecord(false);
    pipe->SetValue(second->FindFieldIndex(QStringLiteral("ELCODE")), QStringLiteral("ROHR"));
    pipe->SetValue(second->FindFieldIndex(QStringLiteral("ELEND")), QStringLiteral("2"));
    Click(e, 103);
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOPIPE")), 1);
    QuarvoPtr<TYClass_QuarvoObject> stored = Load(LocID);
    const TYClass_Table* casings = stored->TABLES_FindTableByType(6);
    ASSERT_NE(casings, nullptr);
    ASSERT_EQ(casings->GetRecordCount(), 1);
    // Tabs count from 0 and TOURID from 1: the row from tab index 1 is stored with TOURID 2.
    EXPECT_EQ(Value(*casings, 0, "TOURID").toInt(), 2);
    EXPECT_EQ(Value(*casings, 0, "ELCODE"), QStringLiteral("ROHR"));
}

// Uses two casings of the same piezometer, one with a plain code and one with a measuring point
// code. The states are set by calling UpdatePiezometerState directly, so the test does not depend
// on which row the grid focuses.
TEST_F(ObjectEditorWells, TheFilterDetailsFollowWhetherTheCasingCodeIsAMeasuringPoint)
{
    AddRow(LocID, QStringLiteral("DEMOPIPE"),
           {{"TOURID", QStringLiteral("1")},
            {"ELCODE", QStringLiteral("ROHR")},
            {"ELEND", QStringLiteral("3")}});
    AddRow(LocID, QStringLiteral("DEMOPIPE"),
           {{"TOURID", QStringLiteral("1")},
            {"ELCODE", QStringLiteral("FILT")},
            {"ELEND", QStringLiteral("5")},
            {"INVID", QStringLiteral("AB000100001FIL01")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 164);
    TYClass_Table* pipes = GridTable(e);
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->GetRecordCount(), 2);
    TYClass_Record* plain = nullptr;
    TYClass_Record* point = nullptr;
    // The order of the loaded rows is not assumed. The conditional picks the pointer to assign to,
    // so each record lands in the right variable wherever it stands.
    for (int i = 0; i < 2; ++i)
        (Value(*pipes, i, "ELCODE") == QLatin1String("FILT") ? point : plain) = pipes->GetRecord(i);
    ASSERT_TRUE(plain && point);

    e.UpdatePiezometerState(plain);
    EXPECT_FALSE(e.Action(165)->isEnabled());
    e.UpdatePiezometerState(point);
    EXPECT_TRUE(e.Action(165)->isEnabled());
    // The piezometer's INVID is the one its casing record keeps.
    const TYClass_Table* casings = e.QuarvoObject()->TABLES_FindTableByType(6);
    ASSERT_NE(casings, nullptr);
    QString kept;
    // Looks the INVID up by RecordID, the way the editor does, to show that the piezometer's
    // record and its casing row belong together.
    for (int i = 0; i < casings->GetRecordCount(); ++i)
        if (casings->GetRecord(i)->RecordID == point->RecordID) kept = Value(*casings, i, "INVID");
    EXPECT_EQ(kept, QStringLiteral("AB000100001FIL01"));
    EXPECT_EQ(e.WellPiezometerINVID(), kept);
    e.UpdatePiezometerState(plain);
    EXPECT_FALSE(e.Action(165)->isEnabled());
    // A button off the casings is set by the page: the borehole disables it.
    e.UpdatePiezometerState(point);
    // The button is enabled just before the switch, so finding it disabled proves that the
    // borehole page turned it off.
    Click(e, 161);
    EXPECT_FALSE(e.Action(165)->isEnabled());
}

// Runs the copy twice: first with the real question answered No, then with a chooser that supplies
// a source. The edited object has one borehole row and the source two, so the row count alone
// tells whether the copy took place.
TEST_F(ObjectEditorWells, TheCopiedWellDesignReplacesTheBoreholeAndIsSaved)
{
    const qint32 source = NewLocation(QStringLiteral("Demo 2"));
    AddRow(source, QStringLiteral("DEMOBL"),
           {{"BLNOTE", QStringLiteral("sand")}, {"ELEND", QStringLiteral("7")}});
    AddRow(source, QStringLiteral("DEMOBL"),
           {{"BLNOTE", QStringLiteral("gravel")}, {"ELEND", QStringLiteral("9")}});
    AddRow(LocID, QStringLiteral("DEMOBL"), {{"BLNOTE", QStringLiteral("clay")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Well_Editor);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());

    // The real question: the edited object has a design; No keeps it.
    Script.Answers = {mrNo};
    // The refusal still releases and rebuilds the editors, so the grid must be there again
    // afterwards with its single row.
    Click(e, 167);
    EXPECT_TRUE(Asked("The current object contains well-design data. These will be deleted. Proceed?"));
    ASSERT_NE(GridTable(e), nullptr);
    EXPECT_EQ(GridTable(e)->GetRecordCount(), 1);

    // Loads the source from the database as an object of its own and checks that the destination
    // handed over is the very object being edited. Returning true with a source set is what makes
    // the copy go ahead.
    TBAS_EDITOR::WellDesignSourceChooser = [&](QuarvoPtr<TYClass_QuarvoEditObject>& Source,
                                               TYClass_QuarvoEditObject& Destination, TYOM_Elementar*) {
        EXPECT_EQ(&Destination, e.QuarvoObject());
        Source = TYClass_QuarvoEditObject::Edit_Create(&Database());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Database(), *Source, PrjID, source);
        return true;
    };
    Click(e, 167);
    ASSERT_NE(GridTable(e), nullptr);
    ASSERT_EQ(GridTable(e)->GetRecordCount(), 2);
    QStringList notes = {Value(*GridTable(e), 0, "BLNOTE"), Value(*GridTable(e), 1, "BLNOTE")};
    // Sorted because the order in which the source's rows are loaded is not part of what is
    // tested.
    notes.sort();
    EXPECT_EQ(notes, QStringList({QStringLiteral("gravel"), QStringLiteral("sand")}));
    Click(e, 103);
    // Two stored rows mean that "clay" was replaced: had the copy been added to it, there would be
    // three.
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOBL")), 2);
    // The source keeps its own.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_DEMOBL"), QStringLiteral("PRJ_ID = :P AND LOCID = :L"),
                   {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), source}}),
              2);
}

// Drives the source dialog by calling its click handlers directly, without running it modally. One
// of the two new objects has a borehole row and the other none, so both outcomes of OK are covered
// by one list.
TEST_F(ObjectEditorWells, TheSourceDialogListsOtherObjectsAndRefusesOneWithoutWellData)
{
    const qint32 empty = NewLocation(QStringLiteral("Demo 2"));
    const qint32 full = NewLocation(QStringLiteral("Demo 3"));
    AddRow(full, QStringLiteral("DEMOBL"), {{"BLNOTE", QStringLiteral("sand")}});
    TBAS_EDITOR& e = *Open();
    // Collects the texts of the first column in list order, so a whole list can be compared at
    // once.
    auto captions = [](const TQuarvoListView& List) {
        QStringList texts;
        for (int i = 0; i < List.Count(); ++i)
            texts << List.Item(i)->text(0);
        return texts;
    };
    {
        TDlgGetAusbau dialog(nullptr, *e.QuarvoObject(), Node);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy well-design data from another object"));
        dialog.FormShow();
        ASSERT_GE(dialog.DBListView()->Count(), 1);
        EXPECT_EQ(dialog.PrjListView()->Count(), 0) << "nothing chosen before";
        dialog.DBListView()->setCurrentItem(dialog.DBListView()->Item(0));
        dialog.DBListViewClick();
        ASSERT_GE(dialog.PrjListView()->Count(), 1);
        dialog.PrjListView()->setCurrentItem(dialog.PrjListView()->Item(0));
        dialog.PrjListViewClick();
        const QStringList objects = captions(*dialog.LocListView());
        // Each entry is the name, four spaces and the object's ID in brackets. The exact list
        // already excludes the edited object; the check below names it outright.
        EXPECT_EQ(objects, QStringList({QStringLiteral("Demo 2    [%1]").arg(empty),
                                        QStringLiteral("Demo 3    [%1]").arg(full)}));
        EXPECT_FALSE(objects.join(QLatin1Char('|')).contains(QStringLiteral("Demo 1")));
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());

        // An object without a well design is refused; the dialog stays.
        dialog.LocListView()->setCurrentItem(dialog.LocListView()->Item(0));
        // After the refusal there must be neither a source nor an accepted result, so a caller
        // cannot take the empty object by mistake.
        dialog.ButtonOKClick();
        EXPECT_TRUE(Asked("The chosen object has no well-design data"));
        EXPECT_EQ(dialog.SourceObject, nullptr);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        dialog.LocListView()->setCurrentItem(dialog.LocListView()->Item(1));
        dialog.ButtonOKClick();
        ASSERT_NE(dialog.SourceObject, nullptr);
        EXPECT_EQ(dialog.SourceObject->ObjectID(), full);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The next dialog of this run starts at the database and project chosen last.
    TDlgGetAusbau again(nullptr, *e.QuarvoObject(), Node);
    // Nothing is clicked in this dialog: the two objects can only be listed if the database and
    // project were taken over from the first one.
    again.FormShow();
    EXPECT_EQ(again.LocListView()->Count(), 2);
}

// A design with a locked measuring point is refused before a source is looked for. The object is
// loaded directly from the database, since the editor plays no part in this check.
TEST_F(ObjectEditorWells, ADesignWithMeasuredPointsIsNeverReplaced)
{
    AddRow(LocID, QStringLiteral("DEMOPIPE"),
           {{"TOURID", QStringLiteral("1")}, {"ELCODE", QStringLiteral("FILT")}});
    QuarvoPtr<TYClass_QuarvoEditObject> own = TYClass_QuarvoEditObject::Edit_Create(&Database());
    TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Database(), *own, PrjID, LocID);
    TYClass_Table* pipes = own->TABLES_FindTableByType(6);
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->GetRecordCount(), 1);
    // Its measuring point has measurements.
    pipes->GetRecord(0)->RecordLockType = rlockt_HasMeasurements;
    QuarvoPtr<TYClass_QuarvoEditObject> source;
    EXPECT_FALSE(SelectWellDesignSource(source, *own, nullptr));
    EXPECT_TRUE(Asked("conatins measurement points with measurements and can therefore not be replaced."));
    // The question about deleting the design must not appear as well: the refusal comes first and
    // ends the selection.
    EXPECT_FALSE(Asked("These will be deleted"));
    EXPECT_EQ(source, nullptr);
}

// The well type with versions of AddWellVersionTables.
class ObjectEditorWellVersions : public ObjectEditor {
protected:
    void AdjustTypes() override { AddWellVersionTables(); }
    // The versions must be stored before Open, as the editor shows the object as it was loaded.
    // With versions the page starts at the general data, type 3.
    TBAS_EDITOR& OpenTwoVersions()
    {
        StoreTwoWellVersions();
        TBAS_EDITOR& e = *Open();
        e.Editor_SetExternal(Well_Editor);
        return e;
    }
    // The borehole of the version shown, as its grid shows it.
    QString BoreholeShown(TBAS_EDITOR& E)
    {
        // Reading the borehole means leaving the title mask: the page goes to the borehole and
        // back to the general data, so the mask is built anew. Each call thus also tests that the
        // page finds the current version again. Without a grid or without rows the result is an
        // empty string.
        Click(E, 161);
        const TYClass_Table* table =
            E.ObjectGrid() ? E.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable() : nullptr;
        QStringList notes;
        for (int i = 0; table && i < table->GetRecordCount(); ++i)
            notes << table->GetRecord(i)->GetValue(table->FindFieldIndex(QStringLiteral("BLNOTE")));
        Click(E, 160);
        return notes.join(QLatin1Char(','));
    }
};

// Each version has a title and a borehole note of its own, "First" with "clay" and "Second" with
// "sand", so a title shown with the other version's details would be noticed.
TEST_F(ObjectEditorWellVersions, NavigatingTheTitleDataShowsThatVersionsDetails)
{
    TBAS_EDITOR& e = OpenTwoVersions();
    ASSERT_TRUE(e.QuarvoObject()->WELL_HasVersions());
    EXPECT_EQ(e.WellDetailEditorType(), 3);
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.WellCurrentVersion(), 1);
    EXPECT_EQ(Text(e, "INTVNAME"), QStringLiteral("First"));
    EXPECT_EQ(BoreholeShown(e), QStringLiteral("clay"));

    // Next, last, previous and first, each by its button.
    const struct {
        qint32 Tag;
        qint32 Version;
        const char* Name;
        const char* Borehole;
    } moves[] = {{121, 2, "Second", "sand"},
                 {141, 1, "First", "clay"},
                 {142, 2, "Second", "sand"},
                 {120, 1, "First", "clay"}};
    // The steps go back and forth between the two versions, so each one is a real change that has
    // to load other details. A move that did nothing would leave the name of the step before.
    for (const auto& m : moves) {
        Click(e, m.Tag);
        EXPECT_EQ(e.WellCurrentVersion(), m.Version) << m.Tag;
        EXPECT_EQ(Text(e, "INTVNAME"), QString::fromLatin1(m.Name)) << m.Tag;
        EXPECT_EQ(BoreholeShown(e), QString::fromLatin1(m.Borehole)) << m.Tag;
        // Asked a second time on purpose: BoreholeShown left the mask and came back, and the title
        // must still be that of the version reached by the move.
        EXPECT_EQ(Text(e, "INTVNAME"), QString::fromLatin1(m.Name)) << "back on the title of " << m.Tag;
    }
}

// Takes the versions through insert, duplicate and delete within one edit, and looks at the
// database only after saving. On the way the numbers are 1 and 2, then 3 and 4, and 1 to 3 once
// the copy is deleted.
TEST_F(ObjectEditorWellVersions, NewDuplicatedAndDeletedVersionsBecomeTheShownVersionAndAreStored)
{
    TBAS_EDITOR& e = OpenTwoVersions();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // A typed title goes with its version into the version table.
    Type(e, "WELLNOTE", QStringLiteral("deep"));
    // Insert: a third version, empty, shown with an empty borehole.
    Click(e, 122);
    EXPECT_EQ(e.WellCurrentVersion(), 3);
    EXPECT_EQ(Text(e, "INTVNAME"), QString());
    EXPECT_EQ(BoreholeShown(e), QString());
    // Duplicate the second: a fourth version with the second's borehole.
    Click(e, 120);
    EXPECT_EQ(e.WellCurrentVersion(), 2);
    // The copy gets the next free number, 4, although it was made from version 2, and becomes the
    // version shown with the title and borehole of its source.
    Click(e, 123);
    EXPECT_EQ(e.WellCurrentVersion(), 4);
    EXPECT_EQ(Text(e, "INTVNAME"), QStringLiteral("Second"));
    EXPECT_EQ(BoreholeShown(e), QStringLiteral("sand"));
    // Delete the copy (answered Yes): the version before it is shown.
    Script.Answers = {mrYes};
    Click(e, 124);
    EXPECT_EQ(e.WellCurrentVersion(), 3);
    EXPECT_EQ(Text(e, "INTVNAME"), QString());
    // The first version is never deleted, and nothing is asked for it.
    Click(e, 141);
    // The number of questions shown so far is kept, so an unchanged count proves that the delete
    // on the first version ended without asking.
    const int asked = int(Script.Shown.size());
    Click(e, 124);
    EXPECT_EQ(int(Script.Shown.size()), asked);
    EXPECT_EQ(e.WellCurrentVersion(), 1);
    // "deep" was typed before the insert, so it is still there only if the titles were posted into
    // the version tables before the commands changed them.
    EXPECT_EQ(Text(e, "WELLNOTE"), QStringLiteral("deep"));

    Click(e, 103);
    // Each entry is one stored version as number, name and note. "3//" is the inserted version,
    // which has neither; there is no entry for 4.
    EXPECT_EQ(StoredValues(QStringLiteral("WVTITLE"), {"INTV", "INTVNAME", "WELLNOTE"}),
              (QStringList{"1/First/deep", "2/Second/", "3//"}));
    // The two rows are the "clay" and "sand" of the first two versions; version 3 never had a
    // borehole row.
    EXPECT_EQ(StoredRows(QStringLiteral("WVBL")), 2) << "the copy's borehole went with it";
}

// An exception on the way must not leave the toolbar in the state it had before the move. The
// button for the next version is a good witness: it is enabled on the first of two versions and
// has to be disabled on the last.
TEST_F(ObjectEditorWellVersions, ACommandThatRaisesStillRefreshesTheControlStates)
{
    TBAS_EDITOR& e = OpenTwoVersions();
    // The mask's next button is enabled on the first of two versions.
    ASSERT_TRUE(e.Action(121)->isEnabled());
    ASSERT_NE(e.MaskEditor(), nullptr);
    // The move to the last version ends in an error of a record handler.
    e.MaskEditor()->OnFocusedRecordChanged = [](QObject*, TYClass_Table*, int, TYClass_Record*) {
        throw EQuarvoError::CreateStr(QStringLiteral("handler failed"));
    };
    // The exception has to reach the caller. The two checks after it show that the mask had
    // already moved to index 1 and that the states were still brought up to date.
    EXPECT_THROW(e.Action_Navigate(engd_GotoNext), EQuarvoError);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    EXPECT_FALSE(e.Action(121)->isEnabled()) << "control states refreshed";
}

// Shows two casings on the first piezometer tab, one plain pipe and one measuring point, and saves
// the picture. It checks little itself and is skipped unless a screenshot folder is set.
TEST_F(ObjectEditorWells, Screenshot)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    AddRow(LocID, QStringLiteral("DEMOPIPE"),
           {{"TOURID", QStringLiteral("1")},
            {"ELCODE", QStringLiteral("ROHR")},
            {"ELEND", QStringLiteral("3")}});
    AddRow(LocID, QStringLiteral("DEMOPIPE"),
           {{"TOURID", QStringLiteral("1")},
            {"ELCODE", QStringLiteral("FILT")},
            {"ELEND", QStringLiteral("5")}});
    TBAS_EDITOR& e = *Open();
    // A fixed size keeps the picture's dimensions from depending on the window's default size.
    e.resize(900, 500);
    e.Editor_SetExternal(Well_Editor);
    Click(e, 164);
    ASSERT_NE(e.PiezometerTabSet(), nullptr);
    WidgetTest::SaveScreenshot(&e, QStringLiteral("object-editor-wells"));
}

}  // namespace
