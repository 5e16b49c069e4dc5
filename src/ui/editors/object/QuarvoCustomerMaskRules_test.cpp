// The mask buttons, radio items and customer rules on small types of their
// own: the layer description of button 1, the media buttons with a recorded
// opener and chooser over files in a temporary folder, the coded field of a
// customer layer table, the layer table chosen by a general-data page, and
// the Gauss-Krueger rule of the geological customer types.
#include "ui/editors/object/QuarvoCustomerMaskRules.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "ui/editors/MaskEditorTestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace MaskEditorTest;

namespace {

// Fixture for the mask tests. A test lays its items on a page of Masks, fills Object's fields or
// rows, opens the editor with OpenWithRules and clicks; Opened, StartFolders, Dialogs.Shown and
// the stored fields then tell what the rules did. The hooks and the LastUsed values of
// TYClass_InputMaskRegistration outlive a test, so TearDown has to reset them.
class CustomerMaskRules : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        // Must come first, because the lines below already extend Defs and its structures LOC and
        // LAY.
        MaskEditorFixture::SetUp();
        TYClass_TableStructure* general = Defs->FindDefinitionsCoreStructure(QStringLiteral("LOC"));
        for (const char* field : {"MEDIAROOT", "MEDIA", "MEDIA01", "MEDIA02"})
            general->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("C"), 200, 0);
        Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"))
            ->GetFieldDefs()
            ->AddField(QStringLiteral("DESCRIPT"), QStringLiteral("C"), 200, 0);
        // A customer layer table: its field 7 holds the code of radio item 2.
        Core("VEKTSD", 2,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"DEPTH", "N", 10},
              {"SOIL"},
              {"F4"},
              {"F5"},
              {"F6"},
              {"VCODE"}});
        // VEKT pairs the general data LOC with the layer table VEKTSD. Counted from zero, PRJ_ID
        // is field 0, SOIL field 3 and VCODE field 7; F4 to F6 only fill the places between, so
        // removing one would shift VCODE.
        Type("VEKT", {"LOC", "VEKTSD"});
        // A geological customer type's general data.
        TYClass_TableStructure* geo =
            Core("MELTOGEO", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}}, "BOH", true);
        for (const char* field : {"XCOORD", "YCOORD"})
            geo->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 2);
        Type("GEO", {"MELTOGEO"});
        // The default object; tests on the types VEKT and GEO replace it before they open an
        // editor.
        Object = Edit("BOH");
        // The first test looks for a part of this text in the dialog it expects, so the two have
        // to change together.
        texts.Set(3503, QStringLiteral("Do you want to recreate the current layer desciption?"));
        texts.Set(20998, QStringLiteral("The media file %s cannot be opened."));
        // A copy rather than a reference, so that the hooks installed below cannot change what
        // TearDown puts back.
        Hooks = CustomerMaskHooks();
        TCustomerMaskHooks recorded;
        // Answering true counts as shown, so a message in Dialogs.Shown can only come from a file
        // the rules refused.
        recorded.OpenUrl = [this](const QUrl& U) {
            Opened << U.toLocalFile();
            return true;
        };
        // Chosen is read at the moment of the click, so a test may set or clear it after the
        // set-up; empty stands for a chooser closed without a choice.
        recorded.ChooseMediaFile = [this](QWidget*, const QString& Folder) {
            StartFolders << Folder;
            return Chosen;
        };
        SetCustomerMaskHooks(recorded);
    }
    void TearDown() override
    {
        // The recorded hooks capture this fixture and must be gone before it is destroyed.
        SetCustomerMaskHooks(Hooks);
        TYClass_InputMaskRegistration::LastUsedMasks = {};
        TYClass_InputMaskRegistration::LastUsedLayerTable.clear();
        MaskEditorFixture::TearDown();
    }
    // Opens the editor, gives it the customer rules and shows the data again, so that the states
    // of buttons and radio items come from these rules. Page items and general data are set before
    // the call. Editor keeps ownership of the result, and each call may replace the controls, so
    // look them up again afterwards.
    TQuarvoMaskEditor* OpenWithRules(TTITEdType Kind, const char* Table, bool AllowEdit = true)
    {
        OpenEditor(Kind, AllowEdit, Table);
        Editor->SetRules(std::make_unique<TQuarvoCustomerMaskRules>());
        Editor->ShowData(false);
        return Editor.get();
    }
    // Finds an item by its object name: "B" and the number for a button, "R" and the ID for a
    // radio item, so button 12 is "B12". Null when there is no such item.
    QAbstractButton* Button(const char* Name) const
    {
        return Editor->findChild<QAbstractButton*>(QString::fromLatin1(Name));
    }
    // Enters text the way a user does, through focus and key events, so that the editor's commit
    // on leaving the control takes part. A failed assertion here leaves only this helper; the
    // calling test goes on.
    void TypeInto(const char* Field, const QString& Text)
    {
        auto* edit = qobject_cast<QLineEdit*>(ControlOf(Field));
        ASSERT_NE(edit, nullptr) << Field;
        edit->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, Text);
        // Leaving the control commits it.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // A media page: the root, the field MEDIA02, buttons 2 and 12.
    void MediaPage(bool WithMediaField)
    {
        // Buttons 2 and 12 both serve MEDIA02: 2 chooses the file, 12 shows it.
        TYClass_MaskPage* page = Masks.Page(QStringLiteral("Media"));
        TMaskBuilder::Edit(page, "MEDIAROOT", VNoV, ItemRect(10, 10, 200, 20));
        TMaskBuilder::Edit(page, "MEDIA02", VNoV, ItemRect(10, 40, 200, 20));
        // Only the presence of this field on the page matters here; the tests never give it a
        // value.
        if (WithMediaField) TMaskBuilder::Edit(page, "MEDIA", VNoV, ItemRect(10, 70, 200, 20));
        TMaskBuilder::Button(page, 2, QStringLiteral("Choose"), ItemRect(220, 40, 60, 20));
        TMaskBuilder::Button(page, 12, QStringLiteral("Show"), ItemRect(290, 40, 60, 20));
    }
    // Writes a small file below Folder and returns its path. Name may contain folders, which are
    // made first because opening a file does not create them.
    QString WriteFile(const QString& Name, bool Executable = false)
    {
        const QString path = QDir(Folder.path()).filePath(Name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        // Adds the execute bit to the permissions already there, so the file stays readable.
        if (Executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    TestResourceTable texts;
    TCustomerMaskHooks Hooks;
    QStringList Opened;
    QStringList StartFolders;
    // The path the recorded chooser returns.
    QString Chosen;
    // Removed with its files when the fixture ends, and every test has its own.
    QTemporaryDir Folder;
};

TEST_F(CustomerMaskRules, ButtonOneAsksBeforeItReplacesALayerDescription)
{
    auto* var = Object->ObjectType()->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetName(QStringLiteral("LAY_MainLayerDescription"));
    var->SetVarType(14);
    // The part between the dollar signs names a field of the current layer: with SOIL "sand" the
    // result is "sand layer".
    var->SetObjectTypeVarValue(QStringLiteral("$SOIL$ layer"));
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Layer"));
    TMaskBuilder::Edit(page, "SOIL", VNoV, ItemRect(10, 10, 100, 20));
    TMaskBuilder::Edit(page, "DESCRIPT", VNoV, ItemRect(10, 40, 200, 20));
    TMaskBuilder::Button(page, 1, QStringLiteral("Describe"), ItemRect(220, 40, 60, 20));
    // The first layer already has a description and the second has none, which gives the click
    // with a question and the one without.
    Row(*Layers(),
        {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}, {"DEPTH", "1"}, {"SOIL", "sand"}, {"DESCRIPT", "kept"}});
    Row(*Layers(), {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}, {"DEPTH", "2"}, {"SOIL", "gravel"}});
    OpenWithRules(MSKEdLayers, "LAY");
    ASSERT_NE(Button("B1"), nullptr);
    ASSERT_TRUE(Button("B1")->isEnabled());

    // Answering no must ask once and leave "kept" in place.
    Dialogs.Answer = mrNo;
    Button("B1")->click();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains(QStringLiteral("recreate the current layer")));
    EXPECT_EQ(Value("DESCRIPT"), QStringLiteral("kept"));

    Dialogs.Answer = mrYes;
    Button("B1")->click();
    EXPECT_EQ(Value("DESCRIPT"), QStringLiteral("sand layer"));

    // An empty description is written without a question.
    Editor->SetCurrentRecordIndex(1);
    // Moves the controls on to the second layer; record indexes count from zero.
    Editor->ShowData(false);
    Dialogs.Shown.clear();
    Button("B1")->click();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Value("DESCRIPT"), QStringLiteral("gravel layer"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("DESCRIPT"))->text(), QStringLiteral("gravel layer"));
}

