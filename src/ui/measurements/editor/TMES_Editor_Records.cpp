// The record events of the measurement editor's grid: new and duplicated
// records with their defaults, the post through the measurement records'
// writer (change protocol, move to another measuring point, sample
// condition, formula actions), cancel, delete with the records of the sub
// data types, cell permissions, checks and colours, the search of a column,
// the recalculations, and the macro parser's callbacks.
#include "core/TY_ValueLists.h"
#include "ui/measurements/editor/TMES_Editor.h"
#include "ui/measurements/editor/TMES_PreviewPages.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/measurements/editor/FRM_MesValueExtension.h"

#include <QCheckBox>
#include <QDateTime>
#include <QTabBar>

#include <cmath>

namespace {

// A calculation run holds the processing token and starts from empty lists.
class TMesCalcScope {
public:
    // The reference is used only in this constructor. The token is taken before the lists are
    // emptied, and the lists are left filled at the end of the scope, so a caller can still read
    // the results and the changed data types after it.
    explicit TMesCalcScope(TYClass_DBData_Measurements& Measurements)
    {
        SetProcessingToken(true, FToken);
        Measurements.CalculatedDataTypes.clear();
        if (TYClass_CalcFormulas* results = Measurements.CalcFormulasResults()) results->FreeAll();
    }
    // Gives back only the token, also when a calculation throws. The result lists stay as they are
    // until the next scope empties them.
    ~TMesCalcScope() { SetProcessingToken(false, FToken); }
    // A copy would hold the same token and release it a second time.
    TMesCalcScope(const TMesCalcScope&) = delete;
    TMesCalcScope& operator=(const TMesCalcScope&) = delete;

private:
    QString FToken;
};

// An id made of blanks counts as empty. The state alone is not enough, since a row may carry
// another state and still have no id from the database.
bool RecordNeverStored(const TYClass_Record& Record)
{
    return Record.RecordState() == trst_new || Record.GetValue(mrf_SMPID).trimmed().isEmpty();
}

void RemoveFromTable(TYClass_Table* Table, TYClass_Record* Record)
{
    // The index is looked up at the moment of removal, because each earlier removal shifts the
    // rows behind it. A record that is not in the table is left alone. Callers read what they need
    // from the record before they come here.
    if (!Table || !Record) return;
    const int index = Table->GetRecordTableRecordIndex(Record);
    if (index >= 0) Table->DeleteRecord(index);
}

double NowDayNumber()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    // Milliseconds are passed as 0, which cuts the stamp to whole seconds.
    const QDateTime now = QuarvoNow();
    double date = 0;
    double time = 0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
    return ComposeDateTime(date, time);
}

// A colour of the records' word (0x00BBGGRR).
QColor FromTColor(quint32 Value)
{
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The top byte is
    // ignored and the colour is opaque.
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

}  // namespace

// ---- New records -------------------------------------------------------------------------------

void TMES_Editor::GGrid_OnBeforeInsertRecord(TQuarvoCxTableView* View, TYClass_Record* Record, bool& Allow)
{
    Q_UNUSED(View);
    Q_UNUSED(Record);
    // In these modes the insert is refused without a message; the refusal for a selection node
    // below tells the user why.
    if (FLaborSolution || FLaborSampleConfig || MesEditMode == tmemNoYOMSmpid) {
        Allow = false;
        return;
    }
    if (const TYOM_Elementar* node = FCurrentKnoten.Get(); node && node->NodeKind() == yomk_MesSelection) {
        ShowMessageDlgRes(7316, 4737, mtInformation);
        Allow = false;
        return;
    }
    // The copy belongs to the row focused before. Left in place, the change protocol of the new
    // row could be written against a foreign record.
    FOriginalRecord.reset();
    Allow = true;
}

