// CATTABS_ and TTABS_: numbered groups of records (data sequences, layer
// versions, piezometers, pumping tests, saved well designs) split from their
// detail table into one temporary table per group, and joined again.
#include "model/objects/TY_QuarvoObject.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// Rows are looked up with the category's enum value as index, so their order must follow the enum.
// Each row gives the type of the master table and its ID field, the type of the detail table and
// its ID field, then the prefix of the group descriptors. A prefix in use must be four characters
// long, because CATTABS_GetTableVersion reads the number from the fifth on. A detail type of -1
// marks a category without temporary tables.
constexpr TCategorieTableDef kCategorieTableDefs[kCategorieTableTypeCount] = {
    {6, "TOURID", 6, "TOURID", "ABRT", 5172, 5623}, {10, "SNDID", 11, "SNDID", "SOND", 5172, 2176},
    {18, "INTV", 19, "INTV", "SV_V", 2309, 2307},   {22, "SUBID", 23, "SUBID", "HNMT", 2765, 2766},
    {26, "INTV", -1, "INTV", "", 5172, 5623},
};

// The group number of a detail record: an empty value is group 1, a value
// that is no number group 0.
qint32 DetailGroupOf(const TYClass_Record& ARecord, int AField)
{
    const QString value = ARecord.GetValue(AField).trimmed();
    if (value.isEmpty()) return 1;
    bool ok = false;
    const qint32 n = value.toInt(&ok);
    // TTABS_CreateTempTableSet maps a master value that is no number to 0 as well, so such master
    // and detail records meet in the same group.
    return ok ? n : 0;
}

// New titles of two title structures get values of their own.
struct TVersionTitleRule {
    // Compared with the structure descriptor of the master table without regard to case; a master
    // table of another structure gets only the version number.
    const char* Structure;
    void (*Apply)(TYClass_QuarvoObject&, TYClass_Table&, TYClass_Record&, qint32 AVersion);
};

// Version 0 becomes the first of its group (INTGRUPPE "ERST", INTNEU "1"), every other version
// gets INTNEU "2", and INTBASIS is "0" in both cases. Fields are found by name, and one that the
// structure lacks is skipped.
void ApplySEP3Title(TYClass_QuarvoObject&, TYClass_Table& ATable, TYClass_Record& ARecord, qint32 AVersion)
{
    auto set = [&](const char* field, const QString& value) {
        const int index = ATable.FindFieldIndex(QString::fromLatin1(field));
        if (index >= 0) ARecord.SetValue(index, value);
    };
    if (AVersion == 0) {
        set("INTGRUPPE", QStringLiteral("ERST"));
        set("INTNEU", QStringLiteral("1"));
    } else {
        set("INTNEU", QStringLiteral("2"));
    }
    set("INTBASIS", QStringLiteral("0"));
}

// Writes by position, not by name: field 8 takes today's date as text with the day first, field 7
// the owner of the object. A change in the field order of this structure must be followed here.
void ApplyMOS2Title(TYClass_QuarvoObject& AObject, TYClass_Table&, TYClass_Record& ARecord, qint32)
{
    ARecord.SetValue(8, QuarvoToday().toString(QStringLiteral("dd.MM.yyyy")));
    ARecord.SetValue(7, AObject.GetObjectOwner());
}

constexpr TVersionTitleRule kVersionTitleRules[] = {
    {"S3SCHTIT", &ApplySEP3Title},
    {"MOS2SVST", &ApplyMOS2Title},
};

}  // namespace

// There is no range check: the category must be below kCategorieTableTypeCount.
const TCategorieTableDef& CategorieTableDef(TCategorieTableType ACategory)
{
    return kCategorieTableDefs[ACategory];
}

// Creates the set of a category on first use, with this object as its owner. Look-ups go through
// CategorieTables instead and treat a missing set as empty, so that merely asking for a table
// creates nothing.
TYClass_Tables* TYClass_QuarvoObject::CategorieTablesNeeded(TCategorieTableType ACategory)
{
    QuarvoPtr<TYClass_Tables>& set = FCategorieTables[ACategory];
    if (!set) set = CreateRuntime<TYClass_Tables>(this);
    return set.get();
}

