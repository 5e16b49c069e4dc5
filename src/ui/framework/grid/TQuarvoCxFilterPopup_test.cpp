/*
 * Checks the column filters of the grid: how one cell is judged, how a stored filter is read back,
 * and what the drop-down, dialog and header button do to the rows shown. Two tests call the free
 * functions without a grid; the others share a fixture that binds a small table to a grid's root
 * view. They change the filter through the view or its menus and read the result from the rows
 * left in the table view's model. Menus and dialogs that block are driven by a zero timer, which
 * has to be queued before the call that opens them.
 */
#include "ui/framework/grid/TQuarvoCxFilterPopup.h"

#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace GridTest;

namespace {

// The fixture holds one table and one grid on it. The base SetUp has to run first, and FView is
// only valid after this SetUp has asked the grid for its root view.
class GridCustomFilter : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        FTable = MakeTable({{"NAME", "C", 10, 0}, {"DEPTH", "N", 8, 2}, {"TAKEN", "D", 8, 0}});
        // The rows are picked for the edge cases: "Abd" differs in case, "10" and "9.75" order
        // differently as text and as numbers, one date lies years before the others, and the last
        // record is empty in all three fields.
        for (auto [name, depth, day] : {std::tuple{"abc", "1.5", "02.05.2026"},
                                        {"Abd", "10", "14.05.2026"},
                                        {"xbc", "9.75", "01.01.2020"},
                                        {"", "", ""}})
            AddRow(*FTable, {name, depth, day});
        FView = FGrid.QuarvoRootLevelView();
        FView->Initialize(FTable.get(), true);
    }
    // Reads through the model the table view shows, so the list is in display order with filtered
    // rows gone. The empty record appears as an empty string, which is why some tests compare the
    // size instead.
    QStringList Shown() const
    {
        QStringList names;
        for (int r = 0; r < FView->TableView()->model()->rowCount(); ++r)
            names << FView->RecordOfViewRow(r)->GetValue(0);
        return names;
    }
    // A checked entry gets a trailing "*", so one list comparison covers the captions, their order
    // and the current mark. Separators are left out.
    static QStringList Captions(const QMenu* AMenu)
    {
        QStringList captions;
        for (const QAction* action : AMenu->actions())
            if (!action->isSeparator()) captions << action->text() + (action->isChecked() ? "*" : "");
        return captions;
    }
    // Returns the first entry with exactly this text, or null. Callers assert the pointer where a
    // missing entry is a likely failure.
    static QAction* Entry(const QMenu* AMenu, const QString& ACaption)
    {
        for (QAction* action : AMenu->actions())
            if (action->text() == ACaption) return action;
        return nullptr;
    }
    // Fills the dialog the drop-down's "(Custom...)" opens, then presses OK.
    void CustomByPopup(int AColumn, int AOperator1, const QString& AValue1, bool AOr = false,
                       int AOperator2 = 0, const QString& AValue2 = QString())
    {
        // Queued first because trigger() below does not return until the dialog closes; the timer
        // fires inside the dialog's own event loop. The arguments are captured by copy. A failed
        // ASSERT_TRUE in here leaves the lambda, not the test.
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<TDlg_QuarvoCxCustomFilter*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            const auto set = [&](int ARow, int AOperator, const QString& AValue) {
                // The combo is set by the operator number stored as item data, not by position, so
                // the order of the entries does not matter. Number 0 is the entry for "no
                // comparison", which is what the second row gets by default.
                dialog->Operator(ARow)->setCurrentIndex(dialog->Operator(ARow)->findData(AOperator));
                dialog->Value(ARow)->setEditText(AValue);
            };
            set(0, AOperator1, AValue1);
            set(1, AOperator2, AValue2);
            (AOr ? dialog->OrButton() : dialog->AndButton())->setChecked(true);
            // Goes through the real OK button, so the dialog's own acceptance check runs. Closing
            // the dialog lets the pending trigger() return.
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        QMenu* popup = FView->PrepareFilterPopup(AColumn);
        ASSERT_TRUE(popup);
        QAction* custom = Entry(popup, QStringLiteral("(Custom...)"));
        ASSERT_TRUE(custom);
        custom->trigger();
    }

    // Declared before FGrid on purpose: members are destroyed in reverse order, so the grid and
    // its views go while the table still exists.
    QuarvoPtr<TYClass_Table> FTable;
    TQuarvoCxGrid FGrid;
    TQuarvoCxTableView* FView = nullptr;
};

