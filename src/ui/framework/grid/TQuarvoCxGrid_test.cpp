/*
 * Tests the grid's table view end to end: a small table is built in memory, bound with Initialize,
 * and then driven through calls, key presses and clicks. Values travel from a table's record
 * through the data source to the view, and back through ValidateCell or setData, which write only
 * while data-edit mode is on. Shared fixtures supply the tables, the collected messages and the
 * helpers that find a cell, type into it and let the event loop run. Some outcomes, such as a
 * refused post, appear only after the loop has turned, so the order of typing, moving and turning
 * matters. Later fixtures add master/detail tables and a number column with a range for the spell
 * marks.
 */
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/table/IQuarvoObject.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/framework/edits/TQuarvoEditSpellHook.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace GridTest;

// An object that owns general-data records: it records what the grid tells it.
class GridTestObjectOwner : public TY_Quarvo, public IQuarvoObject {
    QUARVO_CLASS(GridTestObjectOwner, TY_Quarvo)
public:
    TYClass_TableStructure* FindStructure(const QString&) const override { return nullptr; }
    // A field list that is not a TYClass_IDList still adds a call, with Fields left empty, so the
    // number of entries in Told is the number of notifications.
    void GENDATA_UpdateRecordFromGrid(TY_Quarvo* ARecord, TY_Quarvo* ATable, TY_Quarvo* AFieldList) override
    {
        QList<int> fields;
        if (auto* list = dynamic_cast<TYClass_IDList*>(AFieldList))
            for (int i = 0; i < list->Count(); ++i)
                fields << int(list->GetID(i));
        Told.append({ARecord, ATable, fields});
    }
    // The pointers are kept for comparison by identity only; nothing here owns or frees them.
    struct Call {
        TY_Quarvo* Record;
        TY_Quarvo* Table;
        QList<int> Fields;
    };
    QList<Call> Told;
};
QUARVO_CLASS_IMPL(GridTestObjectOwner)

namespace {

// Adds what the tests that drive a bound grid through its window need: showing it, turning the
// event loop, addressing cells and typing.
class GridBinding : public GridFixture {
protected:
    // Type finds the editor through the application's focus widget, so the window has to be
    // exposed and active first. A failed assertion in here returns from this helper only; the
    // calling test goes on.
    void Show(TQuarvoCxGrid& AGrid)
    {
        AGrid.resize(900, 500);
        AGrid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&AGrid));
        QApplication::setActiveWindow(&AGrid);
    }
    // Delivers the events already queued and then those waiting in the loop. Tests call it before
    // looking at anything the grid puts off, such as the refusal of a post.
    static void Turn()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The index comes from the model the view itself uses, so ARow counts rows as displayed. After
    // sorting or grouping it is not the record's position in the table.
    static QModelIndex Cell(TQuarvoCxTableView* AView, int ARow, int AColumn)
    {
        return AView->TableView()->model()->index(ARow, AColumn);
    }
    // Opens the editor of a cell and types the text into it.
    static QWidget* Type(TQuarvoCxTableView* AView, int ARow, int AColumn, const QString& AText)
    {
        QTableView* view = AView->TableView();
        view->setFocus();
        view->setCurrentIndex(Cell(AView, ARow, AColumn));
        view->edit(Cell(AView, ARow, AColumn));
        // The editor is recognised by having the focus. When the cell opened none, or one that is
        // not a line edit, the result is null and the caller's assertion stops the test.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) return nullptr;
        // Selecting first makes the typed text replace the old content instead of extending it.
        // The text is still only in the editor afterwards; the caller commits it with Return or by
        // moving to another cell.
        editor->selectAll();
        QTest::keyClicks(editor, AText);
        return editor;
    }
    // The list grows over the whole test, so a size checked late includes the messages of earlier
    // steps.
    QStringList Messages() const { return FDialogs.Shown; }
};

