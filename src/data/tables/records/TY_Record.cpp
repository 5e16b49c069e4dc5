/*
 * Keeps the values of one table row in memory as texts keyed by field index, and converts them to
 * and from numbers, dates and times. Getters parse the text found in FMEMValues; setters format
 * theirs and pass it to SetValue, or to AddRecordValue when appending. Once it outgrows
 * kScanLimit, the value list has a hash index of positions, rebuilt after removals and
 * renumbering. Storing and comparing go through a mirror in child 1 that is built before and freed
 * after; loading copies it back.
 */
#include "data/tables/records/TY_Record.h"

#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RecordValue)
QUARVO_ITEMS_IMPL(TYClass_RecordValue)
QUARVO_CLASS_IMPL(TYClass_RecordValues)
QUARVO_ITEMS_IMPL(TYClass_RecordValues)
QUARVO_CLASS_IMPL(TYFrame_SingleRecordView)
QUARVO_CLASS_IMPL(TYClass_Record)
QUARVO_ITEMS_IMPL(TYClass_Record)

namespace {

// The entries store 16-bit field indexes: anything else is no field.
bool IsFieldIndex(int Index)
{
    // A cast to quint16 would wrap 65536 to 0 and -1 to 65535, so callers test here before they
    // cast.
    return Index >= 0 && Index <= 0xFFFF;
}

}  // namespace

// ---- TMEMClass_RecordValue -----------------------------------------------------------

QuarvoPtr<TMEMClass_RecordValue> TMEMClass_RecordValue::Create(quint16 AFieldIndex, const QString& AValue)
{
    QuarvoPtr<TMEMClass_RecordValue> v(new TMEMClass_RecordValue());
    v->FieldIndex = AFieldIndex;
    v->Value = AValue;
    return v;
}

TMEMClass_MesValueExtension* TMEMClass_RecordValue::MesValueExtensionNeed()
{
    if (!FMesValExt) FMesValExt = std::make_unique<TMEMClass_MesValueExtension>();
    return FMesValExt.get();
}

void TMEMClass_RecordValue::AssignClass(const TMEMClass_RecordValue& Source)
{
    // Assigning a value to itself would otherwise reset its extension and then find none left to
    // copy.
    if (&Source == this) return;
    FieldIndex = Source.FieldIndex;
    Value = Source.Value;
    FMesValExt.reset();
    if (Source.FMesValExt) FMesValExt = std::make_unique<TMEMClass_MesValueExtension>(*Source.FMesValExt);
}

// ---- TMEMClass_RecordValues ------------------------------------------------------------

void TMEMClass_RecordValues::IndexEntry(quint32 Pos)
{
    // A slot holds the position plus 1, so that 0 can mark a free slot: position 0 is stored as 1.
    const quint16 index = FItems[Pos]->FieldIndex;
    // Linear probing. The mask needs a power of two as slot count; with 16 slots, slot 15 is
    // followed by slot 0. The search ends because at least half of the slots stay free.
    for (size_t s = SlotOf(index);; s = (s + 1) & (FSlots.size() - 1)) {
        const quint32 at = FSlots[s];
        if (at == 0) {
            FSlots[s] = Pos + 1;
            return;
        }
        // A later entry of an index is never the one read.
        if (FItems[at - 1]->FieldIndex == index) return;
    }
}

// Needed after a change that moves entries or alters their field indexes, since the slots hold
// positions. Entries go in from the front, so the first of several with the same field index is
// the one found.
void TMEMClass_RecordValues::RebuildIndex()
{
    FSlots.clear();
    if (Count() <= kScanLimit) {
        FShift = 32;
        return;
    }
    // Takes the smallest power of two, from 16 up, that is at least twice the entry count. 20
    // entries need 40 slots and get 64, with bits 6 and FShift 26.
    int bits = 4;
    while ((size_t(1) << bits) < size_t(Count()) * 2)
        ++bits;
    FSlots.assign(size_t(1) << bits, 0);
    FShift = 32 - bits;
    for (quint32 pos = 0; pos < quint32(Count()); ++pos)
        IndexEntry(pos);
}

