/*
 * Connects a record to the table that holds it, and moves its values between records, edit
 * controls and database rows. Values live in FMEMValues as entries of field index and text; where
 * an index occurs twice, the first entry counts. Names are resolved through the parent table's
 * structure, and the name overloads then call the index overloads. Without such a table the index
 * is -1, so reads find no value and writes do nothing. Column operations renumber the entries, and
 * an entry sent to a negative index is dropped.
 */
#include "data/tables/records/TY_Record.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/records/IQuarvoRecordTable.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

// ---- Structure access ------------------------------------------------------------------------

TYClass_FieldDefs* TYClass_Record::StructureFieldDefs(const TY_Quarvo* AStructure)
{
    // The field definitions are expected as child 2 of the structure, the description as child 1.
    // A null structure or a child of another class gives nullptr, so the cast follows the class
    // check.
    TY_Quarvo* child = AStructure ? AStructure->GetChild(2) : nullptr;
    return child && child->IsClassType(TYClass_FieldDefs::QClass) ? static_cast<TYClass_FieldDefs*>(child)
                                                                  : nullptr;
}

TYClass_TableDescription* TYClass_Record::StructureDescription(const TY_Quarvo* AStructure)
{
    TY_Quarvo* child = AStructure ? AStructure->GetChild(1) : nullptr;
    return child && child->IsClassType(TYClass_TableDescription::QClass)
               ? static_cast<TYClass_TableDescription*>(child)
               : nullptr;
}

IQuarvoRecordTable* TYClass_Record::RecordTable() const
{
    // The table is found as an interface among the record's parents, so a record that stands alone
    // gets nullptr and callers have to check for it.
    return ParentSupports<IQuarvoRecordTable>();
}

TY_Quarvo* TYClass_Record::TableStructure() const
{
    IQuarvoRecordTable* table = RecordTable();
    return table ? table->GetRecordTableStructure() : nullptr;
}

TYClass_FieldDefs* TYClass_Record::TableFieldDefs() const
{
    return StructureFieldDefs(TableStructure());
}

TYClass_TableDescription* TYClass_Record::TableDescription() const
{
    return StructureDescription(TableStructure());
}

int TYClass_Record::FindFieldIndex(const QString& FieldName) const
{
    const TYClass_FieldDefs* fields = TableFieldDefs();
    return fields ? fields->FindFieldIndex(FieldName) : -1;
}

TYClass_FieldDef* TYClass_Record::FindFieldDef(const QString& FieldName) const
{
    const TYClass_FieldDefs* fields = TableFieldDefs();
    return fields ? fields->FindFieldDef(FieldName) : nullptr;
}

TYClass_FieldDef* TYClass_Record::HasFieldDef(int FieldIndex) const
{
    const TYClass_FieldDefs* fields = TableFieldDefs();
    return fields ? fields->Field(FieldIndex) : nullptr;
}

int TYClass_Record::RecordIndex() const
{
    IQuarvoRecordTable* table = RecordTable();
    return table ? table->GetRecordTableRecordIndex(this) : -1;
}

int TYClass_Record::MainLayerRecordIndex() const
{
    IQuarvoRecordTable* table = RecordTable();
    return table ? table->GetRecordTableMainRecordIndex(this) : -1;
}

// ---- By field name -------------------------------------------------------------------------------

QString TYClass_Record::GetValue(const QString& AFieldName) const
{
    // An unknown name becomes index -1 and reads as the empty text, so a caller cannot tell it
    // from an empty field.
    return GetValue(FindFieldIndex(AFieldName));
}

qint32 TYClass_Record::GetValueInt(const QString& AFieldName) const
{
    return GetValueInt(FindFieldIndex(AFieldName));
}

double TYClass_Record::GetValueReal(const QString& AFieldName) const
{
    return GetValueReal(FindFieldIndex(AFieldName));
}

int TYClass_Record::GetValueLen(const QString& AFieldName) const
{
    return GetValueLen(FindFieldIndex(AFieldName));
}

bool TYClass_Record::GetValueEmpty(const QString& AFieldName) const
{
    return GetValueEmpty(FindFieldIndex(AFieldName));
}

void TYClass_Record::SetValue(const QString& AFieldName, const QString& AValue)
{
    SetValue(FindFieldIndex(AFieldName), AValue);
}

void TYClass_Record::SetValueReal(const QString& AFieldName, double Value, int Decimals)
{
    SetValueReal(FindFieldIndex(AFieldName), Value, Decimals);
}

// ---- Whole-record and column operations ------------------------------------------------------

