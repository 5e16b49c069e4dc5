// The WELL_ family: well-design versions (every version table holds all
// versions, told apart by INTV; one version at a time is copied into the
// working tables), pipes and filters as measuring points, and taking over
// another object's well design.
//
// Records move between working and version tables by field name, so the
// position of INTV in a version structure does not matter.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/TY_QuarvoObjectParams.h"

#include <algorithm>
#include <vector>

namespace {

// Table types are plain numbers throughout. Version is the table that holds the rows of all
// versions, Working the one that holds a single version for editing.
struct TWellTablePair {
    int Version;
    int Working;
};
// Type 26 with 3 are the titles, 29 with 6 the pipes and 31 with 8 the filters. The titles are the
// exception in both directions: they are loaded and written back for all versions at once.
const TWellTablePair kWellTablePairs[] = {{26, 3}, {27, 4}, {28, 5}, {29, 6}, {30, 7}, {31, 8}, {32, 15}};
// The same working types as in the pairs above; a type added there belongs here too, or
// WELL_AssignData would not take it over.
const int kWellWorkingTypes[] = {3, 4, 5, 6, 7, 8, 15};
// The order is a preference: the first type that exists becomes the design table, and the titles
// (3) come last. Filters (8) are absent, so filter rows alone don't count as design data in
// WELL_HasData.
const int kWellDesignOrder[] = {4, 15, 5, 6, 7, 3};
// Working and version types side by side, again without the filters 8 and 31.
const int kWellDesignTypes[] = {3, 26, 4, 27, 15, 32, 5, 28, 6, 29, 7, 30};

// Layer-description object types that share one well design.
const char* const kWellSharedDesignTypes[] = {"SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022",
                                              "SSGALTLA", "SSGALTLB", "SSGROHST", "SSGHYDRB",
                                              "WWKBRUNN", "NUED4022", "KELDSEP3"};

// Where a title copy keeps its version: a value slot outside any field.
constexpr int kWellTitleVersionSlot = 4711;

// For example 6 gives 29. A version type such as 29 is no working type and gives -1, as does any
// other number outside the table.
int WellPartner(int AWorkingType)
{
    for (const TWellTablePair& pair : kWellTablePairs)
        if (pair.Working == AWorkingType) return pair.Version;
    return -1;
}

bool WellIsType(const QString& AType, const char* AName)
{
    return AType.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
}

// The values of the source record in the destination fields of the same names.
void WellCopyByName(const TYClass_Table& ASource, const TYClass_Record& ARecord,
                    const TYClass_Table& ADestination, TYClass_Record& ACopy)
{
    // The destination's fields lead the loop: a source field it lacks is dropped, and a
    // destination field the source lacks keeps its present value. Slots outside the field list,
    // such as the one for the title version, are not copied, so callers handle them separately.
    const TYClass_FieldDefs* fields = ADestination.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        const int from = ASource.FindFieldIndex(fields->GetFieldName(i));
        if (from >= 0) ACopy.SetValue(i, ARecord.GetValue(from));
    }
}

qint32 WellVersionOf(const TYClass_Table& ATable, const TYClass_Record& ARecord)
{
    // -1 stands for a table without an INTV field and is also what the version lookups return for
    // "none".
    const int field = ATable.FindFieldIndex(QStringLiteral("INTV"));
    return field < 0 ? -1 : ARecord.GetValueInt(field);
}

void WellMarkAllWritten(TYClass_Table& ATable)
{
    // Sets the table's update flag and empties its list of record ids; used after rows were
    // replaced as a whole, when ids noted for single rows no longer fit.
    ATable.TableData()->WasUpdateC = true;
    ATable.TableData()->RecordIDs.Clear();
}