// Runs the acceptance function on single cells, without a grid. The settings decide how the wanted
// text and the cell are compared: as text, as numbers or as dates.
TEST(GridCustomFilterMatch, ComparisonsByTheColumnsKind)
{
    using Op = TQuarvoCxFilterOperator;
    TQuarvoCxEditorSettings text, number, date;
    number.Value = TQuarvoCxValueKind::Float;
    date.Value = TQuarvoCxValueKind::Date;
    date.VType = VPxDate;
    // An invalid variant stands for a cell without a typed value. The text cases and the empty
    // number are judged with it, so there only the display text can decide.
    const QVariant none;
    struct Case {
        const char* Name;
        const TQuarvoCxEditorSettings* Settings;
        Op Operator;
        const char* Wanted;
        const char* Display;
        QVariant Value;
        bool Accepted;
    };
    // Two rules to keep: an empty cell passes NotEqual and NotLike but fails Less and Greater, and
    // a wanted text the column cannot read fails even NotEqual. The number case shows the
    // comparison by value: 9.75 is less than 10, although the text "9.75" sorts after "10".
    const Case cases[] = {
        {"text ignores case", &text, Op::Equal, "ABC", "abc", none, true},
        {"text orders ignoring case", &text, Op::Less, "B", "abc", none, true},
        {"like: % any series", &text, Op::Like, "a%c", "aXYZc", none, true},
        {"like: _ one character", &text, Op::Like, "a_c", "abbc", none, false},
        {"like: other characters are literal", &text, Op::Like, "a.c", "abc", none, false},
        {"not like passes an empty cell", &text, Op::NotLike, "a%", "", none, true},
        {"blank", &text, Op::Blank, "", " ", none, true},
        {"not blank", &text, Op::NotBlank, "", "x", none, true},
        {"an empty cell is not equal", &text, Op::NotEqual, "x", "", none, true},
        {"an empty cell is not less", &text, Op::Less, "x", "", none, false},
        {"numbers by value, not by text", &number, Op::Less, "10", "9.75", QVariant(9.75), true},
        {"a decimal comma reads", &number, Op::GreaterEqual, "9,75", "9.75", QVariant(9.75), true},
        {"an empty number is not greater", &number, Op::Greater, "-5", "", none, false},
        {"a date by its day", &date, Op::Equal, "14.05.2026", "14.05.2026", QVariant(QDate(2026, 5, 14)),
         true},
        {"an earlier date", &date, Op::Less, "14.05.2026", "02.05.2026", QVariant(QDate(2026, 5, 2)), true},
        {"a value the column cannot read passes nothing", &number, Op::NotEqual, "abc", "1", QVariant(1.0),
         false},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message; without it a failure in the loop would not
        // tell which row was wrong.
        SCOPED_TRACE(c.Name);
        TQuarvoCxCustomFilter filter;
        filter.Conditions = {{c.Operator, QString::fromLatin1(c.Wanted)}};
        EXPECT_EQ(QuarvoCxCustomFilterAccepts(filter, *c.Settings, QString::fromLatin1(c.Display), c.Value),
                  c.Accepted);
    }
    // Two comparisons: AND needs both, OR one of them.
    TQuarvoCxCustomFilter range;
    // With AND, 3 passes both comparisons and 7 fails "less than 5". With OR the same 7 passes,
    // because "greater than 2" is enough.
    range.Conditions = {{Op::Greater, QStringLiteral("2")}, {Op::Less, QStringLiteral("5")}};
    EXPECT_TRUE(QuarvoCxCustomFilterAccepts(range, number, QStringLiteral("3"), QVariant(3.0)));
    EXPECT_FALSE(QuarvoCxCustomFilterAccepts(range, number, QStringLiteral("7"), QVariant(7.0)));
    range.Or = true;
    EXPECT_TRUE(QuarvoCxCustomFilterAccepts(range, number, QStringLiteral("7"), QVariant(7.0)));
}