// All categories share one view object. A call for another category also switches every reference
// obtained earlier, so finish walking one category before asking for the next.
TObjectDetailTables& TYClass_QuarvoObject::CATTABS_CategorieTables(TCategorieTableType ACategory)
{
    FObjectDetailTables->Category = ACategory;
    return *FObjectDetailTables;
}

qint32 TYClass_QuarvoObject::CATTABS_GetTableVersion(const QString& ADescriptor)
{
    // The run of digits from character 5 on: a group of five digits
    // ("SOND10000") reads back as written, a suffix (":x") ends it.
    qint64 value = 0;
    // Stopping after nine digits keeps the value at 999,999,999 or less, which fits a qint32.
    int digits = 0;
    for (qsizetype i = 4; i < ADescriptor.size() && digits < 9; ++i, ++digits) {
        const QChar c = ADescriptor.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = value * 10 + (c.unicode() - '0');
    }
    // Without a digit in fifth place there is no group number: "SV_VERST" stops at the "E" and
    // gives -1, which TTABS_FindTempTable rejects.
    return digits > 0 ? qint32(value) : -1;
}

// Pads the number with zeros to at least four digits and never cuts it: 3 becomes "SV_V0003" for
// layer versions, 10000 becomes "SOND10000" for data sequences. CATTABS_GetTableVersion reads both
// back.
QString TYClass_QuarvoObject::CATTABS_GetTableDescriptor(TCategorieTableType ACategory, qint32 ANumber)
{
    return QString::fromLatin1(CategorieTableDef(ACategory).DetailTablePrefix) +
           QStringLiteral("%1").arg(ANumber, 4, 10, QLatin1Char('0'));
}

QString TYClass_QuarvoObject::CATTABS_GetMasterTableDescriptor(TCategorieTableType ACategory) const
{
    return TABLES_FindDataStructureDesc(CategorieTableDef(ACategory).MasterTableType);
}

TYClass_Table* TYClass_QuarvoObject::CATTABS_FindMasterTable(TCategorieTableType ACategory) const
{
    return TABLES_FindTableByType(CategorieTableDef(ACategory).MasterTableType);
}

// For the paths that number or add versions; those that only read use CATTABS_FindMasterTable.
// Callers must still expect null, as for an object type without this master table.
TYClass_Table* TYClass_QuarvoObject::CATTABS_MasterTableNeeded(TCategorieTableType ACategory)
{
    return TABLES_TableNeeded(CategorieTableDef(ACategory).MasterTableType);
}

// AIndex receives the position of the record in the master table, or -1 when the table, its ID
// field or the version is missing. If two records carry the same number, the first one is
// returned.
TYClass_Record* TYClass_QuarvoObject::CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory,
                                                                       qint32 AVersion, int& AIndex) const
{
    AIndex = -1;
    const TYClass_Table* master = CATTABS_FindMasterTable(ACategory);
    if (!master) return nullptr;
    const int field =
        master->FindFieldIndex(QString::fromLatin1(CategorieTableDef(ACategory).MasterTableIDField));
    if (field < 0) return nullptr;
    for (int i = 0; i < master->GetRecordCount(); ++i) {
        TYClass_Record* record = master->GetRecord(i);
        if (record->GetValueInt(field) == AVersion) {
            AIndex = i;
            return record;
        }
    }
    return nullptr;
}

TYClass_Record* TYClass_QuarvoObject::CATTABS_GetMasterRecordByVersion(TCategorieTableType ACategory,
                                                                       qint32 AVersion) const
{
    int index = -1;
    return CATTABS_GetMasterRecordByVersion(ACategory, AVersion, index);
}