// The title records ordered by their position field.
std::vector<int> WellTitleOrder(const TYClass_Table& ATitle)
{
    // The result holds row indexes, not positions: rows with the positions 2, 0, 1 give 1, 2, 0.
    // The sort is stable, so equal positions keep their stored order, and without INTCNT the
    // stored order is returned. The indexes hold only until a row is added or deleted.
    const int count = ATitle.FindFieldIndex(QStringLiteral("INTCNT"));
    std::vector<int> order(size_t(ATitle.GetRecordCount()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (count >= 0)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ATitle.GetRecord(a)->GetValueInt(count) < ATitle.GetRecord(b)->GetValueInt(count);
        });
    return order;
}

// The coded fields whose SEP3 form differs from other well types': SEP3
// stores the code, the others the long text.
struct TWellSEP3CodedField {
    // The working type, since the conversion runs on working tables: 4 or 6 in the rules below.
    int TableType;
    const char* Field;
    const char* Dictionary;
};
constexpr TWellSEP3CodedField kWellSEP3CodedFields[] = {
    {4, "BLVERF", "S3ASBBV"},
    {4, "BLWERK", "S3ASBBW"},
    {6, "ELMAT", "S3ASBRM"},
};

// Row by row, only when both tables hold the same rows; a value the
// dictionary does not know stays as copied.
void WellConvertSEP3Codes(const TYClass_Table& ASource, TYClass_Table& ADestination, int ATableType,
                          bool AFromSEP3)
{
    // Rows are matched by index alone. With different counts there is no telling which row belongs
    // to which, so nothing is converted.
    if (ASource.GetRecordCount() != ADestination.GetRecordCount()) return;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    if (!registration) return;
    for (const TWellSEP3CodedField& rule : kWellSEP3CodedFields) {
        if (rule.TableType != ATableType) continue;
        const QString field = QString::fromLatin1(rule.Field);
        const int from = ASource.FindFieldIndex(field);
        const int to = ADestination.FindFieldIndex(field);
        const IQuarvoDictionary* dictionary =
            registration->GetDictionaryByDescriptor(QString::fromLatin1(rule.Dictionary));
        // Each rule stands for itself: a missing field or dictionary skips this one and the next
        // is still tried.
        if (from < 0 || to < 0 || !dictionary) continue;
        for (int i = 0; i < ASource.GetRecordCount(); ++i) {
            // Read from the source, not from the destination, so the conversion starts from the
            // original value whatever the copy did to it.
            const QString value = ASource.GetRecord(i)->GetValue(from);
            if (value.isEmpty()) continue;
            QString converted;
            if (AFromSEP3) {
                converted = dictionary->SEARCH_DefaultLong(value, false);
            } else {
                bool emptyClass = false;
                // The output is cleared on a failed search, so a partial result can't pass the
                // check below and overwrite the copied value.
                if (!dictionary->SEARCH_CodeStringByInputLong(value, QString(), emptyClass, converted))
                    converted.clear();
            }
            if (!converted.isEmpty()) ADestination.GetRecord(i)->SetValue(to, converted);
        }
    }
}

}  // namespace

QString TYClass_QuarvoObject::WELL_GetStmTabDesc() const
{
    // Titles: type 26 when the object keeps versions, otherwise the working table 3.
    return TABLES_FindDataStructureDesc(WELL_HasVersions() ? 26 : 3);
}

QString TYClass_QuarvoObject::WELL_GetFILTabDesc() const
{
    // Filters: type 31 with versions, otherwise 8.
    return TABLES_FindDataStructureDesc(WELL_HasVersions() ? 31 : 8);
}

QString TYClass_QuarvoObject::WELL_FindWellDesignTableDesc() const
{
    // With versions the version titles come first. If they don't exist, the search goes on through
    // the working types, and an empty string means that the object has no design table.
    if (WELL_HasVersions() && TABLES_HasDataStructure(26)) return TABLES_FindDataStructureDesc(26);
    for (int type : kWellDesignOrder)
        if (TABLES_HasDataStructure(type)) return TABLES_FindDataStructureDesc(type);
    return QString();
}

bool TYClass_QuarvoObject::WELL_HasDesignTables(bool AIgnoreInvisible) const
{
    // One existing structure of either form is enough; whether it has rows plays no part.
    for (int type : kWellDesignTypes)
        if (TABLES_HasDataStructure(type, AIgnoreInvisible)) return true;
    return false;
}

