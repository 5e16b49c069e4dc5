// Record commands of a record view: the edit options, inserting and
// appending through the owner's handlers, the barcode append, duplicating,
// deleting one or many records, cancelling, navigation and the key map that
// the view and its in-place editors share.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/grid/Dlg_SelectUserEditUnit.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace {

// Resets a flag or pointer of the view when the command ends, also on an error.
template <class T>
class TRecordCommandReset {
public:
    // The constructor only remembers the variable; the caller sets it afterwards. At the end of
    // the scope it gets AReset, not the value it had before.
    TRecordCommandReset(T& AValue, T AReset) : FValue(AValue), FReset(AReset) {}
    ~TRecordCommandReset() { FValue = FReset; }
    // A copy would reset the same variable a second time, at the end of its own scope.
    TRecordCommandReset(const TRecordCommandReset&) = delete;
    TRecordCommandReset& operator=(const TRecordCommandReset&) = delete;

private:
    // Held by reference, so the variable must outlive this object.
    T& FValue;
    T FReset;
};

// Keys of the numeric pad carry KeypadModifier; masking it out lets them work like their twins on
// the main keyboard.
bool KeyIsPlain(Qt::KeyboardModifiers AShift)
{
    return (AShift & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool KeyIsCtrl(Qt::KeyboardModifiers AShift)
{
    return (AShift & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

}  // namespace

// The configured long-help key is a Windows virtual-key code: F1-F24,
// letters and digits map onto the Qt keys; anything else matches no key.
static int QtKeyOfVirtualKey(quint16 AVirtualKey)
{
    // Both ranges run without gaps, so the distance carries over: 112 gives F1 and 115 gives F4.
    if (AVirtualKey >= 112 && AVirtualKey <= 135) return Qt::Key_F1 + (AVirtualKey - 112);
    // For capital letters and digits both key sets use the character code, so the value passes
    // unchanged.
    if ((AVirtualKey >= 'A' && AVirtualKey <= 'Z') || (AVirtualKey >= '0' && AVirtualKey <= '9'))
        return AVirtualKey;
    // HandleKey tests for a key other than 0 before it compares, so this result never triggers the
    // help.
    return 0;
}

// ---- Edit options and states -------------------------------------------------------------------

void TQuarvoCxTableView::SetDataEditMode(bool AValue)
{
    // This lets State_CanDeleteRecord pass even while the grid's own edit mode is off.
    FOptionDeleting = AValue;
    // The text is built anew on each call, with a second line in edit mode only, and must be ready
    // before UpdateNoDataLabel runs.
    FNoDataText = QStringLiteral("<") + GetResString(4717) + QStringLiteral(">");
    if (AValue) FNoDataText += QLatin1Char('\n') + GetResString(5162);
    UpdateEditTriggers();
    UpdateNoDataLabel();
    FTableView->viewport()->update();
    FFixedView->viewport()->update();
}

// With AShowFilterMessage an active filter refuses the new record and the user is told so; without
// it the filter is not looked at. A table without a structure has no options that could forbid
// adding.
bool TQuarvoCxTableView::State_CanAddRecord(bool AShowFilterMessage)
{
    if (AShowFilterMessage && State_HasActiveFilter()) {
        ShowMessageDlgRes(4738, 4737, mtInformation);
        return false;
    }
    TYClass_Table* table = QuarvoTable();
    if (!FParentGrid->DataEditMode() || !table) return false;
    TYClass_TableStructure* structure = table->GetTableStructure();
    // Option 4 locks editing, option 7 forbids inserting.
    return !structure || (!structure->HasTableOption(4) && !structure->HasTableOption(7));
}

// Either the grid's edit mode or the view's own FOptionDeleting opens deleting. A table
// description can still forbid it, and must allow both editing and deleting; without one nothing
// more is asked.
bool TQuarvoCxTableView::State_CanDeleteRecord() const
{
    TYClass_Table* table = QuarvoTable();
    if (!table || !(FParentGrid->DataEditMode() || FOptionDeleting)) return false;
    TYClass_TableStructure* structure = table->GetTableStructure();
    TYClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
    return !description || (description->AllowEdit() && description->AllowDeleteRecord());
}

// Finds the open in-place editor through the keyboard focus: it is the focused widget inside the
// viewport of one of the two views. The viewport itself can have the focus too and is no editor,
// hence the second test.
bool TQuarvoCxTableView::OpenEditorModified() const
{
    QWidget* editor = QApplication::focusWidget();
    if (!editor) return false;
    for (QTableView* view : {FTableView, FFixedView})
        if (view->viewport()->isAncestorOf(editor) && editor != view->viewport())
            return TQuarvoCxEditorFactory::EditorModified(editor);
    return false;
}

// Looks at two places for input: FEditModified and the editor still open, whose text may not have
// reached the record yet. HandleKey uses this to keep empty records from piling up.
bool TQuarvoCxTableView::NewRecordUnmodified() const
{
    return FRowState == TQuarvoCxRowState::Inserting && !FEditModified && !OpenEditorModified();
}

// ---- Inserting ---------------------------------------------------------------------------------

bool TQuarvoCxTableView::BeforeInsert()
{
    // FInsertingRecord works once: HandleKey sets it for the Insert key, and it is read and
    // cleared before any check can refuse, so that it cannot leak into a later append.
    const bool byUser = FInsertingRecord;
    FInsertingRecord = false;
    if (!State_CanAddRecord(true)) return false;
    TYClass_Table* table = QuarvoTable();
    TYClass_Record* current = FocusedQuarvoRecord();
    if (FParentGrid->Events.YGrid_OnBeforeInsertRecord) {
        // The handler may veto the insert; if it leaves the flag alone, the insert goes on.
        bool allow = true;
        FParentGrid->Events.YGrid_OnBeforeInsertRecord(this, table, current, allow);
        if (!allow) return false;
    }
    // An append, or an insert the user did not start, skips the row change
    // that follows it.
    FSkipSenselessRowChangeAfterAppend = !byUser;
    // The table hears of the insert only after neither the state check nor the owner has refused
    // it.
    table->Edit_BeforeInsertRecord(current);
    return true;
}

// Fills a fresh record in a fixed order: first the values of the duplicated record, then the
// owner's insert handler, then the barcode handler. Each later step thus finds the values of the
// earlier ones and can overwrite them.
void TQuarvoCxTableView::NewRecordHandler(TYClass_Record* ARecord)
{
    TYClass_Table* table = QuarvoTable();
    if (FDuplicateRecordSource) {
        ARecord->AssignValues(FDuplicateRecordSource);
        table->Edit_AfterRecordDuplicate(ARecord);
    }
    if (FParentGrid->Events.YGrid_OnAfterInsertRecord)
        FParentGrid->Events.YGrid_OnAfterInsertRecord(this, table, ARecord,
                                                      FDuplicateRecordSource != nullptr);
    if (FBarCodeNewRecord && FParentGrid->Events.YGrid_OnAddBarCodeRecord)
        FParentGrid->Events.YGrid_OnAddBarCodeRecord(this, table, ARecord, FBarCodeContent,
                                                     FBarCodeFocusField, FBarCodeRecordComplete);
    ARecord->RecordReadOnlyType = rroyt_NotCalculated;
}

// Ends the current edit, asks BeforeInsert, creates the record, has NewRecordHandler fill it and
// then moves the focus to it. The result is null if any step refuses. The record is not posted
// here: it stays in the Inserting state until the caller or the user ends the edit.
TYClass_Record* TQuarvoCxTableView::AddNewRecord(bool AAppend)
{
    if (!FDataSource || !FTableView->model()) return nullptr;
    // The record being edited is posted (or, untouched and new, dropped)
    // before a new one starts.
    if (!LeaveEditRecord()) {
        // BeforeInsert, which normally clears this flag, is not reached on this path.
        FInsertingRecord = false;
        return nullptr;
    }
    if (!BeforeInsert()) return nullptr;
    TYClass_Record* current = FocusedQuarvoRecord();
    const QModelIndex currentIndex = FTableView->currentIndex();
    // Inserting needs a record to go before; with none focused the new one is appended.
    TYClass_Record* record =
        AAppend || !current ? FDataSource->AppendRecord() : FDataSource->InsertRecordBefore(current);
    if (!record) return nullptr;
    NewRecordHandler(record);
    // The edit state is set after the handlers have run, so values they filled in do not count as
    // changes by the user.
    FRowState = TQuarvoCxRowState::Inserting;
    FEditRecord = record;
    // What a scanner delivered is the user's input: such a record is never
    // dropped as untouched.
    FEditModified = FBarCodeNewRecord;
    // The row is negative if the view does not show the record; the focus then stays where it is.
    const int row = ViewRowOf(record);
    if (row >= 0) {
        // The user stays in the same column where possible. FirstVisibleColumn can return -1,
        // which the max below turns into column 0.
        const int column = currentIndex.isValid() ? currentIndex.column() : FirstVisibleColumn();
        FTableView->selectionModel()->setCurrentIndex(FTableView->model()->index(row, std::max(0, column)),
                                                      QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        FTableView->scrollTo(FTableView->currentIndex());
    }
    const QModelIndex focused = FTableView->currentIndex();
    if (focused.isValid() && focused.column() != FirstVisibleColumn())
        FSkipFocusedItemChangedOnNewRecord = true;
    return record;
}

// Walks the headers by screen position and returns the model column found there. If the user
// dragged column 3 to the front, the result is 3, not 0. Returns -1 if no column is visible.
int TQuarvoCxTableView::FirstVisibleColumn() const
{
    if (!FDataSource) return -1;
    const int columns = FDataSource->columnCount();
    // The fixed band comes first on the screen, then the main view in header order.
    for (QTableView* view : {FFixedView, FTableView}) {
        // Without fixed columns the fixed view plays no part, whatever its header says.
        if (view == FFixedView && FFixedEditCols == 0) continue;
        QHeaderView* header = view->horizontalHeader();
        for (int visual = 0; visual < columns; ++visual) {
            const int c = header->logicalIndex(visual);
            if (c >= 0 && !view->isColumnHidden(c)) return c;
        }
    }
    return -1;
}

// Mirrors FirstVisibleColumn: the main view comes first, from its right end, and the fixed band
// only counts if the main view shows no column.
int TQuarvoCxTableView::LastVisibleColumn() const
{
    if (!FDataSource) return -1;
    const int columns = FDataSource->columnCount();
    for (QTableView* view : {FTableView, FFixedView}) {
        if (view == FFixedView && FFixedEditCols == 0) continue;
        QHeaderView* header = view->horizontalHeader();
        for (int visual = columns - 1; visual >= 0; --visual) {
            const int c = header->logicalIndex(visual);
            if (c >= 0 && !view->isColumnHidden(c)) return c;
        }
    }
    return -1;
}

// Returns model columns in screen order, the order in which TabToCell steps through a row.
QList<int> TQuarvoCxTableView::VisibleColumnsInOrder() const
{
    QList<int> columns;
    if (!FDataSource) return columns;
    const int count = FDataSource->columnCount();
    for (QTableView* view : {FFixedView, FTableView}) {
        if (view == FFixedView && FFixedEditCols == 0) continue;
        QHeaderView* header = view->horizontalHeader();
        for (int visual = 0; visual < count; ++visual) {
            const int c = header->logicalIndex(visual);
            if (c >= 0 && !view->isColumnHidden(c)) columns.append(c);
        }
    }
    return columns;
}

// Moves one cell on or back and wraps to the neighbouring row. Returns false at the very first or
// last cell, or without a current cell, and moves nothing then; HandleKey deals with those ends.
bool TQuarvoCxTableView::TabToCell(bool AForward)
{
    QAbstractItemModel* model = FTableView->model();
    const QModelIndex current = FTableView->currentIndex();
    if (!model || !current.isValid()) return false;
    const QList<int> columns = VisibleColumnsInOrder();
    const qsizetype at = columns.indexOf(current.column());
    if (at < 0 || columns.isEmpty()) return false;
    int row = current.row();
    qsizetype next = at + (AForward ? 1 : -1);
    // With the columns 2, 0, 1 on screen and column 1 current in row 4, next becomes 3, which is
    // past the end: the move goes to row 5, column 2.
    if (next >= columns.size()) {
        if (row + 1 >= model->rowCount()) return false;
        ++row;
        next = 0;
    } else if (next < 0) {
        if (row == 0) return false;
        --row;
        next = columns.size() - 1;
    }
    const int column = columns[next];
    // The cell may lie in the other view: that one takes the focus, so that
    // the keys go on from there.
    QTableView* view = IsFixedColumn(column) && FFixedEditCols > 0 ? FFixedView : FTableView;
    // A new row becomes the selected one. Within the same row the selection stays as it is, so
    // tabbing there does not break up a multiple selection.
    if (row != current.row())
        FTableView->selectionModel()->setCurrentIndex(
            model->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        FTableView->selectionModel()->setCurrentIndex(model->index(row, column),
                                                      QItemSelectionModel::NoUpdate);
    FPreviousFocusedColumn = column;
    view->scrollTo(model->index(row, column));
    if (!view->hasFocus()) view->setFocus(AForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TQuarvoCxTableView::FocusFirstVisibleColumn()
{
    const int column = FirstVisibleColumn();
    // This also covers a missing data source, for which FirstVisibleColumn returns -1, so the
    // access below needs no test of its own.
    if (column < 0) return;
    const QModelIndex current = FTableView->currentIndex();
    if (current.isValid() && current.column() == column) return;
    SetFocusedFieldIndex(FDataSource->FieldIndexOfColumn(column));
}

// The focused row replaces the whole selection, including a multiple one.
void TQuarvoCxTableView::SelectFocusedRecord()
{
    const QModelIndex current = FTableView->currentIndex();
    if (!current.isValid()) return;
    FTableView->selectionModel()->select(current,
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TQuarvoCxTableView::SelectAllRecords()
{
    if (FTableView->model()) FTableView->selectAll();
}

// Adds a record for a scanned text. The owner's handler does the filling, so nothing happens
// without one. NewRecordHandler passes it the text together with the focus field and the
// completion flag, which are read here afterwards.
void TQuarvoCxTableView::AddBarCodeRecord(const QString& AText)
{
    if (!FParentGrid->Events.YGrid_OnAddBarCodeRecord) return;
    TYClass_Record* record = nullptr;
    {
        // The flag must be set before AddNewRecord, which reads it in several places, and it is
        // down again before the focus moves and the record is posted.
        TRecordCommandReset<bool> reset(FBarCodeNewRecord, false);
        FBarCodeNewRecord = true;
        FBarCodeContent = AText;
        record = AddNewRecord(true);
    }
    if (!record) return;
    SelectFocusedRecord();
    // -1 stands for no particular field.
    if (FBarCodeFocusField == -1)
        FocusFirstVisibleColumn();
    else
        SetFocusedFieldIndex(FBarCodeFocusField);
    // An incomplete record stays in edit, so that the user can fill in the rest.
    if (FBarCodeRecordComplete) PostEditRecord();
}

// Copies the focused record, either to the end or right behind the source, and posts the copy at
// once. AddNewRecord does the work; NewRecordHandler learns from FDuplicateRecordSource that the
// values have to be copied.
void TQuarvoCxTableView::DuplicateFocusedRecord()
{
    if (!FParentGrid->DataEditMode() || !State_CanAddRecord(true)) return;
    TYClass_Record* source = FocusedQuarvoRecord();
    if (!source) return;
    // The source pointer has to be cleared on each of the returns below, or the next ordinary
    // insert would be filled as a copy.
    TRecordCommandReset<TYClass_Record*> reset(FDuplicateRecordSource, nullptr);
    FDuplicateRecordSource = source;
    // An invalid record is not copied; the focus goes to the field at fault instead.
    if (RecordInvalid(source, -1)) {
        FocusInvalidCell(source, FValidInfo.InFieldIndex);
        return;
    }
    // A pending source is posted first: left untouched and new, the row
    // change of the copy would drop the very record it copies.
    if (source == FEditRecord && !PostEditRecord()) return;
    // Without the dialog these defaults hold: the copy goes to the end and without details.
    bool atEnd = true;
    bool withDetails = false;
    if (FParentGrid->ShowDuplicateDialog() &&
        !ShowDuplicateRecordDialog(!FDetailViews.empty(), atEnd, withDetails, FParentGrid))
        return;
    TYClass_Record* added = nullptr;
    if (!atEnd) {
        TYClass_Record* next = nullptr;
        const int row = ViewRowOf(source);
        QAbstractItemModel* model = FTableView->model();
        // A record can only be inserted before another, so the place behind the source is the one
        // before the next record shown. For a source in row 2 the search starts at row 3; if
        // nothing follows, the copy is appended.
        for (int r = row + 1; model && r < model->rowCount() && !next; ++r)
            next = RecordOfViewRow(r);
        if (next) {
            // AddNewRecord inserts before the focused record, so the focus has to move to the next
            // one first.
            SetFocusedQuarvoRecordIndex(FDataSource->RowOf(next));
            added = AddNewRecord(false);
        } else {
            added = AddNewRecord(true);
        }
    } else {
        added = AddNewRecord(true);
    }
    if (!added) return;
    PostEditRecord();
    SelectFocusedRecord();
    if (FParentGrid->Events.YGrid_OnAfterDuplicateRecord)
        FParentGrid->Events.YGrid_OnAfterDuplicateRecord(this, FocusedQuarvoRecord(), source, withDetails);
}

// ---- Deleting ----------------------------------------------------------------------------------

bool TQuarvoCxTableView::ConfirmDeleteRecords(int ACount)
{
    const QString text = GetResStringFmt(4746, {ACount}) + QStringLiteral("\n\n") + GetResString(4747);
    // Only a Yes counts; however else the question is closed, the records stay.
    return AskMessageDlg(text, GetResString(4748), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                         mtWarning) == mrYes;
}

// A locked record is refused with a message before the owner's handler is asked. Without a handler
// an unlocked record may go.
bool TQuarvoCxTableView::CheckRecordDeletable(TYClass_Record* ARecord)
{
    if (!ARecord) return false;
    if (ARecord->RecordLockType != rlockt_None) {
        const quint32 what = ARecord->RecordLockType == rlockt_HasMeasurements ? 2441 : 2857;
        ShowMessageDlg(GetResStringFmt(2682, {GetResString(what)}), GetResString(2159), mtInformation);
        return false;
    }
    bool allow = true;
    if (FParentGrid->Events.YGrid_OnBeforeDeleteRecord)
        FParentGrid->Events.YGrid_OnBeforeDeleteRecord(this, QuarvoTable(), ARecord, allow);
    return allow;
}

void TQuarvoCxTableView::DeleteRecordList(const QList<TYClass_Record*>& ARecords)
{
    for (TYClass_Record* record : ARecords) {
        // The pending edit is dropped first, so that it does not keep pointing to a deleted
        // record.
        if (record == FEditRecord) ForgetEditRecord();
        // The row is looked up afresh for each record, because every deletion moves the later
        // ones: after row 2 is gone, the record of row 5 is in row 4.
        const int row = FDataSource->RowOf(record);
        if (row >= 0) FDataSource->DeleteRecordOfRow(row);
    }
    // The handler, the footer and the charts run once for the whole list, not once per record.
    if (FParentGrid->Events.YGrid_OnAfterDeleteRecord)
        FParentGrid->Events.YGrid_OnAfterDeleteRecord(this, QuarvoTable());
    FFooter->Recalculate();
    FParentGrid->RefreshDetails(this);
    FParentGrid->RebuildCharts(true, false);
}

// Takes one of three ways: a record being inserted is just cancelled, an owner with its own delete
// handler does everything itself, and otherwise the selected records are confirmed, checked and
// deleted here.
void TQuarvoCxTableView::DeleteRecords()
{
    if (!FDataSource || !State_CanDeleteRecord()) return;
    if (FRowState == TQuarvoCxRowState::Inserting) {
        // The new record is dropped: the question for one record decides.
        if (ConfirmDeleteRecords(1)) CancelEditRecord();
        return;
    }
    if (!FParentGrid->Events.YGrid_OnDeleteRecords) {
        QList<TYClass_Record*> records;
        GetSelectedRecords(records);
        // With nothing selected the focused record is meant.
        if (records.isEmpty())
            if (TYClass_Record* focused = FocusedQuarvoRecord()) records << focused;
        if (records.isEmpty() || !ConfirmDeleteRecords(int(records.size()))) return;
        // Every record is checked before any is deleted: one refusal keeps
        // them all, so that one confirmation never ends in a partial delete.
        for (TYClass_Record* record : records) {
            if (!CheckRecordDeletable(record)) {
                if (records.size() > 1) FTableView->selectionModel()->clearSelection();
                return;
            }
        }
        DeleteRecordList(records);
        return;
    }
    // The handler may have deleted some records before it failed, so the view is refreshed on an
    // error as well, and the error then goes on to the caller.
    try {
        const bool deleted = FParentGrid->Events.YGrid_OnDeleteRecords(this, QuarvoTable());
        if (deleted) {
            DataChanged();
            FTableView->selectionModel()->clearSelection();
        }
    } catch (...) {
        DataChanged();
        FTableView->selectionModel()->clearSelection();
        throw;
    }
}

// Deletes through the table by record index, without falling back to the focused record. False
// means that nothing was selected or the user declined.
bool TQuarvoCxTableView::DeleteSelectedRecords()
{
    TYClass_Table* table = QuarvoTable();
    QList<TYClass_Record*> records;
    if (!table || GetSelectedRecords(records) == 0) return false;
    if (!ConfirmDeleteRecords(int(records.size()))) return false;
    QList<int> indexes;
    for (TYClass_Record* record : records) {
        const int index = table->GetRecordTableRecordIndex(record);
        if (index >= 0) indexes << index;
    }
    // The highest index goes first, so the remaining ones stay valid: 7, 5, 2 can go one after the
    // other, while deleting 2 first would turn 5 into 4.
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    ForgetEditRecord();
    for (int index : indexes)
        table->DeleteRecord(index);
    return true;
}

// ---- Navigation --------------------------------------------------------------------------------

namespace {

// Moves to a row, keeps the current column and selects just that row. A row out of range is
// ignored, which the Goto methods rely on: one step before row 0 gives -1 and does nothing.
void FocusViewRow(QTableView* AView, int ARow)
{
    QAbstractItemModel* model = AView->model();
    if (!model || ARow < 0 || ARow >= model->rowCount()) return;
    const QModelIndex current = AView->currentIndex();
    const QModelIndex target = model->index(ARow, current.isValid() ? current.column() : 0);
    AView->selectionModel()->setCurrentIndex(target,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    AView->scrollTo(target);
}

}  // namespace

void TQuarvoCxTableView::GotoFirst()
{
    FocusViewRow(FTableView, 0);
}

void TQuarvoCxTableView::GotoLast()
{
    // An empty view gives row -1, which FocusViewRow ignores.
    if (FTableView->model()) FocusViewRow(FTableView, FTableView->model()->rowCount() - 1);
}

void TQuarvoCxTableView::GotoPrev()
{
    const QModelIndex current = FTableView->currentIndex();
    // Without a current row the first one is taken, here and in GotoNext.
    FocusViewRow(FTableView, current.isValid() ? current.row() - 1 : 0);
}

void TQuarvoCxTableView::GotoNext()
{
    const QModelIndex current = FTableView->currentIndex();
    FocusViewRow(FTableView, current.isValid() ? current.row() + 1 : 0);
}

// ---- Keys --------------------------------------------------------------------------------------

bool TQuarvoCxTableView::HandleKey(int AFieldIndex, int& AKey, Qt::KeyboardModifiers AShift)
{
    Q_UNUSED(AFieldIndex);
    // True means that the key is used up, false that the caller goes on with AKey, which may have
    // been changed on the way.
    if (!FDataSource || !FTableView->model()) return false;
    QAbstractItemModel* model = FTableView->model();
    const QModelIndex current = FTableView->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // Without a current cell row is -1, so hasNext is true as soon as there is any row.
    const bool hasNext = row + 1 < model->rowCount();
    const bool hasPrevious = row > 0;
    // Tab goes through the cells as the screen shows them, from the fixed
    // band into the main view and back at the row's end.
    const bool tab = AKey == Qt::Key_Tab && KeyIsPlain(AShift);
    // Shift+Tab can arrive as Backtab or as Tab with Shift, so both forms are accepted.
    const bool backtab = (AKey == Qt::Key_Backtab || AKey == Qt::Key_Tab) &&
                         (AShift & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    if ((tab || backtab) && current.isValid() && TabToCell(tab)) return true;
    // Reached only if TabToCell could not move. Tab in the last cell of the last row turns into
    // Down, so that the Down branch further below can append a record.
    if (AKey == Qt::Key_Tab && KeyIsPlain(AShift) && current.isValid() &&
        current.column() == LastVisibleColumn() && !hasNext) {
        // A new record nobody changed gets no second one after it.
        if (NewRecordUnmodified()) return true;
        AKey = Qt::Key_Down;
    } else if ((AKey == Qt::Key_Backtab || AKey == Qt::Key_Tab) &&
               (AShift & ~Qt::KeypadModifier) == Qt::ShiftModifier && current.isValid() &&
               current.column() == FirstVisibleColumn() && !hasPrevious) {
        // Going back from the very first cell is swallowed, so the focus does not leave the grid.
        return true;
    }
    // Ctrl with a key not handled here falls through to the tests below, so Ctrl+Down is treated
    // like Down.
    if (KeyIsCtrl(AShift)) {
        switch (AKey) {
        case Qt::Key_End: GotoLast(); return true;
        case Qt::Key_Home: GotoFirst(); return true;
        case Qt::Key_Delete: DeleteRecords(); return true;
        case Qt::Key_A: SelectAllRecords(); return true;
        case Qt::Key_D: DuplicateFocusedRecord(); return true;
        default: break;
        }
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (config && config->ConfigSystem() && AKey != 0 &&
            AKey == QtKeyOfVirtualKey(config->ConfigSystem()->LongHelpShortCut())) {
            ShowLongHelp();
            return true;
        }
    }
    if (AKey == Qt::Key_Down) {
        // A new record without input uses up the key, so the focus stays on it and no second one
        // follows.
        if (NewRecordUnmodified()) return true;
        // Down on the last row appends, as the edit mode's append option says.
        if (!hasNext && FParentGrid->DataEditMode() && current.isValid()) {
            AddNewRecord(true);
            return true;
        }
        return false;
    }
    if (AKey == Qt::Key_Insert && KeyIsPlain(AShift)) {
        if (!FParentGrid->DataEditMode()) return false;
        // Marks the insert as started by the user; BeforeInsert reads and clears the flag.
        FInsertingRecord = true;
        AddNewRecord(false);
        return true;
    }
    if (AKey == Qt::Key_F3 && KeyIsPlain(AShift)) {
        ValidateViewWithMessage(ycxv_ValidShowOKMessage);
        return true;
    }
    return false;
}
