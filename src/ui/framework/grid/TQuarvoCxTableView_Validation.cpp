// Validation and posting of a record view: the cell check that writes a
// typed value, the static checks of fields and records, the before-post
// rule, and where and when the messages appear.
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/IQuarvoObject.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/grid/TQuarvoCxDelegate.h"
#include "ui/framework/grid/TQuarvoCxGridFooter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <cmath>

namespace {

// The pointer travels through the model as a void*, so the cast is unchecked and QuarvoRecordRole
// has to carry a TYClass_Record. An index that returns no data under that role gives null, which
// OnCurrentChanged takes as no record.
TYClass_Record* PostedRecordOf(const QModelIndex& AIndex)
{
    return static_cast<TYClass_Record*>(AIndex.data(QuarvoRecordRole).value<void*>());
}

}  // namespace

// A typed value passes through date parsing, the table's field check and the grid's handler before
// it is written; then come calculated fields, messages, row state and repaint. False means the
// record was not written and FValidInfo tells why. True does not prove a write: a null record, an
// unknown field or a cell that may not be edited also return true, and they leave FValidInfo as it
// was.
bool TQuarvoCxTableView::ValidateCell(TYClass_Record* ARecord, int AFieldIndex, const QVariant& AValue)
{
    TYClass_Table* table = QuarvoTable();
    TYClass_FieldDef* field = table && table->FieldDefs() ? table->FieldDefs()->Field(AFieldIndex) : nullptr;
    if (!ARecord || !field || !State_CanEditCell(ARecord, AFieldIndex)) return true;
    FValidInfo.Clear();
    TYClass_FieldValidate* options =
        field->ValidateOptions() ? field->ValidateOptions() : field->PrepareValidationOptions();
    QString text = AValue.isValid() ? AValue.toString() : QString();
    double date = 0;
    // An empty text skips the parsing and goes on with date 0, so a date field can be cleared.
    if (options->IsCxDateValidation() && !text.isEmpty()) {
        if (!ReadCellDateText(options->ValidateType(), text, date)) {
            const QString longName =
                FParentGrid->UseLocalizeStrings() && !field->Field_LocalizedLong().isEmpty()
                    ? field->Field_LocalizedLong()
                    : field->Field_Long();
            FValidInfo.IsValid = false;
            FValidInfo.InvalidClass = ARecord;
            FValidInfo.InFieldIndex = AFieldIndex;
            FValidInfo.ErrorMessage = GetResString(5896) + QStringLiteral(": ") + longName +
                                      QLatin1Char('\n') + GetResString(4716) + QStringLiteral(": ") + text +
                                      QStringLiteral("\n\n") + GetResStringFmt(1645, {text});
            return false;
        }
        // The zero date stands for no date.
        if (date == 0) text.clear();
    }
    // The check gets this separate copy, so the typed text is still there for the fallback below
    // and for a second look.
    QString cellText = text;
    table->GetTableStructure()->PrepareValidationInfo(AFieldIndex, FValidInfo);
    FValidInfo.InvalidClass = ARecord;
    // The flag skips both the table's check and the grid's handler, but not the date parsing
    // above: a date that cannot be read is refused either way.
    if (!FIgnoreValidImmediateChange) {
        table->Edit_ValidateFieldContent(ARecord, FValidInfo, cellText);
        if (!FValidInfo.IsValid) return false;
        // If the check leaves its copy empty, the typed text is put back. With "12" typed and an
        // empty copy, "12" is written; with nothing typed both are empty and the field is cleared.
        if (cellText.isEmpty()) cellText = text;
        if (FParentGrid->Events.YGrid_OnCellValidate) {
            FParentGrid->Events.YGrid_OnCellValidate(this, ARecord, AFieldIndex, cellText, date, FValidInfo);
            if (!FValidInfo.IsValid) return false;
        }
    }
    QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
    QuarvoPtr<TYClass_IDList> dictionaryRefresh = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // This has to come before the write. Afterwards the backup would already hold the new value
    // and a cancel could not bring the old one back.
    BeginRecordEdit(ARecord);
    const bool changed =
        table->Edit_ContentFromControl(ARecord, AFieldIndex, cellText, date, calculated.get());
    QString message;
    table->Edit_FieldContentChanged(ARecord, AFieldIndex, calculated.get(), message);
    // A general-data record belongs to its object, which keeps its own copy
    // of the values: the fields this write changed are passed on to it.
    if (calculated->Count() > 0 && table->GetTableStructure()->GetDescription() &&
        table->GetTableStructure()->GetDescription()->Tab_Type() == 1)
        if (auto* owner = dynamic_cast<IQuarvoObject*>(ARecord->QuarvoTag))
            owner->GENDATA_UpdateRecordFromGrid(ARecord, table, calculated.get());
    // Used twice, because the handler below receives the same ID list and may add to it. The
    // second pass goes over the whole list again, including the fields refreshed the first time.
    const auto refreshCalculated = [&] {
        for (int i = 0; i < calculated->Count(); ++i)
            RefreshDictionaryCombo(ARecord, ColumnOfField(int(calculated->GetID(i))), true);
    };
    refreshCalculated();
    if (!message.isEmpty()) ShowMessageDlg(message, GetResString(3876), mtInformation);
    // The new value may change what can be edited in this record, so the earlier read-only result
    // is marked as not calculated.
    ARecord->RecordReadOnlyType = rroyt_NotCalculated;
    if (FParentGrid->Events.YGrid_OnFieldContentChanged) {
        // Emptied first, or a message already shown above would appear a second time.
        message.clear();
        FParentGrid->Events.YGrid_OnFieldContentChanged(this, table, ARecord, AFieldIndex, calculated.get(),
                                                        dictionaryRefresh.get(), message);
        refreshCalculated();
        if (!message.isEmpty()) ShowMessageDlg(message, GetResString(3876), mtInformation);
    }
    // A write that changes neither the field nor a calculated one leaves the row state alone, so a
    // browsed record stays in Browse and has nothing to post when the user leaves it.
    if (changed || calculated->Count() > 0) NoteRecordModified(ARecord);
    for (TQuarvoCxChartView* chart : {FParentGrid->ColumnChartView(), FParentGrid->RowChartView()})
        if (chart) chart->RecordValueCange(ARecord, field, AFieldIndex);
    // The whole row is announced, since calculated fields can lie in other columns than the edited
    // one. A record that is not in the data source gives a negative row and no signal.
    const int row = FDataSource->RowOf(ARecord);
    if (row >= 0)
        emit FDataSource->dataChanged(FDataSource->index(row, 0),
                                      FDataSource->index(row, std::max(0, FDataSource->columnCount() - 1)));
    return true;
}