// The reader has to refuse a damaged form as a whole instead of keeping the parts it understands.
TEST(GridCustomFilterForm, ADamagedCustomFormReadsAsNothing)
{
    // Builds the stored form the way the view writes it, "Hex:" and the hexadecimal bytes of the
    // JSON, so the damage lies in the JSON and not in the wrapping.
    const auto form = [](const char* AJson) {
        return QStringLiteral("Hex:") + QString::fromLatin1(QByteArray(AJson).toHex());
    };
    TQuarvoCxFilterConditions read;
    // A good form goes first. It shows that the layout used below is accepted, so each later
    // refusal comes from the one thing changed in it.
    ASSERT_TRUE(ReadQuarvoCxFilterForm(
        form(R"({"conditions":[{"field":"A","custom":{"or":false,"items":[{"op":7,"value":"a%"}]}}]})"),
        read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].Custom.Conditions[0].Operator, TQuarvoCxFilterOperator::Like);
    // In order: an operator number out of range, a fractional operator, a value that is no string,
    // an "or" that is no boolean, no items, three items where two are the limit, and an item that
    // is no object.
    for (
        const char* damaged : {
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":[{"op":11,"value":"x"}]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":[{"op":1.5,"value":"x"}]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":[{"op":1,"value":2}]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":1,"items":[{"op":1,"value":"x"}]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":[]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":[{"op":1,"value":"a"},{"op":1,"value":"b"},{"op":1,"value":"c"}]}}]})",
            R"({"conditions":[{"field":"A","custom":{"or":false,"items":["x"]}}]})",
        }) {
        EXPECT_FALSE(ReadQuarvoCxFilterForm(form(damaged), read)) << damaged;
        // The same list is reused. On the first pass it still holds the condition of the good
        // form, so this also proves that a failed read empties the caller's list.
        EXPECT_TRUE(read.isEmpty());
    }
}

// Follows the check mark through the menu as a value is chosen and then removed again with
// "(All)".
TEST_F(GridCustomFilter, TheDropDownOffersAllCustomAndTheValuesAndMarksTheCurrentCondition)
{
    QMenu* popup = FView->PrepareFilterPopup(0);
    ASSERT_TRUE(popup);
    // The empty name gives no entry of its own, so four records make three values. "Abd" stands
    // between "abc" and "xbc" because the order ignores case.
    EXPECT_EQ(Captions(popup), (QStringList{"(All)*", "(Custom...)", "abc", "Abd", "xbc"}));
    Entry(popup, QStringLiteral("xbc"))->trigger();
    EXPECT_EQ(Shown(), QStringList{"xbc"});
    popup = FView->PrepareFilterPopup(0);
    // The menu is prepared again to get the new mark. It still offers all three names although
    // only "xbc" is shown, so another value can be chosen without clearing first.
    EXPECT_EQ(Captions(popup), (QStringList{"(All)", "(Custom...)", "abc", "Abd", "xbc*"}));
    // "(All)" removes the column's condition.
    Entry(popup, QStringLiteral("(All)"))->trigger();
    EXPECT_EQ(Shown().size(), 4);
    EXPECT_FALSE(FView->State_HasActiveFilter());
}