TEST_F(CustomerMaskRules, TheViewerButtonOpensOnlyAnExistingDocumentBelowTheRoot)
{
    ASSERT_TRUE(Folder.isValid());
    // The blank in the name also checks that the path survives the way through a URL and back.
    const QString document = WriteFile(QStringLiteral("site/photo 1.pdf"));
    WriteFile(QStringLiteral("site/run.sh"), true);
    MediaPage(true);
    Object->GENDATA_SetFieldContent(QStringLiteral("MEDIAROOT"), Folder.path(), false, true);
    const struct {
        const char* Value;
        bool Opens;
    } cases[] = {
        {"site\\photo 1.pdf", true},  // a stored relative name, "\" as written elsewhere
        {"site/photo 1.pdf", true},
        {"site/missing.pdf", false},
        {"site/run.sh", false},  // a program is not started
        {"site", false},         // a folder is no document
    };
    for (const auto& c : cases) {
        Object->GENDATA_SetFieldContent(QStringLiteral("MEDIA02"), QString::fromUtf8(c.Value), false, true);
        OpenWithRules(MSKEdGeneralData, "LOC", false);
        // The viewer works outside edit mode on a page with the field MEDIA.
        ASSERT_TRUE(Button("B12")->isEnabled()) << c.Value;
        // Choosing would change the field, so button 2 stays off without edit mode.
        EXPECT_FALSE(Button("B2")->isEnabled());
        Opened.clear();
        Dialogs.Shown.clear();
        Button("B12")->click();
        EXPECT_EQ(Opened, c.Opens ? QStringList{document} : QStringList{}) << c.Value;
        // A refused file gives exactly one message, an opened one none.
        EXPECT_EQ(Dialogs.Shown.size(), c.Opens ? 0 : 1) << c.Value;
    }
}