// The copy is taken before the first write and kept through later ones, because NoteRecordModified
// ends the Browse state. If a value goes from 5 to 7 and then to 9, a cancel restores 5.
void TQuarvoCxTableView::BeginRecordEdit(TYClass_Record* ARecord)
{
    // While browsing nothing of the record is written yet, so its values now
    // are the ones a cancel puts back. A new record needs none: it is dropped.
    if (FRowState != TQuarvoCxRowState::Browse || !ARecord) return;
    // One backup object serves one edit after another. FEditBackupOf tells whose values it holds,
    // and CancelEditRecord compares it before restoring.
    if (!FEditBackup) FEditBackup = TY_Quarvo::CreateRoot<TYClass_Record>();
    FEditBackup->AssignValues(ARecord);
    FEditBackup->SetRecordState(ARecord->RecordState());
    FEditBackupOf = ARecord;
}

// An inserting row keeps its state, so PostEditRecord still reports an insert after its cells are
// filled in. From Browse the row moves to Editing and this record becomes the one to post.
void TQuarvoCxTableView::NoteRecordModified(TYClass_Record* ARecord)
{
    FEditModified = true;
    if (FRowState == TQuarvoCxRowState::Browse) {
        FRowState = TQuarvoCxRowState::Editing;
        FEditRecord = ARecord;
    }
}

// The backup object stays allocated for the next edit; clearing FEditBackupOf is what keeps its
// old values from being restored. Callers copy FEditRecord and the row state first if they still
// need them.
void TQuarvoCxTableView::ForgetEditRecord()
{
    FRowState = TQuarvoCxRowState::Browse;
    FEditRecord = nullptr;
    FEditModified = false;
    FEditBackupOf = nullptr;
}

