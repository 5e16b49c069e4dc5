/*
 * Binds the mask frames to real mask objects, types and clicks in their controls and then checks
 * what reached the model, which codes were posted and what the tree or the preview shows. The
 * fixture builds one small mask, and Bind connects a frame to one of its objects in the way every
 * test here needs before using the controls. The rules for a field's validation are checked apart
 * from any frame, through a table of cases. The preview painter is a setting of the mask class and
 * not of one mask, so the tests that install one remove it at their end.
 */
#include "ui/model/FRM_MaskItems.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/FRM_MaskItem_Label.h"
#include "ui/model/InputDefinitionFrameClasses.h"
#include "ui/model/InputDefinitionsTestSupport.h"
#include "ui/model/MaskPreview.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace ModelEditorsTest;

// Gives each test a fresh mask with one page and one edit item, so changes made by one test never
// reach the next.
class MaskFrames : public TInputDefinitionsFixture {
protected:
    // The objects are created from the top down, since a page and an item come into being inside
    // their parent's collection.
    MaskFrames()
    {
        Mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        Page = Mask->GetMaskPages()->AddClassToCollection<TYClass_MaskPage>();
        Edit = Page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    }
    // The object is set first and the controls are filled second, because SetupEdits reads from
    // the bound object. Host is passed as the frame handler, so the codes a frame reports can be
    // read from Host.Posted().
    template <class F>
    void Bind(F& Frame, TY_Quarvo* Object)
    {
        Frame.SetPropertyClassObject(Object, &Host);
        Frame.SetupEdits();
    }
    // Returns the first checked button in the order of the enum. With none checked the result is
    // -1 cast to a quint8 enum, which is 255 and therefore equals no real button in a comparison.
    TMaskValidationRadio CheckedRadio(const TYFRM_MaskItem_Edit& Frame) const
    {
        for (int i = 0; i < kMaskValidationRadioCount; ++i)
            if (Frame.Radio(TMaskValidationRadio(i))->isChecked()) return TMaskValidationRadio(i);
        return TMaskValidationRadio(-1);
    }

    // Mask owns the tree. Page and Edit are plain pointers into it and are valid only as long as
    // Mask is.
    QuarvoPtr<TYClass_Mask> Mask;
    TYClass_MaskPage* Page = nullptr;
    TYClass_MaskItem_Edit* Edit = nullptr;
};

TEST_F(MaskFrames, SizesPositionsAndIDsAreClampedToTheirRangesAndReported)
{
    TYFRM_Mask mask;
    Bind(mask, Mask.get());
    struct Case {
        const char* Typed;
        qint16 Stored;
    };
    // The width is held between 200 and 4000: 100 is raised, 5000 is lowered and 640 passes. Text
    // that is no number ends at the lower limit.
    for (const Case& c : {Case{"100", 200}, Case{"5000", 4000}, Case{"640", 640}, Case{"x", 200}}) {
        Type(mask.EDWidth, QString::fromLatin1(c.Typed));
        EXPECT_EQ(Mask->Width(), c.Stored) << c.Typed;
    }
    // The outer blanks are cut before storing, while the comma inside stays.
    Type(mask.EDCat, QStringLiteral("  A,B  "));
    EXPECT_EQ(Mask->MaskCategories(), QStringLiteral("A,B"));
    // This is a list of five entries of 201 and not the pair 5 and 201. Four typed widths and one
    // category text make five changes, each reported once.
    EXPECT_EQ(Host.Posted(), QList<int>(5, 201));
    EXPECT_GT(Host.Previews, 0);

    TYClass_MaskItem_Position* position = Edit->GetPosition();
    TYFRM_MaskItem_Position frame;
    Bind(frame, position);
    // Each control meets a different rule: 1200 is cut to 999, -5 is raised to 0, "abc" becomes
    // the smallest width 1, and 25 is kept. Together they give the rectangle 999, 0, 1, 25.
    Type(frame.EDLeft, QStringLiteral("1200"));
    Type(frame.EDTop, QStringLiteral("-5"));
    Type(frame.EDWidth, QStringLiteral("abc"));
    Type(frame.EDHeight, QStringLiteral("25"));
    EXPECT_EQ(position->Bounds(false), QRect(999, 0, 1, 25));

    auto* radio = Page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Radio>();
    TYFRM_MaskItem_Radio radioFrame;
    Bind(radioFrame, radio);
    // The radio ID has 10 as its upper limit, so 15 is stored as 10. The button's ID of 7 further
    // down is in range and passes unchanged.
    Type(radioFrame.EDID, QStringLiteral("15"));
    EXPECT_EQ(radio->RadioID(), 10);
    radioFrame.CBChecked->setChecked(true);
    EXPECT_TRUE(radio->Checked());
    auto* button = Page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Button>();
    TYFRM_MaskItem_Button buttonFrame;
    Bind(buttonFrame, button);
    Type(buttonFrame.EDID, QStringLiteral("7"));
    EXPECT_EQ(button->ButtonID(), 7);
    // The caption frame must edit the button's own strings object. A copy would compare unequal
    // here, as the pointers are compared.
    EXPECT_EQ(buttonFrame.SubFrameLoc->GetPropertyClassObject(), button->LabelLocalizeStrings());
}

