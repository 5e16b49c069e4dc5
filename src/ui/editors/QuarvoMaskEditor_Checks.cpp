// The checks of the mask editor: the commit of a control with its field
// check, the check of a page and of the whole record, the page-change check,
// the syntax check with its message, the display of the faulty field and the
// plausibility warnings.
//
// A refused control raises nothing: the commit keeps the value in the
// control, the focus stays, and the faulty field with its message is shown
// from the event loop, once; while the 500 ms guard runs (started by every
// shown error) a further failure shows none.
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/editing/Quarvo_TableEditing.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr int kSyntaxMessageGuardMs = 500;

// The required-field test is off while it lives (and on again afterwards,
// also when an exception passes).
class TRequiredTestSuspended {
public:
    // The former setting is remembered and put back, not simply switched on, so scopes can be
    // nested and a test that was already off stays off.
    TRequiredTestSuspended() : FWas(QuarvoEditRequiredTest()) { SetQuarvoEditRequiredTest(false); }
    ~TRequiredTestSuspended() { SetQuarvoEditRequiredTest(FWas); }
    // A copy would restore the setting a second time, at the end of its own life.
    TRequiredTestSuspended(const TRequiredTestSuspended&) = delete;
    TRequiredTestSuspended& operator=(const TRequiredTestSuspended&) = delete;

private:
    bool FWas;
};

// The position counts all items of the page, not just the edit fields, because
// ShowErrorFieldAndMsg looks it up in the same list. A null page or item gives -1, which that
// method reads as "no particular field".
int MaskEntryIndex(const TYClass_MaskPage* APage, const TYClass_MaskItem_Basic* AItem)
{
    const TYClass_MaskItems* items = APage ? APage->GetMaskItems() : nullptr;
    return items && AItem ? items->IndexOf(AItem) : -1;
}

}  // namespace

// The outermost check takes the layer bounds once; the record cannot change
// while it runs.
class TQuarvoMaskEditor::TCheckScope {
public:
    explicit TCheckScope(TQuarvoMaskEditor& AEditor) : FEditor(AEditor)
    {
        // RecordCheck, PageCheck and FieldCheckIn each open a scope, so the depth reaches 3. Only
        // the step from 0 to 1 discards the bounds, and the inner checks share what was taken
        // since.
        if (FEditor.FLayerBounds.Depth++ == 0) FEditor.FLayerBounds.Valid = false;
    }
    ~TCheckScope()
    {
        // Discarded again at the end, because the record may change before the next check and old
        // bounds would then be used.
        if (--FEditor.FLayerBounds.Depth == 0) FEditor.FLayerBounds.Valid = false;
    }
    TCheckScope(const TCheckScope&) = delete;
    TCheckScope& operator=(const TCheckScope&) = delete;

private:
    TQuarvoMaskEditor& FEditor;
};

// ---- Commit of a control ------------------------------------------------------------------------

TQuarvoMaskEditor::TCommitResult TQuarvoMaskEditor::CommitControl(QWidget* AControl, bool AReportFailure,
                                                                  bool AForce)
{
    TYClass_MaskItem_Edit* item = AControl ? ItemOfControl(AControl) : nullptr;
    TYClass_Record* record = CurrentRecord();
    // An item that is locked for this record counts as not pending, so callers need not tell it
    // from an untouched one.
    if (!item || !record || !ItemEditableIn(item, DataTable(), record)) return TCommitResult::NotPending;
    // AForce takes the value even when nothing is pending, as HasSyntaxMsg needs for the focused
    // field.
    if (!AForce && !FPendingControls.contains(AControl)) return TCommitResult::NotPending;
    // The editor's own focus moves take the value as it is.
    if (!FSkipValidation) {
        QString normalized;
        // On a refusal the control stays in FPendingControls and keeps its text, so the next
        // attempt checks it again. FValidInfo then describes the fault.
        if (!FieldCheck(item, record, normalized)) {
            if (AReportFailure) ReportControlFailure(item);
            return TCommitResult::Refused;
        }
        // The normalized text goes into the control before the write, so that the field receives
        // this form and not the typed one.
        if (!normalized.isEmpty() && normalized != ControlText(AControl))
            SetControlText(AControl, normalized);
    }
    // Taken out before the write, because the write runs the cascade. An unforced commit of the
    // same control from within it then finds nothing pending and does not write twice.
    FPendingControls.remove(AControl);
    WriteControlToField(item, false);
    // The control may be gone with a record the cascade replaced.
    if (item->EditComponent == AControl && CurrentRecord()) {
        // Looked up again, since the cascade may have changed the record. The control now gets the
        // display form of the stored value, for instance "2.50" for "2.5".
        const int index = FieldIndexOf(item);
        if (index >= 0)
            SetControlText(AControl, DataTable()->Edit_ContentToDisplayControl(CurrentRecord(), index));
    }
    // The value just stored becomes the focused field's new reference value, read from the current
    // record because the pointer taken at the start may be outdated.
    if (AControl == FFocusControl) {
        FFocusModified = false;
        if (TYClass_Record* now = CurrentRecord(); now && FieldIndexOf(item) >= 0)
            FFocusFieldValue = now->GetValue(FieldIndexOf(item));
    }
    return TCommitResult::Written;
}