// One above the highest number in use, so gaps stay open: versions 2 and 5 give 6, not 3. An empty
// master table gives 1, and so does one holding only version 0. Without a master table the result
// is -1.
qint32 TYClass_QuarvoObject::CATTABS_GetNewVersionNumber(TCategorieTableType ACategory)
{
    TYClass_Table* master = CATTABS_MasterTableNeeded(ACategory);
    if (!master) return -1;
    const int field =
        master->FindFieldIndex(QString::fromLatin1(CategorieTableDef(ACategory).MasterTableIDField));
    qint32 highest = 0;
    if (field >= 0)
        for (int i = 0; i < master->GetRecordCount(); ++i)
            highest = qMax(highest, master->GetRecord(i)->GetValueInt(field));
    return highest + 1;
}

QString TYClass_QuarvoObject::CATTABS_GetNewVersionDescriptor(TCategorieTableType ACategory)
{
    return CATTABS_GetTableDescriptor(ACategory, CATTABS_GetNewVersionNumber(ACategory));
}

// The first version in record order, which need not be the lowest number: records 5 and 2 give 5.
// The result is -1 when there is no master table, no record or no ID field.
qint32 TYClass_QuarvoObject::CATTABS_GetFirstVersion(TCategorieTableType ACategory) const
{
    const TYClass_Table* master = CATTABS_FindMasterTable(ACategory);
    if (!master || master->GetRecordCount() == 0) return -1;
    const int field =
        master->FindFieldIndex(QString::fromLatin1(CategorieTableDef(ACategory).MasterTableIDField));
    return field < 0 ? -1 : master->GetRecord(0)->GetValueInt(field);
}

// Makes sure that a version has both its title record in the master table and a table to edit, and
// may be called again for an existing version without adding anything. AIndex is the position of
// the title record, found or new.
TYClass_Table* TYClass_QuarvoObject::CATTABS_VersionNeeded(TCategorieTableType ACategory, qint32 AVersion,
                                                           int& AIndex)
{
    AIndex = -1;
    TYClass_Table* master = CATTABS_MasterTableNeeded(ACategory);
    if (!master) return nullptr;
    TYClass_Record* record = CATTABS_GetMasterRecordByVersion(ACategory, AVersion, AIndex);
    if (!record) {
        record = master->AppendObjectRecord(true);
        // The new record was appended, so it is the last one.
        AIndex = master->GetRecordCount() - 1;
        const int field =
            master->FindFieldIndex(QString::fromLatin1(CategorieTableDef(ACategory).MasterTableIDField));
        if (field >= 0) record->SetValue(field, QString::number(AVersion));
        const QString structure = master->StructureDescriptor();
        // The rules run only for a title created just now; the values of an existing title are
        // left alone.
        for (const TVersionTitleRule& rule : kVersionTitleRules)
            if (structure.compare(QLatin1String(rule.Structure), Qt::CaseInsensitive) == 0)
                rule.Apply(*this, *master, *record, AVersion);
        if (ACategory == CatT_SaveWellDesign) {
            const int count = master->FindFieldIndex(QStringLiteral("INTCNT"));
            // INTCNT takes the position counted from zero: the third saved design gets "2".
            if (count >= 0) record->SetValue(count, QString::number(AIndex));
        }
    }
    // A well version is edited in the working tables, which the caller loads
    // (WELL_LoadVersion); its title record is what this prepares. The working
    // title table is found by its type, whatever the type names it.
    if (ACategory == CatT_SaveWellDesign) {
        if (TYClass_Table* working = TABLES_FindTableByType(3)) return working;
        return master;
    }
    // A table already in the set is returned with its records, so edits not yet joined are kept. A
    // new one starts empty; it is not filled from the detail table, which is the work of
    // CATTABS_CheckPrepareDetailTable. The result is null if the object has no detail structure
    // for the category.
    if (TYClass_Table* table = TTABS_FindTempTable(ACategory, AVersion)) return table;
    return TTABS_AddTempTable(ACategory, AVersion, QString());
}