// Checks the value already in the record, where ValidateCell checks a typed one. A field that may
// not be edited passes and leaves FValidInfo untouched, so after true its contents can be from an
// earlier check. The view must have a table.
bool TQuarvoCxTableView::ValidateStaticField(TYClass_Record* ARecord, int AFieldIndex)
{
    if (!State_CanEditCell(ARecord, AFieldIndex)) return true;
    FValidInfo.Clear();
    QuarvoTable()->GetTableStructure()->PrepareValidationInfo(AFieldIndex, FValidInfo);
    FValidInfo.InvalidClass = ARecord;
    QuarvoTable()->Edit_ValidateStaticFieldContent(ARecord, FValidInfo);
    return FValidInfo.IsValid;
}

// The table's own record check comes first, and the grid's handler runs if that passes. On false,
// FValidInfo describes the check that failed.
bool TQuarvoCxTableView::ValidateRecord(TYClass_Record* ARecord)
{
    if (!ARecord) return true;
    FValidInfo.Clear();
    FValidInfo.InLayerValidType = rt_standard;
    FValidInfo.InvalidClass = ARecord;
    QList<int> fields;
    // Fields that may not be edited in this record are left out of the list given to the check and
    // to the handler.
    for (int f : FFieldList)
        if (State_CanEditCell(ARecord, f)) fields << f;
    QuarvoTable()->EDIT_ValidateStaticRecordContent(ARecord, fields, FValidInfo);
    if (!FValidInfo.IsValid) return false;
    if (!FParentGrid->Events.YGrid_OnRecordValidate) return true;
    // The handler starts from cleared info rather than from what the table's check left behind.
    // The record is entered afterwards, so it replaces whatever the handler put there.
    FValidInfo.Clear();
    FParentGrid->Events.YGrid_OnRecordValidate(this, QuarvoTable(), ARecord, fields, FValidInfo);
    FValidInfo.InvalidClass = ARecord;
    return FValidInfo.IsValid;
}

// True means invalid, the reverse of the Validate methods. The field check comes first and a
// failure there ends the test, so FValidInfo keeps the details of that field. A field index of -1
// checks the record alone, and outside data edit mode nothing counts as invalid.
bool TQuarvoCxTableView::RecordInvalid(TYClass_Record* ARecord, int AFieldIndex)
{
    if (!FParentGrid->DataEditMode() || !ARecord) return false;
    if (AFieldIndex != -1 && !ValidateStaticField(ARecord, AFieldIndex)) return true;
    return !ValidateRecord(ARecord);
}

// True means there is a warning to show; it does not stop a post. FValidInfo is overwritten, so
// this belongs after the validity checks have been read.
bool TQuarvoCxTableView::CheckRecordWarning(TYClass_Record* ARecord)
{
    if (!ARecord || !FParentGrid->Events.YGrid_OnRecordWarning) return false;
    FValidInfo.Clear();
    FValidInfo.InLayerValidType = rt_standard;
    FValidInfo.InvalidClass = ARecord;
    FParentGrid->Events.YGrid_OnRecordWarning(this, QuarvoTable(), ARecord, FValidInfo);
    return !FValidInfo.IsValid;
}

// Returns true when there is nothing to post. A refused post keeps the row state, the edit record
// and the backup, so the user can correct the record or cancel it.
bool TQuarvoCxTableView::PostEditRecord()
{
    if (FRowState == TQuarvoCxRowState::Browse || !FEditRecord) return true;
    TYClass_Record* record = FEditRecord;
    if (RecordInvalid(record, -1)) {
        // The post is refused silently; the focus and the message follow
        // when the event loop turns, after the row change has finished.
        const bool focused = FParentGrid->FocusedQuarvoTableView() == this;
        // With the focus in another view, the message goes out without a record or field, so it
        // does not pull the focus to this record.
        PostQueuedMessage(focused ? record : nullptr, focused ? FValidInfo.InFieldIndex : -1);
        return false;
    }
    if (FParentGrid->ShowRecordWarnings() && CheckRecordWarning(record)) PostQueuedMessage(nullptr, -1);
    // Read before ForgetEditRecord, which sets the state to Browse and would turn an insert into
    // an update.
    const TQuarvoRecord_PostType postType =
        FRowState == TQuarvoCxRowState::Inserting ? RecordPost_Insert : RecordPost_Update;
    // The edit ends before the handler is called. If the handler leads back into PostEditRecord,
    // that call finds Browse and returns at once instead of posting the record again.
    ForgetEditRecord();
    if (FParentGrid->Events.YGrid_OnRecordPost)
        FParentGrid->Events.YGrid_OnRecordPost(this, QuarvoTable(), record, postType);
    FFooter->Recalculate();
    FParentGrid->RebuildCharts(true, true);
    return true;
}

