/*
 * Checks masks from four sides: the stored bytes, the geometry on screen, the link between edits
 * and table fields, and the loading of older files. Most tests start from the same small mask,
 * change or extend it, and compare it before and after a trip through a stream. The tests of the
 * older format write a file from a compact page description, load it through the ordinary mask
 * load and look at the converted items. Expected values are written out as numbers, so a change in
 * rounding, item order or layout shows up here.
 */
#include "model/objecttypes/TYClass_Mask.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "model/objecttypes/MaskTestSupport.h"
#include "model/objecttypes/TYClass_MaskItems.h"

#include <QFile>

namespace {

using namespace MaskTest;

class MaskTest : public MaskTestBase {
protected:
    // One page with a label, an edit of "DEPTH" and a radio item.
    static QuarvoPtr<TYClass_Mask> SmallMask()
    {
        // The order and values set here are part of the checked-in file's bytes. Tests also rely
        // on the indexes: label 0, edit 1, radio 2, and an item added later is 3.
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetDescriptor(QStringLiteral("MBOHR"));
        mask->SetName(QStringLiteral("Borehole"));
        mask->SetWidth(510);
        mask->SetHeight(280);
        mask->SetMaskCategories(QStringLiteral("1,2"));
        mask->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Borehole data"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Page 1"));
        auto* label = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        // The order is left, top, height, width: this label is 15 high and 90 wide.
        label->Position()->SetBounds(10, 20, 15, 90);
        label->LabelLocalizeStrings()->SetString(ystr_english, QStringLiteral("Depth [$%U$]"));
        label->Font()->SetFontColor(0x0000FF);
        label->Font()->SetTextAlign(kTextAlignCenter);
        label->SetBorder(2);
        // The label names the same field as the edit below, which lets the lookup test prove that
        // a search for edits passes over labels.
        label->SetField_Name(QStringLiteral("DEPTH"));
        auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->Position()->SetBounds(110, 20, 15, 60);
        edit->SetFieldName(QStringLiteral("DEPTH"));
        edit->SetRequired(true);
        edit->SetValidationType(VRealV);
        edit->EditValidFloat()->SetMaxPreDecimals(5);
        edit->EditValidFloat()->SetMaxDecimals(2);
        edit->ShortHelpLocalizeStrings()->SetString(ystr_english, QStringLiteral("Depth in m"));
        auto* radio = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Radio>();
        radio->Position()->SetBounds(10, 50, 15, 80);
        // Differs from the item's index, 2, so a lookup that confused the two would fail.
        radio->SetRadioID(3);
        radio->SetChecked(true);
        return mask;
    }
    // Returns the complete stream, so two masks can be compared byte for byte.
    static QByteArray Saved(TYClass_Mask& mask)
    {
        TQuarvoStream s;
        mask.SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
    // Loads into a newly created mask, so whatever the tests find in it came from the bytes or
    // from the class's own defaults.
    static QuarvoPtr<TYClass_Mask> Loaded(const QByteArray& bytes)
    {
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        TQuarvoStream s(bytes);
        mask->LoadQuarvoClassFromStream(s);
        return mask;
    }
    // The pointer belongs to the mask, which must outlive its use; do not pass a temporary mask
    // and keep the result.
    static TYClass_MaskItems* Items(const TYClass_Mask& mask, int page = 0)
    {
        return mask.MaskPages()->Page(page)->MaskItems();
    }
};

