/*
 * Holds rows in memory and reads them through a table structure, and gives the program access to
 * the built-in system structures. A table uses its own structure or one shared by the object above
 * it; field positions, table type and default values follow from that choice. Row work is handed
 * to TableData(), which also keeps the record IDs and change flags, so code that sets an ID itself
 * has to report it there. The system structures are made on first demand, as a whole set or
 * singly, under one mutex with atomics for the reads that take no lock.
 */
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/Quarvo_Collections.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/IQuarvoObject.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QTime>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

QUARVO_CLASS_IMPL(TYFrame_TableCompareView)
QUARVO_CLASS_IMPL(TYClass_Table)
QUARVO_ITEMS_IMPL(TYClass_Table)

namespace {

// The finished set, null until one is given or made. It is a plain pointer: nothing here frees the
// set.
std::atomic<const TYClass_SystemStructures*> gSystemStructures{nullptr};
// The maker not yet asked; guarded by gSystemStructuresMutex.
std::function<const TYClass_SystemStructures*()> gSystemStructuresMaker;
// Tells whether a maker is waiting, so that this can be asked without taking the mutex.
std::atomic<bool> gSystemStructuresMakerSet{false};
// Set while a maker runs: another thread that asks then waits for it on the
// mutex; the making thread itself (tMakingSystemStructures) meets none.
std::atomic<bool> gSystemStructuresMaking{false};
// Kept per thread because std::mutex is not recursive: the making thread must turn back before it
// locks again, while other threads should wait.
thread_local bool tMakingSystemStructures = false;
std::mutex gSystemStructuresMutex;
// The structures built one by one while the set is deferred, by their
// descriptor in capitals (a-z); guarded by gSystemStructuresMutex.
std::map<QString, QuarvoPtr<TYClass_TableStructure>> gSingleSystemStructures;

// Clears the mark on leaving the scope, also when a build throws; otherwise this thread would be
// refused the structures from then on.
struct TMakingSystemStructures {
    TMakingSystemStructures() { tMakingSystemStructures = true; }
    ~TMakingSystemStructures() { tMakingSystemStructures = false; }
};

}  // namespace

void SetQuarvoSystemStructures(const TYClass_SystemStructures* Structures)
{
    const std::lock_guard<std::mutex> lock(gSystemStructuresMutex);
    gSystemStructuresMaker = {};
    gSystemStructuresMakerSet = false;
    gSystemStructures = Structures;
    // Frees the structures built singly, so pointers got from QuarvoSystemStructure before this
    // call end here. The same holds for setting a maker.
    gSingleSystemStructures.clear();
}

void SetQuarvoSystemStructuresMaker(std::function<const TYClass_SystemStructures*()> Maker)
{
    const std::lock_guard<std::mutex> lock(gSystemStructuresMutex);
    gSystemStructures = nullptr;
    // Read before the move below, after which Maker's state is unspecified. An empty function
    // counts as no maker, and QuarvoSystemStructures then gives null.
    gSystemStructuresMakerSet = static_cast<bool>(Maker);
    gSystemStructuresMaker = std::move(Maker);
    gSingleSystemStructures.clear();
}

const TYClass_SystemStructures* QuarvoSystemStructures()
{
    // The usual path once the set exists: no lock, and the acquire pairs with the release store
    // below, so the reader sees a fully built set.
    if (const TYClass_SystemStructures* s = gSystemStructures.load(std::memory_order_acquire)) return s;
    // Has to come before the lock, which this thread already holds while a maker or a single build
    // runs.
    if (tMakingSystemStructures) return nullptr;
    if (!gSystemStructuresMakerSet.load(std::memory_order_acquire) &&
        !gSystemStructuresMaking.load(std::memory_order_acquire))
        // A maker may have finished between the first look and this one.
        return gSystemStructures.load(std::memory_order_acquire);
    const std::lock_guard<std::mutex> lock(gSystemStructuresMutex);
    // A thread that waited on the mutex while another one ran the maker finds it empty here and
    // goes on to read the finished set.
    if (gSystemStructuresMaker) {
        // Taken first: a maker that asks for the structures meets no maker.
        const auto maker = std::move(gSystemStructuresMaker);
        gSystemStructuresMaker = {};
        // Set before the maker flag is cleared. In the other order a thread could see both flags
        // false in between and return null although the set is on its way.
        gSystemStructuresMaking = true;
        gSystemStructuresMakerSet = false;
        tMakingSystemStructures = true;
        struct TMakingEnd {
            // Runs when the maker throws as well, so neither mark stays behind.
            ~TMakingEnd()
            {
                tMakingSystemStructures = false;
                gSystemStructuresMaking = false;
            }
        } makingEnd;
        // Stored before makingEnd clears the making flag at the end of the block. A thread that
        // finds both flags false therefore sees the set in its second look.
        gSystemStructures.store(maker(), std::memory_order_release);
    }
    return gSystemStructures.load(std::memory_order_acquire);
}