// The rules the edit frame applies when a field is chosen.
TEST(MaskFieldDefaults, FollowTheFieldTypeAndKeepAChoiceTheTypeAllows)
{
    // One row is a field (type, dictionary, multi-line), the choice before it was chosen (button
    // and validation type) and the type expected afterwards.
    struct Case {
        TQuarvoFieldType Type;
        bool Dict;
        bool Multiline;
        TMaskValidationRadio Radio;
        TVAL_VType Current;
        TVAL_VType Expected;
    };
    // The button counts as well as the type. On a text field VPxPV survives with the format button
    // but is dropped with the date button, since that picture belonged to a date. Multi-line
    // outranks a dictionary, as the row with both set gives VNoV. An integer keeps a lookup, a
    // floating-point field replaces it by VRealV.
    const Case cases[] = {
        {quarft_Int, false, false, mvr_No, VNoV, VRangeV},
        {quarft_Int, false, false, mvr_Format, VPxPV, VPxPV},
        {quarft_Int, false, false, mvr_Lookup, VStrLV, VStrLV},
        {quarft_Int, false, false, mvr_Float, VRealV, VRangeV},
        {quarft_Double, false, false, mvr_Range, VRangeV, VRangeV},
        {quarft_Double, false, false, mvr_Lookup, VStrLV, VRealV},
        {quarft_Date, false, false, mvr_No, VNoV, VPxPV},
        {quarft_TimeStamp, false, false, mvr_Range, VRangeV, VPxPV},
        {quarft_Text, false, false, mvr_Date, VPxPV, VNoV},
        {quarft_Text, false, false, mvr_Format, VPxPV, VPxPV},
        {quarft_Text, true, false, mvr_No, VNoV, VDictV},
        {quarft_Text, true, true, mvr_Dict, VDictV, VNoV},
        {quarft_Memo, false, false, mvr_Lookup, VStrLV, VNoV},
        {quarft_Blob, false, false, mvr_Lookup, VStrLV, VStrLV},
    };
    // The failing row is printed by its inputs, as the loop gives the rows no names.
    for (const Case& c : cases)
        EXPECT_EQ(MaskFieldDefaultValidation(c.Type, c.Dict, c.Multiline, c.Radio, c.Current), c.Expected)
            << int(c.Type) << ' ' << c.Dict << c.Multiline << ' ' << int(c.Radio);
    // A picture shows as the date or time-stamp button on such fields only.
    EXPECT_EQ(MaskValidationRadio(VPxPV, quarft_Date), mvr_Date);
    EXPECT_EQ(MaskValidationRadio(VPxPV, quarft_TimeStamp), mvr_Timestamp);
    EXPECT_EQ(MaskValidationRadio(VPxPV, quarft_Text), mvr_Format);
    // VDictV and VDictComboV share the one dictionary button, so the button alone does not tell
    // which of the two an item has.
    EXPECT_EQ(MaskValidationRadio(VDictComboV, quarft_Text), mvr_Dict);
    // A type without a button of its own is shown as "no validation".
    EXPECT_EQ(MaskValidationRadio(VMemoV, quarft_Text), mvr_No);
    const TMaskEditEnabling dict = MaskEditEnabling(quarft_Text, true, false);
    EXPECT_TRUE(dict.Radios[mvr_Dict]);
    // A field with a dictionary blocks even the "no validation" button, so the user cannot switch
    // the dictionary off there.
    EXPECT_FALSE(dict.Radios[mvr_No] || dict.Radios[mvr_Range] || dict.Radios[mvr_Lookup]);
    // Multi-line alone does not allow joining. With the same flag a memo field is refused and a
    // text field accepted.
    EXPECT_FALSE(MaskEditEnabling(quarft_Memo, false, true).JoinFields);
    EXPECT_TRUE(MaskEditEnabling(quarft_Text, false, true).JoinFields);
}