TEST_F(GridBinding, AnEmptyFieldListShowsEveryFieldInTableOrderWithoutAFixedBand)
{
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "N", 5, 0}, {"C", "D", 8, 0}});
    AddRow(*table, {"x", "1", "01.02.2020"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    // FieldList is left untouched here, and that empty list is what asks for every field.
    view->Initialize(table.get(), true);
    TQuarvoCxDataSource* source = view->QuarvoCxDataSource();
    ASSERT_EQ(source->columnCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(source->FieldIndexOfColumn(c), c);
    EXPECT_EQ(view->FixedEditCols(), 0);
    EXPECT_TRUE(view->FixedView()->isHidden());
    EXPECT_EQ(source->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Long B"));
    EXPECT_EQ(source->index(0, 0).data().toString(), QStringLiteral("x"));
    // The edit role gives typed values, an integer for a number without decimals and a QDate for a
    // date, while the display role of the first column gives text.
    EXPECT_EQ(source->index(0, 1).data(Qt::EditRole), QVariant(1));
    EXPECT_EQ(source->index(0, 2).data(Qt::EditRole).toDate(), QDate(2020, 2, 1));
}

TEST_F(GridBinding, TheFixedBandShowsTheLeadingFieldsInASecondViewOverTheSameSelection)
{
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}, {"C", "C", 10, 0}});
    Field(*table, 1)->SetIsLastFixedCol(true);
    AddRow(*table, {"1", "2", "3"});
    AddRow(*table, {"4", "5", "6"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    // The columns show the fields in reverse. Field 1 stands at position 1, so positions 0 and 1
    // are fixed and the count is 2, although the fixed band then holds fields 2 and 1 and leaves
    // field 0 outside.
    view->FieldList() = {2, 1, 0};
    view->Initialize(table.get(), true);
    // Field 1 is the last fixed one: the positions up to it are fixed.
    EXPECT_EQ(view->FixedEditCols(), 2);
    EXPECT_FALSE(view->FixedView()->isHidden());
    // Both views have all the columns of the same model and each hides the other's share: column 0
    // shows in the band only, column 2 in the main view only.
    EXPECT_FALSE(view->FixedView()->isColumnHidden(0));
    EXPECT_TRUE(view->FixedView()->isColumnHidden(2));
    EXPECT_TRUE(view->TableView()->isColumnHidden(0));
    EXPECT_FALSE(view->TableView()->isColumnHidden(2));
    // One selection model for both views means one current cell for the whole row, whichever of
    // the two has the focus.
    EXPECT_EQ(view->FixedView()->selectionModel(), view->TableView()->selectionModel());
    EXPECT_EQ(view->QuarvoCxDataSource()->FieldIndexOfColumn(0), 2);
}

// Tab goes through the cells as the screen shows them: along the fixed band,
// into the main view, at the row's end to the next row's first cell, and
// Shift+Tab the same way back; the view of the cell takes the focus. The
// columns of a grid set up before it is shown keep their widths.
TEST_F(GridBinding, TabCrossesTheFixedBandAndColumnsAreAsWideAsTheirFields)
{
    auto table =
        MakeTable({{"ID", "C", 16, 0}, {"FROM", "C", 6, 0}, {"NAME", "C", 10, 0}, {"KIND", "C", 4, 0}});
    Field(*table, 1)->SetIsLastFixedCol(true);
    AddRow(*table, {"DEMO010001PRB001", "1", "a", "x"});
    AddRow(*table, {"DEMO010001PRB002", "2", "b", "y"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    // The view is initialized before the grid gets its size and is shown, because the widths
    // worked out at that early moment are what the next check is about.
    view->Initialize(table.get(), true);
    grid.resize(800, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QFontMetrics metrics(view->TableView()->font());
    EXPECT_GE(view->FixedView()->columnWidth(0), metrics.horizontalAdvance(QString(16, QLatin1Char('8'))))
        << "sixteen characters' width, not cut to the 100 pixels of a grid not shown yet";

    QTableView* fixed = view->FixedView();
    QTableView* main = view->TableView();
    fixed->setFocus();
    fixed->setCurrentIndex(Cell(view, 0, 0));
    // Each step gives the key, the cell it must lead to and the view that must then have the
    // focus. Starting at 0,0, three Tabs reach the row's last cell 0,3; the fourth wraps to 1,0 in
    // the fixed band, and the first Backtab undoes exactly that wrap.
    const struct {
        Qt::Key Key;
        int Row, Column;
        QTableView* Focus;
    } steps[] = {
        {Qt::Key_Tab, 0, 1, fixed},     {Qt::Key_Tab, 0, 2, main},     {Qt::Key_Tab, 0, 3, main},
        {Qt::Key_Tab, 1, 0, fixed},     {Qt::Key_Backtab, 0, 3, main}, {Qt::Key_Backtab, 0, 2, main},
        {Qt::Key_Backtab, 0, 1, fixed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Row << "," << step.Column);
        // The key goes to whichever widget has the focus now, since the focus changes between the
        // two views along the way. Backtab is sent with Shift, as a keyboard would deliver it.
        QTest::keyClick(QApplication::focusWidget(), step.Key,
                        step.Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // The main view can be asked even when the cell lies in the fixed band, because the two
        // share their selection model.
        EXPECT_EQ(main->currentIndex().row(), step.Row);
        EXPECT_EQ(main->currentIndex().column(), step.Column);
        EXPECT_EQ(QApplication::focusWidget(), step.Focus);
    }
}

TEST_F(GridBinding, AUserUnitColumnShowsAndStoresConvertedValuesWrittenOnce)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    auto table = MakeTable({{"DEPTH", "N", 10, 2}, {"NAME", "C", 10, 0}});
    Field(*table, 0)->SetField_Unit(QStringLiteral("m"));
    // The record keeps metres while the grid works in centimetres, so the stored 2.5 reads as 250
    // through the edit role.
    Field(*table, 0)->SetUserEditUnitSymbol(QStringLiteral("cm"));
    TYClass_Record* record = AddRow(*table, {"2.5", "a"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    TQuarvoCxDataSource* source = view->QuarvoCxDataSource();
    EXPECT_NEAR(source->index(0, 0).data(Qt::EditRole).toDouble(), 250.0, 1e-9);
    // Of the two columns, the one with a user unit has its header in italics.
    EXPECT_TRUE(source->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(source->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());

    // The text is taken in the user's unit and written by the check itself: 150 cm becomes 1.5 in
    // the record.
    ASSERT_TRUE(view->ValidateCell(record, 0, QStringLiteral("150")));
    EXPECT_NEAR(record->GetValueReal(0), 1.5, 1e-12);
    // The grid's own write after the check is skipped once ...
    source->SetSkipSetValue(true);
    source->setData(source->index(0, 0), 999.0);
    EXPECT_NEAR(record->GetValueReal(0), 1.5, 1e-12);
    EXPECT_FALSE(source->SkipSetValue());
    // ... and a typed value written by the model converts back as well.
    source->setData(source->index(0, 0), 30.0);
    EXPECT_NEAR(record->GetValueReal(0), 0.3, 1e-12);
    EXPECT_EQ(record->RecordState(), trst_update);
}

TEST_F(GridBinding, TheCellCheckWritesATypedValueOnceThroughTheEditor)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}});
    TYClass_Record* record = AddRow(*table, {"old"});
    TQuarvoCxGrid grid;
    int changes = 0;
    grid.Events.YGrid_OnFieldContentChanged = [&](auto, auto, auto, int, auto, auto, QString&) { ++changes; };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    // Without data-edit mode ValidateCell lets the text pass and writes nothing, so the tests that
    // write have to switch it on.
    grid.BeginDataEdit();
    Show(grid);
    int writes = 0;
    QObject::connect(view->QuarvoCxDataSource(), &QAbstractItemModel::dataChanged, [&] { ++writes; });
    QWidget* editor = Type(view, 0, 0, QStringLiteral("new"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    EXPECT_EQ(record->GetValue(0), QStringLiteral("new"));
    // Committing an editor involves both the cell check and the model's own write; one change
    // event shows that the value reached the record a single time.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Messages().isEmpty());
    // Committing the cell does not post the record. The row stays in editing until it is left.
    EXPECT_EQ(view->RowState(), TQuarvoCxRowState::Editing);
}

TEST_F(GridBinding, AnInvalidDateKeepsTheEditorOpenTheRecordUnchangedAndShowsOneMessage)
{
    auto table = MakeTable({{"DAY", "D", 8, 0}});
    TYClass_Record* record = AddRow(*table, {"01.01.2020"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    // February 2020 had 29 days, so this text has the form of a date but names no day.
    QWidget* editor = Type(view, 0, 0, QStringLiteral("31.02.2020"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    ASSERT_EQ(Messages().size(), 1);
    // A collected message is one string of title, dialog type number and text, joined by bars. The
    // text names the field by its long name and quotes the content as typed.
    EXPECT_EQ(Messages()[0], QStringLiteral("Input control|%1|Data field: Long DAY\nContent: 31.02.2020\n\n"
                                            "The date 31.02.2020 is invalid!")
                                 .arg(int(mtError)));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("01.01.2020"));
    // The focus is still in the same editor, so the wrong text can be corrected rather than typed
    // again.
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // A second failure within the 500 ms of the message shows nothing.
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    EXPECT_EQ(Messages().size(), 1);
    // The second Return was silent but not accepted: the record still has its old date.
    EXPECT_EQ(record->GetValue(0), QStringLiteral("01.01.2020"));
}

TEST_F(GridBinding, DateTimeAndComboCellsEditWithTheFrameworksEdits)
{
    // Fixes the current day, so that the keyword typed below has a known result.
    ScopedToday today;  // 15 May 2026
    auto table = MakeTable({{"DAY", "D", 8, 0}, {"NAME", "C", 10, 0}});
    TYClass_Record* record = AddRow(*table, {"01.01.2020", "x"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    QWidget* editor = Type(view, 0, 0, QStringLiteral("today"));
    ASSERT_TRUE(qobject_cast<TQuarvoCxDateEdit*>(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    // The keyword is the day it names when it was typed.
    EXPECT_EQ(record->GetValue(0), QStringLiteral("15.05.2026"));
    EXPECT_TRUE(Messages().isEmpty());

    // The remaining editor kinds are asked of the factory directly, without a field for each. The
    // same settings object serves them all; only Editor changes between the calls.
    TQuarvoCxEditorSettings settings;
    settings.Editor = TQuarvoCxEditorKind::DateTime;
    QWidget parent;
    auto* stamp = qobject_cast<TQuarvoCxDateEdit*>(TQuarvoCxEditorFactory::CreateEditor(settings, &parent));
    ASSERT_TRUE(stamp);
    // Date and date-time cells share one edit class, and this property is what tells the two
    // apart.
    EXPECT_TRUE(stamp->AsDateTime());
    settings.Editor = TQuarvoCxEditorKind::Time;
    EXPECT_TRUE(qobject_cast<TQuarvoCxTimeEdit*>(TQuarvoCxEditorFactory::CreateEditor(settings, &parent)));
    settings.Editor = TQuarvoCxEditorKind::Combo;
    EXPECT_TRUE(
        qobject_cast<TQuarvoCBDropDownList*>(TQuarvoCxEditorFactory::CreateEditor(settings, &parent)));
}

TEST_F(GridBinding, FieldsCalculatedInAGeneralDataRecordAreToldToItsObject)
{
    // In this table a written UID fills an empty SUID; the object keeps its
    // own copy of the values, so it hears of every changed field.
    for (const quint16 type : {quint16(1), quint16(0)}) {
        SCOPED_TRACE(type);
        auto table = MakeTable({{"UID", "C", 10, 0}, {"SUID", "C", 10, 0}}, type);
        // The filling of SUID from UID belongs to the table with this description, so it has to be
        // set before the first write.
        table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("FELTGEOA"));
        // SUID must start empty, because only then does writing UID fill it.
        TYClass_Record* record = AddRow(*table, {nullptr, nullptr});
        QuarvoPtr<GridTestObjectOwner> owner = TY_Quarvo::CreateRoot<GridTestObjectOwner>();
        // The tag links the record to its object; it is where the grid finds whom to tell.
        record->QuarvoTag = owner.get();
        TQuarvoCxGrid grid;
        TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
        view->Initialize(table.get(), true);
        grid.BeginDataEdit();
        ASSERT_TRUE(view->ValidateCell(record, 0, QStringLiteral("u1")));
        ASSERT_EQ(record->GetValue(1), QStringLiteral("u1"));
        if (type == 1) {
            // The write changed two fields but the object is told once, with both field indexes in
            // a single list.
            ASSERT_EQ(owner->Told.size(), 1);
            EXPECT_EQ(owner->Told[0].Record, record);
            EXPECT_EQ(owner->Told[0].Table, table.get());
            // The written field and the one calculated from it.
            EXPECT_EQ(owner->Told[0].Fields, (QList<int>{0, 1}));
        } else {
            EXPECT_TRUE(owner->Told.isEmpty()) << "only general-data tables";
        }
        // A write that changes nothing has nothing to tell.
        ASSERT_TRUE(view->ValidateCell(record, 1, QStringLiteral("u1")));
        EXPECT_EQ(owner->Told.size(), type == 1 ? 1 : 0);
        // A different value is told again, which brings the total to two for the general-data
        // table and leaves it at none for the other.
        ASSERT_TRUE(view->ValidateCell(record, 1, QStringLiteral("x")));
        EXPECT_EQ(owner->Told.size(), type == 1 ? 2 : 0);
    }
}

TEST_F(GridBinding, DateTextsOfTheCellCheck)
{
    auto table = MakeTable({{"DAY", "D", 8, 0}, {"STAMP", "S", 23, 0}});
    TYClass_Record* record = AddRow(*table, {"01.01.2020", "01.01.2020 10:00:00:000"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    // The zero date stands for no date.
    EXPECT_TRUE(view->ValidateCell(record, 0, QStringLiteral("30.12.1899")));
    EXPECT_TRUE(record->GetValue(0).isEmpty());
    // A short but valid date is stored in full form, with day and month filled up to two digits.
    EXPECT_TRUE(view->ValidateCell(record, 0, QStringLiteral("3.4.2021")));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("03.04.2021"));
    // There is no thirteenth month, so the check returns false and the old stamp stays.
    EXPECT_FALSE(view->ValidateCell(record, 1, QStringLiteral("01.13.2021 10:00")));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("01.01.2020 10:00:00:000"));
    // Seconds may be left out. Only the start of the stored text is compared, which leaves open
    // how the rest is filled.
    EXPECT_TRUE(view->ValidateCell(record, 1, QStringLiteral("02.01.2021 11:30")));
    EXPECT_TRUE(record->GetValue(1).startsWith(QLatin1String("02.01.2021 11:30")));
    // Outside data-edit mode nothing is checked or written.
    grid.EndDataEdit();
    // The same kind of date that is refused while editing returns true here. The result therefore
    // says that nothing stands against going on, not that the value was written.
    EXPECT_TRUE(view->ValidateCell(record, 0, QStringLiteral("31.02.2020")));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("03.04.2021"));
}

TEST_F(GridBinding, ARefusedPostFocusesTheRecordAndFieldWhenTheEventLoopTurns)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"CODE", "C", 10, 0}});
    TYClass_Record* first = AddRow(*table, {"a", nullptr});
    AddRow(*table, {"b", "x"});
    TQuarvoCxGrid grid;
    int posts = 0;
    // A record is valid once CODE has content. InFieldIndex names the field that takes the focus
    // when the record is refused, here 1, although the edit was made in field 0.
    grid.Events.YGrid_OnRecordValidate = [](auto, auto, TYClass_Record* ARecord, const QList<int>&,
                                            TTY_ValidInfo& AInfo) {
        if (ARecord->GetValue(1).isEmpty()) {
            AInfo.IsValid = false;
            AInfo.InFieldIndex = 1;
            AInfo.ErrorMessage = QStringLiteral("CODE is required");
        }
    };
    grid.Events.YGrid_OnRecordPost = [&](auto, auto, auto, auto) { ++posts; };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    view->TableView()->setCurrentIndex(Cell(view, 0, 0));
    // The write marks the row as changed, so leaving it in the next step has something to post,
    // and CODE is still empty.
    ASSERT_TRUE(view->ValidateCell(first, 0, QStringLiteral("changed")));
    view->TableView()->setCurrentIndex(Cell(view, 1, 0));
    // The view has moved; the refusal acts only after the event loop turns.
    EXPECT_TRUE(Messages().isEmpty());
    // Now the refusal acts: it brings the focus back from row 1 to the first record, puts it on
    // CODE and shows the message. No post has reached the owner.
    Turn();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(view->FocusedQuarvoRecord(), first);
    EXPECT_EQ(view->FocusedFieldIndex(), 1);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].endsWith(QLatin1String("|CODE is required")));
    // Once valid, leaving the row posts it.
    ASSERT_TRUE(Type(view, 0, 1, QStringLiteral("y")));
    view->TableView()->setCurrentIndex(Cell(view, 1, 0));
    Turn();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(first->GetValue(1), QStringLiteral("y"));
    EXPECT_EQ(view->RowState(), TQuarvoCxRowState::Browse);
    // Still the single message of the refusal; the successful post shows none.
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(GridBinding, F3ReportsAValidRecordAndWithAllRecordsFocusesAnInvalidOne)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}});
    AddRow(*table, {"a"});
    AddRow(*table, {"b"});
    TYClass_Record* bad = AddRow(*table, {"bad"});
    TQuarvoCxGrid grid;
    // Only the last record fails, so a check of the focused record and a check of all records must
    // come to different results.
    grid.Events.YGrid_OnRecordValidate = [](auto, auto, TYClass_Record* ARecord, const QList<int>&,
                                            TTY_ValidInfo& AInfo) {
        if (ARecord->GetValue(0) == QLatin1String("bad")) {
            AInfo.IsValid = false;
            AInfo.InFieldIndex = 0;
            AInfo.ErrorMessage = QStringLiteral("bad record");
        }
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    grid.BeginDataEdit();
    Show(grid);
    view->TableView()->setFocus();
    view->TableView()->setCurrentIndex(Cell(view, 0, 0));
    // F3 looks at the focused record "a" alone and reports that it is in order, although the table
    // holds an invalid one.
    QTest::keyClick(view->TableView(), Qt::Key_F3);
    Turn();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0],
              QStringLiteral("Input control|%1|No syntax errors found.").arg(int(mtInformation)));
    // Without flags only the focused record is checked, and false means there is nothing to
    // report; with the flag for all records the check also meets the third one.
    EXPECT_FALSE(grid.HasValidMessage(0));
    EXPECT_TRUE(grid.HasValidMessage(ycxv_ValidAllRecords));
    // The flag for the OK message has no effect here, because an invalid record was found. The
    // call returns false and moves the focus from "a" to that record.
    EXPECT_FALSE(grid.ViewValidMessage(ycxv_ValidAllRecords | ycxv_ValidShowOKMessage));
    EXPECT_EQ(view->FocusedQuarvoRecord(), bad);
    // The two queries and the viewing call together added one message, the one set by the owner's
    // record check.
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].endsWith(QLatin1String("|bad record")));
}