bool QuarvoSystemStructuresDeferred()
{
    return gSystemStructuresMakerSet.load(std::memory_order_acquire) &&
           !gSystemStructures.load(std::memory_order_acquire);
}

const TYClass_TableStructure* QuarvoSystemStructure(const QString& Descriptor)
{
    // A structure being built meets none, as the set's maker does.
    if (tMakingSystemStructures) return nullptr;
    // While the set is deferred just the structure asked for is built, which spares a caller who
    // needs one table the making of the whole set.
    if (QuarvoSystemStructuresDeferred()) {
        const std::lock_guard<std::mutex> lock(gSystemStructuresMutex);
        // Asked again under the lock: another thread may have run the maker since the first test,
        // and then the full set below answers.
        if (gSystemStructuresMakerSet.load(std::memory_order_acquire)) {
            QString key = Descriptor;
            // Only a to z are changed, so "locreg" and "LOCREG" share one entry, while letters
            // outside ASCII stay distinct.
            for (QChar& c : key)
                if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
            auto found = gSingleSystemStructures.find(key);
            if (found == gSingleSystemStructures.end()) {
                // The mutex is held during the build, so a request for system structures from
                // inside it must be turned away with null before it reaches the lock.
                const TMakingSystemStructures making;
                // The result is kept whatever it is, null included, so asking again for the same
                // descriptor does not build again.
                found = gSingleSystemStructures.emplace(key, BuildQuarvoSystemStructure(Descriptor)).first;
            }
            // The map stays the owner. Running the maker later does not clear it, so this pointer
            // stays good after the switch to the full set, until one of the two setters is called.
            return found->second.get();
        }
    }
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    return system ? system->GetSystemStructure(Descriptor) : nullptr;
}

// ---- Filtered enumeration -------------------------------------------------------------------

TTable_RecordEnumerator::TTable_RecordEnumerator(const TYClass_Table* ATable, qint32 AVersionID,
                                                 qint32 ADetailsID)
    : FTable(ATable), FVersionID(AVersionID), FDetailsID(ADetailsID)
{
    if (!FTable) return;
    // Decides by table type which fields the filter looks at. A type 29 table asked for version 2
    // and details 5 yields the rows with INTV 2 and TOURID 5. A field missing from the structure
    // gives -1, which switches its test off in MoveNext.
    switch (FTable->TableType()) {
    case 27:
    case 28:
    case 30: FVersionIDFieldIndex = FTable->FindFieldIndex(QStringLiteral("INTV")); break;
    case 29:
        FVersionIDFieldIndex = FTable->FindFieldIndex(QStringLiteral("INTV"));
        FDetailsIDFieldIndex = FTable->FindFieldIndex(QStringLiteral("TOURID"));
        break;
    case 6: FDetailsIDFieldIndex = FTable->FindFieldIndex(QStringLiteral("TOURID")); break;
    default: break;
    }
}

bool TTable_RecordEnumerator::MoveNext()
{
    if (!FTable) return false;
    const TYClass_TableData* data = FTable->TableData();
    const int count = data->Count();
    // The position is advanced before it is tested, so a loop calls MoveNext before its first
    // GetCurrent. The count is read anew in each call.
    while (++FRecordIndex < count) {
        const TYClass_Record* row = data->Row(size_t(FRecordIndex));
        if (FVersionIDFieldIndex >= 0 && row->GetValueInt(FVersionIDFieldIndex) != FVersionID) continue;
        if (FDetailsIDFieldIndex >= 0 && row->GetValueInt(FDetailsIDFieldIndex) != FDetailsID) continue;
        return true;
    }
    // Parks the position just behind the last row. Further calls return false again and do not
    // push the index any higher.
    FRecordIndex = count;
    return false;
}

