// The record operations of the mask editor: moving between the records of
// the table (a step past the last layer makes a new one), inserting,
// duplicating and deleting records and category versions, posting and
// cancelling the pending edit of the focused control, and the edit mode.
// Every move first runs the syntax check and ends with ShowData.
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_MaskItems.h"

// ---- Permissions --------------------------------------------------------------------------------

bool TQuarvoMaskEditor::CategorieTable(TCategorieTableType& AKind) const
{
    // AKind has a meaning only when the result is true. Callers pass an uninitialised variable, so
    // they must test the result before they read it; without an object the call is skipped and the
    // variable stays unset.
    return FQuarvoObject && FQuarvoObject->CATTABS_GetCategorieTableType(FTableDescriptor, AKind);
}

qint32 TQuarvoMaskEditor::CurrentCategorieVersion() const
{
    if (!FQuarvoObject) return -1;
    const TYClass_TableStructure* structure = EditTableStructure();
    // A missing structure or description gives -1, which matches neither type below, so the search
    // goes on with the category kinds.
    const int type = structure && structure->GetDescription() ? structure->GetDescription()->Tab_Type() : -1;
    // These two types take the version from the table descriptor, so the answer does not depend on
    // a current record.
    if (type == 19 || type == 23) return TYClass_QuarvoObject::CATTABS_GetTableVersion(FTableDescriptor);
    TCategorieTableType kind;
    const TYClass_Record* record = CurrentRecord();
    if (!CategorieTable(kind) || !record) return -1;
    // This kind finds its version by the position of the record; the others read it from the
    // record itself, from the field named in the definition of their kind.
    if (kind == CatT_SaveWellDesign) return FQuarvoObject->WELL_GetVersionByRecordCnt(FCurrentRecordIndex);
    return record->GetValueInt(QString::fromLatin1(CategorieTableDef(kind).MasterTableIDField));
}

bool TQuarvoMaskEditor::State_CanAddRecord() const
{
    // CanNavigate, Navigate, InsertRecordStep and State_CanDuplicateRecord build on this answer,
    // so a further condition here also stops the step past the last layer.
    const TYClass_TableStructure* structure = EditTableStructure();
    return FInEditMode && FQuarvoObject && structure && !structure->HasTableOption(tob_EditNotAllowed) &&
           !structure->HasTableOption(tob_InsertRecordNotAllowed);
}

bool TQuarvoMaskEditor::State_CanDuplicateRecord() const
{
    return State_CanAddRecord() && !FELTAbf();
}

bool TQuarvoMaskEditor::State_CanDeleteRecord() const
{
    const TYClass_TableStructure* structure = EditTableStructure();
    if (!FInEditMode || !FQuarvoObject || !structure || structure->HasTableOption(tob_EditNotAllowed) ||
        structure->HasTableOption(tob_DeleteRecordNotAllowed) || RecordCount() < 1)
        return false;
    // For this editor type the record at index 0 stays: index 0 gives false, index 1 gives true.
    return FEdType != MSKEdWellGeneralData || FCurrentRecordIndex > 0;
}

bool TQuarvoMaskEditor::CanNavigate(TEditorNavigation ANavigation)
{
    switch (ANavigation) {
    case engd_GotoLast: return FCurrentRecordIndex < RecordCount() - 1;
    case engd_GotoNext:
        // The last layer still has a next one while records may be added. With 3 records and index
        // 2 the first test fails (2 < 2), yet the step is offered because Navigate then makes
        // record 3.
        return FCurrentRecordIndex < RecordCount() - 1 ||
               (FEdType == MSKEdLayers && FInEditMode && State_CanAddRecord());
    case engd_GotoFirst:
    case engd_GotoPrev: return FCurrentRecordIndex > 0;
    case engd_Create: break;
    }
    return false;
}

bool TQuarvoMaskEditor::MaskIsEmpty() const
{
    // No record counts as empty, so inserting a layer or duplicating stops early. PostDataEdit
    // tests for the record separately before it deletes.
    const TYClass_Record* record = CurrentRecord();
    if (!record) return true;
    for (const auto& page : FPageEditItems)
        for (const TYClass_MaskItem_Edit* item : page) {
            // Values in disabled items do not count. A last layer filled only in such fields is
            // therefore empty here, and PostDataEdit removes it.
            if (!item->Enabled() || !item->EditFieldDef) continue;
            const int index = FieldIndexOf(item);
            if (index >= 0 && !record->GetValue(index).isEmpty()) return false;
        }
    return true;
}

