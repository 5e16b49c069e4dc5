// What the object editor's tests share: the location commands' installation
// (the SQLite database "Geo" with the project "AB0001" and the type "DEMO")
// with a layer table, a sample table and a groundwater table added to the
// type, input masks for the general data and the layers registered in the
// program's input-mask registration, the editor window opened on a real
// object node of the tree, and a second tree over the same database (another
// user's database object).
#pragma once

#include "commands/projects/LocationCommandsTestSupport.h"

#include "data/database/TYClass_DatabaseSettings.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/Quarvo_ObjectEditor.h"
#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/main/MainTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace ObjectEditorTest {

// Fixture for tests that drive a real editor window from outside and then compare three places:
// the mask's controls, the messages shown and the stored rows. SetUp() leaves one stored location
// in LocID, and the node, reading and counting helpers work on whatever LocID names at that
// moment, so assigning another location redirects them together. Open() then gives the window for
// it, while OpenOn() serves further windows on a node of the caller's choice.
class ObjectEditor : public ProjectTest::LocationCommands {
protected:
    // The order matters: static state is reset first, then tables, formulas and masks are added,
    // AdjustTypes() gets its turn, and only then is the location stored, so that it is created
    // with the finished types.
    void SetUp() override
    {
        LocationCommands::SetUp();
        // A static setting, as are the remembered tables and the page below; a value left behind
        // by an earlier test in the same process would otherwise decide what this editor opens
        // with.
        TYClass_Mask::SetDisplayEnlarged(false);
        Masks = CreateInputMaskRegistration();
        TYClass_InputMaskRegistration::LastUsedLayerTable.clear();
        TYClass_InputMaskRegistration::LastUsedSampleTable.clear();
        TYClass_InputMaskRegistration::LastUsed1ToManyTable.clear();
        TYClass_InputMaskRegistration::LastGeneralDataPage = 0;
        TYClass_TableStructure* layers =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOLAY"), 2, {QStringLiteral("SOIL")},
                     {QStringLiteral("DEPTH"), QStringLiteral("AVAL"), QStringLiteral("BVAL")});
        // A layer's BVAL is twice its AVAL, calculated when AVAL changes.
        auto* layerFormula = layers->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        // An AVAL of 5 therefore has to give a BVAL of 10 in the same layer.
        layerFormula->SetFormula(QStringLiteral("$AVAL$ * 2"));
        layerFormula->SetDestination(QStringLiteral("BVAL"));
        layerFormula->SetActive(true);
        layerFormula->SetOverwrite(true);
        // The samples' first fields are those of the sample register.
        TYClass_TableStructure* samples =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSMP"), 9, {QStringLiteral("INVID")},
                     {QStringLiteral("INVZBEG"), QStringLiteral("INVZEND")});
        samples->FieldDefs()->AddField(QStringLiteral("INVNAME"), QStringLiteral("C"), 8, 0, 0, 0,
                                       QStringLiteral("Name"));
        AddTable(QStringLiteral("DEMO"), QStringLiteral("GWDEMO"), 16, {QStringLiteral("GWDATE")},
                 {QStringLiteral("GWTIEFE")});
        AddTable(QStringLiteral("DEMO"), QStringLiteral("ORTKERN"), 2, {QStringLiteral("SOIL")},
                 {QStringLiteral("DEPTH")});
        // BVAL is twice AVAL, calculated when AVAL changes.
        TYClass_TableStructure* general = Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"));
        // The general data get fields with the same names as the layers' fields. Control() and
        // Text() look fields up by name only, so which of the two is meant depends on the mask the
        // window has at that moment.
        for (const char* field : {"AVAL", "BVAL"})
            general->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 10, 0, 0, 0,
                                           QString::fromLatin1(field));
        auto* formula = general->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        formula->SetFormula(QStringLiteral("$AVAL$ * 2"));
        formula->SetDestination(QStringLiteral("BVAL"));
        formula->SetActive(true);
        formula->SetOverwrite(true);
        // The customer type whose end depth follows its deepest layer.
        AddType(QStringLiteral("PORVIK"), QStringLiteral("Customer borehole"), true);
        AddTable(QStringLiteral("PORVIK"), QStringLiteral("PORSCHGE"), 2, {QStringLiteral("SOIL")},
                 {QStringLiteral("DEPTH")});
        RegisterGeneralMask();
        RegisterLayerMask(QStringLiteral("DEMOLAY"));
        {
            // The mask object is needed only until Register() has written it to its file and
            // entered its descriptor, so it may end with this block.
            QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Customer"));
            auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
            page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("General"));
            // ZCOORDE gets a control here, but the end depth has no control of its own on this
            // mask; a test of it has to look at the stored value.
            AddEdit(page, "LONGNAME", VNoV, 10);
            AddEdit(page, "ZCOORDE", VNoV, 40);
            Register(*mask, QStringLiteral("PORGEN"), QStringLiteral("PORVIK"), ymaskt_GeneralData);
        }
        // Paired with UnregisterQuarvoObjectEditor() in TearDown().
        RegisterQuarvoObjectEditor();
        // Runs with the masks registered and no location stored yet, so an override may still add
        // tables to types and call Register().
        AdjustTypes();
        LocID = NewLocation(QStringLiteral("Demo 1"));
        // Message texts by resource number. Asked(), AskedCount() and ErrorCount() search for
        // parts of texts like these, so a changed wording here can make a test's search find
        // nothing. The placeholders are filled before a text is shown, so a search part should not
        // contain them.
        for (auto [id, text] :
             {std::pair{2576, "The current Quarvo object is not an object or measurement point."},
              std::pair{2120, "The object data of '%s' have been changed. Do you want to save changes ?"},
              std::pair{21570, "Changes to object data are saved automatically when an edit ends."},
              std::pair{2119, "Your changes to the object data have not been saved correctly."},
              std::pair{2016, "Save object"}, std::pair{2137, "Do you really want to quit?"},
              std::pair{6156, "Values in the database %s have been changed in the meantime."},
              std::pair{2017, "The object could not be saved."},
              std::pair{2014, "The object could not be opened."},
              std::pair{8894, "The length of the data field exceeds the maximum length of %d characters."}})
            texts.Set(quint16(id), QString::fromUtf8(text));
    }
    // Windows go first because they work on nodes and databases, then the second tree, whose nodes
    // point to the second database, and then that database. The inherited installation is taken
    // down last, after everything opened on top of it.
    void TearDown() override
    {
        Editor.reset();
        Other.reset();
        OtherRoot.reset();
        // Null unless the test called OtherNode().
        if (OtherDatabase) OtherDatabase->QuarvoClose();
        OtherDatabase.reset();
        UnregisterQuarvoObjectEditor();
        FreeInputMaskRegistration();
        // The remembered masks and tables are static and would outlive the registration freed
        // above, naming masks the next test may not have.
        TYClass_InputMaskRegistration::LastUsedMasks = {};
        TYClass_InputMaskRegistration::LastUsedLayerTable.clear();
        TYClass_InputMaskRegistration::LastUsedSampleTable.clear();
        TYClass_InputMaskRegistration::LastUsed1ToManyTable.clear();
        LocationCommands::TearDown();
    }

    // A fixture's own changes of the types, before the first location.
    virtual void AdjustTypes() {}

    // Adds a label and an edit control as one row. With Top 40 the label covers x 10 to 100 and
    // the edit starts at 110, both 20 high, so rows placed 30 apart keep a gap of 10. The label
    // shows the bare field name. The returned item belongs to the page's collection, and a caller
    // may go on to change it before the mask is registered.
    static TYClass_MaskItem_Edit* AddEdit(TYClass_MaskPage* Page, const char* Field, TVAL_VType Type, int Top)
    {
        auto* label = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        label->LabelLocalizeStrings()->SetString(ystr_english, QString::fromLatin1(Field));
        Place(*label, QRect(10, Top, 90, 20));
        auto* edit = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QString::fromLatin1(Field));
        edit->SetValidationType(Type);
        // Only the real-number type gets digit limits: 8 places before the decimal point and 2
        // after it, as in 12345678.25.
        if (Type == VRealV) {
            edit->EditValidFloat()->SetMaxPreDecimals(8);
            edit->EditValidFloat()->SetMaxDecimals(2);
        }
        Place(*edit, QRect(110, Top, 160, 20));
        return edit;
    }
    static void Place(TYClass_MaskItem_Basic& Item, const QRect& R)
    {
        // Positions are 16-bit values, hence the casts; coordinates in the hundreds, as used here,
        // fit without loss.
        TYClass_MaskItem_Position* p = Item.Position();
        p->SetLeft(qint16(R.left()));
        p->SetTop(qint16(R.top()));
        p->SetWidth(qint16(R.width()));
        p->SetHeight(qint16(R.height()));
    }
    // Makes a mask known in three steps that share one descriptor: the file below SYSLIB, for
    // example DEMOGEN.YSM, the registration item, and the entry in the owner's mask list. The
    // owner is an object type for general data ("DEMO") but a table for layers ("DEMOLAY"). Masks
    // must be set, so this cannot run before SetUp() has created the registration.
    void Register(TYClass_Mask& Mask, const QString& Descriptor, const QString& Owner, TQuarvoMaskType Type)
    {
        // Set before saving, so that the mask in the file carries the same descriptor as its file
        // name and its registration item.
        Mask.SetDescriptor(Descriptor);
        Mask.SaveQuarvoClassToFile(
            Installation.Q(QStringLiteral("SYSLIB/") + Descriptor + QStringLiteral(".YSM")));
        auto* item = Masks->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(Descriptor);
        item->SetMaskType(Type);
        item->SetIsPrimaryMask(true);
        item->DisplayName_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Mask ") + Descriptor);
        Masks->AddToMaskLists(Owner, Descriptor);
    }
    // The caller owns the mask and has to add at least a page. The height of 260 holds the longest
    // mask built here, whose last row starts at 190 and ends at 210.
    static QuarvoPtr<TYClass_Mask> NewMask(const QString& Caption)
    {
        QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetWidth(400);
        mask->SetHeight(260);
        mask->CaptionLocalizeStrings()->SetString(ystr_english, Caption);
        return mask;
    }
    // Only the two coordinates are checked as real numbers; the other fields, AVAL and BVAL among
    // them, take text without a validation type.
    void RegisterGeneralMask()
    {
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("General data"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("General"));
        AddEdit(page, "LONGNAME", VNoV, 10);
        AddEdit(page, "XCOORD", VRealV, 40);
        AddEdit(page, "YCOORD", VRealV, 70);
        AddEdit(page, "ZCOORDE", VNoV, 100);
        AddEdit(page, "NOTE", VNoV, 130);
        AddEdit(page, "AVAL", VNoV, 160);
        AddEdit(page, "BVAL", VNoV, 190);
        Register(*mask, QStringLiteral("DEMOGEN"), QStringLiteral("DEMO"), ymaskt_GeneralData);
    }
    // The mask's descriptor is the table's name with an M, so DEMOLAY gets DEMOLAYM, while the
    // table itself is the owner under which the mask is listed. The table needs the four fields
    // DEPTH, SOIL, AVAL and BVAL for the controls to have something to show.
    void RegisterLayerMask(const QString& Table)
    {
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Layers"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Layer"));
        AddEdit(page, "DEPTH", VRealV, 10);
        AddEdit(page, "SOIL", VNoV, 40);
        AddEdit(page, "AVAL", VNoV, 70);
        AddEdit(page, "BVAL", VNoV, 100);
        Register(*mask, Table + QStringLiteral("M"), Table, ymaskt_LayerData);
    }
    // The configuration's database section ("AutoSave", "CheckLastLayerDepth").
    void ConfigureDatabase(bool AutoSave, bool CheckLastLayerDepth = false)
    {
        const QString file = Installation.Q(QStringLiteral("editor.ini"));
        {
            // The inner block ends the writing object before the same file is opened again for
            // reading below.
            TExtIniFile ini(file);
            ini.WriteString(QStringLiteral("Database"), QStringLiteral("AutoSave"),
                            AutoSave ? QStringLiteral("1") : QStringLiteral("0"));
            ini.WriteString(QStringLiteral("Database"), QStringLiteral("CheckLastLayerDepth"),
                            CheckLastLayerDepth ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // A failed ASSERT leaves only this method; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(QuarvoConfig());
        QuarvoConfig()->ConfigDatabase()->ReadFromQuarvoIni(TExtIniFile(file));
    }

    // The object node of the location below "All objects" of the tree.
    TYOMDB_Object* ObjectNode(TYOMDB_Project& InProject, qint32 ID)
    {
        TYOMDB_ObjectQuery* all = AllObjects(InProject);
        if (!all) return nullptr;
        // Expanded before the search, because the loop sees only the children the node already
        // holds.
        all->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < all->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(i)); node && node->LOC_ID() == ID)
                return node;
        return nullptr;
    }
    // A window as the method framework makes it, shown and given the node.
    std::unique_ptr<TBAS_EDITOR> OpenOn(TYOM_Elementar* Node)
    {
        auto editor = std::make_unique<TBAS_EDITOR>();
        // The window kind is set ahead of Initialize(), and the node is handed over only once the
        // window is initialized and visible.
        editor->MIdent = CWT_BASEditor;
        editor->Initialize();
        editor->resize(900, 600);
        editor->show();
        editor->SetYOMClass(Node);
        if (editor->PrepareNode()) editor->ShowNodeData();
        return editor;
    }
    // Calling it again builds the new window while the former one still exists, and the assignment
    // then destroys the former. The pointer returned is good until that happens or until
    // TearDown(). It looks the node up by the current LocID, so a test that stores another
    // location has to do so before this call.
    TBAS_EDITOR* Open()
    {
        Node = ObjectNode(*Project, LocID);
        EXPECT_NE(Node, nullptr);
        Editor = OpenOn(Node);
        return Editor.get();
    }
    // The second user's node of the location: its own database object over
    // the same database, opened as a start of the program opens it.
    TYOM_Elementar* OtherNode()
    {
        OtherDatabase = TY_Quarvo::CreateRoot<TYClass_Database>();
        OtherDatabase->SetDatabaseName(QStringLiteral("Geo"));
        OtherDatabase->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
        // Taken from the first database, so both objects reach the same stored data while each
        // keeps its own state in memory, as two running programs would.
        OtherDatabase->Settings()->SetConnectionString(Database().Settings()->ConnectionString());
        EXPECT_TRUE(OtherDatabase->QuarvoOpen());
        OtherRoot = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
        OtherRoot->Kind = yomk_Database;
        // A plain pointer; OtherDatabase has to outlive the tree that refers to it.
        OtherRoot->Database = OtherDatabase.get();
        auto* node = OtherRoot->AddClassToCollection<MainTest::TTestNode>();
        node->Kind = yomk_Object;
        node->PrjID = PrjID;
        node->LocID = LocID;
        node->Caption = QStringLiteral("Demo 1");
        return node;
    }
    // Well designs with versions on the type "WELL": the title data of each
    // version (26, "WVTITLE") with its borehole (27, "WVBL"), edited in the
    // working tables (3 "WVWELL", 4 "WVWBL") one version at a time, and a
    // mask of the titles.
    void AddWellVersionTables()
    {
        // Adds numeric fields of width 10 to a table that AddTable() has just made with its text
        // fields.
        auto numbers = [](TYClass_TableStructure* S, std::initializer_list<const char*> Fields) {
            for (const char* f : Fields)
                S->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("N"), 10, 0, 0, 0,
                                         QString::fromLatin1(f));
        };
        numbers(AddTable(QStringLiteral("WELL"), QStringLiteral("WVTITLE"), 26,
                         {QStringLiteral("INTVNAME"), QStringLiteral("WELLNOTE")}),
                {"INTV", "INTCNT"});
        numbers(AddTable(QStringLiteral("WELL"), QStringLiteral("WVBL"), 27, {QStringLiteral("BLNOTE")}),
                {"INTV", "ELEND"});
        // The working tables have no INTV: they hold a single version at a time, so there is no
        // version number to tell rows apart by.
        numbers(AddTable(QStringLiteral("WELL"), QStringLiteral("WVWELL"), 3,
                         {QStringLiteral("INTVNAME"), QStringLiteral("WELLNOTE")}),
                {"INTCNT"});
        numbers(AddTable(QStringLiteral("WELL"), QStringLiteral("WVWBL"), 4, {QStringLiteral("BLNOTE")}),
                {"ELEND"});
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Well versions"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Version"));
        AddEdit(page, "INTVNAME", VNoV, 10);
        AddEdit(page, "WELLNOTE", VNoV, 40);
        // Registered for the version table WVTITLE, not for the working table WVWELL.
        Register(*mask, QStringLiteral("WVTITLEM"), QStringLiteral("WVTITLE"), ymaskt_GeneralDataWellDesign);
    }
    // A well (LocID) of two versions, "First" over clay and "Second" over sand.
    void StoreTwoWellVersions()
    {
        LocID = NewLocation(QStringLiteral("Well 1"), QStringLiteral("WELL"));
        // Version tables are stored whole, when marked changed.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(LocID);
        TYClass_Table* titles = object->TABLES_TableNeeded(QStringLiteral("WVTITLE"));
        TYClass_Table* holes = object->TABLES_TableNeeded(QStringLiteral("WVBL"));
        ASSERT_TRUE(titles && holes);
        // Appends one record and sets the named fields, leaving the others as the new record has
        // them.
        auto row = [](TYClass_Table& T, std::initializer_list<std::pair<const char*, QString>> Values) {
            TYClass_Record* r = T.AppendObjectRecord(false);
            for (const auto& [field, value] : Values)
                r->SetValue(T.FindFieldIndex(QLatin1String(field)), value);
            T.TableData()->WasUpdateC = true;
        };
        const char* names[] = {"First", "Second"};
        const char* soils[] = {"clay", "sand"};
        for (int v = 1; v <= 2; ++v) {
            // INTV counts from 1 and INTCNT from 0: "Second" gets INTV 2 and INTCNT 1. The
            // borehole row below is tied to its title by the same INTV.
            row(*titles, {{"INTV", QString::number(v)},
                          {"INTCNT", QString::number(v - 1)},
                          {"INTVNAME", QString::fromLatin1(names[v - 1])}});
            row(*holes, {{"INTV", QString::number(v)}, {"BLNOTE", QString::fromLatin1(soils[v - 1])}});
        }
        Save(*object);
        ASSERT_EQ(StoredRows(QStringLiteral("WVTITLE")), 2);
    }
    // The stored rows of the location's table through a database object of
    // its own: the fields of each row joined by "/", the rows sorted.
    QStringList StoredValues(const QString& Table, std::initializer_list<const char*> Fields)
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Reader"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Reader"));
        db->Settings()->SetConnectionString(Database().Settings()->ConnectionString());
        EXPECT_TRUE(db->QuarvoOpen());
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(db.get());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(*db, *object, PrjID, LocID);
        QStringList rows;
        if (const TYClass_Table* table = object->TABLES_FindTable(Table))
            for (int i = 0; i < table->GetRecordCount(); ++i) {
                QStringList values;
                for (const char* field : Fields)
                    values << table->GetRecord(i)->GetValue(table->FindFieldIndex(QLatin1String(field)));
                rows << values.join(QLatin1Char('/'));
            }
        db->QuarvoClose();
        // Sorted as text, which makes the result independent of the stored order but puts a row
        // starting with 10 before one starting with 2.
        rows.sort();
        return rows;
    }
    // The first item of that exact name in page order decides, even if a later page has the field
    // too. Null means no mask, no such field, or an item whose control has not been made.
    QWidget* Control(TBAS_EDITOR& E, const char* Field)
    {
        TQuarvoMaskEditor* mask = E.MaskEditor();
        if (!mask) return nullptr;
        for (int page = 0; page < mask->MaskPageCount(); ++page)
            for (TYClass_MaskItem_Edit* item : mask->PageEditItems(page))
                if (item->FieldName() == QLatin1String(Field))
                    return qobject_cast<QWidget*>(item->EditComponent);
        return nullptr;
    }
    // Types the text into the field's control as a user does, replacing what is there.
    void Type(TBAS_EDITOR& E, const char* Field, const QString& Text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(E, Field));
        ASSERT_NE(edit, nullptr) << Field;
        // The user works in this window.
        E.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&E));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    }
    // The stored general-data value through a database object of its own.
    QString Stored(const char* Field)
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Reader"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Reader"));
        db->Settings()->SetConnectionString(Database().Settings()->ConnectionString());
        EXPECT_TRUE(db->QuarvoOpen());
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(db.get());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(*db, *object, PrjID, LocID);
        const QString value = object->GENDATA_GetFieldContent(QString::fromLatin1(Field));
        db->QuarvoClose();
        return value;
    }
    // Takes the name without its prefix: WVTITLE counts rows in LOC_WVTITLE. Only rows of the
    // current project and of LocID are counted.
    int StoredRows(const QString& Table)
    {
        return Rows(*Geo, QStringLiteral("LOC_") + Table, QStringLiteral("PRJ_ID = :P AND LOCID = :L"),
                    {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), LocID}});
    }
    // Counts deliveries whatever their parameter was.
    int Code4(MainTest::CodeRecorder& Codes)
    {
        int n = 0;
        for (const auto& [code, param] : Codes.Delivered())
            if (code == 4) ++n;
        return n;
    }

    bool Asked(const char* Part) const { return AskedCount(Part) > 0; }
    // A case-sensitive search for a part of each shown text. The part has to be specific: "have
    // been changed" fits both the question about saving and the notice about values changed in the
    // database.
    int AskedCount(const char* Part) const
    {
        int n = 0;
        for (const QString& line : Script.Shown)
            if (line.contains(QString::fromUtf8(Part))) ++n;
        return n;
    }
    // Counts in the inherited list of errors, which is separate from the dialogs that AskedCount()
    // searches.
    int ErrorCount(const char* Part) const
    {
        int n = 0;
        for (const QString& line : Errors)
            if (line.contains(QString::fromUtf8(Part))) ++n;
        return n;
    }
    // A missing action fails the test here and ends only this helper, so the caller continues
    // without the click.
    static void Click(TBAS_EDITOR& E, qint32 Tag)
    {
        QAction* a = E.Action(Tag);
        ASSERT_NE(a, nullptr) << Tag;
        a->trigger();
    }
    QString Text(TBAS_EDITOR& E, const char* Field, ObjectEditor&) { return Text(E, Field); }
    // A control that is missing or not a line edit gives a marker text instead of an empty string,
    // so a comparison with an empty field cannot pass by accident.
    QString Text(TBAS_EDITOR& E, const char* Field)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(E, Field));
        return edit ? edit->text() : QStringLiteral("<none>");
    }

    // Not owned here; it comes from CreateInputMaskRegistration() and is dangling once TearDown()
    // has called FreeInputMaskRegistration().
    TYClass_InputMaskRegistration* Masks = nullptr;
    qint32 LocID = 0;
    // Set by Open() and owned by the project's tree.
    TYOMDB_Object* Node = nullptr;
    // Members are destroyed in reverse order, which would end the second database before these
    // windows; TearDown() therefore resets them explicitly.
    std::unique_ptr<TBAS_EDITOR> Editor;
    std::unique_ptr<TBAS_EDITOR> Other;
    QuarvoPtr<TYClass_Database> OtherDatabase;
    QuarvoPtr<MainTest::TTestNode> OtherRoot;
    // Its Shown list keeps the dialog texts that Asked() and AskedCount() look through.
    ProjectTest::ScriptedDialogs Script;
};

}  // namespace ObjectEditorTest