TYClass_Record* TTable_RecordEnumerator::GetCurrent() const
{
    return FTable ? FTable->FindRecord(FRecordIndex) : nullptr;
}

// ---- Layout and run time ------------------------------------------------------------------

void TYClass_Table::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

const TY_Quarvo* TYClass_Table::NewChildCopySource(quint8 Ident) const
{
    // Child 1 is the table's own structure, the slot that MakeOwnTableStructure fills; the other
    // children have no source to copy from.
    return Ident == 1 ? FOwnStructureSource : nullptr;
}

void TYClass_Table::InitRuntime()
{
    inherited::InitRuntime();
    FRecords = std::make_unique<TTable_Records>(this);
    FFieldNames = TFieldNameIndex();
}

void TYClass_Table::DoneRuntime()
{
    // Taken down before the inherited part, the reverse of InitRuntime, because the records object
    // was made for this table.
    FRecords.reset();
    FFieldNames = TFieldNameIndex();
    inherited::DoneRuntime();
}

QString TYClass_Table::GetUserClassName() const
{
    return DisplayName();
}

qint32 TYClass_Table::GetImageIndex() const
{
    const TYClass_TableStructure* structure = FindTableStructure();
    return structure ? structure->GetImageIndex() : -1;
}

bool TYClass_Table::CollectionCompareItemID(QString& ID)
{
    ID = TableDescriptor();
    return true;
}

void TYClass_Table::TreeViewUI_CreateChildNodes()
{
    const quint16 type = TableType();
    if (type == 1 || type == 11 || type == 36) return;
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        // For types 10 and 18 the object held by the row stands in the tree instead of the row,
        // and a row without one gets no node.
        if (type == 10 || type == 18) {
            if (TY_Quarvo* classData = row->RecordClassData()) TreeViewUI_AddChildNode(classData, this);
        } else {
            TreeViewUI_AddChildNode(row, this);
        }
    }
}

const TY_ClassInfo& TYClass_Table::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (Compare_HasCompareInfo()) return TYFrame_TableCompareView::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

QuarvoPtr<TYClass_Table> TYClass_Table::CreateFromSystemStructure(const QString& Descriptor)
{
    QuarvoPtr<TYClass_Table> table = CreateRoot<TYClass_Table>();
    // Asks for the whole set, so a waiting maker runs here. A descriptor the set does not know
    // still gives a table, whose structure is left as it was created.
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    if (const TYClass_TableStructure* structure = system ? system->GetSystemStructure(Descriptor) : nullptr)
        table->TableStructure()->AssignClass(structure);
    return table;
}

// ---- Structure --------------------------------------------------------------------------------

TYClass_TableStructure* TYClass_Table::FindTableStructure() const
{
    // An own structure wins over the shared one. A structure found through the object belongs to
    // the object type, so a change made through the returned pointer reaches the other tables that
    // share it.
    if (TYClass_TableStructure* own = TableStructure()) return own;
    // Without an own structure the descriptor is the table's own one: the
    // structure's would need the structure first.
    const QString descriptor = DataDescriptor();
    if (descriptor.isEmpty()) return nullptr;
    const IQuarvoObject* object = ParentSupports<IQuarvoObject>();
    return object ? object->FindStructure(descriptor) : nullptr;
}

TYClass_TableStructure* TYClass_Table::GetTableStructure() const
{
    // For callers that cannot work without a structure. Those that have an answer for that case,
    // such as TableType or DisplayName, use FindTableStructure and its null instead.
    if (TYClass_TableStructure* structure = FindTableStructure()) return structure;
    throw EPlatformError(QStringLiteral("Internal error: the in-memory table has no table structure."));
}

TYClass_FieldDefs* TYClass_Table::FieldDefs() const
{
    return GetTableStructure()->GetFieldDefs();
}

TYClass_TableDescription* TYClass_Table::Description() const
{
    return GetTableStructure()->GetDescription();
}

quint16 TYClass_Table::TableType() const
{
    const TYClass_TableStructure* structure = FindTableStructure();
    const TYClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
    // Without a structure or description the type is 0, which none of the type tests in this
    // table's methods match.
    return description ? description->Tab_Type() : 0;
}