void TMES_Editor::GGrid_OnAfterInsertRecord(TQuarvoCxTableView* View, TYClass_Table* Table,
                                            TYClass_Record* Record, bool DuplicatedRecord)
{
    Q_UNUSED(Table);
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record) return;
    TYOM_Elementar* node = FCurrentKnoten.Get();
    // Three sources for the measuring point, in this order: a value the row already has, the
    // master record for a sub data type, the current node when the column is hidden. With the
    // column visible the field stays empty for the user to fill, and a post with it still empty is
    // refused.
    if (!Record->GetValue(mrf_INVID).isEmpty()) {
        // A row that arrives with its measuring point filled may have been copied, so it must not
        // keep the GUID of its source.
        Record->SetValue(mrf_QUARVOGUID, QString());
    } else if (dt->INFO_IsSubDatType()) {
        Record->SetValue(mrf_INVID, FDBData_Measurements->COMPLEX_GetMasterRecordINVID(*dt, *Record));
    } else if (!ShowInvidColumn() && node) {
        Record->SetValue(mrf_INVID, node->INV_ID());
    }
    // A duplicate keeps its copied values and gets no defaults. Only the single record is
    // calculated here; the complex calculation follows in the duplicate event once the detail
    // records exist.
    if (DuplicatedRecord) {
        RecalcRecord(*dt, *Record, true, -1, false);
    } else if (TYClass_MesEdit_DatTypOptions* options = OptionsOfView(View)) {
        const qint16 defaults = options->RecordDefault();
        // The row above is needed for fast input and for the default kinds 2 and 3, so it is not
        // looked up otherwise and stays null.
        TYClass_Record* previous = options->FastInput() || defaults == 2 || defaults == 3
                                       ? View->GetPreviousQuarvoRecord(Record)
                                       : nullptr;
        if (defaults != 0) {
            // AssignValues overwrites the identity of the new row, so the three values are saved
            // first and written back after the copy.
            const QString invid = Record->GetValue(mrf_INVID);
            const QString guid = Record->GetValue(mrf_QUARVOGUID);
            const QString parent = Record->GetValue(mrf_PARSMPID);
            // Kind 1 takes the stored default record, other kinds the previous row. For the first
            // row in the view there may be no previous one; then nothing is copied and the row
            // keeps its values.
            TYClass_Record* source = defaults == 1 ? options->DataDefaults() : previous;
            if (source) {
                Record->AssignValues(source);
                if (defaults != 1) dt->EDIT_SetRecordDefaults(Record);
            }
            // The copied id belongs to the source row. Emptied, it makes RecordNeverStored treat
            // this row as new, so a delete does not reach the database row of the source.
            Record->SetValue(mrf_SMPID, QString());
            Record->SetValue(mrf_INVID, invid);
            Record->SetValue(mrf_QUARVOGUID, guid);
            Record->SetValue(mrf_PARSMPID, parent);
            // Kind 3 also follows the previous row's measuring point, but only while the user can
            // see that column. This has to come after the saved value is written back, or it would
            // be lost.
            if (defaults == 3 && ShowInvidColumn() && previous)
                Record->SetValue(mrf_INVID, previous->GetValue(mrf_INVID));
        }
        // Runs after the defaults, so the continued time replaces a stamp copied from the previous
        // row.
        if (options->FastInput() && previous) {
            const double stamp = previous->GetValueTimeStamp(mrf_SMPDATE, mrf_SMPTIME);
            // NaN and 0 both mean that the previous row has no usable stamp; the new row then
            // keeps the time it has.
            if (!std::isnan(stamp) && stamp != 0)
                dt->EDIT_SetRecordTimeStamp(*Record, options->AddTimeSpan(stamp));
        }
        // Comes last and therefore wins over a copied or continued time: such data types get the
        // current moment.
        if (dt->Option_WithoutDateTime()) Record->SetValueTimeStamp(mrf_SMPDATE, NowDayNumber());
    }
    // The type is derived from the measuring point, so this must wait until the last of the
    // assignments above.
    Record->MES_SetINVTYPEFromID();
    const QString key = Record->MES_GetMasterRecordKey();
    // A new detail row can change values calculated in its master. A key that is no number
    // converts to 0, which RecalcMaster ignores.
    if (!key.isEmpty()) RecalcMaster(*dt, key.toLongLong(), true);
}

void TMES_Editor::GGrid_OnAfterDuplicateRecord(TQuarvoCxTableView* View, TYClass_Record* DuplicateRecord,
                                               TYClass_Record* SourceRecord, bool DuplicateDetailRecords)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !DuplicateRecord || !SourceRecord || !FDatabase) return;
    // Both conditions are needed: the data type must have sub data types, and the details must
    // have been asked for.
    if (!dt->INFO_HasSubDataTypes() || !DuplicateDetailRecords) return;
    TComplexDataTypeRecordReferences references;
    // The details are collected from the source, while everything after this works on the
    // duplicate: they are inserted under its measuring point and its id, without a second root
    // record and with their GUIDs cleared.
    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*dt, *SourceRecord, references);
    if (references.TotalRecordCount == 0) return;
    FDBData_Measurements->COMPLEX_InsertComplexDataTypeRecords(
        *FDatabase, *dt, *DuplicateRecord, references, DuplicateRecord->GetValue(mrf_INVID),
        MESInsertDetailRecordOption(midro_ClearGuid) | MESInsertDetailRecordOption(midro_WithoutRootRecord) |
            MESInsertDetailRecordOption(midro_AddToMesdataDataType) |
            MESInsertDetailRecordOption(midro_ShowProgress),
        DuplicateRecord->GetValue(mrf_SMPID).toLongLong());
    // Calculated again as a complex record, because formulas that read detail records had none to
    // read when the row was inserted.
    RecalcRecord(*dt, *DuplicateRecord, false, -1, true);
    // If the row stands as changed after the calculation, it is written once more so that the
    // database holds the calculated values too. A row in another state needs no second write here.
    if (DuplicateRecord->RecordState() == trst_update) {
        View->NoteRecordModified(DuplicateRecord);
        FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *DuplicateRecord, tecmd_update,
                                              MESSaveOption(msop_WithOutMESREGUpdate));
    }
    if (FEditGrid) FEditGrid->DataChanged();
}

void TMES_Editor::GGrid_OnAddBarCodeRecord(TQuarvoCxTableView* View, TYClass_Table* Table,
                                           TYClass_Record* Record, const QString& ABarCode,
                                           int& SelectFieldIndex, bool& RecordComplete)
{
    Q_UNUSED(Table);
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record || !FDatabase) return;
    QString token;
    // The token covers the whole scan, since the call fills the record and may complete it. It is
    // released on both ways out, and an exception goes on to the caller.
    SetProcessingToken(true, token);
    try {
        FDBData_Measurements->COMPLEX_NewCodeScanRecord(*FDatabase, *dt, *Record, ABarCode, SelectFieldIndex,
                                                        RecordComplete);
    } catch (...) {
        SetProcessingToken(false, token);
        throw;
    }
    SetProcessingToken(false, token);
}

// ---- Posting -----------------------------------------------------------------------------------