void TYClass_Record::AssignValues(const TYClass_Record* SourceRecord)
{
    if (!SourceRecord) {
        // A null source empties this record instead of leaving it as it was.
        Clear();
        return;
    }
    FMEMValues->AssignClass(*SourceRecord->FMEMValues);
}

void TYClass_Record::RemoveColumn(int AFieldIndex)
{
    // A negative index has to stop here: with -1 the lambda would take every entry as above the
    // removed column and shift it down.
    if (AFieldIndex < 0) return;
    // Entries of the removed column get -1 and are dropped, and those above close the gap.
    // Removing column 2 from 1, 2, 3, 4 leaves 1, 2, 3, where 2 and 3 are the former 3 and 4.
    FMEMValues->ChangeFieldIndexes([AFieldIndex](int index) {
        if (index == AFieldIndex) return -1;
        return index > AFieldIndex ? index - 1 : index;
    });
}

void TYClass_Record::RemoveColumns(int AStartField)
{
    FMEMValues->ChangeFieldIndexes([AStartField](int index) { return index >= AStartField ? -1 : index; });
}

void TYClass_Record::MapValues(const std::vector<int>& DestinationFields)
{
    // DestinationFields is read by old index and gives the new one. With {2, -1} field 0 moves to
    // 2, field 1 is dropped by its -1, and field 2 is dropped because the list ends before it.
    FMEMValues->ChangeFieldIndexes([&DestinationFields](int index) {
        return size_t(index) < DestinationFields.size() ? DestinationFields[size_t(index)] : -1;
    });
}

void TYClass_Record::ValuesOffsetFieldIndex(int Offset)
{
    // The offset may be negative: with -1 field 3 becomes 2, while field 0 becomes -1 and is
    // dropped.
    FMEMValues->ChangeFieldIndexes([Offset](int index) { return index + Offset; });
}

void TYClass_Record::AddValues(const TYClass_Record* ARecord, int SourceCount, int StartIndex,
                               bool CopyExtMesData)
{
    if (!ARecord) return;
    for (int i = 0; i < SourceCount; ++i) {
        // An empty source field is written too and so removes the value at its target.
        SetValue(StartIndex + i, ARecord->GetValue(i));
        if (!CopyExtMesData) continue;
        const TMEMClass_MesValueExtension* ext = ARecord->GetValueExtRead(i);
        // The entry is looked up after SetValue, because that call may have created or removed it.
        TMEMClass_RecordValue* destination = FMEMValues->GetRecordValue(StartIndex + i);
        if (ext && destination) *destination->MesValueExtensionNeed() = *ext;
    }
}

void TYClass_Record::AddValuesByName(const TYClass_Record* Source, const TYClass_FieldDefs* SourceFields)
{
    const TYClass_FieldDefs* own = TableFieldDefs();
    if (!Source || !SourceFields || !own) return;
    for (int i = 0; i < own->Count(); ++i) {
        // Fields are paired by name, so the two tables may order their columns differently.
        // SourceFields has to describe Source, because the index found in it is used to read
        // Source directly. A field the source lacks keeps its value, while an empty source value
        // clears it.
        const int from = SourceFields->FindFieldIndex(own->GetFieldName(i));
        if (from >= 0) SetValue(i, Source->GetValue(from));
    }
}

void TYClass_Record::CopyValue(const TYClass_Record* SourceRecord, int SourceIndex, int DestinationIndex)
{
    const TMEMClass_RecordValue* source =
        SourceRecord ? SourceRecord->FMEMValues->GetRecordValue(SourceIndex) : nullptr;
    // A missing record, a missing entry and an empty text all have the same effect: the
    // destination loses its value.
    if (!source || source->Value.isEmpty()) {
        SetValue(DestinationIndex, QString());
        return;
    }
    TMEMClass_RecordValue* destination = FMEMValues->RecordValueNeeded(DestinationIndex);
    if (!destination) return;
    destination->Value = source->Value;
    // The old extension is cleared first, so a source without one leaves none behind and a source
    // with one replaces it completely.
    destination->MesValueExtensionClear();
    if (source->MesValExt()) *destination->MesValueExtensionNeed() = *source->MesValExt();
}

bool TYClass_Record::CanCombineRecord(const TYClass_Record* ACombineRecord, int StartField) const
{
    if (!ACombineRecord) return true;
    for (const TMEMClass_RecordValue* v : *ACombineRecord->FMEMValues) {
        if (v->FieldIndex < StartField) continue;
        // A clash needs an entry on both sides with different texts, and case counts. Fields this
        // record lacks are no obstacle, because CombineRecord can fill them.
        const TMEMClass_RecordValue* own = FMEMValues->GetRecordValue(v->FieldIndex);
        if (own && own->Value != v->Value) return false;
    }
    return true;
}

