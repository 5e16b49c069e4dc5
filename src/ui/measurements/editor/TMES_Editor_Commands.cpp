// The editor's bulk commands on the records of the focused view: several
// records from a time interval file, combining records of one time stamp,
// the work status of values, and the assignment of records to another
// measuring point. Commands writing many records commit in batches of 500
// within the database layer's units of work: a failure rolls back the
// current batch only, and the counts reported are of what was committed.
#include "ui/measurements/editor/TMES_Editor.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"
#include "ui/measurements/editor/TMES_PreviewPages.h"
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOM_Elementar.h"

namespace {

// Units of work of at most 500 records each on the connection.
class TMesWriteBatches {
public:
    // The link is borrowed, not owned. When it is null no unit of work is opened, yet steps are
    // still counted.
    explicit TMesWriteBatches(TYClass_Database& Database) : FLink(Database.YDODatabase()) {}
    // Before the writes of one record (or one group of records).
    void Begin()
    {
        // Opens a unit only when none is open, so calling this for each record joins the running
        // batch, and a run that writes nothing opens none.
        if (FLink && !FWork) FWork = std::make_unique<TYDOUnitOfWork>(*FLink);
    }
    // After them: Units is what the step counts for once committed.
    void Done(int Units = 1)
    {
        FPending += Units;
        // The limit counts steps, not units: a step that reports 0 units still fills a place. With
        // 1200 steps of one unit each, commits follow steps 500 and 1000, and the last 200 wait
        // for the caller's final Commit.
        if (++FInBatch >= 500) Commit();
    }
    void Commit()
    {
        // Counted only after the commit succeeded: if it throws, FCommitted still holds the figure
        // of the earlier batches. Without an open unit only the counters move.
        if (FWork) FWork->Commit();
        FWork.reset();
        FCommitted += FPending;
        FPending = 0;
        FInBatch = 0;
    }
    int Committed() const { return FCommitted; }

private:
    TYDOBASDatabase* FLink;
    std::unique_ptr<TYDOUnitOfWork> FWork;
    // Steps since the last commit; FPending holds the units these steps stand for, which may be
    // more or fewer.
    int FInBatch = 0;
    int FPending = 0;
    int FCommitted = 0;
};

// An empty table of the source's structure.
QuarvoPtr<TYClass_Table> EmptyTableLike(const TYClass_Table& Source)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Only the structure is taken over, into one that belongs to the new table. The records stay
    // behind.
    table->MakeOwnTableStructure()->AssignClass(Source.GetTableStructure());
    return table;
}

QString StepText(quint32 Caption, int Running, int Total)
{
    // Two lines: the caption with an ellipsis, and below it the running number with the total.
    return GetResStringEllipsis(Caption) + QStringLiteral("\r\n") + GetResStringFmt(3293, {Running, Total});
}

}  // namespace

// ---- Input options -------------------------------------------------------------------------------

void TMES_Editor::InputOptions()
{
    if (!FEditGrid || !FEditorPages) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MesEdit_DatTypOptions* options = OptionsOfView(view);
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!view || !options || !dt) return;
    // The old values are noted before the dialog, which works on the options objects themselves;
    // afterwards there would be nothing to compare with.
    const bool belowLimit = options->BelowLimitColor();
    const QString colours = options->ColorList()->Text();
    const TMesEditRulerRangeEditType editType = FMesEdit_Options->RulerRangeEditType();
    const bool useRuler = options->CurrentUserUseRuler();
    bool reset = false;
    ShowMesEditInputOptions(FMesEdit_Options.get(), options, dt, reset);
    // The ruler's edit type is one setting for the whole editor, so the rulers on all pages
    // follow. The other options belong to the focused data type.
    if (FMesEdit_Options->RulerRangeEditType() != editType)
        for (int i = 0; i < FEditorPages->PageCount(); ++i)
            if (TQuarvoMesdataTimeLineRuler* ruler = FEditorPages->Page(i)->TimeLineRuler)
                ruler->SetRulerRangeEditType(FMesEdit_Options->RulerRangeEditType());
    TMES_EditorPage* page = ActivePage();
    // With a sub data type focused, the page shows a different data type and keeps its own ruler
    // settings.
    if (page && page->DataType == dt) {
        page->SaveRulerRangeBetweenMesPoints = options->SaveRulerRangeBetweenMesPoints();
        page->CurrentUserUseRuler = options->CurrentUserUseRuler();
    }
    // A reset or a switched ruler changes how the page is built and needs a reload. Changed
    // colours need only new rules and a repaint, which spares loading the data again.
    if (reset || options->CurrentUserUseRuler() != useRuler) {
        ReloadPage(true);
    } else if (options->BelowLimitColor() != belowLimit || options->ColorList()->Text() != colours) {
        // The rules are read once per options object: changed rules are read again.
        FColorRules.erase(options);
        view->DataChanged();
    }
}

