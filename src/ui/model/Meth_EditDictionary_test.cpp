/*
 * Drives the dictionary editor through its own widgets and model on a demo soil dictionary and
 * checks three places after a step: the objects in memory, the grid, and the files on disk. The
 * fixture supplies the node, the registration and a recorder of message boxes whose answer a test
 * can preset. Edits raise change flags in the editor, a save writes the files and clears the
 * flags, and tests then load the file into a fresh object to see what really arrived. Modal
 * dialogs are handled by a callback armed before the click that opens them, because that click
 * does not return until the dialog closes.
 */
#include "ui/model/Meth_EditDictionary.h"

#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/DictionaryEditorTestSupport.h"
#include "ui/model/Dlg_DictionaryEditor.h"
#include "ui/model/Quarvo_ModelEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

using namespace DictionaryEditorTest;

class DictionaryEditorWindow : public TDictionaryEditorFixture {
protected:
    // Types a code into a new row as a user does: the insert button, the
    // text, Enter.
    static void TypeNewCode(TMeth_EditDictionary& Editor, const QString& Code)
    {
        // The click opens a cell editor in the new row. Qt makes such an editor a child of the
        // grid's viewport, so it is searched for there and not under the grid itself. It exists
        // only while the cell is being edited, so the click has to come first.
        Editor.SB_InsertCode->click();
        auto* edit = Editor.FEditGrid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << "the new row's first cell is open for typing";
        QTest::keyClicks(edit, Code);
        QTest::keyClick(edit, Qt::Key_Return);
        // The grid posts the cell once the key's event is done.
        QCoreApplication::processEvents();
    }
    // Reads the editor's current dictionary anew at each call, so the count stays right after a
    // reload has replaced that object. A dictionary must be open.
    static int CodeCount(const TMeth_EditDictionary& Editor) { return Editor.FCurrentDic->Codes()->Count(); }
};

TEST_F(DictionaryEditorWindow, OpensTheDemoSoilsFromTheNodeAndShowsCodesInTheGrid)
{
    registerModelEditorServices();
    // Called for its effect on the node: the list it builds is the one read through MethodList
    // below.
    Node->GetMethodList();
    bool listed = false;
    for (int i = 0; i < Node->MethodList()->Count(); ++i)
        listed = listed || Node->MethodList()->At(i)->MethodIdent == CWT_EditDic;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_EditDic));

    auto editor = Open();
    ASSERT_NE(editor->FCurrentDic, nullptr);
    EXPECT_EQ(editor->FCurrentDic, Reg->LoadedDictionary(QuarvoDemoSoilDictionary));
    EXPECT_EQ(editor->windowTitle(), GetResString(1870));
    EXPECT_TRUE(editor->CaptionPanel->text().contains(QStringLiteral("[DEMOSOIL]  -  ")))
        << editor->CaptionPanel->text().toStdString();
    // One row per code: the unfiltered model must match the dictionary exactly.
    EXPECT_EQ(editor->GridModel()->rowCount(), CodeCount(*editor));
    EXPECT_TRUE(editor->SB_Save->isEnabled());
    EXPECT_TRUE(editor->SB_InsertCode->isEnabled());
    // Building the grid and filling the panel on opening must not count as an edit, or leaving an
    // untouched dictionary would ask about saving.
    EXPECT_FALSE(editor->FDicChanged);
    EXPECT_TRUE(editor->FEditGrid->isColumnHidden(TDictionaryEditModel::ColCodeDB)) << "no recoding";
    EXPECT_TRUE(editor->FEditGrid->isColumnHidden(TDictionaryEditModel::ColOptions));

    // The search field filters the grid's rows.
    QTest::keyClicks(editor->EDFilter, QStringLiteral("SAND"));
    // The filter's rows are counted, not the model's, which keeps a row for each code. Upper-case
    // input finding "Sand" and "sandy" shows that the match ignores case and accepts part of a
    // word.
    EXPECT_EQ(editor->GridFilter()->rowCount(), 5) << "Sand, its three kinds and sandy";
    // Form lookup goes through a free function and not through the fixture, so the registration is
    // taken back here and does not reach into later tests.
    UnregisterEditDictionaryMethod();
}

