/*
 * Tests the macro dialog against a small fixed field tree, first through the dialog object and
 * then through the modal routines. The first group calls Prepare and Setup directly, so no window
 * has to be shown, and drives the dialog through its public widgets and methods. The second group
 * registers a callback with WhenModal before it calls a routine, because the routine blocks until
 * the dialog closes. Both rely on the node names and images that TYMacroTest_Object supplies.
 */
#include "ui/framework/richtext/FRM_BasicRTF.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTree.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace {

// Offers "Data types [DT]" > "Layers [LAY]" > Depth (a parameter), Soil and a
// data-sequence source, and "Wells [WEL]" > Yield; with CAS numbers when
// asked to.
class TYMacroTest_Object : public TY_Quarvo {
    QUARVO_CLASS(TYMacroTest_Object, TY_Quarvo)
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override
    {
        Q_UNUSED(PropQuarvo);
        // Lets the tests check that the property number given to Prepare reaches the builder.
        LastPropID = PropID;
        InfoHint = QStringLiteral("Fields of the layer table");
        // The number is a further part of the node text after a "|". With CAS switched off the
        // part is missing altogether.
        const QString cas = WithCAS ? QStringLiteral("|7440-44-0") : QString();
        TYClass_QuarvoTreeNode* root = Tree->AddNameDescriptorNode(
            nullptr, QStringLiteral("Data types"), QStringLiteral("DT"), PR_Parameters, nullptr);
        TYClass_QuarvoTreeNode* layers =
            Tree->AddNameDescriptorNode(root, QStringLiteral("Layers"), QStringLiteral("LAY"), 0, nullptr);
        // The only node with the parameter image, which makes it the only one that
        // tedmt_formelparam wraps in "$". "DEPTH|7440-44-0" is split into the macro name and the
        // CAS number.
        Tree->AddNameDescriptorNode(layers, QStringLiteral("Depth"), QStringLiteral("DEPTH") + cas,
                                    PR_Parameter, nullptr);
        Tree->AddNameDescriptorNode(layers, QStringLiteral("Soil"), QStringLiteral("SOIL"), 0, nullptr);
        // The blanks around the name are deliberate test data: the tedmt_sndparam case expects
        // "Source" without them. The macro name starts with a source prefix.
        Tree->AddNameDescriptorNode(layers, QStringLiteral(" Source "), QStringLiteral("-> SRC"), 0, nullptr);
        TYClass_QuarvoTreeNode* wells =
            Tree->AddNameDescriptorNode(root, QStringLiteral("Wells"), QStringLiteral("WEL"), 0, nullptr);
        Tree->AddNameDescriptorNode(wells, QStringLiteral("Yield"), QStringLiteral("YIELD"), 0, nullptr);
        return true;
    }
    bool ParameterTreeWithCAS() const override { return WithCAS; }

public:
    bool WithCAS = false;
    // No quint8 can be -1, so this value means that the tree has not been asked for yet.
    int LastPropID = -1;
};
QUARVO_CLASS_IMPL(TYMacroTest_Object)

// Builds no tree itself; its frame-information handler does.
class TYMacroTest_Element : public TY_Quarvo {
    QUARVO_CLASS(TYMacroTest_Element, TY_Quarvo)
    TY_Quarvo* GetFrameInfoHandler() override { return Handler; }

public:
    // Not owned. Null means there is no fallback, and the element itself is a handler that the
    // dialog skips.
    TY_Quarvo* Handler = nullptr;
};
QUARVO_CLASS_IMPL(TYMacroTest_Element)

QTreeWidgetItem* MacroNodeOf(TQuarvoCxTreeList* List, const QString& MacroName)
{
    // Compares exactly and visits hidden nodes as well, so the search tests can look up a node
    // that the filter has removed from view.
    for (QTreeWidgetItemIterator it(List); *it; ++it)
        if ((*it)->text(1) == MacroName) return *it;
    return nullptr;
}

