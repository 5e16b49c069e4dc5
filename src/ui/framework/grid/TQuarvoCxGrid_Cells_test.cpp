/*
 * Runs the grid's cell commands and menus against small in-memory tables and checks the records,
 * dialogs and menu items that result. The owner's callbacks are replaced by lambdas that note what
 * they were asked and return fixed answers, and message boxes are read from the fixture's list.
 * Tests that type into a cell first show the window and open an editor, because the grid finds its
 * editor through the keyboard focus. The others call the view or the menu methods directly.
 * Settings and events are assigned before the step that reads them, since some are read just once.
 */
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "data/tables/TY_MesValueExtension.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace GridTest;

namespace {

// Adds the helpers for tests that need a visible grid with an open editor or compare message
// boxes.
class GridCells : public GridFixture {
protected:
    // Must run before OpenEditor: without an exposed and active window no cell editor receives the
    // focus. The assertion leaves just this helper, so a test goes on after a failure here and
    // stops at its own check of the editor.
    void Show(TQuarvoCxGrid& AGrid)
    {
        AGrid.resize(700, 400);
        AGrid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AGrid));
        QApplication::setActiveWindow(&AGrid);
    }
    // Opens the editor as a user would, on the current cell of the focused table. The row is one
    // of the model shown, and the result is null when the focus did not end up in a QLineEdit, so
    // the tests assert it.
    static QLineEdit* OpenEditor(TQuarvoCxTableView* AView, int ARow, int AColumn)
    {
        QTableView* view = AView->TableView();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(ARow, AColumn));
        view->edit(view->currentIndex());
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    // Builds a message box in the form in which the fixture records it: caption, type as a number
    // and text, joined by bars.
    static QString Box(const QString& ACaption, TQuarvoMsgDlgType AType, const QString& AText)
    {
        return QStringLiteral("%1|%2|%3").arg(ACaption).arg(int(AType)).arg(AText);
    }
};

// The table order is "xab", "no", "AB", "aB", records 0 to 3. The expected hits for "ab" are 0,
// then 2, and then the message, because record 3 is hidden by that time.
TEST_F(GridCells, SearchGoesInTableOrderPastHiddenMatchesAndSaysWhenNothingIsLeft)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"KIND", "C", 5, 0}});
    for (auto [name, kind] : {std::pair{"xab", "1"}, {"no", "1"}, {"AB", "1"}, {"aB", "2"}})
        AddRow(*table, {name, kind});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    // Sorted descending: "no", "xab", "AB", "aB" on the screen; the search keeps the table's order.
    view->SetColumnSorting(QStringLiteral("NAME"), Qt::DescendingOrder);
    // The focus starts on record 1, so the hit on record 0 shows that SearchFrom(0) goes by its
    // argument and not by the focus.
    view->SetFocusedQuarvoRecordIndex(1);
    view->SetFocusedFieldIndex(0);
    grid.SetSearchString(QStringLiteral("ab"));
    grid.SearchFrom(0);
    EXPECT_EQ(grid.FocusedQuarvoRecordIndex(), 0);
    // Starts at record 1, where "no" does not match, and stops at "AB", which differs from the
    // term in case.
    grid.Search_Next();
    EXPECT_EQ(grid.FocusedQuarvoRecordIndex(), 2);
    // The filter hides the last match: the search does not land on it.
    view->SetFilter(QStringLiteral("KIND"), {QStringLiteral("1")});
    // Starts at record 3, which matches but has KIND "2" and is filtered out. The focus therefore
    // stays on 2.
    grid.Search_Next();
    EXPECT_EQ(grid.FocusedQuarvoRecordIndex(), 2);
    // Comparing the whole list also proves that the two successful searches showed no message.
    EXPECT_EQ(FDialogs.Shown, QStringList{Box(QStringLiteral("Search for"), mtInformation,
                                              QStringLiteral("The term 'ab' was not found (anymore)!"))});
}

