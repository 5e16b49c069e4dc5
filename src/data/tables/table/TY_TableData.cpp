/*
 * Keeps the rows of a table and does the work that spans them: appending and removing, exchange
 * with the database layer, searches, column-wide edits, selection flags and ID bookkeeping. Change
 * tracking compares the current rows with RecordIDs, the sorted list of IDs that RecordIDs_Create
 * takes from the rows. A row in state trst_update counts as updated if its ID is in that list and
 * as inserted if not, and a listed ID without a row counts as deleted. FFreeIDs is a separate
 * cache that only serves the search for an unused ID. It is trusted while its Valid flag is set
 * and its row count matches, so code that removes or renumbers rows has to clear the flag.
 */
#include "data/tables/table/TY_TableData.h"

#include "core/QuarvoAsciiText.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <algorithm>
#include <climits>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_TableData)
QUARVO_ITEMS_IMPL(TYClass_TableData)

// ---- TQuarvoRecordIDList ----------------------------------------------------------------

bool TQuarvoRecordIDList::Add(qint32 ID)
{
    // FIDs stays sorted and without duplicates, which Contains relies on. lower_bound gives the
    // first ID that is not smaller, so it finds both an equal ID and the right place to insert:
    // adding 7 to 2, 5, 9 puts it before the 9.
    const auto it = std::lower_bound(FIDs.begin(), FIDs.end(), ID);
    if (it != FIDs.end() && *it == ID) return false;
    FIDs.insert(it, ID);
    return true;
}

void TQuarvoRecordIDList::Assign(std::vector<qint32> IDs)
{
    // unique drops equal neighbours only, so the sort has to come first: 5, 2, 5 becomes 2, 5, 5
    // and then 2, 5. One sort also costs less than calling Add for each ID, which shifts the tail
    // at every insertion.
    std::sort(IDs.begin(), IDs.end());
    IDs.erase(std::unique(IDs.begin(), IDs.end()), IDs.end());
    FIDs = std::move(IDs);
}

bool TQuarvoRecordIDList::Contains(qint32 ID) const
{
    return std::binary_search(FIDs.begin(), FIDs.end(), ID);
}

// ---- Layout and run time ------------------------------------------------------------------

void TYClass_TableData::InitProperties()
{
    inherited::InitProperties();
    // A reload replaces the rows: the used IDs must be looked at again.
    FFreeIDs.Valid = false;
    InitItems(QItems);
}

void TYClass_TableData::InitRuntime()
{
    inherited::InitRuntime();
    // With an empty list no row counts as deleted, and a row set to trst_update counts as
    // inserted, until RecordIDs_Create fills the list.
    RecordIDs.Clear();
    DuplRecIDsLoaded = false;
    WasUpdateC = false;
    WasDeleted = false;
    FFreeIDs = TFreeIDs();
}

void TYClass_TableData::DoneRuntime()
{
    RecordIDs.Clear();
    FFreeIDs = TFreeIDs();
    inherited::DoneRuntime();
}

void TYClass_TableData::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // Done before the cast, so the cache is dropped even when Source is of another class and the
    // method returns early.
    FFreeIDs.Valid = false;
    const auto* source = dynamic_cast<const TYClass_TableData*>(Source);
    if (!source) return;
    DuplRecIDsLoaded = source->DuplRecIDsLoaded;
    // With the same ID list, the copy judges its rows as inserted, updated or deleted against the
    // same starting point as the source.
    RecordIDs = source->RecordIDs;
}

void TYClass_TableData::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.OrderImportant = false;
}

QString TYClass_TableData::GetUserClassName() const
{
    return GetResString(5210);
}

// ---- Rows ------------------------------------------------------------------------------------

TYClass_Record* TYClass_TableData::Record(int Index) const
{
    return At<TYClass_Record>(Index);
}

TYClass_Record* TYClass_TableData::FindRecord(int Index) const
{
    // Takes any index and gives null outside the rows, so the -1 of a failed index search can be
    // passed straight in. The test for a negative index must stand before the cast to size_t,
    // which would turn -1 into a huge number.
    return Index >= 0 && Index < Count() ? Row(size_t(Index)) : nullptr;
}