// Three nodes are refused in two ways: a wrong kind of node gives false, while an unreadable file
// throws. Callers of PrepareNode have to expect both.
TEST_F(DictionaryEditorWindow, RefusesNodesThatAreNoFileDictionary)
{
    TMeth_EditDictionary editor;
    editor.Initialize();
    auto none = TY_Quarvo::CreateRoot<TYOMSY_Dictionary>();
    editor.SetYOMClass(none.get());
    EXPECT_FALSE(editor.PrepareNode()) << "no registration item";
    // The same dictionary name as the valid case, so the database flag alone decides the refusal.
    auto database = MakeNode(QuarvoDemoSoilDictionary);
    database->RegistrationItem->SetIsDatabaseDictionary(true);
    editor.SetYOMClass(database.get());
    EXPECT_FALSE(editor.PrepareNode());
    // A file that does not load opens nothing and passes the loader's error.
    auto broken = MakeNode(QuarvoDemoSoilDictionary);
    QFile::remove(SoilFile());
    {
        // The inner block closes the file before PrepareNode reads it; without it the text could
        // still sit in the write buffer.
        QFile f(SoilFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a dictionary");
    }
    editor.SetYOMClass(broken.get());
    EXPECT_THROW(editor.PrepareNode(), EQuarvoError);
    // After the error nothing may be half open: item, dictionary and caption are empty together.
    EXPECT_EQ(editor.FDicRegItem, nullptr);
    EXPECT_EQ(editor.FCurrentDic, nullptr);
    EXPECT_TRUE(editor.CaptionPanel->text().isEmpty());
}

// Two change flags decide what a save writes. A new code raises only the dictionary's flag, a new
// display name raises the registration's, and the file states before and after show which file was
// touched.
TEST_F(DictionaryEditorWindow, ACodeTypedAndSavedRewritesOnlyTheDictionary)
{
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    const int before = CodeCount(*editor);
    TypeNewCode(*editor, QStringLiteral("Kies"));
    // An accepted code is posted without any message, so the recorder is still empty.
    EXPECT_EQ(Dialogs.Shown, QStringList());
    EXPECT_EQ(CodeCount(*editor), before + 1);
    EXPECT_TRUE(editor->FDicChanged);
    EXPECT_FALSE(editor->FDicRegChanged);
    // Both files are aged before their state is taken, so that a rewrite shows in the file time
    // even when it comes right after the previous write or leaves the bytes equal.
    Age(SoilFile());
    Age(RegFile());
    const TFileState reg = State(RegFile());
    const TFileState soil = State(SoilFile());
    Dialogs.Shown.clear();
    editor->SB_Save->click();
    // The recorder keeps a message as title|type|text. Comparing the whole list also proves that
    // the save showed exactly one message.
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("%1|%2|%3")
                              .arg(GetResString(2428))
                              .arg(int(mtInformation))
                              .arg(GetResStringFmt(1872, {QStringLiteral("Demo soils (SEP3)")}))});
    EXPECT_FALSE(editor->FDicChanged);
    EXPECT_TRUE(State(RegFile()) == reg) << "DICREG.SYS keeps its bytes and time";
    EXPECT_FALSE(State(SoilFile()) == soil);

    // The file holds the new code with its long text.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    // A separate object loaded from disk: asking the editor's own dictionary would only show what
    // is in memory.
    loaded->LoadQuarvoClassFromFile(SoilFile(), true);
    loaded->REFRESH_CodesRuntimes();
    // Only the code was typed, so the long text was filled in by the editor. Without such a
    // default the new code would fail the save's check for a long text.
    EXPECT_EQ(loaded->SEARCH_DefaultLong(QStringLiteral("Kies"), false), QStringLiteral("New code [Kies]"));

    // A new name changes the registration: both files are written.
    QString failure;
    // Armed before the click below. A dialog of another type is closed at once, since otherwise
    // the click would never return; the reason is kept in a string and checked afterwards.
    WidgetTest::WhenModal([&failure](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlgSelDicSettings*>(Modal);
        if (!dialog) {
            failure = QStringLiteral("no settings dialog");
            Modal->close();
            return;
        }
        dialog->EDName->setText(QStringLiteral("Soils of the demo"));
        dialog->BtOK->click();
    });
    editor->SB_Settings->click();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // OK in the settings changes the name in memory at once; the registration file follows with
    // the next save.
    EXPECT_TRUE(editor->FDicRegChanged);
    EXPECT_EQ(editor->FCurrentDic->Description()->DisplayName(), QStringLiteral("Soils of the demo"));
    editor->SB_Save->click();
    // Compared with the state taken before the first save, which had left this file alone.
    EXPECT_FALSE(State(RegFile()) == reg);
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    registration->LoadQuarvoClassFromFile(RegFile(), true);
    EXPECT_EQ(registration->GetDictionaryName(QuarvoDemoSoilDictionary), QStringLiteral("Soils of the demo"));
}