// One dictionary is used throughout and becomes a SEP dictionary midway, so the same cell with the
// same text gives first the message and then the tree.
TEST_F(GridCells, F6ShowsTheCodeTreeOnlyForAFilledCellOfASepDictionary)
{
    TablesTest::FakeDictionaryRegistration dictionaries;
    dictionaries.Add(QStringLiteral("SEPD"));
    auto table = MakeTable({{"CODE", "C", 10, 0}});
    Field(*table, 0)->SetField_Dic(QStringLiteral("SEPD"));
    AddRow(*table, {nullptr});
    AddRow(*table, {"G"});
    TQuarvoCxGrid grid;
    QStringList trees;
    // Stands in for the tree dialog and notes the text it would open with.
    grid.ShowSep3CodeTreeDlg = [&](IQuarvoDictionary*, const QString& AText) { trees << AText; };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    const QString message =
        Box(QStringLiteral("Tree structure of the input."), mtInformation,
            QStringLiteral("The input field is empty or cannot be displayed in a tree structure."));
    QLineEdit* editor = OpenEditor(view, 0, 0);
    ASSERT_TRUE(editor);
    // Three blanks are cut to nothing, so the cell counts as empty although the editor holds text.
    editor->setText(QStringLiteral("   "));
    QTest::keyClick(editor, Qt::Key_F6);
    EXPECT_EQ(FDialogs.Shown, QStringList{message});
    // A filled cell of a dictionary that is no SEP dictionary: the same message.
    editor = OpenEditor(view, 1, 0);
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_F6);
    EXPECT_EQ(FDialogs.Shown.size(), 2);
    // The editor stays open. The next key press succeeds at once because the registration is asked
    // on each call.
    dictionaries.SEPDescriptors << QStringLiteral("SEPD");
    QTest::keyClick(editor, Qt::Key_F6);
    EXPECT_EQ(trees, QStringList{"G"});
    // Still two boxes: the tree came up instead of a third message.
    EXPECT_EQ(FDialogs.Shown.size(), 2);
}

// Covers both ways a search result reaches the record: a single code through the editor and the
// delegate, and a multiple change written directly.
TEST_F(GridCells, TheDictionaryButtonPostsTheChosenCodeOrTheWholeStoredValue)
{
    TablesTest::FakeDictionaryRegistration dictionaries;
    dictionaries.Add(QStringLiteral("DIC")).Add(QStringLiteral("K1"), QStringLiteral("Kies"));
    auto table = MakeTable({{"CODE", "C", 10, 0}});
    Field(*table, 0)->SetField_Dic(QStringLiteral("DIC"));
    TYClass_Record* record = AddRow(*table, {nullptr});
    TQuarvoCxGrid grid;
    QString askedWith;
    grid.QueryDictionaryCode = [&](IQuarvoDictionary*, TDictionaryQueryHelper& AHelper) {
        // The text is noted before it is replaced, so the test can tell what the search was
        // started with.
        askedWith = AHelper.EditText;
        AHelper.EditText = QStringLiteral("K1");
        return true;
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    QLineEdit* editor = OpenEditor(view, 0, 0);
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("k"));
    QTest::keyClick(editor, Qt::Key_F2);
    // The record is still empty when the key is pressed, so the "k" can only come from the open
    // editor.
    EXPECT_EQ(askedWith, QStringLiteral("k"));
    // The callback changed the helper alone; the value got into the record through the commit of
    // the editor.
    EXPECT_EQ(record->GetValue(0), QStringLiteral("K1"));
    EXPECT_EQ(editor->text(), QStringLiteral("K1"));
    grid.QueryDictionaryCode = [](IQuarvoDictionary*, TDictionaryQueryHelper& AHelper) {
        // With this flag the button stores FieldData as it is and does not commit the editor.
        AHelper.QK_MultiChanged = true;
        AHelper.FieldData = QStringLiteral("K1,K1");
        AHelper.EditText = QStringLiteral("K1,K1");
        return true;
    };
    view->EditorButtonClick(editor);
    EXPECT_EQ(record->GetValue(0), QStringLiteral("K1,K1"));
    EXPECT_EQ(record->RecordState(), trst_update);
}