// Deletes the title record, then the detail records of the version, and returns the version to
// show next, or -1 if none is left. A version without a title still has its detail records
// removed.
qint32 TYClass_QuarvoObject::CATTABS_DeleteVersion(TCategorieTableType ACategory, qint32 AVersion)
{
    TYClass_Table* master = CATTABS_FindMasterTable(ACategory);
    if (!master) return -1;
    int index = -1;
    if (CATTABS_GetMasterRecordByVersion(ACategory, AVersion, index)) master->DeleteRecord(index);
    // Must come before the update below, which copies into the detail table whatever the temporary
    // tables hold. The table itself stays in the set, empty.
    if (TYClass_Table* table = TTABS_FindTempTable(ACategory, AVersion)) table->ClearRecords();
    TTABS_UpdateSummaryTable(ACategory);
    return CATTABS_GetFirstVersion(ACategory);
}

bool TYClass_QuarvoObject::CATTABS_DetailTabEmpty(int AMasterTableType,
                                                  const TYClass_Record* AMasterRecord) const
{
    // While the values of the data sequences are not loaded, a missing or empty table proves
    // nothing, so the sequence counts as filled.
    if (AMasterTableType == 10 && !Runtime.DataSeqDataLoaded) return false;
    const TYClass_Table* table = CATTABS_GetDetailTabByRegisterRecord(AMasterTableType, AMasterRecord);
    if (!table || table->GetRecordCount() == 0) return true;
    // A single blank record counts as empty too.
    return table->GetRecordCount() == 1 && table->RecordEmpty(0);
}

// The reverse of CategorieTableDef: finds the category by the type of its master table. ACategory
// is left unchanged when the result is false.
bool TYClass_QuarvoObject::CATTABS_GetCategorieTableType(int AMasterTableType, TCategorieTableType& ACategory)
{
    for (int c = 0; c < kCategorieTableTypeCount; ++c)
        if (kCategorieTableDefs[c].MasterTableType == AMasterTableType) {
            ACategory = TCategorieTableType(c);
            return true;
        }
    return false;
}

bool TYClass_QuarvoObject::CATTABS_GetCategorieTableType(const QString& AMasterTableDesc,
                                                         TCategorieTableType& ACategory) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(AMasterTableDesc);
    if (!s) return false;
    const int type = s->GetDescription()->Tab_Type();
    // Type 3 is in no row of kCategorieTableDefs. It stands for saved well designs only while the
    // well has versions; otherwise the look-up below returns false.
    if (type == 3 && WELL_HasVersions()) {
        ACategory = CatT_SaveWellDesign;
        return true;
    }
    return CATTABS_GetCategorieTableType(type, ACategory);
}

// Reads the group number from the master record and returns the temporary table of that number.
// The result is null as long as the temporary tables of the category have not been created.
TYClass_Table*
TYClass_QuarvoObject::CATTABS_GetDetailTabByRegisterRecord(int AMasterTableType,
                                                           const TYClass_Record* AMasterRecord) const
{
    TCategorieTableType category;
    if (!AMasterRecord || !CATTABS_GetCategorieTableType(AMasterTableType, category)) return nullptr;
    const qint32 version =
        AMasterRecord->GetValueInt(QString::fromLatin1(CategorieTableDef(category).MasterTableIDField));
    return TTABS_FindTempTable(category, version);
}

