// One row of an in-memory table. A record holds its values by field index
// (index i is the i-th field definition of the table structure's field list)
// as texts in one fixed text form per type; typed getters and setters
// convert. A numeric measurement value may carry a measurement-value
// extension. The record knows nothing of its field definitions by itself:
// operations that need names, types or lengths ask the nearest table above
// it (IQuarvoRecordTable).
//
// Value rules that callers rely on:
// - an absent entry is an empty (NULL) value; the setters never keep an
//   entry with the empty text, setting the empty text removes the entry;
// - entries keep the order in which they were added; AddValue and
//   AddRecordValue append without looking, and every lookup takes the first
//   entry of an index;
// - field index -1 (and any index outside 0 to 65535, see MaxRecordFields)
//   is no field: reading gives the empty text, writing does nothing;
// - reading and writing by field index take constant time, however many
//   values the record holds;
// - no conversion raises: integers and times give 0, reals NaN, dates 0.
//
// Stored text forms (the database layer reads and writes them): integers as
// decimal digits; reals with 12 significant digits ("." and no exponent) or
// fixed with the given decimals; dates "DD.MM.YYYY"; times "hh:mm"; time
// stamps "DD.MM.YYYY hh:mm:ss:zzz"; the empty text for the date 0 and for
// the invalid value.
//
// Sources: TY_Record.cpp (values and lifecycle), TY_Record_Table.cpp (the
// operations through the table, whole-record and column operations, the
// database layer's rows, matching), TY_Record_Measurement.cpp (measurement
// values, interpretation, identity and display, field definitions from rows).
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Quarvo.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/IQuarvoRecord.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IQuarvoRecordTable;
class TQuarvoIntegerCollection;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_IDList;
class TYClass_TableDescription;
class TYDO_DF_DataRecord;
class TYDO_DF_ExecuteCommand;

enum TRecordState : quint8 { trst_read = 0, trst_update = 1, trst_new = 2, trst_delete = 3 };
enum TRecordLockType : quint8 { rlockt_None, rlockt_HasMeasurements, rlockt_HasDocuments };
enum TRecordReadOnlyType : quint8 {
    rroyt_NotCalculated,
    rroyt_ReadOnlyConditionTrue,
    rroyt_ReadOnlyConditionFalse
};
enum TCombineMethod : quint8 { trec_comb_ID = 0, trec_comb_Display = 1 };

// How values are interpreted for output; a set has bit i for the option of
// ordinal i. Only tsvo_DoInterpret, tsvo_Make8899ToNull, tsvo_KeepNWG,
// tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals and tsvo_NWGToNull
// change a record's values.
enum TSVO_InterpretationType : quint8 {
    tsvo_DoInterpret = 0,
    tsvo_Make8899ToNull = 1,
    tsvo_KeepNWG = 2,
    tsvo_AddEmptyMesDS = 3,
    tsvo_ReplaceDecimalDelimiter = 4,
    tsvo_ReformatDecimals = 5,
    tsvo_AppendExtMesData = 6,
    tsvo_MakeLayerSelection = 7,
    tsvo_NWGToNull = 8,
    tsvo_SampleGroundDescriptionAtTop = 9,
    tsvo_TranslateSpecialStyleSheets = 10,
    tsvo_BuildSMPDATTIM = 11,
};
using TSVO_InterpretationTypes = quint32;
constexpr TSVO_InterpretationTypes InterpretationOption(TSVO_InterpretationType o)
{
    return TSVO_InterpretationTypes(1) << o;
}

// ---- Value entries ----------------------------------------------------------------

// A record's field indexes are 16-bit (the stored form of its values keeps
// them so): a table has at most this many fields whose values a record can
// hold. Readers that make a field per column or parameter of outside input
// refuse wider input (EQuarvoError 4244) before anything is made.
inline constexpr int MaxRecordFields = 0x10000;

class TMEMClass_RecordValue : public TObject {
public:
    static QuarvoPtr<TMEMClass_RecordValue> Create(quint16 AFieldIndex = 0,
                                                   const QString& AValue = QString());