// ---- Moving -------------------------------------------------------------------------------------

void TQuarvoMaskEditor::Navigate(TEditorNavigation ANavigation)
{
    // The check comes before any change: when it fails, the index stays and nothing is posted.
    if (!FQuarvoObject || !CheckSyntax(false)) return;
    TCategorieTableType kind;
    if (CategorieTable(kind)) {
        // A copy is handed over, so on -1 the editor keeps its position. The post has to come
        // before the new index is set, because it writes to the record that is current at that
        // moment.
        int index = FCurrentRecordIndex;
        if (FQuarvoObject->EDIT_NavigateVersion(kind, ANavigation, index) == -1) return;
        PostDataEdit();
        SetCurrentRecordIndex(index);
    } else {
        switch (ANavigation) {
        case engd_GotoLast:
            // Beyond this line the current record is not the last one, so the post below cannot
            // remove it as an empty trailing layer.
            if (FCurrentRecordIndex >= RecordCount() - 1) return;
            PostDataEdit();
            SetCurrentRecordIndex(RecordCount() - 1);
            break;
        case engd_GotoNext:
            if (FInEditMode) {
                // An empty layer is not left forwards: the next one would
                // follow a gap.
                if (FEdType == MSKEdLayers && MaskIsEmpty()) return;
                PostDataEdit();
                if (FCurrentRecordIndex >= RecordCount() - 1) {
                    // With 3 records and index 2, record 3 is asked for. If it is refused, the
                    // move ends without ShowData, although the edit has been posted already.
                    if (FEdType != MSKEdLayers || !State_CanAddRecord() ||
                        !FQuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, FCurrentRecordIndex + 1,
                                                            LayerContext(), false, true))
                        return;
                    SetCurrentRecordIndex(FCurrentRecordIndex + 1);
                    // A new layer starts on the first page. The break matters: going on to the
                    // shared increment below would advance a second time.
                    SwitchToMask(0, true);
                    break;
                }
            } else if (FCurrentRecordIndex >= RecordCount() - 1) {
                // Outside the edit mode the last record is the end; nothing is posted and no layer
                // is made.
                return;
            }
            SetCurrentRecordIndex(FCurrentRecordIndex + 1);
            break;
        case engd_GotoFirst:
        case engd_GotoPrev: {
            if (FCurrentRecordIndex == 0) return;
            // Kept because the post may change the index. With 4 records and an empty one at index
            // 3, the post deletes it and sets 2 itself; without a removal, from - 1 leads to the
            // same 2.
            const int from = FCurrentRecordIndex;
            // An empty last layer is removed by the post, which moves back itself.
            const bool removed = PostDataEdit();
            if (ANavigation == engd_GotoFirst)
                SetCurrentRecordIndex(0);
            else if (!removed)
                SetCurrentRecordIndex(from - 1);
            break;
        }
        case engd_Create: return;
        }
    }
    // Reached only when the index was set; the early returns above leave the display as it is.
    ShowData(true);
}

void TQuarvoMaskEditor::SetLayerRecord(int AIndex, bool AssignDefaultValues, bool TrySetFocus)
{
    // The index goes first, since the call below reads it to know which record is needed. ShowData
    // follows whether or not a record had to be made.
    SetCurrentRecordIndex(AIndex);
    if (FQuarvoObject && FQuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, FCurrentRecordIndex,
                                                            LayerContext(), false, AssignDefaultValues))
        SwitchToMask(0, true);
    ShowData(TrySetFocus);
}

// ---- Insert, duplicate, delete ------------------------------------------------------------------