TEST_F(MaskFrames, ChoosingAFieldAppliesItsDefaultsAndTheRadiosWriteTheType)
{
    TYFRM_MaskItem_Edit frame;
    Bind(frame, Edit);
    // The master-data fields of the program's types, sorted, without the layer table's.
    QStringList fields;
    // Column 1 of the list holds the field's name, which is what the item stores.
    for (int i = 0; i < frame.tbx_FieldDef->topLevelItemCount(); ++i)
        fields << frame.tbx_FieldDef->topLevelItem(i)->text(1);
    EXPECT_TRUE(fields.contains(QStringLiteral("DRILLED")));
    EXPECT_FALSE(fields.contains(QStringLiteral("DEPTH")));

    ASSERT_TRUE(frame.SelectField(QStringLiteral("DRILLED")));
    EXPECT_EQ(Edit->FieldName(), QStringLiteral("DRILLED"));
    // DRILLED is a date field, so a picture is stored and the date button shows it, as in the rule
    // table.
    EXPECT_EQ(Edit->ValidationType(), VPxPV);
    EXPECT_EQ(CheckedRadio(frame), mvr_Date);
    EXPECT_TRUE(frame.Radio(mvr_Date)->isEnabled());
    EXPECT_FALSE(frame.Radio(mvr_Range)->isEnabled());
    // Clicking the button that is already checked must leave the type alone. The date button
    // stands for the same VPxPV that choosing the field has set.
    frame.Radio(mvr_Date)->click();
    EXPECT_EQ(Edit->ValidationType(), VPxPV);

    // An integer field with no validation chosen gets the value range.
    frame.Radio(mvr_No)->setEnabled(true);
    // click() does nothing on a disabled button, which is why the button is enabled by hand just
    // before. The click sets the item back to no validation for the next choice of a field.
    frame.Radio(mvr_No)->click();
    ASSERT_TRUE(frame.SelectField(QStringLiteral("COUNT")));
    EXPECT_EQ(Edit->ValidationType(), VRangeV);
    EXPECT_EQ(CheckedRadio(frame), mvr_Range);
    // An integer field allows a lookup too, so the click replaces the default range.
    frame.Radio(mvr_Lookup)->click();
    EXPECT_EQ(Edit->ValidationType(), VStrLV);

    // A multi-line text item has no validation and joins only text fields.
    ASSERT_TRUE(frame.SelectField(QStringLiteral("NAME")));
    frame.CBMultiline->setChecked(true);
    frame.CBJoinFields->setChecked(true);
    EXPECT_TRUE(Edit->JoinFields());
    // NOTES keeps multi-line but loses the joining that was set for NAME, so a flag the new field
    // does not allow is cleared in the item and not just greyed out.
    ASSERT_TRUE(frame.SelectField(QStringLiteral("NOTES")));
    EXPECT_TRUE(Edit->Multiline());
    EXPECT_FALSE(Edit->JoinFields());
    EXPECT_EQ(Edit->ValidationType(), VNoV);
    // A number field cannot be multi-line. The flag is cleared and the item gets the validation it
    // would have as a single-line item, here VRealV.
    ASSERT_TRUE(frame.SelectField(QStringLiteral("WATER")));
    EXPECT_FALSE(Edit->Multiline());
    EXPECT_EQ(Edit->ValidationType(), VRealV);
    EXPECT_EQ(frame.LBValid->text(), QStringLiteral("Input control: (N,10,2)"));

    frame.CBDisabled->setChecked(true);
    EXPECT_FALSE(Edit->Enabled());
    // The index of the combo box picks the letter case: 1 is upper case and 2 is lower case.
    frame.CBCharCase->setCurrentIndex(1);
    EXPECT_EQ(Edit->CharCase(), miechc_Uppercase);
    frame.CBCharCase->setCurrentIndex(2);
    EXPECT_EQ(Edit->CharCase(), miechc_Lowercase);
    const QList<int> codes = Host.Posted();
    // An empty list would pass the next check as 0 equals 0, so it is ruled out first.
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(201), codes.size());
}