// Fills the temporary table of one group afresh from the detail table, creating it if needed.
// Whatever was edited in it since the last TTABS_UpdateSummaryTable is discarded.
TYClass_Table* TYClass_QuarvoObject::CATTABS_CheckPrepareDetailTable(TCategorieTableType ACategory,
                                                                     qint32 AVersion)
{
    TYClass_Table* temp = TTABS_FindTempTable(ACategory, AVersion);
    if (!temp) temp = TTABS_AddTempTable(ACategory, AVersion, QString());
    if (!temp) return nullptr;
    temp->ClearRecords();
    const TCategorieTableDef& def = CategorieTableDef(ACategory);
    std::vector<qint32> loaded;
    if (const TYClass_Table* detail = TABLES_FindTableByType(def.DetailTableType)) {
        const int field = detail->FindFieldIndex(QString::fromLatin1(def.DetailTableIDField));
        for (int i = 0; i < detail->GetRecordCount(); ++i) {
            const TYClass_Record* record = detail->GetRecord(i);
            // Group 1 also takes the records without a number: of the values "3", empty and "1" it
            // gets the last two.
            if (field >= 0 && DetailGroupOf(*record, field) != AVersion) continue;
            // If the detail table has no ID field, its records cannot be told apart and all go to
            // group 1; the other groups stay empty.
            if (field < 0 && AVersion != 1) continue;
            temp->AddRecord(record);
            loaded.push_back(record->RecordID);
        }
    }
    // This list is how TTABS_UpdateSummaryTable later tells loaded records from inserted ones. It
    // must hold exactly the IDs taken from the detail table.
    temp->TableData()->RecordIDs.Assign(std::move(loaded));
    return temp;
}

// Splits the detail table into its groups. Piezometers always get the groups 1 to 9; the other
// categories get one group for each distinct number in their master table. A detail record whose
// number is in no master record reaches no temporary table.
void TYClass_QuarvoObject::TTABS_CreateTempTableSet(TCategorieTableType ACategory)
{
    TYClass_Tables* set = CategorieTablesNeeded(ACategory);
    const TCategorieTableDef& def = CategorieTableDef(ACategory);
    std::vector<qint32> needed;
    if (ACategory == CatT_Piezometer) {
        for (qint32 n = 1; n <= 9; ++n)
            needed.push_back(n);
    } else if (const TYClass_Table* master = CATTABS_FindMasterTable(ACategory)) {
        const int field = master->FindFieldIndex(QString::fromLatin1(def.MasterTableIDField));
        QSet<qint32> seen;
        if (field >= 0)
            for (int i = 0; i < master->GetRecordCount(); ++i) {
                const QString value = master->GetRecord(i)->GetValue(field).trimmed();
                // An empty number creates no group here, unlike in a detail record, where it means
                // group 1.
                if (value.isEmpty()) continue;
                bool ok = false;
                const qint32 n = value.toInt(&ok);
                const qint32 number = ok ? n : 0;
                if (!seen.contains(number)) {
                    seen.insert(number);
                    needed.push_back(number);
                }
            }
        // New tables are appended in this order, so master numbers 3, 1, 3 give the tables of
        // groups 1 and 3.
        std::sort(needed.begin(), needed.end());
    }
    const QSet<qint32> neededSet(needed.begin(), needed.end());
    // Tables of groups no longer needed are emptied but stay in the set, so the positions of the
    // others do not shift. With no records they add nothing to the next join.
    for (int i = 0; i < set->Count(); ++i)
        if (TYClass_Table* table = set->Table(i))
            if (!neededSet.contains(CATTABS_GetTableVersion(table->TableDescriptor()))) table->ClearRecords();
    // Without the detail structure no table of a group can be added: only
    // the ones the set holds already are filled again (the nine piezometer
    // groups of every type without a well were looked up nine times).
    const bool canAdd = def.DetailTableType >= 0 && TABLES_FindDataStructure(def.DetailTableType);
    for (qint32 n : needed)
        if (canAdd || TTABS_FindTempTable(ACategory, n)) CATTABS_CheckPrepareDetailTable(ACategory, n);
}

// Drops the whole set; edits not yet joined by TTABS_UpdateSummaryTable are lost. The next
// CategorieTablesNeeded starts an empty set.
void TYClass_QuarvoObject::TTABS_RemoveTempTables(TCategorieTableType ACategory)
{
    FCategorieTables[ACategory].reset();
}