TEST_F(MaskTest, SavedAndLoadedMaskIsUnchanged)
{
    auto mask = SmallMask();
    // The start is checked piece by piece: E6 07 is 2022 with the low byte first, 0D 00 is 13, the
    // length of the name, so the version begins at 4 + 13 = 17. The explicit lengths are needed
    // because the literals contain zero bytes, at which QByteArray would otherwise stop.
    const QByteArray bytes = Saved(*mask);
    // "Quarvo20-MASK" 6.0 under the old root ID 2022.
    EXPECT_EQ(bytes.left(17), QByteArray("\xE6\x07\x0D\x00", 4) + "Quarvo20-MASK");
    EXPECT_EQ(bytes.mid(17, 2), QByteArray("\x06\x00", 2));
    // The checked-in file keeps the layout from drifting and seeds the fuzzer.
    QFile golden(QStringLiteral(QUARVO_TESTDATA "/mask-small.ysm"));
    // Stops here if the file is missing; otherwise the comparison would run against empty data and
    // hide the cause.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, golden.readAll());

    auto loaded = Loaded(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(mask.get()));
    // Saving again also catches a difference that the comparison method might not look at.
    EXPECT_EQ(Saved(*loaded), bytes);
    // The count must hold before the items are fetched by index.
    ASSERT_EQ(Items(*loaded)->Count(), 3);
    const auto* label = QuarvoCast<TYClass_MaskItem_Label>(Items(*loaded)->At(0));
    const auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(Items(*loaded)->At(1));
    const auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(Items(*loaded)->At(2));
    // A cast to the wrong kind of item gives null, so this also proves the order of the kinds.
    ASSERT_TRUE(label && edit && radio);
    EXPECT_EQ(label->Font()->FontColor(), 0x0000FFu);
    EXPECT_EQ(label->Font()->TextAlign(), kTextAlignCenter);
    // QRect takes width before height, the reverse of SetBounds, hence 90 before 15.
    EXPECT_EQ(label->Position()->Bounds(false), QRect(10, 20, 90, 15));
    EXPECT_EQ(edit->FieldName(), "DEPTH");
    EXPECT_TRUE(edit->Required());
    // SmallMask does not set this: it is the default that has to survive the trip.
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->ValidationType(), VRealV);
    EXPECT_EQ(edit->EditValidFloat()->MaxDecimals(), 2);
    EXPECT_EQ(edit->ShortHelpLocalizeStrings()->GetString(ystr_english), "Depth in m");
    EXPECT_EQ(radio->RadioID(), 3);
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(loaded->MaskCategories(), "1,2");
    // SmallMask itself was built in memory; the ability to scale comes with loading.
    EXPECT_TRUE(loaded->CanScale()) << "a stored mask";
}

TEST_F(MaskTest, EditHasItsDefaultsAndAllFiveValidatorsAfterCreateAndLoad)
{
    auto mask = SmallMask();
    auto* edit = Items(*mask)->AddClassToCollection<TYClass_MaskItem_Edit>();
    // These three hold right after creation, before anything is stored.
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->ValidationType(), VNoV);
    EXPECT_EQ(edit->CharCase(), miechc_Normal);
    // Stored without its validators, as a file of another writer may hold it.
    edit->SetEnabled(false);
    // Idents 9 to 13 are the slots of the five validators. Freeing them makes the saved edit lack
    // them, so the load has to supply new ones.
    for (quint8 ident = 9; ident <= 13; ++ident)
        edit->FreeObject(ident);
    // Makes sure the freeing worked; otherwise the checks after loading would prove nothing.
    ASSERT_EQ(edit->EditValidRange(), nullptr);

    auto loaded = Loaded(Saved(*mask));
    // Index 3 is the edit added behind the three items of SmallMask.
    const auto* again = QuarvoCast<TYClass_MaskItem_Edit>(Items(*loaded)->At(3));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->EditValidRange(), nullptr);
    EXPECT_NE(again->EditValidFloat(), nullptr);
    EXPECT_NE(again->EditValidFormat(), nullptr);
    EXPECT_NE(again->EditValidLookup(), nullptr);
    EXPECT_NE(again->EditValidDictionary(), nullptr);
    EXPECT_FALSE(again->Enabled()) << "a stored false stays";
}