// Does not look for an existing entry, so a field index can occur twice. With 64 slots the 32nd
// entry is indexed in place; the 33rd would need 66 and causes a rebuild with 128.
TMEMClass_RecordValue* TMEMClass_RecordValues::Append(quint16 AFieldIndex, const QString& AValue)
{
    TMEMClass_RecordValue* v = Add(TMEMClass_RecordValue::Create(AFieldIndex, AValue));
    if (!FSlots.empty() && size_t(Count()) * 2 <= FSlots.size())
        IndexEntry(quint32(Count() - 1));
    else if (Count() > kScanLimit)
        RebuildIndex();  // the first time, or at half full: twice the slots
    return v;
}

// A new entry starts with an empty text, which SetValue would not leave behind. An index outside 0
// to 65535 gives null.
TMEMClass_RecordValue* TMEMClass_RecordValues::RecordValueNeeded(int AIndex)
{
    if (!IsFieldIndex(AIndex)) return nullptr;
    if (TMEMClass_RecordValue* v = GetRecordValue(AIndex)) return v;
    return Append(quint16(AIndex), QString());
}

void TMEMClass_RecordValues::FreeRecordValue(const TMEMClass_RecordValue* AValue)
{
    // The search is for this very entry, not for its field index; an entry that is not in the list
    // is ignored.
    const int i = IndexOf(AValue);
    if (i < 0) return;
    AtFree(i);
    // The positions after it moved, and a later entry of its index may now
    // be the first.
    RebuildIndex();
}

void TMEMClass_RecordValues::RemoveRecordValue(int AIndex)
{
    if (const TMEMClass_RecordValue* v = GetRecordValue(AIndex)) FreeRecordValue(v);
}

void TMEMClass_RecordValues::FreeAll()
{
    Base::FreeAll();
    RebuildIndex();
}

// NewIndex maps the old index of each entry to its new one; a result outside 0 to 65535, such as
// -1, frees the entry. The others keep their order, so if two fields end up on one index, the
// earlier entry is read.
void TMEMClass_RecordValues::ChangeFieldIndexes(const std::function<int(int)>& NewIndex)
{
    std::vector<TMEMClass_RecordValue*> kept;
    kept.reserve(FItems.size());
    for (TMEMClass_RecordValue* v : FItems) {
        const int to = NewIndex(v->FieldIndex);
        if (IsFieldIndex(to)) {
            v->FieldIndex = quint16(to);
            kept.push_back(v);
        } else {
            TObject::Free(v);
        }
    }
    FItems.swap(kept);
    RebuildIndex();
}

void TMEMClass_RecordValues::AssignClass(const TMEMClass_RecordValues& Source)
{
    // If the source were this list, FreeAll would destroy it before the copy.
    if (&Source == this) return;
    FreeAll();
    FItems.reserve(size_t(Source.Count()));
    for (const TMEMClass_RecordValue* v : Source) {
        // The entry is added blank and gets its field index afterwards, so indexing waits for the
        // rebuild after the loop.
        TMEMClass_RecordValue* copy = Add(TMEMClass_RecordValue::Create());
        copy->AssignClass(*v);
    }
    RebuildIndex();
}

// ---- Persistent mirror -----------------------------------------------------------------

void TYClass_RecordValue::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_MesValueExtension* TYClass_RecordValue::MesValueExtensionNeed()
{
    if (TYClass_MesValueExtension* ext = MesValExt()) return ext;
    return static_cast<TYClass_MesValueExtension*>(SetObject(3, Create<TYClass_MesValueExtension>()));
}

void TYClass_RecordValues::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RecordValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.OrderImportant = false;
}

// ---- Enumeration and matching ------------------------------------------------------------

bool TRecordValueEnumerator::MoveNext()
{
    // The index advances before the test, so MoveNext has to return true before Current is called,
    // which dereferences the entry at FValueIndex.
    ++FValueIndex;
    return FValueIndex < FRecord->ValueCount();
}

TReadYRecValue TRecordValueEnumerator::Current() const
{
    const TMEMClass_RecordValue* v = FRecord->GetRecordValueAt(FValueIndex);
    return {v->FieldIndex, v->Value, v->MesValExt()};
}