QString TMES_Editor::ChangeProtocolUser() const
{
    // The owner name known to the database connection comes first. Without a connection, or with
    // an empty name, the Windows user is entered.
    QString user =
        FDatabase && FDatabase->YDODatabase() ? FDatabase->YDODatabase()->YDO_GetObjOwner() : QString();
    if (user.isEmpty()) user = GetWindowsUserName();
    return user;
}

void TMES_Editor::GGrid_OnRecordPost(TQuarvoCxTableView* View, TYClass_Table* Table, TYClass_Record* Record,
                                     bool Insert)
{
    Q_UNUSED(Table);
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record || !FDatabase) return;
    // A record the database never took (a refused insert posted again) is
    // inserted, whatever the row's state says.
    const bool insert = Insert || Record->RecordState() == trst_new;
    try {
        if (!insert) {
            // FOriginalRecord holds the row as it was when it got the focus or was last posted. A
            // measuring point that differs from it means a move; without a copy, or with an empty
            // old point, the post is an ordinary update.
            const QString oldINVID = FOriginalRecord ? FOriginalRecord->GetValue(mrf_INVID) : QString();
            const QString newINVID = Record->GetValue(mrf_INVID);
            if (FOriginalRecord && !oldINVID.isEmpty() && oldINVID != newINVID) {
                // The record with its detail records goes to the other measuring point.
                TComplexDataTypeRecordReferences references;
                // For a data type without sub data types the references stay empty, and both the
                // check and the loop below then have nothing to do with details.
                if (dt->INFO_HasSubDataTypes())
                    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*dt, *Record, references);
                // The main record is checked in its old form, since the edited one already names
                // the new measuring point.
                if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, dt, *FOriginalRecord) ||
                    FDBData_Measurements->DetailRecordHasReadOnlyCondition(*FDatabase, references)) {
                    ShowMessageDlgRes(2550, 8814, mtInformation);
                    // Only the move is taken back. The other changes of the row are still posted
                    // below, at the old measuring point.
                    Record->SetValue(mrf_INVID, oldINVID);
                } else {
                    for (int i = 0; i < references.Count(); ++i) {
                        TComplexDataTypeRecords* item = references.Item(i);
                        for (TYClass_Record* detail : item->RecordReferences) {
                            // The details are rewritten one by one before the main record. Moving
                            // from point A to point B, each detail is set to B, its type is
                            // derived anew, and it is stored at once.
                            detail->SetValue(mrf_INVID, newINVID);
                            detail->MES_SetINVTYPEFromID();
                            FDBData_Measurements->MesRecordAction(*FDatabase, *item->DataTypeReference,
                                                                  *detail, tecmd_update, 0);
                        }
                    }
                    // Both points are noted: the old one has lost records and the new one has
                    // gained them.
                    FObjectDetailsINVIDs << oldINVID << newINVID;
                }
            }
        } else {
            // Thrown inside the try block, so the handler below shows it and the row stays open
            // for the user to enter a measuring point.
            if (Record->GetValue(mrf_INVID).isEmpty())
                throw EQuarvoError::CreateStr(QStringLiteral("Internal Error: 4A44/040512"));
            FObjectDetailsINVIDs << Record->GetValue(mrf_INVID);
        }
        // Placed after the move, because a refused move has just put the old measuring point back
        // and the type must match the final one.
        Record->MES_SetINVTYPEFromID();
        // The protocol compares with the copy from before the edit, so it has to be written before
        // that copy is renewed at the end, and before the record is stored so that its entries go
        // along.
        if (dt->Option_RecordChangeProtocol() && FOriginalRecord)
            Record->MES_ChangeProtocol(FOriginalRecord.get(), ChangeProtocolUser());
        FDBData_Measurements->MesRecordAction(*FDatabase, *dt, *Record, insert ? tecmd_insert : tecmd_update,
                                              0);
    } catch (...) {
        // The database's message; the row stays as the user typed it, to be
        // posted again or cancelled.
        FObjectDetailsINVIDs.removeDuplicates();
        // The row is marked as modified again and FOriginalRecord is not renewed, so a second post
        // still compares with the state before the edit.
        View->NoteRecordModified(Record);
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    FObjectDetailsINVIDs.removeDuplicates();
    FObjectDetailsINVIDs.sort();
    // Only a changed record touches the condition of its sample; a newly inserted one does not.
    if (!insert) UpdateSampleCondition(*Record);
    // Uses the actions that the calculations have collected, and runs only after the record itself
    // has been stored.
    ExecuteFormulaActions(*Record);
    if (!FOriginalRecord) FOriginalRecord = TY_Quarvo::CreateRoot<TYClass_Record>();
    // From here on the posted values count as the original, so the next edit of the same row is
    // compared with them. The state is set separately after the values.
    FOriginalRecord->AssignValues(Record);
    FOriginalRecord->SetRecordState(Record->RecordState());
}

void TMES_Editor::UpdateSampleCondition(TYClass_Record& Record)
{
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!dt || !dt->Option_LabCondition() || !FDatabase) return;
    const QString invid = Record.GetValue(mrf_INVID);
    // FQuarvoObject is shared by the editor and may hold another object, so the right one is
    // loaded before its samples are asked.
    if (!EnsureObjectLoaded(invid) || !FQuarvoObject) return;
    TYClass_Record* sample = nullptr;
    int field = -1;
    qint32 condition = 0;
    // A condition that is already 2 ends here, which spares a save of the whole object for each
    // further value posted to the same sample.
    if (!FQuarvoObject->SAMPLES_GetSampleCondition(invid, sample, field, condition) || !sample || field < 0 ||
        condition == 2)
        return;
    sample->SetValueInt(field, 2);
    // Marks the sample row as changed before the object is saved, so the new condition counts as
    // an update of an existing row.
    sample->SetRecordState(trst_update);
    QString token;
    // The save runs under the processing token, which is given back before an exception is passed
    // on.
    SetProcessingToken(true, token);
    try {
        FDBData_Object->OBJECT_SaveData(*FDatabase, *FQuarvoObject,
                                        SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    } catch (...) {
        SetProcessingToken(false, token);
        throw;
    }
    SetProcessingToken(false, token);
}