TYClass_Record* TYClass_TableData::AppendRecord()
{
    return AddClassToCollection<TYClass_Record>();
}

TYClass_Record* TYClass_TableData::AppendRecord(qint32 ARecordID, bool ARecordUpdated)
{
    TYClass_Record* record = AppendRecord();
    // The ID must be set before RecordIDs_Used is called, since that method reads it from the
    // record to enter it in the free-ID set.
    record->RecordID = ARecordID;
    if (ARecordUpdated) record->SetRecordState(trst_update);
    RecordIDs_Used(record);
    return record;
}

TYClass_Record* TYClass_TableData::InsertRecord(int InsertIndex)
{
    return InsertClassToCollection<TYClass_Record>(InsertIndex);
}

void TYClass_TableData::DeleteRecord(int Index)
{
    AtFree(Index);
    // A row appended next keeps the count the free-ID set knows: it must look again.
    FFreeIDs.Valid = false;
}

void TYClass_TableData::ClearRecords()
{
    FreeAll();
    FFreeIDs.Valid = false;
}

void TYClass_TableData::AppendRecords(const TYClass_TableData* Source)
{
    AppendRecords(Source, nullptr);
}

void TYClass_TableData::AppendRecords(const TYClass_TableData* Source, TY_Quarvo* AQuarvoTag)
{
    if (!Source) return;
    // By the count taken first: the source may be this list itself.
    const int n = Source->Count();
    for (int i = 0; i < n; ++i) {
        TYClass_Record* copy = AppendRecord();
        copy->AssignClass(Source->Row(size_t(i)));
        // A null tag leaves the copy's QuarvoTag as AssignClass left it.
        if (AQuarvoTag) copy->QuarvoTag = AQuarvoTag;
    }
    FFreeIDs.Valid = false;
}

void TYClass_TableData::WorkAllRecords(const TRecordEvent& ATargetProc)
{
    if (!ATargetProc) return;
    // The size is read again on each pass, so rows that the callback appends are visited as well.
    for (size_t i = 0; i < FItems.size(); ++i)
        ATargetProc(Row(i));
}

void TYClass_TableData::FreeRecordsWhere(const std::function<bool(const TYClass_Record*)>& Remove)
{
    // Splits the rows in one pass and keeps the order of those that stay. Remove is called while
    // the list is still complete, so it may look at other rows, but it must not change the list.
    std::vector<TY_Object*> kept;
    std::vector<TY_Object*> dropped;
    kept.reserve(FItems.size());
    for (size_t i = 0; i < FItems.size(); ++i)
        (Remove(Row(i)) ? dropped : kept).push_back(FItems[i]);
    // Nothing matched: the list and the free-ID cache stay as they are.
    if (dropped.empty()) return;
    // The list is switched over before the dropped rows are released, so code that runs during the
    // release no longer finds them in it.
    FItems.swap(kept);
    FFreeIDs.Valid = false;
    ReleaseTakenItems(dropped);
}

// ---- The database layer's rows ------------------------------------------------------------

void TYClass_TableData::AssignDataToGDO(TYDO_DF_DataRecords& DataRecords) const
{
    // The target's former contents are dropped, so afterwards it holds one record per row of this
    // table.
    DataRecords.FreeAll();
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TYClass_Record* row = Row(i);
        // The database layer writes the row of this ID.
        TYDO_DF_DataRecord* record = DataRecords.Insert(TYDO_DF_DataRecord::Create(row->RecordID));
        row->AssignToDFRecord(*record);
    }
}

void TYClass_TableData::AssignDataFromGDO(const TYDO_DF_DataRecords& DataRecords, bool AppendData)
{
    // With AppendData the existing rows stay and the new ones follow them; without it the table
    // ends up with the given records alone.
    if (!AppendData) ClearRecords();
    for (const TYDO_DF_DataRecord* record : DataRecords)
        AppendRecord()->AssignFromDFRecord(*record);
    FFreeIDs.Valid = false;
}

// ---- Searches ----------------------------------------------------------------------------------