TQuarvoMaskEditor::TInsertResult TQuarvoMaskEditor::InsertRecordStep()
{
    // Refused and NotInserted differ for AppendBarCodeRecord: it stops on the first, but on the
    // second it goes on with the current record.
    if (!State_CanAddRecord() || !CheckSyntax(false)) return TInsertResult::Refused;
    TCategorieTableType kind;
    if (CategorieTable(kind)) {
        int index = FCurrentRecordIndex;
        if (FQuarvoObject->EDIT_NavigateVersion(kind, engd_Create, index) == -1)
            return TInsertResult::NotInserted;
        PostDataEdit();
        SetCurrentRecordIndex(index);
        // ShowData is left to the callers, so the handler can still fill the new record before it
        // is displayed. The false marks an insertion; DuplicateRecord passes true.
        if (OnAfterInsertRecord) OnAfterInsertRecord(this, DataTable(), false, CurrentRecord());
        return TInsertResult::Inserted;
    }
    // An empty layer needs no other empty one in front of it.
    if (FEdType != MSKEdLayers || MaskIsEmpty()) return TInsertResult::NotInserted;
    // The mask is not empty here, so the post cannot delete the record, and the index is still
    // valid for the insertion.
    PostDataEdit();
    if (!FQuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, FCurrentRecordIndex, LayerContext(), true,
                                            true))
        return TInsertResult::NotInserted;
    if (OnAfterInsertRecord) OnAfterInsertRecord(this, DataTable(), false, CurrentRecord());
    SwitchToMask(0, true);
    return TInsertResult::Inserted;
}

void TQuarvoMaskEditor::InsertRecord()
{
    if (InsertRecordStep() == TInsertResult::Inserted) ShowData(true);
}

void TQuarvoMaskEditor::AppendBarCodeRecord(const QString& ACode)
{
    // Without a handler nobody would write the code, so no record is inserted either.
    if (!OnAddBarCodeRecord) return;
    // The code goes into the new record, or into the current one when that
    // is still empty (no new record is made in front of an empty one).
    if (InsertRecordStep() == TInsertResult::Refused) return;
    bool complete = false;
    // Stays -1 when the handler names no field; the range test below then ends the method with the
    // record shown and the focus not directed to a field.
    int fieldIndex = -1;
    OnAddBarCodeRecord(this, DataTable(), complete, fieldIndex, ACode, CurrentRecord());
    ShowData(true);
    const TYClass_TableStructure* structure = EditTableStructure();
    if (!structure || fieldIndex < 0 || fieldIndex >= structure->GetFieldDefs()->Count()) return;
    // The map is searched by the upper-case field name, so its keys must be in upper case. An
    // unknown name yields an empty list, and of several items the first gets the focus.
    const QList<TYClass_MaskItem_Edit*> items =
        FFieldItems.value(structure->GetFieldDefs()->GetFieldName(fieldIndex).toUpper());
    if (items.isEmpty()) return;
    SwitchToMask(PageOfItem(items.first()), false);
    FocusItem(items.first(), false);
}

bool TQuarvoMaskEditor::DuplicateRecord(int ADestinationIndex)
{
    // An empty mask is not copied. This also keeps the post below from deleting the source as an
    // empty last layer.
    if (!State_CanDuplicateRecord() || MaskIsEmpty() || !FQuarvoObject) return false;
    PostDataEdit();
    TCategorieTableType kind;
    if (CategorieTable(kind)) {
        int index = -1;
        if (kind == CatT_LayerDescription) {
            if (FQuarvoObject->LAYERS_CopyVersion(CurrentCategorieVersion(), index) == -1) return false;
        } else if (kind == CatT_SaveWellDesign) {
            // Copying yields a version number rather than a record position, so the index is
            // obtained in a second step.
            qint32 version = FQuarvoObject->WELL_CopyVersion(CurrentCategorieVersion());
            if (version == -1) return false;
            FQuarvoObject->EDIT_PrepareVersion(kind, version, index);
        } else {
            return false;
        }
        SetCurrentRecordIndex(index);
        ShowData(true);
        return true;
    }
    if (FEdType != MSKEdLayers) return false;
    // Taken before the new record is made: after an insertion at or before the current position
    // the same index may mean another record.
    const TYClass_Record* source = CurrentRecord();
    if (!source ||
        !FQuarvoObject->LAYERS_RecordNeeded(FTableDescriptor, ADestinationIndex, LayerContext(), true, true))
        return false;
    TYClass_Table* table = DataTable();
    const TYClass_TableStructure* structure = EditTableStructure();
    TYClass_Record* copy =
        FQuarvoObject->TABLES_GetRecord(FTableDescriptor, ADestinationIndex, LayerContext());
    if (!copy || !table || !structure) return false;
    // A layer with components keeps its own place among them.
    const bool components = structure->GetDescription() && structure->GetDescription()->LayerHasComponents();
    const int idField = structure->GetDepthLayerIDFld();
    const int countField = structure->GetDepthLayerCntFld();
    // Read from the new record before AssignValues overwrites everything. If it has count 2 and
    // the source count 1, the copy briefly holds 1 and gets its 2 back below.
    const QString id = components && idField >= 0 ? copy->GetValue(idField) : QString();
    const QString layerCount = components && countField >= 0 ? copy->GetValue(countField) : QString();
    copy->AssignValues(source);
    if (components && idField >= 0) copy->SetValue(idField, id);
    if (components && countField >= 0) copy->SetValue(countField, layerCount);
    table->Edit_AfterRecordDuplicate(copy);
    // A main layer's copy starts where its depth is typed anew.
    if (ActLayerID == -1 && structure->GetDepthToFldNr() >= 0)
        copy->SetValue(structure->GetDepthToFldNr(), QString());
    // Set before the page, the display and the handler, which thereby all work on the copy.
    SetCurrentRecordIndex(ADestinationIndex);
    SwitchToMask(0, true);
    ShowData(true);
    if (OnAfterInsertRecord) OnAfterInsertRecord(this, table, true, CurrentRecord());
    return true;
}

