/*
 * Drives the grid's record commands on a real, shown grid over a table of four records, a to d,
 * with the fields NAME and VALUE. SetUp enters data edit mode and gives the table view the focus,
 * so that key presses reach it. A test then acts through grid methods, keys or the mouse, and
 * compares the names left in the table, the view's row state, the messages collected in FDialogs
 * and what the grid's events reported. The tests on GridRecordCancel follow a pending record that
 * is cancelled, left or posted.
 */
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_ValidInfo.h"
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxChart.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace GridTest;

namespace {

class GridRecords : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        FTable = MakeTable({{"NAME", "C", 10, 0}, {"VALUE", "N", 8, 2}});
        // Each VALUE starts as 1, the number that later checks expect where a change was undone or
        // not yet seen.
        for (const char* name : {"a", "b", "c", "d"})
            AddRow(*FTable, {name, "1"});
        FGrid = std::make_unique<TQuarvoCxGrid>();
        // With the dialog off, DuplicateRecord runs through without waiting for a choice. The test
        // on where the copy goes turns it on again.
        FGrid->SetShowDuplicateDialog(false);
        FView = FGrid->QuarvoRootLevelView();
        FView->Initialize(FTable.get(), true);
        FGrid->resize(700, 400);
        FGrid->show();
        // The editor tests find the open editor through QApplication::focusWidget(), which needs
        // an exposed and active window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FGrid.get()));
        QApplication::setActiveWindow(FGrid.get());
        // AppendRecord, DuplicateRecord and AppendBarCodeRecord do nothing outside data edit mode.
        FGrid->BeginDataEdit();
        FView->TableView()->setFocus();
    }
    void TearDown() override
    {
        // The view was handed the bare table pointer, so the grid has to go before the table.
        FGrid.reset();
        FTable.reset();
    }
    // Reads the table itself, in table order, so a filter or sort in the view does not change the
    // result.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < FTable->RecordCount(); ++i)
            names << FTable->FindRecord(i)->GetValue(0);
        return names;
    }
    // Makes the first listed row the current one and selects all listed rows. The list must not be
    // empty, because its first element is read unchecked.
    void SelectRows(std::initializer_list<int> ARows)
    {
        QTableView* view = FView->TableView();
        view->setCurrentIndex(view->model()->index(*ARows.begin(), 0));
        // Setting the current index can select a row by itself, so the selection is emptied before
        // the wanted rows are added one by one.
        view->selectionModel()->clearSelection();
        for (int r : ARows)
            view->selectionModel()->select(view->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier)
    {
        QTest::keyClick(FView->TableView(), Qt::Key(AKey), AModifiers);
    }
    // Delivers posted events and then runs the event loop once, so that work queued by a command
    // is done before a test looks at the outcome.
    static void Turn()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Builds the text form in which shown messages are compared: caption, type number and text,
    // joined by bars.
    static QString Box(const QString& ACaption, TQuarvoMsgDlgType AType, const QString& AText)
    {
        return QStringLiteral("%1|%2|%3").arg(ACaption).arg(int(AType)).arg(AText);
    }

    QuarvoPtr<TYClass_Table> FTable;
    // Declared after FTable, so that plain member destruction also removes the grid first.
    std::unique_ptr<TQuarvoCxGrid> FGrid;
    TQuarvoCxTableView* FView = nullptr;
};

const QString DeleteThreeQuestion =
    QStringLiteral("You are about to delete 3 record(s).\n\nAre you sure you want to delete these records?");

TEST_F(GridRecords, CtrlDeleteAsksOnceForTheSelectionAndNoDeletesNone)
{
    SelectRows({0, 1, 2});
    FDialogs.Answer = mrNo;
    Key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(FDialogs.Shown,
              QStringList{Box(QStringLiteral("Delete records"), mtWarning, DeleteThreeQuestion)});
    // Yes and No, No the default.
    EXPECT_EQ(FDialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    // Positions count from 1, so 2 is the No button.
    EXPECT_EQ(FDialogs.LastDefaultPos, 2);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d"}));

    int afterDelete = 0;
    // Connected only after the refused attempt, so the count covers the confirmed deletion alone.
    FGrid->Events.YGrid_OnAfterDeleteRecord = [&](TQuarvoCxTableView*, TYClass_Table*) { ++afterDelete; };
    FDialogs.Answer = mrYes;
    SelectRows({0, 1, 2});
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Names(), QStringList{"d"});
    // One question for each Ctrl+Delete, although three rows were selected each time.
    EXPECT_EQ(FDialogs.Shown.size(), 2);
    // Three records went but the event came once: it is raised per command, not per record.
    EXPECT_EQ(afterDelete, 1);
    // A plain Delete in the view deletes nothing.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Names(), QStringList{"d"});
}