// Takes one filter through its life: value conditions, comparisons in their place, the stored text
// and back, then a value entry replacing the comparisons. The steps build on each other, so their
// order matters.
TEST_F(GridCustomFilter, CustomComparisonsFilterAreStoredAndReplaceTheValueCondition)
{
    using Op = TQuarvoCxFilterOperator;
    FView->ApplyFilterItem(0, {QStringLiteral("xbc"), QStringLiteral("xbc"), TQuarvoCxDatePeriod::None});
    // The first value of DEPTH is "1.50", which belongs to "abc". Together with the name "xbc" no
    // row passes until the comparisons replace this condition.
    FView->ApplyFilterItem(1, FView->FilterDropDownItems(1).first());
    CustomByPopup(1, int(Op::Less), QStringLiteral("2"), true, int(Op::Greater), QStringLiteral("9,5"));
    EXPECT_FALSE(FView->Proxy()->ColumnValues().contains(1)) << "the comparisons replace the value";
    EXPECT_EQ(Shown(), QStringList{"xbc"}) << "another column keeps its own condition";
    FView->ClearColumnFilter(0);
    // Depths 1.5, 10 and 9.75 are each below 2 or above 9.5. The record without a depth fails both
    // comparisons and stays hidden.
    EXPECT_EQ(Shown(), (QStringList{"abc", "Abd", "xbc"}));
    // The caption repeats the value as it was typed, "9,5" with its comma, although the comparison
    // reads it as a number.
    EXPECT_EQ(FView->FilterCaption(),
              QStringLiteral("(Long DEPTH is less than '2' OR Long DEPTH is greater than '9,5')"));

    // The stored form brings the comparisons back.
    const QString stored = FView->FilterHex();
    // Cleared first, so the rows checked below can only come from the stored text.
    FView->ClearFilter();
    ASSERT_TRUE(FView->SetFilterHex(stored));
    EXPECT_EQ(Shown(), (QStringList{"abc", "Abd", "xbc"}));
    TQuarvoCxFilterConditions read;
    ASSERT_TRUE(ReadQuarvoCxFilterForm(stored, read));
    ASSERT_EQ(read.size(), 1);
    // The stored form names the field and not the column number.
    EXPECT_EQ(read[0].Field, QStringLiteral("DEPTH"));
    EXPECT_TRUE(read[0].Custom.Or);
    EXPECT_EQ(read[0].Custom.Conditions.size(), 2);

    // The dialog opens with the current comparisons; a value entry replaces them.
    QMenu* popup = FView->PrepareFilterPopup(1);
    EXPECT_TRUE(Entry(popup, QStringLiteral("(Custom...)"))->isChecked());
    // Entries carry the display text: the record was filled with "10", but the two decimals of the
    // field make it "10.00".
    QAction* ten = Entry(popup, QStringLiteral("10.00"));
    ASSERT_TRUE(ten);
    ten->trigger();
    EXPECT_EQ(Shown(), QStringList{"Abd"});
    EXPECT_FALSE(FView->Proxy()->ColumnCustom().contains(1));

    // A date column compares by date; an emptied first row removes the filter.
    CustomByPopup(2, int(Op::GreaterEqual), QStringLiteral("01.05.2026"));
    // Both conditions count: the date leaves "abc" and "Abd", and the depth of 10 leaves "Abd"
    // alone.
    EXPECT_EQ(Shown(), QStringList{"Abd"}) << "with the depth condition still on";
    FView->ClearColumnFilter(1);
    EXPECT_EQ(Shown(), (QStringList{"abc", "Abd"}));
    CustomByPopup(2, 0, QString());
    EXPECT_EQ(Shown().size(), 4);
}

// Uses the dialog without showing it, so TryAccept can be called directly and its answer checked
// without an event loop.
TEST_F(GridCustomFilter, AValueTheColumnCannotCompareKeepsTheDialogOpen)
{
    TDlg_QuarvoCxCustomFilter dialog;
    TQuarvoCxCustomFilter current;
    current.Conditions = {{TQuarvoCxFilterOperator::Greater, QStringLiteral("3")}};
    // The settings come from the DEPTH column and make the dialog read values as numbers. The two
    // texts become the choices of the value boxes.
    dialog.Prepare(QStringLiteral("Depth"), FView->QuarvoCxDataSource()->Columns()[1].Settings, {"1.5", "10"},
                   current);
    EXPECT_EQ(dialog.ColumnLabel()->text(), QStringLiteral("Depth"));
    EXPECT_EQ(dialog.Operator(0)->currentData().toInt(), int(TQuarvoCxFilterOperator::Greater));
    EXPECT_EQ(dialog.Value(0)->currentText(), QStringLiteral("3"));
    // Only one comparison was passed in, so the second row opens on 0, no comparison.
    EXPECT_EQ(dialog.Operator(1)->currentData().toInt(), 0);
    EXPECT_EQ(dialog.Value(0)->count(), 2);
    dialog.Value(0)->setEditText(QStringLiteral("three"));
    // "three" does not read as a number, so the dialog has to refuse it and give exactly one
    // message.
    EXPECT_FALSE(dialog.TryAccept());
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    EXPECT_TRUE(FDialogs.Shown[0].endsWith(QStringLiteral("Invalid value: three")));
    // A pattern is no value to read: "like" takes any text.
    dialog.Operator(0)->setCurrentIndex(dialog.Operator(0)->findData(int(TQuarvoCxFilterOperator::Like)));
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.Result().Conditions[0].Value, QStringLiteral("three"));
}