void TYClass_Table::ClearTableStructureInstance()
{
    FreeObject(quint8(1));
    // The index remembers the address of a field list that may just have been freed, and a new
    // list could come to lie at the same address. From here on the table falls back to the
    // object's shared structure.
    FFieldNames = TFieldNameIndex();
}

TYClass_TableStructure* TYClass_Table::MakeOwnTableStructure()
{
    if (TYClass_TableStructure* own = TableStructure()) return own;
    InitQuarvoClass<TYClass_TableStructure>(1);
    // A stored structure is declared before the table data, so one made
    // after loading goes there too: appended, the saved table would load
    // again in another order and save other bytes.
    const int made = Count() - 1;
    // The new child was appended, so it is the last one. If the table data stands at 0 and the
    // structure was made at 1, the structure is taken out and put in at 0, which moves the data to
    // 1.
    const int place = IndexOf(TableData());
    if (place >= 0 && place < made) AtInsert(place, AtDelete(made));
    FFieldNames = TFieldNameIndex();
    return TableStructure();
}

void TYClass_Table::RebuildFieldNameIndex(const TYClass_FieldDefs* Fields) const
{
    // Fields and Items record which list the index was built from; FindFieldIndex compares both
    // before it relies on the index.
    FFieldNames.Fields = Fields;
    FFieldNames.Items = Fields->Items();
    FFieldNames.Index.clear();
    FFieldNames.Index.reserve(Fields->Count());
    for (int i = 0; i < Fields->Count(); ++i) {
        const TYClass_FieldDef* f = Fields->Field(i);
        if (!f) continue;
        // The first field of a name is the one every lookup finds.
        const QString key = AsciiUpper(f->Field_Name());
        // Names are keyed in ASCII capitals. For the fields "A", "B" and "a" the index holds A at
        // 0 and B at 1, and the third field can be reached by position alone.
        if (!FFieldNames.Index.contains(key)) FFieldNames.Index.insert(key, i);
    }
}

int TYClass_Table::FindFieldIndex(const QString& FieldName) const
{
    const TYClass_TableStructure* structure = FindTableStructure();
    const TYClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return -1;
    if (FFieldNames.Fields != fields || FFieldNames.Items != fields->Items()) RebuildFieldNameIndex(fields);
    const auto it = FFieldNames.Index.constFind(AsciiUpper(FieldName));
    if (it != FFieldNames.Index.cend()) {
        const TYClass_FieldDef* f = fields->Field(it.value());
        // A hit counts only if the field there still bears the name, since a rename need not show
        // in Fields or Items.
        if (f && SameTextAscii(f->Field_Name(), FieldName)) return it.value();
    }
    // A field renamed since the index was made: the list's own search, then a new index.
    const int index = fields->FindFieldIndex(FieldName);
    // Rebuilt just when the search found something, so asking for an unknown name does not cost a
    // new index each time.
    if (index >= 0) RebuildFieldNameIndex(fields);
    return index;
}

int TYClass_Table::GetFieldDefsCount_Intf() const
{
    return FieldDefs()->Count();
}

// ---- Children and descriptors ------------------------------------------------------------------

void TYClass_Table::SetTableClassData(QuarvoPtr<TY_Quarvo> Value)
{
    SetObject(3, std::move(Value));
}

bool TYClass_Table::EmptyTableClassData() const
{
    const TY_Quarvo* data = TableClassData();
    // An object of the base class itself counts as empty; data has to be of a derived class.
    return !data || &data->ClassType() == &TY_Quarvo::QClass;
}

QString TYClass_Table::TableDescriptor() const
{
    const QString own = DataDescriptor();
    // The table's own descriptor comes first. Without one a structure is required, and the call
    // throws if there is none.
    return own.isEmpty() ? StructureDescriptor() : own;
}

QString TYClass_Table::StructureDescriptor() const
{
    return GetTableStructure()->GetStructureDescriptor();
}

QString TYClass_Table::DisplayName() const
{
    const TYClass_TableStructure* structure = FindTableStructure();
    const TYClass_TableDescription* description = structure ? structure->GetDescription() : nullptr;
    const QString name = description ? description->DisplayNameCLDefault() : QString();
    if (!name.isEmpty()) return name;
    // Has to stand before the last line: TableDescriptor may go on to the structure's descriptor
    // and would throw without a structure.
    if (!structure) return DataDescriptor();
    return TableDescriptor();
}