TEST_F(GridRecords, OneRefusedRecordKeepsTheWholeSelection)
{
    // A lock shows its message; the owner's refusal is silent. Either way the
    // records before it stay as well.
    FTable->FindRecord(2)->RecordLockType = rlockt_HasMeasurements;
    FDialogs.Answer = mrYes;
    SelectRows({0, 1, 2});
    FGrid->DeleteRecord();
    // The first box is the question, answered with Yes, and the second is the message of the
    // locked record.
    ASSERT_EQ(FDialogs.Shown.size(), 2);
    EXPECT_EQ(
        FDialogs.Shown[1],
        Box(QStringLiteral("Remove line"), mtInformation,
            QStringLiteral("This data record describes a measurement point and cannot be deleted, because "
                           "associated records (Measurement values) exist.")));
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d"}));

    FTable->FindRecord(2)->RecordLockType = rlockt_None;
    QList<TYClass_Record*> asked;
    FGrid->Events.YGrid_OnBeforeDeleteRecord = [&](TQuarvoCxTableView*, TYClass_Table*,
                                                   TYClass_Record* ARecord, bool& AAllow) {
        asked << ARecord;
        // Refuses b only, the second of the three selected records.
        AAllow = ARecord->GetValue(0) != QLatin1String("b");
    };
    SelectRows({0, 1, 2});
    FGrid->DeleteRecord();
    // a was allowed and b refused, after which c was not asked. As a is still in the table,
    // nothing is removed until the whole selection has been allowed.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d"}));
    // Two boxes from the first attempt and one new question: the refusal by the event added none.
    EXPECT_EQ(FDialogs.Shown.size(), 3);
}

TEST_F(GridRecords, CancellingANewRecordRaisesAfterDeleteAndLeavesTheChartsAlone)
{
    TQuarvoCxChart chart(nullptr, ycxct_column);
    TQuarvoCxChartView* chartView = chart.ChartView();
    chartView->SetQuarvoCxGrid(FGrid.get());
    FGrid->SetColumnChartView(chartView);
    // Field 1 is VALUE, the numeric column the chart is to draw.
    FView->SetFocusedFieldIndex(1);
    chartView->SetActive(true);
    ASSERT_EQ(chartView->Values().size(), 4);

    int afterDelete = 0;
    int cancelled = 0;
    FGrid->Events.YGrid_OnAfterDeleteRecord = [&](TQuarvoCxTableView*, TYClass_Table*) { ++afterDelete; };
    FGrid->Events.YGrid_OnRecordCancel = [&](TQuarvoCxTableView*, TYClass_Record*) { ++cancelled; };
    FGrid->AppendRecord();
    ASSERT_EQ(FTable->RecordCount(), 5);
    // The appended record is pending, so the cancel below removes it instead of restoring old
    // values.
    EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Inserting);
    // A change the chart has not seen: only a rebuild would show it.
    FTable->FindRecord(0)->SetValue(1, QStringLiteral("7"));
    FGrid->CancelDataEdit(false);
    EXPECT_EQ(FTable->RecordCount(), 4);
    EXPECT_EQ(afterDelete, 1);
    EXPECT_EQ(cancelled, 1);
    ASSERT_EQ(chartView->Values().size(), 4);
    // Still 1 although the table already holds 7, which shows that the chart was not rebuilt.
    EXPECT_DOUBLE_EQ(chartView->Values()[0], 1);

    // Cancelling an edit of a stored record rebuilds the charts instead.
    FView->SetFocusedQuarvoRecordIndex(1);
    FView->SetFocusedFieldIndex(1);
    // Writes 3 into the stored record b, which gives the second cancel an edit to undo.
    ASSERT_TRUE(FView->ValidateCell(FTable->FindRecord(1), 1, QStringLiteral("3")));
    FGrid->CancelDataEdit(false);
    // Still 1 from the new record: undoing an edit removes no record and so raises no delete
    // event.
    EXPECT_EQ(afterDelete, 1);
    ASSERT_EQ(chartView->Values().size(), 4);
    // The 7 written earlier appears now, because this cancel made the chart read the table again.
    EXPECT_DOUBLE_EQ(chartView->Values()[0], 7);
}