int TYClass_TableData::FindRecordIndexByFieldValue(int AFieldIndex, const QString& AValue) const
{
    // The first match in row order wins, and the comparison is exact. The result is -1 when no row
    // matches, which includes an empty table.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->GetValue(AFieldIndex) == AValue) return int(i);
    return -1;
}

int TYClass_TableData::FindRecordIndexByFieldValue(int AFieldIndex, qint32 AValue) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->GetValueInt(AFieldIndex) == AValue) return int(i);
    return -1;
}

int TYClass_TableData::FindRecordIndexBySameFieldValue(int FieldIndex, const QString& Value) const
{
    // Compares with SameTextAscii instead of ==, as DeleteRecordsByFieldValue does, so both agree
    // on which rows match.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (SameTextAscii(Row(i)->GetValue(FieldIndex), Value)) return int(i);
    return -1;
}

TYClass_Record* TYClass_TableData::FindRecordByFieldValue(int FieldIndex, const QString& Value) const
{
    return FindRecord(FindRecordIndexByFieldValue(FieldIndex, Value));
}

TYClass_Record* TYClass_TableData::FindRecordByFieldValue(int FieldIndex, double Value) const
{
    // An exact comparison of doubles: a value that differs in the last bit is not found, and NaN
    // never matches, not even a NaN cell.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->GetValueReal(FieldIndex) == Value) return Row(i);
    return nullptr;
}

TYClass_Record* TYClass_TableData::FindRecordByFieldValue(int FieldIndex, const QString& Value, int StartRow,
                                                          int EndRow) const
{
    // -1 leaves that end of the range open; other values are cut to the existing rows. With 5
    // rows, StartRow 2 and EndRow 99 search rows 2 to 4. In an empty table last becomes -1 and the
    // loop does not run.
    const int first = StartRow == -1 ? 0 : std::max(StartRow, 0);
    const int last = EndRow == -1 ? Count() - 1 : std::min(EndRow, Count() - 1);
    for (int i = first; i <= last; ++i)
        if (Row(size_t(i))->GetValue(FieldIndex) == Value) return Row(size_t(i));
    return nullptr;
}

TYClass_Record* TYClass_TableData::FindSelectedRecordByFieldValue(int FieldIndex, const QString& Value) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->RecordSelected && Row(i)->GetValue(FieldIndex) == Value) return Row(i);
    return nullptr;
}

TYClass_Record* TYClass_TableData::FindRecordByOrBeforeDate(int FieldIndex, double BasisDate) const
{
    // Goes from the last row to the first and takes the first date that is not after BasisDate.
    // That is the latest such date only if the rows ascend by this field: with 10, 20, 30 and a
    // basis of 25 the row with 20 is returned. The decrement inside the condition lets the
    // unsigned index end at 0 without wrapping in the loop body.
    for (size_t i = FItems.size(); i-- > 0;)
        if (Row(i)->GetValueDate(FieldIndex) <= BasisDate) return Row(i);
    return nullptr;
}

int TYClass_TableData::CountThisFieldValue(int FieldIndex, const QString& AValue) const
{
    int n = 0;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->GetValue(FieldIndex) == AValue) ++n;
    return n;
}

void TYClass_TableData::GetMinMaxValue(int Column, double& MinValue, double& MaxValue) const
{
    // Looks at the first and last row only, so the rows must be sorted ascending by this column
    // for the result to be its range. An empty table leaves both values as the caller set them.
    if (FItems.empty()) return;
    const double first = Row(0)->GetValueReal(Column);
    const double last = Row(FItems.size() - 1)->GetValueReal(Column);
    if (std::isnan(MinValue) || first < MinValue) MinValue = first;
    if (last > MaxValue) MaxValue = last;
}

int TYClass_TableData::GetMaxFieldContentLen(int FieldIndex) const
{
    int longest = 0;
    for (size_t i = 0; i < FItems.size(); ++i)
        longest = std::max(longest, Row(i)->GetValueLen(FieldIndex));
    return longest;
}

// ---- Column-wide operations ----------------------------------------------------------------

void TYClass_TableData::SetFieldContent(int Column, const QString& NewContent)
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->SetValue(Column, NewContent);
}