// One table holds both pairs of fields, so the test sees which pair is written and that the other
// stays untouched.
TEST_F(GridCells, TheLinkButtonFillsTheParentOrTheLinkFields)
{
    auto table = MakeTable(
        {{"INVID", "C", 10, 0}, {"INVIDT", "C", 20, 0}, {"LNKINVID", "C", 10, 0}, {"LNKINVIDT", "C", 20, 0}},
        12);
    TYClass_Record* record = AddRow(*table, {nullptr, nullptr, nullptr, nullptr});
    TQuarvoCxGrid grid;
    QList<TLinkDialogType> asked;
    grid.Events.YGrid_OnDefineLink = [&](TQuarvoCxTableView*, TLinkDialogType AType, QString& AID,
                                         QString& AText) {
        asked << AType;
        // Different answers for the two directions make a mix-up visible in the stored values.
        AID = AType == ldt_Parent ? QStringLiteral("P1") : QStringLiteral("C7");
        AText = AType == ldt_Parent ? QStringLiteral("Parent one") : QStringLiteral("Child seven");
        return true;
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    view->SetFocusedQuarvoRecordIndex(0);
    view->SetFocusedFieldIndex(1);
    // The grid is not shown and no editor is open. The null editor shows that the record is filled
    // from the focused cell alone.
    view->EditorButtonClick(nullptr);
    EXPECT_EQ(record->GetValue(0), QStringLiteral("P1"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("Parent one"));
    // The parent link must not reach into the link fields; they are filled by the second click, on
    // LNKINVIDT.
    EXPECT_EQ(record->GetValue(2), QString());
    view->SetFocusedFieldIndex(3);
    view->EditorButtonClick(nullptr);
    EXPECT_EQ(record->GetValue(2), QStringLiteral("C7"));
    EXPECT_EQ(record->GetValue(3), QStringLiteral("Child seven"));
    EXPECT_EQ(asked, (QList<TLinkDialogType>{ldt_Parent, ldt_Child}));
    EXPECT_EQ(record->RecordState(), trst_update);
}

// Opens the one menu repeatedly, on different columns, and checks that its items do not double
// while visibility, captions and target column follow the latest opening.
TEST_F(GridCells, TheHeaderMenuGetsTheProgramsItemsOnceAtTheTopInReverseOrder)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    // The four fields cover the cases of the unit item: decimals with a unit, a unit without
    // decimals, a text, and decimals without a unit.
    auto table =
        MakeTable({{"DEPTH", "N", 8, 2}, {"COUNT", "N", 5, 0}, {"NAME", "C", 10, 0}, {"RAW", "N", 8, 2}});
    Field(*table, 0)->SetField_Unit(QStringLiteral("m"));
    Field(*table, 1)->SetField_Unit(QStringLiteral("m"));
    TQuarvoCxGrid grid;
    // The program's items are added on the first opening, so these settings and the search event
    // come before it.
    grid.SetShowQuarvoMenus(true);
    grid.SetAllowUserEditUnit(true);
    grid.Events.YGrid_OnSearchColumnEvent = [](TQuarvoCxTableView*) {};
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    const auto names = [](QMenu* AMenu) {
        QStringList list;
        for (QAction* action : AMenu->actions())
            list << action->objectName();
        // Six names are the five items of the program and the first standard one, enough to see
        // where the added block ends.
        return list.mid(0, 6);
    };
    QMenu* menu = grid.PrepareHeaderMenu(view, 0);
    const QStringList expected{"QuarvoMenuUCS",       "QuarvoMenuLongShort", "QuarvoMenuUnits",
                               "QuarvoMenuSearchCol", "QuarvoSeparator",     "SortAscending"};
    EXPECT_EQ(names(menu), expected);
    // The same menu object comes back, and its names below are unchanged, so the second opening
    // added nothing.
    EXPECT_EQ(grid.PrepareHeaderMenu(view, 2), menu);
    EXPECT_EQ(names(menu), expected);
    // Prepares the menu for the column and reads the flag of the action, which can be checked
    // without showing the menu.
    const auto ucsVisible = [&](int AColumn) {
        grid.PrepareHeaderMenu(view, AColumn);
        return menu->findChild<QAction*>(QStringLiteral("QuarvoMenuUCS"))->isVisible();
    };
    // Only a float field with a unit.
    EXPECT_TRUE(ucsVisible(0));
    // COUNT has the unit "m" too, so it is the value kind that hides the item here; for RAW it is
    // the missing unit.
    EXPECT_FALSE(ucsVisible(1));
    EXPECT_FALSE(ucsVisible(2));
    EXPECT_FALSE(ucsVisible(3));
    // The caption follows the header setting and the item switches it.
    QAction* longShort = menu->findChild<QAction*>(QStringLiteral("QuarvoMenuLongShort"));
    // The caption names the state a click leads to, not the present one.
    EXPECT_EQ(longShort->text(), QStringLiteral("Short field name"));
    longShort->trigger();
    // The item is a toggle, so this also checks that one handler is connected after all these
    // openings: two would switch the setting on and off again.
    EXPECT_TRUE(view->HeaderShortNames());
    grid.PrepareHeaderMenu(view, 0);
    EXPECT_EQ(longShort->text(), QStringLiteral("Long field name"));
    menu->findChild<QAction*>(QStringLiteral("SortDescending"))->trigger();
    // The latest opening was on column 0 and the one before the toggle on column 3, so the sort
    // acts on the column of the latest.
    EXPECT_EQ(view->Proxy()->sortColumn(), 0);
}

}  // namespace

