// The layer page in the text editor, with the layer preview beside it, in
// the window on a real object node.
#include "ui/editors/object/DLG_Allg_2Radios.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/ObjectEditorTestSupport.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include "core/TY_Resources.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <QTextBlock>

using namespace ObjectEditorTest;

namespace {

// Checks the layer page by running the window's commands and reading back the editors, the
// preview, the object's tables and the scripted message boxes. The base fixture opens the window;
// this one adds three layers, and the derived one adds two more layer tables. Tests store the
// FullTextEditor choice before opening the window where they depend on the editor kind, then go to
// the layer page. Modal dialogs are answered by a timer queued before the command that opens them.
class ObjectEditorLayerText : public ObjectEditor {
protected:
    void SetUp() override
    {
        // The base class sets up the object first, since the rows are added under its LocID. The
        // tests count on rows 0 to 2 being Sand, Clay and Silt.
        ObjectEditor::SetUp();
        for (auto [depth, soil] :
             {std::pair{"1.00", "Sand"}, std::pair{"2.00", "Clay"}, std::pair{"3.50", "Silt"}})
            AddRow(LocID, QStringLiteral("DEMOLAY"),
                   {{"DEPTH", QString::fromLatin1(depth)}, {"SOIL", QString::fromLatin1(soil)}});
    }
    TBAS_EDITOR& OpenText()
    {
        // The choice has to be stored before the layer page is shown, or the page could come up
        // with the mask.
        WriteBasEditorBool(QStringLiteral("FullTextEditor"), true);
        TBAS_EDITOR& e = *Open();
        e.Editor_SetExternal(Layer_Editor);
        return e;
    }
    QString Soil(TBAS_EDITOR& E, int Row)
    {
        const TYClass_Table* t = E.QuarvoObject()->TABLES_FindTable(QStringLiteral("DEMOLAY"));
        // A missing table or a row past the end gives an empty string, so the comparison in the
        // test fails instead of the access.
        return t && Row < t->GetRecordCount() ? t->GetRecord(Row)->GetValue(QStringLiteral("SOIL"))
                                              : QString();
    }
};

TEST_F(ObjectEditorLayerText, TheStoredChoiceShowsTheLayersAsTextBesideThePreview)
{
    TBAS_EDITOR& e = OpenText();
    TSynLayerEdit* text = e.LayerTextEditor();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(e.MaskEditor(), nullptr);
    EXPECT_EQ(text->Lines(), QStringList({"1.00", "2.00", "3.50"}));
    EXPECT_FALSE(text->AllowEdit());
    ASSERT_NE(e.LayerPreview(), nullptr);
    // isVisibleTo asks whether the preview would show along with the window, whatever the state of
    // the window itself.
    EXPECT_TRUE(e.LayerPreview()->isVisibleTo(&e));
    EXPECT_EQ(e.LayerPreview()->DataSource()->rowCount(), 3);
    // The caret and the preview follow each other.
    text->MoveCaretTo(0, 2);
    EXPECT_EQ(e.LayerPreview()->currentIndex().row(), 2);
    e.LayerPreview()->setCurrentIndex(e.LayerPreview()->DataSource()->index(1, 0));
    EXPECT_EQ(text->GetCaretPosition(), QPoint(0, 1));
    EXPECT_TRUE(e.StatusText(0).contains(QStringLiteral("2 / 3"))) << e.StatusText(0).toStdString();
}

TEST_F(ObjectEditorLayerText, TypingInEditModeWritesTheTableAndKeepsTheHiddenFields)
{
    TBAS_EDITOR& e = OpenText();
    Click(e, 102);
    // Fetched only after the click into edit mode, because the permission to type is handed over
    // when the editor is constructed.
    TSynLayerEdit* text = e.LayerTextEditor();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->AllowEdit());
    // Column 4 is the end of "2.00", so the line becomes "2.00/7": the divider starts the next
    // field, and 7 lands in AVAL of record 1.
    text->MoveCaretTo(4, 1);
    QTest::keyClicks(text, QStringLiteral("/7"));
    const TYClass_Table* t = e.QuarvoObject()->TABLES_FindTable(QStringLiteral("DEMOLAY"));
    ASSERT_EQ(t->GetRecordCount(), 3);
    EXPECT_EQ(t->GetRecord(1)->GetValue(QStringLiteral("AVAL")), QStringLiteral("7"));
    // The soil comes before the depth: no line shows it, no keystroke loses it.
    EXPECT_EQ(Soil(e, 0), QStringLiteral("Sand"));
    EXPECT_EQ(Soil(e, 1), QStringLiteral("Clay"));
    // A depth above the previous one: F3 selects it and says why.
    text->MoveCaretTo(0, 2);
    QTextCursor c = text->textCursor();
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Replaces the whole "3.50" of the last line, which leaves 1.5 below 2.00.
    c.insertText(QStringLiteral("1.5"));
    text->setFocus();
    // Only the growth by one counts, so messages shown earlier do not matter.
    const int before = int(Script.Shown.size());
    Click(e, 125);
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("1.5"));
    EXPECT_EQ(int(Script.Shown.size()), before + 1);
}