TEST_F(MaskTest, PositionSetBoundsOrderAndScaling)
{
    auto position = TY_Quarvo::CreateRoot<TYClass_MaskItem_Position>();
    // Four different values, so any two swapped arguments are noticed.
    position->SetBounds(10, 20, 30, 40);
    EXPECT_EQ(position->Left(), 10);
    EXPECT_EQ(position->Top(), 20);
    EXPECT_EQ(position->Height(), 30);
    EXPECT_EQ(position->Width(), 40);
    EXPECT_EQ(position->Bounds(false), QRect(10, 20, 40, 30)) << "left, top, width, height";

    struct Case {
        bool scaled;
        double screen;
        QRect in, out;
    };
    // In the third row the width is 101 * 1.5 = 151.5, rounded to 152. In the last, left goes from
    // 12.5 to 12 and then to 18; rounding once at the end would give 18.75 and so 19. Its height
    // goes from 25 to 37.5 and then to 38.
    const Case cases[] = {
        {false, 1.0, {10, 14, 101, 20}, {10, 14, 101, 20}},
        // 12.5, 17.5, 126.25, 25: halves go to the even neighbour.
        {true, 1.0, {10, 14, 101, 20}, {12, 18, 126, 25}},
        {false, 1.5, {10, 14, 101, 20}, {15, 21, 152, 30}},
        // Scaled and rounded first, then by the screen.
        {true, 1.5, {10, 14, 101, 20}, {18, 27, 189, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaled << " " << c.screen);
        // Copies, because CheckScaleBounds changes its arguments in place and the case has to stay
        // as it is. Here width comes before height, unlike in SetBounds.
        int l = c.in.left(), t = c.in.top(), w = c.in.width(), h = c.in.height();
        TYClass_MaskItem_Position::CheckScaleBounds(c.scaled, c.screen, l, t, w, h);
        EXPECT_EQ(QRect(l, t, w, h), c.out);
    }
    // The same rectangle as in the cases, 101 wide and 20 high, now through the object: its scaled
    // bounds must agree with the second row.
    position->SetBounds(10, 14, 20, 101);
    EXPECT_EQ(position->Bounds(true), QRect(12, 18, 126, 25)) << "no screen in the tests: scale 1";
}

TEST_F(MaskTest, OnlyAStoredMaskScalesWhenShownEnlarged)
{
    // The two masks have equal contents; they differ in that one has been through a stream.
    auto stored = Loaded(Saved(*SmallMask()));
    auto runtime = SmallMask();
    // Before the switch is turned on, a stored mask too reports its plain sizes.
    EXPECT_EQ(stored->GetMaskFontSize(), 8);
    EXPECT_EQ(stored->GetDisplayWidth(), 510);
    // The switch is static and so applies to both masks at once; what differs below comes from the
    // masks themselves.
    TYClass_Mask::SetDisplayEnlarged(true);
    EXPECT_TRUE(stored->GetShouldScale());
    // The factor is 1.25: the font goes from 8 to 10, and the height below from 280 to 350.
    EXPECT_EQ(stored->GetMaskFontSize(), 10);
    EXPECT_EQ(stored->GetDisplayWidth(), 638) << "637.5 to even";
    EXPECT_EQ(stored->GetDisplayHeight(), 350);
    EXPECT_FALSE(runtime->GetShouldScale()) << "built at run time";
    EXPECT_EQ(runtime->GetMaskFontSize(), 8);
    EXPECT_EQ(runtime->GetDisplayWidth(), 510);
    // The copy is made in memory without a load, so the mark of a stored mask has to be copied
    // along.
    auto copy = stored->CreateRootClassCopy();
    EXPECT_TRUE(static_cast<TYClass_Mask*>(copy.get())->GetShouldScale()) << "a copy of a stored mask";
}

TEST_F(MaskTest, RangeAndFloatValidatorsRefuseOnlyAMaximumBelowItsMinimum)
{
    struct Case {
        int min, max;
        bool valid;
    };
    // Equal limits are valid, as 5..5 and 0..0 show; 5..4 is the one refused.
    const Case cases[] = {{5, 5, true}, {5, 6, true}, {5, 4, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        auto range = TY_Quarvo::CreateRoot<TYClass_MaskItem_EditValidRange>();
        range->SetMin(c.min);
        range->SetMax(c.max);
        // The two pairs of digit limits get a validator each, so a refusal can be traced to one
        // pair while the other keeps its defaults.
        auto digitsBefore = TY_Quarvo::CreateRoot<TYClass_MaskItem_EditValidFloat>();
        // The casts limit the cases to 0 to 255; a negative limit would wrap here though the range
        // validator could hold it.
        digitsBefore->SetMinPreDecimals(quint8(c.min));
        digitsBefore->SetMaxPreDecimals(quint8(c.max));
        auto digitsAfter = TY_Quarvo::CreateRoot<TYClass_MaskItem_EditValidFloat>();
        digitsAfter->SetMinDecimals(quint8(c.min));
        digitsAfter->SetMaxDecimals(quint8(c.max));
        // The pointers are cast to the common base because the braces need elements of one type.
        for (TY_Quarvo* validator :
             {static_cast<TY_Quarvo*>(range.get()), static_cast<TY_Quarvo*>(digitsBefore.get()),
              static_cast<TY_Quarvo*>(digitsAfter.get())}) {
            // New for each validator, so an error left by one cannot pass for the error of the
            // next.
            TTY_ValidInfo info;
            EXPECT_EQ(validator->CheckClassValid(info, false), c.valid)
                << validator->ClassName().toStdString();
            if (!c.valid) {
                EXPECT_EQ(info.ErrorNumber, 7326);
                EXPECT_EQ(info.ErrorMessage, "The maximum cannot be smaller or equal than the minimum!");
                // The error must name the very object that was checked, which lets a caller find
                // the faulty part of a larger mask.
                EXPECT_EQ(info.InvalidClass, validator);
            }
        }
    }
}

TEST_F(MaskTest, LookupsOfEditsRadiosAndFields)
{
    auto mask = SmallMask();
    // A second page tells the search through the whole mask apart from the search within one page.
    auto* second = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
    auto* other = second->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    other->SetFieldName(QStringLiteral("REMARK"));
    const TYClass_MaskPage* first = mask->MaskPages()->Page(0);

    // Item 0, the label, has this field name too, but the edit at index 1 must be found.
    EXPECT_EQ(mask->FindItem_Edit(QStringLiteral("DEPTH")), Items(*mask)->At(1));
    EXPECT_EQ(mask->FindItem_Edit(QStringLiteral("remark")), other);
    // Names must match in full apart from case: neither a shorter name, as here, nor a longer one,
    // as DEPTHS below, finds DEPTH.
    EXPECT_EQ(mask->FindItem_Edit(QStringLiteral("DEPT")), nullptr);
    EXPECT_TRUE(first->HasEditField(QStringLiteral("depth")));
    EXPECT_FALSE(first->HasEditField(QStringLiteral("DEPT")));
    EXPECT_FALSE(first->HasEditField(QStringLiteral("DEPTHS")));
    EXPECT_FALSE(first->HasEditField(QStringLiteral("REMARK"))) << "on the other page";
    // The search goes by RadioID, not by position: 3 is the ID given in SmallMask.
    EXPECT_EQ(mask->FindItem_Radio(3), Items(*mask)->At(2));
    EXPECT_EQ(mask->FindItem_Radio(4), nullptr);

    int edits = 0;
    // MoveNext has to come before the first GetCurrent; the loop ends when it returns false.
    for (auto e = first->GetEnumerator(); e.MoveNext();) {
        EXPECT_EQ(e.GetCurrent()->FieldName(), "DEPTH");
        ++edits;
    }
    EXPECT_EQ(edits, 1) << "the label and the radio item are no edits";
}

TEST_F(MaskTest, EditInformationAndValidationOptionsComeFromTheStructure)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    auto* depth = structure->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
    depth->SetField_Name(QStringLiteral("DEPTH"));
    depth->SetField_Type(QStringLiteral("N"));
    depth->SetField_Len(8);
    depth->SetField_Dec(0);
    // No item of the mask names this field, which matters for the grid check at the end.
    auto* hidden = structure->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
    hidden->SetField_Name(QStringLiteral("HIDDEN"));
    hidden->SetField_Type(QStringLiteral("C"));
    hidden->SetField_Len(10);

    auto mask = SmallMask();
    TYClass_MaskPage* page = mask->MaskPages()->Page(0);
    // The opposite case: an item whose field the structure lacks. It must end up with a null
    // definition.
    auto* missing = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    missing->SetFieldName(QStringLiteral("NOFIELD"));
    page->CreateEditInfo(structure.get());
    auto* edit = mask->FindItem_Edit(QStringLiteral("DEPTH"));
    // The edit points at the structure's own definition, not at a copy, so the structure has to
    // outlive this use of the mask.
    EXPECT_EQ(edit->EditFieldDef, depth);
    EXPECT_EQ(missing->EditFieldDef, nullptr);

    // The item's range wins over the definition's; the stored field stays.
    edit->SetValidationType(VRangeV);
    edit->EditValidRange()->SetMin(1);
    edit->EditValidRange()->SetMax(99);
    edit->SetEnabled(false);
    edit->SetCharCase(miechc_Uppercase);
    // The result is written to the field definition, not to the item: the checks below read it
    // from depth.
    page->PrepareValidationOptions(structure.get(), edit);
    const TYClass_FieldValidate* options = depth->ValidateOptions();
    // The options are dereferenced from here on, so a null must end the test.
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->ValidateType(), VRangeV);
    EXPECT_EQ(options->ValidateRangeMin(), 1);
    EXPECT_EQ(options->ValidateRangeMax(), 99);
    // The edit was disabled above, and that arrives at the field as read-only.
    EXPECT_TRUE(options->ValidateFieldIsReadOnly());
    EXPECT_EQ(options->InputCharCase(), miechc_Uppercase);
    EXPECT_EQ(depth->Field_Len(), 8);

    // Unlike the call for a single edit, this one also deals with fields that have no item, and
    // locks them.
    mask->PrepareGeneralDataGrid(structure.get());
    ASSERT_NE(hidden->ValidateOptions(), nullptr);
    EXPECT_TRUE(hidden->ValidateOptions()->ValidateFieldIsReadOnly()) << "not shown by the mask";
}