// An inserted record is removed from the table and an edited one gets its backup values back. The
// steps run in order: close the editor, restore, forget the edit, then tell the table, the
// handlers and the charts.
void TQuarvoCxTableView::CancelEditRecord()
{
    if (FRowState == TQuarvoCxRowState::Browse) return;
    TYClass_Record* record = FEditRecord;
    const bool cancelInserted = FRowState == TQuarvoCxRowState::Inserting && record;
    // Without a backup taken from this very record nothing is restored, and the values stay as
    // they are.
    TYClass_Record* restore = !cancelInserted && record && FEditBackupOf == record ? record : nullptr;
    // An editor still open would write its text into the record afterwards.
    if (QWidget* editor = ActiveEditor()) {
        for (QTableView* view : {FTableView, FFixedView})
            if (editor->parentWidget() == view->viewport() && view->itemDelegate())
                emit view->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (restore) {
        restore->AssignValues(FEditBackup.get());
        restore->SetRecordState(FEditBackup->RecordState());
    }
    // This precedes the deletion below. Removing the row can move the current cell, and
    // OnCurrentChanged would try to leave a record that is just being dropped if it were still set
    // as the edit record.
    ForgetEditRecord();
    // A new record that is cancelled is dropped from the table.
    if (cancelInserted && FDataSource) {
        const int row = FDataSource->RowOf(record);
        if (row >= 0) FDataSource->DeleteRecordOfRow(row);
        if (FParentGrid->Events.YGrid_OnAfterDeleteRecord)
            FParentGrid->Events.YGrid_OnAfterDeleteRecord(this, QuarvoTable());
        FFooter->Recalculate();
    }
    if (restore && FDataSource) {
        const int row = FDataSource->RowOf(restore);
        if (row >= 0)
            emit FDataSource->dataChanged(
                FDataSource->index(row, 0),
                FDataSource->index(row, std::max(0, FDataSource->columnCount() - 1)));
        RefreshDictionaryCombos(restore, true);
    }
    // Asked anew here, since a deletion may have moved the focus. The cancel handler therefore
    // gets the record focused now, which after a dropped insert is not the cancelled one.
    TYClass_Record* focused = FocusedQuarvoRecord();
    if (focused && FParentGrid->Events.YGrid_OnRecordCancel) {
        focused->RecordReadOnlyType = rroyt_NotCalculated;
        FParentGrid->Events.YGrid_OnRecordCancel(this, focused);
    }
    if (!cancelInserted) FParentGrid->RebuildCharts(true, true);
}

// A new record the user has not changed is dropped instead of posted. False comes from a refused
// post, and the record then stays in edit.
bool TQuarvoCxTableView::LeaveEditRecord()
{
    if (FRowState == TQuarvoCxRowState::Browse) return true;
    if (NewRecordUnmodified()) {
        CancelEditRecord();
        return true;
    }
    return PostEditRecord();
}

// The info is copied because other checks can overwrite FValidInfo before the event loop runs the
// call. The target cell is kept in members instead: if two messages are queued, each keeps its own
// text but both focus the cell named last.
void TQuarvoCxTableView::PostQueuedMessage(TYClass_Record* AErrorRecord, int AErrorField)
{
    FErrorRecord = AErrorRecord;
    FErrorField = AErrorField;
    const TTY_ValidInfo info = FValidInfo;
    QMetaObject::invokeMethod(
        this,
        [this, info] {
            FValidInfo.ErrorMessage = info.ErrorMessage;
            FValidInfo.IsWarning = info.IsWarning;
            FValidInfo.InLayerValidType = info.InLayerValidType;
            FocusInvalidCell(FErrorRecord, FErrorField);
        },
        Qt::QueuedConnection);
}

// While the flag is set, OnCurrentChanged neither posts the edit record nor checks the cell being
// left, so moving to the bad cell cannot raise another message. The text is saved first and put
// back, as moving the focus may change FValidInfo.
void TQuarvoCxTableView::FocusInvalidCell(TYClass_Record* ARecord, int AFieldIndex)
{
    const QString message = FValidInfo.ErrorMessage;
    FInFocusInvalidCell = true;
    TQuarvoCxTableView* focused = FParentGrid->FocusedQuarvoTableView();
    if (!focused) focused = this;
    // The row is looked up in the focused view, which may not be this one. A record it does not
    // hold leaves the row alone, yet the field below is still focused.
    if (ARecord && focused->FDataSource && focused->FDataSource->RowOf(ARecord) != -1)
        focused->SetFocusedQuarvoRecordIndex(focused->FDataSource->RowOf(ARecord));
    if (AFieldIndex != -1) focused->SetFocusedFieldIndex(AFieldIndex);
    FInFocusInvalidCell = false;
    FValidInfo.ErrorMessage = message;
    ShowSyntaxMessage();
}

// True for the 500 ms after ShowSyntaxMessage starts the timer. QueueCellMessage drops its
// messages during that time.
bool TQuarvoCxTableView::MessageTimerActive() const
{
    return FSyntaxMessageTimer && FSyntaxMessageTimer->isActive();
}

// Lets one cell message wait at a time; further calls are dropped until it has run.
void TQuarvoCxTableView::QueueCellMessage()
{
    if (MessageTimerActive() || FCellMessageQueued) return;
    FCellMessageQueued = true;
    const TTY_ValidInfo info = FValidInfo;
    QMetaObject::invokeMethod(
        this,
        [this, info] {
            FCellMessageQueued = false;
            // Tested again because another message may have been shown between queueing and
            // running.
            if (MessageTimerActive()) return;
            FValidInfo.ErrorMessage = info.ErrorMessage;
            FValidInfo.IsWarning = info.IsWarning;
            FValidInfo.InLayerValidType = info.InLayerValidType;
            ShowSyntaxMessage();
        },
        Qt::QueuedConnection);
}

void TQuarvoCxTableView::ShowSyntaxMessage()
{
    // Without a handler for it, a non-standard message also falls through to the plain dialog.
    if (FValidInfo.InLayerValidType != rt_standard && FParentGrid->ShowSep3SyntaxDlg) {
        FParentGrid->ShowSep3SyntaxDlg(FValidInfo);
    } else {
        const TQuarvoMsgDlgType type = FValidInfo.IsWarning ? mtWarning : mtError;
        const QModelIndex current = FTableView->currentIndex();
        QTableView* view = current.isValid() && IsFixedColumn(current.column()) ? FFixedView : FTableView;
        const QRect bounds = current.isValid() ? view->visualRect(current) : QRect();
        // The message sits beside the cell if part of it is visible: a bottom right corner at 200,
        // 80 on the screen puts it at 205, 85. With no current cell, or one scrolled out of sight,
        // the dialog gets no position.
        if (bounds.isValid() && view->viewport()->rect().intersects(bounds)) {
            const QPoint at = view->viewport()->mapToGlobal(bounds.bottomRight()) + QPoint(5, 5);
            AskMessageDlgAt(FValidInfo.ErrorMessage, GetResString(1635), MsgDlgButton(mbOK), mbOK, at, type,
                            ewpt_TopLeft);
        } else {
            ShowMessageDlg(FValidInfo.ErrorMessage, GetResString(1635), type);
        }
    }
    if (!FSyntaxMessageTimer) {
        FSyntaxMessageTimer = new QTimer(this);
        FSyntaxMessageTimer->setSingleShot(true);
        FSyntaxMessageTimer->setInterval(500);
        // The connection holds this particular timer, which deletes itself after firing. A later
        // message then needs a new one.
        QTimer* timer = FSyntaxMessageTimer;
        connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    }
    // Starting a running timer begins the 500 ms again, so the pause counts from the latest
    // message.
    FSyntaxMessageTimer->start();
}

// Open input is committed first, then the focused record is checked, then the other filtered
// records if asked for. The first failure ends the check and leaves its details in FValidInfo for
// ValidateViewWithMessage. Outside data edit mode, or without a data source, the view counts as
// valid.
bool TQuarvoCxTableView::ValidateView(TQuarvoCxValidationOptions AOptions)
{
    FValidInfo.Clear();
    if (!FParentGrid->DataEditMode() || !FDataSource) return true;
    TYClass_Record* record = FocusedQuarvoRecord();
    if (record) {
        const int field = FocusedFieldIndex();
        if (field >= 0) QuarvoTable()->GetTableStructure()->PrepareValidationInfo(field, FValidInfo);
        FValidInfo.InvalidClass = record;
        QWidget* editor = QApplication::focusWidget();
        // An editor is recognised as the focused widget inside one of the two viewports. The
        // viewport itself is excluded, since focus there means no cell is open.
        const bool editing =
            editor && ((FTableView->viewport()->isAncestorOf(editor) && editor != FTableView->viewport()) ||
                       (FFixedView->viewport()->isAncestorOf(editor) && editor != FFixedView->viewport()));
        if (editing && editor && field >= 0) {
            // The text still in the editor has to reach the record first, or the checks below
            // would judge the old value.
            if (!FDelegate->CommitEditor(editor)) return false;
        }
        if (RecordInvalid(record, FValidInfo.InFieldIndex)) return false;
    }
    if (AOptions & ycxv_ValidAllRecords) {
        FValidInfo.Clear();
        QList<TYClass_Record*> records;
        GetFilteredRecords(records);
        for (TYClass_Record* other : records) {
            // The focused record has passed already.
            if (other == record) continue;
            if (!ValidateRecord(other)) {
                FValidInfo.InvalidClass = other;
                return false;
            }
        }
    }
    return true;
}

bool TQuarvoCxTableView::ValidateViewWithMessage(TQuarvoCxValidationOptions AOptions)
{
    if (!ValidateView(AOptions)) {
        // The cast relies on the checks above having put a record into InvalidClass.
        FocusInvalidCell(static_cast<TYClass_Record*>(FValidInfo.InvalidClass), FValidInfo.InFieldIndex);
        return false;
    }
    if (AOptions & ycxv_ValidShowOKMessage) ShowMessageDlgRes(1642, 1635, mtInformation);
    return true;
}

// Moving to another record posts the one being edited; moving within a record checks the field
// being left. Nothing happens while columns are being built, when sections move without the user
// doing anything.
void TQuarvoCxTableView::OnCurrentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious)
{
    if (FInBuildColumns) return;
    TYClass_Record* previousRecord = APrevious.isValid() ? PostedRecordOf(APrevious) : nullptr;
    TYClass_Record* currentRecord = ACurrent.isValid() ? PostedRecordOf(ACurrent) : nullptr;
    if (previousRecord != currentRecord) {
        // The row changed: the record being edited is posted. The view cannot
        // refuse the change, so a refused post brings the focus back later.
        if (FEditRecord && FEditRecord != currentRecord && !FInFocusInvalidCell) LeaveEditRecord();
        FPreviousFocusedColumn = ACurrent.isValid() ? ACurrent.column() : -1;
        // The row change right after an append is no change of the user's.
        const bool skip = FSkipSenselessRowChangeAfterAppend;
        // The flag is used up by this one row change, even when there is no current record.
        FSkipSenselessRowChangeAfterAppend = false;
        if (currentRecord && !skip && FParentGrid->Events.YGrid_OnFocusedRecordChanged)
            FParentGrid->Events.YGrid_OnFocusedRecordChanged(this, QuarvoTable(), currentRecord,
                                                             FocusedFieldIndex());
        RefreshDictionaryCombos(currentRecord, true);
        FParentGrid->RefreshDetails(this);
        emit FocusedRecordChanged();
        emit FParentGrid->FocusedRecordChanged(this);
        return;
    }
    // Leaving a cell of the same record: the field it leaves is checked.
    const int previousColumn = APrevious.isValid() ? APrevious.column() : -1;
    if (currentRecord && previousColumn >= 0 && previousColumn != ACurrent.column() && !FInFocusInvalidCell) {
        const int previousField = FDataSource->FieldIndexOfColumn(previousColumn);
        if (previousField >= 0 && !ValidateStaticField(currentRecord, previousField)) {
            // The return skips the item handler and signal, and FPreviousFocusedColumn keeps its
            // value, because the queued message takes the focus back to the field.
            PostQueuedMessage(currentRecord, previousField);
            return;
        }
        // Good for one change, and it holds back the handler alone; the signal below is still
        // sent.
        const bool skip = FSkipFocusedItemChangedOnNewRecord;
        FSkipFocusedItemChangedOnNewRecord = false;
        if (!skip && FParentGrid->Events.YGrid_OnFocusedItemChanged)
            FParentGrid->Events.YGrid_OnFocusedItemChanged(
                this, QuarvoTable(), currentRecord, FDataSource->FieldIndexOfColumn(ACurrent.column()));
        emit FParentGrid->FocusedItemChanged(this);
    }
    FPreviousFocusedColumn = ACurrent.isValid() ? ACurrent.column() : -1;
}
