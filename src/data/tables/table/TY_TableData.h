// The row list of an in-memory table: the ordered TYClass_Record rows (the
// object's collection items; their order is the table's row order and their
// SortID the tie-break of the table's sorts), the rows' selection flags, and
// the record IDs the rows had when they were loaded, from which the table
// works out which rows were inserted, changed or deleted since loading.
//
// Change tracking, as the database layer reads it:
// - a row in state trst_update whose RecordID is among the loaded IDs was
//   updated; one whose RecordID is not among them was inserted;
// - a loaded ID that no row carries any more was deleted;
// - rows in state trst_read are unchanged.
// Duplicate IDs among the loaded rows make DuplRecIDsLoaded true: the rows
// are renumbered 1, 2, 3 ... and the whole table must be replaced when saved.
//
// Every item is a TYClass_Record. Texts are compared exactly and
// case-sensitively unless an operation says otherwise; "value" is a row's
// text value of a field index. Searches never fail: a missing row is -1 or
// null. Row access by index raises EArgumentOutOfRange outside the rows.
//
// A row list may borrow rows (the destination of a table's GetSelection): it
// never frees them, and drops them when the list that owns them frees them.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/records/TY_Record.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TYClass_FieldDefs;
class TYDO_DF_DataRecords;

// Options of the field content lists, a set with bit i for the option of ordinal i.
enum TSVO_TableFieldContentListOption : quint8 { tfclo_distinct = 0, tfclo_trim = 1, tfclo_ignoreempty = 2 };
using TSVO_TableFieldContentListOptions = quint32;
constexpr TSVO_TableFieldContentListOptions TableFieldContentListOption(TSVO_TableFieldContentListOption o)
{
    return TSVO_TableFieldContentListOptions(1) << o;
}

enum TCopyContentOption : quint8 { tcopyco_EmptyValuesOnly = 0 };
using TCopyContentOptions = quint32;
constexpr TCopyContentOptions CopyContentOption(TCopyContentOption o)
{
    return TCopyContentOptions(1) << o;
}

enum TValueTransformType : quint8 { vtt_RealToDateTime = 0 };

using TRecordEvent = std::function<void(TYClass_Record*)>;

// The record IDs of the rows as loaded: each ID once, in ascending order.
// (Stored forms name them as decimal texts; as numbers they give the same
// answers.)
class TQuarvoRecordIDList {
public:
    void Clear() { FIDs.clear(); }
    // False when the ID is present already.
    bool Add(qint32 ID);
    // The list becomes these IDs, each once: sorted once, so that rows in any
    // order are taken in n log n.
    void Assign(std::vector<qint32> IDs);
    bool Contains(qint32 ID) const;
    int Count() const { return int(FIDs.size()); }
    bool IsEmpty() const { return FIDs.empty(); }
    const std::vector<qint32>& IDs() const { return FIDs; }

private:
    std::vector<qint32> FIDs;
};

#define TYClass_TableData_ITEMS(X) X(COLLECTION, TYClass_Record, "")