void TQuarvoMaskEditor::DeleteRecord()
{
    if (!State_CanDeleteRecord()) return;
    TCategorieTableType kind;
    const bool category = CategorieTable(kind);
    // Texts for an ordinary record; a category table replaces both with those of its kind.
    quint32 text = 2145, caption = 2144;
    if (category) {
        if (kind == CatT_LayerDescription &&
            FQuarvoObject->LAYERS_SEP3SchichtVersionIsERST(CurrentCategorieVersion())) {
            // This layer version cannot be deleted, so the user is told so and the confirmation is
            // not asked.
            ShowMessageDlgRes(4455, 2307, mtInformation);
            return;
        }
        text = CategorieTableDef(kind).ConfirmDeleteText;
        caption = CategorieTableDef(kind).ConfirmDeleteTitle;
    }
    // A deletion is confirmed, never the default.
    if (AskMessageDlgRes(text, caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) !=
        mrYes)
        return;
    TYClass_Table* table = DataTable();
    TYClass_Record* record = CurrentRecord();
    bool allow = true;
    // Asked after the user's consent and before the first change, so a handler that sets allow to
    // false leaves record and pending edit as they were.
    if (OnBeforeDeleteRecord) OnBeforeDeleteRecord(this, table, allow, record);
    if (!allow) return;
    // Nothing typed is written into the record that goes.
    FPendingControls.clear();
    // With the flag cleared, CancelDataEdit does nothing and cannot write the old field value into
    // the record that takes this place.
    FFocusModified = false;
    if (category) {
        // Read before the deletion, because the version may come from the very record that is
        // about to go.
        const qint32 current = CurrentCategorieVersion();
        qint32 version = kind == CatT_SaveWellDesign ? FQuarvoObject->WELL_DeleteVersion(current)
                                                     : FQuarvoObject->CATTABS_DeleteVersion(kind, current);
        int index = -1;
        FQuarvoObject->EDIT_PrepareVersion(kind, version, index);
        SetCurrentRecordIndex(index);
        ShowData(true);
    } else {
        if (table && record) table->DeleteObjectRecord(record);
        // Deleting the last of 3 records at index 2 leaves 2 records, and 2 > 1 moves the index to
        // 1. After a deletion further up the index stays and now means the record that followed.
        if (FCurrentRecordIndex > RecordCount() - 1) SetCurrentRecordIndex(FCurrentRecordIndex - 1);
        SwitchToMask(0, true);
        // The false means that a layer which has to be made after the deletion gets no default
        // values.
        SetLayerRecord(FCurrentRecordIndex, false, true);
    }
    if (OnAfterDeleteRecord) OnAfterDeleteRecord(this, DataTable());
}

// ---- Post, cancel, edit mode --------------------------------------------------------------------