TEST_F(GridBinding, AnImmediateChangeFieldWritesEveryKeystrokeAndChecksOnlyWhenLeft)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}});
    TYClass_Record* record = AddRow(*table, {""});
    TQuarvoCxGrid grid;
    int checks = 0;
    // Texts under five characters are refused. Every partial text typed below is shorter than
    // that, so a check during typing would show up in the counter and as a message.
    grid.Events.YGrid_OnCellValidate = [&](auto, auto, int, QString& AText, double, TTY_ValidInfo& AInfo) {
        ++checks;
        if (AText.size() < 5) {
            AInfo.IsValid = false;
            AInfo.ErrorMessage = QStringLiteral("too short");
        }
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    Field(*table, 0)->ValidateOptions()->SetValidateImmediateChangeEvent(true);
    // The option was changed after Initialize, so the data source has to read the column's rules
    // again for it to take effect.
    view->QuarvoCxDataSource()->RefreshColumnRules();
    grid.BeginDataEdit();
    Show(grid);
    QStringList seen;
    // Reads the record rather than the event's other arguments, which shows that the value was
    // already stored when the event came.
    grid.Events.YGrid_OnFieldContentChanged = [&](auto, auto, TYClass_Record* ARecord, int, auto, auto,
                                                  QString&) { seen << ARecord->GetValue(0); };
    QWidget* editor = Type(view, 0, 0, QStringLiteral("abc"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}));
    // Three keystrokes wrote three times without asking the cell check once.
    EXPECT_EQ(checks, 0);
    Turn();
    EXPECT_TRUE(Messages().isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    EXPECT_EQ(checks, 1);
    ASSERT_EQ(Messages().size(), 1);
    // The check on Return refuses "abc" for its three characters, but the keystrokes had already
    // stored it. A refusal in such a field does not bring the old value back.
    EXPECT_EQ(record->GetValue(0), QStringLiteral("abc"));
}