TEST_F(GridRecords, DuplicateGoesLastOrNextAndNextOnTheLastRowAppends)
{
    FGrid->SetShowDuplicateDialog(true);
    QList<bool> duplicatedFlags;
    FGrid->Events.YGrid_OnAfterInsertRecord = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                                  bool ADuplicated) { duplicatedFlags << ADuplicated; };
    TYClass_Record* afterSource = nullptr;
    FGrid->Events.YGrid_OnAfterDuplicateRecord = [&](TQuarvoCxTableView*, TYClass_Record* ADuplicate,
                                                     TYClass_Record* ASource, bool) {
        EXPECT_EQ(ADuplicate->GetValue(0), ASource->GetValue(0));
        afterSource = ASource;
    };
    // Duplicates the given row and answers the dialog, with ANext choosing between the next
    // position and the last one.
    const auto duplicate = [&](int ARow, bool ANext) {
        FView->SetFocusedQuarvoRecordIndex(ARow);
        // DuplicateRecord does not return while its modal dialog is open. The timer is therefore
        // set beforehand and fires inside the dialog's own event loop, where it picks the button
        // and accepts.
        QTimer::singleShot(0, [ANext] {
            auto* dialog = qobject_cast<TDlg_Edit_DuplicateRecord*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QRadioButton*>(ANext ? QStringLiteral("RBNext") : QStringLiteral("RBLast"))
                ->setChecked(true);
            dialog->accept();
        });
        FGrid->DuplicateRecord();
    };
    // The copy of b goes to index 2, directly behind its source, which stays at index 1.
    duplicate(1, true);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "b", "c", "d"}));
    EXPECT_EQ(afterSource, FTable->FindRecord(1));
    // The source is the first record, yet its copy goes to the end, index 5.
    duplicate(0, false);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "b", "c", "d", "a"}));
    // Record 5 is the last one, so the next position and the end are the same place.
    duplicate(5, true);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "b", "c", "d", "a", "a"}));
    EXPECT_EQ(duplicatedFlags, (QList<bool>{true, true, true}));
    // Each copy was posted.
    EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Browse);
}

TEST_F(GridRecords, ARecordThatFailsItsCheckIsNotDuplicated)
{
    // Fails the check for c alone and names field 1 as the place of the error.
    FGrid->Events.YGrid_OnRecordValidate = [](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* ARecord,
                                              const QList<int>&, TTY_ValidInfo& AInfo) {
        if (ARecord->GetValue(0) != QLatin1String("c")) return;
        AInfo.IsValid = false;
        AInfo.InFieldIndex = 1;
        AInfo.ErrorMessage = QStringLiteral("c is wrong");
    };
    FView->SetFocusedQuarvoRecordIndex(2);
    FGrid->DuplicateRecord();
    EXPECT_EQ(FTable->RecordCount(), 4);
    // Only the message of the check appears, and the count above shows that no copy was made.
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    EXPECT_TRUE(FDialogs.Shown[0].endsWith(QStringLiteral("|c is wrong")));
    // The focus went to the field that the check named in InFieldIndex.
    EXPECT_EQ(FView->FocusedFieldIndex(), 1);
}

TEST_F(GridRecords, ABarcodeRecordIsPostedWhenTheEventSaysItIsComplete)
{
    QList<QPair<int, bool>> seen;
    QList<TQuarvoRecord_PostType> posts;
    FGrid->Events.YGrid_OnRecordPost = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                           TQuarvoRecord_PostType AType) { posts << AType; };
    FGrid->Events.YGrid_OnAddBarCodeRecord = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* ARecord,
                                                 const QString& ACode, int& AFocusField, bool& AComplete) {
        // The previous event's answers arrive unchanged.
        seen << qMakePair(AFocusField, AComplete);
        ARecord->SetValue(0, ACode);
        // Only a code that begins with an exclamation mark completes its record, so x1 stays
        // pending and !x2 does not.
        AComplete = ACode.startsWith(QLatin1Char('!'));
        AFocusField = 1;
    };
    FGrid->AppendBarCodeRecord(QStringLiteral("x1"));
    EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Inserting);
    // The values are in the record, but it is not posted as long as the event has not called it
    // complete.
    EXPECT_TRUE(posts.isEmpty());
    EXPECT_EQ(FView->FocusedFieldIndex(), 1);
    FGrid->AppendBarCodeRecord(QStringLiteral("!x2"));
    EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Browse);
    // The first record was posted when the second began, the second at once.
    EXPECT_EQ(posts, (QList<TQuarvoRecord_PostType>{RecordPost_Insert, RecordPost_Insert}));
    // The first four names are the records from SetUp, so the new ones start at position 4.
    EXPECT_EQ(Names().mid(4), (QStringList{"x1", "!x2"}));
    // The first call finds field 0 and false. It answers 1 and false, and exactly these reach the
    // second call.
    EXPECT_EQ(seen, (QList<QPair<int, bool>>{{0, false}, {1, false}}));
}