// ---- Import into the data type --------------------------------------------------------------------

void TMES_Editor::ImportIntoDataType()
{
    // The running edit is settled before the view and its data types are read, and an import does
    // not start when the user stays in the edit.
    if (!FEditGrid || !CanLeaveEdit(true, true)) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    TYClass_MeasurementDataType* page = ActiveDataType();
    if (!view || !dt || !page || !LoadedDataType(page->Descriptor())) return;
    // Carries data both ways: the import reads its target from the list and reports through
    // "EXECUTE" in the same list, which is checked at the end.
    QuarvoPtr<TYClass_StringList> params = TY_Quarvo::CreateRoot<TYClass_StringList>();
    params->SetValue(QStringLiteral("DATATYPE"), dt->Descriptor());
    params->SetValue(QStringLiteral("Name"), dt->DisplayNameIPLocalized());
    if (dt->INFO_IsSubDatType()) {
        // Records of a sub data type hang on a master record. Without a focused master there is
        // nothing to attach them to and the import does not start.
        const QString master = view->GetMasterKey();
        if (master.isEmpty()) return;
        params->SetValue(QStringLiteral("PARSMPID"), master);
    }
    // A method set from outside takes precedence over the program's handler. With neither present
    // "EXECUTE" stays unset and the page is not reloaded.
    if (ImportMethod) {
        ImportMethod(*this, *params);
    } else if (TQuarvoMethodHandler* handler = QuarvoMethodHandler()) {
        handler->ShowQuarvoMethod(CWT_ImportMeasurementData, -1, mapToGlobal(rect().center()), ewpt_Center,
                                  FCurrentKnoten.Get(), {}, params.get());
    }
    // Only an import that wrote data reloads; the page shows what is stored.
    if (params->GetValue(QStringLiteral("EXECUTE")) == QLatin1String("1")) ReloadPage(false);
}

// ---- Several records -----------------------------------------------------------------------------

void TMES_Editor::AddSeveralRecords()
{
    TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!FEditGrid || !node || node->NodeKind() != yomk_MesPoint || !FDatabase) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!view || !dt || !view->QuarvoTable() || !CanLeaveEdit(true, true)) return;
    // The dialog fills a separate table, so cancelling leaves the view's table as it was.
    QuarvoPtr<TYClass_Table> table = EmptyTableLike(*view->QuarvoTable());
    if (!ShowAddRecordsDialog(dt, node->YOMDATA_MesPointINVID(), table.get(), 7769)) return;
    const bool sub = dt->INFO_IsSubDatType();
    QString masterKey;
    if (sub) {
        // The parts of a detail level belong to the focused master record.
        masterKey = view->GetMasterKey();
        // Without the parent column or a focused master the command ends here, before anything is
        // stored.
        const int parent = table->FindFieldIndex(QStringLiteral("PARSMPID"));
        if (parent < 0 || masterKey.isEmpty()) return;
        for (int i = 0; i < table->GetRecordCount(); ++i)
            table->GetRecord(i)->SetValue(parent, masterKey);
    }
    // Formulas are calculated before the insert, so the stored records already contain the
    // results.
    for (int i = 0; i < table->GetRecordCount(); ++i)
        RecalcRecord(*dt, *table->GetRecord(i), false, -1, false);
    // Stored before the view receives the records: if the insert throws, the grid shows none that
    // the database lacks.
    FDBData_Measurements->InsertMesTableData(*FDatabase, *dt, *table, 7769, MESSaveOption(msop_NewSMPID));
    const int count = table->GetRecordCount();
    FEditGrid->BeginUpdate();
    for (int i = 0; i < count; ++i) {
        TYClass_Record* added = view->QuarvoTable()->AddRecord(table->GetRecord(i));
        // The records are stored by now; marked as read they do not count as new or changed ones.
        added->SetRecordState(trst_read);
    }
    FEditGrid->EndUpdate();
    view->DataChanged();
    // The master's values may depend on its parts, so it is recalculated once, after the new parts
    // have joined the table.
    if (sub && !masterKey.isEmpty()) RecalcMaster(*dt, masterKey.toLongLong(), false);
    FObjectDetailsINVIDs << node->YOMDATA_MesPointINVID();
    FObjectDetailsINVIDs.removeDuplicates();
    SetControlStatus();
    ShowMessageDlg(GetResStringFmt(8818, {count}), GetResString(7769), mtInformation);
}