// Provides a master table and a detail table linked by their first fields. The details of the two
// masters alternate, so table order can be told from order by key.
class GridDetails : public GridBinding {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before tables are made with its helpers.
        GridBinding::SetUp();
        FMaster = MakeTable({{"ID", "C", 5, 0}, {"NAME", "C", 10, 0}});
        AddRow(*FMaster, {"A", "first"});
        // A master without a key, used to show that an empty key matches no detail.
        AddRow(*FMaster, {nullptr, "no key"});
        AddRow(*FMaster, {"B", "second"});
        FDetail = MakeTable({{"MID", "C", 5, 0}, {"VAL", "C", 10, 0}});
        AddRow(*FDetail, {"B", "b1"});
        AddRow(*FDetail, {"A", "a1"});
        AddRow(*FDetail, {"B", "b2"});
        AddRow(*FDetail, {"A", "a2"});
        // Its key differs from "A" only in case, so it would turn up among the details of "A" if
        // keys were compared without regard to case.
        AddRow(*FDetail, {"a", "not A"});
    }
    // Held by the fixture, so the tables outlive the grids, which are local to the tests.
    QuarvoPtr<TYClass_Table> FMaster, FDetail;
};

TEST_F(GridDetails, TheDetailViewShowsTheRecordsOfTheFocusedMasterInTableOrder)
{
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* master = grid.QuarvoRootLevelView();
    master->Initialize(FMaster.get(), true);
    TQuarvoCxTableView* detail = grid.AddDetailLevel(master, QStringLiteral("Values"));
    // The first number is the key field in the master, the second the matching field in the detail
    // table; here both are the first field.
    detail->Initialize(FDetail.get(), 0, 0, true);
    EXPECT_EQ(grid.DetailTabs()->count(), 1);
    TQuarvoCxDataSource* source = detail->QuarvoCxDataSource();
    EXPECT_EQ(source->rowCount(), 0);  // no master focused yet
    // Collects the second field of the rows the detail view has at the moment of the call, so it
    // can be used again after each change of master.
    const auto values = [&] {
        QStringList list;
        for (int r = 0; r < source->rowCount(); ++r)
            list << source->RecordAt(r)->GetValue(1);
        return list;
    };
    master->SetFocusedQuarvoRecordIndex(0);
    EXPECT_EQ(detail->GetMasterKey(), QStringLiteral("A"));
    EXPECT_EQ(values(), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    // Records 1 and 3 belong to "A", so record 3 is row 1 of the detail view. Record 0 belongs to
    // "B" and has no row while "A" is focused.
    EXPECT_EQ(source->RowOf(FDetail->FindRecord(3)), 1);
    EXPECT_EQ(source->RowOf(FDetail->FindRecord(0)), -1);
    master->SetFocusedQuarvoRecordIndex(2);
    EXPECT_EQ(values(), (QStringList{QStringLiteral("b1"), QStringLiteral("b2")}));
    // An empty master key gives no rows and maps every record to -1.
    master->SetFocusedQuarvoRecordIndex(1);
    EXPECT_EQ(source->rowCount(), 0);
    EXPECT_EQ(source->RowOf(FDetail->FindRecord(1)), -1);
    EXPECT_EQ(source->RecordAt(0), nullptr);
    // A detail appended gets the master key.
    master->SetFocusedQuarvoRecordIndex(0);
    // The new record must carry the key of the focused master to belong to the view at all; with
    // a1 and a2 it makes three rows.
    TYClass_Record* added = source->AppendRecord();
    EXPECT_EQ(added->GetValue(0), QStringLiteral("A"));
    EXPECT_EQ(source->rowCount(), 3);
}

// Three levels: the chain of the lowest view names each master's row, the
// row of that master in its own master, and the key each gives below.
TEST_F(GridDetails, AThreeLevelChainResolvesFromTheRootThroughEveryMaster)
{
    auto middle = MakeTable({{"MID", "C", 5, 0}, {"SUBID", "C", 5, 0}});
    AddRow(*middle, {"B", "b-1"});
    AddRow(*middle, {"A", "a-1"});
    AddRow(*middle, {"B", "b-2"});
    auto lowest = MakeTable({{"SID", "C", 5, 0}, {"TXT", "C", 10, 0}});
    AddRow(*lowest, {"b-2", "first"});
    AddRow(*lowest, {"b-1", "other"});
    AddRow(*lowest, {"b-2", "second"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* master = grid.QuarvoRootLevelView();
    master->Initialize(FMaster.get(), true);
    TQuarvoCxTableView* detail = grid.AddDetailLevel(master, QStringLiteral("Middle"));
    detail->Initialize(middle.get(), 0, 0, true);
    TQuarvoCxTableView* sub = grid.AddDetailLevel(detail, QStringLiteral("Lowest"));
    // Here the two key fields differ: SUBID, field 1 of the middle table, gives the key that SID,
    // field 0 of the lowest table, must match.
    sub->Initialize(lowest.get(), 1, 0, true);

    TMasterRelations relations;
    // The chain needs a focused record at every master above the view; with none focused there are
    // neither relations nor a key.
    EXPECT_FALSE(sub->GetMasterRelations(relations)) << "no master focused";
    EXPECT_EQ(sub->GetMasterKey(), QString());
    EXPECT_FALSE(master->GetMasterRelations(relations)) << "a root view has no chain";

    // The upper level is focused first, because it decides which rows the middle view has. For "B"
    // these are "b-1" and "b-2", so row 1 is "b-2", which is record 2 of its table.
    master->SetFocusedQuarvoRecordIndex(2);  // "B"
    detail->SetFocusedQuarvoRecordIndex(1);  // its second record, "b-2"
    ASSERT_TRUE(sub->GetMasterRelations(relations));
    ASSERT_EQ(relations.Count(), 2);
    struct Step {
        int record, parent;
        TQuarvoCxDataSource *masterSource, *detailSource;
    };
    // The chain runs from the root down. The root has no master, hence the parent -1; the second
    // entry has row 1 of the middle view under row 2 of the root.
    const Step steps[] = {{2, -1, master->QuarvoCxDataSource(), detail->QuarvoCxDataSource()},
                          {1, 2, detail->QuarvoCxDataSource(), sub->QuarvoCxDataSource()}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(relations.At(i)->RecordIndex, steps[i].record);
        EXPECT_EQ(relations.At(i)->ParentRecordIndex, steps[i].parent);
        EXPECT_EQ(relations.At(i)->MasterDataSource, steps[i].masterSource);
        EXPECT_EQ(relations.At(i)->DetailDataSource, steps[i].detailSource);
    }
    // Resolve walks down the chain, giving each entry its key on the way, and returns the key of
    // the last one.
    EXPECT_EQ(relations.Resolve(), QStringLiteral("b-2"));
    EXPECT_EQ(relations.At(0)->Key, QStringLiteral("B"));
    EXPECT_EQ(relations.At(1)->Key, QStringLiteral("b-2"));
    EXPECT_EQ(sub->GetMasterKey(), QStringLiteral("b-2"));
    TQuarvoCxDataSource* source = sub->QuarvoCxDataSource();
    ASSERT_EQ(source->rowCount(), 2);
    EXPECT_EQ(source->RecordAt(1)->GetValue(1), QStringLiteral("second"));

    // A step that finds no record resolves nothing.
    relations.At(1)->RecordIndex = 5;
    EXPECT_EQ(relations.Resolve(), QString());
}

TEST_F(GridDetails, LeavingAModifiedDetailViewForTheMasterPostsTheDetailRecordFirst)
{
    TQuarvoCxGrid grid;
    QStringList order;
    // A view without a master is the root, so MasterView tells which of the two tables posted.
    grid.Events.YGrid_OnRecordPost = [&](TQuarvoCxTableView* AView, auto, TYClass_Record* ARecord, auto) {
        order << (AView->MasterView() ? QStringLiteral("detail:") : QStringLiteral("master:")) +
                     ARecord->GetValue(1);
    };
    // Notes only focus changes in the root view, to set them in order against the posts.
    grid.Events.YGrid_OnFocusedRecordChanged = [&](TQuarvoCxTableView* AView, auto, auto, int) {
        if (!AView->MasterView()) order << QStringLiteral("master focused");
    };
    TQuarvoCxTableView* master = grid.QuarvoRootLevelView();
    master->Initialize(FMaster.get(), true);
    TQuarvoCxTableView* detail = grid.AddDetailLevel(master, QStringLiteral("Values"));
    detail->Initialize(FDetail.get(), 0, 0, true);
    grid.BeginDataEdit();
    Show(grid);
    master->SetFocusedQuarvoRecordIndex(0);
    detail->TableView()->setFocus();
    Turn();
    EXPECT_EQ(grid.FocusedQuarvoTableView(), detail);
    detail->SetFocusedQuarvoRecordIndex(0);
    ASSERT_TRUE(detail->ValidateCell(detail->FocusedQuarvoRecord(), 1, QStringLiteral("edited")));
    // Drops what the preparation above has recorded, so that the first entry comes from the click.
    order.clear();
    // A real click is used so that the focus moves between the views as it does for a user. Row 0
    // is already the master's focused record, so the click leaves the detail view without choosing
    // another master.
    QTest::mouseClick(master->TableView()->viewport(), Qt::LeftButton, {},
                      master->TableView()->visualRect(Cell(master, 0, 1)).center());
    Turn();
    EXPECT_EQ(grid.FocusedQuarvoTableView(), master);
    ASSERT_FALSE(order.isEmpty());
    // The post must come before anything the master does, since a change of master would take the
    // rows from under the edited record.
    EXPECT_EQ(order.first(), QStringLiteral("detail:edited"));
    EXPECT_FALSE(detail->State_EditModified());
}

TEST_F(GridBinding, RecordsOfRowsGroupsAndNeighbours)
{
    auto table = MakeTable({{"KIND", "C", 5, 0}, {"NAME", "C", 10, 0}});
    TYClass_Record* a1 = AddRow(*table, {"A", "1"});
    TYClass_Record* b1 = AddRow(*table, {"B", "2"});
    TYClass_Record* a2 = AddRow(*table, {"A", "3"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    EXPECT_EQ(view->GetPreviousQuarvoRecord(a1), nullptr);
    // Without groups the neighbour follows the table, so b1 comes after a1.
    EXPECT_EQ(view->GetPreviousQuarvoRecord(b1), a1);

    view->SetGroupColumn(0);
    QAbstractItemModel* model = view->TableView()->model();
    // Group A (row 0) with its rows 1 and 2, then group B.
    ASSERT_EQ(model->rowCount(), 5);
    // A group row stands for no single record.
    EXPECT_EQ(view->RecordOfViewRow(0), nullptr);
    EXPECT_EQ(view->RecordOfViewRow(1), a1);
    EXPECT_EQ(view->RecordOfViewRow(2), a2);
    // Neighbours follow the rows shown: grouping puts a2 right after a1, though b1 lies between
    // them in the table.
    EXPECT_EQ(view->GetPreviousQuarvoRecord(a2), a1);
    QItemSelectionModel* selection = view->TableView()->selectionModel();
    selection->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QList<TYClass_Record*> records;
    // The selected group row stands for both records of group A, and row 2 is a2 itself. The
    // record reached both ways is counted once, which gives two and not three.
    EXPECT_EQ(view->GetSelectedRecords(records), 2);
    EXPECT_EQ(records, (QList<TYClass_Record*>{a1, a2}));
    // Carries the selection over to the records' own flags and returns how many were set; b1 in
    // the other group stays unmarked.
    EXPECT_EQ(view->SetSelectedRecordsFlag(), 2);
    EXPECT_TRUE(a2->RecordSelected);
    EXPECT_FALSE(b1->RecordSelected);
}

TEST_F(GridBinding, SortingFilteringAndTheOwnersRecordFilter)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"DEPTH", "N", 10, 2}});
    AddRow(*table, {"beta", "10"});
    AddRow(*table, {"Alpha", "2"});
    AddRow(*table, {"gamma", nullptr});
    AddRow(*table, {"ALPHA", "-1"});
    TQuarvoCxGrid grid;
    bool hideGamma = false;
    // The owner's filter depends on a variable the grid knows nothing about, so a change of it
    // takes effect only when the filter is run again.
    grid.Events.YGrid_OnFilterRecord = [&](auto, TYClass_Record* ARecord, bool& AAllow) {
        AAllow = !(hideGamma && ARecord->GetValue(0) == QLatin1String("gamma"));
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    // Reads the names in the order and selection of the view, so the same helper serves sorting
    // and both filters.
    const auto names = [&] {
        QStringList list;
        QList<TYClass_Record*> records;
        view->GetFilteredRecords(records);
        for (TYClass_Record* r : records)
            list << r->GetValue(0);
        return list;
    };
    view->SetColumnSorting(QStringLiteral("DEPTH"), Qt::AscendingOrder);
    // Numbers compare as numbers, the empty value first.
    EXPECT_EQ(names(), (QStringList{"gamma", "ALPHA", "Alpha", "beta"}));
    // The value matches without regard to case and finds two records, which keep the order given
    // by the sorting.
    view->SetFilter(QStringLiteral("NAME"), {QStringLiteral("alpha")});
    EXPECT_TRUE(view->State_HasActiveFilter());
    EXPECT_EQ(names(), (QStringList{"ALPHA", "Alpha"}));
    view->ClearFilter();
    hideGamma = true;
    // Needed because hideGamma has just changed without the grid's knowledge. One of four records
    // drops out.
    view->Proxy()->Refilter();
    EXPECT_EQ(names().size(), 3);
}

TEST_F(GridBinding, ALinkTableKeyColumnEndsTheWidthPass)
{
    auto table = MakeTable({{"A", "C", 10, 0}, {"INVIDT", "C", 20, 0}, {"C", "C", 200, 0}}, 12);
    TQuarvoCxGrid grid;
    grid.resize(900, 500);
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    // Taken before Initialize, as the width a column keeps when nothing sets it.
    const int untouched = view->TableView()->horizontalHeader()->defaultSectionSize();
    view->Initialize(table.get(), true);
    const int client = grid.width() - view->TableView()->verticalScrollBar()->sizeHint().width();
    // The division comes first and drops its remainder, and the expected value has to do the same:
    // a client width of 885 gives 98 * 4 = 392, while 885 * 4 / 9 would give 393.
    EXPECT_EQ(view->TableView()->columnWidth(1), client / 9 * 4);
    // The column after the key column keeps its default width although its field is 200 long,
    // while the one before it has been set: the pass runs from left to right and stops at the key.
    EXPECT_EQ(view->TableView()->columnWidth(2), untouched);
    EXPECT_NE(view->TableView()->columnWidth(0), untouched);
}

TEST_F(GridBinding, FooterSumsFollowTheFilteredRecords)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"DEPTH", "N", 10, 3}});
    AddRow(*table, {"a", "10"});
    AddRow(*table, {"b", "2.5"});
    AddRow(*table, {"c", nullptr});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    // Sets the three decimals with which the sum is written, so 12.5 appears as 12.500.
    Field(*table, 1)->ValidateOptions()->SetValidateFloatMaxDec(3);
    view->Footer()->SetSummary(1, TQuarvoCxSummaryKind::Sum);
    // The empty value of the third record adds nothing to 10 and 2.5.
    EXPECT_EQ(view->Footer()->SummaryText(1), QStringLiteral("SUM=12.500"));
    view->SetFilter(QStringLiteral("NAME"), {QStringLiteral("b")});
    EXPECT_EQ(view->Footer()->SummaryText(1), QStringLiteral("SUM=2.500"));
    // Changes the table's record without going through the view. Clearing the filter afterwards
    // sums all records again, 10 - 25, with the new value included.
    table->FindRecord(1)->SetValue(1, QStringLiteral("-25"));
    view->ClearFilter();
    EXPECT_EQ(view->Footer()->SummaryText(1), QStringLiteral("SUM=-15.000"));
}

}  // namespace