// Looks in the parameter column, where MacroNodeOf looks in the macro name column.
QTreeWidgetItem* MacroNodeNamed(TQuarvoCxTreeList* List, const QString& Parameter)
{
    for (QTreeWidgetItemIterator it(List); *it; ++it)
        if ((*it)->text(0) == Parameter) return *it;
    return nullptr;
}

class MacroDialogTest : public ::testing::Test {
protected:
    // Each test gets its own object, and as a member it outlives the dialogs created in the test
    // body, as Prepare requires.
    QuarvoPtr<TYMacroTest_Object> obj = TY_Quarvo::CreateRoot<TYMacroTest_Object>();

    void Open(TYFRM_DLG_EditMakro& Dlg, TEditMacroType Mode, const QString& Macro, quint8 Options = 0)
    {
        Dlg.Prepare(obj.get(), 7, QStringLiteral("Formula"), QStringLiteral("Fields:"), Mode, Options, Macro);
        // Does the work of the first show, so the tree and panels are ready without a window on
        // screen.
        Dlg.Setup();
    }
};

TEST_F(MacroDialogTest, FillsTheTreeFromTheObjectWithItsInfoAndCASColumn)
{
    // Has to be set before Open, since the CAS column is added while the tree is built.
    obj->WithCAS = true;
    TYFRM_DLG_EditMakro dlg;
    Open(dlg, tedmt_formel, QString());
    EXPECT_EQ(obj->LastPropID, 7);
    EXPECT_EQ(dlg.LBInfo->text(), QStringLiteral("Fields of the layer table"));
    ASSERT_EQ(dlg.CASColumnIndex(), 3) << "after parameter, macro name and unit";
    QTreeWidgetItem* depth = MacroNodeNamed(dlg.ParameterList(), QStringLiteral("Depth"));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->text(1), QStringLiteral("DEPTH"));
    EXPECT_EQ(depth->text(3), QStringLiteral("7440-44-0"));
    EXPECT_EQ(depth->parent()->text(0), QStringLiteral("Layers"));

    // A CAS number alone finds its leaf.
    dlg.Search(QStringLiteral("7440"));
    EXPECT_FALSE(depth->isHidden());
    // Soil has no CAS number and its names do not contain the text, so the filter drops it.
    EXPECT_TRUE(MacroNodeNamed(dlg.ParameterList(), QStringLiteral("Soil"))->isHidden());
}

TEST_F(MacroDialogTest, FallsBackToTheFrameInformationHandler)
{
    QuarvoPtr<TYMacroTest_Element> element = TY_Quarvo::CreateRoot<TYMacroTest_Element>();
    // The element declines to build, so the tree has to come from obj, which also receives the
    // property number 3.
    element->Handler = obj.get();
    TYFRM_DLG_EditMakro dlg;
    dlg.Prepare(element.get(), 3, QString(), QString(), tedmt_simpleparam, 0, QString());
    dlg.Setup();
    EXPECT_NE(MacroNodeOf(dlg.ParameterList(), QStringLiteral("DEPTH")), nullptr);
    EXPECT_EQ(obj->LastPropID, 3);
    EXPECT_TRUE(dlg.LBFields->isHidden()) << "no field-list caption";

    // Without any builder the tree stays empty and nothing breaks.
    element->Handler = element.get();
    // A second dialog is needed because Setup runs only once for each of them.
    TYFRM_DLG_EditMakro empty;
    empty.Prepare(element.get(), 3, QString(), QString(), tedmt_simpleparam, 0, QString());
    empty.Setup();
    EXPECT_EQ(empty.ParameterList()->topLevelItemCount(), 0);
    EXPECT_FALSE(empty.ButtonOK->isEnabled());
    EXPECT_FALSE(empty.TryAccept());
}