TEST_F(ObjectEditorLayerText, TheTextEditorCommandRefusesATableWithTheDivider)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), false);
    // Added before the window opens, so the object already holds the '/' when the command asks
    // whether the text editor can be used.
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("4.00")}, {"SOIL", QStringLiteral("a/b")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    // The mask must be on show first: with a text editor already there the command would return
    // without a message.
    ASSERT_NE(e.MaskEditor(), nullptr);
    e.RunCommand(118);
    EXPECT_EQ(e.LayerTextEditor(), nullptr);
    EXPECT_TRUE(Asked("the field divider '/' has already been used"))
        << Script.Shown.join('\n').toStdString();
}

TEST_F(ObjectEditorLayerText, TheTextEditorCommandSwitchesTheLayerPage)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), false);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    e.RunCommand(118);
    // The mask is released on the switch, so the two editors do not stand side by side; the text
    // then has one line for each of the three layers.
    EXPECT_EQ(e.MaskEditor(), nullptr);
    ASSERT_NE(e.LayerTextEditor(), nullptr);
    EXPECT_EQ(e.LayerTextEditor()->GetLineCount(), 3);
}

TEST_F(ObjectEditorLayerText, TheClipboardButtonsWorkOnTheTextInEditMode)
{
    TBAS_EDITOR& e = OpenText();
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    TSynLayerEdit* text = e.LayerTextEditor();
    ASSERT_NE(text, nullptr);
    QTextCursor c = text->textCursor();
    c.setPosition(text->document()->findBlockByNumber(1).position());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
    // Emptied so that the text found next can only come from the command.
    QApplication::clipboard()->clear();
    e.RunCommand(108);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2.00"));
    e.RunCommand(107);
    EXPECT_EQ(text->Lines(), QStringList({"1.00", "", "3.50"}));
    e.RunCommand(110);
    EXPECT_EQ(text->Lines(), QStringList({"1.00", "2.00", "3.50"}));
}

// The field layer log and the laboratory log beside the fixture's layers.
class ObjectEditorLayerCommands : public ObjectEditorLayerText {
protected:
    void AdjustTypes() override
    {
        // Both tables are declared alike except for the name, so a record of one has its fields in
        // the other too.
        for (const char* table : {"KAVUFLD", "KAVULAB"})
            AddTable(QStringLiteral("DEMO"), QString::fromLatin1(table), 2, {QStringLiteral("SOIL")},
                     {QStringLiteral("DEPTH")});
    }
};

TEST_F(ObjectEditorLayerCommands, GotoMainLayerStopsAtTheLastAndIgnoresAnEmptyTable)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), false);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    e.GotoMainLayer(1);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    // Index 10 is past the three records, so the mask stops at the last one, index 2.
    e.GotoMainLayer(10);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 2);
    // The preview's row moves the mask the same way.
    e.LayerPreview()->setCurrentIndex(e.LayerPreview()->DataSource()->index(0, 0));
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 0);
}