TEST_F(CustomerMaskRules, WithoutTheFieldMEDIATheViewerButtonWaitsForEditMode)
{
    MediaPage(false);
    OpenWithRules(MSKEdGeneralData, "LOC", false);
    EXPECT_FALSE(Button("B12")->isEnabled());
}

TEST_F(CustomerMaskRules, AChosenFileBelowTheRootIsStoredRelativeToIt)
{
    ASSERT_TRUE(Folder.isValid());
    Chosen = WriteFile(QStringLiteral("site/plan.pdf"));
    MediaPage(true);
    const struct {
        QString Root;
        QString Stored;
    } cases[] = {
        {Folder.path(), QStringLiteral("site/plan.pdf")},
        {Folder.path() + QStringLiteral("\\"), QStringLiteral("site/plan.pdf")},
        {Folder.path() + QStringLiteral("/site/../"), QStringLiteral("site/plan.pdf")},
        // Another letter case is another folder here: the full path stays.
        {Folder.path().toUpper(), Chosen},
        {QString(), Chosen},
    };
    for (const auto& c : cases) {
        Object->GENDATA_SetFieldContent(QStringLiteral("MEDIAROOT"), c.Root, false, true);
        // Emptied in every pass, so that the value checked below can only come from this click.
        Object->GENDATA_SetFieldContent(QStringLiteral("MEDIA02"), QString(), false, true);
        OpenWithRules(MSKEdGeneralData, "LOC");
        StartFolders.clear();
        Button("B2")->click();
        EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("MEDIA02")), c.Stored)
            << c.Root.toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("MEDIA02"))->text(), c.Stored);
    }
    // The chooser starts in the root when it is a folder.
    EXPECT_EQ(StartFolders, QStringList{QString()});
    Object->GENDATA_SetFieldContent(QStringLiteral("MEDIAROOT"), Folder.path(), false, true);
    OpenWithRules(MSKEdGeneralData, "LOC");
    StartFolders.clear();
    // Now the chooser returns nothing, and the field must keep "before".
    Chosen.clear();
    Object->GENDATA_SetFieldContent(QStringLiteral("MEDIA02"), QStringLiteral("before"), false, true);
    Button("B2")->click();
    EXPECT_EQ(StartFolders, QStringList{Folder.path()});
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("MEDIA02")), QStringLiteral("before"));
}