TEST_F(GridRecords, TabOnTheLastCellOfAnUntouchedNewRecordAppendsNoSecondOne)
{
    FGrid->AppendRecord();
    ASSERT_EQ(FTable->RecordCount(), 5);
    // Field 1 is the last of the two columns, where Tab has no further cell in the record to go
    // to.
    FView->SetFocusedFieldIndex(1);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    // Neither Tab nor Down left a second new record behind the untouched one.
    EXPECT_EQ(FTable->RecordCount(), 5);
    // Once a cell of it was written, Tab goes on to a new record.
    ASSERT_TRUE(FView->ValidateCell(FTable->FindRecord(4), 0, QStringLiteral("e")));
    Key(Qt::Key_Tab);
    EXPECT_EQ(FTable->RecordCount(), 6);
    EXPECT_EQ(FTable->FindRecord(4)->GetValue(0), QStringLiteral("e"));
    // The new record at index 5 has the focus, while e stays stored at index 4.
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 5);
    // Shift+Tab on the first cell of the first record goes nowhere.
    FView->SetFocusedQuarvoRecordIndex(0);
    FView->SetFocusedFieldIndex(0);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 0);
    EXPECT_EQ(FView->FocusedFieldIndex(), 0);
}

TEST_F(GridRecords, KeysOfTheViewAndOfAnOpenEditor)
{
    FView->SetFocusedQuarvoRecordIndex(1);
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 3);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 0);
    Key(Qt::Key_A, Qt::ControlModifier);
    QList<TYClass_Record*> selected;
    EXPECT_EQ(FView->GetSelectedRecords(selected), 4);
    // The dialog is off and the first record has the focus, so the copy of a goes to the end.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d", "a"}));
    // Insert puts the new record before the focused one.
    FView->SetFocusedQuarvoRecordIndex(1);
    Key(Qt::Key_Insert);
    EXPECT_EQ(FTable->RecordCount(), 6);
    // The empty record took index 1, which moves b to index 2.
    EXPECT_EQ(FTable->FindRecord(1)->GetValue(0), QString());
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 1);
    FGrid->CancelDataEdit(false);
    EXPECT_EQ(FTable->RecordCount(), 5);

    // In an open editor Ctrl+End moves the record focus as well.
    QTableView* view = FView->TableView();
    view->setCurrentIndex(view->model()->index(1, 0));
    view->edit(view->currentIndex());
    // The cast gives null if no line edit got the focus, and the assertion then stops the test
    // before the key is sent.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    // Five records are left after the cancel, so the last index is 4.
    EXPECT_EQ(FView->FocusedQuarvoRecordIndex(), 4);
}

TEST_F(GridRecords, WithAFilterOnTheInsertIsRefusedWithTheFilterMessage)
{
    FView->SetFilter(QStringLiteral("NAME"), {QStringLiteral("a")});
    // Asked without the message, the state is true even with the filter on. It is AppendRecord
    // that refuses and tells the user.
    EXPECT_TRUE(FGrid->State_CanAddRecord(false));
    FGrid->AppendRecord();
    EXPECT_EQ(FTable->RecordCount(), 4);
    EXPECT_EQ(FDialogs.Shown,
              QStringList{Box(QStringLiteral("Add record"), mtInformation,
                              QStringLiteral("Records can not be added until a filter is active. Remove the "
                                             "filter to add new records."))});
    // Removed first, so that the refusals below cannot come from the filter.
    FView->ClearFilter();
    // The table's options 4 and 7 and the description's rights decide the rest.
    FTable->TableStructure()->GetDescription()->SetAllowDeleteRecord(false);
    EXPECT_FALSE(FGrid->State_CanDeleteRecord());
    FGrid->EndDataEdit();
    // Adding also depends on data edit mode, which has just ended.
    EXPECT_FALSE(FGrid->State_CanAddRecord(false));
    EXPECT_TRUE(FView->NoDataText().startsWith(QStringLiteral("<No data to display>")));
    // Once records cannot be added, the text for an empty view no longer mentions the INS key.
    EXPECT_FALSE(FView->NoDataText().contains(QStringLiteral("INS")));
}

}  // namespace