    // Set by the collection that holds the entry (it indexes the entries
    // by it): read it, never write it.
    quint16 FieldIndex = 0;
    QString Value;

    // Owned; none until first needed.
    TMEMClass_MesValueExtension* MesValExt() const { return FMesValExt.get(); }
    TMEMClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear() { FMesValExt.reset(); }
    // Field index and text; the own extension is replaced by a copy of the
    // source's lines (none when the source has none).
    void AssignClass(const TMEMClass_RecordValue& Source);

protected:
    TMEMClass_RecordValue() = default;
    ~TMEMClass_RecordValue() override = default;

private:
    std::unique_ptr<TMEMClass_MesValueExtension> FMesValExt;
};

// The values of a record in the order they were added; nothing sorts them.
// The first entry of each field index is found through an index of its own
// (a hash of field index to position, made once a record holds more than a
// few values), so that reading and writing a value takes the same time in a
// record of ten values and in one of sixty thousand. The entries change
// only through this collection, which keeps that index true; their field
// indexes are read-only for everyone else.
class TMEMClass_RecordValues : private TQuarvoObjectCollectionBase<TMEMClass_RecordValue> {
    using Base = TQuarvoObjectCollectionBase<TMEMClass_RecordValue>;

public:
    TMEMClass_RecordValues() : Base(true) {}

    using Base::At;
    using Base::begin;
    using Base::Count;
    using Base::end;
    using Base::IsEmpty;

    // Appends a new entry (field index 0, empty text) and returns it.
    TMEMClass_RecordValue* AppendRecordValue() { return Append(0, QString()); }
    // Appends an entry without looking for one of its index (a later entry
    // of an index is never read while the first one exists).
    TMEMClass_RecordValue* Append(quint16 AFieldIndex, const QString& AValue);
    // Room for this many entries, so that a row read with its values
    // grows its list once.
    void Reserve(int ACount) { FItems.reserve(size_t(ACount)); }
    // The first entry of the field index, or null.
    TMEMClass_RecordValue* GetRecordValue(int AIndex) const
    {
        if (AIndex < 0 || AIndex > 0xFFFF) return nullptr;
        if (FSlots.empty()) {
            for (TMEMClass_RecordValue* v : FItems)
                if (v->FieldIndex == AIndex) return v;
            return nullptr;
        }
        for (size_t s = SlotOf(quint16(AIndex));; s = (s + 1) & (FSlots.size() - 1)) {
            const quint32 at = FSlots[s];
            if (at == 0) return nullptr;
            if (FItems[at - 1]->FieldIndex == AIndex) return FItems[at - 1];
        }
    }
    // That entry, or a new one with that index appended; null for no field.
    TMEMClass_RecordValue* RecordValueNeeded(int AIndex);
    // Frees the first entry of the index.
    void RemoveRecordValue(int AIndex);
    // Frees the entry (one of this collection).
    void FreeRecordValue(const TMEMClass_RecordValue* AValue);
    void FreeAll();
    // Every entry's field index becomes NewIndex(its index); an entry given
    // an index outside 0 to 65535 is freed. One pass; the order stays.
    void ChangeFieldIndexes(const std::function<int(int)>& NewIndex);
    // Frees all entries, then appends a deep copy of each source entry in order.
    void AssignClass(const TMEMClass_RecordValues& Source);

private:
    // Records with at most this many values are searched: for them a scan
    // is as fast as the index and needs no memory.
    static constexpr int kScanLimit = 8;
    size_t SlotOf(quint16 AIndex) const { return (quint32(AIndex) * 0x9E3779B1u) >> FShift; }
    // Enters the entry at position Pos unless its index has an entry already.
    void IndexEntry(quint32 Pos);
    void RebuildIndex();

    // Open addressing, at most half full: 0 is a free slot, else the
    // position + 1 of the first entry of an index. Empty while the record
    // holds no more than kScanLimit values.
    std::vector<quint32> FSlots;
    int FShift = 32;
};

// ---- Persistent mirror (present only while a record is written or compared) ----