TEST_F(CustomerMaskRules, TheCustomerLayerCodeFollowsItsRadioItemsAndLocksTheSubLayers)
{
    Object = Edit("VEKT");
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("Layer"));
    TMaskBuilder::Edit(page, "DEPTH", VNoV, ItemRect(10, 10, 100, 20));
    // Neither item is checked by the mask itself, so the check mark found on item 1 below follows
    // from the empty VCODE of the row.
    TMaskBuilder::Radio(page, 1, QStringLiteral("Soil"), ItemRect(10, 40, 100, 20), false);
    TMaskBuilder::Radio(page, 2, QStringLiteral("Fill"), ItemRect(10, 70, 100, 20), false);
    TYClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("VEKTSD"));
    Row(*layers, {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}, {"DEPTH", "1"}});
    OpenWithRules(MSKEdLayers, "VEKTSD");
    auto* soil = Button("R1");
    auto* fill = Button("R2");
    ASSERT_TRUE(soil && fill);
    EXPECT_TRUE(soil->isChecked());
    EXPECT_FALSE(fill->isChecked());
    EXPECT_TRUE(Editor->SubLayerEnabled());

    fill->click();
    EXPECT_EQ(Value("VCODE"), QStringLiteral("63776"));
    EXPECT_FALSE(soil->isChecked());
    EXPECT_FALSE(Editor->SubLayerEnabled());
    // Shown again, the radio items follow the field.
    Editor->ShowData(false);
    EXPECT_TRUE(fill->isChecked());
    EXPECT_FALSE(soil->isChecked());

    soil->click();
    // Item 1 stands for the empty code: choosing it clears the field and opens the sub layers
    // again.
    EXPECT_EQ(Value("VCODE"), QString());
    EXPECT_FALSE(fill->isChecked());
    EXPECT_TRUE(Editor->SubLayerEnabled());
}

TEST_F(CustomerMaskRules, AGeneralDataPageChoosesTheLayerTableOfTheLastMask)
{
    for (const char* caption : {"One", "Two", "Three"})
        TMaskBuilder::Edit(Masks.Page(QString::fromLatin1(caption)), "LONGNAME", VNoV,
                           ItemRect(10, 10, 100, 20));
    // Pages count from zero, so page 2 leads to the table ending in 3 and page 1 to the one ending
    // in 2. The lower-case name must match too, and a mask without a rule leaves the table alone.
    const struct {
        const char* Mask;
        int Page;
        const char* Table;
    } cases[] = {{"PLENDOVA", 2, "PLENVR03"},
                 {"plendova", 1, "PLENVR02"},
                 {"MOSNSVST", 2, "MOSNSVV3"},
                 {"OTHER", 2, "KEPT"}};
    for (const auto& c : cases) {
        TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData] = QString::fromLatin1(c.Mask);
        // Set again in each pass, because the case before may have replaced it.
        TYClass_InputMaskRegistration::LastUsedLayerTable = QStringLiteral("KEPT");
        OpenWithRules(MSKEdGeneralData, "LOC");
        // Switching the page is what triggers the rule; no case uses page 0, so there is a page to
        // leave.
        Editor->setCurrentIndex(c.Page);
        EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedLayerTable, QString::fromLatin1(c.Table)) << c.Mask;
    }
}