// ---- Combine -------------------------------------------------------------------------------------

void TMES_Editor::CompactRecords()
{
    // The command needs a measuring point and a settled edit. Its table is the one loaded for the
    // focused data type.
    TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!FEditGrid || !node || node->NodeKind() != yomk_MesPoint || !FDatabase || !CanLeaveEdit(true, true))
        return;
    TYClass_MeasurementDataType* dt = FocusedDataType();
    TYClass_DBData_DataType* loaded = dt ? LoadedDataType(dt->Descriptor()) : nullptr;
    TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!table) return;
    QStringList groups;
    if (!ShowCompactDialog(groups, table) || groups.isEmpty()) return;
    // The page is taken down before its records are merged. From here on both the normal end and
    // the failure path must go through ReloadPage, or the editor would be left without it.
    ReleasePage(FEditorPages->currentIndex());
    TMesWriteBatches batches(*FDatabase);
    int combinedRecords = 0;
    bool conflicts = false;
    try {
        const TQuarvoActionScope progress(true, 7404, int(groups.size()), ydaOpt_AllowCancel);
        for (int g = 0; g < groups.size(); ++g) {
            QuarvoActionTxtInc(StepText(7404, g + 1, int(groups.size())));
            // Cancelling ends the loop, not the command: the groups finished so far are still
            // committed below and reported.
            if (QuarvoActionCancelled()) break;
            TQuarvoObjectCollectionBase<TYClass_Record> rows(false);
            table->GetMultipleMesRecords(groups.at(g), rows);
            // A group may hold fewer records than expected; with less than two there is nothing to
            // combine.
            if (rows.Count() < 2) continue;
            TYClass_Record* first = rows.At(0);
            QList<TYClass_Record*> absorbed;
            for (int r = 1; r < rows.Count(); ++r) {
                TYClass_Record* other = rows.At(r);
                // Each record is tested against the first one as already enlarged by those before
                // it. If A has absorbed B, then C must fit A and B together; a record that does
                // not fit stays stored and is only reported.
                if (first->CanCombineRecord(other, MESPARAM_DATATYPE_ParameterStart)) {
                    first->CombineRecord(other, MESPARAM_DATATYPE_ParameterStart);
                    absorbed << other;
                } else {
                    conflicts = true;
                }
            }
            if (absorbed.isEmpty()) continue;
            // The update of the first record and the deletions of the absorbed ones form one step,
            // so no commit can fall between them and leave values stored twice or lost.
            batches.Begin();
            FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *first, tecmd_update, 0);
            for (TYClass_Record* other : absorbed) {
                // Read before the deletion, so that the object is noted as touched.
                FObjectDetailsINVIDs << other->GetValue(mrf_INVID);
                DeleteStoredRecord(*dt, *other);
            }
            // Counts the records that took part, the surviving one included: a group of three
            // merged into one adds 3 here and 1 to the batch count.
            combinedRecords += int(absorbed.size()) + 1;
            batches.Done();
        }
        batches.Commit();
    } catch (...) {
        FObjectDetailsINVIDs.removeDuplicates();
        // The records in memory may already be merged although their batch was not committed; the
        // reload shows what is really stored.
        ReloadPage(false);
        throw;
    }
    FObjectDetailsINVIDs.removeDuplicates();
    FObjectDetailsINVIDs.sort();
    ReloadPage(false);
    QString text;
    // The two parts are independent. Conflicts alone still give a message, and a run with neither
    // result ends silently.
    if (batches.Committed() > 0)
        text = GetResStringFmt(8820, {combinedRecords, batches.Committed()}) + QStringLiteral("\r\n\r\n");
    if (conflicts) text += GetResString(8821);
    if (!text.isEmpty()) ShowMessageDlg(text.trimmed(), GetResString(7404), mtInformation);
}