// ---- Rows ---------------------------------------------------------------------------------------

int TYClass_Table::GetRecordCount() const
{
    return TableData()->Count();
}

TYClass_Record* TYClass_Table::GetRecord(int AIndex) const
{
    return TableData()->Record(AIndex);
}

TYClass_Record* TYClass_Table::FindRecord(int AIndex) const
{
    return TableData()->FindRecord(AIndex);
}

QString TYClass_Table::GetRecordFieldData(int ARecordIndex, int AFieldIndex) const
{
    const TYClass_Record* row = FindRecord(ARecordIndex);
    return row ? row->GetValue(AFieldIndex) : QString();
}

void TYClass_Table::ChangeRecordFieldData(int ARecordIndex, int AFieldIndex, const QString& ANewValue)
{
    TYClass_Record* row = FindRecord(ARecordIndex);
    // An index outside the rows is ignored. Otherwise the row is marked for update even if the new
    // value equals the old one.
    if (!row) return;
    row->ChangeValue(AFieldIndex, ANewValue, true);
    row->SetRecordState(trst_update);
}

TYClass_Record* TYClass_Table::AppendRecord()
{
    return TableData()->AppendRecord();
}

TYClass_Record* TYClass_Table::AddRecord(const TYClass_Record* ASourceRecord)
{
    TYClass_Record* row = AppendRecord();
    row->AssignClass(ASourceRecord);
    // The assignment has rewritten the row after it was appended, so the record ID bookkeeping is
    // told to look again.
    TableData()->RecordIDs_Changed();
    return row;
}

TYClass_Record* TYClass_Table::AppendObjectRecord(bool AUseDefaults)
{
    return InsertObjectRecord(-1, AUseDefaults);
}

TYClass_Record* TYClass_Table::InsertObjectRecord(int AInsertIndex, bool AUseDefaults)
{
    TYClass_TableData* data = TableData();
    // The free ID is fetched before the new row exists, so that the row, which has no proper ID
    // yet, plays no part in the choice.
    const qint32 id = data->RecordIDs_GetFreeRecordID();
    TYClass_Record* row = AInsertIndex == -1 ? data->AppendRecord() : data->InsertRecord(AInsertIndex);
    if (AUseDefaults) SetDefaultValues(row);
    row->RecordID = id;
    // Set after the defaults were written, so the row ends up marked for update whatever those
    // writes did to its state.
    row->SetRecordState(trst_update);
    // Comes after RecordID has been assigned, because the ID is read from the row.
    data->RecordIDs_Used(row);
    return row;
}

bool TYClass_Table::ObjectRecordNeeded(int ARecordIndex, bool ADoInsert, bool AUseDefaults)
{
    const int count = GetRecordCount();
    // The row is already there. With ADoInsert a new one is put in at that position and the old
    // one moves down; a negative index never inserts. The result tells whether rows were made.
    if (ARecordIndex <= count - 1) {
        if (!ADoInsert || ARecordIndex < 0) return false;
        InsertObjectRecord(ARecordIndex, AUseDefaults);
        return true;
    }
    // Fills the gap up to and including the index: with 3 rows and index 5, rows 3, 4 and 5 are
    // appended.
    for (int i = count; i <= ARecordIndex; ++i)
        AppendObjectRecord(AUseDefaults);
    return true;
}

void TYClass_Table::DeleteRecord(int AIndex)
{
    TableData()->DeleteRecord(AIndex);
}

void TYClass_Table::DeleteObjectRecord(TYClass_Record* ARecord)
{
    if (!ARecord) return;
    TYClass_TableData* data = TableData();
    const TLayerFields f = LayerFields();
    if (HasLayerComponents() && ARecord->IsMainLayer(f.Counter)) {
        // Deleting a main layer takes its components along. With layer IDs 4, 4 and 5, deleting
        // the main row of layer 4 leaves the row with 5. The ID is copied first because ARecord is
        // itself among the rows freed.
        const qint32 layer = ARecord->GetValueInt(f.LayerID);
        data->FreeRecordsWhere([&](const TYClass_Record* r) { return r->GetValueInt(f.LayerID) == layer; });
        return;
    }
    const int index = data->IndexOf(ARecord);
    // A record that is not in this table has index -1 and is left alone. After a deletion the
    // caller's pointer is no longer valid.
    if (index >= 0) data->DeleteRecord(index);
}