// Sends real mouse events to the header, because a press on the filter button must not reach the
// sorting.
TEST_F(GridCustomFilter, TheHeaderButtonOpensTheDropDownWithoutSorting)
{
    FGrid.resize(600, 300);
    FGrid.show();
    // The button's rectangle and the grabbed picture need a laid-out, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FGrid));
    QTableView* view = FView->TableView();
    view->setSortingEnabled(true);
    // Sorting starts on column 0, so a sort caused by the press on column 1 would show as a
    // changed sort column.
    view->sortByColumn(0, Qt::AscendingOrder);
    auto* header = qobject_cast<TQuarvoCxHeaderView*>(view->horizontalHeader());
    ASSERT_TRUE(header);
    const QRect button = header->FilterButtonRect(1);
    ASSERT_TRUE(button.isValid());
    // The button is drawn: its arrow is darker than the face around it.
    const QImage face = header->viewport()->grab().toImage();
    EXPECT_LT(face.pixelColor(button.center()).lightness(),
              face.pixelColor(button.topLeft()).lightness() - 40);
    QStringList shown;
    // The press below does not return while the drop-down is open, so this has to be queued before
    // it. Capturing by reference works because the locals outlive the open menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        shown = Captions(menu);
        // The button goes up over the drop-down, which takes the release.
        QTest::mouseRelease(menu, Qt::LeftButton, {}, QPoint(1, 1));
        menu->close();
    });
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, button.center());
    // The values are sorted as text, not as numbers: "1.50" comes before "10.00" because "." sorts
    // before "0", and "9.75" is last.
    EXPECT_EQ(shown, (QStringList{"(All)*", "(Custom...)", "1.50", "10.00", "9.75"}));
    EXPECT_EQ(FView->Proxy()->sortColumn(), 0) << "the press was the button's, not a sort";
    // The next click on the section's caption sorts as usual.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(FView->Proxy()->sortColumn(), 1);

    // Without column filtering the header has no buttons.
    FGrid.WithoutCustomization();
    EXPECT_FALSE(header->FilterButtonRect(1).isValid());
}

}  // namespace