void TMES_Editor::ExecuteFormulaActions(TYClass_Record& Record)
{
    if (!FDBData_Measurements || !FDatabase) return;
    // The list is copied and emptied first. The actions of this record then cannot run again with
    // the next post, and the loop does not depend on a list that a later calculation may refill.
    const QStringList actions = FDBData_Measurements->FormulaActions;
    FDBData_Measurements->FormulaActions.clear();
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    for (const QString& line : actions) {
        // A line has the form kind, bar, data type. "1|ABC" is carried out with the data type ABC;
        // a line with another kind is skipped. Text after the first bar is taken whole, further
        // bars included.
        if (line.section(QLatin1Char('|'), 0, 0).trimmed() != QLatin1String("1")) continue;
        TYClass_MeasurementDataType* target =
            description
                ? description->DATATYPE_COMPLEX_FindDataType(line.section(QLatin1Char('|'), 1).trimmed())
                : nullptr;
        if (!target) continue;
        // A temporary holder per action: its table carries just the one copied row to the writer
        // and does not mix with the tables the editor shows.
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(*target, true);
        TYClass_Table* table = holder->LoadedDataTypeTable();
        TYClass_Record* copy = table->AppendRecord();
        // Fields mapped by name.
        for (int f = 0; f < table->FieldDefs()->Count(); ++f) {
            // Indexes may differ between the two data types, so the name decides. A field the
            // source does not have keeps what the appended record started with.
            const int from = Record.FindFieldIndex(table->FieldDefs()->Field(f)->Field_Name());
            if (from >= 0) copy->SetValue(f, Record.GetValue(from));
        }
        // Cleared after the copy loop, which would otherwise bring the identity of the source
        // record into the new row.
        copy->SetValue(mrf_QUARVOGUID, QString());
        copy->SetValue(mrf_SMPID, QString());
        FDBData_Measurements->InsertMesTableData(*FDatabase, *target, *table, 2393, 0);
    }
}

// ---- Cancel and delete -------------------------------------------------------------------------

void TMES_Editor::GGrid_OnRecordCancel(TQuarvoCxTableView* View, TYClass_Record* Record)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record) return;
    // Calculations made while the row was being edited may have reached its details and its
    // master, so both directions are calculated again after a cancel.
    RecalcDetails(*dt, *Record);
    const QString key = Record->MES_GetMasterRecordKey();
    if (!key.isEmpty()) RecalcMaster(*dt, key.toLongLong(), true);
}

bool TMES_Editor::DeleteStoredRecord(TYClass_MeasurementDataType& DataType, TYClass_Record& Record)
{
    // A record the database never took has no row to delete.
    if (RecordNeverStored(Record)) return false;
    // FDatabase is used unchecked here; the callers test it first. The result tells whether a
    // database row was concerned, so a measuring point is noted as changed only in that case.
    FDBData_Measurements->MesRecordAction(*FDatabase, DataType, Record, tecmd_delete, 0);
    return true;
}