namespace {

// Reports a load error for the one descriptor SOIL and an empty text for the rest, so a single
// column has an error to show.
class LoadErrorRegistration : public TablesTest::FakeDictionaryRegistration {
public:
    QString DatabaseLoadError(const QString& ADescriptor) const override
    {
        return ADescriptor == QLatin1String("SOIL") ? QStringLiteral("SOIL could not be read") : QString();
    }
};

TEST_F(GridBinding, CellHintsInTheirOrder)
{
    LoadErrorRegistration registration;  // installed while it lives
    auto table = MakeTable({{"SOIL", "C", 10, 0}, {"NAME", "C", 10, 0}, {"NOTE", "M", 40, 0}});
    Field(*table, 0)->SetField_Dic(QStringLiteral("SOIL"));
    AddRow(*table, {"x", "y", "a memo"});
    TQuarvoCxGrid grid;
    // Offers a hint for every field but the memo. The first column thus has both a load error and
    // an owner's hint, and its result shows which one wins.
    grid.Events.YGrid_OnCellHint = [](auto, auto, int AField, QString& AHint) {
        if (AField != 2) AHint = QStringLiteral("owner's hint");
    };
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    auto* delegate = static_cast<TQuarvoCxDelegate*>(view->TableView()->itemDelegate());
    // The load error goes before the owner's hint, and the cell's own memo text is used where
    // neither has anything to say.
    EXPECT_EQ(delegate->CellHint(Cell(view, 0, 0)), QStringLiteral("SOIL could not be read"));
    EXPECT_EQ(delegate->CellHint(Cell(view, 0, 1)), QStringLiteral("owner's hint"));
    EXPECT_EQ(delegate->CellHint(Cell(view, 0, 2)), QStringLiteral("a memo"));
}

}  // namespace