namespace {

class GridCellMarks : public GridFixture {};

// Two rows, one with a comment on its value, are painted and compared, and then the delegate is
// asked for the hint at different points of the commented cell.
TEST_F(GridCellMarks, ACommentedValueGetsARedCornerAndItsCommentAsTheHintNearIt)
{
    auto table = MakeTable({{"PH", "N", 8, 2}, {"NAME", "C", 10, 0}});
    TYClass_Record* record = AddRow(*table, {"7", "a"});
    AddRow(*table, {"8", "b"});
    record->GetValueExtWrite(0)->SetMesComment(QStringLiteral("checked twice"));
    TQuarvoCxGrid grid;
    grid.SetHandleExtMesValComments(true);
    grid.resize(500, 300);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTableView* table0 = view->TableView();
    // Paint with no row selected, so that the corner shows on the cell's own colour.
    table0->selectionModel()->clearSelection();
    table0->setCurrentIndex(QModelIndex());
    const QImage image = table0->viewport()->grab().toImage();
    const QRect commented = table0->visualRect(table0->model()->index(0, 0));
    const QRect plain = table0->visualRect(table0->model()->index(1, 0));
    // One pixel in from the upper right corner lies within the mark. The cell below is sampled at
    // the same spot as the counter-check.
    EXPECT_EQ(image.pixelColor(commented.right() - 1, commented.top() + 1), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(plain.right() - 1, plain.top() + 1), QColor(Qt::red));
    auto* delegate = qobject_cast<TQuarvoCxDelegate*>(table0->itemDelegate());
    ASSERT_TRUE(delegate);
    const QModelIndex cell = table0->model()->index(0, 0);
    // The point 3 pixels left of and below the corner is near the mark and yields the comment; the
    // point 30 pixels left of the centre does not.
    EXPECT_EQ(delegate->CellHint(cell, commented.topRight() + QPoint(-3, 3), commented),
              QStringLiteral("checked twice"));
    EXPECT_EQ(delegate->CellHint(cell, commented.center() - QPoint(30, 0), commented), QString());
    // The delegate follows the setting without a new Initialize: even at the corner itself the
    // hint is now gone.
    grid.SetHandleExtMesValComments(false);
    EXPECT_EQ(delegate->CellHint(cell, commented.topRight(), commented), QString());
}

// The list is read from the field's validation options. An entry added to the dictionary later
// makes it visible whether a change of focus rebuilt the list.
TEST_F(GridCellMarks, DictionaryCombosFollowTheFocusedRecordOnlyWhenTheOwnerRestricts)
{
    TablesTest::FakeDictionaryRegistration dictionaries;
    TablesTest::FakeDictionary& dictionary = dictionaries.Add(QStringLiteral("SOIL"));
    dictionary.Add(QStringLiteral("S"), QStringLiteral("Sand"));
    auto table = MakeTable({{"SOIL", "C", 10, 0}});
    Field(*table, 0)->SetField_Dic(QStringLiteral("SOIL"));
    Field(*table, 0)->SetDictionaryInputType(TVKK_NoEditC);
    AddRow(*table, {nullptr});
    AddRow(*table, {nullptr});
    TQuarvoCxGrid grid;
    bool restrict = false;
    grid.Events.YGrid_OnDictionaryRestriction = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*, int,
                                                    TDictionaryQueryRestriction& ARestriction) {
        // The restriction is filled in both times and just the return value changes, so that value
        // alone decides about the refresh.
        ARestriction.CodeStartsWith = QStringLiteral("G");
        return restrict;
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    const auto texts = [&] {
        QStringList list;
        for (const auto& item : Field(*table, 0)->ValidateOptions()->DictionaryLongItems())
            list << item.Text;
        return list;
    };
    // The list as Initialize left it, taken before "Gravel" exists in the dictionary.
    const QStringList before = texts();
    dictionary.Add(QStringLiteral("G"), QStringLiteral("Gravel"));
    view->SetFocusedQuarvoRecordIndex(0);
    // The handler returned false, so the focus change kept the old list and "Gravel" is not in it.
    EXPECT_EQ(texts(), before);
    restrict = true;
    view->SetFocusedQuarvoRecordIndex(1);
    // With true the list is built again and now has "Gravel". The blank first entry is the one
    // requested with dicblo_AddEmptyEntry.
    EXPECT_EQ(texts(), (QStringList{"", "Gravel", "Sand"}));
}

}  // namespace