// ---- Work status ---------------------------------------------------------------------------------

void TMES_Editor::SetWorkStatus()
{
    if (!FEditGrid || !FDatabase) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!view || !dt || !CanLeaveEdit(true, true)) return;
    QString code;
    int scope = -1;
    if (!ShowExtMesDataAllRecords(code, scope)) return;
    // A code that is not a number becomes 0.
    const int condition = code.toInt();
    // The focus is noted now, because telling the view later that its data changed may move it.
    const int focusedField = view->FocusedFieldIndex();
    const int focusedIndex = view->FocusedQuarvoRecordIndex();
    auto fields = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // The scope combines two choices. 0 is all fields of the filtered records, 1 all fields of the
    // focused record, 2 the focused field of the filtered records, and any other value the focused
    // field of the focused record.
    if (scope == 0 || scope == 1) {
        for (int field : view->FieldList())
            fields->AddID(quint32(field));
    } else {
        if (focusedField < 0) return;
        fields->AddID(quint32(focusedField));
    }
    QList<TYClass_Record*> records;
    if (scope == 0 || scope == 2)
        view->GetFilteredRecords(records);
    else if (TYClass_Record* focused = view->FocusedQuarvoRecord())
        records << focused;
    TMesWriteBatches batches(*FDatabase);
    QList<TYClass_Record*> written;
    FEditGrid->BeginUpdate();
    try {
        // The progress window appears only for more than one record; the cancel check below is
        // tied to the same condition.
        const TQuarvoActionScope progress(records.size() > 1, 6059, int(records.size()), ydaOpt_AllowCancel);
        for (int i = 0; i < records.size(); ++i) {
            if (records.size() > 1) {
                QuarvoActionTxtInc(StepText(6059, i + 1, int(records.size())));
                if (QuarvoActionCancelled()) break;
            }
            TYClass_Record* record = records.at(i);
            // A record for which this returns false is not written, not counted and gets no update
            // of its sample.
            if (!record->MES_SetValueCondition(fields.get(), MESPARAM_DATATYPE_ParameterStart, condition))
                continue;
            batches.Begin();
            FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *record, tecmd_update,
                                                  MESSaveOption(msop_WithOutMESREGUpdate));
            batches.Done();
            // Collected because the samples are updated only after the last commit, when the loop
            // is over. After a cancel the list holds just the records already written.
            written << record;
        }
        batches.Commit();
        // The samples' conditions are saved with their objects, which may
        // change structures: never inside the records' units of work.
        if (dt->Option_LabCondition())
            for (TYClass_Record* record : written)
                UpdateSampleCondition(*record);
    } catch (...) {
        // Each BeginUpdate needs its EndUpdate, on the failure path as well, or the grid would
        // stay locked.
        FEditGrid->EndUpdate();
        throw;
    }
    FEditGrid->EndUpdate();
    view->DataChanged();
    // The repaint keeps the focused cell.
    if (focusedIndex >= 0) view->SetFocusedQuarvoRecordIndex(focusedIndex);
    if (focusedField >= 0) view->SetFocusedFieldIndex(focusedField);
    // The extension frame shows details of the focused value, whose condition may just have
    // changed.
    if (TMES_EditorPage* page = ActivePage(); page && page->ExtMesValFrame)
        ShowValueExtension(view, view->FocusedQuarvoRecord(), focusedField);
}

// ---- Calculation ---------------------------------------------------------------------------------