TEST_F(MaskTest, EditItemsFindTheirFieldIgnoringTheCaseOfItsLettersAndTheFirstOfAName)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // Keeps the definitions in creation order, so the cases can name one by index.
    QList<TYClass_FieldDef*> fields;
    // SOIL and soil differ in case alone; an item named soil must get index 1, the first, although
    // index 2 matches it exactly.
    for (const char* name : {"Depth", "SOIL", "soil", "Straße"}) {
        auto* field = structure->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
        field->SetField_Name(QString::fromUtf8(name));
        field->SetField_Type(QStringLiteral("C"));
        field->SetField_Len(10);
        fields << field;
    }
    auto mask = SmallMask();
    TYClass_MaskPage* page = mask->MaskPages()->Page(0);
    struct TCase {
        const char* Item;
        int Field;  // -1: none
    };
    // Uppercasing both names would turn ß into SS and make STRASSE match; the comparison has to
    // ignore case without changing the number of letters, so ß matches nothing but itself.
    const TCase cases[] = {{"DEPTH", 0}, {"soil", 1}, {"STRASSE", -1}, {"STRAßE", 3}, {"straße", 3}};
    QList<TYClass_MaskItem_Edit*> items;
    for (const TCase& c : cases) {
        items << page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        // The source strings are UTF-8, where ß takes two bytes; reading them as Latin-1 would
        // give two wrong characters.
        items.back()->SetFieldName(QString::fromUtf8(c.Item));
    }
    page->CreateEditInfo(structure.get());
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(items[i]->EditFieldDef, cases[i].Field < 0 ? nullptr : fields[cases[i].Field])
            << cases[i].Item;
    // Without a structure no item has a field.
    page->CreateEditInfo(nullptr);
    // This item was linked to field 0 by the first call, so null here shows that an old link is
    // removed and not merely left unset.
    EXPECT_EQ(items[0]->EditFieldDef, nullptr);
}