bool TYClass_QuarvoObject::WELL_HasData(bool& ALocked) const
{
    // The lock is reported only together with data: ALocked stays false when the working tables
    // are empty. It is decided by the pipes (type 6) alone, namely by whether INVIDs of theirs are
    // in use by measurements.
    ALocked = false;
    bool data = false;
    for (int type : kWellDesignOrder) {
        const TYClass_Table* table = TABLES_FindTableByType(type);
        if (table && table->GetRecordCount() > 0) data = true;
    }
    if (data)
        if (const TYClass_Table* pipes = TABLES_FindTableByType(6))
            ALocked = pipes->TableData()->HasUsedMesINV();
    return data;
}

bool TYClass_QuarvoObject::WELL_FindFilterByInvID(const QString& AInvID, TYClass_Record*& ARecord,
                                                  TYClass_TableStructure*& AStructure) const
{
    // Both outputs are cleared first, so after false the caller holds null and not an old pointer.
    // On success they point into the filter table and are not the caller's to free.
    ARecord = nullptr;
    AStructure = nullptr;
    TYClass_Table* filters = TABLES_FindWellTableByType(31);
    // The working filters are a substitute for a missing version table only. If the version table
    // exists but lacks the INVID, the search ends with false.
    if (!filters) filters = TABLES_FindTableByType(8);
    if (!filters) return false;
    const int field = filters->FindFieldIndex(QStringLiteral("INVID"));
    if (field < 0) return false;
    ARecord = filters->TableData()->FindRecordByFieldValue(field, AInvID);
    if (!ARecord) return false;
    AStructure = filters->GetTableStructure();
    return true;
}

void TYClass_QuarvoObject::WELL_AddVersionNames(QStringList& AList) const
{
    const TYClass_Table* title = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
    if (!title || title->GetRecordCount() == 0) return;
    const int name = title->FindFieldIndex(QStringLiteral("INTVNAME"));
    for (int i = 0; i < title->GetRecordCount(); ++i) {
        const TYClass_Record* record = title->GetRecord(i);
        // A version 2 named Deep gives "Deep [2]"; without a name field just " [2]" remains.
        // Entries are appended in stored order to whatever the list already holds.
        // WELL_GetVersionByName expects the bare name, without the bracket.
        AList.append((name >= 0 ? record->GetValue(name) : QString()) + QStringLiteral(" [") +
                     QString::number(WellVersionOf(*title, *record)) + QLatin1Char(']'));
    }
}

qint32 TYClass_QuarvoObject::WELL_GetVersionByName(const QString& AName) const
{
    const TYClass_Table* title = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
    if (!title || title->GetRecordCount() == 0) return -1;
    const int name = title->FindFieldIndex(QStringLiteral("INTVNAME"));
    if (!AName.isEmpty() && name >= 0)
        for (int i = 0; i < title->GetRecordCount(); ++i)
            if (title->GetRecord(i)->GetValue(name) == AName)
                return WellVersionOf(*title, *title->GetRecord(i));
    // An empty or unknown name falls back to the first stored title, so -1 does not mean "name not
    // found" but that there are no titles or no INTV field. The comparison above is
    // case-sensitive, and the first of several equal names wins.
    return WellVersionOf(*title, *title->GetRecord(0));
}

qint32 TYClass_QuarvoObject::WELL_GetVersionByRecordCnt(int APosition) const
{
    const TYClass_Table* title = WELL_HasVersions() ? TABLES_FindTableByType(26) : nullptr;
    // The position counts stored rows from 0 and is not INTCNT. With the versions 1 and 3 left in
    // the table, position 1 gives version 3.
    if (!title || APosition < 0 || APosition >= title->GetRecordCount()) return -1;
    // After a deletion the stored position is no version: the version is INTV.
    return WellVersionOf(*title, *title->GetRecord(APosition));
}