TEST_F(MaskFrames, AnItemOfAFieldTheStructuresLackIsMarkedAndKeepsItsName)
{
    // The name is written straight to the item, since SelectField would refuse a name the list
    // does not have.
    Edit->SetFieldName(QStringLiteral("GONE"));
    Edit->SetValidationType(VRangeV);
    // The stream bytes serve as a snapshot of the whole mask. Binding the frame to an item with an
    // unknown field must not change a single one, or opening a mask would already lose the name.
    const QByteArray before = QuarvoStreamBytes(*Mask);
    TYFRM_MaskItem_Edit frame;
    Bind(frame, Edit);
    EXPECT_TRUE(frame.MissingField());
    EXPECT_FALSE(frame.CheckFrameValid(false));
    EXPECT_TRUE(frame.LBField->text().contains(QStringLiteral("GONE")));
    EXPECT_EQ(QuarvoStreamBytes(*Mask), before);
    // Lower case "name" finds the entry NAME, and a successful choice also lifts the mark.
    ASSERT_TRUE(frame.SelectField(QStringLiteral("name")));
    EXPECT_FALSE(frame.MissingField());
    EXPECT_TRUE(frame.CheckFrameValid(false));
    // A known field is found without regard to case.
    Edit->SetFieldName(QStringLiteral("count"));
    // The item was changed behind the frame's back, so the controls have to be filled again before
    // they are compared.
    frame.SetupEdits();
    EXPECT_FALSE(frame.MissingField());
    // The list shows its own spelling COUNT although the item was given "count".
    EXPECT_EQ(frame.tbx_FieldDef->currentItem()->text(1), QStringLiteral("COUNT"));
}

TEST_F(MaskFrames, RangeAndFloatValidatorsRefuseAMaximumBelowTheMinimum)
{
    TYFRM_MaskItem_EditValidRange range;
    Bind(range, Edit->EditValidRange());
    // Limits nobody has touched are valid, so choosing a range does not at once make the item
    // invalid.
    EXPECT_TRUE(range.AutoClassValid());
    Type(range.EDMin, QStringLiteral("5"));
    Type(range.EDMax, QStringLiteral("5"));
    // Two equal limits of 5 are accepted. Lowering the maximum to 4 is refused.
    EXPECT_TRUE(range.CheckClassValid(true));
    Type(range.EDMax, QStringLiteral("4"));
    EXPECT_FALSE(range.CheckClassValid(true));
    // Comparing the whole list also shows that the accepted check before it opened no message.
    EXPECT_EQ(Boxes.Texts,
              QStringList{QStringLiteral("The maximum cannot be smaller or equal than the minimum!")});
    // Beyond 32 bits the edit's limit is stored, never a wrapped number.
    Type(range.EDMax, QStringLiteral("9999999999"));
    // Cut to 32 bits, 9999999999 would turn into 1410065407, a believable number that nobody
    // typed. The limit 2147483647 is stored instead.
    EXPECT_EQ(Edit->EditValidRange()->Max(), 2147483647);

    TYFRM_MaskItem_EditValidFloat floating;
    Bind(floating, Edit->EditValidFloat());
    Type(floating.EDPMin, QStringLiteral("3"));
    Type(floating.EDPMax, QStringLiteral("25"));
    Type(floating.EDDMin, QStringLiteral("2"));
    Type(floating.EDDMax, QStringLiteral("1"));
    floating.CBSign->setChecked(true);
    const TYClass_MaskItem_EditValidFloat* f = Edit->EditValidFloat();
    // 25 digits before the point are cut to 20. That pair, 3 to 20, is in order, so the check
    // below fails through the decimals alone, with 2 as minimum and 1 as maximum.
    EXPECT_EQ(f->MaxPreDecimals(), 20);
    EXPECT_TRUE(f->Signed());
    EXPECT_FALSE(floating.CheckClassValid(false));
    Type(floating.EDDMax, QStringLiteral("2"));
    EXPECT_TRUE(floating.CheckClassValid(false));

    TYFRM_MaskItem_EditValidFormat format;
    Bind(format, Edit->EditValidFormat());
    Type(format.EDF, QStringLiteral("!99/99"));
    EXPECT_EQ(Edit->EditValidFormat()->Format(), QStringLiteral("!99/99"));
    TYFRM_MaskItem_EditValidLookup lookup;
    Bind(lookup, Edit->EditValidLookup());
    lookup.Lookups->setPlainText(QStringLiteral("sand\nclay\n"));
    // The line break at the end of the text makes no third, empty entry, and filling the control
    // again does not bring it back.
    EXPECT_EQ(Edit->EditValidLookup()->Strings()->Strings(), (QStringList{"sand", "clay"}));
    lookup.SetupEdits();
    EXPECT_EQ(lookup.Lookups->toPlainText(), QStringLiteral("sand\nclay"));
}