TEST_F(MacroDialogTest, ChoiceModesAcceptOnlyLeaves)
{
    TYFRM_DLG_EditMakro dlg;
    Open(dlg, tedmt_simpleparam, QString());
    // isHidden reflects the explicit hide and therefore works on a dialog that was never shown.
    EXPECT_TRUE(dlg.MemoPanel->isHidden());
    EXPECT_TRUE(dlg.ButtonHelp->isHidden());
    TQuarvoCxTreeList* list = dlg.ParameterList();
    QTreeWidgetItem* group = MacroNodeOf(list, QStringLiteral("LAY"));
    // Making the item current also selects it, and the selection signal brings the OK button up to
    // date.
    list->setCurrentItem(group);
    EXPECT_FALSE(dlg.ButtonOK->isEnabled());
    dlg.NodeDoubleClicked(group);
    // Rejected is also the result of a dialog that has not been closed, so this shows that the
    // double click did nothing.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_TRUE(dlg.SelectedShortName().isEmpty());

    list->setCurrentItem(MacroNodeOf(list, QStringLiteral("SOIL")));
    EXPECT_TRUE(dlg.ButtonOK->isEnabled());
    // The item is selected already; TryAccept reads the selection and not the node passed in.
    dlg.NodeDoubleClicked(list->currentItem());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Macro(), QStringLiteral("SOIL"));
    EXPECT_EQ(dlg.SelectedLongName(), QStringLiteral("Soil"));
    EXPECT_EQ(dlg.SelectedParentLongName(), QStringLiteral("Data types")) << "two levels up";
    EXPECT_EQ(dlg.SelectedParentShortName(), QStringLiteral("DT"));
}

TEST_F(MacroDialogTest, ResultOfEachChoiceMode)
{
    struct Case {
        TEditMacroType Mode;
        const char* Node;
        const char* Macro;
    };
    const Case cases[] = {
        {tedmt_formelparam, "DEPTH", "$DEPTH$"},  // the parameter image
        {tedmt_formelparam, "SOIL", "SOIL"},     {tedmt_paramdesc, "DEPTH", "[DEPTH]"},
        {tedmt_simpleparam, "DEPTH", "DEPTH"},   {tedmt_sndparam, "-> SRC", "Source"},  // the long name
    };
    // Accepting ends a dialog and Setup runs once, so each case starts with a new one.
    for (const Case& c : cases) {
        TYFRM_DLG_EditMakro dlg;
        Open(dlg, c.Mode, QString());
        dlg.ParameterList()->setCurrentItem(MacroNodeOf(dlg.ParameterList(), QString::fromLatin1(c.Node)));
        ASSERT_TRUE(dlg.TryAccept()) << c.Node;
        EXPECT_EQ(dlg.Macro(), QString::fromLatin1(c.Macro)) << int(c.Mode) << c.Node;
    }
}

TEST_F(MacroDialogTest, PreselectsTheCurrentChoiceIgnoringCase)
{
    struct Case {
        TEditMacroType Mode;
        const char* Macro;
        const char* Selected;  // macro name of the selected node, empty for none
    };
    // The names differ in case from the nodes on purpose. For "a + $depth$" the part between the
    // signs is searched, for "Yield [Yield]" the part in brackets.
    const Case cases[] = {
        {tedmt_formelparam, "a + $depth$", "DEPTH"},
        {tedmt_simpleparam, "soil", "SOIL"},
        {tedmt_paramdesc, "Yield [Yield]", "YIELD"},
        {tedmt_sndparam, "-> src", "-> SRC"},  // a source: by its macro name
        {tedmt_sndparam, "depth", "DEPTH"},    // otherwise by the parameter
        {tedmt_sndparam, "SRC", ""},           // not a source: no parameter of that name
        {tedmt_paramdesc, "no brackets", ""},
    };
    for (const Case& c : cases) {
        TYFRM_DLG_EditMakro dlg;
        Open(dlg, c.Mode, QString::fromLatin1(c.Macro));
        const QTreeWidgetItem* node = dlg.ParameterList()->Selected();
        EXPECT_EQ(node ? node->text(1) : QString(), QString::fromLatin1(c.Selected)) << c.Macro;
        // The preselected nodes here are all leaves, so OK is enabled exactly when something is
        // selected.
        EXPECT_EQ(dlg.ButtonOK->isEnabled(), node != nullptr) << c.Macro;
    }
}