class TYClass_TableData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableData)
    // A collection of TYClass_Record rows.
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Copies DuplRecIDsLoaded and the loaded IDs. A list that receives copies
    // owns them, so a copy made into a borrowing list makes it owning.
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Message 5210 "Records".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 505; }

    // ---- Run-time fields ----
    TQuarvoRecordIDList RecordIDs;
    bool DuplRecIDsLoaded = false;
    bool WasUpdateC = false;
    // Kept for the table's owners; the table code never sets it.
    bool WasDeleted = false;

    // ---- Rows ----
    int RecordCount() const { return Count(); }
    // Raises EArgumentOutOfRange outside the rows.
    TYClass_Record* Record(int Index) const;
    // Null outside the rows.
    TYClass_Record* FindRecord(int Index) const;
    TYClass_Record* AppendRecord();
    // With ARecordUpdated the row's state becomes trst_update.
    TYClass_Record* AppendRecord(qint32 ARecordID, bool ARecordUpdated);
    // InsertIndex 0 to count; the rows' sort IDs are renumbered.
    TYClass_Record* InsertRecord(int InsertIndex);
    void DeleteRecord(int Index);
    // Frees all rows; a list that borrowed its rows only lets them go and
    // owns the rows it gets afterwards.
    void ClearRecords();
    void AppendRecords(const TYClass_TableData* Source);
    void AppendRecords(const TYClass_TableData* Source, TY_Quarvo* AQuarvoTag);
    void WorkAllRecords(const TRecordEvent& ATargetProc);
    // Frees the rows for which Remove is true in one pass, keeping the order
    // of the others.
    void FreeRecordsWhere(const std::function<bool(const TYClass_Record*)>& Remove);

    // ---- The database layer's rows ----
    // Frees DataRecords' items, then one record per row with the row's
    // RecordID and values.
    void AssignDataToGDO(TYDO_DF_DataRecords& DataRecords) const;
    // Unless AppendData, frees all rows first; then one row per data record
    // with its RecID and values.
    void AssignDataFromGDO(const TYDO_DF_DataRecords& DataRecords, bool AppendData);

    // ---- Searches ----
    int FindRecordIndexByFieldValue(int AFieldIndex, const QString& AValue) const;
    // By the integer value (0 when empty or no number).
    int FindRecordIndexByFieldValue(int AFieldIndex, qint32 AValue) const;
    // The letters A to Z compared ignoring case.
    int FindRecordIndexBySameFieldValue(int FieldIndex, const QString& Value) const;
    TYClass_Record* FindRecordByFieldValue(int FieldIndex, const QString& Value) const;
    // By the real value; NaN never matches.
    TYClass_Record* FindRecordByFieldValue(int FieldIndex, double Value) const;
    // Between StartRow and EndRow inclusive; -1 for the first or the last row.
    TYClass_Record* FindRecordByFieldValue(int FieldIndex, const QString& Value, int StartRow,
                                           int EndRow) const;
    TYClass_Record* FindSelectedRecordByFieldValue(int FieldIndex, const QString& Value) const;
    // From the last row back, the first whose date (0 when empty) is on or
    // before BasisDate: on rows sorted by date the latest one.
    TYClass_Record* FindRecordByOrBeforeDate(int FieldIndex, double BasisDate) const;
    int CountThisFieldValue(int FieldIndex, const QString& AValue) const;
    // Reads only the first and the last row: the rows must be sorted
    // ascending by Column. A NaN MinValue is replaced.
    void GetMinMaxValue(int Column, double& MinValue, double& MaxValue) const;
    int GetMaxFieldContentLen(int FieldIndex) const;

    // ---- Column-wide operations ----
    void SetFieldContent(int Column, const QString& NewContent);
    void CopyFieldValues(int SourceFieldIndex, int DestinationFieldIndex);
    void CopyFieldContent(int ASourceIndex, int ADestinationIndex, TCopyContentOptions CopyContentOptions);
    // vtt_RealToDateTime: the real values become "DD.MM.YYYY hh:mm"; 0 and
    // NaN become empty.
    void TransformFieldValues(int AFieldIndex, TValueTransformType ATransformType);
    // The measurement time of fields 4 (date) and 5 (time) held as one time
    // stamp in field 4 (DestinationTimeStamp) or split into date and time.
    void CheckTransformMeasurementTimeStamp(bool SourceTimeStamp, bool DestinationTimeStamp);
    // Returns the number of texts added; distinct compares with the list's
    // texts, those it held before included.
    int GetFieldContentList(int FldNr, QStringList& List, TSVO_TableFieldContentListOptions ListOptions,
                            int StartRow = -1, int EndRow = -1) const;
    // The texts of GetFieldContentList over all rows (the row range is not
    // applied), each followed by CR LF.
    QString GetFieldContentText(int FldNr, TSVO_TableFieldContentListOptions ListOptions, int StartRow = -1,
                                int EndRow = -1) const;
    // Returns the number of selected rows.
    int GetSelectedFieldContentList(int FldNr, QStringList& List, bool Distinct) const;
    // Each real value rounded half away from zero, with up to 12 significant
    // digits and ".", joined by ","; a row without a number gives an empty part.
    QString GetRealContentList(int FieldIndex, int Decimals) const;

    // ---- Selection flags ----
    void SelectAll();
    void UnSelectAll();
    int SelectedCount() const;
    // Rows whose value is not found in field SelectionFieldIndex of
    // SelectionTableData lose their selection flag (or, Remove..., are
    // freed). Nothing happens when either index is -1.
    void UnselectRecordsByContent(const TYClass_TableData* SelectionTableData, int FieldIndex,
                                  int SelectionFieldIndex);
    void RemoveRecordsByContent(const TYClass_TableData* SelectionTableData, int FieldIndex,
                                int SelectionFieldIndex);
    // A to Z compared ignoring case.
    void DeleteRecordsByFieldValue(int FieldIndex, const QString& Value);
    bool HasUsedMesINV() const;
    // "%FIRST" (0, or the integer after the first "+") and "%LAST" (the last
    // index, less the integer after the first "-"), ignoring case; -1 for
    // any other text.
    int CalculateFirstLastRecordIndex(const QString& Selection) const;
    // Reduces the rows to those that satisfy the selection: "%FIRST"/"%LAST"
    // keep that one row (none when it does not exist), any other text is a
    // record condition prepared once against FieldDefs and evaluated per row.
    // Runs under the progress window (message 2370, cancellable: a cancel
    // stops the loop and the remaining rows stay). Every failure raises
    // EQuarvoError 3291 with the selection text (and, when a row's condition
    // was built, 3292 with the condition as reduced for that row).
    void MakeSelection(const TYClass_FieldDefs* FieldDefs, const QString& ASelection, QChar MultiJoker,
                       QChar SingleJoker);
    // Whether a selection addresses a row by position ("%FIRST", "%LAST").
    static bool IsPositionSelection(const QString& ASelection);
    // The record condition prepared once against FieldDefs and evaluated on
    // each row in order until the progress window's cancel flag is set;
    // Matched gets each evaluated row's index and result. The progress text
    // numbers the rows from ProgressBase. A failure passes on; Reduced then
    // holds the condition as reduced for the failing row (empty when none
    // was built).
    void EvaluateSelectionRows(const TYClass_FieldDefs* FieldDefs, const QString& ACondition,
                               QChar MultiJoker, QChar SingleJoker, int ProgressBase,
                               const std::function<void(size_t, bool)>& Matched, QString& Reduced) const;
    // EQuarvoError 3291 "Logical condition error" with the selection text,
    // followed by 3292 "reduced to" and Reduced when that is not empty.
    [[noreturn]] static void RaiseSelectionError(const QString& ASelection, const QString& Reduced);

    // ---- Record IDs and change tracking ----
    void ResetUpdateFlags();
    // The IDs of the rows become the loaded IDs; duplicates set
    // DuplRecIDsLoaded, empty the list and renumber the rows.
    void RecordIDs_Create();
    void RecordIDs_RecountIDs();
    // The smallest positive ID no row carries. Repeated searches between
    // appends of the table data's own operations are answered from a set of
    // the used IDs (kept while the row count is as the set knows it), so that
    // bulk appends stay linear.
    qint32 RecordIDs_GetFreeRecordID() const;
    bool RecordIDs_RecordExists(qint32 ID) const;
    bool RecordIDs_RecordIdInList(qint32 ID) const { return RecordIDs.Contains(ID); }
    bool RecordIDs_RecordWasInserted(const TYClass_Record* ARecord) const;
    bool RecordIDs_RecordWasUpdated(const TYClass_Record* ARecord) const;
    bool RecordIDs_HasInsertedRecords() const;
    bool RecordIDs_HasUpdatedRecords() const;
    bool RecordIDs_HasDeletedRecords() const;
    bool RecordIDs_HasDelUpdIns() const;
    void RecordIDs_SetAllRecordsAsUpdated();
    void RecordIDs_SetAllRecordsAsNewInserted();
    void RecordIDs_ToValues(int FieldIndex);
    // Code that sets the RecordID of rows of this list itself calls this, so
    // that the next free-ID search looks at the rows again.
    void RecordIDs_Changed() const { FFreeIDs.Valid = false; }
    // The free ID was given to Record (a row of this list).
    void RecordIDs_Used(const TYClass_Record* Record) const;

    // ---- Layers ----
    // One more than the greatest layer ID, at least 0 (0 for no rows).
    qint32 LAYER_GetFreeLayerID(int LayerIDFld) const;
    // One more than the greatest counter of the layer's rows; 0 when the
    // layer has no row.
    qint32 LAYER_GetFreeLayerCntr(qint32 LayerID, int LayerIDFld, int LayerCntFld) const;

    // The row at an index known to be valid (every item is a row).
    TYClass_Record* Row(size_t Index) const { return static_cast<TYClass_Record*>(FItems[Index]); }

private:
    struct TFreeIDs {
        bool Valid = false;
        size_t RowCount = 0;
        QSet<qint32> Used;
        qint32 Next = 1;
    };
    mutable TFreeIDs FFreeIDs;
};