bool TQuarvoMaskEditor::PostDataEdit()
{
    // True is returned only when a record was removed. False covers both an ordinary post and
    // nothing to do, so it is no sign of failure.
    if (!FInEditMode) return false;
    // Layers always qualify; the general data of a well do so only while the well has no versions.
    const bool trailingKind =
        FQuarvoObject &&
        (FEdType == MSKEdLayers || (FEdType == MSKEdWellGeneralData && !FQuarvoObject->WELL_HasVersions()));
    // An empty record with others behind it is kept; only the last one is removed.
    if (trailingKind && MaskIsEmpty() && CurrentRecord() && FCurrentRecordIndex == RecordCount() - 1) {
        // Dropped before the deletion, so no waiting entry is written into a record that no longer
        // exists.
        FPendingControls.clear();
        FQuarvoObject->LAYERS_DeleteRecord(FTableDescriptor, FCurrentRecordIndex, LayerContext());
        if (FCurrentRecordIndex > 0) SetCurrentRecordIndex(FCurrentRecordIndex - 1);
        return true;
    }
    if (!HasData()) return false;
    if (TYClass_MaskItem_Edit* item = FocusedItem())
        CommitControl(qobject_cast<QWidget*>(item->EditComponent), true, false);
    return false;
}

bool TQuarvoMaskEditor::State_EditModified() const
{
    // The flag belongs to FFocusControl. If the focused item has another control, the flag says
    // nothing about it and the answer is false.
    const TYClass_MaskItem_Edit* item = FocusedItem();
    return item && item->EditComponent == FFocusControl && FFocusModified;
}

void TQuarvoMaskEditor::CancelDataEdit()
{
    TYClass_MaskItem_Edit* item = FocusedItem();
    if (!item || item->EditComponent != FFocusControl || !FFocusModified) return;
    auto* control = qobject_cast<QWidget*>(item->EditComponent);
    TYClass_Record* record = CurrentRecord();
    TYClass_Table* table = DataTable();
    const int index = FieldIndexOf(item);
    if (!control || !record || !table || index < 0) return;
    // The keystrokes were written as they came: the value the field had
    // when the control got the focus comes back.
    if (record->GetValue(index) != FFocusFieldValue) {
        // Written only when the value differs, so cancelling an entry that never reached the
        // record leaves the record untouched.
        record->SetValue(index, FFocusFieldValue);
        if (FEdType == MSKEdGeneralData && FQuarvoObject) {
            QuarvoPtr<TYClass_IDList> fields = TY_Quarvo::CreateRoot<TYClass_IDList>();
            // The object is told of this one field, so the general data are updated for the
            // restored value as they would be for a changed one.
            fields->AddID(quint32(index));
            FQuarvoObject->GENDATA_UpdateRecord(*record, *table, fields.get());
        }
    }
    RefreshFieldControls(index);
    // The control is set even if the record did not change: a half-typed date stands in the
    // control alone and would otherwise remain there.
    SetControlText(control, table->Edit_ContentToEditControl(record, index));
    // Cleared after the text is set, so the flag ends up false whatever setting the text may
    // trigger.
    FFocusModified = false;
    EvaluateVariableLabels(-1);
}

void TQuarvoMaskEditor::SetEditMode(bool AllowEdit, bool WithSetFocus)
{
    // Asking for the mode already in force does nothing, so the focus does not jump to the first
    // entry either.
    if (AllowEdit == FInEditMode) return;
    // The flag changes before the states are refreshed, because the State_ methods read it.
    FInEditMode = AllowEdit;
    UpdateRadioStates();
    SetEnabledStates();
    // Leaving the edit mode does not move the focus, whatever WithSetFocus says.
    if (WithSetFocus && FInEditMode) FocusFirstEditEntry();
}

// ---- Customer rules -----------------------------------------------------------------------------

bool TQuarvoMaskEditor::SubLayerEnabled() const
{
    // The answer comes from the rule object, which gets the editor itself to read from. FRules is
    // used without a test, so it must be set before this is called.
    return FRules->SubLayerEnabled(*this);
}

bool TQuarvoMaskEditor::FELTAbf() const
{
    // A true answer makes State_CanDuplicateRecord refuse, while inserting stays possible.
    return FRules->FELTAbf(*this);
}