namespace {

TEST_F(GridBinding, ATableOutlivingItsGridValidatesWithoutIt)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}});
    TYClass_Record* record = AddRow(*table, {"abc"});
    int asked = 0;
    {
        // The inner block ends the grid's life while the table lives on, although the grid's event
        // took part in the table's checks.
        TQuarvoCxGrid grid;
        grid.Events.YGrid_OnDictionaryRestriction = [&](auto, auto, auto, int, auto&) {
            ++asked;
            return true;
        };
        grid.QuarvoRootLevelView()->Initialize(table.get(), true);
        TTY_ValidInfo info;
        // Fills the info with the rules of field 0, which the check then reads and completes with
        // its result.
        table->GetTableStructure()->PrepareValidationInfo(0, info);
        table->Edit_ValidateStaticFieldContent(record, info);
        EXPECT_EQ(asked, 1);
    }
    TTY_ValidInfo info;
    table->GetTableStructure()->PrepareValidationInfo(0, info);
    table->Edit_ValidateStaticFieldContent(record, info);
    EXPECT_TRUE(info.IsValid);
    // The count has not moved, so the check no longer reaches the handler of the destroyed grid
    // and still comes to a result of its own.
    EXPECT_EQ(asked, 1);
}

}  // namespace

namespace {

// Pixels of the red error underline in the lower half of a cell.
int RedPixelsBelowText(TQuarvoCxTableView* AView, int ARow, int AColumn)
{
    QTableView* table = AView->TableView();
    table->viewport()->repaint();
    const QRect cell = table->visualRect(table->model()->index(ARow, AColumn));
    const QImage image = table->viewport()->grab().toImage();
    // The cell's rectangle is in logical pixels but the image is in device pixels, so each
    // position is scaled: at a ratio of 2, x = 10 is read at 20.
    const qreal ratio = image.devicePixelRatio();
    int red = 0;
    for (int y = cell.center().y(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixelColor(int(x * ratio), int(y * ratio)) == QColor(255, 0, 0)) ++red;
    return red;
}

// Offers a shown or hidden grid over one number column with the range 1 to 10 and one column of
// free text, with a record on each side of the limit.
class GridSpellMarks : public GridBinding {
protected:
    void SetUp() override
    {
        Table = MakeTable({{"COUNT", "N", 3, 0}, {"NAME", "C", 10, 0}});
        Good = AddRow(*Table, {"5", "qwxz"});
        Bad = AddRow(*Table, {"12", "qwxz"});
        View = Grid.QuarvoRootLevelView();
        View->Initialize(Table.get(), true);
        TYClass_FieldValidate* options = Field(*Table, 0)->ValidateOptions();
        // The number field has the range check without having been given it, so only the limits
        // need setting. If this fails, the test body is not run.
        ASSERT_EQ(options->ValidateType(), VRangeV);
        options->SetValidateRangeMin(1);
        options->SetValidateRangeMax(10);
    }
    // Declared before Grid, so it is destroyed after it and the view never outlives its table.
    QuarvoPtr<TYClass_Table> Table;
    // Good holds 5, inside the range, and Bad holds 12, above it. Both carry the same nonsense
    // word, so the text column must stay unmarked in either row.
    TYClass_Record* Good = nullptr;
    TYClass_Record* Bad = nullptr;
    TQuarvoCxGrid Grid;
    TQuarvoCxTableView* View = nullptr;
};

// One field of each kind the grid holds without a dictionary: the table's
// spell check judges numbers (by range and figures), free text and memo
// never. Coded and list fields are judged by their dictionary (the field
// definitions' own tests).
TEST_F(GridBinding, SpellMarksJudgeNumbersOfEitherKindAndNeverFreeText)
{
    auto table =
        MakeTable({{"COUNT", "N", 3, 0}, {"DEPTH", "N", 5, 2}, {"NAME", "C", 10, 0}, {"NOTE", "M", 0, 0}});
    // Every value would earn a mark if its column were judged: 12 lies above the range, 123456 has
    // more figures than the field's five, and the other two are no words.
    TYClass_Record* record = AddRow(*table, {"12", "123456", "qwxz", "qwxz"});
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), true);
    TYClass_FieldValidate* count = Field(*table, 0)->ValidateOptions();
    count->SetValidateRangeMin(1);
    count->SetValidateRangeMax(10);
    const struct {
        const char* kind;
        bool judged;
    } columns[] = {{"integer", true}, {"float", true}, {"text", false}, {"memo", false}};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(columns[c].kind);
        EXPECT_EQ(view->SpellCheckColumn(c), columns[c].judged);
        // A null result stands for no marks, which for an unjudged column is the only answer and
        // for these two numbers would be an error missed.
        EXPECT_EQ(view->QuarvoCxDataSource()->SpellMarks(record, c) != nullptr, columns[c].judged);
    }
}