QString TYClass_QuarvoObject::WELL_GetVersionNameByDesc(const QString& AName) const
{
    // A given name is returned unchecked; only an empty one is replaced, by the name of the first
    // stored title.
    if (!AName.isEmpty()) return AName;
    const TYClass_Table* title = TABLES_FindTableByType(26);
    if (!title || title->GetRecordCount() == 0) return QString();
    const int name = title->FindFieldIndex(QStringLiteral("INTVNAME"));
    return name >= 0 ? title->GetRecord(0)->GetValue(name) : QString();
}

void TYClass_QuarvoObject::WELL_LoadVersionTable(int AVersionType, int AWorkingType, qint32 AVersion)
{
    const TYClass_Table* source = TABLES_FindTableByType(AVersionType);
    // Leaves before the working table is touched: an absent or empty version table does not clear
    // the rows already there.
    if (!source || source->GetRecordCount() == 0) return;
    TYClass_Table* work = TABLES_FindTableByType(AWorkingType);
    if (!work) {
        // A working table that doesn't exist yet is created on demand and looked up again, since
        // the creation may not have produced it.
        TABLES_CreateSpezialTables(AWorkingType);
        work = TABLES_FindTableByType(AWorkingType);
    }
    if (!work) return;
    work->ClearRecords();
    // Titles are not filtered by version, because the working table lists all designs to choose
    // from.
    const bool title = AVersionType == 26;
    for (int i = 0; i < source->GetRecordCount(); ++i) {
        const TYClass_Record* record = source->GetRecord(i);
        const qint32 version = WellVersionOf(*source, *record);
        if (!title && version != AVersion) continue;
        // The id is the row's number in the version table, not in the copy: rows 0 and 2 of the
        // version get the ids 1 and 3.
        TYClass_Record* copy = work->TableData()->AppendRecord(i + 1, false);
        WellCopyByName(*source, *record, *work, *copy);
        // The version is kept beside the fields, where WellCopyByName doesn't reach.
        // WELL_UpdateDataFromVersion reads it back to give each title its own INTV again.
        if (title) copy->SetValue(kWellTitleVersionSlot, QString::number(version));
    }
    // The designs show in their position order, whatever order the rows were stored in.
    const int position = work->FindFieldIndex(QStringLiteral("INTCNT"));
    if (position >= 0) work->SortBySingleField(position, QStringLiteral("N"));
    // Comes after the last change to the rows: the ids are rebuilt and the update flags reset, so
    // the loading itself does not count as an edit when WELL_UpdateDataFromVersion later asks for
    // changes.
    work->TableData()->RecordIDs_Changed();
    work->TableData()->RecordIDs_Create();
    work->TableData()->ResetUpdateFlags();
}

void TYClass_QuarvoObject::WELL_LoadVersion(qint32 AVersion)
{
    if (!WELL_HasVersions()) return;
    for (const TWellTablePair& pair : kWellTablePairs)
        WELL_LoadVersionTable(pair.Version, pair.Working, AVersion);
    // The temporary tables are built last, from the working rows just loaded.
    TTABS_CreateTempTableSet(CatT_Piezometer);
}

