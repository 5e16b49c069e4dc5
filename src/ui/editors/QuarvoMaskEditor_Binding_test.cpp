// The mask editor's binding with typed input: a keystroke writes the field,
// the field-change cascade runs at the commit (or per keystroke when the
// field asks for it), a field shown twice follows, the focus keeps to the
// page, the page keys, the label macros, the dictionary combos and the
// fields set from outside.
#include "ui/editors/QuarvoMaskEditor.h"

#include "data/tables/TablesTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/editors/MaskEditorTestSupport.h"
#include "ui/editors/QuarvoMaskDictionaryLists.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace MaskEditorTest;

namespace {

// Each test starts with the layer mask built but no records and no open editor. The test adds its
// layers, calls OpenEditor, and then calls Count if it needs the counters, so nothing raised while
// the editor opens is counted.
class MaskEditorBinding : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        MaskEditorFixture::SetUp();
        BuildLayerMask();
    }
    // Counts the cascade and the committed changes; notes SOIL at every preview.
    void Count()
    {
        Editor->OnFieldContentChanged = [this](QObject*, TYClass_Table*, QString&, TYClass_IDList&,
                                               TYClass_IDList&, int, TYClass_Record*) { ++Cascades; };
        Editor->OnImmediateContentChanged = [this](QObject*, TYClass_Table*, TYClass_Record*) {
            ++Committed;
        };
        Editor->OnLayerPreview = [this](QObject*, TYClass_Table*, int, TYClass_Record*) {
            // The value is read back through Value at the moment of the preview, so the list
            // proves that the keystroke had reached the field before the preview was raised.
            Soils << Value("SOIL");
        };
    }
    // Replaces the control's text, or appends to it.
    void Type(const char* Field, const char* Text, bool Replace = true)
    {
        // A failed ASSERT in here leaves this helper but not the calling test, which goes on with
        // its next line.
        QWidget* control = ControlOf(Field);
        ASSERT_NE(control, nullptr) << Field;
        control->setFocus();
        // Selecting everything makes the first key replace the old text, while end(false) puts the
        // cursor behind it without a selection. Controls that are no line edit get the keys as
        // they are.
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            if (Replace)
                line->selectAll();
            else
                line->end(false);
        }
        // Cleared after the focus move, so that the list holds the previews of the keys below and
        // none from before them.
        Soils.clear();
        QTest::keyClicks(control, QString::fromLatin1(Text));
    }

    // Raised by OnFieldContentChanged, the cascade. Committed counts OnImmediateContentChanged
    // apart from it, because a field can cascade while it is being typed in without having
    // committed anything.
    int Cascades = 0;
    int Committed = 0;
    QStringList Soils;
};

TEST_F(MaskEditorBinding, EachKeystrokeWritesTheFieldAndTheCascadeRunsOnceAtTheCommit)
{
    // The soil starts empty, so the two keys of "12" must leave exactly two notes, "1" and then
    // "12".
    AddLayer("1.5", "");
    OpenEditor();
    Count();
    Type("SOIL", "12");
    EXPECT_EQ(Soils, (QStringList{"1", "12"})) << "written at each keystroke";
    EXPECT_EQ(Cascades, 0);
    EXPECT_EQ(Committed, 0);
    // Enter commits the pending control: one cascade and one committed change for the two
    // keystrokes together.
    QTest::keyClick(ControlOf("SOIL"), Qt::Key_Return);
    EXPECT_EQ(Cascades, 1);
    EXPECT_EQ(Committed, 1);
    EXPECT_EQ(Value("SOIL"), QStringLiteral("12"));
    EXPECT_EQ(FocusedField(), QStringLiteral("DATUM")) << "Enter goes to the next editable field";
    // Leaving it again commits nothing more.
    QTest::keyClick(ControlOf("DATUM"), Qt::Key_Tab);
    // Nothing was typed in DATUM, so leaving it by Tab has no pending value to write and the count
    // stays at 1.
    EXPECT_EQ(Cascades, 1);
}