#define TYClass_RecordValue_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyWord16, Word16, FieldIndex, SetFieldIndex, "")                                    \
    X(VALUE, 2, TY_PropertyString, String, Value, SetValue, "")                                              \
    X(CHILD_IF_STORED, 3, TYClass_MesValueExtension, MesValExt, "")

class TYClass_RecordValue : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RecordValue, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RecordValue)
    void InitProperties() override;

    // Child 3, created on demand.
    TYClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear() { FreeObject(quint8(3)); }
};

#define TYClass_RecordValues_ITEMS(X) X(COLLECTION, TYClass_RecordValue, "")

class TYClass_RecordValues : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RecordValues, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RecordValues)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The marker class by which the frame that shows one record is chosen.
class TYFrame_SingleRecordView : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SingleRecordView, TY_Quarvo)
};

// ---- Enumeration and matching -----------------------------------------------------

struct TReadYRecValue {
    int FieldIndex = 0;
    QString Value;
    const TMEMClass_MesValueExtension* ValueExt = nullptr;  // not owned
};

class TYClass_Record;

class TRecordValueEnumerator {
public:
    explicit TRecordValueEnumerator(const TYClass_Record* ARecord) : FRecord(ARecord) {}
    bool MoveNext();
    TReadYRecValue Current() const;

private:
    const TYClass_Record* FRecord;
    int FValueIndex = -1;
};

// One pair of fields RecordMatch compares.
class TRecordMatchItem : public TObject {
public:
    static QuarvoPtr<TRecordMatchItem> Create(int ASourceValueIndex, int ADestValueIndex,
                                              TQuarvoFieldType ADestFieldType, bool AMatchCaseSensitive);
    int SourceValueIndex = -1;  // field index in the import record
    int DestValueIndex = -1;    // field index in this record
    TQuarvoFieldType DestFieldType = quarft_Text;
    bool MatchCaseSensitive = false;

protected:
    TRecordMatchItem() = default;
    ~TRecordMatchItem() override = default;
};

class TRecordMatchItems : public TQuarvoObjectCollectionBase<TRecordMatchItem> {
public:
    TRecordMatchItems() : TQuarvoObjectCollectionBase<TRecordMatchItem>(true) {}
};

// ---- The record -----------------------------------------------------------------------

// PersistentValues: the mirror of the values exists only while the record is
//   written or compared; it is declared only when loaded data holds one, so
//   that the many rows made at run time do not create and free it each time.
#define TYClass_Record_ITEMS(X)                                                                              \
    X(CHILD_IF_STORED, 1, TYClass_RecordValues, PersistentValues, "")                                        \
    X(ENUM, 2, TY_PropertyByte, TRecordState, RecordState, SetRecordState, "")

class TYClass_Record : public TY_Quarvo, public IQuarvoRecord {
    QUARVO_CLASS(TYClass_Record, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Record)

    // Child 1 (the persistent mirror, while loading only) and the state (2).
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Frees the persistent mirror: at run time only the value list holds values.
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    void AfterTGLoad() override;
    void Compare_BeforeCompare() override;
    void Compare_AfterCompare() override;

    TRecordState GetRecordState() const { return RecordState(); }
    // The object the record stands for or carries (a table, an import record
    // info ...), owned by the record; never stored, never copied. Setting
    // frees the previous one.
    TY_Quarvo* RecordClassData() const { return FRecordClassData.get(); }
    TY_Quarvo* GetRecordClassData() const { return RecordClassData(); }
    void SetRecordClassData(QuarvoPtr<TY_Quarvo> Value);
    const TMEMClass_RecordValues& MEMValues() const { return *FMEMValues; }
    int ValueCount() const { return FMEMValues->Count(); }
    int GetValueCount() const { return ValueCount(); }

    // Code that writes RecordID of a row of a table directly calls
    // NoteRecordIDChanged afterwards (copies and database rows do so).
    qint32 RecordID = 0;
    void NoteRecordIDChanged() const;
    bool RecordSelected = false;
    TRecordLockType RecordLockType = rlockt_None;
    TRecordReadOnlyType RecordReadOnlyType = rroyt_NotCalculated;
    TY_Quarvo* QuarvoTag = nullptr;  // not owned