bool TMES_Editor::GGrid_OnDeleteRecords(TQuarvoCxTableView* View, TYClass_Table* Table)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !FDatabase) return false;
    QList<TYClass_Record*> selected;
    View->GetSelectedRecords(selected);
    // False means that nothing was deleted: no selection, no consent or a locked detail. Once the
    // deleting has started the result is true, even if the user stops it halfway.
    if (selected.isEmpty()) return false;
    // The records about to go must not stay in the frame or the list's marks.
    if (TMES_EditorPage* page = ActivePage(); page && page->ExtMesValFrame)
        page->ExtMesValFrame->SetupFrame(nullptr, nullptr, -1);
    if (FPreviewPages) FPreviewPages->InvalidateMarks();
    TComplexDataTypeRecordReferences references;
    if (dt->INFO_HasSubDataTypes())
        FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*dt, selected, references);
    QString text =
        GetResStringFmt(4746, {qint32(selected.size())}) + QStringLiteral("\r\n\r\n") + GetResString(4747);
    // The text of the collector names the dependent records, so the user sees before answering
    // what goes along with the selection.
    if (!references.InfoMsg.isEmpty())
        text += QStringLiteral("\r\n\r\n") + GetResStringColon(8834) + QStringLiteral("\r\n\r\n") +
                references.InfoMsg;
    if (AskMessageDlg(text, GetResString(4748), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtWarning) !=
        mrYes)
        return false;
    // One locked detail refuses the whole delete while nothing has been removed yet. A locked
    // record of the selection itself is only skipped further down.
    if (FDBData_Measurements->DetailRecordHasReadOnlyCondition(*FDatabase, references)) {
        ShowMessageDlgRes(2540, 4748, mtInformation);
        return false;
    }
    // With 3 records selected and 12 dependent ones the progress runs to 15, as both loops advance
    // the same counter.
    const int total = references.TotalRecordCount + int(selected.size());
    TQuarvoActionScope progress(true, 4748, total, ydaOpt_AllowCancel);
    int running = 0;
    // Counts first and then asks for a cancel, so the first text reads 1 of the total. False tells
    // the loop to stop before the record is touched.
    const auto step = [&] {
        QuarvoActionTxtInc(GetResStringEllipsis(4748) + QStringLiteral("\r\n") +
                           GetResStringFmt(3293, {++running, total}));
        return !QuarvoActionCancelled();
    };
    bool cancelled = false;
    // All dependent records go before the selected ones. A cancel in between can therefore leave a
    // master with fewer details, but no details whose master this delete has already removed.
    for (int g = references.Count() - 1; g >= 0 && !cancelled; --g) {
        TComplexDataTypeRecords* item = references.Item(g);
        // The table is null when the data type is not loaded for display; the record is then
        // deleted in the database only.
        TYClass_Table* table =
            item->MesdataDataTypeReference ? item->MesdataDataTypeReference->LoadedDataTypeTable() : nullptr;
        for (TYClass_Record* record : item->RecordReferences) {
            if (!step()) {
                cancelled = true;
                break;
            }
            DeleteStoredRecord(*item->DataTypeReference, *record);
            RemoveFromTable(table, record);
        }
    }
    int skipped = 0;
    for (TYClass_Record* record : selected) {
        // A cancel during the details carries over, so none of the selected masters is deleted
        // after it.
        if (cancelled || !step()) {
            cancelled = true;
            break;
        }
        // A record that was never stored has no database row to be locked, so the check is left
        // out and the row simply disappears from the table.
        if (!RecordNeverStored(*record) &&
            FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, dt, *record)) {
            ++skipped;
            continue;
        }
        // Read before the deletion, since the record must not be used after its removal from the
        // table.
        const QString invid = record->GetValue(mrf_INVID);
        if (DeleteStoredRecord(*dt, *record)) FObjectDetailsINVIDs << invid;
        RemoveFromTable(Table, record);
    }
    FObjectDetailsINVIDs.removeDuplicates();
    FObjectDetailsINVIDs.sort();
    if (skipped > 0) ShowMessageDlg(GetResStringFmt(2549, {skipped}), GetResString(4748), mtInformation);
    // In a detail view the master's calculated values depend on the rows just removed. This also
    // runs after a cancel, as some rows may be gone by then.
    if (View->MasterView()) {
        const QString key = View->GetMasterKey();
        if (!key.isEmpty()) RecalcMaster(*dt, key.toLongLong(), true);
    }
    return true;
}

void TMES_Editor::GGrid_OnBeforeDeleteRecord(TQuarvoCxTableView* View, TYClass_Record* Record, bool& Allow)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    Allow = true;
    if (!dt || !Record || !FDatabase) return;
    const QString invid = Record->GetValue(mrf_INVID);
    // The database row is deleted before the grid drops its own. If the delete throws, the
    // measuring point is not noted. A new row that was never stored passes without touching the
    // database.
    if (DeleteStoredRecord(*dt, *Record)) {
        FObjectDetailsINVIDs << invid;
        FObjectDetailsINVIDs.removeDuplicates();
        FObjectDetailsINVIDs.sort();
    }
}

void TMES_Editor::GGrid_OnAfterDeleteRecord(TQuarvoCxTableView* View, TYClass_Table* Table)
{
    Q_UNUSED(Table);
    // A deleted record (also a new one cancelled) must not stay in the frame
    // or among the list's marks, whose keys are records.
    if (TMES_EditorPage* page = ActivePage(); page && page->ExtMesValFrame)
        page->ExtMesValFrame->SetupFrame(nullptr, nullptr, -1);
    if (FPreviewPages) FPreviewPages->InvalidateMarks();
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !View->MasterView()) return;
    // The deleted record can no longer be asked for its master, so the key comes from the view.
    const QString key = View->GetMasterKey();
    if (!key.isEmpty()) RecalcMaster(*dt, key.toLongLong(), true);
}

// ---- Focus, permissions, checks ----------------------------------------------------------------

void TMES_Editor::GGrid_OnFocusedRecordChanged(TQuarvoCxTableView* View, TYClass_Record* Record,
                                               int FieldIndex)
{
    ShowFieldInformation(View, Record, FieldIndex);
    ShowValueExtension(View, Record, FieldIndex);
    RefreshPreview();
    // Without a focused row there is nothing to compare with, and an old copy would be taken for
    // the original of the next record.
    if (!Record) {
        FOriginalRecord.reset();
        return;
    }
    if (!FOriginalRecord) FOriginalRecord = TY_Quarvo::CreateRoot<TYClass_Record>();
    // The copy is taken before the user can edit the row. The post finds a moved measuring point
    // with it, the change protocol lists the changes against it, and the macro parser returns it
    // as the original record.
    FOriginalRecord->AssignValues(Record);
    FOriginalRecord->SetRecordState(Record->RecordState());
}

void TMES_Editor::GGrid_OnFocusedItemChanged(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex)
{
    // The focus moved within the grid's row, so FOriginalRecord is left alone; renewing it here
    // would take half-edited values for the original.
    ShowFieldInformation(View, Record, FieldIndex);
    ShowValueExtension(View, Record, FieldIndex);
}

void TMES_Editor::GGrid_OnCanEditCell(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex,
                                      bool& Allow)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    // Returning here leaves Allow as the grid passed it in.
    if (!dt || !Record || !FDatabase) return;
    // A read-only condition locks the whole row, whichever field is asked for.
    if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, dt, *Record)) {
        Allow = false;
        return;
    }
    // For a laboratory solution the fields up to and including mrf_SMPID, empty cells, and values
    // with condition 3 or higher are locked. A filled value with condition 2 can still be edited.
    if (FLaborSolution && (FieldIndex <= mrf_SMPID || Record->GetValue(FieldIndex).isEmpty() ||
                           Record->MES_ValueCondition(FieldIndex) >= 3))
        Allow = false;
}