void TMES_Editor::CalculateRecords()
{
    if (!FEditGrid || !FDatabase) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!view || !dt || !view->QuarvoTable() || !CanLeaveEdit(true, true)) return;
    // The remembered original no longer fits once formulas have changed the record; a new one is
    // taken at the end from the focused record.
    FOriginalRecord.reset();
    auto chosen = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    auto remaining = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    int mode = 0;
    // The answer 0 ends the command, 1 takes the filtered records and any other value the selected
    // ones.
    const int which = ShowCalcFormulasDialog(dt, chosen.get(), remaining.get(), mode);
    if (which == 0) return;
    QList<TYClass_Record*> records;
    if (which == 1)
        view->GetFilteredRecords(records);
    else
        view->GetSelectedRecords(records);
    if (records.isEmpty()) {
        ShowMessageDlgRes(8829, 6295, mtInformation);
        return;
    }
    // The question says what will be done; the message afterwards what was.
    const QString question = GetResStringFmt(22981, {qint32(records.size())}) + QStringLiteral("\r\n\r\n") +
                             GetResString(8831) + QLatin1Char(' ') + GetResString(2102) +
                             QStringLiteral("\r\n\r\n") + GetResString(5172);
    // No is the default button, so pressing Enter by habit does not start a run over many records.
    if (AskMessageDlg(question, GetResString(6295), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    TYClass_Record* focused = view->FocusedQuarvoRecord();
    bool focusedChanged = false;
    const QString user = ChangeProtocolUser();
    QuarvoPtr<TYClass_MacroParser> parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    PrepareMacroParser(*parser, *dt);
    // Holds each record as it was before its formulas ran, both to restore it when validation
    // fails and to compare against for the change protocol.
    QuarvoPtr<TYClass_Table> copies = EmptyTableLike(*view->QuarvoTable());
    TMesWriteBatches batches(*FDatabase);
    // Every record of the run goes to the same tables: their columns and
    // statements are prepared once, not for each record written.
    TMesRecordWriterReuse writers(*FDBData_Measurements);
    QString failure;
    FEditGrid->BeginUpdate();
    try {
        const TQuarvoActionScope progress(true, 6295, int(records.size()), ydaOpt_AllowCancel);
        for (int i = 0; i < records.size(); ++i) {
            QuarvoActionTxtInc(StepText(6295, i + 1, int(records.size())));
            if (QuarvoActionCancelled()) break;
            TYClass_Record* record = records.at(i);
            QString token;
            // Taken anew for each record and given back on every way out of the step: the normal
            // end, the failed validation and an exception.
            SetProcessingToken(true, token);
            try {
                if (mode == 2) {
                    batches.Begin();
                    // In this mode only the details are recalculated, and the step counts for the
                    // number that RecalcDetails returns, not for one record.
                    batches.Done(RecalcDetails(*dt, *record));
                } else if (!FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, dt, *record)) {
                    // Must come before the first formula; afterwards the old values would be gone.
                    TYClass_Record* copy = copies->AddRecord(record);
                    // The list is shared by all records of the run. Clearing it here keeps the
                    // actions of the previous record from being executed again for this one.
                    FDBData_Measurements->FormulaActions.clear();
                    TMESSaveOptions save = MESSaveOption(msop_WithOutMESREGUpdate);
                    // The chosen formulas run first and the remaining ones after them on the same
                    // record, so the latter see the new results. Both passes receive the same save
                    // options, which the write below then uses.
                    parser->CalculateRecordFormulas(chosen.get(), *record, save, -1);
                    parser->AddActions(FDBData_Measurements->FormulaActions);
                    parser->CalculateRecordFormulas(remaining.get(), *record, save, -1);
                    parser->AddActions(FDBData_Measurements->FormulaActions);
                    // Only records marked for update go on. The others are neither written nor
                    // counted in the final message.
                    if (record->RecordState() == trst_update) {
                        TTY_ValidInfo info;
                        FDBData_Measurements->ValidateRecordContent(*FDatabase, *dt, *record, info);
                        if (!info.IsValid) {
                            // The record goes back to its values; what was
                            // written before it stays.
                            record->AssignValues(copy);
                            record->SetRecordState(copy->RecordState());
                            failure = info.ErrorMessage;
                            SetProcessingToken(false, token);
                            // Leaves the loop over the records, so the rest are not calculated.
                            // The commit after the loop still stores those finished before this
                            // one.
                            break;
                        }
                        RecalcDetails(*dt, *record);
                        // Runs after the formulas and the details, so that the protocol compares
                        // the final values with the copy.
                        if (dt->Option_RecordChangeProtocol()) record->MES_ChangeProtocol(copy, user);
                        batches.Begin();
                        FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *record, tecmd_update, save);
                        batches.Done();
                        // The focused record keeps its state, since it is handed to the view as
                        // modified after the loop. The others are finished and count as read.
                        if (record == focused)
                            focusedChanged = true;
                        else
                            record->SetRecordState(trst_read);
                        // The values have changed, so whether the record is read-only has to be
                        // worked out anew when next asked.
                        record->RecordReadOnlyType = rroyt_NotCalculated;
                        // The actions may open objects and change structures:
                        // the records before them are committed first.
                        if (!FDBData_Measurements->FormulaActions.isEmpty()) {
                            batches.Commit();
                            // The prepared columns and statements may no longer fit once an action
                            // has changed a structure, so they are given up before the actions
                            // run.
                            writers.Forget();
                            ExecuteFormulaActions(*record);
                        }
                    }
                }
            } catch (...) {
                SetProcessingToken(false, token);
                throw;
            }
            SetProcessingToken(false, token);
        }
        // Commits the last, incomplete batch, also after a cancel or a failed validation.
        batches.Commit();
    } catch (...) {
        FEditGrid->EndUpdate();
        view->DataChanged();
        throw;
    }
    FEditGrid->EndUpdate();
    view->DataChanged();
    if (focusedChanged && focused) view->NoteRecordModified(focused);
    // All records of a detail view share the focused master, so it is recalculated once after the
    // run instead of after each record.
    if (dt->INFO_IsSubDatType()) {
        const QString key = view->GetMasterKey();
        if (!key.isEmpty()) RecalcMaster(*dt, key.toLongLong(), false);
    }
    if (!failure.isEmpty())
        ShowMessageDlg(failure + QStringLiteral("\r\n\r\n") + GetResString(8853), GetResString(6295),
                       mtError);
    // Also shown after a validation error, because the records before the faulty one have been
    // stored.
    ShowMessageDlg(GetResStringFmt(8832, {batches.Committed()}), GetResString(6295), mtInformation);
    // The focused record is asked for again, since the repaint may have changed it, and its
    // present values become the original for the next edit.
    if (TYClass_Record* now = view->FocusedQuarvoRecord()) {
        FOriginalRecord = TY_Quarvo::CreateRoot<TYClass_Record>();
        FOriginalRecord->AssignValues(now);
    }
}