namespace {

class GridRecordCancel : public GridRecords {
protected:
    // Both cells of a record straight from the table, past anything the view may still show.
    QStringList Values(int ARecord) const
    {
        const TYClass_Record* record = FTable->FindRecord(ARecord);
        return {record->GetValue(0), record->GetValue(1)};
    }
};

TEST_F(GridRecordCancel, CancelPutsBackTheValuesAndStateOfAnEditedStoredRecord)
{
    int cancelled = 0;
    QList<TQuarvoRecord_PostType> posts;
    FGrid->Events.YGrid_OnRecordCancel = [&](TQuarvoCxTableView*, TYClass_Record*) { ++cancelled; };
    FGrid->Events.YGrid_OnRecordPost = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                           TQuarvoRecord_PostType AType) { posts << AType; };
    TYClass_Record* record = FTable->FindRecord(1);
    // Gives the record a known state, so that the test can see the cancel put back the state as
    // well as the values.
    record->SetRecordState(trst_read);
    // Changes both cells of b in one pending edit, so a cancel must undo more than the last cell.
    // A failing assertion in here leaves only the lambda, not the test.
    const auto edit = [&] {
        FView->SetFocusedQuarvoRecordIndex(1);
        FView->SetFocusedFieldIndex(0);
        ASSERT_TRUE(FView->ValidateCell(record, 0, QStringLiteral("x")));
        FView->SetFocusedFieldIndex(1);
        ASSERT_TRUE(FView->ValidateCell(record, 1, QStringLiteral("9")));
        ASSERT_EQ(FView->RowState(), TQuarvoCxRowState::Editing);
        ASSERT_NE(Values(1), (QStringList{"b", "1"}));
    };
    struct Case {
        const char* Name;
        std::function<void()> Cancel;
    };
    const Case cases[] = {
        {"the owner's cancel", [&] { FGrid->CancelDataEdit(false); }},
        {"Escape in the view", [&] { Key(Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        edit();
        c.Cancel();
        EXPECT_EQ(Values(1), (QStringList{"b", "1"}));
        EXPECT_EQ(record->RecordState(), trst_read);
        EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Browse);
        // The view's model must show the old text too, not only the table hold it.
        EXPECT_EQ(FView->TableView()->model()->index(1, 0).data().toString(), QStringLiteral("b"));
    }
    // One cancel event for each of the two cases.
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(FTable->RecordCount(), 4);

    // A posted edit is the record's value: a later cancel has nothing to put back.
    edit();
    ASSERT_TRUE(FGrid->PostDataEdit());
    FGrid->CancelDataEdit(false);
    EXPECT_EQ(Values(1), (QStringList{"x", "9"}));
    EXPECT_EQ(posts, QList<TQuarvoRecord_PostType>{RecordPost_Update});
    // Escape with nothing pending changes nothing.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Values(1), (QStringList{"x", "9"}));
    // Still 2: neither the cancel after the post nor the idle Escape raised the event.
    EXPECT_EQ(cancelled, 2);
}

TEST_F(GridRecordCancel, CancelClosesAnOpenEditorWithoutWritingItsText)
{
    TYClass_Record* record = FTable->FindRecord(2);
    FView->SetFocusedQuarvoRecordIndex(2);
    FView->SetFocusedFieldIndex(1);
    // Leaves a pending 5 in VALUE. The editor opened next on NAME holds typed text that is not
    // committed, so the cancel meets both kinds of change at once.
    ASSERT_TRUE(FView->ValidateCell(record, 1, QStringLiteral("5")));
    QTableView* view = FView->TableView();
    view->setCurrentIndex(view->model()->index(2, 0));
    view->edit(view->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("typed"));
    FGrid->CancelDataEdit(false);
    // Gives the editor's closing time to finish, in case part of it is queued.
    Turn();
    // The written 5 is back to 1, and the typed text did not reach the record.
    EXPECT_EQ(Values(2), (QStringList{"c", "1"}));
    EXPECT_EQ(FView->ActiveEditor(), nullptr);
    EXPECT_EQ(FView->RowState(), TQuarvoCxRowState::Browse);
}

TEST_F(GridRecordCancel, AnUntouchedNewRecordIsDroppedWhenTheRowChanges)
{
    int afterDelete = 0;
    QList<TQuarvoRecord_PostType> posts;
    FGrid->Events.YGrid_OnAfterDeleteRecord = [&](TQuarvoCxTableView*, TYClass_Table*) { ++afterDelete; };
    FGrid->Events.YGrid_OnRecordPost = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                           TQuarvoRecord_PostType AType) { posts << AType; };
    struct Case {
        const char* Name;
        std::function<void()> Start;
        std::function<void()> Leave;
    };
    const Case cases[] = {
        {"append, then a click on another row", [&] { FGrid->AppendRecord(); },
         [&] {
             // A real click in the middle of the first cell of row 0, so the row changes the way a
             // user changes it.
             QTableView* view = FView->TableView();
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(0, 0)).center());
         }},
        {"Insert in the middle, then Up",
         [&] {
             // Insert puts the new record at index 2, before c, so dropping it must close a gap in
             // the middle.
             FView->SetFocusedQuarvoRecordIndex(2);
             Key(Qt::Key_Insert);
         },
         [&] { Key(Qt::Key_Up); }},
        {"append, then another append", [&] { FGrid->AppendRecord(); }, [&] { FGrid->AppendRecord(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Start();
        ASSERT_EQ(FView->RowState(), TQuarvoCxRowState::Inserting);
        ASSERT_EQ(FTable->RecordCount(), 5);
        c.Leave();
        // In the last case the second appended record is still pending at index 4, so only the
        // first four names are compared.
        EXPECT_EQ(Names().mid(0, 4), (QStringList{"a", "b", "c", "d"}));
        // Removes the record still pending in the last case. In the other two cases the new record
        // is already gone.
        FGrid->CancelDataEdit(false);
        EXPECT_EQ(FTable->RecordCount(), 4);
        EXPECT_TRUE(posts.isEmpty());
    }
    // One drop in each of the first two cases and two in the last: the first record when the
    // second append began, the second by the cancel.
    EXPECT_EQ(afterDelete, 4);

    // Duplicating an untouched new record posts it and copies it.
    FGrid->AppendRecord();
    FGrid->DuplicateRecord();
    EXPECT_EQ(FTable->RecordCount(), 6);
    // One insert is the untouched record itself, the other its copy.
    EXPECT_EQ(posts, (QList<TQuarvoRecord_PostType>{RecordPost_Insert, RecordPost_Insert}));
    FDialogs.Answer = mrYes;
    // The higher index goes first, so that 4 still means the same record after the first deletion.
    for (const int row : {5, 4}) {
        FView->SetFocusedQuarvoRecordIndex(row);
        FGrid->DeleteRecord();
    }
    ASSERT_EQ(FTable->RecordCount(), 4);
    posts.clear();

    // A new record with a written cell is posted when the row changes.
    FGrid->AppendRecord();
    ASSERT_TRUE(FView->ValidateCell(FTable->FindRecord(4), 0, QStringLiteral("e")));
    // Moving to another row is what posts the record; no post command is given.
    FView->SetFocusedQuarvoRecordIndex(0);
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(posts, QList<TQuarvoRecord_PostType>{RecordPost_Insert});
}

TEST_F(GridRecordCancel, AnIncompleteBarcodeRecordIsPostedNotDroppedWhenTheRowChanges)
{
    QList<TQuarvoRecord_PostType> posts;
    FGrid->Events.YGrid_OnRecordPost = [&](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                           TQuarvoRecord_PostType AType) { posts << AType; };
    FGrid->Events.YGrid_OnAddBarCodeRecord = [](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* ARecord,
                                                const QString& ACode, int&, bool& AComplete) {
        ARecord->SetValue(0, ACode);
        // Keeps the record pending, so that only the row change can post it.
        AComplete = false;
    };
    FGrid->AppendBarCodeRecord(QStringLiteral("scan"));
    FView->SetFocusedQuarvoRecordIndex(0);
    // The event wrote the code into the record directly, not through ValidateCell, and the record
    // still does not count as untouched.
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d", "scan"}));
    EXPECT_EQ(posts, QList<TQuarvoRecord_PostType>{RecordPost_Insert});
}

}  // namespace