    // ---- Reading by field index ----
    QString GetValue(int AFieldIndex) const final
    {
        const TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(AFieldIndex);
        return v ? v->Value : QString();
    }
    // ABelowDetectionLimit: the value's extension has the sign "<".
    QString GetValue(int AFieldIndex, bool& ABelowDetectionLimit) const;
    int GetValueLen(int AFieldIndex) const { return int(GetValue(AFieldIndex).size()); }
    bool GetValueEmpty(int AFieldIndex) const final { return GetValue(AFieldIndex).isEmpty(); }
    // The trimmed text as integer; 0 when empty or no integer.
    qint32 GetValueInt(int AFieldIndex) const final;
    // "," and "." both decimal separators, trimmed; NaN when empty or no number.
    double GetValueReal(int AFieldIndex) const final;
    double GetValueRealZero(int AFieldIndex) const;
    double GetValueReal(int FieldIndex, bool& ValueOK) const final;
    // Rounded to ASignifikant significant digits when valid.
    double GetValueReal(int AFieldIndex, int ASignifikant, bool& AValueOK) const;
    // Rounded to RoundToDecimals decimals, halves away from zero; NaN stays NaN.
    double GetValueReal(int FieldIndex, int RoundToDecimals) const;
    // The text with "." replaced by the user's decimal separator.
    QString GetValueRealDisplay(int FieldIndex) const;
    // 0 for an empty text and for a text that is no "DD.MM.YYYY" date.
    double GetValueDate(int FieldIndex) const final;
    // The date in the configured date order; empty stays empty, a text that
    // is no date stays as it is.
    QString GetValueDateDisplay(int FieldIndex) const;
    // hh:mm:ss:zzz with missing parts 0; 0 when empty or unreadable.
    double GetValueTime(int FieldIndex) const;
    // The time-stamp form, the time part may be missing; 0 when empty or unreadable.
    double GetValueTimeStamp(int FieldIndex) const final;
    // The date field's time stamp; when it has no time of day and
    // TimeFieldIndex is not -1, the "hh:mm" of the time field is added. 0
    // when the date field holds no date.
    double GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const final;
    TMEMClass_MesValueExtension* GetValueExtRead(int FieldIndex) const;
    // Created when missing; null when the field has no value.
    TMEMClass_MesValueExtension* GetValueExtWrite(int FieldIndex);
    TMEMClass_RecordValue* GetRecordValueAt(int Index) const { return FMEMValues->At(Index); }