// ---- Assignment to another measuring point ----------------------------------------------------

void TMES_Editor::AssignToMeasuringPoint()
{
    TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!FEditGrid || !node || node->NodeKind() != yomk_MesPoint || !FDatabase) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!view || !dt || !CanLeaveEdit(true, true)) return;
    // Details cannot be assigned on their own; they move along with their master record in
    // TransferRecord.
    if (view->MasterView()) {
        ShowMessageDlgRes(8809, 6520, mtInformation);
        return;
    }
    const QString own = node->YOMDATA_MesPointINVID();
    // The node's own query is preferred, with that of the query node above it as a substitute. Its
    // result supplies the possible targets.
    TYClass_YQQuery* query = node->GetObjectQuery();
    if (!query) {
        if (TYOM_Elementar* queryNode = node->GetMesQueryKnoten()) query = queryNode->GetObjectQuery();
    }
    const TYClass_YQResultObjects* objects =
        query && query->QueryResult() ? query->QueryResult()->Objects() : nullptr;
    // The result normally contains the current point itself, so a single object leaves no target
    // to choose.
    if (!objects || objects->ObjectCount() <= 1) {
        ShowMessageDlgRes(8810, 6520, mtInformation);
        return;
    }
    QList<TYClass_Record*> selected;
    view->GetSelectedRecords(selected);
    if (selected.isEmpty()) {
        ShowMessageDlgRes(8811, 6520, mtInformation);
        return;
    }
    const TYClass_MeasurementDescription* system = MeasurementDescriptionOf(*FDatabase);
    QStringList names;
    QStringList ids;
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        const QString id = objects->ObjectIdentAt(i);
        if (id == own || id.size() < 13) continue;
        // Points whose investigation type lacks the data type are left out. Without a measurement
        // description this cannot be checked and all points are offered.
        if (system && system->InvTypes() &&
            !system->InvTypes()->InvTypeHasDataType(objects->INVTYPEAt(i), dt->Descriptor()))
            continue;
        // Both lists grow together, so the index chosen in the dialog among the names also
        // addresses the identifier.
        ids << id;
        names << objects->VisNameAt(i);
    }
    int option = 0;
    const int chosen = ShowMesPointLinkDialog(names, option);
    // A negative index means that nothing was chosen. The upper check also covers an empty list.
    if (chosen < 0 || chosen >= ids.size()) return;
    const bool copy = option == 1;
    const quint32 stepCaption = copy ? 8816 : 8814;
    // Declared outside the block so that it outlives the batches; the block also ends the progress
    // window before the result message opens.
    int passed = 0;
    {
        const TQuarvoActionScope progress(true, 8812, int(selected.size()) + 1, ydaOpt_AllowCancel);
        TMesWriteBatches batches(*FDatabase);
        try {
            for (int i = 0; i < selected.size(); ++i) {
                QuarvoActionTxtInc(StepText(stepCaption, i + 1, int(selected.size())));
                if (QuarvoActionCancelled()) break;
                // A record and its details are transferred as one step and therefore always fall
                // into the same batch.
                batches.Begin();
                const bool done = TransferRecord(*selected.at(i), copy, 8812, ids.at(chosen));
                // A refused record counts 0, so the message names only what was transferred. With
                // 10 selected and 2 refused it says 8.
                batches.Done(done ? 1 : 0);
            }
            batches.Commit();
        } catch (...) {
            // A move writes the target into the loaded records before they are stored, so after a
            // failure the page has to be read again.
            if (!copy) ReloadPage(false);
            throw;
        }
        passed = batches.Committed();
    }
    // Both points are noted as touched, the one the records came from and the one they went to.
    FObjectDetailsINVIDs << own << ids.at(chosen);
    FObjectDetailsINVIDs.removeDuplicates();
    FObjectDetailsINVIDs.sort();
    if (copy) {
        ShowMessageDlg(GetResStringFmt(8817, {passed, names.at(chosen)}), GetResString(8812), mtInformation);
    } else {
        ReloadPage(false);
        ShowMessageDlg(GetResStringFmt(8815, {passed, names.at(chosen)}), GetResString(8812), mtInformation);
    }
}