void TYClass_Record::CombineRecord(const TYClass_Record* ACombineRecord, int StartField)
{
    if (!ACombineRecord || ACombineRecord == this) return;
    // Own values win and clashes are not reported here; CanCombineRecord answers that beforehand.
    // The lookup also sees entries added by this loop, so a second source entry of an index just
    // added is skipped.
    for (const TMEMClass_RecordValue* v : *ACombineRecord->FMEMValues)
        if (v->FieldIndex >= StartField && !FMEMValues->GetRecordValue(v->FieldIndex))
            AddValue(v->FieldIndex, v->Value, v->MesValExt());
}

bool TYClass_Record::HasValueForFieldList(const QStringList& FieldList) const
{
    for (const QString& name : FieldList) {
        const int index = FindFieldIndex(name);
        if (index >= 0 && !GetValueEmpty(index)) return true;
    }
    return false;
}

bool TYClass_Record::FieldsContains(const QString& SearchString, const TYClass_IDList* FieldList) const
{
    // The empty search text is refused first, because QString::contains would find it in any text.
    if (!FieldList || SearchString.isEmpty()) return false;
    for (quint32 id : FieldList->IDs())
        if (GetValue(int(id)).contains(SearchString, Qt::CaseInsensitive)) return true;
    return false;
}

void TYClass_Record::Compare_GetDifferentFields(const TYClass_Record* ARecord,
                                                TQuarvoIntegerCollection& ADiffList) const
{
    for (int i = 0; i < FMEMValues->Count(); ++i) {
        const TMEMClass_RecordValue* v = FMEMValues->At(i);
        // A later entry of an index is never read: only the first one counts.
        if (FMEMValues->GetRecordValue(v->FieldIndex) != v) continue;
        // A null ARecord counts as a record without values. Fields that have a value in ARecord
        // alone are not visited, so the result depends on which record is asked.
        const QString other = ARecord ? ARecord->GetValue(v->FieldIndex) : QString();
        if (!SameTextAscii(v->Value, other)) ADiffList.Add(v->FieldIndex);
    }
}