void TYClass_QuarvoObject::WELL_UpdateDataFromVersion(qint32 AVersion, int AWorkingType)
{
    // The way back from the working table: the rows of AVersion are replaced as a whole by the
    // working rows. Without versions, or for a type with no partner, there is nothing to write.
    if (!WELL_HasVersions()) return;
    const int versionType = WellPartner(AWorkingType);
    if (versionType < 0) return;
    TYClass_Table* work = TABLES_FindTableByType(AWorkingType);
    // An unchanged working table leaves the version rows as they are, including their INVIDs.
    if (!work || !work->TableData()->RecordIDs_HasDelUpdIns()) return;
    TYClass_Table* versions = TABLES_TableNeeded(versionType);
    if (!versions) return;
    const bool title = versionType == 26;
    // For titles all rows go, as the working table holds all of them; otherwise only those of
    // AVersion. Saving version 2 of the pipes keeps the rows of versions 1 and 3.
    versions->TableData()->FreeRecordsWhere(
        [&](const TYClass_Record* r) { return title || WellVersionOf(*versions, *r) == AVersion; });
    const int intv = versions->FindFieldIndex(QStringLiteral("INTV"));
    // Remembers the new rows in working order, so the INVIDs can be handed back by index at the
    // end.
    std::vector<TYClass_Record*> copies;
    for (int i = 0; i < work->GetRecordCount(); ++i) {
        const TYClass_Record* record = work->GetRecord(i);
        TYClass_Record* copy = versions->AppendObjectRecord(false);
        WellCopyByName(*work, *record, *versions, *copy);
        const QString kept = record->GetValue(kWellTitleVersionSlot);
        // Set after the copy by name, which may have brought an INTV of its own. A title loaded
        // earlier keeps its version from the slot; a title added since has an empty slot and gets
        // AVersion, like the rows of the other tables.
        if (intv >= 0) copy->SetValue(intv, title && !kept.isEmpty() ? kept : QString::number(AVersion));
        copy->SetRecordState(trst_update);
        copies.push_back(copy);
    }
    WellMarkAllWritten(*versions);
    // The rest concerns pipes only, because their INVIDs tie them to the filters.
    if (AWorkingType != 6) return;
    // The check runs on the version pipes, so it maintains the version filters (31). If these
    // changed, the working filters are loaded afresh to match.
    if (WELL_CheckINVIDs(versions->TableDescriptor(), ProjectID())) {
        if (TYClass_Table* filters = TABLES_FindTableByType(31)) {
            WellMarkAllWritten(*filters);
            WELL_LoadVersionTable(31, 8, AVersion);
        }
    }
    // The pipes' INVIDs, drawn in the version table, go back to the working rows in order.
    const int from = versions->FindFieldIndex(QStringLiteral("INVID"));
    const int to = work->FindFieldIndex(QStringLiteral("INVID"));
    if (from < 0 || to < 0) return;
    // This is done whether or not the filters changed. The remembered pointers are still valid,
    // because WELL_CheckINVIDs deletes filter rows but no pipes. Without this step a new measuring
    // point would stay without INVID in the working table and get another one at the next save.
    for (size_t i = 0; i < copies.size() && int(i) < work->GetRecordCount(); ++i)
        work->GetRecord(int(i))->SetValue(to, copies[i]->GetValue(from));
}