void TYClass_TableData::CopyFieldValues(int SourceFieldIndex, int DestinationFieldIndex)
{
    // No options means that filled destination fields are overwritten too.
    CopyFieldContent(SourceFieldIndex, DestinationFieldIndex, 0);
}

void TYClass_TableData::CopyFieldContent(int ASourceIndex, int ADestinationIndex,
                                         TCopyContentOptions CopyContentOptions)
{
    const bool emptyOnly = CopyContentOptions & CopyContentOption(tcopyco_EmptyValuesOnly);
    for (size_t i = 0; i < FItems.size(); ++i) {
        TYClass_Record* row = Row(i);
        // The test is on the destination: a row that already has a value there keeps it.
        if (emptyOnly && !row->GetValueEmpty(ADestinationIndex)) continue;
        row->SetValue(ADestinationIndex, row->GetValue(ASourceIndex));
    }
}

void TYClass_TableData::TransformFieldValues(int AFieldIndex, TValueTransformType ATransformType)
{
    // This is the one transformation done here; other types leave the field untouched.
    if (ATransformType != vtt_RealToDateTime) return;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TYClass_Record* row = Row(i);
        const double value = row->GetValueReal(AFieldIndex);
        // NaN and 0 count as no date and give an empty text rather than a formatted one.
        row->SetValue(AFieldIndex, std::isnan(value) || value == 0 ? QString() : DateTimeToDMYHMStr(value));
    }
}

void TYClass_TableData::CheckTransformMeasurementTimeStamp(bool SourceTimeStamp, bool DestinationTimeStamp)
{
    if (SourceTimeStamp == DestinationTimeStamp) return;
    constexpr int kDate = 4, kTime = 5;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TYClass_Record* row = Row(i);
        // Read from both columns before either is written, because the writes below replace the
        // parts it is made of.
        const double stamp = row->GetValueTimeStamp(kDate, kTime);
        if (DestinationTimeStamp) {
            // The whole stamp goes into the date column and the time column is emptied, so the
            // time is not held twice. The other branch splits the stamp over the two columns
            // again.
            row->SetValueTimeStamp(kDate, stamp);
            row->SetValue(kTime, QString());
        } else {
            row->SetValueTimeStamp(kDate, kTime, stamp);
        }
    }
}

int TYClass_TableData::GetFieldContentList(int FldNr, QStringList& List,
                                           TSVO_TableFieldContentListOptions ListOptions, int StartRow,
                                           int EndRow) const
{
    const bool distinct = ListOptions & TableFieldContentListOption(tfclo_distinct);
    const bool trim = ListOptions & TableFieldContentListOption(tfclo_trim);
    const bool ignoreEmpty = ListOptions & TableFieldContentListOption(tfclo_ignoreempty);
    const int first = StartRow == -1 ? 0 : std::max(StartRow, 0);
    const int last = EndRow == -1 ? Count() - 1 : std::min(EndRow, Count() - 1);
    // The list's own texts count for distinct too; a set keeps it linear.
    QSet<QString> present;
    if (distinct) present = QSet<QString>(List.cbegin(), List.cend());
    int added = 0;
    for (int i = first; i <= last; ++i) {
        QString value = Row(size_t(i))->GetValue(FldNr);
        // Trimming comes before the tests for empty and distinct, so both judge the trimmed text:
        // with all three options, "A", " A " and "  " add a single "A". Without trim, a text of
        // spaces is not empty and is kept.
        if (trim) value = Trim(value);
        if (ignoreEmpty && value.isEmpty()) continue;
        if (distinct) {
            if (present.contains(value)) continue;
            present.insert(value);
        }
        List.append(value);
        ++added;
    }
    // The number of texts added by this call, not the length of List, which may have held texts
    // before.
    return added;
}

QString TYClass_TableData::GetFieldContentText(int FldNr, TSVO_TableFieldContentListOptions ListOptions,
                                               int StartRow, int EndRow) const
{
    Q_UNUSED(StartRow);
    Q_UNUSED(EndRow);
    QStringList list;
    GetFieldContentList(FldNr, list, ListOptions);
    QString text;
    // Each text gets a line end, the last one too: "a" and "b" give "a\r\nb\r\n", and an empty
    // list gives an empty text.
    for (const QString& line : list)
        text += line + QStringLiteral("\r\n");
    return text;
}