void TQuarvoMaskEditor::ReportControlFailure(TYClass_MaskItem_Edit* AItem)
{
    const int page = currentIndex();
    FValidInfo->MaskPageIdx = page;
    FValidInfo->MaskEntryIdx = MaskEntryIndex(MaskPage(page), AItem);
    // FValidInfo is shared by all checks and may be cleared before the event loop gets to the
    // message, so the fault is kept in a copy. The copy is renewed even when a message is already
    // queued: of two refusals in one turn, one message appears and it describes the second.
    FFailedValidInfo = *FValidInfo;
    if (FSyntaxMessageTimer || FErrorMessageQueued) return;
    FErrorMessageQueued = true;
    // The editor is the timer's context object, so Qt drops the call if the editor is deleted
    // first. The conditions are tested again inside because another error may have been shown in
    // the meantime.
    QTimer::singleShot(0, this, [this] {
        FErrorMessageQueued = false;
        if (FDestroying || FSyntaxMessageTimer) return;
        *FValidInfo = FFailedValidInfo;
        ShowErrorFieldAndMsg();
    });
}

void TQuarvoMaskEditor::StartSyntaxMessageGuard()
{
    // The timer's existence is the guard: ReportControlFailure tests the pointer and not whether
    // the timer runs. It deletes itself after the timeout.
    if (!FSyntaxMessageTimer) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(kSyntaxMessageGuardMs);
        connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
        FSyntaxMessageTimer = timer;
    }
    // Starting a running timer begins its interval anew. If a second error is shown 300 ms after
    // the first, the guard ends at 800 ms.
    FSyntaxMessageTimer->start();
}

// ---- Field, page and record checks --------------------------------------------------------------

bool TQuarvoMaskEditor::FieldCheck(TYClass_MaskItem_Edit* AItem, TYClass_Record* ARecord,
                                   QString& ANormalized)
{
    return FieldCheckIn(AItem, DataTable(), ARecord, ANormalized);
}

bool TQuarvoMaskEditor::FieldCheckIn(TYClass_MaskItem_Edit* AItem, TYClass_Table* ATable,
                                     TYClass_Record* ARecord, QString& ANormalized)
{
    ANormalized.clear();
    const int index = FieldIndexOf(AItem);
    TYClass_Table* table = ATable;
    // Outside edit mode, or without a field, table or record, there is nothing to refuse, so the
    // answer is valid.
    if (!FInEditMode || index < 0 || !table || !ARecord) return true;
    TCheckScope scope(*this);
    FValidInfo->Clear();
    table->GetTableStructure()->PrepareValidationInfo(index, *FValidInfo);
    FValidInfo->InvalidClass = ARecord;
    double date = 0;
    // ReadControl delivers the text and, for date fields, the date through its second argument,
    // where -1 means that the text gave no date.
    QString text = ReadControl(*AItem, date);
    const TYClass_FieldValidate* options = AItem->EditFieldDef->ValidateOptions();
    // An empty date does not end here. It goes on to the table's check below like any other empty
    // field.
    if (options && options->IsCxDateValidation() && !text.isEmpty()) {
        if (date != -1) return true;
        FValidInfo->IsValid = false;
        // The whole text counts as faulty: "31.02" gives start 0 and length 5, which
        // ShowErrorFieldAndMsg turns into the selection.
        FValidInfo->ErrorStart = 0;
        FValidInfo->ErrorLength = qint32(text.size());
        // The block of the table's own field messages.
        FValidInfo->ErrorMessage = GetResStringColon(5896) + QLatin1Char(' ') + FValidInfo->InFieldLongName +
                                   QStringLiteral("\r\n") + GetResStringColon(4716) + QLatin1Char(' ') +
                                   text + QStringLiteral("\r\n\r\n") + GetResStringFmt(1645, {text});
        return false;
    }
    table->Edit_ValidateFieldContent(ARecord, *FValidInfo, text);
    if (!FValidInfo->IsValid) return false;
    const TVAL_InpFldType input = AItem->EditFieldDef->DictionaryInputType();
    // Only these two input types hand the checked text back. For the others ANormalized stays
    // empty, and CommitControl leaves the control's text as it was typed.
    if ((input == TVQK_Single || input == TVQK_SingleNorm) && !text.isEmpty()) ANormalized = text;
    return true;
}