// AIndex is the position in the set, not the group number: with groups 1 and 3 loaded, index 1 is
// the table of group 3. An index out of range gives null.
TYClass_Table* TYClass_QuarvoObject::TTABS_TempTablesAt(TCategorieTableType ACategory, int AIndex) const
{
    const TYClass_Tables* set = CategorieTables(ACategory);
    return set && AIndex >= 0 && AIndex < set->Count() ? set->Table(AIndex) : nullptr;
}

TYClass_Table* TYClass_QuarvoObject::TTABS_FindTempTable(TCategorieTableType ACategory, qint32 AVersion) const
{
    const TYClass_Tables* set = CategorieTables(ACategory);
    // A descriptor without digits reads as -1; without this check, asking for -1 would match a
    // table with such a descriptor.
    if (!set || AVersion < 0) return nullptr;
    for (int i = 0; i < set->Count(); ++i)
        if (TYClass_Table* table = set->Table(i))
            if (CATTABS_GetTableVersion(table->TableDescriptor()) == AVersion) return table;
    return nullptr;
}

// Only the number in the descriptor counts: the prefix is not compared with that of the category,
// and a suffix is ignored.
TYClass_Table* TYClass_QuarvoObject::TTABS_FindTempTable(TCategorieTableType ACategory,
                                                         const QString& ADescriptor) const
{
    return TTABS_FindTempTable(ACategory, CATTABS_GetTableVersion(ADescriptor));
}

TYClass_Table* TYClass_QuarvoObject::TTABS_AddTempTable(TCategorieTableType ACategory, qint32 AVersion,
                                                        const QString& ADisplayName)
{
    const TCategorieTableDef& def = CategorieTableDef(ACategory);
    if (def.DetailTableType < 0) return nullptr;
    const TYClass_TableStructure* detail = TABLES_FindDataStructure(def.DetailTableType);
    if (!detail) return nullptr;
    // One table per group: a second one of the same number would never be
    // found by the look-up, and what was written into it would be lost.
    if (TYClass_Table* existing = TTABS_FindTempTable(ACategory, AVersion)) return existing;
    auto* table = CategorieTablesNeeded(ACategory)->AddClassToCollection<TYClass_Table>();
    const QString descriptor = CATTABS_GetTableDescriptor(ACategory, AVersion);
    table->SetDataDescriptor(descriptor);
    // A structure found under the descriptor of the group itself has precedence. Only without one
    // does the table take over the detail structure, and only then is ADisplayName applied.
    if (FindStructure(descriptor)) {
        table->ClearTableStructureInstance();
    } else {
        table->TableStructure()->AssignClass(detail);
        if (!ADisplayName.isEmpty()) table->Description()->SetDisplayNameCLDefault(ADisplayName);
    }
    return table;
}

// Takes the table out of the set and hands its ownership to the caller; afterwards the look-ups no
// longer find it. A table that is not in this set gives null and stays where it is.
QuarvoPtr<TYClass_Table> TYClass_QuarvoObject::TTABS_DeleteTempTableReference(TCategorieTableType ACategory,
                                                                              TYClass_Table* ATable)
{
    TYClass_Tables* set = CategorieTables(ACategory);
    if (!set || !ATable || set->IndexOf(ATable) < 0) return nullptr;
    QuarvoPtr<TY_Object> detached = set->Delete(ATable);
    // The cast holds because the detached object is ATable itself; release passes the ownership on
    // without destroying it.
    return QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(detached.release()));
}

