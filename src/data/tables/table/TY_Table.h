// The in-memory table: an ordered list of TYClass_Record rows (its table
// data) that all follow one table structure. It carries object data between
// the database layer, the object data access, the editors, the imports, the
// graphics and the exports; the database layer fills it, the editors change
// it, and its change tracking tells the save step which rows were inserted,
// changed or deleted.
//
// Binding to the structure: the table's own structure (child 1) when it has
// one; otherwise the structure that the nearest ancestor implementing
// IQuarvoObject gives for the table's DataDescriptor. GetTableStructure never
// returns null: without either it raises EPlatformError. A row's value index
// i is the i-th field of the structure's field list; the column operations
// re-map every row, nothing else keeps them in step.
//
// Rows are addressed by 0-based index. GetRecord raises EArgumentOutOfRange
// outside the rows; FindRecord, GetRecordFieldData and ChangeRecordFieldData
// tolerate it. Field names are looked up ignoring the case of a-z through an
// index of the structure's field list; a name the structure lacks gives an
// operation's empty result.
//
// Sources by topic: TY_Table.cpp (structure, rows, columns, enumeration,
// change state, defaults), TY_Table_Layers.cpp (layer rows and depth
// intervals), TY_Table_Lookups.cpp (searches by name and key fields, column
// questions, master-detail, free numbers, sample groups, restriction),
// TY_Table_Sort.cpp (sorting and selections), TY_Table_Units.cpp (unit
// conversion, interpretation, recoding).
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/files/TExportHeaderType.h"
#include "data/tables/records/IQuarvoRecordTable.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "data/tables/table/IQuarvoTable.h"
#include "data/tables/table/TY_TableData.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TQuarvoIntegerCollection;
class TTY_ValidInfo;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_SystemStructures;
class TYClass_Table;
class TYClass_TableDescription;
class TYClass_TableStructure;

// The built-in system structures the tables consult (a parentless table made
// from one, the location register's fields of the defaults); installed by the
// start-up, non-owning. Without them no system structure is known.
void SetQuarvoSystemStructures(const TYClass_SystemStructures* Structures);
const TYClass_SystemStructures* QuarvoSystemStructures();
// Instead of the structures, their maker: the first QuarvoSystemStructures()
// asks it (once, also when threads ask together) and keeps what it returns,
// so that building them stays off the program's way to its first window.
// SetQuarvoSystemStructures and an empty maker drop a maker not yet asked.
void SetQuarvoSystemStructuresMaker(std::function<const TYClass_SystemStructures*()> Maker);

// The owner's own checks of a row under validation.
using TTable_GetExtendedValidationInfo = std::function<void(TYClass_Table*, TYClass_Record*, TTY_ValidInfo&)>;

// Options of FieldValuesToStrings, a set with bit i for the option of ordinal i.
enum TFieldContentListOption : quint8 { fclop_Trim = 0, fclop_IgnoreEmpty = 1 };
using TFieldContentListOptions = quint32;
constexpr TFieldContentListOptions FieldContentListOption(TFieldContentListOption o)
{
    return TFieldContentListOptions(1) << o;
}

// Options of UNITSYSTEM_ConvertValues, a set with bit i for the option of ordinal i.
enum TConvertValuesOption : quint8 { usccvop_FormatValues = 0, usccvop_LocalizeDecimalSeparator = 1 };
using TConvertValuesOptions = quint32;
constexpr TConvertValuesOptions ConvertValuesOption(TConvertValuesOption o)
{
    return TConvertValuesOptions(1) << o;
}

// ---- Filtered enumeration -------------------------------------------------------------------

// Walks the rows that pass a version and a details filter. The filter fields
// come from the table type: INTV is the version of types 27, 28, 30 and 29,
// TOURID the details of types 29 and 6; any other type has neither and every
// row passes. -1 compares like any other value.
class TTable_RecordEnumerator {
public:
    TTable_RecordEnumerator(const TYClass_Table* ATable, qint32 AVersionID, qint32 ADetailsID);
    bool MoveNext();
    TYClass_Record* GetCurrent() const;

private:
    const TYClass_Table* FTable;
    qint32 FVersionID;
    int FVersionIDFieldIndex = -1;
    qint32 FDetailsID;
    int FDetailsIDFieldIndex = -1;
    int FRecordIndex = -1;
};

// The table's one enumerable view of its rows. Records(...) sets its filter
// and returns it; each enumeration copies the filter when it starts, so an
// enumeration under way keeps its own. Usable in a range-for.
class TTable_Records {
public:
    explicit TTable_Records(const TYClass_Table* ATable) : FTable(ATable) {}
    void SetFilter(qint32 AVersionID, qint32 ADetailsID)
    {
        FVersionID = AVersionID;
        FDetailsID = ADetailsID;
    }
    TTable_RecordEnumerator GetEnumerator() const
    {
        return TTable_RecordEnumerator(FTable, FVersionID, FDetailsID);
    }