    // ---- Writing by field index ----
    // An entry exists: the empty text frees it, another text replaces its
    // text (the extension stays). No entry: the empty text does nothing,
    // another text appends one.
    void SetValue(int AFieldIndex, const QString& AValue) final;
    void SetValueInt(int AFieldIndex, qint32 AValue) final;
    // The invalid value and infinities have no text: they remove the value.
    void SetValueReal(int AFieldIndex, double AValue) final;
    void SetValueReal(int FieldIndex, double Value, int Decimals) final;
    void SetValueReal(int FieldIndex, double Value, int Decimals, QChar DecSeparator);
    void SetValueRealOrNAN(int AFieldIndex, double AValue, int ADecimals);
    void SetValueDate(int FieldIndex, double Value) final;
    void SetValueTime(int FieldIndex, double Value);
    void SetValueTimeStamp(int AFieldIndex, double AValue) final;
    // The date field gets the date; the time field "hh:mm" when the value
    // has a time of day, else its value is removed.
    void SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, double Value) final;
    // Only a text that differs exactly from the current one is set; the
    // state then becomes trst_update (true).
    bool SetValueCheckUpdate(int AFieldIndex, const QString& Value);
    // With Overwrite false a field with a value keeps it (false).
    bool ChangeValue(int FieldIndex, const QString& NewValue, bool Overwrite);
    // Appends without looking for an entry of the index; the empty text adds
    // nothing. With ValueExt a copy of its lines goes with the value.
    void AddValue(int FieldIndex, const QString& Value,
                  const TMEMClass_MesValueExtension* ValueExt = nullptr);
    // Room for this many values before they are added (a row read whole).
    void ReserveValues(int Count) { FMEMValues->Reserve(Count); }
    // Appends even the empty text.
    void AddRecordValue(int AFieldIndex, const QString& Value) final;
    void AddRecordValueInt(int AFieldIndex, qint32 Value) final;
    void AddRecordValueReal(int AFieldIndex, double Value) final;
    void AddRecordValueDate(int AFieldIndex, double Value) final;
    void AddRecordValueDateTime(int AFieldIndex, double Value) final;
    // The entry of the index, appended empty when missing; null for no field.
    TMEMClass_RecordValue* ValueNeeded(int FieldIndex);
    void ValueExtClear(int FieldIndex);

    // ---- By field name (through the table; an unknown name reads empty, 0
    // or NaN and writes nothing) ----
    QString GetValue(const QString& AFieldName) const;
    qint32 GetValueInt(const QString& AFieldName) const;
    double GetValueReal(const QString& AFieldName) const final;
    int GetValueLen(const QString& AFieldName) const;
    bool GetValueEmpty(const QString& AFieldName) const final;
    void SetValue(const QString& AFieldName, const QString& AValue);
    void SetValueReal(const QString& AFieldName, double Value, int Decimals);

    // ---- Structure access (through the nearest table; -1 or null without one) ----
    IQuarvoRecordTable* RecordTable() const;
    // Case-insensitive.
    int FindFieldIndex(const QString& FieldName) const final;
    TYClass_FieldDef* FindFieldDef(const QString& FieldName) const;
    // The field definition at the index; null outside the list.
    TYClass_FieldDef* HasFieldDef(int FieldIndex) const;
    TY_Quarvo* TableStructure() const;
    TY_Quarvo* GetTableStructure() const { return TableStructure(); }
    // The field definitions and the description of the table structure.
    TYClass_FieldDefs* TableFieldDefs() const;
    TYClass_TableDescription* TableDescription() const;
    int RecordIndex() const;
    int GetRecordIndex() const { return RecordIndex(); }
    int MainLayerRecordIndex() const;

    // ---- Whole-record and column operations ----
    void Clear() { FMEMValues->FreeAll(); }
    bool IsEmpty() const { return FMEMValues->IsEmpty(); }
    void AssignValues(const TYClass_Record* SourceRecord);
    void ClearColumn(int AFieldIndex) { FMEMValues->RemoveRecordValue(AFieldIndex); }
    // Frees every entry of the index and moves the entries above it down by one.
    void RemoveColumn(int AFieldIndex);
    // Frees every entry whose index is AStartField or more.
    void RemoveColumns(int AStartField);
    // The entry of index i moves to DestinationFields[i]; an index outside
    // the array or mapped to -1 is freed.
    void MapValues(const std::vector<int>& DestinationFields);
    // An entry moved outside 0 to 65535 is freed.
    void ValuesOffsetFieldIndex(int Offset);
    void AddValues(const TYClass_Record* ARecord, int SourceCount, int StartIndex, bool CopyExtMesData);
    void AddValuesByName(const TYClass_Record* Source, const TYClass_FieldDefs* SourceFields);
    // The source entry's text and extension, or no value when it has none.
    void CopyValue(const TYClass_Record* SourceRecord, int SourceIndex, int DestinationIndex);
    bool CanCombineRecord(const TYClass_Record* ACombineRecord, int StartField) const;
    // Appends every entry from StartField up whose index has no own entry.
    void CombineRecord(const TYClass_Record* ACombineRecord, int StartField);
    bool HasValueForFieldList(const QStringList& FieldList) const;
    // Some field of the list contains the text, ignoring case.
    bool FieldsContains(const QString& SearchString, const TYClass_IDList* FieldList) const;
    // Adds the index of every own entry that ARecord lacks or holds with
    // another text (A-Z compared ignoring case).
    void Compare_GetDifferentFields(const TYClass_Record* ARecord, TQuarvoIntegerCollection& ADiffList) const;
    // Whether an imported row is this one by the match items.
    bool RecordMatch(const TYClass_Record* AImportRecord, const TRecordMatchItems& ARecordMatchItems) const;
    // A name ending in "1" names the fields BASE1 to BASE9 shown as one text.
    QString GetValueJoinedByFieldNameToControl(const QString& FieldName) const;
    bool SetValueJoinedByFieldNameFromControl(const QString& FieldName, const QString& Value,
                                              TYClass_IDList* UpdateFields);
    // Whether the field's dictionary gives the value's code the code type.
    bool GetValueHasCodeType(const QString& FieldName, qint32 CodeTypeNumber) const;

    // ---- The database layer's rows ----
    // ColEntries cleared, then the value of each field that has a non-empty
    // one (the first entry of an index).
    void AssignToDFRecord(TYDO_DF_DataRecord& Destination) const;
    void AssignFromDFRecord(const TYDO_DF_DataRecord& Source);
    TYDO_DF_DataRecord* AddDFRecord(TYDO_DF_ExecuteCommand& ExecuteCommand) const;

    // ---- IQuarvoRecord ----
    int GetRecordIndex_Intf() const final { return RecordIndex(); }
    bool CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex,
                                  int AEndIndex) const final;

    TRecordValueEnumerator GetEnumerator() const { return TRecordValueEnumerator(this); }

    // ---- Measurement values ----
    void MakeInterpretation(const TYClass_FieldDefs* FieldDefs, TSVO_InterpretationTypes WhatToDo);
    void MakeMesLoadInterpretation(const TYClass_FieldDefs* AFieldDefs);
    QString MES_GetMasterRecordKey() const;
    void MES_SetINVTYPEFromID();
    bool MES_IsFieldSymbol(const QString& FieldContent) const;
    bool MES_IsFieldSymbol(int FieldIndex) const;
    // The text of a value: -99, -88 and 0 (rounded half to even) give their
    // resource texts, anything else the empty text.
    static QString MES_GetSymbolString(double Value);
    QString MES_GetSymbolString(int FieldIndex) const;
    qint32 MES_ValueCondition(int FieldIndex) const;
    qint32 MES_LowestValueCondition() const;
    bool MES_IsLabCreated(int FieldIndex) const;
    void MES_ValueSetEditInfo(int FieldIndex);
    bool MES_SetValueCondition(const TYClass_IDList* Fields, int ParameterStart, int Condition);
    // AColor in red-green-blue order (red FF0000).
    bool MES_EditFrameColor(const TYClass_FieldDef* FieldDef, int FieldIndex, quint32& AColor) const;
    void MES_ChangeProtocol(const TYClass_Record* OriginalRecord, const QString& UserName);
    bool MES_HasData(int ParameterStart) const;
    void MES_MapMemoryToDatabaseRecord(const TYClass_Record* SourceRecord);
    bool IsMainLayer(int ALayerCntFldIndex) const { return GetValueInt(ALayerCntFldIndex) == 0; }
    bool YMesImportStateImport() const;
    void ClearInvalidValues();

    // ---- Identity and display ----
    // The record's values of the compare-defaults fields of the structure's
    // table type that the structure has (also empty ones).
    void GetValuesByCompareDefaults(const TY_Quarvo* AStruc, TCombineMethod AMeth, QStringList& AList) const;
    bool CollectionCompareItemID(QString& ID) override;
    static QString GenerateDisplayName(int ATabType, const QStringList& AFieldValues);
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetDisplayCompareFrame() const override { return true; }
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // ---- Field definitions from a row of a field-definition table ----
    void BuildFieldDef(TYClass_FieldDef* AFieldDef) const;

    // The field definitions (child 2) and the description (child 1) of a
    // table structure; null when it has none.
    static TYClass_FieldDefs* StructureFieldDefs(const TY_Quarvo* AStructure);
    static TYClass_TableDescription* StructureDescription(const TY_Quarvo* AStructure);

private:
    void BuildPersistentValues();

    // Made with the object, so that a record is usable whichever way it was created.
    std::unique_ptr<TMEMClass_RecordValues> FMEMValues = std::make_unique<TMEMClass_RecordValues>();
    QuarvoPtr<TY_Quarvo> FRecordClassData;
};