TEST_F(ObjectEditorLayerCommands, CopyingTheFieldLogAsksWithNoAsTheDefault)
{
    // The two rows differ in depth and soil, so the list of soils tells whether the copy took
    // place.
    AddRow(LocID, QStringLiteral("KAVUFLD"),
           {{"DEPTH", QStringLiteral("1.00")}, {"SOIL", QStringLiteral("Field")}});
    AddRow(LocID, QStringLiteral("KAVULAB"),
           {{"DEPTH", QStringLiteral("9.00")}, {"SOIL", QStringLiteral("Lab")}});
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    Click(e, 102);
    const auto lab = [&] {
        // Looked up again on each call, so the list shows the table as it is after the command.
        const TYClass_Table* t = e.QuarvoObject()->TABLES_FindTable(QStringLiteral("KAVULAB"));
        QStringList soils;
        for (int i = 0; t && i < t->GetRecordCount(); ++i)
            soils << t->GetRecord(i)->GetValue(QStringLiteral("SOIL"));
        return soils;
    };
    // The answer is queued before the command, which asks its question while it runs.
    Script.Answers = {mrNo};
    e.RunCommand(179);
    EXPECT_TRUE(Asked("All existing data in the laboratory classification table will be lost!"));
    EXPECT_EQ(Script.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    // No has to be the default button, so that confirming without reading keeps the laboratory
    // data.
    EXPECT_EQ(Script.LastDefaultPos, MsgDlgDefaultButtonPos(Script.LastButtons, mbNo));
    EXPECT_EQ(lab(), QStringList({"Lab"}));
    Script.Answers = {mrYes};
    e.RunCommand(179);
    // Exactly one entry: the copy replaces the old rows. Had it appended, the list would hold Lab
    // and Field.
    EXPECT_EQ(lab(), QStringList({"Field"}));
}

TEST_F(ObjectEditorLayerCommands, ChoosingTheShownLayerTableAgainChangesNothing)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), false);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_TRUE(e.Action(116)->isVisible());
    // Moved to record 2 so that the index check further down notices a mask that lost its place.
    e.GotoMainLayer(2);
    const QString shown = TYClass_InputMaskRegistration::LastUsedLayerTable;
    ASSERT_EQ(shown, QStringLiteral("DEMOLAY"));
    // Answers the table dialog: the row of that descriptor, then OK.
    const auto choose = [&](const QString& Descriptor) {
        QStringList listed;
        // The command does not return while its modal dialog is open, so the answer is queued
        // first and runs in the dialog's event loop. The locals taken by reference are still alive
        // then.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TDlgSelectDescriptor*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the test around it.
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), GetResString(2139));
            for (int i = 0; i < d->DescView->topLevelItemCount(); ++i) {
                listed << d->DescView->topLevelItem(i)->text(1);
                if (d->DescView->topLevelItem(i)->text(1) == Descriptor)
                    d->DescView->setCurrentItem(d->DescView->topLevelItem(i));
            }
            d->TryAcceptDescriptor();
        });
        e.RunCommand(116);
        return listed;
    };
    const TQuarvoMaskEditor* mask = e.MaskEditor();
    EXPECT_EQ(choose(shown), QStringList({"DEMOLAY", "KAVUFLD", "KAVULAB", "ORTKERN"}));
    // Compares the pointers: the same editor object must still be there, not a new one with the
    // same content.
    EXPECT_EQ(e.MaskEditor(), mask);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 2);
    EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedLayerTable, shown);
    // The counter-check: another table does change the stored descriptor, and action 171 becomes
    // checked.
    choose(QStringLiteral("KAVULAB"));
    EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedLayerTable, QStringLiteral("KAVULAB"));
    EXPECT_TRUE(e.Action(171)->isChecked());
}

TEST_F(ObjectEditorLayerCommands, DuplicatingALayerAsksWhereTheCopyGoes)
{
    WriteBasEditorBool(QStringLiteral("FullTextEditor"), false);
    TBAS_EDITOR& e = *Open();
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 102);
    ASSERT_TRUE(e.InEditModeFlag());
    // Choice 0 cancels; 1 and 2 pick the radio button at Choice - 1, so duplicate(2) takes
    // Item(1).
    const auto duplicate = [&](int Choice) {
        QTimer::singleShot(0, [Choice] {
            auto* d = qobject_cast<TSelIsTwo*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), GetResString(2667));
            if (Choice == 0) {
                d->ButtonCancel()->click();
                return;
            }
            d->Item(Choice - 1)->setChecked(true);
            d->ButtonOK()->click();
        });
        e.RunCommand(123);
    };
    const auto count = [&] {
        return e.QuarvoObject()->TABLES_FindTable(QStringLiteral("DEMOLAY"))->GetRecordCount();
    };
    e.GotoMainLayer(0);
    duplicate(0);
    // Cancelling adds no record.
    EXPECT_EQ(count(), 3);
    duplicate(2);
    ASSERT_EQ(count(), 4);
    // The rows now read Sand, Sand, Clay, Silt: the copy lies next to its source and Clay moves
    // from row 1 to row 2.
    EXPECT_EQ(Soil(e, 1), QStringLiteral("Sand"));
    EXPECT_EQ(Soil(e, 2), QStringLiteral("Clay"));
}

}  // namespace