TEST_F(MaskEditorBinding, ANumberIsWrittenAsTypedAndShownInItsDisplayFormAfterTheCommit)
{
    AddLayer("1.5", "sand");
    OpenEditor();
    auto* depth = qobject_cast<QLineEdit*>(ControlOf("DEPTH"));
    // The record holds "1.5", and the two decimals come from the display form. The same difference
    // returns after typing: "2.5" is stored at once, and the control turns to "2.50" when Enter
    // commits it.
    EXPECT_EQ(depth->text(), QStringLiteral("1.50"));
    Type("DEPTH", "2.5");
    EXPECT_EQ(Value("DEPTH"), QStringLiteral("2.5"));
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_EQ(depth->text(), QStringLiteral("2.50"));
    // Rewriting the control with its display form must not be taken for a faulty input and raise a
    // message.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(MaskEditorBinding, AFieldThatAsksForItCascadesAtEveryKeystroke)
{
    AddLayer("1.5", "");
    OpenEditor();
    Count();
    // Set when the editor is already open, so the test also shows that the option is looked up
    // while typing and is not fixed at opening.
    Options("SOIL")->SetValidateImmediateChangeEvent(true);
    Type("SOIL", "12");
    // One cascade for each key of "12". The commit runs its own on top of them, which makes three,
    // while the committed change is raised once.
    EXPECT_EQ(Cascades, 2);
    EXPECT_EQ(Committed, 0) << "the committed change comes at the commit";
    QTest::keyClick(ControlOf("SOIL"), Qt::Key_Return);
    EXPECT_EQ(Cascades, 3);
    EXPECT_EQ(Committed, 1);
}

TEST_F(MaskEditorBinding, AFieldOnTwoPagesFollowsOnTheOtherAndOutsideEditModeNothingIsWritten)
{
    AddLayer("1.5", "sand");
    OpenEditor();
    // The second argument is the page: this is the control of the same field on page 1, while the
    // typing goes to the one on page 0.
    auto* other = qobject_cast<QLineEdit*>(ControlOf("SOIL", 1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), QStringLiteral("sand"));
    // The "y" is appended to "sand" and not committed, so the other control has to follow at the
    // keystroke.
    Type("SOIL", "y", false);
    EXPECT_EQ(other->text(), QStringLiteral("sandy"));
    Editor->SetEditMode(false, false);
    EXPECT_FALSE(ControlOf("SOIL")->isEnabled());
    // A disabled line edit still accepts setText and signals the change. The record must keep
    // "sandy" all the same, because the editor is no longer in edit mode.
    qobject_cast<QLineEdit*>(ControlOf("SOIL"))->setText(QStringLiteral("clay"));
    EXPECT_EQ(Value("SOIL"), QStringLiteral("sandy"));
}

TEST_F(MaskEditorBinding, ShowDataWritesOnlyControlsWhoseTextDiffersAndF2OpensTheHiddenCalendar)
{
    AddLayer("1.5", "sand");
    AddLayer("2.5", "sand");
    OpenEditor();
    // The two layers share the soil and differ in depth, so moving from record 0 to record 1
    // should change one control of the two. The spies are connected after opening, which keeps the
    // first filling out of the counts.
    QSignalSpy soil(qobject_cast<QLineEdit*>(ControlOf("SOIL")), &QLineEdit::textChanged);
    QSignalSpy depth(qobject_cast<QLineEdit*>(ControlOf("DEPTH")), &QLineEdit::textChanged);
    Editor->SetCurrentRecordIndex(1);
    Editor->ShowData(false);
    EXPECT_EQ(soil.count(), 0) << "the same soil is not written again";
    EXPECT_EQ(depth.count(), 1);
    auto* date = qobject_cast<TQuarvoDateEdit*>(ControlOf("DATUM"));
    ASSERT_NE(date, nullptr);
    date->setFocus();
    QTest::keyClick(date, Qt::Key_F2);
    // An ASSERT, because the lines below use the calendar's pointer and would crash on null.
    ASSERT_NE(date->Calendar(), nullptr);
    EXPECT_TRUE(date->Calendar()->isVisible());
    date->Calendar()->close();
}

TEST_F(MaskEditorBinding, TabAndShiftTabWrapOnThePageAndThePageKeysWrapThePages)
{
    AddLayer("1.5");
    OpenEditor();
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH")) << "ShowData with focus takes the first field";
    // NOTE is the last field of page 0, so Tab has to wrap to DEPTH, the first one, and must not
    // go on to page 1.
    ControlOf("NOTE")->setFocus();
    QTest::keyClick(ControlOf("NOTE"), Qt::Key_Tab);
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH"));
    EXPECT_EQ(Editor->currentIndex(), 0);
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so the test sends it in
    // that form.
    QTest::keyClick(ControlOf("DEPTH"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedField(), QStringLiteral("NOTE"));
    QTest::keyClick(ControlOf("DEPTH"), Qt::Key_Tab);

    // Ctrl+Tab and Ctrl+Page Down are not the editor's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Editor->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Editor->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(Editor->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), ControlOf("SOIL", 1));
    // The mask has two pages, so Page Down on index 1 wraps to 0, and Page Up from there wraps
    // back to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(Editor->currentIndex(), 0) << "Page Down on the last page shows the first";
    EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(Editor->currentIndex(), 1);
    // A click on a tab takes no focus from the field.
    EXPECT_EQ(Editor->tabBar()->focusPolicy(), Qt::NoFocus);
}

TEST_F(MaskEditorBinding, LabelMacrosOfTheRecordsAndTextMacrosOfTheObject)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    const QString system = QStringLiteral("{7E0B1F52-0000-4000-8000-00000000CE11}");
    // Gives DEPTH a second view in cm for one unit system. While that system is the user's current
    // one, a stored depth of 2.5 shows as 250 in the label macros.
    TYClass_FieldDef* depth = Field(*Layers()->GetTableStructure(), "DEPTH");
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("cm"));
    view->SetFormat(QStringLiteral("10.0"));
    view->UnitSystems()->AddString(system);
    SetCurrentUserUnitSystem(system);
    TYClass_MaskPage* page = Masks.Mask->MaskPages()->Page(1);
    const char* texts[] = {"$Prev$",     "$next$",     "$RecIdx$", "$RecCount$",   "Nr. $RecIdx$",
                           "$SubCount$", "$MainFrom$", "$prev$",   "Soil: $SOIL$", "$NOSUCHFIELD$"};
    // The step is added before use: the first label sits at 82 and the tenth at 280, so none of
    // them overlap.
    int top = 60;
    for (const char* text : texts)
        TMaskBuilder::Label(page, QString::fromLatin1(text), ItemRect(10, top += 22, 150, 20), true);
    AddLayer("1.0");
    AddLayer("2.5");
    AddLayer("4.0");
    OpenEditor();
    // Reads the added labels by object name in the order of the texts, from L12S for the first to
    // L111S for the tenth. A position in the result is therefore an index into texts.
    const auto shown = [&] {
        QStringList list;
        for (int i = 2; i < 2 + int(std::size(texts)); ++i)
            list << Editor->widget(1)->findChild<QLabel*>(QStringLiteral("L1%1S").arg(i))->text();
        return list;
    };
    const QStringList first = shown();
    // Record 0 has no predecessor, so the first text is empty. The second is the depth of record
    // 1, 2.5 as 250 cm. The record index is shown counted from 1.
    EXPECT_EQ(first.mid(0, 4), (QStringList{"", "250", "1", "3"})) << "record 0";
    // $RecIdx$ is taken as a record macro when it is the whole text. Within a longer text it is
    // looked up like a field, finds none and vanishes, which leaves "Nr. " with its blank.
    EXPECT_EQ(first[4], QStringLiteral("Nr. ")) << "a text with more than the macro is no record macro";
    EXPECT_EQ(first.mid(5, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(first[8], QStringLiteral("Soil: sand")) << "a field macro of the record";
    EXPECT_EQ(first[9], QString()) << "a macro that cannot be translated shows empty";
    Editor->SetCurrentRecordIndex(2);
    Editor->ShowData(false);
    const QStringList last = shown();
    // The last record mirrors the first: there is no next depth, and index 2 shows as 3 of 3.
    EXPECT_EQ(last.mid(0, 4), (QStringList{"250", "", "3", "3"})) << "record 2: the depth of record 1 in cm";
    EXPECT_EQ(last[7], QStringLiteral("250")) << "the macro in lower case is the same macro";
    // The unit system is set through a free function and not on the editor, so it is put back for
    // the tests that follow.
    SetCurrentUserUnitSystem(QString());
}

TEST_F(MaskEditorFixture, FieldsSetFromOutsideAndALineWithoutValueEmptiesItsField)
{
    // This test uses the base fixture, which has no layer mask, and builds a page with two
    // coordinate fields of the object's general data.
    TYClass_MaskPage* page = Masks.Page(QStringLiteral("General"));
    TMaskBuilder::Edit(page, "XCOORD", VNoV, ItemRect(10, 10, 100, 20));
    TMaskBuilder::Edit(page, "YCOORD", VNoV, ItemRect(10, 40, 100, 20));
    Object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3500000"), false, true);
    OpenEditor(MSKEdGeneralData, true, "LOC");
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("XCOORD"))->text(), QStringLiteral("3500000"));
    // An entry of the form name=value sets the field, and a bare name empties it. The results are
    // read from the editor, the object and the controls, since all three have to agree.
    Editor->UpdateFieldContents({QStringLiteral("XCOORD"), QStringLiteral("YCOORD=5700000")});
    EXPECT_EQ(Value("XCOORD"), QString());
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("XCOORD")), QString());
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("YCOORD")), QStringLiteral("5700000"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("XCOORD"))->text(), QString());
    EXPECT_EQ(qobject_cast<QLineEdit*>(ControlOf("YCOORD"))->text(), QStringLiteral("5700000"));
}