bool TYClass_QuarvoObject::WELL_CheckINVIDs(const QString& APipesDescriptor, const QString& AProjectID)
{
    (void)AProjectID;
    // Brings pipes and filters into line: a pipe whose code marks a measuring point has an INVID
    // and a filter row, other pipes have neither. The return value speaks of the filters only; a
    // pipe that merely loses an INVID without a filter row gives false.
    TYClass_Table* pipes = TABLES_FindTable(APipesDescriptor);
    if (!pipes) return false;
    const int type = pipes->TableType();
    if (type != 6 && type != 29) return false;
    // Filters are taken from the same side as the pipes: 6 works on 8, 29 on 31.
    const int filterType = type == 6 ? 8 : 31;
    TYClass_Table* filters = TABLES_FindTableByType(filterType);
    if (!filters) {
        TABLES_CreateSpezialTables(filterType);
        filters = TABLES_FindTableByType(filterType);
    }
    if (!filters) return false;
    const int code = pipes->FindFieldIndex(QStringLiteral("ELCODE"));
    const int invid = pipes->FindFieldIndex(QStringLiteral("INVID"));
    const int begin = pipes->FindFieldIndex(QStringLiteral("ELBEG"));
    const int end = pipes->FindFieldIndex(QStringLiteral("ELEND"));
    const int pipeVersion = pipes->FindFieldIndex(QStringLiteral("INTV"));
    const int fInvid = filters->FindFieldIndex(QStringLiteral("INVID"));
    const int fBegin = filters->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int fEnd = filters->FindFieldIndex(QStringLiteral("INVZEND"));
    const int fVersion = filters->FindFieldIndex(QStringLiteral("INTV"));
    // Only the code and the two INVID fields are required. Depths and versions are optional, and a
    // missing one is passed over below.
    if (code < 0 || invid < 0 || fInvid < 0) return false;
    const TYClass_FieldDef* codeField = pipes->FieldDefs()->Field(code);
    const auto* dictionary = dynamic_cast<const TYClass_Dictionary*>(codeField->DICT_GetDictionary());
    // Without the dictionary no code can be judged: taking every pipe for a
    // plain one would drop the filters and the INVIDs their measurements use.
    if (!dictionary) return false;
    const auto isPoint = [&](const QString& ACode) {
        // An empty code is no measuring point, and the dictionary isn't asked.
        return !ACode.isEmpty() && dictionary->SEARCH_CODEIsMeasurementPointCode(ACode);
    };
    bool changed = false;
    TYClass_TableData* filterRows = filters->TableData();
    // First pass: pipes that are no longer measuring points, for instance after a change of code,
    // give up their INVID together with its filter row.
    for (int i = 0; i < pipes->GetRecordCount(); ++i) {
        TYClass_Record* pipe = pipes->GetRecord(i);
        const QString inv = pipe->GetValue(invid);
        if (isPoint(pipe->GetValue(code)) || inv.isEmpty()) continue;
        const int at = filterRows->FindRecordIndexByFieldValue(fInvid, inv);
        if (at >= 0) {
            filterRows->DeleteRecord(at);
            changed = true;
        }
        pipe->SetValue(invid, QString());
        pipe->SetRecordState(trst_update);
    }
    // Second pass over the measuring points. It collects the INVIDs of all versions in the table,
    // so the cleanup at the end spares filters of versions other than the one being edited.
    QSet<QString> pointIDs;
    for (int i = 0; i < pipes->GetRecordCount(); ++i) {
        TYClass_Record* pipe = pipes->GetRecord(i);
        if (!isPoint(pipe->GetValue(code))) continue;
        // An existing INVID is kept, as measurements may refer to it; only an empty one is drawn
        // anew.
        if (pipe->GetValue(invid).isEmpty()) {
            pipe->SetValue(invid, TABLES_GetNewInvID(*pipes, invid));
            pipe->SetRecordState(trst_update);
        }
        const QString inv = pipe->GetValue(invid);
        pointIDs.insert(inv);
        TYClass_Record* filter = filterRows->FindRecordByFieldValue(fInvid, inv);
        if (!filter) {
            filter = filters->AppendObjectRecord(false);
            filter->SetValue(fInvid, inv);
            // Only the version filters carry INTV. The new row takes it from its pipe, so it later
            // loads with the same version.
            if (filterType == 31 && fVersion >= 0 && pipeVersion >= 0)
                filter->SetValue(fVersion, pipe->GetValue(pipeVersion));
            changed = true;
        }
        // Writes and marks only on a real difference, so filters that already agree with their
        // pipe keep their record state and don't count as a change.
        const auto take = [&](int AFrom, int ATo) {
            if (AFrom < 0 || ATo < 0 || filter->GetValue(ATo) == pipe->GetValue(AFrom)) return;
            filter->SetValue(ATo, pipe->GetValue(AFrom));
            filter->SetRecordState(trst_update);
            changed = true;
        };
        take(begin, fBegin);
        take(end, fEnd);
    }
    const int before = filters->GetRecordCount();
    // Removes filters whose INVID no measuring point holds, such as those of deleted pipes. The
    // row count before and after shows whether any were removed.
    filterRows->FreeRecordsWhere(
        [&](const TYClass_Record* r) { return !pointIDs.contains(r->GetValue(fInvid)); });
    changed |= filters->GetRecordCount() != before;
    return changed;
}