void TMES_Editor::GGrid_OnRecordValidate(TQuarvoCxTableView* View, TYClass_Record* Record,
                                         const QList<int>& Fields, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(Fields);
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record || !FDatabase) return;
    FDBData_Measurements->ValidateRecordContent(*FDatabase, *dt, *Record, ValidInfo);
}

void TMES_Editor::GGrid_OnFieldContentChanged(TQuarvoCxTableView* View, TYClass_Record* Record,
                                              int FieldIndex, TYClass_IDList* CalculatedFields,
                                              TYClass_IDList* DictionaryRefreshFields,
                                              QString& CalculationMessage)
{
    Q_UNUSED(CalculatedFields);
    Q_UNUSED(DictionaryRefreshFields);
    Q_UNUSED(CalculationMessage);
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    if (!dt || !Record) return;
    // Only parameter fields carry edit information; the fields in front of
    // MESPARAM_DATATYPE_ParameterStart are left out. It is set before the calculation, while the
    // changed field is still the one the user typed in.
    if (dt->Option_LabCondition() && FieldIndex >= MESPARAM_DATATYPE_ParameterStart)
        Record->MES_ValueSetEditInfo(FieldIndex);
    // Passing the field index lets the calculation know what changed, where other callers pass -1.
    // It runs as a complex calculation, so records of related data types are covered, and its
    // results go to the formula page.
    RecalcRecord(*dt, *Record, true, FieldIndex, true);
    // The list's marks of this record follow its new values.
    if (FPreviewPages) FPreviewPages->InvalidateMarks(Record);
    RefreshPreview();
}

// ---- Colours -----------------------------------------------------------------------------------

void TMES_Editor::GGrid_OnCellDrawOptions(TQuarvoCxTableView* View, TYClass_Record* Record,
                                          TYClass_FieldDef* FieldDef, int FieldIndex, bool IsOddRow,
                                          QColor& BackgroundColor, QColor& TextColor, QString& FontName,
                                          QFont& FontStyle)
{
    Q_UNUSED(FontName);
    TYClass_MesEdit_DatTypOptions* options = OptionsOfView(View);
    // The background is decided in steps, and a later step overwrites an earlier one: formula
    // target, value condition, mark of the comparison list. The text colour and font are decided
    // separately at the end.
    if (!options || !Record || !FieldDef) return;
    TMES_EditorPage* page = ActivePage();
    const TYClass_MeasurementDataType* sys = page ? page->SysDataType : nullptr;
    // A view of the page's own data type uses the page's system data type. A detail view shows
    // another type, whose system counterpart is found by its descriptor; if there is none, its
    // cells get no formula colour.
    if (const TYClass_MeasurementDataType* viewType = DataTypeOfView(View);
        viewType && page && viewType != page->DataType)
        if (const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription())
            sys = system->DATATYPE_COMPLEX_FindDataType(viewType->Descriptor());
    // A cell that comes in with the colour FormulaKeep is not recoloured as a formula target.
    if (sys && sys->CalcFormulas() && sys->CalcFormulas()->HasDestinationActive(FieldDef->Field_Name()) &&
        BackgroundColor != MesEditorColours::FormulaKeep)
        BackgroundColor = IsOddRow ? MesEditorColours::FormulaOdd : MesEditorColours::FormulaEven;
    if (FLaborSolution || FLaborSampleConfig)
        if (const QColor c = MesConditionColour(Record->MES_ValueCondition(FieldIndex)); c.isValid())
            BackgroundColor = c;
    // The values the chosen comparison list marks, for the page's own records.
    if (page && FPreviewPages && FPreviewPages->HighlightsGrid() && DataTypeOfView(View) == page->DataType)
        if (const TYClass_Table* table = View->QuarvoTable();
            table && FPreviewPages->MarksField(Record, table->FieldDefs(), FieldIndex))
            BackgroundColor = MesEditorColours::ListMarked;
    // The colour rules compare numbers, so text fields are skipped. In a numeric field, an entry
    // that cannot be read as a number leaves ok false and keeps its normal colour.
    if (FieldDef->FieldTypeNumeric()) {
        bool ok = false;
        const double value = Record->GetValueReal(FieldIndex, ok);
        QRgb colour = 0;
        quint8 style = 0;
        std::unique_ptr<TMesColorRules>& rules = FColorRules[options];
        // The rules are built from the colour list once per options object and then reused,
        // because this runs for each drawn cell. A changed list takes effect here only after its
        // entry in FColorRules has been dropped.
        if (!rules) rules = std::make_unique<TMesColorRules>(options->ColorList());
        if (ok && rules->Match(FieldDef->Field_Name(), value, colour, style)) {
            TextColor = QColor::fromRgb(colour);
            // The style is a sum of bits: 5 is 1 + 4 and gives bold and underlined. A bit that is
            // not set switches its attribute off.
            FontStyle.setBold(style & 1);
            FontStyle.setItalic(style & 2);
            FontStyle.setUnderline(style & 4);
            FontStyle.setStrikeOut(style & 8);
        }
    }
}