TEST_F(MaskEditorFixture, DictionaryCombosKeepTheirListsUntilTheRegistrationChanges)
{
    AddDictionary("SOILS", {{"S", "sand"}, {"G", "gravel"}, {"U", "silt"}});
    SetDictionary(*Layers()->GetTableStructure(), "SOIL", "SOILS", 0);
    Field(*Layers()->GetTableStructure(), "SOIL")->SetDictionaryInputType(TVKK_NoEditC);
    TMaskBuilder::Edit(Masks.Page(QStringLiteral("Combo")), "SOIL", VDictComboV, ItemRect(10, 10, 120, 20));
    AddLayer("1.0", "G");
    AddLayer("2.0", "U");
    // The lists are shared beyond this editor, so they are emptied first. Otherwise the count of 1
    // further down could include lists from earlier tests.
    QuarvoMaskDictionaryLists().Clear();
    OpenEditor();
    auto* combo = qobject_cast<QComboBox*>(ControlOf("SOIL"));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable()) << "a list without own texts";
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The list shows the long texts in alphabetical order and not in the order of registration,
    // with an empty entry in front.
    EXPECT_EQ(items, (QStringList{"", "gravel", "sand", "silt"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("gravel"));
    // Filling a combo anew removes its old rows, so a count of 0 after the record change shows
    // that the list was left alone.
    QSignalSpy cleared(combo->model(), &QAbstractItemModel::rowsRemoved);
    Editor->SetCurrentRecordIndex(1);
    Editor->ShowData(false);
    EXPECT_EQ(combo->currentText(), QStringLiteral("silt"));
    EXPECT_EQ(cleared.count(), 0) << "the same list is not set again";
    EXPECT_EQ(QuarvoMaskDictionaryLists().Count(), 1);
    // A choice from the list is the code in the record.
    combo->setFocus();
    // One step up from "silt" is "sand". The combo shows the text while the record receives the
    // code S.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), QStringLiteral("sand"));
    EXPECT_EQ(Value("SOIL"), QStringLiteral("S"));
    // The registration note alone leaves the combo as it is. The next ShowData builds the list
    // again and finds "sand" through the stored code S.
    NoteQuarvoDictionaryRegistrationChanged();
    Editor->ShowData(false);
    EXPECT_GE(cleared.count(), 1) << "a changed registration builds the list again";
    EXPECT_EQ(combo->currentText(), QStringLiteral("sand"));
}

}  // namespace