namespace {

// Valid for a match: empty, or a date (time stamp) at the fixed positions of
// the stored form.
bool IsStoredDateOrEmpty(const QString& Text)
{
    // The result 0 is taken as no date; the time stamp check below has to catch an exception
    // instead.
    return Text.isEmpty() || DMYStrToDate(Text) != 0;
}

bool IsStoredTimeStampOrEmpty(const QString& Text)
{
    if (Text.isEmpty()) return true;
    try {
        DMYStrToDateTime(Text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

bool TYClass_Record::RecordMatch(const TYClass_Record* AImportRecord,
                                 const TRecordMatchItems& ARecordMatchItems) const
{
    if (!AImportRecord) return ARecordMatchItems.IsEmpty();
    for (const TRecordMatchItem* item : ARecordMatchItems) {
        const int own = item->DestValueIndex;
        const int other = item->SourceValueIndex;
        const QString a = GetValue(own);
        const QString b = AImportRecord->GetValue(other);
        bool match = true;
        // The destination's field type selects the comparison for both sides. A type without a
        // case, such as quarft_Blob, leaves match true and so never rules a record out.
        switch (item->DestFieldType) {
        case quarft_Text:
        case quarft_Memo: match = item->MatchCaseSensitive ? a == b : SameTextAscii(a, b); break;
        case quarft_Int: match = a == b; break;
        case quarft_Double: {
            const double x = GetValueReal(own);
            const double y = AImportRecord->GetValueReal(other);
            // A side without a readable number matches anything, so an empty field matches 7. Two
            // numbers are compared with a tolerance: 1 matches 1.0000000000001 but not 1.0001.
            match = std::isnan(x) || std::isnan(y) || SameFloatValue(x, y);
            break;
        }
        case quarft_Date:
            // An unreadable text gives the value 0, as an empty field does. The texts are
            // therefore checked first, or two different unreadable dates would match.
            match = IsStoredDateOrEmpty(a) && IsStoredDateOrEmpty(b) &&
                    GetValueDate(own) == AImportRecord->GetValueDate(other);
            break;
        case quarft_TimeStamp:
            match = IsStoredTimeStampOrEmpty(a) && IsStoredTimeStampOrEmpty(b) &&
                    GetValueTimeStamp(own) == AImportRecord->GetValueTimeStamp(other);
            break;
        default: break;
        }
        if (!match) return false;
    }
    return true;
}

// ---- Joined fields -------------------------------------------------------------------------------

namespace {

// A field name that ends in "1" names the group stem1 .. stem9.
bool IsJoinedName(const QString& FieldName)
{
    return FieldName.endsWith(QLatin1Char('1'));
}

}  // namespace

QString TYClass_Record::GetValueJoinedByFieldNameToControl(const QString& FieldName) const
{
    if (FieldName.isEmpty()) return QString();
    if (!IsJoinedName(FieldName)) return GetValue(FieldName);
    const QString stem = FieldName.left(FieldName.size() - 1);
    QString result;
    // A number without a field is skipped and the search goes on to 9, so a group may have gaps.
    // The parts are joined without a separator.
    for (int i = 1; i <= 9; ++i) {
        const int index = FindFieldIndex(stem + QString::number(i));
        if (index >= 0) result += GetValue(index);
    }
    return result;
}

bool TYClass_Record::SetValueJoinedByFieldNameFromControl(const QString& FieldName, const QString& Value,
                                                          TYClass_IDList* UpdateFields)
{
    if (FieldName.isEmpty()) return false;
    bool changed = false;
    // A part is written if it differs from the stored text, and just such a write marks the record
    // as updated and reports the index.
    const auto setPart = [&](const QString& name, const QString& part) {
        const int index = FindFieldIndex(name);
        if (index < 0 || GetValue(index) == part) return;
        SetValue(index, part);
        SetRecordState(trst_update);
        changed = true;
        if (UpdateFields) UpdateFields->AddNotExistingID(quint32(index));
    };
    if (!IsJoinedName(FieldName)) {
        setPart(FieldName, Value);
        return changed;
    }
    const QString stem = FieldName.left(FieldName.size() - 1);
    QString rest = Value;
    for (int i = 1; i <= 9; ++i) {
        const QString name = stem + QString::number(i);
        const TYClass_FieldDef* field = FindFieldDef(name);
        if (!field) continue;
        const qsizetype length = field->Field_Len();
        // Each field takes as many characters as its length allows and the rest moves on. With two
        // fields of length 3, "abcdef" gives "abc" and "def", while "xy" gives "xy" and an empty
        // part that clears the second field, so no old tail remains.
        const QString part = rest.left(length);
        rest = rest.mid(part.size());
        setPart(name, part);
    }
    return changed;
}

bool TYClass_Record::GetValueHasCodeType(const QString& FieldName, qint32 CodeTypeNumber) const
{
    const TYClass_FieldDef* field = FindFieldDef(FieldName);
    if (!field || !field->IsDicField()) return false;
    const QString code = GetValue(FieldName);
    if (code.isEmpty()) return false;
    const IQuarvoDictionary* dictionary = field->DICT_GetDictionary();
    return dictionary && dictionary->TYPES_CodeHasType(code, CodeTypeNumber);
}

// ---- The database layer's rows --------------------------------------------------------------------

void TYClass_Record::AssignToDFRecord(TYDO_DF_DataRecord& Destination) const
{
    // Columns left from earlier use are cleared, since fields without a value would not overwrite
    // them. RecID is not touched.
    Destination.ColEntries.clear();
    for (const TMEMClass_RecordValue* v : *FMEMValues) {
        // The first entry of an index is the value; a row holds no empty texts.
        if (FMEMValues->GetRecordValue(v->FieldIndex) == v)
            Destination.SetStringValue(v->FieldIndex, v->Value);
    }
}

void TYClass_Record::AssignFromDFRecord(const TYDO_DF_DataRecord& Source)
{
    Clear();
    // The ID is set before NoteRecordIDChanged, so that call already finds the new one.
    RecordID = Source.RecID;
    NoteRecordIDChanged();
    // The columns come in key order, so the entries end up sorted by index; AddValue leaves out
    // empty texts.
    for (auto it = Source.ColEntries.cbegin(); it != Source.ColEntries.cend(); ++it)
        AddValue(it.key(), it.value());
}

TYDO_DF_DataRecord* TYClass_Record::AddDFRecord(TYDO_DF_ExecuteCommand& ExecuteCommand) const
{
    TYDO_DF_DataRecord* record = ExecuteCommand.DataRecords.Insert(TYDO_DF_DataRecord::Create(0));
    AssignToDFRecord(*record);
    return record;
}

bool TYClass_Record::CompareRecordValues_Intf(const IQuarvoRecord* ARecord_Intf, int AStartIndex,
                                              int AEndIndex) const
{
    // The empty range is tested before the null check, so it counts as equal even without a record
    // to compare.
    if (AEndIndex < AStartIndex) return true;
    if (!ARecord_Intf) return false;
    for (int i = AStartIndex; i <= AEndIndex; ++i)
        if (GetValue(i) != ARecord_Intf->GetValue(i)) return false;
    return true;
}