bool TMES_Editor::GGrid_OnCellXColor(TQuarvoCxTableView* View, TYClass_Record* Record,
                                     TYClass_FieldDef* FieldDef, int FieldIndex, QColor& AColor)
{
    Q_UNUSED(View);
    Q_UNUSED(FieldDef);
    // Returning false leaves AColor untouched. Only empty cells of a laboratory solution are
    // coloured, the same cells that GGrid_OnCanEditCell locks.
    if (!FLaborSolution || !Record || !Record->GetValue(FieldIndex).isEmpty()) return false;
    AColor = MesEditorColours::LabEmpty;
    return true;
}

bool TMES_Editor::GGrid_OnCellFrameColor(TQuarvoCxTableView* View, TYClass_Record* Record,
                                         TYClass_FieldDef* FieldDef, int FieldIndex, QColor& AColor)
{
    const TYClass_MesEdit_DatTypOptions* options = OptionsOfView(View);
    if (!options || !options->BelowLimitColor() || !Record || !FieldDef || !FieldDef->FieldTypeNumeric())
        return false;
    quint32 colour = 0;
    // The record decides whether the value needs a frame. The colour is passed on only if it says
    // so, and is converted because the records store red in the lowest byte.
    if (!Record->MES_EditFrameColor(FieldDef, FieldIndex, colour)) return false;
    AColor = FromTColor(colour);
    return true;
}

// ---- Search ------------------------------------------------------------------------------------

void TMES_Editor::GGrid_OnSearchColumnEvent(TQuarvoCxTableView* View)
{
    TYClass_MeasurementDataType* dt = DataTypeOfView(View);
    // The current edit must be finished before the focus can move to another column; if the user
    // stays in it, the search does not start.
    if (!dt || !CanLeaveEdit(true, true)) return;
    QString field;
    // A function set in SearchFieldDialog takes the place of the dialog. Otherwise the field
    // dialog opens at the centre of the editor.
    const bool chosen =
        SearchFieldDialog ? SearchFieldDialog(*dt, field)
                          : EditMacroFieldDlg(dt, 0, GetResString(6463), field, mapToGlobal(rect().center()));
    if (!chosen || field.isEmpty()) return;
    const int index = dt->FIELDDEFS_DATTYPE_FindFieldIndex(field);
    if (index < 0) return;
    TMES_EditorPage* page = ActivePage();
    // With the parameter groups shown as tabs, the field has to be reached through the tab of its
    // group, so that tab is opened before the column is focused.
    if (page && dt->INFO_IsRootDataType() && page->ShowStfGroups->isChecked()) {
        const TYClass_MeasurementParameterGroups* groups = dt->MeasurementParameterGroups();
        const TYClass_MeasurementParameterGroup* group =
            groups ? groups->GROUPS_FindGroupByFieldName(field) : nullptr;
        const int tab = group ? page->GroupTabs.indexOf(group->Descriptor()) : -1;
        // A field whose group has no tab cannot be shown, so the focus stays where it is.
        if (tab < 0) return;
        // The current tab needs no request. A change of tab can be refused, and then the search
        // ends without moving the focus.
        if (tab != page->StfGroups->currentIndex() && !page->StfGroups->RequestIndex(tab)) return;
        // The root view is fetched anew after the tab change, which may have set up the grid
        // again. It can be null, hence the test below.
        View = FEditGrid ? FEditGrid->QuarvoRootLevelView() : nullptr;
    }
    if (View) View->SetFocusedFieldIndex(index);
}

// ---- Recalculations ----------------------------------------------------------------------------

void TMES_Editor::RepaintCalculatedViews()
{
    if (!FEditGrid || !FDBData_Measurements) return;
    // Filled by the last calculation and emptied by the next TMesCalcScope, so the repaint has to
    // follow directly after each run.
    const QStringList& changed = FDBData_Measurements->CalculatedDataTypes;
    for (const auto& entry : FViewOptions) {
        // The map keeps its views as const keys, while DataChanged needs a view that can be
        // changed.
        auto* view = const_cast<TQuarvoCxTableView*>(entry.first);
        const TYClass_Table* table = view->QuarvoTable();
        if (table && changed.contains(table->TableDescriptor(), Qt::CaseInsensitive)) view->DataChanged();
    }
}

void TMES_Editor::RecalcRecord(TYClass_MeasurementDataType& DataType, TYClass_Record& Record,
                               bool ShowResults, int ChangedFieldIndex, bool Complex)
{
    if (!FDBData_Measurements || !FDatabase) return;
    {
        // The inner block ends the scope, and with it the processing token, before the formula
        // page and the views are refreshed.
        TMesCalcScope scope(*FDBData_Measurements);
        // A complex calculation takes the related data types into account, a single one works on
        // this record alone. Both get the changed field, with -1 when no particular field was
        // changed.
        if (Complex)
            FDBData_Measurements->COMPLEX_CalculateComplexRecord(
                *FDatabase, DataType, Record, ChangedFieldIndex, DataTypeFormulas_DataType);
        else
            FDBData_Measurements->COMPLEX_CalculateSingleRecord(
                *FDatabase, DataType, Record, ChangedFieldIndex, DataTypeFormulas_DataType, false, false);
    }
    // The formula page lists what this calculation did.
    if (ShowResults && FPreviewPages)
        FPreviewPages->ShowFormulaResults(DataType, FDBData_Measurements->CalcFormulasResults());
    // Needed also without ShowResults, because views of other data types may show values that were
    // just calculated.
    RepaintCalculatedViews();
}