bool TYClass_QuarvoObject::WELL_CheckFilters(const TYClass_QuarvoObject& AImportObject)
{
    QList<TInvIDEntry> own, imported;
    INVID_PrepareINVIDs(8, own);
    // Without filters of its own the object has nothing to lose, so any import passes.
    if (own.isEmpty()) return true;
    const_cast<TYClass_QuarvoObject&>(AImportObject).INVID_PrepareINVIDs(8, imported);
    QStringList moved;
    for (const TInvIDEntry& e : imported)
        moved << e.INVID;
    // The imported INVIDs are first rewritten to this object's project and id, since both lists
    // can only be compared in that form. The result is true when the import covers all own
    // filters: own A and B against A, B and C pass, against A alone they don't.
    INVID_ListChangeObject(moved, ProjectID(), ObjectID());
    for (const TInvIDEntry& e : own)
        if (!moved.contains(e.INVID, Qt::CaseInsensitive)) return false;
    return true;
}

qint32 TYClass_QuarvoObject::WELL_CopyVersion(qint32 AVersion)
{
    TYClass_Table* title = TABLES_FindTableByType(26);
    if (!title) return -1;
    const int intv = title->FindFieldIndex(QStringLiteral("INTV"));
    const int count = title->FindFieldIndex(QStringLiteral("INTCNT"));
    if (intv < 0 || count < 0) return -1;
    const TYClass_Record* old = title->TableData()->FindRecordByFieldValue(intv, QString::number(AVersion));
    if (!old) return -1;
    // The new number is one above the highest in use: versions 1 and 4 give 5, so gaps are not
    // filled.
    qint32 next = 0;
    for (int i = 0; i < title->GetRecordCount(); ++i)
        next = std::max(next, title->GetRecord(i)->GetValueInt(intv));
    ++next;
    TYClass_Record* copy = title->AppendObjectRecord(false);
    WellCopyByName(*title, *old, *title, *copy);
    // The copy by name has brought the old INTV along, so it is replaced afterwards. The position
    // is the count after the append less one, which puts the copy at the end: with three titles
    // before, it gets 3.
    copy->SetValue(intv, QString::number(next));
    copy->SetValue(count, QString::number(title->GetRecordCount() - 1));
    title->TableData()->WasUpdateC = true;
    // The types 27 to 32 are the version tables apart from the titles, which were dealt with
    // above.
    for (int type = 27; type <= 32; ++type) {
        TYClass_Table* table = TABLES_FindTableByType(type);
        if (!table) continue;
        const int field = table->FindFieldIndex(QStringLiteral("INTV"));
        if (field < 0) continue;
        // The count is taken before rows are appended, so the loop visits the original rows and
        // not its own duplicates.
        const int present = table->GetRecordCount();
        for (int i = 0; i < present; ++i) {
            const TYClass_Record* record = table->GetRecord(i);
            if (record->GetValueInt(field) != AVersion) continue;
            TYClass_Record* duplicate = table->AppendObjectRecord(false);
            WellCopyByName(*table, *record, *table, *duplicate);
            duplicate->SetValue(field, QString::number(next));
        }
        table->TableData()->WasUpdateC = true;
    }
    return next;
}

qint32 TYClass_QuarvoObject::WELL_DeleteVersion(qint32 AVersion)
{
    TYClass_Table* title = TABLES_FindTableByType(26);
    if (!title) return -1;
    const int intv = title->FindFieldIndex(QStringLiteral("INTV"));
    const int count = title->FindFieldIndex(QStringLiteral("INTCNT"));
    if (intv < 0 || count < 0) return -1;
    // "Previous" and "first" refer to the position order, not to the stored rows or the version
    // numbers.
    const std::vector<int> order = WellTitleOrder(*title);
    size_t at = order.size();
    for (size_t i = 0; i < order.size(); ++i)
        if (title->GetRecord(order[i])->GetValueInt(intv) == AVersion) {
            at = i;
            break;
        }
    // 0 means that nothing was deleted: the version is unknown or is the first design, which must
    // stay. -1 is kept for missing titles or fields.
    if (at == order.size() || at == 0) return 0;
    // Read while the row indexes still hold. This is the version to show next: with 1, 3, 2 in
    // position order, deleting 3 returns 1.
    const qint32 previous = title->GetRecord(order[at - 1])->GetValueInt(intv);
    // The following titles move up one position.
    for (size_t i = at + 1; i < order.size(); ++i)
        title->GetRecord(order[i])->SetValue(count, QString::number(i - 1));
    // Only now, because the deletion shifts the row indexes that the lines above take from the
    // order.
    title->DeleteRecord(order[at]);
    title->TableData()->WasUpdateC = true;
    for (int type = 27; type <= 32; ++type) {
        TYClass_Table* table = TABLES_FindTableByType(type);
        if (!table) continue;
        const int field = table->FindFieldIndex(QStringLiteral("INTV"));
        if (field < 0) continue;
        table->TableData()->FreeRecordsWhere(
            [&](const TYClass_Record* r) { return r->GetValueInt(field) == AVersion; });
        table->TableData()->WasUpdateC = true;
    }
    return previous;
}