namespace {

class GridGroupMenu : public GridFixture {};

// Grouped by KIND, row 0 of the view is the group row of "core" and row 1 its first record. The
// menu must come up on the first alone, and just when the event is assigned.
TEST_F(GridGroupMenu, TheGroupRowMenuCreatesAnObjectGroupOfThatGroup)
{
    auto table = MakeTable({{"KIND", "C", 10, 0}, {"NAME", "C", 10, 0}});
    for (auto [kind, name] : {std::pair{"core", "a"}, {"water", "b"}, {"core", "c"}})
        AddRow(*table, {kind, name});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    view->SetGroupColumn(0);
    // Row 0 is a group row already, but without a handler for the event there is no menu.
    EXPECT_FALSE(grid.PrepareGroupRowMenu(view, 0));
    QList<QPair<int, QString>> created;
    grid.Events.YGrid_OnGroupRowCreateObjectGroup = [&](TQuarvoCxTableView*, int AGroup,
                                                        const QString& ACaption) {
        created << qMakePair(AGroup, ACaption);
    };
    EXPECT_FALSE(grid.PrepareGroupRowMenu(view, 1));  // a data row
    QMenu* menu = grid.PrepareGroupRowMenu(view, 0);
    ASSERT_TRUE(menu);
    QAction* create = menu->findChild<QAction*>(QStringLiteral("QuarvoMenuCreateObjectGroup"));
    ASSERT_TRUE(create);
    EXPECT_EQ(create->text(), QStringLiteral("Create object group"));
    // The handler takes group and caption from what the grid stored when it prepared the menu, so
    // they belong to row 0.
    create->trigger();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].first, 0);
    // Tested with contains because the caption may hold more than the bare value.
    EXPECT_TRUE(created[0].second.contains(QStringLiteral("core"))) << created[0].second.toStdString();
}

}  // namespace