// Moves or copies one record with its details to the target point. True means it was written; the
// caller counts these answers and supplies the unit of work.
bool TMES_Editor::TransferRecord(TYClass_Record& Record, bool Copy, quint32 Caption, const QString& TargetID)
{
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!dt || !FDatabase) return false;
    TComplexDataTypeRecordReferences references;
    if (dt->INFO_HasSubDataTypes())
        FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*dt, Record, references);
    // One read-only record among the details is enough to refuse the whole transfer, so a master
    // is never separated from part of its details. The check comes before the first change.
    if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, dt, Record) ||
        FDBData_Measurements->DetailRecordHasReadOnlyCondition(*FDatabase, references)) {
        ShowMessageDlgRes(2550, Caption, mtInformation);
        return false;
    }
    // A copy with details goes through one call that inserts the whole tree. A copy without them
    // falls through to the twin at the end.
    if (Copy && references.TotalRecordCount > 0) {
        FDBData_Measurements->COMPLEX_InsertComplexDataTypeRecords(
            *FDatabase, *dt, Record, references, TargetID, MESInsertDetailRecordOption(midro_ClearGuid), 0);
        return true;
    }
    if (!Copy) {
        // The groups are moved from the last to the first, and the record itself follows only
        // after its details.
        for (int g = references.Count() - 1; g >= 0; --g) {
            TComplexDataTypeRecords* item = references.Item(g);
            for (TYClass_Record* detail : item->RecordReferences) {
                // Each detail carries its own identifier and type, so both are set for every one;
                // the type is derived from the identifier and must come second.
                detail->SetValue(mrf_INVID, TargetID);
                detail->MES_SetINVTYPEFromID();
                FDBData_Measurements->MesRecordAction(*FDatabase, *item->DataTypeReference, *detail,
                                                      tecmd_update, 0);
            }
        }
        Record.SetValue(mrf_INVID, TargetID);
        Record.MES_SetINVTYPEFromID();
        FDBData_Measurements->MesRecordAction(*FDatabase, *dt, Record, tecmd_update, 0);
        return true;
    }
    const TQuarvoCxTableView* view = FEditGrid ? FEditGrid->FocusedQuarvoTableView() : nullptr;
    if (!view || !view->QuarvoTable()) return false;
    QuarvoPtr<TYClass_Table> copy = EmptyTableLike(*view->QuarvoTable());
    // The target is set on a twin in a temporary table, so the record shown in the grid keeps its
    // own point.
    TYClass_Record* twin = copy->AddRecord(&Record);
    twin->SetValue(mrf_INVID, TargetID);
    twin->MES_SetINVTYPEFromID();
    // Emptied so that the copy does not carry the identity of its source; for the same reason the
    // insert asks for a new sample number.
    twin->SetValue(mrf_QUARVOGUID, QString());
    FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *twin, tecmd_insert, MESSaveOption(msop_NewSMPID));
    return true;
}