namespace {

// A mask's combo on a field whose own input type stores codes typed as codes
// (the demo's soils): the combo lists the long texts, a stored code shows its
// text, a choice stores the code, and leaving the combo refuses nothing.
TEST_F(MaskEditorFixture, ACodeFieldInAMaskCombo)
{
    // The comma is the character between the codes in the multiple case below, where "S,U" stands
    // for two entries.
    AddDictionary("SOILS", {{"S", "sand"}, {"G", "gravel"}, {"U", "silt"}}, ",");
    TYClass_FieldDef* soil = Field(*Layers()->GetTableStructure(), "SOIL");
    TYClass_Record* first = AddLayer("1.0", "G");
    TYClass_Record* second = AddLayer("2.0", "U");
    // Each round opens a new editor on a new mask with another input type, and the trace names the
    // type in a failure message.
    for (const TVAL_InpFldType type : {TVQC_Single, TVQC_Multi, TVQK_Single}) {
        SCOPED_TRACE(int(type));
        SetDictionary(*Layers()->GetTableStructure(), "SOIL", "SOILS", 0);
        soil->SetDictionaryInputType(type);
        soil->PrepareValidationOptions();
        // The previous round left S in the first record by its choice, so both records get their
        // starting codes back.
        first->SetValue(QStringLiteral("SOIL"), QStringLiteral("G"));
        second->SetValue(QStringLiteral("SOIL"),
                         type == TVQC_Multi ? QStringLiteral("S,U") : QStringLiteral("U"));
        Masks = TMaskBuilder();
        TYClass_MaskPage* page = Masks.Page(QStringLiteral("Combo"));
        TMaskBuilder::Edit(page, "SOIL", VDictComboV, ItemRect(10, 10, 120, 20));
        TMaskBuilder::Edit(page, "DEPTH", VRealV, ItemRect(10, 40, 120, 20));
        QuarvoMaskDictionaryLists().Clear();
        OpenEditor();
        auto* combo = qobject_cast<QComboBox*>(ControlOf("SOIL"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), QStringLiteral("gravel")) << "the stored code shows its text";

        // Picking "sand" stores its code; going on to the next field keeps it.
        combo->setFocus();
        // The entries are the empty one, gravel, sand and silt, so one step down from "gravel"
        // reaches "sand".
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentText(), QStringLiteral("sand"));
        EXPECT_EQ(Value("SOIL"), QStringLiteral("S"));
        QTest::keyClick(combo, Qt::Key_Tab);
        // A refused commit would report from the event loop, so pending events are run before the
        // focus and the value are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(FocusedField(), QStringLiteral("DEPTH")) << "the choice is not refused";
        EXPECT_EQ(Value("SOIL"), QStringLiteral("S"));

        // Several codes show as their texts and stay as they are stored.
        Editor->SetCurrentRecordIndex(1);
        Editor->ShowData(false);
        if (type == TVQC_Multi) {
            // "S,U" matches no single entry, so nothing is selected and the two texts appear as
            // the placeholder.
            EXPECT_EQ(combo->currentIndex(), -1);
            EXPECT_EQ(combo->placeholderText(), QStringLiteral("sand, silt"));
            // The combo has no selection here, and the commit must not write that emptiness over
            // the stored codes.
            EXPECT_TRUE(Editor->CommitItem(Editor->ItemOfControl(combo)));
            EXPECT_EQ(Value("SOIL"), QStringLiteral("S,U"));
        } else {
            EXPECT_EQ(combo->currentText(), QStringLiteral("silt"));
        }
        // The editor goes before the next round assigns a new TMaskBuilder, so it is not left
        // working on items of a replaced mask.
        Editor.reset();
    }
}

}  // namespace