namespace {

// Covers the calls an owner makes on the view and the grid directly, without the mouse. The steps
// share one view, so each part undoes what would disturb the next, such as the filter before
// grouping.
TEST_F(GridCustomFilter, TheOwnersViewOperations)
{
    using Op = TQuarvoCxFilterOperator;
    EXPECT_EQ(FView->ActiveFilterCaption(), QString());
    TQuarvoCxCustomFilter filter;
    filter.Conditions = {{Op::Less, QStringLiteral("2")}, {Op::Blank, QString()}};
    filter.Or = true;
    FView->ApplyCustomFilter(1, filter);
    // 1.5 is below 2 and the empty depth is blank; 10 and 9.75 are neither.
    EXPECT_EQ(Shown(), (QStringList{"abc", ""}));
    EXPECT_EQ(FView->ActiveFilterCaption(), FView->FilterCaption().remove('(').remove(')'));
    EXPECT_FALSE(FView->ActiveFilterCaption().contains('('));
    // The owner's single condition replaces the whole filter.
    FView->SetFilter(QStringLiteral("NAME"), Op::Like, QStringLiteral("_b%"));
    // "_" takes exactly one character and "%" any rest, so the pattern asks for a "b" in second
    // place. The empty name has none.
    EXPECT_EQ(Shown(), (QStringList{"abc", "Abd", "xbc"}));
    EXPECT_FALSE(FView->Proxy()->ColumnCustom().contains(1));
    FView->ClearFilter();

    // Each group's records; the groups together hold every record once.
    FView->SetGroupColumn(0);
    QList<TYClass_Record*> all, group;
    // The loop ends at the first index without a group, which gives 0. The total of 4 also shows
    // that each call replaces the list: if it were appended to, the four one-record groups would
    // add up to 10.
    for (int g = 0; FView->GetGroupRecords(g, group) > 0; ++g)
        all += group;
    EXPECT_EQ(all.size(), 4);
    EXPECT_EQ(QSet<TYClass_Record*>(all.begin(), all.end()).size(), 4);
    EXPECT_EQ(FView->GetGroupRecords(-1, group), 0);
    FView->SetGroupColumn(-1);
    EXPECT_EQ(FView->GetGroupRecords(0, group), 0) << "an ungrouped view has no groups";

    EXPECT_TRUE(FView->MultiSelect());
    FView->SetMultiSelect(false);
    EXPECT_EQ(FView->TableView()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(FView->MultiSelect());

    EXPECT_FALSE(FView->ColumnApplyBestFit(QStringLiteral("NOPE")));
    EXPECT_TRUE(FView->ColumnApplyBestFit(QStringLiteral("NAME")));
    TQuarvoCxGrid other;
    other.QuarvoRootLevelView()->Initialize(FTable.get(), true);
    // The second grid shows the same table, so its column 1 is the same field and its width can be
    // taken over.
    other.QuarvoRootLevelView()->TableView()->setColumnWidth(1, 123);
    FView->AssignColumnWidth(other.QuarvoRootLevelView());
    EXPECT_EQ(FView->TableView()->columnWidth(1), 123);

    // The row indicator's menu.
    QMenu* indicator = FView->PrepareIndicatorMenu();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(Captions(indicator), (QStringList{"Show all columns", "Hide all columns"}));
    // The actions are found by object name, which does not depend on the language of the captions.
    indicator->findChild<QAction*>(QStringLiteral("QuarvoMenuHideAllColumns"))->trigger();
    EXPECT_FALSE(FView->IsColumnVisible(QStringLiteral("NAME")));
    EXPECT_FALSE(FView->IsColumnVisible(QStringLiteral("TAKEN")));
    indicator->findChild<QAction*>(QStringLiteral("QuarvoMenuShowAllColumns"))->trigger();
    EXPECT_TRUE(FView->IsColumnVisible(QStringLiteral("NAME")));
    EXPECT_TRUE(FView->IsColumnVisible(QStringLiteral("DEPTH")));

    // The grid's share.
    EXPECT_EQ(FGrid.GetQuarvoTableView(FView->FixedView()), FView);
    // A table view of another grid is not found, even though both grids show the same table.
    EXPECT_EQ(FGrid.GetQuarvoTableView(other.QuarvoRootLevelView()->TableView()), nullptr);
    FGrid.BeginUpdate();
    FGrid.BeginUpdate();
    FGrid.EndUpdate();
    EXPECT_FALSE(FView->TableView()->updatesEnabled()) << "until the last EndUpdate";
    FGrid.EndUpdate();
    // One EndUpdate too many has to be ignored; a count below zero would make the next BeginUpdate
    // miss its start.
    FGrid.EndUpdate();
    EXPECT_TRUE(FView->TableView()->updatesEnabled());
    ASSERT_TRUE(FGrid.PrepareHeaderMenu(FView, 0));
    FGrid.WithoutCustomization();
    EXPECT_FALSE(FGrid.UseBuiltInPopupMenus());
    EXPECT_EQ(FGrid.PrepareHeaderMenu(FView, 0), nullptr);
    FGrid.AlignClientMargins(1, 2, 3, 4);
    EXPECT_EQ(FGrid.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
}

}  // namespace