QuarvoPtr<TRecordMatchItem> TRecordMatchItem::Create(int ASourceValueIndex, int ADestValueIndex,
                                                     TQuarvoFieldType ADestFieldType,
                                                     bool AMatchCaseSensitive)
{
    QuarvoPtr<TRecordMatchItem> item(new TRecordMatchItem());
    item->SourceValueIndex = ASourceValueIndex;
    item->DestValueIndex = ADestValueIndex;
    item->DestFieldType = ADestFieldType;
    item->MatchCaseSensitive = AMatchCaseSensitive;
    return item;
}

// ---- TYClass_Record: lifecycle -------------------------------------------------------------

void TYClass_Record::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Record::InitRuntime()
{
    inherited::InitRuntime();
    RecordID = 0;
    RecordSelected = false;
    RecordLockType = rlockt_None;
    RecordReadOnlyType = rroyt_NotCalculated;
    QuarvoTag = nullptr;
    FMEMValues->FreeAll();
}

void TYClass_Record::DoneRuntime()
{
    FMEMValues->FreeAll();
    FRecordClassData.reset();
    inherited::DoneRuntime();
}

// A record in use keeps no child 1. On a load AfterTGLoad has to run before this, since it reads
// the values from the child freed here.
void TYClass_Record::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    FreeObject(quint8(1));
}

// The row list answers free-ID searches from the IDs it has seen; an ID that
// a row takes over from elsewhere must reach it, or the list could hand the
// same ID to a new row.
void TYClass_Record::NoteRecordIDChanged() const
{
    if (const auto* data = dynamic_cast<const TYClass_TableData*>(ParentQuarvo)) data->RecordIDs_Changed();
}

// The values are copied deeply, extensions included. The class data and QuarvoTag of this record
// stay as they are, and a source that is no record gives just the inherited part.
void TYClass_Record::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TYClass_Record*>(Source);
    if (!source) return;
    RecordID = source->RecordID;
    NoteRecordIDChanged();
    SetRecordState(source->RecordState());
    RecordSelected = source->RecordSelected;
    RecordLockType = source->RecordLockType;
    RecordReadOnlyType = source->RecordReadOnlyType;
    FMEMValues->AssignClass(*source->FMEMValues);
}

void TYClass_Record::BuildPersistentValues()
{
    TY_Quarvo* mirror = GetChild(1);
    if (!mirror || !mirror->IsClassType(TYClass_RecordValues::QClass)) {
        FreeObject(quint8(1));
        mirror = SetObject(1, Create<TYClass_RecordValues>());
        // The stored layout puts the values before the state.
        MoveItem(IndexOf(mirror), 0);
    }
    // A mirror that already exists is reused, so its old items go first; otherwise a second call
    // would double the values.
    mirror->FreeAll();
    for (const TMEMClass_RecordValue* v : *FMEMValues) {
        auto* item = mirror->AddClassToCollection<TYClass_RecordValue>();
        item->SetFieldIndex(v->FieldIndex);
        item->SetValue(v->Value);
        if (v->MesValExt()) item->MesValueExtensionNeed()->AssignMEM2ClassItems(*v->MesValExt());
    }
}

void TYClass_Record::BeforeTGStore()
{
    inherited::BeforeTGStore();
    BuildPersistentValues();
}

// Without this the record would hold its values twice, and the copy would be outdated after the
// next SetValue.
void TYClass_Record::AfterTGStore()
{
    FreeObject(quint8(1));
    inherited::AfterTGStore();
}

void TYClass_Record::AfterTGLoad()
{
    inherited::AfterTGLoad();
    TY_Quarvo* mirror = GetChild(1);
    if (!mirror) return;
    for (int i = 0; i < mirror->Count(); ++i) {
        const auto* item = mirror->CollectionItemClass<TYClass_RecordValue>(i);
        if (!item || item->Value().isEmpty()) continue;
        // Append instead of SetValue keeps several entries of one field, in their stored order.
        TMEMClass_RecordValue* v = FMEMValues->Append(item->FieldIndex(), item->Value());
        if (const TYClass_MesValueExtension* ext = item->MesValExt()) {
            TMEMClass_MesValueExtension* mem = v->MesValueExtensionNeed();
            ext->AssignClass2MEMItems(*mem);
            // The persistent form has every extension; the empty ones would
            // stay as empty lines of every loaded value.
            const QStringList lines = mem->Lines();
            // Runs over a copy of the lines, as the calls change the extension. From "3=" the
            // number 3 is taken and its text set to empty; "3=5" stays.
            for (const QString& line : lines)
                if (line.endsWith(QLatin1Char('=')))
                    mem->SetExtensionValue(StrToIntZero(line.left(line.size() - 1)), QString());
        }
    }
}