TEST_F(MaskFrames, DictionaryValidatorNamesTheDictionaryOnceAndSetsTheComboType)
{
    Edit->SetFieldName(QStringLiteral("SOIL"));
    TYFRM_MaskItem_EditValidDictionary frame;
    Bind(frame, Edit->EditValidDictionary());
    // Bind has already filled the controls once. The second run shows that the name is not
    // appended twice and the eight input types do not become sixteen.
    frame.SetupEdits();
    EXPECT_EQ(frame.LBDictionary->text(), QStringLiteral("Dictionary: SOILDIC"));
    EXPECT_EQ(frame.CBDicInpType->count(), 8);
    // The stored input type is the index plus one, so index 6 gives 7. The order goes from combo
    // to plain dictionary and back, so the item's validation type has to follow in both
    // directions.
    for (const auto& [index, type] :
         {std::pair{6, VDictComboV}, std::pair{2, VDictV}, std::pair{7, VDictComboV}}) {
        frame.CBDicInpType->setCurrentIndex(index);
        EXPECT_EQ(Edit->EditValidDictionary()->DictionaryInputType(), TVAL_InpFldType(index + 1));
        EXPECT_EQ(Edit->ValidationType(), type) << index;
    }
    // NAME has no dictionary, so the label must change to "None" and not keep SOILDIC.
    Edit->SetFieldName(QStringLiteral("NAME"));
    frame.SetupEdits();
    EXPECT_EQ(frame.LBDictionary->text(), QStringLiteral("Dictionary: None"));
}