bool TQuarvoMaskEditor::PageCheck(int APage, TYClass_Record* ARecord)
{
    // Cleared before the early return, so a page that is not checked leaves no fault of an earlier
    // check behind.
    FValidInfo->Clear();
    const TYClass_MaskPage* page = MaskPage(APage);
    if (!FInEditMode || !page || !page->FMaskPageAvail) return true;
    TYClass_Table* table = DataTable();
    TCheckScope scope(*this);
    for (TYClass_MaskItem_Edit* item : PageEditItems(APage)) {
        if (!item->EditComponent || !ItemEditableIn(item, table, ARecord)) continue;
        // The normalized text is dropped: a page check judges the controls but does not change
        // them.
        QString normalized;
        if (FieldCheckIn(item, table, ARecord, normalized)) continue;
        // The first faulty field ends the check, and its place is recorded here because
        // FieldCheckIn knows neither page nor position.
        FValidInfo->MaskPageIdx = APage;
        FValidInfo->MaskEntryIdx = MaskEntryIndex(page, item);
        return false;
    }
    return true;
}

bool TQuarvoMaskEditor::RecordCheck()
{
    TYClass_Record* record = CurrentRecord();
    if (!FInEditMode || !record) return true;
    TCheckScope scope(*this);
    const int active = currentIndex();
    // The visible page comes first, so a fault there is shown without changing the page. With page
    // 1 active of three, the order is 1, 0, 2.
    if (!PageCheck(active, record)) return false;
    for (int p = 0; p < int(FPageEditItems.size()); ++p)
        if (p != active && !PageCheck(p, record)) return false;
    // Reached when every page has passed, so the checks across fields work on values that are
    // valid one by one.
    return RecordContentCheck(record);
}

bool TQuarvoMaskEditor::RecordContentCheck(TYClass_Record* ARecord)
{
    FValidInfo->Clear();
    TYClass_Table* table = DataTable();
    if (!table) return true;
    QList<int> fields;
    // A field shown on two pages has two items but one index, so it is passed on once, at the
    // place of its first enabled control.
    QSet<int> seen;
    for (const auto& page : FPageEditItems)
        for (TYClass_MaskItem_Edit* item : page) {
            auto* control = qobject_cast<QWidget*>(item->EditComponent);
            const int index = FieldIndexOf(item);
            if (!control || !control->isEnabled() || index < 0 || seen.contains(index)) continue;
            seen.insert(index);
            fields.append(index);
        }
    // The table's own rules run before the OnRecordValidate handler, which is not asked about a
    // record they have refused.
    table->EDIT_ValidateStaticRecordContent(ARecord, fields, *FValidInfo);
    if (!FValidInfo->IsValid) {
        LocateFaultyField();
        return false;
    }
    if (!OnRecordValidate) return true;
    FValidInfo->Clear();
    QuarvoPtr<TYClass_IDList> enabled = TY_Quarvo::CreateRoot<TYClass_IDList>();
    for (int index : fields)
        enabled->AddID(quint32(index));
    // The handler reports through FValidInfo and receives the indexes of the fields the user can
    // reach, so it can tell them from disabled ones.
    OnRecordValidate(this, table, *FValidInfo, *enabled, ARecord);
    if (FValidInfo->IsValid) return true;
    LocateFaultyField();
    return false;
}

void TQuarvoMaskEditor::LocateFaultyField()
{
    // The fallback when no enabled control shows the field: page 0 with entry -1, which leads
    // ShowErrorFieldAndMsg to the first editable field there.
    FValidInfo->MaskPageIdx = 0;
    FValidInfo->MaskEntryIdx = -1;
    const TYClass_TableStructure* structure = EditTableStructure();
    const int index = FValidInfo->InFieldIndex;
    if (!structure || index < 0 || index >= structure->GetFieldDefs()->Count()) return;
    // The map is searched by the upper-case field name. Of several controls for the field, the
    // first enabled one is taken.
    for (TYClass_MaskItem_Edit* item :
         FFieldItems.value(structure->GetFieldDefs()->GetFieldName(index).toUpper())) {
        auto* control = qobject_cast<QWidget*>(item->EditComponent);
        if (!control || !control->isEnabled()) continue;
        const int page = PageOfItem(item);
        FValidInfo->MaskPageIdx = page;
        FValidInfo->MaskEntryIdx = MaskEntryIndex(MaskPage(page), item);
        return;
    }
}

bool TQuarvoMaskEditor::CanChangePage()
{
    if (FInCreateTabs || !FInEditMode || FSkipValidation || FDestroying) return true;
    TYClass_Record* record = CurrentRecord();
    if (!record) return true;
    bool valid = true;
    {
        // An empty required field does not keep the user on its page.
        TRequiredTestSuspended suspended;
        // The inner block ends the suspension before the message is shown, so the required-field
        // test is back in force while the dialog is open.
        valid = PageCheck(currentIndex(), record);
    }
    if (!valid) ShowErrorFieldAndMsg();
    return valid;
}