TEST_F(GridSpellMarks, ANumberOutsideItsRangeIsUnderlinedAndCheckedOncePerChange)
{
    Show(Grid);
    TQuarvoCxDataSource* source = View->QuarvoCxDataSource();
    EXPECT_TRUE(View->SpellCheckColumn(0));
    EXPECT_FALSE(View->SpellCheckColumn(1)) << "free text is judged by nothing";
    // The same column is painted with a mark in row 1 and without one in row 0, so the mark
    // depends on the value and not on the column.
    EXPECT_GT(RedPixelsBelowText(View, 1, 0), 0);
    EXPECT_EQ(RedPixelsBelowText(View, 0, 0), 0);
    EXPECT_EQ(RedPixelsBelowText(View, 1, 1), 0);
    const TQuarvoEditSpellChecker* marks = source->SpellMarks(Bad, 0);
    ASSERT_NE(marks, nullptr);
    // The whole number is one marked piece, not one piece for each figure.
    ASSERT_EQ(marks->SpellElements.Count(), 1);
    EXPECT_EQ(marks->SpellElements.At(0)->ErrorString, QStringLiteral("12"));
    // A judged value without a fault also gives null, so null alone does not tell whether a column
    // is judged.
    EXPECT_EQ(source->SpellMarks(Good, 0), nullptr);

    // Paints read the kept marks; a write checks its record again.
    const int runs = source->SpellCheckRuns();
    RedPixelsBelowText(View, 1, 0);
    EXPECT_EQ(source->SpellCheckRuns(), runs);
    Grid.BeginDataEdit();
    ASSERT_TRUE(View->ValidateCell(Bad, 0, QStringLiteral("7")));
    EXPECT_EQ(source->SpellMarks(Bad, 0), nullptr);
    // One write costs one check, although the marks have been asked for since.
    EXPECT_EQ(source->SpellCheckRuns(), runs + 1);
    EXPECT_EQ(RedPixelsBelowText(View, 1, 0), 0);

    // A value changed in the table is judged anew; the grid's switch hides the marks.
    Bad->SetValue(0, QStringLiteral("99"));
    // SetValue on the record goes past the view, so the view has to be told before the kept marks
    // are given up.
    View->DataChanged();
    EXPECT_GT(RedPixelsBelowText(View, 1, 0), 0);
    Grid.SetSpellCheck(false);
    EXPECT_FALSE(View->SpellCheckColumn(0));
    EXPECT_EQ(RedPixelsBelowText(View, 1, 0), 0);
}