// Gives the version filters in the form without versions. The table is a root of its own, not
// attached to this object, and belongs to the caller.
QuarvoPtr<TYClass_Table>
TYClass_QuarvoObject::WELL_CreateFILREGTable(const TYClass_Table& AVersionFilters) const
{
    QuarvoPtr<TYClass_Table> table = CreateRoot<TYClass_Table>();
    if (const TYClass_TableStructure* s = AVersionFilters.GetTableStructure())
        table->TableStructure()->AssignClass(s);
    // Before the rows are filled: values are stored by field index, and the copy by name takes its
    // indexes from the reduced field list. That also drops the version from the rows.
    table->FieldDefs()->RemoveField(QStringLiteral("INTV"));
    for (int i = 0; i < AVersionFilters.GetRecordCount(); ++i) {
        const TYClass_Record* record = AVersionFilters.GetRecord(i);
        // Rows of all versions are taken, each with its original record id.
        TYClass_Record* copy = table->TableData()->AppendRecord(record->RecordID, false);
        WellCopyByName(AVersionFilters, *record, *table, *copy);
    }
    return table;
}

bool TYClass_QuarvoObject::WELL_CanAssignData(const QString& ASourceObjectType) const
{
    const QString own = ObjectDescriptor();
    if (own.compare(ASourceObjectType, Qt::CaseInsensitive) == 0) return true;
    // Different types match only when both are in the shared list: SSGSTDV1 and SSGD4022 do,
    // SSGSTDV1 and BOH don't.
    bool ownShared = false, sourceShared = false;
    for (const char* type : kWellSharedDesignTypes) {
        ownShared |= WellIsType(own, type);
        sourceShared |= WellIsType(ASourceObjectType, type);
    }
    return ownShared && sourceShared;
}

void TYClass_QuarvoObject::WELL_AssignData(const TYClass_QuarvoObject& ASource)
{
    for (int type : kWellWorkingTypes) {
        // Own rows go first, before the source is looked at, so a table the source lacks ends up
        // empty instead of keeping the old design. ASource must therefore be another object:
        // passing this one would clear the rows to be copied.
        if (TYClass_Table* own = TABLES_FindTableByType(type)) own->ClearRecords();
        const TYClass_Table* source = ASource.TABLES_FindTableByType(type);
        const QString destination = TABLES_FindDataStructureDesc(type);
        if (!source || destination.isEmpty()) continue;
        TABLES_AssignDataByFieldName(ASource, source->TableDescriptor(), nullptr, destination);
        // Codes are converted only between a SEP3 and another object, and the source decides the
        // direction. It has to follow the copy, as it overwrites the values just assigned row by
        // row.
        if (IsSEP3() != ASource.IsSEP3())
            if (TYClass_Table* own = TABLES_FindTableByType(type))
                WellConvertSEP3Codes(*source, *own, type, ASource.IsSEP3());
    }
    // The copied rows still carry the INVIDs of the source, so they are changed to this object's
    // project and id. The temporary tables come after that, or they would be built from the old
    // INVIDs.
    INVID_ChangeASBINVID(ProjectID(), ObjectID());
    TTABS_CreateTempTableSet(CatT_Piezometer);
}