int TYClass_TableData::GetSelectedFieldContentList(int FldNr, QStringList& List, bool Distinct) const
{
    QSet<QString> present;
    if (Distinct) present = QSet<QString>(List.cbegin(), List.cend());
    int selected = 0;
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TYClass_Record* row = Row(i);
        if (!row->RecordSelected) continue;
        // Counted before the distinct test, so the result is the number of selected rows and not
        // of added texts: selected rows with A, A, B and Distinct return 3 but add 2.
        ++selected;
        const QString value = row->GetValue(FldNr);
        if (Distinct) {
            if (present.contains(value)) continue;
            present.insert(value);
        }
        List.append(value);
    }
    return selected;
}

QString TYClass_TableData::GetRealContentList(int FieldIndex, int Decimals) const
{
    QStringList parts;
    parts.reserve(Count());
    for (size_t i = 0; i < FItems.size(); ++i) {
        const double value = Row(i)->GetValueReal(FieldIndex, Decimals);
        // A row without a finite value still adds an empty part, so the position in the list
        // matches the row index: a NaN between two numbers shows as two commas in a row.
        parts.append(std::isfinite(value) ? FloatToStrGeneralPoint(value) : QString());
    }
    return parts.join(QLatin1Char(','));
}

// ---- Selection flags ----------------------------------------------------------------------------

void TYClass_TableData::SelectAll()
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->RecordSelected = true;
}

void TYClass_TableData::UnSelectAll()
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->RecordSelected = false;
}

int TYClass_TableData::SelectedCount() const
{
    int n = 0;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->RecordSelected) ++n;
    return n;
}

namespace {

// The values of a field over all rows, the empty text of rows without one included.
QSet<QString> FieldValueSet(const TYClass_TableData& Data, int FieldIndex)
{
    QSet<QString> values;
    values.reserve(Data.Count());
    for (int i = 0; i < Data.Count(); ++i)
        values.insert(Data.Row(size_t(i))->GetValue(FieldIndex));
    return values;
}

}  // namespace

void TYClass_TableData::UnselectRecordsByContent(const TYClass_TableData* SelectionTableData, int FieldIndex,
                                                 int SelectionFieldIndex)
{
    if (!SelectionTableData || FieldIndex == -1 || SelectionFieldIndex == -1) return;
    // Flags are only cleared here, never set: a row whose value occurs in the selection table
    // keeps the flag it had. If that table has no rows, the set is empty and every row is
    // unselected.
    const QSet<QString> values = FieldValueSet(*SelectionTableData, SelectionFieldIndex);
    for (size_t i = 0; i < FItems.size(); ++i)
        if (!values.contains(Row(i)->GetValue(FieldIndex))) Row(i)->RecordSelected = false;
}

void TYClass_TableData::RemoveRecordsByContent(const TYClass_TableData* SelectionTableData, int FieldIndex,
                                               int SelectionFieldIndex)
{
    if (!SelectionTableData || FieldIndex == -1 || SelectionFieldIndex == -1) return;
    // Taken first: the selection may be this list itself.
    const QSet<QString> values = FieldValueSet(*SelectionTableData, SelectionFieldIndex);
    // Rows whose value does occur in the selection table are the ones that stay. A selection table
    // without rows therefore removes all rows here, whereas a null table or a field index of -1
    // removes none.
    FreeRecordsWhere([&](const TYClass_Record* r) { return !values.contains(r->GetValue(FieldIndex)); });
}

void TYClass_TableData::DeleteRecordsByFieldValue(int FieldIndex, const QString& Value)
{
    FreeRecordsWhere([&](const TYClass_Record* r) { return SameTextAscii(r->GetValue(FieldIndex), Value); });
}

bool TYClass_TableData::HasUsedMesINV() const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->RecordLockType == rlockt_HasMeasurements) return true;
    return false;
}