void TMES_Editor::RecalcMaster(TYClass_MeasurementDataType& DetailDataType, qint64 MasterKey,
                               bool ClearFormulaPage)
{
    Q_UNUSED(ClearFormulaPage);
    // Keys of 0 or below come from empty or unreadable ids, and a data type without a parent has
    // no master. In both cases nothing is calculated and nothing repainted.
    if (!FDBData_Measurements || !FDatabase || MasterKey <= 0 || !DetailDataType.INFO_GetParentDataType())
        return;
    {
        TMesCalcScope scope(*FDBData_Measurements);
        FDBData_Measurements->COMPLEX_CalculateMasterRecords(*FDatabase, DetailDataType, MasterKey);
    }
    RepaintCalculatedViews();
}

int TMES_Editor::RecalcDetails(TYClass_MeasurementDataType& MasterDataType, TYClass_Record& MasterRecord)
{
    if (!FDBData_Measurements || !FDatabase) return 0;
    int count = 0;
    {
        TMesCalcScope scope(*FDBData_Measurements);
        // The number is handed out of the block so that the token is already released when the
        // views are repainted.
        count =
            FDBData_Measurements->COMPLEX_CalculateDetailRecords(*FDatabase, MasterDataType, MasterRecord);
    }
    RepaintCalculatedViews();
    return count;
}

// ---- The macro parser's callbacks --------------------------------------------------------------

QString TMES_Editor::MacroParser_OnGetQuarvoObjectDescriptor(const QString& INVID)
{
    if (!FDatabase) return QString();
    return FDatabase->OBJECT_GetObjectTypeDesc(INVID);
}

TY_Quarvo* TMES_Editor::MacroParser_OnGetQuarvoObject(const QString& INVID)
{
    // The editor keeps the object. The pointer is meant for immediate use, since loading another
    // measuring point can replace what FQuarvoObject holds.
    return EnsureObjectLoaded(INVID) ? FQuarvoObject.get() : nullptr;
}

const TYClass_Record* TMES_Editor::MacroParser_OnGetOriginalRecord(const TYClass_Record& Current)
{
    const QString smpid = Current.GetValue(mrf_SMPID).trimmed();
    // A record without an id has not been stored, so there is no earlier state to return.
    if (smpid.isEmpty()) return nullptr;
    // In the usual case the parser asks for the focused record, whose copy is at hand and needs no
    // database access.
    if (FOriginalRecord && FOriginalRecord->GetValue(mrf_SMPID).trimmed() == smpid)
        return FOriginalRecord.get();
    // The copy belongs to another record. It is dropped before the stored one is fetched, so that
    // a failed search leaves no wrong original behind.
    FOriginalRecord.reset();
    TYClass_MeasurementDataType* dt = FocusedDataType();
    if (!dt || !FDatabase) return nullptr;
    QuarvoPtr<TYClass_DBData_DataType> stored = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    stored->InitializeDataType(*dt, true);
    // Loads just the one record, selected by its id.
    stored->LoadDataType(*FDatabase, *dt, QString(), nullptr, nullptr,
                         MESLoadOption(mlopt_LoadExtMesVal) | MESLoadOption(mlopt_LoadSMPIds), smpid);
    const TYClass_Table* table = stored->LoadedDataTypeTable();
    if (!table || table->GetRecordCount() == 0) return nullptr;
    FOriginalRecord = TY_Quarvo::CreateRoot<TYClass_Record>();
    // The values are copied because the holder with its table lives only until the end of this
    // method, while the caller gets a pointer that must outlast it.
    FOriginalRecord->AssignValues(table->GetRecord(0));
    return FOriginalRecord.get();
}

const TYClass_Record* TMES_Editor::MacroParser_OnGetDataTypeData(const QString& ParserDataType,
                                                                 const QString& RelatedDataType)
{
    if (!FDatabase || !FDBData_Measurements) return nullptr;
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(*FDatabase);
    TYClass_MeasurementDataType* related =
        description ? description->DATATYPE_COMPLEX_FindDataType(RelatedDataType) : nullptr;
    if (!related) return nullptr;
    // Data that is already loaded is used first, so the parser sees the same records as the
    // editor, including changes not yet posted.
    TYClass_DBData_DataType* loaded =
        FDBData_Measurements->DBData_DataTypes()->FindLoadedMesdataDataType(RelatedDataType);
    if (!loaded) {
        TYClass_DBData_DataType* own =
            FDBData_Measurements->DBData_DataTypes()->FindLoadedMesdataDataType(ParserDataType);
        if (!own) return nullptr;
        QStringList ids;
        // The related data type is loaded for the measuring points of the parser's own data type,
        // so both cover the same points. If that type is not loaded itself, there are no points to
        // go by and the result is null.
        own->GetLoadedInvidList(ids);
        // The newly loaded data type stays with the measurement data, so a later request for it is
        // answered by the search above without loading again.
        loaded = FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(*related, true);
        if (!loaded->LoadDataType(*FDatabase, *related, QString(), nullptr, nullptr,
                                  MESLoadOption(mlopt_LoadExtMesVal), ids))
            return nullptr;
    }
    // The record the user works on in that data type's view (the master of
    // the details being calculated), else its first record.
    for (const auto& entry : FViewOptions) {
        const TYClass_Table* shown = entry.first->QuarvoTable();
        if (shown && shown->TableDescriptor().compare(RelatedDataType, Qt::CaseInsensitive) == 0)
            if (TYClass_Record* focused = entry.first->FocusedQuarvoRecord()) return focused;
    }
    const TYClass_Table* table = loaded->LoadedDataTypeTable();
    // An empty table gives null, so a caller has to expect no record even for a data type that
    // exists.
    return table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
}