TEST_F(MaskTest, PictureItemKeepsTheDateValidationOfADateField)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    struct TCase {
        const char* Type;
        TVAL_VType Expected;
    };
    // The item asks for a picture in each round; the field's type decides whether that stands. D
    // and S keep their date kinds, C takes the picture.
    for (const TCase& c : {TCase{"D", VPxDate}, TCase{"S", VPxDateTime}, TCase{"C", VPxPV}}) {
        // Removes the field of the round before. It has the same name and would be found first, so
        // later rounds would test the wrong type.
        structure->GetFieldDefs()->FreeAll();
        auto* field = structure->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>();
        field->SetField_Name(QStringLiteral("DATUM"));
        field->SetField_Type(QString::fromLatin1(c.Type));
        field->SetField_Len(10);
        auto mask = SmallMask();
        TYClass_MaskPage* page = mask->MaskPages()->Page(0);
        auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QStringLiteral("DATUM"));
        edit->SetValidationType(VPxPV);
        edit->EditValidFormat()->SetFormat(QStringLiteral("00.00.0000;1;_"));
        page->PrepareValidationOptions(structure.get(), edit);
        ASSERT_NE(field->ValidateOptions(), nullptr);
        EXPECT_EQ(field->ValidateOptions()->ValidateType(), c.Expected) << c.Type;
        // Only a text field takes the picture.
        EXPECT_EQ(field->ValidateOptions()->ValidatePicture().isEmpty(), c.Expected != VPxPV) << c.Type;
    }
}