TEST_F(GridSpellMarks, TheEditorOfAJudgedColumnMarksWhileTypingAndFollowsTheSwitch)
{
    int asked = 0;
    // Returning false leaves the decision to the other rules; the handler only counts that it was
    // asked for the number column.
    Grid.Events.YGrid_OnDictionaryRestriction = [&](auto, auto, auto, int AField, auto&) {
        if (AField == 0) ++asked;
        return false;
    };
    Grid.BeginDataEdit();
    Show(Grid);
    auto* editor = qobject_cast<QLineEdit*>(Type(View, 0, 0, QStringLiteral("99")));
    ASSERT_TRUE(editor);
    TQuarvoEditSpellHook* hook = EditSpellHook(editor);
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(hook->Checker(), nullptr);
    // Nothing has been committed yet, so the checker works on the editor's text, and 99 lies above
    // the limit of 10.
    EXPECT_EQ(hook->Checker()->Content, QStringLiteral("99"));
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 1);
    EXPECT_GT(asked, 0) << "the owner's restriction takes part in the check";
    // Removing one figure leaves 9, which is inside the range, and the mark goes at once without
    // the cell being left.
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(hook->Checker()->SpellElements.Count(), 0);
    Grid.SetSpellCheck(false);
    EXPECT_EQ(hook->Checker(), nullptr) << "the open editor follows the switch";
    Grid.SetSpellCheck(true);
    ASSERT_NE(hook->Checker(), nullptr);
    // Escape gives up the edit, so the cell of the other column can be opened next.
    QTest::keyClick(editor, Qt::Key_Escape);

    auto* text = qobject_cast<QLineEdit*>(Type(View, 0, 1, QStringLiteral("abc")));
    ASSERT_TRUE(text);
    EXPECT_TRUE(!EditSpellHook(text) || !EditSpellHook(text)->Checker()) << "no hook on free text";
}

TEST_F(GridBinding, AFieldWithAnInputPictureIsEditedInTheMaskEdit)
{
    auto table = MakeTable({{"TIME", "C", 5, 0}});
    TYClass_Record* filled = AddRow(*table, {"08:15"});
    TYClass_Record* empty = AddRow(*table, {nullptr});
    // The picture is set before Initialize, so the column already has it when the view is bound.
    TYClass_FieldValidate* options = Field(*table, 0)->PrepareValidationOptions();
    options->SetValidateType(VPxPV);
    // The last part names the blank, which is why the emptied mask below reads as underscores
    // around the colon.
    options->SetValidatePicture(QStringLiteral("00:00;1;_"));
    TQuarvoCxGrid grid;
    TQuarvoCxTableView* view = grid.QuarvoRootLevelView();
    view->Initialize(table.get(), false);
    grid.BeginDataEdit();
    Show(grid);

    QWidget* editor = Type(view, 0, 0, QStringLiteral("1234"));
    auto* mask = qobject_cast<TQuarvoCxMaskEdit*>(editor);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->text(), QStringLiteral("12:34")) << "the literal is stepped over";
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    // The stored value includes the colon, as the record's first value did.
    EXPECT_EQ(filled->GetValue(0), QStringLiteral("12:34"));

    // An untouched or emptied mask is no value, not its blanks.
    editor = Type(view, 1, 0, QStringLiteral("1"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(static_cast<TQuarvoCxMaskEdit*>(editor)->text(), QStringLiteral("__:__"));
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    // The blanks shown in the editor are not stored, and an empty time raises no message.
    EXPECT_TRUE(empty->GetValue(0).isEmpty());
    EXPECT_TRUE(Messages().isEmpty());

    // A half-filled mask is refused by the cell check.
    editor = Type(view, 0, 0, QStringLiteral("9"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(filled->GetValue(0), QStringLiteral("12:34"));
}

}  // namespace