// A mask's tree shows its pages, their items and below an edit item the one
// validator of its validation type; the item frames carry the position.
TEST_F(MaskFrames, TheTreeShowsTheValidatorOfTheChosenTypeAndItemFramesTheirPosition)
{
    RecordingTreeHandler tree;  // outlives the objects it shows
    QuarvoPtr<TYClass_Mask> mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetDescriptor(QStringLiteral("BHGEN"));
    auto* page = mask->GetMaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->GetCaptionLocalizeStrings()->SetupNew(QStringLiteral("General"));
    auto* label = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
    label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Count"));
    auto* edit = page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
    edit->SetFieldName(QStringLiteral("COUNT"));
    mask->TreeViewUI_AddRootClassTree(&tree);
    mask->TreeViewUI_ExpandNode(true);
    EXPECT_EQ(tree.ChildCaptions(mask->TreeViewUI_TreeNode()), QStringList{"General"});
    EXPECT_EQ(tree.ChildCaptions(page->TreeViewUI_TreeNode()), (QStringList{"Count", "COUNT"}));
    // A new edit item has no validation, hence no validator below it.
    EXPECT_TRUE(tree.ChildCaptions(edit->TreeViewUI_TreeNode()).isEmpty());

    TYFRM_MaskItem_Edit frame;
    Bind(frame, edit);
    frame.Radio(mvr_Range)->click();
    ASSERT_TRUE(edit->EditValidRange()->TreeViewUI_HasConnection());
    // There is one child and not one per validator, although the item can hand out all of its
    // validators.
    EXPECT_EQ(tree.ChildCaptions(edit->TreeViewUI_TreeNode()).size(), 1);
    frame.Radio(mvr_Lookup)->click();
    // The old validator has to leave the tree when the new one enters, while the edit item above
    // them stays connected.
    EXPECT_FALSE(edit->EditValidRange()->TreeViewUI_HasConnection());
    EXPECT_TRUE(edit->EditValidLookup()->TreeViewUI_HasConnection());
    EXPECT_TRUE(edit->TreeViewUI_HasConnection());

    // The position below the item's own controls.
    EXPECT_EQ(frame.SubFramePosition->GetPropertyClassObject(), edit->GetPosition());
    // SubFramePosition is declared as the base frame, so its control is found by object name.
    // Renaming EDLeft would break this lookup.
    Type(frame.SubFramePosition->findChild<QWidget*>(QStringLiteral("EDLeft")), QStringLiteral("42"));
    EXPECT_EQ(edit->GetPosition()->Left(), 42);
    TYFRM_MaskItem_Label labelFrame;
    Bind(labelFrame, label);
    EXPECT_EQ(labelFrame.SubFramePosition()->GetPropertyClassObject(), label->GetPosition());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false here in
    // any case, as the frame is never shown.
    EXPECT_FALSE(labelFrame.SubFramePosition()->isHidden());
    // A label without a mask around it has no position worth editing, so the same frame hides that
    // part when it is bound to it.
    QuarvoPtr<TYClass_MaskItem_Label> loose = TY_Quarvo::CreateRoot<TYClass_MaskItem_Label>();
    Bind(labelFrame, loose.get());
    EXPECT_TRUE(labelFrame.SubFramePosition()->isHidden());
    // The mask goes while the frame is still bound to its edit item. Without this line the frame,
    // declared later, would be destroyed first.
    mask.reset();
}

// The class edit panel's preview of a mask is the mask editor's picture of
// it, and follows what the frames change; the edited mask keeps no link to
// the preview's controls.
TEST_F(MaskFrames, ThePreviewDrawsTheMaskAsTheEditorShowsItAndFollowsTheFrames)
{
    Mask->SetWidth(320);
    Mask->SetHeight(120);
    auto* label = Page->GetMaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
    label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Name"));
    label->Position()->SetBounds(10, 10, 20, 80);
    Edit->SetFieldName(QStringLiteral("NAME"));
    // The last two numbers are height and width in that order: the item ends at x 280 and y 32,
    // just inside the area scanned below.
    Edit->Position()->SetBounds(100, 10, 22, 180);
    const QByteArray before = QuarvoStreamBytes(*Mask);
    const QImage first = RenderMaskPreview(*Mask);
    EXPECT_EQ(first.size(), QSize(320, 120));
    EXPECT_EQ(QuarvoStreamBytes(*Mask), before);
    // Drawing must leave no control behind in the item, as it would point to something that is
    // gone once the picture is done.
    EXPECT_EQ(Edit->EditComponent, nullptr);
    // Something besides the background is drawn where the items are.
    const QRgb background = first.pixel(first.width() - 1, first.height() - 1);
    // The background colour is taken from the bottom right corner, which no item reaches. Counting
    // the pixels that differ keeps the test free of fonts and styles.
    int drawn = 0;
    for (int y = 8; y < 34; ++y)
        for (int x = 8; x < 282; ++x)
            if (first.pixel(x, y) != background) ++drawn;
    EXPECT_GT(drawn, 50);

    TYFRM_MaskItem_Label labelFrame;
    Bind(labelFrame, label);
    label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Borehole name"));
    // Nothing but the caption has changed, so a different picture shows that it is drawn anew from
    // the mask.
    EXPECT_NE(RenderMaskPreview(*Mask), first);
    TYFRM_Mask maskFrame;
    Bind(maskFrame, Mask.get());
    Type(maskFrame.EDWidth, QStringLiteral("400"));
    EXPECT_EQ(RenderMaskPreview(*Mask).width(), 400);

    // The start-up of the model editors installs the painter.
    TYClass_Mask::SetPreviewPainter({});
    // Whether a mask offers a preview depends on a painter being installed.
    EXPECT_FALSE(Mask->HasClassEditPreview());
    // The dialogs in force are kept over the registration and set again afterwards, so it does not
    // change them for later tests.
    const TQuarvoDictionaryDialogs dialogs = QuarvoDictionaryDialogs();
    registerModelEditorServices();
    SetQuarvoDictionaryDialogs(dialogs);
    EXPECT_TRUE(Mask->HasClassEditPreview());
    QImage panel(200, 100, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&panel);
        Mask->DrawClassEditPreview(&painter, panel.rect(), {});
    }
    EXPECT_NE(panel.pixel(10, 10), qRgb(255, 255, 255));
    TYClass_Mask::SetPreviewPainter({});
}