TEST_F(MacroDialogTest, SearchShowsMatchingLeavesAndHidesEmptyGroups)
{
    TYFRM_DLG_EditMakro dlg;
    Open(dlg, tedmt_simpleparam, QString());
    TQuarvoCxTreeList* list = dlg.ParameterList();
    // The text arrives through the textChanged signal, which covers the connection as well as the
    // filter. The blanks are trimmed, so "yie" finds YIELD.
    dlg.EDSearch->setText(QStringLiteral("  yie "));
    EXPECT_FALSE(MacroNodeOf(list, QStringLiteral("YIELD"))->isHidden());
    // A search expands the tree, as a match inside a closed group would not be seen.
    EXPECT_TRUE(MacroNodeOf(list, QStringLiteral("WEL"))->isExpanded());
    EXPECT_TRUE(MacroNodeOf(list, QStringLiteral("DEPTH"))->isHidden());
    EXPECT_TRUE(MacroNodeOf(list, QStringLiteral("LAY"))->isHidden()) << "no visible leaf left";
    EXPECT_FALSE(MacroNodeNamed(list, QStringLiteral("Data types"))->isHidden());

    // Without a single matching leaf the groups disappear too, up to the top one.
    dlg.EDSearch->setText(QStringLiteral("nothing like it"));
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        EXPECT_TRUE((*it)->isHidden()) << (*it)->text(0).toStdString();

    // An empty text has to bring back the groups as well as the leaves.
    dlg.EDSearch->clear();
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        EXPECT_FALSE((*it)->isHidden()) << (*it)->text(0).toStdString();
}

TEST_F(MacroDialogTest, TextModesInsertMacrosAndReturnTheTrimmedText)
{
    TYFRM_DLG_EditMakro dlg;
    Open(dlg, tedmt_formel, QStringLiteral("1 + "));
    EXPECT_FALSE(dlg.MemoPanel->isHidden());
    EXPECT_TRUE(dlg.RTFPanel->isHidden());
    EXPECT_FALSE(dlg.ButtonHelp->isHidden());
    EXPECT_EQ(dlg.GetHelpID(), 2573);
    // setPlainText leaves the caret at the start, so without this step the field would go in front
    // of "1 + ".
    dlg.Makro->moveCursor(QTextCursor::End);
    dlg.NodeDoubleClicked(MacroNodeOf(dlg.ParameterList(), QStringLiteral("LAY")));  // a group: nothing
    dlg.NodeDoubleClicked(MacroNodeOf(dlg.ParameterList(), QStringLiteral("DEPTH")));
    EXPECT_EQ(dlg.result(), QDialog::Rejected) << "a text mode stays open";
    // Adds blanks and a line break at the end, which TryAccept has to remove while the blanks
    // inside the formula stay.
    dlg.Makro->insertPlainText(QStringLiteral("  \n "));
    ASSERT_TRUE(dlg.TryAccept()) << "OK needs no selection in a text mode";
    EXPECT_EQ(dlg.Macro(), QStringLiteral("1 + $DEPTH$"));
    // The double clicks were direct calls that selected nothing, so there are no names to return.
    EXPECT_TRUE(dlg.SelectedShortName().isEmpty());
}