// ---- Layer descriptions ----------------------------------------------------------------------------

void TMES_Editor::GenerateLayerDescription()
{
    if (!FEditGrid || !FDatabase || !CanLeaveEdit(true, true)) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    // Without a view there is no record either, so the check below also protects the use of the
    // view.
    TYClass_Record* record = view ? view->FocusedQuarvoRecord() : nullptr;
    if (!dt || !record || !view->QuarvoTable()) return;
    const TYClass_TableStructure* structure = view->QuarvoTable()->GetTableStructure();
    QString name;
    // The structure names the field that takes the description. A negative index means this data
    // type has none, and the command ends silently.
    const int field = structure ? structure->GenerateDescriptionGetInfo(name) : -1;
    if (field < 0) return;
    // The question appears only when there is text to lose; blanks alone do not count. Here Yes is
    // the default button.
    if (!record->GetValue(field).trimmed().isEmpty() &&
        AskMessageDlg(GetResString(3503), GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                      mtConfirmation) != mrYes)
        return;
    // The description rules are the borehole type's: a database without it
    // would generate an empty text over the user's one.
    const QString type = QStringLiteral("Y1BORLOG");
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*FDatabase);
    if (!definitions || !definitions->FindObjectType(type)) {
        ShowMessageDlg(GetResStringFmt(41518, {type}), GetResString(7884), mtError);
        return;
    }
    // A temporary object of the borehole type, created only to run its description rules. It is
    // not stored.
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FDatabase);
    object->RUNTIME_Initialisation(*definitions, type);
    // The dictionaries are loaded before the text is generated, and only where the dictionary
    // services are present.
    if (QuarvoDatabaseServices<IQuarvoDictionaryServices>())
        FDatabase->DICTIONARY_LoadObjectTypeDictionaries(type, 0);
    // Begun before the write, so that a cancel puts the old text back.
    view->BeginRecordEdit(record);
    object->TRANSLATE_GenerateDescription(*structure, *record, field, -1);
    // Generating and deleting end in the same follow-up, so both behave alike for the grid and the
    // formulas.
    LayerDescriptionChanged(*view, *dt, *record, field);
}

void TMES_Editor::DeleteLayerDescription()
{
    if (!FEditGrid) return;
    TQuarvoCxTableView* view = FEditGrid->FocusedQuarvoTableView();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    TYClass_Record* record = view ? view->FocusedQuarvoRecord() : nullptr;
    if (!dt || !record || !view->QuarvoTable()) return;
    // Deleting looks for this fixed column and does nothing where the table lacks it.
    const int field = view->QuarvoTable()->FindFieldIndex(QStringLiteral("DADORIVU"));
    if (field < 0) return;
    // The edit begins before the text is cleared, so a cancel brings it back; that is why no
    // question is asked here.
    view->BeginRecordEdit(record);
    record->SetValue(field, QString());
    record->SetRecordState(trst_update);
    LayerDescriptionChanged(*view, *dt, *record, field);
}

void TMES_Editor::LayerDescriptionChanged(TQuarvoCxTableView& View, TYClass_MeasurementDataType& DataType,
                                          TYClass_Record& Record, int Field)
{
    // Runs after the text has changed and names the changed field, so that formulas depending on
    // it can follow. Nothing is stored here.
    RecalcRecord(DataType, Record, false, Field, false);
    // The grid posts the record with the user's next save or row change, as
    // a typed description.
    View.NoteRecordModified(&Record);
    // A repaint only: telling the view its data changed would forget the
    // record being edited.
    View.TableView()->viewport()->update();
}