// A mask edited in the class edit panel: its tree leads to the item frames,
// and the preview beside the tree shows the mask.
TEST_F(MaskFrames, TheClassEditPanelLeadsThroughTheMaskAndPreviewsIt)
{
    // The registry is declared outside the panel's scope because the panel's frame handler holds a
    // pointer to it.
    TQuarvoFrameClasses registry;
    std::vector<const TQuarvoFrameClass*> frames;
    // Both lists are joined in one vector before linking, so the registry knows all these frames
    // in one pass.
    for (auto list : {InputDefinitionFrameClasses(), ModelEditorFrameClasses()})
        frames.insert(frames.end(), list.begin(), list.end());
    registry.LinkAvailable(frames, FindFrameKeyClass, false);
    TYClass_Mask::SetPreviewPainter(DrawMaskPreview);
    Mask->SetWidth(300);
    Mask->SetHeight(100);
    Edit->SetFieldName(QStringLiteral("COUNT"));
    Edit->Position()->SetBounds(10, 10, 22, 120);
    {
        TQuarvoClassEditPanel panel;
        panel.resize(900, 600);
        panel.show();
        // The frame classes are set before the mask is connected, as the handler needs them to
        // find a frame for the selected object.
        panel.FrameHandler()->SetFrameClasses(&registry);
        panel.InitLink(nullptr, true);
        panel.InitClassConnection(Mask.get());
        EXPECT_TRUE(panel.PreviewVisible());
        const QImage preview = panel.PreviewBox()->grab().toImage();
        int drawn = 0;
        // The limits are cut to the size of the grabbed picture, so a small preview is never read
        // outside its edges.
        for (int y = 0; y < std::min(preview.height(), 60); ++y)
            for (int x = 0; x < std::min(preview.width(), 150); ++x)
                if (preview.pixelColor(x, y) != QColor(Qt::white)) ++drawn;
        EXPECT_GT(drawn, 100);

        panel.CheckExpandNode(Edit);
        ASSERT_EQ(panel.FrameHandler()->FrameSelectedClass(), Edit);
        auto* frame = panel.findChild<TYFRM_MaskItem_Edit*>();
        ASSERT_NE(frame, nullptr);
        frame->Radio(mvr_Range)->click();
        // Lets waiting events run after the click, before the tree is asked for the validator's
        // node.
        QCoreApplication::processEvents();
        ASSERT_TRUE(Edit->EditValidRange()->TreeViewUI_HasConnection());
        panel.CheckExpandNode(Edit->EditValidRange());
        EXPECT_EQ(panel.FrameHandler()->FrameSelectedClass(), Edit->EditValidRange());
        EXPECT_NE(panel.findChild<TYFRM_MaskItem_EditValidRange*>(), nullptr);
        // The link is cut while both sides exist. The mask belongs to the fixture and outlives the
        // panel.
        panel.ClearClassConnection();
    }
    TYClass_Mask::SetPreviewPainter({});
}

}  // namespace