    struct Sentinel {};
    class Iterator {
    public:
        explicit Iterator(TTable_RecordEnumerator E) : FEnumerator(E) { FAtEnd = !FEnumerator.MoveNext(); }
        TYClass_Record* operator*() const { return FEnumerator.GetCurrent(); }
        Iterator& operator++()
        {
            FAtEnd = !FEnumerator.MoveNext();
            return *this;
        }
        bool operator!=(Sentinel) const { return !FAtEnd; }

    private:
        TTable_RecordEnumerator FEnumerator;
        bool FAtEnd = true;
    };
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Sentinel end() const { return {}; }

private:
    const TYClass_Table* FTable;
    qint32 FVersionID = -1;
    qint32 FDetailsID = -1;
};

// The marker class of the frame that shows a table carrying compare data.
class TYFrame_TableCompareView : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_TableCompareView, TY_Quarvo)
};

// ---- The table ------------------------------------------------------------------------------------

// TableStructure: a table stored without its own structure shares its owner's:
//   loading it must not give it an empty one that hides the owner's.
#define TYClass_Table_ITEMS(X)                                                                               \
    X(CHILD_NEW_OR_STORED, 1, TYClass_TableStructure, TableStructure, "")                                    \
    X(CHILD, 2, TYClass_TableData, TableData, "")                                                            \
    X(ANY_CHILD, 3, TableClassData, "")                                                                      \
    X(VALUE, 4, TY_PropertyString, String, DataDescriptor, SetDataDescriptor, "")

class TYClass_Table : public TY_Quarvo, public IQuarvoTable, public IQuarvoRecordTable {
    QUARVO_CLASS(TYClass_Table, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Table)
    // Child 1 the own structure (declared only when new or when the loaded
    // data holds one, so that a table that shares its owner's structure
    // stays without one), child 2 the table data, child 3 the class data (of
    // the class the stream names), property 4 DataDescriptor.
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The display name.
    QString GetUserClassName() const override;
    // The image index of the table structure.
    qint32 GetImageIndex() const override;
    QString Compare_GetDescriptor() const override { return TableDescriptor(); }
    bool GetDisplayCompareFrame() const override { return true; }
    bool CollectionCompareItemID(QString& ID) override;
    // One node per row; none for table types 1, 11 and 36; for types 10 and
    // 18 one node per row's class data.
    void TreeViewUI_CreateChildNodes() override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // A parentless table with a copy of the system structure of that
    // descriptor, or with an empty own structure when none is known.
    static QuarvoPtr<TYClass_Table> CreateFromSystemStructure(const QString& Descriptor);

    // ---- Structure ----
    // The own structure (child 1), or null.
    // Never null: raises EPlatformError when neither an own structure nor
    // an owner's gives one.
    TYClass_TableStructure* GetTableStructure() const;
    TYClass_FieldDefs* FieldDefs() const;
    TYClass_TableDescription* Description() const;
    // The table type of the description.
    quint16 TableType() const;
    // Frees the own structure, so that the table shares its owner's.
    void ClearTableStructureInstance();
    // The own structure, made (empty) where the table has none, at its
    // place in the layout.
    TYClass_TableStructure* MakeOwnTableStructure();
    // -1 when absent; a-z compared ignoring case.
    int FindFieldIndex(const QString& FieldName) const;
    int GetFieldDefsCount_Intf() const;

    TY_Quarvo* GetTableClassData() const { return TableClassData(); }
    void SetTableClassData(QuarvoPtr<TY_Quarvo> Value);
    // Child 3 is only the placeholder the loader makes when the stream holds nothing there.
    bool EmptyTableClassData() const;
    // DataDescriptor when not empty, else the structure's descriptor.
    QString TableDescriptor() const;
    QString StructureDescriptor() const;
    // The description's display name in the user language, else the table descriptor.
    QString DisplayName() const;
    int RecordCount() const { return GetRecordCount(); }
    TTable_GetExtendedValidationInfo OnGetExtendedValidationInfo;