// Makes the values in FMEMValues available as child objects while the comparison runs;
// Compare_AfterCompare has to follow to free them.
void TYClass_Record::Compare_BeforeCompare()
{
    inherited::Compare_BeforeCompare();
    BuildPersistentValues();
}

void TYClass_Record::Compare_AfterCompare()
{
    FreeObject(quint8(1));
    inherited::Compare_AfterCompare();
}

// Takes ownership of Value and makes this record its parent. The object held before is freed; null
// just clears.
void TYClass_Record::SetRecordClassData(QuarvoPtr<TY_Quarvo> Value)
{
    // The record already owns this object, so the argument is released to keep its destructor from
    // freeing it.
    if (Value.get() == FRecordClassData.get()) {
        (void)Value.release();
        return;
    }
    FRecordClassData = std::move(Value);
    if (FRecordClassData) FRecordClassData->ParentQuarvo = this;
}

// ---- Reading -------------------------------------------------------------------------------

QString TYClass_Record::GetValue(int AFieldIndex, bool& ABelowDetectionLimit) const
{
    const TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(AFieldIndex);
    ABelowDetectionLimit = v && v->MesValExt() && v->MesValExt()->HasBelowChar();
    return v ? v->Value : QString();
}

// A missing field and an unreadable text both give 0, the same as a stored 0.
qint32 TYClass_Record::GetValueInt(int AFieldIndex) const
{
    const TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(AFieldIndex);
    if (!v) return 0;
    qint32 result = 0;
    return TryIntText(TrimmedView(v->Value), result) ? result : 0;
}

double TYClass_Record::GetValueReal(int AFieldIndex) const
{
    const TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(AFieldIndex);
    return v ? StrToFloatPoint(v->Value) : InvalidValue;
}

double TYClass_Record::GetValueRealZero(int AFieldIndex) const
{
    const double v = GetValueReal(AFieldIndex);
    return std::isnan(v) ? 0 : v;
}

double TYClass_Record::GetValueReal(int FieldIndex, bool& ValueOK) const
{
    const double v = GetValueReal(FieldIndex);
    ValueOK = !std::isnan(v);
    return v;
}

double TYClass_Record::GetValueReal(int AFieldIndex, int ASignifikant, bool& AValueOK) const
{
    double v = GetValueReal(AFieldIndex, AValueOK);
    if (!AValueOK) return v;
    double rounded = 0;
    if (TryStrToFloatPointOut(FloatToGeneralPointText(v, std::clamp(ASignifikant, 1, 20)), rounded))
        v = rounded;
    return v;
}

double TYClass_Record::GetValueReal(int FieldIndex, int RoundToDecimals) const
{
    const double v = GetValueReal(FieldIndex);
    if (!std::isfinite(v)) return v;
    // The fixed form rounds halves away from zero, after the 15 significant
    // digits a stored text has (1.005 gives 1.01).
    return StrToFloatPoint(FloatToStrFixedPoint(std::clamp(RoundToDecimals, 0, 18), v));
}

QString TYClass_Record::GetValueRealDisplay(int FieldIndex) const
{
    return PointToDecimalSeparator(GetValue(FieldIndex));
}

double TYClass_Record::GetValueDate(int FieldIndex) const
{
    const QString text = GetValue(FieldIndex);
    return text.isEmpty() ? 0 : DMYStrToDate(text);
}

QString TYClass_Record::GetValueDateDisplay(int FieldIndex) const
{
    const QString text = GetValue(FieldIndex);
    if (text.isEmpty() || DMYStrToDate(text) == 0) return text;
    return DMYTextToOrderedDateStr(text);
}