TEST_F(MacroDialogTest, RichMacroTextGoesThroughTheRTFBox)
{
    TYFRM_DLG_EditMakro dlg;
    // Only the words "Depth: " are bold, so the test can tell the old text from the inserted field
    // by its format.
    Open(dlg, tedmt_makro, QStringLiteral("{\\rtf1\\ansi {\\b Depth: }}"), MacroOptionRichText);
    EXPECT_TRUE(dlg.MemoPanel->isHidden());
    ASSERT_FALSE(dlg.RTFPanel->isHidden());
    EXPECT_EQ(dlg.RTFFrame()->objectName(), QStringLiteral("SubFrameRTF"));
    EXPECT_TRUE(dlg.RTFFrame()->UseInDialog());
    QTextEdit* box = dlg.RTFFrame()->RichEdit();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Depth: "));
    // Puts the caret behind the existing text, where InsertText is to add the field.
    box->moveCursor(QTextCursor::End);
    dlg.NodeDoubleClicked(MacroNodeOf(dlg.ParameterList(), QStringLiteral("DEPTH")));
    // The style row formats the selection: the inserted macro in italics.
    QTextCursor macro = box->textCursor();
    // "$DEPTH$" has seven characters, so going seven to the left from the end selects just the
    // inserted field.
    macro.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 7);
    box->setTextCursor(macro);
    auto* italic = dlg.RTFFrame()->findChild<QToolButton*>(QStringLiteral("BTItalic"));
    ASSERT_NE(italic, nullptr);
    italic->click();
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_TRUE(dlg.Macro().startsWith(QStringLiteral("{\\rtf"))) << dlg.Macro().toStdString();

    QTextEdit back;
    // The result is loaded into a separate editor, so text and formats are checked as they come
    // out of the RTF and not as the dialog displayed them.
    SetCxRichEditRTFString(dlg.Macro(), back);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Depth: $DEPTH$"));
    QTextCursor probe(back.document());
    // charFormat describes the character before the position, here the "e" of the bold "Depth".
    probe.setPosition(2);
    EXPECT_TRUE(probe.charFormat().font().bold());
    EXPECT_FALSE(probe.charFormat().font().italic());
    // The end of the text is 14, so the last "$" of the inserted field is examined.
    probe.setPosition(back.toPlainText().size());
    EXPECT_TRUE(probe.charFormat().font().italic());
}

TEST(MacroDialogSize, KeepsTheFixedMinimumAndStaysOnTheScreen)
{
    const QSize minimum(600, 450), screen(1280, 800);
    // An invalid QSize stands for the state before a dialog was closed.
    EXPECT_EQ(MacroDialogStartSize(QSize(), minimum, screen), minimum) << "first time";
    EXPECT_EQ(MacroDialogStartSize(QSize(900, 700), minimum, screen), QSize(900, 700));
    EXPECT_EQ(MacroDialogStartSize(QSize(3000, 2000), minimum, screen), screen);
    // Too small a size grows to the minimum in both directions.
    EXPECT_EQ(MacroDialogStartSize(QSize(300, 200), minimum, screen), minimum);

    {
        // The block ends the life of this dialog before the next one is created; only its
        // destructor records the 900x700.
        TYFRM_DLG_EditMakro big;
        big.resize(900, 700);
    }
    TYFRM_DLG_EditMakro next;
    EXPECT_EQ(next.minimumSize(), minimum) << "the last size is no minimum";
    // The expected size is computed with the real screen, which may be smaller than 900x700 where
    // the test runs.
    EXPECT_EQ(next.size(),
              MacroDialogStartSize(QSize(900, 700), minimum,
                                   QGuiApplication::primaryScreen()->availableGeometry().size()));
    // If the restored size had become the minimum, the window could not shrink from 900x700 to
    // this.
    next.resize(650, 480);
    EXPECT_EQ(next.size(), QSize(650, 480)) << "can shrink below the size it opened with";
}

// The routines, run modally.
class MacroRoutinesTest : public MacroDialogTest {
protected:
    // Selects the node with that macro name and presses OK.
    static void Choose(QWidget* Box, const char* MacroName)
    {
        // The callback receives a plain widget, so the type is checked before the dialog's members
        // are used.
        auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(Box);
        ASSERT_NE(dlg, nullptr);
        QTreeWidgetItem* node = MacroNodeOf(dlg->ParameterList(), QString::fromLatin1(MacroName));
        if (!node) {
            ADD_FAILURE() << "no node " << MacroName;
            // The dialog has to be closed even on failure, or the modal call would never return
            // and the test run would hang.
            dlg->reject();
            return;
        }
        dlg->ParameterList()->setCurrentItem(node);
        // A click on a disabled button has no effect, so this also depends on the selection having
        // enabled OK.
        dlg->ButtonOK->click();
    }
};