    // ---- Rows ----
    int GetRecordCount() const final;
    TYClass_Record* GetRecord(int AIndex) const;
    TYClass_Record* FindRecord(int AIndex) const;
    QString GetRecordFieldData(int ARecordIndex, int AFieldIndex) const;
    // Overwrites the value and marks the row changed; nothing when the row does not exist.
    void ChangeRecordFieldData(int ARecordIndex, int AFieldIndex, const QString& ANewValue);
    TYClass_Record* AppendRecord();
    TYClass_Record* AddRecord(const TYClass_Record* ASourceRecord);
    // A row with the smallest free record ID in state trst_update, with the
    // field defaults when asked.
    TYClass_Record* AppendObjectRecord(bool AUseDefaults);
    TYClass_Record* InsertObjectRecord(int AInsertIndex, bool AUseDefaults);
    // Without ADoInsert an index inside the rows changes nothing (false);
    // with it an object row is inserted there. An index at or beyond the
    // count appends object rows until it exists.
    bool ObjectRecordNeeded(int ARecordIndex, bool ADoInsert, bool AUseDefaults);
    void DeleteRecord(int AIndex) final;
    // A main row of a layer table with components takes its components with it.
    void DeleteObjectRecord(TYClass_Record* ARecord);
    void ClearRecords() final;
    // No value in the fields that count: from index 2 (3 for table types
    // 10, 11, 18, 22 and 23), from the depth-to field on in layer tables
    // with components, without fields 7 and 8 in "QOT2SVST".
    bool RecordEmpty(const TYClass_Record* ARecord) const;
    bool RecordEmpty(int AIndex) const { return RecordEmpty(FindRecord(AIndex)); }
    // Frees rows without any value (key fields included) from the end.
    void DeleteLastEmptyRecords();
    // The defaults of the fields from index 2 on for the empty fields of the
    // row ("$%NOW$" computed as a formula and stored as a date,
    // "$%WSUSERNAME$" the user's login name, "$%ReadOnlyAfterCreate$"
    // nothing). True when such a field is also a field of the location
    // register ("LOCREG"), whose row the caller then updates.
    bool SetDefaultValues(TYClass_Record* ADestinationRecord);
    // With ADoStructureCheck the structures must be identical (else false,
    // nothing copied); every row of ATable is appended as a copy.
    bool AppendTable(const TYClass_Table* ATable, bool ADoStructureCheck);
    // Rows with a value copied by field name; values of fields this table
    // lacks are dropped, rows without values give no row.
    void AppendTableByStructure(const TYClass_Table* ASourceTable);

    // ---- Columns ----
    // Every row's values re-indexed to the fields of the same name in
    // ADestinationFieldDefs (values of fields it lacks dropped); the
    // structure is not changed: callers replace it afterwards.
    void MapToStructure(const TYClass_FieldDefs* ADestinationFieldDefs);
    void RemoveFields(const TQuarvoIntegerCollection& AFields);
    void RemoveColumn(int AFieldIndex);
    void ClearColumn(int AFieldIndex);

    // ---- Enumeration ----
    TTable_Records& Records(qint32 AVersionID, qint32 ADetailsID);
    TTable_Records& Records(qint32 AVersionID) { return Records(AVersionID, -1); }
    TTable_Records& Records() { return Records(-1, -1); }

    // ---- IQuarvoTable ----
    IQuarvoRecord* AppendRecord_Intf(qint32 ARecordID) final;
    IQuarvoRecord* GetRecord_Intf(int AIndex) const final;
    IQuarvoRecord* FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const final;
    IQuarvoFieldDefs* GetFieldDefs_Intf() const final;

    // ---- IQuarvoRecordTable ----
    TY_Quarvo* GetRecordTableStructure() const final;
    int GetRecordTableRecordIndex(const TYClass_Record* ARecord) const final;
    int GetRecordTableMainRecordIndex(const TYClass_Record* ARecord) const final;