TEST_F(DictionaryEditorWindow, ARefusedCellStaysInEditAndStopsTheToolBar)
{
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    const int before = CodeCount(*editor);
    editor->SB_InsertCode->click();
    auto* edit = editor->FEditGrid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // "S" is already the code for sand in the demo, so this entry is a duplicate and must be
    // refused.
    QTest::keyClicks(edit, QStringLiteral("S"));
    Dialogs.Shown.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().endsWith(GetResString(1771)));
    // The pointer is compared, not just the presence of an editor: the cell must never have
    // closed, so the user's text and cursor are still there.
    EXPECT_EQ(editor->FEditGrid->viewport()->findChild<QLineEdit*>(), edit) << "the cell stays in edit";
    EXPECT_EQ(edit->text(), QStringLiteral("S"));
    // Saving posts the cell first: refused again, nothing saved.
    const TFileState soil = State(SoilFile());
    // The button posts the open cell before it writes. The refusal ends the save there, and the
    // file state stays equal.
    editor->SB_Save->click();
    EXPECT_TRUE(State(SoilFile()) == soil);
    EXPECT_FALSE(editor->CanChangeNode(true)) << "leaving waits for a valid cell";
    // Corrected, it goes in.
    edit->setText(QStringLiteral("S2"));
    // "S2" is not taken, so the same open editor now posts. The count grows by one in total: the
    // refused attempts left no extra row behind.
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(CodeCount(*editor), before + 1);
}

// Runs through the three answers on one editor: Cancel keeps the edits and stays, No restores the
// state of the file, Yes writes it. The order matters, as each part starts from what the one
// before left behind.
TEST_F(DictionaryEditorWindow, LeavingWithChangesAsks)
{
    auto editor = Open();
    TDictionaryEditModel* model = editor->GridModel();
    // Edits through the model directly, without a window or key events. The row is appended, so
    // its index is the new row count less one, and column 0 takes the code.
    ASSERT_TRUE(model->insertRows(model->rowCount(), 1));
    ASSERT_TRUE(model->setData(model->index(model->rowCount() - 1, 0), QStringLiteral("Kies")));
    ASSERT_TRUE(editor->FDicChanged);

    // With no question allowed there is no answer to act on, so pending changes simply block the
    // change of node.
    EXPECT_FALSE(editor->CanChangeNode(false)) << "without the question the window stays";
    Dialogs.Answer = mrCancel;
    EXPECT_FALSE(editor->CanChangeNode(true));
    EXPECT_TRUE(Dialogs.LastButtons & MsgDlgButton(mbCancel));
    // Cancel must leave the new code in both places, in the dictionary as its last code and in the
    // grid as a row; -1 would mean that the grid has lost it.
    EXPECT_NE(editor->GridModel()->RowOf(editor->FCurrentDic->Codes()->CodeAt(CodeCount(*editor) - 1)), -1);
    EXPECT_EQ(editor->FCurrentDic->Codes()->CodeAt(CodeCount(*editor) - 1)->Code(), QStringLiteral("Kies"));

    // No: the file's state comes back and the window may go.
    Dialogs.Answer = mrNo;
    EXPECT_TRUE(editor->CanChangeNode(true));
    EXPECT_FALSE(editor->FDicChanged);
    // Looked up by name again because No reloads the dictionary. Pointers to the earlier
    // dictionary, its codes or the grid's model must not be used past this point.
    TYClass_Dictionary* reloaded = Reg->LoadedDictionary(QuarvoDemoSoilDictionary);
    EXPECT_EQ(editor->FCurrentDic, reloaded);
    EXPECT_FALSE(reloaded->SEARCH_CODEExists(QStringLiteral("Kies")));
    EXPECT_EQ(editor->GridModel()->rowCount(), reloaded->Codes()->Count());

    // A name given in the settings goes back with No as well.
    QString failure;
    WidgetTest::WhenModal([&failure](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlgSelDicSettings*>(Modal);
        if (!dialog) {
            failure = QStringLiteral("no settings dialog");
            Modal->close();
            return;
        }
        dialog->EDName->setText(QStringLiteral("Renamed"));
        dialog->BtOK->click();
    });
    editor->SB_Settings->click();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(editor->FDicRegChanged);
    // The node's item shows the new name straight after OK, before any save, which is why No has
    // to undo it as well.
    EXPECT_EQ(Node->RegistrationItem->DisplayNameCLDefault(), QStringLiteral("Renamed"));
    // The answer is still No from above.
    EXPECT_TRUE(editor->CanChangeNode(true));
    EXPECT_EQ(Node->RegistrationItem->DisplayNameCLDefault(), QStringLiteral("Demo soils (SEP3)"));
    EXPECT_FALSE(editor->FDicRegChanged);

    // Yes saves.
    model = editor->GridModel();
    // Uses the model fetched just above, since the grid may have been rebuilt by the reload.
    ASSERT_TRUE(model->insertRows(model->rowCount(), 1));
    ASSERT_TRUE(model->setData(model->index(model->rowCount() - 1, 0), QStringLiteral("Lehm")));
    Dialogs.Answer = mrYes;
    EXPECT_TRUE(editor->CanChangeNode(true));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    loaded->LoadQuarvoClassFromFile(SoilFile(), true);
    loaded->REFRESH_CodesRuntimes();
    EXPECT_TRUE(loaded->SEARCH_CODEExists(QStringLiteral("Lehm")));
}