void TYClass_Table::ClearRecords()
{
    TableData()->ClearRecords();
}

bool TYClass_Table::RecordEmpty(const TYClass_Record* ARecord) const
{
    if (!ARecord) return true;
    const TYClass_TableStructure* structure = GetTableStructure();
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const TYClass_TableDescription* description = structure->GetDescription();
    const quint16 type = description ? description->Tab_Type() : 0;
    // The leading fields do not count as content: a type 10 row with values just in fields 0 to 2
    // is empty, while for type 9 a value in field 2 already makes it filled.
    int first = (type == 10 || type == 11 || type == 18 || type == 22 || type == 23) ? 3 : 2;
    // Layer tables with components may start the search later still, never earlier.
    if (description && description->IsLayerDataTableWithComponents())
        first = std::max(first, structure->GetDepthToFldNr());
    const bool skip78 = SameTextAscii(TableDescriptor(), QLatin1String("QOT2SVST"));
    for (int i = first; i < fields->Count(); ++i) {
        // In this one table fields 7 and 8 do not count either, so a row with values in them alone
        // is still empty.
        if (skip78 && (i == 7 || i == 8)) continue;
        if (!ARecord->GetValueEmpty(i)) return false;
    }
    return true;
}

void TYClass_Table::DeleteLastEmptyRecords()
{
    TYClass_TableData* data = TableData();
    // Stops at the first filled row from the end. Of the rows filled, empty, filled, empty, empty
    // the first three remain, including the gap.
    while (data->Count() > 0 && data->Row(size_t(data->Count() - 1))->IsEmpty())
        data->DeleteRecord(data->Count() - 1);
}