    // ---- Change state ----
    // After loading or saving: the loaded IDs recorded (not for the version
    // tables 26 to 32, nor for the well tables 3 to 8 and 15 with
    // AHasASBVersions), every row unchanged.
    void STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs);
    // Every row counts as inserted: the whole table will be written.
    void STATE_SetFullUpdateFlags();
    // Whether editing is allowed and rows were deleted, updated or inserted.
    bool STATE_CalculateUpdated();
    // The whole content must be replaced: duplicate IDs were loaded or the
    // table type is 26 to 32.
    bool Edit_ReplaceTableContentInDB() const;

    // ---- Layer rows and depth intervals (TY_Table_Layers.cpp) ----
    // A new row (appended for APosition -1) with the smallest free record
    // ID; with components a new layer (ALayerID -1) or the next component
    // of the layer; for table type 19 the version number from the descriptor.
    TYClass_Record* CreateLayerRecord(qint32 ALayerID, bool AUseDefaults, int APosition);
    bool HasLayerComponents() const;
    int GetTypeDependedRecordCount(qint32 ALayerID) const;
    TYClass_Record* FindTypeDependedRecord(int AIndex) const;
    // The main row of main index AIndex (ALayerID -1) or the component of
    // the layer with sub index AIndex.
    TYClass_Record* FindRecord(int AIndex, qint32 ALayerID, int ALayerIDFld, int ALayerCntFld) const;
    // The layer's main row and its main index; null (AIndex the number of
    // main rows less 1) when the layer has none.
    TYClass_Record* FindMainRecord(qint32 ALayerID, int ALayerIDFld, int ALayerCntFld, int& AIndex) const;
    // With components the main row of ARecord's layer and its main index;
    // without ARecord and its row index.
    TYClass_Record* FindMainRecord(const TYClass_Record* ARecord, int& AMainIndex) const;
    TYClass_Record* FindPreviousMainRecord(qint32 ALayerID, int ALayerIDFld, int ALayerCntFld) const;
    bool FindLayerRecord(int ARecordIndex, int ALayerIDFld, int ALayerCntFld, qint32& ALayerID, int& AMainDS,
                         int& ASubDS) const;
    // Top and bottom depth of a layer row; the flags tell that a
    // component's depth was taken from its main layer.
    void GetLayerTopBottom(const TYClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo,
                           bool& ATopCalculated, bool& ABottomCalculated) const;
    void GetLayerTopBottom(const TYClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo) const;
    bool CheckLayerRecordRange(const TYClass_Record* ALayerRecord, int I, bool IsNullBased, bool IsDepthNumb,
                               int DepthFromFld, int DepthToFld, double& ADepthFrom, double& ADepthTo) const;

    // ---- Searches by name and key fields (TY_Table_Lookups.cpp) ----
    TYClass_Record* FindRecordByINVID(const QString& ASearchINVID, int& AIndex) const;
    TYClass_Record* FindRecordByINVID(const QString& ASearchINVID) const;
    TYClass_Record* FindRecordByRecordID(qint32 ARecordID) const;
    TYClass_Record* FindRecordByString(const QString& ASearchValue, const QString& AFieldName) const;
    TYClass_Record* FindRecordByInteger(qint32 ASearchValue, const QString& AFieldName) const;
    TYClass_Record* FindRecordByInteger(qint32 ASearchValue, const QString& AFieldName,
                                        int& ARecordIndex) const;
    QString GetFieldContentByFieldContent(const QString& AResult, const QString& AField,
                                          double AContent) const;
    // Every INVID becomes the project ID, the object number with at least
    // four digits and the old INVID's characters 11 to 16.
    void ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID);

    // ---- Whole-column questions ----
    bool IsEmptyColumn(int AFieldIndex) const;
    int GetRecordCountByField(const QString& AFieldName) const;
    int GetFieldValueCount(int AFieldNr) const;
    bool HasFieldValue(int AFieldNr, const QString& AValue) const;
    // The names of the fields from ParameterStart on with a value in some row.
    void GetFieldsWithContent(QStringList& AFieldList, int ParameterStart) const;
    // The names of the fields from AParameterStart on in which some row holds exactly AValue.
    void GetUsedFieldsValue(QStringList& AFieldList, const QString& AValue, int AParameterStart) const;
    int GetMaxFieldContentLen(const QString& AFieldName) const;
    int GetFieldContentList(const QString& AFieldName, QStringList& AList,
                            TSVO_TableFieldContentListOptions AListOptions, int AStartRow = -1,
                            int AEndRow = -1) const;
    QString GetFieldContentText(const QString& AFieldName, TSVO_TableFieldContentListOptions AListOptions,
                                int AStartRow = -1, int AEndRow = -1) const;
    void FieldValuesToStrings(int AFieldIndex, QStringList& AList,
                              TFieldContentListOptions AListOptions) const;
    QString FieldValuesToString(int AFieldIndex, QChar ADelimiter) const;
    QString FieldValuesToString(int AFieldIndex, int ADecimals, QChar ADelimiter) const;

    // ---- Master-detail (a detail row's key field equals the master key exactly) ----
    int DetailRecordCount(int ADetailKeyIndex, const QString& AMasterKey) const;
    TYClass_Record* FindDetailRecord(int ARecordIndex, int ADetailKeyIndex, const QString& AMasterKey) const;
    int GetDetailRecordIndex(const TYClass_Record* ADetailARecord, int ADetailKeyIndex,
                             const QString& AMasterKey) const;

    // The next number of an ID field within the rows whose group field
    // equals AGroupValue (the text after a first "-" counts): the smallest
    // gap with AUseGap, else the greatest plus one; 1 when a field is absent.
    qint32 GetFreeID(const QString& AGroupField, const QString& AGroupValue, const QString& AIDField,
                     const TYClass_Record* AExcludeRecord, bool AUseGap) const;

    // ---- Measurement and sample rows (SMPDATE with SMPTIME as the time stamp) ----
    void FindBoundRecords(double ASearchDateTime, const QString& AINVID, TYClass_Record*& ABeforeRecord,
                          TYClass_Record*& AExactRecord, TYClass_Record*& AAfterRecord) const;
    // Groups of rows that share a sampling time (and, with AUseSmpName, a
    // sample name): one entry "SMPID|SMPID..." per group in AList, its
    // display line with the count in ANameList.
    void FindMultipleMesRecords(QStringList& AList, QStringList& ANameList, bool AUseSmpName) const;
    // The rows of the SMPIDs of such an entry, added to a list that borrows them.
    void GetMultipleMesRecords(const QString& AListEntry,
                               TQuarvoObjectCollectionBase<TYClass_Record>& ARecords) const;

    // ---- Restriction and copying ----
    void RemoveRecordsNotInINVIDList(const QStringList* AINVIDList, const QString& ALocationINVID);
    // The table becomes a copy of ASourceTable that finds its structure
    // through the source's owner, restricted to the INVIDs and reduced by
    // each selector (failures of a selector ignored).
    void PrepareDataForCalulation(const TYClass_Table* ASourceTable, const QStringList* AINVIDList,
                                  const QString& ALocationINVID, const QStringList& ASelectors);
    void PrepareDataForCalulation(const TYClass_Table* ASourceTable, const QStringList& ASelectors);
    // As TYClass_TableData::MakeSelection with the table's field list.
    void MakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
    // The same for a non-empty selection, every failure swallowed (the table
    // may then be partly reduced).
    void TryMakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker);
    // The rows that satisfy the selection, added to ADstTable by reference:
    // the destination's row list then borrows them (it never frees them) and
    // the source keeps them. The destination must be emptied before the
    // source frees or changes its rows. Rows the destination held before are
    // freed when it owned them.
    void GetSelection(const QString& ASelection, TYClass_Table* ADstTable, QChar AMultiJoker,
                      QChar ASingleJoker) const;

    // ---- Sorting (TY_Table_Sort.cpp) ----
    // Ascending by one field of the type letter AFldType ("C"/"M" text, "D"
    // calendar day, "N" number; empty numbers first); equal rows keep their
    // sort-ID order. The sort IDs become 1..n afterwards.
    void SortBySingleField(int AFieldIndex, const QString& AFldType);
    // By one or two fields (AFieldNr2 -1 for one), the type letters from the
    // fields; field 2 descending with ADownSort2; ADownSort1 reverses the
    // whole result. The sort IDs are not renumbered.
    void SortByField(int AFieldNr1, int AFieldNr2, bool ADownSort1, bool ADownSort2);

    // ---- Unit conversion, interpretation and recoding (TY_Table_Units.cpp) ----
    // The values of the fields with units converted from the database unit
    // into AUnitSystem's (or, for an empty unit system with
    // usccvop_FormatValues, only rewritten with the display decimals). The
    // missing-value codes stay in fields without negative values; texts that
    // are no numbers stay as they are.
    void UNITSYSTEM_ConvertValues(const QString& AUnitSystem, TConvertValuesOptions AConvertValuesOptions);
    // The values of ASourceTable's fields converted in place into the units
    // of this table's fields of the same name.
    void UNITSYSTEM_ConvertSourceValues(TYClass_Table* ASourceTable) const;
    void MakeInterpretation(TSVO_InterpretationTypes AWhatToDo);
    void MakeMesLoadInterpretation();
    // The dictionary codes of the changed rows recoded by the dictionary
    // registration where the field's dictionary uses recoding.
    void RecodeInputCodes();
    void AddValuesToAllRecords(const TYClass_Record* ASource, int ASourceCount, int AStartIndex,
                               bool ACopyExtMesData);

    // ==== Editing and validation (editing/) ====
    // Validation never raises: the outcome is in AValidInfo, whose
    // InFieldIndex names the field. The edited text is checked without
    // content checks (AEditContent may come back corrected by a dictionary
    // field); the stored value with them.
    void Edit_ValidateFieldContent(TYClass_Record* AValidateRecord, TTY_ValidInfo& AValidInfo,
                                   QString& AEditContent);
    void Edit_ValidateStaticFieldContent(TYClass_Record* AValidateRecord, TTY_ValidInfo& AValidInfo);
    // The stored values of the fields in order; stops at the first invalid one.
    void EDIT_ValidateStaticRecordContent(TYClass_Record* AValidateRecord, const QList<int>& AFields,
                                          TTY_ValidInfo& AValidInfo);
    // Every field (but the ignored ones) of every row to be imported as new
    // or updated is validated; the invalid ones are recorded in the row's
    // import record information (its RecordClassData).
    void EDIT_ValidateImportData(const QList<int>* AIgnoreFields);
    void Edit_SpellFieldContent(class TQuarvoEditSpellChecker& AEditSpellChecker, TTY_ValidInfo& AValidInfo);
    // False with message 4749 when another row has the depth-to value.
    bool Edit_ValidDuplicateDepths(TYClass_Record* AValidateRecord, TTY_ValidInfo& AValidInfo,
                                   const QString& ACurrentDepth) const;
    QString Edit_ContentToEditControl(const TYClass_Record* AEditRecord, int AFieldIndex) const;
    QString Edit_ContentToDisplayControl(const TYClass_Record* AEditRecord, int AFieldIndex) const;
    // Converts and stores an edited value; true (the index added to
    // AUpdateFields when given, the row marked changed) when it changed.
    bool Edit_ContentFromControl(TYClass_Record* AEditRecord, int AFieldIndex, const QString& AEditContent,
                                 double AEditDateTime, class TYClass_IDList* AUpdateFields);
    // Fills the fields that depend on the changed one; each field set is
    // added to ACalculatedFields once.
    void Edit_FieldContentChanged(TYClass_Record* AEditRecord, int AFieldIndex,
                                  class TYClass_IDList* ACalculatedFields, QString& ACalculationMessage);
    void BeforeDuplicateObject();
    void Edit_AfterRecordDuplicate(TYClass_Record* AEditRecord);
    void Edit_AfterRecordsDuplicate();
    void Edit_BeforeInsertRecord(const TYClass_Record* ACurrentRecord);
    // The next free test ID of a sample table ("3", or "2A" at a depth that
    // has a test); empty when it cannot be given.
    QString Edit_GetNewY1TestID(const TYClass_Record* AEditRecord) const;
    // An empty list is filled with all field indexes.
    void EDIT_PrepareGridFields(QList<int>& AGridFields, int& AFixedCols) const;
    bool EDIT_CanEditField(int AFieldIndex) const;
    // ==== end editing ====

    // ==== Statistics and chart series (statistics/) ====
    // The summary statistic of a field's numbers (the results are not reset:
    // pass fresh ones). Rows without a number are skipped; without
    // AAllowNegativeValue the missing-value codes are skipped and other
    // negative values count by their absolute value. The measurement time
    // (fields 4 and 5) gives the first, last, minimum and maximum dates.
    void CalculateFieldStatistic(int AFieldIndex, bool AAllowNegativeValue,
                                 TSummaryStatisticResults& AStatisticResults,
                                 const TYClass_Record* AExcludeRecord) const;
    // The percentile of all numbers of the field; 0 for fewer than two.
    double CalculatePercentil(int AFieldIndex, double APercent) const;
    // The text of a statistic of a report or graphic macro ("MEAN",
    // "FIRSTDATE", "PERCENTIL" ...); empty when it cannot be given.
    QString CalculateStatisticMacro(const TYClass_FieldDef* AFieldDef, int AFieldIndex,
                                    const QString& AStatisticName, const QString& AOptionalFormat,
                                    const TYClass_Record* AExcludeRecord) const;
    // One row per period appended to AResultTable (a copy of the period's
    // first row with its date replaced by the period key). The rows must be
    // sorted by ADateField. A result field of -1 is not written.
    void CalculateTimeStatistic(TStatisticMethods AStatisticMethods, TTimeRange ATimeRange,
                                TTimeRangePos ATimeRangePos, int AStartMonth, TYClass_Table* AResultTable,
                                int ADateField, int AValueField, int AResultFieldMean, int AResultFieldSum,
                                int AResultFieldMin, int AResultFieldMinDate, int AResultFieldMax,
                                int AResultFieldMaxDate, int AResultFieldMedian) const;
    // The statistic of a series sorted by its x field; the global x range
    // is widened to the series' (a range bound that is no number is replaced).
    void CalculateParameterStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                     TSummaryStatisticResults& AStatisticResults, double& AGlobalTimeXMin,
                                     double& AGlobalTimeXMax) const;
    // The same over the rows whose x lies in 0..1 (all with
    // AUseNormValues false); the number of rows used.
    int CalculateRangeStatistic(int ATimeXFieldIndex, int AStatisticFieldIndex,
                                TSummaryStatisticResults& AStatisticResults, bool AUseNormValues) const;
    // The column scaled to 0..1; a constant column keeps its values (scale 0).
    void Normiere(int AColumnIndex, double& AUsedScale, double& AMinVal);
    void Normiere(int AColumnIndex);
    // Keeps the rows whose spacing to the next row lies in the window, and
    // the row after each such row (marked with 1 in field 4); frees the rest.
    void SelectByMesFrequency(int ADateField, bool AGreaterEqual, double AStartValue, bool ALessEqual,
                              double AStopValue);
    // Every row's AParamField recomputed by the formula, "$PARAM$" standing
    // for the row's value; a row whose formula fails keeps its value.
    void CalculateSimpleParamFormel(const QString& AFormel, int AParamField);
    // The rows of a chart curve (field 0 x in 0..1, field 1 y, field 4 the
    // point kind) as device points appended to ACurvePoints (field 0 the
    // mirrored device y, field 1 the device x, field 4 the kind).
    void CalculateCurvePoints(const IQuarvoChartWorld& AWorld, TYClass_Table* ACurvePoints, bool ADrawStair,
                              bool ADrawToChartEnd) const;
    // ==== end statistics ====

    // ==== Exchange with dictionaries and collections (exchange/) ====
    // One code per row: field 0 the code, 1 the long text, 2 the norm text
    // (read with AReadNorm). A code met twice raises EQuarvoError 1740; a
    // long text met twice gets " [code]" appended, and raises 1742 when that
    // text was met too. Codes added before an error remain.
    void DICTIONARY_FillFromTable(class IQuarvoEditDictionary* ADictionary, bool AReadNorm) const;
    // The loaded dictionary of the descriptor, else, for a database
    // dictionary, one built from this table's rows and added to the loaded
    // dictionaries; null when neither.
    IQuarvoEditDictionary* DICTIONARY_LoadDatabaseDictionary(const QString& ADictionaryDescriptor) const;
    // The dictionary's codes updated from the rows (indexes -1 for no norm
    // texts or categories); codes no row names are freed. AErrors (when
    // given) receives the categories that are not allowed.
    void Dictionary_RefreshCodes(IQuarvoEditDictionary* ADictionary, int ACodeTextIdx, int ALongTextIdx,
                                 int ANormTextIdx, int ACategoriesIdx, qint32 ADefaultCodeBaseOptions,
                                 const QString& AInputCategoriesCodes, bool ASEP3JUV,
                                 QStringList* AErrors) const;
    // Fills this empty table with the fields and rows of a dictionary's editor.
    void Dictionary_BuildTable(const IQuarvoEditDictionary* ADictionary, bool AForDictionaryEdit);
    // One row per item, column q the item's property AProperties[q]; the
    // row's QuarvoTag the item. Raises EPlatformError for a property kind it
    // cannot carry.
    void CollectionClassToTable(TY_Quarvo* AQuarvoCollectionClass, const QList<quint8>& AProperties);
    // The collection's items rebuilt from the rows (a row's tagged item the
    // start of its new item); each row's QuarvoTag then its new item.
    void CollectionTableToClass(TY_Quarvo* AQuarvoCollectionClass, const QList<quint8>& AProperties);
    // True when no object GUID of this table occurs in ASourceTable; the
    // common ones are added to ADiffs.
    bool QuarvoGUIDSOK(const TYClass_Table* ASourceTable, class TYClass_CopyGUIDsDiffs* ADiffs) const;
    // ==== end exchange ====

    // ==== Delimited text and simple table files (files/) ====
    // (files/TY_Table_Files.cpp; the line rules in files/Quarvo_DelimitedText.h.)
    // One row per line and one text field (length 255) per column, appended
    // to a structure that is expected to have no fields yet: values at field
    // indexes 0, 1, 2 ...; with AHasHeader the first line names the columns,
    // a column without a name is "Col " and its 1-based number.
    void ReadFromASCII(const QStringList& AASCIIData, QChar ADelimiter, bool AHasHeader);
    // The file's lines (byte-order mark, else the ANSI code page setting).
    void ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader);
    // An optional header line (not written when empty, trailing delimiters
    // removed) and one line per row. With ";" the "." of a number that is not
    // zero becomes ","; dates, times and texts keep their points. A table
    // without field definitions writes the columns up to the highest field
    // index that holds a value in some row.
    void CreateASCII(QStringList& ADestination, QChar ADelimiter, TExportHeaderType AHeaderType,
                     const QString& AUnitSystem) const;
    // CreateASCII with the list separator of the format settings, saved in
    // the ANSI code page with CR LF.
    void SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType,
                         const QString& AUnitSystem) const;
    // The rows as the matrix literal of the computer-algebra system Maxima.
    void SaveMaximaMatrix(const QString& AFileName) const;
    // The descriptor and the rows (";" with the field names) in "Table.txt"
    // of the user's temporary folder; returns the file name.
    QString DebugTable() const;
    // One row per line of a data-sequence value block (tab-separated depth
    // and value): record ID the 1-based line number, field 2 ASNDID, fields
    // 3 and 4 the parts; lines without parts are skipped but counted.
    void AddDataSequenceBlobString(qint32 ASNDID, const QString& ABlobString);
    // SMPDATE and SMPTIME (with the first table-name prefix that has both)
    // become one time-stamp field SMPDATTIM at the date field's place.
    void BuildSMPDATTIM();
    // Date and time-stamp fields become text fields; whole-day time stamps
    // are written as dates first.
    void ConvertXLSDates();
    // ==== end delimited files ====

    // ==== Instrument and laboratory files (files/) ====
    // (files/TY_Table_Instruments.cpp.) Both replace the fields and rows and
    // return whether rows resulted.
    // The long table (one row per sample and parameter) pivoted into one row
    // per sample (the group fields) with one text column per parameter name
    // (sorted, case ignored); the other source fields become the value
    // extension's comment and, as copies, the TableClassData field list.
    bool TransformLDMTable(const TYClass_Table* ASourceTable,
                           const class IQuarvoImportDataSourceLDM* AOptions);
    // An Octoware export ("\"-separated tagged lines): one row per "OCT>" line.
    bool TransformOctowareTable(const QString& AFileName);
    // ==== end instrument files ====

    // ==== Comparison with limit-value lists (limits/) ====
    // (limits/TY_Table_Limits.cpp; the lists in limits/IQuarvoCompLists.h.)
    // The class text of the row: the name of the list after the last one
    // whose limit a positive value exceeds, ">" and the last list's name
    // beyond it, "Unit Error" when a value cannot be converted, empty when
    // no list has a field of the row.
    static QString LISTCOMPARE_ClassificateRecord(const class IQuarvoCompListGroup* ACompListGroup,
                                                  const TYClass_Record* ARecord);
    // Whether the value exceeds the list field's limit (a limit of 0 or less
    // never); the result row gets, by field index, the field name, long
    // name, limit, unit, value, value / limit (4 decimals) and the
    // exceedance in percent (2 decimals), its record ID the field index.
    static bool LISTCOMPARE_CalculateField(const class IQuarvoCompListGroup* ACompListGroup,
                                           const TYClass_Record* ARecord, const TYClass_FieldDef* AField,
                                           int AFieldIndex, const class IQuarvoCompListField* CompListField,
                                           TYClass_Record* CompareResult);
    static bool LISTCOMPARE_CalculateField(const class IQuarvoCompListGroup* ACompListGroup,
                                           const TYClass_Record* ARecord, const TYClass_FieldDef* AField,
                                           int AFieldIndex, const class IQuarvoCompListField* CompListField);
    // One result row per field of ACalculateFields that exceeds its limit
    // in ACompList, appended to this table.
    void LISTCOMPARE_CalculateRecord(const class IQuarvoCompListGroup* ACompListGroup,
                                     const class IQuarvoCompList* ACompList, const TYClass_Record* ARecord,
                                     const TYClass_FieldDefs* ARecordFieldDefs,
                                     const QStringList& ACalculateFields);
    // ==== end limits ====

private:
    friend class TYClass_Tables;
    // The structure a table made by TYClass_Tables::AddTableWithStructureCopy
    // copies as its own while its layout is made; null otherwise.
    const TY_Quarvo* NewChildCopySource(quint8 Ident) const override;
    const TYClass_TableStructure* FOwnStructureSource = nullptr;
    // The own structure, else the owner's; null for none.
    TYClass_TableStructure* FindTableStructure() const;
    // The layer fields of the structure (-1 where it has none).
    struct TLayerFields {
        int LayerID = -1;
        int Counter = -1;
        int DepthFrom = -1;
        int DepthTo = -1;
    };
    TLayerFields LayerFields() const;

    std::unique_ptr<TTable_Records> FRecords;

    // The name index of the structure's field list: valid for that list
    // while its items are the ones indexed; a hit is checked against the
    // field's name, a miss falls back to the list's own search.
    struct TFieldNameIndex {
        const TYClass_FieldDefs* Fields = nullptr;
        std::vector<TY_Object*> Items;
        QHash<QString, int> Index;
    };
    mutable TFieldNameIndex FFieldNames;
    void RebuildFieldNameIndex(const TYClass_FieldDefs* Fields) const;
};