int TYClass_TableData::CalculateFirstLastRecordIndex(const QString& Selection) const
{
    // The integer after the first Sign; Default without the sign or a number.
    const auto numberAfter = [&](QChar Sign, int Default) {
        const qsizetype at = Selection.indexOf(Sign);
        qint32 n = 0;
        return at >= 0 && TryIntText(Trim(QStringView(Selection).mid(at + 1)), n) ? n : Default;
    };
    // Turns a relative position into a row index. With 10 rows, "%FIRST+2" gives 2, "%LAST" gives
    // 9 and "%LAST-3" gives 6. The offset after %FIRST is not checked against the row count, so
    // "%FIRST+50" gives 50; FindRecord answers such an index with null.
    if (Selection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive))
        return numberAfter(QLatin1Char('+'), 0);
    if (Selection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive)) {
        // In 64 bits: a huge or negative number gives an index outside the rows, never an overflow.
        const qint64 index = qint64(Count()) - 1 - numberAfter(QLatin1Char('-'), 0);
        // Positions before the first row all become -1, the same answer as for a text that is
        // neither form: "%LAST-12" with 10 rows works out as -3 and returns -1.
        return int(std::clamp<qint64>(index, -1, INT_MAX));
    }
    return -1;
}

// ---- Record IDs and change tracking ----------------------------------------------------------

void TYClass_TableData::ResetUpdateFlags()
{
    // After this no row counts as inserted or updated. RecordIDs is left alone, so rows missing
    // from the table still count as deleted until the list is taken again.
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->SetRecordState(trst_read);
}

void TYClass_TableData::RecordIDs_Create()
{
    std::vector<qint32> ids;
    ids.reserve(FItems.size());
    for (size_t i = 0; i < FItems.size(); ++i)
        ids.push_back(Row(i)->RecordID);
    RecordIDs.Assign(std::move(ids));
    // Assign drops duplicates, so a shorter list means that two rows share an ID. IDs 5, 5, 7
    // leave two entries for three rows; the rows are then renumbered 1, 2, 3 and the list stays
    // empty, as its IDs no longer name these rows.
    if (RecordIDs.Count() < Count()) {
        DuplRecIDsLoaded = true;
        RecordIDs.Clear();
        RecordIDs_RecountIDs();
    }
}

void TYClass_TableData::RecordIDs_RecountIDs()
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->RecordID = qint32(i + 1);
    // Renumbering keeps the row count, so the count check in RecordIDs_GetFreeRecordID would not
    // notice the new IDs.
    FFreeIDs.Valid = false;
}

qint32 TYClass_TableData::RecordIDs_GetFreeRecordID() const
{
    // Built on first need and again whenever the row count differs, which catches rows added
    // without RecordIDs_Used. IDs of 0 and below are left out, as the search starts at 1.
    if (!FFreeIDs.Valid || FFreeIDs.RowCount != FItems.size()) {
        FFreeIDs.Used.clear();
        FFreeIDs.Used.reserve(qsizetype(FItems.size()));
        for (size_t i = 0; i < FItems.size(); ++i)
            if (const qint32 id = Row(i)->RecordID; id > 0) FFreeIDs.Used.insert(id);
        FFreeIDs.RowCount = FItems.size();
        FFreeIDs.Next = 1;
        FFreeIDs.Valid = true;
    }
    // The set only grows while it is valid, so the smallest free ID never goes down.
    while (FFreeIDs.Next < INT_MAX && FFreeIDs.Used.contains(FFreeIDs.Next))
        ++FFreeIDs.Next;
    // Gives the smallest unused ID: 3 for the IDs 1, 2, 4. It is not reserved, so a second call
    // returns the same number until a row with it has been added.
    return FFreeIDs.Next;
}

void TYClass_TableData::RecordIDs_Used(const TYClass_Record* Record) const
{
    if (!FFreeIDs.Valid || !Record) return;
    // Expects to be called right after one row was added: a set built at 3 rows accepts the call
    // at 4. With any other count some change was missed, so the set is dropped and rebuilt at the
    // next request.
    if (FFreeIDs.RowCount + 1 != FItems.size()) {
        FFreeIDs.Valid = false;
        return;
    }
    FFreeIDs.RowCount = FItems.size();
    if (Record->RecordID > 0) FFreeIDs.Used.insert(Record->RecordID);
}