// Takes up to four parts, from hours to milliseconds; those left out count as 0, so "8:30" becomes
// 8, 30, 0, 0. Too many parts, a part that is no number or an impossible time gives 0, the same as
// midnight.
double TYClass_Record::GetValueTime(int FieldIndex) const
{
    const QString text = GetValue(FieldIndex);
    if (text.isEmpty()) return 0;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > 4) return 0;
    int p[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        qint32 n = 0;
        if (!TryIntText(TrimmedView(parts[i]), n)) return 0;
        p[i] = n;
    }
    double time = 0;
    return TryEncodeTime(p[0], p[1], p[2], p[3], time) ? time : 0;
}

double TYClass_Record::GetValueTimeStamp(int FieldIndex) const
{
    const QString text = GetValue(FieldIndex);
    if (text.isEmpty()) return 0;
    try {
        return DMYStrToDateTime(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

namespace {

bool HasTimeOfDay(double DateTime)
{
    int h = 0, m = 0, s = 0, ms = 0;
    // Milliseconds do not count: 00:00:00.500 is treated as no time of day.
    return TryDecodeTime(DateTime, h, m, s, ms) && (h != 0 || m != 0 || s != 0);
}

}  // namespace

// A time already in the date field wins: with 08:15 there, a time field holding 10:00 is not read.
// TimeFieldIndex -1 means that there is no time field.
double TYClass_Record::GetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex) const
{
    const double stamp = GetValueTimeStamp(DateFieldIndex);
    // A row without a date has no time stamp, whatever its time field holds.
    if (stamp == 0 || TimeFieldIndex == -1 || HasTimeOfDay(stamp)) return stamp;
    return AddHMTextToDate(GetValue(TimeFieldIndex), stamp);
}

TMEMClass_MesValueExtension* TYClass_Record::GetValueExtRead(int FieldIndex) const
{
    const TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(FieldIndex);
    return v ? v->MesValExt() : nullptr;
}

// Creates a lacking extension but not a lacking value: without an entry for the field the result
// is null. ValueNeeded makes the entry.
TMEMClass_MesValueExtension* TYClass_Record::GetValueExtWrite(int FieldIndex)
{
    TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(FieldIndex);
    return v ? v->MesValueExtensionNeed() : nullptr;
}

// ---- Writing -------------------------------------------------------------------------------

void TYClass_Record::SetValue(int AFieldIndex, const QString& AValue)
{
    if (!IsFieldIndex(AFieldIndex)) return;
    // An empty text removes the entry together with its extension, while a new text keeps the
    // extension. Of several entries for the field just the first is affected, and removing it
    // makes the next one readable.
    TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(AFieldIndex);
    if (v) {
        if (AValue.isEmpty())
            FMEMValues->FreeRecordValue(v);
        else
            v->Value = AValue;
    } else if (!AValue.isEmpty()) {
        FMEMValues->Append(quint16(AFieldIndex), AValue);
    }
}

void TYClass_Record::SetValueInt(int AFieldIndex, qint32 AValue)
{
    SetValue(AFieldIndex, QString::number(AValue));
}

void TYClass_Record::SetValueReal(int AFieldIndex, double AValue)
{
    // "NAN" or "INF" in a row would reach the database as a number text.
    SetValue(AFieldIndex, std::isfinite(AValue) ? FloatToStrGeneralPoint(AValue) : QString());
}

// Writes a fixed number of decimals, so 2.5 with 2 becomes "2.50"; counts outside 0 to 18 are
// clamped. NaN and infinity clear the field.
void TYClass_Record::SetValueReal(int FieldIndex, double Value, int Decimals)
{
    SetValue(FieldIndex,
             std::isfinite(Value) ? FloatToStrFixedPoint(std::clamp(Decimals, 0, 18), Value) : QString());
}

void TYClass_Record::SetValueReal(int FieldIndex, double Value, int Decimals, QChar DecSeparator)
{
    if (!std::isfinite(Value)) {
        SetValue(FieldIndex, QString());
        return;
    }
    SetValue(FieldIndex, ReplaceChar(FloatToStrFixedPoint(std::clamp(Decimals, 0, 18), Value),
                                     QLatin1Char('.'), DecSeparator));
}

void TYClass_Record::SetValueRealOrNAN(int AFieldIndex, double AValue, int ADecimals)
{
    SetValueReal(AFieldIndex, AValue, ADecimals);
}

void TYClass_Record::SetValueDate(int FieldIndex, double Value)
{
    SetValue(FieldIndex, DateToDMYStr(Value));
}

void TYClass_Record::SetValueTime(int FieldIndex, double Value)
{
    SetValue(FieldIndex, TimeToHMStr(Value));
}

void TYClass_Record::SetValueTimeStamp(int AFieldIndex, double AValue)
{
    SetValue(AFieldIndex, DateTimeToDMYStrMs(AValue));
}

// Midnight clears the time field instead of writing a zero time. A TimeFieldIndex of -1 is ignored
// by SetValue, so just the date is stored.
void TYClass_Record::SetValueTimeStamp(int DateFieldIndex, int TimeFieldIndex, double Value)
{
    SetValueDate(DateFieldIndex, Value);
    SetValue(TimeFieldIndex, HasTimeOfDay(Value) ? TimeToHMStr(Value) : QString());
}

// A missing field equals an empty text here. The index is tested first because SetValue would drop
// a text for an index out of range, yet the record would be marked for update.
bool TYClass_Record::SetValueCheckUpdate(int AFieldIndex, const QString& Value)
{
    if (!IsFieldIndex(AFieldIndex) || GetValue(AFieldIndex) == Value) return false;
    SetValue(AFieldIndex, Value);
    SetRecordState(trst_update);
    return true;
}

// Without Overwrite a filled field is kept and the result is false. The record state is not
// touched, unlike in SetValueCheckUpdate.
bool TYClass_Record::ChangeValue(int FieldIndex, const QString& NewValue, bool Overwrite)
{
    if (!Overwrite && !GetValueEmpty(FieldIndex)) return false;
    SetValue(FieldIndex, NewValue);
    return true;
}

// Appends without searching for the field; an entry that already exists stays the one read. The
// extension is copied, so the caller keeps its own.
void TYClass_Record::AddValue(int FieldIndex, const QString& Value,
                              const TMEMClass_MesValueExtension* ValueExt)
{
    if (Value.isEmpty() || !IsFieldIndex(FieldIndex)) return;
    TMEMClass_RecordValue* v = FMEMValues->Append(quint16(FieldIndex), Value);
    if (ValueExt) *v->MesValueExtensionNeed() = *ValueExt;
}

// Unlike AddValue, this keeps an empty text as an entry, which AfterTGLoad would skip after a
// store and load.
void TYClass_Record::AddRecordValue(int AFieldIndex, const QString& Value)
{
    if (!IsFieldIndex(AFieldIndex)) return;
    FMEMValues->Append(quint16(AFieldIndex), Value);
}

void TYClass_Record::AddRecordValueInt(int AFieldIndex, qint32 Value)
{
    AddRecordValue(AFieldIndex, QString::number(Value));
}

void TYClass_Record::AddRecordValueReal(int AFieldIndex, double Value)
{
    AddRecordValue(AFieldIndex, std::isfinite(Value) ? FloatToStrGeneralPoint(Value) : QString());
}

void TYClass_Record::AddRecordValueDate(int AFieldIndex, double Value)
{
    AddRecordValue(AFieldIndex, DateToDMYStr(Value));
}

void TYClass_Record::AddRecordValueDateTime(int AFieldIndex, double Value)
{
    AddRecordValue(AFieldIndex, DateTimeToDMYStrMs(Value));
}

TMEMClass_RecordValue* TYClass_Record::ValueNeeded(int FieldIndex)
{
    return FMEMValues->RecordValueNeeded(FieldIndex);
}

// Drops the extension alone; the text of the value stays.
void TYClass_Record::ValueExtClear(int FieldIndex)
{
    if (TMEMClass_RecordValue* v = FMEMValues->GetRecordValue(FieldIndex)) v->MesValueExtensionClear();
}