TEST_F(DictionaryEditorWindow, ACodeWithoutLongTextIsNotSaved)
{
    auto editor = Open();
    TYClass_DictionaryCode* silt =
        editor->FCurrentDic->Codes()->SEARCH_SearchCode(QStringLiteral("U"), false);
    // Set on the code object itself, past the grid, so nothing notices the edit and the change
    // flag has to be raised by hand in the next line.
    silt->SetDefaultLong(QString());
    editor->FDicChanged = true;
    const TFileState soil = State(SoilFile());
    Dialogs.Shown.clear();
    editor->DoFileSave();
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().endsWith(QStringLiteral("U: ") + GetResString(1769)))
        << Dialogs.Shown.first().toStdString();
    EXPECT_TRUE(State(SoilFile()) == soil);
    // The check moves the focus to the code it complains about, so the user lands on the row to be
    // completed.
    EXPECT_EQ(editor->FocusedCode(), silt) << "the code without text is shown";
    // Leaving with Yes stays on the dictionary as well.
    Dialogs.Answer = mrYes;
    // Yes asks for a save, the save fails its check, and so the node may not change; going on
    // would drop the edits the user wanted kept.
    EXPECT_FALSE(editor->CanChangeNode(true));
    EXPECT_TRUE(State(SoilFile()) == soil);
}

TEST_F(DictionaryEditorWindow, LongTextCellsCarryTheButtonOfTheirLocalizedTexts)
{
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    int asked = 0;
    // Takes the place of the localized-strings dialog and counts its calls. It answers OK, so a
    // wrong call would show in the counter instead of blocking the test.
    editor->EditLongTexts = [&asked](const QString&, TYClass_LocalizeStrings&) {
        ++asked;
        return true;
    };
    const int sand = editor->GridModel()->RowOf(
        editor->FCurrentDic->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false));
    // The row is the model's index, not the position in the filtered view; FocusRow takes it in
    // that form.
    editor->FocusRow(sand, TDictionaryEditModel::ColDefaultLanguage);
    editor->FEditGrid->edit(editor->FEditGrid->currentIndex());
    auto* edit = editor->FEditGrid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // The button is an action inside the line edit, found by its object name, and exists only
    // while the cell is open.
    QAction* button = edit->findChild<QAction*>(QStringLiteral("UserButton"));
    ASSERT_NE(button, nullptr);
    // The demo's definitions hold no localized texts: nothing to edit.
    button->trigger();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("Sand"));
    QString text;
    // A column stands for a definition by position (column less 3). One column past the default
    // language points at a definition that sand does not have, and the result is false instead of
    // an access out of range.
    EXPECT_FALSE(editor->UserButtonContent(sand, TDictionaryEditModel::ColDefaultLanguage + 1, text))
        << "no definition at that position";
}