bool TYClass_TableData::RecordIDs_RecordExists(qint32 ID) const
{
    // Asks the current rows, not RecordIDs, so it also finds rows added since that list was taken.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Row(i)->RecordID == ID) return true;
    return false;
}

bool TYClass_TableData::RecordIDs_RecordWasInserted(const TYClass_Record* ARecord) const
{
    // The state alone cannot tell new from changed, as both use trst_update; the ID list decides.
    // While the list is empty, every row in that state counts as inserted.
    return ARecord && ARecord->RecordState() == trst_update && !RecordIDs.Contains(ARecord->RecordID);
}

bool TYClass_TableData::RecordIDs_RecordWasUpdated(const TYClass_Record* ARecord) const
{
    return ARecord && ARecord->RecordState() == trst_update && RecordIDs.Contains(ARecord->RecordID);
}

bool TYClass_TableData::RecordIDs_HasInsertedRecords() const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (RecordIDs_RecordWasInserted(Row(i))) return true;
    return false;
}

bool TYClass_TableData::RecordIDs_HasUpdatedRecords() const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (RecordIDs_RecordWasUpdated(Row(i))) return true;
    return false;
}

bool TYClass_TableData::RecordIDs_HasDeletedRecords() const
{
    // Without a list there is nothing to compare with, so nothing counts as deleted.
    if (RecordIDs.IsEmpty()) return false;
    QSet<qint32> present;
    present.reserve(Count());
    for (size_t i = 0; i < FItems.size(); ++i)
        present.insert(Row(i)->RecordID);
    // With the listed IDs 1, 2, 3 and rows 1, 3, 4, the missing 2 makes this true; the extra 4
    // plays no part here.
    for (qint32 id : RecordIDs.IDs())
        if (!present.contains(id)) return true;
    return false;
}

bool TYClass_TableData::RecordIDs_HasDelUpdIns() const
{
    return RecordIDs_HasDeletedRecords() || RecordIDs_HasUpdatedRecords() || RecordIDs_HasInsertedRecords();
}

void TYClass_TableData::RecordIDs_SetAllRecordsAsUpdated()
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->SetRecordState(trst_update);
    WasUpdateC = true;
}

void TYClass_TableData::RecordIDs_SetAllRecordsAsNewInserted()
{
    RecordIDs_SetAllRecordsAsUpdated();
    // Emptying the list turns the updated rows into inserted ones, and it also means that no row
    // is reported as deleted any more.
    RecordIDs.Clear();
}

void TYClass_TableData::RecordIDs_ToValues(int FieldIndex)
{
    for (size_t i = 0; i < FItems.size(); ++i)
        Row(i)->SetValueInt(FieldIndex, Row(i)->RecordID);
}

// ---- Layers -----------------------------------------------------------------------------------

qint32 TYClass_TableData::LAYER_GetFreeLayerID(int LayerIDFld) const
{
    // Starting at -1 makes the first ID 0 in an empty table or one with negative IDs only.
    // Otherwise it is one above the highest, and gaps are not filled: 0, 1, 5 give 6, unlike the
    // search for a free record ID.
    qint32 highest = -1;
    for (size_t i = 0; i < FItems.size(); ++i)
        highest = std::max(highest, Row(i)->GetValueInt(LayerIDFld));
    // Adding 1 to INT_MAX would overflow, so the highest ID itself is returned in that case.
    return highest < INT_MAX ? std::max(highest + 1, 0) : highest;
}

qint32 TYClass_TableData::LAYER_GetFreeLayerCntr(qint32 LayerID, int LayerIDFld, int LayerCntFld) const
{
    bool found = false;
    qint32 highest = 0;
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TYClass_Record* row = Row(i);
        if (row->GetValueInt(LayerIDFld) != LayerID) continue;
        const qint32 counter = row->GetValueInt(LayerCntFld);
        // The first counter found is taken as it is, since comparing it with the starting 0 would
        // hide negative ones: a single counter of -3 gives -2, not 1.
        highest = found ? std::max(highest, counter) : counter;
        found = true;
    }
    // A layer without rows starts at 0; counters 1 and 4 give 5. At INT_MAX the value stays there
    // instead of overflowing.
    return found && highest < INT_MAX ? highest + 1 : (found ? highest : 0);
}