// ---- Syntax check and messages ------------------------------------------------------------------

bool TQuarvoMaskEditor::HasSyntaxMsg()
{
    if (!FInEditMode) return false;
    // The focused value is taken first; a refusal is reported below, once.
    if (TYClass_MaskItem_Edit* item = FocusedItem())
        CommitControl(qobject_cast<QWidget*>(item->EditComponent), false, true);
    // An empty layer is accepted as the last record but not before it: with three records, index 2
    // passes while 0 and 1 give message 1858.
    if (FEdType == MSKEdLayers && MaskIsEmpty()) {
        if (FCurrentRecordIndex >= RecordCount() - 1) return false;
        FValidInfo->Clear();
        FValidInfo->IsValid = false;
        FValidInfo->MaskPageIdx = currentIndex();
        FValidInfo->MaskEntryIdx = -1;
        FValidInfo->ErrorStart = 0;
        FValidInfo->ErrorLength = 0;
        FValidInfo->ErrorNumber = 1858;
        FValidInfo->ErrorMessage = GetResString(1858);
        return true;
    }
    return !RecordCheck();
}

bool TQuarvoMaskEditor::CheckSyntax(bool ShowOK)
{
    if (!FInEditMode) return true;
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // With ShowOK the warnings cover any record, without it only an updated one. The confirmation
    // appears when no warning was shown, and warnings do not change the result.
    if (!ShowEditorWarnings(!ShowOK) && ShowOK) ShowMessageDlgRes(1642, 1635, mtInformation);
    return true;
}

void TQuarvoMaskEditor::ShowErrorFieldAndMsg()
{
    const int pageIndex = FValidInfo->MaskPageIdx;
    const TYClass_MaskPage* page = MaskPage(pageIndex);
    if (!page) return;
    // The page is switched first, because a control on a hidden page is not visible and could take
    // neither focus nor selection.
    if (pageIndex != currentIndex()) SwitchToMask(pageIndex, false);
    TYClass_MaskItem_Edit* item = nullptr;
    if (FValidInfo->MaskEntryIdx == -1) {
        item = FirstEditableItem(pageIndex);
    } else {
        const TYClass_MaskItems* items = page->GetMaskItems();
        // An entry outside the list ends the method without a message and without starting the
        // guard.
        if (!items || FValidInfo->MaskEntryIdx < 0 || FValidInfo->MaskEntryIdx >= items->Count()) return;
        item = QuarvoCast<TYClass_MaskItem_Edit>(items->At(FValidInfo->MaskEntryIdx));
    }
    auto* control = item ? qobject_cast<QWidget*>(item->EditComponent) : nullptr;
    if (!control) return;
    if (control->isVisible() && control->isEnabled()) {
        // Moving the focus makes the editor leave another control. With validation skipped, that
        // control's value is taken unchecked, so no second error arises while this one is being
        // shown.
        QScopedValueRollback<bool> skip(FSkipValidation, true);
        if (!control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(control); line && FValidInfo->ErrorLength > 0)
            line->setSelection(FValidInfo->ErrorStart, FValidInfo->ErrorLength);
    }
    const auto& syntaxDialog = QuarvoDictionaryDialogs().ShowSep3SyntaxDlg;
    // The special dialog needs both a layer check other than the standard one and a registered
    // function. Otherwise the plain message is shown, built from the error number if there is no
    // text.
    if (FValidInfo->InLayerValidType != rt_standard && syntaxDialog) {
        syntaxDialog(*FValidInfo);
    } else {
        const QString message = FValidInfo->ErrorMessage.isEmpty() ? FValidInfo->ValidMessageByErrorNumber()
                                                                   : FValidInfo->ErrorMessage;
        ShowMessageDlg(message, GetResString(1635), mtError);
    }
    // Started after the dialog call has returned, so the time spent in the dialog does not use up
    // the guard.
    StartSyntaxMessageGuard();
}

bool TQuarvoMaskEditor::ShowEditorWarnings(bool AOnlyUpdatedRecord)
{
    TYClass_Record* record = CurrentRecord();
    if (!OnRecordWarning || !record) return false;
    // A caller that wants updated records only gets false for the others without the handler being
    // asked.
    if (AOnlyUpdatedRecord && record->GetRecordState() != trst_update) return false;
    FValidInfo->Clear();
    OnRecordWarning(this, DataTable(), *FValidInfo, record);
    // False means that no warning was shown. CheckSyntax relies on this to decide about its
    // confirmation.
    if (FValidInfo->IsValid) return false;
    ShowMessageDlg(FValidInfo->ErrorMessage, GetResString(1635), mtWarning);
    return true;
}