class GaussKruegerRule : public CustomerMaskRules {
protected:
    // Builds the position page with item 1 checked, the choice that converts nothing. Eight places
    // before the decimal point leave room for the seven digits of the typed values.
    void OpenGeneralData()
    {
        Object = Edit("GEO");
        TYClass_MaskPage* page = Masks.Page(QStringLiteral("Position"));
        for (const auto& [field, top] : {std::pair{"XCOORD", 10}, std::pair{"YCOORD", 40}}) {
            auto* edit = TMaskBuilder::Edit(page, field, VRealV, ItemRect(10, top, 120, 20));
            edit->EditValidFloat()->SetMaxPreDecimals(8);
            edit->EditValidFloat()->SetMaxDecimals(2);
        }
        TMaskBuilder::Radio(page, 1, QStringLiteral("Bessel"), ItemRect(150, 10, 100, 20), true);
        TMaskBuilder::Radio(page, 2, QStringLiteral("Krassowsky 3"), ItemRect(150, 40, 100, 20), false);
        TMaskBuilder::Radio(page, 3, QStringLiteral("Krassowsky 6"), ItemRect(150, 70, 100, 20), false);
        OpenWithRules(MSKEdGeneralData, "MELTOGEO");
    }
    // Reads the number held by the object, which can differ from the typed one that Value returns.
    double Stored(const char* Field) const
    {
        return Object->GENDATA_GetFieldContentReal(QString::fromLatin1(Field));
    }
};

TEST_F(GaussKruegerRule, TheTypedPairIsConvertedOnceOnCommit)
{
    OpenGeneralData();
    Button("R2")->click();
    EXPECT_FALSE(Button("R1")->isChecked());
    double northing = 0, easting = 0;
    // The function takes and returns the northing first, while XCOORD holds the easting: 4500000
    // belongs to X and 5650000 to Y.
    ASSERT_TRUE(GKDatumTransform(false, 3, 3, 5650000, 4500000, northing, easting));
    // Guards the test itself: a shift of 0.3 would round back to 5650000, and the checks below
    // would pass without any conversion.
    ASSERT_GT(std::abs(northing - 5650000), 1.0);

    TypeInto("XCOORD", QStringLiteral("4500000"));
    // Half a pair converts nothing.
    EXPECT_EQ(Stored("XCOORD"), 4500000);
    TypeInto("YCOORD", QStringLiteral("5650000"));
    // The converted pair is stored in whole numbers, although the fields have two decimals.
    EXPECT_EQ(Stored("XCOORD"), std::round(easting));
    EXPECT_EQ(Stored("YCOORD"), std::round(northing));
    // X typed again: still the typed pair converted once, not the stored
    // northing converted a second time.
    TypeInto("XCOORD", QStringLiteral("4500000"));
    EXPECT_EQ(Stored("XCOORD"), std::round(easting));
    EXPECT_EQ(Stored("YCOORD"), std::round(northing));
    // The editor still has the typed northing while the object holds the converted one; this is
    // what lets a retyped X start again from the original pair.
    EXPECT_EQ(Value("YCOORD"), QStringLiteral("5650000"));
}

TEST_F(GaussKruegerRule, WithoutAKrassowskyChoiceTheTypedValuesStay)
{
    // Item 1 is still checked, so the complete pair must be stored as typed.
    OpenGeneralData();
    TypeInto("XCOORD", QStringLiteral("4500000"));
    TypeInto("YCOORD", QStringLiteral("5650000"));
    EXPECT_EQ(Stored("XCOORD"), 4500000);
    EXPECT_EQ(Stored("YCOORD"), 5650000);
}

// Calls the two path functions directly and needs no editor or hooks.
TEST(CustomerMediaPaths, JoinedWithOneSeparatorAndRelativeOnlyBelowTheRoot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath(QStringLiteral("a")));
    QFile file(dir.filePath(QStringLiteral("a/b.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString full = QFileInfo(file).absoluteFilePath();
    EXPECT_EQ(CustomerMediaFile(dir.path(), QStringLiteral("a\\b.txt")), full);
    EXPECT_EQ(CustomerMediaFile(dir.path() + QLatin1Char('/'), QStringLiteral("a/b.txt")), full);
    EXPECT_EQ(CustomerMediaFile(QString(), full), full);
    // An empty value names no file; it must not turn into the root folder itself.
    EXPECT_EQ(CustomerMediaFile(dir.path(), QString()), QString());
    EXPECT_EQ(CustomerMediaValue(dir.path(), full), QStringLiteral("a/b.txt"));
    // A sibling whose name starts like the root is not below it.
    EXPECT_EQ(CustomerMediaValue(dir.filePath(QStringLiteral("a/b")), full), full);
}

}  // namespace