// Rebuilds the detail table from the temporary tables alone: a former detail record survives only
// if one of them holds it. Split the table with TTABS_CreateTempTableSet before editing and
// joining. The first pass adds the loaded records with their IDs, the second the inserted ones.
void TYClass_QuarvoObject::TTABS_UpdateSummaryTable(TCategorieTableType ACategory)
{
    const TCategorieTableDef& def = CategorieTableDef(ACategory);
    if (def.DetailTableType < 0 || !TABLES_HasDataStructure(def.DetailTableType)) return;
    TYClass_Table* detail = TABLES_TableNeeded(def.DetailTableType);
    if (!detail) return;
    detail->ClearRecords();
    const TYClass_Tables* set = CategorieTables(ACategory);
    if (!set) return;
    // The loaded IDs of each temporary table as a set: one look-up per row.
    std::vector<QSet<qint32>> loaded(size_t(set->Count()));
    for (int i = 0; i < set->Count(); ++i) {
        TYClass_Table* temp = set->Table(i);
        if (!temp) continue;
        const std::vector<qint32>& ids = temp->TableData()->RecordIDs.IDs();
        loaded[size_t(i)] = QSet<qint32>(ids.begin(), ids.end());
        const qint32 version = CATTABS_GetTableVersion(temp->TableDescriptor());
        const int tempField = temp->FindFieldIndex(QString::fromLatin1(def.DetailTableIDField));
        for (int r = 0; r < temp->GetRecordCount(); ++r) {
            TYClass_Record* record = temp->GetRecord(r);
            // Writes the group number into every record, so that inserted records and those loaded
            // without a number carry it explicitly from now on.
            if (tempField >= 0) record->SetValue(tempField, QString::number(version));
            if (loaded[size_t(i)].contains(record->RecordID)) detail->AddRecord(record);
        }
    }
    // Inserted rows follow every loaded one; except for data sequences
    // (numbered within their sequence) each gets the smallest ID not yet
    // used in the detail table, drawn from a cursor over the used IDs.
    QSet<qint32> used;
    used.reserve(detail->GetRecordCount());
    for (int r = 0; r < detail->GetRecordCount(); ++r)
        used.insert(detail->GetRecord(r)->RecordID);
    // The cursor is never set back, so all inserted records together pass each used ID at most
    // once. With loaded IDs 1, 2 and 3, a record inserted as 1 in its temporary table passes all
    // three and becomes 4.
    qint32 cursor = 1;
    for (int i = 0; i < set->Count(); ++i) {
        const TYClass_Table* temp = set->Table(i);
        if (!temp) continue;
        for (int r = 0; r < temp->GetRecordCount(); ++r) {
            const TYClass_Record* record = temp->GetRecord(r);
            if (loaded[size_t(i)].contains(record->RecordID)) continue;
            TYClass_Record* copy = detail->AddRecord(record);
            if (ACategory != CatT_DataSequence) {
                while (used.contains(cursor))
                    ++cursor;
                copy->RecordID = cursor;
                copy->NoteRecordIDChanged();
            }
            // Recording the new ID makes the cursor step past it for the next record.
            used.insert(copy->RecordID);
        }
    }
    if (ACategory == CatT_Piezometer && !WELL_HasVersions())
        WELL_CheckINVIDs(detail->TableDescriptor(), ProjectID());
    // The inserted records were appended at the end; sorting brings them to their place. Layers
    // are sorted only if their structure has a field for the lower depth, and piezometers keep the
    // order of the join.
    if (ACategory == CatT_DataSequence) {
        detail->SortByField(2, 3, false, false);
    } else if (ACategory == CatT_LayerDescription) {
        const TYClass_TableStructure* s = detail->GetTableStructure();
        if (s->GetDepthToFldNr() >= 0)
            detail->SortByField(s->GetDepthToFldNr(), s->GetDepthLayerCntFld(), false, false);
    } else if (ACategory == CatT_Pumpingtest) {
        detail->SortByField(3, -1, false, false);
    }
}

// Type 2 has precedence over type 19. ADescriptor may be filled although the result is false: the
// structure is then defined, but the object has no such table.
bool TYClass_QuarvoObject::TTABS_HasLayerTab(QString& ADescriptor) const
{
    ADescriptor = TABLES_FindDataStructureDesc(2);
    if (ADescriptor.isEmpty()) ADescriptor = TABLES_FindDataStructureDesc(19);
    return !ADescriptor.isEmpty() && TABLES_FindTable(ADescriptor) != nullptr;
}