// ---- Masks of the older format ------------------------------------------------------------

TEST_F(MaskTest, LegacyMaskArrivesScaledWithItsTextsAndValidation)
{
    // An entry begins with its kind, left, top, width, height, text and field name, then
    // validation type and validator bytes. Kinds used here: 1 static, 2 frame, 3 edit, 4 variable
    // text, 5 radio, 6 button. For a static, alignment, border and colour follow; the last three
    // numbers of the DEPTH edit are required, disabled and letter case.
    const std::vector<LegacyPage> pages = {
        {"Seite 1",
         {
             {1, 11, 40, 100, 15, "Tiefe", "", 0, {}, 2, 1, 0x00FF00},
             {3, 120, 60, 60, 15, "", "DEPTH", 2, TLegacyBytes().id(1556).i32(-5).i32(50).bytes(), 1, 0, 0, 1,
              1, 2},
             {3, 120, 80, 60, 15, "", "ROCK", 5, TLegacyBytes().id(1558).i32(25).bytes()},
             {3, 120, 100, 60, 15, "", "CODE", 3, TLegacyBytes().id(1557).strColl({"a", "b"}).bytes()},
             {4, 10, 120, 90, 15, "$VAR$", "UNIT"},
             {2, 5, 5, 200, 100},
             {5, 10, 140, 90, 15, "yes"},
             {5, 10, 160, 90, 15, "no"},
             {6, 300, 250, 75, 25, "Go"},
         }},
        {"Seite 2", {{5, 10, 10, 90, 15, "maybe"}, {6, 300, 250, 75, 25, "Stop"}}},
    };
    WriteSyslib(QStringLiteral("MBOHR.YSM"), LegacyMaskBytes(2, "Bohrdaten", pages));
    auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->LoadQuarvoClassFromFile(Syslib(QStringLiteral("MBOHR.YSM")), true);

    EXPECT_EQ(mask->Descriptor(), "MBOHR");
    EXPECT_EQ(mask->Name(), "Bohrung");
    EXPECT_EQ(mask->CaptionLocalizeStrings()->GetString(ystr_automatic), "Bohrdaten");
    // The converter copies width and height apart from limiting them to 16 bits, so this size is
    // already in the tree it receives.
    EXPECT_EQ(mask->Width(), 506) << "the size of a version before 3";
    EXPECT_EQ(mask->Height(), 281);
    EXPECT_TRUE(mask->CanScale());
    ASSERT_EQ(mask->MaskPages()->Count(), 2);
    EXPECT_EQ(mask->MaskPages()->Page(1)->CaptionLocalizeStrings()->GetString(ystr_automatic), "Seite 2");
    const TYClass_MaskItems* items = Items(*mask);
    // The nine entries of the first page give nine items: no kind used here is dropped.
    ASSERT_EQ(items->Count(), 9);

    // The static: at 0.8 of its stored left, top and width, the height kept.
    const auto* label = QuarvoCast<TYClass_MaskItem_Label>(items->At(0));
    ASSERT_NE(label, nullptr);
    // 11 * 0.8 = 8.8 is rounded to 9, 40 becomes 32 and 100 becomes 80, while the height stays 15.
    EXPECT_EQ(label->Position()->Bounds(false), QRect(9, 32, 80, 15));
    EXPECT_EQ(label->LabelLocalizeStrings()->GetString(ystr_automatic), "Tiefe");
    EXPECT_EQ(label->Font()->TextAlign(), kTextAlignCenter) << "ordinal 2 is centred";
    EXPECT_EQ(label->Font()->FontColor(), 0x00FF00u);
    EXPECT_EQ(label->Border(), 1);
    EXPECT_FALSE(label->IsVarText());

    const auto* range = QuarvoCast<TYClass_MaskItem_Edit>(items->At(1));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->FieldName(), "DEPTH");
    EXPECT_EQ(range->ValidationType(), VRangeV);
    // A negative minimum shows that the sign survives the reading.
    EXPECT_EQ(range->EditValidRange()->Min(), -5);
    EXPECT_EQ(range->EditValidRange()->Max(), 50);
    EXPECT_TRUE(range->Required());
    EXPECT_FALSE(range->Enabled()) << "stored disabled";
    EXPECT_EQ(range->CharCase(), miechc_Uppercase);
    EXPECT_EQ(range->ShortHelpLocalizeStrings()->GetString(ystr_automatic), "short help");
    EXPECT_EQ(range->LongHelpLocalizeStrings()->GetString(ystr_automatic), "long help");
    // Edits are treated like the static: 120, 60 and 60 become 96, 48 and 48, and the height of 15
    // is kept.
    EXPECT_EQ(range->Position()->Bounds(false), QRect(96, 48, 48, 15));

    const auto* dictionary = QuarvoCast<TYClass_MaskItem_Edit>(items->At(2));
    EXPECT_EQ(dictionary->EditValidDictionary()->DictionaryInputType(), TVQK_Multi) << "options 25";
    const auto* lookup = QuarvoCast<TYClass_MaskItem_Edit>(items->At(3));
    EXPECT_EQ(lookup->EditValidLookup()->Strings()->Strings(), (QStringList{"a", "b"}));

    const auto* varText = QuarvoCast<TYClass_MaskItem_Label>(items->At(4));
    ASSERT_NE(varText, nullptr);
    EXPECT_TRUE(varText->IsVarText());
    EXPECT_EQ(varText->Field_Name(), "UNIT");
    EXPECT_NE(QuarvoCast<TYClass_MaskItem_Bevel>(items->At(5)), nullptr);
    // A frame is scaled in height as well, 100 to 80, unlike the texts and edits.
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Bevel>(items->At(5))->Position()->Bounds(false),
              QRect(4, 4, 160, 80));

    // Radio items and buttons numbered in page order, each kind on its own.
    const TYClass_MaskItems* second = Items(*mask, 1);
    // The radio items of the first page take 0 and 1, so the one on the second page continues with
    // 2. The buttons count separately and start at 0 again.
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Radio>(items->At(6))->RadioID(), 0);
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Radio>(items->At(7))->RadioID(), 1);
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Radio>(second->At(0))->RadioID(), 2);
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Button>(items->At(8))->ButtonID(), 0);
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Button>(second->At(1))->ButtonID(), 1);
    EXPECT_EQ(QuarvoCast<TYClass_MaskItem_Button>(items->At(8))->Position()->Bounds(false),
              QRect(300, 250, 75, 25))
        << "buttons are never scaled";
    EXPECT_EQ(
        QuarvoCast<TYClass_MaskItem_Radio>(items->At(6))->LabelLocalizeStrings()->GetString(ystr_automatic),
        "yes");

    // Written again, it is a mask of the current version.
    mask->SaveQuarvoClassToFile(Syslib(QStringLiteral("again.YSM")));
    // Loaded into a new mask, so the comparison covers what the saved file holds.
    auto again = TY_Quarvo::CreateRoot<TYClass_Mask>();
    again->LoadQuarvoClassFromFile(Syslib(QStringLiteral("again.YSM")), true);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(mask.get()));
}

TEST_F(MaskTest, LegacyLabelAlignmentByOrdinal)
{
    const struct {
        quint8 align;
        // 7 stands for the ordinals outside the table of three, which fall back to left.
        quint16 textAlign;
    } cases[] = {{0, kTextAlignLeft}, {1, kTextAlignRight}, {2, kTextAlignCenter}, {7, kTextAlignLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.align));
        // The same file name is written anew in each round, and the mask below is created anew
        // too, so no alignment carries over.
        WriteSyslib(QStringLiteral("M.YSM"),
                    LegacyMaskBytes(3, "", {{"P", {{1, 10, 10, 50, 15, "x", "", 0, {}, c.align}}}}, true));
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->LoadQuarvoClassFromFile(Syslib(QStringLiteral("M.YSM")), true);
        const auto* label = QuarvoCast<TYClass_MaskItem_Label>(Items(*mask)->At(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Font()->TextAlign(), c.textAlign);
        // With the last argument of LegacyMaskBytes true, the 0.8 factor of the test above is not
        // applied.
        EXPECT_EQ(label->Position()->Bounds(false), QRect(10, 10, 50, 15)) << "stored scaled: kept";
    }
}

}  // namespace