TEST_F(DictionaryEditorWindow, ViewModeChangesNothing)
{
    // Switched off before Open, so the window is built as a viewer from the start.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    auto editor = Open();
    EXPECT_EQ(editor->windowTitle(), GetResString(1874));
    EXPECT_FALSE(editor->SB_Save->isEnabled());
    EXPECT_FALSE(editor->SB_InsertCode->isEnabled());
    EXPECT_TRUE(editor->SB_Settings->isEnabled()) << "the dialogs open for viewing";
    EXPECT_TRUE(editor->SB_Languages->isEnabled());
    EXPECT_FALSE(editor->GridModel()->flags(editor->GridModel()->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(editor->CBGraphicOptionRemoveSign->isEnabled());
    EXPECT_FALSE(editor->BTSigDlg->isEnabled());
    const TFileState soil = State(SoilFile());
    Dialogs.Shown.clear();
    // Called directly because the disabled button would swallow a click: the save itself must
    // check for edit mode, and must then stay silent.
    editor->DoFileSave();
    EXPECT_TRUE(State(SoilFile()) == soil);
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "no word of a save that did not happen";
}

TEST_F(DictionaryEditorWindow, AFailedSaveKeepsTheChangesAndTheGrid)
{
    auto editor = Open();
    TDictionaryEditModel* model = editor->GridModel();
    ASSERT_TRUE(model->insertRows(model->rowCount(), 1));
    ASSERT_TRUE(model->setData(model->index(model->rowCount() - 1, 0), QStringLiteral("Kies")));
    // Points the registration at a folder that does not exist, so writing the dictionary fails
    // although the edit itself is valid.
    Reg->SetSystemFolder(Tree.Path(QStringLiteral("MISSING/FOLDER/")));
    Dialogs.Shown.clear();
    // Caught by hand and not with EXPECT_THROW, because the message has to be looked at too: it
    // must name the dictionary.
    try {
        editor->DoFileSave();
        ADD_FAILURE() << "the save reported no failure";
    } catch (const EPlatformError& e) {
        EXPECT_TRUE(e.Message().contains(GetResStringFmt(1868, {QStringLiteral("Demo soils (SEP3)")})))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "no word of success";
    // The flag stays up, so the edits still count as unsaved and a later save or the question on
    // leaving covers them.
    EXPECT_TRUE(editor->FDicChanged);
    ASSERT_NE(editor->GridModel(), nullptr) << "the grid is built again";
    // A save rebuilds the grid even when it fails, so the model is fetched from the editor again;
    // the pointer taken at the top may be stale by now.
    EXPECT_EQ(editor->GridModel()->rowCount(), CodeCount(*editor));
    EXPECT_NE(editor->FEditGrid, nullptr);
}

TEST_F(DictionaryEditorWindow, TheOptionPanelShowsAndWritesTheFocusedCode)
{
    auto editor = Open();
    TYClass_Dictionary* dic = editor->FCurrentDic;
    TYClass_DictionaryCode* sand = dic->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
    ASSERT_NE(sand, nullptr);
    // Bit 7 (0x80, 128) is set on top of the number type. The combo box must show the type alone,
    // here index 3; with the bit left in, the value would be 128 or more and match no entry.
    sand->SetTranslateNumberType(TDictCodeTranslateNumberType(0x80 | dctnu_Menge1));
    sand->SetCodeGroupOptionType(3);
    sand->SetCodeBaseOption(dcbo_GraphicOptionRemoveSign, true);
    // The values are set before this call because moving the focus is what fills the panel.
    editor->FocusRow(editor->GridModel()->RowOf(sand), TDictionaryEditModel::ColDefaultLanguage);
    EXPECT_EQ(editor->FCodeBefore, QStringLiteral("S"));
    EXPECT_EQ(editor->CBBTrNType->currentIndex(), 3) << "bit 7 masked off";
    EXPECT_EQ(editor->CBGroup->currentIndex(), 3);
    EXPECT_TRUE(editor->CBGraphicOptionRemoveSign->isChecked());
    EXPECT_EQ(editor->REProzentWert->value(), 80);
    EXPECT_TRUE(editor->CBSyntaxOptionMeasurementPoint->isEnabled()) << "a layer dictionary (type 1)";
    EXPECT_FALSE(editor->DDGram->isEnabled()) << "no standardised-description dictionary";
    // Setting check boxes and spin boxes from code emits Qt's change signals too, so the editor
    // has to tell its own filling from input by the user.
    EXPECT_FALSE(editor->FDicChanged) << "filling the panel changes nothing";

    editor->CBTranslateOptionRemoveSeparator->click();
    EXPECT_TRUE(sand->TranslateOptionRemoveSeparator());
    EXPECT_TRUE(editor->FDicChanged);
    // setValue emits valueChanged, so the editor reacts as it does to typing. The number goes to
    // the default definition's graphic, while the check box above writes to the code itself.
    editor->REGrfSymb->setValue(42);
    EXPECT_EQ(sand->DefaultCodeDef()->Graphic()->SymbolNumber(), 42);
    editor->EDCat->setText(QStringLiteral(" A,B "));
    // Qt emits textEdited for typing only, not for setText, so it is sent by hand. The blanks
    // around " A,B " are trimmed on the way, leaving "A,B".
    emit editor->EDCat->textEdited(editor->EDCat->text());
    EXPECT_EQ(sand->CodeCategories(), QStringLiteral("A,B"));
    EXPECT_EQ(editor->GridModel()->data(editor->GridModel()->index(editor->GridModel()->RowOf(sand), 0),
                                        Qt::ToolTipRole),
              QStringLiteral("A,B"))
        << "the categories are the first cell's comment";
}

TEST_F(DictionaryEditorWindow, SignDialogWritesTheCodesSign)
{
    auto editor = Open();
    TYClass_DictionaryCode* gravel =
        editor->FCurrentDic->Codes()->SEARCH_SearchCode(QStringLiteral("G"), false);
    // Row and column both matter: the column's language selects which definition's sign the dialog
    // edits, here the default one.
    editor->FocusRow(editor->GridModel()->RowOf(gravel), TDictionaryEditModel::ColDefaultLanguage);
    QString caption;
    WidgetTest::WhenModal([&caption](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlgWbSigParam*>(Modal);
        if (!dialog) {
            Modal->close();
            return;
        }
        caption = dialog->windowTitle();
        dialog->RBFCBack->click();
        // One step on from the present sign, so the number compared after OK is sure to differ
        // from the old one.
        dialog->SignBoxChange(dialog->SignBox->SgnIndex() + 1);
        dialog->cbx_Transparent->setChecked(true);
        dialog->BtOK->click();
    });
    const quint16 old = gravel->DefaultCodeDef()->Sign()->Sign1();
    editor->BTSigDlg->click();
    EXPECT_TRUE(caption.startsWith(GetResString(1561) + QStringLiteral(" [QUARDEF]")))
        << caption.toStdString();
    EXPECT_NE(gravel->DefaultCodeDef()->Sign()->Sign1(), old);
    EXPECT_TRUE(gravel->DefaultCodeDef()->Sign()->Transparent());
    EXPECT_TRUE(editor->FDicChanged);
}

TEST_F(DictionaryEditorWindow, AddedLanguagesBecomeColumnsOnlyAfterOK)
{
    auto editor = Open();
    const int columns = editor->GridModel()->columnCount();
    // Opens the dialog and adds the same language in both runs; only the closing button differs,
    // so any difference in the grid comes from OK or Cancel.
    auto run = [&](bool Confirm) {
        WidgetTest::WhenModal([Confirm](QWidget* Modal) {
            auto* dialog = qobject_cast<TDlgSelDicLang*>(Modal);
            if (!dialog) {
                Modal->close();
                return;
            }
            // Replaces the list of names to pick from. indexOf gives -1 for a missing name, which
            // is returned as false, the same as choosing nothing.
            dialog->ChooseName = [](quint32, const QStringList& Names, int& Index, QPoint) {
                Index = int(Names.indexOf(QStringLiteral("English norm 5")));
                return Index >= 0;
            };
            dialog->SB_AddClick();
            if (Confirm)
                dialog->BtOK->click();
            else
                dialog->BtCancel->click();
        });
        editor->SB_Languages->click();
    };
    // Cancel goes first, while the grid is untouched: had the language leaked in, the column count
    // would already be off by one here.
    run(false);
    EXPECT_EQ(editor->GridModel()->columnCount(), columns);
    EXPECT_FALSE(editor->FDicChanged);
    run(true);
    // An assertion that stops the test, because the header of the new column is read next. The
    // language is appended, so the old column count is its index.
    ASSERT_EQ(editor->GridModel()->columnCount(), columns + 1);
    EXPECT_EQ(editor->GridModel()->headerData(columns, Qt::Horizontal).toString(),
              QStringLiteral("English norm 5"));
    EXPECT_TRUE(editor->FDicChanged);
}

// Follows one new code from typing to use: typed, given a sign, saved, found by the search in the
// reloaded file and finally resolved to the sign that is drawn.
TEST_F(DictionaryEditorWindow, ANewCodeIsFoundByTheCodeSearchAndDrawnWithItsSign)
{
    auto editor = Open();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    TypeNewCode(*editor, QStringLiteral("Kies"));
    // Its sign: the gravel pattern (3) of the default table on the code's
    // own background.
    editor->FocusRow(editor->GridModel()->rowCount() - 1, TDictionaryEditModel::ColDefaultLanguage);
    ASSERT_NE(editor->FocusedCode(), nullptr);
    WidgetTest::WhenModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlgWbSigParam*>(Modal);
        if (!dialog) {
            Modal->close();
            return;
        }
        // The box works with positions in the sign table, while signs are known by number, so
        // number 3 is translated first.
        dialog->SignBoxChange(QuarvoSgnReg()->GetSignIndexByNumber(QStringLiteral("QUARDEF"), 3));
        dialog->ColourModeClick(1);
        // Stands in for the colour dialog and must be set before the click that asks for a colour.
        dialog->ChooseColour = [](quint32& Colour) {
            Colour = 0x2060A0;
            return true;
        };
        dialog->SBtnMoreClick();
        dialog->BtOK->click();
    });
    editor->BTSigDlg->click();
    editor->SB_Save->click();
    // Stops here if the save did not go through, as the rest relies on the file holding the code.
    ASSERT_FALSE(editor->FDicChanged);

    // The code search over the dictionary as the file now holds it.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    loaded->LoadQuarvoClassFromFile(SoilFile(), true);
    loaded->REFRESH_CodesRuntimes();
    // Declared before the search dialog, which keeps a pointer to it: locals are destroyed in
    // reverse order, so the helper outlives the dialog.
    TDictionaryQueryHelper helper;
    TDlgSearchCode search;
    search.TheDic = loaded.get();
    search.QueryHelper = &helper;
    search.Setup();
    // Lower-case input must find "Kies", so the search ignores case.
    search.findChild<QLineEdit*>(QStringLiteral("LBEdit"))->setText(QStringLiteral("kies"));
    EXPECT_EQ(search.VisibleTexts(), QStringList{QStringLiteral("New code [Kies]")});

    // The sign a borehole log takes for a layer of that code.
    TDrawSign sign;
    bool topOnly = false;
    // Asks the registration the editor works with, not the reloaded copy, so the new code must be
    // usable there without a restart.
    ASSERT_NE(
        Reg->SIGN_CalculateSingleSign(QStringLiteral("Kies"), QuarvoDemoSoilDictionary, 0, sign, topOnly),
        nullptr);
    // The sign number and colour picked in the dialog come back unchanged, with the colour as the
    // code's own background.
    EXPECT_EQ(sign.MainSign[0].Index, 3);
    EXPECT_EQ(sign.BackColor, 0x2060A0u);
}

}  // namespace