TEST_F(MacroRoutinesTest, CancelReturnsFalseAndKeepsTheMacro)
{
    QString macro = QStringLiteral("$SOIL$ + 1");
    // Registered before the routine is called, because that call does not return while the dialog
    // is open.
    WidgetTest::WhenModal([](QWidget* box) {
        auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(box);
        // Changes only the editor; the text would reach the caller's string through OK alone.
        dlg->Makro->setPlainText(QStringLiteral("changed"));
        dlg->ButtonCancel->click();
    });
    EXPECT_FALSE(
        EditMacroTextDlg(obj.get(), 1, QStringLiteral("Formula"), tedmt_formel, macro, QPoint(-1, -1)));
    EXPECT_EQ(macro, QStringLiteral("$SOIL$ + 1"));
}

TEST_F(MacroRoutinesTest, BracketParamPreselectsItsBracketedName)
{
    // The same form that the routine returns, so this also checks that a result can serve as the
    // next input.
    QString value = QStringLiteral("Depth   [DEPTH]");
    QString preselected;
    WidgetTest::WhenModal([&](QWidget* box) {
        auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(box);
        const QTreeWidgetItem* node = dlg->ParameterList()->Selected();
        // Read before Choose, which replaces the selection.
        preselected = node ? node->text(1) : QString();
        Choose(box, "YIELD");
    });
    ASSERT_TRUE(EditMacroParamDlg(obj.get(), 1, QString(), value, QPoint(-1, -1)));
    EXPECT_EQ(preselected, QStringLiteral("DEPTH"));
    EXPECT_EQ(value, QStringLiteral("Yield   [YIELD]"));
}

TEST_F(MacroRoutinesTest, FieldChoiceGivesTheShortNameOfASourceElseTheTrimmedLongName)
{
    struct Case {
        const char* Node;
        const char* Value;
    };
    for (const Case& c : {Case{"-> SRC", "-> SRC"}, Case{"DEPTH", "Depth"}}) {
        // No node is called "old", so nothing is preselected and the result can come only from the
        // choice.
        QString value = QStringLiteral("old");
        WidgetTest::WhenModal([&](QWidget* box) { Choose(box, c.Node); });
        // The callback refers to c, which is still valid here as the call returns within the same
        // pass of the loop.
        ASSERT_TRUE(EditMacroFieldDlg(obj.get(), 1, QString(), value, QPoint(-1, -1)));
        EXPECT_EQ(value, QString::fromLatin1(c.Value));
    }
}

TEST_F(MacroRoutinesTest, DataTypeParamJoinsTheGrandparentAndTheChoice)
{
    QString value = QStringLiteral("ignored");
    // A filled start value, so that the later check for an empty string shows that the callback
    // ran.
    QString preselected = QStringLiteral("x");
    WidgetTest::WhenModal([&](QWidget* box) {
        auto* dlg = qobject_cast<TYFRM_DLG_EditMakro*>(box);
        preselected = dlg->ParameterList()->Selected() ? QStringLiteral("some") : QString();
        Choose(box, "YIELD");
    });
    ASSERT_TRUE(EditDataTypeParamDlg(obj.get(), 1, QString(), value, QPoint(-1, -1)));
    EXPECT_TRUE(preselected.isEmpty()) << "starts with no choice";
    // YIELD lies under WEL, which lies under DT; the prefix is the name two levels up and not that
    // of the direct group.
    EXPECT_EQ(value, QStringLiteral("DT:YIELD"));
}

}  // namespace