bool TYClass_Table::SetDefaultValues(TYClass_Record* ADestinationRecord)
{
    const TYClass_FieldDefs* fields = FieldDefs();
    if (!ADestinationRecord || fields->Count() < 3) return false;
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    // LOCREG serves for the return value alone: it tells whether a field handled here also exists
    // there. Without that structure the result is false, but the defaults are written all the
    // same.
    const TYClass_TableStructure* locreg =
        system ? system->GetSystemStructure(QStringLiteral("LOCREG")) : nullptr;
    const TYClass_FieldDefs* locregFields = locreg ? locreg->GetFieldDefs() : nullptr;
    bool registerField = false;
    for (int i = 2; i < fields->Count(); ++i) {
        const TYClass_FieldDef* field = fields->Field(i);
        if (!field) continue;
        const QString def = field->Field_Def();
        // A value already in the record is never replaced by a default.
        if (def.isEmpty() || !ADestinationRecord->GetValueEmpty(i)) continue;
        // The marker may be part of a longer formula, so it is replaced by a number and the whole
        // text is calculated. If the calculation fails the field stays empty.
        if (def.contains(QLatin1String("$%NOW$"), Qt::CaseInsensitive)) {
            // Today from the program's clock (which tests set), the time of day from the system's.
            const double today = double(QuarvoToday().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
            const double now = ComposeDateTime(today, QTime(0, 0).msecsTo(QTime::currentTime()) / 86400000.0);
            QString formula = def;
            formula.replace(QLatin1String("$%NOW$"), FloatToStrFixedPoint(8, now), Qt::CaseInsensitive);
            double value = 0;
            if (CalculateFormulaValue(formula, value)) ADestinationRecord->SetValueDate(i, value);
        } else if (SameTextAscii(def, QLatin1String("$%WSUSERNAME$"))) {
            ADestinationRecord->SetValue(i, GetWindowsUserName());
        } else if (!SameTextAscii(def, QLatin1String("$%ReadOnlyAfterCreate$"))) {
            ADestinationRecord->SetValue(i, def);
        }
        // Also reached when the marker or a failed formula wrote nothing, so true does not prove
        // that a value was set.
        if (locregFields && locregFields->HasField(field->Field_Name())) registerField = true;
    }
    return registerField;
}

bool TYClass_Table::AppendTable(const TYClass_Table* ATable, bool ADoStructureCheck)
{
    if (!ATable) return false;
    // The rows are taken over without mapping their fields, so both tables need the same field
    // order. A caller who skips the check has to ensure that; AppendTableByStructure matches by
    // name instead.
    if (ADoStructureCheck && !GetTableStructure()->Compare_ClassIdenticalWith(ATable->GetTableStructure()))
        return false;
    TableData()->AppendRecords(ATable->TableData());
    return true;
}

void TYClass_Table::AppendTableByStructure(const TYClass_Table* ASourceTable)
{
    if (!ASourceTable) return;
    const TYClass_FieldDefs* source = ASourceTable->FieldDefs();
    // Maps source positions to positions here. With source fields ID, A, B and own fields ID, B
    // the map is 0, -1, 1, where -1 marks a field this table lacks.
    std::vector<int> map(size_t(source->Count()), -1);
    for (int i = 0; i < source->Count(); ++i)
        map[size_t(i)] = FindFieldIndex(source->GetFieldName(i));
    const TYClass_TableData* rows = ASourceTable->TableData();
    TYClass_TableData* data = TableData();
    // By the count taken first: the source may be this table itself.
    const int count = rows->Count();
    for (int r = 0; r < count; ++r) {
        const TYClass_Record* from = rows->Row(size_t(r));
        // A row whose values all belong to fields this table lacks gives no row.
        bool carries = false;
        for (const TMEMClass_RecordValue* v : from->MEMValues())
            if (v->FieldIndex < map.size() && map[v->FieldIndex] >= 0 && !v->Value.isEmpty()) carries = true;
        if (!carries) continue;
        TYClass_Record* to = data->AppendRecord();
        for (const TMEMClass_RecordValue* v : from->MEMValues()) {
            // A value whose field index lies beyond the source's field list has no target and is
            // dropped, like one of an unknown field.
            const int target = v->FieldIndex < map.size() ? map[v->FieldIndex] : -1;
            if (target >= 0) to->AddValue(target, v->Value, v->MesValExt());
        }
    }
}

// ---- Columns ----------------------------------------------------------------------------------------

void TYClass_Table::MapToStructure(const TYClass_FieldDefs* ADestinationFieldDefs)
{
    if (!ADestinationFieldDefs) return;
    const TYClass_FieldDefs* own = FieldDefs();
    // Holds the new position for each present field, -1 where the destination has none. Just the
    // rows are changed: the table's field list stays as it is, so the caller has to replace it to
    // match.
    std::vector<int> map(size_t(own->Count()), -1);
    for (int i = 0; i < own->Count(); ++i)
        map[size_t(i)] = ADestinationFieldDefs->FindFieldIndex(own->GetFieldName(i));
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->MapValues(map);
}

void TYClass_Table::RemoveFields(const TQuarvoIntegerCollection& AFields)
{
    TYClass_FieldDefs* own = FieldDefs();
    QuarvoPtr<TYClass_FieldDefs> kept = CreateRoot<TYClass_FieldDefs>();
    for (int i = 0; i < own->Count(); ++i)
        if (!AFields.Contains(i))
            if (const TY_Quarvo* field = own->AtQuarvo(i)) kept->AddClassCopyToCollection(field);
    // Must run before the field list is overwritten, since it reads the old names from it.
    // Removing field 1 of A, B, C leaves A, C and gives the map 0, -1, 1; after that the list
    // itself takes over the kept fields.
    MapToStructure(kept.get());
    own->AssignClass(kept.get());
}

void TYClass_Table::RemoveColumn(int AFieldIndex)
{
    TYClass_FieldDefs* own = FieldDefs();
    // An index outside the field list changes neither the list nor the rows.
    if (AFieldIndex < 0 || AFieldIndex >= own->Count()) return;
    own->AtFree(AFieldIndex);
    // The fields behind the removed one move down by one, so their numbers are renewed; the rows
    // below drop the same column to stay in step.
    own->RenumberFieldCnt();
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->RemoveColumn(AFieldIndex);
}

void TYClass_Table::ClearColumn(int AFieldIndex)
{
    TYClass_TableData* data = TableData();
    // The field stays in the structure, so the positions of the other columns do not change.
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->ClearColumn(AFieldIndex);
}

// ---- Enumeration -------------------------------------------------------------------------------

TTable_Records& TYClass_Table::Records(qint32 AVersionID, qint32 ADetailsID)
{
    // There is one records object per table. A second call sets the filter of the object an
    // earlier caller may still hold, so loops with different filters must not be nested on the
    // same table.
    FRecords->SetFilter(AVersionID, ADetailsID);
    return *FRecords;
}

// ---- IQuarvoTable --------------------------------------------------------------------------------

IQuarvoRecord* TYClass_Table::AppendRecord_Intf(qint32 ARecordID)
{
    TYClass_Record* row = AppendRecord();
    row->RecordID = ARecordID;
    // The ID comes from the caller, so it is reported as used once it is in the row. Unlike
    // InsertObjectRecord, this sets neither defaults nor an update state.
    TableData()->RecordIDs_Used(row);
    return row->NeedSupports<IQuarvoRecord>();
}

IQuarvoRecord* TYClass_Table::GetRecord_Intf(int AIndex) const
{
    return GetRecord(AIndex)->NeedSupports<IQuarvoRecord>();
}

IQuarvoRecord* TYClass_Table::FindRecordByFieldValue(int AFieldIndex, const QString& AValue) const
{
    TYClass_Record* row = TableData()->FindRecordByFieldValue(AFieldIndex, AValue);
    return row ? static_cast<IQuarvoRecord*>(row) : nullptr;
}

IQuarvoFieldDefs* TYClass_Table::GetFieldDefs_Intf() const
{
    return FieldDefs();
}

// ---- IQuarvoRecordTable ----------------------------------------------------------------------------

TY_Quarvo* TYClass_Table::GetRecordTableStructure() const
{
    return FindTableStructure();
}

int TYClass_Table::GetRecordTableRecordIndex(const TYClass_Record* ARecord) const
{
    return TableData()->IndexOf(ARecord);
}

int TYClass_Table::GetRecordTableMainRecordIndex(const TYClass_Record* ARecord) const
{
    int index = -1;
    if (!ARecord || !FindTableStructure()) return -1;
    // The index counts only if the search succeeded; otherwise the answer is -1, as for a null
    // record or a table without structure.
    return FindMainRecord(ARecord, index) ? index : -1;
}

// ---- Change state ---------------------------------------------------------------------------------

void TYClass_Table::STATE_ResetUpdateFlags(bool AHasASBVersions, bool ADataSeqHasBlobs)
{
    TYClass_TableData* data = TableData();
    data->WasUpdateC = false;
    const quint16 type = TableType();
    const bool versionTable = type >= 26 && type <= 32;
    const bool wellTable = (type >= 3 && type <= 8) || type == 15;
    // Record IDs are taken up anew except for types 26 to 32, and for types 3 to 8 and 15 when
    // AHasASBVersions is set. A type 5 table is thus renewed without versions and skipped with
    // them.
    if (!versionTable && !(wellTable && AHasASBVersions)) {
        data->RecordIDs_Create();
        // With this cleared, Edit_ReplaceTableContentInDB answers false for the type 11 table from
        // now on.
        if (type == 11 && ADataSeqHasBlobs) data->DuplRecIDsLoaded = false;
    }
    // Done for each table type, including those whose record IDs were left alone above.
    data->ResetUpdateFlags();
}

void TYClass_Table::STATE_SetFullUpdateFlags()
{
    TableData()->RecordIDs_SetAllRecordsAsNewInserted();
}

bool TYClass_Table::STATE_CalculateUpdated()
{
    TYClass_TableData* data = TableData();
    const TYClass_TableDescription* description = Description();
    // A table whose description does not allow editing never counts as changed, whatever its
    // record IDs say. The answer is also kept in WasUpdateC until the next reset or calculation.
    data->WasUpdateC = description && description->AllowEdit() && data->RecordIDs_HasDelUpdIns();
    return data->WasUpdateC;
}

bool TYClass_Table::Edit_ReplaceTableContentInDB() const
{
    const quint16 type = TableType();
    // The type range is the one for which STATE_ResetUpdateFlags does not renew the record IDs.
    // Other tables qualify just while DuplRecIDsLoaded is set.
    return TableData()->DuplRecIDsLoaded || (type >= 26 && type <= 32);
}
